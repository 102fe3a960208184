// What the receivables form opens (the month view from its video key, the list of every
// sub-receipt from its documents grid's "$" button), typing a date into a list's cell,
// the schedules' parties page and list entries, and the group report's preview and print.
#include "business/financeiro/tfrmcustoequipamento.h"
#include "business/financeiro/tfrmdbsubpagarreceber.h"
#include "business/financeiro/tfrmexibirmesreceber.h"
#include "business/financeiro/tfrmpagarerecebermensal.h"
#include "business/financeiro/tfrmpagrecmensalaux.h"
#include "business/financeiro/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/financeiro/tfrmprogramacaorecebersimplesgrupo.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "core/catalogo/catalogo.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tsoftdiglistbox.h"
#include "entry/datas/texibirmes.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "reports/screens/tprnbar.h"
#include "tests/business/contas_fixture.h"
#include "ui/impressao/impressao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Checks what the accounts views show, print and store, by inserting rows, opening the real forms
// and reading back their widgets, the text of a printed PDF or the tables themselves. A test calls
// a form's rShow routine before it uses the matching frm pointer, and where work is deferred it
// pumps ticks or events before reading the controls. The expected figures rest on the inserted
// rows and on the fixture's system date, 15/03/2018. The two helpers insert a receivable, settled
// or not, and turn a PDF into searchable text.
class ContasVISTAsTest : public ContasTest {
protected:
  void receber(const char* id, const char* vencimento, double valor, const char* recebimento = nullptr) {
    sql(QStringLiteral("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VENCIMENTO, VALOR, RECEBIMENTO, RAZ_SOCIAL) "
                       "VALUES (?, ?, ?, ?, 'CLIENTE')"),
        {QString::fromLatin1(id), QDate::fromString(QString::fromLatin1(vencimento), "yyyy-MM-dd"), valor,
         recebimento ? QVariant(QDate::fromString(QString::fromLatin1(recebimento), "yyyy-MM-dd"))
                     : QVariant(QMetaType(QMetaType::QDate))});
  }
  // Runs the external pdftotext, which keeps the page layout and writes to standard output. Runs
  // of blanks and tabs become one blank, so a title printed with double blanks is found with
  // single ones; line breaks stay. If the program does not start or finish within a minute, the
  // marker text comes back and the caller's searches fail showing it.
  static QString textoPDF(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return QStringLiteral("<pdftotext>");
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \\t]+")), " ");
  }
};

}  // namespace

