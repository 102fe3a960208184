/*
 * Fills, places and runs the pop-up list of an entry. The owner hands over items, pick hook and
 * width with rIniListBOX, then calls rIniPOS before showing, since the choice between below and
 * above uses the height set by the first call. A pick by key or mouse ends in ListBOXDblClick,
 * which runs the hook and then closes. Closing only hides the window, so its items stay readable
 * and it can be shown again.
 */
#include "entry/combos/tfrmlistbox.h"

#include "ui/impressao/impressao.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

TfrmListBOX::TfrmListBOX() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmListBOX"));
  ListBOX = new QListWidget(this);
  ListBOX->setObjectName(QStringLiteral("ListBOX"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ListBOX);
  ListBOX->installEventFilter(this);
  ListBOX->viewport()->installEventFilter(this);
  connect(ListBOX, &QListWidget::itemDoubleClicked, this, [this] { ListBOXDblClick(); });
}

qint32 TfrmListBOX::rAlturaLINHA() const { return rUTILlarguraTEXTO(ListBOX->font(), 1); }

void TfrmListBOX::rIniListBOX(const QString& ItensListBOX, const TIPOprocedureMETHOD& ChameListBOXDblClick, QPoint XY,
                              qint32 Largura) {
  Q_UNUSED(XY);
  ArrayString itens;
  rUTILsplitPV(rUTILsoCHARsVALIDOs(ItensListBOX), itens);
  ListBOX->clear();
  ListBOX->addItems(itens);
  // One spare line is added and the total is capped: 3 items give 4 lines, 10 items give 7 and the
  // rest is scrolled to.
  resize(Largura, rAlturaLINHA() * std::min<qint32>(qint32(itens.size()) + 1, 7));
  ChamarListBOXDblClick = ChameListBOXDblClick;
}

void TfrmListBOX::rIniPOS(QPoint XY, qint32 Altura) {
  const QScreen* tela = QGuiApplication::screenAt(XY);
  if (!tela) tela = QGuiApplication::primaryScreen();
  const qint32 alturaTELA = tela ? tela->geometry().height() : 0;
  qint32 topo = XY.y() + Altura;
  // A margin of 1.1 lines is kept free: on a screen 1000 high with 20-high lines, a top of 900 and
  // a height of 100 make 1022, so the window goes above.
  if (topo + height() + qRound(1.1 * rAlturaLINHA()) > alturaTELA) topo = XY.y() - height();
  move(std::max(XY.x(), 1), topo);
}

bool TfrmListBOX::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowDeactivate) close();
  return QWidget::event(Evento);
}

bool TfrmListBOX::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == ListBOX && Evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      ListBOXDblClick();
      return true;
    }
    if (k == Qt::Key_Escape) {
      close();
      return true;
    }
    // Moving through the list stays possible; typed characters go nowhere.
    if (!static_cast<QKeyEvent*>(Evento)->text().isEmpty() && static_cast<QKeyEvent*>(Evento)->text()[0].isPrint())
      return true;
  }
  return QWidget::eventFilter(Objeto, Evento);
}

void TfrmListBOX::ListBOXDblClick() {
  if (ChamarListBOXDblClick) ChamarListBOXDblClick();
  close();
}
