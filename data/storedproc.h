#pragma once
// TSoftStoredPROCEDURE: calls one stored procedure by name with named parameters on
// the company's server (ServidorEMPRESAsys), whatever its access library. The global
// data module owns one instance (SpSYS). It also runs the creation pass of the Firebird
// stock objects (data/estoque.h).
//
// A call is "EXECUTE PROCEDURE name(?, ...)": the procedure and its input parameters
// are read from the server's catalogue (RDB$PROCEDURES, RDB$PROCEDURE_PARAMETERS); a
// parameter named "SP" + a given name takes the value at the same position (a number
// parameter reads it in the system's number format), a parameter no name matches gets
// NULL. The values are bound, never written into the statement.
#include "core/types.h"

#include <QObject>

class TSoftStoredPROCEDURE : public QObject {
  Q_OBJECT
public:
  explicit TSoftStoredPROCEDURE(QObject* AOwner = nullptr);

  QString NOMEdaSP;       // procedure of the next call
  TTIPOsDADOs TipoDADOs;  // the system's at construction
  TTIPOsTABLEs TipoTABLEs;
  ArrayString PARAMs;        // parameter names without the "SP" prefix
  ArrayString PARAMsCONTEM;  // their values as texts, by position

  // Stores the name and the pairs, then runs. True when the procedure ran; otherwise
  // the reason is shown ("O  PROCEDIMENTO  ...  NÃO  EXISTE ..." for an unknown
  // procedure, the statement failure message for a refused run) and false.
  bool rExecSP(const QString& NOMEdaSTOREDprocedure, const ArrayString& PARAMETRO, const ArrayString& NUMERO);
  bool rExecSP(const QString& NOMEdaSTOREDprocedure, const QString& PARAMETRO, const QString& NUMERO);
  bool rExecSP(const QString& NOMEdaSTOREDprocedure, const QString& PARAMETRO, qint32 NUMERO);
  // Runs NOMEdaSP with PARAMs and PARAMsCONTEM.
  bool rExecSP();

  // Writes and runs the stock scripts on every Firebird or InterBase server from 1 on
  // (data/estoque.h). [SISTEMA] EXECPROCEDURE becomes "OK" only when every such server
  // holds all the stock objects afterwards, "S" otherwise. True when it became "OK".
  bool rCreate_PROCEDURE_FireBIRD();
};
