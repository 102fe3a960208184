// The operational order form driven as the operations staff use it, on a real declared
// database: it is reached from the main menu, refuses a save while products are
// missing (unless the order has returned), writes the order's tables and regenerates
// its payables after every save, and offers the operational sheet for printing.
#include "app/menuprincipal.h"
#include "business/acesso/tfrmsenhaacessonew.h"
#include "business/acesso/tfrmsenhacomusuario.h"
#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigitensmininew.h"
#include "business/acesso/tfrmgetsenha.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "entry/combos/checkboxmenu.h"
#include "entry/combos/tsimnao.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tsg.h"
#include "entry/tsoftdigite.h"
#include "reports/layouts/tfrmglobal.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/bancorele.h"
#include "tests/support/digitar.h"
#include "tests/support/documentos.h"
#include "tests/support/itemdigitado.h"
#include "tests/support/falhabanco.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/formularios.h"
#include "tests/support/desligamento.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

const QString PERGUNTA = QStringLiteral("Deseja  IMPRIMIR  O  PEDIDO ..");
const QString FALTANDO = QStringLiteral("ALGUNS  PRODUTOS  ESTÃO  FALTANDO  ..  NÃO  É  POSSIVEL  SALVAR");
class PedidoEVENTO : public DocumentosTest {
protected:
  void SetUp() override {
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FILIAL, RESTRICAO) VALUES (7, 'FESTAS LTDA', "
        "'11.222.333/0001-44', '0001', 'N')");
    sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (3, 'LOCA SOM')");
    sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (4, 'ECO AUDIO')");
    produto("SOM", "CX1", "CAIXA ATIVA", 5);
    produto("LUZ", "PAR", "PAR LED", 1);
    // Another order holds 4 of the 5 boxes over the event's days.
    sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, ENTREGA, RETORNO, RETORNOU) VALUES ('900', "
        "'SOM', 'CX1', 'CAIXA ATIVA', 4, '2018-03-09', '2018-03-13', 'N')");
  }

  void produto(const QString& g, const QString& c, const QString& d, double q) {
    sql("INSERT INTO FPRODUTO (GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE) VALUES (?, ?, ?, ?, 'S')",
        {g, c, d, q});
  }

  TfrmPedidoEVENTO* abrir(const QString& EstoqueNEGATIVO = "S") {
    sql("INSERT INTO FEMPRESA (NUM_EMPRESA, ESTOQUENEGATIVO) VALUES (1, ?)", {EstoqueNEGATIVO});
    rShowPedidoEVENTO();
    ticks(3);
    f = frmPedidoEVENTO;
    return f;
  }
  // Order 300 of client 7 for 10-12/03/2018, assembly and dismantling on those days.
  void cabecalho(const QString& numero = "300") {
    f->dPEDIDO->ME->rSet(numero);
    f->sdNUM_CLIENTE->ME->rSet("7");
    f->sdRaz_Social->ME->rSet("FESTAS LTDA");
    f->ddEmissao->ME->rSet("01/03/18");
    f->dpPeriodoEVENTO->meDataINI->rSet("10/03/18");
    f->dpPeriodoEVENTO->meDataFIM->rSet("12/03/18");
    f->ddhENTREGA->meDATA->rSet("10/03/18");
    f->ddhRETORNO->meDATA->rSet("12/03/18");
  }
  TSG* grade() const { return f->difPRODUTOs->SG; }
  TSG* sub() const { return f->difPRODUTOs->sgFornePR; }
  void item(int linha, const QString& g, const QString& c, const QString& qtd) {
    const int r = grade()->RowINI + linha;
    grade()->rSetCELL(r, "GRUPO", g);
    grade()->rSetCELL(r, "CODIGO", c);
    grade()->rSetCELL(r, "QUANTIDADE", qtd);
  }
  // The sub-grid follows the row, as a click in its quantity does.
  void irPARA(int linha) {
    grade()->setFocus();
    grade()->rSelecionar(grade()->rNumCOL("QUANTIDADE"), grade()->RowINI + linha);
    f->difPRODUTOs->rGetSetFORNECEDOR();
  }
  void fornecedor(int linha, int num, const QString& nome, const QString& qtd) {
    const int r = sub()->RowINI + linha;
    sub()->rSetCELL(r, "NUM_Fornecedor", QString::number(num));
    sub()->rSetCELL(r, "RAZ_SOCIAL", nome);
    sub()->rSetCELL(r, "Quantidade", qtd);
  }
  // The keys reach the cell's editor once the first one opened it.
  QWidget* alvo() const {
    for (QLineEdit* e : sub()->findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return sub();
  }
  // Types the supplier number into a row of the sub-grid, no key after it.
  void teclarFORNECEDOR(int linha, const QString& numero) {
    sub()->setFocus();
    sub()->rSelecionar(sub()->rNumCOL("NUM_Fornecedor"), sub()->RowINI + linha);
    for (const QChar c : numero) tecla(alvo(), c.unicode(), QString(c));
  }
  // Types the supplier number into a row of the sub-grid and confirms it with Enter.
  void digitarFORNECEDOR(int linha, const QString& numero) {
    teclarFORNECEDOR(linha, numero);
    tecla(alvo(), Qt::Key_Return, QStringLiteral("\r"));
  }
  // The form active, on its items page, so that clicks and the keyboard reach the grids.
  void ativarITENS() {
    for (int i = 0; i < f->pcCADASTRO->count(); ++i)
      if (f->pcCADASTRO->tabText(i).trimmed() == "Itens  do  PEDIDO") f->pcCADASTRO->setCurrentIndex(i);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  // A click on a cell of the sub-grid, and what the click left for the event loop.
  void clicarSUB(int linha, const char* coluna) {
    const QModelIndex i = sub()->model()->index(sub()->RowINI + linha, sub()->rNumCOL(coluna));
    QTest::mouseClick(sub()->viewport(), Qt::LeftButton, Qt::NoModifier, sub()->visualRect(i).center());
    QCoreApplication::processEvents();
  }
  // gfix with these arguments on the order's database file, from a process of its own.
  void gfix(const QStringList& Argumentos) { rGfix(banco->arquivo(), Argumentos); }
  bool salvar() { return f->EpcaBARRA1->rSalvar(false, false, false); }
  void carregar(const QString& numero) {
    f->EpcaBARRA1->rClear();
    f->dPEDIDO->ME->setFocus();
    f->dPEDIDO->ME->rSet(numero);
    tecla(f->dPEDIDO->ME, Qt::Key_Return, QStringLiteral("\r"));
    ticks(1);
  }
  // The order's payables as "kind|value|due|paid|name|note", in kind and value order.
  QStringList pagar() const {
    return linhas(
        "SELECT TIPO_DOCUMENTO, VALOR, VENCIMENTO, PAGO, RAZ_SOCIAL, OBSERVACAO FROM FPAGAR WHERE PEDIDO = '300' "
        "ORDER BY TIPO_DOCUMENTO, OBSERVACAO, VALOR");
  }

  TfrmPedidoEVENTO* f = nullptr;
};

// The orders' database on a server reached through a relay that holds a commit back.
class PedidoNOrele : public PedidoEVENTO {
protected:
  void noRELE() {
    static int n = 0;
    ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("pedidos%1.fdb").arg(++n)));
  }
  // The form saved while the answer to its commit is lost and the server stays away: the
  // user is told it is not known yet.
  void salvarSEMresposta() {
    const TIPOfunctionBOOresult pagar = f->EpcaBARRA1->GravarJUNTOm;
    f->EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(f, [this, pagar] {
      const bool ok = pagar();
      rele.Rele.PerderRESPOSTAdoCOMMIT(true);
      return ok;
    });
    boxes.clear();
    EXPECT_FALSE(salvar());
    f->EpcaBARRA1->GravarJUNTOm = pagar;
    QCoreApplication::processEvents();
    ASSERT_EQ(rele.Rele.Perdidas(), 1) << "the relay lost no answer";
    const QStringList ditas = mensagens();
    ASSERT_EQ(ditas.size(), 1) << ditas.join("\n").toStdString();
    EXPECT_TRUE(ditas[0].contains("NÃO  SE  SABE  AINDA")) << ditas[0].toStdString();
  }
  // The server back, the form saved again: the look finds the lost save kept, says so,
  // and the save stops there with the typing still on the form.
  void salvarNAvolta() {
    rele.Rele.Voltar();
    boxes.clear();
    EXPECT_FALSE(salvar());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QStringList ditas = mensagens();
    ASSERT_EQ(ditas.size(), 1) << ditas.join("\n").toStdString();
    EXPECT_TRUE(ditas[0].contains("O  REGISTRO  FOI  GRAVADO")) << ditas[0].toStdString();
  }
  // A new order numbered by the form, saved while its commit's answer is lost and the
  // server stays away (with Bloco, its statements gathered into blocks); the user goes on
  // typing on it (a second item, a cost) and saves once the server is back. The look
  // finds the save kept and the typing stays; the next save changes that order: one order
  // under its number, the item row and the supplier row the lost save stored are still
  // the same records, and the payables are there once.
  void novoPEDIDOperdido(bool Bloco) {
    noRELE();
    if (HasFatalFailure()) return;
    if (Bloco) {
      // The statements gathered into blocks, as the ZeosLib library runs them.
      rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ISBLOCO"), QStringLiteral("S"));
      ServidoresSYS[1].TipoTABLEs = IsZEOS;
      TipoTABLEsSYS = IsZEOS;
    }
    abrir();
    QCoreApplication::processEvents();
    cabecalho("");
    item(0, "LUZ", "PAR", "1");
    irPARA(0);
    fornecedor(0, 3, "LOCA SOM", "1");
    f->dCustoTRANSPORTE->ME->rSet("200,00");
    salvarSEMresposta();
    if (HasFatalFailure()) return;
    const QString numero = f->dPEDIDO->ME->rTexto().trimmed();
    ASSERT_FALSE(numero.isEmpty());
    const QString itens =
        "SELECT CODIGO, QUANTIDADE, NUMREGISTRO FROM FIPEDI WHERE PEDIDO = '" + numero + "' ORDER BY 1";
    const QString custo = "SELECT PEDIDO, VALOR FROM FPAGAR WHERE OBSERVACAO = 'CUSTO TRANSPORTE'";

    item(1, "SOM", "CX1", "1");
    f->dCustoTRANSPORTE->ME->rSet("300,00");
    salvarNAvolta();
    const QStringList guardados = rele.Linhas(itens);
    ASSERT_EQ(guardados.size(), 1) << guardados.join("\n").toStdString();
    const QString fornecedores = "SELECT PEDIDO, CODIGO, NUM_FORNECEDOR, NUMREGISTRO FROM FFORNEPRPED";
    const QStringList fornecido = rele.Linhas(fornecedores);
    ASSERT_EQ(fornecido.size(), 1) << fornecido.join("\n").toStdString();
    EXPECT_TRUE(fornecido[0].startsWith(numero + "|PAR|3|")) << fornecido[0].toStdString();
    EXPECT_EQ(rele.Linhas(custo), QStringList{numero + "|200"});
    EXPECT_EQ(rUTILstrToFLOAT(f->dCustoTRANSPORTE->ME->rTexto()), 300);

    boxes.clear();
    boxes.pushButton(NAO);
    EXPECT_TRUE(salvar()) << todas().toStdString();
    EXPECT_EQ(mensagens(), QStringList{PERGUNTA}) << todas().toStdString();
    EXPECT_EQ(rele.Linhas("SELECT PEDIDO, CUSTOTRANSPORTE FROM FPEDI"), QStringList{numero + "|300"});
    const QStringList depois = rele.Linhas(itens);
    ASSERT_EQ(depois.size(), 2) << depois.join("\n").toStdString();
    EXPECT_TRUE(depois[0].startsWith("CX1|1|")) << depois[0].toStdString();
    EXPECT_EQ(depois[1], guardados[0]);  // the same record
    EXPECT_EQ(rele.Linhas(fornecedores), fornecido);
    EXPECT_EQ(rele.Linhas(custo), QStringList{numero + "|300"});
    EXPECT_EQ(rele.Linhas("SELECT COUNT(*) FROM FPAGAR WHERE RAZ_SOCIAL = 'LOCA SOM'"), QStringList{"1"});
  }
  BancoNOrele rele;
};

}  // namespace

