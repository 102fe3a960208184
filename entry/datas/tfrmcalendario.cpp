/*
 * Pops up a month calendar beside the control that asks for a date and reports a double-clicked
 * day back to it. garantir gives the window; rShowCALENDARIO keeps the opener's key in Formulario,
 * places the window and focuses the calendar. Input to the calendar's parts passes through
 * eventFilter first, which turns Page Up and Page Down into month steps and a double-click into
 * the callbacks registered for that key. Those callbacks can read the chosen day with rData.
 */
#include "entry/datas/tfrmcalendario.h"

#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

TfrmCalendario::TfrmCalendario() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmCalendario"));
  setWindowTitle(QStringLiteral("CALENDARIO"));
  pCalendario = new QFrame(this);
  pCalendario->setObjectName(QStringLiteral("pCalendario"));
  pCalendario->setFrameShape(QFrame::Box);
  MonthCalendar = new QCalendarWidget(pCalendario);
  MonthCalendar->setObjectName(QStringLiteral("MonthCalendar"));
  MonthCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // Month and day names in the program's language, whatever the machine's locale.
  MonthCalendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto* dentro = new QVBoxLayout(pCalendario);
  dentro->setContentsMargins(1, 1, 1, 1);
  dentro->addWidget(MonthCalendar);
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  fora->addWidget(pCalendario);
  // The form sees the keys and double-clicks of every part of the calendar first.
  MonthCalendar->installEventFilter(this);
  // The search is recursive, so it also reaches the day grid's viewport, which is the object that
  // receives the mouse events.
  for (QWidget* w : MonthCalendar->findChildren<QWidget*>()) w->installEventFilter(this);
  adjustSize();
}

TfrmCalendario* TfrmCalendario::garantir() {
  if (!frmCalendario) frmCalendario = new TfrmCalendario();
  return frmCalendario;
}

QDate TfrmCalendario::rData() const { return MonthCalendar->selectedDate(); }

void TfrmCalendario::rSetData(const QDate& Data) {
  MonthCalendar->setSelectedDate(Data);
  MonthCalendar->setCurrentPage(Data.year(), Data.month());
}

void TfrmCalendario::rShowCALENDARIO(const QString& Chave, QPoint Origem, qint32 Altura) {
  Formulario = Chave;
  // The size must be settled before height() is used to choose the side.
  adjustSize();
  const QScreen* tela = QGuiApplication::screenAt(Origem);
  if (!tela) tela = QGuiApplication::primaryScreen();
  const int alturaTELA = tela ? tela->geometry().height() : 0;
  int topo = Origem.y() + Altura;
  // With a 1080-pixel screen, Altura 20 and a 200-pixel calendar, an origin at y 900 needs 1150,
  // so the window goes above, at 700; at y 500 it needs 750 and goes below, at 520.
  if (alturaTELA < Altura + Origem.y() + height() + 30) topo = Origem.y() - height();
  move(Origem.x(), topo);
  show();
  raise();
  activateWindow();
  MonthCalendar->setFocus();
}

bool TfrmCalendario::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowDeactivate) hide();
  if (Evento->type() == QEvent::KeyPress) FormKeyDown(static_cast<QKeyEvent*>(Evento)->key());
  return QWidget::event(Evento);
}

bool TfrmCalendario::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    if (k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
      FormKeyDown(k);
      // Consumed here, or the calendar would also act on the key itself.
      return true;
    }
  } else if (Evento->type() == QEvent::MouseButtonDblClick) {
    const auto* m = static_cast<QMouseEvent*>(Evento);
    // Measured from the top of this window, not of the part that was clicked, because the limits
    // in MonthCalendarDblClick are window heights.
    const qint32 y = mapFromGlobal(m->globalPosition().toPoint()).y();
    const auto* vista = MonthCalendar->findChild<QAbstractItemView*>();
    if (vista && Objeto == vista->viewport() && y >= 50) {
      // The day under the cursor is picked by the grid's own click before the answer.
      QMouseEvent clique(QEvent::MouseButtonPress, m->position(), m->globalPosition(), m->button(), m->buttons(),
                         m->modifiers());
      // The press may run handlers that destroy the grid, so the release is sent only if it still
      // exists.
      const QPointer<QObject> vista(Objeto);
      QCoreApplication::sendEvent(Objeto, &clique);
      if (!vista) return true;
      QMouseEvent solta(QEvent::MouseButtonRelease, m->position(), m->globalPosition(), m->button(), Qt::NoButton,
                        m->modifiers());
      QCoreApplication::sendEvent(Objeto, &solta);
    }
    MonthCalendarDblClick(y);
    return true;
  }
  return QWidget::eventFilter(Objeto, Evento);
}

// addMonths keeps the day where the month has it and otherwise takes the last one: 31 January goes
// to 28 or 29 February, and back from there to 28 or 29 January.
void TfrmCalendario::FormKeyDown(int Key) {
  if (Key == Qt::Key_PageUp)
    rSetData(rData().addMonths(1));
  else if (Key == Qt::Key_PageDown)
    rSetData(rData().addMonths(-1));
}

void TfrmCalendario::MonthCalendarDblClick(qint32 Y) {
  // The month title and the day names fill the top: only the days count.
  if (Y < 50 || Y > height() || Y > 255) return;
  hide();
  const qint32 i = rUTILindexBOTAOchamar(QStringLiteral("Calendario"), Formulario);
  if (i < 0) return;
  // A copy, so the second callback stays valid even if the first changes the list.
  const RegOpcaoBotaoChamar r = BotaoCHAMARsys[i];
  if (r.ChamarPM) r.ChamarPM();
  if (r.ChamarP) r.ChamarP();
}
