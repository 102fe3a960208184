#include "tests/ui/controles_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

class Navegacao : public ControlesTest {};

// Frames with tab orders given in registry order; Enter and Up from one edit.
TEST_F(Navegacao, EnterAndUpFollowTabOrderAndPassOverSkippedFrames) {
  struct Caso {
    QList<int> ordens;  // tab order of each frame, in registry order
    int pulado;         // frame whose TabStop is true (-1: none)
    int de;             // the edit the key is typed in
    Qt::Key tecla;
    int para;  // the edit that has the focus afterwards
  };
  const Caso casos[] = {
      {{0, 1, 2}, -1, 0, Qt::Key_Return, 1}, {{0, 1, 2}, -1, 2, Qt::Key_Return, 0},  // after the last: tab order 0
      {{0, 1, 2}, -1, 1, Qt::Key_Down, 2},   {{0, 1, 2}, -1, 0, Qt::Key_Up, 2},      // before the first: the highest
      {{0, 1, 2}, -1, 2, Qt::Key_Up, 1},     {{0, 1, 2}, 1, 0, Qt::Key_Return, 2},
      {{0, 1, 2}, 1, 2, Qt::Key_Up, 0},      {{0, 1, 2}, 0, 2, Qt::Key_Enter, 1},  // a skipped frame is no wrap target
      {{2, 0, 1}, -1, 1, Qt::Key_Return, 2},                                       // tab order, not registry order
      {{2, 0, 1}, -1, 0, Qt::Key_Return, 1}, {{2, 0, 1}, -1, 1, Qt::Key_Up, 0},
  };
  for (const Caso& c : casos) {
    RICsys.clear();
    form = std::make_unique<QWidget>();
    form->setObjectName("frmTESTE");
    QList<EdicaoREGISTRO*> edits;
    for (int i = 0; i < c.ordens.size(); ++i) {
      QFrame* f = frame(c.ordens[i]);
      if (i == c.pulado) f->setProperty(PropTabSTOP, true);
      edits << edicao(f);
    }
    // A frame of another container with the order looked for is never chosen.
    auto* outro = new QGroupBox(form.get());
    outro->setGeometry(250, 10, 120, 200);
    edicao(frame(1, outro));
    edicao(frame(0, outro));
    mostrar();
    edits[c.de]->setFocus();
    QTest::keyClick(edits[c.de], c.tecla);
    EXPECT_EQ(focado(), edits[c.para]) << "orders " << c.ordens[0] << c.ordens[1] << c.ordens[2] << " skipped "
                                       << c.pulado << " from " << c.de << " key " << c.tecla;
  }
}

TEST_F(Navegacao, PeriodFrameMovesBetweenItsDatesFirst) {
  QFrame* a = frame(0);
  QFrame* b = frame(1);
  QFrame* periodo = frame(2, nullptr, "pPeriodo");
  EdicaoREGISTRO* ea = edicao(a);
  EdicaoREGISTRO* eb = edicao(b);
  EdicaoREGISTRO* inicio = edicao(periodo);
  EdicaoREGISTRO* fim = edicao(periodo);
  fim->move(160, 2);
  mostrar();

  inicio->setFocus();
  QTest::keyClick(inicio, Qt::Key_Return);
  EXPECT_EQ(focado(), fim);
  QTest::keyClick(fim, Qt::Key_Up);  // back within the period
  EXPECT_EQ(focado(), inicio);
  QTest::keyClick(inicio, Qt::Key_Up);
  EXPECT_EQ(focado(), eb);
  ea->setFocus();
  QTest::keyClick(ea, Qt::Key_Up);  // the last part of the previous control
  EXPECT_EQ(focado(), fim);

  fim->setEnabled(false);
  inicio->setFocus();
  QTest::keyClick(inicio, Qt::Key_Return);  // the second date cannot take it: nothing
  EXPECT_EQ(focado(), inicio);
}

