#pragma once
// TfrmDadosEMAIL ("Dados / enviar  EMAIL"): the screen through which a quote, an order
// or a music programme leaves the system by e-mail. The document's form writes its
// files into "EMAILs/" of the program folder, then opens this form with the subject,
// the recipients (several in one text, three no-break spaces between them), a picture
// and a PDF. The user checks recipients and attachments, may add a text, and sends
// through the desktop's mail client or by SMTP with the sender accounts of the "EMAIL"
// section of Rodavo2.INI. "Enviar  apenas  o  texto  do  email" sends the text alone.
// A send through the accounts (the SMTP button, and the mail-client button when an
// account is set) runs on a thread of its own: the form shows how long it has been
// trying and which account, offers to cancel, and says how it ended. The form is made
// on first use and kept until exit.
//
// Settings of [EMAIL] read here (none has a built-in value; nothing is shown or logged):
//   "HostSMTP", "HostPOP", "PortaSMTP" (587 when unset), "PortaPOP" (110 when unset),
//   "ContaA" ... "ContaZ" the sender account of each first letter of the company name
//   (the letter G uses "ContaX"), "ContaRESERVA1" ... "ContaRESERVA3" tried after it,
//   "FoneSUPORTE" the telephone of the automatic footer.
// The accounts' password is number 41 of the built-in value store.
#include "business/correio/tfrmenviaremail.h"
#include "core/types.h"
#include "entry/formulario.h"
#include "platform/ticker.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QThread;
class TDigCOMBO;
class TDigite;
class TDigMEMO;
class TDigMEMOsg;
class TDigSGbotoes;

class TfrmDadosEMAIL : public QWidget {
  Q_OBJECT
public:
  explicit TfrmDadosEMAIL(QWidget* Pai = nullptr);
  ~TfrmDadosEMAIL() override;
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
  QPushButton *sbEnviarOutLOOK = nullptr, *sbEnviarSMTP = nullptr, *sbCancelarENVIO = nullptr;
  QLabel* mEnviando = nullptr;
  platform::Ticker TimerEMAIL;
  // Refreshes the state shown while a send is under way.
  platform::Ticker TimerPROGRESSO;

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
  void sbCancelarENVIOClick();
  void TimerEMAILTimer();
  // A send through the sender accounts is under way.
  bool rEnviando() const { return Trabalho != nullptr; }

  // The sender account of the company's legal name: its first letter without accent,
  // lower case; "g" takes the x account; anything but a letter the a account.
  static QChar rLetraCONTA(const QString& RazaoSOCIAL);
  // The address of that letter's account from the settings (empty when unset).
  static QString rContaEMAILenvio(const QString& RazaoSOCIAL);
  // The recipients text split at three no-break spaces, blanks dropped, lower case.
  static ArrayString rDestinos(const QString& Texto);

signals:
  // A send through the sender accounts ended: 1 sent, 0 every account failed, -1 no
  // account is set, 2 cancelled.
  void EnvioTERMINADO(int Resultado);

protected:
  void closeEvent(QCloseEvent* Evento) override;

private:
  void rMostrarESTADO(const QString& Texto, const QColor& Cor);
  // There is something to send: an attachment, or the text when that is the option.
  bool rHaENVIO() const;
  // Starts the send through the sender accounts; false (nothing started) when no host
  // or account is set.
  bool rIniciarENVIO(const ArrayString& Destinos);
  void rProgressoENVIO();
  void rFimENVIO(int Resultado);

  QThread* Trabalho = nullptr;
  std::shared_ptr<platform::MailCancel> Cancelar;
  std::shared_ptr<std::atomic<int>> ContaATUAL;  // 1-based, written by the send's thread
  qsizetype QuantasCONTAs = 0;
  QElapsedTimer Decorrido;
};

extern QPointer<TfrmDadosEMAIL>& frmDadosEMAIL;

// Opens the form, not modal.
void rShowDadosEMAIL(const QString& Assunto, const QString& Destinos, const QString& FOTO, const QString& FilePDF);
// The same, modal when Modal is set.
void rShowDadosEMAILmodal(const QString& Assunto, const QString& Destinos, const QString& FOTO, const QString& FilePDF,
                          bool Modal);
void rIniDadosEMAIL(const QString& Assunto, const QString& Destinos, const QString& FOTO, const QString& FilePDF,
                    bool Modal);

// The sends of a message through the sender accounts, one per account in their order
// (the company's letter account, then the reserves); empty when no host or account is
// set. The sender's name is the company's trade name (its legal name when that is empty).
QList<TentativaEMAIL> rTentativasEMAILcontas(const ArrayString& Linhas, const QString& Assunto,
                                             const ArrayString& Destinos, const ArrayString& Anexos);
// Sends by SMTP through those accounts, stopping at the first success: 1 sent, 0 every
// account failed, -1 no host or account is set.
int rEnviarEMAILcontas(const ArrayString& Linhas, const QString& Assunto, const ArrayString& Destinos,
                       const ArrayString& Anexos);
// The direct send of the desktop mail path (installed at start-up): the same, with an
// empty body when SemCORPO.
int rEnviarDIRETOemail(const ArrayString& Linhas, const QString& Assunto, const ArrayString& Destinos,
                       const ArrayString& Anexos, bool SemCORPO);
