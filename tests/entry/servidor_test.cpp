// Several machines share one database through a Firebird server: a server of the test's
// own on loopback, reached as "host/port:path" like a server on the network. The
// connection, the schema's creation, the save of a two-table form and two workstations
// numbering new clients at once all go through it.
#include "app/fv1.h"
#include "app/tft.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "tests/entry/entrada_fixture.h"
#include "tests/support/ilegivel.h"
#include "tests/support/servidor_firebird.h"
#include "tests/support/desligamento.h"
#include "tests/support/respostaperdida.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <iostream>

namespace {

// The client register's tables and form on server 1, for a server or an embedded file.
class ClientesNObanco : public EntradaTest {
protected:
  void TearDown() override {
    rLiberarESQUEMA();
    delete fV1.data();
    EntradaTest::TearDown();
  }

  // The system's schema check and creation of the client register's tables.
  void criarESQUEMA() {
    QList<DeclaracaoTABELA> declaracoes;
    for (const char* nome : {"fAutoCod", "fCliente", "fEndFisc"}) {
      DeclaracaoTABELA d = *rDeclaracaoTABELA(QString::fromLatin1(nome));
      d.ForceCREATE = true;
      declaracoes << d;
    }
    rCriarESQUEMA(declaracoes);
  }
  QStringList linhas(const QString& s) const { return rLinhasSQL(rConexaoSERVIDOR(1), s); }

  // The client form: its code (numbered by the bar), its name and its address.
  struct FormCLIENTE {
    TEpcaBARRA* Barra = nullptr;
    TDigite* Codigo = nullptr;
    TDigite* Razao = nullptr;
  };
  FormCLIENTE formCLIENTE() {
    FormCLIENTE f;
    f.Codigo = criar<TDigite>({{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}}, {8, 8});
    f.Razao = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}}, {8, 60});
    criar<TDigite>({{"InfoDIGITE", "Rua;RUA;C;60;0;"}}, {8, 110});
    f.Barra =
        rCriarCONTROLE<TEpcaBARRA>(form, QStringLiteral("EpcaBARRA1"), {0, 360},
                                   {{"PESQdigite1", QVariant::fromValue<QWidget*>(f.Codigo)},
                                    {"TABELAsCADASTRO", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oNUM_CLIENTE"}},
                                    {"AutoCODIGO", true}});
    ticks(3);
    return f;
  }
  // Types the code and loads the client the bar finds.
  void carregarCLIENTE(const FormCLIENTE& f, const char* Codigo) {
    f.Codigo->ME->rSet(QString::fromLatin1(Codigo));
    f.Barra->rPesquisaMEs();
    QCoreApplication::processEvents();
  }
  // The schema, the client form and client 1 ("ANA") saved and loaded on it, no box left.
  void clienteCARREGADO(FormCLIENTE& f) {
    criarESQUEMA();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    f = formCLIENTE();
    f.Razao->ME->rSet(QStringLiteral("ANA"));
    ASSERT_TRUE(f.Barra->rSalvar());
    carregarCLIENTE(f, "1");
    ASSERT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA"));
    boxes.clear();
  }
  // With the database away: a save, a load, a delete and a second save are told that
  // the database did not answer, naming server 1 and its file, the first one in full and
  // each later one in a short box that nothing was done; the form keeps what it shows.
  void semRESPOSTAdoBANCO(const FormCLIENTE& f) {
    f.Razao->ME->rSet(QStringLiteral("ANA MARIA"));
    EXPECT_FALSE(f.Barra->rSalvar());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
    carregarCLIENTE(f, "1");
    EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
    EXPECT_FALSE(f.Barra->rDelete());
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.Barra->rSalvar());
    QCoreApplication::processEvents();
    const QStringList fora = mensagens();
    ASSERT_EQ(fora.size(), 4) << fora.join(u'\n').toStdString();
    EXPECT_TRUE(fora.first().startsWith(QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  SERVIDOR1")))
        << fora.first().toStdString();
    EXPECT_TRUE(fora.first().contains(arquivo)) << fora.first().toStdString();
    for (qsizetype i = 1; i < fora.size(); ++i) EXPECT_EQ(fora[i], rTextoAINDAsemRESPOSTA(1));
    EXPECT_TRUE(fora.last().contains(arquivo)) << fora.last().toStdString();
    EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
    boxes.clear();
  }
  // The client form's search list, bound to its bar (the bar's refresh reads it), with
  // the buttons given.
  TEpcaGRID* gradeCLIENTEs(const FormCLIENTE& f, quint32 Botoes = 8079) {
    IniciouSYS = SistemaRODANDO;
    auto* g = new TEpcaGRID(form);
    g->setTabelaORIGEM(QStringLiteral("fCliente;oNUM_CLIENTE"));
    g->setCAMPOS({"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;"});
    g->setEpcaBARRA(f.Barra);
    g->rSetVerBOTOES(Botoes);
    g->setGeometry(200, 0, 420, 340);
    g->show();
    g->rInicializacao();
    return g;
  }
  static QStringList nomesNAgrade(const TEpcaGRID* g) {
    QStringList r;
    const QAbstractItemModel* m = g->DBG->model();
    for (int l = 0; l < m->rowCount(); ++l) r << m->data(m->index(l, 1)).toString().trimmed();
    return r;
  }
  // A statement through a connection of the test's own.
  void executarAPARTE(const QString& Sql, const QString& Senha = kTestPassword) {
    QString erro;
    ASSERT_TRUE(platform::openFirebird(QStringLiteral("aparte"), banco, kTestUser, Senha, &erro)) << erro.toStdString();
    {
      QSqlQuery q(QSqlDatabase::database(QStringLiteral("aparte"), false));
      EXPECT_TRUE(q.exec(Sql)) << q.lastError().text().toStdString();
    }
    platform::closeFirebird(QStringLiteral("aparte"));
  }
  QStringList linhasAPARTE(const QString& Sql) {
    QString erro;
    if (!platform::openFirebird(QStringLiteral("aparte"), banco, kTestUser, kTestPassword, &erro)) {
      ADD_FAILURE() << erro.toStdString();
      return {};
    }
    const QStringList r = rLinhasSQL(QSqlDatabase::database(QStringLiteral("aparte"), false), Sql);
    platform::closeFirebird(QStringLiteral("aparte"));
    return r;
  }

  QString banco;
};

class ServidorTest : public ClientesNObanco {
protected:
  static void TearDownTestSuite() { rServidorDEteste().Parar(); }

  void SetUp() override {
    EntradaTest::SetUp();
    QString erro;
    ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
    ServidorFIREBIRD& servidor = rServidorDEteste(&erro);
    ASSERT_TRUE(servidor.Rodando()) << erro.toStdString();
    static int contador = 0;
    arquivo = servidor.Pasta() + QStringLiteral("/kovamar%1.fdb").arg(++contador);
    banco = servidor.Banco(arquivo);
    ASSERT_TRUE(platform::createFirebirdDatabase(banco, kTestUser, kTestPassword, &erro)) << erro.toStdString();
    servidoresDEteste(banco, kTestUser, kTestPassword);
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    comBANCO = true;
    TerminalSYS = QStringLiteral("ESTACAO1");
  }
};