TEST_F(PedidoEVENTO, BuildsFromItsDeclarationAndOpensFromTheMainMenu) {
  QMenuBar barra;
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  QAction* achado = nullptr;
  for (QAction* a : barra.actions())
    if (a->text().remove(u'&') == "Cadastros")
      for (QAction* b : a->menu()->actions())
        if (b->text().remove(u'&') == "Gerencia operacional") achado = b;
  ASSERT_TRUE(achado);
  achado->trigger();
  ticks(2);
  f = frmPedidoEVENTO;
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "Manipulando  cadastro  de  pedidos ( operacional )");
  EXPECT_FALSE(mensagens().contains(TelaINDISPONIVELsys)) << todas().toStdString();
  rConferirFORMULARIO(f, TfrmPedidoEVENTO::rControles());
  QStringList paginas;
  for (int i = 0; i < f->pcCADASTRO->count(); ++i) paginas << f->pcCADASTRO->tabText(i).trimmed();
  EXPECT_EQ(paginas, (QStringList{"Pedido", "Montagem  e  operação", "Itens  do  PEDIDO", "Informações  complementares",
                                  "Pesquisa  de  pedidos"}));
  for (TDigite* d : {f->dCustoALIMENTACAO, f->dCustoMONTADOREs, f->dCustoTRANSPORTE, f->dCustoEXTRA})
    EXPECT_TRUE(d->isVisibleTo(f) && d->isEnabled());
  // No prices on this grid.
  EXPECT_LT(grade()->rNumCOL("PRECO"), 0);
}

