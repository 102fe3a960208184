/*
 * Checks how the application turns server settings into database connections. The first tests call
 * the parameter builders directly with a hand-made server record and compare the returned lists
 * and strings. The fixture tests write SERVIDORn sections to the settings file, run
 * TConectar::rConectar, and then look at what it left behind: the global list ServidoresSYS, the
 * open connections, the recorded message boxes and the counters in fim. Sections therefore have to
 * be written before rConectar is called, and a later write to the same key replaces the fixture's
 * value.
 */
#include "app/conectar.h"
#include "app/configbde.h"
#include "core/arquivos/inifiles.h"
#include "core/arquivos/pastas.h"
#include "core/seguranca/scrambler.h"
#include "core/estado/suporte.h"
#include "data/conexoes.h"
#include "tests/app/servidores_fixture.h"
#include "tests/support/consultas.h"
#include "tests/support/metodosacesso.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

namespace {

// Builds a Firebird record with fixed folder, file and login, so that expected strings can be
// written out in full. Host and IP both empty stand for a local database; tests for other kinds
// change TipoDADOs afterwards.
REGservidores servidor(const QString& host, const QString& ip) {
  REGservidores s;
  s.TipoDADOs = IsFireBIRD;
  s.Servidor = host;
  s.IPnet = ip;
  s.DirDADOS = QStringLiteral("/dados/");
  s.NOMEdoBDpadrao = QStringLiteral("fV2FDB.FDB");
  s.UserNAME = QStringLiteral("USUARIO");
  s.PassWord = QStringLiteral("segredo");
  return s;
}

// The value comes back through the third argument. The reader's own result is ignored, so a test
// sees a missing key only as unexpected text.
QString ini(const QString& secao, const QString& chave) {
  QString v;
  rUTILlerINIsistema(secao, chave, v);
  return v;
}

// Writes one key per call, in list order. Keys pass through fromLatin1, so they must stay within
// Latin-1, while the values are full QStrings.
void secao(const QString& nome, const QList<std::pair<const char*, QString>>& valores) {
  for (const auto& [chave, valor] : valores) rUTILgravarINIsistema(nome, QString::fromLatin1(chave), valor);
}

}  // namespace

TEST(ParametrosCONEXAO, FireDACTakesHostAndPortFromTheServer) {
  const QString prog = QStringLiteral("/prog/");
  // With neither host nor IP there are no Protocol and Server lines; the client library line takes
  // their place at index 1.
  const QStringList local = rIniFireDAC(servidor({}, {}), prog);
  EXPECT_EQ(local, (QStringList{"DataBASE=/dados/fV2FDB.FDB", "Client DLL name = /prog/fbclient.dll",
                                "Password=segredo", "User_NAME=USUARIO", "CharacterSet=WIN1252", "DriverID=FB"}));
  // mid(1, 2) skips the DataBASE entry and takes the two network lines. A host name alone gets
  // port 3050.
  EXPECT_EQ(rIniFireDAC(servidor("srv", {}), prog).mid(1, 2), (QStringList{"Protocol=TCPIP", "Server=srv/3050"}));
  // When host and IP are both filled in, the IP is used as the server and the port becomes 3051.
  EXPECT_EQ(rIniFireDAC(servidor("srv", "200.1.2.3"), prog).mid(1, 2),
            (QStringList{"Protocol=TCPIP", "Server=200.1.2.3/3051"}));
  // The trailing underscore is there because virtual is a C++ keyword. A filled DirVIRTUAL takes
  // the place of DirDADOS in the database path, even though DirDADOS is still set.
  REGservidores virtual_ = servidor({}, {});
  virtual_.DirVIRTUAL = QStringLiteral("/virtual/");
  EXPECT_EQ(rIniFireDAC(virtual_, prog).first(), QStringLiteral("DataBASE=/virtual/fV2FDB.FDB"));
}

