#include "reports/medidas.h"

#include "core/impressao.h"
#include "core/impressoras.h"

#include <QFontMetrics>
#include <QImage>
#include <QPrinter>

qint32 rUTILlarguraAimpressora(const QFont& Fonte) {
  if (!rUTILimpressorasINSTALADAS().Nomes().isEmpty())
    return QFontMetrics(Fonte, &Printer()).horizontalAdvance(QStringLiteral("A"));
  static QImage pagina = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    const int dpm = qRound(600 / 0.0254);
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    return i;
  }();
  return QFontMetrics(Fonte, &pagina).horizontalAdvance(QStringLiteral("A"));
}
