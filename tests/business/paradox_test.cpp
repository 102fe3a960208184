// The main forms on a Paradox main server: a client, a product, a quote with items and
// instalments (approved into an order) and an order, saved through the real forms and
// read back by them, on a store whose tables the schema's Paradox creation made; an
// older installation's clients brought in from its table file.
#include "app/declaracoestabelas.h"
#include "app/tft.h"
#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigitensmininew.h"
#include "business/grades/tdigitensnew.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "business/cadastros/tfrmprodutonumserie.h"
#include "core/texto/convert.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tsg.h"
#include "entry/tsoftdigite.h"
#include "reports/layouts/tfrmglobal.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/digitar.h"
#include "tests/support/documentos.h"
#include "tests/support/tabelapx.h"

#include <QPushButton>
#include <QTest>

namespace {

// Each test seeds rows by SQL, fills a real form, saves it, checks the stored rows, then empties
// the form and loads the record again, so both directions are exercised on the Paradox store.
class ParadoxFORMs : public CadastrosTest {
protected:
  void SetUp() override {
    // Calls the grandparent's SetUp, skipping the one of CadastrosTest, because the store is
    // prepared below as a Paradox one. TearDown still goes through CadastrosTest.
    SistemaTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // store would be prepared on a half-made system.
    if (HasFatalFailure()) return;
    rPrepararDOCUMENTOs(banco, {"fEndFisc", "fAgenciaCONTATO", "fGrupo", "fPessoas", "fPrecoPR", "fFotoPR"}, QString(),
                        IsPARADOX);
  }
  void TearDown() override {
    // Deleted before the base teardown, while what the fixture set up is still there. Deleting a
    // null pointer does nothing, so a test that made no such form passes here too.
    delete frmGLOBAL.data();
    CadastrosTest::TearDown();
  }
  QString todas() const { return mensagens().join('\n'); }
  // The condition is pasted in as SQL text, and an empty one counts the whole table. An empty
  // result list gives an empty string, which toInt turns into 0.
  int contar(const QString& tabela, const QString& where = QString()) const {
    return linhas("SELECT COUNT(*) FROM " + tabela + (where.isEmpty() ? QString() : " WHERE " + where))
        .value(0)
        .toInt();
  }
  void cliente() { sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES (7, 'FESTAS LTDA', 'N')"); }
  // The stock matters because the product is stored with VERIFICARESTOQUE 'S'; the documents below
  // ask for no more than the quantity given here.
  void produto(int num, const QString& g, const QString& c, const QString& d, double qtd, double preco) {
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, VERIFICARESTOQUE) VALUES "
        "(?, ?, ?, ?, ?, ?, 'S')",
        {num, g, c, d, qtd, preco});
  }
  // Fills a grid row counted from 0 by setting its cells directly, with no key events. A caller
  // that needs the row's arithmetic must run it afterwards, as the quote test does.
  static void item(TSG* g, int linha, const QString& grupo, const QString& codigo, const QString& qtd,
                   const QString& preco = QString()) {
    const int r = g->RowINI + linha;
    g->rSetCELL(r, "GRUPO", grupo);
    g->rSetCELL(r, "CODIGO", codigo);
    g->rSetCELL(r, "QUANTIDADE", qtd);
    // Without a price, DIARIAs and PRECO stay untouched. The order form's item grid has no PRECO
    // column, so its rows are filled this way.
    if (!preco.isEmpty()) {
      g->rSetCELL(r, "DIARIAs", "1");
      g->rSetCELL(r, "PRECO", preco);
    }
  }
  // The codes of the grid's filled rows, in order.
  static QStringList codigos(TSG* g) {
    QStringList r;
    // RowFIM is itself a data row, hence the <=. Blank rows are skipped, so a gap between items
    // does not show in the result.
    for (int l = g->RowINI; l <= g->RowFIM; ++l)
      if (!g->rGetCELL(l, "CODIGO").trimmed().isEmpty()) r << g->rGetCELL(l, "CODIGO").trimmed();
    return r;
  }
};

}  // namespace

