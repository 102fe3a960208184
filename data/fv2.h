#pragma once
// TfV2: the SQL services, one object for the whole run (fV2). It builds INSERT, UPDATE,
// DELETE and count statements from parallel lists of field names and values, writes
// memo columns, reads records as field/value pairs, copies a record into a table, loads
// files into BLOB columns and runs the statements gathered in block mode as EXECUTE
// BLOCK statements. Every statement runs through its own reduced query QsEPCAsys, on
// every server of its table, with its values bound; the statement written out with its
// values (data/comandosql.h) goes to the statement log, to the command files of the
// indirect access and into blocks.
//
// Values enter statements by the table catalogue's type letter of their field:
//   C, G, B  text cut to the column's size; empty (rUTILisEMPTY) is one blank
//   N        the number's characters (rUTILnumeroTEXTO); empty is 0; a real is rounded
//            at the column's decimals (half away from zero)
//   D        a date in the system's format; empty, or "01/01/30", is NULL
//   M        one blank in the INSERT or UPDATE; the text itself follows in an UPDATE of
//            its own keyed like the statement
// A name that is no column of a catalogued table (nor IdentificadorUNIVERSAL,
// NUMEROdoITEMsys or NumREGISTRO) refuses the insert or update, which then writes
// nothing and names the field in its message; NumREGISTRO is left out (the database
// numbers the records), and so is a field named twice (the first one counts). On a
// table the catalogue does not hold, every field but those system columns is left out.
//
// Failures. Every write shows "NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO " + the
// statement when it fails (unless the program is shutting down) and leaves GravacaoOK
// false; the operations without a result of their own return it as well.
#include "core/types.h"
#include "data/comandosql.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TQsEPCA;
class TransacaoCOMPONENTE;
class TransacaoTABELAS;
class TQsLIBRARY;
class TTsLIBRARY;

class TfV2 : public QObject {
  Q_OBJECT
public:
  explicit TfV2(QObject* AOwner = nullptr);
  ~TfV2() override;

  // The shared executors of the query and table components, and the reduced query
  // behind every statement of this object.
  TTsLIBRARY& TsLIBRARYsys;
  TQsLIBRARY& QsLIBRARYsys;
  TQsEPCA* QsEPCAsys = nullptr;
  ArrayString STOREDprocNAMEs;
  ArrayString STOREDprocNAMEsOLD;
  // Whether the last write (insert, update, memo write, delete, record copy, block run
  // or flush) reached every server it ran on: false when a statement failed, could not
  // be built from its values, or the record number of an insert could not be read back.
  // Nothing to write (a table the catalogue does not hold, a database kind without
  // these statements) is no failure.
  bool GravacaoOK = true;

  void FormCreate(QObject* Sender);

