// The receivables, payables, sub-instalment and commission report screens on a real
// database: what each option filters, totals and titles, and what reaches the report.
#include "data/tqs.h"
#include "entry/combos/opcoes.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "reports/relatorioficha.h"
#include "reports/screens/estado.h"
#include "reports/screens/tfrmconfigprn.h"
#include "reports/screens/tfrmrelsubpagar.h"
#include "reports/screens/tfrmrelsubreceber.h"
#include "reports/screens/tfrmscomissaoagencia.h"
#include "reports/screens/tfrmscomissaovendedor.h"
#include "reports/screens/tfrmspagarperiodo.h"
#include "reports/screens/tfrmspagarporfornecedor.h"
#include "reports/screens/tfrmspedidoemaberto.h"
#include "reports/screens/tfrmsreceberperiodo.h"
#include "reports/screens/tfrmsreceberporcliente.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "tests/reports/telas_fixture.h"
#include "tests/support/falhabanco.h"
#include "ui/impressao/impressoras.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {
// A null that still carries the date type, bound wherever a row has no date: an open receivable or
// an unpaid expense.
const QVariant SemDATA = QVariant(QMetaType(QMetaType::QDate));

// Clicks the box itself rather than setting a value, so the screen reacts as it does to a user.
// The index counts from 0 in the order of the boxes.
void escolher(TEscolha* e, int i) { QTest::mouseClick(e->ListaCB.at(i), Qt::LeftButton); }

// One printer, the PDF printer of the fixture, listed under a name.
class ImpressoraPDF : public ImpressorasINSTALADAS {
public:
  // One name is enough for the set-up to have a printer to list; readiness and selection succeed
  // for whatever name is asked.
  QStringList Nomes() const override { return {QStringLiteral("PDF")}; }
  bool Pronta(const QString&) const override { return true; }
  bool Selecionar(const QString&) override { return true; }
};

// No printer installed: what prints goes to the fixture's PDF file.
class SemIMPRESSORA : public ImpressorasINSTALADAS {
public:
  // An empty list, with nothing ready and nothing selectable, so printing has to manage without a
  // printer.
  QStringList Nomes() const override { return {}; }
  bool Pronta(const QString&) const override { return false; }
  bool Selecionar(const QString&) override { return false; }
};

// Every text of every page lies inside the paper; the rule lines under the heading run
// to the paper's edge and are cut there.
void textosDENTROdoPAPEL(const TRelatorioMOTOR& Motor) {
  // Needs a report whose pages are already laid out; with no pages the loop would check nothing,
  // so callers assert first that there are some.
  for (const TPaginaDESENHO& p : Motor.Paginas)
    for (const TItemDESENHO& i : p.Itens) {
      // A text made of dashes alone is a rule line and is skipped. The empty text is tested first
      // because it would equal a run of zero dashes.
      if (!i.Texto.isEmpty() && i.Texto == QString(i.Texto.size(), u'-')) continue;
      EXPECT_LE(i.Area.right(), p.Largura) << i.Texto.toStdString() << " " << i.Area.right() << " > " << p.Largura;
    }
}

}  // namespace

