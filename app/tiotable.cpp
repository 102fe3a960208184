/*
 * Registers a table declaration in TabelasSYS and brings the database in line with it. Setting the
 * table name while the system runs leads through rInicializacao to rCreateTABLEsys, which imports
 * an old Paradox file, checks a table already marked or found, or creates a new one. The checks
 * rely on the .STC mark and on the caches CAMPOS.INI, INDICES.INI and TAMANHO.INI, so that columns
 * and indexes already marked there are not looked up in the database again. A column or index
 * added to an existing table sets ReiniciarSYS. Fields, indexes and the force flag must be set
 * before the name, because registration reads them at once.
 */
#include "app/tiotable.h"
#include "app/criatabelas.h"

#include "app/autocodigo.h"
#include "app/esquemabanco.h"
#include "app/paradoxantigo.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/estado/deferred.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/lists.h"
#include "ui/controles/menus.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "data/ttsandqs.h"
#include "platform/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace {

QString arquivoCACHE(const char* nome) { return DirTRABsys + QString::fromLatin1(nome); }
// File names are appended to this folder directly, so DirSTRUCTsys has to end with a separator, as
// the fallback does.
QString pastaSTRUCT() { return DirSTRUCTsys.isEmpty() ? DirTRABsys + QStringLiteral("Struct/") : DirSTRUCTsys; }
// The mark that CAMPOS.INI and INDICES.INI hold for a column or index found in the database;
// TAMANHO.INI holds widths instead.
const QString SimCACHE = QStringLiteral("S");

// The catalogue's columns (upper-case names) and sizes of the system table.
bool letraC(const InfoField& c) { return c.Tipo.toUpper() == QLatin1Char('C'); }

}  // namespace

// Builds the catalogue entry without adding it to TabelasSYS; that is left to the caller. An empty
// user name falls back to the system name.
TabelasLIST rEntradaCATALOGO(const QString& NomeTABELAsys, const QString& NomeTABELAusuario, const QStringList& Campos,
                             const QStringList& Indices) {
  TabelasLIST entrada;
  entrada.Tabela = rUTILmaiusculo(NomeTABELAsys);
  entrada.nSERVIDOR = 1;
  entrada.TABELAusuario = NomeTABELAusuario.isEmpty() ? NomeTABELAsys : NomeTABELAusuario;
  rUTILlerCAMPOsDEF(Campos.join(QStringLiteral("\r\n")), entrada.CAMPOS);
  // Each line is one index, its columns parted by semicolons: "NUM_CLIENTE;CODIGO" gives a single
  // index over two columns, not two indexes.
  for (const QString& linha : Indices) {
    ArrayString nomes;
    rUTILsplit(nomes, linha, QStringLiteral(";"));
    rUTILaddINDICE(entrada.INDICES, nomes, NomeTABELAsys);
  }
  return entrada;
}

// Outside a running system the object is only a holder of names and lists, and nothing is
// scheduled. The scheduled calls hold a QPointer because the schema form may be freed before they
// run; the pointer is then null and the call does nothing.
TioTable::TioTable(QObject* AOwner) : QObject(AOwner) {
  TipoDADOs = TipoDADOsSYS;
  if (IniciouSYS != SistemaRODANDO) return;
  // Once the whole schema form is read and every table checked: rows, then types.
  const QPointer<TioTable> eu(this);
  // Both write to tables already made: never inside the batch of the tables being made.
  rUTILdispararMETODOapos(3, TIPOprocedureMETHOD(this, [eu] {
                            const ForaDOloteESQUEMA fora;
                            if (eu) eu->rPreencheREGsPREcad();
                          }));
  rUTILdispararMETODOapos(3, TIPOprocedureMETHOD(this, [eu] {
                            const ForaDOloteESQUEMA fora;
                            if (eu) eu->rCriarNovoTIPOforce();
                          }));
}

// Qs and Ts are created in rInicializacao without an owner, so they are freed here by hand.
// Deleting a null pointer does nothing, so one that was not created needs no test.
TioTable::~TioTable() {
  delete Qs.data();
  delete Ts.data();
  delete TQ.data();
  delete TsAUX.data();
  delete TsTMP.data();
}

