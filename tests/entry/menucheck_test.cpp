// The main menu as check boxes, over the real menu tree: the popups and rights items
// built from it, the marking modes, the propagation down a subtree, the selection read
// back as rows, and the cascade opening and closing.
#include "app/menuprincipal.h"
#include "core/estado/state.h"
#include "entry/combos/checkboxmenu.h"
#include "tests/entry/entrada_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEnterEvent>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

class MenuCheckTest : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    frame = new TCheckBoxMainMenu(form);
    // Away from the corner where the pointer of a headless screen rests.
    frame->move(20, 200);
    rCriarMainMENU(frame->MainMenu, true, false);
    frame->rInicializa();
    frame->show();
  }
  // The popup item of that caption in the popup listed under the item name.
  static qint32 item(TCheckBoxMenu* p, const QString& caption) {
    for (qsizetype i = 0; i < p->Itens.size(); ++i)
      if (p->Itens[i].Caption == caption) return qint32(i);
    return -1;
  }
  // The checks of the four rights of a register item, "S"/"N" each.
  QString direitos(const QString& nome) const {
    TCheckBoxMenu* d = frame->rPopup(nome);
    QString r;
    for (const QString& c : {DireitoCADASTRO, DireitoALTERACAO, DireitoPESQUISA, DireitoEXCLUSAO})
      r += d->Itens[item(d, c)].Marcado ? "S" : "N";
    return r;
  }
  // Every item of the subtree under the popup of that name has the check.
  bool subarvore(const QString& nome, bool marcado) const {
    TCheckBoxMenu* p = frame->rPopup(nome);
    if (!p) return true;
    for (const TCheckBoxMenu::ItemMENU& i : std::as_const(p->Itens))
      if (i.Marcado != marcado || !subarvore(i.Nome, marcado)) return false;
    return true;
  }
  // The mouse enters the widget; the windows' activation requests are then let through.
  static void passarMOUSE(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
  }
  TCheckBoxMainMenu* frame = nullptr;
};

TEST_F(MenuCheckTest, PopupsFollowTheTreeAndRegisterItemsGetTheirRights) {
  ASSERT_EQ(frame->ASB.size(), 4);
  EXPECT_EQ(frame->ASB[0]->text(), "Cadastros");
  EXPECT_EQ(frame->ASB[1]->x(), frame->ASB[0]->x() + frame->ASB[0]->width());
  TCheckBoxMenu* cadastros = frame->rPopup("_0");
  ASSERT_TRUE(cadastros);
  EXPECT_EQ(cadastros->Itens[0].Caption, "Orçamentos");
  EXPECT_EQ(cadastros->Itens[1].Caption, "Gerencia operacional");  // separators add no box
  EXPECT_EQ(cadastros->Itens.size(), cadastros->ACB.size());
  TCheckBoxMenu* orcamentos = frame->rPopup("_0_0");
  ASSERT_TRUE(orcamentos);
  QStringList legendas;
  for (const auto& i : std::as_const(orcamentos->Itens)) legendas << i.Caption + "=" + i.Nome;
  EXPECT_EQ(legendas, (QStringList{"Cadastro=_0_0Cad", "Alteração=_0_0Alt", "Pesquisa=_0_0Pesq", "Exclusão=_0_0Del"}));
  EXPECT_FALSE(frame->rPopup("_0_2"));  // not a register option
  // A parent's popup comes before its children's.
  EXPECT_LT(rAscanCheckBoxMENU("_0"), rAscanCheckBoxMENU("_0_0"));
  // By default every option is ticked, and with it its rights.
  EXPECT_TRUE(subarvore("_0", true));
  EXPECT_EQ(direitos("_0_0"), "SSSS");
}

TEST_F(MenuCheckTest, SelectedRowsTickOptionsAndRightsAndReadBack) {
  TCheckBoxMenu* cadastros = frame->rPopup("_0");
  frame->OpcoesSELECT = {{"CadastrosOrçamentos", "S", "N", "S", "N"},
                         {"CADASTROSGERENCIA OPERACIONAL", "S", "S", "S", "S"}};
  frame->SetCheckBoxMarcados(ckSelect);
  EXPECT_TRUE(cadastros->Itens[item(cadastros, "Orçamentos")].Marcado);
  EXPECT_EQ(direitos("_0_0"), "SNSN");
  EXPECT_TRUE(cadastros->Itens[item(cadastros, "Gerencia operacional")].Marcado);
  EXPECT_FALSE(cadastros->Itens[item(cadastros, "MUSICAs")].Marcado);
  EXPECT_EQ(direitos(cadastros->Itens[item(cadastros, "MUSICAs")].Nome), "NNNN");
  EXPECT_TRUE(subarvore("_1", false));
  // The box shows what the item holds.
  EXPECT_TRUE(cadastros->ACB[item(cadastros, "Orçamentos")]->isChecked());

  // Only options come back as rows; a non-register option has no rights.
  AArrayString linhas;
  frame->rOpcoesSELECT(linhas);
  EXPECT_EQ(linhas, (AArrayString{{"CadastrosOrçamentos", "S", "N", "S", "N"},
                                  {"CadastrosGerencia operacional", "N", "N", "N", "N"}}));

  frame->SetCheckBoxMarcados(ckNone);
  frame->rOpcoesSELECT(linhas);
  EXPECT_TRUE(linhas.isEmpty());
  frame->SetCheckBoxMarcados(ckAll);
  EXPECT_TRUE(subarvore("_0", true) && subarvore("_3", true));
}

