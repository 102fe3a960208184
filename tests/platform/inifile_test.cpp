/*
 * Runs IniFile against real files in a temporary folder and checks both the values it returns and
 * the exact bytes it leaves on disk. A typical test puts bytes down with writeRaw or setValue,
 * goes through IniFile, then compares with value, readRaw, inode or mode. Expected bytes are
 * spelled as Windows-1252 escapes, while accented literals given to IniFile are UTF-8, so the two
 * notations must not be mixed. IniFile keeps a cache shared by its objects, which is why the
 * fixture clears it before a test and why some tests clear it again to force a fresh parse.
 */
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using platform::IniFile;

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own empty
// folder. The helpers go around IniFile on purpose: what they write or read does not pass through
// its cache.
class IniFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The call needs no object, so the cache belongs to the process and would outlive the test
    // that filled it.
    IniFile::clearCache();
  }
  QString path(const QString& name = QStringLiteral("Rodavo2.INI")) const { return dir.filePath(name); }
  // Truncating rewrites an existing file in place, so its inode stays the same, unlike a write
  // made through IniFile. The bytes are flushed when f is destroyed on return. A failed ASSERT
  // here leaves only this helper, and the calling test goes on.
  void writeRaw(const QString& p, const QByteArray& bytes) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // An unopenable file also gives an empty array, so a comparison with empty bytes cannot tell a
  // missing file from an empty one.
  QByteArray readRaw(const QString& p) const {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Gives only the nine permission bits, or 0 when stat fails, so a missing file cannot pass a
  // check for 0600 or 0644.
  static unsigned mode(const QString& p) {
    struct stat st;
    return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
  }
  // Tells a replaced file from one rewritten in place or left alone: a rename over the path brings
  // another inode number. Gives 0 when stat fails.
  static ino_t inode(const QString& p) {
    struct stat st;
    return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_ino : 0;
  }

  // Deletes the folder and its contents when the fixture is destroyed, so tests need no clean-up
  // of their own.
  QTemporaryDir dir;
};

}  // namespace

TEST_F(IniFileTest, SectionsAndKeysIgnoreCase) {
  writeRaw(path(), "[Sistema]\r\nDirTrab=C:\\Quintara\\\r\n[Configuração]\r\nDescrição=x\r\n");
  IniFile ini(path());
  EXPECT_EQ(ini.value("SISTEMA", "dirtrab"), "C:\\Quintara\\");
  EXPECT_EQ(ini.value("sistema", "DIRTRAB"), "C:\\Quintara\\");
  EXPECT_EQ(ini.value("CONFIGURAÇÃO", "DESCRIÇÃO"), "x");

  // A write under another spelling changes the existing key, keeping its spelling.
  ASSERT_TRUE(ini.setValue("SISTEMA", "DIRTRAB", "D:\\"));
  // The accented names went in as UTF-8 and come out as single bytes E7 and E3, although only
  // DirTrab was set: a write encodes the whole file again.
  EXPECT_EQ(readRaw(path()), "[Sistema]\r\nDirTrab=D:\\\r\n[Configura\xE7\xE3o]\r\nDescri\xE7\xE3o=x\r\n");
}

