/*
 * Runs two frameless pop-ups that offer values for a form. One shows a dataset above a list of
 * records read back from text files, and the other shows columns of plain texts. Both windows are
 * held in EntradaESTADO, made by rCriarPOPUPsBOTAO and filled again for each use: the rIni method
 * that loads the content also sets the size, so the positioning method has to come after it. A
 * choice in a main grid calls the owner's hook, whereas a choice in the stored records writes
 * straight into the form's controls listed in RICsys. Either window closes after a choice or when
 * it loses the activation.
 */
#include "entry/barra/tfrmgridbotao.h"

#include "core/catalogo/camposdef.h"
#include "ui/impressao/impressao.h"
#include "core/seguranca/scrambler.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/estado.h"
#include "data/dataset.h"
#include "data/ttsandqs.h"
#include "entry/tbotao.h"
#include "entry/tme.h"
#include "ui/controles/modelotextos.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

namespace {

// The end mark begins with the same characters as the field separator, so a record must be cut at
// the end mark before it is split into fields; otherwise the rest of the mark would count as one
// more part.
const QString FimREGISTRO = QStringLiteral("\\==\\\\/\\/\\");
const QString SeparadorCAMPO = QStringLiteral("\\==\\");

// These are references to the shared pointers, not copies, so a window made here is seen through
// EntradaESTADO too, and both turn null when it is destroyed.
QPointer<TfrmDBgridBOTAO>& dbgrid = EntradaESTADO.frmDBgridBOTAO;
QPointer<TfrmSTRINGgridBOTAO>& stringgrid = EntradaESTADO.frmSTRINGgridBOTAO;

// The rows of a dataset under column definitions, read-only.
class ModeloCONJUNTO : public QAbstractTableModel {
public:
  // Field positions are looked up once, here, so a change of columns or dataset needs a new model.
  // A field that is not found gets -1 and its column stays blank. The dataset is not owned and
  // must outlive the model.
  ModeloCONJUNTO(QObject* Pai, TDataSet* D, const ArrayInfoField& C) : QAbstractTableModel(Pai), d_(D), c_(C) {
    for (const InfoField& f : c_) {
      TField* campo = d_ ? d_->FindField(f.Campo) : nullptr;
      pos_ << (campo ? campo->Index() : -1);
    }
  }
  int rowCount(const QModelIndex& = {}) const override { return d_ ? d_->RecordCount() : 0; }
  int columnCount(const QModelIndex& = {}) const override { return int(c_.size()); }
  QVariant data(const QModelIndex& i, int Papel) const override {
    // The default of -1 also covers an invalid index, and with no dataset every position is -1, so
    // d_ is never used while null.
    if (Papel != Qt::DisplayRole || pos_.value(i.column(), -1) < 0) return {};
    return d_->ValorEM(i.row(), pos_[i.column()]).toString().trimmed();
  }
  QVariant headerData(int s, Qt::Orientation o, int Papel) const override {
    if (Papel != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return s + 1;
    return rUTILiniciaisMAIUSCULAs(c_.value(s).LabelField);
  }

private:
  TDataSet* d_;
  ArrayInfoField c_;
  QList<qint32> pos_;
};

// Puts the pop-up under the point, Altura lower, and turns it above where the screen is too short:
// on a screen 768 high, a point at y 700 with Altura 20 and a pop-up 160 high would reach 880, so
// y becomes 700 - 160 = 540. The window's current width and height are used, so it must have its
// final size. Without AjustarESQUERDA the left edge stays at the point, though never below 1.
QPoint posicaoPOPUP(const QWidget* w, QPoint XY, qint32 Altura, bool AjustarESQUERDA) {
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect tela = s ? s->geometry() : QRect(0, 0, 1024, 768);
  int x = XY.x();
  if (AjustarESQUERDA && tela.width() < rUTILlarguraTEXTO(w->font(), 1) * 1.1 + x + w->width()) x -= w->width();
  int y = XY.y() + Altura;
  if (tela.height() < rLinhasFONTE(w->font(), 1.1) + y + w->height()) y = XY.y() - w->height();
  return {std::max(x, 1), y};
}

}  // namespace

// Reads the name as a base 36 number, with letters of either case worth 10 to 35: "A1" gives 10 *
// 36 + 1 = 361. A character whose value falls outside 0 to 35, such as an underscore, makes the
// result empty. An empty name gives "0", and a name too long for 64 bits wraps round instead of
// failing.
QString rNumeroBASE36(const QString& Nome) {
  quint64 n = 0;
  for (QChar c : Nome) {
    const int d = c.isDigit() ? c.digitValue() : (c.toUpper().unicode() - 'A' + 10);
    if (d < 0 || d >= 36) return {};
    n = n * 36 + quint64(d);
  }
  return QString::number(n);
}

// Can be null, before rCriarPOPUPsBOTAO has run or after the window is destroyed.
TfrmDBgridBOTAO* frmDBgridBOTAO() { return dbgrid; }
TfrmSTRINGgridBOTAO* frmSTRINGgridBOTAO() { return stringgrid; }

void rCriarPOPUPsBOTAO() {
  // Made without a parent, so no other widget deletes them; the connection to aboutToQuit does it
  // while the application object still exists. A window that already exists is kept.
  if (!dbgrid) dbgrid = new TfrmDBgridBOTAO;
  if (!stringgrid) stringgrid = new TfrmSTRINGgridBOTAO;
  for (QWidget* w : {static_cast<QWidget*>(dbgrid), static_cast<QWidget*>(stringgrid)})
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, w, &QObject::deleteLater);
}

