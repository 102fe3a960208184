// The photo frame on a client form: the path entry, the picture kept in the client's
// FotoBLOB column by the save hook, loads from the file or from the column, the late
// record key, the clear and the print.
#include "app/fv1.h"
#include "ui/impressao/impressao.h"
#include "core/estado/state.h"
#include "data/dataset.h"
#include "entry/tdigite.h"
#include "entry/tfotoimagem.h"
#include "tests/entry/entrada_fixture.h"

#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QToolButton>

namespace {

const char* DefinicaoFOTO = ";FOTO;C;254;0;";

}  // namespace

class FotoTest : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    usarBANCO();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL) "
        "VALUES ('U7', 1, 7, 'ANA MARIA')");
    jpeg = home.filePath(QStringLiteral("cliente7.jpg"));
    QImage figura(40, 30, QImage::Format_RGB32);
    figura.fill(Qt::red);
    ASSERT_TRUE(figura.save(jpeg, "JPEG"));
  }
  void TearDown() override {
    delete fV1.data();
    EntradaTest::TearDown();
  }
  // The client's number entry and the photo frame keyed by it, on the fCliente record.
  void montar(int Botoes = TFotoIMAGEM::verPesquisa | TFotoIMAGEM::verClear) {
    ASSERT_TRUE(rCriarMODULOsDADOS());
    numero = criar<TDigite>({{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}});
    foto = criar<TFotoIMAGEM>({{"Botoes", Botoes},
                               {"CampoFOTOimagem", "FotoBLOB"},
                               {"InfoDIGITE", DefinicaoFOTO},
                               {"TabelaFOTOimagem", "fCliente"},
                               {"CHAVEdigite1", QVariant::fromValue(numero)}},
                              {8, 60});
    ticks(3);
  }
  RegInfoControls& slotFOTO() { return RICsys[foto->meFOTO->NumRIC]; }
  QByteArray blob() {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.exec(QStringLiteral("SELECT FOTOBLOB FROM FCLIENTE WHERE NUM_CLIENTE = 7"));
    return q.next() ? q.value(0).toByteArray() : QByteArray();
  }

  QString jpeg;
  TDigite* numero = nullptr;
  TFotoIMAGEM* foto = nullptr;
};

// The save keeps the file's bytes in the record; with the file gone, loading the
// client shows the picture from the column, on either access library, also under a
// ".BMP" name.
TEST_F(FotoTest, ThePictureTravelsInTheRecord) {
  for (TTIPOsTABLEs biblioteca : {IsFireDAC, IsZEOS}) {
    SCOPED_TRACE(int(biblioteca));
    ServidoresSYS[1].TipoTABLEs = biblioteca;
    montar();
    sql("UPDATE FCLIENTE SET FOTOBLOB = NULL");
    numero->ME->rSet(QStringLiteral("7"));
    foto->meFOTO->rSet(jpeg);
    EXPECT_EQ(foto->rImagem().size(), QSize(40, 30));
    slotFOTO().rSAVE();
    QFile arquivo(jpeg);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(blob(), arquivo.readAll());

    const QString perdido = home.filePath(QStringLiteral("perdido.jpg"));
    for (const QString& caminho : {perdido, home.filePath(QStringLiteral("PERDIDO.BMP"))}) {
      SCOPED_TRACE(caminho.toStdString());
      slotFOTO().rClear();
      EXPECT_TRUE(foto->rImagem().isNull());
      EXPECT_EQ(foto->meFOTO->rTexto(), "");
      slotFOTO().rSetCONTEUDO(caminho);
      EXPECT_EQ(foto->rImagem().size(), QSize(40, 30));
      EXPECT_EQ(foto->rImagem().pixelColor(20, 15).red() > 200, true);
    }
    EXPECT_TRUE(mensagens().isEmpty());
    delete foto;
    delete numero;
    delete fV1.data();
  }
}

// While the record key is empty the load asks again on the next ticks and shows the
// picture once the key arrives; it stops asking after a while.
TEST_F(FotoTest, TheLoadWaitsForTheKeyAndThenStops) {
  montar();
  sql("UPDATE FCLIENTE SET FOTOBLOB = x'00'");
  numero->ME->rSet(QStringLiteral("7"));
  foto->meFOTO->rSet(jpeg);
  slotFOTO().rSAVE();
  const QString perdido = home.filePath(QStringLiteral("perdido.jpg"));

  numero->ME->rClear();
  slotFOTO().rClear();
  slotFOTO().rSetCONTEUDO(perdido);
  ticks(2);
  EXPECT_TRUE(foto->rImagem().isNull());
  numero->ME->rSet(QStringLiteral("7"));
  ticks(1);
  EXPECT_FALSE(foto->rImagem().isNull());

  numero->ME->rClear();
  slotFOTO().rClear();
  slotFOTO().rSetCONTEUDO(perdido);
  ticks(TFotoIMAGEM::MaxTENTATIVAs + 2);
  numero->ME->rSet(QStringLiteral("7"));
  ticks(3);
  EXPECT_TRUE(foto->rImagem().isNull());
  EXPECT_TRUE(mensagens().isEmpty());
}

// Without a table a missing file is said; a picked file shows; the print puts the
// picture on a page of the PDF printer.
TEST_F(FotoTest, FileOnlyFrameAndPrint) {
  ASSERT_TRUE(rCriarMODULOsDADOS());
  foto = criar<TFotoIMAGEM>(
      {{"Botoes", TFotoIMAGEM::verImprimir | TFotoIMAGEM::verClear}, {"InfoDIGITE", "Logotipo;LogoTIPO;C;254;0;"}});
  EXPECT_FALSE(foto->Pesquisa->isVisibleTo(foto));
  EXPECT_TRUE(foto->sbIMPRIMIR->isVisibleTo(foto));
  EXPECT_EQ(foto->Label_ME->text(), "Logotipo");
  const QString perdido = home.filePath(QStringLiteral("nada.jpg"));
  slotFOTO().rSetCONTEUDO(perdido);
  EXPECT_EQ(mensagens(),
            QStringList{QStringLiteral("ARQUIVO  NÃO  ENCONTRADO ") + perdido + QStringLiteral(" .. VERIFIQUE")});
  // The edit keeps what is typed in upper case; the file is found all the same.
  slotFOTO().rSetCONTEUDO(jpeg.toUpper());
  EXPECT_EQ(foto->rImagem().size(), QSize(40, 30));
  slotFOTO().rClear();
  EXPECT_TRUE(foto->rImagem().isNull());

  boxes.pushText(0, jpeg);
  foto->PesquisaClick();
  EXPECT_EQ(foto->rImagem().size(), QSize(40, 30));

  if (Printer().outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a real printer is installed";
  const QString pdf = home.filePath(QStringLiteral("foto.pdf"));
  Printer().setOutputFileName(pdf);
  foto->sbIMPRIMIR->click();
  Printer().setOutputFileName(QString());
  QFile saida(pdf);
  ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
  const QByteArray bytes = saida.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_TRUE(bytes.contains("/Type /Page"));
}