// Only 2.5 and 2.0 select a protocol of their own here. The other two cases, 3.0 and an empty
// version, both fall back to firebird-2.1.
TEST(ParametrosCONEXAO, ZeosProtocolFollowsTheConfiguredFirebirdVersion) {
  const struct {
    const char* Versao;
    const char* Protocolo;
  } casos[] = {{"2.5", "firebird-2.5"}, {"2.0", "firebird-2.0"}, {"3.0", "firebird-2.1"}, {"", "firebird-2.1"}};
  for (const auto& c : casos) {
    const ConexaoZEOS z = rIniZEOS(servidor({}, {}), QString::fromLatin1(c.Versao), QStringLiteral("/prog/"));
    EXPECT_EQ(z.Protocolo, QString::fromLatin1(c.Protocolo)) << c.Versao;
    // Port 0 goes with a local server, which has neither host nor IP.
    EXPECT_EQ(z.Porta, 0);
    EXPECT_EQ(z.Database, QStringLiteral("/dados/fV2FDB.FDB"));
    EXPECT_EQ(z.LibraryLocation, QStringLiteral("/prog/fbclient.dll"));
  }
  EXPECT_EQ(rIniZEOS(servidor("srv", {}), {}, {}).Porta, 3050);
  // Unlike the FireDAC list, which gives an IP port 3051, the Zeos settings keep 3050 for a host
  // and for an IP.
  EXPECT_EQ(rIniZEOS(servidor({}, "200.1.2.3"), {}, {}).Porta, 3050);
  REGservidores mysql = servidor("srv", {});
  mysql.TipoDADOs = IsMySQL;
  // MySQL is addressed by database name, so DataBASEname is the result and the Firebird folder and
  // file name in the same record are left out.
  mysql.DataBASEname = QStringLiteral("fV2MySQL");
  const ConexaoZEOS m = rIniZEOS(mysql, {}, {});
  EXPECT_EQ(m.Protocolo, QStringLiteral("mysql-5"));
  EXPECT_EQ(m.Porta, 3306);
  EXPECT_EQ(m.Database, QStringLiteral("fV2MySQL"));
}

TEST(ParametrosCONEXAO, DbExpressAndConnectionStrings) {
  // For a Firebird server the second argument decides whether there is a list at all: false gives
  // an empty one, true gives one whose entry at index 2 joins host and path with a colon.
  EXPECT_TRUE(rIniDBX(servidor("srv", {}), false).isEmpty());
  EXPECT_EQ(rIniDBX(servidor("srv", {}), true).at(2), QStringLiteral("DataBASE=srv:/dados/fV2FDB.FDB"));
  EXPECT_EQ(
      rConnectionSTRING(servidor("srv", {}), true, {}),
      QStringLiteral("DRIVER=Firebird/InterBase(r) driver; UID=USUARIO; PWD=segredo; DBNAME=srv:/dados/fV2FDB.FDB"));
  // The flag blanks the string for Firebird only among the kinds tried here: SQL Server and
  // Paradox below also pass false and still get a full string.
  EXPECT_TRUE(rConnectionSTRING(servidor("srv", {}), false, {}).isEmpty());
  REGservidores sql = servidor("srv", {});
  sql.TipoDADOs = IsSQLserver;
  // The third argument becomes the Initial Catalog. The blanks before two of the semicolons belong
  // to the compared text, so tidying them in the builder fails this check.
  EXPECT_EQ(rConnectionSTRING(sql, false, QStringLiteral("BASE")),
            QStringLiteral("Provider=SQLOLEDB.1; Persist Security Info=True; Workstation ID=srv;Initial Catalog=BASE "
                           ";User ID=USUARIO ;PassWord=segredo"));
  REGservidores px = servidor({}, {});
  px.TipoDADOs = IsPARADOX;
  // The folder /dados/ loses its closing slash in the three places where it is used: Initial
  // Catalog, DBQ and DefaultDir.
  EXPECT_EQ(rConnectionSTRING(px, false, {}),
            QStringLiteral("Provider=MSDASQL;Persist Security Info=False;Initial Catalog=/dados;Mode=Read;Extended "
                           "Properties=\"DSN=Paradox;DBQ=/dados;DefaultDir=/dados;DriverId=538;FIL=Paradox "
                           "7.X;MaxBufferSize=2048;PageTimeout=600;\""));
  EXPECT_EQ(rTextoERRObanco(QStringLiteral("falhou"), QStringLiteral("V2X"), QStringLiteral("/d/")),
            QStringLiteral("falhou NÃO  É  POSSIVEL  INICIALIZAR  O  BANCO  DE  DADOS  V2X  EM  /d/, TENTE  "
                           "REINICIALIZAR  O  COMPUTADOR ..  OU  INSTALAR  ESSE  SISTEMA  NOVAMENTE"));
}

