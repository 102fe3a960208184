/*
 * Gives the rest of the program one shared object, fV1, that runs searches, fills work tables and
 * passes on table creation. A search reduces its reference to a table name, checks field names
 * against the catalogue, builds a SELECT with bound markers and ends in abrir, which opens the
 * query and leaves FalhouLOCATE_ to tell a failed statement from an empty result. Overloads that
 * take no query component share QsSYS, and others share TQsys or TsTMP, so a caller must finish
 * reading before the next call reuses the component. Work tables get a random name, are filled
 * from an opened source and may then be grouped. rCriarMODULOsDADOS must run first, because it
 * creates fV1.
 */
#include "app/fv1.h"

#include "core/catalogo/catalogo.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/lists.h"
#include "core/texto/nomes.h"
#include "core/texto/padraolike.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/copiaregistros.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/storedproc.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "data/ttsandqs.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <utility>

namespace {

// These two columns are accepted for whatever table is asked about, without a look at its
// catalogued fields.
bool colunaDOsistema(const QString& campo) {
  return rUTILigual(campo, QStringLiteral("NumREGISTRO")) ||
         rUTILigual(campo, QStringLiteral("IdentificadorUNIVERSAL"));
}

// The non-empty values of a list.
ArrayString preenchidos(const ArrayString& valores) {
  // Order and duplicates are kept. Callers build the markers from this filtered list and bind the
  // same list, so marker number and value position agree.
  ArrayString r;
  for (const QString& v : valores)
    if (rUTILnotEMPTY(v)) r << v;
  return r;
}

// ":Name0,:Name1,..." for the values of a list searched in a column of the table. On
// Firebird a marker takes the column's type, so a text value longer than the column
// would fail with a truncation instead of matching nothing: such a value goes with its
// own length.
QString marcadores(const QString& nome, const ArrayString& valores, const QString& Tabela, const QString& Campo) {
  const qint32 n = rUTILindexTABELA(Tabela);
  const qint32 servidor = rUTILservidorDAtabela(Tabela);
  // The range test comes before the indexing, so a server number outside ServidoresSYS simply
  // counts as not Firebird and the plain markers are used.
  const bool firebird =
      servidor >= 0 && servidor < ServidoresSYS.size() &&
      (ServidoresSYS[servidor].TipoDADOs == IsFireBIRD || ServidoresSYS[servidor].TipoDADOs == IsInterBASE);
  // -1 means no length limit is known: another kind of server, a table or field not found, or a
  // field whose type is not C. No CAST is written then.
  qint32 tamanho = -1;
  if (firebird && n >= 0)
    for (const InfoField& f : std::as_const(TabelasSYS[n].CAMPOS))
      if (rUTILigual(f.Campo, Campo.trimmed()) && rUTILigual(QString(f.Tipo), QStringLiteral("C"))) tamanho = f.Tamanho;
  QStringList m;
  for (qsizetype i = 0; i < valores.size(); ++i) {
    const QString marcador = u':' + nome + QString::number(i);
    // For a column of 5 characters, the value "ABCDEFG" at position 1 under the name Valor gives
    // CAST(:Valor1 AS VARCHAR(7)), while "ABC" at position 0 stays :Valor0. The written length is
    // held to at most 32765.
    if (tamanho >= 0 && valores[i].size() > tamanho)
      m << QStringLiteral("CAST(") + marcador + QStringLiteral(" AS VARCHAR(%1))").arg(qMin(valores[i].size(), 32765));
    else
      m << marcador;
  }
  return m.join(u',');
}

// A component of the module under its name.
template <class T>
T* componente(QObject* dono, const char* nome) {
  // The parent owns the component, so nobody else may delete it. The object name lets it be found
  // through Qt's findChild.
  auto* c = new T(dono);
  c->setObjectName(QString::fromLatin1(nome));
  return c;
}

// The text columns every work table holding copied rows gets for grouping its rows.
ArrayString colunasAGRUPAR() {
  // agrupar writes only the first of these; the other three are created for whoever needs them.
  return {QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("AGRUPAR_SUB_ITENs"), QStringLiteral("DESCR_AGRUPAR_ITENs"),
          QStringLiteral("LINHA2_AGRUPAR_ITENs")};
}

}  // namespace

// Field names are joined into the SQL text, because only values can be bound, so the searches pass
// each name through here first. Blanks around the name are ignored and a blank name is refused.
bool rCampoCATALOGADO(const QString& Tabela, const QString& Campo) {
  const QString c = Campo.trimmed();
  return !c.isEmpty() && (colunaDOsistema(c) || rUTILcampoEXISTE(Tabela, c));
}

// Each component is created as a child of this object, so they live exactly as long as it does
// unless someone deletes one earlier.
TfV1::TfV1(QObject* AOwner) : QObject(AOwner) {
  setObjectName(QStringLiteral("fV1"));
  QsSYS = componente<TQs>(this, "QsSYS");
  QsTMP = componente<TQs>(this, "QsTMP");
  QsAUX = componente<TQs>(this, "QsAUX");
  QsEPCAbarra = componente<TQs>(this, "QsEPCAbarra");
  QsEPCAgrid = componente<TQs>(this, "QsEPCAgrid");
  QsSG = componente<TQs>(this, "QsSG");
  QsEPCAzero = componente<TQs>(this, "QsEPCAzero");
  QsZERO = componente<TQs>(this, "QsZERO");
  TsSYS = componente<TTs>(this, "TsSYS");
  TsAUX = componente<TTs>(this, "TsAUX");
  TsTMP = componente<TTs>(this, "TsTMP");
  TsTMPsA = componente<TTs>(this, "TsTMPsA");
  TsTMPsB = componente<TTs>(this, "TsTMPsB");
  TsTMPsC = componente<TTs>(this, "TsTMPsC");
  TsAutoCODIGO = componente<TTs>(this, "TsAutoCODIGO");
  TQsys = componente<TTsAndQs>(this, "TQsys");
  TQsysA = componente<TTsAndQs>(this, "TQsysA");
  TQsysB = componente<TTsAndQs>(this, "TQsysB");
  TQtmp = componente<TTsAndQs>(this, "TQtmp");
  TQaux = componente<TTsAndQs>(this, "TQaux");
  SpSYS = componente<TSoftStoredPROCEDURE>(this, "SpSYS");

  // Pairs of state code and leading digit, read by rDigitoCF_OP. SP is the only one entered with
  // 5; the codes in the loop below get 6.
  CF_OPporESTADO << std::pair{QStringLiteral("SP"), QStringLiteral("5")};
  for (const char* uf : {"AM", "BA", "MS", "MT", "PB", "PR", "RJ", "SC", "ES", "GO", "MA", "DF",
                         "PE", "PI", "RS", "RO", "RR", "PA", "CE", "RN", "AL", "SE", "AC", "TO"})
    CF_OPporESTADO << std::pair{QString::fromLatin1(uf), QStringLiteral("6")};

  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ConfigSERVER"), ConfigSERVER);
  // A value that rUTILisEMPTY counts as empty may still hold characters; clearing it leaves a
  // single form for "nothing configured".
  if (rUTILisEMPTY(ConfigSERVER)) ConfigSERVER.clear();
  TsAutoCODIGO->rInicializacao(QStringLiteral("fAutoCOD"));
  QA = -1;
}

