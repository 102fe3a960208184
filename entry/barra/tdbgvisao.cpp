// The data grid's view side: its model over the query's page, columns and masks, keys,
// clicks, focus, marked rows, row editing, totals and deletes.
#include "app/fv1.h"
#include "ui/caixas/boxes.h"
#include "entry/logentrada.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "ui/impressao/impressao.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tdbgmodelo.h"
#include "entry/barra/tepcabarra.h"
#include "entry/teclas.h"
#include "entry/teclasform.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

// The field that tells one row from another here: marks, the lists of selected rows, deletes and
// cell writes all find their record by it.
const QString NumREGISTRO = QStringLiteral("NumREGISTRO");

// Compares with rUTILigual, as rNumCOL does, so a name in one of the grid's field lists matches
// just as it does when its column is looked up.
bool contem(const ArrayString& lista, const QString& campo) {
  for (const QString& c : lista)
    if (rUTILigual(c, campo)) return true;
  return false;
}

// Memo cells: the text drawn from the cell's left and top, clipped to the cell with
// its bottom raised by two pixels, over the cell's background unless it is selected.
class DelegadoDBG : public QStyledItemDelegate {
public:
  // The grid is the parent and so frees the delegate; setItemDelegate takes no ownership.
  DelegadoDBG(TDBG* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override {
    const qint32 c = i.column();
    // The column is checked against the definitions themselves, because the grid replaces
    // AInfoField before the model is reloaded with the new columns.
    if (c < 0 || c >= grid_->AInfoField.size() || grid_->AInfoField[c].Tipo.toUpper() != u'M') {
      QStyledItemDelegate::paint(p, opcao, i);
      return;
    }
    const bool selecionada = opcao.state & QStyle::State_Selected;
    // The clip and the pen set below would carry over to the next cell painted with the same
    // painter, hence the save and restore pair.
    p->save();
    QRect r = opcao.rect;
    if (selecionada)
      p->fillRect(r, opcao.palette.highlight());
    else
      p->fillRect(r, opcao.palette.base());
    // Done after the fill, so the background still covers the whole cell. A cell with top 0 and
    // height 20 has its bottom at 19; the clip then ends at 17 and the last two pixel rows stay
    // free of text.
    r.setBottom(r.bottom() - 2);
    p->setClipRect(r);
    p->setPen(selecionada ? opcao.palette.highlightedText().color() : opcao.palette.text().color());
    // No word wrap is asked for: only line breaks held in the text itself start a new line, and
    // what goes past the clip is cut.
    p->drawText(r.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, i.data(Qt::DisplayRole).toString());
    p->restore();
  }

private:
  TDBG* grid_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Model

TDBGmodelo::TDBGmodelo(TDBG* Grid) : QAbstractTableModel(Grid), grid_(Grid) {}

// Null covers three cases alike: no query, no dataset, or a dataset that is closed. Callers take
// it as a list with no rows. It is asked of the query each time, so a replaced dataset is picked
// up without the model being told.
TDataSet* TDBGmodelo::rDataSet() const {
  if (!grid_->QueryORIGEM) return nullptr;
  TDataSet* d = grid_->QueryORIGEM->rDataSET();
  return d && d->Active() ? d : nullptr;
}

// A flat table: Qt expects 0 under a valid parent. The number is the one taken at the last reload,
// not the dataset's live count, so the view sees it change only inside a reset.
int TDBGmodelo::rowCount(const QModelIndex& Pai) const { return Pai.isValid() ? 0 : linhas_; }

int TDBGmodelo::columnCount(const QModelIndex& Pai) const { return Pai.isValid() ? 0 : int(campos_.size()); }

// Works out columns, masks and row count in locals first and compares them with what the model
// holds; only a difference in shape costs a reset. Any change to AInfoField, CamposSEMmascara or
// the dataset has to pass through here before the view reads again.
void TDBGmodelo::rRecarregar() {
  QList<qint32> campos;
  QStringList mascaras;
  TDataSet* d = rDataSet();
  // One entry goes in for each definition, found in the dataset or not, so a view column and its
  // index in AInfoField are the same number. A field the dataset lacks gets -1, which data() shows
  // as an empty cell.
  for (const InfoField& c : std::as_const(grid_->AInfoField)) {
    TField* f = d ? d->FindField(c.Campo) : nullptr;
    campos << (f ? f->Index() : -1);
    // An empty mask means the text is shown as it is stored; that is how text columns and the
    // fields in CamposSEMmascara escape formatting in data().
    const bool mascara = c.Tipo.toUpper() == u'N' && !contem(grid_->CamposSEMmascara, c.Campo);
    mascaras << (mascara ? rUTILmascaraCAMPO(QStringLiteral("N"), c.Tamanho, c.Decimais) : QString());
  }
  const qint32 linhas = d ? d->RecordCount() : 0;
  // A new page of the same size and columns only changes values: the view keeps its
  // layout, which a reset would rebuild on every window move.
  if (campos == campos_ && mascaras == mascaras_ && linhas == linhas_) {
    rValoresMUDARAM();
    return;
  }
  // The members change only between the two reset calls. The modelReset signal sent at the end
  // makes the grid refit its columns, which already reads the new counts.
  beginResetModel();
  campos_ = campos;
  mascaras_ = mascaras;
  linhas_ = linhas;
  endResetModel();
}

// With no rows or no columns there is no valid last cell to name in the signal, so nothing is
// sent.
void TDBGmodelo::rValoresMUDARAM() {
  if (linhas_ > 0 && !campos_.isEmpty()) emit dataChanged(index(0, 0), index(linhas_ - 1, int(campos_.size()) - 1));
}

// The bound comes from campos_ while the definition is taken from AInfoField, so the two must have
// the same length whenever the view reads. That is why rSetCamposDBG reloads the model straight
// after filling AInfoField.
QVariant TDBGmodelo::data(const QModelIndex& i, int Papel) const {
  if (!i.isValid() || i.column() >= campos_.size()) return {};
  const InfoField& def = grid_->AInfoField[i.column()];
  switch (Papel) {
  case Qt::DisplayRole:
  case Qt::EditRole: {
    TDataSet* d = rDataSet();
    const qint32 f = campos_[i.column()];
    // The field positions date from the last reload; a dataset that has since come back with fewer
    // fields gives an empty cell instead of a read past its end.
    if (!d || f < 0 || f >= d->Fields().size()) return {};
    // ValorEM counts rows from 0, like the model, while RecNo and SetRecNo count from 1.
    const QString texto = rTextoDOvalor(d->ValorEM(i.row(), f), d->Fields()[f]->DataType);
    const QString& mascara = mascaras_[i.column()];
    // The edit role gets the plain text, so an editor opens on the stored value and setData can
    // compare against it. The mask is also dropped in the display while the user is typing in an
    // editable grid.
    if (Papel != Qt::DisplayRole || mascara.isEmpty() || (grid_->rEditando() && grid_->InEDIT)) return texto;
    // The same text rMascaraNUMEROs gives, with the column's mask worked out once.
    if (grid_->EmptyIsZERO && rUTILstrToFLOAT(texto) == 0) return QString();
    // Reached only by masked columns. With EmptyIsZERO a value that reads as 0 has already left as
    // an empty text, while its editor still opens on the stored one.
    return rUTILformatNUMERO(texto, mascara, false, true);
  }
  case Qt::TextAlignmentRole:
    return QVariant::fromValue(Qt::AlignVCenter | (def.Tipo.toUpper() == u'N' ? Qt::AlignRight : Qt::AlignLeft));
  case Qt::BackgroundRole:
    // A mark belongs to a record number and not to a view row, so each cell asks whether its row's
    // number is marked.
    if (grid_->rLinhaMARCADA(i.row())) return grid_->palette().highlight();
    return {};
  case Qt::ForegroundRole:
    if (grid_->rLinhaMARCADA(i.row())) return grid_->palette().highlightedText();
    return {};
  default: return {};
  }
}

// Vertical sections carry the cursor mark. The model sends no signal when that mark moves:
// currentChanged and dadosMUDARAM repaint the vertical header for it.
QVariant TDBGmodelo::headerData(int Secao, Qt::Orientation Orientacao, int Papel) const {
  if (Orientacao == Qt::Horizontal) {
    if (Papel == Qt::DisplayRole && Secao >= 0 && Secao < grid_->AInfoField.size())
      return grid_->AInfoField[Secao].LabelField;
    return {};
  }
  // The indicator column: a mark on the row the cursor stands on.
  if (Papel == Qt::DisplayRole) return Secao == grid_->rLinhaATUAL() ? QStringLiteral("▶") : QString();
  return {};
}

// Works together with rSetEditando: the edit triggers open editing for the grid as a whole, and
// this flag narrows it to the columns podeEDITAR accepts, which leaves out the fields the record
// is known by.
Qt::ItemFlags TDBGmodelo::flags(const QModelIndex& i) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (i.isValid() && grid_->rEditando() && i.column() < grid_->AInfoField.size() &&
      grid_->podeEDITAR(grid_->AInfoField[i.column()].Campo))
    f |= Qt::ItemIsEditable;
  return f;
}

// Takes an editor's text through fixed steps: unchanged text, the user's right, the rules of the
// field, the caller's hook, then the write. Each step may end it. False means nothing was written
// during this call, though a write that needs a password may still follow once the editor has
// closed.
bool TDBGmodelo::setData(const QModelIndex& i, const QVariant& Valor, int Papel) {
  if (Papel != Qt::EditRole || !i.isValid() || i.column() >= grid_->AInfoField.size()) return false;
  const QString campo = grid_->AInfoField[i.column()].Campo;
  QString texto = Valor.toString();
  // An editor closed on the text it opened with changes nothing: the stored row is not
  // written again (a double click on a row opens its cell's editor on the way).
  if (texto == data(i, Qt::EditRole).toString()) return true;
  // A refused cell is told, and the rows read again, once the cell's editor has closed:
  // a box shown while the view hands the editor's text over would let the editor go
  // under it.
  const auto recusada = [this](const QString& Aviso) {
    // Queued on the grid, so it runs from the event loop and is dropped if the grid is gone by
    // then. The QPointer covers the box itself, whose loop may free the grid before the refresh.
    // An empty notice only rereads the rows: the user has been told already, or a password is
    // still to be asked.
    QMetaObject::invokeMethod(
        grid_,
        [grade = QPointer<TDBG>(grid_), Aviso] {
          if (!Aviso.isEmpty()) rMenBIGaviso(Aviso);
          if (grade) grade->rRefresh();
        },
        Qt::QueuedConnection);
    return false;
  };
  // A user who may not change the row is refused before anything typed is looked at.
  if (grid_->OpcaoESCRITA)
    if (const QString recusa = rRecusaDAescrita(grid_, EscritaREGISTRO::Altera, grid_->OpcaoESCRITA());
        !recusa.isEmpty())
      return recusada(recusa);
  // What was typed is judged as the form's entry of the field judges it (a date cell takes
  // a date typed with or without its bars, "161226" or "16/12/26", or nothing): refused in
  // words, the row kept.
  TDataSet* d = rDataSet();
  // Model row 0 is record 1. The dataset must stand on the edited row before the next steps, since
  // both rRecusaDAcelula and rGravarCELULA read the record's number from the query's current row.
  if (!d || !d->SetRecNo(i.row() + 1)) return false;
  // texto goes in as typed and comes back in the form to be stored. In a field whose form entry
  // takes hours and minutes, "7" is padded to "07", filled up with zeros and cut to "0700", and
  // comes back as "07:00".
  if (const QString recusa = grid_->rRecusaDAcelula(i.column(), texto); !recusa.isEmpty()) {
    rMenSmallAVISO(recusa);
    return recusada(QString());
  }
  // The hook sees the accepted text, not the typed one, and is the last check before the write.
  if (grid_->ValidarCELULA && !grid_->ValidarCELULA(campo, texto)) return false;
  QString aviso;
  // When a password is needed the write was queued on the grid before this returns false with an
  // empty notice. The refresh queued by recusada therefore runs after that write.
  if (!grid_->rGravarCELULA(campo, texto, &aviso)) return recusada(aviso);
  grid_->rRefresh();
  return true;
}

// ---------------------------------------------------------------------------
// The grid

TDBG::TDBG(QWidget* Pai) : QTableView(Pai) {
  // Parented to the grid, which frees it; setModel takes no ownership.
  modelo_ = new TDBGmodelo(this);
  setModel(modelo_);
  setItemDelegate(new DelegadoDBG(this));
  // Titles, indicator, resizable and movable columns, grid lines, no row select, the
  // editor only while editing is on, Tab leaves the grid.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  // The starting state matches a grid that is not being edited; rSetEditando is what changes it.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  horizontalHeader()->setSectionsMovable(true);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  verticalHeader()->setFixedWidth(14);
  // The mouse wheel moves the cursor row by row, so it pages as the arrows do.
  setProperty(PropriedadeGRADEdados, true);
  // The signal gives the logical column, so the number still points into AInfoField after the user
  // has dragged columns to another order.
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DBGTitleClick(c); });
  connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { viewport()->update(); });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int a) { rolagem(a); });
  // New rows or columns: the widths follow what the list now shows.
  connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { ajustarCOLUNAs(); });
}

