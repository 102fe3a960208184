#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

} // namespace platform
