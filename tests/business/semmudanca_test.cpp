// Records loaded by their number in a freshly opened form (reached through the main menu)
// and saved with nothing changed, with the bar's "Salvar" and every question answered as
// a user answers it, twice: every table the form keeps stays as it was, column by column.
// An order keeps its total in the operations view, fractions stay where the form shows
// whole numbers, a music programme gets no default rows, an order typed without values
// gets no instalment, and a user's rights of options this menu does not show stay. Each
// case also makes a real change, which is stored. An order's items past its grid count in
// its total. An order copied into a new quote brings its supplier rows.
#include "app/menuprincipal.h"
#include "business/acesso/tfrmsenhaacessonew.h"
#include "business/acesso/tfrmsenhacomusuario.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/cadastros/tfrmprodutonumserie.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "business/eventos/tfrmmusicas.h"
#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigreceberpagar.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/checkboxmenu.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tbotao.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "tests/support/caixas.h"
#include "tests/support/documentos.h"
#include "tests/support/ilegivel.h"
#include "tests/support/itemdigitado.h"
#include "tests/support/itemmenu.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>

#include <iostream>

namespace {

// Answers the boxes as the user does: a save is confirmed, no order is printed (the
// order's print dialog is finished), a notice is acknowledged. Every box is kept.
class RespostasDOusuario : public platform::Presenter {
public:
  platform::PromptAnswer present(const platform::PromptRequest& Pedido,
                                 const std::function<platform::PromptAnswer()>&) override {
    Pedidos << Pedido;
    const auto botao = [&](const QString& Inicio) {
      for (qsizetype i = 0; i < Pedido.buttons.size(); ++i)
        if (rUTILmaiusculo(Pedido.buttons[i].trimmed()).startsWith(Inicio)) return int(i);
      return -1;
    };
    platform::PromptAnswer r;
    if (botao(QStringLiteral("FINALIZA")) >= 0)
      r.button = botao(QStringLiteral("FINALIZA"));
    else if (Pedido.text.contains(QStringLiteral("IMPRIMIR")))
      r.button = botao(QStringLiteral("N"));
    else if (botao(QStringLiteral("SIM")) >= 0)
      r.button = botao(QStringLiteral("SIM"));
    else
      r.button = botao(QStringLiteral("OK"));
    return r;
  }
  QStringList textos() const {
    QStringList t;
    for (const platform::PromptRequest& p : Pedidos) t << p.text;
    return t;
  }
  QList<platform::PromptRequest> Pedidos;
};

class SemMUDANCA : public DocumentosTest {
protected:
  void SetUp() override {
    extras_ = {QStringLiteral("fSubRECEBER"), QStringLiteral("fPrecoPR"), QStringLiteral("fFotoPR"),
               QStringLiteral("fGrupo"),      QStringLiteral("fPessoas"), QStringLiteral("fEndFisc")};
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    platform::setPresenter(&respostas);
    sql("INSERT INTO FEMPRESA (NUM_EMPRESA, GETPRECOSENHA, LIBERAPRECOMINIMO, ESTOQUENEGATIVO, MODELOPEDIDO) VALUES "
        "(1, 'N', 'N', 'S', '2')");
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FILIAL, RESTRICAO) VALUES "
        "('CLI7', 7, 'FESTAS LTDA', '11.222.333/0001-44', '0001', 'N')");
    for (const auto& [num, nome] : {std::pair{3, "LOCA SOM"}, {4, "ECO AUDIO"}, {5, "LUZ E CIA"}, {6, "PALCOS SA"}})
      sql("INSERT INTO FFORNEC (NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (?, ?)", {num, QString::fromLatin1(nome)});
    sql("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, "
        "VERIFICARESTOQUE, PRECO, MINIMO) VALUES ('P1', 1, 'SOM', 'CX1', 'CAIXA ATIVA', 50, 'S', 10, 0)");
    sql("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, "
        "VERIFICARESTOQUE, PRECO, MINIMO) VALUES ('P2', 2, 'LUZ', 'PAR', 'PAR LED', 50, 'S', 5, 0)");
  }
  void TearDown() override {
    if (HasFailure())
      for (const platform::PromptRequest& r : respostas.Pedidos)
        std::cerr << "box (" << r.kind.toStdString() << "): " << r.text.toStdString() << '\n';
    DocumentosTest::TearDown();
  }

  // The form a main-menu item opens, the one shown before closed first: a form opened
  // afresh, as the user opens it.
  template <class F>
  F* peloMENU(QPointer<F>& Form, const QStringList& Caminho) {
    if (Form) {
      Form->close();
      ticks(1);
    }
    QMenuBar barra;
    rCriarMainMENU(&barra, true, false, rMainMenuClick);
    QAction* a = rItemDOmenu(&barra, Caminho);
    if (!a) {
      ADD_FAILURE() << "no menu item " << Caminho.join('/').toStdString();
      return nullptr;
    }
    a->trigger();
    ticks(3);
    if (Form) Form->show();
    return Form.data();
  }
  TfrmPedidoGERAL* gerencia() { return peloMENU(frmPedidoGERAL, {"Cadastros", "Gerencia de pedidos"}); }
  TfrmPedidoEVENTO* operacional() { return peloMENU(frmPedidoEVENTO, {"Cadastros", "Gerencia operacional"}); }

  // The number typed into the bar's first entry and confirmed with Enter.
  void carregar(TDigite* Chave, const QString& Numero) {
    Chave->ME->setFocus();
    Chave->ME->rSet(Numero);
    tecla(Chave->ME, Qt::Key_Return, QStringLiteral("\r"));
    ticks(1);
  }
  // The bar's "Salvar", as the user clicks it; true when the form was cleared after it.
  bool salvar(TEpcaBARRA* Barra, TDigite* Chave) {
    Barra->sbSALVAR->sbBOTAO->click();
    ticks(1);
    return rUTILisEMPTY(Chave->ME->rTexto());
  }

  // Every row of the table (of the rows the condition picks), column by column in record
  // order; the columns named are left out. A value is what the system reads from it: a
  // text without its outer blanks, a NULL as the empty value of its column (an empty
  // text, a zero), which is what a form shows and writes back for it; a date stays NULL.
  QStringList retrato(const QString& Tabela, const QString& Onde, const QStringList& Fora = {}) const {
    QSqlQuery q(rConexaoSERVIDOR(1));
    if (!q.exec("SELECT * FROM " + Tabela + (Onde.isEmpty() ? QString() : " WHERE " + Onde) + " ORDER BY NUMREGISTRO"))
      return {"<erro> " + Tabela};
    const QSqlRecord registro = q.record();
    QStringList r;
    while (q.next()) {
      QStringList colunas;
      for (int i = 0; i < registro.count(); ++i) {
        const QSqlField campo = registro.field(i);
        const QString nome = campo.name().toUpper();
        if (Fora.contains(nome, Qt::CaseInsensitive)) continue;
        const int tipo = campo.metaType().id();
        const bool numero = tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong ||
                            tipo == QMetaType::Float || tipo == QMetaType::Short;
        const bool data = tipo == QMetaType::QDate || tipo == QMetaType::QDateTime;
        QString valor = q.value(i).toString().trimmed();
        if (q.isNull(i)) valor = numero ? QStringLiteral("0") : data ? QStringLiteral("<null>") : QString();
        colunas << nome + '=' + valor;
      }
      r << colunas.join(u'|');
    }
    return r;
  }
  struct Tabela {
    QString Nome, Onde;
    QStringList Fora;  // columns a save is meant to write: left out, each with its reason
  };
  QList<QStringList> retratos(const QList<Tabela>& Tabelas) const {
    QList<QStringList> r;
    for (const Tabela& t : Tabelas) r << retrato(t.Nome, t.Onde, t.Fora);
    return r;
  }
  void conferir(const QList<Tabela>& Tabelas, const QList<QStringList>& Antes) const {
    const QList<QStringList> agora = retratos(Tabelas);
    for (qsizetype i = 0; i < Tabelas.size(); ++i) EXPECT_EQ(agora[i], Antes[i]) << Tabelas[i].Nome.toStdString();
  }

  // The record loaded by its number (the bar then holds a stored record), saved with
  // nothing changed, and the tables compared with what they held before.
  void salvarSEMmudar(TEpcaBARRA* Barra, TDigite* Chave, const QString& Numero, const QList<Tabela>& Tabelas,
                      const QList<QStringList>& Antes) {
    carregar(Chave, Numero);
    ASSERT_EQ(EPCAsys.value(Barra->NUM_EPCA).EPCA, "P") << Numero.toStdString();
    ASSERT_TRUE(salvar(Barra, Chave)) << respostas.textos().join('\n').toStdString();
    conferir(Tabelas, Antes);
  }

  // ---- documents typed in their forms
  // The number, client 7 and the event of 10-12/03/2018 on a quote or an order.
  static void cabecalho(TfrmDocumentoEVENTO* f, TDigite* Numero, const QString& Valor, TSoftDIGITE* Nome) {
    Numero->ME->rSet(Valor);
    f->sdNUM_CLIENTE->ME->rSet("7");
    Nome->ME->rSet("FESTAS LTDA");
    f->dpPeriodoEVENTO->meDataINI->rSet("10/03/18");
    f->dpPeriodoEVENTO->meDataFIM->rSet("12/03/18");
    f->ddhENTREGA->meDATA->rSet("10/03/18");
    f->ddhRETORNO->meDATA->rSet("12/03/18");
  }
  static void cabecalho(TfrmPedidoGERAL* f, const QString& Numero) {
    cabecalho(f, f->dPEDIDO, Numero, f->sdRaz_SOCIAL);
    f->ddEmissao->ME->rSet("01/03/18");
  }
  // The supplier sub-grid follows the item of the row, as a click in its quantity does;
  // then the suppliers are typed into it.
  static void fornecedores(TDigITENsFORNECEDOR* Itens, int Linha, const QList<std::pair<int, QString>>& Quais) {
    TSG* sg = Itens->SG;
    sg->setFocus();
    sg->rSelecionar(sg->rNumCOL("QUANTIDADE"), sg->RowINI + Linha);
    Itens->rGetSetFORNECEDOR();
    TSG* sub = Itens->sgFornePR;
    for (qsizetype i = 0; i < Quais.size(); ++i) {
      const int r = sub->RowINI + int(i);
      sub->rSetCELL(r, "NUM_Fornecedor", QString::number(Quais[i].first));
      sub->rSetCELL(r, "Quantidade", Quais[i].second);
    }
  }
  // Order 300 typed in "Gerencia de pedidos": 1 x 10,00 and 2 x 5,00, one supplier on
  // each item, saved.
  TfrmPedidoGERAL* pedidoGERENCIA() {
    TfrmPedidoGERAL* f = gerencia();
    if (!f) return nullptr;
    cabecalho(f, "300");
    rDigitarITEM(f->difPRODUTOs->SG, 0, "SOM", "CX1", "1", "10,00");
    rDigitarITEM(f->difPRODUTOs->SG, 1, "LUZ", "PAR", "2", "5,00");
    fornecedores(f->difPRODUTOs, 0, {{3, "1"}});
    fornecedores(f->difPRODUTOs, 1, {{4, "1"}});
    fornecedores(f->difPRODUTOs, 0, {{3, "1"}});
    EXPECT_TRUE(salvar(f->EpcaBARRA1, f->dPEDIDO)) << respostas.textos().join('\n').toStdString();
    return f;
  }

  // The order's tables. Every save of an order deletes its payables and writes them again
  // with the same content: they are compared without their record number.
  QList<Tabela> tabelasPEDIDO(const QString& Pedido) const {
    const QString onde = "PEDIDO = '" + Pedido + "'";
    return {{"FPEDI", onde, {}},          {"FIPEDI", onde, {}},
            {"FFORNEPRPED", onde, {}},    {"FRECEBER", onde, {}},
            {"FENDPEDIDO", onde, {}},     {"FOPERADORPEDI", onde, {}},
            {"FMOTORISTAPEDI", onde, {}}, {"FPAGAR", onde, {"NUMREGISTRO"}}};
  }

  RespostasDOusuario respostas;
};

}  // namespace

