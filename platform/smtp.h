#pragma once
// Mail through libcurl. SMTP goes over TLS only: implicit TLS (smtps://) when the account
// asks for it, otherwise STARTTLS is required; certificates and host names are verified
// and nothing older than TLS 1.2 is accepted. Plain SMTP is allowed only to a loopback
// server that the account names for it. Header fields are refused when they hold a line
// break; non-ASCII header text is encoded, every recipient checked, and the message goes
// out as one UTF-8 MIME message with the existing files attached.
#include <QString>
#include <QStringList>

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
  QString error;
};

// The addresses of a list (";", "," and any blank, no-break blanks included, separate
// them). Answers false, and the first bad one in `bad`, when one is not a plain address.
bool mailAddresses(const QString& list, QStringList& addresses, QString* bad = nullptr);
// A header text: no CR, LF or other control character.
bool mailHeaderSafe(const QString& text);
// The header text as it is when ASCII, else as RFC 2047 encoded words (UTF-8, base64).
QByteArray mailEncodedWord(const QString& text);
// The whole message as it goes on the wire (CR LF line ends); an empty array and the
// reason in `error` when a header is refused.
QByteArray mailCompose(const MailMessage& message, QString* error = nullptr);

// Sends the message to every recipient of `to`.
MailResult smtpSend(const MailAccount& account, const MailMessage& message);
// Logs in to a POP3 server (for servers that want a POP3 log-in before SMTP).
MailResult pop3Login(const MailAccount& account);

}  // namespace platform