TDBG::~TDBG() {
  // The query has no owner: the grid frees it.
  setModel(nullptr);
  // The view let go of the model first, and the pointer is cleared after the delete, because the
  // model is a child object that lives on past this body and reaches its data through QueryORIGEM.
  delete QueryORIGEM;
  QueryORIGEM = nullptr;
}

// AnyKeyPressed lets the first typed character open the editor. Opening the triggers is not enough
// for a column to be edited: the model's flags still decide that for each one.
void TDBG::rSetEditando(bool Sim) {
  editando_ = Sim;
  setEditTriggers(Sim ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed
                      : QAbstractItemView::NoEditTriggers);
}

// Ties the grid to the dataset its query holds now; to be called whenever the query or the
// definitions may have changed.
void TDBG::apontarDADOS() {
  TDataSet* d = QueryORIGEM ? QueryORIGEM->rDataSET() : nullptr;
  // Connected only when the dataset is another one: connecting again on each call would run
  // dadosMUDARAM several times for a single change. The old dataset is let go first, so its
  // changes no longer reach this grid.
  if (conjunto_ != d) {
    if (conjunto_) disconnect(conjunto_, nullptr, this, nullptr);
    conjunto_ = d;
    if (d) connect(d, &TDataSet::DadosMUDARAM, this, [this] { dadosMUDARAM(); });
  }
  const QSet<qint32> marcadas = marcadas_;
  modelo_->rRecarregar();
  // Done after the reload, since a column can be hidden only once the model has it.
  for (qint32 i = 0; i < AInfoField.size(); ++i)
    if (contem(OcultarCAMPOs, AInfoField[i].Campo)) setColumnHidden(i, true);
  dadosMUDARAM();
}

