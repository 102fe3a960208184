// A second program for the Firebird tests: prepares Firebird like the system does, then
// answers commands read from stdin, one per line, with one line on stdout.
//
//   firebird_peer <folder> <lock folder> <database file>
//   -> "pronto" once prepared, or "erro <text>" and exit 1
//   criar            creates the database file
//   abrir            opens a connection on it
//   inserir <id> <nome>   inserts a row into T (ID, NOME)
//   nome <id>        answers "ok <NOME>" or "nenhum"
//   sair             closes the connection and ends
// Every command answers "ok ..." or "erro <text>".
#include "platform/firebird.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlError>

#include <iostream>
#include <string>

namespace {

const QString kConnection = QStringLiteral("peer");

void say(const QString& line) { std::cout << line.toStdString() << std::endl; }

QString run(const QString& command, const QString& database) {
  const QString verb = command.section(' ', 0, 0);
  const QString rest = command.section(' ', 1);
  QString error;
  if (verb == "criar")
    return platform::createFirebirdDatabase(database, "SYSDBA", "masterkey", &error) ? "ok" : "erro " + error;
  if (verb == "abrir")
    return platform::openFirebird(kConnection, database, "SYSDBA", "masterkey", &error) ? "ok" : "erro " + error;
  QSqlQuery q(QSqlDatabase::database(kConnection, false));
  if (verb == "inserir") {
    q.prepare("INSERT INTO T (ID, NOME) VALUES (?, ?)");
    q.addBindValue(rest.section(' ', 0, 0).toInt());
    q.addBindValue(rest.section(' ', 1));
    return q.exec() ? "ok" : "erro " + platform::firebirdErrorText(q.lastError());
  }
  if (verb == "nome") {
    q.prepare("SELECT NOME FROM T WHERE ID = ?");
    q.addBindValue(rest.toInt());
    if (!q.exec()) return "erro " + platform::firebirdErrorText(q.lastError());
    return q.next() ? "ok " + q.value(0).toString() : "nenhum";
  }
  return "erro comando desconhecido: " + verb;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    say("erro uso: firebird_peer <pasta> <pasta de travas> <banco>");
    return 2;
  }
  QString error;
  if (!platform::prepareFirebird(args[1], &error, args[2])) {
    say("erro " + error);
    return 1;
  }
  say("pronto");
  std::string line;
  while (std::getline(std::cin, line)) {
    const QString command = QString::fromStdString(line).trimmed();
    if (command == "sair") break;
    say(run(command, args[3]));
  }
  platform::closeFirebird(kConnection);
  return 0;
}
