#pragma once
// Typing into an entry the way a user reaches it on the screen.
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

// Shows every page of the page controls around the widget that holds it, as the user
// opens them to reach it.
inline void rMostrarPAGINAde(QWidget* w) {
  for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
    if (auto* abas = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()); abas && abas->indexOf(p) >= 0)
      abas->setCurrentWidget(p);
}

// Clicks the entry where it shows on its window, types the text over what it held and
// presses Enter. False, with nothing typed, when the click would land on another widget
// (an entry hidden under or outside its parent is out of the user's reach).
inline bool rDigitarNOcampo(QLineEdit* Campo, const QString& Texto) {
  QWidget* janela = Campo->window();
  if (janela->childAt(Campo->mapTo(janela, Campo->rect().center())) != Campo) return false;
  QTest::mouseClick(Campo, Qt::LeftButton, {}, Campo->rect().center());
  Campo->selectAll();
  QTest::keyClicks(Campo, Texto);
  QTest::keyClick(Campo, Qt::Key_Return);
  return true;
}
