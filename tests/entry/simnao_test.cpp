// The yes/no entries: the check box with its two values, its click and after-click
// hooks, and the "Sim"/"Não" radio pair over its hidden edit, driven through the
// registry hooks the edit bar uses and by clicks.
#include "ui/controles/registrocontroles.h"
#include "core/estado/state.h"
#include "entry/tdigite.h"
#include "entry/combos/tsimnao.h"
#include "tests/entry/entrada_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

class SimNaoTest : public EntradaTest {};

TEST_F(SimNaoTest, CheckBoxStoresItsTwoValuesThroughTheRegistry) {
  TSNsmall* s = criar<TSNsmall>({{"simRESULTADO", "S"},
                                 {"naoRESULTADO", "N"},
                                 {"ClearVALUE", false},
                                 {"InfoDIGITE", "Sem  valores;SemVALORES;c;1;0;"}});
  ASSERT_GE(s->NumRIC, 0);
  EXPECT_EQ(s->objectName(), "snsSemVALORES");
  EXPECT_EQ(s->text(), "Sem  valores");
  EXPECT_EQ(RICsys[s->NumRIC].CheckBOX.data(), static_cast<QWidget*>(s));
  ticks(3);
  EXPECT_EQ(RICsys[s->NumRIC].Formulario, "frmTeste");

  const struct {
    QString dado;
    bool marcado;
    QString valor;
  } casos[] = {{"s", true, "S"}, {"X", false, "N"}, {"S", true, "S"}, {"", false, "N"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dado.toStdString());
    RICsys[s->NumRIC].rSetCONTEUDO(c.dado);
    EXPECT_EQ(s->isChecked(), c.marcado);
    EXPECT_EQ(RICsys[s->NumRIC].Conteudo.AsString, c.valor);
    // The edit bar's validation stores the value the box shows.
    EXPECT_TRUE(rUTILvalidarCONTROLES("frmTeste"));
    EXPECT_EQ(RICsys[s->NumRIC].Conteudo.AsString, c.valor);
  }

  // A loaded record sets the box from its field.
  INFOReplaceSYS = {{InfoReplace{"S", "SemVALORES"}}};
  RICsys[s->NumRIC].rSetRIC();
  EXPECT_TRUE(s->isChecked());

  // A click by the user changes the stored value at the next exit.
  QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(6, s->height() / 2));
  EXPECT_FALSE(s->isChecked());
  RICsys[s->NumRIC].rExit();
  EXPECT_EQ(RICsys[s->NumRIC].Conteudo.AsString, "N");
}

TEST_F(SimNaoTest, ClickHooksRunOnceAndAfterClickHooksOnTheNextTick) {
  TSNsmall* s = criar<TSNsmall>({{"InfoDIGITE", "Frete;FRETE;c;1;0;"}});
  int cliques = 0, depois = 0;
  bool dentroDOclique = false;
  s->rAddExecCLICK([&] {
    ++cliques;
    dentroDOclique = true;
  });
  s->rAddExecAFTERclick([&] {
    ++depois;
    EXPECT_FALSE(dentroDOclique);
  });

  // A clear of an unchecked box changes nothing and runs no hook.
  RICsys[s->NumRIC].rClear();
  EXPECT_EQ(cliques, 0);
  EXPECT_EQ(RICsys[s->NumRIC].Conteudo.AsString, "N");

  // Checked by code: StrRESULT catches up, running the hooks once.
  s->setChecked(true);
  EXPECT_EQ(cliques, 0);
  EXPECT_EQ(s->StrRESULT(), "S");
  EXPECT_EQ(s->StrRESULT(), "S");
  EXPECT_EQ(cliques, 1);
  dentroDOclique = false;
  EXPECT_EQ(depois, 0);
  ticks(1);
  EXPECT_EQ(depois, 1);

  // A real click: the hooks in the click, the after-click hook only a tick later.
  QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(6, s->height() / 2));
  EXPECT_EQ(cliques, 2);
  EXPECT_EQ(depois, 1);
  dentroDOclique = false;
  ticks(1);
  EXPECT_EQ(depois, 2);
  EXPECT_EQ(s->Str_RESULT, "N");
}

