// The grid's memo editors, check boxes and traffic lights, and the grid frame TDigSG
// declared through its published properties; colours are read from what the grid
// paints.
#include "core/estado/state.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsgmodelo.h"
#include "tests/entry/grade_fixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// The colour painted near the bottom right corner of the cell, where no text reaches.
QColor corDA(TSG* g, qint32 col, qint32 row) {
  const QRect r = g->visualRect(g->Modelo()->index(row, col));
  const QImage img = g->viewport()->grab().toImage();
  return img.pixelColor(r.right() - 3, r.bottom() - 3);
}

void duploCLIQUE(TSG* g, qint32 col, qint32 row) {
  const QPoint p = g->visualRect(g->Modelo()->index(row, col)).center();
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

}  // namespace

class GradeFrameTest : public GradeTest {
protected:
  TDigSG* frame(const PropriedadesCONTROLE& p) {
    auto* f = criar<TDigSG>(p, {8, 8}, QStringLiteral("dsgITENS"));
    f->resize(520, 300);
    ticks(3);
    return f;
  }
};

TEST_F(GradeFrameTest, DoubleClicksMarkRowsAndTheMarksFollowTheFieldValues) {
  TDigSG* f = frame({{"InfoDIGITEcols", QStringList{"Nome;NOME;C;10;0;", "Cancelado;CANCELADO;C;1;0;OFF;"}},
                     {"QuantidadeLINHAS", 4},
                     {"LinhaVERMELHA", true},
                     {"LinhaCAMPOsalvaFAROL", QStringList{"VERMELHO;CANCELADO;S", "VERDE;OK"}},
                     {"TITULO", "Itens"}});
  TSG* g = f->SG;
  const qint32 nome = g->rNumCOL("NOME"), cancelado = g->rNumCOL("CANCELADO");
  const QColor branco = corDA(g, nome, 1);
  g->rSetROW(1, ArrayString{"ANA", ""});
  duploCLIQUE(g, cancelado, 1);
  EXPECT_EQ(g->rGetCELL(1, "CANCELADO"), "S");
  EXPECT_EQ(corDA(g, nome, 1), TSG::CorVERMELHA);
  EXPECT_EQ(corDA(g, nome, 2), branco);
  duploCLIQUE(g, cancelado, 1);
  EXPECT_EQ(g->rGetCELL(1, "CANCELADO"), "");
  EXPECT_EQ(corDA(g, nome, 1), branco);

  // Rows loaded with the mark value show the colour after the exit; case counts.
  g->rSetROW(2, ArrayString{"BIA", "S"});
  g->rSetROW(3, ArrayString{"CAIO", "s"});
  g->rExit();
  EXPECT_EQ(g->FAROLvermelho, ArrayInteger{2});
  EXPECT_EQ(corDA(g, nome, 2), TSG::CorVERMELHA);
  EXPECT_EQ(corDA(g, nome, 3), branco);
  EXPECT_EQ(g->rGetCELL(3, "CANCELADO"), "");  // the marks are written back

  // Green covers red; the title row and the row numbers are never painted.
  g->COLsFAROLverde = {nome};
  g->FAROLverde = {2};
  g->FAROLvermelho << 0;
  g->COLsFAROLvermelho << 0;
  EXPECT_EQ(corDA(g, nome, 2), TSG::CorVERDE);
  EXPECT_NE(corDA(g, nome, 0), TSG::CorVERMELHA);
  EXPECT_NE(corDA(g, 0, 2), TSG::CorVERMELHA);
  g->rClearCOLOR(false, true);
  EXPECT_TRUE(g->FAROLverde.isEmpty());
  EXPECT_FALSE(g->COLsFAROLverde.isEmpty());
  EXPECT_EQ(corDA(g, nome, 2), branco);
}

TEST_F(GradeFrameTest, ARowFlagAndItsFieldListToggleTwiceInsideTheListedColumns) {
  TDigSG* f = frame({{"InfoDIGITEcols", QStringList{"Nome;NOME;C;10;0;OFF;", "Obs;OBS;C;10;0;OFF;"}},
                     {"LinhaVERDE", true},
                     {"LinhaVERDEcols", "NOME;NADA"}});
  duploCLIQUE(f->SG, f->SG->rNumCOL("NOME"), 1);
  EXPECT_TRUE(f->SG->FAROLverde.isEmpty());
  EXPECT_FALSE(f->SG->COLsFAROLverde.contains(-1));
}

