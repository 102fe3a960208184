/*
 * Checks the printing helpers: text widths, font substitution, paper, margins and picture
 * clearing. Some widths are worked out from a table by point size, style and character count and
 * are compared with exact numbers; others are measured from real glyphs, where only their order is
 * compared. Paper, margins and millimetre conversion go through the printer that Printer()
 * returns, so a paper set there stays for later calls and each test picks its own before
 * measuring.
 */
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "core/estado/pilhas.h"
#include "core/estado/state.h"
#include "tests/support/fixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>

class Impressao : public SistemaTest {};

TEST_F(Impressao, FieldWidthFollowsTheTableAndPad) {
  struct Caso {
    int tamanho;
    bool negrito, italico;
    int n, esperado;
  } casos[] = {
      {10, false, false, 30, 254},  // 30 - 30/9 = 26.67 chars of 9 px + 14
      {10, false, false, 6, 68},    // 6 chars are not shortened: 54 + 14
      {8, true, false, 3, 33},      // bold 8: 8 px, pad 9
      {12, true, true, 9, 117},     // 9 - 1 = 8 chars of 12 px + 21
      {23, false, false, 10, 28},   // a size not in the table: only the pad
      {72, false, true, 1, 88},     // 60 + 28
  };
  for (const Caso& c : casos) {
    QFont f = rUTILfonte("Arial", c.tamanho);
    f.setBold(c.negrito);
    f.setItalic(c.italico);
    EXPECT_EQ(rUTILlarguraFONT(f, c.n), c.esperado) << c.tamanho << " " << c.n;
  }
  EXPECT_EQ(rUTILlarguraFONTtam(10, 30), 254);
}

TEST_F(Impressao, TextWidthPadsOnceOrPerCharacter) {
  QFont f = rUTILfonte("Arial", 12);
  // The pad of 7 counts for each character here: 5 * 21 + 5 * 7 = 140. With the mode flag set, as
  // in the next call, it is added once: 105 + 7 = 112.
  EXPECT_EQ(rUTILlarguraTEXTO(f, 5), 21 * 5 + 35);
  EXPECT_EQ(rUTILlarguraTEXTOmodo(f, true, 5), 21 * 5 + 7);
  f.setBold(true);
  f.setItalic(true);
  f.setPointSize(11);
  EXPECT_EQ(rUTILlarguraTEXTO(f, 2), 19 * 2 + 14);
  EXPECT_EQ(rUTILlarguraTEXTOtam(8, 10), 140 + 70);
  // Size 23 has no width in the table, so four characters leave only their pads: 4 * 7 = 28.
  EXPECT_EQ(rUTILlarguraTEXTOtam(23, 4), 28);
}

TEST_F(Impressao, SubstituteFontsAreInstalledFontsAndMeasuringIsFixedAt96Dpi) {
  for (const char* nome : {"Arial", "MS Sans Serif", "Verdana", "Small Fonts"}) {
    // QFontInfo reports the font actually matched, whereas QFont::family() would only repeat the
    // name requested.
    const QFontInfo info(rUTILfonte(nome, 10));
    EXPECT_TRUE(info.family() == "Liberation Sans" || info.family() == "DejaVu Sans")
        << nome << " -> " << info.family().toStdString();
  }
  EXPECT_EQ(rUTILdispositivoMEDIDA().logicalDpiX(), 96);
  const QFont f = rUTILfonte("Arial", 10);
  // Both texts have ten characters, so a width worked out from the count alone would come out
  // equal.
  const int largo = rUTILpixelsTEXTO(false, f, "MMMMMMMMMM");
  const int estreito = rUTILpixelsTEXTO(false, f, "iiiiiiiiii");
  EXPECT_GT(largo, estreito);
  EXPECT_GT(estreito, 0);
  EXPECT_GT(rUTILpixelsTEXTO(true, rUTILfonte("Arial", 20), "x"), rUTILpixelsTEXTO(true, f, "x"));
  // The canvas font's name and size are saved and restored on the stacks.
  EXPECT_TRUE(PilhaINTEIROsys.isEmpty());
  EXPECT_TRUE(PilhaTEXTOsys.isEmpty());
}

