#pragma once
// The text scrambler: user names and passwords kept in settings files are stored
// scrambled so that they do not read as plain text. It is not encryption.
//
// The constants below are part of every stored value (the server logins and the
// remembered login of Rodavo2.INI, read by both programs): they never change.
//
// Scrambling works on the Windows-1252 bytes of the text. A space first becomes the
// space substitute S; every byte b then becomes the character of code b + K.
// Three kinds of byte are written as two characters instead, the escape character
// followed by a second one:
//   - b >= 256 - K, for which b + K would not fit in a byte (every accented letter):
//     second code b + 2K - 255 (K + 1 upwards), one more from the no-break space
//     (160) on, so that 160 is skipped: 101 to 201;
//   - S itself, when the text held it: second code 2K + 2;
//   - "<", whose b + K would be the no-break space: second code 2K + 3.
// So every character of a scrambled text has a code of K or more and none is
// blank: the first one is a letter or above K, so no scrambled value ever counts
// as empty, and no trimming of a settings file can shorten one.
// Unscrambling turns each character back, S into a space, and Z (NUL, which no
// program can receive in a name or password) into "?".
#include "core/texto/textcase.h"

#include <QString>

// K: the shift of every byte.
inline constexpr int DeslocamentoEMBARALHAR = ChaveEMBARALHARsys;
// S: the control character that stands for a space while a text is scrambled.
inline constexpr int EspacoEMBARALHAR = 0x1F;
// Z: the character an unscrambled text never keeps, and what takes its place.
inline constexpr int ExcluidoEMBARALHAR = 0x00;
inline constexpr char SubstitutoEMBARALHAR = '?';
// The escape character: the code a space would scramble to, which never occurs
// otherwise because spaces are scrambled as S.
inline constexpr int EscapeEMBARALHAR = ' ' + DeslocamentoEMBARALHAR;

// Scrambles (scramble true) or unscrambles a text. Characters outside Windows-1252
// become "?" first. An empty text stays empty.
QString rUTILembaralhar(const QString& texto, bool embaralhar);
