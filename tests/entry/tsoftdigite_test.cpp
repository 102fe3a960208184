// The lookup button's shared pop-up (its geometry by width kind and place on the screen,
// its search bar over fCliente, a "meDIGITADO" origin) and the lookup entry TSoftDIGITE
// (its name, the check against the lookup table, the open key, picks from the grid and
// from fixed rows) in an embedded Firebird file.
#include "app/fv1.h"
#include "core/estado/state.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tdbg.h"
#include "core/seguranca/scrambler.h"
#include "data/ttsandqs.h"
#include "entry/tdigite.h"
#include "entry/barra/tfrmgridbotao.h"
#include "entry/grade/tsg.h"
#include "entry/tsoftdigite.h"
#include "tests/entry/entrada_fixture.h"
#include "ui/controles/modelotextos.h"
#include "ui/impressao/impressao.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {

// Each line reads label;field;type;width;decimals. The search combos go by the labels, and the
// tests count on this order: four entries in the first combo, RAZ_SOCIAL in grid column 1.
const QStringList kColunas{"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;", "Contato;CONTATO;C;50;0;",
                           "Cadastro;CADASTRO;D;8;0;"};

// A user's double click on a cell of a view: a click, then the second one.
void cliqueDUPLO(QAbstractItemView* Vista, const QModelIndex& Celula) {
  // visualRect answers in viewport coordinates, so the events must go to the viewport and not to
  // the view itself.
  const QPoint p = Vista->visualRect(Celula).center();
  QTest::mouseClick(Vista->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(Vista->viewport(), Qt::LeftButton, {}, p);
}

// Fixture for the shared pop-up and its entries. A test that needs tables calls banco() or
// clientes() first, then builds its entries with entrada() and reads the bound grid back through
// numeros().
class LookupTest : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    IniciouSYS = SistemaRODANDO;
  }
  // The pop-up is shared by the tests, so it is closed here, and the data module goes before the
  // base fixture is taken down. A test that made no database has no module, and deleting a null
  // pointer does nothing.
  void TearDown() override {
    frmBOTAO()->close();
    delete fV1.data();
    EntradaTest::TearDown();
  }
  // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper; the
  // calling test goes on.
  void banco(const QString& tabela) {
    usarBANCO(tabela);
    ASSERT_TRUE(rCriarMODULOsDADOS());
  }
  // Clients 1 and 3 share both the contact RECIFE and a January date, while client 2 differs in
  // both. A filter on either column must therefore give 1 and 3.
  void clientes() {
    banco("fCliente");
    const char* linhas[][4] = {{"1", "ANA TENDA", "RECIFE", "2024-01-10"},
                               {"2", "BRUNO", "OLINDA", "2024-02-15"},
                               {"3", "CARLA", "RECIFE", "2024-01-20"}};
    // The number fills several places: client 2 gets the key U2, the record number 2 and the phone
    // 2-2, which the grid pick test expects. The texts go between quotes as they are, so none may
    // hold a quote.
    for (auto& l : linhas)
      sql(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL, CONTATO, "
                         "CADASTRO, FONE) VALUES ('U%1', %1, %1, '%2', '%3', '%4', '%1-%1')")
              .arg(l[0], l[1], l[2], l[3]));
  }
  // A lookup entry on the field of the definition, with the properties given.
  TSoftDIGITE* entrada(const QString& def, PropriedadesCONTROLE p = {}, QPoint onde = {8, 8}) {
    // The definition goes ahead of the caller's properties; p is a copy, so the caller's list
    // stays as it was.
    p.prepend({"InfoDIGITE", def});
    return criar<TSoftDIGITE>(p, onde);
  }
  // Reads every row of the grid's query in its order. A grid with no query and a query with no
  // rows both give an empty list.
  static QList<int> numeros(TDBG* g) {
    QList<int> r;
    TDataSet* d = g->QueryORIGEM ? g->QueryORIGEM->rDataSET() : nullptr;
    for (int l = 0; d && l < d->RecordCount(); ++l) r << d->ValorEM(l, d->FindField("NUM_CLIENTE")->Index()).toInt();
    return r;
  }
};

}  // namespace

