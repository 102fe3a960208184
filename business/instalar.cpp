#include "business/instalar.h"

#include "app/menuprincipal.h"
#include "business/tdigitensnew.h"
#include "business/tdigreceberpagar.h"
#include "entry/formulario.h"

void rInstalarNEGOCIO() {
  // The business frames that forms declare.
  rRegistrarCLASSEcontrole<TDigITENsNEW>();
  rRegistrarCLASSEcontrole<TDigRECEBERpagar>();
}
