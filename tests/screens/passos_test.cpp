// Every step of the maintenance tool, of the item check and of the raw table editor that
// writes, clicked as the user clicks it while its commit goes wrong: the commit's answer
// lost after it landed, the commit held on its way and landing while the program looks
// for it, held until too late to land, and the database file shut down (and back) before
// the commit reaches it. Every table of the database is read before and after: it holds
// either what the step makes (as a run without failure leaves it) or what it held before,
// the user is told which, and the next click leaves the tables as the step makes them.
#include "tests/screens/manutencao_fixture.h"

#include "business/documentos/tfrmveritens.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "data/tqs.h"
#include "screens/manutencao.h"
#include "screens/tfrmlibmp.h"
#include "screens/tfrmtabelasauxs.h"
#include "tests/support/bancorele.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <functional>
#include <string>

namespace {

// Answers the boxes as the user running a step does: the first button (yes, OK) to each
// one, the second ("no") to a question that holds one of Nao; keeps their texts.
class RespostasDOpasso : public platform::Presenter {
public:
  platform::PromptAnswer present(const platform::PromptRequest& r,
                                 const std::function<platform::PromptAnswer()>&) override {
    Textos << r.text;
    for (const QString& n : std::as_const(Nao))
      if (r.text.contains(n)) return {1, {}, {}};
    return {0, {}, {}};
  }
  QStringList Nao, Textos;
};

// The rows each run starts from: products with prices (60 and 0) and stock (10 and 5),
// a price row under an old key, a price of no product without a universal key, a fiscal
// row under an old key, orphan supplier and kit rows, the note and order numbers 50 and
// 70 and no product-numbering row, an address to join.
const char* const LinhasINICIAIS[] = {
    "INSERT INTO FPRODUTO (NUMREGISTRO, IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, PRECO, "
    "QUANTIDADE) VALUES (1, 'PA', 1, 'G', 'A', 'MESA', 60, 10)",
    "INSERT INTO FPRODUTO (NUMREGISTRO, IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, PRECO, "
    "QUANTIDADE) VALUES (2, 'PB', 2, 'G', 'B', 'CADEIRA', 0, 5)",
    "INSERT INTO FPRECOPR (NUMREGISTRO, IDENTIFICADORUNIVERSAL, GRUPO, CODIGO, PRECO) VALUES (1, 'PA', 'G', 'A', 45)",
    "INSERT INTO FPRECOPR (NUMREGISTRO, IDENTIFICADORUNIVERSAL, GRUPO, CODIGO, PRECO) VALUES (2, 'VELHO', 'G', 'B', 3)",
    "INSERT INTO FPRECOPR (NUMREGISTRO, GRUPO, CODIGO, PRECO) VALUES (3, 'G9', 'ZZ', 7)",
    "INSERT INTO FCFGFISC (NUMREGISTRO, IDENTIFICADORUNIVERSAL, GRUPO, CODIGO, ESTADO) VALUES (1, 'VELHOF', 'G', 'A', "
    "'SP')",
    "INSERT INTO FFORNEPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (1, 'G', 'A')",
    "INSERT INTO FFORNEPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (2, 'G9', 'ZZ')",
    "INSERT INTO FFORNEPR (NUMREGISTRO, GRUPO, CODIGO) VALUES (3, 'G', '')",
    "INSERT INTO FITENSPR (NUMREGISTRO, NUM_PRODUTO) VALUES (1, 1)",
    "INSERT INTO FITENSPR (NUMREGISTRO, NUM_PRODUTO) VALUES (2, 77)",
    "INSERT INTO FAUTOCOD (NUMREGISTRO, TABELA, CAMPO, CODIGO) VALUES (1, 'FNOTA', 'NOTA', 50)",
    "INSERT INTO FAUTOCOD (NUMREGISTRO, TABELA, CAMPO, CODIGO) VALUES (2, 'FPEDI', 'PEDIDO', 70)",
    "INSERT INTO FENDFISC (NUMREGISTRO, RUA, SORUA, NUMERO, COMPLEMENTO) VALUES (1, 'ANTES', 'RUA DAS FLORES,-', "
    "'12', 'FUNDOS')",
};

const QString SenhaDOSpassos = QStringLiteral("58716925");
// What the user hears when such a step was not kept: the look at the lost commit's words.
const QString NadaFOI = QStringLiteral("NADA  FOI  ");
// Put in what a list's delete told when the row is no longer listed.
const QString ForaDAgrade = QStringLiteral("<a linha ZZ saiu da lista>");

class PassosTest;

struct CasoPASSO {
  const char* nome;
  // The request after which the commit is the step's own (part of a statement of it).
  const char* gatilho;
  // What the user is told whenever the step was kept (nothing for a step that says
  // nothing when it runs without failure: then only a look says it).
  const char* feito;
  bool silencioso;
  bool fecha;      // the program ends once the step is kept
  bool geradores;  // what it changes are generators
  // Clicked again once kept, it changes nothing more (a step that moves the stock again,
  // or deletes the next row of a list, is not clicked again).
  bool repete;
  std::function<void(PassosTest&)> preparar;  // after the rows are put back
  std::function<QString(PassosTest&)> clicar;
};

void PrintTo(const CasoPASSO& c, std::ostream* os) { *os << c.nome; }

class PassosTest : public ManutencaoTest {
protected:
  void SetUp() override {
    ManutencaoTest::SetUp();
    if (HasFatalFailure()) return;
    IniciouSYS = SistemaRODANDO;
    ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("passos.fdb")));
    platform::setPresenter(&respostas);
    form = std::make_unique<TfrmLibMP>();
    form->rPreparar();
    form->pcPAGINAs->setCurrentIndex(1);
    form->dSENHA->ME->setText(SenhaDOSpassos);
  }
  void TearDown() override {
    platform::setPresenter(&boxes);
    form.reset();
    delete frmTabelasAUXs.data();
    frmTabelasAUXs = nullptr;
    delete frmVerITENs.data();
    ManutencaoTest::TearDown();
  }

