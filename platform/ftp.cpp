/*
 * Sends files to an FTP server and creates folders or deletes files there through libcurl,
 * blocking the caller while pending events still run. A session owns one curl handle, built by
 * iniciar() on first use and kept until disconnect(), so the login can serve several calls.
 * Connecting, making folders and deleting go through naPASTA(), which transfers no file; uploading
 * sets its own options, and both paths end in executar(). Options stay on the handle between
 * calls, so a method must set those it relies on and undo those that would affect the next one.
 */
#include "platform/ftp.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace platform {

namespace {

// Returning 0 at the end of the file tells libcurl that the upload is complete.
size_t lerARQUIVO(char* buffer, size_t size, size_t n, void* arquivo) {
  return size_t(static_cast<QFile*>(arquivo)->read(buffer, qint64(size * n)));
}

// A count smaller than what was offered would make libcurl abort the transfer, so all of it is
// reported as taken.
size_t descartar(char*, size_t size, size_t n, void*) { return size * n; }

// Called from inside curl_easy_perform: timers and queued signals run here in the middle of a
// transfer, while user input waits. A non-zero result would abort the transfer.
int progresso(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return 0;
}

// A slash is encoded too, so a segment stays one level: "a b/c" becomes "a%20b%2Fc".
QString segmento(const QString& texto) { return QString::fromLatin1(QUrl::toPercentEncoding(texto)); }

// The levels of a remote folder, without empty ones.
QStringList niveis(const QString& pasta) { return pasta.split(QLatin1Char('/'), Qt::SkipEmptyParts); }

// A name that may be written into a command: no line breaks or other control
// characters, so it cannot add a command of its own.
bool nomeDEcomando(const QString& nome) {
  if (nome.isEmpty()) return false;
  for (const QChar c : nome)
    if (c.unicode() < 32 || c.unicode() == 127) return false;
  return true;
}

FtpResult falha(const QString& erro) {
  FtpResult r;
  r.error = erro;
  return r;
}

}  // namespace

struct FtpSession::Private {
  FtpAccount account;
  CURL* curl = nullptr;
  // libcurl holds a pointer to this buffer, so it must live as long as the handle.
  char erro[CURL_ERROR_SIZE] = {0};
  QByteArray usuario;
  QByteArray senha;

  QByteArray url(const QString& caminho) const {
    const QString host =
        account.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + account.host + QLatin1Char(']') : account.host;
    // The path must come already encoded and goes in last, since a later arg() would take its
    // "%20" for a place marker.
    return QStringLiteral("ftp://%1:%2/%3").arg(host).arg(account.port).arg(caminho).toUtf8();
  }

  bool iniciar() {
    if (curl) return true;
    static std::once_flag iniciado;
    // The flag is shared by all sessions, so the global set-up runs once per process even with
    // several threads.
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl = curl_easy_init();
    if (!curl) return false;
    usuario = account.user.toUtf8();
    senha = account.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, senha.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    // With TRY the session goes on in clear when the server refuses TLS; with ALL it fails with
    // CURLE_USE_SSL_FAILED.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(account.plainAllowed ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FTPPORT, nullptr);  // passive
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(account.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(account.timeoutSeconds));
    // Less than 1 byte per second over the whole period counts as stalled. Total time has no
    // limit, so a long upload may go on while data moves.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(account.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this libcurl never calls the progress function.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progresso);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, descartar);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, erro);
    return true;
  }

