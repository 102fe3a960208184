#pragma once
// The log of the log-in and the company choice ("kovamar.login").
#include "core/sistema/falhas.h"

Q_DECLARE_LOGGING_CATEGORY(lcLogin)
