#pragma once
// The banded report engine. A report is an ordered set of bands (page header, title,
// column header, group header and footer, detail, sub-detail, summary, page footer),
// each with an enabled flag, a height, hooks before and after it prints and its
// elements (labels, data texts, memos, expressions, rectangles, lines, pictures).
// Laying a report out over its data source yields one display list per page (band
// tops and heights, texts, shapes and pictures, in report pixels of 96 to the inch);
// the preview, the printer, PDF, metafile pages and the spreadsheet export all draw
// or read those lists.
//
// Typical use: create the bands with rNovaBANDA, add elements with rNovoELEMENTO, set
// the data source, then rPreparar (the pages) or one of the outputs, each of which
// lays the report out again so that hooks and counters run once per output.
#include "core/types.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;
class QAction;

// The rows a report walks: the report cursor of the frames, or any other source. As
// datasets do, a move past the last row sets the end and stays on that row.
class TFonteRELATORIO {
public:
  virtual ~TFonteRELATORIO() = default;
  virtual void rFirst() = 0;
  virtual void rNext() = 0;
  virtual void rPrior() = 0;
  virtual bool rEOF() = 0;
  virtual bool rFieldEXISTs(const QString& Campo) = 0;
  virtual QString rAsString(const QString& Campo) = 0;
  virtual double rAsFloat(const QString& Campo) = 0;
};

enum class TTipoBANDA {
  CabecalhoPAGINA,
  Titulo,
  CabecalhoCOLUNAS,
  CabecalhoGRUPO,
  Detalhe,
  SubDetalhe,
  RodapeGRUPO,
  Sumario,
  RodapePAGINA
};

enum class TTipoELEMENTO { Rotulo, TextoDADO, Memo, Expressao, Retangulo, Linha, Figura };

// How an element looks, and how it is drawn on a page.
struct TEstiloDESENHO {
  TTipoELEMENTO Tipo = TTipoELEMENTO::Rotulo;
  QFont Fonte;
  QColor Cor = Qt::black;
  int Alinhamento = Qt::AlignLeft;  // Qt::AlignLeft, AlignRight or AlignHCenter
  // Shapes: pen width, filling.
  qint32 Espessura = 1;
  bool Preencher = false;
  QColor Fundo = Qt::white;
  // Pictures: stretched into the box (kept in proportion and centred with Centralizar),
  // with a line under the box when MolduraINFERIOR.
  QImage Figura;
  bool Centralizar = true;
  bool MolduraINFERIOR = false;
};

struct TElementoRELATORIO : TEstiloDESENHO {
  qint32 Left = 0, Top = 0, Width = 0, Height = 0;  // inside the band, report pixels
  bool Habilitado = true;
  // A text's width follows the text (labels and expressions); otherwise Width holds.
  bool AutoTAMANHO = true;
  // Label: the caption. Data text and memo: the field. Expression: the expression,
  // terms joined by "+": 'text', SUM(field), COUNT, PAGENUMBER, REPORTTITLE or a field.
  QString Texto;
  // Number display mask (rUTILmascaraNUMERO form, "##,##0.00"); empty shows the value's
  // own text.
  QString Mascara;
  // SUM and COUNT start again after the element has printed (page and group totals).
  bool ZerarAposIMPRIMIR = false;
  // The text is the number of pages of the layout the element is placed in, written
  // once that layout is done (the "de N" of a page footer).
  bool TotalPAGINAS = false;
  // Memo lines when the memo has no field.
  QStringList Linhas;
  // The column title of this element in the spreadsheet export (detail band only).
  QString TituloPLANILHA;
  bool NumeroPLANILHA = false;
  // A rectangle that grows with its band when a memo of the band stretches it.
  bool EsticarCOMbanda = false;

  // Running values of SUM and COUNT.
  double Soma = 0;
  qint64 Contagem = 0;
};

