/*
 * Lets one catalogued table be used through a table component or a query component, both made on
 * first need. The bound names NOMEdaTABELAsys and NOMEdaTABELA and the IsQUERY flag are the shared
 * state: binding stores the names, opening rebinds a component to them and sets the mode, and
 * reads, moves and locates then go to the component of that mode. Deletes and Paradox writes use
 * components of their own, one server at a time, and gather a single success flag. Replaces depend
 * on the current record, so the row to update must be located before they run.
 */
#include "data/ttsandqs.h"
#include "data/logdados.h"
#include "data/conexoes.h"
#include "data/lojaparadox.h"

#include "core/sistema/acessoindireto.h"
#include "core/mensagens/caixas.h"
#include "core/catalogo/camposdef.h"
#include "core/arquivos/inifiles.h"
#include "core/numeros/numeros.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/comandosql.h"
#include "data/dataset.h"
#include "data/tqsepca.h"

namespace {

const QString NUMREGISTRO = QStringLiteral("NumRegistro");
// Field that identifies a record across servers; the replaces compare it with
// PlaceholderUNIVERSALsys to recognise the placeholder row.
const QString UNIVERSAL = QStringLiteral("IdentificadorUNIVERSAL");

// Splits a flat name, value, name, value list: "Codigo", "7", "Nome", "Ana" gives the names
// Codigo, Nome and the values 7, Ana. A last name without a value is dropped. The results are
// appended, so callers pass empty lists.
void separarPARES(const ArrayString& PARES, ArrayString& CAMPOs, ArrayString& CONTEUDOs) {
  for (qsizetype i = 0; i + 1 < PARES.size(); i += 2) {
    CAMPOs << PARES[i];
    CONTEUDOs << PARES[i + 1];
  }
}

}  // namespace

// Both kinds are copied from the global settings at construction, so a later change of those does
// not reach this object; rSetSERVER replaces TipoTABLEs only.
TTsAndQs::TTsAndQs(QObject* AOwner) : QObject(AOwner), TipoDADOs(TipoDADOsSYS), TipoTABLEs(TipoTABLEsSYS) {}

TTsAndQs::~TTsAndQs() = default;

// IsQUERY alone decides: in query mode without a Qs the answer is null even when a Ts exists. The
// cast gives both branches one pointer type.
TQsCOMUM* TTsAndQs::rAtivo() const { return IsQUERY ? static_cast<TQsCOMUM*>(Qs.get()) : Ts.get(); }

// Makes the table component on first use and keeps it for the life of the object. Binding to the
// names is left to the caller.
TTs& TTsAndQs::tabela() {
  if (!Ts) {
    Ts = std::make_unique<TTs>();
    Ts->rVERcreateTABLE();
  }
  return *Ts;
}

// Counterpart of tabela() for the query component; it too comes back unbound the first time.
TQs& TTsAndQs::consulta() {
  if (!Qs) {
    Qs = std::make_unique<TQs>();
    Qs->rVERcreateQUERY();
  }
  return *Qs;
}

// ---------------------------------------------------------------------------
// Binding and opening

void TTsAndQs::rInicializacao(const QString& NomeTABELAsys) { rInicializacao(NomeTABELAsys, NomeTABELAsys); }

// Only stores the names. A component that already exists keeps its old binding until rIniTable or
// rExecSQL binds it again.
void TTsAndQs::rInicializacao(const QString& NomeTABELAsys, const QString& TMPouSYS) {
  NOMEdaTABELAsys = NomeTABELAsys;
  NOMEdaTABELA = TMPouSYS;
}

void TTsAndQs::rInicializacao(const QString& NomeTABELAsys, const QString& TMPouSYS, bool IsQUERYx) {
  rInicializacao(NomeTABELAsys, TMPouSYS);
  // The names are stored first because the new component is bound to them here. One that already
  // exists is not touched, so an open result is not disturbed.
  if (IsQUERYx && !Qs) consulta().rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
  if (!IsQUERYx && !Ts) tabela().rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
}

