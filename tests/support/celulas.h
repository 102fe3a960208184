#pragma once
// A cell of an entry grid reached as the user reaches it: clicked where it shows, and
// typed over by keys.
#include "entry/barra/tdbg.h"
#include "entry/grade/tsg.h"
#include "tests/support/caixas.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

// Each page that holds the control turned to, from the form down, as a user turns to it
// before typing there.
inline void rMostrarPAGINA(QWidget* Controle) {
  for (QWidget* w = Controle; w; w = w->parentWidget())
    if (auto* paginas = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < paginas->count(); ++i)
        if (paginas->widget(i)->isAncestorOf(Controle)) paginas->setCurrentIndex(i);
}

// A click on the cell (scrolled into view first), and what the click left for the event
// loop. A grid entered by a click starts at its first cell: the user clicks the cell again.
inline void rClicarCOLUNA(TSG* Grade, int Linha, int Coluna) {
  const QModelIndex i = Grade->model()->index(Grade->RowINI + Linha, Coluna);
  for (int vez = 0; vez < 2 && (vez == 0 || Grade->currentIndex() != i); ++vez) {
    Grade->scrollTo(i);
    QTest::mouseClick(Grade->viewport(), Qt::LeftButton, Qt::NoModifier, Grade->visualRect(i).center());
    QCoreApplication::processEvents();
  }
}

// The same, the column found by its field.
inline void rClicarCELULA(TSG* Grade, int Linha, const QString& Campo) {
  rClicarCOLUNA(Grade, Linha, Grade->rNumCOL(Campo));
}

// The cell of that column (by its place: a grid may show a field twice) clicked and typed
// over key by key, then Enter (Tab when Tab is set): the first key opens the cell's
// editor, which takes the others. An empty text empties the cell: F2 opens its editor,
// Ctrl+A selects what it holds and Backspace deletes it.
inline void rDigitarCOLUNA(TSG* Grade, int Linha, int Coluna, const QString& Texto, bool Tab = false) {
  rClicarCOLUNA(Grade, Linha, Coluna);
  const auto alvo = [Grade]() -> QWidget* {
    for (QLineEdit* e : Grade->findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return Grade;
  };
  if (Texto.isEmpty()) {
    QTest::keyClick(Grade, Qt::Key_F2);
    QTest::keyClick(alvo(), Qt::Key_A, Qt::ControlModifier);
    tecla(alvo(), Qt::Key_Backspace, QStringLiteral("\b"));
  }
  for (const QChar c : Texto) tecla(alvo(), c.toUpper().unicode(), QString(c));
  if (Tab)
    tecla(alvo(), Qt::Key_Tab, QStringLiteral("\t"));
  else
    tecla(alvo(), Qt::Key_Return, QStringLiteral("\r"));
  QCoreApplication::processEvents();
}

// The same, the column found by its field, left by Enter.
inline void rDigitarCELULA(TSG* Grade, int Linha, const QString& Campo, const QString& Texto) {
  rDigitarCOLUNA(Grade, Linha, Grade->rNumCOL(Campo), Texto);
}

// The row of a search list whose field shows the value (blanks around it left out); -1
// when none does.
inline int rLinhaDAlista(TDBG* Lista, const QString& Campo, const QString& Valor) {
  int linha = -1;
  for (int r = 0; r < Lista->model()->rowCount(); ++r)
    if (Lista->model()->index(r, Lista->rNumCOL(Campo)).data().toString().trimmed() == Valor) linha = r;
  return linha;
}

// Types the text into a search list's cell of that row and field as the user does: the
// cell's editor opened (F2 is the form's save there), the text, Enter.
inline void rDigitarNAlista(TDBG* Lista, int Linha, const QString& Campo, const QString& Texto) {
  const QModelIndex i = Lista->model()->index(Linha, Lista->rNumCOL(Campo));
  Lista->setFocus();
  Lista->setCurrentIndex(i);
  Lista->edit(i);
  auto* editor = qobject_cast<QLineEdit*>(Lista->indexWidget(i));
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClicks(editor, Texto);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
}
