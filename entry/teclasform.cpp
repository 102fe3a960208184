#include "entry/teclasform.h"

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
  // A press is previewed once although a key a widget ignores travels on to its parents
  // as the same event. A release ends it, except one that comes while the handler still
  // runs (a box it opened has its own keys, and the press's own release may come then):
  // the press goes on to its parents only when the handler returns.
  if (Evento->type() == QEvent::KeyRelease) {
    if (emCURSO_ == 0) ultima_ = {};
    return false;
  }
  if (Evento->type() != QEvent::KeyPress || !KeyPreview || !OnKeyDown || !form_ || !Objeto->isWidgetType())
    return false;
  if (!doFORMULARIO(static_cast<QWidget*>(Objeto))) return false;
  auto* k = static_cast<QKeyEvent*>(Evento);
  const Pressao esta{Evento, k->key(), k->timestamp()};
  if (esta == ultima_) return false;
  ultima_ = esta;
  quint16 vk = rUTILteclaVK(k->key());
  ++emCURSO_;
  const QPointer<TTeclasFORM> vivo(this);  // the handler may close the form
  // The handler may open a box or a preview: while it waits, the widget the key was
  // pressed in may go (a cell's editor closes when the focus leaves it). A key whose
  // widget is gone goes nowhere else: the other previews and Qt would be handed a
  // widget that no longer exists.
  const QPointer<QObject> receptor(Objeto);
  OnKeyDown(Objeto, vk, k->modifiers());
  if (vivo) --emCURSO_;
  if (!receptor) {
    Evento->accept();
    return true;
  }
  return false;
}

bool TTeclasFORM::doFORMULARIO(QWidget* Widget) const {
  // A form docked inside another keeps its keys: the nearest form with a preview of its
  // own takes them. A widget of another window (a box) belongs to none.
  for (QWidget* w = Widget; w; w = w->parentWidget()) {
    if (w == form_) return true;
    if (w->isWindow() || doFORM(w, false)) return false;
  }
  return false;
}

quint16 rUTILteclaVK(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return quint16('A' + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return quint16('0' + (k - Qt::Key_0));
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return quint16(0x70 + (k - Qt::Key_F1));
  switch (k) {
  case Qt::Key_Backspace: return 8;
  case Qt::Key_Tab:
  case Qt::Key_Backtab: return 9;
  case Qt::Key_Return:
  case Qt::Key_Enter: return 13;
  case Qt::Key_Shift: return 16;
  case Qt::Key_Control: return 17;
  case Qt::Key_Alt: return 18;
  case Qt::Key_Escape: return 27;
  case Qt::Key_Space: return 32;
  case Qt::Key_PageUp: return 33;
  case Qt::Key_PageDown: return 34;
  case Qt::Key_End: return 35;
  case Qt::Key_Home: return 36;
  case Qt::Key_Left: return 37;
  case Qt::Key_Up: return 38;
  case Qt::Key_Right: return 39;
  case Qt::Key_Down: return 40;
  case Qt::Key_Insert: return 45;
  case Qt::Key_Delete: return 46;
  default: return 0;
  }
}
