// Several workstations on the same quotes and orders at once, each a real process driving
// the real forms on one database: a quote approved by two at once becomes one order and
// the other is told; an order killed half-way through its save is whole or absent; new
// orders saved together each show the number they were stored under.
#include "app/autocodigo.h"
#include "app/fv1.h"
#include "core/datas/tdatetime.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/fixture.h"
#include "tests/support/tabelaspedidos.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <iostream>
#include <memory>

namespace {

class PedidosESTACOES : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    DataSYS = dtFromQDate(QDate(2018, 3, 1));
    TerminalSYS = QStringLiteral("TESTE");
    banco = std::make_unique<BancoDECLARADO>(rTabelasPEDIDOS(), QList<TabelasLIST>{}, QStringLiteral("estacoes.fdb"));
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES ('CLI7', 7, "
        "'FESTAS LTDA', 'N')");
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE, MINIMO, PRECO) "
        "VALUES (1, 'G1', 'C1', 'CAIXA', 5000, 'N', 0, 100)");
    sql("INSERT INTO FEMPRESA (NUM_EMPRESA, GETPRECOSENHA, LIBERAPRECOMINIMO, ESTOQUENEGATIVO, MODELOPEDIDO) VALUES "
        "(1, 'N', 'N', 'S', '2')");
    // The first numbering of the orders gives their number its unique key; made while
    // the workstations write, it would wait for the table they hold.
    ASSERT_TRUE(rCriarMODULOsDADOS());
    ASSERT_FALSE(rAutoCODIGO(QStringLiteral("fPedi"), QStringLiteral("Pedido")).isEmpty());
    delete fV1.data();
  }
  void TearDown() override {
    banco.reset();
    SistemaTest::TearDown();
  }

  QStringList linhas(const QString& s) const { return banco->linhas(s); }
  void sql(const QString& s, const QVariantList& v = {}) { banco->sql(s, v); }
  int numero(const QString& s) const { return linhas(s).value(0).toInt(); }

  // Starts the workstations, each with its own arguments after the common ones, and lets
  // them begin together once every form is open.
  QList<QProcess*> iniciar(const QList<QStringList>& Argumentos) {
    const QString partida = QDir(home.path()).filePath(QStringLiteral("partida%1").arg(++rodada));
    QList<QProcess*> r;
    for (qsizetype i = 0; i < Argumentos.size(); ++i) {
      auto* p = new QProcess;
      p->setProcessChannelMode(QProcess::MergedChannels);
      p->start(QStringLiteral(PEDIDO_PEER_PROGRAM),
               QStringList{firebirdTestFolder(), firebirdTestLockFolder(), banco->arquivo(),
                           QStringLiteral("EST%1").arg(i + 1), partida} +
                   Argumentos[i]);
      EXPECT_TRUE(p->waitForStarted(30000));
      r << p;
    }
    QElapsedTimer espera;
    espera.start();
    for (qsizetype i = 0; i < Argumentos.size(); ++i)
      while (!QFile::exists(partida + QStringLiteral(".EST%1").arg(i + 1)) && espera.elapsed() < 120000 &&
             r[i]->state() != QProcess::NotRunning)
        QThread::msleep(5);
    QFile go(partida);
    EXPECT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    return r;
  }
  // Waits for a workstation and gives its output.
  static QString saida(QProcess* p) {
    EXPECT_TRUE(p->waitForFinished(480000));
    const QString s = QString::fromUtf8(p->readAll()).trimmed();
    EXPECT_EQ(p->exitCode(), 0) << s.toStdString();
    delete p;
    return s;
  }
  // The numbers after "ok" of the last line that begins with it (log lines may follow:
  // refused messages are summed up when the workstation's slot closes).
  static QList<int> numeros(const QString& Saida) {
    QList<int> r;
    const QStringList linhas = Saida.split(u'\n').filter(QRegularExpression(QStringLiteral("^ok ")));
    if (linhas.isEmpty()) return r;
    const QString ultima = linhas.last();
    for (const QString& n : ultima.mid(3).split(u' ')) r << n.toInt();
    return r;
  }

  std::unique_ptr<BancoDECLARADO> banco;
  int rodada = 0;
};

}  // namespace

