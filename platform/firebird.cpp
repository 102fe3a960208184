#include "platform/firebird.h"
#include "platform/firebirdestacoes.h"
#include "platform/machine.h"
#include "platform/paths.h"

#include "platform/ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSqlDriver>
#include <QSqlResult>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

#include <ibase.h>

#include <clocale>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <grp.h>
#include <langinfo.h>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

struct Prepared {
  QString root;
  QString lock;
};

Prepared& prepared() {
  static Prepared p;
  return p;
}

bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

// Pages of the engine's cache for each attachment. In SuperClassic every attachment
// keeps a cache of its own, and the engine's default for that mode (256 pages, 2 MB at
// 8 KB a page) makes any read of a table in index order re-read its pages from disk
// once the table outgrows it: the cost then grows far faster than the rows. The size
// follows the machine: 1/256 of its memory, at least 2,048 pages (16 MB) and at most
// 8,192 (64 MB), so several programs and attachments still fit beside each other.
int cachePagesFor(qint64 memoryBytes) {
  constexpr qint64 pageSize = 8192;
  constexpr int least = 2048;
  constexpr int most = 8192;
  if (memoryBytes <= 0) return least;
  return int(qBound(qint64(least), memoryBytes / 256 / pageSize, qint64(most)));
}

qint64 physicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGE_SIZE);
  return pages > 0 && size > 0 ? qint64(pages) * size : 0;
}

const QByteArray& confText() {
  static const QByteArray text =
      "# Written by the program at every start; changes here are overwritten.\n"
      "# Every program of the machine opens its database files in SuperClassic mode,\n"
      "# sharing the lock files of FIREBIRD_LOCK, so several can use one file at once.\n"
      "ServerMode = SuperClassic\n"
      "# Pages of cache for each attachment, sized from the machine's memory.\n"
      "DefaultDbCachePages = " +
      QByteArray::number(cachePagesFor(physicalMemory())) + "\n";
  return text;
}

// The folder of the installed Firebird files: "firebird/3.0" beside the client
// library this program runs with.
QString installedFirebirdFolder() {
  QStringList candidates;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&isc_attach_database), &info) && info.dli_fname) {
    const QString lib = QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
    if (!lib.isEmpty()) candidates << QFileInfo(lib).absolutePath() + "/firebird/3.0";
  }
  candidates << QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0") << QStringLiteral("/usr/lib/firebird/3.0");
  for (const QString& c : candidates) {
    if (QFileInfo::exists(c + "/firebird.msg")) return QFileInfo(c).canonicalFilePath();
  }
  return QString();
}

bool writeIfDifferent(const QString& path, const QByteArray& content, QString* error) {
  QFile current(path);
  if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return true;
  current.close();
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
    return fail(error, QStringLiteral("Não foi possível gravar %1: %2").arg(path, out.errorString()));
  return true;
}

// Makes `link` a symbolic link to `target`, replacing a link or file that differs.
bool ensureLink(const QString& target, const QString& link, QString* error) {
  const QFileInfo li(link);
  if (li.isSymLink()) {
    if (li.symLinkTarget() == target) return true;
    QFile::remove(link);
  } else if (li.isDir()) {
    return fail(error, QStringLiteral("%1 é uma pasta; era esperado um link para %2").arg(link, target));
  } else if (li.exists()) {
    QFile::remove(link);
  }
  if (QFile::link(target, link)) return true;
  // Another program preparing the same root at the same moment may have made it.
  const QFileInfo again(link);
  if (again.isSymLink() && again.symLinkTarget() == target) return true;
  return fail(error, QStringLiteral("Não foi possível criar o link %1").arg(link));
}

// Makes `copy` a copy of `source`, replaced (atomically, a running program may have it
// loaded) when size or modification time differ.
bool ensureCopy(const QString& source, const QString& copy, QString* error) {
  const QFileInfo s(source);
  const QFileInfo c(copy);
  if (c.exists() && !c.isSymLink() && c.size() == s.size() && c.lastModified() == s.lastModified()) return true;
  const QString temp = copy + ".tmp" + QString::number(getpid());
  QFile::remove(temp);
  bool ok = QFile::copy(source, temp);
  if (ok) {
    QFile f(temp);
    ok = f.open(QIODevice::ReadWrite) && f.setFileTime(s.lastModified(), QFileDevice::FileModificationTime);
  }
  if (ok) ok = std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(copy).constData()) == 0;
  if (!ok) {
    QFile::remove(temp);
    return fail(error, QStringLiteral("Não foi possível copiar %1 para %2").arg(source, copy));
  }
  return true;
}

bool isSharedObject(const QString& name) {
  return name.endsWith(QLatin1String(".so")) || name.contains(QLatin1String(".so."));
}

// The character-set modules are loaded from "$(root)/intl"; the engine refuses a module
// whose real path differs from the path it asked for, so those are copies, not links.
bool buildIntlFolder(const QString& installed, const QString& folder, QString* error) {
  const QFileInfo fi(folder);
  if (fi.isSymLink()) QFile::remove(folder);
  if (!QDir().mkpath(folder)) return fail(error, QStringLiteral("Não foi possível criar a pasta %1").arg(folder));
  const QFileInfoList entries = QDir(installed).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::System);
  for (const QFileInfo& e : entries) {
    const QString target = folder + '/' + e.fileName();
    const bool ok = isSharedObject(e.fileName()) ? ensureCopy(e.absoluteFilePath(), target, error)
                                                 : ensureLink(e.absoluteFilePath(), target, error);
    if (!ok) return false;
  }
  return true;
}