// The extension is dropped first, so that the three names agree. While the system runs this is
// also the call that registers, checks or creates the table.
void TioTable::rSetNOMEdaTABELAsys(const QString& Valor) {
  const QString nome = rUTILsemEXTENSAO(Valor);
  NomeTABELAsys = nome;
  NOMEdaTABELA = nome;
  Caption = nome;
  if (IniciouSYS == SistemaRODANDO) rInicializacao(nome);
}

// Takes a plain table name or a select. The text " From " decides which data object is opened: a
// query for a select, a table otherwise. The table is registered and created first, since the
// object opened afterwards works on it.
void TioTable::rInicializacao(const QString& Expressao) {
  const QString tabela = rUTILtabelaDoSQL(Expressao);
  NomeTABELAsys = tabela;
  NOMEdaTABELA = tabela;
  Caption = tabela;
  if (IniciouSYS != SistemaRODANDO) return;
  rIniDataBASEs();
  rCreateTABLEsys();
  if (Expressao.contains(QStringLiteral(" From "), Qt::CaseInsensitive)) {
    if (!Qs) Qs = new TQs;
    Qs->rVERcreateQUERY();
    Qs->rInicializacao(NomeTABELAsys, NomeTABELAsys);
  } else {
    if (!Ts) Ts = new TTs;
    Ts->rVERcreateTABLE();
    Ts->rInicializacao(NomeTABELAsys, NomeTABELAsys);
  }
}

// A table not yet in the catalogue gets server 1, the same number rEntradaCATALOGO gives a new
// entry.
void TioTable::rIniDataBASEs() {
  const qint32 n = rUTILindexTABELA(NomeTABELAsys);
  DataBASEs = {n >= 0 ? TabelasSYS[n].nSERVIDOR : 1};
  TipoDADOs = TipoDADOsSYS;
}

// With several servers in use Qdb is ignored and all are returned but entry 0, which is skipped: a
// list of 4 entries gives 1, 2 and 3. Otherwise Qdb is a position in DataBASEs, and one out of
// range gives an empty list, so that the callers' loops do nothing.
ArrayInteger TioTable::rServidoresCONJUNTO(qint32 Qdb) const {
  if (!VariosSERVIDOREsSYS) {
    if (Qdb < 0 || Qdb >= DataBASEs.size()) return {};
    return {DataBASEs[Qdb]};
  }
  ArrayInteger s;
  for (qint32 i = 1; i < ServidoresSYS.size(); ++i) s << i;
  return s;
}

