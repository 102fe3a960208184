/*
 * Turns the registered entries of a form into a list of strings and compares two such lists to
 * tell whether the form still shows what its last clear left. The noted list is kept as a property
 * of the edit bar, so each bar has its own. Without a note the form is not taken for a cleared
 * one.
 */
#include "entry/barra/retratoformulario.h"

#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tsg.h"

#include <QAbstractButton>
#include <QVariant>

#include <algorithm>

namespace {
const char* const PropriedadeRETRATO = "retratoLIMPO";
}  // namespace

QStringList rRetratoFORMULARIO(const QString& Formulario, const QStringList& CamposFORA) {
  QStringList r;
  for (const RegInfoControls& e : std::as_const(RICsys)) {
    if (!rUTILigual(e.Formulario, Formulario)) continue;
    if (!e.Campo.isEmpty() &&
        std::any_of(CamposFORA.cbegin(), CamposFORA.cend(), [&e](const QString& c) { return rUTILigual(c, e.Campo); }))
      continue;
    if (const TSG* g = e.StringGRID.como<TSG>()) {
      // Each row its cells without their outer blanks, one apart from the next by 0x1f.
      for (qint32 l = g->RowINI; l <= g->RowFIM; ++l) {
        QString linha;
        for (qint32 c = g->ColINI; c <= g->ColFIM; ++c) {
          // The separator keeps cells "AB" and "C" from reading the same as "A" and "BC".
          if (c > g->ColINI) linha += QChar(0x1f);
          linha += QStringView(g->Cells(c, l)).trimmed();
        }
        r << linha;
      }
    } else if (e.Mask_Edit) {
      r << e.Mask_Edit->property("text").toString().trimmed();
    } else if (e.ComboBox) {
      r << e.ComboBox->property("currentText").toString().trimmed();
    } else if (const auto* b = e.CheckBOX.como<QAbstractButton>()) {
      r << (b->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    }
  }
  return r;
}

void rAnotarFORMULARIOlimpo(TEpcaBARRA& Barra) {
  Barra.setProperty(PropriedadeRETRATO, rRetratoFORMULARIO(Barra.NOMEdoFORMULARIO));
}

void rEsquecerFORMULARIOlimpo(TEpcaBARRA& Barra) { Barra.setProperty(PropriedadeRETRATO, QVariant()); }

bool rFormularioLIMPO(TEpcaBARRA& Barra) {
  if (!Barra.slot().IdentificadorUNIVERSAL.isEmpty()) return false;
  const QVariant limpo = Barra.property(PropriedadeRETRATO);
  // An empty note is refused, since two empty lists would be equal and a form without entries
  // would pass for cleared.
  return limpo.isValid() && !limpo.toStringList().isEmpty() &&
         limpo.toStringList() == rRetratoFORMULARIO(Barra.NOMEdoFORMULARIO);
}
