/*
 * Normalises the folder text once, then walks the tree recursively, adding each folder to the list
 * before its children; both rUTILsubPASTAs forms go through rGetPATHeSUBpastas.
 */
#include "core/arquivos/subpastas.h"

#include <QDir>
#include <QFileInfo>

namespace {

void andar(const QString& pasta, ArrayString& lista) {
  lista.append(pasta);
  const QFileInfoList filhas =
      QDir(pasta).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& f : filhas) andar(pasta + f.fileName() + QLatin1Char('/'), lista);
}

}  // namespace

void rGetPATHeSUBpastas(ArrayString& Lista, const QString& Pasta) {
  Lista.clear();
  QString p = Pasta;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
  if (p.isEmpty()) return;
  // The loop above stops at one character, so the root "/" still has its separator and gets no
  // second one.
  if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
  andar(p, Lista);
}

void rUTILsubPASTAs(const QString& Pasta, ArrayString& Lista) { rGetPATHeSUBpastas(Lista, Pasta); }

ArrayString rUTILsubPASTAs(const QString& Pasta) {
  ArrayString r;
  rGetPATHeSUBpastas(r, Pasta);
  return r;
}
