#pragma once
// What a form shows, noted to be compared later: the edit bar notes the form as its last
// clear left it, so that a save of a new record on a form that still shows it has
// nothing typed and stores nothing; a form may note what it showed when its record was
// loaded or saved, to tell whether the user has edited it since.

#include <QStringList>

class TEpcaBARRA;

// What every entry of the form shows, in registry order: texts, choices, check marks
// and grid cells, each without its outer blanks. The entries of the fields in
// CamposFORA are left out.
QStringList rRetratoFORMULARIO(const QString& Formulario, const QStringList& CamposFORA = {});
// Notes what every entry of the bar's form shows.
void rAnotarFORMULARIOlimpo(TEpcaBARRA& Barra);
// Forgets the note: the form is not taken for a cleared one until the next note.
void rEsquecerFORMULARIOlimpo(TEpcaBARRA& Barra);
// A new record (none loaded) whose form shows what the last clear left.
bool rFormularioLIMPO(TEpcaBARRA& Barra);
