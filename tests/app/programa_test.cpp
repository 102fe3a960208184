// The real main program, started as a user would start it, in program folders of the
// test's own.
#include "app/frmmain.h"
#include "app/iniciar.h"
#include "tests/app/app_fixture.h"

#include "platform/endpoint.h"
#include "tests/platform/test_program.h"
#include "platform/wait.h"

#include <QTimer>

#include <csignal>
#include <sys/types.h>

namespace {

// The program's answers and its end come when they come on a busy machine: each wait
// is for the thing itself, polled, and bounded only so that a program that hangs ends
// the test; never a measure of how fast it answers.
constexpr int LimiteESPERA = 180000;

// The main program started the way the test program is, with its own program folder.
class Programa : public RunningCopy {
public:
  explicit Programa(const QString& home) : home_(home) {
    QProcessEnvironment env = process.processEnvironment();
    env.insert(QStringLiteral("KOVAMAR_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
  }
  bool iniciar(const QStringList& argumentos = {}) { return start(QStringLiteral(KOVAMAR_PROGRAM), argumentos); }
  // Running and answering at its endpoint.
  bool respondendo() {
    return platform::pumpUntil([&] { return platform::endpointExists(TituloMAINsys, home_, 300); }, LimiteESPERA);
  }
  // "CLOSE", then its normal end. The command is answered once the program's loop reads
  // it, which a start-up still at work delays past any one send's wait: it is sent again
  // until it is answered or the program has ended (an answer lost on the way still ends
  // it).
  bool fechar() {
    platform::pumpUntil(
        [&] {
          return process.state() == QProcess::NotRunning ||
                 platform::sendCommand(TituloMAINsys, QStringLiteral("CLOSE"), home_) == platform::Delivery::Delivered;
        },
        LimiteESPERA);
    return waitForEnd(LimiteESPERA) == 0;
  }
  // Until its output holds the text.
  bool disse(const QString& Texto) {
    return platform::pumpUntil([&] { return saida().contains(Texto); }, LimiteESPERA);
  }
  // Its log names each box as it comes on screen.
  void comCAIXAsNOlog() {
    QProcessEnvironment env = process.processEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kovamar.caixas.tela.debug=true"));
    process.setProcessEnvironment(env);
  }
  QString saida() {
    hasLine(QString());  // takes in what it wrote so far
    return output;
  }

private:
  QString home_;
};

class ProgramaTest : public InicioTest {};

}  // namespace

// A restart request is answered with "N"; a structure update's mark ends as "N" after a
// start that changed nothing, and the utility's own key stays; "CLOSE" ends the program.
TEST_F(ProgramaTest, ProgramSettlesRestartAndStructureFlags) {
  instalar("RESETEXE=S\nTEMPOSTART=S\n");
  Programa p(home.path());
  ASSERT_TRUE(p.iniciar());
  ASSERT_TRUE(p.respondendo()) << p.saida().toStdString();
  EXPECT_TRUE(platform::pumpUntil([&] { return ini("SISTEMA", "EMSTART") == "N"; }, LimiteESPERA))
      << p.saida().toStdString();
  EXPECT_EQ(ini("SISTEMA", "RESETEXE"), "N");
  EXPECT_EQ(ini("SISTEMA", "TEMPOSTART"), "S");
  EXPECT_TRUE(p.fechar()) << p.saida().toStdString();
}

// A second copy from the same folder hands over to the first and tells the user in a
// box (which ends it once answered); the first is asked for its window and goes on.
// The box is on the second copy's screen and waits there for its answer.
TEST_F(ProgramaTest, SecondCopyHandsOverAndEnds) {
  instalar();
  Programa primeira(home.path());
  ASSERT_TRUE(primeira.iniciar());
  ASSERT_TRUE(primeira.respondendo()) << primeira.saida().toStdString();

  Programa segunda(home.path());
  segunda.comCAIXAsNOlog();
  ASSERT_TRUE(segunda.iniciar());
  EXPECT_TRUE(segunda.disse(QStringLiteral("o sistema já está aberto nesta instalação")))
      << segunda.saida().toStdString();
  EXPECT_TRUE(segunda.disse(QStringLiteral("kovamar.caixas.tela: frmMenSmall ") + MensagemOUTRAcopia))
      << segunda.saida().toStdString();
  EXPECT_EQ(segunda.process.state(), QProcess::Running);
  EXPECT_TRUE(primeira.disse(QStringLiteral("outra cópia desta instalação pediu a janela")))
      << primeira.saida().toStdString();
  EXPECT_EQ(primeira.process.state(), QProcess::Running);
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
  EXPECT_TRUE(a.fechar()) << a.saida().toStdString();
  EXPECT_TRUE(b.fechar()) << b.saida().toStdString();
}

// A copy that cannot answer for a while (a busy machine: here it is held stopped for
// eight seconds, longer than one send waits for its answer) is still closed once it
// runs again.
TEST_F(ProgramaTest, ACopyThatAnswersLateIsStillClosed) {
  instalar();
  Programa p(home.path());
  ASSERT_TRUE(p.iniciar());
  ASSERT_TRUE(p.respondendo()) << p.saida().toStdString();
  const pid_t pid = pid_t(p.process.processId());
  ASSERT_EQ(::kill(pid, SIGSTOP), 0);
  QTimer::singleShot(8000, [pid] { ::kill(pid, SIGCONT); });
  EXPECT_TRUE(p.fechar()) << p.saida().toStdString();
  ::kill(pid, SIGCONT);
}

// The real program builds its menu bar at start-up: the four top menus. This
// installation has no database, so the start-up cannot read the company: it says so on
// its screen and asks for the log-in; closed, the start-up still ends with the menu bar.
TEST_F(ProgramaTest, ProgramShowsItsMenuBar) {
  instalar();
  Programa p(home.path());
  p.comCAIXAsNOlog();
  ASSERT_TRUE(p.iniciar());
  ASSERT_TRUE(p.respondendo()) << p.saida().toStdString();
  EXPECT_TRUE(p.disse(QStringLiteral("kovamar.caixas.tela: frmMenBIG ") + EmpresaNAOlidaINICIOsys))
      << p.saida().toStdString();
  EXPECT_TRUE(p.fechar()) << p.saida().toStdString();
  EXPECT_TRUE(p.saida().contains(QStringLiteral("menu principal: Cadastros | Relatórios | Util | Saida")))
      << p.saida().toStdString();
}
