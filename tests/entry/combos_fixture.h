#pragma once
// The fixture of the combo and option-group tests: the entry fixture's form and state,
// and as server 1 a copy of one Firebird file built once per test program by the
// system's own table creation: fPessoas and fEMAILsORIGEM as the schema declares them,
// and fMODELO, a small register of the tests' own.
#include "app/criatabelas.h"
#include "app/fv1.h"
#include "data/conexoes.h"
#include "tests/entry/entrada_fixture.h"

#include <QFile>

class CombosTest : public EntradaTest {
protected:
  // Server 1 holds a fresh copy of the built file; the data module is made on it.
  void usarBANCOcombos() {
    const QString modelo = arquivoCOMBOS();
    ASSERT_FALSE(modelo.isEmpty());
    arquivo = home.filePath(QStringLiteral("combos.fdb"));
    ASSERT_TRUE(QFile::copy(modelo, arquivo));
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    conectar(arquivo);
    comBANCO = true;
    ASSERT_TRUE(rCriarMODULOsDADOS());
  }

  void TearDown() override {
    delete fV1.data();
    EntradaTest::TearDown();
  }

private:
  static void conectar(const QString& f) {
    TabelasSYS = {catalogoTABELA(QStringLiteral("fPessoas")), catalogoTABELA(QStringLiteral("fEMAILsORIGEM")),
                  tabelaCATALOGADA(QStringLiteral("FMODELO"),
                                   QStringLiteral("Modelo;ModeloPEDIDO;C;1;0;\r\nCargo;CARGO;C;60;0;\r\n"
                                                  "DJ;DJ;C;82;0;\r\nEmail;EMAIL;c;90;0;\r\nNº;NUM_MODELO;N;8;0;"))};
    rUTILaddINDICE(TabelasSYS.last().INDICES, {QStringLiteral("NUM_MODELO")}, TabelasSYS.last().Tabela);
    servidoresDEteste(f, kTestUser, kTestPassword);
    QString erro;
    rConectarSERVIDOR(0, &erro);
    rConectarSERVIDOR(1, &erro);
  }

  // Built inside the first test that asks, through the same creation the schema uses.
  static QString arquivoCOMBOS() {
    static QTemporaryDir pasta;
    static QString feito;
    if (!feito.isEmpty()) return feito;
    QString erro;
    if (!prepareFirebirdForTests(&erro)) return {};
    const QString f = pasta.filePath(QStringLiteral("combos.fdb"));
    if (!platform::createFirebirdDatabase(f, kTestUser, kTestPassword, &erro)) return {};
    conectar(f);
    bool ok = true;
    for (const TabelasLIST& t : std::as_const(TabelasSYS))
      ok = ok && rCriarTABELAsql(1, t.Tabela, t.Tabela) && rCriarINDICEsSQL(1, t.Tabela, t.Tabela, VazioSYS);
    rDesconectarTODOSbancos();
    if (!ok) return {};
    feito = f;
    return feito;
  }
};
