/*
 * Tests how programs find and command one another by window title and folder. The cases start with
 * the command parser, go on to endpoints opened inside this process, and end with copies of a
 * helper program run as separate processes. A helper claims the lock, opens its endpoint and then
 * prints what it receives, so the tests wait for its "RUNNING" line before they send anything. The
 * temporary folder of each test keeps its locks and endpoints apart from those of the others.
 */
#include "platform/endpoint.h"

#include "platform/wait.h"
#include "tests/platform/test_program.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace platform;

namespace {

// The runs of spaces belong to the title. It passes through a process argument and the endpoint
// lookup, so squeezing the spaces on one side alone would break the match.
const QString Titulo = QStringLiteral("Grava  registros   na  base  de  dados - Crovath");

}  // namespace

TEST(EndpointCommand, OnlyTheListedCommandsAreAccepted) {
  struct Case {
    const char* text;
    bool ok;
    EndpointCommand::Kind kind;
    qint32 value;
  };
  // In the refused rows kind and value are fillers, since the loop skips them. The lowest qint32
  // is written as -2147483647 - 1 because 2147483648 does not fit an int. One step past either end
  // of the grammar or the range must fail: 2147483647 passes, 2147483648 does not.
  const Case cases[] = {
      {"SHOW", true, EndpointCommand::Show, 0},
      {"CLOSE", true, EndpointCommand::Close, 0},
      {"NOTIFY 1", true, EndpointCommand::Notify, 1},
      {"NOTIFY -7", true, EndpointCommand::Notify, -7},
      {"NOTIFY 2147483647", true, EndpointCommand::Notify, 2147483647},
      {"NOTIFY -2147483648", true, EndpointCommand::Notify, -2147483647 - 1},
      {"NOTIFY 2147483648", false, EndpointCommand::Show, 0},
      {"NOTIFY 99999999999999999999", false, EndpointCommand::Show, 0},
      {"NOTIFY", false, EndpointCommand::Show, 0},
      {"NOTIFY ", false, EndpointCommand::Show, 0},
      {"NOTIFY -", false, EndpointCommand::Show, 0},
      {"NOTIFY 1 2", false, EndpointCommand::Show, 0},
      {"NOTIFY +1", false, EndpointCommand::Show, 0},
      {"show", false, EndpointCommand::Show, 0},
      {"SHOW ", false, EndpointCommand::Show, 0},
      {"CLOSE\r", false, EndpointCommand::Show, 0},
      {"", false, EndpointCommand::Show, 0},
  };
  for (const Case& c : cases) {
    EndpointCommand parsed;
    ASSERT_EQ(parseEndpointCommand(QByteArray(c.text), parsed), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(parsed.kind, c.kind) << c.text;
    EXPECT_EQ(parsed.value, c.value) << c.text;
  }
}

TEST(Endpoint, RuntimeFolderIsPrivateToTheUser) {
  const QString folder = runtimeFolder();
  ASSERT_FALSE(folder.isEmpty());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
  // The mask drops the file type bits that st_mode also carries, leaving the permissions to
  // compare.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Endpoint, OneTitlePerFolderAndCommandsWithinTheProcess) {
  QTemporaryDir a, b;
  Endpoint first(Titulo, a.path());
  ASSERT_TRUE(first.open());
  EXPECT_TRUE(endpointExists(Titulo, a.path()));
  EXPECT_FALSE(endpointExists(Titulo, b.path()));
  EXPECT_FALSE(endpointExists(QStringLiteral("Outro título"), a.path()));

  // The same object is opened again at the end of the test, so a refused open() must leave it
  // usable for a later try.
  Endpoint twin(Titulo, a.path());
  EXPECT_FALSE(twin.open());
  Endpoint elsewhere(Titulo, b.path());
  EXPECT_TRUE(elsewhere.open());

  QList<qint32> notices;
  int shows = 0;
  QObject::connect(&first, &Endpoint::notified, [&](qint32 n) { notices << n; });
  QObject::connect(&first, &Endpoint::showRequested, [&] { ++shows; });

  // A notice is handled before the sender goes on; a show comes afterwards.
  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("NOTIFY 3"), a.path()), Delivery::Delivered);
  EXPECT_EQ(notices, QList<qint32>{3});
  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("SHOW"), a.path()), Delivery::Delivered);
  // Delivered means the command was accepted, not that it was acted on: the count stays 0 until
  // pumpUntil() lets events run.
  EXPECT_EQ(shows, 0);
  EXPECT_TRUE(pumpUntil([&] { return shows == 1; }, 60000));

  // The endpoint is open here, so Invalid comes from the command text itself, while the next line
  // has a valid command and a title nobody opened.
  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("DELETE *"), a.path()), Delivery::Invalid);
  EXPECT_EQ(sendCommand(QStringLiteral("Ninguém"), QStringLiteral("SHOW"), a.path()), Delivery::NoEndpoint);

  first.close();
  EXPECT_FALSE(endpointExists(Titulo, a.path()));
  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("SHOW"), a.path()), Delivery::NoEndpoint);
  EXPECT_TRUE(twin.open());  // the title is free again
}

