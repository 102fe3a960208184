#include "business/grades/tdigitensfornecedor.h"

#include "business/comum/lognegocios.h"
#include "app/fv1.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/barra/tepcagridmini.h"
#include "entry/formulario.h"
#include "entry/grade/tsg.h"
#include "entry/propriedades.h"
#include "entry/tdigite.h"
#include "entry/teclas.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

namespace M = EpcaGRIDmini;

// Turns a button's position in the enum into its bit of the mask: position 3 gives 8.
constexpr quint32 bit(M::TBotoesPG b) { return quint32(1) << b; }

const QStringList ColunasLISTA{"Nº fornecedor;NUM_Fornecedor;N;8;0;",
                               "Razão Social;RAZ_SOCIAL;C;40;0;",
                               "Fone;FONE;C;23;0;",
                               "Grupo;GRUPO;C;13;0;",
                               "Codigo;CODIGO;C;13;0;",
                               "Descrição;DESCRICAO;C;40;0;",
                               "Quantidade;QUANTIDADE;N;9;2;",
                               "Unidade;UNIDADE;C;3;0;",
                               "Preço;PRECO;n;9;2;"};
constexpr quint32 BotoesLISTA = bit(M::verBusca) | bit(M::verFiltro) | bit(M::verTopRecord) | bit(M::verLastRecord) |
                                bit(M::verPriorRecord) | bit(M::verNextRecord) | bit(M::verSelect);

const QString SQLdoITEM =
    QStringLiteral("Select * from fFornePR Where Grupo =:ParamGRUPO and Codigo =:ParamCODIGO Order BY Raz_SOCIAL");
const QString SQLtodos = QStringLiteral("Select * from fFornec Order BY Raz_SOCIAL");
// The list's starting source, in place until rGetSetFORNECEDOR gives it the query of an item.
const QString SQLvazio = QStringLiteral("Select * from fFornePR Where NumREGISTRO <1");

const QString cGRUPO = QStringLiteral("GRUPO");
const QString cCODIGO = QStringLiteral("CODIGO");
const QString cNUM = QStringLiteral("NUM_FORNECEDOR");
const QString cQTD = QStringLiteral("QUANTIDADE");
const QString cRAZAO = QStringLiteral("RAZ_SOCIAL");
// The stored record a work-table row was loaded from (no column of the sub-grid): the row
// goes back to it, whatever order the rows take in the work table.
const QString cREGISTRO = QStringLiteral("#NUMREGISTRO");

// Data rows of the sub-grid; more than the item grid ever needs grows it on demand.
constexpr qint32 LinhasSUBgrade = 21;

// An empty group or code matches everything, so two empty strings select the whole work table,
// which rSaveJAok relies on. A caller that removes rows must rule out empty values first, or it
// would empty TMP.
bool mesmoITEM(const TDigITENsFORNECEDOR::LinhaTMP& l, const QString& Grupo, const QString& Codigo) {
  return (rUTILisEMPTY(Grupo) || rUTILigual(l.value(cGRUPO), Grupo)) &&
         (rUTILisEMPTY(Codigo) || rUTILigual(l.value(cCODIGO), Codigo));
}

}  // namespace

