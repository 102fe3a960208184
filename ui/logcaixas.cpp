#include "ui/logcaixas.h"

Q_LOGGING_CATEGORY(lcCaixas, "kovamar.caixas")