// Short stock refuses the save with nothing written; sub-rented units count, and a
// returned order needs no stock.
TEST_F(PedidoEVENTO, AShortageRefusesTheSaveUnlessTheOrderReturned) {
  abrir();
  const struct {
    const char* caso;
    const char* sublocado;  // units a supplier provides, or none
    bool retornou;
    bool salva;
  } casos[] = {
      {"short", nullptr, false, false},
      {"sub-rented", "2", false, true},
      {"returned", nullptr, true, true},
  };
  int n = 300;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    f->EpcaBARRA1->rClear();
    boxes.clear();
    const QString numero = QString::number(n++);
    cabecalho(numero);
    item(0, "SOM", "CX1", "3");  // 1 free
    irPARA(0);
    if (c.sublocado) fornecedor(0, 3, "LOCA SOM", c.sublocado);
    f->snRETORNOU->rSet(c.retornou ? "S" : "N");
    EXPECT_EQ(salvar(), c.salva) << todas().toStdString();
    EXPECT_EQ(mensagens().contains(FALTANDO), !c.salva) << todas().toStdString();
    const QString onde = "PEDIDO = '" + numero + "'";
    EXPECT_EQ(contar("FPEDI", onde), c.salva ? 1 : 0);
    EXPECT_EQ(contar("FIPEDI", onde), c.salva ? 1 : 0);
    EXPECT_EQ(contar("FFORNEPRPED", onde), c.sublocado && c.salva ? 1 : 0);
    // The print question comes only after a save.
    EXPECT_EQ(mensagens().contains(PERGUNTA), c.salva) << todas().toStdString();
  }
  EXPECT_EQ(contar("FPAGAR", "PEDIDO = '300'"), 0);
  EXPECT_EQ(linhas("SELECT RETORNOU FROM FPEDI WHERE PEDIDO = '302'"), QStringList{"S"});
}

// Company settings that cannot be read are not "no settings": negative stock stays
// refused, as a cleared option says, whatever the row holds.
TEST_F(PedidoEVENTO, UnreadableCompanySettingsKeepNegativeStockRefused) {
  FalhaBANCO falha(banco->arquivo());
  ASSERT_EQ(falha.Ilegivel("FEMPRESA"), QString());
  abrir("S");
  EXPECT_TRUE(f->difPRODUTOs->SOestoquePOSITIVO);
  ASSERT_EQ(falha.Legivel("FEMPRESA"), QString());
}

// The quote's date rules: assembly not after the start, dismantling not before the end;
// leaving the period fills empty dates from it.
TEST_F(PedidoEVENTO, EventDatesMustEncloseThePeriod) {
  abrir();
  // Passing over an empty assembly date leaves it for the period to fill, not today.
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  f->ddhENTREGA->meDATA->setFocus();
  tecla(f->ddhENTREGA->meDATA, Qt::Key_Tab);
  ticks(1);
  EXPECT_TRUE(rUTILisEMPTY(f->ddhENTREGA->meDATA->rTexto())) << f->ddhENTREGA->meDATA->text().toStdString();
  const struct {
    const char *entrega, *retorno, *mensagem;
  } casos[] = {
      {"11/03/18", "12/03/18",
       "A  DATA  DE  MONTAGEM  DO  EVENTO  NÃO  PODE  SER  DEPOIS  DO  INICIO  DO  EVENTO .. verifique  o  periodo  do "
       " evento"},
      {"10/03/18", "11/03/18",
       "A  DATA  DE  DESMONTAGEM  DO  EVENTO  NÃO  PODE  SER  ANTES  DO  FIM  DO  EVENTO .. verifique  o  periodo  do  "
       "evento"},
      {"", "", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.entrega) + "-" + c.retorno);
    f->EpcaBARRA1->rClear();
    boxes.clear();
    cabecalho();
    f->ddhENTREGA->meDATA->rSet(c.entrega);
    f->ddhRETORNO->meDATA->rSet(c.retorno);
    f->dpPeriodoEVENTO->rExit();  // leaving the period fills empty dates from it
    EXPECT_EQ(salvar(), !c.mensagem) << todas().toStdString();
    if (c.mensagem) {
      EXPECT_TRUE(mensagens().contains(QString::fromUtf8(c.mensagem))) << todas().toStdString();
    }
  }
  EXPECT_EQ(linhas("SELECT ENTREGA, RETORNO FROM FPEDI WHERE PEDIDO = '300'"), QStringList{"2018-03-10|2018-03-12"});
}

