// A 64 MB backup file zipped into a set of 720 KB volumes (rZipVOLUMEs) against libzip
// writing the same file into one archive with the same compression. Target: the set
// within 1.3 times the single archive.
#include "app/volumeszip.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <zip.h>

namespace {

// Rows of a backup: fixed texts, codes and amounts that vary, and a share of bytes
// that do not compress (pictures, blobs).
struct Copia {
  QTemporaryDir dir;
  QString arquivo;
  Copia() {
    arquivo = dir.filePath(QStringLiteral("Copia_14-12-26.FBK"));
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    QRandomGenerator g(11);
    QByteArray bloco;
    const qint64 total = 64ll * 1024 * 1024;
    while (f.size() < total) {
      bloco.clear();
      for (int i = 0; i < 200; ++i) {
        bloco += "CLIENTE " + QByteArray::number(g.bounded(100000)) + ";RUA DAS FLORES, " +
                 QByteArray::number(g.bounded(2000)) + ";" + QByteArray::number(g.generateDouble() * 10000, 'f', 2) +
                 ";SAO PAULO;SP;";
        if (i % 10 == 0)
          for (int k = 0; k < 64; ++k) bloco += char(g.generate() & 0xff);
      }
      f.write(bloco.left(int(qMin<qint64>(bloco.size(), total - f.size()))));
    }
  }
};

Copia& copia() {
  static Copia c;
  return c;
}

void BM_ZipVOLUMEs(benchmark::State& state) {
  const QString origem = copia().arquivo;
  QTemporaryDir destino;
  for (auto _ : state) {
    if (!rZipVOLUMEs(origem, QStringLiteral("cnpj12345678000195.Segunda-"), destino.path(), 720))
      state.SkipWithError("rZipVOLUMEs failed");
  }
}
BENCHMARK(BM_ZipVOLUMEs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_ZipUmARQUIVO(benchmark::State& state) {
  const QByteArray origem = QFile::encodeName(copia().arquivo);
  QTemporaryDir destino;
  const QByteArray alvo = QFile::encodeName(destino.filePath(QStringLiteral("um.ZIP")));
  for (auto _ : state) {
    QFile::remove(QString::fromLocal8Bit(alvo));
    int erro = 0;
    zip_t* z = zip_open(alvo.constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    zip_source_t* s = zip_source_file(z, origem.constData(), 0, -1);
    const zip_int64_t i = zip_file_add(z, "Copia_14-12-26.FBK", s, ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 0);
    if (zip_close(z) != 0) state.SkipWithError("zip_close failed");
  }
}
BENCHMARK(BM_ZipUmARQUIVO)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
