#pragma once
// The month calendar: one month of a dated table as a wall calendar of six weeks
// (Sunday first), each day cell showing what the table holds for that day and the
// day's total of one numeric column, with the month, fortnight and week totals in two
// rows of panels. A combo filters settled or open records ("Quais"), further combos
// filter on other columns, and a double click on a day lists that day's records.
#include "core/types.h"

#include <QFrame>
#include <QPointer>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TfrmDBGrid;
class TioTable;
#include "data/ttsandqs.h"

// One day cell: a group box with two lines of text.
class TExibirMF : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString SizeFONTS READ getSizeFONTS WRITE SetSizeFONTS)
  Q_PROPERTY(QString ColorFONTS READ getColorFONTS WRITE SetColorFONTS)
  Q_PROPERTY(int QuantosLabelS READ getQuantosLabelS WRITE setQuantosLabelS)
public:
  explicit TExibirMF(QWidget* Pai = nullptr);

  QGroupBox* GroupBox = nullptr;
  QString Tamanhos, Cores;
  qint32 QTDLabels = 2;
  QList<QLabel*> Labels;
  TIPOprocedureMETHOD ExecDblClick;  // the group box's double click

  QString getSizeFONTS() const { return Tamanhos; }
  // The first size goes to the group box, the next ones to the labels in turn (one
  // size alone to every label).
  void SetSizeFONTS(const QString& Value);
  QString getColorFONTS() const { return Cores; }
  // The same with colour names ("BLUE", "GREEN", "RED"; anything else black).
  void SetColorFONTS(const QString& Value);
  int getQuantosLabelS() const { return QTDLabels; }
  void setQuantosLabelS(int v) { QTDLabels = v; }

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};

class TExibirMES : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QStringList Campos READ getCampos WRITE setCampos)
  Q_PROPERTY(QStringList CamposDETALHES READ getCamposDETALHES WRITE setCamposDETALHES)
  Q_PROPERTY(bool TotalizaQUINZENA READ getTotalizaQUINZENA WRITE setTotalizaQUINZENA)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE SetTabelaORIGEM)
  Q_PROPERTY(QString CHAVETotalizar READ getCHAVETotalizar WRITE setCHAVETotalizar)
  Q_PROPERTY(QString CampoTotalizar READ getCampoTotalizar WRITE setCampoTotalizar)
  Q_PROPERTY(QString CampoQUAIS READ getCampoQUAIS WRITE setCampoQUAIS)
  Q_PROPERTY(QStringList Quais READ getQuais WRITE setQuais)
  Q_PROPERTY(QStringList Selecao READ getSelecao WRITE setSelecao)
  Q_PROPERTY(QString SizeFONTS READ getSizeFONTS WRITE setSizeFONTS)
  Q_PROPERTY(QString ColorFONTS READ getColorFONTS WRITE setColorFONTS)
public:
  static constexpr qint32 QtdCELULAs = 42;

  explicit TExibirMES(QWidget* Pai = nullptr);
  ~TExibirMES() override;

  // ---- parts
  QFrame* pBarra = nullptr;
  QToolButton *TopRecord = nullptr, *PriorRecord = nullptr, *NextRecord = nullptr, *LastRecord = nullptr;
  QLabel* lMesAno = nullptr;
  QLineEdit* MaskEditMesAno = nullptr;
  QToolButton* Botao = nullptr;
  QLabel* lQuais = nullptr;
  QComboBox* cbQuais = nullptr;
  QToolButton* spPROCESSAMENTO = nullptr;
  QPlainTextEdit* mMENSAGEM = nullptr;
  QFrame* pDias = nullptr;
  QFrame* sbTitulo = nullptr;
  QFrame* sbValor = nullptr;
  QList<QLabel*> PaineisTITULO, PaineisVALOR;  // the seven panels of each bar

  // ---- state
  bool TotalQUINZENA = true;
  TioTable* ioTableORIGEM = nullptr;
  QList<QLabel*> ALabel;
  QList<QComboBox*> AComboBOX;
  struct RegRESULTADO {
    ArrayString Textos;
    double Total = 0;
  };
  QList<RegRESULTADO> Resultado;
  QStringList SLCAMPOS, SLDETALHES, SListQuais, SLSelecao;
  QString TableORIGEM, Tamanhos, Cores, ChaveTOTAL, CampoTOTAL;
  TfrmDBGrid* frmDBGrid = nullptr;
  QString QuaisCAMPO;
  QList<QPointer<TExibirMF>> ExibirMFs;
  // The first day of the grid last drawn (0 before any).
  TDateTime InicioGRADE = 0;

  // ---- published properties
  QStringList getCampos() const { return SLCAMPOS; }
  void setCampos(const QStringList& v) { SLCAMPOS = v; }
  QStringList getCamposDETALHES() const { return SLDETALHES; }
  void setCamposDETALHES(const QStringList& v) { SLDETALHES = v; }
  bool getTotalizaQUINZENA() const { return TotalQUINZENA; }
  void setTotalizaQUINZENA(bool v) { TotalQUINZENA = v; }
  QString getTabelaORIGEM() const { return TableORIGEM; }
  void SetTabelaORIGEM(const QString& Value);
  QString getCHAVETotalizar() const { return ChaveTOTAL; }
  void setCHAVETotalizar(const QString& v) { ChaveTOTAL = v; }
  QString getCampoTotalizar() const { return CampoTOTAL; }
  void setCampoTotalizar(const QString& v) { CampoTOTAL = v; }
  QString getCampoQUAIS() const { return QuaisCAMPO; }
  void setCampoQUAIS(const QString& v) { QuaisCAMPO = v; }
  QStringList getQuais() const { return SListQuais; }
  void setQuais(const QStringList& v) { SListQuais = v; }
  QStringList getSelecao() const { return SLSelecao; }
  void setSelecao(const QStringList& v);
  QString getSizeFONTS() const { return Tamanhos; }
  void setSizeFONTS(const QString& v);
  QString getColorFONTS() const { return Cores; }
  void setColorFONTS(const QString& v);

  // ---- routines
  // Draws the month of the entry, or says the entry is no month.
  void rRefreshDATE();
  // Draws the month (and year) of the date.
  void rDesenharMES(TDateTime D);
  void MaskEditMesAnoKeyPress(QChar Key);
  void BotaoClick();
  void TopRecordClick();
  void LastRecordClick();
  void PriorRecordClick();
  void NextRecordClick();
  // The double click on a day cell.
  void MFsDblClick(qint32 Indice);

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void rLayout();
  void rCriarSELECOES();
  void rDesenharENTRADA();
  // Whether a record with these values passes "Quais" and the selection combos.
  bool rPassaFILTROS(const std::function<QString(const QString&)>& Valor) const;
  TDateTime rDataDAorigem();
  void rMostrarDATA(TDateTime D);

  // The source's rows: the declaration's table-or-query wrapper.
  QPointer<TTsAndQs> TQorigem;
};
