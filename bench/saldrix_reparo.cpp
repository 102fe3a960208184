// The repair of a database file of about 100 MB (safety copy, gfix, backup, restore
// and the swap) against plain "gbak -b" and "gbak -c" of the same file, with the options
// the repair gives gbak ("-g -b -l": no garbage collection, limbo transactions ignored).
// BM_ReparoINTERCALADO runs both in the same rounds, their order alternating, so that
// neither always runs right after the set-up or after the other.
#include "bench/ambiente.h"
#include "entry/tdigite.h"
#include "repair/tfrmsaldrix.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace {

// A database file of about 120 MB, closed, and a data folder to repair copies of it in.
struct Ambiente {
  AmbienteFIREBIRD base{"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(900))"};
  QString modelo;
  bool ok = false;

  Ambiente() {
    if (!base.ok) return;
    QSqlDatabase db = rConexaoSERVIDOR(1);
    {
      QSqlQuery q(db);
      db.transaction();
      q.prepare(QStringLiteral("INSERT INTO T (ID, TEXTO) VALUES (?, ?)"));
      quint32 semente = 12345;
      QString texto(900, QLatin1Char(' '));
      for (int i = 1; i <= 110000; ++i) {
        // Letters that do not compress, as real rows rarely do.
        for (QChar& c : texto) {
          semente = semente * 1103515245u + 12345u;
          c = QLatin1Char(static_cast<char>('a' + (semente >> 16) % 26));
        }
        q.addBindValue(i);
        q.addBindValue(texto);
        if (!q.exec()) {
          std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
          return;
        }
      }
      db.commit();
    }
    rDesconectarTODOSbancos();
    modelo = base.banco.filePath(QStringLiteral("bench.fdb"));
    ok = true;
  }

  QString novaPASTA() {
    const QString Pasta = base.home.filePath(QStringLiteral("BDados/"));
    QDir(Pasta).removeRecursively();
    QDir().mkpath(Pasta);
    QFile::copy(modelo, Pasta + QStringLiteral("fV2FDB.FDB"));
    return Pasta;
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

void gbakBackupERestore(const QString& gbak, const QString& Pasta) {
  QProcess::execute(gbak, {QStringLiteral("-g"), QStringLiteral("-b"), QStringLiteral("-l"),
                           Pasta + QStringLiteral("fV2FDB.FDB"), Pasta + QStringLiteral("b.fbk")});
  QProcess::execute(gbak, {QStringLiteral("-c"), Pasta + QStringLiteral("b.fbk"), Pasta + QStringLiteral("novo.fdb")});
}

void BM_GbakBackupERestore(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem Firebird");
  const QString gbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
  for (auto _ : state) {
    state.PauseTiming();
    const QString Pasta = a.novaPASTA();
    state.ResumeTiming();
    gbakBackupERestore(gbak, Pasta);
  }
  state.counters["MB"] = QFileInfo(a.modelo).size() / 1e6;
}
BENCHMARK(BM_GbakBackupERestore)->Unit(benchmark::kSecond)->Iterations(3);

// The parts of the repair beyond the two gbak runs: gfix and the safety copy.
void BM_GfixECopia(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem Firebird");
  const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
  for (auto _ : state) {
    state.PauseTiming();
    const QString Pasta = a.novaPASTA();
    state.ResumeTiming();
    if (state.range(0) == 0)
      QProcess::execute(gfix, {QStringLiteral("-m"), QStringLiteral("-i"), Pasta + QStringLiteral("fV2FDB.FDB")});
    else
      QFile::copy(Pasta + QStringLiteral("fV2FDB.FDB"), Pasta + QStringLiteral("copia.fdb"));
  }
}
BENCHMARK(BM_GfixECopia)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole repair (DelayFIX: with gfix) or the second repair of a double run.
void BM_ReparoSALDRIX(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem Firebird");
  TfrmSaldrix f;
  f.dSEGUNDOs->ME->setText(QStringLiteral("600"));
  int falhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    a.novaPASTA();
    state.ResumeTiming();
    if (!f.rCorrigirLOCAL(state.range(0) != 0, false)) ++falhas;
  }
  state.counters["falhas"] = falhas;
}
BENCHMARK(BM_ReparoSALDRIX)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(3);

double mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Each round repairs one fresh copy (with gfix) and backs up and restores another,
// alternating which goes first; the counters give the medians in seconds and their ratio.
void BM_ReparoINTERCALADO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem Firebird");
  const QString gbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
  TfrmSaldrix f;
  f.dSEGUNDOs->ME->setText(QStringLiteral("600"));
  std::vector<double> reparo, plano;
  int volta = 0, falhas = 0;
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      const bool doREPARO = (volta + k) % 2 == 0;
      const QString Pasta = a.novaPASTA();
      QElapsedTimer t;
      t.start();
      if (doREPARO) {
        if (!f.rCorrigirLOCAL(true, false)) ++falhas;
        reparo.push_back(t.nsecsElapsed() / 1e9);
      } else {
        gbakBackupERestore(gbak, Pasta);
        plano.push_back(t.nsecsElapsed() / 1e9);
      }
    }
    ++volta;
  }
  state.counters["reparo_s"] = mediana(reparo);
  state.counters["gbak_s"] = mediana(plano);
  state.counters["razao"] = mediana(plano) > 0 ? mediana(reparo) / mediana(plano) : 0;
  state.counters["falhas"] = falhas;
}
BENCHMARK(BM_ReparoINTERCALADO)->Unit(benchmark::kSecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
