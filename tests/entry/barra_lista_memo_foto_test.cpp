// The list, memo, lines and photo entries on a register form with the real edit bar
// over an embedded Firebird file: the save stores them (the picture's bytes too), the
// quick search loads them, the clear empties them and the repeat brings the memo back.
#include "tests/entry/barra_fixture.h"

#include "entry/grade/tdigmemosg.h"
#include "entry/tfotoimagem.h"
#include "entry/combos/tsoftdiglistbox.h"
#include "entry/tsoftmemo.h"

#include <QDir>
#include <QImage>

namespace {

class BarraLISTAmemoFOTO : public BarraTest {
protected:
  void montar() {
    restricao = criar<TSoftDigListBox>(
        {{"ItensListBOX", QStringList{"S;", "N;"}}, {"Info_Digite", "Restrição;RESTRICAO;C;1;0;"}}, {300, 8});
    memo = criar<TDigMEMO>({{"ClearVALUE", "-"}, {"InfoDIGITE", "Obs.restrição;ObsRESTRICAO;C;90;0;"}}, {300, 60});
    emails = criar<TDigMEMOsg>(
        {{"InfoDIGITEcols", QStringList{"EMail;EMail;c;90;0;"}}, {"TabelaMEMO", "fCliente"}, {"TITULO", "E-mails"}},
        {300, 280});
    foto = criar<TFotoIMAGEM>(
        {{"CampoFOTOimagem", "FotoBLOB"}, {"InfoDIGITE", ";FOTO;C;254;0;"}, {"TabelaFOTOimagem", "fCliente"}},
        {300, 160});
    montarFORMULARIO();
    foto->setProperty("CHAVEdigite1", QVariant::fromValue(codigo));
  }
  void buscar(const QString& texto) {
    codigo->ME->setFocus();
    codigo->ME->clear();
    digitar(codigo->ME, texto);
    tecla(codigo->ME, Qt::Key_Return, "\r");
  }
  TSoftDigListBox* restricao = nullptr;
  TDigMEMO* memo = nullptr;
  TDigMEMOsg* emails = nullptr;
  TFotoIMAGEM* foto = nullptr;
};

}  // namespace

