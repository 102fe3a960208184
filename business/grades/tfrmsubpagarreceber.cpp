/*
 * Splits each instalment of a document into sub-items (value, due date, cheque data), with one
 * grid per instalment docked in a panel of the host form. rInicializacao has to run first: it sets
 * the table, the host's name and the instalment grid, and hooks the write into the host's save.
 * After that an instalment number reaches rAddSG, which shows or creates its grid, and rCarregar
 * fills it from the table. The host's save and the frame's own button both end in rGravarSUB,
 * which replaces the stored rows of the instalments marked as shown. The lists sgSPR, sgMOSTRADO
 * and sgNAOlido are all indexed by the instalment number, so entry 0 stays unused.
 */
#include "business/grades/tfrmsubpagarreceber.h"

#include "app/fv1.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/nomes.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/estado.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tsg.h"
#include "entry/tme.h"
#include "ui/caixas/senhaoperacao.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <cmath>

namespace {

// The second piece of each line is the field name. VALOR is read by name for the balance, CHEQUE
// and OBSERVACAO for the entry widths, and rGravarSUB inserts the columns under their field names,
// so a renamed field has to match both those places and the table.
const QStringList ColunasSUB{"Valor;VALOR;N;10;2;",
                             "Vencimento/Bom para;VENCIMENTO;D;8;0;",
                             "RecebidoEM;Recebimento;D;8;0;",
                             "Observação;OBSERVACAO;C;254;0;",
                             "Nome  do  emissor  do  cheque / documento;NOME_EMISSOR;C;70;0;",
                             "nº  do  banco;NUM_BANCO;C;10;0;",
                             "Nome  do  BANCO;NOME_DO_BANCO;C;25;0;",
                             "nº  da  agencia;NUM_Agencia;C;10;0;",
                             "Conta;Conta;c;20;0;",
                             "nº  do  CHEQUE;NUM_CHEQUE;C;12;0;",
                             "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;",
                             "CHEQUE.dinheiro.etc;CHEQUE;C;254;0;"};

// A refresh this soon after the last one belongs to the same user action.
constexpr qint64 IntervaloREFRESH = 498;

QString valor11(double x) { return rUTILfloatTOstr2(11, 2, x).trimmed(); }

// Whether any row of the grid holds something.
bool comLINHAs(const TSG& g) {
  for (qint32 r = g.RowINI; r <= g.RowFIM; ++r)
    if (!rUTILtodosVAZIOs(g.rGetROW(r))) return true;
  return false;
}

}  // namespace

FormularioDECLARADO TfrmSubPAGARreceber::rControles() {
  using F = TfrmSubPAGARreceber;
  // The positions given here last only until the constructor puts the controls into layouts.
  return {
      {&F::pGRADEs, "QFrame", "pGRADEs", {}, {}},
      {&F::pID, "QFrame", "pID", {}, {}},
      {&F::sbSAVE, "QToolButton", "sbSAVE", {"pID", 2, 2, 24, 22}, {{"text", "S"}, {"toolTip", "Salvar"}}},
      {&F::lID, "QLabel", "lID", {"pID", 30, 5}, {}},
      {&F::lQITEM, "QLabel", "lQITEM", {"pID"}, {{"text", "item nº "}}},
      {&F::cbQITEM, "QComboBox", "cbQITEM", {"pID"}, {}},
      {&F::pTOTAL, "QFrame", "pTOTAL", {}, {}},
      {&F::lTOTAL, "QLabel", "lTOTAL", {"pTOTAL", 4, 3}, {}},
  };
}

