// The music programme form driven as the office uses it: the celebration filling the
// ceremony grids, the record saved and loaded by order number (also docked into another
// form's page), the grouped printout and the files handed to the DJ's e-mail.
#include "app/menuprincipal.h"
#include "business/correio/tfrmdadosemail.h"
#include "business/eventos/tfrmmusicas.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tcb.h"
#include "entry/combos/tcomboselectmf.h"
#include "entry/combos/tdigcombo.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tsoftdigite.h"
#include "entry/tsoftmemo.h"
#include "reports/relgrupo.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/formularios.h"
#include "tests/support/itemmenu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives the music programme form against a test database made anew for each test. A programme is
// one FMUSICAS row plus its rows in FCERIMONIA1, FCERIMONIA2 and FESTILOMUSICAL, tied together by
// PEDIDO. Choosing a celebration fills the moments and captions, saving writes the rows, and
// loading by order number brings them back for the printout and the e-mail files. The helpers open
// the form, work its selection combo, read a grid column and store a sample programme. Tests reach
// the form through the global frmMUSICAs, so it has to be opened before it is used.
class Musicas : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    // The fixed date reaches the printout: its heading is expected to read "Quinta, 1 de Março de
    // 2018", so changing the date here breaks that test.
    DataSYS = dtFromQDate(QDate(2018, 3, 1));
    TerminalSYS = QStringLiteral("ESTACAO1");
    banco = std::make_unique<BancoDECLARADO>(QStringList{"fAutoCod", "fMUSICAs", "fCerimonia1", "fCerimonia2",
                                                         "fEstiloMUSICAL", "fPedi", "fCliente", "fPessoas", "fEmpresa"},
                                             QList<TabelasLIST>{}, QStringLiteral("musicas.fdb"));
    // A fatal failure in SetUp makes the framework skip the test body but still run TearDown, so
    // the teardown has to cope with a half-made fixture.
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
    rInstalarNEGOCIO();
  }
  // The order matters: the base class is torn down first, then the object behind fV1, and the
  // database goes last, so that it outlives both.
  void TearDown() override {
    SistemaTest::TearDown();
    delete fV1.data();
    banco.reset();
  }

  QStringList linhas(const QString& s) const { return banco->linhas(s); }
  void sql(const QString& s, const QVariantList& v = {}) { banco->sql(s, v); }

  TfrmMUSICAs* abrir() {
    rShowMUSICAs();
    ticks(3);
    return frmMUSICAs;
  }
  // Chooses the option from the selection's open list with a click.
  static void escolher(TfrmMUSICAs* f, const QString& Opcao) {
    TCB* cb = f->dcSELECAO->CB;
    const int i = cb->findText(Opcao);
    // A fatal assertion in this helper leaves only the helper. The calling test goes on with the
    // old selection, so later failures there may simply follow from this one.
    ASSERT_GE(i, 0) << Opcao.toStdString();
    cb->setFocus();
    cb->showPopup();
    QAbstractItemView* v = cb->view();
    const QModelIndex m = v->model()->index(i, cb->modelColumn(), cb->rootModelIndex());
    // A row outside the visible part of the list has a rectangle outside the viewport, and a click
    // at its centre would hit nothing.
    v->scrollTo(m);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(m).center());
    ASSERT_EQ(cb->currentText(), cb->itemText(i));
  }
  // Types a selection key by key over what the combo held and leaves it for the next entry.
  static void digitar(TfrmMUSICAs* f, const QString& Texto) {
    TCB* cb = f->dcSELECAO->CB;
    f->activateWindow();
    // Focus changes reach a widget only in the active window, and this helper depends on the combo
    // losing the focus at its end.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    cb->setFocus();
    cb->lineEdit()->selectAll();
    QTest::keyClick(cb->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(cb->lineEdit(), Texto);
    // Moving to the reception memo is what leaves the combo. The tests expect the typed selection
    // to take effect at that point and not key by key.
    f->dmRECEPCAO->MEMO->setFocus();
  }
  static QStringList coluna(TDigSG* g, const char* Campo, int Linhas) {
    QStringList r;
    // RowINI is the first row read and i counts from it, so Linhas = 3 reads RowINI, RowINI + 1
    // and RowINI + 2. Blank cells stay in the list as empty strings, which keeps positions
    // comparable.
    for (int i = 0; i < Linhas; ++i) r << g->SG->rGetCELL(g->SG->RowINI + i, QString::fromLatin1(Campo));
    return r;
  }
  // A stored programme of order 57 for client 7, DJ 12.
  void programa(const QString& Selecao = "CASAMENTO RELIGIOSO") {
    sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, FANTASIA) VALUES (7, 'FESTAS LTDA', 'FESTANCA')");
    // Only the selection varies between tests. COQUETEL is stored empty, and the DJ is stored as
    // the combo shows him, number and name in one text.
    sql("INSERT INTO FMUSICAS (PEDIDO, SELECAO, NUM_CLIENTE, RAZ_SOCIAL, LOCALDOEVENTO, DATAINI, DATAFIM, HORAINICIO, "
        "HORAFIM, RECEPCAO, COQUETEL, DJ, OBSERVACAO, IDENTIFICADORUNIVERSAL) VALUES ('57', ?, 7, 'FESTAS LTDA', "
        "'SALAO AZUL', '2018-03-10', '2018-03-11', '2000', '0300', 'JAZZ', '', '12 · JOÃO', 'CHEGAR CEDO', 'U57')",
        {Selecao});
    sql("INSERT INTO FCERIMONIA1 (PEDIDO, MOMENTO, MUSICA) VALUES ('57', 'MINHA ENTRADA', 'CANON')");
    // This moment has no song, and neither has the style "ANOS 70" below. Loading must bring the
    // moment back, while the printout must leave both out.
    sql("INSERT INTO FCERIMONIA1 (PEDIDO, MOMENTO, MUSICA) VALUES ('57', 'ALIANÇAS', '')");
    sql("INSERT INTO FCERIMONIA2 (PEDIDO, MOMENTO, MUSICA) VALUES ('57', 'VALSA TODOS', 'DANUBIO AZUL')");
    sql("INSERT INTO FESTILOMUSICAL (PEDIDO, ESTILOMUSICAL, MUSICA) VALUES ('57', 'ANOS 70', '')");
    sql("INSERT INTO FESTILOMUSICAL (PEDIDO, ESTILOMUSICAL, MUSICA) VALUES ('57', 'FUNK', 'PANCADAO')");
  }

  std::unique_ptr<BancoDECLARADO> banco;
};

}  // namespace

