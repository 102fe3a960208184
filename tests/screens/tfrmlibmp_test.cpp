// The maintenance tool's form driven through its widgets.
#include "tests/screens/manutencao_fixture.h"

#include "app/menuprincipal.h"
#include "data/fv2.h"
#include "screens/manutencao.h"
#include "screens/tfrmlibmp.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "tests/support/falhabanco.h"
#include "tests/support/outraestacao.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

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

// Operations whose reads fail: each one deletes, renumbers or reports success only after
// every read it relies on succeeded, and is one action (nothing of it is kept alone).
// Each case ends with what is stored and what the user was told.
TEST_F(FormLibMPTest, OperacoesComLeiturasQueFalhamNaoMudamNadaEDizemPorque) {
  sql(QStringLiteral("INSERT INTO FPRODUTO (NUMREGISTRO, NUM_PRODUTO, GRUPO, CODIGO) VALUES (3, 1, 'G1', 'A')"));
  sql(QStringLiteral("INSERT INTO FFORNEPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G1', 'A')"));
  sql(QStringLiteral("INSERT INTO FFORNEPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (2, 'G1', 'A')"));
  sql(QStringLiteral("INSERT INTO FCFGFISC (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G1', 'A')"));
  sql(QStringLiteral("INSERT INTO FPRECOPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G1', 'A')"));
  sql(QStringLiteral("INSERT INTO FPRECOPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (2, 'G9', 'ORFAO')"));
  sql(QStringLiteral("INSERT INTO FITENSPR (NUMREGISTRO, NUM_PRODUTO) VALUES (1, 1)"));
  sql(QStringLiteral("INSERT INTO FENDFISC (NUMREGISTRO, RUA, SORUA, NUMERO) VALUES (1, 'ANTES', 'RUA A', '1')"));
  sql(QStringLiteral("INSERT INTO FENDCOBR (NUMREGISTRO, RUA, SORUA, NUMERO) VALUES (1, 'ANTES', 'RUA B', '2')"));
  const auto contagens = [this] {
    QStringList r;
    for (const char* t : {"FPRODUTO", "FFORNEPR", "FCFGFISC", "FPRECOPR", "FITENSPR"})
      r << um(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t)));
    r << um(QStringLiteral("SELECT GEN_ID(GEN_FPRODUTO, 0) FROM RDB$DATABASE"));
    r << linhas(QStringLiteral("SELECT RUA FROM FENDFISC UNION ALL SELECT RUA FROM FENDCOBR")).join(u'/');
    return r;
  };
  const QStringList antes = contagens();
  ASSERT_EQ(antes, (QStringList{"3", "2", "1", "2", "1", "0", "ANTES/ANTES"}));

  struct Caso {
    const char* ilegivel;
    QPushButton* TfrmLibMP::*botao;
    int pagina;
    const char* aviso;  // how the box (or the memo) begins
  } casos[] = {
      // The products unread: every price, supplier, fiscal and kit row would be an orphan.
      {"FPRODUTO", &TfrmLibMP::sbTabelasPRODUTOs, 1,
       "NÃO  FOI  POSSIVEL  CORRIGIR  AS  TABELAS ..  NADA  FOI  APAGADO"},
      // One table unread: the orphan price of a readable table is not deleted alone.
      {"FFORNEPR", &TfrmLibMP::sbTabelasPRODUTOs, 1,
       "NÃO  FOI  POSSIVEL  CORRIGIR  AS  TABELAS ..  NADA  FOI  APAGADO"},
      {"FPRODUTO", &TfrmLibMP::sbREPETIDO, 2,
       "NÃO  FOI  POSSIVEL  LER  OS  PRODUTOS ..  A  VERIFICAÇÃO  NÃO  FOI  FEITA"},
      {"FENDCOBR", &TfrmLibMP::sbENDERECOs, 1, "NÃO  FOI  POSSIVEL  CORRIGIR  OS  ENDEREÇOS ..  NADA  FOI  ALTERADO"},
  };
  FalhaBANCO falha(arquivo);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ilegivel) + " " + (form->*c.botao)->objectName().toStdString());
    ASSERT_EQ(falha.Ilegivel(QString::fromLatin1(c.ilegivel)), QString());
    boxes.clear();
    boxes.pushButton(0);  // yes to the copy question, where there is one
    form->mMEMO->clear();
    form->pcPAGINAs->setCurrentIndex(c.pagina);
    form->dSENHA->ME->setText(QStringLiteral("58716925"));
    QTest::mouseClick(form->*c.botao, Qt::LeftButton);
    ASSERT_EQ(falha.Legivel(QString::fromLatin1(c.ilegivel)), QString());
    EXPECT_EQ(contagens(), antes);
    const QString aviso = QString::fromUtf8(c.aviso);
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_TRUE(mensagens().last().startsWith(aviso)) << mensagens().join(u'|').toStdString();
    EXPECT_FALSE(mensagens().join(u'|').contains(QStringLiteral("SUCESSO"))) << mensagens().join(u'|').toStdString();
    if (form->*c.botao == form->sbREPETIDO) {
      EXPECT_TRUE(form->mMEMO->toPlainText().startsWith(aviso)) << form->mMEMO->toPlainText().toStdString();
    }
    EXPECT_EQ(fim.quits, 0);
  }

  // Every row read, an orphan price and an orphan kit row, and the kit rows cannot be
  // deleted: the price is not deleted alone either.
  sql(QStringLiteral("INSERT INTO FITENSPR (NUMREGISTRO, NUM_PRODUTO) VALUES (2, 77)"));
  sql(QStringLiteral("CREATE EXCEPTION KIT_FICA 'o kit fica'"));
  sql(QStringLiteral("CREATE TRIGGER FITENSPR_FICA FOR FITENSPR BEFORE DELETE AS BEGIN EXCEPTION KIT_FICA; END"));
  boxes.clear();
  boxes.pushButton(0);
  form->pcPAGINAs->setCurrentIndex(1);
  QTest::mouseClick(form->sbTabelasPRODUTOs, Qt::LeftButton);
  EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) FROM FPRECOPR")), QStringLiteral("2"));
  EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) FROM FITENSPR")), QStringLiteral("2"));
  EXPECT_TRUE(mensagens().last().startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR  AS  TABELAS")))
      << mensagens().join(u'|').toStdString();
  EXPECT_EQ(fim.quits, 0);
}

