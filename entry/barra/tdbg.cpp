// The data grid's origin, its page statements, paging, searches, filters and ordering.
// The view side (model, keys, columns, marks, rows and totals) is in tdbgvisao.cpp.
#include "entry/barra/tdbg.h"

#include "app/fv1.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/padraolike.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tdbgmodelo.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

bool ehSELECT(const QString& t) { return t.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive); }

// A list that starts with VAZIOsys stands for no values at all.
bool primeiroVAZIO(const ArrayString& v) { return !v.isEmpty() && v.first() == VAZIOsys; }

// The grid's query with its controls off for the length of a scope.
class ControlesDESLIGADOs {
public:
  explicit ControlesDESLIGADOs(TQs* q) : q_(q) {
    if (q_) q_->rDisableControls();
  }
  ~ControlesDESLIGADOs() {
    if (q_) q_->rEnableControls();
  }

private:
  TQs* q_;
};

}  // namespace

OrigemDBG rLerORIGEMdbg(const QString& Origem) {
  OrigemDBG o;
  const QString t = Origem.trimmed();
  o.Tabela = rUTILtabelaDoSQL(t);
  QString texto;
  rUTILorderBYcampos(o.OrderBY, t, false, texto);
  if (ehSELECT(t)) rUTILwhereDoSQL(o.Where, t, false, texto);
  return o;
}

// The pieces bring their own connectives and blanks: "A=1 AND " and "B=2 " give " Where A=1 AND
// B=2 ".
QString rTextoWHEREdbg(const ArrayString& Pecas) {
  const QString juntas = Pecas.join(QString());
  if (juntas.trimmed().isEmpty()) return {};
  return QStringLiteral(" Where ") + juntas;
}

QString rTextoORDERdbg(const ArrayString& Campos) {
  ArrayString cheios;
  for (const QString& c : Campos)
    if (!c.trimmed().isEmpty()) cheios << c;
  if (cheios.isEmpty()) return {};
  return QStringLiteral(" Order BY ") + cheios.join(QLatin1Char(','));
}

// A screen 1080 high with text 16 high gives 1080 / 32 = 33.75, cut to 33 rows. A text height of 0
// gives 0 instead of a division by zero, and rSQLpagina later raises that to 19.
qint32 rTamanhoPAGINAdbg(qint32 AlturaTELA, qint32 AlturaTEXTO) {
  if (AlturaTEXTO <= 0) return 0;
  return qint32(std::trunc(double(AlturaTELA) / (2.0 * AlturaTEXTO)));
}

// ---------------------------------------------------------------------------
// Binding

void TDBG::garantirQUERY() {
  if (!QueryORIGEM) {
    QueryORIGEM = new TQs(nullptr);
    QueryORIGEM->rVERcreateQUERY();
  }
}

// Takes the origin apart, resets what is in force to it and loads the first page. ParamORIGEM is
// used as it stands, so the origin's values must be set before this call. Until the system runs,
// only the texts are kept and nothing is read.
void TDBG::rSetTabelaORIGEM(const QString& Value) {
  const OrigemDBG o = rLerORIGEMdbg(Value);
  TabelaORIGEM = o.Tabela;
  if (Value.trimmed().isEmpty()) return;
  OrderBYorigem = o.OrderBY;
  WhereORIGEM = o.Where;
  OrderBYatual = OrderBYorigem;
  SQLorigem =
      QStringLiteral("Select * From ") + TabelaORIGEM + rTextoWHEREdbg(WhereORIGEM) + rTextoORDERdbg(OrderBYorigem);
  WhereATUAL = WhereORIGEM;
  ParamATUAL = ParamORIGEM;
  QtdSKIP = 0;
  if (IniciouSYS != SistemaRODANDO) return;
  const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
  const qint32 altura = tela ? tela->geometry().height() : 768;
  QtdREGISTROs = rTamanhoPAGINAdbg(altura, QFontMetrics(font()).boundingRect(QStringLiteral("ABCDEF")).height());
  garantirQUERY();
  QueryORIGEM->rInicializacao(TabelaORIGEM, TabelaORIGEM);
  rGetPAGINAquery(dbgFIRST);
}

