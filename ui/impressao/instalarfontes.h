#pragma once
// Installing a TrueType font for the user and asking whether the screen knows a font.
#include <QString>

// The user's fonts folder: $XDG_DATA_HOME/fonts/ (~/.local/share/fonts/ by default).
QString rUTILpastaFONTES();
// When the fonts folder lacks ArquivoFONTE and PastaORIGEM holds it: copies it there,
// adds it to this program's fonts and records it in the registry store as
// NomeFONTE + " (TrueType)" = ArquivoFONTE. Otherwise does nothing.
void rUTILinstalarFONTE(const QString& NomeFONTE, const QString& PastaORIGEM, const QString& ArquivoFONTE);
// Whether the screen's font list holds that family (letter case ignored).
bool rUTILfonteEXISTE(const QString& NomeFONTE);
