/*
 * Implements a dataset component that serves several database libraries through one interface,
 * choosing by TipoTABLEs and the library's profile. Statements, copies and locates go through one
 * executor, which rIniLIBRARY points at the current library before each use. SQLatual and
 * PARAMsATUAL hold the last statement and its parameters, and rNewOrderBY builds a newly ordered
 * select from them. On top of these sit walks that turn rows into item lists, the unpacking of a
 * zipped blob to disk, and schema changes that close the dataset around the Alter Table.
 */
#include "data/tqs.h"

#include "core/texto/arrays.h"
#include "core/catalogo/catalogo.h"
#include "core/arquivos/compressao.h"
#include "core/catalogo/itensdoc.h"
#include "core/catalogo/datasets.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/localizar.h"
#include "data/mensagens.h"
#include "data/perfis.h"

#include <QFile>
#include <QSaveFile>

// The executor is bound before a query can be created. The dataset is made here only when the
// system is already running; otherwise criarAOvincular or rVERcreateQUERY makes it later. The
// registered callback captures this, so the registration must not outlive the component.
TQs::TQs(QObject* AOwner) : TQsCOMUM(AOwner, QStringLiteral("TQs")) {
  // The executor reaches back into this component only.
  ligarEXECUTOR(executor_);
  if (IniciouSYS == SistemaRODANDO) rCreateQUERY();
  rUTILregistrarDATASETcomponente(this, [this] { rClose(); });
}

// The registration is withdrawn first, so the stored callback cannot reach a component half
// destroyed; only then are the datasets closed.
TQs::~TQs() {
  rUTILretirarDATASETcomponente(this);
  rClose();
}

void TQs::rCreateQUERY() { criarDATASET(false); }

// Creates only when the current library has no object yet, so an existing one is kept and repeated
// calls are harmless.
void TQs::rVERcreateQUERY() {
  if (!rObjetoDA(TipoTABLEs)) rCreateQUERY();
}

void TQs::vincularSERVIDOR(qint32 NUMdoSERVIDOR) {
  if (IsBLOCOsys) BlocosSYS.NUMEROdoSERVIDOR = NUMdoSERVIDOR;
  TQsCOMUM::vincularSERVIDOR(NUMdoSERVIDOR);
}

// While the system is running, linking creates the query whatever the profile says; before that,
// only a profile with CriaAoLIGAR does.
void TQs::criarAOvincular(const PerfilBIBLIOTECA& Perfil) {
  if (Perfil.CriaAoLIGAR || IniciouSYS == SistemaRODANDO) rCreateQUERY();
}

void TQs::rIniLIBRARY() { apontarEXECUTOR(executor_); }

// ---------------------------------------------------------------------------
// Statements

bool TQs::rExecSQL(const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) {
  rIniLIBRARY();
  // The statement and its parameters are kept before the profile is checked, so they are
  // remembered even when the library does not route through the query and the result is false.
  SQLatual = SQL;
  PARAMsATUAL = ContemParam;
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(TipoTABLEs);
  if (!perfil.RoteadaPELAquery) return false;
  return executor_.rExecutarSQL(TipoTABLEs, rObjetoDA(TipoTABLEs), SQL, ContemParam, ExibirMENSAGEM);
}

void TQs::rFiltro(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) { filtrar(CAMPOs, CONTEUDOs); }

// Only the condition of the last statement survives: its column list gives way to "Select *", and
// its parameters are sent again because the condition may still refer to them. When a name is
// refused nothing runs and SQLatual stays as it was.
void TQs::rNewOrderBY(const ArrayString& OrderBYcampos) {
  if (PARAMsATUAL.isEmpty()) PARAMsATUAL = VazioSYS;
  QString condicao;
  rUTILwhereClausula(SQLatual, condicao);
  const QString sql = QStringLiteral("Select * From ") + NOMEdaTABELA + condicao + rUTILorderBY(OrderBYcampos, true);
  if (!nomesVALIDOs(sql, OrderBYcampos)) return;
  // A copy is passed because rExecSQL assigns its argument to PARAMsATUAL, and the argument would
  // otherwise be that very member.
  rExecSQL(sql, ArrayString(PARAMsATUAL), true);
}

