// Several workstations saving new records with automatic codes on one database: a code
// another workstation stored meanwhile is never saved over; the record takes the next
// free code.
#include "app/autocodigo.h"
#include "tests/entry/barra_fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <iostream>

namespace {

class EstacoesTest : public BarraTest {};

}  // namespace

// The code on screen was stored by another workstation before the save: the new record
// takes the next free code, says so, and the other record stays as it was.
TEST_F(EstacoesTest, ACodeStoredMeanwhileGivesWayToTheNextFreeCode) {
  montarFORMULARIO({{"AutoCODIGO", true}});
  barra->rAutoCODIGO();
  ASSERT_EQ(codigo->ME->rTexto(), "1");
  cliente(1, QStringLiteral("OUTRA ESTACAO"), QStringLiteral("U1"), 1);
  razao->ME->rSet(QStringLiteral("ANA"));
  sim();  // "CONFIRMA  OS  DADOS  DIGITADOS ???"
  boxes.pushButton(0);
  EXPECT_TRUE(barra->rSalvar(true, true, true));
  EXPECT_EQ(
      mensagens(),
      QStringList({"CONFIRMA  OS  DADOS  DIGITADOS ???",
                   "O  CÓDIGO  1  JÁ  FOI  USADO  EM  OUTRA  ESTAÇÃO ..  O  REGISTRO  FOI  SALVO  COM  O  CÓDIGO  2"}));
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY NUM_CLIENTE"),
            QStringList({"1|OUTRA ESTACAO", "2|ANA"}));
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RUA FROM FENDFISC ORDER BY NUM_CLIENTE"), QStringList({"1|RUA 1", "2|"}));

  // A code typed by hand still finds the stored record and changes it once confirmed.
  codigo->ME->rSet(QStringLiteral("1"));
  razao->ME->rSet(QStringLiteral("OUTRA ESTACAO NOVA"));
  boxes.clear();
  sim();
  EXPECT_TRUE(barra->rSalvar(true, true, true));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens().first().startsWith(QStringLiteral("REGISTRO  JÁ  CADASTRADO")));
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY NUM_CLIENTE"),
            QStringList({"1|OUTRA ESTACAO NOVA", "2|ANA"}));
}

// Four workstations, each saving 250 new clients through the edit bar at the same
// time: 1,000 clients with 1,000 distinct codes, each with its address row, none
// saved over another.
TEST_F(EstacoesTest, FourWorkstationsSaveAThousandClientsWithoutLosingOne) {
  // The first numbering of the pair gives the code its unique key. Made while the four
  // are already writing, it would wait for a table they all hold and be left for a
  // later start.
  ASSERT_EQ(rAutoCODIGO(QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE")), QStringLiteral("1"));
  delete fV1.data();
  rDesconectarTODOSbancos();
  QElapsedTimer relogio;
  relogio.start();
  QList<QProcess*> estacoes;
  for (int i = 1; i <= 4; ++i) {
    auto* p = new QProcess;
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QStringLiteral(BARRA_PEER_PROGRAM), {firebirdTestFolder(), firebirdTestLockFolder(), arquivo,
                                                  QStringLiteral("EST%1").arg(i), QStringLiteral("250")});
    estacoes << p;
  }
  int trocas = 0;
  for (QProcess* p : estacoes) {
    EXPECT_TRUE(p->waitForFinished(480000));
    const QString saida = QString::fromUtf8(p->readAll()).trimmed();
    EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
    // Its log lines may follow (refused messages are summed up when its slot closes).
    const QStringList ok = saida.split(u'\n').filter(QRegularExpression(QStringLiteral("^ok \\d+ \\d+$")));
    ASSERT_EQ(ok.size(), 1) << saida.toStdString();
    EXPECT_EQ(ok.first().section(u' ', 1, 1), QStringLiteral("250")) << saida.toStdString();
    trocas += ok.first().section(u' ', -1).toInt();
    delete p;
  }
  std::cout << "[ estacoes ] 4 x 250 gravações em " << relogio.elapsed() << " ms, " << trocas << " códigos trocados"
            << std::endl;
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  EXPECT_EQ(linhas("SELECT COUNT(*), COUNT(DISTINCT NUM_CLIENTE), COUNT(DISTINCT RAZ_SOCIAL) FROM FCLIENTE"),
            QStringList{"1000|1000|1000"});
  EXPECT_EQ(linhas("SELECT COUNT(*), COUNT(DISTINCT E.NUM_CLIENTE) FROM FENDFISC E JOIN FCLIENTE C "
                   "ON C.IDENTIFICADORUNIVERSAL = E.IDENTIFICADORUNIVERSAL AND C.NUM_CLIENTE = E.NUM_CLIENTE"),
            QStringList{"1000|1000"});
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE RAZ_SOCIAL STARTING WITH 'EST%1 '").arg(i)),
              QStringList{"250"});
  // The key made by the first numbering holds.
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                   "I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = 'FCLIENTE' AND I.RDB$UNIQUE_FLAG = 1 AND "
                   "I.RDB$SEGMENT_COUNT = 1 AND TRIM(S.RDB$FIELD_NAME) = 'NUM_CLIENTE'"),
            QStringList{"1"});
}
