#pragma once
// Sending one e-mail message by SMTP (optionally after a POP3 log-in). The connection
// always goes over TLS: implicit TLS when TLS is asked for and the sender's domain is one
// of the TLS domains of the "EMAIL" section of Rodavo2.INI, else STARTTLS, which the
// server must offer. Only the loopback host named by the key "SMTPlocalSEMtls" of that
// section is reached without TLS. Headers holding a line break, and recipients that are
// no plain address, are refused. Nothing is shown or logged; the password never leaves
// the call except to the server.
#include "platform/smtp.h"

#include <QString>
#include <QStringList>

// The TLS domains of the settings ("DominioTLS1" to "DominioTLS3"), lower case, without
// the leading "@", in the order they are tried; empty ones left out.
QStringList rDominiosTLSemail();
// Whether implicit TLS applies to the user name: it holds "@" + one of those domains with
// at least three characters before the "@" (the name is lower-cased first).
bool rTLSimplicitoEMAIL(const QString& Usuario);
// The password of the sender accounts, from the built-in value store.
QString rSenhaEMAILenvio();

// Sends the message; True when the server accepted it.
// Linhas: the body when Html is empty ("VAZIO" as first line: an empty body).
// Destinos and ResponderPARA: address lists (";" "," or blanks between addresses).
// Usuario: the log-in name and the From and Sender address (lower-cased).
// PortaSMTP / PortaPOP: 0 means 25 / 110.
// Html: when not empty the body is HTML: the file of that name when it exists, else the
// text itself. Anexos: the files that exist are attached.
// One send made ready on the main thread (settings read there, no file read) and run on
// any thread: the POP3 log-in when asked, then SMTP, which composes the message with its
// files. Valida is false when a header or a recipient was refused (Erro says why): then
// nothing connects.
struct TentativaEMAIL {
  bool Valida = false;
  QString Erro;
  bool POPantesSMTP = false;
  platform::MailAccount Pop, Smtp;
  platform::MailMessage Mensagem;
};

// The arguments as rEnviarEMAILsmtp takes them.
TentativaEMAIL rPrepararEMAILsmtp(const QStringList& Linhas, const QString& NomeREMETENTE, const QString& Assunto,
                                  const QString& Destinos, const QString& Usuario, const QString& ResponderPARA,
                                  const QString& Senha, const QString& HostSMTP, const QString& HostPOP,
                                  qint32 PortaSMTP, qint32 PortaPOP, bool LoginSMTP, bool TLSsmtp, bool TLSpop,
                                  bool POPantesSMTP, const QStringList& Anexos, const QString& Html);
// Runs the send; another thread may set Cancelar to stop it.
platform::MailResult rExecutarEMAILsmtp(const TentativaEMAIL& Tentativa, platform::MailCancel* Cancelar = nullptr);

bool rEnviarEMAILsmtp(const QStringList& Linhas, const QString& NomeREMETENTE, const QString& Assunto,
                      const QString& Destinos, const QString& Usuario, const QString& ResponderPARA,
                      const QString& Senha, const QString& HostSMTP, const QString& HostPOP, qint32 PortaSMTP,
                      qint32 PortaPOP, bool LoginSMTP, bool TLSsmtp, bool TLSpop, bool POPantesSMTP,
                      const QStringList& Anexos, const QString& Html);
