// The search grid's list report handed to a recording set-up service (selection,
// parameters, titles, the widening to more fields and more tables, no service at all)
// and its in-cell editor writing one field of one row of fCliente.
#include "core/catalogo/catalogo.h"
#include "entry/barra/relatorioconfig.h"
#include "entry/barra/tepcagrid.h"
#include "tests/entry/barra_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Records every set-up call; presses "more fields" in the first MaisVEZES calls.
class Gravador : public IRelatorioCONFIG {
public:
  QList<PedidoRELATORIO> pedidos;
  int MaisVEZES = 0;
  QList<bool> ligadaNAchamada;  // whether the grid was enabled during each call
  QWidget* grade = nullptr;
  void rRelatorioCONFIG(const PedidoRELATORIO& p) override {
    pedidos << p;
    if (grade) ligadaNAchamada << grade->isEnabled();
    if (!dlg) dlg = std::make_unique<DialogoRELATORIO>();
    legendas << dlg->CaptionMaisCAMPOs;
    if (MaisVEZES > 0) {
      --MaisVEZES;
      dlg->MaisCAMPOs = true;
    }
  }
  DialogoRELATORIO* rDialogo() override { return dlg.get(); }
  std::unique_ptr<DialogoRELATORIO> dlg;
  QStringList legendas;
};

class GradeRELATORIO : public BarraTest {
protected:
  TEpcaGRID* grade(quint32 botoes = 8079 | (1u << verDigitar)) {
    IniciouSYS = SistemaRODANDO;
    auto* g = new TEpcaGRID(form);
    g->setTabelaORIGEM("fCliente;oNUM_CLIENTE");
    g->setCAMPOS({"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;", "Cadastro;CADASTRO;D;8;0;",
                  "Desconto;DescontoP;N;6;2;"});
    g->rSetVerBOTOES(botoes);
    g->setGeometry(0, 0, 620, 340);
    g->show();
    QApplication::processEvents();
    return g;
  }
  Gravador* instalar() {
    auto s = std::make_shared<Gravador>();
    rDefinirRELATORIOconfig(s);
    return s.get();
  }
  void celula(TEpcaGRID* g, int linha, int coluna) {
    g->DBG->setFocus();
    g->DBG->setCurrentIndex(g->DBG->model()->index(linha, coluna));
  }
  QString valor(const QString& campo, const QString& universal) {
    const QStringList l =
        linhas(QStringLiteral("SELECT %1 FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = '%2'").arg(campo, universal));
    return l.value(0);
  }
};

}  // namespace

TEST_F(GradeRELATORIO, AFilteredGridHandsOverItsSelectionAndWidensTwice) {
  montarFORMULARIO();
  cliente(1, "ANA TENDA", "U1");
  cliente(2, "BRUNO", "U2");
  form->setWindowTitle("Clientes");
  TEpcaGRID* g = grade();
  g->setEpcaBARRA(barra);
  g->DBG->setColumnHidden(2, true);  // a hidden column is not reported
  g->rCB(0)->setCurrentText("Razão social");
  g->rME(0)->setText("TENDA");
  g->sbFiltroClick();
  Gravador* s = instalar();
  s->grade = g->DBG;
  s->MaisVEZES = 2;

  QTest::mouseClick(g->sbVideo, Qt::LeftButton);
  ASSERT_EQ(s->pedidos.size(), 3);
  const PedidoRELATORIO& p = s->pedidos[0];
  EXPECT_EQ(p.SQLs, (ArrayString{"Select * From fCliente Where RAZ_SOCIAL Like :P0 ESCAPE '!' Order BY NUM_Cliente"}));
  EXPECT_EQ(p.Parametros, (ArrayString{"%TENDA%"}));
  EXPECT_EQ(p.Campos,
            (ArrayString{"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;", "Desconto;DESCONTOP;N;6;2;"}));
  EXPECT_EQ(p.Titulo, "Clientes ( Screen )");
  EXPECT_TRUE(p.Preview);
  EXPECT_EQ(p.SemTOTAL, (ArrayString{"NUM_CLIENTE"}));
  EXPECT_EQ(p.Fontes, (ArrayString{""}));

  // More fields: the visible columns first, then every other field of the table once.
  const PedidoRELATORIO& m = s->pedidos[1];
  ArrayString tabela;
  rUTILcamposDEFtabela(tabela, "FCLIENTE");
  EXPECT_EQ(m.Campos.mid(0, 3), p.Campos);
  EXPECT_EQ(QStringList(m.Campos).removeDuplicates(), 0);
  for (const QString& c : tabela) EXPECT_TRUE(m.Campos.contains(c)) << c.toStdString();
  EXPECT_EQ(s->legendas[1], " Mais tabelas");

  // More tables: every field of every table of the bar, each paired with its source.
  const PedidoRELATORIO& t = s->pedidos[2];
  EXPECT_EQ(t.SQLs, (ArrayString{p.SQLs[0], "fEndFisc;oNUM_CLIENTE"}));
  ASSERT_EQ(t.Campos.size(), t.Fontes.size());
  EXPECT_EQ(t.Campos.mid(0, 3), p.Campos);
  EXPECT_EQ(t.Fontes.mid(0, 3), (ArrayString{p.SQLs[0], p.SQLs[0], p.SQLs[0]}));
  ArrayString enderecos;
  rUTILcamposDEFtabela(enderecos, "FENDFISC");
  ASSERT_FALSE(enderecos.isEmpty());
  QStringList pares;
  for (qsizetype i = 0; i < t.Campos.size(); ++i) pares << t.Campos[i] + "|" + t.Fontes[i];
  EXPECT_EQ(pares.removeDuplicates(), 0);
  for (const QString& c : enderecos) EXPECT_TRUE(pares.contains(c + "|fEndFisc;oNUM_CLIENTE")) << c.toStdString();
  for (const QString& c : tabela) EXPECT_TRUE(pares.contains(c + "|" + p.SQLs[0])) << c.toStdString();
  EXPECT_TRUE(s->dlg->ListaCHECKall);
  EXPECT_FALSE(s->dlg->MaisCAMPOs);
  EXPECT_EQ(s->ligadaNAchamada, (QList<bool>{false, false, false}));
  EXPECT_TRUE(g->DBG->isEnabled());

  // Printing starts again from the visible columns.
  QTest::mouseClick(g->sbImprimir, Qt::LeftButton);
  ASSERT_EQ(s->pedidos.size(), 4);
  EXPECT_EQ(s->pedidos[3].Titulo, "Clientes ( Print )");
  EXPECT_EQ(s->pedidos[3].Campos, p.Campos);
  EXPECT_EQ(s->legendas[3], " Mais  campos");
}