class Conexao : public SistemaTest {
protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without a usable
  // Firebird. The base SetUp goes first because dados is derived from DirSYS.
  void SetUp() override {
    SistemaTest::SetUp();
    QString erro;
    ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
    // The server list is global. Tests assert its exact size or that it is empty, so entries from
    // an earlier test must not remain.
    ServidoresSYS.clear();
    dados = DirSYS + QStringLiteral("dados/");
  }
  void TearDown() override {
    // Connections are closed while the base fixture is still in place; its teardown comes after.
    rDesconectarTODOSbancos();
    SistemaTest::TearDown();
  }
  // A Firebird server section on the embedded engine.
  void servidorFIREBIRD(int n, const QString& pasta, const QString& alias) {
    // User and password are stored scrambled, and rConectar has to undo that: the first test
    // expects the plain kTestUser in UserNAME. No SERVIDOR key is written, so the server counts as
    // local until a test adds a host.
    secao(QStringLiteral("SERVIDOR%1").arg(n), {{"TipoARQUIVO", QStringLiteral("FireBIRD")},
                                                {"MetodoACESSO", QStringLiteral("IsFireDAC")},
                                                {"DirDADOS", pasta},
                                                {"AliasNAME", alias},
                                                {"USUARIO", rUTILembaralhar(kTestUser, true)},
                                                {"SENHA", rUTILembaralhar(kTestPassword, true)},
                                                {"AcessoTABELAS", QStringLiteral("DIRETO")}});
  }
  QStringList textos() const { return rTextosCAIXAS(boxes); }
  QString dados;
};

TEST_F(Conexao, ConnectsEveryServerUpToTheFirstWithoutDataFolder) {
  servidorFIREBIRD(1, dados, QStringLiteral("V2FireBIRD"));
  // Server 2 differs from server 1 only in this folder, and it is the one that ends up as the
  // daily server. The closing backslash comes out as a forward slash in the final DirDADOS.
  servidorFIREBIRD(2, dados + QStringLiteral("BDDIARIO\\"), QStringLiteral("V2FireBIRD"));
  servidorFIREBIRD(4, dados, QStringLiteral("V2Outro"));  // after the gap: never reached
  TConectar c;
  // The result is false even though this run connects each server it reaches. Parado, not the
  // return value, tells whether the start was stopped.
  EXPECT_FALSE(c.rConectar());
  EXPECT_FALSE(c.Parado) << textos().join(u'|').toStdString();

  // Server 0's defaults were written to the file.
  EXPECT_EQ(ini("SERVIDOR0", "TipoARQUIVO"), QStringLiteral("ClientDATAset"));
  EXPECT_EQ(ini("SERVIDOR0", "MetodoACESSO"), QStringLiteral("DATAaccess"));
  EXPECT_EQ(ini("SERVIDOR0", "DirDADOS"), DirTEMPsys);
  EXPECT_EQ(ini("SERVIDOR0", "AcessoTABELAS"), QStringLiteral("DIRETO"));

  // Servers 0, 1 and 2. Section 3 is absent, which ends the search, and server 0 counts although
  // no section was written for it.
  ASSERT_EQ(ServidoresSYS.size(), 3);
  EXPECT_TRUE(VariosSERVIDOREsSYS);
  // Both sections hold the same alias; the server number is appended to it, which keeps the two
  // apart.
  EXPECT_EQ(ServidoresSYS[1].AliasNAME, QStringLiteral("V2FireBIRD1"));
  EXPECT_EQ(ServidoresSYS[2].AliasNAME, QStringLiteral("V2FireBIRD2"));
  EXPECT_EQ(ServidoresSYS[1].UserNAME, kTestUser);
  EXPECT_TRUE(ServidoresSYS[1].AcessoDIRETOasTABELAS);
  // The missing main database was made, and every server is connected.
  EXPECT_TRUE(QFileInfo::exists(dados + QStringLiteral("fV2FDB.FDB")));
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(rServidorCONECTADO(n)) << n;
  // Server 0 of kind ClientDATAset runs on an in-memory database, so it needs no file in its
  // folder.
  EXPECT_EQ(rConexaoSERVIDOR(0).databaseName(), QStringLiteral(":memory:"));
  // The daily server works in today's folder.
  EXPECT_EQ(ServidorDIARIOsys, 2);
  EXPECT_EQ(ServidorDIARIO2sys, 2);
  // The daily folder is the configured one plus Dia_ and the date with two digits each for day,
  // month and year, closed with a slash.
  EXPECT_EQ(ServidoresSYS[2].DirDADOS,
            dados + QStringLiteral("BDDIARIO/Dia_") + QDate::currentDate().toString(QStringLiteral("dd-MM-yy")) + u'/');
  EXPECT_EQ(fim.quits, 0);
}

