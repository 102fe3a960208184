// Database copies and restores through gbak on embedded Firebird files, the daily
// database folder, the Access stand-ins, and the online copy against a local FTP
// server.
#include "core/arquivos/backup.h"
#include "core/arquivos/inifiles.h"
#include "ui/caixas/boxes.h"
#include "core/arquivos/compressao.h"
#include "core/datas/tdatetime.h"
#include "core/seguranca/valoresinternos.h"
#include "platform/firebird.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"
#include "tests/programas_teste.h"
#include "tests/support/rede.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

namespace {

// A file that cannot be opened reads as "<nenhum>", so a missing file never compares equal to an
// empty one, and a failed comparison prints which of the two it was.
QByteArray lerTUDO(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
}

// Opening for writing truncates what was there. The result is true only when write accepts the
// whole array; the file is closed, and so flushed, as f goes out of scope.
bool gravarTUDO(const QString& caminho, const QByteArray& dados) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

// Rows of table T in a database file, -1 when it cannot be opened.
int linhas(const QString& banco) {
  // Each call takes a connection name of its own, "contar1", then "contar2", because Qt registers
  // connections by name.
  static int n = 0;
  const QString nome = QStringLiteral("contar%1").arg(++n);
  // Stays at -1 also when the query fails, for instance on a file without table T, so 0 means that
  // the table was read and is empty.
  int total = -1;
  if (platform::openFirebird(nome, banco, kTestUser, kTestPassword)) {
    {
      // The inner block ends the life of the query and its database handle before closeFirebird
      // runs, since Qt expects no query to be using a connection when it is removed.
      QSqlQuery q(QSqlDatabase::database(nome, false));
      if (q.exec(QStringLiteral("SELECT COUNT(*) FROM T")) && q.next()) total = q.value(0).toInt();
    }
    platform::closeFirebird(nome);
  }
  return total;
}

// The texts of the boxes shown so far.
QStringList textos(const platform::ScriptedPresenter& caixas) {
  QStringList t;
  for (const auto& r : caixas.requests()) t << r.text;
  return t;
}

}  // namespace

// Gives each test a live Firebird database, held open as the connection "vivo", with the rows 1, 2
// and 3 in table T. Which gbak runs is decided through PATH: gbakFALSO puts a script first, and a
// PATH of just the empty wrapper folder means no gbak at all. Tests that restore successfully or
// count rows after a restore close "vivo" first.
class BackupTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    QString erro;
    ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
    TipoDADOsSYS = IsFireBIRD;
    // The copies are named after this date: 5 March 2018 gives "Copia_05-03-18".
    DataSYS = dtFromQDate(QDate(2018, 3, 5));
    banco = DirDADOSsys + "fV2FDB.FDB";
    ASSERT_TRUE(platform::createFirebirdDatabase(banco, kTestUser, kTestPassword, &erro)) << erro.toStdString();
    ASSERT_TRUE(platform::openFirebird("vivo", banco, kTestUser, kTestPassword, &erro)) << erro.toStdString();
    QSqlQuery q(QSqlDatabase::database("vivo", false));
    ASSERT_TRUE(q.exec("CREATE TABLE T (N INTEGER)"));
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO T VALUES (%1)").arg(i)));
    // Kept because qputenv changes the environment of the whole test process; TearDown puts the
    // value back so that later tests find the usual programs.
    caminhoANTIGO = qgetenv("PATH");
    ASSERT_TRUE(wrapper.isValid());
    ASSERT_TRUE(destino.isValid());
  }
  void TearDown() override {
    // Some tests have closed "vivo" themselves by now, so this call must also do for a name that
    // is already closed.
    platform::closeFirebird("vivo");
    qputenv("PATH", caminhoANTIGO);
    SistemaTest::TearDown();
  }

  // Puts a program "gbak" made of this shell text first on PATH.
  void gbakFALSO(const QByteArray& corpo) {
    const QString gbak = wrapper.filePath("gbak");
    // PASTA is the folder the script itself lies in, so the body can leave its notes next to it,
    // where the test reads them through wrapper.
    ASSERT_TRUE(gravarTUDO(gbak, "#!/bin/sh\nPASTA=\"$(dirname \"$0\")\"\n" + corpo));
    // Without the execute permission a search along PATH would pass over the script.
    QFile::setPermissions(gbak, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Built from the saved PATH, not the current one, so a second call does not stack the folder
    // twice. The rest of PATH stays because the scripts call tr, env and dirname.
    qputenv("PATH", wrapper.path().toUtf8() + ':' + caminhoANTIGO);
  }
  QString pasta() const { return destino.path() + "/"; }
  QStringList mensagens() const { return textos(boxes); }

  QString banco;
  QByteArray caminhoANTIGO;
  QTemporaryDir wrapper;
  QTemporaryDir destino;
};

