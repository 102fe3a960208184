// The order item frame with suppliers: the sub-grid follows the current item, the
// supplier list narrows to the item's suppliers or falls back to every supplier, the
// supplier rows of every item survive a save, a failed save and a reload, and the rental
// stock check counts the item's sub-rented quantity.
#include "business/documentos/regraseventos.h"
#include "business/grades/tdigitensfornecedor.h"
#include "tests/business/negocio_fixture.h"

#include "entry/barra/tepcagridmini.h"
#include "ui/caixas/vertexto.h"

#include <functional>

namespace {

class ItensFORNECEDOR : public NegocioTest {
protected:
  QStringList tabelasEXTRAS() const override { return {"fPedi", "fIPedi", "fFornePRped", "fFornec"}; }

  void SetUp() override {
    NegocioTest::SetUp();
    if (HasFatalFailure()) return;
    for (const auto& [num, nome] : {std::pair{1, "ALFA"}, {2, "BETA"}, {3, "GAMA"}})
      BancoDECLARADO::sql(QStringLiteral("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL, FONE) VALUES (?, ?, '1')"),
                          {num, QString::fromUtf8(nome)});
    for (const auto& [num, nome] : {std::pair{1, "ALFA"}, {2, "BETA"}})
      BancoDECLARADO::sql(QStringLiteral("INSERT INTO FFORNEPR (NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, CODIGO) "
                                         "VALUES (?, ?, 'G', 'A')"),
                          {num, QString::fromUtf8(nome)});
    produto("G", "A", "CAIXA", 10, 0, 5);
    produto("G", "B", "MESA", 10, 0, 5);
    produto("G", "C", "TENDA", 10, 0, 5);
  }

  // The operational order's configuration on a host with the order number, the
  // delivery and return dates and an edit bar writing the order's tables.
  void montarPEDIDO(const PropriedadesCONTROLE& extras = {}) {
    form = novoFORMULARIO(QStringLiteral("frmPedidoTESTE"));
    const PropriedadesCONTROLE p = rComPROPRIEDADES(
        {{"BARRAnoTOPO", false},
         {"exibirSoBOTOES", true},
         {"BOTOES", int(TDigITENsNEW::verClear)},
         {"AlturaLINHA", 18},
         {"LarguraCOLUNA", 18},
         {"InfoDIGITEcols", QStringList{"Codigo;CODIGO;C;30;0;", "Grupo;GRUPO;C;20;0;", "Descrição;DESCRICAO;C;40;0;",
                                        "Local;LOCAL_DO_EQUIPAMENTO;C;40;0;", "Qtd.;QUANTIDADE;N;7;0;"}},
         {"CamposBUSCApreenche", "Grupo;on;Codigo;Descricao;on"},
         {"CamposPESQUISApreenche", "Grupo;Codigo;Descricao"},
         {"TabelaDESTINO", "fIPedi"},
         {"TabelaORIGEM", "fIPedi"},
         {"TabelaDIGITE", "fProduto;oCodigo"},
         {"TabelaPESQUISA", "fProduto;oCodigo"},
         {"TabelaCONCERTO", "fNumSERIE"},
         {"TabelaITENsPRODUTO", "fItensPR"},
         {"TIPOdoESTOQUE", int(TEaluguelPRODUTO)},
         {"InfoDIGITEcolsFORNE", QStringList{"Nº forne.;NUM_Fornecedor;N;7;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                                             "Quantidade;Quantidade;n;9;0;", "Fone;FONE;C;20;0;off;",
                                             "Grupo;GRUPO;C;10;0;off;", "Codigo;CODIGO;C;20;0;off;"}},
         {"TabelaDESTINOfornecedor", "fFornePRped"},
         {"TabelaORIGEMfornecedor", "fFornePRped"},
         {"TituloITENs", "Itens"},
         {"TituloPESQproduto", "lista  de  produtos"},
         {"TituloPESQfornecedores", "lista  de  fornecedores"},
         {"QuantidadeLINHAS", 99}},
        extras);
    const QString recusas =
        rMontarFORMULARIO(form, {{nullptr, "TDigite", "dPEDIDO", {8, 4}, {{"InfoDIGITE", "Pedido;PEDIDO;c;10;0;"}}},
                                 {nullptr, "TDigite", "dENTREGA", {120, 4}, {{"InfoDIGITE", "Entrega;Entrega;D;8;0;"}}},
                                 {nullptr, "TDigite", "dRETORNO", {240, 4}, {{"InfoDIGITE", "Retorno;Retorno;D;8;0;"}}},
                                 {nullptr, "TDigITENsFORNECEDOR", "difPRODUTOs", {8, 50, 880, 330}, p}});
    ASSERT_TRUE(recusas.isEmpty()) << recusas.toStdString();
    pedido = form->findChild<TDigite*>(QStringLiteral("dPEDIDO"));
    forne = form->findChild<TDigITENsFORNECEDOR*>(QStringLiteral("difPRODUTOs"));
    ASSERT_TRUE(forne);
    forne->setCampoCHAVE(pedido);
    itens = forne;
    orcamento = pedido;
    barra = rCriarCONTROLE<TEpcaBARRA>(
        form, QStringLiteral("EpcaBARRA1"), {0, 385},
        {{"PESQdigite1", QVariant::fromValue<QWidget*>(pedido)},
         {"TABELAsCADASTRO", QStringList{"fPedi;oPEDIDO", "fIPedi;oPEDIDO", "fFornePRped;oPEDIDO"}}});
    // As the order forms do: the frame's products' total has no column on an order.
    rNaoSALVARforaDAStabelas(barra->getTABELAsCADASTRO(), {forne});
    form->findChild<TDigite*>(QStringLiteral("dENTREGA"))->ME->rSet(QStringLiteral("01/03/24"));
    form->findChild<TDigite*>(QStringLiteral("dRETORNO"))->ME->rSet(QStringLiteral("03/03/24"));
    ticks(3);
  }