TEST_F(Navegacao, ChoiceGroupsTakeTheFocusOnTheirTickedOrFirstBox) {
  QFrame* grupo = frame(0);
  QList<QCheckBox*> caixas;
  qint32 n = -1;
  rUTILnovoRICcontroles(grupo, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  RICsys[n].Formulario = form->objectName();
  for (int i = 0; i < 3; ++i) {
    caixas << new QCheckBox(QString("c%1").arg(i), grupo);
    caixas.last()->move(5 + 60 * i, 4);
    RICsys[n].ListaCB << caixas.last();
  }
  QFrame* radios = frame(1);
  qint32 r = -1;
  rUTILnovoRICcontroles(radios, r, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  QList<QRadioButton*> botoes;
  for (int i = 0; i < 2; ++i) {
    botoes << new QRadioButton(QString("r%1").arg(i), radios);
    botoes.last()->move(5 + 60 * i, 4);
    RICsys[r].ListaRB << botoes.last();
  }
  mostrar();

  rUTILfocarRIC(n);
  EXPECT_EQ(focado(), caixas[0]);
  caixas[2]->setChecked(true);
  rUTILfocarRIC(n);
  EXPECT_EQ(focado(), caixas[2]);
  rUTILfocarRIC(r);
  EXPECT_EQ(focado(), botoes[0]);
  botoes[1]->setChecked(true);
  rUTILfocarRIC(r);
  EXPECT_EQ(focado(), botoes[1]);

  // A hidden frame, or an entry past the last, takes nothing.
  caixas[0]->setFocus();
  radios->hide();
  rUTILfocarRIC(r);
  rUTILfocarRIC(qint32(RICsys.size()));
  rUTILfocarRIC(-1);
  EXPECT_EQ(focado(), caixas[0]);
}

TEST_F(Navegacao, UpFromAControlAfterOneWithoutEditGoesBack) {
  // Registry: edit A, edit B, then a check-box group C; Up in C goes to B.
  EdicaoREGISTRO* ea = edicao(frame(0));
  EdicaoREGISTRO* eb = edicao(frame(1));
  QFrame* grupo = frame(2);
  auto* caixa = new QCheckBox("c", grupo);
  qint32 n = -1;
  rUTILnovoRICcontroles(grupo, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  RICsys[n].Formulario = form->objectName();
  RICsys[n].ListaCB << caixa;
  mostrar();
  caixa->setFocus();
  rUTILcontroleANTERIOR(n);
  EXPECT_EQ(focado(), eb);
  rUTILproximoCONTROLE(n);
  EXPECT_EQ(focado(), ea);
}

TEST_F(Navegacao, PageKeysTurnThePagesRoundTheEnds) {
  auto* paginas = new QTabWidget(form.get());
  paginas->setGeometry(0, 0, 400, 300);
  QList<EdicaoREGISTRO*> edits;
  for (int i = 0; i < 3; ++i) {
    auto* folha = new QWidget;
    paginas->addTab(folha, QString("p%1").arg(i));
    edits << edicao(frame(0, folha));
  }
  mostrar();
  QSignalSpy mudou(paginas, &QTabWidget::currentChanged);

  paginas->setCurrentIndex(2);
  mudou.clear();
  edits[2]->setFocus();
  QTest::keyClick(edits[2], Qt::Key_PageDown);
  EXPECT_EQ(paginas->currentIndex(), 0);
  EXPECT_EQ(mudou.count(), 1);
  edits[0]->setFocus();
  QTest::keyClick(edits[0], Qt::Key_PageUp);
  EXPECT_EQ(paginas->currentIndex(), 2);
  rUTILproximaPAGINA(paginas->widget(2));  // the sheet itself turns as well
  EXPECT_EQ(paginas->currentIndex(), 0);
  rUTILproximaPAGINA(form.get());  // not on a page: nothing
  EXPECT_EQ(paginas->currentIndex(), 0);
  EXPECT_EQ(mudou.count(), 3);
}

TEST_F(Navegacao, WalkersFindFormFramePageAndWidths) {
  auto* paginas = new QTabWidget(form.get());
  paginas->setGeometry(0, 0, 400, 300);
  auto* folha = new QWidget;
  paginas->addTab(folha, "p");
  QFrame* externo = frame(0, folha, "dExterno");
  QFrame* interno = frame(0, externo, "dInterno");
  EdicaoREGISTRO* e = edicao(interno);
  e->move(30, 2);
  auto* solto = new QLineEdit(form.get());
  auto* caixa = new QCheckBox(form.get());
  form->resize(400, 300);

  EXPECT_EQ(rUTILformDoControle(e), form.get());
  EXPECT_EQ(rUTILframeDoControle(e), interno);
  EXPECT_EQ(rUTILframeDoControle(interno), interno);
  EXPECT_EQ(rUTILframeDoControle(solto), nullptr);
  EXPECT_EQ(rUTILformDoFRAME(e), folha);
  EXPECT_EQ(rUTILformDoFRAME(solto), form.get());
  EXPECT_EQ(rUTILpageControlDoControle(e), paginas);
  EXPECT_EQ(rUTILpageControlDoControle(solto), nullptr);
  EXPECT_TRUE(rUTILeCHECKBOX(caixa));
  EXPECT_FALSE(rUTILeCHECKBOX(solto));
  EXPECT_EQ(rUTILcomoCHECKBOX(caixa), caixa);
  EXPECT_EQ(rUTILcomoGROUPBOX(caixa), nullptr);
  EXPECT_EQ(rUTILlarguraLISTA(e, WidthFrame), 150);
  EXPECT_EQ(rUTILlarguraLISTA(e, FullForm), 400 - 30 - 14);

  // By name, only on the active form.
  QFrame* outro = frame(1, nullptr, "dCliente");
  EdicaoREGISTRO* cliente = edicao(outro);
  mostrar();
  solto->setFocus();
  rUTILfocarDIGITE("DCLIENTE");
  EXPECT_EQ(focado(), cliente);
}
