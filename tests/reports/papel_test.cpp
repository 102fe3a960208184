// The period report screens printed on A4, A5 and Carta: the PDF's text read back holds
// every amount and every name whole, and every text of the pages lies in its column and
// inside the paper, whichever paper the same screen prints on in turn.
#include "reports/relatorio.h"
#include "reports/relatoriobase.h"
#include "reports/screens/estado.h"
#include "reports/relatorioficha.h"
#include "reports/screens/tfrmconfigprn.h"
#include "reports/screens/tfrmorcamentopendenteev.h"
#include "reports/screens/tfrmpedidopendenteev.h"
#include "reports/screens/tfrmrelsubreceber.h"
#include "reports/screens/tfrmsagendaeventos.h"
#include "reports/screens/tfrmsagendaeventosdetalhe.h"
#include "reports/screens/tfrmscomissao.h"
#include "reports/screens/tfrmscomissaovendedor.h"
#include "reports/screens/tfrmseventoperiodo.h"
#include "reports/screens/tfrmspagarperiodo.h"
#include "reports/screens/tfrmspedidoemaberto.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "entry/combos/opcoes.h"
#include "tests/reports/telas_fixture.h"
#include "ui/impressao/impressoras.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// One printer, the fixture's PDF file, under a name.
class ImpressoraPAPEL : public ImpressorasINSTALADAS {
public:
  QStringList Nomes() const override { return {QStringLiteral("PDF")}; }
  bool Pronta(const QString&) const override { return true; }
  bool Selecionar(const QString&) override { return true; }
};

// A5 first: a screen's set-up lists it when it is the paper saved for the screen.
const char* const PapeisTESTADOS[] = {"A5 sheet(148 x 210 mm)", "A4 (210 x 297 mm)", "Carta (216 x 279 mm)"};
// The PDF page each paper gives, portrait, as pdfinfo tells it.
QString pontosPAPEL(const char* papel) {
  switch (papel[0]) {
  case 'A': return papel[1] == '5' ? QStringLiteral("420 x 595") : QStringLiteral("595 x 842");
  default: return QStringLiteral("612 x 792");
  }
}

// pdftotext's text in the order it was drawn, every run of blanks and line ends one
// blank: a value wrapped onto further lines of its row reads whole.
QString textoDESENHADO(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000)) return QStringLiteral("<pdftotext>");
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Every text of every page stands inside the paper and, on one line, inside its own
// box; the dash rules under the heading end at the right margin.
void textosINTEIROS(const TRelatorioMOTOR& Motor) {
  const qint32 margem = TRelatorioMOTOR::rDecimosMM(Motor.Pagina->MargemDIREITA);
  for (const TPaginaDESENHO& p : Motor.Paginas)
    for (const TItemDESENHO& i : p.Itens) {
      if (i.Texto.isEmpty()) continue;
      if (i.Texto == QString(i.Texto.size(), u'-')) {
        EXPECT_LE(i.Area.left() + TRelatorioMOTOR::rLarguraTEXTO(i.Fonte, i.Texto), p.Largura - margem)
            << "a rule past the right margin";
      }
      if (i.Tipo == TTipoELEMENTO::Retangulo || i.Tipo == TTipoELEMENTO::Linha || i.Tipo == TTipoELEMENTO::Figura)
        continue;
      EXPECT_LE(i.Area.right(), p.Largura) << i.Texto.toStdString() << " past the paper's edge";
      if (i.Tipo != TTipoELEMENTO::Memo) {
        EXPECT_LE(TRelatorioMOTOR::rLarguraTEXTO(i.Fonte, i.Texto), i.Area.width())
            << i.Texto.toStdString() << " wider than its column";
      }
    }
}

}  // namespace

class PapelTELASTest : public TelasRELATORIOTest {
protected:
  void SetUp() override {
    TelasRELATORIOTest::SetUp();
    rUTILdefinirIMPRESSORAS(&impressora);
  }
  void TearDown() override {
    rUTILdefinirIMPRESSORAS(nullptr);
    TelasRELATORIOTest::TearDown();
  }

