#include "entry/instalar.h"

#include "app/autocodigo.h"
#include "app/fv1.h"
#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "app/tft.h"
#include "core/sqltext.h"
#include "core/entrycontrols.h"
#include "entry/ganchos.h"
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
    qCInfo(lcEntrada).noquote() << "registro não carregado: a tabela de pesquisa" << tabela << "do formulário"
                                << Formulario << "não está declarada";
    return false;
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
    rGanchoAUSENTE("carregar registro nos controles do formulário");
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
  // The record search on Enter runs on the data module's main query.
  rGanchosENTRADA().LocalizarREGISTRO = [](const QString& Tabela, const QString& Campo,
                                           const QString& Conteudo) -> TQs* {
    if (!fV1) {
      rGanchoAUSENTE("módulo de dados");
      return nullptr;
    }
    return fV1->rQsLOCATE(Tabela, Campo, Conteudo) ? fV1->QsSYS : nullptr;
  };
  // A clear with an automatic-code table takes the next code from the shared numbering.
  rGanchosENTRADA().AutoCODIGO = [](const QString& Tabela, const QString& Campo) { return rAutoCODIGO(Tabela, Campo); };
  // A record chosen for a form loads through the form's tables-to-controls entry: the
  // entry takes the key, the record is located on the table component of its search
  // table and the entry's loader copies it into the form's controls.
  rGanchosENTRADA().CarregarREGISTRO = [](const QString& Formulario, const ArrayString& INFOLocate) {
    return rCarregarREGISTROformulario(Formulario, INFOLocate);
  };
  // The start-up makes the two grid-button pop-ups once.
  rGanchosSISTEMA().CriarPOPUPs = [] { rCriarPOPUPsBOTAO(); };
}
