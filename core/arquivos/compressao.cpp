/*
 * Compresses or expands one file in the zlib format. Both public routines go through executar,
 * which clears the target and repeats passar until the target exists or the tries run out. Neither
 * returns a result, so callers must check for the target file.
 */
#include "core/arquivos/compressao.h"

#include <QFile>
#include <QSaveFile>

#include <zlib.h>

namespace {

constexpr qint64 Bloco = 1024;
constexpr int Tentativas = 4;

// One pass of source through a zlib stream into a target written atomically.
bool passar(const QString& Origem, const QString& Destino, bool comprimir) {
  QFile origem(Origem);
  if (!origem.open(QIODevice::ReadOnly)) return false;
  QSaveFile destino(Destino);
  if (!destino.open(QIODevice::WriteOnly)) return false;

  z_stream z{};
  const int inicio = comprimir ? deflateInit(&z, Z_BEST_COMPRESSION) : inflateInit(&z);
  if (inicio != Z_OK) return false;
  bool ok = true;
  bool fim = false;
  QByteArray entrada;
  char saida[16384];
  while (ok && !fim) {
    entrada = origem.read(Bloco);
    // An empty read marks the end of the input and makes deflate finish its stream; a read error
    // looks the same here and is caught after the loop.
    const bool ultimo = entrada.isEmpty();
    z.next_in = reinterpret_cast<Bytef*>(entrada.data());
    z.avail_in = uInt(entrada.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(saida);
      z.avail_out = sizeof saida;
      const int r = comprimir ? deflate(&z, ultimo ? Z_FINISH : Z_NO_FLUSH) : inflate(&z, Z_NO_FLUSH);
      if (r == Z_STREAM_END)
        fim = true;
      else if (r != Z_OK && r != Z_BUF_ERROR)
        ok = false;
      const qint64 n = qint64(sizeof saida) - z.avail_out;
      if (ok && n > 0 && destino.write(saida, n) != n) ok = false;
      // A decompression that needs input it will never get is a cut stream.
      if (ok && !comprimir && r == Z_BUF_ERROR && ultimo) ok = false;
    } while (ok && !fim && z.avail_out == 0);
    // Input ran out before the stream's end mark, so the file is cut short and its partial output
    // must not be kept.
    if (ok && ultimo && !fim && !comprimir) ok = false;
  }
  if (comprimir)
    deflateEnd(&z);
  else
    inflateEnd(&z);
  if (!ok || origem.error() != QFile::NoError) {
    destino.cancelWriting();
    return false;
  }
  return destino.commit();
}

// A missing source leaves the target alone. Otherwise the old target is deleted first, because its
// existence is what stops the loop; if all four tries fail, no target remains.
void executar(const QString& Origem, const QString& Destino, bool comprimir) {
  if (!QFile::exists(Origem)) return;
  if (QFile::exists(Destino)) {
    QFile::setPermissions(Destino, QFile::permissions(Destino) | QFile::WriteOwner | QFile::WriteUser);
    QFile::remove(Destino);
  }
  for (int i = 0; i < Tentativas && !QFile::exists(Destino); ++i) passar(Origem, Destino, comprimir);
}

}  // namespace

void rUTILcomprimirARQUIVO(const QString& Origem, const QString& Destino) { executar(Origem, Destino, true); }

void rUTILdescomprimirARQUIVO(const QString& Origem, const QString& Destino) { executar(Origem, Destino, false); }