// Server 1 on an embedded Firebird file in the test's folder. gfix, from a process of its
// own sharing the engine's lock folder, shuts the file down: the engine ends this
// program's attachment then, as it does for root too (a file made read-only does not
// stop root, nor does one marked immutable while it is open).
class EmbutidoFALHA : public ClientesNObanco {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    QString erro;
    ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
    arquivo = caminho(QStringLiteral("kovamar.fdb"));
    banco = arquivo;
    ASSERT_TRUE(platform::createFirebirdDatabase(arquivo, kTestUser, kTestPassword, &erro)) << erro.toStdString();
    servidoresDEteste(arquivo, kTestUser, kTestPassword);
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    comBANCO = true;
    TerminalSYS = QStringLiteral("ESTACAO1");
  }

  // gfix with these arguments on the file; the user and password go in its environment.
  void gfix(const QStringList& Argumentos) { rGfix(arquivo, Argumentos); }
};

// Server 1 reached through a relay that loses the answer of a commit on demand (the
// commit done by the server, its answer never arriving); the counts are read on the
// server directly.
class RespostaTest : public ClientesNObanco {
protected:
  static void TearDownTestSuite() { rServidorDEteste().Parar(); }

  void SetUp() override {
    EntradaTest::SetUp();
    QString erro;
    ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
    ServidorFIREBIRD& servidor = rServidorDEteste(&erro);
    ASSERT_TRUE(servidor.Rodando()) << erro.toStdString();
    ASSERT_TRUE(rele.Iniciar(servidor.Porta()));
    static int contador = 0;
    arquivo = servidor.Pasta() + QStringLiteral("/resposta%1.fdb").arg(++contador);
    banco = servidor.Banco(arquivo);
    ASSERT_TRUE(platform::createFirebirdDatabase(banco, kTestUser, kTestPassword, &erro)) << erro.toStdString();
    servidoresDEteste(rele.Banco(arquivo), kTestUser, kTestPassword);
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    comBANCO = true;
    TerminalSYS = QStringLiteral("ESTACAO1");
  }
  // Run inside a write scope after its writes: the answer of its commit is lost, and
  // with Fora the server stays away afterwards.
  TIPOfunctionBOOresult perderRESPOSTA(QObject* Dono, bool Fora) {
    return TIPOfunctionBOOresult(Dono, [this, Fora] {
      rele.PerderRESPOSTAdoCOMMIT(Fora);
      return true;
    });
  }
  QStringList razoes() { return linhasAPARTE(QStringLiteral("SELECT RAZ_SOCIAL FROM FCLIENTE ORDER BY NUM_CLIENTE")); }
  // Client ANA stored alone (with her address row) and loaded on the form; no box left.
  void soANA(const FormCLIENTE& f) {
    executarAPARTE(QStringLiteral("DELETE FROM FENDFISC"));
    executarAPARTE(QStringLiteral("DELETE FROM FCLIENTE"));
    f.Barra->rClear();
    f.Razao->ME->rSet(QStringLiteral("ANA"));
    ASSERT_TRUE(f.Barra->rSalvar());
    const QString codigo = linhasAPARTE(QStringLiteral("SELECT NUM_CLIENTE FROM FCLIENTE")).value(0);
    carregarCLIENTE(f, codigo.toLatin1().constData());
    ASSERT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA"));
    boxes.clear();
  }
  // ANA stored and loaded, then the save of Razao typed over her (or as a new client)
  // whose commit's answer is lost, the server then away: the user hears it is not known
  // yet whether it was stored; no box left.
  void salvarSEMresposta(const FormCLIENTE& f, const QString& Razao, bool Novo) {
    soANA(f);
    if (HasFatalFailure()) return;
    if (Novo) f.Barra->rClear();
    f.Razao->ME->rSet(Razao);
    const int perdidas = rele.Perdidas();
    f.Barra->GravarJUNTOm = perderRESPOSTA(f.Barra, true);
    EXPECT_FALSE(f.Barra->rSalvar());
    f.Barra->GravarJUNTOm = {};
    QCoreApplication::processEvents();
    ASSERT_EQ(rele.Perdidas(), perdidas + 1);
    const QStringList ditas = mensagens();
    ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
    EXPECT_TRUE(ditas[0].contains(QStringLiteral("NÃO  SE  SABE  AINDA"))) << ditas[0].toStdString();
    boxes.clear();
  }
  // A hook of the bar that runs inside the write scope after its writes.
  TIPOfunctionBOOresult noESCOPO(QObject* Dono, std::function<void()> Acao) {
    return TIPOfunctionBOOresult(Dono, [Acao] {
      Acao();
      return true;
    });
  }
  static bool temALGUM(const QStringList& Textos, std::initializer_list<const char*> Trechos) {
    for (const QString& t : Textos)
      for (const char* x : Trechos)
        if (t.contains(QString::fromUtf8(x))) return true;
    return false;
  }

  RespostaPERDIDA rele;
};

}  // namespace

// The connection is the server's (a TCP attachment), the schema is created through it,
// and a client form with its address table saves a new client with an automatic code.
TEST_F(ServidorTest, SchemaAndATwoTableFormThroughTheServer) {
  EXPECT_EQ(linhas("SELECT TRIM(MON$REMOTE_PROTOCOL) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = "
                   "CURRENT_CONNECTION"),
            QStringList{"TCPv4"});
  criarESQUEMA();
  EXPECT_EQ(linhas("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"),
            QStringList({"FAUTOCOD", "FCLIENTE", "FENDFISC"}));
  // The lock rows' key: one unique index over the table, field and terminal.
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                   "I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = 'FAUTOCOD' AND I.RDB$UNIQUE_FLAG = 1 AND "
                   "TRIM(S.RDB$FIELD_NAME) = 'TERMINAL'"),
            QStringList{"1"});

  ASSERT_TRUE(rCriarMODULOsDADOS());
  TDigite* codigo = criar<TDigite>({{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}}, {8, 8});
  TDigite* razao = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}}, {8, 60});
  criar<TDigite>({{"InfoDIGITE", "Rua;RUA;C;60;0;"}}, {8, 110});
  auto* barra =
      rCriarCONTROLE<TEpcaBARRA>(form, QStringLiteral("EpcaBARRA1"), {0, 360},
                                 {{"PESQdigite1", QVariant::fromValue<QWidget*>(codigo)},
                                  {"TABELAsCADASTRO", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oNUM_CLIENTE"}},
                                  {"AutoCODIGO", true}});
  ticks(3);
  for (const char* nome : {"ANA", "BETO"}) {
    razao->ME->rSet(QString::fromLatin1(nome));
    EXPECT_TRUE(barra->rSalvar());
  }
  EXPECT_EQ(linhas("SELECT C.NUM_CLIENTE, C.RAZ_SOCIAL, E.NUM_CLIENTE FROM FCLIENTE C JOIN FENDFISC E "
                   "ON E.IDENTIFICADORUNIVERSAL = C.IDENTIFICADORUNIVERSAL ORDER BY 1"),
            QStringList({"1|ANA|1", "2|BETO|2"}));
}