// Whether this process belongs to the group.
bool inGroup(gid_t gid) {
  if (gid == ::getegid()) return true;
  const int n = ::getgroups(0, nullptr);
  if (n <= 0) return false;
  QList<gid_t> groups(n);
  const int got = ::getgroups(n, groups.data());
  for (int i = 0; i < got; ++i)
    if (groups[i] == gid) return true;
  return false;
}

// The lock folder every user of the machine shares: created with mode 2770 (the files
// the engine makes in it keep the folder's group; the group "firebird" when this user
// may give it, as the engine does with its own lock files); one of ours loses what
// others could do in it. One made by someone else serves when it belongs to root or to
// a group of ours and others cannot write in it; a link, or anything else, is refused.
bool makeLockFolder(const QString& path, QString* error) {
  const QByteArray name = QFile::encodeName(path);
  if (::mkdir(name.constData(), 0770) == 0) {
    // Without the group the folder keeps this user's group.
    if (const group* g = ::getgrnam("firebird"); g && (::geteuid() == 0 || inGroup(g->gr_gid)))
      if (::chown(name.constData(), uid_t(-1), g->gr_gid) != 0) errno = 0;
    ::chmod(name.constData(), 02770);
  } else if (errno != EEXIST) {
    if (!QDir().mkpath(path)) return fail(error, QStringLiteral("Não foi possível criar a pasta %1").arg(path));
    ::chmod(name.constData(), 02770);
  }
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    return fail(error, QStringLiteral("%1 não é uma pasta").arg(path));
  if (st.st_uid == ::geteuid()) {
    if ((st.st_mode & 07) != 0 && ::chmod(name.constData(), (st.st_mode & 07770) & ~mode_t(07)) != 0)
      return fail(error, QStringLiteral("Não foi possível proteger a pasta %1").arg(path));
    return true;
  }
  if ((st.st_mode & S_IWOTH) != 0)
    return fail(error, QStringLiteral("A pasta %1 pode ser alterada por qualquer usuário").arg(path));
  if (st.st_uid != 0 && !(inGroup(st.st_gid) && (st.st_mode & S_IRWXG) == S_IRWXG))
    return fail(error, QStringLiteral("A pasta %1 pertence a outro usuário").arg(path));
  return true;
}

