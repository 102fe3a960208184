#pragma once
// The boxes' and prompts' log ("kovamar.caixas"): a step that goes on after a failure names what failed on it.
#include "core/sistema/falhas.h"

Q_DECLARE_LOGGING_CATEGORY(lcCaixas)
// Each box once it is on screen waiting for its answer, with its text
// ("kovamar.caixas.tela"): off unless selected
// (QT_LOGGING_RULES="kovamar.caixas.tela.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcCaixasTELA)