// Two workstations, each saving 150 new clients through the server at the same time:
// 300 clients, 300 codes, none saved over another.
TEST_F(ServidorTest, TwoWorkstationsSaveThroughTheServerWithoutLosingOne) {
  criarESQUEMA();
  rDesconectarTODOSbancos();
  QElapsedTimer relogio;
  relogio.start();
  QList<QProcess*> estacoes;
  for (int i = 1; i <= 2; ++i) {
    auto* p = new QProcess;
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QStringLiteral(BARRA_PEER_PROGRAM), {firebirdTestFolder(), firebirdTestLockFolder(), banco,
                                                  QStringLiteral("MAQ%1").arg(i), QStringLiteral("150")});
    estacoes << p;
  }
  for (QProcess* p : estacoes) {
    EXPECT_TRUE(p->waitForFinished(300000));
    const QString saida = QString::fromUtf8(p->readAll()).trimmed();
    EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
    delete p;
  }
  std::cout << "[ servidor ] 2 x 150 gravações em " << relogio.elapsed() << " ms" << std::endl;
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  EXPECT_EQ(linhas("SELECT COUNT(*), COUNT(DISTINCT NUM_CLIENTE), COUNT(DISTINCT RAZ_SOCIAL) FROM FCLIENTE"),
            QStringList{"300|300|300"});
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FENDFISC"), QStringList{"300"});
}

// The server dies (SIGKILL) under a loaded client and starts again on the same port.
// Meanwhile a save, a search and a delete are told that the database did not answer
// (in full once, then in short for each action), naming the server, and never as a
// record deleted or not found, a statement or a new record to confirm; the form keeps what it shows. Once the server is
// back the next save goes on over the same record (told once that the connection was made again), and a load and a
// delete work.
TEST_F(ServidorTest, ALostServerIsToldOnceAndTheWorkGoesOnWhenItIsBack) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;

  ServidorFIREBIRD& servidor = rServidorDEteste();
  servidor.Matar();
  semRESPOSTAdoBANCO(f);

  QString erro;
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
  EXPECT_TRUE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  EXPECT_EQ(mensagens(), QStringList{rTextoCONEXAOrefeita(1)});
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE"), QStringList{"1|ANA MARIA"});
  carregarCLIENTE(f, "1");
  EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
  EXPECT_TRUE(f.Barra->rDelete());
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList{"0"});
  EXPECT_EQ(mensagens().size(), 1) << mensagens().join(u'\n').toStdString();
}

// The server dies and starts again while nothing runs: the next save finds the
// connection lost, makes it again and goes on, told once.
TEST_F(ServidorTest, AServerRestartedWhileIdleIsReattachedByTheNextSave) {
  criarESQUEMA();
  ASSERT_TRUE(rCriarMODULOsDADOS());
  const FormCLIENTE f = formCLIENTE();
  f.Razao->ME->rSet(QStringLiteral("ANA"));
  ASSERT_TRUE(f.Barra->rSalvar());
  boxes.clear();
  ServidorFIREBIRD& servidor = rServidorDEteste();
  servidor.Matar();
  QString erro;
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
  f.Codigo->ME->rSet(QStringLiteral("2"));
  f.Razao->ME->rSet(QStringLiteral("BETO"));
  EXPECT_TRUE(f.Barra->rSalvar());
  EXPECT_EQ(mensagens(), QStringList{rTextoCONEXAOrefeita(1)});
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY 1"), QStringList({"1|ANA", "2|BETO"}));
}

// The search grid the bar refreshes keeps the rows it shows while the server does not
// answer (told in full once, by the data layer, and in short at the next refresh), and
// reads them again once it is back.
TEST_F(ServidorTest, TheSearchGridKeepsItsRowsWhileTheServerIsAwayAndReadsThemWhenItIsBack) {
  criarESQUEMA();
  ASSERT_TRUE(rCriarMODULOsDADOS());
  const FormCLIENTE f = formCLIENTE();
  for (const char* nome : {"ANA", "BETO"}) {
    f.Razao->ME->rSet(QString::fromLatin1(nome));
    ASSERT_TRUE(f.Barra->rSalvar());
  }
  IniciouSYS = SistemaRODANDO;
  auto* g = new TEpcaGRID(form);
  g->setTabelaORIGEM(QStringLiteral("fCliente;oNUM_CLIENTE"));
  g->setCAMPOS({"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;"});
  g->setEpcaBARRA(f.Barra);
  g->setGeometry(200, 0, 420, 340);
  g->show();
  g->rInicializacao();
  const auto nomes = [g] {
    QStringList r;
    const QAbstractItemModel* m = g->DBG->model();
    for (int l = 0; l < m->rowCount(); ++l) r << m->data(m->index(l, 1)).toString().trimmed();
    return r;
  };
  ASSERT_EQ(nomes(), QStringList({"ANA", "BETO"}));
  ASSERT_TRUE(f.Barra->RefreshGRID);
  boxes.clear();

  ServidorFIREBIRD& servidor = rServidorDEteste();
  servidor.Matar();
  f.Barra->RefreshGRID();
  QCoreApplication::processEvents();
  EXPECT_EQ(nomes(), QStringList({"ANA", "BETO"}));
  f.Barra->RefreshGRID();
  QCoreApplication::processEvents();
  EXPECT_EQ(nomes(), QStringList({"ANA", "BETO"}));
  const QStringList fora = mensagens();
  ASSERT_EQ(fora.size(), 2) << fora.join(u'\n').toStdString();
  EXPECT_TRUE(fora.first().startsWith(QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  SERVIDOR1")))
      << fora.first().toStdString();
  EXPECT_EQ(fora.last(), rTextoAINDAsemRESPOSTA(1));
  boxes.clear();

  QString erro;
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
  carregarCLIENTE(f, "2");
  ASSERT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("BETO"));
  f.Razao->ME->rSet(QStringLiteral("BETO SILVA"));
  ASSERT_TRUE(f.Barra->rSalvar());
  f.Barra->RefreshGRID();
  QCoreApplication::processEvents();
  EXPECT_EQ(nomes(), QStringList({"ANA", "BETO SILVA"}));
  EXPECT_EQ(mensagens(), QStringList{rTextoCONEXAOrefeita(1)});
}

// The embedded file shut down under the program: a save, a load and a delete are told
// that the database did not answer (in full once, then in short), naming the file, and never as a record deleted,
// not found or new; the form keeps what it shows. Once the file is online again the next
// save re-attaches (told once) and goes on over the same record.
TEST_F(EmbutidoFALHA, AFileShutDownIsToldAsTheDatabaseThatDidNotAnswerAndTheWorkGoesOnWhenItIsBack) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;

  gfix({QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"), QStringLiteral("0")});
  semRESPOSTAdoBANCO(f);

  gfix({QStringLiteral("-online")});
  EXPECT_TRUE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  EXPECT_EQ(mensagens(), QStringList{rTextoCONEXAOrefeita(1)});
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE"), QStringList{"1|ANA MARIA"});
  carregarCLIENTE(f, "1");
  EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
  EXPECT_EQ(mensagens().size(), 1) << mensagens().join(u'\n').toStdString();
}

// A table whose rows cannot be read is named in the box, with the database's reason, and
// never told as a network or server that did not answer.
TEST_F(EmbutidoFALHA, ATableThatCannotBeReadIsNamedNotToldAsTheNetwork) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  executarAPARTE(
      QStringLiteral("ALTER TABLE FCLIENTE ADD %1 COMPUTED BY (CAST('ILEGIVEL' AS INTEGER))").arg(kColunaILEGIVEL));
  carregarCLIENTE(f, "1");
  const QStringList fora = mensagens();
  ASSERT_EQ(fora.size(), 1) << fora.join(u'\n').toStdString();
  EXPECT_TRUE(fora.first().startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  LER  A  TABELA  FCLIENTE ..  ")))
      << fora.first().toStdString();
  EXPECT_TRUE(fora.first().contains(QStringLiteral("conversion error"), Qt::CaseInsensitive))
      << fora.first().toStdString();
  EXPECT_FALSE(fora.first().contains(QStringLiteral("VERIFIQUE  A  REDE"))) << fora.first().toStdString();
  EXPECT_FALSE(rServidorPERDIDO(1));
}

// The server comes back refusing the log-in (its password changed meanwhile): the
// connection is not made again, the user is told why, each later save says it is still
// refused, and nothing is stored; with the password back the next save re-attaches and
// stores.
TEST_F(ServidorTest, AServerBackThatRefusesTheLogInIsToldAndNothingIsStored) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  const QString outra = QStringLiteral("outra123");
  executarAPARTE(QStringLiteral("ALTER USER %1 PASSWORD '%2'").arg(kTestUser, outra));
  ServidorFIREBIRD& servidor = rServidorDEteste();
  servidor.Matar();
  QString erro;
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();

  f.Razao->ME->rSet(QStringLiteral("ANA MARIA"));
  EXPECT_FALSE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  const QStringList fora = mensagens();
  // The password goes back before anything is checked, for the tests that follow.
  executarAPARTE(QStringLiteral("ALTER USER %1 PASSWORD '%2'").arg(kTestUser, kTestPassword), outra);
  ASSERT_GE(fora.size(), 2) << fora.join(u'\n').toStdString();
  EXPECT_TRUE(fora.first().startsWith(QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  SERVIDOR1")) ||
              fora.first().startsWith(rTextoCONEXAOrecusada(1, QString()).left(40)))
      << fora.join(u'\n').toStdString();
  const QString recusa = fora.size() == 2 ? fora.first() : fora[1];
  EXPECT_TRUE(
      recusa.startsWith(QStringLiteral("O  BANCO  DE  DADOS  VOLTOU  A  RESPONDER,  MAS  A  CONEXÃO  NÃO  FOI  "
                                       "REFEITA ..  SERVIDOR1")))
      << fora.join(u'\n').toStdString();
  EXPECT_TRUE(recusa.contains(QStringLiteral("USUÁRIO  E  A  SENHA"))) << recusa.toStdString();
  EXPECT_TRUE(fora.last().startsWith(QStringLiteral("A  CONEXÃO  COM  O  BANCO  DE  DADOS  CONTINUA  RECUSADA")))
      << fora.join(u'\n').toStdString();
  EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT RAZ_SOCIAL FROM FCLIENTE")), QStringList{"ANA"});
  boxes.clear();

  // The server then goes away altogether: a server that does not answer, no longer a
  // refusal.
  servidor.Matar();
  EXPECT_FALSE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("O  BANCO  DE  DADOS  AINDA  NÃO  RESPONDE ..  ") +
                                     rNomeSERVIDORusuario(1) + QStringLiteral("  ..  NADA  FOI  FEITO")});
  boxes.clear();
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();

  EXPECT_TRUE(f.Barra->rSalvar());
  EXPECT_EQ(mensagens(), QStringList{rTextoCONEXAOrefeita(1)});
  EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT RAZ_SOCIAL FROM FCLIENTE")), QStringList{"ANA MARIA"});
}

