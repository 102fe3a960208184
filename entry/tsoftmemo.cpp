/*
 * Ties a plain-text memo to a slot of the global RICsys and wraps it in a frame with an optional
 * group box. rInicializacao puts the memo's routines into the slot, so that code holding only the
 * slot can set, clear, repeat or leave the memo. Text enters through rSet, which remembers its
 * line ending, and rTexto restores that ending on the way out. Edits reach the slot when rExit
 * runs on loss of focus, and a refusal is signalled through the global ExitOKsys.
 */
#include "entry/tsoftmemo.h"

#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/controlregs.h"
#include "core/estado/deferred.h"
#include "core/numeros/numeros.h"
#include "ui/controles/registrocontroles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "ui/controles/walkers.h"

#include <QGroupBox>
#include <QKeyEvent>

namespace {

// The frame around the memo: a known frame among its parents, else the widget that
// holds its group box, else its parent.
QWidget* frameDOmemo(QWidget* Memo) {
  QWidget* pai = Memo->parentWidget();
  if (QWidget* f = rUTILframeDoControle(pai)) return f;
  if (qobject_cast<QGroupBox*>(pai) && pai->parentWidget()) return pai->parentWidget();
  return pai;
}

}  // namespace

// ---------------------------------------------------------------------------
// TSoftMEMO

TSoftMEMO::TSoftMEMO(QWidget* Pai) : QPlainTextEdit(Pai) {
  setObjectName(QStringLiteral("smMEMO"));
  NumRIC = rUTILnovoRIC();
  rUTILzerarBASICtipos(Conteudo);
}

// Guards the uses of RICsys by index, as NumRIC may be -1 or lie beyond the list.
bool TSoftMEMO::slotVALIDO() const { return NumRIC >= 0 && NumRIC < RICsys.size(); }

QString TSoftMEMO::rTexto() const {
  QString t = toPlainText();
  // The widget separates lines by LF alone, so "a\nb" is returned as "a\r\nb" when the remembered
  // ending is CR LF.
  if (QuebraLINHA != QLatin1String("\n")) t.replace(QLatin1Char('\n'), QuebraLINHA);
  return t;
}

void TSoftMEMO::rSetInfoDIGITE(const QString& Value) {
  if (rUTILnotEMPTY(Value)) rInicializacao(Value);
  // Stored last: if the registration throws, this line is skipped and TDigMEMO stores the text in
  // its own handler.
  InfoDIGITE = Value;
}

void TSoftMEMO::rSetTabelaDESTINO(const QString& Value) {
  TabelaDESTINO = rUTILtabelaDoSQL(Value);
  if (slotVALIDO()) RICsys[NumRIC].TabelaDESTINO = TabelaDESTINO;
}

void TSoftMEMO::rSetTabelaORIGEM(const QString& Value) {
  TabelaORIGEM = rUTILtabelaDoSQL(Value);
  if (slotVALIDO()) RICsys[NumRIC].TabelaORIGEM = TabelaORIGEM;
}

void TSoftMEMO::rInicializacao(const QString& Value) {
  if (!slotVALIDO()) NumRIC = rUTILnovoRIC();
  if (IniciouSYS == SistemaRODANDO) rUTILdispararPROCapos(rUTILnomearFORMULARIOvazio, 2);
  RegInfoControls& e = RICsys[NumRIC];
  e.rSetCONTEUDO = TIPOprocedureMETHODstr(this, [this](const QString& t) { rSet(t); });
  e.rRepetir = TIPOprocedureMETHOD(this, [this] { rRepetir(); });
  e.rSetRIC = TIPOprocedureMETHOD(this, [this] { rSetRIC(); });
  e.rClear = TIPOprocedureMETHOD(this, [this] { rClear(); });
  e.rExit = TIPOprocedureMETHOD(this, [this] { rExit(); });
  e.Frame = frameDOmemo(this);
  e.Memo = this;
  rUTILsetCAMPOcontrole(Value, NumRIC);
  // Fetched again by index, because the earlier reference would not survive the list growing
  // during the call above.
  const RegInfoControls& s = RICsys[NumRIC];
  if (!s.AInfoField.isEmpty()) {
    // A column that does not exist disables the memo; one that is not to be edited leaves it
    // readable but locked.
    setEnabled(s.AInfoField.first().Campo_Existe);
    setReadOnly(!s.AInfoField.first().Vou_Editar);
  }
  // From here on the Ctrl keys navigate and loss of focus runs rExit.
  Registrado = true;
  rClear();
}

