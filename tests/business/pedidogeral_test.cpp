// The management order form driven as office staff use it, reached through the real
// main menu: a short stock only reported, the minimum price and the supervisor's F5,
// instalments numbered after the order, payables written again after every save, the
// print dialog and its grouped sheet, and the order's music programme, on a real
// declared database.
#include "app/menuprincipal.h"
#include "business/correio/imprimirdocumento.h"
#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigitensmininew.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/acesso/tfrmgetsenha.h"
#include "business/eventos/tfrmmusicas.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "core/arquivos/inifiles.h"
#include "core/seguranca/hashsenha.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "entry/barra/tepcabarra.h"
#include "entry/combos/tsimnao.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tsg.h"
#include "entry/tsoftdigite.h"
#include "reports/layouts/tfrmglobal.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/ilegivel.h"
#include "tests/support/celulas.h"
#include "tests/support/digitar.h"
#include "tests/support/documentos.h"
#include "tests/support/itemdigitado.h"
#include "tests/support/formularios.h"
#include "tests/support/fotobanco.h"
#include "tests/support/itemmenu.h"
#include "ui/caixas/vertexto.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "tests/support/falhabanco.h"

#include <algorithm>

namespace {

// The dialog's buttons and the ticked items of a scripted answer.
constexpr int Imprimir = 0, Visualizar = 1, Finaliza = 4;
constexpr int NenhumaSEM = 6, AGRUPADO = 12;

class PedidoGERAL : public DocumentosTest {
protected:
  void SetUp() override {
    extras_ = {QStringLiteral("fSubRECEBER")};
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES ('CLI7', 7, "
        "'FESTAS LTDA', 'N')");
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE, MINIMO) VALUES "
        "(1, 'G1', 'C1', 'CAIXA', 5, 'S', 0)");
  }

  std::string vistas() const { return mensagens().join("\n").toStdString(); }

  // The form as the main menu opens it, with the company row given first.
  TfrmPedidoGERAL* abrir(const QString& EstoqueNEGATIVO = "S") {
    sql("INSERT INTO FEMPRESA (NUM_EMPRESA, GETPRECOSENHA, LIBERAPRECOMINIMO, ESTOQUENEGATIVO, MODELOPEDIDO) VALUES "
        "(1, 'N', 'N', ?, '2')",
        {EstoqueNEGATIVO});
    QMenuBar barra;
    rCriarMainMENU(&barra, true, false, rMainMenuClick);
    QAction* a = nullptr;
    for (QAction* c : barra.actions())
      if (c->text().remove(u'&') == QLatin1String("Cadastros"))
        for (QAction* i : c->menu()->actions())
          if (i->text().remove(u'&') == QLatin1String("Gerencia de pedidos")) a = i;
    if (!a) return nullptr;
    a->trigger();
    ticks(3);
    f = frmPedidoGERAL;
    return f;
  }
  TSG* grade() const { return f->difPRODUTOs->SG; }
  void item(int linha, const QString& grupo, const QString& codigo, const QString& qtd, const QString& preco,
            const QString& minimo = QString(), const QString& desconto = QString()) {
    TSG* sg = grade();
    const int r = sg->RowINI + linha;
    sg->rSetCELL(r, "GRUPO", grupo);
    sg->rSetCELL(r, "CODIGO", codigo);
    sg->rSetCELL(r, "QUANTIDADE", qtd);
    sg->rSetCELL(r, "DIARIAs", "1");
    sg->rSetCELL(r, "PRECO", preco);
    sg->rSetCELL(r, "MINIMO", minimo);
    sg->rSetCELL(r, "DescontoP", desconto);
    // As the grid does when the user leaves it.
    sg->rCamposCALCULADOS();
    sg->rCamposTOTALIZAR();
    sg->rExit();
  }
  // An order on screen: number, client, emission, period and assembly dates.
  // Order 58 with one item of 100,00 on screen, its window the active one.
  void pedidoDEumITEM() {
    ASSERT_TRUE(abrir());
    cabecalho("58");
    item(0, "G1", "C1", "1", "100,00");
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  void cabecalho(const QString& numero) {
    f->dPEDIDO->ME->rSet(numero);
    f->sdNUM_CLIENTE->ME->rSet("7");
    f->sdRaz_SOCIAL->ME->rSet("FESTAS LTDA");
    f->ddEmissao->ME->rSet("01/03/18");
    f->dpPeriodoEVENTO->meDataINI->rSet("10/03/18");
    f->dpPeriodoEVENTO->meDataFIM->rSet("12/03/18");
    f->ddhENTREGA->meDATA->rSet("10/03/18");
    f->ddhRETORNO->meDATA->rSet("12/03/18");
  }
  // The save; the print dialog it opens afterwards is finished unless answers are queued.
  bool salvar(bool FimDIALOGO = true) {
    if (FimDIALOGO) boxes.push(platform::PromptAnswer{Finaliza, {}, {}});
    return f->EpcaBARRA1->rSalvar(false, false, false);
  }
  int contar(const QString& tabela, const QString& where = QString()) const {
    return linhas("SELECT COUNT(*) FROM " + tabela + (where.isEmpty() ? QString() : " WHERE " + where))
        .value(0)
        .toInt();
  }
  // Two instalments of 50,00, at 30 and 60 days.
  void duasPARCELAs() {
    TSG* parcelas = f->dprRECEBER->SG;
    for (int i = 0; i < 2; ++i) {
      parcelas->rSetCELL(parcelas->RowINI + i, "DIAS", QString::number(30 * (i + 1)));
      parcelas->rSetCELL(parcelas->RowINI + i, "VALOR", "50,00");
    }
  }
  // Loads a stored order as the quick search does.
  void carregar(const QString& numero) {
    f->EpcaBARRA1->rClear();
    f->dPEDIDO->ME->setFocus();
    f->dPEDIDO->ME->rSet(numero);
    tecla(f->dPEDIDO->ME, Qt::Key_Return, QStringLiteral("\r"));
    ticks(1);
  }
  int dialogos() const {
    int n = 0;
    for (const QString& m : mensagens()) n += m.endsWith(QStringLiteral("..  SELECIONE  AS  OPÇÕES  DESEJADAS"));
    return n;
  }

  // ---- either order form driven by the mouse and the keys
  // The form a "Cadastros" menu item opens, the order forms shown before closed first (the
  // company row given by abrir() already).
  TfrmDocumentoEVENTO* peloMENU(const QString& Item) {
    for (QWidget* w : {static_cast<QWidget*>(frmPedidoGERAL.data()), static_cast<QWidget*>(frmPedidoEVENTO.data())})
      if (w) w->close();
    ticks(1);
    QMenuBar barra;
    rCriarMainMENU(&barra, true, false, rMainMenuClick);
    QAction* a = rItemDOmenu(&barra, {"Cadastros", Item});
    if (!a) return nullptr;
    a->trigger();
    ticks(3);
    if (Item == QLatin1String("Gerencia de pedidos")) return f = frmPedidoGERAL;
    return frmPedidoEVENTO;
  }
  static TDigITENsFORNECEDOR* itensDE(TfrmDocumentoEVENTO* d) {
    return d->findChild<TDigITENsFORNECEDOR*>("difPRODUTOs");
  }
  // The order typed on the bar's number and confirmed with Enter; the form then shows its
  // items page, active, so that clicks and keys reach the grids.
  void carregarEM(TfrmDocumentoEVENTO* d, const QString& Numero) {
    auto* numero = d->findChild<TDigite*>("dPEDIDO");
    ASSERT_TRUE(numero);
    d->EpcaBARRA1->rClear();
    numero->ME->setFocus();
    numero->ME->rSet(Numero);
    tecla(numero->ME, Qt::Key_Return, QStringLiteral("\r"));
    ticks(1);
    d->pcCADASTRO->setCurrentWidget(d->tsITENs);
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  }
  // "Limpa  a  linha  atual" of the item frame clicked on the row.
  static void limparITEM(TfrmDocumentoEVENTO* d, int Linha) {
    TDigITENsFORNECEDOR* i = itensDE(d);
    rClicarCELULA(i->SG, Linha, "CODIGO");
    QToolButton* b = i->sbClear->isVisible() ? i->sbClear : i->sbClear2;
    ASSERT_TRUE(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  // The bar's save, the print question answered "NÃO" (the management form's dialog
  // finished); Avisos: the notices answered before it.
  bool salvarEM(TfrmDocumentoEVENTO* d, int Avisos = 0) {
    for (int i = 0; i < Avisos; ++i) boxes.pushButton(0);
    if (d == f)
      boxes.push(platform::PromptAnswer{Finaliza, {}, {}});
    else
      boxes.pushButton(NAO);
    return d->EpcaBARRA1->rSalvar(false, false, false);
  }
  // The sub-grid shows the suppliers of the item's row, as a click on the row does.
  void fornecedoresDO(int Linha, const QList<std::pair<int, QString>>& Quais) {
    TSG* sub = f->difPRODUTOs->sgFornePR;
    grade()->setFocus();
    grade()->rSelecionar(grade()->rNumCOL("QUANTIDADE"), grade()->RowINI + Linha);
    f->difPRODUTOs->rGetSetFORNECEDOR();
    for (qsizetype i = 0; i < Quais.size(); ++i) {
      sub->rSetCELL(sub->RowINI + int(i), "NUM_Fornecedor", QString::number(Quais[i].first));
      sub->rSetCELL(sub->RowINI + int(i), "RAZ_SOCIAL", Quais[i].second);
      sub->rSetCELL(sub->RowINI + int(i), "Quantidade", "1");
    }
  }
  void cadastrosDOSfornecedores() {
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE, MINIMO) VALUES "
        "(2, 'G1', 'C2', 'MESA', 50, 'S', 0)");
    sql("UPDATE FPRODUTO SET QUANTIDADE = 50");
    sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (3, 'LOCA SOM')");
    sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (4, 'ECO AUDIO')");
  }
  // The order's supplier rows and its sub-rental payables ("code|supplier|value|paid").
  QStringList fornecedoresDOpedido(const QString& Numero) const {
    return linhas("SELECT CODIGO, NUM_FORNECEDOR FROM FFORNEPRPED WHERE PEDIDO = '" + Numero +
                  "' ORDER BY CODIGO, NUM_FORNECEDOR");
  }
  QStringList pagarDOpedido(const QString& Numero) const {
    return linhas("SELECT CODIGO, NUM_FORNECEDOR, CAST(VALOR AS NUMERIC(12,2)), PAGO FROM FPAGAR WHERE PEDIDO = '" +
                  Numero + "' AND TIPO_DOCUMENTO = 'P' ORDER BY CODIGO, NUM_FORNECEDOR");
  }

  // Order N typed and saved in "Gerencia de pedidos": MIC 3 x 2,00 and C1 2 x 12,00, 30,00
  // in two instalments the form splits (30 and 60 days). The form stays open on it.
  TfrmDocumentoEVENTO* pedidoMICeC1(const QString& Numero) {
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE, MINIMO) VALUES "
        "(3, 'G1', 'MIC', 'MICROFONE', 50, 'S', 0)");
    sql("UPDATE FPRODUTO SET QUANTIDADE = 50");
    if (!abrir()) return nullptr;
    TfrmDocumentoEVENTO* d = peloMENU("Gerencia de pedidos");
    if (!d) return nullptr;
    cabecalho(Numero);
    item(0, "G1", "MIC", "3", "2,00");
    item(1, "G1", "C1", "2", "12,00");
    TSG* parcelas = f->dprRECEBER->SG;
    for (int i = 0; i < 2; ++i) parcelas->rSetCELL(parcelas->RowINI + i, "DIAS", QString::number(30 * (i + 1)));
    if (salvarEM(d)) return d;
    ADD_FAILURE() << vistas();
    return nullptr;
  }

  // Order N of one item (2 x 50,00) in three instalments (50,00, 25,00, 25,00) saved;
  // then Estado (a statement, "%1" the order) done to what is stored, the order loaded
  // again on its payments page and its first instalment's row cleared with the frame's
  // button (the rows below move up).
  void primeiraPARCELAlimpa(const QString& N, const char* Estado) {
    f->EpcaBARRA1->rClear();
    cabecalho(N);
    item(0, "G1", "C1", "2", "50,00");
    TSG* p = f->dprRECEBER->SG;
    for (int i = 0; i < 3; ++i) {
      p->rSetCELL(p->RowINI + i, "DIAS", QString::number(30 * (i + 1)));
      p->rSetCELL(p->RowINI + i, "VALOR", i ? "25,00" : "50,00");
    }
    ASSERT_TRUE(salvar()) << vistas();
    sql(QString::fromUtf8(Estado).arg(N));
    carregar(N);
    f->pcCADASTRO->setCurrentWidget(f->tsPAGAMENTOs);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    rClicarCELULA(p, 0, "VALOR");
    QTest::mouseClick(f->dprRECEBER->sbCLEAR, Qt::LeftButton);
  }

  TfrmPedidoGERAL* f = nullptr;
};

}  // namespace