class FinanceiroTest : public TelasRELATORIOTest {
protected:
  // Inserts one receivable; passing SemDATA as the receipt date leaves it open. The issue date is
  // fixed at 1 January, outside the March ranges, so a filter that used it by mistake would find
  // nothing.
  void receber(int pedido, int cliente, const QVariant& vencimento, const QVariant& recebimento, double valor,
               const QString& nome = QStringLiteral("CLIENTE"), const QString& descricao = QString(),
               const QString& observacao = QString()) {
    sql(QStringLiteral("INSERT INTO FRECEBER (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, VALOR, EMISSAO, VENCIMENTO, "
                       "RECEBIMENTO, DESCRICAO, OBSERVACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {pedido, cliente, nome, valor, data(1, 1), vencimento, recebimento, descricao, observacao});
  }
  // The receivables by client of March over one receivable of client 7: a report of one
  // page.
  TfrmsReceberPORcliente* abrirUMApagina() {
    receber(1, 7, data(1, 3), data(1, 3), 10);
    rShowsReceberPORcliente();
    TfrmsReceberPORcliente* f = frmsReceberPORcliente;
    // An ASSERT cannot stand in a function that returns a value, so null goes back and the caller
    // asserts on it.
    if (!f) return nullptr;
    periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    f->sdNUM_Cliente->ME->setText(QStringLiteral("7"));
    return f;
  }
  // The receivables by client, detailed, over 150 receipts of client 7 in March: a report
  // of several pages.
  TfrmsReceberPORcliente* abrirVARIASpaginas() {
    // The days run from 1 to 28 and start over (27 gives 28, 28 gives 1), so all 150 rows stay
    // inside March, with values from 11 to 160.
    for (int i = 1; i <= 150; ++i) receber(i, 7, data(1 + i % 28, 3), data(1 + i % 28, 3), 10 + i);
    rShowsReceberPORcliente();
    TfrmsReceberPORcliente* f = frmsReceberPORcliente;
    if (!f) return nullptr;
    periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    f->sdNUM_Cliente->ME->setText(QStringLiteral("7"));
    // Received rows by receipt date, in detail: one line per receivable, which is what fills
    // several pages.
    QTest::mouseClick(f->rbQUITACAO, Qt::LeftButton);
    escolher(f->eQuais, 1);
    escolher(f->eTotalizar, 0);
    return f;
  }
};

TEST_F(FinanceiroTest, ReceivablesByClientFilterTotalAndTitleByTheirOptions) {
  // Each row has its part: 1 and 2 share a receipt day and must add up to 150, 3 is due in
  // February but received in March, 4 is open, 5 is received in April, and 6 belongs to another
  // client.
  receber(1, 7, data(1, 3), data(5, 3), 100);
  receber(2, 7, data(2, 3), data(5, 3), 50);
  receber(3, 7, data(28, 2), data(10, 3), 30);
  receber(4, 7, data(15, 3), SemDATA, 70);
  receber(5, 7, data(20, 3), data(2, 4), 40);
  receber(6, 8, data(5, 3), data(5, 3), 999);

  rShowsReceberPORcliente();
  TfrmsReceberPORcliente* f = frmsReceberPORcliente;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  f->sdNUM_Cliente->ME->setText(QStringLiteral("7"));

  // In quais, 0 is open, 1 is received and 2 is both; in totalizar, 0 is detailed and 1 is a total
  // per day.
  struct Caso {
    bool porRECEBIMENTO;
    int quais, totalizar;
    const char* titulo;
    QStringList linhas;  // per day: date|value; detailed: the orders
    // A pointer to member, because the report object can be looked up only on the screen that is
    // open: RelatorioUM for totals by due date, RelatorioDOIS for detail, RelatorioTRES for totals
    // by receipt date.
    TRelatorio* TfrmsCONTAS::*relatorio;
  };
  // Traced for the fourth case, by due date with both kinds: row 3 falls out as due in February, 5
  // stays though received in April, and the four days carry 100, 50, 70 and 40.
  const QList<Caso> casos{
      {true,
       1,
       1,
       "Contas RECEBIDAS( Total por DIA )",
       {"05/03/2024|150", "10/03/2024|30"},
       &TfrmsCONTAS::RelatorioTRES},
      {true, 1, 0, "Contas RECEBIDAS( Detalhado )", {"1", "2", "3"}, &TfrmsCONTAS::RelatorioDOIS},
      // By the due date the settled rows stay, whenever they were received.
      {false, 1, 0, "Contas RECEBIDAS( Detalhado )", {"1", "2", "5"}, &TfrmsCONTAS::RelatorioDOIS},
      {false,
       2,
       1,
       "Contas RECEBIDAS e a RECEBER( Total por DIA )",
       {"01/03/2024|100", "02/03/2024|50", "15/03/2024|70", "20/03/2024|40"},
       &TfrmsCONTAS::RelatorioUM},
      // Open rows always go by their due date.
      {true, 0, 1, "Contas a RECEBER( Total por DIA )", {"15/03/2024|70"}, &TfrmsCONTAS::RelatorioUM},
  };
  // The cases run on the same open screen, so each one sets all three options before the report is
  // asked for.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    QTest::mouseClick(c.porRECEBIMENTO ? f->rbQUITACAO : f->rbVENCIMENTO, Qt::LeftButton);
    escolher(f->eQuais, c.quais);
    escolher(f->eTotalizar, c.totalizar);
    QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
    ASSERT_EQ(f->RelatorioATUAL, f->*c.relatorio);
    EXPECT_EQ(f->TituloATUAL, QString::fromUtf8(c.titulo) + QStringLiteral(" de 01/03/2024 a 31/03/2024"));
    QStringList linhas;
    if (c.totalizar == 1) {
      // IsTRES tells which date the totals are grouped by, and so which column holds the day.
      const QString dia = f->IsTRES ? QStringLiteral("Recebimento") : QStringLiteral("Vencimento");
      // The totals come from a query or from a table; the query is read when the screen has one.
      TLeituraDADOS* dados = f->DadosQs ? static_cast<TLeituraDADOS*>(f->DadosQs) : f->DadosTs;
      // Rows arrive as "date|value". Cutting the date to ten characters drops any time after it,
      // and passing the value through a number drops trailing zeros, so that 150 compares as
      // "150".
      for (const QString& l : linhasDE(dados, {dia, QStringLiteral("VALOR")}))
        linhas << l.section(u'|', 0, 0).left(10) + u'|' + QString::number(l.section(u'|', 1).toDouble());
    } else {
      // Detailed rows are read from the work table, where the order numbers are enough to tell
      // which rows were kept.
      linhas = linhasDE(f->TsAUX(), {QStringLiteral("PEDIDO")});
    }
    EXPECT_EQ(linhas, c.linhas);
  }
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();

  // Printed: the title and one line per receipt day.
  QTest::mouseClick(f->rbQUITACAO, Qt::LeftButton);
  escolher(f->eQuais, 1);
  escolher(f->eTotalizar, 1);
  // Sets the file before the click, since the print goes to wherever the fixture points at that
  // moment.
  const QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  const QString texto = textoPDF(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("Contas RECEBIDAS( Total por DIA ) de 01/03/2024 a 31/03/2024")))
      << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("05/03/2024 150,00")))
      << texto.toStdString() << "[" << pdf.toStdString() << "]";
  EXPECT_TRUE(texto.contains(QStringLiteral("10/03/2024 30,00"))) << texto.toStdString();
  // 999 is the value of the other client's row, so finding it would mean that the client filter
  // did not reach the paper.
  EXPECT_FALSE(texto.contains(QStringLiteral("999"))) << texto.toStdString();

  // In detail, the dates print as dates too.
  escolher(f->eTotalizar, 0);
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  const QString detalhe = textoPDF(pdf);
  EXPECT_TRUE(detalhe.contains(QStringLiteral("Contas RECEBIDAS( Detalhado ) de 01/03/2024 a 31/03/2024")));
  EXPECT_TRUE(detalhe.contains(QStringLiteral("10/03/2024"))) << detalhe.toStdString();
  // A date printed straight from its stored form would show year first, as in 2024-03.
  EXPECT_FALSE(detalhe.contains(QStringLiteral("2024-03"))) << detalhe.toStdString();
}

TEST_F(FinanceiroTest, PayablesBySupplierAskForTheSupplierFirstAndShrinkTheirFontOnce) {
  rShowsPagarPORfornecedor();
  TfrmsPagarPORfornecedor* f = frmsPagarPORfornecedor;
  ASSERT_TRUE(f);
  // A reversed range too: the supplier is asked for before the dates are checked.
  periodo(f->Periodo, QStringLiteral("02/03/2024"), QStringLiteral("01/03/2024"));
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  // Exactly one message: had the reversed dates been checked as well, a second one would stand
  // beside it.
  EXPECT_EQ(mensagens(), QStringList{"SELECIONE  O  FORNECEDOR .."});
  EXPECT_EQ(f->RelatorioATUAL, nullptr);

  // Expenses of supplier 9, each worth 10 and due on 10 March, so the lengths of the three texts
  // are what sets the rows apart.
  auto pagar = [](int despesa, const QString& nome, const QString& descricao, const QString& observacao) {
    sql(QStringLiteral("INSERT INTO FPAGAR (NUM_DESPESA, NUM_FORNECEDOR, RAZ_SOCIAL, VALOR, VENCIMENTO, DESCRICAO, "
                       "OBSERVACAO) VALUES (?, 9, ?, 10, ?, ?, ?)"),
        {despesa, nome, data(10, 3), descricao, observacao});
  };
  // Name, description and observation of 40 + 40 + 20 characters.
  pagar(1, QString(40, u'N'), QString(40, u'D'), QString(20, u'O'));
  pagar(2, QStringLiteral("CURTO"), QString(), QString());
  // Drops the supplier message, so the check after the next click sees new messages alone.
  boxes.clear();
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  f->sdNUM_FORNECEDOR->ME->setText(QStringLiteral("9"));
  escolher(f->eQuais, 2);
  escolher(f->eTotalizar, 0);
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
  ASSERT_EQ(f->RelatorioATUAL, f->RelatorioDOIS);
  EXPECT_EQ(f->TituloATUAL, QStringLiteral("Contas PAGAS e a PAGAR( Detalhado ) de 01/03/2024 a 31/03/2024"));
  EXPECT_EQ(linhasDE(f->TsAUX(), {QStringLiteral("NUM_DESPESA")}), (QStringList{"1", "2"}));
  // The row with 40 + 40 + 20 characters brings the detailed report's font to 7.
  EXPECT_EQ(f->RelatorioDOIS->rAtual()->Font.pointSize(), 7);

  // Short texts later: the smaller size stays.
  sql(QStringLiteral("DELETE FROM FPAGAR WHERE NUM_DESPESA = 1"));
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(linhasDE(f->TsAUX(), {QStringLiteral("NUM_DESPESA")}), QStringList{"2"});
  // The second run neither shrinks the font again nor restores it, although the long row is gone.
  EXPECT_EQ(f->RelatorioDOIS->rAtual()->Font.pointSize(), 7);
}