// The properties come in the order the frame declares them, whatever order a form
// lists them in: the totals titles laid out after the columns still move the rows.
TEST_F(GradeFrameTest, PropertiesShapeTheFrameAndItsGrid) {
  TDigSG* f = frame({{"TITULOdaLINHA", "Um;Dois;Tres"},
                     {"TITULOdaLINHAdosTOTAIS2", ";Segunda"},
                     {"TITULOdaLINHAdosTOTAIS", ";Primeira"},
                     {"Not_EDIT", true},
                     {"AutoSAVE", true},
                     {"InfoDIGITEcols", QStringList{"Nome;NOME;C;10;0;"}},
                     {"QuantidadeLINHAS", 5}});
  TSG* g = f->SG;
  EXPECT_EQ(g->RowINI, 6);
  EXPECT_EQ(g->RowFIM, 10);
  EXPECT_EQ(g->Cells(1, 2), "Primeira");
  EXPECT_EQ(g->Cells(1, 4), "Segunda");
  EXPECT_EQ(g->Cells(0, 6), "Um");
  EXPECT_EQ(g->Cells(0, 8), "Tres");
  EXPECT_EQ(g->AutoSAVEpathFILE, DirLOCALsys + "frmTeste" + "dsgITENS.TXT");
  EXPECT_FALSE(g->Modelo()->flags(g->Modelo()->index(6, 1)) & Qt::ItemIsEditable);
  f->setNot_EDIT(false);
  EXPECT_FALSE(g->Modelo()->flags(g->Modelo()->index(6, 1)) & Qt::ItemIsEditable);
  EXPECT_EQ(RICsys[g->NumRIC].Frame, f);
}

// A memo editor covers its column and the next ones, types in upper case, and Esc
// stores its text once and moves on.
TEST_F(GradeTest, MemoEditorStoresItsTextOnEscape) {
  montar({"Nome;NOME;C;10;0;", "Obs;OBS;C;20;0;", "A;A;C;5;0;", "B;B;C;5;0;", "Z;Z;C;5;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 3;
    g->CAMPOsMEMO = {"OBS"};
    g->TamCAMPOsMEMO = {"2"};
  });
  const qint32 obs = grade->rNumCOL("OBS");
  focar(obs, 1);
  grade->setRowHeight(1, 40);
  grade->rMEMOsPOSICAO();
  auto* memo = grade->findChild<QPlainTextEdit*>(QStringLiteral("MEMOsg_0_%1").arg(obs));
  ASSERT_TRUE(memo);
  EXPECT_TRUE(memo->isVisible());
  EXPECT_EQ(memo->width(), grade->columnWidth(obs) + grade->columnWidth(obs + 1) + grade->columnWidth(obs + 2) - 2);
  EXPECT_EQ(QApplication::focusWidget(), memo);
  EXPECT_FALSE(grade->EventosATIVOS());
  escrever("abc");
  EXPECT_EQ(memo->toPlainText(), "ABC");
  teclar(Qt::Key_Escape);
  EXPECT_EQ(celula("OBS", 1), "ABC");
  EXPECT_FALSE(memo->isVisible());
  EXPECT_EQ(grade->rowHeight(1), 18);
  EXPECT_EQ(grade->Col(), obs + 1);
  EXPECT_TRUE(grade->EventosATIVOS());
  depois->ME->setFocus();
  EXPECT_EQ(celula("OBS", 1), "ABC");
}

// One check box per row in its column; they follow the grid when it scrolls.
TEST_F(GradeTest, CheckBoxesStandInTheirColumnAndFollowScrolling) {
  montar({"Nome;NOME;C;10;0;", "Obs;OBS;C;10;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 30;
    g->exibirCheckBOX = true;
    g->CheckBOXsCOL = 1;
  });
  // Every declared column has its place after the check-box column.
  EXPECT_EQ(grade->ColCount(), 4);
  EXPECT_EQ(grade->rNumCOL("OBS"), 3);
  auto* um = grade->findChild<QCheckBox*>(QStringLiteral("CBsg1"));
  auto* ultimo = grade->findChild<QCheckBox*>(QStringLiteral("CBsg30"));
  ASSERT_TRUE(um && ultimo);
  EXPECT_TRUE(um->isVisible());
  EXPECT_TRUE(grade->visualRect(grade->Modelo()->index(1, 1)).contains(um->geometry().center()));
  EXPECT_FALSE(ultimo->isVisible());

  int cliques = 0;
  grade->rAddExecCLICKcb([&] { ++cliques; });
  QTest::mouseClick(um, Qt::LeftButton);
  EXPECT_EQ(cliques, 1);
  EXPECT_EQ(grade->CheckBOXsg, um);
  EXPECT_TRUE(um->isChecked());

  grade->scrollTo(grade->Modelo()->index(30, 1));
  EXPECT_FALSE(um->isVisible());
  EXPECT_TRUE(ultimo->isVisible());
  EXPECT_TRUE(grade->visualRect(grade->Modelo()->index(30, 1)).contains(ultimo->geometry().center()));
}
