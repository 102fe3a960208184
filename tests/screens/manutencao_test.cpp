// The maintenance tool's operations on a real embedded Firebird file.
#include "tests/screens/manutencao_fixture.h"

#include "app/criatabelas.h"
#include "screens/manutencao.h"
#include "screens/tfrmlibmp.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "core/seguranca/valoresinternos.h"
#include "tests/support/bancorele.h"
#include "tests/support/metodosacesso.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace {

const QString Senha = QStringLiteral("58716925");

// The two fiscal rows the reset cases start from, and the look for the scratch copy a
// run leaves when it stops half way.
const char* const LinhasFISCAIS[] = {
    "INSERT INTO FCFGFISC (NUMREGISTRO, GRUPO, CODIGO, ESTADO) VALUES (4, 'G', 'A', 'SP')",
    "INSERT INTO FCFGFISC (NUMREGISTRO, GRUPO, CODIGO, ESTADO) VALUES (9, 'G', 'B', 'RJ')"};
const QString RascunhoFISCAL = QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CFGFISC'");

// The tool on its page of table operations with the password typed, as the user leaves
// it before clicking "Reiniciar  tabelas  de  conf.  fiscal".
void paginaDAStabelas(TfrmLibMP& form) {
  form.rPreparar();
  form.pcPAGINAs->setCurrentIndex(1);
  QTest::keyClicks(form.dSENHA->ME, Senha);
}

// One click on the reset, answering yes to the copy question.
void clicarRESET(TfrmLibMP& form, platform::ScriptedPresenter& boxes) {
  boxes.clear();
  boxes.pushButton(0);
  QTest::mouseClick(form.sbResetTABLEs, Qt::LeftButton);
}

// "Compactar": after its two questions the progress of the index rebuild stays on the
// screen (server, step of steps) until the final message, and then the program ends.
TEST_F(ManutencaoTest, CompactarMostraOProgressoAteAMensagemFinal) {
  QStringList vistos;
  QTimer espia;
  espia.setInterval(0);
  QObject::connect(&espia, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) vistos << p->labelText();
  });
  espia.start();
  boxes.pushButton(0);
  boxes.pushButton(0);
  rLibMPcompactarCLIENTE();
  espia.stop();
  ASSERT_FALSE(vistos.isEmpty());
  EXPECT_TRUE(vistos.last().startsWith(QStringLiteral("Corrigindo  os  índices  do  servidor  1 ..")))
      << vistos.last().toStdString();
  EXPECT_EQ(mensagens().last(), QStringLiteral("TODOS  os  DADOs  FORAM  CORRIGIDOs .. O  SISTEMA  SERÁ  FINALIZADO"));
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<QProgressDialog*>(w));
  EXPECT_EQ(fim.quits, 1);
}

TEST_F(ManutencaoTest, SenhaErradaOuNaoAPerguntaDaCopiaNaoMudaNada) {
  sql(QStringLiteral(
      "INSERT INTO FPRODUTO (NUMREGISTRO, GRUPO, CODIGO, PRECO, QUANTIDADE) VALUES (1, 'G', 'A', 10, 5)"));
  sql(QStringLiteral("INSERT INTO FFORNEPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G', 'ORFAO')"));
  sql(QStringLiteral("INSERT INTO FAUTOCOD (NUMREGISTRO, TABELA, CAMPO, CODIGO) VALUES (1, 'FNOTA', 'NOTA', 40)"));
  const auto estado = [this] {
    return linhas(QStringLiteral("SELECT PRECO, QUANTIDADE FROM FPRODUTO")) +
           linhas(QStringLiteral("SELECT COUNT(*) FROM FPRECOPR")) +
           linhas(QStringLiteral("SELECT COUNT(*) FROM FFORNEPR")) +
           linhas(QStringLiteral("SELECT CODIGO FROM FAUTOCOD"));
  };
  const QStringList antes = estado();
  const QList<std::function<void(const QString&)>> operacoes{rLibMPcopiarPRECOs,     rLibMPzerarESTOQUE,
                                                             rLibMPcorrigirPRODUTOs, rLibMPlimparNUMEROnota,
                                                             rLibMPapagarPRODUTOs,   rLibMPreiniciarCfgFISC};
  for (qsizetype i = 0; i < operacoes.size(); ++i) {
    boxes.clear();
    operacoes[i](QStringLiteral("12345"));
    EXPECT_EQ(mensagens(), QStringList{SenhaNAOconfereSYS}) << i;
    boxes.clear();
    boxes.pushButton(1);  // NÃO to the copy question
    operacoes[i](Senha);
    EXPECT_EQ(mensagens(), QStringList{PerguntaCOPIAsys}) << i;
    EXPECT_EQ(estado(), antes) << i;
  }
  EXPECT_EQ(fim.quits, 0);
  // A password never configured never passes.
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAmanutencao, QString()));
  boxes.clear();
  rLibMPzerarESTOQUE(QString());
  EXPECT_EQ(mensagens(), QStringList{SenhaNAOconfereSYS});
}

