/*
 * Defines the Qt logging category that log rules switch by name.
 */
#include "reports/logrelatorios.h"

Q_LOGGING_CATEGORY(lcRelatorios, "kovamar.relatorios")
