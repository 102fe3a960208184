/*
 * Checks the reversible scrambling of stored texts, which works on Windows-1252 bytes. Fixed
 * examples pin the stored form, and the remaining tests scramble, inspect and unscramble wide
 * ranges of input through confereIDA_E_VOLTA. The scrambled form must hold no blanks and must not
 * count as empty, and the text must come back the same except for NUL and characters outside the
 * code page.
 */
#include "core/seguranca/scrambler.h"
#include "core/texto/textcase.h"

#include "platform/ansi.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

bool vazioPelaREGRA(const QString& texto) { return rUTILisEMPTY(texto); }

QString deBYTES(std::initializer_list<int> bytes) {
  QByteArray b;
  for (int x : bytes) b.append(char(x));
  return platform::fromAnsi(b);
}

// What a scrambled value must be: never empty, nothing blank, every code at least K.
void confereEMBARALHADO(const QString& original, const QString& embaralhado) {
  // A failed ASSERT leaves this helper but not its caller, so the round trip is still checked. The
  // message shows the bytes in hexadecimal because many of them cannot be printed.
  ASSERT_FALSE(vazioPelaREGRA(embaralhado)) << platform::toAnsi(original).toHex().constData();
  for (QChar c : embaralhado) {
    ASSERT_FALSE(c.isSpace()) << platform::toAnsi(original).toHex().constData();
    ASSERT_GE(platform::ansiCode(c), DeslocamentoEMBARALHAR);
  }
}

// The text that comes back: NUL becomes "?", everything else as it was.
QString esperado(const QString& original) {
  // Going through the code page first turns characters it cannot hold into "?", just as scrambling
  // does, so the comparison expects that loss.
  QString s = platform::fromAnsi(platform::toAnsi(original));
  s.replace(QChar(ExcluidoEMBARALHAR), QLatin1Char(SubstitutoEMBARALHAR));
  return s;
}

void confereIDA_E_VOLTA(const QString& original) {
  const QString embaralhado = rUTILembaralhar(original, true);
  confereEMBARALHADO(original, embaralhado);
  ASSERT_EQ(rUTILembaralhar(embaralhado, false), esperado(original)) << platform::toAnsi(original).toHex().constData();
}

}  // namespace

// Stored values depend on these: a change here makes every saved login unreadable.
TEST(Embaralhar, FixedFormOfStoredValues) {
  struct Caso {
    QString texto;
    QString embaralhado;
  };
  // Most codes move up by 0x64: "a" is 0x61 and gives 0xC5. A space would give 0x84, but that byte
  // opens a pair, so it becomes 0x83. That in turn collides with 0x1F, which becomes the pair 0x84
  // 0xCA. "<" would land on 0xA0, a no-break space, and "ç" would pass 0xFF, so both become pairs
  // too.
  const Caso casos[] = {
      {QStringLiteral("abc"), QStringLiteral("ÅÆÇ")},
      {QStringLiteral("SYSDBA"), deBYTES({0xB7, 0xBD, 0xB7, 0xA8, 0xA6, 0xA5})},
      {QStringLiteral("a b"), deBYTES({0xC5, 0x83, 0xC6})},
      {QStringLiteral("ção"), deBYTES({0x84, 0xB1, 0x84, 0xAD, 0xD3})},
      {QStringLiteral("<"), deBYTES({0x84, 0xCB})},
      {QString(QChar(0x1F)), deBYTES({0x84, 0xCA})},
      {QString(QChar(0)), QStringLiteral("d")},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(rUTILembaralhar(c.texto, true), c.embaralhado) << c.texto.toStdString();
    // NUL scrambles to "d" but comes back as "?", so it has no round trip and is checked
    // separately below.
    if (c.texto != QString(QChar(0))) {
      EXPECT_EQ(rUTILembaralhar(c.embaralhado, false), c.texto) << c.texto.toStdString();
    }
  }
  EXPECT_EQ(rUTILembaralhar(QStringLiteral("d"), false), QStringLiteral("?"));
}

TEST(Embaralhar, EmptyAndSpaces) {
  EXPECT_EQ(rUTILembaralhar(QString(), true), QString());
  EXPECT_EQ(rUTILembaralhar(QString(), false), QString());
  for (int n : {1, 2, 7, 300}) {
    const QString espacos(n, QLatin1Char(' '));
    const QString embaralhado = rUTILembaralhar(espacos, true);
    // A space takes one code, not a pair, so the length stays the same.
    EXPECT_EQ(embaralhado.size(), n);
    EXPECT_FALSE(embaralhado.contains(QLatin1Char(' ')));
    EXPECT_FALSE(vazioPelaREGRA(embaralhado));
    EXPECT_EQ(rUTILembaralhar(embaralhado, false), espacos);
  }
}

TEST(Embaralhar, EveryByteAndEveryPairComeBack) {
  for (int a = 0; a < 256; ++a) {
    confereIDA_E_VOLTA(deBYTES({a}));
    // Pairs of bytes matter because a code followed by another could be misread as a two-byte
    // form. With the single bytes this makes 65,792 round trips.
    for (int b = 0; b < 256; ++b) confereIDA_E_VOLTA(deBYTES({a, b}));
  }
}

TEST(Embaralhar, LongAndRandomTextsComeBack) {
  // The fixed seed repeats the same 2000 texts, of 1 to 199 bytes, so a failure can be reproduced.
  QRandomGenerator gerador(20180305);
  for (int i = 0; i < 2000; ++i) {
    QByteArray bytes(int(gerador.bounded(1, 200)), '\0');
    for (char& b : bytes) b = char(gerador.bounded(256));
    confereIDA_E_VOLTA(platform::fromAnsi(bytes));
  }
  QString longo;
  // Cycles through the codes 32 to 126, the printable ASCII characters.
  for (int i = 0; i < 100000; ++i) longo += QChar(QLatin1Char(char(32 + i % 95)));
  longo += QStringLiteral("Orçamento nº 12 — € ação ÿ");
  confereIDA_E_VOLTA(longo);
}

TEST(Embaralhar, OutsideTheCodePageAndNeverScrambledTexts) {
  // A character Windows-1252 cannot hold is lost as "?".
  const QString cirilico = QStringLiteral("a") + QChar(0x0416);
  EXPECT_EQ(rUTILembaralhar(rUTILembaralhar(cirilico, true), false), QStringLiteral("a?"));
  // Unscrambling plain text wraps around within the byte.
  EXPECT_EQ(rUTILembaralhar(QStringLiteral("ÅÆÇ0"), false), QStringLiteral("abcÌ"));
}