TEST_F(ManutencaoTest, PrecosCopiadosNumaTransacao) {
  sql(
      QStringLiteral("INSERT INTO FPRODUTO (NUMREGISTRO, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, PRECO) VALUES "
                     "(1, 7, 'G', 'A', 'CADEIRA', 12.5)"));
  sql(QStringLiteral("INSERT INTO FPRECOPR (NUMREGISTRO, CODIGO, PRECO) VALUES (1, 'VELHO', 3)"));
  // The insert fails: the old price list and the prices stay.
  sql(QStringLiteral("ALTER TABLE FPRECOPR DROP DATA"));
  boxes.pushButton(0);
  rLibMPcopiarPRECOs(Senha);
  EXPECT_EQ(linhas(QStringLiteral("SELECT PRECO FROM FPRODUTO")), QStringList{QStringLiteral("12.5")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT CODIGO FROM FPRECOPR")), QStringList{QStringLiteral("VELHO")});
  EXPECT_EQ(mensagens().last(), QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  OS  PREÇOs .. NADA  FOI  ALTERADO"));
  EXPECT_EQ(fim.quits, 0);

  sql(QStringLiteral("ALTER TABLE FPRECOPR ADD DATA DATE"));
  boxes.clear();
  boxes.pushButton(0);
  rLibMPcopiarPRECOs(Senha);
  EXPECT_EQ(linhas(QStringLiteral("SELECT PRECO FROM FPRODUTO")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUM_PRODUTO, CODIGO, DESCRICAO, PRECO, DATA = CURRENT_DATE FROM FPRECOPR")),
            QStringList{QStringLiteral("7|A|CADEIRA|12.5|true")});
  EXPECT_EQ(mensagens().last(), QStringLiteral("TODOS  os  PREÇOs  FORAM  COPIADOs .. O  SISTEMA  SERÁ  FINALIZADO"));
  EXPECT_EQ(fim.quits, 1);
}

TEST_F(ManutencaoTest, GeneratorPeloMaiorEntreLinhasEUltimoRegistro) {
  for (int n : {3, 5, 8, 11, 12})
    sql(QStringLiteral("INSERT INTO FPRODUTO (NUMREGISTRO, CODIGO) VALUES (%1, 'X')").arg(n));
  for (int n : {-1, 0, 1, 2, 3})
    sql(QStringLiteral("INSERT INTO FPRECOPR (NUMREGISTRO, CODIGO) VALUES (%1, 'X')").arg(n));
  rLibMPcorrigirGENERATORs();
  EXPECT_EQ(um(QStringLiteral("SELECT GEN_ID(GEN_FPRODUTO, 0) FROM RDB$DATABASE")), QStringLiteral("13"));
  EXPECT_EQ(um(QStringLiteral("SELECT GEN_ID(GEN_FPRECOPR, 0) FROM RDB$DATABASE")), QStringLiteral("6"));
  EXPECT_EQ(um(QStringLiteral("SELECT GEN_ID(GEN_FITENSPR, 0) FROM RDB$DATABASE")), QStringLiteral("1"));
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("GENERATOR  CORRIGIDO  COM  SUCESSO")});
}

TEST_F(ManutencaoTest, NumerosDeNotasEPedidosReiniciados) {
  int n = 0;
  for (const char* t : {"fNota", "FNOTAENTRA", "fPedi", "fProduto"})
    sql(QStringLiteral("INSERT INTO FAUTOCOD (NUMREGISTRO, TABELA, CAMPO, CODIGO) VALUES (%1, '%2', 'X', 50)")
            .arg(++n)
            .arg(QString::fromLatin1(t)));
  for (int i = 0; i < 4; ++i) boxes.pushButton(0);  // the copy, the notes, its message, the orders
  rLibMPlimparNUMEROnota(Senha);
  EXPECT_EQ(linhas(QStringLiteral("SELECT TABELA, CODIGO FROM FAUTOCOD ORDER BY NUMREGISTRO")),
            (QStringList{QStringLiteral("fNota|1"), QStringLiteral("FNOTAENTRA|1"), QStringLiteral("fPedi|1"),
                         QStringLiteral("fProduto|50")}));
  EXPECT_TRUE(mensagens().contains(QStringLiteral("Os  numeros  das  notas  fiscais .. foram  reiniciados")));
  EXPECT_EQ(mensagens().last(), QStringLiteral("Os  numeros  dos  pedidos .. foram  reiniciados"));
}

TEST_F(ManutencaoTest, LinhasOrfasSeguidasSaoTodasApagadas) {
  sql(QStringLiteral("INSERT INTO FPRODUTO (NUMREGISTRO, NUM_PRODUTO, GRUPO, CODIGO) VALUES (1, 1, 'G1', 'A')"));
  int n = 0;
  // Rows 6 and 7 name product G1/A as the stock check finds it, in other letter case and
  // spacing: they are its rows, not orphans.
  for (const char* par : {"'G1','A'", "'G1','X'", "'G2','A'", "'G1',''", "'G1','A'", "'g1','a'", "' G1 ',' A'"})
    sql(QStringLiteral("INSERT INTO FFORNEPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (%1, %2)")
            .arg(++n)
            .arg(QString::fromLatin1(par)));
  sql(QStringLiteral("INSERT INTO FITENSPR (NUMREGISTRO, NUM_PRODUTO) VALUES (1, 1)"));
  sql(QStringLiteral("INSERT INTO FITENSPR (NUMREGISTRO, NUM_PRODUTO) VALUES (2, 77)"));
  sql(QStringLiteral("INSERT INTO FPRECOPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G9', 'A')"));
  boxes.pushButton(0);
  rLibMPcorrigirPRODUTOs(Senha);
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUMREGISTRO FROM FFORNEPR ORDER BY 1")),
            (QStringList{QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUMREGISTRO FROM FITENSPR")), QStringList{QStringLiteral("1")});
  EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) FROM FPRECOPR")), QStringLiteral("0"));
  EXPECT_EQ(mensagens().last(), QStringLiteral("AS  TABELAS  FORAM  CORRIGIDAS"));
  EXPECT_EQ(fim.quits, 1);
}

// "Reiniciar  tabelas  de  conf.  fiscal" clicked on the tool, as the user does. On a
// healthy database the table is rebuilt with its rows, each time, and a box says so. A statement that fails otherwise
// (a view reads the table, so it cannot be dropped) fails the click whole: the rows stay, the scratch copy goes, the
// user is told.
TEST_F(ManutencaoTest, TabelaFiscalReconstruidaComAsLinhas) {
  for (const char* linha : LinhasFISCAIS) sql(QString::fromLatin1(linha));
  TfrmLibMP form;
  paginaDAStabelas(form);
  const auto clicar = [&] { clicarRESET(form, boxes); };
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_EQ(um(RascunhoFISCAL), QStringLiteral("0"));
    clicar();
    EXPECT_EQ(mensagens(), (QStringList{PerguntaCOPIAsys,
                                        QStringLiteral("AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS")}))
        << vez;
    EXPECT_EQ(linhas(QStringLiteral("SELECT NUMREGISTRO, CODIGO, ESTADO FROM FCFGFISC ORDER BY 1")),
              (QStringList{QStringLiteral("4|A|SP"), QStringLiteral("9|B|RJ")}))
        << vez;
    EXPECT_EQ(um(RascunhoFISCAL), QStringLiteral("0"));
  }
  // The table is the declared one again: its indexes, and record numbers of its own.
  EXPECT_NE(um(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'FCFGFISC'")),
            QStringLiteral("0"));
  sql(QStringLiteral("INSERT INTO FCFGFISC (CODIGO) VALUES ('C')"));
  EXPECT_EQ(um(QStringLiteral("SELECT NUMREGISTRO FROM FCFGFISC WHERE CODIGO = 'C'")), QStringLiteral("11"));

  sql(QStringLiteral("CREATE VIEW VFISC AS SELECT CODIGO FROM FCFGFISC"));
  clicar();
  EXPECT_TRUE(mensagens().last().startsWith(QStringLiteral(
      "ERRO .. COPIA  MAL  SUCEDIDA ..  A  TABELA  fCfgFISC  NÃO  FOI  APAGADA ..  NADA  FOI  ALTERADO")))
      << mensagens().last().toStdString();
  EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) FROM FCFGFISC")), QStringLiteral("3"));
  EXPECT_EQ(um(RascunhoFISCAL), QStringLiteral("0"));
  EXPECT_EQ(fim.quits, 0);
}

// "Reiniciar  tabelas  de  conf.  fiscal" after a run that failed, and on a database that
// refuses a step: the click never drops a table that holds the only copy of the fiscal
// rows. Each case starts from the two rows of the live table, prepares what a run before
// left (or what the database refuses), clicks, and reads where the rows are.
struct CasoRESETfiscal {
  const char* nome;
  // What a run before left, or what the database refuses.
  std::function<void(ManutencaoTest&)> preparar;
  // The rows of the live table and of the scratch table after the click ("-" when the
  // table is not there), and the beginning of the last box.
  QStringList vivas, rascunho;
  const char* aviso;
  const char* motivo;  // what else the box says: the database's reason
  // What makes the database accept the reset afterwards (the click then rebuilds the
  // table with the rows); none when the click above did it.
  const char* liberar;
};

void PrintTo(const CasoRESETfiscal& c, std::ostream* os) { *os << c.nome; }

class ResetFISCALdepoisDEfalha : public ManutencaoTest, public ::testing::WithParamInterface<CasoRESETfiscal> {
public:
  void executar(const QString& s) { sql(s); }
  // The scratch table as the reset makes it, holding the live table's rows.
  void rascunhoCOMasLINHAs() {
    ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("fCfgFisc"), QStringLiteral("CfgFISC")));
    sql(
        QStringLiteral("INSERT INTO CFGFISC (NUMREGISTRO, GRUPO, CODIGO, ESTADO) SELECT NUMREGISTRO, GRUPO, CODIGO, "
                       "ESTADO FROM FCFGFISC"));
  }
  // The live table dropped after its rows were copied (its generator too, unless kept).
  void vivaAPAGADA(bool ComGENERATOR = true) {
    rascunhoCOMasLINHAs();
    sql(QStringLiteral("DROP TABLE FCFGFISC"));
    if (ComGENERATOR) sql(QStringLiteral("DROP GENERATOR GEN_FCFGFISC"));
  }
  QStringList tabela(const char* t) {
    if (um(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
               .arg(QString::fromLatin1(t))) == QStringLiteral("0"))
      return {QStringLiteral("-")};
    return linhas(QStringLiteral("SELECT NUMREGISTRO, CODIGO, ESTADO FROM %1 ORDER BY 1").arg(QString::fromLatin1(t)));
  }
};

