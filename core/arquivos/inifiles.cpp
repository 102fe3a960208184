/*
 * Reads and writes INI values and whole text files. The text readers start in lerANSI, which
 * converts the bytes from Windows-1252 and leaves any message to its caller; two of them can fall
 * back on lerComMARCA, which looks for a byte-order mark. The text writers make their first
 * attempt through gravar, which converts the text once, then replaces the file or appends to it.
 * INI calls build a platform::IniFile for one operation and keep nothing afterwards.
 */
#include "core/arquivos/inifiles.h"

#include "core/mensagens/caixas.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "platform/ansi.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QString NomeINIsistema = QStringLiteral("Rodavo2.INI");

// Compares the file name alone, so a "rodavo2.ini" in another folder also counts as the system
// file and is written as private.
bool ehINIsistema(const QString& arquivo) {
  return QFileInfo(arquivo).fileName().compare(NomeINIsistema, Qt::CaseInsensitive) == 0;
}

// Plain reading: Windows-1252 bytes, at most n characters when n >= 1.
bool lerANSI(const QString& arquivo, qint32 n, QString& texto) {
  // Cleared before the open, so a failure leaves an empty text. Arquivo and texto must be
  // different strings, or the name is lost here.
  texto.clear();
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // Windows-1252 has one byte per character, so a limit of n characters is a read of n bytes.
  const QByteArray bytes = n >= 1 ? f.read(n) : f.readAll();
  texto = platform::fromAnsi(bytes);
  return true;
}

// The second way of reading a whole file: a byte-order mark decides the encoding,
// Windows-1252 without one.
bool lerComMARCA(const QString& arquivo, QString& texto) {
  texto.clear();
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    texto = QString::fromUtf8(bytes.sliced(3));
  } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    // FF FE means low byte first, FE FF high byte first. The two mark bytes are cut off so that
    // they do not end up in the text.
    QStringDecoder dec(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    texto = dec.decode(bytes.sliced(2));
  } else {
    texto = platform::fromAnsi(bytes);
  }
  return true;
}

// QSaveFile writes a temporary file that takes the target's place at commit, so a failed write
// keeps the old content. Where no temporary file can be created, the fallback writes straight into
// the target and that protection is gone.
bool substituir(const QString& arquivo, const QByteArray& bytes) {
  QSaveFile f(arquivo);
  f.setDirectWriteFallback(true);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(bytes) != bytes.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool acrescentar(const QString& arquivo, const QByteArray& bytes) {
  QFile f(arquivo);
  // Append mode creates a missing file by itself; truncation is tried only when appending is
  // refused, and then the old content is lost.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append) && !f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  // The flush brings out a write error while it can still change the result; close returns
  // nothing.
  const bool ok = f.write(bytes) == bytes.size() && f.flush();
  f.close();
  return ok;
}

bool gravar(const QString& arquivo, const QString& texto, bool substituirARQUIVO, bool mostrarMSG) {
  const QByteArray bytes = platform::toAnsi(texto);
  const bool ok = substituirARQUIVO ? substituir(arquivo, bytes) : acrescentar(arquivo, bytes);
  if (!ok && mostrarMSG) rUTILmostrarMENSAGEM(QStringLiteral("Não foi POSSIVEL GRAVAR O ARQUIVO ") + arquivo);
  return ok;
}

constexpr QFile::Permissions BitsESCRITA = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;

// Gives write permission back to the owner and user only, while marcarSoLEITURA takes it from
// group and others too; those two do not regain it here.
void liberarESCRITA(const QString& arquivo) {
  if (QFile::exists(arquivo))
    QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFile::WriteOwner | QFile::WriteUser);
}

void marcarSoLEITURA(const QString& arquivo) {
  if (QFile::exists(arquivo)) QFile::setPermissions(arquivo, QFile::permissions(arquivo) & ~BitsESCRITA);
}

}  // namespace

QString rUTILarquivoINIsistema() {
  const QString pasta = DirSYS.isEmpty() ? platform::programFolder() : platform::withSlash(DirSYS);
  return pasta + NomeINIsistema;
}

void rUTILlerINI(const QString& Arquivo, const QString& Secao, const QString& Chave, QString& Valor) {
  const platform::IniFile ini(Arquivo);
  // Valor is assigned before Chave is used again, so the two must not be the same string.
  Valor = ini.value(Secao, Chave);
  if (rUTILisEMPTY(Valor)) Valor = ini.value(Secao, rUTILmaiusculoASCII(Chave));
}

void rUTILlerINIsistema(const QString& Secao, const QString& Chave, QString& Valor) {
  rUTILlerINI(rUTILarquivoINIsistema(), Secao, Chave, Valor);
}

void rUTILgravarINI(const QString& Arquivo, const QString& Secao, const QString& Chave, const QString& Valor,
                    bool Privado) {
  platform::IniFile ini(Arquivo, Privado || ehINIsistema(Arquivo));
  ini.setValue(Secao, Chave, Valor);
}