// The server comes back with another database at the same path (restored from a copy
// meanwhile): the connection is not made again to it, the user is told, and the save
// stores nothing there.
TEST_F(ServidorTest, AnotherDatabaseAtThePathIsNotReattachedNorWrittenTo) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  ServidorFIREBIRD& servidor = rServidorDEteste();
  servidor.Matar();
  QString erro;
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
  const auto gbak = [](const QStringList& Argumentos) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("gbak"),
            QStringList{QStringLiteral("-user"), kTestUser, QStringLiteral("-password"), kTestPassword} + Argumentos);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
  };
  const QString copia = servidor.Pasta() + QStringLiteral("/copia%1.fbk").arg(QCoreApplication::applicationPid());
  gbak({QStringLiteral("-b"), banco, copia});
  gbak({QStringLiteral("-rep"), copia, banco});
  QFile::remove(copia);

  f.Razao->ME->rSet(QStringLiteral("ANA MARIA"));
  EXPECT_FALSE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  const QStringList fora = mensagens();
  ASSERT_FALSE(fora.isEmpty());
  EXPECT_TRUE(
      fora.last().startsWith(QStringLiteral("O  BANCO  DE  DADOS  VOLTOU  A  RESPONDER,  MAS  A  CONEXÃO  NÃO  "
                                            "FOI  REFEITA ..  SERVIDOR1")))
      << fora.join(u'\n').toStdString();
  EXPECT_TRUE(fora.last().contains(QStringLiteral("OUTRO  BANCO  DE  DADOS"))) << fora.last().toStdString();
  EXPECT_FALSE(fora.contains(rTextoCONEXAOrefeita(1))) << fora.join(u'\n').toStdString();
  EXPECT_TRUE(rServidorPERDIDO(1));
  EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT RAZ_SOCIAL FROM FCLIENTE")), QStringList{"ANA"});
}

// The server dies with the rows of a new client and of a delete written and not yet
// committed, and is back when the commit asks for its answer: the record is looked for
// again, and the user hears that nothing was stored (or deleted), never only that the
// database did not answer; what is stored is unchanged.
TEST_F(ServidorTest, ACommitWithoutAnswerIsLookedForAndToldWhetherItWasStored) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  const auto derrubar = [] {
    ServidorFIREBIRD& servidor = rServidorDEteste();
    servidor.Matar();
    QString erro;
    EXPECT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
    return true;
  };
  f.Barra->ApagarJUNTOm = TIPOfunctionBOOresult(f.Barra, derrubar);
  EXPECT_FALSE(f.Barra->rDelete());
  QCoreApplication::processEvents();
  QStringList fora = mensagens();
  ASSERT_FALSE(fora.isEmpty());
  EXPECT_TRUE(fora.last().endsWith(QStringLiteral("NADA  FOI  EXCLUÍDO ..  TENTE  NOVAMENTE")))
      << fora.join(u'\n').toStdString();
  EXPECT_FALSE(fora.join(u'\n').contains(QStringLiteral("NÃO  RESPONDEU"))) << fora.join(u'\n').toStdString();
  EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE")), QStringList{"1|ANA"});
  f.Barra->ApagarJUNTOm = {};
  boxes.clear();

  f.Barra->rClear();
  f.Razao->ME->rSet(QStringLiteral("BETO"));
  f.Barra->GravarJUNTOm = TIPOfunctionBOOresult(f.Barra, derrubar);
  EXPECT_FALSE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  fora = mensagens();
  ASSERT_FALSE(fora.isEmpty());
  EXPECT_TRUE(fora.last().endsWith(QStringLiteral("NADA  FOI  GRAVADO ..  TENTE  NOVAMENTE")))
      << fora.join(u'\n').toStdString();
  EXPECT_FALSE(fora.join(u'\n').contains(QStringLiteral("NÃO  RESPONDEU"))) << fora.join(u'\n').toStdString();
  EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE")), QStringList{"1|ANA"});
}

