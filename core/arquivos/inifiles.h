#pragma once
// INI values and whole text files: the only way the system reads and writes them.
// INI files go through platform::IniFile (sections and keys without regard to case,
// values byte for byte, Windows-1252 on disk, atomic writes under a lock). Text files
// are Windows-1252 text, line breaks included; a whole file is one text.
#include "core/types.h"

#include <QString>

// The system INI file: DirSYS + "Rodavo2.INI" (the program folder before start-up).
QString rUTILarquivoINIsistema();

// Reads a key; when the value is empty, reads the key written in upper case instead
// (that second result is kept even when empty). A missing file reads as empty.
void rUTILlerINI(const QString& Arquivo, const QString& Secao, const QString& Chave, QString& Valor);
void rUTILlerINIsistema(const QString& Secao, const QString& Chave, QString& Valor);
// Writes a value, creating the file and section when missing; failures are ignored.
// The system INI file, and any file written with Privado set, is mode 0600.
void rUTILgravarINI(const QString& Arquivo, const QString& Secao, const QString& Chave, const QString& Valor,
                    bool Privado = false);
void rUTILgravarINIsistema(const QString& Secao, const QString& Chave, const QString& Valor);

// The whole file; empty when it cannot be read, and then, while the system runs,
// "Não foi POSSIVEL LER O ARQUIVO " + file name is shown.
void rUTILlerTXT(const QString& Arquivo, QString& Texto);
void rUTILlerTXTtodo(const QString& Arquivo, QString& Texto);
// At most N characters (the whole file for N below 1), with the same message.
void rUTILlerTXTlimite(const QString& Arquivo, qint32 N, QString& Texto);
// The reader behind both: the message only when MostrarMSG is set and the system runs.
void rUTILlerTXTcontrole(const QString& Arquivo, qint32 N, bool MostrarMSG, QString& Texto);
// The whole file, never a message; an unreadable file is tried once more, decoding a
// byte-order mark when there is one.
void rUTILlerTXTmemo(const QString& Arquivo, QString& Texto);
// The whole file without any message; a text without letters or digits that count as a
// value is loaded again the second way.
void rUTILlerTXTsemMSG(const QString& Arquivo, QString& Texto);

// Replaces the file (Substituir) or appends to it (created when it cannot be appended
// to); on failure shows "Não foi POSSIVEL GRAVAR O ARQUIVO " + file name.
bool rUTILgravarTXTmodo(const QString& Arquivo, const QString& Texto, bool Substituir);
bool rUTILgravarTXTsemMSG(const QString& Arquivo, const QString& Texto, bool Substituir);
bool rUTILgravarTXT(const QString& Arquivo, const QString& Texto);
// Makes the file writable, replaces it, then makes it read-only when asked.
bool rUTILgravarTXTprotegido(const QString& Arquivo, const QString& Texto, bool SoLEITURA);
// As rUTILgravarTXTprotegido, trying a second way when the file still does not exist;
// the result is that of the first write.
bool rUTILgravarTXTforcado(const QString& Arquivo, const QString& Texto, bool SoLEITURA);

// The file extension of a database kind, without ".": "FDB", "GDB", "DB" (Paradox,
// SQLite), "MDB"; empty for the others.
QString rUTILextensaoBD(TTIPOsDADOs TipoDADOs);
// A table name without its database extension ('fPedi.DB' and 'fNotaFDB' lose it); a
// name of three characters or fewer is kept whole.
QString rUTILsemEXTENSAO(const QString& Tabela);
