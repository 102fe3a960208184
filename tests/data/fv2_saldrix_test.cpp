// The repair utility's build of the insert: over the placeholder record when the
// table holds one, an ordinary insert otherwise; the main program's build never
// touches the placeholder.
#include "data/leitura.h"
#include "tests/data/fv2_fixture.h"

class FV2PlaceholderTest : public FV2Test {
protected:
  int contar() const {
    QSqlQuery q(base.db());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE"));
    return q.next() ? q.value(0).toInt() : -1;
  }
};

TEST_F(FV2PlaceholderTest, InsertSobreOPlaceholder) {
  base.exec(
      QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NOME) VALUES ('AEBECEDEE', 9, '')"));
  const struct {
    bool Saldrix;
    int Linhas;
  } casos[] = {{false, 5}, {true, 4}};
  for (const auto& c : casos) {
    ServicosSALDRIXsys = c.Saldrix;
    if (!c.Saldrix) {
      // The main program's build adds a record and leaves the placeholder alone.
      servicos->rInsert(QStringLiteral("fCliente"), {"NOME"}, {"DORA"});
      EXPECT_EQ(contar(), c.Linhas);
      EXPECT_EQ(linha(PlaceholderUNIVERSALsys, "NUMREGISTRO, NOME"), "9|");
      base.exec(QStringLiteral("DELETE FROM FCLIENTE WHERE NOME = 'DORA'"));
      EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("K");
      continue;
    }
    const QString chave = servicos->rInsert(QStringLiteral("fCliente"), {"NOME"}, {"ELISA"});
    EXPECT_TRUE(servicos->GravacaoOK);
    EXPECT_EQ(contar(), c.Linhas);
    EXPECT_FALSE(chave.isEmpty());
    EXPECT_NE(chave, "K");
    EXPECT_EQ(EPCAsys[1].IdentificadorUNIVERSAL, chave);
    EXPECT_EQ(EPCAsys[1].NumREGISTRO, "9");
    EXPECT_EQ(linha(chave, "NUMREGISTRO, NOME"), "9|ELISA");
    EXPECT_EQ(linha(PlaceholderUNIVERSALsys, "NOME"), "");
  }
  // Without a placeholder left, the utility's build inserts as usual.
  EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("K2");
  EXPECT_EQ(servicos->rInsert(QStringLiteral("fCliente"), {"NOME"}, {"FABIO"}), "K2");
  EXPECT_EQ(contar(), 5);
  EXPECT_EQ(linha("K2", "NOME"), "FABIO");
}
