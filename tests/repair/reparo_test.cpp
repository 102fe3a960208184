// The repair of real embedded Firebird files with gfix and gbak: a verified safety
// copy, the restored file in place and the old one moved aside only when every step
// succeeded; copies in "OLD" and "Dia_" folders are never touched. The tools run
// through wrappers that note their command lines.
#include "platform/firebird.h"
#include "tests/programas_teste.h"
#include "tests/repair/saldrix_fixture.h"
#include "tests/support/firebird_fixture.h"

#include "entry/tdigite.h"

#include <QCheckBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

QByteArray resumoDE(const QString& Arquivo) {
  return QCryptographicHash::hash(ler(Arquivo), QCryptographicHash::Sha256);
}

// A database file with table T of n rows, made once per test program and copied.
QString bancoMODELO() {
  static QTemporaryDir Pasta;
  static QString Arquivo;
  if (!Arquivo.isEmpty()) return Arquivo;
  QString Erro;
  if (!prepareFirebirdForTests(&Erro)) return QString();
  const QString f = Pasta.filePath("modelo.fdb");
  if (!platform::createFirebirdDatabase(f, kTestUser, kTestPassword, &Erro)) return QString();
  if (!platform::openFirebird("modelo", f, kTestUser, kTestPassword, &Erro)) return QString();
  {
    QSqlDatabase db = QSqlDatabase::database("modelo");
    QSqlQuery q(db);
    q.exec("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))");
    db.transaction();
    q.prepare("INSERT INTO T (ID, NOME) VALUES (?, ?)");
    for (int i = 1; i <= 100; ++i) {
      q.addBindValue(i);
      q.addBindValue(QStringLiteral("linha %1").arg(i));
      q.exec();
    }
    db.commit();
  }
  platform::closeFirebird("modelo");
  Arquivo = f;
  return Arquivo;
}

// The rows of T as isql-fb counts them; -1 when it cannot.
int linhasDE(const QString& Banco) {
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("ISC_USER", kTestUser);
  p.setProcessEnvironment(e);
  p.start("isql-fb", {"-q", Banco});
  p.write("SELECT 'N=' || COUNT(*) FROM T;\nQUIT;\n");
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) return -1;
  const QString Saida = QString::fromUtf8(p.readAllStandardOutput());
  const int i = Saida.indexOf("N=");
  return i < 0 ? -1 : Saida.mid(i + 2).section(QRegularExpression("\\s"), 0, 0).toInt();
}

}  // namespace