// The base constructor has to leave pcDigITENS, SG and pSGs with its box layout ready, because
// they are extended here: SG moves out of that layout into a splitter shared with the supplier
// grid.
TDigITENsFORNECEDOR::TDigITENsFORNECEDOR(QWidget* AOwner) : TDigITENsNEW(AOwner) {
  tsPESQfornecedores = new QWidget(pcDigITENS);
  tsPESQfornecedores->setObjectName(QStringLiteral("tsPESQfornecedores"));
  pcDigITENS->insertTab(2, tsPESQfornecedores, QStringLiteral("lista  de  fornecedores"));
  egmFORNECEDOR =
      rCriarCONTROLE<TEpcaGRIDmini>(tsPESQfornecedores, QStringLiteral("egmFORNECEDOR"), {0, 0},
                                    {{"CAMPOS", ColunasLISTA}, {"BOTOES", BotoesLISTA}, {"TabelaORIGEM", SQLvazio}});
  pFORNECEDOR = new QFrame(pSGs);
  pFORNECEDOR->setObjectName(QStringLiteral("pFORNECEDOR"));
  pBotoesF = new QFrame(pFORNECEDOR);
  pBotoesF->setObjectName(QStringLiteral("pBotoesF"));
  sbClearF = new QToolButton(pBotoesF);
  sbClearF->setObjectName(QStringLiteral("sbClearF"));
  sbClearF->setGeometry(2, 2, 22, 22);
  sbClearF->setToolTip(QStringLiteral("Limpa  a  linha  atual"));
  sbClearF->setText(QStringLiteral("L"));
  sgFornePR = rCriarCONTROLE<TSG>(pFORNECEDOR, QStringLiteral("sgFornePR"), {0, 0}, {});

  // The supplier page after the product list; the client and supplier-product pages
  // stay hidden.
  auto* l = new QVBoxLayout(tsPESQfornecedores);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(egmFORNECEDOR);

  // The items above, the suppliers below, a splitter between them.
  auto* grade = qobject_cast<QVBoxLayout*>(pSGs->layout());
  sptSEPARADOR = new QSplitter(Qt::Vertical, pSGs);
  sptSEPARADOR->setObjectName(QStringLiteral("sptSEPARADOR"));
  // The layout hands back the grid's old item, which is now ours to delete.
  delete grade->replaceWidget(SG, sptSEPARADOR);
  grade->setStretchFactor(sptSEPARADOR, 1);
  sptSEPARADOR->addWidget(SG);
  sptSEPARADOR->addWidget(pFORNECEDOR);
  sptSEPARADOR->setStretchFactor(0, 3);
  sptSEPARADOR->setStretchFactor(1, 2);
  auto* baixo = new QHBoxLayout(pFORNECEDOR);
  baixo->setContentsMargins(0, 0, 0, 0);
  baixo->setSpacing(0);
  pBotoesF->setFixedSize(28, 26);
  sbClearF->setAutoRaise(true);
  baixo->addWidget(pBotoesF, 0, Qt::AlignTop);
  baixo->addWidget(sgFornePR, 1);
  sgFornePR->verticalHeader()->setDefaultSectionSize(18);
  sgFornePR->horizontalHeader()->setDefaultSectionSize(18);
  sgFornePR->rSetQuantidadeLINHAS(LinhasSUBgrade);
  // A supplier's quantity or price below zero is refused as the item's is.
  sgFornePR->CamposNAOnegativos = SG->CamposNAOnegativos;

  // Hooks: the sub-grid follows the item grid; a stored order fills the work table.
  const TIPOprocedureMETHOD seguir(this, [this] { rGetSetFORNECEDOR(); });
  SG->rAddExecCLICK(seguir);
  SG->rAddExecKeyPRESS(seguir);
  SG->rAddExecDBLclick(seguir);
  SG->rAddExecCOLespecifica(QStringLiteral("QUANTIDADE"), seguir);
  SG->rAddExecCLEAR(TIPOprocedureMETHOD(this, [this] { rClear(); }));
  sgFornePR->ExitSETsg = TIPOprocedureMETHOD(this, [this] { rSGforneToTMP(); });
  // A supplier number is looked up however its cell is left: confirmed with Enter (or
  // Tab) once the grid has taken the cell; left for another cell or another control once
  // the click or the focus change is through; and, at the latest, when the order is
  // validated for a save, which an unknown number or a failed look-up stops.
  sgFornePR->rAddExecKeyDOWN(TIPOprocedureMethodKEYdown(this, [this](quint16& Key) {
    // Notes the row where Enter was pressed, or -1 for another key or column. The key-press hook
    // needs this note because the current cell may have moved on by the time it runs.
    LinhaNUMdigitado = Key == vkRETURN && sgFornePR->Col() == sgFornePR->rNumCOL(cNUM) ? sgFornePR->Row() : qint32(-1);
  }));
  sgFornePR->rAddExecKeyPRESS(TIPOprocedureMETHOD(this, [this] {
    // The exchange uses the note up, so one Enter causes one look-up. EmCONFERENCIA is held
    // meanwhile, so that the focus and cell changes brought by a message box do not start another
    // check inside this one.
    const qint32 linha = std::exchange(LinhaNUMdigitado, -1);
    if (linha < 0 || EmCONFERENCIA || rNomeado(linha)) return;
    EmCONFERENCIA = true;
    rBuscaFORNECEDOR(linha);
    EmCONFERENCIA = false;
  }));
  connect(sgFornePR, &TSG::celulaSELECIONADA, this, [this] {
    if (!EmCONFERENCIA) rAgendarCONFERENCIA();
  });
  sgFornePR->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rAgendarCONFERENCIA(); }));
  // Runs its checks only while a save is under way. Rows on screen are looked up first, then those
  // held in TMP, and last the items they belong to; the first check that fails has told the user
  // and skips the rest.
  sgFornePR->ExecExitOK = TIPOprocedureMETHOD(this, [this] {
    if (SalvandoSYS && !(rConferirFORNECEDOREs(true) && rConferirTMP() && rConferirITENs())) ExitOKsys = false;
  });

  egmFORNECEDOR->DBG->DUPLOclickTPM = TIPOprocedureMETHOD(this, [this] { rDuploCLICKfornecedor(); });
  // The list's own handler is taken off the select button, otherwise a click would run it besides
  // the copy connected on the next line.
  QObject::disconnect(egmFORNECEDOR->sbSelect, nullptr, egmFORNECEDOR, nullptr);
  connect(egmFORNECEDOR->sbSelect, &QToolButton::clicked, this, [this] { rDuploCLICKfornecedor(); });
  connect(sbClearF, &QToolButton::clicked, this, &TDigITENsFORNECEDOR::sbClearFClick);
}

TDigITENsFORNECEDOR::~TDigITENsFORNECEDOR() = default;

// ---------------------------------------------------------------------------
// The work table.

QList<TDigITENsFORNECEDOR::LinhaTMP> TDigITENsFORNECEDOR::rFiltroTMP(const QString& Grupo,
                                                                     const QString& Codigo) const {
  // Returns copies in table order, so changing them does not touch TMP. An empty group or code
  // widens the choice as in mesmoITEM.
  QList<LinhaTMP> r;
  for (const LinhaTMP& l : TMP)
    if (mesmoITEM(l, Grupo, Codigo)) r << l;
  return r;
}

// Adds up the suppliers' quantities for one item: rows of 3 and 2 give 5. An incomplete item gives
// 0, because the filter would otherwise count other items' rows too.
double TDigITENsFORNECEDOR::rQtdFORNECEDOR(const QString& Grupo, const QString& Codigo) const {
  if (rUTILisEMPTY(Grupo) || rUTILisEMPTY(Codigo)) return 0;
  double total = 0;
  for (const LinhaTMP& l : rFiltroTMP(Grupo, Codigo)) total += rUTILstrToFLOAT(l.value(cQTD));
  return total;
}