  // The report the screen printed or previewed last.
  static const TRelatorioBASE* frameDE(TfrmRELATORIOperiodo* f) {
    return f->FrameATUAL ? f->FrameATUAL : (f->RelatorioATUAL ? f->RelatorioATUAL->rAtual() : nullptr);
  }

  // The screen's report printed on the paper chosen in its printer set-up: the text of
  // the PDF, after the laid-out pages were checked. With Virar the page printed last is
  // turned before this print (a fit may turn a portrait page; it never turns one back).
  QString imprimirNOpapel(TfrmRELATORIOperiodo* f, const char* papel, bool paisagem, bool Virar = false) {
    rUTILgravarINIsistema(f->objectName().mid(3) + QStringLiteral("Print"), QStringLiteral("TAMANHOdoPAPEL"),
                          QString::fromUtf8(PapeisTESTADOS[0]));
    f->PRNbar->ConfigPrint->click();
    TfrmConfigPRN* d = frmConfigPRN;
    if (!d) return QString();
    d->ComboBoxTamanhoFolha->setCurrentText(QString::fromUtf8(papel));
    EXPECT_EQ(d->ComboBoxTamanhoFolha->currentText(), QString::fromUtf8(papel));
    QTest::mouseClick(d->sbOK, Qt::LeftButton);
    boxes.clear();
    if (const TRelatorioBASE* antes = frameDE(f); Virar && antes)
      antes->qrQuickREP.Pagina->Paisagem = !antes->qrQuickREP.Pagina->Paisagem;
    const QString pdf = imprimirEM();
    f->PRNbar->Imprimir->click();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
    const TRelatorioBASE* frame = frameDE(f);
    EXPECT_TRUE(frame);
    if (!frame) return QString();
    EXPECT_FALSE(frame->qrQuickREP.Paginas.isEmpty());
    textosINTEIROS(frame->qrQuickREP);
    if (!Virar) {
      EXPECT_EQ(frame->qrQuickREP.Pagina->Paisagem, paisagem);
    }
    QString pontos = pontosPAPEL(papel);
    if (frame->qrQuickREP.Pagina->Paisagem)
      pontos = pontos.section(u' ', 2) + QStringLiteral(" x ") + pontos.section(u' ', 0, 0);
    EXPECT_EQ(paginasPDF(pdf).second, pontos);
    return textoDESENHADO(pdf);
  }
  static void inteiros(const QString& texto, const QStringList& esperados) {
    for (const QString& e : esperados) EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
  }

  ImpressoraPAPEL impressora;
};

// "Eventos  no  PERIODO" with values is designed portrait: on A4 its last column ran past
// the page ("14.369,8"), on A5 the price and total columns and their totals fell off,
// and its columns, wider than the page, never turned it.
TEST_F(PapelTELASTest, EventsOfThePeriodPrintEveryAmountAndNameWholeOnEachPaper) {
  const QString cliente = QStringLiteral("LOCADORA DE EQUIPAMENTOS PARA EVENTOS SAO PAULO");
  sql(QStringLiteral("INSERT INTO FPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, ENTREGA, RETORNO, RETORNOU, DATAINI, "
                     "LOCALDOEVENTO) VALUES (1, 1, ?, ?, ?, 'N', ?, 'Clube')"),
      {cliente, data(10, 3), data(12, 3), data(10, 3)});
  sql(QStringLiteral(
      "INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, FONE, CELULAR) VALUES (1, 'X', '3333-4444', '99999-8888')"));
  const struct {
    const char* descricao;
    const char* local;
    double quantidade, preco, total;
  } itens[] = {
      {"CAIXA ACUSTICA LINE ARRAY ATIVA 2X12 POLEGADAS 1200W", "PALCO PRINCIPAL LADO", 12, 1197.49, 14369.84},
      {"MESA DE SOM DIGITAL 48 CANAIS COM MULTICABO", "TENDA TECNICA", 3, 2500, 7500},
  };
  for (const auto& i : itens)
    sql(QStringLiteral("INSERT INTO FIPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, GRUPO, CODIGO, DESCRICAO, "
                       "LOCAL_DO_EQUIPAMENTO, QUANTIDADE, PRECO, TOTAL_DO_ITEM, ENTREGA, RETORNO, RETORNOU) VALUES "
                       "(1, 1, ?, 'SOM', 'X', ?, ?, ?, ?, ?, ?, ?, 'N')"),
        {cliente, QString::fromUtf8(i.descricao), QString::fromUtf8(i.local), i.quantidade, i.preco, i.total,
         data(10, 3), data(12, 3)});
  rShowsEventoPERIODO();
  TfrmsEventoPERIODO* f = frmsEventoPERIODO;
  ASSERT_TRUE(f);
  periodo(f->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  for (const char* papel : PapeisTESTADOS) {
    SCOPED_TRACE(papel);
    // Wider than any of the papers portrait, the report turns to landscape.
    const QString texto = imprimirNOpapel(f, papel, true);
    inteiros(texto, {"1.197,49", "14.369,84", "2.500,00", "7.500,00", "21.869,84", "Preço", "Valor total",
                     QString::fromUtf8(itens[0].descricao), QString::fromUtf8(itens[1].descricao),
                     QStringLiteral("PALCO PRINCIPAL LADO"), cliente});
    // The totals add the amounts, not only the quantities; unit prices are not added.
    EXPECT_GE(texto.count(QStringLiteral("21.869,84")), 2) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("3.697,49"))) << texto.toStdString();
  }
}

