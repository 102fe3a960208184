#include "app/configuracao.h"
#include "app/iniciar.h"
#include "tests/app/app_fixture.h"

#include "core/estado/deferred.h"
#include "core/estado/state.h"

#include <QFileInfo>
#include <QLocale>
#include <stdexcept>

namespace {

const QStringList SubpastasTRAB = {"BitMaps", "Icones",  "Struct", "Backup", "Start.INI", "BANCOs",
                                   "Texto",   "REGsINI", "Excel",  "EMAILs", "ZIPs"};

}  // namespace

// Without a configuration file the first-run form comes before any folder is read, and
// the folders it wrote are then created.
TEST_F(InicioTest, FirstRunFormComesBeforeAnyFolderIsRead) {
  escrever(QStringLiteral("V2MENU.MI"), "MenuSYS\\==\\");
  QString trabDURANTE = QStringLiteral("<não chamado>");
  rGanchosSISTEMA().PrimeiraEXECUCAO = [&] {
    trabDURANTE = DirTRABsys;
    escrever(QStringLiteral("Rodavo2.INI"),
             "[SISTEMA]\nDirTRAB=" + caminho(QStringLiteral("escolhida\\")).toUtf8() + "\n");
  };
  rIniciarSISTEMA(false);
  EXPECT_EQ(trabDURANTE, QString());
  EXPECT_EQ(DirTRABsys, caminho(QStringLiteral("escolhida/")));
  for (const QString& p : SubpastasTRAB) EXPECT_TRUE(QFileInfo(DirTRABsys + p).isDir()) << p.toStdString();
  EXPECT_FALSE(PassosIGNORADOsSYS.contains(QStringLiteral("configuração inicial")));
}

// With no first-run form installed the step is skipped and said on the log: no
// configuration is made up, so the next start asks again.
TEST_F(InicioTest, MissingFirstRunFormIsSkippedAndWritesNothing) {
  rIniciarSISTEMA(false);
  EXPECT_FALSE(QFileInfo::exists(caminho("Rodavo2.INI")));
  EXPECT_TRUE(PassosIGNORADOsSYS.contains(QStringLiteral("configuração inicial")));
}

// Spare control files stand in for missing ones before anything reads them; an
// existing file is never replaced.
TEST_F(InicioTest, SpareControlFilesRestoreOnlyMissingOnes) {
  instalar();
  QFile::remove(caminho("V2MENU.MI"));
  escrever("V2MENU.M", "MenuSYS\\==\\CadastrosCLIENTES\\==\\");
  escrever("V2BDE.M", "reserva");
  escrever("V2BDE.MI", "atual");
  rIniciarSISTEMA(false);
  EXPECT_EQ(ler("V2MENU.MI"), "MenuSYS\\==\\CadastrosCLIENTES\\==\\");
  EXPECT_EQ(MenusHABILITADOsSYS, "MenuSYS\\==\\CadastrosCLIENTES\\==\\");
  EXPECT_EQ(ler("V2BDE.MI"), "atual");
}

// A work folder that cannot be created (a file stands in its way) becomes the program
// folder, with the eleven work sub-folders under it.
TEST_F(InicioTest, UncreatableWorkFolderFallsBackToTheProgramFolder) {
  escrever("bloqueio", "um arquivo");
  escrever("Rodavo2.INI", "[SISTEMA]\nDirTRAB=" + caminho("bloqueio\\trab\\").toUtf8() + "\n");
  escrever("V2MENU.MI", "");
  rIniciarSISTEMA(false);
  EXPECT_EQ(DirTRABsys, caminho(QString()));
  for (const QString& p : SubpastasTRAB) EXPECT_TRUE(QFileInfo(caminho(p)).isDir()) << p.toStdString();
}