// Firebird converts file names through LC_CTYPE; under an ASCII locale every accented
// path fails with "Cannot transliterate character between character sets".
void ensureUtf8Ctype() {
  const char* codeset = nl_langinfo(CODESET);
  if (!codeset || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

QString canonical(const QString& path) {
  const QString c = QFileInfo(path).canonicalFilePath();
  return c.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : c;
}

// A string literal for a Firebird statement: single quotes, inner quotes doubled.
QByteArray sqlLiteral(const QByteArray& text) {
  QByteArray quoted = text;
  quoted.replace('\'', "''");
  return '\'' + quoted + '\'';
}

QString statusText(const ISC_STATUS* status) {
  QStringList lines;
  char buffer[1024];
  const ISC_STATUS* p = status;
  while (fb_interpret(buffer, sizeof buffer, &p) > 0) lines << QString::fromUtf8(buffer);
  return lines.join(QLatin1String(" - "));
}

}  // namespace

bool buildFirebirdRoot(const QString& root, QString* error) {
  const QString installed = installedFirebirdFolder();
  if (installed.isEmpty()) return fail(error, QStringLiteral("Os arquivos do Firebird 3 não foram encontrados"));
  if (!QDir().mkpath(root)) return fail(error, QStringLiteral("Não foi possível criar a pasta %1").arg(root));
  if (!writeIfDifferent(root + "/firebird.conf", confText(), error)) return false;
  const QFileInfoList entries =
      QDir(installed).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
  for (const QFileInfo& e : entries) {
    const QString name = e.fileName();
    if (name == QLatin1String("firebird.conf") || name == QLatin1String("include")) continue;
    const QString target = root + '/' + name;
    const bool ok = name == QLatin1String("intl") ? buildIntlFolder(e.absoluteFilePath(), target, error)
                                                  : ensureLink(e.absoluteFilePath(), target, error);
    if (!ok) return false;
  }
  return true;
}

QString defaultFirebirdLockFolder(QString* reason) {
  // A fixed path, not the user's temporary folder: every user's programs must meet in it.
  const QString folder = QStringLiteral("/tmp/kovamar-firebird");
  QString error;
  if (makeLockFolder(folder, &error)) return folder;
  if (reason) *reason = error;
  return QString();
}

QString networkFileSystemKind(quint64 type) {
  switch (type) {
  case 0x6969: return QStringLiteral("NFS");
  case 0x517B: return QStringLiteral("SMB");
  case 0xFF534D42: return QStringLiteral("CIFS");
  case 0xFE534D42: return QStringLiteral("SMB2");
  case 0x5346414F:
  case 0x6B414653: return QStringLiteral("AFS");
  case 0x73757245: return QStringLiteral("Coda");
  case 0x564C: return QStringLiteral("NCP");
  case 0x01021997: return QStringLiteral("9P");
  case 0x00C36400: return QStringLiteral("Ceph");
  default: return QString();
  }
}

bool onNetworkFileSystem(const QString& path, QString* kind) {
  // The file itself, or the nearest folder above it that exists.
  QString p = QFileInfo(path).absoluteFilePath();
  while (!p.isEmpty() && !QFileInfo::exists(p)) {
    const QString up = QFileInfo(p).path();
    if (up == p) break;
    p = up;
  }
  struct statfs fs {};
  if (p.isEmpty() || ::statfs(QFile::encodeName(p).constData(), &fs) != 0) return false;
  const QString k = networkFileSystemKind(quint64(quint32(fs.f_type)));
  if (kind) *kind = k;
  return !k.isEmpty();
}

namespace {

// A database on this machine (no "host:" before the path).
bool embeddedPath(const QString& database) {
  const qsizetype colon = database.indexOf(u':');
  return colon < 0 || database.startsWith(u'/') || colon == 1;
}

bool refuseNetworkFile(const QString& database, QString* error) {
  QString kind;
  if (!embeddedPath(database) || !onNetworkFileSystem(database, &kind)) return false;
  fail(error, QStringLiteral("O banco de dados %1 está numa pasta da rede (%2). Vários computadores só usam um "
                             "banco de dados através de um servidor Firebird (servidor/porta:pasta no servidor); "
                             "aberto direto na rede, o arquivo se corrompe.")
                  .arg(database, kind));
  return true;
}

}  // namespace

bool prepareFirebird(const QString& folder, QString* error, const QString& lockFolder) {
  if (folder.isEmpty()) return fail(error, QStringLiteral("Pasta do Firebird não informada"));
  const QString root = QDir::cleanPath(QDir(folder).absoluteFilePath(QStringLiteral("firebird")));
  QString reason;
  const QString lock = lockFolder.isEmpty() ? defaultFirebirdLockFolder(&reason)
                                            : QDir::cleanPath(QFileInfo(lockFolder).absoluteFilePath());
  if (lock.isEmpty()) return fail(error, reason);
  Prepared& p = prepared();
  if (!p.root.isEmpty() && (canonical(root) != p.root || canonical(lock) != p.lock))
    return fail(error, QStringLiteral("O Firebird já foi preparado com a pasta %1").arg(p.root));
  if (!buildFirebirdRoot(root, error)) return false;
  if (!makeLockFolder(lock, error)) return false;
  if (!p.root.isEmpty()) return true;
  ensureUtf8Ctype();
  // The engine loads modules by path and compares the real path: the root it is given
  // must hold no link on the way.
  p.root = canonical(root);
  p.lock = canonical(lock);
  qputenv("FIREBIRD", QFile::encodeName(p.root));
  qputenv("FIREBIRD_LOCK", QFile::encodeName(p.lock));
  return true;
}

QString firebirdRoot() { return prepared().root; }

QString firebirdLockFolder() { return prepared().lock; }

bool createFirebirdDatabase(const QString& file, const QString& user, const QString& password, QString* error) {
  if (firebirdRoot().isEmpty()) return fail(error, QStringLiteral("O Firebird não foi preparado"));
  // A file of this machine, or "host[/port]:path" on a Firebird server.
  const bool local = embeddedPath(file);
  const QString path = local ? QFileInfo(file).absoluteFilePath() : file;
  if (local && QFileInfo::exists(path)) return fail(error, QStringLiteral("O arquivo %1 já existe").arg(path));
  if (refuseNetworkFile(path, error)) return false;
  const QByteArray sql = "CREATE DATABASE " + sqlLiteral(QFile::encodeName(path)) + " USER " +
                         sqlLiteral(user.toUtf8()) + " PASSWORD " + sqlLiteral(password.toUtf8()) +
                         " PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252";
  ISC_STATUS_ARRAY status{};
  isc_db_handle db = 0;
  isc_tr_handle tr = 0;
  if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr))
    return fail(error, statusText(status));
  isc_detach_database(status, &db);
  return true;
}

bool openFirebird(const QString& connection, const QString& database, const QString& user, const QString& password,
                  QString* error, QSqlError* sqlError) {
  if (sqlError) *sqlError = QSqlError();
  if (firebirdRoot().isEmpty()) return fail(error, QStringLiteral("O Firebird não foi preparado"));
  if (QSqlDatabase::contains(connection)) return fail(error, QStringLiteral("A conexão %1 já existe").arg(connection));
  if (refuseNetworkFile(database, error)) return false;
  QString text;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connection);
    if (db.isValid()) {
      db.setDatabaseName(database);
      db.setUserName(user);
      db.setPassword(password);
      db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
      if (db.open()) {
        // Who holds the attachment, for the attachments' list of another program (the
        // system names it after its terminal once connected).
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'ESTACAO', ?) FROM RDB$DATABASE"));
        q.addBindValue(QStringLiteral("%1 (processo %2)").arg(computerName()).arg(::getpid()));
        // The function runs when its row is fetched, not when the statement is executed.
        if (q.exec()) q.next();
        q.finish();
        return true;
      }
    }
    text = db.lastError().text().trimmed();
    if (sqlError) *sqlError = db.lastError();
  }
  QSqlDatabase::removeDatabase(connection);
  return fail(error, text.isEmpty() ? QStringLiteral("O driver QIBASE não está disponível") : text);
}