TEST_F(GradeRELATORIO, WithoutAServiceTheGridSaysSoAndWorksOn) {
  montarFORMULARIO();
  cliente(1, "ANA", "U1");
  TEpcaGRID* g = grade();
  QTest::mouseClick(g->sbVideo, Qt::LeftButton);
  QTest::mouseClick(g->sbImprimir, Qt::LeftButton);
  EXPECT_EQ(mensagens(),
            (QStringList{"NÃO  HÁ  RELATÓRIO  DISPONIVEL( video )", "NÃO  HÁ  RELATÓRIO  DISPONIVEL( impressora )"}));
  EXPECT_TRUE(g->DBG->isEnabled());
  // A form's own report hook comes before any service.
  Gravador* s = instalar();
  int chamadas = 0;
  g->RelVIDEO = [&] { ++chamadas; };
  QTest::mouseClick(g->sbVideo, Qt::LeftButton);
  EXPECT_EQ(chamadas, 1);
  EXPECT_TRUE(s->pedidos.isEmpty());
}

TEST_F(GradeRELATORIO, TheCellEditorFiltersByTypeAndWritesOnAnArrow) {
  montarFORMULARIO();
  cliente(1, "ANA", "U1");
  cliente(2, "BRUNO", "U2");
  TEpcaGRID* g = grade();
  celula(g, 0, 3);
  // A letter on a number column opens the editor with it; more letters are refused.
  QTest::keyClick(g->DBG, Qt::Key_A, Qt::NoModifier);
  ASSERT_TRUE(g->EDITANDO);
  EXPECT_TRUE(g->meDIGITE->isVisible());
  EXPECT_EQ(g->meDIGITE->text(), "A");
  const QRect r = g->DBG->visualRect(g->DBG->currentIndex());
  EXPECT_EQ(g->meDIGITE->geometry(), r.adjusted(1, 1, -1, -1));
  QTest::keyClicks(g->meDIGITE, "B");
  EXPECT_EQ(g->meDIGITE->text(), "A");
  g->meDIGITE->setText("");
  QTest::keyClicks(g->meDIGITE, "12.5");
  EXPECT_EQ(g->meDIGITE->text(), "12,5");
  QTest::keyClick(g->meDIGITE, Qt::Key_Down);
  EXPECT_FALSE(g->EDITANDO);
  EXPECT_FALSE(g->meDIGITE->isVisible());
  EXPECT_EQ(valor("DESCONTOP", "U1"), "12.5");
  EXPECT_EQ(g->DBG->rLinhaATUAL(), 1);

  // Esc writes nothing.
  celula(g, 1, 3);
  QTest::keyClick(g->DBG, Qt::Key_7, Qt::NoModifier);
  ASSERT_TRUE(g->EDITANDO);
  QTest::keyClick(g->meDIGITE, Qt::Key_Escape);
  EXPECT_FALSE(g->EDITANDO);
  EXPECT_TRUE(valor("DESCONTOP", "U2").isEmpty() || valor("DESCONTOP", "U2") == "0");

  // An invalid date is reported and not written; the editor closes.
  celula(g, 1, 2);
  QTest::keyClick(g->DBG, Qt::Key_3, Qt::NoModifier);
  QTest::keyClicks(g->meDIGITE, "1/02/24");
  QTest::keyClick(g->meDIGITE, Qt::Key_Return);
  EXPECT_FALSE(g->EDITANDO);
  EXPECT_EQ(valor("CADASTRO", "U2"), "");
  EXPECT_EQ(mensagens().size(), 1);

  // A row stored without a universal key (an old import's) is written by its record
  // number, and stays the current row.
  sql("UPDATE FCLIENTE SET IDENTIFICADORUNIVERSAL = NULL WHERE NUM_CLIENTE = 2");
  g->DBG->rRefresh();
  celula(g, 1, 3);
  QTest::keyClick(g->DBG, Qt::Key_4, Qt::NoModifier);
  ASSERT_TRUE(g->EDITANDO);
  QTest::keyClick(g->meDIGITE, Qt::Key_Return);
  EXPECT_EQ(linhas("SELECT DESCONTOP FROM FCLIENTE WHERE NUM_CLIENTE = 2"), QStringList{"4"});
  EXPECT_EQ(linhas("SELECT DESCONTOP FROM FCLIENTE WHERE NUM_CLIENTE = 1"), QStringList{"12.5"});
  EXPECT_EQ(g->DBG->rLinhaATUAL(), 1);
  EXPECT_EQ(mensagens().size(), 1);
}

