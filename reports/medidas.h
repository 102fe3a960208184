#pragma once
// The printer's measures the column fits of the report frames need. With no printer
// installed they are taken on a page of 600 dots to the inch.
#include <QFont>

struct TPaginaRELATORIO;

// The width of "A" in the font on the current printer.
qint32 rUTILlarguraAimpressora(const QFont& Fonte);
// The width of a text in the font on the current printer.
qint32 rUTILlarguraTEXTOimpressora(const QFont& Fonte, const QString& Texto);
// The printer's page width, in its dots, for the report's page as it is turned now.
qint32 rUTILlarguraPAGINAimpressora(const TPaginaRELATORIO& Pagina);
// The font of the printer's canvas: the card fits set it while they measure values
// and put it back afterwards.
QFont& rUTILfonteCANVASimpressora();
