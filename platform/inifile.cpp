#include "platform/inifile.h"

#include "platform/ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <QThread>
#include <QDeadlineTimer>

#include <sys/stat.h>
#include <time.h>

#include <memory>

namespace platform {
namespace {

// How long a writer waits for another program's write to finish.
constexpr int kLockWaitMs = 5000;
// Files kept in memory at most; past that the memory is emptied and starts again.
constexpr qsizetype kCachedFiles = 64;
// File times move in coarse steps (a few milliseconds locally, up to two seconds on
// some shared folders), so a file changed this recently may change again without its
// stamp showing it: such a file is read again at every access (and parsed again only
// when its bytes differ) until it settles.
constexpr qint64 kSettleNs = 3'000'000'000;

// What tells one version of a file from another: a writer that replaces the file
// gives it a new inode, one that rewrites it in place changes its times.
struct Stamp {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = -1;
  qint64 mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;

  static Stamp of(const struct stat& st) {
    Stamp s;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtimeSec = st.st_mtim.tv_sec;
    s.mtimeNsec = st.st_mtim.tv_nsec;
    s.ctimeSec = st.st_ctim.tv_sec;
    s.ctimeNsec = st.st_ctim.tv_nsec;
    return s;
  }
  bool operator==(const Stamp&) const = default;

  bool recent() const {
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    const qint64 changedNs = qMax(mtimeSec * 1'000'000'000 + mtimeNsec, ctimeSec * 1'000'000'000 + ctimeNsec);
    return nowNs - changedNs < kSettleNs;
  }
};

bool stampOfPath(const QString& path, Stamp& out) {
  struct stat st;
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
  out = Stamp::of(st);
  return true;
}

// Blanks as profile reading skips them around names and values.
bool isProfileSpace(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\r' || u == '\n' || u == '\v' || u == '\f' || u == 0x1A;
}

QStringView trimmedView(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isProfileSpace(s[b])) ++b;
  while (e > b && isProfileSpace(s[e - 1])) --e;
  return s.sliced(b, e - b);
}

// The form in which names are compared: case folded (a quick path for plain ASCII).
QString fold(QStringView name) {
  QString r(name.size(), Qt::Uninitialized);
  QChar* out = r.data();
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t u = name[i].unicode();
    if (u >= 0x80) return name.toString().toCaseFolded();
    out[i] = QChar((u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u);
  }
  return r;
}

QString foldName(QStringView name) { return fold(trimmedView(name)); }

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  QStringView name;   // section or key name, trimmed
  QStringView value;  // the value as read (quotes removed)
};

