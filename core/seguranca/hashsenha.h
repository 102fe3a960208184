#pragma once
// Login passwords are kept as salted PBKDF2 hashes, never as text that can be turned
// back. A stored value reads
//   "$pbkdf2-sha256$" iterations "$" salt "$" hash     (salt and hash in base64)
// which fits the 128 characters of the password columns. A value in the older
// scrambled form (rUTILembaralhar) is still accepted, and the caller is told to store
// the hash in its place.
//
// User passwords are compared without regard to case and blanks, so they are hashed in
// one normal form (Normalizar), the same on the side that stores and on the side that
// checks: blanks removed and every letter upper-cased as an upper-case entry raises it
// (rUTILcaixaDIGITADA: "ú", "ô", "à", "ü" too). Hashes stored by earlier builds took
// the text upper-cased only in ASCII and the nine pairs of rUTILmaiusculo; a password
// that matches one of them only in that older form still passes, and the caller is told
// to store the hash again in the normal form. The master password is hashed exactly as
// typed.
#include <QString>

// The form a password is hashed in: the normal form above when Normalizar is set,
// otherwise the text as it is.
QString rUTILsenhaNORMAL(const QString& Senha, bool Normalizar);
// A new stored value for the password, with a fresh random salt.
QString rUTILhashSENHA(const QString& Senha, bool Normalizar);
// Whether the typed password matches the stored value. A hash is compared in constant
// time; a value in the older scrambled form is unscrambled and compared, and a hash that
// matches only the older normal form (Normalizar) is taken too: then Reescrever is set so
// that the caller stores rUTILhashSENHA in its place. A hash that cannot be read, and an
// empty stored value, never match.
bool rUTILconferirSENHA(const QString& Digitada, const QString& Guardada, bool Normalizar, bool* Reescrever = nullptr);
// Whether the stored value is a hash of this routine pair.
bool rUTILsenhaEhHASH(const QString& Guardada);
// Whether the stored value is such a hash with its case changed (upper-cased on its way
// to the database by an earlier build): its base64 is lost, so no password matches it
// and it cannot be taken for the older scrambled form either.
bool rUTILsenhaHASHalterado(const QString& Guardada);