// Carries the dataset's state to the view, as currentChanged carries the view's cursor to the
// dataset. sincronizando_ is shared by both and stops either from answering a move the other has
// just made.
void TDBG::dadosMUDARAM() {
  if (sincronizando_) return;
  TDataSet* d = modelo_->rDataSet();
  const qint32 linhas = d ? d->RecordCount() : 0;
  // A different row count needs the full reload; with the same count a signal that values changed
  // is enough and the layout stays.
  if (linhas != modelo_->rowCount()) {
    modelo_->rRecarregar();
  } else {
    modelo_->rValoresMUDARAM();
  }
  // The cursor follows the query's current row.
  if (d && d->RecNo() > 0 && modelo_->columnCount() > 0) {
    // setCurrentIndex calls currentChanged, which without this flag would set the dataset's
    // position again from inside its own notification.
    sincronizando_ = true;
    const QModelIndex atual = currentIndex();
    // The cursor keeps its column when the row moves. It is held within the columns there are:
    // column 5 in a list that now has 4 becomes column 3.
    const qint32 coluna = atual.isValid() ? atual.column() : 0;
    if (!atual.isValid() || atual.row() != d->RecNo() - 1)
      setCurrentIndex(modelo_->index(d->RecNo() - 1, std::min(coluna, modelo_->columnCount() - 1)));
    sincronizando_ = false;
  }
  verticalHeader()->viewport()->update();
}

// The cursor moved in the view, by key, mouse or code: the query follows it, so whatever reads the
// query's current row reads the row the user stands on.
void TDBG::currentChanged(const QModelIndex& Atual, const QModelIndex& Anterior) {
  QTableView::currentChanged(Atual, Anterior);
  if (!sincronizando_ && Atual.isValid()) {
    sincronizando_ = true;
    if (TDataSet* d = modelo_->rDataSet()) d->SetRecNo(Atual.row() + 1);
    sincronizando_ = false;
  }
  verticalHeader()->viewport()->update();
}

// With no current cell the -1 equals no header section, so no row gets the cursor mark.
qint32 TDBG::rLinhaATUAL() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() : -1;
}

// With no current cell the first column answers, so key handling has a field to judge by as soon
// as there are definitions; an empty name means there are none.
QString TDBG::rCampoSELECIONADO() const {
  const QModelIndex i = currentIndex();
  const qint32 c = i.isValid() ? i.column() : (AInfoField.isEmpty() ? -1 : 0);
  return c >= 0 && c < AInfoField.size() ? AInfoField[c].Campo : QString();
}

// Linha counts from 0. The answer is 0 when the dataset is not open, when it lacks the field, or
// when the value does not read as an integer.
qint32 TDBG::numREGISTROdaLINHA(qint32 Linha) const {
  TDataSet* d = modelo_->rDataSet();
  if (!d) return 0;
  TField* f = d->FindField(NumREGISTRO);
  return f ? d->ValorEM(Linha, f->Index()).toInt() : 0;
}

qint32 TDBG::numREGISTROatual() {
  TDataSet* d = modelo_->rDataSet();
  if (!d || d->RecNo() < 1) return 0;
  return numREGISTROdaLINHA(d->RecNo() - 1);
}

// ---------------------------------------------------------------------------
// Columns and masks

void TDBG::rSetCamposDBG(const QString& Value) {
  // Before the system is running the definitions are not applied, and what the grid already shows
  // is left alone.
  if (Value.isEmpty() || IniciouSYS != SistemaRODANDO) return;
  try {
    // TamCOLUNAs is a flat list of pairs, field then width in characters. In "NOME;30;VALOR;12"
    // the loop below reads NOME with 30 at k = 0 and VALOR with 12 at k = 2; a last name with no
    // width after it is passed over.
    QStringList tam = TamCOLUNAs.isEmpty() ? QStringList() : TamCOLUNAs.split(QLatin1Char(';'));
    AInfoField.clear();
    rUTILlerCAMPOsDEF(Value, AInfoField);
    // Comes right after the definitions are filled, so the model never answers the view with
    // columns of the old list and definitions of the new one.
    apontarDADOS();
    largurasCOLUNAs_.clear();
    for (qint32 i = 0; i < AInfoField.size(); ++i) {
      const InfoField& c = AInfoField[i];
      // A section keeps its hidden state by position, so one hidden under the former definitions
      // would stay so. It must also be shown for the width read below, as Qt gives 0 for a hidden
      // column. The fields in OcultarCAMPOs are hidden again at the end.
      setColumnHidden(i, false);
      if (TamCOLUNAs.isEmpty()) {
        setColumnWidth(i, rUTILlarguraFONT(font(), c.Tamanho));
      } else {
        for (qsizetype k = 0; k + 1 < tam.size(); k += 2)
          if (rUTILigual(tam[k], c.Campo)) setColumnWidth(i, rUTILlarguraFONT(font(), rUTILstrToINT(tam[k + 1])));
      }
      // The declared width is kept apart from the one on screen. ajustarCOLUNAs starts from it
      // each time, so narrowing the grid and widening it again brings the columns back.
      largurasCOLUNAs_ << columnWidth(i);
    }
    ajustarCOLUNAs();
    rMASCARAs();
    if (QueryORIGEM) QueryORIGEM->rFirst();
    for (const QString& c : std::as_const(OcultarCAMPOs)) rOcultarCAMPO(c);
  } catch (const std::exception&) {
  }
}

// The list is joined with line breaks into the text form the other overload reads. CamposDBG is
// kept even when that call returned early because the system was not yet running.
void TDBG::rSetCamposDBG(const QStringList& Value) {
  rSetCamposDBG(Value.join(QStringLiteral("\r\n")));
  CamposDBG = Value;
}

