#pragma once
// What the machine says about itself: its name, the user, the identity and the
// space of the volume that holds a path.
#include <QString>

#include <optional>

namespace platform {

// The host name as the system reports it; empty when it has none.
QString computerName();
// The login name of the user this program runs as; empty when unknown.
QString userName();

// The identity of the volume holding `path` (an existing file or folder): the file
// system id, or the device number when the file system reports none. Empty when
// the path cannot be examined.
std::optional<quint64> volumeId(const QString& path);
// The volume identity as 8 upper-case hexadecimal digits (its two halves combined);
// empty when the path cannot be examined.
QString volumeSerial(const QString& path);

struct DiskSpace {
  qint64 free = -1;   // bytes this user may still write
  qint64 total = -1;  // size of the volume in bytes
  bool ok() const { return free >= 0 && total >= 0; }
};
// Free and total space of the volume holding `path`; both -1 when it cannot be read.
DiskSpace diskSpace(const QString& path);

}  // namespace platform