// The video key shows the month of the receivables, drawn again on every show; the "$"
// button lists every sub-receipt by due date.
TEST_F(ContasVISTAsTest, TheReceivablesFormOpensTheMonthViewAndTheSubReceiptsList) {
  // R1 and R2 fall due on the same day and R2 is already settled, so the day adds up to 150, the
  // month to 180, and the part still to receive to 130.
  receber("R1", "2018-03-10", 100);
  receber("R2", "2018-03-10", 50, "2018-03-12");
  receber("R3", "2018-03-20", 30);
  rShowReceberSIMPLES();
  TfrmReceberSIMPLES* f = frmReceberSIMPLES;
  ticks(3);
  ASSERT_TRUE(f->EpcaBARRA1->sbVIDEO);
  // isVisibleTo() tells whether the key would show with the form, whatever the state of the form's
  // own window.
  EXPECT_TRUE(f->EpcaBARRA1->sbVIDEO->isVisibleTo(f));
  QTest::mouseClick(f->EpcaBARRA1->sbVIDEO->sbBOTAO, Qt::LeftButton);
  TfrmExibirMESreceber* m = frmExibirMESreceber;
  ASSERT_TRUE(m) << mensagens().join('|').toStdString();
  EXPECT_TRUE(m->isVisible());
  EXPECT_EQ(m->windowTitle(), "Total Mensal a RECEBER ...");
  TExibirMES* v = m->ExibirMES1;
  // The view opens on the month of the fixture's date.
  EXPECT_EQ(v->MaskEditMesAno->text(), "03/18");
  // 25/02 begins the grid: 10/03 is cell 13.
  EXPECT_EQ(v->ExibirMFs[13]->GroupBox->title(), "10/03/18");
  // The settled R2 counts here too: 100 + 50.
  EXPECT_EQ(v->ExibirMFs[13]->Labels[1]->text(), "R$ 150,00");
  EXPECT_EQ(v->PaineisVALOR[0]->text(), "R$ 180,00");
  // Choosing another entry redraws the totals by itself. The settled R2 leaves the sum: 180 - 50 =
  // 130.
  v->cbQuais->setCurrentText("A Receber");
  EXPECT_EQ(v->PaineisVALOR[0]->text(), "R$ 130,00");
  // Back to the full list, so that the total after the next show can be compared with the first:
  // 180 + 5 = 185.
  v->cbQuais->setCurrentText("Todas");

  // A receivable added meanwhile shows at the next show.
  receber("R4", "2018-03-21", 5);
  // v is used again after the second click, so the form has to be the same object shown anew, not
  // a fresh one.
  m->hide();
  QTest::mouseClick(f->EpcaBARRA1->sbVIDEO->sbBOTAO, Qt::LeftButton);
  EXPECT_EQ(v->PaineisVALOR[0]->text(), "R$ 185,00");
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();

  // S1 is written first but falls due after S2, and the CHEQUE texts differ so that the rows can
  // be told apart in the grid.
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, VALOR, VENCIMENTO, CHEQUE) "
      "VALUES ('S1', 7, 1234, 200, '2018-04-10', '000123')");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, VALOR, VENCIMENTO, CHEQUE) "
      "VALUES ('S2', 7, 1234, 300, '2018-03-10', 'DINHEIRO')");
  ASSERT_TRUE(f->dsgPARCELAs->sbCIFRAO);
  EXPECT_TRUE(f->dsgPARCELAs->sbCIFRAO->isVisibleTo(f->dsgPARCELAs));
  QTest::mouseClick(f->dsgPARCELAs->sbCIFRAO, Qt::LeftButton);
  TfrmDBsubPAGARreceber* s = frmDBsubPAGARreceber;
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(s->windowTitle(), "Lista de sub-recebimentos");
  TEpcaGRID* g = s->egSubRECEBER;
  QApplication::processEvents();
  EXPECT_EQ(g->getTabelaORIGEM(), "fSubRECEBER;oVENCIMENTO");
  EXPECT_EQ(g->getCAMPOS().size(), 18);
  EXPECT_EQ(g->getCAMPOS().value(3), "CHEQUE.dinheiro.etc;CHEQUE;C;70;0;");
  EXPECT_EQ(g->getCAMPOS().value(15), "nº  da  RECEITA;NUM_RECEITA;N;9;0;");
  // Stops the test unless there are exactly two rows, since the search for a row below takes the
  // second when the first does not match.
  ASSERT_EQ(g->DBG->model()->rowCount(), 2);

  // Typing a date into a cell writes it to the row and shows it back.
  const int recebido = g->DBG->rNumCOL("Recebimento");
  const int cheque = g->DBG->rNumCOL("CHEQUE");
  ASSERT_GE(recebido, 0);
  // S2 is found by its text and not by its position, so this part does not depend on the order of
  // the list.
  const int linha = g->DBG->model()->index(0, cheque).data().toString() == "DINHEIRO" ? 0 : 1;
  // The grid needs the keyboard before F2 can open the cell's editor, which then takes the focus
  // itself.
  g->DBG->setFocus();
  g->DBG->setCurrentIndex(g->DBG->model()->index(linha, recebido));
  QTest::keyClick(g->DBG, Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  // If no editor had opened, the focus would still be on the grid and the date would be typed into
  // the grid itself.
  ASSERT_TRUE(editor && editor != g->DBG);
  // Selects what the cell already holds, so the typed date replaces it instead of being added to
  // it.
  if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
  QTest::keyClicks(editor, "20/03/2018");
  QTest::keyClick(editor, Qt::Key_Return);
  // Asks the table and not the grid: Enter alone must have stored the date, with no save button
  // clicked.
  EXPECT_EQ(linhas("SELECT RECEBIMENTO FROM FSUBRECEBER WHERE IDENTIFICADORUNIVERSAL = 'S2'"),
            QStringList({"2018-03-20"}));
  // The year is left out of the comparison, so the cell may show it with two digits or four.
  EXPECT_TRUE(g->DBG->model()->index(linha, recebido).data().toString().startsWith("20/03/"))
      << g->DBG->model()->index(linha, recebido).data().toString().toStdString();
}

