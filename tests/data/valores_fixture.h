#pragma once
// The data fixture with one more table, FVALOR (catalogued "FVALOR" on server 1), holding
// every kind of column the readers meet, and a query component open on its three rows
// in record-number order.
#include "core/catalogo/camposdef.h"
#include "data/tqs.h"
#include "tests/data/dados_fixture.h"

#include <QSqlQuery>

// A table with every kind of column the readers meet, catalogued as "FVALOR".
inline void criarVALORES(TestDatabase& base) {
  base.exec(QStringLiteral(
      "CREATE TABLE FVALOR (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, CODIGO INTEGER, "
      "NOME VARCHAR(60), DOC VARCHAR(30), PRECO DOUBLE PRECISION, QTD NUMERIC(12,3), DATA DATE, HORA TIME, "
      "MOMENTO TIMESTAMP, TEXTO VARCHAR(20), MEMO BLOB SUB_TYPE 1, FOTO BLOB SUB_TYPE 0)"));
  base.exec(QStringLiteral(
      "INSERT INTO FVALOR VALUES ('V1', 1, 10, 'mesa · cadeira · toalha', '12.345.678/0001-90', 4, 1.5, "
      "'2018-03-05', '14:35:10', '2018-03-05 14:35:10', '1,5', "
      "'linha 1' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'linha 2' || ASCII_CHAR(10) || 'linha 3', x'C3A741')"));
  QSqlQuery i(base.db());
  i.prepare(QStringLiteral(
      "INSERT INTO FVALOR VALUES ('V2', 2, 20, '   ', '', 0.00001, 0, NULL, NULL, NULL, 'abc', ?, NULL)"));
  i.addBindValue(QStringLiteral("um\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0  \u00A0\u00A0\u00A0dois"));
  EXPECT_TRUE(i.exec()) << i.lastError().text().toStdString();
  base.exec(
      QStringLiteral("INSERT INTO FVALOR VALUES ('V3', 3, 20, 'AÇÃO x', NULL, 123456789.125, 2.25, '1999-12-31', NULL, "
                     "'1999-12-31 00:00:00', '5', NULL, NULL)"));
  TabelasSYS << tabelaCATALOGADA(
      QStringLiteral("FVALOR"),
      QStringLiteral("Código;CODIGO;N;6;0;Nome;NOME;C;60;0;Documento;DOC;C;30;0;Preço;PRECO;N;12;2;"
                     "Quantidade;QTD;N;12;3;Data;DATA;D;8;0;Texto;TEXTO;C;20;0;Memo;MEMO;M;0;0;"
                     "Foto;FOTO;B;0;0;"));
}

class LeituraTest : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    criarVALORES(base);
    // The component was made before the fixture set the system's database kind.
    q.TipoDADOs = TipoDADOsSYS;
    q.rInicializacao(QStringLiteral("fValor"));
    ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fValor Order By NumREGISTRO")));
  }
  // Moves to the row of that record number.
  void linha(int n) {
    q.rFirst();
    q.rMoveBY(n - 1);
  }
  TQs q;
};
