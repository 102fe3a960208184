/*
 * Builds e-mail messages and sends them by SMTP through libcurl, and checks a POP3 log-in the same
 * way. smtpSend composes the whole message in memory, sets up the connection with prepararCONEXAO,
 * adds sender, recipients and a reader over the text, and lets executar run it and turn the
 * outcome into a MailResult. pop3Login shares the same connection set-up and run. A MailCancel
 * links the call to whoever may stop it: it raises a flag that the callbacks ask for and shuts the
 * listed sockets down, so a blocked wait ends early.
 */
#include "platform/smtp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

#include <mutex>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// The message and how far libcurl has read it; `posicao` stays between 0 and the size of `dados`.
struct Leitura {
  QByteArray dados;
  qsizetype posicao = 0;
};

size_t lerMENSAGEM(char* buffer, size_t size, size_t n, void* origem) {
  auto* l = static_cast<Leitura*>(origem);
  // The smaller of the room and the rest: with 100 bytes, position 96 and room for 64, it copies
  // 4. The next call finds nothing left and answers 0, which ends the upload.
  const qsizetype quanto = qMin(qsizetype(size * n), l->dados.size() - l->posicao);
  if (quanto <= 0) return 0;
  memcpy(buffer, l->dados.constData() + l->posicao, size_t(quanto));
  l->posicao += quanto;
  return size_t(quanto);
}

// libcurl takes any other count than the one it passed as a write error, so the full size is
// answered although nothing is kept.
size_t descartar(char*, size_t size, size_t n, void*) { return size * n; }

// libcurl calls this while it connects, sends and waits for answers.
int progresso(void* cancelar, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // An answer other than 0 makes libcurl abort the transfer.
  return static_cast<const MailCancel*>(cancelar)->cancelled() ? 1 : 0;
}

// The connection's socket is made and closed here, so that a cancel can shut it down
// while libcurl waits on it.
curl_socket_t abrirSOCKET(void* cancelar, curlsocktype, curl_sockaddr* endereco) {
  auto* c = static_cast<MailCancel*>(cancelar);
  if (c->cancelled()) return CURL_SOCKET_BAD;
  const curl_socket_t s = ::socket(endereco->family, endereco->socktype | SOCK_CLOEXEC, endereco->protocol);
  if (s == CURL_SOCKET_BAD) return s;
  c->addSocket(s);
  // Asked again after the socket is listed: a cancel between the first question and addSocket did
  // not find it in the list and could not shut it down.
  if (c->cancelled()) ::shutdown(s, SHUT_RDWR);
  return s;
}

int fecharSOCKET(void* cancelar, curl_socket_t s) {
  // Out of the list before it closes: a cancel never shuts down a number reused meanwhile.
  static_cast<MailCancel*>(cancelar)->removeSocket(s);
  return ::close(s);
}

bool loopback(const QString& host) {
  // Only the name "localhost" and literal addresses count; no other name is looked up.
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress endereco(host);
  return !endereco.isNull() && endereco.isLoopback();
}