// The form is built on the stack and never shown, so this checks its construction against the
// declared controls without the menu or the global form.
TEST_F(Musicas, TheFormBuildsFromItsDeclaration) {
  TfrmMUSICAs f;
  rConferirFORMULARIO(&f, TfrmMUSICAs::rControles());
}

TEST_F(Musicas, TheMainMenuOpensTheForm) {
  QMenuBar barra;
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  QAction* a = rItemDOmenu(&barra, {"Cadastros", "MUSICAs"});
  ASSERT_TRUE(a);
  a->trigger();
  ticks(3);
  ASSERT_TRUE(frmMUSICAs);
  EXPECT_TRUE(frmMUSICAs->isVisible());
  EXPECT_EQ(frmMUSICAs->windowTitle(), "Manipulando  o  cadastro  de  MUSICAs");
  EXPECT_EQ(frmMUSICAs->size(), QSize(604, 648));
  // No box at all: neither "not available" nor a failing list.
  for (const auto& p : boxes.requests()) ADD_FAILURE() << p.text.toStdString();
  // The styles stand in their column from the start, in their order.
  EXPECT_EQ(coluna(frmMUSICAs->dsgEstiloMUSICAL, "EstiloMUSICAL", 17), TfrmMUSICAs::EstilosMUSICAIs);
}

