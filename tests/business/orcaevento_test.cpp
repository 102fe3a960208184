// The event quote form driven as office staff use it: its save rules (event dates,
// client restriction, rental stock, minimum price and its authorisation), the lettered
// copy, denial and approval into an order, on a real declared database.
#include "app/menuprincipal.h"
#include "ui/controles/registrocontroles.h"
#include "business/grades/tdigitensnew.h"
#include "business/grades/estoqueorcamento.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/acesso/tfrmgetsenha.h"
#include "business/correio/imprimirdocumento.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "core/seguranca/hashsenha.h"
#include "core/seguranca/scrambler.h"
#include "core/texto/convert.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tepcagrid.h"
#include "entry/barra/tdbg.h"
#include "entry/combos/tcomboselectmf.h"
#include "entry/combos/tsimnao.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tbotao.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "platform/presenter.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/bancorele.h"
#include "tests/support/caixas.h"
#include "tests/support/celulas.h"
#include "tests/support/digitar.h"
#include "tests/support/documentos.h"
#include "tests/support/falhabanco.h"
#include "tests/support/formularios.h"
#include "tests/support/itemdigitado.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>

namespace {

class OrcaEVENTO : public DocumentosTest {
protected:
  void SetUp() override {
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES (7, 'FESTAS LTDA', 'N')");
  }

  // The form as the menu opens it, with the company row given first.
  TfrmOrcaEVENTO* abrir(const QString& GetPRECOsenha = "N", const QString& LiberaPRECOminimo = "N") {
    sql("INSERT INTO FEMPRESA (NUM_EMPRESA, GETPRECOSENHA, LIBERAPRECOMINIMO) VALUES (1, ?, ?)",
        {GetPRECOsenha, LiberaPRECOminimo});
    rShowOrcaEVENTO();
    ticks(3);
    f = frmOrcaEVENTO;
    return f;
  }
  TSG* grade() const { return f->difPRODUTOs->SG; }
  void item(int linha, const QString& grupo, const QString& codigo, const QString& qtd, const QString& preco,
            const QString& minimo = QString(), const QString& desconto = QString()) {
    // An item names a registered product: one the test did not register is, outside the
    // stock count.
    QString nome = codigo.toUpper();
    nome.remove(u' ');
    if (!codigo.trimmed().isEmpty() &&
        contar("FPRODUTO", "UPPER(REPLACE(CODIGO, ' ', '')) = '" + QString(nome).replace("'", "''") + "'") == 0)
      sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE, VERIFICARESTOQUE) VALUES (?, ?, ?, 0, 'N')",
          {9000 + contar("FPRODUTO"), grupo.trimmed(), codigo.trimmed()});
    TSG* sg = grade();
    const int r = sg->RowINI + linha;
    sg->rSetCELL(r, "GRUPO", grupo);
    sg->rSetCELL(r, "CODIGO", codigo);
    sg->rSetCELL(r, "QUANTIDADE", qtd);
    sg->rSetCELL(r, "DIARIAs", "1");
    sg->rSetCELL(r, "PRECO", preco);
    sg->rSetCELL(r, "MINIMO", minimo);
    sg->rSetCELL(r, "DescontoP", desconto);
    sg->rExit();
  }
  // A quote on screen: number, client, period and assembly dates.
  void cabecalho(const QString& numero, const QString& ini = "10/03/18", const QString& fim = "12/03/18",
                 const QString& entrega = "10/03/18", const QString& retorno = "12/03/18") {
    f->dOrcamento->ME->rSet(numero);
    f->sdNUM_CLIENTE->ME->rSet("7");
    f->dpPeriodoEVENTO->meDataINI->rSet(ini);
    f->dpPeriodoEVENTO->meDataFIM->rSet(fim);
    f->ddhENTREGA->meDATA->rSet(entrega);
    f->ddhRETORNO->meDATA->rSet(retorno);
  }
  bool salvar() { return f->EpcaBARRA1->rSalvar(false, false, false); }
  // Approves the quote on screen, answering yes to its questions.
  void aprovar() {
    for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
    f->sbAprovarORCAMENTO->click();
  }
  // The first row's cell of the client register's search list open for typing, as the
  // user opens it: the search page, its "D" (typing in the list), a click in the cell.
  static QLineEdit* celulaDAlista(TfrmClientePFsimples* c, const char* Campo) {
    c->pcCADASTRO->setCurrentWidget(c->tsPESQUISA);
    TEpcaGRID* g = c->egPESQUISA;
    g->DBG->rRefresh();
    if (g->DBG->model()->rowCount() == 0) {
      ADD_FAILURE() << "the search list is empty";
      return nullptr;
    }
    QTest::mouseClick(g->sbDigitar, Qt::LeftButton);
    const QModelIndex i = g->DBG->model()->index(0, g->DBG->rNumCOL(Campo));
    g->DBG->setFocus();
    g->DBG->setCurrentIndex(i);
    g->DBG->edit(i);
    auto* editor = qobject_cast<QLineEdit*>(g->DBG->indexWidget(i));
    if (editor) editor->setFocus();
    return editor;
  }
  // Product G1/C1, 5 owned, 3 out on an order over the quote's period: 2 free.
  void caixasALUGADAs() {
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE) VALUES (1, 'G1', "
        "'C1', 'CAIXA', 5, 'S')");
    sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, ENTREGA, RETORNO, RETORNOU) VALUES (900, "
        "'G1', 'C1', 'CAIXA', 3, '2018-03-11', '2018-03-15', 'N')");
  }
  int contar(const QString& tabela, const QString& where = QString()) const {
    return linhas("SELECT COUNT(*) FROM " + tabela + (where.isEmpty() ? QString() : " WHERE " + where))
        .value(0)
        .toInt();
  }
  // Loads a stored quote as the quick search does.
  void carregar(const QString& numero) {
    f->EpcaBARRA1->rClear();
    f->dOrcamento->ME->setFocus();
    f->dOrcamento->ME->rSet(numero);
    tecla(f->dOrcamento->ME, Qt::Key_Return, QStringLiteral("\r"));
    ticks(1);
  }

  // Quote 120 with 2 items, 2 instalments, 1 supplier row, 1 address and 1 driver,
  // stored and loaded.
  void quote();

  TfrmOrcaEVENTO* f = nullptr;
};

// The quotes' database on a server reached through a relay that loses or holds answers.
class OrcaNOrele : public OrcaEVENTO {
protected:
  void noRELE() {
    static int n = 0;
    ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("orcamentos%1.fdb").arg(++n)));
  }
  // Approves the quote on screen, answering yes to its questions, and lets the loop run.
  void aprovar() {
    OrcaEVENTO::aprovar();
    QCoreApplication::processEvents();
  }
  // The boxes shown but the questions asked.
  QStringList avisos() const {
    QStringList r;
    for (const QString& m : mensagens())
      if (!m.startsWith(QStringLiteral("Deseja")) && !m.startsWith(QStringLiteral("Orçamento  nº"))) r << m;
    return r;
  }
  BancoNOrele rele;
};

}  // namespace

TEST_F(OrcaEVENTO, EventDatesMustEncloseThePeriod) {
  abrir();
  struct Caso {
    const char *entrega, *retorno;
    bool salva;
    const char* mensagem;
  } casos[] = {
      {"10/03/18", "12/03/18", true, nullptr},
      {"11/03/18", "12/03/18", false,
       "A  DATA  DE  MONTAGEM  DO  EVENTO  NÃO  PODE  SER  DEPOIS  DO  INICIO  DO  EVENTO .. verifique  o  periodo  do "
       " "
       "evento"},
      {"10/03/18", "11/03/18", false,
       "A  DATA  DE  DESMONTAGEM  DO  EVENTO  NÃO  PODE  SER  ANTES  DO  FIM  DO  EVENTO .. verifique  o  periodo  do  "
       "evento"},
      {"", "", true, nullptr},
  };
  int n = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.entrega) + " " + c.retorno);
    f->EpcaBARRA1->rClear();
    boxes.clear();
    const QString numero = QString::number(++n);
    cabecalho(numero, "10/03/18", "12/03/18", c.entrega, c.retorno);
    EXPECT_EQ(salvar(), c.salva) << mensagens().join("\n").toStdString();
    EXPECT_EQ(contar("FORCA", "ORCAMENTO = '" + numero + "'"), c.salva ? 1 : 0);
    if (c.mensagem) {
      EXPECT_TRUE(mensagens().contains(QString::fromUtf8(c.mensagem))) << mensagens().join("\n").toStdString();
    }
  }
  // Empty dates took the period's.
  EXPECT_EQ(linhas("SELECT ENTREGA, RETORNO FROM FORCA WHERE ORCAMENTO = '104'"), QStringList{"2018-03-10|2018-03-12"});
}

TEST_F(OrcaEVENTO, ARestrictedClientCannotBeQuoted) {
  abrir();
  sql("UPDATE FCLIENTE SET RESTRICAO = 'S', OBSRESTRICAO = 'DEVE 3 MESES' WHERE NUM_CLIENTE = 7");
  cabecalho("120");
  EXPECT_FALSE(salvar());
  EXPECT_TRUE(mensagens().contains(QString::fromUtf8("HÁ  RESTRIÇÃO  PARA  ESTE  CLIENTE ... DEVE 3 MESES")))
      << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FORCA"), 0);
}

TEST_F(OrcaEVENTO, AShortageAsksBeforeSaving) {
  abrir();
  caixasALUGADAs();
  cabecalho("120");
  item(0, "G1", "C1", "4", "10,00");
  // "NÃO": nothing written.
  boxes.pushButton(NAO);
  boxes.pushButton(NAO);
  EXPECT_FALSE(salvar());
  EXPECT_TRUE(mostrou("ALGUNS  PRODUTOS  ESTÃO  FALTANDO  ..  SALVA  ASSIM  MESMO"))
      << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FORCA"), 0);
  EXPECT_EQ(contar("FIORCA"), 0);
  // "SIM": saved with its item.
  boxes.clear();
  for (int i = 0; i < 4; ++i) boxes.pushButton(SIM);
  EXPECT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FIORCA", "ORCAMENTO = '120'"), 1);
  // A product that is not counted asks nothing (the save cleared the form: a new quote).
  sql("UPDATE FPRODUTO SET VERIFICARESTOQUE = 'N'");
  cabecalho("121");
  item(0, "G1", "C1", "4", "10,00");
  boxes.clear();
  EXPECT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_FALSE(mostrou("ALGUNS  PRODUTOS")) << mensagens().join("\n").toStdString();
}

// A product's rows add up before its stock is checked, its group and code matched as
// names: 1 and 2 of the 2 free units are short though each row fits; 1 and 1 are not.
TEST_F(OrcaEVENTO, TheRowsOfOneProductAddUpForTheStockCheck) {
  abrir();
  caixasALUGADAs();
  cabecalho("120");
  item(0, "G1", "C1", "1", "10,00");
  item(1, "g1 ", "c 1", "2", "10,00");
  boxes.pushButton(NAO);
  boxes.pushButton(NAO);
  EXPECT_FALSE(salvar());
  EXPECT_TRUE(mostrou("ALGUNS  PRODUTOS  ESTÃO  FALTANDO  ..  SALVA  ASSIM  MESMO"))
      << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FORCA"), 0);
  boxes.clear();
  item(1, "g1 ", "c 1", "1", "10,00");
  EXPECT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_FALSE(mostrou("ALGUNS  PRODUTOS")) << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FIORCA", "ORCAMENTO = '120'"), 2);
}

TEST_F(OrcaEVENTO, TheMinimumPriceHoldsUntilASupervisorReleasesIt) {
  abrir("S", "S");
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE, MINIMO) VALUES (1, "
      "'G1', 'C1', 'CAIXA', 50, 'N', 50)");
  cabecalho("120");
  item(0, "G1", "C1", "1", "40,00", "50,00", "5");
  const int r = grade()->RowINI;
  EXPECT_FALSE(salvar());
  EXPECT_TRUE(mostrou("O  valor  unitário  não  pode  estar  abaixo  do  minimo .. Grupo = G1 .. Codigo = C1"))
      << mensagens().join("\n").toStdString();
  EXPECT_EQ(rUTILstrToFLOAT(grade()->rGetCELL(r, "PRECO")), 50.0);
  EXPECT_TRUE(grade()->rGetCELL(r, "DescontoP").trimmed().isEmpty());
  EXPECT_EQ(contar("FORCA"), 0);

  // F5 in the grid: the supervisor's identification.
  sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('U1', 'SUP', ?)",
      {rUTILhashSENHA("SEGREDO", false)});
  sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('U2', 'BIA', ?)",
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
  f5("BIA", "SEGREDO", "30,00");
  EXPECT_TRUE(mostrou("O  USUARIO  INFORMADO  NÃO  TEM  PERMISSÃO")) << mensagens().join("\n").toStdString();
  EXPECT_EQ(rUTILstrToFLOAT(grade()->rGetCELL(r, "PRECO")), 50.0);
  f5("SUP", "ERRADA", "30,00");
  EXPECT_TRUE(mensagens().contains("SENHA  OU  USUARIO  INCORRETO")) << mensagens().join("\n").toStdString();
  EXPECT_EQ(rUTILstrToFLOAT(grade()->rGetCELL(r, "PRECO")), 50.0);
  f5("SUP", "SEGREDO", "30,00");
  EXPECT_EQ(rUTILstrToFLOAT(grade()->rGetCELL(r, "PRECO")), 30.0);
  boxes.clear();
  EXPECT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT PRECO FROM FIORCA WHERE ORCAMENTO = '120'"), QStringList{"30"});
  // A clear ends the release.
  f->EpcaBARRA1->rClear();
  cabecalho("121");
  item(0, "G1", "C1", "1", "30,00", "50,00");
  EXPECT_FALSE(salvar());
}

TEST_F(OrcaEVENTO, ThePriceRuleIsOffWithoutTheCompanySetting) {
  abrir("N", "N");
  cabecalho("120");
  item(0, "G1", "C1", "0", "40,00", "50,00");
  EXPECT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT PRECO FROM FIORCA WHERE ORCAMENTO = '120'"), QStringList{"40"});
}

TEST_F(OrcaEVENTO, SaveAsMakesTheFirstFreeLetteredCopy) {
  abrir();
  for (const char* n : {"120-A", "120-B"})
    sql("INSERT INTO FORCA (ORCAMENTO, NUM_CLIENTE, IDENTIFICADORUNIVERSAL) VALUES (?, 7, ?)",
        {QString::fromLatin1(n), QString::fromLatin1(n)});
  cabecalho("120");
  item(0, "G1", "C1", "2", "10,00");
  f->dsgEndFISCAL->SG->rSetCELL(f->dsgEndFISCAL->SG->RowINI, "RUA", "RUA A");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(TfrmOrcaEVENTO::rNumeroCOPIA("120-B"), "120-C");
  sql("DELETE FROM FORCA WHERE ORCAMENTO = '120-A'");
  EXPECT_EQ(TfrmOrcaEVENTO::rNumeroCOPIA("120-B"), "120-A");
  sql("INSERT INTO FORCA (ORCAMENTO, NUM_CLIENTE, IDENTIFICADORUNIVERSAL) VALUES ('120-A', 7, 'X')");

  carregar("120");
  boxes.clear();
  for (int i = 0; i < 4; ++i) boxes.pushButton(SIM);
  f->sbSaveAS->click();
  EXPECT_EQ(mensagens().value(0), "Deseja  SALVAR  o  orçamento  nº 120 como  orçamento  nº 120-C")
      << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FORCA", "ORCAMENTO = '120-C'"), 1);
  EXPECT_EQ(contar("FIORCA", "ORCAMENTO = '120-C'"), 1);
  EXPECT_EQ(contar("FENDORCA", "ORCAMENTO = '120-C'"), 1);
  // The original stays as it was.
  EXPECT_EQ(contar("FORCA", "ORCAMENTO = '120'"), 1);
  EXPECT_EQ(contar("FIORCA", "ORCAMENTO = '120'"), 1);
}

