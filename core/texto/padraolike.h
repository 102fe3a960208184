#pragma once
// Typed text looked for with LIKE: the pattern characters it holds are taken literally.
#include <QString>

// The text as a LIKE pattern that matches it literally: "%", "_" and the escape
// character "!" each get "!" in front. The condition then ends with LikeESCAPE
// ("NOME LIKE :P0 ESCAPE '!'"), so "%" finds a percent sign and not every row.
QString rUTILtextoLIKE(const QString& Texto);
inline const QString LikeESCAPE = QStringLiteral(" ESCAPE '!'");