void TTsAndQs::rSetSERVER(qint32 n) {
  // A number outside the list leaves TipoTABLEs as it was, yet is still passed on to the component
  // below.
  if (n >= 0 && n < ServidoresSYS.size()) TipoTABLEs = ServidoresSYS[n].TipoTABLEs;
  if (TQsCOMUM* c = rAtivo())
    c->rSetSERVER(n);
  else
    rUTILmostrarMENSAGEM(IsQUERY ? QStringLiteral("Qs de TsAndQs = NIL") : QStringLiteral("Ts de TsAndQs = NIL"));
}

void TTsAndQs::rIniTable(const QString& Indice) {
  TTs& t = tabela();
  // Bound on each opening, since NOMEdaTABELA may have changed since the last one. IsQUERY is
  // cleared last, so an exception while opening leaves the mode as it was.
  t.rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
  t.rIniTable(Indice);
  IsQUERY = false;
}

bool TTsAndQs::rIniTable(const ArrayString& INFOLocate) {
  try {
    ArrayString campos, valores;
    separarPARES(INFOLocate, campos, valores);
    // Pairs for Codigo and Nome open the index "oCodigo_Nome", so the order of the pairs must
    // match the order in the index name.
    rIniTable(QStringLiteral("o") + campos.join(u'_'));
    return Ts->rLocate(INFOLocate);
  } catch (...) {
    return false;
  }
}

// Binds the query to the current names and runs the statement without touching IsQUERY: a caller
// in table mode goes on reading its table afterwards.
bool TTsAndQs::rExecSQL(const QString& SQL, const ArrayString& ContemParam) {
  TQs& q = consulta();
  q.rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
  return q.rExecSQL(SQL, ContemParam);
}

bool TTsAndQs::rExecSQL(const QString& SQL) { return rExecSQL(SQL, VazioSYS); }

bool TTsAndQs::rIniQuery(const QString& SQL, const ArrayString& ContemParam) {
  const bool ok = rExecSQL(SQL, ContemParam);
  // Query mode is entered even when the statement failed, so later reads go to the query and not
  // to a table opened earlier.
  IsQUERY = true;
  return ok;
}

bool TTsAndQs::rIniQuery(const QString& SQL) { return rIniQuery(SQL, VazioSYS); }

void TTsAndQs::rINIioTable(const QString& Expressao, const ArrayString& ContemParam) {
  QString indice;
  rUTILindiceDoSQL(Expressao, indice);
  const QString tabela = rUTILsemEXTENSAO(rUTILtabelaDoSQL(Expressao));
  // The physical name must be settled before either opening below, because both bind their
  // component to it. TQatual and TMPatual stand for the table already bound and leave the name
  // alone.
  if (!rUTILigualOU(tabela, QStringLiteral("TQatual"), QStringLiteral("TMPatual"))) NOMEdaTABELA = tabela;
  // Accents are taken out of a copy used for this test only; the query receives the text as
  // written.
  if (rUTILcontem(QStringLiteral(" FROM "), rUTILsemACENTOs(Expressao)))
    rIniQuery(Expressao, ContemParam);
  else
    rIniTable(indice);
}

void TTsAndQs::rINIioTable(const QString& Expressao) { rINIioTable(Expressao, VazioSYS); }

// ---------------------------------------------------------------------------
// Forwarded

QString TTsAndQs::rAsString(const QString& Campo) {
  TQsCOMUM* c = rAtivo();
  return c ? c->rAsString(Campo) : QString();
}

qint32 TTsAndQs::rAsInteger(const QString& Campo) {
  TQsCOMUM* c = rAtivo();
  return c ? c->rAsInteger(Campo) : 0;
}

double TTsAndQs::rAsFloat(const QString& Campo) {
  TQsCOMUM* c = rAtivo();
  return c ? c->rAsFloat(Campo) : 0;
}