void OrcaEVENTO::quote() {
  abrir();
  // An old order holds the highest number.
  sql("INSERT INTO FPEDI (PEDIDO, ORCAMENTO, IDENTIFICADORUNIVERSAL) VALUES (5000, '1', 'VELHO')");
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE, VERIFICARESTOQUE) VALUES (1, 'G1', 'C1', 9, 'S')");
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE, VERIFICARESTOQUE) VALUES (2, 'G1', 'C2', 9, 'S')");
  cabecalho("120");
  item(0, "G1", "C1", "2", "10,00");
  item(1, "G1", "C2", "1", "15,00");
  f->dsgEndFISCAL->SG->rSetCELL(f->dsgEndFISCAL->SG->RowINI, "RUA", "RUA A");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  for (int i : {1, 2})
    sql("INSERT INTO FORCAREC (ORCAMENTO, DIAS, VALOR, IDENTIFICADORUNIVERSAL) VALUES ('120', ?, 17.5, ?)",
        {i * 30, QString("R%1").arg(i)});
  sql("INSERT INTO FFORNEPRORCA (ORCAMENTO, GRUPO, CODIGO, IDENTIFICADORUNIVERSAL) VALUES ('120', 'G1', 'C1', 'FP')");
  sql("INSERT INTO FMOTORISTAORCA (ORCAMENTO, IDENTIFICADORUNIVERSAL) VALUES ('120', 'MO')");
  carregar("120");
}

TEST_F(OrcaEVENTO, ApprovalCopiesTheQuoteIntoANewOrderAtOnce) {
  quote();
  boxes.clear();
  aprovar();
  const QString p = linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120'").value(0);
  ASSERT_FALSE(p.isEmpty() || p == "0") << mensagens().join("\n").toStdString();
  EXPECT_NE(p, "5000");
  EXPECT_TRUE(mensagens().contains("O  ORÇAMENTO  FOI  SALVO  COMO  PEDIDO Nº " + p))
      << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT GEROU_OUTRO_DOC FROM FORCA WHERE ORCAMENTO = '120'"), QStringList{"S"});
  EXPECT_EQ(linhas("SELECT ORCAMENTO, EMISSAO FROM FPEDI WHERE PEDIDO = " + p), QStringList{"120|2018-03-01"});
  EXPECT_EQ(contar("FIPEDI", "PEDIDO = " + p), 2);
  EXPECT_EQ(linhas("SELECT PARCELA FROM FRECEBER WHERE PEDIDO = " + p + " ORDER BY DIAS"),
            (QStringList{p + "-1", p + "-2"}));
  // Every copy keeps its source's universal key.
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL FROM FRECEBER WHERE PEDIDO = " + p + " ORDER BY DIAS"),
            (QStringList{"R1", "R2"}));
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL FROM FFORNEPRPED WHERE PEDIDO = " + p), QStringList{"FP"});
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL FROM FMOTORISTAPEDI WHERE PEDIDO = " + p), QStringList{"MO"});
  EXPECT_EQ(linhas("SELECT RUA FROM FENDPEDIDO WHERE PEDIDO = " + p), QStringList{"RUA A"});
  for (const char* par : {"FIPEDI|FIORCA", "FPEDI|FORCA", "FENDPEDIDO|FENDORCA"}) {
    const QStringList t = QString::fromLatin1(par).split('|');
    EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL FROM " + t[0] + " WHERE PEDIDO = " + p + " ORDER BY 1"),
              linhas("SELECT IDENTIFICADORUNIVERSAL FROM " + t[1] + " WHERE ORCAMENTO = '120' ORDER BY 1"))
        << par;
  }

  // The quote has left the search grid; a second approval copies nothing.
  carregar("120");
  boxes.clear();
  aprovar();
  EXPECT_TRUE(mensagens().contains("ESSE  ORÇAMENTO  JÁ  FOI  SALVO  COMO  PEDIDO Nº " + p))
      << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FPEDI"), 2);
  EXPECT_EQ(contar("FIPEDI"), 2);
}

// A supplier row goes with its product: the save of a quote one of whose items was
// removed drops that product's supplier rows, and an approval copies into the order only
// the rows of the products its items have (not one an older save left behind).
TEST_F(OrcaEVENTO, ARemovedItemsSupplierRowsGoAndTheApprovalCopiesOnlyTheItemsRows) {
  quote();
  sql("INSERT INTO FFORNEPRORCA (ORCAMENTO, GRUPO, CODIGO, NUM_FORNECEDOR, IDENTIFICADORUNIVERSAL) VALUES ('120', "
      "'G1', 'C2', 4, 'FP2')");
  carregar("120");
  TSG* sg = grade();
  ASSERT_EQ(sg->rGetCELL(sg->RowINI + 1, "CODIGO").trimmed().toUpper(), "C2");
  f->show();
  f->pcCADASTRO->setCurrentWidget(f->tsITENs);
  QApplication::setActiveWindow(f);
  sg->setFocus();
  sg->rSelecionar(sg->rNumCOL("CODIGO"), sg->RowINI + 1);
  boxes.clear();
  for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
  QToolButton* limpar = f->difPRODUTOs->sbClear->isVisible() ? f->difPRODUTOs->sbClear : f->difPRODUTOs->sbClear2;
  limpar->click();
  ASSERT_TRUE(sg->rGetCELL(sg->RowINI + 1, "CODIGO").trimmed().isEmpty());
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT CODIGO FROM FIORCA WHERE ORCAMENTO = '120'"), QStringList{"C1"});
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL FROM FFORNEPRORCA WHERE ORCAMENTO = '120'"), QStringList{"FP"});

  // A row of a product no item has, as an older save left it.
  sql("INSERT INTO FFORNEPRORCA (ORCAMENTO, GRUPO, CODIGO, NUM_FORNECEDOR, IDENTIFICADORUNIVERSAL) VALUES ('120', "
      "'G1', 'C9', 5, 'FP9')");
  carregar("120");
  boxes.clear();
  aprovar();
  const QString p = linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120'").value(0);
  ASSERT_FALSE(p.isEmpty() || p == "0") << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT CODIGO FROM FIPEDI WHERE PEDIDO = " + p), QStringList{"C1"});
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL FROM FFORNEPRPED WHERE PEDIDO = " + p), QStringList{"FP"});
}

TEST_F(OrcaEVENTO, AFailedApprovalKeepsNothing) {
  quote();
  // A failure half-way keeps nothing.
  sql("DROP TABLE FMOTORISTAPEDI");
  boxes.clear();
  aprovar();
  EXPECT_TRUE(mostrou("NÃO  FOI  POSSIVEL  APROVAR  O  ORÇAMENTO")) << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FPEDI"), 1);
  EXPECT_EQ(contar("FIPEDI"), 0);
  EXPECT_EQ(linhas("SELECT COALESCE(GEROU_OUTRO_DOC, '') FROM FORCA WHERE ORCAMENTO = '120'"), QStringList{"N"});
}

TEST_F(OrcaEVENTO, ADeniedQuoteStaysListedAndCanBeApproved) {
  abrir();
  cabecalho("121");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  sql("INSERT INTO FORCA (ORCAMENTO, NUM_CLIENTE, IDENTIFICADORUNIVERSAL) VALUES ('122', 7, 'SEMFLAG')");
  sql("UPDATE FORCA SET GEROU_OUTRO_DOC = NULL WHERE ORCAMENTO = '122'");
  carregar("121");
  boxes.clear();
  boxes.pushButton(SIM);
  f->sbNEGADO->click();
  EXPECT_EQ(mensagens().value(0), "DESEJA  NEGAR  O  ORÇAMENTO nº 121");
  EXPECT_EQ(linhas("SELECT NEGADO FROM FORCA WHERE ORCAMENTO = '121'"), QStringList{"S"});
  // Listed, the quote without a flag as well.
  f->egPESQUISA->rRefreshATUALIZAR();
  EXPECT_EQ(f->egPESQUISA->DBG->model()->rowCount(), 2);
  carregar("121");
  boxes.clear();
  aprovar();
  EXPECT_EQ(linhas("SELECT GEROU_OUTRO_DOC FROM FORCA WHERE ORCAMENTO = '121'"), QStringList{"S"})
      << mensagens().join("\n").toStdString();
}

// The search page is a list to choose from: its cells are never edited, and a double
// click or Enter on a row loads that quote.
TEST_F(OrcaEVENTO, TheSearchListLoadsAQuoteByDoubleClickOrEnter) {
  abrir();
  cabecalho("131");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  cabecalho("132");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  TDBG* g = f->egPESQUISA->DBG;
  f->egPESQUISA->rRefreshATUALIZAR();
  ASSERT_EQ(g->model()->rowCount(), 2);
  const int coluna = g->rNumCOL("RAZ_SOCIAL");
  for (int c = 0; c < g->model()->columnCount(); ++c)
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, c)) & Qt::ItemIsEditable) << c;

  const QRect celula = g->visualRect(g->model()->index(1, coluna));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula.center());
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celula.center());
  ticks(1);
  EXPECT_EQ(f->dOrcamento->ME->rTexto().trimmed(), "132");

  f->EpcaBARRA1->rClear();
  f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
  g->setFocus();
  g->setCurrentIndex(g->model()->index(0, coluna));
  QTest::keyClick(g, Qt::Key_Return);
  ticks(1);
  EXPECT_EQ(f->dOrcamento->ME->rTexto().trimmed(), "131");
}

// "Voltar  / continuar" on the copies dialog after a save loads the saved quote again.
TEST_F(OrcaEVENTO, ContinuingAfterASaveShowsTheSavedQuote) {
  abrir();
  caixasALUGADAs();
  for (const char* numero : {"131", "132"}) {
    SCOPED_TRACE(numero);
    cabecalho(numero);
    item(0, "G1", "C1", "1", "10,00");
    boxes.clear();
    boxes.pushButton(3);
    ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
    EXPECT_EQ(f->dOrcamento->ME->rTexto().trimmed(), QString::fromLatin1(numero));
    EXPECT_EQ(grade()->rGetCELL(grade()->RowINI, "CODIGO").trimmed(), "C1");
    EXPECT_EQ(f->EpcaBARRA1->slot().EPCA, "P");
  }
  // The second number was typed over the quote shown again: the quote took it, and its
  // item row went with it.
  EXPECT_EQ(linhas("SELECT ORCAMENTO FROM FORCA"), QStringList{"132"});
  EXPECT_EQ(linhas("SELECT ORCAMENTO, CODIGO FROM FIORCA"), QStringList{"132|C1"});
}

TEST_F(OrcaEVENTO, ApprovingUnsavedEditsAsksToSaveThemFirst) {
  abrir();
  cabecalho("120");
  item(0, "G1", "C1", "2", "10,00");
  ASSERT_TRUE(salvar());
  carregar("120");
  item(0, "G1", "C1", "3", "10,00");
  boxes.clear();
  boxes.pushButton(SIM);  // approve
  boxes.pushButton(NAO);  // do not save first: nothing happens
  f->sbAprovarORCAMENTO->click();
  EXPECT_TRUE(mostrou("O  ORÇAMENTO  NA  TELA  FOI  ALTERADO")) << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FPEDI"), 0);
  boxes.clear();
  for (int i = 0; i < 5; ++i) boxes.pushButton(SIM);
  f->sbAprovarORCAMENTO->click();
  EXPECT_EQ(linhas("SELECT QUANTIDADE FROM FIPEDI"), QStringList{"3"}) << mensagens().join("\n").toStdString();
}

// An edit of the header counts as much as one of the grids: the approval asks before it
// copies the stored quote; a quote just loaded is approved without that question.
TEST_F(OrcaEVENTO, ApprovingAnEditedHeaderAsksAndALoadedQuoteDoesNot) {
  quote();
  const std::function<void()> edicoes[] = {
      [this] { f->dOBSERVACAO->ME->rSet(QStringLiteral("LEVAR EXTENSAO")); },
      [this] { f->findChild<TSNsmall*>(QStringLiteral("snsSelecaoMUSICAL"))->setChecked(true); },
  };
  for (size_t i = 0; i < std::size(edicoes); ++i) {
    SCOPED_TRACE(i);
    carregar("120");
    edicoes[i]();
    boxes.clear();
    boxes.pushButton(SIM);  // approve
    boxes.pushButton(NAO);  // do not save first: nothing happens
    f->sbAprovarORCAMENTO->click();
    EXPECT_TRUE(mostrou("O  ORÇAMENTO  NA  TELA  FOI  ALTERADO")) << mensagens().join("\n").toStdString();
    EXPECT_EQ(contar("FPEDI"), 1);
  }
  carregar("120");
  boxes.clear();
  aprovar();
  EXPECT_FALSE(mostrou("O  ORÇAMENTO  NA  TELA  FOI  ALTERADO")) << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FPEDI"), 2) << mensagens().join("\n").toStdString();
}

TEST_F(OrcaEVENTO, TheMainMenuOpensTheForm) {
  sql("INSERT INTO FEMPRESA (NUM_EMPRESA) VALUES (1)");
  QMenuBar barra;
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  QAction* achado = nullptr;
  QList<QAction*> acoes = barra.actions();
  for (const QString& legenda : {QStringLiteral("Cadastros"), QStringLiteral("Orçamentos")}) {
    achado = nullptr;
    for (QAction* a : acoes)
      if (a->text().remove(u'&') == legenda) achado = a;
    ASSERT_TRUE(achado) << legenda.toStdString();
    if (achado->menu()) acoes = achado->menu()->actions();
  }
  achado->trigger();
  EXPECT_FALSE(mensagens().contains(TelaINDISPONIVELsys));
  ASSERT_TRUE(frmOrcaEVENTO);
  EXPECT_TRUE(frmOrcaEVENTO->isVisible());
  EXPECT_EQ(frmOrcaEVENTO->windowTitle(), "Manipulando  cadastro  de  orçamentos");
}

TEST_F(OrcaEVENTO, BuildsFromItsDeclaration) {
  std::unique_ptr<QWidget> form(new TfrmOrcaEVENTO);
  rConferirFORMULARIO(form.get(), TfrmOrcaEVENTO::rControles());
}

TEST_F(OrcaEVENTO, ACodeWithAnApostropheIsLookedUpSafely) {
  abrir();
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE) VALUES (1, 'G1', "
      "'C''1', 'CAIXA', 0, 'N')");
  cabecalho("120");
  item(0, "G1", "C'1", "4", "10,00");
  EXPECT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_FALSE(mostrou("ALGUNS  PRODUTOS")) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT CODIGO FROM FIORCA"), QStringList{"C'1"});
  EXPECT_EQ(contar("FPRODUTO"), 1);
}

// A code typed in an item's cell is looked up as the row's own look-up and the stock
// check look it up: one no product holds is refused at Enter and by the save in the
// system's words, naming the cell and the code, and nothing is written; a stored item
// naming a product deleted since is saved again as it is.
TEST_F(OrcaEVENTO, AnItemsCodeNoProductHoldsIsRefusedInWords) {
  quote();
  ASSERT_FALSE(HasFatalFailure());
  const QStringList antes = linhas("SELECT GRUPO, CODIGO FROM FIORCA ORDER BY CODIGO");
  TSG* sg = grade();
  const QString recusa =
      QStringLiteral("O  VALOR  ZZZ  DE  Codigo ( LINHA 1 )  PRODUTO  NÃO  CADASTRADO ..  CORRIJA  O  VALOR");
  boxes.clear();
  rDigitarCELULA(sg, 0, "CODIGO", QStringLiteral("ZZZ"));
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "CODIGO").trimmed(), QStringLiteral("ZZZ"));
  EXPECT_TRUE(mostrou(recusa)) << todas().toStdString();
  boxes.clear();
  EXPECT_FALSE(salvar());
  EXPECT_TRUE(mostrou(recusa)) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT GRUPO, CODIGO FROM FIORCA ORDER BY CODIGO"), antes);
  // A code a product holds is taken.
  boxes.clear();
  rDigitarCELULA(sg, 0, "CODIGO", QStringLiteral("C2"));
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "CODIGO").trimmed(), QStringLiteral("C2"));
  EXPECT_FALSE(todas().contains(QStringLiteral("NÃO  CADASTRADO"))) << todas().toStdString();
  // The product of a stored item deleted since: the quote is saved again with it.
  carregar("120");
  sql("DELETE FROM FPRODUTO WHERE CODIGO = 'C2'");
  boxes.clear();
  EXPECT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(linhas("SELECT GRUPO, CODIGO FROM FIORCA ORDER BY CODIGO"), antes);
}