bool TQs::rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM) {
  return rSQLexec(SQL, PARAMETROs, TIPOsPARAM, true);
}

bool TQs::rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM,
                   bool ExibirMENSAGEM) {
  rIniLIBRARY();
  SQLatual = SQL;
  if (!rPerfilBIBLIOTECA(TipoTABLEs).ExecucaoTIPADA) return false;
  return executor_.rSQLexecutar(rObjetoDA(TipoTABLEs), SQL, PARAMETROs, TIPOsPARAM, ExibirMENSAGEM);
}

void TQs::rCopy(const QString& TabelaORIGEM, const QString& TabelaDESTINO, const QString& WHERE,
                const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM) {
  rIniLIBRARY();
  if (!rPerfilBIBLIOTECA(TipoTABLEs).ExecucaoTIPADA) return;
  executor_.rCopiar(rObjetoDA(TipoTABLEs), TabelaORIGEM, TabelaDESTINO, WHERE, PARAMETROs, TIPOsPARAM);
}

// ---------------------------------------------------------------------------
// State of the dataset

void TQs::rClose() { fecharDATASETs(rOrdemFECHAMENTO()); }

bool TQs::rRefreshDADOs() { return refrescarDATASET(); }

bool TQs::rRefresh() { return refrescarDEnovo(); }

// ---------------------------------------------------------------------------
// Locate

// Every library's locate member is the executor's one key locate; ABS, without a
// dataset, finds nothing.

bool TQs::rLocate(const QString& Campos, const ArrayString& Contem) {
  rIniLIBRARY();
  TDataSet* d = rDataSET();
  return d && executor_.rLocalizar(d, Campos, Contem);
}

bool TQs::rLocate(const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY) {
  rIniLIBRARY();
  TDataSet* d = rDataSET();
  return d && executor_.rLocalizar(d, Campos, Contem, PartialKEY);
}

bool TQs::rLocate(const ArrayString& INFOLocate) {
  rIniLIBRARY();
  TDataSet* d = rDataSET();
  return d && executor_.rLocalizar(d, INFOLocate);
}

bool TQs::rLocate(const QString& Campo, const QString& Contem) { return rLocate(ArrayString{Campo, Contem}); }

// The key fields are this component's, the values come from the current row of Origem, which
// therefore needs fields of the same names. They are laid out as name, value, name, value, the
// form the one-list rLocate takes.
bool TQs::rLocate(TQs& Origem) {
  ArrayString pares;
  for (const QString& c : eCamposCHAVE()) pares << c << Origem.rAsString(c);
  return rLocate(pares);
}

bool TQs::rSoftLOCATE(const ArrayString& Campos, const ArrayString& Contem) { return rLocate(Campos, Contem, true); }

// The partial-key locate takes names and values in two parallel lists, so the alternating pairs
// are split first.
bool TQs::rSoftLOCATE(const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  rParesINFOLocate(INFOLocate, campos, valores);
  return rSoftLOCATE(campos, valores);
}

bool TQs::rSoftLOCATE(const QString& Campo, const QString& Contem) { return rSoftLOCATE(ArrayString{Campo, Contem}); }

// An empty number leaves the cursor where it is.
void TQs::rGoto(const QString& NumRegistro) {
  if (rUTILnotEMPTY(NumRegistro)) rLocate(ArrayString{QStringLiteral("NumRegistro"), NumRegistro});
}

// Puts the current record number on top of a stack; rPushRecno is the one that returns to it and
// takes it off. Calls nest, the last saved being the first restored.
void TQs::rPopRECNO() { PopPushRecno << rAsString(QStringLiteral("NumRegistro")); }

void TQs::rPushRecno() {
  if (PopPushRecno.isEmpty()) return;
  rGoto(PopPushRecno.last());
  PopPushRecno.removeLast();
}