// Nothing to free by hand: QObject deletes the child components.
TfV1::~TfV1() = default;

// Can be called repeatedly: the object is created once and later calls return the same one. The
// QCoreApplication must already exist, since it becomes the parent that deletes fV1 at the end.
TfV1* rCriarMODULOsDADOS() {
  rVERcreateFV2();
  if (!fV1) fV1 = new TfV1(QCoreApplication::instance());
  return fV1;
}

// ---------------------------------------------------------------------------
// Queries

void TfV1::rQs(const QString& SQL) { rQs(*QsSYS, SQL, VazioSYS); }
void TfV1::rQs(const QString& SQL, const QString& ContemPARAM) { rQs(*QsSYS, SQL, ArrayString{ContemPARAM}); }
void TfV1::rQs(const QString& SQL, const ArrayString& ContemParam) { rQs(*QsSYS, SQL, ContemParam); }
void TfV1::rQs(TQs& QQs, const QString& SQL) { rQs(QQs, SQL, VazioSYS); }

// The table named in the SQL sets up the component before the query object is made and the text is
// run, so the order of these calls matters. Nothing is returned; the caller asks QQs whether it
// opened.
void TfV1::rQs(TQs& QQs, const QString& SQL, const ArrayString& ContemParam) {
  QQs.rClose();
  QQs.rInicializacao(rUTILtabelaDoSQL(SQL));
  QQs.rVERcreateQUERY();
  QQs.rIniQuery(SQL, ContemParam);
}

// Runs the statement until it both succeeds and leaves an open result. Zero or a negative
// TENTATIVAs still gives one attempt. Each round closes and prepares the component again, so no
// half-open state carries over. When the last attempt fails the method just returns, so the caller
// has to check rIsOpen.
void TfV1::rQs(TQs& QQs, const QString& SQL, const ArrayString& ContemParam, qint32 TENTATIVAs) {
  for (qint32 i = 0; i < std::max(TENTATIVAs, 1); ++i) {
    QQs.rClose();
    QQs.rInicializacao(rUTILtabelaDoSQL(SQL));
    QQs.rVERcreateQUERY();
    if (QQs.rExecSQL(SQL, ContemParam, false) && QQs.rIsOpen()) return;
  }
}

// Last step of the QQs searches, which close QQs themselves before coming here. An invalid table
// name returns false with FalhouLOCATE_ still false, because no statement was run.
bool TfV1::abrir(TQs& QQs, const QString& Tabela, const QString& SQL, const ArrayString& Valores) {
  FalhouLOCATE_ = false;
  if (!rNomeSQLvalido(Tabela)) return false;
  QQs.rInicializacao(Tabela);
  QQs.rVERcreateQUERY();
  // A search tells its caller whether it found anything; it shows no message. A
  // statement that failed is no answer: the caller asks rFalhouLOCATE.
  FalhouLOCATE_ = !QQs.rExecSQL(SQL, Valores.isEmpty() ? VazioSYS : Valores, false);
  // True needs at least one row. Callers that care only about whether the statement ran, such as
  // rQsVERSOES and rQsLOCATEou, ignore this result and ask rIsOpen.
  return QQs.rIsOpen() && QQs.rRecordCount() > 0;
}

// ---------------------------------------------------------------------------
// Tables

void TfV1::rTs(const QString& ioTABELA, const QString& Indice) {
  // ioTABELA may be a name or a whole SELECT, but only the table name is taken from it, so
  // conditions written there do not filter the opened table.
  TsSYS->rClose();
  TsSYS->rInicializacao(rUTILtabelaDoSQL(ioTABELA));
  TsSYS->rVERcreateTABLE();
  TsSYS->rIniTable(Indice);
}

// True means the table is listed by its server and could also be opened. A null TsRETORNO is
// filled with a new component owned by this object, which stays with the caller afterwards. The
// component is a probe only and ends up closed, and an exception counts as "does not exist".
bool TfV1::rTabelaJAexiste(TTs*& TsRETORNO, const QString& NomeTABELAsys) {
  try {
    if (!TsRETORNO) TsRETORNO = new TTs(this);
    TsRETORNO->rClose();
    TsRETORNO->rInicializacao(NomeTABELAsys);
    // A table the server lacks is not opened at all: opening it would tell the user
    // about its missing index.
    const qint32 n = TsRETORNO->DataBASEs.isEmpty() ? rUTILservidorDAtabela(NomeTABELAsys) : TsRETORNO->DataBASEs[0];
    // Checked before the connection is asked for its table list; a table on a server that is not
    // connected is reported as missing.
    if (!rServidorCONECTADO(n)) return false;
    const QStringList tabelas = rConexaoSERVIDOR(n).tables();
    // The name is compared without extension and without regard to case, since servers differ in
    // the case in which they list names.
    if (!tabelas.contains(rUTILsemEXTENSAO(TsRETORNO->NOMEdaTABELA), Qt::CaseInsensitive)) return false;
    TsRETORNO->rVERcreateTABLE();
    TsRETORNO->rIniTable(QStringLiteral("oNumREGISTRO"));
    const bool abriu = TsRETORNO->rIsOpen();
    TsRETORNO->rClose();
    return abriu;
  } catch (...) {
    if (TsRETORNO) TsRETORNO->rClose();
    return false;
  }
}

void TfV1::rQsTMP(TTs& TsORIGEM) { rQsTMP(TsORIGEM, QString(), VazioSYS); }

// Reads a work table into the shared QsZERO, replacing what it held. Where_OrderBY is appended as
// it stands, so it must bring its own Where or Order BY keyword.
void TfV1::rQsTMP(TTs& TsORIGEM, const QString& Where_OrderBY, const ArrayString& PARAMETROs) {
  // The work tables live on server 0, a SQL database whatever kind it names: a read
  // copy is a select there.
  QsZERO->rClose();
  const QString tabela = TsORIGEM.NOMEdaTABELA;
  // The first argument is the catalogue name and the second the physical one. A work table without
  // a catalogue name uses its physical name for both.
  QsZERO->rInicializacao(TsORIGEM.NOMEdaTABELAsys.isEmpty() ? tabela : TsORIGEM.NOMEdaTABELAsys, tabela);
  // Set after rInicializacao, which is given the catalogue name, and before the query is made, so
  // that the select runs where the work table is and not where the catalogued table is.
  QsZERO->rSetSERVER(0);
  QsZERO->rVERcreateQUERY();
  QString sql = QStringLiteral("Select * From ") + tabela;
  // Supplies the separating space when the caller left it out: for table T1, "Order BY COD" gives
  // "Select * From T1 Order BY COD". A blank clause adds nothing.
  if (!Where_OrderBY.trimmed().isEmpty()) sql += Where_OrderBY.startsWith(u' ') ? Where_OrderBY : u' ' + Where_OrderBY;
  QsZERO->rIniQuery(sql, PARAMETROs.isEmpty() ? VazioSYS : PARAMETROs);
}

