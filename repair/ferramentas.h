#pragma once
// The utility's own toolbox: dated folder names, starting a program and waiting for
// its window, downloads over HTTPS and FTP, the waits of the jobs, unpacking one file
// from a zip archive, and the small rules of the main form.
#include "core/types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// "Dia_" + the stamp of rUTILnomeDATAhora + "/".
QString rUTILpastaDIA(TDateTime DataHORA);

// Starts the program on the given handle (in its own folder, no arguments) and waits
// for the endpoint of its window title: up to n + 1 checks (2 when n is below 2),
// 999 ms apart. When no window appeared, the program is ended and started once more.
// True when the last start succeeded.
bool rUTILexecutarEaguardar(QProcess& Processo, const QString& Programa, const QString& Titulo, qint32 n);

// The Windows system folder: there is none here, always empty.
QString rUTILpastaSYSTEM();

// Downloads the address into the local file (its folders created); the file is
// replaced only by a complete download. Only "https" addresses are fetched, with the
// server's certificate checked and time limits. A transfer that passes Limite bytes
// (when not negative) is ended there. False on any failure.
bool rUTILbaixarHTTP(const QString& Endereco, const QString& Arquivo, qint64 Limite = -1);
// Fetches the remote file of the remote folder of the FTP endpoint (setting
// "SiteFTP") into the local file and answers its text; empty on any failure. The
// server must offer TLS unless the [ATUALIZACAO] key "FTPsemTLS" says "S". A file
// over 1 MB is no text of the site: it is refused.
QString rUTILbaixarFTP(const QString& PastaREMOTA, const QString& ArquivoREMOTO, const QString& ArquivoLOCAL);

// Fetch check modes of rUTILlerFTPtexto.
inline constexpr qint32 FTPmodoMARCA = 1;     // letters, digits, "=" and "-" only; begins "=-="
inline constexpr qint32 FTPmodoMARCACAO = 2;  // as read; contains "</"
// Cleans Texto by the mode and answers whether it passes.
bool rUTILtextoFTPconfere(qint32 Modo, QString& Texto);
bool rUTILlerFTPtexto(const QString& PastaREMOTA, const QString& ArquivoREMOTO, qint32 Modo,
                      const QString& ArquivoLOCAL, QString& Texto);
bool rUTILlerFTPtexto1(const QString& PastaREMOTA, const QString& ArquivoREMOTO, const QString& ArquivoLOCAL,
                       QString& Texto);

// Waits about 2 s + a × 1 s running the event loop; with Frente the program's window
// is raised at each step. Cancelar (may be empty) ends the wait early.
void rUTILaguardar(double a, bool Frente, const std::function<bool()>& Cancelar = {});

// Extracts the entry of the archive named as the target's file name into the
// target's folder, through a temporary name checked against the archive's size and
// checksum. Entries with an absolute path or ".." are never written. True when the
// target holds the archive's copy.
bool rZIPextrair(const QString& Arquivo, const QString& Alvo);
// Replaces the target with the archive's copy: unpacked to a temporary name and
// checked first; the previous file is kept as Alvo + ".COPY" (up to four tries). A
// missing archive or a failed unpack leaves the target untouched.
bool rZIPdescompactar(const QString& Arquivo, const QString& Alvo);

// Removes every entry that contains the text (both upper-cased, accents mapped).
void rUTILremoverITENs(const QString& texto, ArrayString& lista);

// The work folder relative to the drive from a "DirTRAB" value ("C:\Quintara\" gives
// "Quintara\"); "Quintara\" when the result does not name the product's folder.
QString rSALDRIXpastaEXE(const QString& DirTRAB);
// The wait length for a database file of that size in bytes; 0 to leave it unchanged.
qint32 rSALDRIXsegundosPARAtamanho(qint64 Tamanho);
// Whether a relative name from the update site stays inside the work folder: not
// empty, not absolute, no drive, no "." or ".." level, no control character.
bool rSALDRIXnomeSEGURO(const QString& Nome);
