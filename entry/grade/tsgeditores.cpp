// What the string grid lays over or paints into its cells: memo editors for long texts,
// one check box per row, and the traffic lights that paint marked cells in colour.
// The editors and check boxes live on the grid's viewport, in the grid's own
// coordinates, so they follow the cells when the grid scrolls.
#include "core/texto/convert.h"
#include "entry/logentrada.h"
#include "core/texto/textcase.h"
#include "entry/grade/tsg.h"
#include "entry/grade/tsgmodelo.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

const char* PropLINHA = "Tag";                // the row an editor or check box stands on
const char* PropSEMsaida = "SaidaDESLIGADA";  // the memo's exit stores nothing

}  // namespace

const QColor TSG::CorVERMELHA(255, 0, 0);
const QColor TSG::CorAMARELA(255, 255, 0);
const QColor TSG::CorVERDE(0, 128, 0);

void TSG::rCompletarCheckBOXs() {
  for (qint32 r = qint32(CheckBOXs.size()); r <= RowFIM; ++r) {
    auto* cb = new QCheckBox(QString::number(r), viewport());
    cb->setObjectName(QStringLiteral("CBsg%1").arg(r));
    cb->setProperty(PropLINHA, r);
    cb->hide();
    cb->resize(0, 16);
    connect(cb, &QCheckBox::clicked, this, [this, cb] { CBCLICK(cb); });
    CheckBOXs << cb;
  }
}

void TSG::rCriarEDITORESextras() {
  if (exibirCheckBOX) {
    CheckBOXs.clear();
    rCompletarCheckBOXs();
    rCheckBOXsPOSICAO();
  }
  bool memos = false;
  for (const QString& m : std::as_const(CAMPOsMEMO)) memos = memos || !m.trimmed().isEmpty();
  if (!memos) return;
  MEMOsg = QList<QPointer<QPlainTextEdit>>(ColCount());
  for (const QString& campo : std::as_const(CAMPOsMEMO)) {
    const qint32 c = rNumCOL(campo);
    if (c < 0 || MEMOsg[c]) continue;
    auto* m = new QPlainTextEdit(viewport());
    m->setObjectName(QStringLiteral("MEMOsg_0_%1").arg(c));
    m->setFrameShape(QFrame::NoFrame);
    m->setBackgroundRole(QPalette::Window);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // As small as a cell: no scroll bars, a thin margin.
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->document()->setDocumentMargin(1);
    m->setFont(font());
    m->hide();
    m->resize(0, m->height());
    m->installEventFilter(this);
    MEMOsg[c] = m;
  }
}

void TSG::rPosicionarEDITORESextras() {
  rMEMOsPOSICAO();
  rCheckBOXsPOSICAO();
}

bool TSG::rCelulaVISIVEL(qint32 nlCol, qint32 nlRow, QRect& Rect) const {
  Rect = visualRect(modelo->index(nlRow, nlCol));
  // A cell with less than its own height left above the grid's bottom edge counts as
  // hidden, and so does a cell scrolled under the fixed rows or columns.
  const int topo = nlRow >= FixedRows() ? rAlturaFIXAS() : 0;
  const int esquerda = nlCol >= FixedCols() ? rLarguraFIXAS() : 0;
  return Rect.isValid() && Rect.top() >= topo && Rect.left() >= esquerda && Rect.width() > 0 &&
         viewport()->height() - Rect.top() >= rowHeight(nlRow);
}