TEST_F(BackupTest, BackupRunsGbakWithTheLoginInItsEnvironmentAndRestoresTheRows) {
  // A distinctive password, so that finding "segredo" in the recorded command line can only mean
  // that the login was passed there.
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAadministrador, "segredo-xyz"));
  // The script records how it was called and then becomes the real gbak with the same arguments,
  // so the copy is genuine. /proc separates arguments with NUL bytes, which tr turns into lines.
  // The absolute path in exec keeps the script from finding itself again through PATH.
  gbakFALSO(
      "tr '\\000' '\\n' < /proc/$$/cmdline > \"$PASTA/cmdline\"\n"
      "env > \"$PASTA/env\"\nexec /usr/bin/gbak \"$@\"\n");
  QString copia;
  rUTILcopiarBANCO(pasta(), copia);
  ASSERT_EQ(copia, pasta() + "Copia_05-03-18.FBK");
  EXPECT_GT(QFileInfo(copia).size(), 0);
  // Comparing the whole listing also shows that no working file was left beside the copy.
  EXPECT_EQ(QDir(pasta()).entryList(QDir::Files), QStringList{"Copia_05-03-18.FBK"});
  // The waiting box was put up and is gone again.
  ASSERT_TRUE(frmMenBIG);
  EXPECT_FALSE(frmMenBIG->isVisible());

  // Read before the restore below, because another gbak run through the script would overwrite
  // both records.
  const QByteArray linha = lerTUDO(wrapper.filePath("cmdline"));
  EXPECT_TRUE(linha.contains("-b")) << linha.constData();
  EXPECT_FALSE(linha.contains("segredo")) << linha.constData();
  // Split into lines so that each check matches a whole NAME=value entry and not part of a longer
  // one.
  const QList<QByteArray> ambiente = lerTUDO(wrapper.filePath("env")).split('\n');
  // Firebird's tools take the login from ISC_USER and ISC_PASSWORD when the command line gives
  // none.
  EXPECT_TRUE(ambiente.contains("ISC_PASSWORD=segredo-xyz"));
  EXPECT_TRUE(ambiente.contains("ISC_USER=SYSDBA"));
  // The child must inherit the root and lock folders of the test, or its embedded engine would
  // work with another configuration than this process.
  EXPECT_TRUE(ambiente.contains("FIREBIRD=" + qgetenv("FIREBIRD")));
  EXPECT_TRUE(ambiente.contains("FIREBIRD_LOCK=" + qgetenv("FIREBIRD_LOCK")));

  // The live database changes; the restore brings back the rows of the copy.
  QSqlQuery(QSqlDatabase::database("vivo", false)).exec("DELETE FROM T");
  // The test's own attachment has to go before the restore. Counting 0 through a fresh connection
  // shows that the delete reached the file, so the 3 found later can only come from the copy.
  platform::closeFirebird("vivo");
  ASSERT_EQ(linhas(banco), 0);
  boxes.clear();
  EXPECT_TRUE(rUTILrestaurarBANCO(copia));
  EXPECT_EQ(linhas(banco), 3);
  EXPECT_TRUE(
      mensagens().contains("A  restauração  do  banco  de  dados  foi  executada  com  sucesso .. "
                           "é  necessario  fechar  o  sistema"));
  // A successful restore asks the program to end exactly once, in line with the message that the
  // system must be closed.
  EXPECT_EQ(fim.quits, 1);
  EXPECT_FALSE(QFile::exists(banco + ".restaurando"));
}

