#pragma once
// The auto-complete list entries: a caption, an upper-case edit and a button that
// opens a pop-up list (TfrmListBOX). TSoftDigListBox offers a fixed list given with the
// form (the day numbers, the weekdays); TSoftDigUniListBox the distinct values of some
// columns of a source table. Both may also complete what is typed from a table or a
// SELECT. They register in the entry-control registry through the toolbox's
// list-control routines, so the edit bar clears, loads, validates and saves them as
// any other entry.
#include "core/types.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>

#include <memory>

class QLabel;
class QToolButton;
class TfrmListBOX;
class TioTable;
class TTsAndQs;
class TSoftDigListBASE;

// The edit of a list entry: it hands its keys, focus changes and clicks to its frame.
class TEdicaoLISTA : public QLineEdit {
  Q_OBJECT
public:
  TEdicaoLISTA(TSoftDigListBASE* Dono, QWidget* Pai);

protected:
  void keyPressEvent(QKeyEvent* Evento) override;
  void keyReleaseEvent(QKeyEvent* Evento) override;
  void focusInEvent(QFocusEvent* Evento) override;
  void focusOutEvent(QFocusEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;

private:
  TSoftDigListBASE* dono_;
};

// The published properties both controls share. The list's own ones (items, source
// table) are read only by the deferred fill, so they may come after the definition.
class TSoftDigListBASE : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE rSetMoldura)
  Q_PROPERTY(bool Not_Empty READ getNot_Empty WRITE setNot_Empty)
  Q_PROPERTY(bool Not_Zero READ getNot_Zero WRITE setNot_Zero)
  Q_PROPERTY(int ForceSelecao READ getForceSelecao WRITE setForceSelecao)
  Q_PROPERTY(bool FindSelecao READ getFindSelecao WRITE setFindSelecao)
  Q_PROPERTY(int Procedure_ENTER READ getProcedure_ENTER WRITE setProcedure_ENTER)
  Q_PROPERTY(int Procedure_EXIT READ getProcedure_EXIT WRITE setProcedure_EXIT)
  Q_PROPERTY(QString Info_Digite READ getInfo_Digite WRITE SetInfo_Digite)
  Q_PROPERTY(QString ioTabelaAUTOcompleta READ getioTabelaAUTOcompleta WRITE SetioTabelaAUTOcompleta)
public:
  explicit TSoftDigListBASE(QWidget* Pai = nullptr);
  ~TSoftDigListBASE() override;

  QFrame* Bevel = nullptr;
  TEdicaoLISTA* Mask_Edit = nullptr;
  QToolButton* Botao = nullptr;
  QLabel* Label_ME = nullptr;
  TioTable* ioTableAutoCOMPLET = nullptr;  // holds the completion source's declaration

  qint32 nlPosCursor = 0;
  qint32 nlHeight = 0;
  qint32 ForceSelect = 0;
  QString InfoDigite;
  QString ioTableAUTOcompleta;
  TProcedureMask_Edit ProcedureENTER = NotExec;
  TProcedureMask_Edit ProcedureEXIT = NotExec;
  bool FindSelect = true;
  BasicTIPOs Conteudo;
  bool Moldura = true;
  bool NotEmpty = false;
  bool NotZero = false;
  bool IsInsert = false;
  QString Campo, Tipo, Mascara;
  qint32 Tamanho = 0;
  qint32 Decimais = 0;
  qint32 NumRIC = -1;
  TfrmListBOX* frmListBOX = nullptr;

  // Registers the control for a non-empty definition (slot, hooks, size, pop-up).
  void SetInfo_Digite(const QString& Value);
  void SetioTabelaAUTOcompleta(const QString& Value);
  void rSetConteudo(const QString& ConteudoSTR);
  void rSetRIC();
  void rClear();
  void rExit();
  void rEnter();
  void rSetMoldura(bool Value);
  // Shows the pop-up under the control.
  void BotaoClick();
  // The items the pop-up holds.
  ArrayString rItens() const;

  // ---- accessors of the shared published properties
  QString getInfo_Digite() const { return InfoDigite; }
  QString getioTabelaAUTOcompleta() const { return ioTableAUTOcompleta; }
  bool getcomMOLDURA() const { return Moldura; }
  bool getNot_Empty() const { return NotEmpty; }
  void setNot_Empty(bool v) { NotEmpty = v; }
  bool getNot_Zero() const { return NotZero; }
  void setNot_Zero(bool v) { NotZero = v; }
  int getForceSelecao() const { return ForceSelect; }
  void setForceSelecao(int v) { ForceSelect = v; }
  bool getFindSelecao() const { return FindSelect; }
  void setFindSelecao(bool v) { FindSelect = v; }
  int getProcedure_ENTER() const { return ProcedureENTER; }
  void setProcedure_ENTER(int v);
  int getProcedure_EXIT() const { return ProcedureEXIT; }
  void setProcedure_EXIT(int v);

  // The edit's events, as the edit hands them over.
  void Mask_EditKeyDown(QKeyEvent* Evento, bool& Consumida);
  virtual void Mask_EditKeyPress(QChar& Key);
  void Mask_EditKeyUp(int Key);
  void Mask_EditEnter();
  void Mask_EditExit();
  void Mask_EditClick();
  bool Sobrescrever = false;

