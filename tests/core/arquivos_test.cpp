/*
 * Checks the file helpers against a real temporary folder: splitting paths, creating folders,
 * copying, deleting, moving and listing by mask. Tests lay out files with criar() and then look at
 * the disk through ler() and nomes(), so a helper is judged by what it left behind as well as by
 * its answer. Many cases turn on the read-only mark set by soLEITURA(), which several helpers
 * respect unless told otherwise. Within a test the steps build on each other: files left by one
 * call are part of what the next one finds.
 */
#include "core/arquivos/arquivos.h"

#include "core/estado/state.h"
#include "platform/paths.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class Arquivos : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    // pasta ends in "/", which lets every test write pasta + "name" without a separator.
    pasta = platform::withSlash(area.path());
  }
  // Writes a file under the test folder; answers its path.
  QString criar(const QString& nome, const QByteArray& conteudo = "x") {
    const QString caminho = pasta + nome;
    // The name may carry subfolders, as "A/x.TXT" does; they are created on the way.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    // The file is closed as f goes out of scope, so the contents are on disk before the caller
    // uses the path.
    return caminho;
  }
  static QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    // A missing file reads as empty, the same as one with no contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void soLEITURA(const QString& caminho) {
    QFile::setPermissions(caminho, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  // Hidden files are included, folders and their contents are not.
  QStringList nomes(const QString& sub = QString()) const {
    return QDir(pasta + sub).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  // Removes its folder when destroyed; each test has its own fixture object and so its own folder.
  QTemporaryDir area;
  QString pasta;
};

}  // namespace

TEST_F(Arquivos, PathsSplitIntoFoldersAndLevels) {
  struct Caso {
    QString caminho, resultado, semBarra;
    bool existe;
  };
  // The second case shows the clean-up: outer blanks go and the double blank in "a  b" becomes
  // one. The last field expects true only where the folder is really there.
  const Caso casos[] = {
      {"", "", "", false},
      {"  " + pasta + "a  b/ ", pasta + "a b/", pasta + "a b", false},
      {pasta, pasta, pasta.chopped(1), true},
      {pasta.chopped(1), pasta, pasta.chopped(1), true},
      {"C:\\x\\", "C:/x/", "C:/x", false},
      {"d", "d/", "d", false},  // no drive letters here
  };
  for (const Caso& c : casos) {
    BooSTR b;
    // Starts as true so that the false cases prove the function sets it, not merely leaves it
    // alone.
    b.Verdadeiro = true;
    rUTILsepararPATH(c.caminho, b);
    EXPECT_EQ(b.Resultado, c.resultado) << c.caminho.toStdString();
    EXPECT_EQ(b.SemBARRA, c.semBarra) << c.caminho.toStdString();
    EXPECT_EQ(b.Verdadeiro, c.existe) << c.caminho.toStdString();
  }
  ArrayString partes;
  rUTILpartesPATH(partes, "/a/b");
  // The root is a level of its own and each level keeps its "/", so joining the parts gives the
  // path back.
  EXPECT_EQ(partes, (QStringList{"/", "a/", "b/"}));
  rUTILpartesPATH(partes, "a\\b\\");
  EXPECT_EQ(partes, (QStringList{"a/", "b/"}));
  rUTILpartesPATH(partes, "");
  EXPECT_TRUE(partes.isEmpty());
  EXPECT_TRUE(rUTILpastaEXISTE(pasta));
  EXPECT_FALSE(rUTILpastaEXISTE(criar("arquivo")));
  EXPECT_FALSE(rUTILpastaEXISTE(""));
}

TEST_F(Arquivos, FoldersAreCreatedLevelByLevel) {
  // True means that something was created, not that the folder exists: the same path answers false
  // the second time.
  EXPECT_TRUE(rUTILcriarPASTAs(pasta + "um/dois/tres"));
  EXPECT_TRUE(QFileInfo(pasta + "um/dois/tres").isDir());
  EXPECT_FALSE(rUTILcriarPASTAs(pasta + "um/dois/tres/"));  // nothing to create
  EXPECT_FALSE(rUTILcriarPASTAs(""));
}

