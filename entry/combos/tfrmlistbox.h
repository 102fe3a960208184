#pragma once
// The pop-up list of the auto-complete list entries: one frameless window per entry,
// holding one list box. It closes when it loses the activation; Enter or a double
// click picks the selected item through the owner's hook, Esc closes, and no key ever
// reaches the entry behind it.
#include "core/types.h"

#include <QPoint>
#include <QWidget>

class QListWidget;

class TfrmListBOX : public QWidget {
  Q_OBJECT
public:
  TfrmListBOX();

  QListWidget* ListBOX = nullptr;
  TIPOprocedureMETHOD ChamarListBOXDblClick;

  // The items are the ";"-pieces of the text once every character outside the allowed
  // set is gone (line breaks too); the window is Largura wide and as high as the
  // item count plus one lines, at most seven.
  void rIniListBOX(const QString& ItensListBOX, const TIPOprocedureMETHOD& ChameListBOXDblClick, QPoint XY,
                   qint32 Largura);
  // Places the window under the point (Altura below it), or above it when it would
  // pass the bottom of the screen.
  void rIniPOS(QPoint XY, qint32 Altura);
  // The height of one line of the list's font.
  qint32 rAlturaLINHA() const;

protected:
  bool event(QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void ListBOXDblClick();
};