// Creates an empty work table shaped after NomeTABELAsys, with the caller's indexes, and copies no
// rows. Unlike criarTMP it does not add the grouping columns, so its result is not meant for
// agrupar.
bool TfV1::rTsTMP(const QString& NomeTABELAsys, const ArrayString& IndicesTEMP, TTs*& TsRETORNO) {
  const QString nome = rUTILnomeALEATORIO(QStringLiteral("T"));
  OpcoesTABELAlocal o;
  o.QTDregistros = true;
  o.QTDCamposAUX = 3;
  if (!rCriarTABELAlocal(NomeTABELAsys, nome, o)) return false;
  rCriarINDICEsLOCAL(NomeTABELAsys, nome, IndicesTEMP);
  return abrirTMP(TsRETORNO, NomeTABELAsys, nome);
}

// NomeTABELAsys supplies the catalogue description and Nome the physical table. The component is
// reused if the caller has one, otherwise a new one owned by this object is handed back through
// the reference. The table opens in record order.
bool TfV1::abrirTMP(TTs*& TsRETORNO, const QString& NomeTABELAsys, const QString& Nome) {
  if (!TsRETORNO) TsRETORNO = new TTs(this);
  TsRETORNO->rClose();
  TsRETORNO->rInicializacao(NomeTABELAsys, Nome);
  TsRETORNO->rVERcreateTABLE();
  TsRETORNO->rIniTable(QStringLiteral("oNumREGISTRO"));
  return TsRETORNO->rIsOpen();
}

// Shared by the work tables that receive copied rows. The first reference gives the catalogue name
// under which the result is opened, even when several tables contribute fields.
bool TfV1::criarTMP(TTs*& TsRETORNO, const ArrayString& ioTABELAs, const ArrayString& CAMPOsADD) {
  const QString nome = rUTILnomeALEATORIO(QStringLiteral("T"));
  const QString tabela = rUTILtabelaDoSQL(ioTABELAs.value(0));
  OpcoesTABELAlocal o;
  o.QTDregistros = ioTABELAs.size() == 1;
  o.QTDCamposAUX = 3;
  o.CAMPOsADD = CAMPOsADD;
  // A list that starts with the VAZIOsys marker stands for "no extra fields" and is emptied, so
  // the marker is not taken for a field when the grouping columns are appended. value(0) keeps the
  // test valid on an empty list.
  if (o.CAMPOsADD.value(0).trimmed().compare(VAZIOsys, Qt::CaseInsensitive) == 0) o.CAMPOsADD.clear();
  o.CAMPOsADD += colunasAGRUPAR();
  // QTDregistros also picks the creator here: one reference goes to rCriarTABELAlocal, any other
  // number to rCriarTABELAlocalMULT.
  if (!(o.QTDregistros ? rCriarTABELAlocal(tabela, nome, o) : rCriarTABELAlocalMULT(ioTABELAs, nome, o))) return false;
  // Grouped rows are read in the order of their grouping text.
  rCriarINDICEsLOCAL(QString(), nome, {QStringLiteral("AGRUPAR_ITENs")});
  return abrirTMP(TsRETORNO, tabela, nome);
}

// NomeTABELAsys decides the structure and ioTABELA, which may be a SELECT with parameters, decides
// the rows. TQsys serves as the source, so whatever it had open is lost. True means the work table
// was created and opened; it may still have no rows.
bool TfV1::rTsTMP(TTs*& TsRETORNO, const QString& NomeTABELAsys, const QString& ioTABELA,
                  const ArrayString& ContemPARAM, const ArrayString& CAMPOsADD) {
  TQsys->rClose();
  TQsys->rInicializacao(NomeTABELAsys);
  if (!criarTMP(TsRETORNO, {NomeTABELAsys}, CAMPOsADD)) return false;
  TQsys->rINIioTable(ioTABELA, ContemPARAM.isEmpty() ? VazioSYS : ContemPARAM);
  // If the source did not open, the copy is skipped and the caller receives an empty table.
  if (TQsys->rIsOpen()) rUTILcopiarTABELA(TQsys->rDataSET(), TsRETORNO->rDataSET());
  TQsys->rClose();
  // The copy moves the cursor, so it is put back on the first row for the caller.
  TsRETORNO->rFirst();
  return true;
}

// The same reference gives both the structure and the rows.
bool TfV1::rTsTMP(TTs*& TsRETORNO, const QString& ioTABELA, const ArrayString& ContemPARAM) {
  return rTsTMP(TsRETORNO, rUTILtabelaDoSQL(ioTABELA), ioTABELA, ContemPARAM, VazioSYS);
}

// Works on the shared TsTMP, so an earlier result held there is replaced.
bool TfV1::rTsTMP(const ArrayString& AGRUPARcampos, const QString& ioTABELA, const ArrayString& ContemPARAM) {
  if (!rTsTMP(TsTMP, ioTABELA, ContemPARAM)) return false;
  agrupar(*TsTMP, AGRUPARcampos);
  return true;
}

// The first reference supplies the rows. Each further one only updates rows already in the work
// table, matched on its key fields. ContemPARAM is bound to the first reference alone, so the
// others must not depend on parameters.
bool TfV1::rTsTMP(const ArrayString& ioTABELAs, const ArrayString& ContemPARAM) {
  // Blank references are dropped and so are repeats, ignoring case: {"A", " a ", "", "B"} becomes
  // {"A", "B"}. A list that repeats one table therefore takes the single-table path in criarTMP.
  ArrayString referencias;
  for (const QString& r : ioTABELAs)
    if (!r.trimmed().isEmpty() && !referencias.contains(r.trimmed(), Qt::CaseInsensitive)) referencias << r.trimmed();
  if (referencias.isEmpty()) return false;
  TQsys->rClose();
  TQsys->rInicializacao(rUTILtabelaDoSQL(referencias[0]));
  if (!criarTMP(TsTMP, referencias, VazioSYS)) return false;
  TQsys->rINIioTable(referencias[0], ContemPARAM.isEmpty() ? VazioSYS : ContemPARAM);
  if (TQsys->rIsOpen()) rUTILcopiarTABELA(TQsys->rDataSET(), TsTMP->rDataSET());
  TQsys->rClose();
  // Walks from the last reference down to the second, so that on a field written by several of
  // them the one listed earlier is applied last and has the final word.
  for (qsizetype i = referencias.size() - 1; i >= 1; --i) {
    TQsysA->rClose();
    TQsysA->rInicializacao(rUTILtabelaDoSQL(referencias[i]));
    TQsysA->rINIioTable(referencias[i]);
    if (TQsysA->rIsOpen()) rUTILatualizarPORchave(TQsysA->eCamposCHAVE(), TQsysA->rDataSET(), TsTMP->rDataSET());
    TQsysA->rClose();
  }
  TsTMP->rFirst();
  return true;
}