TEST_F(ParadoxFORMs, AClientIsSavedAndComesBack) {
  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  por(f->dNUM_Cliente, "5");
  por(f->dRaz_Social, QString::fromUtf8("ANA EVENTOS E AÇÃO"));
  // The e-mail lives in a grid of its own on the form, yet its first row is expected back in the
  // EMAIL column of the client's row.
  f->dsgEMAIL->SG->rSetCELL(f->dsgEMAIL->SG->RowINI, "Email", "ana@x.com");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << todas().toStdString();
  // NUM_TABELA 1 and RESTRICAO N were not typed here; the save supplied them. The accented name
  // shows that the text survives the store's encoding.
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL, NUM_TABELA, RESTRICAO, EMAIL FROM FCLIENTE"),
            QStringList{QString::fromUtf8("5|ANA EVENTOS E AÇÃO|1|N|ana@x.com")});
  // The store numbered the row.
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE WHERE NUMREGISTRO > 0"), QStringList{"1"});

  f->EpcaBARRA1->rClear();
  // Proves the form is empty, so the name and e-mail checked next can only have come from the
  // search.
  ASSERT_TRUE(f->dRaz_Social->ME->rTexto().trimmed().isEmpty());
  buscar(f->dNUM_Cliente, "5");
  ticks(1);
  EXPECT_EQ(f->dRaz_Social->ME->rTexto().trimmed(), QString::fromUtf8("ANA EVENTOS E AÇÃO"));
  EXPECT_EQ(f->dsgEMAIL->SG->rGetCELL(f->dsgEMAIL->SG->RowINI, "Email").trimmed(), "ana@x.com");

  // Saved again after a change: the same row, changed.
  por(f->dRaz_Social, "ANA FESTAS");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << todas().toStdString();
  // The query has no WHERE, so a save that inserted a second row instead of changing the first
  // would add an element and fail.
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE"), QStringList{"5|ANA FESTAS"});
}

// An older installation's client table file in the data folder: the first start brings
// its rows into the store, and the client register finds them.
TEST_F(ParadoxFORMs, AnOlderInstallationsClientsComeInAtTheFirstStartAndShowOnTheRegister) {
  // With the table gone, the rows found later must come from the file written next.
  sql("DROP TABLE FCLIENTE");
  // Each record lists its values in the order of the fields above it. The second one leaves
  // NUM_TABELA and CADASTRO null, to follow missing values through the import.
  ASSERT_TRUE(rGravarPXteste(
      DirSYS + "paradox/fCliente.DB",
      {{"NumREGISTRO", pxfAutoInc, 4},
       {"NUM_CLIENTE", pxfLong, 4},
       {"RAZ_SOCIAL", pxfAlpha, 60},
       {"NUM_TABELA", pxfLong, 4},
       {"CADASTRO", pxfDate, 4}},
      {{1, 7, QString::fromUtf8("FESTAS E AÇÃO"), 2, QDate(2017, 5, 2)}, {2, 8, "BUFFET", QVariant(), QVariant()}}));
  // One start's schema pass over the client table.
  TabelasSYS.removeIf([](const TabelasLIST& t) { return t.Tabela == "FCLIENTE"; });
  // Works on a copy, so forcing the creation does not alter the registered declaration.
  DeclaracaoTABELA d = *rDeclaracaoTABELA("fCliente");
  d.ForceCREATE = true;
  rCriarESQUEMA({d});
  rLiberarESQUEMA();
  // A null reads as empty text, so client 8 ends in two bare separators: the import keeps the
  // missing price table and date empty instead of filling in a default.
  ASSERT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL, NUM_TABELA, CADASTRO FROM FCLIENTE ORDER BY NUM_CLIENTE"),
            (QStringList{QString::fromUtf8("7|FESTAS E AÇÃO|2|2017-05-02"), "8|BUFFET||"}))
      << todas().toStdString();

  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  buscar(f->dNUM_Cliente, "7");
  ticks(1);
  EXPECT_EQ(f->dRaz_Social->ME->rTexto().trimmed(), QString::fromUtf8("FESTAS E AÇÃO"));
  EXPECT_EQ(f->dNUM_TABELA->ME->rTexto().trimmed(), "2");
  // Searched without clearing the form first, so client 8 must replace what client 7 left on it.
  buscar(f->dNUM_Cliente, "8");
  ticks(1);
  EXPECT_EQ(f->dRaz_Social->ME->rTexto().trimmed(), "BUFFET");
  // Covers the import and both searches: none of them may have shown the user a message.
  EXPECT_TRUE(mensagens().isEmpty()) << todas().toStdString();
}