void TDBG::rSetCamposSEMmascara(const ArrayString& Campos) {
  CamposSEMmascara = Campos;
  rMASCARAs();
}

void TDBG::rMASCARAs() {
  if (IniciouSYS != SistemaRODANDO) return;
  // The masks are worked out again: the fields shown without one may have changed since.
  modelo_->rRecarregar();
}

// Gives a text the look its field has in the grid, for values that do not come through the model.
// The first definition with that name decides; a field with no definition gets its text back
// unchanged.
QString TDBG::rMascaraNUMEROs(const QString& Campo, const QString& Texto) const {
  if (editando_ && InEDIT) return Texto;
  for (const InfoField& c : AInfoField) {
    if (!rUTILigual(c.Campo, Campo)) continue;
    const double v = rUTILstrToFLOAT(Texto);
    if (EmptyIsZERO && v == 0) return {};
    if (c.Tipo.toUpper() == u'N')
      return rUTILformatNUMERO(Texto, rUTILmascaraCAMPO(QStringLiteral("N"), c.Tamanho, c.Decimais), false, true);
    return Texto;
  }
  return Texto;
}

void TDBG::resizeEvent(QResizeEvent* Evento) {
  QTableView::resizeEvent(Evento);
  ajustarCOLUNAs();
}

// Shares the grid's width among the columns. Example: 240 pixels available, declared widths 200
// and 100, titles 50 and 40, data 80 and 100. The natural sum is 300 and the minimum 80 + 100 =
// 180, so the share is (240 - 180) / (300 - 180) = 0.5, and the columns get 80 + 60 = 140 and 100
// + 0 = 100.
void TDBG::ajustarCOLUNAs() {
  // The two counts can differ for a moment: a model reset calls this before rSetCamposDBG has
  // rebuilt the widths, so only the columns both sides know are touched.
  const int colunas = std::min(int(largurasCOLUNAs_.size()), modelo_->columnCount());
  const int disponivel = viewport()->width() - 2;
  if (colunas == 0 || disponivel <= 0) return;
  // A column shows its whole title, and within its declared width the widest value of
  // the rows shown. Declared widths too wide for the grid are narrowed towards that, each
  // by the same share of what it could give; a list that still does not fit scrolls.
  QList<int> naturais, minimos;
  int somaNATURAL = 0, somaMINIMO = 0;
  for (int i = 0; i < colunas; ++i) {
    const int titulo = horizontalHeader()->sectionSizeHint(i);
    const int dados = modelo_->rowCount() > 0 ? sizeHintForColumn(i) : 0;
    const int natural = std::max(largurasCOLUNAs_[i], titulo);
    naturais << natural;
    minimos << std::min(natural, std::max(titulo, std::min(largurasCOLUNAs_[i], dados)));
    // A hidden column has already added its entry to both lists, which keeps their indexes equal
    // to the column numbers, but it takes no part in the sums because it uses no space.
    if (isColumnHidden(i)) continue;
    somaNATURAL += natural;
    somaMINIMO += minimos.last();
  }
  double parte = 1.0;
  // The division cannot be by zero: it is reached only when the natural sum is above the available
  // width and the minimum sum below it. Cutting to whole pixels afterwards can only leave a little
  // space over, not exceed the width.
  if (somaNATURAL > disponivel)
    parte = somaMINIMO >= disponivel ? 0.0 : double(disponivel - somaMINIMO) / (somaNATURAL - somaMINIMO);
  for (int i = 0; i < colunas; ++i)
    if (!isColumnHidden(i)) setColumnWidth(i, minimos[i] + int((naturais[i] - minimos[i]) * parte));
}

qint32 TDBG::rNumCOL(const QString& CampoCOL) const {
  if (CampoCOL.isEmpty()) return -1;
  // Searched from the end, so a field declared twice answers with its last column.
  for (qint32 i = qint32(AInfoField.size()) - 1; i >= 0; --i)
    if (rUTILigual(AInfoField[i].Campo, CampoCOL)) return i;
  return -1;
}

void TDBG::rOcultarCAMPO(const QString& OcultarCAMPO) {
  const qint32 c = rNumCOL(OcultarCAMPO);
  if (c >= 0) setColumnHidden(c, true);
}

// ---------------------------------------------------------------------------
// Keys, clicks and focus

bool TDBG::listadoEDITAR(const QString& Campo) const {
  return contem(CamposEDITAR, QStringLiteral("TODOS")) || contem(CamposEDITAR, Campo);
}

bool TDBG::podeEDITAR(const QString& Campo) const {
  return listadoEDITAR(Campo) && !contem(CamposNAOeditar, Campo) && !rCampoDAchave(Campo);
}

// First stage of a key, by its virtual code. True swallows it; false lets it go on to DBGKeyPress
// and then to the table view. Hooks get the code by reference and may change it for the steps
// below.
bool TDBG::DBGKeyDown(quint16& Key, Qt::KeyboardModifiers Shift) {
  const QString campo = rCampoSELECIONADO();
  if ((Key == vkDELETE && Shift == Qt::ControlModifier) || Key == vkINSERT) return true;
  // Delete on a cell that cannot be edited stops here, before the hooks see it.
  if (Key == vkDELETE && (!editando_ || !podeEDITAR(campo))) return true;
  // A key with no code of its own ("@", ".", "-" ...) is typed; only a hook that turns a
  // key into 0 swallows it.
  const quint16 antes = Key;
  for (const TIPOprocedureMethodKEYdown& h : std::as_const(AExecKeyDOWN))
    if (h) h(Key);
  if (Key == 0 && antes != 0) return true;
  // Page keys move by half a page, counted on at least 19 rows: with QtdREGISTROs at 50 the step
  // is 25, with 10 it is 19 / 2 = 9.
  const qint32 meia = std::max<qint32>(19, QtdREGISTROs) / 2;
  // These calls do not consume the key. False is still returned below, so the view goes on to
  // handle the same key itself.
  switch (Key) {
  case vkPRIOR: rNovaPAGINAup(meia); break;
  case vkNEXT: rNovaPAGINAdown(meia); break;
  case vkUP: rNovaPAGINAup(1); break;
  case vkDOWN: rNovaPAGINAdown(1); break;
  default: break;
  }
  // InEDIT tells typing from moving about. A navigation key ends typing and the number masks come
  // back; another key starts it, and the model then shows plain text.
  if (editando_) {
    switch (Key) {
    case vkTAB:
    case vkRETURN:
    case vkESCAPE:
    case vkPRIOR:
    case vkNEXT:
    case vkLEFT:
    case vkUP:
    case vkRIGHT:
    case vkDOWN: InEDIT = false; break;
    default: InEDIT = true;
    }
  }
  return false;
}

