// Several workstations on the same quotes and orders at once, each a real process driving
// the real forms on one database: a quote approved by two at once becomes one order and
// the other is told; an order killed half-way through its save is whole or absent; new
// orders saved together each show the number they were stored under.
#include "app/autocodigo.h"
#include "app/fv1.h"
#include "core/datas/tdatetime.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/fixture.h"
#include "tests/support/servidor_firebird.h"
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
    banco = std::make_unique<BancoDECLARADO>(rTabelasPEDIDOS() + rTabelasESTACAO(), QList<TabelasLIST>{},
                                             QStringLiteral("estacoes.fdb"));
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES ('CLI7', 7, "
        "'FESTAS LTDA', 'N')");
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE, MINIMO, PRECO) "
        "VALUES (1, 'G1', 'C1', 'CAIXA', 5000, 'N', 0, 100)");
    // The operators the workstations type on their orders.
    for (int n = 1; n <= 2; ++n)
      sql("INSERT INTO FEQUIPE (NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO) VALUES (?, ?)",
          {n, QStringLiteral("OPERADOR %1").arg(n)});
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
  // Starts one workstation with those arguments, kills it at a moment of its own past its
  // first saves, and gives the number of saves it reported.
  int matarSALVANDO(const QStringList& Argumentos) {
    QList<QProcess*> estacao = iniciar({Argumentos});
    QProcess* p = estacao.first();
    // Past a few saves, as many as the round draws, however long they take; then at a
    // moment of its own within the next ones.
    const int antes = 1 + int(QRandomGenerator::global()->bounded(4));
    QString lido;
    QElapsedTimer t;
    t.start();
    while (lido.count(QStringLiteral("salvo ")) < antes && p->state() == QProcess::Running && t.elapsed() < 240000) {
      p->waitForReadyRead(10);
      lido += QString::fromUtf8(p->readAll());
    }
    EXPECT_EQ(p->state(), QProcess::Running) << lido.toStdString();
    p->waitForReadyRead(int(QRandomGenerator::global()->bounded(60)));
    p->kill();
    p->waitForFinished(30000);
    lido += QString::fromUtf8(p->readAll());
    const int salvos = int(lido.count(QStringLiteral("salvo ")));
    delete p;
    return salvos;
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

  // Quotes 901 to 908 of client 7: one item, two instalments, one address, a note.
  QStringList orcamentos() {
    QStringList r;
    for (int i = 901; i <= 908; ++i) {
      const QString o = QString::number(i);
      r << o;
      sql("INSERT INTO FORCA (ORCAMENTO, NUM_CLIENTE, RAZ_SOCIAL, OBSERVACAO, EMISSAO, DATAINI, DATAFIM, ENTREGA, "
          "RETORNO, IDENTIFICADORUNIVERSAL) VALUES (?, 7, 'FESTAS LTDA', 'NOTA ORIGINAL', '2018-03-01', '2018-03-10', "
          "'2018-03-12', '2018-03-10', '2018-03-12', ?)",
          {o, "Q" + o});
      sql("INSERT INTO FIORCA (ORCAMENTO, GRUPO, CODIGO, QUANTIDADE, DIARIAS, PRECO, TOTAL_DO_ITEM, "
          "IDENTIFICADORUNIVERSAL) VALUES (?, 'G1', 'C1', 4, 1, 100, 400, ?)",
          {o, "I" + o});
      for (int k : {1, 2})
        sql("INSERT INTO FORCAREC (ORCAMENTO, DIAS, VALOR, IDENTIFICADORUNIVERSAL) VALUES (?, ?, 200, ?)",
            {o, 30 * k, QStringLiteral("R%1-%2").arg(o).arg(k)});
      sql("INSERT INTO FENDORCA (ORCAMENTO, RUA, IDENTIFICADORUNIVERSAL) VALUES (?, 'RUA A', ?)", {o, "E" + o});
    }
    return r;
  }

  // B loads each quote, A approves it, B saves, C approves: on the database named, or
  // the declared file when empty.
  void quoteStaleScreen(const QString& Banco);
  // Two workstations on one instalment and its sub-receipts; on the database named.
  void subReceiptScenes(const QString& Banco);
  // Two workstations on one schedule of receivables and one of payables.
  void staleSchedules(const QString& Banco);
  // Records deleted at another workstation, and saved from a screen loaded before; on the
  // database named (see comDOISpedidos).
  void deletedElsewhere(const QString& Banco);
  // Two workstations marking the same instalments received in the marking list.
  void marksAtOnce(const QString& Banco);
  // A client deleted at one workstation and stored again under its code, then stored as
  // new from another's stale screen; on the database named.
  void storedAsNewOverAnother(const QString& Banco);
  // Orders 1 and 2 saved on the management order form (one item of 200,00, two
  // instalments of 100,00 without a receipt number, "<order>-1" and "<order>-2"); then,
  // with a file name, the database moved behind a Firebird server under that name. The
  // database's name for the workstations (empty when the server did not start).
  QString comDOISpedidos(const QString& ArquivoSERVIDOR = {}) {
    const QList<QProcess*> criador = iniciar({QStringList{"pedidos", "2"}});
    EXPECT_EQ(numeros(saida(criador.first())).value(0), 2);
    doisPEDIDOs = linhas("SELECT TRIM(PEDIDO) FROM FPEDI ORDER BY PEDIDO");
    return ArquivoSERVIDOR.isEmpty() ? banco->arquivo() : noSERVIDOR(ArquivoSERVIDOR);
  }
  QStringList doisPEDIDOs;  // the orders comDOISpedidos saved
  // The declared database moved behind a Firebird server, as the workstations of several
  // machines reach it: its name there (empty when the server did not start).
  QString noSERVIDOR(const QString& Arquivo) {
    QString erro;
    ServidorFIREBIRD& servidor = rServidorDEteste(&erro);
    EXPECT_TRUE(servidor.Rodando()) << erro.toStdString();
    if (!servidor.Rodando()) return {};
    rDesconectarTODOSbancos();
    const QString arquivo = servidor.Pasta() + u'/' + Arquivo;
    QFile::remove(arquivo);
    EXPECT_TRUE(QFile::copy(banco->arquivo(), arquivo));
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    const QString remoto = servidor.Banco(arquivo);
    ServidoresSYS[1].DataBASEname = remoto;
    EXPECT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    EXPECT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    return remoto;
  }

  std::unique_ptr<BancoDECLARADO> banco;
  int rodada = 0;
};