const QStringList LinhasFISCAIs{QStringLiteral("4|A|SP"), QStringLiteral("9|B|RJ")};
const QString ProcedureGENERATOR = QStringLiteral(
    "CREATE PROCEDURE LEGENERATOR RETURNS (N BIGINT) AS BEGIN N = GEN_ID(GEN_FCFGFISC, 0); SUSPEND; END");

const CasoRESETfiscal CasosRESETfiscal[] = {
    // An outage after the live table was dropped: the scratch table holds the only copy.
    {"SoORascunhoTemAsLinhas",
     [](ManutencaoTest& t) { static_cast<ResetFISCALdepoisDEfalha&>(t).vivaAPAGADA(); },
     LinhasFISCAIs,
     {"-"},
     "AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS",
     "",
     nullptr},
    // The live table made again, its rows not copied back.
    {"TabelaVivaRefeitaVazia",
     [](ManutencaoTest& t) {
       auto& r = static_cast<ResetFISCALdepoisDEfalha&>(t);
       r.vivaAPAGADA();
       ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("fCfgFisc"), QStringLiteral("fCfgFISC")));
     },
     LinhasFISCAIs,
     {"-"},
     "AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS",
     "",
     nullptr},
    // The live table dropped and its generator kept: a procedure reads it, so the database
    // will not drop it, and the live table cannot be made again.
    {"GeneratorRecusadoDepoisDaTabelaApagada",
     [](ManutencaoTest& t) {
       auto& r = static_cast<ResetFISCALdepoisDEfalha&>(t);
       r.vivaAPAGADA(false);
       r.executar(ProcedureGENERATOR);
     },
     {"-"},
     LinhasFISCAIs,
     "ERRO .. COPIA  MAL  SUCEDIDA ..  O  GENERATOR  GEN_fCfgFISC  NÃO  FOI  APAGADO ..  OS  DADOS  ESTÃO  NA  TABELA  "
     "CfgFISC",
     "GEN_FCFGFISC",
     "DROP PROCEDURE LEGENERATOR"},
    // A healthy table whose generator a procedure reads: the click stops before the live
    // table is dropped.
    {"GeneratorRecusado",
     [](ManutencaoTest& t) { static_cast<ResetFISCALdepoisDEfalha&>(t).executar(ProcedureGENERATOR); },
     LinhasFISCAIs,
     {"-"},
     "ERRO .. COPIA  MAL  SUCEDIDA ..  A  TABELA  fCfgFISC  NÃO  FOI  APAGADA ..  NADA  FOI  ALTERADO",
     "GEN_FCFGFISC",
     "DROP PROCEDURE LEGENERATOR"},
    // The scratch table holds a row the live table lacks, and the live table rows of its
    // own: the click says where the rows are and changes nothing.
    {"RascunhoComOutrasLinhas",
     [](ManutencaoTest& t) {
       auto& r = static_cast<ResetFISCALdepoisDEfalha&>(t);
       ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("fCfgFisc"), QStringLiteral("CfgFISC")));
       r.executar(
           QStringLiteral("INSERT INTO CFGFISC (NUMREGISTRO, GRUPO, CODIGO, ESTADO) VALUES (7, 'G', 'X', 'MG')"));
     },
     LinhasFISCAIs,
     {"7|X|MG"},
     "ERRO .. A  TABELA  CfgFISC  GUARDA  1  LINHA(s)  QUE  NÃO  ESTÃO  EM  fCfgFISC ..  NADA  FOI  ALTERADO",
     "",
     nullptr},
    // An outage after an empty live table was dropped: the table is made again, empty.
    {"TabelaVaziaApagada",
     [](ManutencaoTest& t) {
       auto& r = static_cast<ResetFISCALdepoisDEfalha&>(t);
       r.executar(QStringLiteral("DELETE FROM FCFGFISC"));
       r.vivaAPAGADA();
     },
     {},
     {"-"},
     "AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS",
     "",
     nullptr},
    // The last drop of a run that copied the rows back failed: the scratch table goes.
    {"RascunhoJaCopiado",
     [](ManutencaoTest& t) { static_cast<ResetFISCALdepoisDEfalha&>(t).rascunhoCOMasLINHAs(); },
     LinhasFISCAIs,
     {"-"},
     "AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS",
     "",
     nullptr},
};