TEST_F(Arquivos, CopyReplacesOnlyWhenAskedAndNeverAReadOnlyFile) {
  const QString origem = criar("origem.txt", "novo");
  const QString alvo = criar("alvo.txt", "velho");
  // The last argument decides about a target that exists: 0 keeps it, 1 replaces it.
  EXPECT_FALSE(rUTILcopiarARQUIVO(origem, alvo, 0));
  EXPECT_EQ(ler(alvo), "velho");
  EXPECT_TRUE(rUTILcopiarARQUIVO(origem, alvo, 1));
  EXPECT_EQ(ler(alvo), "novo");
  EXPECT_TRUE(rUTILcopiarARQUIVO(origem, pasta + "outro.txt", 0));
  EXPECT_FALSE(rUTILcopiarARQUIVO(pasta + "falta.txt", alvo, 1));
  EXPECT_FALSE(rUTILcopiarARQUIVO(origem, origem, 1));
  // Copying does not create the target's folder; rUTILsubstituirARQUIVO below does.
  EXPECT_FALSE(rUTILcopiarARQUIVO(origem, pasta + "nao/existe/x.txt", 1));

  const QString protegido = criar("protegido.txt", "velho");
  soLEITURA(protegido);
  EXPECT_FALSE(rUTILcopiarARQUIVO(origem, protegido, 1));
  EXPECT_EQ(ler(protegido), "velho");
  // The replacement goes through whatever holds the target, folder included.
  EXPECT_TRUE(rUTILsubstituirARQUIVO(origem, protegido));
  EXPECT_EQ(ler(protegido), "novo");
  EXPECT_TRUE(rUTILsubstituirARQUIVO(origem, pasta + "nova/pasta/x.txt"));
  EXPECT_EQ(ler(pasta + "nova/pasta/x.txt"), "novo");
  // A failed replacement leaves the target's contents as they were and no ".CPY" file beside it.
  EXPECT_FALSE(rUTILsubstituirARQUIVO(pasta + "falta.txt", alvo));
  EXPECT_EQ(ler(alvo), "novo");
  EXPECT_FALSE(QFile::exists(alvo + ".CPY"));
}

TEST_F(Arquivos, DeletingRespectsTheReadOnlyMarkUnlessCleared) {
  const QString arquivo = criar("ro.txt");
  soLEITURA(arquivo);
  // On Unix the right to delete comes from the folder, not the file, so this refusal has to come
  // from the helper looking at the mark itself.
  EXPECT_FALSE(rUTILapagarARQUIVO(arquivo, false));
  EXPECT_TRUE(QFile::exists(arquivo));
  EXPECT_TRUE(rUTILapagarARQUIVO(arquivo, true));
  EXPECT_FALSE(QFile::exists(arquivo));
  EXPECT_FALSE(rUTILapagarARQUIVO(arquivo, true));  // already gone
  QDir().mkpath(pasta + "sub");
  EXPECT_FALSE(rUTILapagarARQUIVO(pasta + "sub", true));
  EXPECT_TRUE(QFileInfo(pasta + "sub").isDir());

  // A file that stays is moved aside under a random name, freeing its own.
  const QString preso = criar("preso.dat", "conteudo");
  soLEITURA(preso);
  // Answers false because the file was not deleted, although its name is now free and its contents
  // live on under UltimoNOMEaleatorio.
  EXPECT_FALSE(rUTILapagarEcopia(preso, false, true));
  EXPECT_FALSE(QFile::exists(preso));
  const QStringList resto = nomes();
  ASSERT_EQ(resto.size(), 1);
  EXPECT_EQ(resto[0], UltimoNOMEaleatorio);
  EXPECT_FALSE(resto[0].contains('.'));
  EXPECT_EQ(ler(pasta + resto[0]), "conteudo");

  const QString forcado = criar("forcado.txt");
  soLEITURA(forcado);
  EXPECT_TRUE(rUTILapagarFORCADO(forcado));
  EXPECT_FALSE(QFile::exists(forcado));
  // Success here means that the name is free afterwards, so a file that never existed counts;
  // rUTILapagarARQUIVO answers false for one already gone.
  EXPECT_TRUE(rUTILapagarFORCADO(pasta + "nunca.txt"));
}

TEST_F(Arquivos, MasksDeleteAndMoveOnlyTheirFiles) {
  criar("a.TXT");
  criar("b.txt");
  criar("c.ini");
  criar(".oculto.txt");
  soLEITURA(criar("ro.txt"));
  criar("sub/d.txt");
  // "*.TXT" also takes b.txt, so case does not matter. With false, hidden and read-only files
  // stay; with true they go too. Neither call enters "sub".
  rUTILapagarMASCARA(pasta.chopped(1), "*.TXT", false);  // the folder's "/" is optional
  EXPECT_EQ(nomes(), (QStringList{".oculto.txt", "c.ini", "ro.txt"}));
  rUTILapagarMASCARA(pasta, "*.txt", true);
  EXPECT_EQ(nomes(), QStringList{"c.ini"});
  EXPECT_TRUE(QFile::exists(pasta + "sub/d.txt"));

  criar("A/x.TXT", "x");
  criar("A/y.txt", "y");
  criar("A/z.doc");
  QDir().mkpath(pasta + "B");
  criar("B/renx.TXT", "ocupado");
  // Each file moves with "ren" put before its name, so y.txt becomes reny.txt; x.TXT stays behind
  // because renx.TXT is already there.
  rUTILrenomearMASCARA(pasta + "A", pasta + "B", "*.TXT");
  EXPECT_EQ(nomes("A"), (QStringList{"x.TXT", "z.doc"}));  // its target was taken
  EXPECT_EQ(nomes("B"), (QStringList{"renx.TXT", "reny.txt"}));
  EXPECT_EQ(ler(pasta + "B/renx.TXT"), "ocupado");
  EXPECT_TRUE(rUTILrenomearARQUIVO(pasta + "A/x.TXT", pasta + "B/outro.TXT"));
  EXPECT_FALSE(rUTILrenomearARQUIVO(pasta + "A/z.doc", pasta + "B/outro.TXT"));
}

