#pragma once
// The dated safety copy of the company's database before an index repair.
#include <QString>

// A gbak backup of the company server's Firebird database written to Destino (through
// a temporary file, so a failed run never replaces an earlier copy). The administrator
// login goes to gbak in its environment only. False when there is no gbak, the server
// is no Firebird one, or gbak left no backup.
bool rCopiaDATADAbanco(const QString& Destino);
