// The product register: the kit check and price floors of its save, the quantity owned
// never below zero, and the photo's load leaving other deferred calls alone.
#include "business/cadastros/tfrmprodutonumserie.h"

#include "business/grades/tdigitensmininew.h"
#include "core/estado/deferred.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tsg.h"
#include "entry/tfotoimagem.h"
#include "entry/tsoftdigite.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/ilegivel.h"
#include "tests/support/itemdigitado.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

class ProdutoTest : public CadastrosTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    DataSYS = dtFromQDate(QDate(2024, 5, 10));
    TerminalSYS = QStringLiteral("ESTACAO1");
    banco = std::make_unique<BancoDECLARADO>(
        QStringList{"fAutoCod", "fProduto", "fFornePR", "fNumSERIE", "fPrecoPR", "fItensPR", "fEstoqueEXTERNO",
                    "fFotoPR", "fGrupo", "fFornec", "fCliente", "fEmpresa", "fSenha", "fISenha"},
        QList<TabelasLIST>{}, QStringLiteral("produtos.fdb"));
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
    rRegistrarCLASSEsNEGOCIO();
    // Item A: price 10, minimum 8, 100 W, 1 A; item B: 5, 4, 50 W, 0,5 A.
    sql("INSERT INTO FPRODUTO (IdentificadorUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, PRECO, MINIMO, WATTS, "
        "AMPERES) VALUES ('A', 1, 'LUZ', 'A', 'ITEM A', 10, 8, 100, 1)");
    sql("INSERT INTO FPRODUTO (IdentificadorUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, PRECO, MINIMO, WATTS, "
        "AMPERES) VALUES ('B', 2, 'LUZ', 'B', 'ITEM B', 5, 4, 50, 0.5)");
  }

  TfrmProdutoNUMserie* kit(const QString& Preco, const QString& Minimo) {
    rShowProdutoNUMserie();
    TfrmProdutoNUMserie* f = frmProdutoNUMserie;
    ticks(3);
    por(f->dNUM_PRODUTO, "10");
    por(f->dCODIGO, "KIT1");
    f->sdGRUPO->ME->rSet("LUZ");
    por(f->dDESCRICAO, "KIT DE LUZ");
    por(f->dPRECO, Preco);
    por(f->dMINIMO, Minimo);
    return f;
  }
  static void item(TSG* g, qint32 Linha, const QString& Grupo, const QString& Codigo, const QString& Quantidade) {
    g->rSetCELL(g->RowINI + Linha, "GRUPO", Grupo);
    g->rSetCELL(g->RowINI + Linha, "CODIGO", Codigo);
    g->rSetCELL(g->RowINI + Linha, "QUANTIDADE", Quantidade);
  }
  QStringList produto() const {
    return linhas("SELECT PRECO, MINIMO, WATTS, AMPERES FROM FPRODUTO WHERE CODIGO = 'KIT1'");
  }
};

TEST_F(ProdutoTest, AKitsPricesRiseToWhatItsItemsAddUp) {
  TfrmProdutoNUMserie* f = kit("20,00", "30,00");
  EXPECT_EQ(f->windowTitle(), "Manipulando  o  cadastro  de  PRODUTOs");
  TSG* g = f->dsgbITENs->SG;
  item(g, 0, "LUZ", "A", "2");
  item(g, 1, "LUZ", "B", "1");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  // Price 2 x 10 + 5 = 25 rises, minimum 30 stays above 2 x 8 + 4; watts and amperes
  // are added once per item.
  EXPECT_EQ(produto(), QStringList{"25|30|150|1.5"});
  EXPECT_EQ(linhas("SELECT GRUPO FROM FPRODUTO WHERE CODIGO = 'KIT1'"), QStringList{"LUZ"});
  EXPECT_EQ(linhas("SELECT GRUPO, CODIGO, QUANTIDADE FROM FITENSPR WHERE NUM_PRODUTO = 10 ORDER BY CODIGO"),
            (QStringList{"LUZ|A|2", "LUZ|B|1"}));
}

