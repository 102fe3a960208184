/*
 * Drives the question box and the tick-list box with real entry controls and checks what each call
 * returns, what it writes back and how it lays itself out. A test first hands dentroDaCAIXA the
 * steps to perform while the box is open, then makes the call that opens it, and afterwards checks
 * values captured by reference. The forms are shared globals, so a result, typed text or
 * single-choice mode left by one call could leak into the next; several tests make two calls to
 * catch that. With setShowWhenEmpty(false), queued answers replace the user.
 */
#include "ui/caixas/boxes.h"
#include "ui/impressao/impressao.h"
#include "entry/instalar.h"
#include "entry/combos/tclb.h"
#include "entry/tdigite.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

class CaixasENTRADA : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    // Comes before any form is used, because the helpers below cast the forms' inner controls to
    // the entry types.
    rENTRYinstalarCONTROLES();
    boxes.setShowWhenEmpty(true);
  }
  VigiaCAIXAS vigia;

  // Reads the global form, so garantir() or a call that opens the box must come first. The cast
  // gives null when the control is not a TDigite.
  static TDigite* digite() { return dynamic_cast<TDigite*>(frmPerguntaNEW->dDIGITACAO); }
  static TCLB* lista() { return dynamic_cast<TmultESCOLHA*>(frmMenLISTA->meESCOLHAs)->CLB; }
};

TEST_F(CaixasENTRADA, QuestionWithTypedAnswerReturnsOkAndTheText) {
  TfrmPerguntaNEW* f = TfrmPerguntaNEW::garantir();
  ASSERT_NE(digite(), nullptr);
  QString rotulo, inicial, memo;
  QList<int> esquerdas;
  dentroDaCAIXA([&] {
    rotulo = digite()->Label_ME->text();
    inicial = digite()->ME->text();
    memo = f->Memo->toPlainText();
    // -1 marks a hidden button, so positions and visibility are compared in one list.
    for (QPushButton* b : f->BOTOES) esquerdas << (b->isVisible() ? b->x() : -1);
    digite()->ME->setText("7,5");
    f->BitBtnOK->click();
  });
  // Goes in as the initial text and comes back as the typed one: "12,5" becomes "7,5".
  QString valor = "12,5";
  EXPECT_TRUE(f->rAvisoCANCEL({"INFORME  A  QUANTIDADE"}, "Quantidade;QTD;N;12;2", true, valor));
  EXPECT_EQ(rotulo, "Quantidade");
  EXPECT_EQ(inicial, "12,5");
  EXPECT_EQ(memo, "INFORME  A  QUANTIDADE");
  EXPECT_EQ(esquerdas, (QList<int>{-1, -1, 8, 81}));  // OK 57 wide, then 16 apart
  EXPECT_EQ(valor, "7,5");
  EXPECT_EQ(f->Resultado, "OK");
  EXPECT_EQ(f->dDIGITACAO->controle()->objectName(), "dDIGITACAO");
  EXPECT_FALSE(f->TimerBringToFront.isEnabled());
  const auto& pedido = boxes.requests().last();
  EXPECT_EQ(pedido.kind, "pergunta");
  EXPECT_EQ(pedido.buttons, (QStringList{" OK", " Cancelar"}));
  EXPECT_EQ(pedido.value, "12,5");
}

TEST_F(CaixasENTRADA, EscPressesCancelarAndTheTypedTextStays) {
  TfrmPerguntaNEW* f = TfrmPerguntaNEW::garantir();
  bool timer = false;
  dentroDaCAIXA([&] {
    digite()->ME->setText("ABC");
    // Sampled while the box is open; the first test checks that the timer is off once it has
    // closed.
    timer = f->TimerBringToFront.isEnabled();
    f->TimerBringToFront.tick();
    tecla(f, Qt::Key_Escape);
  });
  rPerguntaAvisoCANCEL({"NOME  ?"}, "Nome;NOME;C;20;0;", true);
  EXPECT_TRUE(timer);
  EXPECT_EQ(f->Resultado, "CANCELAR");
  EXPECT_EQ(f->rDigitado(), "ABC");
}