// A workstation at one form, driven one command at a time (see pedido_peer "estacao").
class Estacao {
public:
  Estacao(const QString& Banco, const QString& Terminal) {
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(PEDIDO_PEER_PROGRAM), QStringList{firebirdTestFolder(), firebirdTestLockFolder(), Banco,
                                                             Terminal, QStringLiteral("-"), QStringLiteral("estacao")});
    EXPECT_TRUE(p.waitForStarted(30000));
  }
  ~Estacao() {
    if (p.state() != QProcess::NotRunning) {
      p.write("fim\n");
      if (!p.waitForFinished(60000)) p.kill();
    }
    p.waitForFinished(30000);
  }
  // The answer to the command (what follows "> ").
  QString operator()(const QString& Comando) {
    mandar(Comando);
    return resposta();
  }
  // The command sent, its answer read later: two workstations acting at once.
  void mandar(const QString& Comando) { p.write((Comando + u'\n').toUtf8()); }
  QString resposta() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 240000) {
      while (p.canReadLine()) {
        const QString l = QString::fromUtf8(p.readLine()).chopped(1);
        saida += l + u'\n';
        if (l.startsWith(QStringLiteral("> "))) return l.mid(2);
      }
      if (p.state() == QProcess::NotRunning) break;
      p.waitForReadyRead(50);
    }
    return QStringLiteral("erro sem resposta: ") + saida;
  }
  QProcess p;
  QString saida;
};

const QString AlteradoEMoutra = QStringLiteral("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO  DEPOIS  DE  CARREGADO");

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
  for (int r = 1; r <= 24 && !HasFailure(); ++r) salvos += matarSALVANDO({"pedidos", "1000"});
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

// Workstation B has a quote on screen when A approves it; B then saves a note: nothing is
// written (the quote stays approved, with its order), B is told and, asked, either keeps
// its typing or reloads the stored quote; C then finds the quote approved and makes no
// second order. Eight quotes.
void PedidosESTACOES::quoteStaleScreen(const QString& Banco) {
  const QStringList lista = orcamentos();
  if (HasFatalFailure()) return;
  const QString nome = Banco.isEmpty() ? banco->arquivo() : Banco;
  Estacao a(nome, "EST1"), b(nome, "EST2"), c(nome, "EST3");
  for (Estacao* e : {&a, &b, &c}) ASSERT_EQ((*e)("abrir orcamento"), "ok") << e->saida.toStdString();
  int avisadosB = 0, avisadosC = 0, mantidos = 0, recarregados = 0;
  for (qsizetype i = 0; i < lista.size(); ++i) {
    const QString o = lista[i];
    ASSERT_EQ(b("carregar " + o), "ok");
    ASSERT_EQ(a("carregar " + o), "ok");
    EXPECT_TRUE(a("aprovar").contains(QStringLiteral("O  ORÇAMENTO  FOI  SALVO  COMO  PEDIDO Nº ")));
    EXPECT_EQ(b("campo dOBSERVACAO NOTA DE B"), "ok");
    // Half the time B keeps its typing, half the time it takes the stored quote.
    const bool recarregar = i % 2 == 0;
    b(recarregar ? "responder 0" : "responder 1");
    const QString salvo = b("salvar");
    if (salvo.startsWith(QStringLiteral("0 ")) && salvo.contains(AlteradoEMoutra)) ++avisadosB;
    const QString nota = b("ler dOBSERVACAO");
    if (recarregar && nota == QStringLiteral("NOTA ORIGINAL")) ++recarregados;
    if (!recarregar && nota == QStringLiteral("NOTA DE B")) ++mantidos;
    ASSERT_EQ(c("carregar " + o), "ok");
    const QString aprovado = c("aprovar");
    if (aprovado.contains(QStringLiteral("ESSE  ORÇAMENTO  JÁ  FOI  SALVO  COMO  PEDIDO")) ||
        aprovado.contains(QStringLiteral("JÁ  FOI  APROVADO  EM  OUTRA  ESTAÇÃO")))
      ++avisadosC;
  }
  EXPECT_EQ(avisadosB, 8) << b.saida.toStdString();
  EXPECT_EQ(recarregados, 4);
  EXPECT_EQ(mantidos, 4);
  EXPECT_EQ(avisadosC, 8) << c.saida.toStdString();
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FPEDI"), 8);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FORCA O WHERE O.GEROU_OUTRO_DOC = 'S' AND O.OBSERVACAO = 'NOTA ORIGINAL' "
                   "AND (SELECT COUNT(*) FROM FPEDI P WHERE P.ORCAMENTO = O.ORCAMENTO AND P.PEDIDO = O.PEDIDO) = 1"),
            8);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FRECEBER"), 16);
}

TEST_F(PedidosESTACOES, AStaleQuoteScreenNeverUndoesAnApproval) { quoteStaleScreen({}); }

