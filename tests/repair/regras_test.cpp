// The utility's small rules and its toolbox: folder names, wait lengths, the version
// marker, name confinement, candidate folders, password comparison, the manifest
// signature and the zip replacement.
#include "repair/ferramentas.h"
#include "repair/manifesto.h"
#include "repair/valores.h"
#include "core/seguranca/valoresinternos.h"
#include "tests/repair/saldrix_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include "platform/wait.h"

#include <zip.h>

// The drive prefix goes and the rest of the path is kept, so "E:\Sistemas\quintara2\" gives
// "Sistemas\quintara2\". A folder without the expected name in it, or an empty one, falls back to
// "Quintara\"; the lower-case row shows that the name is matched without regard to case.
TEST(SaldrixRegras, PastaEXEdoDirTRAB) {
  const struct {
    const char* DirTRAB;
    const char* PastaEXE;
  } casos[] = {
      {"C:\\Quintara\\", "Quintara\\"},
      {"D:\\Quintara\\", "Quintara\\"},
      {"C:\\Foo\\", "Quintara\\"},
      {"E:\\Sistemas\\quintara2\\", "Sistemas\\quintara2\\"},
      {"", "Quintara\\"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(rSALDRIXpastaEXE(QString::fromUtf8(c.DirTRAB)), QString::fromUtf8(c.PastaEXE)) << c.DirTRAB;
}

// Each limit belongs to the band below it: 70000000 bytes still give 0 seconds, one byte more
// gives 120. The rows therefore sit in pairs on both sides of a limit.
TEST(SaldrixRegras, SegundosPeloTamanhoDoBanco) {
  const struct {
    qint64 Tamanho;
    qint32 Segundos;
  } casos[] = {
      {0, 0},           {70000000, 0},    {70000001, 120},  {120000000, 120}, {120000001, 150},
      {170000000, 150}, {170000001, 180}, {210000000, 180}, {210000001, 210},
  };
  for (const auto& c : casos) EXPECT_EQ(rSALDRIXsegundosPARAtamanho(c.Tamanho), c.Segundos) << c.Tamanho;
}

// The marker has to open the text: "v=-=1" holds it further on and fails. The check rewrites its
// argument, dropping dots and line ends from a text that passes and leaving a refused one as it
// came.
TEST(SaldrixRegras, MarcaDaVersaoLidaPorFTP) {
  const struct {
    const char* Texto;
    bool Passa;
    const char* Limpo;
  } casos[] = {
      {"=-=3.1.0.5", true, "=-=3105"},
      {"=-=3.1.0.5\r\n", true, "=-=3105"},
      {"v=-=1", false, "v=-=1"},
      {"", false, ""},
  };
  for (const auto& c : casos) {
    QString t = QString::fromUtf8(c.Texto);
    EXPECT_EQ(rUTILtextoFTPconfere(FTPmodoMARCA, t), c.Passa) << c.Texto;
    EXPECT_EQ(t, QString::fromUtf8(c.Limpo));
  }
  // The other mode looks for markup instead of the marker, so a tagged text passes and a bare word
  // does not.
  QString html = QStringLiteral("<b>x</b>");
  EXPECT_TRUE(rUTILtextoFTPconfere(FTPmodoMARCACAO, html));
  QString simples = QStringLiteral("x");
  EXPECT_FALSE(rUTILtextoFTPconfere(FTPmodoMARCACAO, simples));
}

// Backslashes count as separators here too, since these names may be written the Windows way. A
// ".." part is refused even behind a folder ("a/../../b"), and so are a drive letter, a leading
// separator, a line break and "./".
TEST(SaldrixRegras, NomesConfinadosNaPastaDeTrabalho) {
  const struct {
    const char* Nome;
    bool Seguro;
  } casos[] = {
      {"gbak.exe", true},
      {"BitMAPs\\LogoTIPO\\Relatori.o\\Logo180.BMP", true},
      {"Schemas/a.sql", true},
      {"../../fora.txt", false},
      {"a/../../b", false},
      {"..", false},
      {"/etc/passwd", false},
      {"\\etc\\passwd", false},
      {"C:\\Windows\\x.dll", false},
      {"", false},
      {"a\nb", false},
      {"./a", false},
  };
  for (const auto& c : casos) EXPECT_EQ(rSALDRIXnomeSEGURO(QString::fromUtf8(c.Nome)), c.Seguro) << c.Nome;
}

// The list is edited in place and the text may match anywhere in an item: "/OLD" removes both
// "old/" and "OLDER/x/". Case is ignored for accented letters as well, yet the accent itself
// counts, so "água" removes "ÁGUA" and keeps "agua".
TEST(SaldrixRegras, RemoverItensPorConteudo) {
  ArrayString Pastas{"/d/BDados/",         "/d/BDados/old/",   "/d/BDados/Dia_01-02-24/", "/d/BDados/Filial/",
                     "/d/BDados/OLDER/x/", "/d/BDados/vazio/", "/d/BDados/Águas/"};
  for (const char* Fora : {"/VAZIO/", "/Dia_", "/OLD"}) rUTILremoverITENs(QString::fromLatin1(Fora), Pastas);
  EXPECT_EQ(Pastas, (ArrayString{"/d/BDados/", "/d/BDados/Filial/", "/d/BDados/Águas/"}));
  ArrayString Acentos{"/x/ÁGUA/", "/x/agua/", "/x/outra/"};
  rUTILremoverITENs(QStringLiteral("água"), Acentos);
  EXPECT_EQ(Acentos, (ArrayString{"/x/agua/", "/x/outra/"}));
}

TEST_F(SaldrixTest, SenhaDaManutencaoVemDoArmazem) {
  EXPECT_TRUE(rSALDRIXsenhaCONFERE(QStringLiteral("58716925")));
  // One digit short, one too many, a wrong last digit and a leading space: the comparison is exact
  // and trims nothing.
  for (const char* Errada : {"", "5871692", "587169250", "58716926", " 58716925"})
    EXPECT_FALSE(rSALDRIXsenhaCONFERE(QString::fromLatin1(Errada))) << Errada;
  // A password set in the store replaces the default; it is kept scrambled.
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAmanutencao, QStringLiteral("Nova#7")));
  EXPECT_TRUE(rSALDRIXsenhaCONFERE(QStringLiteral("Nova#7")));
  EXPECT_FALSE(rSALDRIXsenhaCONFERE(QStringLiteral("58716925")));
  EXPECT_FALSE(ler(rUTILarquivoVALORESinternos()).contains("Nova#7"));
  // An emptied password lets nobody in.
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAmanutencao, QString()));
  // Empty typed text equals the empty stored value, so equality alone must not be enough to pass.
  EXPECT_FALSE(rSALDRIXsenhaCONFERE(QString()));
}