TEST_P(ResetFISCALdepoisDEfalha, NuncaApagaAUnicaCopiaDasLinhas) {
  const CasoRESETfiscal& c = GetParam();
  for (const char* linha : LinhasFISCAIS) sql(QString::fromLatin1(linha));
  c.preparar(*this);
  if (HasFatalFailure()) return;
  TfrmLibMP form;
  paginaDAStabelas(form);
  const auto clicar = [&] {
    clicarRESET(form, boxes);
    EXPECT_EQ(mensagens().value(0), PerguntaCOPIAsys);
    return mensagens().value(1);
  };
  // Clicked again, as the user does after a failure: nothing more is lost.
  for (int vez = 0; vez < 2; ++vez) {
    const QString aviso = clicar();
    EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(c.aviso))) << vez << " " << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QString::fromUtf8(c.motivo))) << vez << " " << aviso.toStdString();
    EXPECT_EQ(tabela("FCFGFISC"), c.vivas) << vez;
    EXPECT_EQ(tabela("CFGFISC"), c.rascunho) << vez;
    if (!c.liberar) break;
  }
  if (c.liberar) {
    sql(QString::fromLatin1(c.liberar));
    EXPECT_EQ(clicar(), QStringLiteral("AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS"));
    EXPECT_EQ(tabela("FCFGFISC"), LinhasFISCAIs);
    EXPECT_EQ(tabela("CFGFISC"), QStringList{QStringLiteral("-")});
  }
  // Whenever the rows are back, the table is the declared one: its indexes, and record
  // numbers of its own that go on after the rows'.
  if (tabela("FCFGFISC") == LinhasFISCAIs && tabela("CFGFISC") == QStringList{QStringLiteral("-")}) {
    EXPECT_NE(um(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'FCFGFISC'")),
              QStringLiteral("0"));
    sql(QStringLiteral("INSERT INTO FCFGFISC (CODIGO) VALUES ('C')"));
    EXPECT_EQ(um(QStringLiteral("SELECT NUMREGISTRO FROM FCFGFISC WHERE CODIGO = 'C'")), QStringLiteral("11"));
  }
  EXPECT_EQ(fim.quits, 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, ResetFISCALdepoisDEfalha, ::testing::ValuesIn(CasosRESETfiscal),
                         [](const ::testing::TestParamInfo<CasoRESETfiscal>& i) { return std::string(i.param.nome); });

// Another workstation whose open transaction holds a table, on a thread of its own as
// another program would: the statement runs when the object is made, and the
// transaction is rolled back only when Soltar is called (or, should nothing call it,
// after a minute, so that a click that waits for it still ends).
class EstacaoSEGURANDOtabela {
public:
  explicit EstacaoSEGURANDOtabela(const QString& Sql) {
    const QSqlDatabase base = rConexaoSERVIDOR(1);
    const QString banco = base.databaseName(), usuario = base.userName(), senha = base.password(),
                  opcoes = base.connectOptions();
    std::promise<QString> pronto;
    std::future<QString> resposta = pronto.get_future();
    thread_ = std::thread([=, this, pronto = std::move(pronto)]() mutable {
      const QString nome = QStringLiteral("estacaoSEGURANDOtabela");
      {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
        db.setDatabaseName(banco);
        db.setUserName(usuario);
        db.setPassword(senha);
        db.setConnectOptions(opcoes);
        const bool aberta = db.open() && db.transaction();
        QSqlQuery q(db);
        const bool ok = aberta && q.exec(Sql) && (!q.isSelect() || q.next());
        segurando_ = ok;
        pronto.set_value(ok ? QString() : (aberta ? q.lastError() : db.lastError()).text());
        {
          std::unique_lock<std::mutex> l(trava_);
          condicao_.wait_for(l, std::chrono::minutes(1), [this] { return soltar_; });
        }
        segurando_ = false;
        q.finish();
        db.rollback();
        db.close();
      }
      QSqlDatabase::removeDatabase(nome);
    });
    Erro = resposta.get();
  }
  ~EstacaoSEGURANDOtabela() {
    Soltar();
    thread_.join();
  }
  EstacaoSEGURANDOtabela(const EstacaoSEGURANDOtabela&) = delete;
  EstacaoSEGURANDOtabela& operator=(const EstacaoSEGURANDOtabela&) = delete;
  void Soltar() {
    std::lock_guard<std::mutex> l(trava_);
    soltar_ = true;
    condicao_.notify_all();
  }
  // Whether its transaction is still open.
  bool Segurando() const { return segurando_; }

  QString Erro;  // empty when the statement ran

private:
  std::thread thread_;
  std::mutex trava_;
  std::condition_variable condicao_;
  bool soltar_ = false;
  std::atomic<bool> segurando_{false};
};

// The fiscal reset while another workstation has the fiscal table (or the scratch table a
// run before left) open in a transaction: the click gives up after the program's lock
// wait, while the other still holds it, says which table is in use and changes nothing;
// once the other lets go, the same click rebuilds the table.
TEST_F(ManutencaoTest, ResetComATabelaEmUsoNaOutraEstacaoDesisteEDizQual) {
  EsperaTRAVAsys = 1;
  for (const char* linha : LinhasFISCAIS) sql(QString::fromLatin1(linha));
  TfrmLibMP form;
  paginaDAStabelas(form);
  const auto clicar = [&] {
    clicarRESET(form, boxes);
    return mensagens().value(1);
  };
  const struct {
    const char* segura;
    bool comRASCUNHO;  // a run before left the scratch table, its rows copied back
    const char* aviso;
  } casos[] = {
      {"UPDATE FCFGFISC SET ESTADO = 'MG' WHERE NUMREGISTRO = 9", false,
       "A  TABELA  fCfgFISC  ESTÁ  EM  USO  EM  OUTRA  ESTAÇÃO"},
      {"SELECT CODIGO FROM FCFGFISC", false, "A  TABELA  fCfgFISC  ESTÁ  EM  USO  EM  OUTRA  ESTAÇÃO"},
      {"SELECT CODIGO FROM CFGFISC", true, "A  TABELA  CfgFISC  ESTÁ  EM  USO  EM  OUTRA  ESTAÇÃO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.segura);
    if (c.comRASCUNHO) {
      ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("fCfgFisc"), QStringLiteral("CfgFISC")));
      sql(
          QStringLiteral("INSERT INTO CFGFISC (NUMREGISTRO, GRUPO, CODIGO, ESTADO) SELECT NUMREGISTRO, GRUPO, "
                         "CODIGO, ESTADO FROM FCFGFISC"));
    }
    {
      EstacaoSEGURANDOtabela outra(QString::fromLatin1(c.segura));
      ASSERT_TRUE(outra.Erro.isEmpty()) << outra.Erro.toStdString();
      const QString aviso = clicar();
      // The click ended while the other workstation still held the table.
      EXPECT_TRUE(outra.Segurando());
      EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(c.aviso))) << aviso.toStdString();
      EXPECT_EQ(linhas(QStringLiteral("SELECT NUMREGISTRO, CODIGO, ESTADO FROM FCFGFISC ORDER BY 1")),
                (QStringList{QStringLiteral("4|A|SP"), QStringLiteral("9|B|RJ")}));
      EXPECT_EQ(um(RascunhoFISCAL), QString::number(c.comRASCUNHO ? 1 : 0));
    }
    EXPECT_EQ(clicar(), QStringLiteral("AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT NUMREGISTRO, CODIGO, ESTADO FROM FCFGFISC ORDER BY 1")),
              (QStringList{QStringLiteral("4|A|SP"), QStringLiteral("9|B|RJ")}));
    EXPECT_EQ(um(RascunhoFISCAL), QStringLiteral("0"));
  }
  EXPECT_EQ(fim.quits, 0);
}

