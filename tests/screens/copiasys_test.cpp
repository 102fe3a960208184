// The data copy form: the online copy into a local FTP server (python3-pyftpdlib), the
// send loop, the local copy into a folder, and a company without digits.
#include "screens/tfrmcopiasys.h"
#include "screens/manutencao.h"
#include "screens/tfrmzipfiles.h"
#include "app/volumeszip.h"
#include "core/arquivos/inifiles.h"
#include "core/arquivos/backup.h"
#include "core/estado/state.h"
#include "core/seguranca/valoresinternos.h"
#include "entry/tdigite.h"
#include "entry/tquepasta.h"
#include "entry/tme.h"
#include "platform/firebird.h"
#include "tests/support/caixas.h"
#include "tests/support/consultas.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/rede.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

namespace {

// Drives the copy form and the backup helpers against a real Firebird file, a real FTP process and
// temporary folders, then checks the files left on disk and the texts recorded in boxes. The
// fixture makes a new database and form before each test, while the FTP server runs only in the
// tests that call servidorFTP. Answers to questions are queued with boxes.pushButton before the
// click that asks them. The connection "vivo" stays open from SetUp on, and the tests that restore
// a database close it first.
const QString CNPJ = QStringLiteral("12345678000195");

// A file that cannot be opened gives a marker text instead of empty bytes, so a missing file is
// told apart from an empty one.
QByteArray ler(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
}

class CopiaSYStest : public SistemaTest {
protected:
  // An ASSERT that fails leaves SetUp at once, yet TearDown still runs; form is created after the
  // database steps and is null until then, so deleting it there does no harm.
  void SetUp() override {
    SistemaTest::SetUp();
    QString erro;
    ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
    TipoDADOsSYS = IsFireBIRD;
    QDir().mkpath(DirDADOSsys);
    const QString banco = DirDADOSsys + QStringLiteral("fV2FDB.FDB");
    ASSERT_TRUE(platform::createFirebirdDatabase(banco, kTestUser, kTestPassword, &erro)) << erro.toStdString();
    ASSERT_TRUE(platform::openFirebird(QStringLiteral("vivo"), banco, kTestUser, kTestPassword, &erro));
    // The false asks Qt for the connection as it stands, without trying to open it again.
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("vivo"), false));
    // One small table is enough: the restore tests tell one database from another by the rows of
    // T.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE T (N INTEGER)")));
    form = new TfrmCopiaSYS;
    form->CNPJcpf = CNPJ;
    form->PausaANTESdoZIP = 0;
  }
  // The form goes before the connection is closed, and the server is waited for after the kill, so
  // that its process has ended before the remoto folder is removed with the fixture. Tests that
  // never started a server skip that step.
  void TearDown() override {
    delete form;
    if (servidor.state() != QProcess::NotRunning) {
      servidor.kill();
      servidor.waitForFinished();
    }
    platform::closeFirebird(QStringLiteral("vivo"));
    SistemaTest::TearDown();
  }
  // An FTP server on a free port of 127.0.0.1 with one account, configured as the
  // online-copy server with the password given.
  void servidorFTP(const QString& senhaCONFIGURADA) {
    // The ASSERTs in this helper return from the helper only; the calling test goes on with its
    // next line.
    ASSERT_TRUE(remoto.isValid());
    const quint16 porta = portaLIVRE();
    // The root of the server is the remoto folder, so the FTP path /web/x is remoto.path() +
    // "/web/x" on disk. The -w gives the account write access; without it pyftpdlib refuses
    // uploads and deletions.
    servidor.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
         QStringLiteral("-p"), QString::number(porta), QStringLiteral("-u"), QStringLiteral("kov"),
         QStringLiteral("-P"), QStringLiteral("senha"), QStringLiteral("-d"), remoto.path(), QStringLiteral("-w")});
    // A started process does not yet mean an open port, so the port is checked too before anything
    // connects to it.
    ASSERT_TRUE(servidor.waitForStarted());
    ASSERT_TRUE(escutando(porta)) << "python3-pyftpdlib did not start";
    rUTILgravarVALORinterno(ValorSERVIDORftp, QStringLiteral("127.0.0.1:%1").arg(porta));
    rUTILgravarVALORinterno(ValorUSUARIOftp, QStringLiteral("kov"));
    // Only the program's side takes the parameter; the server's own account is fixed above. A
    // different text here is how a test gets a refused login.
    rUTILgravarVALORinterno(ValorSENHAftp, senhaCONFIGURADA);
    // The test server speaks plain FTP only.
    rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("FTPsemTLS"), QStringLiteral("S"));
  }
  // Spelled out by hand instead of calling rPastaFTPcopia, so the tests notice when the program
  // starts using another folder.
  QString pastaREMOTA() const { return remoto.path() + QStringLiteral("/web/Downloads/CLIENTEs/cnpj") + CNPJ; }
  QStringList remotos() const { return QDir(pastaREMOTA()).entryList(QDir::Files, QDir::Name); }
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }

  TfrmCopiaSYS* form = nullptr;
  QTemporaryDir remoto;
  QProcess servidor;
};

