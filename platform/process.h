#pragma once
// Outside programs: started from an argument list (never through a shell), waited
// for with a time limit while the event loop runs, started detached, found and
// ended by file name through /proc.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace platform {

struct ProcessRun {
  QString program;                     // a path, or a file name looked up in PATH
  QStringList arguments;               // handed over one by one, never split or expanded
  QString folder;                      // current folder of the program; empty: this one's
  QMap<QString, QString> environment;  // added to this program's environment (secrets
                                       // such as ISC_PASSWORD go here, never in arguments)
  int timeoutMs = 60000;               // the longest wait for the program to end
  bool captureOutput = false;          // keep its output; otherwise it goes to ours
};

struct ProcessResult {
  bool started = false;    // the program was started
  bool finished = false;   // it ended by itself within the limit
  bool timedOut = false;   // the limit ran out; the program was then ended
  bool crashed = false;    // it ended by a signal
  int exitCode = -1;       // its exit code when it ended normally
  QByteArray output;       // standard output, when captured
  QByteArray errorOutput;  // standard error, when captured
  QString error;           // why it could not start
};

// Starts the program and waits for its end, running the event loop meanwhile; its
// standard input is closed. A program still running at the limit is asked to end,
// then killed.
ProcessResult runAndWait(const ProcessRun& run);

// Starts the program on its own (the time limit and output capture are not used;
// its standard channels go to the null device). Answers whether it started; `pid`
// receives its process id.
bool startDetached(const ProcessRun& run, qint64* pid = nullptr);

// Opens a file as the desktop would: an executable file is started detached in its
// own folder, any other file goes to the desktop's handler for its kind. False when
// the file does not exist or nothing took it.
bool openFile(const QString& path);

struct ProcessInfo {
  qint64 pid = 0;
  uint uid = 0;  // real user id
  QString name;  // executable file name, without its folder
};

// Every running process, by the file name of its executable (from the executable
// link; its first argument or its short name when the link cannot be read).
QList<ProcessInfo> processes();
// The file names of every running process, in /proc order.
QStringList runningProgramNames();
// Whether a process with that executable file name runs.
bool isProgramRunning(const QString& fileName, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// Ends the processes of this user with that executable file name (never this
// process): asked to end first, killed after half the limit. Answers how many of
// them no longer run.
int endProcesses(const QString& fileName, int timeoutMs = 3000);

}  // namespace platform
