/*
 * Exercises the message and question boxes in both ways they get an answer: shown for real, with a
 * click or key sent while the box is open, and from answers queued in the test presenter.
 * dentroDaCAIXA takes the steps to run inside the box, so it comes before the call that opens it.
 * Those steps copy out what they see, since closing changes the form, and the checks follow the
 * call. The forms are reused from call to call, so several tests ask twice to prove that no
 * answer, focus or layout of an earlier call remains.
 */
#include "ui/caixas/boxes.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

class Caixas : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    // With no answer queued the box really opens, so by default a test here must arrange its own
    // click or key before asking. The tests of scripted answers turn this off again.
    boxes.setShowWhenEmpty(true);
  }
  VigiaCAIXAS vigia;
};

// ---------------------------------------------------------------------------
// Font rules of the fixed-button boxes.

namespace {
// Both numbers count in the font rules, so the length includes the CR LF pairs. linhasDE(4, 200)
// has 6 characters of breaks and 194 letters, which gives lines of 49, 49, 48 and 48. The length
// must be at least 2 * (linhas - 1), or no letters are left to share out.
QString linhasDE(int linhas, int comprimento) {
  // Lines of "i" (narrow enough never to wrap) joined by CR LF, the total length exact.
  const int quebras = 2 * (linhas - 1);
  const int letras = comprimento - quebras;
  QStringList l;
  // The remainder goes one letter each to the first lines, which keeps the total exact when the
  // division is not.
  for (int i = 0; i < linhas; ++i) l << QString(letras / linhas + (i < letras % linhas ? 1 : 0), 'i');
  return l.join("\r\n");
}
}  // namespace

TEST_F(Caixas, FontSizeFollowsLengthAndLineCount) {
  struct Caso {
    void (*preparar)(const QString&, bool, bool, bool);
    // A function and not a pointer, so that the form's global is read after preparar has run and
    // not while the table is built.
    QPlainTextEdit* (*memo)();
    int linhas, comprimento, tamanho;
  };
  auto small = [] { return frmMenSmall->Memo; };
  auto big = [] { return frmMenBIG->Memo; };
  auto big2 = [] { return frmMenBIG2->Memo; };
  auto big3 = [] { return frmMenBIG3->Memo; };
  auto big4 = [] { return frmMenBIG4->Memo; };
  // Each row gives lines, length and expected point size, and many sit next to a limit: 35
  // characters give 14 in the small box and 36 give 12. Length alone does not decide: 215
  // characters take 12 on 4 lines but 10 on 2, where each line is longer.
  const Caso casos[] = {
      {rMenSmallPREPARAR, small, 1, 35, 14}, {rMenSmallPREPARAR, small, 1, 36, 12},
      {rMenSmallPREPARAR, small, 1, 61, 8},  {rMenSmallPREPARAR, small, 4, 200, 8},
      {rMenBIGpreparar, big, 4, 215, 12},    {rMenBIGpreparar, big, 2, 215, 10},
      {rMenBIGpreparar, big, 1, 50, 18},     {rMenBIGpreparar, big, 5, 99, 10},
      {rMenBIGpreparar, big, 6, 100, 8},     {rMenBIGpreparar, big, 3, 220, 12},
      {rMenBIG2preparar, big2, 1, 50, 22},   {rMenBIG2preparar, big2, 5, 199, 14},
      {rMenBIG2preparar, big2, 3, 220, 16},  {rMenBIG2preparar, big2, 2, 211, 14},
      {rMenBIG4preparar, big4, 5, 300, 12},  {rMenBIG4preparar, big4, 2, 120, 18},
      {rPreparaMenBIG3, big3, 21, 80, 12},   {rPreparaMenBIG3, big3, 20, 102, 22},
      {rPreparaMenBIG3, big3, 2, 581, 12},   {rPreparaMenBIG3, big3, 20, 440, 16},
      {rPreparaMenBIG3, big3, 1, 500, 14},
  };
  for (const Caso& c : casos) {
    const QString t = linhasDE(c.linhas, c.comprimento);
    // Stops at a row whose length cannot be built, before a wrong text is measured against the
    // font rules.
    ASSERT_EQ(t.size(), c.comprimento);
    c.preparar(t, false, false, true);
    EXPECT_EQ(c.memo()->font().pointSize(), c.tamanho) << c.linhas << " lines, " << c.comprimento;
  }
  // An empty text gets the same size as the shortest ones.
  rMenSmallPREPARAR("", false, false, true);
  EXPECT_EQ(frmMenSmall->Memo->font().pointSize(), 14);
  EXPECT_TRUE(boxes.requests().isEmpty());  // preparing shows nothing
}

