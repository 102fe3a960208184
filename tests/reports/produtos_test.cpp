// The product and cost report screens on a real database: availability of a product
// on a day, costs against profit and rental, maintenance costs and the fixed lists.
#include "data/tqs.h"
#include "data/tts.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/tfrmcustoxlucro.h"
#include "reports/screens/tfrmicustoxlocacao.h"
#include "reports/screens/tfrmlistapreco.h"
#include "reports/screens/tfrmlistaprodutofiscalnao.h"
#include "reports/screens/tfrmprodutosconcerto.h"
#include "reports/screens/tfrmscustomanutencao.h"
#include "reports/screens/tfrmscustosterceiros.h"
#include "reports/screens/tfrmsproddispperiodo.h"
#include "reports/screens/tfrmsprodutodisponivel.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "tests/reports/telas_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableView>
#include <QToolButton>

// Drives product and cost report screens from database rows to the grid, preview or PDF a user
// would get. Each test inserts its rows by SQL, opens a screen through its show or list routine,
// and then reads the screen's global pointer. Where a screen takes a day, period or group, the
// entries are filled before the Video or Imprimir button is clicked. Results are read back from
// the report's data set, the grid, labels, titles, PDF text and recorded messages. The PDF path
// has to be taken with imprimirEM before the Imprimir click whose output is examined.
class ProdutosTELASTest : public TelasRELATORIOTest {
protected:
  // An empty description falls back to group and code, so SOM and CX give "SOM CX". Price and
  // minimum are fixed, which leaves quantity and cost as the figures a test can vary.
  static void produto(const QString& grupo, const QString& codigo, double qtd, double custo,
                      const QString& descricao = QString()) {
    sql(QStringLiteral("INSERT INTO FPRODUTO (GRUPO, CODIGO, DESCRICAO, QUANTIDADE, UNIDADE, PRECO, MINIMO, CUSTO) "
                       "VALUES (?, ?, ?, ?, 'UN', 50, 40, ?)"),
        {grupo, codigo, descricao.isEmpty() ? grupo + QStringLiteral(" ") + codigo : descricao, qtd, custo});
  }
  // Writes an order line that is still out, with RETORNOU set to 'N'. The total stands before the
  // client name, so a test that needs its own name must also pass a total.
  static void item(int pedido, const QString& grupo, const QString& codigo, const QVariant& entrega,
                   const QVariant& retorno, double qtd, double total = 10,
                   const QString& cliente = QStringLiteral("CLI")) {
    sql(QStringLiteral("INSERT INTO FIPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, "
                       "TOTAL_DO_ITEM, ENTREGA, RETORNO, RETORNOU) VALUES (?, 1, ?, ?, ?, 'Item', ?, ?, ?, ?, 'N')"),
        {pedido, cliente, grupo, codigo, qtd, total, entrega, retorno});
  }
  // A report reads from either a query or a table: the query wins when set, otherwise the table is
  // used. The cast gives both branches one pointer type. Call it after the report has run, when
  // its source is in place.
  static QStringList linhasRELATORIO(TRelatorio* r, const QStringList& Campos) {
    TLeituraDADOS* d = r->QsLOCAL ? static_cast<TLeituraDADOS*>(r->QsLOCAL.data()) : r->TsLOCAL.data();
    return linhasDE(d, Campos);
  }
};

