// The main program: the application object, the main window, the event loop.
#include "ui/sistema/aplicacao.h"
#include "app/frmmain.h"
#include "app/ganchos.h"
#include "app/ganchosdados.h"
#include "app/iniciar.h"
#include "app/menuprincipal.h"
#include "screens/instalar.h"
#include "app/tft.h"
#include "business/instalar.h"
#include "entry/instalar.h"
#include "reports/instalar.h"
#include "reports/relatorio.h"
#include "platform/programend.h"
#include "ui/caixas/boxes.h"
#include "ui/sistema/janelas.h"

#include <QApplication>

int main(int argc, char** argv) {
  TAplicacao app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kovamar"));
  QApplication::setApplicationDisplayName(TituloAPLICACAOsys);
  // The program lives in the tray while its windows are hidden; it ends only through
  // its own close routine or its main window.
  QApplication::setQuitOnLastWindowClosed(false);
  // The message boxes are the forms of the widget toolbox, and they hold the entry controls.
  rUIinstalarCAIXAS();
  rUIinstalarJANELAS();
  rENTRYinstalarCONTROLES();
  // The search grids print through the report object.
  rRELATORIOinstalarGRID();
  rInstalarRELATORIOs();
  // The start-up connects the servers and makes the data module through its hooks.
  rInstalarGANCHOSdados();
  // The start-up checks and creates the schema through the schema form.
  rGanchosSISTEMA().CriarESQUEMA = [] { rCriarESQUEMA(); };
  // The main menu is built into the main window's menu bar.
  rInstalarMENUprincipal();
  // The start-up's own forms.
  rInstalarTELAS();
  // The business screens' menu routines.
  rInstalarNEGOCIO();

  auto* janela = new TfrmMAIN(QApplication::arguments().mid(1));
  if (janela->Encerrado()) return 0;
  frmMAIN = janela;
  janela->show();
  const int codigo = app.exec();
  delete janela;
  // After a restart this process waits for the copy that took its place, holding no
  // more than the wait needs.
  if (platform::successorStarted()) rLiberarPARAesperar();
  return platform::endAfterSuccessor(codigo);
}