// ---------------------------------------------------------------------------
// TfrmDBgridBOTAO

TfrmDBgridBOTAO::TfrmDBgridBOTAO(QWidget* Pai) : QWidget(Pai, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmDBgridBOTAO"));
  auto* p = new QFrame(this);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setLineWidth(2);
  pDBgridBOTAO = p;
  DBgridBOTAO = new QTableView(p);
  DBgridBOTAO->setObjectName(QStringLiteral("DBgridBOTAO"));
  DBgridBOTAO->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBgridBOTAO->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Only the upper grid has its keys filtered; the list of stored records answers to the double
  // click alone.
  DBgridBOTAO->installEventFilter(this);
  sgUltimosREG = rNovaVISTAtextos(p, QStringLiteral("sgUltimosREG"));
  sgUltimosREG->horizontalHeader()->hide();
  sgUltimosREG->verticalHeader()->setDefaultSectionSize(18);
  ultimos_ = TModeloTEXTOs::rDe(sgUltimosREG);
  ultimos_->rCarregar(QStringList(2), {});
  connect(DBgridBOTAO, &QTableView::doubleClicked, this, [this] { DBgridBOTAODblClick(); });
  connect(sgUltimosREG, &QTableView::doubleClicked, this, [this] { sgUltimosREGDblClick(); });
}

void TfrmDBgridBOTAO::resizeEvent(QResizeEvent* Evento) {
  QWidget::resizeEvent(Evento);
  rArrumar();
}

// The grid over the table above, the records last stored below it (a third of the
// height at the most).
void TfrmDBgridBOTAO::rArrumar() {
  pDBgridBOTAO->setGeometry(rect());
  const QRect r = rect().adjusted(2, 2, -2, -2);
  // The 18 is the row height given to the list in the constructor, and an empty list still takes
  // one row. With 300 available, 3 records need 18 * 3 + 4 = 58, while 10 would need 184 and are
  // held to 100.
  const int h = std::min(r.height() / 3, 18 * std::max(1, ultimos_->rowCount()) + 4);
  DBgridBOTAO->setGeometry(r.left(), r.top(), r.width(), r.height() - h);
  // QRect::bottom() is the last row inside the rectangle, hence the + 1 that makes the list start
  // exactly where the grid ends.
  sgUltimosREG->setGeometry(r.left(), r.bottom() + 1 - h, r.width(), h);
}

