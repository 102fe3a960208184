// The search grid over the system's fCliente table in an embedded Firebird file: its
// filter rows, the quick search and the filter with bound values, the buttons that
// change data with their gates and rights, the clipboard copy and the hand-over of a row
// straight into the form's controls.
#include "app/fv1.h"
#include "core/estado/controlregs.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/tdigite.h"
#include "entry/barra/tepcagrid.h"
#include "tests/entry/entrada_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QStringList kCampos{"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;", "Cadastro;CADASTRO;D;8;0;",
                          "Obs;ObsRESTRICAO;M;20;0;", "Desconto;DescontoP;N;6;2;"};

class EpcaGridTest : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    IniciouSYS = SistemaRODANDO;
  }

  void clientes() {
    usarBANCO();
    const char* linhas[][3] = {{"1", "ANA TENDA", "2024-01-10"},     {"2", "TENDA BELA", "2024-02-15"},
                               {"3", "O'NEIL TENDAS", "2024-01-20"}, {"4", "BRUNO", "2024-01-12"},
                               {"5", "CARLA TENDA", "2023-12-31"},   {"7", "ANA", "2024-03-01"}};
    for (auto& l : linhas)
      sql(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL, "
                         "CADASTRO, OBSRESTRICAO) VALUES ('U%1', %1, %1, '%2', '%3', 'TENDA')")
              .arg(l[0], QString(l[1]).replace("'", "''"), l[2]));
    // The rows brought their own record numbers: the table's generator goes past them.
    sql("SET GENERATOR GEN_FCLIENTE TO 7");
  }

  TEpcaGRID* grade(const QStringList& campos = kCampos, quint32 botoes = 8079) {
    auto* g = new TEpcaGRID(form);
    g->setTabelaORIGEM("fCliente;oNUM_CLIENTE");
    g->setCAMPOS(campos);
    g->rSetVerBOTOES(botoes);
    g->setGeometry(0, 0, 620, 400);
    g->show();
    QApplication::processEvents();
    return g;
  }

  static QList<int> numeros(TEpcaGRID* g) {
    QList<int> r;
    TDataSet* d = g->DBG->QueryORIGEM->rDataSET();
    for (int l = 0; d && l < d->RecordCount(); ++l) r << d->ValorEM(l, d->FindField("NUM_CLIENTE")->Index()).toInt();
    return r;
  }
  static void linha(TEpcaGRID* g, int i, const QString& label, const QString& valor) {
    g->rCB(i)->setCurrentText(label);
    g->rME(i)->setText(valor);
  }
};

}  // namespace

TEST_F(EpcaGridTest, FilterRowsFollowTheFieldCountAndStandInPairs) {
  clientes();
  struct Caso {
    int campos;
    int linhas;
  };
  QStringList dez;
  for (int i = 0; i < 10; ++i) dez << QStringLiteral("C%1;RAZ_SOCIAL;C;10;0;").arg(i);
  for (const Caso& c : {Caso{2, 2}, Caso{3, 3}, Caso{10, 5}}) {
    TEpcaGRID* g = grade(dez.mid(0, c.campos));
    EXPECT_EQ(g->MEsCBs.size() - 1, c.linhas) << c.campos;
    // Row 1 and row 2 stand left and right of mDeA; row 3 spans the page.
    EXPECT_LT(g->rCB(1)->x(), g->mDeA->x());
    EXPECT_GT(g->rCB(2)->x(), g->mDeA->x());
    EXPECT_EQ(g->rME(1)->y(), g->rCB(1)->y() + g->rCB(1)->height());
    if (c.linhas >= 3) {
      EXPECT_EQ(g->rCB(3)->width(), g->width() - 35);
    }
    delete g;
  }
}

