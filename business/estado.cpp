/*
 * Defines the shared record and registers, during static initialisation, the function that resets
 * it.
 */
#include "business/estado.h"

#include "core/estado/estados.h"

EstadoNEGOCIOS NegociosESTADO;

namespace {
void liberar() { NegociosESTADO = EstadoNEGOCIOS{}; }
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO(liberar);
}  // namespace