// The same with every workstation reaching the database through a Firebird server, as
// the workstations of several machines do.
TEST_F(PedidosESTACOES, AStaleQuoteScreenNeverUndoesAnApprovalThroughAServer) {
  // The declared database, moved behind the server: the test reads it there too.
  const QString remoto = noSERVIDOR(QStringLiteral("estacoes-servidor.fdb"));
  ASSERT_FALSE(remoto.isEmpty());
  quoteStaleScreen(remoto);
}

// A workstation that approves the quote on its own screen and then saves it (loaded
// again) is not refused, and its save leaves the approval as it was.
TEST_F(PedidosESTACOES, AQuoteApprovedOnThisScreenIsSavedAfterwards) {
  const QString o = orcamentos().first();
  Estacao b(banco->arquivo(), "EST1");
  ASSERT_EQ(b("abrir orcamento"), "ok") << b.saida.toStdString();
  ASSERT_EQ(b("carregar " + o), "ok");
  EXPECT_TRUE(b("aprovar").contains(QStringLiteral("O  ORÇAMENTO  FOI  SALVO  COMO  PEDIDO Nº ")));
  ASSERT_EQ(b("carregar " + o), "ok");
  EXPECT_EQ(b("campo dOBSERVACAO DEPOIS"), "ok");
  EXPECT_EQ(b("salvar").left(1), "1") << b.saida.toStdString();
  EXPECT_EQ(linhas("SELECT O.OBSERVACAO, O.GEROU_OUTRO_DOC, (SELECT COUNT(*) FROM FPEDI P WHERE P.PEDIDO = O.PEDIDO "
                   "AND P.ORCAMENTO = O.ORCAMENTO) FROM FORCA O WHERE O.ORCAMENTO = '901'"),
            QStringList{"DEPOIS|S|1"});
}

// Two workstations with one order on screen, eight orders: B saves a transport cost,
// then A, whose screen is older, saves an operator fee: B's save is kept, A is told, and
// the order's payables stay as B's save wrote them. The odd orders' A works on the
// management order form, the even ones' on the event order form.
TEST_F(PedidosESTACOES, AStaleOrderScreenNeverUndoesAnotherSave) {
  {
    const QList<QProcess*> criador = iniciar({QStringList{"pedidos", "8"}});
    const QList<int> n = numeros(saida(criador.first()));
    ASSERT_EQ(n.value(0), 8);
  }
  const QStringList pedidos = linhas("SELECT TRIM(PEDIDO) FROM FPEDI ORDER BY PEDIDO");
  ASSERT_EQ(pedidos.size(), 8);
  Estacao geral(banco->arquivo(), "EST1"), evento(banco->arquivo(), "EST2"), b(banco->arquivo(), "EST3");
  ASSERT_EQ(geral("abrir pedidogeral"), "ok") << geral.saida.toStdString();
  ASSERT_EQ(evento("abrir pedidoevento"), "ok") << evento.saida.toStdString();
  ASSERT_EQ(b("abrir pedidogeral"), "ok") << b.saida.toStdString();
  for (Estacao* e : {&geral, &evento}) (*e)("responder 1");
  int avisados = 0, guardados = 0, intactas = 0;
  for (qsizetype i = 0; i < pedidos.size(); ++i) {
    const QString p = pedidos[i];
    Estacao& a = i % 2 == 0 ? geral : evento;
    ASSERT_EQ(a("carregar " + p), "ok") << a.saida.toStdString();
    ASSERT_EQ(b("carregar " + p), "ok") << b.saida.toStdString();
    EXPECT_EQ(b("campo dCustoTRANSPORTE 999,00"), "ok");
    if (b("salvar").startsWith(QStringLiteral("1 "))) ++guardados;
    const QString contas = "SELECT VALOR, OBSERVACAO FROM FPAGAR WHERE PEDIDO = '" + p + "' ORDER BY NUMREGISTRO";
    const QStringList pagar = linhas(contas);
    EXPECT_EQ(a("campo dCustoMONTADOREs 55,00"), "ok");
    const QString salvo = a("salvar");
    if (salvo.startsWith(QStringLiteral("0 ")) && salvo.contains(AlteradoEMoutra)) ++avisados;
    if (linhas(contas) == pagar) ++intactas;
    EXPECT_EQ(a("ler dCustoMONTADOREs"), "55");
  }
  EXPECT_EQ(guardados, 8) << b.saida.toStdString();
  EXPECT_EQ(avisados, 8) << geral.saida.toStdString() << evento.saida.toStdString();
  EXPECT_EQ(intactas, 8);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FPEDI WHERE CUSTOTRANSPORTE = 999 AND CUSTOMONTADORES = 20"), 8);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FPAGAR WHERE VALOR = 999 AND UPPER(OBSERVACAO) = 'CUSTO TRANSPORTE'"), 8);
}