// A number row takes only a number: text such as "1 OR 1=1" is never read digit by
// digit into 111. The filter is refused: the grid keeps what it showed, and the row
// keeps its text.
TEST_F(EpcaGridTest, ANumberRowRefusesWhatIsNoNumber) {
  clientes();
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL) VALUES "
      "('U111', 111, 111, 'CENTO E ONZE')");
  TEpcaGRID* g = grade();
  const struct {
    const char* um;
    const char* dois;  // "" for no second row
    bool aceito;
    QList<int> mostrados;
  } casos[] = {
      {"111", "", true, {111}},       {"1 OR 1=1", "", false, {}},  {"2", "5", true, {2, 3, 4, 5}},
      {"1 OR 1=1", "200", false, {}}, {"2", "1 OR 1=1", false, {}}, {"1e3", "", false, {}},
      {"-1,5x", "", false, {}},       {"1.000", "", true, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.um) + " / " + c.dois);
    const QList<int> antes = numeros(g);
    g->rClearMEs();
    linha(g, 0, "Nº", c.um);
    linha(g, 1, "Nº", c.dois);
    QString where;
    ArrayString params;
    g->rWhereFILTRO(where, params);
    EXPECT_EQ(where.contains("1 = 0"), !c.aceito) << where.toStdString();
    QTest::keyClick(g->meUM, Qt::Key_Return);
    EXPECT_EQ(numeros(g), c.aceito ? c.mostrados : antes);
    if (!c.aceito) {
      EXPECT_TRUE(g->rME(0)->text() == c.um && g->rME(1)->text() == c.dois);
    }
  }
}

TEST_F(EpcaGridTest, FilterBindsTextAndDateRangesInRowOrder) {
  clientes();
  TEpcaGRID* g = grade();
  linha(g, 0, "Razão social", "tenda");
  linha(g, 1, "Cadastro", "01/01/24");
  linha(g, 2, "Cadastro", "31/01/24");
  linha(g, 3, "Obs", "TENDA");  // a memo takes no part
  QString where;
  ArrayString params;
  g->rWhereFILTRO(where, params);
  EXPECT_EQ(where, "RAZ_SOCIAL Like :P0 ESCAPE '!' and CADASTRO >=:P1 and CADASTRO <=:P2");
  EXPECT_EQ(params, (ArrayString{"%tenda%", "01/01/24", "31/01/24"}));

  g->rME(0)->setText("TENDA");
  QTest::mouseClick(g->sbFiltro, Qt::LeftButton);
  EXPECT_EQ(numeros(g), (QList<int>{1, 3}));
  EXPECT_EQ(g->pcPesqGRID->currentWidget(), g->tsUM);

  // A quote typed into the filter is only a character.
  g->rClearMEs();
  linha(g, 0, "Razão social", "O'NEIL");
  QTest::keyClick(g->meUM, Qt::Key_Return);
  EXPECT_EQ(numeros(g), (QList<int>{3}));

  // A second date left empty: the first gives "=".
  g->rClearMEs();
  linha(g, 1, "Cadastro", "10/01/24");
  linha(g, 2, "Cadastro", "");
  g->rWhereFILTRO(where, params);
  EXPECT_EQ(where, "CADASTRO =:P1");
  g->sbFiltroClick();
  EXPECT_EQ(numeros(g), (QList<int>{1}));

  // sbAtualizar drops the filter and empties the rows.
  QTest::mouseClick(g->sbAtualizar, Qt::LeftButton);
  EXPECT_EQ(numeros(g).size(), 6);
  EXPECT_TRUE(g->rME(1)->text().isEmpty());
}