// A code typed into the kit's grid brings the item's group and description, Enter goes
// on to the quantity, and the row is stored whole.
TEST_F(ProdutoTest, ACodeTypedInTheKitBringsItsGroupAndDescription) {
  TfrmProdutoNUMserie* f = kit("1,00", "1,00");
  f->pcCADASTRO->setCurrentWidget(f->tsITENs);
  QApplication::setActiveWindow(f);
  TSG* g = f->dsgbITENs->SG;
  // Keys go where the keyboard focus is: the grid, then its open editor.
  const auto teclar = [g](const QString& Texto) {
    const auto alvo = [g] { return QApplication::focusWidget() ? QApplication::focusWidget() : g; };
    for (QChar c : Texto) tecla(alvo(), c.toUpper().unicode(), QString(c));
    tecla(alvo(), Qt::Key_Return, QStringLiteral("\r"));
  };
  g->setFocus();
  g->rSelecionar(g->rNumCOL("CODIGO"), g->RowINI);
  teclar("B");
  EXPECT_EQ(g->rGetCELL(g->RowINI, "GRUPO"), "LUZ");
  EXPECT_EQ(g->rGetCELL(g->RowINI, "DESCRICAO"), "ITEM B");
  EXPECT_EQ(g->Col(), g->rNumCOL("QUANTIDADE"));
  teclar("3");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT GRUPO, CODIGO, DESCRICAO, QUANTIDADE FROM FITENSPR WHERE NUM_PRODUTO = 10"),
            QStringList{"LUZ|B|ITEM B|3"});
}

// Everything the form shows typed reaches its table and column: the product, a supplier
// with his price, a kit row and a serial number, all typed by keys. Loaded again, the
// rows come back, and a save of the loaded product keeps one row of each.
TEST_F(ProdutoTest, EveryGridOfTheProductStoresWhatWasTypedInIt) {
  sql("INSERT INTO FFORNEC (IdentificadorUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES ('F3', 3, 'LOCA SOM')");
  TfrmProdutoNUMserie* f = kit("20,00", "10,00");
  f->show();
  rTeclarCELULA(f->dsgbFORNECEDOR->SG, 0, "NUM_Fornecedor", "3");
  rTeclarCELULA(f->dsgbFORNECEDOR->SG, 0, "RAZ_SOCIAL", "LOCA SOM");
  rTeclarCELULA(f->dsgbFORNECEDOR->SG, 0, "PRECO", "12,50");
  rTeclarCELULA(f->dsgbITENs->SG, 0, "CODIGO", "A");
  rTeclarCELULA(f->dsgbITENs->SG, 0, "QUANTIDADE", "2");
  rTeclarCELULA(f->dsgCONSERTO->SG, 0, "NUM_SERIE", "SN-001");
  ASSERT_EQ(f->dsgbFORNECEDOR->SG->rGetCELL(f->dsgbFORNECEDOR->SG->RowINI, "PRECO"), "12,50");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QStringList fornecedor{"3|LOCA SOM|12.5|KIT1|LUZ|10"};
  const QString fornecedores =
      "SELECT NUM_FORNECEDOR, RAZ_SOCIAL, PRECO, CODIGO, GRUPO, NUM_PRODUTO FROM FFORNEPR ORDER BY NUMREGISTRO";
  EXPECT_EQ(linhas(fornecedores), fornecedor);
  EXPECT_EQ(linhas("SELECT GRUPO, CODIGO, QUANTIDADE FROM FITENSPR WHERE NUM_PRODUTO = 10"), QStringList{"LUZ|A|2"});
  EXPECT_EQ(linhas("SELECT NUM_SERIE, CODIGO FROM FNUMSERIE"), QStringList{"SN-001|KIT1"});
  EXPECT_EQ(linhas("SELECT DESCRICAO, PRECO FROM FPRODUTO WHERE CODIGO = 'KIT1'"), QStringList{"KIT DE LUZ|20"});

  buscar(f->dNUM_PRODUTO, "10");
  ticks(2);
  TSG* g = f->dsgbFORNECEDOR->SG;
  EXPECT_EQ(g->rGetCELL(g->RowINI, "NUM_Fornecedor").trimmed(), "3");
  EXPECT_EQ(g->rGetCELL(g->RowINI, "PRECO").trimmed(), "12,50");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas(fornecedores), fornecedor);
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FNUMSERIE"), QStringList{"1"});
}

