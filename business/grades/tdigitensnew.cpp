/*
 * Runs the item entry of a document: a grid of items on the first tab, pick lists of products on
 * the other three, and edits for discounts and surcharges beside or above the grid. The
 * constructor creates the controls from a declared table and hangs the hooks on the grid;
 * rInicializacao then arranges the edits by their captions, finds the form's totals entry and
 * starts the grid. From there the hooks drive the work: leaving an amount edit or changing the
 * grid's total leads to rDescontoACRESCIMO, which recalculates the document total, while the
 * column hooks check stock and product registration. The totals live in the shared list
 * TotalITENsSYS, reached through NumTDI.
 */
#include "business/grades/tdigitensnew.h"

#include "business/comum/lognegocios.h"
#include "app/fv1.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/deferred.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerodigitado.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tepcagridmini.h"
#include "entry/formulario.h"
#include "entry/tdigite.h"
#include "entry/tsoftdigite.h"
#include "ui/caixas/vertexto.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace {

namespace M = EpcaGRIDmini;

// Turns a button's position in the enumeration into its own bit, so that sets can be joined with |
// and reduced with & ~. Position 3 gives 8. Positions must stay below 32, the width of the mask.
constexpr quint32 bit(M::TBotoesPG b) { return quint32(1) << b; }

// The product list's buttons: search, filter, first, last, prior, next, select, refresh
// and the kit explosion.
constexpr quint32 BotoesLISTA = bit(M::verBusca) | bit(M::verFiltro) | bit(M::verTopRecord) | bit(M::verLastRecord) |
                                bit(M::verPriorRecord) | bit(M::verNextRecord) | bit(M::verSelect) |
                                bit(M::verAtualizar) | bit(M::verITENs);
// The client and supplier lists go without the kit explosion: the constructor connects its action
// on the product list alone.
constexpr quint32 BotoesCLIENTE = BotoesLISTA & ~bit(M::verITENs);

// Has one parameter, which is why the client list is declared with a Parametros list of one value.
const QString SQLcliente =
    QStringLiteral("Select * From fItensPRcliente Where NUM_CLIENTE =:ParamCLIENTE Order BY DESCRICAO");
const QString TituloFALTA = QStringLiteral("Produtos  em  falta  no  estoque");

// Lefts of the amount edits and of the button panel in the strip above the grid.
const QList<int> LeftsBARRA{2, 94, 194, 286, 386, 486};
constexpr int AlturaEDIT = 44;  // the amount edits' spacing in the column at the left

// Money to the cent, halves away from zero.
double centavos(double x) { return rUTILstrToFLOAT(rUTILarredondar(2, x)); }

// The texts are decoded as UTF-8, so the accents in the captions and hints survive. The arrow
// buttons pass an empty text because the constructor gives them icons.
PropriedadesCONTROLE botao(const char* Dica, const char* Texto) {
  return {{"toolTip", QString::fromUtf8(Dica)}, {"text", QString::fromUtf8(Texto)}};
}

}  // namespace