TEST_F(ManutencaoTest, CodigosRepetidos) {
  int n = 0;
  for (const char* c : {"A", "A ", "B", "C", "C", "C"})
    sql(QStringLiteral("INSERT INTO FPRODUTO (NUMREGISTRO, CODIGO) VALUES (%1, '%2')")
            .arg(++n)
            .arg(QString::fromLatin1(c)));
  EXPECT_EQ(rLibMPcodigosREPETIDOs(),
            (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("FIM  DA  VERIFICAÇÃO")}));
}

TEST_F(ManutencaoTest, AtualizacaoComASenhaSoNoAmbiente) {
  boxes.clear();
  rLibMPatualizar();
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("O  ARQUIVO  DE  ATUALIZAÇÃO  NÃO  FOI  ENCONTRADO")});

  sql(QStringLiteral("INSERT INTO FEMPRESA (NUMREGISTRO, NUM_EMPRESA, CGC_CPF, USARNFE) VALUES (1, 1, '1', 'N')"));
  sql(QStringLiteral(
      "INSERT INTO FEMPRESA (NUMREGISTRO, NUM_EMPRESA, CGC_CPF, USARNFE) VALUES (2, 2, '12.345.678/0001-95', 'S')"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(SALDRIX_STUB), DirSYS + QStringLiteral("saldrix")));
  QFile::setPermissions(DirSYS + QStringLiteral("saldrix"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  boxes.clear();
  boxes.pushButton(0);
  rLibMPatualizar();
  const QString log = DirSYS + QStringLiteral("saldrix_filho.log");
  // The copy writes its notes in one go, the command line last.
  const auto escrito = [&log] {
    QFile f(log);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains("\nCMDLINE=");
  };
  for (int i = 0; i < 1200 && !escrito(); ++i) QThread::msleep(50);
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList linhasLOG = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  EXPECT_EQ(linhasLOG.value(0), QStringLiteral("ARGS=ATUALIZAR||12345678000195"));
  EXPECT_EQ(linhasLOG.value(1), QStringLiteral("SENHA=") + Senha);
  EXPECT_FALSE(linhasLOG.value(2).contains(Senha));
  EXPECT_EQ(fim.quits, 1);
}

// The price copy under each access method the settings offer: a copy that fails half
// way changes nothing; one that runs copies and zeroes.
class CopiaPorMETODO : public ManutencaoTest, public ::testing::WithParamInterface<MetodoOFERECIDO> {
protected:
  void SetUp() override {
    ManutencaoTest::SetUp();
    if (HasFatalFailure()) return;
    ServidoresSYS[1].TipoTABLEs = GetParam().Biblioteca;
    TipoTABLEsSYS = GetParam().Biblioteca;
  }
};

TEST_P(CopiaPorMETODO, AFailedPriceCopyChangesNothing) {
  sql(
      QStringLiteral("INSERT INTO FPRODUTO (NUMREGISTRO, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, PRECO) VALUES "
                     "(1, 7, 'G', 'A', 'CADEIRA', 12.5)"));
  sql(QStringLiteral("INSERT INTO FPRECOPR (NUMREGISTRO, CODIGO, PRECO) VALUES (1, 'VELHO', 3)"));
  sql(QStringLiteral("ALTER TABLE FPRECOPR DROP DATA"));
  boxes.pushButton(0);
  rLibMPcopiarPRECOs(Senha);
  EXPECT_EQ(mensagens().last(), QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  OS  PREÇOs .. NADA  FOI  ALTERADO"));
  EXPECT_EQ(linhas(QStringLiteral("SELECT CODIGO, PRECO FROM FPRECOPR")), QStringList{QStringLiteral("VELHO|3")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT PRECO FROM FPRODUTO")), QStringList{QStringLiteral("12.5")});
  EXPECT_EQ(fim.quits, 0);

  sql(QStringLiteral("ALTER TABLE FPRECOPR ADD DATA DATE"));
  boxes.clear();
  boxes.pushButton(0);
  rLibMPcopiarPRECOs(Senha);
  EXPECT_EQ(mensagens().last(), QStringLiteral("TODOS  os  PREÇOs  FORAM  COPIADOs .. O  SISTEMA  SERÁ  FINALIZADO"));
  EXPECT_EQ(linhas(QStringLiteral("SELECT CODIGO, PRECO FROM FPRECOPR")), QStringList{QStringLiteral("A|12.5")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT PRECO FROM FPRODUTO")), QStringList{QStringLiteral("0")});
}

INSTANTIATE_TEST_SUITE_P(MetodosDOquadro, CopiaPorMETODO, ::testing::ValuesIn(MetodosOFERECIDOs), rNomeDOmetodo);

}  // namespace

// The fiscal reset whose copy-and-drop commit reaches the server while its answer is
// lost: the scratch table then holds the only copy of the rows. It stays, and the user
// hears where the rows are; the next click brings them back.
TEST_F(ManutencaoTest, ResetCujaRespostaDoCommitSePerdeNaoApagaACopia) {
  for (const char* linha : LinhasFISCAIS) sql(QString::fromLatin1(linha));
  BancoNOrele rele;
  ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("fiscal.fdb")));
  TfrmLibMP form;
  paginaDAStabelas(form);
  rele.Rele.PerderRESPOSTAdoCOMMIT(false, "DROP TABLE FCFGFISC");
  clicarRESET(form, boxes);
  EXPECT_EQ(rele.Rele.Perdidas(), 1);
  const QStringList ditas = mensagens();
  EXPECT_EQ(rele.Linhas(QStringLiteral("SELECT NUMREGISTRO FROM CFGFISC ORDER BY 1")), (QStringList{"4", "9"}))
      << ditas.join('\n').toStdString();
  EXPECT_TRUE(
      ditas.value(ditas.size() - 1)
          .startsWith(QStringLiteral("ERRO .. COPIA  MAL  SUCEDIDA .. OS  DADOS  ESTÃO  NA  TABELA  CfgFISC ..  ")))
      << ditas.join('\n').toStdString();
  clicarRESET(form, boxes);
  EXPECT_EQ(rele.Linhas(QStringLiteral("SELECT NUMREGISTRO FROM FCFGFISC ORDER BY 1")), (QStringList{"4", "9"}))
      << mensagens().join('\n').toStdString();
}

// The fiscal reset whose copy-and-drop commit is held on its way and reaches the server
// later, as a commit does a moment after the program saw its connection go. Nothing is
// counted or dropped while that transaction may still be open there: the click waits
// for its end (ending the attachment it lost after a moment) and tells what the tables
// then hold. Arriving while the program looks, the commit is kept: the rows are in the
// scratch table, which stays. Arriving too late, it keeps nothing: the live table holds
// the rows and the empty scratch table goes. With the server away it is not known: both
// tables stay, and the user hears so. Each time the next click ends with the rows in the
// live table.
TEST_F(ManutencaoTest, ResetCujoCommitChegaAtrasadoDizOQueAsTabelasGuardam) {
  for (const char* linha : LinhasFISCAIS) sql(QString::fromLatin1(linha));
  BancoNOrele rele;
  ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("fiscalatrasado.fdb")));
  TfrmLibMP form;
  paginaDAStabelas(form);
  const auto tabela = [&](const char* t) {
    if (rele.Linhas(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
                        .arg(QString::fromLatin1(t))) == QStringList{QStringLiteral("0")})
      return QStringList{QStringLiteral("-")};
    return rele.Linhas(QStringLiteral("SELECT NUMREGISTRO FROM %1 ORDER BY 1").arg(QString::fromLatin1(t)));
  };
  const QStringList Linhas{"4", "9"}, Nenhuma{"-"};
  const struct {
    const char* nome;
    bool chega;  // the commit reaches the server while the program looks for its end
    bool fora;   // the server stays away after the commit is held
    const char* aviso;
    QStringList vivas, rascunho;
  } casos[] = {
      {"chega enquanto o programa olha", true, false,
       "ERRO .. COPIA  MAL  SUCEDIDA .. OS  DADOS  ESTÃO  NA  TABELA  CfgFISC", Nenhuma, Linhas},
      {"chega tarde demais", false, false,
       "ERRO .. COPIA  MAL  SUCEDIDA ..  A  TABELA  fCfgFISC  NÃO  FOI  APAGADA ..  NADA  FOI  ALTERADO", Linhas,
       Nenhuma},
      {"servidor fora", false, true, "UMA  ALTERAÇÃO  DAS  TABELAS  fCfgFISC  E  CfgFISC  FICOU  SEM  RESPOSTA", Linhas,
       QStringList{}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    rele.Rele.AtrasarCOMMIT(c.chega ? QByteArrayLiteral("MON$TRANSACTIONS") : QByteArray(), "DROP TABLE FCFGFISC",
                            c.fora);
    clicarRESET(form, boxes);
    ASSERT_EQ(rele.Rele.Retidos(), 1 + int(&c - casos)) << "the relay held no commit";
    const QStringList ditas = mensagens();
    const QString aviso = ditas.value(ditas.size() - 1);
    EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(c.aviso))) << ditas.join('\n').toStdString();
    // What the box says is what the tables hold.
    EXPECT_EQ(tabela("FCFGFISC"), c.vivas);
    EXPECT_EQ(tabela("CFGFISC"), c.rascunho);
    // Whatever was still held reaches the server now.
    if (c.fora) rele.Rele.Voltar();
    rele.Rele.Entregar();
    EXPECT_TRUE(rele.Rele.EsperarENTREGA());
    QThread::msleep(200);
    if (!c.fora) {
      EXPECT_EQ(tabela("FCFGFISC"), c.vivas);
      EXPECT_EQ(tabela("CFGFISC"), c.rascunho);
    }
    QCoreApplication::processEvents();
    clicarRESET(form, boxes);
    EXPECT_EQ(mensagens().value(mensagens().size() - 1),
              QStringLiteral("AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS"))
        << mensagens().join('\n').toStdString();
    EXPECT_EQ(tabela("FCFGFISC"), Linhas);
    EXPECT_EQ(tabela("CFGFISC"), Nenhuma);
  }
  EXPECT_EQ(fim.quits, 0);
}

