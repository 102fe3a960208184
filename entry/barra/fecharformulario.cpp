/*
 * Tells whether closing a form would lose typing, by comparing what its controls show now with a
 * picture kept as a property of its bar. The picture is noted after a load or a save,
 * rFormularioALTERADO compares it, and rFecharFORMULARIO asks the user on that answer before
 * clearing the bars. A new record is judged by rFormularioLIMPO instead, so the picture counts
 * only once the bar has an identifier.
 */
#include "entry/barra/fecharformulario.h"

#include "core/estado/state.h"
#include "entry/barra/retratoformulario.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "ui/caixas/boxes.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>

namespace {
const char* const PropriedadeCARREGADO = "retratoCARREGADO";

bool novo(TEpcaBARRA& Barra) { return Barra.slot().IdentificadorUNIVERSAL.isEmpty(); }
}  // namespace

void rAnotarFORMULARIOcarregado(TEpcaBARRA& Barra) {
  rAnotarFORMULARIOcarregado(Barra, rRetratoFORMULARIO(Barra.NOMEdoFORMULARIO));
}

void rAnotarFORMULARIOcarregado(TEpcaBARRA& Barra, const QStringList& Retrato) {
  Barra.setProperty(PropriedadeCARREGADO, Retrato);
}

bool rFormularioALTERADO(TEpcaBARRA& Barra) {
  if (novo(Barra)) return !rFormularioLIMPO(Barra);
  const QVariant carregado = Barra.property(PropriedadeCARREGADO);
  // A loaded record with no picture noted counts as changed, so the user is asked rather than
  // typing lost.
  return !carregado.isValid() || carregado.toStringList() != rRetratoFORMULARIO(Barra.NOMEdoFORMULARIO);
}

bool rDigitacaoABERTA(const QWidget* Janela) {
  if (!Janela) return false;
  for (const TEpcaGRID* g : Janela->findChildren<TEpcaGRID*>())
    if (g->EDITANDO) return true;
  for (const QAbstractItemView* v : Janela->findChildren<QAbstractItemView*>())
    if (v->currentIndex().isValid() && v->indexWidget(v->currentIndex())) return true;
  return false;
}

void rAlterarSEMdigitar(TEpcaBARRA& Barra, const std::function<void()>& Mudanca) {
  // Must be read before Mudanca runs, as the program's own change would look like typing. If there
  // was typing already, nothing is noted again, or it would pass for saved.
  const bool semDIGITAR = !rFormularioALTERADO(Barra);
  if (Mudanca) Mudanca();
  if (!semDIGITAR) return;
  if (novo(Barra))
    rAnotarFORMULARIOlimpo(Barra);
  else
    rAnotarFORMULARIOcarregado(Barra);
}

bool rFecharFORMULARIO(QWidget* Form) {
  if (!Form || IniciouSYS != SistemaRODANDO || FechandoSYS) return true;
  // Guarded pointers: a bar destroyed during the question or while another is cleared turns null
  // and is skipped.
  QList<QPointer<TEpcaBARRA>> barras;
  for (TEpcaBARRA* b : Form->findChildren<TEpcaBARRA*>())
    if (!b->NOMEdoFORMULARIO.isEmpty()) barras << b;
  const bool digitado = std::any_of(barras.cbegin(), barras.cend(),
                                    [](const QPointer<TEpcaBARRA>& b) { return rFormularioALTERADO(*b); });
  if (digitado && !rMenSmallNAOsimPADRAOnao(QString::fromUtf8(MensagemFECHARsemSALVAR))) return false;
  // Nothing of this record is shown again: the form comes back as a new record.
  for (const QPointer<TEpcaBARRA>& b : std::as_const(barras))
    if (b && (!novo(*b) || !rFormularioLIMPO(*b))) b->rClear();
  for (QTabWidget* p : Form->findChildren<QTabWidget*>()) p->setCurrentIndex(0);
  return true;
}
