#pragma once
// The report object of a search grid. The grids of the data-entry framework print
// their rows through it without knowing the report library: the program installs the
// maker at start-up; without one the grid has no report object and says so.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TQs;

class IRelatorioGRID {
public:
  virtual ~IRelatorioGRID() = default;
  // The hidden label the grid's form holds (it owns the object).
  virtual QWidget* rControle() = 0;
  // The columns: field-definition texts, one per column.
  virtual void rSetCAMPOS(const QStringList& Campos) = 0;
  virtual QStringList rCAMPOS() const = 0;
  // The fields left out of the totals, each followed by ";".
  virtual void rSetSemTOTAL(const QString& SemTOTAL) = 0;
  // Landscape pages.
  virtual void rSetPaisagem(bool Paisagem) = 0;
  // Builds the report over the opened query with a title; then preview or print.
  virtual void rRelatorio(TQs& QsORIGEM, const QString& Cabecario) = 0;
  virtual void rPreview() = 0;
  virtual void rPrint() = 0;
};

using FabricaRELATORIOgrid = std::function<IRelatorioGRID*(QWidget* Dono)>;

// Installs the maker (an empty one removes it).
void rDefinirFABRICArelatorioGRID(const FabricaRELATORIOgrid& Fabrica);
// A new report object owned by Dono; null, with a logged note, when none is installed.
IRelatorioGRID* rNovoRELATORIOgrid(QWidget* Dono);
