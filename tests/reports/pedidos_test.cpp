// The order and quote report screens on a real database: what each one lists, its
// title, and what its buttons open.
#include "data/tqs.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/relgrupo.h"
#include "reports/screens/tfrmorcamentopendenteev.h"
#include "reports/screens/tfrmsagendaeventos.h"
#include "reports/screens/tfrmscontato.h"
#include "reports/screens/tfrmsagendaeventosdetalhe.h"
#include "reports/screens/tfrmseventoperiodo.h"
#include "reports/screens/tfrmpedidopendenteev.h"
#include "reports/screens/tfrmpedidoxcliente.h"
#include "reports/screens/tfrmpedidoxoperador.h"
#include "reports/screens/tfrmsitenslocados.h"
#include "reports/screens/tfrmtotalporgrupo.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "tests/reports/telas_fixture.h"
#include "tests/support/falhabanco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

// Each test writes its rows straight into the tables, opens a screen through its rShow or rLista
// function, which leaves the form in a global pointer, and then works its fields and buttons.
// Video is the look on the screen and Imprimir the print, read back from a PDF. The results are
// checked through the rows behind the report, the titles, the count of previews and the message
// boxes.
class PedidosTELASTest : public TelasRELATORIOTest {
protected:
  // Inserts an order that is still out unless retornou says S. The client number is fixed at 1, so
  // a test that needs phone numbers adds an FCLIENTE row with that number.
  static void pedido(int numero, const QString& cliente, const QVariant& entrega, const QVariant& retorno,
                     const QString& retornou = QStringLiteral("N"), double valor = 100) {
    // Seven values fill eight columns, as the client number is a literal; entrega is bound twice,
    // the second time as DATAINI, the date of the event.
    sql(QStringLiteral("INSERT INTO FPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, ENTREGA, RETORNO, RETORNOU, VALOR_TOTAL, "
                       "DATAINI) VALUES (?, 1, ?, ?, ?, ?, ?, ?)"),
        {numero, cliente, entrega, retorno, retornou, valor, entrega});
  }
  // Inserts an item line without needing an order row. Its client name is the literal CLIENTE,
  // whatever name the order has, and its description is group and code joined, such as SOM X1; the
  // expected headings and rows below rely on both.
  static void item(int pedido, const QString& grupo, const QString& codigo, const QVariant& entrega,
                   const QVariant& retorno, const QString& retornou = QStringLiteral("N"), double qtd = 1,
                   double total = 10) {
    sql(QStringLiteral("INSERT INTO FIPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, "
                       "TOTAL_DO_ITEM, ENTREGA, RETORNO, RETORNOU) VALUES (?, 1, 'CLIENTE', ?, ?, ?, ?, ?, ?, ?, ?)"),
        {pedido, grupo, codigo, grupo + QStringLiteral(" ") + codigo, qtd, total, entrega, retorno, retornou});
  }
  // Lists one field of the rows behind a report, taken from its query when it has one and from
  // TsLOCAL otherwise. The cast brings both branches to the common reading type.
  static QStringList pedidosDE(TRelatorio* r, const QString& Campo = QStringLiteral("PEDIDO")) {
    TLeituraDADOS* d = r->QsLOCAL ? static_cast<TLeituraDADOS*>(r->QsLOCAL.data()) : r->TsLOCAL.data();
    return linhasDE(d, {Campo});
  }
};

