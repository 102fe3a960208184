#pragma once
// An upper-case edit: what is typed goes in as capitals (the search bars' edits).
#include <QKeyEvent>
#include <QLineEdit>

class TEdicaoMAIUSCULA : public QLineEdit {
public:
  using QLineEdit::QLineEdit;

protected:
  void keyPressEvent(QKeyEvent* e) override {
    const QString t = e->text();
    if (!t.isEmpty() && t[0].isLetter() && t != t.toUpper()) {
      QKeyEvent maiuscula(e->type(), e->key(), e->modifiers(), t.toUpper(), e->isAutoRepeat(), e->count());
      QLineEdit::keyPressEvent(&maiuscula);
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
};