// A supplier typed by number on an order's item in another process's operational order
// form: the name comes, the stored row and the order's payable name him; an unknown
// number is refused in words and nothing is stored for it.
TEST_F(PedidosESTACOES, ASupplierTypedByNumberOnAnOrderNamesItsRowAndPayable) {
  {
    const QList<QProcess*> criador = iniciar({QStringList{"pedidos", "1"}});
    ASSERT_EQ(numeros(saida(criador.first())).value(0), 1);
  }
  sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (3, 'LOCA SOM')");
  const QString p = linhas("SELECT TRIM(PEDIDO) FROM FPEDI").value(0);
  Estacao e(banco->arquivo(), "EST1");
  ASSERT_EQ(e("abrir pedidoevento"), "ok") << e.saida.toStdString();
  e("responder 1");
  ASSERT_EQ(e("carregar " + p), "ok") << e.saida.toStdString();
  // The item's quantity cell: the sub-grid follows the item.
  EXPECT_TRUE(e("digitar difPRODUTOs SGdigITENS 0 QUANTIDADE 2").endsWith(" || ")) << e.saida.toStdString();
  EXPECT_EQ(e("digitar difPRODUTOs sgFornePR 0 NUM_Fornecedor 3"), "3|LOCA SOM|||G1|C1 || ");
  EXPECT_EQ(e("digitar difPRODUTOs sgFornePR 1 NUM_Fornecedor 9"),
            QStringLiteral("||||| || FORNECEDOR  Nº  9  NÃO  CADASTRADO .. VERIFIQUE"));
  EXPECT_EQ(e("digitar difPRODUTOs sgFornePR 0 Quantidade 1"), "3|LOCA SOM|1||G1|C1 || ");
  EXPECT_TRUE(e("salvar").startsWith("1 ")) << e.saida.toStdString();
  EXPECT_EQ(linhas("SELECT NUM_FORNECEDOR, RAZ_SOCIAL, QUANTIDADE FROM FFORNEPRPED WHERE PEDIDO = '" + p + "'"),
            QStringList{"3|LOCA SOM|1"});
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL, VALOR FROM FPAGAR WHERE TIPO_DOCUMENTO = 'P' AND PEDIDO = '" + p + "'"),
            QStringList{"LOCA SOM|0"});
}

// Two workstations on the same client and on the same receivable: the later save of the
// older screen writes nothing and is told; the other's save stays.
TEST_F(PedidosESTACOES, AStaleClientOrReceivableScreenNeverUndoesAnotherSave) {
  sql("UPDATE FCLIENTE SET EMAIL = 'FESTAS@EXEMPLO.COM', NUM_TABELA = 1, CADASTRO = '2018-01-02', FONE = '1' WHERE "
      "NUM_CLIENTE = 7");
  sql("INSERT INTO FRECEBER (NUM_RECEITA, NUM_CLIENTE, RAZ_SOCIAL, EMISSAO, VENCIMENTO, VALOR, DESCRICAO, "
      "IDENTIFICADORUNIVERSAL) VALUES (1, 7, 'FESTAS LTDA', '2018-03-01', '2018-04-01', 100, 'ALUGUEL', 'REC1')");
  Estacao a(banco->arquivo(), "EST1"), b(banco->arquivo(), "EST2");
  const struct {
    const char *forma, *numero, *deB, *deA, *guardado;
  } casos[] = {
      {"cliente", "7", "campo dFONE 2222", "campo dCONTATO ANA",
       "SELECT FONE, COALESCE(CONTATO, '') FROM FCLIENTE WHERE NUM_CLIENTE = 7"},
      {"receber", "1", "campo dOBSERVACAO PAGO EM DINHEIRO", "campo dDESCRICAO OUTRA",
       "SELECT COALESCE(OBSERVACAO, ''), DESCRICAO FROM FRECEBER WHERE NUM_RECEITA = 1"},
  };
  a("responder 1");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.forma);
    for (Estacao* e : {&a, &b}) {
      ASSERT_EQ((*e)(QStringLiteral("abrir ") + c.forma), "ok") << e->saida.toStdString();
      ASSERT_EQ((*e)(QStringLiteral("carregar ") + c.numero), "ok") << e->saida.toStdString();
    }
    EXPECT_EQ(b(c.deB), "ok");
    EXPECT_EQ(b("salvar").left(1), "1") << b.saida.toStdString();
    const QStringList depoisDEb = linhas(c.guardado);
    EXPECT_EQ(a(c.deA), "ok");
    const QString salvo = a("salvar");
    EXPECT_TRUE(salvo.startsWith(QStringLiteral("0 ")) && salvo.contains(AlteradoEMoutra)) << salvo.toStdString();
    EXPECT_EQ(linhas(c.guardado), depoisDEb);
  }
  EXPECT_EQ(linhas("SELECT FONE, COALESCE(CONTATO, '') FROM FCLIENTE WHERE NUM_CLIENTE = 7"), QStringList{"2222|"});
  EXPECT_EQ(linhas("SELECT OBSERVACAO, DESCRICAO FROM FRECEBER WHERE NUM_RECEITA = 1"),
            QStringList{"PAGO EM DINHEIRO|ALUGUEL"});
}

const QString ExcluidoEMoutra = QStringLiteral("O  REGISTRO  FOI  EXCLUÍDO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO");

