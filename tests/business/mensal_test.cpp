// The monthly calendar: where a month's cells start, what a day's amounts and balance
// show and add to, and that a second month leaves nothing of the first.
#include "business/financeiro/tfrmpagarerecebermensal.h"
#include "business/financeiro/tfrmpagrecmensalaux.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "tests/business/contas_fixture.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

// A month whose 1st is a Sunday still gets a whole week in front, so the 1st falls in cell 7 and
// not in cell 0. Even then a month of 31 days ends in cell 37, which is why 42 cells are enough
// for these months.
TEST_F(ContasTest, CalendarCellsStartOnTheSundayBeforeTheFirst) {
  const struct {
    int mes, ano;
    QDate primeiro;
  } casos[] = {
      {3, 2018, QDate(2018, 2, 25)},    // the 1st a Thursday
      {4, 2018, QDate(2018, 3, 25)},    // the 1st a Sunday: a week before
      {7, 2018, QDate(2018, 6, 24)},    // the 1st a Sunday again
      {12, 2018, QDate(2018, 11, 25)},  // the 1st a Saturday
  };
  for (const auto& c : casos) EXPECT_EQ(rPrimeiroDIAcalendario(c.mes, c.ano), c.primeiro) << c.mes;
  // Dots group the thousands, a comma precedes two decimals, and the sign comes first. The "R$ "
  // seen on the balances is not part of this text.
  EXPECT_EQ(rTextoDINHEIRO(-1234567.5), "-1.234.567,50");
  EXPECT_EQ(rTextoDINHEIRO(0), "0,00");
}

