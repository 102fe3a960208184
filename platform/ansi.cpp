#include "platform/ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QHash>

#include <array>

namespace platform {
namespace {

// Code points of the bytes 0x80..0x9F. ICU decodes the five unassigned bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the C1 controls of the same value; keeping that
// makes every byte round-trip.
const std::array<char16_t, 256>& decodeTable() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i) all[i] = char(i);
    QStringDecoder dec("windows-1252");
    const QString s = dec.decode(all);
    for (int i = 0; i < 256; ++i) t[i] = (s.size() == 256) ? s.at(i).unicode() : char16_t(i);
    return t;
  }();
  return table;
}

}  // namespace

QByteArray toAnsi(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) {
    const int code = ansiCode(c);
    out.append(code < 0 ? '?' : char(code));
  }
  return out;
}

QString fromAnsi(const QByteArray& bytes) {
  const auto& t = decodeTable();
  QString out;
  out.resize(bytes.size());
  QChar* d = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) d[i] = QChar(t[uchar(bytes[i])]);
  return out;
}

int ansiCode(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  static const QHash<char16_t, int> reverse = [] {
    QHash<char16_t, int> r;
    const auto& t = decodeTable();
    for (int i = 0x80; i < 0xA0; ++i) r.insert(t[i], i);
    return r;
  }();
  return reverse.value(u, -1);
}

bool isAnsiText(const QString& text) {
  for (QChar c : text)
    if (ansiCode(c) < 0) return false;
  return true;
}

}  // namespace platform