TfrmSubPAGARreceber::TfrmSubPAGARreceber(QWidget* AOwner) : QWidget(AOwner) {
  // Creates the controls behind the member pointers, so it comes before any line that uses
  // pGRADEs, pID or the others.
  rMontarFORMULARIO(this, rControles());
  setWindowTitle(
      QStringLiteral("Use  essa  opção  para  sub-dividir  as  parcelas  dos  pagamentos  ou  recebimentos"));
  // The random suffix keeps the object names of several open frames apart.
  setObjectName(QStringLiteral("frmSubPAGARreceber") + rUTILcodigoALEATORIO());
  auto* borda = new QVBoxLayout(this);
  borda->setContentsMargins(0, 0, 0, 0);
  borda->setSpacing(0);
  borda->addWidget(pGRADEs, 1);
  borda->addWidget(pID);
  borda->addWidget(pTOTAL);
  auto* grades = new QVBoxLayout(pGRADEs);
  grades->setContentsMargins(0, 0, 0, 0);
  auto* id = new QHBoxLayout(pID);
  id->setContentsMargins(2, 2, 2, 2);
  id->addWidget(sbSAVE);
  id->addWidget(lID, 1);
  id->addWidget(lQITEM);
  id->addWidget(cbQITEM);
  auto* tot = new QHBoxLayout(pTOTAL);
  tot->setContentsMargins(4, 2, 4, 2);
  tot->addWidget(lTOTAL, 1);
  QFont f = lTOTAL->font();
  f.setBold(true);
  lTOTAL->setFont(f);
  for (int i = 1; i <= 21; ++i) cbQITEM->addItem(QString::number(i));
  InfoDIGITEcols = ColunasSUB;
  connect(sbSAVE, &QToolButton::clicked, this, [this] { rSAVE(true); });
  // activated fires only on a choice by the user, so the setCurrentText in rAddSG does not come
  // back through cbQITEMChange.
  connect(cbQITEM, &QComboBox::activated, this, [this] { cbQITEMChange(); });
}

TfrmSubPAGARreceber::~TfrmSubPAGARreceber() = default;

// pPARENT must not be null, as the frame is docked into it at the end. Call this once per frame:
// each call adds another entry to TABELAsJUNTAs and wraps GravarJUNTOm once more.
void TfrmSubPAGARreceber::rInicializacao(QWidget* pPARENT, TSG* sgQRECEBER, qint32 QtdITENs,
                                         const QString& TABLEsubITENs) {
  CAMPOsSPR = CHAVEsSPR.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  const QWidget* host = pPARENT ? pPARENT->window() : nullptr;
  FormularioPARENT = host ? host->objectName() : QString();
  TABELAsubRECEBER = TABLEsubITENs;
  // The sub-items are written with the host's record, inside its save's write scope and
  // after the joint writes it has already; the load keeps their versions by the host's
  // key.
  if (TEpcaBARRA* barra = rBarraDOcontrole(pPARENT)) {
    // Builds the table's link to the host's key: with key fields A and B the entry becomes
    // "table;A=A;B=B". With no key fields no entry is added, but the save is still hooked below.
    ArrayString pares;
    for (const QString& c : TEpcaBARRA::rCamposCHAVE(barra->slot().TABELAsCADASTRO.value(0))) pares << c + u'=' + c;
    if (!pares.isEmpty()) barra->TABELAsJUNTAs << TABLEsubITENs + u';' + pares.join(u';');
    const TIPOfunctionBOOresult antes = barra->GravarJUNTOm;
    const QPointer<TfrmSubPAGARreceber> eu(this);
    // The hook already present runs first, and its false stops the chain before any sub-item is
    // touched. A destroyed frame or a document without a key counts as success, so neither blocks
    // the host's save; otherwise the result of rGravarSUB decides.
    barra->GravarJUNTOm = TIPOfunctionBOOresult(
        this, [antes, eu] { return (!antes || antes()) && (!eu || !eu->rChaveVALIDA() || eu->rGravarSUB()); });
  }
  // This is the number of rows each sub-item grid gets, at least one even when the caller passes
  // zero or less.
  QuantidadeITENs = std::max(1, QtdITENs);
  sgRECEBER = sgQRECEBER;
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().width() + 9, 0);
  lTOTAL->clear();
  // Docked into the panel, filling it.
  setParent(pPARENT);
  // setParent leaves the widget hidden, so it appears only when rSubPAGARreceber calls show(). A
  // layout the panel already has is reused, because a widget takes only one.
  auto* l = pPARENT->layout() ? pPARENT->layout() : new QVBoxLayout(pPARENT);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(this);
}

