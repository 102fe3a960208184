/*
 * Builds a window of nested tabs with one editing grid per row of GradesAUX, and runs the exports
 * and stock movements started from the grids' buttons. rControles turns the rows into pages and
 * grids, the constructor lays them out and notes each grid's origin on its page, and eventFilter
 * opens the table when that page is first shown. rShowTabelasAUXs makes the window once, connects
 * the buttons and shows it. A click finds its grid by climbing from the button; the grid's name
 * then selects the export, or its current row gives the key for a stock procedure.
 */
#include "screens/tfrmtabelasauxs.h"

#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "app/tft.h"
#include "app/tiotable.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/passo.h"
#include "ui/caixas/boxes.h"
#include "data/storedproc.h"
#include "data/tqs.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/formulario.h"

#include <QApplication>
#include <QEvent>
#include <QMap>
#include <QLabel>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QVariant>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One grid of the editor. Nome is more than a label: the constructor, rGrade, the button
// connections and the export search all find the grid by it, so a rename has to be made in those
// lists too.
struct GradeAUX {
  const char* Nome;
  // Read as UTF-8 because captions have accents; the other texts are read as Latin-1 and have to
  // stay plain ASCII.
  const char* Caminho;  // page captions, joined by " : "
  // The part before the semicolon is the table's name, used for the declared columns and the
  // existence test; the whole text goes to setTabelaORIGEM.
  const char* Origem;
  // Added to BotoesBASE, never replacing it: a row with 0 still has the base buttons.
  TVerBOTOES Extras;
  const char* Primeiro;
  const char* Segundo;
};

constexpr TVerBOTOES U1 = rBitBOTAO(verBotaoUSUARIO1);
constexpr TVerBOTOES U2 = rBitBOTAO(verBotaoUSUARIO2);
constexpr TVerBOTOES SEL = rBitBOTAO(verSelect);