// Second stage, by character; true means the key is done with. The upper case serves the hooks and
// the searches here only: the view later gets the untouched event, so an editor receives the
// letter as typed.
bool TDBG::DBGKeyPress(QChar& Key) {
  Key = Key.toUpper();
  const QString campo = rCampoSELECIONADO();
  if (editando_) {
    // Asks listadoEDITAR, not podeEDITAR: a field that is listed but also excluded still gets as
    // far as the hooks below.
    if (!listadoEDITAR(campo)) return true;
  } else if (Key >= u'A' && Key <= u'Z') {
    // Outside editing a letter searches. The field named in PESQUISAporTECLA is searched whatever
    // the current column; without one, the current column is, provided its type is C.
    if (!PESQUISAporTECLA.isEmpty()) {
      rLIKE(PESQUISAporTECLA, QString(Key));
    } else {
      const qint32 c = rNumCOL(campo);
      if (c >= 0 && AInfoField[c].Tipo.toUpper() == u'C') rLIKE(campo, QString(Key));
    }
  }
  for (const TIPOprocedureMethodKEYpress& h : std::as_const(AExecKeyPRESS))
    if (h) h(Key);
  if (Key.isNull()) return true;
  // A field entered in DigCHARs with a semicolon after it leaves its characters to the view. This
  // comes before the exclusions and the Return handling below, which then do not apply to it.
  if (DigCHARs.join(QStringLiteral("\r\n")).contains(campo + QLatin1Char(';'), Qt::CaseInsensitive)) return false;
  if (contem(CamposNAOeditar, campo)) return true;
  // On a cell that cannot be edited Return picks the record and Escape runs its hook. The other
  // characters are swallowed, so the table view does not start a keyboard search of its own.
  if (!editando_ || !podeEDITAR(campo)) {
    if (Key == QChar(vkRETURN)) {
      if (SelectREG) SelectREG();
    } else if (Key == QChar(vkESCAPE)) {
      if (ExecESC) ExecESC();
    }
    return true;
  }
  // While editing, Return moves right within the row and wraps round: with 4 columns, column 3 is
  // followed by column 0.
  if (Key == QChar(vkRETURN)) {
    const QModelIndex i = currentIndex();
    if (i.isValid()) {
      const qint32 proxima = i.column() + 1 < modelo_->columnCount() ? i.column() + 1 : 0;
      setCurrentIndex(modelo_->index(i.row(), proxima));
    }
    return true;
  }
  return false;
}

// Runs the two stages in order and gives the view only what neither took. A hook that changes the
// code or the character changes these local copies; the event passed on stays as it came.
void TDBG::keyPressEvent(QKeyEvent* Evento) {
  quint16 vk = rUTILteclaVK(Evento->key());
  if (vk != 0 && DBGKeyDown(vk, Evento->modifiers())) {
    Evento->accept();
    return;
  }
  QChar c;
  // Return and Escape have no printable text, so their characters are set by hand. Other keys
  // without one, such as the arrows, skip the second stage.
  if (Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter)
    c = QChar(vkRETURN);
  else if (Evento->key() == Qt::Key_Escape)
    c = QChar(vkESCAPE);
  else if (!Evento->text().isEmpty() && Evento->text()[0].isPrint())
    c = Evento->text()[0];
  if (!c.isNull() && DBGKeyPress(c)) {
    Evento->accept();
    return;
  }
  QTableView::keyPressEvent(Evento);
}

void TDBG::focusInEvent(QFocusEvent* Evento) {
  QTableView::focusInEvent(Evento);
  DBGEnter();
}

void TDBG::DBGEnter() {
  InEDIT = false;
  // A failure in the hook is logged and goes no further: an exception must not leave a Qt event
  // handler.
  if (ExecENTER) {
    try {
      ExecENTER();
    } catch (...) {
      rUTILlogFALHA(lcEntrada, QStringLiteral("a entrada na grade ") + objectName());
    }
  }
  // Runs the hook once for each change of server number seen on entry. The number is stored first,
  // so if the hook makes the grid lose and regain the focus it is not called again.
  if (QueryORIGEM && QueryORIGEM->NUMEROdoSERVIDOR != NUMEROdoSERVIDOR) {
    NUMEROdoSERVIDOR = QueryORIGEM->NUMEROdoSERVIDOR;
    if (ExecENTERnewSERVER) ExecENTERnewSERVER();
  }
}

void TDBG::mouseDoubleClickEvent(QMouseEvent* Evento) {
  // Qt's own handling may open the cell's editor, so it is left out when the list is only for
  // choosing. The double-click hooks run in both cases.
  if (editando_) QTableView::mouseDoubleClickEvent(Evento);
  DBGDblClick();
}

// The hooks run as before, on and after the double click, each in a form without the grid and one
// that receives it. Typing mode ends last, whatever they did.
void TDBG::DBGDblClick() {
  if (AntesDBLclickm) AntesDBLclickm();
  if (AntesDBLclick) AntesDBLclick(this);
  if (DUPLOclickTPM) DUPLOclickTPM();
  if (DUPLOclickTP) DUPLOclickTP(this);
  if (DepoisDBLclickm) DepoisDBLclickm();
  if (DepoisDBLclick) DepoisDBLclick(this);
  InEDIT = false;
}

void TDBG::mousePressEvent(QMouseEvent* Evento) {
  const QModelIndex i = indexAt(Evento->position().toPoint());
  // Ctrl and a click turns one row's mark on or off. A plain left click on a cell clears the
  // marks, while another button, or a click outside the rows, leaves them as they are.
  if (i.isValid() && (Evento->modifiers() & Qt::ControlModifier)) {
    rMarcarLINHA(i.row(), !rLinhaMARCADA(i.row()));
  } else if (i.isValid() && Evento->button() == Qt::LeftButton) {
    rLimparMARCAs();
  }
  QTableView::mousePressEvent(Evento);
}

// Qt sends actionTriggered with sliderPosition already at the action's target, so a step that
// lands exactly on the end counts as having reached it. Dragging the handle is neither a step nor
// a page action and asks for no new rows.
void TDBG::rolagem(int Acao) {
  // The scroll bar moves the window the way the arrows do once it reaches an end.
  QScrollBar* b = verticalScrollBar();
  if (modelo_->rowCount() == 0) return;
  const bool desce = Acao == QAbstractSlider::SliderSingleStepAdd || Acao == QAbstractSlider::SliderPageStepAdd;
  const bool sobe = Acao == QAbstractSlider::SliderSingleStepSub || Acao == QAbstractSlider::SliderPageStepSub;
  // The cursor is put on the edge row before one more row is asked for, so the move starts from
  // the edge and not from wherever the cursor was. Without a current cell its column is -1, raised
  // to 0 here.
  if (sobe && b->sliderPosition() <= b->minimum()) {
    setCurrentIndex(modelo_->index(0, std::max(0, currentIndex().column())));
    rNovaPAGINAup(1);
  } else if (desce && b->sliderPosition() >= b->maximum()) {
    setCurrentIndex(modelo_->index(modelo_->rowCount() - 1, std::max(0, currentIndex().column())));
    rNovaPAGINAdown(1);
  }
}

// ---------------------------------------------------------------------------
// Marked rows

