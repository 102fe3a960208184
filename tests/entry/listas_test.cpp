// The auto-complete list entries driven as a user drives them: declared on a form
// through the property builder, the deferred fill pumped, keys typed into the edit, the
// pop-up list opened and picked from, exits run by leaving the edit.
#include "core/estado/state.h"
#include "ui/impressao/impressao.h"
#include "entry/tdigite.h"
#include "entry/combos/tfrmlistbox.h"
#include "entry/combos/tsoftdiglistbox.h"
#include "tests/entry/entrada_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace {

QStringList diasDOmes() {
  QStringList l;
  for (int d = 1; d <= 31; ++d) l << QStringLiteral("%1;").arg(d);
  return l;
}

const QString Invalido = QStringLiteral("O  CONTEÚDO  DO  CAMPO ( Receber DIA ) NÃO  É  VALIDO   ...");

}  // namespace

class ListasTest : public EntradaTest {
protected:
  TSoftDigListBox* dia(PropriedadesCONTROLE extra = {}) {
    PropriedadesCONTROLE p{{"ItensListBOX", diasDOmes()}, {"Info_Digite", "Receber DIA;DIA;C;2;0;"}};
    p += extra;
    auto* d = criar<TSoftDigListBox>(p);
    outro = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 200});
    ticks(3);
    return d;
  }
  // Leaves the edit for the next entry, as a click elsewhere does.
  void sair(TSoftDigListBASE* d) {
    d->Mask_Edit->setFocus();
    outro->ME->setFocus();
  }
  TDigite* outro = nullptr;
};

// The design lines of the day numbers give 31 items; the pop-up is at most seven lines
// high and fewer for a short list; "+" opens it and types nothing.
TEST_F(ListasTest, TheFixedListFillsThePopUpAndPlusOpensIt) {
  TSoftDigListBox* d = dia();
  EXPECT_EQ(d->objectName(), "frame1");
  ASSERT_NE(d->frmListBOX, nullptr);
  EXPECT_EQ(d->rItens().size(), 31);
  EXPECT_EQ(d->rItens().value(30), "31");
  const qint32 linha = d->frmListBOX->rAlturaLINHA();
  EXPECT_EQ(d->frmListBOX->height(), 7 * linha);
  EXPECT_EQ(d->Label_ME->text(), "Receber DIA");

  auto* curta = criar<TSoftDigListBox>(
      {{"ItensListBOX", QStringList{"DOMINGO;", "SEGUNDA;"}}, {"Info_Digite", "Receber TODA;TODA;C;10;0;"}}, {8, 100});
  ticks(1);
  EXPECT_EQ(curta->rItens(), (QStringList{"DOMINGO", "SEGUNDA"}));
  EXPECT_EQ(curta->frmListBOX->height(), 3 * linha);

  d->Mask_Edit->setFocus();
  tecla(d->Mask_Edit, Qt::Key_Plus, "+");
  EXPECT_TRUE(d->frmListBOX->isVisible());
  EXPECT_EQ(d->Mask_Edit->text(), "");

  // Enter in the list picks the selected item and closes it.
  d->frmListBOX->ListBOX->setCurrentRow(4);
  tecla(d->frmListBOX->ListBOX, Qt::Key_Return, "\r");
  EXPECT_FALSE(d->frmListBOX->isVisible());
  EXPECT_EQ(d->Mask_Edit->text(), "5");

  // Near the bottom of the screen the pop-up opens above the point.
  const qint32 fundo = QGuiApplication::primaryScreen()->geometry().height() - 10;
  d->frmListBOX->rIniPOS(QPoint(0, fundo), 20);
  EXPECT_EQ(d->frmListBOX->y(), fundo - d->frmListBOX->height());
  EXPECT_EQ(d->frmListBOX->x(), 1);
}

// With the fixed list completing, each key completes to the first item that begins
// with what was typed.
TEST_F(ListasTest, TypingCompletesFromTheFixedList) {
  TSoftDigListBox* d = dia({{"FixAUTOcompleta", true}});
  d->Mask_Edit->setFocus();
  digitar(d->Mask_Edit, "2");
  EXPECT_EQ(d->Mask_Edit->text(), "2");
  digitar(d->Mask_Edit, "5");
  EXPECT_EQ(d->Mask_Edit->text(), "25");
  d->Mask_Edit->clear();
  digitar(d->Mask_Edit, "3");
  EXPECT_EQ(d->Mask_Edit->text(), "3");
}