// Two copies started from one program folder: the second tells the first to show
// itself and ends; the first then takes notices and a close from another program.
TEST(SingleInstance, SecondCopyInTheSameFolderHandsOverToTheFirst) {
  QTemporaryDir folder;
  // The helper claims the lock of the folder it runs from, so where it is copied decides which
  // copies compete.
  const QString program = copyTestProgram(folder.path());
  ASSERT_FALSE(program.isEmpty());
  const QStringList args{QStringLiteral("instance"), QStringLiteral("E1NomeYDoZSemaforo"), Titulo};

  RunningCopy first;
  ASSERT_TRUE(first.start(program, args));
  // The helper prints RUNNING after it has the lock and an open endpoint. Starting the second copy
  // earlier would leave open which of the two comes first.
  ASSERT_TRUE(first.waitForLine(QStringLiteral("RUNNING"))) << first.output.toStdString();

  RunningCopy second;
  ASSERT_TRUE(second.start(program, args));
  EXPECT_EQ(second.waitForEnd(), 3);
  EXPECT_TRUE(second.hasLine(QStringLiteral("HANDED OVER")));
  EXPECT_TRUE(first.waitForLine(QStringLiteral("SHOW"))) << first.output.toStdString();

  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("NOTIFY 5"), folder.path()), Delivery::Delivered);
  EXPECT_TRUE(first.waitForLine(QStringLiteral("NOTIFY 5")));
  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("CLOSE"), folder.path()), Delivery::Delivered);
  // 0 is the helper's exit code after CLOSE; running out its lifetime would give 4.
  EXPECT_EQ(first.waitForEnd(), 0);
  EXPECT_FALSE(endpointExists(Titulo, folder.path()));
}

TEST(SingleInstance, CopiesInDifferentFoldersRunSideBySide) {
  QTemporaryDir a, b;
  const QString programA = copyTestProgram(a.path());
  const QString programB = copyTestProgram(b.path());
  ASSERT_FALSE(programA.isEmpty());
  ASSERT_FALSE(programB.isEmpty());
  const QStringList args{QStringLiteral("instance"), QStringLiteral("E1NomeYDoZSemaforo"), Titulo};

  RunningCopy first, second;
  ASSERT_TRUE(first.start(programA, args));
  ASSERT_TRUE(second.start(programB, args));
  EXPECT_TRUE(first.waitForLine(QStringLiteral("RUNNING"))) << first.output.toStdString();
  EXPECT_TRUE(second.waitForLine(QStringLiteral("RUNNING"))) << second.output.toStdString();

  // Each folder's endpoint reaches its own copy only.
  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("NOTIFY 1"), b.path()), Delivery::Delivered);
  EXPECT_TRUE(second.waitForLine(QStringLiteral("NOTIFY 1")));
  // Checked once the second copy has printed its notice, so a notice sent to the wrong copy has
  // had time to show.
  EXPECT_FALSE(first.hasLine(QStringLiteral("NOTIFY")));
  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("CLOSE"), a.path()), Delivery::Delivered);
  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("CLOSE"), b.path()), Delivery::Delivered);
  EXPECT_EQ(first.waitForEnd(), 0);
  EXPECT_EQ(second.waitForEnd(), 0);
}

// A copy that was killed leaves its lock and endpoint behind; the next copy still
// starts as the first.
TEST(SingleInstance, LocksOfAKilledCopyDoNotBlockTheNext) {
  QTemporaryDir folder;
  const QString program = copyTestProgram(folder.path());
  ASSERT_FALSE(program.isEmpty());
  const QStringList args{QStringLiteral("instance"), QStringLiteral("Semaforo"), Titulo};

  RunningCopy killed;
  ASSERT_TRUE(killed.start(program, args));
  ASSERT_TRUE(killed.waitForLine(QStringLiteral("RUNNING")));
  // On Unix kill() sends SIGKILL, so the helper gets no chance to run destructors or release
  // anything.
  killed.process.kill();
  killed.waitForEnd();
  ASSERT_EQ(killed.process.state(), QProcess::NotRunning);
  EXPECT_FALSE(endpointExists(Titulo, folder.path()));

  RunningCopy next;
  ASSERT_TRUE(next.start(program, args));
  EXPECT_TRUE(next.waitForLine(QStringLiteral("RUNNING"))) << next.output.toStdString();
  EXPECT_EQ(sendCommand(Titulo, QStringLiteral("CLOSE"), folder.path()), Delivery::Delivered);
  EXPECT_EQ(next.waitForEnd(), 0);
}

TEST(SingleInstance, ClaimWithinOneProcessAndRelease) {
  QTemporaryDir folder;
  // False means the caller now holds the lock, true that it was already held. The second claim
  // gives true although it comes from the same process and no endpoint is open for the title, so
  // the answer rests on the lock alone. After the release the name can be claimed again.
  EXPECT_FALSE(claimSingleInstance(QStringLiteral("Trava"), Titulo, folder.path(), 100));
  EXPECT_TRUE(claimSingleInstance(QStringLiteral("Trava"), Titulo, folder.path(), 100));
  releaseSingleInstance(QStringLiteral("Trava"), folder.path());
  EXPECT_FALSE(claimSingleInstance(QStringLiteral("Trava"), Titulo, folder.path(), 100));
  releaseSingleInstance(QStringLiteral("Trava"), folder.path());
}
