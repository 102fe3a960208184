#pragma once
// The tables' log ("kovamar.esquema"): the schema work and the table services name on
// it what failed when they go on without it.
#include "core/sistema/falhas.h"

Q_DECLARE_LOGGING_CATEGORY(lcEsquema)
