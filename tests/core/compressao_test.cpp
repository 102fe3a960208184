/*
 * Checks that files compressed to a zlib stream come back unchanged, read both by zlib itself and
 * by the matching decompression routine, and what happens to the target when the source is missing
 * or damaged. The tests work on files in a temporary directory that goes away with the fixture.
 */
#include "core/arquivos/compressao.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zlib.h>

namespace {

class Compressao : public ::testing::Test {
protected:
  QString caminho(const char* nome) const { return dir.filePath(QLatin1String(nome)); }
  void gravar(const QString& c, const QByteArray& bytes) {
    QFile f(c);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened gives a marker text, so a missing file is not mistaken for an
  // empty one.
  static QByteArray ler(const QString& c) {
    QFile f(c);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
  }
  QTemporaryDir dir;
};

TEST_F(Compressao, FilesComeBackByteForByteFromAStandardZlibStream) {
  QByteArray texto;
  for (int i = 0; i < 5000; ++i) texto += "linha " + QByteArray::number(i % 37) + "\r\n";
  QByteArray aleatorio(70000, Qt::Uninitialized);
  for (char& c : aleatorio) c = char(QRandomGenerator::global()->generate());
  for (const QByteArray& original : {texto, aleatorio, QByteArray(), QByteArray(1, '\0')}) {
    gravar(caminho("a.bin"), original);
    rUTILcomprimirARQUIVO(caminho("a.bin"), caminho("a.zip"));
    const QByteArray z = ler(caminho("a.zip"));
    ASSERT_TRUE(z.startsWith("\x78\xDA")) << original.size();
    // Any zlib reader reads it.
    QByteArray volta(original.size() + 1, Qt::Uninitialized);
    // Goes in as the buffer's capacity and comes back as the bytes written. The spare byte keeps
    // the buffer from being empty for the empty original.
    uLongf n = uLongf(volta.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(volta.data()), &n, reinterpret_cast<const Bytef*>(z.constData()),
                         uLong(z.size())),
              Z_OK);
    EXPECT_EQ(volta.left(qsizetype(n)), original);
    rUTILdescomprimirARQUIVO(caminho("a.zip"), caminho("a.volta"));
    EXPECT_EQ(ler(caminho("a.volta")), original);
  }
  // The file still holds the loop's last case, a single zero byte.
  EXPECT_LT(ler(caminho("a.zip")).size(), 20);
}

TEST_F(Compressao, AMissingSourceChangesNothingAndABadStreamLeavesNoTarget) {
  gravar(caminho("velho.zip"), "velho");
  rUTILcomprimirARQUIVO(caminho("nao.bin"), caminho("velho.zip"));
  EXPECT_EQ(ler(caminho("velho.zip")), "velho");

  gravar(caminho("ruim.zip"), "isto nao e zlib");
  gravar(caminho("saida.bin"), "antigo");
  // The older target must be gone too, or its content could pass for the result.
  rUTILdescomprimirARQUIVO(caminho("ruim.zip"), caminho("saida.bin"));
  EXPECT_FALSE(QFile::exists(caminho("saida.bin")));

  // A stream cut short is no stream either.
  gravar(caminho("b.bin"), QByteArray(10000, 'x') + QByteArray("fim"));
  rUTILcomprimirARQUIVO(caminho("b.bin"), caminho("b.zip"));
  // Cutting six bytes removes the four-byte checksum and the end of the data.
  gravar(caminho("cortado.zip"), ler(caminho("b.zip")).chopped(6));
  rUTILdescomprimirARQUIVO(caminho("cortado.zip"), caminho("cortado.bin"));
  EXPECT_FALSE(QFile::exists(caminho("cortado.bin")));
}

}  // namespace