TEST_F(ProdutosTELASTest, AvailabilityOnADayListsTheLinesOutAndWhatIsFree) {
  produto(QStringLiteral("SOM"), QStringLiteral("CX"), 10, 100, QStringLiteral("Caixa de som"));
  item(1, QStringLiteral("SOM"), QStringLiteral("CX"), data(1, 3), data(10, 3), 3, 10, QStringLiteral("VOLTA"));
  // Order 2 goes out on the day order 1 comes back, so 10 March tests both ends of the date range
  // at once.
  item(2, QStringLiteral("SOM"), QStringLiteral("CX"), data(10, 3), data(12, 3), 2, 10, QStringLiteral("VAI"));
  // If this line were counted, the held quantity would be 9 instead of 5 and the free quantity 2
  // instead of 6.
  item(3, QStringLiteral("SOM"), QStringLiteral("CX"), data(11, 3), data(12, 3), 4);  // not on the day
  // The supplier's unit belongs to order 2, which is out on the day examined, so it adds to what
  // is available.
  sql(
      QStringLiteral("INSERT INTO FFORNEPRPED (PEDIDO, GRUPO, CODIGO, QUANTIDADE, NUM_FORNECEDOR) VALUES "
                     "(2, 'SOM', 'CX', 1, 5)"));
  rShowsProdutoDISPONIVEL();
  TfrmsProdutoDISPONIVEL* f = frmsProdutoDISPONIVEL;
  // The rest of the test dereferences the pointer, so a screen that did not open has to stop it
  // here.
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->ddEntrega->isVisible());
  f->dGrupo->ME->setText(QStringLiteral("SOM"));
  f->sdCODIGO->ME->setText(QStringLiteral("CX"));
  f->ddData->ME->rTextoDIRETO(QStringLiteral("10/03/2024"));
  // Enter in the code runs the processing, as the preview button does: no preview.
  QTest::keyClick(f->sdCODIGO->ME, Qt::Key_Return);
  EXPECT_EQ(previews(), 0);
  EXPECT_EQ(f->lDescricao->text(), QStringLiteral("Caixa de som"));
  // The day that one order returns the product and another delivers it: both.
  EXPECT_EQ(colunaGRADE(*f->Grade, 0), (QStringList{"1", "2"}));
  // The day examined sits in the hidden entries the stock routine reads.
  EXPECT_EQ(rDataDoTEXTO(f->ddEntrega->ME->text()), QDate(2024, 3, 10));
  EXPECT_EQ(rDataDoTEXTO(f->ddRetorno->ME->text()), QDate(2024, 3, 10));
  // 10 in stock and 1 from a supplier, 3 + 2 out on the day.
  EXPECT_EQ(f->mDISPONIVEL->toPlainText(), QStringLiteral("Disponível = 6"));
  const QString qtds = f->mQTDs->toPlainText();
  // The held figure is 3 + 2 = 5, and repair is 0 because no serial number was inserted. The
  // comparison is exact, double spaces included.
  EXPECT_EQ(qtds, QStringLiteral("QUANTIDADEs .. TOTAL = 10 .. Já LOCADO = 5 .. No CONSERTO = 0 .. Obtido  com  "
                                 "FORNECEDOR(es) =1 .. Ver sub-ITENs = NÃO"));
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'/').toStdString();

  // The path is asked for before the click, because the same value is then needed to open what the
  // click wrote.
  QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  QString texto = textoPDF(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("Produto DISPONIVEL em 10/03/2024"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("VOLTA")) && texto.contains(QStringLiteral("VAI"))) << texto.toStdString();

  // A product that is not registered: said, and the previous product's lines are not
  // printed under the new title.
  f->sdCODIGO->ME->setText(QStringLiteral("NADA"));
  pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  // The list was empty before printing, so this exact match also proves that the successful print
  // added no message.
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Produto  NÃO  CADASTRADO  ...")});
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(f->lDescricao->text().isEmpty());
}