TDateTime TTsAndQs::rAsDATE(const QString& Campo) {
  TQsCOMUM* c = rAtivo();
  return c ? c->rAsDATE(Campo) : 0;
}

qint32 TTsAndQs::rBeginTRANSACAO() {
  TQsCOMUM* c = rAtivo();
  // Without a component the answer is -1, unlike the 0 the other numeric members give.
  return c ? c->rBeginTRANSACAO() : -1;
}

void TTsAndQs::rCommitTRANSACAO() {
  if (IsQUERY) {
    if (Qs) Qs->rCommitTRANSACAO();
  } else if (Ts) {
    Ts->rCommitTRANSACAO();
  }
}

void TTsAndQs::rRollBackTRANSACAO() {
  if (IsQUERY) {
    if (Qs) Qs->rRollBackTRANSACAO();
  } else if (Ts) {
    Ts->rRollBackTRANSACAO();
  }
}

bool TTsAndQs::rBof() {
  TQsCOMUM* c = rAtivo();
  return c ? c->rBof() : false;
}

// False also when there is no component, which makes rNotEOF true; a loop on rNotEOF needs a
// component opened first.
bool TTsAndQs::rEof() {
  TQsCOMUM* c = rAtivo();
  return c ? c->rEof() : false;
}

void TTsAndQs::rFirst() {
  if (TQsCOMUM* c = rAtivo()) c->rFirst();
}

void TTsAndQs::rLast() {
  if (TQsCOMUM* c = rAtivo()) c->rLast();
}

void TTsAndQs::rNext() {
  if (TQsCOMUM* c = rAtivo()) c->rNext();
}

void TTsAndQs::rPrior() {
  if (TQsCOMUM* c = rAtivo()) c->rPrior();
}

void TTsAndQs::rOpen() {
  if (IsQUERY) {
    if (Qs) Qs->rOpen();
  } else if (Ts) {
    Ts->rOpen();
  }
}

qint32 TTsAndQs::rRecordCount() {
  TQsCOMUM* c = rAtivo();
  return c ? c->rRecordCount() : 0;
}

bool TTsAndQs::rTableEMPTY() {
  TQsCOMUM* c = rAtivo();
  return c ? c->rTableEMPTY() : false;
}

QString TTsAndQs::rCamposCHAVE(const QString& Separador) {
  TQsCOMUM* c = rAtivo();
  return c ? c->rCamposCHAVE(Separador) : QString();
}

void TTsAndQs::rCamposCHAVE(ArrayString& CamposCHAVE) { CamposCHAVE = eCamposCHAVE(); }

ArrayString TTsAndQs::eCamposCHAVE() {
  const QString texto = rCamposCHAVE();
  // Splits on ";", the separator rCamposCHAVE() uses by default; the two must stay the same. An
  // empty text gives an empty list, where split would give one empty name.
  return texto.isEmpty() ? ArrayString() : texto.split(u';');
}

// Key values are joined with nothing between them: "12" and "3" give "123".
QString TTsAndQs::rContemCHAVE() { return rConteudoDOScampos(rCamposCHAVE()).join(QString()); }

ArrayString TTsAndQs::rConteudoDOScampos() {
  TQsCOMUM* c = rAtivo();
  return c ? c->rConteudoDOScampos() : ArrayString();
}

ArrayString TTsAndQs::rConteudoDOScampos(const QString& Campos) {
  TQsCOMUM* c = rAtivo();
  return c ? c->rConteudoDOScampos(Campos) : ArrayString();
}

ArrayString TTsAndQs::rConteudoDOScampos(const ArrayString& Campos) {
  TQsCOMUM* c = rAtivo();
  return c ? c->rConteudoDOScampos(Campos) : ArrayString();
}

// Destino is emptied when there is no component, so the caller cannot take values of an earlier
// call for new ones.
void TTsAndQs::rConteudoDOScampos(const ArrayString& Origem, ArrayString& Destino) {
  if (TQsCOMUM* c = rAtivo())
    c->rConteudoDOScampos(Origem, Destino);
  else
    Destino.clear();
}

