#pragma once
// Registry entries built by hand on an offscreen form: frames declaring their tab
// order, and a line edit that runs the registry's key, enter and exit handlers the way
// the entry controls do.
#include "ui/controles/registrocontroles.h"
#include "core/estado/state.h"
#include "ui/controles/walkers.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

class EdicaoREGISTRO : public QLineEdit {
public:
  using QLineEdit::QLineEdit;
  qint32 n = -1;
  bool sobrescrever = false;

protected:
  void keyPressEvent(QKeyEvent* e) override {
    int key = e->key();
    qint32 caret = cursorPosition();
    rUTILkeyDOWNcontrole(n, key, caret, sobrescrever);
    if (e->text().isEmpty()) {
      QLineEdit::keyPressEvent(e);
      return;
    }
    const QChar digitada = e->text().at(0);
    QChar c = digitada;
    rUTILkeyPRESScontrole(n, c, caret);
    if (c.isNull()) return;  // swallowed
    if (c != digitada) {
      insert(QString(c));
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    rUTILenterCONTROLE(n, sobrescrever);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    rUTILexitCONTROLE(n);
  }
};

class ControlesTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    form = std::make_unique<QWidget>();
    form->setObjectName("frmTESTE");
    form->resize(400, 300);
  }
  void TearDown() override {
    form.reset();
    SistemaTest::TearDown();
  }

  // Shows the form and waits until it is the active window.
  void mostrar() {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // A frame with the tab order inside the container (the form when none).
  QFrame* frame(int ordem, QWidget* container = nullptr, const QString& nome = QString()) {
    auto* f = new QFrame(container ? container : form.get());
    f->setObjectName(nome.isEmpty() ? QString("f%1").arg(quadros++) : nome);
    f->setProperty(PropTabORDER, ordem);
    f->setGeometry(10, 10 + 30 * quadros, 200, 28);
    return f;
  }

  // One registry entry of the form holding a new edit in the frame.
  EdicaoREGISTRO* edicao(QFrame* f, const QString& definicao = QString()) {
    auto* e = new EdicaoREGISTRO(f);
    e->setGeometry(2, 2, 150, 22);
    qint32 n = -1;
    rUTILnovoRICcontroles(f, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, e);
    e->n = n;
    RICsys[n].Formulario = form->objectName();
    if (!definicao.isEmpty()) rUTILsetCAMPOcontrole(definicao, n);
    return e;
  }

  QWidget* focado() const { return form->focusWidget(); }

  std::unique_ptr<QWidget> form;
  int quadros = 0;
};