// A TDateTime counts days from 30/12/1899, with the time as a fraction of a day: 43459 is
// 25/12/2018 and 50829 / 86400 is 14:07:09. The fraction is not exact in binary, so the seconds
// must not be cut short to 08.
TEST(SaldrixRegras, PastaDoDia) {
  // 25/12/2018 14:07:09
  const TDateTime Data = 43459.0 + (14 * 3600 + 7 * 60 + 9) / 86400.0;
  EXPECT_EQ(rUTILpastaDIA(Data), QStringLiteral("Dia_25-12-18_14.07.09/"));
}

TEST(SaldrixManifesto, AssinaturaVerificada) {
  ChaveTESTE chave, outra;
  const QByteArray m = linhaMANIFESTO("SEMPRE", "a.txt", "abc");
  const QByteArray assinatura = chave.assinar(m);
  EXPECT_TRUE(rSALDRIXassinaturaCONFERE(m, assinatura, chave.publica()));
  // One appended line breaks the signature, as do a foreign key, an empty signature and an empty
  // key below; each must give false.
  EXPECT_FALSE(rSALDRIXassinaturaCONFERE(m + "SEMPRE;b;1;00\n", assinatura, chave.publica()));
  EXPECT_FALSE(rSALDRIXassinaturaCONFERE(m, assinatura, outra.publica()));
  EXPECT_FALSE(rSALDRIXassinaturaCONFERE(m, QByteArray(), chave.publica()));
  EXPECT_FALSE(rSALDRIXassinaturaCONFERE(m, assinatura, QByteArray()));
}

TEST(SaldrixManifesto, LinhasRecusadas) {
  const QByteArray Texto = "# comentario\n\n" + linhaMANIFESTO("SEFALTAR", "gbak.exe", "x") +
                           linhaMANIFESTO("logo", "BitMAPs\\L\\a.BMP", "y", ".EXE") +
                           linhaMANIFESTO("SEMPRE", "../fora.txt", "z") + linhaMANIFESTO("QUALQUER", "b.txt", "z") +
                           "SEMPRE;c.txt;abc;00\n";
  // The comment and the blank line are neither entries nor refusals. The three refused are the
  // name leaving the folder, the unknown mode and the line ending in "abc;00"; a bad line does not
  // discard the good ones.
  const Manifesto m = rSALDRIXlerMANIFESTO(Texto);
  ASSERT_EQ(m.Entradas.size(), 2);
  EXPECT_EQ(m.Entradas[0].modo, EntradaMANIFESTO::SeFALTAR);
  EXPECT_EQ(m.Entradas[1].modo, EntradaMANIFESTO::Logo);
  EXPECT_EQ(m.Entradas[1].Nome, QStringLiteral("BitMAPs/L/a.BMP"));
  EXPECT_EQ(m.Entradas[1].Sufixo, QStringLiteral(".EXE"));
  // The lookup ignores case and takes either separator, though the entry keeps its own spelling
  // with forward slashes.
  EXPECT_TRUE(m.entrada(QStringLiteral("bitmaps\\l\\A.bmp")));
  EXPECT_EQ(m.Recusadas.size(), 3);
}

