#pragma once
// TEpcaGRID: the search grid of the register forms. A page control holds the paged data
// grid of one table (page tsUM) and a filter page of field/value rows (page tsDOIS),
// under a button bar with a quick-search row. The user filters and searches the table
// and hands the chosen row to the form: to its edit bar (which loads the whole
// record), straight into the form's entry controls, or as a new line of a string-grid
// frame. Paging, conditions, ordering and locating are the data grid's (TDBG).
//
// Every button that changes data keeps its gate (the menu option's operation password)
// and, while somebody is logged in, the right it needs.
#include "core/estado/controlregs.h"
#include "core/types.h"
#include "entry/barra/tdbg.h"

#include <QFrame>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TEpcaBARRA;
struct DeclaracaoREGISTRO;
class TDigSGbotoes;
struct PedidoRELATORIO;

// The buttons of the search grid; TVerBOTOES holds bit n for member n.
enum TBotoesPG : qint32 {
  verBusca,
  verFiltro,
  verImprimir,
  verVideo,
  verExcluir,
  verExcluirALL,
  verDigitar,
  verTopRecord,
  verLastRecord,
  verPriorRecord,
  verNextRecord,
  verAtualizar,
  verSelect,
  verCopiar,
  verNovo,
  verBotaoUSUARIO1,
  verBotaoUSUARIO2,
  verEnviarEMAIL,
  verITENs,
  verTABELAs,
  verMudaSERVER,
};
using TVerBOTOES = quint32;
inline constexpr TVerBOTOES rBitBOTAO(TBotoesPG b) { return TVerBOTOES(1) << b; }

// The text shown when a row cannot be handed to the form.
inline const QString MensagemREGISTROinvalido = QStringLiteral(
    "ERRO  ...  O  REGISTRO  SELECIONADO  DEVE  SER  ACESSADO  EM  OUTRA  OPÇÃO  ...  OU  REGISTRO  INVÁLIDO  ...");
inline const QString MensagemSELECAOinativa = QStringLiteral(
    "Em  geral  a  opção  de  seleção  somente  está  ATIVA  nos  cadastros .. ela  NÃO  está  ativa  agora  ..");

class TSG;
class TQs;

// Loads the form's controls from the tables of Origens ("table;index" items, the first
// located by the universal key, the others by their index fields) into the controls of
// the matching Destinos. With ComMARCAs each control is filled once (the first table
// that fills it wins); without, a later table overwrites what an earlier one set.
bool rCarregarTABELAsGRID(QWidget* Grade, const QStringList& Origens, const QStringList& Destinos,
                          const QString& IdentificadorUNIVERSAL, bool ComMARCAs);
// The right of the logged user where the control stands (always true when nobody is
// logged in): the option of its window (rOpcaoDAjanela, NUM_MENU when no option has
// marked it), and for a register docked in another form's page its own option's as
// well; a refusal shows the edit bar's message.
bool rDireitoMENU(const QWidget* Controle, qint32 NUM_MENU, const QString& Direito);
// The same without the box: the refusal's text, empty when the right is held (or nobody
// is logged in). An option whose rights were never read holds none.
QString rRecusaDIREITOmenu(const QWidget* Controle, qint32 NUM_MENU, const QString& Direito);
// Appends an empty row (a new universal key, empty values by type) to the grid's table;
// false when there is no query or the insert failed.
bool rNovoREGISTROgrid(TDBG* DBG);
// After the user agrees, puts the grid's current row on the clipboard as field and
// value pairs.
void rCopiarREGISTROgrid(TDBG* DBG);
// Appends the query's current row to the string grid as its next line.
void rEntregarLINHAsg(TSG* SG, TQs& Q);

class TEpcaGRID : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QStringList CAMPOS READ getCAMPOS WRITE setCAMPOS)
  Q_PROPERTY(QString CamposEDITAR READ getCamposEDITAR WRITE setCamposEDITAR)
  Q_PROPERTY(QString CamposNAOeditar READ getCamposNAOeditar WRITE setCamposNAOeditar)
  Q_PROPERTY(quint32 BOTOES READ getBOTOES WRITE rSetVerBOTOES)
  Q_PROPERTY(QString BotaoUSUARIO1Hint MEMBER BotaoUSUARIO1)
  Q_PROPERTY(QString BotaoUSUARIO2Hint MEMBER BotaoUSUARIO2)
  Q_PROPERTY(QStringList DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QStringList Parametros MEMBER Parametros)
  Q_PROPERTY(QString PrimeiroCAMPOpesquisa MEMBER PrimeiroCAMPO)
  Q_PROPERTY(QString SegundoCAMPOpesquisa MEMBER SegundoCAMPO)
  Q_PROPERTY(bool AUTOselecionarREGISTRO MEMBER SelecionarREGISTRO)
  Q_PROPERTY(QString TabelaITENs MEMBER TableITENs)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QStringList TABELAsORIGEM MEMBER slTABELAsORIGEM)
  Q_PROPERTY(QStringList TABELAsDESTINO MEMBER slTABELAsDESTINO)
