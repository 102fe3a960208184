// A program-like helper for tests. Modes:
//   instance <lock> <title> [lifetime-ms]
//       claims the single-instance lock of its program folder; when another copy
//       holds it, prints "HANDED OVER" and exits with 3. Otherwise opens the
//       endpoint of <title>, prints "RUNNING", then prints every command it receives
//       ("SHOW", "NOTIFY n", "CLOSE"); exits 0 on CLOSE, 4 when its lifetime ends.
//   jarodando <title> <lock> [lifetime-ms]
//       the main program's start: a hidden window titled <title> (as in the tray),
//       then the system's single-instance check. When another copy runs, prints
//       "HANDED OVER" (and "CLOSED" when its own window is closed) and exits with 3.
//       Otherwise prints "RUNNING", then "SHOWN" when its window is brought to the
//       screen; exits 0 on "CLOSE", 4 when its lifetime ends.
//   sleep <ms>            waits, then exits 0
//   exit <code>           exits with that code
//   env <name>...         prints "<name>=<value>" for each, "<name> unset" when absent
//   pwd                   prints the current folder
//   args <arg>...         prints each argument on a line of its own
#include "core/sistema/instancia.h"
#include "core/estado/state.h"
#include "platform/endpoint.h"
#include "platform/paths.h"
#include "ui/sistema/janelas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include <cstring>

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
  QObject::connect(&endpoint, &platform::Endpoint::notified, [](qint32 n) { say(QStringLiteral("NOTIFY %1").arg(n)); });
  QObject::connect(&endpoint, &platform::Endpoint::closeRequested, &app, [&app] {
    say(QStringLiteral("CLOSE"));
    app.exit(0);
  });
  QTimer::singleShot(lifetime, &app, [&app] { app.exit(4); });
  say(QStringLiteral("RUNNING ") + platform::programFolder());
  return app.exec();
}

// The main window, reporting when it is shown or closed.
class Janela : public QWidget {
protected:
  void showEvent(QShowEvent* e) override {
    say(QStringLiteral("SHOWN"));
    QWidget::showEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    say(QStringLiteral("CLOSED"));
    QWidget::closeEvent(e);
  }
};

int jaRodando(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  rUIinstalarJANELAS();
  const QStringList args = app.arguments().mid(2);
  if (args.size() < 2) return 2;
  const int lifetime = args.size() > 2 ? args[2].toInt() : 20000;
  Janela janela;
  janela.setWindowTitle(args[0]);
  if (rUTILjaRODANDO(args[0], args[1])) {
    say(QStringLiteral("HANDED OVER"));
    return 3;
  }
  FormMAINsys = &janela;
  if (platform::Endpoint* endpoint = rUTILendpointSISTEMA())
    QObject::connect(endpoint, &platform::Endpoint::closeRequested, &app, [&app] {
      say(QStringLiteral("CLOSE"));
      app.exit(0);
    });
  app.setQuitOnLastWindowClosed(false);
  QTimer::singleShot(lifetime, &app, [&app] { app.exit(4); });
  say(QStringLiteral("RUNNING ") + platform::programFolder());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "jarodando") == 0) return jaRodando(argc, argv);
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
