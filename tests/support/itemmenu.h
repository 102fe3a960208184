#pragma once
// The item of a menu bar (or menu) at a path of captions, "&" left out; null when a
// caption is not there.
#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QWidget>

inline QAction* rItemDOmenu(QWidget* Menu, const QStringList& Caminho) {
  QList<QAction*> acoes = Menu->actions();
  QAction* achado = nullptr;
  for (const QString& legenda : Caminho) {
    achado = nullptr;
    for (QAction* a : acoes)
      if (a->text().remove(u'&') == legenda) achado = a;
    if (!achado) return nullptr;
    if (achado->menu()) acoes = achado->menu()->actions();
  }
  return achado;
}