TEST_F(LookupTest, ThePopUpTakesItsWidthAndPlaceFromTheButton) {
  IniciouSYS = 0;  // geometry only: the grid stays unbound
  form->resize(1000, 300);
  TSoftDIGITE* sd = entrada("Grupo;GRUPO;C;20;0;", {}, {8, 8});
  TfrmBOTAO* f = frmBOTAO();
  sd->Botao->rInicializacao();
  // The pop-up is 14 narrower than the form's 1000. Of its 986, the two pairs and the gap take 436
  // + 4 + 436 = 876, which leaves 110 for the rest of the bar.
  EXPECT_EQ(f->width(), 986);
  EXPECT_EQ(f->cbUM->width(), 436);
  EXPECT_EQ(f->meUM->width(), 436);
  EXPECT_TRUE(f->cbDOIS->isVisibleTo(f));
  EXPECT_EQ(f->cbDOIS->width(), 436);
  EXPECT_EQ(f->cbDOIS->x(), f->meUM->x() + 436 + 4);

  sd->resize(250, sd->height());
  // With the entry's own width, 250, the second pair is hidden and the first keeps 250 - 110 =
  // 140, the same 110 left over as in the wide form.
  sd->Botao->LARGURAfrmBOTAO = LarguraFRAME;
  sd->Botao->rInicializacao();
  EXPECT_EQ(f->width(), 250);
  EXPECT_FALSE(f->cbDOIS->isVisibleTo(f));
  EXPECT_EQ(f->cbUM->width(), 140);
  EXPECT_EQ(f->x(), sd->mapToGlobal(QPoint(0, 0)).x());
  EXPECT_EQ(f->y(), sd->mapToGlobal(QPoint(0, 0)).y() + sd->height());

  sd->Botao->TIPOdaCONSULTA = CALENDARIO;
  sd->Botao->rInicializacao();
  // The calendar keeps its own size although the entry is still 250 wide; its height of 244 is
  // what the last check subtracts.
  EXPECT_EQ(f->size(), QSize(200, 244));
  EXPECT_TRUE(f->mcCalendario->isVisibleTo(f));

  // Near the bottom of the screen the pop-up opens above the entry.
  const QRect tela = form->screen()->geometry();
  // The form's top is now 120 above the bottom edge, so 244 of calendar cannot fit under the
  // entry. The events are processed before the new position is read.
  form->move(0, tela.height() - 120);
  QApplication::processEvents();
  sd->Botao->rInicializacao();
  EXPECT_EQ(f->y(), sd->mapToGlobal(QPoint(0, 0)).y() - 244);
}

TEST_F(LookupTest, TheSearchBarFiltersRangesAndSaysWhatItMissed) {
  clientes();
  TSoftDIGITE* sd = entrada("Razão social;RAZ_SOCIAL;C;60;0;",
                            {{"CamposGRID", kColunas}, {"TabelaPESQUISA", "fCliente;oNUM_CLIENTE"}});
  QTest::mouseClick(sd->Botao, Qt::LeftButton);
  TfrmBOTAO* f = frmBOTAO();
  ASSERT_TRUE(f->isVisible());
  EXPECT_EQ(numeros(f->dbgBOTAO), (QList<int>{1, 2, 3}));
  EXPECT_EQ(f->cbUM->count(), 4);

  // Two date pairs on one column: a range, the dates in order.
  f->cbUM->setCurrentText("Cadastro");
  f->meUM->setText("01/01/24");
  f->cbDOIS->setCurrentText("Cadastro");
  f->meDOIS->setText("31/01/24");
  // Return in the first text box starts the search. The range keeps January, so client 2, dated
  // 15/02, drops out.
  QTest::keyClick(f->meUM, Qt::Key_Return);
  EXPECT_EQ(f->dbgBOTAO->ParamATUAL, (ArrayString{"01/01/24", "31/01/24"}));
  EXPECT_EQ(numeros(f->dbgBOTAO), (QList<int>{1, 3}));

  // A typed quote is only a character of the bound text.
  QTest::mouseClick(f->sbAtualizar, Qt::LeftButton);
  EXPECT_TRUE(f->meUM->text().isEmpty());
  f->cbUM->setCurrentText("Razão social");
  f->meUM->setText("O'NEIL");
  f->sbFiltroClick();
  EXPECT_TRUE(numeros(f->dbgBOTAO).isEmpty());

  // A quick search on two pairs that finds nothing names both labels.
  f->sbAtualizarClick();
  // Only the second combo is chosen again; the message below expects the first one to read Razão
  // social still.
  f->cbDOIS->setCurrentText("Contato");
  f->meUM->setText("ZZZ");
  f->meDOIS->setText("NATAL");
  QTest::mouseClick(f->sbBusca, Qt::LeftButton);
  // The whole list of messages is compared, so the filter above that found no O'NEIL must not have
  // left one.
  EXPECT_EQ(mensagens(), (QStringList{"Razão social ou Contato  NÃO  ENCONTRADO(a),  VEJA  SE  HÁ  UM  FILTRO  ATIVO,  "
                                      "TENTE  NOVAMENTE  ..."}));
}