// The box and its four pages, the amount edits and buttons of the items page, the
// grid's panel with the second button strip.
FormularioDECLARADO TDigITENsNEW::rControles() {
  using F = TDigITENsNEW;
  const QStringList clientes{"Grupo;GRUPO;C;12;0;", "Codigo;CODIGO;C;14;0;", "Descrição;DESCRICAO;C;37;0;",
                             "Preço;PRECO;N;9;2;", "Unidade;UNIDADE;C;3;0;"};
  const QStringList fornecedores{"produto nº;NUM_PRODUTO;N;8;0;",
                                 "Descrição;DESCRICAO;C;40;0;",
                                 "Codigo;CODIGO;C;14;0;",
                                 "Cod.FORNEC;COD_FORNECEDOR;C;14;0;",
                                 "nº fornecedor;NUM_Fornecedor;N;8;0;",
                                 "Razão social;RAZ_SOCIAL;C;40;0;",
                                 "Preço;PRECO;N;9;2;",
                                 "Valor  IPI;VALOR_DO_IPI;N;9;2;",
                                 "V. icms subs;VALOR_DO_ICMS_SUBS;N;9;2;",
                                 "Custo total UN.;CustoTOTAL;N;9;2;",
                                 "Fone;FONE;C;20;0;",
                                 "Fax;FAX;C;20;0;",
                                 "Grupo;GRUPO;C;12;0;"};
  // A control is listed after the parent it names, so keep a new entry below its container. The
  // order of the four pages also sets their tab indexes, which the rest of the class uses as
  // numbers: 0 items, 1 products, 2 client, 3 supplier. In the lists that declare a source, the
  // columns and parameters stand before TabelaORIGEM.
  return {
      {&F::GroupBOX, "QGroupBox", "GroupBOX", {}, {}},
      {&F::pcDigITENS, "QTabWidget", "pcDigITENS", {"GroupBOX"}, {}},
      {&F::tsDigSG, "QWidget", "tsDigSG", {"pcDigITENS"}, {}},
      {&F::tsPESQproduto, "QWidget", "tsPESQproduto", {"pcDigITENS"}, {{"windowTitle", "lista  de  produtos"}}},
      {&F::tsPesqPRODUTOcli,
       "QWidget",
       "tsPesqPRODUTOcli",
       {"pcDigITENS"},
       {{"windowTitle", "  produtos  do  cliente  "}}},
      {&F::tsPRODUTOsFORNEC,
       "QWidget",
       "tsPRODUTOsFORNEC",
       {"pcDigITENS"},
       {{"windowTitle", "  Produtos  por  fornecedor  "}}},
      {&F::egmDigITENS, "TEpcaGRIDmini", "egmDigITENS", {"tsPESQproduto"}, {{"BOTOES", BotoesLISTA}}},
      {&F::egmDigITENScli,
       "TEpcaGRIDmini",
       "egmDigITENScli",
       {"tsPesqPRODUTOcli"},
       {{"CAMPOS", clientes},
        {"BOTOES", BotoesCLIENTE},
        {"Parametros", QStringList{"9999999"}},
        {"TabelaORIGEM", SQLcliente}}},
      {&F::egmDigITENSfornec,
       "TEpcaGRIDmini",
       "egmDigITENSfornec",
       {"tsPRODUTOsFORNEC"},
       {{"CAMPOS", fornecedores},
        {"BOTOES", BotoesCLIENTE},
        {"Parametros", QStringList{"9999999"}},
        {"TabelaORIGEM", "fFornePR;oDESCRICAO"}}},
      {&F::pBOTOES, "QFrame", "pBOTOES", {"tsDigSG"}, {}},
      {&F::dDESCONTO,
       "TDigite",
       "dDESCONTO",
       {"pBOTOES", 2, 2},
       {{"InfoDIGITE", "Desconto;DESCONTO;N;9;2;"}, {"TamanhoDIGITE", 9}}},
      {&F::dDescontoP,
       "TDigite",
       "dDescontoP",
       {"pBOTOES", 94, 2},
       {{"InfoDIGITE", "Desconto %;DescontoP;N;9;2;"}, {"TamanhoDIGITE", 9}}},
      {&F::dAcrescimoP,
       "TDigite",
       "dAcrescimoP",
       {"pBOTOES", 194, 2},
       {{"InfoDIGITE", "Acrescimo %;AcrescimoP;N;9;2;"}, {"TamanhoDIGITE", 9}}},
      {&F::dAcrescimo,
       "TDigite",
       "dAcrescimo",
       {"pBOTOES", 286, 2},
       {{"InfoDIGITE", "Acrescimo;Acrescimo;N;9;2;"}, {"TamanhoDIGITE", 9}}},
      {&F::dMaisACRESCIMO,
       "TDigite",
       "dMaisACRESCIMO",
       {"pBOTOES", 386, 2},
       {{"InfoDIGITE", "Mais.acres;MaisACRESCIMO;N;9;2;"}, {"TamanhoDIGITE", 9}}},
      {&F::dVALOR_TOTAL,
       "TDigite",
       "dVALOR_TOTAL",
       {"pBOTOES", 2, 2},
       {{"InfoDIGITE", "Valor total;VALOR_TOTAL;N;9;2;"}}},
      {&F::dTOTAL_DOS_PRODUTOS,
       "TDigite",
       "dTOTAL_DOS_PRODUTOS",
       {"pBOTOES", 2, 2},
       {{"InfoDIGITE", "TOT.produtos;TOTAL_DOS_PRODUTOS;N;9;2;"}}},
      {&F::pBOTOESaux, "QFrame", "pBOTOESaux", {"pBOTOES", 486, 1, 170, 51}, {}},
      {&F::sbClear, "QToolButton", "sbClear", {"pBOTOESaux", 2, 2, 22, 22}, botao("Limpa  a  linha  atual", "L")},
      {&F::sbCopiar,
       "QToolButton",
       "sbCopiar",
       {"pBOTOESaux", 2, 28, 22, 22},
       botao("Copiar  o  registro  ATUAL", "C")},
      {&F::sbColar, "QToolButton", "sbColar", {"pBOTOESaux", 26, 28, 22, 22}, botao("Colar  o  item  ATUAL", "V")},
      {&F::sbTudoPRAcima,
       "QToolButton",
       "sbTudoPRAcima",
       {"pBOTOESaux", 26, 2, 22, 22},
       botao("Move  a  planilha  uma  linha  para  cima", "")},
      {&F::sbTudoPRAbaixo,
       "QToolButton",
       "sbTudoPRAbaixo",
       {"pBOTOESaux", 50, 2, 22, 22},
       botao("Move  a  planilha  uma  linha  para  baixo", "")},
      {&F::sbBotaoUSUARIO, "QToolButton", "sbBotaoUSUARIO", {"pBOTOESaux", 98, 28, 22, 22}, botao("", "*")},
      {&F::sbOrdemCODIGO, "QToolButton", "sbOrdemCODIGO", {"pBOTOESaux", 98, 2, 60, 22}, botao("", "  codigo")},
      {&F::sbOrdemDESCRICAO,
       "QToolButton",
       "sbOrdemDESCRICAO",
       {"pBOTOESaux", 98, 26, 60, 22},
       botao("", " descrição")},
      {&F::sbESTOQUE,
       "QToolButton",
       "sbESTOQUE",
       {"pBOTOESaux", 50, 28, 22, 22},
       botao("Matéria  prima, ligas, materiais dos produtos", "E")},
      {&F::sbDigitar,
       "QToolButton",
       "sbDigitar",
       {"pBOTOESaux", 74, 2, 22, 22},
       botao("Digitar  um  texto ( descrição )  BEM  MAIOR", "T")},
      {&F::pSGs, "QFrame", "pSGs", {"tsDigSG"}, {}},
      {&F::pSoBOTOES, "QFrame", "pSoBOTOES", {"pSGs"}, {}},
      {&F::sbClear2, "QToolButton", "sbClear2", {"pSoBOTOES", 2, 3, 22, 22}, botao("Limpa  a  linha  atual", "L")},
      {&F::sbTudoPRAcima2,
       "QToolButton",
       "sbTudoPRAcima2",
       {"pSoBOTOES", 26, 3, 22, 22},
       botao("Move  a  planilha  uma  linha  para  cima", "")},
      {&F::sbTudoPRAbaixo2,
       "QToolButton",
       "sbTudoPRAbaixo2",
       {"pSoBOTOES", 50, 3, 22, 22},
       botao("Move  a  planilha  uma  linha  para  baixo", "")},
      {&F::sbCopiar2,
       "QToolButton",
       "sbCopiar2",
       {"pSoBOTOES", 74, 3, 22, 22},
       botao("Copiar  o  registro  ATUAL", "C")},
      {&F::sbColar2, "QToolButton", "sbColar2", {"pSoBOTOES", 98, 3, 22, 22}, botao("Colar  o  item  ATUAL", "V")},
      {&F::sbESTOQUE2,
       "QToolButton",
       "sbESTOQUE2",
       {"pSoBOTOES", 122, 3, 22, 22},
       botao("Matéria  prima, ligas, materiais dos produtos", "E")},
      {&F::sbDigitar2,
       "QToolButton",
       "sbDigitar2",
       {"pSoBOTOES", 146, 3, 22, 22},
       botao("Digitar  um  texto ( descrição )  BEM  MAIOR", "T")},
      {&F::sSoBOTOES, "QFrame", "sSoBOTOES", {"pSGs"}, {}},
      {&F::SGdigITENS, "TSG", "SGdigITENS", {"pSGs"}, {}},
  };
}