TEST_F(ProdutoTest, AKitNamingItselfLosesThatRowAndIsSaved) {
  TfrmProdutoNUMserie* f = kit("1,00", "1,00");
  TSG* g = f->dsgbITENs->SG;
  item(g, 0, "LUZ", "B", "");  // no quantity counts once
  item(g, 1, " luz", "kit1 ", "3");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(mensagens(), QStringList{"NÃO  É  POSSIVEL  SALVAR  UM  PRODUTO  COMO  ITEM  DELE  MESMO .. luz .. kit1"});
  EXPECT_EQ(linhas("SELECT GRUPO, CODIGO FROM FITENSPR WHERE NUM_PRODUTO = 10"), QStringList{"LUZ|B"});
  EXPECT_EQ(produto(), QStringList{"5|4|50|0.5"});
}

TEST_F(ProdutoTest, LeavingTheNumberDropsOnlyThePhotosOwnPendingLoads) {
  rShowProdutoNUMserie();
  TfrmProdutoNUMserie* f = frmProdutoNUMserie;
  ticks(3);
  bool outra = false;
  int fotos = 0;
  rUTILdispararMETODO(TIPOprocedureMETHOD(this, [&outra] { outra = true; }));
  rUTILdispararMETODO(TIPOprocedureMETHOD(f->fiFOTO, [&fotos] { ++fotos; }));
  f->rGetFOTO();
  ticks(3);
  EXPECT_TRUE(outra);
  EXPECT_EQ(fotos, 0);
}

// A negative quantity typed into the register stops the save with a message and writes
// nothing; zero passes.
TEST_F(ProdutoTest, ANegativeQuantityIsRefusedAndNothingIsWritten) {
  TfrmProdutoNUMserie* f = kit("1,00", "1,00");
  auto* quantidade = f->findChild<TDigite*>("dQUANTIDADE");
  ASSERT_TRUE(quantidade);
  const auto digitar = [quantidade](const QString& texto) {
    quantidade->ME->setFocus();
    quantidade->ME->clear();
    QTest::keyClicks(quantidade->ME, texto);
  };
  digitar("-5");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(mensagens(), QStringList{"O  VALOR  -5  DE  Quantidade  NÃO  PODE  SER  NEGATIVO ..  CORRIJA  O  VALOR"});
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPRODUTO WHERE CODIGO = 'KIT1'"), QStringList{"0"});

  digitar("0");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT QUANTIDADE FROM FPRODUTO WHERE CODIGO = 'KIT1'"), QStringList{"0"});
}

// A product saved without its group: after the confirmation the user hears which entry
// is missing and is taken to it, nothing is written, and the form still closes (once
// the user gives up what was typed).
TEST_F(ProdutoTest, AnEmptyGroupIsNamedAndTheFormStillCloses) {
  TfrmProdutoNUMserie* f = kit("1,00", "1,00");
  f->sdGRUPO->ME->rSet("");
  boxes.pushButton(0);  // "SIM" to the confirmation
  EXPECT_FALSE(f->EpcaBARRA1->rSalvar(true, true, true));
  const QStringList m = mensagens();
  ASSERT_FALSE(m.isEmpty());
  EXPECT_EQ(m.last(),
            QString("O  CONTEÚDO  DO  CAMPO ( Grupo ) NÃO  É  VALIDO   ...   OU  NÃO  CADASTRADO  ...  OU  NÃO  "
                    "PODE  SER  VAZIO"))
      << m.join('|').toStdString();
  EXPECT_EQ(f->focusWidget(), f->sdGRUPO->ME);
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPRODUTO WHERE CODIGO = 'KIT1'"), QStringList{"0"});
  boxes.pushButton(1);  // "SIM": close and give up the typing
  EXPECT_TRUE(f->close());
  EXPECT_EQ(mensagens().last(), QString::fromUtf8(MensagemFECHARsemSALVAR).replace(QStringLiteral("\r\n"), "\n"));
  EXPECT_FALSE(f->isVisible());
}