// What the cell editor hands over is judged as the field's entry judges it: a value of
// another kind, past the field's digits or a percentage past 100 (pasted past the key
// filter), or an impossible date, is refused in words naming it, and the stored value
// stays. The client's number, which the rows hanging on the client carry, takes no typing.
TEST_F(GradeRELATORIO, TheCellEditorRefusesWhatTheFieldCannotHoldAndLeavesTheNumberAlone) {
  montarFORMULARIO();
  cliente(1, "ANA", "U1");
  sql("UPDATE FCLIENTE SET DESCONTOP = 5, CADASTRO = '2024-02-01'");
  TEpcaGRID* g = grade();
  struct Caso {
    int Coluna;
    const char* Texto;
  };
  for (const Caso& c :
       {Caso{3, "150"}, Caso{3, "1.234,5,6"}, Caso{3, "99999"}, Caso{3, "-1"}, Caso{3, "1e3"}, Caso{2, "31/02/24"}}) {
    SCOPED_TRACE(c.Texto);
    boxes.clear();
    celula(g, 0, c.Coluna);
    QTest::keyClick(g->DBG, Qt::Key_1, Qt::NoModifier);
    ASSERT_TRUE(g->EDITANDO);
    g->meDIGITE->setText(QString::fromUtf8(c.Texto));
    QTest::keyClick(g->meDIGITE, Qt::Key_Return);
    EXPECT_FALSE(g->EDITANDO);
    EXPECT_EQ(linhas("SELECT DESCONTOP, CADASTRO FROM FCLIENTE"), QStringList{"5|2024-02-01"});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].contains(QString::fromUtf8(c.Texto))) << mensagens()[0].toStdString();
  }
  boxes.clear();
  celula(g, 0, 0);
  QTest::keyClick(g->DBG, Qt::Key_7, Qt::NoModifier);
  EXPECT_FALSE(g->EDITANDO);
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE FROM FCLIENTE"), QStringList{"1"});
  // A value the field holds is written.
  celula(g, 0, 3);
  QTest::keyClick(g->DBG, Qt::Key_1, Qt::NoModifier);
  g->meDIGITE->setText("100");
  QTest::keyClick(g->meDIGITE, Qt::Key_Return);
  EXPECT_EQ(valor("DESCONTOP", "U1"), "100");
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
}