void TSG::rMEMOsPOSICAO() {
  if (MEMOsg.isEmpty()) return;
  while (TamCAMPOsMEMO.size() < CAMPOsMEMO.size()) TamCAMPOsMEMO << QString();
  const qint32 row = Row();
  for (qsizetype i = 0; i < CAMPOsMEMO.size(); ++i) {
    const qint32 c = rNumCOL(CAMPOsMEMO[i]);
    if (c < 0 || c >= MEMOsg.size() || !MEMOsg[c]) continue;
    QPlainTextEdit* m = MEMOsg[c];
    QRect r;
    if (!rCelulaVISIVEL(c, row, r)) {
      m->hide();
      m->resize(0, m->height());
      continue;
    }
    const qint32 n = std::max(rUTILstrToINT(TamCAMPOsMEMO[i]), 0);
    qint32 largura = 0;
    for (qint32 k = c; k <= c + n && k < ColCount(); ++k) largura += columnWidth(k);
    m->setPlainText(Cells(c, row));
    m->setGeometry(r.left() + 1, r.top() + 1, largura - 2, rowHeight(row) - 2);
    m->hide();
    m->setProperty(PropLINHA, row);
    if (isVisible() && isEnabled()) {
      m->show();
      m->raise();
      m->setFocus(Qt::OtherFocusReason);
    }
  }
}

void TSG::rMEMOrowCOLold(QPlainTextEdit* Memo, qint32& nlRow, qint32& nlCol) {
  const QStringList partes = Memo->objectName().split(QLatin1Char('_'));
  nlCol = rUTILstrToINT(partes.value(2));
  nlRow = Memo->property(PropLINHA).toInt();
  RowOLD = nlRow;
  ColOLD = nlCol;
}

void TSG::rMemoEXIT(QPlainTextEdit* Memo) {
  if (!Memo) return;
  qint32 row = 0, col = 0;
  rMEMOrowCOLold(Memo, row, col);
  setCells(col, row, Memo->toPlainText());
  // The grid takes the keyboard before the editor disappears, so it does not pass on.
  if (Memo->hasFocus()) setFocus(Qt::OtherFocusReason);
  Memo->clear();
  Memo->hide();
  if (row >= 0 && row < RowCount()) setRowHeight(row, verticalHeader()->defaultSectionSize());
}

bool TSG::eventFilter(QObject* Objeto, QEvent* Evento) {
  // A memo's exit, the keys that leave it and a click on the fixed views reach the
  // grid's hooks, which may open a box or close the grid's form: the box's loop may free
  // the watched object or the grid, and then nothing more reaches them.
  const QPointer<QObject> alvo(Objeto);
  const QPointer<TSG> eu(this);
  const bool feito = [&] {
    for (QTableView* v : {fixasLINHAS, fixasCOLUNAS, fixasCANTO})
      if (v && Objeto == v->viewport()) return rEventoFIXAS(v, Evento);
    auto* m = qobject_cast<QPlainTextEdit*>(Objeto);
    if (!m || !MEMOsg.contains(m)) return QTableView::eventFilter(Objeto, Evento);
    switch (Evento->type()) {
    case QEvent::FocusIn: rOffEVENTOs(); break;
    case QEvent::FocusOut:
      if (!m->property(PropSEMsaida).toBool()) {
        rMemoEXIT(m);
        if (eu && !EventosLIGADOS) rOnEVENTOs();
      }
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(Evento);
      if (k->key() == Qt::Key_Control || k->key() == Qt::Key_Escape) {
        qint32 row = 0, col = 0;
        rMEMOrowCOLold(m, row, col);
        m->setProperty(PropSEMsaida, true);
        rOffEVENTOs();
        try {
          rMemoEXIT(m);
          setFocus(Qt::OtherFocusReason);
          rNextCELL(row, col);
        } catch (...) {
          rUTILlogFALHA(lcEntrada, QStringLiteral("sair do memo em ") + objectName());
        }
        if (!eu) return true;
        rOnEVENTOs();
        if (alvo) m->setProperty(PropSEMsaida, false);
        return true;
      }
      // Memo texts are typed in upper case.
      const QString t = k->text();
      if (!t.isEmpty() && t[0].unicode() >= 32 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString maior = rUTILmaiusculo(t);
        if (maior != t) {
          m->insertPlainText(maior);
          return true;
        }
      }
      break;
    }
    default: break;
    }
    if (!alvo || !eu) return true;
    return QTableView::eventFilter(Objeto, Evento);
  }();
  return !alvo || !eu || feito;
}

// ---------------------------------------------------------------------------
// Check boxes.