TEST_F(Musicas, TheCelebrationWritesTheMomentsAndTheCaptions) {
  TfrmMUSICAs* f = abrir();
  TDigSG *g1 = f->dsgCERIMONIAL1, *g2 = f->dsgCERIMONIAL2;
  // Each grid gets a song on a different row before any choice is made: "CANON" on the first row
  // of grid one, "BOLO" on the second row of grid two. They show whether a choice touches the song
  // column.
  g1->SG->rSetCELL(g1->SG->RowINI, "MUSICA", "CANON");
  g2->SG->rSetCELL(g2->SG->RowINI + 1, "MUSICA", "BOLO");

  escolher(f, "Casamento Religioso");
  EXPECT_EQ(f->rTituloCERIMONIAL1(), "Cerimonial  religioso");
  EXPECT_EQ(f->rTituloCERIMONIAL2(), "Cerimonial  no  salão");
  EXPECT_EQ(coluna(g1, "MOMENTO", 7),
            (QStringList{"CORTEJO / PADRINHOS", "ENTRADA DOS NOIVOS", "ENTRADA PAGEM / DAMINHA", "ENTRADA DA NOIVA",
                         "ALIANÇAS", "SAÍDA DOS NOIVOS", ""}));
  EXPECT_EQ(coluna(g2, "MOMENTO", 6), (QStringList{"ENTRADA DOS NOIVOS", "CORTE DO BOLO E BRINDE", "DANÇA DOS NOIVOS",
                                                   "VALSA PAIS E PADRINHOS", "VALSA TODOS", "RETROSPECTIVA"}));
  // Songs already typed stay where they are.
  EXPECT_EQ(g1->SG->rGetCELL(g1->SG->RowINI, "MUSICA"), "CANON");
  EXPECT_EQ(g2->SG->rGetCELL(g2->SG->RowINI + 1, "MUSICA"), "BOLO");

  escolher(f, "Bodas");
  EXPECT_EQ(f->rTituloCERIMONIAL1(), "Cerimônia / Discurso");
  EXPECT_EQ(f->rTituloCERIMONIAL2(), "Cerimônia / Discurso");
  // Only the first five moments are written; the sixth stays from before.
  EXPECT_EQ(coluna(g1, "MOMENTO", 6), (QStringList{"ENTRADA DO CASAL", "CORTE DO BOLO E BRINDE", "VALSA DO CASAL",
                                                   "VALSA TODOS", "RETROSPECTIVA", "SAÍDA DOS NOIVOS"}));
  EXPECT_EQ(g1->SG->rGetCELL(g1->SG->RowINI, "MUSICA"), "CANON");
  // "Bodas" has no moments for the second grid, so that grid is emptied whole, "BOLO" included,
  // while the first grid keeps "CANON". QStringList(6) is six null strings, which compare equal to
  // empty cells.
  EXPECT_EQ(coluna(g2, "MOMENTO", 6), QStringList(6));
  EXPECT_EQ(g2->SG->rGetCELL(g2->SG->RowINI + 1, "MUSICA"), "");

  // "Aniversário" after "Debutante" overwrites the first three moments only.
  escolher(f, "Debutante");
  escolher(f, "Aniversário");
  // The list of "Debutante" reached row eleven. Rows 1 to 3 now hold the moments of "Aniversário"
  // and rows 4 to 11 are left from "Debutante", which is why "PARABÉNS", "CORTE DO BOLO E BRINDE"
  // and "RETROSPECTIVA" each appear twice.
  EXPECT_EQ(coluna(g1, "MOMENTO", 12),
            (QStringList{"PARABÉNS", "CORTE DO BOLO E BRINDE", "RETROSPECTIVA", "VALSA COM O PAI",
                         "VALSA COM O PADRINHO", "VALSA COM O PRINCIPE", "HOMENAGENS", "PARABÉNS",
                         "CORTE DO BOLO E BRINDE", "ENTREGA DAS LEMBRANCINHAS", "RETROSPECTIVA", ""}));

  // "Empresarial" clears both grids; a free text changes only the captions.
  escolher(f, "Casamento Religioso");
  digitar(f, "FORMATURA");
  EXPECT_EQ(f->rTituloCERIMONIAL1(), "Cerimônia / Discurso");
  EXPECT_EQ(g1->SG->rGetCELL(g1->SG->RowINI, "MOMENTO"), "CORTEJO / PADRINHOS");
  // A listed option without moments empties the grids, unlike the free text just before it, which
  // left "CORTEJO / PADRINHOS" in place.
  escolher(f, "Empresarial");
  EXPECT_EQ(coluna(g1, "MOMENTO", 6), QStringList(6));
  EXPECT_EQ(coluna(g2, "MOMENTO", 6), QStringList(6));
}

