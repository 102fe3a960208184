#include "entry/barra/retratoformulario.h"

#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tsg.h"

#include <QStringList>
#include <QVariant>

namespace {

const char* const PropriedadeRETRATO = "retratoLIMPO";

// What every entry of the form shows, in registry order.
QStringList retrato(const QString& Formulario) {
  QStringList r;
  for (const RegInfoControls& e : std::as_const(RICsys)) {
    if (!rUTILigual(e.Formulario, Formulario)) continue;
    if (const TSG* g = e.StringGRID.como<TSG>()) {
      for (qint32 l = g->RowINI; l <= g->RowFIM; ++l) r << g->rGetROW(l).join(QChar(0x1f));
    } else if (e.Mask_Edit) {
      r << e.Mask_Edit->property("text").toString();
    } else if (e.ComboBox) {
      r << e.ComboBox->property("currentText").toString();
    }
  }
  return r;
}

}  // namespace

void rAnotarFORMULARIOlimpo(TEpcaBARRA& Barra) {
  Barra.setProperty(PropriedadeRETRATO, retrato(Barra.NOMEdoFORMULARIO));
}

bool rFormularioLIMPO(TEpcaBARRA& Barra) {
  if (!Barra.slot().IdentificadorUNIVERSAL.isEmpty()) return false;
  const QVariant limpo = Barra.property(PropriedadeRETRATO);
  return limpo.isValid() && !limpo.toStringList().isEmpty() && limpo.toStringList() == retrato(Barra.NOMEdoFORMULARIO);
}
