#pragma once
// TDateTime (days since 30/12/1899, fraction = time of day) and Qt's dates.
#include "core/types.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

inline const QDate DataBASEdt(1899, 12, 30);

inline TDateTime dtFromQDate(const QDate& d) { return d.isValid() ? double(DataBASEdt.daysTo(d)) : 0.0; }
inline TDateTime dtFromQTime(const QTime& t) { return t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0.0; }
inline TDateTime dtFromQDateTime(const QDateTime& dt) { return dtFromQDate(dt.date()) + dtFromQTime(dt.time()); }
// The date part; negative values count back from 30/12/1899 as in the original format.
inline QDate dtToQDate(TDateTime v) { return DataBASEdt.addDays(qint64(v < 0 ? -qint64(-v) : qint64(v))); }
inline QTime dtToQTime(TDateTime v) {
  double frac = v - double(qint64(v));
  if (frac < 0) frac = -frac;
  qint64 ms = qint64(frac * 86400000.0 + 0.5);
  if (ms >= 86400000) ms = 86399999;
  return QTime::fromMSecsSinceStartOfDay(int(ms));
}
inline QDateTime dtToQDateTime(TDateTime v) { return QDateTime(dtToQDate(v), dtToQTime(v)); }
inline TDateTime dtNow() { return dtFromQDateTime(QDateTime::currentDateTime()); }
inline TDateTime dtToday() { return dtFromQDate(QDate::currentDate()); }