// An order typed in "Gerencia de pedidos", or made by a quote's approval, keeps its total
// and every row when "Gerencia operacional", whose item grid has no prices, saves it
// unchanged; a quantity changed there is stored with the item's value, the order's total
// and its instalment made from the stored price, and the management form saves them as
// they are.
TEST_F(SemMUDANCA, AnOrderKeepsItsTotalInTheOperationsView) {
  ASSERT_TRUE(pedidoGERENCIA());
  ASSERT_EQ(linhas("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '300'"), QStringList{"20"});

  // Quote 120 of 4 x 10,00, approved: an order of 40,00.
  TfrmOrcaEVENTO* q = peloMENU(frmOrcaEVENTO, {"Cadastros", "Orçamentos"});
  ASSERT_TRUE(q);
  cabecalho(q, q->dOrcamento, "120", q->sdRaz_SOCIAL);
  rDigitarITEM(q->difPRODUTOs->SG, 0, "SOM", "CX1", "4", "10,00");
  ASSERT_TRUE(salvar(q->EpcaBARRA1, q->dOrcamento)) << respostas.textos().join('\n').toStdString();
  carregar(q->dOrcamento, "120");
  q->sbAprovarORCAMENTO->click();
  const QString aprovado = linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120'").value(0);
  ASSERT_FALSE(aprovado.isEmpty() || aprovado == "0") << respostas.textos().join('\n').toStdString();
  ASSERT_EQ(linhas("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '" + aprovado + "'"), QStringList{"40"});

  for (const QString& pedido : {QStringLiteral("300"), aprovado}) {
    SCOPED_TRACE(pedido.toStdString());
    const QList<Tabela> tabelas = tabelasPEDIDO(pedido);
    const QList<QStringList> antes = retratos(tabelas);
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(vez);
      TfrmPedidoEVENTO* f = operacional();
      ASSERT_TRUE(f);
      salvarSEMmudar(f->EpcaBARRA1, f->dPEDIDO, pedido, tabelas, antes);
    }
  }

  // A quantity changed in the operations view is stored with what it changes: the item's
  // value from its stored price, the order's total, 10 + 3 x 5, and its instalment.
  TfrmPedidoEVENTO* f = operacional();
  carregar(f->dPEDIDO, "300");
  rDigitarITEM(f->difPRODUTOs->SG, 1, "LUZ", "PAR", "3");
  ASSERT_TRUE(salvar(f->EpcaBARRA1, f->dPEDIDO));
  const QString itens = "SELECT QUANTIDADE, TOTAL_DO_ITEM FROM FIPEDI WHERE PEDIDO = '300' ORDER BY CODIGO";
  const QString total = "SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '300'";
  const QString parcela = "SELECT VALOR FROM FRECEBER WHERE PEDIDO = '300'";
  EXPECT_EQ(linhas(itens), (QStringList{"1|10", "3|15"}));
  EXPECT_EQ(linhas(total), QStringList{"25"});
  EXPECT_EQ(linhas(parcela), QStringList{"25"});
  // Loaded where the prices show, and saved as it is.
  TfrmPedidoGERAL* g = gerencia();
  carregar(g->dPEDIDO, "300");
  ASSERT_TRUE(salvar(g->EpcaBARRA1, g->dPEDIDO)) << respostas.textos().join('\n').toStdString();
  EXPECT_EQ(linhas(itens), (QStringList{"1|10", "3|15"}));
  EXPECT_EQ(linhas(total), QStringList{"25"});
  EXPECT_EQ(linhas(parcela), QStringList{"25"});
}

