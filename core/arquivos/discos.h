#pragma once
// Drives and volume serials.
#include <QString>

// The drive root of a text ("C:\"). Linux has no drive letters: always empty.
QString rUTILdriveDE(const QString& texto);
// The serial of a volume as 8 upper-case hexadecimal digits: for an absolute path,
// the volume holding it; for the system's drive C ("C", or a text beginning "C:"),
// the volume of the program folder. Empty for any other drive letter or when the
// volume cannot be read.
QString rUTILserialDISCO(const QString& texto);