// The file shut down under the tool: the generators are not reported corrected (a failed
// select is no missing table), the repeated codes not checked, the product tables not
// corrected, and each says so.
TEST_F(FormLibMPTest, ArquivoDesligadoNaoEhTabelaAusenteNemSucesso) {
  sql(QStringLiteral("INSERT INTO FPRECOPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G9', 'ORFAO')"));
  FalhaBANCO falha(arquivo);
  ASSERT_EQ(falha.Desligar(), QString());
  form->pcPAGINAs->setCurrentIndex(2);
  QTest::mouseClick(form->sbGENERATOR, Qt::LeftButton);
  QTest::mouseClick(form->sbREPETIDO, Qt::LeftButton);
  form->pcPAGINAs->setCurrentIndex(1);
  form->dSENHA->ME->setText(QStringLiteral("58716925"));
  boxes.pushButton(0);  // yes to the copy question
  QTest::mouseClick(form->sbTabelasPRODUTOs, Qt::LeftButton);
  ASSERT_EQ(falha.Religar(), QString());
  // Each operation says why (the outage itself may be told first, once).
  const QString m = mensagens().join(u'|');
  for (const QString& aviso :
       {QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  TABELAS  "),
        QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  PRODUTOS ..  A  VERIFICAÇÃO  NÃO  FOI  FEITA"),
        QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR  AS  TABELAS")})
    EXPECT_TRUE(m.contains(aviso)) << aviso.toStdString() << "\n" << m.toStdString();
  for (const char* sucesso : {"SUCESSO", "CORRIGIDAS", "FIM  DA"})
    EXPECT_FALSE(m.contains(QString::fromUtf8(sucesso))) << m.toStdString();
  EXPECT_FALSE(form->mMEMO->toPlainText().contains(QStringLiteral("FIM  DA  VERIFICAÇÃO")));
  EXPECT_EQ(fim.quits, 0);
  desligar();
  ligar();
  EXPECT_EQ(um(QStringLiteral("SELECT GEN_ID(GEN_FPRODUTO, 0) FROM RDB$DATABASE")), QStringLiteral("0"));
  EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) FROM FPRECOPR")), QStringLiteral("1"));
}

// "Compactar ..  corrigir" (the index rebuild) while the file is shut down half way, once
// every index was switched inactive and some were switched on again: the rebuild reads
// the indexes back, tells how many were left inactive (naming them), never that
// everything was corrected, and the program stays open so that it can be run again;
// run again with the file online, it switches every index on and ends as before.
TEST_F(FormLibMPTest, CompactarComOArquivoDesligadoNoMeioDizQuaisIndicesFicaramInativos) {
  const QString inativos = QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1");
  FalhaBANCO falha(arquivo);
  // Shut down once three quarters of the steps are done; online again at a later step
  // (gfix may refuse it until this program has seen its attachment end).
  bool desligado = false, religado = false;
  QString erroGFIX;
  QTimer meio;
  meio.setInterval(0);
  QObject::connect(&meio, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible() && p->maximum() > 1) {
        if (!desligado && p->value() > p->maximum() * 3 / 4) {
          desligado = true;
          erroGFIX = falha.Desligar();
        } else if (desligado && !religado) {
          religado = falha.Religar().isEmpty();
        }
      }
  });
  meio.start();
  boxes.pushButton(0);
  boxes.pushButton(0);
  form->pcPAGINAs->setCurrentIndex(0);
  QTest::mouseClick(form->sbCompactarCLIENTE, Qt::LeftButton);
  meio.stop();
  ASSERT_TRUE(desligado);
  ASSERT_EQ(erroGFIX, QString());
  ASSERT_TRUE(religado);
  const QString m = mensagens().join(u'|');
  const qint32 n = falha.Linhas(inativos).value(0).toInt();
  EXPECT_GT(n, 0);
  EXPECT_TRUE(m.contains(QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR  OS  ÍNDICES  DO  SERVIDOR  1 ..  %1  ÍNDICE(s)  "
                                        "FICARAM  INATIVOS")
                             .arg(n)))
      << m.toStdString();
  EXPECT_FALSE(m.contains(QStringLiteral("TODOS  os  DADOs  FORAM  CORRIGIDOs"))) << m.toStdString();
  EXPECT_EQ(fim.quits, 0);

  boxes.clear();
  boxes.pushButton(0);
  boxes.pushButton(0);
  QTest::mouseClick(form->sbCompactarCLIENTE, Qt::LeftButton);
  EXPECT_EQ(mensagens().last(), QStringLiteral("TODOS  os  DADOs  FORAM  CORRIGIDOs .. O  SISTEMA  SERÁ  FINALIZADO"))
      << mensagens().join(u'|').toStdString();
  EXPECT_EQ(falha.Linhas(inativos), QStringList{QStringLiteral("0")});
  EXPECT_EQ(fim.quits, 1);
}

