#pragma once
// The fixture of the maintenance tests: the schema test's state, and as server 1 a
// declared database of the product, price, address, company and numbering tables. Each
// test declares those tables again through the schema form, over its own copy.
#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "tests/app/esquema_fixture.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/consultas.h"

#include <memory>

class ManutencaoTest : public EsquemaTest {
protected:
  void SetUp() override {
    EsquemaTest::SetUp();
    if (HasFatalFailure()) return;
    desligar();
    banco = std::make_unique<BancoDECLARADO>(nomes());
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_EQ(banco->arquivo(), arquivo);
    ligar();
    iniciar(declaracoes());
    ASSERT_TRUE(rCriarMODULOsDADOS());
  }
  void TearDown() override {
    delete fV1.data();
    EsquemaTest::TearDown();
    banco.reset();
  }
  static QStringList nomes() {
    return {"fAutoCod", "fEmpresa", "fProduto", "fPrecoPR", "fFornePR", "fCfgFisc",
            "fItensPR", "fEndFisc", "fEndCobr", "fEndEntr", "fCfgFCLI", "fNota"};
  }
  static QList<DeclaracaoTABELA> declaracoes() {
    QList<DeclaracaoTABELA> r;
    for (const QString& nome : nomes()) {
      DeclaracaoTABELA d = *rDeclaracaoTABELA(nome);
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

  std::unique_ptr<BancoDECLARADO> banco;
};