TEST_F(ProdutosTELASTest, AvailabilityOverAPeriodListsEachDaysLines) {
  produto(QStringLiteral("SOM"), QStringLiteral("CX"), 10, 100, QStringLiteral("Caixa de som"));
  item(1, QStringLiteral("SOM"), QStringLiteral("CX"), data(1, 3), data(30, 3), 3, 10, QStringLiteral("LONGO"));
  // Delivery and return on the same day make a one-day rental, which has to appear on 11 March and
  // on no neighbouring day.
  item(2, QStringLiteral("SOM"), QStringLiteral("CX"), data(11, 3), data(11, 3), 2, 10, QStringLiteral("CURTO"));
  // The code is the same as the product examined, so a match on code without the group would let
  // this line in.
  item(3, QStringLiteral("LUZ"), QStringLiteral("CX"), data(10, 3), data(12, 3), 7);  // another group
  sql(
      QStringLiteral("INSERT INTO FFORNEPRPED (PEDIDO, GRUPO, CODIGO, QUANTIDADE, NUM_FORNECEDOR) VALUES "
                     "(2, 'SOM', 'CX', 1, 5)"));
  // The unit went to repair on 2 March, before the period, and counts as 1 in repair on each day
  // examined.
  sql(QStringLiteral("INSERT INTO FNUMSERIE (GRUPO, CODIGO, DESCRICAO, NUM_SERIE, NOCONCERTO) VALUES "
                     "('SOM', 'CX', 'Caixa', 'S1', ?)"),
      {data(2, 3)});
  rShowsPRODdispPERIODO();
  TfrmsPRODdispPERIODO* f = frmsPRODdispPERIODO;
  ASSERT_TRUE(f);
  f->dGrupo->ME->setText(QStringLiteral("SOM"));
  f->sdCODIGO->ME->setText(QStringLiteral("CX"));
  struct Caso {
    const char* ini;
    const char* fim;
    QStringList linhas;  // order|stock|supplier|repair|held|free|kit
  };
  // Free is stock plus supplier, less repair, less the quantity of that row alone. On 11 March
  // order 1 gives 10 + 1 - 1 - 3 = 7 and order 2 gives 10 + 1 - 1 - 2 = 8. The supplier's unit
  // shows on both rows of that day, though it was entered for order 2.
  const QList<Caso> casos{
      // One order over all three days: its line once per day; the second only on its day.
      {"10/03/2024", "12/03/2024", {"1|10|0|1|3|6|NÃO", "1|10|1|1|3|7|NÃO", "2|10|1|1|2|8|NÃO", "1|10|0|1|3|6|NÃO"}},
      // An end before the start examines no day, and says nothing.
      {"12/03/2024", "10/03/2024", {}},
  };
  // The cases share one screen, so the reversed period also proves that the rows of the first case
  // are cleared.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ini);
    periodo(f->Periodo, QString::fromUtf8(c.ini), QString::fromUtf8(c.fim));
    QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
    QStringList linhas;
    for (const QString& l :
         linhasDE(f->rDIAS(), {"PEDIDO", "CampoAUX1", "CampoAUX2", "CampoAUX3", "QUANTIDADE", "CampoAUX4", "Filial"})) {
      QStringList v = l.split(u'|');
      // Fields 1 to 5 are quantities and go through a double, so that a different number of
      // decimals does not matter. The order number and the kit flag at the ends stay as text.
      for (int i = 1; i < 6; ++i) v[i] = QString::number(v[i].toDouble());
      linhas << v.join(u'|');
    }
    EXPECT_EQ(linhas, c.linhas);
    // The grid has to show as many rows as the data set behind it, including none for the reversed
    // period.
    EXPECT_EQ(f->Grade->model()->rowCount(), c.linhas.size());
  }
  // The last case examined no day, yet the product was found and its stock is still shown.
  EXPECT_EQ(f->lQTD->text(), QStringLiteral("Qtd. total estoque 10"));
  // On this screen the Video button fills the grid and opens no preview, unlike the cost screens
  // below.
  EXPECT_EQ(previews(), 0);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'/').toStdString();

  // Print: the lines of the last day examined.
  periodo(f->Periodo, QStringLiteral("10/03/2024"), QStringLiteral("11/03/2024"));
  const QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  // Two days are examined, 10 and 11 March, and the bar ends on 1, not 2.
  EXPECT_EQ(f->pbDIAS->value(), 1);
  const QString texto = textoPDF(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("Produto DISPONIVEL em 11/03/2024"))) << texto.toStdString();
  // CURTO is out on 11 March and not on 10 March, so finding it shows that the printed rows belong
  // to the last day.
  EXPECT_TRUE(texto.contains(QStringLiteral("CURTO")) && texto.contains(QStringLiteral("LONGO")))
      << texto.toStdString();

  // Unregistered: said, the description and stock label cleared, nothing printed.
  f->sdCODIGO->ME->setText(QStringLiteral("NADA"));
  const QString outro = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Produto  NÃO  CADASTRADO  ...")});
  EXPECT_FALSE(QFile::exists(outro));
  EXPECT_TRUE(f->lQTD->text().isEmpty());
}