TEST_F(PedidosTELASTest, PendingListsPreviewAtOnceAndQuotesGoByTheComputersCalendar) {
  pedido(1, QStringLiteral("A"), data(1, 3), data(5, 3), QStringLiteral("N"));
  pedido(2, QStringLiteral("B"), data(2, 3), data(6, 3), QStringLiteral("S"));
  pedido(3, QStringLiteral("C"), data(3, 3), data(7, 3), QStringLiteral("N"));
  rListaPedidoPENDENTEev();
  ASSERT_TRUE(frmPedidoPENDENTEev);
  // The preview comes from opening the list alone: no button was clicked, and the form itself
  // stays hidden.
  EXPECT_EQ(previews(), 1);
  EXPECT_FALSE(frmPedidoPENDENTEev->isVisible());
  EXPECT_EQ(frmPedidoPENDENTEev->TituloATUAL, QStringLiteral("Pedidos  pendentes ( não desmontados )"));
  // Order 2 is marked as returned, so it is not pending.
  EXPECT_EQ(pedidosDE(frmPedidoPENDENTEev->Relatorio), (QStringList{"1", "3"}));

  // Only quotes of the last ten days of the machine's calendar count, whatever the
  // working date (15/03/2024 here) says; none: nothing shown, nothing said.
  const QDate hoje = QDate::currentDate();
  auto orcamento = [](int n, const QDate& emissao) {
    sql(QStringLiteral("INSERT INTO FORCA (ORCAMENTO, RAZ_SOCIAL, EMISSAO) VALUES (?, 'X', ?)"), {n, emissao});
  };
  // Just outside the window: today and the nine days before it make ten, so a quote of ten days
  // ago is out and number 12, of nine days ago, is in.
  orcamento(10, hoje.addDays(-10));
  // Dated on the working date itself, so it would be listed if the window were counted from there.
  orcamento(11, QDate(2024, 3, 15));
  rListaOrcamentoPENDENTEev();
  // Still the one preview of the orders list: an empty list of quotes opens none.
  EXPECT_EQ(previews(), 1);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'/').toStdString();
  orcamento(12, hoje.addDays(-9));
  orcamento(13, hoje);
  // One approved into an order is not pending.
  orcamento(14, hoje);
  // Quote 14 is dated today, so its date alone would list it; only the link to an order keeps it
  // out.
  sql(QStringLiteral("UPDATE FORCA SET PEDIDO = 301, GEROU_OUTRO_DOC = 'S' WHERE ORCAMENTO = '14'"));
  rListaOrcamentoPENDENTEev();
  EXPECT_EQ(previews(), 2);
  EXPECT_EQ(frmOrcamentoPENDENTEev->TituloATUAL, QStringLiteral("Orçamentos  pendentes ( não aprovados )"));
  // Quotes 10 and 11 are still in the table and must stay out of this second look as well.
  EXPECT_EQ(pedidosDE(frmOrcamentoPENDENTEev->Relatorio, QStringLiteral("ORCAMENTO")), (QStringList{"12", "13"}));
}