void TTsAndQs::rConteudoDOScampos(const ArrayString& Origem, ArrayString& Destino, bool VAZIOsiNAOexiste) {
  if (TQsCOMUM* c = rAtivo())
    c->rConteudoDOScampos(Origem, Destino, VAZIOsiNAOexiste);
  else
    Destino.clear();
}

TDataSet* TTsAndQs::rDataSET() {
  TQsCOMUM* c = rAtivo();
  return c ? c->rDataSET() : nullptr;
}

TDataSource* TTsAndQs::rDataSOURCE() {
  // Each component offers its data source under a different method, so the mode is tested here
  // instead of going through rAtivo.
  if (IsQUERY) return Qs ? Qs->DATAsourceQUERY() : nullptr;
  return Ts ? Ts->DATAsourceTABLE() : nullptr;
}

void TTsAndQs::rDisableControls() {
  if (TQsCOMUM* c = rAtivo()) c->rDisableControls();
}

void TTsAndQs::rEnableControls() {
  if (TQsCOMUM* c = rAtivo()) c->rEnableControls();
}

QString TTsAndQs::rExibirCAMPOS(const QString& Campos) {
  TQsCOMUM* c = rAtivo();
  return c ? c->rExibirCAMPOs(Campos) : QString();
}

TField* TTsAndQs::rFieldByName(const QString& Campo) {
  TQsCOMUM* c = rAtivo();
  return c ? c->rFieldByNAME(Campo) : nullptr;
}

bool TTsAndQs::rFieldExists(const QString& Campo) {
  TQsCOMUM* c = rAtivo();
  return c && c->rFieldEXISTs(Campo);
}

void TTsAndQs::rGetINFOLocate(const QString& CamposCHAVE, ArrayString& INFOLocate) {
  if (TQsCOMUM* c = rAtivo())
    c->rGetINFOLocate(CamposCHAVE, INFOLocate);
  else
    INFOLocate.clear();
}

void TTsAndQs::rGetINFOLocate(ArrayString& INFOLocate) { rGetINFOLocate(rCamposCHAVE(), INFOLocate); }

void TTsAndQs::rGetINFOReplace(AAInfoReplace& AAIR, const QString& CHAVE) {
  if (TQsCOMUM* c = rAtivo())
    c->rGetINFOReplace(AAIR, CHAVE);
  else
    AAIR.clear();
}

void TTsAndQs::rGetIR(ArrayString& IR) {
  if (TQsCOMUM* c = rAtivo())
    c->rGetIR(IR);
  else
    IR.clear();
}

bool TTsAndQs::rIndexExists(const QString& Campos) {
  TQsCOMUM* c = rAtivo();
  return c && c->rIndexExists(Campos);
}

// Joined with ";" to use the text overload: Codigo and Nome are asked for as "Codigo;Nome".
bool TTsAndQs::rIndexExists(const ArrayString& Campos) { return rIndexExists(Campos.join(u';')); }

bool TTsAndQs::rLocate(const QString& Campos, const ArrayString& Contem) {
  if (IsQUERY) return Qs && Qs->rLocate(Campos, Contem);
  return Ts && Ts->rLocate(Campos, Contem);
}

bool TTsAndQs::rLocate(const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY) {
  if (IsQUERY) return Qs && Qs->rLocate(Campos, Contem, PartialKEY);
  return Ts && Ts->rLocate(Campos, Contem, PartialKEY);
}

bool TTsAndQs::rLocate(const ArrayString& INFOLocate) {
  if (IsQUERY) return Qs && Qs->rLocate(INFOLocate);
  return Ts && Ts->rLocate(INFOLocate);
}

// The two texts form a one-pair list, which selects the INFOLocate overload.
bool TTsAndQs::rLocate(const QString& Campo, const QString& Contem) { return rLocate(ArrayString{Campo, Contem}); }

