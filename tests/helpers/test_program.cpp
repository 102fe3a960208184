// A program-like helper for tests. Modes:
//   instance <lock> <title> [lifetime-ms]
//       claims the single-instance lock of its program folder; when another copy
//       holds it, prints "HANDED OVER" and exits with 3. Otherwise opens the
//       endpoint of <title>, prints "RUNNING", then prints every command it receives
//       ("SHOW", "NOTIFY n", "CLOSE"); exits 0 on CLOSE, 4 when its lifetime ends.
//   sleep <ms>            waits, then exits 0
//   exit <code>           exits with that code
//   env <name>...         prints "<name>=<value>" for each, "<name> unset" when absent
//   pwd                   prints the current folder
//   args <arg>...         prints each argument on a line of its own
#include "platform/endpoint.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString& line) {
  std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
  std::fflush(stdout);
}

int instance(QCoreApplication& app, const QStringList& args) {
  if (args.size() < 2) return 2;
  const QString lock = args[0];
  const QString title = args[1];
  const int lifetime = args.size() > 2 ? args[2].toInt() : 20000;
  if (platform::claimSingleInstance(lock, title)) {
    say(QStringLiteral("HANDED OVER"));
    return 3;
  }
  platform::Endpoint endpoint(title);
  if (!endpoint.open()) {
    say(QStringLiteral("NO ENDPOINT"));
    return 5;
  }
  QObject::connect(&endpoint, &platform::Endpoint::showRequested, [] { say(QStringLiteral("SHOW")); });
  QObject::connect(&endpoint, &platform::Endpoint::notified,
                   [](qint32 n) { say(QStringLiteral("NOTIFY %1").arg(n)); });
  QObject::connect(&endpoint, &platform::Endpoint::closeRequested, &app, [&app] {
    say(QStringLiteral("CLOSE"));
    app.exit(0);
  });
  QTimer::singleShot(lifetime, &app, [&app] { app.exit(4); });
  say(QStringLiteral("RUNNING ") + platform::programFolder());
  return app.exec();
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) return 2;
  const QString mode = args.takeFirst();
  if (mode == QLatin1String("instance")) return instance(app, args);
  if (mode == QLatin1String("sleep")) {
    QTimer::singleShot(args.value(0).toInt(), &app, &QCoreApplication::quit);
    return app.exec();
  }
  if (mode == QLatin1String("exit")) return args.value(0).toInt();
  if (mode == QLatin1String("env")) {
    for (const QString& name : args) {
      if (qEnvironmentVariableIsSet(qPrintable(name)))
        say(name + QLatin1Char('=') + qEnvironmentVariable(qPrintable(name)));
      else
        say(name + QStringLiteral(" unset"));
    }
    return 0;
  }
  if (mode == QLatin1String("pwd")) {
    say(QDir::currentPath());
    return 0;
  }
  if (mode == QLatin1String("args")) {
    for (const QString& a : args) say(a);
    return 0;
  }
  return 2;
}
