/*
 * Shows the records of a dataset in a small tool window and hands the user's choice back through a
 * hook. The model turns each record into display texts on first demand and keeps them by row
 * number, so painting again does not touch the dataset. The owner calls rIniDBGrid first, which
 * sets columns, hook and size, and then rIniPOS, which needs that size to test the screen's edges.
 * Keys reach the window through an event filter on the table, and Enter ends in the same method as
 * a double click.
 */
#include "entry/barra/tfrmdbgrid.h"

#include "entry/logentrada.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "core/datas/tdatetime.h"
#include "ui/impressao/impressao.h"
#include "core/numeros/numeros.h"
#include "core/texto/textcase.h"
#include "data/dataset.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------
// TModeloDATASET

void TModeloDATASET::rDefinir(TDataSet* DataSet, const ArrayString& Campos, const ArrayString& Titulos,
                              const ArrayString& Tipos, const ArrayString& Mascaras) {
  beginResetModel();
  dataset_ = DataSet;
  campos_ = Campos;
  tipos_ = Tipos;
  titulos_ = Titulos;
  mascaras_ = Mascaras;
  linhas_.clear();
  endResetModel();
}

void TModeloDATASET::rRecarregar() {
  // Only the kept texts are dropped; data() fetches them again as the view asks. After a change in
  // the dataset the old texts stay on show until this is called.
  beginResetModel();
  linhas_.clear();
  endResetModel();
}

int TModeloDATASET::rowCount(const QModelIndex& pai) const {
  // A closed or destroyed dataset counts as no rows, while the columns stay.
  if (pai.isValid() || !dataset_ || !dataset_->Active()) return 0;
  return dataset_->RecordCount();
}

int TModeloDATASET::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : int(campos_.size()); }

QVariant TModeloDATASET::data(const QModelIndex& indice, int papel) const {
  if (papel != Qt::DisplayRole || !indice.isValid() || !dataset_ || !dataset_->Active()) return {};
  auto it = linhas_.find(indice.row());
  if (it == linhas_.end()) {
    // The row is read once, the dataset left on the row it stood on.
    TDataSet* ds = dataset_;
    const qint32 antes = ds->RecNo();
    ds->DisableControls();
    // RecNo counts from 1 and the view from 0: for view row 4 with the dataset on record 2 this
    // moves by 4 + 1 - 2 = 3, to record 5, and the later MoveBy goes back by 3. The controls are
    // disabled meanwhile, so that the round trip is not followed on screen.
    ds->MoveBy(indice.row() + 1 - ds->RecNo());
    QStringList valores;
    for (qsizetype c = 0; c < campos_.size(); ++c) {
      // A field the dataset lacks still adds an empty text, which keeps the values in step with
      // the columns.
      TField* f = ds->FindField(campos_[c]);
      QString v = f ? f->AsString() : QString();
      if (tipos_.value(c) == QStringLiteral("D") && f) {
        // A work table may hold the date as its ISO text.
        const QDate d = f->Value().toDate();
        // A value that gives no valid date keeps the field's own text.
        if (d.isValid()) v = rUTILdataTEXTO(dtFromQDate(d));
      } else if (!mascaras_.value(c).isEmpty()) {
        v = rUTILformatNUMERO(v, mascaras_[c], true, true);
      }
      valores << v;
    }
    ds->MoveBy(antes - ds->RecNo());
    ds->EnableControls();
    it = linhas_.insert(indice.row(), valores);
  }
  return it->value(indice.column());
}

QVariant TModeloDATASET::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (papel != Qt::DisplayRole) return {};
  if (orientacao == Qt::Horizontal) return titulos_.value(secao);
  return {};
}

// ---------------------------------------------------------------------------
// TfrmDBGrid

TfrmDBGrid::TfrmDBGrid()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmDBGrid"));
  DBGrid = new QTableView(this);
  DBGrid->setObjectName(QStringLiteral("DBGrid"));
  Modelo = new TModeloDATASET(this);
  DBGrid->setModel(Modelo);
  DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  DBGrid->verticalHeader()->setDefaultSectionSize(rUTILlarguraTEXTO(DBGrid->font(), 1));
  DBGrid->verticalHeader()->setFixedWidth(12);
  // The grid takes the window's colour.
  DBGrid->setBackgroundRole(QPalette::Window);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(DBGrid);
  // The table holds the keyboard focus, so its keys have to be caught here before it handles them.
  DBGrid->installEventFilter(this);
  connect(DBGrid, &QTableView::doubleClicked, this, [this] { DBGridDblClick(); });
}

