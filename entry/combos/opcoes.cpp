/*
 * Two frames in which the user picks one option from a row of check boxes. Setting a frame's
 * definition registers it in RICsys and builds one box per option, so the option list has to be
 * filled first. Focus on a box, a click and a value set from code all end in rEscolher, which
 * ticks that box alone and shows its text. On exit the shown text is looked up again among the
 * options and, when a code list exists, replaced by the code at the same position. TEscolhaNEW
 * keeps its value in a hidden edit, while TEscolha keeps it in its own Conteudo and registry
 * entry.
 */
#include "entry/combos/opcoes.h"

#include "core/catalogo/camposdef.h"
#include "ui/controles/entrycontrols.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "ui/controles/registrocontroles.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "ui/controles/walkers.h"
#include "entry/tdigbase.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QScreen>

namespace {

// The option boxes of both groups: 16 pixels wide, no caption, named "CB" + index.
QCheckBox* novaCAIXA(QWidget* Pai, qint32 i, qint32 Left, qint32 Top, QObject* Filtro) {
  auto* cb = new QCheckBox(Pai);
  cb->setObjectName(QStringLiteral("CB%1").arg(i));
  cb->setGeometry(Left, Top, 16, 17);
  cb->installEventFilter(Filtro);
  // Qt does not show a child added to a parent that is already visible, and boxes may be built
  // after the frame is on screen.
  cb->show();
  return cb;
}

qint32 indiceDaCAIXA(const QObject* Caixa) {
  bool ok = false;
  // Skips the two letters of the name, so "CB3" gives 3; a name without a number gives -1, which
  // rEscolher ignores.
  const qint32 i = Caixa->objectName().mid(2).toInt(&ok);
  return ok ? i : -1;
}

// The position of the text among the options, compared in the kit's upper case.
qint32 posicaoOPCAO(const QString& Texto, const ArrayString& Opcoes) {
  const QString t = rUTILmaiusculo(Texto);
  // The first match wins, so two options with the same text would both resolve to the earlier one,
  // and to its code on exit.
  for (qint32 i = 0; i < Opcoes.size(); ++i)
    if (rUTILmaiusculo(Opcoes[i]) == t) return i;
  return -1;
}

// The option of that text, else of that code, else option 0.
qint32 opcaoDoVALOR(const QString& Valor, const ArrayString& Opcoes, const ArrayString& Codigos) {
  // With options Sim and Não and codes S and N, the value "n" is no option text but matches code
  // 1, so it gives option 1. The range check below covers a code list longer than the options.
  qint32 i = posicaoOPCAO(Valor, Opcoes);
  if (i < 0) i = posicaoOPCAO(Valor, Codigos);
  return i >= 0 && i < Opcoes.size() ? i : 0;
}

// A box's events: entering it chooses it, Enter moves on to the next registered control.
// True when the event was a box's and is done with.
bool eventoDaCAIXA(QObject* Objeto, QEvent* Evento, const QList<QCheckBox*>& Caixas, qint32 NumRIC,
                   const std::function<void(qint32)>& Escolher) {
  auto* cb = qobject_cast<QCheckBox*>(Objeto);
  if (!cb || !Caixas.contains(cb)) return false;
  if (Evento->type() == QEvent::FocusIn) {
    Escolher(indiceDaCAIXA(cb));
  } else if (Evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      rUTILproximoCONTROLE(NumRIC);
      // The key is consumed here. Focus events return false instead, so the box still handles them
      // itself.
      return true;
    }
  }
  return false;
}

// Every box unticked but box i.
void marcarSO(const QList<QCheckBox*>& Caixas, qint32 i) {
  // setChecked does not emit clicked, so ticking from code never runs the click handlers. A click
  // on the box already ticked first unticks it, and this ticks it again.
  for (qint32 n = 0; n < Caixas.size(); ++n) Caixas[n]->setChecked(n == i);
}

}  // namespace

// ---------------------------------------------------------------------------
// TEscolhaNEW

TEscolhaNEW::TEscolhaNEW(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("EscolhaNEW"));
  gbTITULO = new QGroupBox(this);
  gbTITULO->setObjectName(QStringLiteral("gbTITULO"));
  Label_ME = new QLabel(gbTITULO);
  Label_ME->setObjectName(QStringLiteral("Label_ME"));
  Label_ME->move(LeftCB, 15);
  lTITULO = new QLabel(gbTITULO);
  lTITULO->setObjectName(QStringLiteral("lTITULO"));
  const QScreen* tela = QApplication::primaryScreen();
  // Parks the note label beyond the screen width, at x 2018 on a 1920 pixel screen, until
  // rEscolher has a note to place.
  lTITULO->move((tela ? tela->geometry().width() : 1024) + 98, 0);
  meESCOLHA = new TME(gbTITULO);
  meESCOLHA->setObjectName(QStringLiteral("meESCOLHA"));
  meESCOLHA->setEnabled(false);
  meESCOLHA->hide();
}