public:
  QSqlDatabase direto() const { return rele.Direta(); }
  void executar(const QString& Sql) { rele.Executar(Sql); }
  QStringList nomes(const QString& Sql) {
    QStringList r;
    for (const QString& n : rele.Linhas(Sql)) r << n.trimmed();
    return r;
  }
  // The rows put back as each run starts from them, every generator at 0.
  void restaurar() {
    for (const QString& t : nomes(QStringLiteral(
             "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL")))
      executar(QStringLiteral("DELETE FROM ") + t);
    for (const char* l : LinhasINICIAIS) executar(QString::fromLatin1(l));
    for (const QString& g : nomes(QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE "
                                                 "RDB$SYSTEM_FLAG = 0")))
      executar(QStringLiteral("SET GENERATOR ") + g + QStringLiteral(" TO 0"));
    if (caso().preparar) caso().preparar(*this);
  }
  // Every row of every table (and, for a step on generators, every generator's value),
  // one line each, in order.
  QStringList foto() {
    QStringList r;
    for (const QString& t : nomes(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE "
                                                 "RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"))) {
      // Each column as text, so that no column needs the driver to look up its scale.
      QStringList colunas;
      for (const QString& c : nomes(QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE "
                                                   "RDB$RELATION_NAME = '%1' ORDER BY RDB$FIELD_POSITION")
                                        .arg(t)))
        colunas << QStringLiteral("CAST(%1 AS VARCHAR(2000))").arg(c);
      QStringList l;
      for (const QString& x :
           rele.Linhas(QStringLiteral("SELECT ") + colunas.join(u',') + QStringLiteral(" FROM ") + t))
        l << t + QStringLiteral(": ") + x;
      l.sort();
      r += l;
    }
    if (caso().geradores)
      for (const QString& g : nomes(QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE "
                                                   "RDB$SYSTEM_FLAG = 0 ORDER BY 1")))
        r << g + QStringLiteral(" = ") +
                 rele.Linhas(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(g)).value(0);
    return r;
  }
  // The picture without the record numbers (the first column of every table).
  static QStringList semREGISTRO(const QStringList& Foto) {
    QStringList r;
    for (const QString& l : Foto) {
      const qsizetype dois = l.indexOf(QStringLiteral(": ")), barra = l.indexOf(u'|');
      r << (dois > 0 && barra > dois ? l.left(dois + 2) + l.mid(barra + 1) : l);
    }
    r.sort();
    return r;
  }
  // What is in one picture and not in the other, each line marked.
  static QString diferenca(const QStringList& Esperada, const QStringList& Lida) {
    QStringList d;
    for (const QString& l : Esperada)
      if (!Lida.contains(l)) d << QStringLiteral("- ") + l;
    for (const QString& l : Lida)
      if (!Esperada.contains(l)) d << QStringLiteral("+ ") + l;
    return d.join(u'\n');
  }
  // The step clicked; what the user was told (boxes, and what the screen shows of it).
  QString clicar(const QStringList& Nao = {}) {
    respostas.Textos.clear();
    respostas.Nao = Nao;
    const QString visto = caso().clicar(*this);
    QCoreApplication::processEvents();
    return (respostas.Textos + QStringList{visto}).join(QStringLiteral("\n"));
  }
  // After a step that ends the program: it is started again.
  void reabrir() {
    FechandoSYS = false;
    IniciouSYS = SistemaRODANDO;
    DisparoMETODOs.clear();
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  }
  void botao(QPushButton* TfrmLibMP::*Botao, int Pagina) {
    form->pcPAGINAs->setCurrentIndex(Pagina);
    QTest::mouseClick(form.get()->*Botao, Qt::LeftButton);
  }
  QString verificarITENs() {
    rShowVerITENs();
    frmVerITENs->rbPRODUTOs->setChecked(true);
    QTest::mouseClick(frmVerITENs->sbVER, Qt::LeftButton);
    return frmVerITENs->mRESULT->toPlainText();
  }
  // The raw table editor's list of prices, read again, with the price of no product
  // chosen; deleted by the list's own button.
  QString apagarNAgrade() {
    if (!frmTabelasAUXs) rShowTabelasAUXs();
    TEpcaGRID* g = frmTabelasAUXs->rGrade(QStringLiteral("egPrecoPR"));
    frmTabelasAUXs->rMostrarGRADE(g);
    QApplication::processEvents();
    g->DBG->QueryORIGEM->rRefresh();
    g->DBG->rRefresh();
    const auto linhaZZ = [g] {
      QAbstractItemModel* m = g->DBG->model();
      for (int l = 0; l < m->rowCount(); ++l)
        for (int c = 0; c < m->columnCount(); ++c)
          if (m->index(l, c).data().toString().trimmed() == QLatin1String("ZZ")) return m->index(l, c);
      return QModelIndex();
    };
    const QModelIndex zz = linhaZZ();
    if (!zz.isValid()) return QStringLiteral("<a linha ZZ não está na lista>");
    g->DBG->setCurrentIndex(zz);
    QTest::mouseClick(g->sbExcluir, Qt::LeftButton);
    QCoreApplication::processEvents();
    return linhaZZ().isValid() ? QString() : ForaDAgrade;
  }

  // The stock button of the raw table editor's notes, the note chosen, SIM answered.
  QString estoqueDAnota() {
    if (!frmTabelasAUXs) rShowTabelasAUXs();
    TEpcaGRID* g = frmTabelasAUXs->rGrade(QStringLiteral("egNOTAs"));
    frmTabelasAUXs->rMostrarGRADE(g);
    QApplication::processEvents();
    g->rRefreshATUALIZAR();
    QApplication::processEvents();
    g->DBG->setCurrentIndex(g->DBG->model()->index(0, 0));
    QTest::mouseClick(g->sbBotaoUSUARIO2, Qt::LeftButton);
    return QString();
  }

  const CasoPASSO& caso() const { return *caso_; }

  BancoNOrele rele;
  RespostasDOpasso respostas;
  std::unique_ptr<TfrmLibMP> form;
  const CasoPASSO* caso_ = nullptr;
};

