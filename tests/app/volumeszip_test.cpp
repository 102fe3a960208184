// Zip volume sets: cut, joined back, older sets removed, unsafe entries refused.
#include "app/volumeszip.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zip.h>

namespace {

class VolumesZipTest : public ::testing::Test {
protected:
  QString caminho(const QString& nome) const { return pasta.filePath(nome); }
  void escrever(const QString& nome, const QByteArray& dados) const {
    QFile f(caminho(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
  }
  QByteArray ler(const QString& nome) const {
    QFile f(caminho(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
  }
  QStringList volumes() const {
    return QDir(pasta.path()).entryList({QStringLiteral("*.ZIP")}, QDir::Files, QDir::Name);
  }
  static QByteArray aleatorio(qint64 n) {
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator g(7);
    for (qint64 i = 0; i < n; ++i) b[i] = char(g.generate() & 0xff);
    return b;
  }
  // An archive of one entry of that name, written as the first volume of base "b-".
  void arquivoCOM(const QString& entrada, const QByteArray& dados) const {
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho(QStringLiteral("b-001.ZIP"))).constData(), ZIP_CREATE, &erro);
    ASSERT_NE(z, nullptr);
    zip_source_t* s = zip_source_buffer(z, dados.constData(), zip_uint64_t(dados.size()), 0);
    ASSERT_GE(zip_file_add(z, entrada.toUtf8().constData(), s, 0), 0);
    ASSERT_EQ(zip_close(z), 0);
  }

  // An archive of the entries in that order, written as the first volume of base "b-".
  void arquivoCOM(const QList<std::pair<QString, QByteArray>>& entradas) const {
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho(QStringLiteral("b-001.ZIP"))).constData(), ZIP_CREATE, &erro);
    ASSERT_NE(z, nullptr);
    for (const auto& [nome, dados] : entradas) {
      zip_source_t* s = zip_source_buffer(z, dados.constData(), zip_uint64_t(dados.size()), 0);
      ASSERT_GE(zip_file_add(z, nome.toUtf8().constData(), s, 0), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
  }
  // What the folder holds besides the set, names relative to it, hidden ones too.
  QStringList conteudo(const QString& sub) const {
    QStringList r;
    QDirIterator it(caminho(sub), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) r << QDir(caminho(sub)).relativeFilePath(it.next());
    r.sort();
    return r;
  }

  QTemporaryDir pasta;
};

TEST_F(VolumesZipTest, UmArquivoQueCabeFicaSoNoPrimeiroVolume) {
  escrever(QStringLiteral("copia.FBK"), QByteArray(300000, 'a'));
  ASSERT_TRUE(rZipVOLUMEs(caminho(QStringLiteral("copia.FBK")), QStringLiteral("cnpj1.Segunda-"), pasta.path(), 720));
  EXPECT_EQ(volumes(), QStringList{QStringLiteral("cnpj1.Segunda-001.ZIP")});

  QDir().mkpath(caminho(QStringLiteral("volta")));
  ASSERT_TRUE(
      rUnZipVOLUMEs(caminho(QStringLiteral("volta/copia.FBK")), QStringLiteral("cnpj1.Segunda-"), pasta.path(), 720));
  EXPECT_EQ(ler(QStringLiteral("volta/copia.FBK")), QByteArray(300000, 'a'));
}

TEST_F(VolumesZipTest, ArquivoIncompressivelEmTresVolumesQueSeJuntam) {
  const QByteArray dados = aleatorio(2 * 1024 * 1024);
  escrever(QStringLiteral("copia.FBK"), dados);
  // An older, longer set of the same base is removed first.
  for (int n = 1; n <= 5; ++n) escrever(QStringLiteral("b-00%1.ZIP").arg(n), "velho");
  ASSERT_TRUE(rZipVOLUMEs(caminho(QStringLiteral("copia.FBK")), QStringLiteral("b-"), pasta.path(), 720));
  ASSERT_EQ(volumes(),
            (QStringList{QStringLiteral("b-001.ZIP"), QStringLiteral("b-002.ZIP"), QStringLiteral("b-003.ZIP")}));
  for (const QString& v : volumes()) EXPECT_LE(QFileInfo(caminho(v)).size(), 720000) << v.toStdString();
  EXPECT_EQ(QFileInfo(caminho(QStringLiteral("b-001.ZIP"))).size(), 720000);

  // The target is replaced only by a whole copy.
  QDir().mkpath(caminho(QStringLiteral("volta")));
  escrever(QStringLiteral("volta/copia.FBK"), "antigo");
  ASSERT_TRUE(rUnZipVOLUMEs(caminho(QStringLiteral("volta/copia.FBK")), QStringLiteral("b-"), pasta.path(), 720));
  EXPECT_EQ(ler(QStringLiteral("volta/copia.FBK")), dados);
  EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("volta/copia.FBK.NOVO"))));

