/*
 * Turns a yes/no choice into one of two texts and keeps widget, text and registry slot in step. In
 * TSNsmall loading and clearing write the value to the slot and then go through marcar, which runs
 * the same handling as a user's click, while rExit copies Str_RESULT to the slot. In TSIMouNAOnew
 * the hidden edit ME holds the value and the registration: button clicks write to the edit, and
 * its set and exit hooks move the buttons. Both are registered only by a non-empty definition.
 */
#include "entry/combos/tsimnao.h"

#include "entry/logentrada.h"
#include "core/catalogo/camposdef.h"
#include "core/estado/deferred.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "ui/controles/registrocontroles.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "ui/controles/walkers.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

// ---------------------------------------------------------------------------
// TSNsmall

TSNsmall::TSNsmall(QWidget* Pai) : QCheckBox(Pai) {
  setObjectName(QStringLiteral("SNsmall"));
  connect(this, &QCheckBox::clicked, this, [this] { SNsmallClick(); });
}

// NumRIC stays -1 until a non-empty definition arrives; until then rSet and rClear change the box
// alone and write to no slot.
bool TSNsmall::slotVALIDO() const { return NumRIC >= 0 && NumRIC < RICsys.size(); }

TSNsmall::~TSNsmall() {
  // The registry outlives the form: its hooks must not call a destroyed box.
  if (slotVALIDO() && RICsys[NumRIC].rExit.owner() == this) RICsys[NumRIC] = RegInfoControls{};
}

void TSNsmall::rSetInfoDIGITE(const QString& Value) {
  Info_DIGITE = Value;
  if (!rUTILnotEMPTY(Value)) return;
  // Each definition takes a fresh slot; the previous one is emptied so that the box is
  // never cleared, loaded or saved twice.
  if (slotVALIDO() && RICsys[NumRIC].rExit.owner() == this) RICsys[NumRIC] = RegInfoControls{};
  NumRIC = rUTILnovoRIC();
  ListaCB = {ControlREF(this)};
  const QPointer<TSNsmall> eu(this);
  rUTILdispararMETODOapos(2, TIPOprocedureMETHOD(this, [eu] {
                            if (eu) eu->rSetRICformulario();
                          }));
  rUTILsetMETODOsCONTROLE(
      NumRIC, TIPOSelfAtualizar(), TIPOprocedureMETHODstr(this, [this](const QString& t) { rSetCONTEUDO(t); }),
      TIPOprocedureMETHOD(), TIPOprocedureMETHOD(this, [this] { rSetRIC(); }),
      TIPOprocedureMETHOD(this, [this] { rClear(); }), TIPOprocedureMETHOD(this, [this] { rExit(); }));
  rUTILsetCAMPOcontrole(Value, NumRIC);
  RegInfoControls& e = RICsys[NumRIC];
  setText(e.LabelField);
  adjustSize();
  e.ListaCB = ListaCB;
  e.CheckBOX = this;
  // The box stands in the form's order as its own frame, so that the registry's
  // navigation finds its place and its form.
  e.Frame = this;
  rClear();
  if (!rUTILigual(objectName(), QStringLiteral("sns") + e.Campo))
    setObjectName(QStringLiteral("sns") + rUTILsegundoITEM(Value));
}

void TSNsmall::rSetRICformulario() {
  try {
    if (!slotVALIDO()) return;
    // A form the box already stands in keeps it: a register docked into another form
    // meanwhile still saves its own box.
    QString& formulario = RICsys[NumRIC].Formulario;
    for (QWidget* w = parentWidget(); w && !formulario.isEmpty(); w = w->parentWidget())
      if (w->objectName() == formulario) return;
    if (QWidget* f = rUTILformDoControle(RICsys[NumRIC].Frame.como<QWidget>())) formulario = f->objectName();
  } catch (...) {
    // the form is named again by the next registration
    rUTILlogFALHA(lcEntrada, QStringLiteral("nomear o formulário de ") + objectName());
  }
}

// setChecked does not emit clicked, so the click handling is called by hand, after the change
// because it reads isChecked. With the state unchanged nothing runs: loading "S" into a checked
// box fires no click hooks.
void TSNsmall::marcar(bool Marcado) {
  if (isChecked() == Marcado) return;
  setChecked(Marcado);
  SNsmallClick();
}