// Creates the controls, lays them out and connects lists, columns and buttons. rMontarFORMULARIO
// has to come first, because the statements after it use the member pointers it fills. The placing
// of the amount edits waits for rInicializacao, when their captions are known.
TDigITENsNEW::TDigITENsNEW(QWidget* AOwner) : TDigSGbase(AOwner) {
  // 1. The parts.
  rMontarFORMULARIO(this, rControles());
  Caixa = GroupBOX;
  SG = SGdigITENS;
  // An item's quantity or price below zero would take from the document's total.
  SG->CamposNAOnegativos = QStringLiteral("QUANTIDADE;PRECO");
  // The discount and the surcharge are worked out from their percentages: from 0 to 100.
  SG->CamposPERCENTUAIs = QStringLiteral("DescontoP");
  // A starting value only: rInicializacao sets both flags again, according to whether the edit has
  // a caption.
  dDescontoP->ME->Percentual = true;
  dAcrescimoP->ME->Percentual = true;
  auto* borda = new QVBoxLayout(this);
  borda->setContentsMargins(0, 0, 0, 0);
  borda->addWidget(GroupBOX);
  auto* caixa = new QVBoxLayout(GroupBOX);
  caixa->setContentsMargins(2, 2, 2, 2);
  caixa->addWidget(pcDigITENS);
  pcDigITENS->setTabPosition(QTabWidget::South);
  pcDigITENS->setStyleSheet(QStringLiteral("QTabBar::tab { height: 30px; padding: 0 10px; }"));
  for (auto [pagina, lista] : {std::pair<QWidget*, QWidget*>{tsPESQproduto, egmDigITENS},
                               {tsPesqPRODUTOcli, egmDigITENScli},
                               {tsPRODUTOsFORNEC, egmDigITENSfornec}}) {
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(lista);
  }
  // Starts with the button panel at the left of the grid. rInicializacao turns this same layout
  // top to bottom when BarraTOP is set. The stretch of 1 gives the remaining room to the grid's
  // side.
  auto* itens = new QBoxLayout(QBoxLayout::LeftToRight, tsDigSG);
  itens->setContentsMargins(0, 0, 0, 0);
  itens->setSpacing(0);
  itens->addWidget(pBOTOES);
  itens->addWidget(pSGs, 1);
  auto* grade = new QVBoxLayout(pSGs);
  grade->setContentsMargins(0, 0, 0, 0);
  grade->setSpacing(0);
  grade->addWidget(pSoBOTOES);
  grade->addWidget(sSoBOTOES);
  grade->addWidget(SG, 1);
  SG->verticalHeader()->setDefaultSectionSize(18);
  SG->horizontalHeader()->setDefaultSectionSize(18);
  // These two are for display: the user cannot type in them, yet rDescontoACRESCIMO keeps them
  // filled with the document total even while they are hidden.
  for (TDigite* d : {dVALOR_TOTAL, dTOTAL_DOS_PRODUTOS}) {
    d->setEnabled(false);
    d->hide();
  }
  const QStyle* estilo = style();
  for (QToolButton* b : {sbTudoPRAcima, sbTudoPRAcima2}) b->setIcon(estilo->standardIcon(QStyle::SP_ArrowUp));
  for (QToolButton* b : {sbTudoPRAbaixo, sbTudoPRAbaixo2}) b->setIcon(estilo->standardIcon(QStyle::SP_ArrowDown));
  // Hiding them here also keeps them out of the packing in rInicializacao, which leaves no gap for
  // a hidden button.
  for (QToolButton* b : {sbBotaoUSUARIO, sbOrdemCODIGO, sbOrdemDESCRICAO}) b->hide();
  for (QToolButton* b : findChildren<QToolButton*>()) b->setAutoRaise(true);

  // 2. The grid's marks; the flags and the guard start off.
  SG->rAddExecDBLclick(TIPOprocedureMETHOD(this, [this] { rExecDBLclickDIGsg(); }));
  SG->ExecExitOK = TIPOprocedureMETHOD(this, [this] { rSetCOLORs(); });

  // 3. Client and supplier pages hidden, no buttons.
  pcDigITENS->setTabVisible(2, false);
  // The pages stay in the tab widget while hidden, so the indexes do not shift, and
  // setPRODUTOsDOcliente and setPRODUTOsDOfornecedor can bring them back.
  pcDigITENS->setTabVisible(3, false);
  setBOTOES({});

  // 4. The pick lists.
  auto escolher = [this](TEpcaGRIDmini* Lista, const std::function<void()>& Acao) {
    // Double click and the select button run the same action, so both ways of choosing a record
    // give the same result.
    Lista->DBG->DUPLOclickTPM = TIPOprocedureMETHOD(this, Acao);
    // Drops the list's own handling of its select button. Without this a click would run both that
    // handler and the action connected next.
    QObject::disconnect(Lista->sbSelect, nullptr, Lista, nullptr);
    connect(Lista->sbSelect, &QToolButton::clicked, this, [Acao] { Acao(); });
  };
  escolher(egmDigITENS, [this] { rDuploCLICK(); });
  escolher(egmDigITENScli, [this] { rDuploCLICKcliente(); });
  egmDigITENS->DBG->ITENSclickTPM = TIPOprocedureMETHOD(this, [this] { rITENs(); });

  // 5. Column hooks.
  SG->rAddExecCOLespecifica(QStringLiteral("DESCRICAO"), TIPOprocedureMETHOD(this, [this] { rMENSAGENS(); }));
  // The answer of the check is dropped here; what the user notices is the message it can show.
  SG->rAddExecCOLespecifica(QStringLiteral("PRECO"), TIPOprocedureMETHOD(this, [this] { rESTOQUE(); }));

  // 6-7. The lookup fill's hook, the strip off.
  SG->BuscaPREENCHEm = TIPOprocedureMETHOD(this, [this] { rBuscaPREENCHE(); });
  setexibirSoBOTOES(false);

  // The buttons.
  const struct {
    // A button and its twin in the second strip share one method, except for the stock and text
    // buttons, whose twins have methods of their own. A new button needs a line in this table to
    // react to clicks.
    QToolButton* b;
    void (TDigITENsNEW::*acao)();
  } acoes[] = {{sbClear, &TDigITENsNEW::sbClearClick},
               {sbClear2, &TDigITENsNEW::sbClearClick},
               {sbCopiar, &TDigITENsNEW::sbCOPIARClick},
               {sbCopiar2, &TDigITENsNEW::sbCOPIARClick},
               {sbColar, &TDigITENsNEW::sbCOLARClick},
               {sbColar2, &TDigITENsNEW::sbCOLARClick},
               {sbTudoPRAcima, &TDigITENsNEW::sbTudoPRAcimaClick},
               {sbTudoPRAcima2, &TDigITENsNEW::sbTudoPRAcimaClick},
               {sbTudoPRAbaixo, &TDigITENsNEW::sbTudoPRAbaixoClick},
               {sbTudoPRAbaixo2, &TDigITENsNEW::sbTudoPRAbaixoClick},
               {sbESTOQUE, &TDigITENsNEW::sbESTOQUEClick},
               {sbESTOQUE2, &TDigITENsNEW::sbESTOQUE2Click},
               {sbDigitar, &TDigITENsNEW::sbDigitarClick},
               {sbDigitar2, &TDigITENsNEW::sbDigitar2Click}};
  for (const auto& a : acoes) connect(a.b, &QToolButton::clicked, this, a.acao);
  // Fires whenever the client page becomes the current one, whether by a click or from code.
  connect(pcDigITENS, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 2) tsPesqPRODUTOcliEnter();
  });
  // Without tracking, Qt reports mouse moves only while a button is pressed. The tab bar is a
  // widget of its own with its own events, so it needs both the tracking and the filter as well as
  // the tab widget.
  pcDigITENS->setMouseTracking(true);
  pcDigITENS->tabBar()->setMouseTracking(true);
  pcDigITENS->installEventFilter(this);
  pcDigITENS->tabBar()->installEventFilter(this);

  // 8. Entries made before the frame had its form get the form's name.
  if (IniciouSYS == SistemaRODANDO) rUTILdispararPROCapos(rUTILnomearFORMULARIOcurto, 2);
}

