// The save button of the grid frame with the button bar, on the edit bar's register
// form: the rows go to the table only under the record the form's own bar holds.
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "entry/grade/tdigsgbotoes.h"
#include "tests/entry/barra_fixture.h"

#include <QTest>
#include <QToolButton>

namespace {

class BotaoSALVAR : public BarraTest {
protected:
  void montar() {
    lista = criar<TDigSGbotoes>({{"AutoSAVE", true},
                                 {"BOTOES", int(TDigSGbotoes::verSAVE)},
                                 {"InfoDIGITEcols", QStringList{"Rua;RUA;C;70;0;", "Cidade;CIDADE;C;40;0;"}},
                                 {"QuantidadeLINHAS", 4},
                                 {"TabelaDESTINO", "fEndFisc"}},
                                {300, 8}, QStringLiteral("dsgbENDERECOS"));
    lista->resize(330, 220);
    montarFORMULARIO();
    lista->SG->rSetROW(lista->SG->RowINI, ArrayString{"RUA A", "RIO"});
  }
  void salvar() {
    sim();
    QTest::mouseClick(lista->sbSAVE, Qt::LeftButton);
  }
  QString autoSAVE() const {
    QString t;
    rUTILlerTXT(lista->SG->AutoSAVEpathFILE, t);
    return t;
  }
  TDigSGbotoes* lista = nullptr;
};

}  // namespace

TEST_F(BotaoSALVAR, WithoutALoadedRecordOnlyTheAutoSaveCopyIsWritten) {
  montar();
  ASSERT_EQ(lista->SG->AutoSAVEpathFILE, DirLOCALsys + "frmTestedsgbENDERECOS.TXT");
  // Whatever an earlier save elsewhere left published is not used.
  cliente(8, QStringLiteral("BETO"), QStringLiteral("U8"));
  EPCAsys << regEPCA{
      QStringLiteral("P"), QStringLiteral("frmOUTRO"), {}, {"fCliente;oNUM_CLIENTE", "fEndFisc;oNUM_CLIENTE"}, {},
      QStringLiteral("U8")};
  EPCAatualSYS = qint32(EPCAsys.size()) - 1;
  CamposSYS = {"NUM_CLIENTE"};
  ConteudosSYS = {"8"};
  salvar();
  EXPECT_EQ(boxes.requests().value(0).text.toStdString(),
            "ESSA  OPÇÃO  SALVA  APENAS  OS  ITENS  DA  LISTA  ABAIXO ( planilha ) .. CONFIRMA  OS  DADOS  DIGITADOS "
            "???");
  EXPECT_TRUE(linhas("SELECT RUA FROM FENDFISC").isEmpty());
  EXPECT_EQ(autoSAVE(), "RUA A\\==\\RIO\\/\\/\\");
}

TEST_F(BotaoSALVAR, WithALoadedClientTheRowsGoUnderItsUniversalKey) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  montar();
  codigo->ME->setFocus();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  ASSERT_EQ(slotBARRA().IdentificadorUNIVERSAL, "U7");
  lista->SG->rSetROW(lista->SG->RowINI, ArrayString{"RUA A", "RIO"});
  // A stale failure of an earlier validation does not stop this save.
  ExitOKsys = false;
  EPCAatualSYS = 0;
  salvar();
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RUA, CIDADE FROM FENDFISC"),
            QStringList{"U7|7|RUA A|RIO"});

  // Answered no: nothing more is written.
  lista->SG->rSetROW(lista->SG->RowINI + 1, ArrayString{"RUA B", "RIO"});
  nao();
  QTest::mouseClick(lista->sbSAVE, Qt::LeftButton);
  EXPECT_EQ(linhas("SELECT RUA FROM FENDFISC").size(), 1);
}

// The list's own save writes only over what the form loaded: rows another workstation
// stored since are neither replaced nor deleted, and the user is told. Loaded again, the
// button writes; what it wrote is this screen's own, so the record's save after it goes
// through.
TEST_F(BotaoSALVAR, TheListIsWrittenOnlyOverWhatTheFormLoaded) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"), 1);
  montar();
  lista->SG->TabelaORIGEM = QStringLiteral("fEndFisc");
  const auto carregar = [this] {
    codigo->ME->clear();
    codigo->ME->setFocus();
    digitar(codigo->ME, "7");
    tecla(codigo->ME, Qt::Key_Return, "\r");
  };
  carregar();
  ASSERT_EQ(slotBARRA().IdentificadorUNIVERSAL, "U7");
  sql("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, ITEM, RUA) VALUES ('U7', 7, 2, 'RUA DE OUTRA')");
  lista->SG->rSetROW(lista->SG->RowINI, ArrayString{"RUA A", "RIO"});
  boxes.clear();
  sim();
  nao();
  QTest::mouseClick(lista->sbSAVE, Qt::LeftButton);
  EXPECT_TRUE(boxes.requests().value(1).text.startsWith(
      "O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO  DEPOIS  DE  CARREGADO ..  NADA  FOI  SALVO"))
      << boxes.requests().value(1).text.toStdString();
  const QString enderecos = QStringLiteral("SELECT RUA FROM FENDFISC ORDER BY RUA");
  EXPECT_EQ(linhas(enderecos), (QStringList{"RUA 1", "RUA DE OUTRA"}));

  carregar();
  ASSERT_EQ(lista->SG->rGetCELL(lista->SG->RowINI + 1, "RUA").trimmed(), "RUA DE OUTRA");
  lista->SG->rSetCELL(lista->SG->RowINI, "RUA", "RUA A");
  salvar();
  EXPECT_EQ(linhas(enderecos), (QStringList{"RUA A", "RUA DE OUTRA"}));
  razao->ME->rSet(QStringLiteral("ANA MARIA"));
  EXPECT_TRUE(barra->rSalvar(false, false, false)) << boxes.requests().last().text.toStdString();
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE"), QStringList{"ANA MARIA"});
}