void TDBG::rMarcarLINHA(qint32 Linha, bool Marcar) {
  // Marks are kept by record number, so they stay with their records when the page is read again.
  // The set answers whether a row is marked and the list keeps the order of marking; the two must
  // hold the same numbers.
  const qint32 n = numREGISTROdaLINHA(Linha);
  if (Marcar && !marcadas_.contains(n)) {
    marcadas_.insert(n);
    ordemMARCAs_ << n;
  } else if (!Marcar && marcadas_.remove(n)) {
    ordemMARCAs_.removeAll(n);
  }
  modelo_->rValoresMUDARAM();
}

bool TDBG::rLinhaMARCADA(qint32 Linha) const {
  // Asked for each cell painted, so the empty test comes first and saves looking up the record
  // number when nothing is marked.
  return !marcadas_.isEmpty() && marcadas_.contains(numREGISTROdaLINHA(Linha));
}

void TDBG::rLimparMARCAs() {
  if (marcadas_.isEmpty()) return;
  marcadas_.clear();
  ordemMARCAs_.clear();
  modelo_->rValoresMUDARAM();
}

// Puts the dataset on each marked row in turn and calls Visitar there, in the order of marking:
// marks on 40 and then 12 are visited as 40, 12 wherever they stand in the list. With no marks it
// is called once, on the current row. A marked record no longer on the page is passed over.
template <class F>
void TDBG::visitarMARCADAs(F Visitar) {
  TDataSet* d = modelo_->rDataSet();
  if (!d) return;
  const qint32 volta = d->RecNo();
  // Held off while the position jumps from row to row; the position is put back before controls
  // are enabled again.
  d->DisableControls();
  try {
    if (ordemMARCAs_.isEmpty()) {
      Visitar();
    } else {
      for (qint32 n : std::as_const(ordemMARCAs_))
        for (qint32 l = 0; l < d->RecordCount(); ++l)
          if (numREGISTROdaLINHA(l) == n) {
            d->SetRecNo(l + 1);
            Visitar();
            break;
          }
    }
  } catch (const std::exception&) {
  }
  // Reached also after a standard exception, which ends the visit quietly with what was gathered
  // so far. A position of 0 means there was no current row to return to.
  if (volta > 0) d->SetRecNo(volta);
  d->EnableControls();
}

ArrayString TDBG::rGetSelectROWs() {
  ArrayString r;
  rGetSelectROWs(NumREGISTRO, r);
  return r;
}

void TDBG::rGetSelectROWs(ArrayString& NumREGISTROs) { rGetSelectROWs(NumREGISTRO, NumREGISTROs); }

void TDBG::rGetSelectROWs(const QString& CAMPO, ArrayString& CONTEUDOs) {
  // Without a query the caller's list stays as it was; with one it is emptied before the values go
  // in.
  if (!QueryORIGEM) return;
  CONTEUDOs.clear();
  visitarMARCADAs([&] { CONTEUDOs << QueryORIGEM->rAsString(CAMPO); });
}

void TDBG::rGetSelectROWs(const QString& Campo1, const QString& Campo2, const QString& Campo3, const QString& Campo4,
                          const QString& Campo5, ArrayString& CONTEUDOs1, ArrayString& CONTEUDOs2,
                          ArrayString& CONTEUDOs3, ArrayString& CONTEUDOs4, ArrayString& CONTEUDOs5) {
  if (!QueryORIGEM) return;
  // The five lists stay parallel, one entry in each per row visited. They are emptied only when
  // rows are marked; otherwise the current row's values are added to what the lists already hold.
  if (!ordemMARCAs_.isEmpty()) {
    CONTEUDOs1.clear();
    CONTEUDOs2.clear();
    CONTEUDOs3.clear();
    CONTEUDOs4.clear();
    CONTEUDOs5.clear();
  }
  visitarMARCADAs([&] {
    CONTEUDOs1 << QueryORIGEM->rAsString(Campo1);
    CONTEUDOs2 << QueryORIGEM->rAsString(Campo2);
    CONTEUDOs3 << QueryORIGEM->rAsString(Campo3);
    CONTEUDOs4 << QueryORIGEM->rAsString(Campo4);
    CONTEUDOs5 << QueryORIGEM->rAsString(Campo5);
  });
}

// ---------------------------------------------------------------------------
// Row editing, deletes and totals

bool TDBG::rEditPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  // False stands alike for no open dataset, a refused write and an exception.
  if (!modelo_->rDataSet()) return false;
  try {
    return QueryORIGEM->rEditPOST(CAMPOs, CONTEUDOs);
  } catch (const std::exception&) {
    return false;
  }
}

namespace {

// The current row as the dataset holds it: each column's text by its name.
QMap<QString, QString> valoresDAlinha(TDataSet& Linha) {
  // Names are put in upper case so that rows read by two different queries can be compared
  // whatever case each gives its fields.
  QMap<QString, QString> r;
  for (const TField* f : Linha.Fields()) r.insert(f->FieldName.toUpper(), f->AsString());
  return r;
}

}  // namespace