// Binds like rSetTabelaORIGEM but takes the values with it and reads whatever the state of the
// system. The page size is left alone, so a grid not sized yet gets the least size of rSQLpagina.
void TDBG::rNewQueryDBG(const QString& ioTABELA, const ArrayString& PARAMETROs) {
  const OrigemDBG o = rLerORIGEMdbg(ioTABELA);
  TabelaORIGEM = o.Tabela;
  ParamORIGEM = PARAMETROs;
  ParamATUAL = PARAMETROs;
  OrderBYorigem = o.OrderBY;
  WhereORIGEM = o.Where;
  OrderBYatual = OrderBYorigem;
  WhereATUAL = WhereORIGEM;
  SQLorigem =
      QStringLiteral("Select * From ") + TabelaORIGEM + rTextoWHEREdbg(WhereORIGEM) + rTextoORDERdbg(OrderBYorigem);
  QtdSKIP = 0;
  garantirQUERY();
  QueryORIGEM->rInicializacao(TabelaORIGEM, TabelaORIGEM);
  rGetPAGINAquery(dbgFIRST);
  QueryORIGEM->rRefresh();
  apontarDADOS();
}

void TDBG::rIniQueryDBG(const QString& SQL, const ArrayString& PARAMETROs) {
  garantirQUERY();
  // Rows that could not be read again (the database did not answer) do not empty the
  // list: the page is read into a dataset of its own, and the rows shown stay when that
  // fails (the data layer has told why).
  TDataSet*& conjunto = QueryORIGEM->rObjetoDA(QueryORIGEM->TipoTABLEs);
  TDataSet* mostradas = nullptr;
  if (conjunto && conjunto->Active() && conjunto->State() == dsBrowse) {
    mostradas = conjunto;
    // conjunto is a reference to the query's own slot, so this assignment makes the query read
    // into the new dataset while the view still points at mostradas.
    conjunto = new TDataSet(mostradas->ClassName, mostradas->parent());
    conjunto->SetConnection(mostradas->Connection());
    // A caller's ControlesDESLIGADOs enables the controls through the query at its end, so the new
    // dataset must start out disabled like the one it replaces.
    if (mostradas->ControlsDisabled()) conjunto->DisableControls();
  }
  bool leu = false;
  try {
    leu = QueryORIGEM->rExecSQL(SQL, PARAMETROs, true);
    if (leu && QueryORIGEM->rIsOpen()) {
      // rNovaPAGINAdown and rNovaPAGINAup compare the cursor with these two record numbers, so the
      // rows read need a NumREGISTRO field. rFirst comes second and leaves the cursor on the first
      // row.
      QueryORIGEM->rLast();
      UltimoREGISTRO = QueryORIGEM->rAsInteger(QStringLiteral("NumREGISTRO"));
      QueryORIGEM->rFirst();
      PrimeiroREGISTRO = QueryORIGEM->rAsInteger(QStringLiteral("NumREGISTRO"));
      NUMEROdoSERVIDOR = QueryORIGEM->NUMEROdoSERVIDOR;
      QueryORIGEM->rSetMASCARA();
    }
  } catch (const std::exception&) {
  }
  if (mostradas) {
    // The dataset that lost is let go once the view has left it (apontarDADOS).
    TDataSet*& agora = QueryORIGEM->rObjetoDA(QueryORIGEM->TipoTABLEs);
    if (leu || !agora) {
      mostradas->deleteLater();
    } else {
      agora->deleteLater();
      agora = mostradas;
    }
  }
  apontarDADOS();
}

// ---------------------------------------------------------------------------
// Page statements and movements