TEST_F(Musicas, SavedAndLoadedByOrderKeepingTheStoredMoments) {
  TfrmMUSICAs* f = abrir();
  f->dPEDIDO->ME->rSet("31");
  escolher(f, "Casamento Religioso");
  f->dsgCERIMONIAL1->SG->rSetCELL(f->dsgCERIMONIAL1->SG->RowINI, "MUSICA", "CANON");
  // Offset 7 is the eighth style row, "FUNK". The query after the save expects the song beside
  // that name.
  f->dsgEstiloMUSICAL->SG->rSetCELL(f->dsgEstiloMUSICAL->SG->RowINI + 7, "MUSICA", "PANCADAO");
  f->dmRECEPCAO->MEMO->setPlainText("JAZZ");
  ASSERT_TRUE(f->EpcaBARRA1->rSalvar(false, false, false));
  // UPPER keeps the check independent of the letter case in which the chosen text is stored.
  EXPECT_EQ(linhas("SELECT PEDIDO, UPPER(SELECAO), RECEPCAO FROM FMUSICAS"),
            QStringList{"31|CASAMENTO RELIGIOSO|JAZZ"});
  EXPECT_TRUE(
      linhas("SELECT MOMENTO, MUSICA FROM FCERIMONIA1 WHERE PEDIDO = '31'").contains("CORTEJO / PADRINHOS|CANON"));
  EXPECT_TRUE(linhas("SELECT ESTILOMUSICAL, MUSICA FROM FESTILOMUSICAL WHERE PEDIDO = '31'").contains("FUNK|PANCADAO"));

  // A stored programme loads as it was: the captions follow its selection, the moments
  // are the stored ones, not the selection's list.
  programa();
  f->EpcaBARRA1->rClear();
  // Clearing the form does not leave the styles column blank: the first style is back at once,
  // ready for a new programme.
  EXPECT_EQ(f->dsgEstiloMUSICAL->SG->rGetCELL(f->dsgEstiloMUSICAL->SG->RowINI, "EstiloMUSICAL"), "BOLERO / DANÇAR A 2");
  ASSERT_TRUE(rCarregarMUSICAs(f, "57"));
  EXPECT_EQ(f->rTituloCERIMONIAL1(), "Cerimonial  religioso");
  EXPECT_EQ(f->rTituloCERIMONIAL2(), "Cerimonial  no  salão");
  // Had the selection refilled the grid after the load, the first row would read "CORTEJO /
  // PADRINHOS". The third row is blank because the sample programme stores two moments.
  EXPECT_EQ(coluna(f->dsgCERIMONIAL1, "MOMENTO", 3), (QStringList{"MINHA ENTRADA", "ALIANÇAS", ""}));
  EXPECT_EQ(f->dcSELECAO->CB->currentText(), "CASAMENTO RELIGIOSO");
  EXPECT_EQ(f->csmfDJ->rAsString(), "12 · JOÃO");
  // An order without a programme leaves nothing of the one before: a save then stores
  // nothing under the new order.
  EXPECT_FALSE(rCarregarMUSICAs(f, "58"));
  EXPECT_EQ(f->dPEDIDO->ME->rTexto().trimmed(), "");
  EXPECT_EQ(f->csmfDJ->rAsString(), "");
  EXPECT_EQ(f->dcSELECAO->CB->currentText(), "");
  EXPECT_EQ(coluna(f->dsgCERIMONIAL1, "MUSICA", 2), QStringList(2));
  EXPECT_EQ(f->rTituloCERIMONIAL1(), "Cerimônia / Discurso");
  // The failed load emptied the order entry too, so the number is set again before saving. The
  // result of rSalvar is ignored: whether or not a row is written, it must carry nothing from
  // order 57.
  f->dPEDIDO->ME->rSet("58");
  f->EpcaBARRA1->rSalvar(false, false, false);
  EXPECT_FALSE(linhas("SELECT MUSICA FROM FCERIMONIA1 WHERE PEDIDO = '58'").contains("CANON"));
  EXPECT_FALSE(linhas("SELECT DJ FROM FMUSICAS WHERE PEDIDO = '58'").contains("12 · JOÃO"));
}

TEST_F(Musicas, TypingACelebrationKeepsWhatWasEnteredUntilItIsChosen) {
  TfrmMUSICAs* f = abrir();
  TDigSG* g2 = f->dsgCERIMONIAL2;
  g2->SG->rSetCELL(g2->SG->RowINI + 1, "MUSICA", "BOLO");
  // On the way to "CASAMENTO RELIGIOSO" the combo reads "CASAMENTO", whose second grid
  // is empty: nothing is cleared before the choice is left.
  digitar(f, "casamento religioso");
  EXPECT_EQ(f->dcSELECAO->CB->currentText(), "CASAMENTO RELIGIOSO");
  EXPECT_EQ(f->rTituloCERIMONIAL1(), "Cerimonial  religioso");
  EXPECT_EQ(g2->SG->rGetCELL(g2->SG->RowINI, "MOMENTO"), "ENTRADA DOS NOIVOS");
  EXPECT_EQ(g2->SG->rGetCELL(g2->SG->RowINI + 1, "MUSICA"), "BOLO");
  // Coming back and leaving without another choice changes nothing.
  g2->SG->rSetCELL(g2->SG->RowINI, "MOMENTO", "ENTRADA");
  // Retyping the same text passes through an empty combo and through partial names. The moment was
  // changed to "ENTRADA" just before, so a refill from the list would show up as "ENTRADA DOS
  // NOIVOS".
  digitar(f, "CASAMENTO RELIGIOSO");
  EXPECT_EQ(g2->SG->rGetCELL(g2->SG->RowINI, "MOMENTO"), "ENTRADA");
}