// Loads both grids for one table and sets the window's size. Formulario and CamposPESQpreenche are
// only kept here, for a later double click on a stored record. An exception ends the loading
// without a message, and what was set before it remains.
void TfrmDBgridBOTAO::rIniDBgrid(const QString& QFormulario, const QString& QCamposPESQpreenche, qint32 Largura,
                                 const TIPOprocedureMETHOD& ChameDBGridDblClick, TTsAndQs* TQgrid,
                                 const QStringList& Campos) {
  try {
    Formulario = QFormulario.toUpper();
    AInfoField.clear();
    for (const QString& c : Campos) {
      InfoField f;
      rUTILlerCAMPOdef(c, f);
      AInfoField << f;
    }
    CamposPESQpreenche = QCamposPESQpreenche;
    tq_ = TQgrid;
    // ModeloCONJUNTO fixes its columns when it is built, so each call replaces it instead of
    // refilling it.
    delete modelo_;
    modelo_ = new ModeloCONJUNTO(this, TQgrid ? TQgrid->rDataSET() : nullptr, AInfoField);
    DBgridBOTAO->setModel(modelo_);
    ChamarDBGridDblClick = ChameDBGridDblClick;
    // The records last stored for this table, newest file first, one row each under a
    // blank first column.
    STRregistros.clear();
    QList<QStringList> linhas;
    // No TQgrid, or a table name that rNumeroBASE36 refuses, leaves this empty and no file is
    // looked for. A table named "A1" looks for names that begin with w361.
    const QString nome = TQgrid ? rNumeroBASE36(TQgrid->NOMEdaTABELAsys) : QString();
    const QFileInfoList arquivos =
        nome.isEmpty()
            ? QFileInfoList()
            : QDir(DirTEXTOsys)
                  .entryInfoList({QStringLiteral("w") + nome + QStringLiteral("*")}, QDir::Files, QDir::Name);
    for (qsizetype k = arquivos.size() - 1; k >= 0; --k) {
      QFile f(arquivos[k].filePath());
      // A file that does not open ends the reading; the records gathered so far are still listed.
      if (!f.open(QIODevice::ReadOnly)) break;
      const QString registro = rUTILembaralhar(QString::fromUtf8(f.readAll()), false).section(FimREGISTRO, 0, 0);
      // Kept in the same order as the list's rows, because sgUltimosREGDblClick uses the row
      // number as the index here.
      STRregistros << registro;
      const QStringList partes = registro.split(SeparadorCAMPO);
      QStringList linha(AInfoField.size() + 1);
      for (int i = 0; i < AInfoField.size(); ++i) {
        // The parts alternate between field name and value, so the parts COD, 7, UF, SP are read
        // at j = 0 and j = 2. The test on j + 1 leaves out a last name without a value, and the
        // first pair that matches wins.
        for (qsizetype j = 0; j + 1 < partes.size(); j += 2)
          if (rUTILigual(partes[j], AInfoField[i].Campo)) {
            linha[i + 1] = partes[j + 1];
            break;
          }
      }
      linhas << linha;
    }
    ultimos_->rCarregar(QStringList(AInfoField.size() + 1), std::move(linhas));
    // Widths after the load: a reset gives every column the default one.
    for (int i = 0; i < AInfoField.size(); ++i) {
      const int w = rUTILlarguraTEXTO(DBgridBOTAO->font(), AInfoField[i].Tamanho);
      DBgridBOTAO->setColumnWidth(i, w);
      sgUltimosREG->setColumnWidth(i + 1, w);
    }
    resize(Largura, rLinhasFONTE(DBgridBOTAO->font(), 9));
    // Called directly because the number of stored records may have changed while the size stayed
    // the same, in which case no resize event comes.
    rArrumar();
  } catch (...) {
  }
}

