/*
 * Starts programs, fetches files and puts archive entries in place of existing files. Both
 * download routes describe their job in a Transferencia and hand it to transferir(), where libcurl
 * feeds escreverSAVE() and the target changes only at the final commit. The FTP text readers then
 * judge what was fetched by their mode. Both zip routes let desempacotar() leave a ".NOVO" file
 * beside the target before they touch the target itself. The pauses between checks and in
 * rUTILaguardar() run through the platform waits.
 */
#include "repair/ferramentas.h"

#include "core/arquivos/arquivos.h"
#include "core/arquivos/backup.h"
#include "core/datas/datastexto.h"
#include "core/sistema/programas.h"
#include "core/texto/textcase.h"
#include "core/arquivos/zipentradas.h"
#include "platform/endpoint.h"
#include "platform/paths.h"
#include "platform/wait.h"
#include "repair/valores.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <QWidget>

#include <curl/curl.h>
#include <zip.h>

#include <memory>

QString rUTILpastaDIA(TDateTime DataHORA) {
  return rUTILnomeDATAhora(QStringLiteral("Dia_"), DataHORA) + QLatin1Char('/');
}

namespace {

// Asks the program to end and forces it after 3 s. The handle must be idle before it can be
// started again; the waits here block, up to about 6 s in all.
void encerrar(QProcess& Processo) {
  if (Processo.state() == QProcess::NotRunning) return;
  Processo.terminate();
  if (!Processo.waitForFinished(3000)) {
    Processo.kill();
    Processo.waitForFinished(3000);
  }
}

bool iniciar(QProcess& Processo, const QString& Programa) {
  Processo.setProgram(Programa);
  Processo.setArguments({});
  Processo.setWorkingDirectory(QFileInfo(Programa).absolutePath());
  // A program that reads its input gets end of file at once instead of waiting on a pipe nobody
  // writes to.
  Processo.setStandardInputFile(QProcess::nullDevice());
  Processo.start();
  return Processo.waitForStarted(10000);
}

}  // namespace

bool rUTILexecutarEaguardar(QProcess& Processo, const QString& Programa, const QString& Titulo, qint32 n) {
  bool Iniciado = iniciar(Processo, Programa);
  // For example, n = 0 or 1 gives 2 checks and n = 5 gives 6.
  const qint32 Checagens = n < 2 ? 2 : n + 1;
  for (qint32 i = 0; i < Checagens && Iniciado; ++i) {
    if (platform::endpointExists(Titulo, rUTILpastaJANELAs(), 500)) return true;
    // Once the process has ended, further pauses are pointless; the check after the loop still
    // runs.
    if (Processo.state() == QProcess::NotRunning) break;
    platform::pumpFor(999);
  }
  // Catches a window that appeared during the last pause.
  if (platform::endpointExists(Titulo, rUTILpastaJANELAs(), 500)) return true;
  encerrar(Processo);
  // No window is awaited after this second start: true here means only that the process started.
  return iniciar(Processo, Programa);
}

QString rUTILpastaSYSTEM() { return QString(); }

// ---------------------------------------------------------------------------
// Transfers.

namespace {

// Held as a static inside transferir(), so libcurl is set up once, at the first transfer, and
// released when the program ends.
struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};

// The file being written and the most it may take (-1: no limit).
struct DestinoLIMITADO {
  QSaveFile* Arquivo = nullptr;
  qint64 Limite = -1;
  qint64 Escritos = 0;
};

// Ends the transfer (by taking fewer bytes than given) as soon as it passes the limit.
size_t escreverSAVE(char* Dados, size_t Tamanho, size_t n, void* Destino) {
  auto* d = static_cast<DestinoLIMITADO*>(Destino);
  const qint64 Total = static_cast<qint64>(Tamanho * n);
  // Exactly the limit still passes. With a limit of 1048576 and 1048000 bytes written, a block of
  // 1000 would make 1049000, so 0 is returned and libcurl fails the transfer.
  if (d->Limite >= 0 && d->Escritos + Total > d->Limite) return 0;
  d->Escritos += Total;
  // A short write to disk is reported as 0 too, which ends the transfer the same way.
  return d->Arquivo->write(Dados, Total) == Total ? Tamanho * n : 0;
}

