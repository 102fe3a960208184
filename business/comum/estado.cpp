#include "business/comum/estado.h"

#include "core/estado/estados.h"

EstadoNEGOCIOS NegociosESTADO;

namespace {
void liberar() {
  // The windows made on first use go with the state.
  const QList<QPointer<QWidget>> janelas = NegociosESTADO.JanelasCADASTROs;
  NegociosESTADO = EstadoNEGOCIOS{};
  for (const QPointer<QWidget>& j : janelas) delete j.data();
}
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO(liberar);
}  // namespace
