// The list, memo and photo entries on a register form with the real edit bar over an
// embedded Firebird file: the quick search loads them, the clear empties them and the
// repeat brings the memo back.
#include "tests/entry/barra_fixture.h"

#include "entry/tfotoimagem.h"
#include "entry/tsoftdiglistbox.h"
#include "entry/tsoftmemo.h"

#include <QImage>

namespace {

class BarraLISTAmemoFOTO : public BarraTest {
protected:
  void montar() {
    restricao = criar<TSoftDigListBox>(
        {{"ItensListBOX", QStringList{"S;", "N;"}}, {"Info_Digite", "Restrição;RESTRICAO;C;1;0;"}}, {300, 8});
    memo = criar<TDigMEMO>({{"ClearVALUE", "-"}, {"InfoDIGITE", "Obs.restrição;ObsRESTRICAO;C;90;0;"}}, {300, 60});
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
  TFotoIMAGEM* foto = nullptr;
};

}  // namespace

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
