// A 1,000-page tabular report (55 rows of 5 columns a page, page totals and
// "Pagina. i  de  N") laid out by the report engine and written to PDF, against the
// same texts and rules drawn straight onto a QPdfWriter. The engine should stay within
// 1.5 times the plain drawing.
#include "ui/impressao/fontes.h"
#include "reports/motor.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The engine lays out the rows by its own page breaks, so this count holds only while LinhasPAGINA
// matches what fits. In the plain drawing the rows start at 38 + 40 + 20 = 98 and end at 98 + 55 *
// 16 = 978, just above the footer at 983; a 56th row would overlap it.
constexpr int Paginas = 1000;
constexpr int LinhasPAGINA = 55;
constexpr int Colunas = 5;
constexpr int AlturaLINHA = 16;
constexpr int LarguraCOLUNA = 130;

// Both benchmarks take their numbers from here, so they format the same texts. The values repeat
// every 997 rows: row 998, column 2 gives 1 * 1.25 + 2 = 3.25.
double valor(int linha, int coluna) { return (linha % 997) * 1.25 + coluna; }

// Rows held in memory: the benchmark measures the engine, not a database.
class Linhas : public TFonteRELATORIO {
public:
  explicit Linhas(int n) : total(n) {}
  void rFirst() override { atual = 0; }
  void rNext() override { ++atual; }
  void rPrior() override { --atual; }
  bool rEOF() override { return atual >= total; }
  // Field names are "C" plus a column index, as montar writes them.
  bool rFieldEXISTs(const QString& c) override { return c.startsWith(u'C'); }
  // QString::number keeps six significant digits, enough here because the largest value is 996 *
  // 1.25 + 4 = 1249.
  QString rAsString(const QString& c) override { return QString::number(rAsFloat(c)); }
  // Skips the "C" and parses the rest, so "C3" reads column 3 of the current row.
  double rAsFloat(const QString& c) override { return valor(atual, c.mid(1).toInt()); }

private:
  int total, atual = 0;
};

const QString Mascara = QStringLiteral("#,###,##0.00");

// The engine receives a pointer to dados, so dados must outlive r. Sizes and offsets here mirror
// the numbers in BM_DesenhoDIRETOpdf; change both together or the two stop drawing the same page.
void montar(TRelatorioMOTOR& r, Linhas& dados) {
  r.Dados = &dados;
  r.Titulo = QStringLiteral("Relatorio de teste");
  TBandaRELATORIO* cab = r.rNovaBANDA(TTipoBANDA::CabecalhoPAGINA, 40);
  TElementoRELATORIO* t = r.rNovoELEMENTO(cab, TTipoELEMENTO::Expressao);
  t->Texto = QStringLiteral("REPORTTITLE");
  TElementoRELATORIO* l = r.rNovoELEMENTO(cab, TTipoELEMENTO::Linha);
  l->Top = 36;
  l->Width = Colunas * LarguraCOLUNA;
  TBandaRELATORIO* col = r.rNovaBANDA(TTipoBANDA::CabecalhoCOLUNAS, 20);
  TBandaRELATORIO* det = r.rNovaBANDA(TTipoBANDA::Detalhe, AlturaLINHA);
  TBandaRELATORIO* rod = r.rNovaBANDA(TTipoBANDA::RodapePAGINA, 64);
  for (int c = 0; c < Colunas; ++c) {
    TElementoRELATORIO* e = r.rNovoELEMENTO(col, TTipoELEMENTO::Rotulo);
    e->Texto = QStringLiteral("Coluna %1").arg(c);
    e->Left = c * LarguraCOLUNA;
    e = r.rNovoELEMENTO(det, TTipoELEMENTO::TextoDADO);
    e->Texto = QStringLiteral("C%1").arg(c);
    e->Left = c * LarguraCOLUNA;
    e->Width = LarguraCOLUNA - 10;
    e->Alinhamento = Qt::AlignRight;
    e->Mascara = Mascara;
    e = r.rNovoELEMENTO(rod, TTipoELEMENTO::Expressao);
    e->Texto = QStringLiteral("SUM(C%1)").arg(c);
    e->Left = c * LarguraCOLUNA;
    e->Top = 8;
    e->Width = LarguraCOLUNA - 10;
    e->AutoTAMANHO = false;
    e->Alinhamento = Qt::AlignRight;
    e->Mascara = Mascara;
    // Makes the sum start again after each footer, giving page totals; the plain drawing does it
    // by declaring somas inside the page loop.
    e->ZerarAposIMPRIMIR = true;
  }
  TElementoRELATORIO* pg = r.rNovoELEMENTO(rod, TTipoELEMENTO::Expressao);
  pg->Texto = QStringLiteral("'Pagina. '+PAGENUMBER +'  de  '");
  pg->Top = 40;
  TElementoRELATORIO* n = r.rNovoELEMENTO(rod, TTipoELEMENTO::Rotulo);
  // The total is a fixed text, not counted by the engine, so BM_RelatorioPDF must check that the
  // real page count agrees.
  n->Texto = QString::number(Paginas);
  n->Left = 120;
  n->Top = 40;
}