void TfrmDBgridBOTAO::rIniPosDBgrid(QPoint XY, qint32 Altura) { move(posicaoPOPUP(this, XY, Altura, true)); }

void TfrmDBgridBOTAO::DBgridBOTAODblClick() {
  if (ChamarDBGridDblClick) ChamarDBGridDblClick();
  close();
}

// Copies the chosen stored record into the form: each control of Formulario that has a field name
// takes the value stored under that name. CamposPESQpreenche limits which fields are filled, so
// "COD;UF" touches only those two, and an empty list allows every field. The window closes even
// when no row was current.
void TfrmDBgridBOTAO::sgUltimosREGDblClick() {
  const int linha = sgUltimosREG->currentIndex().row();
  if (linha >= 0 && linha < STRregistros.size()) {
    const QStringList partes = STRregistros[linha].split(SeparadorCAMPO);
    const QStringList preenche = CamposPESQpreenche.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (qint32 n = 0; n < RICsys.size(); ++n) {
      RegInfoControls& r = RICsys[n];
      if (!rUTILigual(r.Formulario, Formulario) || r.Campo.isEmpty()) continue;
      if (!preenche.isEmpty() && !preenche.contains(r.Campo, Qt::CaseInsensitive)) continue;
      for (qsizetype j = 0; j + 1 < partes.size(); j += 2) {
        if (!rUTILigual(partes[j], r.Campo)) continue;
        if (auto* me = qobject_cast<TME*>(r.Mask_Edit.data())) me->setText(partes[j + 1]);
        // Text set by code does not make the user leave the field, so the exit hook is called by
        // hand. It runs before the later controls in RICsys are filled, and also for a control
        // that is not a TME.
        if (r.rExit) RICsys[n].rExit();
        break;
      }
    }
  }
  close();
}

bool TfrmDBgridBOTAO::event(QEvent* Evento) {
  // Closing can itself bring a deactivation; the visibility test keeps that from closing the
  // window a second time.
  if (Evento->type() == QEvent::WindowDeactivate && isVisible()) close();
  return QWidget::event(Evento);
}

bool TfrmDBgridBOTAO::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto != DBgridBOTAO || Evento->type() != QEvent::KeyPress) return QWidget::eventFilter(Objeto, Evento);
  const auto* k = static_cast<QKeyEvent*>(Evento);
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    DBgridBOTAODblClick();
  } else if (k->key() == Qt::Key_Escape) {
    close();
  } else if (!k->text().isEmpty() && tq_ && tq_->rDataSET() && !AInfoField.isEmpty()) {
    // A typed character goes to the first row whose first column begins with it.
    TDataSet* d = tq_->rDataSET();
    // Locate moves the dataset itself, and the grid then follows it: record 5 is row 4. With no
    // match the grid's current row stays, but the key is still swallowed.
    if (d->Locate(AInfoField.first().Campo, {k->text()}, loCaseInsensitive | loPartialKey))
      DBgridBOTAO->setCurrentIndex(modelo_->index(d->RecNo() - 1, 0));
  } else {
    return QWidget::eventFilter(Objeto, Evento);
  }
  return true;
}

// ---------------------------------------------------------------------------
// TfrmSTRINGgridBOTAO

TfrmSTRINGgridBOTAO::TfrmSTRINGgridBOTAO(QWidget* Pai) : QWidget(Pai, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSTRINGgridBOTAO"));
  StringGrid = rNovaVISTAtextos(this, QStringLiteral("StringGrid"));
  StringGrid->horizontalHeader()->hide();
  StringGrid->verticalHeader()->setDefaultSectionSize(18);
  StringGrid->installEventFilter(this);
  textos_ = TModeloTEXTOs::rDe(StringGrid);
  // Eight empty rows, the same minimum that rIniStringGRID keeps.
  textos_->rCarregar(QStringList(2), QList<QStringList>(8));
  connect(StringGrid, &QTableView::doubleClicked, this, [this] { StringGRIDDblClick(); });
}

