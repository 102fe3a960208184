#pragma once
// The database-engine settings and aliases of the servers reached through the "IsBDE"
// library (or a Paradox server 0). There is no such engine here: its configuration tree
// is a small INI store of the local folder ("BDE.INI"), one section per configuration
// path ("\SYSTEM\INIT", "\DATABASES\<alias>"), one key per parameter, so that the
// once-per-installation pass and the alias repairs keep working. The pass is
// remembered by the read-only marker "V2BDE.MI" of the program folder.
#include "core/types.h"

#include <QString>

// The store: the local folder (the program folder before start-up) + "BDE.INI".
QString rArquivoCONFIGbde();

// The parameters at a configuration path as rows [NAME, VALUE] in capitals.
void rGetConfigBDE(const QString& Caminho, AArrayString& Linhas);
// Writes the key (in capitals) = value at the path.
void rSetConfigBDE(const QString& Caminho, const QString& Chave, const QString& Valor);

// The once-per-installation pass: nothing (true) while the program folder holds
// "V2BDE.MI". Otherwise each of the fourteen settings present in the store that differs
// from its wanted value is rewritten, "SQLDIALECT" of the registry stand-in is set to
// "3" when it differs, and the marker is written read-only. When anything was written
// the restart is requested and the result is false.
bool rConfiguraBDE();

// Aliases, by database kind of the server (Paradox, InterBase, SQL Server, Access;
// other kinds have none). Failures are ignored.
void rIniALIASes(const REGservidores& Servidor, const QString& DirTEMP);
// Keeps an alias whose parameters mention Extensao; otherwise (missing, or deleted by
// rAliasOK) writes it with "DATABASE NAME" = DirDADOS + Arquivo and the driver.
void rAddALIAS(const QString& Alias, const QString& DirDADOS, const QString& Extensao, const QString& Arquivo,
               const QString& Driver);
// Whether the alias exists and its parameters hold Texto (case ignored); when not, the
// alias is deleted.
bool rAliasOK(const QString& Alias, const QString& Texto);
// Whether the alias exists.
bool rAliasEXISTE(const QString& Alias);
// Deletes "Pdoxusrs.net", "Pdoxusrs.lck" and "Paradox.lck" of the folder.
void rApagaLCKparadox(const QString& Pasta);
