#pragma once
// The printer's measure the column fit of the report frames needs.
#include <QFont>

// The width of "A" in the font on the current printer; with no printer installed, on
// a page of 600 dots to the inch.
qint32 rUTILlarguraAimpressora(const QFont& Fonte);
