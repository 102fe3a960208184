/*
 * Lets programs of one user find and command each other through lock files and local sockets.
 * Title and folder are hashed into a path stem, which owner and sender compute alike, so they meet
 * without any registry. An Endpoint takes the lock first, then listens, and turns incoming lines
 * into signals; sendCommand calls an endpoint of its own process directly and uses a socket for
 * others. Single-instance claims use separate locks and send SHOW to the copy already running. The
 * two static tables have no mutex, so these calls belong on one thread.
 */
#include "platform/endpoint.h"

#include "platform/paths.h"
#include "platform/wait.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace platform {
namespace {

// Longest command line accepted, newline included.
constexpr qint64 MaxCommandBytes = 64;

// Endpoints of this process, by socket path, so that a command to one of them is
// handed over directly instead of through a socket nobody is reading meanwhile.
QHash<QString, Endpoint*>& localEndpoints() {
  // Holds plain pointers it does not own: open() enters an endpoint and close(), also run by the
  // destructor, takes it out.
  static QHash<QString, Endpoint*> endpoints;
  return endpoints;
}

// Single-instance locks held by this process, by lock path.
QHash<QString, QLockFile*>& heldLocks() {
  static struct Held {
    QHash<QString, QLockFile*> locks;
    // Deleting a QLockFile unlocks it, so claims not given up earlier end with the process.
    ~Held() { qDeleteAll(locks); }
  } held;
  return held.locks;
}

QString scopeFolder(const QString& folder) {
  const QFileInfo info(folder.isEmpty() ? programFolder() : folder);
  // Resolving links gives two spellings of one folder the same key. The result is empty for a path
  // that does not exist, hence the fallback to the cleaned absolute path.
  const QString canonical = info.canonicalFilePath();
  return withSlash(canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical);
}

// Path stem in the runtime folder for a name of a kind ("endpoint", "instance") in
// a folder; empty when the runtime folder is unusable.
QString stemFor(const QString& kind, const QString& name, const QString& folder) {
  const QString dir = runtimeFolder();
  if (dir.isEmpty()) return QString();
  // The line breaks keep the parts apart, so "ab" with "c" and "a" with "bc" give different keys.
  const QByteArray key = (kind + QLatin1Char('\n') + scopeFolder(folder) + QLatin1Char('\n') + name).toUtf8();
  // 32 hex digits keep the file name short whatever the title's length; the path of a Unix socket
  // is limited to about a hundred bytes.
  const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
  return dir + QLatin1Char('/') + kind.left(1) + QString::fromLatin1(hash);
}

}  // namespace

QString runtimeFolder() {
  // Without XDG_RUNTIME_DIR the folder has a predictable name in the shared temporary
  // folder: one made first by another user is refused and a private one under the
  // user's cache folder is used instead.
  const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString preferred =
      (!xdg.isEmpty() && QFileInfo(xdg).isDir())
          ? QDir::cleanPath(xdg) + QStringLiteral("/kovamar")
          : QDir::cleanPath(QDir::tempPath()) + QStringLiteral("/kovamar-") + QString::number(geteuid());
  QString reason;
  const QString folder = privateFolder(preferred, QStringLiteral("runtime"), &reason);
  // An empty folder is not fatal: open() then fails, sendCommand answers NoEndpoint and
  // claimSingleInstance lets the program run.
  if (folder.isEmpty())
    qWarning("%s: sem ela, a instância única e os pontos de contato do programa ficam desligados",
             qUtf8Printable(reason));
  return folder;
}

// Matching is exact, upper case and without surrounding blanks; out is written only on success.
bool parseEndpointCommand(const QByteArray& text, EndpointCommand& out) {
  if (text == "SHOW") {
    out = {EndpointCommand::Show, 0};
    return true;
  }
  if (text == "CLOSE") {
    out = {EndpointCommand::Close, 0};
    return true;
  }
  if (!text.startsWith("NOTIFY ")) return false;
  const QByteArray number = text.mid(7);
  const qsizetype digitsFrom = number.startsWith('-') ? 1 : 0;
  // Eleven characters is the length of "-2147483648". A lone "-" fails the first test, and
  // "99999999999" passes here but falls to the range check below.
  if (number.size() <= digitsFrom || number.size() > 11) return false;
  // Needed because toLongLong would also take a leading "+" or blanks.
  for (qsizetype i = digitsFrom; i < number.size(); ++i)
    if (number[i] < '0' || number[i] > '9') return false;
  bool ok = false;
  const qint64 value = number.toLongLong(&ok);
  if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max()) return false;
  out = {EndpointCommand::Notify, static_cast<qint32>(value)};
  return true;
}