// Both callers fill this by position, so a change in the order of the fields must be carried over
// to them.
struct Transferencia {
  QString Endereco;
  QString Protocolos;  // "https" or "ftp,ftps"
  QString Usuario;
  QString Senha;
  bool FTP = false;
  bool SemTLS = false;  // a plain FTP server is used as it is
  qint64 Limite = -1;   // the most bytes taken; more ends the transfer as failed
};

// Fetches into the local file (folders created), replacing it only when complete.
bool transferir(const Transferencia& t, const QString& Arquivo) {
  static CurlGlobal global;
  const QString Local = platform::normalisedPath(Arquivo);
  if (Local.isEmpty()) return false;
  QDir().mkpath(QFileInfo(Local).absolutePath());
  // QSaveFile writes to a temporary file; leaving without commit() discards it and keeps the
  // earlier target.
  QSaveFile Destino(Local);
  if (!Destino.open(QIODevice::WriteOnly)) return false;

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return false;
  CURL* c = curl.get();
  const QByteArray Endereco = t.Endereco.toUtf8();
  const QByteArray Protocolos = t.Protocolos.toLatin1();
  const QByteArray CA = rSALDRIXcertificadoCA().toLocal8Bit();
  const QByteArray Usuario = t.Usuario.toUtf8();
  const QByteArray Senha = t.Senha.toUtf8();
  curl_easy_setopt(c, CURLOPT_URL, Endereco.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, Protocolos.constData());
  // Redirects are held to the same protocols, so an https address cannot lead on to plain http.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, Protocolos.constData());
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!CA.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, CA.constData());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
  // Below 1 byte per second for 30 s the transfer counts as stalled; even a moving one ends after
  // 1800 s, half an hour.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 1800L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Makes an HTTP status of 400 or above a failure, so that an error page is never saved as the
  // file.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &escreverSAVE);
  DestinoLIMITADO Limitado{&Destino, t.Limite};
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &Limitado);
  // Refuses a file early when the server announces its size; the count in escreverSAVE() covers
  // sizes not announced.
  if (t.Limite >= 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.Limite));
  if (t.FTP) {
    // CURLUSESSL_ALL fails when the server offers no TLS, while CURLUSESSL_TRY carries on without
    // it.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(t.SemTLS ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    if (!Usuario.isEmpty()) {
      curl_easy_setopt(c, CURLOPT_USERNAME, Usuario.constData());
      curl_easy_setopt(c, CURLOPT_PASSWORD, Senha.constData());
    }
  }
  if (curl_easy_perform(c) != CURLE_OK) {
    Destino.cancelWriting();
    return false;
  }
  return Destino.commit();
}

}  // namespace