// What the start leaves in the system-wide state, whatever block A did.
TEST_F(InicioTest, SystemWideDefaultsAfterTheStart) {
  instalar();
  escrever("trab/SOMARestoqueNOTA.SQL", "x");
  escrever("trab/SUBTRAIR_NUM_ENTRADA.LOG", "x");
  const QString localeANTES = QLocale().name();
  const QString sistemaANTES = QLocale::system().name();
  rIniciarSISTEMA(false);

  EXPECT_EQ(IniciouSYS, SistemaRODANDO);
  const AArrayString mascaras = {{"F?O?N?E", "99 9999-9999"},
                                 {"F?A?X", "99 9999-9999"},
                                 {"C?G?C_C?P?F", "99.999.999/9999-99;999.999.999-99"},
                                 {"PLACA", "aaa-9999"}};
  EXPECT_EQ(MascarasSYS, mascaras);
  EXPECT_EQ(ValoresSYS, AArrayString({{"NUM_VENDEDOR_SYS", "1"}}));
  EXPECT_EQ(UsuarioSYS, SemUSUARIOsys);
  EXPECT_EQ(SenhaSYS, SemUSUARIOsys);
  EXPECT_EQ(RamoSYS, "EVENTOS");
  EXPECT_EQ(EPCAsys.size(), 1);
  EXPECT_EQ(VazioSYS, ArrayString({"VAZIO"}));
  EXPECT_TRUE(AcessoDIRETOsys);
  EXPECT_EQ(TipoDADOsLOCALsys, IsPARADOX);
  EXPECT_EQ(FormatoSYS.ShortDateFormat, "dd/mm/yy");
  EXPECT_EQ(FormatoSYS.DecimalSeparator, QLatin1Char(','));
  EXPECT_EQ(FormatoSYS.ThousandSeparator, QLatin1Char('.'));
  EXPECT_EQ(QLocale().name(), localeANTES);
  EXPECT_EQ(QLocale::system().name(), sistemaANTES);
  EXPECT_TRUE(InfoPRNsys.Tudo199);
  EXPECT_EQ(InfoPRNsys.Copias, 1);
  EXPECT_EQ(TeclaENTERsys, 13);
  EXPECT_GT(DataSYS, 0);
  EXPECT_NE(frmUTIL, nullptr);
  EXPECT_FALSE(QFileInfo::exists(caminho("trab/SOMARestoqueNOTA.SQL")));
  EXPECT_FALSE(QFileInfo::exists(caminho("trab/SUBTRAIR_NUM_ENTRADA.LOG")));
  // Without a data module a login is due; nothing stands in for the missing steps.
  EXPECT_TRUE(ComSENHAsys);
  for (const char* passo : {"conexão dos servidores", "módulos de dados", "esquema das tabelas",
                            "papel do banco de dados", "formulário de login", "login"})
    EXPECT_TRUE(PassosIGNORADOsSYS.contains(QString::fromUtf8(passo))) << passo;
}

// A failure ends block A at once; block B, the splash's close and the login still run.
TEST_F(InicioTest, FailureEndsBlockAOnlyAndTheLoginStillComes) {
  instalar();
  QStringList ordem;
  GanchosSISTEMA& g = rGanchosSISTEMA();
  g.MostrarSPLASH = [&] { ordem << "splash"; };
  g.Conectar = [&] {
    ordem << "conectar";
    throw std::runtime_error("servidor fora do ar");
  };
  g.CriarMODULOsDADOS = [&] { ordem << "dados"; };
  g.CriarESQUEMA = [&] { ordem << "esquema"; };
  g.CriarROLE = [&] {
    ordem << "role";
    return true;
  };
  g.CriarLOGIN = [&] { ordem << "criar login"; };
  g.FecharSPLASH = [&] { ordem << "fechar splash"; };
  g.ExibirLOGIN = [&] { ordem << "login"; };
  rIniciarSISTEMA(true);
  EXPECT_EQ(ordem, QStringList({"splash", "conectar", "criar login", "fechar splash", "login"}));
  EXPECT_EQ(RamoSYS, "EVENTOS");
  EXPECT_EQ(ini("SISTEMA", "ROLEOK"), "");
}