TEST_F(ProdutosTELASTest, CostAgainstProfitAndAgainstRental) {
  // The zero cost is deliberate: it reaches the division in the rental report further down.
  produto(QStringLiteral("SOM"), QStringLiteral("CX"), 4, 0);
  produto(QStringLiteral("LUZ"), QStringLiteral("PAR"), 6, 200);
  item(1, QStringLiteral("SOM"), QStringLiteral("CX"), data(5, 3), data(6, 3), 2, 300);
  item(2, QStringLiteral("LUZ"), QStringLiteral("PAR"), data(7, 3), data(8, 3), 1, 500);
  // Its May dates keep this line out of the profit report, but the rental report has no period and
  // adds its 100.
  item(3, QStringLiteral("LUZ"), QStringLiteral("PAR"), data(7, 5), data(8, 5), 1, 100);  // out of the period
  // This payable is tied to order 2 and becomes its cost, so the profit is 500 - 120 = 380. Order
  // 1 has no payable and keeps its full 300.
  sql(QStringLiteral("INSERT INTO FPAGAR (PEDIDO, GRUPO, VALOR, VENCIMENTO, RAZ_SOCIAL) VALUES (2, 'LUZ', 120, ?, "
                     "'F')"),
      {data(9, 3)});

  rShowCUSTOxLUCRO();
  TfrmCUSTOxLUCRO* f = frmCUSTOxLUCRO;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  struct Caso {
    const char* grupo;
    QStringList linhas;  // order|value|cost|profit
  };
  // An empty group selects all groups; naming LUZ must drop order 1 and leave the figures of order
  // 2 unchanged.
  const QList<Caso> casos{
      {"", {"1|300|0|300", "2|500|120|380"}},
      {"LUZ", {"2|500|120|380"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grupo);
    f->sdGRUPO->ME->setText(QString::fromUtf8(c.grupo));
    QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
    QStringList linhas;
    // The report reuses existing columns for its results: PRECO carries the cost and VALOR_DO_ICMS
    // the profit.
    for (const QString& l : linhasRELATORIO(f->Relatorio, {"PEDIDO", "TOTAL_DO_ITEM", "PRECO", "VALOR_DO_ICMS"})) {
      QStringList v = l.split(u'|');
      for (int i = 1; i < v.size(); ++i) v[i] = QString::number(v[i].toDouble());
      linhas << v.join(u'|');
    }
    EXPECT_EQ(linhas, c.linhas);
    // Testing the first character tells an empty group from a named one, and so picks the wording
    // expected at the end of the title.
    EXPECT_EQ(f->TituloATUAL, QStringLiteral("CUSTO x LUCRO 01/03/2024 a 31/03/2024  ..  GRUPO = ") +
                                  (*c.grupo ? QString::fromUtf8(c.grupo) : QStringLiteral("TODOS OS GRUPOS")));
  }

  // Against rental, over every period: a cost of zero divides by 1.
  rListaCustoXLocacao();
  ASSERT_TRUE(frmiCustoXLocacao);
  QStringList linhas;
  for (const QString& l :
       linhasRELATORIO(frmiCustoXLocacao->Relatorio, {"GRUPO", "CODIGO", "PRECO", "TOTAL_DO_ITEM", "VALOR_DO_IPI"})) {
    QStringList v = l.split(u'|');
    // Conversion starts at 2 because the first two fields, group and code, are text and would turn
    // into 0.
    for (int i = 2; i < v.size(); ++i) v[i] = QString::number(v[i].toDouble());
    linhas << v.join(u'|');
  }
  // Sorting keeps the check independent of the order in which the report returns its rows.
  linhas.sort();
  // For LUZ the rentals are 500 + 100 = 600, and 600 / 200 = 3. For SOM the cost is 0, so 300 is
  // divided by 1 and stays 300. The figures 6 and 4 are the stock quantities.
  EXPECT_EQ(linhas, (QStringList{"LUZ|PAR|6|600|3", "SOM|CX|4|300|300"}));
  // Two previews come from the Video clicks and the third from the rental list, which opens its
  // own without a click.
  EXPECT_EQ(previews(), 3);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'/').toStdString();
}