struct TBandaRELATORIO {
  TTipoBANDA Tipo = TTipoBANDA::Detalhe;
  bool Habilitado = true;
  qint32 Altura = 0;
  // Summary: placed at the bottom of the page's free space.
  bool NoFUNDOdaPAGINA = false;
  // Group header and footer: the field whose change starts a new group.
  QString CampoGRUPO;
  // Sub-detail: its own rows, printed after each detail row; Filtro (when set) keeps
  // the rows that belong to the current detail row.
  TFonteRELATORIO* Fonte = nullptr;
  std::function<bool()> Filtro;
  // The height of the bands that print with this one (a detail row's sub-detail rows):
  // when they would not fit below it, the band starts a new page with them.
  qint32 AlturaVINCULADA = 0;
  // Hooks: before printing (clearing Imprimir skips the band this time) and after.
  std::function<void(TBandaRELATORIO&, bool& Imprimir)> AntesIMPRIMIR;
  std::function<void(TBandaRELATORIO&)> AposIMPRIMIR;
  std::vector<std::unique_ptr<TElementoRELATORIO>> Elementos;
};

// One drawn thing of a page, in report pixels from the paper's top left corner: a
// text of any kind, a rectangle, a line or a picture.
struct TItemDESENHO : TEstiloDESENHO {
  QRect Area;
  QString Texto;  // texts; a memo's lines joined by "\n"
};

struct TBandaDESENHO {
  TTipoBANDA Tipo;
  qint32 Topo = 0;
  qint32 Altura = 0;
};

struct TPaginaDESENHO {
  qint32 Largura = 0, Altura = 0;  // the paper, report pixels
  QList<TBandaDESENHO> Bandas;
  QList<TItemDESENHO> Itens;
  // The texts of the page in drawing order.
  QStringList rTextos() const;
  // The bands of a kind on the page.
  QList<TBandaDESENHO> rBandas(TTipoBANDA Tipo) const;
};

// Page settings in tenths of a millimetre, as the report designs give them.
struct TPaginaRELATORIO {
  qint32 Comprimento = 2970;  // paper length (portrait)
  qint32 Largura = 2100;      // paper width (portrait)
  qint32 MargemSUPERIOR = 100;
  qint32 MargemINFERIOR = 200;
  qint32 MargemESQUERDA = 100;
  qint32 MargemDIREITA = 100;
  qint32 EspacoCOLUNAS = 0;
  bool Paisagem = false;
};

// What the print set-up asked of the reports of one report screen: the copies, the
// pages (from De to Ate, 1-based, Ate 0 for the last page; a non-empty Selecao lists
// them instead, in its order) and the paper (an invalid size keeps the report's own).
struct TEscolhaIMPRESSAO {
  qint32 Copias = 1;
  qint32 De = 1;
  qint32 Ate = 0;
  QList<qint32> Selecao;
  QPageSize Papel;
  // The indexes (0-based) of the pages to print out of Total, in printing order; a page
  // listed twice is printed once, where it is first listed.
  QList<qsizetype> rPaginas(qsizetype Total) const;
  // The pages listed that a report of Total pages does not have, in their order, once.
  QList<qint32> rFaltantes(qsizetype Total) const;
};
// The choice the printer set-up confirmed last for the report screen printing now
// (TTelaIMPRESSAO); otherwise every page, one copy, on the report's own paper.
TEscolhaIMPRESSAO rEscolhaIMPRESSAO();
// While one lives, the report screen of a set-up section is the one printing: the
// reports it prints or previews take the set-up confirmed for that section.
class TTelaIMPRESSAO {
public:
  explicit TTelaIMPRESSAO(const QString& Secao);
  ~TTelaIMPRESSAO();
  TTelaIMPRESSAO(const TTelaIMPRESSAO&) = delete;
  TTelaIMPRESSAO& operator=(const TTelaIMPRESSAO&) = delete;
  // The section of the screen printing now; empty outside one.
  static QString rAtual();

private:
  QString anterior;
};
// Gives the page the paper's width and length (portrait); an invalid size changes
// nothing and gives false.
bool rPapelPAGINA(TPaginaRELATORIO& Pagina, const QPageSize& Papel);
// The page on the chosen paper for as long as one lives (an invalid size keeps the
// page's own); the page's own paper comes back afterwards, its orientation as left.
class PapelESCOLHIDO {
public:
  PapelESCOLHIDO(TPaginaRELATORIO& Pagina, const QPageSize& Papel);
  ~PapelESCOLHIDO();
  PapelESCOLHIDO(const PapelESCOLHIDO&) = delete;
  PapelESCOLHIDO& operator=(const PapelESCOLHIDO&) = delete;

private:
  TPaginaRELATORIO& pagina;
  qint32 largura;
  qint32 comprimento;
};