TDigITENsNEW::~TDigITENsNEW() = default;

// ---------------------------------------------------------------------------
// Initialisation, totals and the document amounts.

void TDigITENsNEW::rInicializacao() {
  // 1. The layout, once: a strip above the grid or a column at its left.
  auto* itens = qobject_cast<QBoxLayout*>(tsDigSG->layout());
  // The direction and the panel's size are chosen on the first call alone, but the steps further
  // down read BarraTOP on every call. It must therefore have its final value before the first
  // initialisation.
  if (!BarraTOPok) {
    BarraTOPok = true;
    if (BarraTOP) {
      itens->setDirection(QBoxLayout::TopToBottom);
      pBOTOES->setFixedHeight(60);
      pBOTOES->setMinimumWidth(0);
      pBOTOES->setMaximumWidth(QWIDGETSIZE_MAX);
      for (QToolButton* b : {sbColar, sbCopiar, sbESTOQUE, sbBotaoUSUARIO}) b->move(b->x(), 28);
      pBOTOESaux->setGeometry(486, 1, pBOTOESaux->width(), 51);
    }
  }

  // 2. The amount edits: off when their caption is empty, otherwise saved, packed
  // from the left (strip) or from the top (column), and recomputing on exit.
  const struct {
    // The order of this table is the order on screen. The captions are held by reference, so each
    // call works with the current ones.
    TDigite* d;
    const QString& legenda;
  } edits[] = {{dMaisACRESCIMO, AcrescimoD2},
               {dAcrescimoP, AcrescimoP},
               {dAcrescimo, AcrescimoD},
               {dDescontoP, DescontoP},
               {dDESCONTO, DescontoD}};
  // n counts the edits shown and topo is where the next one starts in the column. An edit without
  // a caption leaves the loop body before either grows, so the others close up.
  qint32 n = 0, topo = 2;
  for (const auto& e : edits) {
    // A percentage range is checked only where the user sees and types the entry: one
    // switched off still takes what the record holds, and an older record's 150 % must
    // not refuse a save for an entry the form does not show (nor is it worked with).
    e.d->ME->Percentual = !e.legenda.isEmpty() && (e.d == dDescontoP || e.d == dAcrescimoP);
    if (e.legenda.isEmpty()) {
      // Switched off means not saved, not enabled and not seen; the content itself is not cleared.
      e.d->setNaoSALVAR(true);
      e.d->setEnabled(false);
      e.d->hide();
      continue;
    }
    // In the strip the position depends on how many edits came before. With captions for
    // dAcrescimoP and dDescontoP alone, they stand at 2 and 94.
    if (BarraTOP)
      e.d->move(LeftsBARRA.value(n, LeftsBARRA.last()), 2);
    else
      e.d->move(2, topo);
    // Edits up to 44 high start at 2, 48, 94 and so on; a higher one pushes the next further down.
    topo += std::max(e.d->height(), AlturaEDIT) + 2;
    ++n;
    // Initialisation can run again, for example from setQuantidadeLINHASitens. The mark on the
    // edit keeps the hook from being added twice, which would repeat the calculation on each exit.
    if (!e.d->property("GanchoDA").toBool()) {
      e.d->setProperty("GanchoDA", true);
      e.d->ME->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rDescontoACRESCIMO(); }));
    }
    e.d->setNaoSALVAR(false);
    e.d->Label_ME->setText(e.legenda);
    e.d->setEnabled(true);
    e.d->show();
  }

  // 3. The panel's width, and the buttons after the edits.
  if (BarraTOP) {
    // The buttons take the place after the last edit: 194 after two edits, 486 after all five, the
    // last value in the list.
    pBOTOESaux->move(LeftsBARRA.value(n, LeftsBARRA.last()), 1);
  } else {
    // With no edit shown the column shrinks to 3 pixels. The button panel is a child of it and is
    // cut off with it.
    pBOTOES->setFixedWidth(n > 0 ? 92 : 3);
    // Below the edits, the buttons three to a row.
    qint32 b = 0;
    // isHidden tells whether a button itself was hidden. isVisible would not do: it is also false
    // for all of them while the form has not been shown yet.
    for (QToolButton* botao : pBOTOESaux->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      if (botao->isHidden()) continue;
      // Counts from zero: button 4 falls in column 1 of row 1, at 26, 26.
      botao->setGeometry(2 + (b % 3) * 24, 2 + (b / 3) * 24, 22, 22);
      ++b;
    }
    // The row count is rounded up: 7 buttons give (7 + 2) / 3 = 3 rows and a height of 76.
    pBOTOESaux->setGeometry(2, topo, 88, 4 + ((b + 2) / 3) * 24);
  }

  // 4. The grid's hooks.
  if (!GanchosGRADE && SG->NumRIC >= 0) {
    // Marked as done only once the grid has a valid NumRIC. Until then a later initialisation
    // tries again, and after that the hooks are not added a second time.
    GanchosGRADE = true;
    SG->rAddExecSaveJAok(TIPOprocedureMETHOD(this, [this] { rSaveJAok(); }));
    SG->ExitTOTAL = TIPOprocedureMETHOD(this, [this] { rDescontoACRESCIMO(); });
  }

  // 5. The form's totals entry.
  if (IniciouSYS == SistemaRODANDO) {
    // window() returns the frame itself when it is not inside a form; the name then stays empty.
    const QWidget* form = window();
    const QString nome = form && form != this ? form->objectName() : QString();
    // An existing entry is looked for by the form's name before a new one is made, so initialising
    // again does not add an entry when one is found.
    NumTDI = rUTILindexTOTAL(nome);
    if (NumTDI < 0) rUTILnovoTOTAL(nome, NumTDI);
    // While the system runs, each initialisation starts from zero, including the one caused by
    // changing the number of rows: amounts already typed in the enabled edits are cleared.
    rClear();
  }

  // 6. The grid.
  SG->rInicializacao();
}

