#include "entry/instalar.h"

#include "app/autocodigo.h"
#include "app/fv1.h"
#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "ui/controles/entrycontrols.h"
#include "entry/ganchos.h"
#include "entry/combos/tclb.h"
#include "entry/tdigite.h"
#include "entry/barra/tfrmgridbotao.h"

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
  // A record chosen for a form loads through the form's tables-to-controls entry; the
  // system declares none, so the answer is "no entry".
  rGanchosENTRADA().CarregarREGISTRO = [](const QString& Formulario, const ArrayString&) {
    return rAscanTTC(Formulario) >= 0;
  };
  // The start-up makes the two grid-button pop-ups once.
  rGanchosSISTEMA().CriarPOPUPs = [] { rCriarPOPUPsBOTAO(); };
}