// The order of the rows is the order of the tabs, and an inner page appears where its caption is
// first met. Inner pages and their page controls are named from the caption alone, so an inner
// caption must not be repeated under another parent. A leaf may share a caption with another page,
// because it is named from its grid.
const GradeAUX GradesAUX[] = {
    {"egCLIENTEs", "CLIENTEs : CLIENTEs", "fCLIENTE;oNUM_CLIENTE", U1, "Raz_SOCIAL", "NUM_CLIENTE"},
    {"egEndFISCAL", "CLIENTEs : Endereço fiscal do cliente", "fEndFISC;oNUM_CLIENTE", U1, "Raz_SOCIAL", "NUM_CLIENTE"},
    {"egEndCOBR", "CLIENTEs : Endereço de cobrança do cliente", "fEndCobr;oNUM_CLIENTE", U1, "Raz_SOCIAL",
     "NUM_CLIENTE"},
    {"egEndENTR", "CLIENTEs : Endereço de entrega do cliente", "fEndEntr;oNUM_CLIENTE", U1, "Raz_SOCIAL",
     "NUM_CLIENTE"},
    {"egCfgFCLI", "CLIENTEs : Configuração fiscal do cliente", "fCfgFCLI;oNUM_CLIENTE", U1, "Raz_SOCIAL",
     "NUM_CLIENTE"},
    {"egPRODUTOs", "PRODUTOs : PRODUTOs", "fPRODUTO;oGrupo_Codigo", U1, "DESCRICAO", "CODIGO"},
    {"egFornePR", "PRODUTOs : Fornecedores por produto", "fFornePR;oGrupo_Codigo", U1, "DESCRICAO", "CODIGO"},
    {"egCfgFISC", "PRODUTOs : Configuração fiscal por produto", "fCfgFisc;oGrupo_Codigo", U1, "DESCRICAO", "CODIGO"},
    {"egPrecoPR", "PRODUTOs : Tabela de preços por produto", "fPrecoPR;oGrupo_Codigo", U1, "DESCRICAO", "CODIGO"},
    {"egItensPR", "PRODUTOs : Itens que compõem o produto", "fItensPR;oGrupo_Codigo", U1, "DESCRICAO", "CODIGO"},
    {"egEpcaGRID", "PRODUTOs : Movimento do estoque", "fMovPROD;oDESCRICAO_CODIGO_DATA_HORA", 0, "DESCRICAO", "CODIGO"},
    {"egPEDIDOs", "PERIGOSO.1 : PEDIDOs : PEDIDOs", "fPedi;oPedido", SEL | U2, "", ""},
    {"egPEDIDOsITENs", "PERIGOSO.1 : PEDIDOs : Itens dos PEDIDOs", "fIPEDI;oPEDIDO", U1, "", ""},
    {"egPEDIDOsREC", "PERIGOSO.1 : PEDIDOs : Descrição dos PAGAMENTOs", "fPediREC;oPEDIDO", SEL, "", ""},
    {"egNOTAs", "PERIGOSO.1 : Nota FISCAL : Nota FISCAL", "fNota;oNOTA", U2, "", ""},
    {"egItensNOTAs", "PERIGOSO.1 : Nota FISCAL : Itens das notas FISCAIS", "fINota;oNOTA", U1, "", ""},
    {"egRECEBER", "PERIGOSO.1 : Nota FISCAL : Contas a RECEBER", "fReceber;oEMISSAO", SEL, "", ""},
    {"egRECEBERaux", "PERIGOSO.1 : Nota FISCAL : Contas a RECEBER aux", "fReceberAUX;oEMISSAO", SEL | U2, "", ""},
    {"egNotasDIVERSAs", "PERIGOSO.1 : Notas DIVERSAs : Nota DIVERSAs", "fNotaENTRA;oNOTA", U2, "", ""},
    {"egItensNotasDIVERSAs", "PERIGOSO.1 : Notas DIVERSAs : Itens das notas DIVERSAs", "fINotaENTRA;oNOTA", U1, "", ""},
    {"egRECEBERdiversas", "PERIGOSO.1 : Notas DIVERSAs : Descrição de pagamentos", "fRecENTRA;oEMISSAO", SEL | U2, "",
     ""},
    {"egNotaIMPORTA", "PERIGOSO.1 : Nota IMPORTAÇÃO : Nota IMPORTAÇÃO", "fNotaEXTER;oNOTA", U1, "", ""},
    {"egItensNotaIMPORTA", "PERIGOSO.1 : Nota IMPORTAÇÃO : Itens das notas de importação", "fINotaEXTER;oNOTA", U1, "",
     ""},
    {"egNOTAsCOMPRAs", "PERIGOSO.1 : Nota de COMPRA : Nota de COMPRA", "fNotaC;oNOTA", U2, "", ""},
    {"egItensNOTAsCOMPRAs", "PERIGOSO.1 : Nota de COMPRA : Itens das notas de COMPRA", "fINotaC;oNOTA", U1, "", ""},
    {"egPAGAR", "PERIGOSO.1 : Nota de COMPRA : Contas a PAGAR", "fPagar;oEMISSAO", SEL, "", ""},
    {"egCartaCORRECAO", "PERIGOSO.1 : Carta de CORREÇÃO", "fCartaCORRECAO;oNUM_CARTA_CORRECAO_NOTA", SEL, "", ""},
    {"egNotaDIG", "PERIGOSO.2 : Nota FISCAL", "fNotaDIG;oNOTA", U1, "", ""},
    {"egfINotaDIG", "PERIGOSO.2 : Itens das notas FISCAIS", "fINota;oNOTA", U1, "", ""},
    {"egfRecDIG", "PERIGOSO.2 : Contas a RECEBER", "fRecDIG;oEMISSAO", SEL, "", ""},
    {"egCF_OP", "CF_OP", "fCodigoF;oCF_OP", U1, "", ""},
    {"egCUPOM", "CUPOM : VENDA / CUPOM", "fVENDA;VENDA", U1, "", ""},
    {"egITENsCUPOM", "CUPOM : Itens das VENDAs / CUPONs", "fIVENDA;VENDA", U1, "", ""},
    {"egCUPOMorca", "CUPOM : ORÇAMENTO ( cupom )", "fVendaDAV;VENDA", U1, "", ""},
    {"egITENsCUPOMorca", "CUPOM : Itens dos ORÇAMENTOs ( cupons )", "fIVendaDAV;VENDA", U1, "", ""},
};