// At exit a value outside the list is refused with the field's label and keeps the
// focus; an empty value passes, or takes the forced item (counted from 1 in the fixed
// list). The registry's value follows the edit.
TEST_F(ListasTest, TheExitChecksTheValueAgainstTheList) {
  const struct {
    const char* nome;
    PropriedadesCONTROLE props;
    QString texto;
    bool recusado;
    QString depois;
  } casos[] = {
      {"not in the list", {}, "45", true, "45"},
      {"in the list", {}, "12", false, "12"},
      {"empty passes", {}, "", false, ""},
      {"empty takes the second item", {{"ForceSelecao", 2}}, "", false, "2"},
      {"forced beyond the list changes nothing", {{"ForceSelecao", 40}}, "", false, ""},
      {"forced and not in the list", {{"ForceSelecao", 2}}, "77", true, "77"},
      {"no check without FindSelecao", {{"FindSelecao", false}}, "77", false, "77"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TSoftDigListBox* d = dia(c.props);
    boxes.clear();
    d->Mask_Edit->setFocus();
    digitar(d->Mask_Edit, c.texto);
    ExitOKsys = true;
    outro->ME->setFocus();
    EXPECT_EQ(d->Mask_Edit->text(), c.depois);
    EXPECT_EQ(mensagens(), c.recusado ? QStringList{Invalido} : QStringList{});
    EXPECT_EQ(QApplication::focusWidget(), c.recusado ? static_cast<QWidget*>(d->Mask_Edit) : outro->ME);
    // The message alone does not fail the validation.
    EXPECT_TRUE(ExitOKsys);
    RICsys[d->NumRIC].rExit();
    EXPECT_EQ(RICsys[d->NumRIC].Conteudo.AsString, c.depois);
    delete d;
    delete outro;
  }
}

// The registry clears and loads the entry like any other.
TEST_F(ListasTest, TheRegistryClearsAndLoadsTheEntry) {
  TSoftDigListBox* d = dia();
  RICsys[d->NumRIC].rSetCONTEUDO(QStringLiteral("15"));
  EXPECT_EQ(d->Mask_Edit->text(), "15");
  EXPECT_EQ(RICsys[d->NumRIC].Conteudo.AsString, "15");
  INFOReplaceSYS = {{InfoReplace{QStringLiteral("20"), QStringLiteral("DIA")}}};
  RICsys[d->NumRIC].rSetRIC();
  EXPECT_EQ(d->Mask_Edit->text(), "20");
  RICsys[d->NumRIC].rClear();
  EXPECT_EQ(d->Mask_Edit->text(), "");
  EXPECT_EQ(RICsys[d->NumRIC].Conteudo.AsString, "");
}

// The list of distinct values: each person once, in the query's order; an empty text
// takes the forced item counted from 0, and a position past the list leaves it empty.
TEST_F(ListasTest, TheDistinctListOfTheStoredOrders) {
  usarBANCO(QStringLiteral("fPedi"));
  int n = 0;
  for (const char* r : {"MARIA", "JOAO", "MARIA", "ANA", "JOAO", "MARIA"})
    sql(QStringLiteral("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, NUMREGISTRO, RESPONSAVEL, COORDENADOR) "
                       "VALUES ('P%1', %1, '%2', 'C%1')")
            .arg(++n)
            .arg(QString::fromLatin1(r)));
  auto* u = criar<TSoftDigUniListBox>({{"chaveUNIQUEgrupo", "RESPONSAVEL"},
                                       {"TabelaORIGEM", "fPedi"},
                                       {"Info_Digite", "Responsável;RESPONSAVEL;C;70;0;"}});
  outro = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 200});
  ticks(3);
  EXPECT_EQ(u->rItens(), (QStringList{"ANA", "JOAO", "MARIA"}));

  for (const auto& [forcar, esperado] : {std::pair{2, QStringLiteral("MARIA")}, std::pair{3, QString()}}) {
    u->setProperty("ForceSelecao", forcar);
    u->Mask_Edit->clear();
    sair(u);
    EXPECT_EQ(u->Mask_Edit->text(), esperado) << forcar;
  }
  EXPECT_TRUE(mensagens().isEmpty());
}

// Typed text completes from a table column: the first row whose value begins with it.
TEST_F(ListasTest, TypingCompletesFromATable) {
  usarBANCO();
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, RAZ_SOCIAL) VALUES ('U1', 1, 'BETA')");
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, RAZ_SOCIAL) VALUES ('U2', 2, 'ANA MARIA')");
  auto* d = criar<TSoftDigListBox>({{"FindSelecao", false},
                                    {"Info_Digite", "Razão social;RAZ_SOCIAL;C;60;0;"},
                                    {"ioTabelaAUTOcompleta", "Select * From fCliente Order By RAZ_SOCIAL"}});
  ticks(1);
  d->Mask_Edit->setFocus();
  digitar(d->Mask_Edit, "an");
  EXPECT_EQ(d->Mask_Edit->text(), "ANA MARIA");
  EXPECT_EQ(d->Mask_Edit->selectedText(), "A");
  // A source that cannot be opened leaves the entry without completion.
  d->setProperty("ioTabelaAUTOcompleta", "fNaoExiste");
  d->Mask_Edit->clear();
  digitar(d->Mask_Edit, "an");
  EXPECT_EQ(d->Mask_Edit->text(), "AN");
}
