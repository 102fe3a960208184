/*
 * Registers, during static initialisation, a reset that restores the record's defaults.
 */
#include "repair/estado.h"

#include "core/estado/estados.h"

EstadoREPARO ReparoESTADO;

namespace {
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO([] { ReparoESTADO = EstadoREPARO{}; });
}  // namespace