// True only when a table was made here. False is not always a failure: it is also the answer for a
// table already catalogued or already in the database.
bool TioTable::rCreateTABLEsys() {
  if (NomeTABELAsys.isEmpty()) return false;
  NUMsysTABELA = rUTILindexTABELA(NomeTABELAsys);
  // A second declaration of the same table stops here, keeping the position of the entry found, so
  // the catalogue gets no duplicate.
  if (NUMsysTABELA >= 0) return false;
  if (!rUTILtabelasPORmenu(NomeTABELAsys) && !CreateFORCE) return false;

  // The entry goes in before anything is created, because rCreateINDEX and the checks below read
  // the columns and indexes through NUMsysTABELA.
  TabelasSYS.append(rEntradaCATALOGO(NomeTABELAsys, NomeTABELAusu, campos_, indices_));
  NUMsysTABELA = qint32(TabelasSYS.size() - 1);
  if (DataBASEs.isEmpty()) rIniDataBASEs();

  bool criada = false;
  for (qint32 Qdb = 0; Qdb < DataBASEs.size(); ++Qdb) {
    const QString stc = pastaSTRUCT() + NomeTABELAsys + QStringLiteral(".STC");
    // With this file in the folder the table stays catalogued, but it is neither checked nor
    // created.
    if (QFileInfo::exists(pastaSTRUCT() + QStringLiteral("NotCREATE.STC"))) continue;
    // The table file an older installation left in a Paradox server's data folder is the
    // table: made in the store with the file's rows, once (the store holds it from then
    // on), and marked as a table found there once its rows are in. Its work folder may
    // hold the marks already. It goes in a transaction of its own, out of the batch of
    // the tables being made.
    const QString antigo = rArquivoPARADOXantigo(DataBASEs[Qdb], NOMEdaTABELA);
    if (!antigo.isEmpty() && !rTabelaJAexiste(Qdb)) {
      const ForaDOloteESQUEMA fora;
      const qint32 servidor = DataBASEs[Qdb];
      // The function passed may run twice: once inside the import's transaction and, when the file
      // cannot be used, again after the rollback to make the table empty. In that second case the
      // result is still true if the table was made.
      criada = rImportarPARADOXantigo(servidor, NomeTABELAsys, NOMEdaTABELA, antigo, [&] {
        return rCreateTABLE(servidor, NOMEdaTABELA, false, false) && rCreateINDEX(servidor, NOMEdaTABELA, {});
      });
      if (criada) {
        QDir().mkpath(pastaSTRUCT());
        if (!QFileInfo::exists(stc)) rUTILgravarTXTprotegido(stc, campos_.join(QStringLiteral("\r\n")), true);
      }
    } else if (QFileInfo::exists(stc)) {
      const ForaDOloteESQUEMA fora;
      // Indexes are checked only when no column was missing, since an index may need a column that
      // has just been added. After an added column the restart brings the index check.
      if (rCampoJAexiste(Qdb)) rIndiceJAexiste(Qdb);
      rTAMANHOdoCAMPO();
    } else if (rTabelaJAexiste(Qdb)) {
      // The table is there but has no mark yet: only the mark is written now, and its columns and
      // indexes are compared from the next start on.
      QDir().mkpath(pastaSTRUCT());
      rUTILgravarTXTprotegido(stc, campos_.join(QStringLiteral("\r\n")), true);
    } else if (VariosSERVIDOREsSYS) {
      bool ok = true;
      // The first server that fails ends the loop, and the servers after it are not tried.
      for (qint32 s = 1; s < ServidoresSYS.size() && ok; ++s)
        ok = rCreateTABLE(s, NOMEdaTABELA, false, false) && rCreateINDEX(s, NOMEdaTABELA, {});
      criada = ok;
    } else {
      criada =
          rCreateTABLE(DataBASEs[Qdb], NOMEdaTABELA, false, false) && rCreateINDEX(DataBASEs[Qdb], NOMEdaTABELA, {});
    }
  }
  TabelasSYS[NUMsysTABELA].TABELAusuario = NomeTABELAusu.isEmpty() ? NomeTABELAsys : NomeTABELAusu;
  return criada;
}

bool TioTable::rTabelaJAexiste(qint32 Qdb) {
  if (Qdb < 0 || Qdb >= DataBASEs.size()) return false;
  return rTabelaEXISTEbanco(DataBASEs[Qdb], NOMEdaTABELA);
}