// The quick pass clears only the rows the full check would clear: owned 5 of each
// product, quote period 10-12/03/2018.
TEST_F(OrcaEVENTO, TheQuickStockPassClearsOnlyWhatTheFullCheckClears) {
  abrir();
  cabecalho("120");
  for (int i = 1; i <= 7; ++i)
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE, VERIFICARESTOQUE) VALUES (?, 'G', ?, 5, 'S')",
        {i, QString("P%1").arg(i)});
  const auto movimento = [&](const char* codigo, const char* entrega, const char* retorno, const char* retornou) {
    sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, QUANTIDADE, ENTREGA, RETORNO, RETORNOU) VALUES (900, 'G', ?, 3, ?, "
        "?, ?)",
        {QString::fromLatin1(codigo), QString::fromLatin1(entrega), QString::fromLatin1(retorno),
         QString::fromLatin1(retornou)});
  };
  movimento("P1", "2018-03-12", "2018-03-20", "N");  // overlaps the last day
  movimento("P2", "2018-03-13", "2018-03-20", "N");  // after the period
  movimento("P3", "2018-03-01", "2018-03-30", "S");  // returned
  sql("INSERT INTO FNUMSERIE (GRUPO, CODIGO, NOCONCERTO) VALUES ('G', 'P4', '2018-03-05')");
  sql("INSERT INTO FESTOQUEEXTERNO (GRUPO, CODIGO, QUANTIDADE) VALUES ('G', 'P5', 2)");
  sql("INSERT INTO FITENSPR (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE) VALUES (6, 'G', 'P7', 1)");
  const struct {
    const char* codigo;
    double quantidade;
  } casos[] = {{"P1", 2}, {"P1", 3}, {"P2", 5}, {"P3", 5}, {"P4", 4}, {"P4", 5},
               {"P5", 3}, {"P5", 4}, {"P6", 1}, {"P9", 1}, {"P7", 6}};
  ArrayString grupos, codigos;
  ArrayReal quantidades;
  for (const auto& c : casos) {
    grupos << "G";
    codigos << QString::fromLatin1(c.codigo);
    quantidades << c.quantidade;
  }
  const QList<bool> rapida =
      rPodemFALTAR(grupos, codigos, quantidades, dtFromQDate(QDate(2018, 3, 10)), dtFromQDate(QDate(2018, 3, 12)));
  // Cleared rows must pass the full check; of the rest, the kit (P6) and the product not
  // registered (P9) are left to it, and every other one is short.
  const QList<bool> esperada{false, true, false, false, false, true, false, true, true, true, true};
  EXPECT_EQ(rapida, esperada);
  for (qsizetype i = 0; i < codigos.size(); ++i) {
    SCOPED_TRACE(codigos[i].toStdString() + " " + std::to_string(quantidades[i]));
    const bool livre =
        fV1->rESTOQUE(TEaluguelPRODUTO, f->objectName(), "fIPedi", QString(), QString(), "fNumSERIE", "fEstoqueEXTERNO",
                      QString(), "G", codigos[i], "fItensPR", QString(), quantidades[i], 0, false);
    if (!rapida[i]) {
      EXPECT_TRUE(livre);
    } else if (codigos[i] != "P6" && codigos[i] != "P9") {
      EXPECT_FALSE(livre);
    }
  }
}

TEST_F(OrcaEVENTO, TheClientPageTakesTheQuotesClientDetails) {
  abrir();
  f->activateWindow();
  QApplication::setActiveWindow(f);
  f->rDockCLIENTE();
  ASSERT_TRUE(frmClientePFsimples);
  EXPECT_EQ(frmClientePFsimples->parentWidget(), f->tsCLIENTE);
  f->sdRaz_SOCIAL->ME->rSet("FESTAS NOVAS");
  f->findChild<TDigite*>("dEmail")->ME->rSet("a@b.com");
  f->findChild<TDigite*>("dFONE")->ME->rSet("3333-4444");
  f->dsgEndFISCAL->SG->rSetCELL(f->dsgEndFISCAL->SG->RowINI, "RUA", "RUA A");
  f->dsgEndFISCAL->SG->rSetCELL(f->dsgEndFISCAL->SG->RowINI, "CIDADE", "RECIFE");
  f->spGetCLIENTE->click();
  TfrmClientePFsimples* c = frmClientePFsimples;
  EXPECT_EQ(c->dRaz_Social->ME->rTexto().trimmed(), "FESTAS NOVAS");
  EXPECT_EQ(c->dsgEMAIL->SG->rGetCELL(c->dsgEMAIL->SG->RowINI, "Email"), "a@b.com");
  EXPECT_EQ(c->findChild<TDigite*>("dFONE")->ME->rTexto().trimmed(), "3333-4444");
  EXPECT_EQ(c->dsgENDERECO->SG->rGetCELL(c->dsgENDERECO->SG->RowINI, "RUA"), "RUA A");
  EXPECT_EQ(c->dsgENDERECO->SG->rGetCELL(c->dsgENDERECO->SG->RowINI, "CIDADE"), "RECIFE");
}

// Empty grids leave their tables without rows, so that an approval copies no empty
// instalment, supplier row or address into the order; a grid emptied later drops its rows.
TEST_F(OrcaEVENTO, EmptyGridsWriteNoRows) {
  abrir();
  cabecalho("120");
  f->sdRaz_SOCIAL->ME->rSet("FESTAS LTDA");
  f->findChild<TDigite*>("dFONE")->ME->rSet("3333-4444");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  for (const char* t : {"FORCAREC", "FFORNEPRORCA", "FENDORCA"}) EXPECT_EQ(contar(t), 0) << t;

  // An address, then the address emptied again.
  carregar("120");
  TSG* endereco = f->dsgEndFISCAL->SG;
  endereco->rSetCELL(endereco->RowINI, "RUA", "RUA A");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT RUA FROM FENDORCA WHERE ORCAMENTO = '120'"), QStringList{"RUA A"});
  carregar("120");
  endereco->rSetCELL(endereco->RowINI, "RUA", "");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  for (const char* t : {"FORCAREC", "FFORNEPRORCA", "FENDORCA"}) EXPECT_EQ(contar(t), 0) << t;

  // The approval of the quote makes no receivable, supplier row or address.
  carregar("120");
  boxes.clear();
  aprovar();
  const QString p = linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120'").value(0);
  ASSERT_FALSE(p.isEmpty() || p == "0") << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FPEDI", "PEDIDO = " + p), 1);
  for (const char* t : {"FRECEBER", "FFORNEPRPED", "FENDPEDIDO"}) EXPECT_EQ(contar(t), 0) << t;
}

// An address row holds what was typed, signs included; a row with nothing typed stays
// unwritten.
TEST_F(OrcaEVENTO, AnAddressStreetOfSignsIsStoredAsTyped) {
  abrir();
  TSG* endereco = f->dsgEndFISCAL->SG;
  int n = 140;
  for (const char* rua : {"%", "_", "?", "*", "%%"}) {
    SCOPED_TRACE(rua);
    const QString numero = QString::number(++n);
    f->EpcaBARRA1->rClear();
    cabecalho(numero);
    endereco->rSetCELL(endereco->RowINI, "RUA", QString::fromLatin1(rua));
    ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
    EXPECT_EQ(linhas("SELECT RUA FROM FENDORCA WHERE ORCAMENTO = '" + numero + "'"),
              QStringList{QString::fromLatin1(rua)});
    carregar(numero);
    EXPECT_EQ(endereco->rGetCELL(endereco->RowINI, "RUA"), QString::fromLatin1(rua));
  }
  f->EpcaBARRA1->rClear();
  cabecalho("150");
  endereco->rSetCELL(endereco->RowINI, "RUA", "  ");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FENDORCA", "ORCAMENTO = '150'"), 0);
}

// Another workstation deletes or approves the quote after this one loaded it, before or
// while it is approved here: the user is told which, nothing is written and no order
// number is taken.
TEST_F(OrcaEVENTO, ApprovingAQuoteDeletedOrApprovedElsewhereWritesNothing) {
  quote();
  sql("UPDATE FPRODUTO SET QUANTIDADE = 1 WHERE CODIGO = 'C1'");  // so the shortage is asked
  const QString excluido =
      "O  ORÇAMENTO  120  NÃO  EXISTE  MAIS ( FOI  EXCLUÍDO  EM  OUTRA  ESTAÇÃO ) ..  NADA  FOI  SALVO";
  const auto excluir = [this] {
    for (const char* t : {"FIORCA", "FORCAREC", "FENDORCA", "FORCA"})
      sql(QStringLiteral("DELETE FROM %1 WHERE ORCAMENTO = '120'").arg(t));
  };
  const auto aprovar = [this] { sql("UPDATE FORCA SET GEROU_OUTRO_DOC = 'S', PEDIDO = 77 WHERE ORCAMENTO = '120'"); };
  const struct {
    const char* durante;  // the question open when the other workstation acts
    std::function<void()> outra;
    QString aviso;
  } casos[] = {
      {"Deseja  aprovar", excluir, excluido},
      {"ALGUNS  PRODUTOS", excluir, excluido},  // after the quote was looked up
      {"ALGUNS  PRODUTOS", aprovar,
       "O  ORÇAMENTO  120  JÁ  FOI  APROVADO  EM  OUTRA  ESTAÇÃO  ( PEDIDO Nº 77 ) ..  NADA  FOI  SALVO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.durante + std::string(" ") + c.aviso.left(30).toStdString());
    if (contar("FORCA", "ORCAMENTO = '120'") == 0) {
      f->EpcaBARRA1->rClear();
      cabecalho("120");
      item(0, "G1", "C1", "2", "10,00");
      boxes.clear();
      boxes.pushButton(SIM);
      ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
      carregar("120");
    }
    // The other workstation, on a connection of its own, while the question is open.
    struct Outra : platform::Presenter {
      platform::Presenter* Antes = nullptr;
      QString Durante;
      std::function<void()> Acao;
      platform::PromptAnswer present(const platform::PromptRequest& r,
                                     const std::function<platform::PromptAnswer()>& show) override {
        if (Acao && r.text.startsWith(Durante)) std::exchange(Acao, nullptr)();
        return Antes->present(r, show);
      }
    } outra;
    outra.Antes = &boxes;
    outra.Durante = QString::fromUtf8(c.durante);
    outra.Acao = c.outra;
    const QStringList numeracao = linhas("SELECT TERMINAL, CODIGO FROM FAUTOCOD ORDER BY 1, 2");
    platform::setPresenter(&outra);
    boxes.clear();
    for (int i = 0; i < 4; ++i) boxes.pushButton(SIM);
    f->sbAprovarORCAMENTO->click();
    platform::setPresenter(&boxes);
    EXPECT_FALSE(outra.Acao) << "the other workstation did not act during the approval";
    EXPECT_TRUE(mensagens().contains(c.aviso)) << mensagens().join("\n").toStdString();
    EXPECT_EQ(contar("FPEDI"), 1);
    for (const char* t : {"FIPEDI", "FRECEBER", "FENDPEDIDO", "FFORNEPRPED", "FMOTORISTAPEDI"})
      EXPECT_EQ(contar(t), 0) << t;
    EXPECT_EQ(linhas("SELECT TERMINAL, CODIGO FROM FAUTOCOD ORDER BY 1, 2"), numeracao) << "an order number was taken";
  }
}

namespace {
// Runs Acao once, when a box whose text starts with Durante is shown (the other
// workstation, or the database coming back, while a question is open).
struct DuranteCAIXA : platform::Presenter {
  platform::Presenter* Antes = nullptr;
  QString Durante;
  std::function<void()> Acao;
  platform::PromptAnswer present(const platform::PromptRequest& r,
                                 const std::function<platform::PromptAnswer()>& show) override {
    if (Acao && r.text.startsWith(Durante)) std::exchange(Acao, nullptr)();
    return Antes->present(r, show);
  }
};
}  // namespace

// An approval whose reads fail is neither "deleted elsewhere" nor "available": the stock
// that could not be read is named, a database that does not answer is told as that,
// nothing is booked or numbered, and the quote stays open. Unreadable stock rows and
// products; the file shut down while the first question is open.
TEST_F(OrcaEVENTO, AnApprovalWhoseReadsFailBooksNothingAndSaysWhy) {
  quote();
  // 5 boxes, 4 out on order 900 over the period: the 2 of the quote are short by 1.
  sql("UPDATE FPRODUTO SET QUANTIDADE = 5 WHERE CODIGO = 'C1'");
  sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, ENTREGA, RETORNO, RETORNOU) VALUES (900, "
      "'G1', 'C1', 'CAIXA', 4, '2018-03-11', '2018-03-15', 'N')");
  FalhaBANCO falha(banco->arquivo());
  const QString naoAPROVOU = "NÃO  FOI  POSSIVEL  APROVAR  O  ORÇAMENTO .. ";
  const struct {
    const char* Tabela;  // unreadable; empty: the file shut down
    QString Aviso;
  } casos[] = {
      {"FIPEDI", naoAPROVOU + "O  ESTOQUE  NÃO  PÔDE  SER  LIDO ..  NADA  FOI  SALVO"},
      {"FPRODUTO", naoAPROVOU + "O  ESTOQUE  NÃO  PÔDE  SER  LIDO ..  NADA  FOI  SALVO"},
      {"", "O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  SERVIDOR1"},
  };
  const QString guardado = "SELECT COALESCE(GEROU_OUTRO_DOC, ''), COALESCE(PEDIDO, '') FROM FORCA";
  const QString numeracao = "SELECT TERMINAL, CODIGO FROM FAUTOCOD ORDER BY 1, 2";
  const QStringList quoteANTES = falha.Linhas(guardado), numeracaoANTES = falha.Linhas(numeracao);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Tabela);
    const QString tabela = QString::fromLatin1(c.Tabela);
    carregar("120");
    DuranteCAIXA durante;
    durante.Antes = &boxes;
    durante.Durante = "Deseja  aprovar";
    if (tabela.isEmpty())
      durante.Acao = [&falha] { EXPECT_EQ(falha.Desligar(), QString()); };
    else
      ASSERT_EQ(falha.Ilegivel(tabela), QString());
    platform::setPresenter(&durante);
    boxes.clear();
    for (int i = 0; i < 4; ++i) boxes.pushButton(SIM);
    f->sbAprovarORCAMENTO->click();
    platform::setPresenter(&boxes);
    if (tabela.isEmpty()) {
      EXPECT_FALSE(durante.Acao) << "the file was not shut down";
      ASSERT_EQ(falha.Religar(), QString());
      QCoreApplication::processEvents();
    } else {
      ASSERT_EQ(falha.Legivel(tabela), QString());
    }
    bool avisou = false;
    for (const QString& m : mensagens()) {
      avisou = avisou || m.startsWith(c.Aviso);
      for (const char* nunca : {"ALGUNS  PRODUTOS", "NÃO  CADASTRADO", "NÃO  EXISTE  MAIS", "SALVO  COMO  PEDIDO"})
        EXPECT_FALSE(m.contains(QString::fromUtf8(nunca))) << m.toStdString();
    }
    EXPECT_TRUE(avisou) << c.Aviso.toStdString() << "\n" << mensagens().join("\n").toStdString();
    EXPECT_EQ(falha.Linhas("SELECT COUNT(*) FROM FPEDI"), QStringList{"1"});
    EXPECT_EQ(falha.Linhas("SELECT PEDIDO, CAST(QUANTIDADE AS INTEGER) FROM FIPEDI"), QStringList{"900|4"});
    EXPECT_EQ(falha.Linhas("SELECT COUNT(*) FROM FRECEBER"), QStringList{"0"});
    EXPECT_EQ(falha.Linhas(guardado), quoteANTES);
    EXPECT_EQ(falha.Linhas(numeracao), numeracaoANTES) << "an order number was taken";
  }
  // Readable again, the shortage is asked as before.
  carregar("120");
  boxes.clear();
  boxes.pushButton(SIM);
  boxes.pushButton(NAO);
  f->sbAprovarORCAMENTO->click();
  EXPECT_TRUE(mostrou("ALGUNS  PRODUTOS  ESTÃO  FALTANDO  ..  A  SUB-LOCAÇÃO  FOI  APROVADA ?"))
      << mensagens().join("\n").toStdString();
}

