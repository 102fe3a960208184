/*
 * Runs the embedded Firebird engine through its whole use: building its root folder, preparing the
 * environment, creating and opening databases, binding and reading values, and sharing one file
 * between processes. Preparation fixes the root and lock folder for the life of the process, so
 * plain tests that need a database call prepareFirebirdForTests() first, and cases that need other
 * folders run in a Peer. A Peer is a child process that answers one line per command. Connections
 * are known by name across the process, and the queries and handles on one must be gone before it
 * is closed.
 */
#include "platform/firebird.h"
#include "platform/firebirdestacoes.h"
#include "platform/programend.h"
#include "tests/programas_teste.h"
#include "tests/support/firebird_fixture.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// absoluteFilePath() does not follow links, so the result can be compared with symLinkTarget(),
// which names the file a link points to.
QString installedFile(const QString& name) {
  return QFileInfo("/usr/lib/x86_64-linux-gnu/firebird/3.0/" + name).absoluteFilePath();
}

// lstat() reports a link itself rather than its target. The mask keeps the setgid bit along with
// the permissions, so 02770 can be told from 0770; a path that does not exist gives 0.
mode_t modeOf(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st.st_mode & 07777;
}

// The second program of the two-process tests (tests/helpers/firebird_peer.cpp).
class Peer {
public:
  // The environment must be set before start(), as a running process no longer takes it. The
  // constructor does not wait: a program that fails to start shows up as an empty first line().
  Peer(const QString& database, const QString& folder = firebirdTestFolder(),
       const QString& lockFolder = firebirdTestLockFolder(),
       const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(FIREBIRD_PEER_PROGRAM), {folder, lockFolder, database});
  }
  // Asks the program to end by itself, so that it can close its database, and kills it after ten
  // seconds. The last wait collects a killed process before QProcess is destroyed; for one that
  // has ended it returns at once.
  ~Peer() {
    if (process.state() == QProcess::NotRunning) return;
    process.write("sair\n");
    if (!process.waitForFinished(10000)) process.kill();
    process.waitForFinished(2000);
  }
  // The next line the program writes, or "" after two minutes.
  std::string line() {
    // One deadline covers all the waits. If part of a line arrives after 30 seconds, the loop goes
    // on with the 90 that remain.
    QDeadlineTimer deadline(120000);
    while (!process.canReadLine()) {
      // A wait can fail because the program has ended while a full line is already in the buffer,
      // so the buffer is looked at once more before giving up.
      if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime())))
        if (!process.canReadLine()) return std::string();
    }
    return process.readLine().trimmed().toStdString();
  }
  // Takes the next line as the answer, so the greeting "pronto" must have been read before the
  // first command; otherwise every answer would be one behind.
  std::string ask(const QString& command) {
    process.write((command + '\n').toUtf8());
    return line();
  }

  QProcess process;
};

// A failed query and a missing row both give "<nenhum>", which none of the test names equals, so a
// comparison fails with a readable value.
std::string nameOf(const TestDatabase& base, int id) {
  QSqlQuery q(base.db());
  q.prepare("SELECT NOME FROM T WHERE ID = ?");
  q.addBindValue(id);
  if (!q.exec() || !q.next()) return "<nenhum>";
  return q.value(0).toString().toStdString();
}

// Gives -1 when the query fails, so that an error is not taken for an empty table. The query ends
// with the call, and with it its read, so the next count starts afresh.
qlonglong count(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql) || !q.next()) return -1;
  return q.value(0).toLongLong();
}

}  // namespace

// ---- The Firebird root ---------------------------------------------------------------