// Tells whether the declared columns are there, adding those that are not. It returns false when a
// column was missing, even if adding it succeeded, so that the caller leaves the indexes for a
// later start.
bool TioTable::rCampoJAexiste(qint32 Qdb) {
  if (NUMsysTABELA < 0 || NUMsysTABELA >= TabelasSYS.size()) return true;
  const ArrayInfoField campos = TabelasSYS[NUMsysTABELA].CAMPOS;
  platform::IniFile camposINI(arquivoCACHE("CAMPOS.INI"));
  bool todos = true;
  // When every column is marked the database is not read at all, which keeps an ordinary start
  // short.
  for (const InfoField& c : campos) todos = todos && camposINI.value(NomeTABELAsys, c.Campo) == SimCACHE;
  if (todos) return true;

  bool resultado = true;
  for (qint32 servidor : rServidoresCONJUNTO(Qdb)) {
    const TabelaBANCO banco = rLerTABELAbanco(servidor, NOMEdaTABELA);
    // A server without the table is passed over and does not count as a missing column.
    if (!banco.Existe) continue;
    ArrayInfoField faltam;
    QList<platform::IniFile::Value> achados, tamanhos;
    for (const InfoField& c : campos) {
      // The description's columns are keyed by upper-case name, so the declared name is raised
      // before the search.
      const auto coluna = banco.Colunas.constFind(c.Campo.toUpper());
      if (coluna == banco.Colunas.constEnd()) {
        faltam.append(c);
        continue;
      }
      achados.append({NomeTABELAsys, c.Campo, SimCACHE});
      // The width recorded is the database's, not the declared one, so that rTAMANHOdoCAMPO can
      // see the difference. A column declared with 60 and found with 40 is recorded as 40 and is
      // then widened.
      tamanhos.append({NomeTABELAsys, c.Campo, QString::number(coluna->Tamanho)});
    }
    if (!achados.isEmpty()) {
      camposINI.setValues(achados);
      platform::IniFile(arquivoCACHE("TAMANHO.INI")).setValues(tamanhos);
    }
    if (!faltam.isEmpty()) {
      resultado = false;
      // Restart only for a change that really happened: one that keeps failing must
      // not restart the program on every start.
      if (rAlterTABLEadd(faltam, servidor, NOMEdaTABELA, false)) ReiniciarSYS = true;
    }
  }
  return resultado;
}

// Works like rCampoJAexiste, but for indexes. NumREGISTRO and IdentificadorUNIVERSAL are expected
// on the table besides the declared indexes; they are added to a local copy, so the catalogue
// entry does not change.
void TioTable::rIndiceJAexiste(qint32 Qdb) {
  if (NUMsysTABELA < 0 || NUMsysTABELA >= TabelasSYS.size()) return;
  ArrayInfoIndex indices = TabelasSYS[NUMsysTABELA].INDICES;
  rUTILaddINDICE(indices, {QStringLiteral("NumREGISTRO")}, NomeTABELAsys);
  rUTILaddINDICE(indices, {QStringLiteral("IdentificadorUNIVERSAL")}, NomeTABELAsys);
  platform::IniFile indicesINI(arquivoCACHE("INDICES.INI"));
  bool todos = true;
  for (const InfoIndex& i : indices)
    todos = todos && indicesINI.value(NomeTABELAsys, i.NOME_DO_INDICE_COM_TABELA) == SimCACHE;
  if (todos) return;

  for (qint32 servidor : rServidoresCONJUNTO(Qdb)) {
    const TabelaBANCO banco = rLerTABELAbanco(servidor, NOMEdaTABELA);
    if (!banco.Existe) continue;
    ArrayInfoIndex faltam;
    QList<platform::IniFile::Value> achados;
    for (const InfoIndex& i : indices) {
      // The name the generators give the index on the physical table.
      const QString nome = rUTILmaiusculo(rUTILnomeINDICEtabela(NOMEdaTABELA, i.CAMPOs));
      // Two names are in play: the database is searched by the physical index name, while the
      // cache is marked under the catalogue's name, the one the test above reads.
      if (banco.Indices.contains(nome, Qt::CaseInsensitive))
        achados.append({NomeTABELAsys, i.NOME_DO_INDICE_COM_TABELA, SimCACHE});
      else
        rUTILaddINDICE(faltam, i.CAMPOs, NomeTABELAsys);
    }
    if (!achados.isEmpty()) indicesINI.setValues(achados);
    // The restart is asked for only when the creation reports success. A new index is not marked
    // here; a later pass marks it once it is found.
    if (!faltam.isEmpty() && rEsquemaCREATEindex(TipoDADOs, servidor, NomeTABELAsys, NomeTABELAsys, faltam, {}))
      ReiniciarSYS = true;
  }
}