TEST_F(CaixasENTRADA, QuestionButtonsKeepTheirTextsAndAnswersAreNormalised) {
  TfrmPerguntaNEW* f = TfrmPerguntaNEW::garantir();
  QList<int> esquerdas;
  dentroDaCAIXA([&] {
    for (QPushButton* b : f->BOTOES) esquerdas << (b->isVisible() ? b->x() : -1);
    f->BitBtnNAO->click();
  });
  // The answer is the plain "NAO", not the caption " NÃO" with its blank and accent.
  EXPECT_EQ(f->rSimNAOcancel({"?"}, "Digitação;DIGITACAO;C;120;0;", true), "NAO");
  // Hidden OK takes no room: the visible buttons stand 77 apart, 8, 85, 162.
  EXPECT_EQ(esquerdas, (QList<int>{8, 85, -1, 162}));
  EXPECT_EQ(boxes.requests().last().buttons, (QStringList{" SIM", " NÃO", " Cancelar"}));

  // Esc without a Cancelar button does nothing; the box waits for its buttons.
  dentroDaCAIXA([f] {
    tecla(f, Qt::Key_Escape);
    // If Esc did close the box, SIM is not pressed and the call's expected true fails.
    if (f->isVisible()) f->BitBtnSIM->click();
  });
  EXPECT_TRUE(f->rSimOUnao({"?"}, "Digitação;DIGITACAO;C;120;0;", true));
}

TEST_F(CaixasENTRADA, QuestionClosedWithoutAButtonNeverRepeatsAnEarlierAnswer) {
  TfrmPerguntaNEW* f = TfrmPerguntaNEW::garantir();
  dentroDaCAIXA([f] { f->BitBtnSIM->click(); });
  EXPECT_TRUE(f->rSimOUnao({"EXCLUIR  ?"}, "Motivo;MOTIVO;C;40;0;", true));
  // Hiding the form ends the call with no button pressed, so the SIM of the call before must not
  // survive in Resultado.
  dentroDaCAIXA([f] { f->hide(); });
  EXPECT_FALSE(f->rSimOUnao({"EXCLUIR  ?"}, "Motivo;MOTIVO;C;40;0;", true));
  EXPECT_TRUE(f->Resultado.isEmpty());

  boxes.setShowWhenEmpty(false);
  // Answers with button 0, the first one offered (OK), and the text "15", which must reach both
  // the variable and the entry.
  boxes.pushText(0, "15");
  QString v;
  EXPECT_TRUE(f->rAvisoCANCEL({"QTD"}, "Quantidade;QTD;N;12;2", true, v));
  EXPECT_EQ(v, "15");
  EXPECT_EQ(digite()->ME->text(), "15");

  EXPECT_FALSE(f->rNaoOUsim({"X"}, "Motivo;MOTIVO;C;40;0;", false));  // not modal: at once
  EXPECT_TRUE(f->isVisible());
  // The non-modal call left the form open, so the test closes it.
  f->hide();
}

TEST_F(CaixasENTRADA, ListReturnsTheValuesOfTheTickedChoices) {
  QString memo;
  QStringList itens;
  dentroDaCAIXA([&] {
    memo = frmMenLISTA->Memo->toPlainText();
    for (int i = 0; i < lista()->count(); ++i) itens << lista()->item(i)->text();
    // "Beta;ON" starts ticked and loses its suffix in the list; ticking Gama too gives "vb" and
    // "vc".
    lista()->item(2)->setCheckState(Qt::Checked);
    frmMenLISTA->BitBtnSIM->click();  // the first slot holds OK
  });
  // One value per choice on the way in, only those of the ticked choices on the way out.
  ArrayString valores{"va", "vb", "vc"};
  EXPECT_TRUE(TfrmMenLISTA::rOKcancel({"Alfa", "Beta;ON", "Gama"}, {"ESCOLHA  AS  OPÇÕES"}, valores));
  EXPECT_EQ(valores, (ArrayString{"vb", "vc"}));
  EXPECT_EQ(memo, "ESCOLHA  AS  OPÇÕES");
  EXPECT_EQ(itens, (QStringList{"Alfa", "Beta", "Gama"}));
  const auto& pedido = boxes.requests().last();
  EXPECT_EQ(pedido.kind, "lista");
  EXPECT_EQ(pedido.buttons, (QStringList{"OK", "Cancelar"}));
  EXPECT_EQ(pedido.items, (QStringList{"Alfa", "Beta", "Gama"}));

  // OK with nothing ticked still returns true, with an empty list.
  dentroDaCAIXA([] { frmMenLISTA->BitBtnSIM->click(); });
  valores = {"va", "vb"};
  EXPECT_TRUE(TfrmMenLISTA::rOKcancel({"Alfa", "Beta"}, {"NADA"}, valores));
  EXPECT_TRUE(valores.isEmpty());

  dentroDaCAIXA([] {
    lista()->item(0)->setCheckState(Qt::Checked);
    frmMenLISTA->BitBtnNAO->click();  // Cancelar
  });
  // Cancelling empties the values even though Alfa was ticked.
  valores = {"va", "vb"};
  EXPECT_FALSE(TfrmMenLISTA::rOKcancel({"Alfa", "Beta"}, {"?"}, valores));
  EXPECT_TRUE(valores.isEmpty());
  EXPECT_EQ(frmMenLISTA->Resultado, "Cancelar");
}