// Ten rounds of two workstations approving the same eight quotes at once: every quote
// becomes exactly one order, with the receivables quoted, and the workstation that did
// not approve it is told so.
TEST_F(PedidosESTACOES, TwoWorkstationsApprovingTheSameQuotesMakeOneOrderEach) {
  int perdas = 0, avisos = 0;
  for (int r = 1; r <= 10; ++r) {
    QStringList orcamentos;
    for (int i = 1; i <= 8; ++i) {
      const QString o = QString::number(r * 100 + i);
      orcamentos << o;
      sql("INSERT INTO FORCA (ORCAMENTO, NUM_CLIENTE, RAZ_SOCIAL, IDENTIFICADORUNIVERSAL) VALUES (?, 7, 'FESTAS LTDA', "
          "?)",
          {o, "Q" + o});
      sql("INSERT INTO FIORCA (ORCAMENTO, GRUPO, CODIGO, QUANTIDADE, PRECO, TOTAL_DO_ITEM, IDENTIFICADORUNIVERSAL) "
          "VALUES (?, 'G1', 'C1', 4, 100, 400, ?)",
          {o, "I" + o});
      for (int k : {1, 2})
        sql("INSERT INTO FORCAREC (ORCAMENTO, DIAS, VALOR, IDENTIFICADORUNIVERSAL) VALUES (?, ?, 200, ?)",
            {o, 30 * k, QStringLiteral("R%1-%2").arg(o).arg(k)});
      sql("INSERT INTO FENDORCA (ORCAMENTO, RUA, IDENTIFICADORUNIVERSAL) VALUES (?, 'RUA A', ?)", {o, "E" + o});
    }
    const QList<QProcess*> estacoes =
        iniciar({QStringList{"aprovar"} + orcamentos, QStringList{"aprovar"} + orcamentos});
    int aprovados = 0, avisados = 0;
    for (QProcess* p : estacoes) {
      const QString s = saida(p);
      const QList<int> n = numeros(s);
      ASSERT_EQ(n.size(), 2) << s.toStdString();
      aprovados += n[0];
      avisados += n[1];
    }
    const QString estes = "ORCAMENTO IN ('" + orcamentos.join("','") + "')";
    const int pedidos = numero("SELECT COUNT(*) FROM FPEDI WHERE " + estes);
    // Every quote's receivables once, under the order its mark names.
    const int certos = numero("SELECT COUNT(*) FROM FORCA O WHERE " + estes +
                              " AND O.GEROU_OUTRO_DOC = 'S' AND (SELECT COUNT(*) FROM FPEDI P WHERE P.ORCAMENTO = "
                              "O.ORCAMENTO) = 1 AND (SELECT SUM(R.VALOR) FROM FRECEBER R JOIN FPEDI P ON P.PEDIDO = "
                              "R.PEDIDO WHERE P.ORCAMENTO = O.ORCAMENTO) = 400 AND (SELECT COUNT(*) FROM FPEDI P WHERE "
                              "P.ORCAMENTO = O.ORCAMENTO AND P.PEDIDO = O.PEDIDO) = 1");
    EXPECT_EQ(pedidos, 8) << "rodada " << r;
    EXPECT_EQ(certos, 8) << "rodada " << r;
    EXPECT_EQ(aprovados, 8) << "rodada " << r;
    EXPECT_EQ(avisados, 8) << "rodada " << r;
    perdas += std::abs(pedidos - 8) + (8 - certos) + std::abs(aprovados - 8) + std::abs(avisados - 8);
    avisos += avisados;
  }
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FPEDI"), 80);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FRECEBER"), 160);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FIPEDI"), 80);
  std::cout << "[ aprovacoes ] 10 rodadas x 8 orçamentos por 2 estações: " << numero("SELECT COUNT(*) FROM FPEDI")
            << " pedidos, " << avisos << " avisos, " << perdas << " erros" << std::endl;
}

