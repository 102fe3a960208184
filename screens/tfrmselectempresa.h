#pragma once
// Company selection ("Selecione  a  empresa  desejada .."): one installation may keep
// several companies in fEmpresa, and the position of a company among those numbered
// from 1 (in number order) is the server its tables live on. Choosing another company
// makes it current and points the catalogue's tables at its server.
#include "core/types.h"
#include "entry/formulario.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class TComboSELECTmf;
class TQs;

inline const QString TituloSELECTempresa = QStringLiteral("Selecione  a  empresa  desejada ..");
inline const QString PrefixoEMPRESAatual = QStringLiteral("Empresa  ATUAL : ");
// The companies the selection walks, numbered from 1.
inline const QString SQLempresasSYS =
    QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >=1 Order BY NUM_EMPRESA");

class TfrmSelectEMPRESA : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSelectEMPRESA(QWidget* Dono = nullptr);
  ~TfrmSelectEMPRESA() override;

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();

  TComboSELECTmf* csmfEMPRESAEMITENTE = nullptr;
  QPushButton* sbALTERAR = nullptr;
  QPlainTextEdit* mEmpresaATUAL = nullptr;
  QTimer TimerSHOW;
  qint32 NUM_EMPRESA = 0;             // the company chosen last
  QPointer<QPlainTextEdit> mEMPRESA;  // the main window's memo, when handed over
  std::unique_ptr<TQs> QsEMPRESA;     // the companies, standing on the current one

  // Reopens the companies; false when they cannot be read.
  bool rAbrirEMPRESAs();
  // Fills the choices, one item per company of the list query, the current one chosen
  // (when the form is shown; the menu build only prepares the form).
  void rPreencherESCOLHAs();
  // Switches to the company chosen, unless it is NumEMPRESA or is not found.
  void rAlterarEMPRESAsys(qint32 NumEMPRESA);
  void sbALTERARClick() { rAlterarEMPRESAsys(NUM_EMPRESA); }
  void TimerSHOWTimer();
};

// The company selection while the system runs (the main window's frmSelectEMPRESA);
// null until the first menu build.
TfrmSelectEMPRESA* rFormSELECTempresa();

// Makes the form when missing and stands it on the current company: the row at the
// company server's position (the last when it lies beyond).
void rIniSelectEMPRESA();
// Writes the current company's name into the memo: Prefixo + its company name, and
// with ComFANTASIA its trade name below; the longer the line, the smaller the font.
void rExibirEMPRESA(QPlainTextEdit* Memo, const QString& Prefixo, bool ComFANTASIA);
// The font size of a line of that length in the company memo.
qint32 rTamanhoFONTEempresa(qint32 Caracteres);
// The menu routine of "Selecionar EMPRESA": the form, modal, with the current company.
void rSelectEMPRESA();