// Suppliers, an operator and a cost make the payables; a second save rewrites them
// (a paid one stays), and the order's receivables are never touched.
TEST_F(PedidoEVENTO, EverySaveRegeneratesThePayables) {
  sql("INSERT INTO FEQUIPE (NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO) VALUES (9, 'JOAO TECNICO')");
  abrir();
  sql("INSERT INTO FRECEBER (PEDIDO, VALOR, IDENTIFICADORUNIVERSAL) VALUES ('300', 500, 'R1')");
  cabecalho();
  item(0, "SOM", "CX1", "1");
  item(1, "LUZ", "PAR", "3");
  irPARA(1);
  fornecedor(0, 3, "LOCA SOM", "1");
  fornecedor(1, 4, "ECO AUDIO", "1");
  irPARA(0);
  TSG* op = f->dimOPERADOR->SG;
  op->rSetCELL(op->RowINI, "NUM_FUNCIONARIO", "9");
  op->rSetCELL(op->RowINI, "NOME_DO_FUNCIONARIO", "JOAO TECNICO");
  op->rSetCELL(op->RowINI, "VALOR", "100,00");
  op->rSetCELL(op->RowINI, "DESPESAs", "30,00");
  f->dCustoTRANSPORTE->ME->rSet("200,00");
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(mensagens(), QStringList{PERGUNTA});
  const QStringList esperado{"C|0|2018-03-10||FESTAS LTDA|CUSTO ALIMENTAÇÃO",
                             "C|0|2018-03-10||FESTAS LTDA|CUSTO EXTRA",
                             "C|0|2018-03-10||FESTAS LTDA|CUSTO MONTADORES",
                             "C|200|2018-03-10||FESTAS LTDA|CUSTO TRANSPORTE",
                             "D|30|2018-03-10|N|JOAO TECNICO|",
                             "O|100|2018-03-10|N|JOAO TECNICO|",
                             "P|0|2018-03-12||ECO AUDIO|",
                             "P|0|2018-03-12||LOCA SOM|"};
  EXPECT_EQ(pagar(), esperado);
  EXPECT_EQ(linhas("SELECT DISTINCT CGC_CPF, FILIAL FROM FPAGAR WHERE TIPO_DOCUMENTO = 'C'"),
            QStringList{"11.222.333/0001-44|0001"});
  // The supplier rows without due date took the dismantling date.
  EXPECT_EQ(linhas("SELECT DISTINCT VENCIMENTO FROM FFORNEPRPED WHERE PEDIDO = '300'"), QStringList{"2018-03-12"});

  // Loaded again, the suppliers come back under their item.
  carregar("300");
  irPARA(1);
  QStringList nomes;
  for (int r = sub()->RowINI; r <= sub()->RowFIM; ++r)
    if (!sub()->rGetCELL(r, "RAZ_SOCIAL").trimmed().isEmpty()) nomes << sub()->rGetCELL(r, "RAZ_SOCIAL").trimmed();
  nomes.sort();
  EXPECT_EQ(nomes, (QStringList{"ECO AUDIO", "LOCA SOM"}));
  EXPECT_EQ(op->rGetCELL(op->RowINI, "NOME_DO_FUNCIONARIO").trimmed(), "JOAO TECNICO");

  // A fee paid elsewhere after this screen loaded the order: its save is refused and the
  // payables stay. Loaded again and saved: the same rows, not twice as many; the paid fee
  // stays once.
  sql("UPDATE FPAGAR SET PAGO = 'S', PAGAMENTO = '2018-03-15' WHERE TIPO_DOCUMENTO = 'O'");
  QStringList pago = esperado;
  pago[5] = "O|100|2018-03-10|S|JOAO TECNICO|";
  boxes.clear();
  boxes.pushButton(NAO);
  EXPECT_FALSE(salvar());
  EXPECT_EQ(pagar(), pago);
  carregar("300");
  boxes.clear();
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(contar("FFORNEPRPED", "PEDIDO = '300'"), 2);
  EXPECT_EQ(pagar(), pago);
  EXPECT_EQ(contar("FRECEBER", "PEDIDO = '300'"), 1);
}

// A supplier typed by number on an item: the name comes, and the stored row and its
// payable name him; an unknown number is refused in words and nothing is stored for it.
// Once the sub-rental's costs are known, the next save gives each supplier's payable his
// own row's total, however the items were walked through before it.
TEST_F(PedidoEVENTO, ASupplierTypedByNumberNamesTheRowAndItsPayable) {
  abrir();
  cabecalho();
  item(0, "SOM", "CX1", "2");
  item(1, "LUZ", "PAR", "1");
  irPARA(0);
  digitarFORNECEDOR(0, "3");
  EXPECT_EQ(sub()->rGetCELL(sub()->RowINI, "RAZ_SOCIAL").trimmed(), "LOCA SOM");
  EXPECT_TRUE(mensagens().isEmpty()) << todas().toStdString();
  digitarFORNECEDOR(1, "9");
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("FORNECEDOR  Nº  9  NÃO  CADASTRADO .. VERIFIQUE")});
  EXPECT_TRUE(sub()->rGetCELL(sub()->RowINI + 1, "NUM_Fornecedor").trimmed().isEmpty());
  sub()->rSetCELL(sub()->RowINI, "Quantidade", "1");
  irPARA(1);
  digitarFORNECEDOR(0, "4");
  sub()->rSetCELL(sub()->RowINI, "Quantidade", "1");
  irPARA(0);
  boxes.clear();
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT CODIGO, NUM_FORNECEDOR, RAZ_SOCIAL FROM FFORNEPRPED WHERE PEDIDO = '300' ORDER BY CODIGO"),
            (QStringList{"CX1|3|LOCA SOM", "PAR|4|ECO AUDIO"}));
  EXPECT_EQ(pagar(), (QStringList{"P|0|2018-03-12||ECO AUDIO|", "P|0|2018-03-12||LOCA SOM|"}));

  // The costs typed in the list of third parties' costs.
  sql("UPDATE FFORNEPRPED SET PRECO = 75, TOTAL_DO_ITEM = 75 WHERE NUM_FORNECEDOR = 3");
  sql("UPDATE FFORNEPRPED SET PRECO = 40, TOTAL_DO_ITEM = 40 WHERE NUM_FORNECEDOR = 4");
  carregar("300");
  irPARA(1);
  irPARA(0);
  boxes.clear();
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT CODIGO, NUM_FORNECEDOR, TOTAL_DO_ITEM FROM FFORNEPRPED WHERE PEDIDO = '300' "
                   "ORDER BY CODIGO"),
            (QStringList{"CX1|3|75", "PAR|4|40"}));
  EXPECT_EQ(pagar(), (QStringList{"P|40|2018-03-12||ECO AUDIO|", "P|75|2018-03-12||LOCA SOM|"}));
}