void TQs::rGetREGISTRO() { rGetREGISTRO(CAMPOsTABELAsys, CONTEUDOsTABELAsys); }

// ---------------------------------------------------------------------------
// Item lists

void TQs::rGETioITENs(AioITENS& ITENs, qint32 DECIMAIsPRECO, qint32 DECIMAIsQUANTIDADE) {
  // Emptied before the dataset is checked, so without a dataset the caller gets an empty list and
  // not the old items. The walk leaves the cursor at the end.
  rUTILliberarITENS(ITENs);
  if (!rDataSET()) return;
  for (rFirst(); rNotEOF(); rNext())
    rUTILaddITEMverdana2(ITENs, QStringLiteral("ITEM"), rAsString(QStringLiteral("GRUPO")), 2, DECIMAIsQUANTIDADE,
                         DECIMAIsPRECO, rAsString(QStringLiteral("QUANTIDADE")), rAsString(QStringLiteral("PRECO")),
                         rAsString(QStringLiteral("UNIDADE")), rAsString(QStringLiteral("DESCRICAO")),
                         rAsString(QStringLiteral("CODIGO")));
}

// Fills the entry of CHAVE from the rows, after clearing what the list held under that key. The
// entry gets its key, code and group even when there is no dataset to take items from.
void TQs::rSetAioITENS(ITENSdocs& ListaITENSdocs, const QString& CHAVE, const QString& GRUPO, const QString& CODIGO) {
  rUTILlimparITENSchave(ListaITENSdocs, CHAVE);
  // The first entry with an empty key is reused, and the list grows only when there is none: keys
  // "A", "", "B" give n = 1, while "A", "B" give n = 2 and one entry is appended.
  qsizetype n = 0;
  while (n < ListaITENSdocs.size() && !rUTILisEMPTY(ListaITENSdocs[n].CHAVE)) ++n;
  if (n == ListaITENSdocs.size()) ListaITENSdocs.append(regITENSdocs{});
  // This reference points into the list, so nothing may be appended to the list while it is in
  // use.
  regITENSdocs& e = ListaITENSdocs[n];
  e.CHAVE = CHAVE;
  e.CODIGO = CODIGO;
  e.GRUPO = GRUPO;
  if (!rDataSET()) return;
  // The price column is optional; it is looked up once before the walk, and without it each item
  // gets an empty price.
  const bool temPRECO = rFieldEXISTs(QStringLiteral("PRECO"));
  for (rFirst(); rNotEOF(); rNext())
    rUTILaddITEMverdana(e.ITENS, CHAVE, rAsString(QStringLiteral("GRUPO")), 2, 2, 2,
                        rAsString(QStringLiteral("QUANTIDADE")),
                        temPRECO ? rAsString(QStringLiteral("PRECO")) : QString(), rAsString(QStringLiteral("UNIDADE")),
                        rAsString(QStringLiteral("DESCRICAO")), rAsString(QStringLiteral("REFERENCIA")),
                        rAsString(QStringLiteral("CODIGO_DE_BARRA")), rAsString(QStringLiteral("CODIGO")));
}

// ---------------------------------------------------------------------------
// Blobs