bool rUTILbaixarHTTP(const QString& Endereco, const QString& Arquivo, qint64 Limite) {
  if (!Endereco.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return false;
  return transferir({Endereco, QStringLiteral("https"), {}, {}, false, false, Limite}, Arquivo);
}

QString rUTILbaixarFTP(const QString& PastaREMOTA, const QString& ArquivoREMOTO, const QString& ArquivoLOCAL) {
  const QString Host = rSALDRIXsiteFTP();
  if (Host.isEmpty() || ArquivoREMOTO.isEmpty()) return QString();
  QString Pasta = platform::normalisedPath(PastaREMOTA);
  // The address needs one slash on each side of the folder: "dados" becomes "/dados/".
  if (!Pasta.startsWith(QLatin1Char('/'))) Pasta.prepend(QLatin1Char('/'));
  if (!Pasta.endsWith(QLatin1Char('/'))) Pasta.append(QLatin1Char('/'));
  const QString Endereco = QStringLiteral("ftp://") + Host + Pasta + ArquivoREMOTO;
  // Only short texts come this way: a site sending more is cut off.
  if (!transferir({Endereco, QStringLiteral("ftp,ftps"), rSALDRIXusuarioFTP(), rSALDRIXsenhaFTP(), true,
                   rUTILftpSEMtlsPERMITIDO(QStringLiteral("ATUALIZACAO")), 1024 * 1024},
                  ArquivoLOCAL))
    return QString();
  // The text is read back from the committed file. Latin-1 maps each byte to one character, so no
  // byte fails to decode; an empty file gives the same answer as a failure.
  QFile f(platform::normalisedPath(ArquivoLOCAL));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromLatin1(f.readAll());
}

// Any mode other than FTPmodoMARCA gets the tag check. In FTPmodoMARCA the caller's Texto is
// rewritten even when the check then fails.
bool rUTILtextoFTPconfere(qint32 Modo, QString& Texto) {
  if (Modo == FTPmodoMARCA) {
    Texto = rUTILtrocarCHARs(Texto, QStringLiteral("=-"));
    return !Texto.isEmpty() && Texto.startsWith(QLatin1String("=-="));
  }
  return !Texto.isEmpty() && Texto.contains(QLatin1String("</"));
}

bool rUTILlerFTPtexto(const QString& PastaREMOTA, const QString& ArquivoREMOTO, qint32 Modo,
                      const QString& ArquivoLOCAL, QString& Texto) {
  // A failed download leaves Texto empty, which neither mode accepts, so false covers both a
  // failed transfer and unfit text.
  Texto = rUTILbaixarFTP(PastaREMOTA, ArquivoREMOTO, ArquivoLOCAL);
  return rUTILtextoFTPconfere(Modo, Texto);
}

bool rUTILlerFTPtexto1(const QString& PastaREMOTA, const QString& ArquivoREMOTO, const QString& ArquivoLOCAL,
                       QString& Texto) {
  return rUTILlerFTPtexto(PastaREMOTA, ArquivoREMOTO, FTPmodoMARCA, ArquivoLOCAL, Texto);
}

void rUTILaguardar(double a, bool Frente, const std::function<bool()>& Cancelar) {
  const auto cancelado = [&] { return Cancelar && Cancelar(); };
  platform::pumpUntil(cancelado, 987);
  // For a = 2 there are 11 steps of 196 ms, 2156 ms, and with the two waits of 987 ms about 4.1 s
  // in all. An empty Cancelar never ends a wait early.
  const qint32 Passos = static_cast<qint32>(a * 5) + 1;
  for (qint32 i = 0; i < Passos && !cancelado(); ++i) {
    platform::pumpUntil(cancelado, 196);
    if (Frente && qApp)
      if (QWidget* Janela = QApplication::activeWindow()) Janela->raise();
  }
  if (!cancelado()) platform::pumpUntil(cancelado, 987);
}

// ---------------------------------------------------------------------------
// Zip.

namespace {

// The entry of the archive whose name is the target's file name; -1 when none, or
// when that entry's name leaves the folder.
zip_int64_t entradaDO(zip_t* z, const QString& Nome) {
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    // With this flag libzip hands the name over as UTF-8, converting it when it guesses another
    // encoding.
    const char* Bruto = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!Bruto) continue;
    const QString Entrada = QString::fromUtf8(Bruto);
    // A refused name only skips its own entry; a later one may still match.
    if (!rSALDRIXnomeSEGURO(Entrada)) continue;
    // Only the last part counts and case is ignored, so "pasta/Programa.exe" serves the target
    // "programa.exe". The first match wins.
    const QString Arquivo = platform::normalisedPath(Entrada).section(QLatin1Char('/'), -1);
    if (Arquivo.compare(Nome, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

// Unpacks the target's entry to Alvo + ".NOVO"; true when that file is complete.
bool desempacotar(const QString& Arquivo, const QString& Alvo) {
  int Erro = 0;
  // zip_discard closes the archive without writing anything back, which suits an archive that is
  // only read.
  std::unique_ptr<zip_t, decltype(&zip_discard)> z(zip_open(QFile::encodeName(Arquivo).constData(), ZIP_RDONLY, &Erro),
                                                   &zip_discard);
  if (!z) return false;
  const zip_int64_t i = entradaDO(z.get(), QFileInfo(Alvo).fileName());
  return i >= 0 && rZIPextrairENTRADA(z.get(), i, Alvo + QStringLiteral(".NOVO"));
}

}  // namespace

bool rZIPextrair(const QString& Arquivo, const QString& Alvo) {
  const QString Z = platform::normalisedPath(Arquivo);
  const QString A = platform::normalisedPath(Alvo);
  // The order matters: the old target is removed only after a complete unpack, and it must be gone
  // by then because QFile::rename does not overwrite.
  const bool ok =
      desempacotar(Z, A) && (!QFile::exists(A) || QFile::remove(A)) && QFile::rename(A + QStringLiteral(".NOVO"), A);
  QFile::remove(A + QStringLiteral(".NOVO"));
  return ok;
}

bool rZIPdescompactar(const QString& Arquivo, const QString& Alvo) {
  const QString Z = platform::normalisedPath(Arquivo);
  const QString A = platform::normalisedPath(Alvo);
  if (!QFileInfo(Z).isFile()) return false;
  const QString Novo = A + QStringLiteral(".NOVO");
  const QString Copia = A + QStringLiteral(".COPY");
  // Each failed step goes straight to the next try without a pause, unpacking afresh.
  for (int Tentativa = 0; Tentativa < 4; ++Tentativa) {
    if (!desempacotar(Z, A)) continue;
    // Executable bits of the build it replaces.
    if (QFile::exists(A)) QFile::setPermissions(Novo, QFile::permissions(A));
    if (QFile::exists(A)) {
      // An earlier ".COPY" has to go first, since the rename below would fail on an existing file.
      rUTILapagarFORCADO(Copia);
      if (!QFile::rename(A, Copia)) {
        QFile::remove(Novo);
        continue;
      }
    }
    if (QFile::rename(Novo, A)) return true;
    // The new file could not take the name, so the previous one is moved back before the next try.
    if (QFile::exists(Copia) && !QFile::exists(A)) QFile::rename(Copia, A);
    QFile::remove(Novo);
  }
  return false;
}

// ---------------------------------------------------------------------------
// Lists and rules.

void rUTILremoverITENs(const QString& texto, ArrayString& lista) {
  // Runs from the end, so that a removal does not shift the entries still to be visited.
  for (qint32 i = lista.size() - 1; i >= 0; --i)
    if (rUTILcontem(texto, lista[i])) lista.removeAt(i);
}

QString rSALDRIXpastaEXE(const QString& DirTRAB) {
  // Drops the first two characters as the drive without checking them. "D:\Dados\Quintara\" gives
  // "Dados\Quintara\", while "D:\Outra\" falls back to "Quintara\".
  QString Pasta = DirTRAB.mid(2);
  if (Pasta.startsWith(QLatin1Char('\\')) || Pasta.startsWith(QLatin1Char('/'))) Pasta.remove(0, 1);
  if (!rUTILcontem(QStringLiteral("QUINTARA"), Pasta)) Pasta = QStringLiteral("Quintara\\");
  return Pasta;
}

// Each bound belongs to the lower step: 120000000 bytes give 120 and one byte more gives 150.
qint32 rSALDRIXsegundosPARAtamanho(qint64 Tamanho) {
  if (Tamanho <= 70000000) return 0;
  if (Tamanho <= 120000000) return 120;
  if (Tamanho <= 170000000) return 150;
  if (Tamanho <= 210000000) return 180;
  return 210;
}

// entradaDO() applies this same rule to the names inside an archive.
bool rSALDRIXnomeSEGURO(const QString& Nome) { return rUTILnomeRELATIVOseguro(Nome); }