TEST_F(SimNaoTest, EnterAndDownMoveOnUpMovesBack) {
  TDigite* antes = criar<TDigite>({{"InfoDIGITE", "Antes;ANTES;C;5;0;"}}, {8, 8});
  TSNsmall* s = criar<TSNsmall>({{"InfoDIGITE", "Frete;FRETE;c;1;0;"}}, {8, 80});
  TDigite* depois = criar<TDigite>({{"InfoDIGITE", "Depois;DEPOIS;C;5;0;"}}, {8, 140});
  ticks(3);
  for (int k : {Qt::Key_Return, Qt::Key_Down}) {
    s->setFocus();
    tecla(s, k);
    EXPECT_EQ(QApplication::focusWidget(), depois->ME);
  }
  s->setFocus();
  tecla(s, Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), antes->ME);
  EXPECT_FALSE(s->isChecked());  // the keys never toggle the box
}

TEST_F(SimNaoTest, ADefinitionWrittenTwiceLeavesOneLiveSlot) {
  TSNsmall* s = criar<TSNsmall>({{"InfoDIGITE", "Frete;FRETE;c;1;0;"}});
  const qint32 primeiro = s->NumRIC;
  s->rSetInfoDIGITE("Frete;FRETE;c;1;0;");
  EXPECT_NE(s->NumRIC, primeiro);
  EXPECT_TRUE(RICsys[primeiro].Campo.isEmpty());
  EXPECT_FALSE(RICsys[primeiro].rExit);
  EXPECT_EQ(RICsys[s->NumRIC].Campo, "FRETE");
}

TEST_F(SimNaoTest, RadioPairFollowsItsHiddenEdit) {
  TSIMouNAOnew* p = criar<TSIMouNAOnew>(
      {{"InfoDIGITE", "Quem  paga  o  frete;FRETEcli;C;1;0;"}, {"TITULO", "Frete  por  conta  do  cliente"}});
  ticks(3);
  EXPECT_EQ(p->objectName(), "snFRETEcli");
  EXPECT_FALSE(p->ME->isVisible());
  EXPECT_GE(p->width(), 130);
  const RegInfoControls& e = RICsys[p->ME->NumRIC];
  EXPECT_EQ(e.GroupBox.data(), static_cast<QWidget*>(p->gbGroupBOX));

  // A loaded record with "N" shows "Não"; the exit keeps "N".
  RICsys[p->ME->NumRIC].rSetCONTEUDO("N");
  EXPECT_TRUE(p->rbNAO->isChecked());
  EXPECT_TRUE(rUTILvalidarCONTROLES("frmTeste"));
  EXPECT_EQ(RICsys[p->ME->NumRIC].Conteudo.AsString, "N");

  // A click on "Sim" stores "S".
  QTest::mouseClick(p->rbSIM, Qt::LeftButton, {}, QPoint(6, p->rbSIM->height() / 2));
  EXPECT_TRUE(p->rbSIM->isChecked());
  EXPECT_EQ(p->ME->rTexto(), "S");

  // An empty value falls back to the empty value; IsNAO makes it and the clear "N".
  RICsys[p->ME->NumRIC].rSetCONTEUDO("");
  RICsys[p->ME->NumRIC].rExit();
  EXPECT_EQ(RICsys[p->ME->NumRIC].Conteudo.AsString, "S");
  EXPECT_TRUE(p->rbSIM->isChecked());
  p->setIsNAO(true);
  RICsys[p->ME->NumRIC].rClear();
  EXPECT_TRUE(p->rbNAO->isChecked());
  RICsys[p->ME->NumRIC].rSetCONTEUDO("");
  RICsys[p->ME->NumRIC].rExit();
  EXPECT_EQ(RICsys[p->ME->NumRIC].Conteudo.AsString, "N");
  EXPECT_TRUE(p->rbNAO->isChecked());
}
