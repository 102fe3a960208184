// The option groups, driven by clicks and focus on their boxes, and read through their
// registry entries as the edit bar and the report forms read them.
#include "core/estado/state.h"
#include "entry/combos/opcoes.h"
#include "entry/tdigite.h"
#include "tests/entry/entrada_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

const QStringList ModelosPEDIDO{"Modelo  com  diárias", "Modelo  sem  diárias", "Financeiro  no  rodapé",
                                "Sem  financeiro",      "Simplificado",         "Agrupado"};
const QString DefinicaoMODELO =
    QStringLiteral("Modelo  de  pedido  ou  orçamento  que será  impresso;ModeloPEDIDO;C;1;0;");

QList<int> marcadas(const QList<QCheckBox*>& caixas) {
  QList<int> r;
  for (int i = 0; i < caixas.size(); ++i)
    if (caixas[i]->isChecked()) r << i;
  return r;
}

}  // namespace

class OpcoesTest : public EntradaTest {
protected:
  TEscolhaNEW* modelo() {
    return criar<TEscolhaNEW>({{"ListaOPCOES", ModelosPEDIDO},
                               {"ListaOPC2", QStringList{"com diárias", "sem diárias", "", "", "uma página"}},
                               {"ResultLETRAS", QStringList{"1", "2", "3", "4", "S", "A"}},
                               {"InfoDIGITE", DefinicaoMODELO}});
  }
};

TEST_F(OpcoesTest, PrintModelStoresItsCodeAndLoadsByCodeOrText) {
  TEscolhaNEW* e = modelo();
  ticks(3);
  EXPECT_EQ(e->objectName(), "eModeloPEDIDO");
  EXPECT_EQ(e->gbTITULO->title(), "Modelo  de  pedido  ou  orçamento  que será  impresso");
  ASSERT_EQ(e->ListaCB.size(), 6);
  EXPECT_EQ(marcadas(e->ListaCB), QList<int>{0});
  EXPECT_EQ(e->Label_ME->text(), "Modelo  com  diárias");
  EXPECT_FALSE(e->meESCOLHA->isVisible());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e->ListaCB[i]->x(), 8 + 20 * i);

  const qint32 n = e->meESCOLHA->NumRIC;
  EXPECT_EQ(RICsys[n].ListaCB.size(), 6);
  EXPECT_EQ(RICsys[n].Label_ME, e->lTITULO);

  // Chosen by a click, the option stores its code.
  QTest::mouseClick(e->ListaCB[4], Qt::LeftButton);
  EXPECT_EQ(marcadas(e->ListaCB), QList<int>{4});
  ExitOKsys = true;
  RICsys[n].rExit();
  EXPECT_TRUE(ExitOKsys);
  EXPECT_EQ(RICsys[n].Conteudo.AsString, "S");
  EXPECT_EQ(e->rGet(), "S");
  EXPECT_EQ(e->lTITULO->text(), "uma página");

  // Loaded through the slot, by code in any case or by text.
  const struct {
    const char* carregado;
    int opcao;
    const char* valor;
  } casos[] = {{"a", 5, "A"}, {"A", 5, "A"},    {"sem  FINANCEIRO", 3, "4"},
               {"2", 1, "2"}, {"nada", 0, "1"}, {"", 0, "1"}};
  for (const auto& c : casos) {
    RICsys[n].rSetCONTEUDO(QString::fromUtf8(c.carregado));
    EXPECT_EQ(marcadas(e->ListaCB), QList<int>{c.opcao}) << c.carregado;
    EXPECT_EQ(e->Label_ME->text(), ModelosPEDIDO[c.opcao]) << c.carregado;
    EXPECT_EQ(e->rGet(), c.valor) << c.carregado;
  }
  // Five remarks for six options: the sixth is empty, and its remark label stays empty.
  RICsys[n].rSetCONTEUDO("A");
  EXPECT_EQ(e->lTITULO->text(), "");
  RICsys[n].rSetCONTEUDO("1");
  EXPECT_EQ(e->lTITULO->text(), "com diárias");
  EXPECT_EQ(e->lTITULO->x(), e->ListaCB.last()->x() + 21);

  // A clear chooses option 0.
  RICsys[n].rSetCONTEUDO("S");
  RICsys[n].rClear();
  EXPECT_EQ(marcadas(e->ListaCB), QList<int>{0});
}