void TSG::rCheckBOXsPOSICAO() {
  if (!exibirCheckBOX || CheckBOXs.isEmpty()) return;
  // Rows added after the set-up get their boxes too.
  rCompletarCheckBOXs();
  for (qint32 r = RowINI; r <= RowFIM && r < CheckBOXs.size(); ++r) {
    QCheckBox* cb = CheckBOXs[r];
    if (!cb) continue;
    CheckBOXsg = cb;
    QRect rect;
    if (rCelulaVISIVEL(CheckBOXsCOL, r, rect)) {
      cb->setGeometry(rect.left() + 5, rect.top() + std::max((rect.height() - 16) / 2, 0), 15, 16);
      cb->show();
    } else {
      cb->hide();
      cb->resize(0, cb->height());
    }
  }
}

void TSG::CBCLICK(QObject* Sender) {
  CheckBOXsg = nullptr;
  auto* cb = qobject_cast<QCheckBox*>(Sender);
  if (!cb) return;
  CheckBOXsg = cb;
  const ATIPOprocedureMETHOD hooks = AExecCLICKcb;
  for (const TIPOprocedureMETHOD& h : hooks) {
    try {
      if (h) h();
    } catch (...) {
      rUTILlogFALHA(lcEntrada, QStringLiteral("o clique na caixa de marcar em ") + objectName());
    }
  }
}

void TSG::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  rCheckBOXsPOSICAO();
}

void TSG::resizeEvent(QResizeEvent* Evento) {
  QTableView::resizeEvent(Evento);
  rCheckBOXsPOSICAO();
}

// ---------------------------------------------------------------------------
// Traffic lights.

void TSG::SGDrawCell(QPainter* Pintor, qint32 ACol, qint32 ARow, const QRect& Rect) {
  if (InDC || !EventosLIGADOS) return;
  InDC = true;
  Pintor->save();
  auto marcada = [&](const ArrayInteger& colunas, const ArrayInteger& linhas) {
    return !colunas.isEmpty() && colunas.contains(ACol) && linhas.contains(ARow);
  };
  if (marcada(COLsFAROLvermelho, FAROLvermelho)) rSetCOLORcell(Pintor, CorVERMELHA, ACol, ARow, Rect, true);
  if (marcada(COLsFAROLamarelo, FAROLamarelo)) rSetCOLORcell(Pintor, CorAMARELA, ACol, ARow, Rect, true);
  if (marcada(COLsFAROLverde, FAROLverde)) rSetCOLORcell(Pintor, CorVERDE, ACol, ARow, Rect, true);
  Pintor->restore();
  InDC = false;
}

void TSG::rSetCOLORcell(QPainter* Pintor, const QColor& NewCOR, qint32 wCol, qint32 wRow, const QRect& Rect,
                        bool IsBOLD) {
  // Titles, totals and row numbers are never painted.
  if (!Pintor || wRow < RowINI || wCol < ColINI) return;
  Pintor->fillRect(Rect, NewCOR);
  QFont f = font();
  f.setBold(IsBOLD);
  Pintor->setFont(f);
  const qint32 largura = columnWidth(wCol);
  QString texto = rLinhaVISIVEL(Cells(wCol, wRow), largura);
  const QFontMetrics medidas(f);
  if (largura < medidas.horizontalAdvance(texto)) {
    do texto.chop(1);
    while (largura < medidas.horizontalAdvance(texto) && texto.size() > 2);
  }
  if (isColumnHidden(wCol)) return;
  Pintor->setPen(palette().color(QPalette::Text));
  Pintor->drawText(Rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texto);
}

void TSG::rClearCOLOR(bool COLclear, bool ROWclear) {
  if (COLclear) {
    COLsFAROLvermelho.clear();
    COLsFAROLamarelo.clear();
    COLsFAROLverde.clear();
  }
  if (ROWclear) {
    FAROLvermelho.clear();
    FAROLamarelo.clear();
    FAROLverde.clear();
  }
  viewport()->update();
}
