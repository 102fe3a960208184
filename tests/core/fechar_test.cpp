/*
 * Checks how the system stops, restarts and answers termination signals. A stop closes the
 * registered datasets, disconnects the servers from 1 up, asks the program to quit and schedules a
 * second closing and a hard end on the tick queue. A restart first launches a new copy and then
 * takes the same path. The fixture's fim records quits, halts and launches instead of ending the
 * test process, and registered callbacks record what was closed.
 */
#include "core/estado/fechar.h"

#include "core/catalogo/datasets.h"
#include "core/estado/deferred.h"
#include "core/estado/fechamentos.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/instancia.h"
#include "core/estado/state.h"
#include "platform/endpoint.h"
#include "tests/support/fixture.h"

#include <QCoreApplication>
#include <QWidget>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <csignal>
#include <functional>
#include <stdexcept>

class Fechar : public SistemaTest {
protected:
  void TearDown() override {
    // The registered closes capture this fixture, so they must go before it is torn down.
    rUTILremoverCONEXOEsDE(this);
    SistemaTest::TearDown();
  }
  // Servers 0..n-1, each with a connection that records its closing.
  void servidores(qint32 n) {
    ServidoresSYS.resize(n);
    // Passing this as owner lets TearDown remove all of them in one call.
    for (qint32 i = 0; i < n; ++i)
      rUTILregistrarCONEXAO(
          i, [this, i] { desconectados << i; }, this);
  }
  QString lerSISTEMA(const QString& chave) {
    QString v;
    rUTILlerINIsistema(QStringLiteral("SISTEMA"), chave, v);
    return v;
  }
  // A registered dataset component.
  void dataset(std::function<void()> fechar) {
    // The parent is a member, so the component lives until the fixture is destroyed.
    auto* d = new QObject(&componentes);
    rUTILregistrarDATASETcomponente(d, std::move(fechar));
  }
  QList<qint32> desconectados;
  int datasetsFECHADOs = 0;
  QObject componentes;
};

// A call scheduled "after n ticks" lets n ticks pass and runs at the next one.
TEST_F(Fechar, StopClosesDatasetsAndServersFromOneThenEndsAfterSevenTicks) {
  servidores(3);
  dataset([this] { ++datasetsFECHADOs; });
  dataset([this] { ++datasetsFECHADOs; });
  ASSERT_EQ(IniciouSYS, SistemaRODANDO);

  rUTILfecharSISTEMA();
  EXPECT_EQ(datasetsFECHADOs, 2);
  // Server 0 has a connection registered as well, so its absence here shows that it was skipped,
  // not that it had nothing to close.
  EXPECT_EQ(desconectados, (QList<qint32>{1, 2}));  // server 0 stays
  EXPECT_EQ(IniciouSYS, 0);
  EXPECT_TRUE(FechandoSYS);
  EXPECT_EQ(fim.quits, 1);
  EXPECT_EQ(fim.halts, 0);

  // The second closing waits 3 ticks and runs at the 4th; the hard end waits 7 and runs at the
  // 8th. The counts below add up as 3 + 1 + 3 + 1.
  ticks(3);
  EXPECT_EQ(datasetsFECHADOs, 2);
  ticks(1);  // closes again whatever reopened meanwhile
  EXPECT_EQ(datasetsFECHADOs, 4);
  ticks(3);
  EXPECT_EQ(fim.halts, 0);
  ticks(1);
  EXPECT_EQ(fim.halts, 1);
  EXPECT_EQ(fim.lastCode, 0);
}

TEST_F(Fechar, OnlyServerZeroIsNeverDisconnectedAndTwoCallsStillEndAtTheFirstHardEnd) {
  servidores(1);
  rUTILfecharSISTEMA();
  rUTILfecharSISTEMA();
  EXPECT_TRUE(desconectados.isEmpty());
  // The second call is not swallowed: it asks to quit again and schedules its own hard end.
  EXPECT_EQ(fim.quits, 2);
  ticks(7);
  EXPECT_EQ(fim.halts, 0);
  ticks(1);
  EXPECT_EQ(fim.halts, 2);  // the pair of both calls; the first ends the process
}