TEST(FirebirdRoot, HoldsSuperClassicConfigLinksAndACopiedCharsetModule) {
  QTemporaryDir dir;
  const QString root = dir.filePath("firebird");
  QString error;
  ASSERT_TRUE(buildFirebirdRoot(root, &error)) << error.toStdString();

  QFile conf(root + "/firebird.conf");
  ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
  // The line breaks on both sides make sure the setting is a whole line of its own: "#ServerMode =
  // SuperClassic" would not match.
  EXPECT_TRUE(conf.readAll().contains("\nServerMode = SuperClassic\n"));
  EXPECT_FALSE(QFileInfo(root + "/firebird.conf").isSymLink());
  for (const char* name : {"firebird.msg", "plugins.conf", "plugins", "UDF"}) {
    const QFileInfo link(root + '/' + name);
    EXPECT_TRUE(link.isSymLink()) << name;
    EXPECT_EQ(link.symLinkTarget(), installedFile(name)) << name;
  }
  EXPECT_FALSE(QFileInfo::exists(root + "/include"));
  // The engine refuses a module loaded through a link: a real folder with a copy.
  const QFileInfo intl(root + "/intl");
  EXPECT_TRUE(intl.isDir() && !intl.isSymLink());
  const QFileInfo module(root + "/intl/libfbintl.so");
  EXPECT_TRUE(module.isFile() && !module.isSymLink());
  EXPECT_EQ(module.size(), QFileInfo(installedFile("intl/libfbintl.so")).size());
  EXPECT_TRUE(QFileInfo(root + "/intl/fbintl.conf").isSymLink());
}

TEST(FirebirdRoot, RebuildingKeepsWhatIsRightAndRepairsTheRest) {
  QTemporaryDir dir;
  const QString root = dir.filePath("firebird");
  ASSERT_TRUE(buildFirebirdRoot(root));
  const QString module = root + "/intl/libfbintl.so";
  // The inode tells whether the name still leads to the very same file, which neither size nor
  // content would show.
  const ino_t inode = [&] {
    struct stat st {};
    ::stat(QFile::encodeName(module).constData(), &st);
    return st.st_ino;
  }();

  // A changed config, a wrong link and a missing link.
  {
    // WriteOnly empties the file first, so this one line replaces the whole configuration.
    QFile conf(root + "/firebird.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("ServerMode = Super\n");
  }
  QFile::remove(root + "/plugins.conf");
  // The wrong link leads to a file that exists, so checking that the link can be followed is not
  // enough to find it; its target has to be compared.
  ASSERT_TRUE(QFile::link("/etc/hostname", root + "/plugins.conf"));
  QFile::remove(root + "/firebird.msg");

  QString error;
  ASSERT_TRUE(buildFirebirdRoot(root, &error)) << error.toStdString();
  // The first call repairs the folder, the second meets one that is already right and must succeed
  // without undoing anything.
  ASSERT_TRUE(buildFirebirdRoot(root, &error)) << error.toStdString();
  QFile conf(root + "/firebird.conf");
  ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(conf.readAll().contains("\nServerMode = SuperClassic\n"));
  EXPECT_EQ(QFileInfo(root + "/plugins.conf").symLinkTarget(), installedFile("plugins.conf"));
  EXPECT_EQ(QFileInfo(root + "/firebird.msg").symLinkTarget(), installedFile("firebird.msg"));
  // The module copy was current and stayed the same file (a running program maps it).
  struct stat st {};
  ::stat(QFile::encodeName(module).constData(), &st);
  EXPECT_EQ(st.st_ino, inode);
}

TEST(FirebirdRoot, PrepareSetsTheEnvironmentOnceAndRefusesAnotherRoot) {
  QString error;
  ASSERT_TRUE(prepareFirebirdForTests(&error)) << error.toStdString();
  // The expected paths are resolved through links, because the prepared root is compared in its
  // canonical form.
  const QString root = QFileInfo(firebirdTestFolder() + "/firebird").canonicalFilePath();
  EXPECT_EQ(firebirdRoot(), root);
  EXPECT_EQ(qEnvironmentVariable("FIREBIRD"), root);
  EXPECT_EQ(firebirdLockFolder(), QFileInfo(firebirdTestLockFolder()).canonicalFilePath());
  EXPECT_EQ(qEnvironmentVariable("FIREBIRD_LOCK"), firebirdLockFolder());
  // The leading 2 is the setgid bit: files made in the folder take the folder's group, whoever
  // creates them.
  EXPECT_EQ(modeOf(firebirdLockFolder()), mode_t(02770));

  // Again with the same folders: fine. With others: refused, nothing changes.
  EXPECT_TRUE(prepareFirebird(firebirdTestFolder(), &error, firebirdTestLockFolder())) << error.toStdString();
  QTemporaryDir other;
  // The two refused calls change one folder at a time, first the root and then the lock folder, so
  // a check of just one of them would not pass.
  EXPECT_FALSE(prepareFirebird(other.path(), &error, firebirdTestLockFolder()));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(prepareFirebird(firebirdTestFolder(), &error, other.path()));
  EXPECT_EQ(qEnvironmentVariable("FIREBIRD"), root);
  EXPECT_EQ(qEnvironmentVariable("FIREBIRD_LOCK"), firebirdLockFolder());
}

// A fresh process prepares itself. The lock folder is one for every user of the
// machine: the default does not follow the user's temporary folder; a link, a folder
// anyone may write in and one of a user sharing no group are refused.
TEST(FirebirdRoot, OneLockFolderForEveryUserOfTheMachine) {
  const QByteArray tmpdir = qgetenv("TMPDIR");
  QTemporaryDir own;
  qputenv("TMPDIR", own.path().toUtf8());
  QString reason;
  EXPECT_EQ(defaultFirebirdLockFolder(&reason), QStringLiteral("/tmp/kovamar-firebird")) << reason.toStdString();
  qputenv("TMPDIR", tmpdir);
  // An unset variable reads back as empty, so an empty value is removed again instead of being
  // left behind as an empty TMPDIR.
  if (tmpdir.isEmpty()) qunsetenv("TMPDIR");

  QTemporaryDir dir;
  const QString real = dir.filePath("real");
  ASSERT_TRUE(QDir().mkpath(real));
  const QString link = dir.filePath("link");
  ASSERT_TRUE(QFile::link(real, link));
  {
    Peer peer(dir.filePath("x.fdb"), dir.path(), link);
    // rfind() with position 0 tests for a prefix: the answer must start with "erro ", whatever
    // reason follows.
    EXPECT_EQ(peer.line().rfind("erro ", 0), 0u) << "a link as lock folder";
  }
  const QString open = dir.filePath("open");
  ASSERT_TRUE(QDir().mkpath(open));
  ::chmod(QFile::encodeName(open).constData(), 0777);
  {
    Peer peer(dir.filePath("x.fdb"), dir.path(), open);
    EXPECT_EQ(peer.line(), "pronto");
  }
  // A folder open to everyone is accepted when it belongs to this user, and its mode is cut from
  // 0777 to 0770. The same mode on another user's folder is refused below.
  EXPECT_EQ(modeOf(open), mode_t(0770));
  // Giving a folder to another user takes root, so these cases are skipped for anyone else. All
  // three belong to user 65534: the first fails for its group, the second for being writable by
  // everyone, and the third is served because it shares this process's group.
  if (::geteuid() == 0) {
    const struct {
      const char* name;
      gid_t group;
      mode_t mode;
      bool served;
    } cases[] = {
        {"foreign", 65534, 0755, false}, {"everyone", ::getegid(), 0777, false}, {"shared", ::getegid(), 02770, true}};
    for (const auto& c : cases) {
      const QString folder = dir.filePath(c.name);
      ASSERT_TRUE(QDir().mkpath(folder));
      ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, c.group), 0);
      // The mode is set after the folder is made because the umask cuts the permissions of a new
      // folder.
      ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.mode), 0);
      Peer peer(dir.filePath("x.fdb"), dir.path(), folder);
      EXPECT_EQ(peer.line() == "pronto", c.served) << c.name;
    }
  }
}