TEST_F(PedidosTELASTest, OrdersByClientFillTheGridOnPreviewAndPrintOnlyFromPrint) {
  pedido(1, QStringLiteral("ALFA"), data(1, 3), data(5, 3));
  // Neither of its dates falls in March, so it is found only if the period is compared by overlap
  // and not by its start or end date.
  pedido(2, QStringLiteral("ALFA"), data(20, 2), data(1, 4));  // spans the whole period
  pedido(3, QStringLiteral("ALFA"), data(1, 5), data(5, 5));   // after it
  pedido(4, QStringLiteral("BETA"), data(2, 3), data(6, 3));
  rShowPEDIDOxCLIENTE();
  TfrmPEDIDOxCLIENTE* f = frmPEDIDOxCLIENTE;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));

  // No client is chosen yet: the look must stop at the message and leave the grid empty.
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("SELECIONAR  A  RAZÃO  SOCIAL  É  OBRIGATORIO ..")});
  EXPECT_EQ(f->Grade->model()->rowCount(), 0);

  f->sdRaz_Social->ME->setText(QStringLiteral("ALFA"));
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  // On this screen Video fills the grid in place of opening a preview.
  EXPECT_EQ(previews(), 0);
  EXPECT_EQ(colunaGRADE(*f->Grade, 0), (QStringList{"1", "2"}));
  // The dates as the screen writes them, under the columns' titles, read-only.
  EXPECT_EQ(colunaGRADE(*f->Grade, 1), (QStringList{"01/03/2024", "20/02/2024"}));
  // The return date of order 2 lies after the period and is shown as stored, not cut to the 31st.
  EXPECT_EQ(colunaGRADE(*f->Grade, 2), (QStringList{"05/03/2024", "01/04/2024"}));
  EXPECT_EQ(f->Grade->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Desmontagem"));
  EXPECT_EQ(f->Grade->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(f->Grade->objectName(), QStringLiteral("Grade"));

  // imprimirEM comes before the click, since it gives the file that the next print writes; the
  // text is read only after the click.
  const QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  const QString texto = textoPDF(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("Pedidos por cliente de 01/03/2024 a 31/03/2024"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("ALFA"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("BETA"))) << texto.toStdString();
  // Printing opens no preview on the way.
  EXPECT_EQ(previews(), 0);
}

TEST_F(PedidosTELASTest, ItemsOutOnRentFilterByGroupAndCodeWithTodosForAny) {
  // The five lines differ from one another in group, code, dates or return mark, so that each
  // filter has something to leave out.
  item(1, QStringLiteral("SOM"), QStringLiteral("X1"), data(1, 3), data(5, 3));
  item(2, QStringLiteral("LUZ"), QStringLiteral("X1"), data(20, 2), data(1, 4));
  item(3, QStringLiteral("SOM"), QStringLiteral("Y2"), data(10, 3), data(12, 3));
  item(4, QStringLiteral("SOM"), QStringLiteral("X1"), data(2, 3), data(4, 3), QStringLiteral("S"));  // returned
  item(5, QStringLiteral("SOM"), QStringLiteral("X1"), data(1, 4), data(4, 4));                       // later
  rShowsITENsLOCADOs();
  TfrmsITENsLOCADOs* f = frmsITENsLOCADOs;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  struct Caso {
    const char* grupo;
    const char* codigo;
    QStringList pedidos;
  };
  const QList<Caso> casos{
      {"", "X1", {"1", "2"}},
      {"SOM", "", {"1", "3"}},
      {"SOM", "X1", {"1"}},
      {"", "", {"1", "2", "3"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.grupo) + "/" + c.codigo);
    // Both fields are written in each turn, blanks included, so no filter is carried over from the
    // turn before.
    f->dGrupo->ME->setText(QString::fromUtf8(c.grupo));
    f->sdCODIGO->ME->setText(QString::fromUtf8(c.codigo));
    QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
    QStringList p = pedidosDE(f->Relatorio);
    // The order of the rows is not part of this check, so they are sorted before the comparison.
    p.sort();
    EXPECT_EQ(p, c.pedidos);
    const QString g = *c.grupo ? QString::fromUtf8(c.grupo) : QStringLiteral("TODOS");
    const QString k = *c.codigo ? QString::fromUtf8(c.codigo) : QStringLiteral("TODOS");
    EXPECT_EQ(f->TituloATUAL, QStringLiteral("Lista  de  itens  atualmente  locados ( pedidos que não deram retorno ) "
                                             "..  Grupo ") +
                                  g + QStringLiteral(" .. Codigo ") + k +
                                  QStringLiteral(" .. no  periodo  de 01/03/2024  a  31/03/2024"));
  }
  // One preview for each of the four cases, and no message in any of them.
  EXPECT_EQ(previews(), casos.size());
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'/').toStdString();
}

TEST_F(PedidosTELASTest, DetailedAgendaGroupsTheLinesOutPerOrderWithItsOperators) {
  pedido(1, QStringLiteral("ALFA"), data(1, 3), data(5, 3));
  sql(QStringLiteral("UPDATE FPEDI SET LOCALDOEVENTO = 'Clube' WHERE PEDIDO = 1"));
  // No place is set for this order and it gets no operators, which leaves the ends of both its
  // heading lines bare.
  pedido(2, QStringLiteral("BETA"), data(20, 2), data(10, 4));
  item(1, QStringLiteral("SOM"), QStringLiteral("X1"), data(1, 3), data(5, 3));
  item(2, QStringLiteral("SOM"), QStringLiteral("Y2"), data(20, 2), data(10, 4));  // spans the whole period
  item(3, QStringLiteral("SOM"), QStringLiteral("Z3"), data(2, 3), data(4, 3), QStringLiteral("S"));  // returned
  item(4, QStringLiteral("SOM"), QStringLiteral("Z3"), data(2, 4), data(4, 4));                       // later
  // Both operators belong to order 1; their names are to be joined in one heading line.
  for (const char* nome : {"ANA", "BETO"})
    sql(QStringLiteral("INSERT INTO FOPERADORPEDI (PEDIDO, NOME_DO_FUNCIONARIO) VALUES (1, ?)"),
        {QString::fromLatin1(nome)});
  rShowsAgendaEVENTOsDETALHE();
  TfrmsAgendaEVENTOsDETALHE* f = frmsAgendaEVENTOsDETALHE;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(previews(), 1);
  // The client reads CLIENTE because the name comes from the item lines, not from the orders ALFA
  // and BETA. Each operator is followed by a comma, the last one too, and order 2 keeps its dash
  // and label with nothing after them.
  const QStringList linhas = linhasDE(f->rDADOS(), {"PEDIDO", "AGRUPAR_ITENs", "LINHA2_AGRUPAR_ITENs"});
  EXPECT_EQ(
      linhas,
      (QStringList{"1|Pedido 1 - CLIENTE - Montagem 01/03/2024  Desmontagem 05/03/2024 - Clube|Operador(es) ANA, BETO,",
                   "2|Pedido 2 - CLIENTE - Montagem 20/02/2024  Desmontagem 10/04/2024 -|Operador(es)"}))
      << linhas.join(u'\n').toStdString();
  // The same selection is now printed, to see that the title and the operators' line reach the
  // paper.
  const QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  const QString texto = textoPDF(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("Agenda de EVENTOS 01/03/2024 a 31/03/2024"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Operador(es) ANA, BETO,"))) << texto.toStdString();

  // The summary: one card per order, by client name, its lines' value summed.
  sql(QStringLiteral("UPDATE FIPEDI SET RAZ_SOCIAL = 'ZETA', TOTAL_DO_ITEM = 40 WHERE PEDIDO = 1"));
  // With ZETA on order 1 and BETA on order 2, sorting by client gives the reverse of sorting by
  // order number.
  sql(QStringLiteral("UPDATE FIPEDI SET RAZ_SOCIAL = 'BETA' WHERE PEDIDO = 2"));
  // A second line for order 1, so that its card has something to add up: 40 + 15 = 55.
  item(1, QStringLiteral("LUZ"), QStringLiteral("P1"), data(1, 3), data(5, 3), QStringLiteral("N"), 1, 15);
  // item() has written the new line under the name CLIENTE; renaming it puts both lines of order 1
  // under one client again.
  sql(QStringLiteral("UPDATE FIPEDI SET RAZ_SOCIAL = 'ZETA' WHERE PEDIDO = 1"));
  rShowsAgendaEVENTOS();
  TfrmsAgendaEVENTOS* r = frmsAgendaEVENTOS;
  ASSERT_TRUE(r);
  periodo(r->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  QTest::mouseClick(r->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(r->TituloATUAL, QStringLiteral("Agenda de EVENTOS  resumida 01/03/2024 a 31/03/2024"));
  QStringList cartoes;
  // Each row comes as its fields joined by bars. The total, third field, is passed through a
  // double, so the decimals the database returns do not matter to the comparison; the other fields
  // are kept as they are.
  for (const QString& l : linhasDE(r->rDADOS(), {"PEDIDO", "RAZ_SOCIAL", "TOTAL_DO_ITEM", "CampoAUX2", "CampoAUX1"}))
    cartoes << l.section(u'|', 0, 1) + u'|' + QString::number(l.section(u'|', 2, 2).toDouble()) + u'|' +
                   l.section(u'|', 3);
  // BETA comes first though its order number is higher. Its total is the default 10 of item(), and
  // its place and operators are empty.
  EXPECT_EQ(cartoes, (QStringList{"2|BETA|10||", "1|ZETA|55|Clube|ANA, BETO,"})) << cartoes.join(u'/').toStdString();
  const QString pdf2 = imprimirEM();
  QTest::mouseClick(r->PRNbar->Imprimir, Qt::LeftButton);
  // The print sets a title of its own, with doubled blanks between the first words, where the
  // preview had single ones.
  EXPECT_EQ(r->TituloATUAL, QStringLiteral("Agenda  de  EVENTOS  resumida 01/03/2024 a 31/03/2024"));
  EXPECT_TRUE(textoPDF(pdf2).contains(QStringLiteral("ANA, BETO,")));
}

TEST_F(PedidosTELASTest, EventsOfThePeriodCarryTheirAdjustmentsOnlyWithValues) {
  pedido(1, QStringLiteral("ALFA"), data(10, 3), data(12, 3));
  sql(
      QStringLiteral("UPDATE FPEDI SET DESCONTO = 50, ACRESCIMO = 20, DESCONTOP = 5, LOCALDOEVENTO = 'Clube', "
                     "OBSERVACAO = 'Portao 2' WHERE PEDIDO = 1"));
  // Its discount of 30, set on the next line, must not show up anywhere, because the report has no
  // item line to hang it on.
  pedido(2, QStringLiteral("BETA"), data(5, 3), data(6, 3));  // no items: no adjustment either
  sql(QStringLiteral("UPDATE FPEDI SET DESCONTO = 30 WHERE PEDIDO = 2"));
  pedido(3, QStringLiteral("GAMA"), data(5, 4), data(6, 4));  // after the period
  sql(QStringLiteral(
      "INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, FONE, CELULAR) VALUES (1, 'ALFA', '3333', '9999')"));
  // The only item line inside the period: two units, 200 in all.
  item(1, QStringLiteral("SOM"), QStringLiteral("X1"), data(10, 3), data(12, 3), QStringLiteral("N"), 2, 200);
  item(3, QStringLiteral("SOM"), QStringLiteral("X1"), data(5, 4), data(6, 4));
  rShowsEventoPERIODO();
  TfrmsEventoPERIODO* f = frmsEventoPERIODO;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  struct Caso {
    bool semVALORES;
    QStringList linhas;  // description|total, in print order
  };
  // The adjustments follow the items of their order as extra rows: the discount as a negative
  // amount, the surcharge as a positive one. The percentage is only named in the description, and
  // its row has a total of 0, not the 10 that 5 % of 200 would give.
  const QList<Caso> casos{
      {false, {"SOM X1|200", "Desconto|-50", "Desconto 5 %|0", "Acrescimo|20"}},
      {true, {"SOM X1|200"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.semVALORES);
    f->snsSemVALORES->setChecked(c.semVALORES);
    QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
    // The checkbox picks between two grouped reports, and the one in use is left in FrameATUAL.
    EXPECT_EQ(f->FrameATUAL, c.semVALORES ? f->RelatorioGRUPO2.get() : f->RelatorioGRUPO.get());
    QStringList linhas;
    for (const QString& l : linhasDE(f->rDADOS(), {"DESCRICAO", "TOTAL_DO_ITEM"}))
      linhas << l.section(u'|', 0, 0) + u'|' + QString::number(l.section(u'|', 1).toDouble());
    EXPECT_EQ(linhas, c.linhas) << linhas.join(u'/').toStdString();
    EXPECT_EQ(f->TituloATUAL, QStringLiteral("Eventos no PERIODO 01/03/2024 a 31/03/2024"));
  }
  // Read after the last case, without values, when a single row is left; hence one heading and not
  // four. The phones come from the client's record, while the name is again the one on the item
  // line.
  const QStringList cab = linhasDE(f->rDADOS(), {"AGRUPAR_ITENs", "LINHA2_AGRUPAR_ITENs"});
  EXPECT_EQ(cab, QStringList{QStringLiteral("Pedido 1 - CLIENTE - 3333 .. 9999|Local. Clube .. Data do evento "
                                            "10/03/2024  ..  Portao 2")});

  // Printed with values: the adjustments under the order's heading, money as money.
  f->snsSemVALORES->setChecked(false);
  QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  QString texto = textoPDF(pdf);
  // Only digits, commas and blanks may stand between the name and -50,00 at the end of the line,
  // so the row of the percentage, with its % sign, cannot match.
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\n Desconto [0-9, ]*-50,00\\n"))))
      << texto.toStdString();
  // The blank before 20,00 matters: an amount such as 120,00 would not match.
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\n Acrescimo [0-9, ]* 20,00\\n"))))
      << texto.toStdString();
  EXPECT_LT(texto.indexOf(QStringLiteral("Pedido 1 - CLIENTE")), texto.indexOf(QStringLiteral("Desconto")));
  EXPECT_FALSE(texto.contains(QStringLiteral("BETA"))) << texto.toStdString();
  // Without values: no adjustment and no price column.
  f->snsSemVALORES->setChecked(true);
  // A fresh target for the second print; reading the earlier file again would show the prices.
  pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  texto = textoPDF(pdf);
  EXPECT_FALSE(texto.contains(QStringLiteral("Desconto"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("Preço"))) << texto.toStdString();
  // The item itself must still be there, or the two absences above would hold for an empty page
  // too.
  EXPECT_TRUE(texto.contains(QStringLiteral("SOM X1"))) << texto.toStdString();
}

// A period without events still prints its heading: the title and the period.
TEST_F(PedidosTELASTest, AnEmptyPeriodOfEventsStillShowsItsTitleAndPeriod) {
  // The only order in the table starts in April, so March has nothing to list.
  pedido(3, QStringLiteral("GAMA"), data(5, 4), data(6, 4));  // after the period
  rShowsEventoPERIODO();
  TfrmsEventoPERIODO* f = frmsEventoPERIODO;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  // Each setting of the checkbox uses a different report, and both must print their heading
  // without any rows.
  for (bool semVALORES : {false, true}) {
    SCOPED_TRACE(semVALORES);
    f->snsSemVALORES->setChecked(semVALORES);
    const QString pdf = imprimirEM();
    QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
    const QString texto = textoPDF(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Eventos no PERIODO 01/03/2024 a 31/03/2024"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("GAMA"))) << texto.toStdString();
  }
}

// Both agendas of a period without events still print their title and period.
TEST_F(PedidosTELASTest, AnEmptyPeriodOfTheAgendasStillShowsItsTitleAndPeriod) {
  pedido(3, QStringLiteral("GAMA"), data(5, 4), data(6, 4));  // after the period
  // The line is needed as well as the order: the agendas are built from item lines, and this one
  // must be left out for its dates.
  item(3, QStringLiteral("SOM"), QStringLiteral("X1"), data(5, 4), data(6, 4));
  rShowsAgendaEVENTOsDETALHE();
  rShowsAgendaEVENTOS();
  // The table below reads members through both pointers, so the test has to stop here if either
  // screen failed to open.
  ASSERT_TRUE(frmsAgendaEVENTOsDETALHE && frmsAgendaEVENTOS);
  // The two screens have different classes; the table holds what the loop needs of them: the form,
  // its period, its buttons and the title to look for. The title of the summary is matched from
  // its last word on, clear of the doubled blanks before it.
  const struct {
    TfrmRELATORIOperiodo* tela;
    TPeriodo* periodo;
    TPRNbar* barra;
    QString titulo;
  } casos[] = {{frmsAgendaEVENTOsDETALHE, frmsAgendaEVENTOsDETALHE->Periodo, frmsAgendaEVENTOsDETALHE->PRNbar,
                QStringLiteral("Agenda de EVENTOS 01/03/2024 a 31/03/2024")},
               {frmsAgendaEVENTOS, frmsAgendaEVENTOS->Periodo, frmsAgendaEVENTOS->PRNbar,
                QStringLiteral("resumida 01/03/2024 a 31/03/2024")}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tela->objectName().toStdString());
    periodo(c.periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    const QString pdf = imprimirEM();
    QTest::mouseClick(c.barra->Imprimir, Qt::LeftButton);
    const QString texto = textoPDF(pdf);
    EXPECT_TRUE(texto.contains(c.titulo)) << texto.toStdString();
    // CLIENTE is the name item() gives its lines, so its absence shows that the April line was not
    // printed.
    EXPECT_FALSE(texto.contains(QStringLiteral("CLIENTE"))) << texto.toStdString();
  }
}

TEST_F(PedidosTELASTest, OrdersByOperatorTotalWhatWasPaidAndWhatIsOpen) {
  // A payable counts as paid when it has a PAGAMENTO date; a null there leaves it open. The
  // operator's name goes in RAZ_SOCIAL.
  auto pagar = [](int pedido, const char* nome, const QVariant& venc, double valor, const QVariant& pagamento) {
    sql(QStringLiteral("INSERT INTO FPAGAR (PEDIDO, RAZ_SOCIAL, VENCIMENTO, VALOR, PAGAMENTO) VALUES (?, ?, ?, ?, ?)"),
        {pedido, QString::fromLatin1(nome), venc, valor, pagamento});
  };
  // A null that still has the type of a date, so that the parameter for PAGAMENTO is bound as an
  // empty date.
  const QVariant aberto = QVariant(QMetaType(QMetaType::QDate));
  pagar(1, "ANA", data(5, 3), 100, data(6, 3));
  pagar(2, "ANA", data(9, 3), 1234.5, aberto);
  pagar(3, "ANA", data(9, 4), 70, aberto);  // after the period
  // In the period and open, but another operator's: ANA's amount to pay must stay 1234,50 and not
  // grow by these 80.
  pagar(4, "BETO", data(9, 3), 80, aberto);
  rShowPEDIDOxOPERADOR();
  TfrmPEDIDOxOPERADOR* f = frmPEDIDOxOPERADOR;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  // No operator is chosen yet, so the look gives the message and nothing else.
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("SELECIONAR  O  OPERADOR  É  OBRIGATORIO ..")});

  f->sdNOME_DO_FUNCIONARIO->ME->setText(QStringLiteral("ANA"));
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(previews(), 0);
  // Of ANA's three payables the third is due in April; the paid one stays in the grid beside the
  // open one.
  EXPECT_EQ(colunaGRADE(*f->Grade, 0), (QStringList{"1", "2"}));
  // Only order 1 has a payment date, so the paid total is its 100.
  EXPECT_EQ(f->TotalPago->text(), QStringLiteral("Pago R$ 100,00"));
  // Seven characters in the field leave five blanks: two pairs go, one stays.
  EXPECT_EQ(f->TotalAPagar->text(), QStringLiteral("A Pagar R$  1234,50"));
  const QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  const QString texto = textoPDF(pdf);
  // The printed title joins the period and both totals; here a single blank stands before 1234,50,
  // where the label on the screen has two.
  EXPECT_TRUE(
      texto.contains(QStringLiteral("PEDIDO x OPERADOR de 01/03/2024 a 31/03/2024 Pago R$ 100,00 A Pagar R$ 1234,50")))
      << texto.toStdString();
  EXPECT_EQ(previews(), 0);
}

// The screen view of the client and operator screens: rows that cannot be read empty the
// grid and are told, never left as the last look or shown as "none".
TEST_F(PedidosTELASTest, GridsWhoseRowsCannotBeReadAreEmptiedAndTold) {
  // One row in each table is enough: the grids need something to show before the reading is made
  // to fail.
  pedido(1, QStringLiteral("ALFA"), data(1, 3), data(5, 3));
  sql(QStringLiteral("INSERT INTO FPAGAR (PEDIDO, RAZ_SOCIAL, VENCIMENTO, VALOR) VALUES (7, 'ANA', ?, 10)"),
      {data(5, 3)});
  rShowPEDIDOxCLIENTE();
  rShowPEDIDOxOPERADOR();
  // Pairs each screen with the table its grid depends on, the field that must be filled for the
  // look to run, and the first cell expected while the table can be read.
  struct Caso {
    const char* tabela;
    TfrmRELATORIOperiodo* tela;
    QTableView* grade;
    TME* nome;
    const char* texto;
    QString primeira;
  } casos[] = {
      {"FPEDI", frmPEDIDOxCLIENTE, frmPEDIDOxCLIENTE->Grade, frmPEDIDOxCLIENTE->sdRaz_Social->ME, "ALFA", "1"},
      {"FPAGAR", frmPEDIDOxOPERADOR, frmPEDIDOxOPERADOR->Grade, frmPEDIDOxOPERADOR->sdNOME_DO_FUNCIONARIO->ME, "ANA",
       "7"},
  };
  // Works on the same database file as the screens and is created after they were opened, so
  // opening them meets readable tables.
  FalhaBANCO falha(banco->arquivo());
  const QString aviso = QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  DADOS  DO  RELATÓRIO ..  NADA  FOI  MOSTRADO");
  for (const Caso& c : casos) {
    periodo(c.tela->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    c.nome->setText(QString::fromLatin1(c.texto));
    QTest::mouseClick(c.tela->PRNbar->Video, Qt::LeftButton);
    // The grid must hold a row first, or finding it empty after the failure would prove nothing.
    ASSERT_EQ(colunaGRADE(*c.grade, 0), QStringList{c.primeira}) << c.tabela;
    // The helper answers with a text that is empty on success; going on after an error would test
    // a table that can still be read.
    ASSERT_EQ(falha.Ilegivel(QString::fromLatin1(c.tabela)), QString());
    // Drops earlier messages, so that the one checked below can only come from the failed look.
    boxes.clear();
    QTest::mouseClick(c.tela->PRNbar->Video, Qt::LeftButton);
    EXPECT_EQ(c.grade->model()->rowCount(), 0) << c.tabela;
    ASSERT_FALSE(mensagens().isEmpty()) << c.tabela;
    // Only the beginning is compared, which leaves room for more text after the notice.
    EXPECT_TRUE(mensagens().last().startsWith(aviso)) << mensagens().join(u'/').toStdString();
    EXPECT_EQ(previews(), 0);
    // The table is made readable again before the next case and before the fixture closes down.
    ASSERT_EQ(falha.Legivel(QString::fromLatin1(c.tabela)), QString());
  }
}

TEST_F(PedidosTELASTest, TotalsByGroupAndOrClientPickTheirQueryKeyAndReport) {
  // Writes only the item line and no order; the dates are the same for all lines, so client, group
  // and order number alone decide the totals.
  auto linha = [](int pedido, const char* cliente, const char* grupo, double total) {
    sql(QStringLiteral("INSERT INTO FIPEDI (PEDIDO, RAZ_SOCIAL, GRUPO, CODIGO, QUANTIDADE, TOTAL_DO_ITEM, ENTREGA, "
                       "RETORNO, RETORNOU) VALUES (?, ?, ?, 'C', 1, ?, ?, ?, 'N')"),
        {pedido, QString::fromLatin1(cliente), QString::fromLatin1(grupo), total, data(5, 3), data(6, 3)});
  };
  linha(1, "ALFA", "SOM", 10);
  linha(1, "ALFA", "LUZ", 20);
  linha(2, "ALFA", "SOM", 30);
  linha(3, "BETA", "SOM", 40);
  rShowTOTALporGRUPO();
  TfrmTOTALporGRUPO* f = frmTOTALporGRUPO;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  struct Caso {
    const char* cliente;
    bool todos;  // "TODOS  os  CLIENTEs" marked
    const char* grupo;
    TRelatorio* TfrmTOTALporGRUPO::*relatorio;
    const char* linha2;
    QStringList totais;  // key|total
  };
  // Without a group the totals are per group: for ALFA, SOM is 10 + 30 = 40, and with all clients
  // BETA's 40 makes it 80. With a group they are per order. In the third case ALFA stays in the
  // field and the marked box overrides it; in the fourth an empty client means all clients even
  // with the box unmarked.
  const QList<Caso> casos{
      {"ALFA", false, "", &TfrmTOTALporGRUPO::Relatorio1, " TODOS os GRUPOS - ALFA", {"LUZ|20", "SOM|40"}},
      {"ALFA", false, "SOM", &TfrmTOTALporGRUPO::Relatorio3, " GRUPO =SOM - ALFA", {"1|10", "2|30"}},
      {"ALFA", true, "", &TfrmTOTALporGRUPO::Relatorio1, " TODOS os GRUPOS - TODOS os CLIENTEs", {"LUZ|20", "SOM|80"}},
      {"", false, "SOM", &TfrmTOTALporGRUPO::Relatorio2, " GRUPO =SOM - TODOS os CLIENTEs", {"1|10", "2|30", "3|40"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha2);
    f->dmfCLIENTE->ME->setText(QString::fromUtf8(c.cliente));
    f->cbTODOSosCLIENTEs->setChecked(c.todos);
    f->sdGRUPO->ME->setText(QString::fromUtf8(c.grupo));
    QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
    // The member pointer names the expected report in the table and is resolved here on the open
    // form.
    EXPECT_EQ(f->RelatorioATUAL, f->*c.relatorio);
    EXPECT_EQ(f->TitulosATUAIS,
              (QStringList{QStringLiteral("Totalizar  por  GRUPO  e/ou  CLIENTE  01/03/2024 a 31/03/2024"),
                           QString::fromUtf8(c.linha2)}));
    // The field the rows are totalled by changes with the filter: PEDIDO when a group is given,
    // GRUPO when none is.
    const QString chave = *c.grupo ? QStringLiteral("PEDIDO") : QStringLiteral("GRUPO");
    QStringList totais;
    for (const QString& l : linhasDE(f->rDADOS(), {chave, "TOTAL_DO_ITEM"}))
      totais << l.section(u'|', 0, 0) + u'|' + QString::number(l.section(u'|', 1).toDouble());
    EXPECT_EQ(totais, c.totais) << totais.join(u'/').toStdString();
  }
  EXPECT_EQ(previews(), casos.size());
}

TEST_F(PedidosTELASTest, OrdersByContactFilterOnTheNamesGiven) {
  pedido(1, QStringLiteral("ALFA"), data(1, 3), data(5, 3));
  pedido(2, QStringLiteral("BETA"), data(2, 3), data(6, 3));
  pedido(3, QStringLiteral("GAMA"), data(3, 3), data(7, 3));
  pedido(4, QStringLiteral("DELTA"), data(3, 5), data(7, 5));  // after the period
  // Order 4 gets the same two contacts as order 1, so only its dates in May can keep it out.
  sql(QStringLiteral("UPDATE FPEDI SET RESPONSAVEL = 'RUI', COORDENADOR = 'CIA' WHERE PEDIDO IN (1, 4)"));
  sql(QStringLiteral("UPDATE FPEDI SET RESPONSAVEL = 'RUI', COORDENADOR = 'COR' WHERE PEDIDO = 2"));
  sql(QStringLiteral("UPDATE FPEDI SET RESPONSAVEL = 'SOL', COORDENADOR = 'CIA' WHERE PEDIDO = 3"));
  rShowsCONTATO();
  TfrmsCONTATO* f = frmsCONTATO;
  ASSERT_TRUE(f);
  // Greater than zero asks for two things: findText gives -1 for a missing name, and index 0 would
  // mean that SOL is the first entry of the list.
  EXPECT_EQ(f->sdulbRESPONSAVEL->findText(QStringLiteral("SOL")) > 0, true);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  // With neither name picked the screen asks for one and opens no preview.
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("SELECIONE  um  COORDENADOR  e/ou  RESPONSAVEL")});
  EXPECT_EQ(previews(), 0);
  struct Caso {
    const char* responsavel;
    const char* coordenador;
    QStringList pedidos;
  };
  // Names given together must both match, and an empty one is ignored: RUI with CIA leaves order
  // 1, RUI alone adds order 2, and CIA alone gives 1 and 3.
  const QList<Caso> casos{{"RUI", "CIA", {"1"}}, {"RUI", "", {"1", "2"}}, {"", "CIA", {"1", "3"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.responsavel) + "/" + c.coordenador);
    // Both boxes are set in each turn, so an empty name clears the choice of the turn before.
    f->sdulbRESPONSAVEL->setCurrentText(QString::fromUtf8(c.responsavel));
    f->sdulbCOORDENADOR->setCurrentText(QString::fromUtf8(c.coordenador));
    QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
    EXPECT_EQ(linhasDE(f->rDADOS(), {"PEDIDO"}), c.pedidos);
    EXPECT_EQ(f->TituloATUAL, QStringLiteral("Pedidos ( ") + QString::fromUtf8(c.responsavel) + QStringLiteral(" - ") +
                                  QString::fromUtf8(c.coordenador) + QStringLiteral(" )  de 01/03/2024 a 31/03/2024"));
  }
  // Three cases, three previews; the refused first click added none.
  EXPECT_EQ(previews(), casos.size());
}