// Replaces the item's rows in TMP with those the sub-grid shows, leaving out rows without a
// supplier number. A group and code already in a row's cells are kept even if they differ from the
// item given; rConferirITENs is what tests them.
void TDigITENsFORNECEDOR::rSAVEsgFornePR(const QString& Grupo, const QString& Codigo) {
  if (rUTILisEMPTY(Grupo) || rUTILisEMPTY(Codigo)) return;
  QList<LinhaTMP> novas;
  for (qint32 r = sgFornePR->RowINI; r <= sgFornePR->RowFIM; ++r) {
    if (rUTILisEMPTY(sgFornePR->rGetCELL(r, cNUM))) continue;
    LinhaTMP l = rLinhaDAgrade(r);
    // A supplier picked while the list showed every supplier belongs to this item.
    if (rUTILisEMPTY(l.value(cGRUPO))) l.insert(cGRUPO, Grupo);
    if (rUTILisEMPTY(l.value(cCODIGO))) l.insert(cCODIGO, Codigo);
    novas << l;
  }
  // What the sub-grid shows is the item's whole list: the last supplier emptied leaves
  // the item none.
  TMP.removeIf([&](const LinhaTMP& l) { return mesmoITEM(l, Grupo, Codigo); });
  TMP += novas;
}

// Searches the grid's rows and also the texts in TextosOCULTOs, so that an item held only there
// still counts as part of the order and keeps its suppliers.
bool TDigITENsFORNECEDOR::rItemNOpedido(const QString& Grupo, const QString& Codigo) const {
  for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r)
    if (rUTILigual(SG->rGetCELL(r, cGRUPO), Grupo) && rUTILigual(SG->rGetCELL(r, cCODIGO), Codigo)) return true;
  for (const QHash<QString, QString>& oculto : std::as_const(SG->TextosOCULTOs))
    if (rUTILigual(oculto.value(cGRUPO), Grupo) && rUTILigual(oculto.value(cCODIGO), Codigo)) return true;
  return false;
}

// Records each item once. Without this list, rItemREMOVIDO could not tell a product taken out of
// the order from one that was never in it.
void TDigITENsFORNECEDOR::rMarcarITEM(const QString& Grupo, const QString& Codigo) {
  if (rUTILisEMPTY(Grupo) || rUTILisEMPTY(Codigo)) return;
  if (!rFoiITEM(Grupo, Codigo)) ItensVISTOs << std::pair<QString, QString>{Grupo, Codigo};
}

bool TDigITENsFORNECEDOR::rFoiITEM(const QString& Grupo, const QString& Codigo) const {
  return std::any_of(ItensVISTOs.cbegin(), ItensVISTOs.cend(), [&](const std::pair<QString, QString>& i) {
    return rUTILigual(i.first, Grupo) && rUTILigual(i.second, Codigo);
  });
}

bool TDigITENsFORNECEDOR::rItemREMOVIDO(const QString& Grupo, const QString& Codigo) const {
  // A product that was an item and is no more: its row emptied, or given another product.
  // Either way the item is gone, and its suppliers with it.
  return !rItemNOpedido(Grupo, Codigo) && rFoiITEM(Grupo, Codigo);
}

// Drops the suppliers of items that left the order. Rows with an incomplete item, or one never
// seen in the order, stay: the second kind is for rConferirITENs to report, not to be lost
// silently.
void TDigITENsFORNECEDOR::rSoDOSitens() {
  TMP.removeIf([this](const LinhaTMP& l) {
    const QString grupo = l.value(cGRUPO), codigo = l.value(cCODIGO);
    return !rUTILisEMPTY(grupo) && !rUTILisEMPTY(codigo) && rItemREMOVIDO(grupo, codigo);
  });
}

// Works out the rows a save would keep, without changing TMP or the grid, so that they can be
// tested beforehand. Its rules must stay in step with rSAVEsgFornePR and rGuardarSUBgrade, or the
// check would judge other rows than those stored.
QList<TDigITENsFORNECEDOR::LinhaTMP> TDigITENsFORNECEDOR::rLinhasAsalvar() const {
  QList<LinhaTMP> r;
  const bool soDOitem = !TodosNAgrade;
  if (soDOitem) {
    // What rSAVEsgFornePR does with the item the sub-grid shows.
    const bool semITEM = rUTILisEMPTY(GrupoOLD) || rUTILisEMPTY(CodigoOLD);
    // While one item is followed, TMP supplies the rows of the other items and the sub-grid those
    // of the current one, whose copy in TMP may be out of date. With the whole order shown, the
    // sub-grid alone counts.
    for (const LinhaTMP& l : TMP)
      if (semITEM || !mesmoITEM(l, GrupoOLD, CodigoOLD)) r << l;
    // Nothing of the sub-grid is stored while it follows no item.
    if (semITEM) return r;
  }
  for (qint32 linha = sgFornePR->RowINI; linha <= sgFornePR->RowFIM; ++linha) {
    if (rUTILisEMPTY(sgFornePR->rGetCELL(linha, cNUM))) continue;
    LinhaTMP l = rLinhaDAgrade(linha);
    if (rUTILisEMPTY(l.value(cGRUPO))) l.insert(cGRUPO, GrupoOLD);
    if (rUTILisEMPTY(l.value(cCODIGO))) l.insert(cCODIGO, CodigoOLD);
    if (!soDOitem && (rUTILisEMPTY(l.value(cGRUPO)) || rUTILisEMPTY(l.value(cCODIGO)))) continue;
    r << l;
  }
  return r;
}

