#pragma once
// The start-up's hooks into the server connection and the data modules.
#include "app/conectar.h"

// The connection component of the run (the one on the start-up form).
TConectar& ConectarMAIN();
// Sets the start-up hooks Conectar, CriarMODULOsDADOS, ModuloDADOSexiste and CriarROLE.
void rInstalarGANCHOSdados();