// "SIM" hands the order to the print host, which asks its own question before printing.
TEST_F(PedidoEVENTO, ThePrintQuestionLeadsToThePrintHost) {
  abrir();
  cabecalho();
  item(0, "SOM", "CX1", "1");
  boxes.pushButton(SIM);
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(mensagens(), (QStringList{PERGUNTA, PERGUNTA}));
  ASSERT_TRUE(frmGLOBAL);
  EXPECT_EQ(frmGLOBAL->PEDIDO, "300");
  EXPECT_EQ(frmGLOBAL->NUM_CLIENTE, "7");
}

// F5 in the item grid opens the price authorisation for a price this grid does not show:
// no right or password is asked for, and nothing changes on the order.
TEST_F(PedidoEVENTO, F5OpensThePriceAuthorisationWithoutEffect) {
  abrir();
  cabecalho();
  item(0, "SOM", "CX1", "1");
  bool aberta = false;
  dentroDaCAIXA([&] {
    ASSERT_TRUE(frmGetSENHA);
    aberta = frmGetSENHA->isVisible();
    QTest::keyClicks(frmGetSENHA->dUSUARIO->ME, "QUALQUER");
    frmGetSENHA->dCAMPO->ME->rSet("30,00");
    frmGetSENHA->sbOK->click();
  });
  grade()->setFocus();
  tecla(grade(), Qt::Key_F5);
  EXPECT_TRUE(aberta);
  EXPECT_TRUE(mensagens().isEmpty()) << todas().toStdString();
  EXPECT_EQ(grade()->rGetCELL(grade()->RowINI, "QUANTIDADE").trimmed(), "1");
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT QUANTIDADE, PRECO FROM FIPEDI WHERE PEDIDO = '300'"), QStringList{"1|0"});
}

// The order's number stands on the edit bar where the user sees it: clicked, typed and
// confirmed with Enter, it loads the stored order.
TEST_F(PedidoEVENTO, TheNumberTypedOnTheBarLoadsTheOrder) {
  ASSERT_TRUE(abrir());
  cabecalho();
  f->dOBSERVACAO->ME->rSet("PORTAO LATERAL");
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  ticks(2);
  ASSERT_TRUE(rDigitarNOcampo(f->dPEDIDO->ME, "300"));
  ticks(1);
  EXPECT_EQ(f->sdNUM_CLIENTE->ME->rTexto().trimmed(), "7") << todas().toStdString();
  EXPECT_EQ(f->dOBSERVACAO->ME->rTexto().trimmed(), "PORTAO LATERAL");
}

// A supplier number is looked up however its cell is left: for another cell by a click,
// for another control, or by a save with no key after it. A known one names the stored
// row and its payable; an unknown one is refused in words and never stored.
TEST_F(PedidoEVENTO, ASupplierNumberIsLookedUpHoweverItsCellIsLeft) {
  sql("UPDATE FPRODUTO SET QUANTIDADE = 50 WHERE CODIGO = 'CX1'");  // one order per case
  abrir();
  ativarITENS();
  enum Saida { Clique, OutroCONTROLE, Salvar };
  const struct {
    const char* caso;
    const char* numero;
    Saida saida;
    const char* nome;  // the name stored, or none: refused
  } casos[] = {
      {"known, click", "3", Clique, "LOCA SOM"},
      {"known, other control", "4", OutroCONTROLE, "ECO AUDIO"},
      {"known, saved", "3", Salvar, "LOCA SOM"},
      {"unknown, click", "9", Clique, nullptr},
      {"unknown, other control", "9", OutroCONTROLE, nullptr},
      {"unknown, saved", "9", Salvar, nullptr},
  };
  const QString recusa = QStringLiteral("FORNECEDOR  Nº  9  NÃO  CADASTRADO .. VERIFIQUE");
  int n = 300;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    f->EpcaBARRA1->rClear();
    boxes.clear();
    const QString numero = QString::number(n++);
    cabecalho(numero);
    item(0, "SOM", "CX1", "1");
    irPARA(0);
    sub()->rSetCELL(sub()->RowINI, "Quantidade", "1");
    teclarFORNECEDOR(0, QString::fromLatin1(c.numero));
    ASSERT_EQ(sub()->rGetCELL(sub()->RowINI, "NUM_Fornecedor").trimmed(), c.numero);
    if (c.saida == Clique) clicarSUB(0, "Quantidade");
    if (c.saida == OutroCONTROLE) {
      grade()->setFocus();
      QCoreApplication::processEvents();
    }
    if (c.saida != Salvar) {
      EXPECT_EQ(sub()->rGetCELL(sub()->RowINI, "RAZ_SOCIAL").trimmed(), c.nome ? c.nome : "");
      EXPECT_EQ(mensagens(), c.nome ? QStringList{} : QStringList{recusa});
      if (!c.nome) {
        EXPECT_TRUE(sub()->rGetCELL(sub()->RowINI, "NUM_Fornecedor").trimmed().isEmpty());
      }
    }
    boxes.pushButton(NAO);
    const bool salvo = salvar();
    const QString onde = "PEDIDO = '" + numero + "'";
    if (c.nome) {
      EXPECT_TRUE(salvo) << todas().toStdString();
      EXPECT_EQ(linhas("SELECT NUM_FORNECEDOR, RAZ_SOCIAL FROM FFORNEPRPED WHERE " + onde),
                QStringList{QString::fromLatin1(c.numero) + "|" + c.nome});
      EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FPAGAR WHERE TIPO_DOCUMENTO = 'P' AND " + onde), QStringList{c.nome});
    } else {
      // Saved with the number in its cell, the order is refused; the number gone, it saves
      // without it.
      EXPECT_EQ(salvo, c.saida != Salvar) << todas().toStdString();
      EXPECT_EQ(todas().count(recusa), 1) << todas().toStdString();
      if (!salvo) {
        boxes.pushButton(NAO);
        EXPECT_TRUE(salvar()) << todas().toStdString();
      }
      EXPECT_EQ(contar("FPEDI", onde), 1);
      EXPECT_EQ(contar("FFORNEPRPED", onde), 0);
      EXPECT_EQ(contar("FPAGAR", onde), 0);
    }
  }
}