// The fiscal reset with the file shut down (and brought back) just before its
// copy-and-drop commit reaches the server: nothing of it is kept, the box says so, and the
// next click rebuilds the table with its rows.
TEST_F(ManutencaoTest, ResetComOArquivoDesligadoAntesDoCommitNaoApagaNada) {
  for (const char* linha : LinhasFISCAIS) sql(QString::fromLatin1(linha));
  BancoNOrele rele;
  ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("fiscaldesligado.fdb")));
  TfrmLibMP form;
  paginaDAStabelas(form);
  std::string erroGFIX = "gfix did not run";
  rele.Rele.AntesDoCOMMIT([&rele, &erroGFIX] { erroGFIX = rele.DesligarERELIGAR(); }, "DROP TABLE FCFGFISC");
  clicarRESET(form, boxes);
  EXPECT_EQ(erroGFIX, std::string());
  ASSERT_TRUE(rele.Reconectar());
  const QStringList ditas = mensagens();
  EXPECT_TRUE(ditas.value(ditas.size() - 1)
                  .startsWith(QStringLiteral("ERRO .. COPIA  MAL  SUCEDIDA ..  A  TABELA  fCfgFISC  NÃO  FOI  APAGADA "
                                             "..  NADA  FOI  ALTERADO")))
      << ditas.join('\n').toStdString();
  EXPECT_EQ(rele.Linhas(QStringLiteral("SELECT NUMREGISTRO FROM FCFGFISC ORDER BY 1")), (QStringList{"4", "9"}));
  EXPECT_EQ(rele.Linhas(RascunhoFISCAL), QStringList{"0"});
  clicarRESET(form, boxes);
  EXPECT_EQ(mensagens().value(mensagens().size() - 1),
            QStringLiteral("AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS"))
      << mensagens().join('\n').toStdString();
  EXPECT_EQ(rele.Linhas(QStringLiteral("SELECT NUMREGISTRO FROM FCFGFISC ORDER BY 1")), (QStringList{"4", "9"}));
}
