/*
 * Copies, replaces, renames, deletes and lists files and folders, with Windows-style masks and
 * read-only rules kept on top of Qt. Paths are normalised before use. Listings come from
 * arquivosDA, which filters and sorts, and file copies end in copiarSOBRE, which swaps the
 * finished copy into place. The replacing and forced deleting functions combine the plain delete
 * and rename, trying stronger means only while the target still exists. Failures come back as
 * false, zero or an empty list.
 */
#include "core/arquivos/arquivos.h"

#include "core/sistema/esperar.h"
#include "core/texto/nomes.h"
#include "core/estado/state.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace {

QString caminhoDE(const QString& texto) { return platform::normalisedPath(texto); }

// A file or link of that path exists (a dangling link counts: it can be deleted).
bool existe(const QString& caminho) {
  const QFileInfo info(caminho);
  return info.exists() || info.isSymLink();
}

// Read-only means that the owner's write permission is missing. A link is not counted, because Qt
// reports the permissions of its target.
bool soLEITURA(const QFileInfo& info) {
  return !info.isSymLink() && info.exists() && !(info.permissions() & QFile::WriteOwner);
}

void limparATRIBUTOs(const QString& caminho) {
  const QFileInfo info(caminho);
  // Changing permissions through a link would alter the file it points to, so links are left as
  // they are.
  if (info.isSymLink() || !info.exists()) return;
  QFile::setPermissions(caminho, info.permissions() | QFile::WriteOwner | QFile::WriteUser);
}

// Windows mask matching: "*" and "?", case ignored; a final ".*" also matches names
// without an extension, so "*.*" matches every name.
bool casaMASCARA(const QString& nome, const QString& mascaras) {
  // Masks are separated by ";" and one match is enough. An empty mask matches every name, which
  // matters to callers that delete.
  const QStringList lista = mascaras.split(u';', Qt::SkipEmptyParts);
  if (lista.isEmpty()) return true;
  for (QString m : lista) {
    m = m.trimmed();
    if (m.isEmpty()) continue;
    QStringList formas{m};
    // "dados.*" is also tried as "dados", so it matches both "dados.txt" and "dados".
    if (m.endsWith(QLatin1String(".*"))) formas << m.chopped(2);
    for (const QString& f : formas) {
      QString re;
      for (QChar c : f) {
        if (c == u'*')
          re += QLatin1String(".*");
        else if (c == u'?')
          re += u'.';
        else
          re += QRegularExpression::escape(QString(c));
      }
      // The pattern must cover the whole name: "*.txt" does not match "a.txt.bak".
      const QRegularExpression exp(QRegularExpression::anchoredPattern(re), QRegularExpression::CaseInsensitiveOption);
      if (exp.match(nome).hasMatch()) return true;
    }
  }
  return false;
}

QFileInfoList arquivosDA(const QString& pasta, const QString& mascara, bool todos) {
  QFileInfoList achados;
  // An empty path would make QDir work on the current folder, so a blank one yields nothing.
  if (pasta.trimmed().isEmpty()) return achados;
  const QDir dir(caminhoDE(pasta));
  if (!dir.exists()) return achados;
  QDir::Filters filtros = QDir::Files | QDir::NoDotAndDotDot;
  if (todos) filtros |= QDir::Hidden | QDir::System;
  for (const QFileInfo& info : dir.entryInfoList(filtros)) {
    if (info.isDir()) continue;
    if (!casaMASCARA(info.fileName(), mascara)) continue;
    if (!todos && (info.fileName().startsWith(u'.') || soLEITURA(info))) continue;
    achados.append(info);
  }
  // Case is ignored first and decides only between names that are otherwise equal, which keeps the
  // order fixed: a.txt, B.txt, b.txt.
  std::sort(achados.begin(), achados.end(), [](const QFileInfo& a, const QFileInfo& b) {
    const int c = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a.fileName() < b.fileName();
  });
  return achados;
}

