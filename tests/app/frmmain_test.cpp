#include "app/frmmain.h"
#include "app/iniciar.h"
#include "app/menuprincipal.h"
#include "tests/app/app_fixture.h"

#include "core/texto/nomes.h"
#include "core/estado/state.h"
#include "core/sistema/instancia.h"
#include "platform/wait.h"
#include "tests/platform/test_program.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSqlDatabase>
#include <QSystemTrayIcon>

#include <memory>

namespace {

class JanelaTest : public InicioTest {
protected:
  void TearDown() override {
    janela.reset();
    // The window's copy claimed the installation: the next test's window starts as a new copy.
    rUTILliberarINSTANCIA();
    InicioTest::TearDown();
  }
  TfrmMAIN& criar(const QStringList& argumentos = {}) {
    janela = std::make_unique<TfrmMAIN>(argumentos);
    return *janela;
  }
  // Creation, then the first tick: the start-up procedure runs.
  TfrmMAIN& iniciar(const QStringList& argumentos = {}) {
    TfrmMAIN& j = criar(argumentos);
    j.InterrupcaoMAIN.tick();
    return j;
  }
  QString arquivoLOGO() const {
    return caminho("local/") + rUTILnomeMAQUINA(QStringLiteral("C"), QStringLiteral("BMPsfrmMAIN"));
  }
  // A 24-bit picture of 36 x 36 pixels: 3942 bytes on disk.
  void figura(const QString& nome) const {
    QImage img(36, 36, QImage::Format_RGB888);
    img.fill(Qt::red);
    QDir().mkpath(QFileInfo(caminho(nome)).absolutePath());
    ASSERT_TRUE(img.save(caminho(nome), "BMP"));
  }