// An order holding more items than its grid has rows for (as an older installation's
// import leaves it): the items past the grid count in its total as they are stored, so an
// unchanged save keeps the total and its instalment, and an item changed on screen gives
// the total of every item. (Every table of such an order is compared by the round-trip
// test.)
TEST_F(SemMUDANCA, TheItemsPastTheGridCountInTheOrdersTotal) {
  ASSERT_TRUE(pedidoGERENCIA());
  TfrmPedidoGERAL* g = gerencia();
  ASSERT_TRUE(g);
  const qint32 linhasGRADE = g->difPRODUTOs->SG->RowFIM - g->difPRODUTOs->SG->RowINI + 1;
  // The grid's rows filled (two typed) and three more past them, at 1,00 each.
  const int extras = linhasGRADE - 2 + 3;
  const QString universal = linhas("SELECT IDENTIFICADORUNIVERSAL FROM FPEDI WHERE PEDIDO = '300'").value(0);
  for (int i = 0; i < extras; ++i)
    sql("INSERT INTO FIPEDI (IDENTIFICADORUNIVERSAL, NUMREGISTRO, PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, "
        "DIARIAS, PRECO, VALOR_SEM_DESCONTO, TOTAL_DO_ITEM) VALUES (?, ?, '300', 'LUZ', 'PAR', 'PAR LED', 1, 1, 1, 1, "
        "1)",
        {universal, 5000 + i});
  sql("UPDATE FPEDI SET VALOR_TOTAL = ? WHERE PEDIDO = '300'", {20 + extras});
  sql("UPDATE FRECEBER SET VALOR = ? WHERE PEDIDO = '300'", {20 + extras});
  const QString soma = "SELECT COUNT(*), SUM(TOTAL_DO_ITEM) FROM FIPEDI WHERE PEDIDO = '300'";
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    g = gerencia();
    ASSERT_TRUE(g);
    carregar(g->dPEDIDO, "300");
    ASSERT_TRUE(salvar(g->EpcaBARRA1, g->dPEDIDO)) << respostas.textos().join('\n').toStdString();
    EXPECT_EQ(linhas(soma), QStringList{QString::number(2 + extras) + "|" + QString::number(20 + extras)});
    EXPECT_EQ(linhas("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '300'"), QStringList{QString::number(20 + extras)});
    EXPECT_EQ(linhas("SELECT SUM(VALOR) FROM FRECEBER WHERE PEDIDO = '300'"),
              QStringList{QString::number(20 + extras)});
  }

  // The second item's quantity 2 -> 3 on screen: 5,00 more over every item.
  g = gerencia();
  carregar(g->dPEDIDO, "300");
  rDigitarITEM(g->difPRODUTOs->SG, 1, "LUZ", "PAR", "3", "5,00");
  ASSERT_TRUE(salvar(g->EpcaBARRA1, g->dPEDIDO)) << respostas.textos().join('\n').toStdString();
  EXPECT_EQ(linhas(soma), QStringList{QString::number(2 + extras) + "|" + QString::number(25 + extras)});
  EXPECT_EQ(linhas("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '300'"), QStringList{QString::number(25 + extras)});
}

