/*
 * Starts real programs, lists processes and closes windows and connections, then checks what
 * arrived on the other side. A small shell script records its folder, arguments and two variables
 * in saida.txt, which the tests read back. Where a call does not wait for its result, the test
 * runs the event loop until the effect shows or a limit passes.
 */
#include "core/sistema/programas.h"

#include "core/estado/fechamentos.h"
#include "core/estado/state.h"
#include "platform/endpoint.h"
#include "platform/wait.h"
#include "tests/platform/test_program.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// A program that writes its folder, then each argument, then the variables it was
// asked about, one per line, into "saida.txt" next to itself.
QString criarPROGRAMA(const QString& pasta, const QString& nome = QStringLiteral("gravador")) {
  const QString caminho = pasta + nome;
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) return {};
  // The lines gather in a .tmp file that is renamed at the end. A reader that polls for saida.txt
  // therefore finds either no file or a complete one.
  f.write(
      "#!/bin/sh\n"
      "out=\"$(dirname \"$0\")/saida.txt\"\n"
      "pwd > \"$out.tmp\"\n"
      "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
      "printf 'ISC_USER=%s\\nISC_PASSWORD=%s\\n' \"$ISC_USER\" \"$ISC_PASSWORD\" >> \"$out.tmp\"\n"
      "mv \"$out.tmp\" \"$out\"\n");
  f.close();
  // A newly written file has no execute permission, and without it the script could not be started
  // by its path.
  f.setPermissions(f.permissions() | QFile::ExeOwner);
  return caminho;
}

// A missing file gives an empty list, which the polling below takes as "not finished yet". Blank
// lines are dropped, but "ISC_USER=" stays because the name is still there.
QStringList saida(const QString& pasta) {
  QFile f(pasta + QStringLiteral("saida.txt"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString semBARRA(const QString& pasta) { return QDir::cleanPath(pasta); }

}  // namespace

class Programas : public SistemaTest {};

TEST_F(Programas, WaitedProgramGetsItsArgumentsOneByOneItsFolderAndSecretsInItsEnvironment) {
  const QString pasta = DirSYS + QStringLiteral("bin/");
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString programa = criarPROGRAMA(pasta);
  // The space, the semicolon and the dollar sign would be split, run or expanded by a shell.
  // Getting the four texts back unchanged shows that none stood in between.
  const ArrayString argumentos{QStringLiteral("-b"), QStringLiteral("a b"), QStringLiteral("x; touch pwned"),
                               QStringLiteral("$HOME")};
  EXPECT_TRUE(rUTILexecutarEesperarFIM(programa, argumentos, SW_HIDE,
                                       {{QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA")},
                                        {QStringLiteral("ISC_PASSWORD"), QStringLiteral("masterkey")}},
                                       10000));
  const QStringList linhas = saida(pasta);
  // One line for the folder, four for the arguments and two for the variables make seven.
  ASSERT_EQ(linhas.size(), 7) << linhas.join('|').toStdString();
  // Both sides are resolved, since the shell may report the folder by a path that differs through
  // a link.
  EXPECT_EQ(QDir(linhas[0]).canonicalPath(), QDir(pasta).canonicalPath());
  EXPECT_EQ(linhas.mid(1, 4), argumentos);
  EXPECT_EQ(linhas[5], QStringLiteral("ISC_USER=SYSDBA"));
  EXPECT_EQ(linhas[6], QStringLiteral("ISC_PASSWORD=masterkey"));
  // Had the "touch" run, its file would be in the script's folder or in that of the tests, so both
  // are searched.
  EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("pwned")));
  EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + QStringLiteral("/pwned")));
}

TEST_F(Programas, WaitEndsAtItsLimitAndAMissingProgramFails) {
  // A wait past its limit would see the program end well and answer true.
  EXPECT_FALSE(rUTILexecutarEesperarFIM(QStringLiteral("sleep"), {QStringLiteral("30")}, SW_HIDE, {}, 300));
  EXPECT_FALSE(rUTILexecutarEesperarFIM(DirSYS + QStringLiteral("nao-existe"), {}));
  EXPECT_FALSE(rUTILexecutarEesperarFIM(QString(), {}));
}

TEST_F(Programas, StartedProgramsDoNotWait) {
  const QString programa = criarPROGRAMA(DirSYS);
  EXPECT_EQ(rUTILexecutar(programa, {QStringLiteral("7")}), ShellINICIADO);
  // rUTILexecutar returns before the script has written anything, so the test polls, with a wide
  // limit for slow machines.
  ASSERT_TRUE(platform::pumpUntil([] { return !saida(DirSYS).isEmpty(); }, 60000));
  QStringList linhas = saida(DirSYS);
  ASSERT_GE(linhas.size(), 2);
  EXPECT_EQ(semBARRA(QDir(linhas[0]).canonicalPath()), semBARRA(QDir(DirSYS).canonicalPath()));
  EXPECT_EQ(linhas[1], QStringLiteral("7"));

  // Without this the next wait would end at once on the output of the first run.
  QFile::remove(DirSYS + QStringLiteral("saida.txt"));
  // As with ShellExecute on Windows, a value above 32 means success and lower ones are errors.
  EXPECT_GT(rUTILabrirARQUIVO(programa), 32);
  ASSERT_TRUE(platform::pumpUntil([] { return !saida(DirSYS).isEmpty(); }, 60000));
  linhas = saida(DirSYS);
  ASSERT_EQ(linhas.size(), 3);  // no arguments: folder and the two variables
  EXPECT_EQ(linhas[1], QStringLiteral("ISC_USER="));

  EXPECT_EQ(rUTILexecutar(DirSYS + QStringLiteral("nao-existe"), {}), ShellSEMarquivo);
  EXPECT_EQ(rUTILabrirARQUIVO(DirSYS + QStringLiteral("nao-existe.pdf")), ShellSEMarquivo);
  // A bare name has no folder to look in, yet it must fail with the same code as a full path that
  // does not exist.
  EXPECT_EQ(rUTILexecutar(QStringLiteral("programa-que-nao-existe-em-lugar-nenhum"), {}), ShellSEMarquivo);
}

