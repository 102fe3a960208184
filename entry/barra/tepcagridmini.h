#pragma once
// TEpcaGRIDmini: the reduced search grid for narrow places. One paged data grid under one
// row of buttons and a one- or two-pair quick-search/filter row, its own report object
// for printing, and a pop-up that switches the grid between alternative source tables.
// It binds only when its source table exists. Buttons that change data keep their gate
// and, while somebody is logged in, the right they need, as in the full search grid.
#include "core/estado/controlregs.h"
#include "core/types.h"
#include "entry/barra/tdbg.h"
#include "entry/grade/tsg.h"

#include <QFrame>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QMenu;
class QToolButton;
class IRelatorioGRID;

// The buttons of the reduced grid; the BOTOES value holds bit n for member n.
namespace EpcaGRIDmini {
enum TBotoesPG : qint32 {
  verBusca,
  verFiltro,
  verExcluir,
  verTopRecord,
  verLastRecord,
  verPriorRecord,
  verNextRecord,
  verSelect,
  verAtualizar,
  verITENs,
  verTABELAs,
};
}  // namespace EpcaGRIDmini

class TEpcaGRIDmini : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QStringList CAMPOS READ getCAMPOS WRITE setCAMPOS)
  Q_PROPERTY(QString CamposEDITAR READ getCamposEDITAR WRITE setCamposEDITAR)
  Q_PROPERTY(QString CamposNAOeditar READ getCamposNAOeditar WRITE setCamposNAOeditar)
  Q_PROPERTY(quint32 BOTOES READ getBOTOES WRITE rSetVerBOTOES)
  Q_PROPERTY(QStringList DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QStringList Parametros MEMBER Parametros)
  Q_PROPERTY(QString PrimeiroCAMPOpesquisa MEMBER PrimeiroCAMPO)
  Q_PROPERTY(QString SegundoCAMPOpesquisa MEMBER SegundoCAMPO)
  Q_PROPERTY(bool AUTOselecionarREGISTRO MEMBER SelecionarREGISTRO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QStringList TABELAsORIGEM MEMBER slTABELAsORIGEM)
  Q_PROPERTY(QStringList TABELAsDESTINO MEMBER slTABELAsDESTINO)
  Q_PROPERTY(QStringList OUTRAsTABELAs READ getOUTRAsTABELAs WRITE setOUTRAsTABELAs)