TEST_F(MenuCheckTest, UntickingAParentClearsItsWholeSubtree) {
  TCheckBoxMenu* relatorios = frame->rPopup("_1");
  const qint32 pedidos = item(relatorios, "Pedidos");
  const QString nome = relatorios->Itens[pedidos].Nome;
  // A click on the box by the user.
  relatorios->show();
  QCheckBox* cb = relatorios->ACB[pedidos];
  QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(6, cb->height() / 2));
  EXPECT_FALSE(relatorios->Itens[pedidos].Marcado);
  EXPECT_TRUE(subarvore(nome, false));  // "Comissão" and its rights two levels down too
  TCheckBoxMenu* comissao = nullptr;
  for (const auto& i : std::as_const(frame->rPopup(nome)->Itens))
    if (i.Caption == "Comissão") comissao = frame->rPopup(i.Nome);
  ASSERT_TRUE(comissao);
  EXPECT_EQ(direitos(comissao->Itens[0].Nome), "NNNN");
  EXPECT_FALSE(comissao->ACB[0]->isChecked());
  // Other branches stay as they were.
  EXPECT_TRUE(relatorios->Itens[item(relatorios, "Produtos")].Marcado);

  relatorios->rSetMarcado(pedidos, true);
  EXPECT_TRUE(subarvore(nome, true));
}

TEST_F(MenuCheckTest, TheCascadeOpensOnTheMouseAndClosesWhenNoPopupIsActive) {
  // The pointer rests away from the buttons, and the form's own activation is through.
  QCursor::setPos(form->mapToGlobal(QPoint(600, 400)));
  QApplication::processEvents();
  QToolButton* relatorios = frame->ASB[1];
  QTest::mouseClick(relatorios, Qt::LeftButton);
  QApplication::processEvents();
  TCheckBoxMenu* nivel1 = frame->rPopup("_1");
  ASSERT_TRUE(nivel1->Aberto);
  EXPECT_EQ(nivel1->pos(), relatorios->mapToGlobal(QPoint(0, relatorios->height() + 1)));

  // Over "Pedidos": its popup opens beside; over "Agenda de EVENTOS" the next level.
  const qint32 pedidos = item(nivel1, "Pedidos");
  passarMOUSE(nivel1->ACB[pedidos]);
  TCheckBoxMenu* nivel2 = frame->rPopup(nivel1->Itens[pedidos].Nome);
  ASSERT_TRUE(nivel2->Aberto);
  EXPECT_EQ(nivel2->x(), nivel1->x() + nivel1->width());
  const qint32 agenda = item(nivel2, "Agenda de EVENTOS");
  passarMOUSE(nivel2->ACB[agenda]);
  TCheckBoxMenu* nivel3 = frame->rPopup(nivel2->Itens[agenda].Nome);
  ASSERT_TRUE(nivel3->Aberto);

  // Another item of level 1 closes the deeper popups.
  passarMOUSE(nivel1->ACB[item(nivel1, "CLIENTES")]);
  EXPECT_TRUE(nivel1->Aberto);
  EXPECT_FALSE(nivel2->Aberto);
  EXPECT_FALSE(nivel3->Aberto);

  // Activation passing between popups keeps them open; to the form, all close.
  passarMOUSE(nivel1->ACB[pedidos]);
  ASSERT_TRUE(nivel2->Aberto);
  QApplication::setActiveWindow(nivel1);
  QApplication::processEvents();
  QApplication::setActiveWindow(nivel2);
  QApplication::processEvents();
  EXPECT_TRUE(nivel1->Aberto);
  EXPECT_TRUE(nivel2->Aberto);
  QApplication::setActiveWindow(form);
  QApplication::processEvents();
  EXPECT_FALSE(nivel1->Aberto);
  EXPECT_FALSE(nivel2->Aberto);

  // Another top-level button closes the popups of the first.
  QTest::mouseClick(relatorios, Qt::LeftButton);
  QTest::mouseClick(frame->ASB[2], Qt::LeftButton);
  EXPECT_FALSE(nivel1->Aberto);
  EXPECT_TRUE(frame->rPopup("_2")->Aberto);
}

TEST_F(MenuCheckTest, ANewFrameEmptiesTheRegistry) {
  ASSERT_GE(rAscanCheckBoxMENU("_0"), 0);
  TCheckBoxMainMenu outro(form);
  EXPECT_TRUE(CheckBoxMENUsys.isEmpty());
  delete frame;
  EXPECT_TRUE(CheckBoxMENUsys.isEmpty());
}