TEST_F(BackupTest, AFailingGbakLeavesNoCopyAndKeepsTheEarlierOne) {
  // The loop leaves the last argument in "ultimo"; for a backup that is the output file. The
  // script writes a partial file there and then fails, like a gbak that breaks off midway.
  gbakFALSO("for a; do ultimo=$a; done\necho meia > \"$ultimo\"\nexit 1\n");
  // The earlier copy bears the very name the new one would get, so it survives only if gbak's
  // output reaches that name after success and not before.
  const QString anterior = pasta() + "Copia_05-03-18.FBK";
  ASSERT_TRUE(gravarTUDO(anterior, "copia anterior"));
  // Starts non-empty to show that a failure clears the variable instead of leaving it untouched.
  QString copia = "x";
  rUTILcopiarBANCO(pasta(), copia);
  EXPECT_EQ(copia, "");
  EXPECT_EQ(lerTUDO(anterior), "copia anterior");
  EXPECT_EQ(QDir(pasta()).entryList(QDir::Files), QStringList{"Copia_05-03-18.FBK"});
}

TEST_F(BackupTest, CopiesByKindOfDatabase) {
  // Without gbak an open Firebird file is not copied as a file.
  qputenv("PATH", wrapper.path().toUtf8());
  QString copia = "x";
  rUTILcopiarBANCO(pasta(), copia);
  EXPECT_EQ(copia, "");

  TipoDADOsSYS = IsACCESS;
  // The content need not be a real Access database: this kind is copied byte for byte, without
  // gbak, which is still off PATH here.
  ASSERT_TRUE(gravarTUDO(DirDADOSsys + "fV2MDB.MDB", "mdb"));
  rUTILcopiarBANCO(destino.path(), copia);  // no final separator
  EXPECT_EQ(copia, pasta() + "Copia_05-03-18.MDB");
  EXPECT_EQ(lerTUDO(copia), "mdb");

  TipoDADOsSYS = IsMySQL;
  // copia still holds the MDB path from the step before, so the empty result shows that it was
  // cleared for a kind with no file to copy.
  rUTILcopiarBANCO(pasta(), copia);
  EXPECT_EQ(copia, "");
}

TEST_F(BackupTest, RestoreFailuresLeaveTheDatabaseAsItWas) {
  // With no attachment left, none of the refusals below can be due to the database being in use.
  platform::closeFirebird("vivo");
  TipoDADOsSYS = IsMySQL;
  EXPECT_FALSE(rUTILrestaurarBANCO(pasta() + "x.FBK"));
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_EQ(fim.quits, 0);

  TipoDADOsSYS = IsFireBIRD;
  qputenv("PATH", wrapper.path().toUtf8());
  // The copy named here does not exist either, yet the single message is about gbak: the program
  // is looked for before the copy matters.
  EXPECT_FALSE(rUTILrestaurarBANCO(pasta() + "x.FBK"));
  EXPECT_EQ(mensagens(), QStringList{"NÃO  FOI  POSSIVEL  ENCONTAR  " + DirTRABsys + "gbak"});

  qputenv("PATH", caminhoANTIGO);
  boxes.clear();
  const QString corrompido = pasta() + "Copia_05-03-18.FBK";
  // 4096 bytes of 'z' are no gbak archive, so the real program starts and then rejects the file.
  ASSERT_TRUE(gravarTUDO(corrompido, QByteArray(4096, 'z')));
  EXPECT_FALSE(rUTILrestaurarBANCO(corrompido));
  EXPECT_EQ(linhas(banco), 3);
  EXPECT_FALSE(QFile::exists(banco + ".restaurando"));
  EXPECT_FALSE(mensagens().join("|").contains("sucesso"));
  // It says why, and the program goes on with the database it had.
  EXPECT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens().value(0).startsWith("NÃO  FOI  POSSIVEL  RESTAURAR  A  COPIA  " + corrompido))
      << mensagens().value(0).toStdString();
  EXPECT_EQ(fim.quits, 0);
}