void closeFirebird(const QString& connection) {
  if (!QSqlDatabase::contains(connection)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
}

bool isTransliterationError(const QSqlError& error) {
  return error.text().contains(QLatin1String("transliterate"), Qt::CaseInsensitive);
}

bool isLockConflict(const QSqlError& error) {
  const QString t = error.text();
  return t.contains(QLatin1String("deadlock"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("update conflicts with concurrent update"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("lock conflict"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("lock time-out"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("operation was cancelled"), Qt::CaseInsensitive);
}

namespace {

// The status codes of the last errors QIBASE turned into texts on this thread, by the
// text it made of them. The driver keeps only the SQL code of an error (-902 for a lost
// connection and for many other failures alike); it asks the client library for that code
// with the whole status vector, right before it makes the text (see isc_sqlcode at the end
// of this file), so the codes are noted there.
struct ErrorCodes {
  QString text;
  std::vector<ISC_STATUS> codes;
};
constexpr int KeptErrors = 16;
thread_local ErrorCodes keptErrors[KeptErrors];
thread_local int nextKept = 0;

// The status codes of an error QIBASE reported on this thread; null when none is known
// (another driver, an error made elsewhere or too long ago).
const std::vector<ISC_STATUS>* errorCodes(const QSqlError& error) {
  const QString text = error.databaseText();
  if (text.isEmpty()) return nullptr;
  for (int i = 1; i <= KeptErrors; ++i) {
    const ErrorCodes& e = keptErrors[(nextKept - i + KeptErrors) % KeptErrors];
    if (!e.codes.empty() && e.text == text) return &e.codes;
  }
  return nullptr;
}

bool hasCode(const std::vector<ISC_STATUS>& codes, std::initializer_list<ISC_STATUS> wanted) {
  return std::any_of(codes.begin(), codes.end(),
                     [&](ISC_STATUS c) { return std::find(wanted.begin(), wanted.end(), c) != wanted.end(); });
}

// The codes of a connection that is gone: the server went away or cannot be reached, the
// network failed, the attachment or the file was shut down. (isc_cancelled, an operation
// cancelled, is not among them: the wait limit cancels.)
constexpr std::initializer_list<ISC_STATUS> lostCodes = {
    isc_network_error,      isc_net_connect_err,     isc_net_read_err, isc_net_write_err,
    isc_lost_db_connection, isc_conn_lost,           isc_att_shutdown, isc_shutdown,
    isc_bad_db_handle,      isc_net_server_shutdown, isc_unavailable,  isc_net_connect_listen_err};

// The lines of an error text with every quoted value left out ('...' with '' inside,
// "..."), so that no value a user typed can pass for a line of the message. Only for an
// error whose codes are unknown: the codes are what tells (a value may hold quotes).
QStringList fixedLines(const QString& whole) {
  // A key's values are shown with their quotes as typed (not doubled): the rest of that
  // message is left out whole.
  const qsizetype key = whole.indexOf(QLatin1String("Problematic key value is"), 0, Qt::CaseInsensitive);
  const QString text = key < 0 ? whole : whole.left(key);
  QString bare;
  bare.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != u'\'' && c != u'"') {
      bare += c;
      continue;
    }
    qsizetype j = i + 1;
    while (j < text.size()) {
      if (text.at(j) == c) {
        if (c == u'\'' && j + 1 < text.size() && text.at(j + 1) == c) {
          j += 2;
          continue;
        }
        break;
      }
      ++j;
    }
    bare += c;
    bare += c;
    i = j;
  }
  QStringList lines;
  for (const QString& l : bare.split(QLatin1String(" - "))) {
    QString t = l.trimmed();
    while (t.endsWith(u'.')) t.chop(1);
    lines << t.trimmed();
  }
  return lines;
}

// Whether a line of the client library's message, quoted values left out, is one of the
// fixed lines of a lost connection.
bool lostLine(const QString& line) {
  static const char* const whole[] = {"error reading data from the connection",
                                      "error writing data to the connection",
                                      "connection lost to database",
                                      "connection lost to pipe server",
                                      "connection shutdown",
                                      "connection rejected by remote interface",
                                      "failed to establish a connection",
                                      "invalid database handle (no active connection)",
                                      "killed by database administrator",
                                      "database shutdown",
                                      "server shutdown in progress"};
  for (const char* w : whole)
    if (line.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return true;
  // isc_network_error names the host in quotes; isc_shutdown names the file unquoted.
  static const QRegularExpression host(QStringLiteral("^unable to complete network request to host \"\"$"),
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression shutdown(QStringLiteral("^database \\S.* shutdown$"),
                                           QRegularExpression::CaseInsensitiveOption);
  return host.match(line).hasMatch() || shutdown.match(line).hasMatch();
}

}  // namespace

bool isConnectionLost(const QSqlError& error) {
  if (error.type() == QSqlError::NoError) return false;
  if (const std::vector<ISC_STATUS>* codes = errorCodes(error)) return hasCode(*codes, lostCodes);
  // MySQL's client: the server has gone away (2006), lost during a statement (2013),
  // cannot be reached (2002, 2003) or the connection is not open (2055).
  const QString native = error.nativeErrorCode().trimmed();
  for (const char* c : {"2002", "2003", "2006", "2013", "2055"})
    if (native == QLatin1String(c)) return true;
  // PostgreSQL: SQLSTATE class 08 (connection exception) and the server shutting down or
  // not accepting connections yet (57P01, 57P02, 57P03).
  if (native.size() == 5 && (native.startsWith(QLatin1String("08")) || native == QLatin1String("57P01") ||
                             native == QLatin1String("57P02") || native == QLatin1String("57P03")))
    return true;
  bool number = false;
  const qint64 code = native.toLongLong(&number);
  if (number && std::find(lostCodes.begin(), lostCodes.end(), code) != lostCodes.end()) return true;
  // A Firebird error whose codes were not noted: its fixed lines tell.
  const QStringList lines = fixedLines(error.databaseText().isEmpty() ? error.text() : error.databaseText());
  return std::any_of(lines.begin(), lines.end(), lostLine);
}

bool isLoginRefused(const QSqlError& error) {
  if (error.type() == QSqlError::NoError) return false;
  if (const std::vector<ISC_STATUS>* codes = errorCodes(error)) return hasCode(*codes, {isc_login});
  const QString native = error.nativeErrorCode().trimmed();
  // MySQL: access denied (1045); PostgreSQL: invalid authorization (class 28).
  if (native == QLatin1String("1045") || (native.size() == 5 && native.startsWith(QLatin1String("28")))) return true;
  const QStringList lines = fixedLines(error.databaseText().isEmpty() ? error.text() : error.databaseText());
  return std::any_of(lines.begin(), lines.end(), [](const QString& l) {
    return l.startsWith(QLatin1String("Your user name and password are not defined"), Qt::CaseInsensitive);
  });
}

bool isDuplicateKey(const QSqlError& error) {
  const QString t = error.text();
  if (t.contains(QLatin1String("attempt to store duplicate value"), Qt::CaseInsensitive) ||
      t.contains(QLatin1String("violation of PRIMARY or UNIQUE KEY constraint"), Qt::CaseInsensitive))
    return true;
  // The local kinds' SQLite: its message for a unique or primary key begins so (the
  // names of the columns follow, never a value), in today's words and in older ones.
  const QString banco = error.databaseText().trimmed();
  static const QRegularExpression antiga(QStringLiteral("^columns? .+ (is|are) not unique$"));
  if (banco.startsWith(QLatin1String("UNIQUE constraint failed")) ||
      banco.startsWith(QLatin1String("PRIMARY KEY must be unique")) || antiga.match(banco).hasMatch())
    return true;
  // MySQL's duplicate entry (1062, 1586) and PostgreSQL's unique violation (23505).
  const QString native = error.nativeErrorCode().trimmed();
  return native == QLatin1String("23505") || ((native == QLatin1String("1062") || native == QLatin1String("1586")) &&
                                              banco.startsWith(QLatin1String("Duplicate entry"), Qt::CaseInsensitive));
}

namespace {

// The attachment handle of an open Firebird connection; 0 for any other.
isc_db_handle firebirdDatabaseHandle(const QSqlDatabase& db) {
  if (!db.isOpen() || !db.driver() || db.driver()->dbmsType() != QSqlDriver::Interbase) return 0;
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle))) return 0;
  return *static_cast<const isc_db_handle*>(handle.constData());
}

// The one watcher of the wait limits: it sleeps until the deadline of the limit armed
// last and cancels that connection's running statement when the deadline passes.
class Watcher {
public:
  static Watcher& instance() {
    static Watcher w;
    return w;
  }
  quint64 arm(isc_db_handle db, int seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++ticket_;
    db_ = db;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    armed_ = true;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    // A watcher already waiting for an earlier deadline looks again when it wakes.
    if (idle_) condition_.notify_one();
    return ticket_;
  }
  void disarm(quint64 ticket) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ticket == ticket_) armed_ = false;
  }
  ~Watcher() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    condition_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      if (!armed_) {
        idle_ = true;
        condition_.wait(lock);
        idle_ = false;
        continue;
      }
      const auto deadline = deadline_;
      if (condition_.wait_until(lock, deadline) != std::cv_status::timeout || !armed_) continue;
      if (std::chrono::steady_clock::now() < deadline_) continue;
      armed_ = false;
      isc_db_handle db = db_;
      ISC_STATUS_ARRAY status;
      fb_cancel_operation(status, &db, fb_cancel_raise);
    }
  }

  std::mutex mutex_;
  std::condition_variable condition_;
  std::thread thread_;
  isc_db_handle db_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  quint64 ticket_ = 0;
  bool armed_ = false;
  bool idle_ = false;
  bool stop_ = false;
};

}  // namespace

