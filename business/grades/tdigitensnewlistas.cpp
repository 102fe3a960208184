// The item frame's ways of filling rows by picking: the product and client pick lists,
// the kit explosion, the row buttons and the long-text columns.
#include "app/fv1.h"
#include "business/comum/lognegocios.h"
#include "business/grades/tdigitensnew.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tepcagridmini.h"
#include "ui/caixas/boxes.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A query with no dataset counts as not having the field, so callers can ask before anything is
// open.
bool temCAMPO(TQs& Q, const QString& Campo) {
  TDataSet* d = Q.rDataSET();
  return d && d->FindField(Campo);
}

// A kit row as fetched.
struct ParteKIT {
  // Copied out as plain values, so the parts no longer depend on the kit query once it has been
  // read.
  QString Grupo, Codigo;
  double Quantidade = 0;
};

}  // namespace

// Names are parted by semicolons, trimmed, and empty pieces dropped: "GRUPO; CODIGO;" gives GRUPO
// and CODIGO. A blank list falls back to the grid's own columns.
ArrayString TDigITENsNEW::rCamposCOPIA() const {
  if (PesquisaPREENCHE.trimmed().isEmpty()) return SG->rCAMPOs();
  ArrayString r;
  for (const QString& c : PesquisaPREENCHE.split(QLatin1Char(';')))
    if (!c.trimmed().isEmpty()) r << c.trimmed();
  return r;
}

// The named fields of the record that the grid has as columns, under the grid's names.
static void rValoresREGISTRO(const TSG& SG, TQs& Q, const ArrayString& Nomes, ArrayString& Campos,
                             ArrayString& Valores) {
  const ArrayString colunas = SG.rCAMPOs();
  // The outer loop follows the order of the requested names, not of the grid's columns. A name
  // with no matching column, or absent from the record, is passed over without an error.
  for (const QString& nome : Nomes)
    for (const QString& coluna : colunas) {
      if (coluna.isEmpty() || !rUTILigual(coluna, nome)) continue;
      try {
        if (!temCAMPO(Q, nome)) continue;
        Campos << coluna;
        Valores << Q.rAsString(nome);
      } catch (...) {
        rUTILlogFALHA(lcNegocios, QStringLiteral("ler o campo ") + nome);
      }
    }
}

// Copies the record under the list's cursor into the grid as one row. Without a query or a model,
// or with an empty list, it returns before touching the grid or calling the hooks.
void TDigITENsNEW::rDuploCLICK(TDBG* QDB) {
  if (!QDB || !QDB->QueryORIGEM || !QDB->model() || QDB->model()->rowCount() == 0) return;
  TQs& q = *QDB->QueryORIGEM;
  SG->rPopROWcol();
  ArrayString campos, valores;
  rValoresREGISTRO(*SG, q, rCamposCOPIA(), campos, valores);
  try {
    // The supplier's data is added after the record's fields. A failure here is logged and the
    // pick goes on with what was gathered.
    rFornecedorPRODUTO(q.rAsString(QStringLiteral("CODIGO"), true), campos, valores);
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("ler o produto do fornecedor"));
  }
  pcDigITENS->setCurrentIndex(0);
  SG->rSetFOCUS();
  SG->rSetCAMPOsNEXT(campos, valores);
  SG->rPushROWcol();
  // Calculated columns run once the fields are set and before the totals, and the host's hooks
  // come last, so they find the row already filled and totalled.
  SG->rCamposCALCULADOS();
  SG->rCamposTOTALIZAR();
  if (DUPLOclickTP) DUPLOclickTP(this);
  if (DUPLOclickTPM) DUPLOclickTPM();
}

void TDigITENsNEW::rDuploCLICK() { rDuploCLICK(egmDigITENS->DBG); }
void TDigITENsNEW::rDuploCLICKcliente() { rDuploCLICK(egmDigITENScli->DBG); }