// A row committed before the server died is found by its universal key once the server
// is back (the connection made again), and a key never stored is not; while the server
// is away nothing can be told.
TEST_F(ServidorTest, ARowIsLookedForByItsUniversalKeyAfterTheConnectionIsBack) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  const QStringList chave = linhas(QStringLiteral("SELECT IDENTIFICADORUNIVERSAL FROM FCLIENTE"));
  ASSERT_EQ(chave.size(), 1);
  ServidorFIREBIRD& servidor = rServidorDEteste();
  servidor.Matar();
  {
    QSqlQuery q(rConexaoSERVIDOR(1));
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")));
    rAnotarFALHAsql(q.lastError(), rNomeCONEXAO(1));
  }
  ASSERT_TRUE(rServidorPERDIDO(1));
  EXPECT_EQ(rConferirLINHA(QStringLiteral("fCliente;oNUM_CLIENTE"), chave.first()), LinhaCONFERIDA::Incerta);
  QCoreApplication::processEvents();
  QString erro;
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
  EXPECT_EQ(rConferirLINHA(QStringLiteral("fCliente;oNUM_CLIENTE"), chave.first()), LinhaCONFERIDA::Presente);
  EXPECT_EQ(rConferirLINHA(QStringLiteral("fCliente"), QStringLiteral("{00000000-0000-0000-0000-000000000000}")),
            LinhaCONFERIDA::Ausente);
  EXPECT_FALSE(rServidorPERDIDO(1));
}

// A save or a delete whose commit the server did, its answer lost: the user is told what
// was kept, never that nothing was saved. With the connection back at once it is told
// then (an alteration included); while the server stays away the user hears that it
// will be looked for, and the first action once it is back looks and tells what was
// kept (that action does nothing more, and the form ends as the save or delete would
// have left it). What is stored is counted on the server.
TEST_F(RespostaTest, ACommitWhoseAnswerWasLostIsLookedForAndToldAsKept) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  const QString caiu = QStringLiteral("A  CONEXÃO  CAIU  NO  FIM  DA  GRAVAÇÃO  E  FOI  REFEITA ..  SERVIDOR1");
  const QString semSABER = QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU  NO  FIM  DA  GRAVAÇÃO ..  SERVIDOR1");
  enum Acao { Alterar, Novo, Excluir };
  const struct {
    const char* Nome;
    Acao Oque;
    bool Fora;  // the server stays away after the lost answer
    QStringList Guardado;
    const char* Kept;  // the end of what the look tells
  } casos[] = {
      {"an alteration, the server back at once", Alterar, false, {"ANA MARIA"}, "O  REGISTRO  FOI  GRAVADO"},
      {"an alteration while the server stays away", Alterar, true, {"ANA MARIA"}, "O  REGISTRO  FOI  GRAVADO"},
      {"a new record while the server stays away", Novo, true, {"ANA", "BETO"}, "O  REGISTRO  FOI  GRAVADO"},
      {"a delete while the server stays away", Excluir, true, {}, "O  REGISTRO  FOI  EXCLUÍDO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    soANA(f);
    if (HasFatalFailure()) return;

    bool feito = false;
    if (c.Oque == Excluir) {
      f.Barra->ApagarJUNTOm = perderRESPOSTA(f.Barra, c.Fora);
      feito = f.Barra->rDelete();
      f.Barra->ApagarJUNTOm = {};
    } else {
      if (c.Oque == Novo) f.Barra->rClear();
      f.Razao->ME->rSet(QString::fromLatin1(c.Oque == Novo ? "BETO" : "ANA MARIA"));
      f.Barra->GravarJUNTOm = perderRESPOSTA(f.Barra, c.Fora);
      feito = f.Barra->rSalvar();
      f.Barra->GravarJUNTOm = {};
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(rele.Perdidas(), 1 + int(&c - casos)) << "the relay lost no answer";
    EXPECT_EQ(razoes(), c.Guardado);
    QStringList ditas = mensagens();
    for (const QString& m : ditas)
      for (const char* errado : {"NADA  FOI", "TENTE  NOVAMENTE", "OUTRA  ESTAÇÃO"})
        EXPECT_FALSE(m.contains(QString::fromLatin1(errado))) << m.toStdString();
    if (!c.Fora) {
      // The connection made again, then what was kept.
      EXPECT_TRUE(feito);
      ASSERT_EQ(ditas.size(), 2) << ditas.join(u'\n').toStdString();
      EXPECT_EQ(ditas[0], rTextoCONEXAOrefeita(1));
      EXPECT_TRUE(ditas[1].startsWith(caiu) && ditas[1].endsWith(QString::fromUtf8(c.Kept))) << ditas[1].toStdString();
      continue;
    }
    EXPECT_FALSE(feito);
    ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
    EXPECT_TRUE(ditas[0].startsWith(semSABER)) << ditas[0].toStdString();
    boxes.clear();
    // Away: the next action does nothing and says so in short.
    EXPECT_FALSE(f.Barra->rSalvar());
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens(), QStringList{rTextoAINDAsemRESPOSTA(1)});
    boxes.clear();

    // Back: the first action (the same save or delete again) looks, tells what was kept
    // and does nothing more; the form ends as the action would have left it.
    rele.Voltar();
    EXPECT_FALSE(c.Oque == Excluir ? f.Barra->rDelete() : f.Barra->rSalvar());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ditas = mensagens();
    ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
    EXPECT_TRUE(ditas[0].startsWith(caiu)) << ditas[0].toStdString();
    EXPECT_TRUE(ditas[0].contains(QString::fromUtf8(c.Kept))) << ditas[0].toStdString();
    EXPECT_FALSE(ditas[0].contains(QStringLiteral("NADA  FOI"))) << ditas[0].toStdString();
    EXPECT_EQ(razoes(), c.Guardado);
    EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QString());
    EXPECT_FALSE(rGravacaoAconferir(1));
    boxes.clear();
  }
}

// A new record's automatic code while the server does not answer: the user is told the
// database did not answer, never that the code is missing, and nothing is stored; once
// it is back the same save numbers and stores, and so does one after a restart nobody
// noticed.
TEST_F(ServidorTest, ANumberingWithoutAnswerIsToldAsTheOutageAndNumbersOnceItIsBack) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  f.Barra->rClear();
  ServidorFIREBIRD& servidor = rServidorDEteste();
  servidor.Matar();
  f.Razao->ME->rSet(QStringLiteral("BETO"));
  EXPECT_FALSE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  QStringList ditas = mensagens();
  ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
  EXPECT_TRUE(ditas[0].startsWith(QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  SERVIDOR1")))
      << ditas[0].toStdString();
  EXPECT_EQ(f.Codigo->ME->rTexto().trimmed(), QString());
  boxes.clear();
  QString erro;
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
  EXPECT_TRUE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  EXPECT_EQ(mensagens(), QStringList{rTextoCONEXAOrefeita(1)});
  EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY 1")),
            QStringList({"1|ANA", "2|BETO"}));
  boxes.clear();

  // Restarted while nothing ran: the next new record's numbering finds the connection
  // lost, makes it again and numbers.
  servidor.Matar();
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
  f.Barra->rClear();
  f.Razao->ME->rSet(QStringLiteral("CARLA"));
  EXPECT_TRUE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  for (const QString& m : mensagens()) EXPECT_FALSE(m.contains(QStringLiteral("INCOMPLETAS"))) << m.toStdString();
  EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY 1")),
            QStringList({"1|ANA", "2|BETO", "3|CARLA"}));
}