TEST_F(ProdutosTELASTest, MaintenanceCostsAndTheFixedLists) {
  // Value and supplier are the same for all five payables, so what decides whether one is listed
  // is its type, due date or code.
  auto pagar = [](int n, const char* tipo, const QVariant& venc, const QVariant& codigo) {
    sql(QStringLiteral("INSERT INTO FPAGAR (NUM_DESPESA, TIPO_DOCUMENTO, VENCIMENTO, CODIGO, VALOR, RAZ_SOCIAL) VALUES "
                       "(?, ?, ?, ?, 10, 'OFICINA')"),
        {n, QString::fromLatin1(tipo), venc, codigo});
  };
  pagar(1, "M", data(5, 3), QStringLiteral("CX"));
  pagar(2, "M", data(5, 4), QStringLiteral("CX"));                     // after the period
  pagar(3, "C", data(6, 3), QStringLiteral("CX"));                     // not maintenance
  // The null carries a string type, so the database receives a missing text value rather than an
  // empty one.
  pagar(4, "M", data(7, 3), QVariant(QMetaType(QMetaType::QString)));  // no code
  // Due on the last day of the period, which must still be included.
  pagar(5, "M", data(31, 3), QStringLiteral("PAR"));
  rShowsCUSTOmanutencao();
  ASSERT_TRUE(frmsCUSTOmanutencao);
  periodo(frmsCUSTOmanutencao->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  QTest::mouseClick(frmsCUSTOmanutencao->PRNbar->Video, Qt::LeftButton);
  // Of the five, 2 falls out by date, 3 by type and 4 for its missing code.
  EXPECT_EQ(linhasRELATORIO(frmsCUSTOmanutencao->Relatorio, {"NUM_DESPESA"}), (QStringList{"1", "5"}));
  EXPECT_EQ(frmsCUSTOmanutencao->TituloATUAL,
            QStringLiteral("Custo  de  manutenção  do(s)  EQUIPAMENTO(s)  de 01/03/2024 a 31/03/2024"));

  // Beta is inserted before Alfa, so the expected Alfa, Beta cannot come from insertion order.
  produto(QStringLiteral("SOM"), QStringLiteral("CX"), 4, 0, QStringLiteral("Beta"));
  produto(QStringLiteral("LUZ"), QStringLiteral("PAR"), 6, 200, QStringLiteral("Alfa"));
  sql(QStringLiteral("INSERT INTO FNUMSERIE (GRUPO, CODIGO, DESCRICAO, NUM_SERIE, NOCONCERTO) VALUES "
                     "('SOM', 'CX', 'Beta', 'S1', ?)"),
      {data(2, 3)});
  // S2 has no repair date, so it must stay off the list of products under repair.
  sql(QStringLiteral("INSERT INTO FNUMSERIE (GRUPO, CODIGO, DESCRICAO, NUM_SERIE) VALUES ('SOM', 'CX', 'Beta', 'S2')"));
  struct Caso {
    void (*rotina)();
    // A function rather than a pointer, because the table is built before the routines run; the
    // screen's global is read only after its routine has opened it.
    std::function<TRelatorio*()> relatorio;
    const char* titulo;
    QStringList campos, linhas;
  };
  const QList<Caso> casos{
      {rListaProdutos,
       [] { return frmListaProdutoFiscalNAO->Relatorio; },
       "Lista  dos  PRODUTOS ...",
       {"DESCRICAO"},
       {"Alfa", "Beta"}},
      {rListaPRECOvideo, [] { return frmListaPRECO->Relatorio; }, "Lista  de  PREÇO", {"DESCRICAO"}, {"Alfa", "Beta"}},
      {rListaPRODUTOsCONCERTO,
       [] { return frmPRODUTOsCONCERTO->Relatorio; },
       "Lista  dos  PRODUTOS  que  estão  no  concerto",
       {"NUM_SERIE"},
       {"S1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    // The maintenance report has already opened a preview and each case adds another, so the count
    // is compared with its value just before the call.
    const qint32 antes = previews();
    c.rotina();
    EXPECT_EQ(previews(), antes + 1);
    TRelatorio* r = c.relatorio();
    // The data set is checked here, and the title below is looked for among the texts of the
    // report layout itself.
    EXPECT_EQ(linhasRELATORIO(r, c.campos), c.linhas);
    const QStringList t = textos(r->rAtual()->qrQuickREP);
    EXPECT_TRUE(t.contains(QString::fromUtf8(c.titulo))) << t.join(u'/').toStdString();
    // Register lists: no page or general totals line.
    for (const QString& s : t)
      EXPECT_FALSE(s.contains(QStringLiteral("TOTAL"), Qt::CaseInsensitive)) << s.toStdString();
  }
}

TEST_F(ProdutosTELASTest, SupplierCostsOfTheOrdersDeliveredInThePeriod) {
  // Delivery and return get the same date, so the test cannot tell which of the two selects an
  // order; it fixes only that the day lies inside or outside the period.
  auto pedido = [](int n, const QVariant& entrega) {
    sql(QStringLiteral("INSERT INTO FPEDI (PEDIDO, RAZ_SOCIAL, ENTREGA, RETORNO) VALUES (?, 'CLI', ?, ?)"),
        {n, entrega, entrega});
  };
  pedido(1, data(5, 3));
  pedido(2, data(5, 4));  // delivered after the period
  // Order 1 gets two identical supplier lines, which must both be listed and not merged into one;
  // order 2 gets one.
  for (int p : {1, 1, 2})
    sql(QStringLiteral("INSERT INTO FFORNEPRPED (PEDIDO, NUM_FORNECEDOR, GRUPO, CODIGO, QUANTIDADE, PRECO, "
                       "TOTAL_DO_ITEM) VALUES (?, 9, 'SOM', 'CX', 2, 15, 30)"),
        {p});
  rShowsCUSTOsTERCEIROs();
  TfrmsCUSTOsTERCEIROs* f = frmsCUSTOsTERCEIROs;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  const QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  EXPECT_EQ(linhasRELATORIO(f->Relatorio, {"PEDIDO"}), (QStringList{"1", "1"}));
  const QString texto = textoPDF(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("CUSTOs de TERCEIROs 01/03/2024 a 31/03/2024"))) << texto.toStdString();
  // The total is 30 + 30 = 60 for the two lines of order 1; with the line of order 2 it would be
  // 90. The amount is printed with a decimal comma.
  EXPECT_TRUE(texto.contains(QStringLiteral("60,00"))) << texto.toStdString();
}