FirebirdWaitLimit::FirebirdWaitLimit(const QSqlDatabase& db, int seconds) {
  if (seconds <= 0) return;
  if (const isc_db_handle h = firebirdDatabaseHandle(db)) ticket_ = Watcher::instance().arm(h, seconds);
}

FirebirdWaitLimit::~FirebirdWaitLimit() {
  if (ticket_) Watcher::instance().disarm(ticket_);
}

namespace {

// Where the next transaction begun by the client library on this thread keeps its
// handle, while beginTransaction waits for it.
thread_local isc_tr_handle** capturedTransaction = nullptr;

}  // namespace

bool beginTransaction(QSqlDatabase& db, FirebirdTransaction* transaction) {
  if (transaction) *transaction = FirebirdTransaction{};
  const bool firebird = db.driver() && db.driver()->dbmsType() == QSqlDriver::Interbase;
  isc_tr_handle* handle = nullptr;
  if (firebird) capturedTransaction = &handle;
  const bool ok = db.transaction();
  capturedTransaction = nullptr;
  if (ok && transaction && handle && *handle) transaction->handle = handle;
  return ok;
}

bool prepareFirebirdTransaction(const FirebirdTransaction& transaction, QString* error) {
  auto* handle = static_cast<isc_tr_handle*>(transaction.handle);
  if (!handle || !*handle) return fail(error, QStringLiteral("A transação não pode ser preparada"));
  ISC_STATUS_ARRAY status{};
  if (isc_prepare_transaction(status, handle)) return fail(error, statusText(status));
  return true;
}