// The group report's preview answers through the presenter and leaves no window up; its
// print goes to the current printer (a PDF here) with a row per group and the balance.
TEST_F(ContasVISTAsTest, TheGroupReportPreviewsAndPrintsToThePrinter) {
  // Without this a machine with a real default printer would put the report on paper, and there
  // would be no PDF to read.
  if (Printer().outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a real printer is installed";
  // SOM is the one group with a name on file; LUZ appears only in a payable and must still get its
  // row. The balance of SOM is 100 - 150 = -50, the figure looked for in the print.
  sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, GRUPO, NOME_DO_GRUPO) VALUES ('G1', 'SOM', 'SONORIZACAO')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('R1', 'SOM', 100, "
      "'2018-03-10')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('P1', 'SOM', 150, '2018-03-10')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, GRUPO, VALOR, VENCIMENTO) VALUES ('P2', 'LUZ', 40, '2018-03-02')");
  rShowPAGAReRECEBERmensal();
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  f->seMES->setValue(3);
  f->seANO->setValue(2018);
  f->rPROCESSAMENTOclick();
  QTest::mouseClick(f->sbIMPRIMIR, Qt::LeftButton);
  TfrmPagRECmensalAUX* a = frmPagRECmensalAUX;
  ASSERT_TRUE(a);
  // Picks the group report before either button of the bar is clicked; the preview and the print
  // both use this choice.
  a->rbGRUPO->setChecked(true);

  boxes.clear();
  QTest::mouseClick(a->PRNbar->Video, Qt::LeftButton);
  // Must hold before element 0 is read. The preview is recorded as a box of its own kind instead
  // of opening a window.
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].kind, "preview");
  EXPECT_EQ(boxes.requests()[0].caption, "Relatório  mensal  PAGAR  e  RECEBER  por  GRUPO");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  const QString pdf = home.filePath(QStringLiteral("grupos.pdf"));
  // Printer() is shared by the whole program, so the file name is set for this one print and taken
  // away right after it.
  Printer().setOutputFileName(pdf);
  boxes.clear();
  QTest::mouseClick(a->PRNbar->Imprimir, Qt::LeftButton);
  Printer().setOutputFileName(QString());
  EXPECT_TRUE(boxes.requests().isEmpty()) << mensagens().join('|').toStdString();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const QString t = textoPDF(pdf);
  EXPECT_TRUE(t.contains("Relatório mensal PAGAR e RECEBER por GRUPO")) << t.toStdString();
  EXPECT_TRUE(t.contains("SOM-SONORIZACAO")) << t.toStdString();
  EXPECT_TRUE(t.contains("LUZ")) << t.toStdString();
  EXPECT_TRUE(t.contains("TOTAL")) << t.toStdString();
  EXPECT_TRUE(t.contains("-50,00")) << t.toStdString();
}

