#include "core/arquivos/pastas.h"

#include "core/arquivos/arquivos.h"
#include "core/mensagens/caixas.h"
#include "core/estado/deferred.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace {

// Extensions of the program's own source and form files, never removed as temporary.
const QStringList ExtensoesPROTEGIDAs = {QStringLiteral("PAS"), QStringLiteral("DFM")};

QString canonica(const QString& pasta) { return QFileInfo(pasta).canonicalFilePath(); }

// Folders whose files the clean-up never touches, as canonical paths.
QSet<QString> pastasPROIBIDAs() {
  QSet<QString> proibidas{QStringLiteral("/")};
  for (const QString& p : {QDir::homePath(), DirSYS, platform::programFolder()}) {
    const QString c = canonica(p);
    if (!c.isEmpty()) proibidas.insert(c);
  }
  return proibidas;
}

bool protegido(const QString& nome) {
  const qsizetype ponto = nome.lastIndexOf(u'.');
  if (ponto < 0) return false;
  const QString extensao = nome.mid(ponto + 1);
  for (const QString& e : ExtensoesPROTEGIDAs)
    if (rUTILcontem(e, extensao)) return true;
  return false;
}

// The registry key of the temporary folders the program created; one value per folder,
// named by a hash of its canonical path.
const QString ChaveTEMPORARIAs = QStringLiteral("Software\\Kovamar\\PastasTemporarias");

QString nomeMARCA(const QString& canonica) {
  return QStringLiteral("P") +
         QString::fromLatin1(QCryptographicHash::hash(canonica.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool marcada(const QString& canonica) {
  QString valor;
  rUTILlerREGISTRO(ChaveTEMPORARIAs, nomeMARCA(canonica), valor);
  return !valor.isEmpty();
}

// Whether the folder (canonical) is the other one or lies inside it.
bool dentroDE(const QString& pasta, const QString& outra) {
  return pasta == outra || outra == QLatin1String("/") || pasta.startsWith(outra + u'/');
}

// The data folders: the system's and every database server's. Server 0, the local work
// tables, keeps its scratch tables in the temporary folder by design.
QStringList pastasDADOS() {
  QStringList r{DirDADOSsys};
  for (qsizetype n = 1; n < ServidoresSYS.size(); ++n) r << ServidoresSYS[n].DirDADOS;
  r.removeAll(QString());
  return r;
}

// Why the clean-up may not delete in the temporary folder; empty when it may. Only the
// program's own temporary folder (the work or program folder's "Temp/") or one the
// program created and marked is cleaned, and never one that is, holds or (unless it
// is the program's own) lies inside a data folder.
QString recusaTEMPORARIA(const QString& pasta) {
  if (QDir::isRelativePath(pasta)) return QStringLiteral("o caminho é relativo");
  const QString c = canonica(pasta);
  if (c.isEmpty()) return QString();  // missing: nothing to delete
  if (pastasPROIBIDAs().contains(c)) return QStringLiteral("é a raiz, a pasta do usuário ou a pasta do programa");
  const bool propria = (!DirTRABsys.isEmpty() && c == canonica(DirTRABsys + QStringLiteral("Temp"))) ||
                       (!DirSYS.isEmpty() && c == canonica(DirSYS + QStringLiteral("Temp")));
  if (!propria && !marcada(c)) return QStringLiteral("não é a pasta temporária do próprio programa");
  for (const QString& dados : pastasDADOS()) {
    const QString d = canonica(dados);
    if (d.isEmpty()) continue;
    if (dentroDE(d, c)) return QStringLiteral("contém a pasta de dados %1").arg(dados);
    if (!propria && dentroDE(c, d)) return QStringLiteral("fica dentro da pasta de dados %1").arg(dados);
  }
  return QString();
}

void limparPASTA(const QString& pasta) {
  QStringList local;
  QStringList& lista = frmUTIL ? frmUTIL->ListaFileTMP : local;
  rUTILlistarARQUIVOs(pasta, QStringLiteral("T*.*"), lista);
  for (const QString& nome : QStringList(lista)) {
    // Remembered by full path: a namesake in another folder of the chain is another file.
    const QString arquivo = pasta + nome;
    const qsizetype visto = TempVISTOsSYS.indexOf(arquivo);
    if (visto < 0) {
      TempVISTOsSYS.append(arquivo);
      continue;
    }
    TempVISTOsSYS.removeAt(visto);
    if (!protegido(nome)) rUTILapagarARQUIVO(arquivo, false);
  }
}

}  // namespace

void rUTILpastaWINDOWS(QString& Pasta) { Pasta.clear(); }

void rUTILpastaPROGRAMAS(QString& Pasta) { Pasta.clear(); }

void rUTILpastaMEUSDOCS(QString& Pasta) {
  QString valor;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("MEUSDOCS"), valor);
  if (rUTILnotEMPTY(valor)) {
    Pasta = platform::normalisedPath(valor);
    return;
  }
  Pasta = platform::withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  if (Pasta.isEmpty() || !rUTILpastaEXISTE(Pasta)) {
    const QString mesa = platform::withSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (!mesa.isEmpty() && rUTILpastaEXISTE(mesa)) Pasta = mesa;
  }
}

void rUTILversaoWINDOWS(QString& Familia) { Familia = QStringLiteral("ERRO"); }

void rUTILpastaCOMbarra(const QString& Caminho, QString& Pasta) {
  const QString c = platform::normalisedPath(Caminho);
  Pasta = c.left(c.lastIndexOf(u'/') + 1);
}

void rUTILlerTXT2(const QString& Arquivo, QString& Texto) { rUTILlerTXT(Arquivo, Texto); }

void rUTILmarcarTEMPORARIA(const QString& Pasta) {
  const QString c = canonica(Pasta);
  if (!c.isEmpty()) rUTILgravarREGISTRO(ChaveTEMPORARIAs, nomeMARCA(c), QStringLiteral("1"));
}

void rUTILlimparTEMPORARIOs() {
  if (DirTEMPsys.trimmed().isEmpty()) return;
  QString pasta = platform::withSlash(platform::normalisedPath(DirTEMPsys.trimmed()));
  const QString recusa = recusaTEMPORARIA(pasta);
  if (!recusa.isEmpty()) {
    if (!SistemaESTADO.AvisoTEMPORARIAdado) {
      SistemaESTADO.AvisoTEMPORARIAdado = true;
      rMenSmallAVISO(QStringLiteral("A PASTA TEMPORÁRIA %1 NÃO SERÁ LIMPA: %2.").arg(DirTEMPsys, recusa));
    }
    return;
  }
  const QSet<QString> proibidas = pastasPROIBIDAs();
  QSet<QString> limpas;
  // The chain DirTEMP, DirTEMP + "Temp/", ... as long as each folder exists; a folder
  // met again through a link ends it.
  while (rUTILpastaEXISTE(pasta)) {
    const QString c = canonica(pasta);
    if (c.isEmpty() || proibidas.contains(c) || limpas.contains(c)) return;
    limpas.insert(c);
    limparPASTA(pasta);
    pasta += QStringLiteral("Temp/");
  }
}
