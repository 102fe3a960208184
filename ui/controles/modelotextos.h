#pragma once
// A read-only table of display texts for the screens' result grids: column titles, rows
// of texts and, where a screen wants it, one alignment per column. A load replaces
// everything in one reset, so the view lays out once however many rows come.
#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

class QAbstractItemView;
class QTableView;

class TModeloTEXTOs : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TModeloTEXTOs(QObject* Pai = nullptr) : QAbstractTableModel(Pai) {}

  // The titles and the rows; a short row shows blanks after its last text.
  void rCarregar(const QStringList& Titulos, QList<QStringList> Linhas);
  // New rows under the same titles.
  void rCarregar(QList<QStringList> Linhas);
  // Every row gone; the titles stay.
  void rLimpar();
  void rAlinhar(qint32 Coluna, Qt::Alignment Alinhamento);
  QString rTexto(qint32 Linha, qint32 Coluna) const;
  // The model of a view made by rNovaVISTAtextos; null for any other.
  static TModeloTEXTOs* rDe(const QAbstractItemView* Vista);

  int rowCount(const QModelIndex& Pai = QModelIndex()) const override;
  int columnCount(const QModelIndex& Pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& Indice, int Papel = Qt::DisplayRole) const override;
  QVariant headerData(int Secao, Qt::Orientation Orientacao, int Papel = Qt::DisplayRole) const override;

private:
  QStringList titulos_;
  QList<QStringList> linhas_;
  QHash<qint32, Qt::Alignment> alinhamentos_;
};

// A read-only view over a new text model, without row numbers.
QTableView* rNovaVISTAtextos(QWidget* Dono, const QString& Nome);