// A product whose quantity was typed with decimals in the product list, and an order's
// item and supplier quantities with fractions stored by another path: each form that
// shows them as whole numbers saves them unchanged as they are, and a fraction typed is
// stored as its column keeps it.
TEST_F(SemMUDANCA, AFractionTheFormShowsAsAWholeNumberIsKept) {
  // The product saved in its register, then a quantity of 2,5 typed into its cell of the
  // product list, which takes decimals.
  TfrmProdutoNUMserie* p = peloMENU(frmProdutoNUMserie, {"Cadastros", "Produtos"});
  ASSERT_TRUE(p);
  carregar(p->dNUM_PRODUTO, "1");
  ASSERT_EQ(p->dCODIGO->ME->rTexto().trimmed(), "CX1");
  ASSERT_TRUE(salvar(p->EpcaBARRA1, p->dNUM_PRODUTO)) << respostas.textos().join('\n').toStdString();
  p->pcCADASTRO->setCurrentWidget(p->tsPESQUISA);
  p->egPESQUISA->rInicializacao();
  p->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p));
  TDBG* lista = p->egPESQUISA->DBG;
  ASSERT_TRUE(lista->rEditando());
  const int coluna = lista->rNumCOL("QUANTIDADE");
  ASSERT_GE(coluna, 0);
  int linha = -1;
  for (int r = 0; r < lista->model()->rowCount(); ++r)
    if (lista->model()->index(r, lista->rNumCOL("CODIGO")).data().toString().trimmed() == "CX1") linha = r;
  ASSERT_GE(linha, 0);
  lista->setFocus();
  lista->setCurrentIndex(lista->model()->index(linha, coluna));
  for (const QChar c : QStringLiteral("2,5")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(linhas("SELECT QUANTIDADE FROM FPRODUTO WHERE NUM_PRODUTO = 1"), QStringList{"2.5"});

  const QString doPRODUTO = "NUM_PRODUTO = 1 OR CODIGO = 'CX1'";
  const QList<Tabela> produto{{"FPRODUTO", doPRODUTO, {}},         {"FFORNEPR", doPRODUTO, {}},
                              {"FNUMSERIE", doPRODUTO, {}},        {"FPRECOPR", doPRODUTO, {}},
                              {"FITENSPR", "NUM_PRODUTO = 1", {}}, {"FESTOQUEEXTERNO", "NUM_PRODUTO = 1", {}}};
  const QList<QStringList> produtoANTES = retratos(produto);
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    p = peloMENU(frmProdutoNUMserie, {"Cadastros", "Produtos"});
    carregar(p->dNUM_PRODUTO, "1");
    EXPECT_EQ(p->dQUANTIDADE->ME->rTexto().trimmed(), "2,5");
    salvarSEMmudar(p->EpcaBARRA1, p->dNUM_PRODUTO, "1", produto, produtoANTES);
  }
  p = peloMENU(frmProdutoNUMserie, {"Cadastros", "Produtos"});
  carregar(p->dNUM_PRODUTO, "1");
  p->dQUANTIDADE->ME->rSet("2,75");
  ASSERT_TRUE(salvar(p->EpcaBARRA1, p->dNUM_PRODUTO));
  EXPECT_EQ(linhas("SELECT QUANTIDADE FROM FPRODUTO WHERE NUM_PRODUTO = 1"), QStringList{"2.75"});

  // The order's item 1,5 (with its values) and supplier 0,5, stored by another path.
  ASSERT_TRUE(pedidoGERENCIA());
  sql("UPDATE FIPEDI SET QUANTIDADE = 1.5, VALOR_SEM_DESCONTO = 15, TOTAL_DO_ITEM = 15 WHERE PEDIDO = '300' AND "
      "CODIGO = 'CX1'");
  sql("UPDATE FPEDI SET VALOR_TOTAL = 25, TOTAL_DA_NOTA = '25' WHERE PEDIDO = '300'");
  sql("UPDATE FRECEBER SET VALOR = 25, TOTAL_DA_NOTA = 25 WHERE PEDIDO = '300'");
  sql("UPDATE FFORNEPRPED SET QUANTIDADE = 0.5 WHERE PEDIDO = '300' AND CODIGO = 'CX1'");
  const QList<Tabela> tabelas = tabelasPEDIDO("300");
  const QList<QStringList> antes = retratos(tabelas);
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    TfrmPedidoEVENTO* o = operacional();
    carregar(o->dPEDIDO, "300");
    EXPECT_EQ(o->difPRODUTOs->SG->rGetCELL(o->difPRODUTOs->SG->RowINI, "QUANTIDADE").trimmed(), "1,5");
    salvarSEMmudar(o->EpcaBARRA1, o->dPEDIDO, "300", tabelas, antes);
    TfrmPedidoGERAL* g = gerencia();
    salvarSEMmudar(g->EpcaBARRA1, g->dPEDIDO, "300", tabelas, antes);
  }

  // A fraction typed into the grid is stored as the column keeps it.
  TfrmPedidoEVENTO* o = operacional();
  carregar(o->dPEDIDO, "300");
  rDigitarITEM(o->difPRODUTOs->SG, 0, "SOM", "CX1", "2,75");
  ASSERT_TRUE(salvar(o->EpcaBARRA1, o->dPEDIDO));
  EXPECT_EQ(linhas("SELECT QUANTIDADE FROM FIPEDI WHERE PEDIDO = '300' ORDER BY CODIGO"), (QStringList{"2.75", "2"}));
}