// "Salvar como" whose look-up of the lettered numbers fails offers no number: one that
// could not be read may be taken (120-A here), and saving over it would replace its items.
// Its rows unreadable, and the file shut down (online again while the question would be
// open).
TEST_F(OrcaEVENTO, SaveAsWhoseNumberLookUpFailsOffersNoNumber) {
  quote();
  sql("INSERT INTO FORCA (ORCAMENTO, NUM_CLIENTE, IDENTIFICADORUNIVERSAL) VALUES ('120-A', 7, '120A')");
  sql("INSERT INTO FIORCA (ORCAMENTO, GRUPO, CODIGO, QUANTIDADE, IDENTIFICADORUNIVERSAL) VALUES ('120-A', 'G9', 'C9', "
      "7, 'I120A')");
  FalhaBANCO falha(banco->arquivo());
  const QString itens = "SELECT ORCAMENTO, GRUPO, CODIGO, CAST(QUANTIDADE AS INTEGER) FROM FIORCA ORDER BY 1, 2, 3";
  const QString orcamentos = "SELECT ORCAMENTO FROM FORCA ORDER BY 1";
  const QStringList itensANTES = falha.Linhas(itens), orcamentosANTES = falha.Linhas(orcamentos);
  ASSERT_EQ(itensANTES.size(), 3);
  for (const char* t : {"FORCA", ""}) {
    SCOPED_TRACE(t);
    const QString tabela = QString::fromLatin1(t);
    carregar("120");
    DuranteCAIXA durante;
    durante.Antes = &boxes;
    durante.Durante = "Deseja  SALVAR";
    if (tabela.isEmpty()) {
      ASSERT_EQ(falha.Desligar(), QString());
      durante.Acao = [&falha] {
        EXPECT_EQ(falha.Religar(), QString());
        QCoreApplication::processEvents();
      };
    } else {
      ASSERT_EQ(falha.Ilegivel(tabela), QString());
      durante.Acao = [&falha, tabela] { EXPECT_EQ(falha.Legivel(tabela), QString()); };
    }
    platform::setPresenter(&durante);
    boxes.clear();
    for (int i = 0; i < 6; ++i) boxes.pushButton(SIM);
    f->sbSaveAS->click();
    platform::setPresenter(&boxes);
    if (durante.Acao) durante.Acao();  // not asked: back now
    QCoreApplication::processEvents();
    EXPECT_TRUE(mostrou("NÃO  FOI  POSSIVEL  LER  OS  NÚMEROS  DOS  ORÇAMENTOS ..  NADA  FOI  SALVO"))
        << mensagens().join("\n").toStdString();
    EXPECT_FALSE(mostrou("Deseja  SALVAR")) << mensagens().join("\n").toStdString();
    EXPECT_EQ(falha.Linhas(itens), itensANTES);
    EXPECT_EQ(falha.Linhas(orcamentos), orcamentosANTES);
  }
  EXPECT_EQ(TfrmOrcaEVENTO::rNumeroCOPIA("120"), "120-B");
}

// The header's choice combos keep the chosen row; the agency chosen brings its surcharge
// and its own clients as the list of client names, and a clear goes back to agency 0.
TEST_F(OrcaEVENTO, AnAgencyBringsItsTermsAndClients) {
  abrir();
  sql("INSERT INTO FVENDED (NUM_VENDEDOR, SETOR, VENDEDOR) VALUES (5, 'VENDAS', 'BIA')");
  sql("INSERT INTO FAGENCIA (NUM_AGENCIA, NOME_DA_AGENCIA, FONE, ACRESCIMOP) VALUES (3, 'AG TRES', '3333', 10)");
  sql("INSERT INTO FAGENCIA (NUM_AGENCIA, NOME_DA_AGENCIA) VALUES (4, 'AG QUATRO')");
  sql("INSERT INTO FAGENCIACLI (NUM_AGENCIA, NUM_CLIENTE, RAZ_SOCIAL) VALUES (0, 7, 'FESTAS LTDA')");
  sql("INSERT INTO FAGENCIACLI (NUM_AGENCIA, NUM_CLIENTE, RAZ_SOCIAL) VALUES (3, 8, 'CLIENTE DA TRES')");
  const auto clientes = [&] {
    f->sdRaz_SOCIAL->Botao->rInicializacao();
    QStringList r;
    QAbstractItemModel* m = frmBOTAO()->dbgBOTAO->model();
    for (int i = 0; i < m->rowCount(); ++i)
      for (int c = 0; c < m->columnCount(); ++c)
        if (m->index(i, c).data().toString().contains("CLIENTE") || m->index(i, c).data().toString().contains("FESTAS"))
          r << m->index(i, c).data().toString().trimmed();
    frmBOTAO()->hide();
    return r;
  };
  const auto escolher = [](TComboSELECTmf* c, const QString& item) {
    c->rGetCAMPOsPESQ();
    const int i = c->CB->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    c->CB->setCurrentIndex(i);
    emit c->CB->activated(i);
  };
  EXPECT_EQ(clientes(), QStringList{"FESTAS LTDA"});

  cabecalho("120");
  escolher(f->csmfVENDEDOR, QString::fromUtf8("5 · VENDAS · BIA"));
  escolher(f->csmfNOME_DA_AGENCIA, QString::fromUtf8("3 · AG TRES · 3333"));
  EXPECT_EQ(f->sdNUM_AGENCIA->ME->rTexto().trimmed(), "3");
  EXPECT_EQ(rUTILstrToFLOAT(f->difPRODUTOs->dAcrescimoP->ME->rTexto()), 10.0);
  EXPECT_EQ(clientes(), QStringList{"CLIENTE DA TRES"});
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT NUM_AGENCIA, NOME_DA_AGENCIA, VENDEDOR FROM FORCA"),
            QStringList{QString::fromUtf8("3|3 · AG TRES · 3333|5 · VENDAS · BIA")});

  // The save cleared the form: agency 0 again. A stored quote brings its agency back.
  EXPECT_EQ(clientes(), QStringList{"FESTAS LTDA"});
  carregar("120");
  EXPECT_EQ(f->csmfNOME_DA_AGENCIA->CB->currentText(), QString::fromUtf8("3 · AG TRES · 3333"));
  EXPECT_EQ(f->csmfVENDEDOR->rAsString("VENDEDOR"), "BIA");
  EXPECT_EQ(clientes(), QStringList{"CLIENTE DA TRES"});
  // Another agency without terms keeps the surcharge typed; no agency at all, agency 0.
  escolher(f->csmfNOME_DA_AGENCIA, QString::fromUtf8("4 · AG QUATRO · "));
  EXPECT_EQ(f->sdNUM_AGENCIA->ME->rTexto().trimmed(), "4");
  EXPECT_EQ(rUTILstrToFLOAT(f->difPRODUTOs->dAcrescimoP->ME->rTexto()), 10.0);
  EXPECT_TRUE(clientes().isEmpty());
  f->csmfNOME_DA_AGENCIA->CB->setCurrentIndex(-1);
  emit f->csmfNOME_DA_AGENCIA->CB->activated(-1);
  EXPECT_EQ(clientes(), QStringList{"FESTAS LTDA"});
  // A row longer than the field still gives its number.
  sql("INSERT INTO FAGENCIA (NUM_AGENCIA, NOME_DA_AGENCIA, FONE) VALUES (12, 'EVENTOS E FESTAS PRODUCOES ARTISTICAS E "
      "CULTURAIS DO NORDESTE LTDA', '(81) 3333-4444')");
  escolher(f->csmfNOME_DA_AGENCIA, QString::fromUtf8("12 · EVENTOS E FESTAS PRODUCOES ARTISTICAS E CULTURAIS DO "
                                                     "NORDESTE LTDA · (81) 3333-4444"));
  EXPECT_EQ(f->sdNUM_AGENCIA->ME->rTexto().trimmed(), "12");
}

// An agency whose row cannot be read when it is chosen brings no terms and says so, and
// the quote is not saved with terms that are not the agency's; chosen again once it can
// be read, it brings them.
TEST_F(OrcaEVENTO, AnAgencyThatCannotBeReadBringsNoTermsAndStopsTheSave) {
  abrir();
  sql("INSERT INTO FAGENCIA (NUM_AGENCIA, NOME_DA_AGENCIA, FONE, ACRESCIMOP) VALUES (3, 'AG TRES', '3333', 10)");
  TComboSELECTmf* c = f->csmfNOME_DA_AGENCIA;
  const auto escolher = [c](const QString& item) {
    const int i = c->CB->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    c->CB->setCurrentIndex(i);
    emit c->CB->activated(i);
  };
  cabecalho("120");
  item(0, "G1", "C1", "2", "10,00");
  c->rGetCAMPOsPESQ();
  FalhaBANCO falha(banco->arquivo());
  ASSERT_EQ(falha.Ilegivel("FAGENCIA"), QString());
  boxes.clear();
  escolher(QString::fromUtf8("3 · AG TRES · 3333"));
  EXPECT_TRUE(
      mostrou("NÃO  FOI  POSSIVEL  LER  A  AGÊNCIA  Nº 3 ..  O  ACRÉSCIMO  E  O  DESCONTO  DELA  NÃO  FORAM  "
              "APLICADOS"))
      << mensagens().join("\n").toStdString();
  EXPECT_EQ(rUTILstrToFLOAT(f->difPRODUTOs->dAcrescimoP->ME->rTexto()), 0.0);
  // Still unreadable, the quote is not saved without its agency's terms.
  boxes.clear();
  EXPECT_FALSE(salvar());
  EXPECT_EQ(contar("FORCA"), 0);
  EXPECT_EQ(contar("FIORCA"), 0);

  ASSERT_EQ(falha.Legivel("FAGENCIA"), QString());
  escolher(QString::fromUtf8("3 · AG TRES · 3333"));
  EXPECT_EQ(rUTILstrToFLOAT(f->difPRODUTOs->dAcrescimoP->ME->rTexto()), 10.0);
  boxes.clear();
  EXPECT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT NUM_AGENCIA FROM FORCA"), QStringList{"3"});
}

// An order chosen in the order list becomes a new open quote with its items, instalments
// and address; the quote on screen before is left as it was.
TEST_F(OrcaEVENTO, AnOrderIsCopiedIntoANewQuote) {
  abrir();
  cabecalho("120");
  item(0, "G1", "C1", "2", "10,00");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  sql("INSERT INTO FPEDI (PEDIDO, ORCAMENTO, NUM_CLIENTE, RAZ_SOCIAL, GEROU_OUTRO_DOC, DATAINI, DATAFIM, ENTREGA, "
      "RETORNO, IDENTIFICADORUNIVERSAL) VALUES (77, '99', 7, 'FESTAS LTDA', 'S', '2018-03-10', '2018-03-12', "
      "'2018-03-10', '2018-03-12', 'P77')");
  for (const char* c : {"C5", "C6"}) {
    sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, QUANTIDADE, DIARIAS, PRECO, VALOR_SEM_DESCONTO, TOTAL_DO_ITEM) "
        "VALUES (77, 'G1', ?, 3, 1, 4, 12, 12)",
        {QString::fromLatin1(c)});
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE, VERIFICARESTOQUE) VALUES (?, 'G1', ?, 0, 'N')",
        {9100 + contar("FPRODUTO"), QString::fromLatin1(c)});
  }
  sql("INSERT INTO FRECEBER (PEDIDO, DIAS, VALOR) VALUES (77, 30, 24)");
  sql("INSERT INTO FENDPEDIDO (PEDIDO, RUA) VALUES (77, 'RUA P')");
  sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, QUANTIDADE) VALUES (78, 'G1', 'OUTRO', 1)");

  carregar("120");
  f->egPEDIDOs->rRefreshATUALIZAR();
  ASSERT_EQ(f->egPEDIDOs->DBG->model()->rowCount(), 1);
  f->egPEDIDOs->sbSelect->click();
  // Not the order's quote number nor the quote shown before: a new one.
  for (const char* n : {"120", "99"}) EXPECT_NE(f->dOrcamento->ME->rTexto().trimmed(), n);
  TSG* sg = grade();
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "CODIGO"), "C5");
  EXPECT_EQ(sg->rGetCELL(sg->RowINI + 1, "CODIGO"), "C6");
  EXPECT_TRUE(sg->rGetCELL(sg->RowINI + 2, "CODIGO").trimmed().isEmpty());

  boxes.clear();
  for (int i = 0; i < 6; ++i) boxes.pushButton(SIM);
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  const QStringList novos = linhas("SELECT ORCAMENTO FROM FORCA WHERE ORCAMENTO <> '120'");
  ASSERT_EQ(novos.size(), 1);
  const QString numero = novos.first();
  EXPECT_NE(numero, "99");
  EXPECT_EQ(linhas("SELECT COALESCE(GEROU_OUTRO_DOC, 'N'), NUM_CLIENTE FROM FORCA WHERE ORCAMENTO = '" + numero + "'"),
            QStringList{"N|7"});
  EXPECT_EQ(linhas("SELECT CODIGO FROM FIORCA WHERE ORCAMENTO = '" + numero + "' ORDER BY CODIGO"),
            (QStringList{"C5", "C6"}));
  EXPECT_EQ(linhas("SELECT DIAS, VALOR FROM FORCAREC WHERE ORCAMENTO = '" + numero + "'"), QStringList{"30|24"});
  EXPECT_EQ(linhas("SELECT RUA FROM FENDORCA WHERE ORCAMENTO = '" + numero + "'"), QStringList{"RUA P"});
  EXPECT_EQ(linhas("SELECT CODIGO FROM FIORCA WHERE ORCAMENTO = '120'"), QStringList{"C1"});
  EXPECT_EQ(contar("FORCA", "ORCAMENTO = '99'"), 0);
}

// A quote loaded by the quick search takes the dates typed over its own: each date entry
// is overwritten key by key, left with Tab, and the bar's save button stores them all.
TEST_F(OrcaEVENTO, DatesTypedOverALoadedQuoteAreSaved) {
  abrir();
  cabecalho("120");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  f->show();
  f->EpcaBARRA1->rClear();
  f->dOrcamento->ME->setFocus();
  f->dOrcamento->ME->selectAll();
  QTest::keyClicks(f->dOrcamento->ME, "120");
  f->EpcaBARRA1->sbCHECK->sbBOTAO->click();
  ticks(1);
  ASSERT_EQ(f->dpPeriodoEVENTO->meDataINI->text(), "10/03/18");
  struct Caso {
    TME* entrada;
    const char* digitado;
  } casos[] = {{f->ddhRETORNO->meDATA, "140318"},
               {f->dpPeriodoEVENTO->meDataFIM, "130318"},
               {f->ddhENTREGA->meDATA, "090318"},
               {f->dpPeriodoEVENTO->meDataINI, "110318"}};
  for (const Caso& c : casos) {
    c.entrada->setFocus();
    c.entrada->setCursorPosition(0);
    QTest::keyClicks(c.entrada, c.digitado);
    if (c.entrada != f->dpPeriodoEVENTO->meDataINI) tecla(c.entrada, Qt::Key_Tab);
    ticks(1);
  }
  boxes.clear();
  boxes.pushButton(SIM);
  boxes.pushButton(SIM);
  f->EpcaBARRA1->sbSALVAR->sbBOTAO->click();
  ticks(2);
  EXPECT_EQ(linhas("SELECT DATAINI, DATAFIM, ENTREGA, RETORNO FROM FORCA WHERE ORCAMENTO = '120'"),
            QStringList{"2018-03-11|2018-03-13|2018-03-09|2018-03-14"})
      << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FORCA"), 1);
}