TEST_F(OpcoesTest, BoxesStayExclusiveAndFocusChooses) {
  TEscolhaNEW* e = modelo();
  int cliques = 0;
  e->ExecCLICK = [&] { ++cliques; };
  QTest::mouseClick(e->ListaCB[2], Qt::LeftButton);
  EXPECT_EQ(marcadas(e->ListaCB), QList<int>{2});
  // Clicking the ticked box keeps it ticked.
  QTest::mouseClick(e->ListaCB[2], Qt::LeftButton);
  EXPECT_EQ(marcadas(e->ListaCB), QList<int>{2});
  EXPECT_GE(cliques, 2);
  // Tabbing into a box chooses it.
  e->ListaCB[3]->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(marcadas(e->ListaCB), QList<int>{3});
  EXPECT_EQ(e->rGet(), "4");

  // Enter in a box moves on to the next registered control.
  TDigite* depois = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 300});
  ticks(3);
  e->ListaCB[3]->setFocus(Qt::TabFocusReason);
  tecla(e->ListaCB[3], Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), depois->ME);
}

TEST_F(OpcoesTest, ReportFilterGivesTheUpperCaseOptionOrItsCode) {
  TEscolha* t = criar<TEscolha>({{"ListaOPCOES", "A Pagar;Pagas;Todas;"}, {"Info_Digite", "Contas;CONTAS;C;10;0;"}});
  ASSERT_EQ(t->ListaCB.size(), 3);
  EXPECT_EQ(t->GroupBox->title(), "A Pagar");
  t->rExit();
  EXPECT_EQ(t->Conteudo, "A PAGAR");
  EXPECT_EQ(RICsys[t->NumRIC].Conteudo.AsString, "A PAGAR");
  QTest::mouseClick(t->ListaCB[2], Qt::LeftButton);
  EXPECT_EQ(marcadas(t->ListaCB), QList<int>{2});
  EXPECT_EQ(t->GroupBox->title(), "Todas");
  RICsys[t->NumRIC].rExit();
  EXPECT_EQ(RICsys[t->NumRIC].Conteudo.AsString, "TODAS");
  EXPECT_EQ(RICsys[t->NumRIC].Frame, t);
  EXPECT_EQ(RICsys[t->NumRIC].ListaCB.size(), 3);

  // With codes the value is the code; a load picks by text or code, else option 0.
  TEscolha* c = criar<TEscolha>({{"ListaOPCOES", "Por  data;Por  nota;Por  pedido"},
                                 {"ResultLETRAS", QStringList{"D", "N", "P"}},
                                 {"Info_Digite", "Ordem;ORDEM;C;1;0;"}},
                                {8, 120});
  RICsys[c->NumRIC].rSetCONTEUDO("n");
  RICsys[c->NumRIC].rExit();
  EXPECT_EQ(c->Conteudo, "N");
  RICsys[c->NumRIC].rSetCONTEUDO("por  PEDIDO");
  RICsys[c->NumRIC].rExit();
  EXPECT_EQ(c->Conteudo, "P");
  RICsys[c->NumRIC].rSetCONTEUDO("X");
  EXPECT_EQ(marcadas(c->ListaCB), QList<int>{0});
  // After a search the located record's value is loaded.
  INFOReplaceSYS = {{InfoReplace{QStringLiteral("P"), QStringLiteral("ORDEM")}}};
  RICsys[c->NumRIC].rSetRIC();
  EXPECT_EQ(marcadas(c->ListaCB), QList<int>{2});
}

// Both groups take their boxes' spacing and left margin before their definition builds
// the boxes, in whatever order a declaration row names them.
TEST_F(OpcoesTest, BoxesTakeTheDeclaredSpacingWhateverTheRowsOrder) {
  TEscolhaNEW* n = criar<TEscolhaNEW>(
      {{"InfoDIGITE", DefinicaoMODELO}, {"ListaOPCOES", ModelosPEDIDO}, {"EspacoCBs", 30}, {"LeftCBs", 12}});
  TEscolha* t = criar<TEscolha>(
      {{"Info_Digite", "Contas;CONTAS;C;10;0;"}, {"ListaOPCOES", "A Pagar;Pagas;Todas;"}, {"EspacoCBs", 90}}, {8, 120});
  const struct {
    const char* grupo;
    QList<QCheckBox*> caixas;
    int esquerda, espaco;
    QWidget* quadro;
  } casos[] = {{"TEscolhaNEW", n->ListaCB, 12, 30, n}, {"TEscolha", t->ListaCB, 8, 90, t}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.grupo);
    ASSERT_FALSE(c.caixas.isEmpty());
    for (int i = 0; i < c.caixas.size(); ++i) EXPECT_EQ(c.caixas[i]->x(), c.esquerda + i * c.espaco);
    EXPECT_LE(c.caixas.last()->x() + c.espaco, c.quadro->width());
  }
}
