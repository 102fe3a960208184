/*
 * Holds the application's single state record, gives its members their global names, and registers
 * the routine that empties it.
 */
#include "app/estado.h"

#include "app/ganchosdados.h"
#include "core/estado/estados.h"

EstadoAPP AppESTADO;

// These references bind to members, so they stay valid when liberar assigns a fresh record over
// the old one.
QPointer<TfV1>& fV1 = AppESTADO.fV1;
TfT*& fT = AppESTADO.fT;
QPointer<TfrmMAIN>& frmMAIN = AppESTADO.frmMAIN;
QPointer<QWidget>& frmSelectEMPRESA = AppESTADO.frmSelectEMPRESA;
bool& SelectEMPRESApreparadoSYS = AppESTADO.SelectEMPRESApreparadoSYS;
ARegTTC& RegTTCsys = AppESTADO.RegTTCsys;
QStringList& PassosIGNORADOsSYS = AppESTADO.PassosIGNORADOsSYS;

GanchosSISTEMA& rGanchosSISTEMA() { return AppESTADO.GanchosSYS; }
GanchosEMPRESA& rGanchosEMPRESA() { return AppESTADO.GanchosEMPRESAsys; }
TConectar& ConectarMAIN() { return AppESTADO.Conectar; }

namespace {
// Deletes come before the reset, which would otherwise drop the pointers and leak the objects.
void liberar() {
  delete AppESTADO.fV1.data();
  delete AppESTADO.fT;
  delete AppESTADO.VigiaJANELAs.data();
  AppESTADO = EstadoAPP{};
}
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO(liberar);
}  // namespace
