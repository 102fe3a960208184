// The receivables and payables routines reached from the real main menu: each item
// shows its form, never the "not available" box.
#include "app/menuprincipal.h"
#include "tests/business/contas_fixture.h"
#include "tests/support/itemmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Opens the accounts screens and checks that they come up as declared. The first test triggers
// menu actions and looks for a visible window with the expected title, the second constructs eight
// forms directly and compares each with its own control table, and the third reads three grids
// over rows it has just inserted. They share the fixture's temporary database and its box
// recorder, so a message raised by a form ends up in boxes.requests(), where a test can look for
// it.
TEST_F(ContasTest, EachAccountsRoutineShowsItsFormFromTheMainMenu) {
  rInstalarNEGOCIO();
  QMenuBar barra;
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  // A path runs from the top menu down to the item, so a submenu and its item may carry the same
  // text. Titles are compared exactly, double blanks included.
  const struct {
    QStringList caminho;
    const char* titulo;
  } casos[] = {
      {{"Cadastros", "Contas a RECEBER", "Contas a RECEBER"}, "Manipulando  o  cadastro  de  CONTAS  A  RECEBER"},
      {{"Cadastros", "Contas a PAGAR", "Contas a PAGAR"}, "Manipulando  o  cadastro  de  CONTAS  a  PAGAR"},
      {{"Cadastros", "Contas a RECEBER", "Programação de contas a RECEBER"},
       "Manipulando  as  PROGRAMAÇÕES  de  RECEBIMENTOS"},
      {{"Cadastros", "Contas a PAGAR", "Programação de contas a PAGAR"},
       "Manipulando  as  PROGRAMAÇÕES  de  PAGAMENTOS"},
      {{"Cadastros", "Contas a PAGAR", "Custo de manutenção dos EQUIPAMENTOS"},
       "Manipulando  o  cadastro  de  custo  de  manutenção  do  EQUIPAMENTO"},
      {{"Relatórios", "Contas a RECEBER", "Mensal"}, "Total  mensal  PAGAR  e  RECEBER"},
      {{"Relatórios", "Contas a PAGAR", "Mensal"}, "Total  mensal  PAGAR  e  RECEBER"},
      {{"Cadastros", "Contas a RECEBER", "Marcar RECEBIMENTO"},
       "Manipulando  a  lista  do  cadastro  de  CONTAS  a  RECEBER"},
      {{"Cadastros", "Contas a PAGAR", "Marcar PAGAMENTOS"},
       "Manipulando  a  lista  do  cadastro  de  CONTAS  a  PAGAR"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caminho.join(" / ").toStdString());
    // Drops the boxes of the previous item, so the check below judges this one alone.
    boxes.clear();
    QAction* a = rItemDOmenu(&barra, c.caminho);
    ASSERT_TRUE(a);
    // The two "Mensal" items expect the same title. Without this hiding, the window opened for the
    // receivables would still be visible and let the payables item pass even if its click did
    // nothing.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    a->trigger();
    bool mostrado = false;
    // topLevelWidgets() also returns hidden windows, hence the visibility test beside the title.
    for (QWidget* w : QApplication::topLevelWidgets())
      mostrado = mostrado || (w->isVisible() && w->windowTitle() == QString::fromUtf8(c.titulo));
    for (const auto& p : boxes.requests()) EXPECT_NE(p.text, TelaINDISPONIVELsys);
    EXPECT_TRUE(mostrado);
  }
}

// Each accounts register builds from its declaration table: every control under its
// name, every field definition parsed, every table named declared.
#include "business/financeiro/tfrmcustoequipamento.h"
#include "business/documentos/tfrmgridcustosterceiros.h"
#include "business/financeiro/tfrmpagargridsimplespedidogrupo.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/financeiro/tfrmprogramacaorecebersimplesgrupo.h"
#include "business/financeiro/tfrmrecebergridsimplespedidogrupo.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "entry/barra/tepcagrid.h"
#include "tests/support/formularios.h"

#include <functional>
#include <memory>