TEscolhaNEW::~TEscolhaNEW() = default;

void TEscolhaNEW::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  gbTITULO->setGeometry(rect());
}

void TEscolhaNEW::SetInfoDIGITE(const QString& Value) {
  // An empty definition is only stored: the boxes and the registry entry stay as they are.
  if (!rUTILnotEMPTY(Value)) {
    meESCOLHA->InfoDIGITE = Value;
    return;
  }
  try {
    const QString legenda = Value.section(QLatin1Char(';'), 0, 0);
    gbTITULO->setTitle(legenda);
    // TopCB has to be settled before rConstruirOPCOES, which places new boxes by it. Without a
    // title the text and the boxes move up.
    if (legenda.isEmpty()) {
      Label_ME->move(Label_ME->x(), 5);
      TopCB = 24;
    } else {
      Label_ME->move(Label_ME->x(), 15);
      TopCB = 30;
    }
    // The set hook stays off while the definition is applied and the boxes are built; it is put
    // back as the last step.
    meESCOLHA->ExecSET = {};
    meESCOLHA->move(meESCOLHA->x(), height() + 9);
    meESCOLHA->rSetInfoDIGITE(Value);
    // The edit stays hidden and out of reach, whatever its definition says.
    meESCOLHA->setEnabled(false);
    rConstruirOPCOES();
    // Filled after the build, because building may have deleted boxes the entry still listed.
    RegInfoControls& e = RICsys[meESCOLHA->NumRIC];
    e.ListaCB.clear();
    for (QCheckBox* cb : std::as_const(ListaCB)) e.ListaCB << cb;
    e.Label_ME = lTITULO;
    e.Frame = this;
    if (AutoNOME && !rUTILigual(objectName(), QStringLiteral("e") + e.Campo))
      rRENOMEARframe(this, QStringLiteral("e") + rUTILsegundoITEM(Value));
    // From here on a value set through the edit's hook also ticks the matching box.
    meESCOLHA->ExecSET = TIPOprocedureMETHODstr(this, [this](const QString& v) { rSet(v); });
  } catch (...) {
    meESCOLHA->InfoDIGITE = Value;
  }
}

void TEscolhaNEW::rConstruirOPCOES() {
  if (rUTILlistaVAZIA(SListaOPCOES)) return;
  // Existing boxes are reused and surplus ones are deleted from the end, so those left keep the
  // index in their name and in their click handler.
  OPCOES = SListaOPCOES;
  while (ListaCB.size() > OPCOES.size()) delete ListaCB.takeLast();
  meESCOLHA->ExecEXITok = TIPOprocedureMETHOD(this, [this] { rExit(); });
  int largura = std::max(width(), gbTITULO->fontMetrics().horizontalAdvance(gbTITULO->title()));
  qint32 maior = 0;
  for (const QString& o : std::as_const(OPCOES)) maior = std::max(maior, qint32(o.size()));
  largura = std::max(largura, rUTILlarguraFONT(meESCOLHA->font(), maior));
  for (qint32 i = 0; i < OPCOES.size(); ++i) {
    const qint32 left = i * EspacoCB + LeftCB;
    if (i >= ListaCB.size()) {
      QCheckBox* cb = novaCAIXA(gbTITULO, i, left, TopCB, this);
      connect(cb, &QCheckBox::clicked, this, [this, i] {
        rEscolher(i);
        if (ExecCLICK) ExecCLICK();
      });
      ListaCB << cb;
    }
    largura = std::max(largura, left + EspacoCB);
  }
  while (SListaOPC2.size() < OPCOES.size()) SListaOPC2 << QString();
  largura += 18;
  // A positive TamCHARs overrides the width worked out from the title, the options and the boxes.
  if (TamCHARs > 0) largura = rUTILlarguraFONT(meESCOLHA->font(), TamCHARs);
  // The height only grows: at least 56 with a title (30 + 26) and 50 without one (24 + 26).
  resize(largura, std::max(height(), TopCB + 26));
  rEscolher(0);
}