// A database file on a network file system is refused: only a server shares one.
TEST(FirebirdRoot, NetworkFileSystemsAreKnown) {
  // An empty kind in the last two rows means that the type is not a network file system.
  const struct {
    quint64 type;
    const char* kind;
  } cases[] = {{0x6969, "NFS"},    {0xFF534D42, "CIFS"}, {0xFE534D42, "SMB2"}, {0x517B, "SMB"},
               {0x01021997, "9P"}, {0xEF53, ""},         {0x01021994, ""}};
  for (const auto& c : cases) EXPECT_EQ(networkFileSystemKind(c.type), QString::fromLatin1(c.kind)) << c.type;
  QTemporaryDir dir;
  // Neither the folder "novo" nor the file exists yet, and the question must still get an answer,
  // as it is asked before a database is created.
  EXPECT_FALSE(onNetworkFileSystem(dir.filePath("novo/banco.fdb")));
}

// ---- Database creation and connections --------------------------------------------------

TEST(FirebirdDatabase, CreatedWithWin1252AndPageSize8192EvenWithQuoteAndAccents) {
  QString error;
  ASSERT_TRUE(prepareFirebirdForTests(&error)) << error.toStdString();
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Área de Trabalho"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // An apostrophe ends a string literal in SQL, so a file name placed in a statement without
  // doubling it would break the statement.
  const QString file = folder + QStringLiteral("/o'Conçalves.fdb");
  ASSERT_TRUE(createFirebirdDatabase(file, kTestUser, kTestPassword, &error)) << error.toStdString();
  ASSERT_TRUE(QFileInfo(file).isFile());

  ASSERT_TRUE(openFirebird("criado", file, kTestUser, kTestPassword, &error)) << error.toStdString();
  {
    // The block ends the query and its connection handle before closeFirebird(); Qt connections
    // must not be removed while something still uses them.
    QSqlQuery q(QSqlDatabase::database("criado"));
    ASSERT_TRUE(
        q.exec("SELECT RDB$CHARACTER_SET_NAME, MON$PAGE_SIZE, MON$SQL_DIALECT "
               "FROM RDB$DATABASE CROSS JOIN MON$DATABASE"));
    ASSERT_TRUE(q.next());
    // System names come back padded with blanks, hence the trimming.
    EXPECT_EQ(q.value(0).toString().trimmed(), "WIN1252");
    EXPECT_EQ(q.value(1).toInt(), 8192);
    EXPECT_EQ(q.value(2).toInt(), 3);
  }
  closeFirebird("criado");
  EXPECT_FALSE(QSqlDatabase::contains("criado"));

  // Never over an existing file.
  const qint64 size = QFileInfo(file).size();
  EXPECT_FALSE(createFirebirdDatabase(file, kTestUser, kTestPassword, &error));
  EXPECT_FALSE(error.isEmpty());
  // The same size shows that the refused call did not empty or rebuild the existing file.
  EXPECT_EQ(QFileInfo(file).size(), size);
}

