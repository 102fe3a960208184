/*
 * Answers questions about the host, the user and the volume under a path through Qt and POSIX
 * calls. Failures come back as empty values, or as the -1 defaults of DiskSpace, and volumeSerial
 * builds on volumeId.
 */
#include "platform/machine.h"

#include <QFile>
#include <QSysInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <vector>

namespace platform {

QString computerName() { return QSysInfo::machineHostName(); }

QString userName() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf may give -1 for no fixed limit, hence the fallback size.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // A missing entry is no error for getpwuid_r: it returns 0 and leaves found null.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
      *found->pw_name)
    return QString::fromLocal8Bit(found->pw_name);
  // Containers may run under a user id with no entry in the user database.
  for (const char* name : {"LOGNAME", "USER"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return value;
  }
  return QString();
}

std::optional<quint64> volumeId(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  const QByteArray native = QFile::encodeName(path);
  struct statvfs vfs {};
  if (::statvfs(native.constData(), &vfs) != 0) return std::nullopt;
  if (vfs.f_fsid != 0) return static_cast<quint64>(vfs.f_fsid);
  struct stat st {};
  if (::stat(native.constData(), &st) != 0) return std::nullopt;
  return static_cast<quint64>(st.st_dev);
}

QString volumeSerial(const QString& path) {
  const std::optional<quint64> id = volumeId(path);
  if (!id) return QString();
  // XOR of the low and high halves: 0x0000000112345678 gives 0x12345678 ^ 0x00000001 = 0x12345679,
  // shown as "12345679".
  const quint32 folded = static_cast<quint32>(*id) ^ static_cast<quint32>(*id >> 32);
  return QStringLiteral("%1").arg(folded, 8, 16, QLatin1Char('0')).toUpper();
}

DiskSpace diskSpace(const QString& path) {
  DiskSpace space;
  if (path.isEmpty()) return space;
  struct statvfs vfs {};
  if (::statvfs(QFile::encodeName(path).constData(), &vfs) != 0) return space;
  // f_bavail leaves out blocks reserved for privileged users. Counts are in units of f_frsize, and
  // both factors are widened first so the product is computed in 64 bits.
  space.free = static_cast<qint64>(vfs.f_bavail) * static_cast<qint64>(vfs.f_frsize);
  space.total = static_cast<qint64>(vfs.f_blocks) * static_cast<qint64>(vfs.f_frsize);
  return space;
}

}  // namespace platform