// The layout is built once, outside the timed loop; each iteration times a full export to the same
// path.
void BM_RelatorioPDF(benchmark::State& state) {
  QTemporaryDir dir;
  Linhas dados(Paginas * LinhasPAGINA);
  TRelatorioMOTOR r;
  montar(r, dados);
  qint64 paginas = 0;
  for (auto _ : state) {
    r.rExportarPDF(dir.filePath(QStringLiteral("r.pdf")));
    paginas = r.Paginas.size();
  }
  state.counters["paginas"] = double(paginas);
  if (paginas != Paginas) state.SkipWithError("wrong page count");
}

// Coordinates are pixels at 96 dpi from the paper's edge, with 38 added by hand as the margin.
void BM_DesenhoDIRETOpdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QFont fonte = rUTILfonte(QStringLiteral("Arial"), 10);
  for (auto _ : state) {
    // The painter is declared after the writer, so it is destroyed first and ends the document
    // while the writer still exists.
    QPdfWriter pdf(dir.filePath(QStringLiteral("d.pdf")));
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&pdf);
    p.setFont(fonte);
    int linha = 0;
    for (int k = 0; k < Paginas; ++k) {
      // The painter starts on an open first page; calling newPage for k = 0 too would leave a
      // blank page in front.
      if (k > 0) pdf.newPage();
      int y = 38;
      p.drawText(QRect(38, y, 300, 16), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Relatorio de teste"));
      p.drawLine(38, y + 36, 38 + Colunas * LarguraCOLUNA, y + 36);
      y += 40;
      for (int c = 0; c < Colunas; ++c)
        p.drawText(QRect(38 + c * LarguraCOLUNA, y, LarguraCOLUNA, 16), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Coluna %1").arg(c));
      y += 20;
      double somas[Colunas] = {};
      for (int i = 0; i < LinhasPAGINA; ++i, ++linha, y += AlturaLINHA)
        for (int c = 0; c < Colunas; ++c) {
          somas[c] += valor(linha, c);
          p.drawText(QRect(38 + c * LarguraCOLUNA, y, LarguraCOLUNA - 10, 16), Qt::AlignRight | Qt::AlignTop,
                     rFormatarMASCARA(valor(linha, c), Mascara));
        }
      // The footer sits at a fixed height, 1123 - 76 - 64 = 983, wherever the rows ended.
      y = 1123 - 76 - 64;
      for (int c = 0; c < Colunas; ++c)
        p.drawText(QRect(38 + c * LarguraCOLUNA, y + 8, LarguraCOLUNA - 10, 16), Qt::AlignRight | Qt::AlignTop,
                   rFormatarMASCARA(somas[c], Mascara));
      p.drawText(QRect(38, y + 40, 120, 16), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("Pagina. %1  de  ").arg(k + 1));
      p.drawText(QRect(158, y + 40, 60, 16), Qt::AlignLeft | Qt::AlignTop, QString::number(Paginas));
    }
  }
}

BENCHMARK(BM_RelatorioPDF)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_DesenhoDIRETOpdf)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform plugin while being constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  rUTILsubstituirFONTES();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
