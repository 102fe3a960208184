/*
 * Sends short texts between running copies of the program and merges the codes they carry into a
 * local INI list. rMensagemREDEsys makes the form on first use, opens its slot and sends; the
 * opening must come first because it gives the slot the name that the sending reads. Incoming
 * texts arrive through the slot's event, are shown in the edit and go to rMesclarAutoCODIGO.
 * Failures to open, send or receive are caught and logged here, so a broadcast does not stop its
 * caller.
 */
#include "entry/rede/mensagemrede.h"

#include "core/catalogo/catalogo.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/lists.h"
#include "core/texto/texttools.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "entry/logentrada.h"
#include "entry/tme.h"
#include "entry/rede/tmdmailslot.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

TfrmMensagemREDE::TfrmMensagemREDE(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmMensagemREDE"));
  setWindowTitle(QStringLiteral("Enviar  mensagens  para  todos  os  computadores  na  REDE"));
  lMenREDE = new QLabel(QStringLiteral("Digite  a  mensagem  a  ser  enviada"), this);
  lMenREDE->setObjectName(QStringLiteral("lMenREDE"));
  lMenREDE->move(8, 8);
  dMenREDE = new TME(this);
  dMenREDE->setObjectName(QStringLiteral("dMenREDE"));
  dMenREDE->setGeometry(8, 28, 360, 22);
  spENVIAR = new QToolButton(this);
  spENVIAR->setObjectName(QStringLiteral("spENVIAR"));
  spENVIAR->setGeometry(376, 26, 26, 26);
  connect(spENVIAR, &QToolButton::clicked, this, [this] { spENVIARClick(); });
  msMenREDE = new TmdMailSlot(this);
  msMenREDE->setObjectName(QStringLiteral("msMenREDE"));
  msMenREDE->SetServer(QStringLiteral("."));
  msMenREDE->OnMessageAvail =
      TmsMessageAvail(this, [this](QObject* s, const QString& m) { msMenREDEMessageAvail(s, m); });
}

// Port and signature both depend on this name, so copies hear each other only while their files
// are named alike, letter case aside. Just the last extension is cut: "prog.v2.exe" gives
// "prog.v2".
QString TfrmMensagemREDE::rNomeSLOT() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void TfrmMensagemREDE::rIniciarMensagemREDE() {
  try {
    // Giving the same name again returns at once; a new name on an open slot closes and reopens
    // it, which can throw.
    msMenREDE->SetSlot(rNomeSLOT());
  } catch (...) {
    rUTILlogFALHA(lcEntrada, QStringLiteral("nomear o canal de mensagens ") + rNomeSLOT());
  }
  // An open slot is kept: reopening it would lose what arrives meanwhile.
  if (msMenREDE->Active()) return;
  try {
    msMenREDE->SetActive(true);
  } catch (const std::exception& e) {
    // Each broadcast tries again; the log and the user hear of it once. Sending goes on,
    // and the codes are kept apart by the database, so the program keeps working.
    if (CanalAVISADO) return;
    CanalAVISADO = true;
    const quint16 porta = TmdMailSlot::rPortaSLOT(rNomeSLOT());
    qCWarning(lcEntrada).noquote() << "canal de mensagens" << rNomeSLOT() << "(porta UDP" << porta
                                   << ") não abriu:" << e.what() << "- esta estação não recebe as mensagens das outras";
    // This is the text TmdMailSlot::Open throws for a port in use, so the two must change
    // together.
    const bool emUSO = QString::fromUtf8(e.what()) == QStringLiteral("Mailslot already exists");
    rMenSmallAVISO(QStringLiteral("A  PORTA  ") + QString::number(porta) +
                   (emUSO ? QStringLiteral("  DAS  MENSAGENS  ENTRE  ESTAÇÕES  ESTÁ  EM  USO  POR  OUTRO  PROGRAMA")
                          : QStringLiteral("  DAS  MENSAGENS  ENTRE  ESTAÇÕES  NÃO  PÔDE  SER  ABERTA")) +
                   QStringLiteral(" ..  ESTA  ESTAÇÃO  NÃO  RECEBERÁ  AS  MENSAGENS  DAS  OUTRAS ..  OS  CÓDIGOS  "
                                  "AUTOMÁTICOS  CONTINUAM  GARANTIDOS  PELO  BANCO  DE  DADOS"));
  }
}

