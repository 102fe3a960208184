/*
 * Keeps one lazily created printer and answers questions about it: millimetres in its pixels, its
 * margins, and its paper by name or code. Conversions and margins read the page and paper
 * rectangles of that printer, so setting another paper can change their results. A custom paper is
 * built from those same conversions, and the size obtained is remembered with its code so that the
 * name can be read back. Field and text widths are estimated from fixed tables by style and size,
 * while a given text is measured with font metrics on a 96-dpi image, independently of the
 * printer.
 */
#include "ui/impressao/impressao.h"
#include "core/datas/datemath.h"

#include "ui/impressao/fontes.h"
#include "core/estado/pilhas.h"
#include "core/estado/state.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>

#include <array>
#include <cmath>
#include <memory>

namespace {

// Font sizes of the columns of the width tables; any other size has width 0.
constexpr std::array<int, 23> TamanhosTABELA = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                18, 19, 20, 21, 22, 24, 26, 28, 36, 48, 72};
using TabelaLARGURA = std::array<std::array<int, 23>, 4>;

// Rows: regular, italic, bold, bold italic.
constexpr TabelaLARGURA LarguraCAMPO = {{
    {7, 8, 7, 9, 9, 11, 11, 13, 13, 14, 14, 15, 15, 19, 19, 20, 20, 22, 24, 25, 34, 45, 69},
    {7, 8, 7, 7, 9, 9, 11, 13, 13, 13, 13, 15, 15, 17, 17, 18, 18, 22, 21, 23, 29, 39, 60},
    {8, 9, 8, 8, 10, 11, 12, 14, 14, 14, 14, 16, 16, 19, 19, 20, 20, 23, 25, 27, 35, 46, 69},
    {8, 9, 8, 8, 10, 10, 12, 14, 14, 14, 14, 16, 16, 18, 18, 19, 19, 23, 23, 25, 32, 43, 65},
}};
constexpr TabelaLARGURA LarguraTEXTOtab = {{
    {11, 12, 14, 16, 17, 18, 21, 25, 25, 25, 25, 30, 30, 32, 32, 34, 34, 38, 41, 43, 56, 74, 110},
    {11, 12, 14, 16, 17, 18, 21, 25, 25, 25, 25, 30, 30, 32, 32, 35, 35, 38, 42, 44, 56, 74, 110},
    {11, 12, 14, 16, 17, 18, 21, 25, 25, 25, 25, 30, 30, 32, 32, 34, 34, 38, 41, 43, 56, 74, 110},
    {11, 12, 14, 16, 17, 19, 21, 25, 25, 25, 25, 30, 30, 32, 32, 34, 34, 38, 42, 44, 55, 73, 109},
}};

// The position of the size in TamanhosTABELA is the column, so the tables must keep the same
// order; estilo must be 0 to 3. Bold 12 in LarguraCAMPO reads row 2, column 6, which is 12.
int valorTABELA(const TabelaLARGURA& t, int estilo, int tamanho) {
  for (size_t i = 0; i < TamanhosTABELA.size(); ++i)
    if (TamanhosTABELA[i] == tamanho) return t[size_t(estilo)][i];
  // A size outside the list, such as 23 or the -1 of a font set in pixels, leaves the callers with
  // their padding alone.
  return 0;
}

// Row of the width tables: 0 regular, 1 italic, 2 bold, 3 bold and italic.
int estiloDA(const QFont& f) { return (f.bold() ? 2 : 0) + (f.italic() ? 1 : 0); }

// Rounds to the nearest integer, halves to the even one.
qint32 arredondar(double v) { return qint32(std::nearbyint(v)); }

