#pragma once
// The model under the data grid: the rows its query holds (one page) and the columns
// of its definitions, read straight from the query's dataset, so a page shows without
// being copied. Numeric columns display through the grid's number mask; marked rows
// are painted as selected.
#include <QAbstractTableModel>

class TDBG;
class TDataSet;

class TDBGmodelo : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TDBGmodelo(TDBG* Grid);

  int rowCount(const QModelIndex& Pai = {}) const override;
  int columnCount(const QModelIndex& Pai = {}) const override;
  QVariant data(const QModelIndex& Indice, int Papel) const override;
  QVariant headerData(int Secao, Qt::Orientation Orientacao, int Papel) const override;
  Qt::ItemFlags flags(const QModelIndex& Indice) const override;
  bool setData(const QModelIndex& Indice, const QVariant& Valor, int Papel) override;

  // The rows or the columns changed: everything is read again.
  void rRecarregar();
  // The values changed, the rows did not.
  void rValoresMUDARAM();
  // The dataset position of each column's field (-1 when the dataset lacks it).
  qint32 rCampoDAcoluna(qint32 Coluna) const { return campos_.value(Coluna, -1); }
  TDataSet* rDataSet() const;

private:
  TDBG* grid_;
  QList<qint32> campos_;
  QStringList mascaras_;  // the number mask of each "N" column; empty for the others
  qint32 linhas_ = 0;
};