// Copies over the target in one step: a copy beside it, then renamed onto it.
bool copiarSOBRE(const QString& origem, const QString& destino) {
  if (!QFileInfo(origem).isFile() || QFileInfo(destino).isDir()) return false;
  // The temporary file lies in the target's own folder, so the rename stays within one file
  // system; the random ending keeps parallel copies apart.
  const QString temporario =
      destino + QStringLiteral(".~") + QString::number(QRandomGenerator::global()->generate(), 36);
  if (!QFile::copy(origem, temporario)) {
    QFile::remove(temporario);
    return false;
  }
  // std::rename replaces an existing target on POSIX systems, which QFile::rename refuses to do.
  // Until then the old target stays whole, even if the copy fails.
  if (std::rename(QFile::encodeName(temporario).constData(), QFile::encodeName(destino).constData()) != 0) {
    QFile::remove(temporario);
    return false;
  }
  return true;
}

// Keeps the final slash, so a name can be appended directly: "/a/b.txt" gives "/a/". Without a
// slash the result is empty.
QString pastaDO(const QString& arquivo) {
  const qsizetype barra = arquivo.lastIndexOf(u'/');
  return barra < 0 ? QString() : arquivo.left(barra + 1);
}

// A folder and everything below it, replacing files of the same names.
void copiarARVORE(const QString& origem, const QString& destino) {
  QDir().mkpath(destino);
  const QDir dir(origem);
  for (const QFileInfo& info :
       dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    // Only real folders are entered. A link to a folder is neither followed nor copied, which also
    // prevents endless recursion through a link to a parent.
    const QString alvo = platform::withSlash(destino) + info.fileName();
    if (info.isDir() && !info.isSymLink())
      copiarARVORE(info.absoluteFilePath(), alvo);
    else if (info.isFile())
      copiarSOBRE(info.absoluteFilePath(), alvo);
  }
}

}  // namespace

// ---------------------------------------------------------------------------

bool rUTILpastaEXISTE(const QString& pasta) {
  const QString p = caminhoDE(pasta.trimmed());
  return !p.isEmpty() && QFileInfo(p).isDir();
}

// Fills SemBARRA without the final slash, Resultado with it, and Verdadeiro with whether the
// folder exists. A blank path leaves the cleared defaults. Runs of spaces are reduced to one.
void rUTILsepararPATH(const QString& caminho, BooSTR& pasta) {
  pasta = BooSTR{};
  QString p = caminhoDE(caminho).trimmed();
  while (p.contains(QLatin1String("  "))) p.replace(QLatin1String("  "), QLatin1String(" "));
  if (p.isEmpty()) return;
  pasta.SemBARRA = p.endsWith(u'/') ? p.chopped(1) : p;
  pasta.Resultado = pasta.SemBARRA + u'/';
  pasta.Verdadeiro = QFileInfo(pasta.Resultado).isDir();
}

// Splits after each slash and keeps it: "/a/b" gives "/", "a/" and "b/". Resultado ends in a
// slash, so no piece is left over.
void rUTILpartesPATH(ArrayString& partes, const QString& caminho) {
  partes.clear();
  BooSTR b;
  rUTILsepararPATH(caminho, b);
  QString parte;
  for (QChar c : b.Resultado) {
    parte.append(c);
    if (c == u'/') {
      partes.append(parte);
      parte.clear();
    }
  }
}

// Creates one level at a time, from "/" to "/a/" to "/a/b/". The result is that of the last mkdir
// tried, so it is also false when all levels already existed; test the folder itself to know
// whether it is there.
bool rUTILcriarPASTAs(const QString& caminho) {
  ArrayString partes;
  rUTILpartesPATH(partes, caminho);
  bool resultado = false;
  QString nivel;
  for (const QString& parte : partes) {
    nivel += parte;
    if (!QFileInfo(nivel).isDir()) resultado = QDir().mkdir(nivel);
  }
  rUTILesperar(99);
  return resultado;
}

qint32 rUTILcopiarPASTA(const QString& origem, const QString& mascara, const QString& destino) {
  const QString de = platform::withSlash(caminhoDE(origem.trimmed()));
  const QString para = platform::withSlash(caminhoDE(destino.trimmed()));
  if (de.isEmpty() || para.isEmpty()) return 0;
  if (!rUTILpastaEXISTE(de)) rUTILcriarPASTAs(de);
  if (!rUTILpastaEXISTE(para)) rUTILcriarPASTAs(para);
  const QDir dir(de);
  for (const QFileInfo& info :
       dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    // The mask applies to the first level only, to folder names as well; a folder that matches is
    // copied with everything in it. The function returns 0 in every case.
    if (!casaMASCARA(info.fileName(), mascara)) continue;
    if (info.isDir() && !info.isSymLink())
      copiarARVORE(info.absoluteFilePath(), para + info.fileName());
    else if (info.isFile())
      copiarSOBRE(info.absoluteFilePath(), para + info.fileName());
  }
  return 0;
}

