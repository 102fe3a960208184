#pragma once
// Whole files compressed and decompressed in the zlib format (RFC 1950: a two-byte
// header, the deflate stream at the highest level, an Adler-32 check), the format stored
// in blob columns and in the compressed templates of the work folder. Nothing here
// raises or shows a message.
#include <QString>

// When the source exists: deletes the target (made writable first), then up to four
// attempts while the target does not exist, each writing the target whole as the
// compression of the source. A failed attempt leaves no target.
void rUTILcomprimirARQUIVO(const QString& Origem, const QString& Destino);
// The same scheme, the target being the decompression of the source; a source that is
// no zlib stream leaves no target.
void rUTILdescomprimirARQUIVO(const QString& Origem, const QString& Destino);