// "Compactar ..  corrigir" over a unique index that its table's repeated keys keep
// inactive: running the rebuild again cannot switch it on, so the box names it with that
// cause instead of asking for another run, and the program stays open.
TEST_F(FormLibMPTest, CompactarDizQueChavesRepetidasDeixamOIndiceUnicoInativo) {
  sql(QStringLiteral("CREATE TABLE TREPETIDA (CODIGO INTEGER)"));
  sql(QStringLiteral("CREATE UNIQUE INDEX TREPETIDA_CODIGO ON TREPETIDA (CODIGO)"));
  sql(QStringLiteral("ALTER INDEX TREPETIDA_CODIGO INACTIVE"));
  for (int i = 0; i < 2; ++i) sql(QStringLiteral("INSERT INTO TREPETIDA (CODIGO) VALUES (1)"));
  ASSERT_TRUE(fV2);
  fV2->INDICEsLISTA.clear();  // read again from the catalogue, the new index with them
  boxes.pushButton(0);
  boxes.pushButton(0);
  form->pcPAGINAs->setCurrentIndex(0);
  QTest::mouseClick(form->sbCompactarCLIENTE, Qt::LeftButton);
  const QString m = mensagens().join(u'|');
  EXPECT_TRUE(
      m.contains(QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR  OS  ÍNDICES  DO  SERVIDOR  1 ..  1  ÍNDICE(s)  "
                                "ÚNICO(s)  FICARAM  INATIVOS  PORQUE  A  TABELA  TEM  CHAVES  REPETIDAS "
                                "( TREPETIDA_CODIGO )")))
      << m.toStdString();
  EXPECT_FALSE(m.contains(QStringLiteral("EXECUTE  A  CORREÇÃO  NOVAMENTE"))) << m.toStdString();
  EXPECT_FALSE(m.contains(QStringLiteral("TODOS  os  DADOs  FORAM  CORRIGIDOs"))) << m.toStdString();
  EXPECT_EQ(fim.quits, 0);
}