// Compares the recorded widths with the declared ones and widens text columns that fall short. It
// runs after rCampoJAexiste, which records the real widths of the columns it reads.
void TioTable::rTAMANHOdoCAMPO() {
  if (NUMsysTABELA < 0 || NUMsysTABELA >= TabelasSYS.size()) return;
  const ArrayInfoField campos = TabelasSYS[NUMsysTABELA].CAMPOS;
  platform::IniFile tamanhoINI(arquivoCACHE("TAMANHO.INI"));
  ArrayString alargar, novos;
  QList<platform::IniFile::Value> declarados;
  for (const InfoField& c : campos) {
    const qint32 gravado = rUTILstrToINT(tamanhoINI.value(NomeTABELAsys, c.Campo));
    if (gravado > 0) {
      // Only type C columns are widened, and none is narrowed: recorded 40 and declared 60 asks
      // for 60, while recorded 60 and declared 40 changes nothing.
      if (gravado < c.Tamanho && letraC(c)) {
        alargar << c.Campo;
        novos << QString::number(c.Tamanho);
      }
    } else {
      // With no width above zero on record the declared one is noted, and the column is not
      // widened in this pass.
      declarados.append({NomeTABELAsys, c.Campo, QString::number(c.Tamanho)});
    }
  }
  if (!declarados.isEmpty()) tamanhoINI.setValues(declarados);
  if (alargar.isEmpty()) return;

  const qint32 servidor = DataBASEs.isEmpty() ? 1 : DataBASEs[0];
  QList<platform::IniFile::Value> alargados;
  // A server number beyond the list falls back to the object's own database kind instead of
  // reading past the end.
  if (rEsquemaTEXTOsemLIMITE(servidor < ServidoresSYS.size() ? ServidoresSYS[servidor].TipoDADOs : TipoDADOs)) {
    // The store holds the longer text as it is.
    for (qsizetype i = 0; i < alargar.size(); ++i) alargados.append({NomeTABELAsys, alargar[i], novos[i]});
    tamanhoINI.setValues(alargados);
    return;
  }
  rEsquemaALARGAR(alargar, novos, NomeTABELAsys);
  // The new size is recorded only where the column really is that wide now; a column
  // left narrow is tried again on the next start.
  const TabelaBANCO banco = rLerTABELAbanco(servidor, NOMEdaTABELA);
  for (qsizetype i = 0; i < alargar.size(); ++i) {
    const auto coluna = banco.Colunas.constFind(alargar[i].toUpper());
    if (coluna != banco.Colunas.constEnd() && coluna->Tamanho >= novos[i].toInt())
      alargados.append({NomeTABELAsys, alargar[i], novos[i]});
  }
  if (!alargados.isEmpty()) tamanhoINI.setValues(alargados);
}

bool TioTable::rCreateTABLE(qint32 NUMdoSERVIDOR, const QString& TabelaD, bool FULLstring, bool QTDregistros) {
  return rEsquemaCREATEtable(TipoDADOs, NUMdoSERVIDOR, NomeTABELAsys, TabelaD, FULLstring, QTDregistros);
}

// Stops at the first server that fails; tables already made on earlier servers are not removed
// here. With no servers listed it returns true without making anything.
bool TioTable::rCreateTABLE(const QString& TabelaD, bool FULLstring, bool QTDregistros) {
  for (qint32 servidor : DataBASEs)
    if (!rCreateTABLE(servidor, TabelaD, FULLstring, QTDregistros)) return false;
  return true;
}

// Needs the catalogue entry, so it fails before registration. The index list is copied, which
// keeps the catalogue's own list out of the call.
bool TioTable::rCreateINDEX(qint32 NUMdoSERVIDOR, const QString& TabelaD, const ArrayString& IndicesTEMP) {
  if (NUMsysTABELA < 0 || NUMsysTABELA >= TabelasSYS.size()) return false;
  ArrayInfoIndex indices = TabelasSYS[NUMsysTABELA].INDICES;
  return rEsquemaCREATEindex(TipoDADOs, NUMdoSERVIDOR, NomeTABELAsys, TabelaD, indices, IndicesTEMP);
}

bool TioTable::rAlterTABLEadd(const ArrayInfoField& CAMPOS, qint32 NUMdoSERVIDOR, const QString& TabelaD,
                              bool FULLstring) {
  ArrayInfoField campos = CAMPOS;
  return rEsquemaALTERadd(TipoDADOs, NUMdoSERVIDOR, NomeTABELAsys, TabelaD, campos, FULLstring);
}