TEST_F(ContasTest, EveryAccountsRegisterBuildsFromItsDeclaration) {
  // criar puts off making each form until its turn in the loop, while rControles() is static and
  // is read here, before the form exists.
  const struct {
    const char* tela;
    std::function<QWidget*()> criar;
    FormularioDECLARADO controles;
  } telas[] = {
      {"TfrmReceberSIMPLES", [] { return new TfrmReceberSIMPLES; }, TfrmReceberSIMPLES::rControles()},
      {"TfrmPagarSIMPLES", [] { return new TfrmPagarSIMPLES; }, TfrmPagarSIMPLES::rControles()},
      {"TfrmCustoEQUIPAMENTO", [] { return new TfrmCustoEQUIPAMENTO; }, TfrmCustoEQUIPAMENTO::rControles()},
      {"TfrmPROGRAMACAOreceberSIMPLESgrupo", [] { return new TfrmPROGRAMACAOreceberSIMPLESgrupo; },
       TfrmPROGRAMACAOreceberSIMPLESgrupo::rControles()},
      {"TfrmPROGRAMACAOpagarSIMPLESgrupo", [] { return new TfrmPROGRAMACAOpagarSIMPLESgrupo; },
       TfrmPROGRAMACAOpagarSIMPLESgrupo::rControles()},
      {"TfrmReceberGRIDsimplesPEDIDOgrupo", [] { return new TfrmReceberGRIDsimplesPEDIDOgrupo; },
       TfrmReceberGRIDsimplesPEDIDOgrupo::rControles()},
      {"TfrmPagarGRIDsimplesPEDIDOgrupo", [] { return new TfrmPagarGRIDsimplesPEDIDOgrupo; },
       TfrmPagarGRIDsimplesPEDIDOgrupo::rControles()},
      {"TfrmGridCUSTOsTERCEIROs", [] { return new TfrmGridCUSTOsTERCEIROs; }, TfrmGridCUSTOsTERCEIROs::rControles()},
  };
  for (const auto& t : telas) {
    SCOPED_TRACE(t.tela);
    // The pointer destroys the form at the end of the turn, so the next register is built after
    // this one is gone.
    std::unique_ptr<QWidget> form(t.criar());
    rConferirFORMULARIO(form.get(), t.controles);
  }
}

// The marking lists show the accounts by order, type only the date settled, the
// description and the remark, and print nothing.
TEST_F(ContasTest, MarkingListsShowTheAccountsAndTypeOnlyTheSettlement) {
  // Both accounts are left without a settlement date, and the row counts below rely on one row per
  // table.
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, RAZ_SOCIAL, VALOR, VENCIMENTO) "
      "VALUES ('R1', 1234, 'CLIENTE UM', 100, '2018-03-10')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, RAZ_SOCIAL, VALOR, VENCIMENTO) "
      "VALUES ('P1', 57, 'FORNECEDOR', 150, '2018-03-10')");
  rShowReceberGRIDsimplesPEDIDOgrupo();
  rShowPagarGRIDsimplesPEDIDOgrupo();
  const struct {
    TEpcaGRID* grade;
    const char *origem, *editar, *quitacao;
  } casos[] = {
      {frmReceberGRIDsimplesPEDIDOgrupo->egRECEBER, "fReceber;oPedido", "Recebimento;DESCRICAO;OBSERVACAO",
       "Recebido EM;Recebimento;d;8;0;"},
      {frmPagarGRIDsimplesPEDIDOgrupo->egPAGAR, "fPagar;oPedido", "Pagamento;DESCRICAO;OBSERVACAO",
       "Pagamento;Pagamento;d;8;0;"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.origem);
    ASSERT_TRUE(c.grade);
    // Runs the events still pending from the openings before the grid is read.
    QApplication::processEvents();
    EXPECT_EQ(c.grade->getTabelaORIGEM(), c.origem);
    EXPECT_EQ(c.grade->getCamposEDITAR(), c.editar);
    EXPECT_EQ(c.grade->getCAMPOS().size(), 10);
    // The sixth of the ten columns. value() gives an empty text when the list is shorter, so a
    // wrong count fails the checks without stopping the test.
    EXPECT_EQ(c.grade->getCAMPOS().value(5), c.quitacao);
    // getBOTOES() is a set of bits, one per button, so a button the grid goes without must give
    // zero.
    EXPECT_FALSE(c.grade->getBOTOES() & rBitBOTAO(verImprimir));
    EXPECT_FALSE(c.grade->getBOTOES() & rBitBOTAO(verVideo));
    EXPECT_EQ(c.grade->DBG->model()->rowCount(), 1);
  }

  // The suppliers' items for orders: every column typed, new rows allowed.
  sql("INSERT INTO FFORNEPRPED (IDENTIFICADORUNIVERSAL, NUM_FORNECEDOR, PEDIDO, GRUPO, CODIGO, QUANTIDADE) "
      "VALUES ('F1', 7, '1234', 'SOM', 'CX01', 2)");
  rShowGridCUSTOsTERCEIROs();
  QApplication::processEvents();
  TEpcaGRID* g = frmGridCUSTOsTERCEIROs->egCUSTOs;
  EXPECT_EQ(frmGridCUSTOsTERCEIROs->pos(), QPoint(9, 3));
  EXPECT_EQ(g->getTabelaORIGEM(), "fFornePRped;oPEDIDO");
  EXPECT_EQ(g->getCamposEDITAR(), "TODOS");
  EXPECT_TRUE(g->getBOTOES() & rBitBOTAO(verNovo));
  EXPECT_EQ(g->DBG->model()->rowCount(), 1);
  // boxes is not cleared in this test, so this covers the opening of the two marking lists as
  // well.
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'/').toStdString();
}