// The payables of a period, detailed (landscape) and per day (portrait), and the open
// orders (landscape), each on the three papers.
TEST_F(PapelTELASTest, PayablesAndOpenOrdersPrintEveryAmountAndNameWholeOnEachPaper) {
  const QString nome = QStringLiteral("LOCADORA DE EQUIPAMENTOS PARA EVENTOS SÃO"),
                descricao = QStringLiteral("PARCELA DO PEDIDO DE LOCAÇÃO DE SOM E LUZ"),
                observacao = QStringLiteral("PAGAR NO ESCRITORIO COM O SR. JOAQUIM DA SILVA");
  for (int i = 1; i <= 3; ++i) {
    sql(QStringLiteral("INSERT INTO FPAGAR (NUM_DESPESA, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, VALOR, EMISSAO, "
                       "VENCIMENTO, DESCRICAO, OBSERVACAO) VALUES (?, ?, 9, ?, ?, ?, ?, ?, ?)"),
        {i, QStringLiteral("12345678%1").arg(i), nome, 1234567.89 * i, data(1, 3), data(i, 3), descricao, observacao});
    sql(QStringLiteral("INSERT INTO FRECEBER (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, VALOR, EMISSAO, VENCIMENTO, "
                       "DESCRICAO, OBSERVACAO, GRUPO) VALUES (?, 7, ?, ?, ?, ?, ?, ?, 'SONORIZACAO')"),
        {i, nome, 1234567.89 * i, data(1, 3), data(i, 3), descricao, observacao});
  }
  const QStringList esperados{"1.234.567,89", "2.469.135,78", "3.703.703,67", "7.407.407,34",
                              nome,           descricao,      observacao};

  rShowsPagarPERIODO();
  TfrmsPagarPERIODO* pagar = frmsPagarPERIODO;
  ASSERT_TRUE(pagar);
  periodo(pagar->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  QTest::mouseClick(pagar->eQuais->ListaCB.at(2), Qt::LeftButton);
  rPedidosEMaberto();
  TfrmsPedidoEMaberto* abertos = frmsPedidoEMaberto;
  ASSERT_TRUE(abertos);
  periodo(abertos->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  for (const char* papel : PapeisTESTADOS) {
    SCOPED_TRACE(papel);
    QTest::mouseClick(pagar->eTotalizar->ListaCB.at(0), Qt::LeftButton);
    inteiros(imprimirNOpapel(pagar, papel, true), esperados);
    QTest::mouseClick(pagar->eTotalizar->ListaCB.at(1), Qt::LeftButton);
    inteiros(imprimirNOpapel(pagar, papel, false), {"1.234.567,89", "3.703.703,67", "7.407.407,34"});
    inteiros(imprimirNOpapel(abertos, papel, true), esperados + QStringList{QStringLiteral("SONORIZACAO")});
  }
}

// Long names and large amounts every screen below reads: orders with their items,
// operators, seller and agency, the sub-receipts, and quotes of this week.
class PapelTODASTest : public PapelTELASTest {
protected:
  static constexpr const char* Cliente = "LOCADORA DE EQUIPAMENTOS PARA EVENTOS SAO PAULO LTDA";
  static constexpr const char* Descricao = "CAIXA ACUSTICA LINE ARRAY ATIVA 2X12 POLEGADAS 1200W";
  void SetUp() override {
    PapelTELASTest::SetUp();
    if (HasFatalFailure()) return;
    const QString cliente = QString::fromUtf8(Cliente);
    sql(QStringLiteral("INSERT INTO FVENDED (NUM_VENDEDOR, VENDEDOR, COMISSAO_VENDEDOR) VALUES (2, ?, 10)"),
        {QStringLiteral("MARIA APARECIDA SANTOS")});
    const QDate hoje = QDate::currentDate();
    for (int n = 1; n <= 2; ++n) {
      sql(QStringLiteral("INSERT INTO FPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, ENTREGA, RETORNO, RETORNOU, DATAINI, "
                         "DATAFIM, EMISSAO, VALOR_TOTAL, VENDEDOR, GERENCIA, TEMA, LOCALDOEVENTO) VALUES "
                         "(?, 1, ?, ?, ?, 'N', ?, ?, ?, ?, ?, ?, ?, ?)"),
          {n, cliente, data(10, 3), data(12, 3), data(10, 3), data(12, 3), data(10, 3), 1234567.89 * n,
           QStringLiteral("2 · MARIA APARECIDA SANTOS"), QStringLiteral("JOAO CARLOS PEREIRA DA SILVA"),
           QStringLiteral("CASAMENTO DE FULANA E BELTRANO NO SALAO NOBRE"),
           QStringLiteral("CLUBE ATLETICO PAULISTANO SALAO NOBRE")});
      sql(QStringLiteral("INSERT INTO FIPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, GRUPO, CODIGO, DESCRICAO, "
                         "LOCAL_DO_EQUIPAMENTO, QUANTIDADE, PRECO, TOTAL_DO_ITEM, ENTREGA, RETORNO, RETORNOU) VALUES "
                         "(?, 1, ?, 'SONORIZACAO', 'CX-LINEARRAY', ?, 'PALCO PRINCIPAL LADO', 12, 1197.49, "
                         "14369.84, ?, ?, 'N')"),
          {n, cliente, QString::fromUtf8(Descricao), data(10, 3), data(12, 3)});
      sql(QStringLiteral("INSERT INTO FOPERADORPEDI (PEDIDO, NOME_DO_FUNCIONARIO) VALUES (?, ?)"),
          {n, QStringLiteral("FRANCISCO DE ASSIS NASCIMENTO")});
      sql(QStringLiteral("INSERT INTO FSUBRECEBER (PEDIDO, NOTA, RAZ_SOCIAL, VALOR, VENCIMENTO, RECEBIMENTO, CHEQUE, "
                         "NOME_EMISSOR, NOME_DO_BANCO, OBSERVACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          {n, 100 + n, cliente, 1234567.89 * n, data(10, 3), data(12, 3),
           QStringLiteral("CHEQUE PREDATADO DO BANCO DO BRASIL"), QStringLiteral("JOAQUIM JOSE DA SILVA XAVIER"),
           QStringLiteral("BANCO DO BRASIL S.A."), QStringLiteral("PAGAR NO ESCRITORIO COM O SR. JOAQUIM")});
      sql(QStringLiteral("INSERT INTO FORCA (ORCAMENTO, RAZ_SOCIAL, EMISSAO, ENTREGA, RETORNO, VALOR_TOTAL) VALUES "
                         "(?, ?, ?, ?, ?, ?)"),
          {n, cliente, hoje, hoje, hoje, 1234567.89 * n});
    }
  }
  // Each paper in the screen's own orientation, then turned.
  void conferir(TfrmRELATORIOperiodo* f, bool paisagem, const QStringList& esperados) {
    for (const char* papel : PapeisTESTADOS)
      for (const bool virar : {false, true}) {
        SCOPED_TRACE(std::string(papel) + (virar ? " turned" : ""));
        inteiros(imprimirNOpapel(f, papel, paisagem, virar), esperados);
      }
  }
};

// The card reports: the detailed sub-receipts, the short agenda and a commission report,
// each on the three papers, portrait and landscape.
TEST_F(PapelTODASTest, CardReportsPrintEveryAmountAndNameWholeOnEachPaper) {
  const QString cliente = QString::fromUtf8(Cliente);
  rShowRELsubRECEBER();
  TfrmRELsubRECEBER* sub = frmRELsubRECEBER;
  ASSERT_TRUE(sub);
  QTest::mouseClick(sub->rbDETALHADO, Qt::LeftButton);
  // Designed portrait, its values wider than the printer's page turn it.
  conferir(sub, true,
           {cliente, "1.234.567,89", "2.469.135,78", "3.703.703,67", "CHEQUE PREDATADO DO BANCO DO BRASIL",
            "JOAQUIM JOSE DA SILVA XAVIER", "PAGAR NO ESCRITORIO COM O SR. JOAQUIM"});

  rShowsAgendaEVENTOS();
  TfrmsAgendaEVENTOS* agenda = frmsAgendaEVENTOS;
  ASSERT_TRUE(agenda);
  periodo(agenda->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  conferir(
      agenda, true,
      {cliente, "14.369,84", "28.739,68", "CLUBE ATLETICO PAULISTANO SALAO NOBRE", "FRANCISCO DE ASSIS NASCIMENTO"});

  rShowsCOMISSAOvendedor();
  TfrmsCOMISSAO* comissao = frmsCOMISSAOvendedor;
  ASSERT_TRUE(comissao);
  periodo(comissao->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  conferir(
      comissao, true,
      {cliente, "1.234.567,89", "2.469.135,78", "123.456,79", "246.913,58", "370.370,37", "2 · MARIA APARECIDA SANTOS",
       "JOAO CARLOS PEREIRA DA SILVA", "CASAMENTO DE FULANA E BELTRANO NO SALAO NOBRE"});
}

// The pending lists keep their columns as designed while they fit ("not shrunk"), yet
// an amount never runs past the paper; and the detailed agenda, a grouped report.
TEST_F(PapelTODASTest, PendingListsAndTheDetailedAgendaPrintEveryAmountWholeOnEachPaper) {
  const QString cliente = QString::fromUtf8(Cliente);
  const QStringList valores{cliente, "1.234.567,89", "2.469.135,78", "3.703.703,67"};
  // The lists have no printer set-up: their preview, on their own paper.
  rListaPedidoPENDENTEev();
  rListaOrcamentoPENDENTEev();
  for (TfrmRELATORIOperiodo* f : {static_cast<TfrmRELATORIOperiodo*>(frmPedidoPENDENTEev),
                                  static_cast<TfrmRELATORIOperiodo*>(frmOrcamentoPENDENTEev)}) {
    ASSERT_TRUE(f && frameDE(f));
    textosINTEIROS(frameDE(f)->qrQuickREP);
    const QString t = textos(frameDE(f)->qrQuickREP).join(u' ');
    for (const QString& v : valores) EXPECT_TRUE(t.contains(v)) << v.toStdString();
  }

  rShowsAgendaEVENTOsDETALHE();
  TfrmsAgendaEVENTOsDETALHE* detalhe = frmsAgendaEVENTOsDETALHE;
  ASSERT_TRUE(detalhe);
  periodo(detalhe->Periodo, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
  conferir(detalhe, true,
           {QString::fromUtf8(Descricao), "SONORIZACAO", "CX-LINEARRAY", "PALCO PRINCIPAL LADO",
            "FRANCISCO DE ASSIS NASCIMENTO"});
}
