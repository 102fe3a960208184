#pragma once
// A value typed into a cell of a search list as the user types it: the list's pages
// brought forward and its window active, the cell of the row whose Chave column holds
// Valor chosen, the keys pressed where the focus is, Enter. A failure is fatal to the
// running test; with Editou given, a cell that opens no editor is not a failure: Editou
// says whether one opened.
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

inline void rDigitarNAlista(TEpcaGRID* Lista, const QString& Chave, const QString& Valor, const QString& Coluna,
                            const QString& Texto, bool* Editou = nullptr) {
  for (QWidget* w = Lista; w; w = w->parentWidget())
    if (auto* paginas = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < paginas->count(); ++i)
        if (paginas->widget(i)->isAncestorOf(Lista)) paginas->setCurrentIndex(i);
  Lista->rRefreshATUALIZAR();
  QWidget* janela = Lista->window();
  janela->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
  TDBG* g = Lista->DBG;
  const int coluna = g->rNumCOL(Coluna);
  ASSERT_GE(coluna, 0) << Coluna.toStdString();
  int linha = -1;
  for (int r = 0; r < g->model()->rowCount(); ++r)
    if (g->model()->index(r, g->rNumCOL(Chave)).data().toString().trimmed() == Valor) linha = r;
  ASSERT_GE(linha, 0) << Valor.toStdString();
  g->setFocus();
  g->setCurrentIndex(g->model()->index(linha, coluna));
  for (const QChar ch : Texto) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (Editou) {
    *Editou = editor != nullptr;
    if (!editor) return;
  }
  ASSERT_TRUE(editor);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
}
