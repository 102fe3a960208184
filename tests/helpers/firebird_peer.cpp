// A second program for the Firebird tests: prepares Firebird like the system does, then
// answers commands read from stdin, one per line, with one line on stdout.
//
//   firebird_peer <folder> <lock folder> <database file>
//   -> "pronto" once prepared, or "erro <text>" and exit 1
//   criar            creates the database file
//   abrir            opens a connection on it
//   tabela           creates the table T (ID INTEGER, NOME VARCHAR(40))
//   inserir <id> <nome>   inserts a row into T (ID, NOME)
//   nome <id>        answers "ok <NOME>" or "nenhum"
//   travar           takes the mutex of every lock table of the lock folder, as the engine
//                    takes it for each lock, and keeps it: a program killed afterwards dies
//                    holding it, as one killed inside the engine does
//   sair             closes the connection and ends
// Every command answers "ok ..." or "erro <text>".
#include "platform/firebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlError>

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <iostream>
#include <string>

namespace {

const QString kConnection = QStringLiteral("peer");

void say(const QString& line) { std::cout << line.toStdString() << std::endl; }

// Takes the mutex of the engine's lock table in that file and keeps it (the mapping stays
// until the program ends). The table's header begins with four 16-bit numbers and a
// timestamp; the process-shared mutex follows them, at byte 16.
QString travar(const QString& arquivo) {
  const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDWR);
  if (fd < 0) return "erro abrir " + arquivo;
  void* tabela = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (tabela == MAP_FAILED) return "erro mapear " + arquivo;
  const int r = pthread_mutex_lock(reinterpret_cast<pthread_mutex_t*>(static_cast<char*>(tabela) + 16));
  return r == 0 ? QString() : QStringLiteral("erro travar %1: %2").arg(arquivo).arg(r);
}

QString run(const QString& command, const QString& database, const QString& lockFolder) {
  const QString verb = command.section(' ', 0, 0);
  const QString rest = command.section(' ', 1);
  QString error;
  if (verb == "criar")
    return platform::createFirebirdDatabase(database, "SYSDBA", "masterkey", &error) ? "ok" : "erro " + error;
  if (verb == "abrir")
    return platform::openFirebird(kConnection, database, "SYSDBA", "masterkey", &error) ? "ok" : "erro " + error;
  if (verb == "travar") {
    const QDir pasta(lockFolder);
    const QStringList tabelas = pasta.entryList({QStringLiteral("fb_lock_*")}, QDir::Files);
    if (tabelas.isEmpty()) return "erro nenhuma tabela de travas em " + lockFolder;
    for (const QString& t : tabelas)
      if (const QString erro = travar(pasta.filePath(t)); !erro.isEmpty()) return erro;
    return "ok";
  }
  QSqlQuery q(QSqlDatabase::database(kConnection, false));
  if (verb == "tabela")
    return q.exec("CREATE TABLE T (ID INTEGER, NOME VARCHAR(40))")
               ? "ok"
               : "erro " + platform::firebirdErrorText(q.lastError());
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
    say(run(command, args[3], args[2]));
  }
  platform::closeFirebird(kConnection);
  return 0;
}