Endpoint::Endpoint(const QString& title, const QString& folder, QObject* parent)
    : QObject(parent), title_(title), folder_(folder) {}

Endpoint::~Endpoint() { close(); }

bool Endpoint::isOpen() const { return server_ != nullptr; }

bool Endpoint::open() {
  if (server_) return true;
  const QString stem = stemFor(QStringLiteral("endpoint"), title_, folder_);
  if (stem.isEmpty()) return false;
  // The lock says who owns the title; the socket of an owner that died is removed.
  auto lock = std::make_unique<QLockFile>(stem + QStringLiteral(".lock"));
  // Zero means the lock never expires by age, however long the program runs; QLockFile still takes
  // over one whose process is gone.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return false;
  const QString path = stem + QStringLiteral(".sock");
  // Allowed only because the lock is held: without it this would delete the socket file of a live
  // owner.
  QLocalServer::removeServer(path);
  auto* server = new QLocalServer(this);
  if (!server->listen(path)) {
    delete server;
    return false;
  }
  connect(server, &QLocalServer::newConnection, this, &Endpoint::acceptConnections);
  // The members are set only once listening works, so a failed open() leaves the endpoint closed,
  // frees the lock and can be tried again.
  lock_ = std::move(lock);
  server_ = server;
  path_ = path;
  localEndpoints().insert(path_, this);
  return true;
}

void Endpoint::close() {
  if (!server_) return;
  // Taken out of the table first, so sendCommand can no longer reach an endpoint that is closing.
  localEndpoints().remove(path_);
  server_->close();
  // Deleted later: close() may run inside a handler called from one of its sockets.
  server_->deleteLater();
  server_ = nullptr;
  // Released after the server has closed: closing removes the socket file, which could by then
  // belong to a successor that got the lock sooner.
  lock_.reset();
  path_.clear();
}

void Endpoint::acceptConnections() {
  // One signal may stand for several waiting connections, so the queue is emptied.
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readCommand(socket); });
  }
}

void Endpoint::readCommand(QLocalSocket* socket) {
  QPointer<QLocalSocket> guard(socket);
  // An incomplete line stays buffered until the next readyRead; a sender that reaches 64 bytes
  // without a line break is turned away.
  if (!socket->canReadLine()) {
    if (socket->bytesAvailable() >= MaxCommandBytes) {
      socket->write("ERR\n");
      socket->disconnectFromServer();
    }
    return;
  }
  // A longer line comes back cut and then fails to parse, as the longest valid command has 18
  // bytes.
  QByteArray line = socket->readLine(MaxCommandBytes + 1);
  if (line.endsWith('\n')) line.chop(1);
  EndpointCommand command;
  if (!parseEndpointCommand(line, command)) {
    socket->write("ERR\n");
    socket->disconnectFromServer();
    return;
  }
  if (command.kind == EndpointCommand::Notify) {
    // A notice is answered once it has been handled, as the sender waits for it.
    deliver(command);
    // The handler may have run the event loop or closed the endpoint, and the socket may be gone
    // with it.
    if (!guard) return;
    socket->write("OK\n");
    socket->flush();
    return;
  }
  // Answered before handling, so the sender is not kept waiting by a handler that takes long or
  // ends the program. The queued call is dropped if this endpoint is destroyed first.
  socket->write("OK\n");
  socket->flush();
  QMetaObject::invokeMethod(
      this, [this, command] { deliver(command); }, Qt::QueuedConnection);
}

// Slots connected directly finish before emit returns; the answer to NOTIFY relies on that.
void Endpoint::deliver(const EndpointCommand& command) {
  switch (command.kind) {
  case EndpointCommand::Show: emit showRequested(); break;
  case EndpointCommand::Close: emit closeRequested(); break;
  case EndpointCommand::Notify: emit notified(command.value); break;
  }
}

