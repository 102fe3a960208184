// The maintenance tool's form driven through its widgets.
#include "tests/screens/manutencao_fixture.h"

#include "app/menuprincipal.h"
#include "screens/manutencao.h"
#include "screens/tfrmlibmp.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class FormLibMPTest : public ManutencaoTest {
protected:
  void SetUp() override {
    ManutencaoTest::SetUp();
    if (HasFatalFailure()) return;
    sql(
        QStringLiteral("INSERT INTO FEMPRESA (NUMREGISTRO, NUM_EMPRESA, RAZ_SOCIAL, CGC_CPF, FONE) VALUES "
                       "(1, 1, 'FESTAS LTDA', '12.345.678/0001-95', '11 5555')"));
    sql(QStringLiteral("INSERT INTO FPRODUTO (NUMREGISTRO, CODIGO, QUANTIDADE) VALUES (1, 'MESA', 4)"));
    sql(QStringLiteral("INSERT INTO FPRODUTO (NUMREGISTRO, CODIGO, QUANTIDADE) VALUES (2, 'MESA', 2)"));
    form = new TfrmLibMP;
    form->rPreparar();
  }
  void TearDown() override {
    delete form;
    ManutencaoTest::TearDown();
  }
  TfrmLibMP* form = nullptr;
};

TEST_F(FormLibMPTest, MostraAEmpresaEOsBotoesRodamAsOperacoes) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Utilitário  de  manutenção  do  sistema"));
  EXPECT_EQ(form->height(), 642);
  EXPECT_EQ(form->pcPAGINAs->tabPosition(), QTabWidget::South);
  EXPECT_EQ(form->pcPAGINAs->count(), 3);
  EXPECT_EQ(form->eEMPRESA->text(), QStringLiteral("FESTAS LTDA ... Cnpj 12.345.678/0001-95 ... Fone 11 5555"));
  EXPECT_EQ(form->CNPJcpf, QStringLiteral("12345678000195"));
  EXPECT_EQ(form->dSENHA->ME->echoMode(), QLineEdit::Password);

  // A wrong password typed on the form: nothing changes.
  form->pcPAGINAs->setCurrentIndex(1);
  QTest::keyClicks(form->dSENHA->ME, QStringLiteral("111"));
  QTest::mouseClick(form->sbZERAR, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{SenhaNAOconfereSYS});
  EXPECT_EQ(linhas(QStringLiteral("SELECT QUANTIDADE FROM FPRODUTO ORDER BY 1")),
            (QStringList{QStringLiteral("2"), QStringLiteral("4")}));

  // Results land in the memo; a screen of another library not installed says so.
  form->pcPAGINAs->setCurrentIndex(2);
  QTest::mouseClick(form->sbREPETIDO, Qt::LeftButton);
  EXPECT_EQ(form->mMEMO->toPlainText(), QStringLiteral("MESA\nFIM  DA  VERIFICAÇÃO"));
  boxes.clear();
  form->pcPAGINAs->setCurrentIndex(1);
  QTest::mouseClick(form->sbVerITENs, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{TelaINDISPONIVELsys});

  // The Windows libraries have no place here: one box says so.
  boxes.clear();
  form->pcPAGINAs->setCurrentIndex(2);
  QTest::mouseClick(form->sbInsDLL, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{DLLsDESNECESSARIAsSYS});

  // The right one, and yes to the copy: the quantities go to zero and the program ends.
  form->pcPAGINAs->setCurrentIndex(1);
  form->dSENHA->ME->clear();
  QTest::keyClicks(form->dSENHA->ME, QStringLiteral("58716925"));
  boxes.clear();
  boxes.pushButton(0);
  QTest::mouseClick(form->sbZERAR, Qt::LeftButton);
  EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT QUANTIDADE FROM FPRODUTO")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(mensagens().last(),
            QStringLiteral("TODOS  as  QUANTIDADEs  FORAM  ZERADAs .. O  SISTEMA  SERÁ  FINALIZADO"));
  EXPECT_EQ(fim.quits, 1);
}

TEST_F(FormLibMPTest, BotoesSemTrabalhoDefinidoNaoDizemSucesso) {
  form->dSENHA->ME->setText(QStringLiteral("58716925"));
  boxes.pushButton(0);
  boxes.pushButton(0);
  QTest::mouseClick(form->sbApagarNOTAsSEMvalor, Qt::LeftButton);
  EXPECT_EQ(mensagens().last(), NadaFEITOsys);
  boxes.clear();
  QTest::mouseClick(form->sbVerESTOQUE, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{NadaFEITOsys});
  // The remote-support buttons start only a configured program.
  boxes.clear();
  QTest::mouseClick(form->sbTS, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("O  SISTEMA  NÃO  PODE  ENCONTRAR  O  TeamViewer")});
}

// "Corrigir  endereços": RUA becomes the street (",-" taken out), its number and the
// complement when there is one, in the three address tables; a row without a street
// keeps its RUA, and one whose joined address does not fit keeps it without stopping
// the others.
TEST_F(FormLibMPTest, CorrigirEnderecosJuntaRuaNumeroEComplemento) {
  const QString longa(60, QLatin1Char('R'));
  const struct {
    const char* tabela;
    int registro;
    QString rua, numero, complemento, esperado;
  } casos[] = {
      {"FENDFISC", 1, "RUA DAS FLORES,-", "12", "FUNDOS", "RUA DAS FLORES, 12 - FUNDOS"},
      {"FENDFISC", 2, "AV BRASIL", "100", "", "AV BRASIL, 100"},
      {"FENDFISC", 3, ",-", "5", "X", "ANTES"},
      {"FENDFISC", 4, "", "5", "X", "ANTES"},
      {"FENDCOBR", 1, longa, "123", "", "ANTES"},
      {"FENDCOBR", 2, "RUA B", "7", "", "RUA B, 7"},
      {"FENDENTR", 1, "RUA C", "8", "AP 2", "RUA C, 8 - AP 2"},
  };
  for (const auto& c : casos)
    sql(QStringLiteral("INSERT INTO %1 (NUMREGISTRO, RUA, SORUA, NUMERO, COMPLEMENTO) VALUES (%2, 'ANTES', '%3', "
                       "'%4', '%5')")
            .arg(QString::fromLatin1(c.tabela))
            .arg(c.registro)
            .arg(c.rua, c.numero, c.complemento));
  form->pcPAGINAs->setCurrentIndex(1);
  QTest::mouseClick(form->sbENDERECOs, Qt::LeftButton);
  for (const auto& c : casos)
    EXPECT_EQ(um(QStringLiteral("SELECT RUA FROM %1 WHERE NUMREGISTRO = %2")
                     .arg(QString::fromLatin1(c.tabela))
                     .arg(c.registro)),
              c.esperado)
        << c.tabela << " " << c.registro;
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'|').toStdString();
}

}  // namespace