// The header's emission date, event hours, assembly and dismantling hours and note reach
// fOrca and come back with the quote; an emission left empty is the working date.
TEST_F(OrcaEVENTO, HeaderDatesHoursAndNoteAreSavedAndReloaded) {
  abrir();
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  // Passing over an empty assembly date leaves it for the period to fill, not today.
  f->ddhENTREGA->meDATA->setFocus();
  tecla(f->ddhENTREGA->meDATA, Qt::Key_Tab);
  ticks(1);
  EXPECT_TRUE(rUTILisEMPTY(f->ddhENTREGA->meDATA->rTexto())) << f->ddhENTREGA->meDATA->text().toStdString();
  cabecalho("120");
  ASSERT_TRUE(rUTILisEMPTY(f->ddEmissao->ME->rTexto()));
  // Hours typed as digits and left with Tab take the hh:mm shape.
  struct Hora {
    TME* entrada;
    const char *digitado, *mostrado;
  } horas[] = {{f->ddhENTREGA->meHORA, "0830", "08:30"},
               {f->ddhRETORNO->meHORA, "2215", "22:15"},
               {f->dhHoraINICIO->ME, "1900", "19:00"},
               {f->dhHoraFIM->ME, "2330", "23:30"}};
  for (const Hora& h : horas) {
    SCOPED_TRACE(h.digitado);
    h.entrada->setFocus();
    QTest::keyClicks(h.entrada, h.digitado);
    tecla(h.entrada, Qt::Key_Tab);
    ticks(1);
    EXPECT_EQ(h.entrada->text(), h.mostrado);
  }
  f->dOBSERVACAO->ME->rSet(QString::fromUtf8("LEVAR EXTENSÃO"));
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT EMISSAO, HORAMONTAGEM, HORADESMONTAGEM, HORAINICIO, HORAFIM, OBSERVACAO FROM FORCA "
                   "WHERE ORCAMENTO = '120'"),
            QStringList{QString::fromUtf8("2018-03-01|08:30|22:15|19:00|23:30|LEVAR EXTENSÃO")});

  carregar("120");
  EXPECT_EQ(rUTILstrToDATE(f->ddEmissao->ME->rTexto()), DataSYS);
  EXPECT_EQ(f->ddhENTREGA->meHORA->rTexto().trimmed(), "08:30");
  EXPECT_EQ(f->ddhRETORNO->meHORA->rTexto().trimmed(), "22:15");
  EXPECT_EQ(f->dhHoraINICIO->ME->rTexto().trimmed(), "19:00");
  EXPECT_EQ(f->dhHoraFIM->ME->rTexto().trimmed(), "23:30");
  EXPECT_EQ(f->dOBSERVACAO->ME->rTexto().trimmed(), QString::fromUtf8("LEVAR EXTENSÃO"));

  // The assembly hour is of a 24-hour clock.
  boxes.clear();
  f->ddhENTREGA->meHORA->rSet("2500");
  f->ddhENTREGA->rExit();
  EXPECT_FALSE(mensagens().isEmpty());
}

// The final total is kept as text: what is stored reads back as the form's total, and
// the footer prints it, also for older rows written with a decimal point.
TEST_F(OrcaEVENTO, TheFinalTotalIsStoredAndPrintedAsTheFormShowsIt) {
  abrir();
  cabecalho("120");
  item(0, "G1", "C1", "2", "717,75");
  // As the grid does when the user leaves it.
  grade()->rCamposCALCULADOS();
  grade()->rCamposTOTALIZAR();
  grade()->rExit();
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  const QString gravado = linhas("SELECT TOTAL_DA_NOTA FROM FORCA WHERE ORCAMENTO = '120'").value(0);
  EXPECT_DOUBLE_EQ(rUTILstrToFLOAT(gravado), 1435.5) << gravado.toStdString();
  const QString linha = QStringLiteral("Valor final com impostos R$ 1.435,50");
  for (const char* antigo : {"", "1435.5", "1435,50", "1.435,50"}) {
    SCOPED_TRACE(antigo);
    if (*antigo) sql("UPDATE FORCA SET TOTAL_DA_NOTA = ?", {QString::fromLatin1(antigo)});
    carregar("120");
    EXPECT_DOUBLE_EQ(f->dprRECEBER->dTOTAL_DA_NOTA->rAsFloat(), 1435.5);
    ASSERT_TRUE(f->Impressao->rProcessamento()) << mensagens().join("\n").toStdString();
    EXPECT_TRUE(f->Impressao->rLinhasTOTAIS().contains(linha))
        << f->Impressao->rLinhasTOTAIS().join("\n").toStdString();
  }
}

// What is typed into a search is looked for as it is: "%" and "_" are characters, not
// patterns. A note of a lone "%" is stored as typed.
TEST_F(OrcaEVENTO, SearchesTakeTheTypedTextLiterallyAndANoteIsStoredAsTyped) {
  abrir();
  cabecalho("120");
  f->dOBSERVACAO->ME->rSet("%");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT OBSERVACAO FROM FORCA WHERE ORCAMENTO = '120'"), QStringList{"%"});
  carregar("120");
  EXPECT_EQ(f->dOBSERVACAO->ME->rTexto().trimmed(), "%");

  for (const auto& [numero, nome] : {std::pair{"121", "FESTA 100% LTDA"}, std::pair{"122", "ANA_MARIA"},
                                     std::pair{"123", "ANAXMARIA"}, std::pair{"124", "OUTRA!"}})
    sql("INSERT INTO FORCA (ORCAMENTO, NUM_CLIENTE, RAZ_SOCIAL, IDENTIFICADORUNIVERSAL) VALUES (?, 7, ?, ?)",
        {QString::fromLatin1(numero), QString::fromLatin1(nome), QString::fromLatin1(numero)});
  TEpcaGRID* g = f->egPESQUISA;
  const auto achados = [g](const QString& Texto) {
    g->cbUM->setCurrentText(QStringLiteral("Razão social"));
    g->meUM->setFocus();
    g->meUM->clear();
    QTest::keyClicks(g->meUM, Texto);
    tecla(g->meUM, Qt::Key_Return, QStringLiteral("\r"));
    QStringList r;
    TDataSet* d = g->DBG->QueryORIGEM->rDataSET();
    for (int l = 0; d && l < d->RecordCount(); ++l)
      r << d->ValorEM(l, d->FindField("ORCAMENTO")->Index()).toString().trimmed();
    r.sort();
    return r;
  };
  EXPECT_EQ(achados("%"), QStringList{"121"});
  EXPECT_EQ(achados("A_M"), QStringList{"122"});
  EXPECT_EQ(achados("!"), QStringList{"124"});
  EXPECT_EQ(achados("MARIA"), (QStringList{"122", "123"}));
}

// The quote's number stands on the edit bar where the user sees it: clicked, typed and
// confirmed with Enter, it loads the stored quote.
TEST_F(OrcaEVENTO, TheNumberTypedOnTheBarLoadsTheQuote) {
  abrir();
  cabecalho("120");
  TDigite* referencia = f->findChild<TDigite*>("dREFERENCIA");
  ASSERT_TRUE(referencia);
  referencia->ME->rSet("BODAS DE OURO");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  ticks(2);
  ASSERT_TRUE(rDigitarNOcampo(f->dOrcamento->ME, "120"));
  ticks(1);
  EXPECT_EQ(f->sdNUM_CLIENTE->ME->rTexto().trimmed(), "7") << mensagens().join("\n").toStdString();
  EXPECT_EQ(referencia->ME->rTexto().trimmed(), "BODAS DE OURO");
}

// A stored quote with more item rows than the grid holds: loading says so, and a save
// changes the rows shown and leaves the others as they are.
TEST_F(OrcaEVENTO, AQuoteWithMoreRowsThanTheGridKeepsTheRowsNotShown) {
  abrir();
  cabecalho("130");
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE, VERIFICARESTOQUE) VALUES (1, 'G1', 'C1', 9, 'N')");
  for (int i = 1; i <= 150; ++i)
    sql("INSERT INTO FIORCA (ORCAMENTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, IDENTIFICADORUNIVERSAL) VALUES "
        "('130', 'G1', 'C1', ?, 1, 10, ?)",
        {QString("LINHA %1").arg(i), QString("IO%1").arg(i)});
  boxes.clear();
  carregar("130");
  EXPECT_TRUE(mensagens().contains(
      QStringLiteral("A  GRADE  MOSTRA  99  LINHAS  E  O  DOCUMENTO  TEM  150 ..  AS  OUTRAS  51  NÃO  "
                     "APARECEM  E  FICAM  COMO  ESTÃO  AO  SALVAR")))
      << mensagens().join("\n").toStdString();
  QStringList mostradas;
  for (int r = 0; r < 99; ++r) mostradas << grade()->rGetCELL(grade()->RowINI + r, "DESCRICAO").trimmed();
  const QStringList ocultas = linhas("SELECT DESCRICAO FROM FIORCA WHERE ORCAMENTO = '130' AND DESCRICAO NOT IN ('" +
                                     mostradas.join("','") + "') ORDER BY DESCRICAO");
  ASSERT_EQ(ocultas.size(), 51);
  grade()->rSetCELL(grade()->RowINI, "QUANTIDADE", "7");
  grade()->rClearROW(grade()->RowINI + 98);
  grade()->rExit();
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(contar("FIORCA", "ORCAMENTO = '130'"), 149);
  EXPECT_EQ(linhas("SELECT QUANTIDADE FROM FIORCA WHERE DESCRICAO = '" + mostradas.first() + "'"), QStringList{"7"});
  EXPECT_EQ(contar("FIORCA", "DESCRICAO = '" + mostradas.last() + "'"), 0);
  EXPECT_EQ(linhas("SELECT DESCRICAO FROM FIORCA WHERE ORCAMENTO = '130' AND QUANTIDADE = 1 AND DESCRICAO IN ('" +
                   ocultas.join("','") + "') ORDER BY DESCRICAO"),
            ocultas);
}

// Instalments typed into the payment grid are stored with the quote: with the items'
// total worked out as the grid does when the user leaves it, the payment terms split it
// into the typed instalments. Typed without that arithmetic, the document's total is 0,
// the split gives instalments of no value and the quote keeps none.
TEST_F(OrcaEVENTO, TypedInstalmentsAreStoredWithTheQuote) {
  abrir();
  cabecalho("120");
  item(0, "G1", "C1", "2", "10,00");
  item(1, "G1", "C2", "1", "15,00");
  grade()->rCamposCALCULADOS();
  grade()->rCamposTOTALIZAR();
  grade()->rExit();
  TSG* parcelas = f->dprRECEBER->SG;
  for (int i = 0; i < 2; ++i) {
    parcelas->rSetCELL(parcelas->RowINI + i, "DIAS", QString::number(30 * (i + 1)));
    parcelas->rSetCELL(parcelas->RowINI + i, "VALOR", "17,50");
  }
  boxes.clear();
  ASSERT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT DIAS, VALOR FROM FORCAREC WHERE ORCAMENTO = '120' ORDER BY DIAS"),
            (QStringList{"30|17.5", "60|17.5"}))
      << mensagens().join("\n").toStdString();
}

// An impossible start of the event period is said once, naming the date and the entry,
// which keeps it as typed and the focus; leaving the period again, with the end still
// empty, says nothing more, and a click back on the start lets the user correct it.
TEST_F(OrcaEVENTO, AnImpossiblePeriodStartIsSaidOnceAndCanBeCorrected) {
  abrir();
  QApplication::setActiveWindow(f);
  TDigPERIODO* p = f->dpPeriodoEVENTO;
  TME* inicio = p->meDataINI;
  p->rClear();
  boxes.clear();
  QTest::mouseClick(inicio, Qt::LeftButton, {}, inicio->rect().center());
  inicio->selectAll();
  QTest::keyClicks(inicio, "310227");
  QTest::keyClick(inicio, Qt::Key_Tab);
  EXPECT_EQ(mensagens(),
            QStringList{"ESSA  NÃO  É  UMA  DATA  VALIDA .. 31/02/27  EM  data inicial ..  CORRIJA  A  DATA"});
  EXPECT_EQ(QApplication::focusWidget(), inicio);
  EXPECT_EQ(inicio->rTexto(), "31/02/27");
  EXPECT_TRUE(rUTILisEMPTY(p->meDataFIM->rTexto())) << p->meDataFIM->rTexto().toStdString();

  for (int vez = 0; vez < 5; ++vez) {
    QTest::mouseClick(f->sdNUM_CLIENTE->ME, Qt::LeftButton, {}, f->sdNUM_CLIENTE->ME->rect().center());
    QTest::mouseClick(inicio, Qt::LeftButton, {}, inicio->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), inicio);
  }
  EXPECT_EQ(mensagens().size(), 1) << mensagens().join("\n").toStdString();

  inicio->selectAll();
  QTest::keyClicks(inicio, "280227");
  QTest::mouseClick(f->sdNUM_CLIENTE->ME, Qt::LeftButton, {}, f->sdNUM_CLIENTE->ME->rect().center());
  EXPECT_EQ(inicio->rTexto(), "28/02/27");
  EXPECT_EQ(mensagens().size(), 1) << mensagens().join("\n").toStdString();
}

namespace {

// Types into a cell of the item grid as the clerk does: the cell clicked into, each key,
// Enter.
void digitarCELULA(TfrmOrcaEVENTO* f, int Linha, const char* Campo, const QString& Texto) {
  TSG* sg = f->difPRODUTOs->SG;
  f->pcCADASTRO->setCurrentWidget(f->tsITENs);
  QApplication::setActiveWindow(f);
  sg->setFocus();
  sg->rSelecionar(sg->rNumCOL(QString::fromLatin1(Campo)), sg->RowINI + Linha);
  for (QChar c : Texto) tecla(QApplication::focusWidget() ? QApplication::focusWidget() : sg, c.toUpper().unicode(), c);
  tecla(QApplication::focusWidget() ? QApplication::focusWidget() : sg, Qt::Key_Return, QStringLiteral("\r"));
}

}  // namespace

// Quantities and prices typed into the quote's item grid and saved: each row ends as
// the clerk meant it (a pasted decimal point, thousands marks, decimals rounded as the
// column keeps them) or is refused in words naming the column and line, and then
// nothing is stored. Before, "1234.56" was stored as 123456, "1e308" as 1308, "abc" as
// 0, negatives were taken and 15 digits failed with the raw statement.
TEST_F(OrcaEVENTO, TypedQuantitiesAndPricesAreStoredAsMeantOrRefusedInWords) {
  abrir();
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE) VALUES (1, 'G1', "
      "'C1', 'CAIXA', 5, 'N')");
  const QString naoNUMERO =
      QStringLiteral("  NÃO  É  UM  NÚMERO ( SÓ  ALGARISMOS,  UMA  VÍRGULA  E  O  SINAL ) ..  CORRIJA  O  VALOR");
  const struct {
    QString quantidade, preco;
    QString gravado;   // QUANTIDADE|PRECO stored ("" when nothing may be)
    QString mensagem;  // the first box (typing or saving)
  } casos[] = {
      {"3", "1234.56", "3.0000|1234.5600", ""},
      {"3", "1.234,56", "3.0000|1234.5600", ""},
      {"2", "10,005", "2.0000|10.0100", ""},
      {"2", "0,001", "2.0000|0.0000", ""},
      {"1e308", "10", "", "O  VALOR  1e308  DE  Qtd. ( LINHA 1 )" + naoNUMERO},
      {"abc", "10", "", "O  VALOR  abc  DE  Qtd. ( LINHA 1 )" + naoNUMERO},
      {"2", "1,5e3", "", "O  VALOR  1,5e3  DE  Preço ( LINHA 1 )" + naoNUMERO},
      {"-1", "10", "", "O  VALOR  -1  DE  Qtd. ( LINHA 1 )  NÃO  PODE  SER  NEGATIVO ..  CORRIJA  O  VALOR"},
      {"2", "-5,00", "", "O  VALOR  -5,00  DE  Preço ( LINHA 1 )  NÃO  PODE  SER  NEGATIVO ..  CORRIJA  O  VALOR"},
      {"123456789012345", "1", "",
       "O  VALOR  123456789012345  DE  Qtd. ( LINHA 1 )  TEM  MAIS  ALGARISMOS  DO  QUE  O  CAMPO  GUARDA ( ATÉ  7  "
       "ANTES  DA  VÍRGULA ) ..  CORRIJA  O  VALOR"},
  };
  int n = 300;
  for (const auto& c : casos) {
    SCOPED_TRACE((c.quantidade + " " + c.preco).toStdString());
    f->EpcaBARRA1->rClear();
    const QString numero = QString::number(++n);
    cabecalho(numero);
    boxes.clear();
    grade()->rSetCELL(grade()->RowINI, "GRUPO", "G1");
    grade()->rSetCELL(grade()->RowINI, "CODIGO", "C1");
    digitarCELULA(f, 0, "QUANTIDADE", c.quantidade);
    digitarCELULA(f, 0, "PRECO", c.preco);
    salvar();
    if (c.mensagem.isEmpty())
      EXPECT_TRUE(mensagens().filter("VALOR").isEmpty()) << mensagens().join("\n").toStdString();
    else
      EXPECT_EQ(mensagens().value(0), c.mensagem) << mensagens().join("\n").toStdString();
    EXPECT_EQ(linhas("SELECT CAST(QUANTIDADE AS VARCHAR(20)), CAST(PRECO AS VARCHAR(20)) FROM FIORCA WHERE "
                     "ORCAMENTO = '" +
                     numero + "'"),
              c.gravado.isEmpty() ? QStringList{} : QStringList{c.gravado});
    EXPECT_EQ(contar("FORCA", "ORCAMENTO = '" + numero + "'"), c.gravado.isEmpty() ? 0 : 1);
  }
}