qint32 TfrmDBGrid::rAlturaLINHA() const { return rUTILlarguraTEXTO(DBGrid->font(), 1); }

void TfrmDBGrid::rIniDBGrid(const QString& Campos, TDataSet* TQgrid, const TIPOprocedureMETHOD& ChameDBGridDblClick,
                            qint32 Largura) {
  ArrayInfoField definicoes;
  rUTILlerCAMPOsDEF(Campos, definicoes);
  ArrayString campos, titulos, tipos, mascaras;
  for (const InfoField& f : definicoes) {
    campos << f.Campo;
    titulos << rUTILiniciaisMAIUSCULAs(f.LabelField);
    // A null type letter must become an empty text, because QString of a null QChar is one
    // character long.
    const QString tipo = f.Tipo.isNull() ? QString() : QString(f.Tipo).toUpper();
    tipos << tipo;
    mascaras << (tipo == QStringLiteral("N") ? rUTILmascaraCAMPO(tipo, f.Tamanho, f.Decimais) : QString());
  }
  Modelo->rDefinir(TQgrid, campos, titulos, tipos, mascaras);
  // Set after rDefinir, whose model reset would put the columns back to the default width.
  for (qsizetype c = 0; c < definicoes.size(); ++c)
    DBGrid->setColumnWidth(int(c), rUTILlarguraFONT(DBGrid->font(), definicoes[c].Tamanho));
  resize(Largura, rAlturaLINHA() * 9);
  ChamarDBGridDblClick = ChameDBGridDblClick;
}

void TfrmDBGrid::rIniPOS(QPoint XY, qint32 Altura) {
  const QScreen* tela = QGuiApplication::screenAt(XY);
  if (!tela) tela = QGuiApplication::primaryScreen();
  const QRect r = tela ? tela->geometry() : QRect();
  qint32 esquerda = XY.x();
  // With a screen 1920 wide, a window of 400 and a point at x 1700, the right edge would pass
  // 1920, so the window starts at 1300 and ends at the point.
  if (esquerda + width() + qRound(1.1 * rUTILlarguraFONT(DBGrid->font(), 1)) > r.width()) esquerda = XY.x() - width();
  qint32 topo = XY.y() + Altura;
  if (topo + height() + qRound(1.1 * rAlturaLINHA()) > r.height()) topo = XY.y() - height();
  move(std::max(esquerda, 1), topo);
}

bool TfrmDBGrid::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowDeactivate) close();
  return QWidget::event(Evento);
}

bool TfrmDBGrid::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == DBGrid && Evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(Evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      DBGridDblClick();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    // Printable keys stop here even when no row matches, so the table's own keyboard search never
    // runs on them. Arrow keys carry no text and go on to the table.
    if (!k->text().isEmpty() && k->text()[0].isPrint()) {
      // The row whose first column begins with the character; a failing search is ignored.
      try {
        // Each row tried is read through the model, so a search without a match loads every row
        // into the kept texts.
        if (Modelo->columnCount() > 0)
          for (int r = 0; r < Modelo->rowCount(); ++r)
            if (Modelo->index(r, 0).data().toString().startsWith(k->text(), Qt::CaseInsensitive)) {
              DBGrid->selectRow(r);
              break;
            }
      } catch (...) {
        rUTILlogFALHA(lcEntrada, QStringLiteral("procurar a linha pela letra ") + k->text());
      }
      return true;
    }
  }
  return QWidget::eventFilter(Objeto, Evento);
}

void TfrmDBGrid::DBGridDblClick() {
  // Without a hook the choice does nothing and the window stays open. With one, the hook runs
  // before the close, while the selected row is still on show; nothing here moves the dataset to
  // that row.
  if (!ChamarDBGridDblClick) return;
  ChamarDBGridDblClick();
  close();
}
