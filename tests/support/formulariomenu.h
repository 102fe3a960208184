#pragma once
// A register form as the user reaches it: the window a menu item shows that holds an edit
// bar, and that form's own bar (not the bar of a form docked in one of its pages).
#include "entry/barra/tepcabarra.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "tests/support/caixas.h"
#include "tests/support/itemmenu.h"

#include <QApplication>
#include <QMenuBar>

#include <functional>

#include <gtest/gtest.h>

inline TEpcaBARRA* rBarraDOformulario(QWidget* Form) {
  if (!Form) return nullptr;
  TEpcaBARRA* r = nullptr;
  for (TEpcaBARRA* b : Form->findChildren<TEpcaBARRA*>())
    if (b->NOMEdoFORMULARIO == Form->objectName())
      return b;
    else if (!r)
      r = b;
  return r;
}

// The menu item triggered (its deferred work pumped by Ticks): the window it showed that
// holds an edit bar (any window it showed, for a list with none: SemBARRA), made on first
// use or shown again; null, the test failed, when none.
inline QWidget* rFormularioDOmenu(QMenuBar* Menu, const QStringList& Caminho, const std::function<void()>& Ticks,
                                  bool SemBARRA = false) {
  QAction* a = rItemDOmenu(Menu, Caminho);
  if (!a) {
    ADD_FAILURE() << "no menu item " << Caminho.join(" / ").toStdString();
    return nullptr;
  }
  QList<QWidget*> antes;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) antes << w;
  a->trigger();
  Ticks();
  QWidget* achado = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !antes.contains(w) && (SemBARRA || rBarraDOformulario(w))) achado = w;
  if (!achado && QApplication::activeWindow() && (SemBARRA || rBarraDOformulario(QApplication::activeWindow())))
    achado = QApplication::activeWindow();
  if (!achado) ADD_FAILURE() << "the menu item showed no form: " << Caminho.join(" / ").toStdString();
  return achado;
}

// The record's number typed on the bar's quick search and confirmed with Enter, as the user
// loads a record; the test fails when nothing loaded.
inline void rCarregarPELAbarra(QWidget* Form, const QString& Chave, const std::function<void()>& Ticks) {
  TEpcaBARRA* b = rBarraDOformulario(Form);
  ASSERT_TRUE(b);
  TDigite* d = b->PESQdigite1();
  ASSERT_TRUE(d);
  Form->activateWindow();
  QApplication::setActiveWindow(Form);
  d->ME->setFocus();
  d->ME->clear();
  d->ME->rSet(Chave);
  tecla(d->ME, Qt::Key_Return, QStringLiteral("\r"));
  Ticks();
  ASSERT_FALSE(b->slot().IdentificadorUNIVERSAL.isEmpty()) << "the record " << Chave.toStdString() << " did not load";
}