void TfrmSubPAGARreceber::rSubPAGARreceber(double VP, qint32 NumITEM) {
  // Time counts from the last accepted call, and a call inside the interval is dropped whole, even
  // for another instalment or value. The combo box goes straight to rAddSG and is not held back by
  // this.
  if (TEMPO.isValid() && TEMPO.elapsed() < IntervaloREFRESH) return;
  TEMPO.start();
  ValorPARCELA = VP;
  rAddSG(NumITEM, QuantidadeITENs);
  rCalcularVALORES();
  show();
}

void TfrmSubPAGARreceber::rAddSG(qint32 QSG, qint32 QI) {
  if (QSG < 1) QSG = 1;
  CorAZUL = !CorAZUL;
  const QString cor = CorAZUL ? QStringLiteral("color: blue;") : QStringLiteral("color: black;");
  lID->setText(QStringLiteral("Sub-itens..dividir (pagar ou receber) ... ") + QString(9, QLatin1Char(' ')));
  for (QWidget* w : {static_cast<QWidget*>(lID), static_cast<QWidget*>(cbQITEM), static_cast<QWidget*>(lQITEM)})
    w->setStyleSheet(cor);
  cbQITEM->setCurrentText(QString::number(QSG));
  // The three lists grow to QSG + 1 entries so that the number itself is the index: instalment 3
  // needs four entries.
  sgATUAL = QSG;
  while (sgSPR.size() < QSG + 1) sgSPR << QPointer<TSG>();
  while (sgMOSTRADO.size() < QSG + 1) sgMOSTRADO << false;
  while (sgNAOlido.size() < QSG + 1) sgNAOlido << false;
  // Marked before the load because rCarregar takes the mark back when the read fails. Only marked
  // instalments are rewritten by rGravarSUB.
  sgMOSTRADO[QSG] = true;
  if (TSG* g = sgSPR[QSG]) {
    for (const QPointer<TSG>& o : std::as_const(sgSPR))
      if (o) o->hide();
    g->show();
    // Coming back to an instalment reads the table again, so stored rows are put into the grid
    // anew.
    rCarregar(g, QSG);
    g->raise();
    return;
  }
  for (qint32 nome : {QSG, QSG + 1}) {
    const QString n = QStringLiteral("sgS_P_R") + QString::number(nome);
    if (findChild<TSG*>(n)) continue;  // a clash of names: the next one
    for (const QPointer<TSG>& o : std::as_const(sgSPR))
      if (o) o->hide();
    auto* g = new TSG(pGRADEs);
    g->setObjectName(n);
    // Tag holds the real instalment number, even when the object name had to take the next one.
    g->setProperty("Tag", QSG);
    g->setBackgroundRole(QPalette::Window);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->rSetQuantidadeLINHAS(QI);
    g->rSetInfoDIGITEcols(InfoDIGITEcols);
    g->rInicializacao();
    g->rSetTamanhoDIGITE(QStringLiteral("CHEQUE;52;OBSERVACAO;52;"));
    pGRADEs->layout()->addWidget(g);
    g->SelectCELL = TIPOprocedureMETHOD(this, [this] { rCalcularVALORES(); });
    g->show();
    g->setFocus();
    sgSPR[QSG] = g;
    rCarregar(g, QSG);
    return;
  }
}

bool TfrmSubPAGARreceber::rChaveVALIDA() const {
  ArrayString campos, valores;
  return rChaveDOdocumento(campos, valores);
}

