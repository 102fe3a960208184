/*
 * Ends the process, replaces it by a new copy, and turns termination signals into calls on the
 * event loop. A restart forks the copy and keeps its id in successorPid; from then on
 * endAfterSuccessor hides the windows, waits for the copy and hands on its exit code. The signal
 * watch is a pipe: the handler writes the signal number, a notifier on the event loop reads it and
 * runs the callback. Waiting for a successor first ends that watch, because both set actions for
 * the same signals.
 */
#include "platform/programend.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// The copy started by a restart; 0 when there is none.
volatile pid_t successorPid = 0;

// While this process waits, a request to end reaches the copy, which is the program
// the user sees. Ctrl+C in the terminal reaches both already, so it is left to the
// copy alone.
extern "C" void forwardToSuccessor(int sig) {
  // The handler may run between a failed call and the look at its errno, so the value is put back.
  const int savedErrno = errno;
  if (successorPid > 0) ::kill(successorPid, sig);
  errno = savedErrno;
}

int waitForSuccessor() {
  // Comes first so that the actions saved in `before` are those from before the watch, not
  // handlers that write to a closed pipe.
  stopWatchingTerminationSignals();
  struct sigaction forward {
  }, ignore{}, before[3];
  forward.sa_handler = forwardToSuccessor;
  sigemptyset(&forward.sa_mask);
  forward.sa_flags = SA_RESTART;
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGTERM, &forward, &before[0]);
  ::sigaction(SIGHUP, &forward, &before[1]);
  ::sigaction(SIGINT, &ignore, &before[2]);
  int status = 0;
  pid_t r;
  // A signal handled during the wait may interrupt it; only another error or the end of the copy
  // leaves the loop.
  do {
    r = ::waitpid(successorPid, &status, 0);
  } while (r < 0 && errno == EINTR);
  // Cleared once the wait is over, so that no later signal goes to a number the system may have
  // given to another process.
  successorPid = 0;
  ::sigaction(SIGTERM, &before[0], nullptr);
  ::sigaction(SIGHUP, &before[1], nullptr);
  ::sigaction(SIGINT, &before[2], nullptr);
  if (r < 0) return 0;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // The shell's way of reporting a signal: an end by SIGTERM (15) gives 143.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 0;
}

void hideWindows() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  for (QWindow* w : QGuiApplication::topLevelWindows()) w->hide();
  // The hiding has to reach the window system now, as the wait that follows blocks the event loop.
  // User input is left out so that no click starts new work.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

class StandardProgramEnd : public ProgramEnd {
public:
  void quit(int code) override {
    if (QCoreApplication::instance())
      QCoreApplication::exit(code);
    else
      std::exit(code);
  }
  // _Exit runs no static destructors and no atexit functions.
  void halt(int code) override { std::_Exit(endAfterSuccessor(code)); }
  bool startSuccessor(const QString& program, const QStringList& arguments, const QString& folder) override {
    // At most one successor at a time: a repeated request counts as met by the copy already there.
    if (successorPid > 0) return true;
    // Everything the child needs is made before the fork: after it, only exec.
    const QByteArray path = QFile::encodeName(program);
    const QByteArray dir = QFile::encodeName(folder);
    QList<QByteArray> args{path};
    for (const QString& a : arguments) args << a.toLocal8Bit();
    // Holds pointers into the arrays of `args`, which must stay unchanged until the exec; the null
    // at the end marks the end of the list.
    std::vector<char*> argv;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
      // _exit leaves alone the exit functions and unwritten stream buffers copied from the parent.
      // The parent sees the 127 as the exit code of the copy.
      if (!dir.isEmpty() && ::chdir(dir.constData()) != 0) ::_exit(127);
      ::execv(path.constData(), argv.data());
      ::_exit(127);
    }
    successorPid = pid;
    return true;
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
  // Only calls allowed in a signal handler are used here: no allocation, no lock, no Qt.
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
  // The pipe is emptied before the first callback runs. It does not block, so the read fails once
  // nothing is left and the loop ends.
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
  // O_CLOEXEC keeps the pipe out of programs started from here; O_NONBLOCK keeps the handler from
  // hanging on a full pipe.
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
  // The handlers go in last, when the pipe, the callback and the notifier are ready for a signal
  // that comes at once.
  for (int i = 0; i < 2; ++i) ::sigaction(WatchedSignals[i], &action, &previousActions[i]);
  watching = true;
  return true;
}

void stopWatchingTerminationSignals() {
  if (!watching) return;
  watching = false;
  // The old actions return before the pipe closes, or a signal in between would write to a closed
  // or reused descriptor.
  for (int i = 0; i < 2; ++i) ::sigaction(WatchedSignals[i], &previousActions[i], nullptr);
  if (signalNotifier) {
    // The callback may end the watch from within the notifier's own signal, so the notifier cannot
    // be deleted on the spot.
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

int endAfterSuccessor(int code) {
  if (successorPid <= 0) return code;
  hideWindows();
  return waitForSuccessor();
}
bool successorStarted() { return successorPid > 0; }
void setProgramEnd(ProgramEnd* sink) { current = sink; }

}  // namespace platform