// Gives null until rInicializacao has found an entry, so callers have to test it. They ask for the
// pointer each time they need it and do not keep it, since it points into a shared list.
RegTOTAL_DOS_ITENS* TDigITENsNEW::rTOTAL() {
  if (NumTDI < 0 || NumTDI >= TotalITENsSYS.size()) return nullptr;
  return &TotalITENsSYS[NumTDI];
}

// Clears the edits that are enabled; a switched-off one keeps what the record put in it. The
// totals entry goes back to zero with them, if there is one.
void TDigITENsNEW::rClear() {
  for (TDigite* d : {dMaisACRESCIMO, dAcrescimoP, dAcrescimo, dDescontoP, dDESCONTO})
    if (d->isEnabled()) d->ME->rClear();
  if (RegTOTAL_DOS_ITENS* t = rTOTAL()) {
    t->TOTAL_DOS_ITENS = 0;
    t->TOTAL_DA_NOTA = 0;
    t->MaisACRESCIMO = 0;
    t->QUANTIDADE = 0;
    t->ACRESCIMO = 0;
    t->DESCONTO = 0;
  }
}

// The discount and the surcharge each come as a value or as a percentage of the rows'
// total: a percentage above zero wins and puts its amount in the value entry (so that
// the saved document holds it), a typed value counts
// while its percentage is off or exactly zero, and a percentage below zero or above 100
// (which its entry refuses) gives neither.
// The amounts and the document total are rounded to the cent before they reach the
// totals entry, the saved record and the grid, so that what the instalments split and
// what is printed add up to what is shown.
TDigITENsNEW::ParteDOCUMENTO TDigITENsNEW::rParteDOCUMENTO(double Itens, const ValorDOCUMENTO& Valor,
                                                           const ValorDOCUMENTO& Percentual) {
  // Entrada is what the value entry holds and Conta is what enters the total; both start from the
  // record's defaults. On items of 250, a percentage of 10 gives 25 for both. A typed 30 beside a
  // percentage of 150 in use leaves Entrada at 30 but does not set Conta.
  ParteDOCUMENTO r;
  if (Valor.EmUSO) {
    r.Entrada = Valor.Valor;
    // The comparison with exactly zero matters: a negative percentage must not let the typed value
    // count.
    if (!Percentual.EmUSO || Percentual.Valor == 0) r.Conta = Valor.Valor;
  }
  if (Percentual.EmUSO && Percentual.Valor > 0 && rUTILpercentualVALIDO(Percentual.Valor)) {
    // Rounded here, before it is shown or added: 7.5 % of 199.99 is 14.99925 and becomes 15.00.
    r.Entrada = centavos(Itens / 100 * Percentual.Valor);
    r.Conta = r.Entrada;
    r.DoPERCENTUAL = true;
  }
  return r;
}

