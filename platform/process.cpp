/*
 * Starts outside programs through QProcess and finds or ends running ones by reading /proc. Both
 * ways of starting go through prepare, which refuses an unusable request before anything runs. The
 * waits go through pumpUntil, with a condition that is asked again until it holds or the time is
 * up. The search by name rests on processes(), a snapshot, so callers that need the present state
 * ask processGone as well.
 */
#include "platform/process.h"

#include "platform/wait.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

#include <signal.h>
#include <unistd.h>

#include <algorithm>

namespace platform {
namespace {

bool validEnvironment(const QMap<QString, QString>& environment) {
  for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
    // The system keeps each variable as one "name=value" text ended by a zero: "=" in a name would
    // move the border and a zero would cut the entry short. "=" in a value is fine.
    if (it.key().isEmpty() || it.key().contains(QLatin1Char('=')) || it.key().contains(QChar(0)) ||
        it.value().contains(QChar(0)))
      return false;
  }
  return true;
}

// Sets program, arguments, folder and environment; false when the run cannot be
// handed over as given.
bool prepare(QProcess& process, const ProcessRun& run, QString& error) {
  if (run.program.isEmpty()) {
    error = QStringLiteral("no program");
    return false;
  }
  if (!validEnvironment(run.environment)) {
    error = QStringLiteral("invalid environment variable");
    return false;
  }
  process.setProgram(run.program);
  process.setArguments(run.arguments);
  if (!run.folder.isEmpty()) process.setWorkingDirectory(run.folder);
  if (!run.environment.isEmpty()) {
    // setProcessEnvironment replaces the whole environment, so the start is a copy of ours; insert
    // then overwrites a variable of the same name.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = run.environment.cbegin(); it != run.environment.cend(); ++it) env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
  }
  return true;
}

QString procFile(qint64 pid, const char* name) {
  return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name));
}

QByteArray readProc(qint64 pid, const char* name) {
  QFile f(procFile(pid, name));
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

// Gone, or a zombie waiting for its parent.
bool processGone(qint64 pid) {
  // A zombie has to count as gone, or a wait for the end of a process would run to its limit when
  // the parent is slow to collect it.
  const QByteArray stat = readProc(pid, "stat");
  if (stat.isEmpty()) return true;
  // The name stands in parentheses and may itself hold spaces or ")", so the last ")" is the
  // border. In "42 (a) b) Z" it is at 8 and the state at 10.
  const qsizetype close = stat.lastIndexOf(')');
  return close >= 0 && close + 2 < stat.size() && (stat[close + 2] == 'Z' || stat[close + 2] == 'X');
}

QString processName(qint64 pid) {
  // The link is readable only with enough rights over the process; otherwise the command line is
  // used, and then comm, which the kernel cuts to 15 characters.
  QString exe = QFile::symLinkTarget(procFile(pid, "exe"));
  if (!exe.isEmpty()) {
    // Linux adds this to the link when the executable was removed or replaced while running;
    // without the cut the name would no longer match.
    const QString deleted = QStringLiteral(" (deleted)");
    if (exe.endsWith(deleted)) exe.chop(deleted.size());
    return QFileInfo(exe).fileName();
  }
  const QByteArray cmdline = readProc(pid, "cmdline");
  const QByteArray first = cmdline.left(cmdline.indexOf('\0'));
  if (!first.isEmpty()) return QFileInfo(QFile::decodeName(first)).fileName();
  return QString::fromLocal8Bit(readProc(pid, "comm")).trimmed();
}

uint processUid(qint64 pid, bool& ok) {
  ok = false;
  const QList<QByteArray> lines = readProc(pid, "status").split('\n');
  for (const QByteArray& line : lines) {
    if (!line.startsWith("Uid:")) continue;
    // The line lists the real, effective, saved and file system ids in that order; the first is
    // taken. `ok` tells a real 0 (root) from a line that was not found.
    const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
    if (!fields.isEmpty()) return fields.first().toUInt(&ok);
  }
  return 0;
}

}  // namespace