qint64 firebirdTransactionId(const FirebirdTransaction& transaction) {
  auto* handle = static_cast<isc_tr_handle*>(transaction.handle);
  if (!handle || !*handle) return 0;
  ISC_STATUS_ARRAY status{};
  const char item = isc_info_tra_id;
  char buffer[32]{};
  if (isc_transaction_info(status, handle, 1, &item, sizeof buffer, buffer)) return 0;
  if (buffer[0] != isc_info_tra_id) return 0;
  const short length = short(isc_vax_integer(buffer + 1, 2));
  if (length <= 0 || length > 8) return 0;
  return qint64(isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(buffer + 3), length));
}

namespace {

// The error of a failed call of the client library, as QIBASE would report it: its codes
// noted for isConnectionLost (isc_sqlcode below), its text the library's lines.
QSqlError statusError(const ISC_STATUS* status, const QString& what) {
  const ISC_LONG code = isc_sqlcode(status);
  return QSqlError(what, statusText(status), QSqlError::StatementError, QString::number(code));
}

}  // namespace

bool runFirebirdTransaction(const QSqlDatabase& db, const QStringList& statements, const QStringList& reserved,
                            int lockWaitSeconds, QSqlError* error, qint64* lostCommit) {
  if (error) *error = QSqlError();
  if (lostCommit) *lostCommit = 0;
  const auto failed = [error](const QSqlError& e) {
    if (error) *error = e;
    return false;
  };
  isc_db_handle database = firebirdDatabaseHandle(db);
  if (!database)
    return failed(QSqlError(QStringLiteral("A conexão não é de um banco Firebird aberto"), QString(),
                            QSqlError::ConnectionError));
  QByteArray tpb;
  for (const char c : {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait}) tpb.append(c);
  if (lockWaitSeconds > 0) {
    char seconds[4];
    qToLittleEndian<qint32>(qint32(lockWaitSeconds), seconds);
    tpb.append(char(isc_tpb_lock_timeout)).append(char(4)).append(seconds, 4);
  }
  for (const QString& t : reserved) {
    const QByteArray name = t.toUtf8();
    if (name.isEmpty() || name.size() > 255) continue;
    tpb.append(char(isc_tpb_lock_write)).append(char(name.size())).append(name).append(char(isc_tpb_protected));
  }
  ISC_STATUS_ARRAY status{};
  isc_tr_handle transaction = 0;
  if (isc_start_transaction(status, &transaction, 1, &database, int(tpb.size()), tpb.constData()))
    return failed(statusError(status, QStringLiteral("Não foi possível iniciar a transação")));
  for (const QString& s : statements) {
    const QByteArray sql = s.toUtf8();
    if (isc_dsql_execute_immediate(status, &database, &transaction, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
      const QSqlError e = statusError(status, QStringLiteral("Não foi possível executar o comando"));
      ISC_STATUS_ARRAY undo{};
      isc_rollback_transaction(undo, &transaction);
      return failed(e);
    }
  }
  // Its number, asked before the commit: once the commit is sent it cannot be asked.
  qint64 number = 0;
  {
    FirebirdTransaction t;
    t.handle = &transaction;
    number = firebirdTransactionId(t);
  }
  // A commit the database refuses (its deferred work: an object in use, one others depend
  // on) leaves the transaction open, to be rolled back here.
  if (isc_commit_transaction(status, &transaction)) {
    const QSqlError e = statusError(status, QStringLiteral("Não foi possível confirmar a transação"));
    if (lostCommit && isConnectionLost(e)) *lostCommit = number;
    ISC_STATUS_ARRAY undo{};
    isc_rollback_transaction(undo, &transaction);
    return failed(e);
  }
  return true;
}

QString firebirdErrorText(const QSqlError& error, const QVariantList& values) {
  if (isTransliterationError(error)) {
    QStringList shown;
    QSet<char32_t> seen;
    for (const QVariant& v : values) {
      if (v.typeId() != QMetaType::QString) continue;
      for (char32_t cp : v.toString().toUcs4()) {
        const bool ansi = cp <= 0xFFFF && ansiCode(QChar(char16_t(cp))) >= 0;
        if (ansi || seen.contains(cp)) continue;
        seen.insert(cp);
        shown << '"' + QString::fromUcs4(&cp, 1) + '"';
      }
    }
    QString text = QStringLiteral("O banco de dados não aceita caracteres fora do conjunto Windows-1252");
    if (!shown.isEmpty()) text += QStringLiteral(": ") + shown.join(QStringLiteral(", "));
    return text + '.';
  }
  const QString db = error.databaseText().trimmed();
  return db.isEmpty() ? error.text().trimmed() : db;
}

QString firebirdMemoText(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray) return QString::fromUtf8(value.toByteArray());
  return value.toString();
}

namespace {

// The statement handle QIBASE prepared for the query; 0 for another driver or none.
isc_stmt_handle statementHandle(const QSqlQuery& query) {
  const QSqlResult* result = query.result();
  if (!result || query.driver() == nullptr || query.driver()->dbmsType() != QSqlDriver::Interbase) return 0;
  // QIBASE hands out the statement handle it prepared.
  const QVariant handle = result->handle();
  if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_stmt_handle))) return 0;
  return *static_cast<const isc_stmt_handle*>(handle.constData());
}

