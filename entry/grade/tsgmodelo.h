#pragma once
// The cells of the string grid and the delegate that edits them. The model keeps every
// cell of the grid in the grid's own coordinates: row 0 holds the titles, the totals
// rows and their separators follow, column 0 holds the row numbers; the fixed rows and
// columns are shown as read-only cells in the colours of a header.
#include "core/types.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <functional>

class TSG;

// What a cell of that width can show of a text: its first line, cut a little beyond the
// width (no character is narrower than a pixel), so that painting a very long text
// measures only what fits.
QString rLinhaVISIVEL(const QString& Texto, qint32 Largura);

class TSGmodelo : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TSGmodelo(QObject* Pai = nullptr);

  // Size of the grid, cells kept where they still fit.
  void rDimensionar(qint32 Linhas, qint32 Colunas);
  qint32 Linhas() const { return qint32(celulas.size()); }
  qint32 Colunas() const { return colunas; }

  // The cell's text; "" outside the grid.
  QString Cells(qint32 Col, qint32 Row) const;
  // Writes the cell (nothing outside the grid).
  void setCells(qint32 Col, qint32 Row, const QString& Texto);
  // The record a row was loaded from (its record number in the grid's table), "" for a
  // row typed or put in by the program. Nothing is shown of it.
  QString Registro(qint32 Row) const;
  void setRegistro(qint32 Row, const QString& Numero);

  // While a batch is open the cells written are announced to the views once, when the
  // outermost batch ends (one change over the rectangle they cover), instead of once
  // per cell: a grid loading a hundred rows writes thousands of cells.
  class Lote {
  public:
    explicit Lote(TSGmodelo* Modelo);
    ~Lote();
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;

  private:
    TSGmodelo* modelo_;
  };

  qint32 FixedRows = 1;
  qint32 FixedCols = 1;
  // Whether the data cell at (Col, Row) takes typing; unset: every data cell does.
  std::function<bool(qint32 Col, qint32 Row)> Editavel;
  // Columns shown right-aligned (numbers).
  ArrayBOOLEAN AlinharDIREITA;

  int rowCount(const QModelIndex& Pai = {}) const override;
  int columnCount(const QModelIndex& Pai = {}) const override;
  QVariant data(const QModelIndex& Indice, int Papel) const override;
  bool setData(const QModelIndex& Indice, const QVariant& Valor, int Papel) override;
  Qt::ItemFlags flags(const QModelIndex& Indice) const override;

  bool Fixa(qint32 Col, qint32 Row) const { return Row < FixedRows || Col < FixedCols; }

private:
  void anunciarLOTE();

  QList<QStringList> celulas;
  QStringList registros;  // one per row
  qint32 colunas = 0;
  // The open batches and the rectangle written in them (empty while Linha1 < Linha0).
  qint32 lotes = 0;
  qint32 loteLinha0 = 0, loteLinha1 = -1, loteColuna0 = 0, loteColuna1 = -1;
};

// The cell editor: a line edit with the column's edit mask (none for numbers). Every
// key the editor receives runs the grid's key steps first; each change of its text is
// written into the cell at once, so the grid always reads what the user sees.
class TSGdelegado : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit TSGdelegado(TSG* Grade);

  QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override;
  void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override;
  void setModelData(QWidget* Editor, QAbstractItemModel* Modelo, const QModelIndex& Indice) const override;
  void destroyEditor(QWidget* Editor, const QModelIndex& Indice) const override;
  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override;

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  TSG* grade;
};