TEST(FirebirdDatabase, FailedOpenLeavesNoConnectionAndNamesAreNotReused) {
  QString error;
  ASSERT_TRUE(prepareFirebirdForTests(&error)) << error.toStdString();
  QTemporaryDir dir;
  // Qt keeps a connection registered even when opening it fails, so the failed attempt has to
  // remove the name itself or the next one would find it taken.
  EXPECT_FALSE(openFirebird("ausente", dir.filePath("nao-existe.fdb"), kTestUser, kTestPassword, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QSqlDatabase::contains("ausente"));

  TestDatabase base;
  ASSERT_TRUE(base.ok()) << base.error().toStdString();
  // In Qt, adding a connection under a name in use replaces the old one. The call must refuse
  // before that, and the next line checks that the first connection is still open.
  EXPECT_FALSE(openFirebird(base.connectionName(), base.file(), kTestUser, kTestPassword, &error));
  EXPECT_TRUE(base.db().isOpen());
  closeFirebird("nunca-aberta");  // unknown names are ignored
}

// ---- What QIBASE does on such a database ------------------------------------------------

// The engine's default cache for SuperClassic (256 pages) makes reads in index order
// grow far faster than the table; the program's root gives every attachment more.
TEST_F(FirebirdTest, AttachmentsGetTheCacheTheRootConfigures) {
  QFile conf(firebirdRoot() + "/firebird.conf");
  ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
  const QByteArray text = conf.readAll();
  const QByteArray key = "\nDefaultDbCachePages = ";
  // The key begins with a line break, so a commented setting is not found. The number runs from
  // the end of the key to the next line break: "DefaultDbCachePages = 4096" would give 4096.
  const qsizetype at = text.indexOf(key);
  ASSERT_GE(at, 0) << text.toStdString();
  const qsizetype from = at + key.size();
  const int pages = text.mid(from, text.indexOf('\n', from) - from).toInt();
  EXPECT_GE(pages, 2048);
  EXPECT_LE(pages, 8192);
  // Asking the engine itself shows that the configured value reached the attachment, not just the
  // file.
  EXPECT_EQ(count(base.db(), "SELECT MON$PAGE_BUFFERS FROM MON$DATABASE"), pages);
}

TEST_F(FirebirdTest, PositionalBindingOfEveryValueKind) {
  exec(
      "CREATE TABLE V (ID INTEGER, NOME VARCHAR(40), MEMO BLOB SUB_TYPE 1, "
      "DADOS BLOB SUB_TYPE 0, DIA DATE, REAL_ DOUBLE PRECISION, VALOR NUMERIC(15,2), "
      "GRANDE BIGINT, SIGLA CHAR(5))");
  // All 256 byte values, zero included, show that a binary blob is neither cut short nor converted
  // as text.
  QByteArray bytes(256, '\0');
  for (int i = 0; i < 256; ++i) bytes[i] = char(i);
  QSqlQuery q(base.db());
  ASSERT_TRUE(
      q.prepare("INSERT INTO V (ID, NOME, MEMO, DADOS, DIA, REAL_, VALOR, GRANDE, SIGLA) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  // addBindValue() fills the question marks from left to right, so this order must follow the
  // column list.
  q.addBindValue(1);
  q.addBindValue(QStringLiteral("Orçamento nº 7"));
  q.addBindValue(QStringLiteral("linha 1\r\nlinha 2 ção"));
  q.addBindValue(bytes);
  q.addBindValue(QDate(2017, 12, 25));
  q.addBindValue(3.25);
  q.addBindValue(1234.56);
  // 9000000000 is beyond 32 bits, so a value narrowed on the way would come back changed.
  q.addBindValue(qint64(9000000000LL));
  q.addBindValue(QStringLiteral("ab"));
  ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  ASSERT_TRUE(q.prepare("INSERT INTO V (ID, NOME, DIA) VALUES (?, ?, ?)"));
  q.addBindValue(2);
  // A QVariant with a type but no value is bound as SQL NULL; the read at the end of the test
  // expects a null and not an empty text.
  q.addBindValue(QVariant(QMetaType::fromType<QString>()));
  q.addBindValue(QVariant(QMetaType::fromType<QDate>()));
  ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();

  // The same kinds are bound as search conditions, so a date, text or large number that was
  // altered when stored or sent would find no row.
  ASSERT_TRUE(
      q.prepare("SELECT NOME, MEMO, DADOS, DIA, REAL_, VALOR, GRANDE, SIGLA FROM V "
                "WHERE DIA = ? AND NOME = ? AND GRANDE = ?"));
  q.addBindValue(QDate(2017, 12, 25));
  q.addBindValue(QStringLiteral("Orçamento nº 7"));
  q.addBindValue(qint64(9000000000LL));
  ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("Orçamento nº 7"));
  EXPECT_EQ(q.value(1).typeId(), QMetaType::QByteArray);  // memo: UTF-8 bytes
  EXPECT_EQ(firebirdMemoText(q.value(1)), QStringLiteral("linha 1\r\nlinha 2 ção"));
  EXPECT_EQ(q.value(2).toByteArray(), bytes);
  EXPECT_EQ(q.value(3).toDate(), QDate(2017, 12, 25));
  EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 3.25);
  EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 1234.56);
  EXPECT_EQ(q.value(6).toLongLong(), 9000000000LL);
  // CHAR(5) comes back padded to the UTF8 byte width (4 per character).
  EXPECT_EQ(q.value(7).toString(), QStringLiteral("ab").leftJustified(20, ' '));
  EXPECT_FALSE(q.next());

  ASSERT_TRUE(q.exec("SELECT NOME, DIA FROM V WHERE ID = 2"));
  ASSERT_TRUE(q.next());
  EXPECT_TRUE(q.value(0).isNull());
  EXPECT_TRUE(q.value(1).isNull());
}