void TSoftMEMO::rSet(const QString& CONTEM) {
  if (ExecSET) ExecSET(CONTEM);
  QString t = CONTEM;
  // Lines ended by LF alone stay so when the text is stored again.
  QuebraLINHA =
      t.contains(u'\n') && !t.contains(QStringLiteral("\r\n")) ? QStringLiteral("\n") : QStringLiteral("\r\n");
  // The ending has to be detected before this replacement, which removes the CR LF pairs it looks
  // for. A mixed text such as "a\r\nb\nc" counts as CR LF and is returned with CR LF throughout.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(t);
  if (slotVALIDO()) rUTILbasicTIPOsCONTROLE(NumRIC, rTexto(), Conteudo);
}

void TSoftMEMO::rClear() {
  // Saved before the text is replaced, so rRepetir can bring it back; a second clear saves the
  // cleared text instead.
  RepetirVALUE = rTexto();
  rSet(ClearVALUE);
  // The line list counts only when ClearVALUE is empty. It goes straight to the widget, so ExecSET
  // does not see it and Conteudo takes it up at rExit.
  if (ClearVALUE.isEmpty() && !ClearVALUEtxt.isEmpty()) setPlainText(ClearVALUEtxt.join(QLatin1Char('\n')));
  if (ExecCLEAR) ExecCLEAR();
}

void TSoftMEMO::rRepetir() { rSet(RepetirVALUE); }

void TSoftMEMO::rSetRIC() {
  if (!slotVALIDO() || INFOReplaceSYS.isEmpty()) return;
  const qint32 i = rUTILindexREGnome(RICsys[NumRIC].Campo, INFOReplaceSYS.first());
  // Only the first record of INFOReplaceSYS is searched; if it lacks the memo's field, the text
  // stays as it is.
  if (i >= 0) rSet(INFOReplaceSYS.first().at(i).Conteudo);
}

void TSoftMEMO::rExit() {
  try {
    // The substitute goes in before the Not_EMPTY test, so a blank memo with a real EmptyVALUE
    // passes as filled.
    if (rUTILnotEMPTY(EmptyVALUE) && rUTILisEMPTY(toPlainText())) {
      QString t = EmptyVALUE;
      t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      setPlainText(t);
    }
    if (!slotVALIDO()) return;
    Conteudo.AsString = rTexto();
    RICsys[NumRIC].Conteudo.AsString = Conteudo.AsString;
    if (Not_EMPTY && rUTILisEMPTY(toPlainText())) ExitOKsys = false;
    // The hook is copied out of the slot first, so it stays alive even if its own call changes
    // RICsys. It also runs when the value was just refused.
    if (const TIPOprocedureMETHOD a = RICsys[NumRIC].rAtualizar) a();
  } catch (...) {
    ExitOKsys = false;
  }
}

void TSoftMEMO::keyPressEvent(QKeyEvent* Evento) {
  // Tests for Ctrl among the modifiers, so Ctrl+Shift+Enter moves on too. The handled keys return
  // without reaching the editor.
  if (Registrado && (Evento->modifiers() & Qt::ControlModifier)) {
    switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: rUTILproximoCONTROLE(NumRIC); return;
    case Qt::Key_Up: rUTILcontroleANTERIOR(NumRIC); return;
    case Qt::Key_PageUp: rUTILpaginaANTERIOR(this); return;
    case Qt::Key_PageDown: rUTILproximaPAGINA(this); return;
    default: break;
    }
  }
  QPlainTextEdit::keyPressEvent(Evento);
}