bool TTsAndQs::rSoftLOCATE(const ArrayString& INFOLocate) {
  if (IsQUERY) return Qs && Qs->rSoftLOCATE(INFOLocate);
  return Ts && Ts->rSoftLOCATE(INFOLocate);
}

bool TTsAndQs::rSoftLOCATE(const ArrayString& Campos, const ArrayString& Contem) {
  if (IsQUERY) return Qs && Qs->rSoftLOCATE(Campos, Contem);
  return Ts && Ts->rSoftLOCATE(Campos, Contem);
}

bool TTsAndQs::rSoftLOCATE(const QString& Campo, const QString& Contem) {
  return rSoftLOCATE(ArrayString{Campo, Contem});
}

bool TTsAndQs::rMesmaTabela(const QString& Tabela) {
  TQsCOMUM* c = rAtivo();
  return c && c->rMesmaTabela(Tabela);
}

bool TTsAndQs::rRefresh() {
  try {
    TQsCOMUM* c = rAtivo();
    return c && c->rRefresh();
  } catch (...) {
    return false;
  }
}

bool TTsAndQs::rIsOpen() {
  TQsCOMUM* c = rAtivo();
  return c && c->rIsOpen();
}

void TTsAndQs::rClose() {
  for (TQsCOMUM* c : {static_cast<TQsCOMUM*>(Qs.get()), static_cast<TQsCOMUM*>(Ts.get())}) {
    // The try sits inside the loop so that a failure closing the query is logged and the table is
    // still closed.
    try {
      if (c) c->rClose();
    } catch (...) {
      rUTILlogFALHA(lcDados, QStringLiteral("fechar ") + NOMEdaTABELA);
    }
  }
}

void TTsAndQs::rResetPARAMETERS(const ArrayString& Campos, const ArrayString& Conteudo) {
  if (IsQUERY && Qs) Qs->rResetPARAMETERS(Campos, Conteudo);
  // Runs in both modes; in table mode, or without a query, this refresh is all that happens.
  rRefresh();
}

// ---------------------------------------------------------------------------
// Table only

void TTsAndQs::rAppend() {
  if (Ts) Ts->rAppend();
}

void TTsAndQs::rAppendBLANK() {
  if (Ts) Ts->rAppendBLANK();
}

void TTsAndQs::rEdit() {
  if (Ts) Ts->rEdit();
}

bool TTsAndQs::rEditPOST(const ArrayString& INFOReplace) { return Ts && Ts->rEditPOST(INFOReplace); }

void TTsAndQs::rPost() {
  if (Ts) Ts->rPost();
}

void TTsAndQs::rSetINDEXname(const QString& IndiceATUAL) {
  try {
    if (Ts) Ts->rSetINDEXname(IndiceATUAL);
  } catch (...) {
    // A failure to apply the index is logged and not passed on, so the caller carries on without
    // being told.
    rUTILlogFALHA(lcDados, QStringLiteral("aplicar o índice ") + IndiceATUAL + QStringLiteral(" em ") + NOMEdaTABELA);
  }
}

bool TTsAndQs::rFieldVALUES(const QString& Campo, const QString& Contem) {
  return Ts && Ts->rFieldVALUES(Campo, Contem);
}

bool TTsAndQs::rFieldVALUES(const QString& Campo, double Contem) {
  // The number is turned into text so that it takes the same route as the text overload.
  return Ts && Ts->rFieldVALUES(Campo, rTextoREALcurto(Contem));
}

bool TTsAndQs::rFieldVALUES(const ArrayString& Campo, const ArrayString& Contem) {
  bool ok = true;
  // The call stands before "&& ok" so that each pair is tried even after one was refused. Names or
  // values beyond the shorter list are ignored.
  for (qsizetype k = 0; k < Campo.size() && k < Contem.size(); ++k) ok = rFieldVALUES(Campo[k], Contem[k]) && ok;
  return ok;
}

// ---------------------------------------------------------------------------
// Record numbers

void TTsAndQs::rGoto(const QString& NumRegistro) {
  if (rUTILnotEMPTY(NumRegistro)) rLocate(ArrayString{NUMREGISTRO, NumRegistro});
}