bool TfrmSubPAGARreceber::rChaveDOdocumento(ArrayString& Campos, ArrayString& Valores) const {
  // The document on the host's screen, by its edit bar's key; the shared key is what the
  // last load or save of any form left.
  if (!rChaveNAtela(parentWidget(), Campos, Valores)) {
    Campos = CamposCHAVEsys;
    Valores = ConteudosCHAVEsys;
  }
  // One filled value is enough: a two-field key with "57" and an empty second value passes, while
  // a key with all values blank is refused.
  return !Campos.isEmpty() && Campos.size() == Valores.size() && !rUTILtodosVAZIOs(Valores);
}

// Has three outcomes: rows found fill the grid, nothing stored leaves its cells as they are, and a
// failed read marks the instalment as unread. Without a document key nothing is read and the flags
// stay as they were.
void TfrmSubPAGARreceber::rCarregar(TSG* g, qint32 QSG) {
  ArrayString campos, valores;
  if (!rChaveDOdocumento(campos, valores) || !fV1) return;
  campos << QStringLiteral("ITEM");
  valores << QString::number(QSG);
  TQs& qs = *fV1->QsAUX;
  // A second read follows one that failed on a connection found lost (made again then).
  bool falhou = false;
  for (int vez = 0; vez < 2; ++vez) {
    if (fV1->rQsLOCATE(qs, TABELAsubRECEBER, campos, valores, true)) {
      g->rSet(qs);
      sgNAOlido[QSG] = false;
      return;
    }
    // A plain "not found" also goes round twice; the last try alone decides whether this was a
    // failure.
    falhou = fV1->rFalhouLOCATE();
  }
  // While this is set, rGravarSUB skips the instalment if its grid is empty and refuses the whole
  // save if something was typed in it.
  sgNAOlido[QSG] = falhou;
  if (!falhou) return;
  // Stored sub-items that could not be read are not "none": the grid is not shown as the
  // instalment's, and the host's save leaves them as they are.
  sgMOSTRADO[QSG] = false;
  if (rFalhouPORconexao()) {
    rAvisarSEMresposta();
    return;
  }
  QString t = QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  SUB-ITENS  DA  PARCELA  ") + QString::number(QSG) +
              QStringLiteral("  ( TABELA  ") + rUTILtabelaDoSQL(TABELAsubRECEBER).toUpper() + QStringLiteral(" )");
  const QString motivo = rMotivoDAultimaFALHA().trimmed();
  if (!motivo.isEmpty()) t += QStringLiteral("  ..  ") + motivo.left(500);
  rMenBIGaviso(t);
}

// The balance is shown from the payer's side, with a minus while part of the instalment is
// uncovered. For an instalment of 100, sub-items of 60 give red and a balance of minus 40, and
// sub-items of 120 give green and 20. Differences under 0.0001 are rounding noise of the sum and
// stay black.
void rLinhaSALDOparcela(QLabel* Linha, double Valor, double Soma) {
  if (!Linha) return;
  const double D = Valor - Soma;
  QString cor = QStringLiteral("black");
  if (std::abs(D) >= 0.0001) cor = D > 0 ? QStringLiteral("red") : QStringLiteral("green");
  Linha->setStyleSheet(QStringLiteral("color: ") + cor + QLatin1Char(';'));
  Linha->setText(QStringLiteral("Parcela ") + valor11(Valor) + QStringLiteral("  CH.DH.etc ") + valor11(Soma) +
                 QStringLiteral("  saldo ") + (D > 0 && std::abs(D) >= 0.0001 ? QStringLiteral("-") : QString()) +
                 valor11(std::abs(D)));
}

void TfrmSubPAGARreceber::rCalcularVALORES() {
  // With no current grid the sum stays 0 and the whole instalment shows as uncovered.
  TSG* g = sgATUAL >= 0 && sgATUAL < sgSPR.size() ? sgSPR[sgATUAL].data() : nullptr;
  double S = 0;
  if (g)
    for (qint32 r = g->RowINI; r <= g->RowFIM; ++r) S += g->rAsFloat(r, QStringLiteral("VALOR"));
  rLinhaSALDOparcela(lTOTAL, ValorPARCELA, S);
}