QString TDBG::rSQLpagina() {
  // The least size is written back to the member, so later offset sums use the size the statement
  // asks for. For 20 rows after the first 40, MySQL gets "LIMIT 40, 20" and Firebird "Select First
  // 20 Skip 40".
  QtdREGISTROs = std::max<qint32>(19, QtdREGISTROs);
  const TTIPOsDADOs tipo = QueryORIGEM ? QueryORIGEM->TipoDADOs : TipoDADOsSYS;
  const QString condicoes = rTextoWHEREdbg(WhereATUAL);
  const QString ordem = rTextoORDERdbg(OrderBYatual);
  switch (tipo) {
  case IsMySQL:
  case IsPARADOX:  // the Paradox server's SQLite store reads "LIMIT skip, count" too
    return QStringLiteral("Select * From ") + TabelaORIGEM + QLatin1Char(' ') + condicoes + ordem +
           QStringLiteral(" LIMIT ") + QString::number(QtdSKIP) + QStringLiteral(", ") + QString::number(QtdREGISTROs);
  case IsFireBIRD: {
    QString s = QStringLiteral("Select First ") + QString::number(QtdREGISTROs);
    if (QtdSKIP != 0) s += QStringLiteral(" Skip ") + QString::number(QtdSKIP);
    // A list whose cells are typed into reads each row's record version with it: a cell
    // is written only while its row is stored as the list shows it.
    const QString colunas = editando_ && TfV1::rTabelaCOMversao(TabelaORIGEM)
                                ? TabelaORIGEM + QStringLiteral(".*, ") + TabelaORIGEM +
                                      QStringLiteral(".RDB$RECORD_VERSION As ") + TfV1::CampoVERSAO
                                : QStringLiteral("*");
    return s + u' ' + colunas + QStringLiteral(" From ") + TabelaORIGEM + condicoes + ordem;
  }
  // There is no window here: all rows that meet the conditions are loaded and QtdSKIP plays no
  // part.
  case IsACCESS:
  case IsClientDATAset: return QStringLiteral("Select * From ") + TabelaORIGEM + condicoes + ordem;
  default: return {};
  }
}

void TDBG::carregarPAGINA() { rIniQueryDBG(rSQLpagina(), ParamATUAL); }

// Sets the offset for the move and loads the page with the controls off; apontarDADOS runs again
// once the scope has ended and they are on. QtdSKIP alone remembers where the window stands.
void TDBG::rGetPAGINAquery(TMoveDBG ACAO) {
  garantirQUERY();
  {
    ControlesDESLIGADOs c(QueryORIGEM);
    switch (ACAO) {
    case dbgFIRST:
      QtdSKIP = 0;
      carregarPAGINA();
      break;
    case dbgPRIOR:
      QtdSKIP = std::max<qint32>(0, QtdSKIP - QtdREGISTROs);
      carregarPAGINA();
      break;
    case dbgNEXT: rSKIP(dbgATUAL, QtdREGISTROs); break;
    case dbgLAST: {
      // The count and the page in one transaction: one snapshot, so that the offset fits
      // the rows then read, and one transaction to start and end instead of two.
      TransacaoTABELAS leitura(ArrayString{TabelaORIGEM});
      const qint32 total = rContaREGs();
      QtdREGISTROs = std::max<qint32>(19, QtdREGISTROs);
      // Below zero for a table shorter than two pages: the shift raises it to 0.
      QtdSKIP = total - 2 * QtdREGISTROs;
      // rSKIP adds one page back: 100 rows in pages of 20 give 60, then 80, so rows 81 to 100 are
      // loaded and the cursor goes to the last.
      rSKIP(dbgLAST, QtdREGISTROs);
      leitura.Confirmar();
      break;
    }
    case dbgATUAL:
    case dbgSKIP: carregarPAGINA(); break;
    }
  }
  apontarDADOS();
}

// Shifts the offset by QtdREGs and loads there. ACAO only picks where the cursor lands: the last
// row for dbgLAST, the first for dbgPRIOR.
void TDBG::rSKIP(TMoveDBG ACAO, qint32 QtdREGs) {
  garantirQUERY();
  QtdSKIP = std::max<qint32>(0, QtdSKIP + QtdREGs);
  carregarPAGINA();
  // A page that comes back short takes the step off the offset again while its rows stay loaded,
  // so repeated moves down do not push the offset ever further past the table.
  if (QueryORIGEM->rRecordCount() < QtdREGISTROs) QtdSKIP = std::max<qint32>(0, QtdSKIP - QtdREGs);
  if (ACAO == dbgLAST)
    QueryORIGEM->rLast();
  else if (ACAO == dbgPRIOR)
    QueryORIGEM->rFirst();
  apontarDADOS();
}

void TDBG::rNovaPAGINAdown(qint32 QtdREGs) {
  if (!QueryORIGEM || !QueryORIGEM->rIsOpen() || QueryORIGEM->rRecordCount() == 0) return;
  // Away from the last loaded row nothing happens; moving inside the page is left to the caller,
  // as rLinhaPROXIMAdbg does.
  if (numREGISTROatual() != UltimoREGISTRO) return;
  rSKIP(dbgLAST, QtdREGs);
}