// Checks that every supplier row to be saved belongs to an item of the order, and stops at the
// first that does not, with a message. It changes nothing, so the user can correct the row and
// save again.
bool TDigITENsFORNECEDOR::rConferirITENs() {
  // The sub-grid has followed no item yet: a supplier typed there has none to go under.
  if (!TodosNAgrade && (rUTILisEMPTY(GrupoOLD) || rUTILisEMPTY(CodigoOLD)))
    for (qint32 r = sgFornePR->RowINI; r <= sgFornePR->RowFIM; ++r) {
      const QString numero = sgFornePR->rGetCELL(r, cNUM).trimmed();
      if (rUTILisEMPTY(numero) ||
          (!rUTILisEMPTY(sgFornePR->rGetCELL(r, cGRUPO)) && !rUTILisEMPTY(sgFornePR->rGetCELL(r, cCODIGO))))
        continue;
      rMenSmallAVISO(QStringLiteral("FORNECEDOR  Nº  ") + numero +
                     QStringLiteral("  SEM  ITEM ..  DIGITE  PRIMEIRO  O  ITEM  DO  PEDIDO"));
      return false;
    }
  for (const LinhaTMP& l : rLinhasAsalvar()) {
    const QString grupo = l.value(cGRUPO).trimmed(), codigo = l.value(cCODIGO).trimmed();
    // A row of a removed item passes because rSoDOSitens drops it during the save. What remains is
    // a group and code that were never an item, such as a mistyped code.
    if (rUTILisEMPTY(grupo) || rUTILisEMPTY(codigo) || rItemNOpedido(grupo, codigo) || rItemREMOVIDO(grupo, codigo))
      continue;
    rMenSmallAVISO(QStringLiteral("O  VALOR  ") + grupo + QStringLiteral(" / ") + codigo +
                   QStringLiteral("  DE  Grupo / Codigo ( FORNECEDOR  Nº  ") + l.value(cNUM).trimmed() +
                   QStringLiteral(" )  NÃO  É  ITEM  DO  PEDIDO ..  CORRIJA  O  VALOR"));
    return false;
  }
  return true;
}

// Lists number, group and code of each loaded supplier whose record is no longer in TMP: records
// 11, 12 and 13 loaded, with 11 and 13 left, give the supplier of 12. New rows have no record and
// match nothing, since CarregadasTMP holds only rows that have one. It reads TMP alone, so edits
// in the sub-grid must be stored first.
QList<ArrayString> TDigITENsFORNECEDOR::rFornecedoresREMOVIDOs() const {
  QSet<QString> ficam;
  for (const LinhaTMP& l : TMP) ficam.insert(l.value(cREGISTRO).trimmed());
  QList<ArrayString> r;
  for (const LinhaTMP& l : CarregadasTMP)
    if (!ficam.contains(l.value(cREGISTRO).trimmed()))
      r << ArrayString{l.value(cNUM), l.value(cGRUPO), l.value(cCODIGO)};
  return r;
}

// Copies the columns listed in CamposFORNE, so these must be set before rows are read; with the
// list empty, a row would carry nothing but its record.
TDigITENsFORNECEDOR::LinhaTMP TDigITENsFORNECEDOR::rLinhaDAgrade(qint32 Linha) const {
  LinhaTMP l;
  for (const QString& c : std::as_const(CamposFORNE)) l.insert(c, sgFornePR->rGetCELL(Linha, c));
  l.insert(cREGISTRO, sgFornePR->rRegistroLINHA(Linha));
  return l;
}

// Only grows the grid, so rows in use are not cut off; rClear brings it back to LinhasSUBgrade.
void TDigITENsFORNECEDOR::rCrescerSUBgrade(qint32 Linhas) {
  if (Linhas > sgFornePR->QuantidadeLINHAS) sgFornePR->rSetQuantidadeLINHAS(Linhas);
}

// Shows the rows of one item, or all of them when both arguments are empty, replacing what the
// sub-grid held. Edits must therefore be stored in TMP before this call.
void TDigITENsFORNECEDOR::rTmpTOsgFornePR(const QString& Grupo, const QString& Codigo) {
  try {
    const bool eventos = sgFornePR->EventosATIVOS();
    // Events stay off while the cells are filled, so that the hooks do not act on half-written
    // rows, and come back on only if they were on before.
    sgFornePR->rOffEVENTOs();
    sgFornePR->rClear();
    const QList<LinhaTMP> linhas = rFiltroTMP(Grupo, Codigo);
    rCrescerSUBgrade(qint32(linhas.size()));
    qint32 r = sgFornePR->RowINI;
    for (const LinhaTMP& l : linhas) {
      for (const QString& c : std::as_const(CamposFORNE)) sgFornePR->rSetCELL(r, c, l.value(c));
      sgFornePR->rSetRegistroLINHA(r, l.value(cREGISTRO));
      ++r;
    }
    if (eventos) sgFornePR->rOnEVENTOs();
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("mostrar os fornecedores de ") + Grupo + u'/' + Codigo);
  }
}

// Rebuilds the work table from a sub-grid that has just received a stored order. CarregadasTMP
// keeps the rows as loaded, for rFornecedoresREMOVIDOs to compare with later, and ItensVISTOs
// starts again from the items now in the order.
void TDigITENsFORNECEDOR::rSGforneToTMP() {
  TodosNAgrade = false;
  TMP.clear();
  // Every stored row naming a supplier, as the sub-grid stores them: one whose quantity
  // was never typed is still the order's (and has its payable), and the save writes back
  // what this table holds.
  for (qint32 r = sgFornePR->RowINI; r <= sgFornePR->RowFIM; ++r) {
    if (rUTILisEMPTY(sgFornePR->rGetCELL(r, cNUM))) continue;
    const LinhaTMP l = rLinhaDAgrade(r);
    // A stored row that names its supplier was looked up when it was typed.
    if (!rUTILisEMPTY(l.value(cRAZAO))) Nomeados.insert(rChaveNOMEADO(l.value(cNUM), l.value(cRAZAO)));
    TMP << l;
  }
  CarregadasTMP.clear();
  ItensVISTOs.clear();
  for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r) rMarcarITEM(SG->rGetCELL(r, cGRUPO), SG->rGetCELL(r, cCODIGO));
  for (const LinhaTMP& l : std::as_const(TMP))
    if (!l.value(cREGISTRO).trimmed().isEmpty()) CarregadasTMP << l;
  SG->rCamposTOTALIZAR();
  rDescontoACRESCIMO();
  // The followed item is forgotten before the grid is cleared. Otherwise rGetSetFORNECEDOR would
  // either find the same item and leave the sub-grid empty, or store the empty sub-grid over the
  // old item's rows in TMP.
  GrupoOLD.clear();
  CodigoOLD.clear();
  sgFornePR->rClear();
  rGetSetFORNECEDOR();
}

