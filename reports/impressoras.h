#pragma once
// The printer facts the report frames need.
#include <QFont>
#include <QString>

// Whether the current printer is ready; with no printer installed the PDF printer
// stands in and counts as ready.
bool rUTILimpressoraPRONTA();
// Makes the first installed printer whose name contains Nome (letters and digits
// only, case ignored) the current one; false, keeping the current printer, when none
// does.
bool rUTILescolherIMPRESSORA(const QString& Nome);
// The width of "A" in the font on the printer; without a printer, on a 600-dpi page.
qint32 rUTILlarguraAimpressora(const QFont& Fonte);