void rUTILgravarINIsistema(const QString& Secao, const QString& Chave, const QString& Valor) {
  rUTILgravarINI(rUTILarquivoINIsistema(), Secao, Chave, Valor, true);
}

void rUTILlerTXTcontrole(const QString& Arquivo, qint32 N, bool MostrarMSG, QString& Texto) {
  // The read comes first in the condition and therefore runs whatever the message settings are.
  if (!lerANSI(Arquivo, N, Texto) && MostrarMSG && IniciouSYS == SistemaRODANDO)
    rUTILmostrarMENSAGEM(QStringLiteral("Não foi POSSIVEL LER O ARQUIVO ") + Arquivo);
}

void rUTILlerTXT(const QString& Arquivo, QString& Texto) { rUTILlerTXTcontrole(Arquivo, 0, true, Texto); }

void rUTILlerTXTtodo(const QString& Arquivo, QString& Texto) { rUTILlerTXTcontrole(Arquivo, 0, true, Texto); }

void rUTILlerTXTlimite(const QString& Arquivo, qint32 N, QString& Texto) {
  rUTILlerTXTcontrole(Arquivo, N, true, Texto);
}

void rUTILlerTXTmemo(const QString& Arquivo, QString& Texto) {
  if (!lerANSI(Arquivo, 0, Texto)) lerComMARCA(Arquivo, Texto);
}

void rUTILlerTXTsemMSG(const QString& Arquivo, QString& Texto) {
  lerANSI(Arquivo, 0, Texto);
  QString valor;
  // Only unaccented ASCII letters and digits are collected; a text of just punctuation or accented
  // letters gives an empty valor and is read again.
  for (QChar c : Texto)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) valor.append(c);
  if (rUTILisEMPTY(valor)) {
    QString outro;
    // Texto keeps the first reading when the second cannot open the file.
    if (lerComMARCA(Arquivo, outro)) Texto = outro;
  }
}

bool rUTILgravarTXTmodo(const QString& Arquivo, const QString& Texto, bool Substituir) {
  return gravar(Arquivo, Texto, Substituir, true);
}

bool rUTILgravarTXTsemMSG(const QString& Arquivo, const QString& Texto, bool Substituir) {
  return gravar(Arquivo, Texto, Substituir, false);
}

bool rUTILgravarTXT(const QString& Arquivo, const QString& Texto) { return rUTILgravarTXTmodo(Arquivo, Texto, true); }

bool rUTILgravarTXTprotegido(const QString& Arquivo, const QString& Texto, bool SoLEITURA) {
  // Must precede the write: QSaveFile refuses to open over an existing file that is not writable.
  liberarESCRITA(Arquivo);
  const bool ok = rUTILgravarTXTmodo(Arquivo, Texto, true);
  // Applied even after a failed write, so an older file that survived becomes read-only as well.
  if (SoLEITURA) marcarSoLEITURA(Arquivo);
  return ok;
}

bool rUTILgravarTXTforcado(const QString& Arquivo, const QString& Texto, bool SoLEITURA) {
  liberarESCRITA(Arquivo);
  const bool ok = rUTILgravarTXTmodo(Arquivo, Texto, true);
  // Tests existence and not ok: an old file that survived a failed replacement is left as it is.
  if (!QFile::exists(Arquivo)) {
    // Second way: written in place, without the temporary file of a replacement.
    QFile f(Arquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(platform::toAnsi(Texto));
  }
  if (SoLEITURA) marcarSoLEITURA(Arquivo);
  return ok;
}

QString rUTILextensaoBD(TTIPOsDADOs TipoDADOs) {
  switch (TipoDADOs) {
  case IsFireBIRD: return QStringLiteral("FDB");
  case IsInterBASE: return QStringLiteral("GDB");
  case IsPARADOX: return QStringLiteral("DB");
  case IsACCESS: return QStringLiteral("MDB");
  case IsSqLite: return QStringLiteral("DB");
  default: return {};
  }
}

QString rUTILsemEXTENSAO(const QString& Tabela) {
  // The leading dot lets the last three characters of "fPedi.DB", which are ".DB", be found in the
  // list.
  static const QString extensoes = QStringLiteral(".DB-DBF-MDB-SQL-FDB-GDB");
  // A name of three characters or fewer is a whole name ("D", "DB"), never an extension.
  if (Tabela.size() <= 3 || rUTILpos(Tabela.right(3), extensoes) == 0) return Tabela;
  // Cuts at the first dot, so "Ped.2020.FDB" becomes "Ped". Without a dot the three letters go:
  // "fNotaFDB" becomes "fNota".
  const qsizetype ponto = Tabela.indexOf('.');
  if (ponto < 0) return Tabela.size() > 3 ? Tabela.chopped(3) : QString();
  return Tabela.left(ponto);
}
