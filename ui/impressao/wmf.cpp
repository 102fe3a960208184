/*
 * Writes report pages as placeable Windows metafiles and paints them back into images. The drawing
 * methods append records to corpo through registro; pens, brushes and fonts go through selecionar,
 * which tracks object slots, and text colour and alignment are written only when they change.
 * rBytes wraps corpo in headers that need the maxima gathered along the way. The reader walks the
 * records in order, rebuilds the object table by the same lowest-free-slot rule and draws with
 * QPainter. Page files of one report share a base name and are numbered from 1.
 */
#include "ui/impressao/wmf.h"

#include "core/texto/bytesle.h"
#include "ui/impressao/fontes.h"
#include "platform/ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>

namespace {

// Record functions.
constexpr quint16 META_EOF = 0x0000;
constexpr quint16 META_SETBKMODE = 0x0102;
constexpr quint16 META_SETMAPMODE = 0x0103;
constexpr quint16 META_SELECTOBJECT = 0x012D;
constexpr quint16 META_SETTEXTALIGN = 0x012E;
constexpr quint16 META_DELETEOBJECT = 0x01F0;
constexpr quint16 META_SETTEXTCOLOR = 0x0209;
constexpr quint16 META_SETWINDOWORG = 0x020B;
constexpr quint16 META_SETWINDOWEXT = 0x020C;
constexpr quint16 META_LINETO = 0x0213;
constexpr quint16 META_MOVETO = 0x0214;
constexpr quint16 META_CREATEPENINDIRECT = 0x02FA;
constexpr quint16 META_CREATEFONTINDIRECT = 0x02FB;
constexpr quint16 META_CREATEBRUSHINDIRECT = 0x02FC;
constexpr quint16 META_RECTANGLE = 0x041B;
constexpr quint16 META_EXTTEXTOUT = 0x0A32;
constexpr quint16 META_STRETCHDIB = 0x0F43;

// Opens the file; the reader returns a null image for bytes that start otherwise.
constexpr quint32 ChavePLACEABLE = 0x9AC6CDD7;
constexpr quint16 TA_RIGHT = 2;
constexpr quint16 TA_CENTER = 6;

// Red sits in the lowest byte: (255, 128, 0) becomes 0x0080FF. Alpha is dropped.
quint32 corREF(const QColor& c) {
  return static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
         (static_cast<quint32>(c.blue()) << 16);
}
QColor daCOR(quint32 v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// The character height of a font in logical units of PorPOLEGADA to the inch.
qint32 alturaFONTE(const QFont& f, qint32 porPOLEGADA) {
  // A size in pixels is taken as logical units unchanged. Otherwise points are converted: 10 pt at
  // 96 per inch is 13.33, so 13.
  if (f.pixelSize() > 0) return f.pixelSize();
  return static_cast<qint32>(std::lround(f.pointSizeF() * porPOLEGADA / 72.0));
}

// A device-independent bitmap: 24 bits, rows from the bottom, each padded to 4 bytes.
QByteArray dib(const QImage& origem) {
  const QImage img = origem.convertToFormat(QImage::Format_RGB888);
  const qint32 w = img.width(), h = img.height();
  // Bytes per row rounded up to a multiple of 4: 5 pixels take 15 bytes, stored as 16.
  const qint32 linha = ((w * 3) + 3) & ~3;
  QByteArray b;
  // The 40-byte header, field by field; its positive height tells readers that the rows run from
  // the bottom up, which the loop below must respect.
  rUTILanexarU32(b, 40);
  rUTILanexarU32(b, static_cast<quint32>(w));
  rUTILanexarU32(b, static_cast<quint32>(h));
  rUTILanexarU16(b, 1);
  rUTILanexarU16(b, 24);
  rUTILanexarU32(b, 0);
  rUTILanexarU32(b, static_cast<quint32>(linha * h));
  rUTILanexarU32(b, 3780);
  rUTILanexarU32(b, 3780);
  rUTILanexarU32(b, 0);
  rUTILanexarU32(b, 0);
  for (qint32 y = h - 1; y >= 0; --y) {
    const uchar* s = img.constScanLine(y);
    QByteArray r(linha, '\0');
    for (qint32 x = 0; x < w; ++x) {
      // RGB888 holds red first while the bitmap wants blue first, so the outer bytes swap places.
      r[x * 3] = static_cast<char>(s[x * 3 + 2]);
      r[x * 3 + 1] = static_cast<char>(s[x * 3 + 1]);
      r[x * 3 + 2] = static_cast<char>(s[x * 3]);
    }
    b += r;
  }
  return b;
}

}  // namespace

TMetafileWMF::TMetafileWMF(qint32 Largura, qint32 Altura, qint32 PorPOLEGADA)
    : largura(Largura), altura(Altura), porPOLEGADA(PorPOLEGADA > 0 ? PorPOLEGADA : 96) {
  // Mapping mode, origin and extent come before any drawing, so that every later coordinate is
  // read in the page's logical units.
  QByteArray p;
  rUTILanexarU16(p, 8);  // MM_ANISOTROPIC
  registro(META_SETMAPMODE, p);
  p.clear();
  rUTILanexarU16(p, 0);
  rUTILanexarU16(p, 0);
  registro(META_SETWINDOWORG, p);
  p.clear();
  // Metafile parameters put y before x and height before width, here and in the drawing records.
  rUTILanexarU16(p, altura);
  rUTILanexarU16(p, largura);
  registro(META_SETWINDOWEXT, p);
  p.clear();
  rUTILanexarU16(p, 1);  // transparent background behind texts
  registro(META_SETBKMODE, p);
}

void TMetafileWMF::registro(quint16 funcao, const QByteArray& parametros) {
  QByteArray p = parametros;
  if (p.size() % 2) p.append('\0');
  // Lengths count 16-bit words: 2 for the length itself, 1 for the function, then the parameters.
  // Five parameter bytes are padded to 6 and give 3 + 3 = 6 words.
  const quint32 palavras = 3 + static_cast<quint32>(p.size() / 2);
  rUTILanexarU32(corpo, palavras);
  rUTILanexarU16(corpo, funcao);
  corpo += p;
  // The header must state the longest record, so every record has to pass through here.
  maiorREGISTRO = std::max(maiorREGISTRO, palavras);
}

// Makes the object current unless an equal one already is: the new object takes the
// lowest free slot, is selected, and the one it replaces is deleted.
void TMetafileWMF::selecionar(Objeto tipo, const QByteArray& chave, quint16 funcao) {
  const int t = static_cast<int>(tipo);
  // The key is the object's whole parameter block, so equal bytes mean an equal object.
  if (atuais[t] >= 0 && chaves[t] == chave) return;
  qint32 slot = 0;
  while (slot < static_cast<qint32>(ocupados.size()) && ocupados[slot]) ++slot;
  // The replaced object still holds its slot at this point. With only fonts in use, the first
  // takes slot 0, the second slot 1, and the third slot 0 again.
  if (slot == static_cast<qint32>(ocupados.size())) ocupados.push_back(false);
  ocupados[slot] = true;
  // The size of the slot table, not the number of objects created; the header announces it.
  maxOBJETOs = std::max<quint16>(maxOBJETOs, static_cast<quint16>(ocupados.size()));
  registro(funcao, chave);
  QByteArray p;
  rUTILanexarU16(p, slot);
  // Selecting before deleting matters: an object must not be deleted while it is the selected one.
  registro(META_SELECTOBJECT, p);
  if (atuais[t] >= 0) {
    p.clear();
    rUTILanexarU16(p, atuais[t]);
    registro(META_DELETEOBJECT, p);
    ocupados[atuais[t]] = false;
  }
  atuais[t] = slot;
  chaves[t] = chave;
}

// Font, alignment and colour must precede the text record, which uses whatever is in force.
// Vertical alignment flags have no effect: the text starts at the top of Area.
void TMetafileWMF::rTexto(const QRect& Area, const QFont& Fonte, const QColor& Cor, int Alinhamento,
                          const QString& Texto) {
  if (Texto.isEmpty()) return;
  QByteArray f;
  // A negative height asks for the character height instead of the cell height; the reader drops
  // the sign.
  rUTILanexarU16(f, -alturaFONTE(Fonte, porPOLEGADA));
  rUTILanexarU16(f, 0);
  rUTILanexarU16(f, 0);
  rUTILanexarU16(f, 0);
  rUTILanexarU16(f, Fonte.bold() ? 700 : 400);
  f.append(static_cast<char>(Fonte.italic() ? 1 : 0));
  f.append(static_cast<char>(Fonte.underline() ? 1 : 0));
  f.append(static_cast<char>(Fonte.strikeOut() ? 1 : 0));
  f.append('\0');  // ANSI character set
  f.append('\0');
  f.append('\0');
  f.append('\0');
  f.append('\0');
  // The name field is fixed at 32 bytes with at least one closing zero, hence at most 31
  // characters.
  QByteArray nome = platform::toAnsi(Fonte.family()).left(31);
  nome.append(QByteArray(32 - nome.size(), '\0'));
  f += nome;
  selecionar(Objeto::Fonte, f, META_CREATEFONTINDIRECT);

  quint16 al = 0;
  qint32 x = Area.left();
  if (Alinhamento & Qt::AlignRight) {
    al = TA_RIGHT;
    // Left plus width, because QRect::right() is one less: left 10 and width 100 give 110.
    x = Area.left() + Area.width();
  } else if (Alinhamento & Qt::AlignHCenter) {
    al = TA_CENTER;
    x = Area.left() + Area.width() / 2;
  }
  QByteArray p;
  if (al != alinhamento) {
    rUTILanexarU16(p, al);
    registro(META_SETTEXTALIGN, p);
    // Remembers what the file last set, so it may change only together with its record.
    alinhamento = al;
  }
  if (corREF(Cor) != corTEXTO) {
    p.clear();
    rUTILanexarU32(p, corREF(Cor));
    registro(META_SETTEXTCOLOR, p);
    corTEXTO = corREF(Cor);
  }
  const QByteArray texto = platform::toAnsi(Texto);
  p.clear();
  rUTILanexarU16(p, Area.top());
  rUTILanexarU16(p, x);
  // Counts the text bytes without the padding byte registro may add. The zero option word after it
  // means that no rectangle precedes the text.
  rUTILanexarU16(p, static_cast<qint32>(texto.size()));
  rUTILanexarU16(p, 0);
  p += texto;
  registro(META_EXTTEXTOUT, p);
}

void TMetafileWMF::rLinha(const QPoint& De, const QPoint& Ate, const QColor& Cor, qint32 Espessura) {
  QByteArray c;
  // Style, width, an unused second width and colour; these bytes are also the key by which
  // selecionar recognises an equal pen.
  rUTILanexarU16(c, 0);
  rUTILanexarU16(c, Espessura);
  rUTILanexarU16(c, 0);
  rUTILanexarU32(c, corREF(Cor));
  selecionar(Objeto::Caneta, c, META_CREATEPENINDIRECT);
  QByteArray p;
  rUTILanexarU16(p, De.y());
  rUTILanexarU16(p, De.x());
  registro(META_MOVETO, p);
  p.clear();
  rUTILanexarU16(p, Ate.y());
  rUTILanexarU16(p, Ate.x());
  registro(META_LINETO, p);
}

void TMetafileWMF::rRetangulo(const QRect& Area, const QColor& Cor, qint32 Espessura, bool Preencher,
                              const QColor& Fundo) {
  QByteArray c;
  rUTILanexarU16(c, Espessura > 0 ? 0 : 5);  // PS_NULL without an outline
  rUTILanexarU16(c, Espessura);
  rUTILanexarU16(c, 0);
  rUTILanexarU32(c, corREF(Cor));
  selecionar(Objeto::Caneta, c, META_CREATEPENINDIRECT);
  QByteArray b;
  rUTILanexarU16(b, Preencher ? 0 : 1);  // BS_SOLID or BS_NULL
  rUTILanexarU32(b, corREF(Fundo));
  rUTILanexarU16(b, 0);
  selecionar(Objeto::Pincel, b, META_CREATEBRUSHINDIRECT);
  QByteArray p;
  // Bottom and right lie just past the area: top 20 and height 50 give 70. The reader takes one
  // off again.
  rUTILanexarU16(p, Area.top() + Area.height());
  rUTILanexarU16(p, Area.left() + Area.width());
  rUTILanexarU16(p, Area.top());
  rUTILanexarU16(p, Area.left());
  registro(META_RECTANGLE, p);
}

void TMetafileWMF::rBitmap(const QRect& Area, const QImage& Original) {
  if (Original.isNull() || Area.isEmpty()) return;
  // A picture far larger than its box is stored at twice the box's size: every page
  // repeats it.
  const QSize limite = Area.size() * 2;
  // A 1000 x 400 picture for a 100 x 50 box has the limit 200 x 100 and is stored as 200 x 80,
  // keeping its proportions.
  const QImage Imagem = Original.width() > limite.width() || Original.height() > limite.height()
                            ? Original.scaled(limite, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            : Original;
  QByteArray p;
  rUTILanexarU32(p, 0x00CC0020);  // SRCCOPY
  rUTILanexarU16(p, 0);           // DIB_RGB_COLORS
  // Source size and origin, then target size and position. With the 6 bytes before them they make
  // 22, where the reader expects the bitmap to begin.
  rUTILanexarU16(p, Imagem.height());
  rUTILanexarU16(p, Imagem.width());
  rUTILanexarU16(p, 0);
  rUTILanexarU16(p, 0);
  rUTILanexarU16(p, Area.height());
  rUTILanexarU16(p, Area.width());
  rUTILanexarU16(p, Area.top());
  rUTILanexarU16(p, Area.left());
  p += dib(Imagem);
  registro(META_STRETCHDIB, p);
}

QByteArray TMetafileWMF::rBytes() const {
  QByteArray fim;
  rUTILanexarU32(fim, 3);
  rUTILanexarU16(fim, META_EOF);
  // In words: 9 of standard header, the records and the end record. The 22 placeable bytes are not
  // counted.
  const quint32 total = 9 + static_cast<quint32>((corpo.size() + fim.size()) / 2);

  QByteArray b;
  rUTILanexarU32(b, ChavePLACEABLE);
  rUTILanexarU16(b, 0);
  rUTILanexarU16(b, 0);
  rUTILanexarU16(b, 0);
  rUTILanexarU16(b, largura);
  rUTILanexarU16(b, altura);
  rUTILanexarU16(b, porPOLEGADA);
  rUTILanexarU32(b, 0);
  quint16 soma = 0;
  // The checksum is the XOR of the ten words written so far, so it must come after all of them and
  // before anything else is appended.
  for (int i = 0; i < 20; i += 2) soma ^= qFromLittleEndian<quint16>(b.constData() + i);
  rUTILanexarU16(b, soma);

  rUTILanexarU16(b, 1);       // memory metafile
  rUTILanexarU16(b, 9);       // header words
  rUTILanexarU16(b, 0x0300);  // version
  rUTILanexarU32(b, total);
  rUTILanexarU16(b, maxOBJETOs);
  rUTILanexarU32(b, std::max<quint32>(maiorREGISTRO, 3));
  rUTILanexarU16(b, 0);
  return b + corpo + fim;
}

bool TMetafileWMF::rGravar(const QString& Arquivo) const {
  // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
  // answers false and keeps an earlier page intact.
  QSaveFile f(Arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(rBytes());
  return f.commit();
}

// ---------------------------------------------------------------------------
// Reading a page back.

namespace {

// Little-endian reads at absolute offsets. The readers check no bounds, so callers test ok() or
// the record's end first; the byte array must outlive this object.
struct Leitor {
  const QByteArray& b;
  qsizetype pos = 0;
  bool ok(qsizetype n) const { return pos + n <= b.size(); }
  qint16 s16(qsizetype at) const { return qFromLittleEndian<qint16>(b.constData() + at); }
  quint16 w16(qsizetype at) const { return qFromLittleEndian<quint16>(b.constData() + at); }
  quint32 w32(qsizetype at) const { return qFromLittleEndian<quint32>(b.constData() + at); }
};

// A slot of the object table. Nenhum marks it free, and only the member that tipo names is
// meaningful.
struct ObjetoLIDO {
  enum Tipo { Nenhum, Fonte, Caneta, Pincel } tipo = Nenhum;
  QFont fonte;
  QPen caneta;
  QBrush pincel;
};

// Reads the bitmap between at and fim. A null image comes back unless it has 24 bits, sides of 1
// to 20000 and all its rows before fim.
QImage lerDIB(const QByteArray& b, qsizetype at, qsizetype fim) {
  if (at + 40 > fim) return QImage();
  const qint32 w = qFromLittleEndian<qint32>(b.constData() + at + 4);
  const qint32 hBruto = qFromLittleEndian<qint32>(b.constData() + at + 8);
  const quint16 bits = qFromLittleEndian<quint16>(b.constData() + at + 14);
  const quint32 tamCAB = qFromLittleEndian<quint32>(b.constData() + at);
  const qint32 h = std::abs(hBruto);
  if (bits != 24 || w <= 0 || h <= 0 || w > 20000 || h > 20000) return QImage();
  const qint32 linha = ((w * 3) + 3) & ~3;
  const qsizetype dados = at + tamCAB;
  if (dados + static_cast<qsizetype>(linha) * h > fim) return QImage();
  QImage img(w, h, QImage::Format_RGB888);
  for (qint32 y = 0; y < h; ++y) {
    // A positive height means rows from the bottom: with h = 3, image row 0 comes from stored row
    // 2. A negative height means top-down.
    const qint32 origem = hBruto > 0 ? h - 1 - y : y;
    const uchar* s = reinterpret_cast<const uchar*>(b.constData() + dados + static_cast<qsizetype>(origem) * linha);
    uchar* d = img.scanLine(y);
    for (qint32 x = 0; x < w; ++x) {
      d[x * 3] = s[x * 3 + 2];
      d[x * 3 + 1] = s[x * 3 + 1];
      d[x * 3 + 2] = s[x * 3];
    }
  }
  return img;
}

}  // namespace

QImage rUTILlerWMFbytes(const QByteArray& Bytes, qint32 PorPOLEGADA) {
  Leitor r{Bytes};
  // 22 placeable bytes and 18 of standard header must be present before any field is read.
  if (!r.ok(22 + 18) || r.w32(0) != ChavePLACEABLE) return QImage();
  rUTILsubstituirFONTES();
  const qint32 esq = r.s16(6), topo = r.s16(8), dir = r.s16(10), base = r.s16(12);
  const qint32 porPOL = r.w16(14) > 0 ? r.w16(14) : 96;
  const qint32 lw = dir - esq, lh = base - topo;
  if (lw <= 0 || lh <= 0) return QImage();
  // A page of 96 units per inch read at 300 is scaled by 3.125, so 800 units become 2500 pixels.
  // Without a resolution one unit is one pixel.
  const double escala = PorPOLEGADA > 0 ? double(PorPOLEGADA) / porPOL : 1.0;
  const int iw = std::max(1, int(std::lround(lw * escala)));
  const int ih = std::max(1, int(std::lround(lh * escala)));
  if (iw > 20000 || ih > 20000) return QImage();
  QImage img(iw, ih, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QRect janela(esq, topo, lw, lh);
  // With window and viewport set, the records are drawn in their own logical units and QPainter
  // does the scaling.
  p.setWindow(janela);
  p.setViewport(0, 0, iw, ih);

  QList<ObjetoLIDO> objetos;
  QFont fonte;
  QPen caneta(Qt::black);
  QBrush pincel(Qt::white);
  QColor corTEXTO(Qt::black);
  quint16 alinhamento = 0;
  QPointF atual;

  // The standard header gives its own length in words: 9 makes the first record start at 22 + 18 =
  // 40.
  qsizetype pos = 22 + r.w16(22 + 2) * 2;
  while (r.ok(pos + 6)) {
    const quint32 palavras = r.w32(pos);
    const quint16 funcao = r.w16(pos + 4);
    const qsizetype prm = pos + 6;
    const qsizetype fim = pos + static_cast<qsizetype>(palavras) * 2;
    // A length below 3 words could keep the loop from advancing, and one past the end would read
    // outside the bytes. Either one ends the reading, and what was drawn so far is returned.
    if (palavras < 3 || fim > Bytes.size() || funcao == META_EOF) break;
    auto par = [&](int i) { return r.s16(prm + i * 2); };
    // Must choose slots exactly as the writer does, since later records name objects by slot
    // number alone.
    auto criar = [&](const ObjetoLIDO& o) {
      qsizetype i = 0;
      while (i < objetos.size() && objetos[i].tipo != ObjetoLIDO::Nenhum) ++i;
      if (i == objetos.size())
        objetos.append(o);
      else
        objetos[i] = o;
    };
    switch (funcao) {
    case META_SETWINDOWORG:
      if (fim >= prm + 4) janela.moveTopLeft(QPoint(par(1), par(0)));
      p.setWindow(janela);
      break;
    case META_SETWINDOWEXT:
      // A zero extent would leave nothing to scale by, so the previous size stays.
      if (fim >= prm + 4 && par(1) != 0 && par(0) != 0) janela.setSize(QSize(par(1), par(0)));
      p.setWindow(janela);
      break;
    case META_CREATEFONTINDIRECT: {
      ObjetoLIDO o;
      o.tipo = ObjetoLIDO::Fonte;
      if (fim >= prm + 18) {
        QByteArray nome = Bytes.mid(prm + 18, std::min<qsizetype>(32, fim - prm - 18));
        const qsizetype z = nome.indexOf('\0');
        if (z >= 0) nome.truncate(z);
        o.fonte = rUTILfonte(platform::fromAnsi(nome), 10);
        // The height is in logical units, which the window scales; Qt needs at least 1.
        o.fonte.setPixelSize(std::max(1, std::abs(static_cast<int>(par(0)))));
        o.fonte.setBold(par(4) >= 600);
        o.fonte.setItalic(Bytes.at(prm + 10) != 0);
        o.fonte.setUnderline(Bytes.at(prm + 11) != 0);
        o.fonte.setStrikeOut(Bytes.at(prm + 12) != 0);
      }
      // Added even when the record was too short to fill it, so that the numbering of later
      // objects stays right.
      criar(o);
      break;
    }
    case META_CREATEPENINDIRECT: {
      ObjetoLIDO o;
      o.tipo = ObjetoLIDO::Caneta;
      if (fim >= prm + 10) {
        const quint16 estilo = r.w16(prm);
        // Style 5 draws no outline. Width 0 is raised to 1 because Qt would draw it as a hairline
        // that ignores the scale.
        o.caneta = estilo == 5 ? QPen(Qt::NoPen) : QPen(daCOR(r.w32(prm + 6)), std::max<int>(1, par(1)));
      }
      criar(o);
      break;
    }
    case META_CREATEBRUSHINDIRECT: {
      ObjetoLIDO o;
      o.tipo = ObjetoLIDO::Pincel;
      if (fim >= prm + 6) o.pincel = r.w16(prm) == 1 ? QBrush(Qt::NoBrush) : QBrush(daCOR(r.w32(prm + 2)));
      criar(o);
      break;
    }
    case META_SELECTOBJECT:
    case META_DELETEOBJECT: {
      const int i = fim >= prm + 2 ? r.w16(prm) : -1;
      if (i < 0 || i >= objetos.size()) break;
      if (funcao == META_DELETEOBJECT) {
        // Frees the slot only. A deleted object that was selected keeps drawing, because fonte,
        // caneta and pincel are copies.
        objetos[i].tipo = ObjetoLIDO::Nenhum;
        break;
      }
      const ObjetoLIDO& o = objetos[i];
      if (o.tipo == ObjetoLIDO::Fonte) fonte = o.fonte;
      if (o.tipo == ObjetoLIDO::Caneta) caneta = o.caneta;
      if (o.tipo == ObjetoLIDO::Pincel) pincel = o.pincel;
      break;
    }
    case META_SETTEXTCOLOR:
      if (fim >= prm + 4) corTEXTO = daCOR(r.w32(prm));
      break;
    case META_SETTEXTALIGN:
      if (fim >= prm + 2) alinhamento = r.w16(prm);
      break;
    case META_MOVETO:
      if (fim >= prm + 4) atual = QPointF(par(1), par(0));
      break;
    case META_LINETO:
      if (fim >= prm + 4) {
        const QPointF ate(par(1), par(0));
        p.setPen(caneta);
        p.drawLine(atual, ate);
        // The end becomes the start of the next line record, so lines can be chained without a
        // move.
        atual = ate;
      }
      break;
    case META_RECTANGLE:
      if (fim >= prm + 8) {
        p.setPen(caneta);
        p.setBrush(pincel);
        p.drawRect(QRect(QPoint(par(3), par(2)), QPoint(par(1) - 1, par(0) - 1)));
      }
      break;
    case META_EXTTEXTOUT:
      if (fim >= prm + 8) {
        const qint32 y = par(0), x = par(1), n = par(2);
        const quint16 opcoes = r.w16(prm + 6);
        // Either of these two options puts an 8-byte rectangle before the text; it is skipped, not
        // applied.
        qsizetype t = prm + 8 + ((opcoes & 0x0006) ? 8 : 0);
        if (n <= 0 || t + n > fim) break;
        const QString texto = platform::fromAnsi(Bytes.mid(t, n));
        p.setFont(fonte);
        p.setPen(corTEXTO);
        const QFontMetricsF m(fonte, &img);
        const double larg = m.horizontalAdvance(texto);
        double x0 = x;
        // Centre is tested first, as its value 6 also contains the right-alignment bit 2. A text
        // 40 wide at x = 100 starts at 80 when centred and at 60 when right-aligned.
        if ((alinhamento & TA_CENTER) == TA_CENTER)
          x0 = x - larg / 2;
        else if (alinhamento & TA_RIGHT)
          x0 = x - larg;
        // drawText wants the baseline. The value 24 says y already is one, 8 that y is the bottom,
        // and otherwise y is the top.
        const double base = (alinhamento & 24) == 24 ? y : (alinhamento & 8) ? y - m.descent() : y + m.ascent();
        p.drawText(QPointF(x0, base), texto);
      }
      break;
    case META_STRETCHDIB:
      if (fim >= prm + 22) {
        const QImage d = lerDIB(Bytes, prm + 22, fim);
        // The whole bitmap is stretched into the target; the source rectangle in the record is not
        // consulted.
        if (!d.isNull()) p.drawImage(QRect(par(10), par(9), par(8), par(7)), d);
      }
      break;
    default: break;
    }
    // Moves by the stated length, so unknown records and unread parameters are passed over.
    pos = fim;
  }
  // Painting must be finished before the image is handed out.
  p.end();
  return img;
}

QImage rUTILlerWMF(const QString& Arquivo, qint32 PorPOLEGADA) {
  QFile f(Arquivo);
  if (!f.open(QIODevice::ReadOnly)) return QImage();
  return rUTILlerWMFbytes(f.readAll(), PorPOLEGADA);
}

// Page 1 has no number, and page 2 is Base_0002.WMF. Four digits are a minimum: page 12345 keeps
// all five.
QString rUTILarquivoPAGINAwmf(const QString& Base, qint32 Pagina) {
  if (Pagina <= 1) return Base + QStringLiteral(".WMF");
  return Base + u'_' + QStringLiteral("%1").arg(Pagina, 4, 10, QLatin1Char('0')) + QStringLiteral(".WMF");
}

QStringList rUTILpaginasWMF(const QString& Base) {
  QStringList paginas;
  for (qint32 k = 1;; ++k) {
    const QString a = rUTILarquivoPAGINAwmf(Base, k);
    // The first missing number ends the list: with pages 1, 2 and 4 on disk, two are returned.
    if (!QFileInfo::exists(a)) break;
    paginas << a;
  }
  return paginas;
}
