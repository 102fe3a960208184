#pragma once
// The messages between the program's copies on the office network: a hidden form
// holding the mailslot that both sends and receives. The one message the copies act on
// is the automatic-code message "AC=" + table + "=" + field + "=" + code, which every
// receiver merges, newest first, into the list of used codes of that table and field in
// AutoCOD.INI of its program folder, so that its automatic numbering passes them over.
// The list keeps to 210 characters, its oldest codes dropped whole. The codes are safe
// in the database itself; the messages only spare a save the search for a free one.
//
// The slot is named after the running program's file (no folder, no extension) and
// stays open from the first broadcast to the end of the program. A received message is
// acted on only when it is exactly four parts: "AC", a catalogued table, one of that
// table's fields and a code of 1 to 18 digits; anything else is logged and ignored.
#include "core/types.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;
class TME;
class TmdMailSlot;

class TfrmMensagemREDE : public QWidget {
  Q_OBJECT
public:
  explicit TfrmMensagemREDE(QWidget* Pai = nullptr);

  QToolButton* spENVIAR = nullptr;
  QLabel* lMenREDE = nullptr;
  TME* dMenREDE = nullptr;
  TmdMailSlot* msMenREDE = nullptr;

  // The slot named after the program, opened unless it is open already. A slot that
  // does not open (another program holds its port) is said once on the log and to the
  // user; the workstation goes on without reception.
  void rIniciarMensagemREDE();
  // Sends the text to every copy; a second time 70 ms later.
  void rEnviarMensagemREDE(const QString& Mensagem);
  void spENVIARClick();
  void msMenREDEMessageAvail(QObject* Sender, const QString& Msg);

  // The slot name of the running program.
  static QString rNomeSLOT();

private:
  bool CanalAVISADO = false;  // a slot that did not open was reported
};

extern QPointer<TfrmMensagemREDE>& frmMensagemREDE;

// Makes the form when missing, opens its slot and sends the text.
void rMensagemREDEsys(const QString& Mensagem);
// Merges the automatic code into the list of the table and field in AutoCOD.INI of the
// program folder; false, with nothing written, for a message that is not a valid
// automatic-code message.
bool rMesclarAutoCODIGO(const QString& Mensagem);
