#pragma once
// Reals stored as the system shows them.
#include "core/numeros/numeros.h"

#include <cmath>

// The real as a column of that many decimals shows it: rounded half away from zero
// (rUTILarredondar), the nearest double to that text. Decimais below 1 leaves it as it is.
inline double rRealNASdecimais(double Valor, qint32 Decimais) {
  if (Decimais < 1 || !std::isfinite(Valor)) return Valor;
  bool ok = false;
  const double r = rUTILarredondar(Decimais, Valor).replace(u',', u'.').toDouble(&ok);
  return ok ? r : Valor;
}