// The role statement always fails on this database: the key stays absent, no message;
// a statement that ran marks it done.
TEST_F(InicioTest, RoleKeyIsWrittenOnlyWhenTheStatementRan) {
  struct Caso {
    int role;  // -1 no hook, 0 fails, 1 runs
    const char* roleok;
  };
  for (const Caso& c : {Caso{-1, ""}, Caso{0, ""}, Caso{1, "S"}}) {
    instalar();
    rGanchosSISTEMA() = GanchosSISTEMA{};
    if (c.role >= 0) rGanchosSISTEMA().CriarROLE = [&] { return c.role == 1; };
    rIniciarSISTEMA(false);
    EXPECT_EQ(ini("SISTEMA", "ROLEOK"), c.roleok) << c.role;
    EXPECT_TRUE(mensagens().isEmpty());
    rUTILliberarESTADO();
  }
}

// Under a structure update the utility waits for EMSTART = "N": written after a start
// that changed nothing; a start that restarts itself leaves it to the next copy.
TEST_F(InicioTest, StructureUpdateMarkIsClearedUnlessTheProgramRestarts) {
  instalar("TEMPOSTART=S\nEMSTART=S\n");
  rIniciarSISTEMA(false);
  EXPECT_EQ(ini("SISTEMA", "EMSTART"), "N");
  EXPECT_EQ(ini("SISTEMA", "TEMPOSTART"), "S");
  EXPECT_TRUE(fim.started.isEmpty());
  rUTILliberarESTADO();

  instalar("TEMPOSTART=S\nEMSTART=S\n");
  rGanchosSISTEMA().CriarESQUEMA = [] { ReiniciarSYS = true; };
  rIniciarSISTEMA(false);
  EXPECT_EQ(ini("SISTEMA", "EMSTART"), "S");
  EXPECT_EQ(ini("SISTEMA", "RESETEXE"), "S");
  EXPECT_EQ(fim.started.size(), 1);
  EXPECT_GE(fim.quits, 1);
}

// The compaction marker: there is no engine for that database here, the user is told
// and nothing changes.
TEST_F(InicioTest, CompactionMarkerReportsFailure) {
  instalar("[SERVIDOR1]\nCAMINHO=" + caminho("mdb\\").toUtf8() + "\n");
  escrever("mdb/fV2MDB.MDB", "banco");
  escrever("trab/Compacta.MI", "");
  rIniciarSISTEMA(false);
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  COMPACTAR  O  ARQUIVO  ")))
      << mensagens()[0].toStdString();
  EXPECT_EQ(ler("mdb/fV2MDB.MDB"), "banco");
}

// A program dropped into the program folder is not run and stays where it is.
TEST_F(InicioTest, ProgramInTheProgramFolderIsNeverRun) {
  instalar();
  escrever("Arquivos.EXE", "#!/bin/sh\ntouch \"$(dirname \"$0\")/rodou\"\n");
  QFile::setPermissions(caminho("Arquivos.EXE"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  rIniciarSISTEMA(false);
  EXPECT_TRUE(QFileInfo::exists(caminho("Arquivos.EXE")));
  EXPECT_FALSE(QFileInfo::exists(caminho("rodou")));
}

// The login requirement: a company with a master user and password asks for it, one
// without does not, and without a data module it is always due.
TEST_F(InicioTest, LoginFollowsTheCompany) {
  struct Caso {
    bool modulo;
    bool empresaPEDE;
    bool login;
  };
  for (const Caso& c : {Caso{true, false, false}, Caso{true, true, true}, Caso{false, false, true}}) {
    instalar();
    rGanchosSISTEMA() = GanchosSISTEMA{};
    int criados = 0, exibidos = 0;
    rGanchosSISTEMA().ModuloDADOSexiste = [&] { return c.modulo; };
    rGanchosSISTEMA().EmpresaPEDEsenha = [&] { return c.empresaPEDE; };
    rGanchosSISTEMA().CriarLOGIN = [&] { ++criados; };
    rGanchosSISTEMA().ExibirLOGIN = [&] { ++exibidos; };
    rIniciarSISTEMA(false);
    EXPECT_EQ(ComSENHAsys, c.login) << c.modulo << c.empresaPEDE;
    EXPECT_EQ(criados, c.login ? 1 : 0);
    EXPECT_EQ(exibidos, c.login ? 1 : 0);
    rUTILliberarESTADO();
  }
}