public:
  explicit TEpcaGRIDmini(QWidget* Pai = nullptr);
  ~TEpcaGRIDmini() override;

  // ---- components
  QWidget* bMARGEM = nullptr;
  IRelatorioGRID* relatorioPesqGRID = nullptr;  // null while no report object is installed
  TDBG* DBG = nullptr;
  QFrame* pBOTOES = nullptr;
  QToolButton *sbSelect = nullptr, *sbTopRecord = nullptr, *sbLastRecord = nullptr, *sbPriorRecord = nullptr,
              *sbNextRecord = nullptr, *sbDeAaZ = nullptr, *sbFiltro = nullptr, *sbBusca = nullptr, *sbDeZaA = nullptr,
              *sbExcluir = nullptr, *sbAtualizar = nullptr, *sbITENs = nullptr, *sbTABELAs = nullptr;
  QComboBox *cbUM = nullptr, *cbDOIS = nullptr;
  QLineEdit *meUM = nullptr, *meDOIS = nullptr;

  // ---- fields behind the published properties (the names other code uses)
  QStringList Parametros;
  QString PrimeiroCAMPO;
  QString SegundoCAMPO;
  bool SelecionarREGISTRO = true;
  QStringList slTABELAsORIGEM;
  QStringList slTABELAsDESTINO;
  QStringList TABELAsOUTRAs;
  QPointer<QWidget> BarraEPCA;  // the form's edit bar (a TEpcaBARRA)
  QPointer<TSG> sgDIGITE;       // the string grid a chosen row goes to

  // ---- public fields
  TipoProcedure EnviarEMAIL;
  TIPOprocedureMETHOD EnviarEMAILm;
  TipoProcedure RelVIDEO;
  TIPOprocedureMETHOD RelVIDEOm;
  TipoProcedure RelPRINT;
  TIPOprocedureMETHOD RelPRINTm;
  QToolButton* UltimoBOTAO = nullptr;
  QMenu* menuTABELAs = nullptr;
  // The option current when the grid was made; its rights and passwords are those of the
  // option of the window it stands in now.
  qint32 NUM_MENU = 0;
  qint32 rNUM_MENU() const;
  QList<TMEsComboBOXs> MEsCBs;
  QString CampoATUAL;
  qint32 NUMcampoATUAL = 0;
  bool IsRESIZE = false;
  quint32 VerBOTOES = 507;

  // ---- published accessors
  QStringList getCAMPOS() const { return DBG->CamposDBG; }
  void setCAMPOS(const QStringList& v) { DBG->CamposDBG = v; }
  QString getCamposEDITAR() const { return DBG->CamposEDITAR.join(QLatin1Char(';')); }
  void setCamposEDITAR(const QString& v) { DBG->CamposEDITAR = v.split(QLatin1Char(';'), Qt::SkipEmptyParts); }
  QString getCamposNAOeditar() const { return DBG->CamposNAOeditar.join(QLatin1Char(';')); }
  void setCamposNAOeditar(const QString& v) { DBG->CamposNAOeditar = v.split(QLatin1Char(';'), Qt::SkipEmptyParts); }
  quint32 getBOTOES() const { return VerBOTOES; }
  QStringList getDigitarCHARs() const { return DBG->DigCHARs; }
  void setDigitarCHARs(const QStringList& v) { DBG->DigCHARs = v; }
  bool getEmptyIsZERO() const { return DBG->EmptyIsZERO; }
  void setEmptyIsZERO(bool v) { DBG->EmptyIsZERO = v; }
  QString getTabelaORIGEM() const { return origemTEXTO_; }
  void setTabelaORIGEM(const QString& v);
  QStringList getOUTRAsTABELAs() const { return TABELAsOUTRAs; }
  void setOUTRAsTABELAs(const QStringList& v) { TABELAsOUTRAs = v; }
  void setEpcaBARRA(QWidget* Barra) { BarraEPCA = Barra; }
  void setDigiteSG(TSG* SG) { sgDIGITE = SG; }

  // ---- binding and layout
  void FrameResize();
  void rInicializacao();
  void rSetVerBOTOES(quint32 Value);
  // Lays the quick-search row out after the last visible button.
  void rLayoutBUSCA();

  // ---- buttons
  void sbBuscaClick();
  void sbFiltroClick();
  void sbExcluirClick();
  void sbTopRecordClick() { rFirst(); }
  void sbLastRecordClick() { rLast(); }
  void sbPriorRecordClick() { rPrior(); }
  void sbNextRecordClick() { rNext(); }
  void sbAtualizarClick() { rRefreshATUALIZAR(); }
  void sbSelectClick() { rDuploCLICK(); }
  void sbITENsClick();
  void sbTABELAsClick();
  void sbDeAaZClick() { DBG->rINVERTorderBY(true); }
  void sbDeZaAClick() { DBG->rINVERTorderBY(false); }
  // Reached by a form only (no button of the frame is bound to them).
  void sbImprimirClick();
  void sbVideoClick();
  void sbNovoClick();
  void sbCopiarClick();
  void sbEnviarEMAILClick();
  void rMEKeyPress(QLineEdit* Sender, quint16 Key);
  // Binds the grid to the origin after the first ";" of an OUTRAsTABELAs entry.
  void rTrocarTABELA(qsizetype Item);

  // ---- hand-over of a row to the form
  void rDuploCLICK();
  bool rTABELAsTOcontrols(const QString& IdentificadorUNIVERSAL);

  // ---- navigation lent to the edit bar
  void rFirst();
  void rPrior();
  void rNext();
  void rLast();
  void rMoveTO(const QString& NumREGISTRO);
  void rGoTO(const QString& NumREGISTRO);
  void rRefresh();
  void rRefreshATUALIZAR();
  void rClearMEs();

protected:
  void resizeEvent(QResizeEvent* Evento) override;
  void showEvent(QShowEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  QToolButton* novoBOTAO(const QString& Nome, const QString& Dica, const QString& Imagem, const QString& Texto);
  void relatorio(bool Preview);
  bool direitoOK(const QString& Direito);
  bool entregarBARRA();
  void ligarBARRA();
  QString origemTEXTO_;
};