// A music programme with two style rows (or none), as an older installation keeps them,
// is saved unchanged without the default style rows; a new programme still gets them.
TEST_F(SemMUDANCA, AMusicProgrammeGetsDefaultRowsOnlyWhenNew) {
  sql("INSERT INTO FMUSICAS (PEDIDO, SELECAO, NUM_CLIENTE, RAZ_SOCIAL, DATAINI, DATAFIM, DJ, IDENTIFICADORUNIVERSAL) "
      "VALUES ('57', 'CASAMENTO', 7, 'FESTAS LTDA', '2018-03-10', '2018-03-11', '12 · JOÃO', 'U57')");
  sql("INSERT INTO FMUSICAS (PEDIDO, SELECAO, NUM_CLIENTE, RAZ_SOCIAL, DATAINI, DATAFIM, IDENTIFICADORUNIVERSAL) "
      "VALUES ('58', 'BODAS', 7, 'FESTAS LTDA', '2018-03-17', '2018-03-17', 'U58')");
  sql("INSERT INTO FCERIMONIA1 (PEDIDO, MOMENTO, MUSICA, IDENTIFICADORUNIVERSAL) VALUES ('57', 'ENTRADA DOS "
      "NOIVOS', 'CANON', 'U57')");
  sql("INSERT INTO FESTILOMUSICAL (PEDIDO, ESTILOMUSICAL, MUSICA, IDENTIFICADORUNIVERSAL) VALUES ('57', 'ANOS 70', "
      "'', 'U57')");
  sql("INSERT INTO FESTILOMUSICAL (PEDIDO, ESTILOMUSICAL, MUSICA, IDENTIFICADORUNIVERSAL) VALUES ('57', 'FUNK', "
      "'PANCADAO', 'U57')");
  for (const QString& pedido : {QStringLiteral("57"), QStringLiteral("58")}) {
    SCOPED_TRACE(pedido.toStdString());
    const QString onde = "PEDIDO = '" + pedido + "'";
    const QList<Tabela> tabelas{
        {"FMUSICAS", onde, {}}, {"FCERIMONIA1", onde, {}}, {"FCERIMONIA2", onde, {}}, {"FESTILOMUSICAL", onde, {}}};
    const QList<QStringList> antes = retratos(tabelas);
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(vez);
      TfrmMUSICAs* f = peloMENU(frmMUSICAs, {"Cadastros", "MUSICAs"});
      ASSERT_TRUE(f);
      salvarSEMmudar(f->EpcaBARRA1, f->dPEDIDO, pedido, tabelas, antes);
    }
  }
  // A new programme starts with every style.
  TfrmMUSICAs* f = peloMENU(frmMUSICAs, {"Cadastros", "MUSICAs"});
  f->dPEDIDO->ME->rSet("59");
  f->sdRaz_SOCIAL->ME->rSet("FESTAS LTDA");
  ASSERT_TRUE(salvar(f->EpcaBARRA1, f->dPEDIDO)) << respostas.textos().join('\n').toStdString();
  EXPECT_EQ(linhas("SELECT ESTILOMUSICAL FROM FESTILOMUSICAL WHERE PEDIDO = '59' ORDER BY NUMREGISTRO"),
            TfrmMUSICAs::EstilosMUSICAIs);
}