public:
  explicit TEpcaGRID(QWidget* Pai = nullptr);
  ~TEpcaGRID() override;

  // ---- components
  QWidget* bMARGEM = nullptr;
  QTabWidget* pcPesqGRID = nullptr;
  QWidget* tsUM = nullptr;
  QWidget* tsDOIS = nullptr;
  TDBG* DBG = nullptr;
  QLineEdit* meDIGITE = nullptr;  // the in-cell editor (hidden and disabled here)
  QScrollArea* sbMEsCBs = nullptr;
  QWidget* sbMEsCBsCONTEUDO = nullptr;
  QPlainTextEdit* mDeA = nullptr;
  QPlainTextEdit* mMENSAGEM = nullptr;
  QFrame* pBOTOES = nullptr;
  QComboBox* cbUM = nullptr;
  QLineEdit* meUM = nullptr;
  QComboBox* cbDOIS = nullptr;
  QLineEdit* meDOIS = nullptr;
  QToolButton *sbBusca = nullptr, *sbFiltro = nullptr, *sbImprimir = nullptr, *sbVideo = nullptr, *sbExcluir = nullptr,
              *sbExcluirALL = nullptr, *sbDigitar = nullptr, *sbTopRecord = nullptr, *sbLastRecord = nullptr,
              *sbPriorRecord = nullptr, *sbNextRecord = nullptr, *sbAtualizar = nullptr, *sbSelect = nullptr,
              *sbCopiar = nullptr, *sbNovo = nullptr, *sbBotaoUSUARIO1 = nullptr, *sbBotaoUSUARIO2 = nullptr,
              *sbEnviarEMAIL = nullptr, *sbITENs = nullptr, *sbTABELAs = nullptr, *sbMudaSERVER = nullptr,
              *sbDeAaZ = nullptr, *sbDeZaA = nullptr;

  // ---- fields behind the published properties
  QString BotaoUSUARIO1;
  QString BotaoUSUARIO2;
  QStringList Parametros;
  QString PrimeiroCAMPO;
  QString SegundoCAMPO;
  bool SelecionarREGISTRO = true;
  QString TableITENs;
  QStringList slTABELAsORIGEM;
  QStringList slTABELAsDESTINO;
  QPointer<QWidget> BarraEPCA;  // the form's edit bar (a TEpcaBARRA)
  QPointer<QWidget> sgDIGITE;   // the string-grid frame a chosen row goes to (a TDigSGbotoes)

  // ---- public fields
  TipoProcedure MudaSERVER;
  TIPOprocedureMETHOD MudaSERVERm;
  TipoProcedure EnterDELjaOK;
  TIPOprocedureMETHOD EnterDELmjaOK;
  TipoProcedure EnviarEMAIL;
  TIPOprocedureMETHOD EnviarEMAILm;
  TipoProcedure RelVIDEO;
  TIPOprocedureMETHOD RelVIDEOm;
  TipoProcedure RelPRINT;
  TIPOprocedureMETHOD RelPRINTm;
  QString SenhaEXCLUIR;  // a delete password of the form's own
  // The option current when the grid was made; its rights and passwords are those of the
  // option of the window it stands in now (rNUM_MENU).
  qint32 NUM_MENU = 0;
  qint32 rNUM_MENU() const;
  QString CampoATUAL;
  qint32 NUMcampoATUAL = 0;
  bool EDITANDO = false;
  bool IsRESIZE = false;
  TVerBOTOES VerBOTOES = 8079;
  QList<TMEsComboBOXs> MEsCBs;  // the filter rows: a combo of field labels and an upper-case edit

  // ---- published accessors
  QStringList getCAMPOS() const { return DBG->CamposDBG; }
  void setCAMPOS(const QStringList& v) { DBG->CamposDBG = v; }
  QString getCamposEDITAR() const { return DBG->CamposEDITAR.join(QLatin1Char(';')); }
  void setCamposEDITAR(const QString& v);
  QString getCamposNAOeditar() const { return DBG->CamposNAOeditar.join(QLatin1Char(';')); }
  void setCamposNAOeditar(const QString& v);
  TVerBOTOES getBOTOES() const { return VerBOTOES; }
  QStringList getDigitarCHARs() const { return DBG->DigCHARs; }
  void setDigitarCHARs(const QStringList& v) { DBG->DigCHARs = v; }
  bool getEmptyIsZERO() const { return DBG->EmptyIsZERO; }
  void setEmptyIsZERO(bool v) { DBG->EmptyIsZERO = v; }
  QString getTabelaORIGEM() const { return origemTEXTO_; }
  void setTabelaORIGEM(const QString& v);
  void setEpcaBARRA(QWidget* Barra) { BarraEPCA = Barra; }
  void setDigiteSG(QWidget* SG) { sgDIGITE = SG; }
  // The combo and the edit of filter row i.
  QComboBox* rCB(qsizetype i) const;
  QLineEdit* rME(qsizetype i) const;

  // ---- binding and layout
  void FrameResize();
  void rInicializacao();
  void rSetVerBOTOES(TVerBOTOES Value);
  void rSetNewBOTAO(const QString& Nome);

  // ---- buttons
  void sbBuscaClick();
  void sbFiltroClick();
  void sbExcluirClick();
  void sbExcluirALLClick();
  void sbTopRecordClick();
  void sbLastRecordClick();
  void sbPriorRecordClick();
  void sbNextRecordClick();
  void sbAtualizarClick() { rRefreshATUALIZAR(); }
  void sbNovoClick();
  void sbCopiarClick();
  void sbDigitarClick();
  void sbSelectClick() { rDuploCLICK(); }
  void sbEnviarEMAILClick();
  void sbMudaSERVERClick();
  void sbDeAaZClick();
  void sbDeZaAClick();
  void sbImprimirClick();
  void sbVideoClick();

  // ---- list report (the set-up service's; see entry/barra/relatorioconfig.h)
  void rRelatorioGRID(bool Preview);
  // One field-definition text per visible column, in column order.
  ArrayString rDescritoresVISIVEIS() const;
  // "Select * From " + table + the conditions and the order in force.
  QString rSQLrelatorio() const;
  QString rTituloRELATORIO(bool Preview) const;

  // ---- in-cell editor (while sbDigitar is shown)
  void rIniciarEDITOR(QChar Key);
  void rFinalizarEDITOR();
  void rDigiteExit(QObject* Sender);
  void rDigiteKeyDown(quint16& Key);
  void rDigiteKeyPress(QChar& Key);

  // ---- hand-over of a row to the form
  bool rSelecionarREGISTRO();
  bool rTABELAsTOcontrols(const QString& IdentificadorUNIVERSAL);
  void rShowPAGEcontrol(QWidget* Objeto);
  void rDuploCLICK();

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
  void rExitMEs();
  void rDeAaZ_OU_DeZaA(bool DeAaZ);

  // The WHERE text and the parameter values the filter rows give (what sbFiltroClick
  // hands to the grid).
  void rWhereFILTRO(QString& Where, ArrayString& Parametros) const;