// The kit of the product chosen in the product list, one row per component: the
// component's fields from the product register and the kit's quantity times the typed
// multiplier (at least 1). One level deep; components already in the grid come again.
void TDigITENsNEW::rITENs() {
  if (TableITENsPRODUTO.trimmed().isEmpty() || !fV1) return;
  TDBG* dbg = egmDigITENS->DBG;
  if (!dbg->QueryORIGEM || !dbg->model() || dbg->model()->rowCount() == 0) return;
  // Each return below this point calls rPushROWcol, directly or through naoLIDO. A new early exit
  // must do the same to keep the pair balanced.
  SG->rPopROWcol();
  const ArrayString nomes = rCamposCOPIA();

  // A kit whose parts, or a part's product, could not be read is neither "without parts"
  // nor put into the grid in part.
  const quint64 marca = rMarcaFALHAS();
  // Compares against the mark taken before the first read, so it also notices failures that the
  // catch blocks below swallow. When it returns true it has already shown the message and called
  // rPushROWcol, and the caller only has to leave.
  const auto naoLIDO = [this, marca] {
    if (!rFalhouDESDE(marca)) return false;
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  ITENs  DESSE  PRODUTO ..  NADA  FOI  CARREGADO") +
                 (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
    SG->rPushROWcol();
    return true;
  };
  QList<ParteKIT> partes;
  try {
    const QString produto = dbg->QueryORIGEM->rAsString(QStringLiteral("NUM_PRODUTO"), true);
    TQs& kit = *fV1->QsAUX;
    if (!rUTILisEMPTY(produto) && fV1->rQsLOCATE(kit, TableITENsPRODUTO, QStringLiteral("NUM_PRODUTO"), produto))
      for (kit.rFirst(); kit.rNotEOF(); kit.rNext())
        partes << ParteKIT{kit.rAsString(QStringLiteral("GRUPO"), true), kit.rAsString(QStringLiteral("CODIGO"), true),
                           rUTILstrToFLOAT(kit.rAsString(QStringLiteral("QUANTIDADE"), true))};
  } catch (...) {
    // An exception halfway drops the parts already read, so a half-read kit never goes on to the
    // quantity question.
    partes.clear();
  }
  if (naoLIDO()) return;
  if (partes.isEmpty()) {
    rMenSmallAVISO(QStringLiteral("NÃO  HÁ  ITENs  CADASTRADOs  PARA  ESSE  PRODUTO"));
    SG->rPushROWcol();
    return;
  }

  rPerguntaAvisoCANCEL(
      {QStringLiteral("Digite  a  quantidade  desejada"),
       QStringLiteral("EXEMPLO. Numa  cesta  basica  com  2  pacotes"),
       QStringLiteral("de  macarrão  digite  7  e  serão  carregados"), QStringLiteral("14  pacotes  de  macarrão")},
      QStringLiteral("Quantidade;QTD;N;12;2"), true);
  // A missing dialog or any result other than OK ends here with no row added.
  if (!frmPerguntaNEW || frmPerguntaNEW->Resultado != QStringLiteral("OK")) {
    SG->rPushROWcol();
    return;
  }
  // Anything below 1 is raised to 1, while fractions above it stay: 0.5 becomes 1 and 2.5 remains
  // 2.5.
  const double multiplicador = std::max(1.0, rUTILstrToFLOAT(frmPerguntaNEW->rDigitado()));

  // Every part's product is read before any row is put into the grid.
  struct LinhaKIT {
    ArrayString Campos, Valores;
    double Quantidade = 0;
  };
  QList<LinhaKIT> linhas;
  for (const ParteKIT& p : std::as_const(partes)) {
    LinhaKIT l;
    l.Quantidade = p.Quantidade;
    try {
      // A part whose GRUPO and CODIGO are not found in the register is left out, and the remaining
      // parts are still loaded.
      if (!fV1->rQsLOCATE(QStringLiteral("fProduto"), QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), p.Grupo,
                          p.Codigo))
        continue;
      rValoresREGISTRO(*SG, *fV1->QsSYS, nomes, l.Campos, l.Valores);
    } catch (...) {
      continue;
    }
    linhas << l;
  }
  // Second check against the same mark, now covering the product reads. It has to stay ahead of
  // the loop that fills the grid, because rows put there are not taken back.
  if (naoLIDO()) return;
  for (LinhaKIT& l : linhas) {
    ArrayString& campos = l.Campos;
    ArrayString& valores = l.Valores;
    const QString quantidade = rUTILtextoREAL(l.Quantidade * multiplicador);
    bool posta = false;
    // The kit's quantity replaces any QUANTIDADE copied from the product record: 2 per kit times 7
    // writes 14. If the copy list did not bring that field, it is appended below, so each row gets
    // a quantity.
    for (qsizetype k = 0; k < campos.size(); ++k)
      if (rUTILigual(campos[k], QStringLiteral("QUANTIDADE"))) {
        valores[k] = quantidade;
        posta = true;
      }
    if (!posta) {
      campos << QStringLiteral("QUANTIDADE");
      valores << quantidade;
    }
    pcDigITENS->setCurrentIndex(0);
    SG->rSetFOCUS();
    SG->rSetCAMPOsNEXT(campos, valores);
  }
  // Calculation and totals run once after the last row, not once per component.
  SG->rPushROWcol();
  SG->rCamposCALCULADOS();
  SG->rCamposTOTALIZAR();
}

