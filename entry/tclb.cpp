/*
 * Builds a tick list from text entries, keeps a single-choice list to the item just clicked, and
 * tells the owner about user changes through ExecutarCHECK. Setting a tick in code raises
 * itemChanged just as a click does, so Mudando and InSET mark the stretches where CLBclickCHECK
 * must stay quiet. The frame puts such a list in a group box and loads it on its first resize.
 */
#include "entry/tclb.h"
#include "core/textcase.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {}  // namespace

TCLB::TCLB(QWidget* Pai) : QListWidget(Pai) {
  setObjectName(QStringLiteral("CLB"));
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { CLBclickCHECK(i); });
}

void TCLB::rMarcarTODOS(bool Marcar) {
  // The old value is put back, not false, because rCHECK and rSet call this while they hold
  // Mudando themselves; clearing it here would let their later ticks through as user changes.
  const bool antes = Mudando;
  Mudando = true;
  for (int i = 0; i < count(); ++i) item(i)->setCheckState(Marcar ? Qt::Checked : Qt::Unchecked);
  Mudando = antes;
}

void TCLB::rCHECKall() { rMarcarTODOS(true); }
void TCLB::rUnCHECKall() { rMarcarTODOS(false); }

void TCLB::rCHECK(const QString& CaptionITEM) {
  const bool antes = Mudando;
  Mudando = true;
  if (SoUM) rUnCHECKall();
  for (int i = 0; i < count(); ++i)
    if (rUTILigual(item(i)->text(), CaptionITEM)) item(i)->setCheckState(Qt::Checked);
  Mudando = antes;
}

void TCLB::rSet(const ArrayString& ESCOLHAs) {
  if (InSET) return;
  CHECKs = ArrayBOOLEAN(ESCOLHAs.size(), false);
  InSET = true;
  Mudando = true;
  clear();
  for (qsizetype i = 0; i < ESCOLHAs.size(); ++i) {
    const QStringList partes = ESCOLHAs[i].split(QLatin1Char(';'));
    auto* it = new QListWidgetItem(partes.value(0), this);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    const bool marcado = partes.size() >= 2 && rUTILigual(partes[1], QStringLiteral("ON"));
    it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    CHECKs[i] = marcado;
  }
  // Single choice drops the ticks just set and picks again: SoUMesse first, else, unless SoUMclean
  // is set, the ON entries remembered in CHECKs, else item 0. CHECKs keeps what the entries asked
  // for, not the final ticks.
  if (SoUM) {
    rUnCHECKall();
    if (!SoUMesse.trimmed().isEmpty()) {
      rCHECK(SoUMesse);
    } else if (!SoUMclean) {
      bool algum = false;
      for (qsizetype i = 0; i < CHECKs.size(); ++i)
        if (CHECKs[i]) {
          item(int(i))->setCheckState(Qt::Checked);
          algum = true;
        }
      if (!algum && count() > 0) item(0)->setCheckState(Qt::Checked);
    }
  } else {
    if (CHECKEDall) rCHECKall();
    if (UnCHECKEDall) rUnCHECKall();
  }
  Mudando = false;
  InSET = false;
}

void TCLB::rGet(ArrayInteger& INDICEs) const {
  INDICEs.clear();
  for (int i = 0; i < count(); ++i)
    if (item(i)->checkState() == Qt::Checked) INDICEs << i;
}

void TCLB::CLBclickCHECK(QListWidgetItem* Item) {
  if (Mudando || InSET || !Item) return;
  // A click on the ticked item unticks it; this pass ticks it again, so a click can't empty the
  // list.
  if (SoUM) {
    Mudando = true;
    for (int i = 0; i < count(); ++i) item(i)->setCheckState(item(i) == Item ? Qt::Checked : Qt::Unchecked);
    Mudando = false;
  }
  if (ExecutarCHECK) ExecutarCHECK();
}

TmultESCOLHA::TmultESCOLHA(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("multESCOLHA"));
  gbGroupBOX = new QGroupBox(this);
  gbGroupBOX->setObjectName(QStringLiteral("gbGroupBOX"));
  CLBmultESCOLHA = new TCLB(gbGroupBOX);
  CLBmultESCOLHA->setObjectName(QStringLiteral("CLBmultESCOLHA"));
  CLB = CLBmultESCOLHA;
  auto* dentro = new QVBoxLayout(gbGroupBOX);
  dentro->setContentsMargins(2, 2, 2, 2);
  dentro->addWidget(CLB);
}

void TmultESCOLHA::rSetTITULO(const QString& Value) {
  gbGroupBOX->setTitle(Value);
  gbTITULO = Value;
}

void TmultESCOLHA::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  gbGroupBOX->setGeometry(rect());
  // The flag is set even when there are no entries yet, so entries given after the first resize
  // need a call to rInicializacao.
  if (!IsRESIZE) {
    IsRESIZE = true;
    if (!slListaESCOLHAs.isEmpty()) rInicializacao();
  }
}
