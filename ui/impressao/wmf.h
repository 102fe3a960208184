#pragma once
// Windows metafile pages: a writer that records one page of texts, lines, rectangles
// and bitmaps as a placeable metafile (texts in Windows-1252), and a reader that draws
// such a page back into an image. The reader understands the records the writer
// makes, which is what the report pages and their joined pictures need.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class TMetafileWMF {
public:
  // A page of Largura × Altura logical units, PorPOLEGADA of them to the inch.
  TMetafileWMF(qint32 Largura, qint32 Altura, qint32 PorPOLEGADA = 96);

  // A text whose box starts at the rectangle's top; Alinhamento takes Qt's left, right
  // or centre flag within the rectangle's width.
  void rTexto(const QRect& Area, const QFont& Fonte, const QColor& Cor, int Alinhamento, const QString& Texto);
  void rLinha(const QPoint& De, const QPoint& Ate, const QColor& Cor, qint32 Espessura);
  // An outline (Preencher false) or a filled rectangle.
  void rRetangulo(const QRect& Area, const QColor& Cor, qint32 Espessura, bool Preencher, const QColor& Fundo);
  // The whole bitmap stretched into the rectangle (stored at most twice its size).
  void rBitmap(const QRect& Area, const QImage& Imagem);

  // The finished file: placeable header, metafile header, records, end record.
  QByteArray rBytes() const;
  // Writes the file; false when it cannot be written.
  bool rGravar(const QString& Arquivo) const;

private:
  enum class Objeto { Fonte, Caneta, Pincel };
  void registro(quint16 funcao, const QByteArray& parametros);
  void selecionar(Objeto tipo, const QByteArray& chave, quint16 funcao);

  qint32 largura, altura, porPOLEGADA;
  QByteArray corpo;
  quint32 maiorREGISTRO = 0;
  std::vector<bool> ocupados;
  qint32 atuais[3] = {-1, -1, -1};
  QByteArray chaves[3];
  quint16 maxOBJETOs = 0;
  quint16 alinhamento = 0xFFFF;
  quint32 corTEXTO = 0xFFFFFFFF;
};

// One page read back: the picture at PorPOLEGADA dots to the inch of its own units
// (0: one pixel per logical unit), on white. A null image when the bytes are no
// placeable metafile.
QImage rUTILlerWMFbytes(const QByteArray& Bytes, qint32 PorPOLEGADA = 0);
QImage rUTILlerWMF(const QString& Arquivo, qint32 PorPOLEGADA = 0);

// The page files of a metafile export of base name Base: page 1 is Base + ".WMF",
// page k is Base + "_" + k in four digits + ".WMF", so that name order is page order.
QString rUTILarquivoPAGINAwmf(const QString& Base, qint32 Pagina);
// The page files of that export found on disk, in page order (a gap ends the list).
QStringList rUTILpaginasWMF(const QString& Base);
