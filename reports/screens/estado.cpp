#include "reports/screens/estado.h"

#include "core/estado/estados.h"
#include "reports/screens/tfrmconfigprn.h"
#include "reports/screens/tfrmrelatorioconfig.h"
#include "reports/screens/tfrmrelsubpagar.h"
#include "reports/screens/tfrmrelsubreceber.h"
#include "reports/screens/tfrmscomissaoagencia.h"
#include "reports/screens/tfrmscomissaogerente.h"
#include "reports/screens/tfrmscomissaovendedor.h"
#include "reports/screens/tfrmspagarperiodo.h"
#include "reports/screens/tfrmspagarporfornecedor.h"
#include "reports/screens/tfrmspedidoemaberto.h"
#include "reports/screens/tfrmsreceberperiodo.h"
#include "reports/screens/tfrmsreceberporcliente.h"

EstadoRELATORIOsTELAS RelatoriosTELAS;

namespace {
template <class T>
void apagar(QPointer<T>& p) {
  delete p.data();
}

void liberar() {
  EstadoRELATORIOsTELAS& e = RelatoriosTELAS;
  apagar(e.frmConfigPRN);
  apagar(e.frmConfigPRNalfa);
  apagar(e.frmRelatorioCONFIG);
  apagar(e.frmsReceberPORcliente);
  apagar(e.frmsPedidoEMaberto);
  apagar(e.frmRELsubRECEBER);
  apagar(e.frmsReceberPERIODO);
  apagar(e.frmsPagarPORfornecedor);
  apagar(e.frmRELsubPAGAR);
  apagar(e.frmsPagarPERIODO);
  apagar(e.frmsCOMISSAOvendedor);
  apagar(e.frmsCOMISSAOgerente);
  apagar(e.frmsCOMISSAOagencia);
  RelatoriosTELAS = EstadoRELATORIOsTELAS{};
}
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO(liberar);
}  // namespace