// Writes one field of the query's current row, provided the stored row is still the one shown.
// With Aviso the caller has an editor open: no rights or password box is shown and refusals are
// handed back as text. Without it boxes may open and the list is reread here on failure. True
// means the change was committed.
bool TDBG::rGravarCELULA(const QString& Campo, const QString& Valor, QString* Aviso) {
  TDataSet* d = modelo_->rDataSet();
  if (!d || !fV1 || TabelaORIGEM.isEmpty()) return false;
  const QString universal = QueryORIGEM->rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true);
  const QString numero = QueryORIGEM->rAsString(NumREGISTRO, true).trimmed();
  // With no record number there is nothing to find the row by.
  if (numero.isEmpty()) return false;
  // The row as the list shows it, taken before any box: a box's loop may read the list
  // again.
  const bool comVERSAO = QueryORIGEM->rFieldEXISTs(TfV1::CampoVERSAO);
  QMap<QString, QString> mostrada = valoresDAlinha(*d);
  // With a version field that field alone decides whether the row has changed; without one all the
  // fields held are compared.
  if (comVERSAO) mostrada = {{TfV1::CampoVERSAO.toUpper(), mostrada.value(TfV1::CampoVERSAO.toUpper())}};
  if (OpcaoESCRITA) {
    const qint32 opcao = OpcaoESCRITA();
    if (Aviso) {
      // A cell's editor is handing its text over: a box now could take its focus and
      // close it under the view. A refusal goes back to the caller; a password is asked,
      // and the value written, once the editor has closed.
      *Aviso = rRecusaDAescrita(this, EscritaREGISTRO::Altera, opcao);
      if (!Aviso->isEmpty()) return false;
      if (rEscritaPEDEsenha(this, EscritaREGISTRO::Altera, opcao)) {
        // The row travels by its two keys, not by its position, because the list may be read again
        // before the call runs. False with an empty notice tells setData that there is nothing to
        // say yet.
        QMetaObject::invokeMethod(
            this,
            [grade = QPointer<TDBG>(this), universal, numero, Campo, Valor] {
              if (grade) grade->gravarCELULAfechada(universal, numero, Campo, Valor);
            },
            Qt::QueuedConnection);
        return false;
      }
    } else {
      // The boxes' loop may free the list: the write then is made no more.
      const QPointer<TDBG> eu(this);
      const bool pode = rDireitoDAescrita(this, EscritaREGISTRO::Altera, opcao);
      if (!eu) return false;
      if (!pode) {
        rRefresh();
        return false;
      }
    }
  }
  // Starts as a failure, so a path that ends early is not taken for a write.
  enum class Escrita { Gravada, Alterada, Excluida, EmUSO, Falhou } escrita = Escrita::Falhou;
  {
    // The row is read again, compared and written inside this one transaction. The block's end
    // closes it, and without a confirmed commit that undoes the write.
    TransacaoTABELAS transacao(ArrayString{TabelaORIGEM});
    const QScopedValueRollback quieto(ConflitoSEMavisoSYS, true);
    // Clears what an earlier write left, so that rFalhouPORconflito below speaks of this one only.
    rLimparCONFLITO();
    try {
      TQs agora;
      bool achou = false;
      {
        // The row by its universal key and its number (by the number alone for a row
        // stored without a universal key), with what the list holds of it.
        const QScopedValueRollback versao(fV1->ComVERSAO, comVERSAO);
        // If the transaction did not start, the row is not even looked for.
        achou = transacao.Iniciada() &&
                fV1->rQsLOCATE(agora, TabelaORIGEM, ArrayString{QStringLiteral("IdentificadorUNIVERSAL"), NumREGISTRO},
                               ArrayString{universal, numero}, true);
      }
      QMap<QString, QString> guardada;
      if (achou && agora.rDataSET()) {
        guardada = valoresDAlinha(*agora.rDataSET());
        if (comVERSAO) guardada = {{TfV1::CampoVERSAO.toUpper(), guardada.value(TfV1::CampoVERSAO.toUpper())}};
      }
      if (!transacao.Iniciada()) {
        escrita = Escrita::Falhou;
      } else if (!achou) {
        // An open query without the row means the record is gone; a query that is not open means
        // the read itself failed, which must not be told as a deletion.
        escrita = agora.rIsOpen() ? Escrita::Excluida : Escrita::Falhou;
      } else if (guardada != mostrada) {
        escrita = Escrita::Alterada;
      } else {
        // A form showing the record that holds this row: the write is its own.
        LinhaDAlista daCARGA(TabelaORIGEM, universal, numero);
        TfV2* v2 = rVERcreateFV2();
        // A row without a universal key is updated by its number alone; the others need both to
        // match.
        const bool ok = universal.trimmed().isEmpty()
                            ? v2->rUpdate(ArrayString{NumREGISTRO}, ArrayString{numero}, TabelaORIGEM, TabelaORIGEM,
                                          ArrayString{Campo}, ArrayString{Valor})
                            : v2->rUpdate(universal, numero, TabelaORIGEM, Campo, Valor);
        if (ok) daCARGA.Gravada();
        // The commit is tried only after the update went through. daCARGA is told in two steps as
        // well: written before the commit, confirmed only after it.
        escrita = ok && transacao.Confirmar() ? Escrita::Gravada : Escrita::Falhou;
        if (escrita == Escrita::Gravada) daCARGA.Confirmada(Campo);
        if (ok && escrita == Escrita::Falhou && !rFalhouPORconflito() && !transacao.Erro().isEmpty())
          rMenBIGaviso(transacao.Erro());
      }
    } catch (...) {
      escrita = Escrita::Falhou;
    }
    // Placed after the try, so a conflict that came as an exception is recognised too.
    if (escrita == Escrita::Falhou && rFalhouPORconflito()) escrita = Escrita::EmUSO;
  }  // whatever is still open rolls back
  // The notice for a changed, deleted or busy row is made up here, with the transaction already
  // closed, so none stays open while the user reads it.
  QString aviso;
  switch (escrita) {
  case Escrita::Gravada: return true;
  case Escrita::Alterada:
    aviso = QStringLiteral(
        "O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO ..  A  LISTA  FOI  ATUALIZADA");
    break;
  case Escrita::Excluida: aviso = TEpcaBARRA::textoEXCLUIDO() + QStringLiteral(" ..  A  LISTA  FOI  ATUALIZADA"); break;
  case Escrita::EmUSO: aviso = TEpcaBARRA::textoEMgravacao(); break;
  case Escrita::Falhou: break;  // the data layer has told the user
  }
  if (Aviso) {
    *Aviso = aviso;
    return false;
  }
  const QPointer<TDBG> eu(this);
  if (!aviso.isEmpty()) rMenBIGaviso(aviso);
  if (eu) rRefresh();
  return false;
}

// Second half of a cell write that needs a password, run once the editor has closed.
void TDBG::gravarCELULAfechada(const QString& Universal, const QString& Numero, const QString& Campo,
                               const QString& Valor) {
  // The row the cell was typed into, where the list still shows it.
  TDataSet* d = modelo_->rDataSet();
  // The search stops on the match and leaves the dataset there, which is the row rGravarCELULA
  // will write. Both keys must agree.
  bool achou = false;
  if (d && QueryORIGEM)
    for (qint32 l = 1; l <= d->RecordCount() && !achou; ++l)
      achou = d->SetRecNo(l) && QueryORIGEM->rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) == Universal &&
              QueryORIGEM->rAsString(NumREGISTRO, true).trimmed() == Numero;
  // The record is no longer on the page: nothing is written, and the list is only read again.
  if (!achou) {
    rRefresh();
    return;
  }
  // The write may tell something in a box, whose loop may free the list.
  const QPointer<TDBG> eu(this);
  if (rGravarCELULA(Campo, Valor) && eu) rRefresh();
}

bool TDBG::rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  garantirQUERY();
  ArrayString campos, valores;
  // Empty values are left out of the insert, and so are fields for which the shorter list has no
  // value: A, B, C with "1", "", "3" inserts A and C only.
  for (qsizetype i = 0; i < CAMPOs.size(); ++i)
    if (!rUTILisEMPTY(CONTEUDOs.value(i))) {
      campos << CAMPOs[i];
      valores << CONTEUDOs.value(i);
    }
  try {
    QueryORIGEM->rAppendPOST(campos, valores);
    // Success is read from the shared FV2 object right after the insert; another write in between
    // would replace the answer.
    return rVERcreateFV2()->GravacaoOK;
  } catch (const std::exception&) {
    return false;
  }
}

// Writes the same values into each row of the page held, not of the whole table. It stops at the
// first row refused, and nothing here undoes the rows written before it.
void TDBG::rSetALL(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  TDataSet* d = modelo_->rDataSet();
  if (!d) return;
  const qint32 volta = d->RecNo();
  d->DisableControls();
  try {
    for (qint32 l = 1; l <= d->RecordCount(); ++l) {
      d->SetRecNo(l);
      if (!QueryORIGEM->rEditPOST(CAMPOs, CONTEUDOs)) break;
    }
  } catch (const std::exception&) {
  }
  if (volta > 0) d->SetRecNo(volta);
  d->EnableControls();
}