// Works on one form for March and then April, so each check after the first run also proves that
// the earlier amounts, titles and dates were cleared. Cell numbers follow from the first cell:
// with 25/02 in cell 0, 01/03 is cell 4 and day d of March is cell d + 3.
TEST_F(ContasTest, CalendarPlacesTheDaysAmountsAndBalances) {
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('R1', 100, '2018-03-10')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('P1', 150, '2018-03-10')");
  // outside March though inside the six weeks: not shown
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('R2', 70, '2018-04-02')");
  // received on the 20th: placed there only when the calendar goes by the date received
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO, RECEBIMENTO) "
      "VALUES ('R3', 40, '2018-03-05', '2018-03-20')");
  // The menu routine leaves the form in the global pointer read on the next line; nothing is
  // returned.
  rShowPAGAReRECEBERmensal();
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Total  mensal  PAGAR  e  RECEBER");
  ASSERT_EQ(f->DIAs.size(), 42);
  f->seMES->setValue(3);
  f->seANO->setValue(2018);
  // Goes through the real button, so its connection to the processing is covered too; the later
  // runs call rPROCESSAMENTOclick directly. The combos are still untouched here, and their initial
  // state has to show open and received rows alike, by due date, for both R1 and R3 to appear.
  QTest::mouseClick(f->spPROCESSAMENTO, Qt::LeftButton);
  EXPECT_EQ(f->DataINI, "25/02/2018");
  // 41 days after 25/02, the date of the last cell. The range therefore takes in 02/04, so the
  // range alone does not keep R2 out: the cells and totals must also check the month.
  EXPECT_EQ(f->DataFIM, "07/04/2018");
  const ExibirDIAs& d = f->DIAs[13];  // 10/03
  EXPECT_EQ(d.GB->title(), "10/03/2018");
  EXPECT_EQ(d.RECEBER->text(), "100,00");
  EXPECT_EQ(d.PAGAR->text(), "150,00");
  EXPECT_EQ(d.TOTAL->text(), "R$ -50,00");
  EXPECT_TRUE(d.TOTAL->styleSheet().contains("red"));
  // 05/03 is day 5, hence cell 5 + 3 = 8.
  EXPECT_EQ(f->DIAs[8].RECEBER->text(), "40,00");  // 05/03 by its due date
  EXPECT_EQ(f->DIAs[36].GB->title(), "");          // 02/04 lies outside March
  EXPECT_EQ(f->DIAs[36].RECEBER->text(), "0,00");
  // S2 is not a row of the calendar. 05/03 and 10/03 are both in the row of cells 7 to 13, yet S2
  // receives only the 100 of the 10th, while Q1 takes both days: 100 + 40 = 140, less 150 gives
  // -10.
  for (const TotaisCAIXA* t : {&f->S2, &f->Q1}) EXPECT_EQ(t->PAGAR->text(), "150,00");
  EXPECT_EQ(f->S2.RECEBER->text(), "100,00");
  EXPECT_EQ(f->S2.TOTAL->text(), "R$ -50,00");
  EXPECT_TRUE(f->S2.TOTAL->styleSheet().contains("red"));
  EXPECT_EQ(f->Q1.RECEBER->text(), "140,00");
  EXPECT_EQ(f->Q1.TOTAL->text(), "R$ -10,00");
  // Would be 210 if the 70 due on 02/04 were counted in the month.
  EXPECT_EQ(f->TotalMES.RECEBER->text(), "140,00");
  EXPECT_EQ(f->TotalMES.TOTAL->text(), "R$ -10,00");
  EXPECT_EQ(f->TotalMES.GB->title(), "Totais( mes 03 )");

  // By the date received, whatever "Quais" holds.
  f->cbFILTRO->setCurrentIndex(0);
  // Only R3 has a date received, so it alone is placed, on the 20th. Cell 8 must lose both its
  // amount and its title from the run before: a cell carries a date only while it has something to
  // show.
  for (int quais : {1, 2}) {
    f->cbQuais->setCurrentIndex(quais);
    f->rPROCESSAMENTOclick();
    EXPECT_EQ(f->DIAs[23].RECEBER->text(), "40,00") << quais;  // 20/03
    EXPECT_EQ(f->DIAs[8].RECEBER->text(), "0,00") << quais;
    EXPECT_EQ(f->DIAs[8].GB->title(), "") << quais;
    EXPECT_EQ(f->S3.RECEBER->text(), "40,00") << quais;
  }

  // April: the first cell 25/03, the 1st in cell 7, and no March date left on a cell.
  f->cbFILTRO->setCurrentIndex(1);
  // R2 is open and has no date received, so it needs both the due date filter and a "Quais" that
  // lets open rows through.
  f->cbQuais->setCurrentIndex(2);
  f->seMES->setValue(4);
  f->rPROCESSAMENTOclick();
  EXPECT_EQ(f->DataINI, "25/03/2018");
  EXPECT_EQ(f->DIAs[8].GB->title(), "02/04/2018");
  EXPECT_EQ(f->DIAs[8].RECEBER->text(), "70,00");
  // Going through all 42 cells catches a title left over from March in a cell that April does not
  // fill, such as cell 13, which held 10/03/2018.
  for (int e = 0; e < 42; ++e) EXPECT_EQ(f->DIAs[e].GB->title(), e == 8 ? "02/04/2018" : "") << e;
  // In March this cell showed R$ -50,00; an empty day has to go back to zero.
  EXPECT_EQ(f->DIAs[13].TOTAL->text(), "R$ 0,00");
  EXPECT_EQ(f->TotalMES.TOTAL->text(), "R$ 70,00");
}

