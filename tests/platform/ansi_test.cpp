/*
 * Checks the conversion between text and the Windows-1252 code page in both directions, for whole
 * strings and single characters, including characters the page cannot hold.
 */
#include "platform/ansi.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Ansi, EveryByteRoundTrips) {
  QByteArray all(256, '\0');
  // Where char is signed, 128 to 255 become negative here but keep their bit pattern, so the array
  // still holds each byte value once.
  for (int i = 0; i < 256; ++i) all[i] = char(i);
  const QString text = fromAnsi(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(toAnsi(text), all);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(ansiCode(text.at(i)), i) << i;
}

TEST(Ansi, PortugueseLettersAndSpecialCodes) {
  EXPECT_EQ(toAnsi(QStringLiteral("ÇÃO")), QByteArray("\xC7\xC3O"));
  EXPECT_EQ(ansiCode(QChar(0x20AC)), 0x80);  // euro sign
  EXPECT_EQ(ansiCode(QChar(0x2019)), 0x92);  // right single quote
  EXPECT_EQ(fromAnsi(QByteArray("\x80")), QString(QChar(0x20AC)));
}

TEST(Ansi, CharactersOutsideTheCodePage) {
  EXPECT_EQ(ansiCode(QChar(0x0416)), -1);  // Cyrillic Zhe
  EXPECT_EQ(toAnsi(QString(QChar(0x0416)) + "a"), QByteArray("?a"));
  EXPECT_FALSE(isAnsiText(QString(QChar(0x0416))));
  EXPECT_TRUE(isAnsiText(QStringLiteral("Orçamento € ação")));
}