// The period's rules hold again at the save, whatever order the entries were left in: a
// start after the end, or a date years away from the working date (a year typed whole,
// 9999), stops the save with its message and writes nothing.
TEST_F(OrcaEVENTO, ThePeriodRulesAreCheckedAgainAtTheSave) {
  abrir();
  const struct {
    const char *ini, *fim, *entrega, *retorno, *mensagem;
  } casos[] = {
      {"29/02/20", "12/03/18", "", "", "A  DATA INICIAL  NÃO  pode  ser  MAIOR  que  a  DATA FINAL"},
      {"10/03/18", "12/03/18", "10/03/18", "31/12/9999",
       "A  DATA  DE  DESMONTAGEM ( 31/12/9999 )  ESTÁ  FORA  DOS  ANOS  ACEITOS ( 2008  A  2028 ) .. verifique  o  "
       "periodo  do  evento"},
      {"10/03/99", "12/03/99", "10/03/99", "12/03/99",
       "A  DATA  DE  MONTAGEM ( 10/03/1999 )  ESTÁ  FORA  DOS  ANOS  ACEITOS ( 2008  A  2028 ) .. verifique  o  "
       "periodo  do  evento"},
  };
  int n = 400;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    f->EpcaBARRA1->rClear();
    boxes.clear();
    const QString numero = QString::number(++n);
    cabecalho(numero, c.ini, c.fim, c.entrega, c.retorno);
    EXPECT_FALSE(salvar());
    EXPECT_TRUE(mensagens().contains(QString::fromUtf8(c.mensagem))) << mensagens().join("\n").toStdString();
    EXPECT_EQ(contar("FORCA", "ORCAMENTO = '" + numero + "'"), 0);
  }
}

// A date typed into the assembly entry with its four-digit year is kept whole; an
// impossible one stays as typed after its box, and a year out of the system's range,
// which the entry cannot show, gives back the date it held.
TEST_F(OrcaEVENTO, TheAssemblyDateIsKeptAsTypedOrRefused) {
  abrir();
  QApplication::setActiveWindow(f);
  TME* montagem = f->ddhENTREGA->meDATA;
  for (const auto& [teclas, depois, caixas] : {std::tuple<QString, QString, int>{"10032018", "10/03/2018", 0},
                                               {"310227", "31/02/27", 1},
                                               {"01011900", "  /  /  ", 1}}) {
    SCOPED_TRACE(teclas.toStdString());
    boxes.clear();
    montagem->rSet(QString());
    QTest::mouseClick(montagem, Qt::LeftButton, {}, montagem->rect().center());
    montagem->setCursorPosition(0);
    QTest::keyClicks(montagem, teclas);
    if (mensagens().isEmpty()) QTest::keyClick(montagem, Qt::Key_Tab);
    EXPECT_EQ(montagem->rTexto(), depois);
    EXPECT_EQ(mensagens().size(), caixas) << mensagens().join("\n").toStdString();
  }
}

// Texts longer than their columns: a long e-mail typed stops at what the column keeps;
// one put in by the program (5,000 characters into the place of the event) is named with
// its size and limit at the save, which writes nothing. Before, both were saved cut.
TEST_F(OrcaEVENTO, TextsLongerThanTheirColumnsAreLimitedOrRefused) {
  abrir();
  cabecalho("500");
  QApplication::setActiveWindow(f);
  const QString email = QStringLiteral("financeiro.contas-a-pagar+nf@") + QString(63, u'x');  // 92 characters
  QLineEdit* e = f->findChild<TDigite*>("dEmail")->ME;
  QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
  QTest::keyClicks(e, email);
  EXPECT_EQ(e->text(), email.left(90));

  TME* local = f->findChild<TDigite*>("dLOCALdoEVENTO")->ME;
  local->rSet(QString(5000, u'L'));
  boxes.clear();
  EXPECT_FALSE(salvar());
  EXPECT_EQ(mensagens(),
            QStringList{"O  TEXTO  DE  Local  do  EVENTO  TEM  5000  CARACTERES  E  O  CAMPO  GUARDA  ATÉ  70 "
                        "..  NADA  FOI  SALVO"});
  EXPECT_EQ(contar("FORCA"), 0);
  local->rSet(QStringLiteral("SALÃO"));
  EXPECT_TRUE(salvar()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT EMAIL, LOCALDOEVENTO FROM FORCA"), QStringList{email.left(90) + "|SALÃO"});
}

namespace {

// The real boxes, each answered by its OK as the clerk presses Enter on it.
struct CaixasRESPONDIDAs : platform::Presenter {
  platform::PromptAnswer present(const platform::PromptRequest&,
                                 const std::function<platform::PromptAnswer()>& Mostrar) override {
    if (!Mostrar) return {};
    QTimer::singleShot(100, [] {
      if (QWidget* caixa = QApplication::activeModalWidget())
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : caixa, Qt::Key_Return);
    });
    return Mostrar();
  }
};

}  // namespace

// After the box that refuses a typed quantity, the keyboard is the grid's again: the
// quantity typed over it is taken and Enter goes on to the next cells, as before the
// mistake.
TEST_F(OrcaEVENTO, AfterARefusedQuantityTheQuantityTypedAgainIsTaken) {
  abrir();
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, VERIFICARESTOQUE) VALUES (1, "
      "'MOVEIS', 'MESA01', 'MESA', 50, 12.5, 'N')");
  cabecalho("700");
  CaixasRESPONDIDAs reais;
  platform::setPresenter(&reais);
  TSG* sg = grade();
  const auto foco = [sg] { return QApplication::focusWidget() ? QApplication::focusWidget() : sg; };
  const auto digitar = [&](const QString& t) {
    for (QChar c : t) QTest::keyClick(foco(), c.toUpper().unicode());
  };
  const auto enter = [&] { QTest::keyClick(foco(), Qt::Key_Return); };
  f->pcCADASTRO->setCurrentWidget(f->tsITENs);
  f->activateWindow();
  QApplication::setActiveWindow(f);
  sg->setFocus();
  sg->rSelecionar(sg->rNumCOL("CODIGO"), sg->RowINI);
  digitar("MESA01");
  enter();
  enter();
  digitar("1");
  enter();
  const qint32 qtd = sg->rNumCOL("QUANTIDADE");
  ASSERT_EQ(sg->Col(), qtd);
  digitar("1O");
  enter();
  QTest::qWait(400);  // the box answered
  EXPECT_EQ(sg->Col(), qtd);
  digitar("10");
  enter();
  EXPECT_EQ(sg->Col(), sg->rNumCOL("PRECO"));
  enter();
  enter();
  EXPECT_EQ(sg->Row(), sg->RowINI + 1);
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "QUANTIDADE"), "10");
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "TOTAL_DO_ITEM"), "125,00");
  platform::setPresenter(&boxes);
}

namespace {

// What the clerk looks up on the quote form while the look-up cannot read: a client
// number typed and Enter, a product code typed into the item grid and Enter, an order
// of the order list copied into a new quote.
enum class ConsultaDOorcamento { Cliente, Produto, CopiaPEDIDO };

struct CasoCONSULTA {
  const char* Nome;
  ConsultaDOorcamento Consulta;
  const char* Tabela;    // made unreadable; "" for the database file shut down
  const char* Caixa;     // how the one box told at the look-up begins
  const char* Guardado;  // what is stored in the end
  QStringList Esperado;
};

const char* const OrcamentoSEMresposta = "O  BANCO  DE  DADOS  NÃO  RESPONDEU";
const char* const OrcamentoCLIENTE = "SELECT ORCAMENTO, NUM_CLIENTE, RAZ_SOCIAL FROM FORCA";
const char* const OrcamentoITENS =
    "SELECT I.ORCAMENTO, I.GRUPO, I.CODIGO, I.DESCRICAO, CAST(I.PRECO AS INTEGER) FROM FIORCA I";
const char* const OrcamentoCOPIAS =
    "SELECT O.NUM_CLIENTE, COALESCE(E.RUA, '-') FROM FORCA O LEFT JOIN FENDORCA E ON E.ORCAMENTO = O.ORCAMENTO";

const CasoCONSULTA casosCONSULTA[] = {
    // Client 8 typed over client 7 is saved with client 8's name, never with 7's.
    {"ClientTypedWhileClientsCannotBeRead",
     ConsultaDOorcamento::Cliente,
     "FCLIENTE",
     "NÃO  FOI  POSSIVEL  LER  A  TABELA  FCLIENTE",
     OrcamentoCLIENTE,
     {"120|8|BUFFET OITO"}},
    {"ClientTypedDuringAnOutage",
     ConsultaDOorcamento::Cliente,
     "",
     OrcamentoSEMresposta,
     OrcamentoCLIENTE,
     {"120|8|BUFFET OITO"}},
    // A product typed with no description and below its minimum is refused as a product
    // looked up is; at its price it is stored with its description.
    {"ProductTypedWhileProductsCannotBeRead",
     ConsultaDOorcamento::Produto,
     "FPRODUTO",
     "NÃO  FOI  POSSIVEL  LER  A  TABELA  FPRODUTO",
     OrcamentoITENS,
     {"120|G1|C1|CAIXA|60"}},
    {"ProductTypedDuringAnOutage",
     ConsultaDOorcamento::Produto,
     "",
     OrcamentoSEMresposta,
     OrcamentoITENS,
     {"120|G1|C1|CAIXA|60"}},
    // An order whose address could not be read is not copied; copied once it can be, the
    // quote has its address.
    {"OrderCopiedWhileItsAddressesCannotBeRead",
     ConsultaDOorcamento::CopiaPEDIDO,
     "FENDPEDIDO",
     "NÃO  FOI  POSSIVEL  LER  A  TABELA  FENDPEDIDO",
     OrcamentoCOPIAS,
     {"7|RUA P"}},
};

class ConsultaFALHA : public OrcaEVENTO, public ::testing::WithParamInterface<CasoCONSULTA> {};

}  // namespace

// A look-up that cannot read is told once, in the words of its cause, leaves nothing of
// the record shown before, and no save takes it for done until it is read: the save made
// while it still cannot read is refused and stores nothing; the one made once it can,
// looks it up again and stores what a look-up that worked would have.
TEST_P(ConsultaFALHA, ALookUpThatCannotReadIsToldLeavesNothingAndIsNotSaved) {
  const CasoCONSULTA& c = GetParam();
  abrir("S", "S");
  sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES (8, 'BUFFET OITO', 'N')");
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, MINIMO, VERIFICARESTOQUE) "
      "VALUES (1, 'G1', 'C1', 'CAIXA', 50, 60, 50, 'N')");
  f->show();
  f->activateWindow();
  QApplication::setActiveWindow(f);
  QApplication::processEvents();  // what its activation left for the event loop
  TSG* sg = grade();
  const int r = sg->RowINI;
  switch (c.Consulta) {
  case ConsultaDOorcamento::Cliente:
    cabecalho("120");
    // Looked up as it works: client 7's name.
    ASSERT_TRUE(rDigitarNOcampo(f->sdNUM_CLIENTE->ME, "7"));
    ASSERT_EQ(f->sdRaz_SOCIAL->ME->rTexto().trimmed(), "FESTAS LTDA") << todas().toStdString();
    break;
  case ConsultaDOorcamento::Produto: cabecalho("120"); break;
  case ConsultaDOorcamento::CopiaPEDIDO:
    sql("INSERT INTO FPEDI (PEDIDO, ORCAMENTO, NUM_CLIENTE, RAZ_SOCIAL, GEROU_OUTRO_DOC, DATAINI, DATAFIM, ENTREGA, "
        "RETORNO, IDENTIFICADORUNIVERSAL) VALUES (77, '99', 7, 'FESTAS LTDA', 'S', '2018-03-10', '2018-03-12', "
        "'2018-03-10', '2018-03-12', 'P77')");
    for (const char* codigo : {"C5", "C6"}) {
      sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, QUANTIDADE, DIARIAS, PRECO, VALOR_SEM_DESCONTO, TOTAL_DO_ITEM) "
          "VALUES (77, 'G1', ?, 3, 1, 4, 12, 12)",
          {QString::fromLatin1(codigo)});
      // The order's products are registered: the copy's save looks them up.
      sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE, VERIFICARESTOQUE) VALUES (?, 'G1', ?, 0, 'N')",
          {9100 + contar("FPRODUTO"), QString::fromLatin1(codigo)});
    }
    sql("INSERT INTO FENDPEDIDO (PEDIDO, RUA) VALUES (77, 'RUA P')");
    f->egPEDIDOs->rRefreshATUALIZAR();
    ASSERT_EQ(f->egPEDIDOs->DBG->model()->rowCount(), 1);
    break;
  }
  if (HasFatalFailure()) return;

  FalhaBANCO falha(banco->arquivo());
  const QString tabela = QString::fromLatin1(c.Tabela);
  ASSERT_EQ(tabela.isEmpty() ? falha.Desligar() : falha.Ilegivel(tabela), QString());
  boxes.clear();
  switch (c.Consulta) {
  case ConsultaDOorcamento::Cliente:
    ASSERT_TRUE(rDigitarNOcampo(f->sdNUM_CLIENTE->ME, "8"));
    // Client 7's name does not stay beside client 8.
    EXPECT_EQ(f->sdRaz_SOCIAL->ME->rTexto().trimmed(), "") << todas().toStdString();
    break;
  case ConsultaDOorcamento::Produto: digitarCELULA(f, 0, "CODIGO", "C1"); break;
  case ConsultaDOorcamento::CopiaPEDIDO:
    f->egPEDIDOs->sbSelect->click();
    // Nothing of the order is left on the form.
    for (TSG* g : {sg, f->dsgEndFISCAL->SG})
      EXPECT_EQ(g->rGetNotEMPTY(g->rCAMPOs().value(0)).size(), 0) << g->objectName().toStdString();
    EXPECT_EQ(f->sdNUM_CLIENTE->ME->rTexto().trimmed(), "") << todas().toStdString();
    break;
  }
  QCoreApplication::processEvents();
  const QStringList contado = mensagens();
  ASSERT_FALSE(contado.isEmpty());
  EXPECT_TRUE(contado.first().startsWith(QString::fromUtf8(c.Caixa))) << todas().toStdString();
  EXPECT_EQ(contado.size(), 1) << todas().toStdString();
  if (c.Consulta == ConsultaDOorcamento::Produto) {
    // The price typed below the minimum the product was not read with.
    digitarCELULA(f, 0, "QUANTIDADE", "1");
    digitarCELULA(f, 0, "PRECO", "40");
  }

  // Saved while it still cannot read: refused.
  boxes.clear();
  for (int i = 0; i < 6; ++i) boxes.pushButton(SIM);
  EXPECT_FALSE(salvar());
  EXPECT_FALSE(mostrou("O  CONTEÚDO  DO  CAMPO")) << todas().toStdString();
  ASSERT_EQ(tabela.isEmpty() ? falha.Religar() : falha.Legivel(tabela), QString());
  QCoreApplication::processEvents();
  EXPECT_EQ(falha.Linhas("SELECT COUNT(*) FROM FORCA"), QStringList{"0"});
  EXPECT_EQ(falha.Linhas("SELECT COUNT(*) FROM FIORCA"), QStringList{"0"});

  // Saved once it can.
  boxes.clear();
  for (int i = 0; i < 6; ++i) boxes.pushButton(SIM);
  switch (c.Consulta) {
  case ConsultaDOorcamento::Cliente: EXPECT_TRUE(salvar()) << todas().toStdString(); break;
  case ConsultaDOorcamento::Produto:
    // Looked up now: its minimum holds, as it does for a product looked up; at its own
    // price it is stored with its description.
    EXPECT_FALSE(salvar());
    EXPECT_TRUE(mostrou("O  valor  unitário  não  pode  estar  abaixo  do  minimo .. Grupo = G1 .. Codigo = C1"))
        << todas().toStdString();
    EXPECT_EQ(falha.Linhas("SELECT COUNT(*) FROM FIORCA"), QStringList{"0"});
    EXPECT_EQ(sg->rGetCELL(r, "DESCRICAO").trimmed(), "CAIXA");
    digitarCELULA(f, 0, "PRECO", "60");
    boxes.clear();
    EXPECT_TRUE(salvar()) << todas().toStdString();
    break;
  case ConsultaDOorcamento::CopiaPEDIDO:
    // The form was a new quote again: nothing to store. Copied now, it is whole.
    EXPECT_FALSE(salvar());
    EXPECT_EQ(falha.Linhas("SELECT COUNT(*) FROM FORCA"), QStringList{"0"});
    f->egPEDIDOs->sbSelect->click();
    EXPECT_EQ(sg->rGetCELL(r, "CODIGO").trimmed(), "C5");
    EXPECT_TRUE(salvar()) << todas().toStdString();
    break;
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(falha.Linhas(QString::fromUtf8(c.Guardado)), c.Esperado) << todas().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, ConsultaFALHA, ::testing::ValuesIn(casosCONSULTA),
                         [](const ::testing::TestParamInfo<CasoCONSULTA>& i) { return std::string(i.param.Nome); });

