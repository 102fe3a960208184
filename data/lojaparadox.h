#pragma once
// Whether server n is a Paradox server whose tables live in a SQLite store, so that its
// writes take the plain SQL statements.
#include "core/estado/state.h"
#include "data/conexoes.h"

inline bool rLojaPARADOX(qint32 n) {
  return n >= 0 && n < ServidoresSYS.size() && ServidoresSYS[n].TipoDADOs == IsPARADOX &&
         rDriverDADOS(IsPARADOX) == QLatin1String("QSQLITE");
}
