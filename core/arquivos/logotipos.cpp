/*
 * Finds files on a case-sensitive file system by walking the path one name at a time, and uses
 * that walk to locate the logos.
 */
#include "core/arquivos/logotipos.h"

#include "core/estado/state.h"

#include <QDir>
#include <QFileInfo>

QString rUTILcaminhoEXISTENTE(const QString& Pasta, const QString& Relativo) {
  if (Pasta.isEmpty()) return QString();
  QString atual = Pasta;
  if (!atual.endsWith(u'/')) atual += u'/';
  const QStringList nomes = Relativo.split(u'/', Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < nomes.size(); ++i) {
    const QString& nome = nomes[i];
    // Refusing these names keeps the walk from climbing out of Pasta by name.
    if (nome == QStringLiteral("..") || nome == QStringLiteral(".")) return QString();
    QString achado;
    if (QFileInfo::exists(atual + nome)) {
      achado = nome;
    } else {
      const QStringList entradas = QDir(atual).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
      for (const QString& e : entradas)
        if (e.compare(nome, Qt::CaseInsensitive) == 0) {
          // Takes the spelling on disk, since the next step opens that folder by its real name.
          achado = e;
          break;
        }
    }
    if (achado.isEmpty()) return QString();
    atual += achado;
    if (i + 1 < nomes.size()) atual += u'/';
  }
  return QFileInfo::exists(atual) ? atual : QString();
}

QString rUTILarquivoLOGO(const QString& Relativo) { return rUTILcaminhoEXISTENTE(DirBITMAPsSYS, Relativo); }