// A screen holds a record that another workstation then deletes, and saves: a client
// deleted with its register, an order's instalment deleted with the receivables form, an
// instalment its order dropped when it was made one instalment on the management order
// form. Nothing is stored again, the user is told and keeps the typing (a client may be
// stored again when asked; an instalment is never offered to be), and the order's
// receivables still add up to the order. The delete of an instalment that never took a
// receipt number deletes it.
void PedidosESTACOES::deletedElsewhere(const QString& Banco) {
  ASSERT_FALSE(Banco.isEmpty());
  ASSERT_EQ(doisPEDIDOs.size(), 2);
  Estacao a(Banco, "EST1"), b(Banco, "EST2");
  const auto excluido = [](const QString& Salvo) {
    return Salvo.startsWith(QStringLiteral("0 ")) && Salvo.contains(ExcluidoEMoutra);
  };

  // A client of no order (one that has orders is not deleted).
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, EMAIL, NUM_TABELA, CADASTRO, "
      "FONE) VALUES ('CLI8', 8, 'SEM PEDIDOS', 'N', 'SEM@EXEMPLO.COM', 1, '2018-01-02', '1')");
  for (Estacao* e : {&a, &b}) {
    ASSERT_EQ((*e)("abrir cliente"), "ok") << e->saida.toStdString();
    ASSERT_EQ((*e)("carregar 8"), "ok") << e->saida.toStdString();
  }
  EXPECT_TRUE(b("excluir").startsWith(QStringLiteral("limpo "))) << b.saida.toStdString();
  EXPECT_EQ(a("campo dFONE 5555"), "ok");
  const QString cliente = a("salvar");
  EXPECT_TRUE(excluido(cliente) && cliente.contains(QStringLiteral("GRAVAR  COMO  UM  NOVO  REGISTRO ???")))
      << cliente.toStdString();
  EXPECT_EQ(a("ler dFONE"), "5555");
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE = 8"), 0);

  // The first order's second instalment, deleted with the receivables form.
  const QString p1 = doisPEDIDOs[0], p2 = doisPEDIDOs[1];
  for (Estacao* e : {&a, &b}) {
    ASSERT_EQ((*e)("abrir receber"), "ok") << e->saida.toStdString();
    ASSERT_EQ((*e)("escolher PARCELA " + p1 + "-2"), "ok") << e->saida.toStdString();
  }
  EXPECT_TRUE(b("excluir").startsWith(QStringLiteral("limpo "))) << b.saida.toStdString();
  EXPECT_EQ(a("campo ddRECEBIMENTO 15/03/18"), "ok");
  const QString parcela = a("salvar");
  EXPECT_TRUE(excluido(parcela) && !parcela.contains(QStringLiteral("GRAVAR"))) << parcela.toStdString();
  EXPECT_EQ(a("ler ddRECEBIMENTO"), "15/03/18");
  // The delete of the first instalment, which never took a receipt number, deletes it.
  ASSERT_EQ(b("escolher PARCELA " + p1 + "-1"), "ok") << b.saida.toStdString();
  EXPECT_TRUE(b("excluir").startsWith(QStringLiteral("limpo "))) << b.saida.toStdString();
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FRECEBER WHERE PEDIDO = " + p1), 0);

  // The second order made one instalment at A while B has its second instalment open.
  ASSERT_EQ(b("escolher PARCELA " + p2 + "-2"), "ok") << b.saida.toStdString();
  ASSERT_EQ(a("abrir pedidogeral"), "ok") << a.saida.toStdString();
  ASSERT_EQ(a("carregar " + p2), "ok") << a.saida.toStdString();
  for (const char* c : {"DIAS", "VENCIMENTO", "VALOR", "PARCELA"})
    EXPECT_EQ(a(QStringLiteral("celula dprRECEBER 1 %1").arg(QLatin1String(c))), "ok");
  EXPECT_EQ(a("celula dprRECEBER 0 VALOR 200,00"), "ok");
  EXPECT_EQ(a("salvar").left(1), "1") << a.saida.toStdString();
  ASSERT_EQ(numero("SELECT COUNT(*) FROM FRECEBER WHERE PEDIDO = " + p2), 1);
  EXPECT_EQ(b("campo ddRECEBIMENTO 15/03/18"), "ok");
  const QString dropada = b("salvar");
  EXPECT_TRUE(excluido(dropada) && !dropada.contains(QStringLiteral("GRAVAR"))) << dropada.toStdString();
  // The refused saves of instalments without a receipt number took no number.
  EXPECT_EQ(b("ler dNUM_RECEITA"), "");
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FAUTOCOD WHERE UPPER(TABELA) = 'FRECEBER'"), 0);
  EXPECT_EQ(linhas("SELECT COUNT(*), IIF(SUM(R.VALOR) = 200 AND SUM(R.VALOR) = (SELECT SUM(I.TOTAL_DO_ITEM) FROM "
                   "FIPEDI I WHERE I.PEDIDO = " +
                   p2 + "), 'S', 'N') FROM FRECEBER R WHERE R.PEDIDO = " + p2),
            QStringList{"1|S"});
}

TEST_F(PedidosESTACOES, ARecordDeletedElsewhereIsNotStoredAgainFromAStaleScreen) { deletedElsewhere(comDOISpedidos()); }

TEST_F(PedidosESTACOES, ARecordDeletedElsewhereIsNotStoredAgainFromAStaleScreenThroughAServer) {
  deletedElsewhere(comDOISpedidos(QStringLiteral("excluidos-servidor.fdb")));
}