const CasoPASSO CasosPASSO[] = {
    {"CopiarPrecos",
     "SET PRECO",
     "TODOS  os  PREÇOs  FORAM  COPIADOs",
     false,
     true,
     false,
     false,
     {},
     [](PassosTest& t) {
       t.botao(&TfrmLibMP::sbPRECOs, 1);
       return QString();
     }},
    {"ZerarEstoque",
     "SET QUANTIDADE",
     "TODOS  as  QUANTIDADEs  FORAM  ZERADAs",
     false,
     true,
     false,
     true,
     {},
     [](PassosTest& t) {
       t.botao(&TfrmLibMP::sbZERAR, 1);
       return QString();
     }},
    {"ReiniciarNumerosDasNotas",
     "SET CODIGO",
     "Os  numeros  das  notas  fiscais .. foram  reiniciados",
     false,
     false,
     false,
     true,
     {},
     [](PassosTest& t) {
       t.respostas.Nao = {QStringLiteral("Deseja  reinicia  os  numeros  dos  pedidos")};
       t.botao(&TfrmLibMP::sbLimparNUMEROnota, 0);
       return QString();
     }},
    {"ReiniciarNumerosDosPedidos",
     "SET CODIGO",
     "Os  numeros  dos  pedidos .. foram  reiniciados",
     false,
     false,
     false,
     true,
     {},
     [](PassosTest& t) {
       t.respostas.Nao = {QStringLiteral("Deseja  reinicia  os  numeros  das  notas  fiscais")};
       t.botao(&TfrmLibMP::sbLimparNUMEROnota, 0);
       return QString();
     }},
    {"CorrigirProdutosOrfaos",
     "DELETE FROM FFORNEPR",
     "AS  TABELAS  FORAM  CORRIGIDAS",
     false,
     true,
     false,
     true,
     {},
     [](PassosTest& t) {
       t.botao(&TfrmLibMP::sbTabelasPRODUTOs, 1);
       return QString();
     }},
    {"ApagarProdutosSemNumeracao",
     "DELETE FROM FPRODUTO",
     "TODOS  os  PRODUTOs  FORAM  APAGADOs",
     false,
     false,
     false,
     true,
     {},
     [](PassosTest& t) {
       t.botao(&TfrmLibMP::sbApagarPRODUTOs, 2);
       return QString();
     }},
    {"CorrigirEnderecos",
     "SET RUA",
     "OS  ENDEREÇOS  FORAM  CORRIGIDOS",
     true,
     false,
     false,
     true,
     {},
     [](PassosTest& t) {
       t.botao(&TfrmLibMP::sbENDERECOs, 1);
       return QString();
     }},
    // Every generator right but the products', which is 0: the step sets it.
    {"CorrigirGenerators", "GEN_FPRODUTO TO", "CORRIGIDO", false, false, true, true,
     [](PassosTest& t) {
       t.respostas.Textos.clear();
       rLibMPcorrigirGENERATORs();
       t.executar(QStringLiteral("SET GENERATOR GEN_FPRODUTO TO 0"));
     },
     [](PassosTest& t) {
       t.botao(&TfrmLibMP::sbGENERATOR, 2);
       return QString();
     }},
    // The rows already under their products' keys: the check only deletes the price of
    // no product.
    {"VerificarItensSoApagando", "DELETE FROM FPRECOPR", "excluido ( produto  inexistente )", false, false, false, true,
     [](PassosTest& t) {
       t.executar(QStringLiteral("UPDATE FPRECOPR SET IDENTIFICADORUNIVERSAL = 'PB' WHERE NUMREGISTRO = 2"));
       t.executar(QStringLiteral("UPDATE FCFGFISC SET IDENTIFICADORUNIVERSAL = 'PA'"));
     },
     [](PassosTest& t) { return t.verificarITENs(); }},
    {"VerificarItensLigandoEApagando",
     "DELETE FROM FPRECOPR",
     "excluido ( produto  inexistente )",
     false,
     false,
     false,
     true,
     {},
     [](PassosTest& t) { return t.verificarITENs(); }},
    {"EditorApagaLinhaSemChaveUniversal",
     "DELETE FROM FPRECOPR",
     "<a linha ZZ saiu da lista>",
     false,
     false,
     false,
     false,
     {},
     [](PassosTest& t) { return t.apagarNAgrade(); }},
    // A procedure of an older database that moves the stock of the note chosen.
    {"EditorSubtraiANotaDoEstoque", "SUBTRAIRESTOQUENOTA", "NOTA  SUBTRAIDA  DO  ESTOQUE", false, false, false, false,
     [](PassosTest& t) {
       if (t.nomes(QStringLiteral("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = "
                                  "'SUBTRAIRESTOQUENOTA'"))
               .isEmpty())
         t.executar(
             QStringLiteral("CREATE PROCEDURE SUBTRAIRESTOQUENOTA (SPNOTA INTEGER) AS BEGIN UPDATE FPRODUTO "
                            "SET QUANTIDADE = QUANTIDADE - 1; END"));
       t.executar(QStringLiteral("INSERT INTO FNOTA (NUMREGISTRO, NOTA) VALUES (1, 15)"));
     },
     [](PassosTest& t) { return t.estoqueDAnota(); }},
};

