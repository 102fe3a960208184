#pragma once
// Little-endian values appended to a byte buffer, for the binary files the system
// writes (metafiles, spreadsheets).
#include <QByteArray>
#include <QString>

#include <cstring>

// The low 8, 16 or 32 bits of the value (a negative one in two's complement).
inline void rUTILanexarU8(QByteArray& b, qint64 v) { b.append(static_cast<char>(v & 0xFF)); }
inline void rUTILanexarU16(QByteArray& b, qint64 v) {
  rUTILanexarU8(b, v);
  rUTILanexarU8(b, v >> 8);
}
inline void rUTILanexarU32(QByteArray& b, qint64 v) {
  rUTILanexarU16(b, v & 0xFFFF);
  rUTILanexarU16(b, (v >> 16) & 0xFFFF);
}
inline void rUTILanexarF64(QByteArray& b, double v) {
  quint64 bits;
  std::memcpy(&bits, &v, 8);
  rUTILanexarU32(b, qint64(bits & 0xFFFFFFFFu));
  rUTILanexarU32(b, qint64(bits >> 32));
}
// Each character as a UTF-16 code unit.
inline void rUTILanexarUTF16(QByteArray& b, const QString& s) {
  for (QChar c : s) rUTILanexarU16(b, c.unicode());
}