TEST_F(Fechar, AFailingDisconnectDoesNotStopTheShutdown) {
  ServidoresSYS.resize(3);
  rUTILregistrarCONEXAO(
      1, [] { throw std::runtime_error("rede"); }, this);
  // Server 2 comes after the failing server 1, so its empty record shows that the loop was left at
  // the exception.
  rUTILregistrarCONEXAO(
      2, [this] { desconectados << 2; }, this);
  dataset([] { throw std::runtime_error("dataset"); });
  dataset([this] { ++datasetsFECHADOs; });
  rUTILfecharSISTEMA();
  EXPECT_EQ(datasetsFECHADOs, 1);        // one dataset failing leaves the others
  EXPECT_TRUE(desconectados.isEmpty());  // a disconnect failing ends the closing
  EXPECT_EQ(IniciouSYS, 0);
  EXPECT_EQ(fim.quits, 1);
  // The hard end was scheduled despite both exceptions, so the process cannot stay alive half
  // closed.
  ticks(8);
  EXPECT_EQ(fim.halts, 1);
}

TEST_F(Fechar, StopTakesTheTrayIconAway) {
  QWidget principal;
  FormMAINsys = &principal;
  // The icon is reached as a child of FormMAINsys; without that parent the stop would have no link
  // to it here.
  auto* icone = new QSystemTrayIcon(&principal);
  QPixmap p(16, 16);
  p.fill(Qt::red);
  icone->setIcon(QIcon(p));
  icone->show();
  ASSERT_TRUE(icone->isVisible());
  rUTILfecharSISTEMA();
  EXPECT_FALSE(icone->isVisible());
  // The form is a local of this test, so the global must not keep pointing at it.
  FormMAINsys = nullptr;
}

TEST_F(Fechar, RestartStartsANewCopyDirectlyAndKeepsTheHandshake) {
  servidores(2);
  const QString semaforo = QStringLiteral("E1NomeYDoZSemaforo");
  // False means that no other copy was running; this process now holds the installation's
  // endpoint.
  ASSERT_FALSE(rUTILjaRODANDO(QStringLiteral("Versão 3.1"), semaforo));
  // The recorded launch reports success, as if the new copy had started.
  fim.startResult = true;
  rUTILreiniciarSISTEMA();
  // The installation is free for the new copy.
  EXPECT_EQ(rUTILendpointSISTEMA(), nullptr);
  // False again means no other copy answered, which proves the restart gave the name up. The call
  // claims it for this test, so it is released right after.
  EXPECT_FALSE(platform::claimSingleInstance(semaforo, QStringLiteral("Versão 3.1"), QString(), 100));
  platform::releaseSingleInstance(semaforo);

  EXPECT_TRUE(ReiniciarSYS);
  EXPECT_EQ(lerSISTEMA(QStringLiteral("RESETEXE")), QStringLiteral("S"));
  const QString programa = QCoreApplication::applicationFilePath();
  ASSERT_EQ(fim.started.size(), 1);
  // The launch is recorded as the program followed by its working folder.
  EXPECT_EQ(fim.started[0], (QStringList{programa, QFileInfo(programa).absolutePath()}));
  // then it stops
  EXPECT_EQ(fim.quits, 1);
  EXPECT_EQ(desconectados, QList<qint32>{1});
  EXPECT_EQ(IniciouSYS, 0);
  // no file is written for the restart
  EXPECT_TRUE(QDir(DirTEMPsys).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Fechar, RestartWithinSevenSecondsOfTheStartTimeDoesNothing) {
  // The stored start time is the present moment, well inside the seven seconds, so the restart is
  // refused before the key is written or anything is launched.
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), ChaveHORAINIsys,
                        QTime::currentTime().toString(QStringLiteral("HHmmss")));
  rUTILreiniciarSISTEMA();
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_TRUE(fim.started.isEmpty());
  EXPECT_EQ(fim.quits, 0);
  EXPECT_TRUE(lerSISTEMA(QStringLiteral("RESETEXE")).isEmpty());
  EXPECT_EQ(IniciouSYS, SistemaRODANDO);

  // Thirty seconds back is outside the limit. Just after midnight addSecs wraps to the previous
  // evening, which the comparison across midnight allows for.
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), ChaveHORAINIsys,
                        QTime::currentTime().addSecs(-30).toString(QStringLiteral("HHmmss")));
  rUTILreiniciarSISTEMA();
  EXPECT_EQ(fim.started.size(), 1);
}

