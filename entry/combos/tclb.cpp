/*
 * A list of check boxes whose ticked captions form one field value, and a titled frame that holds
 * such a list. rSet builds the items and remembers their starting ticks in CHECKs, rClear goes
 * back to those, and rExit writes the ticked captions to Conteudo in the registry slot. Ticks set
 * by the program go through marcar, which raises Mudando so that CLBclickCHECK, called on each
 * item change, reacts to the user alone. With SoUM the list works as a single choice.
 */
#include "entry/combos/tclb.h"

#include "entry/logentrada.h"
#include "core/estado/deferred.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "ui/controles/registrocontroles.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "ui/controles/walkers.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// Marks a header item (a section title).
constexpr int PapelCABECARIO = Qt::UserRole + 1;

}  // namespace

TCLB::TCLB(QWidget* Pai) : QListWidget(Pai) {
  setObjectName(QStringLiteral("CLB"));
  NumRIC = rUTILnovoRIC();
  // The signal comes for changes by the program too, so code that alters items has to raise
  // Mudando first.
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { CLBclickCHECK(i); });
}

TCLB::~TCLB() {
  // The registry outlives the form: its hooks must not call a destroyed list.
  if (NumRIC >= 0 && NumRIC < RICsys.size() && RICsys[NumRIC].rExit.owner() == this) {
    RegInfoControls& e = RICsys[NumRIC];
    e.rExit = {};
    e.rClear = {};
    e.rSetCONTEUDO = {};
  }
}

void TCLB::rSetInfoDIGITE(const QString& Value) {
  InfoDIGITE = Value;
  if (NumRIC < 0 || NumRIC >= RICsys.size()) NumRIC = rUTILnovoRIC();
  RegInfoControls& e = RICsys[NumRIC];
  e.rExit = TIPOprocedureMETHOD(this, [this] { rExit(); });
  e.rClear = TIPOprocedureMETHOD(this, [this] { rClear(); });
  // A value set through the registry adds ticks to those already there, unless SoUM clears them
  // first.
  e.rSetCONTEUDO = TIPOprocedureMETHODstr(this, [this](const QString& t) { rMULTcheck(t); });
  rUTILsetCAMPOcontrole(Value, NumRIC);
  if (IniciouSYS == SistemaRODANDO) rUTILdispararPROCapos(rUTILnomearFORMULARIOvazio, 2);
}

bool TCLB::rIsCABECARIO(qint32 Indice) const {
  const QListWidgetItem* i = item(Indice);
  return i && i->data(PapelCABECARIO).toBool();
}

void TCLB::marcar(qint32 Indice, bool Marcado) {
  // Indexes outside the list are ignored, so callers need not check for an empty list. Section
  // titles are skipped, since a check state would give them a box.
  if (Indice < 0 || Indice >= count() || rIsCABECARIO(Indice)) return;
  const bool antes = Mudando;
  Mudando = true;
  item(Indice)->setCheckState(Marcado ? Qt::Checked : Qt::Unchecked);
  // Restored rather than lowered, because rSet and rCabecario may already hold the flag up.
  Mudando = antes;
}

void TCLB::rMarcarTODOS(bool Marcar) {
  for (int i = 0; i < count(); ++i) marcar(i, Marcar);
}

void TCLB::rCHECKall() { rMarcarTODOS(true); }
void TCLB::rUnCHECKall() { rMarcarTODOS(false); }

void TCLB::rCHECK(const QString& CaptionITEM) {
  // The old tick goes before the search, so with SoUM an unknown caption leaves nothing ticked.
  // Items that share the caption are all ticked.
  if (SoUM) rUnCHECKall();
  for (int i = 0; i < count(); ++i)
    if (rUTILigual(item(i)->text(), CaptionITEM)) marcar(i, true);
}

void TCLB::rUnCHECK(const QString& CaptionITEM) {
  for (int i = 0; i < count(); ++i)
    if (rUTILigual(item(i)->text(), CaptionITEM)) marcar(i, false);
}

void TCLB::rMULTcheck(const QString& ESCOLHAs) {
  ArrayString pecas;
  rUTILsplit(pecas, ESCOLHAs, SeparadorESCOLHAs);
  // With SoUM each piece undoes the one before, so the last piece decides.
  for (const QString& p : std::as_const(pecas)) rCHECK(p);
}

void TCLB::rParcialCHECK(const QString& CaptionITEM) {
  if (SoUM) rUnCHECKall();
  for (int i = 0; i < count(); ++i) {
    if (!rUTILcontem(CaptionITEM, item(i)->text())) continue;
    marcar(i, true);
    if (SoUM) return;
  }
}

bool TCLB::rIsCHECKED(const QString& CaptionITEM) const {
  bool marcado = false;
  // Among items with the same caption the last one decides.
  for (int i = 0; i < count(); ++i)
    if (rUTILigual(item(i)->text(), CaptionITEM)) marcado = item(i)->checkState() == Qt::Checked;
  return marcado;
}

