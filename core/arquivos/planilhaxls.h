#pragma once
// Spreadsheet files in the binary Excel 97 form (BIFF8 inside a compound document):
// one sheet of text and number cells, which every spreadsheet program opens.
#include <QList>
#include <QString>
#include <QVariant>

// Writes the rows as one sheet: a value holding a double (or another number type) is a
// number cell, anything else a text cell (texts longer than 255 characters are cut, as
// the format allows no more in a cell); empty texts leave the cell empty. At most
// 65 536 rows and 256 columns are written. False when the file cannot be written or
// holds too much for the format.
bool rUTILgravarXLS(const QString& Arquivo, const QList<QVariantList>& Linhas,
                    const QString& NomePLANILHA = QStringLiteral("Plan1"));