// A stored product found again by its number shows every entry it was saved with, its
// group too.
TEST_F(ProdutoTest, AProductReloadedByItsNumberShowsItsGroup) {
  rShowProdutoNUMserie();
  TfrmProdutoNUMserie* f = frmProdutoNUMserie;
  ticks(3);
  buscar(f->dNUM_PRODUTO, "2");
  ticks(2);
  EXPECT_EQ(f->dCODIGO->ME->rTexto().trimmed(), "B");
  EXPECT_EQ(f->dDESCRICAO->ME->rTexto().trimmed(), "ITEM B");
  EXPECT_EQ(f->sdGRUPO->ME->rTexto().trimmed(), "LUZ");
}

// The search grid's cells keep the register's rule: a negative quantity typed there is
// refused with the same message and never written; another value is.
TEST_F(ProdutoTest, TheSearchGridRefusesANegativeQuantity) {
  rShowProdutoNUMserie();
  TfrmProdutoNUMserie* f = frmProdutoNUMserie;
  ticks(3);
  f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
  f->egPESQUISA->rInicializacao();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  TDBG* g = f->egPESQUISA->DBG;
  ASSERT_TRUE(g->rEditando());
  ASSERT_EQ(g->model()->rowCount(), 2);
  const int coluna = g->rNumCOL("QUANTIDADE");
  ASSERT_GE(coluna, 0);
  // As the user types: the cell chosen, the keys pressed where the focus is, Enter.
  const auto digitar = [&](const QString& Texto) {
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, coluna));
    for (const QChar c : Texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
  };
  boxes.clear();
  digitar("-3");
  // Refused once, in the words of the cell typed, the stored quantity kept.
  EXPECT_EQ(mensagens(), QStringList{"O  VALOR  -3  DE  Quantidade  NÃO  PODE  SER  NEGATIVO ..  CORRIJA  O  VALOR"});
  EXPECT_EQ(linhas("SELECT COALESCE(QUANTIDADE, 0) FROM FPRODUTO WHERE CODIGO = 'A'"), QStringList{"0"});
  boxes.clear();
  digitar("7");
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT QUANTIDADE FROM FPRODUTO WHERE CODIGO = 'A'"), QStringList{"7"});
}

}  // namespace

// A product's price row and photo row are the product's by its code and its number: a
// save changes the ones stored, also those written under another universal key, and
// adds one only where there is none, which the next save then changes.
TEST_F(ProdutoTest, AProductsPriceAndPhotoRowsAreChangedNotAddedAgain) {
  sql("INSERT INTO FPRECOPR (IdentificadorUNIVERSAL, CODIGO, GRUPO, PRECO) VALUES ('PRECO-A', 'A', 'LUZ', 10)");
  sql("INSERT INTO FFOTOPR (IdentificadorUNIVERSAL, NUM_PRODUTO, CODIGO, GRUPO) VALUES ('FOTO-A', 1, 'A', 'LUZ')");
  rShowProdutoNUMserie();
  TfrmProdutoNUMserie* f = frmProdutoNUMserie;
  ticks(3);
  for (const char* descricao : {"ITEM A 1", "ITEM A 2"}) {
    ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("A", QString()));
    por(f->dDESCRICAO, descricao);
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  }
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, CODIGO, DESCRICAO FROM FPRECOPR"),
            QStringList{"PRECO-A|A|ITEM A 2"});
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, NUM_PRODUTO, CODIGO FROM FFOTOPR"), QStringList{"FOTO-A|1|A"});

  kit("1,00", "1,00");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QString universal = linhas("SELECT IDENTIFICADORUNIVERSAL FROM FPRODUTO WHERE CODIGO = 'KIT1'").value(0);
  ASSERT_FALSE(universal.isEmpty());
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols(universal, QString()));
  por(f->dDESCRICAO, "KIT 2");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, DESCRICAO FROM FPRECOPR WHERE CODIGO = 'KIT1'"),
            QStringList{universal + "|KIT 2"});
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, NUM_PRODUTO FROM FFOTOPR WHERE CODIGO = 'KIT1'"),
            QStringList{universal + "|10"});
}