// Search, filter, print, preview, delete, type-in, first, last, previous, next, refresh.
constexpr TVerBOTOES BotoesBASE = rBitBOTAO(verBusca) | rBitBOTAO(verFiltro) | rBitBOTAO(verImprimir) |
                                  rBitBOTAO(verVideo) | rBitBOTAO(verExcluir) | rBitBOTAO(verDigitar) |
                                  rBitBOTAO(verTopRecord) | rBitBOTAO(verLastRecord) | rBitBOTAO(verPriorRecord) |
                                  rBitBOTAO(verNextRecord) | rBitBOTAO(verAtualizar);

// The export each grid name leads to, tested in this order (the name contains the text).
struct ExportacaoAUX {
  // Searched for inside the grid's object name. The first row that matches decides the export, so
  // a new text that is part of another grid's name has to come after the more specific one.
  const char* Texto;
  const char* Tabela;
  const char* Expressao;
};
const ExportacaoAUX ExportacoesAUX[] = {
    {"EndFISCAL", "fEndFisc", "Select * From fEndFISC Order BY NUM_CLIENTE"},
    {"EndCOBR", "fEndCobr", "Select * From fEndCobr Order BY NUM_CLIENTE"},
    {"EndENTR", "fEndEntr", "Select * From fEndEntr Order BY NUM_CLIENTE"},
    {"CfgFCLI", "fCfgFCLI", "Select * From fCfgFCLI Order BY NUM_CLIENTE"},
    {"FornePR", "fFornePR", "Select * From fFornePR Order BY NUM_PRODUTO"},
    {"CfgFISC", "fCfgFisc", "Select * From fCfgFisc Order BY NUM_PRODUTO"},
    {"PrecoPR", "fPrecoPR", "Select * From fPrecoPR Order BY NUM_PRODUTO"},
    {"ItensPR", "fItensPR", "Select * From fItensPR Order BY NUM_PRODUTO"},
    {"CLIENTE", "fCliente", "Select * From fCliente Order BY NUM_CLIENTE"},
    {"PRODUTO", "fProduto", "Select * From fProduto Order BY NUM_PRODUTO"},
};

// A page and what it holds, its only child, filling it.
void encher(QTabWidget* Paginas) {
  // Walks the tree from the outer page control inwards. Only direct children are looked at, since
  // the recursion reaches the deeper pages and gives each its own layout.
  for (int i = 0; i < Paginas->count(); ++i) {
    QWidget* p = Paginas->widget(i);
    // eventFilter later adds its notice to this layout, so a leaf page must have one before it is
    // first shown.
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(2, 2, 2, 2);
    if (auto* dentro = p->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      l->addWidget(dentro);
      encher(dentro);
    } else if (auto* g = p->findChild<TEpcaGRID*>(QString(), Qt::FindDirectChildrenOnly)) {
      l->addWidget(g);
    }
  }
}

