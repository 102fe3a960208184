#pragma once
// TQsLIBRARY: the engine through which the query component runs statements, copies rows
// between tables and locates records, whatever the access library of its server. It
// owns no dataset: every operation receives the caller's dataset, and reaches back into
// the caller through the callbacks the caller set (TQs::rIniLIBRARY). Each query
// component owns one; the shared instance QsLIBRARYsys is kept for the callers that
// name it.
//
// Statement values travel as texts. Value k belongs to the k-th parameter marker of the
// statement (":name", outside quotes); a marker of the WHERE part whose column the
// catalogue knows is bound by the column's type (C text, D date, N integer or real by its
// decimals), any other marker as text. The first value "VAZIO" means no values: the text
// runs as written, without being prepared.
//
// The per-library differences (manner, upper-cased texts, Access handling, the retry on
// server 0 for temporary copies, the text limit, the error text in the message) come from
// the library's profile row (data/perfis.h); each library keeps its named members.
#include "core/types.h"
#include "data/comandosql.h"
#include "data/executorcomum.h"
#include "data/perfis.h"

#include <QVariantList>

#include <functional>

class TDataSet;

// One marker of a statement typed from the catalogue: column, type letter, size,
// decimals, and the marker's name (upper case, without ":").
struct ParametroTIPADO {
  QString Campo;
  QString Tipo;
  QString Tamanho;
  QString Decimais;
  QString Nome;
};

class TQsLIBRARY : public TExecutorCOMUM {
public:
  // A statement whose table the catalogue lacks still runs, its markers bound as text
  // (the system columns IdentificadorUNIVERSAL, NumREGISTRO and NUMEROdoITEMsys keep
  // their types); otherwise such a statement with values does not run.
  bool SemCATALOGOcomoTEXTO = false;
  // A run that met another transaction's hold on a record says so: "the record is being
  // changed at another workstation". The caller that runs the save again sets this to
  // keep quiet until its last attempt.
  bool ConflitoSEMaviso = false;
  // The statements come written as the library sends them (gathered into a block, their
  // casing taken when each value was still known for what it is): they run as written.
  bool TextoCOMOescrito = false;

  // Types the markers of the WHERE part from the catalogue. Parametros gets one row of
  // nine texts per typed marker, in order: value (the value of that marker), column, type
  // letter, size, decimals, marker name, three empty texts. False only when the statement
  // has a WHERE part and neither its first table nor NOMEdaTABELAsys is catalogued.
  bool rQueryParam(const QString& SQL, AArrayString& Parametros, const ArrayString& ContemParam);

  // Runs a statement for the library: "Select " at the first character opens the
  // dataset on its first row (rOPEN, rFirst), anything else executes. False on failure,
  // showing "NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO " + statement when asked.
  bool rExecutarSQL(TTIPOsTABLEs Biblioteca, TDataSet*& Dataset, const QString& SQL, const ArrayString& ContemParam,
                    bool ExibirMENSAGEM);
  // The same, one named member per library.
#define KOVAMAR_EXEC_MEMBER(nome, biblioteca)                                                              \
  bool nome(TDataSet*& Dataset, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) { \
    return rExecutarSQL(biblioteca, Dataset, SQL, ContemParam, ExibirMENSAGEM);                            \
  }
  KOVAMAR_EXEC_MEMBER(rExecDATAaccessSQL, IsDATAaccess)
  KOVAMAR_EXEC_MEMBER(rExecADOsql, IsADO)
  KOVAMAR_EXEC_MEMBER(rExecBDEsql, IsBDE)
  KOVAMAR_EXEC_MEMBER(rExecIBXsql, IsIBX)
  KOVAMAR_EXEC_MEMBER(rExecDBXsql, IsDBX)
  KOVAMAR_EXEC_MEMBER(rExecZEOSsql, IsZEOS)
  KOVAMAR_EXEC_MEMBER(rExecIBOsql, IsIBO)
  KOVAMAR_EXEC_MEMBER(rExecMDOsql, IsMDO)
  KOVAMAR_EXEC_MEMBER(rExecFDsql, IsFireDAC)
#undef KOVAMAR_EXEC_MEMBER