TEST(ReinicioPERMITIDO, SevenSecondsApartAcrossMidnightAndAnythingElseLetsItGo) {
  struct Caso {
    const char* hora;
    QTime agora;
    bool permitido;
  };
  const Caso casos[] = {
      {"120000", QTime(12, 0, 6), false},   {"120000", QTime(12, 0, 7), true},
      {"120000", QTime(11, 59, 55), false},                                     // a start time just ahead of the clock
      {"120000", QTime(11, 59, 53), true},  {"235958", QTime(0, 0, 2), false},  // across midnight
      {"235958", QTime(0, 0, 5), true},     {" 120000 ", QTime(12, 0, 1), false},
      {"", QTime(12, 0, 0), true},  // absent key
      {"12:00:00", QTime(12, 0, 0), true},  {"1200", QTime(12, 0, 0), true},
      {"250000", QTime(1, 0, 0), true},
  };
  // The distance is taken both ways round the clock and 7 is already enough: from 23:59:58 to
  // 00:00:02 is 4 seconds and refused, to 00:00:05 is 7 and allowed. A text that is not a valid
  // HHmmss time, such as "250000", does not hold the restart back.
  for (const Caso& c : casos)
    EXPECT_EQ(rUTILreinicioPERMITIDO(QString::fromLatin1(c.hora), c.agora), c.permitido)
        << c.hora << " " << c.agora.toString().toStdString();
}

TEST(Conexoes, ClosesComeAndGoWhileTheyRun) {
  // Just the address of this variable serves as the owner's identity.
  int dono = 0;
  QStringList log;
  qint64 segunda = 0;
  rUTILregistrarCONEXAO(
      1,
      [&] {
        log << "a";
        // "b" is removed before its turn, so it must not run, and the close added next must wait
        // for a later round. The walk therefore cannot rely on the list it started with.
        rUTILremoverCONEXAO(segunda);  // a connection that takes its transaction with it
        rUTILregistrarCONEXAO(
            1, [&] { log << "nova"; }, &dono);
      },
      &dono);
  segunda = rUTILregistrarCONEXAO(
      1, [&] { log << "b"; }, &dono);
  rUTILregistrarCONEXAO(
      1, [&] { log << "c"; }, &dono);
  rUTILregistrarCONEXAO(
      2, [&] { log << "outro servidor"; }, &dono);
  EXPECT_EQ(rUTILquantasCONEXOEsREGISTRADAs(), 4);

  EXPECT_TRUE(rUTILfecharCONEXOEsREGISTRADAs(1));
  EXPECT_EQ(log, (QStringList{"a", "c"}));
  // False tells that server 3 had no connection registered.
  EXPECT_FALSE(rUTILfecharCONEXOEsREGISTRADAs(3));

  // Removal by owner spans servers: it takes the one of server 2 and "nova" too.
  rUTILremoverCONEXOEsDE(&dono);
  EXPECT_EQ(rUTILquantasCONEXOEsREGISTRADAs(), 0);
}

// SIGTERM and SIGINT close the system as its own stop does, through the program end.
TEST_F(Fechar, TerminationSignalsCloseTheSystemThroughTheProgramEnd) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    // A stop leaves FechandoSYS set and IniciouSYS changed, so each signal gets a newly prepared
    // state, released at the end of its round.
    rUTILprepararESTADO();
    servidores(2);
    desconectados.clear();
    // The counters run on across both signals, hence the comparison with their earlier values.
    const int antes = fim.quits;
    const int halts = fim.halts;
    ASSERT_EQ(::raise(sig), 0);
    // The signal does not quit on the spot; the stop arrives through the event loop. The limit of
    // 100 rounds lets the test fail instead of hanging if it never comes.
    for (int i = 0; i < 100 && fim.quits == antes; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fim.quits, antes + 1);
    EXPECT_TRUE(FechandoSYS);
    EXPECT_NE(IniciouSYS, SistemaRODANDO);
    EXPECT_EQ(desconectados, QList<qint32>{1});
    ticks(8);
    EXPECT_EQ(fim.halts, halts + 1) << "the hard end follows as after any stop";
    rUTILremoverCONEXOEsDE(this);
    rUTILliberarESTADO();
  }
}