  FtpResult executar() {
    // Cleared so that an earlier failure's text is not reported again; when libcurl writes none,
    // the code's general text is used.
    erro[0] = 0;
    const CURLcode codigo = curl_easy_perform(curl);
    FtpResult r;
    r.ok = codigo == CURLE_OK;
    if (codigo == CURLE_USE_SSL_FAILED)
      r.error = QStringLiteral("the FTP server offers no TLS, and plain FTP is not allowed");
    else if (!r.ok)
      r.error = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(codigo));
    return r;
  }

  // The URL of a folder (from the login folder, each level encoded) or of a file in it.
  QByteArray urlPASTA(const QString& pasta, const QString& arquivo = QString()) const {
    // Folder "/a b//c/" with file "x.txt" gives "a%20b/c/x.txt". Without a file the closing slash
    // remains, which marks the path as a folder.
    QString caminho;
    for (const QString& parte : niveis(pasta)) caminho += segmento(parte) + QLatin1Char('/');
    return url(caminho + (arquivo.isEmpty() ? QString() : segmento(arquivo)));
  }

  // Goes into the folder (no transfer) and then runs the commands there. Each call
  // starts again from the login folder, whatever an earlier transfer left.
  FtpResult naPASTA(const QString& pasta, const QList<QByteArray>& lista, bool criar) {
    if (!iniciar()) return falha(QStringLiteral("libcurl could not start"));
    curl_slist* comandos = nullptr;
    for (const QByteArray& c : lista) comandos = curl_slist_append(comandos, c.constData());
    const QByteArray endereco = urlPASTA(pasta);
    curl_easy_setopt(curl, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // These commands run after the change of folder, so they can use bare file names.
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, comandos);
    if (criar) {
      // Entering level by level lets "a/b/c" be created even when "a" is missing. RETRY tries to
      // enter again after a refused creation, in case another client made the folder meanwhile.
      curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
      curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
    }
    const FtpResult r = executar();
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    // Put back so that a later upload or deletion in a missing folder fails instead of creating
    // it.
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    // libcurl does not copy the list, so it is freed only after the transfer, once the handle no
    // longer refers to it.
    curl_slist_free_all(comandos);
    return r;
  }
};

FtpSession::FtpSession(const FtpAccount& account) : d(std::make_unique<Private>()) { d->account = account; }

FtpSession::~FtpSession() { disconnect(); }

FtpResult FtpSession::connect() { return d->naPASTA(QString(), {}, false); }

FtpResult FtpSession::makeFolder(const QString& folder) {
  // All levels are checked before anything is sent, so a bad name deep in the path leaves no
  // half-made folders.
  for (const QString& nivel : niveis(folder))
    if (!nomeDEcomando(nivel)) return falha(QStringLiteral("invalid folder name"));
  return d->naPASTA(folder, {}, true);
}

FtpResult FtpSession::remove(const QString& folder, const QString& name) {
  // The name goes into DELE unencoded, and a slash would let it reach outside the folder.
  if (!nomeDEcomando(name) || name.contains(QLatin1Char('/'))) return falha(QStringLiteral("invalid file name"));
  return d->naPASTA(folder, {"DELE " + name.toUtf8()}, false);
}

FtpResult FtpSession::upload(const QString& folder, const QString& name, const QString& localFile) {
  if (!d->iniciar()) return falha(QStringLiteral("libcurl could not start"));
  QFile arquivo(localFile);
  if (!arquivo.open(QIODevice::ReadOnly)) return falha(QStringLiteral("cannot read %1").arg(localFile));
  // Each name is encoded, so no name can change what the URL means.
  const QByteArray endereco = d->urlPASTA(folder, name);
  CURL* c = d->curl;
  curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
  curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, lerARQUIVO);
  curl_easy_setopt(c, CURLOPT_READDATA, &arquivo);
  // Sending fewer bytes than announced here makes the transfer fail.
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(arquivo.size()));
  const FtpResult r = d->executar();
  curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
  // The file object is local, so the handle must not keep its address after the return.
  curl_easy_setopt(c, CURLOPT_READDATA, nullptr);
  return r;
}

void FtpSession::disconnect() {
  if (d->curl) curl_easy_cleanup(d->curl);
  // Null makes iniciar() build a new handle at the next call, and a second disconnect() harmless.
  d->curl = nullptr;
}

FtpResult ftpUpload(const FtpUpload& upload) {
  // Only the account part is copied into the session, whose destructor closes the connection on
  // return.
  FtpSession sessao(upload);
  return sessao.upload(upload.remoteFolder, upload.remoteName, upload.localFile);
}

}  // namespace platform
