/*
 * Defines lcDados, the logging category that lost-connection warnings of statements use.
 */
#include "data/logdados.h"

Q_LOGGING_CATEGORY(lcDados, "kovamar.dados")