TEST_F(ParadoxFORMs, AProductWithItsKitIsSavedAndComesBack) {
  produto(1, "LUZ", "A", "ITEM A", 4, 10);
  produto(2, "LUZ", "B", "ITEM B", 4, 5);
  rShowProdutoNUMserie();
  TfrmProdutoNUMserie* f = frmProdutoNUMserie;
  ticks(3);
  por(f->dNUM_PRODUTO, "10");
  por(f->dCODIGO, "KIT1");
  f->sdGRUPO->ME->rSet("LUZ");
  por(f->dDESCRICAO, "KIT DE LUZ");
  // This typed price does not last: the save stores the sum of the kit's items, 2 x 10 + 1 x 5 =
  // 25. The minimum of 30 is stored as typed, although it is higher.
  por(f->dPRECO, "20,00");
  por(f->dMINIMO, "30,00");
  item(f->dsgbITENs->SG, 0, "LUZ", "A", "2");
  item(f->dsgbITENs->SG, 1, "LUZ", "B", "1");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT GRUPO, DESCRICAO, PRECO, MINIMO FROM FPRODUTO WHERE CODIGO = 'KIT1'"),
            QStringList{"LUZ|KIT DE LUZ|25|30"});
  EXPECT_EQ(linhas("SELECT GRUPO, CODIGO, QUANTIDADE FROM FITENSPR WHERE NUM_PRODUTO = 10 ORDER BY CODIGO"),
            (QStringList{"LUZ|A|2", "LUZ|B|1"}));

  f->EpcaBARRA1->rClear();
  buscar(f->dNUM_PRODUTO, "10");
  ticks(1);
  EXPECT_EQ(f->dDESCRICAO->ME->rTexto().trimmed(), "KIT DE LUZ");
  // Compared as a number, so the decimal format shown in the field does not matter.
  EXPECT_DOUBLE_EQ(rUTILstrToFLOAT(f->dPRECO->ME->rTexto()), 25.0);
  EXPECT_EQ(codigos(f->dsgbITENs->SG), (QStringList{"A", "B"}));
}

TEST_F(ParadoxFORMs, AQuoteWithItemsAndInstalmentsIsSavedComesBackAndBecomesAnOrder) {
  cliente();
  produto(1, "G1", "C1", "CAIXA", 9, 10);
  produto(2, "G1", "C2", "MESA", 9, 15);
  sql("INSERT INTO FEMPRESA (NUM_EMPRESA, GETPRECOSENHA, LIBERAPRECOMINIMO) VALUES (1, 'N', 'N')");
  rShowOrcaEVENTO();
  ticks(3);
  TfrmOrcaEVENTO* f = frmOrcaEVENTO;
  f->dOrcamento->ME->rSet("120");
  f->sdNUM_CLIENTE->ME->rSet("7");
  f->dpPeriodoEVENTO->meDataINI->rSet("10/03/18");
  f->dpPeriodoEVENTO->meDataFIM->rSet("12/03/18");
  f->ddhENTREGA->meDATA->rSet("10/03/18");
  f->ddhRETORNO->meDATA->rSet("12/03/18");
  TSG* g = f->difPRODUTOs->SG;
  // The items come to 2 x 10 + 1 x 15 = 35 for one DIARIAs, which the two instalments of 17,50
  // below match exactly.
  item(g, 0, "G1", "C1", "2", "10,00");
  item(g, 1, "G1", "C2", "1", "15,00");
  // As the grid does when the user leaves it: the rows' arithmetic and the total.
  g->rCamposCALCULADOS();
  // The total comes after the rows' own arithmetic because it adds up what that step calculated.
  g->rCamposTOTALIZAR();
  g->rExit();
  // Two instalments typed into the payment grid.
  TSG* parcelas = f->dprRECEBER->SG;
  // The days come out as 30 and 60, which gives the later ORDER BY DIAS a fixed order.
  for (int i = 0; i < 2; ++i) {
    parcelas->rSetCELL(parcelas->RowINI + i, "DIAS", QString::number(30 * (i + 1)));
    parcelas->rSetCELL(parcelas->RowINI + i, "VALOR", "17,50");
  }
  ASSERT_TRUE(f->EpcaBARRA1->rSalvar(false, false, false)) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, DATAINI, DATAFIM, ENTREGA, RETORNO FROM FORCA WHERE ORCAMENTO = '120'"),
            QStringList{"7|2018-03-10|2018-03-12|2018-03-10|2018-03-12"});
  EXPECT_EQ(linhas("SELECT CODIGO, QUANTIDADE, PRECO FROM FIORCA WHERE ORCAMENTO = '120' ORDER BY CODIGO"),
            (QStringList{"C1|2|10", "C2|1|15"}));
  EXPECT_EQ(linhas("SELECT DIAS, VALOR FROM FORCAREC WHERE ORCAMENTO = '120' ORDER BY DIAS"),
            (QStringList{"30|17.5", "60|17.5"}));

  f->EpcaBARRA1->rClear();
  // The grid must be empty here, or the codes checked after loading could be leftovers of the
  // typing.
  ASSERT_TRUE(codigos(g).isEmpty());
  f->dOrcamento->ME->setFocus();
  f->dOrcamento->ME->rSet("120");
  // Enter on the focused number field is what loads the stored quote; setting the text alone just
  // fills the field.
  tecla(f->dOrcamento->ME, Qt::Key_Return, QStringLiteral("\r"));
  ticks(1);
  EXPECT_EQ(f->sdNUM_CLIENTE->ME->rTexto().trimmed(), "7");
  EXPECT_EQ(f->dpPeriodoEVENTO->meDataINI->text(), "10/03/18");
  EXPECT_EQ(codigos(g), (QStringList{"C1", "C2"}));
  EXPECT_EQ(parcelas->rGetCELL(parcelas->RowINI + 1, "DIAS").trimmed(), "60");
  EXPECT_DOUBLE_EQ(rUTILstrToFLOAT(parcelas->rGetCELL(parcelas->RowINI + 1, "VALOR")), 17.5);

  // Approved: the order, its items and instalments written together.
  boxes.clear();
  // The answers are queued before the click because the approval's questions open while the click
  // is still running.
  for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
  f->sbAprovarORCAMENTO->click();
  const QString p = linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120'").value(0);
  // The number is pasted into the queries below, so an empty or zero one, meaning no order was
  // made, stops the test here.
  ASSERT_FALSE(p.isEmpty() || p == "0") << todas().toStdString();
  EXPECT_EQ(linhas("SELECT ORCAMENTO FROM FPEDI WHERE PEDIDO = " + p), QStringList{"120"});
  EXPECT_EQ(contar("FIPEDI", "PEDIDO = " + p), 2);
  // Each receivable is named after the order and its position, so order 45 would give 45-1 and
  // 45-2. Rows without a value are left out.
  EXPECT_EQ(linhas("SELECT PARCELA FROM FRECEBER WHERE PEDIDO = " + p + " AND VALOR > 0 ORDER BY DIAS"),
            (QStringList{p + "-1", p + "-2"}));
}