TEST_F(PedidoGERAL, TheMenuOpensTheFormBuiltFromItsDeclaration) {
  ASSERT_TRUE(abrir());
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Manipulando  cadastro  de  pedidos ( gerencia )"));
  EXPECT_FALSE(mensagens().contains(TelaINDISPONIVELsys)) << vistas();
  rConferirFORMULARIO(f, TfrmPedidoGERAL::rControles());
  QStringList paginas;
  for (int i = 0; i < f->pcCADASTRO->count(); ++i) paginas << f->pcCADASTRO->tabText(i).trimmed();
  EXPECT_EQ(paginas, (QStringList{"Pedido", "Montagem  e  operação", "Itens  do  pedido",
                                  "Descrição  dos  pagamentos / CUSTOs", "MUSICAs", "Pesquisa  de  pedidos"}));
  // Typed instalment values stay as typed, after every clear too.
  ASSERT_TRUE(f->dprRECEBER->snsDigitarVALORes);
  EXPECT_TRUE(f->dprRECEBER->snsDigitarVALORes->isChecked());
  f->dprRECEBER->snsDigitarVALORes->setChecked(false);
  f->EpcaBARRA1->rClear();
  EXPECT_TRUE(f->dprRECEBER->snsDigitarVALORes->isChecked());
}

// The header's dates and hours reach fPedi and come back with the order; an assembly
// date passed over empty is left for the period, then filled from it.
TEST_F(PedidoGERAL, TheHeaderDatesAndHoursAreSavedAndReloaded) {
  ASSERT_TRUE(abrir());
  cabecalho("57");
  f->ddhENTREGA->meDATA->rSet("");
  f->ddhRETORNO->meDATA->rSet("");
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  f->ddhENTREGA->meDATA->setFocus();
  tecla(f->ddhENTREGA->meDATA, Qt::Key_Tab);
  ticks(1);
  EXPECT_TRUE(rUTILisEMPTY(f->ddhENTREGA->meDATA->rTexto())) << f->ddhENTREGA->meDATA->text().toStdString();
  f->ddhENTREGA->meHORA->rSet("08:30");
  f->ddhRETORNO->meHORA->rSet("23:00");
  f->dhHoraINICIO->ME->rSet("19:00");
  f->dhHoraFIM->ME->rSet("22:30");
  f->dhHoraCARREGAMENTO->ME->rSet("07:15");
  f->dpPeriodoEVENTO->rExit();
  EXPECT_EQ(f->ddhENTREGA->meDATA->rTexto().trimmed(), f->dpPeriodoEVENTO->meDataINI->rTexto().trimmed());
  boxes.clear();
  ASSERT_TRUE(salvar()) << vistas();
  EXPECT_EQ(linhas("SELECT EMISSAO, DATAINI, DATAFIM, ENTREGA, RETORNO, HORAMONTAGEM, HORADESMONTAGEM, HORAINICIO, "
                   "HORAFIM, HORACARREGAMENTO FROM FPEDI WHERE PEDIDO = 57"),
            QStringList{"2018-03-01|2018-03-10|2018-03-12|2018-03-10|2018-03-12|08:30|23:00|19:00|22:30|07:15"});
  carregar("57");
  EXPECT_EQ(f->dpPeriodoEVENTO->meDataINI->rTexto().trimmed(), "10/03/2018");
  EXPECT_EQ(f->dpPeriodoEVENTO->meDataFIM->rTexto().trimmed(), "12/03/2018");
  EXPECT_EQ(f->ddhENTREGA->meDATA->rTexto().trimmed(), "10/03/2018");
  EXPECT_EQ(f->ddhRETORNO->meHORA->rTexto().trimmed(), "23:00");
  EXPECT_EQ(f->dhHoraINICIO->ME->rTexto().trimmed(), "19:00");
  EXPECT_EQ(f->dhHoraCARREGAMENTO->ME->rTexto().trimmed(), "07:15");
}

TEST_F(PedidoGERAL, AShortStockIsReportedAndTheOrderStillSaves) {
  ASSERT_TRUE(abrir());
  // Another order holds 3 of the 5 over the same days.
  sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, ENTREGA, RETORNO, RETORNOU) VALUES ('900', "
      "'G1', 'C1', 'CAIXA', 3, '2018-03-11', '2018-03-15', 'N')");
  cabecalho("57");
  item(0, "G1", "C1", "4", "10,00");
  const auto falta = [] {
    return frmVerTexto && frmVerTexto->isVisible() &&
                   frmVerTexto->windowTitle() == QStringLiteral("Produtos  em  falta  no  estoque")
               ? frmVerTexto->Memo->toPlainText()
               : QString();
  };
  boxes.clear();
  EXPECT_TRUE(salvar()) << vistas();
  EXPECT_TRUE(falta().contains("C1")) << falta().toStdString();
  EXPECT_FALSE(mostrou("ALGUNS  PRODUTOS")) << vistas();
  EXPECT_EQ(dialogos(), 1) << vistas();
  EXPECT_EQ(linhas("SELECT QUANTIDADE FROM FIPEDI WHERE PEDIDO = '57'"), QStringList{"4"});

  // The order's own rows are not held against it: with the other order gone it fits.
  sql("DELETE FROM FIPEDI WHERE PEDIDO = '900'");
  frmVerTexto->hide();
  carregar("57");
  ASSERT_EQ(grade()->rGetCELL(grade()->RowINI, "CODIGO").trimmed(), "C1");
  boxes.clear();
  EXPECT_TRUE(salvar()) << vistas();
  EXPECT_TRUE(falta().isEmpty()) << falta().toStdString();
  EXPECT_EQ(contar("FIPEDI", "PEDIDO = '57'"), 1);
}

TEST_F(PedidoGERAL, APriceBelowTheMinimumIsRaisedAndStopsTheSaveUntilASupervisorReleasesIt) {
  ASSERT_TRUE(abrir());
  sql("UPDATE FPRODUTO SET MINIMO = 50, VERIFICARESTOQUE = 'N'");
  cabecalho("57");
  item(0, "G1", "C1", "1", "40,00", "50,00", "5");
  const int r = grade()->RowINI;
  boxes.clear();
  EXPECT_FALSE(salvar(false));
  EXPECT_TRUE(mostrou("O  valor  unitário  não  pode  estar  abaixo  do  minimo .. Grupo = G1 .. Codigo = C1"))
      << vistas();
  EXPECT_EQ(rUTILstrToFLOAT(grade()->rGetCELL(r, "PRECO")), 50.0);
  // The row's discount stays as typed.
  EXPECT_EQ(rUTILstrToFLOAT(grade()->rGetCELL(r, "DescontoP")), 5.0);
  EXPECT_EQ(contar("FPEDI"), 0);
  EXPECT_EQ(dialogos(), 0);

  // F5 in the grid is live although the company asks for no authorisation.
  sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('U1', 'SUP', ?)",
      {rUTILhashSENHA("SEGREDO", false)});
  sql("INSERT INTO FISENHA (USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES ('SUP', ?, 'N', 'N', 'N', "
      "'N')",
      {MenuACEITAabaixoMINIMO});
  const auto f5 = [&](const QString& usuario, const QString& senha, const QString& valor) {
    boxes.clear();
    dentroDaCAIXA([=] {
      QTest::keyClicks(frmGetSENHA->dUSUARIO->ME, usuario);
      QTest::keyClicks(frmGetSENHA->dSENHA->ME, senha);
      frmGetSENHA->dCAMPO->ME->rSet(valor);
      frmGetSENHA->sbOK->click();
    });
    grade()->setFocus();
    tecla(grade(), Qt::Key_F5);
  };
  // The stored value typed as the password is refused.
  f5("SUP", linhas("SELECT SENHA FROM FSENHA WHERE USUARIO = 'SUP'").value(0), "30,00");
  EXPECT_TRUE(mensagens().contains("SENHA  OU  USUARIO  INCORRETO")) << vistas();
  EXPECT_EQ(rUTILstrToFLOAT(grade()->rGetCELL(r, "PRECO")), 50.0);
  f5("SUP", "SEGREDO", "30,00");
  EXPECT_EQ(rUTILstrToFLOAT(grade()->rGetCELL(r, "PRECO")), 30.0) << vistas();
  boxes.clear();
  EXPECT_TRUE(salvar()) << vistas();
  EXPECT_EQ(linhas("SELECT PRECO FROM FIPEDI WHERE PEDIDO = '57'"), QStringList{"30"});
}

TEST_F(PedidoGERAL, ASavedOrderNumbersItsInstalmentsRewritesItsPayablesAndOffersPrinting) {
  sql("INSERT INTO FEQUIPE (NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO) VALUES (3, 'JOSE')");
  ASSERT_TRUE(abrir());
  cabecalho("57");
  item(0, "G1", "C1", "2", "50,00");
  duasPARCELAs();
  TSG* operadores = f->dimOPERADOR->SG;
  operadores->rSetCELL(operadores->RowINI, "NUM_FUNCIONARIO", "3");
  operadores->rSetCELL(operadores->RowINI, "NOME_DO_FUNCIONARIO", "JOSE");
  operadores->rSetCELL(operadores->RowINI, "VALOR", "80,00");
  f->dCustoTRANSPORTE->ME->rSet("120,00");
  boxes.clear();
  ASSERT_TRUE(salvar()) << vistas();
  EXPECT_EQ(linhas("SELECT PARCELA, VALOR FROM FRECEBER WHERE PEDIDO = 57 AND VALOR > 0 ORDER BY DIAS"),
            (QStringList{"57-1|50", "57-2|50"}));
  EXPECT_EQ(linhas("SELECT TIPO_DOCUMENTO, VALOR FROM FPAGAR WHERE PEDIDO = '57' AND TIPO_DOCUMENTO = 'O'"),
            QStringList{"O|80"});
  EXPECT_EQ(contar("FPAGAR", "PEDIDO = '57' AND TIPO_DOCUMENTO = 'C'"), 4);
  // The print dialog came after the save, with the order's number and the company's model.
  EXPECT_EQ(dialogos(), 1) << vistas();
  EXPECT_TRUE(mensagens().contains("Pedido  nº 57  ..  SELECIONE  AS  OPÇÕES  DESEJADAS")) << vistas();

  // A second save writes the payables again instead of adding to them.
  carregar("57");
  f->dCustoTRANSPORTE->ME->rSet("150,00");
  ASSERT_TRUE(salvar()) << vistas();
  EXPECT_EQ(contar("FPAGAR", "PEDIDO = '57' AND TIPO_DOCUMENTO = 'O'"), 1);
  EXPECT_EQ(contar("FPAGAR", "PEDIDO = '57' AND TIPO_DOCUMENTO = 'C'"), 4);
  EXPECT_EQ(linhas("SELECT VALOR FROM FPAGAR WHERE PEDIDO = '57' AND TIPO_DOCUMENTO = 'C' AND VALOR > 0"),
            QStringList{"150"});
}