TEST_F(Conexao, AnUnreachableHostGivesTheFirebirdLinesAndTheStop) {
  servidorFIREBIRD(1, dados, QStringLiteral("V2FireBIRD"));
  // Adding a host turns the local server into a remote one. It has to follow servidorFIREBIRD,
  // which writes the section without a host.
  rUTILgravarINIsistema(QStringLiteral("SERVIDOR1"), QStringLiteral("SERVIDOR"), QStringLiteral("127.0.0.2"));
  TConectar c;
  c.rConectar();
  EXPECT_TRUE(c.Parado);
  EXPECT_FALSE(rServidorCONECTADO(1));
  // There is a single box, so the three phrases checked below have to be parts of one text.
  ASSERT_EQ(boxes.requests().size(), 1);
  const QString texto = boxes.requests().first().text;
  EXPECT_TRUE(texto.startsWith(QStringLiteral("O  sistema  não  pode  inicializar  o  gerenciador")))
      << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Em  rede  verifique  se  o  servidor  esta  acessível")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Ou  entre  em  contato  com  a  assistência")));
  // An unreachable Firebird server ends through quits, while the missing driver and the unusable
  // local folder in the next tests are counted in halts.
  EXPECT_GE(fim.quits, 1);
  // Nothing was made on this machine for a server elsewhere.
  EXPECT_FALSE(QFileInfo::exists(dados + QStringLiteral("fV2FDB.FDB")));
}

TEST_F(Conexao, AKindWithoutItsDriverStopsThroughTheDatabaseError) {
  const struct {
    const char* Arquivo;
    const char* Driver;
  } kinds[] = {{"Microsoft SQL Server", "QODBC"}, {"PostGreSQL", "QPSQL"}, {"MySQL", "QMYSQL"}};
  const char* arquivo = nullptr;
  // Keeps the last kind in the table whose Qt driver is not installed. If all three drivers are
  // present the failure cannot be provoked, and the test is skipped.
  for (const auto& k : kinds)
    if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(k.Driver))) arquivo = k.Arquivo;
  if (!arquivo) GTEST_SKIP() << "every database driver is installed";
  secao(QStringLiteral("SERVIDOR1"), {{"TipoARQUIVO", QString::fromLatin1(arquivo)},
                                      {"MetodoACESSO", QStringLiteral("IsADO")},
                                      {"DirDADOS", dados},
                                      {"AliasNAME", QStringLiteral("V2X")}});
  TConectar c;
  c.rConectar();
  EXPECT_TRUE(c.Parado);
  ASSERT_EQ(boxes.requests().size(), 1);
  // The alias V2X appears as V2X1 because server number 1 was appended. The sentence starts with a
  // blank since the database's own message stands in front of it.
  EXPECT_TRUE(boxes.requests().first().text.contains(
      QStringLiteral(" NÃO  É  POSSIVEL  INICIALIZAR  O  BANCO  DE  DADOS  V2X1  EM  ") + dados + u','))
      << boxes.requests().first().text.toStdString();
  EXPECT_EQ(fim.halts, 1);
}