TEST_F(Caixas, LineCountIncludesWordWrap) {
  QStringList palavras;
  for (int i = 0; i < 40; ++i) palavras << "PALAVRA";
  const QString texto = palavras.join("  ");  // one paragraph, 358 characters
  rMenBIGpreparar(texto, false, false, true);
  // Preparing has just set the memo's font, and the letter width decides where the text wraps, so
  // the size is fixed at 10 before counting. The text has no line break of its own: a count of 5
  // or more can only come from wrapping.
  frmMenBIG->Memo->setFont(QFont(frmMenBIG->Memo->font().family(), 10));
  EXPECT_GE(frmMenBIG->rLinhasMEMO(texto), 5);
  rMenBIGpreparar(texto, false, false, true);
  EXPECT_EQ(frmMenBIG->Memo->font().pointSize(), 8);  // 5 or more lines, 100 or longer
}

// ---------------------------------------------------------------------------
// Fixed-button boxes shown for real.

TEST_F(Caixas, BigQuestionShowsItsTextsAndAnswersTheButtonPressed) {
  QString memo, titulo;
  bool okVISIVEL = true, timerLIGADO = false;
  // Everything is read while the box is open: after the answer the form is hidden and its timer
  // stopped, as the checks below confirm.
  dentroDaCAIXA([&] {
    memo = frmMenBIG->Memo->toPlainText();
    titulo = frmMenBIG->windowTitle();
    okVISIVEL = frmMenBIG->BitBtnOK->isVisible();
    timerLIGADO = frmMenBIG->TimerMENSAGEM.isEnabled();
    // One timer step run by hand with the question open; the answer must still be that of the
    // button pressed next.
    frmMenBIG->TimerMENSAGEM.tick();
    frmMenBIG->BitBtnSIM->click();
  });
  EXPECT_TRUE(rMenBIGsimNAO("CONFIRMA  A  EXCLUSÃO  ?"));
  EXPECT_EQ(memo, "CONFIRMA  A  EXCLUSÃO  ?");
  EXPECT_EQ(titulo, " ATENÇÃO ...");
  EXPECT_FALSE(okVISIVEL);
  EXPECT_TRUE(timerLIGADO);
  EXPECT_FALSE(frmMenBIG->TimerMENSAGEM.isEnabled());
  EXPECT_FALSE(frmMenBIG->isVisible());
  // A box shown on screen is recorded as well, once, with its kind, caption and buttons.
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].kind, "simnao");
  EXPECT_EQ(boxes.requests()[0].caption, " ATENÇÃO ...");
  EXPECT_EQ(boxes.requests()[0].buttons, (QStringList{"SIM", "NÃO"}));

  dentroDaCAIXA([] { frmMenBIG->BitBtnNAO->click(); });
  EXPECT_FALSE(rMenBIGsimNAO("DE  NOVO  ?"));
  // Escape counts as NÃO.
  dentroDaCAIXA([] { tecla(frmMenBIG, Qt::Key_Escape); });
  EXPECT_FALSE(rMenBIGsimNAO("E  AGORA  ?"));
}

