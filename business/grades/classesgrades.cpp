/*
 * Registers this layer's item grids and instalment control with the form code, so that a form can
 * ask for them by class.
 */
#include "business/grades/classesgrades.h"

#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigitensmininew.h"
#include "business/grades/tdigitensnew.h"
#include "business/grades/tdigreceberpagar.h"
#include "entry/formulario.h"

void rRegistrarCLASSEsNEGOCIO() {
  rRegistrarCLASSEcontrole<TDigITENsNEW>();
  rRegistrarCLASSEcontrole<TDigRECEBERpagar>();
  rRegistrarCLASSEcontrole<TDigITENSminiNEW>();
  rRegistrarCLASSEcontrole<TDigITENsFORNECEDOR>();
}
