#pragma once
// Base-36 numbers and the names made from them: random names for temporary and
// moved-aside files, and names bound to this machine for its per-machine files.
// Base-36 digits are "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" (values 0 to 35).
#include <QString>

// The base-36 text of n, most significant digit first; "0" for 0 (and below).
QString rUTILbase36(qint64 n);
// The same for a whole number held as a float (its fraction dropped; "0" below 1).
QString rUTILbase36float(double n);
// The base-36 text of the number formed by the digits of the text (other characters
// dropped; no digits give "0"). Any number of digits is converted exactly.
QString rUTILnumeroBASE36(const QString& texto);
// The value of a base-36 text: upper-cased, only letters and digits kept, each digit
// accumulated as value × 36 + digit (beyond 64 bits the value wraps).
qint64 rUTILbase36toINT(const QString& texto);
// The decimal text of rUTILbase36toINT.
QString rUTILbase36toTEXTO(const QString& texto);

// Prefix + a random base-36 part (made from the clock's seconds and milliseconds and
// random draws) + suffix; never a name (rUTILigual) handed out before in this run, and
// without a suffix never one that rUTILsemEXTENSAO would shorten. The last result is
// kept in UltimoNOMEaleatorio.
QString rUTILnomeALEATORIOsufixo(const QString& prefixo, const QString& sufixo);
QString rUTILnomeALEATORIO(const QString& prefixo);
QString rUTILcodigoALEATORIO();

// A name bound to this machine: prefix + the volume serial of the system's drive (8
// hexadecimal digits, rUTILserialDISCO) + a short code made from the name (cut before
// its first "."): the first base-36 digit of its checksum, ".", the next nine.
QString rUTILnomeMAQUINA(const QString& prefixo, const QString& nome);
