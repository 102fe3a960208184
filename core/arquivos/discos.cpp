#include "core/arquivos/discos.h"

#include "core/estado/state.h"
#include "platform/machine.h"
#include "platform/paths.h"

QString rUTILdriveDE(const QString&) { return QString(); }

QString rUTILserialDISCO(const QString& texto) {
  const QString t = platform::normalisedPath(texto.trimmed());
  if (t.startsWith(u'/')) return platform::volumeSerial(t);
  // A drive is named by its first character; only the system's drive C stands for
  // something here.
  const bool driveC = !t.isEmpty() && (t.at(0) == u'C' || t.at(0) == u'c') && (t.size() == 1 || t.at(1) == u':');
  if (!driveC) return QString();
  return platform::volumeSerial(DirSYS.isEmpty() ? platform::programFolder() : DirSYS);
}