void TDBG::rNovaPAGINAup(qint32 QtdREGs) {
  if (!QueryORIGEM || !QueryORIGEM->rIsOpen() || QueryORIGEM->rRecordCount() == 0) return;
  if (numREGISTROatual() != PrimeiroREGISTRO) return;
  // Two steps come off because rSKIP adds one back: from offset 10 a step of 1 goes to 8, then 9.
  // From offset 1 the result would be -1, so offset and step both become 0 and the page loads from
  // the top.
  QtdSKIP -= 2 * QtdREGs;
  if (QtdSKIP < 0) {
    QtdSKIP = 0;
    QtdREGs = 0;
  }
  rSKIP(dbgPRIOR, QtdREGs);
}

void TDBG::rRefresh() { rGetPAGINAquery(dbgATUAL); }

// Counts the rows under the conditions in force, filter included. A failed count gives 0 like an
// empty table, and dbgLAST then loads from offset 0.
qint32 TDBG::rContaREGs() {
  garantirQUERY();
  qint32 total = 0;
  {
    // The count runs on the grid's own query: the page it held is loaded again by the
    // caller, and the view must not follow the one-row result meanwhile.
    ControlesDESLIGADOs c(QueryORIGEM);
    try {
      if (QueryORIGEM->rExecSQL(QStringLiteral("Select Count(*) From ") + TabelaORIGEM + rTextoWHEREdbg(WhereATUAL),
                                ParamATUAL, true)) {
        TDataSet* d = QueryORIGEM->rDataSET();
        if (d && d->Active() && d->RecordCount() > 0) {
          d->First();
          total = d->ValorEM(0, 0).toInt();
        }
      }
    } catch (const std::exception&) {
      total = 0;
    }
  }
  return total;
}

void TDBG::rRestauraORIGEM() {
  garantirQUERY();
  OrderBYatual = OrderBYorigem;
  WhereATUAL = WhereORIGEM;
  {
    ControlesDESLIGADOs c(QueryORIGEM);
    QueryORIGEM->rExecSQL(QStringLiteral("Select NumREGISTRO From ") + TabelaORIGEM + rTextoWHEREdbg(WhereORIGEM) +
                              rTextoORDERdbg(OrderBYorigem),
                          ParamORIGEM, true);
  }
  rGetPAGINAquery(dbgFIRST);
}

// Reads the whole origin without a window. QtdSKIP is not touched, so the next dbgATUAL load
// returns to the old offset.
void TDBG::rTODASasPAGINAS() {
  OrderBYatual = OrderBYorigem;
  WhereATUAL = WhereORIGEM;
  rIniQueryDBG(
      QStringLiteral("Select * From ") + TabelaORIGEM + rTextoWHEREdbg(WhereORIGEM) + rTextoORDERdbg(OrderBYorigem),
      ParamORIGEM);
}

// ---------------------------------------------------------------------------
// Searches and filters

void TDBG::rLIKE(const QString& CAMPO, const QString& CONTEUDO) {
  garantirQUERY();
  const qint32 n = std::max<qint32>(19, QtdREGISTROs);
  const QString ordem = rTextoORDERdbg(OrderBYatual);
  // The typed text goes as a bound value, never into the statement.
  const QString condicao =
      QStringLiteral(" Where (") + CAMPO + QStringLiteral(" LIKE :PADRAO") + LikeESCAPE + QStringLiteral(") ");
  QString sql;
  switch (QueryORIGEM->TipoDADOs) {
  case IsMySQL:
  case IsPARADOX:
  case IsClientDATAset:
    sql = QStringLiteral("Select * From ") + TabelaORIGEM + condicao + ordem + QStringLiteral(" LIMIT 0, ") +
          QString::number(n);
    break;
  case IsFireBIRD:
    sql = QStringLiteral("Select First ") + QString::number(n) + QStringLiteral(" * From ") + TabelaORIGEM + condicao +
          ordem;
    break;
  case IsACCESS:
    sql = QStringLiteral("Select Top ") + QString::number(n) + QStringLiteral(" * From ") + TabelaORIGEM + condicao +
          ordem;
    break;
  default: break;
  }
  // A field name cannot be bound as a value, so it must pass rNomeSQLvalido before the text
  // holding it is run; otherwise the rows shown stay. The "%" stands only at the end, so AB finds
  // texts that begin with AB.
  if (!sql.isEmpty() && rNomeSQLvalido(CAMPO))
    rIniQueryDBG(sql, ArrayString{rUTILtextoLIKE(CONTEUDO) + QLatin1Char('%')});
  apontarDADOS();
}

