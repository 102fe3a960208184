#include "app/screens/instalar.h"

#include "app/ganchos.h"
#include "app/screens/tfrmsenhasys.h"
#include "app/screens/tfrmsplash.h"

void rInstalarTELAS() {
  GanchosSISTEMA& g = rGanchosSISTEMA();
  g.MostrarSPLASH = [] { rExibirSPLASH(rPastaSPLASH()); };
  g.FecharSPLASH = [] { rFecharSPLASH(); };
  g.EmpresaPEDEsenha = [] { return rEmpresaPEDEsenha(); };
  g.CriarLOGIN = [] { rCriarSenhaSYS(); };
  g.ExibirLOGIN = [] { rExibirSenhaSYS(); };
}