// A supplier number typed while the database does not answer is not "not registered":
// the user is told the database did not answer, the number stays, and nothing is stored
// for it; once the database answers, the save with no key after it names the supplier.
TEST_F(PedidoEVENTO, ASupplierLookUpThatFailsIsToldAndTheNumberStays) {
  abrir();
  ativarITENS();
  cabecalho();
  item(0, "SOM", "CX1", "1");
  irPARA(0);
  sub()->rSetCELL(sub()->RowINI, "Quantidade", "1");
  boxes.clear();
  gfix({"-shut", "full", "-force", "0"});
  digitarFORNECEDOR(0, "4");
  QCoreApplication::processEvents();
  gfix({"-online"});
  EXPECT_FALSE(todas().contains(QStringLiteral("NÃO  CADASTRADO"))) << todas().toStdString();
  EXPECT_TRUE(mostrou(rTextoSEMresposta(1))) << todas().toStdString();
  EXPECT_EQ(sub()->rGetCELL(sub()->RowINI, "NUM_Fornecedor").trimmed(), "4");
  EXPECT_TRUE(sub()->rGetCELL(sub()->RowINI, "RAZ_SOCIAL").trimmed().isEmpty());
  EXPECT_EQ(sub()->Col(), sub()->rNumCOL("NUM_Fornecedor"));

  QCoreApplication::processEvents();
  boxes.clear();
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT NUM_FORNECEDOR, RAZ_SOCIAL FROM FFORNEPRPED WHERE PEDIDO = '300'"),
            QStringList{"4|ECO AUDIO"});
  EXPECT_EQ(pagar(), QStringList{"P|0|2018-03-12||ECO AUDIO|"});
}

// A user given every option in the users form saves an order from "Gerencia
// operacional", new and changed: that option has no rights boxes of its own, and its
// order form checks the rights to insert and to change. A user given every option but
// that one is refused the option.
TEST_F(PedidoEVENTO, AUserGivenEveryOptionSavesAnOrder) {
  sql("INSERT INTO FEMPRESA (NUM_EMPRESA, ESTOQUENEGATIVO) VALUES (1, 'S')");
  MenusHABILITADOsSYS = QString::fromUtf8(
      "CadastrosGerencia operacional\\==\\CadastrosCLIENTES\\==\\UtilSenhasCadastrar SENHAs / USUARIO\\==\\");
  rShowSENHAcomUSUARIO();
  ticks(3);
  TfrmSENHAcomUSUARIO* u = frmSENHAcomUSUARIO;
  ASSERT_TRUE(u);
  const auto aplicar = [&](const QString& numero, const QString& nome, bool semPEDIDOS) {
    u->EpcaBARRA1->rClear();
    u->dNUM_FUNCIONARIO->ME->rSet(numero);
    u->dUsuario->ME->rSet(nome);
    u->dSENHA->ME->rSet("abc");
    u->dConfirmaSENHA->ME->rSet("abc");
    u->sbMENUs->click();
    TfrmSenhaACESSOnew* e = frmSenhaACESSOnew;
    ASSERT_TRUE(e);
    boxes.pushButton(0);  // "Deseja  marcar  TODAS  AS  OPÇÕES .."
    e->sbALL->click();
    if (semPEDIDOS) {
      TCheckBoxMenu* cadastros = e->CheckBoxMainMenu->rPopup("_0");
      ASSERT_TRUE(cadastros);
      cadastros->rMarcado("Gerencia operacional", false);
    }
    boxes.pushButton(0);  // "Confirma  as  OPÇÕES  SELECIONADAS .."
    e->sbAplicar->click();
  };
  aplicar("1", "ZE", false);
  aplicar("2", "JO", true);
  ASSERT_EQ(linhas("SELECT USUARIO FROM FSENHA ORDER BY USUARIO"), QStringList({"JO", "ZE"})) << todas().toStdString();
  ASSERT_EQ(linhas("SELECT COUNT(*) FROM FISENHA WHERE USUARIO = 'ZE' AND MENU = 'CADASTROSGERENCIA OPERACIONAL'"),
            QStringList{"1"});
  ASSERT_EQ(linhas("SELECT COUNT(*) FROM FISENHA WHERE USUARIO = 'JO' AND MENU = 'CADASTROSGERENCIA OPERACIONAL'"),
            QStringList{"0"});

  ComSENHAsys = true;
  QMenuBar barra;
  const auto pedidos = [&]() -> QAction* {
    rCriarMainMENU(&barra, false, true, rMainMenuClick);
    for (QAction* a : barra.actions())
      if (a->text().remove(u'&') == "Cadastros")
        for (QAction* b : a->menu()->actions())
          if (b->text().remove(u'&') == "Gerencia operacional") return b;
    return nullptr;
  };

  // Without the option: disabled in the menu, and a click that still arrives is refused;
  // the form never opens.
  UsuarioSYS = "JO";
  QAction* opcao = pedidos();
  ASSERT_TRUE(opcao);
  EXPECT_FALSE(opcao->isEnabled());
  UsuarioSYS = "ZE";
  opcao = pedidos();
  ASSERT_TRUE(opcao);
  UsuarioSYS = "JO";
  boxes.clear();
  opcao->trigger();
  EXPECT_EQ(mensagens(), QStringList{SemPERMISSAOmenuSYS});
  EXPECT_FALSE(frmPedidoEVENTO);

  // With every option: the order is saved, then changed.
  UsuarioSYS = "ZE";
  opcao = pedidos();
  ASSERT_TRUE(opcao);
  ASSERT_TRUE(opcao->isEnabled());
  boxes.clear();
  opcao->trigger();
  ticks(2);
  f = frmPedidoEVENTO;
  ASSERT_TRUE(f) << todas().toStdString();
  cabecalho();
  item(0, "SOM", "CX1", "1");
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  carregar("300");
  f->dOBSERVACAO->ME->rSet("PORTAO LATERAL");
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_FALSE(todas().contains(QStringLiteral("NÃO  TEM  PERMISSÃO"))) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT OBSERVACAO FROM FPEDI WHERE PEDIDO = '300'"), QStringList{"PORTAO LATERAL"});
}