  void item(qint32 linha, const QString& codigo, const QString& quantidade = QStringLiteral("1")) {
    escrever(linha, "GRUPO", "G");
    escrever(linha, "CODIGO", codigo);
    escrever(linha, "QUANTIDADE", quantidade);
  }
  // Makes the sub-grid follow the row, as a click in its quantity does.
  void irPARA(qint32 linha) {
    selecionar(linha, "QUANTIDADE");
    forne->rGetSetFORNECEDOR();
  }
  TSG* sub() const { return forne->sgFornePR; }
  void fornecedor(qint32 linha, int num, const QString& quantidade) {
    sub()->rSetCELL(sub()->RowINI + linha, "NUM_Fornecedor", QString::number(num));
    sub()->rSetCELL(sub()->RowINI + linha, "RAZ_SOCIAL", QStringLiteral("F%1").arg(num));
    sub()->rSetCELL(sub()->RowINI + linha, "Quantidade", quantidade);
  }
  // The sub-grid's filled rows as "number:quantity:code".
  QStringList mostrados() const {
    QStringList r;
    for (qint32 l = sub()->RowINI; l <= sub()->RowFIM; ++l)
      if (!sub()->rGetCELL(l, "NUM_Fornecedor").isEmpty())
        r << sub()->rGetCELL(l, "NUM_Fornecedor") + ":" + sub()->rGetCELL(l, "Quantidade") + ":" +
                 sub()->rGetCELL(l, "CODIGO");
    return r;
  }
  // Items A, B and C with a supplier each; C's grid row emptied, the sub-grid showing C's
  // suppliers or A's; the order saved keeps A's and B's.
  void removerC(bool Mostrando, const QString& Numero) {
    montarPEDIDO();
    item(0, "A");
    item(1, "B");
    item(2, "C");
    irPARA(0);
    fornecedor(0, 1, "2");
    irPARA(1);
    fornecedor(0, 2, "1");
    irPARA(2);
    fornecedor(0, 3, "1");
    if (!Mostrando) irPARA(0);
    grade()->rClearROW(grade()->RowINI + 2);
    pedido->ME->rSet(Numero);
    boxes.clear();
    EXPECT_TRUE(barra->rSalvar(false, false, false)) << mensagens().join('\n').toStdString();
    EXPECT_EQ(linhas("SELECT NUM_FORNECEDOR, CODIGO FROM FFORNEPRPED WHERE PEDIDO = '" + Numero + "' ORDER BY CODIGO"),
              (QStringList{"1|A", "2|B"}));
  }
  qint32 listados() const {
    auto* m = forne->egmFORNECEDOR->DBG->model();
    return m ? m->rowCount() : -1;
  }

