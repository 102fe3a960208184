#pragma once
// Conversion between the program's texts and the Windows-1252 bytes that its files,
// checksums and scrambled values are made of.
#include <QByteArray>
#include <QString>

namespace platform {

// Text to Windows-1252 bytes. A character outside the code page becomes "?".
QByteArray toAnsi(const QString& text);
// Windows-1252 bytes to text. Every byte maps to one character.
QString fromAnsi(const QByteArray& bytes);
// The Windows-1252 code of one character (0..255), or -1 when the code page lacks it.
int ansiCode(QChar c);
// True when every character of the text has a Windows-1252 code.
bool isAnsiText(const QString& text);

}  // namespace platform
