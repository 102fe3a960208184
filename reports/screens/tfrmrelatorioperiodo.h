#pragma once
// The common ground of the period report screens: a form with its date range
// (Periodo) and print bar (PRNbar), whose print and preview run the screen's
// processing and then print or preview the report it filled. The screens add their
// option controls, their queries and their report components.
//
// rProcessamento builds the data and hands it to a report; any failure ends it with
// false and nothing is printed. Values reach the SQL bound by position, in the order
// of their markers. Results go to the screen's own work tables; nothing is written to
// the database.
#include "core/types.h"
#include "entry/formulario.h"

#include <QPointer>
#include <QWidget>

#include <map>

class TPeriodo;
class TPRNbar;
class TRelatorio;
class TRelatorioBASE;
class QTableView;
class TLeituraDADOS;
class TQs;
class TTs;
class TioTable;

class TfrmRELATORIOperiodo : public QWidget {
  Q_OBJECT
public:
  explicit TfrmRELATORIOperiodo(QWidget* Pai = nullptr);
  ~TfrmRELATORIOperiodo() override;

  TPeriodo* Periodo = nullptr;
  TPRNbar* PRNbar = nullptr;
  QString TituloATUAL;  // the title of the last processing

  // Builds the report; false when nothing is to be printed.
  virtual bool rProcessamento() = 0;
  // Processing, then print (preview) of the report it filled.
  void rImpressora();
  void rVideo();

  // The report the last processing filled: a report object or a frame.
  TRelatorio* RelatorioATUAL = nullptr;
  TRelatorioBASE* FrameATUAL = nullptr;

  // The control the show routine focuses.
  virtual QWidget* rPrimeiroCONTROLE() const;
  // Shows the screen (not modal) and focuses its first control.
  void rExibir();
  // A work table of the screen, kept between runs (null before its first fill).
  TTs*& rTrabalho(const QString& Nome);

protected:
  // rProcessamento, refused (told) when a read of it failed.
  bool processar();
  // Binds the bar's hooks to this screen's print and preview.
  void rLigarBARRA();
  // A declaration handle on a table, made on first use.
  TioTable& rTabela(const QString& Nome);
  // A copy of a work table into the work table Nome (made with an index on Campo) and
  // read in that column's order, first row; null when it could not be made.
  TTs* rOrdenarTRABALHO(const QString& Tabela, TTs& Origem, const QString& Nome, const QString& Campo);
  // The statement run in the table's own query, values bound by position; the query at
  // its first row, null when it did not open.
  TQs* rConsulta(const QString& Tabela, const QString& SQL, const ArrayString& Valores);

private:
  std::map<QString, TioTable*> Tabelas;
  std::map<QString, TTs*> Trabalhos;
};

// Report frames shown in the preview through the presenter, or printed on the printer.
void rPreviewFRAME(TRelatorioBASE& Frame);
void rPrintFRAME(TRelatorioBASE& Frame);

// The classes the report screens declare (the frames of the range and the print bar),
// registered with the form builder once.
void rRegistrarCLASSEsRELATORIO();

// A work table read again from its server, first row: a column filled into a table made
// empty keeps the kind of its values (dates print as dates).
void rRelerTRABALHO(TTs& Ts);

// The date texts of a range are read as dd/mm/yyyy.
QString rDataPARAM(const QString& Texto);

// Whether a dataset holds a real row (the placeholder of an empty work table is none).
bool rTemLINHAs(TLeituraDADOS& Dados);
// A screen grid showing every row of a dataset under its columns (field-definition
// strings); the dataset goes back to its first row.
void rMostrarGRADE(QTableView& Grade, TLeituraDADOS& Dados, const QStringList& Colunas);
// The grid's rows gone, its titles kept.
void rLimparGRADE(QTableView& Grade);
// A grid for the screen over a text model, read-only, whole rows selected.
QTableView* rNovaGRADE(QWidget* Dono, const QString& Nome, const QRect& Area);

// The list screens: made once (kept until exit), processed and previewed at once.
template <class T>
T* rListarTELA(QPointer<T>& Tela) {
  if (!Tela) Tela = new T;
  Tela->rVideo();
  return Tela.data();
}

// Makes the screen once (kept until exit) and shows it.
template <class T>
T* rExibirTELA(QPointer<T>& Tela) {
  if (!Tela) Tela = new T;
  Tela->rExibir();
  return Tela.data();
}