  TDigite* pedido = nullptr;
  TDigITENsFORNECEDOR* forne = nullptr;
};

}  // namespace

TEST_F(ItensFORNECEDOR, SubGridFollowsTheItemAndTheListNarrowsToItsSuppliers) {
  montarPEDIDO();
  item(0, "A");
  item(1, "B");
  item(2, "C");
  irPARA(0);
  EXPECT_EQ(listados(), 2);  // the item's two suppliers
  fornecedor(0, 1, "2");
  fornecedor(1, 2, "3");
  irPARA(1);
  EXPECT_TRUE(mostrados().isEmpty());
  irPARA(0);
  EXPECT_EQ(mostrados(), (QStringList{"1:2:A", "2:3:A"}));
  EXPECT_DOUBLE_EQ(forne->rQtdFORNECEDOR("g", " a"), 5);

  // Nobody supplies C: an empty sub-grid and every supplier listed; a supplier picked
  // from that list belongs to C.
  irPARA(2);
  EXPECT_TRUE(mostrados().isEmpty());
  EXPECT_EQ(listados(), 3);
  forne->rDuploCLICKfornecedor();
  sub()->rSetCELL(sub()->RowINI, "Quantidade", "1");
  irPARA(0);
  irPARA(2);
  ASSERT_EQ(mostrados().size(), 1);
  EXPECT_TRUE(mostrados()[0].endsWith(":1:C")) << mostrados()[0].toStdString();

  // The clear button drops every supplier of the row's item from the work table.
  irPARA(0);
  sub()->rSelecionar(sub()->rNumCOL("NUM_Fornecedor"), sub()->RowINI);
  forne->sbClearFClick();
  EXPECT_TRUE(forne->rFiltroTMP("G", "A").isEmpty());
  EXPECT_EQ(mostrados(), QStringList{"2:3:A"});
}

// More rows than the old seven-row window, one item holding eight, all written and
// all back after a reload; a stored row without quantity comes back too, and a save
// keeps it.
TEST_F(ItensFORNECEDOR, EverySupplierRowOfTheOrderIsSavedAndComesBack) {
  for (int num : {10, 11, 12, 13, 14, 15, 16, 17, 30, 40, 99})
    BancoDECLARADO::sql(QStringLiteral("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (?, ?)"),
                        {num, QStringLiteral("F%1").arg(num)});
  montarPEDIDO();
  item(0, "A");
  item(1, "B");
  item(2, "C");
  irPARA(0);
  for (int i = 0; i < 8; ++i) fornecedor(i, 10 + i, "1");
  irPARA(1);
  fornecedor(0, 30, "2");
  irPARA(2);
  fornecedor(0, 40, "3");
  irPARA(0);
  pedido->ME->rSet(QStringLiteral("55"));
  barra->rSalvar();
  EXPECT_EQ(linhas("SELECT CODIGO, COUNT(*), SUM(QUANTIDADE) FROM FFORNEPRPED WHERE PEDIDO = '55' "
                   "GROUP BY CODIGO ORDER BY CODIGO"),
            (QStringList{"A|8|8", "B|1|2", "C|1|3"}));
  EXPECT_TRUE(forne->rLinhasTMP().isEmpty());

  BancoDECLARADO::sql(QStringLiteral(
      "INSERT INTO FFORNEPRPED (IdentificadorUNIVERSAL, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, "
      "CODIGO) SELECT IdentificadorUNIVERSAL, '55', 99, 'F99', 'G', 'B' FROM FPEDI WHERE PEDIDO = '55'"));
  pedido->ME->setFocus();
  teclar("55");
  enter();
  EXPECT_EQ(forne->rLinhasTMP().size(), 11);
  EXPECT_EQ(forne->rFiltroTMP("G", "B").size(), 2);
  irPARA(0);
  EXPECT_EQ(mostrados().size(), 8);
  EXPECT_TRUE(barra->rSalvar(false, false, false));
  EXPECT_EQ(linhas("SELECT CODIGO, COUNT(*) FROM FFORNEPRPED WHERE PEDIDO = '55' GROUP BY CODIGO ORDER BY CODIGO"),
            (QStringList{"A|8", "B|2", "C|1"}));
}