// A save or a delete whose commit is answered, the connection gone before the search
// list is read again (the server then away): the save is told done, with the list that
// could not be refreshed, never as something to try again nor as nothing done; the form
// is cleared as after any save, and what is stored is what the user was told.
TEST_F(RespostaTest, AFailureAfterTheCommitWasAnsweredIsToldAsTheListNotRefreshed) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  TEpcaGRID* g = gradeCLIENTEs(f);
  enum Acao { Alterar, Novo, Excluir };
  const struct {
    const char* Nome;
    Acao Oque;
    QStringList Guardado;
    const char* Feito;
  } casos[] = {
      {"an alteration", Alterar, {"ANA MARIA"}, "O  REGISTRO  FOI  SALVO"},
      {"a new record", Novo, {"ANA", "BETO"}, "O  REGISTRO  FOI  SALVO"},
      {"a delete", Excluir, {}, "O  REGISTRO  FOI  EXCLUÍDO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    rele.Voltar();
    soANA(f);
    if (HasFatalFailure()) return;
    f.Barra->RefreshGRID();
    ASSERT_EQ(nomesNAgrade(g), QStringList{"ANA"});
    boxes.clear();
    const auto cortar = noESCOPO(f.Barra, [this] { rele.CortarDEPOISdoCOMMIT(true); });
    if (c.Oque == Excluir) {
      f.Barra->ApagarJUNTOm = cortar;
      boxes.pushButton(0);
      f.Barra->sbEXCLUIRClick();
      f.Barra->ApagarJUNTOm = {};
    } else {
      if (c.Oque == Novo) f.Barra->rClear();
      f.Razao->ME->rSet(QString::fromLatin1(c.Oque == Novo ? "BETO" : "ANA MARIA"));
      f.Barra->GravarJUNTOm = cortar;
      EXPECT_TRUE(f.Barra->rSalvar());
      f.Barra->GravarJUNTOm = {};
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(rele.Cortadas(), 1 + int(&c - casos)) << "the relay ended no connection after the commit";
    EXPECT_EQ(razoes(), c.Guardado);
    QStringList ditas = mensagens();
    if (c.Oque == Excluir) ditas.removeAll(QStringLiteral("CONFIRMA A EXCLUÇÃO DO REGISTRO ???"));
    ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
    EXPECT_TRUE(ditas[0].startsWith(QString::fromUtf8(c.Feito) +
                                    QStringLiteral(" ..  A  LISTA  DE  PESQUISA  NÃO  PÔDE  SER  ATUALIZADA")))
        << ditas[0].toStdString();
    EXPECT_TRUE(ditas[0].contains(QStringLiteral("NÃO  RESPONDEU ..  SERVIDOR1"))) << ditas[0].toStdString();
    EXPECT_FALSE(temALGUM(ditas, {"TENTE  NOVAMENTE", "NADA  FOI"})) << ditas[0].toStdString();
    EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QString());
    EXPECT_EQ(f.Barra->slot().IdentificadorUNIVERSAL, QString());
  }
}

// A commit that reaches the server a moment after the program saw the connection go:
// nothing is judged while its transaction is still open there. Arriving once the
// program, connected again, has begun to look, the save is told stored (and is); not
// arriving while it waits, the program ends the attachment it lost and tells that
// nothing was stored, and the commit that comes afterwards stores nothing either.
TEST_F(RespostaTest, ACommitThatArrivesLateIsJudgedOnceItsTransactionHasEnded) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  const QString caiu = QStringLiteral("A  CONEXÃO  CAIU  NO  FIM  DA  GRAVAÇÃO  E  FOI  REFEITA ..  SERVIDOR1");
  const struct {
    const char* Nome;
    bool Novo;
    bool Chega;  // the commit arrives while the program looks for it
    QStringList Guardado;
  } casos[] = {
      {"an alteration arriving while the program looks", false, true, {"ANA MARIA"}},
      {"a new record arriving while the program looks", true, true, {"ANA", "BETO"}},
      {"an alteration arriving too late", false, false, {"ANA"}},
      {"a new record arriving too late", true, false, {"ANA"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    soANA(f);
    if (HasFatalFailure()) return;
    if (c.Novo) f.Barra->rClear();
    f.Razao->ME->rSet(QString::fromLatin1(c.Novo ? "BETO" : "ANA MARIA"));
    f.Barra->GravarJUNTOm = noESCOPO(
        f.Barra, [this, &c] { rele.AtrasarCOMMIT(c.Chega ? QByteArrayLiteral("MON$TRANSACTIONS") : QByteArray()); });
    const bool feito = f.Barra->rSalvar();
    f.Barra->GravarJUNTOm = {};
    QCoreApplication::processEvents();
    ASSERT_EQ(rele.Retidos(), 1 + int(&c - casos)) << "the relay held no commit";
    // Whatever was still held reaches the server now.
    rele.Entregar();
    EXPECT_TRUE(rele.EsperarENTREGA());
    QThread::msleep(200);
    EXPECT_EQ(razoes(), c.Guardado);
    const QStringList ditas = mensagens();
    ASSERT_EQ(ditas.size(), 2) << ditas.join(u'\n').toStdString();
    EXPECT_EQ(ditas[0], rTextoCONEXAOrefeita(1));
    EXPECT_TRUE(ditas[1].startsWith(caiu)) << ditas[1].toStdString();
    if (c.Chega) {
      EXPECT_TRUE(feito);
      EXPECT_TRUE(ditas[1].endsWith(QStringLiteral("O  REGISTRO  FOI  GRAVADO"))) << ditas[1].toStdString();
      EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QString());
    } else {
      EXPECT_FALSE(feito);
      EXPECT_TRUE(ditas[1].endsWith(QStringLiteral("NADA  FOI  GRAVADO ..  TENTE  NOVAMENTE")))
          << ditas[1].toStdString();
      EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QString::fromLatin1(c.Novo ? "BETO" : "ANA MARIA"));
      // Saved again, it is stored once.
      boxes.clear();
      EXPECT_TRUE(f.Barra->rSalvar());
      EXPECT_EQ(razoes(), c.Novo ? QStringList({"ANA", "BETO"}) : QStringList{"ANA MARIA"});
    }
  }
}

// A commit held back while the server goes away, looked for once it is back, on a server
// where the program's database user is no administrator: the attachment the program
// lost may not be ended there. That refused step is no failure of the action that made
// the connection again (the client is loaded, with only the re-attach told): whether the
// save was kept stays not known, and is looked for again at the next action, which tells
// it kept once the commit has reached the server.
TEST_F(RespostaTest, ALookThatMayNotEndTheLostAttachmentLeavesTheSaveNotKnownYet) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  executarAPARTE(QStringLiteral("CREATE OR ALTER USER KOVAMAR PASSWORD 'kovamar'"));
  for (const char* t : {"FCLIENTE", "FENDFISC", "FAUTOCOD"})
    executarAPARTE(QStringLiteral("GRANT ALL ON %1 TO USER KOVAMAR").arg(QLatin1String(t)));
  ServidoresSYS[1].UserNAME = QStringLiteral("KOVAMAR");
  ServidoresSYS[1].PassWord = QStringLiteral("kovamar");
  rDesconectarTODOSbancos();
  QString erro;
  for (qint32 s : {0, 1}) ASSERT_TRUE(rConectarSERVIDOR(s, &erro)) << erro.toStdString();
  carregarCLIENTE(f, "1");
  ASSERT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA"));
  boxes.clear();

  f.Razao->ME->rSet(QStringLiteral("ANA MARIA"));
  f.Barra->GravarJUNTOm = noESCOPO(f.Barra, [this] { rele.AtrasarCOMMIT({}, {}, true); });
  EXPECT_FALSE(f.Barra->rSalvar());
  f.Barra->GravarJUNTOm = {};
  QCoreApplication::processEvents();
  ASSERT_EQ(rele.Retidos(), 1) << "the relay held no commit";
  QStringList ditas = mensagens();
  ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
  EXPECT_TRUE(ditas[0].contains(QStringLiteral("NÃO  SE  SABE  AINDA"))) << ditas[0].toStdString();
  boxes.clear();

  rele.Voltar();
  carregarCLIENTE(f, "1");
  QCoreApplication::processEvents();
  EXPECT_EQ(mensagens(), QStringList{rTextoCONEXAOrefeita(1)});
  EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA"));
  EXPECT_TRUE(rGravacaoAconferir(1));
  EXPECT_EQ(razoes(), QStringList{"ANA"});
  boxes.clear();

  rele.Entregar();
  ASSERT_TRUE(rele.EsperarENTREGA());
  EXPECT_EQ(razoes(), QStringList{"ANA MARIA"});
  carregarCLIENTE(f, "1");
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ditas = mensagens();
  ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
  EXPECT_TRUE(ditas[0].contains(QStringLiteral("O  REGISTRO  FOI  GRAVADO"))) << ditas[0].toStdString();
  EXPECT_FALSE(rGravacaoAconferir(1));
}

