// The check list and its group-box frame as entry controls: the fill's "ON" marks,
// single choice, the value text, loading and clearing through the registry hooks,
// the per-caption click hooks and header items.
#include "ui/controles/registrocontroles.h"
#include "core/estado/state.h"
#include "entry/combos/tclb.h"
#include "entry/tdigite.h"
#include "tests/entry/entrada_fixture.h"

#include <QApplication>
#include <QTest>

namespace {

const QStringList TiposBANCO{"DB2",
                             "SqLite",
                             "Oracle",
                             "MySQL",
                             "MsSQL",
                             "Informix",
                             "SyBASE",
                             "FireBIRD;on",
                             "InterBASE",
                             "PostGreSQL",
                             "Paradox (.DB)",
                             "Microsoft SQL Server 7.0  ou  superior",
                             "Microsoft Access 2000 (.MDB)  ou  superior"};

// Clicks the check box of an item.
void clicarMARCA(TCLB* l, int i) {
  const QRect r = l->visualItemRect(l->item(i));
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
}

}  // namespace

class EscolhasTest : public EntradaTest {};

TEST_F(EscolhasTest, FillValueAndTheRegistryHooks) {
  TCLB l(form);
  l.rSetInfoDIGITE("Opções;OPCOES;C;90;0;");
  l.rSet({"A", "B;ON", "C;on"});
  EXPECT_EQ(l.rGet(), "B\\==\\C");
  EXPECT_EQ(l.GetCHECK(), "C");
  EXPECT_EQ(l.rGetCHECK(), 2);
  ArrayString soltos;
  l.rGetUnCHECK(soltos);
  EXPECT_EQ(soltos, ArrayString{"A"});

  RegInfoControls& e = RICsys[l.NumRIC];
  EXPECT_EQ(e.Campo, "OPCOES");
  e.rExit();
  EXPECT_EQ(e.Conteudo.AsString, "B\\==\\C");
  l.rUnCHECKall();
  e.rExit();
  EXPECT_TRUE(e.Conteudo.AsString.isEmpty());
  EXPECT_EQ(e.Conteudo.AsNumOrZero, "0");  // a cleared value, not an empty text

  // Loading keeps the marks already there; a clear restores the fill's.
  l.rCHECK("C");
  e.rSetCONTEUDO("B\\==\\A");
  EXPECT_EQ(l.rGet(), "A\\==\\B\\==\\C");
  l.rUnCHECK("B");
  e.rClear();
  EXPECT_EQ(l.rGet(), "B\\==\\C");

  // Names compare without case or blanks, but accents count.
  l.rSet({"Alteração", "Pesquisa"});
  EXPECT_FALSE(l.rIsCHECKED("alteraçao"));
  l.rCHECK("ALTERAÇÃO");
  EXPECT_TRUE(l.rIsCHECKED(" alteração "));
  EXPECT_TRUE(l.rNotCHECKED("Pesquisa"));
  l.rParcialCHECK("pes");
  EXPECT_TRUE(l.rIsCHECKED("Pesquisa"));
}

TEST_F(EscolhasTest, SingleChoiceKeepsOneCheckThroughClicksAndLoads) {
  TCLB l(form);
  l.resize(200, 200);
  l.show();
  l.SoUM = true;
  l.SoUMesse = "C";
  l.rSet({"A", "B;ON", "C"});
  EXPECT_EQ(l.rGet(), "C");
  l.rClear();  // the fill's marks, not the default caption
  EXPECT_EQ(l.rGet(), "B");
  l.SoUMesse.clear();
  l.rSet({"A", "B", "C"});
  EXPECT_EQ(l.rGet(), "A");
  l.rMULTcheck("B\\==\\A");
  EXPECT_EQ(l.rGet(), "A");
  l.rParcialCHECK("");  // matches nothing, still unchecks all first
  EXPECT_EQ(l.rGet(), "");

  int geral = 0, doC = 0;
  l.ExecutarCHECK = [&] { ++geral; };
  l.rAddExecCLICK([&] { ++doC; }, "c");
  clicarMARCA(&l, 2);
  EXPECT_EQ(l.rGet(), "C");
  clicarMARCA(&l, 2);  // a click cannot leave the single choice empty
  EXPECT_EQ(l.rGet(), "C");
  clicarMARCA(&l, 0);
  EXPECT_EQ(l.rGet(), "A");
  EXPECT_EQ(geral, 3);
  EXPECT_EQ(doC, 2);
  l.rSet(ArrayString{});
  EXPECT_EQ(l.count(), 0);
}

TEST_F(EscolhasTest, HeaderItemsAreTitlesWithoutACheck) {
  TCLB l(form);
  l.resize(200, 200);
  l.show();
  l.rSet({"Clientes", "Nome", "Cidade;ON", "Produtos", "Código"});
  l.rCabecario({0, 3});
  EXPECT_TRUE(l.rIsCABECARIO(0));
  EXPECT_FALSE(l.item(0)->flags() & Qt::ItemIsUserCheckable);
  l.rCHECKall();
  EXPECT_EQ(l.rGet(), "Nome\\==\\Cidade\\==\\Código");
  clicarMARCA(&l, 3);
  EXPECT_EQ(l.rGet(), "Nome\\==\\Cidade\\==\\Código");
  l.rCabecario({3});
  EXPECT_FALSE(l.rIsCABECARIO(0));
  EXPECT_TRUE(l.item(0)->flags() & Qt::ItemIsUserCheckable);
}

TEST_F(EscolhasTest, FrameRegistersOnItsFormAndBuildsOnFirstResize) {
  TmultESCOLHA* m = criar<TmultESCOLHA>({{"ESCOLHERsoUM", true},
                                         {"InfoDIGITE", "Selecione  o  tipo  de  ARQUIVO;TipoARQUIVO;c;60;0;"},
                                         {"TITULO", "Tipo"},
                                         {"ListaESCOLHAs", TiposBANCO}});
  EXPECT_TRUE(m->CLB->SoUM);
  m->resize(300, 200);
  EXPECT_EQ(m->CLB->count(), TiposBANCO.size());
  EXPECT_EQ(m->CLB->rGet(), "FireBIRD");
  // Later changes of the list show only after rInicializacao.
  m->setListaESCOLHAs({"X", "Y"});
  m->resize(320, 200);
  EXPECT_EQ(m->CLB->count(), TiposBANCO.size());
  m->rInicializacao();
  EXPECT_EQ(m->CLB->rGet(), "X");

  ticks(3);
  const RegInfoControls& e = RICsys[m->CLB->NumRIC];
  EXPECT_EQ(e.Formulario, "frmTeste");
  EXPECT_EQ(e.Frame.data(), m);
  m->CLB->rCHECK("Y");
  EXPECT_TRUE(rUTILvalidarCONTROLES("frmTeste"));
  EXPECT_EQ(RICsys[m->CLB->NumRIC].Conteudo.AsString, "Y");

  // Enter moves on to the next entry of the form.
  TDigite* proximo = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 300});
  ticks(3);
  m->CLB->setFocus();
  tecla(m->CLB, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), proximo->ME);
}