TEST_F(Caixas, SmallNaoSimPutsNaoLeftButSimTakesTheFocus) {
  QWidget* foco = nullptr;
  int esquerdaSIM = 0, esquerdaNAO = 0;
  dentroDaCAIXA([&] {
    foco = frmMenSmall->focusWidget();
    esquerdaSIM = frmMenSmall->BitBtnSIM->x();
    esquerdaNAO = frmMenSmall->BitBtnNAO->x();
    frmMenSmall->BitBtnNAO->click();
  });
  EXPECT_FALSE(rMenSmallNAOsim("GRAVAR  ?"));
  EXPECT_EQ(foco, frmMenSmall->BitBtnSIM);
  EXPECT_EQ(esquerdaNAO, 8);
  EXPECT_EQ(esquerdaSIM, 92);
  // The recorded buttons follow the places on the form, so index 0 is NÃO here and SIM for
  // rMenSmallSIMnao. A scripted answer by index depends on this order.
  EXPECT_EQ(boxes.requests().last().buttons, (QStringList{"NÃO", "SIM"}));

  dentroDaCAIXA([] { frmMenSmall->BitBtnSIM->click(); });
  EXPECT_TRUE(rMenSmallSIMnao("GRAVAR  ?"));
  // The same form served the NÃO-first question above, so SIM has to be moved back from 92 to 8.
  EXPECT_EQ(frmMenSmall->BitBtnSIM->x(), 8);
  EXPECT_EQ(boxes.requests().last().buttons, (QStringList{"SIM", "NÃO"}));
}

// A question whose SIM cannot be undone has NÃO chosen: Enter answers NÃO, and the next
// box chooses SIM again.
TEST_F(Caixas, SmallNaoSimWithNaoChosenAnswersNaoOnEnter) {
  QWidget* foco = nullptr;
  dentroDaCAIXA([&] {
    foco = frmMenSmall->focusWidget();
    // The key goes to whichever widget holds the focus, so the answer proves which button was
    // chosen.
    tecla(foco, Qt::Key_Return);
  });
  EXPECT_FALSE(rMenSmallNAOsimPADRAOnao("GRAVAR  COMO  UM  NOVO  REGISTRO ???"));
  EXPECT_EQ(foco, frmMenSmall->BitBtnNAO);
  EXPECT_EQ(boxes.requests().last().buttons, (QStringList{"NÃO", "SIM"}));
  dentroDaCAIXA([&] {
    foco = frmMenSmall->focusWidget();
    tecla(foco, Qt::Key_Return);
  });
  EXPECT_TRUE(rMenSmallNAOsim("GRAVAR  ?"));
  EXPECT_EQ(foco, frmMenSmall->BitBtnSIM);
}