TEST_F(IniFileTest, ValuesRoundTripByteForByte) {
  // Each text holds something a parser could take for syntax or trim: backslashes at the end, "="
  // inside the value, a leading "[" or ";", outer blanks, paired and unpaired quotes, and the
  // empty string.
  const QStringList values = {
      "MenuSYS\\==\\Cadastro\\==\\Pedidos\\==\\",
      "99.999.999/9999-99;999.999.999-99",
      "a,b,c",
      "C:\\Quintara\\Dados\\",
      "\\\\servidor\\pasta",
      "x=y=z",
      "%TEMP%",
      "[não é seção]",
      ";não é comentário",
      "  espaços nas pontas  ",
      "\tcom tabulação",
      "\"entre aspas\"",
      "'apóstrofos'",
      "\"",
      "\"só no início",
      "Orçamento € ação",
      "",
  };
  IniFile ini(path());
  for (qsizetype i = 0; i < values.size(); ++i)
    ASSERT_TRUE(ini.setValue("TESTE", QStringLiteral("K%1").arg(i), values[i])) << i;
  for (int pass = 0; pass < 2; ++pass) {
    IniFile::clearCache();  // second pass: everything parsed again from the disk
    IniFile other(path());
    for (qsizetype i = 0; i < values.size(); ++i) {
      bool found = false;
      // Section and key are asked for in lower case although written in upper case. The found flag
      // matters for the last value, K16: it is empty, so the returned text alone would look the
      // same as a missing key.
      EXPECT_EQ(other.value("teste", QStringLiteral("k%1").arg(i), &found), values[i]) << i;
      EXPECT_TRUE(found);
    }
  }
  // Plain values are written as they are, without escapes or quotes.
  const QByteArray raw = readRaw(path());
  EXPECT_TRUE(raw.contains("\r\nK0=MenuSYS\\==\\Cadastro\\==\\Pedidos\\==\\\r\n"));
  EXPECT_TRUE(raw.contains("\r\nK1=99.999.999/9999-99;999.999.999-99\r\n"));
  // K9 is the value with outer spaces. Reading trims blanks around a bare value, so it has to be
  // stored within double quotes, which the reader then strips.
  EXPECT_TRUE(raw.contains("\r\nK9=\"  espa\xE7os nas pontas  \"\r\n"));
  EXPECT_TRUE(raw.startsWith("[TESTE]\r\nK0="));
}

TEST_F(IniFileTest, ReadsTheWayWindowsProfilesDo) {
  // The input gathers the odd forms in one file: a key before any section, blanks inside the
  // brackets and around "=", paired and unpaired quotes, a repeated key, a line without "=", and a
  // section that comes back as "[a]" after "[B]".
  writeRaw(path(),
           "; comentário\r\n"
           "Solta=antes de qualquer seção\r\n"
           "[ A ]\r\n"
           "  Chave  =   valor com espaços   \r\n"
           "Aspas=\"  dentro  \"\r\n"
           "Simples='x'\r\n"
           "Meia=\"x\r\n"
           "Dupla=primeira\r\n"
           "dupla=segunda\r\n"
           "SemIgual\r\n"
           "Vazia=\r\n"
           "[B]\r\n"
           "K=b\r\n"
           "[a]\r\n"
           "Outra=da seção repetida\r\n");
  IniFile ini(path());
  EXPECT_EQ(ini.value("A", "Chave"), "valor com espaços");
  EXPECT_EQ(ini.value("A", "Aspas"), "  dentro  ");
  EXPECT_EQ(ini.value("A", "Simples"), "x");
  // A lone quote has no partner to be stripped with, so it stays part of the value.
  EXPECT_EQ(ini.value("A", "Meia"), "\"x");
  EXPECT_EQ(ini.value("A", "Dupla"), "primeira");  // the first key of a name is read
  EXPECT_EQ(ini.value("B", "K"), "b");

  // Why each lookup fails: SemIgual has no "=", Outra sits in the second section named A and only
  // the first is searched, Solta comes before any section, section C does not exist, and B has no
  // key Nada.
  struct Missing {
    const char* section;
    const char* key;
  } missing[] = {{"A", "SemIgual"}, {"A", "Outra"}, {"A", "Solta"}, {"C", "K"}, {"B", "Nada"}};
  for (const auto& m : missing) {
    // Starts as true so that the check below passes only if value itself sets the flag to false.
    bool found = true;
    EXPECT_EQ(ini.value(m.section, m.key, &found), "") << m.section << "/" << m.key;
    EXPECT_FALSE(found) << m.section << "/" << m.key;
  }
  bool found = false;
  // "Vazia=" has an empty value but exists, so found must be true; this is the counterpart of
  // SemIgual above.
  EXPECT_EQ(ini.value("A", "Vazia", &found), "");
  EXPECT_TRUE(found);

  bool missingFile = true;
  EXPECT_EQ(IniFile(path("nada.ini")).value("A", "Chave", &missingFile), "");
  EXPECT_FALSE(missingFile);
}

