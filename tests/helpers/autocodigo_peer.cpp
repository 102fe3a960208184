// A workstation for the numbering tests: asks for codes of fCliente.NUM_CLIENTE and
// stores a record with each, on a Firebird file that another process uses at the same
// time.
//
//   autocodigo_peer <firebird folder> <lock folder> <database file> <terminal> <count>
// Prints "ok" and exits 0 when every code was taken and stored, "erro <text>" and 1
// otherwise.
#include "app/autocodigo.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "tests/support/ambiente.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <iostream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 6) {
    std::cout << "erro argumentos" << std::endl;
    return 1;
  }
  QTemporaryDir home;
  qputenv("KOVAMAR_HOME", home.path().toUtf8());
  rUTILprepararESTADO();
  QString erro;
  if (!platform::prepareFirebird(a[1], &erro, a[2])) {
    std::cout << "erro " << erro.toStdString() << std::endl;
    return 1;
  }
  servidoresDEteste(a[3], QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
  TerminalSYS = a[4];
  if (!rConectarSERVIDOR(1, &erro)) {
    std::cout << "erro " << erro.toStdString() << std::endl;
    return 1;
  }
  QSqlQuery q(rConexaoSERVIDOR(1));
  for (int i = 0; i < a[5].toInt(); ++i) {
    const QString codigo = rAutoCODIGO(QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"));
    q.prepare(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL) VALUES (?, ?)"));
    q.addBindValue(codigo.toInt());
    q.addBindValue(TerminalSYS);
    if (codigo.toInt() < 1 || !q.exec()) {
      std::cout << "erro " << codigo.toStdString() << " " << q.lastError().text().toStdString() << std::endl;
      return 1;
    }
  }
  rDesconectarTODOSbancos();
  std::cout << "ok" << std::endl;
  return 0;
}
