// The monthly calendar: where a month's cells start, what a day's amounts and balance
// show and add to, and that a second month leaves nothing of the first.
#include "business/tfrmpagarerecebermensal.h"
#include "tests/business/contas_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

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
  EXPECT_EQ(rTextoDINHEIRO(-1234567.5), "-1.234.567,50");
  EXPECT_EQ(rTextoDINHEIRO(0), "0,00");
}

TEST_F(ContasTest, CalendarPlacesTheDaysAmountsAndBalances) {
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('R1', 100, '2018-03-10')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('P1', 150, '2018-03-10')");
  // outside March though inside the six weeks: not shown
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('R2', 70, '2018-04-02')");
  // received on the 20th: placed there only when the calendar goes by the date received
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO, RECEBIMENTO) "
      "VALUES ('R3', 40, '2018-03-05', '2018-03-20')");
  rShowPAGAReRECEBERmensal();
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Total  mensal  PAGAR  e  RECEBER");
  ASSERT_EQ(f->DIAs.size(), 42);
  f->seMES->setValue(3);
  f->seANO->setValue(2018);
  QTest::mouseClick(f->spPROCESSAMENTO, Qt::LeftButton);
  EXPECT_EQ(f->DataINI, "25/02/2018");
  EXPECT_EQ(f->DataFIM, "07/04/2018");
  const ExibirDIAs& d = f->DIAs[13];  // 10/03
  EXPECT_EQ(d.GB->title(), "10/03/2018");
  EXPECT_EQ(d.RECEBER->text(), "100,00");
  EXPECT_EQ(d.PAGAR->text(), "150,00");
  EXPECT_EQ(d.TOTAL->text(), "R$ -50,00");
  EXPECT_TRUE(d.TOTAL->styleSheet().contains("red"));
  EXPECT_EQ(f->DIAs[8].RECEBER->text(), "40,00");  // 05/03 by its due date
  EXPECT_EQ(f->DIAs[36].GB->title(), "");          // 02/04 lies outside March
  EXPECT_EQ(f->DIAs[36].RECEBER->text(), "0,00");
  for (const TotaisCAIXA* t : {&f->S2, &f->Q1}) EXPECT_EQ(t->PAGAR->text(), "150,00");
  EXPECT_EQ(f->S2.RECEBER->text(), "100,00");
  EXPECT_EQ(f->S2.TOTAL->text(), "R$ -50,00");
  EXPECT_TRUE(f->S2.TOTAL->styleSheet().contains("red"));
  EXPECT_EQ(f->Q1.RECEBER->text(), "140,00");
  EXPECT_EQ(f->Q1.TOTAL->text(), "R$ -10,00");
  EXPECT_EQ(f->TotalMES.RECEBER->text(), "140,00");
  EXPECT_EQ(f->TotalMES.TOTAL->text(), "R$ -10,00");
  EXPECT_EQ(f->TotalMES.GB->title(), "Totais( mes 03 )");

  // By the date received, whatever "Quais" holds.
  f->cbFILTRO->setCurrentIndex(0);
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
  f->cbQuais->setCurrentIndex(2);
  f->seMES->setValue(4);
  f->rPROCESSAMENTOclick();
  EXPECT_EQ(f->DataINI, "25/03/2018");
  EXPECT_EQ(f->DIAs[8].GB->title(), "02/04/2018");
  EXPECT_EQ(f->DIAs[8].RECEBER->text(), "70,00");
  for (int e = 0; e < 42; ++e) EXPECT_EQ(f->DIAs[e].GB->title(), e == 8 ? "02/04/2018" : "") << e;
  EXPECT_EQ(f->DIAs[13].TOTAL->text(), "R$ 0,00");
  EXPECT_EQ(f->TotalMES.TOTAL->text(), "R$ 70,00");
}