// An order whose items carry suppliers (typed by number, a quantity or none), saved, and
// the form closed: reopened from the menu and loaded by its number, every item shows its
// suppliers, and a save with nothing changed (once, and once more) keeps every supplier
// row and one payable for each. A paid payable stays as it is, and a supplier added after
// the payment gets his own.
TEST_F(PedidoEVENTO, AnOrderKeepsItsSuppliersThroughLoadsAndSaves) {
  abrir();
  cabecalho();
  item(0, "SOM", "CX1", "1");
  item(1, "LUZ", "PAR", "1");
  // Typed by number, each named by the look-up; the quantity typed for one of them only.
  irPARA(0);
  digitarFORNECEDOR(0, "3");
  irPARA(1);
  digitarFORNECEDOR(0, "4");
  sub()->rSetCELL(sub()->RowINI, "Quantidade", "1");
  irPARA(0);
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  const QString fornecedores = "SELECT CODIGO, NUM_FORNECEDOR FROM FFORNEPRPED WHERE PEDIDO = '300' ORDER BY CODIGO";
  const QStringList dois{"CX1|3", "PAR|4"};
  ASSERT_EQ(linhas(fornecedores), dois);
  const QString contas =
      "SELECT CODIGO, NUM_FORNECEDOR, PAGO FROM FPAGAR WHERE PEDIDO = '300' AND TIPO_DOCUMENTO = 'P' ORDER BY CODIGO";
  ASSERT_EQ(linhas(contas), (QStringList{"CX1|3|", "PAR|4|"}));

  // Closed, reopened from the menu, loaded by its number and saved as it came.
  const auto reabrir = [&] {
    f->close();
    ticks(1);
    rShowPedidoEVENTO();
    ticks(3);
    f = frmPedidoEVENTO;
    carregar("300");
  };
  const auto fornecedoresMOSTRADOS = [&](int Linha) {
    irPARA(Linha);
    QStringList r;
    for (int l = sub()->RowINI; l <= sub()->RowFIM; ++l)
      if (!sub()->rGetCELL(l, "NUM_Fornecedor").trimmed().isEmpty())
        r << sub()->rGetCELL(l, "NUM_Fornecedor").trimmed() + u'|' + sub()->rGetCELL(l, "RAZ_SOCIAL").trimmed();
    return r;
  };
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    reabrir();
    boxes.clear();
    boxes.pushButton(NAO);
    ASSERT_TRUE(salvar()) << todas().toStdString();
    EXPECT_EQ(linhas(fornecedores), dois);
    EXPECT_EQ(linhas(contas), (QStringList{"CX1|3|", "PAR|4|"}));
  }
  reabrir();
  EXPECT_EQ(fornecedoresMOSTRADOS(1), QStringList{"4|ECO AUDIO"});
  EXPECT_EQ(fornecedoresMOSTRADOS(0), QStringList{"3|LOCA SOM"});

  // One payable paid elsewhere: it stays as it is, and so do the supplier rows.
  sql("UPDATE FPAGAR SET PAGO = 'S' WHERE PEDIDO = '300' AND TIPO_DOCUMENTO = 'P' AND CODIGO = 'CX1'");
  reabrir();
  boxes.clear();
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(linhas(fornecedores), dois);
  EXPECT_EQ(linhas(contas), (QStringList{"CX1|3|S", "PAR|4|"}));

  // A second supplier on the other item, after the payment: his own payable.
  reabrir();
  irPARA(1);
  digitarFORNECEDOR(1, "3");
  irPARA(0);
  boxes.clear();
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(linhas(fornecedores + ", NUM_FORNECEDOR"), (QStringList{"CX1|3", "PAR|3", "PAR|4"}));
  EXPECT_EQ(linhas(contas + ", NUM_FORNECEDOR"), (QStringList{"CX1|3|S", "PAR|3|", "PAR|4|"}));
}

// A loaded order saved while its commit's answer is lost and the server stays away; the
// user goes on typing on it and saves once the server is back. The look finds the save
// kept (its payables written again) and the typing stays; the next save is this
// workstation's own over it, never another workstation's change: it is stored, with its
// payables.
TEST_F(PedidoNOrele, TypingAfterALostSaveFoundKeptIsSavedOverIt) {
  noRELE();
  if (HasFatalFailure()) return;
  abrir();
  QCoreApplication::processEvents();
  cabecalho();
  item(0, "SOM", "CX1", "1");
  f->dCustoTRANSPORTE->ME->rSet("200,00");
  boxes.pushButton(NAO);
  ASSERT_TRUE(salvar()) << todas().toStdString();
  const QString custo = "SELECT VALOR FROM FPAGAR WHERE PEDIDO = '300' AND OBSERVACAO = 'CUSTO TRANSPORTE'";
  ASSERT_EQ(rele.Linhas(custo), QStringList{"200"});
  carregar("300");
  ASSERT_EQ(rUTILstrToFLOAT(f->dCustoTRANSPORTE->ME->rTexto()), 200);

  f->dCustoTRANSPORTE->ME->rSet("250,00");
  salvarSEMresposta();
  if (HasFatalFailure()) return;
  f->dCustoTRANSPORTE->ME->rSet("300,00");
  salvarNAvolta();
  EXPECT_EQ(rele.Linhas(custo), QStringList{"250"});
  EXPECT_EQ(rUTILstrToFLOAT(f->dCustoTRANSPORTE->ME->rTexto()), 300);

  boxes.clear();
  boxes.pushButton(NAO);
  EXPECT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(mensagens(), QStringList{PERGUNTA}) << todas().toStdString();
  EXPECT_EQ(rele.Linhas(custo), QStringList{"300"});
  EXPECT_EQ(rele.Linhas("SELECT CUSTOTRANSPORTE FROM FPEDI WHERE PEDIDO = '300'"), QStringList{"300"});
}

