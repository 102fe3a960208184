#pragma once
// Firebird shared by several workstations. The embedded engine serves only programs of
// one machine, all meeting in one lock folder (defaultFirebirdLockFolder gives
// "/tmp/kovamar-firebird" to every user: mode 2770, the group "firebird" when the user
// may give it; a link, a folder anyone may write in, or one of a user sharing no group
// is refused); several machines share a database only through a Firebird server
// ("host[/port]:path"). A database file on a network file system is refused by
// createFirebirdDatabase and openFirebird, with a message saying to use a server.
#include <QSqlError>
#include <QString>

namespace platform {

// Whether the file (or the folder that would hold it) lies on a network file system
// (NFS, SMB/CIFS, AFS, Coda, NCP, 9P, Ceph), naming the kind in `kind`.
bool onNetworkFileSystem(const QString& path, QString* kind = nullptr);
// The kind of network file system of a statfs type number; empty for any other.
QString networkFileSystemKind(quint64 type);

// True when a write was refused because a unique index already holds its value.
bool isDuplicateKey(const QSqlError& error);

}  // namespace platform