TEST_F(CopiaSYStest, CopiaOnlineSubstituiOsVolumesDoMesmoDia) {
  servidorFTP(QStringLiteral("senha"));
  const QString base =
      QStringLiteral("cnpj") + CNPJ + QLatin1Char('.') + rDiaSEMANAcopia(QDate::currentDate()) + QLatin1Char('-');
  // An earlier, longer copy of the same weekday is on the server.
  ASSERT_TRUE(QDir().mkpath(pastaREMOTA()));
  // The number is padded to three digits: 1 gives "001.ZIP", the form in which the program names
  // its volumes.
  for (int n = 1; n <= 3; ++n) {
    QFile f(pastaREMOTA() + QStringLiteral("/%1%2.ZIP").arg(base).arg(n, 3, 10, QLatin1Char('0')));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("velho");
  }
  boxes.pushButton(0);  // Deseja  criar  uma  copia  OnLINE ...
  QTest::mouseClick(form->sbCopiaOnLINE, Qt::LeftButton);

  // Three old volumes become one: 001 was replaced, and 002 and 003 were removed, so no volume of
  // the older, longer set remains beside the new one.
  EXPECT_EQ(remotos(), QStringList{base + QStringLiteral("001.ZIP")});
  // The volume just made also stays in the data folder, which lets the bytes sent be compared with
  // it.
  EXPECT_EQ(ler(pastaREMOTA() + QLatin1Char('/') + base + QStringLiteral("001.ZIP")),
            ler(rNomeVOLUMEzip(DirDADOSsys, base, 1)));
  EXPECT_EQ(mensagens().last(), QStringLiteral("A  copia  dos  dados  foi  criada  com  sucesso .."));
  EXPECT_FALSE(form->pbOnLINE->isVisible());
  EXPECT_EQ(form->pbOnLINE->value(), 1);
  EXPECT_TRUE(form->mSTATUS->toPlainText().startsWith(QStringLiteral("Inicio  as\n")));
  EXPECT_TRUE(form->mSTATUS->toPlainText().contains(QStringLiteral("2 arquivos\ncopiados\n\nFim  as\n")));
}