TEST_F(IniFileTest, WindowsCodePageOnDiskAndUtf8WhenTheFileIsUtf8) {
  IniFile ini(path());
  ASSERT_TRUE(ini.setValue("SISTEMA", "Empresa", "Locação São João €"));
  EXPECT_FALSE(ini.setValue("SISTEMA", "Empresa", "Locação São João € Ж"));  // it would read back as "?"
  // The refused write left the earlier value in place. The euro sign is the single byte 80 in
  // Windows-1252.
  EXPECT_EQ(readRaw(path()), "[SISTEMA]\r\nEmpresa=Loca\xE7\xE3o S\xE3o Jo\xE3o \x80\r\n");
  EXPECT_EQ(ini.value("SISTEMA", "Empresa"), "Locação São João €");

  // There is no byte order mark here, so the encoding has to be recognised from the bytes: C3 A7
  // C3 A3 is well-formed UTF-8.
  writeRaw(path("utf8.ini"), "[S]\nK=Locação\n");
  EXPECT_EQ(IniFile(path("utf8.ini")).value("S", "K"), "Locação");
  writeRaw(path("bom.ini"), "\xEF\xBB\xBF[S]\nK=ação\n");
  EXPECT_EQ(IniFile(path("bom.ini")).value("S", "K"), "ação");
  // E7 would open a three-byte UTF-8 sequence, but E3 cannot continue one. The file is therefore
  // not valid UTF-8 and is read as Windows-1252.
  writeRaw(path("ansi.ini"), "[S]\nK=Loca\xE7\xE3o\n");
  EXPECT_EQ(IniFile(path("ansi.ini")).value("S", "K"), "Locação");

  // A UTF-8 file that is written to becomes Windows-1252, its line ends kept.
  IniFile utf8(path("utf8.ini"));
  ASSERT_TRUE(utf8.setValue("S", "Novo", "é"));
  // The added line ends in a bare LF like the others, whereas a file created by IniFile gets CRLF.
  EXPECT_EQ(readRaw(path("utf8.ini")), "[S]\nK=Loca\xE7\xE3o\nNovo=\xE9\n");
  EXPECT_EQ(utf8.value("S", "K"), "Locação");
}

TEST_F(IniFileTest, WindowsBytesThatLookLikeUtf8AreReadBackAsWritten) {
  // "Ã©" in Windows-1252 is C3 A9, which is also "é" in UTF-8; so is a scrambled
  // login made of such pairs. The file must read back as it was written.
  const QString valor = QStringLiteral("Ã©") + QChar(0xC5) + QChar(0x2022);
  IniFile ini(path());
  ASSERT_TRUE(ini.setValue("SERVIDOR1", "UserNAME", valor));
  IniFile::clearCache();
  EXPECT_EQ(IniFile(path()).value("SERVIDOR1", "UserNAME"), valor);
  const QByteArray raw = readRaw(path());
  // The byte FF cannot occur in UTF-8, so a single one is enough to make the whole file fail as
  // UTF-8 and be read as Windows-1252. Without it C3 A9 would come back as "é", and C5 95, the
  // last two characters of the value, as "ŕ".
  EXPECT_EQ(raw.count("\xFF"), 1);

  // Rewriting keeps one mark, and drops it once the file is no longer ambiguous.
  ASSERT_TRUE(ini.setValue("SERVIDOR1", "PassWord", "x"));
  EXPECT_EQ(readRaw(path()).count("\xFF"), 1);
  ASSERT_TRUE(ini.setValue("SERVIDOR1", "UserNAME", "plain"));
  // With "plain" in place of the accented pairs the file is pure ASCII, which reads the same in
  // both encodings, so no mark is needed.
  EXPECT_FALSE(readRaw(path()).contains("\xFF"));
  EXPECT_EQ(ini.value("SERVIDOR1", "PassWord"), "x");
}