bool TfV1::rTsTMP(const ArrayString& AGRUPARcampos, const ArrayString& ioTABELAs, const ArrayString& ContemPARAM) {
  if (!rTsTMP(ioTABELAs, ContemPARAM)) return false;
  agrupar(*TsTMP, AGRUPARcampos);
  return true;
}

// Joins the values of the given fields with " - " into AGRUPAR_ITENs: "Recife" and "A" give
// "Recife - A". A field the table lacks is skipped together with its separator, but an empty value
// keeps its place. The table needs the AGRUPAR_ITENs column that criarTMP adds.
void TfV1::agrupar(TTs& Ts, const ArrayString& AGRUPARcampos) {
  // Filled in record order first: changing the index field while walking its own index
  // would move rows under the cursor.
  if (TDataSet* d = Ts.rDataSET()) {
    for (d->First(); !d->Eof(); d->Next()) {
      QStringList valores;
      for (const QString& c : AGRUPARcampos)
        if (TField* f = d->FindField(c.trimmed())) valores << f->AsString();
      d->Edit();
      d->FieldByName(QStringLiteral("AGRUPAR_ITENs"))->SetAsString(valores.join(QStringLiteral(" - ")));
      d->Post();
    }
  }
  // Switched only after every row has its text. The rFirst at the end then lands on the first row
  // of the new order instead of the last row walked.
  Ts.rSetINDEXname(QStringLiteral("oAGRUPAR_ITENs"));
  // The catalogue knows no index on the work table's own grouping column: the order is
  // given by the field itself.
  if (TDataSet* d = Ts.rDataSET()) d->SetIndexFieldNames(QStringLiteral("AGRUPAR_ITENs"));
  Ts.rFirst();
}

// ---------------------------------------------------------------------------
// Locates

void TfV1::rSoCAMPOsEXISTs(const QString& NOMEdaTABELAsys, ArrayString& CAMPOs, ArrayString& CONTEUDOs) {
  while (CONTEUDOs.size() < CAMPOs.size()) CONTEUDOs << QString();
  // An unknown field keeps its place and only loses its value, so both lists stay aligned by
  // index. Callers leave out pairs without a value, which means an unknown field drops its own
  // condition and the others still apply. A missing value was padded above and is treated the same
  // way.
  for (qsizetype i = 0; i < CAMPOs.size(); ++i)
    if (!rCampoCATALOGADO(NOMEdaTABELAsys, CAMPOs[i])) CONTEUDOs[i].clear();
}

// Builds the statement in sql and its values in conteudos, without touching any query component.
// False means there is nothing to search for, and FalhouLOCATE_ stays false because that is not a
// failure.
bool TfV1::montarLOCATE(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                        bool ComNUMregistro, QString& t, QString& sql, ArrayString& conteudos, const QString& CampoOU,
                        const QString& ConteudoOU) {
  FalhouLOCATE_ = false;
  t = rUTILtabelaDoSQL(ioTABELA);
  // Copies, because rSoCAMPOsEXISTs changes the lists it is given.
  ArrayString campos = CAMPOs, valores = CONTEUDOs;
  rSoCAMPOsEXISTs(t, campos, valores);
  ArrayString usados;
  conteudos.clear();
  // Only a value with nothing in it is left out: a zero code is a code to look for.
  for (qsizetype i = 0; i < campos.size(); ++i)
    if (!rUTILsemVALOR(valores[i])) {
      usados << campos[i].trimmed();
      conteudos << valores[i];
    }
  // Without this exit a search whose fields were all dropped would be left with no condition.
  if (usados.isEmpty() || !rNomeSQLvalido(t)) return false;
  QStringList condicoes;
  // Fields COD and NAME with "7" and "Ana" give "COD =:ParamCOD0 and NAME =:ParamNAME1" and the
  // values {"7", "Ana"}. The number keeps markers distinct when a field is listed twice.
  for (qsizetype i = 0; i < usados.size(); ++i)
    condicoes << usados[i] + QStringLiteral(" =:Param") + usados[i] + QString::number(i);
  QString onde = condicoes.join(QStringLiteral(" and "));
  // The alternative is all or nothing: if its field is unknown or its value is missing, the whole
  // search is refused and does not fall back to the other conditions.
  if (!CampoOU.isEmpty()) {
    const QString campo = CampoOU.trimmed();
    if (rUTILsemVALOR(ConteudoOU) || !rCampoCATALOGADO(t, campo)) return false;
    // The parentheses hold the "and" conditions together as one side of the "or". With two values
    // already collected the new marker gets number 2, which is also its position, so the value
    // must be appended after the text is built.
    onde = u'(' + onde + QStringLiteral(") or ") + campo + QStringLiteral(" =:Param") + campo +
           QString::number(conteudos.size());
    conteudos << ConteudoOU;
  }
  // Sorting by the searched fields alone leaves rows with equal values in no fixed order;
  // NumREGISTRO settles it when the caller asks.
  ArrayString ordem = usados;
  if (ComNUMregistro) ordem << QStringLiteral("NumREGISTRO");
  // The record version is added only while the ComVERSAO flag is on and the server offers it. The
  // star is written with the table name because Firebird does not accept a bare star next to other
  // columns.
  const QString colunas = ComVERSAO && rTabelaCOMversao(t)
                              ? t + QStringLiteral(".*, ") + t + QStringLiteral(".RDB$RECORD_VERSION As ") + CampoVERSAO
                              : QStringLiteral("*");
  sql = QStringLiteral("Select ") + colunas + QStringLiteral(" From ") + t + QStringLiteral(" Where ") + onde +
        QStringLiteral(" Order BY ") + ordem.join(u',');
  return true;
}

// Alias given to RDB$RECORD_VERSION in the selects, and so the field name under which the version
// is read.
const QString TfV1::CampoVERSAO = QStringLiteral("VERSAOdoREGISTRO");

// QIBASE is Qt's driver for Firebird and InterBase. A server that is not connected answers false,
// and its connection is not asked for.
bool TfV1::rTabelaCOMversao(const QString& ioTABELA) {
  const qint32 s = rUTILservidorDAtabela(rUTILtabelaDoSQL(ioTABELA));
  return rServidorCONECTADO(s) && rConexaoSERVIDOR(s).driverName() == QLatin1String("QIBASE");
}

