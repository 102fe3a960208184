#include "entry/instalar.h"

#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "app/tft.h"
#include "core/texto/sqltext.h"
#include "entry/logentrada.h"
#include "ui/controles/entrycontrols.h"
#include "entry/combos/tclb.h"
#include "entry/tdigite.h"
#include "entry/barra/tfrmgridbotao.h"
#include "data/tqs.h"
#include "data/ttsandqs.h"

bool rCarregarREGISTROformulario(const QString& Formulario, const ArrayString& INFOLocate) {
  const qint32 i = rAscanTTC(Formulario);
  // Without a pair there is no record to find (a query without condition would give the
  // table's first row).
  if (i < 0 || INFOLocate.size() < 2) return false;
  RegTTCsys[i].INFOLocate = INFOLocate;
  const QString tabela = rUTILtabelaDoSQL(RegTTCsys[i].PESQUISA);
  TioTable* declaracao = fT ? fT->rTabela(tabela) : nullptr;
  if (!declaracao) {
    // No declared search table to find the record on: the form's loader gets the key
    // pairs and finds the record itself.
    const TipoProcedure carregar = RegTTCsys[i].rTablesToControls;
    if (!carregar) return false;
    carregar();
    return true;
  }
  if (!declaracao->TQ) declaracao->rTQ();
  TTsAndQs* tq = declaracao->TQ;
  bool achou = false;
  try {
    // The table component as it stands, when it holds the record; otherwise a query on
    // the key pairs, every value bound.
    achou = tq->rIsOpen() && tq->rLocate(INFOLocate);
    if (!achou) {
      tq->rInicializacao(declaracao->NomeTABELAsys, declaracao->NomeTABELAsys, true);
      tq->IsQUERY = true;
      tq->Qs->rIniQuery(INFOLocate);
      achou = tq->rIsOpen() && tq->rRecordCount() > 0;
    }
  } catch (...) {
    achou = false;
  }
  if (!achou) return false;
  // The registry may have changed while the table was read.
  const qint32 j = rAscanTTC(Formulario);
  if (j < 0) return false;
  const TipoProcedure carregar = RegTTCsys[j].rTablesToControls;
  if (!carregar) {
    rServicoAUSENTE("carregar registro nos controles do formulário");
    return false;
  }
  carregar();
  return true;
}

void rENTRYinstalarCONTROLES() {
  FabricaCONTROLES f;
  f.Digitacao = [](QWidget* pai) -> IDigitacao* { return new TDigite(pai); };
  f.Escolhas = [](QWidget* pai) -> IEscolhas* { return new TmultESCOLHA(pai); };
  rUTILdefinirFABRICAcontroles(f);
  // The start-up makes the two grid-button pop-ups once.
  rGanchosSISTEMA().CriarPOPUPs = [] { rCriarPOPUPsBOTAO(); };
}
