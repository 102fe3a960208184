#pragma once
// TmdMailSlot: a named one-way datagram channel between the program's copies, on this
// machine and across the office network. A slot is a UDP port derived from the slot's
// name; opening binds it exclusively on every IPv4 address, so one process per machine
// holds a slot name. Messages are UTF-16LE texts ended by one zero character (2n + 2
// bytes) and arrive on the main thread through the text and byte events.
//
// Where messages go: EnviarMensagemMAILSLOT with the server "*" sends to the addresses
// of the [SISTEMA] key "MailslotDESTINOs" of Rodavo2.INI (addresses joined by ";";
// 127.0.0.1 when unset; a LAN broadcast address such as 192.168.0.255 reaches the
// office), with "." to this machine, and with any other text to that host. The ports
// start at the [SISTEMA] key "MailslotPORTA" (default 47100): a slot's port is that
// base plus a number from 0 to 899 computed from the upper-cased slot name.
#include "core/types.h"

#include <QObject>
#include <QPointer>

#include <stdexcept>

class QUdpSocket;

// The component's error.
class EmdMailSlot : public std::runtime_error {
public:
  explicit EmdMailSlot(const QString& Mensagem) : std::runtime_error(Mensagem.toStdString()) {}
};

using TmsMessageAvail = Callback<void(QObject* Sender, const QString& Msg)>;
using TmsBinMessageAvail = Callback<void(QObject* Sender, const char16_t* Data, qint32 Len)>;
using TNotifyEvent = Callback<void(QObject* Sender)>;

class TmdMailSlot : public QObject {
  Q_OBJECT
public:
  explicit TmdMailSlot(QObject* AOwner = nullptr);
  ~TmdMailSlot() override;

  // The largest message a datagram may hold (and the largest one taken).
  static constexpr qint32 MaiorMENSAGEM = 65532;

  bool Active() const { return FActive; }
  // True opens, false closes; errors of the opening raise EmdMailSlot.
  void SetActive(bool Value);
  QString Server() const { return FServer; }
  void SetServer(const QString& Value);
  QString Slot() const { return FSlot; }
  // A name differing only in letter case changes nothing.
  void SetSlot(const QString& Value);
  quint32 MaxSize() const { return FMaxSize; }
  void SetMaxSize(quint32 Value);
  // Renaming the component renames the slot unless the slot was set explicitly.
  void SetName(const QString& Nome);

  // The socket's descriptor; -1 while closed.
  qintptr Handle() const;
  // Datagrams waiting (0 while inactive) and the size of the next one.
  quint32 Waiting() const;
  quint32 NextSize() const;

  TNotifyEvent OnOpen, OnClose;
  TmsMessageAvail OnMessageAvail;
  TmsBinMessageAvail OnBinMessageAvail;

  // Opens the slot (an active one is closed first). Raises "Bad mailslot name",
  // "Mailslot already exists" (another process holds it) or "Cannot open mailslot".
  void Open();
  void Close();
  // Reads every waiting message and raises the events for each; a datagram above
  // MaiorMENSAGEM or MaxSize bytes is taken out and dropped.
  void ReadMessage();

  // The UDP port of a slot name (see the header's note).
  static quint16 rPortaSLOT(const QString& Slot);

private:
  bool FActive = false;
  quint32 FMaxSize = 0;
  QString FServer;
  QString FSlot;
  bool FSlotChanged = false;
  QPointer<QUdpSocket> socket_;
};

// Sends the text to the slot on the server ("*": the configured addresses, ".": this
// machine, else that host). True when every datagram went out whole; false for a text
// above 32752 characters (it would not fit a datagram), a bad slot name or an address
// that cannot be reached.
bool EnviarMensagemMAILSLOT(const QString& Server, const QString& Slot, const QString& Texto);
