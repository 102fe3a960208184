#pragma once
// The data fixture with the product, kit-item and stock-movement tables the stock
// objects and the table component work on, created and catalogued by the test itself:
// FPRODUTO ("fProduto", indexes on CODIGO+GRUPO and on NUMREGISTRO in the database; the
// catalogue also declares one on DESCRICAO that the database lacks), FITENSPR
// ("fItensPR") and FMOVPROD ("fMovPROD").
#include "tests/data/dados_fixture.h"

inline const char* const TabelasESTOQUEsql[] = {
    "CREATE TABLE FPRODUTO (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, NUM_PRODUTO INTEGER, "
    "CODIGO VARCHAR(30), GRUPO VARCHAR(24), DESCRICAO VARCHAR(40), QUANTIDADE NUMERIC(16,4), "
    "QMENUESTOQUE VARCHAR(20), USUARIO VARCHAR(20), UNIDADE VARCHAR(5), NUM_EMPRESA INTEGER)",
    "CREATE INDEX FPRODUTO__OCODIGO_GRUPO ON FPRODUTO (CODIGO, GRUPO)",
    "CREATE INDEX FPRODUTO__ONUMREGISTRO ON FPRODUTO (NUMREGISTRO)",
    "CREATE TABLE FITENSPR (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, NUM_PRODUTO INTEGER, "
    "GRUPO VARCHAR(24), CODIGO VARCHAR(30), QUANTIDADE NUMERIC(16,4))",
    "CREATE TABLE FMOVPROD (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, DATAHORA VARCHAR(20), "
    "STATUS VARCHAR(12), TELASYS VARCHAR(20), USUARIO VARCHAR(20), GRUPO VARCHAR(24), CODIGO VARCHAR(30), "
    "DESCRICAO VARCHAR(40), UNIDADE VARCHAR(5), DATA DATE, HORA VARCHAR(8), ESTOQUE NUMERIC(16,4), "
    "QUANTIDADE NUMERIC(16,4), DISPONIVEL NUMERIC(16,4), NUM_EMPRESA INTEGER)",
};

class EstoqueTest : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    for (const char* sql : TabelasESTOQUEsql) {
      QSqlQuery q(base.db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << q.lastError().text().toStdString();
    }
    TabelasLIST produto = tabelaCATALOGADA(
        QStringLiteral("FPRODUTO"),
        QStringLiteral("Num;NUM_PRODUTO;N;8;0;Código;CODIGO;C;30;0;Grupo;GRUPO;C;24;0;Descrição;DESCRICAO;C;40;0;"
                       "Quantidade;QUANTIDADE;N;16;4;Menu;QMENUESTOQUE;C;20;0;"));
    rUTILaddINDICE(produto.INDICES, {QStringLiteral("CODIGO"), QStringLiteral("GRUPO")}, produto.Tabela);
    rUTILaddINDICE(produto.INDICES, {QStringLiteral("DESCRICAO")}, produto.Tabela);
    TabelasSYS << produto
               << tabelaCATALOGADA(QStringLiteral("FITENSPR"),
                                   QStringLiteral("Num;NUM_PRODUTO;N;8;0;Código;CODIGO;C;30;0;Qtd;QUANTIDADE;N;16;4;"))
               << tabelaCATALOGADA(QStringLiteral("FMOVPROD"),
                                   QStringLiteral("Código;CODIGO;C;30;0;Status;STATUS;C;12;0;Qtd;QUANTIDADE;N;16;4;"));
  }

  // Inserts products (code, quantity) numbered from 1 by NUM_PRODUTO and NUMREGISTRO.
  void produtos(const QList<QPair<QString, int>>& lista) {
    int n = 0;
    for (const auto& [codigo, quantidade] : lista) {
      ++n;
      QSqlQuery q(base.db());
      q.prepare(
          QStringLiteral("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_PRODUTO, CODIGO, "
                         "GRUPO, DESCRICAO, QUANTIDADE) VALUES (?, ?, ?, ?, 'G', ?, ?)"));
      for (const QVariant& v :
           QVariantList{QStringLiteral("P%1").arg(n), n, n, codigo, QStringLiteral("D ") + codigo, quantidade})
        q.addBindValue(v);
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
  }
};
