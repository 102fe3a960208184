#include "ui/caixas/prompts.h"
#include "ui/caixas/senhaoperacao.h"
#include "entry/instalar.h"
#include "entry/tdigite.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"

#include <QLabel>
#include <QTest>

class SenhaENTRADA : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    rENTRYinstalarCONTROLES();
    boxes.setShowWhenEmpty(true);
    delete frmDigSENHA.data();  // made again with the installed controls
  }
  VigiaCAIXAS vigia;
};

TEST_F(SenhaENTRADA, PromptHoldsTheTextEntryAndEnterConfirms) {
  TfrmDigSENHA* f = TfrmDigSENHA::garantir();
  auto* d = dynamic_cast<TDigite*>(f->dSENHA);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(f->ME, d->ME);
  EXPECT_EQ(d->Label_ME->text(), "Senha");
  EXPECT_EQ(d->ME->maxLength(), 30);

  MenuOPCOEs = QList<MENU_SYS>(1);
  MenuOPCOEs[0].SenhasMENU = "\\==\\\\==\\\\==\\Abc 1";  // SenhaEXCLUIR
  dentroDaCAIXA([d] {
    QTest::keyClicks(d->ME, "abc1");
    QTest::keyClick(d->ME, Qt::Key_Return);
  });
  EXPECT_TRUE(rUTILsenhaMENU(0, "SenhaEXCLUIR"));
  EXPECT_EQ(f->SENHA, "ABC1");  // the entry types in upper case
  EXPECT_FALSE(f->isVisible());
}

// Spaces are part of a password: leaving the entry keeps a double space and the ones at
// the ends, where a text entry would tidy them.
TEST_F(SenhaENTRADA, APasswordKeepsItsSpaces) {
  TfrmDigSENHA* f = TfrmDigSENHA::garantir();
  auto* d = dynamic_cast<TDigite*>(f->dSENHA);
  ASSERT_NE(d, nullptr);
  MenuOPCOEs = QList<MENU_SYS>(1);
  MenuOPCOEs[0].SenhasMENU = "\\==\\\\==\\\\==\\AB  1 ";
  dentroDaCAIXA([d] {
    QTest::keyClicks(d->ME, "ab  1 ");
    QTest::keyClick(d->ME, Qt::Key_Return);
  });
  EXPECT_TRUE(rUTILsenhaMENU(0, "SenhaEXCLUIR"));
  EXPECT_EQ(f->SENHA, "AB  1 ");
}