// Brings the sub-grid's edits into TMP. While one item is followed, only that item's rows are
// replaced; after rSaveJAok has shown the whole order, the sub-grid is read as the entire table
// and then returns to the current item.
void TDigITENsFORNECEDOR::rGuardarSUBgrade() {
  if (!TodosNAgrade) {
    rSAVEsgFornePR(GrupoOLD, CodigoOLD);
    return;
  }
  TodosNAgrade = false;
  // TMP is rebuilt from the grid, so a row cleared while the whole order was shown disappears from
  // the table too. A row still without group or code after taking the followed item's is left out,
  // having no item to go under.
  QList<LinhaTMP> todas;
  for (qint32 r = sgFornePR->RowINI; r <= sgFornePR->RowFIM; ++r) {
    if (rUTILisEMPTY(sgFornePR->rGetCELL(r, cNUM))) continue;
    LinhaTMP l = rLinhaDAgrade(r);
    if (rUTILisEMPTY(l.value(cGRUPO))) l.insert(cGRUPO, GrupoOLD);
    if (rUTILisEMPTY(l.value(cCODIGO))) l.insert(cCODIGO, CodigoOLD);
    if (rUTILisEMPTY(l.value(cGRUPO)) || rUTILisEMPTY(l.value(cCODIGO))) continue;
    todas << l;
  }
  TMP = todas;
  rTmpTOsgFornePR(GrupoOLD, CodigoOLD);
}

// ---------------------------------------------------------------------------
// Following the current item.

void TDigITENsFORNECEDOR::rGetSetFORNECEDOR() {
  // The query and the cell changes below could fire the hooks that call this method, so a call
  // made while one is running is ignored.
  if (EmGETSET) return;
  const QString grupo = SG->rGetCELL(cGRUPO);
  const QString codigo = SG->rGetCELL(cCODIGO);
  // On an empty item row the sub-grid stays with the last item, and its rows are not stored or
  // replaced.
  if (rUTILisEMPTY(grupo) || rUTILisEMPTY(codigo)) return;
  // The numbers typed are looked up before the rows are stored under their item; one
  // refused, or whose look-up failed, keeps the sub-grid on its item with the cursor on it.
  if (!rConferirFORNECEDOREs(true)) return;
  if (TodosNAgrade) rGuardarSUBgrade();
  // The same item again reloads nothing, so what was typed in the sub-grid stays as it is.
  if (rUTILigual(grupo, GrupoOLD) && rUTILigual(codigo, CodigoOLD)) return;
  EmGETSET = true;
  try {
    if (fV1) {
      // If the product has suppliers of its own in fFornePR, the list shows those; otherwise it
      // offers the whole register, and ListaTODOSfornecedores records which list is on screen.
      const bool temFORNECEDOR = fV1->rQsLOCATE(QStringLiteral("fFornePR"), cGRUPO, cCODIGO, grupo, codigo);
      ListaTODOSfornecedores = !temFORNECEDOR;
      if (temFORNECEDOR)
        egmFORNECEDOR->DBG->rNewQueryDBG(SQLdoITEM, ArrayString{grupo, codigo});
      else
        egmFORNECEDOR->DBG->rNewQueryDBG(SQLtodos, ArrayString{});
      egmFORNECEDOR->DBG->rGetPAGINAquery(dbgFIRST);
    }
  } catch (...) {
    // A list that could not be read is logged and does not stop the change of item, which depends
    // on TMP and not on the list.
    rUTILlogFALHA(lcNegocios, QStringLiteral("listar os fornecedores de ") + grupo + u'/' + codigo);
  }
  // GrupoOLD and CodigoOLD must still name the item being left here. Set any earlier, they would
  // file its suppliers under the new item.
  rGuardarSUBgrade();
  rTmpTOsgFornePR(grupo, codigo);
  rMarcarITEM(grupo, codigo);
  GrupoOLD = grupo;
  CodigoOLD = codigo;
  EmGETSET = false;
}

// ---------------------------------------------------------------------------
// Editing suppliers.

TDigITENsFORNECEDOR::LinhaTMP TDigITENsFORNECEDOR::rLerFORNECEDOR(TQs& Registro) const {
  // Reads the declared columns except the quantity, which is absent from the result, so copying it
  // cannot overwrite what the user typed. A column whose reading throws is logged and left empty,
  // and the others are still read.
  LinhaTMP valores;
  for (const QString& c : std::as_const(CamposFORNE)) {
    if (c == cQTD) continue;  // the user types the quantity
    QString v;
    try {
      v = Registro.rAsString(c, true);
    } catch (...) {
      rUTILlogFALHA(lcNegocios, QStringLiteral("ler o campo ") + c);
    }
    valores.insert(c, v);
  }
  return valores;
}

void TDigITENsFORNECEDOR::rCopiarFORNECEDOR(const LinhaTMP& Valores, qint32 Linha) {
  for (auto i = Valores.cbegin(); i != Valores.cend(); ++i) {
    const QString& c = i.key();
    QString v = i.value();
    // A record of the supplier register carries no item: the row keeps its own, or
    // takes the item the sub-grid shows.
    if ((c == cGRUPO || c == cCODIGO) && rUTILisEMPTY(v)) {
      v = sgFornePR->rGetCELL(Linha, c);
      if (rUTILisEMPTY(v)) v = c == cGRUPO ? GrupoOLD : CodigoOLD;
    }
    sgFornePR->rSetCELL(Linha, c, v);
  }
  // The key is built from what the cells show after the copy, as rNomeado will read it, so later
  // checks skip this row until its number or name changes.
  Nomeados.insert(rChaveNOMEADO(sgFornePR->rGetCELL(Linha, cNUM), sgFornePR->rGetCELL(Linha, cRAZAO)));
}

