// The edit bar's save.
#include "entry/ganchos.h"
#include "entry/tepcabarra.h"

bool TEpcaBARRA::rSalvar() { return rSalvar(false, false, false); }

// The three flags are not read; the result is false regardless.
bool TEpcaBARRA::rSalvar(bool, bool, bool) {
  rGanchoAUSENTE("salvar registro");
  return false;
}
