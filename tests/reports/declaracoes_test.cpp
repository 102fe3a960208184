// Every report screen and dialog built offscreen from its declaration table: the builder
// refuses nothing, each declared control stands on the form, each field definition
// parses and each table named is declared.
#include "reports/screens/tfrmconfigprn.h"
#include "reports/screens/tfrmrelatorioconfig.h"
#include "reports/screens/tfrmrelsubpagar.h"
#include "reports/screens/tfrmrelsubreceber.h"
#include "reports/screens/tfrmscomissaoagencia.h"
#include "reports/screens/tfrmscomissaogerente.h"
#include "reports/screens/tfrmscomissaovendedor.h"
#include "reports/screens/tfrmspagarperiodo.h"
#include "reports/screens/tfrmspagarporfornecedor.h"
#include "reports/screens/tfrmspedidoemaberto.h"
#include "reports/screens/tfrmsreceberperiodo.h"
#include "reports/screens/tfrmsreceberporcliente.h"
#include "tests/reports/telas_fixture.h"
#include "tests/support/formularios.h"

#include <functional>
#include <memory>

using DeclaracoesRELATORIOTest = TelasRELATORIOTest;

// Builds the screens one after another and compares each with the controls it declares. A new
// screen needs one more row here: a name for the trace, a way to make it and its table.
TEST_F(DeclaracoesRELATORIOTest, EveryReportScreenBuildsFromItsDeclaration) {
  ContasCONFIG receber;
  // The shared account controls are declared from a configuration, which names the settlement
  // button; here it takes the receivables' name.
  receber.NomeQUITACAO = QStringLiteral("rbRECEBIMENTO");
  const FormularioDECLARADO comunsRECEBER = TfrmsCONTAS::rControlesCOMUNS(receber, 0);
  // The payables take the same shared controls from their own configuration, so one table could
  // not serve both families.
  const FormularioDECLARADO comunsPAGAR = TfrmsCONTAS::rControlesCOMUNS(rConfigPAGAR(false), 0);
  // Each row holds a factory and not a finished form, so a screen is made when its turn comes,
  // under its own trace. The account screens declare just what is their own; the common table is
  // added to it, or the comparison would lack the shared controls.
  const struct {
    const char* tela;
    std::function<QWidget*()> criar;
    FormularioDECLARADO controles;
  } telas[] = {
      {"TfrmConfigPRN", [] { return new TfrmConfigPRN; }, TfrmConfigPRN::rControles()},
      {"TfrmConfigPRNalfa", [] { return new TfrmConfigPRNalfa; }, TfrmConfigPRN::rControles()},
      {"TfrmRelatorioCONFIG", [] { return new TfrmRelatorioCONFIG; }, TfrmRelatorioCONFIG::rControles()},
      {"TfrmsReceberPORcliente", [] { return new TfrmsReceberPORcliente; },
       TfrmsReceberPORcliente::rControles() + comunsRECEBER},
      {"TfrmsReceberPERIODO", [] { return new TfrmsReceberPERIODO; },
       TfrmsReceberPERIODO::rControles() + comunsRECEBER},
      {"TfrmsPagarPORfornecedor", [] { return new TfrmsPagarPORfornecedor; },
       TfrmsPagarPORfornecedor::rControles() + comunsPAGAR},
      {"TfrmsPagarPERIODO", [] { return new TfrmsPagarPERIODO; }, TfrmsPagarPERIODO::rControles() + comunsPAGAR},
      {"TfrmsPedidoEMaberto", [] { return new TfrmsPedidoEMaberto; }, TfrmsPedidoEMaberto::rControles()},
      {"TfrmRELsubRECEBER", [] { return new TfrmRELsubRECEBER; }, TfrmRELsubRECEBER::rControles()},
      {"TfrmRELsubPAGAR", [] { return new TfrmRELsubPAGAR; }, TfrmRELsubPAGAR::rControles()},
      {"TfrmsCOMISSAOvendedor", [] { return new TfrmsCOMISSAOvendedor; }, TfrmsCOMISSAO::rControles()},
      {"TfrmsCOMISSAOgerente", [] { return new TfrmsCOMISSAOgerente; }, TfrmsCOMISSAO::rControles()},
      {"TfrmsCOMISSAOagencia", [] { return new TfrmsCOMISSAOagencia; }, TfrmsCOMISSAO::rControles()},
  };
  for (const auto& t : telas) {
    SCOPED_TRACE(t.tela);
    // The pointer owns the form and destroys it at the end of the round, before the next screen is
    // made.
    std::unique_ptr<QWidget> form(t.criar());
    rConferirFORMULARIO(form.get(), t.controles);
  }
}
