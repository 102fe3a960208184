#include "entry/instalar.h"

#include "core/entrycontrols.h"
#include "entry/tclb.h"
#include "entry/tdigite.h"

void rENTRYinstalarCONTROLES() {
  FabricaCONTROLES f;
  f.Digitacao = [](QWidget* pai) -> IDigitacao* { return new TDigite(pai); };
  f.Escolhas = [](QWidget* pai) -> IEscolhas* { return new TmultESCOLHA(pai); };
  rUTILdefinirFABRICAcontroles(f);
}