// A stored supplier row with no universal key (written outside the program) is the
// order's by its number: a reload and a save keep it once, under the order's key.
TEST_F(ItensFORNECEDOR, ARowStoredWithoutAUniversalKeyIsKeptOnceAndTakesTheOrders) {
  for (int num : {10, 30})
    BancoDECLARADO::sql(QStringLiteral("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (?, ?)"),
                        {num, QStringLiteral("F%1").arg(num)});
  montarPEDIDO();
  item(0, "A");
  item(1, "B");
  irPARA(0);
  fornecedor(0, 10, "1");
  irPARA(1);
  fornecedor(0, 30, "2");
  irPARA(0);
  pedido->ME->rSet(QStringLiteral("55"));
  barra->rSalvar();
  BancoDECLARADO::sql(QStringLiteral("UPDATE FFORNEPRPED SET IdentificadorUNIVERSAL = NULL WHERE CODIGO = 'A'"));
  pedido->ME->setFocus();
  teclar("55");
  enter();
  EXPECT_TRUE(barra->rSalvar(false, false, false));
  EXPECT_EQ(linhas("SELECT CODIGO || '|' || NUM_FORNECEDOR || '|' || CAST(QUANTIDADE AS INTEGER) FROM FFORNEPRPED "
                   "WHERE PEDIDO = '55' ORDER BY CODIGO"),
            (QStringList{"A|10|1", "B|30|2"}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FFORNEPRPED f JOIN FPEDI p ON p.PEDIDO = f.PEDIDO "
                   "WHERE f.IdentificadorUNIVERSAL = p.IdentificadorUNIVERSAL"),
            QStringList{"2"});
}

// A save that fails after the sub-grid was loaded with the whole order leaves the form
// as it was: moving to another item, checking stock or saving again keeps one copy of
// each supplier row, and an edit made meanwhile is kept.
TEST_F(ItensFORNECEDOR, AFailedSaveLeavesOneCopyOfEachSupplierRow) {
  montarPEDIDO();
  item(0, "A", "10");
  item(1, "B");
  irPARA(0);
  fornecedor(0, 1, "4");
  fornecedor(1, 2, "1");
  irPARA(1);
  fornecedor(0, 3, "2");
  irPARA(0);
  forne->rSaveJAok();  // the bar's step before it writes; the write then fails
  EXPECT_EQ(mostrados().size(), 3);
  for (qint32 r = sub()->RowINI; r <= sub()->RowFIM; ++r)  // B's supplier, edited
    if (sub()->rGetCELL(r, "CODIGO") == u"B") sub()->rSetCELL(r, "Quantidade", "5");
  irPARA(1);
  EXPECT_EQ(forne->rLinhasTMP().size(), 3);
  EXPECT_EQ(mostrados(), QStringList{"3:5:B"});
  irPARA(0);
  EXPECT_EQ(forne->rQtdFORNECEDOR("G", "A"), 5.0);
  forne->rSaveJAok();
  EXPECT_FALSE(forne->rESTOQUE("G", "B", QString(), 99, false));
  EXPECT_EQ(forne->rLinhasTMP().size(), 3);
  pedido->ME->rSet(QStringLiteral("56"));
  barra->rSalvar();
  EXPECT_EQ(linhas("SELECT CODIGO, COUNT(*), SUM(QUANTIDADE) FROM FFORNEPRPED WHERE PEDIDO = '56' "
                   "GROUP BY CODIGO ORDER BY CODIGO"),
            (QStringList{"A|2|5", "B|1|5"}));
}