double TDigITENsNEW::rTotalDOCUMENTO(double Itens, const ParteDOCUMENTO& Desconto, const ParteDOCUMENTO& Acrescimo,
                                     double MaisACRESCIMO) {
  // Takes Conta and not Entrada, so an amount that does not count cannot slip into the total. With
  // items of 200, a discount of 20, a surcharge of 5 and a further 3, the result is 188.
  return centavos(Itens - Desconto.Conta + Acrescimo.Conta + MaisACRESCIMO);
}

void TDigITENsNEW::rDescontoACRESCIMO() {
  // The method writes to edits and to the grid's total, and their hooks lead back here. The flag
  // turns such a nested call into nothing, which would otherwise repeat the calculation inside
  // itself.
  if (IsDA) return;
  IsDA = true;
  try {
    // Without a totals entry the figures go to this local record, so the edits and the grid are
    // still brought up to date.
    RegTOTAL_DOS_ITENS vazio;
    RegTOTAL_DOS_ITENS* t = rTOTAL();
    if (!t) t = &vazio;
    // The items the grid cannot show (a document with more than it has rows for) count
    // as they are stored: they stay so on save.
    const double T =
        SG->rGetTOTAL(QStringLiteral("TOTAL_DO_ITEM")) + SG->rTotalOCULTOs(QStringLiteral("TOTAL_DO_ITEM"));
    // An amount is in use when its caption is set, the same test rInicializacao applies. One not
    // in use reads as zero, whatever the edit still contains.
    const auto informado = [](TDigite* d, const QString& legenda) {
      const bool emUSO = d && !legenda.isEmpty();
      return ValorDOCUMENTO{emUSO, emUSO ? d->rAsFloat() : 0};
    };
    const auto parte = [&](TDigite* Valor, const QString& LegendaVALOR, TDigite* Percentual,
                           const QString& LegendaPERCENTUAL) {
      const ParteDOCUMENTO p =
          rParteDOCUMENTO(T, informado(Valor, LegendaVALOR), informado(Percentual, LegendaPERCENTUAL));
      // The value entry shows, and the record keeps, the amount the percentage gives.
      if (p.DoPERCENTUAL && Valor) Valor->ME->rSet(p.Entrada);
      return p;
    };
    // Both percentages are taken from the same items total, not one from the result of the other:
    // on 200, a 10 % discount and a 5 % surcharge give 200 - 20 + 10 = 190, not 189.
    const ParteDOCUMENTO D = parte(dDESCONTO, DescontoD, dDescontoP, DescontoP);
    const ParteDOCUMENTO A = parte(dAcrescimo, AcrescimoD, dAcrescimoP, AcrescimoP);
    // The entry keeps the amounts as the edits hold them, while the total below uses the parts
    // that count.
    t->DESCONTO = D.Entrada;
    t->ACRESCIMO = A.Entrada;
    t->MaisACRESCIMO = informado(dMaisACRESCIMO, AcrescimoD2).Valor;

    const double F = rTotalDOCUMENTO(T, D, A, t->MaisACRESCIMO);
    t->TOTAL_DOS_ITENS = F;
    SG->rSetTOTAL(QStringLiteral("TOTAL_DO_ITEM"), F);
    // A grid without the items' values (the operations view of an order) knows no
    // total: the document keeps the one it was loaded with.
    if (SG->rNumCOL(QStringLiteral("TOTAL_DO_ITEM")) >= 0) {
      dTOTAL_DOS_PRODUTOS->ME->rSet(F);
      dVALOR_TOTAL->ME->rSet(F);
    }
  } catch (...) {
    // A failure is logged and goes no further, since this runs from hooks. Figures written before
    // it stay as they are.
    rUTILlogFALHA(lcNegocios, QStringLiteral("calcular os totais dos itens"));
  }
  // Stands after the catch, so that a failed calculation does not block the next ones.
  IsDA = false;
}

// Called by the grid through the hook added in rInicializacao. The totals are worked out after the
// grid's rSetCOLrowINI has run.
void TDigITENsNEW::rSaveJAok() {
  SG->rSetCOLrowINI();
  rDescontoACRESCIMO();
}

// ---------------------------------------------------------------------------
// Stock, the not-registered warning and the supplier fill.

bool TDigITENsNEW::rESTOQUE() {
  // Asks for the quantity of the whole grid, not of the current row: the same group and code with
  // 3 in one row and 4 in another are checked as 7.
  const QString grupo = SG->rGetCELL(QStringLiteral("GRUPO"));
  const QString codigo = SG->rGetCELL(QStringLiteral("CODIGO"));
  const double quantidade = SG->rTOTALIZAR(ArrayString{QStringLiteral("GRUPO"), QStringLiteral("CODIGO")},
                                           ArrayString{grupo, codigo}, QStringLiteral("QUANTIDADE"));
  return rESTOQUE(grupo, codigo, QString(), quantidade, true);
}

bool TDigITENsNEW::rESTOQUE(const QString& MenSubITEMde) {
  // Rules that check nothing leave no report to collect.
  if (TipoESTOQUE != TEvendaNAOnegativo && TipoESTOQUE != TEaluguelPRODUTO) return true;
  // The row checks run without messages. Their texts are gathered from fV1 and shown together at
  // the end, and the result depends on whether any text was collected, not on what the individual
  // calls return.
  ArrayString faltas;
  // Both ends are included. Rows without a code are passed over, so gaps between the items do no
  // harm.
  for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r) {
    const QString codigo = SG->rGetCELL(r, QStringLiteral("CODIGO"));
    if (rUTILisEMPTY(codigo)) continue;
    rESTOQUE(SG->rGetCELL(r, QStringLiteral("GRUPO")), codigo, MenSubITEMde,
             SG->rAsFloat(r, QStringLiteral("QUANTIDADE")), false);
    if (fV1) faltas += fV1->ERROs;
  }
  if (!faltas.isEmpty()) rUTILverTEXTO(TituloFALTA, faltas);
  return faltas.isEmpty();
}

