#pragma once
// The fixture of the edit-bar tests: the entry fixture's state and form, and as server 1
// a declared database of fAutoCod, fCliente and fEndFisc. The data module is made for
// each test. The form holds the client's code (the bar's first
// quick-search entry), name and phone, and an edit bar writing "fCliente;oNUM_CLIENTE"
// and "fEndFisc;oNUM_CLIENTE".
#include "app/fv1.h"
#include "core/estado/deferred.h"
#include "data/comandosql.h"
#include "entry/tdigite.h"
#include "entry/barra/tepcabarra.h"
#include "tests/entry/entrada_fixture.h"
#include "tests/support/consultas.h"

class BarraTest : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    if (HasFatalFailure()) return;
    usarCADASTRO();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
  }
  void TearDown() override {
    delete fV1.data();
    EntradaTest::TearDown();
  }

  // The register form: code, name and phone entries and the bar at the bottom, bound
  // after the deferred ticks.
  void montarFORMULARIO(const PropriedadesCONTROLE& extras = {}) {
    codigo = criar<TDigite>({{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}}, {8, 8});
    razao = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}}, {8, 60});
    fone = criar<TDigite>({{"InfoDIGITE", "Fone;FONE;C;32;0;"}}, {8, 110});
    PropriedadesCONTROLE p{{"PESQdigite1", QVariant::fromValue<QWidget*>(codigo)},
                           {"TABELAsCADASTRO", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oNUM_CLIENTE"}}};
    p += extras;
    barra = rCriarCONTROLE<TEpcaBARRA>(form, QStringLiteral("EpcaBARRA1"), {0, 360}, p);
    ticks(3);
  }

  regEPCA& slotBARRA() { return EPCAsys[barra->NUM_EPCA]; }

  // Rows of a select on server 1, fields joined by "|".
  QStringList linhas(const QString& s) const { return rLinhasSQL(rConexaoSERVIDOR(1), s); }

  // A client and its addresses.
  void cliente(int numero, const QString& nome, const QString& universal, int enderecos = 0) {
    sql(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, FONE) "
                       "VALUES ('%1', %2, '%3', '%2-%2')")
            .arg(universal)
            .arg(numero)
            .arg(nome));
    for (int i = 1; i <= enderecos; ++i)
      sql(QStringLiteral("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, ITEM, RUA) "
                         "VALUES ('%1', %2, %3, 'RUA %3')")
              .arg(universal)
              .arg(numero)
              .arg(i));
  }

  void sim() { boxes.pushButton(0); }
  void nao() { boxes.pushButton(1); }

  TDigite* codigo = nullptr;
  TDigite* razao = nullptr;
  TDigite* fone = nullptr;
  TEpcaBARRA* barra = nullptr;

private:
  void usarCADASTRO() {
    usarBANCO({"fAutoCod", "fCliente", "fEndFisc"}, {}, QStringLiteral("cadastro.fdb"));
    TerminalSYS = QStringLiteral("ESTACAO1");
  }
};
