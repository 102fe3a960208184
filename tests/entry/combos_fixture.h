#pragma once
// The fixture of the combo and option-group tests: the entry fixture's form and state,
// and as server 1 a declared database of fPessoas and fEMAILsORIGEM, with fMODELO, a
// small register of the tests' own, made the same way.
#include "app/fv1.h"
#include "data/conexoes.h"
#include "tests/entry/entrada_fixture.h"

class CombosTest : public EntradaTest {
protected:
  // Server 1 holds a fresh copy of the declared database; the data module is made on it.
  void usarBANCOcombos() {
    TabelasLIST modelo = tabelaCATALOGADA(
        QStringLiteral("FMODELO"), QStringLiteral("Modelo;ModeloPEDIDO;C;1;0;\r\nCargo;CARGO;C;60;0;\r\n"
                                                  "DJ;DJ;C;82;0;\r\nEmail;EMAIL;c;90;0;\r\nNº;NUM_MODELO;N;8;0;"));
    rUTILaddINDICE(modelo.INDICES, {QStringLiteral("NUM_MODELO")}, modelo.Tabela);
    usarBANCO({"fPessoas", "fEMAILsORIGEM"}, {modelo}, QStringLiteral("combos.fdb"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rCriarMODULOsDADOS());
  }

  void TearDown() override {
    delete fV1.data();
    EntradaTest::TearDown();
  }
};
