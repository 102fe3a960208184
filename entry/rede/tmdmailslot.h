#pragma once
// TmdMailSlot: a named one-way datagram channel between the program's copies, on this
// machine and across the office network. A slot is a UDP port derived from the slot's
// name, bound on every IPv4 address and shared: every copy on this machine that opens
// the same name listens on it, and a message sent to this machine reaches them all.
// Messages are UTF-16LE texts ended by one zero character (2n + 2 bytes), followed by
// a signature: the send time and a keyed digest (HMAC-SHA256) of the slot name, the
// text and that time, with the key of the built-in value store (ValorCHAVEmensagens,
// which the start-up takes from the database, so that the workstations of one database
// share it; made at random on first use where the database cannot hold it, and then the
// same value must be set on every workstation that talks to this one). A datagram
// without a valid signature, or signed more than two minutes away from this machine's
// clock, or seen already, is dropped.
//
// The datagrams are read and checked on a thread of the slot's own; the checked
// messages reach the main thread through the text and byte events, at most
// TaxaMENSAGENS a second after a burst of RajadaMENSAGENS, the rest dropped and logged.
//
// Where messages go: EnviarMensagemMAILSLOT with the server "*" sends to the addresses
// of the [SISTEMA] key "MailslotDESTINOs" of Rodavo2.INI (addresses joined by ";";
// this machine when unset; a LAN broadcast address such as 192.168.0.255 reaches the
// office), with "." to this machine, and with any other text to that host. This
// machine is reached through the loopback broadcast address, so every copy listening
// hears it. The ports start at the [SISTEMA] key "MailslotPORTA" (default 47100): a
// slot's port is that base plus a number from 0 to 899 computed from the upper-cased
// slot name.
#include "core/types.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <stdexcept>

class QThread;
class LeitorMAILSLOT;
struct FilaMAILSLOT;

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

  // The largest message a datagram may hold (and the largest one taken), in bytes of
  // text with its zero character; the signature comes on top.
  static constexpr qint32 MaiorMENSAGEM = 65454;
  // The most messages handed to the main thread: a burst, then so many a second.
  static constexpr qint32 RajadaMENSAGENS = 400;
  static constexpr qint32 TaxaMENSAGENS = 200;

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
  // Checked messages waiting (0 while inactive) and the size of the next one.
  quint32 Waiting() const;
  quint32 NextSize() const;

  TNotifyEvent OnOpen, OnClose;
  TmsMessageAvail OnMessageAvail;
  TmsBinMessageAvail OnBinMessageAvail;

  // Opens the slot (an active one is closed first). Raises "Bad mailslot name",
  // "Mailslot already exists" (a program that does not share the port holds it) or
  // "Cannot open mailslot".
  void Open();
  void Close();
  // Raises the events for every checked message waiting; a message above
  // MaiorMENSAGEM or MaxSize bytes was dropped by the reader.
  void ReadMessage();

  // The UDP port of a slot name (see the header's note).
  static quint16 rPortaSLOT(const QString& Slot);

private:
  void entregar();

  bool FActive = false;
  quint32 FMaxSize = 0;
  QString FServer;
  QString FSlot;
  bool FSlotChanged = false;
  qintptr descritor_ = -1;
  QThread* leitura_ = nullptr;
  LeitorMAILSLOT* leitor_ = nullptr;
  std::shared_ptr<FilaMAILSLOT> fila_;
};

// Sends the text to the slot on the server ("*": the configured addresses, ".": this
// machine, else that host). True when every datagram went out whole; false for a text
// above 32726 characters (it would not fit a datagram), a bad slot name or an address
// that cannot be reached.
bool EnviarMensagemMAILSLOT(const QString& Server, const QString& Slot, const QString& Texto);

// The signed datagram of the text for the slot, stamped with the time given (ms since
// the epoch, UTC), and the check of one: true with the text when the signature holds
// and the stamp lies within two minutes of Agora.
QByteArray rDatagramaMAILSLOT(const QString& Slot, const QString& Texto, qint64 MomentoMS);
bool rConferirDatagramaMAILSLOT(const QString& Slot, const QByteArray& Dados, qint64 AgoraMS, QString& Texto);