protected:
  // The list's own checks at exit for an empty text with ForceSelecao: the item to
  // take, or an empty text for none.
  virtual QString rItemFORCADO(const ArrayString& Itens) const = 0;
  // The list control completes from its fixed list while typing.
  virtual void rCompletarFIXO() {}
  // Fills the pop-up (deferred after creation while the system runs).
  virtual void rPreencherLISTA() = 0;
  void rChecarSELECAO();
  void rPicked();
  void rAgendarPREENCHIMENTO();
  void resizeEvent(QResizeEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;

  std::unique_ptr<TTsAndQs> TQautoCOMPLETA;
};

class TSoftDigListBox : public TSoftDigListBASE {
  Q_OBJECT
  Q_PROPERTY(QStringList ItensListBOX READ getItensListBOX WRITE setItensListBOX)
  Q_PROPERTY(int LarguraListBOX READ getLarguraListBOX WRITE setLarguraListBOX)
  Q_PROPERTY(int KeyOpenListBOX READ getKeyOpenListBOX WRITE setKeyOpenListBOX)
  Q_PROPERTY(bool FixAUTOcompleta READ getFixAUTOcompleta WRITE setFixAUTOcompleta)
  Q_PROPERTY(QString Tabela_Origem READ getTabela_Origem WRITE setTabela_Origem)
public:
  explicit TSoftDigListBox(QWidget* Pai = nullptr);

  qint32 KeyOpenLB = 43;
  TLarguraPESQSoftDig WidthListBOX = WidthFrame;
  QStringList StringItensListBOX;
  bool FixAC = false;
  QString TabelaOrigem;

  QStringList getItensListBOX() const { return StringItensListBOX; }
  void setItensListBOX(const QStringList& v) { StringItensListBOX = v; }
  int getLarguraListBOX() const { return WidthListBOX; }
  void setLarguraListBOX(int v) { WidthListBOX = TLarguraPESQSoftDig(v); }
  int getKeyOpenListBOX() const { return KeyOpenLB; }
  void setKeyOpenListBOX(int v) { KeyOpenLB = v; }
  bool getFixAUTOcompleta() const { return FixAC; }
  void setFixAUTOcompleta(bool v) { FixAC = v; }
  QString getTabela_Origem() const { return TabelaOrigem; }
  void setTabela_Origem(const QString& v) { TabelaOrigem = v; }

  void Mask_EditKeyPress(QChar& Key) override;

protected:
  QString rItemFORCADO(const ArrayString& Itens) const override;
  void rCompletarFIXO() override;
  void rPreencherLISTA() override;
};

class TSoftDigUniListBox : public TSoftDigListBASE {
  Q_OBJECT
  Q_PROPERTY(QString chaveUNIQUEgrupo READ getchaveUNIQUEgrupo WRITE setchaveUNIQUEgrupo)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
public:
  explicit TSoftDigUniListBox(QWidget* Pai = nullptr);
  ~TSoftDigUniListBox() override;

  QString chaveUniGRUPO;
  TioTable* ioTableORIGEM = nullptr;
  QString TableORIGEM, TableDESTINO;

  QString getchaveUNIQUEgrupo() const { return chaveUniGRUPO; }
  void setchaveUNIQUEgrupo(const QString& v) { chaveUniGRUPO = v; }
  QString getTabelaORIGEM() const { return TableORIGEM; }
  void setTabelaORIGEM(const QString& v) { TableORIGEM = v; }
  QString getTabelaDESTINO() const { return TableDESTINO; }
  void setTabelaDESTINO(const QString& v) { TableDESTINO = v; }

protected:
  QString rItemFORCADO(const ArrayString& Itens) const override;
  void rPreencherLISTA() override;
};