  // A set missing its last volume is no archive: the target stays.
  escrever(QStringLiteral("volta/copia.FBK"), "antigo");
  ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("b-003.ZIP"))));
  EXPECT_FALSE(rUnZipVOLUMEs(caminho(QStringLiteral("volta/copia.FBK")), QStringLiteral("b-"), pasta.path(), 720));
  EXPECT_EQ(ler(QStringLiteral("volta/copia.FBK")), QByteArray("antigo"));
}

TEST_F(VolumesZipTest, MarcaDeVolumesNoInicioEhAceita) {
  arquivoCOM(QStringLiteral("x.txt"), "conteudo");
  const QByteArray v = ler(QStringLiteral("b-001.ZIP"));
  escrever(QStringLiteral("b-001.ZIP"), QByteArray("PK\x07\x08", 4) + v);
  EXPECT_TRUE(rUnZipVOLUMEs(caminho(QStringLiteral("d/x.txt")), QStringLiteral("b-"), pasta.path(), 720));
  EXPECT_EQ(ler(QStringLiteral("d/x.txt")), QByteArray("conteudo"));
}

TEST_F(VolumesZipTest, EntradaQueSaiDaPastaEhRecusada) {
  QDir().mkpath(caminho(QStringLiteral("d")));
  for (const char* nome : {"../x", "/tmp/x", "a/../../x"}) {
    QFile::remove(caminho(QStringLiteral("b-001.ZIP")));
    arquivoCOM(QString::fromLatin1(nome), "fora");
    EXPECT_FALSE(rUnZipVOLUMEs(caminho(QStringLiteral("d/x")), QStringLiteral("b-"), pasta.path(), 720)) << nome;
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("x")))) << nome;
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("d/x")))) << nome;
  }
  EXPECT_FALSE(rUnZipVOLUMEs(caminho(QStringLiteral("d/x")), QStringLiteral("nada-"), pasta.path(), 720));
}

TEST(DiaSemanaCopia, NomesFixosSemAcento) {
  const QStringList esperados{QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terca"),
                              QStringLiteral("Quarta"),  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),
                              QStringLiteral("Sabado")};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(rDiaSEMANAcopia(QDate(2026, 12, 13).addDays(i)), esperados[i]);
  EXPECT_EQ(rNomeVOLUMEzip(QStringLiteral("/d"), QStringLiteral("b-"), 7), QStringLiteral("/d/b-007.ZIP"));
}

}  // namespace