class SaldrixReparoTest : public SaldrixTest {
protected:
  void SetUp() override {
    SaldrixTest::SetUp();
    ASSERT_FALSE(bancoMODELO().isEmpty());
    Dados = DirSYS + "BDados/";
    QDir().mkpath(Dados);
    // The tools are reached through wrappers that note how they were started.
    Caminho = qgetenv("PATH");
    QDir().mkpath(DirSYS + "bin");
    for (const char* Ferramenta : {"gfix", "gbak"}) {
      const QString Real = QStandardPaths::findExecutable(Ferramenta);
      ASSERT_FALSE(Real.isEmpty());
      const QString Script = QStringLiteral(
                                 "#!/bin/sh\n"
                                 "echo \"$(tr '\\0' ' ' < /proc/$$/cmdline) ENV=$(env | grep -c -e ISC_PASSWORD -e "
                                 "SALDRIX_SENHA)\" >> '%1'\n"
                                 "exec '%2' \"$@\"\n")
                                 .arg(DirSYS + "ferramentas.log", Real);
      gravar(DirSYS + "bin/" + Ferramenta, Script.toUtf8());
      QFile::setPermissions(DirSYS + "bin/" + Ferramenta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", (DirSYS + "bin:").toUtf8() + Caminho);
  }
  void TearDown() override {
    qputenv("PATH", Caminho);
    SaldrixTest::TearDown();
  }
  TfrmSaldrix& formREPARO() {
    TfrmSaldrix& f = criarFORM();
    f.dSENHA->ME->setText("58716925");
    f.cbRodaMAIN->setChecked(false);
    return f;
  }
  QStringList nomes(const QString& Pasta, const QString& Mascara, QDir::Filters Filtro) {
    return QDir(Pasta).entryList({Mascara}, Filtro, QDir::Name);
  }

  QString Dados;
  QByteArray Caminho;
};

TEST_F(SaldrixReparoTest, RestauraAoLadoDasCopiasIntocadas) {
  ASSERT_TRUE(QFile::copy(bancoMODELO(), Dados + "fV2FDB.FDB"));
  QDir().mkpath(Dados + "OLD");
  ASSERT_TRUE(QFile::copy(bancoMODELO(), Dados + "OLD/fV2FDB.FDB"));
  QDir().mkpath(Dados + "Dia_x");
  ASSERT_TRUE(QFile::copy(bancoMODELO(), Dados + "Dia_x/fV2FDB.FDB"));
  const QByteArray Original = resumoDE(Dados + "fV2FDB.FDB");
  const qint64 Tamanho = QFileInfo(Dados + "fV2FDB.FDB").size();
  const QByteArray Old = resumoDE(Dados + "OLD/fV2FDB.FDB");
  const QByteArray DiaX = resumoDE(Dados + "Dia_x/fV2FDB.FDB");

  TfrmSaldrix& f = formREPARO();
  f.sbCorrigirLOCAL->click();

  EXPECT_EQ(caixas(), QStringList{"ARQUIVO(s)  CORRIGIDO(s)  COM  SUCESSO"})
      << f.mMENSAGEM->toPlainText().toStdString();
  // The safety copy: a new dated folder holding the original, byte for byte.
  const QStringList Dias = nomes(Dados, "Dia_*", QDir::Dirs);
  ASSERT_EQ(Dias.size(), 2) << Dias.join(' ').toStdString();  // Dia_x and the new one
  const QString Nova = Dias.filter(QRegularExpression("^Dia_\\d")).value(0);
  ASSERT_FALSE(Nova.isEmpty());
  EXPECT_EQ(QFileInfo(Dados + Nova + "/fV2FDB.FDB").size(), Tamanho);
  EXPECT_EQ(resumoDE(Dados + Nova + "/fV2FDB.FDB"), Original);
  // The original moved aside under the dated name; the restored file in its place.
  EXPECT_EQ(nomes(Dados, "Dia_*.FDB", QDir::Files), QStringList{Nova + ".FDB"});
  // (gfix has marked it, so only its size is the original's.)
  EXPECT_EQ(QFileInfo(Dados + Nova + ".FDB").size(), Tamanho);
  EXPECT_EQ(linhasDE(Dados + "fV2FDB.FDB"), 100);
  EXPECT_TRUE(QFileInfo(Dados + "fBAK.FBK").size() > 0);
  // The copies in OLD and Dia_x stay as they were, and nothing was made beside them.
  EXPECT_EQ(resumoDE(Dados + "OLD/fV2FDB.FDB"), Old);
  EXPECT_EQ(resumoDE(Dados + "Dia_x/fV2FDB.FDB"), DiaX);
  EXPECT_EQ(QDir(Dados + "OLD").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"fV2FDB.FDB"});
  EXPECT_EQ(QDir(Dados + "Dia_x").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"fV2FDB.FDB"});
  // gfix mended once, gbak twice (backup, restore), and gfix shut the database for the
  // swap and brought the old file online; no password on any command line.
  const QStringList Execucoes = linhas(DirSYS + "ferramentas.log");
  ASSERT_EQ(Execucoes.size(), 5) << Execucoes.join('\n').toStdString();
  for (const char* Passo : {"-shut single -force 0", "-m -i", " -b ", " -c ", "-online"})
    EXPECT_EQ(Execucoes.filter(QString::fromLatin1(Passo)).size(), 1) << Passo;
  for (const QString& l : Execucoes) {
    EXPECT_FALSE(l.contains("58716925")) << l.toStdString();
    EXPECT_FALSE(l.contains("-pass")) << l.toStdString();
    EXPECT_TRUE(l.endsWith("ENV=0")) << l.toStdString();
  }
  EXPECT_EQ(lerINI("SISTEMA", "EMSTART"), "N");
}