// Adds the current record number to the end of the list; despite the names, this is the saving
// half and rPushRECNO the returning one.
void TTsAndQs::rPopRECNO() { PopPushRECNO << rAsString(NUMREGISTRO); }

void TTsAndQs::rPushRECNO() {
  if (PopPushRECNO.isEmpty()) return;
  // Last saved, first restored: after saving 10 and then 25, the first call goes to 25 and the
  // next to 10. The entry is removed even if the locate finds nothing.
  rGoto(PopPushRECNO.takeLast());
}

// ---------------------------------------------------------------------------
// Deletes

ArrayInteger TTsAndQs::servidoresDAtabela() {
  // A temporary component is bound just to read its DataBASEs, so the facade's own components and
  // their positions are left alone.
  TQsEPCA q;
  q.rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
  return q.DataBASEs;
}

bool TTsAndQs::rDelete(const QString& Condicao, const ArrayString& ContemParam) {
  // A table name cannot be bound as a parameter and goes into the text itself, so only a valid
  // name is accepted. Condicao is inserted as given; its values belong in ContemParam.
  if (!rNomeSQLvalido(NOMEdaTABELA)) return false;
  const QString texto = QStringLiteral("Delete From ") + NOMEdaTABELA + QStringLiteral(" Where ") + Condicao;
  const ArrayInteger servidores = servidoresDAtabela();
  if (!AcessoDIRETOsys) {
    const QString comando = texto + QStringLiteral("\\==\\") + ContemParam.join(QStringLiteral("/==/"));
    bool gravado = true;
    // The queuing call comes first in the expression, so one server's failure does not keep the
    // command from the others.
    for (qint32 n : servidores) gravado = rUTILgravarSQLindireto(QStringLiteral("3"), comando, n) && gravado;
    return gravado;
  }
  bool tudo = true;
  for (qint32 n : servidores) {
    TQsEPCA q;
    q.rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    q.rSetSERVER(n);
    {
      // The inner block ends this transaction scope before the row-by-row attempt below opens its
      // own on another component.
      TransacaoCOMPONENTE transacao(q);
      if (q.rExecSQL(texto, ContemParam, false) && transacao.Confirmar()) continue;
      // Refused on a failed read: the rows are not deleted one by one either.
      if (transacao.Recusada()) {
        tudo = false;
        continue;
      }
    }
    // The statement failed: the matching rows one by one. Each pass deletes what the
    // select gave; as many passes as rows were found at first, then it gives up.
    bool ok = false;
    try {
      const QString selecao = QStringLiteral("Select * From ") + NOMEdaTABELA + QStringLiteral(" Where ") + Condicao;
      TQs linhas;
      linhas.rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
      linhas.rSetSERVER(n);
      TransacaoCOMPONENTE transacao(linhas);
      if (linhas.rExecSQL(selecao, ContemParam, false)) {
        TDataSet* d = linhas.rDataSET();
        // One pass more than the rows found: 3 rows allow at most 4 passes. The limit ends the
        // loop when rows keep coming back after being deleted.
        qint32 passes = d ? d->RecordCount() + 1 : 0;
        while (d && passes-- > 0 && d->Active() && !d->IsEmpty()) {
          d->First();
          while (!d->IsEmpty() && !d->Eof()) {
            // Read before Delete, which changes both the position and the count. The loop then
            // ends after the last row without relying on where the cursor lands.
            const bool ultimo = d->RecNo() >= d->RecordCount();
            d->Delete();
            if (ultimo) break;
          }
          if (!linhas.rExecSQL(selecao, ContemParam, false)) break;
          // The dataset is taken again after the new select, so the loop test looks at the rows
          // that still match.
          d = linhas.rDataSET();
        }
        // Confirmed only when the dataset is active and holds no more rows; otherwise the
        // transaction is left unconfirmed and this server counts as failed.
        ok = d && d->Active() && d->IsEmpty() && transacao.Confirmar();
      }
      linhas.rClose();
    } catch (...) {
      ok = false;
    }
    tudo = tudo && ok;
  }
  return tudo;
}

