#pragma once
// The start-up procedure: from an empty process to a connected, checked and logged-in
// system. Block A (marker, splash, hidden forms, control files, first run, folders,
// connection, data modules and schema, role, restart) stops at its first failure;
// block B (formats, system-wide defaults, login requirement and built-in user, font,
// edit-bar slots) and the closing steps (splash, login) run in any case.
#include "core/types.h"

#include <QString>

// Told before the log-in when the start-up could not read whether the company asks for
// one: the log-in is asked all the same.
inline const QString EmpresaNAOlidaINICIOsys = QStringLiteral(
    "NÃO  FOI  POSSIVEL  LER  OS  DADOS  DA  EMPRESA ..  POR  SEGURANÇA  O  SISTEMA  PEDE  USUÁRIO  E  SENHA");

// The stock procedures whose leftover script files the start-up deletes.
extern const QStringList ProceduresESTOQUEsys;
// The menu paths on which the built-in user gets every right.
extern const QStringList MenusUSUARIOpadraoSYS;

// The whole procedure; ComSPLASH shows the splash while it runs.
void rIniciarSISTEMA(bool ComSPLASH);
void rStartSYScomSPLASH();
// Copies the spare control file to the file when the file is missing and the spare
// exists; an existing file is never touched. True when the file exists afterwards.
bool rRestauraMI(const QString& Reserva, const QString& Arquivo);
// Deletes the leftover script and log files of the stock procedures in the work folder.
void rApagaSQLprocedures();
// Creates the user with every right on the user and exit menus, unless fSenha already
// has a row for that name. The password is stored hashed. False when the user table
// cannot be read or a write fails.
bool rCriarUsuarioPADRAO(const QString& Usuario, const QString& Senha);

// The key that signs the messages between workstations is the database's, so that every
// workstation of one database hears the others, however it was set up: the row of
// fConfig with the record number RegistroCHAVEmensagens (Chave "ChaveMENSAGENS"), made
// once by the first workstation that finds none (from the key of its own value store, or
// one made at random; the record number is the table's key, so of two workstations making
// it at once one row is kept, and both read it), and copied into this workstation's value
// store (ValorCHAVEmensagens) at every start. The row holds the key scrambled, as hex
// digits, never the key itself. False, this workstation's key left as it
// is, when the database cannot hold it (no such table, a read that failed).
inline constexpr qint32 RegistroCHAVEmensagens = -40;
inline const QString ChaveCHAVEmensagens = QStringLiteral("ChaveMENSAGENS");
bool rChaveMENSAGENSdoBANCO();

// A copy that restarted the program and now only waits for the new copy to end gives
// back what it holds: its state, windows, database connections and the memory they
// used; the workstation-message channel closes with its window.
void rLiberarPARAesperar();