// Another workstation attached to the file: the repair is refused, naming it, the file
// stays as it was and what the workstation commits meanwhile is kept.
TEST_F(SaldrixReparoTest, ComOutraEstacaoConectadaNadaETrocado) {
  ASSERT_TRUE(QFile::copy(bancoMODELO(), Dados + "fV2FDB.FDB"));
  QProcess Estacao;
  Estacao.start(QStringLiteral(FIREBIRD_PEER_PROGRAM),
                {firebirdTestFolder(), firebirdTestLockFolder(), Dados + "fV2FDB.FDB"});
  const auto resposta = [&](const QByteArray& Comando) {
    if (!Comando.isEmpty()) Estacao.write(Comando + '\n');
    while (!Estacao.canReadLine())
      if (!Estacao.waitForReadyRead(30000)) return QByteArray("<nada>");
    return Estacao.readLine().trimmed();
  };
  ASSERT_EQ(resposta({}), "pronto");
  ASSERT_EQ(resposta("abrir"), "ok");
  ASSERT_EQ(resposta("inserir 101 durante"), "ok");

  TfrmSaldrix& f = formREPARO();
  f.sbCorrigirLOCAL->click();
  const QString Texto = f.mMENSAGEM->toPlainText();
  EXPECT_TRUE(Texto.contains("EM  USO")) << Texto.toStdString();
  EXPECT_TRUE(Texto.contains(QStringLiteral("(processo %1)").arg(Estacao.processId()))) << Texto.toStdString();
  EXPECT_TRUE(mostrou("HOUVE  UM  PROBLEMA"));
  EXPECT_TRUE(nomes(Dados, "Dia_*", QDir::Dirs | QDir::Files).isEmpty());
  ASSERT_EQ(resposta("inserir 102 depois"), "ok");
  Estacao.write("sair\n");
  ASSERT_TRUE(Estacao.waitForFinished(10000));
  EXPECT_EQ(linhasDE(Dados + "fV2FDB.FDB"), 102);
}

// What a killed run left (the restored file not yet in place, the backup not yet
// complete, a half safety copy) goes at the next repair; the original keeps its name all
// through, the old file under its dated name opens like any copy.
TEST_F(SaldrixReparoTest, RestosDeUmaExecucaoInterrompidaSaoRemovidos) {
  ASSERT_TRUE(QFile::copy(bancoMODELO(), Dados + "fV2FDB.FDB"));
  gravar(Dados + "Dia_2020-01-01_10-00-00.NOVO.FDB", QByteArray(1 << 20, 'n'));
  gravar(Dados + "fBAK.FBK.NOVO", QByteArray(1 << 20, 'b'));
  QDir().mkpath(Dados + "Dia_2020-01-01_10-00-00");
  gravar(Dados + "Dia_2020-01-01_10-00-00/fV2FDB.FDB.parcial", QByteArray(1 << 20, 'p'));
  // Every tool finds the original under its name.
  for (const char* Ferramenta : {"gfix", "gbak"}) {
    QString Script = QString::fromUtf8(ler(DirSYS + "bin/" + Ferramenta));
    gravar(DirSYS + "bin/" + Ferramenta,
           Script
               .replace("exec ", QStringLiteral("[ -f '%1' ] || echo SEM-ORIGINAL >> '%2'\nexec ")
                                     .arg(Dados + "fV2FDB.FDB", DirSYS + "ferramentas.log"))
               .toUtf8());
  }

  TfrmSaldrix& f = formREPARO();
  f.sbCorrigirLOCAL->click();
  EXPECT_EQ(caixas(), QStringList{"ARQUIVO(s)  CORRIGIDO(s)  COM  SUCESSO"})
      << f.mMENSAGEM->toPlainText().toStdString();
  EXPECT_TRUE(nomes(Dados, "*.NOVO*", QDir::Files).isEmpty());
  EXPECT_FALSE(QFile::exists(Dados + "Dia_2020-01-01_10-00-00/fV2FDB.FDB.parcial"));
  EXPECT_TRUE(linhas(DirSYS + "ferramentas.log").filter("SEM-ORIGINAL").isEmpty());
  EXPECT_EQ(linhasDE(Dados + "fV2FDB.FDB"), 100);
  const QStringList Antigos = nomes(Dados, "Dia_*.FDB", QDir::Files);
  ASSERT_EQ(Antigos.size(), 1);
  EXPECT_EQ(linhasDE(Dados + Antigos[0]), 100);
}