// Only the incoming text is upper-cased, so simRESULT has to be given in upper case: with "S", an
// "s" checks the box, while "X" or an empty text gives naoRESULT. The slot is written first so
// that the click hooks already find the new value there.
void TSNsmall::rSet(const QString& Conteudo) {
  const QString valor = rUTILmaiusculo(Conteudo) == simRESULT ? simRESULT : naoRESULT;
  if (slotVALIDO()) rUTILbasicTIPOsCONTROLE(NumRIC, valor, RICsys[NumRIC].Conteudo);
  marcar(valor == simRESULT);
}

void TSNsmall::rSetRIC() {
  if (!slotVALIDO() || INFOReplaceSYS.isEmpty()) return;
  const qint32 i = rUTILindexREGnome(RICsys[NumRIC].Campo, INFOReplaceSYS.first());
  if (i >= 0) rSetCONTEUDO(INFOReplaceSYS.first().at(i).Conteudo);
}

void TSNsmall::rClear() {
  const QString valor = CLEARchecked ? simRESULT : naoRESULT;
  if (slotVALIDO()) rUTILbasicTIPOsCONTROLE(NumRIC, valor, RICsys[NumRIC].Conteudo);
  // Set here as well because marcar returns early when the box is already in the cleared state.
  Str_RESULT = valor;
  marcar(CLEARchecked);
}

void TSNsmall::rExit() {
  try {
    if (slotVALIDO()) rUTILbasicTIPOsCONTROLE(NumRIC, Str_RESULT, RICsys[NumRIC].Conteudo);
  } catch (...) {
    ExitOKsys = false;
  }
}

// InCLICK keeps a hook that changes the box from starting the handling again. It is reset after
// the catch, so a failing hook, which ends the remaining hooks of that click, does not block the
// next click.
void TSNsmall::SNsmallClick() {
  if (InCLICK) return;
  InCLICK = true;
  try {
    Str_RESULT = isChecked() ? simRESULT : naoRESULT;
    // Run from a copy, so a hook may add another to AExecCLICK without disturbing the loop; the
    // new one runs from the next click.
    const ATIPOprocedureMETHOD agora = AExecCLICK;
    for (const TIPOprocedureMETHOD& h : agora)
      if (h) h();
    for (const TIPOprocedureMETHOD& h : std::as_const(AFTERExecCLICK))
      if (h) rUTILdispararMETODO(h);
  } catch (...) {
    // a failing hook does not stop the click
    rUTILlogFALHA(lcEntrada, QStringLiteral("o clique em ") + objectName());
  }
  InCLICK = false;
}

// Catches up on a state set by setChecked alone: a checked box with Str_RESULT still at "N" runs
// the click handling once and returns "S". InSTR lets a hook ask for the value meanwhile without
// looping.
QString TSNsmall::rStrRESULT() {
  const QString atual = isChecked() ? simRESULT : naoRESULT;
  if (InSTR) return atual;
  InSTR = true;
  if (Str_RESULT != atual) SNsmallClick();
  InSTR = false;
  return atual;
}

void TSNsmall::keyPressEvent(QKeyEvent* Evento) {
  switch (Evento->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Down: rUTILproximoCONTROLE(NumRIC); return;
  case Qt::Key_Up: rUTILcontroleANTERIOR(NumRIC); return;
  case Qt::Key_PageDown: rUTILproximaPAGINA(parentWidget()); return;
  default: QCheckBox::keyPressEvent(Evento);
  }
}

// ---------------------------------------------------------------------------
// TSIMouNAOnew

TSIMouNAOnew::TSIMouNAOnew(QWidget* Pai) : TDigBASE(Pai) {
  setObjectName(QStringLiteral("SIMouNAOnew"));
  Bevel->hide();
  gbGroupBOX = new QGroupBox(this);
  gbGroupBOX->setObjectName(QStringLiteral("gbGroupBOX"));
  Label_ME->setParent(gbGroupBOX);
  rbSIM = new QRadioButton(QStringLiteral("Sim"), gbGroupBOX);
  rbSIM->setObjectName(QStringLiteral("rbSIM"));
  rbSIM->setChecked(true);
  rbNAO = new QRadioButton(QStringLiteral("Não"), gbGroupBOX);
  rbNAO->setObjectName(QStringLiteral("rbNAO"));
  ME = new TME(gbGroupBOX);
  ME->hide();
  ME->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rSetSIMouNAO(); }));
  ME->ExecSET = TIPOprocedureMETHODstr(this, [this](const QString& v) { rSetSIMouNAO(v); });
  ME->DigCHARs = QStringLiteral("SN");
  // The clicked signal does not come from setChecked, so the changes made in rSetSIMouNAO do not
  // lead back here.
  connect(rbSIM, &QRadioButton::clicked, this, [this] { rbSIMClick(); });
  connect(rbNAO, &QRadioButton::clicked, this, [this] { rbNAOClick(); });
  resize(130, 60);
  rTamanhoDIGITE();
}