// Runs the same search as rQsLOCATE or rQsLOCATEou but fetches just record numbers and versions
// where the server has them. True does not mean rows were found: a search that cannot be built
// also returns true, with QQs closed. False means the statement did not open.
bool TfV1::rQsVERSOES(TQs& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                      const QString& CampoOU, const QString& ConteudoOU) {
  QQs.rClose();
  QString t, sql;
  ArrayString valores;
  // The flag is off while the text is built, so that it starts with exactly "Select *", which the
  // replacement below relies on. The caller's setting is put back right after, before the early
  // return.
  const bool comVERSAO = std::exchange(ComVERSAO, false);
  const bool montado = CampoOU.trimmed().isEmpty()
                           ? montarLOCATE(ioTABELA, CAMPOs, CONTEUDOs, true, t, sql, valores)
                           : montarLOCATE(ioTABELA, CAMPOs, CONTEUDOs, true, t, sql, valores, CampoOU, ConteudoOU);
  ComVERSAO = comVERSAO;
  if (!montado) return true;
  // Swaps the first 8 characters: "Select * From T" becomes "Select NumREGISTRO,
  // RDB$RECORD_VERSION As VERSAOdoREGISTRO From T". On other servers the full rows are read.
  if (rTabelaCOMversao(t))
    sql.replace(0, QStringLiteral("Select *").size(),
                QStringLiteral("Select NumREGISTRO, RDB$RECORD_VERSION As ") + CampoVERSAO);
  abrir(QQs, t, sql, valores);
  return QQs.rIsOpen();
}

// The QsSYS and single-field forms end here. Closing first means that a search which cannot be
// built does not leave the rows of an earlier one looking like an answer.
bool TfV1::rQsLOCATE(TQs& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                     bool ComNUMregistro) {
  QQs.rClose();
  QString t, sql;
  ArrayString valores;
  if (!montarLOCATE(ioTABELA, CAMPOs, CONTEUDOs, ComNUMregistro, t, sql, valores)) return false;
  return abrir(QQs, t, sql, valores);
}

bool TfV1::rQsLOCATE(TQs& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  return rQsLOCATE(QQs, ioTABELA, CAMPOs, CONTEUDOs, false);
}

// Finds rows that meet all the listed conditions or the single alternative one. True means the
// query opened, possibly with no rows, unlike rQsLOCATE. When the search cannot be built, QQs has
// not been touched and keeps what it had.
bool TfV1::rQsLOCATEou(TQs& QQs, const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                       const QString& CampoOU, const QString& ConteudoOU) {
  QString t, sql;
  ArrayString valores;
  if (CampoOU.trimmed().isEmpty() ||
      !montarLOCATE(ioTABELA, CAMPOs, CONTEUDOs, true, t, sql, valores, CampoOU, ConteudoOU))
    return false;
  QQs.rClose();
  abrir(QQs, t, sql, valores);
  return QQs.rIsOpen();
}
bool TfV1::rQsLOCATE(TQs& QQs, const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO) {
  return rQsLOCATE(QQs, ioTABELA, ArrayString{CAMPO}, ArrayString{CONTEUDO}, false);
}
bool TfV1::rQsLOCATE(TQs& QQs, const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2,
                     const QString& CONTEUDO1, const QString& CONTEUDO2) {
  return rQsLOCATE(QQs, ioTABELA, ArrayString{CAMPO1, CAMPO2}, ArrayString{CONTEUDO1, CONTEUDO2}, false);
}
bool TfV1::rQsLOCATE(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO) {
  return rQsLOCATE(*QsSYS, ioTABELA, CAMPO, CONTEUDO);
}
bool TfV1::rQsLOCATE(const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2, const QString& CONTEUDO1,
                     const QString& CONTEUDO2) {
  return rQsLOCATE(*QsSYS, ioTABELA, CAMPO1, CAMPO2, CONTEUDO1, CONTEUDO2);
}
bool TfV1::rQsLOCATE(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  return rQsLOCATE(*QsSYS, ioTABELA, CAMPOs, CONTEUDOs, false);
}
// INFOLocate alternates field and value: {"COD", "7", "NAME", "Ana"} searches on two fields.
// Requiring i + 1 to be inside the list drops a trailing field that has no value.
bool TfV1::rQsLOCATE(const QString& ioTABELA, const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  for (qsizetype i = 0; i + 1 < INFOLocate.size(); i += 2) {
    campos << INFOLocate[i];
    valores << INFOLocate[i + 1];
  }
  return rQsLOCATE(*QsSYS, ioTABELA, campos, valores, false);
}

// Only prepares the component for the table; opening it is left to the caller. An existing one is
// closed and reused, and a null pointer receives a new one owned by this object.
void TfV1::rTQV1(TTsAndQs*& TQretorno, const QString& ioTABELA) {
  if (!TQretorno)
    TQretorno = new TTsAndQs(this);
  else
    TQretorno->rClose();
  TQretorno->rInicializacao(rUTILtabelaDoSQL(ioTABELA));
}

// Same search as rQsLOCATE, but the result lands in the shared TQsys and rows are ordered by the
// searched fields only.
bool TfV1::rTQsLOCATE(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  TQsys->rClose();
  QString t, sql;
  ArrayString valores;
  if (!montarLOCATE(ioTABELA, CAMPOs, CONTEUDOs, false, t, sql, valores)) return false;
  TQsys->rInicializacao(t);
  // TQsys does not go through abrir, so the failure flag has to be set here for rFalhouLOCATE to
  // give the right answer.
  const bool rodou = TQsys->rIniQuery(sql, valores);
  FalhouLOCATE_ = !rodou;
  return rodou && TQsys->rIsOpen() && TQsys->rRecordCount() > 0;
}

// Takes alternating fields and values like the rQsLOCATE overload, and also ignores a trailing
// field without a value.
bool TfV1::rTQsLOCATE(const QString& ioTABELA, const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  for (qsizetype i = 0; i + 1 < INFOLocate.size(); i += 2) {
    campos << INFOLocate[i];
    valores << INFOLocate[i + 1];
  }
  return rTQsLOCATE(ioTABELA, campos, valores);
}

