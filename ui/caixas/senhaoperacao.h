#pragma once
// The password gate of the register screens' buttons: a menu option may hold one
// password per permission name (SenhasNOMEsSYS), kept in its SenhasMENU joined by
// "\==\" in the same order; before a button does its work, its edit bar or search
// grid asks here. Also the exit callbacks that a form's edit bar runs after a save.
#include "core/types.h"

// True when the operation may go on: no menu options, an index outside the menu
// list, a name that is no permission name, or no password at that name's place;
// otherwise the user must type that password (rUTILpedirSENHA).
bool rUTILsenhaMENU(qint32 Indice, const QString& Nome);
// Whether rUTILsenhaMENU would ask for a password (the option holds one at that name's
// place); nothing is asked.
bool rUTILtemSENHAmenu(qint32 Indice, const QString& Nome);
// Asks for a password (the prompt emptied first); true when the typed text is the
// expected one as names compare (rUTILigual: case and blanks do not count). Otherwise
// the prompt is emptied, the big box says "VOCE  NÃO  TEM  PERMISSÃO  PARA  USAR  ESSA
// OPÇÃO" and the result is false. Passwords are never logged or shown.
bool rUTILpedirSENHA(const QString& Esperada);
// Appends an exit callback of the form.
void rUTILaddEXITepca(const QString& Formulario, const TIPOprocedureMETHOD& Metodo);
