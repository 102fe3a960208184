// The check boxes and memo editors laid over the cells of the string grid.
#include "entry/tsg.h"

void TSG::rCriarEDITORESextras() {}

void TSG::rPosicionarEDITORESextras() {}