// The product's price (or photo) rows cannot be read at the save: no second row is added
// beside the stored one, the save is not done, and the user is told which table could
// not be read.
TEST_F(ProdutoTest, AProductWhosePriceRowsCannotBeReadIsNotSaved) {
  sql("INSERT INTO FPRECOPR (IdentificadorUNIVERSAL, CODIGO, GRUPO, PRECO) VALUES ('PRECO-A', 'A', 'LUZ', 10)");
  sql("INSERT INTO FFOTOPR (IdentificadorUNIVERSAL, NUM_PRODUTO, CODIGO, GRUPO) VALUES ('FOTO-A', 1, 'A', 'LUZ')");
  rShowProdutoNUMserie();
  TfrmProdutoNUMserie* f = frmProdutoNUMserie;
  ticks(3);
  ConexaoDOteste propria(banco->arquivo());
  ASSERT_TRUE(propria.erro().isEmpty()) << propria.erro().toStdString();
  const QStringList antes = linhas("SELECT IDENTIFICADORUNIVERSAL, CODIGO, DESCRICAO FROM FPRECOPR");
  for (const char* tabela : {"FPRECOPR", "FFOTOPR"}) {
    SCOPED_TRACE(tabela);
    ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("A", QString()));
    por(f->dDESCRICAO, "ITEM A NOVO");
    QString erro;
    ASSERT_TRUE(rTornarILEGIVEL(propria.db(), tabela, &erro)) << erro.toStdString();
    boxes.clear();
    EXPECT_FALSE(salvar(f->EpcaBARRA1));
    ASSERT_TRUE(rTornarLEGIVEL(propria.db(), tabela, &erro)) << erro.toStdString();
    EXPECT_TRUE(
        mensagens().join('|').contains(QStringLiteral("OS  REGISTROS  DE  %1  NÃO  PUDERAM  SER  LIDOS").arg(tabela)))
        << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, CODIGO, DESCRICAO FROM FPRECOPR"), antes);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FFOTOPR"), QStringList{"1"});
    EXPECT_EQ(linhas("SELECT DESCRICAO FROM FPRODUTO WHERE CODIGO = 'A'"), QStringList{"ITEM A"});
  }
}

// A stored product whose code is changed takes its supplier rows and serial numbers to the
// new code: none stay under the old one, where a product given that code afterwards
// finds none of them and takes none.
TEST_F(ProdutoTest, ACodeChangedTakesTheProductsRowsAlong) {
  sql("INSERT INTO FFORNEC (IdentificadorUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES ('F3', 3, 'LOCA SOM')");
  TfrmProdutoNUMserie* f = kit("20,00", "10,00");
  f->show();
  rTeclarCELULA(f->dsgbFORNECEDOR->SG, 0, "NUM_Fornecedor", "3");
  rTeclarCELULA(f->dsgbFORNECEDOR->SG, 0, "PRECO", "12,50");
  rTeclarCELULA(f->dsgCONSERTO->SG, 0, "NUM_SERIE", "SN-001");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QString fornecedores = "SELECT CODIGO, NUM_FORNECEDOR, PRECO FROM FFORNEPR ORDER BY NUMREGISTRO";
  const QString series = "SELECT CODIGO, NUM_SERIE FROM FNUMSERIE ORDER BY NUMREGISTRO";
  ASSERT_EQ(linhas(fornecedores), QStringList{"KIT1|3|12.5"});

  buscar(f->dNUM_PRODUTO, "10");
  ticks(2);
  por(f->dCODIGO, "KIT2");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT CODIGO FROM FPRODUTO WHERE NUM_PRODUTO = 10"), QStringList{"KIT2"});
  EXPECT_EQ(linhas(fornecedores), QStringList{"KIT2|3|12.5"});
  EXPECT_EQ(linhas(series), QStringList{"KIT2|SN-001"});

  // Loaded again under its new code, its rows are there and stay one each.
  buscar(f->dNUM_PRODUTO, "10");
  ticks(2);
  EXPECT_EQ(f->dsgCONSERTO->SG->rGetCELL(f->dsgCONSERTO->SG->RowINI, "NUM_SERIE").trimmed().toUpper(), "SN-001");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas(fornecedores), QStringList{"KIT2|3|12.5"});
  EXPECT_EQ(linhas(series), QStringList{"KIT2|SN-001"});

  // A new product given the old code starts without rows, and its save deletes none.
  f->EpcaBARRA1->rClear();
  por(f->dNUM_PRODUTO, "11");
  por(f->dCODIGO, "KIT1");
  f->sdGRUPO->ME->rSet("LUZ");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas(fornecedores), QStringList{"KIT2|3|12.5"});
  EXPECT_EQ(linhas(series), QStringList{"KIT2|SN-001"});
}

