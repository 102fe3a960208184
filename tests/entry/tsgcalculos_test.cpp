// Calculated columns and totals of the string grid.
#include "tests/entry/grade_fixture.h"

#include <QFrame>
#include <QLabel>

// The item lines of the order grids and the rounding qualifiers, in one grid; each
// expected cell tells what one line left.
TEST_F(GradeTest, CalculationLinesFillTheirColumns) {
  montar(
      {"Quantidade;Quantidade;N;8;2;", "Diarias;Diarias;N;8;2;", "Preco;Preco;N;10;2;", "DescontoP;DescontoP;N;6;2;",
       "Valor;Valor_sem_DESCONTO;N;12;2;", "Total;TOTAL_DO_ITEM;N;12;2;", "A;A;N;8;3;", "B;B;N;8;0;", "C;C;N;9;5;",
       "R1;R1;N;8;2;", "R2;R2;N;8;2;", "R3;R3;N;8;4;", "R4;R4;N;8;2;", "R5;R5;N;8;2;", "R6;R6;N;8;2;", "R7;R7;N;8;2;"},
      [](TSG* g) {
        g->QuantidadeLINHAS = 2;
        g->CamposCALCULADOS = {
            "ValorCALCULOanterior=Quantidade#Diarias", "Valor_sem_DESCONTO=ValorCALCULOanterior*Preco",
            "ValorCALCULOanterior=Valor_sem_DESCONTO%DescontoP",
            "TOTAL_DO_ITEM=Valor_sem_DESCONTO-ValorCALCULOanterior", "> R1=A*B", "< R2=A*B", "<>3 R3=C*B", "R4=A/NADA",
            // The register read twice: the value, then 0.
            "ValorCALCULOanterior=A*B", "R5=B+ValorCALCULOanterior", "R6=B+ValorCALCULOanterior",
            // A result that is no column is skipped; an operand that is none reads 0.
            "NADA=A*B", "R7=B*OUTRO"};
      });
  grade->rSetROW(1, {"2", "3", "10,00", "10,00", "", "", "1,231", "1", "1,23456"});
  grade->rSetROW(2, {"2", "", "10,00", "", "", "", "", "", ""});
  grade->rCamposCALCULADOS();
  const struct {
    const char* campo;
    qint32 linha;
    QString esperado;
  } casos[] = {
      {"Valor_sem_DESCONTO", 1, "60,00"},
      {"TOTAL_DO_ITEM", 1, "54,00"},
      {"Valor_sem_DESCONTO", 2, "20,00"},  // Diarias empty: the register holds 2 × 1
      {"TOTAL_DO_ITEM", 2, "20,00"},
      {"R1", 1, "1,24"},
      {"R2", 1, "1,23"},
      {"R3", 1, "1,2340"},
      {"R4", 1, ""},
      {"R5", 1, "2,23"},
      {"R6", 1, "1,00"},
      {"R7", 1, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(celula(c.campo, c.linha), c.esperado) << c.campo << " " << c.linha;
}

TEST_F(GradeTest, TotalsRowsAndTheirTitles) {
  montar({"Nome;NOME;C;10;0;", "Valor;VALOR;N;10;3;", "Qtd;QTD;N;6;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 3;
    g->CamposTOTALIZAR = QStringLiteral("VALOR;2;QTD");
    g->TITULOrowTOTAL = QStringLiteral(";Total;");
  });
  EXPECT_EQ(grade->RowINI, 4);
  EXPECT_EQ(grade->RowFIM, 6);
  EXPECT_EQ(grade->rowHeight(1), 3);
  EXPECT_EQ(grade->rowHeight(3), 3);
  EXPECT_EQ(grade->Cells(0, 4).trimmed(), "1");
  EXPECT_EQ(grade->Cells(1, 2), "Total");
  grade->rSetCOL("VALOR", ArrayString{"1,005", "1,005"});
  grade->rSetCOL("QTD", ArrayString{"2", "3"});
  grade->rCamposTOTALIZAR();
  // Each value cut to 2 decimals before the sum; the other column summed as it is.
  EXPECT_EQ(grade->Cells(2, 2), "2,000");
  EXPECT_EQ(grade->Cells(3, 2), "5");
  EXPECT_EQ(grade->rGetTOTAL("QTD"), 5.0);
  EXPECT_EQ(grade->rGetTOTAL("NADA"), 0.0);
  EXPECT_EQ(grade->rTOTALIZAR("VALOR"), 2.01);
  EXPECT_EQ(grade->rTOTALIZAR({"QTD"}, {"3"}, "VALOR"), 1.005);
  // A clear empties the totals and keeps the titles.
  grade->rClear();
  EXPECT_EQ(grade->Cells(2, 2), "");
  EXPECT_EQ(grade->Cells(1, 2), "Total");

  // Two titles: the first data row is 6; the second title row is row 4.
  montar({"Nome;NOME;C;10;0;", "Obs;OBS;C;10;0;", "Valor;VALOR;N;10;2;"}, [](TSG* g) {
    g->TITULOrowTOTAL = QStringLiteral(";;( Bom para );");
    g->TITULOrowTOTAL2 = QStringLiteral(";Segunda");
  });
  EXPECT_EQ(grade->RowINI, 6);
  EXPECT_EQ(grade->rowHeight(5), 3);
  EXPECT_EQ(grade->Cells(2, 2), "( Bom para )");
  EXPECT_EQ(grade->Cells(1, 4), "Segunda");
}

// A totals title given after the columns (as the frames' properties come) moves the
// data rows down and numbers them again.
TEST_F(GradeTest, ATotalsTitleAfterTheColumnsMovesTheDataRows) {
  montar({"Nome;NOME;C;10;0;", "Valor;VALOR;N;10;2;"}, [](TSG* g) { g->QuantidadeLINHAS = 2; });
  ASSERT_EQ(grade->RowINI, 1);
  grade->TITULOrowTOTAL = QStringLiteral(";Total");
  grade->rTITULOrowTOTAL();
  EXPECT_EQ(grade->RowINI, 4);
  EXPECT_EQ(grade->RowCount(), 6);
  EXPECT_EQ(grade->Cells(0, 1), "");
  EXPECT_EQ(grade->Cells(0, 5).trimmed(), "2");
  EXPECT_EQ(grade->Cells(1, 2), "Total");
}

TEST_F(GradeTest, TotalsOnAPanel) {
  montar({"Nome;NOME;C;10;0;", "Valor;VALOR;N;10;2;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 3;
    g->LABELsTOTALIZARnoPANEL = {"Soma: "};
  });
  auto* painel = new QFrame(form);
  painel->resize(400, 28);
  grade->rTOTALIZARnoPANEL(painel, QStringLiteral("VALOR"));
  grade->rSetCOL("VALOR", ArrayString{"1,5", "2"});
  grade->rCamposTOTALIZAR();
  auto* rotulo = painel->findChild<QLabel*>();
  ASSERT_TRUE(rotulo);
  EXPECT_EQ(rotulo->text(), "Soma: 3,50");
  EXPECT_EQ(rotulo->x(), grade->rLeftCOL("VALOR") + 7);
  grade->rClear();
  EXPECT_EQ(rotulo->text(), "");
  EXPECT_EQ(grade->RowINI, 1);  // no totals row on the grid
}