// A new client typed in and saved: every entry's value reaches its column, the lines
// as one text each followed by three no-break spaces, the picture's bytes in FotoBLOB;
// with the file gone the loaded client still shows the picture.
TEST_F(BarraLISTAmemoFOTO, TheSaveStoresEveryEntry) {
  const QString jpeg = home.filePath(QStringLiteral("novo.jpg"));
  QImage figura(30, 20, QImage::Format_RGB32);
  figura.fill(Qt::blue);
  ASSERT_TRUE(figura.save(jpeg, "JPEG"));
  montar();
  codigo->ME->rSet(QStringLiteral("9"));
  razao->ME->rSet(QStringLiteral("NOVO"));
  restricao->Mask_Edit->setFocus();
  digitar(restricao->Mask_Edit, "n");
  memo->MEMO->setPlainText(QStringLiteral("linha 1\nlinha 2"));
  emails->SG->rSetCELL(emails->SG->RowINI, QStringLiteral("EMail"), QStringLiteral("L1"));
  emails->SG->rSetCELL(emails->SG->RowINI + 1, QStringLiteral("EMail"), QStringLiteral("L2"));
  foto->meFOTO->rSet(jpeg);
  ASSERT_TRUE(barra->rSalvar());

  const QString nbsp3(3, QChar(0x00A0));
  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(q.exec("SELECT RESTRICAO, OBSRESTRICAO, EMAIL, FOTO, FOTOBLOB FROM FCLIENTE WHERE NUM_CLIENTE = 9"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "N");
  EXPECT_EQ(q.value(1).toString(), "LINHA 1\r\nLINHA 2");  // the library writes texts upper-cased
  EXPECT_EQ(q.value(2).toString(), "L1" + nbsp3 + "L2");
  EXPECT_EQ(q.value(3).toString(), jpeg);
  QFile f(jpeg);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(q.value(4).toByteArray(), f.readAll());
  f.close();

  QFile::remove(jpeg);
  buscar("9");
  EXPECT_EQ(emails->SG->rGetCOLnotEMPTY(QStringLiteral("EMail")), QStringList({"L1", "L2"}));
  EXPECT_EQ(memo->MEMO->rTexto(), "LINHA 1\r\nLINHA 2");
  EXPECT_EQ(restricao->Mask_Edit->text(), "N");
  ticks(2);
  EXPECT_EQ(foto->rImagem().size(), QSize(30, 20));
}

// A photo's path with capitals is stored as typed and, the client found again, opens its
// own picture, not that of a file whose name differs from it only in case.
TEST_F(BarraLISTAmemoFOTO, APathWithCapitalsIsStoredAsTypedAndOpensAgain) {
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Fotos")));
  const QString certa = home.filePath(QStringLiteral("Fotos/Novo.Jpg"));
  const QString outra = home.filePath(QStringLiteral("Fotos/NOVO.JPG"));
  QImage azul(30, 20, QImage::Format_RGB32), vermelha(12, 8, QImage::Format_RGB32);
  azul.fill(Qt::blue);
  vermelha.fill(Qt::red);
  ASSERT_TRUE(azul.save(certa, "JPEG"));
  ASSERT_TRUE(vermelha.save(outra, "JPEG"));
  montar();
  codigo->ME->rSet(QStringLiteral("9"));
  razao->ME->rSet(QStringLiteral("NOVO"));
  foto->meFOTO->rSet(certa);
  ASSERT_TRUE(barra->rSalvar());

  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(q.exec("SELECT FOTO FROM FCLIENTE WHERE NUM_CLIENTE = 9"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), certa);

  barra->rClear();
  buscar("9");
  ticks(2);
  EXPECT_EQ(foto->meFOTO->rTexto().trimmed(), certa);
  EXPECT_EQ(foto->rImagem().size(), QSize(30, 20));
}

TEST_F(BarraLISTAmemoFOTO, LoadClearAndRepeat) {
  // A client whose picture file is gone: its bytes are in the record.
  cliente(7, QStringLiteral("ANA MARIA"), QStringLiteral("U7"));
  const QString jpeg = home.filePath(QStringLiteral("ana.jpg"));
  QImage figura(24, 16, QImage::Format_RGB32);
  figura.fill(Qt::green);
  ASSERT_TRUE(figura.save(jpeg, "JPEG"));
  QFile f(jpeg);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(
      q.prepare(QStringLiteral("UPDATE FCLIENTE SET RESTRICAO = 'S', OBSRESTRICAO = ?, FOTO = ?, "
                               "FOTOBLOB = ? WHERE NUM_CLIENTE = 7")));
  q.addBindValue(QStringLiteral("CHEQUE\r\nDEVOLVIDO"));
  q.addBindValue(jpeg);
  q.addBindValue(f.readAll());
  ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  f.close();
  QFile::remove(jpeg);

  montar();
  EXPECT_EQ(memo->MEMO->rTexto(), "-");
  buscar("7");
  EXPECT_EQ(razao->ME->text(), "ANA MARIA");
  EXPECT_EQ(restricao->Mask_Edit->text(), "S");
  EXPECT_EQ(memo->MEMO->rTexto(), "CHEQUE\r\nDEVOLVIDO");
  EXPECT_EQ(foto->meFOTO->rTexto(), jpeg);
  ticks(2);
  EXPECT_EQ(foto->rImagem().size(), QSize(24, 16));
  EXPECT_TRUE(mensagens().isEmpty());

  sim();
  tecla(razao->ME, Qt::Key_F6);
  EXPECT_TRUE(razao->ME->text().isEmpty());
  EXPECT_EQ(restricao->Mask_Edit->text(), "");
  EXPECT_EQ(memo->MEMO->rTexto(), "-");
  EXPECT_EQ(foto->meFOTO->rTexto(), "");
  EXPECT_TRUE(foto->rImagem().isNull());

  buscar("7");
  tecla(razao->ME, Qt::Key_F7);
  EXPECT_EQ(memo->MEMO->rTexto(), "CHEQUE\r\nDEVOLVIDO");
  EXPECT_TRUE(codigo->ME->text().isEmpty());
}
