#pragma once
// The fixture of the maintenance tests: the schema test's state, and as server 1 a copy
// of one Firebird database built once per test program holding the product, price,
// address, company and numbering tables as their declarations make them. Each test
// declares those tables again (the catalogue), over its own copy.
#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "tests/app/esquema_fixture.h"
#include "tests/support/consultas.h"

class ManutencaoTest : public EsquemaTest {
protected:
  void SetUp() override {
    EsquemaTest::SetUp();
    if (HasFatalFailure()) return;
    static QTemporaryDir pasta;
    static QString modelo;
    if (modelo.isEmpty()) {
      iniciar(declaracoes());
      desligar();
      const QString m = pasta.filePath(QStringLiteral("manutencao.fdb"));
      ASSERT_TRUE(QFile::copy(arquivo, m));
      modelo = m;
    } else {
      desligar();
      ASSERT_TRUE(QFile::remove(arquivo));
      ASSERT_TRUE(QFile::copy(modelo, arquivo));
      QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    }
    ligar();
    iniciar(declaracoes());
    ASSERT_TRUE(rCriarMODULOsDADOS());
  }
  void TearDown() override {
    delete fV1.data();
    EsquemaTest::TearDown();
  }
  static QList<DeclaracaoTABELA> declaracoes() {
    QList<DeclaracaoTABELA> r;
    for (const char* nome : {"fAutoCod", "fEmpresa", "fProduto", "fPrecoPR", "fFornePR", "fCfgFisc", "fItensPR",
                             "fEndFisc", "fEndCobr", "fEndEntr", "fCfgFCLI", "fNota"}) {
      DeclaracaoTABELA d = *rDeclaracaoTABELA(QString::fromLatin1(nome));
      d.ForceCREATE = true;
      r << d;
    }
    return r;
  }
  void desligar() {
    QSqlDatabase::database(QStringLiteral("teste"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("teste"));
    rDesconectarBANCO(1);
  }
  void ligar() {
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    ASSERT_TRUE(platform::openFirebird(QStringLiteral("teste"), arquivo, kTestUser, kTestPassword, &erro))
        << erro.toStdString();
  }
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }
  QString um(const QString& s) const { return linhas(s).value(0, QStringLiteral("<nada>")); }
};
