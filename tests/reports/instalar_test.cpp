// The reports library in the main program: the start-up's printer steps run, and every
// financial report of the main menu opens its screen from its own item.
#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "entry/barra/relatorioconfig.h"
#include "reports/instalar.h"
#include "reports/screens/estado.h"
#include "reports/screens/tfrmconfigprn.h"
#include "tests/reports/telas_fixture.h"

#include <QMenu>
#include <QMenuBar>

// Each test installs the reports library for itself, and the changes that makes to program-wide
// state are undone in TearDown.
class InstalarRELATORIOsTest : public TelasRELATORIOTest {
protected:
  // The menu routines, the system hooks and the report set-up are globals that would outlive the
  // test. Each is put back to empty before the base class takes down its own part, so the next
  // test sees only what its own rInstalarRELATORIOs call put there.
  void TearDown() override {
    rLimparROTINAsMENU();
    rGanchosSISTEMA() = GanchosSISTEMA{};
    rDefinirRELATORIOconfig(nullptr);
    TelasRELATORIOTest::TearDown();
  }
};

// The test plays the part of the start-up: after the install it takes the two printer hooks out of
// rGanchosSISTEMA and runs each through rRodarGANCHO, which must report true.
TEST_F(InstalarRELATORIOsTest, TheStartUpRunsBothPrinterStepsAndTheGridsGetTheSetUp) {
  rInstalarRELATORIOs();
  // Emptied after the install and before the hooks run, so an entry found later can only come from
  // one of the two steps.
  PassosIGNORADOsSYS.clear();
  // A fresh record keeps settings left by an earlier test from satisfying the checks on Copias and
  // Tudo199 below.
  InfoPRNsys = RegInfoPRN{};
  GanchosSISTEMA& g = rGanchosSISTEMA();
  EXPECT_TRUE(rRodarGANCHO(g.CriarDIALOGOsIMPRESSORA, QStringLiteral("diálogos de impressora")));
  EXPECT_TRUE(rRodarGANCHO(g.RestaurarIMPRESSORA, QStringLiteral("padrões do diálogo de impressão")));
  EXPECT_TRUE(PassosIGNORADOsSYS.isEmpty());
  EXPECT_TRUE(frmConfigPRN);
  EXPECT_TRUE(frmConfigPRNalfa);
  EXPECT_EQ(InfoPRNsys.Copias, 1);
  EXPECT_TRUE(InfoPRNsys.Tudo199);
  EXPECT_NE(rRelatorioCONFIGsys(), nullptr);
}

TEST_F(InstalarRELATORIOsTest, EachFinancialReportOfTheMenuOpensItsScreen) {
  IniciouSYS = SistemaRODANDO;
  rInstalarRELATORIOs();
  QMenuBar barra;
  // Every action built here leads to rMainMenuClick, so triggering one takes the same route as a
  // user's click.
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  struct Caso {
    const char* menu;
    const char* item;
    const char* tela;
    const char* titulo;
  };
  // Captions are compared whole, blanks included: "Contas  a  PAGAR( por fornecedor )" has double
  // spaces where "Contas a PAGAR" has single ones. Tidying the spacing here would make the checks
  // fail.
  const QList<Caso> casos{
      {"Contas a RECEBER", "Recebimentos por CLIENTE", "frmsReceberPORcliente", "Contas a RECEBER( por cliente )"},
      {"Contas a RECEBER", "Pedidos em aberto", "frmsPedidoEMaberto", "PEDIDOs  EM  ABERTO ( CONTAs  a  RECEBER )"},
      {"Contas a RECEBER", "Parcelamento", "frmRELsubRECEBER", "Relatorio do parcelamento de contas a receber"},
      {"Contas a RECEBER", "No periodo", "frmsReceberPERIODO", "Contas a RECEBER"},
      {"Contas a PAGAR", "Pagamentos por FORNECEDOR", "frmsPagarPORfornecedor", "Contas  a  PAGAR( por fornecedor )"},
      {"Contas a PAGAR", "Parcelamento", "frmRELsubPAGAR", "Relatorio do parcelamento de contas a PAGAR"},
      {"Contas a PAGAR", "No periodo", "frmsPagarPERIODO", "Contas a PAGAR"},
      {"Comissão", "Vendedor(es)", "frmsCOMISSAOvendedor", "Comissão  vendedor(es)"},
      {"Comissão", "Gerente(s)", "frmsCOMISSAOgerente", "Comissão  gerentes"},
      {"Comissão", "Agencia", "frmsCOMISSAOagencia", "Comissão  agencias"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tela);
    QAction* acao = nullptr;
    // The menu title has to match as well as the item, because "Parcelamento" and "No periodo"
    // stand under both RECEBER and PAGAR. If several actions matched, the last one found would be
    // used.
    for (QMenu* m : barra.findChildren<QMenu*>())
      if (m->title() == QString::fromUtf8(c.menu))
        for (QAction* a : m->actions())
          if (a->text() == QString::fromUtf8(c.item)) acao = a;
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    // The screen is looked up by object name among the application's top-level windows, so the
    // test needs no pointer to it. A null result ends the whole test, and the remaining cases do
    // not run.
    QWidget* tela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(c.tela)) tela = w;
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8(c.titulo));
    // Called again, the same screen comes back.
    acao->trigger();
    // The comparison adds 1 for each window of that name, hidden ones included. A second trigger
    // that built another screen would give 2.
    qsizetype n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->objectName() == QString::fromUtf8(c.tela);
    EXPECT_EQ(n, 1);
  }
  // On failure the messages collected are printed, joined by slashes, to show what the program
  // reported.
  EXPECT_FALSE(mensagens().contains(TelaINDISPONIVELsys)) << mensagens().join(u'/').toStdString();
}