// Paper names and the printer's paper-size codes.
struct Papel {
  const char* nome;
  int codigo;
  // False for papers that can be set by name but that rUTILpapelATUAL answers as "Desconhecido".
  bool lidoPeloNOME;
};
const Papel Papeis[] = {
    {"Carta (216 x 279 mm)", 1, true},
    {"Ofício (216 x 356 mm)", 5, true},
    {"A3 sheet(297 x 420 mm)", 8, true},
    {"A4 (210 x 297 mm)", 9, true},
    {"A5 sheet(148 x 210 mm)", 11, false},
    {"Fólio (216 x 330 mm)", 14, true},
    {"A2", 66, false},
    {"NotaA3 420 x 297 mm", 67, true},
    {"Definido pelo usuário", 256, true},
};
// Must equal the code of the last entry of Papeis; tamanhoDoCODIGO has no size for it.
constexpr int PapelUSUARIO = 256;

// What the printer was last told about its paper: the code and the size it became.
struct ModoPAPEL {
  // False until rUTILpapelIMPRESSORA runs; the other two fields mean nothing before that.
  bool definido = false;
  int codigo = 0;
  QPageSize tamanho;
};
ModoPAPEL modoPAPEL;

std::unique_ptr<QPrinter> impressora;

// Code 0 (unknown name) and 256 (the user's paper) fall to the default and give an invalid size,
// which rUTILpapelIMPRESSORA takes as "leave the paper as it is".
QPageSize tamanhoDoCODIGO(int codigo) {
  switch (codigo) {
  case 1: return QPageSize(QPageSize::Letter);
  case 5: return QPageSize(QPageSize::Legal);
  case 8: return QPageSize(QPageSize::A3);
  case 9: return QPageSize(QPageSize::A4);
  case 11: return QPageSize(QPageSize::A5);
  case 14: return QPageSize(QSizeF(216, 330), QPageSize::Millimeter, QStringLiteral("Fólio"));
  case 66: return QPageSize(QPageSize::A2);
  case 67: return QPageSize(QSizeF(420, 297), QPageSize::Millimeter, QStringLiteral("NotaA3"));
  default: return QPageSize();
  }
}

// The measuring canvas of the utility form: its font keeps what a measure left.
QFont& fonteCANVAS() {
  static QFont f = rUTILfonte(QStringLiteral("MS Sans Serif"), 8);
  return f;
}

}  // namespace

// The system default is looked up at the first call; a default changed later is not noticed.
QPrinter& Printer() {
  if (!impressora) {
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (!padrao.isNull()) {
      impressora = std::make_unique<QPrinter>(padrao, QPrinter::HighResolution);
    } else {
      impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
      impressora->setOutputFormat(QPrinter::PdfFormat);
      // Gives the conversions a page to measure when there is no default printer.
      impressora->setPageSize(QPageSize(QPageSize::A4));
    }
  }
  return *impressora;
}

QPaintDevice& rUTILdispositivoMEDIDA() {
  static QImage tela = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    // 96 / 0.0254 is 3779.5, rounded to 3780 dots per metre, the unit QImage takes.
    const int dpm = qRound(96 / 0.0254);
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    return i;
  }();
  return tela;
}

void rUTILimprimirBITMAP(QPainter* Canvas, qint32 X, qint32 Y, qint32 Largura, qint32 Altura, const QImage& BitMAP) {
  if (!Canvas || BitMAP.isNull()) return;
  // RGB32 has no alpha channel, so the picture is drawn opaque.
  Canvas->drawImage(QRect(X, Y, Largura, Altura), BitMAP.convertToFormat(QImage::Format_RGB32));
}

namespace {

qint32 mmPIXELS(bool horizontal, bool ComOFFSET, double Milimetros) {
  QPrinter& p = Printer();
  const QRectF pxPAG = p.pageRect(QPrinter::DevicePixel);
  const QRectF mmPAG = p.pageRect(QPrinter::Millimeter);
  const QRectF pxPAPEL = p.paperRect(QPrinter::DevicePixel);
  // Pixels per millimetre, from the printable area expressed in both units. Each axis has its own
  // ratio, as a printer may differ in the two directions.
  const double porMM =
      horizontal ? rUTILdividir(pxPAG.width(), mmPAG.width()) : rUTILdividir(pxPAG.height(), mmPAG.height());
  double v = porMM * Milimetros;
  // At 600 dpi, 10 mm is 236.2 pixels; with an unprintable edge of 100 pixels it becomes 136. A
  // position inside that edge turns negative and loses its sign in the return.
  if (ComOFFSET) v -= horizontal ? pxPAG.left() - pxPAPEL.left() : pxPAG.top() - pxPAPEL.top();
  return std::abs(arredondar(v));
}

}  // namespace

