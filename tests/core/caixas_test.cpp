// The OK boxes as the libraries without widgets raise them: with the forms installed
// they are the real boxes; with none installed the presenter alone hears them.
#include "core/mensagens/caixas.h"
#include "tests/support/fixture.h"
#include "ui/caixas/boxes.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

// Runs its tests with no box forms installed. The installation is shared by the whole process, so
// TearDown must install the forms again before other tests need them.
class CaixasSemFORMAS : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    rInstalarCAIXAS(nullptr);
  }
  void TearDown() override {
    rUIinstalarCAIXAS();
    SistemaTest::TearDown();
  }
};

TEST_F(CaixasSemFORMAS, EachBoxIsPutToThePresenterWithItsTextAndNoFormIsMade) {
  // Earlier tests in the same process may have created these forms, so the test compares before
  // and after instead of expecting null.
  const bool haviaSMALL = !frmMenSmall.isNull(), haviaBIG = !frmMenBIG.isNull();
  boxes.pushButton(0);
  rMenSmallAVISO(QStringLiteral("UM\r\nDOIS\rTRES"));
  rMenBIGmostrar(QStringLiteral("AGUARDE"), false);  // left open: nothing to answer
  rEsconderCAIXA(CaixaFIXA::BIG);
  rUTILmostrarMENSAGEM(QStringLiteral("PRONTO"));
  // Four calls but two requests: the box left open and its hiding ask nothing of the presenter.
  ASSERT_EQ(boxes.requests().size(), 2);
  const platform::PromptRequest& aviso = boxes.requests()[0];
  EXPECT_EQ(aviso.kind, QStringLiteral("aviso"));
  EXPECT_EQ(aviso.caption, CaptionBOXsys);
  // Both CR LF and a lone CR arrive as a single line feed.
  EXPECT_EQ(aviso.text, QStringLiteral("UM\nDOIS\nTRES"));
  EXPECT_EQ(aviso.buttons, QStringList{QStringLiteral("OK")});
  const platform::PromptRequest& info = boxes.requests()[1];
  EXPECT_EQ(info.kind, QStringLiteral("informacao"));
  EXPECT_EQ(info.caption, QCoreApplication::applicationName());
  EXPECT_EQ(info.text, QStringLiteral("PRONTO"));
  EXPECT_EQ(frmMenSmall.isNull(), !haviaSMALL);
  EXPECT_EQ(frmMenBIG.isNull(), !haviaBIG);
}

TEST(CaixasComFORMAS, TheInstalledFormsShowTheTextAndTheSameRequest) {
  platform::ScriptedPresenter boxes;
  // Declared after the presenter, so it is destroyed first and never outlives the object it points
  // to.
  platform::PresenterGuard guarda(&boxes);
  rUIinstalarCAIXAS();
  boxes.pushButton(0);
  rMenSmallAVISO(QStringLiteral("UM\r\nDOIS"));
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].kind, QStringLiteral("aviso"));
  EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("UM\nDOIS"));
  EXPECT_EQ(boxes.requests()[0].buttons, QStringList{QStringLiteral("OK")});
  ASSERT_FALSE(frmMenSmall.isNull());
  EXPECT_EQ(frmMenSmall->Memo->toPlainText(), QStringLiteral("UM\nDOIS"));
  // With false the box stays up without waiting for an answer, until rEsconderCAIXA hides it.
  rMenSmallMOSTRAR(QStringLiteral("AGUARDE"), false);
  EXPECT_TRUE(frmMenSmall->isVisible());
  rEsconderCAIXA(CaixaFIXA::Small);
  EXPECT_FALSE(frmMenSmall->isVisible());
}