void TSIMouNAOnew::resizeEvent(QResizeEvent* Evento) {
  TDigBASE::resizeEvent(Evento);
  gbGroupBOX->setGeometry(rect());
}

// Stacks title, caption and buttons. TopLABEL is a minimum: at 13, a title font 16 high moves the
// caption down to 24, and without a caption the buttons start at 17. The width only grows, while
// the height follows the buttons.
void TSIMouNAOnew::rTamanhoDIGITE() {
  // The label starts below the group box's title.
  const int titulo = gbGroupBOX->title().isEmpty() ? 0 : gbGroupBOX->fontMetrics().height() + 8;
  Label_ME->move(8, std::max(TopLABEL, titulo));
  Label_ME->adjustSize();
  const int topo = Label_ME->text().isEmpty() ? TopLABEL + 4 : Label_ME->y() + Label_ME->height() + 4;
  rbSIM->adjustSize();
  rbNAO->adjustSize();
  rbSIM->move(8, topo);
  rbNAO->move(rbSIM->x() + rbSIM->width() + 16, topo);
  const int largura = std::max(width(), rbNAO->x() + rbNAO->width() + 8);
  resize(largura, rbSIM->y() + rbSIM->height() + 8);
}

void TSIMouNAOnew::rSetSIMouNAO(const QString& Value) {
  const bool nao = Value == QStringLiteral("N");
  (nao ? rbNAO : rbSIM)->setChecked(true);
  ME->rTextoDIRETO(nao ? QStringLiteral("N") : QStringLiteral("S"));
}

void TSIMouNAOnew::rSetSIMouNAO() {
  // Read before the call below, which replaces an empty text with "S": a loaded record gets its
  // empty text back, a new one keeps the "S".
  const QString texto = ME->rTexto();
  rSetSIMouNAO(texto);
  if (texto.trimmed().isEmpty() && ME->rRegistroCARREGADO()) ME->rTextoDIRETO(QString());
}

void TSIMouNAOnew::rbSIMClick() { ME->rSet(rbSIM->isChecked() ? QStringLiteral("S") : QStringLiteral("N")); }
void TSIMouNAOnew::rbNAOClick() { ME->rSet(rbNAO->isChecked() ? QStringLiteral("N") : QStringLiteral("S")); }

// The default serves for clearing and for an empty value and is shown at once: true puts "N" in
// the edit and checks rbNAO, replacing what was chosen.
void TSIMouNAOnew::setIsNAO(bool v) {
  NAO = v;
  const QString valor = v ? QStringLiteral("N") : QStringLiteral("S");
  ME->ClearVALUE = valor;
  ME->EmptyVALUE = valor;
  rSetSIMouNAO(ME->ClearVALUE);
}

void TSIMouNAOnew::setTITULO(const QString& v) {
  gbGroupBOX->setTitle(v);
  TituloGB = v;
  const int minimo = Label_ME->fontMetrics().horizontalAdvance(rUTILmaisAA(v));
  if (width() < minimo) resize(minimo, height());
  rTamanhoDIGITE();
}

void TSIMouNAOnew::rSetInfoDIGITE(const QString& Value) {
  if (!rUTILnotEMPTY(Value)) return;
  try {
    // The edit registers first, because the caption and field read below come from its slot.
    ME->rSetInfoDIGITE(Value);
    ME->resize(ME->width() + 3, ME->height());
    gbGroupBOX->setTitle(TituloGB);
    guardarPARTES(ME, nullptr, nullptr, Label_ME, gbGroupBOX);
    const RegInfoControls& e = RICsys[ME->NumRIC];
    Label_ME->setText(e.LabelField);
    Label_ME->adjustSize();
    // The edit's definition sized the frame after the (hidden) edit: the buttons decide.
    resize(std::max({130, larguraLEGENDA() + 16}), height());
    rTamanhoDIGITE();
    if (!rUTILigual(objectName(), QStringLiteral("sn") + e.Campo))
      renomear(QStringLiteral("sn") + rUTILsegundoITEM(Value));
  } catch (...) {
    ME->InfoDIGITE = Value;
  }
}