TEST_F(LookupTest, ATypedTextFeedsAMeDigitadoOrigin) {
  clientes();
  TSoftDIGITE* sd = entrada("Razão social;RAZ_SOCIAL;C;60;0;", {{"CamposGRID", kColunas}, {"TIPOdaCONSULTA", GRIDdb}});
  sd->Botao->TabelaORIGEM = "Select * From fCliente Where CONTATO = :meDIGITADO Order BY NUM_CLIENTE";
  sd->Botao->MEpesquisa = sd->ME;
  sd->Botao->rInicializacao();
  // With nothing typed all three clients are expected, although no client has an empty CONTATO: an
  // empty entry must lift the condition, not compare with an empty text.
  EXPECT_EQ(numeros(frmBOTAO()->dbgBOTAO), (QList<int>{1, 2, 3}));
  sd->ME->setText("RECIFE");
  // The text is taken when the pop-up is prepared, so a new one counts only after another call.
  sd->Botao->rInicializacao();
  EXPECT_EQ(numeros(frmBOTAO()->dbgBOTAO), (QList<int>{1, 3}));
}

TEST_F(LookupTest, AnEntryIsNamedAfterItsFieldAndChecksTheLookupTable) {
  banco("fGrupo");
  sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_GRUPO, GRUPO) VALUES ('G1', 1, 1, 'TENDAS')");
  TSoftDIGITE* sd =
      entrada("Grupo;GRUPO;C;20;0;", {{"TabelaPESQUISA", "fGrupo;oGRUPO"}, {"ValidoSOjaCADASTRADO", true}});
  EXPECT_EQ(sd->objectName(), "sdGRUPO");
  EXPECT_EQ(sd->Botao->x(), sd->ME->x() + sd->ME->width() + 1);
  struct Caso {
    const char* texto;
    bool notEMPTY;
    bool ok;
  };
  // A stored group passes and an unknown one fails; an empty text passes unless the entry must be
  // filled.
  for (const Caso& c :
       {Caso{"TENDAS", false, true}, Caso{"LONAS", false, false}, Caso{"", false, true}, Caso{"", true, false}}) {
    sd->ME->Not_EMPTY = c.notEMPTY;
    sd->ME->setText(c.texto);
    // The exit reports through this global flag, so it is raised before each case; otherwise one
    // refusal would carry over to the next.
    ExitOKsys = true;
    sd->ME->rExit();
    EXPECT_EQ(ExitOKsys, c.ok) << c.texto << " " << c.notEMPTY;
  }
  // An origin whose index does not begin with the entry's field checks nothing.
  sd->Botao->TabelaORIGEM = "fGrupo;oNUM_GRUPO";
  sd->ME->setText("LONAS");
  ExitOKsys = true;
  sd->ME->rExit();
  EXPECT_TRUE(ExitOKsys);
}

TEST_F(LookupTest, AnEntryGoneBeforeTheNextTickIsNotCalledBack) {
  // Built, an entry hands its second button the second grid's columns at the next tick;
  // one destroyed before that tick must not be called.
  const QStringList campos{"Grupo;GRUPO;C;20;0;"};
  // The surviving pair proves that the tick does deliver the columns. Without it, the empty list
  // of the other button would prove nothing.
  auto* viva = new TBotao(form);
  auto* sd = new TSoftDIGITE(form);
  sd->BOTAO2 = viva;
  sd->CamposGRIDii = campos;
  auto* fora = new TBotao(form);
  auto* sdFORA = new TSoftDIGITE(form);
  sdFORA->BOTAO2 = fora;
  sdFORA->CamposGRIDii = campos;
  // Only the entry is destroyed; its button stays alive, so its columns can still be read after
  // the ticks.
  delete sdFORA;
  ticks(2);
  EXPECT_EQ(viva->CamposGRID, campos);
  EXPECT_TRUE(fora->CamposGRID.isEmpty());
}

