#include "reports/instalar.h"

#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "entry/barra/relatorioconfig.h"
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

#include <memory>

void rInstalarRELATORIOs() {
  GanchosSISTEMA& g = rGanchosSISTEMA();
  g.CriarDIALOGOsIMPRESSORA = [] { rCriarDIALOGOsIMPRESSORA(); };
  g.RestaurarIMPRESSORA = [] { rRestaurarIMPRESSORA(); };
  rDefinirRELATORIOconfig(std::make_shared<RelatorioCONFIGservico>());
  rRegistrarROTINAmenu(QStringLiteral("rShowsReceberPORcliente"), rShowsReceberPORcliente);
  rRegistrarROTINAmenu(QStringLiteral("rPedidosEMaberto"), rPedidosEMaberto);
  rRegistrarROTINAmenu(QStringLiteral("rShowRELsubRECEBER"), rShowRELsubRECEBER);
  rRegistrarROTINAmenu(QStringLiteral("rShowsReceberPERIODO"), rShowsReceberPERIODO);
  rRegistrarROTINAmenu(QStringLiteral("rShowsPagarPORfornecedor"), rShowsPagarPORfornecedor);
  rRegistrarROTINAmenu(QStringLiteral("rShowRELsubPAGAR"), rShowRELsubPAGAR);
  rRegistrarROTINAmenu(QStringLiteral("rShowsPagarPERIODO"), rShowsPagarPERIODO);
  rRegistrarROTINAmenu(QStringLiteral("rShowsCOMISSAOvendedor"), rShowsCOMISSAOvendedor);
  rRegistrarROTINAmenu(QStringLiteral("rShowsCOMISSAOgerente"), rShowsCOMISSAOgerente);
  rRegistrarROTINAmenu(QStringLiteral("rShowsCOMISSAOagencia"), rShowsCOMISSAOagencia);
}
