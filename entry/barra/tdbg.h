#pragma once
// TDBG: the data grid of the entry kit. It shows the rows of one table, or of one
// SELECT over one table, through a query component of its own, one window of rows at
// a time: a page starts at an offset, and the window moves only when the cursor
// stands on the first or the last row loaded. On top of that: type-ahead by the
// first letter, a quick search by field values, a filter added to the origin's
// conditions, ordering by a clicked title, number masks on numeric columns, memo
// text drawn in its cell, marked rows read back, row editing, totals and deletes.
//
// The origin (table, conditions, order, parameter values) stays fixed until the next
// binding; filters, orderings and searches change only the values in force, and
// rRestauraORIGEM brings those back. Every database step is guarded: the query layer
// shows its own message and the grid shows whatever the query then holds.
#include "core/types.h"
#include "data/passo.h"

#include <QPointer>
#include <QSet>
#include <QTableView>

#include <functional>

class TQs;
class TDBGmodelo;

// The page movements. dbgSKIP is declared for callers and acts as dbgATUAL.
enum TMoveDBG { dbgFIRST, dbgLAST, dbgNEXT, dbgPRIOR, dbgATUAL, dbgSKIP };

// What an origin text says: its table, its order fields and its condition pieces. A
// table reference ("fCliente;oRaz_SOCIAL") orders by the fields of the named index
// and has no conditions; a SELECT gives the first table after FROM, the items after
// ORDER BY and the WHERE clause cut after each " AND" / " OR" (each piece ends in its
// connective and one blank, the last in one blank).
struct OrigemDBG {
  QString Tabela;
  ArrayString OrderBY;
  ArrayString Where;
};
OrigemDBG rLerORIGEMdbg(const QString& Origem);
// " Where " + the pieces joined with nothing between them; empty when every piece is.
QString rTextoWHEREdbg(const ArrayString& Pecas);
// " Order BY " + the filled fields joined by ","; empty when none is filled.
QString rTextoORDERdbg(const ArrayString& Campos);
// Rows of a page for a screen of AlturaTELA pixels and a text AlturaTEXTO high: the
// screen holds twice as many text lines as a page has rows.
qint32 rTamanhoPAGINAdbg(qint32 AlturaTELA, qint32 AlturaTEXTO);

class TDBG : public QTableView {
  Q_OBJECT
public:
  using ProcedureGRID = std::function<void(TDBG*)>;

  explicit TDBG(QWidget* Pai = nullptr);
  ~TDBG() override;

  bool IsCRECENTE = true;  // sense of the title-click ordering
  bool InEDIT = false;     // the user is typing into a cell
  ATIPOprocedureMethodKEYpress AExecKeyPRESS;
  ATIPOprocedureMethodKEYdown AExecKeyDOWN;
  ArrayInfoField AInfoField;  // the column definitions, in column order
  QStringList CamposDBG;      // the definition lines last applied as a list
  ArrayString CamposEDITAR{QStringLiteral("TODOS")};
  ArrayString CamposNAOeditar{QStringLiteral("NENHUM")};
  QStringList DigCHARs;  // fields whose keys pass unfiltered ("CAMPO;" in the text)
  TIPOprocedureMETHOD ExecENTER;
  TIPOprocedureMETHOD ExecENTERnewSERVER;
  TIPOprocedureMETHOD DUPLOclickTPM;
  TIPOprocedureMETHOD ITENSclickTPM;  // kept for the search grid that embeds this one
  TIPOprocedureMETHOD SelectREG;      // Enter on a cell that cannot be edited
  TIPOprocedureMETHOD ExecESC;        // Esc on a cell that cannot be edited
  QString PESQUISAporTECLA;           // the type-ahead's field; empty: the selected text column
  ProcedureGRID DUPLOclickTP;
  bool EmptyIsZERO = true;
  std::function<void(bool)> ExecOrderBY;
  bool NewOrderBY = true;
  qint32 NUMEROdoSERVIDOR = 0;
  ArrayString OrderBYorigem;
  ArrayString OrderBYatual;
  ArrayString OcultarCAMPOs;
  ArrayString ParamORIGEM{QStringLiteral("VAZIO")};
  ArrayString ParamATUAL;
  qint32 QtdREGISTROs = 0;  // page size
  qint32 QtdSKIP = 0;       // rows skipped before the page; never negative
  QString SQLorigem;
  QString TabelaORIGEM;
  QString TamCOLUNAs;  // "CAMPO;width;CAMPO;width..." in characters
  TQs* QueryORIGEM = nullptr;
  qint32 PrimeiroREGISTRO = 0;
  qint32 UltimoREGISTRO = 0;
  ArrayString WhereORIGEM;
  ArrayString WhereATUAL;
  TIPOprocedureMETHOD AntesDBLclickm;
  TIPOprocedureMETHOD DepoisDBLclickm;
  ProcedureGRID AntesDBLclick;
  ProcedureGRID DepoisDBLclick;
  // The check of a value typed into a cell before it is written: false keeps the row as
  // it was (the check tells the user why).
  std::function<bool(const QString& Campo, const QString& Valor)> ValidarCELULA;
  // A value typed into the cell of that column, judged before it is written by the rules
  // the form's own entry of the field follows (number, digits, sign, percentage, date,
  // hour, size, digits alone, a register's record): empty when taken, Valor then the text
  // to store; else what the user is told, Valor untouched.
  QString rRecusaDAcelula(qint32 Coluna, QString& Valor) const;
  // Whether the field is one the list's record is known by (its key, a number no two
  // records share, a value its hanging rows carry) or the row's own identity: such a
  // cell is not typed in the list.
  bool rCampoDAchave(const QString& Campo) const;
  // The option whose rights a cell typed into needs (rDireitoDAescrita: the alter right
  // and the alter password, of the window's option and of registers docked in it); set
  // by the search grid that holds the grid. A refused cell writes nothing and is told.
  // Not set: the cells write without asking.
  std::function<qint32()> OpcaoESCRITA;
  // Number fields shown as stored, without the number mask (document numbers).
  ArrayString CamposSEMmascara;
  // Sets CamposSEMmascara and shows the rows again with it.
  void rSetCamposSEMmascara(const ArrayString& Campos);