TEST_F(FirebirdTest, Windows1252TextIsStoredAsSingleBytesAndReadBackAsSent) {
  exec("CREATE TABLE T (ID INTEGER, NOME VARCHAR(60), MEMO BLOB SUB_TYPE 1)");
  // Every letter here has a Windows-1252 code, including those of 0x80..0x9F.
  const QString text = QStringLiteral("Orçamento € “aspas” – Œuvre ‰ ÀÉÎÕÜ ßÿ");
  QSqlQuery q(base.db());
  ASSERT_TRUE(q.prepare("INSERT INTO T (ID, NOME, MEMO) VALUES (1, ?, ?)"));
  q.addBindValue(text);
  q.addBindValue(text);
  ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  // The same text as a literal of the statement.
  QString literal = text;
  ASSERT_TRUE(
      q.exec("INSERT INTO T (ID, NOME, MEMO) VALUES (2, '" + literal.replace("'", "''") + "', '" + literal + "')"))
      << q.lastError().text().toStdString();

  ASSERT_TRUE(q.exec("SELECT NOME, MEMO, OCTET_LENGTH(NOME), OCTET_LENGTH(MEMO) FROM T ORDER BY ID"));
  for (int row = 0; row < 2; ++row) {
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), text) << row;
    EXPECT_EQ(firebirdMemoText(q.value(1)), text) << row;
    // The euro sign takes three bytes in UTF-8 but counts as one here, so equal lengths rule out
    // text stored as UTF-8.
    EXPECT_EQ(q.value(2).toInt(), text.size()) << row;  // one byte per character
    EXPECT_EQ(q.value(3).toInt(), text.size()) << row;
  }
}

