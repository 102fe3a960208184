/*
 * Copies a missing font file into the user's fonts folder, then loads it into the running program
 * and records it in the registry store; a failed copy stops before both.
 */
#include "ui/impressao/instalarfontes.h"

#include "core/arquivos/arquivos.h"
#include "core/arquivos/pastas.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

QString rUTILpastaFONTES() {
  QString dados = qEnvironmentVariable("XDG_DATA_HOME");
  if (dados.isEmpty()) dados = QDir::homePath() + QStringLiteral("/.local/share");
  return platform::withSlash(dados) + QStringLiteral("fonts/");
}

void rUTILinstalarFONTE(const QString& NomeFONTE, const QString& PastaORIGEM, const QString& ArquivoFONTE) {
  const QString alvo = rUTILpastaFONTES() + ArquivoFONTE;
  const QString origem = platform::withSlash(platform::normalisedPath(PastaORIGEM)) + ArquivoFONTE;
  // A file already there is kept, even if the one in PastaORIGEM differs.
  if (QFileInfo::exists(alvo) || !QFileInfo(origem).isFile()) return;
  QDir().mkpath(rUTILpastaFONTES());
  if (!rUTILcopiarARQUIVO(origem, alvo, 1)) return;
  // Qt's font database needs a GUI application; without one the file is still copied and recorded.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QFontDatabase::addApplicationFont(alvo);
  rUTILgravarREGISTRO(QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"),
                      NomeFONTE + QStringLiteral(" (TrueType)"), ArquivoFONTE);
}

bool rUTILfonteEXISTE(const QString& NomeFONTE) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  return QFontDatabase::families().contains(NomeFONTE, Qt::CaseInsensitive);
}
