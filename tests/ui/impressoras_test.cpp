// Printers behind a replaceable list, joined page pictures and JPEG names, picture
// conversions, and installing a font.
#include "ui/impressao/imagens.h"
#include "ui/impressao/impressoras.h"
#include "ui/impressao/instalarfontes.h"
#include "core/arquivos/inifiles.h"
#include "core/arquivos/pastas.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QImage>

namespace {

// Stands in for the machine's printers: a test sets nomes and pronta, then reads selecionada to
// see which name was picked. Selecionar accepts whatever it is given, so a false result from the
// selection can only come from the name matching.
class ImpressorasTESTE : public ImpressorasINSTALADAS {
public:
  QStringList Nomes() const override { return nomes; }
  bool Pronta(const QString& nome) const override { return pronta && !nome.isNull(); }
  bool Selecionar(const QString& nome) override {
    selecionada = nome;
    return true;
  }
  QStringList nomes;
  bool pronta = true;
  QString selecionada;
};

}  // namespace

class ImpressorasTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    rUTILdefinirIMPRESSORAS(&teste);
  }
  void TearDown() override {
    // The printing code holds the address of teste, so it is taken back before the fixture and its
    // member are destroyed.
    rUTILdefinirIMPRESSORAS(nullptr);
    SistemaTest::TearDown();
  }
  ImpressorasTESTE teste;
};

// Names are compared by letters and digits alone, so "Laser 1020" meets "Laser-1020". A full match
// keeps upper and lower case apart; a partial one ignores case and finds the text anywhere in the
// name.
TEST_F(ImpressorasTest, PrintersAreChosenByTheirLettersAndDigits) {
  teste.nomes = {"Outra", "Escritorio Laser-1020", "Escritorio Laser 1020 B"};
  const struct {
    const char* nome;
    bool parcial;
    bool achou;
  } casos[] = {
      {"Escritorio Laser 1020", false, true},
      {"escritorio laser 1020", false, false},
      {"LASER", true, true},
      {"laser-1020 b", true, true},
      {"Jato", true, false},
      {"", false, false},
  };
  for (const auto& c : casos) {
    teste.selecionada.clear();
    EXPECT_EQ(rUTILselecionarIMPRESSORA(QString::fromUtf8(c.nome), c.parcial), c.achou) << c.nome;
    if (c.achou) {
      EXPECT_TRUE(teste.selecionada.startsWith("Escritorio Laser")) << c.nome;
    }
  }
  // Two names contain "laser"; the first in the list wins.
  rUTILselecionarIMPRESSORA("LASER", true);
  EXPECT_EQ(teste.selecionada, "Escritorio Laser-1020");
  rUTILselecionarIMPRESSORA("laser1020b", true);
  EXPECT_EQ(teste.selecionada, "Escritorio Laser 1020 B");
}

TEST_F(ImpressorasTest, ANotReadyPrinterFallsBackToTheDefaultCheck) {
  teste.pronta = true;
  EXPECT_TRUE(rUTILimpressoraOK());
  teste.pronta = false;
  EXPECT_EQ(rUTILimpressoraOK(), rUTILimpressoraPADRAOok());
}

TEST_F(ImpressorasTest, PagesJoinIntoOneJpegNamedAfterTheFileOnly) {
  // The dot in the folder name shows that the extension is cut from the file name alone.
  const QString pasta = DirSYS + "a.b/";
  ASSERT_TRUE(QDir().mkpath(pasta));
  QImage p1(300, 100, QImage::Format_RGB32), p2(250, 200, QImage::Format_RGB32);
  p1.fill(Qt::red);
  p2.fill(Qt::blue);
  // Page 2 is saved first, so that order of creation cannot pass for order of name.
  ASSERT_TRUE(p2.save(pasta + "Pedido-12-2.png"));
  ASSERT_TRUE(p1.save(pasta + "Pedido-12-1.png"));
  rUTILwmfTOjpg(pasta, "Pedido-12-*.png", pasta + "Pedido-12.wmf");
  QImage junta;
  ASSERT_TRUE(junta.load(pasta + "Pedido-12.JPG"));
  // The width is that of the widest page, 300; the height is 100 + 200 plus 18 extra rows.
  EXPECT_EQ(junta.size(), QSize(300, 318));
  // Page order is file-name order: red first.
  EXPECT_GT(qRed(junta.pixel(10, 50)), 200);
  // JPEG does not keep colours exact, hence 200 and not 255. Row 200 lies in page 2 even if all 18
  // extra rows come before it.
  EXPECT_GT(qBlue(junta.pixel(10, 200)), 200);

  // No page, or a page that cannot be read: nothing is written.
  rUTILwmfTOjpg(pasta, "Nada-*.png", pasta + "Nada.wmf");
  EXPECT_FALSE(QFile::exists(pasta + "Nada.JPG"));
  ASSERT_TRUE(QFile(pasta + "Pedido-12-3.png").open(QIODevice::WriteOnly));
  // The pattern now also takes in the empty page 3, and that one unreadable file stops the whole
  // join.
  rUTILwmfTOjpg(pasta, "Pedido-12-*.png", pasta + "Outro.wmf");
  EXPECT_FALSE(QFile::exists(pasta + "Outro.JPG"));
}

TEST_F(ImpressorasTest, LogosConvertBetweenJpegAndBitmap) {
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::green);
  ASSERT_TRUE(logo.save(DirSYS + "Logo.jpg", "JPG"));
  EXPECT_TRUE(rUTILjpgTObmp(DirSYS + "Logo.jpg"));
  EXPECT_EQ(QImage(DirSYS + "Logo.BMP").size(), QSize(40, 20));
  QFile::remove(DirSYS + "Logo.jpg");
  EXPECT_TRUE(rUTILbmpTOjpg(DirSYS + "Logo.BMP"));
  EXPECT_EQ(QImage(DirSYS + "Logo.JPG").size(), QSize(40, 20));
  EXPECT_FALSE(rUTILjpgTObmp(DirSYS + "Nada.jpg"));
}

TEST_F(ImpressorasTest, AFontInstallsOnce) {
  const QString fonte = "/usr/share/qt6/doc/global/template/style/icomoon.ttf";
  if (!QFile::exists(fonte)) GTEST_SKIP() << "no font file outside the system's fonts";
  QTemporaryDir dados;
  // The fonts folder is looked up under this variable, so the install lands in the temporary
  // folder and not in the user's own.
  qputenv("XDG_DATA_HOME", dados.path().toUtf8());
  ASSERT_TRUE(QFile::copy(fonte, DirTRABsys + "Relatorio.ttf"));
  EXPECT_FALSE(rUTILfonteEXISTE("icomoon"));
  rUTILinstalarFONTE("icomoon", DirTRABsys, "Relatorio.ttf");
  EXPECT_TRUE(QFile::exists(dados.path() + "/fonts/Relatorio.ttf"));
  EXPECT_TRUE(rUTILfonteEXISTE("ICOMOON"));
  QString valor;
  rUTILlerREGISTRO("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", "icomoon (TrueType)", valor);
  EXPECT_EQ(valor, "Relatorio.ttf");

  // Already in the fonts folder: nothing is copied again.
  rUTILgravarREGISTRO("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", "icomoon (TrueType)", "x");
  // The "x" written above is a marker: a second install would have put the file name back.
  rUTILinstalarFONTE("icomoon", DirTRABsys, "Relatorio.ttf");
  rUTILlerREGISTRO("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", "icomoon (TrueType)", valor);
  EXPECT_EQ(valor, "x");
  qunsetenv("XDG_DATA_HOME");
}