// A client stored without its registration date (as an old import leaves it) saved
// unchanged: the date is one a client cannot be stored without, so it takes the working
// date, as on a new client; every other column stays as it was.
TEST_F(SemMUDANCA, ARequiredDateLeftEmptyByAnImportTakesTheWorkingDate) {
  sql("UPDATE FCLIENTE SET NUM_TABELA = 1, EMAIL = 'FESTAS@FESTAS.COM' WHERE NUM_CLIENTE = 7");
  const QList<Tabela> tabelas{{"FCLIENTE", "NUM_CLIENTE = 7", {"CADASTRO"}}, {"FENDFISC", "NUM_CLIENTE = 7", {}}};
  const QList<QStringList> antes = retratos(tabelas);
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    TfrmClientePFsimples* c = peloMENU(frmClientePFsimples, {"Cadastros", "CLIENTES"});
    ASSERT_TRUE(c);
    salvarSEMmudar(c->EpcaBARRA1, c->dNUM_Cliente, "7", tabelas, antes);
    EXPECT_EQ(linhas("SELECT CADASTRO FROM FCLIENTE WHERE NUM_CLIENTE = 7"), QStringList{"2018-03-01"});
  }
}

// An order typed in "Gerencia operacional" (no instalment, no values) saved unchanged in
// "Gerencia de pedidos" gets no receivable and keeps its terms; an instalment typed there
// is stored.
TEST_F(SemMUDANCA, AnOrderWithoutInstalmentsGetsNoneWhenSavedUnchanged) {
  TfrmPedidoEVENTO* o = operacional();
  ASSERT_TRUE(o);
  cabecalho(o, o->dPEDIDO, "310", o->sdRaz_Social);
  o->ddEmissao->ME->rSet("01/03/18");
  rDigitarITEM(o->difPRODUTOs->SG, 0, "SOM", "CX1", "2");
  ASSERT_TRUE(salvar(o->EpcaBARRA1, o->dPEDIDO)) << respostas.textos().join('\n').toStdString();
  ASSERT_EQ(contar("FPEDI", "PEDIDO = '310'"), 1);

  const QList<Tabela> tabelas = tabelasPEDIDO("310");
  const QList<QStringList> antes = retratos(tabelas);
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    TfrmPedidoGERAL* g = gerencia();
    ASSERT_TRUE(g);
    salvarSEMmudar(g->EpcaBARRA1, g->dPEDIDO, "310", tabelas, antes);
  }
  EXPECT_EQ(contar("FRECEBER", "PEDIDO = '310'"), 0);

  // An instalment typed is stored.
  TfrmPedidoGERAL* g = gerencia();
  carregar(g->dPEDIDO, "310");
  TSG* parcelas = g->dprRECEBER->SG;
  parcelas->rSetCELL(parcelas->RowINI, "DIAS", "30");
  ASSERT_TRUE(salvar(g->EpcaBARRA1, g->dPEDIDO)) << respostas.textos().join('\n').toStdString();
  EXPECT_EQ(linhas("SELECT DIAS, VENCIMENTO FROM FRECEBER WHERE PEDIDO = '310'"), QStringList{"30|2018-03-31"});
  EXPECT_EQ(linhas("SELECT APARTIRDE FROM FPEDI WHERE PEDIDO = '310'"), QStringList{"2018-03-01"});
}

