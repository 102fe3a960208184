// Settling accounts: a date paid or received is empty until the user gives it; the
// marking lists take the date typed into their cell; an order's instalment opens on the
// receivables form with its sub-receipts; a receivable of no note or order says what its
// sub-receipts need and keeps what was typed.
#include "business/financeiro/tfrmcustoequipamento.h"
#include "business/financeiro/tfrmpagarerecebermensal.h"
#include "business/financeiro/tfrmpagargridsimplespedidogrupo.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmrecebergridsimplespedidogrupo.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "core/texto/convert.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "tests/business/contas_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

// Leaves the entry with Tab after giving it the focus, as a click or Tab into it and out
// again does.
void entrarESAIR(QWidget* Form, TME* Entrada) {
  Form->show();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
  Entrada->setFocus();
  QApplication::processEvents();
  tecla(Entrada, Qt::Key_Tab);
  QApplication::processEvents();
}

}  // namespace

// Of the finance forms' dates only emission and due date start at the working date; a
// date paid or received passed over stays empty.
TEST_F(ContasTest, OnlyEmissionAndDueDatesFillThemselves) {
  rShowReceberSIMPLES();
  rShowPagarSIMPLES();
  rShowCustoEQUIPAMENTO();
  ticks(3);
  const struct {
    const char* nome;
    QWidget* form;
    TDigDATA* data;
    bool hoje;
  } casos[] = {
      {"receber: emissão", frmReceberSIMPLES, frmReceberSIMPLES->ddEmissao, true},
      {"receber: vencimento", frmReceberSIMPLES, frmReceberSIMPLES->ddVencimento, true},
      {"receber: recebimento", frmReceberSIMPLES, frmReceberSIMPLES->ddRECEBIMENTO, false},
      {"pagar: emissão", frmPagarSIMPLES, frmPagarSIMPLES->ddEmissao, true},
      {"pagar: vencimento", frmPagarSIMPLES, frmPagarSIMPLES->ddVencimento, true},
      {"pagar: pagamento", frmPagarSIMPLES, frmPagarSIMPLES->ddPAGAMENTO, false},
      {"manutenção: emissão", frmCustoEQUIPAMENTO, frmCustoEQUIPAMENTO->ddEmissao, true},
      {"manutenção: vencimento", frmCustoEQUIPAMENTO, frmCustoEQUIPAMENTO->ddVencimento, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    c.data->ME->setText(QString());
    entrarESAIR(c.form, c.data->ME);
    EXPECT_EQ(c.data->ME->rTexto(), c.hoje ? QStringLiteral("15/03/18") : QStringLiteral("  /  /  "));
  }
  // The sub-documents' dates paid and received: Enter on an empty cell leaves it empty.
  for (TDigSGbotoes* g : {frmReceberSIMPLES->dsgPARCELAs, frmPagarSIMPLES->dsgPARCELAs}) {
    SCOPED_TRACE(g->window()->objectName().toStdString());
    EXPECT_FALSE(g->SG->AutoDATA);
  }
}

// A payable of 1.250,50 with 500,00 paid by its sub-payment, passed over its date paid
// and saved, stays open: no date paid in the database, open in the calendar.
TEST_F(ContasTest, APartlyPaidPayableStaysOpen) {
  rShowPagarSIMPLES();
  TfrmPagarSIMPLES* f = frmPagarSIMPLES;
  ticks(3);
  por(f->sdRaz_Social, "TENDAS PARANÁ");
  por(f->ddVencimento, "10/03/18");
  por(f->dValor, "1.250,50");
  TSG* g = f->dsgPARCELAs->SG;
  g->rSetCELL(g->RowINI, "VALOR", "500,00");
  g->rSetCELL(g->RowINI, "Pagamento", "15/03/18");
  g->rSetCELL(g->RowINI, "CHEQUE", "DINHEIRO");
  entrarESAIR(f, f->ddPAGAMENTO->ME);
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT VALOR, COALESCE(CAST(PAGAMENTO AS VARCHAR(10)), '-') FROM FPAGAR"),
            QStringList({"1250.5|-"}));
  EXPECT_EQ(linhas("SELECT VALOR, PAGAMENTO FROM FSUBPAGAR"), QStringList({"500|2018-03-15"}));

  rShowPAGAReRECEBERmensal();
  TfrmPAGAReRECEBERmensal* m = frmPAGAReRECEBERmensal;
  m->seMES->setValue(3);
  m->seANO->setValue(2018);
  const struct {
    const char *quais, *pagar;
  } casos[] = {{"Pagas  e  recebidas", "0,00"}, {"A pagar / a  receber", "1.250,50"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.quais);
    m->cbQuais->setCurrentText(QString::fromUtf8(c.quais));
    m->rPROCESSAMENTOclick();
    EXPECT_EQ(m->DIAs[13].PAGAR->text(), c.pagar);
  }
}

