/*
 * Shows several fields of one chosen record in a one-row grid with a lookup button beside it.
 * Properties go straight to the grid or the button as they are set, and a deferred rLigar then
 * connects the two and registers them in the RICsys entry they share. A row reaches the grid
 * either from the pop-up, through rDBGclick or rSGclick and then rEscolherLINHA, or from key
 * values through rSelfAtualizar, which queries the shared QsSYS. Both paths build one value per
 * grid column, in column order, and write it at RowINI.
 */
#include "entry/combos/tdigitemf.h"

#include "app/fv1.h"
#include "core/estado/deferred.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/tqs.h"
#include "entry/ganchos.h"
#include "entry/tbotao.h"
#include "entry/barra/tdbg.h"
#include "entry/grade/tsg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>

TDigiteMF::TDigiteMF(QWidget* AOwner) : QFrame(AOwner) {
  setObjectName(QStringLiteral("DigiteMF"));
  pBEVEL = new QFrame(this);
  pBEVEL->setObjectName(QStringLiteral("pBEVEL"));
  pBEVEL->setFrameShape(QFrame::Panel);
  pBEVEL->setFrameShadow(QFrame::Raised);
  pPanel = new QFrame(pBEVEL);
  pPanel->setObjectName(QStringLiteral("pPanel"));
  pPanel->setFrameShape(QFrame::Panel);
  pPanel->setFrameShadow(QFrame::Sunken);
  SG = new TSG(pPanel);
  SG->setObjectName(QStringLiteral("SG"));
  Botao = new TBotao(pPanel);
  Botao->setObjectName(QStringLiteral("Botao"));
  auto* fora = new QHBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  fora->addWidget(pBEVEL);
  auto* bevel = new QHBoxLayout(pBEVEL);
  bevel->setContentsMargins(2, 2, 2, 2);
  bevel->addWidget(pPanel);
  auto* dentro = new QHBoxLayout(pPanel);
  dentro->setContentsMargins(2, 2, 2, 2);
  dentro->setSpacing(1);
  // The stretch factor gives spare width to the grid, while the button keeps its own width.
  dentro->addWidget(SG, 1);
  dentro->addWidget(Botao);
  Botao->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

  SG->verticalHeader()->setDefaultSectionSize(17);
  SG->horizontalHeader()->setDefaultSectionSize(20);
  SG->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG->rExibirNUMEROlinha(false);
  SG->rSetQuantidadeLINHAS(1);

  // The form sets every property first.
  const QPointer<TDigiteMF> eu(this);
  rUTILdispararMETODO(TIPOprocedureMETHOD(this, [eu] {
    if (eu) eu->rLigar();
  }));
}

// Runs after the properties are in, because it copies the grid's NumRIC and column definitions to
// the button and finishes with the button's own initialization, which has to find them set.
void TDigiteMF::rLigar() {
  Botao->NumRIC = SG->NumRIC;
  Botao->rSGclick = TIPOprocedureMETHODsender(this, [this](QObject* s) { rSGclick(s); });
  Botao->rDBGclick = TIPOprocedureMETHODsender(this, [this](QObject* s) { rDBGclick(s); });
  // With no valid entry the button still gets its click handlers, but nothing is registered for
  // callers that go through RICsys.
  if (SG->NumRIC >= 0 && SG->NumRIC < RICsys.size()) {
    RegInfoControls& e = RICsys[SG->NumRIC];
    e.Botao = Botao;
    e.rSelfAtualizar =
        TIPOSelfAtualizar(this, [this](const ArrayString& c, const ArrayString& v) { rSelfAtualizar(c, v); });
  }
  // EDITARpode is consulted here, so podeEDITAR has to be set before this deferred call to affect
  // the grid.
  if (!EDITARpode) SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without lookup columns of its own, the button uses the grid's column definitions.
  if (Botao->CamposGRID.isEmpty()) Botao->CamposGRID = SG->InfoDIGITEcols;
  Botao->rInicializacao();
}

ArrayString TDigiteMF::camposCOLUNAS() const { return SG->rCAMPOs(); }

// Names are matched without regard to case and the first match wins. With columns NOME and CODIGO,
// a call giving codigo = 7 writes an empty text and 7, so the old NOME does not survive beside the
// new code.
void TDigiteMF::rEscolherLINHA(const ArrayString& CAMPOs, const ArrayString& VALORES) {
  ArrayString linha;
  for (const QString& campo : camposCOLUNAS()) {
    QString valor;
    for (qsizetype i = 0; i < CAMPOs.size(); ++i)
      if (rUTILmaiusculo(CAMPOs[i]) == rUTILmaiusculo(campo)) {
        // value(i) gives an empty text when VALORES is shorter than CAMPOs.
        valor = VALORES.value(i);
        break;
      }
    linha << valor;
  }
  SG->rSetROW(SG->RowINI, linha);
  SG->rSetFOCUS();
}