// Safety copies of earlier runs (killed or not) do not pile up: the newest complete one
// stays, the older ones and a second name of the database itself go, and the display
// says which. The daily databases' folders and foreign folders are no copies.
TEST_F(SaldrixReparoTest, CopiasDeExecucoesAnterioresNaoSeAcumulam) {
  ASSERT_TRUE(QFile::copy(bancoMODELO(), Dados + "fV2FDB.FDB"));
  const auto copia = [&](const QString& Nome, int Dias) {
    QDir().mkpath(QFileInfo(Dados + Nome).absolutePath());
    gravar(Dados + Nome, QByteArray(1 << 16, 'c'));
    QFile f(Dados + Nome);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-Dias), QFileDevice::FileModificationTime));
  };
  copia("Dia_01-01-26_10.00.00/fV2FDB.FDB", 30);
  copia("Dia_01-01-26_10.00.00.FDB", 30);
  copia("Dia_02-01-26_10.00.00/fV2FDB.FDB", 20);
  copia("Dia_03-01-26_10.00.00/fV2FDB.FDB", 10);  // the newest: it stays
  copia("Dia_03-01-26/FV2FDB.FDB", 40);           // a daily database
  copia("Dia_x/fV2FDB.FDB", 40);
  // A run killed between its two renames left a second name of the database.
  ASSERT_EQ(::link(QFile::encodeName(Dados + "fV2FDB.FDB").constData(),
                   QFile::encodeName(Dados + "Dia_04-01-26_10.00.00.FDB").constData()),
            0);

  TfrmSaldrix& f = formREPARO();
  f.sbCorrigirLOCAL->click();

  EXPECT_EQ(caixas(), QStringList{"ARQUIVO(s)  CORRIGIDO(s)  COM  SUCESSO"})
      << f.mMENSAGEM->toPlainText().toStdString();
  EXPECT_EQ(linhasDE(Dados + "fV2FDB.FDB"), 100);
  for (const char* Fica : {"Dia_03-01-26_10.00.00/fV2FDB.FDB", "Dia_03-01-26/FV2FDB.FDB", "Dia_x/fV2FDB.FDB"})
    EXPECT_TRUE(QFile::exists(Dados + Fica)) << Fica;
  const QStringList Removidos{"Dia_01-01-26_10.00.00/fV2FDB.FDB", "Dia_01-01-26_10.00.00.FDB",
                              "Dia_02-01-26_10.00.00/fV2FDB.FDB", "Dia_04-01-26_10.00.00.FDB"};
  const QString Memo = f.mMENSAGEM->toPlainText();
  for (const QString& r : Removidos) {
    EXPECT_FALSE(QFile::exists(Dados + r)) << r.toStdString();
    EXPECT_TRUE(Memo.contains(QDir::cleanPath(Dados + r))) << r.toStdString() << "\n" << Memo.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Dados + "Dia_01-01-26_10.00.00"));
  // This run's copy and moved-aside file, beside the one kept.
  EXPECT_EQ(nomes(Dados, "Dia_*", QDir::Dirs).size(), 4);
  EXPECT_EQ(nomes(Dados, "Dia_*.FDB", QDir::Files).size(), 1);
}

