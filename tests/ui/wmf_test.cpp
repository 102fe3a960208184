// Metafile pages written and read back, and spreadsheets read by an outside reader.
#include "core/arquivos/planilhaxls.h"
#include "ui/impressao/wmf.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

TEST(MetafileWMF, APageReadsBackWithItsShapesTextAndPicture) {
  TMetafileWMF m(400, 300);
  m.rRetangulo(QRect(10, 10, 100, 50), Qt::black, 1, true, QColor(Qt::red));
  m.rLinha(QPoint(0, 200), QPoint(399, 200), Qt::blue, 3);
  QImage verde(20, 10, QImage::Format_RGB32);
  verde.fill(Qt::green);
  m.rBitmap(QRect(300, 20, 80, 40), verde);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSize(20);
  f.setBold(true);
  m.rTexto(QRect(10, 220, 380, 40), f, Qt::black, Qt::AlignRight, QStringLiteral("Ação"));
  const QByteArray b = m.rBytes();

  // Placeable header: key, bounds, units per inch and the checksum of its ten words.
  ASSERT_GE(b.size(), 40);
  // The offsets below count bytes from the start of the file. The right and bottom bounds equal
  // the page size because left and top are 0, and 96 units per inch makes one unit one pixel at
  // that resolution.
  EXPECT_EQ(qFromLittleEndian<quint32>(b.constData()), 0x9AC6CDD7u);
  EXPECT_EQ(qFromLittleEndian<qint16>(b.constData() + 10), 400);
  EXPECT_EQ(qFromLittleEndian<qint16>(b.constData() + 12), 300);
  EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 14), 96);
  quint16 soma = 0;
  // The checksum is the exclusive or of the ten words in front of it, starting from 0, so a change
  // to any header field has to be followed by computing it again.
  for (int i = 0; i < 20; i += 2) soma ^= qFromLittleEndian<quint16>(b.constData() + i);
  EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 20), soma);
  // The metafile's size in words is the rest of the file.
  EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 22 + 6) * 2, quint32(b.size() - 22));
  // Each accented letter must take one byte; in UTF-8 they would take two and this search would
  // fail.
  EXPECT_TRUE(b.contains("A\xE7\xE3o"));  // Windows-1252 text

  const QImage img = rUTILlerWMFbytes(b);
  // Without a resolution the page is drawn at one pixel per unit; the 48 asked for further down is
  // half of 96, hence 200 by 150.
  ASSERT_EQ(img.size(), QSize(400, 300));
  // The sample points lie well inside their shapes: the rectangle starts at (10, 10) and is 100 by
  // 50, and (340, 40) is the middle of the picture's box.
  EXPECT_EQ(img.pixelColor(50, 30), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(340, 40), QColor(Qt::green));
  EXPECT_EQ(img.pixelColor(200, 200).blue(), 255);
  EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));
  // The right-aligned text ends near the box's right edge.
  int direita = 0;
  // Columns are walked left to right, so the last dark pixel found leaves the rightmost dark
  // column in direita.
  for (int x = 0; x < 400; ++x)
    for (int y = 220; y < 260; ++y)
      if (qGray(img.pixel(x, y)) < 128) direita = x;
  // The text box starts at 10 and is 380 wide, so it ends at 390; the range leaves room for the
  // font's side bearing and for rounding.
  EXPECT_GE(direita, 380);
  EXPECT_LE(direita, 392);
  // At another resolution the page scales.
  EXPECT_EQ(rUTILlerWMFbytes(b, 48).size(), QSize(200, 150));
  // Anything else is no page.
  EXPECT_TRUE(rUTILlerWMFbytes(QByteArray("not a metafile at all, not at all")).isNull());
  // A cut file draws what it holds.
  EXPECT_EQ(rUTILlerWMFbytes(b.left(b.size() / 2)).size(), QSize(400, 300));
}

