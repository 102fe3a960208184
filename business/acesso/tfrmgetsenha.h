#pragma once
// TfrmGetSENHA: the small modal dialog "Identificação" that collects a user name, a
// password and one value (the unit price a supervisor accepts for an item row). It
// checks nothing: after rShowGetSENHA the host reads dUSUARIO, dSENHA and dCAMPO, all
// empty when the dialog was not confirmed. rAutorizarPRECOsenha is the host's check of
// what was typed.
#include "entry/formulario.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class QTimer;
class TDigite;

class TfrmGetSENHA : public QDialog {
  Q_OBJECT
public:
  explicit TfrmGetSENHA(QWidget* Pai = nullptr);

  static FormularioDECLARADO rControles();

  TDigite* dUSUARIO = nullptr;
  TDigite* dSENHA = nullptr;
  TDigite* dCAMPO = nullptr;
  QPushButton* sbOK = nullptr;
  QPushButton* sbCANCELA = nullptr;
  QTimer* TimerGetSENHA = nullptr;

  // The value field takes the definition's label, type, size and decimals under the
  // field name CAMPO; the entries are cleared.
  void rPreparar(const QString& Definicao);
  // The three texts the host reads.
  QString rUsuario() const;
  QString rSenha() const;
  QString rValor() const;

  void sbOKClick();
  void sbCANCELAClick();
  void TimerGetSENHATimer();

protected:
  void closeEvent(QCloseEvent* Evento) override;
  void reject() override;

private:
  bool OK = false;
};

extern QPointer<TfrmGetSENHA>& frmGetSENHA;

// Opens the dialog modally for the field definition ("Preço;PRECO;N;12;2;"); the dialog
// is made on first use and kept.
void rShowGetSENHA(const QString& Definicao);

// The special right that lets a user accept prices below the minimum.
inline const QString MenuACEITAabaixoMINIMO =
    QStringLiteral("UTILSENHASPERMISSÕES ESPECIAISACEITA VALORES ABAIXO DO MINIMO");

// The hosts' check of a typed identification for a price below the minimum: the user
// must hold the special right in fISenha ("O  USUARIO  INFORMADO  NÃO  TEM  PERMISSÃO
// PARA  ESSA  OPÇÃO") and exist in fSenha with a password that verifies against the
// stored hash ("SENHA  OU  USUARIO  INCORRETO"). The message is shown and false given
// on any refusal. A password still kept in the older scrambled form passes once and is
// stored as a hash from then on; the stored value itself is never accepted as typed.
bool rAutorizarPRECOsenha(const QString& Usuario, const QString& Senha);