TEST_F(IniFileTest, WritesKeepOrderCommentsAndBlankLines) {
  writeRaw(path(),
           "; configura\xE7\xE3o\r\n"
           "[SISTEMA]\r\n"
           "DirTRAB=C:\\T\\\r\n"
           "  DirTEMP = C:\\Temp\\ \r\n"
           "\r\n"
           "[SERVIDOR1]\r\n"
           "DirDADOS=C:\\D\\\r\n");
  IniFile ini(path());
  ASSERT_TRUE(ini.setValue("sistema", "RESETEXE", "S"));
  ASSERT_TRUE(ini.setValue("Sistema", "dirtemp", "/tmp/"));
  ASSERT_TRUE(ini.setValue("SERVIDOR2", "DirDADOS", "/dados/"));
  ASSERT_TRUE(ini.setValue("SERVIDOR1", "USUARIO", "x"));
  // New keys go after the last key of their section and before the blank line that closes it:
  // RESETEXE lands under DirTEMP, and USUARIO stays in SERVIDOR1 although SERVIDOR2 was added
  // first. A new section goes to the end after a blank line. The changed DirTEMP line keeps its
  // spelling but loses its indentation and the blanks around "=".
  EXPECT_EQ(readRaw(path()),
            "; configura\xE7\xE3o\r\n"
            "[SISTEMA]\r\n"
            "DirTRAB=C:\\T\\\r\n"
            "DirTEMP=/tmp/\r\n"
            "RESETEXE=S\r\n"
            "\r\n"
            "[SERVIDOR1]\r\n"
            "DirDADOS=C:\\D\\\r\n"
            "USUARIO=x\r\n"
            "\r\n"
            "[SERVIDOR2]\r\n"
            "DirDADOS=/dados/\r\n");

  // The file and its folder entry are created on the first write.
  IniFile fresh(path("novo.ini"));
  ASSERT_TRUE(fresh.setValue("A", "K", "v"));
  EXPECT_EQ(readRaw(path("novo.ini")), "[A]\r\nK=v\r\n");
}

TEST_F(IniFileTest, SeveralValuesInOneWriteAsTheyWouldBeOneByOne) {
  const QByteArray antes =
      "; configura\xE7\xE3o\r\n"
      "[SISTEMA]\r\n"
      "DirTRAB=C:\\T\\\r\n"
      "  DirTEMP = C:\\Temp\\ \r\n"
      "\r\n"
      "[SERVIDOR1]\r\n"
      "DirDADOS=C:\\D\\\r\n";
  // The order of the entries matters. RESETEXE comes twice and the later N must win, while
  // "servidor2" must find the section that an earlier entry of the same batch created under
  // another spelling.
  const QList<IniFile::Value> valores = {
      {"sistema", "RESETEXE", "S"},  {"Sistema", "dirtemp", "/tmp/"}, {"SERVIDOR2", "DirDADOS", "/dados/"},
      {"SERVIDOR1", "USUARIO", "x"}, {"servidor2", "Nome", " dois "}, {"SISTEMA", "RESETEXE", "N"},
  };
  writeRaw(path("um.ini"), antes);
  writeRaw(path("lote.ini"), antes);
  IniFile um(path("um.ini"));
  for (const IniFile::Value& v : valores) ASSERT_TRUE(um.setValue(v.section, v.key, v.value));
  IniFile lote(path("lote.ini"));
  ASSERT_TRUE(lote.setValues(valores));
  // Comparing bytes rather than values also covers the position of new lines, the spelling kept
  // for names and the quotes around " dois ".
  EXPECT_EQ(readRaw(path("lote.ini")), readRaw(path("um.ini")));
  EXPECT_EQ(lote.value("SERVIDOR2", "NOME"), " dois ");

  // Starting afresh drops what the file held; an unusable name writes nothing.
  ASSERT_TRUE(lote.setValues({{"A", "K", "1"}, {"B", "K", "linha\r\nresto"}}, true));
  EXPECT_EQ(readRaw(path("lote.ini")), "[A]\r\nK=1\r\n\r\n[B]\r\nK=linha\r\n");
  // The good pair comes first, yet nothing of the batch reaches the file: one bad name refuses all
  // of it, even when the old contents were to be dropped.
  EXPECT_FALSE(lote.setValues({{"C", "K", "1"}, {"C", "", "2"}}, true));
  EXPECT_EQ(readRaw(path("lote.ini")), "[A]\r\nK=1\r\n\r\n[B]\r\nK=linha\r\n");
}

