/*
 * Checks which folder platform::privateFolder picks when the preferred path is absent, already
 * private, or in a state that others could have arranged. Each case prepares a path, calls the
 * function and inspects the folder returned; the fallback location follows XDG_CACHE_HOME, which
 * the test sets for the process and removes at the end.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a link is reported as itself and not as its target. If the call fails, the zeroed
// struct gives 0.
mode_t permissoesDE(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st.st_mode & 0777;
}

}  // namespace

// A predictable runtime folder is used only when it is the user's own real folder
// with mode 0700; anything another user could have made or opened falls back to a
// private folder under the user's cache folder.
TEST(PrivateFolder, PredictableFoldersAreUsedOnlyWhenPrivate) {
  QTemporaryDir tmp;
  QTemporaryDir cacheHome;
  qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
  const QString fallback = cacheHome.path() + "/kovamar/runtime";
  struct Caso {
    const char* nome;
    std::function<void(const QString&)> preparar;
    bool usaPREFERIDA;
  };
  const QList<Caso> casos = {
      {"missing: created private", [](const QString&) {}, true},
      {"ours with 0700", [](const QString& p) { ::mkdir(QFile::encodeName(p).constData(), 0700); }, true},
      {"ours but open to others",
       [](const QString& p) {
         QDir().mkpath(p);
         ::chmod(QFile::encodeName(p).constData(), 0777);
       },
       false},
      {"a link to a private folder",
       [&](const QString& p) {
         const QString alvo = p + "-alvo";
         ::mkdir(QFile::encodeName(alvo).constData(), 0700);
         // The target is private and ours, so only the link itself can be the ground for refusal.
         QFile::link(alvo, p);
       },
       false},
      {"a file",
       [](const QString& p) {
         QFile f(p);
         f.open(QIODevice::WriteOnly);
       },
       false},
      {"another user's",
       [](const QString& p) {
         ::mkdir(QFile::encodeName(p).constData(), 0700);
         // Only root can give a folder away. For other users it stays their own with 0700, hence
         // the expected result depends on geteuid.
         if (::geteuid() == 0) (void)::chown(QFile::encodeName(p).constData(), 65534, 65534);
       },
       ::geteuid() != 0},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString preferida = tmp.path() + "/kovamar-" + QString::number(n++);
    c.preparar(preferida);
    // Removes what the previous case left, so that the fallback has to be created anew with the
    // right mode.
    QDir(fallback).removeRecursively();
    QString motivo;
    const QString usada = platform::privateFolder(preferida, "runtime", &motivo);
    EXPECT_EQ(usada, c.usaPREFERIDA ? preferida : fallback);
    EXPECT_TRUE(QFileInfo(usada).isDir());
    EXPECT_EQ(permissoesDE(usada), mode_t(0700));
    EXPECT_TRUE(motivo.isEmpty());
  }
  // Nothing safe: the preferred folder is open and the cache folder is a file.
  const QString aberta = tmp.path() + "/aberta";
  QDir().mkpath(aberta);
  ::chmod(QFile::encodeName(aberta).constData(), 0777);
  QFile arquivo(tmp.path() + "/cache-arquivo");
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.close();
  // No folder can be made below a regular file, so the fallback fails as well and the result is
  // empty with a reason.
  qputenv("XDG_CACHE_HOME", QFile::encodeName(arquivo.fileName()));
  QString motivo;
  EXPECT_TRUE(platform::privateFolder(aberta, "firebird", &motivo).isEmpty());
  EXPECT_TRUE(motivo.contains("firebird") && motivo.contains(aberta)) << motivo.toStdString();
  qunsetenv("XDG_CACHE_HOME");
}
