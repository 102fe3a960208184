// The real main program, started as a user would start it, in program folders of the
// test's own.
#include "app/frmmain.h"
#include "tests/app/app_fixture.h"

#include "platform/endpoint.h"
#include "platform/wait.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

class Programa {
public:
  explicit Programa(const QString& home) : home_(home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOVAMAR_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    processo.setProcessEnvironment(env);
    processo.setProcessChannelMode(QProcess::MergedChannels);
  }
  ~Programa() {
    if (processo.state() != QProcess::NotRunning) {
      processo.kill();
      processo.waitForFinished(3000);
    }
  }
  bool iniciar(const QStringList& argumentos = {}) {
    processo.start(QStringLiteral(KOVAMAR_PROGRAM), argumentos);
    return processo.waitForStarted(5000);
  }
  // Running and answering at its endpoint.
  bool respondendo(int limiteMS = 20000) {
    return platform::pumpUntil([&] { return platform::endpointExists(TituloMAINsys, home_, 300); }, limiteMS);
  }
  int fim(int limiteMS = 20000) {
    if (!platform::pumpUntil([&] { return processo.state() == QProcess::NotRunning; }, limiteMS)) return -1;
    return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
  }
  bool fechar() {
    return platform::sendCommand(TituloMAINsys, QStringLiteral("CLOSE"), home_) == platform::Delivery::Delivered &&
           fim() == 0;
  }
  QString saida() {
    saida_ += QString::fromUtf8(processo.readAll());
    return saida_;
  }

  QProcess processo;

private:
  QString home_;
  QString saida_;
};

class ProgramaTest : public InicioTest {};

} // namespace

// A restart request is answered with "N"; a structure update's mark ends as "N" after a
// start that changed nothing, and the utility's own key stays; "CLOSE" ends the program.
TEST_F(ProgramaTest, ProgramSettlesRestartAndStructureFlags) {
  instalar("RESETEXE=S\nTEMPOSTART=S\n");
  Programa p(home.path());
  ASSERT_TRUE(p.iniciar());
  ASSERT_TRUE(p.respondendo()) << p.saida().toStdString();
  EXPECT_TRUE(platform::pumpUntil([&] { return ini("SISTEMA", "EMSTART") == "N"; }, 20000)) << p.saida().toStdString();
  EXPECT_EQ(ini("SISTEMA", "RESETEXE"), "N");
  EXPECT_EQ(ini("SISTEMA", "TEMPOSTART"), "S");
  EXPECT_TRUE(p.fechar()) << p.saida().toStdString();
}

// A second copy from the same folder hands over to the first and ends at once with code
// 0; the first is asked for its window and goes on.
TEST_F(ProgramaTest, SecondCopyHandsOverAndEnds) {
  instalar();
  Programa primeira(home.path());
  ASSERT_TRUE(primeira.iniciar());
  ASSERT_TRUE(primeira.respondendo()) << primeira.saida().toStdString();

  Programa segunda(home.path());
  ASSERT_TRUE(segunda.iniciar());
  EXPECT_EQ(segunda.fim(), 0) << segunda.saida().toStdString();
  EXPECT_TRUE(platform::pumpUntil(
      [&] { return primeira.saida().contains(QStringLiteral("outra cópia desta instalação pediu a janela")); }, 5000))
      << primeira.saida().toStdString();
  EXPECT_EQ(primeira.processo.state(), QProcess::Running);
  EXPECT_TRUE(primeira.fechar());
}

// Installations in different folders run side by side.
TEST_F(ProgramaTest, CopiesOfDifferentInstallationsRunSideBySide) {
  instalar();
  QTemporaryDir outra;
  ASSERT_TRUE(outra.isValid());
  QFile::copy(caminho("Rodavo2.INI"), outra.filePath("Rodavo2.INI"));
  QFile::copy(caminho("V2MENU.MI"), outra.filePath("V2MENU.MI"));

  Programa a(home.path()), b(outra.path());
  ASSERT_TRUE(a.iniciar());
  ASSERT_TRUE(a.respondendo());
  ASSERT_TRUE(b.iniciar({QStringLiteral("OCULTAR")}));
  EXPECT_TRUE(b.respondendo()) << b.saida().toStdString();
  EXPECT_FALSE(a.saida().contains(QStringLiteral("outra cópia")));
  EXPECT_TRUE(a.fechar());
  EXPECT_TRUE(b.fechar());
}