void TCLB::rSet(const QString& ESCOLHAs) {
  ArrayString pecas;
  rUTILsplit(pecas, ESCOLHAs, SeparadorESCOLHAs);
  rSet(pecas);
}

void TCLB::rSet(const ArrayString& ESCOLHAs) {
  if (InSET) return;
  // One entry per text, in the order of the items: the marks given by the texts, which rClear
  // restores later.
  CHECKs = ArrayBOOLEAN(ESCOLHAs.size(), false);
  InSET = true;
  Mudando = true;
  try {
    clear();
    for (qsizetype i = 0; i < ESCOLHAs.size(); ++i) {
      // "Azul;ON" gives a ticked item Azul; "Verde" and "Verde;OFF" give unticked ones. Further
      // parts are ignored.
      const QStringList partes = ESCOLHAs[i].split(QLatin1Char(';'));
      auto* it = new QListWidgetItem(partes.value(0), this);
      it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
      const bool marcado = partes.size() >= 2 && rUTILigual(partes[1], QStringLiteral("ON"));
      it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
      CHECKs[i] = marcado;
    }
    if (SoUM) {
      rUnCHECKall();
      // SoUMesse goes before the marks in the texts, and SoUMclean drops them and leaves nothing
      // ticked. Without either, a list with no ON gets its first item ticked.
      if (rUTILnotEMPTY(SoUMesse)) {
        rCHECK(SoUMesse);
      } else if (!SoUMclean) {
        bool algum = false;
        for (qsizetype i = 0; i < CHECKs.size(); ++i)
          if (CHECKs[i]) {
            marcar(int(i), true);
            algum = true;
          }
        if (!algum) marcar(0, true);
      }
    } else {
      // When both are set UnCHECKEDall wins, because it runs last.
      if (CHECKEDall) rCHECKall();
      if (UnCHECKEDall) rUnCHECKall();
    }
  } catch (...) {
    // a failed fill keeps the items added so far
    rUTILlogFALHA(lcEntrada, QStringLiteral("preencher ") + objectName());
  }
  // Lowered after the catch, so a failed fill does not leave the list ignoring clicks and later
  // sets.
  Mudando = false;
  InSET = false;
}

QString TCLB::rGet(const QString& Separador) const {
  ArrayString escolhas;
  rGet(escolhas);
  return escolhas.join(Separador);
}

void TCLB::rGet(ArrayInteger& INDICEs) const {
  INDICEs.clear();
  for (int i = 0; i < count(); ++i)
    if (item(i)->checkState() == Qt::Checked) INDICEs << i;
}

void TCLB::rGet(ArrayString& ESCOLHAs) const {
  ESCOLHAs.clear();
  for (int i = 0; i < count(); ++i)
    if (item(i)->checkState() == Qt::Checked) ESCOLHAs << item(i)->text();
}

void TCLB::rGetUnCHECK(ArrayString& ESCOLHAs) const {
  ESCOLHAs.clear();
  for (int i = 0; i < count(); ++i)
    if (item(i)->checkState() != Qt::Checked) ESCOLHAs << item(i)->text();
}

qint32 TCLB::rGetCHECK() const {
  // Searched from the end, so with several ticks the last one is returned; -1 means none.
  for (int i = count() - 1; i >= 0; --i)
    if (item(i)->checkState() == Qt::Checked) return i;
  return -1;
}

QString TCLB::GetCHECK() const {
  const qint32 i = rGetCHECK();
  return i < 0 ? QString() : item(i)->text();
}

void TCLB::rCabecario(const ArrayInteger& ESCOLHAs) {
  const bool antes = Mudando;
  Mudando = true;
  // Earlier titles become ordinary unticked items first, so the titles are exactly those in the
  // list passed, and an empty list removes them all. The marks live in the items: after rSet has
  // rebuilt the list this must be called again.
  for (int i = 0; i < count(); ++i) {
    QListWidgetItem* it = item(i);
    if (!it->data(PapelCABECARIO).toBool()) continue;
    it->setData(PapelCABECARIO, false);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    it->setCheckState(Qt::Unchecked);
    it->setFont(font());
    it->setBackground(QBrush());
  }
  for (qint32 i : ESCOLHAs) {
    QListWidgetItem* it = item(i);
    // An index without an item is passed over.
    if (!it) continue;
    it->setData(PapelCABECARIO, true);
    // A section title: no check box, not selectable, drawn bold on a shaded band.
    it->setData(Qt::CheckStateRole, QVariant());
    it->setFlags(it->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable));
    QFont f = font();
    f.setBold(true);
    it->setFont(f);
    it->setBackground(palette().midlight());
  }
  Mudando = antes;
  viewport()->update();
}

qint32 TCLB::rAscanExecCLICK(const QString& CaptionITEM) const {
  qint32 achado = -1;
  for (qsizetype i = 0; i < ExecutarCLICK.size(); ++i)
    if (rUTILigual(ExecutarCLICK[i].CaptionITEM, CaptionITEM)) achado = qint32(i);
  return achado;
}