qint32 TQs::rGetUnzipBLOB(const QString& CAMPO, const QString& PathFILEunzipDESTINO) {
  if (rBlobEMPTY(CAMPO)) return 2;
  try {
    const QString zip = DirTEMPsys + QStringLiteral("UnzipBLOB.ZIP");
    QSaveFile f(zip);
    const QByteArray bytes = rFieldByNAME(CAMPO)->AsBytes();
    // The order matters: QSaveFile puts the file under its final name only at commit, which is
    // reached only after a full write, so the unpacking below never opens a partial zip.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) return 0;
    rUTILdescomprimirARQUIVO(zip, PathFILEunzipDESTINO);
    return QFile::exists(PathFILEunzipDESTINO) ? 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// ---------------------------------------------------------------------------
// Schema

namespace {

// A plain column name: a name a statement may hold, without a table part.
bool nomeDEcoluna(const QString& nome) { return !nome.contains(u'.') && rNomeSQLvalido(nome); }

// What follows "Alter Table <table>" for the kind and the type letter.
QString colunaNOVA(TTIPOsDADOs Tipo, const QString& CAMPO, const QString& TIPO, qint32 TAMANHO, qint32 DECIMAIS) {
  const QString tamanho = QString::number(TAMANHO);
  if (Tipo == IsFireBIRD || Tipo == IsMySQL) {
    const QString add = QStringLiteral(" Add ") + CAMPO;
    if (TIPO == u"C") return add + QStringLiteral(" VarChar(") + tamanho + u')';
    if (TIPO == u"D") return add + QStringLiteral(" DATE");
    if (TIPO == u"N") {
      // One to four decimals all share Numeric(17,4), and five or more set their own scale: 2
      // gives Numeric(17,4), 6 gives Numeric(17,6), 0 gives Integer.
      if (DECIMAIS >= 5) return add + QStringLiteral(" Numeric(17,") + QString::number(DECIMAIS) + u')';
      if (DECIMAIS <= 0) return add + QStringLiteral(" Integer");
      return add + QStringLiteral(" Numeric(17,4)");
    }
    if (TIPO == u"M")
      return add +
             (Tipo == IsMySQL ? QStringLiteral(" MEDIUMBLOB") : QStringLiteral(" BLOB SUB_TYPE 1 SEGMENT SIZE 120"));
    if (TIPO == u"G")
      return add + (Tipo == IsMySQL ? QStringLiteral(" MEDIUMBLOB") : QStringLiteral(" BLOB SUB_TYPE 0"));
    return QString();
  }
  if (Tipo == IsACCESS) {
    const QString add = QStringLiteral(" Add COLUMN ") + CAMPO;
    if (TIPO == u"C") return add + QStringLiteral(" VarChar(") + tamanho + QStringLiteral(") NULL");
    if (TIPO == u"D") return add + QStringLiteral(" DateTime NULL");
    // Access gets only two numeric types, so the number of decimals matters only as zero or more
    // than zero.
    if (TIPO == u"N") return add + (DECIMAIS <= 0 ? QStringLiteral(" Int NULL") : QStringLiteral(" Float NULL"));
    if (TIPO == u"M") return add + QStringLiteral(" Memo NULL");
    if (TIPO == u"G") return add + QStringLiteral(" Image NULL");
  }
  return QString();
}

}  // namespace

bool TQs::rAlterTABLE(const QString& CAMPO, const QString& TIPO, qint32 TAMANHO, qint32 DECIMAIS) {
  // Closed before the table is altered and again after the attempt, whether it worked or not, so
  // no dataset stays open with the old columns.
  rClose();
  const QString sql =
      QStringLiteral("Alter Table ") + NOMEdaTABELA + colunaNOVA(TipoDADOs, CAMPO, TIPO, TAMANHO, DECIMAIS);
  // The names go into the statement as written: only plain ones may.
  if (!nomeDEcoluna(CAMPO)) {
    rAvisarFALHAcomando(true, sql, QStringLiteral("nome de coluna inválido"));
    return false;
  }
  // The column name was checked alone above; this checks the whole statement, table name included,
  // before a transaction is opened.
  if (!nomesVALIDOs(sql, {})) return false;
  bool ok = false;
  try {
    TransacaoCOMPONENTE transacao(*this);
    // Confirmar is reached only when the statement succeeded, and both must succeed for a true
    // result. The transaction object ends with the try block, before the closing below.
    ok = rExecSQL(sql) && transacao.Confirmar();
  } catch (const std::exception&) {
    ok = false;
  }
  rClose();
  return ok;
}

bool TQs::rAddCAMPO(const QString& CAMPO, const QString& TIPO, qint32 TAMANHO, qint32 DECIMAIS) {
  return rAlterTABLE(CAMPO, TIPO, TAMANHO, DECIMAIS);
}
