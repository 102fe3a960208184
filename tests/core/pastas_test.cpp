/*
 * Checks how the program finds its folders and cleans its temporary one, working on real files and
 * on program-wide variables. The first tests write a setting or a registry value and read it back.
 * The clean-up tests put files under DirTEMPsys, run rUTILlimparTEMPORARIOs and then look at both
 * the disk and TempVISTOsSYS, the list that carries sightings from one pass to the next. A file
 * has to be listed by one pass before a later one deletes it, so the number of calls matters.
 */
#include "core/arquivos/pastas.h"

#include "core/estado/deferred.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "platform/paths.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

using Pastas = SistemaTest;

namespace {

// Makes the parent folders first, because opening a file for writing does not create them. The
// path comes back unchanged, so a caller can create and name a file in one expression.
QString criar(const QString& caminho) {
  QDir().mkpath(QFileInfo(caminho).absolutePath());
  QFile f(caminho);
  f.open(QIODevice::WriteOnly);
  f.write("t");
  return caminho;
}

}  // namespace

TEST_F(Pastas, WindowsFoldersAreMissingHere) {
  QString valor = "x";
  rUTILpastaWINDOWS(valor);
  EXPECT_EQ(valor, "");
  valor = "x";
  rUTILpastaPROGRAMAS(valor);
  EXPECT_EQ(valor, "");
  rUTILversaoWINDOWS(valor);
  EXPECT_EQ(valor, "ERRO");
  // What follows the last separator is dropped and backslashes turn into slashes, while the drive
  // prefix stays. A name with no separator, as further down, has no folder part and gives an empty
  // text.
  rUTILpastaCOMbarra("C:\\Dados\\fV2FDB.FDB", valor);
  EXPECT_EQ(valor, "C:/Dados/");
  rUTILpastaCOMbarra("/a/b/", valor);
  EXPECT_EQ(valor, "/a/b/");
  rUTILpastaCOMbarra("arquivo.txt", valor);
  EXPECT_EQ(valor, "");
}

TEST_F(Pastas, DocumentsFolderFromTheSettingsEvenWhenMissing) {
  QString pasta;
  rUTILpastaMEUSDOCS(pasta);
  EXPECT_FALSE(pasta.isEmpty());
  EXPECT_TRUE(pasta.endsWith('/'));
  rUTILgravarINIsistema("SISTEMA", "MEUSDOCS", "D:\\Nao\\Existe");
  rUTILpastaMEUSDOCS(pasta);
  // The configured folder comes back with its slashes converted but with no closing slash added,
  // unlike the default checked above. Callers that append a file name must allow for both forms.
  EXPECT_EQ(pasta, "D:/Nao/Existe");
}

TEST_F(Pastas, RegistryValuesLiveInTheLocalFolder) {
  const QString chave = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
  QString valor = "x";
  rUTILlerREGISTRO(chave, "Elronmonospace (TrueType)", valor);
  EXPECT_EQ(valor, "");
  rUTILgravarREGISTRO(chave, "Elronmonospace (TrueType)", "Elronmonospace.ttf");
  // Both the key and the value name change case between writing and reading, so the lookup has to
  // ignore case in both.
  rUTILlerREGISTRO(chave.toUpper(), "elronmonospace (truetype)", valor);
  EXPECT_EQ(valor, "Elronmonospace.ttf");
  EXPECT_EQ(rUTILarquivoREGISTRO(), DirLOCALsys + "REGISTRO.INI");
  EXPECT_TRUE(QFile::exists(rUTILarquivoREGISTRO()));
}