// The order's phone and its user go whole into the rows its save writes them into: the
// operator, driver and crew rows (whose lists have no phone of their own) and the
// instalments. Before, those rows kept 23 characters of the phone and 20 of the user.
TEST_F(PedidoGERAL, ThePhoneAndTheUserAreKeptWholeInTheRowsTheOrderWrites) {
  UsuarioSYS = QStringLiteral("MARIA APARECIDA DOS SANTOS");  // 26 characters
  sql("INSERT INTO FEQUIPE (NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO) VALUES (3, 'JOSE')");
  sql("INSERT INTO FMOTORISTA (NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES (3, 'JOSE')");
  ASSERT_TRUE(abrir());
  cabecalho("58");
  item(0, "G1", "C1", "2", "50,00");
  duasPARCELAs();
  TDigite* fone = f->findChild<TDigite*>(QStringLiteral("dFONE"));
  ASSERT_TRUE(fone);
  const QString telefones = QStringLiteral("(19) 3232-4545 / (19) 99876-5432 FALAR COM ANA");  // 46 characters
  fone->ME->rSet(telefones);
  for (TDigITENSminiNEW* lista : {f->dimOPERADOR, f->dimMOTORISTAs, f->dimMONTAGEM, f->dimDESMONTAGEM}) {
    TSG* sg = lista->SG;
    const QString campo = lista == f->dimMOTORISTAs ? QStringLiteral("NOME_DO_MOTORISTA") : "NOME_DO_FUNCIONARIO";
    sg->rSetCELL(sg->RowINI, lista == f->dimMOTORISTAs ? "NUM_MOTORISTA" : "NUM_FUNCIONARIO", "3");
    sg->rSetCELL(sg->RowINI, campo, "JOSE");
  }
  boxes.clear();
  ASSERT_TRUE(salvar()) << vistas();
  for (const char* t : {"FPEDI", "FOPERADORPEDI", "FMOTORISTAPEDI", "FEQUIPEMONTAPED", "FEQUIPEDESMONTAPED"})
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT FONE FROM %1 WHERE PEDIDO = 58").arg(t)), QStringList{telefones})
        << t;
  EXPECT_EQ(linhas("SELECT DISTINCT USUARIO FROM FRECEBER WHERE PEDIDO = 58"), QStringList{UsuarioSYS});
  EXPECT_EQ(linhas("SELECT USUARIO FROM FPEDI WHERE PEDIDO = 58"), QStringList{UsuarioSYS});
}

TEST_F(PedidoGERAL, WithoutANumberNeitherPayablesNorTheDialog) {
  ASSERT_TRUE(abrir());
  cabecalho("");
  f->dCustoEXTRA->ME->rSet("10,00");
  boxes.clear();
  f->rExitSAVE();
  EXPECT_TRUE(boxes.requests().isEmpty()) << vistas();
  EXPECT_EQ(contar("FPAGAR"), 0);
}

// An item whose quantity is no number stops the save in one box, in the words of its cell
// (column and line): the form's check does not name the item grid a second time.
TEST_F(PedidoGERAL, AnItemRefusedOnSaveIsToldOnceInTheWordsOfItsCell) {
  ASSERT_TRUE(abrir());
  cabecalho("1");
  item(0, "G1", "C1", "ABC", "100,00");
  boxes.clear();
  EXPECT_FALSE(salvar(false));
  EXPECT_EQ(mensagens(), QStringList{"O  VALOR  ABC  DE  Qtd. ( LINHA 1 )  NÃO  É  UM  NÚMERO ( SÓ  ALGARISMOS,  UMA  "
                                     "VÍRGULA  E  O  SINAL ) ..  CORRIJA  O  VALOR"})
      << vistas();
  EXPECT_EQ(contar("FPEDI"), 0);
}

TEST_F(PedidoGERAL, TheGroupedModelPreviewsTheSheetWithCosts) {
  ASSERT_TRUE(abrir());
  cabecalho("57");
  item(0, "G1", "C1", "2", "50,00");
  f->dCustoALIMENTACAO->ME->rSet("35,00");
  int previas = 0;
  f->Impressao->AntesVISUALIZAR = [&](QWidget* w) {
    ++previas;
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
  };
  boxes.clear();
  // Preview in the grouped model, then finish.
  boxes.push(platform::PromptAnswer{Visualizar, {}, {NenhumaSEM, AGRUPADO}});
  boxes.push(platform::PromptAnswer{Finaliza, {}, {}});
  ASSERT_TRUE(salvar(false)) << vistas();
  EXPECT_EQ(dialogos(), 2) << vistas();
  EXPECT_EQ(previas, 1);
  ASSERT_TRUE(frmGLOBAL);
  EXPECT_EQ(frmGLOBAL->PEDIDO, "57");
  EXPECT_TRUE(frmGLOBAL->PrintPEDIDOlocacaot121->qrbTextoRODAPE->Habilitado);
  EXPECT_TRUE(frmGLOBAL->Rodape.join("\n").contains(QStringLiteral("Custo alimentação R$ ")))
      << frmGLOBAL->Rodape.join("\n").toStdString();
}

TEST_F(PedidoGERAL, AnOrdersProgrammeShowsOnItsMusicPage) {
  ASSERT_TRUE(abrir());
  cabecalho("57");
  ASSERT_TRUE(salvar()) << vistas();
  sql("INSERT INTO FMUSICAS (IDENTIFICADORUNIVERSAL, PEDIDO, DJ, OBSERVACAO, NUM_CLIENTE) VALUES ('MUS57', '57', "
      "'12 · JOÃO', 'ENTRADA DA NOIVA', 7)");
  ASSERT_TRUE(f->frmMUSICAsDOCK);
  EXPECT_EQ(f->frmMUSICAsDOCK->parentWidget(), f->tsMUSICAs);
  carregar("57");
  EXPECT_EQ(f->frmMUSICAsDOCK->dPEDIDO->ME->rTexto().trimmed(), "57");
}

// The final total is kept as text: what is stored reads back as the form's total, and
// the footer prints it, also for older rows written with a decimal point.
TEST_F(PedidoGERAL, TheFinalTotalIsStoredAndPrintedAsTheFormShowsIt) {
  ASSERT_TRUE(abrir());
  cabecalho("57");
  item(0, "G1", "C1", "2", "717,75");
  boxes.clear();
  ASSERT_TRUE(salvar()) << vistas();
  const QString gravado = linhas("SELECT TOTAL_DA_NOTA FROM FPEDI WHERE PEDIDO = 57").value(0);
  EXPECT_DOUBLE_EQ(rUTILstrToFLOAT(gravado), 1435.5) << gravado.toStdString();
  for (const char* antigo : {"", "1435.5"}) {
    SCOPED_TRACE(antigo);
    if (*antigo) sql("UPDATE FPEDI SET TOTAL_DA_NOTA = ?", {QString::fromLatin1(antigo)});
    carregar("57");
    ASSERT_TRUE(f->Impressao->rProcessamento()) << vistas();
    const QStringList totais = f->Impressao->rLinhasTOTAIS();
    EXPECT_TRUE(totais.contains("Valor final com impostos R$ 1.435,50")) << totais.join("\n").toStdString();
  }
}

// The order's number stands on the edit bar where the user sees it: clicked, typed and
// confirmed with Enter, it loads the stored order.
TEST_F(PedidoGERAL, TheNumberTypedOnTheBarLoadsTheOrder) {
  ASSERT_TRUE(abrir());
  cabecalho("57");
  f->dCustoEXTRA->ME->rSet("10,00");
  boxes.clear();
  ASSERT_TRUE(salvar()) << vistas();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  ticks(2);
  ASSERT_TRUE(rDigitarNOcampo(f->dPEDIDO->ME, "57"));
  ticks(1);
  EXPECT_EQ(f->sdNUM_CLIENTE->ME->rTexto().trimmed(), "7") << vistas();
  EXPECT_DOUBLE_EQ(f->dCustoEXTRA->rAsFloat(), 10);
}

// The payables are written with the order's rows: when they cannot be, nothing of the
// order is kept and the user is told.
TEST_F(PedidoGERAL, PayablesThatCannotBeWrittenKeepNothingOfTheOrder) {
  ASSERT_TRUE(abrir());
  cabecalho("57");
  item(0, "G1", "C1", "2", "50,00");
  f->dCustoTRANSPORTE->ME->rSet("120,00");
  sql("DROP TABLE FPAGAR");
  boxes.clear();
  EXPECT_FALSE(salvar(false));
  EXPECT_TRUE(mostrou("NÃO  FOI  POSSIVEL  GERAR  AS  CONTAS  A  PAGAR  DO  PEDIDO  57")) << vistas();
  EXPECT_TRUE(mostrou("NÃO  FOI  POSSIVEL  SALVAR  O  REGISTRO")) << vistas();
  EXPECT_EQ(contar("FPEDI"), 0);
  EXPECT_EQ(contar("FIPEDI"), 0);
  EXPECT_EQ(dialogos(), 0) << vistas();
  // The form keeps what was typed.
  EXPECT_EQ(f->dPEDIDO->ME->rTexto().trimmed(), "57");
}