TEST_F(FirebirdTest, CharacterOutsideWindows1252IsRefusedWithAClearText) {
  exec("CREATE TABLE T (ID INTEGER, NOME VARCHAR(20), MEMO BLOB SUB_TYPE 1)");
  struct Case {
    const char* column;
    QString value;
    QString shown;
  };
  // The last case has a character made of two QChars, which must be shown whole. It occurs twice
  // but is listed once, and the characters come in the order they first appear.
  const Case cases[] = {
      {"NOME", QStringLiteral("Ωmega"), QStringLiteral("\"Ω\"")},
      {"MEMO", QStringLiteral("nota Ω"), QStringLiteral("\"Ω\"")},
      {"NOME", QStringLiteral("a😀b😀Ж"), QStringLiteral("\"😀\", \"Ж\"")},
  };
  int id = 0;
  for (const Case& c : cases) {
    QSqlQuery q(base.db());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO T (ID, %1) VALUES (?, ?)").arg(c.column)));
    q.addBindValue(++id);
    q.addBindValue(c.value);
    EXPECT_FALSE(q.exec()) << c.column;
    EXPECT_TRUE(isTransliterationError(q.lastError())) << q.lastError().text().toStdString();
    // The bound values go along with the error, since the characters to be quoted are found among
    // them; the number in the list must do no harm.
    EXPECT_EQ(firebirdErrorText(q.lastError(), {id, c.value}),
              QStringLiteral("O banco de dados não aceita caracteres fora do conjunto "
                             "Windows-1252: ") +
                  c.shown + '.');
  }
  // No row may remain from the refused inserts, not even one with the ID alone.
  EXPECT_EQ(count(base.db(), "SELECT COUNT(*) FROM T"), 0);

  // Other failures keep the database's own message.
  QSqlQuery q(base.db());
  EXPECT_FALSE(q.exec("SELECT * FROM NAO_EXISTE"));
  EXPECT_FALSE(isTransliterationError(q.lastError()));
  EXPECT_TRUE(firebirdErrorText(q.lastError()).contains("Table unknown"));
}

TEST_F(FirebirdTest, EachStatementCommitsOnItsOwnOutsideATransaction) {
  QString error;
  // The second connection serves as an outside observer: it sees what has been committed. It opens
  // no transaction of its own, so each count on it reads the current state.
  ASSERT_TRUE(openFirebird("outra", base.file(), kTestUser, kTestPassword, &error)) << error.toStdString();
  QSqlDatabase other = QSqlDatabase::database("outra");

  exec("CREATE TABLE T (ID INTEGER, NOME VARCHAR(20))");  // DDL commits too
  exec("INSERT INTO T (ID, NOME) VALUES (1, 'um')");
  EXPECT_EQ(count(other, "SELECT COUNT(*) FROM T"), 1);

  QSqlDatabase db = base.db();
  ASSERT_TRUE(db.transaction());
  exec("INSERT INTO T (ID, NOME) VALUES (2, 'dois')");
  EXPECT_EQ(count(db, "SELECT COUNT(*) FROM T"), 2);
  EXPECT_EQ(count(other, "SELECT COUNT(*) FROM T"), 1);  // not yet committed
  ASSERT_TRUE(db.commit());
  EXPECT_EQ(count(other, "SELECT COUNT(*) FROM T"), 2);

  ASSERT_TRUE(db.transaction());
  exec("INSERT INTO T (ID, NOME) VALUES (3, 'tres')");
  ASSERT_TRUE(db.rollback());
  EXPECT_EQ(count(other, "SELECT COUNT(*) FROM T"), 2);
  // Lets go of the handle first, because closeFirebird() removes the connection it refers to.
  other = QSqlDatabase();
  closeFirebird("outra");
}