// P1, P2 and R1 share a day and R2 falls on the next one, so the row counts show that the details
// hold a single day. The opened day also becomes the form's current selection, which the group
// report reads later.
TEST_F(ContasTest, CalendarDayDetailsOpenAndClose) {
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, RAZ_SOCIAL, VALOR, VENCIMENTO) "
      "VALUES ('R1', 1234, 'CLIENTE UM', 100, '2018-03-10')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('R2', 30, '2018-03-11')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, VALOR, VENCIMENTO) VALUES ('P1', 57, 150, '2018-03-10')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('P2', 9, '2018-03-10')");
  rShowPAGAReRECEBERmensal();
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  f->seMES->setValue(3);
  f->seANO->setValue(2018);
  f->rPROCESSAMENTOclick();
  EXPECT_FALSE(f->pDETALHES->isVisible());

  // A cell without a date opens nothing.
  QTest::mouseDClick(f->DIAs[0].GB, Qt::LeftButton);
  EXPECT_FALSE(f->pDETALHES->isVisible());
  EXPECT_EQ(f->DataINI, "25/02/2018");

  // Double-clicking a cell's label opens that day only.
  QTest::mouseDClick(f->DIAs[13].PAGAR, Qt::LeftButton);
  // The click landed on a label inside the group box, not on the box itself, and has to find the
  // same day.
  EXPECT_TRUE(f->pDETALHES->isVisible());
  EXPECT_EQ(f->gbRECEBER->title(), "Receber dia 10/03/2018");
  EXPECT_EQ(f->gbPAGAR->title(), "Pagar dia 10/03/2018");
  const QAbstractItemModel* receber = f->dbgRECEBER->model();
  const QAbstractItemModel* pagar = f->dbgPAGAR->model();
  ASSERT_EQ(receber->rowCount(), 1);
  EXPECT_EQ(receber->index(0, 0).data().toString(), "1234");
  EXPECT_EQ(receber->index(0, 2).data().toString(), "CLIENTE UM");
  EXPECT_EQ(receber->index(0, 5).data().toString(), "10/03/2018");
  EXPECT_EQ(receber->index(0, 7).data().toString(), "100,00");
  EXPECT_EQ(receber->index(0, 7).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(receber->headerData(6, Qt::Horizontal).toString(), "Recebimento");
  EXPECT_EQ(pagar->rowCount(), 2);
  EXPECT_EQ(pagar->headerData(6, Qt::Horizontal).toString(), "Pagamento");
  // The grids are for reading only: no cell may offer editing.
  EXPECT_EQ(pagar->flags(pagar->index(0, 0)) & Qt::ItemIsEditable, 0);
  EXPECT_EQ(f->mMENSAGEM->toPlainText(), "Click  AQUI  para  OCULTAR / FECHAR  os  detalhes");
  EXPECT_EQ(f->LinhasRECEBER.size(), 1);  // the selection now holds that day

  // A QPlainTextEdit receives its mouse events through its viewport, so the click is sent there
  // and not to the widget itself.
  QTest::mouseClick(f->mMENSAGEM->viewport(), Qt::LeftButton);
  EXPECT_FALSE(f->pDETALHES->isVisible());
  EXPECT_EQ(f->mMENSAGEM->toPlainText(), "Click  no  valor  desejado  em  cada  quadro  para  exibir  os  detalhes");
}

