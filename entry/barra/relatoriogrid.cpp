/*
 * Keeps the installed report maker in the shared entry state and calls it for each new report
 * object a grid asks for.
 */
#include "entry/barra/relatoriogrid.h"

#include "entry/estado.h"

#include <QDebug>

namespace {
FabricaRELATORIOgrid& fabrica = EntradaESTADO.FabricaRELATORIO;
}

void rDefinirFABRICArelatorioGRID(const FabricaRELATORIOgrid& Fabrica) { fabrica = Fabrica; }

IRelatorioGRID* rNovoRELATORIOgrid(QWidget* Dono) {
  if (!fabrica) {
    qWarning("No report object is installed: the search grid cannot print.");
    return nullptr;
  }
  return fabrica(Dono);
}
