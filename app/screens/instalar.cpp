#include "app/screens/instalar.h"

void rInstalarTELAS() {}
