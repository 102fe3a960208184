#include "reports/estado.h"

#include "core/estado/estados.h"
#include "reports/layouts/tfrmmencopiasmodelo.h"

EstadoRELATORIOS RelatoriosESTADO;

QPointer<TfrmMenCOPIAsMODELO>& frmMenCOPIAsMODELO = RelatoriosESTADO.frmMenCOPIAsMODELO;

namespace {
void liberar() {
  delete RelatoriosESTADO.frmMenCOPIAsMODELO.data();
  RelatoriosESTADO = EstadoRELATORIOS{};
}
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO(liberar);
}  // namespace