// Copies the supplier chosen in the list to the first row without a number, adding a row when all
// are taken. With no open query or no record there is nothing to copy.
void TDigITENsFORNECEDOR::rDuploCLICKfornecedor() {
  TDBG* dbg = egmFORNECEDOR->DBG;
  if (!dbg->QueryORIGEM || !dbg->model() || dbg->model()->rowCount() == 0) return;
  qint32 alvo = -1;
  for (qint32 r = sgFornePR->RowINI; r <= sgFornePR->RowFIM && alvo < 0; ++r)
    if (rUTILisEMPTY(sgFornePR->rGetCELL(r, cNUM))) alvo = r;
  if (alvo < 0) {
    rCrescerSUBgrade(sgFornePR->QuantidadeLINHAS + 1);
    alvo = sgFornePR->RowFIM;
  }
  try {
    LinhaTMP valores = rLerFORNECEDOR(*dbg->QueryORIGEM);
    const QString numero = valores.value(cNUM).trimmed();
    // A product's supplier record may lack the name, which is then fetched from the register. Only
    // a failed read stops the copy here: a number missing from the register also returns true, and
    // the name stays empty.
    if (!rUTILisEMPTY(numero) && rUTILisEMPTY(valores.value(cRAZAO)) &&
        !rNomeDOcadastro(QString::number(std::llround(rUTILstrToFLOAT(numero))), valores)) {
      rAvisarSEMresposta();
      return;
    }
    rCopiarFORNECEDOR(valores, alvo);
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("copiar o fornecedor para a grade"));
  }
  pcDigITENS->setCurrentIndex(0);
  SG->setFocus();
}

// Number and name form one key, so a change in either asks for a new look-up. The number is
// rounded to an integer first: "00012" and "12" both give 12 before the bar.
QString TDigITENsFORNECEDOR::rChaveNOMEADO(const QString& Numero, const QString& Nome) {
  // The cell shows the number with its mask; the register holds the number itself.
  return QString::number(std::llround(rUTILstrToFLOAT(Numero.trimmed()))) + u'|' + Nome.trimmed();
}

// A row without a number has nothing to look up and counts as done.
bool TDigITENsFORNECEDOR::rNomeado(qint32 Linha) const {
  const QString numero = sgFornePR->rGetCELL(Linha, cNUM);
  return rUTILisEMPTY(numero) || Nomeados.contains(rChaveNOMEADO(numero, sgFornePR->rGetCELL(Linha, cRAZAO)));
}

// The zero timer runs the check once control is back in the event loop, and the flag turns several
// requests made before that into a single check. With this object as the timer's context, the call
// is dropped if the control is destroyed first.
void TDigITENsFORNECEDOR::rAgendarCONFERENCIA() {
  if (ConferenciaPENDENTE) return;
  ConferenciaPENDENTE = true;
  QTimer::singleShot(0, this, [this] {
    ConferenciaPENDENTE = false;
    rConferirFORNECEDOREs(false);
  });
}

// Looks up each row not yet named and stops at the first that is refused or cannot be read,
// returning false. It returns true at once when another check is running, so nested calls do not
// block their caller.
bool TDigITENsFORNECEDOR::rConferirFORNECEDOREs(bool ComCELULAatual) {
  if (EmCONFERENCIA || !fV1) return true;
  EmCONFERENCIA = true;
  // A delayed check must not judge a number still being typed, such as 12 on the way to 125, so
  // that row is skipped while the focus is in the number column. A save or a change of item passes
  // true and checks it too.
  const QWidget* foco = QApplication::focusWidget();
  const bool digitando = !ComCELULAatual && foco && (foco == sgFornePR || sgFornePR->isAncestorOf(foco)) &&
                         sgFornePR->Col() == sgFornePR->rNumCOL(cNUM);
  bool ok = true;
  for (qint32 r = sgFornePR->RowINI; r <= sgFornePR->RowFIM && ok; ++r) {
    if ((digitando && r == sgFornePR->Row()) || rNomeado(r)) continue;
    ok = rBuscaFORNECEDOR(r) == BuscaFORNECEDOR::Achou;
  }
  EmCONFERENCIA = false;
  return ok;
}

// Returns false only when the register could not be read. A number that is not there returns true
// and leaves Valores without a name, so a caller who needs the name must test it.
bool TDigITENsFORNECEDOR::rNomeDOcadastro(const QString& Numero, LinhaTMP& Valores) {
  TQs registro;
  const bool achou = fV1->rQsLOCATE(registro, QStringLiteral("fFornec"), cNUM, Numero);
  if (!achou) return !fV1->rFalhouLOCATE();
  Valores.insert(cRAZAO, registro.rAsString(cRAZAO, true));
  return true;
}

// Keeps three outcomes apart: found, not registered, and failed. They must not be merged, because
// a number that is not registered has its row emptied or removed, while a failure has to leave the
// typed data alone.
TDigITENsFORNECEDOR::BuscaFORNECEDOR TDigITENsFORNECEDOR::rProcurarFORNECEDOR(const QString& Numero,
                                                                              const QString& Grupo,
                                                                              const QString& Codigo,
                                                                              LinhaTMP& Valores) {
  // A statement that failed anywhere in the look-up leaves nothing known of the number.
  const quint64 marca = rMarcaFALHAS();
  TQs registro;
  bool achou = false;
  bool falhou = false;
  try {
    // As the list offers it: the supplier's record for this item, else the register's.
    if (!rUTILisEMPTY(Grupo) && !rUTILisEMPTY(Codigo)) {
      achou = fV1->rQsLOCATE(registro, QStringLiteral("fFornePR"), ArrayString{cNUM, cGRUPO, cCODIGO},
                             ArrayString{Numero, Grupo, Codigo});
      falhou = !achou && fV1->rFalhouLOCATE();
    }
    // The register is asked only when the first search truly found nothing. After a failed one,
    // its general data could stand in for a record of this item that does exist.
    if (!achou && !falhou) {
      achou = fV1->rQsLOCATE(registro, QStringLiteral("fFornec"), cNUM, Numero);
      falhou = !achou && fV1->rFalhouLOCATE();
    }
    if (achou) Valores = rLerFORNECEDOR(registro);
    // A product's row stored without the supplier's name takes the register's.
    if (achou && rUTILisEMPTY(Valores.value(cRAZAO))) falhou = !rNomeDOcadastro(Numero, Valores);
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("procurar o fornecedor ") + Numero);
    falhou = true;
  }
  registro.rClose();
  // A failure outweighs a match, because the record found may have been read only in part.
  if (falhou || rFalhouDESDE(marca)) return BuscaFORNECEDOR::Falhou;
  return achou ? BuscaFORNECEDOR::Achou : BuscaFORNECEDOR::NaoCADASTRADO;
}