// The statement's input (bind) or output description, in Memory; null on failure.
XSQLDA* describe(isc_stmt_handle stmt, bool bind, QByteArray& memory) {
  ISC_STATUS_ARRAY status;
  const auto run = [&](XSQLDA* da) {
    return bind ? isc_dsql_describe_bind(status, &stmt, SQLDA_VERSION1, da)
                : isc_dsql_describe(status, &stmt, SQLDA_VERSION1, da);
  };
  memory = QByteArray(XSQLDA_LENGTH(1), '\0');
  XSQLDA* da = reinterpret_cast<XSQLDA*>(memory.data());
  da->version = SQLDA_VERSION1;
  da->sqln = 1;
  if (run(da)) return nullptr;
  if (da->sqld > da->sqln) {
    const short n = da->sqld;
    memory = QByteArray(XSQLDA_LENGTH(n), '\0');
    da = reinterpret_cast<XSQLDA*>(memory.data());
    da->version = SQLDA_VERSION1;
    da->sqln = n;
    if (run(da)) return nullptr;
  }
  return da;
}

}  // namespace

QByteArray firebirdColumnsSignature(const QSqlQuery& query) {
  isc_stmt_handle stmt = statementHandle(query);
  if (!stmt) return {};
  QByteArray memory;
  const XSQLDA* da = describe(stmt, false, memory);
  if (!da) return {};
  QByteArray r;
  const auto numero = [&r](qint64 n) { r.append(QByteArray::number(n)).append('\x1f'); };
  const auto texto = [&r](const char* t, short n) { r.append(t, qMax<short>(0, n)).append('\x1f'); };
  numero(da->sqld);
  for (short i = 0; i < da->sqld; ++i) {
    const XSQLVAR& v = da->sqlvar[i];
    numero(v.sqltype);
    numero(v.sqlscale);
    numero(v.sqlsubtype);
    numero(v.sqllen);
    texto(v.aliasname, v.aliasname_length);
    texto(v.relname, v.relname_length);
    texto(v.sqlname, v.sqlname_length);
  }
  return r;
}

QString firebirdPlan(const QSqlQuery& query) {
  isc_stmt_handle stmt = statementHandle(query);
  if (!stmt) return {};
  ISC_STATUS_ARRAY status;
  char item = isc_info_sql_get_plan;
  QByteArray buffer(16384, '\0');
  if (isc_dsql_sql_info(status, &stmt, 1, &item, short(buffer.size()), buffer.data()) ||
      buffer[0] != isc_info_sql_get_plan)
    return {};
  const int length = isc_vax_integer(buffer.constData() + 1, 2);
  if (length <= 0 || length > buffer.size() - 3) return {};
  return QString::fromUtf8(buffer.constData() + 3, length).trimmed();
}

bool firebirdParameters(const QSqlQuery& query, QList<FirebirdParameter>& parameters) {
  parameters.clear();
  isc_stmt_handle stmt = statementHandle(query);
  if (!stmt) return false;
  QByteArray memory;
  const XSQLDA* da = describe(stmt, true, memory);
  if (!da) return false;
  for (short i = 0; i < da->sqld; ++i) {
    const XSQLVAR& v = da->sqlvar[i];
    FirebirdParameter p;
    switch (v.sqltype & ~1) {
    case SQL_SHORT:
      p.kind = FirebirdParameter::Integer;
      p.bytes = 2;
      break;
    case SQL_LONG:
      p.kind = FirebirdParameter::Integer;
      p.bytes = 4;
      break;
    case SQL_INT64:
      p.kind = FirebirdParameter::Integer;
      p.bytes = 8;
      break;
    case SQL_FLOAT:
    case SQL_DOUBLE: p.kind = FirebirdParameter::Real; break;
    default: break;
    }
    p.scale = v.sqlscale < 0 ? -v.sqlscale : 0;
    parameters << p;
  }
  return true;
}

namespace {

// Whether the code at that address is Firebird's: the client library, or a module of the
// installed Firebird folder (the engine is a plugin the client loads from the root, whose
// plugins folder links there).
bool firebirdCode(const void* address) {
  Dl_info caller{};
  if (!address || !dladdr(address, &caller) || !caller.dli_fname) return false;
  Dl_info client{};
  if (dladdr(reinterpret_cast<void*>(&isc_attach_database), &client) && client.dli_fbase == caller.dli_fbase)
    return true;
  const QString installed = installedFirebirdFolder();
  return !installed.isEmpty() &&
         QFileInfo(QFile::decodeName(caller.dli_fname)).canonicalFilePath().startsWith(installed + u'/');
}

// The C library's own function of that name, behind the program's.
template <typename F>
F libraryFunction(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// What a lock of a robust mutex that came with EOWNERDEAD returns to the code at Caller:
// for Firebird's code the mutex is marked consistent and the lock succeeds, as the
// engine's own source does on robust mutexes; any other code made its mutex robust itself
// and is told.
int afterOwnerDied(pthread_mutex_t* mutex, const void* caller) {
  if (!firebirdCode(caller)) return EOWNERDEAD;
  pthread_mutex_consistent(mutex);
  return 0;
}

}  // namespace

}  // namespace platform

