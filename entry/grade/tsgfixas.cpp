// The fixed rows and columns of the string grid. The grid itself scrolls every cell;
// three views over the same cells lie on it and show the titles and totals rows (at the
// top, following the grid sideways), the row numbers (at the left, following it up and
// down) and their corner (still). They take no focus and no typing; a click on them acts
// as a click on the grid, and with ColRESIZE / RowRESIZE the edges of the columns in the
// fixed rows and of the rows in the fixed columns are handles the user drags.
#include "core/types.h"
#include "entry/grade/tsg.h"
#include "entry/grade/tsgmodelo.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// How near an edge, in pixels, the pointer takes it.
constexpr int AlcanceBORDA = 3;

}  // namespace

void TSG::rCriarFIXAS() {
  // The fixed views only paint: a delegate of their own, never asked for an editor.
  auto* pintor = new TSGdelegado(this);
  const auto criar = [this, pintor](const char* nome) {
    auto* v = new QTableView(this);
    v->setObjectName(QString::fromLatin1(nome));
    v->setModel(modelo);
    v->setItemDelegate(pintor);
    v->setFocusPolicy(Qt::NoFocus);
    v->viewport()->setFocusPolicy(Qt::NoFocus);
    v->setFrameShape(QFrame::NoFrame);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->horizontalHeader()->setMinimumSectionSize(1);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setWordWrap(false);
    v->viewport()->setMouseTracking(true);
    v->viewport()->installEventFilter(this);
    v->hide();
    return v;
  };
  fixasLINHAS = criar("FixasLINHAS");
  fixasCOLUNAS = criar("FixasCOLUNAS");
  fixasCANTO = criar("FixasCANTO");
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The fixed views follow the grid's scrolling, each along its own free direction.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { fixasLINHAS->horizontalScrollBar()->setValue(v); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { fixasCOLUNAS->verticalScrollBar()->setValue(v); });
  // Sizes: every change of a column or row of the grid reaches the fixed views.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int tamanho) {
    for (QTableView* v : {fixasLINHAS, fixasCOLUNAS, fixasCANTO}) {
      v->setColumnHidden(c, isColumnHidden(c));
      if (!isColumnHidden(c)) v->setColumnWidth(c, tamanho);
    }
    rPosicionarFIXAS();
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int tamanho) {
    for (QTableView* v : {fixasLINHAS, fixasCOLUNAS, fixasCANTO}) {
      v->setRowHidden(r, isRowHidden(r));
      if (!isRowHidden(r)) v->setRowHeight(r, tamanho);
    }
    rPosicionarFIXAS();
  });
  connect(modelo, &QAbstractItemModel::modelReset, this, [this] { rSincronizarFIXAS(); });
}

void TSG::rSincronizarFIXAS() {
  if (!fixasLINHAS) return;
  for (QTableView* v : {fixasLINHAS, fixasCOLUNAS, fixasCANTO}) {
    if (v->font() != font()) v->setFont(font());
    v->setShowGrid(showGrid());
    v->setGridStyle(gridStyle());
    for (qint32 c = 0; c < ColCount(); ++c) {
      if (v->isColumnHidden(c) != isColumnHidden(c)) v->setColumnHidden(c, isColumnHidden(c));
      if (!isColumnHidden(c) && v->columnWidth(c) != columnWidth(c)) v->setColumnWidth(c, columnWidth(c));
    }
    for (qint32 r = 0; r < RowCount(); ++r) {
      if (v->isRowHidden(r) != isRowHidden(r)) v->setRowHidden(r, isRowHidden(r));
      if (!isRowHidden(r) && v->rowHeight(r) != rowHeight(r)) v->setRowHeight(r, rowHeight(r));
    }
  }
  rPosicionarFIXAS();
}

qint32 TSG::rAlturaFIXAS() const {
  qint32 h = 0;
  for (qint32 r = 0; r < FixedRows() && r < RowCount(); ++r)
    if (!isRowHidden(r)) h += rowHeight(r);
  return h;
}

qint32 TSG::rLarguraFIXAS() const {
  qint32 w = 0;
  for (qint32 c = 0; c < FixedCols() && c < ColCount(); ++c)
    if (!isColumnHidden(c)) w += columnWidth(c);
  return w;
}

void TSG::rPosicionarFIXAS() {
  if (!fixasLINHAS) return;
  const QRect area = viewport()->geometry();
  const int altura = std::min(rAlturaFIXAS(), area.height());
  const int largura = std::min(rLarguraFIXAS(), area.width());
  const auto colocar = [](QTableView* v, const QRect& r) {
    if (r.width() <= 0 || r.height() <= 0) {
      v->hide();
      return;
    }
    v->setGeometry(r);
    v->show();
    v->raise();
  };
  colocar(fixasLINHAS, QRect(area.left(), area.top(), area.width(), altura));
  colocar(fixasCOLUNAS, QRect(area.left(), area.top(), largura, area.height()));
  colocar(fixasCANTO, QRect(area.left(), area.top(), largura, altura));
  fixasLINHAS->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  fixasLINHAS->verticalScrollBar()->setValue(0);
  fixasCOLUNAS->verticalScrollBar()->setValue(verticalScrollBar()->value());
  fixasCOLUNAS->horizontalScrollBar()->setValue(0);
  fixasCANTO->horizontalScrollBar()->setValue(0);
  fixasCANTO->verticalScrollBar()->setValue(0);
}