qint32 rUTILmmLARGURA(bool ComOFFSET, double Milimetros) { return mmPIXELS(true, ComOFFSET, Milimetros); }
qint32 rUTILmmLARGURAmargem(double Milimetros) { return mmPIXELS(true, true, Milimetros); }
qint32 rUTILmmALTURA(bool ComOFFSET, double Milimetros) { return mmPIXELS(false, ComOFFSET, Milimetros); }
qint32 rUTILmmALTURAmargem(double Milimetros) { return mmPIXELS(false, true, Milimetros); }

void rUTILmargensIMPRESSORA(ArrayInteger& Margens) {
  QPrinter& p = Printer();
  const QRect pag = p.pageRect(QPrinter::DevicePixel).toRect();
  const QRect papel = p.paperRect(QPrinter::DevicePixel).toRect();
  const int offX = pag.left() - papel.left();
  const int offY = pag.top() - papel.top();
  // Left, top, right, bottom: rUTILpapelIMPRESSORA depends on this order. Paper 5000 wide, offset
  // 100 and page 4800 leave 5000 - 100 - 4800 = 100 on the right.
  Margens = {offX, offY, papel.width() - offX - pag.width(), papel.height() - offY - pag.height()};
}

namespace {
// The name must match exactly, accents and case included; an unknown one gives 0.
int codigoDoPAPEL(const QString& Nome) {
  int codigo = 0;
  for (const Papel& papel : Papeis)
    if (Nome == QString::fromUtf8(papel.nome)) codigo = papel.codigo;
  return codigo;
}
}  // namespace

// Spaces around the name are ignored here, whereas rUTILpapelIMPRESSORA compares it as given.
QPageSize rUTILtamanhoPAPEL(const QString& Nome) { return tamanhoDoCODIGO(codigoDoPAPEL(Nome.trimmed())); }

void rUTILpapelIMPRESSORA(const QString& Nome, double LarguraMM, double AlturaMM) {
  const int codigo = codigoDoPAPEL(Nome);
  QPrinter& p = Printer();
  QPageSize tamanho;
  if (codigo == PapelUSUARIO) {
    ArrayInteger m;
    rUTILmargensIMPRESSORA(m);
    // The conversion takes off the leading edge, then both margins are added. At 600 dpi with
    // margins of 100 pixels, 216 mm gives 5002 + 200 = 5202 pixels, or 220.2 mm. The margins are
    // those of the paper in force before the change.
    const double comprimento = rUTILmmALTURAmargem(AlturaMM) + m[1] + m[3];
    const double largura = rUTILmmLARGURAmargem(LarguraMM) + m[0] + m[2];
    const double mmPorPIXEL = rUTILdividir(25.4, p.resolution());
    if (largura > 0 && comprimento > 0)
      tamanho = QPageSize(QSizeF(largura * mmPorPIXEL, comprimento * mmPorPIXEL), QPageSize::Millimeter, Nome);
  } else {
    tamanho = tamanhoDoCODIGO(codigo);
  }
  // An unknown name or a size that is not positive leaves the printer's paper untouched.
  if (tamanho.isValid()) p.setPageSize(tamanho);
  modoPAPEL.definido = true;
  modoPAPEL.codigo = codigo;
  // Read back from the printer instead of copying tamanho, so that the comparison in
  // rUTILpapelATUAL uses the size actually in force. It is recorded even when nothing was set.
  modoPAPEL.tamanho = p.pageLayout().pageSize();
}

void rUTILpapelATUAL(QString& Nome) {
  Nome = QStringLiteral("Desconhecido");
  const QPageSize atual = Printer().pageLayout().pageSize();
  // The remembered code counts while the printer still has the size it was recorded with; after
  // any other change of paper, the Windows code of the size decides.
  const int codigo =
      modoPAPEL.definido && atual.isEquivalentTo(modoPAPEL.tamanho) ? modoPAPEL.codigo : atual.windowsId();
  for (const Papel& papel : Papeis)
    if (papel.codigo == codigo && papel.lidoPeloNOME) Nome = QString::fromUtf8(papel.nome);
}

