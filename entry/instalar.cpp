#include "entry/instalar.h"

#include "app/ganchos.h"
#include "ui/controles/entrycontrols.h"
#include "entry/combos/tclb.h"
#include "entry/tdigite.h"
#include "entry/barra/tfrmgridbotao.h"

void rENTRYinstalarCONTROLES() {
  FabricaCONTROLES f;
  f.Digitacao = [](QWidget* pai) -> IDigitacao* { return new TDigite(pai); };
  f.Escolhas = [](QWidget* pai) -> IEscolhas* { return new TmultESCOLHA(pai); };
  rUTILdefinirFABRICAcontroles(f);
  // The start-up makes the two grid-button pop-ups once.
  rGanchosSISTEMA().CriarPOPUPs = [] { rCriarPOPUPsBOTAO(); };
}
