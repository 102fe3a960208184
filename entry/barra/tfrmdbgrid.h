#pragma once
// The small window of records that the month calendar opens for a day: one read-only
// grid over a dataset, columns from field definitions, closed when it loses the
// activation. Enter or a double click answer through the owner's hook; Esc closes; a
// typed character looks the first column up by its beginning.
#include "core/types.h"

#include <QAbstractTableModel>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QTableView;
#include "data/dataset.h"

// The rows of a dataset as a table, read row by row when shown.
class TModeloDATASET : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TModeloDATASET(QObject* Pai = nullptr) : QAbstractTableModel(Pai) {}

  // The dataset and the columns (fields, titles, type letters, number masks: empty for
  // none).
  void rDefinir(TDataSet* DataSet, const ArrayString& Campos, const ArrayString& Titulos, const ArrayString& Tipos,
                const ArrayString& Mascaras);
  // Reads the dataset's rows again.
  void rRecarregar();
  TDataSet* rDataSET() const { return dataset_; }

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
  QPointer<TDataSet> dataset_;
  ArrayString campos_, titulos_, tipos_, mascaras_;
  mutable QHash<int, QStringList> linhas_;
};

class TfrmDBGrid : public QWidget {
  Q_OBJECT
public:
  TfrmDBGrid();

  QTableView* DBGrid = nullptr;
  TModeloDATASET* Modelo = nullptr;
  TIPOprocedureMETHOD ChamarDBGridDblClick;

  // Columns from the definitions over the dataset; the window Largura wide and nine
  // lines high.
  void rIniDBGrid(const QString& Campos, TDataSet* TQgrid, const TIPOprocedureMETHOD& ChameDBGridDblClick,
                  qint32 Largura);
  // Under the point (Altura below it), or left of it and above it where the screen ends.
  void rIniPOS(QPoint XY, qint32 Altura);
  qint32 rAlturaLINHA() const;

protected:
  bool event(QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void DBGridDblClick();
};