// Finds rows whose field contains every unaccented word of CONTEUDO, in whatever order they
// appear. Words with an accent are left out of the search, so the result can be wider than the
// text given.
bool TfV1::rQsLOCATEsemACENTO(TQs& QQs, const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO) {
  QQs.rClose();
  FalhouLOCATE_ = false;
  const QString t = rUTILtabelaDoSQL(ioTABELA);
  ArrayString palavras;
  // "São Paulo" leaves only "%Paulo%", bound to :Palavra0. rUTILtextoLIKE prepares the word as
  // literal text and has to stay paired with the LikeESCAPE added to each condition.
  for (const QString& p : CONTEUDO.split(u' ', Qt::SkipEmptyParts))
    if (!rUTILtemACENTO(p)) palavras << QStringLiteral("%") + rUTILtextoLIKE(p) + QStringLiteral("%");
  // If every word had an accent there is nothing left to compare, and the answer is "not found"
  // with no statement run.
  if (palavras.isEmpty() || !rCampoCATALOGADO(t, CAMPO)) return false;
  const QString campo = CAMPO.trimmed();
  QStringList condicoes;
  for (qsizetype i = 0; i < palavras.size(); ++i)
    condicoes << u'(' + campo + QStringLiteral(" LIKE :Palavra") + QString::number(i) + LikeESCAPE + u')';
  const QString sql = QStringLiteral("Select * From ") + t + QStringLiteral(" Where ") +
                      condicoes.join(QStringLiteral(" and ")) + QStringLiteral(" Order BY ") + campo;
  return abrir(QQs, t, sql, palavras);
}

bool TfV1::rQsLOCATEsemACENTO(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO) {
  return rQsLOCATEsemACENTO(*QsSYS, ioTABELA, CAMPO, CONTEUDO);
}

// The flag for text values is ignored: values are bound, so the SQL needs no quotes around them.
bool TfV1::rQsLOCATEin(TQs& QQs, const QString& ioTABELA, const QString& CAMPO, const ArrayString& CONTEUDOs,
                       bool /*IsALPHA*/) {
  QQs.rClose();
  FalhouLOCATE_ = false;
  const QString t = rUTILtabelaDoSQL(ioTABELA);
  const ArrayString valores = preenchidos(CONTEUDOs);
  // An empty list would produce "IN ()", which is not valid SQL, so it ends here as "not found".
  // Blank values were already dropped: {"10", "", "20"} becomes IN (:Valor0,:Valor1) with "10" and
  // "20".
  if (valores.isEmpty() || !rCampoCATALOGADO(t, CAMPO)) return false;
  const QString campo = CAMPO.trimmed();
  const QString sql = QStringLiteral("Select * From ") + t + QStringLiteral(" Where ") + campo +
                      QStringLiteral(" IN (") + marcadores(QStringLiteral("Valor"), valores, t, campo) +
                      QStringLiteral(") Order BY ") + campo;
  return abrir(QQs, t, sql, valores);
}

bool TfV1::rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO, const ArrayString& CONTEUDOs, bool IsALPHA) {
  return rQsLOCATEin(*QsSYS, ioTABELA, CAMPO, CONTEUDOs, IsALPHA);
}
bool TfV1::rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO, const ArrayString& CONTEUDOs) {
  return rQsLOCATEin(*QsSYS, ioTABELA, CAMPO, CONTEUDOs, false);
}

// A row must match one value from each list. If either list has no usable value the search is
// refused, not reduced to the other field. The two flags are ignored, as in the single-field form.
bool TfV1::rQsLOCATEin(TQs& QQs, const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2,
                       const ArrayString& CONTEUDOs1, const ArrayString& CONTEUDOs2, bool, bool) {
  QQs.rClose();
  FalhouLOCATE_ = false;
  const QString t = rUTILtabelaDoSQL(ioTABELA);
  const ArrayString um = preenchidos(CONTEUDOs1), dois = preenchidos(CONTEUDOs2);
  if (um.isEmpty() || dois.isEmpty() || !rCampoCATALOGADO(t, CAMPO1) || !rCampoCATALOGADO(t, CAMPO2)) return false;
  const QString c1 = CAMPO1.trimmed(), c2 = CAMPO2.trimmed();
  // The prefixes ValorA and ValorB keep the two sets of markers apart, since both count from 0.
  // The values are later passed as um + dois, in the order the markers appear in the text.
  const QString sql = QStringLiteral("Select * From ") + t + QStringLiteral(" Where (") + c1 + QStringLiteral(" IN (") +
                      marcadores(QStringLiteral("ValorA"), um, t, c1) + QStringLiteral(")) and (") + c2 +
                      QStringLiteral(" IN (") + marcadores(QStringLiteral("ValorB"), dois, t, c2) +
                      QStringLiteral(")) Order BY ") + c1 + u',' + c2;
  return abrir(QQs, t, sql, um + dois);
}

bool TfV1::rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2,
                       const ArrayString& CONTEUDOs1, const ArrayString& CONTEUDOs2, bool IsALPHA1, bool IsALPHA2) {
  return rQsLOCATEin(*QsSYS, ioTABELA, CAMPO1, CAMPO2, CONTEUDOs1, CONTEUDOs2, IsALPHA1, IsALPHA2);
}
bool TfV1::rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2,
                       const ArrayString& CONTEUDOs1, const ArrayString& CONTEUDOs2, bool IsALPHA) {
  return rQsLOCATEin(*QsSYS, ioTABELA, CAMPO1, CAMPO2, CONTEUDOs1, CONTEUDOs2, IsALPHA, IsALPHA);
}
bool TfV1::rQsLOCATEin(const QString& ioTABELA, const QString& CAMPO1, const QString& CAMPO2,
                       const ArrayString& CONTEUDOs1, const ArrayString& CONTEUDOs2) {
  return rQsLOCATEin(*QsSYS, ioTABELA, CAMPO1, CAMPO2, CONTEUDOs1, CONTEUDOs2, false, false);
}

// Core of the rQsLikeLOCATE and rQsLOCATEallLIKE forms, working on QsSYS. Unlike montarLOCATE it
// still runs when no field has a usable value: the select then has only the conditions kept from
// the reference, or none at all, and returns the whole table.
bool TfV1::like(const QString& ioTABELA, const ArrayString& Parametros, const ArrayString& CAMPOs,
                const ArrayString& CONTEUDOs, bool Conter) {
  QsSYS->rClose();
  FalhouLOCATE_ = false;
  const QString t = rUTILtabelaDoSQL(ioTABELA);
  ArrayString campos = CAMPOs, valores = CONTEUDOs;
  rSoCAMPOsEXISTs(t, campos, valores);
  ArrayString condicoes, usados, padroes;
  // The conditions the reference itself carries stay, with their own values first.
  QString mantidas;
  if (ioTABELA.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
    ArrayString partes;
    rUTILwhereDoSQL(partes, ioTABELA, false, mantidas);
  }
  for (qsizetype i = 0; i < campos.size(); ++i)
    if (rUTILnotEMPTY(valores[i])) {
      const QString campo = campos[i].trimmed();
      // The marker number is the count of fields used so far, so it must be read before the field
      // is appended below. A skipped field leaves no gap in the numbering.
      condicoes << u'(' + campo + QStringLiteral(" LIKE :Padrao") + campo + QString::number(usados.size()) +
                       LikeESCAPE + u')';
      usados << campo;
      const QString literal = rUTILtextoLIKE(valores[i]);
      // With Conter, "abc" becomes "%abc%" and matches anywhere in the field; without it, "abc%"
      // matches only at the start.
      padroes << (Conter ? QStringLiteral("%") + literal + QStringLiteral("%") : literal + QStringLiteral("%"));
    }
  QString where = condicoes.join(QStringLiteral(" and "));
  // Kept conditions go before the new ones: "ATIVO = :A" and a search on NAME give "ATIVO = :A and
  // (NAME LIKE :PadraoNAME0 ...)". The values are joined in the same order at the end.
  if (!mantidas.trimmed().isEmpty())
    where = where.isEmpty() ? mantidas.trimmed() : mantidas.trimmed() + QStringLiteral(" and ") + where;
  QString sql = QStringLiteral("Select * From ") + t;
  if (!where.isEmpty()) sql += QStringLiteral(" Where ") + where;
  if (!usados.isEmpty()) sql += QStringLiteral(" Order BY ") + usados.join(u',');
  ArrayString todos;
  // The caller's parameters belong to the kept conditions, so without those there is no marker to
  // receive them and they are left out. Entries equal to the VAZIOsys marker stand for "no
  // parameter" and are skipped.
  if (!mantidas.trimmed().isEmpty())
    for (const QString& p : Parametros)
      if (p.trimmed().compare(VAZIOsys, Qt::CaseInsensitive) != 0) todos << p;
  return abrir(*QsSYS, t, sql, todos + padroes);
}