void TDigITENsNEW::rSetCLIENTE(const QString& NUMcliente) {
  // Nothing is queried for an empty client or while the client page is hidden. This method does
  // not update NUM_CLIENTE_ATUAL; pcDigITENSMouseMove does.
  if (rUTILisEMPTY(NUMcliente) || !pcDigITENS->isTabVisible(2) || !fV1) return;
  try {
    TTs* ts = nullptr;
    if (!fV1->rTabelaJAexiste(ts, QStringLiteral("fItensPRcliente"))) return;
    egmDigITENScli->DBG->rNewQueryDBG(
        QStringLiteral("Select * From fItensPRcliente Where NUM_CLIENTE =:ParamCLIENTE Order BY DESCRICAO"),
        ArrayString{NUMcliente});
    egmDigITENScli->DBG->rGetPAGINAquery(dbgFIRST);
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("listar os itens do cliente ") + NUMcliente);
  }
}

// ---------------------------------------------------------------------------
// Buttons and small handlers.

void TDigITENsNEW::setBOTOES(TVerBOTOES v) {
  VerBOTOES = v;
  // BarraTOP is read at this moment to choose which of the two button sets to change, and the
  // other set is left as it is. The bar's place must therefore be set before the buttons.
  const bool topo = BarraTOP;
  const struct {
    QToolButton *aux, *tira;
    TBotoesDI flag;
  } botoes[] = {{sbClear, sbClear2, verClear},
                {sbESTOQUE, sbESTOQUE2, verESTOQUE},
                {sbCopiar, sbCopiar2, verCopiar},
                {sbColar, sbColar2, verColar},
                {sbDigitar, sbDigitar2, verDigitar}};
  for (const auto& b : botoes) {
    QToolButton* usado = topo ? b.aux : b.tira;
    const bool ver = v.testFlag(b.flag);
    usado->setVisible(ver);
    usado->setEnabled(ver);
  }
  // The two row-moving buttons have no flag: they are shown and enabled whatever BOTOES holds.
  for (QToolButton* b : {topo ? sbTudoPRAcima : sbTudoPRAcima2, topo ? sbTudoPRAbaixo : sbTudoPRAbaixo2}) {
    b->setEnabled(true);
    b->show();
  }
  // A frame 100 high becomes 124, while one of 125 or more keeps its height.
  if (height() < 125) resize(width(), 124);
}