void TfrmMensagemREDE::rEnviarMensagemREDE(const QString& Mensagem) {
  // The name is copied because the delayed send below runs after this method has returned.
  const QString slot = msMenREDE->Slot();
  try {
    EnviarMensagemMAILSLOT(QStringLiteral("*"), slot, Mensagem);
  } catch (...) {
    rUTILlogFALHA(lcEntrada, QStringLiteral("enviar a mensagem entre estações"));
  }
  // The second copy goes 70 ms later, the event loop running meanwhile.
  QTimer::singleShot(70, this, [slot, Mensagem] {
    try {
      // This copy is signed anew with its own time and random number, so a receiver that got the
      // first one does not refuse it as repeated.
      EnviarMensagemMAILSLOT(QStringLiteral("*"), slot, Mensagem);
    } catch (...) {
      rUTILlogFALHA(lcEntrada, QStringLiteral("enviar a segunda cópia da mensagem entre estações"));
    }
  });
}

void TfrmMensagemREDE::spENVIARClick() { rEnviarMensagemREDE(dMenREDE->text()); }

// Called from the loop in TmdMailSlot::ReadMessage. An exception leaving here would end that loop
// and lose the messages it has already taken from the queue.
void TfrmMensagemREDE::msMenREDEMessageAvail(QObject*, const QString& Msg) {
  try {
    dMenREDE->setText(Msg);
    rMesclarAutoCODIGO(Msg);
  } catch (...) {
    rUTILlogFALHA(lcEntrada, QStringLiteral("receber a mensagem entre estações"));
  }
}

bool rMesclarAutoCODIGO(const QString& Mensagem) {
  // "AC=T=F=57" gives the four parts AC, T, F and 57; one more "=" gives five and the message is
  // refused.
  const QStringList partes = Mensagem.split(u'=');
  static const QRegularExpression codigoVALIDO(QStringLiteral("^[0-9]{1,18}$"));
  // The count is tested first because the tests after it index the parts.
  const bool valida = partes.size() == 4 && partes[0] == QStringLiteral("AC") && rUTILindexTABELA(partes[1]) >= 0 &&
                      !partes[2].isEmpty() && rUTILcampoEXISTE(partes[1], partes[2]) &&
                      codigoVALIDO.match(partes[3]).hasMatch();
  if (!valida) {
    // Other free text, such as a message typed in the form, is passed over without a log line.
    if (partes.value(0) == QStringLiteral("AC") || partes.size() == 4)
      qCWarning(lcEntrada).noquote() << "mensagem de código automático recusada:" << rUTILtextoPARAlog(Mensagem);
    return false;
  }
  const QString arquivo = DirSYS + QStringLiteral("AutoCOD.INI");
  QString valor;
  rUTILlerINI(arquivo, partes[1], partes[2], valor);
  // The stored items reduced to their digits, each once (the first kept).
  ArrayString itens;
  rUTILsplit(itens, valor, QStringLiteral(";"));
  ArrayString filtrados;
  for (const QString& item : std::as_const(itens)) {
    QString digitos;
    for (QChar c : item)
      if (c >= u'0' && c <= u'9') digitos += c;
    if (!filtrados.contains(digitos)) filtrados << digitos;
  }
  // The list keeps to 210 characters by dropping its oldest codes whole.
  QString novo = partes[3] + QLatin1Char(';');
  for (const QString& item : std::as_const(filtrados)) {
    // Stops at the first code that does not fit, so a shorter but older one is not kept in its
    // place. New code 15 with items 12 and 7 gives "15;12;7;;".
    if (novo.size() + item.size() + 1 > 210) break;
    novo += item + QLatin1Char(';');
  }
  novo += QLatin1Char(';');
  rUTILgravarINI(arquivo, partes[1], partes[2], novo);
  return true;
}

void rMensagemREDEsys(const QString& Mensagem) {
  // The pointer is a QPointer, null again once the form is destroyed, so a later call makes a new
  // one.
  if (!frmMensagemREDE) {
    frmMensagemREDE = new TfrmMensagemREDE;
    frmMensagemREDE->setAttribute(Qt::WA_DontShowOnScreen);
    frmMensagemREDE->hide();
  }
  frmMensagemREDE->rIniciarMensagemREDE();
  frmMensagemREDE->rEnviarMensagemREDE(Mensagem);
}