// The origin's values come first because whereBUSCA puts the origin's condition before the
// searched fields.
ArrayString TDBG::valoresBUSCA(const ArrayString& CONTEUDOs) const {
  if (primeiroVAZIO(ParamORIGEM)) return CONTEUDOs;
  return ParamORIGEM + CONTEUDOs;
}

QString TDBG::whereBUSCA(const ArrayString& CAMPOs) const {
  // The origin's pieces are whole conditions with their own values first; the searched
  // fields follow as equalities, each with its parameter.
  QString origem = WhereORIGEM.join(QString()).trimmed();
  ArrayString partes;
  if (!origem.isEmpty()) {
    // A connective left at the end would break the statement at the closing bracket: "A=1 OR B=2
    // AND" becomes "(A=1 OR B=2)". The brackets also keep an OR of the origin from loosening the
    // equalities that follow.
    const QString s = origem.toUpper();
    if (s.endsWith(QLatin1String(" AND")))
      origem.chop(4);
    else if (s.endsWith(QLatin1String(" OR")))
      origem.chop(3);
    partes << QLatin1Char('(') + origem.trimmed() + QLatin1Char(')');
  }
  // The index keeps parameter names apart when a field is given twice: CODIGO at 0 and 1 gives
  // :ParamCODIGO0 and :ParamCODIGO1.
  for (qsizetype i = 0; i < CAMPOs.size(); ++i)
    partes << CAMPOs[i] + QStringLiteral(" =:Param") + CAMPOs[i] + QString::number(i);
  if (partes.isEmpty()) return {};
  return QStringLiteral(" Where ") + partes.join(QStringLiteral(" and "));
}

// Looks for the rows equal to all the given values, under the origin's conditions and order and
// without a window. CONTEUDOs must hold one value per field, in the same order. The filter in
// force and QtdSKIP stay as they were.
bool TDBG::rBusca(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  garantirQUERY();
  bool achou = false;
  {
    ControlesDESLIGADOs c(QueryORIGEM);
    for (const QString& campo : CAMPOs)
      if (!rNomeSQLvalido(campo)) return false;
    try {
      rIniQueryDBG(QStringLiteral("Select * From ") + TabelaORIGEM + whereBUSCA(CAMPOs) + rTextoORDERdbg(OrderBYorigem),
                   valoresBUSCA(CONTEUDOs));
      achou = QueryORIGEM->rIsOpen() && QueryORIGEM->rRecordCount() > 0;
    } catch (const std::exception&) {
      achou = false;
    }
  }
  apontarDADOS();
  return achou;
}

// Loads the page that starts at the first matching row. It reads the record number of the match,
// then the record numbers of the whole origin to count the rows before it, then the page at that
// offset.
void TDBG::rNovaPAGINA(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  garantirQUERY();
  {
    ControlesDESLIGADOs c(QueryORIGEM);
    for (const QString& campo : CAMPOs)
      if (!rNomeSQLvalido(campo)) return;
    try {
      qint32 alvo = -1;
      if (QueryORIGEM->rExecSQL(QStringLiteral("Select NumREGISTRO From ") + TabelaORIGEM + whereBUSCA(CAMPOs) +
                                    rTextoORDERdbg(OrderBYorigem),
                                valoresBUSCA(CONTEUDOs), true) &&
          QueryORIGEM->rRecordCount() > 0) {
        QueryORIGEM->rFirst();
        alvo = QueryORIGEM->rAsInteger(QStringLiteral("NumREGISTRO"));
      }
      if (QueryORIGEM->rExecSQL(QStringLiteral("Select NumREGISTRO From ") + TabelaORIGEM +
                                    rTextoWHEREdbg(WhereORIGEM) + rTextoORDERdbg(OrderBYorigem),
                                ParamORIGEM, true)) {
        // With record numbers 7, 19 and 42 and alvo 42 the loop stops at antes = 2, and an offset
        // of 2 makes that row the first of the page.
        TDataSet* d = QueryORIGEM->rDataSET();
        qint32 antes = 0;
        const qint32 linhas = d ? d->RecordCount() : 0;
        while (antes < linhas && d->ValorEM(antes, 0).toInt() != alvo) ++antes;
        QtdSKIP = antes;
      }
      carregarPAGINA();
    } catch (const std::exception&) {
    }
  }
  apontarDADOS();
}