// A workstation saving orders one after another is killed at a random moment, round
// after round: every order stored is whole (its item, instalments and eight payables),
// the others absent.
TEST_F(PedidosESTACOES, AnOrderKilledWhileSavingIsWholeOrAbsent) {
  int salvos = 0;
  for (int r = 1; r <= 24; ++r) {
    QList<QProcess*> estacao = iniciar({QStringList{"pedidos", "1000"}});
    QProcess* p = estacao.first();
    // Past the first saves, at a moment of its own each round.
    const int ms = 400 + int(QRandomGenerator::global()->bounded(2000));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && p->state() == QProcess::Running) p->waitForReadyRead(10);
    ASSERT_EQ(p->state(), QProcess::Running) << QString::fromUtf8(p->readAll()).toStdString();
    p->kill();
    p->waitForFinished(30000);
    salvos += int(QString::fromUtf8(p->readAll()).count(QStringLiteral("salvo ")));
    delete p;
  }
  const int pedidos = numero("SELECT COUNT(*) FROM FPEDI");
  const auto todos = [&](const QString& condicao) { return numero("SELECT COUNT(*) FROM FPEDI P WHERE " + condicao); };
  EXPECT_GT(pedidos, 0);
  EXPECT_GE(pedidos, salvos);
  EXPECT_EQ(todos("(SELECT COUNT(*) FROM FIPEDI I WHERE I.PEDIDO = P.PEDIDO) = 1"), pedidos);
  EXPECT_EQ(todos("(SELECT COUNT(*) FROM FOPERADORPEDI O WHERE O.PEDIDO = P.PEDIDO) = 2"), pedidos);
  EXPECT_EQ(todos("(SELECT COUNT(*) FROM FRECEBER R WHERE R.PEDIDO = P.PEDIDO AND R.VALOR > 0 AND R.PARCELA "
                  "STARTING WITH TRIM(P.PEDIDO) || '-') = 2"),
            pedidos);
  EXPECT_EQ(todos("(SELECT COUNT(*) FROM FPAGAR G WHERE G.PEDIDO = P.PEDIDO) = 8"), pedidos);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FPAGAR G WHERE NOT EXISTS (SELECT 1 FROM FPEDI P WHERE P.PEDIDO = G.PEDIDO)"),
            0);
  std::cout << "[ kill -9 ] 24 rodadas: " << pedidos << " pedidos gravados, "
            << pedidos - todos("(SELECT COUNT(*) FROM FPAGAR G WHERE G.PEDIDO = P.PEDIDO) = 8")
            << " sem todas as contas a pagar" << std::endl;
}

// Four workstations saving forty new orders each at the same time: 160 orders under 160
// numbers, each with its instalments numbered after it, and after every save the form
// shows the number the order was stored under, also when it was not the one shown before.
TEST_F(PedidosESTACOES, OrdersSavedAtOnceShowTheNumberTheyWereStoredUnder) {
  const QList<QProcess*> estacoes = iniciar(QList<QStringList>(4, QStringList{"pedidos", "40"}));
  int trocas = 0, errados = 0;
  for (QProcess* p : estacoes) {
    const QString s = saida(p);
    const QList<int> n = numeros(s);
    ASSERT_EQ(n.size(), 3) << s.toStdString();
    EXPECT_EQ(n[0], 40);
    trocas += n[1];
    errados += n[2];
  }
  EXPECT_EQ(errados, 0);
  EXPECT_EQ(linhas("SELECT COUNT(*), COUNT(DISTINCT PEDIDO), COUNT(DISTINCT RAZ_SOCIAL) FROM FPEDI WHERE RAZ_SOCIAL "
                   "STARTING WITH 'EST'"),
            QStringList{"160|160|160"});
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FRECEBER R JOIN FPEDI P ON P.PEDIDO = R.PEDIDO WHERE R.VALOR > 0 AND "
                   "R.PARCELA STARTING WITH TRIM(P.PEDIDO) || '-'"),
            320);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FPAGAR"), 160 * 8);
  std::cout << "[ numeros ] 4 x 40 pedidos: " << trocas << " números trocados, " << errados
            << " formulários sem o número gravado" << std::endl;
}