TEST_F(ParadoxFORMs, AnOrderIsSavedAndComesBack) {
  cliente();
  produto(1, "SOM", "CX1", "CAIXA ATIVA", 5, 0);
  produto(2, "LUZ", "PAR", "PAR LED", 3, 0);
  sql("INSERT INTO FEMPRESA (NUM_EMPRESA, ESTOQUENEGATIVO) VALUES (1, 'S')");
  rShowPedidoEVENTO();
  ticks(3);
  TfrmPedidoEVENTO* f = frmPedidoEVENTO;
  f->dPEDIDO->ME->rSet("300");
  f->sdNUM_CLIENTE->ME->rSet("7");
  f->sdRaz_Social->ME->rSet("FESTAS LTDA");
  f->ddEmissao->ME->rSet("01/03/18");
  f->dpPeriodoEVENTO->meDataINI->rSet("10/03/18");
  f->dpPeriodoEVENTO->meDataFIM->rSet("12/03/18");
  f->ddhENTREGA->meDATA->rSet("10/03/18");
  f->ddhRETORNO->meDATA->rSet("12/03/18");
  TSG* g = f->difPRODUTOs->SG;
  item(g, 0, "SOM", "CX1", "2");
  // Asks for the whole stock of 3, the largest quantity that causes no shortage.
  item(g, 1, "LUZ", "PAR", "3");
  f->dCustoTRANSPORTE->ME->rSet("200,00");
  boxes.clear();
  // Answers no to the question about printing the order, which follows a successful save.
  boxes.pushButton(NAO);
  ASSERT_TRUE(f->EpcaBARRA1->rSalvar(false, false, false)) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, EMISSAO, ENTREGA, RETORNO FROM FPEDI WHERE PEDIDO = '300'"),
            QStringList{"7|2018-03-01|2018-03-10|2018-03-12"});
  EXPECT_EQ(linhas("SELECT CODIGO, QUANTIDADE FROM FIPEDI WHERE PEDIDO = '300' ORDER BY CODIGO"),
            (QStringList{"CX1|2", "PAR|3"}));
  // The transport cost becomes a payable of kind C. The costs left blank get rows of the same kind
  // with value 0, which the condition filters out.
  EXPECT_EQ(linhas("SELECT VALOR FROM FPAGAR WHERE PEDIDO = '300' AND TIPO_DOCUMENTO = 'C' AND VALOR > 0"),
            QStringList{"200"});

  f->EpcaBARRA1->rClear();
  ASSERT_TRUE(codigos(g).isEmpty());
  f->dPEDIDO->ME->setFocus();
  f->dPEDIDO->ME->rSet("300");
  tecla(f->dPEDIDO->ME, Qt::Key_Return, QStringLiteral("\r"));
  ticks(1);
  EXPECT_EQ(f->sdRaz_Social->ME->rTexto().trimmed(), "FESTAS LTDA");
  EXPECT_EQ(f->ddhRETORNO->meDATA->text(), "12/03/18");
  EXPECT_EQ(codigos(g), (QStringList{"CX1", "PAR"}));
  // The cost was cleared with the rest of the form, so 200 here shows that it is loaded back with
  // the order.
  EXPECT_DOUBLE_EQ(rUTILstrToFLOAT(f->dCustoTRANSPORTE->ME->rTexto()), 200.0);
}
