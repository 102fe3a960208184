#include "platform/ftp.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace platform {

namespace {

size_t lerARQUIVO(char* buffer, size_t size, size_t n, void* arquivo) {
  return size_t(static_cast<QFile*>(arquivo)->read(buffer, qint64(size * n)));
}

int progresso(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return 0;
}

QString segmento(const QString& texto) { return QString::fromLatin1(QUrl::toPercentEncoding(texto)); }

}  // namespace

FtpResult ftpUpload(const FtpUpload& upload) {
  FtpResult r;
  static std::once_flag iniciado;
  std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  QFile arquivo(upload.localFile);
  if (!arquivo.open(QIODevice::ReadOnly)) {
    r.error = QStringLiteral("cannot read %1").arg(upload.localFile);
    return r;
  }
  // The folder is reached one level at a time from the login folder; each name is
  // encoded, so no name can change what the URL means.
  QString caminho;
  for (const QString& parte : upload.remoteFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    caminho += segmento(parte) + QLatin1Char('/');
  QString hostURL =
      upload.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + upload.host + QLatin1Char(']') : upload.host;
  const QByteArray url = QStringLiteral("ftp://%1:%2/%3%4")
                             .arg(hostURL)
                             .arg(upload.port)
                             .arg(caminho, segmento(upload.remoteName))
                             .toUtf8();
  const QByteArray usuario = upload.user.toUtf8();
  const QByteArray senha = upload.password.toUtf8();

  CURL* c = curl_easy_init();
  if (!c) {
    r.error = QStringLiteral("libcurl could not start");
    return r;
  }
  char erro[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
  curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, lerARQUIVO);
  curl_easy_setopt(c, CURLOPT_READDATA, &arquivo);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(arquivo.size()));
  curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
  curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
  curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
  curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
  curl_easy_setopt(c, CURLOPT_FTPPORT, nullptr);  // passive
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(upload.timeoutSeconds));
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(upload.timeoutSeconds));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(upload.timeoutSeconds));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progresso);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);

  const CURLcode codigo = curl_easy_perform(c);
  curl_easy_cleanup(c);
  r.ok = codigo == CURLE_OK;
  if (!r.ok) r.error = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(codigo));
  return r;
}

}  // namespace platform
