// The built-in value store: defaults, values kept scrambled in a private file, and
// password checks that an empty value never passes.
#include "core/seguranca/scrambler.h"
#include "core/seguranca/valoresinternos.h"
#include "tests/support/fixture.h"

#include <QFile>

// Adds nothing to the base fixture; it gives these tests a suite of their own, with the prepared
// state and its local folder.
class ValoresINTERNOsTest : public SistemaTest {};

// Nothing has been stored, so each number gives its built-in value. An unknown number, such as
// 999, gives an empty text instead of an error.
TEST_F(ValoresINTERNOsTest, DefaultsOfAnInstallation) {
  const struct {
    qint32 n;
    const char* valor;
  } casos[] = {{ValorSENHAadministrador, ""},
               {ValorUSUARIOadministrador, "SYSDBA"},
               {ValorARQUIVOsuporte, "Suporte.INI"},
               {ValorSECAOsuporte, "SUPORTE"},
               {ValorSUPORTEpadrao, "PADRAO"},
               {ValorSENHArestauracao, "58716925"},
               {ValorSENHAmanutencao, "58716925"},
               {ValorSERVIDORftp, ""},
               {ValorUSUARIOftp, ""},
               {ValorSENHAftp, ""},
               {999, ""}};
  for (const auto& c : casos) EXPECT_EQ(rUTILvalorINTERNO(c.n), QString::fromUtf8(c.valor)) << c.n;
  // Reading defaults must not create the file; it appears only when a value is stored.
  EXPECT_FALSE(QFile::exists(rUTILarquivoVALORESinternos()));
}

TEST_F(ValoresINTERNOsTest, StoredValuesAreScrambledInAPrivateFile) {
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAftp, QStringLiteral("senha secreta ç")));
  EXPECT_EQ(rUTILvalorINTERNO(ValorSENHAftp), QStringLiteral("senha secreta ç"));
  EXPECT_EQ(rUTILvalorINTERNOb(ValorSENHAftp, false), QStringLiteral("senha secreta ç"));
  // The second argument chooses the form returned: false gives the plain text, true the scrambled
  // one.
  EXPECT_EQ(rUTILvalorINTERNOb(ValorSENHAftp, true), rUTILembaralhar(QStringLiteral("senha secreta ç"), true));

  const QString arquivo = rUTILarquivoVALORESinternos();
  EXPECT_TRUE(arquivo.startsWith(DirLOCALsys));
  const QFile::Permissions p = QFile::permissions(arquivo);
  EXPECT_TRUE(p & QFile::ReadOwner);
  // Neither the group nor others may read or write the file, because scrambling alone is not what
  // keeps the values private.
  EXPECT_FALSE(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Looks for an ASCII part of the stored value in the raw bytes, so the encoding of ç has no
  // influence on the result.
  EXPECT_FALSE(f.readAll().contains("secreta"));

  // A value stored empty stays empty rather than falling back to its default.
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorUSUARIOadministrador, QString()));
  EXPECT_EQ(rUTILvalorINTERNO(ValorUSUARIOadministrador), QString());
}

TEST_F(ValoresINTERNOsTest, AnEmptyPasswordNeverPasses) {
  // The stored value here is empty by default, so plain equality would accept an empty entry; the
  // check has to refuse it explicitly.
  EXPECT_FALSE(rUTILsenhaINTERNAconfere(ValorSENHAadministrador, QString()));
  EXPECT_TRUE(rUTILsenhaINTERNAconfere(ValorSENHAmanutencao, QStringLiteral("58716925")));
  EXPECT_FALSE(rUTILsenhaINTERNAconfere(ValorSENHAmanutencao, QStringLiteral("58716926")));
  // The same rule for a password emptied on purpose: storing an empty value blocks the check and
  // does not bring the default back.
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAmanutencao, QString()));
  EXPECT_FALSE(rUTILsenhaINTERNAconfere(ValorSENHAmanutencao, QString()));
}