TEST_F(FinanceiroTest, SubReceiptsBindTypedTextsAndEachRangeToItsOwnDate) {
  // The note takes the order's number; the two dates are what the ranges below select by.
  auto sub = [](int pedido, const QString& nome, const QVariant& vencimento, const QVariant& recebimento) {
    sql(QStringLiteral("INSERT INTO FSUBRECEBER (PEDIDO, NOTA, RAZ_SOCIAL, VALOR, VENCIMENTO, RECEBIMENTO, CHEQUE) "
                       "VALUES (?, ?, ?, 10, ?, ?, 'CH')"),
        {pedido, pedido, nome, vencimento, recebimento});
  };
  // Row 1 meets both ranges used below. Row 2 fails on its due date alone, 3 on its receipt date
  // alone and 4 on its name, so a swapped or ignored condition lets one of them in.
  sub(1, QStringLiteral("D'AVILA EVENTOS"), data(15, 4), data(5, 3));
  sub(2, QStringLiteral("D'AVILA EVENTOS"), data(15, 3), data(5, 3));
  sub(3, QStringLiteral("D'AVILA EVENTOS"), data(15, 4), data(20, 3));
  sub(4, QStringLiteral("OUTRO CLIENTE"), data(15, 4), data(5, 3));

  rShowRELsubRECEBER();
  TfrmRELsubRECEBER* f = frmRELsubRECEBER;
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->PeriodoRECEBIDO->rTextoINI().isEmpty());
  QTest::mouseClick(f->rbRESUMIDO, Qt::LeftButton);
  // The apostrophe would end a quoted text if the name were pasted into the SQL; the statement
  // below carries a parameter in its place.
  QTest::keyClicks(f->sdRaz_Social->ME, QStringLiteral("D'AVILA"));
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
  ASSERT_EQ(f->RelatorioATUAL, f->Relatorio);
  EXPECT_EQ(f->SQLatual, QStringLiteral("Select * From fSubRECEBER Where (Raz_Social LIKE :ParamRaz_Social) "
                                        "Order BY Raz_SOCIAL"));
  QStringList pedidos = linhasDE(f->rTrabalho(QStringLiteral("TMP")), {QStringLiteral("PEDIDO")});
  // The query orders by name and all three rows have the same one, so their order is not fixed and
  // is sorted here before comparing.
  pedidos.sort();
  EXPECT_EQ(pedidos, (QStringList{"1", "2", "3"}));

  // Received in early March, due in April: only the first row.
  periodo(f->PeriodoRECEBIDO, QStringLiteral("01/03/2024"), QStringLiteral("10/03/2024"));
  periodo(f->PeriodoVENCIMENTO, QStringLiteral("01/04/2024"), QStringLiteral("30/04/2024"));
  QTest::mouseClick(f->rbDETALHADO, Qt::LeftButton);
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  // The values follow the order of the parameters: the name between percent signs, then the
  // receipt range, then the due range.
  EXPECT_EQ(f->ValoresATUAIS, (ArrayString{"%D'AVILA%", "01/03/2024", "10/03/2024", "01/04/2024", "30/04/2024"}));
  // The endings r and v give the two ranges separate parameter names; with shared names one range
  // would overwrite the other.
  EXPECT_TRUE(
      f->SQLatual.contains(QStringLiteral("( RECEBIMENTO >=:DataINIr and RECEBIMENTO <=:DataFIMr ) and "
                                          "( VENCIMENTO >=:DataINIv and VENCIMENTO <=:DataFIMv )")));
  EXPECT_EQ(linhasDE(f->rTrabalho(QStringLiteral("TMP")), {QStringLiteral("PEDIDO")}), QStringList{"1"});
  // The detailed layout is a card frame, so FrameATUAL points to it and RelatorioATUAL is empty,
  // the reverse of the summary above.
  EXPECT_EQ(f->FrameATUAL, f->RelatorioFICHA.get());
  EXPECT_EQ(f->RelatorioATUAL, nullptr);

  // The marked boxes ask for any mark, whatever is typed beside them.
  f->PeriodoRECEBIDO->rClear();
  f->PeriodoVENCIMENTO->rClear();
  QTest::keyClicks(f->dDESCONTADO->ME, QStringLiteral("X"));
  QTest::mouseClick(f->cbDESCONTADO, Qt::LeftButton);
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  // The typed X appears nowhere in the statement: the marked box replaces it with a test on the
  // length of the stored mark.
  EXPECT_EQ(f->SQLatual, QStringLiteral("Select * From fSubRECEBER Where (Raz_Social LIKE :ParamRaz_Social) and "
                                        "( Length( DESCONTADO ) >1 ) Order BY Raz_SOCIAL"));
  // The rows were inserted without that column, so its length is null, the comparison is not true
  // and nothing is listed.
  EXPECT_TRUE(linhasDE(f->rTrabalho(QStringLiteral("TMP")), {QStringLiteral("PEDIDO")}).isEmpty());
}

