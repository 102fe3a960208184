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
#include <gtest/gtest.h>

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
  // The rows of a select read on the server directly, as rLinhasSQL gives them.
  QStringList Linhas(const QString& Sql) const {
    return rLinhasSQL(QSqlDatabase::database(QStringLiteral("diretoRELE"), false), Sql);
  }

  RespostaPERDIDA Rele;

private:
  static bool falhar(const QString& Texto) {
    ADD_FAILURE() << "BancoNOrele: " << Texto.toStdString();
    return false;
  }
  QString direto_;
};
