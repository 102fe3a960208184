#pragma once
// Pieces of a test environment that the data benchmarks use too (no test framework
// here): catalogue entries made from field-definition texts, and the two servers of the
// data tests.
#include "core/catalogo/camposdef.h"
#include "core/estado/state.h"

// The catalogue entry of a table on that server with the columns of a field-definition
// text ("Label;FIELD;C;40;0;...").
inline TabelasLIST tabelaCATALOGADA(const QString& Tabela, const QString& Campos, qint32 Servidor = 1) {
  TabelasLIST t;
  t.Tabela = Tabela;
  t.nSERVIDOR = Servidor;
  rUTILlerCAMPOsDEF(Campos, t.CAMPOS);
  return t;
}

// Server 0 an in-memory SQLite database (the local work tables) through FireDAC, server 1
// the Firebird file Arquivo through ZeosLib, the access library the first-run set-up
// writes for an installation (so the tests store texts as an installation does: upper
// case but for the columns kept as typed); Firebird is the system's database kind and
// server 1 the company's server. Connecting is left to the caller. The data library's
// own tests, which compare the libraries, give FireDAC (or another) as Biblioteca.
inline void servidoresDEteste(const QString& Arquivo, const QString& Usuario, const QString& Senha,
                              TTIPOsTABLEs Biblioteca = IsZEOS) {
  ServidoresSYS = QList<REGservidores>(2);
  ServidoresSYS[0].TipoDADOs = IsSqLite;
  ServidoresSYS[0].TipoTABLEs = IsFireDAC;
  ServidoresSYS[0].DataBASEname = QStringLiteral(":memory:");
  ServidoresSYS[1].TipoDADOs = IsFireBIRD;
  ServidoresSYS[1].TipoTABLEs = Biblioteca;
  ServidoresSYS[1].DataBASEname = Arquivo;
  ServidoresSYS[1].UserNAME = Usuario;
  ServidoresSYS[1].PassWord = Senha;
  TipoTABLEsSYS = Biblioteca;
  TipoDADOsSYS = IsFireBIRD;
  TipoTABLEsLOCALsys = IsFireDAC;
  TipoDADOsLOCALsys = IsSqLite;
  ServidorEMPRESAsys = 1;
}

// The same with a Paradox main server: server 1 keeps its tables in the store of the
// data folder Pasta, through the BDE library, as a Paradox installation's INI gives it.
inline void servidoresPARADOXdeTESTE(const QString& Pasta) {
  ServidoresSYS = QList<REGservidores>(2);
  ServidoresSYS[0].TipoDADOs = IsSqLite;
  ServidoresSYS[0].TipoTABLEs = IsBDE;
  ServidoresSYS[0].DataBASEname = QStringLiteral(":memory:");
  ServidoresSYS[1].TipoDADOs = IsPARADOX;
  ServidoresSYS[1].TipoTABLEs = IsBDE;
  ServidoresSYS[1].DirDADOS = Pasta;
  ServidoresSYS[1].NOMEdoBDpadrao = QStringLiteral("fV2FDB.FDB");
  TipoTABLEsSYS = IsBDE;
  TipoDADOsSYS = IsPARADOX;
  TipoTABLEsLOCALsys = IsBDE;
  TipoDADOsLOCALsys = IsSqLite;
  ServidorEMPRESAsys = 1;
}