TEST_F(EpcaGridTest, QuickSearchFindsOrSaysWhatItMissed) {
  clientes();
  TEpcaGRID* g = grade();
  // Every row empty: nothing but the data page.
  g->sbBuscaClick();
  EXPECT_EQ(numeros(g).size(), 6);
  linha(g, 0, "Razão social", "  ana   tenda ");
  g->rCB(0)->setCurrentText("Razão social");
  g->rME(0)->setText("  ANA   TENDA ");
  QTest::mouseClick(g->sbBusca, Qt::LeftButton);
  EXPECT_EQ(g->rME(0)->text(), "ANA TENDA");
  EXPECT_EQ(numeros(g), (QList<int>{1}));

  linha(g, 0, "Razão social", "NINGUEM");
  linha(g, 1, "Nº", "99");
  g->sbBuscaClick();
  EXPECT_EQ(mensagens().last().toStdString(),
            "Razão social ou Nº  NÃO  ENCONTRADO(a),  VEJA  SE  HÁ  UM  FILTRO  ATIVO,  TENTE  NOVAMENTE  ...");
}

TEST_F(EpcaGridTest, ButtonsLayOutByTheirBitsAndDoubleClickNeedsSelect) {
  clientes();
  TEpcaGRID* g = grade(kCampos, 8079);
  for (QToolButton* b : {g->sbBusca, g->sbFiltro, g->sbImprimir, g->sbVideo, g->sbTopRecord, g->sbLastRecord,
                         g->sbPriorRecord, g->sbNextRecord, g->sbAtualizar, g->sbSelect})
    EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
  for (QToolButton* b : {g->sbExcluir, g->sbExcluirALL, g->sbDigitar, g->sbCopiar, g->sbNovo, g->sbMudaSERVER})
    EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
  // A pair shares one position; the next pair stands to its right.
  EXPECT_EQ(g->sbBusca->x(), g->sbFiltro->x());
  EXPECT_EQ(g->sbImprimir->x(), g->sbBusca->x() + g->sbBusca->width() + 5);
  g->rSetNewBOTAO("muda server");
  EXPECT_TRUE(g->sbMudaSERVER->isVisible());

  // Without verSelect a double click does nothing.
  g->rSetVerBOTOES(8079 & ~rBitBOTAO(verSelect));
  g->SelecionarREGISTRO = false;
  g->rDuploCLICK();
  EXPECT_TRUE(mensagens().isEmpty());
  // With it and no bar, no item grid and no automatic selection: the message.
  g->rSetVerBOTOES(8079);
  QTest::mouseDClick(g->DBG->viewport(), Qt::LeftButton, {}, g->DBG->visualRect(g->DBG->model()->index(0, 1)).center());
  EXPECT_EQ(mensagens().value(0), MensagemSELECAOinativa);
}

