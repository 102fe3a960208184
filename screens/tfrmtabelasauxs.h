#pragma once
// The raw table editor: 35 search grids, one per leaf page of a tree of page controls,
// over the rows of the auxiliary and document tables, typed into and deleted directly.
// Some grids export their table to a spreadsheet; three re-apply the stock effect of a
// note, an order or an entry note. It is reached only from the maintenance tool.
#include "entry/formulario.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QTabWidget;
class QToolButton;
class TEpcaGRID;

class TfrmTabelasAUXs : public QWidget {
  Q_OBJECT
public:
  explicit TfrmTabelasAUXs(QWidget* Pai = nullptr);

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();
  // Each grid's table and index ("fCLIENTE;oNUM_CLIENTE"), opened when its page is first
  // shown.
  static QStringList rOrigensGRADEs();

  QTabWidget* pcTABELAs = nullptr;
  // Every grid, in page order; named as the grids of the editor ("egCLIENTEs" ...).
  QList<TEpcaGRID*> Grades;
  TEpcaGRID* rGrade(const QString& Nome) const;
  // Shows the pages down to the grid.
  void rMostrarGRADE(TEpcaGRID* Grade);

  // The spreadsheet export of the grid that holds the button.
  void rToEXCEL(QToolButton* Sender);
  // The stock re-apply of the selected note, order or entry note.
  void rEstoqueNOTA(QToolButton* Sender);
  void rEstoquePEDIDO(QToolButton* Sender);
  void rEstoqueDIVERSOs(QToolButton* Sender);

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void estoque(TEpcaGRID* Grade, const QString& Campo, const QString& Selecione, const QStringList& Pergunta,
               const QString& Subtrair, const QString& Somar, const QString& Subtraido, const QString& Somado);
};

// The editor; it belongs to the modal window it was last opened from, and goes with it.
extern QPointer<TfrmTabelasAUXs>& frmTabelasAUXs;
// Makes the editor the first time and wires its buttons; every call shows it (not
// modal, and usable while the window it was opened from is modal).
void rShowTabelasAUXs();
