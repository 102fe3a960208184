/*
 * Keeps the forms' state in one record, reached through global references, and registers its reset
 * during static initialisation.
 */
#include "screens/estado.h"

#include "core/estado/estados.h"

EstadoTELAS TelasESTADO;

TfrmCopiaSYS*& frmCopiaSYS = TelasESTADO.frmCopiaSYS;
TfrmLibMP*& frmLibMP = TelasESTADO.frmLibMP;
QPointer<TfrmTabelasAUXs>& frmTabelasAUXs = TelasESTADO.frmTabelasAUXs;
TfrmZipFILEs*& frmZipFILEs = TelasESTADO.frmZipFILEs;
QPointer<TfrmSenhaSYS>& frmSenhaSYS = TelasESTADO.frmSenhaSYS;
QPointer<TfrmSplash>& frmSplash = TelasESTADO.frmSplash;

namespace {
void liberar() {
  delete TelasESTADO.frmSenhaSYS.data();
  delete TelasESTADO.frmSplash.data();
  // Assigned in place, so the references above stay bound and read the defaults.
  TelasESTADO = EstadoTELAS{};
}
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO(liberar);
}  // namespace