TEST_F(EpcaGridTest, SelectingFillsTheFormsControls) {
  clientes();
  TDigite* razao = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}}, {8, 300});
  TDigite* outro = criar<TDigite>({{"InfoDIGITE", "Fone;FONE;C;32;0;"}, {"TabelaORIGEM", "fOutra"}}, {200, 300});
  ticks(3);
  TEpcaGRID* g = grade();
  g->DBG->setCurrentIndex(g->DBG->model()->index(1, 1));
  g->sbSelectClick();
  EXPECT_EQ(razao->ME->text(), "TENDA BELA");
  EXPECT_TRUE(outro->ME->text().isEmpty());
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(EpcaGridTest, NewEmptyRowCopyAndDeletesKeepTheirRights) {
  clientes();
  TEpcaGRID* g = grade(kCampos, 8079 | rBitBOTAO(verNovo) | rBitBOTAO(verCopiar) | rBitBOTAO(verExcluir));
  boxes.setShowWhenEmpty(false);

  // Copy: field names and the row's texts joined by " .. ".
  g->DBG->setCurrentIndex(g->DBG->model()->index(5, 1));
  boxes.pushButton(0);
  g->sbCopiarClick();
  EXPECT_EQ(
      QApplication::clipboard()->text().toStdString(),
      "NUM_CLIENTE .. 7 .. RAZ_SOCIAL .. ANA .. CADASTRO .. 01/03/2024 .. OBSRESTRICAO .. TENDA .. DESCONTOP .. 0");

  // A new empty row: a new universal key, numbers "0".
  boxes.pushButton(1);  // NÃO stands first: button 1 is SIM
  g->sbNovoClick();
  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(q.exec("SELECT IDENTIFICADORUNIVERSAL, NUM_CLIENTE, DESCONTOP FROM FCLIENTE WHERE NUM_CLIENTE = 0"));
  ASSERT_TRUE(q.next()) << mensagens().join(" | ").toStdString();
  EXPECT_EQ(q.value(0).toString().size(), 38);
  EXPECT_EQ(q.value(2).toDouble(), 0.0);

  // While somebody is logged in, a delete needs the right; nothing is asked without it.
  ComSENHAsys = true;
  g->NUM_MENU = 0;
  MenuDIREITOs = {MENU_UTIL{0, false, true, true, true}};
  boxes.clear();
  g->rRefreshATUALIZAR();
  g->DBG->setCurrentIndex(g->DBG->model()->index(1, 1));
  g->sbExcluirClick();
  EXPECT_EQ(mensagens(), (QStringList{"O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  EXCLUIR / APAGAR  ESSE  CADASTRO"}));
  MenuDIREITOs[0].CADASTRO = false;
  g->sbNovoClick();
  EXPECT_EQ(mensagens().last().toStdString(), "O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  CADASTRAR  NESSE  MENU");

  // With the right and a yes, the row goes: a client, read with what hangs on it through
  // the data module, as the program always has it.
  ASSERT_TRUE(rCriarMODULOsDADOS());
  MenuDIREITOs[0].EXCLUSAO = true;
  const int antes = numeros(g).size();
  const int alvo = numeros(g).value(1);
  boxes.pushButton(0);
  g->sbExcluirClick();
  EXPECT_EQ(numeros(g).size(), antes - 1);
  EXPECT_FALSE(numeros(g).contains(alvo));
}

// The receivables register's search: a text contained plus a date range on EMISSAO.
TEST_F(EntradaTest, ReceivablesFilterByTextAndIssueDates) {
  IniciouSYS = SistemaRODANDO;
  usarBANCO("fReceber");
  if (HasFatalFailure()) return;
  const char* linhas[][3] = {{"1", "TENDA 10X10", "2024-03-05"},
                             {"2", "ALUGUEL TENDA", "2024-03-20"},
                             {"3", "TENDA", "2024-04-02"},
                             {"4", "PALCO", "2024-03-10"}};
  for (auto& l : linhas)
    sql(QStringLiteral("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, DESCRICAO, EMISSAO, VALOR) "
                       "VALUES ('R%1', %1, '%2', '%3', 100)")
            .arg(l[0], l[1], l[2]));
  auto* g = new TEpcaGRID(form);
  g->setTabelaORIGEM("fReceber;oNUM_RECEITA");
  g->setCAMPOS(
      {"Receita;NUM_RECEITA;N;8;0;", "Emissão;EMISSAO;D;8;0;", "Descrição;DESCRICAO;C;120;0;", "Valor;VALOR;N;14;2;"});
  g->setGeometry(0, 0, 620, 400);
  g->show();
  QApplication::processEvents();
  ASSERT_EQ(g->MEsCBs.size() - 1, 4);
  g->rCB(0)->setCurrentText("Descrição");
  g->rME(0)->setText("TENDA");
  g->rCB(1)->setCurrentText("Emissão");
  g->rME(1)->setText("010324");
  g->rCB(2)->setCurrentText("Emissão");
  g->rME(2)->setText("310324");
  g->sbFiltroClick();
  QList<int> r;
  TDataSet* d = g->DBG->QueryORIGEM->rDataSET();
  for (int l = 0; d && l < d->RecordCount(); ++l) r << d->ValorEM(l, d->FindField("NUM_RECEITA")->Index()).toInt();
  EXPECT_EQ(r, (QList<int>{1, 2}));
  EXPECT_EQ(g->rME(1)->text(), "01/03/24");
}