// The marking lists take a date typed into the settlement cell (a key, or F2, then the
// date and Enter) and store it; a wrong date is refused and nothing changes; the other
// columns take no typing.
TEST_F(ContasTest, MarkingListsStoreTheTypedSettlementDate) {
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, RAZ_SOCIAL, VALOR, VENCIMENTO) "
      "VALUES ('R1', 1234, '1234-1', 'CLIENTE UM', 100, '2018-03-10')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, RAZ_SOCIAL, VALOR, VENCIMENTO) "
      "VALUES ('P1', 57, 'FORNECEDOR', 150, '2018-03-10')");
  rShowReceberGRIDsimplesPEDIDOgrupo();
  rShowPagarGRIDsimplesPEDIDOgrupo();
  ticks(2);
  const struct {
    const char* nome;
    TEpcaGRID* grade;
    const char *campo, *tabela;
    int abrir;
  } casos[] = {
      {"receber", frmReceberGRIDsimplesPEDIDOgrupo->egRECEBER, "Recebimento", "FRECEBER", Qt::Key_F2},
      {"pagar", frmPagarGRIDsimplesPEDIDOgrupo->egPAGAR, "Pagamento", "FPAGAR", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TDBG* g = c.grade->DBG;
    QWidget* form = g->window();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_EQ(g->model()->rowCount(), 1);
    const auto digitar = [&](const char* campo, const QString& texto) {
      g->setFocus();
      g->setCurrentIndex(g->model()->index(0, g->rNumCOL(campo)));
      if (c.abrir) {
        tecla(g, c.abrir);
        QTest::keyClicks(QApplication::focusWidget(), texto);
      } else {
        // The first key opens the cell with itself.
        tecla(g, Qt::Key_0 + texto.at(0).digitValue(), texto.left(1));
        QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
      }
      tecla(QApplication::focusWidget(), Qt::Key_Return, "\r");
      QApplication::processEvents();
    };
    const QString consulta =
        QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(10)), '-'), VALOR FROM %2").arg(c.campo, c.tabela);
    boxes.clear();
    digitar(c.campo, "310218");
    EXPECT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().value(0).contains("DATA  VALIDA")) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas(consulta).value(0).section('|', 0, 0), "-");
    boxes.clear();
    if (QApplication::focusWidget() != g) tecla(QApplication::focusWidget(), Qt::Key_Escape);
    digitar(c.campo, "200318");
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas(consulta).value(0).section('|', 0, 0), "2018-03-20");
    EXPECT_EQ(g->model()->index(0, g->rNumCOL(c.campo)).data().toString(), "20/03/2018");
    // The amount is not typed in the list.
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, g->rNumCOL("VALOR"))) & Qt::ItemIsEditable);
    form->hide();
  }
}