namespace {

// Entry names go in as given, which lets a test build archives with "../" or absolute names. A
// failed ASSERT leaves only this helper, not the test that called it.
void criarZIP(const QString& Arquivo, const QList<QPair<QByteArray, QByteArray>>& Entradas) {
  int Erro = 0;
  zip_t* z = zip_open(QFile::encodeName(Arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &Erro);
  ASSERT_TRUE(z);
  for (const auto& e : Entradas) {
    // libzip reads the buffer only at zip_close and then releases it with free(), as the last
    // argument 1 asks, so it needs a malloc block of its own.
    char* Copia = static_cast<char*>(malloc(static_cast<size_t>(e.second.size())));
    memcpy(Copia, e.second.constData(), static_cast<size_t>(e.second.size()));
    zip_source_t* s = zip_source_buffer(z, Copia, static_cast<zip_uint64_t>(e.second.size()), 1);
    ASSERT_GE(zip_file_add(z, e.first.constData(), s, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

}  // namespace

TEST(SaldrixZIP, DescompactarTrocaComCopia) {
  QTemporaryDir d;
  const QString Alvo = d.filePath("kovamar");
  gravar(Alvo, "antigo");
  // A missing archive leaves the target alone.
  EXPECT_FALSE(rZIPdescompactar(d.filePath("nada.zip"), Alvo));
  EXPECT_EQ(ler(Alvo), QByteArray("antigo"));
  // An archive without the target's entry leaves it too.
  criarZIP(d.filePath("outro.zip"), {{"outro", "x"}});
  EXPECT_FALSE(rZIPdescompactar(d.filePath("outro.zip"), Alvo));
  EXPECT_EQ(ler(Alvo), QByteArray("antigo"));
  // The new build takes its place; the old one stays as the copy.
  criarZIP(d.filePath("k.zip"), {{"kovamar", "novo"}});
  EXPECT_TRUE(rZIPdescompactar(d.filePath("k.zip"), Alvo));
  EXPECT_EQ(ler(Alvo), QByteArray("novo"));
  EXPECT_EQ(ler(Alvo + ".COPY"), QByteArray("antigo"));
  EXPECT_FALSE(QFileInfo::exists(Alvo + ".NOVO"));
}

TEST(SaldrixZIP, EntradasForaDaPastaNuncaEscritas) {
  QTemporaryDir d;
  QDir().mkpath(d.filePath("w/a"));
  criarZIP(d.filePath("mau.zip"), {{"../fora.txt", "x"}, {"/tmp/abs.txt", "y"}});
  // The target shares its last name with the entry "../fora.txt", so a match on that part alone
  // would show here. The nested "w/a" keeps a stray write inside the temporary folder, at
  // "w/fora.txt", where it is looked for below.
  EXPECT_FALSE(rZIPextrair(d.filePath("mau.zip"), d.filePath("w/a/fora.txt")));
  EXPECT_FALSE(rZIPextrair(d.filePath("mau.zip"), d.filePath("w/a/abs.txt")));
  EXPECT_FALSE(QFileInfo::exists(d.filePath("w/fora.txt")));
  EXPECT_FALSE(QFileInfo::exists(d.filePath("w/a/fora.txt")));
  EXPECT_FALSE(QFileInfo::exists(d.filePath("w/a/abs.txt")));
  // A corrupt archive gives nothing.
  gravar(d.filePath("ruim.zip"), "PK\x03\x04 not a zip at all");
  EXPECT_FALSE(rZIPextrair(d.filePath("ruim.zip"), d.filePath("w/a/x")));
}

TEST_F(SaldrixTest, ProgramaSemJanelaIniciadoDeNovo) {
  // A program whose window never appears is checked twice (n = 0), then started once
  // more on the same handle.
  gravar(DirSYS + "semjanela",
         QString("#!/bin/sh\necho x >> '%1'\nexec sleep 30\n").arg(DirSYS + "inicios.log").toUtf8());
  // Without the execute permission the script could not be started at all.
  QFile::setPermissions(DirSYS + "semjanela", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcess p;
  EXPECT_TRUE(rUTILexecutarEaguardar(p, DirSYS + "semjanela", "Janela que não existe", 0));
  // The second start may return before its shell has written the line, so the log is awaited for
  // up to five seconds.
  platform::pumpUntil([&] { return linhas(DirSYS + "inicios.log").size() >= 2; }, 5000);
  EXPECT_EQ(linhas(DirSYS + "inicios.log").size(), 2);
  // The script ends in exec, so the sleep has taken over the shell's process and the kill below
  // reaches it directly.
  EXPECT_EQ(p.state(), QProcess::Running);
  p.kill();
  p.waitForFinished(3000);
}