void TfrmSTRINGgridBOTAO::rIniStringGRID(const QStringList& TextoStringGrid, QPoint XY, qint32 Largura,
                                         const TIPOprocedureMETHOD& ChameStringGRIDDblClick) {
  // Each line a column: its title, its width in characters, then its texts; the first
  // column numbers the rows under the title row.
  int linhas = 8;
  // A line of title, width and n texts holds n + 1 semicolons, which is just the number of rows it
  // needs with the title row: 9 texts give 10 rows, and "UF;4;SP;RJ" needs 3 and gets the minimum
  // of 8.
  for (const QString& l : TextoStringGrid) linhas = std::max(linhas, int(l.count(QLatin1Char(';'))));
  const int colunas = std::max(2, int(TextoStringGrid.size()) + 1);
  QList<QStringList> grade(linhas, QStringList(colunas));
  for (int r = 1; r < linhas; ++r) grade[r][0] = QString::number(r).rightJustified(2);
  QHash<int, int> larguras;
  for (qsizetype i = 0; i < TextoStringGrid.size(); ++i) {
    const QStringList itens = TextoStringGrid[i].split(QLatin1Char(';'));
    // A line without a semicolon still uses up its column, which stays blank, so the later lines
    // keep their places.
    if (itens.size() < 2) continue;
    const int c = int(i) + 1;
    grade[0][c] = itens[0];
    larguras.insert(c, rUTILlarguraTEXTO(StringGrid->font(), itens[1].toInt()));
    // The texts start at item 2 and go to row 1, below the title: in "UF;4;SP;RJ" SP lands in row
    // 1 and RJ in row 2.
    for (qsizetype k = 2; k < itens.size(); ++k) grade[k - 1][c] = itens[k];
  }
  textos_->rCarregar(QStringList(colunas), std::move(grade));
  for (auto l = larguras.cbegin(); l != larguras.cend(); ++l) StringGrid->setColumnWidth(l.key(), l.value());
  // There are at least 8 rows, so the height always comes out as seven lines of text and the other
  // rows are reached by scrolling.
  StringGrid->setGeometry(0, 0, Largura, rLinhasFONTE(StringGrid->font(), std::min(linhas + 1, 7)));
  resize(StringGrid->size());
  ChamarStringGRIDDblClick = ChameStringGRIDDblClick;
  move(XY);
}

// Corrects the plain move made by rIniStringGRID, and only in height: the pop-up may turn above
// the point but does not shift left.
void TfrmSTRINGgridBOTAO::rIniPOS(QPoint XY, qint32 Altura) { move(posicaoPOPUP(this, XY, Altura, false)); }

void TfrmSTRINGgridBOTAO::StringGRIDDblClick() {
  // The hook is optional; the window closes either way, after the hook has had the chance to read
  // the current cell.
  if (ChamarStringGRIDDblClick) ChamarStringGRIDDblClick();
  close();
}

bool TfrmSTRINGgridBOTAO::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowDeactivate && isVisible()) close();
  return QWidget::event(Evento);
}

bool TfrmSTRINGgridBOTAO::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto != StringGrid || Evento->type() != QEvent::KeyPress) return QWidget::eventFilter(Objeto, Evento);
  const auto* k = static_cast<QKeyEvent*>(Evento);
  // In Qt's numbering Key_Left to Key_PageDown covers the four arrows and the two page keys, which
  // go on to the table. Home and End lie just outside that range and are swallowed with the
  // letters.
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
    StringGRIDDblClick();
  else if (k->key() == Qt::Key_Escape)
    close();
  else if (k->key() >= Qt::Key_Left && k->key() <= Qt::Key_PageDown)
    return QWidget::eventFilter(Objeto, Evento);
  return true;  // every other key is swallowed
}