ParsedLine parseLine(QStringView line) {
  ParsedLine p;
  const QStringView s = trimmedView(line);
  if (s.isEmpty() || s.front() == ';') return p;
  if (s.front() == '[') {
    const qsizetype close = s.indexOf(']');
    if (close < 0) return p;
    p.kind = LineKind::Section;
    p.name = trimmedView(s.sliced(1, close - 1));
    return p;
  }
  const qsizetype eq = s.indexOf('=');
  if (eq < 0) return p;
  p.name = trimmedView(s.first(eq));
  if (p.name.isEmpty()) return p;
  p.kind = LineKind::Key;
  QStringView v = trimmedView(s.sliced(eq + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.sliced(1, v.size() - 2);
  p.value = v;
  return p;
}

struct Section {
  qsizetype headerLine = -1;
  QHash<QString, QString> values;  // folded key -> value (first key of a name)
};

// One version of a file: its bytes and what they hold.
struct Content {
  QByteArray bytes;
  QStringList lines;
  bool crlf = true;
  QHash<QString, Section> sections;  // folded name -> first section of that name
};
using ContentPtr = std::shared_ptr<const Content>;

// Whether bytes without a byte-order mark are taken as UTF-8: valid UTF-8 holding
// non-ASCII bytes (a file saved by a UTF-8 editor).
bool readAsUtf8(const QByteArray& bytes) {
  bool ascii = true;
  for (char c : bytes)
    if (uchar(c) >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) return false;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8.decode(bytes);  // the decoding runs on conversion
  Q_UNUSED(decoded);
  return !utf8.hasError();
}

// Windows-1252 bytes can happen to form valid UTF-8 (a scrambled password, "Ã"
// followed by a symbol) and would then be read back as UTF-8. Such a file gets this
// comment line at its end: its second byte (0xFF) never occurs in UTF-8.
const QString& marcaANSI() {
  static const QString marca = QStringLiteral(";") + QChar(0xFF);
  return marca;
}

QString decodeFile(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.sliced(3));
  if (readAsUtf8(bytes)) return QString::fromUtf8(bytes);
  return fromAnsi(bytes);
}

ContentPtr parse(const QByteArray& bytes) {
  auto c = std::make_shared<Content>();
  c->bytes = bytes;
  const QString text = decodeFile(bytes);
  c->crlf = text.isEmpty() || text.contains(QLatin1String("\r\n"));
  c->lines = text.split('\n');
  if (!c->lines.isEmpty() && c->lines.last().isEmpty()) c->lines.removeLast();
  for (QString& l : c->lines)
    if (l.endsWith('\r')) l.chop(1);
  Section* current = nullptr;
  for (qsizetype i = 0; i < c->lines.size(); ++i) {
    const ParsedLine p = parseLine(c->lines[i]);
    if (p.kind == LineKind::Section) {
      const QString key = fold(p.name);
      if (c->sections.contains(key)) {
        current = nullptr;  // a repeated section is not read
      } else {
        current = &c->sections[key];
        current->headerLine = i;
      }
    } else if (p.kind == LineKind::Key && current) {
      const QString key = fold(p.name);
      if (!current->values.contains(key)) current->values.insert(key, p.value.toString());
    }
  }
  return c;
}

const ContentPtr& emptyContent() {
  static const ContentPtr empty = std::make_shared<const Content>();
  return empty;
}

// What is known of one file.
struct Entry {
  bool exists = false;
  bool recent = false;  // changed too recently for its stamp to be trusted
  Stamp stamp;
  ContentPtr content;
};

QMutex cacheMutex;
QHash<QString, Entry> cache;

void remember(const QString& path, Entry e) {
  QMutexLocker lock(&cacheMutex);
  if (cache.size() >= kCachedFiles && !cache.contains(path)) cache.clear();
  cache.insert(path, std::move(e));
}

// The current content of a file: from memory while the file is unchanged. A file
// changed too recently is read again, and parsed again only when its bytes differ.
ContentPtr load(const QString& path) {
  Stamp now;
  const bool exists = stampOfPath(path, now);
  ContentPtr known;
  {
    QMutexLocker lock(&cacheMutex);
    const auto it = cache.constFind(path);
    if (it != cache.cend() && it->exists == exists) {
      if (!exists || (it->stamp == now && !it->recent)) return it->content;
      known = it->content;
    }
  }
  Entry e;
  e.content = emptyContent();
  QFile f(path);
  struct stat st;
  if (f.open(QIODevice::ReadOnly) && ::fstat(f.handle(), &st) == 0) {
    const QByteArray bytes = f.readAll();
    e.exists = true;
    e.stamp = Stamp::of(st);
    e.recent = e.stamp.recent();
    e.content = (known && known->bytes == bytes) ? known : parse(bytes);
  }
  remember(path, e);
  return e.content;
}

QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

bool hasLineBreak(const QString& s) { return s.contains('\n') || s.contains('\r'); }

// The text after "=" that reads back as exactly `value`.
QString encodedValue(const QString& value) {
  if (value.isEmpty()) return value;
  const bool quoted =
      value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
  if (isProfileSpace(value.front()) || isProfileSpace(value.back()) || quoted) return '"' + value + '"';
  return value;
}

// Takes the lock, polling briefly: writes are short, so a writer that finds the file
// busy gets it a few milliseconds later. A lock left by a program that died is taken over.
bool acquire(QLockFile& lock) {
  const QDeadlineTimer deadline(kLockWaitMs);
  int pauseMs = 1;
  while (!lock.tryLock(0)) {
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
    QThread::msleep(pauseMs);
    pauseMs = qMin(pauseMs * 2, 50);
  }
  return true;
}

// Why a section, key and value cannot be written; empty when they can.
QString refusal(const QString& section, const QString& key, const QString& value) {
  const QString sec = trimmedView(section).toString();
  const QString k = trimmedView(key).toString();
  if (sec.isEmpty() || sec.contains(']') || hasLineBreak(sec))
    return QStringLiteral("Nome de seção inválido: \"%1\"").arg(section);
  if (k.isEmpty() || k.contains('=') || k.startsWith('[') || k.startsWith(';') || hasLineBreak(k))
    return QStringLiteral("Nome de chave inválido: \"%1\"").arg(key);
  for (const auto& [texto, o] : {std::pair{sec, "a seção"}, std::pair{k, "a chave"}, std::pair{value, "o valor"}})
    if (!isAnsiText(texto))
      return QStringLiteral("%1 \"%2\" tem caracteres fora do Windows-1252 e não seria lido de volta")
          .arg(QString::fromUtf8(o), texto.left(80));
  return QString();
}

// A value cannot hold a line break: it is cut there.
QString withoutLineBreak(const QString& value) {
  QString v = value;
  for (qsizetype i = 0; i < v.size(); ++i)
    if (v[i] == '\r' || v[i] == '\n') {
      v.truncate(i);
      break;
    }
  return v;
}

// Writes the lines as the whole file, atomically, and keeps what is now on disk in memory.
bool writeLines(const QString& path, bool privateFile, QStringList lines, bool crlf) {
  const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
  lines.removeAll(marcaANSI());
  QByteArray bytes = toAnsi(lines.join(eol) + eol);
  if (readAsUtf8(bytes)) bytes += toAnsi(marcaANSI() + eol);

  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (privateFile && ::fchmod(out.handle(), S_IRUSR | S_IWUSR) != 0) {
    out.cancelWriting();
    return false;
  }
  if (out.write(bytes) != bytes.size() || !out.commit()) return false;

  // What is now on disk, as a reader would parse it.
  Entry fresh;
  if (stampOfPath(path, fresh.stamp)) {
    fresh.exists = true;
    fresh.recent = fresh.stamp.recent();
    fresh.content = parse(bytes);
    remember(path, fresh);
  } else {
    QMutexLocker guard(&cacheMutex);
    cache.remove(path);
  }
  return true;
}

// Writes held back by IniFile::Deferred: the files being deferred (absolute paths)
// and the values gathered for each, in the order they were written.
QMutex deferredMutex;
QHash<QString, int> deferredDepth;
QHash<QString, QList<IniFile::Value>> deferredValues;

bool isDeferred(const QString& path) {
  QMutexLocker lock(&deferredMutex);
  return deferredDepth.value(path) > 0;
}

// The latest gathered value of a key; false when none was gathered.
bool deferredValue(const QString& path, const QString& section, const QString& key, QString& out) {
  QMutexLocker lock(&deferredMutex);
  const auto it = deferredValues.constFind(path);
  if (it == deferredValues.cend()) return false;
  const QString sec = foldName(section);
  const QString k = foldName(key);
  for (qsizetype i = it->size() - 1; i >= 0; --i) {
    const IniFile::Value& v = it->at(i);
    if (foldName(v.key) == k && foldName(v.section) == sec) {
      out = withoutLineBreak(v.value);
      return true;
    }
  }
  return false;
}

}  // namespace