// A lost alteration, and another workstation saves the same record before the
// connection is made again: the look cannot tell by the versions whether this save came
// first, and says so (the record saved at the other workstation since), never that
// nothing was stored; the form keeps what it shows.
TEST_F(RespostaTest, ALostAlterationOverwrittenElsewhereIsToldAsThat) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  salvarSEMresposta(f, QStringLiteral("ANA MARIA"), false);
  if (HasFatalFailure()) return;

  // The other workstation saves the client, both of its rows, straight on the server.
  executarAPARTE(QStringLiteral("UPDATE FCLIENTE SET RAZ_SOCIAL = 'ANA PAULA'"));
  executarAPARTE(QStringLiteral("UPDATE FENDFISC SET RUA = 'RUA B'"));
  rele.Voltar();
  EXPECT_FALSE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  const QStringList ditas = mensagens();
  ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
  EXPECT_TRUE(ditas[0].contains(QStringLiteral("SALVO  EM  OUTRA  ESTAÇÃO  DEPOIS  DESTA  GRAVAÇÃO")))
      << ditas[0].toStdString();
  EXPECT_FALSE(temALGUM(ditas, {"NADA  FOI  GRAVADO", "O  REGISTRO  FOI  GRAVADO"})) << ditas[0].toStdString();
  EXPECT_EQ(razoes(), QStringList{"ANA PAULA"});
  EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
  EXPECT_FALSE(rGravacaoAconferir(1));
}

// A lost alteration while the server stays away; the user goes on typing on the same
// client and saves once the server is back. The look made then finds the save kept and
// the typing stays on screen; from then on the form's saves are this workstation's own
// over what it kept, never another workstation's change, and are stored. A row another
// workstation saved between the lost save and the look is still its change: the form's
// save is refused and that row stays as it stored it.
TEST_F(RespostaTest, TypingAfterALostSaveFoundKeptIsSavedOverIt) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  const QString outra = QStringLiteral("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO");
  for (const bool outraESTACAO : {false, true}) {
    SCOPED_TRACE(outraESTACAO ? "the address saved at another workstation meanwhile" : "nothing saved elsewhere");
    rele.Voltar();
    salvarSEMresposta(f, QStringLiteral("ANA MARIA"), false);
    if (HasFatalFailure()) return;
    f.Razao->ME->rSet(QStringLiteral("ANA MARIA SILVA"));
    if (outraESTACAO) executarAPARTE(QStringLiteral("UPDATE FENDFISC SET RUA = 'RUA B'"));
    rele.Voltar();
    EXPECT_FALSE(f.Barra->rSalvar());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QStringList ditas = mensagens();
    ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
    EXPECT_TRUE(ditas[0].contains(QStringLiteral("O  REGISTRO  FOI  GRAVADO"))) << ditas[0].toStdString();
    EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA SILVA"));
    EXPECT_EQ(razoes(), QStringList{"ANA MARIA"});
    boxes.clear();

    if (outraESTACAO) {
      boxes.pushButton(1);  // "NÃO": the typing stays
      EXPECT_FALSE(f.Barra->rSalvar());
      ditas = mensagens();
      ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
      EXPECT_TRUE(ditas[0].startsWith(outra)) << ditas[0].toStdString();
      EXPECT_EQ(razoes(), QStringList{"ANA MARIA"});
      EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT RUA FROM FENDFISC")), QStringList{"RUA B"});
      boxes.clear();
      continue;
    }
    // Every later save of the record is stored.
    for (const char* razao : {"ANA MARIA SILVA", "ANA M SILVA"}) {
      f.Razao->ME->rSet(QString::fromLatin1(razao));
      EXPECT_TRUE(f.Barra->rSalvar()) << mensagens().join(u'\n').toStdString();
      EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
      EXPECT_EQ(razoes(), QStringList{QString::fromLatin1(razao)});
      boxes.clear();
      carregarCLIENTE(f,
                      linhasAPARTE(QStringLiteral("SELECT NUM_CLIENTE FROM FCLIENTE")).value(0).toLatin1().constData());
    }
  }
}

// A new client whose commit's answer was lost while the server stays away; the user
// clears the form and types a whole new client, and saves once the server is back. The
// look made then finds the first client stored and says so, and that the save asked for
// now was not done: the new client stays on screen, and the next save stores it.
TEST_F(RespostaTest, TheLookAtTheReattachLeavesAFormThatShowsAnotherRecord) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  salvarSEMresposta(f, QStringLiteral("BETO"), true);
  if (HasFatalFailure()) return;

  f.Barra->rClear();
  f.Razao->ME->rSet(QStringLiteral("CARLA"));
  rele.Voltar();
  EXPECT_FALSE(f.Barra->rSalvar());
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  const QStringList ditas = mensagens();
  ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
  EXPECT_TRUE(ditas[0].contains(QStringLiteral("O  REGISTRO  FOI  GRAVADO"))) << ditas[0].toStdString();
  EXPECT_TRUE(ditas[0].endsWith(QStringLiteral("O  QUE  FOI  PEDIDO  AGORA  NÃO  FOI  FEITO")))
      << ditas[0].toStdString();
  EXPECT_EQ(razoes(), QStringList({"ANA", "BETO"}));
  EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("CARLA"));
  boxes.clear();
  EXPECT_TRUE(f.Barra->rSalvar());
  EXPECT_EQ(razoes(), QStringList({"ANA", "BETO", "CARLA"}));
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
}