TEST_F(Musicas, AnOrdersProgrammeShowsOnItsMusicPageApartFromTheMenusForm) {
  programa("Bodas");
  // The menu's form is opened first, so that docking happens while a global form already exists
  // and would show if it borrowed that one.
  TfrmMUSICAs* menu = abrir();
  QTabWidget hospede;
  hospede.setObjectName("frmHOSPEDE");
  auto* pagina = new QWidget;
  // addTab makes the tab widget the owner of the page, and the docked form is a child of the page,
  // so both are destroyed with hospede when the test ends.
  hospede.addTab(pagina, "     MUSICAs     ");
  hospede.resize(800, 700);
  hospede.show();
  // The caller holds the docked form in this QPointer, which turns null by itself if the form is
  // destroyed. Passing it again is how the second call finds the form already made.
  QPointer<TfrmMUSICAs> docado;
  rDockMUSICAs(docado, pagina);
  ticks(3);
  ASSERT_TRUE(docado);
  EXPECT_NE(docado.data(), menu);
  EXPECT_EQ(docado->parentWidget(), pagina);
  rDockMUSICAs(docado, pagina);  // a second activation keeps the same form
  EXPECT_EQ(pagina->findChildren<TfrmMUSICAs*>().size(), 1);

  ASSERT_TRUE(rCarregarMUSICAs(docado, "57"));
  EXPECT_EQ(docado->dPEDIDO->ME->rTexto().trimmed(), "57");
  EXPECT_EQ(docado->dmOBSERVACAO->MEMO->toPlainText(), "CHEGAR CEDO");
  EXPECT_EQ(docado->dsgCERIMONIAL2->SG->rGetCELL(docado->dsgCERIMONIAL2->SG->RowINI, "MUSICA"), "DANUBIO AZUL");
  // The menu's form is another form: it did not load anything.
  EXPECT_EQ(menu->dPEDIDO->ME->rTexto().trimmed(), "");
  EXPECT_EQ(menu->dmOBSERVACAO->MEMO->toPlainText(), "");
}