// ---------------------------------------------------------------------------

bool rUTILcopiarARQUIVO(const QString& origem, const QString& destino, qint32 Substituir) {
  const QString de = caminhoDE(origem), para = caminhoDE(destino);
  if (de.isEmpty() || para.isEmpty() || !QFileInfo(de).isFile()) return false;
  // Catches one file reached through two spellings or a link. A missing target has an empty
  // canonical path and so never equals the source.
  if (QFileInfo(de).canonicalFilePath() == QFileInfo(para).canonicalFilePath()) return false;
  // An existing target is replaced only when Substituir is 1, and a read-only one not even then.
  if (existe(para) && (Substituir != 1 || soLEITURA(QFileInfo(para)))) return false;
  return copiarSOBRE(de, para);
}

bool rUTILsubstituirARQUIVO(const QString& origem, const QString& destino) {
  const QString de = caminhoDE(origem), para = caminhoDE(destino);
  if (de.isEmpty() || para.isEmpty() || !QFileInfo(de).isFile()) return false;
  const QString pasta = pastaDO(para);
  if (!pasta.isEmpty() && !rUTILpastaEXISTE(pasta)) rUTILcriarPASTAs(pasta);
  // Clears the way in stages: delete, move aside under a random name, then rename to ".CPY". Each
  // stage matters only if the target is still there.
  if (existe(para)) rUTILapagarEcopia(para, true, true);
  if (existe(para)) rUTILrenomearARQUIVO(para, para + QStringLiteral(".CPY"));
  bool ok = rUTILcopiarARQUIVO(de, para, 1);
  if (!existe(para)) ok = rUTILcopiarARQUIVO(de, para, 1);
  return ok;
}

bool rUTILapagarFORCADO(const QString& arquivo) {
  const QString alvo = caminhoDE(arquivo);
  if (alvo.isEmpty()) return false;
  rUTILapagarARQUIVO(alvo, true);
  if (existe(alvo)) {
    const QString codigo = rUTILcodigoALEATORIO();
    // DirTEMPsys is joined to the name as it is, so it must end in a slash.
    const QString temporaria = DirTEMPsys.isEmpty() ? platform::withSlash(QDir::tempPath()) : DirTEMPsys;
    if (rUTILrenomearARQUIVO(alvo, temporaria + codigo)) rUTILapagarARQUIVO(temporaria + codigo, true);
    if (existe(alvo)) {
      const QString aoLADO = pastaDO(alvo) + codigo;
      if (rUTILrenomearARQUIVO(alvo, aoLADO)) rUTILapagarARQUIVO(aoLADO, true);
    }
  }
  // Reports whether the path is free, not whether the content is gone: a file that was renamed but
  // could not be deleted still gives true, as does one that never existed.
  return !existe(alvo);
}

// Returns 0 for a missing or unreadable file and for a folder, so 0 alone does not prove that the
// file is empty.
qint64 rUTILtamanhoARQUIVO(const QString& arquivo) {
  const QString caminho = caminhoDE(arquivo);
  if (!QFileInfo(caminho).isFile()) return 0;
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  return f.size();
}

bool rUTILapagarARQUIVO(const QString& arquivo, bool LimparATRIBUTOs) {
  const QString caminho = caminhoDE(arquivo);
  if (caminho.isEmpty()) return false;
  const QFileInfo info(caminho);
  // Real folders are refused, while a link to a folder passes and only the link is removed.
  if (info.isDir() && !info.isSymLink()) return false;
  if (LimparATRIBUTOs)
    limparATRIBUTOs(caminho);
  else if (soLEITURA(info))
    return false;  // read-only protects, as the attribute does
  return QFile::remove(caminho) || QFile::remove(caminho);
}

