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
// are joined (a leading spanning marker is skipped), every entry is unpacked into a
// temporary folder beside the target, and only when all are whole do they replace
// their files; a replacement that fails half-way puts the earlier files back. An entry
// whose name is absolute or holds "..", a set without the target, and a set that
// claims more unpacked bytes than deflate can make of its volumes (1032 to 1) or than
// the disk has free, refuse the whole set, and nothing is written. True when every
// entry was extracted and the target exists; otherwise the files are as they were.
// KB is the size the set was written with, kept for the callers.
bool rUnZipVOLUMEs(const QString& Alvo, const QString& Base, const QString& Pasta, qint32 KB);

// Moves a file (an existing target is replaced), a second attempt when the first
// fails. True when it moved.
bool rMoveFILE(const QString& De, const QString& Para);
// Deletes a file, making it writable first when asked. True when it is gone.
bool rDeleteFILE(const QString& Arquivo, bool LimparATRIBUTOS);
