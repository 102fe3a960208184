#pragma once
// The maintenance tool: the repair operations a support technician runs on an
// installation (copies and restore, index and generator repair, clean-ups, numbering
// resets, remote support), on three pages with the tabs at the bottom. The buttons run
// the operations of screens/manutencao.h with the password typed on the form.
#include "entry/formulario.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDigite;
class TQueFILE;

class TfrmLibMP : public QDialog {
  Q_OBJECT
public:
  explicit TfrmLibMP(QWidget* Pai = nullptr);

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();

  QTabWidget* pcPAGINAs = nullptr;
  // First page.
  QPushButton* sbCopiaSYS = nullptr;
  QPushButton* sbLimparNUMEROnota = nullptr;
  QPushButton* sbAMMYYv3 = nullptr;
  QPushButton* sbTS = nullptr;
  QPushButton* sbCompactarCLIENTE = nullptr;
  QPlainTextEdit* mMENSAGEM = nullptr;
  QLineEdit* eEMPRESA = nullptr;
  QGroupBox* gbNotaXML = nullptr;
  // Second page.
  QPushButton* sbPRECOs = nullptr;
  QPushButton* sbResetTABLEs = nullptr;
  QPushButton* sbVerITENs = nullptr;
  QPushButton* sbENDERECOs = nullptr;
  QPushButton* sbZERAR = nullptr;
  QPushButton* sbTabelasAUX = nullptr;
  QPushButton* sbNCM = nullptr;
  QPushButton* sbRestauraFBK = nullptr;
  QPushButton* sbTabelasPRECO = nullptr;
  QPushButton* sbTabelasPRODUTOs = nullptr;
  TDigite* dSENHA = nullptr;
  TQueFILE* qfDirORIGEM = nullptr;
  // Third page.
  QPushButton* sbInsDLL = nullptr;
  QPushButton* sbApagarPRODUTOs = nullptr;
  QPushButton* sbREPETIDO = nullptr;
  QPushButton* sbCopiarPAGrec = nullptr;
  QPushButton* sbApagarNOTAsSEMvalor = nullptr;
  QPushButton* sbGENERATOR = nullptr;
  QPushButton* sbVerESTOQUE = nullptr;
  QPlainTextEdit* mMEMO = nullptr;

  // The first company's CNPJ or CPF digits.
  QString CNPJcpf;

  // Reads the first company, fills the memos and clears the password.
  void rPreparar();
  // The hand-over to the update utility; no button of the form runs it.
  void sbUpDATEClick();

private:
  QString rSenha() const;
};

// The form (made on first use, kept until exit).
extern TfrmLibMP*& frmLibMP;
// Makes the form and the data modules when missing, prepares it and shows it modally.
void rShowLibMP();
