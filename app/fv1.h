#pragma once
// TfV1: the system's global data module, one object for the whole run (fV1), made by
// the start-up once every server is connected. It holds the shared queries other parts
// borrow (QsSYS for locates, QsSG for the string grids ...) and offers the query and
// locate routines, the fiscal operation codes of a state, the switch of the daily
// server, the creation of record-number generators and triggers, and table creation by
// database kind. It depends on no window, so the repair utility links it as well.
//
// Routines leave their query open on the last result; callers read it right after the
// call, since the next call on the same query replaces it. Nothing shows a message
// here; database errors reach the caller as the query component reports them.
//
// Every value of a locate is bound as a parameter, IN lists and LIKE patterns included;
// field names are taken only when the table catalogue knows them.
//
// Paradox tables and client datasets are local SQLite tables of server 0, so there is no
// BDE table component, spare data source or client dataset.
#include "app/criatabelas.h"
#include "core/types.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TQs;
class TQsCOMUM;
class TTs;
class TSoftStoredPROCEDURE;
class TTsAndQs;

class TfV1 : public QObject {
  Q_OBJECT
public:
  explicit TfV1(QObject* AOwner = nullptr);
  ~TfV1() override;

  // ---- shared queries (owned)
  TQs* QsSYS = nullptr;  // the main query
  TQs* QsTMP = nullptr;  // generator and trigger creation; item grids
  TQs* QsAUX = nullptr;
  TQs* QsEPCAbarra = nullptr;  // the edit bar
  TQs* QsEPCAgrid = nullptr;   // search grids loading the controls of a row
  TQs* QsSG = nullptr;         // string-grid loads and saves
  TQs* QsEPCAzero = nullptr;
  TQs* QsZERO = nullptr;  // read copies of work tables
  // ---- shared tables (owned)
  TTs* TsSYS = nullptr;    // rTs; column checks, type changes, copies, row deletion
  TTs* TsAUX = nullptr;    // print layouts and report builders
  TTs* TsTMP = nullptr;    // grouped and merged work tables
  TTs* TsTMPsA = nullptr;  // monthly payables and receivables
  TTs* TsTMPsB = nullptr;
  TTs* TsTMPsC = nullptr;       // reduced search grid set-up
  TTs* TsAutoCODIGO = nullptr;  // the automatic numbering table "fAutoCOD"
  // ---- table-or-query facades (owned)
  TTsAndQs* TQsys = nullptr;  // rTQV1, rTQsLOCATE; pre-registered rows, unions, copies
  TTsAndQs* TQsysA = nullptr;
  TTsAndQs* TQsysB = nullptr;
  TTsAndQs* TQtmp = nullptr;
  TTsAndQs* TQaux = nullptr;
  // The stored-procedure caller of the table editor's stock buttons.
  TSoftStoredPROCEDURE* SpSYS = nullptr;

  // [SISTEMA] ConfigSERVER (the shared folder of automatic numbering); empty when unset.
  QString ConfigSERVER;
  // ---- cached query arrays (app/fv1cache.cpp): a ring of at most 22 queries, each
  // locate through it going to the next entry; QA is the entry used last (-1: none).
  QList<TQs*> QsARRAY;
  qint32 QA = -1;

  // ---- rental stock availability (app/estoquealuguel.cpp): the results of the last
  // rESTOQUE, read by the caller right after it.
  struct QTDsLOCADAs {
    QString GRUPO;
    QString CODIGO;
    ArrayReal QTDjaLOCADA;  // held by other documents on day i (0 = the delivery day)
  };
  ArrayString ERROs;          // the shortage report, line by line
  double QtdDISPONIVEL = 0;   // free on the last day computed (of the last product checked)
  double QtdCONCERTO = 0;     // units of the last product checked that are in repair
  double QtdESTOQUEfixo = 0;  // units of the last product checked that are lent out
  bool VerSUBitens = false;   // a kit's parts were checked
  // The last rESTOQUE could not read the stock (a statement of it failed): its false is
  // no shortage, ERROs holds the one line saying so, and nothing may be booked on it.
  bool FalhouESTOQUE = false;
  QList<QTDsLOCADAs> QTDsLOCADA;  // one entry per product checked, in order
  qint32 QL = -1;                 // index of the last entry of QTDsLOCADA