// A user's rights opened in the rights panel and applied with nothing changed stay as
// they were, those of options this installation's menu does not show (another
// installation's, on the same database) included; a right changed is stored, and only
// that one.
TEST_F(SemMUDANCA, ApplyingUnchangedRightsKeepsEveryRow) {
  MenusHABILITADOsSYS = QString::fromUtf8(
      "CadastrosCLIENTES\\==\\CadastrosFornecedores\\==\\RelatóriosCLIENTES\\==\\UtilSenhasCadastrar SENHAs / "
      "USUARIO\\==\\");
  TfrmSENHAcomUSUARIO* u = peloMENU(frmSENHAcomUSUARIO, {"Util", "Senhas", "Cadastrar SENHAs / USUARIO"});
  ASSERT_TRUE(u);
  u->dNUM_FUNCIONARIO->ME->rSet("1");
  u->dUsuario->ME->rSet("ZE");
  u->dSENHA->ME->rSet("abc");
  u->dConfirmaSENHA->ME->rSet("abc");
  u->sbMENUs->click();
  ASSERT_TRUE(frmSenhaACESSOnew);
  frmSenhaACESSOnew->sbAplicar->click();
  ASSERT_EQ(contar("FSENHA", "USUARIO = 'ZE'"), 1) << respostas.textos().join('\n').toStdString();
  ASSERT_EQ(contar("FISENHA", "USUARIO = 'ZE' AND MENU = 'CADASTROSCLIENTES'"), 1);
  // Another installation's options, and this one's written in another case by it.
  sql("INSERT INTO FISENHA (IDENTIFICADORUNIVERSAL, USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES "
      "('OUTRA1', 'ZE', 'CADASTROSPRODUTOS', 'S', 'N', 'S', 'N')");
  sql("INSERT INTO FISENHA (IDENTIFICADORUNIVERSAL, USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES "
      "('OUTRA2', 'ZE', 'RELATÓRIOSCONTAS A PAGAR', 'N', 'N', 'N', 'N')");
  sql("UPDATE FISENHA SET MENU = 'CadastrosFornecedores', PESQUISA = 'N' WHERE USUARIO = 'ZE' AND MENU = "
      "'CADASTROSFORNECEDORES'");

  const QList<Tabela> tabelas{{"FISENHA", "USUARIO = 'ZE'", {}}, {"FSENHA", "USUARIO = 'ZE'", {}}};
  const QList<QStringList> antes = retratos(tabelas);
  const auto painel = [&] {
    u = peloMENU(frmSENHAcomUSUARIO, {"Util", "Senhas", "Cadastrar SENHAs / USUARIO"});
    carregar(u->dNUM_FUNCIONARIO, "1");
    EXPECT_EQ(u->dUsuario->ME->rTexto().trimmed(), "ZE");
    u->sbMENUs->click();
    return frmSenhaACESSOnew.data();
  };
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    TfrmSenhaACESSOnew* e = painel();
    ASSERT_TRUE(e);
    e->sbAplicar->click();
    conferir(tabelas, antes);
  }

  // A right taken away is stored; the other rows stay.
  TfrmSenhaACESSOnew* e = painel();
  ASSERT_TRUE(e);
  TCheckBoxMenu* cadastros = e->CheckBoxMainMenu->rPopup("_0");
  ASSERT_TRUE(cadastros);
  cadastros->rMarcado("Fornecedores", false);
  e->sbAplicar->click();
  QStringList esperado;
  for (const QString& l : antes[0])
    if (!l.contains("MENU=CadastrosFornecedores")) esperado << l;
  EXPECT_EQ(retrato("FISENHA", "USUARIO = 'ZE'"), esperado);
  EXPECT_EQ(contar("FISENHA", "USUARIO = 'ZE'"), antes[0].size() - 1);
}