TEST_F(Musicas, ThePrintoutListsTheDJLinesAndOnlyTheRowsWithASong) {
  programa();
  TfrmMUSICAs* f = abrir();
  // Nothing stored for the order (or no order): nothing printed, no message.
  for (const char* pedido : {"", "58"}) {
    SCOPED_TRACE(pedido);
    boxes.clear();
    f->dPEDIDO->ME->rSet(pedido);
    EXPECT_FALSE(f->rProcessamento());
    f->rVideo();
    EXPECT_TRUE(boxes.requests().isEmpty());
  }

  ASSERT_TRUE(rCarregarMUSICAs(f, "57"));
  boxes.clear();
  f->rVideo();
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests().first().kind, "preview");
  EXPECT_EQ(boxes.requests().first().caption, "Lista  de  Escolha  de  Musicas .. Pedido 57");

  // The reference points into the report owned through the form, so f must stay alive while it is
  // read. Texts are gathered from every page, which keeps the checks independent of where a page
  // breaks.
  const TRelatorioMOTOR& r = f->RelGRUPO->qrQuickREP;
  QStringList textos;
  for (const TPaginaDESENHO& p : r.Paginas) textos += p.rTextos();
  // The meal headings are expected even without text: "Coquetel" is stored empty, and "Almoço" and
  // "Jantar" are not given at all. Leaving out applies to grid rows without a song, not to these
  // headings.
  const QStringList esperados{"DJ - 12 · JOÃO",
                              "Observações para o DJ",
                              "CHEGAR CEDO",
                              "Recepção",
                              "JAZZ",
                              "Coquetel",
                              "Almoço",
                              "Jantar",
                              "Cerimonial  religioso",
                              "MINHA ENTRADA",
                              "CANON",
                              "Cerimonial  no  salão",
                              "VALSA TODOS",
                              "DANUBIO AZUL",
                              "Pista de dança",
                              "FUNK",
                              "PANCADAO"};
  for (const QString& t : esperados) EXPECT_TRUE(textos.contains(t)) << t.toStdString();
  // Each column holds its texts whole.
  for (const TPaginaDESENHO& p : r.Paginas)
    for (const TItemDESENHO& i : p.Itens)
      if (esperados.contains(i.Texto) && i.Tipo == TTipoELEMENTO::TextoDADO) {
        // The width is measured with the item's own font, so a change of font or of column width
        // that would cut a text fails here. Only data texts are measured, not headings.
        EXPECT_LE(TRelatorioMOTOR::rLarguraTEXTO(i.Fonte, i.Texto), i.Area.width()) << i.Texto.toStdString();
      }
  // A ceremony moment and a style without a song are left out.
  EXPECT_FALSE(textos.contains("ALIANÇAS"));
  EXPECT_FALSE(textos.contains("ANOS 70"));
  // The line joins the client's number, RAZ_SOCIAL and FANTASIA. The last of these is not in the
  // FMUSICAS row, which is why the sample programme also stores a client.
  EXPECT_EQ(f->RelGRUPO->qrlEmpresa->Texto, "Cliente 7 .. FESTAS LTDA .. FESTANCA");
  // Only the start of the line is compared, so whatever follows the date is left open.
  EXPECT_TRUE(f->RelGRUPO->qrlDataHORA->Texto.startsWith(
      "Lista  de  Escolha  de  Musicas .. CASAMENTO RELIGIOSO .. Quinta, 1 de Março de 2018"))
      << f->RelGRUPO->qrlDataHORA->Texto.toStdString();
  // The dates are turned to day/month/year, while the hours print as stored: "2000" stays without
  // a colon.
  EXPECT_TRUE(textos.contains(
      "Local do EVENTO SALAO AZUL  .. Periodo de 10/03/2018 a 11/03/2018 .. Inicio 2000  termino 0300"));
}

