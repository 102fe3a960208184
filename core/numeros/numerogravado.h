#pragma once
// Numbers kept in text columns.
#include <QString>

// The number of such a text: in the program's form ("1.435,50", "1435,5") or with a
// decimal point, as older rows hold it ("1435.5"). A single point followed by exactly
// three digits and no comma is a thousands point ("1.435" is 1435).
double rUTILnumeroGRAVADO(const QString& texto);
// That number as the default numeric display writes it (size 12, 2 decimals: "1.435,50").
QString rUTILnumeroGRAVADOmask(const QString& texto);
// A value as the default numeric display writes it ("1.435,50").
QString rUTILvalorMASK(double Valor);