// The order's delete is refused in words while it would take money received (the
// sub-receipts of its instalments); once there is none, it takes its instalments and its
// payables in the same delete, and a receivable of another order keeps its own. A payable
// the database refuses to delete keeps the order whole.
TEST_F(PedidoGERAL, ADeleteKeepsWhatWasReceivedAndOtherwiseTakesTheInstalmentsAndThePayables) {
  ASSERT_TRUE(abrir());
  cabecalho("57");
  item(0, "G1", "C1", "2", "50,00");
  duasPARCELAs();
  f->dCustoTRANSPORTE->ME->rSet("120,00");
  ASSERT_TRUE(salvar()) << vistas();
  const QStringList instalments =
      linhas("SELECT IDENTIFICADORUNIVERSAL, PARCELA FROM FRECEBER WHERE PEDIDO = 57 AND VALOR > 0 ORDER BY PARCELA");
  ASSERT_EQ(instalments.size(), 2);
  for (const QString& p : instalments)
    sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) VALUES (?, 57, ?, ?, "
        "50, ?)",
        {p.section(u'|', 0, 0), p.section(u'|', 1), p.section(u'|', 1).section(u'-', 1), p.section(u'|', 1)});
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, VALOR) VALUES ('R58', 58, '58-1', 10)");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) VALUES ('R58', 58, "
      "'58-1', 1, 10, 'OUTRO')");
  ASSERT_GT(contar("FPAGAR", "PEDIDO = '57'"), 0);
  const auto apagar = [this] {
    carregar("57");
    boxes.clear();
    boxes.pushButton(0);  // "CONFIRMA A EXCLUÇÃO DO REGISTRO ???"
    f->EpcaBARRA1->sbEXCLUIRClick();
  };
  const QString cheques = "SELECT CHEQUE FROM FSUBRECEBER ORDER BY 1";
  const auto tudoFICA = [&] {
    EXPECT_EQ(contar("FPEDI", "PEDIDO = '57'"), 1) << vistas();
    EXPECT_EQ(contar("FRECEBER", "PEDIDO = 57 AND VALOR > 0"), 2);
    EXPECT_GT(contar("FPAGAR", "PEDIDO = '57'"), 0);
  };

  apagar();
  tudoFICA();
  EXPECT_EQ(linhas(cheques), QStringList({"57-1", "57-2", "OUTRO"}));
  EXPECT_TRUE(mostrou("O  PEDIDO  57  NÃO  PODE  SER  EXCLUÍDO:")) << vistas();
  EXPECT_TRUE(todas().contains("RECEBIMENTOS:  2")) << vistas();

  sql("DELETE FROM FSUBRECEBER WHERE PEDIDO = 57");
  // What hangs on the order that cannot be read is not taken for none.
  {
    ConexaoDOteste propria(banco->arquivo());
    QString erro;
    ASSERT_TRUE(rTornarILEGIVEL(propria.db(), QStringLiteral("FPAGAR"), &erro)) << erro.toStdString();
    apagar();
    ASSERT_TRUE(rTornarLEGIVEL(propria.db(), QStringLiteral("FPAGAR"), &erro)) << erro.toStdString();
  }
  tudoFICA();
  EXPECT_TRUE(
      todas().contains("NÃO  FOI  POSSIVEL  LER  O  QUE  DEPENDE  DO  REGISTRO ..  OS  REGISTROS  DE  FPAGAR  "
                       "NÃO  PUDERAM  SER  LIDOS ..  NADA  FOI  EXCLUÍDO"))
      << vistas();

  sql("CREATE TABLE TRAVA_PAGAR (X INTEGER)");
  sql("INSERT INTO TRAVA_PAGAR VALUES (1)");
  sql("CREATE EXCEPTION PAGAR_FICA 'a conta fica'");
  sql("CREATE TRIGGER PAGAR_FICA FOR FPAGAR BEFORE DELETE AS BEGIN IF (EXISTS (SELECT 1 FROM TRAVA_PAGAR)) THEN "
      "EXCEPTION PAGAR_FICA; END");
  apagar();
  tudoFICA();

  sql("DELETE FROM TRAVA_PAGAR");
  apagar();
  EXPECT_EQ(contar("FPEDI", "PEDIDO = '57'"), 0) << vistas();
  EXPECT_EQ(contar("FIPEDI", "PEDIDO = '57'"), 0);
  EXPECT_EQ(contar("FRECEBER", "PEDIDO = 57"), 0);
  EXPECT_EQ(contar("FPAGAR", "PEDIDO = '57'"), 0);
  EXPECT_EQ(linhas(cheques), QStringList({"OUTRO"}));
  EXPECT_EQ(contar("FRECEBER", "PEDIDO = 58"), 1);
}

// What was received stays with its instalment. New terms that change the value of an
// instalment marked received, or drop one that took sub-receipts, are refused in words and
// write nothing; terms that keep them change the other instalments.
TEST_F(PedidoGERAL, NewTermsNeverMoveWhatWasReceivedOnAnInstalment) {
  ASSERT_TRUE(abrir());
  const auto prazos = [this](const QStringList& valores) {
    TSG* p = f->dprRECEBER->SG;
    for (int i = 0; i < 3; ++i)
      if (i < valores.size()) {
        p->rSetCELL(p->RowINI + i, "DIAS", QString::number(30 * (i + 1)));
        p->rSetCELL(p->RowINI + i, "VALOR", valores[i]);
      } else {
        p->rClearROW(p->RowINI + i);
      }
  };
  cabecalho("57");
  item(0, "G1", "C1", "2", "50,00");
  prazos({"50,00", "25,00", "25,00"});
  ASSERT_TRUE(salvar()) << vistas();
  sql("UPDATE FRECEBER SET RECEBIMENTO = '2018-03-20' WHERE PEDIDO = 57 AND PARCELA = '57-1'");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) SELECT "
      "IDENTIFICADORUNIVERSAL, 57, '57-3', 1, 10, 'X' FROM FRECEBER WHERE PEDIDO = 57 AND PARCELA = '57-3'");
  const QString guardadas =
      "SELECT PARCELA, CAST(VALOR AS NUMERIC(12,2)), RECEBIMENTO FROM FRECEBER WHERE PEDIDO = 57 ORDER BY PARCELA";
  const QStringList antes = linhas(guardadas);
  ASSERT_EQ(antes.size(), 3);

  const struct {
    QStringList valores;
    QString mensagem;
  } recusados[] = {
      {{"100,00"}, "A  PARCELA  57-1  JÁ  FOI  RECEBIDA  ( 50,00 )  E  SEU  VALOR  NÃO  PODE  MUDAR"},
      {{"50,00", "50,00"}, "A  PARCELA  57-3  TEM  RECEBIMENTOS  E  AS  PARCELAS  NA  TELA  NÃO  A  TÊM"},
  };
  for (const auto& c : recusados) {
    carregar("57");
    prazos(c.valores);
    boxes.clear();
    salvar();
    EXPECT_TRUE(mensagens().contains(c.mensagem + " ..  O  QUE  FOI  RECEBIDO  FICA  NA  PARCELA ..  NADA  FOI  SALVO"))
        << c.mensagem.toStdString() << "\n"
        << vistas();
    EXPECT_EQ(linhas(guardadas), antes);
  }

  carregar("57");
  prazos({"50,00", "20,00", "30,00"});
  boxes.clear();
  ASSERT_TRUE(salvar()) << vistas();
  EXPECT_EQ(linhas(guardadas), (QStringList{antes[0], "57-2|20|", "57-3|30|"}));
}

// The first of three instalments dropped (its row cleared with the frame's button, the
// next one typed up to keep the total), in each state the user may have left the stored
// instalment in: the save matches the rows with the stored instalments by the record each
// carries, not by the numbers it gives them again. One received, with a sub-receipt,
// given its number in "CONTAS  a  RECEBER" (and a note), or given a note number or a
// description in the receivables' lists (no number) is refused in words and every table
// stays as it was; an open one goes, and a sub-receipt of the next instalment follows it
// to its new number. Before, the numbers given again hid the dropped instalment from the
// check: its receivable was deleted, its sub-receipt orphaned, and the next one's
// sub-receipt left on a number that now named another instalment; and later still one
// with only a note number or a description typed went without a word.
TEST_F(PedidoGERAL, AnInstalmentTheUserWorkedOnIsNeverDroppedAndReceiptsFollowTheirInstalment) {
  ASSERT_TRUE(abrir());
  const QString sufixo = " ..  O  QUE  FOI  RECEBIDO  FICA  NA  PARCELA ..  NADA  FOI  SALVO";
  const struct {
    const char* caso;
    const char* estado;  // what is done to the stored instalments, "%1" the order
    QString recusa;      // empty: the save goes through
  } casos[] = {
      {"received", "UPDATE FRECEBER SET RECEBIMENTO = '2018-03-20' WHERE PEDIDO = %1 AND PARCELA = '%1-1'",
       "A  PARCELA  %1-1  JÁ  FOI  RECEBIDA  E  AS  PARCELAS  NA  TELA  NÃO  A  TÊM" + sufixo},
      {"with a sub-receipt",
       "INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) SELECT "
       "IDENTIFICADORUNIVERSAL, %1, '%1-1', 1, 5, 'DINHEIRO' FROM FRECEBER WHERE PEDIDO = %1 AND PARCELA = '%1-1'",
       "A  PARCELA  %1-1  TEM  RECEBIMENTOS  E  AS  PARCELAS  NA  TELA  NÃO  A  TÊM" + sufixo},
      {"numbered and noted", "UPDATE FRECEBER SET NUM_RECEITA = 9528, NOTA = 61 WHERE PEDIDO = %1 AND PARCELA = '%1-1'",
       "A  PARCELA  %1-1  FOI  LANÇADA  EM  CONTAS  A  RECEBER ( NUMERADA ( Nº  9528 ),  DIGITADA ( NOTA ) )  E  AS  "
       "PARCELAS  NA  TELA  NÃO  A  TÊM ..  ELA  FICA  COMO  ESTÁ ..  NADA  FOI  SALVO"},
      // Typed in the receivables' lists, which give no number.
      {"given a note number only", "UPDATE FRECEBER SET NOTA = 61 WHERE PEDIDO = %1 AND PARCELA = '%1-1'",
       "A  PARCELA  %1-1  FOI  LANÇADA  EM  CONTAS  A  RECEBER ( DIGITADA ( NOTA ) )  E  AS  PARCELAS  NA  TELA  NÃO  "
       "A  TÊM ..  ELA  FICA  COMO  ESTÁ ..  NADA  FOI  SALVO"},
      {"described only", "UPDATE FRECEBER SET DESCRICAO = 'SINAL DO CASAMENTO' WHERE PEDIDO = %1 AND PARCELA = '%1-1'",
       "A  PARCELA  %1-1  FOI  LANÇADA  EM  CONTAS  A  RECEBER ( DIGITADA ( DESCRIÇÃO ) )  E  AS  PARCELAS  NA  TELA  "
       "NÃO  A  TÊM ..  ELA  FICA  COMO  ESTÁ ..  NADA  FOI  SALVO"},
      {"open, the next one with a sub-receipt",
       "INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) SELECT "
       "IDENTIFICADORUNIVERSAL, %1, '%1-2', 2, 5, 'DINHEIRO' FROM FRECEBER WHERE PEDIDO = %1 AND PARCELA = '%1-2'",
       {}},
  };
  int n = 60;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString pedido = QString::number(n++);
    primeiraPARCELAlimpa(pedido, c.estado);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList registros =
        linhas("SELECT NUMREGISTRO FROM FRECEBER WHERE PEDIDO = " + pedido + " ORDER BY PARCELA");
    ASSERT_EQ(registros.size(), 3);
    TSG* p = f->dprRECEBER->SG;
    // The rows below move up into the emptied one.
    ASSERT_EQ(p->rGetCOL("VALOR").mid(0, 3), (ArrayString{"25,00", "25,00", ""}));
    rDigitarCELULA(p, 0, "VALOR", "75,00");
    const FotoBANCO antes = rFotoBANCO();
    boxes.clear();
    const bool salvo = salvar();
    const QStringList mudou = rMudancasBANCO(antes, rFotoBANCO());
    if (!c.recusa.isEmpty()) {
      EXPECT_FALSE(salvo);
      EXPECT_TRUE(mensagens().contains(c.recusa.arg(pedido))) << vistas();
      EXPECT_EQ(mudou, QStringList{});
      continue;
    }
    ASSERT_TRUE(salvo) << vistas();
    // The first instalment's receivable went; the others are the same records under
    // their new numbers, the sub-receipt with its instalment; nothing else changed.
    const QString universal = linhas("SELECT IDENTIFICADORUNIVERSAL FROM FRECEBER WHERE PEDIDO = " + pedido).value(0);
    const QString sub = linhas("SELECT NUMREGISTRO FROM FSUBRECEBER WHERE PEDIDO = " + pedido).value(0);
    const auto linha = [&](const char* Tabela, const QString& Registro, const QString& Resto) {
      return QString::fromLatin1(Tabela) + " '" + universal + "'#'" + Registro + "' " + Resto;
    };
    const QString a = pedido + "-";
    EXPECT_EQ(mudou, (QStringList{linha("FRECEBER", registros[0], "gone"),
                                  linha("FRECEBER", registros[1], "PARCELA: '" + a + "2' -> '" + a + "1'"),
                                  linha("FRECEBER", registros[1], "VALOR: 25 -> 75"),
                                  linha("FRECEBER", registros[2], "PARCELA: '" + a + "3' -> '" + a + "2'"),
                                  linha("FSUBRECEBER", sub, "ITEM: '2' -> '1'"),
                                  linha("FSUBRECEBER", sub, "PARCELA: '" + a + "2' -> '" + a + "1'")}));
  }
}

