// The expedition list's preview of the selected order's sheet without costs, and the
// item integrity check.
#include "business/documentos/tfrmexpedicao.h"
#include "business/documentos/tfrmveritens.h"

#include "app/menuprincipal.h"
#include "business/cadastros/tfrmprodutonumserie.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "reports/layouts/tfrmglobal.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/falhabanco.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTest>

namespace {

// Tests of the expedition and item-check screens on a database of their own, with the order,
// product, price and fiscal tables these screens read.
class FerramentasTest : public CadastrosTest {
protected:
  // Calls SistemaTest::SetUp and not that of CadastrosTest, because the database is declared here
  // with another list of tables. The database must be open before the data modules are created.
  // The registered commands are cleared before the business classes register theirs, so nothing
  // left by an earlier test remains among them.
  void SetUp() override {
    SistemaTest::SetUp();
    DataSYS = dtFromQDate(QDate(2024, 5, 10));
    banco = std::make_unique<BancoDECLARADO>(
        QStringList{"fEmpresa", "fPedi", "fEndPEDIDO", "fMotoristaPEDI", "fEquipeMONTAped", "fOperadorPEDI",
                    "fEquipeDESMONTAped", "fIPedi", "fCliente", "fReceber", "fPediREC", "fMUSICAs", "fFornePRped",
                    "fProduto", "fItensPR", "fCfgFisc", "fPrecoPR"},
        QList<TabelasLIST>{}, QStringLiteral("ferramentas.fdb"));
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
    rRegistrarCLASSEsNEGOCIO();
  }
  // The report form goes first, while the database still exists. Its AntesVISUALIZAR may hold
  // references to a finished test's local variables, so the form must not live on into the next
  // test. Deleting a null pointer does nothing, so tests that never open it are fine.
  void TearDown() override {
    delete frmGLOBAL.data();
    CadastrosTest::TearDown();
  }
  // Adds an order and its client, with keys made from their numbers: order 500 of client 9 gets
  // P500 and C9. The transport cost of 80 gives the sheet a cost that the expedition must not
  // show. Each call inserts a client row, so use a different client per order.
  void pedido(int Numero, int Cliente, const char* Nome, const QDate& Entrega) {
    sql("INSERT INTO FPEDI (IdentificadorUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, ENTREGA, CUSTOTRANSPORTE) "
        "VALUES (?, ?, ?, ?, ?, 80)",
        {QStringLiteral("P%1").arg(Numero), Numero, Cliente, QString::fromUtf8(Nome), Entrega});
    sql("INSERT INTO FCLIENTE (IdentificadorUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL) VALUES (?, ?, ?)",
        {QStringLiteral("C%1").arg(Cliente), Cliente, QString::fromUtf8(Nome)});
  }
  // An empty memo gives a list of one empty string, not an empty list.
  QStringList memo() const { return frmVerITENs->mRESULT->toPlainText().split('\n'); }
};

TEST_F(FerramentasTest, TheExpeditionPreviewsTheSelectedOrdersSheetWithoutCosts) {
  pedido(501, 8, "Festa Tarde", QDate(2024, 6, 3));
  pedido(500, 9, "Maria Souza", QDate(2024, 6, 1));
  rShowEXPEDICAO();
  TfrmEXPEDICAO* f = frmEXPEDICAO;
  ticks(3);
  EXPECT_EQ(f->windowTitle(), "Manipulando  cadastro  de  pedidos ( expedição )");
  TDBG* g = f->egEpcaGRID->DBG;
  ASSERT_TRUE(g->model());
  ASSERT_EQ(g->model()->rowCount(), 2);
  // Row 1 is read before row 0 so that row 0, order 500, is the one left selected for the preview
  // below.
  g->setCurrentIndex(g->model()->index(1, 0));
  QString numero, cliente;
  ASSERT_TRUE(f->rPedidoATUAL(numero, cliente));
  const QString segundo = numero;
  g->setCurrentIndex(g->model()->index(0, 0));
  ASSERT_TRUE(f->rPedidoATUAL(numero, cliente));
  // The list runs by assembly date.
  EXPECT_EQ(QStringList({numero, segundo}), QStringList({"500", "501"}));

  // Sets another order and client beforehand, so the 500 and 9 checked below can only come from
  // the selected row.
  rGLOBALsetPEDIDO("1", "1");
  bool vista = false;
  QStringList rodape;
  // The footer is copied here, while the preview is being opened, and checked after the click. The
  // reject is queued so that it runs from the event loop once this handler has returned; the
  // preview then closes without a user.
  frmGLOBAL->AntesVISUALIZAR = [&](QWidget* w) {
    vista = true;
    rodape = frmGLOBAL->Rodape;
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
  };
  QTest::mouseClick(f->egEpcaGRID->sbVideo, Qt::LeftButton);
  EXPECT_TRUE(vista);
  EXPECT_EQ(frmGLOBAL->PEDIDO, "500");
  EXPECT_EQ(frmGLOBAL->NUM_CLIENTE, "9");
  EXPECT_FALSE(rodape.join('|').contains("Custo")) << rodape.join('|').toStdString();
}

TEST_F(FerramentasTest, TheOrderCheckListsOrdersWithoutItemsAndItemsWithoutOrder) {
  sql("INSERT INTO FPEDI (IdentificadorUNIVERSAL, PEDIDO) VALUES ('P77', 77)");
  sql("INSERT INTO FPEDI (IdentificadorUNIVERSAL, PEDIDO) VALUES ('P78', 78)");
  // Order 78 gets its item, which leaves 77 as the order without items. The two items of 90 have
  // no order, and 90 is listed once for each of them.
  for (const char* p : {"78", "90", "90"})
    sql("INSERT INTO FIPEDI (IdentificadorUNIVERSAL, PEDIDO, CODIGO) VALUES (?, ?, 'X')",
        {QStringLiteral("I") + p, QString::fromLatin1(p)});
  rShowVerITENs();
  TfrmVerITENs* f = frmVerITENs;
  EXPECT_EQ(f->windowTitle(), "Verifica  e/ou  corrigi  os  itens  das  tabelas");
  // "Orçamento", selected at start, only clears the memo.
  f->mRESULT->setPlainText("antes");
  QTest::mouseClick(f->sbVER, Qt::LeftButton);
  EXPECT_TRUE(f->mRESULT->toPlainText().isEmpty());

  f->rbPEDIDO->setChecked(true);
  QTest::mouseClick(f->sbVER, Qt::LeftButton);
  EXPECT_EQ(memo(), (QStringList{"Pedido  sem  itens", "77 .. ", "Itens  sem  pedido", "90 .. ", "90 .. "}));
}

// Both products have the code CX, and SOM's is inserted first, so a match by code alone would link
// the LUZ price to PA instead of PB. Of the five price rows, VELHO becomes PB, the three of
// APAGADO are deleted, and SEM, whose code is blank, is neither linked nor deleted.
TEST_F(FerramentasTest, TheProductRepairAsksFirstMatchesGroupAndCodeAndListsWhatItDid) {
  sql("INSERT INTO FPRODUTO (IdentificadorUNIVERSAL, GRUPO, CODIGO) VALUES ('PA', 'SOM', 'CX')");
  sql("INSERT INTO FPRODUTO (IdentificadorUNIVERSAL, GRUPO, CODIGO) VALUES ('PB', 'LUZ', 'CX')");
  // CX of LUZ has a price row under an old key; a deleted product's three prices; a
  // price without code.
  sql("INSERT INTO FPRECOPR (IdentificadorUNIVERSAL, GRUPO, CODIGO, PRECO) VALUES ('VELHO', 'LUZ', 'CX', 1)");
  for (const char* id : {"D1", "D2", "D3"})
    sql("INSERT INTO FPRECOPR (IdentificadorUNIVERSAL, GRUPO, CODIGO, PRECO) VALUES (?, 'SOM', 'APAGADO', 2)",
        {QString::fromLatin1(id)});
  sql("INSERT INTO FPRECOPR (IdentificadorUNIVERSAL, GRUPO, CODIGO, PRECO) VALUES ('SEM', 'SOM', ' ', 3)");
  sql("INSERT INTO FCFGFISC (IdentificadorUNIVERSAL, GRUPO, CODIGO) VALUES ('F1', 'SOM', 'CX')");
  rShowVerITENs();
  TfrmVerITENs* f = frmVerITENs;
  f->rbPRODUTOs->setChecked(true);
  const QString antes = linhas("SELECT IdentificadorUNIVERSAL, CODIGO FROM FPRECOPR ORDER BY NumREGISTRO").join(';');

  // "NÃO": nothing changes.
  boxes.pushButton(1);
  // The answer must be queued before the click, since the question is asked during it; button 1 is
  // "NÃO" and button 0 agrees.
  QTest::mouseClick(f->sbVER, Qt::LeftButton);
  EXPECT_EQ(linhas("SELECT IdentificadorUNIVERSAL, CODIGO FROM FPRECOPR ORDER BY NumREGISTRO").join(';'), antes);

  boxes.pushButton(0);
  QTest::mouseClick(f->sbVER, Qt::LeftButton);
  // The LUZ price goes to the LUZ product, not to SOM's CX listed first; the fiscal row
  // of SOM's CX keeps SOM's key.
  EXPECT_EQ(linhas("SELECT IdentificadorUNIVERSAL, GRUPO, CODIGO FROM FPRECOPR ORDER BY NumREGISTRO"),
            (QStringList{"PB|LUZ|CX", "SEM|SOM|"}));
  EXPECT_EQ(linhas("SELECT IdentificadorUNIVERSAL FROM FCFGFISC"), QStringList{"PA"});
  // The fiscal table is reported before the prices. Each deleted row has its own line, hence three
  // for APAGADO, and the row without code is not mentioned.
  EXPECT_EQ(memo(), (QStringList{"fCfgFisc  SOM .. CX  ligado  ao  produto", "fPrecoPR  LUZ .. CX  ligado  ao  produto",
                                 "fPrecoPR  SOM .. APAGADO  excluido ( produto  inexistente )",
                                 "fPrecoPR  SOM .. APAGADO  excluido ( produto  inexistente )",
                                 "fPrecoPR  SOM .. APAGADO  excluido ( produto  inexistente )"}));
}

// A product list that cannot be read is no list of products: no price is deleted as a
// price of no product, nothing is changed, and the memo says why.
TEST_F(FerramentasTest, TheProductRepairChangesNothingWhenTheProductsCannotBeRead) {
  sql("INSERT INTO FPRODUTO (IdentificadorUNIVERSAL, GRUPO, CODIGO) VALUES ('PA', 'SOM', 'CX')");
  sql("INSERT INTO FPRECOPR (IdentificadorUNIVERSAL, GRUPO, CODIGO, PRECO) VALUES ('PA', 'SOM', 'CX', 1)");
  // The key VELHO belongs to no product, so the repair has a reason to touch this row if it goes
  // on.
  sql("INSERT INTO FPRECOPR (IdentificadorUNIVERSAL, GRUPO, CODIGO, PRECO) VALUES ('VELHO', 'SOM', 'CX', 2)");
  rShowVerITENs();
  TfrmVerITENs* f = frmVerITENs;
  f->rbPRODUTOs->setChecked(true);
  const QString precos = "SELECT IdentificadorUNIVERSAL, CODIGO FROM FPRECOPR ORDER BY NumREGISTRO";
  const QStringList antes = linhas(precos);
  // Works on the same database file the screens use. The empty text asserted after each switch
  // stops the test if the table could not be made unreadable or readable again.
  FalhaBANCO falha(banco->arquivo());
  ASSERT_EQ(falha.Ilegivel("FPRODUTO"), QString());
  // The question is answered with yes, so unchanged prices cannot be the result of a refusal.
  boxes.pushButton(0);
  QTest::mouseClick(f->sbVER, Qt::LeftButton);
  ASSERT_EQ(falha.Legivel("FPRODUTO"), QString());
  EXPECT_EQ(linhas(precos), antes);
  EXPECT_TRUE(memo().value(0).startsWith("NÃO  FOI  POSSIVEL  LER  OS  PRODUTOS .. NADA  FOI  ALTERADO"))
      << memo().join('\n').toStdString();

  // The order check lists nothing it could not read.
  ASSERT_EQ(falha.Ilegivel("FIPEDI"), QString());
  // Order 77 does have an item. A check that took unreadable items for no items would list it
  // under "Pedido  sem  itens".
  sql("INSERT INTO FPEDI (IdentificadorUNIVERSAL, PEDIDO) VALUES ('P77', 77)");
  sql("INSERT INTO FIPEDI (IdentificadorUNIVERSAL, PEDIDO, CODIGO) VALUES ('I77', 77, 'X')");
  f->rbPEDIDO->setChecked(true);
  QTest::mouseClick(f->sbVER, Qt::LeftButton);
  ASSERT_EQ(falha.Legivel("FIPEDI"), QString());
  EXPECT_TRUE(memo().value(0).startsWith("NÃO  FOI  POSSIVEL  LER  OS  PEDIDOS")) << memo().join('\n').toStdString();
}

// The screens are reached the way a user reaches them: the main menu's items, and the
// maintenance screen's call by name.
TEST_F(FerramentasTest, TheMenuAndTheMaintenanceCallOpenTheScreens) {
  rInstalarNEGOCIO();
  QMenuBar barra;
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  // Finds an entry of the "Cadastros" menu by its caption, or returns null. The & that marks the
  // shortcut letter is removed from a copy of the text, so the menu itself stays as it was.
  const auto item = [&barra](const QString& Legenda) -> QAction* {
    for (QAction* a : barra.actions())
      if (a->text().remove(u'&') == "Cadastros" && a->menu())
        for (QAction* b : a->menu()->actions())
          if (b->text().remove(u'&') == Legenda) return b;
    return nullptr;
  };
  // Looks for a visible top-level window with that title; a form that exists but is hidden does
  // not count.
  const auto mostrada = [](const char* Titulo) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8(Titulo)) return true;
    return false;
  };
  for (const auto& [legenda, titulo] : {std::pair{"Expedição", "Manipulando  cadastro  de  pedidos ( expedição )"},
                                        std::pair{"Produtos", "Manipulando  o  cadastro  de  PRODUTOs"}}) {
    SCOPED_TRACE(legenda);
    QAction* a = item(QString::fromUtf8(legenda));
    ASSERT_TRUE(a);
    a->trigger();
    EXPECT_TRUE(mostrada(titulo));
  }
  rChamarROTINAmenu("rShowVerITENs");
  EXPECT_TRUE(mostrada("Verifica  e/ou  corrigi  os  itens  das  tabelas"));
  // The boxes shown during the whole test are looked through, so an entry that answered with the
  // "screen unavailable" text fails here.
  for (const auto& p : boxes.requests()) EXPECT_NE(p.text, TelaINDISPONIVELsys);
}

}  // namespace