IniFile::IniFile(const QString& path, bool privateFile) : path_(absolute(path)), private_(privateFile) {}

QString IniFile::value(const QString& section, const QString& key, bool* found) const {
  if (found) *found = false;
  QString gathered;
  if (deferredValue(path_, section, key, gathered)) {
    if (found) *found = true;
    return gathered;
  }
  const ContentPtr c = load(path_);
  const auto s = c->sections.constFind(foldName(section));
  if (s == c->sections.cend()) return {};
  const auto v = s->values.constFind(foldName(key));
  if (v == s->values.cend()) return {};
  if (found) *found = true;
  return *v;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  const QString v = withoutLineBreak(value);
  error_ = refusal(section, key, v);
  if (!error_.isEmpty()) return false;
  const QString sec = trimmedView(section).toString();
  const QString k = trimmedView(key).toString();
  if (isDeferred(path_)) {
    QMutexLocker guard(&deferredMutex);
    deferredValues[path_].append({sec, k, v});
    return true;
  }

  QLockFile lock(path_ + QStringLiteral(".lock"));
  if (!acquire(lock)) {
    error_ = QStringLiteral("O arquivo %1 está bloqueado por outro programa").arg(path_);
    return false;
  }

  const ContentPtr old = load(path_);
  QStringList lines = old->lines;
  const QString secKey = fold(sec);
  const QString keyKey = fold(k);
  const QString newLine = k + '=' + encodedValue(v);

  const auto s = old->sections.constFind(secKey);
  if (s == old->sections.cend()) {
    if (!lines.isEmpty() && !trimmedView(lines.last()).isEmpty()) lines.append(QString());
    lines.append('[' + sec + ']');
    lines.append(newLine);
  } else {
    qsizetype end = s->headerLine + 1;
    while (end < lines.size() && parseLine(lines[end]).kind != LineKind::Section) ++end;
    qsizetype keyLine = -1;
    qsizetype lastFilled = s->headerLine;
    for (qsizetype i = s->headerLine + 1; i < end; ++i) {
      const ParsedLine p = parseLine(lines[i]);
      if (keyLine < 0 && p.kind == LineKind::Key && fold(p.name) == keyKey) keyLine = i;
      if (!trimmedView(lines[i]).isEmpty()) lastFilled = i;
    }
    if (keyLine >= 0) {
      const ParsedLine p = parseLine(lines[keyLine]);
      const bool modeOk = !private_ || (QFile::permissions(path_) & ~(QFile::ReadOwner | QFile::WriteOwner |
                                                                      QFile::ReadUser | QFile::WriteUser)) == 0;
      // What reading would give is what the file already holds: nothing to write.
      if (p.value == v && modeOk) return true;
      lines[keyLine] = p.name.toString() + '=' + encodedValue(v);
    } else {
      lines.insert(lastFilled + 1, newLine);
    }
  }

  if (writeLines(path_, private_, lines, old->crlf)) return true;
  error_ = QStringLiteral("Não foi possível gravar o arquivo %1").arg(path_);
  return false;
}