TEST_F(FinanceiroTest, SubPaymentsWithoutAFilterListEveryRowByName) {
  // Inserted out of name order, with notes 121 to 123, so the sorted list has to come from the
  // query.
  for (const auto& [n, nome] : {std::pair{1, "ZETA"}, std::pair{2, "ALFA"}, std::pair{3, "MEIO"}})
    sql(QStringLiteral("INSERT INTO FSUBPAGAR (PEDIDO, NOTA, RAZ_SOCIAL, VALOR, VENCIMENTO) VALUES (?, ?, ?, 5, ?)"),
        {n, 120 + n, QString::fromUtf8(nome), data(n, 3)});
  rShowRELsubPAGAR();
  TfrmRELsubPAGAR* f = frmRELsubPAGAR;
  ASSERT_TRUE(f);
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  // With nothing typed the statement has no Where at all, not an empty one.
  EXPECT_EQ(f->SQLatual, QStringLiteral("Select * From fSubPAGAR Order BY Raz_SOCIAL"));
  EXPECT_EQ(linhasDE(f->rTrabalho(QStringLiteral("TMP")), {QStringLiteral("RAZ_SOCIAL")}),
            (QStringList{"ALFA", "MEIO", "ZETA"}));

  // A note is looked for inside the numbers, bound like any text.
  QTest::keyClicks(f->sdNOTA->ME, QStringLiteral("22"));
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  // "22" lies inside 122 but not inside 121 or 123, so ALFA alone is found.
  EXPECT_EQ(linhasDE(f->rTrabalho(QStringLiteral("TMP")), {QStringLiteral("RAZ_SOCIAL")}), QStringList{"ALFA"});
  EXPECT_EQ(f->ValoresATUAIS, ArrayString{"%22%"});
}

// The sub-instalment screens' ranges may be left empty; a range typed in part, or holding
// a date that is none, makes no report: one box names the entry and its text, which stays.
TEST_F(FinanceiroTest, SubRangesTypedInPartOrImpossibleMakeNoReport) {
  struct Caso {
    const char* Nome;
    bool Pago;  // the settlement range (else the due one)
    const char* Ini;
    const char* Fim;
    const char* Entrada;  // the entry named; none: the report is made
  };
  // Each case leaves the other range empty, so the box can refer to one entry alone. 31 February
  // looks like a date but does not exist; 99/99 fails on both its parts.
  const QList<Caso> casos{
      {"both empty", true, "", "", nullptr},
      {"settled end only", true, "", "10/03/2024", "Data Inicial"},
      {"settled start only", true, "01/03/2024", "", "Data Final"},
      {"settled start impossible", true, "31/02/2024", "10/03/2024", "Data Inicial"},
      {"due end impossible", false, "01/04/2024", "99/99/2024", "Data Final"},
      {"due end only", false, "", "30/04/2024", "Data Inicial"},
  };
  // Both screens must answer the same way, so the cases run over each; just the names of the
  // settlement ranges differ.
  for (const bool pagar : {false, true}) {
    TfrmRELATORIOperiodo* f = nullptr;
    TPeriodo *pago = nullptr, *vencimento = nullptr;
    if (pagar) {
      rShowRELsubPAGAR();
      f = frmRELsubPAGAR;
      pago = frmRELsubPAGAR->PeriodoPAGO;
      vencimento = frmRELsubPAGAR->PeriodoVENCIMENTO;
    } else {
      rShowRELsubRECEBER();
      f = frmRELsubRECEBER;
      pago = frmRELsubRECEBER->PeriodoRECEBIDO;
      vencimento = frmRELsubRECEBER->PeriodoVENCIMENTO;
    }
    ASSERT_TRUE(f);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(pagar ? "payables, " : "receipts, ") + c.Nome);
      // Both ranges are emptied first, or a range left from the case before would bring its own
      // message or filter.
      periodo(pago, {}, {});
      periodo(vencimento, {}, {});
      TPeriodo* p = c.Pago ? pago : vencimento;
      periodo(p, QString::fromLatin1(c.Ini), QString::fromLatin1(c.Fim));
      // The entry expected to be named, which may be the empty one: with the end alone typed, it
      // is the start. When no entry is expected this falls to the end entry and is not used.
      TME* me = c.Entrada && QString::fromLatin1(c.Entrada) == u"Data Inicial" ? p->ddDataINI->ME : p->ddDataFIM->ME;
      // Read back from the entry rather than taken from the case, so any shaping of the text by
      // the entry itself does not count as a change.
      const QString digitado = me->rTexto();
      boxes.clear();
      QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
      if (!c.Entrada) {
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
        // boxes was cleared just above, so the count covers this click alone.
        EXPECT_EQ(previews(), 1);
        continue;
      }
      EXPECT_EQ(previews(), 0);
      ASSERT_EQ(mensagens().size(), 1) << mensagens().join(u'\n').toStdString();
      EXPECT_TRUE(mensagens().first().contains(QString::fromLatin1(c.Entrada))) << mensagens().first().toStdString();
      EXPECT_EQ(me->rTexto(), digitado);
    }
    // The receipts screen is closed before the payables one is opened in the next round.
    f->close();
  }
}