void TfrmSubPAGARreceber::cbQITEMChange() {
  const qint32 n = cbQITEM->currentText().toInt();
  if (n < 1) return;
  rAddSG(n, QuantidadeITENs);
  // Instalment n stands n - 1 rows below the first row of the host's grid. The value is set before
  // rCalcularVALORES, which compares the sub-items with it.
  ValorPARCELA = sgRECEBER ? sgRECEBER->rAsFloat(sgRECEBER->RowINI + n - 1, QStringLiteral("VALOR")) : 0;
  rCalcularVALORES();
}

void TfrmSubPAGARreceber::rClear() {
  for (const QPointer<TSG>& g : std::as_const(sgSPR))
    if (g) g->rClear();
  // The grids are kept for reuse, but with the marks gone the next save passes over them.
  // Otherwise the emptied grids would delete the stored sub-items of the document then on screen.
  for (bool& m : sgMOSTRADO) m = false;
  for (bool& n : sgNAOlido) n = false;
}

// Tells which right rSAVE must ask for. A loaded record, a missing key, stored sub-items or a
// lookup that failed all give Altera, so doubt leads to the alter right. Acrescenta needs a shown
// grid with content and nothing stored for any shown instalment.
EscritaREGISTRO TfrmSubPAGARreceber::rEscritaSUB() {
  TEpcaBARRA* barra = rBarraDOcontrole(parentWidget());
  ArrayString chave, conteudo;
  if ((barra && barra->rRegistroCARREGADO()) || !rChaveDOdocumento(chave, conteudo) || !fV1)
    return EscritaREGISTRO::Altera;
  EscritaREGISTRO escrita = EscritaREGISTRO::Nenhuma;
  for (qint32 n = 1; n < sgSPR.size(); ++n) {
    if (!sgSPR[n] || !sgMOSTRADO.value(n)) continue;
    // The instalment's stored sub-items are deleted and written again.
    TQs q;
    if (fV1->rQsLOCATE(q, TABELAsubRECEBER, chave + ArrayString{QStringLiteral("ITEM")},
                       conteudo + ArrayString{QString::number(n)}, false) ||
        fV1->rFalhouLOCATE())
      return EscritaREGISTRO::Altera;
    if (comLINHAs(*sgSPR[n])) escrita = EscritaREGISTRO::Acrescenta;
  }
  return escrita;
}

// SM is true when the button calls: only then are the missing key reported, the user's right
// checked and the host's bar passed on.
void TfrmSubPAGARreceber::rSAVE(bool SM) {
  // Without the document's key a delete by the instalment number alone would reach
  // every document's sub-items: nothing is written.
  if (!rChaveVALIDA()) {
    if (SM) rMenBIGaviso(QStringLiteral("DADOS  INCOMPLETOS .. exemplo  nº da NOTA  ou  PEDIDO  ou  orçamento"));
    return;
  }
  if (!fV2) return;
  // The button asks the right of what it writes: the alter right for the document
  // loaded or for stored sub-items it replaces, the insert right when it only adds.
  if (SM && !rDireitoDAescrita(this, rEscritaSUB())) return;
  // The button writes over what the host's screen loaded only.
  TEpcaBARRA* barra = SM ? rBarraDOcontrole(parentWidget()) : nullptr;
  if (!rGravarLISTA(barra, {TABELAsubRECEBER}, [this] { return rGravarSUB(); }) && !barra)
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  SALVAR  OS  SUB-ITENS .. NADA  FOI  ALTERADO"));
}

