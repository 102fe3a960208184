/*
 * Sends one message in two stages. rPrepararEMAILsmtp builds and checks the message and settles
 * hosts, ports and TLS from the arguments and the settings; rExecutarEMAILsmtp then works from
 * that finished value alone, so it can run on another thread. rEnviarEMAILsmtp does both in a row
 * on the calling thread.
 */
#include "business/correio/tfrmenviaremail.h"

#include "core/arquivos/inifiles.h"
#include "core/seguranca/valoresinternos.h"
#include "platform/smtp.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString SecaoEMAIL = QStringLiteral("EMAIL");

QString lerEMAIL(const QString& Chave) {
  QString Valor;
  rUTILlerINIsistema(SecaoEMAIL, Chave, Valor);
  return Valor.trimmed();
}

platform::MailAccount conta(const QString& Host, qint32 Porta, qint32 PortaPADRAO, const QString& Usuario,
                            const QString& Senha, bool Login, bool TLS) {
  platform::MailAccount c;
  c.host = Host;
  // Only 0 selects the default; other values pass through unchanged.
  c.port = Porta == 0 ? PortaPADRAO : Porta;
  c.user = Usuario;
  c.password = Senha;
  c.implicitTls = TLS && rTLSimplicitoEMAIL(Usuario);
  // A connection with implicit TLS logs in even when Login is false.
  c.login = Login || c.implicitTls;
  c.plainLoopbackHost = lerEMAIL(QStringLiteral("SMTPlocalSEMtls"));
  c.timeoutMs = 7000;
  return c;
}

}  // namespace

QStringList rDominiosTLSemail() {
  QStringList Dominios;
  for (int n = 1; n <= 3; ++n) {
    QString d = lerEMAIL(QStringLiteral("DominioTLS%1").arg(n)).toLower();
    // The "@" is removed because rTLSimplicitoEMAIL puts its own in front.
    if (d.startsWith(QLatin1Char('@'))) d.remove(0, 1);
    if (!d.isEmpty()) Dominios << d;
  }
  return Dominios;
}

bool rTLSimplicitoEMAIL(const QString& Usuario) {
  const QString Nome = Usuario.trimmed().toLower();
  // The position of "@" equals the number of characters before it: "abc" before it gives 3 and
  // matches, "ab" gives 2 and does not. A domain not found gives -1.
  for (const QString& Dominio : rDominiosTLSemail())
    if (Nome.indexOf(QLatin1Char('@') + Dominio) >= 3) return true;
  return false;
}

QString rSenhaEMAILenvio() { return rUTILvalorINTERNO(ValorSENHAemail); }

TentativaEMAIL rPrepararEMAILsmtp(const QStringList& Linhas, const QString& NomeREMETENTE, const QString& Assunto,
                                  const QString& Destinos, const QString& Usuario, const QString& ResponderPARA,
                                  const QString& Senha, const QString& HostSMTP, const QString& HostPOP,
                                  qint32 PortaSMTP, qint32 PortaPOP, bool LoginSMTP, bool TLSsmtp, bool TLSpop,
                                  bool POPantesSMTP, const QStringList& Anexos, const QString& Html) {
  const QString Nome = Usuario.trimmed().toLower();
  TentativaEMAIL t;
  platform::MailMessage& m = t.Mensagem;
  m.fromName = NomeREMETENTE;
  m.fromAddress = Nome;
  m.subject = Assunto;
  m.to = Destinos;
  m.replyTo = ResponderPARA;
  m.attachments = Anexos;
  if (!Html.isEmpty()) {
    m.html = true;
    QFile Arquivo(Html);
    // When the file is missing or cannot be opened, the argument itself becomes the body.
    if (QFileInfo(Html).isFile() && Arquivo.open(QIODevice::ReadOnly))
      m.body = QString::fromUtf8(Arquivo.readAll());
    else
      m.body = Html;
  } else if (Linhas.value(0) != QLatin1String("VAZIO")) {
    // An empty list gives an empty first line, not the marker, so the body is then just the
    // closing line breaks.
    m.body = Linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n \r\n");
  }
  // A refused header or recipient stops here, before any connection. The files are read
  // and encoded by the send itself, on the thread that runs it.
  t.Valida = platform::mailCheck(m, &t.Erro);
  t.POPantesSMTP = POPantesSMTP;
  // POP3 servers log in with TLS whenever asked: implicit by domain, else STLS.
  if (POPantesSMTP) t.Pop = conta(HostPOP.toLower(), PortaPOP, 110, Nome, Senha, true, TLSpop);
  t.Smtp = conta(HostSMTP.toLower(), PortaSMTP, 25, Nome, Senha, LoginSMTP, TLSsmtp);
  return t;
}

platform::MailResult rExecutarEMAILsmtp(const TentativaEMAIL& Tentativa, platform::MailCancel* Cancelar) {
  if (!Tentativa.Valida) return {false, false, Tentativa.Erro};
  if (Tentativa.POPantesSMTP) {
    const platform::MailResult r = platform::pop3Login(Tentativa.Pop, Cancelar);
    // A failed or cancelled POP3 log-in ends the attempt before SMTP is contacted.
    if (!r.ok) return r;
  }
  return platform::smtpSend(Tentativa.Smtp, Tentativa.Mensagem, Cancelar);
}

bool rEnviarEMAILsmtp(const QStringList& Linhas, const QString& NomeREMETENTE, const QString& Assunto,
                      const QString& Destinos, const QString& Usuario, const QString& ResponderPARA,
                      const QString& Senha, const QString& HostSMTP, const QString& HostPOP, qint32 PortaSMTP,
                      qint32 PortaPOP, bool LoginSMTP, bool TLSsmtp, bool TLSpop, bool POPantesSMTP,
                      const QStringList& Anexos, const QString& Html) {
  return rExecutarEMAILsmtp(rPrepararEMAILsmtp(Linhas, NomeREMETENTE, Assunto, Destinos, Usuario, ResponderPARA, Senha,
                                               HostSMTP, HostPOP, PortaSMTP, PortaPOP, LoginSMTP, TLSsmtp, TLSpop,
                                               POPantesSMTP, Anexos, Html))
      .ok;
}
