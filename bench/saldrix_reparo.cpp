// The repair of a database file of about 100 MB (safety copy, gfix, backup, restore
// and the swap) against plain "gbak -b" and "gbak -c" of the same file.
#include "core/state.h"
#include "entry/tdigite.h"
#include "platform/firebird.h"
#include "platform/presenter.h"
#include "repair/tfrmsaldrix.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

struct Ambiente {
  QTemporaryDir home;
  QString modelo;
  platform::ScriptedPresenter caixas;
  bool ok = false;

  Ambiente() {
    qputenv("KOVAMAR_HOME", home.path().toUtf8());
    platform::setPresenter(&caixas);
    rUTILprepararESTADO();
    QString erro;
    modelo = home.filePath(QStringLiteral("modelo.fdb"));
    if (!platform::prepareFirebird(home.path(), &erro) ||
        !platform::createFirebirdDatabase(modelo, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), &erro) ||
        !platform::openFirebird(QStringLiteral("m"), modelo, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), &erro)) {
      std::fprintf(stderr, "Firebird: %s\n", qPrintable(erro));
      return;
    }
    {
      QSqlDatabase db = QSqlDatabase::database(QStringLiteral("m"));
      QSqlQuery q(db);
      q.exec(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(900))"));
      db.transaction();
      q.prepare(QStringLiteral("INSERT INTO T (ID, TEXTO) VALUES (?, ?)"));
      // Rows until the file holds about 100 MB.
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
    platform::closeFirebird(QStringLiteral("m"));
    ok = true;
  }

  QString novaPASTA() {
    const QString Pasta = home.filePath(QStringLiteral("BDados/"));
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

void BM_GbakBackupERestore(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem Firebird");
  const QString gbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
  for (auto _ : state) {
    state.PauseTiming();
    const QString Pasta = a.novaPASTA();
    state.ResumeTiming();
    QProcess::execute(gbak, {QStringLiteral("-b"), Pasta + QStringLiteral("fV2FDB.FDB"), Pasta + QStringLiteral("b.fbk")});
    QProcess::execute(gbak, {QStringLiteral("-c"), Pasta + QStringLiteral("b.fbk"), Pasta + QStringLiteral("novo.fdb")});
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

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