TEST_F(InstalarRELATORIOsTest, EachOrderAndProductReportOfTheMenuOpensItsScreenOrPreview) {
  IniciouSYS = SistemaRODANDO;
  rInstalarRELATORIOs();
  QMenuBar barra;
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  // The items under "Relatórios": (sub-menu, item, screen; an empty caption: a list
  // previewed at once, the screen itself staying hidden).
  struct Caso {
    const char* menu;
    const char* item;
    const char* tela;
    const char* titulo;
  };
  // The empty caption decides which check a row gets. "Por CLIENTE" must show a window titled
  // "Pedidos por cliente", while "Lista de preço" must add one preview.
  const QList<Caso> casos{
      {"Orçamento", "PENDENTES", "frmOrcamentoPENDENTEev", ""},
      {"Pedidos", "PENDENTES", "frmPedidoPENDENTEev", ""},
      {"Pedidos", "Eventos no PERIODO", "frmsEventoPERIODO", "Eventos  no  periodo"},
      {"Agenda de EVENTOS", "Detalhada", "frmsAgendaEVENTOsDETALHE", "Agenda  EVENTOS  detalhado"},
      {"Agenda de EVENTOS", "Resumida", "frmsAgendaEVENTOS", "Agenda  EVENTOS"},
      {"Pedidos", "CUSTO x LUCRO", "frmCUSTOxLUCRO", "CUSTO x LUCRO"},
      {"Pedidos", "Por CLIENTE", "frmPEDIDOxCLIENTE", "Pedidos por cliente"},
      {"Pedidos", "Por OPERADOR", "frmPEDIDOxOPERADOR", "PEDIDO x OPERADOR"},
      {"Pedidos", "Por CONTATO", "frmsCONTATO", "Pedidos  por  contato"},
      {"Pedidos", "Por GRUPO e/ou CLIENTE", "frmTOTALporGRUPO", "Totalizar  por  GRUPO  e/ou  CLIENTE"},
      {"Pedidos", "Itens LOCADOs", "frmsITENsLOCADOs", "Itens locados"},
      {"Produtos", "Produtos disponiveis no periodo", "frmsPRODdispPERIODO", "Produtos  disponíveis  no  PERIODO"},
      {"Produtos", "Produtos DISPONIVEIS", "frmsProdutoDISPONIVEL", "Produtos  disponíveis"},
      {"Produtos", "PRODUTOs no CONCERTO", "frmPRODUTOsCONCERTO", ""},
      {"Produtos", "CUSTO x LOCAÇÃO", "frmiCustoXLocacao", ""},
      {"Produtos", "Lista de preço", "frmListaPRECO", ""},
      {"Produtos", "Listagem", "frmListaProdutoFiscalNAO", ""},
      {"Contas a PAGAR", "Custo de manutenção dos EQUIPAMENTOS", "frmsCUSTOmanutencao",
       "Custo de manutenção dos EQUIPAMENTOS"},
      {"Contas a PAGAR", "CUSTOs de TERCEIROs", "frmsCUSTOsTERCEIROs", "CUSTOs de TERCEIROs"},
  };
  // The search below starts from this menu and not from the bar, so a sub-menu with the same title
  // elsewhere on the bar cannot be picked by mistake.
  QMenu* relatorios = nullptr;
  for (QMenu* m : barra.findChildren<QMenu*>())
    if (m->title() == QStringLiteral("Relatórios")) relatorios = m;
  ASSERT_NE(relatorios, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tela);
    QAction* acao = nullptr;
    for (QMenu* m : relatorios->findChildren<QMenu*>())
      if (m->title() == QString::fromUtf8(c.menu))
        for (QAction* a : m->actions())
          if (a->text() == QString::fromUtf8(c.item)) acao = a;
    ASSERT_NE(acao, nullptr);
    // Taken just before the trigger, since the count carries over from case to case: with 2
    // previews so far, a list must bring it to exactly 3.
    const qint32 antes = previews();
    acao->trigger();
    QWidget* tela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(c.tela)) tela = w;
    ASSERT_NE(tela, nullptr);
    // Reads the first character of the caption, which is the terminating zero when the caption is
    // empty. In both branches the screen must already exist, as the assertion above requires.
    if (*c.titulo) {
      EXPECT_TRUE(tela->isVisible());
      EXPECT_EQ(tela->windowTitle(), QString::fromUtf8(c.titulo));
    } else if (QString::fromUtf8(c.tela) != QStringLiteral("frmOrcamentoPENDENTEev")) {
      // The pending quotes show nothing when there is none.
      EXPECT_EQ(previews(), antes + 1);
    }
  }
  EXPECT_FALSE(mensagens().contains(TelaINDISPONIVELsys)) << mensagens().join(u'/').toStdString();
}
