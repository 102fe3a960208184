#pragma once
// How the program ends or starts a new copy of itself. Tests install a sink that
// records the request, so that no test ends its own process.
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class ProgramEnd {
public:
  virtual ~ProgramEnd() = default;
  // Asks the event loop to finish.
  virtual void quit(int code) = 0;
  // Ends the process at once.
  virtual void halt(int code) = 0;
  // Starts `program` with `arguments` in `folder` as the copy that takes this one's
  // place (a restart); answers whether it started. The copy shares this process's
  // terminal and standard streams, and this process, once it has finished, waits for
  // the copy and ends with its exit code (endAfterSuccessor), so that whoever started
  // the program sees one program from start to end.
  virtual bool startSuccessor(const QString& program, const QStringList& arguments, const QString& folder) = 0;
};

ProgramEnd& programEnd();

// Called by a program's main function once its event loop has returned: when a
// successor was started, hides this process's windows, waits for the successor and
// answers its exit code (128 + the signal when a signal ended it); otherwise answers
// `code`. The standard halt waits the same way.
int endAfterSuccessor(int code);
// Whether this process started a copy to take its place.
bool successorStarted();

// Turns SIGTERM and SIGINT into a call of onSignal(signal number) on the main thread's
// event loop (the signal handler only writes to a pipe). The first signal of a kind
// restores its default action, so a second one ends the process at once. Replaces
// any earlier watch; false without a Qt application or when the pipe cannot be made.
bool watchTerminationSignals(std::function<void(int)> onSignal);
// Gives SIGTERM and SIGINT back the actions they had before the watch.
void stopWatchingTerminationSignals();
// Installs a sink (not owned); nullptr restores the standard one.
void setProgramEnd(ProgramEnd* sink);

// Records requests instead of acting on them.
class RecordingProgramEnd : public ProgramEnd {
public:
  void quit(int code) override {
    ++quits;
    lastCode = code;
  }
  void halt(int code) override {
    ++halts;
    lastCode = code;
  }
  bool startSuccessor(const QString& program, const QStringList& arguments, const QString& folder) override {
    started.append(QStringList{program, folder} + arguments);
    return startResult;
  }
  int quits = 0;
  int halts = 0;
  int lastCode = 0;
  bool startResult = true;
  QList<QStringList> started;  // program, folder, arguments...
};

}  // namespace platform