// A and B have client 7 on screen. B deletes it and another workstation stores a new
// client under code 7; A, whose screen is older, types a contact, saves and asks for a new record: A's
// record takes the next free code and says so, and B's client stays as B stored it.
void PedidosESTACOES::storedAsNewOverAnother(const QString& Banco) {
  ASSERT_FALSE(Banco.isEmpty());
  sql("UPDATE FCLIENTE SET EMAIL = 'FESTAS@EXEMPLO.COM', NUM_TABELA = 1, CADASTRO = '2018-01-02', FONE = '1' WHERE "
      "NUM_CLIENTE = 7");
  Estacao a(Banco, "EST1"), b(Banco, "EST2");
  for (Estacao* e : {&a, &b}) {
    ASSERT_EQ((*e)("abrir cliente"), "ok") << e->saida.toStdString();
    ASSERT_EQ((*e)("carregar 7"), "ok") << e->saida.toStdString();
  }
  EXPECT_TRUE(b("excluir").startsWith(QStringLiteral("limpo "))) << b.saida.toStdString();
  // Another workstation stores a new client under the code freed.
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, FONE, RESTRICAO) VALUES ('OUTRA7', 7, "
      "'OUTRA ESTACAO', '2222', 'N')");
  const QString deB =
      "SELECT IDENTIFICADORUNIVERSAL, NUMREGISTRO, RAZ_SOCIAL, FONE, COALESCE(CONTATO, '') FROM "
      "FCLIENTE WHERE NUM_CLIENTE = 7";
  const QStringList guardadoB = linhas(deB);
  ASSERT_EQ(guardadoB.size(), 1);
  EXPECT_EQ(a("responder 1"), "ok");  // SIM, at the right of "GRAVAR  COMO  UM  NOVO  REGISTRO ???"
  EXPECT_EQ(a("campo dCONTATO ANA"), "ok");
  const QString salvo = a("salvar");
  EXPECT_EQ(linhas(deB), guardadoB);
  const QStringList deA = linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL, CONTATO FROM FCLIENTE WHERE NUM_CLIENTE <> 7");
  ASSERT_EQ(deA.size(), 1) << salvo.toStdString();
  const QString codigo = deA.first().section(u'|', 0, 0);
  EXPECT_EQ(deA.first().section(u'|', 1), QStringLiteral("FESTAS LTDA|ANA"));
  EXPECT_TRUE(salvo.startsWith(QStringLiteral("1 ")) &&
              salvo.contains(QStringLiteral("GRAVAR  COMO  UM  NOVO  "
                                            "REGISTRO ???")) &&
              salvo.contains(QStringLiteral("O  CÓDIGO  7  JÁ  FOI  USADO  EM  OUTRA  ESTAÇÃO ..  O  REGISTRO  FOI  "
                                            "SALVO  COM  O  CÓDIGO  ") +
                             codigo))
      << salvo.toStdString();
  EXPECT_EQ(numero("SELECT COUNT(*) FROM FCLIENTE"), 2);
}

TEST_F(PedidosESTACOES, AStaleScreenStoredAsNewNeverWritesOverAnotherRecord) {
  storedAsNewOverAnother(banco->arquivo());
}

TEST_F(PedidosESTACOES, AStaleScreenStoredAsNewNeverWritesOverAnotherRecordThroughAServer) {
  storedAsNewOverAnother(noSERVIDOR(QStringLiteral("novo-servidor.fdb")));
}

// Two workstations with the same instalments in the list that marks receipts: one after
// the other, and both at once. Exactly one mark of each instalment is stored, the other
// workstation is told and writes nothing.
void PedidosESTACOES::marksAtOnce(const QString& Banco) {
  ASSERT_FALSE(Banco.isEmpty());
  ASSERT_EQ(doisPEDIDOs.size(), 2);
  Estacao a(Banco, "EST1"), b(Banco, "EST2");
  for (Estacao* e : {&a, &b}) ASSERT_EQ((*e)("abrir marcarreceber"), "ok") << e->saida.toStdString();
  int uma = 0, avisada = 0;
  QStringList parcelas;
  for (const QString& p : doisPEDIDOs)
    for (int k : {1, 2}) parcelas << p + u'-' + QString::number(k);
  for (qsizetype i = 0; i < parcelas.size(); ++i) {
    const QString parcela = parcelas[i];
    for (Estacao* e : {&a, &b}) ASSERT_EQ((*e)("escolher PARCELA " + parcela), "ok") << e->saida.toStdString();
    // The first two one after the other (each workstation first once), the others at once.
    Estacao& primeira = i == 1 ? b : a;
    Estacao& segunda = i == 1 ? a : b;
    QString r1, r2;
    if (i < 2) {
      r1 = primeira("marcar Recebimento 10/03/18");
      r2 = segunda("marcar Recebimento 11/03/18");
    } else {
      primeira.mandar("marcar Recebimento 10/03/18");
      segunda.mandar("marcar Recebimento 11/03/18");
      r1 = primeira.resposta();
      r2 = segunda.resposta();
    }
    const QStringList respostas{r1, r2};
    const int gravadas = int(respostas.filter(QRegularExpression(QStringLiteral("^1 "))).size());
    if (gravadas == 1) ++uma;
    for (const QString& r : respostas)
      if (r.startsWith(QStringLiteral("0 ")) && r.contains(QStringLiteral("NADA  FOI  SALVO"))) ++avisada;
    const QString guardada = linhas("SELECT RECEBIMENTO FROM FRECEBER WHERE PARCELA = '" + parcela + "'").value(0);
    // The stored date is the one of the workstation that was told it was stored.
    EXPECT_EQ(guardada,
              r1.startsWith(QStringLiteral("1 ")) ? QStringLiteral("2018-03-10") : QStringLiteral("2018-03-11"))
        << parcela.toStdString() << ": " << r1.toStdString() << " / " << r2.toStdString();
    if (i < 2) {
      EXPECT_TRUE(r2.contains(QStringLiteral("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO"))) << r2.toStdString();
    }
  }
  EXPECT_EQ(uma, 4) << a.saida.toStdString() << b.saida.toStdString();
  EXPECT_EQ(avisada, 4) << a.saida.toStdString() << b.saida.toStdString();
}

TEST_F(PedidosESTACOES, TwoMarksOfOneInstalmentStoreOneAndTellTheOther) { marksAtOnce(comDOISpedidos()); }

TEST_F(PedidosESTACOES, TwoMarksOfOneInstalmentStoreOneAndTellTheOtherThroughAServer) {
  marksAtOnce(comDOISpedidos(QStringLiteral("marcas-servidor.fdb")));
}