bool TioTable::rAlterTABLEdelete(const ArrayInfoField& CAMPOS, qint32 NUMdoSERVIDOR, const QString& TabelaD) {
  ArrayInfoField campos = CAMPOS;
  return rEsquemaALTERdelete(TipoDADOs, NUMdoSERVIDOR, NomeTABELAsys, TabelaD, campos);
}

bool TioTable::rIndexEXISTs(const ArrayString& CAMPOs) {
  if (NUMsysTABELA < 0 || NUMsysTABELA >= TabelasSYS.size()) {
    rMenBIGaviso(QStringLiteral("A  TABELA  DO  SISTEMA  ") + NomeTABELAsys +
                 QStringLiteral("  NÃO  FOI  ENCONTRADA  EM  rIndexEXISTs  ...  VERIFIQUE  ..."));
    return false;
  }
  // The leading :: picks the free function; without it the name would mean this method, which
  // takes no table position.
  return ::rIndexEXISTs(NUMsysTABELA, CAMPOs);
}

// Names cannot be bound as SQL parameters, so the table and each column must pass as plain names
// before they are joined into the statement. Columns are tested and written trimmed, so " CODIGO"
// is taken as CODIGO.
void TioTable::rNewINDEX(const ArrayString& CAMPOs) {
  if (rIndexEXISTs(CAMPOs) || !rNomeSQLvalido(NOMEdaTABELA) || CAMPOs.isEmpty()) return;
  for (const QString& c : CAMPOs)
    if (!rNomeSQLvalido(c.trimmed())) return;
  ArrayString campos;
  for (const QString& c : CAMPOs) campos << c.trimmed();
  const QString sql = QStringLiteral("Create Index ") + rUTILnomeINDICEtabela(NOMEdaTABELA, campos) +
                      QStringLiteral(" On ") + NOMEdaTABELA + QStringLiteral(" (") + campos.join(u',') +
                      QStringLiteral(")");
  // Server 1 stands in when no server is listed; with several servers in use the index is sent to
  // each one whose connection is open.
  ArrayInteger servidores = DataBASEs.isEmpty() ? ArrayInteger{1} : DataBASEs;
  if (VariosSERVIDOREsSYS) servidores = rServidoresCONJUNTO(0);
  for (qint32 servidor : servidores) {
    const QSqlDatabase db = rConexaoSERVIDOR(servidor);
    if (!db.isValid() || !db.isOpen()) continue;
    QSqlQuery q(db);
    q.exec(sql);
  }
}

// Fills this object from a table already in the catalogue; an unknown name leaves it unchanged.
// Setting the name creates nothing here, because rCreateTABLEsys stops at a table it finds
// catalogued.
void TioTable::rGetTableSYS(const QString& NomeTABELA) {
  const qint32 n = rUTILindexTABELA(NomeTABELA);
  if (n < 0) return;
  rSetNOMEdaTABELAsys(NomeTABELA);
  TabelasSYS[n].Tabela = rUTILmaiusculo(rUTILsemEXTENSAO(NomeTABELA));
  const auto flag = [](bool b) { return b ? QStringLiteral("on;") : QStringLiteral("off;"); };
  QString linha;
  // The fields are written one after another into a single string, each value closed by a
  // semicolon. A column NOME labelled Nome, of type C, width 40 and no decimals, with both flags
  // set, gives "Nome;NOME;C;40;0;on;on;".
  for (const InfoField& c : TabelasSYS[n].CAMPOS)
    linha += c.LabelField + u';' + c.Campo + u';' + c.Tipo + u';' + QString::number(c.Tamanho) + u';' +
             QString::number(c.Decimais) + u';' + flag(c.Vou_Editar) + flag(c.Campo_Existe);
  campos_ = QStringList{linha};
  indices_.clear();
  // The reverse of the split in rEntradaCATALOGO: one line for each index, its columns joined by
  // semicolons.
  for (const InfoIndex& i : TabelasSYS[n].INDICES) indices_ << i.CAMPOs.join(u';');
}

QString TioTable::rAutoCOD(const QString& Campo) { return rAutoCODIGO(NomeTABELAsys, Campo); }
