// The log-in's check on an embedded Firebird file: a refused password of a user of fSenha
// (the stored PBKDF2 hash run once) against the same refusal for a user who is not
// there (the hash run on a value nobody types, so that the answer takes as long). Each
// run starts with no refusal counted, so no wait is added. The two times should be
// alike; the tests check the work (the hash run for both), this gives the times.
#include "app/fv1.h"
#include "bench/ambiente.h"
#include "bench/declaradas.h"
#include "core/seguranca/hashsenha.h"
#include "screens/estado.h"
#include "screens/tfrmsenhasys.h"

#include <QLoggingCategory>

namespace {

struct Ambiente : AmbienteFIREBIRD {
  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    ok = false;
    // Every refusal is logged; not here.
    QLoggingCategory::setFilterRules(QStringLiteral("kovamar.login.warning=false"));
    if (!criarTABELAsDECLARADAS({QStringLiteral("fSenha"), QStringLiteral("fEmpresa")})) return;
    executar(QStringLiteral("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('S1', 'GERENTE', '") +
             rUTILhashSENHA(QStringLiteral("Abre Te"), true) + QStringLiteral("')"));
    ok = rCriarMODULOsDADOS() != nullptr;
    // The first refusal of an unknown user also makes the hash it compares with.
    recusar("NINGUEM");
  }
  static bool recusar(const char* Usuario) {
    TelasESTADO.FalhasLOGIN = 0;
    return !rSenhaOK(QString::fromLatin1(Usuario), QStringLiteral("errada"));
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

// Wall time beside the CPU time of the whole process.
void medir(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Repetitions(7)->ReportAggregatesOnly(true);
}

// A refusal for the user; GERENTE is in fSenha, NINGUEM is not.
void BM_Login(benchmark::State& state, const char* Usuario) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state)
    if (!Ambiente::recusar(Usuario)) return state.SkipWithError("a senha passou");
}
BENCHMARK_CAPTURE(BM_Login, CONHECIDO, "GERENTE")->Apply(medir);
BENCHMARK_CAPTURE(BM_Login, DESCONHECIDO, "NINGUEM")->Apply(medir);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