  // ---- INSERT. The result is always the universal key of the current edit-bar slot
  // (EPCAsys[EPCAatualSYS]); when the fields do not name IdentificadorUNIVERSAL, the
  // record takes that key (a new one when the slot's is empty). Afterwards the slot's
  // NumREGISTRO receives the record number of the last record with the slot's key.
  // Only MySQL, Firebird, InterBase, SQL Server and Access databases (TipoDADOsSYS)
  // insert; with any other kind the result is empty.
  QString rInsert(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // The repair utility's build of the insert (ServicosSALDRIXsys): with the
  // edit-bar list not empty and the table holding the placeholder record, the insert
  // writes over that record under a new universal key, which the current slot keeps
  // together with the placeholder's record number. Feito: the placeholder was there.
  QString rInsertSOBREplaceholder(const QString& Tabela, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                                  bool& Feito);
  // INFOReplace: name, value, name, value ...
  QString rInsert(const QString& ioTABELA, const ArrayString& INFOReplace);
  // One record per item of the documents whose CHAVE is CHAVE: CampoCHAVE = ContemCHAVE,
  // EMISSAO, the document's group and code, then the item's quantity, price, code,
  // group, unit, description, reference and bar code. The result of the last insert.
  QString rInsert(const QString& ioTABELA, const QString& CampoCHAVE, const QString& ContemCHAVE,
                  const QString& EMISSAO, const QString& CHAVE, ITENSdocs& ITENsINSERT);
  // Builds and runs the INSERT whatever the database kind.
  QString rInsertSQLpadrao(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOs,
                           const ArrayString& CONTEUDOs);

  // ---- UPDATE by key (only on the five kinds that insert; true when nothing failed)
  // By universal key, one field; the table as given.
  bool rUpdate(const QString& IdentificadorUNIVERSAL, const QString& ioTABELA, const QString& CAMPO,
               const QString& CONTEUDO);
  bool rUpdate(const QString& IdentificadorUNIVERSAL, const QString& ioTABELA, const ArrayString& CAMPOs,
               const ArrayString& CONTEUDOs);
  // By universal key and record number.
  bool rUpdate(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO, const QString& ioTABELA,
               const QString& CAMPO, const QString& CONTEUDO);
  bool rUpdate(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO, const QString& ioTABELA,
               const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // By any key fields.
  bool rUpdate(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const QString& NOMEdaTABELAsys,
               const QString& NOMEdaTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  // Builds and runs the UPDATE by key whatever the database kind.
  bool rUpdateSQLpadrao(const QString& IdentificadorUNIVERSAL, const QString& NOMEdaTABELAsys,
                        const QString& NOMEdaTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool rUpdateSQLpadrao(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO,
                        const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOs,
                        const ArrayString& CONTEUDOs);
  bool rUpdateSQLpadrao(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE,
                        const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOs,
                        const ArrayString& CONTEUDOs);
  // UPDATE of the table of ioTABELA with a condition of the caller's (without "Where").
  bool rUpDATE(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const QString& ioTABELA,
               const QString& condicaoSQLsemPALAVRAwhere);
  bool rUpdateSQLpadrao(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const QString& ioTABELA,
                        const QString& condicaoSQLsemPALAVRAwhere);
  // Writes the memo columns (type "M" in TIPOs) of the record with that key, one UPDATE
  // each, their text whole.
  bool rUpdateSQLpadraoMEMO(const QString& IdentificadorUNIVERSAL, const QString& NOMEdaTABELAsys,
                            const QString& NOMEdaTABELA, ArrayString& CAMPOs, ArrayString& CONTEUDOs,
                            ArrayString& TIPOs);
  bool rUpdateSQLpadraoMEMO(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO,
                            const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, ArrayString& CAMPOs,
                            ArrayString& CONTEUDOs, ArrayString& TIPOs);
  bool rUpdateSQLpadraoMEMO(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE,
                            const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, ArrayString& CAMPOs,
                            ArrayString& CONTEUDOs, ArrayString& TIPOs);
  // The values as statements take them: a value shorter than 255 characters and empty
  // by rUTILisEMPTY becomes " " for M and C and "0" for N; then "01/01/30" becomes the
  // empty date "  /  /  ", whatever the type.
  void rVerificaCONTEUDO(ArrayString& CAMPOs, ArrayString& CONTEUDOs, ArrayString& TIPOs);
  // The record number of the last record (by NumREGISTRO) with that key, through the
  // reduced query as it is bound; empty when there is none. A failed read raises.
  QString rNumREGISTRO(const QString& NOMEdaTABELA, const QString& IdentificadorUNIVERSAL);

  // ---- DELETE (runs at once, on the table's server, never through the indirect access)
  // By universal key; the table is NOMEdaTABELAsys.
  bool rDelete(const QString& NOMEdaTABELAsys, const QString& IdentificadorUNIVERSAL);
  bool rDelete(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const QString& IdentificadorUNIVERSAL);
  // SomaWHERE follows the key's value as it is (" and NUMERO =3").
  bool rDelete(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const QString& IdentificadorUNIVERSAL,
               const QString& SomaWHERE);
  // By key fields; pairs with an empty value are left out, and without any pair left
  // nothing is deleted.
  bool rDelete(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOsCHAVE,
               const ArrayString& CONTEUDOsCHAVE);

  // ---- counts (0 on any failure; key pairs with an empty value are left out, and
  // without any pair left the count is 0)
  qint32 rContaREGs(const QString& ioTABELA);
  qint32 rContaREGs(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO);
  qint32 rContaREGs(const QString& ioTABELA, const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE);
  qint32 rContaREGs(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOsCHAVE,
                    const ArrayString& CONTEUDOsCHAVE);

  // The records with those key values, by NumREGISTRO: per record one pair per
  // catalogued column (name, value as text) and one empty pair.
  void rGetINFOReplace(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOsCHAVE,
                       const ArrayString& CONTEUDOsCHAVE, AAInfoReplace& AAIR);

  // Copies the current record of ORIGEM (every field the destination has, but
  // NumREGISTRO) into the table of ioTABELAdestino: a new record (llAppend) or the
  // record with the source's IdentificadorUNIVERSAL and NumREGISTRO. The extra pairs
  // (unless the first name is "VAZIO") replace or add values. Nothing at ORIGEM's end.
  bool rCopyREG(TDataSet* ORIGEM, const QString& ioTABELAdestino, bool llAppend, const ArrayString& CAMPOsADD,
                const ArrayString& CONTEUDOsADD);
  bool rCopyREG(TDataSet* ORIGEM, const QString& ioTABELAdestino, bool llAppend);

  // Loads a file into a BLOB column of the record with that key on server Qserver.
  bool rEditPOST_BLOB(const QString& CAMPO, const QString& PathFILEname, const QString& ioTABELA,
                      const QString& IdentificadorUNIVERSAL, bool ShowAVISO, qint32 Qserver);

  // ---- block mode
  // Runs one block (data/blocos.h) on server Qserver in one transaction. When the block
  // fails, its statements are run again one by one in the same transaction; when that
  // fails too, nothing of the block is kept and the result is false.
  bool rExecBLOCO(ArrayString& BLOCO, const QString& ioTABELA, qint32 Qserver);
  // Switches block mode off and runs the statements gathered in BlocosSYS, each on the
  // server it was gathered for (a statement without one on the server of
  // TabelaZEROprincipal), cut into blocks. The flush is one save: all blocks of a
  // server run in one transaction, committed once when every block of every server ran;
  // a block that fails (after its one-by-one retry) keeps nothing of the flush. True when
  // every statement was kept.
  bool rBLOCOsSYS(const QString& TabelaZEROprincipal);
  // The same with the server for statements without one given (the edit bar passes the
  // server in BlocosSYS.NUMEROdoSERVIDOR and the first table of its form).
  bool rDescarregarBLOCOs(const QString& Tabela, qint32 ServidorPADRAO);

  // ---- stock procedures and triggers of Firebird (data/estoquefv2.cpp)
  // Refills STOREDprocNAMEs (the nine current procedures) and STOREDprocNAMEsOLD (the
  // earlier ones, only ever dropped).
  void rSTOREDprocedureNAMEs();
  // Before a column of a stock table ("fProduto", "fItensPR", "fPrecoPR", "fMovPROD")
  // is widened: drops every stock object on every server from 1 on (twice over,
  // failures ignored), writes [SISTEMA] EXECPROCEDURE = "S" and sets JaDROP. Nothing
  // while [SISTEMA] NAOMESMO is "S" or for any other table.
  void rDeleteSTOREDprocedureFireBIRD(const QString& NOMEdaTABELAsys);
  // Restarts the program (after EXECPROCEDURE = "S") when a current stock procedure is
  // missing on the table's server.
  void rVerSTOREDprocedureFireBIRD(const QString& NOMEdaTABELAsys);

  // ---- indexes and columns (data/indicesfv2.cpp)
  // Whether the index (its fields from the catalogue, named for NOMEdaTABELA) exists:
  // from INDICEsLISTA, else after reading the names of server NUMdoSERVIDOR (Firebird:
  // every non-system index; MySQL: information_schema) into it.
  bool rIndiceJAexiste(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& Indice,
                       const QString& NOMEdaTABELA);
  // Rebuilds every index of the server (inactive, then active, each twice), then reads
  // the indexes back: the message "TODOS  os  DADOs  FORAM  CORRIGIDOs ..." when asked
  // and every index is active again; otherwise, whether asked or not, a box naming the
  // indexes left inactive (or saying they could not be read back), and false. The end
  // of the program when asked (Morvek). Nothing but the message and the end on a server
  // that is no Firebird or InterBase database.
  bool rCorrigirINDEXall(qint32 NUMdoSERVIDOR, bool ExibirMENSAGEM, bool Morvek);
  void rCorrigirINDEXall(qint32 NUMdoSERVIDOR);
  // A dated gbak backup of the main database (rUTILcopiarBANCO) kept as DirTRABsys +
  // "BDados/" + the company server's NOMEdoBDpadrao + the working date's digits
  // (ddmmyy) + ".OLD", the one of a week before deleted; then the rebuild of server 1
  // without message, and the end. A failed backup is reported and the rebuild goes on.
  void rCorrigirINDEXall();
  // Drops every index of the server whose name does not begin with "RDB", shows
  // "TODOS  os  INDICES  FORAM  APAGADOS ..." and ends the program.
  void rDeleteINDEXall(qint32 NUMdoSERVIDOR);
  // Widens the text ("C") columns named in CAMPOs to the sizes at the same positions,
  // on every server of the table (Firebird and MySQL main servers; other kinds do
  // nothing). On Firebird the stock objects of a stock table are dropped first and
  // made again on each server afterwards.
  void rAlterTABLEcampoTAMANHO(const ArrayString& CAMPOs, const ArrayString& TAMANHOs, const QString& NOMEdaTABELAsys);
  void rAlterTABLEcampoTAMANHOfireBIRD(const ArrayString& CAMPOs, const ArrayString& TAMANHOs,
                                       const QString& NOMEdaTABELAsys);
  void rAlterTABLEcampoTAMANHOmysql(const ArrayString& CAMPOs, const ArrayString& TAMANHOs,
                                    const QString& NOMEdaTABELAsys);

  // Set once the stock objects were really dropped in this run.
  bool JaDROP = false;
  // The index names read so far, from every server asked (upper case, no blanks).
  QStringList INDICEsLISTA;
  // Told before each statement of an index rebuild: the step (1-based) and how many
  // there are. A screen that runs the rebuild shows its progress through it.
  std::function<void(qint32 Passo, qint32 Total)> ProgressoINDICEs;

private:
  struct Limpos;
  bool limparCAMPOs(const QString& TabelaTIPOs, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, Limpos& L);
  QVariant valorDOcampo(qint32 Tamanho, const QString& Tipo, const QString& Valor);
  QVariant valorDAchave(const QString& Campo, const QString& Valor);
  bool executar(const ComandoSQL& Comando, const QString& Codigo, QVariant* Retorno = nullptr);
  bool executarUMAvez(const ComandoSQL& Comando, bool Linhas);
  bool inserir(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOs,
               const ArrayString& CONTEUDOs, QString& Numero);
  bool atualizar(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const QString& NOMEdaTABELAsys,
                 const QString& NOMEdaTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs);
  bool escreverMEMOs(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const QString& NOMEdaTABELAsys,
                     const QString& NOMEdaTABELA, ArrayString& CAMPOs, ArrayString& CONTEUDOs, ArrayString& TIPOs);
  bool excluir(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const QString& Tabela,
               const QString& IdentificadorUNIVERSAL, const QString& SomaWHERE);
  qint32 contar(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOsCHAVE,
                const ArrayString& CONTEUDOsCHAVE);
  bool umPORum(const ArrayString& SQLs, const QString& ioTABELA, qint32 Qserver);
  // Runs the statements one by one in the transaction that is open; false at the first
  // that fails.
  bool porCOMANDO(const ArrayString& SQLs);
  // The statements of a block with runs of one shape sent as prepared batches; false
  // when none has a run (nothing ran, Tentou false) or a batch failed (what ran is
  // undone).
  bool porFORMAS(const ArrayString& SQLs, bool& Tentou);
  // Commits the transaction; a commit that fails is shown with the statement.
  bool confirmar(TransacaoCOMPONENTE& Transacao, const QString& Comando);
  // Commits the scope when ok (a commit that fails is shown with the statement),
  // otherwise rolls it back; true when it committed.
  bool confirmarTODAS(TransacaoTABELAS& Transacao, bool ok, const QString& Comando);
  // Runs Salvar (a save in a transaction of its own, rolled back when it fails) again
  // while it fails on a record another transaction holds, TentativasTRAVAsys times in
  // all; inside a caller's joint transaction once.
  bool novasTENTATIVAS(const std::function<bool()>& Salvar);
  // Runs Corpo as one save on every server of the reduced query: a joint transaction on
  // each, committed once when Corpo succeeded, rolled back otherwise.
  bool numaGRAVACAO(const QString& Comando, const std::function<bool()>& Corpo);
  void avisarFALHA(const QString& Comando, const QString& Motivo);
  // Runs Corpo, which builds and runs a statement; a statement that cannot be built, or
  // another failure on the way, is shown with the statement's head and gives false.
  template <class F>
  bool montarEexecutar(const QString& Cabeca, F&& Corpo);
  bool insereNESTEtipo() const;
};

// The SQL services of the run (null until made).
extern TfV2*& fV2;
// Makes the SQL services when they do not exist yet; gives them.
TfV2* rVERcreateFV2();

// Set by the repair utility: the services behave as its builds do (inserts write over
// the placeholder record; the index repair runs each statement once).
extern bool& ServicosSALDRIXsys;
