#include "app/configuracao.h"

#include "core/inifiles.h"
#include "core/scrambler.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

QString rArquivoINIprograma() { return platform::programFolder() + ArquivoCONFIGURACAO; }

QString rSecaoSERVIDOR(qint32 Numero) { return QStringLiteral("SERVIDOR") + QString::number(Numero); }

void rGravarCONFIGURACAOinicial() {
  const QString programa = platform::programFolder();
  const QString ini = rArquivoINIprograma();
  const QString trab = programa;
  const QString temp = programa + QStringLiteral("Temp/");
  const QString local = programa + QStringLiteral("Config/");
  const QString dados = programa + QStringLiteral("BDados/");
  for (const QString& pasta : {trab, temp, local}) QDir().mkpath(pasta);

  auto sistema = [&](const char* chave, const QString& valor) {
    rUTILgravarINI(ini, SecaoSISTEMA, QString::fromLatin1(chave), valor, true);
  };
  sistema("EXECPROCEDURE", QStringLiteral("S"));
  sistema("FazerBACKUP", QStringLiteral("N"));
  sistema("DirLOCAL", local);
  sistema("DirTRAB", trab);
  sistema("DirTEMP", temp);
  sistema("naoESTAemREDE", QStringLiteral("ABORTA"));
  sistema("MasterUSUARIO", rUTILembaralhar(QString(), true));
  sistema("MasterSENHA", rUTILembaralhar(QString(), true));
  rUTILgravarINI(ini, QStringLiteral("TabelasPARADOX"), QStringLiteral("DirDADOS"), temp + QStringLiteral("Temp/"),
                 true);
  rUTILgravarINI(ini, QStringLiteral("TabelasTMP"), QStringLiteral("DirDADOS"), temp, true);

  const QString servidor = rSecaoSERVIDOR(1);
  auto gravar = [&](const char* chave, const QString& valor) {
    rUTILgravarINI(ini, servidor, QString::fromLatin1(chave), valor, true);
  };
  gravar("AliasNAME", QStringLiteral("V2FireBIRD"));
  gravar("TipoARQUIVO", QStringLiteral("FireBIRD"));
  gravar("MetodoACESSO", QStringLiteral("IsZEOS"));
  gravar("DirDADOS", dados);
  gravar("SERVIDOR", QString());
  gravar("USUARIO", rUTILembaralhar(QString(), true));
  gravar("SENHA", rUTILembaralhar(QString(), true));
  gravar("AcessoTABELAS", QStringLiteral("DIRETO"));
  gravar("SOserver", QStringLiteral("WINDOWS"));

  // A menu file that came with the installation is the installer's choice: kept.
  const QString menus = programa + QStringLiteral("V2MENU.MI");
  if (!QFileInfo::exists(menus)) rUTILgravarTXTprotegido(menus, QStringLiteral("MenuSYS\\==\\"), true);
}
