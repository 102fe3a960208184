// The schema pass of a start over the 130 table declarations on a complete embedded
// Firebird database (every table made by the earlier starts):
//   BM_EsquemaCOMcache  every cache entry present (CAMPOS.INI, TAMANHO.INI, INDICES.INI
//                       and the .STC marks): what a normal start costs;
//   BM_EsquemaSEMcache  the same pass with the three INI caches removed, so that every
//                       table is opened and its columns, sizes and indexes read.
// Run: build the target bench_esquema and start build/bench/bench_esquema.
#include "app/declaracoestabelas.h"
#include "app/tft.h"
#include "bench/ambiente.h"
#include "ui/controles/menus.h"
#include "platform/inifile.h"

#include <QFile>

namespace {

struct Ambiente : AmbienteFIREBIRD {
  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    ok = false;
    TerminalSYS = QStringLiteral("ESTACAO1");
    rUTILcriarTABELASporMENU();
    QStringList nomes;
    for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs()) nomes << d.NOMEdaTABELAsys.toUpper();
    QFile v2db(DirSYS + QStringLiteral("V2DB.MI"));
    v2db.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!v2db.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    v2db.write(nomes.join(QStringLiteral("\r\n")).toUtf8());
    v2db.close();
    // Three starts: create, mark, cache. The restart after the first one reconnects.
    for (int partida = 0; partida < 3; ++partida) {
      passo();
      if (ReiniciarSYS) {
        rDesconectarBANCO(1);
        QString erro;
        if (!rConectarSERVIDOR(1, &erro)) {
          std::fprintf(stderr, "conexão: %s\n", qPrintable(erro));
          return;
        }
      }
    }
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"));
    ok = q.next() && q.value(0).toInt() == 130;
    if (!ok) std::fprintf(stderr, "o esquema completo não foi criado\n");
  }
  static void passo() {
    TabelasSYS.clear();
    ReiniciarSYS = false;
    rCriarESQUEMA();
  }
  static void semCACHE() {
    for (const char* f : {"CAMPOS.INI", "TAMANHO.INI", "INDICES.INI"})
      QFile::remove(DirTRABsys + QString::fromLatin1(f));
    platform::IniFile::clearCache();
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

void medir(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

void BM_EsquemaCOMcache(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  Ambiente::passo();  // fills whatever a previous benchmark's removal left out
  for (auto _ : state) Ambiente::passo();
}
BENCHMARK(BM_EsquemaCOMcache)->Apply(medir);

void BM_EsquemaSEMcache(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    state.PauseTiming();
    Ambiente::semCACHE();
    state.ResumeTiming();
    Ambiente::passo();
  }
}
BENCHMARK(BM_EsquemaSEMcache)->Apply(medir);

}  // namespace

int main(int argc, char** argv) {
  const int r = rodarBENCHMARKs(argc, argv);
  rLiberarESQUEMA();
  return r;
}