bool TDigITENsNEW::rESTOQUE(const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde,
                            double QtdDESEJADA) {
  return rESTOQUE(Grupo, Codigo, MenSubITEMde, QtdDESEJADA, true);
}

bool TDigITENsNEW::rESTOQUE(const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde,
                            double QtdDESEJADA, bool ExibirMENSAGEM) {
  // True means no objection, so an empty code and a stock rule other than the two handled here end
  // the check at once.
  if (rUTILisEMPTY(Codigo)) return true;
  if (TipoESTOQUE != TEvendaNAOnegativo && TipoESTOQUE != TEaluguelPRODUTO) return true;
  if (!fV1) return true;
  try {
    // The first rule works from the product alone. The other also passes the form, the grid's
    // destination table and the document's key, which the first leaves empty.
    if (TipoESTOQUE == TEvendaNAOnegativo)
      return fV1->rESTOQUE(TEvendaNAOnegativo, QString(), QStringLiteral("fProduto"), QString(), QString(), QString(),
                           QString(), MenPRODUTOnaoCADASTRADO, Grupo, Codigo, TableITENsPRODUTO, MenSubITEMde,
                           QtdDESEJADA, 0, ExibirMENSAGEM);
    const QString formulario =
        SG->NumRIC >= 0 && SG->NumRIC < RICsys.size() ? RICsys[SG->NumRIC].Formulario : QString();
    // Both stay empty when no key edit is set. The field name also needs a valid NumRIC, while the
    // content is taken from the edit in either case.
    QString campo, conteudo;
    if (auto* chave = qobject_cast<TDigite*>(getCampoCHAVE())) {
      if (chave->ME->NumRIC >= 0 && chave->ME->NumRIC < RICsys.size()) campo = RICsys[chave->ME->NumRIC].Campo;
      conteudo = chave->ME->text();
    }
    return fV1->rESTOQUE(TEaluguelPRODUTO, formulario, SG->TabelaDESTINO, campo, conteudo, TableCONCERTO,
                         TableESTOQUEfixo, MenPRODUTOnaoCADASTRADO, Grupo, Codigo, TableITENsPRODUTO, MenSubITEMde,
                         QtdDESEJADA, 0, ExibirMENSAGEM);
  } catch (...) {
    return true;
  }
}

void TDigITENsNEW::rMENSAGENS() {
  // An empty message switches this check off.
  if (MenPRODUTOnaoCADASTRADO.isEmpty() || !fV1) return;
  const QString grupo = SG->rGetCELL(QStringLiteral("GRUPO"));
  const QString codigo = SG->rGetCELL(QStringLiteral("CODIGO"));
  // A blank row is no unknown product, so it gives no warning. One filled cell is enough for the
  // search to go ahead.
  if (rUTILisEMPTY(grupo) && rUTILisEMPTY(codigo)) return;
  try {
    // A product counts as registered only when group and code are found together.
    if (fV1->rQsLOCATE(QStringLiteral("fProduto"), QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), grupo, codigo))
      return;
    // A search that finds nothing and a search that failed both return false; this call tells them
    // apart.
    if (fV1->rFalhouLOCATE()) {
      // Not read is not "not registered".
      const QString motivo = rMotivoDAultimaFALHA().trimmed();
      rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  LER  O  PRODUTO .. Grupo =") + grupo +
                     QStringLiteral(" .. Codigo =") + codigo +
                     (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
      return;
    }
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("procurar o produto ") + grupo + u'/' + codigo);
  }
  rMenSmallAVISO(MenPRODUTOnaoCADASTRADO);
}

// Adds field names and values in pairs, so the two lists keep the same length and order. They stay
// unchanged when no supplier is chosen, the grid has no COD_FORNECEDOR column or the supplier does
// not have the product.
void TDigITENsNEW::rFornecedorPRODUTO(const QString& Codigo, ArrayString& Campos, ArrayString& Valores) const {
  auto* fornecedor = qobject_cast<TSoftDIGITE*>(getDigiteFORNECEDOR());
  if (!fornecedor || !fV1 || rUTILisEMPTY(fornecedor->ME->text()) || SG->rNumCOL(QStringLiteral("COD_FORNECEDOR")) < 0)
    return;
  try {
    if (!fV1->rQsLOCATE(QStringLiteral("fFornePR"), QStringLiteral("CODIGO"), QStringLiteral("num_Fornecedor"), Codigo,
                        fornecedor->ME->text()))
      return;
    Campos << QStringLiteral("COD_FORNECEDOR");
    // Reads the record the locate has just found in QsSYS, so no other query on it may come
    // between.
    Valores << fV1->QsSYS->rAsString(QStringLiteral("COD_FORNECEDOR"), true);
    const QString preco = fV1->QsSYS->rAsString(QStringLiteral("PRECO"), true);
    // The supplier's price becomes the item's cost. A blank price is left out, so that it does not
    // wipe a cost already in the row.
    if (!rUTILisEMPTY(preco) && SG->rNumCOL(QStringLiteral("CUSTO")) >= 0) {
      Campos << QStringLiteral("CUSTO");
      Valores << preco;
    }
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("ler o fornecedor do produto ") + Codigo);
  }
}

void TDigITENsNEW::rBuscaPREENCHE() {
  ArrayString campos, valores;
  // Runs as the grid's lookup hook and completes the current row. An empty field list means there
  // is nothing to add and the row is not touched.
  rFornecedorPRODUTO(SG->rGetCELL(QStringLiteral("CODIGO")), campos, valores);
  if (!campos.isEmpty()) SG->rSetCAMPOs(SG->Row(), campos, valores);
}

// ---------------------------------------------------------------------------
// Properties.

void TDigITENsNEW::setexibirSoBOTOES(bool v) {
  // The strip and the spacer under it are hidden and also brought to height 0, so the grid moves
  // up into their place; shown, they take 28 and 3 pixels.
  SoBOTOES = v;
  pSoBOTOES->setFixedHeight(v ? 28 : 0);
  sSoBOTOES->setFixedHeight(v ? 3 : 0);
  pSoBOTOES->setVisible(v);
  sSoBOTOES->setVisible(v);
}

