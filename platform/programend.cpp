#include "platform/programend.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

class StandardProgramEnd : public ProgramEnd {
public:
  void quit(int code) override {
    if (QCoreApplication::instance())
      QCoreApplication::exit(code);
    else
      std::exit(code);
  }
  void halt(int code) override { std::_Exit(code); }
  bool startDetached(const QString& program, const QStringList& arguments, const QString& folder) override {
    return QProcess::startDetached(program, arguments, folder);
  }
};

StandardProgramEnd standardEnd;
ProgramEnd* current = nullptr;

// The termination-signal watch: a self-pipe read on the event loop.
constexpr int WatchedSignals[] = {SIGTERM, SIGINT};
int signalPipe[2] = {-1, -1};
struct sigaction previousActions[2];
bool watching = false;
QPointer<QSocketNotifier> signalNotifier;
std::function<void(int)> signalCallback;

extern "C" void onTerminationSignal(int sig) {
  const int savedErrno = errno;
  const unsigned char b = static_cast<unsigned char>(sig);
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &b, 1);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  ::sigaction(sig, &standard, nullptr);
  errno = savedErrno;
}

void readSignals() {
  QList<int> received;
  unsigned char b = 0;
  while (signalPipe[0] >= 0 && ::read(signalPipe[0], &b, 1) == 1) received << int(b);
  const std::function<void(int)> callback = signalCallback;  // it may end the watch
  for (int sig : received)
    if (callback) callback(sig);
}

}  // namespace

bool watchTerminationSignals(std::function<void(int)> onSignal) {
  stopWatchingTerminationSignals();
  if (!QCoreApplication::instance()) return false;
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    signalPipe[0] = signalPipe[1] = -1;
    return false;
  }
  signalCallback = std::move(onSignal);
  signalNotifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(signalNotifier.data(), &QSocketNotifier::activated, [] { readSignals(); });
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 2; ++i) ::sigaction(WatchedSignals[i], &action, &previousActions[i]);
  watching = true;
  return true;
}

void stopWatchingTerminationSignals() {
  if (!watching) return;
  watching = false;
  for (int i = 0; i < 2; ++i) ::sigaction(WatchedSignals[i], &previousActions[i], nullptr);
  if (signalNotifier) {
    signalNotifier->setEnabled(false);
    signalNotifier->deleteLater();
  }
  signalNotifier = nullptr;
  signalCallback = nullptr;
  for (int& fd : signalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

ProgramEnd& programEnd() { return current ? *current : standardEnd; }
void setProgramEnd(ProgramEnd* sink) { current = sink; }

}  // namespace platform
