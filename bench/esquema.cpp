// The schema pass of a start over the 130 table declarations on a complete embedded
// Firebird database (every table made by the earlier starts):
//   BM_EsquemaCOMcache  every cache entry present (CAMPOS.INI, TAMANHO.INI, INDICES.INI
//                       and the .STC marks): what a normal start costs;
//   BM_EsquemaSEMcache  the same pass with the three INI caches removed, so that every
//                       table is opened and its columns, sizes and indexes read.
//   BM_EsquemaPRIMEIRApartida  the pass of a first start: every table created on a new
//                       empty database (no caches, no marks);
//   BM_ScriptUNICO      the same objects (extracted from the complete database with
//                       isql -x) created by isql in one transaction on a new database.
// Run: build the target bench_esquema and start build/bench/bench_esquema.
#include "app/declaracoestabelas.h"
#include "app/tft.h"
#include "bench/ambiente.h"
#include "ui/controles/menus.h"
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QProcess>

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

// New empty databases for the first-start figures, server 1 moved to each in turn.
struct BancoNOVO {
  QTemporaryDir pasta;
  QString original = ServidoresSYS[1].DataBASEname;
  int n = 0;
  // A new empty database file; with `conectar`, server 1 is moved to it and the caches
  // and marks of the earlier starts are removed.
  QString criar(bool conectar) {
    const QString arquivo = pasta.filePath(QStringLiteral("novo%1.fdb").arg(++n));
    QString erro;
    if (!platform::createFirebirdDatabase(arquivo, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), &erro))
      return std::fprintf(stderr, "%s\n", qPrintable(erro)), QString();
    if (conectar) {
      rDesconectarBANCO(1);
      ServidoresSYS[1].DataBASEname = arquivo;
      if (!rConectarSERVIDOR(1, &erro)) return std::fprintf(stderr, "%s\n", qPrintable(erro)), QString();
      Ambiente::semCACHE();
      QDir(DirTRABsys + QStringLiteral("Struct")).removeRecursively();
      if (!DirSTRUCTsys.isEmpty()) QDir(DirSTRUCTsys).removeRecursively();
    }
    return arquivo;
  }
  ~BancoNOVO() {
    rDesconectarBANCO(1);
    ServidoresSYS[1].DataBASEname = original;
    rConectarSERVIDOR(1);
  }
};

QProcessEnvironment ambienteISQL() {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
  e.insert(QStringLiteral("ISC_PASSWORD"), QStringLiteral("masterkey"));
  return e;
}

// Runs isql on the database with the script as its input; its output, empty on failure.
QByteArray isql(const QStringList& argumentos, const QByteArray& entrada = QByteArray()) {
  QProcess p;
  p.setProcessEnvironment(ambienteISQL());
  p.start(QStringLiteral("isql-fb"), argumentos);
  if (!p.waitForStarted(10000)) return {};
  p.write(entrada);
  p.closeWriteChannel();
  if (!p.waitForFinished(600000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput();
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

void BM_EsquemaPRIMEIRApartida(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  BancoNOVO novo;
  for (auto _ : state) {
    state.PauseTiming();
    if (novo.criar(true).isEmpty()) return state.SkipWithError("banco novo");
    state.ResumeTiming();
    Ambiente::passo();
  }
  QSqlQuery q(rConexaoSERVIDOR(1));
  q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"));
  if (!q.next() || q.value(0).toInt() != 130) state.SkipWithError("o esquema não foi criado");
}
BENCHMARK(BM_EsquemaPRIMEIRApartida)->Apply(medir);

void BM_ScriptUNICO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  // The complete database's objects, in one transaction.
  QByteArray script = isql({QStringLiteral("-x"), ServidoresSYS[1].DataBASEname});
  if (script.isEmpty()) return state.SkipWithError("isql -x");
  QByteArrayList linhas = script.split('\n');
  linhas.removeIf([](const QByteArray& l) {
    const QByteArray t = l.trimmed().toUpper();
    return t.startsWith("COMMIT WORK") || t.startsWith("SET AUTODDL") || t.startsWith("SET SQL DIALECT");
  });
  script = "SET AUTODDL OFF;\n" + linhas.join('\n') + "\nCOMMIT WORK;\n";
  BancoNOVO novo;
  for (auto _ : state) {
    state.PauseTiming();
    const QString arquivo = novo.criar(false);
    if (arquivo.isEmpty()) return state.SkipWithError("banco novo");
    state.ResumeTiming();
    isql({QStringLiteral("-q"), QStringLiteral("-b"), arquivo}, script);
    state.PauseTiming();
    const QByteArray n =
        isql({QStringLiteral("-q"), arquivo}, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0;\n");
    if (!n.contains("130")) return state.SkipWithError("o script não criou as tabelas");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ScriptUNICO)->Apply(medir);

}  // namespace

int main(int argc, char** argv) {
  const int r = rodarBENCHMARKs(argc, argv);
  rLiberarESQUEMA();
  return r;
}
