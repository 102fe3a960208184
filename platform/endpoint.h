#pragma once
// Program endpoints: how the programs of the system find each other on one machine.
//
// A running program marks itself with a named lock and answers small text commands
// at an endpoint named after its window title:
//   "SHOW"      bring the window to the screen (answered at once, handled after)
//   "CLOSE"     close the window (answered at once, handled after)
//   "NOTIFY n"  a numbered notice, n a 32-bit integer (answered once handled)
// Lock and endpoint names are made from the given name together with the program
// folder, so copies installed in different folders never meet, and they live in a
// folder private to the user. Commands go only to endpoints made here.
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace platform {

// The user's private folder of locks and endpoints (mode 0700): under
// XDG_RUNTIME_DIR, or the temporary folder. Empty when it cannot be made or is not
// private to the user.
QString runtimeFolder();

// A parsed command; `value` is the number of "NOTIFY n".
struct EndpointCommand {
  enum Kind { Show, Close, Notify };
  Kind kind = Show;
  qint32 value = 0;
};
// Parses one command text exactly as listed above; false for anything else.
bool parseEndpointCommand(const QByteArray& text, EndpointCommand& out);

enum class Delivery {
  Delivered,   // the endpoint accepted the command
  NoEndpoint,  // no live endpoint of that title in that folder
  NoAnswer,    // it was reached but did not answer within the limit
  Invalid,     // the command is not one of the listed ones; nothing was sent
};

// Sends one command to the endpoint of `title` in `folder` (empty: the program
// folder) and waits for its answer up to `timeoutMs`, running the event loop.
// A command to an endpoint of this same process is delivered directly.
Delivery sendCommand(const QString& title, const QString& command, const QString& folder = QString(),
                     int timeoutMs = 3000);

// The endpoint of one window title in one program folder.
class Endpoint : public QObject {
  Q_OBJECT
public:
  // `folder` empty: the program folder.
  explicit Endpoint(const QString& title, const QString& folder = QString(), QObject* parent = nullptr);
  ~Endpoint() override;

  // Starts answering. False when a live endpoint of the same title already answers
  // in that folder, or when the endpoint cannot be made.
  bool open();
  void close();
  bool isOpen() const;
  const QString& title() const { return title_; }

signals:
  void showRequested();
  void closeRequested();
  void notified(qint32 value);

private:
  void acceptConnections();
  void readCommand(QLocalSocket* socket);
  void deliver(const EndpointCommand& command);
  friend Delivery sendCommand(const QString&, const QString&, const QString&, int);

  QString title_;
  QString folder_;
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

// Whether a live endpoint of `title` answers in `folder` (empty: the program folder).
bool endpointExists(const QString& title, const QString& folder = QString(), int timeoutMs = 1000);

// Claims the lock `lockName` of `folder` (empty: the program folder) for the rest of
// the process and answers false. When another live copy holds it, answers true after
// telling that copy "SHOW" at the endpoint of `title` (retried until `timeoutMs`, as
// the other copy may still be opening it).
bool claimSingleInstance(const QString& lockName, const QString& title, const QString& folder = QString(),
                         int timeoutMs = 3000);
// Gives up a lock claimed above (a program that starts its own successor).
void releaseSingleInstance(const QString& lockName, const QString& folder = QString());

}  // namespace platform
