/*
 * Answers questions about the current printer and selects one by a loosely written name, with
 * substitutes when no printer is installed.
 */
#include "reports/impressoras.h"

#include "core/impressao.h"

#include <QFontMetrics>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>

bool rUTILimpressoraPRONTA() {
  if (!rUTILtemIMPRESSORA()) return true;
  return Printer().printerState() != QPrinter::Error;
}

bool rUTILescolherIMPRESSORA(const QString& Nome) {
  auto reduzir = [](const QString& s) {
    QString r;
    // "HP Laser-Jet 4" becomes "HPLASERJET4", so spacing and punctuation do not matter.
    for (QChar c : s)
      if (c.isLetterOrNumber()) r += c.toUpper();
    return r;
  };
  const QString procurado = reduzir(Nome);
  // An empty text is contained in any name and would select the first printer.
  if (procurado.isEmpty()) return false;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
    if (reduzir(info.printerName()).contains(procurado)) {
      Printer().setPrinterName(info.printerName());
      return true;
    }
  return false;
}

qint32 rUTILlarguraAimpressora(const QFont& Fonte) {
  if (rUTILtemIMPRESSORA()) return QFontMetrics(Fonte, &Printer()).horizontalAdvance(QStringLiteral("A"));
  // Built once; a single pixel is enough, since only its resolution (23622 dots per metre) affects
  // the measure.
  static QImage pagina = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    const int dpm = qRound(600 / 0.0254);
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    return i;
  }();
  return QFontMetrics(Fonte, &pagina).horizontalAdvance(QStringLiteral("A"));
}