// A quote whose commit is answered, the connection gone before what follows the save (the
// server then away): the quote is told saved, with what could not be done after it,
// never as something to try again; the form is cleared, and the quote is stored once.
TEST_F(OrcaNOrele, AQuoteSavedBeforeTheConnectionWentIsToldSaved) {
  noRELE();
  if (HasFatalFailure()) return;
  abrir();
  // What the form reads once shown (the client register it docks) is read meanwhile.
  QCoreApplication::processEvents();
  caixasALUGADAs();
  cabecalho("140");
  item(0, "G1", "C1", "1", "10,00");
  f->EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(f, [this] {
    rele.Rele.CortarDEPOISdoCOMMIT(true);
    return true;
  });
  boxes.clear();
  boxes.pushButton(0);  // the box of what could not be done after the save
  boxes.pushButton(4);  // the print dialog: "FIM"
  EXPECT_TRUE(salvar());
  QCoreApplication::processEvents();
  EXPECT_EQ(rele.Rele.Cortadas(), 1);
  EXPECT_EQ(rele.Linhas("SELECT ORCAMENTO FROM FORCA"), QStringList{"140"});
  EXPECT_EQ(rele.Linhas("SELECT COUNT(*) FROM FIORCA WHERE ORCAMENTO = '140'"), QStringList{"1"});
  const QStringList ditas = avisos();
  ASSERT_EQ(ditas.size(), 1) << mensagens().join("\n").toStdString();
  EXPECT_TRUE(ditas[0].startsWith("O  REGISTRO  FOI  SALVO ..  ")) << ditas[0].toStdString();
  EXPECT_TRUE(ditas[0].contains("O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  SERVIDOR1")) << ditas[0].toStdString();
  for (const char* errado : {"TENTE  NOVAMENTE", "NADA  FOI"}) EXPECT_FALSE(ditas[0].contains(errado)) << errado;
  EXPECT_EQ(f->EpcaBARRA1->slot().IdentificadorUNIVERSAL, QString());
  EXPECT_EQ(grade()->rGetCELL(grade()->RowINI, "CODIGO").trimmed(), QString());
}

// An approval whose commit reaches the server a moment after the program saw the
// connection go. Not arriving while the program waits for it, the program ends the
// attachment it lost and says nothing was stored, and the commit that comes afterwards
// stores nothing; arriving once the program, connected again, has begun to look, the
// approval is told done, with its order's number, and is.
TEST_F(OrcaNOrele, AnApprovalWhoseCommitArrivesLateIsJudgedOnceItHasEnded) {
  noRELE();
  if (HasFatalFailure()) return;
  quote();
  if (HasFatalFailure()) return;
  QCoreApplication::processEvents();
  const QByteArray marca = "UPDATE FORCA SET PEDIDO";
  const QString caiu = "A  CONEXÃO  CAIU  NO  FIM  DA  GRAVAÇÃO  E  FOI  REFEITA ..  SERVIDOR1";

  boxes.clear();
  rele.Rele.AtrasarCOMMIT({}, marca);
  aprovar();
  ASSERT_EQ(rele.Rele.Retidos(), 1) << "the relay held no commit";
  rele.Rele.Entregar();
  EXPECT_TRUE(rele.Rele.EsperarENTREGA());
  QStringList ditas = avisos();
  ASSERT_FALSE(ditas.isEmpty());
  EXPECT_TRUE(ditas.last().startsWith(caiu) && ditas.last().endsWith("NADA  FOI  GRAVADO ..  TENTE  NOVAMENTE"))
      << ditas.join("\n").toStdString();
  EXPECT_EQ(rele.Linhas("SELECT COUNT(*) FROM FPEDI"), QStringList{"1"});
  EXPECT_EQ(rele.Linhas("SELECT COALESCE(GEROU_OUTRO_DOC, 'N') FROM FORCA WHERE ORCAMENTO = '120'"), QStringList{"N"});

  boxes.clear();
  rele.Rele.AtrasarCOMMIT("MON$TRANSACTIONS", marca);
  aprovar();
  ASSERT_EQ(rele.Rele.Retidos(), 2) << "the relay held no commit";
  const QString p = rele.Linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120' AND GEROU_OUTRO_DOC = 'S'").value(0);
  ASSERT_FALSE(p.isEmpty()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(rele.Linhas("SELECT COUNT(*) FROM FIPEDI WHERE PEDIDO = " + p), QStringList{"2"});
  ditas = avisos();
  ASSERT_FALSE(ditas.isEmpty());
  EXPECT_TRUE(ditas.last().startsWith(caiu) && ditas.last().endsWith("O  ORÇAMENTO  FOI  SALVO  COMO  PEDIDO Nº " + p))
      << ditas.join("\n").toStdString();
  for (const QString& m : ditas) EXPECT_FALSE(m.contains("NADA  FOI")) << m.toStdString();
  EXPECT_EQ(f->dOrcamento->ME->rTexto().trimmed(), QString());
}

// An approval clicked while a commit whose answer was lost waits for the server to come
// back (a client stored elsewhere in the program). With the server away, the click says
// only that the database does not answer; the click that finds it back makes the look,
// says only what the look found and approves nothing; the next click approves.
TEST_F(OrcaNOrele, AnApprovalStoppedByTheLookSaysOnlyWhatTheLookFound) {
  noRELE();
  if (HasFatalFailure()) return;
  quote();
  if (HasFatalFailure()) return;
  QCoreApplication::processEvents();
  {
    TransacaoTABELAS t({"fCliente"});
    ASSERT_TRUE(t.Iniciada());
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL) VALUES ('PERDIDO', 99, 'BETO')");
    t.ConferirAPOSqueda("fCliente", "PERDIDO");
    rele.Rele.PerderRESPOSTAdoCOMMIT(true);
    boxes.clear();
    EXPECT_FALSE(t.Confirmar());
  }
  ASSERT_EQ(rele.Rele.Perdidas(), 1) << "the relay lost no answer";
  QStringList ditas = avisos();
  ASSERT_EQ(ditas.size(), 1) << ditas.join("\n").toStdString();
  ASSERT_TRUE(ditas[0].contains("NÃO  SE  SABE  AINDA")) << ditas[0].toStdString();
  QCoreApplication::processEvents();

  boxes.clear();
  aprovar();
  EXPECT_EQ(avisos(), QStringList{rTextoAINDAsemRESPOSTA(1)}) << mensagens().join("\n").toStdString();

  rele.Rele.Voltar();
  boxes.clear();
  aprovar();
  QCoreApplication::processEvents();
  ditas = avisos();
  ASSERT_EQ(ditas.size(), 1) << mensagens().join("\n").toStdString();
  EXPECT_TRUE(ditas[0].contains("O  REGISTRO  FOI  GRAVADO") &&
              ditas[0].endsWith("O  QUE  FOI  PEDIDO  AGORA  NÃO  FOI  FEITO"))
      << ditas[0].toStdString();
  EXPECT_EQ(rele.Linhas("SELECT RAZ_SOCIAL FROM FCLIENTE WHERE NUM_CLIENTE = 99"), QStringList{"BETO"});
  EXPECT_EQ(rele.Linhas("SELECT COALESCE(GEROU_OUTRO_DOC, 'N') FROM FORCA WHERE ORCAMENTO = '120'"), QStringList{"N"});

  boxes.clear();
  aprovar();
  const QString p = rele.Linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120' AND GEROU_OUTRO_DOC = 'S'").value(0);
  ASSERT_FALSE(p.isEmpty()) << mensagens().join("\n").toStdString();
  EXPECT_EQ(avisos(), QStringList{"O  ORÇAMENTO  FOI  SALVO  COMO  PEDIDO Nº " + p})
      << mensagens().join("\n").toStdString();
}

// An approval whose commit's answer is lost while the server stays away: found kept once
// the connection is made again (at the list's next reading), it is told with its order's
// number, and the form is cleared as after an approval.
TEST_F(OrcaNOrele, AnApprovalFoundKeptAtTheReattachIsToldWithItsOrderNumber) {
  noRELE();
  if (HasFatalFailure()) return;
  quote();
  if (HasFatalFailure()) return;
  QCoreApplication::processEvents();
  boxes.clear();
  rele.Rele.PerderRESPOSTAdoCOMMIT(true, "UPDATE FORCA SET PEDIDO");
  aprovar();
  ASSERT_EQ(rele.Rele.Perdidas(), 1) << "the relay lost no answer";
  QStringList ditas = avisos();
  ASSERT_EQ(ditas.size(), 1) << ditas.join("\n").toStdString();
  EXPECT_TRUE(ditas[0].contains("NÃO  SE  SABE  AINDA  SE  FOI  GRAVADO")) << ditas[0].toStdString();
  const QString p = rele.Linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120' AND GEROU_OUTRO_DOC = 'S'").value(0);
  ASSERT_FALSE(p.isEmpty());

  boxes.clear();
  rele.Rele.Voltar();
  ASSERT_TRUE(f->EpcaBARRA1->RefreshGRID);
  f->EpcaBARRA1->RefreshGRID();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ditas = avisos();
  ASSERT_EQ(ditas.size(), 1) << ditas.join("\n").toStdString();
  EXPECT_TRUE(ditas[0].contains(QRegularExpression("O  ORÇAMENTO  FOI  SALVO  COMO  PEDIDO Nº " + p + "\\s")))
      << ditas[0].toStdString();
  EXPECT_EQ(f->dOrcamento->ME->rTexto().trimmed(), QString());
}

// A percentage the quote computes from (the discount and the surcharge, an item's
// discount, an instalment's fees) is refused outside 0..100 where it is typed, in words,
// and a save stops on it with the same words and stores nothing. Before, 122,37 % was
// stored as a negative discount and a negative total.
TEST_F(OrcaEVENTO, APercentageOutsideZeroToAHundredIsRefusedWhereItIsTyped) {
  sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE) VALUES (1, 'G1', "
      "'C1', 'CAIXA', 9, 'N')");
  abrir();
  cabecalho("140");
  item(0, "G1", "C1", "1", "100,00");
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const QString recusa = QStringLiteral("NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100 ..  CORRIJA  O  VALOR");
  TDigITENsNEW* itens = f->difPRODUTOs;
  const auto ditas = [&] { return mensagens().join("\n").toStdString(); };

  for (const auto& [entrada, texto] : {std::pair{itens->dDescontoP, "122,37"}, std::pair{itens->dAcrescimoP, "-5"}}) {
    SCOPED_TRACE(texto);
    rMostrarPAGINAde(entrada);
    boxes.clear();
    ASSERT_TRUE(rDigitarNOcampo(entrada->ME, QString::fromLatin1(texto)));
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens(), QStringList{"O  VALOR  " + QString::fromLatin1(texto) + "  DE  " +
                                       entrada->Label_ME->text().trimmed() + "  " + recusa})
        << ditas();
    boxes.clear();
    EXPECT_FALSE(salvar());
    EXPECT_TRUE(mensagens().join("\n").contains(recusa)) << ditas();
    EXPECT_EQ(contar("FORCA"), 0);
    entrada->ME->rSet(QString());
  }

  struct Celula {
    TSG* grade;
    const char* campo;
  };
  for (const Celula& c : {Celula{grade(), "DescontoP"}, Celula{f->dprRECEBER->SG, "TAXAs"}}) {
    SCOPED_TRACE(c.campo);
    boxes.clear();
    rTeclarCELULA(c.grade, 0, c.campo, "150");
    EXPECT_TRUE(mensagens().join("\n").contains("O  VALOR  150  DE  ") && mensagens().join("\n").contains(recusa))
        << ditas();
    EXPECT_EQ(c.grade->Col(), c.grade->rNumCOL(c.campo));
    boxes.clear();
    EXPECT_FALSE(salvar());
    EXPECT_TRUE(mensagens().join("\n").contains(recusa)) << ditas();
    EXPECT_EQ(contar("FORCA"), 0);
    c.grade->rSetCELL(c.grade->RowINI, c.campo, QString());
  }

  // The bounds themselves are percentages.
  rMostrarPAGINAde(itens->dDescontoP);
  ASSERT_TRUE(rDigitarNOcampo(itens->dDescontoP->ME, "100"));
  ASSERT_TRUE(rDigitarNOcampo(itens->dDescontoP->ME, "10"));
  boxes.clear();
  ASSERT_TRUE(salvar()) << ditas();
  EXPECT_EQ(linhas("SELECT DESCONTOP, DESCONTO, VALOR_TOTAL FROM FORCA WHERE ORCAMENTO = '140'"),
            QStringList{"10|10|90"});
}

namespace {
// Shows a report's real preview and closes it by its window's close once it is up and
// active, as the user does; every other box goes to the script.
struct PreviaFECHADA : platform::Presenter {
  platform::Presenter* Antes = nullptr;
  QStringList Titulos;
  platform::PromptAnswer present(const platform::PromptRequest& r,
                                 const std::function<platform::PromptAnswer()>& show) override {
    if (r.kind != QLatin1String("preview")) return Antes->present(r, show);
    Titulos << r.caption;
    auto* fechar = new QTimer(qApp);
    QObject::connect(fechar, &QTimer::timeout, fechar, [fechar] {
      QWidget* previa = QApplication::activeModalWidget();
      if (!previa || QApplication::activeWindow() != previa) return;
      previa->close();
      fechar->deleteLater();
    });
    fechar->start(20);
    return show();
  }
};
}  // namespace

// F4 pressed in a cell of the client register's list while it is being typed, with the
// quote form open behind: the list's preview opens over the cell (whose editor closes as
// the focus leaves it) and is closed by its window's close; the program goes on.
TEST_F(OrcaEVENTO, APreviewOpenedByF4FromACellBeingTypedClosesCleanly) {
  abrir();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QCoreApplication::processEvents();  // its activation's own work done
  rShowClientePFsimples();
  ticks(3);
  TfrmClientePFsimples* c = frmClientePFsimples;
  ASSERT_TRUE(c);
  c->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(c));
  QPointer<QLineEdit> editor = celulaDAlista(c, "RAZ_SOCIAL");
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor, "X");

  PreviaFECHADA previa;
  previa.Antes = &boxes;
  platform::setPresenter(&previa);
  QTest::keyClick(editor, Qt::Key_F4);
  QCoreApplication::processEvents();
  platform::setPresenter(&boxes);
  EXPECT_EQ(previa.Titulos, QStringList{"Lista de CLIENTES .."}) << todas().toStdString();
  EXPECT_FALSE(QApplication::activeModalWidget());
  EXPECT_FALSE(editor) << "the cell's editor stayed open under the preview";
}