// An order with four supplier rows copied into a new quote ("Orçamento  do  pedido
// ( copiar  um  pedido )") and saved: the quote holds its items, address, instalments and
// the four supplier rows, which its approval takes into the new order.
TEST_F(SemMUDANCA, AnOrderCopiedIntoAQuoteBringsItsSupplierRows) {
  TfrmPedidoGERAL* g = gerencia();
  ASSERT_TRUE(g);
  cabecalho(g, "300");
  rDigitarITEM(g->difPRODUTOs->SG, 0, "SOM", "CX1", "4", "10,00");
  rDigitarITEM(g->difPRODUTOs->SG, 1, "LUZ", "PAR", "6", "5,00");
  fornecedores(g->difPRODUTOs, 0, {{3, "1"}, {4, "2"}});
  fornecedores(g->difPRODUTOs, 1, {{5, "3"}, {6, "1"}});
  fornecedores(g->difPRODUTOs, 0, {{3, "1"}, {4, "2"}});
  TSG* endereco = g->findChild<TDigSG*>(QStringLiteral("dsgEndFISCAL"))->SG;
  endereco->rSetCELL(endereco->RowINI, "RUA", "RUA DAS FLORES");
  ASSERT_TRUE(salvar(g->EpcaBARRA1, g->dPEDIDO)) << respostas.textos().join('\n').toStdString();
  ASSERT_EQ(contar("FFORNEPRPED", "PEDIDO = '300'"), 4);

  TfrmOrcaEVENTO* q = peloMENU(frmOrcaEVENTO, {"Cadastros", "Orçamentos"});
  ASSERT_TRUE(q);
  for (int i = 0; i < q->pcCADASTRO->count(); ++i)
    if (q->pcCADASTRO->tabText(i).trimmed() == QStringLiteral("Orçamento  do  pedido ( copiar  um  pedido )"))
      q->pcCADASTRO->setCurrentIndex(i);
  q->egPEDIDOs->rRefreshATUALIZAR();
  ASSERT_EQ(q->egPEDIDOs->DBG->model()->rowCount(), 1);
  q->egPEDIDOs->sbSelect->click();
  ASSERT_EQ(q->difPRODUTOs->SG->rGetCELL(q->difPRODUTOs->SG->RowINI, "CODIGO").trimmed(), "CX1");
  {
    // The order's supplier rows cannot be read when the copy is saved: nothing of the
    // quote is stored, the user is told, and the copy stays on screen.
    ConexaoDOteste propria(banco->arquivo());
    ASSERT_TRUE(propria.erro().isEmpty()) << propria.erro().toStdString();
    QString erro;
    ASSERT_TRUE(rTornarILEGIVEL(propria.db(), "FFORNEPRPED", &erro)) << erro.toStdString();
    respostas.Pedidos.clear();
    EXPECT_FALSE(salvar(q->EpcaBARRA1, q->dOrcamento));
    ASSERT_TRUE(rTornarLEGIVEL(propria.db(), "FFORNEPRPED", &erro)) << erro.toStdString();
    for (const char* t : {"FORCA", "FIORCA", "FORCAREC", "FENDORCA", "FFORNEPRORCA"}) EXPECT_EQ(contar(t), 0) << t;
    EXPECT_TRUE(respostas.textos().join('|').contains(QStringLiteral("FFORNEPRPED  NÃO  PUDERAM  SER  LIDOS")))
        << respostas.textos().join('|').toStdString();
    EXPECT_EQ(q->difPRODUTOs->SG->rGetCELL(q->difPRODUTOs->SG->RowINI, "CODIGO").trimmed(), "CX1");
  }
  ASSERT_TRUE(salvar(q->EpcaBARRA1, q->dOrcamento)) << respostas.textos().join('\n').toStdString();
  const QStringList novos = linhas("SELECT ORCAMENTO FROM FORCA");
  ASSERT_EQ(novos.size(), 1);
  const QString numero = novos.first();

  const QString doORCAMENTO = "ORCAMENTO = '" + numero + "'";
  EXPECT_EQ(contar("FORCA", doORCAMENTO), 1);
  EXPECT_EQ(contar("FIORCA", doORCAMENTO), 2);
  EXPECT_EQ(contar("FORCAREC", doORCAMENTO), contar("FRECEBER", "PEDIDO = '300'"));
  EXPECT_EQ(linhas("SELECT RUA FROM FENDORCA WHERE " + doORCAMENTO), QStringList{"RUA DAS FLORES"});
  const QString colunas = "GRUPO, CODIGO, NUM_FORNECEDOR, RAZ_SOCIAL, QUANTIDADE, VENCIMENTO, PRECO, TOTAL_DO_ITEM";
  EXPECT_EQ(linhas("SELECT " + colunas + " FROM FFORNEPRORCA WHERE " + doORCAMENTO + " ORDER BY NUMREGISTRO"),
            linhas("SELECT " + colunas + " FROM FFORNEPRPED WHERE PEDIDO = '300' ORDER BY NUMREGISTRO"));
  // The rows are the quote's: its universal key, no order yet.
  EXPECT_EQ(linhas("SELECT DISTINCT F.IDENTIFICADORUNIVERSAL, COALESCE(F.PEDIDO, '') FROM FFORNEPRORCA F WHERE " +
                   doORCAMENTO),
            linhas("SELECT IDENTIFICADORUNIVERSAL, '' FROM FORCA WHERE " + doORCAMENTO));
  // The order keeps its own; the quote approved makes an order with them.
  EXPECT_EQ(contar("FFORNEPRPED", "PEDIDO = '300'"), 4);
  carregar(q->dOrcamento, numero);
  q->sbAprovarORCAMENTO->click();
  const QString aprovado = linhas("SELECT PEDIDO FROM FORCA WHERE " + doORCAMENTO).value(0);
  ASSERT_FALSE(aprovado.isEmpty() || aprovado == "0") << respostas.textos().join('\n').toStdString();
  EXPECT_EQ(linhas("SELECT " + colunas + " FROM FFORNEPRPED WHERE PEDIDO = '" + aprovado + "' ORDER BY NUMREGISTRO"),
            linhas("SELECT " + colunas + " FROM FFORNEPRPED WHERE PEDIDO = '300' ORDER BY NUMREGISTRO"));
}