void TSoftMEMO::focusOutEvent(QFocusEvent* Evento) {
  QPlainTextEdit::focusOutEvent(Evento);
  // Switching windows or opening a popup such as the context menu does not count as leaving the
  // memo.
  if (!Registrado || Evento->reason() == Qt::ActiveWindowFocusReason || Evento->reason() == Qt::PopupFocusReason)
    return;
  rExit();
}

// ---------------------------------------------------------------------------
// TDigMEMO

TDigMEMO::TDigMEMO(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("DigMEMO"));
  gbMEMO = new QGroupBox(this);
  gbMEMO->setObjectName(QStringLiteral("gbMEMO"));
  smMEMO = new TSoftMEMO(gbMEMO);
  // The memo takes the colour of what holds it.
  smMEMO->viewport()->setAutoFillBackground(false);
  smMEMO->setBackgroundRole(QPalette::Window);
  MEMO = smMEMO;
  resize(240, 90);
}

void TDigMEMO::rSetInfoDIGITE(const QString& Value) {
  if (!rUTILnotEMPTY(Value)) {
    smMEMO->InfoDIGITE = Value;
    return;
  }
  try {
    smMEMO->rSetInfoDIGITE(Value);
    // The slot is read after the memo's own registration, which may have given it a new number and
    // supplies the label and field used here.
    RegInfoControls& e = RICsys[smMEMO->NumRIC];
    e.GroupBox = gbMEMO;
    gbMEMO->setTitle(e.LabelField);
    if (AutoNOME && !rUTILigual(objectName(), QStringLiteral("dm") + e.Campo + AddNOME)) {
      InfoField campo;
      rUTILlerCAMPOdef(Value, campo);
      setObjectName(QStringLiteral("dm") + campo.Campo + AddNOME);
    }
  } catch (...) {
    smMEMO->InfoDIGITE = Value;
  }
}

// Asks about visibility relative to this frame, so the answer is right even while the form itself
// is not shown.
bool TDigMEMO::getcomMOLDURA() const { return gbMEMO->isVisibleTo(const_cast<TDigMEMO*>(this)); }

void TDigMEMO::setcomMOLDURA(bool v) {
  gbMEMO->setEnabled(v);
  gbMEMO->setVisible(v);
  smMEMO->setParent(v ? static_cast<QWidget*>(gbMEMO) : static_cast<QWidget*>(this));
  // Changing the parent hides a widget in Qt, so it has to be shown again. The parent must also be
  // set before rAjustar, which picks the layout by it.
  smMEMO->show();
  rAjustar();
  gbMEMO->update();
  smMEMO->update();
}

bool TDigMEMO::getNaoSALVAR() const { return rUTILtagCONTROLE(smMEMO) == TagNAOsalvar; }
// Clearing the mark writes 0 over whatever tag the memo had.
void TDigMEMO::setNaoSALVAR(bool v) { rUTILdefinirTAG(smMEMO, v ? TagNAOsalvar : 0); }

void TDigMEMO::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  rAjustar();
}

void TDigMEMO::rAjustar() {
  gbMEMO->setGeometry(0, 0, width(), height());
  if (smMEMO->parentWidget() == gbMEMO) {
    const qint32 topo = gbMEMO->fontMetrics().height() + 2;
    // With a font height of 16 the top is 18, so in a frame of 240 x 90 the memo gets 228 x 66.
    // The lower limit of 1 keeps the size positive in a tiny frame.
    smMEMO->setGeometry(6, topo, std::max(width() - 12, 1), std::max(height() - topo - 6, 1));
  } else {
    smMEMO->setGeometry(0, 0, width(), height());
  }
}
