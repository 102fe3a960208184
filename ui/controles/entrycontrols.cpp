/*
 * Keeps the one installed factory, which callers read by constant reference.
 */
#include "ui/controles/entrycontrols.h"

namespace {
FabricaCONTROLES fabrica;
}

void rUTILdefinirFABRICAcontroles(const FabricaCONTROLES& Fabrica) { fabrica = Fabrica; }
const FabricaCONTROLES& rUTILfabricaCONTROLES() { return fabrica; }
