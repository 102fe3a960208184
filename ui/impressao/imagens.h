#pragma once
// Picture conversions: company logos between JPEG and bitmap, and the pages of a
// report joined into one JPEG for e-mail. Failures answer false or leave no file.
#include <QString>

// The JPEG file decoded and saved as a bitmap under the same path with the extension
// "BMP"; true when the bitmap was written.
bool rUTILjpgTObmp(const QString& Arquivo);
// The bitmap saved as JPEG under the extension "JPG".
bool rUTILbmpTOjpg(const QString& Arquivo);
// Joins the page pictures of Pasta whose names match Mascara, in name order, one
// below the other, each followed by a 9-pixel gap, on a picture as wide as the widest
// page, and saves it as JPEG: Nome's folder + Nome's file name up to its first "." +
// ".JPG". Nothing is written when there is no page or a page cannot be read.
void rUTILwmfTOjpg(const QString& Pasta, const QString& Mascara, const QString& Nome);
