/*
 * Defines both log categories; QtInfoMsg leaves the second's debug messages off by default.
 */
#include "ui/logcaixas.h"

Q_LOGGING_CATEGORY(lcCaixas, "kovamar.caixas")
Q_LOGGING_CATEGORY(lcCaixasTELA, "kovamar.caixas.tela", QtInfoMsg)