bool IniFile::setValues(const QList<Value>& values, bool replaceAll) {
  for (const Value& v : values) {
    error_ = refusal(v.section, v.key, withoutLineBreak(v.value));
    if (!error_.isEmpty()) return false;
  }
  if (!replaceAll && isDeferred(path_)) {
    QMutexLocker guard(&deferredMutex);
    deferredValues[path_] += values;
    return true;
  }

  QLockFile lock(path_ + QStringLiteral(".lock"));
  if (!acquire(lock)) {
    error_ = QStringLiteral("O arquivo %1 está bloqueado por outro programa").arg(path_);
    return false;
  }

  const ContentPtr old = replaceAll ? emptyContent() : load(path_);
  // The file as blocks: the lines before the first section, then one block per section
  // header. Names are looked up in the first section of a name and its first key.
  struct Block {
    QStringList lines;               // header first (none for the lines before)
    QHash<QString, qsizetype> keys;  // folded key -> line in the block
  };
  QList<Block> blocks(1);
  QHash<QString, qsizetype> sectionBlock;  // folded name -> first block of that name
  for (const QString& line : old->lines) {
    const ParsedLine p = parseLine(line);
    if (p.kind == LineKind::Section) {
      const QString name = fold(p.name);
      blocks.append(Block{});
      if (!sectionBlock.contains(name)) sectionBlock.insert(name, blocks.size() - 1);
    } else if (p.kind == LineKind::Key && blocks.size() > 1) {
      const QString key = fold(p.name);
      if (!blocks.last().keys.contains(key)) blocks.last().keys.insert(key, blocks.last().lines.size());
    }
    blocks.last().lines.append(line);
  }

  for (const Value& v : values) {
    const QString sec = trimmedView(v.section).toString();
    const QString k = trimmedView(v.key).toString();
    const QString value = withoutLineBreak(v.value);
    const QString secKey = fold(sec);
    const QString keyKey = fold(k);
    auto found = sectionBlock.constFind(secKey);
    if (found == sectionBlock.cend()) {
      Block& last = blocks.last();
      if (!last.lines.isEmpty() && !trimmedView(last.lines.last()).isEmpty()) last.lines.append(QString());
      Block b;
      b.lines << '[' + sec + ']' << k + '=' + encodedValue(value);
      b.keys.insert(keyKey, 1);
      blocks.append(b);
      sectionBlock.insert(secKey, blocks.size() - 1);
      continue;
    }
    Block& b = blocks[*found];
    if (const auto line = b.keys.constFind(keyKey); line != b.keys.cend()) {
      const ParsedLine p = parseLine(b.lines[*line]);
      b.lines[*line] = p.name.toString() + '=' + encodedValue(value);
      continue;
    }
    qsizetype lastFilled = 0;
    for (qsizetype i = b.lines.size() - 1; i > 0; --i)
      if (!trimmedView(b.lines[i]).isEmpty()) {
        lastFilled = i;
        break;
      }
    b.lines.insert(lastFilled + 1, k + '=' + encodedValue(value));
    for (qsizetype& l : b.keys)
      if (l > lastFilled) ++l;
    b.keys.insert(keyKey, lastFilled + 1);
  }

  QStringList lines;
  for (const Block& b : std::as_const(blocks)) lines += b.lines;
  if (writeLines(path_, private_, lines, old->crlf)) return true;
  error_ = QStringLiteral("Não foi possível gravar o arquivo %1").arg(path_);
  return false;
}