protected:
  void resizeEvent(QResizeEvent* Evento) override;
  void showEvent(QShowEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void rRelatorioMaisCAMPOS(PedidoRELATORIO Pedido);
  void rRelatorioMaisTABELAS(PedidoRELATORIO Pedido);
  // The editor's keys and focus; true when the event was used up.
  bool editorEVENTO(QEvent* Evento);
  QToolButton* novoBOTAO(const QString& Nome, const QString& Dica, const QString& Imagem, const QString& Texto);
  void criarLINHAs(bool Criar);
  void mostrarDADOS();
  // Hands the grid's current row to the edit bar; false when the bar cannot load it.
  bool entregarBARRA();
  // The right of the logged user for the grid's menu option, with the bar's refusal.
  bool direitoOK(const QString& Direito);
  // The list's records of a declared kind holding those key values, deleted with what
  // hangs on them inside the caller's write scope, or none of them (refused in words
  // while one would take the user's work or rows that name it); false when the scope
  // must keep nothing (told). Achados: how many rows of the key were found.
  bool apagarDECLARADOs(const DeclaracaoREGISTRO& Declaracao, const ArrayString& Chave, const ArrayString& Valores,
                        qsizetype* Achados = nullptr);
  // Points the edit bar's navigation hooks at this grid.
  void ligarBARRA();
  // Appends the current row to the string-grid frame.
  void entregarSG();
  QString origemTEXTO_;  // the origin text as the form gave it
  bool digitarLIGADO_ = false;
  // The in-cell editor left out a key typed: digitadoEDITOR_ holds the text as typed.
  bool teclaRECUSADA_ = false;
  QString digitadoEDITOR_;
  bool linhasCRIADAs_ = false;
  qint32 esquerdaBUSCA_ = 2;
};