TEST_F(SaldrixReparoTest, BancoTruncadoFicaNoLugar) {
  gravar(Dados + "fV2FDB.FDB", ler(bancoMODELO()).left(16384));
  const QByteArray Antes = resumoDE(Dados + "fV2FDB.FDB");

  TfrmSaldrix& f = formREPARO();
  f.sbCorrigirLOCAL->click();

  EXPECT_EQ(resumoDE(Dados + "fV2FDB.FDB"), Antes);
  EXPECT_TRUE(nomes(Dados, "Dia_*.FDB", QDir::Files).isEmpty());
  EXPECT_TRUE(nomes(Dados, "*.NOVO*", QDir::Files).isEmpty());
  EXPECT_FALSE(mostrou("COM  SUCESSO"));
  EXPECT_TRUE(mostrou("HOUVE  UM  PROBLEMA"));
  EXPECT_TRUE(f.mMENSAGEM->toPlainText().contains("ERRO  AO  CORRIGIR"));
  // The safety copy was still taken.
  const QStringList Dias = nomes(Dados, "Dia_*", QDir::Dirs);
  ASSERT_EQ(Dias.size(), 1);
  EXPECT_EQ(resumoDE(Dados + Dias[0] + "/fV2FDB.FDB"), Antes);
}

TEST_F(SaldrixReparoTest, CorrecaoAutomaticaCompleta) {
  // The unattended run: two repairs with six starts of the main program between and
  // after them, then the program ends.
  ASSERT_TRUE(QFile::copy(bancoMODELO(), Dados + "fV2FDB.FDB"));
  instalarSTUB("kovamar");
  TfrmSaldrix& f = criarFORM({"CORRIGIR", "58716925"});
  f.show();
  ticks(2);
  ASSERT_TRUE(f.TimerAUTO.isActive());
  f.TimerAUTOTimer();
  // Nobody watches an unattended run: its results go to the memo, never to a box.
  EXPECT_EQ(caixas(), QStringList{});
  EXPECT_TRUE(f.mMENSAGEM->toPlainText().contains("ARQUIVO  ATUALIZADO / CORRIGIDO  COM  SUCESSO"))
      << f.mMENSAGEM->toPlainText().toStdString();
  EXPECT_EQ(linhasDE(Dados + "fV2FDB.FDB"), 100);
  EXPECT_EQ(linhas(DirSYS + "kovamar_stub.log").filter("START").size(), 6);
  EXPECT_EQ(nomes(Dados, "Dia_*.FDB", QDir::Files).size(), 2);
  // gfix mends in the first repair only.
  EXPECT_EQ(linhas(DirSYS + "ferramentas.log").filter("-m -i").size(), 1);
  EXPECT_EQ(lerINI("SISTEMA", "EMSTART"), "N");
  EXPECT_EQ(lerINI("SISTEMA", "EXECPROCEDURE"), "S");
  EXPECT_GT(fim.quits, 0);
  EXPECT_EQ(rSALDRIXcodigoSAIDA(), 0);
}

