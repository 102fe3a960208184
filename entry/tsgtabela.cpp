// The string grid and the tables: loading its rows from a located record, saving
// them with the record, and its AutoSAVE copy. Until the table services of the grid
// are in place, a grid is neither loaded nor saved here, and says so in the log.
#include "entry/ganchos.h"
#include "entry/tsg.h"

void TSG::rSetRIC() {}

void TSG::rSetFromTABLE(const ArrayString&, const ArrayString&) { rGanchoAUSENTE("carga da grade pela tabela"); }

void TSG::rSAVE() {
  if (!Not_SAVE) rGanchoAUSENTE("gravação da grade");
}

void TSG::rLerAutoSAVE() {}