TEST_F(Conexao, LocalServerRetriesAreBounded) {
  // The engine settings pass ran already; server 0's folder cannot hold a file.
  ASSERT_TRUE(rUTILgravarTXTprotegido(DirSYS + QStringLiteral("V2BDE.MI"), QStringLiteral("V2BDE OK"), true));
  // /dev/null is a device and not a folder, so nothing can be created below it, whatever rights
  // the user has. Each attempt to prepare server 0 must fail.
  secao(QStringLiteral("SERVIDOR0"),
        {{"TipoARQUIVO", QStringLiteral("Paradox")}, {"DirDADOS", QStringLiteral("/dev/null/nada/")}});
  TConectar c;
  // This call has to return for the test to end at all. However many attempts are made, the user
  // sees one box and the program halts once.
  c.rConectar();
  EXPECT_TRUE(c.Parado);
  EXPECT_EQ(fim.halts, 1);
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests().first().text.contains(QStringLiteral("EM  /dev/null/nada/")));
}

TEST_F(Conexao, EngineSettingsAreRewrittenOnceAndAskForARestart) {
  rSetConfigBDE(QStringLiteral("\\SYSTEM\\INIT"), QStringLiteral("MAXBUFSIZE"), QStringLiteral("2048"));
  rSetConfigBDE(QStringLiteral("\\SYSTEM\\INIT"), QStringLiteral("MEMSIZE"), QStringLiteral("16"));
  rUTILgravarREGISTRO(QStringLiteral("\\Software\\Borland\\Database Engine\\Settings\\DRIVERS\\INTRBASE\\DB OPEN"),
                      QStringLiteral("SQLDIALECT"), QStringLiteral("3"));
  // Server 0 is a Paradox server and the V2BDE.MI marker does not exist yet; in this state
  // rConectar goes through the engine settings before it connects anything.
  secao(QStringLiteral("SERVIDOR0"), {{"TipoARQUIVO", QStringLiteral("PARADOX")}, {"DirDADOS", DirTEMPsys}});
  servidorFIREBIRD(1, dados, QStringLiteral("V2FireBIRD"));
  TConectar c;
  c.rConectar();
  AArrayString linhas;
  rGetConfigBDE(QStringLiteral("\\SYSTEM\\INIT"), linhas);
  // Only MAXBUFSIZE is changed, from 2048 to 8192; MEMSIZE keeps its 16. The whole list is
  // compared, so an added or reordered setting fails too.
  EXPECT_EQ(linhas, (AArrayString{{"MAXBUFSIZE", "8192"}, {"MEMSIZE", "16"}}));
  const QFileInfo marcador(DirSYS + QStringLiteral("V2BDE.MI"));
  EXPECT_TRUE(marcador.exists());
  // The marker is left without the owner's write permission, so it is not overwritten by accident.
  EXPECT_FALSE(marcador.permissions() & QFile::WriteOwner);
  EXPECT_EQ(fim.started.size(), 1);      // the restart
  EXPECT_TRUE(ServidoresSYS.isEmpty());  // nothing was connected in this run

  // With the marker the store is not looked at.
  rSetConfigBDE(QStringLiteral("\\SYSTEM\\INIT"), QStringLiteral("MAXBUFSIZE"), QStringLiteral("1"));
  // The pass reports success but leaves MAXBUFSIZE at 1, where the run without a marker would have
  // replaced it.
  EXPECT_TRUE(rConfiguraBDE());
  rGetConfigBDE(QStringLiteral("\\SYSTEM\\INIT"), linhas);
  EXPECT_EQ(linhas.first(), (ArrayString{"MAXBUFSIZE", "1"}));
}