  // The grid's editing option (off at creation): cells may be typed into.
  bool rEditando() const { return editando_; }
  void rSetEditando(bool Sim);
  // Whether the field's cells take typing: editing on, the field among CamposEDITAR (or
  // "TODOS"), not among CamposNAOeditar and not one the record is known by.
  bool rCelulaEDITAVEL(const QString& Campo) const { return editando_ && podeEDITAR(Campo); }

  // ---- set-up
  void rSetTabelaORIGEM(const QString& Value);
  void rSetCamposDBG(const QString& Value);
  void rSetCamposDBG(const QStringList& Value);
  void rNewQueryDBG(const QString& ioTABELA, const ArrayString& PARAMETROs);
  void rIniQueryDBG(const QString& SQL, const ArrayString& PARAMETROs);

  // ---- paging
  void rGetPAGINAquery(TMoveDBG ACAO);
  void rSKIP(TMoveDBG ACAO, qint32 QtdREGs);
  void rNovaPAGINAdown(qint32 QtdREGs);
  void rNovaPAGINAup(qint32 QtdREGs);
  void rRefresh();
  void rRestauraORIGEM();
  void rTODASasPAGINAS();
  QString rSQLpagina();
  qint32 rContaREGs();

  // ---- searching
  void rLIKE(const QString& CAMPO, const QString& CONTEUDO);
  bool rBusca(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  void rNovaPAGINA(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  void rAddWHERE(const QString& WhereSQL, const ArrayString& ParamDATAs);

  // ---- ordering
  void rOrdemGRID(const ArrayString& CamposORDEM, bool Crecente);
  void rINVERTorderBY(bool CRECENTE);

  // ---- display
  void rMASCARAs();
  // The text a numeric cell shows for the field's value Texto.
  QString rMascaraNUMEROs(const QString& Campo, const QString& Texto) const;
  qint32 rNumCOL(const QString& CampoCOL) const;
  void rOcultarCAMPO(const QString& OcultarCAMPO);

  // ---- rows
  ArrayString rGetSelectROWs();
  void rGetSelectROWs(ArrayString& NumREGISTROs);
  void rGetSelectROWs(const QString& CAMPO, ArrayString& CONTEUDOs);
  void rGetSelectROWs(const QString& Campo1, const QString& Campo2, const QString& Campo3, const QString& Campo4,
                      const QString& Campo5, ArrayString& CONTEUDOs1, ArrayString& CONTEUDOs2, ArrayString& CONTEUDOs3,
                      ArrayString& CONTEUDOs4, ArrayString& CONTEUDOs5);
  bool rEditPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // What a cell typed into the list writes: that one field of the current row, only
  // while the row is stored as the list shows it (its record version where the page
  // holds one, else its values), read again inside the write's transaction. A row
  // another workstation changed, deleted or holds in a save is not written: the user is
  // told and the list shows the rows again. True when the value was stored. The right
  // of the write is asked first (OpcaoESCRITA). With Aviso the caller holds a cell's
  // editor open and the refusal is left to it: nothing is shown or asked here, Aviso gets
  // what to tell (empty when the data layer has told it), and the list is not read again;
  // a write that asks a password is then made once the editor has closed (rGravarCELULA
  // later, on the same row), and false is given at once with Aviso empty.
  bool rGravarCELULA(const QString& Campo, const QString& Valor, QString* Aviso = nullptr);
  bool rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  void rSetALL(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // The current row (its record number and universal key), and the rows holding the
  // current row's key values, deleted each as one step (rPassoDAlista), once confirmed.
  void rDelete();
  void rDeleteALL();
  // A write of the list's own outside any form's save (a delete, a new row), as one step
  // (rExecutarPASSO) over Tabelas: Linhas count the rows it touches, Esperado is what
  // they count once it is kept (each 0 when not given: a delete); Escrever writes, the
  // data layer telling why when it fails. A commit whose answer is lost is judged by
  // that count, so a write that landed is never told as not done. Not kept: the user
  // hears Falha (or what a look at the lost answer found). A look that finds it kept
  // only once the server answers again reads the list again. True when kept.
  bool rPassoDAlista(const ArrayString& Tabelas, const QList<ConsultaEFEITO>& Linhas,
                     const std::function<bool()>& Escrever, const QString& Falha, const QStringList& Esperado = {});
  // The count of the rows of Tabela holding these values (the filled ones) in these
  // fields.
  static ConsultaEFEITO rContagemLINHAs(const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores);
  double rTOTAL(const QString& CAMPO);
  QString rTOTALmask(const QString& CAMPO);
  QString rTOTALmask(const QString& CAMPO, qint32 TAMANHO, qint32 DECIMAIS);

  // ---- marked rows (Ctrl+click marks and unmarks; a plain click clears the marks)
  void rMarcarLINHA(qint32 Linha, bool Marcar);
  bool rLinhaMARCADA(qint32 Linha) const;
  void rLimparMARCAs();

  // ---- hooks
  void rAddExecKeyDOWN(const TIPOprocedureMethodKEYdown& Hook) { AExecKeyDOWN << Hook; }
  void rAddExecKeyPRESS(const TIPOprocedureMethodKEYpress& Hook) { AExecKeyPRESS << Hook; }

  // The field of the selected column; empty when there is none.
  QString rCampoSELECIONADO() const;
  // The loaded row the cursor stands on (from 0), -1 when none.
  qint32 rLinhaATUAL() const;

  // The handlers the grid runs (public so that embedding controls can call them).
  // The key-down handler gives true when it swallowed the key.
  bool DBGKeyDown(quint16& Key, Qt::KeyboardModifiers Shift);
  bool DBGKeyPress(QChar& Key);
  void DBGEnter();
  void DBGDblClick();
  void DBGTitleClick(qint32 Coluna);

protected:
  void keyPressEvent(QKeyEvent* Evento) override;
  void focusInEvent(QFocusEvent* Evento) override;
  void mouseDoubleClickEvent(QMouseEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;
  void currentChanged(const QModelIndex& Atual, const QModelIndex& Anterior) override;
  void resizeEvent(QResizeEvent* Evento) override;

private:
  friend class TDBGmodelo;
  void garantirQUERY();
  void carregarPAGINA();
  void apontarDADOS();
  void dadosMUDARAM();
  void rolagem(int Acao);
  // The field among CamposEDITAR (or "TODOS").
  bool listadoEDITAR(const QString& Campo) const;
  // listadoEDITAR, not among CamposNAOeditar, and not a field the record is known by.
  bool podeEDITAR(const QString& Campo) const;
  // rGravarCELULA of a cell whose editor has closed, on the row of that universal key and
  // record number where the list still shows it (the list read again otherwise).
  void gravarCELULAfechada(const QString& Universal, const QString& Numero, const QString& Campo, const QString& Valor);
  qint32 numREGISTROatual();
  qint32 numREGISTROdaLINHA(qint32 Linha) const;
  ArrayString valoresBUSCA(const ArrayString& CONTEUDOs) const;
  QString whereBUSCA(const ArrayString& CAMPOs) const;
  template <class F>
  void visitarMARCADAs(F Visitar);
  // The columns at their declared widths when they fit the grid; otherwise narrowed in
  // proportion (never below their titles) so that every column shows.
  void ajustarCOLUNAs();

  TDBGmodelo* modelo_ = nullptr;
  bool editando_ = false;
  bool sincronizando_ = false;
  QSet<qint32> marcadas_;       // NumREGISTRO of the marked rows
  QList<qint32> ordemMARCAs_;   // the same, in the order they were marked
  QPointer<QObject> conjunto_;  // the dataset the model is connected to
  QList<int> largurasCOLUNAs_;  // the declared width of each column
  // The fields the record of TabelaORIGEM is known by, worked out for chaveTABELA_.
  mutable QString chaveTABELA_;
  mutable QSet<QString> chaveCAMPOs_;
};