// How the commit goes wrong, and whether the step is kept then.
enum class FalhaDOcommit { RespostaPERDIDA, ChegaAOolhar, ChegaTARDE, ArquivoDESLIGADO };

class PassosPORfalha : public PassosTest, public ::testing::WithParamInterface<CasoPASSO> {
protected:
  void SetUp() override {
    caso_ = &GetParam();
    PassosTest::SetUp();
  }
};

TEST_P(PassosPORfalha, OQueODizEOQueAsTabelasGuardam) {
  const CasoPASSO& c = caso();
  restaurar();
  const QStringList antes = foto();
  // Run without failure: what the step makes.
  const QString normal = clicar();
  const QStringList feito = foto();
  ASSERT_NE(feito, antes) << normal.toStdString();
  if (!c.silencioso) {
    EXPECT_TRUE(normal.contains(QString::fromUtf8(c.feito))) << normal.toStdString();
  }
  if (c.fecha) {
    EXPECT_EQ(fim.quits, 1);
    reabrir();
  }
  int fins = fim.quits;

  const struct {
    FalhaDOcommit falha;
    const char* nome;
    bool guardado;
  } modos[] = {
      {FalhaDOcommit::RespostaPERDIDA, "the commit's answer lost", true},
      {FalhaDOcommit::ChegaAOolhar, "the commit landing while the program looks", true},
      {FalhaDOcommit::ChegaTARDE, "the commit held until too late", false},
      {FalhaDOcommit::ArquivoDESLIGADO, "the file shut down before the commit", false},
  };
  for (const auto& m : modos) {
    SCOPED_TRACE(m.nome);
    restaurar();
    ASSERT_EQ(foto(), antes);
    const QByteArray gatilho(c.gatilho);
    std::string erroGFIX = "gfix did not run";
    switch (m.falha) {
    case FalhaDOcommit::RespostaPERDIDA: rele.Rele.PerderRESPOSTAdoCOMMIT(false, gatilho); break;
    case FalhaDOcommit::ChegaAOolhar: rele.Rele.AtrasarCOMMIT("MON$TRANSACTIONS", gatilho); break;
    case FalhaDOcommit::ChegaTARDE: rele.Rele.AtrasarCOMMIT({}, gatilho); break;
    case FalhaDOcommit::ArquivoDESLIGADO:
      rele.Rele.AntesDoCOMMIT([this, &erroGFIX] { erroGFIX = rele.DesligarERELIGAR(); }, gatilho);
      break;
    }
    const QString dito = clicar();
    // Whatever is still held reaches the server now (too late, it keeps nothing).
    rele.Rele.Entregar();
    EXPECT_TRUE(rele.Rele.EsperarENTREGA());
    QThread::msleep(200);
    if (m.falha == FalhaDOcommit::ArquivoDESLIGADO) {
      EXPECT_EQ(erroGFIX, std::string());
    }
    ASSERT_TRUE(rele.Reconectar());
    const QStringList depois = foto();
    const QString feitoDITO = QString::fromUtf8(c.feito);
    if (m.guardado) {
      EXPECT_EQ(depois, feito) << diferenca(feito, depois).toStdString();
      EXPECT_TRUE(dito.contains(feitoDITO)) << dito.toStdString();
      for (const QString& nao : {NadaFOI, QStringLiteral("NÃO  FOI  POSSIVEL"), QStringLiteral("TENTE  NOVAMENTE")})
        EXPECT_FALSE(dito.contains(nao)) << dito.toStdString();
    } else {
      EXPECT_EQ(depois, antes) << diferenca(antes, depois).toStdString();
      EXPECT_FALSE(dito.contains(feitoDITO)) << dito.toStdString();
      EXPECT_TRUE(dito.contains(NadaFOI)) << dito.toStdString();
    }
    if (c.fecha && m.guardado) {
      // Kept: the program ends, as after a run without failure; nothing is run again.
      EXPECT_EQ(fim.quits, ++fins);
      reabrir();
      continue;
    }
    EXPECT_EQ(fim.quits, fins);
    // The next click: the step is run when it was not kept, and changes nothing more when
    // it was.
    if (m.guardado && !c.repete) continue;
    const QString deNOVO = clicar();
    // (A generator is not rolled back: rows the step inserts may take later record
    // numbers than in the first run.)
    EXPECT_EQ(semREGISTRO(foto()), semREGISTRO(feito)) << deNOVO.toStdString();
    if (c.fecha) {
      EXPECT_EQ(fim.quits, ++fins);
      reabrir();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Passos, PassosPORfalha, ::testing::ValuesIn(CasosPASSO),
                         [](const ::testing::TestParamInfo<CasoPASSO>& i) { return std::string(i.param.nome); });

class CopiaDEprecos : public PassosTest {
protected:
  void SetUp() override {
    caso_ = &CasosPASSO[0];
    PassosTest::SetUp();
  }
};

// The price copy whose commit lands while its answer is lost, the server then staying
// away: the user hears that it is not known yet, and the program stays. Clicked again once
// the server is back, the look says the prices were copied, that click does nothing more
// and the program ends: the copy is not made a second time (of prices that are zero now).
TEST_F(CopiaDEprecos, ComOServidorForaNaoECopiadaDeNovo) {
  restaurar();
  const QString copia = QStringLiteral("SELECT CODIGO, PRECO FROM FPRECOPR ORDER BY CODIGO");
  rele.Rele.PerderRESPOSTAdoCOMMIT(true, "SET PRECO");
  const QString dito = clicar();
  EXPECT_TRUE(dito.contains(QStringLiteral("NÃO  SE  SABE  AINDA  SE  FOI  GRAVADO"))) << dito.toStdString();
  EXPECT_FALSE(dito.contains(QStringLiteral("FORAM  COPIADOs"))) << dito.toStdString();
  EXPECT_EQ(fim.quits, 0);
  EXPECT_EQ(rele.Linhas(copia), (QStringList{"A|60", "B|0"}));
  EXPECT_EQ(rele.Linhas(QStringLiteral("SELECT DISTINCT PRECO FROM FPRODUTO")), QStringList{"0"});

  rele.Rele.Voltar();
  const QString deNOVO = clicar();
  EXPECT_TRUE(deNOVO.contains(QStringLiteral("TODOS  os  PREÇOs  FORAM  COPIADOs .. O  SISTEMA  SERÁ  FINALIZADO")))
      << deNOVO.toStdString();
  EXPECT_TRUE(deNOVO.contains(QStringLiteral("O  QUE  FOI  PEDIDO  AGORA  NÃO  FOI  FEITO"))) << deNOVO.toStdString();
  EXPECT_EQ(fim.quits, 1);
  EXPECT_EQ(rele.Linhas(copia), (QStringList{"A|60", "B|0"}));
}

}  // namespace
