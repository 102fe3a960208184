/*
 * Defines the logging category whose name filter rules can address.
 */
#include "business/lognegocios.h"

Q_LOGGING_CATEGORY(lcNegocios, "kovamar.negocios")