TEST(MetafileWMF, ALargePictureIsStoredAtTwiceItsBox) {
  QImage grande(1000, 500, QImage::Format_RGB32);
  grande.fill(Qt::green);
  TMetafileWMF m(200, 100);
  m.rBitmap(QRect(10, 10, 80, 40), grande);
  const QByteArray b = m.rBytes();
  // Twice the 80 by 40 box is 160 by 80 pixels, or 38400 bytes at three bytes each, with 400 more
  // allowed for headers and records. The full 1000 by 500 picture would need 1500000.
  EXPECT_LT(b.size(), 160 * 80 * 3 + 400);
  EXPECT_EQ(rUTILlerWMFbytes(b).pixelColor(50, 30), QColor(Qt::green));
}

TEST(MetafileWMF, PageFilesAreNamedInPageOrder) {
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("Rel"));
  // The first page carries no number; from the second on, the page number follows an underscore,
  // padded to four digits.
  EXPECT_EQ(rUTILarquivoPAGINAwmf(base, 1), base + QStringLiteral(".WMF"));
  EXPECT_EQ(rUTILarquivoPAGINAwmf(base, 2), base + QStringLiteral("_0002.WMF"));
  EXPECT_EQ(rUTILarquivoPAGINAwmf(base, 12), base + QStringLiteral("_0012.WMF"));
  // Page 3 is left out on purpose, so page 4 exists on disk but must not be listed.
  for (int k : {1, 2, 4}) ASSERT_TRUE(TMetafileWMF(10, 10).rGravar(rUTILarquivoPAGINAwmf(base, k)));
  // A gap ends the pages.
  EXPECT_EQ(rUTILpaginasWMF(base), (QStringList{base + ".WMF", base + "_0002.WMF"}));
}

TEST(PlanilhaXLS, AnOutsideReaderSeesTextsNumbersAndEmptyCells) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("p.XLS"));
  // The rows cover an accented text, a fraction, an empty text, a text of 300 characters and a
  // negative integer.
  QList<QVariantList> linhas = {{QStringLiteral("Nome"), QStringLiteral("Valor"), QStringLiteral("Obs")},
                                {QStringLiteral("Ação"), 1030.5, QString()},
                                {QString(300, u'x'), qint64(-7), QStringLiteral("fim")}};
  // With the three rows above this makes 403, and row 402 counted from 0 holds the number 399.
  for (int i = 0; i < 400; ++i) linhas << QVariantList{QStringLiteral("linha %1").arg(i), double(i)};
  ASSERT_TRUE(rUTILgravarXLS(arquivo, linhas));
  QProcess py;
  // Needs Python 3 at this path with the xlrd module. If the import fails nothing reaches standard
  // output, and the size check below stops the test and shows the error text.
  py.start(QStringLiteral("/usr/bin/python3"),
           {QStringLiteral("-c"),
            QStringLiteral("import sys, xlrd\n"
                           "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "print(s.name, s.nrows, s.ncols)\n"
                           "print(repr(s.row_values(1)))\n"
                           "print(len(s.cell_value(2, 0)), s.cell_value(2, 1), s.cell_value(2, 2))\n"
                           "print(s.cell(1, 2).ctype, s.cell_value(402, 1))\n"),
            arquivo});
  ASSERT_TRUE(py.waitForFinished(60000));
  const QStringList saida = QString::fromUtf8(py.readAllStandardOutput()).split(u'\n');
  ASSERT_GE(saida.size(), 4) << py.readAllStandardError().toStdString();
  EXPECT_EQ(saida[0], QStringLiteral("Plan1 403 3"));
  EXPECT_EQ(saida[1], QStringLiteral("['Ação', 1030.5, '']"));
  // The text of 300 characters comes back cut to 255, and the integer -7 reads as -7.0 because
  // xlrd returns numbers as floating point.
  EXPECT_EQ(saida[2], QStringLiteral("255 -7.0 fim"));
  EXPECT_EQ(saida[3], QStringLiteral("0 399.0"));  // the empty text left the cell empty

  // More rows than the format holds: no file.
  QList<QVariantList> demais(65537, QVariantList{1.0});
  // The sheet holds 65536 rows, so 65537 is the smallest count that must be refused, and the
  // refusal may not leave a file behind.
  EXPECT_FALSE(rUTILgravarXLS(dir.filePath(QStringLiteral("demais.XLS")), demais));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("demais.XLS"))));
}