// Another workstation attached to the database: the restore is refused, naming it, and
// what it commits before and after stays in the database.
TEST_F(BackupTest, RestoreIsRefusedWhileAnotherWorkstationIsAttached) {
  // The columns the other workstation's program writes.
  ASSERT_TRUE(
      QSqlQuery(QSqlDatabase::database("vivo", false)).exec("ALTER TABLE T ADD ID INTEGER, ADD NOME VARCHAR(40)"));
  QString copia;
  // Taken while T holds three rows; the rows 4 and 5 inserted below are therefore not in the copy.
  rUTILcopiarBANCO(pasta(), copia);
  ASSERT_FALSE(copia.isEmpty());
  platform::closeFirebird("vivo");
  // A process of its own, because the refusal depends on an attachment from outside this one. It
  // gets the same test and lock folders so that both engines see each other's locks.
  QProcess estacao;
  estacao.start(QStringLiteral(FIREBIRD_PEER_PROGRAM), {firebirdTestFolder(), firebirdTestLockFolder(), banco});
  // Sends one command line, or none when comando is empty, and returns the next whole line of the
  // reply. Each wait lasts at most 30 seconds, after which "<nada>" makes the comparison fail
  // instead of hanging. canReadLine is asked first because a line may already be buffered.
  const auto resposta = [&](const QByteArray& comando) {
    if (!comando.isEmpty()) estacao.write(comando + '\n');
    while (!estacao.canReadLine())
      if (!estacao.waitForReadyRead(30000)) return QByteArray("<nada>");
    return estacao.readLine().trimmed();
  };
  ASSERT_EQ(resposta({}), "pronto");
  ASSERT_EQ(resposta("abrir"), "ok");
  ASSERT_EQ(resposta("inserir 4 antes"), "ok");
  boxes.clear();
  EXPECT_FALSE(rUTILrestaurarBANCO(copia));
  // value(0) gives an empty text when no box was shown, so the checks fail without reading past
  // the list.
  const QString recusa = mensagens().value(0);
  EXPECT_TRUE(recusa.startsWith(QStringLiteral("O  BANCO  DE  DADOS  ESTÁ  EM  USO"))) << recusa.toStdString();
  // Named by its attachment (the name a program gives it, or its number).
  EXPECT_TRUE(recusa.contains(QStringLiteral("ESTAÇÃO(ões) ( "))) << recusa.toStdString();
  EXPECT_FALSE(mensagens().join("|").contains("sucesso"));
  // This insert uses the attachment opened before the refused restore, so it proves that the peer
  // was not cut off.
  ASSERT_EQ(resposta("inserir 5 depois"), "ok");
  estacao.write("sair\n");
  ASSERT_TRUE(estacao.waitForFinished(10000));
  // Three original rows plus the peer's 4 and 5.
  EXPECT_EQ(linhas(banco), 5);
  EXPECT_FALSE(QFile::exists(banco + ".restaurando"));

  // Alone again, the restore takes its place and the database is online.
  boxes.clear();
  EXPECT_TRUE(rUTILrestaurarBANCO(copia));
  // Back to the three rows of the copy; opening a new connection to count them also shows that the
  // database accepts attachments.
  EXPECT_EQ(linhas(banco), 3);
}

