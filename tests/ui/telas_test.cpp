// Typed keys and placing forms on the screen, on real widgets offscreen.
#include "core/estado/state.h"
#include "platform/wait.h"
#include "tests/support/fixture.h"
#include "ui/controles/telas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QWidget>

class Telas : public SistemaTest {};

TEST_F(Telas, TypedKeysReachTheFocusedControlWithModifiersAroundThem) {
  QWidget janela;
  auto* campo = new QLineEdit(&janela);
  janela.show();
  QApplication::setActiveWindow(&janela);
  campo->setFocus();
  // Focus arrives through the event loop, so the test pumps events until the field has it; keys
  // typed earlier would miss the field.
  ASSERT_TRUE(platform::pumpUntil([&] { return QApplication::focusWidget() == campo; }, 60000));

  struct Registro : QObject {
    QList<int> eventos;  // + press, - release
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        eventos << (e->type() == QEvent::KeyPress ? k->key() : -k->key());
      }
      // Returning false lets the field still handle the key; true would swallow it and the text
      // checks would fail.
      return false;
    }
  } registro;
  campo->installEventFilter(&registro);

  rUTILteclar('A');
  // The letter names a key, not a character: 'A' alone types "a", and only Shift gives the capital
  // "B".
  rUTILteclarCOM('B', Qt::ShiftModifier, false);
  rUTILteclar('7');
  EXPECT_EQ(campo->text(), QStringLiteral("aB7"));

  registro.eventos.clear();
  rUTILteclarCOM('C', Qt::ControlModifier | Qt::ShiftModifier, false);
  // Modifiers nest around the key: they go down before it and come up after it in reverse order.
  EXPECT_EQ(registro.eventos,
            (QList<int>{Qt::Key_Control, Qt::Key_Shift, Qt::Key_C, -Qt::Key_C, -Qt::Key_Shift, -Qt::Key_Control}));
  EXPECT_EQ(campo->text(), QStringLiteral("aB7"));  // a command, not typed text

  bool enter = false;
  QObject::connect(campo, &QLineEdit::returnPressed, [&] { enter = true; });
  rUTILteclar(TeclaENTERsys);
  EXPECT_TRUE(enter);
}

TEST_F(Telas, FormsThatPassTheWorkAreaGoToTheEdge) {
  QWidget form;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Caso {
    int topo, altura, esperado;
  };
  // A form keeps its top while top plus height is at most the area's height less 3: 50 + (H - 3 -
  // 50) = H - 3 stays at 50, and one pixel more moves it to 1. The last case shows that 1 is no
  // minimum, since a fitting form at 0 stays there.
  const Caso casos[] = {
      {50, area.height() - 3 - 50, 50},  // bottom exactly at the limit
      {50, area.height() - 2 - 50, 1},
      {0, 100, 0},
  };
  for (const Caso& c : casos) {
    form.setGeometry(c.topo, c.topo, 100, c.altura);
    EXPECT_EQ(rUTILtopoNATELA(&form), c.esperado) << c.altura;
  }
  form.setGeometry(40, 40, area.width() - 3 - 40, 100);
  EXPECT_EQ(rUTILcantoNATELA(&form), 40);
  form.setGeometry(40, 40, area.width() - 2 - 40, 100);
  EXPECT_EQ(rUTILcantoNATELA(&form), 1);
}

TEST_F(Telas, AFormTallerThanTheScreenShrinksWithItsControls) {
  const QSize tela = QGuiApplication::primaryScreen()->size();
  const int h1 = tela.height() / 100;
  QWidget form;
  auto* filho = new QWidget(&form);
  filho->setGeometry(100, 200, 300, 50);
  // Overflow of 11 screen hundredths in height: scaled to 88 %.
  const int altura = tela.height() - 30 + 11 * h1;
  // On a screen 800 high, h1 is 8 and the form is 800 - 30 + 88 = 858 high, which shrinks to 755.
  // The one factor applies to both directions and to the child's position as well as its size: 200
  // wide becomes 176, and the child's left edge goes from 100 to 88.
  form.resize(200, altura);
  rUTILescalaNAtela(&form);
  EXPECT_EQ(form.height(), qRound(altura * 0.88));
  EXPECT_EQ(form.width(), 176);
  EXPECT_EQ(filho->geometry(), QRect(88, 176, 264, 44));

  QWidget cabe;
  // Screen height less 30 is the largest height that is left alone.
  cabe.resize(200, tela.height() - 30);
  rUTILescalaNAtela(&cabe);
  EXPECT_EQ(cabe.size(), QSize(200, tela.height() - 30));
}

TEST_F(Telas, ShowAndHideEnableAndDisable) {
  QWidget pai;
  auto* a = new QWidget(&pai);
  auto* b = new QWidget(&pai);
  // A child counts as visible only while its parent is shown, so the parent must be up before the
  // checks below.
  pai.show();
  // A null entry in the list is passed over.
  rUTILesconder({a, b, nullptr});
  EXPECT_FALSE(a->isVisible() || a->isEnabled() || b->isVisible() || b->isEnabled());
  rUTILmostrar({a, b});
  EXPECT_TRUE(a->isVisible() && a->isEnabled() && b->isVisible() && b->isEnabled());
  // The top comes before the left edge here, the reverse of QPoint.
  rUTILposicionar(a, 12, 34);
  EXPECT_EQ(a->pos(), QPoint(34, 12));
}

TEST(Listas, ClearCellsFromAPointOn) {
  QTableWidget grade(3, 3);
  for (int l = 0; l < 3; ++l)
    for (int c = 0; c < 3; ++c) grade.setItem(l, c, new QTableWidgetItem(QString::number(l * 3 + c)));
  // The start cell bounds a block, not a reading order: "3" and "6" in column 0 survive although
  // they come in rows 1 and 2. The items themselves stay, with empty text.
  rUTILlimparCELULAs(&grade, 1, 1);
  QStringList vistos;
  for (int l = 0; l < 3; ++l)
    for (int c = 0; c < 3; ++c) vistos << grade.item(l, c)->text();
  EXPECT_EQ(vistos, (QStringList{"0", "1", "2", "3", "", "", "6", "", ""}));
  rUTILlimparCELULAs(nullptr, 0, 0);
}
