#pragma once
// INI files read and written the way Windows profile files are, so that files shared
// with other programs and older installations keep their meaning.
//
// Reading:
// - Sections and keys are matched without regard to case. Surrounding blanks of
//   section names, key names and values are ignored; a line is split at its first "=".
// - A value enclosed in a matching pair of double or single quotes loses that pair.
// - Otherwise the value is taken byte for byte: no escapes, no splitting at ",".
// - The first section of a name and the first key of a name in it are the ones read.
// - The file is Windows-1252, unless it has a UTF-8 byte-order mark or is valid UTF-8
//   holding non-ASCII bytes, in which case it is read as UTF-8.
// - A file is parsed once and kept in memory; each read checks the file's identity,
//   size and change times (and reads again a file changed in the last few seconds,
//   whose times may not show a second change), so a change made by any program is
//   seen at the next read.
//
// Writing:
// - One key at a time, under a lock file beside the INI file (several programs share
//   the same files), and atomically: the whole file is written to a temporary file
//   that then replaces it. Readers never see half a file.
// - The file and the section are created when missing; the order of sections, keys,
//   comments and blank lines is kept; a new key goes after the last line of its
//   section, a new section at the end of the file.
// - The file is written in Windows-1252, with the line ends it already had (CR LF for
//   a new file). A section, key or value holding a character the code page lacks is
//   refused (it could not be read back).
// - A value that reading would change (blanks at either end, or a matching pair of
//   quotes around it) is written inside double quotes, so every value reads back
//   exactly as it was written. A value cannot hold a line break: it is cut there.
// - A private file (credentials) is written with mode 0600.
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

class IniFile {
public:
  explicit IniFile(const QString& path, bool privateFile = false);

  const QString& path() const { return path_; }
  // A private file is written readable and writable by its owner only.
  bool isPrivate() const { return private_; }
  void setPrivate(bool on) { private_ = on; }

  // The value of a key; empty when the file, the section or the key is missing.
  // `found` (when given) tells whether the key exists.
  QString value(const QString& section, const QString& key, bool* found = nullptr) const;
  // Writes one value. False when the names are unusable (an empty key, a key holding
  // "=" or starting with "[", a section holding "]", a line break in either), when a
  // name or the value holds a character outside Windows-1252, or when the file could
  // not be locked or written; the file is then left as it was and lastError() says why.
  bool setValue(const QString& section, const QString& key, const QString& value);

  // Several values written as setValue writes them one after the other, in one locked
  // and atomic write: readers see the file before or after all of them. With
  // `replaceAll` the file's former content is dropped, so that it holds these values
  // alone. False, with the file left as it was, when any name is unusable or the file
  // could not be locked or written.
  struct Value {
    QString section;
    QString key;
    QString value;
  };
  bool setValues(const QList<Value>& values, bool replaceAll = false);

  // Why the last write answered false; empty after a write that succeeded.
  const QString& lastError() const { return error_; }

  // Forgets every file kept in memory (the next read of each goes to the disk).
  static void clearCache();

  // While an object of this class lives, the writes to its files (setValue and
  // setValues without `replaceAll`) are gathered in memory, where reads through any
  // IniFile of this process already see them, and each file is written once, in one
  // locked and atomic write, when the object ends or flush() is called. Meant for files
  // that are many small writes of one pass (caches filled at start-up): a write refused
  // for its names still answers false at once; a file that cannot be written at the end
  // keeps what it held. Values the file already holds cause no write.
  class Deferred {
  public:
    explicit Deferred(const QStringList& paths);
    ~Deferred();
    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;
    // Writes what was gathered so far; false when a file could not be written.
    bool flush();

  private:
    QStringList paths_;
  };

private:
  QString path_;
  bool private_ = false;
  QString error_;
};

}  // namespace platform
