// Calculated columns and totals of the string grid.
#include "entry/tsg.h"

void TSG::rCamposCALCULADOS() {}

void TSG::rCamposTOTALIZAR() {
  if (ExitTOTAL) ExitTOTAL();
}

void TSG::rTITULOrowTOTAL() {}

void TSG::rLimparTOTAIS() {
  if (RowCount() <= 2 || RowINI <= 2) return;
  for (qint32 c = ColINI; c <= ColFIM; ++c) setCells(c, 2, QString());
}
