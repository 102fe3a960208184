#pragma once
// The printer set-up dialogs of the report screens. TfrmConfigPRN picks the printer,
// the paper, the copies and a page range, applies printer and paper to the application's
// printer and can keep printer and paper for one report screen in Rodavo2.INI (section
// SalvarComo, keys "IMPRESSORA" and "TAMANHOdoPAPEL"). TfrmConfigPRNalfa is its twin
// with a lettered range. Both are made at start-up and live until exit; the choice of
// an OK goes to InfoPRNsys and becomes the choice of the report screen of SalvarComo
// (rEscolhaTELA), which that screen's reports print with (rEscolhaIMPRESSAO).
#include "core/types.h"
#include "entry/formulario.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmConfigPRN : public QDialog {
  Q_OBJECT
public:
  explicit TfrmConfigPRN(QWidget* Pai = nullptr);

  static FormularioDECLARADO rControles();

  QLabel* lImpressora = nullptr;
  QComboBox* ComboBoxImpressora = nullptr;
  QLabel* lTamanhoFOLHA = nullptr;
  QComboBox* ComboBoxTamanhoFolha = nullptr;
  QLabel* lCopias = nullptr;
  QLineEdit* MaskEditCopias = nullptr;
  QGroupBox* gbIntervalo = nullptr;
  QRadioButton* rbTudo = nullptr;
  QRadioButton* rbPaginas = nullptr;
  QLineEdit* MaskEditDe = nullptr;
  QLabel* lAte = nullptr;
  QLineEdit* MaskEditA = nullptr;
  QRadioButton* rbSelecao = nullptr;
  QLineEdit* MaskEditSelecao = nullptr;
  QPushButton* sbOK = nullptr;
  QPushButton* sbCancel = nullptr;
  QPushButton* sbSalvar = nullptr;

  QString SalvarComo;         // the Rodavo2.INI section of the screen being set up
  ArrayString ATamanhoFolha;  // the paper of each installed printer, by index

  // Copies "1", no selection, "Tudo", no range.
  virtual void rRestauraPadrao();
  virtual void FormShow();
  void FormActivate();
  virtual void sbOKClick();
  virtual void sbCancelClick();
  void sbSalvarClick();

  // The paper names, in the list's order.
  static QStringList rPAPEIs();
  // The boxes show the choice the screen of SalvarComo confirmed last, or the defaults.
  void rMostrarESCOLHA();

protected:
  // Whether a typed character is taken by the range and copies boxes.
  virtual bool rAceitar(QChar& c) const;
  // The printer the list shows before a saved one (the current one here).
  virtual QString rImpressoraINICIAL() const;
  void rLigar();
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

  // InfoPRNsys becomes the choice of the screen of SalvarComo.
  void rGuardarESCOLHA();

private:
  bool Ativando = false;
  QHash<QString, QString> PapelORIGINAL;  // each printer's paper when the dialog first read it
};

class TfrmConfigPRNalfa : public TfrmConfigPRN {
  Q_OBJECT
public:
  explicit TfrmConfigPRNalfa(QWidget* Pai = nullptr);

  QRadioButton* rbTudoAZ = nullptr;   // "Tudo (A...Z)"
  QRadioButton* rbTudo199 = nullptr;  // "Tudo (1..99)"

  void rRestauraPadrao() override;
  void sbOKClick() override;
  void sbCancelClick() override;

protected:
  bool rAceitar(QChar& c) const override;
  QString rImpressoraINICIAL() const override;
};

// The two dialogs, made at start-up (rCriarDIALOGOsIMPRESSORA) or on first use.
extern QPointer<TfrmConfigPRN>& frmConfigPRN;
extern QPointer<TfrmConfigPRNalfa>& frmConfigPRNalfa;
// Makes both dialogs when missing.
void rCriarDIALOGOsIMPRESSORA();
// The dialog's defaults, and the shared choice set to the whole report, one copy.
void rRestaurarIMPRESSORA();
// Opens the set-up (not modal) for the section.
void rExibirConfigPRN(const QString& Secao);
