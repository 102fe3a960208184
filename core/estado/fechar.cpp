#include "core/estado/fechar.h"

#include "core/sistema/falhas.h"
#include "core/catalogo/datasets.h"
#include "core/estado/deferred.h"
#include "core/estado/fechamentos.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/instancia.h"
#include "core/sistema/programas.h"
#include "core/estado/state.h"
#include "platform/programend.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The tray icons of the main window (and any the application owns) leave the tray.
void removerICONEbandeja() {
  QList<QObject*> icones;
  if (FormMAINsys) icones += FormMAINsys->findChildren<QObject*>();
  if (QCoreApplication::instance())
    icones += QCoreApplication::instance()->findChildren<QObject*>(Qt::FindDirectChildrenOnly);
  for (QObject* icone : std::as_const(icones))
    if (icone->inherits("QSystemTrayIcon")) QMetaObject::invokeMethod(icone, "hide", Qt::DirectConnection);
}

}  // namespace

void rUTILfecharSISTEMA() {
  FechandoSYS = true;
  try {
    rUTILfecharTODOSdatasets();
    for (qint32 n = 1; n < ServidoresSYS.size(); ++n) rUTILdesconectarSERVIDOR(n);
  } catch (...) {
    // Closing never stops the shutdown.
    rUTILlogFALHA(lcNucleo, QStringLiteral("encerrar: fechar os conjuntos de dados e desconectar os servidores"));
  }
  try {
    IniciouSYS = 0;
    // Whatever a form reopens while the program winds down is closed again, and the
    // process ends even when the event loop does not finish by itself.
    rUTILdispararPROCapos(rUTILfecharSISTEMA, 3);
    rUTILdispararPROCapos(rUTILterminarJA, 7);
    removerICONEbandeja();
    platform::programEnd().quit(0);
  } catch (...) {
    rUTILlogFALHA(lcNucleo, QStringLiteral("encerrar: programar o fim do programa"));
  }
}

void rUTILfecharAOsinal(bool Ligar) {
  if (!Ligar) {
    platform::stopWatchingTerminationSignals();
    return;
  }
  platform::watchTerminationSignals([](int) {
    if (!FechandoSYS) rUTILfecharSISTEMA();
  });
}

void rUTILterminarJA() {
  platform::programEnd().quit(0);
  platform::programEnd().halt(0);
}

bool rUTILreinicioPERMITIDO(const QString& HoraINICIO, const QTime& Agora) {
  const QString hora = HoraINICIO.trimmed();
  if (hora.size() != 6) return true;
  for (QChar c : hora)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return true;
  const QTime inicio(hora.left(2).toInt(), hora.mid(2, 2).toInt(), hora.mid(4, 2).toInt());
  if (!inicio.isValid() || !Agora.isValid()) return true;
  constexpr int Dia = 24 * 60 * 60;
  const int d = ((Agora.msecsSinceStartOfDay() / 1000 - inicio.msecsSinceStartOfDay() / 1000) % Dia + Dia) % Dia;
  return std::min(d, Dia - d) >= 7;
}

void rUTILreiniciarSISTEMA() {
  QString inicio;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), ChaveHORAINIsys, inicio);
  if (!rUTILreinicioPERMITIDO(inicio, QTime::currentTime())) return;
  ReiniciarSYS = true;
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("RESETEXE"), QStringLiteral("S"));
  // The new copy must find the installation free when it checks for a running copy.
  rUTILliberarINSTANCIA();
  const QString programa = QCoreApplication::applicationFilePath();
  if (!programa.isEmpty()) platform::programEnd().startSuccessor(programa, {}, QFileInfo(programa).absolutePath());
  rUTILfecharSISTEMA();
}