// Rewrites each shown instalment by deleting its rows and inserting the filled ones. Earlier
// instalments may already be written when a later one fails, so false has to reach the write scope
// around the call. With nothing shown it returns true.
bool TfrmSubPAGARreceber::rGravarSUB() {
  if (!fV2) return false;
  ArrayString partes, valores;
  // Party fields the host form has are collected with their texts, names and values in step, and
  // go into each inserted row.
  for (const char* c : {"NUM_FORNECEDOR", "NUM_CLIENTE", "RAZ_SOCIAL", "CGC_CPF"}) {
    const qint32 i = rUTILindexCONTROLE(FormularioPARENT, QString::fromLatin1(c));
    if (i < 0 || i >= RICsys.size()) continue;
    if (TME* me = RICsys[i].Mask_Edit.como<TME>()) {
      partes << QString::fromLatin1(c);
      valores << me->rTexto();
    }
  }
  const QString tabela = TABELAsubRECEBER;
  ArrayString camposCHAVE, valoresCHAVE;
  if (!rChaveDOdocumento(camposCHAVE, valoresCHAVE)) return false;
  bool gravou = true;
  for (qint32 n = 1; n < sgSPR.size() && gravou; ++n) {
    TSG* g = sgSPR[n];
    // Tested before the shown mark, because a failed read has cleared that mark and the typed rows
    // would otherwise be skipped without a word.
    if (g && sgNAOlido.value(n) && comLINHAs(*g)) {
      rMenBIGaviso(QStringLiteral("OS  SUB-ITENS  GRAVADOS  DA  PARCELA  ") + QString::number(n) +
                   QStringLiteral("  NÃO  FORAM  LIDOS ..  ABRA  A  PARCELA  NOVAMENTE  ANTES  DE  SALVAR ..  NADA  "
                                  "FOI  SALVO"));
      return false;
    }
    if (!g || !sgMOSTRADO.value(n)) continue;
    g->rExit();
    const ArrayString chave = camposCHAVE + ArrayString{QStringLiteral("ITEM")};
    const ArrayString conteudo = valoresCHAVE + ArrayString{QString::number(n)};
    // ITEM in the key limits the delete to this instalment. A shown grid the user has emptied
    // therefore ends with no stored sub-items.
    gravou = fV2->rDelete(tabela, tabela, chave, conteudo);
    // The first key value and the instalment number make the label: document 57, instalment 2
    // gives "57-2". If that value is blank, the label comes from the host's instalment grid.
    QString parcela = valoresCHAVE.first().trimmed() + QLatin1Char('-') + QString::number(n);
    if (rUTILisEMPTY(valoresCHAVE.first()) && sgRECEBER)
      parcela = sgRECEBER->rGetCELL(sgRECEBER->RowINI + n - 1, QStringLiteral("PARCELA"));
    for (qint32 r = g->RowINI; r <= g->RowFIM && gravou; ++r) {
      ArrayString campos, textos;
      bool cheia = false;
      for (qint32 c = g->ColINI; c <= g->ColFIM && c < g->COLUNAs.size(); ++c) {
        const QString campo = g->COLUNAs[c].CAMPO;
        if (campo.trimmed().isEmpty()) continue;
        const QString texto = g->Cells(c, r);
        // Checked before the party fields are skipped, so a row holding only a typed party name
        // still counts as filled.
        if (rUTILnotEMPTY(texto)) cheia = true;
        // The party's name comes from the host form when it has one.
        if (partes.contains(campo, Qt::CaseInsensitive)) continue;
        campos << campo;
        textos << texto;
      }
      if (!cheia) continue;
      QString id;
      rUTILnovoGUID(id);
      campos << QStringLiteral("IdentificadorUNIVERSAL") << chave << partes << QStringLiteral("PARCELA");
      // The order must match the names added above: identifier, key with ITEM, party fields,
      // label.
      textos << id << conteudo << valores << parcela;
      // Set before each insert so that the value read after it speaks for this row; the first
      // failure ends both loops.
      fV2->GravacaoOK = true;
      fV2->rInsert(tabela, campos, textos);
      gravou = fV2->GravacaoOK;
    }
  }
  return gravou;
}
