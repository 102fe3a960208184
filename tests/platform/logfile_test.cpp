#include "platform/logfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ler(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The log reaches a file a user can send, with date and time; a full file becomes
// ".1" (and ".1" becomes ".2"), the oldest beyond the kept ones is dropped; once the file
// is closed, nothing more goes to it.
TEST(ArquivoLOG, MessagesGoToAFileThatTurnsOverWhenFull) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("kovamar.log"));
  ASSERT_TRUE(platform::startLogFile(arquivo, 300, 2));
  EXPECT_EQ(platform::logFile(), arquivo);
  qWarning("primeira mensagem ção");
  const QByteArray primeira = ler(arquivo);
  EXPECT_TRUE(primeira.contains("aviso: primeira mensagem ção")) << primeira.constData();
  EXPECT_EQ(primeira.at(4), '-');  // yyyy-MM-dd first
  EXPECT_EQ(QFile::permissions(arquivo) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

  for (int i = 0; i < 40; ++i) qWarning("linha %d de um registro que cresce", i);
  EXPECT_TRUE(QFile::exists(arquivo + QStringLiteral(".1")));
  EXPECT_TRUE(QFile::exists(arquivo + QStringLiteral(".2")));
  EXPECT_FALSE(QFile::exists(arquivo + QStringLiteral(".3")));
  EXPECT_LT(QFile(arquivo).size(), 300);
  EXPECT_TRUE(ler(arquivo + QStringLiteral(".1")).contains("de um registro que cresce"));
  EXPECT_FALSE(ler(arquivo).contains("primeira mensagem"));

  platform::stopLogFile();
  EXPECT_TRUE(platform::logFile().isEmpty());
  const qint64 antes = QFile(arquivo).size();
  qWarning("depois de fechado");
  EXPECT_EQ(QFile(arquivo).size(), antes);

  // A file that cannot be made leaves the log on standard error.
  EXPECT_FALSE(platform::startLogFile(pasta.filePath(QStringLiteral("nada/kovamar.log"))));
  EXPECT_TRUE(platform::logFile().isEmpty());
}