TEST_F(ContasTest, CalendarPrintsItsImageInLandscapeAndKeepsItsColours) {
  rShowPAGAReRECEBERmensal();
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  // A copy of the palette taken before printing, to compare with what rIMPRIMIR leaves on the
  // cell.
  const QPalette antes = f->DIAs[5].GB->palette();
  QTemporaryDir dir;
  QPrinter impressora;
  impressora.setOutputFormat(QPrinter::PdfFormat);
  impressora.setOutputFileName(dir.filePath("mensal.pdf"));
  // Starts in portrait on purpose: the page must come out in landscape while the caller's printer
  // gets its own orientation back.
  impressora.setPageOrientation(QPageLayout::Portrait);
  f->rIMPRIMIR(impressora);
  // The printer object is still alive here, so the file is complete only if rIMPRIMIR has ended
  // the print job itself.
  QFile pdf(dir.filePath("mensal.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray conteudo = pdf.readAll();
  EXPECT_TRUE(conteudo.startsWith("%PDF"));
  EXPECT_GT(conteudo.size(), 2000);
  // The page itself is landscape.
  const QRegularExpressionMatch caixa =
      QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(conteudo));
  ASSERT_TRUE(caixa.hasMatch());
  // MediaBox gives width and then height, so a landscape page has the first number larger.
  EXPECT_GT(caixa.captured(1).toDouble(), caixa.captured(2).toDouble());
  EXPECT_EQ(impressora.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(f->DIAs[5].GB->palette().color(QPalette::Window), antes.color(QPalette::Window));
}

namespace {
// The group report's rows: label -> VALOR1..VALOR9.
QMap<QString, QList<double>> linhasRELATORIO(TfrmPagRECmensalAUX* a) {
  // Walks the report's own table from first to last and leaves its cursor at the end. VALORn lands
  // at position n - 1 of the list.
  QMap<QString, QList<double>> linhas;
  for (a->TsLISTA->rFirst(); a->TsLISTA->rNotEOF(); a->TsLISTA->rNext()) {
    QList<double> v;
    for (int i = 1; i <= 9; ++i) v << a->TsLISTA->rAsFloat(QStringLiteral("VALOR") + QString::number(i));
    // A repeated label would overwrite the earlier row, so the size of the map counts distinct
    // labels, not rows.
    linhas[a->TsLISTA->rAsString("STR1").trimmed()] = v;
  }
  return linhas;
}
}  // namespace

// Each group has one row with a pay and a receive value for each of four weeks, in VALOR1 to
// VALOR8, and received less paid in VALOR9. The rows cover a group with a registered name, one
// without, and a payable with no group at all.
TEST_F(ContasTest, GroupReportSumsEachGroupByWeekWithTheMonthsBalance) {
  sql("INSERT INTO FGRUPO (GRUPO, NOME_DO_GRUPO) VALUES ('SOM', 'SONORIZACAO')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('R1', 'SOM', 100, "
      "'2018-03-10')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('R2', 'SOM', 20, '2018-03-25')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('P1', 'SOM', 150, '2018-03-10')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('P2', 'LUZ*#', 40, '2018-03-02')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('P3', 5, '2018-03-16')");
  // outside March though inside the six weeks
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('P4', 'SOM', 7, '2018-04-02')");
  rShowPAGAReRECEBERmensal();
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  f->seMES->setValue(3);
  f->seANO->setValue(2018);
  f->rPROCESSAMENTOclick();
  QTest::mouseClick(f->sbIMPRIMIR, Qt::LeftButton);
  TfrmPagRECmensalAUX* a = frmPagRECmensalAUX;
  ASSERT_TRUE(a);
  EXPECT_EQ(a->windowTitle(), "Relatório  mensal  PAGAR  e  RECEBER");
  EXPECT_EQ(a->Qmes, 3);
  EXPECT_TRUE(a->IsVENCIMENTO);

  // "Total  GERAL" prints the calendar through the hook.
  int calendario = 0;
  // Replaces the hook with a counter, so rVideo can be checked without printing. The lambda refers
  // to a local variable and is valid only while this test runs.
  a->TotalGERAL = [&calendario] { ++calendario; };
  a->rVideo();
  EXPECT_EQ(calendario, 1);

  const struct {
    QRadioButton* opcao;
    QString titulo, segunda, ultima;
  } colunas[] = {
      {a->rbGRUPO, "Relatório  mensal  PAGAR  e  RECEBER  por  GRUPO", "1.semana-pagar;VALOR1;N;9;2;",
       "receber;VALOR8;N;9;2;"},
      {a->rbPAGAR, "Relatório  mensal  PAGAR  por  GRUPO", "1.semana-pagar;VALOR1;N;9;2;",
       "4.semana-pagar;VALOR7;N;9;2;"},
      {a->rbRECEBER, "Relatório  mensal  RECEBER  por  GRUPO", "1.semana-receber;VALOR2;N;9;2;",
       "4.semana-receber;VALOR8;N;9;2;"},
  };
  for (const auto& c : colunas) {
    c.opcao->setChecked(true);
    // The first flag asks for the pay columns, the second for the receive columns. With rbPAGAR
    // checked they are true and false, so the fields run from VALOR1 to VALOR7 and then the total.
    a->rQcampos(!a->rbRECEBER->isChecked(), !a->rbPAGAR->isChecked());
    const QStringList cs = a->RelatorioGRUPO->slCAMPOS;
    EXPECT_EQ(a->NOMErelatorio, c.titulo);
    ASSERT_GE(cs.size(), 3);
    EXPECT_EQ(cs[0], "GRUPO;STR1;c;15;0;");
    EXPECT_EQ(cs[1], c.segunda);
    EXPECT_EQ(cs[cs.size() - 2], c.ultima);
    EXPECT_EQ(cs.last(), "TOTAL;VALOR9;N;12;2;");
  }

  // The last pass of the loop asked for receive columns only, yet the rows below hold paid values
  // too: the choice of columns does not limit what is summed.
  ASSERT_TRUE(a->rProcessamento());
  const QMap<QString, QList<double>> linhas = linhasRELATORIO(a);
  ASSERT_EQ(linhas.size(), 3) << linhas.keys().join(" | ").toStdString();
  // Week 2 has 150 to pay and 100 to receive, week 4 has 20 to receive: 120 - 150 = -30. The 7 due
  // on 02/04 is absent.
  EXPECT_EQ(linhas["SOM-SONORIZACAO"], (QList<double>{0, 0, 150, 100, 0, 0, 0, 20, -30}));
  // The stored 'LUZ*#' is cleaned to LUZ, and with no entry in FGRUPO the label stays without a
  // name after it.
  EXPECT_EQ(linhas["LUZ"], (QList<double>{40, 0, 0, 0, 0, 0, 0, 0, -40}));
  EXPECT_EQ(linhas["Sem GRUPO ( vazio )"], (QList<double>{0, 0, 0, 0, 5, 0, 0, 0, -5}));
}

namespace {
// The calendar through its menu routine, set to March 2018 (not yet processed).
TfrmPAGAReRECEBERmensal* calendarioMARCO2018() {
  // Callers set the two combos as they need and then call rPROCESSAMENTOclick; until then the
  // amounts do not reflect March.
  rShowPAGAReRECEBERmensal();
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  f->seMES->setValue(3);
  f->seANO->setValue(2018);
  return f;
}
}  // namespace

// P4 is marked 'N' but has a date paid, and counts as paid; P5 has the same mark without a date
// and stays open. P2 and P3 are paid by their mark alone, so they drop out when the calendar goes
// by the date paid, which leaves P4's 50.
TEST_F(ContasTest, CalendarFiltersPaidAndOpenRowsOnBothSides) {
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('R1', 100, '2018-03-05')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO, RECEBIMENTO) "
      "VALUES ('R2', 40, '2018-03-06', '2018-03-20')");
  // open: no mark; paid: marked ("S" or "s") or with the date paid
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('P1', 10, '2018-03-07')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PAGO, VALOR, VENCIMENTO) VALUES ('P2', 'S', 20, '2018-03-08')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PAGO, VALOR, VENCIMENTO) VALUES ('P3', 's', 30, '2018-03-09')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PAGO, VALOR, VENCIMENTO, PAGAMENTO) "
      "VALUES ('P4', 'N', 50, '2018-03-12', '2018-03-22')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PAGO, VALOR, VENCIMENTO) VALUES ('P5', 'N', 4, '2018-03-13')");
  TfrmPAGAReRECEBERmensal* f = calendarioMARCO2018();
  // Quais: 0 open, 1 paid, 2 all; filter: 0 by the date received or paid, 1 by due date.
  const struct {
    int quais, filtro;
    const char *receber, *pagar, *saldo;
  } casos[] = {
      {2, 1, "140,00", "114,00", "R$ 26,00"}, {0, 1, "100,00", "14,00", "R$ 86,00"},
      {1, 1, "40,00", "100,00", "R$ -60,00"}, {1, 0, "40,00", "50,00", "R$ -10,00"},
      {2, 0, "40,00", "50,00", "R$ -10,00"},  {0, 0, "0,00", "0,00", "R$ 0,00"},
  };
  // The same form is processed six times, so each case must also replace the totals of the one
  // before. Open rows by date paid come last and give zero, since an open row has no such date.
  for (const auto& c : casos) {
    f->cbQuais->setCurrentIndex(c.quais);
    f->cbFILTRO->setCurrentIndex(c.filtro);
    f->rPROCESSAMENTOclick();
    EXPECT_EQ(f->TotalMES.RECEBER->text(), c.receber) << c.quais << c.filtro;
    EXPECT_EQ(f->TotalMES.PAGAR->text(), c.pagar) << c.quais << c.filtro;
    EXPECT_EQ(f->TotalMES.TOTAL->text(), c.saldo) << c.quais << c.filtro;
  }
  // The open payables by due date: P1 on the 7th, P5 on the 13th.
  f->cbQuais->setCurrentIndex(0);
  f->cbFILTRO->setCurrentIndex(1);
  f->rPROCESSAMENTOclick();
  EXPECT_EQ(f->DIAs[10].PAGAR->text(), "10,00");
  EXPECT_EQ(f->DIAs[16].PAGAR->text(), "4,00");
  // P2, due on the 8th, is paid and must not show among the open rows.
  EXPECT_EQ(f->DIAs[11].PAGAR->text(), "0,00");
}