IniFile::Deferred::Deferred(const QStringList& paths) {
  QMutexLocker lock(&deferredMutex);
  for (const QString& p : paths) {
    paths_ << absolute(p);
    ++deferredDepth[paths_.last()];
  }
}

IniFile::Deferred::~Deferred() {
  flush();
  QMutexLocker lock(&deferredMutex);
  for (const QString& p : std::as_const(paths_))
    if (--deferredDepth[p] <= 0) deferredDepth.remove(p);
}

bool IniFile::Deferred::flush() {
  bool ok = true;
  for (const QString& p : std::as_const(paths_)) {
    QList<Value> values;
    int depth = 0;
    {
      // The file is written outside the deferral (it may be deferred twice over).
      QMutexLocker lock(&deferredMutex);
      values = deferredValues.take(p);
      if (values.isEmpty()) continue;
      depth = deferredDepth.take(p);
    }
    // The last value of each key, in the order the keys were first written, and only
    // where it differs from the file: a pass that finds every value in place writes
    // nothing.
    QHash<QString, qsizetype> at;
    QList<Value> last;
    for (const Value& v : std::as_const(values)) {
      const QString name = foldName(v.section) + QChar(']') + foldName(v.key);
      if (const auto i = at.constFind(name); i != at.cend())
        last[*i].value = v.value;
      else {
        at.insert(name, last.size());
        last.append(v);
      }
    }
    IniFile file(p);
    QList<Value> changes;
    for (const Value& v : std::as_const(last)) {
      bool found = false;
      if (file.value(v.section, v.key, &found) != withoutLineBreak(v.value) || !found) changes.append(v);
    }
    if (!changes.isEmpty()) ok = file.setValues(changes) && ok;
    QMutexLocker lock(&deferredMutex);
    deferredDepth.insert(p, depth);
  }
  return ok;
}

void IniFile::clearCache() {
  QMutexLocker lock(&cacheMutex);
  cache.clear();
}

}  // namespace platform
