#pragma once
// Mail through libcurl. SMTP goes over TLS only: implicit TLS (smtps://) when the account
// asks for it, otherwise STARTTLS is required; certificates and host names are verified
// and nothing older than TLS 1.2 is accepted. Plain SMTP is allowed only to a loopback
// server that the account names for it. Header fields are refused when they hold a line
// break; non-ASCII header text is encoded, every recipient checked, and the message goes
// out as one UTF-8 MIME message with the existing files attached.
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace platform {

struct MailAccount {
  QString host;
  int port = 0;  // 0 means 25 for SMTP and 110 for POP3
  QString user;
  QString password;           // handed to libcurl only, never logged
  bool login = true;          // authenticate with user and password
  bool implicitTls = false;   // smtps:// / pop3s://; else STARTTLS / STLS is required
  QString plainLoopbackHost;  // a loopback host that may be reached without TLS
  QString caFile;             // extra certificates to trust (empty: the system's)
  int timeoutMs = 7000;       // connection and each server answer
};

struct MailMessage {
  QString fromName;
  QString fromAddress;
  QString subject;
  QString to;       // addresses separated by ";", "," or blanks
  QString replyTo;  // the same, may be empty
  QString body;
  bool html = false;
  QStringList attachments;  // missing files are skipped, a repeated one attached once
};

struct MailResult {
  bool ok = false;
  bool cancelled = false;  // stopped by the caller's flag
  QString error;
};

// Stops a send or log-in under way from another thread: cancel() shuts the connection
// down, so that the call gives up at once and answers with `cancelled` set.
class MailCancel {
public:
  void cancel();
  bool cancelled() const { return flag_.load(); }
  // The connections the call has open; kept by the call itself.
  void addSocket(int socket);
  void removeSocket(int socket);

private:
  std::atomic<bool> flag_{false};
  std::mutex mutex_;
  QList<int> sockets_;
};

// The addresses of a list (";", "," and any blank, no-break blanks included, separate
// them). Answers false, and the first bad one in `bad`, when one is not a plain address.
bool mailAddresses(const QString& list, QStringList& addresses, QString* bad = nullptr);
// A header text: no CR, LF or other control character.
bool mailHeaderSafe(const QString& text);
// The header text as it is when ASCII, else as RFC 2047 encoded words (UTF-8, base64).
QByteArray mailEncodedWord(const QString& text);
// Whether the message may be composed: its headers hold no line break and its sender and
// recipients are plain addresses. Reads no file; false with the reason in `error`.
bool mailCheck(const MailMessage& message, QString* error = nullptr);
// The whole message as it goes on the wire (CR LF line ends); an empty array and the
// reason in `error` when a header is refused.
QByteArray mailCompose(const MailMessage& message, QString* error = nullptr);

// Sends the message to every recipient of `to`. Safe to call on any thread.
MailResult smtpSend(const MailAccount& account, const MailMessage& message, MailCancel* cancel = nullptr);
// Logs in to a POP3 server (for servers that want a POP3 log-in before SMTP).
MailResult pop3Login(const MailAccount& account, MailCancel* cancel = nullptr);

}  // namespace platform