// Counts the rows a key takes in, so a delete can be checked afterwards. Empty values drop out:
// number 15 with an empty universal key gives one condition, NumREGISTRO = ?, with 15 bound to it.
// At least one value must be filled, or the Where has no condition; both callers see to that
// first. Table and field names go into the text as they are, so they must not come from typed
// input.
ConsultaEFEITO TDBG::rContagemLINHAs(const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores) {
  QStringList partes;
  QVariantList chave;
  for (qsizetype i = 0; i < Campos.size(); ++i)
    if (!rUTILisEMPTY(Valores.value(i))) {
      partes << Campos[i] + QStringLiteral(" = ?");
      chave << Valores.value(i).trimmed();
    }
  return ConsultaEFEITO{Tabela,
                        QStringLiteral("Select Count(*) From ") + Tabela + QStringLiteral(" Where ") +
                            partes.join(QStringLiteral(" And ")),
                        chave};
}

// Runs one write as a step whose effect can be read back from the counts in Linhas. An empty
// Esperado marks it as a delete.
bool TDBG::rPassoDAlista(const ArrayString& Tabelas, const QList<ConsultaEFEITO>& Linhas,
                         const std::function<bool()>& Escrever, const QString& Falha, const QStringList& Esperado) {
  const bool exclusao = Esperado.isEmpty();
  PassoGRAVACAO passo;
  passo.Tabelas = Tabelas;
  passo.Exclusao = exclusao;
  passo.Ler = [Linhas] { return rValoresEFEITO(Linhas); };
  passo.Esperado = [Esperado](const QStringList& Antes) {
    // A delete expects "0" for each count that was read before it.
    return Esperado.isEmpty() ? QStringList(Antes.size(), QStringLiteral("0")) : Esperado;
  };
  passo.Escrever = Escrever;
  passo.AvisaFALHA = true;
  // Found kept only once the server answers again: the list shows it then.
  passo.Depois = [grade = QPointer<TDBG>(this), exclusao](bool Guardou) {
    if (!grade || !Guardou) return;
    // Put off to the next turn of the event loop, with the grid checked again there, since it may
    // be freed in between.
    QTimer::singleShot(0, grade, [grade, exclusao] {
      if (!grade) return;
      GravacaoFEITA feita(exclusao ? TextoREGISTROexcluido : QStringLiteral("O  REGISTRO  FOI  GRAVADO"));
      feita.Etapa(TextoLISTAnaoATUALIZADA);
      if (grade->QueryORIGEM) grade->QueryORIGEM->rRefresh();
      grade->rRefresh();
    });
  };
  const ResultadoPASSO r = rExecutarPASSO(passo);
  rAvisarPASSOnaoFEITO(r, Falha);
  return r.Feito;
}

void TDBG::rDelete() {
  if (!modelo_->rDataSet() || modelo_->rowCount() == 0) return;
  if (!rMenBIGsimNAO(QStringLiteral("Confirma  a  EXCLUSÃO  DO  REGISTRO ??"))) return;
  const AcaoDADOS acao;
  const ArrayString campos{NumREGISTRO, QStringLiteral("IdentificadorUNIVERSAL")};
  // Read while the row still exists: the same values feed the count that later shows whether it is
  // gone.
  const ArrayString valores = QueryORIGEM->rConteudoDOScampos(campos);
  // A row with neither is none the count could find.
  if (std::all_of(valores.cbegin(), valores.cend(), [](const QString& v) { return rUTILisEMPTY(v); })) return;
  // The step may show boxes, and their loop may free the list; it is checked before the grid is
  // touched again.
  const QPointer<TDBG> eu(this);
  rPassoDAlista(
      {TabelaORIGEM}, {rContagemLINHAs(rUTILtabelaDoSQL(TabelaORIGEM), campos, valores)},
      [this] { return QueryORIGEM->rDelete(); }, QStringLiteral("O  REGISTRO  NÃO  FOI  EXCLUÍDO"));
  if (!eu) return;
  rRefresh();
  viewport()->update();
}

// Deletes all the records that share the current row's values in the query's key fields, not only
// the rows on the page or the marked ones.
void TDBG::rDeleteALL() {
  if (!modelo_->rDataSet() || modelo_->rowCount() == 0) return;
  ArrayString chave;
  QueryORIGEM->rCamposCHAVE(chave);
  const ArrayString valores = QueryORIGEM->rConteudoDOScampos(chave);
  // A delete by key with no key, or with no key value, would take every row of the
  // table with it.
  bool algum = false;
  // One filled key field is enough to go on; the check comes before the user is asked anything.
  for (const QString& v : valores)
    if (!rUTILisEMPTY(v)) algum = true;
  if (chave.isEmpty() || !algum) return;
  if (!rMenBIGsimNAO(QStringLiteral("Confirma  a  EXCLUSÃO  DO(s)  REGISTRO(s) ") + QueryORIGEM->rExibirCAMPOs(chave)))
    return;
  const AcaoDADOS acao;
  const QPointer<TDBG> eu(this);
  // The key and its values are copied into the write, so it deletes what was confirmed even if the
  // query's current row has moved meanwhile.
  rPassoDAlista(
      {TabelaORIGEM}, {rContagemLINHAs(rUTILtabelaDoSQL(TabelaORIGEM), chave, valores)},
      [this, chave, valores] { return QueryORIGEM->rDelete(chave, valores); },
      QStringLiteral("OS  REGISTROS  NÃO  FORAM  EXCLUÍDOS"));
  if (!eu) return;
  rRefresh();
  viewport()->update();
}

// Adds up the rows of the page held, not of the whole table. It reads by row number without
// setting the dataset's position, so the cursor stays put. The result is 0 when the list is not
// open or lacks the field.
double TDBG::rTOTAL(const QString& CAMPO) {
  TDataSet* d = modelo_->rDataSet();
  if (!d) return 0;
  TField* f = d->FindField(CAMPO);
  if (!f) return 0;
  double total = 0;
  for (qint32 l = 0; l < d->RecordCount(); ++l)
    total += rUTILstrToFLOAT(rTextoDOvalor(d->ValorEM(l, f->Index()), f->DataType));
  return total;
}

// Laid out with size 12 and 2 decimals; the other overload lets the caller choose both.
QString TDBG::rTOTALmask(const QString& CAMPO) { return rUTILfloatTOstr(12, 2, false, rTOTAL(CAMPO)); }

QString TDBG::rTOTALmask(const QString& CAMPO, qint32 TAMANHO, qint32 DECIMAIS) {
  return rUTILfloatTOstr(TAMANHO, DECIMAIS, false, rTOTAL(CAMPO));
}
