#pragma once
// TfrmSenhaACESSOnew: the rights editor ("OPÇÕES  que  esse  usuário  pode  ACESSAR .."):
// the main menu as nested check boxes, with the four rights under every record-entry
// option; "Aplicar" makes the user's rows of fISenha say what is ticked, in one
// transaction (the register's, with the user, when the editor is docked there): the rows
// of options the menu does not show stay, and a row whose boxes say what it holds is not
// written. Menu paths are stored in capitals, as the rights check looks them up.
#include "core/types.h"
#include "entry/formulario.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;
class TCheckBoxMainMenu;

class TfrmSenhaACESSOnew : public QWidget {
  Q_OBJECT
public:
  explicit TfrmSenhaACESSOnew(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  QPushButton *sbCancel = nullptr, *sbAplicar = nullptr, *sbNone = nullptr, *sbALL = nullptr;
  TCheckBoxMainMenu* CheckBoxMainMenu = nullptr;
  QString Usuario;
  // Whether the user's rows were read: rights that could not be read are neither shown
  // as every right nor replaced.
  bool DireitosLIDOs = false;
  // Set by a host that keeps the user (the users' register): "Aplicar" runs it instead
  // of rSalvar, and the host writes the rights (rGravarDIREITOS) inside its save of the
  // user, so that the user and the rights are kept together or not at all.
  std::function<bool()> rAplicar;
  std::function<bool()> rCancelar;

  // Rebuilds the menu tree and ticks it from the user's rows (every option for a user
  // without rows).
  void rCarregar(const QString& NovoUSUARIO);
  // The rows of the ticked options: path in capitals, Cadastro, Alteracao, Pesquisa,
  // Exclusao.
  AArrayString rOpcoes() const;
  // Whether the rights may be written: a user is named and its rows were read;
  // otherwise the user is told (rows not read) and nothing is to be written.
  bool rPodeGRAVAR() const;
  // Writes the user's rows of the options shown as the boxes say, in one write scope
  // (joining an outer one that is open): an unchecked option's row goes, a checked one
  // gets a row or its changed rights; false when a write failed, with what was not kept
  // in Erro when the scope says it.
  bool rGravarDIREITOS(QString& Erro);
  // Replaces the user's rows on its own; false, with the reason said, when nothing was
  // kept.
  bool rSalvar();

  void sbALLClick();
  void sbNoneClick();
  void sbAplicarClick();
  void sbCancelClick();
};

extern QPointer<TfrmSenhaACESSOnew>& frmSenhaACESSOnew;
// Opens the editor (made on first use) for the user and shows it.
void rShowSenhaACESSOnew(const QString& Usuario);