TEST_F(LookupTest, TheOpenKeyDropsThePopUpDown) {
  TSoftDIGITE* sd = entrada("Grupo;GRUPO;C;20;0;", {{"TIPOdaCONSULTA", CALENDARIO}});
  sd->ME->setFocus();
  QTest::keyClicks(sd->ME, "AB");
  EXPECT_FALSE(frmBOTAO()->isVisible());
  QTest::keyClicks(sd->ME, "+");
  EXPECT_TRUE(frmBOTAO()->isVisible());
  frmBOTAO()->close();
  // With no open keys set, the plus that opened the pop-up a moment ago must do nothing.
  sd->KeyOB.clear();
  QTest::keyClicks(sd->ME, "+-");
  EXPECT_FALSE(frmBOTAO()->isVisible());
}

TEST_F(LookupTest, AGridPickFillsTheFormsEntries) {
  clientes();
  TSoftDIGITE* sd = entrada("Razão social;RAZ_SOCIAL;C;60;0;",
                            {{"CamposGRID", kColunas}, {"TabelaPESQUISA", "fCliente;oNUM_CLIENTE"}});
  auto* contato = criar<TDigite>({{"InfoDIGITE", "Contato;CONTATO;C;50;0;"}}, {8, 80});
  auto* fone = criar<TDigite>({{"InfoDIGITE", "Fone;FONE;C;32;0;"}}, {8, 140});
  ticks(3);  // the entries learn their form's name
  // An empty list fills every entry whose field the record has, even FONE, which is no grid
  // column. Naming CONTATO leaves the phone empty, while the picked entry still gets its own text.
  for (const QString& preenche : {QString(), QStringLiteral("CONTATO")}) {
    sd->ME->CamposPESQsPREENCHE = preenche;
    contato->ME->clear();
    fone->ME->clear();
    QTest::mouseClick(sd->Botao, Qt::LeftButton);
    TDBG* g = frmBOTAO()->dbgBOTAO;
    // Model rows count from 0, so row 1 is client 2, BRUNO.
    g->setCurrentIndex(g->model()->index(1, 1));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->currentIndex()).center());
    EXPECT_FALSE(frmBOTAO()->isVisible());
    EXPECT_EQ(sd->ME->text(), "BRUNO");
    EXPECT_EQ(contato->ME->text(), "OLINDA");
    EXPECT_EQ(fone->ME->text(), preenche.isEmpty() ? "2-2" : "") << preenche.toStdString();
  }
}

TEST_F(LookupTest, APickFromFixedRowsPutsItsTextIn) {
  TSoftDIGITE* sd = entrada(
      "Pagamento;FORMA_PAGTO;C;20;0;",
      {{"TIPOdaCONSULTA", GRIDstring}, {"ClearVALUEsg", QStringList{"A VISTA;", "OUTROs;", "30, 60, 90, D.D;"}}});
  QTest::mouseClick(sd->Botao, Qt::LeftButton);
  TfrmBOTAO* f = frmBOTAO();
  ASSERT_TRUE(f->sgBOTAO->isVisibleTo(f));
  EXPECT_EQ(f->sgBOTAO->ColCount(), 2);
  // Grid rows count from 1 here, so row 3 is the third line. Its commas stay in the text, as only
  // the semicolon ends a value.
  for (int linha : {3, 2}) {
    f->sgBOTAO->rSelecionar(1, linha);
    f->rSGclick(f->sgBOTAO);
    EXPECT_EQ(sd->ME->text(), linha == 3 ? "30, 60, 90, D.D" : "OUTROs");
  }
}

