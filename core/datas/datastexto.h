#pragma once
// Dates as texts for file names and headings: stamps, inverted dates, weekday names
// and the date in words. Dates and times follow the program's own formats
// (FormatoSYS), never the machine's locale.
#include "core/types.h"

// Prefix + the digits of the date-time text (short date, then the time unless it is
// exactly midnight) laid out as "dd-mm-yy_hh.mm.ss" (only "dd-mm-yy" at midnight).
QString rUTILnomeDATAhora(const QString& prefixo, TDateTime DataHORA);
// Prefix + the digits of the date text laid out as "dd-mm-yy".
QString rUTILnomeDATA(const QString& prefixo, TDateTime Data);
// Characters 4-6, then 1-3, then 7 on ("dd/mm/yyyy" <-> "mm/dd/yyyy"); empty stays empty.
QString rUTILinverterDATA(const QString& texto);
// "Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta" or "Sábado".
QString rUTILdiaDAsemana(TDateTime Data);
// The digits of the text with "/" put at positions 3 and 6; eight digits asked for
// length 8 lose the century, six digits asked for length 10 get "20" before the year.
QString rUTILdataFORMATO(const QString& texto, qint32 Tamanho);

// The date in words, text number Forma of:
//   1 "25/12/2018"
//   2 "25 de Dezembro de 2018"
//   3 "Terça, 25 de Dezembro de 2018"
//   4 text 3 + "  " + the current time ("Terça, 25 de Dezembro de 2018  14:07:09")
//   5 day and month of two digits each, "/", the year ("2512/2018")
// Empty for another number. Texts 1 to 4 stay in DataEXTENSOsys.
QString rUTILdataEXTENSO(qint32 Forma, TDateTime Data);
// The same; with a Limite above 0, the longest of texts 4, 3, 2, 1 that is shorter
// than Limite (text Forma when none is).
QString rUTILdataEXTENSOlimite(qint32 Forma, TDateTime Data, qint32 Limite);
