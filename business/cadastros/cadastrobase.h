#pragma once
// What the register forms of the business layer share: a page control whose first page
// holds the record's entries and whose last page the search grid over the main table,
// the edit bar at the bottom, and the grid handing a chosen row to the bar. Each form
// declares its own rows after the shared ones (rLinhasCADASTRO) and calls rLigarCADASTRO
// from its constructor.
#include "entry/formulario.h"

#include <QWidget>

class QTabWidget;
class TDigite;
class TEpcaBARRA;
class TEpcaGRID;

class TCadastroBASE : public QWidget {
  Q_OBJECT
public:
  explicit TCadastroBASE(QWidget* Pai = nullptr) : QWidget(Pai) {}

  QTabWidget* pcCADASTRO = nullptr;
  QWidget* tsDADOs = nullptr;     // the record's page
  QWidget* tsPESQUISA = nullptr;  // the search page (declared last by rLinhasPESQUISA)
  TEpcaBARRA* EpcaBARRA1 = nullptr;
  TEpcaGRID* egPESQUISA = nullptr;

  // The page control, the record's page (titled TituloDADOs) and the edit bar.
  static FormularioDECLARADO rLinhasCADASTRO(const QString& TituloDADOs, const PropriedadesCONTROLE& Barra);
  // The search page and its grid, declared after the form's own pages.
  static FormularioDECLARADO rLinhasPESQUISA(const QString& Titulo, const PropriedadesCONTROLE& Grade);

  // The first time the form is put to use (shown by its menu routine, or docked), what
  // it shows is a new record with nothing typed.
  void rEmUSO();

protected:
  // Lays the page control over the bar, binds the bar's quick search to the number
  // entry and the grid to the bar, and sizes the form.
  void rLigarCADASTRO(TDigite* Numero, int Largura, int Altura);

  void resizeEvent(QResizeEvent* Evento) override;
  // Typing not saved is given up only when the user says so; a form that closes comes
  // back as a new record on its first page.
  void closeEvent(QCloseEvent* Evento) override;

private:
  bool EmUSO = false;
};

// The buttons of the registers' search grids: search, filter, print, preview, type-in,
// first, last, previous, next, refresh and select.
quint32 rBotoesPESQUISAcadastro();
// The edit bar's buttons save, delete, first, last, previous, next and clear, plus
// those given.
uint rBotoesCADASTRO(std::initializer_list<int> Mais = {});

// The entries whose names the form gives keep them: their field definitions do not
// rename them after the field.
void rNomesPROPRIOs(FormularioDECLARADO& Tabela);

// A search grid over a statement with parameters: their values go in before the
// statement, whose first page the grid reads at once.
void rOrigemCOMparametros(TEpcaGRID* Grade, const QString& Origem, const QStringList& Parametros);

// Shows a register made on first use: in front, the focus on the entry (or the frame's
// edit). The form becomes the current form.
void rMostrarCADASTRO(QWidget* Form, QWidget* Foco);