void TDigiteMF::rSelfAtualizar(const ArrayString& Campos, const ArrayString& Conteudo) {
  ArrayString campos = Campos;
  ArrayString valores = Conteudo;
  const QString tabela = Botao->TabelaORIGEM;
  // A reference, so the values written below stay in the button as its search parameters.
  QStringList& parametros = Botao->slParamPESQUISA;
  if (rUTILcontem(QStringLiteral("Select "), tabela)) {
    ArrayInteger fora;
    // Shortens campos to the fields the statement names; fora receives the positions dropped, so
    // that the values can be cut to match.
    rUTILfiltrarPALAVRAs(campos, tabela, fora);
    // Goes from the last position to the first so that a removal does not shift those still to
    // come: with values a, b, c and positions 0, 2, c goes first, then a, leaving b.
    for (qsizetype i = fora.size() - 1; i >= 0; --i)
      if (fora[i] >= 0 && fora[i] < valores.size()) valores.removeAt(fora[i]);
    // Parameters are overwritten by position and the list grows when needed; any beyond the new
    // values stay, so x, y, z with new values 1, 2 becomes 1, 2, z.
    for (qsizetype i = 0; i < valores.size(); ++i) {
      if (i < parametros.size())
        parametros[i] = valores[i];
      else
        parametros << valores[i];
    }
  }
  if (!fV1) {
    rGanchoAUSENTE("módulo de dados");
    return;
  }
  fV1->rQsLOCATE(tabela, campos, valores);
  TQs& q = *fV1->QsSYS;
  ArrayString linha;
  // A column missing from the result still adds an empty text, which keeps the later values under
  // their own columns.
  for (const QString& campo : camposCOLUNAS()) linha << (q.rFieldEXISTs(campo) ? q.rAsString(campo, true) : QString());
  SG->rSetROW(SG->RowINI, linha);
}

// Uses the sending grid, or the pop-up's data grid when the sender is of another type. If no query
// is open both lists stay empty, and rEscolherLINHA then blanks the row.
void TDigiteMF::rDBGclick(QObject* Sender) {
  TDBG* g = qobject_cast<TDBG*>(Sender);
  if (!g) g = frmBOTAO()->dbgBOTAO;
  TQs* q = g ? g->QueryORIGEM : nullptr;
  ArrayString campos, valores;
  if (q && q->rIsOpen())
    for (const QString& campo : camposCOLUNAS())
      if (q->rFieldEXISTs(campo)) {
        campos << campo;
        valores << q->rAsString(campo, true);
      }
  // Closed only after the values were copied out, so the row does not depend on the pop-up's state
  // afterwards.
  frmBOTAO()->close();
  rEscolherLINHA(campos, valores);
}

// The string grid counterpart of rDBGclick: a column the pop-up grid lacks is left out here and
// comes out empty in rEscolherLINHA.
void TDigiteMF::rSGclick(QObject* Sender) {
  TSG* g = qobject_cast<TSG*>(Sender);
  if (!g) g = frmBOTAO()->sgBOTAO;
  ArrayString campos, valores;
  for (const QString& campo : camposCOLUNAS())
    if (g && g->rNumCOL(campo) >= 0) {
      campos << campo;
      valores << g->rGetCELL(campo);
    }
  frmBOTAO()->close();
  rEscolherLINHA(campos, valores);
}

void TDigiteMF::FrameClick() { SG->rSetCOLrowINI(); }

void TDigiteMF::mousePressEvent(QMouseEvent* Evento) {
  QFrame::mousePressEvent(Evento);
  FrameClick();
}

// ---------------------------------------------------------------------------
// Properties forwarded to the grid.