TEST_F(BackupTest, DailyFolderGetsAnEmptyDatabase) {
  const QString modelo = destino.filePath("modelo.fdb");
  ASSERT_TRUE(platform::createFirebirdDatabase(modelo, kTestUser, kTestPassword));
  // The template is a zipped empty database in the DirTRABsys folder; rUTILpastaDIAcomBANCO
  // unpacks it into the folder of the day.
  rUTILcomprimirARQUIVO(modelo, DirTRABsys + "FV2FDB.VAZIO.ZIP");
  ASSERT_TRUE(QFile::exists(DirTRABsys + "FV2FDB.VAZIO.ZIP"));
  // The folder follows the computer's date, although SetUp set DataSYS to 2018.
  const QString esperado = DirSYS + "d/Dia_" + QDate::currentDate().toString("dd-MM-yy") + "/";
  // The parent is given without and with its final separator. The second pass also finds the
  // folder of the day already there and must return the same path, which is why just one folder is
  // counted below.
  for (const QString& arg : {DirSYS + "d", DirSYS + "d/"}) {
    QString dia;
    rUTILpastaDIAcomBANCO(arg, dia);
    EXPECT_EQ(dia, esperado);
  }
  EXPECT_EQ(QDir(DirSYS + "d").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
  // Equal bytes show that the file came from the template. They are compared before it is opened,
  // as attaching to a Firebird database can write to it.
  EXPECT_EQ(lerTUDO(esperado + "FV2FDB.FDB"), lerTUDO(modelo));
  ASSERT_TRUE(platform::openFirebird("dia", esperado + "FV2FDB.FDB", kTestUser, kTestPassword));
  platform::closeFirebird("dia");

  // With no template a new database is made.
  QFile::remove(DirTRABsys + "FV2FDB.VAZIO.ZIP");
  QString outro;
  // Another parent folder, so no database from the first half can be picked up.
  rUTILpastaDIAcomBANCO(DirSYS + "e", outro);
  ASSERT_FALSE(outro.isEmpty());
  ASSERT_TRUE(platform::openFirebird("dia2", outro + "FV2FDB.FDB", kTestUser, kTestPassword));
  platform::closeFirebird("dia2");
}

TEST_F(BackupTest, AccessCompactionKeepsTheFileAndSaysItCouldNot) {
  const QString mdb = DirDADOSsys + "fV2MDB.MDB";
  ASSERT_TRUE(gravarTUDO(mdb, "dados"));
  // The result is false, but the original keeps its bytes and a copy of them remains as Copia.MDB
  // in DirLOCALsys.
  EXPECT_FALSE(rUTILcompactarMDB(mdb));
  EXPECT_EQ(lerTUDO(mdb), "dados");
  EXPECT_EQ(lerTUDO(DirLOCALsys + "Copia.MDB"), "dados");
  EXPECT_EQ(mensagens(), QStringList{"NÃO  FOI  POSSIVEL  COMPACTAR  O  ARQUIVO  " + mdb});
}

// ---------------------------------------------------------------------------
// The online copy.

class CopiaONLINEtest : public SistemaTest {
protected:
  // Starts an FTP server whose root is the remoto folder, so an upload can be checked by reading
  // the file straight from disk, and then stores its address and account where rUTILcopiaONLINEftp
  // looks for them.
  void SetUp() override {
    SistemaTest::SetUp();
    ASSERT_TRUE(remoto.isValid());
    ASSERT_TRUE(QDir(remoto.path()).mkpath("copias"));
    porta = portaLIVRE();
    // -d sets the folder served and -w gives the account write access, without which uploads would
    // be refused.
    servidor.start("/usr/bin/python3", {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(porta), "-u", "kov",
                                        "-P", "senha", "-d", remoto.path(), "-w"});
    ASSERT_TRUE(servidor.waitForStarted());
    // waitForStarted only tells that the process exists; the tests need the port to accept
    // connections.
    ASSERT_TRUE(escutando(porta)) << "python3-pyftpdlib did not start";
    rUTILgravarVALORinterno(ValorSERVIDORftp, QStringLiteral("127.0.0.1:%1").arg(porta));
    rUTILgravarVALORinterno(ValorUSUARIOftp, "kov");
    rUTILgravarVALORinterno(ValorSENHAftp, "senha");
    // The test server speaks plain FTP only.
    rUTILgravarINIsistema("SISTEMA", "FTPsemTLS", "S");
  }
  void TearDown() override {
    servidor.kill();
    servidor.waitForFinished();
    SistemaTest::TearDown();
  }
  QStringList mensagens() const { return textos(boxes); }

  QTemporaryDir remoto;
  QProcess servidor;
  quint16 porta = 0;
};

TEST_F(CopiaONLINEtest, FilesAndTextsArriveUnchanged) {
  QByteArray dados;
  // Goes through all 256 byte values 273 times and on to 111, then adds mixed line ends. A
  // transfer in text mode would alter such data.
  for (int i = 0; i < 70000; ++i) dados.append(char(i % 256));
  dados.append("\r\n\n\r");
  const QString local = DirSYS + "Copia_05-03-18.FBK";
  ASSERT_TRUE(gravarTUDO(local, dados));
  EXPECT_TRUE(rUTILcopiaONLINEftp("copias", "Copia_05-03-18.FBK", local));
  EXPECT_EQ(lerTUDO(remoto.filePath("copias/Copia_05-03-18.FBK")), dados);
  EXPECT_TRUE(QFile::exists(local));

  // The third argument names no file here, so it is sent as the content itself. The folder is also
  // accepted with slashes around it.
  EXPECT_TRUE(rUTILcopiaONLINEftp("/copias/", "aviso.txt", "linha um\r\nlinha dois"));
  EXPECT_EQ(lerTUDO(remoto.filePath("copias/aviso.txt")), "linha um\r\nlinha dois");
  // Nothing may be left in the temporary folder after either form of upload.
  EXPECT_TRUE(QDir(DirTEMPsys).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(mensagens().isEmpty());
}

// Without TLS neither the account nor the file leaves the machine, unless plain FTP
// is allowed in so many words.
TEST_F(CopiaONLINEtest, APlainServerGetsNeitherAccountNorFileUnlessAllowed) {
  QByteArray dados(100000, 'k');
  const QString local = DirSYS + "Copia.FBK";
  ASSERT_TRUE(gravarTUDO(local, dados));
  // Anything but the "S" set in SetUp keeps plain FTP forbidden, including a word that merely
  // begins with "n".
  for (const char* valor : {"", "N", "nao"}) {
    SCOPED_TRACE(valor);
    boxes.clear();
    rUTILgravarINIsistema("SISTEMA", "FTPsemTLS", valor);
    EXPECT_FALSE(rUTILcopiaONLINEftp("copias", "Copia.FBK", local, 5));
    EXPECT_FALSE(QFile::exists(remoto.filePath("copias/Copia.FBK")));
    // ASSERT, because first() on an empty list would abort the program.
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().first().contains("TLS")) << mensagens().first().toStdString();
  }
  // A server that answers every command, each connection on its own thread so the
  // probe that checks it listens cannot hold up the copy: what reached it holds no
  // password.
  const quint16 p = portaLIVRE();
  QTemporaryDir registro;
  const QString recebido = registro.filePath("recebido");
  QProcess escuta;
  // The script refuses AUTH with 502 and answers everything else with 230, so a client that went
  // on without TLS would send its login and have it recorded. The file is opened and closed for
  // each line, which puts every command on disk at once.
  escuta.start(
      "/usr/bin/python3",
      {"-c", QStringLiteral("import socketserver\n"
                            "class H(socketserver.StreamRequestHandler):\n"
                            "  def handle(self):\n"
                            "    try:\n"
                            "      self.wfile.write(b'220 ok\\r\\n')\n"
                            "      for l in self.rfile:\n"
                            "        with open('%2','ab') as f: f.write(l)\n"
                            "        self.wfile.write(b'502 no\\r\\n' if l.startswith(b'AUTH') else b'230 ok\\r\\n')\n"
                            "    except OSError: pass\n"
                            "socketserver.ThreadingTCPServer.allow_reuse_address=True\n"
                            "socketserver.ThreadingTCPServer(('127.0.0.1',%1),H).serve_forever()\n")
                 .arg(p)
                 .arg(recebido)});
  ASSERT_TRUE(escutando(p));
  rUTILgravarVALORinterno(ValorSERVIDORftp, QStringLiteral("127.0.0.1:%1").arg(p));
  rUTILgravarINIsistema("SISTEMA", "FTPsemTLS", "");
  EXPECT_FALSE(rUTILcopiaONLINEftp("copias", "Copia.FBK", local, 5));
  // The server writes down what it got in its own time: let it before it is ended.
  for (int i = 0; i < 1200 && !lerTUDO(recebido).contains("AUTH"); ++i) QThread::msleep(50);
  escuta.kill();
  escuta.waitForFinished();
  // If nothing was ever received this is "<nenhum>", and the AUTH check below fails rather than
  // passing on silence.
  const QByteArray comandos = lerTUDO(recebido);
  EXPECT_TRUE(comandos.startsWith("AUTH")) << comandos.toStdString();
  EXPECT_FALSE(comandos.contains("PASS") || comandos.contains("senha")) << comandos.toStdString();
}

TEST_F(CopiaONLINEtest, FailuresGiveFalseAndAMessage) {
  const struct {
    const char* caso;
    const char* pasta;
    const char* nome;
    const char* senha;
    // True replaces the FTP server with one that closes each connection without a greeting.
    bool derrubar;
  } casos[] = {
      {"login refused", "copias", "a.txt", "errada", false},
      {"missing folder", "nao-existe", "a.txt", "senha", false},
      {"name with a folder", "copias", "../a.txt", "senha", false},
      {"dropped connection", "copias", "a.txt", "senha", true},
  };
  // The row with derrubar has to stay last: it stores another server address, and nothing sets the
  // old one back for a following row.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    boxes.clear();
    rUTILgravarVALORinterno(ValorSENHAftp, c.senha);
    // In rows that do not start it, the kill and the wait at the end of the loop have no effect.
    QProcess derruba;
    if (c.derrubar) {
      const quint16 p = portaLIVRE();
      derruba.start("/usr/bin/python3",
                    {"-c", QStringLiteral("import socket\ns=socket.socket()\n"
                                          "s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
                                          "s.bind(('127.0.0.1',%1))\ns.listen()\n"
                                          "while True:\n  c,_=s.accept()\n  c.close()\n")
                               .arg(p)});
      ASSERT_TRUE(escutando(p));
      rUTILgravarVALORinterno(ValorSERVIDORftp, QStringLiteral("127.0.0.1:%1").arg(p));
    }
    EXPECT_FALSE(rUTILcopiaONLINEftp(c.pasta, c.nome, "texto", 5));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().first().startsWith("NÃO  FOI  POSSIVEL  ENVIAR  ")) << mensagens().first().toStdString();
    // From inside "copias" the name "../a.txt" would land in the root of the server, which is the
    // place checked here.
    EXPECT_FALSE(QFile::exists(remoto.filePath("a.txt")));
    derruba.kill();
    derruba.waitForFinished();
  }
  EXPECT_TRUE(QDir(DirTEMPsys).entryList(QDir::Files).isEmpty());

  boxes.clear();
  rUTILgravarVALORinterno(ValorSERVIDORftp, "");
  EXPECT_FALSE(rUTILcopiaONLINEftp("copias", "a.txt", "texto"));
  EXPECT_EQ(mensagens(), QStringList{"A  COPIA  ONLINE  NÃO  ESTA  CONFIGURADA"});
}
