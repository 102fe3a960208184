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

#include <functional>

class TQs;
class TQsCOMUM;
class TTs;
class TTsAndQs;

// The catalogue entry a declaration makes for its table: the system name upper-cased,
// server 1, the field-definition lines read joined by CR LF, one index per line of
// field names joined by ";".
TabelasLIST rEntradaCATALOGO(const QString& NomeTABELAsys, const QString& NomeTABELAusuario, const QStringList& Campos,
                             const QStringList& Indices);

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
  QPointer<TTsAndQs> TQ;               // table-or-query facade (rTQ, rSoftTQ)
  QPointer<TTs> TsAUX;                 // the table moved to another server (rSoftTsAUX)
  QPointer<TTs> TsTMP;                 // a work table callers may hand to the services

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

  // ==== table services (app/tiotableservicos.cpp, app/tiotabletrabalho.cpp). A wrapper
  // given by reference is made when null (owned by the caller), otherwise closed, then
  // bound; the declaration's own wrappers belong to it. Results stay in the wrapper for
  // the caller to read; the next call replaces them.

  // ---- wrappers
  void rTs();
  void rTs(TTs*& TsRETORNO);
  void rTQ();
  void rTQ(const QString& NomeTABELAsys);
  void rTQ(const QString& NomeTABELAsys, const QString& TMPouSYS);
  void rTQ(TTsAndQs*& TQretorno);
  void rTQ(const QString& NomeTABELAsys, TTsAndQs*& TQretorno);
  void rQs();
  // Ts made when missing; opened again only when closed or on another index; first row.
  void rSoftTs(const QString& Indice);
  void rSoftTs(const QString& Indice, const QString& FILTRO);
  // On the index of the pairs' field names (field, value, ...); FECHAR closes Ts first.
  void rSoftTs(const ArrayString& INFOLocate);
  void rSoftTs(const ArrayString& INFOLocate, bool FECHAR);
  // TsAUX closed, moved to that server and opened on the index; first row.
  void rSoftTsAUX(qint32 NUMdoSERVIDOR, const QString& Indice);
  // TQ runs the statement again only when closed or when the text differs (case and
  // blanks ignored); first row.
  void rSoftTQ(const QString& SQL, const ArrayString& ContemParam);
  void rSoftTQ(const QString& Indice);

  // ---- statements and locates on Qs (true when a real row came; the placeholder row
  // alone counts as none). Values are always bound; field names must be columns the
  // catalogue gives the table.
  void rQs(const QString& SQL);
  void rQs(const QString& SQL, const QString& ContemPARAM);
  void rQs(const QString& SQL, const ArrayString& ContemPARAM);
  bool rQsLOCATE(const QString& SQL, const ArrayString& ContemPARAM);
  // "Select * From t Where F =:ParamF0 and ... Order BY F,...[,NumREGISTRO]" over the
  // fields whose values are not empty; false without running anything when none is.
  bool rQsLOCATE(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, bool ComNUMregistro);
  bool rQsLOCATE(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool rQsLOCATE(const QString& CAMPO, const QString& CONTEUDO);
  bool rQsLOCATE(const QString& CAMPO1, const QString& CAMPO2, const QString& CONTEUDO1, const QString& CONTEUDO2);
  bool rQsLOCATE(const ArrayString& INFOLocate);
  // CAMPO IN (one bound value each); the date forms keep rows whose date column is
  // empty (before 01/01/01), resp. filled.
  bool rQsLOCATEin(const QString& CAMPO, const ArrayString& CONTEUDOs);
  bool rQsLOCATEin(const QString& CAMPO, const ArrayString& CONTEUDOs, const QString& CAMPOdataVAZIA);
  bool rQsLOCATEin(const QString& CAMPO, const QString& CAMPOdataNAOvazio, const ArrayString& CONTEUDOs);
  // One "(F LIKE '%value%')" condition per filled field, the pattern bound; PARAMETROs
  // has no marker to go to in this statement and is not used.
  bool rQsLOCATEallLIKE(const QString& CAMPO, const QString& CONTEUDO);
  bool rQsLOCATEallLIKE(const ArrayString& PARAMETROs, const QString& CAMPO, const QString& CONTEUDO);
  bool rQsLOCATEallLIKE(const ArrayString& PARAMETROs, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // The CNPJ/CPF with its mask, then its digits alone, then the first stored value whose
  // digits are the same.
  bool rQsLOCATEcnpjCPF(const QString& CAMPO, const QString& CONTEUDO);

  // ---- work tables on server 0 under new random names "T..." (the plain creations
  // leave TsRETORNO bound and closed; the fills leave it open on "oNumREGISTRO", first
  // row). Columns: the catalogued ones, the record counts and the auxiliary ones.
  void rTmp(TTs*& TsRETORNO);
  void rTmp(TTs*& TsRETORNO, const ArrayString& IndicesTEMP);
  void rTmp(const QString& NOMEdaTABELA, const ArrayString& IndicesTEMP, TTs*& TsRETORNO);
  void rTmp(TTs*& TsRETORNO, const ArrayString& IndicesTEMP, qint32 QTDCamposAUX, const QString& TIPOcamposAUX);
  void rIniTMP(TTs*& TsRETORNO, const QString& NOMEdaTABELA);
  void rIniTMP(TTs*& TsRETORNO, const QString& NOMEdaTABELA, const QString& Indice);
  // Filled with the rows of Expressao (a SELECT, or a table reference opened on its index).
  void rTmp(TTs*& TsRETORNO, const QString& Expressao);
  void rTmp(TTs*& TsRETORNO, const QString& Expressao, const ArrayString& ContemParam);
  void rTmp(TTs*& TsRETORNO, const QString& Expressao, const ArrayString& ContemParam, const ArrayString& IndicesTEMP,
            qint32 QTDCamposAUX, const QString& TIPOcamposAUX);
  // The same, giving CampoRESULT of every row, each followed by " / ".
  QString rTmp(TTs*& TsRETORNO, const QString& Expressao, const ArrayString& ContemParam, const QString& CampoRESULT);
  // The rows of this table whose key fields match a row of EstaCADaqui (a query or a
  // table), fetched ten key rows per statement.
  void rTmp(TTs*& TsRETORNO, TQsCOMUM& EstaCADaqui, const ArrayString& CamposCHAVE);
  void rTmp(TTs*& TsRETORNO, TQsCOMUM& EstaCADaqui, const ArrayString& CamposCHAVE, const ArrayString& IndicesTEMP);
  // A work table with the columns of every table of ioTABELAs: the rows of the first
  // reference, then, from the last distinct reference back to the second, the rows that
  // match each one's key updated from it.
  void rTMP(TTs*& TsRETORNO, const ArrayString& ioTABELAs, const ArrayString& ContemPARAM, qint32 QTDCamposAUX,
            const QString& TIPOcamposAUX);
  // Qs opened on a work table on server 0 (Where_OrderBY and its values appended).
  void rQsTMP(TTs& TsORIGEM);
  void rQsTMP(TTs& TsORIGEM, const QString& Where_OrderBY, const ArrayString& PARAMETROs);

  // ---- totals, merge, deletes, statements
  // Grouped totals of an open dataset read in group order: one work row per group, the
  // catalogued N columns summed, QuantidadeRegistros the group's row count.
  void rSumTabela(TTs*& TsRETORNO, TQsCOMUM& TsTOTALIZAR, const ArrayString& ChaveGRUPO);
  // One total row over a query.
  void rSumTabela(TTs*& TsRETORNO, const QString& SQL, const ArrayString& ContemParam);
  // Grouped totals over a query ordered by the group keys; rows whose skip fields hold
  // the skip values are left out; CampoSOmes groups a "dd/mm/yyyy" key by its month.
  void rSumTabela(TTs*& TsRETORNO, const QString& SQL, const ArrayString& ContemParam, const ArrayString& ChaveGRUPO);
  void rSumTabela(TTs*& TsRETORNO, const QString& SQL, const ArrayString& ContemParam, const ArrayString& ChaveGRUPO,
                  const ArrayString& CAMPOsPULAregistro, const ArrayString& ConteudoPULAregistro);
  void rSumTabela(TTs*& TsRETORNO, const QString& SQL, const QString& CampoSOmes, const ArrayString& ContemParam,
                  const ArrayString& ChaveGRUPO, const ArrayString& CAMPOsPULAregistro,
                  const ArrayString& ConteudoPULAregistro);
  // Both tables' rows into one work table: all of both (JUNTAR_SOMAR_TABELAs), or each
  // principal row over its secondary partner by the ";"-list Chave (the principal's
  // values win); a principal row without a partner is kept unless the delete flag says
  // otherwise.
  void rUnirTABELAS(const QString& ioPrincipal, const ArrayString& ContemParamP, const QString& ioSecundaria,
                    const ArrayString& ContemParamS, const QString& Chave, bool Delete_SI_NAO_cadastrado_SECUNDARIA,
                    bool JUNTAR_SOMAR_TABELAs, TTs*& TsRETORNO);
  void rUnirTABELAS(const QString& ioPrincipal, const ArrayString& ContemParamP, const QString& ioSecundaria,
                    const ArrayString& ContemParamS, const QString& Chave, bool Delete_SI_NAO_cadastrado_SECUNDARIA,
                    TTs*& TsRETORNO);
  bool rDelete(const QString& CAMPO, const QString& CONTEUDO);
  bool rDelete(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE);
  // Deletes this table's rows without a partner in TabelaSECUNDARIA (same key values);
  // up to 7 passes, until one deletes nothing. TabelaPRINCIPAL is this table.
  void rDeleteREGs(const QString& TabelaPRINCIPAL, const QString& TabelaSECUNDARIA, const ArrayString& CAMPOsCHAVE);
  bool rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM);
  bool rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM, bool ExibirMENSAGEM);
  void rCreateOrderBY(QString& SQL, const ArrayString& Campos);
  QString rCreateOrderBY(const ArrayString& Campos, const QString& SQL);
  // Moves the listed catalogued tables to the server; the data components bound to them
  // follow at once (an open one is opened again there).
  void rSetSERVERsys(const ArrayString& ListaTABELAs, qint32 NUMdoSERVIDOR);
  bool rMesmaTabela(const QString& Tabela) const;

  // ==== copies and exports (app/tiotableexportar.cpp); a false result comes with a
  // message in the OK box, except for rSaveToSQLinsertALL.
  // The rows of Expressao as a table file in DirDESTINO: physical name + SomaNOMEdestino
  // + ".DB" (a Paradox table, with the ".PX" and ".MB" of the same name beside it) or,
  // for in-memory work tables, ".XML" (the saved client dataset). The folder is made
  // when missing; older files of the name are replaced. A text wider than a Paradox
  // text field is a memo of the table, kept whole. The rows go into the work table in one
  // transaction; a long copy shows how far it is, the windows painting meanwhile.
  bool rCopyTO(const QString& Expressao, const ArrayString& ContemParam, const QString& DirDESTINO);
  bool rCopyTO(const QString& Expressao, const ArrayString& ContemParam, const QString& DirDESTINO,
               const QString& SomaNOMEdestino);
  // System name + ".TXT", fixed-width lines, described by system name + ".SCH".
  bool rCopyTOascii(const QString& Expressao, const ArrayString& ContemParam, const QString& DirDESTINO);
  // Every row of ORIGEM into a new work table DESTINO (typed columns), open on
  // "oNumREGISTRO", with OrdemDasLinhas = NumREGISTRO*20.
  void rCopyToDataSETstring(TTs& ORIGEM, TTs*& DESTINO);
  // DirDESTINO + system name + ".XLS": the field names, then every row's texts.
  bool rCopyTOexcel(const QString& Expressao, const ArrayString& ContemParam, const QString& DirDESTINO);
  // The labels, then per row the fields (N columns as numbers).
  bool rCopyTOexcel(TQsCOMUM& ORIGEM, const ArrayString& LABELs, const ArrayString& CAMPOS, const QString& DirDESTINO);
  // DirDESTINO + system name + ".CSV".
  bool rCopyTOexcelCSV(TQsCOMUM& ORIGEM, const ArrayString& LABELs, const ArrayString& CAMPOs,
                       const QString& DirDESTINO);
  // INSERT INTO destination (shared columns + IDENTIFICADORUNIVERSAL) SELECT ... FROM
  // origin; GetCAMPOs[i] receives origin expression SetCAMPOs[i]. The statement's success.
  bool rSaveToSQLinsertALL(const QString& TabelaORIGEM, const QString& TabelaDESTINO, const ArrayString& GetCAMPOs,
                           const ArrayString& SetCAMPOs);
  bool rSaveToSQLinsertALL(const QString& TabelaORIGEM, const QString& TabelaDESTINO);

private:
  // TsRETORNO (made when null, else closed) bound to the declaration under that physical
  // name.
  void vincular(TTs*& TsRETORNO, const QString& Nome);
  // A work table of the declaration's columns under Nome, TsRETORNO bound to it (closed).
  bool criarTMP(TTs*& TsRETORNO, const QString& Nome, qint32 QTDCamposAUX, const QString& TIPOcamposAUX,
                const ArrayString& IndicesTEMP);
  // Every row of the statement (or table reference) appended to the open work table;
  // Progresso, when given, told how many rows went in now and then.
  void copiarPARA(TTs& TsRETORNO, const QString& Expressao, const ArrayString& ContemParam,
                  const std::function<void(qsizetype Feitas, qsizetype Total)>& Progresso = {});
  // The grouping walk of the totals.
  void somarGRUPOs(TTs*& TsRETORNO, TQsCOMUM& Origem, const ArrayString& ChaveGRUPO, const QString& CampoSOmes,
                   const ArrayString& CAMPOsPULAregistro, const ArrayString& ConteudoPULAregistro);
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