class TRelatorioMOTOR {
public:
  TRelatorioMOTOR();
  ~TRelatorioMOTOR();

  // Report pixels per inch.
  static constexpr qint32 PixelsPOLEGADA = 96;

  // ---- design
  std::shared_ptr<TPaginaRELATORIO> Pagina;
  QString Titulo;  // REPORTTITLE
  QFont Fonte;     // the report's font
  TFonteRELATORIO* Dados = nullptr;
  bool CabecalhoPRIMEIRApagina = true;  // the page header prints on the first page too
  bool RodapeULTIMApagina = true;       // the page footer prints on the last page too
  bool ImprimirSEMdados = true;         // without rows, the report still has its pages
  // After each page, once its footer is laid out.
  std::function<void()> AoFIMdaPAGINA;

  // The bands are laid out in the order of their kinds, several of one kind in their
  // order of creation.
  TBandaRELATORIO* rNovaBANDA(TTipoBANDA Tipo, qint32 Altura);
  TElementoRELATORIO* rNovoELEMENTO(TBandaRELATORIO* Banda, TTipoELEMENTO Tipo);
  const std::vector<std::unique_ptr<TBandaRELATORIO>>& rBANDAs() const { return bandas; }
  // The first band of a kind; null when there is none.
  TBandaRELATORIO* rBanda(TTipoBANDA Tipo) const;
  // Takes the elements out of their bands and deletes them.
  void rRemoverELEMENTOS(const QList<TElementoRELATORIO*>& Elementos);

  // ---- geometry (report pixels)
  qint32 rLarguraPAPEL() const;
  qint32 rAlturaPAPEL() const;
  // Tenths of a millimetre in report pixels.
  static qint32 rDecimosMM(qint32 Decimos);
  // The width and height of a text in a font, measured on the fixed 96-dpi device.
  static qint32 rLarguraTEXTO(const QFont& Fonte, const QString& Texto);
  static qint32 rAlturaTEXTO(const QFont& Fonte);
  // The lines a text takes wrapped between its words at a width, as a memo prints it.
  static qint32 rLinhasQUEBRADAS(const QFont& Fonte, qint32 Largura, const QString& Texto);

  // ---- output
  // Lays the report out: the display list of every page (kept in Paginas).
  const QList<TPaginaDESENHO>& rPreparar();
  QList<TPaginaDESENHO> Paginas;
  // Draws a page in report pixels (the caller maps them onto its device).
  static void rDesenharPAGINA(QPainter& Pintor, const TPaginaDESENHO& Pagina);
  // The chosen pages on the printer (its page turned like the report); false, after a
  // message, when there is no printer or the chosen pages leave none of the report, and
  // when the printer cannot be started.
  bool rImprimir(QPrinter& Impressora);
  // A PDF with real text; false when the file cannot be written.
  bool rExportarPDF(const QString& Arquivo);
  // One placeable metafile per page: Base + ".WMF", then Base + "_0002.WMF"...
  bool rExportarWMF(const QString& Base);
  // One sheet: a row of the titles of the detail band's data texts and expressions
  // that have one (left to right), then one row per record; NumeroPLANILHA columns as
  // numbers.
  bool rExportarXLS(const QString& Arquivo);
  // The preview: returns the dialog's result (21 when "&Tamanho" closed it). Antes,
  // when given, sees the dialog before it shows (to switch its print buttons off with
  // TfrmUTIL::rDesabilitaQuickREP, or for tests to press its buttons). Its actions
  // "Print", "PrintSetup" and "acTamanho" carry those object names.
  int rVisualizar(QWidget* Pai = nullptr, const std::function<void(QWidget*)>& Antes = {});

private:
  struct Execucao;
  std::vector<std::unique_ptr<TBandaRELATORIO>> bandas;
};

// The result with which "&Tamanho" closes the preview.
inline constexpr int ResultadoTAMANHO = 21;
// The text of a number through a display mask of the rUTILmascaraNUMERO form: decimals
// as many as the mask's places after ".", thousands grouped when it has ",", and an
// empty text for zero when the mask has no "0" ("##,##0.00" gives "2.985,25").
QString rFormatarMASCARA(double Valor, const QString& Mascara);