TEST_F(IniFileTest, DeferredWritesReachTheFileOnceAtTheEnd) {
  const QByteArray antes = "[SISTEMA]\r\nRESETEXE=N\r\n\r\n[SERVIDOR1]\r\nDirDADOS=C:\\D\\\r\n";
  const QList<IniFile::Value> valores = {
      {"sistema", "RESETEXE", "S"},    {"SERVIDOR2", "DirDADOS", "/dados/"}, {"SERVIDOR1", "USUARIO", "x"},
      {"servidor2", "Nome", " dois "}, {"SISTEMA", "resetexe", "N"},         {"SERVIDOR2", "NOME", "tres"},
  };
  writeRaw(path("um.ini"), antes);
  writeRaw(path("adiado.ini"), antes);
  IniFile um(path("um.ini"));
  for (const IniFile::Value& v : valores) ASSERT_TRUE(um.setValue(v.section, v.key, v.value));

  const ino_t original = inode(path("adiado.ini"));
  {
    // The scope of this object is the span of the delay: writes to the listed paths are gathered
    // while it lives and reach the disk when the block ends.
    IniFile::Deferred adiar({path("adiado.ini")});
    IniFile adiado(path("adiado.ini"));
    // Half of the entries go through setValues and the rest through setValue, to show that both
    // feed the same pending contents in order.
    ASSERT_TRUE(adiado.setValues(valores.mid(0, 3)));
    for (const IniFile::Value& v : valores.mid(3)) ASSERT_TRUE(adiado.setValue(v.section, v.key, v.value));
    // A bad name is refused at once, not at the end of the block, and the entries gathered so far
    // remain.
    EXPECT_FALSE(adiado.setValue("SISTEMA", "", "1"));
    // Readers see what was gathered; the file is still the one it was.
    bool achou = false;
    // This is a new object, so the pending contents are shared by path and are not held inside
    // adiado.
    EXPECT_EQ(IniFile(path("adiado.ini")).value("Servidor2", "nome", &achou), "tres");
    EXPECT_TRUE(achou);
    EXPECT_EQ(inode(path("adiado.ini")), original);
    EXPECT_EQ(readRaw(path("adiado.ini")), antes);
    // Another file is not held back.
    ASSERT_TRUE(IniFile(path("outro.ini")).setValue("A", "B", "C"));
    EXPECT_EQ(readRaw(path("outro.ini")), "[A]\r\nB=C\r\n");
  }
  EXPECT_EQ(readRaw(path("adiado.ini")), readRaw(path("um.ini")));

  // A pass that finds every value in place does not write the file.
  const ino_t escrito = inode(path("adiado.ini"));
  {
    IniFile::Deferred adiar({path("adiado.ini")});
    // Nome passes through " dois " before it is "tres" again, so it is the final contents that
    // must be compared with the file, not the separate steps.
    ASSERT_TRUE(IniFile(path("adiado.ini")).setValues(valores.mid(1)));
  }
  EXPECT_EQ(inode(path("adiado.ini")), escrito);
  EXPECT_EQ(readRaw(path("adiado.ini")), readRaw(path("um.ini")));
}

// A name is refused when its line would parse as something else. Key "K=X" with value "v" would be
// read back as key K with value "X=v", and a key "[B]" would start its line like a section header.
TEST_F(IniFileTest, RefusesNamesThatWouldBreakTheFileAndCutsLineBreaks) {
  IniFile ini(path());
  ASSERT_TRUE(ini.setValue("A", "K", "v"));
  const QByteArray before = readRaw(path());
  EXPECT_FALSE(ini.setValue("A", "", "v"));
  EXPECT_FALSE(ini.setValue("A", "K=X", "v"));
  EXPECT_FALSE(ini.setValue("A", "[B]", "v"));
  EXPECT_FALSE(ini.setValue("A]", "K", "v"));
  EXPECT_FALSE(ini.setValue("A\n[B", "K", "v"));
  EXPECT_FALSE(ini.setValue("", "K", "v"));
  EXPECT_EQ(readRaw(path()), before);

  // The text after the line break would otherwise become a real section with its own key. A value
  // is cut there and the write succeeds, while a bad name makes the write fail.
  ASSERT_TRUE(ini.setValue("A", "K", "linha1\r\n[SISTEMA]\r\nRESETEXE=S"));
  EXPECT_EQ(ini.value("A", "K"), "linha1");
  EXPECT_EQ(ini.value("SISTEMA", "RESETEXE"), "");
  EXPECT_EQ(readRaw(path()), "[A]\r\nK=linha1\r\n");
}

