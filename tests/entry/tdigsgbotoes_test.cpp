// The grid frame with the button bar, declared through its published properties and
// driven by clicks on its buttons.
#include "core/estado/state.h"
#include "entry/grade/tdigsgbotoes.h"
#include "tests/entry/grade_fixture.h"

#include <QTest>
#include <QToolButton>

class BotoesTest : public GradeTest {
protected:
  TDigSGbotoes* frame(const PropriedadesCONTROLE& p) {
    auto* f = criar<TDigSGbotoes>(p, {8, 8}, QStringLiteral("dsgbLISTA"));
    f->resize(520, 300);
    ticks(3);
    return f;
  }
  static const PropriedadesCONTROLE& colunas() {
    static const PropriedadesCONTROLE c{{"InfoDIGITEcols", QStringList{"Arquivo;ARQUIVO;C;40;0;", "Obs;OBS;C;10;0;"}},
                                        {"QuantidadeLINHAS", 3}};
    return c;
  }
};

TEST_F(BotoesTest, TheShownButtonsTakeThePlacesOfTheBarInMemberOrder) {
  using B = TDigSGbotoes;
  TDigSGbotoes* f = frame(PropriedadesCONTROLE{{"BOTOES", int(B::verColar | B::verCLEAR | B::verCopiar)}} + colunas());
  EXPECT_EQ(f->sbClear->x(), 4);
  EXPECT_EQ(f->sbCopiar->x(), 36);
  EXPECT_EQ(f->sbColar->x(), 58);
  EXPECT_FALSE(f->sbTudoPRAcima->isVisible());
  EXPECT_FALSE(f->sbTudoPRAcima->isEnabled());
  EXPECT_EQ(f->pBOTOES->height(), 28);
  EXPECT_EQ(f->sbCopiar->toolTip(), "Copiar  o  registro  ATUAL");

  // Eleven buttons: the last one continues at the bar's last spacing.
  f->setBOTOES(B::TVerBOTOES(0x7FF));
  EXPECT_EQ(f->sbSAVE->x(), 260);
  EXPECT_EQ(f->sbCIFRAO->x(), 290);

  // An empty block key disables the block buttons although they are shown.
  TDigSGbotoes* g =
      frame(PropriedadesCONTROLE{{"BOTOES", int(B::verGRUPOpraCIMA | B::verGRUPOpraBAIXO)}, {"CHAVEmoveBLOCO", ""}} +
            colunas());
  EXPECT_TRUE(g->sbGRUPOpraCIMA->isVisible());
  EXPECT_FALSE(g->sbGRUPOpraCIMA->isEnabled());
  EXPECT_FALSE(g->sbGRUPOpraBAIXO->isEnabled());
}

TEST_F(BotoesTest, ABarOnTheLeftIsLaidOutOnce) {
  TDigSGbotoes* f = frame(PropriedadesCONTROLE{{"BARRAnoTOPO", false}} + colunas());
  EXPECT_EQ(f->pBOTOES->width(), 54);
  EXPECT_EQ(f->sbColar->pos(), QPoint(30, 28));
  EXPECT_EQ(f->sbCopiar->pos(), QPoint(4, 28));
  EXPECT_LT(f->pBOTOES->x() + 54, f->SG->x());
  f->setBARRAnoTOPO(true);
  f->rPosBOTOES();
  EXPECT_EQ(f->pBOTOES->width(), 54);
}

TEST_F(BotoesTest, AFrameGoneBeforeItsFirstTickIsLeftAlone) {
  // The bar is laid out at the next tick; a frame freed before it is not touched.
  delete criar<TDigSGbotoes>(PropriedadesCONTROLE{{"BARRAnoTOPO", false}} + colunas());
  TDigSGbotoes* f = criar<TDigSGbotoes>(PropriedadesCONTROLE{{"BARRAnoTOPO", false}} + colunas());
  ticks(3);
  EXPECT_EQ(f->sbColar->pos(), QPoint(30, 28));
}

TEST_F(BotoesTest, ButtonsCopyPasteAndPickFiles) {
  TDigSGbotoes* f = frame(PropriedadesCONTROLE{{"BOTOES", int(TDigSGbotoes::verCopiar | TDigSGbotoes::verColar |
                                                              TDigSGbotoes::verPathFILE)}} +
                          colunas());
  TSG* g = f->SG;
  int ganchos = 0;
  g->EnterROW = g->ExitROW = g->EnterCOL = g->ExitCOL = [&] { ++ganchos; };
  g->rSetROW(1, ArrayString{"A.TXT", "UM"});
  g->rSelecionar(1, 1);
  QTest::mouseClick(f->sbCopiar, Qt::LeftButton);
  g->rSelecionar(1, 3);
  QTest::mouseClick(f->sbColar, Qt::LeftButton);
  EXPECT_EQ(g->rGetROW(3), (ArrayString{"A.TXT", "UM"}));
  EXPECT_EQ(ganchos, 0);
  EXPECT_TRUE(g->ExecEnterROW && g->ExecExitCOL);

  // A chosen file lands in the first empty row; on a full grid it is dropped.
  boxes.pushText(0, "/tmp/b.pdf");
  QTest::mouseClick(f->sbPathFILE, Qt::LeftButton);
  EXPECT_EQ(g->rGetCELL(2, "ARQUIVO"), "/tmp/b.pdf");
  boxes.pushText(0, "/tmp/c.pdf");
  QTest::mouseClick(f->sbPathFILE, Qt::LeftButton);
  EXPECT_EQ(g->rGetCOL("ARQUIVO"), (ArrayString{"A.TXT", "/tmp/b.pdf", "A.TXT"}));
}