bool rUTILtemIMPRESSORA() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

void rUTILlimparBITMAP(QImage& BitMAP) {
  BitMAP = QImage(1, 1, QImage::Format_RGB32);
  BitMAP.fill(Qt::white);
}

void rUTILlimparPICTURE(QLabel* Picture) {
  if (!Picture) return;
  QPixmap branco(1, 1);
  branco.fill(Qt::white);
  Picture->setPixmap(branco);
}

void rUTILcanvasDoControle(QWidget* Controle) { CanvasSYS = Controle; }

namespace {

// Above six characters the count is cut by a ninth. Regular size 8 with N = 9: 9 - 1 = 8, times 7
// is 56, plus the pad of 9 gives 65.
qint32 larguraCAMPO(int estilo, int tamanho, qint32 N) {
  double n = N;
  if (n > 6) n -= n / 9;
  const double v = valorTABELA(LarguraCAMPO, estilo, tamanho) * n;
  // Sizes above 20, and those below 1, take the last pad, 28.
  const int pad = (tamanho >= 1 && tamanho <= 8)     ? 9
                  : (tamanho >= 9 && tamanho <= 11)  ? 14
                  : (tamanho >= 12 && tamanho <= 20) ? 21
                                                     : 28;
  return arredondar(v + pad);
}

qint32 larguraTEXTOem(int estilo, int tamanho, bool ComPADfixo, qint32 N) {
  // Regular size 10 with N = 5: 17 * 5 = 85, then 92 with the fixed pad or 120 with 7 pixels per
  // character.
  const double v = double(valorTABELA(LarguraTEXTOtab, estilo, tamanho)) * N;
  return arredondar(ComPADfixo ? v + 7 : v + 7.0 * N);
}

}  // namespace

qint32 rUTILlarguraFONT(const QFont& Fonte, qint32 N) { return larguraCAMPO(estiloDA(Fonte), Fonte.pointSize(), N); }

// A default font is regular: only the size counts.
qint32 rUTILlarguraFONTtam(qint32 Tamanho, qint32 N) { return larguraCAMPO(0, Tamanho, N); }

qint32 rUTILlarguraTEXTOmodo(const QFont& Fonte, bool ComPADfixo, qint32 N) {
  return larguraTEXTOem(estiloDA(Fonte), Fonte.pointSize(), ComPADfixo, N);
}

qint32 rUTILlarguraTEXTO(const QFont& Fonte, qint32 N) { return rUTILlarguraTEXTOmodo(Fonte, false, N); }

qint32 rUTILlarguraTEXTOtam(qint32 Tamanho, qint32 N) { return larguraTEXTOem(0, Tamanho, false, N); }

// Borrows the shared canvas font: its size and family go on the shared stacks, the text is
// measured, and both are popped again. Every push needs its pop, or later users of the stacks
// would get these values.
qint32 rUTILpixelsTEXTO(bool Altura, const QFont& Fonte, const QString& Texto) {
  QFont& canvas = fonteCANVAS();
  rUTILpushINTauto(canvas.pointSize());
  rUTILpushSTR(QStringLiteral("rTEXTO"), canvas.family());
  canvas = Fonte;
  const QFontMetrics fm(canvas, &rUTILdispositivoMEDIDA());
  // The height comes from the font alone; Texto does not influence it.
  const qint32 r = Altura ? fm.height() : fm.horizontalAdvance(Texto);
  QString nome, resultado;
  rUTILpopSTR(QStringLiteral("rTEXTO"), nome, resultado);
  if (!resultado.isEmpty()) canvas.setFamily(nome);
  const qint32 tamanho = rUTILpopINTauto();
  // Qt accepts only point sizes above zero, and a font set in pixels reports -1.
  if (tamanho > 0) canvas.setPointSize(tamanho);
  return r;
}
