// Saldrix: the repair and update utility.
#include "ui/sistema/aplicacao.h"
#include "core/estado/state.h"
#include "data/fv2.h"
#include "platform/firebird.h"
#include "platform/paths.h"
#include "repair/tfrmsaldrix.h"
#include "repair/valores.h"
#include "ui/caixas/boxes.h"
#include "ui/sistema/janelas.h"

#include <QApplication>

int main(int argc, char** argv) {
  TAplicacao app(argc, argv);
  if (DirSYS.isEmpty()) DirSYS = platform::programFolder();
  // The message boxes are the forms of the widget toolbox.
  rUIinstalarCAIXAS();
  rUIinstalarJANELAS();
  // The utility's builds of the shared services.
  ServicosSALDRIXsys = true;
  // The password comes in the environment; an argument is still taken. It is removed
  // from the environment so that no program started from here inherits it.
  QStringList Argumentos = app.arguments().mid(1);
  const QByteArray Senha = qgetenv(SALDRIXsenhaAMBIENTE);
  if (!Senha.isNull()) {
    qunsetenv(SALDRIXsenhaAMBIENTE);
    while (Argumentos.size() < 2) Argumentos.append(QString());
    Argumentos[1] = QString::fromUtf8(Senha);
  }
  // The Firebird tools work on the files with the same root and locks as the main
  // program.
  platform::prepareFirebird(platform::programFolder());
  TfrmSaldrix Form(Argumentos);
  Form.show();
  const int Codigo = app.exec();
  return Codigo != 0 ? Codigo : rSALDRIXcodigoSAIDA();
}