bool enderecoSIMPLES(const QString& endereco) {
  // Each part of the domain starts and ends with a letter or digit: "a@b-c" passes, "a@b-" does
  // not, and a domain without a dot is accepted. Spaces, commas, angle brackets and non-ASCII
  // letters have no place in it, so a matching address goes into a header or command as it stands.
  static const QRegularExpression forma(
      QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                     "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
  return endereco.size() <= 254 && forma.match(endereco).hasMatch();
}

// Base64 in lines of 76 characters.
QByteArray base64LINHAS(const QByteArray& dados) {
  const QByteArray b = dados.toBase64();
  QByteArray r;
  // Room for the text, two bytes for each full line's break and two for a last short line: 100
  // bytes become 136 characters in lines of 76 and 60, 140 bytes in all.
  r.reserve(b.size() + b.size() / 76 * 2 + 2);
  for (qsizetype i = 0; i < b.size(); i += 76) r += b.mid(i, 76) + "\r\n";
  return r;
}

// A file name for a Content-Disposition parameter.
QByteArray nomeARQUIVO(const QString& nome) {
  QString limpo = nome;
  // The name will stand between double quotes, where these two characters have a meaning of their
  // own.
  limpo.remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
  for (QChar& c : limpo)
    if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char('_');
  return mailEncodedWord(limpo);
}

// Owns the libcurl handle and the recipient list for one call and frees both at its end. It cannot
// be copied, as two owners would free the same handle, and libcurl keeps the address of `erro`.
// `curl` is null when the handle could not be made, so callers check it first.
struct Curl {
  CURL* curl = nullptr;
  curl_slist* lista = nullptr;
  char erro[CURL_ERROR_SIZE] = {0};
  Curl() {
    // The global set-up runs once per process, even when several threads send their first message
    // together.
    static std::once_flag iniciado;
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl = curl_easy_init();
  }
  ~Curl() {
    curl_slist_free_all(lista);
    if (curl) curl_easy_cleanup(curl);
  }
  Curl(const Curl&) = delete;
  Curl& operator=(const Curl&) = delete;
};

MailResult falha(const QString& erro) {
  MailResult r;
  r.error = erro;
  return r;
}

// The settings shared by SMTP and POP3: TLS required and verified, time-outs, log-in.
// Answers false when the account would go in clear to a server that is not its loopback one.
bool prepararCONEXAO(Curl& c, const MailAccount& conta, MailCancel* cancelar, const char* esquema,
                     const char* esquemaTLS, int portaPADRAO, QByteArray& url, QByteArray& usuario, QByteArray& senha,
                     QString& erro) {
  // Port 0 selects the caller's default: 25 for SMTP, 110 for POP3.
  const int porta = conta.port == 0 ? portaPADRAO : conta.port;
  const QString host = conta.host.trimmed().toLower();
  // A "/" would end the host part of the address built below and start its path.
  if (host.isEmpty() || !mailHeaderSafe(host) || host.contains(QLatin1Char('/'))) {
    erro = QStringLiteral("no valid mail server");
    return false;
  }
  // TLS is left out only when three things agree: the account does not ask for implicit TLS, it
  // names this same host as its plain one, and that host is the local machine. In all other cases
  // CURLUSESSL_ALL makes the call fail when the server offers no TLS.
  const bool semTLS = !conta.implicitTls && !conta.plainLoopbackHost.isEmpty() &&
                      host == conta.plainLoopbackHost.trimmed().toLower() && loopback(host);
  const QString h = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
  url =
      QStringLiteral("%1://%2:%3").arg(QLatin1String(conta.implicitTls ? esquemaTLS : esquema), h).arg(porta).toUtf8();
  curl_easy_setopt(c.curl, CURLOPT_PROTOCOLS_STR, conta.implicitTls ? esquemaTLS : esquema);
  curl_easy_setopt(c.curl, CURLOPT_USE_SSL, long(semTLS ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  curl_easy_setopt(c.curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(c.curl, CURLOPT_SSL_VERIFYPEER, 1L);
  // With 2, the certificate must also carry the name of the host, not just come from a known
  // authority.
  curl_easy_setopt(c.curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!conta.caFile.isEmpty()) {
    // libcurl keeps its own copy of the text.
    curl_easy_setopt(c.curl, CURLOPT_CAINFO, QFile::encodeName(conta.caFile).constData());
  }
  curl_easy_setopt(c.curl, CURLOPT_CONNECTTIMEOUT_MS, long(conta.timeoutMs));
  // This option counts whole seconds, so the limit is rounded up, with 1 as the least: 1500 ms
  // gives 2, and 0 gives 1 rather than libcurl's default.
  curl_easy_setopt(c.curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(qMax(1, (conta.timeoutMs + 999) / 1000)));
  // Together with the next option this stops a transfer that stays below one byte per second for
  // that long. It limits a standstill, not the total time, so a large message may take longer than
  // timeoutMs.
  curl_easy_setopt(c.curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c.curl, CURLOPT_LOW_SPEED_TIME, long(qMax(1, (conta.timeoutMs + 999) / 1000)));
  // Keeps libcurl from using signals for its time-outs, which would disturb other threads.
  curl_easy_setopt(c.curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c.curl, CURLOPT_ERRORBUFFER, c.erro);
  curl_easy_setopt(c.curl, CURLOPT_WRITEFUNCTION, descartar);
  // Each call has a connection of its own, closed (and its QUIT answered) before it returns.
  curl_easy_setopt(c.curl, CURLOPT_FORBID_REUSE, 1L);
  if (cancelar) {
    curl_easy_setopt(c.curl, CURLOPT_XFERINFOFUNCTION, progresso);
    curl_easy_setopt(c.curl, CURLOPT_XFERINFODATA, cancelar);
    // The progress callback is off by default; without this line a cancel would not be asked for
    // during the transfer.
    curl_easy_setopt(c.curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c.curl, CURLOPT_OPENSOCKETFUNCTION, abrirSOCKET);
    curl_easy_setopt(c.curl, CURLOPT_OPENSOCKETDATA, cancelar);
    curl_easy_setopt(c.curl, CURLOPT_CLOSESOCKETFUNCTION, fecharSOCKET);
    curl_easy_setopt(c.curl, CURLOPT_CLOSESOCKETDATA, cancelar);
  }
  if (conta.login) {
    // The user name is trimmed and put in lower case, while the password goes exactly as given.
    usuario = conta.user.trimmed().toLower().toUtf8();
    senha = conta.password.toUtf8();
    curl_easy_setopt(c.curl, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c.curl, CURLOPT_PASSWORD, senha.constData());
  }
  return true;
}

MailResult executar(Curl& c, const MailCancel* cancelar) {
  c.erro[0] = 0;
  const CURLcode codigo = curl_easy_perform(c.curl);
  MailResult r;
  r.ok = codigo == CURLE_OK;
  // A cancel counts only when the transfer failed: one that arrives after the server took the
  // message still leaves `ok` set.
  r.cancelled = !r.ok && cancelar && cancelar->cancelled();
  if (r.cancelled)
    r.error = QStringLiteral("cancelled");
  else if (codigo == CURLE_USE_SSL_FAILED)
    r.error = QStringLiteral("the mail server offers no TLS");
  else if (!r.ok)
    r.error = QString::fromUtf8(c.erro[0] ? c.erro : curl_easy_strerror(codigo));
  return r;
}

}  // namespace

void MailCancel::cancel() {
  // The lock is shared with addSocket and removeSocket. As fecharSOCKET removes a socket before
  // closing it, each one in the list is still open while the lock is held.
  const std::lock_guard<std::mutex> trava(mutex_);
  // Raised before the sockets are shut down, so that executar reads the resulting failure as a
  // cancel.
  flag_ = true;
  // shutdown wakes a wait on the socket but leaves the descriptor to libcurl, which closes it
  // through fecharSOCKET.
  for (const int s : std::as_const(sockets_)) ::shutdown(s, SHUT_RDWR);
}

void MailCancel::addSocket(int socket) {
  const std::lock_guard<std::mutex> trava(mutex_);
  sockets_ << socket;
}

void MailCancel::removeSocket(int socket) {
  const std::lock_guard<std::mutex> trava(mutex_);
  sockets_.removeOne(socket);
}

bool mailAddresses(const QString& list, QStringList& addresses, QString* bad) {
  static const QRegularExpression separador(QStringLiteral("[;,\\s\\x{00A0}]+"));
  addresses.clear();
  for (const QString& parte : list.split(separador, Qt::SkipEmptyParts)) {
    if (!enderecoSIMPLES(parte)) {
      if (bad) *bad = parte;
      return false;
    }
    addresses << parte;
  }
  return true;
}

bool mailHeaderSafe(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() < 32 || c.unicode() == 127) return false;
  return true;
}

QByteArray mailEncodedWord(const QString& text) {
  bool ascii = true;
  // The limit is 126 and not 127, so the delete character is encoded too. Control characters below
  // 32 would pass as they are; the callers refuse or replace them beforehand.
  for (const QChar c : text)
    if (c.unicode() > 126) ascii = false;
  if (ascii) return text.toLatin1();
  // Encoded words of at most 75 characters, split between whole characters.
  QByteArray r;
  QByteArray pedaco;
  const auto fechar = [&] {
    if (pedaco.isEmpty()) return;
    // A line break and a space continue the header; readers drop the white space between
    // neighbouring encoded words, so the text joins up again.
    if (!r.isEmpty()) r += "\r\n ";
    r += "=?UTF-8?B?" + pedaco.toBase64() + "?=";
    pedaco.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    QString caractere(text.at(i));
    // Both halves of a surrogate pair are converted together, as neither has a UTF-8 form alone.
    if (text.at(i).isHighSurrogate() && i + 1 < text.size()) caractere += text.at(++i);
    const QByteArray bytes = caractere.toUtf8();
    // 45 bytes become 60 Base64 characters, and with the 12 of the frame a word has 72, within the
    // limit of 75.
    if (pedaco.size() + bytes.size() > 45) fechar();
    pedaco += bytes;
  }
  fechar();
  return r;
}

bool mailCheck(const MailMessage& message, QString* error) {
  const auto recusar = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  // The raw fields are checked before they are split: mailAddresses takes line breaks as
  // separators, so they would vanish there unnoticed.
  for (const QString& campo : {message.fromName, message.fromAddress, message.subject, message.to, message.replyTo})
    if (!mailHeaderSafe(campo)) return recusar(QStringLiteral("a header holds a line break"));
  QStringList para, responder;
  QString ruim;
  if (!mailAddresses(message.to, para, &ruim)) return recusar(QStringLiteral("not an e-mail address: ") + ruim);
  // An empty recipient list is refused, while an empty reply address is allowed and just leaves
  // its header out.
  if (para.isEmpty()) return recusar(QStringLiteral("no recipient"));
  if (!mailAddresses(message.replyTo, responder, &ruim))
    return recusar(QStringLiteral("not an e-mail address: ") + ruim);
  const QString de = message.fromAddress.trimmed().toLower();
  if (!enderecoSIMPLES(de)) return recusar(QStringLiteral("not an e-mail address: ") + de);
  return true;
}

QByteArray mailCompose(const MailMessage& message, QString* error) {
  if (!mailCheck(message, error)) return QByteArray();
  QStringList para, responder;
  // The answers can be ignored: mailCheck has already split the same texts without an error.
  mailAddresses(message.to, para);
  mailAddresses(message.replyTo, responder);
  const QString de = message.fromAddress.trimmed().toLower();

  QByteArray m;
  // The C locale gives the English day and month names the mail format requires, whatever the
  // user's language is.
  m += "Date: " +
       QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1();
  // Minutes from UTC, with the sign written apart so that hours and minutes come from the positive
  // value: -210 gives "-0330".
  const int desvio = QDateTime::currentDateTime().offsetFromUtc() / 60;
  m += QStringLiteral("%1%2%3\r\n")
           .arg(desvio < 0 ? QLatin1Char('-') : QLatin1Char('+'))
           .arg(qAbs(desvio) / 60, 2, 10, QLatin1Char('0'))
           .arg(qAbs(desvio) % 60, 2, 10, QLatin1Char('0'))
           .toLatin1();
  m += "From: ";
  if (!message.fromName.trimmed().isEmpty()) {
    QString nome = message.fromName.trimmed();
    const QByteArray codificado = mailEncodedWord(nome);
    // An encoded word must stand outside quotes to be decoded. A plain name goes inside them, so
    // that a comma or a dot in it does not split the header.
    if (codificado.startsWith("=?"))
      m += codificado;
    else
      m += '"' + nome.remove(QLatin1Char('"')).remove(QLatin1Char('\\')).toLatin1() + '"';
    m += ' ';
  }
  m += '<' + de.toLatin1() + ">\r\n";
  m += "Sender: <" + de.toLatin1() + ">\r\n";
  m += "To: " + para.join(QStringLiteral(", ")).toLatin1() + "\r\n";
  if (!responder.isEmpty()) m += "Reply-To: " + responder.join(QStringLiteral(", ")).toLatin1() + "\r\n";
  m += "Subject: " + mailEncodedWord(message.subject) + "\r\n";
  m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
       de.section(QLatin1Char('@'), 1).toLatin1() + ">\r\n";
  m += "MIME-Version: 1.0\r\n";

  const QByteArray tipo = message.html ? "text/html" : "text/plain";
  // Headers, blank line and text in one block: it ends a message without attachments, or becomes
  // the first part of one with them.
  const QByteArray corpo = "Content-Type: " + tipo + "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                           base64LINHAS(message.body.toUtf8());
  // Each existing file once, however often it is listed.
  QList<QFileInfo> anexos;
  QStringList vistos;
  for (const QString& caminho : message.attachments) {
    const QFileInfo info(caminho);
    // The canonical path resolves links, so a file and a link to it count as one. What is missing,
    // unreadable or no plain file is left out without an error.
    if (!info.isFile() || !info.isReadable() || vistos.contains(info.canonicalFilePath())) continue;
    vistos << info.canonicalFilePath();
    anexos << info;
  }
  if (anexos.isEmpty()) return m + corpo;

  // The parts are Base64, which has no "_" and no "-", so the boundary cannot turn up inside one.
  const QByteArray limite = "=_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
  m += "Content-Type: multipart/mixed; boundary=\"" + limite + "\"\r\n\r\n";
  m += "--" + limite + "\r\n" + corpo;
  QMimeDatabase tipos;
  for (const QFileInfo& info : anexos) {
    QFile arquivo(info.absoluteFilePath());
    // Tested before the part's first line is written, so a file that can no longer be opened
    // leaves no empty part behind.
    if (!arquivo.open(QIODevice::ReadOnly)) continue;
    const QByteArray nome = nomeARQUIVO(info.fileName());
    m += "--" + limite + "\r\n";
    m += "Content-Type: " + tipos.mimeTypeForFile(info).name().toLatin1() + "; name=\"" + nome + "\"\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "Content-Disposition: attachment; filename=\"" + nome + "\"\r\n\r\n";
    m += base64LINHAS(arquivo.readAll());
  }
  m += "--" + limite + "--\r\n";
  return m;
}

MailResult smtpSend(const MailAccount& account, const MailMessage& message, MailCancel* cancel) {
  QString erro;
  const QByteArray texto = mailCompose(message, &erro);
  // An empty text is the sign of a refused message; it is met here, before any connection is made.
  if (texto.isEmpty()) return falha(erro);
  QStringList para;
  mailAddresses(message.to, para);

  Curl c;
  if (!c.curl) return falha(QStringLiteral("libcurl could not start"));
  QByteArray url, usuario, senha;
  if (!prepararCONEXAO(c, account, cancel, "smtp", "smtps", 25, url, usuario, senha, erro)) return falha(erro);
  curl_easy_setopt(c.curl, CURLOPT_URL, url.constData());
  const QByteArray de = '<' + message.fromAddress.trimmed().toLower().toLatin1() + '>';
  curl_easy_setopt(c.curl, CURLOPT_MAIL_FROM, de.constData());
  for (const QString& endereco : para)
    c.lista = curl_slist_append(c.lista, ('<' + endereco.toLatin1() + '>').constData());
  // libcurl copies the texts into the list but keeps only a pointer to the list itself, so it
  // stays with `c` until the transfer is over.
  curl_easy_setopt(c.curl, CURLOPT_MAIL_RCPT, c.lista);
  Leitura leitura;
  leitura.dados = texto;
  curl_easy_setopt(c.curl, CURLOPT_READFUNCTION, lerMENSAGEM);
  // Only the address is handed over, so `leitura` has to live until executar returns.
  curl_easy_setopt(c.curl, CURLOPT_READDATA, &leitura);
  curl_easy_setopt(c.curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c.curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(texto.size()));
  return executar(c, cancel);
}

MailResult pop3Login(const MailAccount& account, MailCancel* cancel) {
  Curl c;
  if (!c.curl) return falha(QStringLiteral("libcurl could not start"));
  QByteArray url, usuario, senha;
  QString erro;
  if (!prepararCONEXAO(c, account, cancel, "pop3", "pop3s", 110, url, usuario, senha, erro)) return falha(erro);
  url += '/';
  curl_easy_setopt(c.curl, CURLOPT_URL, url.constData());
  // NOOP replaces the listing libcurl would otherwise ask for: the log-in is tried and no mail is
  // read. As its answer is a single line, NOBODY tells libcurl not to wait for a body.
  curl_easy_setopt(c.curl, CURLOPT_CUSTOMREQUEST, "NOOP");
  curl_easy_setopt(c.curl, CURLOPT_NOBODY, 1L);
  return executar(c, cancel);
}

}  // namespace platform
