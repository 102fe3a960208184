// Reading settings the way start-up does: many keys of one file, one after another.
#include "core/arquivos/inifiles.h"
#include "platform/inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <utime.h>

namespace {

// A settings file of 8 sections with 40 keys each, its times set in the past as they
// are for a file that nobody is writing.
struct Arquivo {
  QTemporaryDir dir;
  QString path;
  Arquivo() {
    path = dir.filePath("Rodavo2.INI");
    QByteArray bytes;
    for (int s = 0; s < 8; ++s) {
      bytes += "[SERVIDOR" + QByteArray::number(s) + "]\r\n";
      for (int k = 0; k < 40; ++k)
        bytes += "Chave" + QByteArray::number(k) + "=C:\\Quintara\\Dados\\valor " + QByteArray::number(k) + "\r\n";
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    struct utimbuf old {
      1000000000, 1000000000
    };
    ::utime(QFile::encodeName(path).constData(), &old);
  }
};

void BM_LerChaves(benchmark::State& state) {
  Arquivo a;
  platform::IniFile::clearCache();
  for (auto _ : state) {
    QString v;
    for (int s = 0; s < 8; ++s)
      for (int k = 0; k < 40; k += 4) {
        rUTILlerINI(a.path, "servidor" + QString::number(s), "CHAVE" + QString::number(k), v);
        benchmark::DoNotOptimize(v);
      }
  }
  state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_LerChaves);

// The same reads when every read finds the file changed.
void BM_LerChavesArquivoMudado(benchmark::State& state) {
  Arquivo a;
  for (auto _ : state) {
    QString v;
    for (int s = 0; s < 8; ++s)
      for (int k = 0; k < 40; k += 4) {
        platform::IniFile::clearCache();
        rUTILlerINI(a.path, "SERVIDOR" + QString::number(s), "Chave" + QString::number(k), v);
        benchmark::DoNotOptimize(v);
      }
  }
  state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_LerChavesArquivoMudado);

void BM_GravarChave(benchmark::State& state) {
  Arquivo a;
  int n = 0;
  for (auto _ : state) rUTILgravarINI(a.path, "SISTEMA", "RESETEXE", (++n % 2) ? "S" : "N");
}
BENCHMARK(BM_GravarChave);

}  // namespace

BENCHMARK_MAIN();
