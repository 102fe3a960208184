/*
 * Checks the entry controls on objects the tests build directly and drive through their public
 * members. A stored mask is translated for QLineEdit, and a semicolon-separated definition then
 * sets mask, type, length and state on an edit, or label and name on its frame. Key hooks,
 * clearing and the tick list's single choice follow. Options such as AddNOME and setAutoNOME are
 * set before the definition, which is the step that names the frame.
 */
#include "entry/instalar.h"
#include "entry/combos/tclb.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"

#include <QLabel>

class Controles : public SistemaTest {};

TEST_F(Controles, StoredEditMasksBecomeLineEditMasks) {
  // 0 and 9 swap places because Qt uses 9 for a required digit and 0 for an optional one. The
  // middle part is dropped, and a mask without a blank gets "_", so "aaa-9999" becomes
  // "nnn-0000;_". In "<>D-00" the D is escaped because Qt would read it as a mask character.
  const struct {
    const char* guardada;
    const char* qt;
  } casos[] = {
      {">ccc;0; ", ">xxx; "},
      {"!99/99/99;1; ", "00/00/00; "},
      {"(99) 0000-0000;1;_", "(00) 9999-9999;_"},
      {"aaa-9999", "nnn-0000;_"},
      {"LLl", "AAa;_"},
      {"AAa", "NNn;_"},
      {"CC", "XX;_"},
      {"<>D-00", "!\\D-99;_"},
      {"\\9#0;0;*", "\\9#9;*"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(rMEmascaraQT(QString::fromUtf8(c.guardada)), c.qt) << c.guardada;
}

TEST_F(Controles, DefinitionShapesTheEdit) {
  TME me;
  me.rSetInfoDIGITE("Data  do  evento;DATA;d;8;0;");
  EXPECT_EQ(me.EditMask(), "!99/99/99;1; ");
  EXPECT_EQ(me.inputMask(), "00/00/00");  // a blank blank is not repeated
  EXPECT_EQ(me.Campo.Tipo, QChar('D'));
  EXPECT_EQ(me.Campo.Campo, "DATA");

  // Redefining the same edit drops the date mask. The sixth part, OFF, makes it read-only but
  // leaves it enabled; the seventh disables it.
  me.rSetInfoDIGITE("Nome;nome;C;10;0;OFF");
  EXPECT_TRUE(me.EditMask().isEmpty());
  EXPECT_EQ(me.maxLength(), 10);
  EXPECT_TRUE(me.isReadOnly());
  EXPECT_TRUE(me.isEnabled());
  me.rSetInfoDIGITE("Nome;NOME;C;10;0;ON;OFF");
  EXPECT_FALSE(me.isReadOnly());
  EXPECT_FALSE(me.isEnabled());

  me.rSetInfoDIGITE("  ");  // only the text is kept: the edit stays as it was
  EXPECT_EQ(me.InfoDIGITE, QStringLiteral("  "));
  EXPECT_FALSE(me.isEnabled());
  EXPECT_EQ(me.maxLength(), 10);
}

TEST_F(Controles, KeyPressHooksSeeTheKeyAsTypedAndTheFrameTypesUpperCase) {
  TDigite d;
  d.rSetInfoDIGITE("Cliente;CLIENTE;C;30;0;");
  QStringList vistos;
  d.ME->rAddExecKeyPRESS([&] { vistos << QString("1:") + d.ME->KeyME; });
  d.ME->rAddExecKeyPRESS([&] { vistos << QString("2:") + d.ME->KeyME; });
  tecla(d.ME, Qt::Key_A, "a");
  tecla(d.ME, Qt::Key_Ccedilla, "ç");
  // Both hooks run per key, in the order they were added, and see "ç" although the edit ends up
  // with "Ç".
  EXPECT_EQ(vistos, (QStringList{"1:a", "2:a", "1:ç", "2:ç"}));
  EXPECT_EQ(d.ME->text(), "AÇ");

  d.ME->ClearVALUE = "0";
  d.ME->rClear();
  EXPECT_EQ(d.ME->text(), "0");
  d.ME->setText("X");
  // Not_CLEAR wins over ClearVALUE, so "X" survives the clear.
  d.ME->Not_CLEAR = true;
  d.ME->rClear();
  EXPECT_EQ(d.ME->text(), "X");
}

TEST_F(Controles, FrameTakesTheLabelAndItsAutomaticName) {
  TDigite d;
  d.AddNOME = "2";
  d.rSetInfoDIGITE("Quantidade;Qtd;N;12;2");
  EXPECT_EQ(d.Label_ME->text(), "Quantidade");
  EXPECT_EQ(d.objectName(), "dQtd2");
  EXPECT_GE(d.width(), d.ME->width());
  EXPECT_GT(d.ME->y(), d.Label_ME->y());

  TDigite fixo;
  fixo.setObjectName("dFIXO");
  fixo.setAutoNOME(false);
  fixo.rSetInfoDIGITE("Valor;VALOR;N;12;2");
  EXPECT_EQ(fixo.objectName(), "dFIXO");

  fixo.setCHARsPASSword('*');
  EXPECT_EQ(fixo.ME->echoMode(), QLineEdit::Password);
}

TEST_F(Controles, TickListFillsFromTextsAndKeepsSingleChoice) {
  TCLB l;
  // The ON suffix ticks the item in either case and is cut from its text.
  l.rSet({"A", "B;ON", "C;on"});
  ArrayInteger ix;
  l.rGet(ix);
  EXPECT_EQ(ix, (ArrayInteger{1, 2}));
  EXPECT_EQ(l.item(1)->text(), "B");

  l.SoUM = true;
  l.rSet({"A", "B;ON", "C;on"});
  l.rGet(ix);
  EXPECT_EQ(ix, (ArrayInteger{1, 2}));  // every pre-ticked item stays ticked
  // With nothing pre-ticked, single choice ticks the first item.
  l.rSet({"A", "B", "C"});
  l.rGet(ix);
  EXPECT_EQ(ix, ArrayInteger{0});
  int avisos = 0;
  l.ExecutarCHECK = [&] { ++avisos; };
  // Ticking C also unticks A, yet ExecutarCHECK runs once.
  l.item(2)->setCheckState(Qt::Checked);  // the user ticks C
  l.rGet(ix);
  EXPECT_EQ(ix, ArrayInteger{2});
  EXPECT_EQ(avisos, 1);

  l.SoUM = false;
  l.item(0)->setCheckState(Qt::Checked);
  l.rGet(ix);
  EXPECT_EQ(ix, (ArrayInteger{0, 2}));
  l.rSet({});
  l.rGet(ix);
  EXPECT_TRUE(ix.isEmpty());

  TmultESCOLHA m;
  m.SetESCOLHERsoUM(true);
  EXPECT_TRUE(m.CLB->SoUM);
  m.rSetTITULO("Escolha");
  EXPECT_EQ(m.gbTITULO, "Escolha");
}