void TSG::updateGeometries() {
  QTableView::updateGeometries();
  rPosicionarFIXAS();
}

void TSG::scrollTo(const QModelIndex& Indice, ScrollHint Dica) {
  QTableView::scrollTo(Indice, Dica);
  if (!Indice.isValid()) return;
  // A cell brought into view must not stand under the fixed rows or columns.
  const QRect r = visualRect(Indice);
  const int altura = rAlturaFIXAS(), largura = rLarguraFIXAS();
  if (Indice.row() >= FixedRows() && r.top() < altura)
    verticalScrollBar()->setValue(verticalScrollBar()->value() - (altura - r.top()));
  if (Indice.column() >= FixedCols() && r.left() < largura)
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (largura - r.left()));
}

qint32 TSG::rBordaCOLUNA(QTableView* Visao, int x) const {
  const int c = Visao->columnAt(x);
  if (c < 0) return -1;
  const int esquerda = Visao->columnViewportPosition(c);
  if (esquerda + Visao->columnWidth(c) - x <= AlcanceBORDA) return c;
  if (x - esquerda <= AlcanceBORDA)
    for (int k = c - 1; k >= 0; --k)
      if (!Visao->isColumnHidden(k)) return k;
  return -1;
}

qint32 TSG::rBordaLINHA(QTableView* Visao, int y) const {
  const int r = Visao->rowAt(y);
  if (r < 0) return -1;
  const int topo = Visao->rowViewportPosition(r);
  if (topo + Visao->rowHeight(r) - y <= AlcanceBORDA) return r;
  if (y - topo <= AlcanceBORDA)
    for (int k = r - 1; k >= 0; --k)
      if (!Visao->isRowHidden(k)) return k;
  return -1;
}

bool TSG::rEventoFIXAS(QTableView* Visao, QEvent* Evento) {
  const bool colunas = ColRESIZE && Visao != fixasCOLUNAS;
  const bool linhas = RowRESIZE && Visao != fixasLINHAS;
  switch (Evento->type()) {
  case QEvent::MouseMove: {
    auto* m = static_cast<QMouseEvent*>(Evento);
    const QPoint p = m->position().toPoint();
    if (ArrastandoCOLUNA >= 0) {
      setColumnWidth(ArrastandoCOLUNA, std::max(1, TamanhoINICIO + p.x() - ArrasteINICIO));
      return true;
    }
    if (ArrastandoLINHA >= 0) {
      setRowHeight(ArrastandoLINHA, std::max(1, TamanhoINICIO + p.y() - ArrasteINICIO));
      return true;
    }
    if (colunas && rBordaCOLUNA(Visao, p.x()) >= 0)
      Visao->viewport()->setCursor(Qt::SplitHCursor);
    else if (linhas && rBordaLINHA(Visao, p.y()) >= 0)
      Visao->viewport()->setCursor(Qt::SplitVCursor);
    else
      Visao->viewport()->unsetCursor();
    return true;
  }
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick: {
    auto* m = static_cast<QMouseEvent*>(Evento);
    if (m->button() != Qt::LeftButton) return true;
    const QPoint p = m->position().toPoint();
    const qint32 c = colunas ? rBordaCOLUNA(Visao, p.x()) : -1;
    const qint32 r = c < 0 && linhas ? rBordaLINHA(Visao, p.y()) : -1;
    if (c >= 0 || r >= 0) {
      ArrastandoCOLUNA = c;
      ArrastandoLINHA = r;
      ArrasteINICIO = c >= 0 ? p.x() : p.y();
      TamanhoINICIO = c >= 0 ? columnWidth(c) : rowHeight(r);
      return true;
    }
    // Elsewhere the click is the grid's: its cell (a fixed one, which hands the cursor to
    // the nearest data cell) and its click hooks.
    const QModelIndex i = Visao->indexAt(p);
    if (i.isValid()) setCurrentIndex(i);
    QWidget* foco = QApplication::focusWidget();
    if ((!foco || foco->window() == window()) && !hasFocus() && !(foco && isAncestorOf(foco)))
      setFocus(Qt::MouseFocusReason);
    if (EventosLIGADOS) {
      const ATIPOprocedureMETHOD hooks = Evento->type() == QEvent::MouseButtonPress ? AExecCLICK : AExecDBLclick;
      for (const TIPOprocedureMETHOD& h : hooks)
        if (h) h();
    }
    return true;
  }
  case QEvent::MouseButtonRelease: ArrastandoCOLUNA = ArrastandoLINHA = -1; return true;
  case QEvent::Wheel:
    // The fixed views never scroll by themselves.
    QApplication::sendEvent(viewport(), Evento);
    return true;
  case QEvent::Leave:
    if (ArrastandoCOLUNA < 0 && ArrastandoLINHA < 0) Visao->viewport()->unsetCursor();
    return false;
  default: return false;
  }
}