// A new order whose lost save the look finds kept is stored once, typed since or not,
// its item rows the records that save stored; with the statements gathered into blocks
// too.
TEST_F(PedidoNOrele, TypingOnANewOrderAfterItsLostSaveStoresItOnce) { novoPEDIDOperdido(false); }
TEST_F(PedidoNOrele, TypingOnANewOrderAfterItsLostSaveStoresItOnceInBlockMode) { novoPEDIDOperdido(true); }

// An order with payables whose commit reaches the server a moment after the program saw
// the connection go. Not arriving while the program waits for it, the program ends the
// attachment it lost and says nothing was stored, the commit that comes afterwards
// stores nothing, and the order saved again is stored once with its payables; arriving
// once the program, connected again, has begun to look, the save is told stored, and the
// order and its payables are.
TEST_F(PedidoNOrele, AnOrderWhoseCommitArrivesLateIsJudgedOnceItHasEnded) {
  noRELE();
  if (HasFatalFailure()) return;
  abrir();
  QCoreApplication::processEvents();
  const QString caiu = "A  CONEXÃO  CAIU  NO  FIM  DA  GRAVAÇÃO  E  FOI  REFEITA ..  SERVIDOR1";
  const TIPOfunctionBOOresult pagar = f->EpcaBARRA1->GravarJUNTOm;
  for (const bool chega : {false, true}) {
    SCOPED_TRACE(chega ? "arriving while the program looks" : "arriving too late");
    const QString numero = chega ? "301" : "300";
    f->EpcaBARRA1->rClear();
    cabecalho(numero);
    // One of the boxes (the other four are held), or the one spot.
    if (chega)
      item(0, "LUZ", "PAR", "1");
    else
      item(0, "SOM", "CX1", "1");
    f->dCustoTRANSPORTE->ME->rSet("200,00");
    f->EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(f, [this, pagar, chega] {
      const bool ok = pagar();
      rele.Rele.AtrasarCOMMIT(chega ? QByteArrayLiteral("MON$TRANSACTIONS") : QByteArray());
      return ok;
    });
    boxes.clear();
    boxes.pushButton(NAO);
    const bool feito = salvar();
    f->EpcaBARRA1->GravarJUNTOm = pagar;
    QCoreApplication::processEvents();
    ASSERT_EQ(rele.Rele.Retidos(), chega ? 2 : 1) << "the relay held no commit";
    rele.Rele.Entregar();
    EXPECT_TRUE(rele.Rele.EsperarENTREGA());
    const QStringList ditas = mensagens();
    const QString pedidos = "SELECT COUNT(*) FROM FPEDI WHERE PEDIDO = '" + numero + "'";
    const QString pagaveis = "SELECT COUNT(*) FROM FPAGAR WHERE PEDIDO = '" + numero + "'";
    if (chega) {
      EXPECT_TRUE(feito);
      EXPECT_TRUE(std::any_of(ditas.cbegin(), ditas.cend(), [&](const QString& m) {
        return m.startsWith(caiu) && m.endsWith("O  REGISTRO  FOI  GRAVADO");
      })) << ditas.join("\n").toStdString();
      EXPECT_EQ(rele.Linhas(pedidos), QStringList{"1"});
      EXPECT_EQ(rele.Linhas(pagaveis), QStringList{"4"});
      continue;
    }
    EXPECT_FALSE(feito);
    EXPECT_TRUE(std::any_of(ditas.cbegin(), ditas.cend(), [&](const QString& m) {
      return m.startsWith(caiu) && m.endsWith("NADA  FOI  GRAVADO ..  TENTE  NOVAMENTE");
    })) << ditas.join("\n").toStdString();
    EXPECT_EQ(rele.Linhas(pedidos), QStringList{"0"});
    EXPECT_EQ(rele.Linhas(pagaveis), QStringList{"0"});
    boxes.clear();
    boxes.pushButton(NAO);
    EXPECT_TRUE(salvar()) << mensagens().join("\n").toStdString();
    EXPECT_EQ(rele.Linhas(pedidos), QStringList{"1"});
    EXPECT_EQ(rele.Linhas(pagaveis), QStringList{"4"});
  }
}

// The item's description is typed by keys after the product filled it, and what is
// typed is stored: moving on through the row looks the product up no more. Before, every
// Enter after it filled the description again from the product.
TEST_F(PedidoEVENTO, AnItemsDescriptionTypedOverTheProductsIsStored) {
  abrir();
  cabecalho();
  ativarITENS();
  rTeclarCELULA(grade(), 0, "CODIGO", "PAR");
  ASSERT_EQ(grade()->rGetCELL(grade()->RowINI, "DESCRICAO").trimmed(), "PAR LED");
  rTeclarCELULA(grade(), 0, "DESCRICAO", "PAR LED AZUL");
  rTeclarCELULA(grade(), 0, "QUANTIDADE", "1");
  EXPECT_EQ(grade()->rGetCELL(grade()->RowINI, "DESCRICAO").trimmed(), "PAR LED AZUL");
  ASSERT_TRUE(salvar()) << mensagens().join('\n').toStdString();
  EXPECT_EQ(linhas("SELECT GRUPO, CODIGO, DESCRICAO, QUANTIDADE FROM FIPEDI WHERE PEDIDO = '300'"),
            QStringList{"LUZ|PAR|PAR LED AZUL|1"});
}
