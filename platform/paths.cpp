/*
 * Works out the folders the program uses and brings path text into one form. The program folder is
 * looked for in the environment, then beside the executable, then in the current folder, and
 * leaves through withSlash so that a file name can be appended directly. privateFolder tries two
 * places through ownPrivateFolder and answers an empty text when neither passes.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString withSlash(const QString& folder) {
  if (folder.isEmpty() || folder.endsWith('/')) return folder;
  return folder + '/';
}

QString normalisedPath(const QString& path) {
  QString p = path;
  p.replace('\\', '/');
  return p;
}

QString programFolder() {
  const QString home = qEnvironmentVariable("KOVAMAR_HOME");
  if (!home.isEmpty()) return withSlash(QDir::cleanPath(QDir(home).absolutePath()));
  if (QCoreApplication::instance()) return withSlash(QCoreApplication::applicationDirPath());
  return withSlash(QDir::currentPath());
}

namespace {

// Creates the folder with mode 0700 when missing, then answers whether it is a real
// folder of this user closed to everyone else. `narrow` first closes one of ours that
// is open to others.
bool ownPrivateFolder(const QString& path, bool narrow) {
  const QByteArray name = QFile::encodeName(path);
  // EEXIST is no failure: what the existing entry really is gets settled below.
  if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat does not follow links, so a link to a folder fails S_ISDIR whatever its target is.
  if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  // 077 covers the group and other bits: a 0750 folder leaves 050 and is refused, or set to 0700
  // with narrow.
  if ((st.st_mode & 077) != 0) {
    if (!narrow || ::chmod(name.constData(), 0700) != 0) return false;
  }
  return true;
}

}  // namespace

QString privateFolder(const QString& preferred, const QString& fallbackName, QString* reason) {
  if (!preferred.isEmpty() && ownPrivateFolder(preferred, false)) return preferred;
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  const QString fallback =
      cache.isEmpty() ? QString() : QDir::cleanPath(cache + QStringLiteral("/kovamar/") + fallbackName);
  // mkpath makes only the parents, so that the last folder is created by mkdir with mode 0700.
  if (!fallback.isEmpty() && QDir().mkpath(QFileInfo(fallback).path()) && ownPrivateFolder(fallback, true))
    return fallback;
  if (reason)
    *reason = QStringLiteral(
                  "Nenhuma pasta segura para %1: %2 não é uma pasta do usuário com acesso só dele, e %3 "
                  "não pôde ser criada assim")
                  .arg(fallbackName, preferred, fallback.isEmpty() ? QStringLiteral("a pasta de cache") : fallback);
  return QString();
}

}  // namespace platform
