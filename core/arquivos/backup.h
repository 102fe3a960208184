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
// ended well and no other workstation is attached (the database taken exclusively, see
// TBancoEXCLUSIVO; the refusal names the workstations); otherwise the main file stays as
// it was, a box says why (gbak's own error for a backup it cannot read) and the program
// goes on. True when the restore took its place. Another database kind gives false and
// does nothing; without gbak, "NÃO  FOI  POSSIVEL  ENCONTAR  " + the path where it was
// looked for, and false.
bool rUTILrestaurarBANCO(const QString& ArquivoBACKUP);

// The workstations attached to a Firebird database ("file" or "host/port:file"),
// this question's own attachment and the engine's left out: each by the name the
// program gave its attachment (terminal and process), else by address, program and
// process number. Empty when none; Erro says when the database could not be asked.
QStringList rUTILoutrasCONEXOES(const QString& Banco, QString* Erro = nullptr);
// The refusal naming them.
QString rUTILbancoEMuso(const QStringList& Estacoes);

// The exclusive use of a Firebird database while its file is replaced, so that no
// workstation keeps writing into a file that is no longer the database: Tomar refuses
// when other workstations are attached and otherwise shuts the database down for a
// single attachment (gfix -shut single -force 0), which the object then holds (Soltar
// lets a tool use it, Segurar takes it back). Destroyed without Substituido, it brings
// the database online again; after Substituido the file under the name is a new one,
// online already, and the old one is left as it is.
class TBancoEXCLUSIVO {
public:
  explicit TBancoEXCLUSIVO(const QString& Banco);
  ~TBancoEXCLUSIVO();
  TBancoEXCLUSIVO(const TBancoEXCLUSIVO&) = delete;
  TBancoEXCLUSIVO& operator=(const TBancoEXCLUSIVO&) = delete;
  // False, with the reason (the workstations attached, or the failure), when it could
  // not take the database.
  bool Tomar(QString& Motivo);
  bool Segurar(QString& Motivo);
  void Soltar();
  void Substituido() { substituido_ = true; }

private:
  QString banco_;
  QString conexao_;
  bool fechado_ = false;
  bool substituido_ = false;
};
// Brings a database that was shut down online again (gfix -online); true when gfix
// ended well.
bool rUTILbancoONLINE(const QString& Banco);

// Prepares today's folder Pasta + "Dia_" + dd-mm-yy + "/" holding an empty
// "FV2FDB.FDB": from the work folder's template "FV2FDB.VAZIO.FDB", else its compressed
// "FV2FDB.VAZIO.ZIP", else a new database made by the client library. PastaDIA is empty
// when the file is still missing.
void rUTILpastaDIAcomBANCO(const QString& Pasta, QString& PastaDIA);

// Shown when no online-copy server is configured.
inline const QString CopiaONLINEnaoCONFIGURADAsys = QStringLiteral("A  COPIA  ONLINE  NÃO  ESTA  CONFIGURADA");
// The online-copy account of the built-in value store: host "host" or "host:port" (port
// 21 by default), user and password values 26 and 27. The server must offer TLS unless
// the [SISTEMA] key "FTPsemTLS" of Rodavo2.INI says "S". False when no host is set.
bool rUTILcontaFTPcopia(platform::FtpAccount& Conta);
// Whether the key "FTPsemTLS" of that section of Rodavo2.INI allows plain FTP ("S",
// "SIM" or "1"): the account and the files then go in clear to a server without TLS.
bool rUTILftpSEMtlsPERMITIDO(const QString& Secao);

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
