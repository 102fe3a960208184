#include "business/instalar.h"

#include "app/menuprincipal.h"

void rInstalarNEGOCIO() {}
