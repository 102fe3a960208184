#pragma once
// TfrmDadosEMAIL ("Dados / enviar  EMAIL"): the screen through which a quote, an order
// or a music programme leaves the system by e-mail. The document's form writes its
// files into "EMAILs/" of the program folder, then opens this form with the subject,
// the recipients (several in one text, three no-break spaces between them), a picture
// and a PDF. The user checks recipients and attachments, may add a text, and sends
// through the desktop's mail client or by SMTP with the sender accounts of the "EMAIL"
// section of Rodavo2.INI. The form is made on first use and kept until exit.
//
// Settings of [EMAIL] read here (none has a built-in value; nothing is shown or logged):
//   "HostSMTP", "HostPOP", "PortaSMTP" (587 when unset), "PortaPOP" (110 when unset),
//   "ContaA" ... "ContaZ" the sender account of each first letter of the company name
//   (the letter G uses "ContaX"), "ContaRESERVA1" ... "ContaRESERVA3" tried after it,
//   "FoneSUPORTE" the telephone of the automatic footer.
// The accounts' password is number 41 of the built-in value store.
#include "core/types.h"
#include "entry/formulario.h"
#include "platform/ticker.h"

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TDigCOMBO;
class TDigite;
class TDigMEMO;
class TDigMEMOsg;
class TDigSGbotoes;

class TfrmDadosEMAIL : public QWidget {
  Q_OBJECT
public:
  explicit TfrmDadosEMAIL(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dFilePDF = nullptr, *dFOTO = nullptr;
  QPlainTextEdit* mMENSAGEM = nullptr;
  TDigCOMBO* dcEMAIL = nullptr;
  TDigSGbotoes* dsgFILEsANEXOs = nullptr;
  TDigMEMOsg* dmEMAILdestino = nullptr;
  TDigMEMO* dmCorpoEMAIL = nullptr;
  QPlainTextEdit* mCorpoEMAIL = nullptr;
  QGroupBox* gbOPCs = nullptr;
  QRadioButton *rbXML = nullptr, *rbPDF = nullptr, *rbJPG = nullptr, *rbPDFeJPG = nullptr, *rbTODOs = nullptr,
               *rbXMLePDFeZIP = nullptr, *rbZIP = nullptr, *rbTXT = nullptr;
  QPushButton *sbEnviarOutLOOK = nullptr, *sbEnviarSMTP = nullptr;
  QLabel* mEnviando = nullptr;
  platform::Ticker TimerEMAIL;

  QString ASSUNTO;
  ArrayString EMAILs;
  ArrayString ANEXOs;
  ArrayString LINHAsTEXTO;
  QString PathFILExml;
  QString ZIPpathFILE;
  // The company's own text was added to dmCorpoEMAIL in this opening.
  bool TextoEMPRESAmostrado = false;

  // ---- opening
  void rExibirTUDO();
  void rGetEMAILempresa();
  void rEmpresaEMITENTE();
  void rShowLOCAL(const QString& Assunto, bool Modal, bool Exibir);
  // ---- sending
  void rTextoEMAIL();
  void rTextoEMAILempresa();
  void rIniENVIARemail();
  void sbEnviarOutLOOKClick();
  void sbEnviarSMTPClick();
  void TimerEMAILTimer();

  // The sender account of the company's legal name: its first letter without accent,
  // lower case; "g" takes the x account; anything but a letter the a account.
  static QChar rLetraCONTA(const QString& RazaoSOCIAL);
  // The address of that letter's account from the settings (empty when unset).
  static QString rContaEMAILenvio(const QString& RazaoSOCIAL);
  // The recipients text split at three no-break spaces, blanks dropped, lower case.
  static ArrayString rDestinos(const QString& Texto);

protected:
  void closeEvent(QCloseEvent* Evento) override;

private:
  void rMostrarESTADO(const QString& Texto, const QColor& Cor);
};

extern QPointer<TfrmDadosEMAIL>& frmDadosEMAIL;

// Opens the form, not modal.
void rShowDadosEMAIL(const QString& Assunto, const QString& Destinos, const QString& FOTO, const QString& FilePDF);
// The same, modal when Modal is set.
void rShowDadosEMAILmodal(const QString& Assunto, const QString& Destinos, const QString& FOTO, const QString& FilePDF,
                          bool Modal);
void rIniDadosEMAIL(const QString& Assunto, const QString& Destinos, const QString& FOTO, const QString& FilePDF,
                    bool Modal);

// Sends by SMTP through the sender accounts in their order (the company's letter
// account, then the reserves), stopping at the first success: 1 sent, 0 every account
// failed, -1 no host or account is set. The sender's name is the company's trade name
// (its legal name when that is empty).
int rEnviarEMAILcontas(const ArrayString& Linhas, const QString& Assunto, const ArrayString& Destinos,
                       const ArrayString& Anexos);
// The direct send of the desktop mail path (installed at start-up): the same, with an
// empty body when SemCORPO.
int rEnviarDIRETOemail(const ArrayString& Linhas, const QString& Assunto, const ArrayString& Destinos,
                       const ArrayString& Anexos, bool SemCORPO);