  std::unique_ptr<TfrmMAIN> janela;
};

void arrastar(QWidget* alvo, QPoint de, QPoint para) {
  auto enviar = [&](QEvent::Type tipo, QPoint p, Qt::MouseButtons botoes) {
    QMouseEvent e(tipo, QPointF(p), alvo->mapToGlobal(QPointF(p)), Qt::LeftButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(alvo, &e);
  };
  enviar(QEvent::MouseButtonPress, de, Qt::LeftButton);
  enviar(QEvent::MouseMove, para, Qt::LeftButton);
  enviar(QEvent::MouseButtonRelease, para, Qt::NoButton);
}

}  // namespace

// A restart request is answered with "N"; a structure update gets EMSTART = "S" at
// creation and its own key stays as it was.
TEST_F(JanelaTest, CreationSettlesTheRestartAndStructureFlags) {
  instalar("RESETEXE=S\nTEMPOSTART=S\n");
  TfrmMAIN& j = criar();
  EXPECT_FALSE(j.Encerrado());
  EXPECT_EQ(ini("SISTEMA", "RESETEXE"), "N");
  EXPECT_EQ(ini("SISTEMA", "EMSTART"), "S");
  EXPECT_EQ(ini("SISTEMA", "TEMPOSTART"), "S");
  EXPECT_EQ(j.windowTitle(), "Versão 3.1");
  EXPECT_EQ(j.x(), -j.width() - 9);
  EXPECT_TRUE(j.InterrupcaoMAIN.isEnabled());
  EXPECT_EQ(j.InterrupcaoMAIN.interval(), 12000);
  EXPECT_EQ(IniciouSYS, 0);  // the start-up waits for the first tick or resize
}

// "OCULTAR": no tray icon and no taskbar button; otherwise the icon with its tip.
TEST_F(JanelaTest, TrayIconUnlessHidden) {
  instalar();
  {
    TfrmMAIN& j = criar({QStringLiteral("OCULTAR")});
    EXPECT_EQ(j.IconeBANDEJA, nullptr);
    EXPECT_TRUE(j.windowFlags().testFlag(Qt::Tool));
  }
  TfrmMAIN& j = criar({QStringLiteral("outro")});
  ASSERT_NE(j.IconeBANDEJA, nullptr);
  EXPECT_EQ(j.IconeBANDEJA->toolTip(), "Talvory Informática");
  EXPECT_FALSE(j.windowFlags().testFlag(Qt::Tool));
  const QStringList itens = {"Abrir / Restaurar", "Ocultar", "", "Fechar"};
  QStringList vistos;
  for (QAction* a : j.PopupMenuIco->actions()) vistos << a->text();
  EXPECT_EQ(vistos, itens);
}

// Before the start-up ends a click on the icon brings the window; afterwards it opens
// the tray menu, and the wake-up of a second copy opens nothing.
TEST_F(JanelaTest, TrayClickShowsTheWindowThenOpensTheMenu) {
  instalar();
  TfrmMAIN& j = criar();
  ASSERT_NE(j.IconeBANDEJA, nullptr);
  emit j.IconeBANDEJA->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(j.isVisible());
  EXPECT_FALSE(j.PopupMenuIco->isVisible());

  j.InterrupcaoMAIN.tick();
  ASSERT_EQ(IniciouSYS, SistemaRODANDO);
  j.WMUser(DespertarWPARAM, DespertarLPARAM);
  EXPECT_FALSE(j.PopupMenuIco->isVisible());
  emit j.IconeBANDEJA->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(j.PopupMenuIco->isVisible());
  j.PopupMenuIco->close();
  emit j.IconeBANDEJA->activated(QSystemTrayIcon::Context);
  EXPECT_TRUE(j.PopupMenuIco->isVisible());
  j.PopupMenuIco->close();

  j.OcultarClick();
  EXPECT_FALSE(j.isVisible());
  j.AbrirRestaurarClick();
  EXPECT_TRUE(j.isVisible());
}

// The deferred creation: the window at Left 50, the slow timer, the coupon strip shut,
// and a first logo index of 7 for the next start.
TEST_F(JanelaTest, DeferredCreationPlacesTheWindowAndWritesTheLogoIndex) {
  instalar();
  TfrmMAIN& j = iniciar();
  EXPECT_EQ(j.x(), 50);
  EXPECT_EQ(j.InterrupcaoMAIN.interval(), 45000);
  EXPECT_FALSE(j.pMenuCUPOM->isEnabled());
  EXPECT_EQ(j.pMenuCUPOM->height(), 7);
  EXPECT_EQ(ler("local/" + rUTILnomeMAQUINA("C", "BMPsfrmMAIN")), "7");
  EXPECT_EQ(j.Posicao, 0);
  EXPECT_EQ(FormMAINsys.data(), &j);
  EXPECT_NE(j.frmMENU, nullptr);
  EXPECT_TRUE(PassosIGNORADOsSYS.contains(QStringLiteral("menu principal")));
  // Only once.
  const QObject* menu = j.frmMENU;
  j.InterrupcaoMAIN.tick();
  EXPECT_EQ(j.frmMENU, menu);
  // The index written at the end is the one shown.
  janela.reset();
  EXPECT_EQ(ler("local/" + rUTILnomeMAQUINA("C", "BMPsfrmMAIN")), "0");
}

// With the menu build installed, the start-up gives the main window its four menus (and
// what V2MENU.MI enables); "Saida" -> "Finaliza" ends the program through its sink. The
// menu form stays hidden beside the main window (left of it near the screen's edge).
TEST_F(JanelaTest, MainMenuIsBuiltAndFinalizaEndsTheProgram) {
  instalar();
  escrever(QStringLiteral("V2MENU.MI"), "MenuSYS\\==\\SaidaFinaliza\\==\\");
  rInstalarMENUprincipal();
  // A data module whose company asks for no login.
  rGanchosSISTEMA().ModuloDADOSexiste = [] { return true; };
  TfrmMAIN& j = iniciar();
  EXPECT_FALSE(PassosIGNORADOsSYS.contains(QStringLiteral("menu principal")));
  QStringList topos;
  for (const QAction* a : j.MainMenu->actions()) topos << a->text();
  EXPECT_EQ(topos, QStringList({"Cadastros", "Relatórios", "Util", "Saida"}));
  const QList<QAction*> saida = j.MainMenu->actions()[3]->menu()->actions();
  ASSERT_EQ(saida.size(), 1);
  EXPECT_EQ(saida[0]->text(), "Finaliza");

  ASSERT_NE(j.frmMENU, nullptr);
  EXPECT_FALSE(j.frmMENU->isVisible());
  EXPECT_EQ(j.frmMENU->windowTitle(), "Locação  e  eventos");
  j.show();
  j.frmMENU->resize(120, 30);
  const QRect tela = j.screen()->geometry();
  for (int x : {60, tela.width() - j.frameGeometry().width() - 20}) {
    j.move(x, 40);
    j.frmMENU->rAoLADOdoMAIN();
    const QRect p = j.frameGeometry();
    const int esperado = x == 60 ? p.right() + 1 : p.left() - j.frmMENU->frameGeometry().width();
    EXPECT_EQ(j.frmMENU->pos(), QPoint(esperado, p.top())) << x;
    EXPECT_EQ(j.frmMENU->height(), p.height());
  }

  saida[0]->trigger();
  EXPECT_EQ(fim.quits, 1);
}

// One small picture in the logo folder: the index steps past it, wraps back and the
// picture is shown all the same.
TEST_F(JanelaTest, SmallPictureIsShownAfterTheWrap) {
  instalar();
  figura("trab/BitMaps/LogoTipo/Sistema/logo.bmp");
  ASSERT_LE(QFileInfo(caminho("trab/BitMaps/LogoTipo/Sistema/logo.bmp")).size(), 4999);
  TfrmMAIN& j = iniciar();
  EXPECT_EQ(j.iLogoTIPO->pixmap().size(), QSize(36, 36));
  EXPECT_EQ(j.Posicao, 0);
  EXPECT_EQ(j.pLogoTIPO->size(), QSize(40, 40));
}

// Dragging the window by its logo towards the top-left corner stops at Left 1, Top 1.
TEST_F(JanelaTest, DraggingStopsAtTheTopLeftCorner) {
  instalar();
  TfrmMAIN& j = iniciar();
  j.show();
  j.move(200, 150);
  arrastar(j.iLogoTIPO, QPoint(30, 30), QPoint(-400, -400));
  EXPECT_EQ(j.pos(), QPoint(1, 1));
  EXPECT_FALSE(j.Movendo);
}

// A window taller than the screen keeps its title bar on the screen.
TEST_F(JanelaTest, ATallWindowKeepsItsTitleBarOnTheScreen) {
  instalar();
  TfrmMAIN& j = iniciar();
  j.show();
  const QRect tela = j.screen()->geometry();
  j.centralWidget()->setFixedHeight(tela.height() + 200);
  j.adjustSize();
  j.move(100, 100);
  EXPECT_EQ(j.frameGeometry().top(), 1);
  // One that fits is pulled up to end above the task bar, as before.
  j.centralWidget()->setFixedHeight(200);
  j.adjustSize();
  j.move(100, tela.height() - 50);
  EXPECT_LT(j.frameGeometry().bottom(), tela.height());
  EXPECT_GE(j.frameGeometry().top(), 1);
}

// The remote stop: after the company selection is prepared, the signal word in the data
// folder starts the work folder's stop program and closes; the file stays.
TEST_F(JanelaTest, RemoteStopAfterTheCompanySelectionIsPrepared) {
  QDir().mkpath(caminho("dados"));
  instalar("[SERVIDOR1]\nDirDADOS=" + caminho("dados\\").toUtf8() + "\n");
  escrever("dados/Morvek.MI", "morvek\n");
  // The work folder's stop program leaves a mark; one in the data folder must never run.
  for (const char* pasta : {"trab", "dados"}) {
    const QString nome = QString::fromLatin1(pasta) + QStringLiteral("/morvek");
    escrever(nome, "#!/bin/sh\ntouch \"$(dirname \"$0\")/parou\"\n");
    QFile::setPermissions(caminho(nome), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  TfrmMAIN& j = iniciar();
  j.InterrupcaoMAIN.tick();
  EXPECT_EQ(fim.quits, 0);  // the selection is not prepared yet

  QWidget selecao;
  frmSelectEMPRESA = &selecao;
  j.InterrupcaoMAIN.tick();
  EXPECT_EQ(fim.quits, 1);
  EXPECT_EQ(IniciouSYS, 0);
  EXPECT_TRUE(QFileInfo::exists(caminho("dados/Morvek.MI")));
  EXPECT_TRUE(platform::pumpUntil([&] { return QFileInfo::exists(caminho("trab/parou")); }, 60000));
  EXPECT_FALSE(QFileInfo::exists(caminho("dados/parou")));
}

// Any other word in the signal file changes nothing.
TEST_F(JanelaTest, RemoteStopNeedsTheWord) {
  QDir().mkpath(caminho("dados"));
  instalar("[SERVIDOR1]\nDirDADOS=" + caminho("dados/").toUtf8() + "\n");
  escrever("dados/Morvek.MI", "morvekx");
  TfrmMAIN& j = iniciar();
  QWidget selecao;
  frmSelectEMPRESA = &selecao;
  j.InterrupcaoMAIN.tick();
  EXPECT_EQ(fim.quits, 0);
  EXPECT_EQ(IniciouSYS, SistemaRODANDO);
}

// The single-instance name follows the digits after the product folder, so two
// installations side by side differ.
TEST(Semaforo, NameFollowsTheDigitsAfterTheProductFolder) {
  const struct {
    const char* pasta;
    const char* nome;
  } casos[] = {
      {"C:\\Quintara\\", "E0NomeYDoZSemaforo"},
      {"C:\\Quintara2\\", "E2NomeYDoZSemaforo"},
      {"D:/Quintara27/x/", "E27NomeYDoZSemaforo"},
      {"/home/ana/kovamar/", "E0NomeYDoZSemaforo"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(rSemaforoSISTEMA(QString::fromLatin1(c.pasta)), QString::fromLatin1(c.nome)) << c.pasta;
}

// The daily-database step pauses the timer only while it lists the daily folder.
TEST_F(JanelaTest, DailyDatabaseStepKeepsTheTimerRunning) {
  QDir().mkpath(caminho("dados/BDDIARIO/2026"));
  instalar("GRAVADBDIARIO=S\n[SERVIDOR1]\nDirDADOS=" + caminho("dados/").toUtf8() + "\n");
  TfrmMAIN& j = iniciar();
  EXPECT_TRUE(j.DBDIARIO);
  EXPECT_TRUE(j.InterrupcaoMAIN.isEnabled());
  EXPECT_TRUE(j.InterrupcaoMAIN.tick());
  EXPECT_TRUE(j.InterrupcaoMAIN.isEnabled());
}

// A copy started while another runs on the same settings says so in a box, brings the
// running copy forward and ends.
TEST_F(JanelaTest, ASecondCopyTellsTheUserAndEnds) {
  instalar();
  RunningCopy primeira;
  QProcessEnvironment env = primeira.process.processEnvironment();
  env.insert(QStringLiteral("KOVAMAR_HOME"), home.path());
  primeira.process.setProcessEnvironment(env);
  ASSERT_TRUE(primeira.start(QStringLiteral(KOVAMAR_TEST_PROGRAM),
                             {QStringLiteral("jarodando"), TituloMAINsys, rSemaforoSISTEMA(home.path())}));
  ASSERT_TRUE(primeira.waitForLine(QStringLiteral("RUNNING"))) << primeira.output.toStdString();

  TfrmMAIN& j = criar();
  EXPECT_TRUE(j.Encerrado());
  EXPECT_EQ(mensagens(), QStringList{MensagemOUTRAcopia});
  EXPECT_EQ(fim.halts, 1);
  EXPECT_TRUE(primeira.waitForLine(QStringLiteral("SHOWN"))) << primeira.output.toStdString();
}

// A copy that restarted the program gives back its windows, state and database
// connections before it waits for the new copy.
TEST_F(JanelaTest, ACopyWaitingForItsRestartHoldsNoWindowOrConnection) {
  instalar();
  iniciar();
  ASSERT_FALSE(QApplication::topLevelWidgets().isEmpty());
  {
    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("aberta"));
    banco.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(banco.open());
  }
  janela.release();  // deleted with every other window
  rLiberarPARAesperar();
  EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
  EXPECT_EQ(QSqlDatabase::connectionNames(), QStringList());
}