TEST_F(CopiaSYStest, LoginRecusadoOuServidorAusenteNaoEhSucesso) {
  // The server runs and listens, but the program is given another password than the account has.
  servidorFTP(QStringLiteral("errada"));
  boxes.pushButton(0);
  QTest::mouseClick(form->sbCopiaOnLINE, Qt::LeftButton);
  EXPECT_TRUE(mensagens().last().startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  CONECTAR  AO  SERVIDOR  DE  COPIAS")))
      << mensagens().last().toStdString();
  // The refused login left nothing on the server, not even the first folder of the path.
  EXPECT_FALSE(QDir(remoto.path() + QStringLiteral("/web")).exists());

  // No server configured: said, and no backup is made.
  boxes.clear();
  rUTILgravarVALORinterno(ValorSERVIDORftp, QString());
  boxes.pushButton(0);
  // With the data folder gone there is no database file to copy, and the text expected next must
  // appear all the same.
  QDir(DirDADOSsys).removeRecursively();
  QTest::mouseClick(form->sbCopiaOnLINE, Qt::LeftButton);
  EXPECT_EQ(mensagens().last(), CopiaONLINEnaoCONFIGURADAsys);

  // "No" to the question does nothing.
  boxes.clear();
  boxes.pushButton(1);
  QTest::mouseClick(form->sbCopiaOnLINE, Qt::LeftButton);
  // The one box recorded is the question itself.
  EXPECT_EQ(mensagens().size(), 1);
}

TEST_F(CopiaSYStest, EnvioParaNaQuartaFalta) {
  servidorFTP(QStringLiteral("senha"));
  QTemporaryDir local;
  // Volume 3 is a single gap that the send passes over; 5 to 8 are missing, and the send ends
  // before it gets to 9. The fourth missing number is 7 when all gaps are counted and 8 when only
  // those in a row are, so this set fits either way of counting.
  for (int n : {1, 2, 4, 9}) {
    QFile f(rNomeVOLUMEzip(local.path(), QStringLiteral("b-"), n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(n));
  }
  platform::FtpAccount conta;
  // Fills the account from the values that servidorFTP stored, as set up above.
  ASSERT_TRUE(rUTILcontaFTPcopia(conta));
  platform::FtpSession sessao(conta);
  ASSERT_TRUE(rConectFTP(sessao, QStringLiteral("/web/x")));
  const EnvioVOLUMEs r = rEnviarVOLUMEs(sessao, local.path(), QStringLiteral("b-"), QStringLiteral("/web/x"));
  EXPECT_EQ(r.Enviados,
            (QStringList{QStringLiteral("b-001.ZIP"), QStringLiteral("b-002.ZIP"), QStringLiteral("b-004.ZIP")}));
  // A number without a local file is no failure: the gaps do not show up here.
  EXPECT_TRUE(r.Falhos.isEmpty());
  EXPECT_EQ(QDir(remoto.path() + QStringLiteral("/web/x")).entryList(QDir::Files), r.Enviados);

  // The old set is deleted up to the first missing number.
  rDeleteFTPfiles(sessao, QStringLiteral("/web/x"), QStringLiteral("b-"));
  // 001 and 002 are deleted and the gap at 003 ends the loop, so 004 stays. One gap is enough
  // here, while the send goes past it.
  EXPECT_EQ(QDir(remoto.path() + QStringLiteral("/web/x")).entryList(QDir::Files),
            QStringList{QStringLiteral("b-004.ZIP")});
}

TEST_F(CopiaSYStest, CopiaLocalComPastasDoSistema) {
  QTemporaryDir destino;
  // A marker file in the program folder; finding it in the destination shows that this folder was
  // copied too.
  QFile nota(DirSYS + QStringLiteral("Rodavo2.teste"));
  ASSERT_TRUE(nota.open(QIODevice::WriteOnly));
  nota.write("x");
  // Closing writes the buffered byte to disk before the copy reads the file.
  nota.close();
  form->qpDESTINO->ME->setText(destino.path());
  boxes.pushButton(0);
  QTest::mouseClick(form->sbCopiaLOCAL, Qt::LeftButton);
  const QString alvo = destino.path() + QStringLiteral("/copiaTalvory/");
  // The rest of the name is not known to the test, so the backup is found by its pattern.
  EXPECT_EQ(QDir(alvo).entryList({QStringLiteral("Copia_*.FBK")}, QDir::Files).size(), 1);
  EXPECT_EQ(ler(alvo + QStringLiteral("Quintara/Rodavo2.teste")), QByteArray("x"));
  EXPECT_EQ(mensagens().last(), QStringLiteral("A  copia  dos  dados  foi  criada  com  sucesso .."));

  // A destination inside the program folder: the database is copied, the program
  // folder is not copied into itself, and the copy says it is incomplete.
  boxes.clear();
  form->qpDESTINO->ME->setText(DirSYS + QStringLiteral("dentro"));
  boxes.pushButton(0);
  QTest::mouseClick(form->sbCopiaLOCAL, Qt::LeftButton);
  EXPECT_EQ(QDir(DirSYS + QStringLiteral("dentro/copiaTalvory"))
                .entryList({QStringLiteral("Copia_*.FBK")}, QDir::Files)
                .size(),
            1);
  EXPECT_FALSE(QDir(DirSYS + QStringLiteral("dentro/copiaTalvory/Quintara")).exists());
  EXPECT_EQ(mensagens().last(), QStringLiteral("ERRO ... NÃO  FOI  POSSIVEL  COPIAR  TODOS  OS  DADOS"));
}

// A company without CNPJ or CPF digits (no screen makes one yet): the form opens all
// the same for its local copy, and the online copy, kept in a folder named after the
// digits, says why it cannot be made instead of doing nothing.
TEST_F(CopiaSYStest, EmpresaSemDigitosCopiaLocalEDizPorqueNaoHaOnline) {
  // "0" contains a digit and must still count as no number, and "../-/" consists only of
  // characters that would change a path if they reached the folder name.
  for (const char* c : {"", "0", "../-/"}) {
    bool aberto = false;
    QStringList ditos;
    // Set up before the form is shown, because rShowCopiaSYS blocks in its modal loop and this
    // code has to run inside it.
    dentroDaCAIXA([&] {
      TfrmCopiaSYS* f = frmCopiaSYS;
      // When the form is not the active modal window nothing is clicked, and aberto stays false
      // for the check below to report.
      if (!f || QApplication::activeModalWidget() != f) return;
      aberto = true;
      boxes.clear();
      QTest::mouseClick(f->sbCopiaOnLINE, Qt::LeftButton);
      ditos = mensagens();
      // Ends the modal loop; without it rShowCopiaSYS would not return.
      f->reject();
    });
    EXPECT_TRUE(rShowCopiaSYS(QString::fromLatin1(c))) << c;
    EXPECT_TRUE(aberto) << c;
    // The explanation is the only box, so the usual question was not asked first.
    EXPECT_EQ(ditos, QStringList{CopiaONLINEsemCNPJsys}) << c;
  }
  // Rejecting the form does not clear the global pointer, so it is deleted and reset here and no
  // later test meets the old form.
  delete frmCopiaSYS;
  frmCopiaSYS = nullptr;
  // The punctuation is dropped: 12.345.678/0001-95 gives the folder cnpj12345678000195.
  EXPECT_EQ(rPastaFTPcopia(QStringLiteral("12.345.678/0001-95")),
            QStringLiteral("/web/Downloads/CLIENTEs/cnpj12345678000195"));
  // 19/12/2026 is a Saturday, which gives "Sabado", without an accent in the file name.
  EXPECT_EQ(rBaseVOLUMEsCOPIA(QStringLiteral("12.345.678/0001-95"), QDate(2026, 12, 19)),
            QStringLiteral("cnpj12345678000195.Sabado-"));
}

}  // namespace

namespace {

TEST_F(CopiaSYStest, UnZipDoVolumeEscolhidoRestauraOBanco) {
  QTemporaryDir pasta;
  QByteArray dados(300000, Qt::Uninitialized);
  // The fixed seed gives the same bytes on every run, and random bytes hardly compress, so the ZIP
  // stays large enough to be split into volumes.
  QRandomGenerator g(3);
  for (int i = 0; i < dados.size(); ++i) dados[i] = char(g.generate() & 0xff);
  QFile f(pasta.filePath(QStringLiteral("fV2FDB.FDB")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(dados);
  f.close();
  ASSERT_TRUE(rZipVOLUMEs(f.fileName(), QStringLiteral("cnpj1.Terca-"), pasta.path(), 100));
  TfrmZipFILEs z;
  // The second volume is chosen, not the first: the form has to find the whole set from one of its
  // members.
  z.qfUmARQUIVO->ME->setText(rNomeVOLUMEzip(pasta.path(), QStringLiteral("cnpj1.Terca-"), 2));
  // With a ZIP volume chosen, this button extracts it, and the database comes out in BANCOs under
  // the program folder.
  QTest::mouseClick(z.sbCOMPACTAR, Qt::LeftButton);
  EXPECT_EQ(ler(DirSYS + QStringLiteral("BANCOs/fV2FDB.FDB")), dados);
}

}  // namespace

namespace {

TEST_F(CopiaSYStest, RestauracaoGuardaACopiaDatadaEUsaABaseSoNoFim) {
  QSqlQuery q(QSqlDatabase::database(QStringLiteral("vivo"), false));
  // Row 1 goes in before the backup and row 2 after it, so the row count tells which state a
  // database file holds: 1 for the backup, 2 for the database as it was just before the restore.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO T VALUES (1)")));
  QTemporaryDir pasta;
  QString fbk;
  rUTILcopiarBANCO(pasta.path() + QLatin1Char('/'), fbk);
  ASSERT_FALSE(fbk.isEmpty());
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO T VALUES (2)")));
  // The test's own connection must not hold the database file while the restore replaces it.
  platform::closeFirebird(QStringLiteral("vivo"));

  // A wrong password is answered before the question, so no button is queued and only one box
  // appears.
  rLibMPrestaurarFBK(QStringLiteral("000"), fbk);
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("SENHA  INCORRETA")});

  boxes.clear();
  boxes.pushButton(0);
  rLibMPrestaurarFBK(QStringLiteral("58716925"), fbk);
  // A successful restore asks the program to end, once.
  EXPECT_EQ(fim.quits, 1);
  EXPECT_EQ(mensagens().first(), QStringLiteral("Deseja  RESTAURAR  a  copia  do  banco  de  dados ") + fbk);
  EXPECT_TRUE(mensagens().last().startsWith(QStringLiteral("A  restauração  do  banco  de  dados  foi  executada")))
      << mensagens().last().toStdString();
  EXPECT_EQ(QDir(DirTRABsys + QStringLiteral("Backup")).entryList({QStringLiteral("Copia_*.FBK")}, QDir::Files).size(),
            1);
  const QStringList datadas = QDir(DirDADOSsys).entryList({QStringLiteral("fV2FDB_dia_*.FDB")}, QDir::Files);
  ASSERT_EQ(datadas.size(), 1);
  // The dated copy holds both rows, the restored database the one of the backup.
  for (const auto& [arquivo, esperado] :
       {std::pair{DirDADOSsys + datadas[0], 2}, std::pair{DirDADOSsys + QStringLiteral("fV2FDB.FDB"), 1}}) {
    ASSERT_TRUE(platform::openFirebird(QStringLiteral("conta"), arquivo, kTestUser, kTestPassword));
    {
      // The inner block destroys the query before its connection is closed; Qt wants no query left
      // on a connection that is being removed.
      QSqlQuery c(QSqlDatabase::database(QStringLiteral("conta"), false));
      ASSERT_TRUE(c.exec(QStringLiteral("SELECT COUNT(*) FROM T")) && c.next());
      EXPECT_EQ(c.value(0).toInt(), esperado) << arquivo.toStdString();
    }
    platform::closeFirebird(QStringLiteral("conta"));
  }
}

// A damaged backup restores nothing: the box says why (gbak's own words), the database
// stays as it was and the program goes on.
TEST_F(CopiaSYStest, RestauracaoDeCopiaDanificadaDizPorQueENaoFechaOPrograma) {
  QSqlQuery q(QSqlDatabase::database(QStringLiteral("vivo"), false));
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO T VALUES (7)")));
  platform::closeFirebird(QStringLiteral("vivo"));
  QTemporaryDir pasta;
  const QString fbk = pasta.filePath(QStringLiteral("danificada.FBK"));
  QFile f(fbk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A run of one repeated letter is no gbak backup, so the restore fails on the content of a file
  // that does exist.
  f.write(QByteArray(8192, 'z'));
  f.close();

  boxes.pushButton(0);
  rLibMPrestaurarFBK(QStringLiteral("58716925"), fbk);
  // Unlike a successful restore, the failed one does not ask the program to end.
  EXPECT_EQ(fim.quits, 0);
  const QString motivo = mensagens().last();
  EXPECT_TRUE(motivo.startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  RESTAURAR  A  COPIA  ") + fbk))
      << motivo.toStdString();
  // gbak's reason follows.
  EXPECT_GT(motivo.section(QStringLiteral("FICOU  COMO  ESTAVA .. "), 1).trimmed().size(), 3) << motivo.toStdString();
  EXPECT_FALSE(mensagens().join(u'|').contains(QStringLiteral("sucesso")));
  ASSERT_TRUE(platform::openFirebird(QStringLiteral("conta"), DirDADOSsys + QStringLiteral("fV2FDB.FDB"), kTestUser,
                                     kTestPassword));
  {
    QSqlQuery c(QSqlDatabase::database(QStringLiteral("conta"), false));
    // Opening the database and reading back the 7 shows that it is still usable and keeps the row
    // stored before the attempt.
    ASSERT_TRUE(c.exec(QStringLiteral("SELECT N FROM T")) && c.next());
    EXPECT_EQ(c.value(0).toInt(), 7);
  }
  platform::closeFirebird(QStringLiteral("conta"));
}

}  // namespace
