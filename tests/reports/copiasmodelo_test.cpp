/*
 * Drives the copies-and-model dialog in three ways: prepared without being opened, answered by a
 * script pushed into boxes, and clicked while it is really open. The outcome is read back from the
 * form itself, through Resultado, QuantidadeCOM, QuantidadeSEM and the checked radio button. One
 * form, reached through frmMenCOPIAsMODELO, serves repeated calls and keeps the copies chosen, so
 * the order of the calls inside a test, and of the cases in a loop, is part of what is checked.
 */
#include "reports/estado.h"
#include "reports/layouts/tfrmmencopiasmodelo.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"
#include "tests/support/formularios.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class CopiasMODELOtest : public SistemaTest {
protected:
  // Reads the global pointer at each call instead of keeping a copy; the tests prepare or open the
  // dialog before using it.
  TfrmMenCOPIAsMODELO* f() const { return frmMenCOPIAsMODELO.data(); }
  // The caption of the selected model.
  QString modelo() const {
    // The search stays inside the model group, because the copy choices are radio buttons too and
    // would also be found checked on the whole form.
    for (QRadioButton* r : f()->gbMODELOsCOMouSEMvalores->findChildren<QRadioButton*>())
      if (r->isChecked()) return r->text();
    return {};
  }
};

// The code is compared exactly: "s" and " 2" differ from "S" and "2" by case or a blank, so they
// end on the footer model, just as the empty code and "3" do.
TEST_F(CopiasMODELOtest, TheModelCodeSelectsItsButtonExactlyAndAnyOtherTheFooterModel) {
  const QList<std::pair<QString, QString>> casos = {{"1", "Modelo  com  diárias"},   {"2", "Modelo  sem  diárias"},
                                                    {"3", "Financeiro  no  rodapé"}, {"4", "Sem  financeiro"},
                                                    {"S", "Simplificado"},           {"A", "Agrupado"},
                                                    {"P", "Personalizado"},          {"s", "Financeiro  no  rodapé"},
                                                    {"", "Financeiro  no  rodapé"},  {" 2", "Financeiro  no  rodapé"}};
  // All codes go through the same form, so each round must also undo the selection left by the one
  // before.
  for (const auto& [codigo, legenda] : casos) {
    rMenCOPIAsMODELOpreparar(codigo);
    EXPECT_EQ(modelo(), legenda) << codigo.toStdString();
  }
  // Made once, kept; preparing sets one copy with values and leaves the result alone.
  TfrmMenCOPIAsMODELO* primeiro = f();
  // Both fields get values that preparing would not leave by chance: QuantidadeCOM must go from 0
  // to 1, while the word in Resultado must survive.
  f()->Resultado = QStringLiteral("VISUALIZAR");
  f()->QuantidadeCOM = 0;
  rMenCOPIAsMODELOpreparar(QStringLiteral("S"));
  EXPECT_EQ(f(), primeiro);
  EXPECT_EQ(f()->QuantidadeCOM, 1);
  EXPECT_EQ(f()->Resultado, QStringLiteral("VISUALIZAR"));
  EXPECT_EQ(f()->windowTitle(), QStringLiteral(" ATENÇÃO ..."));
  EXPECT_EQ(f()->size(), QSize(718, 372));
  rConferirFORMULARIO(f(), TfrmMenCOPIAsMODELO::rControles());
  EXPECT_TRUE(f()->rbUmaCOM->isChecked());
  EXPECT_TRUE(f()->rbNenhumaSEM->isChecked());
}

TEST_F(CopiasMODELOtest, AScriptedAnswerGivesTheWordTheCopiesAndTheModel) {
  // Three with values (item 0), two without (item 4), the simplified model (item 11).
  boxes.push(platform::PromptAnswer{0, {}, {0, 4, 11}});
  // The call asks for model "2", but the scripted item 11 selects another one, so the answer wins
  // over the argument.
  rMenCOPIAsMODELO(QStringLiteral("Orçamento  nº 12  ..  SELECIONE  AS  OPÇÕES  DESEJADAS"), QStringLiteral("2"));
  ASSERT_EQ(boxes.requests().size(), 1);
  const platform::PromptRequest& p = boxes.requests()[0];
  EXPECT_EQ(p.text, QStringLiteral("Orçamento  nº 12  ..  SELECIONE  AS  OPÇÕES  DESEJADAS"));
  EXPECT_EQ(p.buttons,
            (QStringList{"Imprimir", "Visualizar", "Enviar  por  EMAIL", "Voltar  / continuar", "Finaliza"}));
  // The scripted button is an index into the list above: 0 is "Imprimir", which gives the word
  // IMPRIMIR.
  EXPECT_EQ(f()->Resultado, QStringLiteral("IMPRIMIR"));
  EXPECT_EQ(f()->QuantidadeCOM, 3);
  EXPECT_EQ(f()->QuantidadeSEM, 2);
  EXPECT_EQ(modelo(), QStringLiteral("Simplificado"));
  EXPECT_FALSE(f()->TimerMENSAGEM.isEnabled());

  // The copies chosen are offered again; closed without a button: no result.
  rMenCOPIAsMODELO(QStringLiteral("Pedido  nº 3"), QStringLiteral("2"));
  // No answer is queued here, so the IMPRIMIR of the first call must be cleared. The copies stay
  // at 3 and 2, while the model is set again from the argument.
  EXPECT_EQ(f()->Resultado, QString());
  EXPECT_EQ(f()->QuantidadeCOM, 3);
  EXPECT_EQ(f()->QuantidadeSEM, 2);
  EXPECT_EQ(modelo(), QStringLiteral("Modelo  sem  diárias"));

  // No copy on the left, one on the right.
  boxes.push(platform::PromptAnswer{1, {}, {3, 5}});
  // Items are numbered across the groups: 3 is no copy with values and 5 is one copy without, and
  // button 1 is "Visualizar".
  rMenCOPIAsMODELO(QStringLiteral("Pedido  nº 3"), QStringLiteral("2"));
  EXPECT_EQ(f()->Resultado, QStringLiteral("VISUALIZAR"));
  EXPECT_EQ(f()->QuantidadeCOM, 0);
  EXPECT_EQ(f()->QuantidadeSEM, 1);
}