TEST_F(Impressao, PaperNamesRoundTripThroughTheCurrentPrinter) {
  struct Caso {
    const char* nome;
    const char* lido;
  } casos[] = {
      {"A4 (210 x 297 mm)", "A4 (210 x 297 mm)"},
      {"Carta (216 x 279 mm)", "Carta (216 x 279 mm)"},
      {"Ofício (216 x 356 mm)", "Ofício (216 x 356 mm)"},
      {"A3 sheet(297 x 420 mm)", "A3 sheet(297 x 420 mm)"},
      {"Fólio (216 x 330 mm)", "Fólio (216 x 330 mm)"},
      {"NotaA3 420 x 297 mm", "NotaA3 420 x 297 mm"},
      {"A5 sheet(148 x 210 mm)", "Desconhecido"},
      {"A2", "Desconhecido"},
      {"Papel  qualquer", "Desconhecido"},
  };
  for (const Caso& c : casos) {
    rUTILpapelIMPRESSORA(QString::fromUtf8(c.nome), 0, 0);
    QString lido;
    rUTILpapelATUAL(lido);
    EXPECT_EQ(lido, QString::fromUtf8(c.lido)) << c.nome;
  }
  // A5 reads back as unknown above, yet the paper is really set, as its 148 mm width shows.
  rUTILpapelIMPRESSORA("A5 sheet(148 x 210 mm)", 0, 0);
  EXPECT_NEAR(Printer().pageLayout().fullRect(QPageLayout::Millimeter).width(), 148, 1);

  // The user size adds the right and bottom margins to the printable size asked.
  ArrayInteger m;
  rUTILmargensIMPRESSORA(m);
  // An inch is 25.4 mm, so at 600 dpi one pixel is about 0.042 mm.
  const double mmPorPX = 25.4 / Printer().resolution();
  rUTILpapelIMPRESSORA("Definido pelo usuário", 100, 150);
  QString lido;
  rUTILpapelATUAL(lido);
  EXPECT_EQ(lido, "Definido pelo usuário");
  const QSizeF mm = Printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
  EXPECT_NEAR(mm.width(), 100 + m[2] * mmPorPX, 1);
  EXPECT_NEAR(mm.height(), 150 + m[3] * mmPorPX, 1);
  // Puts A4 back, so that the user size does not stay in the printer.
  rUTILpapelIMPRESSORA("A4 (210 x 297 mm)", 0, 0);
}

TEST_F(Impressao, MillimetresBecomePrinterPixelsAndMarginsAddUp) {
  rUTILpapelIMPRESSORA("A4 (210 x 297 mm)", 0, 0);
  QPrinter& p = Printer();
  const double porMM = p.resolution() / 25.4;
  // The tolerance is 0.2 %: at 600 dpi, 100 mm is about 2362 pixels, give or take 4.7.
  EXPECT_NEAR(rUTILmmLARGURA(false, 100), 100 * porMM, 100 * porMM * 0.002);
  EXPECT_NEAR(rUTILmmALTURA(false, 50), 50 * porMM, 50 * porMM * 0.002);
  ArrayInteger m;
  rUTILmargensIMPRESSORA(m);
  ASSERT_EQ(m.size(), 4);
  const QRect papel = p.paperRect(QPrinter::DevicePixel).toRect();
  const QRect pagina = p.pageRect(QPrinter::DevicePixel).toRect();
  // The margins are ordered left, top, right, bottom, so 0 and 2 complete the width and 1 and 3
  // the height.
  EXPECT_EQ(m[0] + pagina.width() + m[2], papel.width());
  EXPECT_EQ(m[1] + pagina.height() + m[3], papel.height());
  // A distance from the paper's edge becomes one from the printable area by taking off the left
  // margin; one pixel is allowed for rounding.
  EXPECT_NEAR(rUTILmmLARGURAmargem(100), rUTILmmLARGURA(false, 100) - m[0], 1);
  EXPECT_EQ(rUTILmmALTURAmargem(0), m[1]);  // absolute value of the offset alone
}

TEST_F(Impressao, PicturesAreClearedToOneWhitePixel) {
  QImage img(40, 30, QImage::Format_ARGB32);
  img.fill(Qt::red);
  rUTILlimparBITMAP(img);
  EXPECT_EQ(img.size(), QSize(1, 1));
  EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));

  QLabel figura;
  QPixmap px(10, 10);
  px.fill(Qt::blue);
  figura.setPixmap(px);
  rUTILlimparPICTURE(&figura);
  EXPECT_EQ(figura.pixmap().size(), QSize(1, 1));
  EXPECT_EQ(figura.pixmap().toImage().pixelColor(0, 0), QColor(Qt::white));
  // No expectation follows: a null label only has to be accepted without a crash.
  rUTILlimparPICTURE(nullptr);

  QImage tela(20, 20, QImage::Format_RGB32);
  tela.fill(Qt::white);
  QImage ponto(1, 1, QImage::Format_RGB32);
  ponto.fill(Qt::black);
  {
    QPainter pintor(&tela);
    // One black pixel is stretched over the target area, so (10, 10) turns black while (2, 2),
    // outside it, stays white.
    rUTILimprimirBITMAP(&pintor, 5, 5, 10, 10, ponto);
  }
  EXPECT_EQ(tela.pixelColor(10, 10), QColor(Qt::black));
  EXPECT_EQ(tela.pixelColor(2, 2), QColor(Qt::white));

  QWidget w;
  rUTILcanvasDoControle(&w);
  EXPECT_EQ(CanvasSYS.data(), &w);
}
