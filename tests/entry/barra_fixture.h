#pragma once
// The fixture of the edit-bar tests: the entry fixture's state and form, and as server 1
// a copy of one Firebird file built once per test program from the system's own
// declarations of fAutoCod, fCliente and fEndFisc by the system's table creation
// (record-number generator and trigger, universal key, the declared indexes). The data
// module is made for each test. The form holds the client's code (the bar's first
// quick-search entry), name and phone, and an edit bar writing "fCliente;oNUM_CLIENTE"
// and "fEndFisc;oNUM_CLIENTE".
#include "app/criatabelas.h"
#include "app/fv1.h"
#include "core/estado/deferred.h"
#include "data/comandosql.h"
#include "entry/tdigite.h"
#include "entry/barra/tepcabarra.h"
#include "tests/entry/entrada_fixture.h"
#include "tests/support/consultas.h"

#include <QSqlRecord>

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
  static QStringList nomesTABELAs() { return {"fAutoCod", "fCliente", "fEndFisc"}; }

  static QList<TabelasLIST> catalogo() {
    QList<TabelasLIST> r;
    for (const QString& nome : nomesTABELAs()) {
      const DeclaracaoTABELA& d = *rDeclaracaoTABELA(nome);
      TabelasLIST t = tabelaCATALOGADA(d.NOMEdaTABELAsys.toUpper(), d.Campos.join(QStringLiteral("\r\n")));
      for (const QString& i : d.Indices) rUTILaddINDICE(t.INDICES, i.split(QLatin1Char(';')), t.Tabela);
      r << t;
    }
    return r;
  }

  void usarCADASTRO() {
    static QTemporaryDir pasta;
    static QString modelo;
    TabelasSYS = catalogo();
    if (modelo.isEmpty()) {
      QString erro;
      ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
      const QString f = pasta.filePath(QStringLiteral("cadastro.fdb"));
      ASSERT_TRUE(platform::createFirebirdDatabase(f, kTestUser, kTestPassword, &erro)) << erro.toStdString();
      servidoresDEteste(f, kTestUser, kTestPassword);
      ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
      for (const QString& nome : nomesTABELAs()) {
        ASSERT_TRUE(rCriarTABELAsql(1, nome.toUpper(), nome.toUpper())) << nome.toStdString();
        ASSERT_TRUE(rCriarINDICEsSQL(1, nome.toUpper(), nome.toUpper(), {})) << nome.toStdString();
      }
      rDesconectarBANCO(1);
      modelo = f;
    }
    arquivo = home.filePath(QStringLiteral("cadastro.fdb"));
    ASSERT_TRUE(QFile::copy(modelo, arquivo));
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    servidoresDEteste(arquivo, kTestUser, kTestPassword);
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    comBANCO = true;
    TerminalSYS = QStringLiteral("ESTACAO1");
  }
};
