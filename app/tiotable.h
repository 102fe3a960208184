#pragma once
// TioTable: the declaration of one database table (its columns, indexes, rows that must
// exist, columns whose type is forced, and whether every installation creates it). The
// schema form TfT holds one per table; code may make one at run time as a handle on a
// table. Non-visual: the repair utility links it too.
//
// The published properties are applied in their listed order, the table name after
// Campos, ForceCREATE and Indices: writing the table name while the system runs
// (IniciouSYS = 2002) registers the table in the catalogue TabelasSYS and checks or
// creates it on its server. A declaration made while the system runs also schedules,
// 3 ticks of the deferred-call timer later, the load of its pre-registered rows and
// then its forced type changes.
//
// Schema caches in the work folder (the utility deletes them to force a full check):
//   CAMPOS.INI    [system name] COLUMN=S once the column was found;
//                 [TIPOSESTAOOK + SYSTEM NAME] COLUMN=S once its forced type was checked
//   TAMANHO.INI   [system name] COLUMN=<size>
//   INDICES.INI   [system name] <TABLE__INDEX name>=S once the index was found
//   Struct/<system name>.STC   read-only, written once the table was seen to exist
//   Struct/NotCREATE.STC       when present, no table is checked or created
#include "core/types.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class TQs;
class TTs;

class TioTable : public QObject {
  Q_OBJECT
public:
  explicit TioTable(QObject* AOwner = nullptr);
  ~TioTable() override;

  // ---- published properties, in the order they are applied
  const QStringList& Campos() const { return campos_; }
  void setCampos(const QStringList& Valor) { campos_ = Valor; }
  bool ForceCREATE() const { return CreateFORCE; }
  void setForceCREATE(bool Valor) { CreateFORCE = Valor; }
  const QStringList& FORCEnewTIPO() const { return forceNEWtipo_; }
  void setFORCEnewTIPO(const QStringList& Valor) { forceNEWtipo_ = Valor; }
  const QStringList& Indices() const { return indices_; }
  void setIndices(const QStringList& Valor) { indices_ = Valor; }
  const QString& NOMEdaTABELAsys() const { return NomeTABELAsys; }
  void rSetNOMEdaTABELAsys(const QString& Valor);
  const QString& NOMEdaTABELAusuario() const { return NomeTABELAusu; }
  void setNOMEdaTABELAusuario(const QString& Valor) { NomeTABELAusu = Valor; }
  const QStringList& RegistrosPREcadastrados() const { return registrosPRE_; }
  void setRegistrosPREcadastrados(const QStringList& Valor) { registrosPRE_ = Valor; }
  const QStringList& TRIGGERs() const { return triggers_; }
  void setTRIGGERs(const QStringList& Valor) { triggers_ = Valor; }

  // ---- state
  QString NomeTABELAsys;  // the system name
  QString NOMEdaTABELA;   // the physical name statements use
  QString NomeTABELAusu;  // the name shown to users (empty: the system name)
  QString Caption;        // the table name, as a designer would see it
  bool CreateFORCE = false;
  qint32 NUMsysTABELA = -1;            // catalogue entry; -1 while not catalogued
  ArrayInteger DataBASEs;              // the table's server (one element)
  TTIPOsDADOs TipoDADOs = IsFireBIRD;  // the system's kind, set on construction
  QPointer<TQs> Qs;                    // query wrapper for a SELECT expression
  QPointer<TTs> Ts;                    // table wrapper for a table name

  // ---- binding and registration
  // Binds to the table of Expressao (a table name, or a SELECT whose table follows
  // FROM); while the system runs also sets the servers, registers and checks the table
  // and makes the data wrapper.
  void rInicializacao(const QString& Expressao);
  // DataBASEs: the catalogue entry's server, or 1; TipoDADOs: the system's kind.
  void rIniDataBASEs();
  // Registration and the schema check and creation; true only when this start created
  // the table and its indexes on every server it tried.
  bool rCreateTABLEsys();
  // Takes a catalogued table's declaration from the catalogue: Campos rebuilt as one
  // line (label;FIELD;L;size;dec;on|off;on|off; per column), Indices one line per index.
  void rGetTableSYS(const QString& NomeTABELA);
  // The next automatic code of the column of this table.
  QString rAutoCOD(const QString& Campo);

  // ---- schema check steps (Qdb: an index into DataBASEs)
  bool rCampoJAexiste(qint32 Qdb);
  void rIndiceJAexiste(qint32 Qdb);
  void rTAMANHOdoCAMPO();
  bool rTabelaJAexiste(qint32 Qdb);
  bool rCreateTABLE(qint32 NUMdoSERVIDOR, const QString& TabelaD, bool FULLstring, bool QTDregistros);
  bool rCreateTABLE(const QString& TabelaD, bool FULLstring, bool QTDregistros);
  bool rCreateINDEX(qint32 NUMdoSERVIDOR, const QString& TabelaD, const ArrayString& IndicesTEMP);
  bool rAlterTABLEadd(const ArrayInfoField& CAMPOS, qint32 NUMdoSERVIDOR, const QString& TabelaD,
                      bool FULLstring = false);
  bool rAlterTABLEdelete(const ArrayInfoField& CAMPOS, qint32 NUMdoSERVIDOR, const QString& TabelaD);
  // Whether the catalogue declares an index on exactly these fields; a table that is not
  // catalogued is said in a box and gives false.
  bool rIndexEXISTs(const ArrayString& CAMPOs);
  // Creates an index on these fields unless the catalogue declares one: on every server
  // from 1 on with several servers, else on the table's server. Failures are swallowed;
  // the catalogue is not changed.
  void rNewINDEX(const ArrayString& CAMPOs);

  // ---- completing steps, run as deferred calls
  void rPreencheREGsPREcad();
  void rCriarNovoTIPOforce();

  // The servers the column, index and forced-type work runs on.
  ArrayInteger rServidoresCONJUNTO(qint32 Qdb) const;

private:
  // Gives the column its declared type on one server, keeping its values: the
  // database's own type change, else a new column filled with the converted values that
  // takes the old one's place. False leaves the old column as it was.
  bool rMudarTIPOcoluna(qint32 NUMdoSERVIDOR, const InfoField& Campo);
  QStringList campos_;
  QStringList forceNEWtipo_;
  QStringList indices_;
  QStringList registrosPRE_;
  QStringList triggers_;
};
