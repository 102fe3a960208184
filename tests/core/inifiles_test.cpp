/*
 * Checks reading and writing of INI and text files on real files in the fixture's folder,
 * comparing raw bytes and permission bits. Files hold the Windows code page and texts come back as
 * QString, with line ends kept. Read calls fill an output argument and write calls for texts
 * return success, while failures may also show a message box, recorded in boxes. Database
 * extensions and their removal from names are covered as well.
 */
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray conteudo(const QString& arquivo) {
  QFile f(arquivo);
  // A file that cannot be opened gives the same empty result as an empty one.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void criar(const QString& arquivo, const QByteArray& bytes) {
  QFile f(arquivo);
  // A failed ASSERT leaves just this helper; the calling test goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

unsigned modo(const QString& arquivo) {
  struct stat st;
  // Masks the mode down to the nine permission bits; a file that cannot be examined gives 0.
  return ::stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

}  // namespace

using ArquivosINI = SistemaTest;
using ArquivosTXT = SistemaTest;

TEST_F(ArquivosINI, SystemFileRoundTripsAndIsPrivate) {
  EXPECT_EQ(rUTILarquivoINIsistema(), DirSYS + "Rodavo2.INI");
  // The value itself holds equal signs, so a line must be split at the first one only.
  rUTILgravarINIsistema("SISTEMA", "MENUS", "MenuSYS\\==\\Cadastro\\==\\");
  rUTILgravarINIsistema("SISTEMA", "Mascara", "99.999.999/9999-99;999.999.999-99");
  EXPECT_EQ(modo(caminho("Rodavo2.INI")), 0600u);
  EXPECT_EQ(conteudo(caminho("Rodavo2.INI")),
            "[SISTEMA]\r\nMENUS=MenuSYS\\==\\Cadastro\\==\\\r\n"
            "Mascara=99.999.999/9999-99;999.999.999-99\r\n");

  // The old text shows that each read overwrites its output, even for a key that does not exist.
  QString valor = "lixo";
  // Section and key are found whatever their case, although the file keeps them as first written.
  rUTILlerINIsistema("sistema", "menus", valor);
  EXPECT_EQ(valor, "MenuSYS\\==\\Cadastro\\==\\");
  rUTILlerINIsistema("Sistema", "MASCARA", valor);
  EXPECT_EQ(valor, "99.999.999/9999-99;999.999.999-99");
  rUTILlerINIsistema("SISTEMA", "NaoExiste", valor);
  EXPECT_EQ(valor, "");

  // The system file is private under any path that names it.
  rUTILgravarINI(caminho("RODAVO2.ini"), "S", "K", "v");
  // The name is compared without regard to case, so this spelling also gets owner-only access.
  EXPECT_EQ(modo(caminho("RODAVO2.ini")), 0600u);
}

TEST_F(ArquivosINI, BlankValuesAreReadAgainAndMissingFilesReadEmpty) {
  criar(caminho("x.ini"), "[S]\r\nZerado=0,00\r\nData=  /  /  \r\nNome=Ana\r\n");
  QString valor;
  rUTILlerINI(caminho("x.ini"), "S", "zerado", valor);
  EXPECT_EQ(valor, "0,00");  // the second read finds the same text
  rUTILlerINI(caminho("x.ini"), "S", "data", valor);
  // Blanks at both ends are trimmed while those between the slashes stay, so an empty date does
  // not read as an empty text.
  EXPECT_EQ(valor, "/  /");
  rUTILlerINI(caminho("x.ini"), "s", "NOME", valor);
  EXPECT_EQ(valor, "Ana");

  valor = "lixo";
  rUTILlerINI(caminho("nao-existe.ini"), "S", "Nome", valor);
  EXPECT_EQ(valor, "");
}

TEST_F(ArquivosINI, OtherFilesArePrivateOnlyWhenAsked) {
  rUTILgravarINI(caminho("Config.INI"), "S_G", "Largura", "10");
  EXPECT_EQ(conteudo(caminho("Config.INI")), "[S_G]\r\nLargura=10\r\n");
  rUTILgravarINI(caminho("Senhas.INI"), "S", "SENHA", "x", true);
  EXPECT_EQ(modo(caminho("Senhas.INI")), 0600u);

  // A write that cannot happen is dropped without a trace.
  rUTILgravarINI(caminho("falta/x.INI"), "S", "K", "v");
  EXPECT_FALSE(QFile::exists(caminho("falta/x.INI")));
  EXPECT_TRUE(boxes.requests().isEmpty());
}

TEST_F(ArquivosTXT, ReadsWindowsTextWholeOrLimited) {
  criar(caminho("a.txt"), "abcdef");
  QString texto;
  rUTILlerTXTlimite(caminho("a.txt"), 3, texto);
  EXPECT_EQ(texto, "abc");
  // A limit of 0 means no limit.
  rUTILlerTXTlimite(caminho("a.txt"), 0, texto);
  EXPECT_EQ(texto, "abcdef");

  // The bytes E7 and E3 are ç and ã in the Windows code page; read as UTF-8 they would be invalid.
  criar(caminho("b.txt"), "Loca\xE7\xE3o\r\nlinha 2\r\n");
  rUTILlerTXT(caminho("b.txt"), texto);
  EXPECT_EQ(texto, "Locação\r\nlinha 2\r\n");
  rUTILlerTXTtodo(caminho("b.txt"), texto);
  EXPECT_EQ(texto, "Locação\r\nlinha 2\r\n");
  rUTILlerTXTmemo(caminho("b.txt"), texto);
  EXPECT_EQ(texto, "Locação\r\nlinha 2\r\n");
  rUTILlerTXTsemMSG(caminho("b.txt"), texto);
  EXPECT_EQ(texto, "Locação\r\nlinha 2\r\n");
  rUTILlerTXTcontrole(caminho("b.txt"), 4, false, texto);
  EXPECT_EQ(texto, "Loca");

  // A missing file must clear the output, or the caller would go on with the text of an earlier
  // read.
  texto = "lixo";
  rUTILlerTXT(caminho("falta.txt"), texto);
  EXPECT_EQ(texto, "");
  texto = "lixo";
  rUTILlerTXTsemMSG(caminho("falta.txt"), texto);
  EXPECT_EQ(texto, "");
  texto = "lixo";
  rUTILlerTXTmemo(caminho("falta.txt"), texto);
  EXPECT_EQ(texto, "");
}

// The length of 8 is given because the sample contains zero bytes, at which a plain C string would
// end. The literal is split so that the digit 0 is not swallowed by the escape before it.
TEST_F(ArquivosTXT, ATextWithoutValueIsReadAgainByItsMark) {
  // UTF-16 with its mark: read plainly it has no letter or digit worth a value.
  criar(caminho("u16.txt"), QByteArray("\xFF\xFE"
                                       "0\0,\0"
                                       "0\0",
                                       8));
  QString texto;
  rUTILlerTXTsemMSG(caminho("u16.txt"), texto);
  EXPECT_EQ(texto, "0,0");
}

TEST_F(ArquivosTXT, WritesReplaceOrAppendInWindowsCodePage) {
  const QString a = caminho("c.txt");
  EXPECT_TRUE(rUTILgravarTXTmodo(a, "um ", false));  // created when missing
  // False appends, so "um " and "dois" end up joined; true replaces the content, as the later
  // calls show.
  EXPECT_TRUE(rUTILgravarTXTmodo(a, "dois", false));
  EXPECT_EQ(conteudo(a), "um dois");
  EXPECT_TRUE(rUTILgravarTXT(a, "ação\r\n"));
  EXPECT_EQ(conteudo(a), "a\xE7\xE3o\r\n");
  EXPECT_TRUE(rUTILgravarTXTsemMSG(a, "fim", true));
  EXPECT_EQ(conteudo(a), "fim");

  // The missing folder is not created; the write just reports false.
  EXPECT_FALSE(rUTILgravarTXTsemMSG(caminho("falta/d.txt"), "x", true));
  EXPECT_FALSE(rUTILgravarTXTmodo(caminho("falta/d.txt"), "x", false));
}

TEST_F(ArquivosTXT, ProtectedWritesOverReadOnlyFiles) {
  const QString a = caminho("p.txt");
  EXPECT_TRUE(rUTILgravarTXTprotegido(a, "um", true));
  // 0222 covers the write bits of owner, group and others: the flag leaves the file read-only for
  // all three.
  EXPECT_EQ(modo(a) & 0222, 0u);
  // The file is read-only by now, so the call has to lift that, write, and set it again.
  EXPECT_TRUE(rUTILgravarTXTprotegido(a, "dois", true));
  EXPECT_EQ(conteudo(a), "dois");
  EXPECT_EQ(modo(a) & 0222, 0u);
  EXPECT_TRUE(rUTILgravarTXTprotegido(a, "tres", false));
  EXPECT_EQ(conteudo(a), "tres");
  // Without the flag the owner can write again, although the file was read-only before the call.
  EXPECT_NE(modo(a) & 0200, 0u);

  const QString f = caminho("f.txt");
  EXPECT_TRUE(rUTILgravarTXTforcado(f, "x", true));
  EXPECT_TRUE(rUTILgravarTXTforcado(f, "y", true));
  EXPECT_EQ(conteudo(f), "y");
  EXPECT_EQ(modo(f) & 0222, 0u);
}

TEST(ExtensoesBD, KindsAndNames) {
  EXPECT_EQ(rUTILextensaoBD(IsFireBIRD), "FDB");
  EXPECT_EQ(rUTILextensaoBD(IsInterBASE), "GDB");
  EXPECT_EQ(rUTILextensaoBD(IsPARADOX), "DB");
  EXPECT_EQ(rUTILextensaoBD(IsACCESS), "MDB");
  EXPECT_EQ(rUTILextensaoBD(IsSqLite), "DB");
  // A server database has no file of its own kind here, so the extension is empty.
  EXPECT_EQ(rUTILextensaoBD(IsMySQL), "");
  EXPECT_EQ(rUTILextensaoBD(IsClientDATAset), "");

  struct Caso {
    const char* nome;
    const char* sem;
  } casos[] = {
      {"fPedi.DB", "fPedi"},
      {"fNotaFDB", "fNota"},
      {"fCliente", "fCliente"},
      {"fPedi.db", "fPedi"},
      {"fX.Y.GDB", "fX"},
      {"fPedi.mdb", "fPedi"},
      {"", ""},
      // Short names are names, not extensions.
      {"D", "D"},
      {"db", "db"},
      {"SQL", "SQL"},
      {"D.DB", "D"},
  };
  // The extension goes even without its dot, as in "fNotaFDB", and with dots the name is cut at
  // the first: "fX.Y.GDB" becomes "fX". A name that is nothing but an extension, such as "SQL",
  // stays whole.
  for (const auto& c : casos) EXPECT_EQ(rUTILsemEXTENSAO(c.nome), c.sem) << c.nome;
}

TEST_F(ArquivosTXT, FailuresAreToldExceptWhereTheCallerAsksForSilence) {
  QString texto = "antes";
  rUTILlerTXT(caminho("naoexiste.txt"), texto);
  // The output is emptied in addition to the message, so a caller can also tell by the text.
  EXPECT_TRUE(texto.isEmpty());
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].text, "Não foi POSSIVEL LER O ARQUIVO " + caminho("naoexiste.txt"));

  const QString semPASTA = caminho("sem/pasta/a.txt");
  EXPECT_FALSE(rUTILgravarTXTmodo(semPASTA, "x", true));
  ASSERT_EQ(boxes.requests().size(), 2);
  EXPECT_EQ(boxes.requests()[1].text, "Não foi POSSIVEL GRAVAR O ARQUIVO " + semPASTA);

  EXPECT_FALSE(rUTILgravarTXTsemMSG(semPASTA, "x", true));
  IniciouSYS = 0;  // before start-up a failed read says nothing
  rUTILlerTXT(caminho("naoexiste.txt"), texto);
  // Still two: neither the silent write nor the read with IniciouSYS at 0 added a box.
  EXPECT_EQ(boxes.requests().size(), 2);
}
