// The saved client dataset's file: what is written reads back the same.
#include "data/cdsxml.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// The file is made in a temporary folder that is removed with its object, so nothing outlives the
// test.
TEST(CdsXmlTest, AWrittenDatasetReadsBackToTheSameFieldsAndRows) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("fTemp.xml"));
  DadosCDS dados;
  dados.Campos = {{QStringLiteral("NOME"), u'C', 40, 0},
                  {QStringLiteral("PRECO"), u'N', 12, 2},
                  {QStringLiteral("DATA"), u'D', 10, 0},
                  {QStringLiteral("OBS"), u'M', 0, 0}};
  // The memo holds a line break, a tab, markup characters, quotes and trailing blanks, which XML
  // reading can alter unless they are written with care. The second memo goes beyond Windows-1252,
  // where Ł, Ą and the emoji have no byte. A null QString equals an empty one, so the comparison
  // below does not tell the two apart.
  dados.Linhas = {
      {QStringLiteral("cadeira dobrável"), QStringLiteral("1.234,56"), QStringLiteral("12/05/2018"),
       QStringLiteral("linha 1\r\nlinha 2\t<&> \"aspas\" 'x'  ")},
      {QString(), QStringLiteral("0,00"), QString(), QStringLiteral("€ ção ŁĄ 😀")},
  };
  ASSERT_TRUE(rGravarCDSxml(arquivo, dados));

  DadosCDS lidos;
  ASSERT_TRUE(rLerCDSxml(arquivo, lidos));
  // An ASSERT, because the loop below indexes four fields and would run past a shorter list.
  ASSERT_EQ(lidos.Campos.size(), 4);
  for (qsizetype i = 0; i < 4; ++i) {
    EXPECT_EQ(lidos.Campos[i].Nome, dados.Campos[i].Nome);
    EXPECT_EQ(lidos.Campos[i].Tipo, dados.Campos[i].Tipo);
    EXPECT_EQ(lidos.Campos[i].Tamanho, dados.Campos[i].Tamanho);
    EXPECT_EQ(lidos.Campos[i].Decimais, dados.Campos[i].Decimais);
  }
  EXPECT_EQ(lidos.Linhas, dados.Linhas);

  // Windows-1252 bytes on disk: "á" is one byte, the euro sign its code-page byte.
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains("dobr\xE1vel"));
  EXPECT_TRUE(bytes.contains("\x80 \xE7\xE3o"));
  f.close();

  // A value XML cannot carry fails the write and keeps the file that was there.
  DadosCDS ruim = dados;
  // U+0001 is not allowed in XML 1.0, not even as a character reference.
  ruim.Linhas[1][0] = QStringLiteral("a\x01");
  EXPECT_FALSE(rGravarCDSxml(arquivo, ruim));
  ASSERT_TRUE(rLerCDSxml(arquivo, lidos));
  EXPECT_EQ(lidos.Linhas, dados.Linhas);
}

TEST(CdsXmlTest, WhatIsNotSuchAFileIsRefused) {
  QTemporaryDir pasta;
  // The binary case gives its length, 12, because a plain literal would end at its first zero
  // byte, after five bytes. The short row has one value for two fields.
  const struct {
    const char* nome;
    QByteArray conteudo;
  } casos[] = {
      {"binario", QByteArray("\x96\x19\xE0\xBD\x01\x00\x00\x00\x18\x00\x00\x00", 12)},
      {"outra raiz", "<?xml version=\"1.0\"?><dados/>"},
      {"linha curta",
       "<?xml version=\"1.0\"?><clientdataset version=\"1\"><fields><field name=\"A\" type=\"C\" size=\"1\" "
       "decimals=\"0\"/><field name=\"B\" type=\"C\" size=\"1\" decimals=\"0\"/></fields><rows><row><v>x</v>"
       "</row></rows></clientdataset>"},
      {"cortado", "<?xml version=\"1.0\"?><clientdataset version=\"1\"><fields>"},
  };
  for (const auto& caso : casos) {
    const QString arquivo = pasta.filePath(QString::fromLatin1(caso.nome));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(caso.conteudo);
    f.close();
    DadosCDS lidos;
    // One field is put in beforehand, so an empty list afterwards shows that a refused read clears
    // what the caller passed.
    lidos.Campos << CampoCDS{};
    EXPECT_FALSE(rLerCDSxml(arquivo, lidos)) << caso.nome;
    EXPECT_TRUE(lidos.Campos.isEmpty()) << caso.nome;
  }
}