  // Whether QtdDESEJADA units of the product are free on every day from the delivery to
  // the return date of the form's "Entrega" and "Retorno" entries (rental), or in
  // stock (sale that must not go negative); kit parts are checked for their share. The
  // document's own rows (CampoCHAVE = ConteudoCHAVE) and returned rows do not count.
  // True when no shortage was found; ERROs holds the report, shown titled "Produtos  em
  // falta  no  estoque" when ExibirMENSAGENs. Other kinds: true, results empty. A check
  // whose reads failed is neither "available" nor "not registered": false with
  // FalhouESTOQUE set, ERROs the line naming the product and the database's reason (shown
  // in a box when ExibirMENSAGENs).
  bool rESTOQUE(TtipoESTOQUE TipoESTOQUE, const QString& Formulario, const QString& TabelaESTOQUE,
                const QString& CampoCHAVE, const QString& ConteudoCHAVE, const QString& TabelaCONCERTO,
                const QString& TabelaESTOQUEfixo, const QString& MenPRODUTOnaoCADASTRADO, const QString& Grupo,
                const QString& Codigo, const QString& TabelaITENsPRODUTO, const QString& MenSubITEMde,
                double QtdDESEJADA, double QtdFORNECEDOR, bool ExibirMENSAGENs);

  // ---- queries
  void rQs(const QString& SQL);
  void rQs(const QString& SQL, const QString& ContemPARAM);
  void rQs(const QString& SQL, const ArrayString& ContemParam);
  void rQs(TQs& QQs, const QString& SQL);
  // The core: binds QQs to the first table of the SQL and opens it with the values.
  void rQs(TQs& QQs, const QString& SQL, const ArrayString& ContemParam);
  // Up to max(TENTATIVAs, 1) tries, stopping once the query is open; failures ignored.
  void rQs(TQs& QQs, const QString& SQL, const ArrayString& ContemParam, qint32 TENTATIVAs);