// Looks up the number in one row, fills the row when it is found, and otherwise warns and puts the
// cursor back on the number. An empty number or a row outside the grid returns Achou, so that
// callers treat it as nothing to correct.
TDigITENsFORNECEDOR::BuscaFORNECEDOR TDigITENsFORNECEDOR::rBuscaFORNECEDOR(qint32 Linha) {
  if (!fV1 || Linha < sgFornePR->RowINI || Linha > sgFornePR->RowFIM) return BuscaFORNECEDOR::Achou;
  const QString digitado = sgFornePR->rGetCELL(Linha, cNUM).trimmed();
  if (rUTILisEMPTY(digitado)) return BuscaFORNECEDOR::Achou;
  const QString numero = QString::number(std::llround(rUTILstrToFLOAT(digitado)));
  QString grupo = sgFornePR->rGetCELL(Linha, cGRUPO), codigo = sgFornePR->rGetCELL(Linha, cCODIGO);
  // Group and code are taken as a pair: if either is missing, both come from the followed item, so
  // that one product's group is not searched with another's code.
  if (rUTILisEMPTY(grupo) || rUTILisEMPTY(codigo)) {
    grupo = GrupoOLD;
    codigo = CodigoOLD;
  }
  LinhaTMP valores;
  const BuscaFORNECEDOR r = rProcurarFORNECEDOR(numero, grupo, codigo, valores);
  if (r == BuscaFORNECEDOR::Achou) {
    rCopiarFORNECEDOR(valores, Linha);
    return r;
  }

  if (r == BuscaFORNECEDOR::Falhou) {
    // Not "not registered": the number stays for the user to try again.
    rAvisarSEMresposta();
  } else {
    rMenSmallAVISO(QStringLiteral("FORNECEDOR  Nº  ") + digitado + QStringLiteral("  NÃO  CADASTRADO .. VERIFIQUE"));
    // The row names no supplier: what a lookup fills is emptied, the quantity kept.
    for (const QString& c : std::as_const(CamposFORNE))
      if (c != cQTD && c != cGRUPO && c != cCODIGO) sgFornePR->rSetCELL(Linha, c, QString());
  }
  // The keyboard comes back from the box to the number's cell.
  sgFornePR->activateWindow();
  sgFornePR->setFocus(Qt::OtherFocusReason);
  sgFornePR->rSelecionar(sgFornePR->rNumCOL(cNUM), Linha);
  return r;
}

// Does for the rows held in TMP what rBuscaFORNECEDOR does for those in the sub-grid, since rows
// of other items are not on screen. The index moves on only past a row already named or just
// found; any other outcome ends the check.
bool TDigITENsFORNECEDOR::rConferirTMP() {
  if (!fV1) return true;
  for (qsizetype i = 0; i < TMP.size();) {
    LinhaTMP& l = TMP[i];
    const QString digitado = l.value(cNUM).trimmed();
    if (rUTILisEMPTY(digitado) || Nomeados.contains(rChaveNOMEADO(digitado, l.value(cRAZAO)))) {
      ++i;
      continue;
    }
    LinhaTMP valores;
    switch (rProcurarFORNECEDOR(QString::number(std::llround(rUTILstrToFLOAT(digitado))), l.value(cGRUPO),
                                l.value(cCODIGO), valores)) {
    case BuscaFORNECEDOR::Achou:
      // A record from the register has no item, and copying its empty group and code would cut the
      // row off from its product. The quantity is not among these values and stays as typed.
      for (auto v = valores.cbegin(); v != valores.cend(); ++v)
        if (!((v.key() == cGRUPO || v.key() == cCODIGO) && rUTILisEMPTY(v.value()))) l.insert(v.key(), v.value());
      Nomeados.insert(rChaveNOMEADO(l.value(cNUM), l.value(cRAZAO)));
      ++i;
      break;
    case BuscaFORNECEDOR::NaoCADASTRADO:
      rMenSmallAVISO(QStringLiteral("FORNECEDOR  Nº  ") + digitado + QStringLiteral("  NÃO  CADASTRADO .. VERIFIQUE"));
      // The row may be out of the user's sight and so impossible to correct, which is why it is
      // taken out after the warning. This attempt to save stops, and the next one goes on without
      // the row.
      TMP.removeAt(i);
      return false;
    case BuscaFORNECEDOR::Falhou: rAvisarSEMresposta(); return false;
    }
  }
  return true;
}

// Clears the current supplier row. All the item's rows leave TMP, not just this one, but those
// still in the sub-grid go back in when rGuardarSUBgrade next stores it.
void TDigITENsFORNECEDOR::sbClearFClick() {
  const qint32 r = sgFornePR->Row();
  if (r < sgFornePR->RowINI || r > sgFornePR->RowFIM) return;
  const QString grupo = sgFornePR->rGetCELL(r, cGRUPO);
  const QString codigo = sgFornePR->rGetCELL(r, cCODIGO);
  if (!rUTILisEMPTY(grupo) && !rUTILisEMPTY(codigo))
    TMP.removeIf([&](const LinhaTMP& l) { return mesmoITEM(l, grupo, codigo); });
  sgFornePR->rClearROW(r);
}