TEST_F(LookupTest, TheStringGridPopUpBuildsColumnsFromLinesAndClosesOnEnter) {
  rCriarPOPUPsBOTAO();
  TfrmSTRINGgridBOTAO* f = frmSTRINGgridBOTAO();
  int escolhas = 0;
  // Each line gives title;width;values and fills one column after the numbering column 0, hence
  // four columns for three lines. The middle line has no semicolon, so its column stays blank,
  // title included.
  f->rIniStringGRID({"Prazo;10;A VISTA;30 DIAS", "só título", "Obs;5;X"}, {10, 10}, 300,
                    TIPOprocedureMETHOD(f, [&] { ++escolhas; }));
  const TModeloTEXTOs* m = TModeloTEXTOs::rDe(f->StringGrid);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->rowCount(), 8);
  EXPECT_EQ(m->columnCount(), 4);
  EXPECT_EQ(m->rTexto(0, 1), "Prazo");
  EXPECT_EQ(m->rTexto(2, 1), "30 DIAS");
  EXPECT_EQ(m->rTexto(1, 3), "X");
  EXPECT_EQ(m->rTexto(2, 2), "");
  EXPECT_EQ(m->rTexto(0, 2), "");
  EXPECT_EQ(m->rTexto(1, 0), " 1");
  EXPECT_EQ(f->StringGrid->columnWidth(1), rUTILlarguraTEXTO(f->StringGrid->font(), 10));
  EXPECT_EQ(f->StringGrid->columnWidth(3), rUTILlarguraTEXTO(f->StringGrid->font(), 5));
  f->show();
  // An ordinary key must not count as a choice; Return calls the procedure once and closes the
  // window, which is why it is shown again before the double click.
  QTest::keyClick(f->StringGrid, Qt::Key_A);
  EXPECT_EQ(escolhas, 0);
  QTest::keyClick(f->StringGrid, Qt::Key_Return);
  EXPECT_EQ(escolhas, 1);
  EXPECT_FALSE(f->isVisible());
  f->show();
  const QModelIndex celula = f->StringGrid->model()->index(2, 1);
  cliqueDUPLO(f->StringGrid, celula);
  EXPECT_EQ(escolhas, 2);
  EXPECT_FALSE(f->isVisible());
}

TEST_F(LookupTest, StoredRecordsOfATableFillTheFormFromTheRecentList) {
  rCriarPOPUPsBOTAO();
  auto* razao = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}}, {8, 8});
  auto* contato = criar<TDigite>({{"InfoDIGITE", "Contato;CONTATO;C;50;0;"}}, {8, 60});
  ticks(3);
  QDir().mkpath(DirTEXTOsys);
  // Writes one stored record, scrambled: field and value alternate between separators, and a
  // longer separator ends the record, so the text after it must not reach the form.
  auto gravar = [](const QString& nome, const QString& registro) {
    QFile f(QDir(DirTEXTOsys).filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rUTILembaralhar(registro + "\\==\\\\/\\/\\" + "resto", true).toUtf8());
  };
  const QString base = "w" + rNumeroBASE36("fCliente");
  // Z is 35 in base 36, so Z1 is 35 × 36 + 1 = 1261.
  EXPECT_EQ(rNumeroBASE36("Z1"), "1261");
  gravar(base + "1.txt", "RAZ_SOCIAL\\==\\ANTIGA\\==\\CONTATO\\==\\PEDRO");
  gravar(base + "2.txt", "RAZ_SOCIAL\\==\\NOVA\\==\\CONTATO\\==\\MARIA");
  TTsAndQs tq;
  tq.NOMEdaTABELAsys = "fCliente";
  TfrmDBgridBOTAO* f = frmDBgridBOTAO();
  f->rIniDBgrid(form->objectName(), "CONTATO", 400, {}, &tq, {"Razão social;RAZ_SOCIAL;C;60;0;"});
  ASSERT_EQ(f->STRregistros.size(), 2);
  const TModeloTEXTOs* m = TModeloTEXTOs::rDe(f->sgUltimosREG);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->rowCount(), 2);
  // The file with the higher number comes first, so the list runs from the newest record to the
  // oldest.
  EXPECT_EQ(m->rTexto(0, 1), "NOVA");
  EXPECT_EQ(m->rTexto(1, 1), "ANTIGA");
  EXPECT_EQ(m->rTexto(0, 0), "");
  EXPECT_EQ(f->sgUltimosREG->columnWidth(1), f->DBgridBOTAO->columnWidth(0));
  f->sgUltimosREG->setCurrentIndex(m->index(0, 1));
  f->sgUltimosREGDblClick();
  // The record also carries RAZ_SOCIAL, but only CONTATO was named when the grid was set up, so
  // the other entry must stay empty.
  EXPECT_EQ(contato->ME->text(), "MARIA");
  EXPECT_TRUE(razao->ME->text().isEmpty());
  // A double click on the older row loads that one.
  f->show();
  cliqueDUPLO(f->sgUltimosREG, m->index(1, 1));
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(contato->ME->text(), "PEDRO");
  EXPECT_TRUE(razao->ME->text().isEmpty());
}