// 10 wanted, 4 sub-rented: the check asks for 10 with 4 from suppliers; with a
// positive-stock rule the row's quantity becomes exactly what the availability routine
// found free, own and sub-rented together (5 = 1 own + 4, 9 = 5 own + 4).
TEST_F(ItensFORNECEDOR, StockCheckCountsTheItemsSupplierQuantity) {
  const struct {
    bool positivo;
    int proprio;  // own units of the product
    const char* quantidade;
  } casos[] = {{false, 5, "10"}, {true, 5, "9"}, {true, 1, "5"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.proprio) + (c.positivo ? " positive" : ""));
    BancoDECLARADO::sql(QStringLiteral("UPDATE FPRODUTO SET QUANTIDADE = ? WHERE CODIGO = 'A'"), {c.proprio});
    montarPEDIDO({{"EstoquePOSITIVO", c.positivo}});
    item(0, "A", "10");
    item(1, "B", "1");
    irPARA(0);
    fornecedor(0, 1, "4");
    irPARA(1);  // the sub-grid now shows B: the check must still count A's suppliers
    EXPECT_EQ(forne->rQtdFORNECEDOR("G", "A"), 4.0);
    selecionar(0, "QUANTIDADE");
    EXPECT_FALSE(forne->rESTOQUE("G", "A", QString(), 10, false));
    const QString relato = fV1->ERROs.join('\n');
    EXPECT_TRUE(relato.contains(QStringLiteral("estão  sendo  solicitados  10"))) << relato.toStdString();
    EXPECT_TRUE(relato.contains(QStringLiteral("HÁ  APENAS  %1  DISPONIVEL").arg(c.proprio + 4)))
        << relato.toStdString();
    EXPECT_EQ(fV1->QtdDISPONIVEL, c.proprio + 4.0);
    EXPECT_EQ(celula(0, "QUANTIDADE"), QString::fromUtf8(c.quantidade));
    EXPECT_TRUE(forne->rESTOQUE("G", "A", QString(), c.proprio + 4, false));
    EXPECT_FALSE(forne->rESTOQUE("G", "NADA", QString(), 1, false));
  }
}

// A supplier's quantity is never negative, as an item's is not: typed into the sub-grid it
// is refused in words naming the column and line, and an order holding one saves nothing.
TEST_F(ItensFORNECEDOR, ANegativeSupplierQuantityIsRefusedInWordsAndNothingIsSaved) {
  montarPEDIDO();
  item(0, "A", "10");
  irPARA(0);
  fornecedor(0, 1, "");
  sub()->setFocus();
  sub()->rSelecionar(sub()->rNumCOL("Quantidade"), sub()->RowINI);
  boxes.clear();
  teclar("-4");
  enter();
  EXPECT_EQ(
      mensagens().value(0),
      QString::fromUtf8("O  VALOR  -4  DE  Quantidade ( LINHA 1 )  NÃO  PODE  SER  NEGATIVO ..  CORRIJA  O  VALOR"))
      << mensagens().join('\n').toStdString();

  // Left there, or put in by a paste, it stops the save.
  sub()->rSetCELL(sub()->RowINI, "Quantidade", "-4");
  pedido->ME->rSet(QStringLiteral("57"));
  boxes.clear();
  barra->rSalvar(false, false, false);
  EXPECT_TRUE(mensagens().join('\n').contains("NÃO  PODE  SER  NEGATIVO")) << mensagens().join('\n').toStdString();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPEDI"), QStringList{"0"});
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FFORNEPRPED"), QStringList{"0"});
}

// A supplier number typed into the sub-grid and confirmed with Enter fills the row as a
// pick from the list does: the item's own supplier record (no phone there), or the
// register's for a supplier the item has not. An unknown number is refused in words,
// its cell is emptied and keeps the cursor, and nothing is stored for it.
TEST_F(ItensFORNECEDOR, ASupplierNumberTypedIsLookedUpAndAnUnknownOneRefused) {
  montarPEDIDO();
  item(0, "A");
  irPARA(0);
  const qint32 num = sub()->rNumCOL("NUM_Fornecedor");
  const auto digitarNUMERO = [&](qint32 linha, const QString& numero) {
    sub()->setFocus();
    sub()->rSelecionar(num, sub()->RowINI + linha);
    teclar(numero);
    enter();
  };
  boxes.clear();
  digitarNUMERO(0, "1");
  digitarNUMERO(1, "3");
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
  const auto linha = [&](qint32 l) {
    QStringList r;
    for (const char* c : {"NUM_Fornecedor", "RAZ_SOCIAL", "FONE", "GRUPO", "CODIGO"})
      r << sub()->rGetCELL(sub()->RowINI + l, c).trimmed();
    return r.join('|');
  };
  EXPECT_EQ(linha(0), "1|ALFA||G|A");
  EXPECT_EQ(linha(1), "3|GAMA|1|G|A");
  EXPECT_EQ(sub()->Col(), sub()->rNumCOL("RAZ_SOCIAL"));  // Enter moved on

  digitarNUMERO(2, "99");
  EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8("FORNECEDOR  Nº  99  NÃO  CADASTRADO .. VERIFIQUE")});
  EXPECT_EQ(linha(2), "||||");
  EXPECT_EQ(sub()->Col(), num);
  EXPECT_EQ(sub()->Row(), sub()->RowINI + 2);

  sub()->rSetCELL(sub()->RowINI, "Quantidade", "2");
  sub()->rSetCELL(sub()->RowINI + 1, "Quantidade", "1");
  pedido->ME->rSet(QStringLiteral("58"));
  barra->rSalvar();
  EXPECT_EQ(linhas("SELECT NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, CODIGO, QUANTIDADE FROM FFORNEPRPED "
                   "WHERE PEDIDO = '58' ORDER BY NUM_FORNECEDOR"),
            (QStringList{"1|ALFA|G|A|2", "3|GAMA|G|A|1"}));
}

