/*
 * Sets each given entry's edit to ecNormal, skipping null pointers.
 */
#include "screens/entradas.h"

#include "entry/tdigite.h"
#include "entry/tme.h"

void rEntradasCOMOdigitadas(std::initializer_list<TDigite*> Entradas) {
  for (TDigite* d : Entradas)
    if (d) d->ME->CharCase = TME::ecNormal;
}
