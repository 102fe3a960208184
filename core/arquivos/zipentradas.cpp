/*
 * Checks names before unpacking and copies one zip entry to disk in blocks, testing the size limit
 * before each block is written.
 */
#include "core/arquivos/zipentradas.h"

#include "platform/paths.h"

#include <QFile>

#include <memory>

bool rUTILnomeRELATIVOseguro(const QString& Nome) {
  const QString n = platform::normalisedPath(Nome);
  if (n.trimmed().isEmpty() || n.startsWith(QLatin1Char('/'))) return false;
  // A drive such as "C:x" has no leading slash, so the test above does not catch it.
  if (n.size() >= 2 && n[1] == QLatin1Char(':')) return false;
  for (const QChar c : n)
    if (c.unicode() < 32 || c.unicode() == 127) return false;
  for (const QString& Nivel : n.split(QLatin1Char('/')))
    if (Nivel == QLatin1String(".") || Nivel == QLatin1String("..")) return false;
  return true;
}

bool rZIPextrairENTRADA(zip_t* Arquivo, zip_int64_t Indice, const QString& Destino, qint64 Maximo) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(Arquivo, static_cast<zip_uint64_t>(Indice), 0, &st) != 0) return false;
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> f(zip_fopen_index(Arquivo, static_cast<zip_uint64_t>(Indice), 0),
                                                       &zip_fclose);
  if (!f) return false;
  QFile::remove(Destino);
  QFile Saida(Destino);
  if (!Saida.open(QIODevice::WriteOnly)) return false;
  const auto falhar = [&Saida, &Destino] {
    Saida.close();
    QFile::remove(Destino);
    return false;
  };
  qint64 Limite = Maximo;
  // The smaller bound rules: declared 500 with Maximo 200 stops past 200, Maximo -1 leaves 500,
  // and with neither there is no limit.
  if ((st.valid & ZIP_STAT_SIZE) && (Limite < 0 || st.size < zip_uint64_t(Limite))) Limite = qint64(st.size);
  char Bloco[65536];
  qint64 Total = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(f.get(), Bloco, sizeof Bloco);
    if (n < 0) return falhar();
    if (n == 0) break;
    Total += n;
    if (Limite >= 0 && Total > Limite) return falhar();
    if (Saida.write(Bloco, n) != n) return falhar();
  }
  // Buffered bytes may fail to reach the disk only now, so the flush decides success too.
  if (!Saida.flush()) return falhar();
  Saida.close();
  // Too many bytes were refused in the loop; this catches an entry that ended short.
  if ((st.valid & ZIP_STAT_SIZE) && static_cast<zip_uint64_t>(Total) != st.size) {
    QFile::remove(Destino);
    return false;
  }
  return true;
}
