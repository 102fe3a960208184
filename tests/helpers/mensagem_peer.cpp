// A second workstation for the message tests: listens on the slot given, merges the
// automatic-code messages into AutoCOD.INI of its own program folder, and after the
// given number of messages prints the list of fCliente.NUM_CLIENTE there.
//
//   mensagem_peer <program folder> <port base> <slot> <messages> <time-out ms>
// Prints "pronto" once the slot is open, then the list and exits 0; "erro <text>" and
// exits 1 when the slot cannot be opened or the messages do not come in time.
#include "ui/sistema/aplicacao.h"
#include "app/declaracoestabelas.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "entry/rede/mensagemrede.h"
#include "entry/rede/tmdmailslot.h"
#include "platform/presenter.h"
#include "tests/support/ambiente.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <iostream>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TAplicacao app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 6) {
    std::cout << "erro argumentos" << std::endl;
    return 1;
  }
  qputenv("KOVAMAR_HOME", a[1].toUtf8());
  // An installed program folder, and no box that nobody could answer.
  QFile menus(a[1] + QStringLiteral("/V2MENU.MI"));
  menus.open(QIODevice::WriteOnly);
  menus.close();
  platform::ScriptedPresenter caixas;
  platform::setPresenter(&caixas);
  rUTILprepararESTADO();
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("MailslotPORTA"), a[2]);
  const DeclaracaoTABELA& d = *rDeclaracaoTABELA(QStringLiteral("fCliente"));
  TabelasSYS = {tabelaCATALOGADA(d.NOMEdaTABELAsys.toUpper(), d.Campos.join(QStringLiteral("\r\n")))};

  auto* form = new TfrmMensagemREDE;
  int faltam = a[4].toInt();
  form->msMenREDE->OnMessageAvail = [&](QObject* s, const QString& m) {
    form->msMenREDEMessageAvail(s, m);
    if (--faltam > 0) return;
    QString lista;
    rUTILlerINI(DirSYS + QStringLiteral("AutoCOD.INI"), QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"),
                lista);
    std::cout << lista.toStdString() << std::endl;
    app.exit(0);
  };
  try {
    form->msMenREDE->SetSlot(a[3]);
    form->msMenREDE->SetActive(true);
  } catch (const std::exception& e) {
    std::cout << "erro " << e.what() << std::endl;
    return 1;
  }
  std::cout << "pronto" << std::endl;
  QTimer::singleShot(a[5].toInt(), &app, [&] {
    std::cout << "erro tempo" << std::endl;
    app.exit(1);
  });
  return app.exec();
}