// "Corrigir  valores  generator" clicked with a table whose generator the database lacks:
// that table is named, and every generator after it is set all the same.
TEST_F(FormLibMPTest, UmGeneratorQueFaltaNaoImpedeOsOutros) {
  sql(QStringLiteral("DROP TRIGGER TRI_FPRODUTO"));
  sql(QStringLiteral("DROP GENERATOR GEN_FPRODUTO"));
  form->pcPAGINAs->setCurrentIndex(2);
  QTest::mouseClick(form->sbGENERATOR, Qt::LeftButton);
  EXPECT_TRUE(
      mensagens().value(0).startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR  O  GENERATOR  DE  FPRODUTO")))
      << mensagens().join(u'|').toStdString();
  EXPECT_EQ(um(QStringLiteral("SELECT GEN_ID(GEN_FPRECOPR, 0) FROM RDB$DATABASE")), QStringLiteral("1"));
  EXPECT_EQ(um(QStringLiteral("SELECT GEN_ID(GEN_FITENSPR, 0) FROM RDB$DATABASE")), QStringLiteral("1"));
}

// "Apagar produtos" while another workstation holds one of a kit's rows: the deletes are
// one action, so nothing is deleted anywhere, the numbering stays, and the user is told.
// Once the row is free, the same click empties the products, their suppliers, fiscal
// rows, prices and kits, starts the product numbering again and says so.
TEST_F(FormLibMPTest, ApagarProdutosComUmKitEmUsoNaOutraEstacaoNaoApagaNada) {
  EsperaTRAVAsys = 1;
  sql(QStringLiteral("INSERT INTO FPRECOPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G', 'MESA')"));
  sql(QStringLiteral("INSERT INTO FCFGFISC (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G', 'MESA')"));
  sql(QStringLiteral("INSERT INTO FFORNEPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G', 'MESA')"));
  sql(QStringLiteral("INSERT INTO FITENSPR (NUMREGISTRO, NUM_PRODUTO, CODIGO) VALUES (1, 1, 'PE')"));
  sql(QStringLiteral("INSERT INTO FITENSPR (NUMREGISTRO, NUM_PRODUTO, CODIGO) VALUES (2, 1, 'TAMPO')"));
  sql(
      QStringLiteral("INSERT INTO FAUTOCOD (NUMREGISTRO, TABELA, CAMPO, CODIGO) VALUES (1, 'FPRODUTO', "
                     "'NUM_PRODUTO', 40)"));
  const auto estado = [this] {
    QStringList r;
    for (const char* t : {"FPRODUTO", "FFORNEPR", "FCFGFISC", "FPRECOPR", "FITENSPR"})
      r << um(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t));
    return r << um(QStringLiteral("SELECT CODIGO FROM FAUTOCOD"));
  };
  const QStringList antes = estado();
  ASSERT_EQ(antes, (QStringList{"2", "1", "1", "1", "2", "40"}));
  form->pcPAGINAs->setCurrentIndex(1);
  QTest::keyClicks(form->dSENHA->ME, QStringLiteral("58716925"));
  form->pcPAGINAs->setCurrentIndex(2);
  {
    OutraESTACAOsegurando outra(QStringLiteral("UPDATE FITENSPR SET CODIGO = 'TAMPO2' WHERE NUMREGISTRO = 2"));
    ASSERT_TRUE(outra.Erro.isEmpty()) << outra.Erro.toStdString();
    for (int i = 0; i < 3; ++i) boxes.pushButton(0);  // the copy question and the two confirmations
    QTest::mouseClick(form->sbApagarPRODUTOs, Qt::LeftButton);
    EXPECT_EQ(mensagens().last(), QStringLiteral("NÃO  FOI  POSSIVEL  APAGAR  OS  PRODUTOS ..  NADA  FOI  APAGADO ..  "
                                                 "UM  DOS  REGISTROS  ESTÁ  EM  USO  EM  OUTRA  ESTAÇÃO"))
        << mensagens().join(u'|').toStdString();
    EXPECT_EQ(estado(), antes);
  }
  boxes.clear();
  for (int i = 0; i < 3; ++i) boxes.pushButton(0);
  QTest::mouseClick(form->sbApagarPRODUTOs, Qt::LeftButton);
  EXPECT_EQ(mensagens().size(), 4) << mensagens().join(u'|').toStdString();
  EXPECT_EQ(mensagens().last(), QStringLiteral("TODOS  os  PRODUTOs  FORAM  APAGADOs"));
  EXPECT_EQ(estado(), (QStringList{"0", "0", "0", "0", "0", "1"}));
}

}  // namespace