// A product's supplier row stored without the supplier's name (typed by number in the
// product register before it looked numbers up) gives the order the register's name.
TEST_F(ItensFORNECEDOR, AProductsSupplierRowWithoutANameGivesTheRegistersName) {
  BancoDECLARADO::sql(
      QStringLiteral("INSERT INTO FFORNEPR (NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, CODIGO) VALUES (3, NULL, 'G', 'A')"));
  montarPEDIDO();
  item(0, "A");
  irPARA(0);
  sub()->setFocus();
  sub()->rSelecionar(sub()->rNumCOL("NUM_Fornecedor"), sub()->RowINI);
  teclar("3");
  enter();
  EXPECT_EQ(sub()->rGetCELL(sub()->RowINI, "RAZ_SOCIAL").trimmed(), "GAMA");
  sub()->rSetCELL(sub()->RowINI, "Quantidade", "1");
  pedido->ME->rSet(QStringLiteral("58"));
  barra->rSalvar();
  EXPECT_EQ(linhas("SELECT NUM_FORNECEDOR, RAZ_SOCIAL FROM FFORNEPRPED WHERE PEDIDO = '58'"), QStringList{"3|GAMA"});
}

// The work table never keeps a supplier number that was not looked up: one the stock
// check stored before it was looked up, and then refused in the sub-grid, stops the save
// in words and is dropped; a known one is named at the save.
TEST_F(ItensFORNECEDOR, ASupplierNumberNeverLookedUpIsNeitherStoredBareNorStoredUnknown) {
  montarPEDIDO();
  item(0, "A", "10");
  irPARA(0);
  sub()->rSetCELL(sub()->RowINI, "NUM_Fornecedor", "9");
  sub()->rSetCELL(sub()->RowINI, "Quantidade", "1");
  sub()->rSetCELL(sub()->RowINI + 1, "NUM_Fornecedor", "3");
  sub()->rSetCELL(sub()->RowINI + 1, "Quantidade", "2");
  forne->rESTOQUE("G", "A", QString(), 10, false);  // stores the sub-grid under its item
  ASSERT_EQ(forne->rFiltroTMP("G", "A").size(), 2);
  sub()->rClearROW(sub()->RowINI);  // as the refusal leaves the cell
  pedido->ME->rSet(QStringLiteral("60"));
  boxes.clear();
  EXPECT_FALSE(barra->rSalvar(false, false, false));
  EXPECT_TRUE(mensagens().contains(QString::fromUtf8("FORNECEDOR  Nº  9  NÃO  CADASTRADO .. VERIFIQUE")))
      << mensagens().join('\n').toStdString();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FFORNEPRPED"), QStringList{"0"});
  EXPECT_TRUE(barra->rSalvar(false, false, false)) << mensagens().join('\n').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_FORNECEDOR, RAZ_SOCIAL, QUANTIDADE FROM FFORNEPRPED WHERE PEDIDO = '60'"),
            QStringList{"3|GAMA|2"});
}

