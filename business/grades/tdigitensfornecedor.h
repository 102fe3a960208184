#pragma once
// TDigITENsFORNECEDOR: the item frame of the order screens. It is the priced item frame
// with a second grid below the items (sgFornePR) listing, for the item of the current
// row, the suppliers that provide part of its quantity (sub-rental), and a third page
// with the supplier pick list (egmFORNECEDOR).
//
// While the order is edited the supplier rows of every item live in the frame's work
// table (one row per supplier and item); the sub-grid shows the rows of the current
// item and, just before the order is written, every row of the work table, so that the
// edit bar writes the suppliers of the whole order into the sub-grid's destination
// table. Loading an order fills the work table from the stored rows. The supplier
// quantity of an item is passed to the rental stock check, which asks the company's
// own stock only for the rest.
#include "business/grades/tdigitensnew.h"

#include <QMap>
#include <QSet>

#include <utility>

class QSplitter;
class TQs;

class TDigITENsFORNECEDOR : public TDigITENsNEW {
  Q_OBJECT
  Q_PROPERTY(QStringList InfoDIGITEcolsFORNE READ getInfoDIGITEcolsFORNE WRITE setInfoDIGITEcolsFORNE)
  Q_PROPERTY(QString CamposBUSCApreencheFORNE READ getCamposBUSCApreencheFORNE WRITE setCamposBUSCApreencheFORNE)
  Q_PROPERTY(QStringList CamposCALCULADOSforne READ getCamposCALCULADOSforne WRITE setCamposCALCULADOSforne)
  Q_PROPERTY(bool EstoquePOSITIVO MEMBER SOestoquePOSITIVO)
  Q_PROPERTY(QString TabelaDESTINOfornecedor READ getTabelaDESTINOfornecedor WRITE setTabelaDESTINOfornecedor)
  Q_PROPERTY(QString TabelaORIGEMfornecedor READ getTabelaORIGEMfornecedor WRITE setTabelaORIGEMfornecedor)
  Q_PROPERTY(QString TituloPESQfornecedores READ getTituloPESQfornecedores WRITE setTituloPESQfornecedores)

public:
  explicit TDigITENsFORNECEDOR(QWidget* AOwner = nullptr);
  ~TDigITENsFORNECEDOR() override;

  // One supplier row of the work table: field name (in capitals) to text, and the stored
  // record the row came from (none for a row typed), which it carries back to the
  // sub-grid.
  using LinhaTMP = QMap<QString, QString>;

  // ---- parts
  QWidget* tsPESQfornecedores = nullptr;
  TEpcaGRIDmini* egmFORNECEDOR = nullptr;
  QSplitter* sptSEPARADOR = nullptr;
  QFrame* pFORNECEDOR = nullptr;
  QFrame* pBotoesF = nullptr;
  QToolButton* sbClearF = nullptr;
  TSG* sgFornePR = nullptr;

  // ---- state
  bool SOestoquePOSITIVO = false;  // a failed check puts the available quantity in the row
  QString GrupoOLD, CodigoOLD;     // the item the sub-grid shows
  QString TableDESTINOfornecedor, TableORIGEMfornecedor;
  bool ListaTODOSfornecedores = false;  // the supplier list fell back to every supplier

  // ---- the work table
  // Its rows, in the order they were stored.
  const QList<LinhaTMP>& rLinhasTMP() const { return TMP; }
  // The rows of the item (every row when group and code are both empty); the group
  // and the code are compared as names (case and blanks do not count).
  QList<LinhaTMP> rFiltroTMP(const QString& Grupo, const QString& Codigo) const;
  // The supplier quantity of an item: the total of Quantidade over its rows.
  double rQtdFORNECEDOR(const QString& Grupo, const QString& Codigo) const;
  // Stores the sub-grid rows with a supplier number as the suppliers of that item (none
  // when no row has one); an empty group or code cell takes the item's.
  void rSAVEsgFornePR(const QString& Grupo, const QString& Codigo);
  // Whether a row of the item grid, or an item the grid could not show, is of the product.
  bool rItemNOpedido(const QString& Grupo, const QString& Codigo) const;
  // The supplier rows of items removed (the item's row emptied or given another product)
  // leave the work table; a row whose item is not named, or whose product never was an
  // item (typed over its cells), stays.
  void rSoDOSitens();
  // Whether the product was an item of the order and is no more.
  bool rItemREMOVIDO(const QString& Grupo, const QString& Codigo) const;
  // The rows the save would write, as the sub-grid stored under its item leaves the work
  // table; nothing is changed.
  QList<LinhaTMP> rLinhasAsalvar() const;
  // Before a save: every supplier row names an item of the order (or one removed). A row
  // of a product the order does not hold is refused in words, naming it and its supplier;
  // nothing is dropped.
  bool rConferirITENs();
  // The stored supplier rows the work table no longer holds, each as its supplier number,
  // group and code: removed since the order was loaded (their item removed, or the row
  // emptied or cleared).
  QList<ArrayString> rFornecedoresREMOVIDOs() const;
  // Shows the work table's rows of the item (every row for an empty group and code)
  // in the sub-grid, which grows to hold them all.
  void rTmpTOsgFornePR(const QString& Grupo, const QString& Codigo);
  // The whole sub-grid into the emptied work table: every row with a supplier number.
  void rSGforneToTMP();
  // Stores what the sub-grid shows into the work table: the rows of its item, or,
  // while it still shows every row of the order (after the step before a save), the
  // whole work table anew; the sub-grid then shows its item's rows again.
  void rGuardarSUBgrade();
  // Makes the sub-grid and the supplier list follow the item of the current row.
  void rGetSetFORNECEDOR();
  // Copies the supplier picked in the list into the next empty sub-grid row.
  void rDuploCLICKfornecedor();
  // How the look-up of a supplier number ended.
  enum class BuscaFORNECEDOR { Achou, NaoCADASTRADO, Falhou };
  // The supplier number typed in a sub-grid row, looked up as a pick from the list: the
  // item's supplier record, or the supplier register, fills the row's other cells
  // (the quantity is the user's). An unknown number is refused in words and its cell
  // emptied; a look-up that failed is no answer: the user is told the database did not
  // answer and the number stays for another try. Either way the cursor is left on it.
  BuscaFORNECEDOR rBuscaFORNECEDOR(qint32 Linha);
  // Looks up, row by row, every supplier number of the sub-grid not looked up since it
  // was typed, however its cell was left. Without ComCELULAatual the number the user is
  // still typing (the current cell, while the sub-grid has the keyboard) waits. False at
  // the first number refused or whose look-up failed.
  bool rConferirFORNECEDOREs(bool ComCELULAatual);
  void sbClearFClick();