// Whether the table is in the database of its server. Several of the editor's tables
// belong to options an installation may not use, and are then never made.
bool tabelaEXISTE(const QString& Tabela) {
  // The name is compared trimmed and without regard to case: a table listed as "FCLIENTE" matches
  // the origin's "fCLIENTE". QSqlDatabase::tables() lists tables only by default, so a view of
  // that name counts as absent.
  const QSqlDatabase db = rConexaoSERVIDOR(rUTILservidorDAtabela(Tabela));
  if (!db.isOpen()) return true;  // the grid says itself why it cannot open
  for (const QString& t : db.tables())
    if (t.trimmed().compare(Tabela, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Starts at the button itself and climbs its parents to the nearest grid. A null button, or one
// outside a grid, gives null, which the callers have to test.
TEpcaGRID* gradeDO(QToolButton* Botao) {
  for (QObject* o = Botao; o; o = o->parent())
    if (auto* g = qobject_cast<TEpcaGRID*>(o)) return g;
  return nullptr;
}

}  // namespace

// Lists parents before their children, because each entry names its parent by object name. For
// egPEDIDOsITENs the path leads through tsPERIGOSO.1 and pcPERIGOSO.1, then tsPEDIDOs and
// pcPEDIDOs, to the leaf tsegPEDIDOsITENs. The row of egPEDIDOs has already made the inner pages,
// so this row adds just the leaf and its grid.
FormularioDECLARADO TfrmTabelasAUXs::rControles() {
  FormularioDECLARADO t = {
      {&TfrmTabelasAUXs::pcTABELAs, "QTabWidget", "pcTABELAs", {}, {{"styleSheet", "QTabBar::tab { height: 30px; }"}}},
  };
  // A tree of pages named by the grids' paths: an inner page holds a page control
  // "pc" + its caption (tabs at the bottom), a leaf page "ts" + its grid's name.
  QMap<QString, QString> paginas;  // page control + caption -> page
  for (const GradeAUX& g : GradesAUX) {
    const QStringList Caminho = QString::fromUtf8(g.Caminho).split(QStringLiteral(" : "));
    const QString Nome = QString::fromLatin1(g.Nome);
    QString Nivel = QStringLiteral("pcTABELAs");
    for (qsizetype i = 0; i < Caminho.size(); ++i) {
      const QString& Titulo = Caminho[i];
      // The last caption is always the leaf. A path of one caption, such as CF_OP, puts its leaf
      // straight on pcTABELAs.
      if (i == Caminho.size() - 1) {
        t.append({{}, "QWidget", QStringLiteral("ts") + Nome, {Nivel}, {{"windowTitle", Titulo}}});
        break;
      }
      // The parent is part of the key, so a caption counts as already made only under the same
      // page control. The line break keeps the two parts apart, as no caption contains one.
      const QString chave = Nivel + QLatin1Char('\n') + Titulo;
      if (!paginas.contains(chave)) {
        paginas.insert(chave, QStringLiteral("ts") + Titulo);
        t.append({{}, "QWidget", QStringLiteral("ts") + Titulo, {Nivel}, {{"windowTitle", Titulo}}});
        t.append({{},
                  "QTabWidget",
                  QStringLiteral("pc") + Titulo,
                  {QStringLiteral("ts") + Titulo},
                  {{"tabPosition", QVariant::fromValue(QTabWidget::South)}}});
      }
      Nivel = QStringLiteral("pc") + Titulo;
    }
    // The table's declared columns, in their order; a table without a declaration
    // shows what its origin gives.
    PropriedadesCONTROLE p;
    const QString Origem = QString::fromLatin1(g.Origem);
    if (const DeclaracaoTABELA* d = rDeclaracaoTABELA(Origem.section(QLatin1Char(';'), 0, 0)))
      p.append({"CAMPOS", d->Campos});
    p += PropriedadesCONTROLE{{"CamposEDITAR", "TODOS"},
                              {"CamposNAOeditar", "NENHUM"},
                              {"BOTOES", quint32(BotoesBASE | g.Extras)},
                              {"EmptyIsZERO", true},
                              {"PrimeiroCAMPOpesquisa", g.Primeiro},
                              {"SegundoCAMPOpesquisa", g.Segundo},
                              {"AUTOselecionarREGISTRO", true}};
    // The grid must be a direct child of its leaf page: the constructor reaches the page through
    // parentWidget, and encher and eventFilter look for the grid among the direct children.
    t.append({{}, "TEpcaGRID", Nome, {QStringLiteral("ts") + Nome}, p});
  }
  return t;
}

// One origin per row of GradesAUX, in the same order and with the part after the semicolon.
// Repeats are kept: fINota;oNOTA comes twice, for egItensNOTAs and egfINotaDIG.
QStringList TfrmTabelasAUXs::rOrigensGRADEs() {
  QStringList r;
  for (const GradeAUX& g : GradesAUX) r << QString::fromLatin1(g.Origem);
  return r;
}

TfrmTabelasAUXs::TfrmTabelasAUXs(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmTabelasAUXs"));
  setWindowTitle(QStringLiteral("Digite .. corrija .. pesquise  as  tabelas  auxiliares  diretamente"));
  // Has to run first: it makes pcTABELAs and the grids which the lines below lay out and look up
  // by name.
  rMontarFORMULARIO(this, rControles());
  auto* l = new QVBoxLayout(this);
  l->addWidget(pcTABELAs);
  encher(pcTABELAs);
  for (const GradeAUX& g : GradesAUX) {
    auto* e = findChild<TEpcaGRID*>(QString::fromLatin1(g.Nome));
    if (!e) continue;
    // The grid opens its table when its page is first shown, not all 35 at once.
    QWidget* Folha = e->parentWidget();
    // The origin waits on the page rather than on the grid, because it is the page whose Show
    // event eventFilter receives. All this is done while the window is hidden, so the page visible
    // at the start gets its table as well.
    Folha->setProperty("OrigemPENDENTE", QString::fromLatin1(g.Origem));
    Folha->installEventFilter(this);
    Grades << e;
  }
  resize(980, 640);
}

// Opens a page's table on its first Show event. Events are only watched, not consumed: each one
// goes on to the base class. The property OrigemPENDENTE is the whole state, and a page without it
// is left alone.
bool TfrmTabelasAUXs::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::Show) {
    const QString Origem = Objeto->property("OrigemPENDENTE").toString();
    if (!Origem.isEmpty()) {
      // Cleared before the table is opened, so that later visits, or a second Show event
      // meanwhile, do not open it again. It also means that a table created afterwards is not
      // noticed while this window exists: the page keeps its notice.
      Objeto->setProperty("OrigemPENDENTE", QVariant());
      auto* g = Objeto->findChild<TEpcaGRID*>(QString(), Qt::FindDirectChildrenOnly);
      const QString Tabela = Origem.section(QLatin1Char(';'), 0, 0);
      if (g && !tabelaEXISTE(Tabela)) {
        // Said on the page itself, instead of the database's error on every visit.
        g->hide();
        auto* Aviso = new QLabel(QStringLiteral("A  TABELA  ") + Tabela +
                                     QStringLiteral("  NÃO  EXISTE  NESTE  BANCO  DE  DADOS .. "
                                                    "ELA  NÃO  É  USADA  NESTA  INSTALAÇÃO"),
                                 static_cast<QWidget*>(Objeto));
        Aviso->setObjectName(QStringLiteral("lbSEMtabela"));
        Aviso->setAlignment(Qt::AlignCenter);
        Aviso->setWordWrap(true);
        // The cast holds because the filter is installed on the grids' parent widgets alone, and
        // encher gave those pages their layout.
        static_cast<QWidget*>(Objeto)->layout()->addWidget(Aviso);
      } else if (g) {
        g->setTabelaORIGEM(Origem);
      }
    }
  }
  return QWidget::eventFilter(Objeto, Evento);
}

