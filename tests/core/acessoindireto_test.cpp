/*
 * Exercises the route by which SQL statements leave the program as files: rUTILgravarSQLindireto
 * puts each statement in DirTEXTOsys and tells the writer programs that are listening. Gravador
 * plays those writers, so a test opens the endpoints it wants "running" before it writes. Results
 * are read from three sides: the files in the folder, the numbers each endpoint received, and the
 * message boxes. The notice counts and check time in frmUTIL and the counter ContadorSQLsys are
 * shared state, which some tests preset to reach a case without waiting or looping.
 */
#include "core/sistema/acessoindireto.h"

#include "ui/caixas/boxes.h"
#include "core/estado/deferred.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "platform/ansi.h"
#include "platform/endpoint.h"
#include "platform/wait.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <memory>

#include <sys/stat.h>

namespace {

// A writer program standing in for the outside ones: its endpoint in the program
// folder records every notice it is given.
struct Gravador {
  // The lambda keeps this, so a Gravador has to stay where it was built. Building it does not make
  // the writer count as running; the test calls open() for that.
  explicit Gravador(const QString& nome) : endpoint(TituloGRAVADORsys + nome, DirSYS) {
    QObject::connect(&endpoint, &platform::Endpoint::notified, [this](qint32 n) { avisos << n; });
  }
  platform::Endpoint endpoint;
  // One entry per notice in order of arrival, so the size tells how often the writer was told and
  // the values tell what.
  QList<qint32> avisos;
};

// A writer program file in the work folder that records its arguments in "<nome>.args".
void criarPROGRAMAgravador(const QString& nome) {
  const QString caminho = DirTRABsys + nome;
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The arguments go to a temporary name first and are then renamed, so a test polling for the
  // ".args" file cannot read it half written.
  f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n");
  f.close();
  f.setPermissions(f.permissions() | QFile::ExeOwner);
}

// Answers bare names, not paths; conteudo() joins them to DirTEXTOsys again.
QStringList arquivosSQL() {
  return QDir(DirTEXTOsys).entryList({QStringLiteral("SQL-*.MI")}, QDir::Files, QDir::Name | QDir::Time);
}

// A file that cannot be opened reads as empty, so comparing with a non-empty text also proves that
// it was there.
QByteArray conteudo(const QString& nome) {
  QFile f(DirTEXTOsys + nome);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Visibility is asked for as well as the text, because the tests dismiss this box by hiding it,
// and that alone need not empty the memo.
bool erro1VISIVEL() {
  TfrmMenBIG2* caixa = TfrmMenBIG2::garantir();
  return caixa->isVisible() &&
         caixa->Memo->toPlainText().contains(QStringLiteral("ERRO  nº 1  AO  SALVAR .. ACESSO  INDIRETO  AS  TABELAS"));
}

}  // namespace

class AcessoIndireto : public SistemaTest {
protected:
  // The box is reached through a static call and not owned by the fixture, so it is hidden here
  // lest one test's error be seen by the next.
  void TearDown() override {
    TfrmMenBIG2::garantir()->hide();
    SistemaTest::TearDown();
  }
};

TEST_F(AcessoIndireto, CommandFileHasItsExactNameAndTextInAPrivateFolder) {
  Gravador crovath(GravadorCROVATH);
  ASSERT_TRUE(crovath.endpoint.open());
  // The accented letters take one byte each in Windows-1252 and two in UTF-8, so the comparison of
  // the contents below tells the two encodings apart.
  const QString sql = QStringLiteral("Insert Into fCli (NOME) Values ('João d''Ávila')");
  const TDateTime antes = dtNow();
  rUTILgravarSQLindireto(QStringLiteral("1"), sql, 1);

  const QStringList arquivos = arquivosSQL();
  ASSERT_EQ(arquivos.size(), 1);
  // In order: the first argument, the server, the counter in five digits, the date and time, and a
  // number of up to seven digits.
  const QRegularExpression forma(
      QStringLiteral("^SQL-1-1-00001-(\\d\\d-\\d\\d-\\d\\d_\\d\\d\\.\\d\\d\\.\\d\\d)-(\\d{1,7})\\.MI$"));
  const QRegularExpressionMatch m = forma.match(arquivos[0]);
  ASSERT_TRUE(m.hasMatch()) << arquivos[0].toStdString();
  const QString carimbo = m.captured(1);
  const QDateTime momento = dtToQDateTime(antes);
  EXPECT_TRUE(carimbo.startsWith(momento.toString(QStringLiteral("dd-MM-yy_"))));
  EXPECT_LT(m.captured(2).toLongLong(), 9876543);
  // Windows-1252, no byte-order mark, no line break added.
  EXPECT_EQ(conteudo(arquivos[0]), platform::toAnsi(sql));

  // The mask drops the file-type bits; 0700 leaves the folder to its owner alone.
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(DirTEXTOsys).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(crovath.avisos, QList<qint32>{1});
  EXPECT_FALSE(erro1VISIVEL());
}

TEST_F(AcessoIndireto, TheHundredThousandthFileCountsZeroAndServersHaveNoLeadingZeros) {
  // The next count is 100000, of which the name has room for the last five digits, "00000"; the
  // variable itself goes on to 100000.
  ContadorSQLsys = 99999;
  rUTILgravarSQLindireto(QStringLiteral("2"), QStringLiteral("Update fCli Set A = 1"), 12);
  const QStringList arquivos = arquivosSQL();
  ASSERT_EQ(arquivos.size(), 1);
  EXPECT_TRUE(arquivos[0].startsWith(QStringLiteral("SQL-2-12-00000-"))) << arquivos[0].toStdString();
  EXPECT_EQ(ContadorSQLsys, 100000);
}

TEST_F(AcessoIndireto, EachWriterIsToldOfThreeFilesBetweenChecks) {
  Gravador crovath(GravadorCROVATH), ostavin(GravadorOSTAVIN), tarvosk(GravadorTARVOSK);
  ASSERT_TRUE(crovath.endpoint.open() && ostavin.endpoint.open() && tarvosk.endpoint.open());
  for (int i = 0; i < 3; ++i)
    rUTILgravarSQLindireto(QStringLiteral("1"), QStringLiteral("Insert Into fCli Values (%1)").arg(i), 1);
  EXPECT_EQ(crovath.avisos, (QList<qint32>{1, 1, 1}));
  EXPECT_EQ(ostavin.avisos, (QList<qint32>{3, 3, 3}));
  EXPECT_EQ(tarvosk.avisos, (QList<qint32>{5, 5, 5}));
  EXPECT_FALSE(erro1VISIVEL());

  // The fourth file of the burst waits in the folder: nobody is told.
  rUTILgravarSQLindireto(QStringLiteral("1"), QStringLiteral("Insert Into fCli Values (3)"), 1);
  // The fourth statement is still saved; only the notices have run out, and that brings up the
  // error box.
  EXPECT_EQ(arquivosSQL().size(), 4);
  EXPECT_EQ(crovath.avisos.size(), 3);
  EXPECT_TRUE(erro1VISIVEL());
  TfrmMenBIG2::garantir()->hide();

  // More than three seconds after the last check the counts start again.
  frmUTIL->HORAiniADT = dtNow() - 5.0 / 86400.0;
  rUTILgravarSQLindireto(QStringLiteral("3"), QStringLiteral("Delete From fCli Where A = ?\\==\\4"), 1);
  EXPECT_EQ(crovath.avisos.size(), 4);
  EXPECT_EQ(tarvosk.avisos.last(), 5);
  // The check stamps its own time: had HORAiniADT stayed five seconds back, it would fail this
  // two-second bound.
  EXPECT_GT(frmUTIL->HORAiniADT, dtNow() - 2.0 / 86400.0);
  EXPECT_EQ(frmUTIL->Crovath, 1);
}

TEST_F(AcessoIndireto, TheOnlyRunningWriterIsToldOne) {
  Gravador ostavin(GravadorOSTAVIN);
  ASSERT_TRUE(ostavin.endpoint.open());
  rUTILgravarSQLindireto(QStringLiteral("1"), QStringLiteral("Insert Into fCli Values (1)"), 1);
  // The same writer got 3 while all three were running, so the number depends on who else is
  // listening.
  EXPECT_EQ(ostavin.avisos, QList<qint32>{1});
  EXPECT_EQ(frmUTIL->Ostavin, 1);
  EXPECT_EQ(frmUTIL->Crovath, 0);
}

TEST_F(AcessoIndireto, TheCheckStartsOnlyTheMissingWritersWithSeven) {
  // All three programs exist, ostavin too, so its missing ".args" file at the end means it was not
  // started, not that it could not be.
  for (const QString& nome : {QStringLiteral("crovath"), QStringLiteral("ostavin"), QStringLiteral("tarvosk")})
    criarPROGRAMAgravador(nome);
  Gravador ostavin(GravadorOSTAVIN);
  ASSERT_TRUE(ostavin.endpoint.open());
  frmUTIL->Crovath = 3;
  rUTILiniciarGRAVADORES();
  EXPECT_EQ(frmUTIL->Crovath, 0);
  const auto args = [](const QString& nome) {
    QFile f(DirTRABsys + nome + QStringLiteral(".args"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  };
  ASSERT_TRUE(platform::pumpUntil(
      [&] { return !args(QStringLiteral("crovath")).isEmpty() && !args(QStringLiteral("tarvosk")).isEmpty(); }, 10000));
  EXPECT_EQ(args(QStringLiteral("crovath")), QStringLiteral("7\n"));
  EXPECT_EQ(args(QStringLiteral("tarvosk")), QStringLiteral("7\n"));
  // Gives a wrongly started ostavin time to leave its file before its absence is checked.
  platform::pumpFor(100);
  EXPECT_TRUE(args(QStringLiteral("ostavin")).isEmpty());  // it runs already
}

TEST_F(AcessoIndireto, AFileThatCannotBeWrittenShowsTheStatement) {
  // A plain file stands where a folder is needed, so no path below it can be created, whatever
  // rights the tests run with.
  QFile bloqueio(DirSYS + QStringLiteral("bloqueio"));
  ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
  bloqueio.close();
  DirTEXTOsys = DirSYS + QStringLiteral("bloqueio/Texto/");
  const QString sql = QStringLiteral("Update fCli Set A = 2");
  rUTILgravarSQLindireto(QStringLiteral("2"), sql, 1);
  ASSERT_FALSE(boxes.requests().isEmpty());
  EXPECT_EQ(boxes.requests().last().text,
            QStringLiteral("ERRO  nº 2  AO  SALVAR .. ACESSO  INDIRETO  AS  TABELAS .. ") + sql);
}

TEST(TextoDELETEindireto, ConditionValuesFollowTheMarkers) {
  // The separator after the condition is written even when there are no values; with several,
  // "/==/" parts them in the order of the question marks.
  EXPECT_EQ(rUTILtextoDELETEindireto(QStringLiteral("fCli"), QStringLiteral("CODIGO = ?"), {}),
            QStringLiteral("Delete From fCli Where CODIGO = ?\\==\\"));
  EXPECT_EQ(rUTILtextoDELETEindireto(QStringLiteral("fCli"), QStringLiteral("A = ? And B = ?"),
                                     {QStringLiteral("1"), QStringLiteral("x y")}),
            QStringLiteral("Delete From fCli Where A = ? And B = ?\\==\\1/==/x y"));
}