  void rClear() override;
  // Before the order is written: the sub-grid stored under its item, the rows of
  // products the order no longer has dropped, then the sub-grid loaded with every row of
  // the work table.
  void rSaveJAok() override;

  // The stock check with the item's supplier quantity.
  using TDigITENsNEW::rESTOQUE;
  bool rESTOQUE(const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde, double QtdDESEJADA,
                bool ExibirMENSAGEM) override;

  // ---- accessors
  QStringList getInfoDIGITEcolsFORNE() const { return InfoFORNE; }
  void setInfoDIGITEcolsFORNE(const QStringList& v);
  QString getCamposBUSCApreencheFORNE() const;
  void setCamposBUSCApreencheFORNE(const QString& v);
  QStringList getCamposCALCULADOSforne() const;
  void setCamposCALCULADOSforne(const QStringList& v);
  QString getTabelaDESTINOfornecedor() const { return TableDESTINOfornecedor; }
  void setTabelaDESTINOfornecedor(const QString& v);
  QString getTabelaORIGEMfornecedor() const { return TableORIGEMfornecedor; }
  void setTabelaORIGEMfornecedor(const QString& v);
  QString getTituloPESQfornecedores() const;
  void setTituloPESQfornecedores(const QString& v);

private:
  // The sub-grid's field names, in capitals.
  QStringList CamposFORNE;
  QStringList InfoFORNE;
  QList<LinhaTMP> TMP;
  QList<LinhaTMP> CarregadasTMP;  // the stored rows as the order's load brought them
  // The products the sub-grid followed or a load brought as items, by group and code.
  QList<std::pair<QString, QString>> ItensVISTOs;
  void rMarcarITEM(const QString& Grupo, const QString& Codigo);
  bool rFoiITEM(const QString& Grupo, const QString& Codigo) const;
  bool EmGETSET = false;
  bool TodosNAgrade = false;     // the sub-grid shows every row of the order
  qint32 LinhaNUMdigitado = -1;  // the row whose supplier number Enter is confirming
  // The supplier numbers with the name a look-up, a pick from the list or a stored order
  // put beside them ("number|name"): a row holding one of them needs no look-up.
  QSet<QString> Nomeados;
  bool EmCONFERENCIA = false;        // a number is being looked up
  bool ConferenciaPENDENTE = false;  // a look-up of the rows waits for the event loop
  static QString rChaveNOMEADO(const QString& Numero, const QString& Nome);
  // Whether the row's number (if any) was looked up with the name it shows.
  bool rNomeado(qint32 Linha) const;
  void rAgendarCONFERENCIA();
  // The look-up itself: the record's fields (the quantity excepted) in Valores.
  BuscaFORNECEDOR rProcurarFORNECEDOR(const QString& Numero, const QString& Grupo, const QString& Codigo,
                                      LinhaTMP& Valores);
  // The work table's rows whose number was never looked up (stored from the sub-grid
  // while the database did not answer, say): looked up, an unknown one dropped in words.
  // False when one was unknown or its look-up failed.
  bool rConferirTMP();
  // Copies the located record's fields into the row, the quantity excepted; a group or
  // code the record lacks is the row's own, or the current item's.
  void rCopiarFORNECEDOR(const LinhaTMP& Valores, qint32 Linha);
  // A sub-grid row as the work table keeps it: its cells and the record it carries.
  LinhaTMP rLinhaDAgrade(qint32 Linha) const;
  LinhaTMP rLerFORNECEDOR(TQs& Registro) const;
  // The supplier's name from the register into Valores (left as it is when the register
  // has no such number); false when the register could not be read.
  static bool rNomeDOcadastro(const QString& Numero, LinhaTMP& Valores);
  void rCrescerSUBgrade(qint32 Linhas);
};
