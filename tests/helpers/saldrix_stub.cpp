// A stand-in for the programs the repair utility starts, chosen by the name it is
// copied under:
//   kovamar   the main program: notes "START caches=<0|1>" in "kovamar_stub.log" of
//             the program folder (1 when "CAMPOS.INI" is there), makes the caches,
//             opens the endpoint of its window "Versão 3.1", writes [SISTEMA]
//             "EMSTART" = "N" to "Rodavo2.INI", and ends on "CLOSE" (notes "CLOSE")
//             or SIGTERM (notes "TERM"); with SALDRIX_STUB_SURDO set it notes "CLOSE"
//             but stays.
//   saldrix   a second copy of the utility: notes its arguments, whether
//             SALDRIX_SENHA was in its environment, and its /proc command line in
//             "saldrix_filho.log", then ends.
#include "platform/endpoint.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <csignal>

namespace {

volatile std::sig_atomic_t Terminado = 0;

void anotar(const QString& Arquivo, const QString& Linha) {
  QFile f(platform::programFolder() + Arquivo);
  if (f.open(QIODevice::Append)) f.write((Linha + QLatin1Char('\n')).toUtf8());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString Nome = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
  const QString Pasta = platform::programFolder();
  if (Nome.startsWith(QLatin1String("saldrix"))) {
    QFile c(QStringLiteral("/proc/self/cmdline"));
    QByteArray Linha;
    if (c.open(QIODevice::ReadOnly)) Linha = c.readAll().replace('\0', ' ');
    anotar(QStringLiteral("saldrix_filho.log"),
           QStringLiteral("ARGS=") + app.arguments().mid(1).join(QLatin1Char('|')) + QStringLiteral("\nSENHA=") +
               QString::fromUtf8(qgetenv("SALDRIX_SENHA")) + QStringLiteral("\nCMDLINE=") + QString::fromUtf8(Linha));
    return 0;
  }
  const bool Caches = QFileInfo::exists(Pasta + QStringLiteral("CAMPOS.INI"));
  anotar(QStringLiteral("kovamar_stub.log"), QStringLiteral("START caches=%1").arg(Caches ? 1 : 0));
  QFile Cache(Pasta + QStringLiteral("CAMPOS.INI"));
  if (Cache.open(QIODevice::WriteOnly)) Cache.write("[x]\n");
  Cache.close();
  platform::Endpoint Janela(QStringLiteral("Versão 3.1"));
  if (!Janela.open()) return 5;
  const bool Surdo = qEnvironmentVariableIsSet("SALDRIX_STUB_SURDO");
  QObject::connect(&Janela, &platform::Endpoint::closeRequested, &app, [&app, Surdo] {
    anotar(QStringLiteral("kovamar_stub.log"), QStringLiteral("CLOSE"));
    if (!Surdo) app.exit(0);
  });
  std::signal(SIGTERM, [](int) { Terminado = 1; });
  QTimer Sinal;
  QObject::connect(&Sinal, &QTimer::timeout, &app, [&app] {
    if (!Terminado) return;
    anotar(QStringLiteral("kovamar_stub.log"), QStringLiteral("TERM"));
    app.exit(0);
  });
  Sinal.start(20);
  QTimer::singleShot(100, &app, [&Pasta] {
    platform::IniFile(Pasta + QStringLiteral("Rodavo2.INI"))
        .setValue(QStringLiteral("SISTEMA"), QStringLiteral("EMSTART"), QStringLiteral("N"));
  });
  QTimer::singleShot(60000, &app, [&app] { app.exit(4); });
  return app.exec();
}
