// Every form of the start-up's screens, built offscreen from its declaration table: the
// builder refuses nothing (a refusal fails the test through the test programs' message
// handler), each declared control stands on the form, each field definition parses and
// each table named is declared.
#include "screens/tdadosconfiguracao.h"
#include "screens/tfrmcopiasys.h"
#include "screens/tfrminiciarsys.h"
#include "screens/tfrmlibmp.h"
#include "screens/tfrmselectempresa.h"
#include "screens/tfrmsenhasys.h"
#include "screens/tfrmsplash.h"
#include "screens/tfrmtabelasauxs.h"
#include "screens/tfrmzipfiles.h"
#include "tests/screens/telas_fixture.h"
#include "tests/support/formularios.h"

#include <functional>
#include <memory>

namespace {
QStringList declaradas() {
  QStringList r;
  for (const QString& o : TfrmTabelasAUXs::rOrigensGRADEs())
    if (rDeclaracaoTABELA(o.section(QLatin1Char(';'), 0, 0))) r << o;
  return r;
}
}  // namespace

using DeclaracoesTest = TelasTest;

TEST_F(DeclaracoesTest, EveryScreenBuildsFromItsDeclaration) {
  usarBANCO();
  const struct {
    const char* tela;
    std::function<QWidget*()> criar;
    FormularioDECLARADO controles;
    QStringList tabelas;
  } telas[] = {
      {"TfrmIniciarSYS", [] { return new TfrmIniciarSYS; }, TfrmIniciarSYS::rControles(), {}},
      {"TDADOsCONFIGURACAO", [] { return new TDADOsCONFIGURACAO; }, TDADOsCONFIGURACAO::rControles(), {}},
      {"TfrmSenhaSYS", [] { return new TfrmSenhaSYS; }, TfrmSenhaSYS::rControles(), {}},
      {"TfrmSelectEMPRESA", [] { return new TfrmSelectEMPRESA; }, TfrmSelectEMPRESA::rControles(), {}},
      {"TfrmSplash", [] { return new TfrmSplash; }, TfrmSplash::rControles(), {}},
      {"TfrmLibMP", [] { return new TfrmLibMP; }, TfrmLibMP::rControles(), {}},
      {"TfrmCopiaSYS", [] { return new TfrmCopiaSYS; }, TfrmCopiaSYS::rControles(), {}},
      {"TfrmZipFILEs", [] { return new TfrmZipFILEs; }, TfrmZipFILEs::rControles(), {}},
      // The raw table editor's grids: only the declared tables; the editor says on its
      // page that an undeclared one is not used in this installation.
      {"TfrmTabelasAUXs", [] { return new TfrmTabelasAUXs; }, TfrmTabelasAUXs::rControles(), declaradas()},
  };
  for (const auto& t : telas) {
    SCOPED_TRACE(t.tela);
    std::unique_ptr<QWidget> form(t.criar());
    rConferirFORMULARIO(form.get(), t.controles, t.tabelas);
  }
}
