/*
 * Defines the single logging category object that the header declares.
 */
#include "business/comum/lognegocios.h"

Q_LOGGING_CATEGORY(lcNegocios, "kovamar.negocios")
