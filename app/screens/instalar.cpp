/*
 * Registers the library screen's opener as a menu routine under its name.
 */
#include "app/screens/instalar.h"

#include "app/menuprincipal.h"
#include "app/screens/tfrmlibmp.h"
#include "app/screens/tfrmtabelasauxs.h"

void rInstalarTELAS() {
  rRegistrarROTINAmenu(QStringLiteral("rShowLibMP"), [] { rShowLibMP(); });
}
