#include "core/seguranca/hashsenha.h"

#include "core/seguranca/scrambler.h"

#include <gtest/gtest.h>

// A stored hash fits the password columns, never shows the password, and two hashes of
// one password differ (each has its own salt).
TEST(HashSenha, StoredValueIsSaltedAndFitsTheColumn) {
  const QString a = rUTILhashSENHA(QStringLiteral("Segredo 1"), false);
  const QString b = rUTILhashSENHA(QStringLiteral("Segredo 1"), false);
  EXPECT_TRUE(rUTILsenhaEhHASH(a));
  EXPECT_LE(a.size(), 128);
  EXPECT_NE(a, b);
  EXPECT_FALSE(a.contains(QStringLiteral("Segredo")));
  EXPECT_TRUE(rUTILconferirSENHA(QStringLiteral("Segredo 1"), a, false));
  EXPECT_TRUE(rUTILconferirSENHA(QStringLiteral("Segredo 1"), b, false));
}

// User passwords follow the login's comparison (case and blanks do not count, accents
// do); the master password matches only as typed.
TEST(HashSenha, NormalFormDecidesWhatMatches) {
  struct Caso {
    const char* guardada;
    const char* digitada;
    bool normalizar;
    bool confere;
  };
  const Caso casos[] = {
      {"abc 12", "abc 12", false, true},     {"abc 12", "ABC12", false, false}, {"abc 12", "ABC12", true, true},
      {"abc 12", " a b c 1 2 ", true, true}, {"ação", "AÇÃO", true, true},      {"ação", "ACAO", true, false},
      {"abc", "abd", true, false},           {"abc", "", true, false},
  };
  for (const Caso& c : casos) {
    const QString guardada = rUTILhashSENHA(QString::fromUtf8(c.guardada), c.normalizar);
    bool reescrever = true;
    EXPECT_EQ(rUTILconferirSENHA(QString::fromUtf8(c.digitada), guardada, c.normalizar, &reescrever), c.confere)
        << c.guardada << " / " << c.digitada;
    EXPECT_FALSE(reescrever);
  }
}

// A password still stored scrambled is accepted once and must then be rewritten as a hash.
TEST(HashSenha, ScrambledValueIsAcceptedAndAsksForTheHash) {
  const QString velha = rUTILembaralhar(QStringLiteral("Velha Senha"), true);
  bool reescrever = false;
  EXPECT_TRUE(rUTILconferirSENHA(QStringLiteral("VELHASENHA"), velha, true, &reescrever));
  EXPECT_TRUE(reescrever);
  EXPECT_FALSE(rUTILconferirSENHA(QStringLiteral("VELHASENHA"), velha, false, &reescrever));
  EXPECT_FALSE(reescrever);
  EXPECT_TRUE(rUTILconferirSENHA(QStringLiteral("Velha Senha"), velha, false, &reescrever));
}

// A damaged or forged hash never matches, whatever is typed.
TEST(HashSenha, UnreadableHashNeverMatches) {
  const QString boa = rUTILhashSENHA(QStringLiteral("x"), false);
  const QStringList partes = boa.split(QLatin1Char('$'));  // "", "pbkdf2-sha256", n, sal, hash
  ASSERT_EQ(partes.size(), 5);
  const QStringList ruins = {
      QStringLiteral("$pbkdf2-sha256$"),
      QStringLiteral("$pbkdf2-sha256$%1$%2").arg(partes[2], partes[3]),
      QStringLiteral("$pbkdf2-sha256$1$%1$%2").arg(partes[3], partes[4]),
      QStringLiteral("$pbkdf2-sha256$999999999$%1$%2").arg(partes[3], partes[4]),
      QStringLiteral("$pbkdf2-sha256$%1$%2$%3").arg(partes[2], QStringLiteral("!!"), partes[4]),
      QStringLiteral("$pbkdf2-sha256$%1$%2$%3").arg(partes[2], partes[3], partes[4].left(20)),
  };
  for (const QString& r : ruins) EXPECT_FALSE(rUTILconferirSENHA(QStringLiteral("x"), r, false)) << r.toStdString();
}

// A hash upper-cased on its way to the database is known for what it is and matches
// nothing: neither the password nor the text its letters unscramble to (it is no older
// scrambled value).
TEST(HashSenha, AnUpperCasedHashIsKnownAndNeverMatches) {
  const QString boa = rUTILhashSENHA(QStringLiteral("Abc 1"), true);
  const QString maiuscula = boa.toUpper();
  EXPECT_FALSE(rUTILsenhaHASHalterado(boa));
  EXPECT_TRUE(rUTILsenhaHASHalterado(maiuscula));
  EXPECT_FALSE(rUTILsenhaHASHalterado(rUTILembaralhar(QStringLiteral("Abc 1"), true)));
  bool reescrever = true;
  for (const QString& digitada : {QStringLiteral("Abc 1"), rUTILembaralhar(maiuscula, false)}) {
    EXPECT_FALSE(rUTILconferirSENHA(digitada, maiuscula, true, &reescrever)) << digitada.toStdString();
    EXPECT_FALSE(reescrever);
  }
}
