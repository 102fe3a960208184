/*
 * Checks the password gate in front of menu options and the list of callbacks kept for forms, both
 * of which work on shared system state. The gate test fills MenuOPCOEs, queues a typed answer in
 * the fixture's boxes, calls rUTILsenhaMENU, then reads its result and the prompts it raised. The
 * callback test adds entries through rUTILaddEXITepca and inspects ExitEPCAsys directly.
 */
#include "ui/caixas/senhaoperacao.h"
#include "ui/caixas/prompts.h"
#include "core/estado/state.h"
#include "tests/support/fixture.h"

#include <QLineEdit>

class Gate : public SistemaTest {};

TEST_F(Gate, ButtonsAskForTheOptionsPasswordOnlyWhereOneIsSet) {
  EXPECT_TRUE(rUTILsenhaMENU(0, "SenhaSALVAR"));  // no menu options at all
  EXPECT_TRUE(boxes.requests().isEmpty());

  MenuOPCOEs = QList<MENU_SYS>(2);
  MenuOPCOEs[0].SenhasMENU = "\\==\\abc";  // a password for SenhaSALVAR only
  MenuOPCOEs[1].SenhasMENU = "zzz";        // a password at SenhaTODOS only
  struct Caso {
    qint32 indice;
    const char* nome;
    const char* digitado;  // null: nothing may be asked
    bool resultado;
  };
  // Blanks and letter case do not count: " A B C " opens the option guarded by abc.
  const Caso casos[] = {
      {0, "SenhaSALVAR", " A B C ", true}, {0, "senhasalvar", "abc", true},    {0, "SenhaSALVAR", "x", false},
      {0, "SenhaSALVAR", "", false},       {0, "SenhaEXCLUIR", nullptr, true},  // fewer places than names
      {0, "SenhaPDF", nullptr, true},                                           // no permission name
      {-1, "SenhaSALVAR", nullptr, true},                                       // outside the menu list
      {2, "SenhaSALVAR", nullptr, true},   {1, "SenhaSALVAR", nullptr, true},   // SenhaTODOS guards nothing else
      {1, "SenhaTODOS", "ZZZ", true},
  };
  for (const Caso& c : casos) {
    boxes.clear();
    if (c.digitado) boxes.pushText(0, c.digitado);
    EXPECT_EQ(rUTILsenhaMENU(c.indice, c.nome), c.resultado) << c.indice << " " << c.nome;
    if (!c.digitado) {
      EXPECT_TRUE(boxes.requests().isEmpty()) << c.indice << " " << c.nome;
      continue;
    }
    ASSERT_GE(boxes.requests().size(), 1);
    EXPECT_EQ(boxes.requests()[0].kind, "senha");
    EXPECT_EQ(boxes.requests()[0].caption, "Digite  a  senha");
    if (c.resultado) {
      EXPECT_EQ(boxes.requests().size(), 1);
      continue;
    }
    // A refusal makes two requests, the prompt and then the message, whether the text was wrong or
    // empty.
    ASSERT_EQ(boxes.requests().size(), 2);
    EXPECT_EQ(boxes.requests()[1].text, QString("VOCE  NÃO  TEM  PERMISSÃO  PARA  USAR  ESSA  OPÇÃO"));
    EXPECT_TRUE(frmDigSENHA->ME->text().isEmpty());  // the prompt is emptied
  }
}

TEST_F(Gate, ExitCallbacksAreKeptInOrder) {
  int chamadas = 0;
  rUTILaddEXITepca("frmPARCELAS", [&] { ++chamadas; });
  rUTILaddEXITepca("frmOUTRO", {});
  ASSERT_EQ(ExitEPCAsys.size(), 2);
  EXPECT_EQ(ExitEPCAsys[0].FORMULARIO, "frmPARCELAS");
  ExitEPCAsys[0].ExecEXITepca();
  EXPECT_EQ(chamadas, 1);
  // An empty callback still takes a place in the list, so code that runs the entries has to test
  // each one first.
  EXPECT_FALSE(ExitEPCAsys[1].ExecEXITepca);
}