// The embedded engine's shared mutexes. The programs of a machine coordinate through
// mutexes kept in the shared files of the lock folder: the lock table's, taken for every
// lock the engine takes or releases (a transaction's start, each page read), and one per
// waiting attachment. The engine's source makes them robust where the C library can, so
// that the next program to take one whose holder died is told, finishes what the dead
// one left halfway and goes on; but Debian's build of the engine looked for the old
// "_np" names, which the C library now keeps only for programs linked long ago, and made
// them plain. A program that ends while holding one (killed, crashed, ended by the
// system) then leaves it held for good: every other program on that database on the
// machine, and each one started later, waits forever inside the engine. So every program
// defines these functions (exported, see platform/CMakeLists.txt), and the engine's calls
// reach them before the C library's: a process-shared mutex made by Firebird's code is
// also made robust, and a lock or wait of Firebird's code that finds its holder dead gets
// the mutex as the engine expects (afterOwnerDied). The lock manager then finds the dead
// holder in its table and purges it, as it does for a program that died between locks.
extern "C" int pthread_mutexattr_setpshared(pthread_mutexattr_t* attributes, int shared) noexcept {
  static const auto library =
      platform::libraryFunction<int (*)(pthread_mutexattr_t*, int)>("pthread_mutexattr_setpshared");
  const int result = library(attributes, shared);
  if (result == 0 && shared == PTHREAD_PROCESS_SHARED && platform::firebirdCode(__builtin_return_address(0)))
    pthread_mutexattr_setrobust(attributes, PTHREAD_MUTEX_ROBUST);
  return result;
}

extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) noexcept {
  static const auto library = platform::libraryFunction<int (*)(pthread_mutex_t*)>("pthread_mutex_lock");
  const int result = library(mutex);
  return result == EOWNERDEAD ? platform::afterOwnerDied(mutex, __builtin_return_address(0)) : result;
}

extern "C" int pthread_mutex_trylock(pthread_mutex_t* mutex) noexcept {
  static const auto library = platform::libraryFunction<int (*)(pthread_mutex_t*)>("pthread_mutex_trylock");
  const int result = library(mutex);
  return result == EOWNERDEAD ? platform::afterOwnerDied(mutex, __builtin_return_address(0)) : result;
}

// A wait takes the mutex back before it returns; a holder dead meanwhile reads as a
// wake-up, and the engine looks again at what it waits for.
extern "C" int pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex) {
  static const auto library =
      platform::libraryFunction<int (*)(pthread_cond_t*, pthread_mutex_t*)>("pthread_cond_wait");
  const int result = library(condition, mutex);
  return result == EOWNERDEAD ? platform::afterOwnerDied(mutex, __builtin_return_address(0)) : result;
}

extern "C" int pthread_cond_timedwait(pthread_cond_t* condition, pthread_mutex_t* mutex, const timespec* until) {
  static const auto library =
      platform::libraryFunction<int (*)(pthread_cond_t*, pthread_mutex_t*, const timespec*)>("pthread_cond_timedwait");
  const int result = library(condition, mutex, until);
  return result == EOWNERDEAD ? platform::afterOwnerDied(mutex, __builtin_return_address(0)) : result;
}

// QIBASE begins every transaction through this entry of the client library: defined
// here (and exported by every program, see platform/CMakeLists.txt) it begins the
// transaction exactly as the library does and tells beginTransaction where the driver
// keeps the handle.
extern "C" ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS* status, isc_tr_handle* transaction,
                                                              short count, ...) {
  // The library's own transaction-existence block.
  struct Teb {
    isc_db_handle* database;
    int length;
    const char* parameters;
  };
  std::vector<Teb> tebs(count > 0 ? size_t(count) : 0);
  va_list arguments;
  va_start(arguments, count);
  for (Teb& t : tebs) {
    t.database = va_arg(arguments, isc_db_handle*);
    t.length = va_arg(arguments, int);
    t.parameters = va_arg(arguments, const char*);
  }
  va_end(arguments);
  const ISC_STATUS result = isc_start_multiple(status, transaction, count, tebs.data());
  if (platform::capturedTransaction && result == 0) *platform::capturedTransaction = transaction;
  return result;
}

// QIBASE asks the client library for an error's SQL code with the whole status vector,
// then makes the error's text from it: defined here (and exported by every program, see
// platform/CMakeLists.txt) it notes the vector's codes beside that text, so that
// isConnectionLost and isLoginRefused read the codes, not the words.
extern "C" ISC_LONG ISC_EXPORT isc_sqlcode(const ISC_STATUS* status) {
  static const auto library = platform::libraryFunction<ISC_LONG (*)(const ISC_STATUS*)>("isc_sqlcode");
  const ISC_LONG code = library ? library(status) : -999;
  if (!status || status[0] != isc_arg_gds || status[1] == 0) return code;
  platform::ErrorCodes& kept = platform::keptErrors[platform::nextKept];
  platform::nextKept = (platform::nextKept + 1) % platform::KeptErrors;
  kept.codes.clear();
  // The error's codes, up to the warnings that may follow them.
  for (const ISC_STATUS* p = status; *p != isc_arg_end && *p != isc_arg_warning;) {
    const ISC_STATUS kind = *p++;
    if (kind == isc_arg_gds)
      kept.codes.push_back(*p++);
    else if (kind == isc_arg_cstring)
      p += 2;
    else
      ++p;
  }
  // The text exactly as the driver makes it: the library's lines joined by " - ".
  kept.text.clear();
  char buffer[512];
  const ISC_STATUS* p = status;
  while (fb_interpret(buffer, sizeof buffer, &p)) {
    if (!kept.text.isEmpty()) kept.text += QLatin1String(" - ");
    kept.text += QString::fromUtf8(buffer);
  }
  return code;
}