bool TfV1::rQsLikeLOCATE(const QString& ioTABELA, const ArrayString& Parametros, const ArrayString& CAMPOs,
                         const ArrayString& CONTEUDOs) {
  return like(ioTABELA, Parametros, CAMPOs, CONTEUDOs, false);
}
bool TfV1::rQsLikeLOCATE(const QString& ioTABELA, const ArrayString& Parametros, const QString& CAMPO,
                         const QString& CONTEUDO) {
  return like(ioTABELA, Parametros, {CAMPO}, {CONTEUDO}, false);
}
bool TfV1::rQsLikeLOCATE(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO) {
  return like(ioTABELA, VazioSYS, {CAMPO}, {CONTEUDO}, false);
}
bool TfV1::rQsLOCATEallLIKE(const QString& ioTABELA, const ArrayString& Parametros, const ArrayString& CAMPOs,
                            const ArrayString& CONTEUDOs) {
  return like(ioTABELA, Parametros, CAMPOs, CONTEUDOs, true);
}
bool TfV1::rQsLOCATEallLIKE(const QString& ioTABELA, const ArrayString& Parametros, const QString& CAMPO,
                            const QString& CONTEUDO) {
  return like(ioTABELA, Parametros, {CAMPO}, {CONTEUDO}, true);
}
bool TfV1::rQsLOCATEallLIKE(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO) {
  return like(ioTABELA, VazioSYS, {CAMPO}, {CONTEUDO}, true);
}

// ---------------------------------------------------------------------------
// Other operations

QString TfV1::rDigitoCF_OP(const QString& ESTADO) const {
  for (const auto& [uf, digito] : CF_OPporESTADO)
    if (uf.compare(ESTADO.trimmed(), Qt::CaseInsensitive) == 0) return digito;
  // A state that is blank or not in the list gets 5.
  return QStringLiteral("5");
}

// Looks up the description of each fiscal code in CF_OP and rewrites the codes for the given
// state. Results are added to the caller's two lists, which are not cleared, and entries already
// there are not repeated. The lookups run on QsSYS, so its previous rows are lost.
void TfV1::rCF_OP(const QString& ioTABELAcodigoFISCAL, const QString& CF_OP, const QString& ESTADO,
                  ArrayString& ArrayCF_OP, ArrayString& ArrayNATUREZA_DA_OPERACAO) {
  if (CF_OP.isEmpty()) return;
  ArrayString pecas;
  rUTILfatiarTEXTO(pecas, CF_OP, 4, true);
  ArrayString naturezas;
  for (QString& p : pecas) {
    // Puts the dot after the first digit, so that "5102" is searched as "5.102".
    p = p.left(1) + u'.' + p.mid(1);
    bool achou = rQsLOCATEallLIKE(ioTABELAcodigoFISCAL, QStringLiteral("CF_OP"), p);
    // Second try without the leading digit and dot: "102" finds the code under another first
    // digit. Codes found by neither try still reach ArrayCF_OP but bring no description.
    if (!achou) achou = rQsLOCATEallLIKE(ioTABELAcodigoFISCAL, QStringLiteral("CF_OP"), p.mid(2));
    if (achou) {
      const QString n = QsSYS->rAsString(QStringLiteral("NATUREZA_DA_OPERACAO"));
      if (!naturezas.contains(n)) naturezas << n;
    }
  }
  const QString digito = rDigitoCF_OP(ESTADO);
  // Done after the lookups, which need the digit the caller gave. For RJ the digit is 6 and
  // "5.102" becomes "6.102". Pieces that differed only in the first digit are now equal, and the
  // test below keeps one of them.
  for (QString& p : pecas) p = digito + p.mid(1);
  for (const QString& p : pecas)
    if (!ArrayCF_OP.contains(p, Qt::CaseInsensitive)) ArrayCF_OP << p;
  for (const QString& n : naturezas)
    if (!ArrayNATUREZA_DA_OPERACAO.contains(n, Qt::CaseInsensitive)) ArrayNATUREZA_DA_OPERACAO << n;
}

// Moves the tables listed in TabelasDIARIOsys to another server. The catalogue entries are changed
// before the handlers are called, so a handler that looks up one of these tables already sees the
// new server.
void TfV1::rSetSERVERdiario(qint32 nSERVIDOR) {
  ServidorDIARIOsys = nSERVIDOR;
  for (TabelasLIST& t : TabelasSYS)
    for (const QString& d : TabelasDIARIOsys)
      if (rUTILigual(t.Tabela, d)) t.nSERVIDOR = nSERVIDOR;
  // A handler may add or drop handlers: walk a copy.
  const QList<TIPOprocedureMETHODintAS2> handlers = NewSERVERsys;
  for (const TIPOprocedureMETHODintAS2& h : handlers)
    if (h) h(nSERVIDOR, TabelasDIARIOsys, VazioSYS);
}

// Goes through the whole catalogue four times, not four times per table, so a statement that fails
// in one pass is run again after the other tables have had their turn. Results are not checked and
// one failing table does not stop the rest. QsTMP is left on the last table.
void TfV1::rCriarTRIGGERgenerator() {
  for (int passo = 0; passo < 4; ++passo)
    for (qsizetype i = 0; i < TabelasSYS.size(); ++i) {
      const QString t = TabelasSYS[i].Tabela;
      QsTMP->rClose();
      QsTMP->rInicializacao(t);
      QsTMP->rVERcreateQUERY();
      QsTMP->rExecSQL(QStringLiteral("Select NumREGISTRO,IdentificadorUNIVERSAL From ") + t +
                          QStringLiteral(" Order BY NumREGISTRO"),
                      VazioSYS, false);
      QsTMP->rExecSQL(rComandoGENERATOR(t), VazioSYS, false);
      QsTMP->rExecSQL(rComandoTRIGGER(t), VazioSYS, false);
    }
}

