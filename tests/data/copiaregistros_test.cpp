// Record copies between datasets, on the Firebird server and on the local SQLite work
// tables: placeholder rows, record numbers that stay, and updates by key.
#include "data/copiaregistros.h"
#include "tests/data/dados_fixture.h"

namespace {

// One run of the suite: the name ends the test's name, the number picks the connection.
struct Servidor {
  const char* nome;
  qint32 numero;
};

}  // namespace

class CopiaREGISTROsTest : public DadosTest, public ::testing::WithParamInterface<Servidor> {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function; without this check the
    // tables would be created on connections that may not be open.
    if (HasFatalFailure()) return;
    // The two tables differ only in EXTRA, which DESTINO alone has, so a copy by field name leaves
    // it as it was unless told to fill it.
    for (const char* t : {"ORIGEM", "DESTINO"})
      rodar(QStringLiteral("CREATE TABLE %1 (NUMREGISTRO INTEGER, IDENTIFICADORUNIVERSAL VARCHAR(40), "
                           "CODIGO VARCHAR(10), NOME VARCHAR(40), VALOR DOUBLE PRECISION%2)")
                .arg(QLatin1String(t),
                     QLatin1String(t) == QLatin1String("DESTINO") ? QStringLiteral(", EXTRA VARCHAR(10)") : QString()));
    rodar("INSERT INTO ORIGEM VALUES (1, 'A1', 'C1', 'UM', 1.5)");
    rodar("INSERT INTO ORIGEM VALUES (2, 'A2', 'C2', 'DOIS', 2.5)");
    rodar("INSERT INTO ORIGEM VALUES (3, 'A3', 'C3', 'TRES', 3.5)");
  }

  // The ASSERT needs a void function and leaves only this helper; the calling test is marked as
  // failed but goes on.
  void rodar(const QString& sql) {
    QSqlQuery q(rConexaoSERVIDOR(GetParam().numero));
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void rodar(const char* sql) { rodar(QString::fromUtf8(sql)); }

  // Each call opens a dataset of its own, with the order set after the open; by default the
  // current row is the one with the lowest record number.
  std::unique_ptr<TDataSet> tabela(const char* nome, const char* ordem = "NUMREGISTRO") {
    auto d = std::make_unique<TDataSet>(QStringLiteral("TFDTable"));
    d->SetConnection(rNomeCONEXAO(GetParam().numero));
    d->TableName = QString::fromLatin1(nome);
    d->Open();
    d->SetIndexFieldNames(QString::fromLatin1(ordem));
    return d;
  }

  // The rows of DESTINO as "NUMREGISTRO|CODIGO|NOME|VALOR|EXTRA", in record-number order.
  QStringList destino() {
    // Reads the table with a plain query, not through the datasets under test, so it shows what
    // reached the database. NULL becomes "-", and both servers sort NULL first, so rows without a
    // number lead the list.
    QStringList linhas;
    QSqlQuery q(rConexaoSERVIDOR(GetParam().numero));
    q.exec(QStringLiteral("SELECT NUMREGISTRO, CODIGO, NOME, VALOR, EXTRA FROM DESTINO ORDER BY NUMREGISTRO, CODIGO"));
    while (q.next()) {
      QStringList l;
      for (int i = 0; i < 5; ++i) l << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString().trimmed());
      linhas << l.join(QLatin1Char('|'));
    }
    return linhas;
  }
};

