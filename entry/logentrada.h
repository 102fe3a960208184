#pragma once
// The entry controls' log ("kovamar.entrada"): a step skipped because a service it
// needs is not there (the data module not made yet) is said on it, never stood in for.
#include "core/sistema/falhas.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEntrada)

// Notes a call that was skipped because the service it needs is not there.
void rServicoAUSENTE(const char* Servico);
