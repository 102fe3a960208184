#pragma once
// The first-run set-up ("Informe  a  configuração  INICIAL  do  SISTEMA"), shown by the
// start-up when the program folder has no configuration file: the menu options the
// company uses, the work, temporary and local folders, the administrator, and the
// main database server. OK writes the configuration file and "V2MENU.MI"; closing the
// form any other way writes neither, so the next start shows it again.
#include "core/types.h"
#include "entry/formulario.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDADOsCONFIGURACAO;
class TDigite;
class TCheckBoxMainMenu;
class TQuePASTA;

inline const QString TituloINICIARsys = QStringLiteral("Informe  a  configuração  INICIAL  do  SISTEMA");
inline const QString ConfirmaOPCOESsys = QStringLiteral("Confirma  as  OPÇÕES  SELECIONADAS ..");

// The text of "V2MENU.MI" for the options chosen: "MenuSYS\==\", then every element of
// every row followed by "\==\".
QString rTextoV2MENU(const AArrayString& Opcoes);

class TfrmIniciarSYS : public QDialog {
  Q_OBJECT
public:
  explicit TfrmIniciarSYS(QWidget* Dono = nullptr);

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();

  QTabWidget* pcINICIAR = nullptr;
  // "Opções  do  SISTEMA"
  QLabel* lbOPCOES = nullptr;
  TCheckBoxMainMenu* cbMainMENU = nullptr;
  QPushButton* sbSAIR = nullptr;
  QPushButton* sbPADRAO = nullptr;
  QPushButton* sbOK = nullptr;
  // "PASTAS  /  configurações"
  TQuePASTA* qpDirTRAB = nullptr;
  TQuePASTA* qpDirTEMP = nullptr;
  TQuePASTA* qpDirLOCAL = nullptr;
  QCheckBox* cbFazerBACKUP = nullptr;
  TDigite* dUsuario = nullptr;
  TDigite* dSenha = nullptr;
  // "AVANÇADO"
  QTabWidget* pcAVANCADO = nullptr;
  QPlainTextEdit* mLEIA = nullptr;
  QTabWidget* pcSERVIDORES = nullptr;
  TDADOsCONFIGURACAO* DADOsCONFIGURACAO1 = nullptr;

  // The options ticked, one row each: menu path, then insert, change, search and
  // delete as "S" or "N".
  AArrayString rOpcoesSELECT() const;
  void sbOKClick();

private:
  void FormCreate();
  void rSalvarMENUs();
  void rSetPastasPADRAO(const QString& Disco);
};

// Shows the first-run set-up modally (the start-up's first-run step).
void rExibirIniciarSYS();