// A supplier typed by his number in the product's supplier list is the register's: Enter
// brings his name, a number left without Enter is looked up at the save, an unknown
// number or a row with no number is refused in words. The product's stock is no
// supplier's quantity.
TEST_F(ProdutoTest, ASupplierTypedByNumberIsStoredWithHisNameAndARowNeedsOne) {
  sql("INSERT INTO FFORNEC (IdentificadorUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL, FONE) VALUES ('F3', 3, 'LOCA SOM', "
      "'41 3333')");
  sql("INSERT INTO FFORNEC (IdentificadorUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES ('F4', 4, 'ECO AUDIO')");
  TfrmProdutoNUMserie* f = kit("20,00", "10,00");
  por(f->dQUANTIDADE, "500");
  f->show();
  TSG* g = f->dsgbFORNECEDOR->SG;
  rTeclarCELULA(g, 0, "NUM_Fornecedor", "3");
  EXPECT_EQ(g->rGetCELL(g->RowINI, "RAZ_SOCIAL").trimmed().toUpper(), "LOCA SOM");
  rTeclarCELULA(g, 0, "PRECO", "12,50");
  g->rSetCELL(g->RowINI + 1, "NUM_Fornecedor", "4");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QString fornecedores =
      "SELECT NUM_FORNECEDOR, UPPER(RAZ_SOCIAL), COALESCE(QUANTIDADE, 0) FROM FFORNEPR ORDER BY NUM_FORNECEDOR";
  EXPECT_EQ(linhas(fornecedores), (QStringList{"3|LOCA SOM|0", "4|ECO AUDIO|0"}));

  struct Caso {
    const char* Nome;
    const char* Numero;
    const char* Mensagem;
  };
  for (const Caso& c : {Caso{"no number", "", "O  CAMPO  NUM_FORNECEDOR  NA  LINHA  3"},
                        Caso{"unknown number", "9",
                             "O  VALOR  9  DE  nº forne. ( LINHA 3 )  NÃO  ESTÁ  CADASTRADO  EM  FORNECEDORES"}}) {
    SCOPED_TRACE(c.Nome);
    buscar(f->dNUM_PRODUTO, "10");
    ticks(2);
    g->rSetCELL(g->RowINI + 2, "NUM_Fornecedor", QString::fromUtf8(c.Numero));
    g->rSetCELL(g->RowINI + 2, "PRECO", "5,00");
    boxes.clear();
    EXPECT_FALSE(salvar(f->EpcaBARRA1));
    EXPECT_TRUE(mensagens().join('|').contains(QString::fromUtf8(c.Mensagem))) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas(fornecedores), (QStringList{"3|LOCA SOM|0", "4|ECO AUDIO|0"}));
  }
}

// After a save the supplier list shows its first columns again: the next product's
// supplier is typed where the user sees the number's column.
TEST_F(ProdutoTest, ASaveBringsTheSupplierListBackToItsFirstColumns) {
  sql("INSERT INTO FFORNEC (IdentificadorUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES ('F3', 3, 'LOCA SOM')");
  TfrmProdutoNUMserie* f = kit("20,00", "10,00");
  f->show();
  TSG* g = f->dsgbFORNECEDOR->SG;
  rTeclarCELULA(g, 0, "NUM_Fornecedor", "3");
  rTeclarCELULA(g, 0, "FAX", "41 2222");
  ticks(1);
  QScrollBar* lado = g->horizontalScrollBar();
  lado->setValue(lado->maximum());
  ASSERT_GT(lado->value(), lado->minimum());
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(lado->value(), lado->minimum());
}