// The client register open as a window of its own over the quote form, with a client
// typed and not saved; the quote form raised from under it and saved by its bar's
// button: the register keeps the typing in its own window, and the quote is stored.
TEST_F(OrcaEVENTO, RaisingTheQuoteLeavesTheClientWindowAndItsTyping) {
  abrir();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QCoreApplication::processEvents();  // its activation's own work done
  cabecalho("130");
  rShowClientePFsimples();
  ticks(1);
  TfrmClientePFsimples* c = frmClientePFsimples;
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->isWindow());
  c->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(c));
  ASSERT_TRUE(rDigitarNOcampo(c->dRaz_Social->ME, "BUFFET NOVO"));

  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  ticks(1);
  EXPECT_TRUE(c->isWindow());
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(c->dRaz_Social->ME->rTexto().trimmed(), "BUFFET NOVO");
  // Nor does the client page's copy write the quote's client over that typing.
  f->sdRaz_SOCIAL->ME->rSet("FESTAS NOVAS");
  f->spGetCLIENTE->click();
  EXPECT_TRUE(c->isWindow());
  EXPECT_EQ(c->dRaz_Social->ME->rTexto().trimmed(), "BUFFET NOVO");
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));

  boxes.clear();
  boxes.pushButton(SIM);  // the data confirmed; nothing printed
  QTest::mouseClick(f->EpcaBARRA1->sbSALVAR->sbBOTAO, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(contar("FORCA", "ORCAMENTO = '130'"), 1) << todas().toStdString();
  EXPECT_TRUE(c->isWindow());
  EXPECT_EQ(c->dRaz_Social->ME->rTexto().trimmed(), "BUFFET NOVO");
  EXPECT_EQ(contar("FCLIENTE"), 1) << "the typed client was saved or lost";

  // Its typing given up, the register goes back into the quote's client page when the
  // quote form is raised again.
  QCoreApplication::processEvents();  // what the save's boxes left for the event loop
  EXPECT_TRUE(c->isWindow());
  c->EpcaBARRA1->rClear();
  c->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(c));
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QTRY_COMPARE(c->parentWidget(), f->tsCLIENTE);
}

// A day's outage as the user lives it: the quote form and the order form open, a
// contact typed in a cell of the CLIENTES search list, and a new client typed in
// CLIENTES over them, its e-mail cell still being typed. The server is killed and F2
// pressed twice (told that the database does not answer; the box takes the keyboard
// from the cell, whose editor goes while the key is still being handled), the server
// started again and F2 stores the client. The boxes are the real ones, answered once
// they show, so the keyboard and the active window move between the windows as on a
// desktop; then the program sits idle for some seconds with its timers running. Every
// window stays standing with what it holds, and the client is stored once.
TEST_F(OrcaNOrele, TheFirstSaveAfterAnOutageAndTheIdleSecondsAfterItLeaveEveryWindowStanding) {
  noRELE();
  if (HasFatalFailure()) return;
  // The workstation reaches the server itself, as on the office's network.
  ServidoresSYS[1].DataBASEname = rele.Direto();
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  abrir();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QCoreApplication::processEvents();
  cabecalho("140");
  rShowPedidoGERAL();
  ticks(3);
  QPointer<TfrmPedidoGERAL> pedido = frmPedidoGERAL.data();
  ASSERT_TRUE(pedido);
  rShowClientePFsimples();
  ticks(1);
  QPointer<TfrmClientePFsimples> c = frmClientePFsimples.data();
  ASSERT_TRUE(c && c->isWindow());
  c->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(c));

  // Every box shown for real and answered as it shows: yes where it asks, else OK.
  boxes.clear();
  boxes.setShowWhenEmpty(true);
  VigiaCAIXAS vigia;
  auto respondente = std::make_unique<RespostasCAIXAS>();

  // A contact typed in a cell of the search list ("D" first), stored by its Return.
  QLineEdit* editor = celulaDAlista(c, "CONTATO");
  ASSERT_TRUE(editor);
  QTest::keyClicks(editor, "JOAO");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(rele.Linhas("SELECT CONTATO FROM FCLIENTE WHERE NUM_CLIENTE = 7"), QStringList{"JOAO"});
  // The new client typed on the register's page, not saved yet.
  c->pcCADASTRO->setCurrentIndex(0);
  ASSERT_TRUE(rDigitarNOcampo(c->dRaz_Social->ME, "BUFFET NOVO"));
  // Its e-mail typed in the addresses page's grid: the cell's editor stays open, with the
  // keyboard, when F2 is pressed.
  TSG* emails = c->dsgEMAIL->SG;
  rMostrarPAGINAde(emails);
  emails->setFocus();  // its hint box shows and is answered
  QCoreApplication::processEvents();
  c->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(c));
  emails->setFocus();
  emails->rSelecionar(emails->rNumCOL("Email"), emails->RowINI);
  for (QChar letra : QStringLiteral("buffet@x.com"))
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : emails, letra.toUpper().unicode(),
          QString(letra));
  ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "no cell editor open";
  // F2 pressed in the CLIENTES window, where the user types.
  const auto f2 = [&] {
    c->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c));
    QWidget* foco = QApplication::focusWidget();
    teclaVIVA(foco && foco->window() == c ? foco : c->dRaz_Social->ME, Qt::Key_F2);
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  };
  const auto disse = [&](const QString& inicio) {
    for (const QString& m : mensagens())
      if (m.contains(inicio)) return true;
    return false;
  };

  ServidorFIREBIRD& servidor = rServidorDEteste();
  servidor.Matar();
  f2();
  EXPECT_TRUE(disse("O  BANCO  DE  DADOS  NÃO  RESPONDEU")) << todas().toStdString();
  boxes.clear();
  f2();
  EXPECT_TRUE(disse("AINDA  NÃO  RESPONDE")) << todas().toStdString();
  ASSERT_TRUE(servidor.Reiniciar(&erro)) << erro.toStdString();
  ASSERT_TRUE(rele.Reconectar());
  boxes.clear();
  f2();
  EXPECT_TRUE(disse("A  CONEXÃO  COM  O  BANCO  DE  DADOS  FOI  REFEITA")) << todas().toStdString();
  EXPECT_EQ(rele.Linhas("SELECT RAZ_SOCIAL FROM FCLIENTE WHERE RAZ_SOCIAL STARTING WITH 'BUFFET'"),
            QStringList{"BUFFET NOVO"});

  // The idle seconds after it: the deferred calls' ticks and every timer, no input.
  for (int i = 0; i < 6; ++i) {
    QTest::qWait(750);
    ticks(1);
  }
  respondente.reset();
  ASSERT_TRUE(f && pedido && c);
  EXPECT_EQ(f->dOrcamento->ME->rTexto().trimmed(), "140");
  EXPECT_EQ(rele.Linhas("SELECT COUNT(*) FROM FCLIENTE WHERE RAZ_SOCIAL STARTING WITH 'BUFFET'"), QStringList{"1"});
  // The program goes on: the quote is saved on the connection made again.
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  boxes.clear();
  boxes.setShowWhenEmpty(false);
  boxes.pushButton(SIM);
  EXPECT_TRUE(salvar()) << todas().toStdString();
  EXPECT_EQ(rele.Linhas("SELECT COUNT(*) FROM FORCA WHERE ORCAMENTO = '140'"), QStringList{"1"});
}

// A value typed into a cell of the CLIENTES window (a contact in its search list, typed
// after its "D" with the list's own editor or with the cell's; an e-mail in its grid),
// the cell still open, when the quote form behind is clicked: nothing typed is dropped.
// The window stays one of its own with the cell and its text, which Enter then stores,
// or the cell is written as it is left; the register goes into the quote's client page
// at a later raise, once nothing is being typed. Before, a contact typed with the list's
// editor was dropped without a word as the window was taken into the quote's page.
TEST_F(OrcaEVENTO, ACellBeingTypedInTheClientWindowIsNeverDroppedByTheQuotesClientPage) {
  abrir();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QCoreApplication::processEvents();
  enum class Celula { EditorDaLISTA, EditorDaCELULA, GradeDeEMAILs };
  const struct {
    const char* caso;
    Celula celula;
  } casos[] = {{"the list's typing editor", Celula::EditorDaLISTA},
               {"the list cell's own editor", Celula::EditorDaCELULA},
               {"the e-mail grid's cell", Celula::GradeDeEMAILs}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql("UPDATE FCLIENTE SET CONTATO = NULL");
    rShowClientePFsimples();
    ticks(1);
    QPointer<TfrmClientePFsimples> cli = frmClientePFsimples.data();
    ASSERT_TRUE(cli && cli->isWindow());
    cli->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cli));
    TEpcaGRID* g = cli->egPESQUISA;
    QPointer<QWidget> editor;
    switch (c.celula) {
    case Celula::EditorDaLISTA: {
      cli->pcCADASTRO->setCurrentWidget(cli->tsPESQUISA);
      g->DBG->rRefresh();
      QTest::mouseClick(g->sbDigitar, Qt::LeftButton);
      g->DBG->setFocus();
      g->DBG->setCurrentIndex(g->DBG->model()->index(0, g->DBG->rNumCOL("CONTATO")));
      tecla(g->DBG, Qt::Key_J, "J");
      editor = QApplication::focusWidget();
      ASSERT_EQ(editor, g->meDIGITE);
      QTest::keyClicks(editor, "OAO");
      break;
    }
    case Celula::EditorDaCELULA:
      editor = celulaDAlista(cli, "CONTATO");
      ASSERT_TRUE(editor);
      QTest::keyClicks(editor, "JOAO");
      break;
    case Celula::GradeDeEMAILs: {
      cli->pcCADASTRO->setCurrentIndex(0);
      ASSERT_TRUE(rDigitarNOcampo(cli->dRaz_Social->ME, "BUFFET NOVO"));
      TSG* emails = cli->dsgEMAIL->SG;
      rMostrarPAGINAde(emails);
      emails->setFocus();
      emails->rSelecionar(emails->rNumCOL("Email"), emails->RowINI);
      for (QChar letra : QStringLiteral("joao@x.com"))
        tecla(QApplication::focusWidget(), letra.toUpper().unicode(), QString(letra));
      editor = QApplication::focusWidget();
      ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
      break;
    }
    }
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    ticks(1);
    QCoreApplication::processEvents();
    const bool gravado = linhas("SELECT CONTATO FROM FCLIENTE WHERE NUM_CLIENTE = 7") == QStringList{"JOAO"};
    if (!gravado) {
      // Kept where it is typed: the window and the cell's text.
      ASSERT_TRUE(cli->isWindow()) << "the window went into the quote's page";
      ASSERT_TRUE(editor) << "the cell's editor went";
      const QString texto = qobject_cast<QLineEdit*>(editor.data())->text();
      EXPECT_TRUE(texto.startsWith("JOAO", Qt::CaseInsensitive)) << texto.toStdString();
      cli->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(cli));
      EXPECT_EQ(QApplication::focusWidget(), editor.data());
    }
    if (c.celula == Celula::GradeDeEMAILs) {
      EXPECT_TRUE(cli->isWindow());
      tecla(QApplication::focusWidget(), Qt::Key_Return, "\r");
      EXPECT_EQ(cli->dsgEMAIL->SG->rGetCELL(cli->dsgEMAIL->SG->RowINI, "Email").trimmed(), "joao@x.com");
      cli->EpcaBARRA1->rClear();
    } else {
      if (!gravado) tecla(QApplication::focusWidget(), Qt::Key_Return, "\r");
      EXPECT_EQ(linhas("SELECT CONTATO FROM FCLIENTE WHERE NUM_CLIENTE = 7"), QStringList{"JOAO"});
    }
    // Nothing being typed there any more: the next raise of the quote takes it in.
    cli->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cli));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QTRY_COMPARE(cli->parentWidget(), f->tsCLIENTE);
    // As the menu shows it again: a window of its own.
    cli->setParent(nullptr, Qt::Window);
  }
}

// A number or date a cell of the quote's grids refuses is told once at the save, in the
// words of that cell (its column and line), left with Enter or still open: no second box
// names the grid by a number the user cannot find. Before, "O  CONTEÚDO  DO  CAMPO ( 16 )"
// followed the cell's own box ("( 42 )" for the instalments).
TEST_F(OrcaEVENTO, ACellsRefusalIsToldOnceInItsOwnWords) {
  abrir();
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const QString naoNUMERO =
      QStringLiteral("  NÃO  É  UM  NÚMERO ( SÓ  ALGARISMOS,  UMA  VÍRGULA  E  O  SINAL ) ..  CORRIJA  O  VALOR");
  const struct {
    bool parcelas;  // the instalments' grid, else the items'
    const char* campo;
    const char* texto;
    QString caixa;  // how the one box of the save begins
  } casos[] = {
      {false, "QUANTIDADE", "abc", "O  VALOR  abc  DE  Qtd. ( LINHA 1 )" + naoNUMERO},
      {true, "VALOR", "abc", "O  VALOR  abc  DE  "},
      {true, "VENCIMENTO", "31/02/18", "ESSA  NÃO  É  UMA  DATA  VALIDA .. 31/02/18  EM  "},
  };
  int n = 500;
  for (const auto& c : casos)
    for (const bool enter : {true, false}) {
      SCOPED_TRACE(std::string(c.campo) + (enter ? ", Enter" : ", left open"));
      f->EpcaBARRA1->rClear();
      const QString numero = QString::number(++n);
      cabecalho(numero);
      TSG* sg = c.parcelas ? f->dprRECEBER->SG : grade();
      f->pcCADASTRO->setCurrentWidget(c.parcelas ? f->tsPAGAMENTOs : f->tsITENs);
      QCoreApplication::processEvents();
      rClicarCELULA(sg, 0, QString::fromLatin1(c.campo));
      for (QChar k : QString::fromUtf8(c.texto))
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : sg, k.toUpper().unicode(), QString(k));
      if (enter) tecla(QApplication::focusWidget() ? QApplication::focusWidget() : sg, Qt::Key_Return, "\r");
      boxes.clear();
      EXPECT_FALSE(salvar());
      ASSERT_EQ(mensagens().size(), 1) << todas().toStdString();
      EXPECT_TRUE(mensagens().first().startsWith(c.caixa)) << todas().toStdString();
      EXPECT_EQ(contar("FORCA", "ORCAMENTO = '" + numero + "'"), 0);
    }
}

// A quantity typed into the quote's item grid and left in its open cell is committed,
// with the item's and the quote's totals, before the approval checks anything, as Enter
// commits it: the quote saved first and the order made from it hold the new quantity
// and the totals and instalments that follow from it.
TEST_F(OrcaEVENTO, AQuantityLeftInItsOpenCellIsApprovedWithTheTotalsItGives) {
  abrir();
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "left open");
    const QString numero = enter ? "121" : "122";
    f->EpcaBARRA1->rClear();
    cabecalho(numero);
    item(0, "G1", "C1", "2", "10,00");
    ASSERT_TRUE(salvar()) << todas().toStdString();
    carregar(numero);
    f->pcCADASTRO->setCurrentWidget(f->tsITENs);
    QCoreApplication::processEvents();
    TSG* sg = grade();
    rClicarCELULA(sg, 0, "QUANTIDADE");
    tecla(QApplication::focusWidget(), Qt::Key_3, "3");
    if (enter) tecla(QApplication::focusWidget(), Qt::Key_Return, "\r");
    boxes.clear();
    aprovar();
    const QString p = linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '" + numero + "'").value(0);
    ASSERT_FALSE(p.isEmpty() || p == "0") << todas().toStdString();
    EXPECT_EQ(linhas("SELECT QUANTIDADE, TOTAL_DO_ITEM FROM FIORCA WHERE ORCAMENTO = '" + numero + "'"),
              QStringList{"3|30"});
    EXPECT_EQ(linhas("SELECT VALOR_TOTAL FROM FORCA WHERE ORCAMENTO = '" + numero + "'"), QStringList{"30"});
    EXPECT_EQ(linhas("SELECT QUANTIDADE, TOTAL_DO_ITEM FROM FIPEDI WHERE PEDIDO = " + p), QStringList{"3|30"});
    EXPECT_EQ(linhas("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = " + p), QStringList{"30"});
    EXPECT_EQ(linhas("SELECT CAST(SUM(VALOR) AS NUMERIC(12,2)) FROM FRECEBER WHERE PEDIDO = " + p), QStringList{"30"});
  }
}