// Replaces an earlier filter instead of adding to it, as WhereATUAL is built anew from
// WhereORIGEM. ParamDATAs must follow the order of the parameters in WhereSQL, after the origin's
// own values.
void TDBG::rAddWHERE(const QString& WhereSQL, const ArrayString& ParamDATAs) {
  ParamATUAL = primeiroVAZIO(ParamORIGEM) ? ParamDATAs : ParamORIGEM + ParamDATAs;
  if (WhereSQL.isEmpty()) {
    // No condition left: the filter goes, and its markers with it.
    WhereATUAL = WhereORIGEM;
  } else {
    bool vazias = true;
    bool temOU = false;
    for (const QString& p : WhereORIGEM) {
      if (!p.trimmed().isEmpty()) vazias = false;
      // The blanks around the piece let an OR at its very start or end match too. An OR inside a
      // quoted text also counts, which only adds brackets.
      if (rUTILpos(QStringLiteral(" OR "), QLatin1Char(' ') + p.toUpper() + QLatin1Char(' ')) > 0) temOU = true;
    }
    if (vazias) {
      WhereATUAL = ArrayString{WhereSQL};
    } else if (temOU) {
      // An origin that holds OR keeps its meaning only as a whole: "a OR b AND f" would
      // let every row of a through, whatever the filter says.
      QString origem = WhereORIGEM.join(QString()).trimmed();
      WhereATUAL = ArrayString{QLatin1Char('(') + origem + QStringLiteral(") "), QStringLiteral(" AND ") + WhereSQL};
    } else {
      WhereATUAL = WhereORIGEM;
      WhereATUAL << QStringLiteral(" AND ") + WhereSQL;
    }
  }
  rGetPAGINAquery(dbgFIRST);
  rMASCARAs();
  viewport()->update();
}

// ---------------------------------------------------------------------------
// Ordering

void TDBG::rOrdemGRID(const ArrayString& CamposORDEM, bool Crecente) {
  OrderBYatual.clear();
  // In SQL "desc" applies to one item, so each field gets its own: NOME and CODIGO give "NOME
  // desc,CODIGO desc".
  for (const QString& c : CamposORDEM) OrderBYatual << (Crecente ? c : c + QStringLiteral(" desc"));
  rGetPAGINAquery(dbgFIRST);
  if (ExecOrderBY) ExecOrderBY(Crecente);
  rMASCARAs();
  viewport()->update();
}

// Orders by the key fields the query reports, not by a clicked column, and keeps the sense in
// IsCRECENTE, which the next title click turns round.
void TDBG::rINVERTorderBY(bool CRECENTE) {
  garantirQUERY();
  if (ParamATUAL.isEmpty()) ParamATUAL = ParamORIGEM;
  ArrayString chave;
  QueryORIGEM->rCamposCHAVE(chave);
  OrderBYatual.clear();
  for (const QString& c : chave) OrderBYatual << (CRECENTE ? c : c + QStringLiteral(" desc"));
  IsCRECENTE = CRECENTE;
  rGetPAGINAquery(dbgFIRST);
  rMASCARAs();
  viewport()->update();
}

void TDBG::DBGTitleClick(qint32 Coluna) {
  if (TabelaORIGEM.isEmpty() || !NewOrderBY || Coluna < 0 || Coluna >= AInfoField.size()) return;
  // One flag serves all columns. It starts true, so the first title click orders downwards, and a
  // click on another title turns the sense again.
  IsCRECENTE = !IsCRECENTE;
  const QModelIndex atual = currentIndex();
  // The cursor keeps its row and goes to the clicked column; without a current row it takes row 0.
  if (modelo_->rowCount() > 0) setCurrentIndex(modelo_->index(atual.isValid() ? atual.row() : 0, Coluna));
  ArrayString campos;
  // A column may stand for several fields: "A; B;" orders by A, then B.
  for (const QString& c : AInfoField[Coluna].Campo.split(QLatin1Char(';')))
    if (!c.trimmed().isEmpty()) campos << c.trimmed();
  rOrdemGRID(campos, IsCRECENTE);
}