TEST_F(SaldrixReparoTest, CancelarDuranteFerramenta) {
  ASSERT_TRUE(QFile::copy(bancoMODELO(), Dados + "fV2FDB.FDB"));
  // A backup that does not end on its own for a minute; it says when it begins, and
  // would say when it ends.
  const QString Comecou = DirSYS + "gbak-comecou", Terminou = DirSYS + "gbak-terminou";
  gravar(DirSYS + "bin/gbak", ("#!/bin/sh\n: > '" + Comecou + "'\nsleep 60\n: > '" + Terminou + "'\n").toUtf8());
  TfrmSaldrix& f = formREPARO();
  // Cancelled while the backup runs.
  QTimer Vigia;
  QObject::connect(&Vigia, &QTimer::timeout, &f, [&] {
    if (!QFile::exists(Comecou)) return;
    Vigia.stop();
    f.bbCANCELClick();
  });
  Vigia.start(20);
  f.sbCorrigirLOCAL->click();
  // The run came back with the backup stopped, not after it ended.
  EXPECT_TRUE(QFile::exists(Comecou));
  EXPECT_FALSE(QFile::exists(Terminou));
  // The file stays in place (gfix has been over it) with its rows.
  EXPECT_EQ(linhasDE(Dados + "fV2FDB.FDB"), 100);
  EXPECT_TRUE(nomes(Dados, "Dia_*.FDB", QDir::Files).isEmpty());
  EXPECT_TRUE(nomes(Dados, "fBAK*", QDir::Files).isEmpty());
  EXPECT_FALSE(mostrou("COM  SUCESSO"));
  EXPECT_EQ(lerINI("SISTEMA", "EMSTART"), "N");
  EXPECT_EQ(lerINI("SISTEMA", "TEMPOSTART"), "N");
}

// A fresh installation as the main program leaves it: the data and work folders are
// those of "Rodavo2.INI" ("Quintara/BDados/" and "Quintara/" of the program folder).
// The unattended run repairs the file there, clears the caches of that work folder,
// and says what failed, without a box, when the main program cannot be found.
TEST_F(SaldrixReparoTest, InstalacaoNovaUsaAsPastasDaConfiguracao) {
  const QString Trabalho = DirSYS + "Quintara/";
  const QString Novos = Trabalho + "BDados/";
  gravar(DirSYS + "Rodavo2.INI",
         ("[SISTEMA]\r\nDirTRAB=" + Trabalho + "\r\n[SERVIDOR1]\r\nDirDADOS=" + Novos + "\r\n").toUtf8());
  QDir().mkpath(Novos);
  ASSERT_TRUE(QFile::copy(bancoMODELO(), Novos + "fV2FDB.FDB"));
  gravar(Trabalho + "CAMPOS.INI", "[x]\n");
  gravar(Trabalho + "Struct/fPedi.STC", "x");

  {
    TfrmSaldrix& f = criarFORM({"CORRIGIR", "58716925"});
    EXPECT_EQ(f.rPastaDADOS(), Novos);
    f.show();
    ticks(2);
    ASSERT_TRUE(f.TimerAUTO.isActive());
    f.TimerAUTOTimer();
    EXPECT_EQ(caixas(), QStringList{});
    const QString Memo = f.mMENSAGEM->toPlainText();
    EXPECT_TRUE(Memo.contains("O  PROGRAMA  PRINCIPAL ( kovamar )  NÃO  FOI  ENCONTRADO")) << Memo.toStdString();
    EXPECT_FALSE(Memo.contains("AUMENTANDO  O  TEMPO")) << Memo.toStdString();
    EXPECT_EQ(rSALDRIXcodigoSAIDA(), 1);
    // The file of the configured folder was repaired.
    EXPECT_EQ(nomes(Novos, "Dia_*.FDB", QDir::Files).size(), 1);
  }

  instalarSTUB("kovamar");
  rSALDRIXsetCodigoSAIDA(0);
  TfrmSaldrix& f = criarFORM({"CORRIGIR", "58716925"});
  f.show();
  ticks(2);
  f.TimerAUTOTimer();
  EXPECT_EQ(caixas(), QStringList{});
  EXPECT_TRUE(f.mMENSAGEM->toPlainText().contains("ARQUIVO  ATUALIZADO / CORRIGIDO  COM  SUCESSO"))
      << f.mMENSAGEM->toPlainText().toStdString();
  EXPECT_EQ(rSALDRIXcodigoSAIDA(), 0);
  EXPECT_EQ(linhasDE(Novos + "fV2FDB.FDB"), 100);
  EXPECT_FALSE(QFileInfo::exists(Trabalho + "CAMPOS.INI"));
  EXPECT_FALSE(QFileInfo::exists(Trabalho + "Struct/fPedi.STC"));
}
