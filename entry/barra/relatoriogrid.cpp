#include "entry/barra/relatoriogrid.h"

#include <QDebug>

namespace {
FabricaRELATORIOgrid fabrica;
}

void rDefinirFABRICArelatorioGRID(const FabricaRELATORIOgrid& Fabrica) { fabrica = Fabrica; }

IRelatorioGRID* rNovoRELATORIOgrid(QWidget* Dono) {
  if (!fabrica) {
    qWarning("No report object is installed: the search grid cannot print.");
    return nullptr;
  }
  return fabrica(Dono);
}
