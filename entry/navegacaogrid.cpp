/*
 * Moves a grid one row up or down: the grid's own paging call runs first, and the row is set
 * directly only when that call left it unchanged.
 */
#include "entry/navegacaogrid.h"

void rLinhaANTERIORdbg(TDBG* DBG) {
  const qint32 l = DBG->rLinhaATUAL();
  DBG->rNovaPAGINAup(1);
  if (l > 0 && DBG->rLinhaATUAL() == l) DBG->setCurrentIndex(DBG->model()->index(l - 1, DBG->currentIndex().column()));
}

void rLinhaPROXIMAdbg(TDBG* DBG) {
  const qint32 l = DBG->rLinhaATUAL();
  DBG->rNovaPAGINAdown(1);
  if (DBG->rLinhaATUAL() == l && l + 1 < DBG->model()->rowCount())
    DBG->setCurrentIndex(DBG->model()->index(l + 1, DBG->currentIndex().column()));
}