void TEscolhaNEW::rEscolher(qint32 i) {
  // Escolhendo stops a nested call, made while a choice is being applied, from changing it
  // halfway.
  if (i < 0 || i >= OPCOES.size() || i >= ListaCB.size() || Escolhendo) return;
  Escolhendo = true;
  // The hook is taken off while the edit receives the text, since it would lead back here through
  // rSet, and is restored afterwards.
  const TIPOprocedureMETHODstr set = meESCOLHA->ExecSET;
  meESCOLHA->ExecSET = {};
  marcarSO(ListaCB, i);
  Label_ME->setText(OPCOES[i]);
  Label_ME->adjustSize();
  lTITULO->clear();
  const QString nota = SListaOPC2.value(i);
  if (!nota.isEmpty()) {
    lTITULO->setText(nota);
    lTITULO->adjustSize();
    // The note goes right of the last box, on the row of the chosen one: 21 pixels from its left
    // edge leaves 5 after a box 16 wide.
    lTITULO->move(ListaCB.last()->x() + 21, ListaCB[i]->y() + 1);
  }
  meESCOLHA->rSet(OPCOES[i]);
  meESCOLHA->ExecSET = set;
  Escolhendo = false;
}

void TEscolhaNEW::rSet(const QString& Contem) { rEscolher(opcaoDoVALOR(Contem, OPCOES, SLLETRAS)); }

QString TEscolhaNEW::rGet() {
  // Runs the exit step first, so the caller gets the code rather than the option text when there
  // is a code list.
  rExit();
  return meESCOLHA->rTexto();
}

void TEscolhaNEW::rClear() { rEscolher(0); }

void TEscolhaNEW::rExit() {
  QString valor = Label_ME->text();
  // Fewer than two codes count as no code list, and the option text itself is stored. With codes S
  // and N, the text "Não" at position 1 becomes "N".
  if (SLLETRAS.size() >= 2) {
    const qint32 i = posicaoOPCAO(valor, OPCOES);
    if (i < 0 || i >= SLLETRAS.size()) {
      // An option without a code fails the exit and leaves the edit unchanged.
      ExitOKsys = false;
      return;
    }
    valor = SLLETRAS[i];
  }
  meESCOLHA->rTextoDIRETO(valor);
  rUTILbasicTIPOsCONTROLE(meESCOLHA->NumRIC, meESCOLHA->rTexto(), meESCOLHA->Conteudo);
}

void TEscolhaNEW::setTamanhoCHARs(int v) {
  TamCHARs = v;
  // Zero leaves the present width alone and lets the next build work it out from the options.
  if (v != 0) resize(rUTILlarguraFONT(meESCOLHA->font(), v), height());
}

bool TEscolhaNEW::eventFilter(QObject* Objeto, QEvent* Evento) {
  const auto escolher = [this](qint32 i) {
    rEscolher(i);
    if (ExecCLICK) ExecCLICK();
  };
  // The choice's hook may open a box or rebuild the boxes: nothing more reaches what went.
  const QPointer<QObject> alvo(Objeto);
  const QPointer<TEscolhaNEW> eu(this);
  // The order matters: the event is handled first, then both pointers are tested, and only then
  // does the base class touch the object or this frame.
  if (eventoDaCAIXA(Objeto, Evento, ListaCB, meESCOLHA->NumRIC, escolher) || !alvo || !eu) return true;
  return QFrame::eventFilter(Objeto, Evento);
}

// ---------------------------------------------------------------------------
// TEscolha

TEscolha::TEscolha(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("Escolha"));
  GroupBox = new QGroupBox(this);
  GroupBox->setObjectName(QStringLiteral("GroupBox"));
}

TEscolha::~TEscolha() = default;

void TEscolha::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  GroupBox->setGeometry(rect());
}

void TEscolha::SetInfo_Digite(const QString& Value) {
  if (!Value.isEmpty()) {
    // A negative NumRIC means not yet registered; a later definition reuses the same entry.
    if (NumRIC < 0)
      rUTILnovoRICcontroles(this, NumRIC, nullptr, nullptr, nullptr, nullptr, nullptr, GroupBox, nullptr, nullptr,
                            nullptr);
    rUTILsetMETODOsCONTROLE(NumRIC, {}, TIPOprocedureMETHODstr(this, [this](const QString& v) { rSetConteudo(v); }), {},
                            TIPOprocedureMETHOD(this, [this] { rSetRIC(); }),
                            TIPOprocedureMETHOD(this, [this] { rClear(); }),
                            TIPOprocedureMETHOD(this, [this] { rExit(); }));
    rUTILsetCAMPOcontrole(Value, NumRIC);
    const RegInfoControls& e = RICsys[NumRIC];
    Campo = e.Campo;
    Tipo = e.Tipo;
    Tamanho = e.Tamanho;
    Decimais = e.Decimais;
    rConstruirOPCOES();
    RICsys[NumRIC].ListaCB.clear();
    for (QCheckBox* cb : std::as_const(ListaCB)) RICsys[NumRIC].ListaCB << cb;
  }
  // Also done for an empty definition, so an entry that already exists still gets the current
  // enter and exit procedures.
  if (NumRIC >= 0) {
    RICsys[NumRIC].ProcedureENTER = ProcedureENTER;
    RICsys[NumRIC].ProcedureEXIT = ProcedureEXIT;
  }
  InfoDigite = Value;
}