// The row numbered 0 is the placeholder. C1 goes into it and it keeps its 0; C2 and C3 are
// appended without a number. VALOR is excluded although it is named in lower case.
TEST_P(CopiaREGISTROsTest, TableCopyFillsThePlaceholderFirstThenAppends) {
  rodar("INSERT INTO DESTINO (NUMREGISTRO, IDENTIFICADORUNIVERSAL) VALUES (0, 'AEBECEDEE')");
  auto a = tabela("ORIGEM");
  auto b = tabela("DESTINO");
  rUTILcopiarTABELA(a.get(), b.get(), {QStringLiteral("valor")});
  // The first field of the source (NumREGISTRO) is not copied; nor is VALOR.
  EXPECT_EQ(destino(), (QStringList{"-|C2|DOIS|-|-", "-|C3|TRES|-|-", "0|C1|UM|-|-"}));

  rodar("DELETE FROM DESTINO");
  // A new dataset is opened because the rows were deleted by a separate query, behind the one
  // already open.
  auto vazio = tabela("DESTINO");
  // Puts the source back on C1, wherever the first copy left it.
  a->First();
  rUTILcopiarTABELA(a.get(), vazio.get());
  EXPECT_EQ(destino().size(), 3);
  EXPECT_EQ(destino().first(), "-|C1|UM|1.5|-");

  // A query that does not start with the record number keeps its first column.
  rodar("DELETE FROM DESTINO");
  // Only NUMREGISTRO is skipped as a first field; here CODIGO comes first and must arrive.
  auto consulta = std::make_unique<TDataSet>(QStringLiteral("TFDQuery"));
  consulta->SetConnection(rNomeCONEXAO(GetParam().numero));
  consulta->SQL = QStringLiteral("SELECT CODIGO, NOME FROM ORIGEM WHERE CODIGO = 'C2'");
  consulta->Open();
  auto outro = tabela("DESTINO");
  rUTILcopiarTABELA(consulta.get(), outro.get());
  EXPECT_EQ(destino(), QStringList{"-|C2|DOIS|-|-"});
}

TEST_P(CopiaREGISTROsTest, RecordCopyDropsAPlaceholderAndKeepsTheTargetsNumber) {
  rodar("INSERT INTO DESTINO (NUMREGISTRO, IDENTIFICADORUNIVERSAL) VALUES (0, 'AEBECEDEE')");
  auto a = tabela("ORIGEM");
  auto b = tabela("DESTINO");
  a->Last();
  // With true the record ends up in a row without a number and the placeholder is gone, unlike the
  // table copy, which fills it.
  rUTILcopiarREGISTRO(a.get(), b.get(), true);
  EXPECT_EQ(destino(), (QStringList{"-|C3|TRES|3.5|-"}));

  rodar("DELETE FROM DESTINO");
  rodar("INSERT INTO DESTINO VALUES (90, 'B9', 'X', 'VELHO', 0, NULL)");
  auto c = tabela("DESTINO");
  a->First();
  // With false the current row is overwritten and keeps its number 90. The value comes before the
  // field name in the last two arguments, so EXTRA becomes "novo".
  rUTILcopiarREGISTROmais(a.get(), c.get(), false, QStringLiteral("novo"), QStringLiteral("extra"));
  EXPECT_EQ(destino(), (QStringList{"90|C1|UM|1.5|novo"}));

  auto d = tabela("DESTINO");
  a->Next();
  // The field z exists in neither table and does not stop the copy. EXTRA keeps "novo" from the
  // copy before, since the source has no such column.
  rUTILcopiarREGISTROcampos(a.get(), d.get(), false, {QStringLiteral("z")}, {VAZIOsys});
  EXPECT_EQ(destino(), (QStringList{"90|C2|DOIS|2.5|novo"}));
}

// Row 70 matches although its key is "c2" and the source has "C2", and it takes the source's
// spelling. Row 71 has no partner. Row 72 and source row 4 both have a NULL key, which must not
// count as a match. C1 and C3 are not added, as this only updates.
TEST_P(CopiaREGISTROsTest, UpdateByKeyMatchesRowsAndSkipsEmptyKeys) {
  rodar("INSERT INTO ORIGEM VALUES (4, 'A4', NULL, 'SEM CHAVE', 9)");
  rodar("INSERT INTO DESTINO VALUES (70, 'B1', 'c2', 'ANTIGO', 0, 'e')");
  rodar("INSERT INTO DESTINO VALUES (71, 'B2', 'C9', 'FICA', 0, NULL)");
  rodar("INSERT INTO DESTINO VALUES (72, 'B3', NULL, 'VAZIO', 0, NULL)");
  auto a = tabela("ORIGEM");
  auto b = tabela("DESTINO");
  // FALTA is no field of the target: the key is CODIGO alone.
  rUTILatualizarPORchave({QStringLiteral("CODIGO"), QStringLiteral("FALTA")}, a.get(), b.get());
  EXPECT_EQ(destino(), (QStringList{"70|C2|DOIS|2.5|e", "71|C9|FICA|0|-", "72|-|VAZIO|0|-"}));
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Servidores, CopiaREGISTROsTest,
                         ::testing::Values(Servidor{"Firebird", 1}, Servidor{"SQLite", 0}),
                         [](const auto& info) { return std::string(info.param.nome); });