// "Salvar  a  lista" of the order's instalments after the first row was cleared (the rows
// below move up) and a new one typed last: each row loaded goes back to its own stored
// instalment, the typed one to the instalment no row carries. A receivable numbered in
// "CONTAS  a  RECEBER" keeps its own instalment's days and value; one received is not
// written over by another instalment, as the order's save refuses it. Before, the rows
// were paired with the stored instalments by their order on screen: each took the next
// one's days, value and number.
TEST_F(PedidoGERAL, TheInstalmentListsOwnSaveWritesEachRowBackToItsOwnInstalment) {
  ASSERT_TRUE(abrir());
  const struct {
    const char* caso;
    const char* estado;
    QString recusa;
  } casos[] = {
      {"the second numbered", "UPDATE FRECEBER SET NUM_RECEITA = 9528 WHERE PEDIDO = %1 AND PARCELA = '%1-2'", {}},
      {"the first received", "UPDATE FRECEBER SET RECEBIMENTO = '2018-03-20' WHERE PEDIDO = %1 AND PARCELA = '%1-1'",
       "A  PARCELA  %1-1  JÁ  FOI  RECEBIDA  E  AS  PARCELAS  NA  TELA  NÃO  A  TÊM ..  O  QUE  FOI  RECEBIDO  "
       "FICA  NA  PARCELA ..  NADA  FOI  SALVO"},
  };
  int n = 70;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString pedido = QString::number(n++);
    primeiraPARCELAlimpa(pedido, c.estado);
    ASSERT_FALSE(HasFatalFailure());
    TSG* p = f->dprRECEBER->SG;
    rDigitarCELULA(p, 2, "DIAS", "120");
    rDigitarCELULA(p, 2, "VALOR", "50,00");
    const FotoBANCO antes = rFotoBANCO();
    boxes.clear();
    boxes.pushButton(0);  // "ESSA  OPÇÃO  SALVA  APENAS  OS  ITENS  DA  LISTA ..."
    QTest::mouseClick(f->dprRECEBER->sbSAVE, Qt::LeftButton);
    const QStringList mudou = rMudancasBANCO(antes, rFotoBANCO());
    if (!c.recusa.isEmpty()) {
      EXPECT_TRUE(mensagens().contains(c.recusa.arg(pedido))) << vistas();
      EXPECT_EQ(mudou, QStringList{});
      continue;
    }
    EXPECT_TRUE(mensagens().contains("A  LISTA  ABAIXO ( planilha )  FOI  SALVA  COM  SUCESSO")) << vistas();
    // Only the first instalment, which the typed row took, changed.
    const QString primeira =
        linhas("SELECT IDENTIFICADORUNIVERSAL, NUMREGISTRO FROM FRECEBER WHERE PEDIDO = " + pedido + " AND DIAS = 120")
            .value(0);
    const QString linha = "FRECEBER '" + primeira.section(u'|', 0, 0) + "'#'" + primeira.section(u'|', 1) + "' ";
    EXPECT_EQ(mudou, (QStringList{linha + "DIAS: '30' -> '120'", linha + "PARCELA: '" + pedido + "-1' -> ' '",
                                  linha + "VENCIMENTO: 2018-03-31 -> 2018-06-29"}));
    EXPECT_EQ(linhas("SELECT PARCELA, DIAS, CAST(VALOR AS NUMERIC(12,2)) FROM FRECEBER WHERE NUM_RECEITA = 9528"),
              QStringList{pedido + "-2|60|25"});
  }
}

// New terms on an order whose receipts cannot be read: nothing is known to keep, so the
// save is refused in words and writes nothing (an instalment whose receipts could not be
// read is never dropped under them).
TEST_F(PedidoGERAL, NewTermsOnAnOrderWhoseReceiptsCannotBeReadWriteNothing) {
  ASSERT_TRUE(abrir());
  TSG* p = f->dprRECEBER->SG;
  cabecalho("57");
  item(0, "G1", "C1", "2", "50,00");
  for (int i = 0; i < 3; ++i) {
    p->rSetCELL(p->RowINI + i, "DIAS", QString::number(30 * (i + 1)));
    p->rSetCELL(p->RowINI + i, "VALOR", i ? "25,00" : "50,00");
  }
  ASSERT_TRUE(salvar()) << vistas();
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) SELECT "
      "IDENTIFICADORUNIVERSAL, 57, '57-3', 1, 10, 'X' FROM FRECEBER WHERE PEDIDO = 57 AND PARCELA = '57-3'");
  const QString guardadas =
      "SELECT PARCELA, CAST(VALOR AS NUMERIC(12,2)), RECEBIMENTO FROM FRECEBER WHERE PEDIDO = 57 ORDER BY PARCELA";
  const QString recebidas = "SELECT PARCELA, CAST(VALOR AS NUMERIC(12,2)), CHEQUE FROM FSUBRECEBER ORDER BY 1";
  const QStringList antes = linhas(guardadas), subANTES = linhas(recebidas);
  ASSERT_EQ(antes.size(), 3);
  ASSERT_EQ(subANTES, QStringList{"57-3|10|X"});
  FalhaBANCO falha(banco->arquivo());
  const QString aviso =
      "NÃO  FOI  POSSIVEL  LER  O  QUE  FOI  RECEBIDO  NAS  PARCELAS  DO  PEDIDO ..  NADA  FOI  SALVO";
  for (const char* t : {"FSUBRECEBER", "FRECEBER"}) {
    SCOPED_TRACE(t);
    carregar("57");
    // Two instalments of 50,00: 57-3 and its receipt of 10 would part.
    for (int i = 0; i < 3; ++i)
      if (i < 2) {
        p->rSetCELL(p->RowINI + i, "DIAS", QString::number(30 * (i + 1)));
        p->rSetCELL(p->RowINI + i, "VALOR", "50,00");
      } else {
        p->rClearROW(p->RowINI + i);
      }
    ASSERT_EQ(falha.Ilegivel(QString::fromLatin1(t)), QString());
    boxes.clear();
    EXPECT_FALSE(salvar());
    bool avisou = false;
    for (const QString& m : mensagens()) avisou = avisou || m.startsWith(aviso);
    EXPECT_TRUE(avisou) << vistas();
    ASSERT_EQ(falha.Legivel(QString::fromLatin1(t)), QString());
    EXPECT_EQ(linhas(guardadas), antes);
    EXPECT_EQ(linhas(recebidas), subANTES);
  }
}

// A stored order with more item rows than the grid holds: loading says so, and a save
// changes the rows shown and leaves the others as they are.
TEST_F(PedidoGERAL, AnOrderWithMoreRowsThanTheGridKeepsTheRowsNotShown) {
  ASSERT_TRUE(abrir());
  sql("UPDATE FPRODUTO SET VERIFICARESTOQUE = 'N'");
  cabecalho("57");
  ASSERT_TRUE(salvar()) << vistas();
  for (int i = 1; i <= 150; ++i)
    sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, IDENTIFICADORUNIVERSAL) VALUES "
        "('57', 'G1', 'C1', ?, 1, 10, ?)",
        {QString("LINHA %1").arg(i), QString("IP%1").arg(i)});
  boxes.clear();
  carregar("57");
  EXPECT_TRUE(mensagens().contains(
      QStringLiteral("A  GRADE  MOSTRA  99  LINHAS  E  O  DOCUMENTO  TEM  150 ..  AS  OUTRAS  51  NÃO  "
                     "APARECEM  E  FICAM  COMO  ESTÃO  AO  SALVAR")))
      << vistas();
  QStringList mostradas;
  for (int r = 0; r < 99; ++r) mostradas << grade()->rGetCELL(grade()->RowINI + r, "DESCRICAO").trimmed();
  const QStringList ocultas = linhas("SELECT DESCRICAO FROM FIPEDI WHERE PEDIDO = '57' AND DESCRICAO NOT IN ('" +
                                     mostradas.join("','") + "') ORDER BY DESCRICAO");
  ASSERT_EQ(ocultas.size(), 51);
  // The first row changed, the last one shown cleared.
  grade()->rSetCELL(grade()->RowINI, "QUANTIDADE", "7");
  grade()->rClearROW(grade()->RowINI + 98);
  grade()->rExit();
  ASSERT_TRUE(salvar()) << vistas();
  EXPECT_EQ(contar("FIPEDI", "PEDIDO = '57'"), 149);
  EXPECT_EQ(linhas("SELECT QUANTIDADE FROM FIPEDI WHERE DESCRICAO = '" + mostradas.first() + "'"), QStringList{"7"});
  EXPECT_EQ(contar("FIPEDI", "DESCRICAO = '" + mostradas.last() + "'"), 0);
  EXPECT_EQ(linhas("SELECT DESCRICAO FROM FIPEDI WHERE PEDIDO = '57' AND QUANTIDADE = 1 AND DESCRICAO IN ('" +
                   ocultas.join("','") + "') ORDER BY DESCRICAO"),
            ocultas);
}

// An order whose items carry suppliers (a quantity typed or none), saved, and the form
// closed: reopened from the menu, loaded by its number and saved with nothing changed
// (once, and once more), it keeps every supplier row and one payable for each; a paid
// payable stays as it is, and a supplier added after the payment gets his own.
TEST_F(PedidoGERAL, AnOrderKeepsItsSuppliersThroughLoadsAndSaves) {
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE, MINIMO) VALUES "
      "(2, 'G1', 'C2', 'MESA', 5, 'S', 0)");
  sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (3, 'LOCA SOM')");
  sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (4, 'ECO AUDIO')");
  ASSERT_TRUE(abrir());
  TSG* sub = f->difPRODUTOs->sgFornePR;
  const auto irPARA = [&](int Linha) {
    grade()->setFocus();
    grade()->rSelecionar(grade()->rNumCOL("QUANTIDADE"), grade()->RowINI + Linha);
    f->difPRODUTOs->rGetSetFORNECEDOR();
  };
  // A supplier with a quantity typed, or none.
  const auto fornecedor = [&](int Linha, int Numero, const QString& Nome, const QString& Quantidade) {
    sub->rSetCELL(sub->RowINI + Linha, "NUM_Fornecedor", QString::number(Numero));
    sub->rSetCELL(sub->RowINI + Linha, "RAZ_SOCIAL", Nome);
    sub->rSetCELL(sub->RowINI + Linha, "Quantidade", Quantidade);
  };
  cabecalho("58");
  item(0, "G1", "C1", "2", "50,00");
  item(1, "G1", "C2", "1", "30,00");
  irPARA(0);
  fornecedor(0, 3, "LOCA SOM", "");
  irPARA(1);
  fornecedor(0, 4, "ECO AUDIO", "1");
  irPARA(0);
  boxes.clear();
  ASSERT_TRUE(salvar()) << vistas();
  const QString fornecedores =
      "SELECT CODIGO, NUM_FORNECEDOR FROM FFORNEPRPED WHERE PEDIDO = '58' ORDER BY CODIGO, NUM_FORNECEDOR";
  const QString contas =
      "SELECT CODIGO, NUM_FORNECEDOR, PAGO FROM FPAGAR WHERE PEDIDO = '58' AND "
      "TIPO_DOCUMENTO = 'P' ORDER BY CODIGO, NUM_FORNECEDOR";
  ASSERT_EQ(linhas(fornecedores), (QStringList{"C1|3", "C2|4"}));
  ASSERT_EQ(linhas(contas), (QStringList{"C1|3|", "C2|4|"}));

  const auto reabrir = [&] {
    f->close();
    ticks(1);
    rShowPedidoGERAL();
    ticks(3);
    f = frmPedidoGERAL;
    sub = f->difPRODUTOs->sgFornePR;
    carregar("58");
  };
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    reabrir();
    boxes.clear();
    ASSERT_TRUE(salvar()) << vistas();
    EXPECT_EQ(linhas(fornecedores), (QStringList{"C1|3", "C2|4"}));
    EXPECT_EQ(linhas(contas), (QStringList{"C1|3|", "C2|4|"}));
  }

  // One payable paid elsewhere: it stays as it is, and so do the supplier rows.
  sql("UPDATE FPAGAR SET PAGO = 'S' WHERE PEDIDO = '58' AND TIPO_DOCUMENTO = 'P' AND CODIGO = 'C1'");
  reabrir();
  boxes.clear();
  ASSERT_TRUE(salvar()) << vistas();
  EXPECT_EQ(linhas(fornecedores), (QStringList{"C1|3", "C2|4"}));
  EXPECT_EQ(linhas(contas), (QStringList{"C1|3|S", "C2|4|"}));

  // A second supplier on the other item, after the payment: his own payable.
  reabrir();
  irPARA(1);
  fornecedor(1, 3, "LOCA SOM", "");
  irPARA(0);
  boxes.clear();
  ASSERT_TRUE(salvar()) << vistas();
  EXPECT_EQ(linhas(fornecedores), (QStringList{"C1|3", "C2|3", "C2|4"}));
  EXPECT_EQ(linhas(contas), (QStringList{"C1|3|S", "C2|3|", "C2|4|"}));
}