TEST_F(Arquivos, ListingsByMaskKindNameAndSize) {
  criar("T1");
  criar("t2.tmp", "12345");
  criar("Tb.log", "123");
  criar("aT.tmp");
  criar(".Toculto");
  soLEITURA(criar("Tro.txt"));
  criar("Tpasta/x");
  QStringList lista{"lixo"};
  rUTILlistarARQUIVOs(pasta, "T*.*", lista);
  // The old entry "lixo" is gone, T1 matches "T*.*" without having a dot, and the order ignores
  // case. The hidden file, the read-only file and the folder are left out.
  EXPECT_EQ(lista, (QStringList{"T1", "t2.tmp", "Tb.log"}));
  rUTILlistarARQUIVOsTIPO(pasta, "*T*", false, lista);
  EXPECT_EQ(lista, (QStringList{"aT.tmp", "T1", "t2.tmp", "Tb.log"}));
  // True adds the hidden and the read-only files, still no folders.
  rUTILlistarARQUIVOsTIPO(pasta, "*T*", true, lista);
  EXPECT_EQ(lista, (QStringList{".Toculto", "aT.tmp", "T1", "t2.tmp", "Tb.log", "Tro.txt"}));
  // A semicolon separates masks, and their matches come back as one sorted list.
  rUTILlistarARQUIVOs(pasta, "*.TMP;*.log", lista);
  EXPECT_EQ(lista, (QStringList{"aT.tmp", "t2.tmp", "Tb.log"}));
  rUTILlistarARQUIVOs(pasta, "T?.*", lista);
  EXPECT_EQ(lista, (QStringList{"T1", "t2.tmp", "Tb.log"}));
  rUTILlistarARQUIVOs(pasta + "falta", "*.*", lista);
  EXPECT_TRUE(lista.isEmpty());
  ArrayString ordem;
  rUTILlistarARQUIVOsORDEM(pasta, "*.tmp", ordem);
  EXPECT_EQ(ordem, (QStringList{"aT.tmp", "t2.tmp"}));

  AArrayString linhas;
  rUTILlistarARQUIVOsTAMANHO(pasta, "T*.*", true, linhas);
  ASSERT_EQ(linhas.size(), 3);
  // Sizes are text padded to 30 digits, so that text order is number order. With true the rows go
  // by size, 1, 3 and 5, which puts Tb.log before t2.tmp.
  EXPECT_EQ(linhas[0], (QStringList{"T1", QString(29, '0') + "1"}));
  EXPECT_EQ(linhas[1][0], "Tb.log");
  EXPECT_EQ(linhas[2], (QStringList{"t2.tmp", QString(29, '0') + "5"}));
  // With false the rows follow the order of the masks, the ".log" file first, and go by name
  // within each mask.
  rUTILlistarARQUIVOsMASCARAs(pasta, {"*.log", "*.tmp"}, linhas, false);
  ASSERT_EQ(linhas.size(), 3);
  EXPECT_EQ(linhas[0][0], "Tb.log");
  EXPECT_EQ(linhas[1][0], "aT.tmp");
  EXPECT_EQ(linhas[2][0], "t2.tmp");

  EXPECT_EQ(rUTILtamanhoARQUIVO(pasta + "t2.tmp"), 5);
  // A missing file and a folder both answer 0, so 0 does not prove that an empty file exists.
  EXPECT_EQ(rUTILtamanhoARQUIVO(pasta + "falta"), 0);
  EXPECT_EQ(rUTILtamanhoARQUIVO(pasta + "Tpasta"), 0);
}

TEST_F(Arquivos, FolderCopyTakesMatchingFilesAndFolders) {
  criar("origem/a.txt", "a");
  criar("origem/b.ini", "b");
  criar("origem/sub.txt/c.ini", "c");
  criar("destino/a.txt", "velho");
  // The mask is applied to the names directly in the source folder. "sub.txt" is a folder that
  // matches, so it is taken with its contents, c.ini included, while b.ini beside it is not.
  EXPECT_EQ(rUTILcopiarPASTA(pasta + "origem", "*.txt", pasta + "destino"), 0);
  EXPECT_EQ(ler(pasta + "destino/a.txt"), "a");
  EXPECT_FALSE(QFile::exists(pasta + "destino/b.ini"));
  EXPECT_EQ(ler(pasta + "destino/sub.txt/c.ini"), "c");
  // A source that does not exist is no error: it is created empty along with the target, and the
  // answer is still 0.
  EXPECT_EQ(rUTILcopiarPASTA(pasta + "nova", "*.*", pasta + "copia"), 0);
  EXPECT_TRUE(QFileInfo(pasta + "nova").isDir());
  EXPECT_TRUE(QFileInfo(pasta + "copia").isDir());
}
