#include "app/dicas.h"

#include <QApplication>

#include <algorithm>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace {

qint32 Pausa = 0;

// Shows a control's own tip for the pause; a control without one passes the request on
// to its parent, as the toolkit does.
class MostradorDICAS : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (Evento->type() != QEvent::ToolTip || Pausa <= 0 || !Objeto->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(Objeto);
    const QString dica = w->toolTip();
    if (dica.isEmpty()) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(Evento)->globalPos(), dica, w, QRect(), Pausa);
    return true;
  }
};

QPointer<MostradorDICAS> Mostrador;

}  // namespace

void rUTILpausaDICAS(qint32 Milissegundos) {
  Pausa = std::max(Milissegundos, 0);
  if (!Mostrador && qApp) {
    Mostrador = new MostradorDICAS(qApp);
    qApp->installEventFilter(Mostrador);
  }
}

qint32 rUTILpausaDICAS() { return Pausa; }