// An order made by a quote's approval: its supplier rows carry the quote's price and
// total, which the sub-grid does not show. Loaded and saved with nothing changed, twice,
// in either order form (each opened from the main menu), every supplier row is as it was
// and each supplier's payable is his own row's total. Before, the frame moved the current
// item's rows to the end of its work table and the save wrote the rows back by position:
// supplier 3's row took supplier 4's price and total, and their payables swapped.
TEST_F(PedidoGERAL, PricedSupplierRowsStayWithTheirSuppliersInEitherOrderForm) {
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE, MINIMO) VALUES "
      "(2, 'G1', 'C2', 'MESA', 5, 'S', 0)");
  sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (3, 'LOCA SOM')");
  sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (4, 'ECO AUDIO')");
  ASSERT_TRUE(abrir());
  sql("UPDATE FPRODUTO SET VERIFICARESTOQUE = 'N'");
  cabecalho("60");
  item(0, "G1", "C1", "2", "50,00");
  item(1, "G1", "C2", "1", "30,00");
  ASSERT_TRUE(salvar()) << vistas();
  const QString universal = linhas("SELECT IDENTIFICADORUNIVERSAL FROM FPEDI WHERE PEDIDO = 60").value(0);
  // As the approval copies them from the quote, every column filled.
  const auto fornecedor = [&](int Numero, const QString& Nome, const QString& Codigo, const QString& Descricao,
                              const QString& Preco) {
    sql("INSERT INTO FFORNEPRPED (IDENTIFICADORUNIVERSAL, ORCAMENTO, PEDIDO, NOTA, NUM_FORNECEDOR, RAZ_SOCIAL, "
        "CGC_CPF, FILIAL, FONE, FAX, NUM_PRODUTO, VENCIMENTO, CODIGO_DE_BARRA, CODIGO, GRUPO, DESCRICAO, QUANTIDADE, "
        "UNIDADE, PRECO, TOTAL_DO_ITEM, PRECOANTERIOR) VALUES (?, '41', '60', '0', ?, ?, '11.222', 'MATRIZ', "
        "'3232-0000', '3232-0001', 1, '2018-03-12', '789', ?, 'G1', ?, 1, 'UN', ?, ?, ?)",
        {universal, Numero, Nome, Codigo, Descricao, Preco, Preco, Preco});
  };
  fornecedor(3, "LOCA SOM", "C1", "CAIXA", "5");
  fornecedor(4, "ECO AUDIO", "C2", "MESA", "3");
  const QString todas = "SELECT * FROM FFORNEPRPED ORDER BY NUMREGISTRO";
  const QStringList antes = linhas(todas);
  ASSERT_EQ(antes.size(), 2);
  const QString contas =
      "SELECT NUM_FORNECEDOR, CAST(VALOR AS NUMERIC(12,2)) FROM FPAGAR WHERE PEDIDO = '60' AND "
      "TIPO_DOCUMENTO = 'P' ORDER BY NUM_FORNECEDOR";
  for (const char* caminho : {"Gerencia de pedidos", "Gerencia operacional"}) {
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(std::string(caminho) + " " + std::to_string(vez));
      QWidget* aberto = nullptr;
      if (caminho == std::string("Gerencia de pedidos")) {
        f->close();
        ticks(1);
        ASSERT_TRUE(abrir());
        aberto = f;
      } else {
        if (frmPedidoEVENTO) frmPedidoEVENTO->close();
        QMenuBar barra;
        rCriarMainMENU(&barra, true, false, rMainMenuClick);
        QAction* a = rItemDOmenu(&barra, {"Cadastros", caminho});
        ASSERT_TRUE(a);
        a->trigger();
        ticks(3);
        aberto = frmPedidoEVENTO;
      }
      ASSERT_TRUE(aberto);
      auto* numero = aberto->findChild<TDigite*>("dPEDIDO");
      auto* bar = aberto->findChild<TEpcaBARRA*>("EpcaBARRA1");
      ASSERT_TRUE(numero && bar);
      bar->rClear();
      numero->ME->setFocus();
      numero->ME->rSet("60");
      tecla(numero->ME, Qt::Key_Return, QStringLiteral("\r"));
      ticks(1);
      auto* itens = aberto->findChild<TDigITENsFORNECEDOR*>("difPRODUTOs");
      ASSERT_TRUE(itens);
      ASSERT_EQ(itens->rLinhasTMP().size(), 2);
      boxes.clear();
      if (aberto == f) boxes.push(platform::PromptAnswer{Finaliza, {}, {}});
      ASSERT_TRUE(bar->rSalvar(false, false, false)) << vistas();
      EXPECT_EQ(linhas(todas), antes);
      EXPECT_EQ(linhas(contas), (QStringList{"3|5", "4|3"}));
    }
  }
}

// An item removed from a stored order ("Limpa  a  linha  atual" on it) takes its supplier
// rows and their open payables with it, in either order form and in block mode; the other
// item keeps its own. A paid payable of the removed item stays, and the user hears of it.
// Before, the item went but its supplier row stayed, and every save made its payable again.
TEST_F(PedidoGERAL, AnItemRemovedTakesItsSupplierRowsAndTheirOpenPayables) {
  cadastrosDOSfornecedores();
  ASSERT_TRUE(abrir());
  const struct {
    const char* caso;
    const char* menu;
    bool paga;   // the removed item's payable was paid
    bool bloco;  // the writes gathered into one block
  } casos[] = {
      {"management", "Gerencia de pedidos", false, false},
      {"management, paid", "Gerencia de pedidos", true, false},
      {"operations", "Gerencia operacional", false, false},
      {"management, block mode", "Gerencia de pedidos", false, true},
  };
  int n = 70;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString numero = QString::number(n++);
    // C1 2 x 50,00 supplied by 3, C2 1 x 30,00 supplied by 4 (3,00 owed), two instalments.
    TfrmDocumentoEVENTO* d = peloMENU("Gerencia de pedidos");
    ASSERT_TRUE(d);
    cabecalho(numero);
    item(0, "G1", "C1", "2", "50,00");
    item(1, "G1", "C2", "1", "30,00");
    fornecedoresDO(0, {{3, "LOCA SOM"}});
    fornecedoresDO(1, {{4, "ECO AUDIO"}});
    fornecedoresDO(0, {{3, "LOCA SOM"}});
    duasPARCELAs();
    f->dprRECEBER->SG->rSetCELL(f->dprRECEBER->SG->RowINI, "VALOR", "65,00");
    f->dprRECEBER->SG->rSetCELL(f->dprRECEBER->SG->RowINI + 1, "VALOR", "65,00");
    ASSERT_TRUE(salvarEM(d)) << vistas();
    // Supplier 4's price set to 3,00 and the order saved with it: his payable owes 3,00.
    sql("UPDATE FFORNEPRPED SET PRECO = 3, TOTAL_DO_ITEM = 3 WHERE NUM_FORNECEDOR = 4");
    carregarEM(d, numero);
    ASSERT_TRUE(salvarEM(d)) << vistas();
    if (c.paga) sql("UPDATE FPAGAR SET PAGO = 'S' WHERE NUM_FORNECEDOR = 4");
    ASSERT_EQ(fornecedoresDOpedido(numero), (QStringList{"C1|3", "C2|4"}));
    ASSERT_EQ(pagarDOpedido(numero), (QStringList{"C1|3|0|", QString("C2|4|3|") + (c.paga ? "S" : "")}));

    const TTIPOsTABLEs servidor = ServidoresSYS[1].TipoTABLEs, sistema = TipoTABLEsSYS;
    if (c.bloco) {
      rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ISBLOCO"), QStringLiteral("S"));
      ServidoresSYS[1].TipoTABLEs = IsZEOS;
      TipoTABLEsSYS = IsZEOS;
    }
    d = peloMENU(c.menu);
    ASSERT_TRUE(d);
    carregarEM(d, numero);
    limparITEM(d, 1);
    // The management form's instalments retyped to the new total.
    if (d == f)
      for (int i = 0; i < 2; ++i) f->dprRECEBER->SG->rSetCELL(f->dprRECEBER->SG->RowINI + i, "VALOR", "50,00");
    boxes.clear();
    rLimparCOMANDOsREGISTRADOs();
    ASSERT_TRUE(salvarEM(d, c.paga ? 1 : 0)) << vistas();
    const QStringList comandos = rComandosREGISTRADOs();
    EXPECT_EQ(std::any_of(comandos.cbegin(), comandos.cend(),
                          [](const QString& k) { return k.startsWith(QStringLiteral("EXECUTE BLOCK")); }),
              c.bloco);
    EXPECT_EQ(linhas("SELECT CODIGO FROM FIPEDI WHERE PEDIDO = '" + numero + "'"), QStringList{"C1"});
    EXPECT_EQ(fornecedoresDOpedido(numero), QStringList{"C1|3"});
    const QStringList contas = c.paga ? QStringList{"C1|3|0|", "C2|4|3|S"} : QStringList{"C1|3|0|"};
    EXPECT_EQ(pagarDOpedido(numero), contas);
    const QString mantida = QStringLiteral(
        "AS  CONTAS  A  PAGAR  JÁ  PAGAS  DOS  FORNECEDORES  REMOVIDOS  DO  PEDIDO  FICAM  COMO  ESTÃO ..\n"
        "FORNECEDOR  4 ( ECO AUDIO )  ITEM  G1 / C2  VALOR  3,00");
    EXPECT_EQ(mensagens().contains(mantida), c.paga) << vistas();

    // Saved again as it is: nothing comes back, and nothing more is said.
    carregarEM(d, numero);
    boxes.clear();
    ASSERT_TRUE(salvarEM(d)) << vistas();
    EXPECT_EQ(fornecedoresDOpedido(numero), QStringList{"C1|3"});
    EXPECT_EQ(pagarDOpedido(numero), contas);
    EXPECT_FALSE(todas().contains(QStringLiteral("FORNECEDORES  REMOVIDOS"))) << vistas();
    if (c.bloco) {
      rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ISBLOCO"), QStringLiteral("N"));
      ServidoresSYS[1].TipoTABLEs = servidor;
      TipoTABLEsSYS = sistema;
    }
  }
}