// A payable marked paid ("S") without its date counts as paid: the calendar places it
// among the settled ones and a payables schedule keeps it and owes its date no more.
TEST_F(ContasVISTAsTest, APayableMarkedPaidCountsAsPaid) {
  // P1 has the paid mark but no payment date, P2 has neither. The three choices must therefore
  // give 150, 40 and their sum, 190.
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO, PAGO) VALUES ('P1', 150, '2018-03-10', 'S')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, VALOR, VENCIMENTO) VALUES ('P2', 40, '2018-03-10')");
  rShowPAGAReRECEBERmensal();
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  f->seMES->setValue(3);
  f->seANO->setValue(2018);
  const struct {
    const char* quais;
    const char* pagar;
  } casos[] = {{"Pagas  e  recebidas", "150,00"}, {"A pagar / a  receber", "40,00"}, {"Todas", "190,00"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.quais);
    f->cbQuais->setCurrentText(QString::fromUtf8(c.quais));
    f->rPROCESSAMENTOclick();
    // Cell 13 is 10/03, as the grid of March 2018 begins on 25/02.
    EXPECT_EQ(f->DIAs[13].PAGAR->text(), c.pagar);
  }
  // Leaves the table empty, so the accounts counted below are those the schedule creates.
  sql("DELETE FROM FPAGAR");

  rShowPROGRAMACAOpagarSIMPLESgrupo();
  auto* p = frmPROGRAMACAOpagarSIMPLESgrupo.data();
  ticks(3);
  // A schedule for day 10 over two months. On the fixture's 15/03 the tenth has already gone by,
  // and the two accounts fall due on 10/04 and 10/05.
  por(p->dRaz_Social, "ALUGUEL");
  por(p->dVALOR, "900,00");
  por(p->sdGRUPO, "IMOVEL");
  por(p->sdlbDiaMES1, "10");
  por(p->dQtdMESEs, "2");
  ASSERT_TRUE(salvar(p->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
  ASSERT_EQ(linhas("SELECT COUNT(*) FROM FPAGAR"), QStringList({"2"}));
  // Marks the April account directly in the table, again without a date, so the form learns of it
  // only through what is stored.
  sql("UPDATE FPAGAR SET PAGO = 'S' WHERE VENCIMENTO = '2018-04-10'");
  const QStringList id = linhas("SELECT IDENTIFICADORUNIVERSAL FROM FPROGPAG");
  ASSERT_EQ(id.size(), 1);
  // Loads the stored schedule back by its universal key, so the next save works on this schedule
  // and not on a new one.
  ASSERT_TRUE(p->EpcaBARRA1->rTABELAsTOcontrols(id[0], QString()));
  EXPECT_EQ(p->sdlbDiaMES1->Mask_Edit->text(), "10");
  ASSERT_TRUE(salvar(p->EpcaBARRA1)) << mensagens().join('|').toStdString();
  // The paid April account is kept once and May stays open, with no second April row and no extra
  // month. COALESCE turns a missing mark into a dash so that it can be compared.
  EXPECT_EQ(linhas("SELECT VENCIMENTO, COALESCE(PAGO, '-') FROM FPAGAR ORDER BY VENCIMENTO"),
            QStringList({"2018-04-10|S", "2018-05-10|-"}));
}

// The schedules offer the days of the month and the weekdays as lists, the groups and
// the parties as look-ups: choosing a client on its page names the schedule.
TEST_F(ContasVISTAsTest, SchedulesListTheirDaysAndTakeTheirPartyFromItsPage) {
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FILIAL) "
      "VALUES ('C1', 12, 'LOJA CENTRAL', '11.222.333/0001-44', 'MATRIZ')");
  rShowPROGRAMACAOreceberSIMPLESgrupo();
  auto* f = frmPROGRAMACAOreceberSIMPLESgrupo.data();
  ticks(3);
  EXPECT_EQ(f->sdlbDiaMES1->rItens().size(), 31);
  // The list counts from zero, so entry 30 is the last of the 31 days.
  EXPECT_EQ(f->sdlbDiaMES2->rItens().value(30), "31");
  EXPECT_EQ(f->sdlbDiaSEMANA->rItens(),
            (QStringList{"DOMINGO", "SEGUNDA", "TERÇA", "QUARTA", "QUINTA", "SEXTA", "SÁBADO"}));
  EXPECT_EQ(f->sdlbDiaMES1->Label_ME->text(), "Receber DIA");
  EXPECT_EQ(f->sdGRUPO->getTabelaPESQUISA(), "Select * From fGrupo Order By Grupo");

  // Both pointers are used below, so a form without the page ends the test here instead of
  // crashing.
  ASSERT_TRUE(f->tsPARTES && f->egPARTES);
  EXPECT_EQ(f->pcCADASTRO->tabText(f->pcCADASTRO->indexOf(f->tsPARTES)), "     CLIENTEs     ");
  f->pcCADASTRO->setCurrentWidget(f->tsPARTES);
  // Lets the pending events of the page change run before its grid is read.
  QApplication::processEvents();
  EXPECT_EQ(f->egPARTES->getTabelaORIGEM(), "fCliente;oRaz_SOCIAL");
  ASSERT_EQ(f->egPARTES->DBG->model()->rowCount(), 1);
  // Makes the client's row the current one, which the select button then takes into the form's own
  // entries.
  f->egPARTES->DBG->setCurrentIndex(f->egPARTES->DBG->model()->index(0, 1));
  QTest::mouseClick(f->egPARTES->sbSelect, Qt::LeftButton);
  EXPECT_EQ(f->dRaz_Social->ME->rTexto().trimmed(), "LOJA CENTRAL");
  EXPECT_EQ(f->dCGC_CPF->ME->rTexto().trimmed(), "11.222.333/0001-44");
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();

  // The payables schedule has the same page over the suppliers' table, with its own tab title and
  // labels.
  rShowPROGRAMACAOpagarSIMPLESgrupo();
  auto* p = frmPROGRAMACAOpagarSIMPLESgrupo.data();
  EXPECT_EQ(p->pcCADASTRO->tabText(p->pcCADASTRO->indexOf(p->tsPARTES)), "     FORNECEDOR(es)     ");
  EXPECT_EQ(p->egPARTES->getTabelaORIGEM(), "fFornec;oRaz_SOCIAL");
  EXPECT_EQ(p->sdlbDiaSEMANA->Label_ME->text(), "Pagar TODA");
}