void TCLB::rAddExecCLICK(const TIPOprocedureMETHOD& ExecCLICK, const QString& CaptionITEM) {
  // Hooks are grouped by caption, not by item, so they can be added before the list is filled and
  // outlast a new rSet.
  qint32 i = rAscanExecCLICK(CaptionITEM);
  if (i < 0) {
    ExecutarCLICK.append(regExecutarCLICK{{}, CaptionITEM});
    i = qint32(ExecutarCLICK.size() - 1);
  }
  ExecutarCLICK[i].AExecCLICK.append(ExecCLICK);
}

void TCLB::rClear() {
  if (!CHECKs.isEmpty()) {
    // Bounded by both sizes, as items may have been added or removed since rSet.
    for (qsizetype i = 0; i < CHECKs.size() && i < count(); ++i) marcar(int(i), CHECKs[i]);
  } else if (SoUM) {
    rUnCHECKall();
    if (rUTILnotEMPTY(SoUMesse))
      rCHECK(SoUMesse);
    else if (!SoUMclean)
      marcar(0, true);
  } else {
    if (CHECKEDall) rCHECKall();
    if (UnCHECKEDall) rUnCHECKall();
  }
}

void TCLB::rExit() {
  try {
    // No tick gives a zeroed value, which is told apart here from a ticked item with an empty
    // caption.
    if (rGetCHECK() < 0)
      rUTILzerarBASICtipos(CONTEUDO);
    else
      rUTILbasicTIPOs(QStringLiteral("C"), 99, 0, rGet(), CONTEUDO);
    if (NumRIC >= 0 && NumRIC < RICsys.size()) RICsys[NumRIC].Conteudo = CONTEUDO;
  } catch (...) {
    ExitOKsys = false;
  }
}

void TCLB::keyPressEvent(QKeyEvent* Evento) {
  if (Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter) {
    // Enter moves on to the next control and is not passed to the list.
    rUTILproximoCONTROLE(NumRIC);
    return;
  }
  QListWidget::keyPressEvent(Evento);
}

void TCLB::CLBclickCHECK(QListWidgetItem* Item) {
  if (Mudando || InSET || !Item || Item->data(PapelCABECARIO).toBool()) return;
  setCurrentItem(Item);
  if (SoUM) {
    // The clicked item is ticked again even when the click had unticked it, so a single choice
    // cannot be clicked away.
    rUnCHECKall();
    marcar(row(Item), true);
  }
  const qint32 i = rAscanExecCLICK(Item->text());
  if (i >= 0) {
    // A copy, since a hook may add hooks to this very list. Item is not used after this point: a
    // hook that refills the list deletes it.
    const ATIPOprocedureMETHOD hooks = ExecutarCLICK[i].AExecCLICK;
    for (const TIPOprocedureMETHOD& h : hooks)
      if (h) h();
  }
  if (ExecutarCHECK) ExecutarCHECK();
}

// ---------------------------------------------------------------------------

TmultESCOLHA::TmultESCOLHA(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("multESCOLHA"));
  gbGroupBOX = new QGroupBox(this);
  gbGroupBOX->setObjectName(QStringLiteral("gbGroupBOX"));
  CLBmultESCOLHA = new TCLB(gbGroupBOX);
  CLBmultESCOLHA->setObjectName(QStringLiteral("CLBmultESCOLHA"));
  // A second name for the same list, not another one; the group box owns it.
  CLB = CLBmultESCOLHA;
  auto* dentro = new QVBoxLayout(gbGroupBOX);
  dentro->setContentsMargins(2, 2, 2, 2);
  dentro->addWidget(CLB);
}

void TmultESCOLHA::SetInfoDIGITE(const QString& Value) {
  try {
    CLB->InfoDIGITE.clear();
    if (!rUTILnotEMPTY(Value)) return;
    CLB->rSetInfoDIGITE(Value);
    // Fetched only after the definition is set, because that call may give the list a new slot.
    RegInfoControls& e = RICsys[CLB->NumRIC];
    e.Frame = this;
    e.CheckListBox = CLB;
    e.GroupBox = gbGroupBOX;
  } catch (...) {
    // a definition that cannot be read leaves the list unregistered
    rUTILlogFALHA(lcEntrada, QStringLiteral("registrar a definição de ") + objectName());
  }
}

void TmultESCOLHA::rSetTITULO(const QString& Value) {
  gbGroupBOX->setTitle(Value);
  gbTITULO = Value;
}

void TmultESCOLHA::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  gbGroupBOX->setGeometry(rect());
  if (!IsRESIZE) {
    // Raised before the first fill, so a resize caused by that fill only fits the group box and
    // does not fill again.
    IsRESIZE = true;
    // The list box fills the list before it sizes the frame: an empty list keeps that.
    if (!slListaESCOLHAs.isEmpty()) rInicializacao();
  }
}
