#pragma once
// Entries of zip archives unpacked safely: a name from an archive or a remote list is
// written only when it stays inside the folder it is unpacked into, and an entry
// reaches its file only complete (size checked, the archive's checksum checked by the
// reader at the end of the entry). Nothing here raises or shows a message.
#include <QString>

#include <zip.h>

// Whether a relative name stays inside the folder it is put in: not empty, not
// absolute, no drive, no "." or ".." level, no control character.
bool rUTILnomeRELATIVOseguro(const QString& Nome);

// Writes entry Indice of the open archive into the file Destino (replaced). False, and
// no Destino left behind, when the entry cannot be read whole or gives other than its
// declared size; the reading ends as soon as it passes that size, or Maximo bytes when
// Maximo is not negative.
bool rZIPextrairENTRADA(zip_t* Arquivo, zip_int64_t Indice, const QString& Destino, qint64 Maximo = -1);