TEST_F(Conexao, AliasesAreRepairedByKind) {
  REGservidores s;
  s.TipoDADOs = IsInterBASE;
  s.AliasNAME = QStringLiteral("V2IB");
  s.DirDADOS = dados;
  // The alias exists beforehand with a wrong database name. The repair has to replace x.fdb with
  // the data folder plus fV2GDB.GDB, the file name used for InterBase.
  rSetConfigBDE(QStringLiteral("\\DATABASES\\V2IB"), QStringLiteral("TYPE"), QStringLiteral("INTRBASE"));
  rSetConfigBDE(QStringLiteral("\\DATABASES\\V2IB"), QStringLiteral("PARAMETROS"),
                QStringLiteral("DATABASE NAME=x.fdb"));
  rIniALIASes(s, DirTEMPsys);
  EXPECT_TRUE(rAliasOK(QStringLiteral("V2IB"), dados + QStringLiteral("fV2GDB.GDB")));
  // A Paradox alias, and its lock files gone.
  QFile lck(DirTEMPsys + QStringLiteral("Paradox.lck"));
  // The lock file is placed in the folder passed as second argument to rIniALIASes, not in
  // s.DirDADOS, and that is where the cleaning happens.
  ASSERT_TRUE(lck.open(QIODevice::WriteOnly));
  lck.close();
  s.TipoDADOs = IsPARADOX;
  // Nothing was stored for V2PX before, so here the call creates an alias instead of correcting
  // one. Its check compares the type word, where the InterBase check compares a path.
  s.AliasNAME = QStringLiteral("V2PX");
  rIniALIASes(s, DirTEMPsys);
  EXPECT_TRUE(rAliasOK(QStringLiteral("V2PX"), QStringLiteral("PARADOX")));
  EXPECT_FALSE(QFileInfo::exists(lck.fileName()));
}

// A first start on a fresh machine under each access method the settings offer: the
// missing main database is made, connected, and nothing stops the start.
class ConexaoPorMETODO : public Conexao, public ::testing::WithParamInterface<MetodoOFERECIDO> {};

TEST_P(ConexaoPorMETODO, AFirstStartMakesTheMainDatabase) {
  servidorFIREBIRD(1, dados, QStringLiteral("V2FireBIRD"));
  // servidorFIREBIRD has just written IsFireDAC, so the method under test must be written after it
  // to take effect.
  rUTILgravarINIsistema(QStringLiteral("SERVIDOR1"), QStringLiteral("MetodoACESSO"),
                        QString::fromLatin1(GetParam().Ini));
  TConectar c;
  c.rConectar();
  EXPECT_FALSE(c.Parado) << textos().join(u'|').toStdString();
  EXPECT_TRUE(textos().isEmpty()) << textos().join(u'|').toStdString();
  EXPECT_EQ(fim.halts + fim.quits, 0);
  ASSERT_GE(ServidoresSYS.size(), 2);
  // The access method named in the settings must arrive in the server record as the matching
  // library value.
  EXPECT_EQ(ServidoresSYS[1].TipoTABLEs, GetParam().Biblioteca);
  EXPECT_TRUE(QFileInfo::exists(dados + QStringLiteral("fV2FDB.FDB")));
  EXPECT_TRUE(rServidorCONECTADO(1));
  // RDB$DATABASE holds exactly one row, so a single 1 shows that the new file really answers
  // queries and was not merely created.
  EXPECT_EQ(rLinhasSQL(rConexaoSERVIDOR(1), QStringLiteral("SELECT 1 FROM RDB$DATABASE")), QStringList{"1"});
}

// Creates one test per entry of MetodosOFERECIDOs. The names from rNomeDOmetodo must be unique and
// made of letters, digits or underscores, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(MetodosDOquadro, ConexaoPorMETODO, ::testing::ValuesIn(MetodosOFERECIDOs), rNomeDOmetodo);
