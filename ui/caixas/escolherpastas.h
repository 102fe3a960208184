#pragma once
// The folder and file choosers. Both are answered through the presenter, so that a
// run without a screen (or a test) answers them like any other box: a request of kind
// "pasta" or "arquivo" whose value is the starting folder (or file); an answer with
// button 0 and a text is a choice, anything else a cancel.
#include <QString>

// Asks for a folder, starting in Inicio (when it exists). True with the chosen folder
// in Pasta; false, with Pasta untouched, on a cancel.
bool rUTILescolherPASTA(const QString& Titulo, const QString& Inicio, QString& Pasta);
// Asks for an existing file, starting at Inicio (a folder, or a file whose folder is
// opened with it selected). True with the chosen file in Arquivo; false, with
// Arquivo untouched, on a cancel.
bool rUTILescolherARQUIVO(const QString& Titulo, const QString& Inicio, QString& Arquivo);