// ---------------------------------------------------------------------------
// Table creation

bool TfV1::rCreateTableMSAccess97(const QString& sys, const QString& t, qint32 n, bool FULLstring, bool QTDregistros) {
  // The MSAccess97, SQLserver7, MySQL and InterBASE creators all end in rCriarTABELAsql, and the
  // matching additions in rAlterTABELAadd. The method name does not select a dialect; only the
  // server number n is passed on, and it moves to the first position.
  return rCriarTABELAsql(n, sys, t, FULLstring, QTDregistros);
}
bool TfV1::rCreateTableMSAccess97(const QString& sys, const QString& t, qint32 n) {
  return rCriarTABELAsql(n, sys, t, false, true);
}
// The catalogue name is not used by the methods that alter tables; the physical name t and the
// field list are enough.
bool TfV1::rAlterTableMSAccess97add(const QString&, const QString& t, const ArrayInfoField& CAMPOS, qint32 n,
                                    bool FULLstring) {
  return rAlterTABELAadd(n, t, CAMPOS, FULLstring);
}
bool TfV1::rCreateTableSQLserver7(const QString& sys, const QString& t, qint32 n) { return rCriarTABELAsql(n, sys, t); }
bool TfV1::rAlterTableSQLserver7ADD(const QString&, const QString& t, const ArrayInfoField& CAMPOS, qint32 n) {
  return rAlterTABELAadd(n, t, CAMPOS);
}
bool TfV1::rCreateTableMySQL(const QString& sys, const QString& t, qint32 n) { return rCriarTABELAsql(n, sys, t); }
bool TfV1::rAlterTableMySQLadd(const QString&, const QString& t, const ArrayInfoField& CAMPOS, qint32 n) {
  return rAlterTABELAadd(n, t, CAMPOS);
}
bool TfV1::rCreateTableInterBASE(const QString& sys, const QString& t, qint32 n) { return rCriarTABELAsql(n, sys, t); }
bool TfV1::rAlterTableInterBASEadd(const QString&, const QString& t, const ArrayInfoField& CAMPOS, qint32 n) {
  return rAlterTABELAadd(n, t, CAMPOS);
}
bool TfV1::rAlterTableInterBASEtipo(const QString&, const QString& t, const ArrayInfoField& CAMPOS, qint32 n) {
  return rAlterTABELAtipo(n, t, CAMPOS);
}
bool TfV1::rAlterTableInterBASEdelete(const QString&, const QString& t, const ArrayInfoField& CAMPOS, qint32 n) {
  return rAlterTABELAdelete(n, t, CAMPOS);
}
bool TfV1::rCreateINDEXsqlPADRAO(const QString&, const QString& t, qint32 n, const ArrayInfoIndex& INDICES,
                                 const ArrayString& IndicesTEMP) {
  return rCriarINDICEsSQL(n, t, INDICES, IndicesTEMP);
}

// The range check protects the indexing below and also covers the overload that takes a name,
// where an unknown table arrives as an index outside the catalogue.
bool TfV1::rCreateTABLEparadox(qint32 NUMsysTABELA, const QString& TabelaDESTINO, bool FULLstring, bool QTDregistros,
                               qint32 QTDCamposAUX, const QString& TIPOcamposAUX, const ArrayString& CAMPOsADD) {
  if (NUMsysTABELA < 0 || NUMsysTABELA >= TabelasSYS.size()) return false;
  // The options are filled by position, so this list depends on the order of the members of
  // OpcoesTABELAlocal. The first two are both bool, and swapping them would still compile.
  return rCriarTABELAlocal(TabelasSYS[NUMsysTABELA].Tabela, TabelaDESTINO,
                           {FULLstring, QTDregistros, QTDCamposAUX, TIPOcamposAUX, CAMPOsADD, false});
}
bool TfV1::rCreateTABLEparadox(const QString& sys, const QString& TabelaDESTINO, bool FULLstring, bool QTDregistros,
                               qint32 QTDCamposAUX, const QString& TIPOcamposAUX) {
  return rCreateTABLEparadox(rUTILindexTABELA(sys), TabelaDESTINO, FULLstring, QTDregistros, QTDCamposAUX,
                             TIPOcamposAUX, VazioSYS);
}
bool TfV1::rCreateINDEXparadox(const QString& sys, const QString& t, const ArrayString& IndicesTEMP) {
  return rCriarINDICEsLOCAL(sys, t, IndicesTEMP);
}
bool TfV1::rCreateTABLEmultPARADOX(const ArrayString& ioTabelas, const QString& TabelaD, bool FullString,
                                   bool QTDregistros, bool RepetirCAMPOS, qint32 QTDCamposAUX,
                                   const QString& TIPOcamposAUX, const ArrayString& CAMPOsADD) {
  // RepetirCAMPOS comes before the auxiliary fields in the parameters but last in the options.
  return rCriarTABELAlocalMULT(ioTabelas, TabelaD,
                               {FullString, QTDregistros, QTDCamposAUX, TIPOcamposAUX, CAMPOsADD, RepetirCAMPOS});
}
// Passes the name straight to rCriarTABELAlocal, without the catalogue index check made by
// rCreateTABLEparadox.
bool TfV1::rCreateTABLEclientDATAset(const QString& sys, const QString& t, bool FULLstring, bool QTDregistros,
                                     qint32 QTDCamposAUX, const QString& TIPOcamposAUX, const ArrayString& CAMPOsADD) {
  return rCriarTABELAlocal(sys, t, {FULLstring, QTDregistros, QTDCamposAUX, TIPOcamposAUX, CAMPOsADD, false});
}
bool TfV1::rCreateINDEXclientDATAset(const QString& sys, const QString& t, const ArrayString& IndicesTEMP) {
  // An empty t means the table carries the catalogue name itself.
  return rCriarINDICEsLOCAL(sys, t.isEmpty() ? sys : t, IndicesTEMP);
}
bool TfV1::rCreateTABLEclientDATAsetMULT(const ArrayString& ioTabelas, const QString& TabelaDESTINO, bool FullString,
                                         bool QTDregistros, bool RepetirCAMPOS, qint32 QTDCamposAUX,
                                         const QString& TIPOcamposAUX, const ArrayString& CAMPOsADD) {
  return rCreateTABLEmultPARADOX(ioTabelas, TabelaDESTINO, FullString, QTDregistros, RepetirCAMPOS, QTDCamposAUX,
                                 TIPOcamposAUX, CAMPOsADD);
}
// The leading :: selects the free function; without it the method would call itself without end.
void TfV1::rCreateROLE() { ::rCreateROLE(); }