// Wants the exact object name, upper and lower case included; a name not found gives null.
TEpcaGRID* TfrmTabelasAUXs::rGrade(const QString& Nome) const {
  for (TEpcaGRID* g : Grades)
    if (g->objectName() == Nome) return g;
  return nullptr;
}

// Qt keeps a tab page inside a stacked widget within the QTabWidget, so the page control is the
// page's grandparent. The loop climbs from the grid and selects the page at each level, innermost
// first; for egNOTAs that is its leaf, then the Nota FISCAL page, then PERIGOSO.1. indexOf rejects
// widgets that have a QTabWidget as grandparent without being one of its pages. With the window
// visible, selecting a page for the first time also opens its table through eventFilter.
void TfrmTabelasAUXs::rMostrarGRADE(TEpcaGRID* Grade) {
  for (QWidget* w = Grade; w; w = w->parentWidget())
    if (auto* t = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
      if (t->indexOf(w) >= 0) t->setCurrentWidget(w);
}

// Takes nothing from the grid but its name: the rows come from the export's own Select, so a
// filter or position in the grid is not passed on. For example, egEndCOBR contains EndCOBR and
// leads to fEndCobr, ordered by NUM_CLIENTE.
void TfrmTabelasAUXs::rToEXCEL(QToolButton* Sender) {
  TEpcaGRID* g = gradeDO(Sender);
  if (!g) return;
  for (const ExportacaoAUX& e : ExportacoesAUX) {
    if (!rUTILcontem(QString::fromLatin1(e.Texto), g->objectName())) continue;
    // Without fT, or without that table in it, t stays null and the last message below is shown.
    TioTable* t = fT ? fT->rTabela(QString::fromLatin1(e.Tabela)) : nullptr;
    // The export says itself why it failed; "saved" only follows a written file.
    if (t && t->rCopyTOexcel(QString::fromLatin1(e.Expressao), {VAZIOsys}, DirTRABsys))
      rMenBIGaviso(QStringLiteral("A  TABELA  FOI   SALVA  EM ") + DirTRABsys);
    else if (!t)
      rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  A  TABELA  ") + QString::fromLatin1(e.Tabela));
    return;
  }
  // The note grids' names match none of the texts: nothing is exported.
}

// Common body of the three stock buttons. Campo is both the column read from the grid's current
// row and the name handed to the procedure with its value; the remaining texts differ by document.
// The order matters: key first, then the question, and the step only after a clear answer.
void TfrmTabelasAUXs::estoque(TEpcaGRID* Grade, const QString& Campo, const QString& Selecione,
                              const QStringList& Pergunta, const QString& Subtrair, const QString& Somar,
                              const QString& Subtraido, const QString& Somado) {
  // Stays empty without a grid, without an open query or past the last row, so these cases end in
  // the same request to select a document as a blank key.
  QString Chave;
  if (Grade && Grade->DBG->QueryORIGEM && Grade->DBG->QueryORIGEM->rIsOpen() && Grade->DBG->QueryORIGEM->rNotEOF())
    Chave = Grade->DBG->QueryORIGEM->rAsString(Campo);
  if (rUTILisEMPTY(Chave)) {
    rMenBIGaviso(Selecione);
    return;
  }
  QString Resposta;
  rMensagemSimNAOcancel({Pergunta.value(0), QString(), Pergunta.value(1)}, Resposta);
  const bool Sim = Resposta == QLatin1String("SIM");
  // SIM subtracts and NAO adds. Any other answer, such as a cancelled question, leaves the stock
  // untouched.
  if (!Sim && Resposta != QLatin1String("NAO")) return;
  if (!fV1 || !fV1->SpSYS) return;
  // The procedure, one of the database's own, is a step: what it does to the stock is not
  // known beforehand, and another workstation moves the stock as well, so a commit whose
  // answer is lost is kept only where the products hold a row version of its own
  // transaction, and not kept where the stock reads as before once that transaction has
  // ended. The procedure component reports its own failure; the outcome is said only
  // when it was kept.
  const QString Feito = Sim ? Subtraido : Somado;
  PassoGRAVACAO p;
  p.Tabelas = {QStringLiteral("fProduto")};
  // Two readings, because the sum alone can miss a change: stocks of 5 and 0 that become 4 and 1
  // still add up to 5, while the count of products with stock goes from 1 to 2. Coalesce turns the
  // null sum of an empty table into 0.
  p.Ler = [] {
    return rValoresEFEITO(
        {{QStringLiteral("fProduto"), QStringLiteral("Select Count(*) From fProduto Where QUANTIDADE <> 0")},
         {QStringLiteral("fProduto"), QStringLiteral("Select Coalesce(Sum(QUANTIDADE), 0) From fProduto")}});
  };
  // Holds references to locals of this method, so the step has to run before the method returns.
  p.Escrever = [&] { return fV1->SpSYS->rExecSP(Sim ? Subtrair : Somar, Campo, Chave); };
  p.AvisaFALHA = true;
  p.Guardado = Feito;
  const ResultadoPASSO r = rExecutarPASSO(p);
  // Avisado keeps the user from being told of the same success twice.
  if (r.Feito && !r.Avisado) rMenBIGaviso(Feito);
  rAvisarPASSOnaoFEITO(r, Sim ? QStringLiteral("NÃO  FOI  POSSIVEL  SUBTRAIR  DO  ESTOQUE")
                              : QStringLiteral("NÃO  FOI  POSSIVEL  SOMAR  AO  ESTOQUE"));
}

// Works on the note in the grid's current row. The procedure names must match those in the
// database, and estoque expects the pair in the order subtract, add, just as the question offers
// SIM before NÃO.
void TfrmTabelasAUXs::rEstoqueNOTA(QToolButton* Sender) {
  estoque(gradeDO(Sender), QStringLiteral("NOTA"), QStringLiteral("SELECIONE  A  NOTA ..."),
          {QStringLiteral("SIM = Subtrai  a  nota  do  estoque"), QStringLiteral("NÃO = Soma  a  nota  no  estoque")},
          QStringLiteral("SUBTRAIRESTOQUENOTA"), QStringLiteral("SOMARESTOQUENOTA"),
          QStringLiteral("NOTA  SUBTRAIDA  DO  ESTOQUE"), QStringLiteral("NOTA  SOMADA  AO  ESTOQUE"));
}

// The same course as rEstoqueNOTA, but the key is the PEDIDO column and the procedures are those
// for orders.
void TfrmTabelasAUXs::rEstoquePEDIDO(QToolButton* Sender) {
  estoque(gradeDO(Sender), QStringLiteral("PEDIDO"), QStringLiteral("SELECIONE  O  PEDIDO ..."),
          {QStringLiteral("SIM = Subtrai  do  estoque  pelo  pedido"),
           QStringLiteral("NÃO = Soma  do  estoque  pelo  pedido")},
          QStringLiteral("SUBTRAIRESTOQUEPEDIDO"), QStringLiteral("SOMARESTOQUEPEDIDO"),
          QStringLiteral("PEDIDO  SUBTRAIDO  DO  ESTOQUE"), QStringLiteral("PEDIDO  SOMADO  AO  ESTOQUE"));
}

// Shares its column and wording with rEstoqueNOTA; only the two procedures differ, so mixing them
// up would not show in any message.
void TfrmTabelasAUXs::rEstoqueDIVERSOs(QToolButton* Sender) {
  estoque(gradeDO(Sender), QStringLiteral("NOTA"), QStringLiteral("SELECIONE  A  NOTA ..."),
          {QStringLiteral("SIM = Subtrai  a  nota  do  estoque"), QStringLiteral("NÃO = Soma  a  nota  no  estoque")},
          QStringLiteral("SUBTRAIRESTOQUEENTRADA"), QStringLiteral("SOMARESTOQUEENTRADA"),
          QStringLiteral("NOTA  SUBTRAIDA  DO  ESTOQUE"), QStringLiteral("NOTA  SOMADA  AO  ESTOQUE"));
}

void rShowTabelasAUXs() {
  // The buttons are connected only when the window is made. Connecting them at each opening would
  // run an export or a stock movement several times per click.
  if (!frmTabelasAUXs) {
    frmTabelasAUXs = new TfrmTabelasAUXs;
    TfrmTabelasAUXs* f = frmTabelasAUXs;
    const auto ligar = [f](const char* Grade, bool Segundo, void (TfrmTabelasAUXs::*Metodo)(QToolButton*)) {
      TEpcaGRID* g = f->rGrade(QString::fromLatin1(Grade));
      if (!g) return;
      QToolButton* b = Segundo ? g->sbBotaoUSUARIO2 : g->sbBotaoUSUARIO1;
      // The inner function captures by value because it outlives this call. With f as the context
      // object, Qt drops the connection when the window is destroyed.
      QObject::connect(b, &QToolButton::clicked, f, [f, b, Metodo] { (f->*Metodo)(b); });
    };
    for (const char* g : {"egCLIENTEs", "egEndFISCAL", "egEndCOBR", "egEndENTR", "egCfgFCLI", "egPRODUTOs", "egFornePR",
                          "egCfgFISC", "egPrecoPR", "egItensPR", "egNOTAs", "egNotasDIVERSAs", "egNotaIMPORTA"})
      ligar(g, false, &TfrmTabelasAUXs::rToEXCEL);
    // These three grids carry U2 in GradesAUX, the bit for the second user button; the bit and the
    // connection have to be kept together.
    ligar("egNOTAs", true, &TfrmTabelasAUXs::rEstoqueNOTA);
    ligar("egPEDIDOs", true, &TfrmTabelasAUXs::rEstoquePEDIDO);
    ligar("egNotasDIVERSAs", true, &TfrmTabelasAUXs::rEstoqueDIVERSOs);
  }
  // Opened from a modal window (the maintenance tool), the editor becomes a window of
  // that one: otherwise the modal window would keep it from every click and key.
  TfrmTabelasAUXs* f = frmTabelasAUXs.data();
  QWidget* Modal = QApplication::activeModalWidget();
  // setParent hides the widget, so show has to follow. From then on the modal window owns the
  // editor, and destroying that window destroys the editor too.
  if (Modal && Modal != f && f->parentWidget() != Modal) f->setParent(Modal, Qt::Window);
  f->show();
  f->raise();
  f->activateWindow();
}