// A supplier row is stored under a product the order holds, or refused in words before
// anything is written, the rows kept in the form: one typed over its product cells for a
// registered product that is no item. (The rows of an item removed, or given another
// product, and of the items kept, are in the next tests.)
TEST_F(ItensFORNECEDOR, ASupplierRowOfAProductTheOrderDoesNotHoldIsRefusedInWords) {
  const auto tabelas = [] {
    return QStringList{linhas("SELECT PEDIDO FROM FPEDI ORDER BY PEDIDO").join(','),
                       linhas("SELECT PEDIDO, GRUPO, CODIGO FROM FIPEDI ORDER BY CODIGO").join(','),
                       linhas("SELECT PEDIDO, NUM_FORNECEDOR, CODIGO FROM FFORNEPRPED ORDER BY CODIGO").join(',')};
  };
  const struct {
    const char* caso;
    std::function<void()> acao;  // after A (supplier 1) and B (supplier 2) are typed
    const char* recusa;          // the product named
    qsizetype guardadas;         // supplier rows the form keeps after a refusal
  } casos[] = {
      {"a row typed over for C",
       [this] {
         irPARA(1);
         fornecedor(1, 3, "1");
         sub()->rSetCELL(sub()->RowINI + 1, "CODIGO", "C");
       },
       "G / C", 3},
      {"a row typed over for C, moved off",
       [this] {
         irPARA(1);
         fornecedor(1, 3, "1");
         sub()->rSetCELL(sub()->RowINI + 1, "CODIGO", "C");
         irPARA(0);
       },
       "G / C", 3},
  };
  int n = 61;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString numero = QString::number(n++);
    montarPEDIDO();
    item(0, "A");
    item(1, "B");
    irPARA(0);
    fornecedor(0, 1, "2");
    irPARA(1);
    fornecedor(0, 2, "1");
    c.acao();
    pedido->ME->rSet(numero);
    const QStringList antes = tabelas();
    boxes.clear();
    EXPECT_FALSE(barra->rSalvar(false, false, false));
    const QString ditas = mensagens().join('\n');
    EXPECT_TRUE(ditas.contains(QStringLiteral("O  VALOR  %1  DE  Grupo / Codigo").arg(c.recusa)))
        << ditas.toStdString();
    EXPECT_EQ(tabelas(), antes);
    // Nothing dropped: the row is still the form's, under the product it names.
    const QStringList produto = QString::fromUtf8(c.recusa).split(" / ");
    EXPECT_EQ(forne->rLinhasAsalvar().size(), c.guardadas);
    bool achou = false;
    for (const auto& l : forne->rLinhasAsalvar()) achou = achou || l.value("CODIGO") == produto[1];
    EXPECT_TRUE(achou);
  }
}

// The rows of an item removed (its grid row emptied) go with it, whether the sub-grid
// still shows them or not; the other items' rows are stored as typed.
TEST_F(ItensFORNECEDOR, TheSupplierRowsOfAnItemRemovedGoAndTheOthersAreStored) {
  removerC(false, QStringLiteral("64"));
}

TEST_F(ItensFORNECEDOR, TheSupplierRowsOfAnItemRemovedWhileShownGoAndTheOthersAreStored) {
  removerC(true, QStringLiteral("65"));
}

// A supplier typed before the order has any item belongs to none: the save is refused in
// words and writes nothing; the row stays in the sub-grid.
TEST_F(ItensFORNECEDOR, ASupplierTypedBeforeAnyItemIsRefusedInWords) {
  montarPEDIDO();
  fornecedor(0, 1, "2");
  pedido->ME->rSet(QStringLiteral("62"));
  boxes.clear();
  EXPECT_FALSE(barra->rSalvar(false, false, false));
  EXPECT_EQ(mensagens().value(0),
            QString::fromUtf8("FORNECEDOR  Nº  1  SEM  ITEM ..  DIGITE  PRIMEIRO  O  ITEM  DO  PEDIDO"))
      << mensagens().join('\n').toStdString();
  for (const char* t : {"FPEDI", "FIPEDI", "FFORNEPRPED"})
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), QStringList{"0"}) << t;
  EXPECT_EQ(mostrados().size(), 1);
}

// An item given another product is the old item removed: its supplier rows go with it, with
// no refusal; the other item's rows are stored as typed.
TEST_F(ItensFORNECEDOR, TheSupplierRowsOfAnItemGivenAnotherProductGoWithTheOldItem) {
  montarPEDIDO();
  item(0, "A");
  item(1, "B");
  irPARA(0);
  fornecedor(0, 1, "2");
  irPARA(1);
  fornecedor(0, 2, "1");
  escrever(0, "CODIGO", "C");
  irPARA(0);
  pedido->ME->rSet(QStringLiteral("66"));
  boxes.clear();
  EXPECT_TRUE(barra->rSalvar(false, false, false)) << mensagens().join('\n').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_FORNECEDOR, CODIGO FROM FFORNEPRPED WHERE PEDIDO = '66' ORDER BY CODIGO"),
            QStringList{"2|B"});
}
