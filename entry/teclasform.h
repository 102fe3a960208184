#pragma once
// A form's key preview: the form's own key-down handler sees every key pressed in one
// of the form's widgets before that widget does. The handler takes the key as a
// virtual key code (F2 is 113) by reference; it cannot swallow the key, the widget
// still receives it (unless the widget went while the handler ran: a box or a preview
// it opened took the focus from a cell's editor). Widgets of other windows (the boxes a handler opens) are not
// previewed; a form docked inside another previews its own widgets, the host the rest.
#include "core/types.h"
#include "entry/teclas.h"

#include <QObject>
#include <QPointer>

class QWidget;

class TTeclasFORM : public QObject {
  Q_OBJECT
public:
  // The form's preview, made on first use (a child of the form) when Criar is set.
  static TTeclasFORM* doFORM(QWidget* Form, bool Criar = true);

  bool KeyPreview = false;
  // The form's key-down handler (Sender: the widget the key was pressed in).
  TIPOprocedureMethodKEYdown2 OnKeyDown;

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  explicit TTeclasFORM(QWidget* Form);
  // Whether the widget's keys are this form's.
  bool doFORMULARIO(QWidget* Widget) const;
  QPointer<QWidget> form_;
  // The key press last previewed.
  struct Pressao {
    const QEvent* Evento = nullptr;
    int Tecla = 0;
    quint64 Momento = 0;
    bool operator==(const Pressao&) const = default;
  };
  Pressao ultima_;
  int emCURSO_ = 0;  // handlers running (a box they open nests)
};

// The virtual key code of a Qt key (0 for keys without one).
quint16 rUTILteclaVK(int Key);