// The accounts forms' "sd" entries look their values up: a typed client number brings
// the client's name, and each entry searches the table the form names.
TEST_F(ContasVISTAsTest, TheAccountsFormsLookUpTheirPartiesAndGroups) {
  rShowReceberSIMPLES();
  TfrmReceberSIMPLES* r = frmReceberSIMPLES;
  rShowPagarSIMPLES();
  TfrmPagarSIMPLES* p = frmPagarSIMPLES;
  rShowCustoEQUIPAMENTO();
  TfrmCustoEQUIPAMENTO* c = frmCustoEQUIPAMENTO;
  ticks(3);
  // Each entry has one table for its search list and another for what is typed. The client number
  // lists the clients by name but resolves a typed value by number. The names are compared
  // exactly, upper and lower case included.
  const struct {
    TSoftDIGITE* entrada;
    const char *pesquisa, *digite;
  } casos[] = {
      {r->sdNOTA, "fNota;oRAZ_SOCIAL", ""},
      {r->sdNUM_Cliente, "fCliente;oRaz_Social", "fCliente;oNUM_CLIENTE"},
      {r->sdRaz_Social, "fCliente;oRaz_Social", "fCliente;oRaz_Social"},
      {r->sdCGC_CPF, "fCliente;oRaz_Social", ""},
      {r->sdGRUPO, "fGrupo;oGRUPO", ""},
      {p->sdNUM_Fornecedor, "fFornec;oRaz_SOCIAL", "fFornec;oNUM_FORNECEDOR"},
      {p->sdRaz_Social, "fFornec;oRaz_Social", "fFornec;oRaz_Social"},
      {p->sdCGC_CPF, "fFornec;oRaz_SOCIAL", ""},
      {c->sdGRUPO, "Select * From fGrupo Order By Grupo", ""},
      {c->sdCODIGO, "fProduto;oGrupo_Codigo", "fProduto;oCodigo"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.pesquisa);
    ASSERT_TRUE(k.entrada);
    EXPECT_EQ(k.entrada->getTabelaPESQUISA(), k.pesquisa);
    EXPECT_EQ(k.entrada->getTabelaDIGITE(), k.digite);
  }
  EXPECT_EQ(r->sdRaz_Social->getTabelaAutoCOMPLETA(), "Select Raz_Social From fCliente Order BY Raz_Social");
}

// With no receivables the month view draws nothing, but its totals' titles stand side
// by side, each readable.
TEST_F(ContasVISTAsTest, AnEmptyMonthViewKeepsItsTotalsTitlesApart) {
  rShowExibirMESreceber();
  TExibirMES* v = frmExibirMESreceber->ExibirMES1;
  // The loop below reads seven titles by index, so the count must hold first.
  ASSERT_EQ(v->PaineisTITULO.size(), 7);
  EXPECT_EQ(v->PaineisTITULO[0]->text(), "Totais(MES xx)");
  // right() is the last pixel column of a title: one at x 10 with width 50 ends at 59, and the
  // next may not begin before that.
  for (int i = 1; i < 7; ++i) EXPECT_GE(v->PaineisTITULO[i]->x(), v->PaineisTITULO[i - 1]->geometry().right());
  EXPECT_LE(v->sbValor->geometry().bottom(), frmExibirMESreceber->height());
}

// The sub-receipts list comes in due-date order, whatever order the rows were written in;
// the receivables' search by instalment has its index too.
TEST_F(ContasTest, SubReceiptsAreListedByDueDate) {
  // Neither the writing order nor the order of the dates as day-first text matches the expected
  // list: as text, 01/05/2018 would come first, while by date it comes last.
  const char* vencimentos[] = {"2018-04-10", "2018-03-10", "2018-05-01", "2018-03-20"};
  int n = 0;
  for (const char* v : vencimentos)
    sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, VALOR, VENCIMENTO) VALUES (?, 7, 10, ?)",
        {QString("S%1").arg(++n), QString::fromLatin1(v)});
  rShowDBsubPAGARreceber();
  ticks(2);
  TEpcaGRID* g = frmDBsubPAGARreceber->egSubRECEBER;
  const int c = g->DBG->rNumCOL("VENCIMENTO");
  ASSERT_GE(c, 0);
  QStringList lista;
  for (int r = 0; r < g->DBG->model()->rowCount(); ++r) lista << g->DBG->model()->index(r, c).data().toString();
  EXPECT_EQ(lista, QStringList({"10/03/2018", "20/03/2018", "10/04/2018", "01/05/2018"}));

  ArrayString campos;
  // Fills campos with the fields of the named index. Their order is part of the check: the
  // instalment first, then the receipt number.
  rUTILcamposDOindice(campos, "fSubRECEBER", "oPARCELA_NUM_RECEITA");
  EXPECT_EQ(campos, ArrayString({"PARCELA", "NUM_RECEITA"}));
}