TEST_F(FirebirdTest, ExecuteBlockRunsAsOneStatementAndCommitsWhenTheQueryIsCleared) {
  exec("CREATE TABLE T (ID INTEGER NOT NULL, NOME VARCHAR(20))");
  QSqlQuery q(base.db());
  ASSERT_TRUE(
      q.exec("EXECUTE BLOCK AS DECLARE VARIABLE V INTEGER; BEGIN\n"
             "  V = 10;\n"
             "  INSERT INTO T (ID, NOME) VALUES (:V, 'dez');\n"
             "  INSERT INTO T (ID, NOME) VALUES (:V + 1, 'onze');\n"
             "END"))
      << q.lastError().text().toStdString();
  // QIBASE takes EXECUTE BLOCK for a select: its transaction stays open, finish() included,
  // until the query is cleared, run again or destroyed.
  q.finish();
  // This count uses the same connection and still finds nothing, because outside an explicit
  // transaction its query has a transaction separate from the block's.
  EXPECT_EQ(count(base.db(), "SELECT COUNT(*) FROM T"), 0);
  q.clear();
  // V is 10, so the second insert of the block stored ID 11.
  EXPECT_EQ(nameOf(base, 11), "onze");

  // A failing statement inside undoes the whole block.
  QSqlQuery failing(base.db());
  // The first insert is valid and the second puts NULL in a NOT NULL column. Row 20 must vanish
  // with it, leaving the two rows of the block above.
  EXPECT_FALSE(
      failing.exec("EXECUTE BLOCK AS BEGIN\n"
                   "  INSERT INTO T (ID, NOME) VALUES (20, 'vinte');\n"
                   "  INSERT INTO T (ID, NOME) VALUES (NULL, 'nulo');\n"
                   "END"));
  failing.clear();
  EXPECT_EQ(count(base.db(), "SELECT COUNT(*) FROM T"), 2);
}

// ---- Several programs on one file ---------------------------------------------------------

TEST_F(FirebirdTest, TwoProcessesReadAndWriteOneFileAtOnce) {
  exec("CREATE TABLE T (ID INTEGER, NOME VARCHAR(40))");
  exec("INSERT INTO T (ID, NOME) VALUES (1, 'deste processo')");

  Peer peer(base.file());
  ASSERT_EQ(peer.line(), "pronto");
  ASSERT_EQ(peer.ask("abrir"), "ok");  // while this process holds its connection
  EXPECT_EQ(peer.ask("nome 1"), "ok deste processo");
  EXPECT_EQ(peer.ask("inserir 2 do outro processo ção"), "ok");
  // Reads through a new query, whose transaction begins after the peer's insert was committed; one
  // left open from before could miss the row.
  EXPECT_EQ(nameOf(base, 2), "do outro processo ção");

  exec("INSERT INTO T (ID, NOME) VALUES (3, 'de volta')");
  EXPECT_EQ(peer.ask("nome 3"), "ok de volta");

  // A second peer at the same time as the first.
  Peer third(base.file());
  ASSERT_EQ(third.line(), "pronto");
  ASSERT_EQ(third.ask("abrir"), "ok");
  EXPECT_EQ(third.ask("inserir 4 terceiro"), "ok");
  EXPECT_EQ(peer.ask("nome 4"), "ok terceiro");
  // Rows 1 and 3 were written here, 2 by the first peer and 4 by the second.
  EXPECT_EQ(count(base.db(), "SELECT COUNT(*) FROM T"), 4);
}