// The report sums the rows the calendar last selected, not what its combos show now. That
// selection is replaced by processing the month or by opening a day.
TEST_F(ContasTest, GroupReportCoversTheCalendarsLastSelection) {
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('R1', 'SOM', 100, "
      "'2018-03-10')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO, RECEBIMENTO) VALUES ('R2', 'SOM', "
      "60, '2018-03-10', '2018-03-10')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('R3', 'LUZ', 30, "
      "'2018-03-20')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, GRUPO, PAGO, VALOR, VENCIMENTO) VALUES ('P1', 'SOM', 'S', 25, "
      "'2018-03-10')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('P2', 'LUZ', 15, '2018-03-20')");
  TfrmPAGAReRECEBERmensal* f = calendarioMARCO2018();
  f->cbQuais->setCurrentIndex(0);  // open rows only
  f->rPROCESSAMENTOclick();
  // "Quais" changed but not processed: the report keeps the selection's filter.
  f->cbQuais->setCurrentIndex(2);
  QTest::mouseClick(f->sbIMPRIMIR, Qt::LeftButton);
  TfrmPagRECmensalAUX* a = frmPagRECmensalAUX;
  ASSERT_TRUE(a);
  a->rbGRUPO->setChecked(true);
  a->rQcampos(true, true);
  ASSERT_TRUE(a->rProcessamento());
  QMap<QString, QList<double>> linhas = linhasRELATORIO(a);
  ASSERT_EQ(linhas.size(), 2) << linhas.keys().join(" | ").toStdString();
  // R2 is received and P1 is paid, so the open selection leaves SOM with R1's 100 alone.
  EXPECT_EQ(linhas["SOM"], (QList<double>{0, 0, 0, 100, 0, 0, 0, 0, 100}));
  EXPECT_EQ(linhas["LUZ"], (QList<double>{0, 0, 0, 0, 15, 30, 0, 0, 15}));

  // After a day is opened (now with every row) the report covers that day.
  QTest::mouseDClick(f->DIAs[13].GB, Qt::LeftButton);
  ASSERT_TRUE(f->pDETALHES->isVisible());
  ASSERT_TRUE(a->rProcessamento());
  linhas = linhasRELATORIO(a);
  ASSERT_EQ(linhas.size(), 1) << linhas.keys().join(" | ").toStdString();
  EXPECT_EQ(linhas["SOM"], (QList<double>{0, 0, 25, 160, 0, 0, 0, 0, 135}));
}

// Needs no fixture, as the function works on the text alone. Other marks act as a space, runs of
// spaces shrink to one and the ends are trimmed: "A;B  C" gives "A B C", and "LUZ*#" keeps no
// trailing space. Text with nothing left gets the label for an empty group.
TEST(GrupoLIMPO, KeepsLettersDigitsAndTheAllowedMarks) {
  const struct {
    const char *dado, *esperado;
  } casos[] = {{"SOM", "SOM"},
               {"LUZ*#", "LUZ"},
               {"A;B  C", "A B C"},
               {"P/A (1)-2", "P/A (1)-2"},
               {"  ", "Sem GRUPO ( vazio )"},
               {"", "Sem GRUPO ( vazio )"}};
  for (const auto& c : casos) EXPECT_EQ(rGrupoLIMPO(c.dado), c.esperado) << c.dado;
}
