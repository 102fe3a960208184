/*
 * Starts real copies of a small test program to check that one folder holds one running copy at a
 * time. A later start from the same folder reports to the first and ends, while copies in
 * different folders live side by side. Each test follows the lines a copy prints and its exit
 * code, then ends it with a CLOSE command addressed by window title and folder. In the last test
 * this process itself plays the running copy, so the calls that take and give up the place are
 * made directly.
 */
#include "core/sistema/instancia.h"

#include "core/estado/state.h"
#include "platform/endpoint.h"
#include "platform/wait.h"
#include "tests/platform/test_program.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString Titulo = QStringLiteral("Versão 3.1");
const QString Semaforo = QStringLiteral("E1NomeYDoZSemaforo");

// Title and semaphore name are the same for each copy started here, so the folder is what tells
// two copies apart.
QStringList argumentos() { return {QStringLiteral("jarodando"), Titulo, Semaforo}; }

}  // namespace

// The main program's start twice from one folder: the second copy closes its own
// window and ends; the first, hidden in the tray, comes back to the screen.
TEST(JaRodando, SecondCopyInTheSameFolderBringsTheFirstBack) {
  QTemporaryDir pasta;
  const QString programa = copyTestProgram(pasta.path());
  ASSERT_FALSE(programa.isEmpty());

  RunningCopy primeira;
  ASSERT_TRUE(primeira.start(programa, argumentos()));
  // The second start waits for this line; if both copies were started at once, either of them
  // could become the first.
  ASSERT_TRUE(primeira.waitForLine(QStringLiteral("RUNNING"))) << primeira.output.toStdString();
  EXPECT_FALSE(primeira.hasLine(QStringLiteral("SHOWN")));

  RunningCopy segunda;
  ASSERT_TRUE(segunda.start(programa, argumentos()));
  // Exit code 3 marks a copy that handed over to a running one; a copy closed by command ends with
  // 0.
  EXPECT_EQ(segunda.waitForEnd(), 3) << segunda.output.toStdString();
  EXPECT_TRUE(segunda.hasLine(QStringLiteral("HANDED OVER")));
  EXPECT_TRUE(segunda.hasLine(QStringLiteral("CLOSED")));  // its own window
  EXPECT_TRUE(primeira.waitForLine(QStringLiteral("SHOWN"))) << primeira.output.toStdString();
  EXPECT_FALSE(primeira.hasLine(QStringLiteral("CLOSED")));

  EXPECT_EQ(platform::sendCommand(Titulo, QStringLiteral("CLOSE"), pasta.path()), platform::Delivery::Delivered);
  EXPECT_EQ(primeira.waitForEnd(), 0);
}

TEST(JaRodando, CopiesInDifferentFoldersRunSideBySide) {
  QTemporaryDir a, b;
  const QString programaA = copyTestProgram(a.path());
  const QString programaB = copyTestProgram(b.path());
  ASSERT_FALSE(programaA.isEmpty());
  ASSERT_FALSE(programaB.isEmpty());

  RunningCopy primeira, segunda;
  ASSERT_TRUE(primeira.start(programaA, argumentos()));
  ASSERT_TRUE(primeira.waitForLine(QStringLiteral("RUNNING")));
  ASSERT_TRUE(segunda.start(programaB, argumentos()));
  EXPECT_TRUE(segunda.waitForLine(QStringLiteral("RUNNING"))) << segunda.output.toStdString();
  EXPECT_FALSE(primeira.hasLine(QStringLiteral("SHOWN")));

  // Both copies carry the same title, so the folder given with the command picks which of them
  // closes.
  for (QTemporaryDir* p : {&a, &b})
    EXPECT_EQ(platform::sendCommand(Titulo, QStringLiteral("CLOSE"), p->path()), platform::Delivery::Delivered);
  EXPECT_EQ(primeira.waitForEnd(), 0);
  EXPECT_EQ(segunda.waitForEnd(), 0);
}

// This process as the running copy: a copy started from its folder shows its window;
// once it gives up its place (before starting its successor) the next copy is first.
TEST(JaRodando, RunningCopyShowsItselfAndCanGiveUpItsPlace) {
  QTemporaryDir pasta;
  const QString programa = copyTestProgram(pasta.path());
  ASSERT_FALSE(programa.isEmpty());
  qputenv("KOVAMAR_HOME", pasta.path().toUtf8());
  // A failed ASSERT leaves the test at once, so the cleanup sits in a destructor. Without it the
  // held place and the changed environment variable would reach later tests. It is declared after
  // the folder and therefore runs before the folder is removed.
  struct Depois {
    ~Depois() {
      rUTILliberarINSTANCIA();
      qunsetenv("KOVAMAR_HOME");
    }
  } depois;

  QWidget janela;
  janela.setWindowTitle(Titulo);
  ASSERT_FALSE(rUTILjaRODANDO(Titulo, Semaforo));
  ASSERT_NE(rUTILendpointSISTEMA(), nullptr);
  EXPECT_FALSE(rUTILjaRODANDO(Titulo, Semaforo));  // asking again changes nothing
  EXPECT_FALSE(janela.isVisible());

  RunningCopy segunda;
  ASSERT_TRUE(segunda.start(programa, argumentos()));
  EXPECT_EQ(segunda.waitForEnd(), 3) << segunda.output.toStdString();
  EXPECT_TRUE(platform::pumpUntil([&] { return janela.isVisible(); }, 60000));

  // The place is given up here and once more by the destructor above, so a second release must do
  // no harm.
  rUTILliberarINSTANCIA();
  EXPECT_EQ(rUTILendpointSISTEMA(), nullptr);
  RunningCopy terceira;
  ASSERT_TRUE(terceira.start(programa, argumentos()));
  EXPECT_TRUE(terceira.waitForLine(QStringLiteral("RUNNING"))) << terceira.output.toStdString();
  EXPECT_EQ(platform::sendCommand(Titulo, QStringLiteral("CLOSE"), pasta.path()), platform::Delivery::Delivered);
  EXPECT_EQ(terceira.waitForEnd(), 0);
}