// A new client whose commit's answer was lost while the server stays away; the user goes
// on typing on the same client (the form not cleared) and saves once the server is back.
// The look made then tells what became of the first save and the typing stays. Kept, the
// form holds the client it stored (its code, its rows) as loaded: the next save changes
// that client with what was typed before and after the look, never stores it again under
// another code nor says its code was taken elsewhere, and later saves of it are stored too; a row another workstation
// saved between the lost save and the look is its change, and the save is refused. Not
// kept (the commit never reached the server), the next save stores the client once.
TEST_F(RespostaTest, TypingOnANewRecordAfterItsLostSaveStoresItOnce) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  const struct {
    const char* Nome;
    bool Guardado;      // the commit reached the server
    bool OutraESTACAO;  // the client's address saved at another workstation before the look
  } casos[] = {{"the first save kept", true, false},
               {"the first save kept, its address saved elsewhere", true, true},
               {"the first save not kept", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    rele.Voltar();
    soANA(f);
    if (HasFatalFailure()) return;
    f.Barra->rClear();
    f.Razao->ME->rSet(QStringLiteral("BETO"));
    // Kept: the commit done, its answer lost. Not kept: the commit held back while the
    // server goes away, never to reach it (the look ends the attachment that holds it).
    f.Barra->GravarJUNTOm =
        c.Guardado ? perderRESPOSTA(f.Barra, true) : noESCOPO(f.Barra, [this] { rele.AtrasarCOMMIT({}, {}, true); });
    EXPECT_FALSE(f.Barra->rSalvar());
    f.Barra->GravarJUNTOm = {};
    QCoreApplication::processEvents();
    QStringList ditas = mensagens();
    ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
    ASSERT_TRUE(ditas[0].contains(QStringLiteral("NÃO  SE  SABE  AINDA"))) << ditas[0].toStdString();
    const QString codigo = f.Codigo->ME->rTexto().trimmed();
    boxes.clear();

    f.Razao->ME->rSet(QStringLiteral("BETO S"));
    if (c.OutraESTACAO)
      executarAPARTE(QStringLiteral("UPDATE FENDFISC SET RUA = 'RUA B' WHERE NUM_CLIENTE = ") + codigo);
    rele.Voltar();
    EXPECT_FALSE(f.Barra->rSalvar());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ditas = mensagens();
    ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
    EXPECT_TRUE(ditas[0].contains(c.Guardado ? QStringLiteral("O  REGISTRO  FOI  GRAVADO")
                                             : QStringLiteral("NADA  FOI  GRAVADO")))
        << ditas[0].toStdString();
    EXPECT_EQ(razoes(), c.Guardado ? QStringList({"ANA", "BETO"}) : QStringList{"ANA"});
    EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("BETO S"));
    boxes.clear();
    f.Razao->ME->rSet(QStringLiteral("BETO SILVA"));

    if (c.OutraESTACAO) {
      boxes.pushButton(1);  // "NÃO": the typing stays
      EXPECT_FALSE(f.Barra->rSalvar());
      ditas = mensagens();
      ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
      EXPECT_TRUE(ditas[0].startsWith(QStringLiteral("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO")))
          << ditas[0].toStdString();
      EXPECT_EQ(razoes(), QStringList({"ANA", "BETO"}));
      EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT RUA FROM FENDFISC WHERE NUM_CLIENTE = ") + codigo),
                QStringList{"RUA B"});
      boxes.clear();
      continue;
    }
    EXPECT_TRUE(f.Barra->rSalvar());
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
    EXPECT_EQ(razoes(), QStringList({"ANA", "BETO SILVA"}));
    EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT COUNT(*) FROM FENDFISC")), QStringList{"2"});
    if (c.Guardado) {
      EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT NUM_CLIENTE FROM FCLIENTE WHERE RAZ_SOCIAL = 'BETO SILVA'")),
                QStringList{codigo});
    }
    boxes.clear();
    // Loaded and saved again: still one client.
    carregarCLIENTE(f, linhasAPARTE(QStringLiteral("SELECT NUM_CLIENTE FROM FCLIENTE WHERE RAZ_SOCIAL = 'BETO SILVA'"))
                           .value(0)
                           .toLatin1()
                           .constData());
    f.Razao->ME->rSet(QStringLiteral("BETO SOUZA"));
    EXPECT_TRUE(f.Barra->rSalvar()) << mensagens().join(u'\n').toStdString();
    EXPECT_EQ(razoes(), QStringList({"ANA", "BETO SOUZA"}));
    boxes.clear();
  }
}

// The search list's own delete whose commit's answer is lost: it is the bar's delete, so
// the look is made and the user is told the client was deleted (with the server back at
// once, or at the first action once it is back), never only that the database did not
// answer; the list is read again and what is stored is what the user was told.
TEST_F(RespostaTest, AListDeleteWhoseAnswerWasLostIsLookedFor) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  TEpcaGRID* g = gradeCLIENTEs(f, 8079 | rBitBOTAO(verExcluir));
  const QString caiu = QStringLiteral("A  CONEXÃO  CAIU  NO  FIM  DA  GRAVAÇÃO  E  FOI  REFEITA ..  SERVIDOR1");
  for (const bool fora : {false, true}) {
    SCOPED_TRACE(fora ? "the server stays away" : "the server back at once");
    rele.Voltar();
    soANA(f);
    if (HasFatalFailure()) return;
    f.Barra->rClear();
    f.Barra->RefreshGRID();
    ASSERT_EQ(nomesNAgrade(g), QStringList{"ANA"});
    boxes.clear();
    const int antes = rele.Perdidas();
    g->DBG->setCurrentIndex(g->DBG->model()->index(0, 1));
    boxes.pushButton(0);
    rele.PerderRESPOSTAdoCOMMIT(fora);
    g->sbExcluir->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(rele.Perdidas(), antes + 1) << "the relay lost no answer";
    EXPECT_EQ(razoes(), QStringList{});
    QStringList ditas = mensagens();
    ditas.removeAll(QStringLiteral("Confirma  a  EXCLUSÃO  DO  REGISTRO ??"));
    EXPECT_FALSE(temALGUM(ditas, {"NADA  FOI", "TENTE  NOVAMENTE"})) << ditas.join(u'\n').toStdString();
    if (fora) {
      ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
      EXPECT_TRUE(ditas[0].contains(QStringLiteral("NÃO  SE  SABE  AINDA  SE  FOI  EXCLUÍDO")))
          << ditas[0].toStdString();
      boxes.clear();
      // Back: the next read (the list's own refresh) looks.
      rele.Voltar();
      f.Barra->RefreshGRID();
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      ditas = mensagens();
    }
    ASSERT_FALSE(ditas.isEmpty());
    EXPECT_TRUE(ditas.last().startsWith(caiu) && ditas.last().contains(QStringLiteral("O  REGISTRO  FOI  EXCLUÍDO")))
        << ditas.join(u'\n').toStdString();
    EXPECT_EQ(nomesNAgrade(g), QStringList{});
    EXPECT_EQ(razoes(), QStringList{});
  }
}

// A save whose connection goes between its look-ups and its writes (the server dies
// there) shows the outage once, and nothing more.
TEST_F(ServidorTest, ASaveWhoseServerDiesBeforeItsWritesShowsTheOutageOnly) {
  FormCLIENTE f;
  clienteCARREGADO(f);
  if (HasFatalFailure()) return;
  ServidorFIREBIRD& servidor = rServidorDEteste();
  f.Barra->EnterSAVEmjaOK = TIPOprocedureMETHOD(f.Barra, [&servidor] { servidor.Matar(); });
  f.Razao->ME->rSet(QStringLiteral("ANA MARIA"));
  EXPECT_FALSE(f.Barra->rSalvar());
  f.Barra->EnterSAVEmjaOK = {};
  QCoreApplication::processEvents();
  const QStringList ditas = mensagens();
  QString erro;
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
  ASSERT_EQ(ditas.size(), 1) << ditas.join(u'\n').toStdString();
  EXPECT_TRUE(ditas[0].startsWith(QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  SERVIDOR1")))
      << ditas[0].toStdString();
  EXPECT_EQ(linhasAPARTE(QStringLiteral("SELECT RAZ_SOCIAL FROM FCLIENTE")), QStringList{"ANA"});
  EXPECT_EQ(f.Razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
}