TEST_F(FinanceiroTest, CommissionsGiveOneRowPerRatedAgencyOrSeller) {
  sql(QStringLiteral("INSERT INTO FAGENCIA (NUM_AGENCIA, NOME_DA_AGENCIA, COMISSAO) VALUES (3, 'AG TRES', 10)"));
  sql(QStringLiteral("INSERT INTO FAGENCIA (NUM_AGENCIA, NOME_DA_AGENCIA, COMISSAO) VALUES (4, 'AG QUATRO', 5)"));
  // ANA has rate 0 and must give no row, although an order names her.
  sql(QStringLiteral("INSERT INTO FVENDED (NUM_VENDEDOR, VENDEDOR, COMISSAO_VENDEDOR) VALUES (1, 'ANA', 0)"));
  sql(QStringLiteral("INSERT INTO FVENDED (NUM_VENDEDOR, VENDEDOR, COMISSAO_VENDEDOR) VALUES (2, 'BETO', 3)"));
  auto pedido = [](int n, const QVariant& entrega, double total, const QString& agencia, const QString& extra,
                   const QString& vendedor) {
    sql(QStringLiteral("INSERT INTO FPEDI (PEDIDO, ENTREGA, EMISSAO, VALOR_TOTAL, NOME_DA_AGENCIA, COMISSAOEXTRA, "
                       "VENDEDOR) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {n, entrega, entrega, total, agencia, extra, vendedor});
  };
  // One order pays two agencies: 1000 at 10% is 100 for the main one and at 5% is 50 for the extra
  // one.
  pedido(100, data(10, 3), 1000, QStringLiteral("3 · AG TRES"), QStringLiteral("4 · AG QUATRO"),
         QStringLiteral("1 · ANA"));
  // An order without agencies: it counts for the seller alone, 200 at 3% being 6.
  pedido(101, data(12, 3), 200, QString(), QString(), QStringLiteral("2 · BETO"));
  // An agency that no register holds pays nothing.
  pedido(102, data(14, 3), 500, QStringLiteral("9 · SUMIDA"), QString(), QString());

  struct Caso {
    // The function that opens the screen; it is also compared further down to find out which
    // screen is meant.
    void (*mostrar)();
    QStringList linhas;
    const char* titulo;
  };
  const QList<Caso> casos{
      {rShowsCOMISSAOagencia,
       {"3 · AG TRES|100", "4 · AG QUATRO|50"},
       "Comissão  agencias  de 01/03/2024 a 31/03/2024"},
      {rShowsCOMISSAOvendedor, {"2 · BETO|6"}, "Comissão  vendedor(es)  de 01/03/2024 a 31/03/2024"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    c.mostrar();
    // The active window may be none, or something other than a commission screen; the cast then
    // gives null and the global pointer of the screen just opened is taken instead.
    auto* f = qobject_cast<TfrmsCOMISSAO*>(QApplication::activeWindow() ? QApplication::activeWindow() : nullptr);
    if (!f)
      f = c.mostrar == rShowsCOMISSAOagencia ? static_cast<TfrmsCOMISSAO*>(frmsCOMISSAOagencia)
                                             : static_cast<TfrmsCOMISSAO*>(frmsCOMISSAOvendedor);
    ASSERT_TRUE(f);
    periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
    // Lays the pages out, which the reading of the printed texts below depends on.
    f->RelatorioFICHAgrupo->qrQuickREP.rPreparar();
    EXPECT_EQ(f->TituloATUAL, QString::fromUtf8(c.titulo));
    QStringList linhas;
    for (const QString& l : linhasDE(f->TsAUX(), {QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("OUTRAS_DESPESAS")}))
      linhas << l.section(u'|', 0, 0) + u'|' + QString::number(l.section(u'|', 1).replace(u',', u'.').toDouble());
    EXPECT_EQ(linhas, c.linhas);
    ASSERT_EQ(f->FrameATUAL, f->RelatorioFICHAgrupo.get());
    // Each agency or seller gets a total of its own; page and grand totals are off.
    EXPECT_TRUE(f->RelatorioFICHAgrupo->TotalGRUPO);
    EXPECT_FALSE(f->RelatorioFICHAgrupo->TotalPAG);
    EXPECT_FALSE(f->RelatorioFICHAgrupo->TotalGERAL);
    const QStringList t = textos(f->RelatorioFICHAgrupo->qrQuickREP);
    // Either figure will do because the check serves both screens: 100,00 comes from the agencies
    // and 6,00 from the seller.
    EXPECT_TRUE(t.contains(QStringLiteral("6,00")) || t.contains(QStringLiteral("100,00")))
        << t.join(u'/').toStdString();
    EXPECT_FALSE(t.join(u'/').contains(QStringLiteral("Total GERAL"))) << t.join(u'/').toStdString();
  }
}

// A commission whose rate cannot be read is not paid at rate 0 (and dropped as none): the
// report is neither shown nor printed, and the user is told; readable again, it is.
TEST_F(FinanceiroTest, CommissionsWhoseRatesCannotBeReadAreNotShownAsNone) {
  sql(QStringLiteral("INSERT INTO FAGENCIA (NUM_AGENCIA, NOME_DA_AGENCIA, COMISSAO) VALUES (3, 'AG TRES', 10)"));
  sql(QStringLiteral("INSERT INTO FPEDI (PEDIDO, ENTREGA, EMISSAO, VALOR_TOTAL, NOME_DA_AGENCIA) VALUES (100, ?, ?, "
                     "1000, '3 · AG TRES')"),
      {data(10, 3), data(10, 3)});
  rShowsCOMISSAOagencia();
  TfrmsCOMISSAO* f = frmsCOMISSAOagencia;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  FalhaBANCO falha(banco->arquivo());
  // The helper gives back a text that is empty when it worked; without this assertion the test
  // could go on with a table that is still readable.
  ASSERT_EQ(falha.Ilegivel(QStringLiteral("FAGENCIA")), QString());
  boxes.clear();
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  const QString aviso = QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  DADOS  DO  RELATÓRIO ..  NADA  FOI  IMPRESSO");
  bool avisou = false;
  // Compares the beginning only, so the message may go on with more detail after it.
  for (const QString& m : mensagens()) avisou = avisou || m.startsWith(aviso);
  EXPECT_TRUE(avisou) << mensagens().join(u'\n').toStdString();
  EXPECT_EQ(previews(), 0);
  // No frame may be left set, as it could be shown or printed later without its data.
  EXPECT_EQ(f->FrameATUAL, nullptr);

  ASSERT_EQ(falha.Legivel(QStringLiteral("FAGENCIA")), QString());
  boxes.clear();
  // The same open screen is used again, so the failed attempt must not have left it in a state
  // that blocks a new one.
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(previews(), 1) << mensagens().join(u'\n').toStdString();
  QStringList linhas;
  for (const QString& l : linhasDE(f->TsAUX(), {QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("OUTRAS_DESPESAS")}))
    linhas << l.section(u'|', 0, 0) + u'|' + QString::number(l.section(u'|', 1).replace(u',', u'.').toDouble());
  // Readable again, the rate of 10 on 1000 gives the 100 that was withheld before.
  EXPECT_EQ(linhas, QStringList{QStringLiteral("3 · AG TRES|100")});
}

TEST_F(FinanceiroTest, ReceivablesInThePeriodFollowTheChosenOrderAndOpenOrdersKeepOpenRows) {
  // Due dates and order numbers run in different sequences, so the two orderings can be told
  // apart. Order 10 is settled and 40 is due in April, outside the period.
  receber(30, 1, data(1, 3), SemDATA, 10);
  receber(10, 2, data(2, 3), data(2, 3), 20);
  receber(20, 3, data(3, 3), SemDATA, 30);
  receber(40, 4, data(3, 4), SemDATA, 40);

  rShowsReceberPERIODO();
  TfrmsReceberPERIODO* f = frmsReceberPERIODO;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  escolher(f->eQuais, 2);
  escolher(f->eTotalizar, 0);
  // By date the query's order stays; by order the rows follow their order numbers.
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  // By due date: 30 on the 1st, 10 on the 2nd, 20 on the 3rd.
  EXPECT_EQ(linhasDE(f->DadosTs, {QStringLiteral("PEDIDO")}), (QStringList{"30", "10", "20"}));
  escolher(f->eORDEM, 2);
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(linhasDE(f->DadosTs, {QStringLiteral("PEDIDO")}), (QStringList{"10", "20", "30"}));
  EXPECT_EQ(f->TituloATUAL, QStringLiteral("Contas RECEBIDAS e a RECEBER( Detalhado ) de 01/03/2024 a 31/03/2024"));
  // By note the rows follow their note numbers, neither their dates nor their orders.
  sql(QStringLiteral("UPDATE FRECEBER SET NOTA = 100 - PEDIDO"));
  escolher(f->eORDEM, 1);
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(linhasDE(f->DadosTs, {QStringLiteral("NOTA"), QStringLiteral("PEDIDO")}),
            (QStringList{"70|30", "80|20", "90|10"}));

  rPedidosEMaberto();
  TfrmsPedidoEMaberto* a = frmsPedidoEMaberto;
  ASSERT_TRUE(a);
  periodo(a->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  QTest::mouseClick(a->PRNbar->Video, Qt::LeftButton);
  EXPECT_EQ(a->TituloATUAL, QStringLiteral("PEDIDOs  EM  ABERTO ( CONTAs  a  RECEBER ) 01/03/2024 a 31/03/2024"));
  // Of the three rows due in March, 10 is settled and drops out; the other two keep their due-date
  // order.
  EXPECT_EQ(linhasDE(a->rTrabalho(QStringLiteral("AUX")), {QStringLiteral("PEDIDO")}), (QStringList{"30", "20"}));
  // Three previews from the first screen and one from this one; boxes was not cleared in between.
  EXPECT_EQ(previews(), 4);
}

// The detailed receivables of a period lay every column inside the paper, also with
// names, descriptions and remarks as long as their fields; each option of the screen
// names itself beside its box.
TEST_F(FinanceiroTest, TheDetailedReceivablesInAPeriodFitThePaper) {
  const QString nome = QStringLiteral("LOCADORA DE EQUIPAMENTOS PARA EVENTOS SÃO"),
                descricao = QStringLiteral("PARCELA DO PEDIDO DE LOCAÇÃO DE SOM E LUZ"),
                observacao = QStringLiteral("RECEBER NO ESCRITORIO COM O SR. JOAQUIM");
  // One open and one settled row, the first with a value of seven digits before the comma, so the
  // value column is stretched as well as the texts.
  receber(12345, 1, data(1, 3), SemDATA, 1234567.89, nome, descricao, observacao);
  receber(12346, 2, data(2, 3), data(2, 3), 536.65, nome, descricao, observacao);

  rShowsReceberPERIODO();
  TfrmsReceberPERIODO* f = frmsReceberPERIODO;
  ASSERT_TRUE(f);
  // The caption of each box must match the option at the same index, since the screen and these
  // tests choose by index.
  for (TEscolha* e : {f->eQuais, f->eTotalizar, f->eORDEM})
    for (qsizetype i = 0; i < e->ListaCB.size(); ++i) EXPECT_EQ(e->ListaCB[i]->text(), e->OPCOES[i]);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  escolher(f->eQuais, 2);
  escolher(f->eTotalizar, 0);
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  ASSERT_EQ(f->RelatorioATUAL, f->RelatorioDOIS);
  TRelatorioBASE* r = f->RelatorioDOIS->rAtual();
  ASSERT_TRUE(r);
  ASSERT_FALSE(r->qrQuickREP.Paginas.isEmpty());
  qint64 soma = 0;
  // The column widths together must not pass the width available; the check on the laid-out texts
  // then covers what is really drawn.
  for (qint32 t : r->TAMANHOs) soma += t;
  EXPECT_LE(soma, r->LarguraDISPONIVEL);
  textosDENTROdoPAPEL(r->qrQuickREP);
}

TEST_F(FinanceiroTest, ThePrinterSetUpsCopiesPagesAndPaperReachThePrintedReport) {
  ImpressoraPDF impressora;
  // A pointer to a local object is handed over, so it is taken back with nullptr at the end,
  // before the object goes away.
  rUTILdefinirIMPRESSORAS(&impressora);
  TfrmsReceberPORcliente* f = abrirVARIASpaginas();
  ASSERT_TRUE(f);

  // Every page once, on the report's own A4, before any set-up.
  const QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  const auto [todas, a4] = paginasPDF(pdf);
  // Pages 2 and 3 are chosen further down, so a shorter report would make those checks
  // meaningless.
  ASSERT_GE(todas, 3) << "the report should run to three pages at least";
  EXPECT_EQ(a4, QStringLiteral("842 x 595"));  // landscape

  // A paper saved for the screen shows in the set-up even outside its list of four.
  const QString secao = f->objectName().mid(3) + QStringLiteral("Print");
  // Saved before the set-up is opened, so the dialog has to pick it up from the file.
  rUTILgravarINIsistema(secao, QStringLiteral("TAMANHOdoPAPEL"), QStringLiteral("A5 sheet(148 x 210 mm)"));
  QTest::mouseClick(f->PRNbar->ConfigPrint, Qt::LeftButton);
  TfrmConfigPRN* d = frmConfigPRN;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->ComboBoxTamanhoFolha->currentText(), QStringLiteral("A5 sheet(148 x 210 mm)"));
  // The copies entry already holds a number, and typing would add to it; the page entries are
  // typed into directly.
  d->MaskEditCopias->clear();
  QTest::keyClicks(d->MaskEditCopias, QStringLiteral("2"));
  QTest::keyClicks(d->MaskEditDe, QStringLiteral("2"));
  QTest::keyClicks(d->MaskEditA, QStringLiteral("3"));
  QTest::mouseClick(d->sbOK, Qt::LeftButton);

  // Two copies of pages 2 and 3, on A5.
  QFile::remove(pdf);
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  const auto [impressas, a5] = paginasPDF(pdf);
  // Two copies of two pages make four.
  EXPECT_EQ(impressas, 4);
  // A5 on its side, in points: 210 mm is 595 and 148 mm is 420.
  EXPECT_EQ(a5, QStringLiteral("595 x 420"));
  const QString texto = textoPDF(pdf);
  EXPECT_EQ(texto.count(QStringLiteral("Pagina. 2")) + texto.count(QStringLiteral("Pagina. 3")), 4)
      << texto.toStdString();
  // The blank after the 1 keeps pages 10 to 19 from matching.
  EXPECT_FALSE(texto.contains(QStringLiteral("Pagina. 1 "))) << texto.toStdString();

  // The preview lays the report out on A5 too, and its pages read their own total.
  boxes.setShowWhenEmpty(true);
  // Closes the preview from inside its own event loop: it tries again every 10 ms until a modal
  // window is there, then queues the reject. It captures itself by reference, so it has to stay
  // alive until the preview is closed.
  std::function<void()> fechar = [&fechar] {
    if (QWidget* m = QApplication::activeModalWidget())
      QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    else
      QTimer::singleShot(10, fechar);
  };
  // Scheduled before the click, because the click does not return while the preview is open.
  QTimer::singleShot(0, fechar);
  QTest::mouseClick(f->PRNbar->Video, Qt::LeftButton);
  boxes.setShowWhenEmpty(false);
  ASSERT_TRUE(f->RelatorioATUAL && f->RelatorioATUAL->rAtual());
  const QList<TPaginaDESENHO> vistas = f->RelatorioATUAL->rAtual()->qrQuickREP.Paginas;
  // A5 holds fewer rows than A4, so there are more pages. It also shows that the choice of pages 2
  // to 3 limits the printing and not the preview.
  ASSERT_GT(vistas.size(), todas);
  EXPECT_EQ(vistas.first().Largura, TRelatorioMOTOR::rDecimosMM(2100));  // A5 landscape
  for (qsizetype k = 0; k < vistas.size(); ++k) {
    QStringList rodape;
    for (const TBandaDESENHO& b : vistas[k].rBandas(TTipoBANDA::RodapePAGINA))
      for (const TItemDESENHO& i : vistas[k].Itens)
        if (i.Area.top() >= b.Topo && i.Area.top() < b.Topo + b.Altura) rodape << i.Texto;
    // The page number and the total are separate texts, so they are looked for one by one.
    EXPECT_TRUE(rodape.contains(QStringLiteral("Pagina. %1  de  ").arg(k + 1)) &&
                rodape.contains(QString::number(vistas.size())))
        << k + 1 << ": " << rodape.join(u'|').toStdString();
  }

  // Leaving the set-up gives every page, one copy, back; the paper stays.
  rExibirConfigPRN(secao);
  // The same dialog object is reused, so the pointer taken earlier still reaches it.
  QTest::mouseClick(d->sbCancel, Qt::LeftButton);
  QFile::remove(pdf);
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  const auto [depois, papel] = paginasPDF(pdf);
  EXPECT_GT(depois, todas);
  // One copy of every page again: the printed count equals that of the preview on the same paper.
  EXPECT_EQ(depois, vistas.size());
  EXPECT_EQ(papel, QStringLiteral("595 x 420"));
  EXPECT_EQ(textoPDF(pdf).count(QStringLiteral("Pagina. 1 ")), 1);
  // Every page counts the pages of the paper it is printed on, the chosen ones too.
  const QRegularExpression deTOTAL(QStringLiteral("Pagina\\. \\d+ de %1\\b").arg(depois));
  EXPECT_EQ(textoPDF(pdf).count(deTOTAL), depois) << textoPDF(pdf).toStdString();
  // The four pages printed earlier must also name the whole report's total, not the number of
  // pages chosen.
  EXPECT_EQ(texto.count(deTOTAL), 4) << texto.toStdString();
  rUTILdefinirIMPRESSORAS(nullptr);
}

TEST_F(FinanceiroTest, APageChoiceOutsideTheReportSaysNothingWasPrinted) {
  ImpressoraPDF impressora;
  rUTILdefinirIMPRESSORAS(&impressora);
  TfrmsReceberPORcliente* f = abrirUMApagina();
  ASSERT_TRUE(f);
  const QString pdf = imprimirEM();

  struct Caso {
    const char* de;
    const char* ate;
    const char* selecao;
    int paginas;  // -1: nothing printed
    // An empty text means that no message is expected. With a report of one page, 2-3 and 5;7
    // print nothing, 1-9 is cut to page 1 without a word, and 7;1 prints page 1 and names the 7.
    const char* aviso;
  } casos[] = {{"2", "3", "", -1, ""},
               {"", "", "5;7", -1, ""},
               {"1", "9", "", 1, ""},
               {"", "", "7;1", 1, "A  PÁGINA  7  NÃO  FOI  IMPRESSA ( O  RELATÓRIO  TEM  1  PÁGINA )"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.de) + "-" + c.ate + " " + c.selecao);
    QTest::mouseClick(f->PRNbar->ConfigPrint, Qt::LeftButton);
    TfrmConfigPRN* d = frmConfigPRN;
    ASSERT_TRUE(d);
    // Takes back the choice of the case before; otherwise the keys typed below would add to what
    // the entries still hold.
    d->rRestauraPadrao();
    QTest::keyClicks(d->MaskEditDe, QString::fromLatin1(c.de));
    QTest::keyClicks(d->MaskEditA, QString::fromLatin1(c.ate));
    QTest::keyClicks(d->MaskEditSelecao, QString::fromLatin1(c.selecao));
    QTest::mouseClick(d->sbOK, Qt::LeftButton);
    boxes.clear();
    // An old file would make a case that prints nothing look as if it had printed.
    QFile::remove(pdf);
    QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
    if (c.paginas < 0) {
      EXPECT_EQ(mensagens(),
                QStringList{QStringLiteral("NADA  FOI  IMPRESSO ( NENHUMA  PÁGINA  NO  INTERVALO  ESCOLHIDO )")});
      // Nothing chosen means no file at all, not one without pages.
      EXPECT_FALSE(QFile::exists(pdf));
    } else {
      EXPECT_EQ(mensagens(), *c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
      EXPECT_EQ(paginasPDF(pdf).first, c.paginas);
    }
  }
  rUTILdefinirIMPRESSORAS(nullptr);
}

// With no printer installed, the paper saved for the screen is offered and printed on.
TEST_F(FinanceiroTest, ThePaperSavedForTheScreenIsUsedWithNoPrinterInstalled) {
  // Declared before it is registered and taken back at the end, as the registration keeps just a
  // pointer to it.
  SemIMPRESSORA nenhuma;
  rUTILdefinirIMPRESSORAS(&nenhuma);
  TfrmsReceberPORcliente* f = abrirUMApagina();
  ASSERT_TRUE(f);
  rUTILgravarINIsistema(f->objectName().mid(3) + QStringLiteral("Print"), QStringLiteral("TAMANHOdoPAPEL"),
                        QStringLiteral("A5 sheet(148 x 210 mm)"));
  QTest::mouseClick(f->PRNbar->ConfigPrint, Qt::LeftButton);
  TfrmConfigPRN* d = frmConfigPRN;
  ASSERT_TRUE(d);
  // The printer list is empty, yet the saved paper still has to be offered below.
  EXPECT_EQ(d->ComboBoxImpressora->count(), 0);
  EXPECT_EQ(d->ComboBoxTamanhoFolha->currentText(), QStringLiteral("A5 sheet(148 x 210 mm)"));
  QTest::mouseClick(d->sbOK, Qt::LeftButton);
  const QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  // One page in the landscape A5 size, so the paper reached the print without a printer to ask.
  EXPECT_EQ(paginasPDF(pdf), qMakePair(1, QStringLiteral("595 x 420")));  // A5 landscape
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
  rUTILdefinirIMPRESSORAS(nullptr);
}

TEST_F(FinanceiroTest, APageListedTwiceIsPrintedOnceAndPagesTheReportLacksAreNamed) {
  ImpressoraPDF impressora;
  rUTILdefinirIMPRESSORAS(&impressora);
  TfrmsReceberPORcliente* f = abrirVARIASpaginas();
  ASSERT_TRUE(f);
  const QString pdf = imprimirEM();
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  const int todas = paginasPDF(pdf).first;
  // Page 2 must exist, and 98 and 99 must not, for the selection below to mean what it says.
  ASSERT_GE(todas, 3);
  ASSERT_LT(todas, 98);

  QTest::mouseClick(f->PRNbar->ConfigPrint, Qt::LeftButton);
  TfrmConfigPRN* d = frmConfigPRN;
  ASSERT_TRUE(d);
  // Repeats a page that exists and one that does not: 2 is printed once, and the missing ones are
  // named once each in the order typed, 99 before 98.
  QTest::keyClicks(d->MaskEditSelecao, QStringLiteral("2;2;99;98;99"));
  QTest::mouseClick(d->sbOK, Qt::LeftButton);
  boxes.clear();
  QFile::remove(pdf);
  QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
  EXPECT_EQ(paginasPDF(pdf).first, 1);
  EXPECT_EQ(textoPDF(pdf).count(QStringLiteral("Pagina. 2 ")), 1) << textoPDF(pdf).toStdString();
  EXPECT_EQ(
      mensagens(),
      QStringList{
          QStringLiteral("AS  PÁGINAS  99;98  NÃO  FORAM  IMPRESSAS ( O  RELATÓRIO  TEM  %1  PÁGINAS )").arg(todas)});
}

// The payables of a period printed on Carta and on A4: every text of every page, the
// last column's included, lies inside the paper, on the detailed report (landscape) and
// on the totals per day (portrait); the rule lines under the heading are cut at the
// paper's edge.
TEST_F(FinanceiroTest, ThePayablesInAPeriodFitCartaAndA4) {
  const QString nome = QStringLiteral("LOCADORA DE EQUIPAMENTOS PARA EVENTOS SÃO"),
                descricao = QStringLiteral("PARCELA DO PEDIDO DE LOCAÇÃO DE SOM E LUZ"),
                observacao = QStringLiteral("PAGAR NO ESCRITORIO COM O SR. JOAQUIM");
  // Each expense is due on its own day, so the total of 1 March equals the first value. The first
  // is left unpaid and the others are paid, to have both kinds in the list.
  for (int i = 1; i <= 3; ++i)
    sql(QStringLiteral("INSERT INTO FPAGAR (NUM_DESPESA, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, VALOR, EMISSAO, "
                       "VENCIMENTO, PAGAMENTO, DESCRICAO, OBSERVACAO) VALUES (?, ?, 9, ?, ?, ?, ?, ?, ?, ?)"),
        {i, QStringLiteral("12345678%1").arg(i), nome, 1234567.89 * i, data(1, 3), data(i, 3),
         i == 1 ? SemDATA : data(i, 3), descricao, observacao});
  ImpressoraPDF impressora;
  rUTILdefinirIMPRESSORAS(&impressora);
  rShowsPagarPERIODO();
  TfrmsPagarPERIODO* f = frmsPagarPERIODO;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  escolher(f->eQuais, 2);
  // Two papers by two layouts. The size in points also proves the orientation: Carta is 792 x 612
  // in detail and 612 x 792 per day.
  const struct {
    const char* papel;
    int totalizar;
    const char* pontos;  // the PDF page, as pdfinfo gives it
  } casos[] = {
      {"Carta (216 x 279 mm)", 0, "792 x 612"},
      {"Carta (216 x 279 mm)", 1, "612 x 792"},
      {"A4 (210 x 297 mm)", 0, "842 x 595"},
      {"A4 (210 x 297 mm)", 1, "595 x 842"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.papel) + (c.totalizar == 0 ? " detalhado" : " por dia"));
    // The paper chosen in the screen's printer set-up.
    QTest::mouseClick(f->PRNbar->ConfigPrint, Qt::LeftButton);
    // Read again in each round, after the click that opens the set-up.
    TfrmConfigPRN* d = frmConfigPRN;
    ASSERT_TRUE(d);
    d->ComboBoxTamanhoFolha->setCurrentText(QString::fromUtf8(c.papel));
    QTest::mouseClick(d->sbOK, Qt::LeftButton);
    escolher(f->eTotalizar, c.totalizar);
    // The target is set anew for each case, so the size below is that of the report just printed.
    const QString pdf = imprimirEM();
    QTest::mouseClick(f->PRNbar->Imprimir, Qt::LeftButton);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
    EXPECT_EQ(paginasPDF(pdf).second, QString::fromLatin1(c.pontos));
    // The report in use changes with the layout, so it is taken from the screen after each print.
    ASSERT_TRUE(f->RelatorioATUAL && f->RelatorioATUAL->rAtual());
    const TRelatorioMOTOR& motor = f->RelatorioATUAL->rAtual()->qrQuickREP;
    ASSERT_FALSE(motor.Paginas.isEmpty());
    textosDENTROdoPAPEL(motor);
    // The first expense's value, which is also the total of its day, so it must appear whole in
    // both layouts.
    EXPECT_TRUE(textos(motor).join(u'|').contains(QStringLiteral("1.234.567,89")));
  }
  // Takes the local printer list back, so later tests do not reach an object that is gone.
  rUTILdefinirIMPRESSORAS(nullptr);
}