TEST_F(CaixasENTRADA, ListSingleChoiceIsOnlyForThatCall) {
  TfrmMenLISTA* f = TfrmMenLISTA::garantir();
  bool soUM = false;
  dentroDaCAIXA([&] {
    soUM = lista()->SoUM;
    // B starts ticked; in single-choice mode ticking C must untick it, leaving only "3".
    lista()->item(2)->setCheckState(Qt::Checked);
    f->BitBtnSIM->click();
  });
  ArrayString valores{"1", "2", "3"};
  EXPECT_TRUE(f->rOKcancel({"A", "B;ON", "C"}, {"UMA  SÓ"}, valores, true));
  EXPECT_TRUE(soUM);
  EXPECT_EQ(valores, ArrayString{"3"});
  EXPECT_FALSE(lista()->SoUM);

  dentroDaCAIXA([f] { tecla(f, Qt::Key_Escape); });
  valores = {"1"};
  EXPECT_FALSE(f->rOKcancel({"A"}, {"?"}, valores, false));
  EXPECT_TRUE(f->Resultado.isEmpty());  // closed: not the earlier "OK"

  boxes.setShowWhenEmpty(false);
  // Button 0, no text, choices 2, 0 and 9: the values come back in list order, and 9, beyond the
  // three choices, is ignored.
  boxes.push(platform::PromptAnswer{0, {}, {2, 0, 9}});
  valores = {"1", "2", "3"};
  EXPECT_TRUE(TfrmMenLISTA::rOKcancel({"A", "B", "C"}, {"?"}, valores));
  EXPECT_EQ(valores, (ArrayString{"1", "3"}));
}

TEST_F(CaixasENTRADA, ListSizesItselfForChoicesAndText) {
  TfrmMenLISTA* f = TfrmMenLISTA::garantir();
  const QFont fonteLISTA = lista()->font();
  struct Caso {
    // Expected list rows: 2 and 1 choices both get 5, while 9 get 10.
    int escolhas, linhasLISTA;
    ArrayString texto;
    int linhasMEMO;
  } casos[] = {
      {2, 5, {"CURTO"}, 2},
      {9, 10, {"UM", "DOIS", "TRES", "QUATRO"}, 4},
      {1, 5, {QString(100, 'X')}, 4},  // 100 / 33 = 3, plus one
  };
  for (const Caso& c : casos) {
    ArrayString escolhas;
    for (int i = 0; i < c.escolhas; ++i) escolhas << QString("E%1").arg(i);
    // Called directly, so the layout is checked without waiting for an answer.
    f->rInicializar(escolhas, c.texto);
    // Despite its name, the result is used as the height of that many text lines.
    const int alturaLISTA = rUTILlarguraTEXTO(fonteLISTA, c.linhasLISTA);
    EXPECT_EQ(f->meESCOLHAs->controle()->height(), alturaLISTA) << c.escolhas;
    // The list starts at 8, with gaps of 9 below it and below the memo.
    EXPECT_EQ(f->Memo->y(), 8 + alturaLISTA + 9);
    EXPECT_EQ(f->Memo->height(), rUTILlarguraTEXTO(f->Memo->font(), c.linhasMEMO));
    EXPECT_EQ(f->TopBOTAO, f->Memo->y() + f->Memo->height() + 9);
    EXPECT_EQ(f->height(), 3 * f->BitBtnOK->height() + f->TopBOTAO);
  }
}
