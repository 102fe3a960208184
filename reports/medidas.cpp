/*
 * Measures text and page widths in printer dots: dispositivo() picks the device at each call, and
 * the text widths are read from font metrics on it.
 */
#include "reports/medidas.h"

#include "ui/impressao/impressao.h"
#include "ui/impressao/impressoras.h"
#include "reports/motor.h"

#include <QFontMetrics>
#include <QImage>
#include <QPrinter>

namespace {

bool temIMPRESSORA() { return !rUTILimpressorasINSTALADAS().Nomes().isEmpty(); }

QPaintDevice& paginaVIRTUAL() {
  static QImage pagina = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    const int dpm = qRound(600 / 0.0254);
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    return i;
  }();
  return pagina;
}

QPaintDevice& dispositivo() { return temIMPRESSORA() ? static_cast<QPaintDevice&>(Printer()) : paginaVIRTUAL(); }

}  // namespace

qint32 rUTILlarguraAimpressora(const QFont& Fonte) { return rUTILlarguraTEXTOimpressora(Fonte, QStringLiteral("A")); }

qint32 rUTILlarguraTEXTOimpressora(const QFont& Fonte, const QString& Texto) {
  return QFontMetrics(Fonte, &dispositivo()).horizontalAdvance(Texto);
}

qint32 rUTILlarguraPAGINAimpressora(const TPaginaRELATORIO& Pagina) {
  const double pontos = temIMPRESSORA() ? Printer().resolution() : 600.0;
  const qint32 larguraMM10 = Pagina.Paisagem ? Pagina.Comprimento : Pagina.Largura;
  // The page is in tenths of a millimetre, 254 to the inch: 2100 at 600 dots gives 4960, the
  // fraction cut off.
  return qint32(larguraMM10 / 254.0 * pontos);
}

QFont& rUTILfonteCANVASimpressora() {
  static QFont fonte(QStringLiteral("Arial"), 10);
  return fonte;
}
