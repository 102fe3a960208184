#pragma once
// The business screens' log ("kovamar.negocios"): a step that goes on after a failure names what failed on it.
#include "core/sistema/falhas.h"

Q_DECLARE_LOGGING_CATEGORY(lcNegocios)