  // The statement of rExecutarSQL as it is bound: Texto with the table tokens replaced
  // and markers kept (an Access date written in), Valores the typed value of each
  // marker; texts in the library's casing (the text, and the values of the row an INSERT
  // or UPDATE writes but for the columns kept as typed), the condition's values as given.
  // False, with the reason in Recusa, when a value cannot be bound (a date that is no
  // date) or the statement may not run.
  bool rVincularVALORES(TTIPOsTABLEs Biblioteca, const QString& SQL, const ArrayString& ContemParam, QString& Texto,
                        QVariantList& Valores, QString& Recusa);
  // Runs a statement whose values are typed already (value k for marker k) as
  // rExecutarSQL runs a bound one: the library's casing, text limit, retry on server 0
  // and failure message, which shows the text TextoMENSAGEM gives (the statement with
  // its values written in; asked for only when a message is due). Linhas: it gives rows
  // back and the dataset opens on its first row. The first ValoresDAlinha values are
  // those of the row an INSERT or UPDATE writes: they take the library's casing; the
  // others go as given.
  bool rExecutarVALORES(TTIPOsTABLEs Biblioteca, TDataSet*& Dataset, const QString& SQL, const QVariantList& Valores,
                        bool Linhas, const std::function<QString()>& TextoMENSAGEM, bool ExibirMENSAGEM,
                        qsizetype ValoresDAlinha = 0, const QList<qsizetype>& ValoresCOMOdigitados = {});

  // Runs a statement upper-cased, with value i bound as given by type letter i (C text,
  // D date, anything else a real); no placeholders, no typing.
  bool rSQLexecutar(TDataSet*& Dataset, const QString& SQL, const ArrayString& PARAMETROs,
                    const ArrayString& TIPOsPARAM, bool ExibirMENSAGEM);
  bool rSQLexecZeosSQL(TDataSet*& zeosQuery, const QString& SQL, const ArrayString& PARAMETROs,
                       const ArrayString& TIPOsPARAM, bool ExibirMENSAGEM);
  bool rSQLexecFDsql(TDataSet*& FDQuery, const QString& SQL, const ArrayString& PARAMETROs,
                     const ArrayString& TIPOsPARAM, bool ExibirMENSAGEM);

  // "Insert Into destination (columns) Select columns From origin" + WHERE, over
  // IdentificadorUNIVERSAL and the catalogue columns both tables have, when there are at
  // least two; run by rSQLexecutar without message. Nothing is reported.
  void rCopiar(TDataSet*& Dataset, const QString& TabelaORIGEM, const QString& TabelaDESTINO, const QString& WHERE,
               const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM);
  void rCopyZeosSQL(TDataSet*& zeosQuery, const QString& TabelaORIGEM, const QString& TabelaDESTINO,
                    const QString& WHERE, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM);
  void rCopyFDsql(TDataSet*& FDQuery, const QString& TabelaORIGEM, const QString& TabelaDESTINO, const QString& WHERE,
                  const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM);

  // The key locate (data/localizar.h) with NOMEdaTABELAsys and rFieldEXISTs; one member
  // per library, all alike (see TExecutorCOMUM::rLocalizar).
  KOVAMAR_LOCATE_MEMBER(rLocateDATAaccessQUERY)
  KOVAMAR_LOCATE_MEMBER(rLocateADOQuery)
  KOVAMAR_LOCATE_MEMBER(rLocateBDEQuery)
  KOVAMAR_LOCATE_MEMBER(rLocateIBXQuery)
  KOVAMAR_LOCATE_MEMBER(rLocateDBXQuery)
  KOVAMAR_LOCATE_MEMBER(rLocateZeosQUERY)
  KOVAMAR_LOCATE_MEMBER(rLocateIBOQuery)
  KOVAMAR_LOCATE_MEMBER(rLocateMDOQuery)
  KOVAMAR_LOCATE_MEMBER(rLocateFDQuery)

  // The values of the last statement that reached the binding step.
  const ArrayString& ParamATUAL() const { return ParamATUAL_; }

  // The markers of the WHERE part typed from the catalogue, in order; false as
  // rQueryParam says.
  bool rTiparPARAMETROs(const QString& SQL, QList<ParametroTIPADO>& Tipados);

private:
  ArrayString ParamATUAL_;
};

// The statement as the library sends it: on the libraries that send statements
// upper-cased, its text and the values of its row (ValoresDAlinha) but for those kept as
// typed (ValoresCOMOdigitados) upper-cased; its values then all go as they stand.
ComandoSQL rComandoCOMOenviado(TTIPOsTABLEs Biblioteca, const ComandoSQL& Comando);

// What the user is told when a save met a record another transaction holds.
extern const QString RegistroEMusoSYS;

// The one query executor of the system.
extern TQsLIBRARY& QsLIBRARYsys;