// The engine takes its lock table's mutex for every lock (a transaction's start, a page
// read): a program killed while holding it leaves the others working. The one already on
// the database writes on, and one started afterwards opens it and reads. The programs
// meet in a lock folder of their own, which this process never uses, so that a table left
// held stops only them.
TEST(FirebirdDatabase, AProgramKilledHoldingTheLockTableLeavesTheOthersWorking) {
  QString error;
  ASSERT_TRUE(prepareFirebirdForTests(&error)) << error.toStdString();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("travas.fdb"));
  const QString travas = dir.filePath(QStringLiteral("travas"));
  Peer writer(file, firebirdTestFolder(), travas);
  ASSERT_EQ(writer.line(), "pronto");
  ASSERT_EQ(writer.ask("criar"), "ok");
  ASSERT_EQ(writer.ask("abrir"), "ok");
  ASSERT_EQ(writer.ask("tabela"), "ok");
  ASSERT_EQ(writer.ask("inserir 1 antes"), "ok");
  {
    Peer holder(file, firebirdTestFolder(), travas);
    ASSERT_EQ(holder.line(), "pronto");
    ASSERT_EQ(holder.ask("abrir"), "ok");
    // The answer must arrive before the kill, as it tells that the mutex is held by then.
    ASSERT_EQ(holder.ask("travar"), "ok");
    holder.process.kill();
    // The writer goes on after the killed process is really gone; otherwise it might meet a holder
    // that is still alive, which is a different case.
    ASSERT_TRUE(holder.process.waitForFinished(30000));
  }
  // A writer stuck on the mutex would not answer, and ask() would return an empty line after two
  // minutes, so the test fails instead of hanging.
  ASSERT_EQ(writer.ask("inserir 2 depois"), "ok");
  Peer later(file, firebirdTestFolder(), travas);
  ASSERT_EQ(later.line(), "pronto");
  ASSERT_EQ(later.ask("abrir"), "ok");
  EXPECT_EQ(later.ask("nome 2"), "ok depois");
  EXPECT_EQ(later.ask("inserir 3 mais tarde"), "ok");
  EXPECT_EQ(writer.ask("nome 3"), "ok mais tarde");
}

// Firebird converts file names through LC_CTYPE; a program started in the C locale must
// still reach a folder with accents.
TEST(FirebirdDatabase, AccentedPathsWorkInAProgramStartedInTheCLocale) {
  QString error;
  ASSERT_TRUE(prepareFirebirdForTests(&error)) << error.toStdString();
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Área de Trabalho"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANG", "LANGUAGE", "LC_CTYPE", "LC_MESSAGES"}) env.remove(name);
  // LC_ALL outranks LANG and the other LC_ variables, so this line settles the locale, whatever
  // the machine running the tests has set.
  env.insert("LC_ALL", "C");

  Peer peer(folder + QStringLiteral("/ação.fdb"), firebirdTestFolder(), firebirdTestLockFolder(), env);
  ASSERT_EQ(peer.line(), "pronto");
  ASSERT_EQ(peer.ask("criar"), "ok");
  ASSERT_EQ(peer.ask("abrir"), "ok");
  // The peer created the file and still has it open, so both processes must turn the accented path
  // into the same file name.
  ASSERT_TRUE(openFirebird("acentos", folder + QStringLiteral("/ação.fdb"), kTestUser, kTestPassword, &error))
      << error.toStdString();
  {
    QSqlQuery q(QSqlDatabase::database("acentos"));
    // The statement commits by itself, which lets the peer insert into the table right after.
    ASSERT_TRUE(q.exec("CREATE TABLE T (ID INTEGER, NOME VARCHAR(20))"));
  }
  EXPECT_EQ(peer.ask("inserir 1 ação"), "ok");
  EXPECT_EQ(peer.ask("nome 1"), "ok ação");
  closeFirebird("acentos");
}

// SIGTERM and SIGINT reach the program's own watch on its event loop, and the embedded
// engine keeps serving: the program, not the engine, decides how to end.
TEST_F(FirebirdTest, TerminationSignalsReachTheWatchAndTheEngineKeepsServing) {
  exec("CREATE TABLE S (ID INTEGER)");
  exec("INSERT INTO S VALUES (1)");
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    QList<int> recebidos;
    // The watch is set anew for each signal, since a signal caught puts the default action back
    // and the round ends with the watch stopped.
    ASSERT_TRUE(platform::watchTerminationSignals([&](int s) { recebidos << s; }));
    ASSERT_EQ(::raise(sig), 0);
    // The callback runs from the event loop, not inside the signal handler, so events are
    // processed until it has been called, for at most 100 rounds.
    for (int i = 0; i < 100 && recebidos.isEmpty(); ++i) QCoreApplication::processEvents();
    EXPECT_EQ(recebidos, QList<int>{sig});
    // With a null new action sigaction() changes nothing and reports the one in force.
    struct sigaction agora {};
    ::sigaction(sig, nullptr, &agora);
    EXPECT_EQ(agora.sa_handler, SIG_DFL) << "a second signal ends the process";
    // Must come before the end of the round: the callback refers to recebidos, which is destroyed
    // there.
    platform::stopWatchingTerminationSignals();
    // A query that still works after the signal shows that the engine has not shut itself down.
    EXPECT_EQ(count(base.db(), "SELECT COUNT(*) FROM S"), 1);
  }
}
