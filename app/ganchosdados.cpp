/*
 * Binds four start-up hooks to the server connection and fV1.
 */
#include "app/ganchosdados.h"

#include "app/fv1.h"
#include "app/ganchos.h"

void rInstalarGANCHOSdados() {
  GanchosSISTEMA& g = rGanchosSISTEMA();
  g.Conectar = [] { ConectarMAIN().rConectar(); };
  g.CriarMODULOsDADOS = [] { rCriarMODULOsDADOS(); };
  g.ModuloDADOSexiste = [] { return !fV1.isNull(); };
  g.CriarROLE = [] {
    // False leaves ROLEOK unset, so the next start tries again.
    if (!fV1) return false;
    fV1->rCreateROLE();
    return true;
  };
}
