// Every register form, built offscreen from its declaration table: the builder refuses
// nothing, each declared control stands on the form under its name, each field
// definition parses and each table named is declared.
#include "business/cadastros/cadastrobase.h"
#include "business/cadastros/tfrmagenciacomclientes.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/cadastros/tfrmempresaeventos.h"
#include "business/cadastros/tfrmequipes.h"
#include "business/cadastros/tfrmfornecedor.h"
#include "business/cadastros/tfrmfuncionarioscomfoto.h"
#include "business/acesso/tfrmgetsenha.h"
#include "business/cadastros/tfrmgruposbasico.h"
#include "business/cadastros/tfrmmotoristas.h"
#include "business/acesso/tfrmsenhaacessonew.h"
#include "business/acesso/tfrmsenhacomusuario.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/formularios.h"

#include <gtest/gtest-spi.h>

#include <functional>
#include <memory>

// Checks the register declarations from two sides. The first test pairs a factory with the
// declaration table of the same class, builds the form and hands both to the shared checker; it
// uses the fixture because the forms need its database, data module and registered classes. The
// second feeds a deliberately wrong table to the column check and expects it to complain, so that
// check cannot pass by accepting everything. A new form joins the first test by adding a row with
// its name, factory and table.
TEST_F(CadastrosTest, EveryRegisterBuildsFromItsDeclaration) {
  const struct {
    const char* tela;
    std::function<QWidget*()> criar;
    FormularioDECLARADO controles;
  } telas[] = {
      {"TfrmGetSENHA", [] { return new TfrmGetSENHA; }, TfrmGetSENHA::rControles()},
      {"TfrmClientePFsimples", [] { return new TfrmClientePFsimples; }, TfrmClientePFsimples::rControles()},
      {"TfrmEQUIPEs", [] { return new TfrmEQUIPEs; }, TfrmEQUIPEs::rControles()},
      {"TfrmAGENCIAcomCLIENTES", [] { return new TfrmAGENCIAcomCLIENTES; }, TfrmAGENCIAcomCLIENTES::rControles()},
      {"TfrmGRUPOsBASICO", [] { return new TfrmGRUPOsBASICO; }, TfrmGRUPOsBASICO::rControles()},
      {"TfrmMOTORISTAs", [] { return new TfrmMOTORISTAs; }, TfrmMOTORISTAs::rControles()},
      {"TfrmFORNECEDOR", [] { return new TfrmFORNECEDOR; }, TfrmFORNECEDOR::rControles()},
      {"TfrmFUNCIONARIOScomFOTO", [] { return new TfrmFUNCIONARIOScomFOTO; }, TfrmFUNCIONARIOScomFOTO::rControles()},
      {"TfrmEmpresaEVENTOs", [] { return new TfrmEmpresaEVENTOs; }, TfrmEmpresaEVENTOs::rControles()},
      {"TfrmSENHAcomUSUARIO", [] { return new TfrmSENHAcomUSUARIO; }, TfrmSENHAcomUSUARIO::rControles()},
      {"TfrmSenhaACESSOnew", [] { return new TfrmSenhaACESSOnew; }, TfrmSenhaACESSOnew::rControles()},
  };
  // The trace adds the form's name to failures raised inside the shared checker, which would
  // otherwise not show the row. Each form is destroyed at the end of its pass, before the next is
  // built.
  for (const auto& t : telas) {
    SCOPED_TRACE(t.tela);
    std::unique_ptr<QWidget> form(t.criar());
    rConferirFORMULARIO(form.get(), t.controles);
  }
}

namespace {

// A register whose entry names a column its table lacks.
void conferirCAMPOerrado() {
  FormularioDECLARADO t = TCadastroBASE::rLinhasCADASTRO(
      QStringLiteral("     MOTORISTA     "), {{"TABELAsCADASTRO", QStringList{"fMotorista;oNUM_MOTORISTA"}}});
  // Only dNOME may fail, through the extra final A in its column name. dVISTO carries NaoSALVAR
  // and must add no failure of its own.
  t += FormularioDECLARADO{
      {{}, "TDigite", "dNOME", {"tsDADOs", 8, 56}, {{"InfoDIGITE", "Nome;NOME_DO_MOTORISTAA;C;52;0;"}}},
      {{}, "TDigite", "dVISTO", {"tsDADOs", 8, 56}, {{"NaoSALVAR", true}, {"InfoDIGITE", "Visto;VISTO;C;5;0;"}}},
  };
  rConferirCAMPOsDAStabelas(t);
}

}  // namespace

// The macro passes only on exactly one non-fatal failure containing this text, so a second
// complaint, say about VISTO, would also break the test.
TEST(CadastrosDECLARADOs, AFieldThatIsNoColumnOfTheFormsTablesFailsTheCheck) {
  EXPECT_NONFATAL_FAILURE(conferirCAMPOerrado(), "the field NOME_DO_MOTORISTAA is no column of the edit bar's tables");
}
