#pragma once
// The fixture of the tests that drive the forms as a user reaches them from the main menu:
// a database of every table the schema declares (those of the document forms first), the
// main menu with every option the installation enables, the user at the boxes (each box
// noted, and written out when the test fails), a form's own edit bar and controls, and a
// record loaded by the key typed on the bar.
#include "app/declaracoestabelas.h"
#include "app/menuprincipal.h"
#include "entry/barra/tepcabarra.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "reports/layouts/tfrmglobal.h"
#include "tests/support/caixas.h"
#include "tests/support/documentos.h"
#include "tests/support/itemmenu.h"
#include "tests/support/usuarioboxes.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <functional>
#include <iostream>
#include <memory>

// The control of that name on the form itself, not on a form docked in one of its pages
// (an order's music programme has entries of the same names).
template <typename T>
T* doFORMULARIO(QWidget* F, const char* Nome) {
  if (!F) return nullptr;
  for (T* c : F->findChildren<T*>(QString::fromLatin1(Nome))) {
    QWidget* w = c->parentWidget();
    while (w && w != F && !w->findChild<TEpcaBARRA*>(QString(), Qt::FindDirectChildrenOnly)) w = w->parentWidget();
    if (w == F) return c;
  }
  return nullptr;
}

class FormulariosDOmenu : public SistemaTest {
public:
  using SistemaTest::ticks;

  void SetUp() override {
    SistemaTest::SetUp();
    if (HasFatalFailure()) return;
    // Every table the schema declares, those of the document forms first.
    QStringList outras;
    for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs())
      if (!rTabelasPEDIDOS().contains(d.NOMEdaTABELAsys, Qt::CaseInsensitive)) outras << d.NOMEdaTABELAsys;
    rPrepararDOCUMENTOs(banco, outras, QStringLiteral("formularios.fdb"));
    if (HasFatalFailure()) return;
    platform::setPresenter(&usuario);
    // The installation's enabled menus, as its V2MENU.MI lists them: every option.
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
    menu = std::make_unique<QMenuBar>();
    rCriarMainMENU(menu.get(), false, false, rMainMenuClick);
  }
  void TearDown() override {
    if (HasFailure())
      for (const QString& t : usuario.textos()) std::cerr << "box " << t.toStdString() << '\n';
    menu.reset();
    delete frmGLOBAL.data();
    SistemaTest::TearDown();
    delete fV1.data();
    banco.reset();
  }

  static void sql(const QString& s, const QVariantList& v = {}) { BancoDECLARADO::sql(s, v); }
  static QStringList linhas(const QString& s) { return BancoDECLARADO::linhas(s); }

  // The form the menu item opens (made on first use, shown again later): the window it
  // shows that holds an edit bar (any window it shows, for a list with none: SemBARRA).
  QWidget* abrir(const QStringList& Caminho, bool SemBARRA = false) {
    QAction* a = rItemDOmenu(menu.get(), Caminho);
    if (!a) {
      ADD_FAILURE() << "no menu item " << Caminho.join(" / ").toStdString();
      return nullptr;
    }
    QList<QWidget*> antes;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) antes << w;
    a->trigger();
    ticks(3);
    QWidget* achado = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !antes.contains(w) && (SemBARRA || barraDE(w))) achado = w;
    if (!achado && QApplication::activeWindow() && (SemBARRA || barraDE(QApplication::activeWindow())))
      achado = QApplication::activeWindow();
    if (!achado) ADD_FAILURE() << "the menu item showed no form: " << Caminho.join(" / ").toStdString();
    return achado;
  }
  // The form's own edit bar (not a bar of a form docked in it).
  static TEpcaBARRA* barraDE(QWidget* Form) {
    if (!Form) return nullptr;
    TEpcaBARRA* r = nullptr;
    for (TEpcaBARRA* b : Form->findChildren<TEpcaBARRA*>())
      if (b->NOMEdoFORMULARIO == Form->objectName())
        return b;
      else if (!r)
        r = b;
    return r;
  }
  // The record's number typed on the bar's quick search, as the user does.
  void carregar(QWidget* Form, const QString& Chave) {
    TEpcaBARRA* b = barraDE(Form);
    ASSERT_TRUE(b);
    TDigite* d = b->PESQdigite1();
    ASSERT_TRUE(d);
    Form->activateWindow();
    QApplication::setActiveWindow(Form);
    d->ME->setFocus();
    d->ME->clear();
    d->ME->rSet(Chave);
    tecla(d->ME, Qt::Key_Return, QStringLiteral("\r"));
    ticks(2);
    ASSERT_FALSE(b->slot().IdentificadorUNIVERSAL.isEmpty()) << "the record " << Chave.toStdString() << " did not load";
  }

  std::unique_ptr<BancoDECLARADO> banco;
  std::unique_ptr<QMenuBar> menu;
  UsuarioNASboxes usuario;
};