// A set that fails while its files replace the old ones puts the old ones back: the
// answer false always means the files are as they were.
TEST_F(VolumesZipTest, UmaTrocaQueFalhaNoMeioDesfazOQueJaTrocou) {
  ASSERT_TRUE(QDir().mkpath(caminho(QStringLiteral("d/outro.txt"))));
  escrever(QStringLiteral("d/outro.txt/dentro"), "pasta do usuario");
  escrever(QStringLiteral("d/BANCO.FDB"), "antigo");
  escrever(QStringLiteral("d/LEIA.TXT"), "leia antigo");
  arquivoCOM({{QStringLiteral("BANCO.FDB"), "restaurado"},
              {QStringLiteral("LEIA.TXT"), "leia novo"},
              {QStringLiteral("novo/extra.txt"), "extra"},
              {QStringLiteral("outro.txt"), "nao cabe"}});
  const QStringList antes = conteudo(QStringLiteral("d"));
  EXPECT_FALSE(rUnZipVOLUMEs(caminho(QStringLiteral("d/BANCO.FDB")), QStringLiteral("b-"), pasta.path(), 720));
  EXPECT_EQ(ler(QStringLiteral("d/BANCO.FDB")), "antigo");
  EXPECT_EQ(ler(QStringLiteral("d/LEIA.TXT")), "leia antigo");
  EXPECT_EQ(ler(QStringLiteral("d/outro.txt/dentro")), "pasta do usuario");
  EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("d/novo/extra.txt"))));
  EXPECT_EQ(conteudo(QStringLiteral("d")), antes);

  // Without the folder in the way the same set goes in whole, leaving nothing behind.
  ASSERT_TRUE(QDir(caminho(QStringLiteral("d/outro.txt"))).removeRecursively());
  EXPECT_TRUE(rUnZipVOLUMEs(caminho(QStringLiteral("d/BANCO.FDB")), QStringLiteral("b-"), pasta.path(), 720));
  EXPECT_EQ(ler(QStringLiteral("d/BANCO.FDB")), "restaurado");
  EXPECT_EQ(ler(QStringLiteral("d/outro.txt")), "nao cabe");
  EXPECT_EQ(conteudo(QStringLiteral("d")),
            QStringList({"BANCO.FDB", "LEIA.TXT", "novo", "novo/extra.txt", "outro.txt"}));

  // A set that does not hold the target changes nothing.
  QFile::remove(caminho(QStringLiteral("b-001.ZIP")));
  arquivoCOM({{QStringLiteral("LEIA.TXT"), "sem o banco"}});
  EXPECT_FALSE(rUnZipVOLUMEs(caminho(QStringLiteral("d/BANCO.FDB")), QStringLiteral("b-"), pasta.path(), 720));
  EXPECT_EQ(ler(QStringLiteral("d/LEIA.TXT")), "leia novo");
}

// The unpacked size is bounded by the volumes: an entry that claims more than deflate
// can make of them, or gives more than it claims, is refused and nothing is written.
TEST_F(VolumesZipTest, TamanhoDescompactadoLimitadoPelosVolumes) {
  const struct {
    const char* caso;
    quint32 declarado;
  } casos[] = {{"claims far more than the set can hold", 0x7FFFFFF0u}, {"gives more than it claims", 10}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QFile::remove(caminho(QStringLiteral("b-001.ZIP")));
    arquivoCOM({{QStringLiteral("BANCO.FDB"), QByteArray(5000, 'z')}});
    // The uncompressed size, in the local header (offset 22) and the central one (24).
    QByteArray z = ler(QStringLiteral("b-001.ZIP"));
    const auto gravarTAMANHO = [&](qsizetype em) {
      for (int i = 0; i < 4; ++i) z[em + i] = char((c.declarado >> (8 * i)) & 0xFF);
    };
    gravarTAMANHO(z.indexOf(QByteArray("PK\x03\x04", 4)) + 22);
    gravarTAMANHO(z.indexOf(QByteArray("PK\x01\x02", 4)) + 24);
    escrever(QStringLiteral("b-001.ZIP"), z);
    EXPECT_FALSE(rUnZipVOLUMEs(caminho(QStringLiteral("d/BANCO.FDB")), QStringLiteral("b-"), pasta.path(), 720));
    EXPECT_TRUE(conteudo(QStringLiteral("d")).isEmpty()) << conteudo(QStringLiteral("d")).join(' ').toStdString();
  }
}