ProcessResult runAndWait(const ProcessRun& run) {
  ProcessResult result;
  QProcess process;
  if (!prepare(process, run, result.error)) return result;
  process.setProcessChannelMode(run.captureOutput ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
  process.start();
  // The start gets at least one second: a run limited to 200 ms may still take 1000 ms to start.
  if (!process.waitForStarted(std::max(run.timeoutMs, 1000))) {
    result.error = process.errorString();
    return result;
  }
  result.started = true;
  // A program that reads its input meets the end of it at once instead of waiting until the limit.
  process.closeWriteChannel();
  const auto ended = [&] { return process.state() == QProcess::NotRunning; };
  if (pumpUntil(ended, run.timeoutMs)) {
    result.finished = true;
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
  } else {
    // `finished` stays false and the exit code stays -1 here, even when the program then ends in
    // good order on terminate.
    result.timedOut = true;
    process.terminate();
    // Ending it may add up to one second for terminate and one more for kill to the limit.
    if (!pumpUntil(ended, 1000)) {
      process.kill();
      process.waitForFinished(1000);
    }
  }
  // Done on both paths, so a run that timed out still hands over what it had written.
  if (run.captureOutput) {
    result.output = process.readAllStandardOutput();
    result.errorOutput = process.readAllStandardError();
  }
  return result;
}

bool startDetached(const ProcessRun& run, qint64* pid) {
  QProcess process;
  QString error;
  if (!prepare(process, run, error)) return false;
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached(pid);
}

bool openFile(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return false;
  if (info.isFile() && info.isExecutable()) {
    ProcessRun run;
    run.program = info.absoluteFilePath();
    run.folder = info.absolutePath();
    return startDetached(run);
  }
  // QDesktopServices needs a GUI application; executables were dealt with above and do not.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QList<ProcessInfo> processes() {
  QList<ProcessInfo> list;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool numeric = false;
    const qint64 pid = entry.toLongLong(&numeric);
    // /proc also holds folders that are no processes, such as "sys".
    if (!numeric || pid <= 0) continue;
    bool ok = false;
    const uint uid = processUid(pid, ok);
    if (!ok) continue;  // ended while being listed
    list.append({pid, uid, processName(pid)});
  }
  return list;
}

QStringList runningProgramNames() {
  QStringList names;
  for (const ProcessInfo& p : processes()) names.append(p.name);
  return names;
}

bool isProgramRunning(const QString& fileName, Qt::CaseSensitivity cs) {
  // A process whose name could not be read has an empty one, which an empty search would match.
  if (fileName.isEmpty()) return false;
  const QList<ProcessInfo> list = processes();
  return std::any_of(list.cbegin(), list.cend(),
                     [&](const ProcessInfo& p) { return p.name.compare(fileName, cs) == 0 && !processGone(p.pid); });
}

int endProcesses(const QString& fileName, int timeoutMs) {
  if (fileName.isEmpty()) return 0;
  const qint64 self = ::getpid();
  const uint uid = ::getuid();
  const uint euid = ::geteuid();
  // The list is fixed before the first signal, so that a program of the same name started
  // meanwhile is neither signalled nor counted.
  QList<qint64> targets;
  for (const ProcessInfo& p : processes())
    if (p.pid != self && (p.uid == uid || p.uid == euid) && p.name == fileName && !processGone(p.pid))
      targets.append(p.pid);
  if (targets.isEmpty()) return 0;

  const auto allGone = [&] { return std::all_of(targets.cbegin(), targets.cend(), processGone); };
  for (qint64 pid : targets) ::kill(static_cast<pid_t>(pid), SIGTERM);
  // The second wait gets the remainder, so both add up to the limit: 3001 gives 1500 and 1501. A
  // negative limit counts as 0, which leaves almost no time between SIGTERM and SIGKILL.
  const int half = std::max(timeoutMs, 0) / 2;
  if (!pumpUntil(allGone, half)) {
    for (qint64 pid : targets)
      if (!processGone(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
    pumpUntil(allGone, std::max(timeoutMs, 0) - half);
  }
  return static_cast<int>(std::count_if(targets.cbegin(), targets.cend(), processGone));
}

}  // namespace platform
