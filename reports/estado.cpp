/*
 * Keeps the reports' shared state in one record, with a lookup for the confirmed printer choices
 * and a registered clean-up.
 */
#include "reports/estado.h"

#include "core/estado/estados.h"
#include "reports/layouts/tfrmglobal.h"
#include "reports/layouts/tfrmmencopiasmodelo.h"

EstadoRELATORIOS RelatoriosESTADO;

QPointer<TfrmMenCOPIAsMODELO>& frmMenCOPIAsMODELO = RelatoriosESTADO.frmMenCOPIAsMODELO;
QPointer<TfrmGLOBAL>& frmGLOBAL = RelatoriosESTADO.frmGLOBAL;

RegInfoPRN* rEscolhaTELA(const QString& Secao) {
  if (Secao.isEmpty()) return nullptr;
  // The pointer leads into the hash, so do not keep it across an insertion or removal.
  const auto i = RelatoriosESTADO.EscolhasTELA.find(Secao.toUpper());
  return i == RelatoriosESTADO.EscolhasTELA.end() ? nullptr : &i.value();
}

namespace {
void liberar() {
  delete RelatoriosESTADO.frmMenCOPIAsMODELO.data();
  delete RelatoriosESTADO.frmGLOBAL.data();
  // Assigned in place, so the two references above stay valid.
  RelatoriosESTADO = EstadoRELATORIOS{};
}
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO(liberar);
}  // namespace