TEST_F(IniFileTest, ChangesByOtherProgramsAreSeenAtTheNextRead) {
  writeRaw(path(), "[S]\nK=1\n");
  IniFile ini(path());
  EXPECT_EQ(ini.value("S", "K"), "1");
  // Same size, rewritten in place.
  writeRaw(path(), "[S]\nK=2\n");
  // Neither the size nor the inode changed, and both writes may fall within the same second, so a
  // cache check based only on those would still answer "1".
  EXPECT_EQ(ini.value("S", "K"), "2");
  // Replaced by another file.
  writeRaw(path("outro"), "[S]\nK=3\n");
  // QFile::rename does not overwrite an existing target, so the old file has to go first.
  ASSERT_TRUE(QFile::remove(path()));
  ASSERT_TRUE(QFile::rename(path("outro"), path()));
  EXPECT_EQ(ini.value("S", "K"), "3");
  ASSERT_TRUE(QFile::remove(path()));
  // Once the file is gone the lookup gives an empty text instead of the cached "3".
  EXPECT_EQ(ini.value("S", "K"), "");
  // Another object on the same file sees what this one wrote.
  ASSERT_TRUE(IniFile(path()).setValue("S", "K", "4"));
  EXPECT_EQ(ini.value("S", "K"), "4");
}

TEST_F(IniFileTest, WritesReplaceTheFileAtomically) {
  IniFile ini(path());
  ASSERT_TRUE(ini.setValue("S", "K", "antigo"));
  const ino_t before = inode(path());

  // A reader that opened the file before the write keeps reading a whole old file.
  QFile reader(path());
  // The open descriptor also keeps the old inode allocated, so its number cannot be reused and the
  // inode comparison below is reliable.
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
  ASSERT_TRUE(ini.setValue("S", "K", "novo"));
  EXPECT_EQ(reader.readAll(), "[S]\r\nK=antigo\r\n");
  EXPECT_NE(inode(path()), before);
  EXPECT_EQ(readRaw(path()), "[S]\r\nK=novo\r\n");

  // Neither temporary files nor the lock file stay behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Rodavo2.INI"});

  // A write that changes nothing leaves the file alone.
  const ino_t after = inode(path());
  ASSERT_TRUE(ini.setValue("S", "K", "novo"));
  EXPECT_EQ(inode(path()), after);

  // A folder that does not exist is not created.
  EXPECT_FALSE(IniFile(path("falta/x.ini")).setValue("S", "K", "v"));
}