// The only supplier of an item emptied in the supplier grid (every cell the user can type
// emptied by keys) removes that supplier and his open payable, in either order form; of two
// suppliers, the one emptied goes and the other stays. Before, the last supplier of an item
// could never be removed: the emptied grid stored nothing and his row and payable stayed.
TEST_F(PedidoGERAL, TheOnlySupplierEmptiedIsRemovedWithHisOpenPayable) {
  cadastrosDOSfornecedores();
  ASSERT_TRUE(abrir());
  const struct {
    const char* caso;
    const char* menu;
    QList<std::pair<int, QString>> fornecedores;
    QStringList ficam;
  } casos[] = {
      {"management, the only one", "Gerencia de pedidos", {{4, "ECO AUDIO"}}, {}},
      {"operations, the only one", "Gerencia operacional", {{4, "ECO AUDIO"}}, {}},
      {"management, one of two", "Gerencia de pedidos", {{4, "ECO AUDIO"}, {3, "LOCA SOM"}}, {"C1|3"}},
      {"operations, one of two", "Gerencia operacional", {{4, "ECO AUDIO"}, {3, "LOCA SOM"}}, {"C1|3"}},
  };
  int n = 80;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString numero = QString::number(n++);
    TfrmDocumentoEVENTO* d = peloMENU("Gerencia de pedidos");
    ASSERT_TRUE(d);
    cabecalho(numero);
    item(0, "G1", "C1", "2", "50,00");
    fornecedoresDO(0, c.fornecedores);
    ASSERT_TRUE(salvarEM(d)) << vistas();
    ASSERT_EQ(fornecedoresDOpedido(numero).size(), c.fornecedores.size());

    d = peloMENU(c.menu);
    ASSERT_TRUE(d);
    carregarEM(d, numero);
    TDigITENsFORNECEDOR* itens = itensDE(d);
    rClicarCELULA(itens->SG, 0, "QUANTIDADE");
    TSG* sub = itens->sgFornePR;
    int linha = 0;
    while (linha < 2 && sub->rGetCELL(sub->RowINI + linha, "NUM_Fornecedor").trimmed() != "4") ++linha;
    ASSERT_LT(linha, 2);
    for (qint32 col = sub->ColINI; col <= sub->ColFIM; ++col)
      if (sub->AInfoField[col].Vou_Editar) rDigitarCELULA(sub, linha, sub->AInfoField[col].Campo, QString());
    EXPECT_TRUE(rUTILtodosVAZIOs(sub->rGetROW(sub->RowINI + linha, {"NUM_Fornecedor", "RAZ_SOCIAL", "Quantidade"})));
    boxes.clear();
    ASSERT_TRUE(salvarEM(d)) << vistas();
    EXPECT_EQ(fornecedoresDOpedido(numero), c.ficam);
    QStringList contas;
    for (const QString& r : c.ficam) contas << r + "|0|";
    EXPECT_EQ(pagarDOpedido(numero), contas);
  }
}

// A quantity changed, or an item removed, where the items show no prices ("Gerencia
// operacional"): the item's value comes from its stored price, days and discount, the
// order's total from every item, and the instalments that follow the total are split
// again as the management form splits them, with the grand total; the management form
// then saves the order as it is. Instalments of values the user typed, or one received
// whose value would change, cannot follow: the save is refused in words and nothing is
// stored. Before, the item's value, the order's total and its instalments stayed as they
// were (MIC 3 -> 5 x 2,00 kept 6,00 and the order 30,00), and once an item was removed
// there, "Gerencia de pedidos" refused every save of the order.
TEST_F(PedidoGERAL, ItemsChangedWhereNoPricesShowGiveTheOrdersTotalAndInstalments) {
  TfrmDocumentoEVENTO* d = pedidoMICeC1("61");
  ASSERT_TRUE(d);
  const QString itens =
      "SELECT CODIGO, QUANTIDADE, VALOR_SEM_DESCONTO, TOTAL_DO_ITEM FROM FIPEDI WHERE PEDIDO = '61' "
      "ORDER BY CODIGO";
  const QString pedido = "SELECT VALOR_TOTAL, TOTAL_DA_NOTA FROM FPEDI WHERE PEDIDO = '61'";
  const QString receber =
      "SELECT PARCELA, CAST(VALOR AS NUMERIC(12,2)), TOTAL_DA_NOTA FROM FRECEBER WHERE PEDIDO = 61 ORDER BY PARCELA";
  ASSERT_EQ(linhas(itens), (QStringList{"C1|2|24|24", "MIC|3|6|6"}));
  ASSERT_EQ(linhas(pedido), QStringList{"30|30"});
  ASSERT_EQ(linhas(receber), (QStringList{"61-1|15|30", "61-2|15|30"}));

  // MIC 3 -> 5 where no prices show.
  d = peloMENU("Gerencia operacional");
  ASSERT_TRUE(d);
  carregarEM(d, "61");
  TSG* sg = itensDE(d)->SG;
  ASSERT_EQ(sg->rGetCELL(sg->RowINI, "CODIGO").trimmed(), "MIC");
  rDigitarCELULA(sg, 0, "QUANTIDADE", "5");
  boxes.clear();
  ASSERT_TRUE(salvarEM(d)) << vistas();
  EXPECT_EQ(linhas(itens), (QStringList{"C1|2|24|24", "MIC|5|10|10"}));
  EXPECT_EQ(linhas(pedido), QStringList{"34|34"});
  EXPECT_EQ(linhas(receber), (QStringList{"61-1|17|34", "61-2|17|34"}));

  // C1 removed there: the order of MIC alone.
  carregarEM(d, "61");
  limparITEM(d, 1);
  boxes.clear();
  ASSERT_TRUE(salvarEM(d)) << vistas();
  EXPECT_EQ(linhas(itens), QStringList{"MIC|5|10|10"});
  EXPECT_EQ(linhas(pedido), QStringList{"10|10"});
  EXPECT_EQ(linhas(receber), (QStringList{"61-1|5|10", "61-2|5|10"}));

  // The management form saves it as it is.
  d = peloMENU("Gerencia de pedidos");
  carregarEM(d, "61");
  boxes.clear();
  ASSERT_TRUE(salvarEM(d)) << vistas();
  EXPECT_FALSE(todas().contains(QStringLiteral("A  SOMA  DAS  PARCELAS"))) << vistas();
  EXPECT_EQ(linhas(pedido), QStringList{"10|10"});
  EXPECT_EQ(linhas(receber), (QStringList{"61-1|5|10", "61-2|5|10"}));

  // Instalments the user typed (7,00 and 3,00), and an instalment received: a quantity
  // changed where they cannot be seen is refused, and nothing of the save is kept.
  const struct {
    const char* caso;
    const char* antes;  // made stored
    const char* motivo;
  } recusas[] = {
      {"typed", "UPDATE FRECEBER SET VALOR = CASE PARCELA WHEN '61-1' THEN 7 ELSE 3 END WHERE PEDIDO = 61",
       "AS  PARCELAS  TÊM  VALORES  DIGITADOS"},
      {"received",
       "UPDATE FRECEBER SET VALOR = 5, RECEBIMENTO = CASE PARCELA WHEN '61-1' THEN '2018-03-20' END WHERE "
       "PEDIDO = 61",
       "A  PARCELA  61-1  JÁ  FOI  RECEBIDA"},
  };
  for (const auto& r : recusas) {
    SCOPED_TRACE(r.caso);
    sql(QString::fromUtf8(r.antes));
    const QStringList antes = linhas(receber);
    d = peloMENU("Gerencia operacional");
    carregarEM(d, "61");
    rDigitarCELULA(itensDE(d)->SG, 0, "QUANTIDADE", "6");
    boxes.clear();
    EXPECT_FALSE(salvarEM(d));
    EXPECT_TRUE(mostrou(QStringLiteral("O  TOTAL  DO  PEDIDO  61  MUDA  DE  10,00  PARA  12,00  E  ") +
                        QString::fromUtf8(r.motivo) +
                        QStringLiteral(" ..  ALTERE  OS  ITENS  DESTE  PEDIDO  NA  GERENCIA  DE  PEDIDOS")))
        << vistas();
    EXPECT_EQ(linhas(itens), QStringList{"MIC|5|10|10"});
    EXPECT_EQ(linhas(pedido), QStringList{"10|10"});
    EXPECT_EQ(linhas(receber), antes);
  }

  // Instalments that cannot be read leave nothing known to split: the save is refused
  // in words too.
  sql("UPDATE FRECEBER SET VALOR = 5, RECEBIMENTO = NULL WHERE PEDIDO = 61");
  d = peloMENU("Gerencia operacional");
  carregarEM(d, "61");
  rDigitarCELULA(itensDE(d)->SG, 0, "QUANTIDADE", "6");
  FalhaBANCO falha(banco->arquivo());
  ASSERT_EQ(falha.Ilegivel("FRECEBER"), QString());
  boxes.clear();
  EXPECT_FALSE(salvarEM(d));
  ASSERT_EQ(falha.Legivel("FRECEBER"), QString());
  EXPECT_TRUE(mostrou(QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  ITENS  E  AS  PARCELAS  DO  PEDIDO  61")))
      << vistas();
  EXPECT_EQ(linhas(itens), QStringList{"MIC|5|10|10"});
  EXPECT_EQ(linhas(pedido), QStringList{"10|10"});
}

// A percentage stored outside 0..100 (as an older record may hold: the forms refuse one
// where it is typed) never enters the totals the operations form works out: a quantity
// changed there is refused in words naming the field and where it is, and nothing is
// stored; the order saved unchanged there is not refused for an entry that form does not
// show. A document discount below zero, with a value typed, gives no discount at all.
// Before, an item discount of 150 % made the item -5,00 and the order 30,00 -> 19,00 with
// no word, and a document discount of 150 % refused every save of the order there.
TEST_F(PedidoGERAL, AStoredPercentageOutOfRangeNeverEntersTheOperationsFormsTotals) {
  TfrmDocumentoEVENTO* d = pedidoMICeC1("62");
  ASSERT_TRUE(d);
  const auto totais = [this] {
    return linhas("SELECT CODIGO, QUANTIDADE, TOTAL_DO_ITEM FROM FIPEDI WHERE PEDIDO = '62' ORDER BY CODIGO") +
           linhas("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '62'") +
           linhas(
               "SELECT PARCELA, CAST(VALOR AS NUMERIC(12,2)), PERDATAXAS FROM FRECEBER WHERE PEDIDO = 62 ORDER BY "
               "PARCELA");
  };
  ASSERT_EQ(totais(), (QStringList{"C1|2|24", "MIC|3|6", "30", "62-1|15|0", "62-2|15|0"}));

  const QString fora =
      "  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100 ..  O  TOTAL  NÃO  PODE  SER  CALCULADO  COM  ELE "
      "..  CORRIJA  O  VALOR  NA  GERENCIA  DE  PEDIDOS";
  const struct {
    const char* caso;
    const char *guardar, *desfazer;  // the stored percentage, and back
    QString recusa;
  } casos[] = {
      {"item discount", "UPDATE FIPEDI SET DESCONTOP = 150 WHERE PEDIDO = '62' AND CODIGO = 'C1'",
       "UPDATE FIPEDI SET DESCONTOP = 0 WHERE PEDIDO = '62'",
       "O  VALOR  150,00  DE  Desc.% ( ITEM  G1 / C1,  LINHA  2 )  DO  PEDIDO  62" + fora},
      {"item discount below zero", "UPDATE FIPEDI SET DESCONTOP = -10 WHERE PEDIDO = '62' AND CODIGO = 'MIC'",
       "UPDATE FIPEDI SET DESCONTOP = 0 WHERE PEDIDO = '62'",
       "O  VALOR  -10,00  DE  Desc.% ( ITEM  G1 / MIC,  LINHA  1 )  DO  PEDIDO  62" + fora},
      {"instalment fee", "UPDATE FRECEBER SET TAXAS = 150 WHERE PEDIDO = 62 AND PARCELA = '62-2'",
       "UPDATE FRECEBER SET TAXAS = 0 WHERE PEDIDO = 62",
       "O  VALOR  150,00  DE  Taxas % ( PARCELA  62-2 )  DO  PEDIDO  62" + fora},
      {"document discount", "UPDATE FPEDI SET DESCONTOP = 150 WHERE PEDIDO = '62'",
       "UPDATE FPEDI SET DESCONTOP = 0 WHERE PEDIDO = '62'", "O  VALOR  150,00  DE  Desconto %  DO  PEDIDO  62" + fora},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QString::fromUtf8(c.guardar));
    const QStringList antes = totais();
    // Saved there as it is.
    d = peloMENU("Gerencia operacional");
    carregarEM(d, "62");
    boxes.clear();
    EXPECT_TRUE(salvarEM(d)) << vistas();
    EXPECT_EQ(totais(), antes);
    // A quantity changed there.
    carregarEM(d, "62");
    rDigitarCELULA(itensDE(d)->SG, 0, "QUANTIDADE", "5");
    boxes.clear();
    EXPECT_FALSE(salvarEM(d));
    EXPECT_TRUE(mostrou(c.recusa)) << vistas();
    EXPECT_EQ(totais(), antes);
    sql(QString::fromUtf8(c.desfazer));
  }

  // A document discount below zero gives none, and the value typed with it counts not:
  // MIC 3 -> 5 makes the order 34,00.
  sql("UPDATE FPEDI SET DESCONTOP = -3, DESCONTO = 5 WHERE PEDIDO = '62'");
  d = peloMENU("Gerencia operacional");
  carregarEM(d, "62");
  rDigitarCELULA(itensDE(d)->SG, 0, "QUANTIDADE", "5");
  boxes.clear();
  ASSERT_TRUE(salvarEM(d)) << vistas();
  EXPECT_EQ(totais(), (QStringList{"C1|2|24", "MIC|5|10", "34", "62-1|17|0", "62-2|17|0"}));
}

// The order's discount and surcharge percentages are refused outside 0..100 where they
// are typed, and the save stops on them, told, storing nothing. Before, 122,37 % made a
// negative total and instalments the grid did not show.
TEST_F(PedidoGERAL, ADiscountPercentageAboveAHundredIsRefusedAndNothingIsStored) {
  pedidoDEumITEM();
  if (HasFatalFailure()) return;
  for (TDigite* entrada : {f->difPRODUTOs->dDescontoP, f->difPRODUTOs->dAcrescimoP}) {
    SCOPED_TRACE(entrada->objectName().toStdString());
    rMostrarPAGINAde(entrada);
    boxes.clear();
    ASSERT_TRUE(rDigitarNOcampo(entrada->ME, "122,37"));
    const QString recusa = "O  VALOR  122,37  DE  " + entrada->Label_ME->text().trimmed() +
                           "  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100 ..  CORRIJA  O  VALOR";
    EXPECT_EQ(mensagens(), QStringList{recusa}) << vistas();
    boxes.clear();
    EXPECT_FALSE(salvar(false));
    EXPECT_TRUE(mensagens().contains(recusa)) << vistas();
    EXPECT_EQ(contar("FPEDI"), 0);
    EXPECT_EQ(contar("FRECEBER"), 0);
    entrada->ME->rSet(QString());
  }
}

// The item's description is typed by keys after the product filled it, and what is
// typed is stored. Before, every Enter after it filled the description again.
TEST_F(PedidoGERAL, AnItemsDescriptionTypedOverTheProductsIsStored) {
  ASSERT_TRUE(abrir());
  cabecalho("59");
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  rTeclarCELULA(grade(), 0, "CODIGO", "C1");
  ASSERT_EQ(grade()->rGetCELL(grade()->RowINI, "DESCRICAO").trimmed(), "CAIXA");
  rTeclarCELULA(grade(), 0, "DESCRICAO", "CAIXA DO PALCO 2");
  for (const auto& [campo, texto] :
       {std::pair{"DIARIAs", "1"}, std::pair{"QUANTIDADE", "2"}, std::pair{"PRECO", "10,00"}})
    rTeclarCELULA(grade(), 0, campo, texto);
  EXPECT_EQ(grade()->rGetCELL(grade()->RowINI, "DESCRICAO").trimmed(), "CAIXA DO PALCO 2");
  TSG* parcelas = f->dprRECEBER->SG;
  parcelas->rSetCELL(parcelas->RowINI, "DIAS", "30");
  parcelas->rSetCELL(parcelas->RowINI, "VALOR", "20,00");
  ASSERT_TRUE(salvar()) << vistas();
  EXPECT_EQ(linhas("SELECT CODIGO, DESCRICAO, QUANTIDADE FROM FIPEDI WHERE PEDIDO = '59'"),
            QStringList{"C1|CAIXA DO PALCO 2|2"});
}

// The four costs stand below the instalments, each as wide as its caption and its value:
// a click on each field reaches it, and what is typed there is what the form reads.
TEST_F(PedidoGERAL, TheCostEntriesOfThePaymentsPageAreSeenAndReached) {
  ASSERT_TRUE(abrir());
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  double valor = 10;
  for (TDigite* d : {f->dCustoALIMENTACAO, f->dCustoMONTADOREs, f->dCustoTRANSPORTE, f->dCustoEXTRA}) {
    SCOPED_TRACE(d->objectName().toStdString());
    rMostrarPAGINAde(d);
    QCoreApplication::processEvents();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->rect().contains(d->Label_ME->geometry())) << d->width();
    EXPECT_TRUE(d->rect().contains(d->ME->geometry())) << d->width();
    EXPECT_GT(d->ME->width(), 30);
    const QString texto = QString::number(valor, 'f', 2).replace(u'.', u',');
    ASSERT_TRUE(rDigitarNOcampo(d->ME, texto));
    EXPECT_EQ(d->rAsFloat(), valor);
    valor += 1;
  }
}

