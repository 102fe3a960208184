#pragma once
// The declared database of a test moved behind the Firebird server of the test program
// and reached, as server 1, through a relay that loses or holds answers on demand
// (RespostaPERDIDA), as a workstation on the network reaches it; what is stored is read
// on the server directly, past the relay.
//
//   BancoNOrele rele;
//   ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("pedidos.fdb")));
//   rele.Rele.AtrasarCOMMIT();
//   EXPECT_EQ(rele.Linhas("SELECT COUNT(*) FROM FPEDI"), QStringList{"1"});
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "tests/support/consultas.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/respostaperdida.h"
#include "tests/support/servidor_firebird.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

class BancoNOrele {
public:
  BancoNOrele() = default;
  ~BancoNOrele() { platform::closeFirebird(QStringLiteral("diretoRELE")); }
  BancoNOrele(const BancoNOrele&) = delete;
  BancoNOrele& operator=(const BancoNOrele&) = delete;

  // Copies the file into the server's folder under that name and connects servers 0 and
  // 1 again, server 1 through the relay; false (the running test failed) when it cannot.
  bool Mover(const QString& Arquivo, const QString& Nome) {
    QString erro;
    ServidorFIREBIRD& servidor = rServidorDEteste(&erro);
    if (!servidor.Rodando()) return falhar(erro);
    if (!Rele.Iniciar(servidor.Porta())) return falhar(QStringLiteral("o relé não começou"));
    rDesconectarTODOSbancos();
    const QString destino = servidor.Pasta() + u'/' + Nome;
    QFile::remove(destino);
    if (!QFile::copy(Arquivo, destino)) return falhar(QStringLiteral("cópia para ") + destino);
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    direto_ = servidor.Banco(destino);
    ServidoresSYS[1].DataBASEname = Rele.Banco(destino);
    for (qint32 s : {0, 1})
      if (!rConectarSERVIDOR(s, &erro)) return falhar(erro);
    return platform::openFirebird(QStringLiteral("diretoRELE"), direto_, kTestUser, kTestPassword, &erro) ||
           falhar(erro);
  }
  // The direct connection made again, after the server was killed and started again.
  bool Reconectar() {
    platform::closeFirebird(QStringLiteral("diretoRELE"));
    QString erro;
    return platform::openFirebird(QStringLiteral("diretoRELE"), direto_, kTestUser, kTestPassword, &erro) ||
           falhar(erro);
  }
  // How a client names the file on the server directly, past the relay.
  const QString& Direto() const { return direto_; }
  // The file shut down on the server (every attachment to it ended) and brought online
  // again, by gfix; empty when both worked, otherwise which did not. Runs on any thread
  // (the relay's, before a commit it holds), without Qt's process machinery.
  std::string DesligarERELIGAR() const {
    for (const std::vector<std::string>& a :
         {std::vector<std::string>{"-shut", "full", "-force", "0"}, std::vector<std::string>{"-online"}})
      if (!gfix(a)) return "gfix " + a.front() + " failed";
    return {};
  }
  // The connection to the file on the server directly, past the relay.
  QSqlDatabase Direta() const { return QSqlDatabase::database(QStringLiteral("diretoRELE"), false); }
  // A statement run there; a failure fails the running test.
  void Executar(const QString& Sql) const {
    QSqlQuery q(Direta());
    EXPECT_TRUE(q.exec(Sql)) << Sql.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // The rows of a select read on the server directly, as rLinhasSQL gives them.
  QStringList Linhas(const QString& Sql) const {
    return rLinhasSQL(QSqlDatabase::database(QStringLiteral("diretoRELE"), false), Sql);
  }

  RespostaPERDIDA Rele;

private:
  bool gfix(std::vector<std::string> Argumentos) const {
    Argumentos.insert(Argumentos.begin(), "gfix");
    Argumentos.push_back(direto_.toStdString());
    std::vector<char*> argv;
    for (std::string& a : Argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> ambiente{"ISC_USER=" + kTestUser.toStdString(),
                                      "ISC_PASSWORD=" + kTestPassword.toStdString()};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("ISC_", 0) != 0) ambiente.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : ambiente) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int erro = posix_spawnp(&pid, "gfix", &acoes, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0) return false;
    int estado = 0;
    return waitpid(pid, &estado, 0) == pid && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
  }
  static bool falhar(const QString& Texto) {
    ADD_FAILURE() << "BancoNOrele: " << Texto.toStdString();
    return false;
  }
  QString direto_;
};
