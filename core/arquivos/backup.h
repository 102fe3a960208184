#pragma once
// Dated copies of the main database, their restore, the empty daily database, the
// online copy of a file and the Access compaction. Nothing here raises: failures show
// as an empty path, a false result or a missing file, with a message where one is
// said.
//
// Firebird copies go through gbak (the program-name table finds it) with the
// administrator's login of the built-in value store in its environment (ISC_USER,
// ISC_PASSWORD), never on its command line; it inherits FIREBIRD and FIREBIRD_LOCK, so
// it shares the database file with this program. A copy or a restore is written under
// a temporary name and takes its place only when gbak ended well, so a failed run never
// replaces a good file.
#include "platform/ftp.h"

#include <QDate>
#include <QString>

// The text shown while a copy or a restore runs.
inline const QString AguardeCOPIANDOsys = QStringLiteral("AGUARDE  COPIANDO");

// The date digits "dd-mm-yy" of a date (the working date for copies, today for the
// daily folder).
QString rUTILdataCOPIA(const QDate& Data);

// The dated copy of the main database into Pasta: Firebird, a gbak backup Pasta +
// "Copia_" + dd-mm-yy + ".FBK" (exit code 0 and a non-empty file count); Access, a file
// copy "Copia_..." + ".MDB". CopiaPATH is the copy's path, empty when none was made; a
// live Firebird file is never copied as a file, so without gbak there is no copy, and
// an earlier copy of the day stays when gbak fails.
void rUTILcopiarBANCO(const QString& Pasta, QString& CopiaPATH);
// rUTILcopiarBANCO into the data folder.
void rUTILcopiarBANCOpadrao(QString& CopiaPATH);

// Restores a gbak backup as the main Firebird database, then closes the program. The
// restore is written to a temporary database that replaces the main file only when gbak
// ended well; otherwise the main file stays as it was. True when the restore took its
// place. Another database kind gives false and does nothing; without gbak,
// "NÃO  FOI  POSSIVEL  ENCONTAR  " + the path where it was looked for, and false.
bool rUTILrestaurarBANCO(const QString& ArquivoBACKUP);

// Prepares today's folder Pasta + "Dia_" + dd-mm-yy + "/" holding an empty
// "FV2FDB.FDB": from the work folder's template "FV2FDB.VAZIO.FDB", else its compressed
// "FV2FDB.VAZIO.ZIP", else a new database made by the client library. PastaDIA is empty
// when the file is still missing.
void rUTILpastaDIAcomBANCO(const QString& Pasta, QString& PastaDIA);

// Shown when no online-copy server is configured.
inline const QString CopiaONLINEnaoCONFIGURADAsys = QStringLiteral("A  COPIA  ONLINE  NÃO  ESTA  CONFIGURADA");
// The online-copy account of the built-in value store: host "host" or "host:port" (port
// 21 by default), user and password values 26 and 27. False when no host is set.
bool rUTILcontaFTPcopia(platform::FtpAccount& Conta);

// Sends one file by FTP to the online-copy server of the built-in value store (host
// "host" or "host:port", port 21 by default; user and password values 26 and 27) into
// PastaREMOTA under NomeREMOTO, which must be a plain file name. ArquivoOUtexto that is
// not an existing file is text: it is written to the temporary folder under NomeREMOTO,
// sent and deleted. False with a message when no server is configured or the transfer
// failed (within TempoLIMITEs seconds of no progress).
bool rUTILcopiaONLINEftp(const QString& PastaREMOTA, const QString& NomeREMOTO, const QString& ArquivoOUtexto,
                         qint32 TempoLIMITEs = 30);

// Access databases cannot be compacted on this system: the file is kept, its safety
// copy "Copia.MDB" is left in the local folder, "NÃO  FOI  POSSIVEL  COMPACTAR  O  ARQUIVO  "
// + the file is shown, and the result is false.
bool rUTILcompactarMDB(const QString& Arquivo);
