#pragma once
// The core's log ("kovamar.nucleo"), and the one line every library writes when it
// goes on after a failure: what failed and the exception's own text.
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcNucleo)

// A library's logging category, as Q_DECLARE_LOGGING_CATEGORY declares it.
using CategoriaLOG = const QLoggingCategory& (*)();

// Inside a catch block: the text of the exception being handled (a std::exception's
// what(), otherwise a plain note that it carried none); empty outside one.
QString rUTILtextoEXCECAO();

// Inside a catch block: one warning on the category naming what failed and why.
void rUTILlogFALHA(CategoriaLOG Categoria, const QString& OqueFALHOU);