// ---------------------------------------------------------------------------
// Clearing, saving and stock.

void TDigITENsFORNECEDOR::rClear() {
  // Forgets everything about the order, the followed item included, so that the next item chosen
  // does not store leftover rows under the old one. Names already looked up are dropped as well,
  // and a grid that had grown returns to its usual size.
  TDigITENsNEW::rClear();
  GrupoOLD.clear();
  CodigoOLD.clear();
  TMP.clear();
  CarregadasTMP.clear();
  ItensVISTOs.clear();
  Nomeados.clear();
  TodosNAgrade = false;
  if (sgFornePR) {
    sgFornePR->rClear();
    sgFornePR->rSetQuantidadeLINHAS(LinhasSUBgrade);
  }
}

void TDigITENsFORNECEDOR::rSaveJAok() {
  sgFornePR->rExit();
  TDigITENsNEW::rSaveJAok();
  rGuardarSUBgrade();
  rSoDOSitens();
  rTmpTOsgFornePR(QString(), QString());
  TodosNAgrade = true;
}

// Tests the rental stock of one item, passing on the quantity its suppliers provide. It returns
// false for a product not found, another type of stock or an exception, and true when fV1 is
// absent, as no test can then be made.
bool TDigITENsFORNECEDOR::rESTOQUE(const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde,
                                   double QtdDESEJADA, bool ExibirMENSAGEM) {
  if (!fV1) return true;
  try {
    if (!fV1->rQsLOCATE(QStringLiteral("fProduto"), cGRUPO, cCODIGO, Grupo, Codigo)) return false;
    // What the sub-grid shows belongs to the item it was loaded for, never to the item
    // being tested.
    rGuardarSUBgrade();
    if (getTIPOdoESTOQUE() != TEaluguelPRODUTO) return false;
    const double fornecedor = rQtdFORNECEDOR(Grupo, Codigo);
    // An index outside RICsys gives an empty form name instead of a read beyond the list; the key
    // field below is guarded in the same way.
    const QString formulario =
        SG->NumRIC >= 0 && SG->NumRIC < RICsys.size() ? RICsys[SG->NumRIC].Formulario : QString();
    QString campo, conteudo;
    if (auto* chave = qobject_cast<TDigite*>(getCampoCHAVE())) {
      if (chave->ME->NumRIC >= 0 && chave->ME->NumRIC < RICsys.size()) campo = RICsys[chave->ME->NumRIC].Campo;
      conteudo = chave->ME->text();
    }
    const bool ok =
        fV1->rESTOQUE(TEaluguelPRODUTO, formulario, SG->TabelaDESTINO, campo, conteudo, getTabelaCONCERTO(),
                      getTabelaESTOQUEfixo(), property("MensagemPRODUTOnaoCADASTRADO").toString(), Grupo, Codigo,
                      getTabelaITENsPRODUTO(), MenSubITEMde, QtdDESEJADA, fornecedor, ExibirMENSAGEM);
    // A stock that could not be read has no quantity to offer instead of the one typed.
    if (!ok && SOestoquePOSITIVO && !fV1->FalhouESTOQUE) SG->rSetCELL(cQTD, rUTILtextoREAL(fV1->QtdDISPONIVEL));
    return ok;
  } catch (...) {
    return false;
  }
}

// ---------------------------------------------------------------------------
// Properties.

void TDigITENsFORNECEDOR::setInfoDIGITEcolsFORNE(const QStringList& v) {
  // The column name is the second part of each line: "Quantidade;QUANTIDADE;N;9;2;" gives
  // QUANTIDADE. It is put in upper case because rows are keyed by this text and looked up with
  // upper-case constants such as cQTD, and the match is case-sensitive.
  InfoFORNE = v;
  CamposFORNE.clear();
  for (const QString& l : v) {
    const QString c = l.section(QLatin1Char(';'), 1, 1).trimmed().toUpper();
    if (!c.isEmpty()) CamposFORNE << c;
  }
  sgFornePR->rSetInfoDIGITEcols(v);
  sgFornePR->rSetQuantidadeLINHAS(LinhasSUBgrade);
}

QString TDigITENsFORNECEDOR::getCamposBUSCApreencheFORNE() const { return sgFornePR->CamposBUSCApreenche; }
void TDigITENsFORNECEDOR::setCamposBUSCApreencheFORNE(const QString& v) { sgFornePR->CamposBUSCApreenche = v; }
QStringList TDigITENsFORNECEDOR::getCamposCALCULADOSforne() const { return sgFornePR->CamposCALCULADOS; }
void TDigITENsFORNECEDOR::setCamposCALCULADOSforne(const QStringList& v) { sgFornePR->CamposCALCULADOS = v; }

void TDigITENsFORNECEDOR::setTabelaDESTINOfornecedor(const QString& v) {
  TableDESTINOfornecedor = v;
  sgFornePR->rSetTabelaDESTINO(v);
}

void TDigITENsFORNECEDOR::setTabelaORIGEMfornecedor(const QString& v) {
  TableORIGEMfornecedor = v;
  sgFornePR->rSetTabelaORIGEM(v);
}

// The page is found by its widget and not by the position it was inserted at, so the title stays
// with the right page if others are added or moved.
QString TDigITENsFORNECEDOR::getTituloPESQfornecedores() const {
  return pcDigITENS->tabText(pcDigITENS->indexOf(tsPESQfornecedores));
}

void TDigITENsFORNECEDOR::setTituloPESQfornecedores(const QString& v) {
  pcDigITENS->setTabText(pcDigITENS->indexOf(tsPESQfornecedores), v);
}