TEST_F(IniFileTest, PrivateFilesAreMode0600) {
  // The second argument asks for a private file, readable and writable by its owner only.
  IniFile secret(path(), true);
  ASSERT_TRUE(secret.setValue("SERVIDOR1", "SENHA", "x"));
  EXPECT_EQ(mode(path()), 0600u);
  // A later plain write keeps the mode of the file.
  ASSERT_TRUE(IniFile(path()).setValue("SERVIDOR1", "USUARIO", "y"));
  EXPECT_EQ(mode(path()), 0600u);

  // An existing open file becomes private at the next private write, even one that
  // changes no value.
  writeRaw(path("aberto.ini"), "[S]\r\nK=v\r\n");
  ASSERT_TRUE(QFile::setPermissions(path("aberto.ini"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
  // Confirms the starting point, so that the 0600 found later can only come from the private
  // write.
  ASSERT_EQ(mode(path("aberto.ini")), 0644u);
  // The value is already "v". The shortcut that leaves an unchanged file alone must therefore not
  // skip the change of mode.
  ASSERT_TRUE(IniFile(path("aberto.ini"), true).setValue("S", "K", "v"));
  EXPECT_EQ(mode(path("aberto.ini")), 0600u);
  EXPECT_EQ(readRaw(path("aberto.ini")), "[S]\r\nK=v\r\n");
}

TEST_F(IniFileTest, AWriterWaitsForTheLockHeldByAnother) {
  IniFile ini(path());
  ASSERT_TRUE(ini.setValue("S", "K", "0"));
  // The name must match the lock that IniFile takes, the path plus ".lock"; with another name the
  // writer would not wait and the test would fail.
  QLockFile other(path() + ".lock");
  ASSERT_TRUE(other.tryLock(0));

  // Atomic because it is read while the writer is still running. The plain ok is read only after
  // join, which makes that access ordered.
  std::atomic<bool> done{false};
  bool ok = false;
  std::thread writer([&] {
    ok = IniFile(path()).setValue("S", "K", "1");
    done = true;
  });
  // Gives the writer ample time to finish if it ignored the lock. The read that follows shows that
  // readers do not wait for the lock and still see the old value.
  QThread::msleep(300);
  EXPECT_FALSE(done.load());
  EXPECT_EQ(ini.value("S", "K"), "0");
  other.unlock();
  writer.join();
  EXPECT_TRUE(ok);
  EXPECT_EQ(ini.value("S", "K"), "1");
}

// Each write replaces the whole file, so a writer starting from stale contents would erase keys
// stored meanwhile by the others. Processes are used because threads would share one cache and
// could hide that.
TEST_F(IniFileTest, ConcurrentWritersFromSeveralProcessesLoseNoKey) {
  constexpr int kWriters = 4;
  constexpr int kKeys = 40;
  ASSERT_TRUE(IniFile(path()).setValue("SISTEMA", "Inicio", "S"));
  QList<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      IniFile ini(path());
      bool ok = true;
      // The call stands to the left of "&& ok", so the remaining keys are still written after a
      // failure and one failure is still remembered.
      for (int k = 0; k < kKeys; ++k)
        ok = ini.setValue(QStringLiteral("ESCRITOR%1").arg(w), QStringLiteral("K%1").arg(k),
                          QStringLiteral("%1-%2").arg(w).arg(k)) &&
             ok;
      ::_exit(ok ? 0 : 1);
    }
    children.append(pid);
  }
  for (pid_t pid : children) {
    int status = -1;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  IniFile ini(path());
  EXPECT_EQ(ini.value("SISTEMA", "Inicio"), "S");
  int present = 0;
  for (int w = 0; w < kWriters; ++w)
    for (int k = 0; k < kKeys; ++k)
      present += ini.value(QStringLiteral("ESCRITOR%1").arg(w), QStringLiteral("K%1").arg(k)) ==
                 QStringLiteral("%1-%2").arg(w).arg(k);
  // Each comparison adds 1 when the key holds its own writer's text, so 4 writers with 40 keys
  // must give 160.
  EXPECT_EQ(present, kWriters * kKeys);
}

// A section, key or value the code page lacks could not be read back: refused with
// the reason, the file left as it was, and a later good write clears the reason.
TEST_F(IniFileTest, TextsOutsideTheCodePageAreRefusedWithTheReason) {
  IniFile ini(path());
  ASSERT_TRUE(ini.setValue("A", "K", "v"));
  const QByteArray before = readRaw(path());
  // The last field is the piece of text that the reason must contain, naming the part that was
  // refused.
  struct Caso {
    QString secao, chave, valor, motivo;
  };
  // Each case has exactly one part outside the code page, so the reason can be tied to it. In
  // "Seção ✓" the accents are fine and only the tick is not.
  const QList<Caso> casos = {
      {"A", "键", "v", "a chave"},
      {"Seção ✓", "K", "v", "a seção"},
      {"A", "K", "emoji 😀", "o valor"},
      {"A", "K", "Ω", "o valor"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.motivo.toStdString() + " " + c.chave.toStdString());
    EXPECT_FALSE(ini.setValue(c.secao, c.chave, c.valor));
    EXPECT_TRUE(ini.lastError().contains(c.motivo) && ini.lastError().contains("Windows-1252"))
        << ini.lastError().toStdString();
    EXPECT_FALSE(ini.setValues({{c.secao, c.chave, c.valor}}));
    EXPECT_FALSE(ini.lastError().isEmpty());
  }
  EXPECT_EQ(readRaw(path()), before);
  // Refusals unrelated to the code page leave a reason too.
  EXPECT_FALSE(ini.setValue("A", "", "v"));
  EXPECT_FALSE(ini.lastError().isEmpty());
  ASSERT_TRUE(ini.setValue("A", "K", "Orçamento € ação"));
  EXPECT_TRUE(ini.lastError().isEmpty());
}