void TDigITENsNEW::setRowRESIZE(bool v) {
  SG->RowRESIZE = v;
  if (v) SG->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

// The column and source properties concern the product list. The client and supplier lists have
// theirs fixed in rControles.
QStringList TDigITENsNEW::getCamposGRID() const { return egmDigITENS->getCAMPOS(); }
void TDigITENsNEW::setCamposGRID(const QStringList& v) { egmDigITENS->setCAMPOS(v); }
QString TDigITENsNEW::getTabelaPESQUISA() const { return egmDigITENS->getTabelaORIGEM(); }
void TDigITENsNEW::setTabelaPESQUISA(const QString& v) { egmDigITENS->setTabelaORIGEM(v); }

// An empty list is remembered in ParamPESQUISA but does not replace the parameters the product
// list already has.
void TDigITENsNEW::setParametrosPESQUISA(const QStringList& v) {
  ParamPESQUISA = v;
  if (!v.isEmpty()) egmDigITENS->Parametros = v;
}

// One text carries the settings of all three lists, in the order product, client, supplier; the
// setter relies on the same order.
QString TDigITENsNEW::getPrimeiroCAMPOpesquisa() const {
  return QStringList{egmDigITENS->PrimeiroCAMPO, egmDigITENScli->PrimeiroCAMPO, egmDigITENSfornec->PrimeiroCAMPO}.join(
      QLatin1Char(';'));
}

void TDigITENsNEW::setPrimeiroCAMPOpesquisa(const QString& v) {
  // A missing part becomes an empty text: a value without semicolons sets the product list and
  // clears the other two.
  const QStringList p = v.split(QLatin1Char(';'));
  egmDigITENS->PrimeiroCAMPO = p.value(0);
  egmDigITENScli->PrimeiroCAMPO = p.value(1);
  egmDigITENSfornec->PrimeiroCAMPO = p.value(2);
}

QString TDigITENsNEW::getSegundoCAMPOpesquisa() const {
  return QStringList{egmDigITENS->SegundoCAMPO, egmDigITENScli->SegundoCAMPO, egmDigITENSfornec->SegundoCAMPO}.join(
      QLatin1Char(';'));
}

void TDigITENsNEW::setSegundoCAMPOpesquisa(const QString& v) {
  // Splits like setPrimeiroCAMPOpesquisa, so here too a shorter text empties the lists it does not
  // reach.
  const QStringList p = v.split(QLatin1Char(';'));
  egmDigITENS->SegundoCAMPO = p.value(0);
  egmDigITENScli->SegundoCAMPO = p.value(1);
  egmDigITENSfornec->SegundoCAMPO = p.value(2);
}

bool TDigITENsNEW::getPRODUTOsDOcliente() const { return pcDigITENS->isTabVisible(2); }
void TDigITENsNEW::setPRODUTOsDOcliente(bool v) { pcDigITENS->setTabVisible(2, v); }
bool TDigITENsNEW::getPRODUTOsDOfornecedor() const { return pcDigITENS->isTabVisible(3); }
void TDigITENsNEW::setPRODUTOsDOfornecedor(bool v) { pcDigITENS->setTabVisible(3, v); }

// What is kept is the table name that rUTILtabelaDoSQL returns, not the text given; the next two
// setters do the same. The stock checks pass these names on.
void TDigITENsNEW::setTabelaITENsPRODUTO(const QString& v) { TableITENsPRODUTO = rUTILtabelaDoSQL(v); }
void TDigITENsNEW::setTabelaCONCERTO(const QString& v) { TableCONCERTO = rUTILtabelaDoSQL(v); }
void TDigITENsNEW::setTabelaESTOQUEfixo(const QString& v) { TableESTOQUEfixo = rUTILtabelaDoSQL(v); }

QWidget* TDigITENsNEW::getCampoCHAVE() const { return dCAMPOchave.data(); }
// A widget of another class turns into null and counts as no key, so the stock check then goes
// without a field and content.
void TDigITENsNEW::setCampoCHAVE(QWidget* v) { dCAMPOchave = qobject_cast<TDigite*>(v); }
QWidget* TDigITENsNEW::getDigiteFORNECEDOR() const { return DigFORNECEDOR.data(); }
// Accepts a TSoftDIGITE only. Anything else becomes null, and rFornecedorPRODUTO then adds
// nothing.
void TDigITENsNEW::setDigiteFORNECEDOR(QWidget* v) { DigFORNECEDOR = qobject_cast<TSoftDIGITE*>(v); }

QString TDigITENsNEW::getTituloITENs() const { return pcDigITENS->tabText(0); }
void TDigITENsNEW::setTituloITENs(const QString& v) { pcDigITENS->setTabText(0, v); }
QString TDigITENsNEW::getTituloPESQproduto() const { return pcDigITENS->tabText(1); }
void TDigITENsNEW::setTituloPESQproduto(const QString& v) { pcDigITENS->setTabText(1, v); }

void TDigITENsNEW::setQuantidadeLINHASitens(int v) {
  // The grid gets its rows before the initialisation runs again, since that ends by initialising
  // the grid too.
  SG->rSetQuantidadeLINHAS(v);
  rInicializacao();
}

void TDigITENsNEW::setTITULO(const QString& v) {
  TDigSGbase::setTITULO(v);
  // Without a title the box gets a 2 point font, so that the empty caption line takes hardly any
  // height; with one it uses 8 points.
  QFont f = GroupBOX->font();
  f.setFamily(v.isEmpty() ? QStringLiteral("Small Fonts") : QStringLiteral("MS Sans Serif"));
  f.setPointSize(v.isEmpty() ? 2 : 8);
  GroupBOX->setFont(f);
  // The box's font is its caption's alone.
  for (QWidget* w : GroupBOX->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setFont(font());
}