TEST_F(Musicas, TheDJsAddressIsTheFirstLineOfHisStaffRow) {
  const QString nbsp3(3, QChar(0x00A0));
  sql("INSERT INTO FPESSOAS (NUM_FUNCIONARIO, NOME, CARGO, EMAIL) VALUES (12, 'JOÃO', 'DJ', ?)",
      {nbsp3 + "joao@dj.com" + nbsp3 + "outro@dj.com"});
  sql("INSERT INTO FPESSOAS (NUM_FUNCIONARIO, NOME, CARGO, EMAIL) VALUES (13, 'ANA', 'DJ', '')");
  // The number in front finds the staff row, with or without the name after it. An empty address,
  // a number with no row, an empty text and a name without a number all give an empty result, not
  // an error.
  const struct {
    const char* dj;
    const char* email;
  } casos[] = {{"12 · JOÃO", "joao@dj.com"},
               {"12", "joao@dj.com"},
               {"13 · ANA", ""},
               {"99 · NINGUEM", ""},
               {"", ""},
               {"JOÃO", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(TfrmMUSICAs::rEmailDJ(QString::fromUtf8(c.dj)), QString::fromUtf8(c.email)) << c.dj;
}

TEST_F(Musicas, TheEmailStepWritesThePdfAndPictureAfterClearingOlderMusicFiles) {
  programa();
  sql("INSERT INTO FPESSOAS (NUM_FUNCIONARIO, NOME, CARGO, EMAIL) VALUES (12, 'JOÃO', 'DJ', 'joao@dj.com')");
  QDir pasta(QDir(DirSYS).filePath("EMAILs"));
  ASSERT_TRUE(pasta.mkpath("."));
  // Three names belong to an older programme and must go, whatever their extension or page suffix.
  // "Orcamento-9.PDF" stands for the other files that share the folder and must stay.
  for (const char* velho : {"Musicas-3.PDF", "Musicas-3.JPG", "Musicas-3_0002.WMF", "Orcamento-9.PDF"}) {
    // Opening for writing creates an empty file. The QFile closes it at the end of each turn, so
    // no handle is left open when the form clears the folder.
    QFile a(pasta.filePath(velho));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
  }
  TfrmMUSICAs* f = abrir();
  ASSERT_TRUE(rCarregarMUSICAs(f, "57"));
  f->EpcaBARRA1->sbEnviarEMAILClick();
  const QString base = pasta.filePath("Musicas-57");
  EXPECT_TRUE(QFile::exists(base + ".PDF"));
  EXPECT_TRUE(QFile::exists(base + ".JPG"));
  for (const char* velho : {"Musicas-3.PDF", "Musicas-3.JPG", "Musicas-3_0002.WMF"})
    EXPECT_FALSE(QFile::exists(pasta.filePath(velho))) << velho;
  EXPECT_TRUE(QFile::exists(pasta.filePath("Orcamento-9.PDF")));
  // The e-mail form opens, not modal, addressed to the DJ with both files.
  TfrmDadosEMAIL* e = frmDadosEMAIL;
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->windowModality(), Qt::NonModal);
  EXPECT_EQ(e->ASSUNTO, "Musicas-57");
  // The address is not part of the programme: it comes from staff row 12, found through the stored
  // DJ text "12 · JOÃO".
  EXPECT_EQ(e->dmEMAILdestino->SG->rGetCOLnotEMPTY("Email"), QStringList{"joao@dj.com"});
  EXPECT_EQ(e->dFOTO->ME->rTexto().trimmed(), base + ".JPG");
  EXPECT_EQ(e->dFilePDF->ME->rTexto().trimmed(), base + ".PDF");
}

TEST_F(Musicas, ChoosingAFlaggedOrderCopiesItsEventIntoTheProgramme) {
  sql("INSERT INTO FPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, LOCALDOEVENTO, TEMA, SELECAOMUSICAL, ENTREGA, "
      "IDENTIFICADORUNIVERSAL) VALUES (40, 7, 'FESTAS LTDA', 'SALAO AZUL', 'PRAIA', 'S', '2018-03-09', 'P40')");
  sql("INSERT INTO FPEDI (PEDIDO, RAZ_SOCIAL, SELECAOMUSICAL, ENTREGA, IDENTIFICADORUNIVERSAL) "
      "VALUES (41, 'SEM MUSICA', 'N', '2018-03-08', 'P41')");
  TfrmMUSICAs* f = abrir();
  // The grid is refreshed explicitly before its model is read. Order 41 has SELECAOMUSICAL = 'N',
  // so one row out of two is expected.
  f->egPEDIDO->rRefreshATUALIZAR();
  QAbstractItemModel* m = f->egPEDIDO->DBG->model();
  ASSERT_TRUE(m);
  ASSERT_EQ(m->rowCount(), 1);
  f->egPEDIDO->rDuploCLICK();
  EXPECT_TRUE(boxes.requests().isEmpty()) << boxes.requests().value(0).text.toStdString();
  EXPECT_EQ(f->dPEDIDO->ME->rTexto().trimmed(), "40");
  EXPECT_EQ(f->sdRaz_SOCIAL->ME->rTexto().trimmed(), "FESTAS LTDA");
  EXPECT_EQ(f->dlLOCALDOEVENTO->ME->rTexto().trimmed(), "SALAO AZUL");
  EXPECT_EQ(f->dTEMA->ME->rTexto().trimmed(), "PRAIA");
  // Choosing an order also brings the form back to its first page, where the copied entries are.
  EXPECT_EQ(f->pcDADOs->currentIndex(), 0);
}

TEST_F(Musicas, ATypedOrderNumberNeverLeadsOutOfTheEmailFolder) {
  // The order number is kept as text, so a value with slashes can be stored and loaded like any
  // other key.
  sql("INSERT INTO FMUSICAS (PEDIDO, DJ, IDENTIFICADORUNIVERSAL) VALUES ('../../x', '', 'UX')");
  TfrmMUSICAs* f = abrir();
  ASSERT_TRUE(rCarregarMUSICAs(f, "../../x"));
  f->rEnviarEMAIL();
  const QDir pasta(QDir(DirSYS).filePath("EMAILs"));
  // Each slash becomes an underscore and the dots remain: "../../x" gives "Musicas-.._.._x.PDF", a
  // single file name inside the folder.
  EXPECT_TRUE(QFile::exists(pasta.filePath("Musicas-.._.._x.PDF")));
  EXPECT_FALSE(QFile::exists(QDir(DirSYS).filePath("../x.PDF")));
  ASSERT_TRUE(frmDadosEMAIL);
  EXPECT_EQ(frmDadosEMAIL->dFilePDF->ME->rTexto().trimmed(), pasta.filePath("Musicas-.._.._x.PDF"));
}

// The programme asks before it closes on typing not saved, like the registers: nothing
// typed closes quietly; given up, the typing is gone and the form comes back on its
// first page.
TEST_F(Musicas, ClosingWithTypingNotSavedAsksAndComesBackEmpty) {
  TfrmMUSICAs* f = abrir();
  boxes.clear();
  f->close();
  EXPECT_TRUE(boxes.requests().isEmpty());
  EXPECT_FALSE(f->isVisible());

  f = abrir();
  f->dPEDIDO->ME->rSet("31");
  f->dmRECEPCAO->MEMO->setPlainText("JAZZ");
  f->pcMUSICAs->setCurrentIndex(f->pcMUSICAs->count() - 1);
  // The answer is queued before close() because the question is asked, and answered, inside that
  // call.
  boxes.pushButton(1);  // SIM: give it up
  f->close();
  ASSERT_EQ(boxes.requests().size(), 1);
  // The message constant has CR LF line ends and the box text has plain LF, so the constant is
  // converted before the two are compared.
  EXPECT_EQ(boxes.requests().first().text,
            QString::fromUtf8(MensagemFECHARsemSALVAR).replace(QStringLiteral("\r\n"), "\n"));
  EXPECT_FALSE(f->isVisible());
  f = abrir();
  // The form was left on its last page, so index 0 shows that giving up resets the page as well as
  // the entries.
  EXPECT_EQ(f->pcMUSICAs->currentIndex(), 0);
  EXPECT_EQ(f->dPEDIDO->ME->rTexto().trimmed(), "");
  EXPECT_EQ(f->dmRECEPCAO->MEMO->toPlainText(), "");
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FMUSICAS"), QStringList{"0"});
}

// The number of an order that has no programme yet, typed on the bar, opens an empty
// programme for that order with the order's event filled in, which the save stores; a
// number no order has is still not found. Before, the order's number was "NÃO
// ENCONTRADO(a)" and the entry emptied.
TEST_F(Musicas, AnOrderWithoutAProgrammeOpensAnEmptyOneForIt) {
  sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL) VALUES (7, 'FESTAS LTDA')");
  // Order 60 exists in FPEDI but has no FMUSICAS row, which is the case between a stored programme
  // and an unknown number.
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, TEMA, LOCALDOEVENTO, DATAINI, "
      "DATAFIM) VALUES ('P60', 60, 7, 'FESTAS LTDA', 'BODAS', 'SALAO AZUL', '2018-03-10', '2018-03-11')");
  TfrmMUSICAs* f = abrir();
  ASSERT_TRUE(f);
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const auto teclar = [f](const QString& Numero) {
    f->dPEDIDO->ME->setFocus();
    // After the first search the entry still holds "60". Selecting it all makes the next number
    // replace it instead of being added to it.
    f->dPEDIDO->ME->selectAll();
    QTest::keyClicks(f->dPEDIDO->ME, Numero);
    QTest::keyClick(f->dPEDIDO->ME, Qt::Key_Return);
  };
  teclar("60");
  EXPECT_TRUE(boxes.requests().isEmpty()) << boxes.requests().value(0).text.toStdString();
  EXPECT_EQ(f->dPEDIDO->ME->rTexto().trimmed(), "60");
  EXPECT_EQ(f->sdRaz_SOCIAL->ME->rTexto().trimmed(), "FESTAS LTDA");
  EXPECT_EQ(f->dTEMA->ME->rTexto().trimmed(), "BODAS");
  f->dmRECEPCAO->MEMO->rSet("JAZZ");
  ASSERT_TRUE(f->EpcaBARRA1->rSalvar(false, false, false));
  // RECEPCAO is the one value typed here. The client, theme and place were copied from the order,
  // so the row shows that the save stores them too.
  EXPECT_EQ(linhas("SELECT PEDIDO, RAZ_SOCIAL, TEMA, LOCALDOEVENTO, RECEPCAO FROM FMUSICAS"),
            QStringList{"60|FESTAS LTDA|BODAS|SALAO AZUL|JAZZ"});

  boxes.clear();
  // Number 61 is neither an order nor a programme, so the search has nothing to open and must
  // answer with one box.
  teclar("61");
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.contains("61  NÃO  ENCONTRADO(a)")) << boxes.requests()[0].text.toStdString();
}