void TEscolha::rConstruirOPCOES() {
  if (SListaOPCOES.isEmpty()) return;
  rUTILsplit(OPCOES, rUTILsoCHARsVALIDOs(SListaOPCOES), QStringLiteral(";"));
  if (OPCOES.isEmpty()) return;
  while (ListaCB.size() > OPCOES.size()) delete ListaCB.takeLast();
  GroupBox->setTitle(OPCOES[0]);
  // The first option becomes the choice: title and Conteudo are set here and its box is ticked at
  // the end.
  Conteudo = rUTILmaiusculo(OPCOES[0]);
  QString maior;
  for (const QString& o : std::as_const(OPCOES))
    if (o.size() > maior.size()) maior = o;
  int largura = GroupBox->fontMetrics().horizontalAdvance(rUTILmaisAA(maior));
  for (qint32 i = 0; i < OPCOES.size(); ++i) {
    const qint32 left = i * EspacoCB + LeftCB;
    if (i >= ListaCB.size()) {
      QCheckBox* cb = novaCAIXA(GroupBox, i, left, TopCB, this);
      connect(cb, &QCheckBox::clicked, this, [this, i] { rEscolher(i); });
      ListaCB << cb;
    }
    // Each box names its option where the spacing leaves room for it.
    ListaCB[i]->setText(OPCOES[i]);
    // Leaves 4 pixels between neighbours, so a spacing of 60 gives boxes 56 wide; 16 is the least.
    ListaCB[i]->resize(std::max(16, EspacoCB - 4), ListaCB[i]->height());
    largura = std::max(largura, left + EspacoCB);
  }
  resize(largura, std::max(height(), TopCB + 26));
  marcarSO(ListaCB, 0);
}

void TEscolha::rEscolher(qint32 i) {
  if (i < 0 || i >= OPCOES.size() || i >= ListaCB.size()) return;
  marcarSO(ListaCB, i);
  // The title is more than a label: rExit reads the choice back from it.
  GroupBox->setTitle(OPCOES[i]);
  Conteudo = rUTILmaiusculo(OPCOES[i]);
}

void TEscolha::rSetConteudo(const QString& Valor) { rEscolher(opcaoDoVALOR(Valor, OPCOES, SLLETRAS)); }

void TEscolha::rSetRIC() {
  // Takes the value from the first record of INFOReplaceSYS; when that record lacks the field, the
  // present choice stays.
  if (NumRIC < 0 || INFOReplaceSYS.isEmpty()) return;
  const qint32 i = rUTILindexREGnome(Campo, INFOReplaceSYS.first());
  if (i >= 0) rSetConteudo(INFOReplaceSYS.first().at(i).Conteudo);
}

void TEscolha::rClear() { rEscolher(0); }

void TEscolha::rExit() {
  // Without a code list the value is the option text in upper case, unlike TEscolhaNEW, which
  // keeps the text as shown.
  QString valor = rUTILmaiusculo(GroupBox->title());
  if (SLLETRAS.size() >= 2) {
    const qint32 i = posicaoOPCAO(GroupBox->title(), OPCOES);
    if (i < 0 || i >= SLLETRAS.size()) {
      // The exit fails before Conteudo or the registry entry is touched.
      ExitOKsys = false;
      return;
    }
    valor = SLLETRAS[i];
  }
  Conteudo = valor;
  if (NumRIC >= 0) {
    BasicTIPOs v;
    rUTILbasicTIPOsCONTROLE(NumRIC, valor, v);
    RICsys[NumRIC].Conteudo.AsString = valor;
  }
}

void TEscolha::setProcedure_ENTER(int v) {
  ProcedureENTER = TProcedureMask_Edit(v);
  // Before registration only the member is set; SetInfo_Digite copies it to the entry later.
  if (NumRIC >= 0) RICsys[NumRIC].ProcedureENTER = ProcedureENTER;
}

void TEscolha::setProcedure_EXIT(int v) {
  ProcedureEXIT = TProcedureMask_Edit(v);
  if (NumRIC >= 0) RICsys[NumRIC].ProcedureEXIT = ProcedureEXIT;
}

bool TEscolha::eventFilter(QObject* Objeto, QEvent* Evento) {
  const QPointer<QObject> alvo(Objeto);
  const QPointer<TEscolha> eu(this);
  // Unlike in TEscolhaNEW, a choice made by focus calls no click hook here.
  if (eventoDaCAIXA(Objeto, Evento, ListaCB, NumRIC, [this](qint32 i) { rEscolher(i); }) || !alvo || !eu) return true;
  return QFrame::eventFilter(Objeto, Evento);
}