// A discount percentage above 100 stops the save in one box of its own: the entries whose
// exit reads it (the document's total, the item grid's) are not named invalid, nor is the
// refused entry named a second time.
TEST_F(PedidoGERAL, ARefusedPercentageIsToldOnceAndNamesNoOtherEntry) {
  pedidoDEumITEM();
  if (HasFatalFailure()) return;
  TDigite* desconto = f->difPRODUTOs->dDescontoP;
  rMostrarPAGINAde(desconto);
  boxes.clear();
  ASSERT_TRUE(rDigitarNOcampo(desconto->ME, "120"));
  const QString recusa =
      "O  VALOR  120  DE  Desconto %  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100 ..  CORRIJA  O  VALOR";
  EXPECT_EQ(mensagens(), QStringList{recusa}) << vistas();
  boxes.clear();
  EXPECT_FALSE(salvar(false));
  EXPECT_EQ(mensagens(), QStringList{recusa}) << vistas();
  EXPECT_EQ(contar("FPEDI"), 0);
  // Corrected, it saves.
  ASSERT_TRUE(rDigitarNOcampo(desconto->ME, "10"));
  TSG* parcelas = f->dprRECEBER->SG;
  parcelas->rSetCELL(parcelas->RowINI, "DIAS", "30");
  parcelas->rSetCELL(parcelas->RowINI, "VALOR", "90,00");
  boxes.clear();
  EXPECT_TRUE(salvar()) << vistas();
  EXPECT_EQ(linhas("SELECT DESCONTOP FROM FPEDI WHERE PEDIDO = '58'"), QStringList{"10"});
}

// A quantity typed in the item grid and left in its open cell is committed, with the
// item's and the order's totals, before the save checks anything, as Enter commits it:
// the typed instalments are refused against the new total, and instalments the form
// splits follow it. Before, the order was stored at 34,00 while its grand total and its
// typed instalments kept 30,00, and every later save of it was refused.
TEST_F(PedidoGERAL, AQuantityLeftInItsOpenCellIsCommittedBeforeTheSaveChecksAnything) {
  TfrmDocumentoEVENTO* d = pedidoMICeC1("61");
  ASSERT_TRUE(d);
  const QString pedido = "SELECT VALOR_TOTAL, TOTAL_DA_NOTA FROM FPEDI WHERE PEDIDO = '61'";
  const QString itens = "SELECT CODIGO, QUANTIDADE, TOTAL_DO_ITEM FROM FIPEDI WHERE PEDIDO = '61' ORDER BY CODIGO";
  const QString receber =
      "SELECT PARCELA, CAST(VALOR AS NUMERIC(12,2)), TOTAL_DA_NOTA FROM FRECEBER WHERE PEDIDO = 61 ORDER BY PARCELA";
  const QStringList antes{"30|30"}, itensANTES{"C1|2|24", "MIC|3|6"}, receberANTES{"61-1|15|30", "61-2|15|30"};
  ASSERT_EQ(linhas(pedido), antes);
  const struct {
    const char* caso;
    bool enter;      // the cell left by Enter, else left open
    bool digitadas;  // the instalments as typed (the form's default), else split by the form
    bool recusado;   // refused for the instalments' sum
  } casos[] = {
      {"typed instalments, Enter", true, true, true},
      {"typed instalments, cell left open", false, true, true},
      {"instalments split by the form, cell left open", false, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    carregarEM(d, "61");
    f->dprRECEBER->snsDigitarVALORes->setChecked(c.digitadas);
    f->dprRECEBER->snDigitarVALORes->ME->rSet(c.digitadas ? "S" : "N");
    TSG* sg = itensDE(d)->SG;
    if (c.enter) {
      rDigitarCELULA(sg, 0, "QUANTIDADE", "5");
    } else {
      rClicarCELULA(sg, 0, "QUANTIDADE");
      tecla(sg, Qt::Key_5, "5");
      ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the cell's editor is not open";
    }
    boxes.clear();
    for (int i = 0; i < 3; ++i) boxes.pushButton(0);
    boxes.push(platform::PromptAnswer{Finaliza, {}, {}});
    QTest::mouseClick(d->EpcaBARRA1->sbSALVAR->sbBOTAO, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(mostrou("A  SOMA  DAS  PARCELAS  É  DIFERENTE  DO  VALOR  TOTAL"), c.recusado) << vistas();
    if (c.recusado) {
      EXPECT_EQ(linhas(pedido), antes);
      EXPECT_EQ(linhas(itens), itensANTES);
      EXPECT_EQ(linhas(receber), receberANTES);
    } else {
      EXPECT_EQ(linhas(pedido), QStringList{"34|34"});
      EXPECT_EQ(linhas(itens), (QStringList{"C1|2|24", "MIC|5|10"}));
      EXPECT_EQ(linhas(receber), (QStringList{"61-1|17|34", "61-2|17|34"}));
    }
  }
}
