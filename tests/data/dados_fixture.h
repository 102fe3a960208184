#pragma once
// The fixture of the data tests: the system's state in a temporary program folder, a
// fresh embedded Firebird database file as server 1 (the table FCLIENTE, catalogued as
// "FCLIENTE" on server 1), and an in-memory SQLite database as server 0, the local
// work tables. `base` is a second connection of its own to the Firebird file.
#include "core/catalogo/camposdef.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/perfis.h"
#include "data/ttslibrary.h"
#include "tests/support/consultas.h"
#include "tests/support/ambiente.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlError>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

// The bytes of a file; "<nenhum>" when it cannot be read.
inline QByteArray lerARQUIVO(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
}

// Stands in for the table component: one table dataset of the library's class and the
// callbacks the table executor reaches back through.
struct TabelaTESTE {
  explicit TabelaTESTE(TTIPOsTABLEs b) : biblioteca(b) {
    const PerfilBIBLIOTECA& p = rPerfilBIBLIOTECA(b);
    if (p.TemDATASET) {
      ds = std::make_unique<TDataSet>(QString::fromLatin1(p.ClasseTABELA));
      ds->SetConnection(rNomeCONEXAO(servidor));
    }
  }
  // Points the shared table executor at this table.
  void apontar(const QString& sys, const QString& fisica) {
    TTsLIBRARY& e = TsLIBRARYsys;
    e.NOMEdaTABELAsys = sys;
    e.NOMEdaTABELA = fisica;
    e.TipoTABLEs = biblioteca;
    e.rFieldEXISTs = [this](const QString& c) { return ds && ds->FindField(c); };
    e.rSetINDEXname = [this](const QString& i) {
      if (ds) ds->SetIndexName(i);
    };
    e.rSetSERVER = [this](qint32 n) {
      servidor = n;
      if (ds) ds->SetConnection(rNomeCONEXAO(n));
    };
    e.rFirst = [this] {
      if (ds && ds->Active() && !ds->IsEmpty()) ds->First();
    };
    e.rClose = [this] {
      if (ds) ds->Close();
    };
    e.rOPEN = [this] {
      if (ds) ds->Open();
    };
  }
  TDataSet* dataset() { return ds.get(); }
  TTIPOsTABLEs biblioteca;
  qint32 servidor = 1;
  std::unique_ptr<TDataSet> ds;
};

class DadosTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    ASSERT_TRUE(base.ok()) << base.error().toStdString();
    base.exec(
        QStringLiteral("CREATE TABLE FCLIENTE (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                       "NUM_CLIENTE INTEGER, NOME VARCHAR(40), RESTRICAO CHAR(1), LIMITE NUMERIC(12,2), "
                       "NASCIMENTO DATE, OBS BLOB SUB_TYPE 1)"));
    base.exec(QStringLiteral("CREATE INDEX FCLIENTE__ONOME ON FCLIENTE (NOME)"));
    base.exec(
        QStringLiteral("INSERT INTO FCLIENTE VALUES ('U1', 1, 10, 'CARLOS', 'N', 150.5, '1980-03-05', 'memo ção')"));
    base.exec(QStringLiteral("INSERT INTO FCLIENTE VALUES ('U2', 2, 42, 'ANA', 'S', 0, '1990-12-25', NULL)"));
    base.exec(QStringLiteral("INSERT INTO FCLIENTE VALUES ('U3', 3, 7, 'BEATRIZ', 'N', NULL, NULL, NULL)"));

    TabelasLIST cliente =
        tabelaCATALOGADA(QStringLiteral("FCLIENTE"),
                         QStringLiteral("Código;NUM_CLIENTE;N;8;0;Nome;NOME;C;40;0;Restrição;RESTRICAO;C;1;0;"
                                        "Limite;LIMITE;N;12;2;Nascimento;NASCIMENTO;D;8;0;Obs;OBS;M;0;0;"));
    rUTILaddINDICE(cliente.INDICES, {QStringLiteral("NOME")}, cliente.Tabela);
    TabelasSYS = {cliente};

    // These tests set each library's differences against FireDAC's row, which they start from.
    servidoresDEteste(base.file(), kTestUser, kTestPassword, IsFireDAC);
    IniciouSYS = SistemaRODANDO;
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  }

  void TearDown() override {
    rDesconectarTODOSbancos();
    SistemaTest::TearDown();
  }

  // Configures server 1 with another access library.
  void biblioteca(TTIPOsTABLEs b) {
    ServidoresSYS[1].TipoTABLEs = b;
    TipoTABLEsSYS = b;
  }

  // A value read through the second connection ("" for NULL, "<nada>" without a row).
  QString valor(const QString& sql) const {
    QSqlQuery q(base.db());
    if (!q.exec(sql)) return QStringLiteral("<erro> ") + q.lastError().text();
    if (!q.next()) return QStringLiteral("<nada>");
    return q.value(0).isNull() ? QString() : q.value(0).toString().trimmed();
  }
  qint64 contar(const QString& sql) const { return valor(sql).toLongLong(); }

  // Runs a statement on the local work tables (server 0).
  bool local(const QString& sql) const {
    QSqlQuery q(rConexaoSERVIDOR(0));
    return q.exec(sql);
  }

  // The texts of the boxes shown so far.
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }

  TestDatabase base;
};