TEST_F(Caixas, PlusKeySwapsFocusAndMemoClickGoesToSim) {
  QWidget *aposMAIS = nullptr, *aposDOIS = nullptr, *aposCLIQUE = nullptr;
  dentroDaCAIXA([&] {
    tecla(frmMenBIG->BitBtnSIM, Qt::Key_Plus, "+");
    aposMAIS = frmMenBIG->focusWidget();
    tecla(frmMenBIG->BitBtnNAO, Qt::Key_Plus, "+");
    aposDOIS = frmMenBIG->focusWidget();
    // The second plus left the focus on SIM. Without moving it to NÃO first, the check of the
    // click would pass even if the click did nothing.
    frmMenBIG->BitBtnNAO->setFocus();
    QMouseEvent clique(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    // A QPlainTextEdit takes its mouse events through the viewport, so the click is sent there.
    QApplication::sendEvent(frmMenBIG->Memo->viewport(), &clique);
    aposCLIQUE = frmMenBIG->focusWidget();
    frmMenBIG->BitBtnSIM->click();
  });
  rMenBIGsimNAO("TESTE");
  EXPECT_EQ(aposMAIS, frmMenBIG->BitBtnNAO);
  EXPECT_EQ(aposDOIS, frmMenBIG->BitBtnSIM);
  EXPECT_EQ(aposCLIQUE, frmMenBIG->BitBtnSIM);
}

TEST_F(Caixas, NoticesShowOkOnlyAndWaitingTextsStayOpen) {
  bool simVISIVEL = true;
  dentroDaCAIXA([&] {
    simVISIVEL = frmMenSmall->BitBtnSIM->isVisible();
    frmMenSmall->BitBtnOK->click();
  });
  rMenSmallAVISO("REGISTRO  GRAVADO ..");
  EXPECT_FALSE(simVISIVEL);
  EXPECT_EQ(boxes.requests().last().kind, "aviso");
  EXPECT_EQ(boxes.requests().last().buttons, QStringList{"OK"});

  // The count before the waiting text, to show that a box opened with false adds no request, while
  // its timer also stays off.
  const auto antes = boxes.requests().size();
  rMenBIGmostrar("AGUARDE  COPIANDO", false);
  EXPECT_TRUE(frmMenBIG->isVisible());
  EXPECT_EQ(frmMenBIG->Memo->toPlainText(), "AGUARDE  COPIANDO");
  EXPECT_FALSE(frmMenBIG->TimerMENSAGEM.isEnabled());
  EXPECT_EQ(boxes.requests().size(), antes);  // nothing to answer

  // The next call closes the box left open before showing it again.
  bool visivelNOVO = false;
  dentroDaCAIXA([&] {
    visivelNOVO = frmMenBIG->isVisible() && frmMenBIG->Memo->toPlainText() == "PRONTO";
    frmMenBIG->BitBtnOK->click();
  });
  rMenBIGaviso("PRONTO");
  EXPECT_TRUE(visivelNOVO);
  EXPECT_FALSE(frmMenBIG->isVisible());

  dentroDaCAIXA([] { frmMenBIG4->BitBtnOK->click(); });
  rMenBIG4aviso("SUPORTE");
  EXPECT_EQ(frmMenBIG4->width(), 890);
  dentroDaCAIXA([] { frmMenBIG2->BitBtnOK->click(); });
  // With true the same kind of call waits for its button, and OK leaves Resposta true.
  rMenBIG2mostrar("ESPERA", true);
  EXPECT_TRUE(frmMenBIG2->Resposta);
}

TEST_F(Caixas, SecondConfirmationShowsTheStopPictureWhileOpen) {
  int largura = 0;
  bool pare = false;
  dentroDaCAIXA([&] {
    largura = frmMenBIG2->width();
    pare = frmMenBIG2->iPARE->isVisible();
    frmMenBIG2->BitBtnSIM->click();
  });
  // The wider form and the picture last only while this question is open: the width goes from 504
  // back to 398, ready for the next use of the form.
  EXPECT_TRUE(rMenBIG2simNAOb("TEM  CERTEZA  ?"));
  EXPECT_EQ(largura, 504);
  EXPECT_TRUE(pare);
  EXPECT_EQ(frmMenBIG2->width(), 398);
  EXPECT_FALSE(frmMenBIG2->iPARE->isVisible());
}

TEST_F(Caixas, LineBoxesShowOneMemoLinePerElementAndWidenOnRequest) {
  QString memo;
  int largura = 0, memoLARGURA = 0;
  dentroDaCAIXA([&] {
    memo = frmMenBIG3->Memo->toPlainText();
    largura = frmMenBIG3->width();
    memoLARGURA = frmMenBIG3->Memo->width();
    frmMenBIG3->BitBtnNAO->click();
  });
  // The last argument asks for the wide layout. Form and memo grow together by 100, from 400 and
  // 374 to 500 and 474, and shrink back once answered.
  EXPECT_FALSE(rMenBIG3simNAO({"LINHA  UM", "LINHA  DOIS"}, 1));
  EXPECT_EQ(memo, "LINHA  UM\nLINHA  DOIS");
  EXPECT_EQ(largura, 500);
  EXPECT_EQ(memoLARGURA, 474);
  EXPECT_EQ(frmMenBIG3->width(), 400);
  EXPECT_EQ(frmMenBIG3->Memo->width(), 374);
  EXPECT_EQ(boxes.requests().last().text, "LINHA  UM\nLINHA  DOIS");

  dentroDaCAIXA([] { frmMenBIG2->BitBtnSIM->click(); });
  EXPECT_TRUE(rMenBIG2simNAOlinhas({"A", "B", "C"}));
  EXPECT_EQ(frmMenBIG2->Memo->toPlainText(), "A\nB\nC");

  rMenBIG3(false, {"X", "Y"});
  EXPECT_TRUE(frmMenBIG3->isVisible());
  EXPECT_EQ(frmMenBIG3->Memo->toPlainText(), "X\nY");
  // Opened with false, the box waits for no answer and stays on screen, so the test hides it.
  frmMenBIG3->hide();
}

TEST_F(Caixas, ScriptedAnswersAndClosedBoxesAreFalse) {
  // From here answers come only from the queue, and an empty queue stands for a box closed without
  // a button. pushButton takes the index in the request's button list.
  boxes.setShowWhenEmpty(false);
  boxes.pushButton(0);
  EXPECT_TRUE(rMenBIGsimNAO("A"));
  boxes.pushButton(1);
  EXPECT_FALSE(rMenBIGsimNAO("B"));
  boxes.pushButton(0);
  EXPECT_TRUE(rMenBIGsimNAO("C"));
  // The queue is empty now, and the question before it was answered SIM: the old answer must not
  // come back.
  EXPECT_FALSE(rMenBIGsimNAO("D"));  // closed: never the earlier SIM
  EXPECT_FALSE(frmMenBIG->Resposta);
  boxes.pushButton(0);
  EXPECT_FALSE(rMenSmallNAOsim("E"));  // the left button is NÃO
  EXPECT_FALSE(frmMenBIG->isVisible());
}

// ---------------------------------------------------------------------------
// TfrmMensagem.

TEST_F(Caixas, MessageLaysCodesIntoSlots) {
  TfrmMensagem* f = TfrmMensagem::garantir();
  // A copy of each button's state taken while the box is open, for checks after it has closed.
  struct Slot {
    QString texto;
    int esquerda, largura;
    bool visivel;
  };
  QList<Slot> lugares;
  dentroDaCAIXA([&] {
    for (QPushButton* b : f->BOTOES) lugares << Slot{b->text(), b->x(), b->width(), b->isVisible()};
    f->BitBtnOK->click();  // the third slot holds Cancelar
  });
  // The answer is the text laid on the button, whatever the button's member name. Slots are 76
  // apart, at 8, 84 and 160, and the fourth stays hidden because there are only three codes.
  EXPECT_EQ(f->rSimNAOcancel({"SALVAR  AS  ALTERAÇÕES  ?", "SEGUNDA  LINHA"}, true), "Cancelar");
  ASSERT_EQ(lugares.size(), 4);
  EXPECT_EQ(lugares[0].texto, "SIM");
  EXPECT_EQ(lugares[0].esquerda, 8);
  EXPECT_EQ(lugares[1].texto, "NAO");
  EXPECT_EQ(lugares[1].esquerda, 84);
  EXPECT_EQ(lugares[2].texto, "Cancelar");
  EXPECT_EQ(lugares[2].esquerda, 160);
  EXPECT_EQ(lugares[2].largura, 76);
  EXPECT_FALSE(lugares[3].visivel);
  EXPECT_EQ(f->Memo->toPlainText(), "SALVAR  AS  ALTERAÇÕES  ?\nSEGUNDA  LINHA");
  EXPECT_EQ(boxes.requests().last().buttons, (QStringList{"SIM", "NAO", "Cancelar"}));

  dentroDaCAIXA([f] { f->BitBtnSIM->click(); });  // first slot now holds NAO
  EXPECT_FALSE(f->rNaoOUsim({"?"}, true));
  EXPECT_EQ(f->Resultado, "NAO");
  // The second slot holds SIM in this order, so clicking BitBtnNAO answers yes.
  dentroDaCAIXA([f] { f->BitBtnNAO->click(); });
  EXPECT_TRUE(f->rNaoOUsim({"?"}, true));
}

TEST_F(Caixas, MessageClosedWithoutAButtonNeverRepeatsAnEarlierYes) {
  TfrmMensagem* f = TfrmMensagem::garantir();
  dentroDaCAIXA([f] { f->BitBtnSIM->click(); });
  // Leaves SIM in Resultado, which the question closed by Escape must then clear.
  EXPECT_TRUE(f->rSimOUnao({"APAGAR  TUDO  ?"}, true));
  dentroDaCAIXA([f] { tecla(f, Qt::Key_Escape); });
  EXPECT_FALSE(f->rSimOUnao({"APAGAR  TUDO  MESMO  ?"}, true));
  EXPECT_TRUE(f->Resultado.isEmpty());
  EXPECT_FALSE(f->TimerMENSAGEM.isEnabled());

  boxes.setShowWhenEmpty(false);
  boxes.pushButton(0);
  EXPECT_TRUE(f->rSimOUnao({"X"}, true));
  EXPECT_FALSE(f->rSimOUnao({"X"}, true));  // closed
}

TEST_F(Caixas, MessageNotModalReturnsAtOnceAndTakesTheLaterClick) {
  TfrmMensagem* f = TfrmMensagem::garantir();
  dentroDaCAIXA([f] { f->BitBtnSIM->click(); });
  f->rSimOUnao({"A"}, true);
  const auto antes = boxes.requests().size();
  // Not modal, the call returns false before anyone has answered, even though the question before
  // it ended in SIM. The real answer is read later from Resultado.
  EXPECT_FALSE(f->rSimOUnao({"B"}, false));
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(boxes.requests().size(), antes);
  // Clicked directly and not through dentroDaCAIXA, since the call has already returned and the
  // form is simply open.
  f->BitBtnSIM->click();
  EXPECT_EQ(f->Resultado, "SIM");
  EXPECT_FALSE(f->isVisible());

  dentroDaCAIXA([f] { f->BitBtnSIM->click(); });  // OK lands on the first slot
  f->rAviso({"FIM"}, true);
  EXPECT_EQ(f->Resultado, "OK");
  EXPECT_FALSE(f->BitBtnOK->isVisible());
}

TEST_F(Caixas, MessageEntryRoutineAnswersThroughItsVar) {
  dentroDaCAIXA([] { frmMensagem->BitBtnNAO->click(); });
  // A starting value that is no possible answer, so the check shows that the routine wrote to it.
  QString r = "velho";
  rMensagemSimNAOcancel({"CONTINUAR  ?"}, r);
  EXPECT_EQ(r, "NAO");
  EXPECT_EQ(boxes.requests().last().kind, "mensagem");
}

// Without the entry controls installed the question box still asks and keeps the
// typed answer the presenter gives.
TEST_F(Caixas, QuestionWithoutEntryControlsStillAnswers) {
  boxes.setShowWhenEmpty(false);
  // Button 0 together with the text typed; with dDIGITACAO null, rDigitado must still give that
  // text back.
  boxes.pushText(0, "42");
  rPerguntaAvisoCANCEL({"QUANTOS  ?"}, "Quantidade;QTD;N;12;2", true);
  ASSERT_TRUE(frmPerguntaNEW);
  EXPECT_EQ(frmPerguntaNEW->dDIGITACAO, nullptr);
  EXPECT_EQ(frmPerguntaNEW->Resultado, "OK");
  EXPECT_EQ(frmPerguntaNEW->rDigitado(), "42");

  ArrayString valores{"a", "b"};
  // The last field holds the rows chosen, counted from 0. Row 1 is B, so valores, which runs
  // parallel to the options, comes back holding only "b".
  boxes.push(platform::PromptAnswer{0, {}, {1}});
  EXPECT_TRUE(TfrmMenLISTA::rOKcancel({"A", "B"}, {"?"}, valores));
  EXPECT_EQ(valores, ArrayString{"b"});
}
