#pragma once
// TPeriodo, the date-range entry of the report screens: a start and an end date under a
// title, both showing the working date at creation; rExit refuses a date that is none
// and a start after the end. The screens read the two dates from the edits' current text (dd/mm/yyyy).
#include <QDate>
#include <QFrame>
#include <QString>

class QLabel;
class TDigDATA;

class TPeriodo : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString TITULO READ getTITULO WRITE setTITULO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
public:
  explicit TPeriodo(QWidget* AOwner = nullptr);

  QFrame* Bevel = nullptr;
  QLabel* LABELperiodo = nullptr;
  TDigDATA* ddDataINI = nullptr;
  TDigDATA* ddDataFIM = nullptr;

  // The exit checks of both edits, run as a save runs them: false, told in the words of
  // the entry with the focus on it, while a date is refused (no date, or empty). Without
  // AutoDATA a range left wholly empty passes (it limits nothing).
  bool rDatasVALIDAS();
  // rDatasVALIDAS, then false, with the message and the focus on the start, when the
  // start is later than the end.
  bool rExit();
  void rClear();
  void ddDataINIExit();

  // The edits' texts and dates (an invalid date when the text holds none).
  QString rTextoINI() const;
  QString rTextoFIM() const;
  QDate rDataINI() const;
  QDate rDataFIM() const;

  QString getTITULO() const;
  void setTITULO(const QString& v);
  bool getAutoDATA() const;
  void setAutoDATA(bool v);
};

// The text of a date edit as a date; invalid when it holds none.
QDate rDataDoTEXTO(const QString& Texto);
