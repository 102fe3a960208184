/*
 * Fills the shared hook table with lambdas that answer window questions using Qt widgets, so code
 * knowing only QObject can ask them. Hooks that query the application return an empty list or null
 * unless it is a QApplication.
 */
#include "ui/sistema/janelas.h"

#include "core/estado/janelas.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>

void rUIinstalarJANELAS() {
  GanchosJANELAS& g = rGanchosJANELAS();
  g.JanelasPRINCIPAIS = [] {
    QList<QObject*> janelas;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return janelas;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parent()) janelas.append(w);
    return janelas;
  };
  g.JanelaDE = [](QObject* Controle) -> QObject* {
    if (auto* w = qobject_cast<QWidget*>(Controle)) return w->window();
    // An object that is no widget has no window, so its topmost ancestor stands in; null stays
    // null.
    QObject* topo = Controle;
    while (topo && topo->parent()) topo = topo->parent();
    return topo;
  };
  g.TrazerPARAfrente = [](QObject* Janela) {
    auto* w = qobject_cast<QWidget*>(Janela);
    if (!w) return;
    if (!w->isVisible()) w->showNormal();
    w->raise();
    w->activateWindow();
  };
  g.LinhasGRADE = [](const QObject* Grade) -> qint32 {
    const auto* grade = qobject_cast<const QAbstractItemView*>(Grade);
    if (!grade || !grade->model()) return 0;
    // Fixed rows are not counted: 10 model rows with FixedRows 1 give 9, and without that property
    // all 10 count.
    const QVariant fixas = grade->property("FixedRows");
    return grade->model()->rowCount() - (fixas.isValid() ? fixas.toInt() : 0);
  };
  g.ControleEMfoco = []() -> QObject* {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::focusWidget() : nullptr;
  };
}