// An order's instalment (numbered by its order, with no receipt number and the universal
// key its order gives all of its instalments) opens from the
// receivables search list with its sub-receipts; a receipt in part saved there is kept
// with the instalment, and the same instalment is still the only one.
TEST_F(ContasTest, AnOrdersInstalmentOpensFromTheSearchListAndTakesItsSubReceipts) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 1234)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, NUM_CLIENTE, RAZ_SOCIAL, VALOR, EMISSAO, "
      "VENCIMENTO) VALUES ('PD1', 1234, '1234-1', 1, 'MARIA', 171.95, '2018-03-01', '2018-03-10')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, NUM_CLIENTE, RAZ_SOCIAL, VALOR, EMISSAO, "
      "VENCIMENTO) VALUES ('PD1', 1234, '1234-2', 1, 'MARIA', 171.95, '2018-03-01', '2018-04-10')");
  rShowReceberSIMPLES();
  TfrmReceberSIMPLES* f = frmReceberSIMPLES;
  ticks(3);
  f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
  ticks(1);
  TDBG* g = f->egPESQUISA->DBG;
  ASSERT_EQ(g->model()->rowCount(), 2);
  g->setCurrentIndex(g->model()->index(1, g->rNumCOL("PARCELA")));
  ASSERT_EQ(g->model()->index(1, g->rNumCOL("PARCELA")).data().toString().trimmed(), "1234-2");
  boxes.clear();
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const QPoint linha2 = g->visualRect(g->model()->index(1, g->rNumCOL("RAZ_SOCIAL"))).center();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, linha2);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, linha2);
  ticks(1);
  ASSERT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
  EXPECT_EQ(f->pcCADASTRO->currentWidget(), f->tsDADOs);
  EXPECT_EQ(f->dPARCELA->ME->rTexto().trimmed(), "1234-2");
  EXPECT_EQ(f->dPEDIDO->ME->rTexto().trimmed(), "1234");
  EXPECT_EQ(f->dValor->ME->rTexto().trimmed(), "171,95");

  // 100,00 received in part: the instalment stays open, its sub-receipt is kept.
  TSG* s = f->dsgPARCELAs->SG;
  s->rSetCELL(s->RowINI, "VALOR", "100,00");
  s->rSetCELL(s->RowINI, "Recebimento", "15/03/18");
  s->rSetCELL(s->RowINI, "CHEQUE", "PIX");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  // The instalment takes its receipt number with the save; the other one is untouched.
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, PARCELA, CAST(VALOR * 100 AS INTEGER), "
                   "COALESCE(CAST(RECEBIMENTO AS VARCHAR(10)), '-'), COALESCE(NUM_RECEITA, 0) FROM FRECEBER "
                   "ORDER BY PARCELA"),
            QStringList({"PD1|1234-1|17195|-|0", "PD1|1234-2|17195|-|1"}));
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, RECEBIMENTO FROM FSUBRECEBER"),
            QStringList({"PD1|1234|1234-2|2|100|2018-03-15"}));

  // Opened again from the list, it brings its sub-receipt back.
  f->EpcaBARRA1->rClear();
  f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
  ticks(1);
  g->rRefresh();
  const int linha = g->model()->index(0, g->rNumCOL("PARCELA")).data().toString().trimmed() == "1234-2" ? 0 : 1;
  g->setCurrentIndex(g->model()->index(linha, g->rNumCOL("PARCELA")));
  g->DBGDblClick();
  ticks(1);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
  EXPECT_EQ(f->dPARCELA->ME->rTexto().trimmed(), "1234-2");
  EXPECT_EQ(s->rGetCOLnotEMPTY("CHEQUE"), QStringList({"PIX"}));
}

// A new receivable of no note or order: a sub-receipt typed stops the save with what it
// needs and how to go on, and everything typed stays; without it the account is saved.
TEST_F(ContasTest, AReceivableOfNoOrderSaysWhatItsSubReceiptsNeed) {
  rShowReceberSIMPLES();
  TfrmReceberSIMPLES* f = frmReceberSIMPLES;
  ticks(3);
  por(f->sdRaz_Social, "JOÃO DA SILVA");
  por(f->dValor, "80,00");
  por(f->dDESCRICAO, "ALUGUEL DE TENDA AVULSO");
  TSG* s = f->dsgPARCELAs->SG;
  s->rSetCELL(s->RowINI, "VALOR", "80,00");
  const QString valor = f->dValor->ME->rTexto();
  boxes.clear();
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].contains("PARCELA  de  uma  NOTA  ou  de  um  PEDIDO")) << mensagens()[0].toStdString();
  EXPECT_TRUE(mensagens()[0].contains("apague  as  linhas  dos  sub-recebimentos")) << mensagens()[0].toStdString();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FRECEBER"), QStringList({"0"}));
  EXPECT_EQ(f->dDESCRICAO->ME->rTexto().trimmed(), "ALUGUEL DE TENDA AVULSO");
  EXPECT_DOUBLE_EQ(rUTILstrToFLOAT(f->dValor->ME->rTexto()), rUTILstrToFLOAT(valor));
  EXPECT_EQ(s->rGetCOLnotEMPTY("VALOR"), QStringList({"80,00"}));

  s->rSetCELL(s->RowINI, "VALOR", "");
  por(f->ddRECEBIMENTO, "15/03/18");
  boxes.clear();
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL, VALOR, RECEBIMENTO, DESCRICAO FROM FRECEBER WHERE NUM_RECEITA > 0"),
            QStringList({"JOÃO DA SILVA|80|2018-03-15|ALUGUEL DE TENDA AVULSO"}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FSUBRECEBER"), QStringList({"0"}));
}
