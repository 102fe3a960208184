#include "entry/teclasform.h"

#include "entry/tme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TTeclasFORM* TTeclasFORM::doFORM(QWidget* Form, bool Criar) {
  if (!Form) return nullptr;
  if (auto* t = Form->findChild<TTeclasFORM*>(QString(), Qt::FindDirectChildrenOnly)) return t;
  return Criar ? new TTeclasFORM(Form) : nullptr;
}

TTeclasFORM::TTeclasFORM(QWidget* Form) : QObject(Form), form_(Form) {
  setObjectName(QStringLiteral("TeclasFORM"));
  qApp->installEventFilter(this);
}

bool TTeclasFORM::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::KeyRelease) {
    ultimo_ = nullptr;
    return false;
  }
  if (Evento->type() != QEvent::KeyPress || !KeyPreview || !OnKeyDown || !form_ || !Objeto->isWidgetType())
    return false;
  auto* w = static_cast<QWidget*>(Objeto);
  if (w->window() != form_) return false;
  if (Evento == ultimo_ && receptor_ && receptor_ != Objeto) {
    // The same press travelling from the receiver up to its parents.
    for (QObject* o = receptor_->parent(); o; o = o->parent())
      if (o == Objeto) return false;
  }
  ultimo_ = Evento;
  receptor_ = Objeto;
  auto* k = static_cast<QKeyEvent*>(Evento);
  quint16 vk = rTeclaVK(k->key());
  OnKeyDown(Objeto, vk, k->modifiers());
  return false;
}