bool TDigiteMF::getAutoALINHAMENTO() const { return SG->AutoALINHAMENTO; }
void TDigiteMF::setAutoALINHAMENTO(bool v) { SG->AutoALINHAMENTO = v; }
bool TDigiteMF::getAutoPOSICAO() const { return SG->AutoPOSICAO; }
void TDigiteMF::setAutoPOSICAO(bool v) { SG->AutoPOSICAO = v; }
int TDigiteMF::getAlturaLINHA() const { return SG->verticalHeader()->defaultSectionSize(); }
void TDigiteMF::setAlturaLINHA(int v) { SG->verticalHeader()->setDefaultSectionSize(v); }
QStringList TDigiteMF::getClearVALUE() const { return SG->ClearVALUE; }
void TDigiteMF::setClearVALUE(const QStringList& v) { SG->ClearVALUE = v; }
bool TDigiteMF::getEmptyIsZERO() const { return SG->EmptyIsZERO; }
void TDigiteMF::setEmptyIsZERO(bool v) { SG->EmptyIsZERO = v; }
bool TDigiteMF::getExibirTITULOcoluna() const { return SG->exibirTITULOcoluna; }
void TDigiteMF::setExibirTITULOcoluna(bool v) { SG->rExibirTITULOcoluna(v); }
QStringList TDigiteMF::getInfoDIGITEcols() const { return SG->InfoDIGITEcols; }
void TDigiteMF::setInfoDIGITEcols(const QStringList& v) { SG->rSetInfoDIGITEcols(v); }
int TDigiteMF::getLarguraCOLUNA() const { return SG->horizontalHeader()->defaultSectionSize(); }
void TDigiteMF::setLarguraCOLUNA(int v) {
  // The default width is for columns without one of their own: the widths the columns'
  // definitions gave stay.
  QList<int> larguras;
  for (int c = 0; c < SG->ColCount(); ++c) larguras << SG->columnWidth(c);
  // Has to be read before the change, as it is the mark that tells a default column from one with
  // its own width. With a default of 20, columns of 20 and 60 and a new default of 35, the first
  // becomes 35 and the second is put back to 60.
  const int antes = SG->horizontalHeader()->defaultSectionSize();
  SG->horizontalHeader()->setDefaultSectionSize(v);
  for (int c = 0; c < larguras.size(); ++c)
    if (larguras[c] != antes) SG->setColumnWidth(c, larguras[c]);
}
bool TDigiteMF::getNot_EMPTY() const { return SG->Not_EMPTY; }
void TDigiteMF::setNot_EMPTY(bool v) { SG->Not_EMPTY = v; }
QString TDigiteMF::getOcultarCAMPOs() const { return SG->OcultarCAMPOs; }
void TDigiteMF::setOcultarCAMPOs(const QString& v) {
  SG->OcultarCAMPOs = v;
  // The grid reads its hidden fields when it is built; once built, each is hidden now.
  if (SG->Inicializado())
    for (const QString& campo : v.split(QLatin1Char(';'), Qt::SkipEmptyParts)) SG->rOcultarCAMPO(campo.trimmed());
}
QFont TDigiteMF::getSGFont() const { return SG->font(); }
void TDigiteMF::setSGFont(const QFont& v) { SG->setFont(v); }
QString TDigiteMF::getTabelaDESTINO() const { return SG->TabelaDESTINO; }
// Both table setters run the grid's initialization after storing the name, so whichever is set
// last runs it with both names in place.
void TDigiteMF::setTabelaDESTINO(const QString& v) {
  SG->rSetTabelaDESTINO(v);
  SG->rInicializacao();
}
QString TDigiteMF::getTabelaORIGEM() const { return SG->TabelaORIGEM; }
void TDigiteMF::setTabelaORIGEM(const QString& v) {
  SG->rSetTabelaORIGEM(v);
  SG->rInicializacao();
}
QString TDigiteMF::getTamanhoDIGITE() const { return Botao->TamCOLUNAs; }
// The button and the grid each hold the sizes, so both are set together; the getter reads the
// button's copy.
void TDigiteMF::setTamanhoDIGITE(const QString& v) {
  Botao->TamCOLUNAs = v;
  SG->rSetTamanhoDIGITE(v);
}

// ---------------------------------------------------------------------------
// Properties forwarded to the lookup button.

QStringList TDigiteMF::getCamposGRID() const { return Botao->CamposGRID; }
void TDigiteMF::setCamposGRID(const QStringList& v) { Botao->CamposGRID = v; }
int TDigiteMF::getLARGURAfrmBOTAO() const { return Botao->LARGURAfrmBOTAO; }
void TDigiteMF::setLARGURAfrmBOTAO(int v) { Botao->LARGURAfrmBOTAO = TLarguraBOTAOfrm(v); }
// This is the list rSelfAtualizar writes into, so it can return values other than those the form
// set.
QStringList TDigiteMF::getParamPESQUISA() const { return Botao->slParamPESQUISA; }
void TDigiteMF::setParamPESQUISA(const QStringList& v) { Botao->slParamPESQUISA = v; }
// The button's origin table, separate from the grid's TabelaORIGEM; it is the one rSelfAtualizar
// searches.
QString TDigiteMF::getTabelaPESQUISA() const { return Botao->TabelaORIGEM; }
void TDigiteMF::setTabelaPESQUISA(const QString& v) { Botao->TabelaORIGEM = v; }
