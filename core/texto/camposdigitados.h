#pragma once
// Columns whose text is kept as typed.
#include <QString>

// Whether a column's text is read back with its case: wherever texts are upper-cased
// (entries, grids, the access libraries that write statements in upper case) it is
// kept as typed, case, "@", ".", "-", "_" and "/" included. These are
//   - e-mail and web addresses (e-mail, home page, site);
//   - passwords and their hashes (users, the master password, the mail account's and
//     the certificate's): a hash's base64 and a password sent to a server are
//     case-sensitive;
//   - file and folder paths (photos, logos, the certificate, a printer's path, an
//     icon): file names on this platform are case-sensitive;
//   - the footer the company's documents print as the user typed it.
// The names are compared in upper case, without "_", "-" or blanks.
bool rUTILcampoCOMOdigitado(const QString& Campo);
// Whether the column is one of those passwords: stored as typed, but typed into the
// case its own form gives it (the login and the master password keep what is typed;
// the operation password prompt types in upper case).
bool rUTILcampoDEsenha(const QString& Campo);
