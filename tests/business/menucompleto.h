#pragma once
// The main menu as an installation whose enabled-menus list holds every option: the list
// set in the system's state and a menu bar made from it, for tests that open forms the
// way the user does.
#include "app/menuprincipal.h"
#include "core/estado/state.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <memory>

inline std::unique_ptr<QMenuBar> rMenuCOMtodasASopcoes() {
  {
    QMenuBar todos;
    rCriarMainMENU(&todos, true, false, rMainMenuClick);
    QString habilitados = QStringLiteral("MenuSYS\\==\\");
    const std::function<void(QWidget*, const QString&)> juntar = [&](QWidget* Menu, const QString& Caminho) {
      for (QAction* a : Menu->actions()) {
        if (a->isSeparator()) continue;
        const QString c = Caminho + a->text().remove(u'&');
        habilitados += c + QStringLiteral("\\==\\");
        if (a->menu()) juntar(a->menu(), c);
      }
    };
    juntar(&todos, QString());
    MenusHABILITADOsSYS = habilitados;
  }
  auto menu = std::make_unique<QMenuBar>();
  rCriarMainMENU(menu.get(), false, false, rMainMenuClick);
  return menu;
}
