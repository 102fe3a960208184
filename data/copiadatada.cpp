/*
 * Runs gbak on the server that ServidorEMPRESAsys points at and keeps the result at Destino. The
 * backup goes to a .tmp file beside it first, and the two are swapped only once that file has
 * content, so every earlier return leaves the old copy in place.
 */
#include "data/copiadatada.h"

#include "core/programas.h"
#include "core/programasnomes.h"
#include "core/state.h"
#include "data/conexoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool rCopiaDATADAbanco(const QString& Destino) {
  const qint32 e = ServidorEMPRESAsys;
  if (e < 0 || e >= ServidoresSYS.size()) return false;
  const REGservidores& servidor = ServidoresSYS[e];
  if (servidor.TipoDADOs != IsFireBIRD && servidor.TipoDADOs != IsInterBASE) return false;
  const QString gbak = rUTILarquivoPROGRAMA(QStringLiteral("gbak.exe"));
  if (gbak.isEmpty()) return false;
  QDir().mkpath(QFileInfo(Destino).absolutePath());
  const QString temporario = Destino + QStringLiteral(".tmp");
  QFile::remove(temporario);
  QMap<QString, QString> ambiente;
  if (!servidor.UserNAME.isEmpty()) ambiente.insert(QStringLiteral("ISC_USER"), servidor.UserNAME);
  if (!servidor.PassWord.isEmpty()) ambiente.insert(QStringLiteral("ISC_PASSWORD"), servidor.PassWord);
  rUTILexecutarEesperarFIM(gbak, {QStringLiteral("-b"), rBancoDOservidor(servidor), temporario}, SW_HIDE, ambiente);
  // A missing file also has size 0, so this covers a gbak that never wrote anything.
  if (QFileInfo(temporario).size() <= 0) {
    QFile::remove(temporario);
    return false;
  }
  // Windows refuses to delete a read-only file, and QFile::rename does not overwrite, so the old
  // copy is made writable and removed first.
  QFile::setPermissions(Destino, QFile::ReadOwner | QFile::WriteOwner);
  QFile::remove(Destino);
  return QFile::rename(temporario, Destino);
}
