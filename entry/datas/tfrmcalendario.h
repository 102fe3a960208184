#pragma once
// The calendar that the date frames open beside themselves: one frameless window,
// created on first use and kept, hidden again when it loses the activation. Page Up
// shows the next month, Page Down the previous one. A double-click counts only from
// 50 pixels below its top (never on the month title), hides it and answers through
// the "Calendario" call-button entry registered under the opener's key (form name +
// frame name).
#include <QDate>
#include <QPoint>
#include <QWidget>

class QCalendarWidget;
class QFrame;

class TfrmCalendario : public QWidget {
  Q_OBJECT
public:
  TfrmCalendario();

  QFrame* pCalendario = nullptr;
  QCalendarWidget* MonthCalendar = nullptr;
  QString Formulario;  // the key of the last opener

  // Shows the calendar under the opener (above it when it would leave the screen).
  void rShowCALENDARIO(const QString& Formulario, QPoint Origem, qint32 Altura);
  QDate rData() const;
  void rSetData(const QDate& Data);

  // The one calendar, created on first use.
  static TfrmCalendario* garantir();

protected:
  bool event(QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void FormKeyDown(int Key);
  void MonthCalendarDblClick(qint32 Y);
};

// The calendar once it has been opened; null before.
extern TfrmCalendario*& frmCalendario;