  // ---- locates (false for an empty search, and when nothing is found; the
  // placeholder row alone counts as nothing)
  // The core: "Select * From t Where F =:ParamF0 and ... Order BY F,...[,NumREGISTRO]"
  // over the fields the catalogue knows whose values are not empty (nor "0").
  bool rQsLOCATE(TQs& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                 bool ComNUMregistro);
  bool rQsLOCATE(TQs& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool rQsLOCATE(TQs& QQs, const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO);
  bool rQsLOCATE(TQs& QQs, const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2,
                 const QString& CONTEUDO1, const QString& CONTEUDO2);
  bool rQsLOCATE(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO);
  bool rQsLOCATE(const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2, const QString& CONTEUDO1,
                 const QString& CONTEUDO2);
  bool rQsLOCATE(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // On [field, value, field, value ...].
  bool rQsLOCATE(const QString& ioTABELA, const ArrayString& INFOLocate);
  // Whether the statement of the last locate failed (rather than found no row): a false
  // locate is "not found" only when this is false. Its connection lost, the data layer
  // knows which server did not answer (rFalhouPORconexao, rAvisarSEMresposta).
  bool rFalhouLOCATE() const { return FalhouLOCATE_; }
  // The rows of the core locate (with NumREGISTRO) together with those whose field
  // CampoOU holds ConteudoOU, in one statement: "... Where (F =:ParamF0 and ...) or
  // CampoOU =:ParamCampoOUn Order BY F,...,NumREGISTRO". False, running nothing, for an
  // empty search on either side or a field the catalogue does not know; else whether
  // the statement ran (QQs open, with or without rows).
  bool rQsLOCATEou(TQs& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                   const QString& CampoOU, const QString& ConteudoOU);
  // While set, the locates on a table of a Firebird server also read each row's record
  // version (RDB$RECORD_VERSION, which every committed change of the row renews) as the
  // column CampoVERSAO: the edit bar's load, which keeps them to compare at its save.
  bool ComVERSAO = false;
  static const QString CampoVERSAO;
  // Whether the table's server keeps record versions (Firebird).
  static bool rTabelaCOMversao(const QString& ioTABELA);
  // The rows the locate (rQsLOCATE with NumREGISTRO, or rQsLOCATEou when CampoOU is
  // given) finds, as they are stored now: on a server keeping record versions only their
  // NumREGISTRO and CampoVERSAO, elsewhere every column. False when the statement did
  // not run (an empty search reads nothing and is true, QQs closed).
  bool rQsVERSOES(TQs& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                  const QString& CampoOU = {}, const QString& ConteudoOU = {});

  // Word search without accents: the words of CONTEUDO holding no accented letter, each
  // "%word%" in a LIKE condition on CAMPO, ordered by CAMPO.
  bool rQsLOCATEsemACENTO(TQs& QQs, const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO);
  bool rQsLOCATEsemACENTO(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO);

  // IN searches over the non-empty values (IsALPHA: the values are texts; they are
  // bound either way).
  bool rQsLOCATEin(TQs& QQs, const QString& ioTABELA, const QString& CAMPO, const ArrayString& CONTEUDOs, bool IsALPHA);
  bool rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO, const ArrayString& CONTEUDOs, bool IsALPHA);
  bool rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO, const ArrayString& CONTEUDOs);
  bool rQsLOCATEin(TQs& QQs, const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2,
                   const ArrayString& CONTEUDOs1, const ArrayString& CONTEUDOs2, bool IsALPHA1, bool IsALPHA2);
  bool rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2, const ArrayString& CONTEUDOs1,
                   const ArrayString& CONTEUDOs2, bool IsALPHA1, bool IsALPHA2);
  bool rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2, const ArrayString& CONTEUDOs1,
                   const ArrayString& CONTEUDOs2, bool IsALPHA);
  bool rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2, const ArrayString& CONTEUDOs1,
                   const ArrayString& CONTEUDOs2);

  // Prefix search (value + "%") and containment search ("%" + value + "%") on the main
  // query; the conditions of ioTABELA's own WHERE stay, with Parametros as their values.
  bool rQsLikeLOCATE(const QString& ioTABELA, const ArrayString& Parametros, const ArrayString& CAMPOs,
                     const ArrayString& CONTEUDOs);
  bool rQsLikeLOCATE(const QString& ioTABELA, const ArrayString& Parametros, const QString& CAMPO,
                     const QString& CONTEUDO);
  bool rQsLikeLOCATE(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO);
  bool rQsLOCATEallLIKE(const QString& ioTABELA, const ArrayString& Parametros, const ArrayString& CAMPOs,
                        const ArrayString& CONTEUDOs);
  bool rQsLOCATEallLIKE(const QString& ioTABELA, const ArrayString& Parametros, const QString& CAMPO,
                        const QString& CONTEUDO);
  bool rQsLOCATEallLIKE(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO);

  // ---- tables
  // Closes TsSYS, binds it to the table of ioTABELA and opens it on the index.
  void rTs(const QString& ioTABELA, const QString& Indice);
  // Whether the catalogued table opens (index "oNumREGISTRO") on its server; the table
  // component is made when null (owned by the data module) and always left closed. Any
  // failure gives false.
  bool rTabelaJAexiste(TTs*& TsRETORNO, const QString& NomeTABELAsys);
  // A read copy of a work table on QsZERO: "Select * From " + its name on server 0,
  // with Where_OrderBY (" Where ... Order BY ...") and its values.
  void rQsTMP(TTs& TsORIGEM);
  void rQsTMP(TTs& TsORIGEM, const QString& Where_OrderBY, const ArrayString& PARAMETROs);
  // An empty work table on server 0 under a new random name "T...": the catalogued
  // table's columns, QuantidadeRegistros, TotalizarRegistro, CampoAUX1..3, and the
  // indexes of IndicesTEMP; TsRETORNO (made when null) is bound to it and opened.
  // False when it could not be made.
  bool rTsTMP(const QString& NomeTABELAsys, const ArrayString& IndicesTEMP, TTs*& TsRETORNO);
  // Work tables holding copied rows, on server 0 under a new random name "T...": the
  // source's columns, CampoAUX1..3 and the grouping texts AGRUPAR_ITENs,
  // AGRUPAR_SUB_ITENs, DESCR_AGRUPAR_ITENs and LINHA2_AGRUPAR_ITENs; a single table also
  // gets QuantidadeRegistros and TotalizarRegistro. Each leaves its work table open on
  // the first row; false when the work table could not be made.
  // The copy core: every row of ioTABELA (a table reference or a SELECT, opened with
  // ContemPARAM) into a work table of NomeTABELAsys's columns plus CAMPOsADD (texts);
  // TsRETORNO is made when null.
  bool rTsTMP(TTs*& TsRETORNO, const QString& NomeTABELAsys, const QString& ioTABELA, const ArrayString& ContemPARAM,
              const ArrayString& CAMPOsADD);
  // The copy core for the table of ioTABELA.
  bool rTsTMP(TTs*& TsRETORNO, const QString& ioTABELA, const ArrayString& ContemPARAM);
  // The copy core into TsTMP, then on index "oAGRUPAR_ITENs" with every row's
  // AGRUPAR_ITENs the values of AGRUPARcampos joined with " - ".
  bool rTsTMP(const ArrayString& AGRUPARcampos, const QString& ioTABELA, const ArrayString& ContemPARAM);
  // TsTMP with the columns of all the tables of ioTABELAs: the rows of the first
  // reference (opened with ContemPARAM), then, from the last distinct reference back to
  // the second, the rows matching each one's key fields updated from it.
  bool rTsTMP(const ArrayString& ioTABELAs, const ArrayString& ContemPARAM);
  // The previous one, then the grouping texts as above.
  bool rTsTMP(const ArrayString& AGRUPARcampos, const ArrayString& ioTABELAs, const ArrayString& ContemPARAM);

  // ---- the facade
  // Makes the facade when null (owned by the module), else closes it; binds it to the
  // table of ioTABELA.
  void rTQV1(TTsAndQs*& TQretorno, const QString& ioTABELA);
  // The locate core on TQsys (never ordered by NumREGISTRO).
  bool rTQsLOCATE(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool rTQsLOCATE(const QString& ioTABELA, const ArrayString& INFOLocate);

  // ---- cached query arrays and totals (app/fv1cache.cpp)
  // The locate core ("... Order BY F,...,NumREGISTRO") into the next entry of the ring.
  bool rQsARRAY(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // The entry of the highest index bound to that table (case and blanks ignored); null
  // when none.
  TQs* rQsARRAY(const QString& NOMEdaTABELAsys);
  // Closes every entry and clears its table names; failures ignored.
  void rQsARRAYcloseALL();
  // For every row of TabelaCHAVE, the first row of ioTabelaORIGEM with its key values
  // (the locate core on QsSYS) adds its CAMPOsTOTALIZAR to the totals, one per name.
  void rTOTAL(TQsCOMUM& TabelaCHAVE, const ArrayString& CAMPOsCHAVE, const ArrayString& CAMPOsTOTALIZAR,
              const QString& ioTabelaORIGEM, ArrayReal& ResultTOTALIZADO);
  ArrayReal rTOTAL(TQsCOMUM& TabelaCHAVE, const ArrayString& CAMPOsCHAVE, const ArrayString& CAMPOsTOTALIZAR,
                   const QString& ioTabelaORIGEM);
  void rSomarCAMPOs(TQsCOMUM& TabelaCHAVE, const ArrayString& CAMPOsCHAVE, const ArrayString& CAMPOsTOTALIZAR,
                    const QString& ioTabelaORIGEM, ArrayReal& ResultTOTALIZADO) {
    rTOTAL(TabelaCHAVE, CAMPOsCHAVE, CAMPOsTOTALIZAR, ioTabelaORIGEM, ResultTOTALIZADO);
  }
  ArrayReal rSomarCAMPOs(TQsCOMUM& TabelaCHAVE, const ArrayString& CAMPOsCHAVE, const ArrayString& CAMPOsTOTALIZAR,
                         const QString& ioTabelaORIGEM) {
    return rTOTAL(TabelaCHAVE, CAMPOsCHAVE, CAMPOsTOTALIZAR, ioTabelaORIGEM);
  }

  // Empties the value of every field that is not a column of the catalogued table
  // (IdentificadorUNIVERSAL and NumREGISTRO stay).
  void rSoCAMPOsEXISTs(const QString& NOMEdaTABELAsys, ArrayString& CAMPOs, ArrayString& CONTEUDOs);

  // ---- other operations
  // The fiscal operation codes of CF_OP (4 digits each) for the state, and their
  // natures found in the fiscal table, appended when not there yet.
  void rCF_OP(const QString& ioTABELAcodigoFISCAL, const QString& CF_OP, const QString& ESTADO, ArrayString& ArrayCF_OP,
              ArrayString& ArrayNATUREZA_DA_OPERACAO);
  // The first digit of the fiscal operation codes of a state ("5" for a state not listed).
  QString rDigitoCF_OP(const QString& ESTADO) const;
  // Makes n the current daily server: the daily tables move to it and every
  // server-change handler hears of it.
  void rSetSERVERdiario(qint32 nSERVIDOR);
  // Creates the generator and trigger of every catalogued table that lacks them (four
  // passes; every failure ignored).
  void rCriarTRIGGERgenerator();

  // ---- table creation (see app/criatabelas.h)
  bool rCreateTableMSAccess97(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, qint32 NUMdoSERVIDOR,
                              bool FULLstring, bool QTDregistros);
  bool rCreateTableMSAccess97(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, qint32 NUMdoSERVIDOR);
  bool rAlterTableMSAccess97add(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                                const ArrayInfoField& CAMPOS, qint32 NUMdoSERVIDOR, bool FULLstring);
  bool rCreateTableSQLserver7(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, qint32 NUMdoSERVIDOR);
  bool rAlterTableSQLserver7ADD(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                                const ArrayInfoField& CAMPOS, qint32 NUMdoSERVIDOR);
  bool rCreateTableMySQL(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, qint32 NUMdoSERVIDOR);
  bool rAlterTableMySQLadd(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayInfoField& CAMPOS,
                           qint32 NUMdoSERVIDOR);
  bool rCreateTableInterBASE(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, qint32 NUMdoSERVIDOR);
  bool rAlterTableInterBASEadd(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                               const ArrayInfoField& CAMPOS, qint32 NUMdoSERVIDOR);
  bool rAlterTableInterBASEtipo(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                                const ArrayInfoField& CAMPOS, qint32 NUMdoSERVIDOR);
  bool rAlterTableInterBASEdelete(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                                  const ArrayInfoField& CAMPOS, qint32 NUMdoSERVIDOR);
  bool rCreateINDEXsqlPADRAO(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, qint32 NUMdoSERVIDOR,
                             const ArrayInfoIndex& INDICES, const ArrayString& IndicesTEMP);
  // Paradox and client-dataset tables are local work tables on server 0.
  bool rCreateTABLEparadox(qint32 NUMsysTABELA, const QString& TabelaDESTINO, bool FULLstring, bool QTDregistros,
                           qint32 QTDCamposAUX, const QString& TIPOcamposAUX, const ArrayString& CAMPOsADD);
  bool rCreateTABLEparadox(const QString& NOMEdaTABELAsys, const QString& TabelaDESTINO, bool FULLstring,
                           bool QTDregistros, qint32 QTDCamposAUX, const QString& TIPOcamposAUX);
  bool rCreateINDEXparadox(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& IndicesTEMP);
  bool rCreateTABLEmultPARADOX(const ArrayString& ioTabelas, const QString& TabelaD, bool FullString, bool QTDregistros,
                               bool RepetirCAMPOS, qint32 QTDCamposAUX, const QString& TIPOcamposAUX,
                               const ArrayString& CAMPOsADD);
  bool rCreateTABLEclientDATAset(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, bool FULLstring,
                                 bool QTDregistros, qint32 QTDCamposAUX, const QString& TIPOcamposAUX,
                                 const ArrayString& CAMPOsADD);
  bool rCreateINDEXclientDATAset(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                                 const ArrayString& IndicesTEMP);
  bool rCreateTABLEclientDATAsetMULT(const ArrayString& ioTabelas, const QString& TabelaDESTINO, bool FullString,
                                     bool QTDregistros, bool RepetirCAMPOS, qint32 QTDCamposAUX,
                                     const QString& TIPOcamposAUX, const ArrayString& CAMPOsADD);
  void rCreateROLE();

private:
  bool FalhouLOCATE_ = false;
  // The statement with its values on QQs bound to the table; whether a real row came
  // (FalhouLOCATE_: whether the statement failed).
  bool abrir(TQs& QQs, const QString& Tabela, const QString& SQL, const ArrayString& Valores);
  // The locate core's statement and values; false for an empty search. With CampoOU, the
  // rows whose field CampoOU holds ConteudoOU too (false when that value is empty or the
  // catalogue does not know the field).
  bool montarLOCATE(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                    bool ComNUMregistro, QString& Tabela, QString& SQL, ArrayString& Valores,
                    const QString& CampoOU = {}, const QString& ConteudoOU = {});
  // Binds TsRETORNO (made when null) to the work table Nome and opens it on "oNumREGISTRO".
  bool abrirTMP(TTs*& TsRETORNO, const QString& NomeTABELAsys, const QString& Nome);
  // Makes the work table (one or several tables' columns) and binds TsRETORNO to it,
  // open on "oNumREGISTRO".
  bool criarTMP(TTs*& TsRETORNO, const ArrayString& ioTABELAs, const ArrayString& CAMPOsADD);
  // Every row's AGRUPAR_ITENs := the values of the fields joined with " - ".
  void agrupar(TTs& Ts, const ArrayString& AGRUPARcampos);
  bool like(const QString& ioTABELA, const ArrayString& Parametros, const ArrayString& CAMPOs,
            const ArrayString& CONTEUDOs, bool Conter);
  QList<std::pair<QString, QString>> CF_OPporESTADO;

  // The arguments of one availability check that stay the same for a kit's parts.
  struct PedidoESTOQUE {
    QString Formulario, TabelaESTOQUE, CampoCHAVE, ConteudoCHAVE, TabelaCONCERTO, TabelaESTOQUEfixo,
        MenPRODUTOnaoCADASTRADO, TabelaITENsPRODUTO;
    bool PeriodoLIDO = false, TemPERIODO = false;
    TDateTime Entrega = 0, Retorno = 0;
    QString EntregaTEXTO, RetornoTEXTO;
    ArrayString Caminho;  // the kits being walked, outermost first
    quint64 Marca = 0;    // failures counted before the check began
  };
  bool checarALUGUEL(PedidoESTOQUE& P, const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde,
                     double QtdDESEJADA, double QtdFORNECEDOR, bool ExibirMENSAGENs);
  bool checarVENDA(PedidoESTOQUE& P, const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde,
                   double QtdDESEJADA, double QtdFORNECEDOR);
  // Runs Checar for every part of the kit (group, code, units per kit, the line naming
  // the kit); a part already on the path of kits being walked is named in ERROs once
  // instead of being walked again.
  void andarKIT(PedidoESTOQUE& P, const QString& Grupo, const QString& Codigo, const QString& NUM_PRODUTO,
                const std::function<void(const QString&, const QString&, double, const QString&)>& Checar);
};

// A field name a statement may carry: a column the catalogue gives the table, or one of
// the system columns IdentificadorUNIVERSAL and NumREGISTRO.
bool rCampoCATALOGADO(const QString& Tabela, const QString& Campo);

// The data module while the system runs; null before start-up and in programs that
// never made it.
extern QPointer<TfV1>& fV1;
// Makes the data module (and the SQL services) once; an existing one is kept.
TfV1* rCriarMODULOsDADOS();