// Deletes, or with Mover renames what could not be deleted within its folder. The result is always
// false; callers check the path themselves, as rUTILsubstituirARQUIVO does.
bool rUTILapagarEcopia(const QString& arquivo, bool LimparATRIBUTOs, bool Mover) {
  const QString caminho = caminhoDE(arquivo);
  rUTILapagarARQUIVO(caminho, LimparATRIBUTOs);
  if (Mover && existe(caminho)) rUTILrenomearARQUIVO(caminho, pastaDO(caminho) + rUTILcodigoALEATORIO());
  return false;
}

void rUTILapagarMASCARA(const QString& pasta, const QString& mascara, bool TodosTIPOs) {
  const QString p = platform::withSlash(caminhoDE(pasta.trimmed()));
  if (p.isEmpty()) return;
  QStringList nomes;
  rUTILlistarARQUIVOsTIPO(p, mascara, TodosTIPOs, nomes);
  for (const QString& nome : nomes) rUTILapagarARQUIVO(p + nome, true);
}

bool rUTILrenomearARQUIVO(const QString& antigo, const QString& novo) {
  const QString de = caminhoDE(antigo), para = caminhoDE(novo);
  if (de.isEmpty() || para.isEmpty()) return false;
  // QFile::rename does not overwrite, so an existing target gives false; a failed first try is
  // repeated once.
  return QFile::rename(de, para) || QFile::rename(de, para);
}

void rUTILrenomearMASCARA(const QString& origem, const QString& destino, const QString& mascara) {
  const QString de = platform::withSlash(caminhoDE(origem.trimmed()));
  const QString para = platform::withSlash(caminhoDE(destino.trimmed()));
  if (de.isEmpty() || para.isEmpty()) return;
  QStringList nomes;
  rUTILlistarARQUIVOs(de, mascara, nomes);
  // The new name gets a prefix: "a.txt" becomes "rena.txt". A file whose new name is taken stays
  // where it is, and the loop goes on.
  for (const QString& nome : nomes) rUTILrenomearARQUIVO(de + nome, para + QStringLiteral("ren") + nome);
}

// ---------------------------------------------------------------------------

void rUTILlistarARQUIVOs(const QString& pasta, const QString& mascara, QStringList& lista) {
  rUTILlistarARQUIVOsTIPO(pasta, mascara, false, lista);
}

void rUTILlistarARQUIVOsTIPO(const QString& pasta, const QString& mascara, bool TodosTIPOs, QStringList& lista) {
  lista.clear();
  for (const QFileInfo& info : arquivosDA(pasta, mascara, TodosTIPOs)) lista.append(info.fileName());
}

// The unnamed flag has no effect: the list is sorted by name whatever is passed.
void rUTILlistarARQUIVOsARRAY(const QString& pasta, const QString& mascara, ArrayString& lista, bool) {
  rUTILlistarARQUIVOs(pasta, mascara, lista);
}

void rUTILlistarARQUIVOsORDEM(const QString& pasta, const QString& mascara, ArrayString& lista) {
  rUTILlistarARQUIVOsARRAY(pasta, mascara, lista, true);
}

// Each line holds the name and the size padded with zeros to 30 digits, so comparing text orders
// by number: unpadded, "950" would come after "1200". The stable sort keeps name order among equal
// sizes.
void rUTILlistarARQUIVOsTAMANHO(const QString& pasta, const QString& mascara, bool PorTAMANHO, AArrayString& linhas) {
  linhas.clear();
  const QString p = platform::withSlash(caminhoDE(pasta.trimmed()));
  QStringList nomes;
  rUTILlistarARQUIVOs(p, mascara, nomes);
  for (const QString& nome : nomes)
    linhas.append({nome, QStringLiteral("%1").arg(rUTILtamanhoARQUIVO(p + nome), 30, 10, QLatin1Char('0'))});
  if (PorTAMANHO)
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const ArrayString& a, const ArrayString& b) { return a.at(1) < b.at(1); });
}

// Sorting applies within each mask's block, not across the joined list, and a file that matches
// two masks, such as "*.txt" and "a*", appears twice.
void rUTILlistarARQUIVOsMASCARAs(const QString& pasta, const QStringList& mascaras, AArrayString& linhas,
                                 bool PorTAMANHO) {
  linhas.clear();
  for (const QString& mascara : mascaras) {
    AArrayString desta;
    rUTILlistarARQUIVOsTAMANHO(pasta, mascara, PorTAMANHO, desta);
    linhas += desta;
  }
}
