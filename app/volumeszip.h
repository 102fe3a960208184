#pragma once
// Zip volume sets: one file zipped (deflate) into one archive that is then cut into
// volumes of a fixed size, named folder + base + three digits + ".ZIP" (001 to 987); a
// set that fits in one volume is base + "001.ZIP" alone. The volumes joined in order
// are the archive again. Nothing here raises or shows a message.
#include <QDate>
#include <QString>

// The highest volume number of a set.
inline constexpr qint32 MaxVOLUMEsZIP = 987;

// Folder + base + n as three digits + ".ZIP".
QString rNomeVOLUMEzip(const QString& Pasta, const QString& Base, qint32 n);
// The weekday's name as the copy sets use it, without accents ("Domingo", "Segunda",
// "Terca", "Quarta", "Quinta", "Sexta", "Sabado"), whatever the system's language.
QString rDiaSEMANAcopia(const QDate& Data);

// Zips the file into the set folder + base + NNN + ".ZIP" of volumes of KB × 1000
// bytes, after removing an older set of that base. True when the whole set was
// written; a failed run leaves no volume behind.
bool rZipVOLUMEs(const QString& Arquivo, const QString& Base, const QString& Pasta, qint32 KB);
// Extracts the set folder + base + NNN + ".ZIP" into the target's folder: the volumes
// are joined (a leading spanning marker is skipped) and every entry is written under
// a temporary name that replaces its file only when complete. An entry whose name is
// absolute or holds ".." refuses the whole set, and nothing is written. True when
// every entry was extracted and the target exists; a missing set, a damaged archive
// or a refused entry leave the target as it was. KB is the size the set was written
// with, kept for the callers.
bool rUnZipVOLUMEs(const QString& Alvo, const QString& Base, const QString& Pasta, qint32 KB);

// Moves a file (an existing target is replaced), a second attempt when the first
// fails. True when it moved.
bool rMoveFILE(const QString& De, const QString& Para);
// Deletes a file, making it writable first when asked. True when it is gone.
bool rDeleteFILE(const QString& Arquivo, bool LimparATRIBUTOS);