// A file is deleted at the second pass that sees it; source and form files never.
TEST_F(Pastas, TemporaryFilesGoAtTheirSecondPass) {
  const QString velho = criar(DirTEMPsys + "T1.tmp");
  const QString fonte = criar(DirTEMPsys + "Tunit.PAS");
  const QString fundo = criar(DirTEMPtempSYS + "Temp/T3");
  const QString outro = criar(DirTEMPsys + "A1.tmp");
  rUTILlimparTEMPORARIOs();
  // T1.tmp, Tunit.PAS and Temp/T3 are listed; A1.tmp is not, and it outlives all three passes. The
  // second pass deletes T1.tmp and T3, drops the source and lists T2.tmp; the third deletes T2.tmp
  // and lists the source again.
  EXPECT_EQ(TempVISTOsSYS.size(), 3);
  const QString novo = criar(DirTEMPsys + "T2.tmp");  // created between two passes
  EXPECT_TRUE(QFile::exists(velho));

  rUTILlimparTEMPORARIOs();
  EXPECT_FALSE(QFile::exists(velho));
  EXPECT_FALSE(QFile::exists(fundo));
  EXPECT_TRUE(QFile::exists(novo));
  EXPECT_TRUE(QFile::exists(fonte));
  EXPECT_EQ(TempVISTOsSYS, QStringList{DirTEMPsys + "T2.tmp"});  // the source left the list

  rUTILlimparTEMPORARIOs();
  EXPECT_FALSE(QFile::exists(novo));
  EXPECT_TRUE(QFile::exists(fonte));
  EXPECT_EQ(TempVISTOsSYS, QStringList{fonte});  // and came back
  EXPECT_TRUE(QFile::exists(outro));
}

// A misconfigured temporary folder never loses files: the root, the home folder and
// the program folder are refused, by any path that leads to them.
TEST_F(Pastas, CleanUpRefusesFoldersThatHoldUserFiles) {
  QTemporaryDir casa;
  // The environment belongs to the whole process, so the old HOME is kept here and put back at the
  // end for the tests that follow.
  const QByteArray homeAntes = qgetenv("HOME");
  qputenv("HOME", casa.path().toUtf8());
  // Both this name and Tabela.dat begin with T, like the files the clean-up does delete, so the
  // folder check has to save them, not their names.
  const QString naCasa = criar(casa.path() + "/Trabalho.odt");
  const QString noPrograma = criar(DirSYS + "Tabela.dat");
  QTemporaryDir atalhos;
  // A link gives the home folder a path that shares no text with it, so comparing strings would
  // not recognise it.
  QFile::link(casa.path(), atalhos.path() + "/casa");

  for (const QString& temporaria : {QString(), QString("/"), casa.path(), casa.path() + "/", atalhos.path() + "/casa/",
                                    DirSYS, DirSYS.chopped(1)}) {
    DirTEMPsys = temporaria;
    TempVISTOsSYS.clear();
    rUTILlimparTEMPORARIOs();
    // One pass would prove nothing, since a file survives its first sighting anyway. The list is
    // emptied before the two calls so that no case inherits sightings.
    rUTILlimparTEMPORARIOs();
    EXPECT_TRUE(TempVISTOsSYS.isEmpty()) << temporaria.toStdString();
    EXPECT_TRUE(QFile::exists(naCasa)) << temporaria.toStdString();
    EXPECT_TRUE(QFile::exists(noPrograma)) << temporaria.toStdString();
  }
  qputenv("HOME", homeAntes);
}

// A "Temp" link back to the folder itself ends the chain instead of seeing a file twice.
TEST_F(Pastas, CleanUpChainStopsAtAFolderMetAgain) {
  const QString arquivo = criar(DirTEMPsys + "T9");
  // The real folder has to go first, because a link cannot be created under a name already in use.
  QDir(DirTEMPtempSYS).removeRecursively();
  ASSERT_TRUE(QFile::link(DirTEMPsys, DirTEMPsys + "Temp"));
  rUTILlimparTEMPORARIOs();
  EXPECT_TRUE(QFile::exists(arquivo));
  // The file can be reached as T9 and as Temp/T9, yet it is listed once. A second sighting within
  // the same pass could be taken for a second pass and delete it too early.
  EXPECT_EQ(TempVISTOsSYS, QStringList{arquivo});
  rUTILlimparTEMPORARIOs();
  EXPECT_FALSE(QFile::exists(arquivo));
}

