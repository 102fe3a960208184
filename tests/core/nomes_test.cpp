#include "core/texto/nomes.h"

#include "core/arquivos/inifiles.h"
#include "core/sistema/maquina.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <limits>

TEST(Base36, NumbersAndTextsBothWays) {
  struct Caso {
    qint64 n;
    const char* texto;
  };
  for (const Caso& c : {Caso{0, "0"}, Caso{35, "Z"}, Caso{36, "10"}, Caso{1295, "ZZ"},
                        Caso{std::numeric_limits<qint64>::max(), "1Y2P0IJ32E8E7"}}) {
    EXPECT_EQ(rUTILbase36(c.n), c.texto) << c.n;
    EXPECT_EQ(rUTILbase36toINT(c.texto), c.n) << c.texto;
    EXPECT_EQ(rUTILnumeroBASE36(QString::number(c.n)), c.texto) << c.n;
  }
  EXPECT_EQ(rUTILbase36(-5), "0");
  EXPECT_EQ(rUTILbase36toINT("zz"), 1295);
  EXPECT_EQ(rUTILbase36toINT("1-0"), 36);
  EXPECT_EQ(rUTILbase36toTEXTO(" z z "), "1295");
  EXPECT_EQ(rUTILbase36float(1295.9), "ZZ");
  EXPECT_EQ(rUTILbase36float(0.5), "0");
  EXPECT_EQ(rUTILbase36float(18446744073709551616.0), "3W5E11264SGSG");  // 2^64
  // Digits only, however many: 2^64 does not fit in 64 bits and is still exact.
  EXPECT_EQ(rUTILnumeroBASE36("R$ 1a2"), "C");
  EXPECT_EQ(rUTILnumeroBASE36("sem digitos"), "0");
  EXPECT_EQ(rUTILnumeroBASE36("18446744073709551616"), "3W5E11264SGSG");
  EXPECT_EQ(rUTILnumeroBASE36("000036"), "10");
}

TEST(NomeAleatorio, ConsecutiveNamesAlwaysDiffer) {
  const QRegularExpression forma(QStringLiteral("^T[0-9A-Z]+\\.Bat$"));
  QString anterior = rUTILnomeALEATORIOsufixo("T", ".Bat");
  for (int i = 0; i < 2000; ++i) {
    const QString nome = rUTILnomeALEATORIOsufixo("T", ".Bat");
    ASSERT_NE(nome, anterior);
    ASSERT_TRUE(forma.match(nome).hasMatch()) << nome.toStdString();
    EXPECT_EQ(UltimoNOMEaleatorio, nome);
    anterior = nome;
  }
  QString codigo = rUTILcodigoALEATORIO();
  for (int i = 0; i < 2000; ++i) {
    const QString outro = rUTILcodigoALEATORIO();
    ASSERT_NE(outro, codigo);
    codigo = outro;
  }
  EXPECT_TRUE(rUTILnomeALEATORIO("n").startsWith('n'));
  UltimoNOMEaleatorio.clear();
}

// Work tables made one after the other in the same millisecond got one name now and
// then, and the second table replaced the first under its open dataset.
TEST(NomeAleatorio, NoNameOfARunIsHandedOutTwice) {
  QSet<QString> vistos;
  for (int i = 0; i < 20000; ++i) {
    const QString nome = rUTILnomeALEATORIO("T").toUpper();
    ASSERT_FALSE(vistos.contains(nome)) << nome.toStdString() << " after " << i << " names";
    vistos.insert(nome);
  }
  UltimoNOMEaleatorio.clear();
}

// A work table is made under its name with a database extension's letters cut off
// (…SQL, …FDB, …DBF, …MDB, …GDB), but read under the whole name: a name ending so made
// one table and looked for another, now and then.
TEST(NomeAleatorio, NoNameLosesLettersAsATableNameWithAnExtension) {
  for (int i = 0; i < 100000; ++i) {
    const QString nome = rUTILnomeALEATORIO("T");
    ASSERT_EQ(rUTILsemEXTENSAO(nome).toStdString(), nome.toStdString()) << "after " << i << " names";
  }
  UltimoNOMEaleatorio.clear();
}

TEST(NomeMaquina, SerialOfTheSystemDriveAndACodeOfTheName) {
  const QString serial = rUTILserialDISCO("C");
  ASSERT_EQ(serial.size(), 8);
  const QString codigo = rUTILnumeroBASE36(rUTILsomaCARACTERES("BMPsfrmMAIN"));
  ASSERT_GE(codigo.size(), 2);
  const QString nome = rUTILnomeMAQUINA("C", "BMPsfrmMAIN");
  EXPECT_EQ(nome, "C" + serial + codigo.left(1) + "." + codigo.mid(1, 9));
  EXPECT_EQ(rUTILnomeMAQUINA("C", "BMPsfrmMAIN.idx"), nome);  // cut before the "."
  EXPECT_NE(rUTILnomeMAQUINA("C", "Outro"), nome);
}