bool TTsAndQs::rDelete(const QString& Condicao) { return rDelete(Condicao, VazioSYS); }

bool TTsAndQs::rDelete(const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  separarPARES(INFOLocate, campos, valores);
  // The field names become part of the condition text, so a single invalid one refuses the whole
  // delete; the values travel separately as parameters.
  for (const QString& c : campos)
    if (!rNomeSQLvalido(c)) return false;
  return rDelete(rUTILwhereParamsPARES(INFOLocate), valores);
}

bool TTsAndQs::rDelete() {
  bool numero = false;
  // Converting to a number and back means only digits reach the condition: " 42 " gives
  // "NumRegistro = 42". With no current record the text is empty, the conversion fails and nothing
  // is deleted.
  const qint64 n = rAsString(NUMREGISTRO).trimmed().toLongLong(&numero);
  if (!numero) return false;
  return rDelete(QStringLiteral("NumRegistro = ") + QString::number(n));
}

// ---------------------------------------------------------------------------
// Replace

bool TTsAndQs::rReplace(const ArrayString& CAMPOS, const ArrayString& CONTEUDO, bool IsAppend) {
  // Working copies, because a new key may be added to both lists below.
  ArrayString campos = CAMPOS, conteudo = CONTEUDO;
  if (rAsString(UNIVERSAL) == PlaceholderUNIVERSALsys) {
    // The placeholder of an empty table becomes the record; with a key of its own, so
    // that the next insert does not overwrite it as a placeholder again.
    IsAppend = false;
    if (rUTILindexOF(UNIVERSAL, campos) < 0) {
      QString chave;
      rUTILnovoGUID(chave);
      campos << UNIVERSAL;
      conteudo << chave;
    }
  }
  switch (TipoDADOs) {
  case IsMySQL:
  case IsFireBIRD:
  case IsInterBASE:
  case IsSQLserver:
  case IsACCESS: return IsAppend ? rInsertSQLpadrao(campos, conteudo) : rUpdateSQLpadrao(campos, conteudo);
  // A Paradox server's tables live in a SQLite store, which takes the standard statements.
  case IsPARADOX:
    // Without an active component, server 1 is the one asked about.
    if (rLojaPARADOX(rAtivo() ? rAtivo()->NUMEROdoSERVIDOR : 1))
      return IsAppend ? rInsertSQLpadrao(campos, conteudo) : rUpdateSQLpadrao(campos, conteudo);
    return rReplacePARADOX(campos, conteudo, IsAppend);
  default: return false;
  }
}

bool TTsAndQs::rReplace(const ArrayString& INFOReplace) {
  ERRO = false;
  ArrayString campos, valores;
  separarPARES(INFOReplace, campos, valores);
  // Read before the write, which replaces the placeholder. The refresh afterwards lets the next
  // call see the real record; when several rows are written in turn, the second is then inserted
  // instead of updating the first.
  const bool placeholder = rAsString(UNIVERSAL) == PlaceholderUNIVERSALsys;
  const bool ok = rReplace(campos, valores, true);
  if (placeholder) rRefresh();
  return ok;
}

bool TTsAndQs::rReplace(const ArrayString& INFOLocate, const ArrayString& INFOReplace) {
  // The refresh comes before the locate so that the search sees present rows. A successful locate
  // also makes the found row current, and the update depends on that.
  rRefresh();
  const bool achou = rLocate(INFOLocate);
  return rReplace(!achou, INFOLocate, INFOReplace);
}