Delivery sendCommand(const QString& title, const QString& command, const QString& folder, int timeoutMs) {
  EndpointCommand parsed;
  const QByteArray text = command.toUtf8();
  // The endpoint's own parser checks the text first, so a bad command never reaches a socket.
  if (!parseEndpointCommand(text, parsed)) return Delivery::Invalid;
  const QString stem = stemFor(QStringLiteral("endpoint"), title, folder);
  if (stem.isEmpty()) return Delivery::NoEndpoint;
  const QString path = stem + QStringLiteral(".sock");

  if (Endpoint* local = localEndpoints().value(path)) {
    if (parsed.kind == EndpointCommand::Notify) {
      local->deliver(parsed);
    } else {
      // Queued as in readCommand: for SHOW and CLOSE, Delivered means accepted, not yet handled.
      QPointer<Endpoint> target(local);
      QMetaObject::invokeMethod(
          local,
          [target, parsed] {
            if (target) target->deliver(parsed);
          },
          Qt::QueuedConnection);
    }
    return Delivery::Delivered;
  }

  if (!QFileInfo::exists(path)) return Delivery::NoEndpoint;
  // One limit covers both waits: if connecting takes 1000 of 3000 ms, 2000 remain for the answer.
  // The max keeps out -1, which QDeadlineTimer reads as no limit.
  QDeadlineTimer deadline(std::max(timeoutMs, 0));
  QLocalSocket socket;
  socket.connectToServer(path);
  pumpUntil([&] { return socket.state() != QLocalSocket::ConnectingState; },
            static_cast<int>(deadline.remainingTime()));
  // A socket file left by a dead program exists but takes no connection, and ends here.
  if (socket.state() != QLocalSocket::ConnectedState) return Delivery::NoEndpoint;
  socket.write(text + '\n');
  socket.flush();
  pumpUntil([&] { return socket.canReadLine() || socket.state() == QLocalSocket::UnconnectedState; },
            static_cast<int>(deadline.remainingTime()));
  // An "ERR" answer also counts as NoAnswer.
  const bool ok = socket.canReadLine() && socket.readLine(MaxCommandBytes) == "OK\n";
  socket.abort();
  return ok ? Delivery::Delivered : Delivery::NoAnswer;
}

bool endpointExists(const QString& title, const QString& folder, int timeoutMs) {
  const QString stem = stemFor(QStringLiteral("endpoint"), title, folder);
  if (stem.isEmpty()) return false;
  const QString path = stem + QStringLiteral(".sock");
  if (localEndpoints().contains(path)) return true;
  if (!QFileInfo::exists(path)) return false;
  QLocalSocket socket;
  socket.connectToServer(path);
  pumpUntil([&] { return socket.state() != QLocalSocket::ConnectingState; }, timeoutMs);
  // Connecting is proof enough; nothing is sent, and the other side just drops its socket on the
  // disconnect.
  const bool live = socket.state() == QLocalSocket::ConnectedState;
  socket.abort();
  return live;
}

bool claimSingleInstance(const QString& lockName, const QString& title, const QString& folder, int timeoutMs) {
  // The kind "instance" keeps this lock apart from the one open() takes, so a program can hold
  // both under the same name.
  const QString stem = stemFor(QStringLiteral("instance"), lockName, folder);
  if (stem.isEmpty()) return false;  // nothing to tell by: let this copy run
  const QString path = stem + QStringLiteral(".lock");
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    // The table takes over the lock; left to the local pointer, it would be freed on return.
    heldLocks().insert(path, lock.release());
    return false;
  }
  // Each try gets 500 ms. The answer is true even if no SHOW arrives, because the lock alone
  // decides.
  pumpUntil([&] { return sendCommand(title, QStringLiteral("SHOW"), folder, 500) == Delivery::Delivered; }, timeoutMs);
  return true;
}

void releaseSingleInstance(const QString& lockName, const QString& folder) {
  const QString stem = stemFor(QStringLiteral("instance"), lockName, folder);
  if (stem.isEmpty()) return;
  // A lock not held gives null, which delete ignores. Call this before the successor makes its
  // claim, or that claim answers true.
  delete heldLocks().take(stem + QStringLiteral(".lock"));
}

}  // namespace platform