// Two workstations on the sub-receipts of an order's instalment, which the order wrote
// without a receipt number:
// (a) both load it, B types a cheque and saves, A types another and saves: A is told and
//     writes nothing, B's cheque stays, and A's refused save took no receipt number (the
//     next receivable saved takes the one after B's);
// (b) on an instalment with one sub-receipt, B adds a second with the grid's own save
//     button; A, loaded before, first tries the same button, then changes only the
//     remark and saves with the bar: both are refused and told, B's sub-receipts stay.
//     B, whose own grid save it was, then saves its screen with the bar.
void PedidosESTACOES::subReceiptScenes(const QString& Banco) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL) VALUES ('P57', 57, 7, 'FESTAS "
      "LTDA')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, RAZ_SOCIAL, VALOR) VALUES ('REC1', 1, 'FESTAS "
      "LTDA', "
      "10)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, NUM_CLIENTE, RAZ_SOCIAL, EMISSAO, VENCIMENTO, "
      "VALOR) VALUES ('R57-1', 57, '57-1', 7, 'FESTAS LTDA', '2018-03-01', '2018-04-01', 300)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, NUM_CLIENTE, RAZ_SOCIAL, EMISSAO, "
      "VENCIMENTO, VALOR) VALUES ('R57-2', 5, 57, '57-2', 7, 'FESTAS LTDA', '2018-03-01', '2018-05-01', 200)");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) VALUES "
      "('R57-2', 5, 57, '57-2', 2, 100, 'PRIMEIRO')");
  Estacao a(Banco, "EST1"), b(Banco, "EST2");
  for (Estacao* e : {&a, &b}) ASSERT_EQ((*e)("abrir receber"), "ok") << e->saida.toStdString();
  a("responder 1");
  const auto cheques = [this](const char* Parcela) {
    return linhas(QStringLiteral("SELECT VALOR, CHEQUE FROM FSUBRECEBER WHERE PARCELA = '%1' ORDER BY VALOR, CHEQUE")
                      .arg(QLatin1String(Parcela)));
  };

  // (a)
  ASSERT_EQ(a("registro R57-1"), "ok") << a.saida.toStdString();
  ASSERT_EQ(b("registro R57-1"), "ok") << b.saida.toStdString();
  EXPECT_EQ(b("celula dsgPARCELAs 0 VALOR 100,00"), "ok");
  EXPECT_EQ(b("celula dsgPARCELAs 0 CHEQUE CHEQUE DE B"), "ok");
  EXPECT_EQ(b("salvar").left(1), "1") << b.saida.toStdString();
  EXPECT_EQ(a("celula dsgPARCELAs 0 VALOR 150,00"), "ok");
  EXPECT_EQ(a("celula dsgPARCELAs 0 CHEQUE CHEQUE DE A"), "ok");
  const QString salvoA = a("salvar");
  EXPECT_TRUE(salvoA.startsWith(QStringLiteral("0 ")) && salvoA.contains(AlteradoEMoutra)) << salvoA.toStdString();
  EXPECT_EQ(cheques("57-1"), QStringList{"100|CHEQUE DE B"});
  // The next receivable takes the number after the one B's save took.
  const int numeroB = numero("SELECT NUM_RECEITA FROM FRECEBER WHERE IDENTIFICADORUNIVERSAL = 'R57-1'");
  EXPECT_GT(numeroB, 5);
  ASSERT_EQ(a("limpar"), "ok");
  EXPECT_EQ(a("campo dValor 10,00"), "ok");
  EXPECT_EQ(a("campo dDESCRICAO DEPOIS"), "ok");
  EXPECT_EQ(a("salvar").left(1), "1") << a.saida.toStdString();
  EXPECT_EQ(numero("SELECT NUM_RECEITA FROM FRECEBER WHERE DESCRICAO = 'DEPOIS'"), numeroB + 1);

  // (b)
  ASSERT_EQ(a("carregar 5"), "ok") << a.saida.toStdString();
  ASSERT_EQ(b("carregar 5"), "ok") << b.saida.toStdString();
  EXPECT_EQ(b("celula dsgPARCELAs 1 VALOR 100,00"), "ok");
  EXPECT_EQ(b("celula dsgPARCELAs 1 CHEQUE SEGUNDO DE B"), "ok");
  b("botao dsgPARCELAs");
  const QStringList deB{"100|PRIMEIRO", "100|SEGUNDO DE B"};
  EXPECT_EQ(cheques("57-2"), deB) << b.saida.toStdString();
  EXPECT_EQ(a("campo dOBSERVACAO NOTA DE A"), "ok");
  const QString notaA = a("salvar");
  EXPECT_TRUE(notaA.startsWith(QStringLiteral("0 ")) && notaA.contains(AlteradoEMoutra)) << notaA.toStdString();
  EXPECT_EQ(cheques("57-2"), deB);
  // A's typing stayed; the grid's own button is refused too, and A takes the stored
  // record this time.
  EXPECT_EQ(a("celula dsgPARCELAs 0 CHEQUE PRIMEIRO DE A"), "ok");
  a("responder 0");
  EXPECT_TRUE(a("botao dsgPARCELAs").contains(AlteradoEMoutra)) << a.saida.toStdString();
  EXPECT_EQ(cheques("57-2"), deB);
  EXPECT_EQ(a("ler dOBSERVACAO"), "");
  EXPECT_EQ(b("campo dOBSERVACAO NOTA DE B"), "ok");
  EXPECT_EQ(b("salvar").left(1), "1") << b.saida.toStdString();
  EXPECT_EQ(cheques("57-2"), deB);
  EXPECT_EQ(linhas("SELECT COALESCE(OBSERVACAO, '') FROM FRECEBER WHERE IDENTIFICADORUNIVERSAL = 'R57-2'"),
            QStringList{"NOTA DE B"});
}

TEST_F(PedidosESTACOES, SubReceiptsOfAStaleScreenAreNeverWritten) { subReceiptScenes(banco->arquivo()); }

