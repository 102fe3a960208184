/*
 * Keeps display texts as rows and serves them to Qt views through the table model interface. Loads
 * and clears swap the rows inside a model reset; the view then asks for sizes and cells again,
 * with texts going through rTexto and alignments coming from a hash that loads leave alone.
 */
#include "ui/controles/modelotextos.h"

#include <QHeaderView>
#include <QTableView>

void TModeloTEXTOs::rCarregar(const QStringList& Titulos, QList<QStringList> Linhas) {
  beginResetModel();
  titulos_ = Titulos;
  linhas_ = std::move(Linhas);
  endResetModel();
}

void TModeloTEXTOs::rCarregar(QList<QStringList> Linhas) {
  beginResetModel();
  linhas_ = std::move(Linhas);
  endResetModel();
}

void TModeloTEXTOs::rLimpar() {
  // An already empty table skips the reset, which would make the view drop its state for nothing.
  if (linhas_.isEmpty()) return;
  beginResetModel();
  linhas_.clear();
  endResetModel();
}

void TModeloTEXTOs::rAlinhar(qint32 Coluna, Qt::Alignment Alinhamento) { alinhamentos_.insert(Coluna, Alinhamento); }

QString TModeloTEXTOs::rTexto(qint32 Linha, qint32 Coluna) const {
  if (Linha < 0 || Linha >= linhas_.size() || Coluna < 0 || Coluna >= titulos_.size()) return {};
  // A row may be shorter than the titles; value gives an empty text there.
  return linhas_.at(Linha).value(Coluna);
}

TModeloTEXTOs* TModeloTEXTOs::rDe(const QAbstractItemView* Vista) {
  return Vista ? qobject_cast<TModeloTEXTOs*>(Vista->model()) : nullptr;
}

// A valid parent is a cell, and cells of a flat table have no children.
int TModeloTEXTOs::rowCount(const QModelIndex& Pai) const { return Pai.isValid() ? 0 : int(linhas_.size()); }

int TModeloTEXTOs::columnCount(const QModelIndex& Pai) const { return Pai.isValid() ? 0 : int(titulos_.size()); }

QVariant TModeloTEXTOs::data(const QModelIndex& Indice, int Papel) const {
  if (!Indice.isValid()) return {};
  if (Papel == Qt::DisplayRole) return rTexto(Indice.row(), Indice.column());
  if (Papel == Qt::TextAlignmentRole) {
    const auto a = alinhamentos_.constFind(Indice.column());
    if (a != alinhamentos_.constEnd()) return QVariant::fromValue(*a);
  }
  return {};
}

QVariant TModeloTEXTOs::headerData(int Secao, Qt::Orientation Orientacao, int Papel) const {
  if (Orientacao == Qt::Horizontal && Papel == Qt::DisplayRole) return titulos_.value(Secao);
  return QAbstractTableModel::headerData(Secao, Orientacao, Papel);
}

QTableView* rNovaVISTAtextos(QWidget* Dono, const QString& Nome) {
  auto* v = new QTableView(Dono);
  v->setObjectName(Nome);
  // setModel takes no ownership, so the view is made the model's parent and destroys it with
  // itself.
  v->setModel(new TModeloTEXTOs(v));
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->verticalHeader()->hide();
  return v;
}