// The clean-up deletes only in the program's own temporary folder or one it made and
// marked; any other folder, a relative path or one tied to a data folder is refused,
// and the user is told once.
TEST_F(Pastas, CleanUpDeletesOnlyInTheProgramsOwnTemporaryFolder) {
  QTemporaryDir fora;
  const QString docs = fora.path() + "/Documentos/";
  const QString dados = fora.path() + "/Dados/";
  const QString config = fora.path() + "/.config/";
  const QString marcada = fora.path() + "/TempKovamar/";
  const QString dadosNaMarcada = fora.path() + "/TempComDados/";
  struct Caso {
    const char* nome;
    QString temporaria;
    QStringList arquivos;
    bool limpa;
    // Left empty when a case needs no set-up, so it is tested before the call: calling an empty
    // std::function throws.
    std::function<void()> preparar;
  };
  const QList<Caso> casos = {
      {"documents", docs, {"Tese.odt", "Trabalho_final.docx", "tabela.xls"}, false, {}},
      {"the data folder", dados, {"TABELAS.FDB"}, false, [&] { DirDADOSsys = dados; }},
      {"a settings folder", config, {"Tokens.json"}, false, {}},
      {"relative", "Temp/", {"T1.tmp"}, false, [&] { QDir::setCurrent(fora.path()); }},
      {"made and marked by the program",
       marcada,
       {"T2.tmp"},
       true,
       [&] {
         // This has to run before criar, which would otherwise make the folder itself and leave it
         // without the program's mark.
         rUTILdefinirPASTAS({DirSYS, {}, marcada, {}, {}});
       }},
      {"marked but holding a data folder",
       dadosNaMarcada,
       {"T3.tmp"},
       false,
       [&] {
         rUTILdefinirPASTAS({DirSYS, {}, dadosNaMarcada, {}, {}});
         ServidoresSYS.resize(2);
         // The data folder lies two levels below the temporary one and belongs to server 1, not to
         // DirDADOSsys. That is enough to refuse the whole folder, even for T3.tmp, which lies
         // outside Temp/Base/.
         ServidoresSYS[1].DirDADOS = dadosNaMarcada + "Temp/Base/";
         QDir().mkpath(ServidoresSYS[1].DirDADOS);
       }},
      {"the program's own holding a data folder",
       DirSYS + "Temp/",
       {"T4.tmp"},
       false,
       [&] {
         DirDADOSsys = DirSYS + "Temp/Dados/";
         QDir().mkpath(DirDADOSsys);
       }},
  };
  const QString dirDADOS = DirDADOSsys;
  const QString atual = QDir::currentPath();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.preparar) c.preparar();
    // The relative case has made fora the current folder, so "Temp/" stands for fora.path() +
    // "/Temp/". The files are created through the full path, while DirTEMPsys receives the
    // relative one.
    const QString base = QDir::isRelativePath(c.temporaria) ? fora.path() + "/" + c.temporaria : c.temporaria;
    QStringList criados;
    for (const QString& a : c.arquivos) criados << criar(base + a);
    DirTEMPsys = c.temporaria;
    TempVISTOsSYS.clear();
    rUTILlimparTEMPORARIOs();
    rUTILlimparTEMPORARIOs();
    for (const QString& a : criados) EXPECT_EQ(QFile::exists(a), !c.limpa) << a.toStdString();
    // Data folder, server list and current folder go back after each case; a data folder left over
    // could be the reason the next case is refused.
    DirDADOSsys = dirDADOS;
    ServidoresSYS.clear();
    QDir::setCurrent(atual);
  }
  // Six of the seven cases are refused, yet one message appears. It names docs, the folder of the
  // first case.
  ASSERT_EQ(boxes.requests().size(), 1) << "told once";
  EXPECT_TRUE(boxes.requests()[0].text.contains("NÃO SERÁ LIMPA")) << boxes.requests()[0].text.toStdString();
  EXPECT_TRUE(boxes.requests()[0].text.contains(docs));
}