TEST_F(CopiasMODELOtest, TheRealDialogIsClickedOffscreen) {
  VigiaCAIXAS vigia;
  // With no scripted answer waiting, the real dialog opens and the clicks below reach its own
  // buttons.
  boxes.setShowWhenEmpty(true);
  rMenCOPIAsMODELOpreparar(QStringLiteral("2"));
  struct Caso {
    std::function<void()> acao;
    QString palavra;
  };
  const QList<Caso> casos = {
      {[this] {
         QTest::mouseClick(f()->rbTresCOM, Qt::LeftButton);
         QTest::mouseClick(f()->rbDuasSEM, Qt::LeftButton);
         QTest::mouseClick(f()->bbIMPRIMIR, Qt::LeftButton);
       },
       "IMPRIMIR"},
      {[this] { QTest::mouseClick(f()->bbVisualizar, Qt::LeftButton); }, "VISUALIZAR"},
      {[this] { QTest::mouseClick(f()->sbEnviarEMAIL, Qt::LeftButton); }, "ENVIAREMAIL"},
      {[this] { QTest::mouseClick(f()->bbVoltarCONTINUAR, Qt::LeftButton); }, "CONTINUAR"},
      {[this] { QTest::keyClick(f(), Qt::Key_Escape); }, "FIM"},
  };
  // The order of the cases matters: the first clicks three and two copies, and the later ones
  // press just a closing button or Escape yet still expect 3 and 2.
  for (const Caso& c : casos) {
    bool timer = false;
    // Must be set up before the call below, which does not return until the dialog is closed; the
    // action therefore runs while it is open.
    dentroDaCAIXA([&] {
      // Taken inside the open dialog, since the timer is off again once the call returns.
      timer = f()->TimerMENSAGEM.isEnabled() && f()->isVisible();
      c.acao();
    });
    rMenCOPIAsMODELO(QStringLiteral("Pedido  nº 7"), QStringLiteral("4"));
    EXPECT_EQ(f()->Resultado, c.palavra);
    EXPECT_TRUE(timer);
    EXPECT_FALSE(f()->TimerMENSAGEM.isEnabled());
    EXPECT_EQ(f()->lMenCOPIAs->text(), QStringLiteral("Pedido  nº 7"));
    EXPECT_EQ(modelo(), QStringLiteral("Sem  financeiro"));
    EXPECT_EQ(f()->QuantidadeCOM, 3);
    EXPECT_EQ(f()->QuantidadeSEM, 2);
  }
}

// Starts from the prepared state, one copy with values and none without, and follows the pair
// through the clicks: 1/0 becomes 0/1, then 1/0 again, then 1/2 and finally 0/2.
TEST_F(CopiasMODELOtest, NoCopyOnBothSidesCannotBeClicked) {
  rMenCOPIAsMODELOpreparar(QStringLiteral("2"));
  f()->show();
  // Left "Nenhum" while the right says none: the right moves to one.
  QTest::mouseClick(f()->rbNenhumaCOM, Qt::LeftButton);
  EXPECT_TRUE(f()->rbNenhumaCOM->isChecked());
  EXPECT_TRUE(f()->rbUmaSEM->isChecked());
  // Right "Nenhum" while the left says none: the left moves to one.
  QTest::mouseClick(f()->rbNenhumaSEM, Qt::LeftButton);
  EXPECT_TRUE(f()->rbNenhumaSEM->isChecked());
  EXPECT_TRUE(f()->rbUmaCOM->isChecked());
  // With copies on the other side nothing moves.
  QTest::mouseClick(f()->rbDuasSEM, Qt::LeftButton);
  QTest::mouseClick(f()->rbNenhumaCOM, Qt::LeftButton);
  EXPECT_TRUE(f()->rbDuasSEM->isChecked());
  f()->hide();
}

TEST_F(CopiasMODELOtest, TheTimerBringsTheDialogToTheFrontOnlyWhileTheProgramIsActive) {
  // In manual mode the test calls tick() itself, so nothing waits for the three seconds of the
  // interval.
  platform::Ticker::setManual(true);
  rMenCOPIAsMODELOpreparar(QStringLiteral("2"));
  EXPECT_EQ(f()->TimerMENSAGEM.interval(), 3000);
  EXPECT_FALSE(f()->TimerMENSAGEM.tick());  // off unless shown
  f()->TimerMENSAGEM.setEnabled(true);
  EXPECT_TRUE(f()->TimerMENSAGEM.tick());
  f()->TimerMENSAGEM.setEnabled(false);
  // The mode is set on the class, not on this timer, so it has to be put back for the tests that
  // follow.
  platform::Ticker::setManual(false);
}

}  // namespace