// Takes names with optional sizes: "OBS:200;NOTA:80" gives the fields OBS and NOTA with sizes 200
// and 80. An empty text clears both lists and returns without changing RowRESIZE.
void TDigITENsNEW::setCAMPOsMEMO(const QString& v) {
  memoCAMPOs = v;
  SG->CAMPOsMEMO.clear();
  SG->TamCAMPOsMEMO.clear();
  if (v.trimmed().isEmpty()) return;
  for (const QString& item : v.split(QLatin1Char(';'))) {
    if (item.trimmed().isEmpty()) continue;
    const qsizetype dois = item.lastIndexOf(QLatin1Char(':'));
    SG->CAMPOsMEMO << (dois >= 0 ? item.left(dois) : item).trimmed();
  }
  // With no colon in the text the size list stays empty. Otherwise only pieces made wholly of
  // digits count as sizes, and the list is then cut or filled with "0" to match the number of
  // fields: "OBS:200;NOTA" gives 200 and 0.
  if (v.contains(QLatin1Char(':'))) {
    for (const QString& peca : v.split(QRegularExpression(QStringLiteral("[;:]")))) {
      const QString p = peca.trimmed();
      bool digitos = !p.isEmpty();
      for (QChar c : p) digitos = digitos && c.isDigit();
      if (digitos) SG->TamCAMPOsMEMO << p;
    }
    while (SG->TamCAMPOsMEMO.size() > SG->CAMPOsMEMO.size()) SG->TamCAMPOsMEMO.removeLast();
    while (SG->TamCAMPOsMEMO.size() < SG->CAMPOsMEMO.size()) SG->TamCAMPOsMEMO << QStringLiteral("0");
  }
  setRowRESIZE(true);
}

void TDigITENsNEW::sbClearClick() { SG->rClearROW(); }
void TDigITENsNEW::sbCOPIARClick() { SG->rPopROW(); }
void TDigITENsNEW::sbCOLARClick() { SG->rPushROW(); }
void TDigITENsNEW::sbTudoPRAcimaClick() { SG->rMoveRowUP(); }
void TDigITENsNEW::sbTudoPRAbaixoClick() { SG->rMoveRowDOWN(); }

// Passes the button clicked, so the host's hook can tell this one from its twin in the other bar.
// Without a hook the click does nothing.
void TDigITENsNEW::sbESTOQUEClick() {
  if (ExecESTOQUEm) ExecESTOQUEm(sbESTOQUE);
}

void TDigITENsNEW::sbESTOQUE2Click() {
  if (ExecESTOQUEm) ExecESTOQUEm(sbESTOQUE2);
}

void TDigITENsNEW::sbDigitarClick() {
  // The row height is set before the long-text editors are positioned, and the host's hook runs
  // after both.
  SG->rRowHEIGHTs(7, SG->Row());
  SG->rMEMOsPOSICAO();
  if (ExecDIGITARm) ExecDIGITARm();
}

void TDigITENsNEW::sbDBgridClick() { pcDigITENS->setCurrentIndex(1); }

void TDigITENsNEW::FrameEnter() {
  pcDigITENS->setCurrentIndex(0);
  SG->rSetFOCUS();
}

void TDigITENsNEW::pBOTOESEnter() { pcDigITENS->setCurrentIndex(0); }

void TDigITENsNEW::tsPesqPRODUTOcliEnter() {
  try {
    // Before the first client has been listed there may be no query, and then there is no page to
    // read again.
    if (egmDigITENScli->DBG->QueryORIGEM) egmDigITENScli->DBG->rGetPAGINAquery(dbgATUAL);
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("atualizar a página dos itens do cliente"));
  }
}

void TDigITENsNEW::pcDigITENSMouseMove() {
  // Loads the client's list only when its page is showing and the wanted client differs from the
  // last one handled. Recording the number afterwards keeps further mouse moves from repeating the
  // query.
  if (pcDigITENS->currentIndex() != 2 || NUM_CLIENTE == NUM_CLIENTE_ATUAL) return;
  rSetCLIENTE(NUM_CLIENTE);
  NUM_CLIENTE_ATUAL = NUM_CLIENTE;
}

bool TDigITENsNEW::eventFilter(QObject* Objeto, QEvent* Evento) {
  // The tab bar is watched as well as the page control, since each receives its own mouse events.
  // The move is not consumed: it normally goes on to the base filter.
  if ((Objeto == pcDigITENS || Objeto == pcDigITENS->tabBar()) && Evento->type() == QEvent::MouseMove) {
    // Reading the client's list may show a box; a page control gone meanwhile gets
    // nothing more.
    const QPointer<QObject> vivo(Objeto);
    pcDigITENSMouseMove();
    if (!vivo) return true;
  }
  return TDigSGbase::eventFilter(Objeto, Evento);
}