bool TTsAndQs::rReplace(bool IsAppend, const ArrayString& INFOLocate, const ArrayString& INFOReplace) {
  ERRO = false;
  ArrayString campos, valores;
  separarPARES(INFOReplace, campos, valores);
  // An update ignores INFOLocate: the caller must already be on the row to change.
  if (!IsAppend) return rReplace(campos, valores, false);
  ArrayString camposLOC, valoresLOC;
  separarPARES(INFOLocate, camposLOC, valoresLOC);
  // An insert must carry the locating values, or the same search would not find the new row:
  // locating Codigo = 7 and replacing Nome adds Codigo to the fields. If a name ends up in both,
  // the standard insert keeps the first, the one from INFOReplace.
  if (!rUTILtodosNAlista(camposLOC, campos)) {
    campos << camposLOC;
    valores << valoresLOC;
  }
  // The placeholder test in rReplace reads the current record, so the cursor goes to the first
  // one, where the placeholder of an empty table is found.
  rFirst();
  return rReplace(campos, valores, true);
}

bool TTsAndQs::rReplace(const ArrayString& INFOLocate, const AArrayString& INFOReplace) {
  try {
    // The delete and each insert have transactions of their own, so false does not mean that
    // nothing was written. Rows after a failed one are still tried.
    bool ok = rDelete(INFOLocate);
    for (const ArrayString& linha : INFOReplace) ok = rReplace(linha) && ok;
    return ok;
  } catch (...) {
    return false;
  }
}

bool TTsAndQs::rReplacePARADOX(const ArrayString& CAMPOS, const ArrayString& CONTEUDO, bool IsAppend) {
  // Without direct access there is no way to hand this write over: it is refused.
  if (!AcessoDIRETOsys) return false;
  // Taken from the facade's current record before the separate component t is opened; t has its
  // own position and needs the number to find the same row.
  const QString atual = rAsString(NUMREGISTRO);
  bool tudo = true;
  try {
    TTs t;
    t.rVERcreateTABLE();
    t.rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    const ArrayInteger servidores = t.DataBASEs;
    for (qint32 n : servidores) {
      bool ok = false;
      try {
        t.rSetSERVER(n);
        TransacaoCOMPONENTE transacao(t);
        t.rIniTable(QStringLiteral("oNumRegistro"));
        TDataSet* d = t.rDataSET();
        if (d && d->Active()) {
          // Checked again on each server, since one may still hold only its placeholder while
          // another already has records. The placeholder is edited even when an insert was asked
          // for.
          if (t.rAsString(UNIVERSAL) == PlaceholderUNIVERSALsys) {
            t.rEdit();
          } else if (IsAppend) {
            t.rAppend();
          } else if (t.rLocate(NUMREGISTRO, atual)) {
            t.rEdit();
          } else {
            // Caught just below, so a row missing on one server marks that server as failed and
            // the loop goes on to the next.
            throw EDatabaseError(QStringLiteral("registro não encontrado"));
          }
          for (qsizetype k = 0; k < CAMPOS.size() && k < CONTEUDO.size(); ++k) {
            const QString tipo = rUTILtipoDoCAMPO(NOMEdaTABELAsys, CAMPOS[k]);
            // An empty C or M value is stored as one blank; other types receive their text
            // unchanged.
            const QString valor =
                (tipo == u"C" || tipo == u"M") && rUTILisEMPTY(CONTEUDO[k]) ? QStringLiteral(" ") : CONTEUDO[k];
            // A name the dataset does not have is skipped without failing the write.
            if (TField* f = d->FindField(CAMPOS[k])) f->SetAsString(valor);
          }
          t.rPost();
          ok = transacao.Confirmar();
        }
      } catch (...) {
        try {
          // The transaction scope has already ended when this handler runs. The unfinished edit is
          // dropped before t is closed and used for the next server; Cancel may itself throw,
          // hence its own try.
          if (TDataSet* d = t.rDataSET(); d && d->Active() && d->State() != dsBrowse) d->Cancel();
        } catch (...) {
          rUTILlogFALHA(lcDados, QStringLiteral("desistir da gravação pendente em ") + NOMEdaTABELA);
        }
        ok = false;
      }
      t.rClose();
      tudo = tudo && ok;
    }
  } catch (...) {
    return false;
  }
  return tudo;
}