TEST_F(PedidosESTACOES, SubReceiptsOfAStaleScreenAreNeverWrittenThroughAServer) {
  const QString remoto = noSERVIDOR(QStringLiteral("estacoes-servidor.fdb"));
  ASSERT_FALSE(HasFailure());
  subReceiptScenes(remoto);
}

// A schedule of 100,00 on day 10 for 3 months, with the four rows it generated: B saves
// it at 200,00, then A, loaded before, saves a new description: A is told and nothing of
// its save is kept, so the generated rows are those of the schedule stored. Receivables
// and payables.
void PedidosESTACOES::staleSchedules(const QString& Banco) {
  sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, GRUPO) VALUES ('G', 'ALUGUEL')");
  const struct {
    const char *forma, *programacao, *geradas;
  } casos[] = {{"progreceber", "FPROGREC", "FRECEBER"}, {"progpagar", "FPROGPAG", "FPAGAR"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.forma);
    sql(QStringLiteral("INSERT INTO %1 (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, DESCRICAO, RAZ_SOCIAL, VALOR, "
                       "DIAMES1, QTDMESES, GRUPO) VALUES ('PR', 1, 'ALUGUEL', 'GALPAO', 100, '10', 3, 'ALUGUEL')")
            .arg(QLatin1String(c.programacao)));
    for (int m = 3; m <= 6; ++m)
      sql(QStringLiteral("INSERT INTO %1 (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, VALOR, EMISSAO, VENCIMENTO, "
                         "RAZ_SOCIAL, GRUPO) VALUES (?, 1, 100, '2018-03-01', ?, 'GALPAO', 'ALUGUEL')")
              .arg(QLatin1String(c.geradas)),
          {QStringLiteral("G%1").arg(m), QDate(2018, m, 10)});
    Estacao a(Banco, "EST1"), b(Banco, "EST2");
    for (Estacao* e : {&a, &b}) {
      ASSERT_EQ((*e)(QStringLiteral("abrir ") + c.forma), "ok") << e->saida.toStdString();
      ASSERT_EQ((*e)("carregar 1"), "ok") << e->saida.toStdString();
    }
    a("responder 1");
    EXPECT_EQ(b("campo dVALOR 200,00"), "ok");
    EXPECT_EQ(b("salvar").left(1), "1") << b.saida.toStdString();
    EXPECT_EQ(a("campo dDESCRICAO OUTRA"), "ok");
    const QString salvo = a("salvar");
    EXPECT_TRUE(salvo.startsWith(QStringLiteral("0 ")) && salvo.contains(AlteradoEMoutra)) << salvo.toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT VALOR, DESCRICAO FROM %1").arg(QLatin1String(c.programacao))),
              QStringList{"200|ALUGUEL"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*), MIN(VALOR), MAX(VALOR) FROM %1 WHERE NUM_PROGRAMACAO = 1")
                         .arg(QLatin1String(c.geradas))),
              QStringList{"4|200|200"});
  }
}

TEST_F(PedidosESTACOES, AStaleScheduleScreenNeverRegeneratesItsRows) { staleSchedules(banco->arquivo()); }

TEST_F(PedidosESTACOES, AStaleScheduleScreenNeverRegeneratesItsRowsThroughAServer) {
  const QString remoto = noSERVIDOR(QStringLiteral("estacoes-servidor.fdb"));
  ASSERT_FALSE(HasFailure());
  staleSchedules(remoto);
}

// A workstation saving one receivable with its sub-receipts over and over is killed at a
// moment of its own each round, a receivable of its own each round: what is stored of
// each is always one save's, the receivable's remark and both its sub-receipts alike.
TEST_F(PedidosESTACOES, AReceivableKilledWhileSavingKeepsItsSubReceiptsFromOneSave) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL) VALUES ('P57', 57, 7, 'FESTAS "
      "LTDA')");
  constexpr int Rodadas = 24;
  for (int r = 1; r <= Rodadas; ++r)
    sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, NUM_CLIENTE, RAZ_SOCIAL, VALOR, "
        "OBSERVACAO) VALUES (?, ?, 57, ?, 7, 'FESTAS LTDA', 100, 'SAVE 0')",
        {QStringLiteral("R57-%1").arg(r), r, QStringLiteral("57-%1").arg(r)});
  int salvos = 0;
  for (int r = 1; r <= Rodadas && !HasFailure(); ++r)
    salvos += matarSALVANDO({"recebimentos", QStringLiteral("R57-%1").arg(r), "1000"});
  EXPECT_GT(salvos, 0);
  int inteiros = 0;
  for (int r = 1; r <= Rodadas; ++r) {
    const QString parcela = QStringLiteral("'57-%1'").arg(r);
    const QStringList observacao = linhas("SELECT OBSERVACAO FROM FRECEBER WHERE PARCELA = " + parcela);
    const QStringList sub = linhas("SELECT CHEQUE FROM FSUBRECEBER WHERE PARCELA = " + parcela);
    ASSERT_EQ(observacao.size(), 1);
    const bool inteiro =
        observacao.first() == QStringLiteral("SAVE 0") ? sub.isEmpty() : sub == QStringList(2, observacao.first());
    EXPECT_TRUE(inteiro) << "rodada " << r << ": " << observacao.first().toStdString() << " / "
                         << sub.join(',').toStdString();
    inteiros += inteiro ? 1 : 0;
  }
  std::cout << "[ kill -9 ] " << Rodadas << " rodadas: " << salvos << " gravações, " << Rodadas - inteiros
            << " recebimentos com sub-recebimentos de outra gravação" << std::endl;
}