TEST_F(Programas, CloseWindowReachesOnlyTheSystemsOwnEndpointsOfThisFolder) {
  const QString titulo = QStringLiteral("Grava  registros   na  base  de  dados - Crovath");
  QTemporaryDir outra;
  platform::Endpoint aqui(titulo, DirSYS);
  // Both endpoints have the same title and differ in their folder, so the folder alone decides
  // which one is closed.
  platform::Endpoint ali(titulo, outra.path());
  ASSERT_TRUE(aqui.open());
  ASSERT_TRUE(ali.open());
  int fechadosAQUI = 0, fechadosALI = 0;
  QObject::connect(&aqui, &platform::Endpoint::closeRequested, [&] { ++fechadosAQUI; });
  QObject::connect(&ali, &platform::Endpoint::closeRequested, [&] { ++fechadosALI; });

  rUTILfecharJANELA(titulo);
  platform::pumpUntil([&] { return fechadosAQUI > 0; }, 2000);
  EXPECT_EQ(fechadosAQUI, 1);
  EXPECT_EQ(fechadosALI, 0);

  rUTILfecharJANELA(QStringLiteral("Janela de outro programa"));  // nothing to reach
  rUTILfecharJANELA(QString());
  // Gives a wrongly sent request time to arrive; checking at once would pass even if one were on
  // its way.
  platform::pumpFor(50);
  EXPECT_EQ(fechadosAQUI, 1);
}

TEST_F(Programas, ProcessListAndPauseRunTheEventLoop) {
  QStringList lista{QStringLiteral("lixo")};
  rUTILprocessos(lista);
  EXPECT_FALSE(lista.contains(QStringLiteral("lixo")));
  EXPECT_TRUE(lista.contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));

  bool rodou = false;
  // A zero timer fires when the event loop runs, so the flag shows that the pause processes events
  // instead of just sleeping.
  QTimer::singleShot(0, [&] { rodou = true; });
  rUTILpausa(20);
  EXPECT_TRUE(rodou);
  rUTILpausa(-1);  // one pass, no sleep
}

TEST_F(Programas, FirebirdIsFoundByItsToolsAndItsGuardianProcess) {
  QString pasta = QStringLiteral("lixo");
  rUTILpastaFIREBIRD(pasta);
  // Firebird may not be installed, and then the result is empty. The initial "lixo" has no closing
  // slash, so leaving it in place fails the first check.
  if (!pasta.isEmpty()) {
    EXPECT_TRUE(pasta.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(pasta + QStringLiteral("bin/gsec")).isExecutable()) << pasta.toStdString();
  }
  // There are no services to drive: nothing runs.
  EXPECT_FALSE(rUTILligarFIREBIRD(true));
  EXPECT_FALSE(rUTILligarFIREBIRD(false));

  // A real guardian may already be running on the machine. It would still be found after the copy
  // is killed, so the last check is skipped then.
  const bool antes = rUTILfirebirdRODANDO();
  RunningCopy guarda;
  // Detection goes by process name, so a copy of the test program called fbguard is enough; its
  // long sleep keeps it alive while the list is read.
  const QString programa = copyTestProgram(DirSYS, QStringLiteral("fbguard"));
  ASSERT_FALSE(programa.isEmpty());
  ASSERT_TRUE(guarda.start(programa, {QStringLiteral("sleep"), QStringLiteral("20000")}));
  EXPECT_TRUE(platform::pumpUntil([] { return rUTILfirebirdRODANDO(); }, 60000));
  guarda.process.kill();
  // The killed process has to be collected before the next check, or it could still appear in the
  // process list.
  guarda.process.waitForFinished(2000);
  if (!antes) {
    EXPECT_FALSE(rUTILfirebirdRODANDO());
  }
}

TEST_F(Programas, DisconnectClosesTheServersConnectionWhateverItsLibrary) {
  ServidoresSYS.resize(3);
  ServidoresSYS[1].TipoTABLEs = IsFireDAC;
  ServidoresSYS[2].TipoTABLEs = IsIBX;
  QList<qint32> fechados;
  // Each closer copies its own n but refers to the shared list. Server 0 is registered and not
  // disconnected, so its absence from {1, 2} shows that other servers are left alone.
  for (qint32 n : {0, 1, 2})
    rUTILregistrarCONEXAO(
        n, [&fechados, n] { fechados << n; }, this);
  rUTILdesconectarSERVIDOR(1);
  rUTILdesconectarSERVIDOR(2);
  rUTILdesconectarSERVIDOR(3);  // not configured
  rUTILdesconectarSERVIDOR(-1);
  EXPECT_EQ(fechados, (QList<qint32>{1, 2}));
  // The closers refer to fechados, which dies with this test, so they must be removed before it
  // returns.
  rUTILremoverCONEXOEsDE(this);
}