TEST_F(GradeRELATORIO, TheCellEditorNeedsTheTypingButtonAndTheRightToChange) {
  montarFORMULARIO();
  cliente(1, "ANA", "U1");
  {
    TEpcaGRID* g = grade(8079);
    celula(g, 0, 3);
    QTest::keyClick(g->DBG, Qt::Key_5, Qt::NoModifier);
    EXPECT_FALSE(g->EDITANDO);
    delete g;
  }
  TEpcaGRID* g = grade();
  ComSENHAsys = true;
  MenuDIREITOs = QList<MENU_UTIL>(g->NUM_MENU + 1);
  MenuDIREITOs[g->NUM_MENU].ALTERACAO = false;
  celula(g, 0, 3);
  QTest::keyClick(g->DBG, Qt::Key_5, Qt::NoModifier);
  QTest::keyClick(g->meDIGITE, Qt::Key_Return);
  EXPECT_FALSE(g->EDITANDO);
  EXPECT_NE(valor("DESCONTOP", "U1"), "5");
  EXPECT_EQ(mensagens(), (QStringList{"O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  ALTERAR  ESSE  CADASTRO"}));
  MenuDIREITOs[g->NUM_MENU].ALTERACAO = true;
  celula(g, 0, 3);
  QTest::keyClick(g->DBG, Qt::Key_5, Qt::NoModifier);
  EXPECT_TRUE(g->EDITANDO);
  QTest::keyClick(g->meDIGITE, Qt::Key_Return);
  EXPECT_EQ(valor("DESCONTOP", "U1"), "5");
}

// A "-" typed first in a number cell reaches what the cell is judged by: "-5" is refused
// in words naming it where the field never is below zero, and the stored value stays.
TEST_F(GradeRELATORIO, AMinusTypedFirstIsJudgedWithTheNumber) {
  montarFORMULARIO();
  cliente(1, "ANA", "U1");
  sql("UPDATE FCLIENTE SET DESCONTOP = 5");
  TEpcaGRID* g = grade();
  celula(g, 0, 3);
  for (const char ch : std::string("-5")) QTest::keyClick(QApplication::focusWidget(), ch);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::qWait(20);
  EXPECT_EQ(valor("DESCONTOP", "U1"), "5");
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("-5"))) << mensagens()[0].toStdString();
}

// The list of an order's third-party costs: a supplier number typed is looked up in the
// suppliers, as the order's supplier grid looks it up; an unknown or negative number is
// refused in words and the row keeps its supplier, a registered one is written.
namespace {

// The costs' list over the suppliers' tables alone.
class ListaCUSTOs : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    if (HasFatalFailure()) return;
    usarBANCO({"fAutoCod", "fFornec", "fFornePRped"}, {}, QStringLiteral("custos.fdb"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
  }
  void TearDown() override {
    delete fV1.data();
    EntradaTest::TearDown();
  }
  QStringList linhas(const QString& s) const { return rLinhasSQL(rConexaoSERVIDOR(1), s); }
};

}  // namespace

TEST_F(ListaCUSTOs, ASuppliersNumberTypedInTheListIsLookedUp) {
  sql("INSERT INTO FFORNEC (IDENTIFICADORUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES ('F3', 3, 'LOCA SOM')");
  sql("INSERT INTO FFORNEC (IDENTIFICADORUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES ('F4', 4, 'SOM SUL')");
  sql("INSERT INTO FFORNEPRPED (IDENTIFICADORUNIVERSAL, NUMREGISTRO, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, PRECO) "
      "VALUES ('PED58', 901, '58', 3, 'LOCA SOM', 10)");
  IniciouSYS = SistemaRODANDO;
  auto* g = new TEpcaGRID(form);
  g->setTabelaORIGEM("fFornePRped;oPEDIDO");
  g->setCAMPOS({"nº fornec;NUM_Fornecedor;N;8;0;", "Preço;PRECO;N;9;2;", "Pedido;PEDIDO;c;10;0;"});
  g->rSetVerBOTOES(8079 | (1u << verDigitar));
  g->setGeometry(0, 0, 620, 340);
  g->show();
  QApplication::processEvents();
  const auto fornecedor = [this] { return linhas("SELECT NUM_FORNECEDOR FROM FFORNEPRPED"); };
  struct Caso {
    const char* Texto;
    const char* Aviso;  // empty: written
    const char* Guardado;
  };
  for (const Caso& c : {Caso{"99", "NÃO  ESTÁ  CADASTRADO  EM  FORNECEDORES", "3"},
                        Caso{"-5", "NÃO  PODE  SER  NEGATIVO", "3"}, Caso{"4", "", "4"}}) {
    SCOPED_TRACE(c.Texto);
    boxes.clear();
    g->DBG->setFocus();
    g->DBG->setCurrentIndex(g->DBG->model()->index(0, 0));
    for (const char ch : std::string(c.Texto)) QTest::keyClick(QApplication::focusWidget(), ch);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(fornecedor(), QStringList{QString::fromLatin1(c.Guardado)});
    if (*c.Aviso == 0) {
      EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(" | ").toStdString();
      continue;
    }
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].contains(QString::fromUtf8(c.Aviso))) << mensagens()[0].toStdString();
  }
}
