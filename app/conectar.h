#pragma once
// The server connection: the server sections of Rodavo2.INI become ServidoresSYS, and
// every configured server is connected once at start-up (rConectar). Every access
// library reaches its server through the data layer's one connection per server
// (rConectarSERVIDOR): the library's parameters below are what a connection of that
// library is given (database file, host and port), kept for the callers that show or
// log them. Server 0, the local work tables, is SQLite whatever kind it names.
//
// When the main Firebird database cannot be opened the user is told what to do and the
// program stops; any other failure stops through rErroBANCO.
#include "core/types.h"

#include <QString>
#include <QStringList>

// ---------------------------------------------------------------------------
// Parameters of each library (pure: from the server record only).

// FireDAC: "DataBASE=...", with a host "Protocol=TCPIP" and "Server=<host>/3050" (or
// "Server=<internet address>/3051"), the client library, password, user, character set
// and driver, in that order. PastaPROGRAMA ends with "/".
QStringList rIniFireDAC(const REGservidores& Servidor, const QString& PastaPROGRAMA);

// ZeosLib: protocol by kind ([SISTEMA] FIREBIRD "2.5" / "2.0" for Firebird), host, port
// (3050 for Firebird, 0 when neither host nor internet address is set; 3306 for MySQL),
// database, client library.
struct ConexaoZEOS {
  QString Protocolo;
  QString HostName;
  qint32 Porta = 0;
  QString Database;
  QString User;
  QString Password;
  QString LibraryLocation;
};
ConexaoZEOS rIniZEOS(const REGservidores& Servidor, const QString& VersaoFIREBIRD, const QString& PastaPROGRAMA);

// dbExpress (Firebird with the ODBC flag only; empty otherwise).
QStringList rIniDBX(const REGservidores& Servidor, bool ODBC);

// ADO connection string by kind (empty for a kind without one). Alias: the connection
// component's alias (SQL Server's catalogue).
QString rConnectionSTRING(const REGservidores& Servidor, bool ODBC, const QString& Alias);

// The lines shown when the Firebird database cannot be opened (local server, or one
// reached over the network), support contact lines included.
ArrayString rLinhasFIREBIRDnaoINICIOU(bool EmREDE);

// The rErroBANCO text.
QString rTextoERRObanco(const QString& Mensagem, const QString& Alias, const QString& DirDADOS);

// The most tries of the BDE server 0 connection, each with a fresh private folder.
inline constexpr qint32 TentativasSERVIDORzero = 5;

// ---------------------------------------------------------------------------

class TConectar {
public:
  TConectar();

  qint32 NUMdoSERVIDOR = 0;
  QString ServidorINI;
  QString NOMEdoALIAS;
  QString NOMEdoBDpadrao;
  QString DirTEMP;
  QString DirDADOSesse;
  bool ODBC = false;    // the ODBC flag (library "ODBC com ADO")
  bool Parado = false;  // the program was stopped during rConectar
  // The parameters the last connected server's library was given (rIniFireDAC ...).
  QStringList ParametrosCONEXAO;

  // Sets up and connects every configured server; always false.
  bool rConectar();
  // Kinds and libraries from the file; writes the server 0 defaults when missing.
  void rTipoDADOsINI();
  // Fills the record of server NUMdoSERVIDOR.
  void rIniSERVIDOR();
  // Connects server NUMdoSERVIDOR with its library's parameters, with the recovery.
  void rOnSERVIDORfull();
  // Connects / disconnects server NUMdoSERVIDOR (a failure retried once, then ignored).
  void rOnSERVIDOR();
  void rOffSERVIDOR();
  // The same for servers 0 up to the first without a data folder.
  void rOnSERVIDORall();
  void rOffSERVIDORall();
  // Starts the Firebird server and adds the database user (through the tools, for a
  // server on a host only: the embedded engine checks no user).
  void rGsecADDuser();
  // Tells why the database cannot be opened, stops the program and halts.
  void rErroBANCO(const QString& Mensagem);

private:
  QString secaoVALOR(const QString& Chave) const;
  bool conectarFIREBIRD(QString& Erro);
  void pararFIREBIRD();
  QString AliasSERVIDOR1;
};
