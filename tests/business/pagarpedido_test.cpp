// The order's payables: what one regeneration writes, what a second one keeps, and
// that a failure keeps the previous rows.
#include "business/documentos/pagarpedido.h"

#include "app/dependentes.h"
#include "app/fv1.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "core/numeros/numerogravado.h"
#include "core/texto/convert.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"
#include "tests/support/fotobanco.h"
#include "tests/support/ilegivel.h"

#include <memory>

namespace {

class PagarPEDIDO : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    DataSYS = dtFromQDate(QDate(2018, 3, 1));
    banco = std::make_unique<BancoDECLARADO>(
        QStringList{"fPagar", "fSubPAGAR", "fFornePRped", "fOperadorPEDI", "fCliente", "fProduto"},
        QList<TabelasLIST>{}, QStringLiteral("pagar.fdb"));
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    sql("INSERT INTO FCLIENTE (IdentificadorUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FILIAL) "
        "VALUES ('CLI1', 7, 'FESTAS LTDA', '11.222.333/0001-44', '0001')");
    sql("INSERT INTO FPRODUTO (IdentificadorUNIVERSAL, GRUPO, CODIGO, DESCRICAO) VALUES ('PR1', 'SOM', 'CX1', "
        "'CAIXA ATIVA')");
  }
  void TearDown() override {
    SistemaTest::TearDown();
    delete fV1.data();
    banco.reset();
  }
  void sql(const QString& s, const QVariantList& v = {}) { banco->sql(s, v); }
  QStringList linhas(const QString& s) const { return banco->linhas(s); }

  static PedidoPAGAR pedido(const ArrayString& Custos = {}) {
    return {.PEDIDO = "55",
            .NUM_CLIENTE = "7",
            .RAZ_SOCIAL = "FESTAS LTDA",
            .EMISSAO = "01/03/2018",
            .ENTREGA = "10/03/2018",
            .RETORNO = "12/03/2018",
            .CUSTOs = Custos,
            .FornecedoresREMOVIDOs = {}};
  }
  // Two supplier rows (the second without due date nor description) and one operator
  // with fee and expenses; a payable of another order and one of another kind.
  void pedidoCOMPLETO() {
    sql("INSERT INTO FFORNEPRPED (IdentificadorUNIVERSAL, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, VENCIMENTO, GRUPO, "
        "CODIGO, DESCRICAO, QUANTIDADE, TOTAL_DO_ITEM) VALUES ('F1', '55', 3, 'LOCA SOM', ?, 'LUZ', 'PAR', 'PAR LED', "
        "2, 80)",
        {QDate(2018, 3, 20)});
    sql("INSERT INTO FFORNEPRPED (IdentificadorUNIVERSAL, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, CODIGO, "
        "QUANTIDADE, TOTAL_DO_ITEM) VALUES ('F2', '55', 4, 'ECO AUDIO', 'SOM', 'CX1', 3, 45.5)");
    sql("INSERT INTO FOPERADORPEDI (IdentificadorUNIVERSAL, PEDIDO, NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO, VALOR, "
        "DESPESAS) VALUES ('OP1', '55', 9, 'JOAO TECNICO', 100, 30)");
    sql("INSERT INTO FPAGAR (IdentificadorUNIVERSAL, PEDIDO, TIPO_DOCUMENTO, VALOR) VALUES ('OUTRO', '56', 'O', 1)");
    sql("INSERT INTO FPAGAR (IdentificadorUNIVERSAL, PEDIDO, TIPO_DOCUMENTO, VALOR) VALUES ('NF', '55', 'N', 2)");
  }
  QStringList pagar() const {
    return linhas(
        "SELECT TIPO_DOCUMENTO, IdentificadorUNIVERSAL, VALOR, VENCIMENTO, RAZ_SOCIAL, DESCRICAO, PAGO, "
        "PAGAMENTO FROM FPAGAR WHERE PEDIDO = '55' AND TIPO_DOCUMENTO <> 'N' ORDER BY TIPO_DOCUMENTO, "
        "IdentificadorUNIVERSAL, NumREGISTRO");
  }

  // Order N with a source of each kind: supplier 3 on SOM / CX1 (80,00), operator 9 (fee
  // 100,00, expenses 30,00) and the transport cost (200,00); its rows under its own
  // universal key, as the order form stores them.
  PedidoPAGAR pedidoDEcadaTIPO(const QString& N) {
    sql("INSERT INTO FFORNEPRPED (IdentificadorUNIVERSAL, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, VENCIMENTO, GRUPO, "
        "CODIGO, DESCRICAO, QUANTIDADE, TOTAL_DO_ITEM) VALUES (?, ?, 3, 'LOCA SOM', ?, 'SOM', 'CX1', 'CAIXA ATIVA', "
        "2, 80)",
        {"PED" + N, N, QDate(2018, 3, 20)});
    sql("INSERT INTO FOPERADORPEDI (IdentificadorUNIVERSAL, PEDIDO, NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO, VALOR, "
        "DESPESAS) VALUES (?, ?, 9, 'JOAO TECNICO', 100, 30)",
        {"PED" + N, N});
    PedidoPAGAR p = pedido({"", "", "200,00", ""});
    p.PEDIDO = N;
    return p;
  }
  // What differs in the database, one line each, a payable's row named by its kind
  // ("FPAGAR P VALOR: 80 -> 90", "FPAGAR O gone"); sorted.
  static QStringList mudancas(const FotoBANCO& Antes, const FotoBANCO& Depois) {
    QStringList r;
    for (const QString& m : rMudancasBANCO(Antes, Depois)) {
      const QString tabela = m.section(u' ', 0, 0), chave = m.section(u' ', 1, 1), resto = m.section(u' ', 2);
      if (tabela != u"FPAGAR") {
        r << m;
        continue;
      }
      const LinhaBANCO l = Antes.value(tabela).Linhas.value(chave, Depois.value(tabela).Linhas.value(chave));
      // The record of what the generation wrote, which follows what it writes: named only.
      const QString coluna = resto.section(u':', 0, 0);
      r << tabela + u' ' + l.value("TIPO_DOCUMENTO").remove(u'\'').trimmed() + u' ' +
               (coluna == u"NOTASORIGEM" ? coluna : resto);
    }
    r.sort();
    return r;
  }

  std::unique_ptr<BancoDECLARADO> banco;
};

TEST(PagarPEDIDOpago, APaymentMarkOrAPaymentDateMakesARowPaid) {
  const struct {
    const char* Pago;
    const char* Pagamento;
    bool Esperado;
  } casos[] = {{"S", "", true},          {"s", "", true},           {"N", "", false},        {"", "", false},
               {" ", "  /  /  ", false}, {"N", "15/03/2018", true}, {"", "2018-03-15", true}};
  for (const auto& c : casos) EXPECT_EQ(rPagarPAGO(c.Pago, c.Pagamento), c.Esperado) << c.Pago << " / " << c.Pagamento;
}

// What a generation wrote is told from what the user typed by the value the column
// stores, not by its text: a number at the column's decimals, a date by its day, a text
// trimmed, cut at the column's size and in capitals (as some access libraries write it).
TEST_F(PagarPEDIDO, ATypedColumnIsOneThatNoLongerStoresWhatTheGenerationWrote) {
  const PendenteTABELA* p = rPendenteDE(TipoREGISTRO::Pedido, "fPagar");
  ASSERT_TRUE(p);
  const QString longo = QString(90, u'A');
  const struct {
    const char *campo, *escrito, *guardado;
    bool digitado;
  } casos[] = {{"VALOR", "80", "80,00", false},
               {"VALOR", "80,001", "80", false},
               {"VALOR", "", "0", false},
               {"VALOR", "80", "80,01", true},
               {"VALOR", "", "0,01", true},
               {"EMISSAO", "01/03/2018", "01/03/18", false},

               {"EMISSAO", "", "  /  /  ", false},
               {"EMISSAO", "01/03/2018", "02/03/2018", true},
               {"EMISSAO", "", "02/03/2018", true},
               {"OBSERVACAO", "Custo ALIMENTAÇÃO", " CUSTO ALIMENTAÇÃO ", false},
               {"OBSERVACAO", "Custo ALIMENTAÇÃO", "CUSTO ALIMENTAÇÃO PAGO", true},
               {"RAZ_SOCIAL", "", " ", false},
               {"RAZ_SOCIAL", "JOAO", "JOAO DA SILVA", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.escrito + " / " + c.guardado);
    const QString campo = QString::fromLatin1(c.campo);
    const NotasGRAVADAS escritas{{campo, rMarcaNOTA(*p, campo, QString::fromUtf8(c.escrito))}};
    const LinhaREGISTRO linha{{campo, QString::fromUtf8(c.guardado)}};
    EXPECT_EQ(rNotasDIGITADAS(*p, linha, &escritas).contains(campo), c.digitado);
  }
  // A text longer than its column is stored cut.
  EXPECT_EQ(rMarcaNOTA(*p, "RAZ_SOCIAL", longo + "B"), rMarcaNOTA(*p, "RAZ_SOCIAL", longo));
  // A column the generation wrote nothing in is the user's as soon as it holds a value.
  const LinhaREGISTRO anotada{{"OBSERVACAO", "PAGO NA ENTREGA"}, {"VALOR", "80"}};
  const NotasGRAVADAS soVALOR{{"VALOR", rMarcaNOTA(*p, "VALOR", "80")}};
  EXPECT_EQ(rNotasDIGITADAS(*p, anotada, &soVALOR), ArrayString{"OBSERVACAO"});
  // A row with no record, and none to judge it by, is judged by nothing.
  EXPECT_EQ(rNotasDIGITADAS(*p, anotada), ArrayString{});
}

TEST_F(PagarPEDIDO, SuppliersAndOperatorsGiveTheirRowsOnceAndPaidRowsStay) {
  pedidoCOMPLETO();
  ASSERT_TRUE(rGerarPAGARpedido(pedido()));
  const QStringList primeira = pagar();
  EXPECT_EQ(primeira,
            (QStringList{"D|OP1|30|2018-03-10|JOAO TECNICO||N|", "O|OP1|100|2018-03-10|JOAO TECNICO||N|",
                         "P|F1|80|2018-03-20|LOCA SOM|PAR LED||", "P|F2|45.5|2018-03-12|ECO AUDIO|CAIXA ATIVA||"}));
  // The supplier row without due date got the dismantling date, and the product's
  // description.
  EXPECT_EQ(linhas("SELECT VENCIMENTO, DESCRICAO FROM FFORNEPRPED WHERE IdentificadorUNIVERSAL = 'F2'"),
            QStringList{"2018-03-12|CAIXA ATIVA"});

  // Saved again: the same four rows, not eight.
  ASSERT_TRUE(rGerarPAGARpedido(pedido()));
  EXPECT_EQ(pagar(), primeira);

  // The fee is paid, a supplier row has a payment date: both stay once, with their
  // marks, and the others are written again.
  sql("UPDATE FPAGAR SET PAGO = 'S', PAGAMENTO = ? WHERE PEDIDO = '55' AND TIPO_DOCUMENTO = 'O'", {QDate(2018, 3, 15)});
  sql("UPDATE FPAGAR SET PAGAMENTO = ?, VALOR = 75 WHERE IdentificadorUNIVERSAL = 'F1'", {QDate(2018, 3, 21)});
  const QStringList pagos = linhas("SELECT NumREGISTRO FROM FPAGAR WHERE PAGAMENTO IS NOT NULL ORDER BY NumREGISTRO");
  ASSERT_TRUE(rGerarPAGARpedido(pedido()));
  EXPECT_EQ(
      pagar(),
      (QStringList{"D|OP1|30|2018-03-10|JOAO TECNICO||N|", "O|OP1|100|2018-03-10|JOAO TECNICO||S|2018-03-15",
                   "P|F1|75|2018-03-20|LOCA SOM|PAR LED||2018-03-21", "P|F2|45.5|2018-03-12|ECO AUDIO|CAIXA ATIVA||"}));
  EXPECT_EQ(linhas("SELECT NumREGISTRO FROM FPAGAR WHERE PAGAMENTO IS NOT NULL ORDER BY NumREGISTRO"), pagos);
  // Rows of other orders and of other kinds are never touched.
  EXPECT_EQ(linhas("SELECT PEDIDO, TIPO_DOCUMENTO, VALOR FROM FPAGAR WHERE TIPO_DOCUMENTO = 'N' OR PEDIDO = '56' "
                   "ORDER BY PEDIDO"),
            (QStringList{"55|N|2", "56|O|1"}));
}

// The order form stores its supplier and operator rows under the order's own universal
// key. Each row still has its payable, a paid one stays once, and a row added after a
// payment gets its own.
TEST_F(PagarPEDIDO, RowsSharingTheOrdersKeyEachHaveTheirPayable) {
  const auto fornecedor = [&](int Numero, const char* Nome, const char* Codigo, int Total) {
    sql("INSERT INTO FFORNEPRPED (IdentificadorUNIVERSAL, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, CODIGO, "
        "QUANTIDADE, TOTAL_DO_ITEM) VALUES ('PED55', '55', ?, ?, 'SOM', ?, 1, ?)",
        {Numero, QString::fromLatin1(Nome), QString::fromLatin1(Codigo), Total});
  };
  const auto operador = [&](int Numero, const char* Nome, int Valor) {
    sql("INSERT INTO FOPERADORPEDI (IdentificadorUNIVERSAL, PEDIDO, NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO, VALOR) "
        "VALUES ('PED55', '55', ?, ?, ?)",
        {Numero, QString::fromLatin1(Nome), Valor});
  };
  const auto contas = [&] {
    return linhas(
        "SELECT TIPO_DOCUMENTO, RAZ_SOCIAL, CODIGO, VALOR, PAGO FROM FPAGAR WHERE PEDIDO = '55' "
        "ORDER BY TIPO_DOCUMENTO, RAZ_SOCIAL, CODIGO, PAGO");
  };
  fornecedor(3, "LOCA SOM", "CX1", 80);
  fornecedor(4, "ECO AUDIO", "CX1", 40);
  fornecedor(3, "LOCA SOM", "CX2", 20);
  operador(9, "JOAO TECNICO", 100);
  operador(8, "ANA LUZ", 90);
  const QStringList todas{"O|ANA LUZ||90|N", "O|JOAO TECNICO||100|N", "P|ECO AUDIO|CX1|40|", "P|LOCA SOM|CX1|80|",
                          "P|LOCA SOM|CX2|20|"};
  ASSERT_TRUE(rGerarPAGARpedido(pedido()));
  EXPECT_EQ(contas(), todas);
  ASSERT_TRUE(rGerarPAGARpedido(pedido()));
  EXPECT_EQ(contas(), todas);

  // One supplier's payable and one operator's fee paid: they stay once, the others are
  // made again.
  sql("UPDATE FPAGAR SET PAGO = 'S' WHERE PEDIDO = '55' AND ((TIPO_DOCUMENTO = 'P' AND CODIGO = 'CX1' AND "
      "NUM_FORNECEDOR = 3) OR (TIPO_DOCUMENTO = 'O' AND RAZ_SOCIAL = 'ANA LUZ'))");
  const QStringList pagas{"O|ANA LUZ||90|S", "O|JOAO TECNICO||100|N", "P|ECO AUDIO|CX1|40|", "P|LOCA SOM|CX1|80|S",
                          "P|LOCA SOM|CX2|20|"};
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_TRUE(rGerarPAGARpedido(pedido()));
    EXPECT_EQ(contas(), pagas) << vez;
  }

  // Added after the payment: a supplier on another item, and the same supplier on the
  // same item once more.
  fornecedor(5, "TENDAS SUL", "CX2", 60);
  fornecedor(3, "LOCA SOM", "CX1", 80);
  ASSERT_TRUE(rGerarPAGARpedido(pedido()));
  EXPECT_EQ(contas(),
            (QStringList{"O|ANA LUZ||90|S", "O|JOAO TECNICO||100|N", "P|ECO AUDIO|CX1|40|", "P|LOCA SOM|CX1|80|",
                         "P|LOCA SOM|CX1|80|S", "P|LOCA SOM|CX2|20|", "P|TENDAS SUL|CX2|60|"}));
}

// Payables the user worked on in "CONTAS  a  PAGAR" (given a number there, a note typed,
// sub-payments hanging on the number) stay the same records through the order's saves:
// an unchanged order leaves them as they are, a figure the order changes reaches them in
// place, and a value typed in the payable stays while the order does not change it; a
// supplier row removed keeps its payable, and the user is told. Before, every save
// deleted them and made them again: number and note lost, sub-payments orphaned, the
// amount open again.
TEST_F(PagarPEDIDO, APayableTheUserWorkedOnStaysAndFollowsTheOrderInPlace) {
  pedidoCOMPLETO();
  PedidoPAGAR p = pedido({"", "", "200,00", ""});
  ASSERT_TRUE(rGerarPAGARpedido(p));
  sql("UPDATE FPAGAR SET NUM_DESPESA = 7, OBSERVACAO = 'PAGO EM PARTE' WHERE IdentificadorUNIVERSAL = 'F1'");
  sql("UPDATE FPAGAR SET NUM_DESPESA = 8 WHERE PEDIDO = '55' AND TIPO_DOCUMENTO = 'O'");
  sql("UPDATE FPAGAR SET NUM_DESPESA = 9, FORMA_DE_PAGAMENTO = 'PIX' WHERE PEDIDO = '55' AND TIPO_DOCUMENTO = 'C' "
      "AND VALOR = 200");
  const QString trabalhadas =
      "SELECT NUMREGISTRO, NUM_DESPESA, TIPO_DOCUMENTO, VALOR, OBSERVACAO, FORMA_DE_PAGAMENTO FROM FPAGAR WHERE "
      "NUM_DESPESA > 0 ORDER BY NUM_DESPESA";
  const QStringList antes = linhas(trabalhadas);
  ASSERT_EQ(antes.size(), 3);
  const QString todas = "SELECT COUNT(*) FROM FPAGAR WHERE PEDIDO = '55' AND TIPO_DOCUMENTO <> 'N'";
  ASSERT_EQ(linhas(todas), QStringList{"8"});  // two suppliers, fee, expenses, four costs
  const auto registro = [&](int i) { return antes[i].section('|', 0, 0); };

  // Saved unchanged, loaded or not: nothing of them changes, and none is made twice.
  for (bool carregado : {false, true}) {
    SCOPED_TRACE(carregado);
    PedidoPAGAR q = p;
    if (carregado) q.CARREGADO = rPedidoCARREGADO(q);
    ASSERT_TRUE(rGerarPAGARpedido(q));
    EXPECT_EQ(linhas(trabalhadas), antes);
    EXPECT_EQ(linhas(todas), QStringList{"8"});
  }

  // The order as loaded, then its supplier's total, the fee and the transport cost
  // changed: they reach the rows in place, which keep their numbers and notes.
  PedidoPAGAR mudado = pedido({"", "", "250,00", ""});
  mudado.CARREGADO = rPedidoCARREGADO(p);
  ASSERT_TRUE(mudado.CARREGADO);
  sql("UPDATE FFORNEPRPED SET TOTAL_DO_ITEM = 90 WHERE IdentificadorUNIVERSAL = 'F1'");
  sql("UPDATE FOPERADORPEDI SET VALOR = 120 WHERE IdentificadorUNIVERSAL = 'OP1'");
  ASSERT_TRUE(rGerarPAGARpedido(mudado));
  EXPECT_EQ(linhas(trabalhadas), (QStringList{registro(0) + "|7|P|90|PAGO EM PARTE|", registro(1) + "|8|O|120||",
                                              registro(2) + "|9|C|250|CUSTO TRANSPORTE|PIX"}));
  EXPECT_EQ(linhas(todas), QStringList{"8"});

  // A value typed in the payable stays while the order leaves the figure as it was.
  sql("UPDATE FPAGAR SET VALOR = 85 WHERE NUM_DESPESA = 7");
  PedidoPAGAR igual = mudado;
  igual.CARREGADO = rPedidoCARREGADO(mudado);
  ASSERT_TRUE(rGerarPAGARpedido(igual));
  EXPECT_EQ(linhas(trabalhadas).value(0), registro(0) + "|7|P|85|PAGO EM PARTE|");

  // Its supplier row removed: the payable stays, and the user hears it.
  sql("DELETE FROM FFORNEPRPED WHERE IdentificadorUNIVERSAL = 'F1'");
  PedidoPAGAR removido = mudado;
  removido.FornecedoresREMOVIDOs = {{"3", "LUZ", "PAR"}};
  PagarMANTIDAS mantidas;
  ASSERT_TRUE(rGerarPAGARpedido(removido, &mantidas));
  EXPECT_EQ(linhas(trabalhadas).value(0), registro(0) + "|7|P|85|PAGO EM PARTE|");
  EXPECT_TRUE(mantidas.Pagas.isEmpty());
  EXPECT_EQ(mantidas.Numeradas,
            QStringList{"FORNECEDOR  3 ( LOCA SOM )  ITEM  LUZ / PAR  VALOR  85,00  DESPESA  Nº  7"});
  boxes.clear();
  rAvisarPAGASmantidas(mantidas);
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(
      boxes.requests().front().text,
      QStringLiteral(
          "AS  CONTAS  A  PAGAR  JÁ  LANÇADAS  EM  CONTAS  A  PAGAR ( COM  Nº  DA  DESPESA )  DOS  FORNECEDORES  "
          "REMOVIDOS  DO  PEDIDO  FICAM  COMO  ESTÃO ..\nFORNECEDOR  3 ( LOCA SOM )  ITEM  LUZ / PAR  VALOR  85,00  "
          "DESPESA  Nº  7"));
}

// Every kind of payable an order generates, in every state the user may leave it in
// "CONTAS  a  PAGAR", through every edit of its source, the order saved as loaded: the
// regeneration finds the row by its source whatever was typed in it (a payee's name
// corrected, a note given, a value typed), changes it in place, and leaves every other
// table and row as it was. A row the user worked on (paid, numbered, or a column typed
// over what the generation wrote, with or without a number) stays when its source is
// removed or replaced, and he hears of it; any other one goes with its source. What he
// typed is never written over: where the order now gives it another value, it stays and
// he hears of it. Before, a cost whose note was typed, or an operator's payable whose name
// was corrected, was made again beside the kept one (the cost owed twice), an open row was
// deleted and written again at every save, a supplier typed over a worked row's left it
// beside the new one without a word; and still later a note, a payee or a value typed in
// the payables' lists with no number given was written over by the order's next save, and
// a row so noted went with its source.
TEST_F(PagarPEDIDO, ARegenerationFindsEachRowByItsSourceWhateverWasTypedInIt) {
  enum Estado { Aberta, Numerada, Anotada, Corrigida, ValorDIGITADO, PagaEmPARTE, Paga };
  enum Edicao { Igual, Valor, Nome, Removida, Trocada };
  const struct {
    const char* nome;
    Estado estado;
  } estados[] = {{"open", Aberta},
                 {"numbered, payee corrected", Numerada},
                 {"noted", Anotada},
                 {"payee corrected", Corrigida},
                 {"value typed", ValorDIGITADO},
                 {"part paid, payee corrected", PagaEmPARTE},
                 {"paid and noted", Paga}};
  const struct {
    const char* nome;
    Edicao edicao;
  } edicoes[] = {{"saved unchanged", Igual},
                 {"value changed", Valor},
                 {"payee's name changed", Nome},
                 {"removed", Removida},
                 {"replaced", Trocada}};
  // The kinds, each with its value and payee before and after the edit, and the rows of
  // its source's other kinds, which an edit of the source takes along (a changed name
  // reaches them all).
  const struct {
    const char* tipo;
    const char* antes;
    const char* depois;
    const char* nome;
    const char* novoNOME;
    QStringList irmas;
  } tipos[] = {{"P", "80", "90", "LOCA SOM", "LOCA SOM LTDA", {}},
               {"O", "100", "120", "JOAO TECNICO", "JOAO TECNICO FILHO", {"D"}},
               {"D", "30", "35", "JOAO TECNICO", "JOAO TECNICO FILHO", {"O"}},
               {"C", "200", "250", "FESTAS LTDA", "FESTAS E EVENTOS LTDA", {"C", "C", "C"}}};
  int n = 100;
  for (const auto& t : tipos)
    for (const auto& e : estados)
      for (const auto& ed : edicoes) {
        const QString tipo = QString::fromLatin1(t.tipo);
        if (tipo == u"C" && ed.edicao == Trocada) continue;  // a cost is its entry
        SCOPED_TRACE(std::string(t.tipo) + ", " + e.nome + ", " + ed.nome);
        const QString N = QString::number(n++);
        PedidoPAGAR p = pedidoDEcadaTIPO(N);
        ASSERT_TRUE(rGerarPAGARpedido(p));
        const QString alvo = "PEDIDO = '" + N + "' AND TIPO_DOCUMENTO = '" + tipo + "'" +
                             (tipo == u"C" ? QStringLiteral(" AND VALOR = 200") : QString());
        ASSERT_EQ(linhas("SELECT COUNT(*) FROM FPAGAR WHERE " + alvo), QStringList{"1"});
        const QString despesa = QString::number(n + 1000);
        const QString nota = tipo == u"C" ? "CUSTO  TRANSPORTE  PAGO  NA  ENTREGA" : "PAGO  NA  ENTREGA";
        switch (e.estado) {
        case Aberta: break;
        case Numerada:
          sql("UPDATE FPAGAR SET NUM_DESPESA = ?, RAZ_SOCIAL = 'NOME CORRIGIDO' WHERE " + alvo, {despesa});
          break;
        case Anotada: sql("UPDATE FPAGAR SET OBSERVACAO = ? WHERE " + alvo, {nota}); break;
        case Corrigida: sql("UPDATE FPAGAR SET RAZ_SOCIAL = 'NOME CORRIGIDO' WHERE " + alvo); break;
        case ValorDIGITADO: sql("UPDATE FPAGAR SET VALOR = 77 WHERE " + alvo); break;
        case PagaEmPARTE:
          sql("UPDATE FPAGAR SET NUM_DESPESA = ?, RAZ_SOCIAL = 'NOME CORRIGIDO' WHERE " + alvo, {despesa});
          sql("INSERT INTO FSUBPAGAR (IdentificadorUNIVERSAL, NUM_DESPESA, PEDIDO, VALOR, PAGAMENTO) VALUES (?, ?, ?, "
              "10, ?)",
              {"SUB" + N, despesa, N, QDate(2018, 3, 15)});
          break;
        case Paga:
          sql("UPDATE FPAGAR SET NUM_DESPESA = ?, PAGO = 'S', PAGAMENTO = ?, OBSERVACAO = ? WHERE " + alvo,
              {despesa, QDate(2018, 3, 15), nota});
          break;
        }
        // The order as loaded, then its source edited.
        PedidoPAGAR q = p;
        q.CARREGADO = rPedidoCARREGADO(p);
        ASSERT_TRUE(q.CARREGADO);
        const QString fornecedor = "PEDIDO = '" + N + "'";
        switch (ed.edicao) {
        case Igual: break;
        case Valor:
          if (tipo == u"P") sql("UPDATE FFORNEPRPED SET TOTAL_DO_ITEM = 90 WHERE " + fornecedor);
          if (tipo == u"O") sql("UPDATE FOPERADORPEDI SET VALOR = 120 WHERE " + fornecedor);
          if (tipo == u"D") sql("UPDATE FOPERADORPEDI SET DESPESAS = 35 WHERE " + fornecedor);
          if (tipo == u"C") q.CUSTOs = {"", "", "250,00", ""};
          break;
        case Nome:
          if (tipo == u"P") sql("UPDATE FFORNEPRPED SET RAZ_SOCIAL = ? WHERE " + fornecedor, {t.novoNOME});
          if (tipo == u"O" || tipo == u"D")
            sql("UPDATE FOPERADORPEDI SET NOME_DO_FUNCIONARIO = ? WHERE " + fornecedor, {t.novoNOME});
          if (tipo == u"C") q.RAZ_SOCIAL = t.novoNOME;
          break;
        case Removida:
          if (tipo == u"P") sql("DELETE FROM FFORNEPRPED WHERE " + fornecedor);
          if (tipo == u"O" || tipo == u"D") sql("DELETE FROM FOPERADORPEDI WHERE " + fornecedor);
          if (tipo == u"C") q.CUSTOs = {"", "", "", ""};
          break;
        case Trocada:
          if (tipo == u"P")
            sql("UPDATE FFORNEPRPED SET NUM_FORNECEDOR = 5, RAZ_SOCIAL = 'TENDAS SUL' WHERE " + fornecedor);
          else
            sql("UPDATE FOPERADORPEDI SET NUM_FUNCIONARIO = 8, NOME_DO_FUNCIONARIO = 'ANA LUZ' WHERE " + fornecedor);
          break;
        }
        const FotoBANCO antes = rFotoBANCO();
        boxes.clear();
        PagarMANTIDAS mantidas;
        ASSERT_TRUE(rGerarPAGARpedido(q, &mantidas));
        rAvisarPAGASmantidas(mantidas);

        // Every state but the open one is the user's; a paid row stays as it is; a column
        // he typed stays, and is told where the order changed what it gives there. The
        // record of what the generation wrote follows what it now gives.
        const bool trabalhada = e.estado != Aberta;
        const bool paga = e.estado == Paga;
        const bool nomeDIGITADO = e.estado == Numerada || e.estado == Corrigida || e.estado == PagaEmPARTE;
        const bool valorDIGITADO = e.estado == ValorDIGITADO;
        const QString registro = "FPAGAR " + tipo + " NOTASORIGEM";
        QStringList esperadas;
        bool digitadaCONTADA = false;
        if (ed.edicao == Valor && !paga) {
          esperadas << registro;
          if (valorDIGITADO)
            digitadaCONTADA = true;
          else
            esperadas << QStringLiteral("FPAGAR %1 VALOR: %2 -> %3").arg(tipo, t.antes, t.depois);
        }
        if (ed.edicao == Nome) {
          if (!paga) {
            esperadas << registro;
            if (nomeDIGITADO)
              digitadaCONTADA = true;
            else
              esperadas << QStringLiteral("FPAGAR %1 RAZ_SOCIAL: '%2' -> '%3'").arg(tipo, t.nome, t.novoNOME);
          }
          for (const QString& irma : t.irmas)
            esperadas << "FPAGAR " + irma + " NOTASORIGEM"
                      << QStringLiteral("FPAGAR %1 RAZ_SOCIAL: '%2' -> '%3'").arg(irma, t.nome, t.novoNOME);
        }
        if (ed.edicao == Removida || ed.edicao == Trocada) {
          if (!trabalhada) esperadas << "FPAGAR " + tipo + " gone";
          for (const QString& irma : t.irmas) esperadas << "FPAGAR " + irma + " gone";
        }
        if (ed.edicao == Trocada) {
          esperadas << "FPAGAR " + tipo + " new";
          for (const QString& irma : t.irmas) esperadas << "FPAGAR " + irma + " new";
        }
        esperadas.sort();
        EXPECT_EQ(mudancas(antes, rFotoBANCO()), esperadas);
        // The kept row of a source gone is told, and so is a typed column the order now
        // gives another value: once, in one box.
        const bool contada = trabalhada && (ed.edicao == Removida || ed.edicao == Trocada);
        EXPECT_EQ(boxes.requests().size(), contada || digitadaCONTADA ? 1 : 0);
        if (boxes.requests().isEmpty()) continue;
        const QString texto = boxes.requests().front().text;
        if (contada)
          EXPECT_TRUE(texto.contains(tipo == u"P" ? "FORNECEDORES  REMOVIDOS" : "CUSTOS  REMOVIDOS"))
              << texto.toStdString();
        if (digitadaCONTADA)
          EXPECT_TRUE(texto.contains("O  QUE  FOI  DIGITADO  EM  CONTAS  A  PAGAR  FICA  COMO  ESTÁ") &&
                      texto.contains(valorDIGITADO ? "VALOR  FICA  77,00 ( O  PEDIDO  DÁ  " +
                                                         rUTILvalorMASK(rUTILstrToFLOAT(t.depois)) + " )"
                                                   : "RAZÃO SOCIAL  FICA  NOME CORRIGIDO ( O  PEDIDO  DÁ  " +
                                                         QString::fromLatin1(t.novoNOME) + " )"))
              << texto.toStdString();
        // Saved again unchanged, nothing more changes and nothing is told.
        PedidoPAGAR r = q;
        r.CARREGADO = rPedidoCARREGADO(q);
        const FotoBANCO depois = rFotoBANCO();
        boxes.clear();
        PagarMANTIDAS outra;
        ASSERT_TRUE(rGerarPAGARpedido(r, &outra));
        rAvisarPAGASmantidas(outra);
        EXPECT_EQ(mudancas(depois, rFotoBANCO()), QStringList{});
        EXPECT_EQ(boxes.requests().size(), 0u);
      }
}

// A database whose payables were made before they named their source or recorded what
// their generation wrote: the start gives fPagar both columns empty. The order's next save
// finds each row once by what the row holds (kind, supplier and item, operator's name,
// cost's note), or, for a cost or an operator whose note or payee was typed over with no
// number given, by its place among the rows of its kind; in place, judging what was
// typed against the order as loaded, and writes its source and its record into it; from
// then on a name or a note typed over it no longer matters. Before, such a cost was
// deleted and made again under its name, and the operator's payable with it: the note
// and the payee typed were lost.
TEST_F(PagarPEDIDO, PayablesMadeBeforeTheirSourceWasWrittenAreMatchedOnceAndGivenIt) {
  PedidoPAGAR p = pedidoDEcadaTIPO("90");
  ASSERT_TRUE(rGerarPAGARpedido(p));
  sql("UPDATE FPAGAR SET IdentificadorORIGEM = NULL, NotasORIGEM = NULL");
  sql("UPDATE FPAGAR SET NUM_DESPESA = 7 WHERE TIPO_DOCUMENTO = 'C' AND VALOR = 200");
  sql("UPDATE FPAGAR SET PAGO = 'S', PAGAMENTO = ? WHERE TIPO_DOCUMENTO = 'O'", {QDate(2018, 3, 15)});
  sql("UPDATE FPAGAR SET OBSERVACAO = 'MONTADORES A COMBINAR' WHERE OBSERVACAO = 'CUSTO MONTADORES'");
  sql("UPDATE FPAGAR SET RAZ_SOCIAL = 'JOAO T. SILVA' WHERE TIPO_DOCUMENTO = 'D'");
  sql("UPDATE FPAGAR SET OBSERVACAO = 'ENTREGA NO GALPAO' WHERE TIPO_DOCUMENTO = 'P'");
  const QString guardadas =
      "SELECT TIPO_DOCUMENTO, CAST(VALOR AS NUMERIC(12,2)), RAZ_SOCIAL, OBSERVACAO FROM FPAGAR ORDER BY 1, 2, 4";
  const QStringList contas = linhas(guardadas);
  p.CARREGADO = rPedidoCARREGADO(p);
  FotoBANCO antes = rFotoBANCO();
  ASSERT_TRUE(rGerarPAGARpedido(p));
  QStringList esperadas;
  for (const char* m :
       {"C IDENTIFICADORORIGEM: <null> -> 'C|CUSTOALIMENTACAO'", "C IDENTIFICADORORIGEM: <null> -> 'C|CUSTOEXTRA'",
        "C IDENTIFICADORORIGEM: <null> -> 'C|CUSTOMONTADORES'", "C IDENTIFICADORORIGEM: <null> -> 'C|CUSTOTRANSPORTE'",
        "D IDENTIFICADORORIGEM: <null> -> 'D|9'", "O IDENTIFICADORORIGEM: <null> -> 'O|9'",
        "P IDENTIFICADORORIGEM: <null> -> 'P|3|SOM|CX1'", "C NOTASORIGEM", "C NOTASORIGEM", "C NOTASORIGEM",
        "C NOTASORIGEM", "D NOTASORIGEM", "O NOTASORIGEM", "P NOTASORIGEM"})
    esperadas << "FPAGAR " + QString::fromLatin1(m);
  esperadas.sort();
  EXPECT_EQ(mudancas(antes, rFotoBANCO()), esperadas);
  EXPECT_EQ(linhas(guardadas), contas);

  // The numbered cost given a note, the paid fee's payee corrected: saved again, nothing
  // is made twice, nothing changes.
  sql("UPDATE FPAGAR SET OBSERVACAO = 'CUSTO TRANSPORTE PAGO NA ENTREGA' WHERE NUM_DESPESA = 7");
  sql("UPDATE FPAGAR SET RAZ_SOCIAL = 'JOAO TECNICO DA SILVA' WHERE TIPO_DOCUMENTO = 'O'");
  p.CARREGADO = rPedidoCARREGADO(p);
  antes = rFotoBANCO();
  ASSERT_TRUE(rGerarPAGARpedido(p));
  EXPECT_EQ(mudancas(antes, rFotoBANCO()), QStringList{});
}

TEST_F(PagarPEDIDO, OneCostFilledGivesAllFourCostRowsWithTheClient) {
  ASSERT_TRUE(rGerarPAGARpedido(pedido({"", "", "200,00", ""})));
  const QStringList esperado{"C|0|CUSTO ALIMENTAÇÃO|FESTAS LTDA|11.222.333/0001-44|0001|2018-03-01|2018-03-10",
                             "C|0|CUSTO EXTRA|FESTAS LTDA|11.222.333/0001-44|0001|2018-03-01|2018-03-10",
                             "C|0|CUSTO MONTADORES|FESTAS LTDA|11.222.333/0001-44|0001|2018-03-01|2018-03-10",
                             "C|200|CUSTO TRANSPORTE|FESTAS LTDA|11.222.333/0001-44|0001|2018-03-01|2018-03-10"};
  const char* consulta =
      "SELECT TIPO_DOCUMENTO, COALESCE(VALOR, 0), OBSERVACAO, RAZ_SOCIAL, CGC_CPF, FILIAL, "
      "EMISSAO, VENCIMENTO FROM FPAGAR WHERE PEDIDO = '55' ORDER BY OBSERVACAO";
  EXPECT_EQ(linhas(consulta), esperado);
  ASSERT_TRUE(rGerarPAGARpedido(pedido({"", "", "200,00", ""})));
  EXPECT_EQ(linhas(consulta), esperado);
  // No cost left: the cost rows go.
  ASSERT_TRUE(rGerarPAGARpedido(pedido({"", "", "", ""})));
  EXPECT_TRUE(linhas(consulta).isEmpty());
}

TEST_F(PagarPEDIDO, AFailureHalfWayKeepsThePreviousPayablesAndSaysSo) {
  pedidoCOMPLETO();
  ASSERT_TRUE(rGerarPAGARpedido(pedido({"10,00"})));
  const QStringList antes = linhas("SELECT * FROM FPAGAR ORDER BY NumREGISTRO");
  ASSERT_EQ(antes.size(), 10);
  // The last cost row is refused by the database (written in place, or anew).
  sql("CREATE EXCEPTION RECUSADO 'recusado'");
  sql("CREATE TRIGGER RECUSAR FOR FPAGAR BEFORE INSERT OR UPDATE AS BEGIN IF (NEW.VALOR = 777) THEN EXCEPTION "
      "RECUSADO; END");
  boxes.clear();
  EXPECT_FALSE(rGerarPAGARpedido(pedido({"10,00", "", "", "777,00"})));
  EXPECT_EQ(linhas("SELECT * FROM FPAGAR ORDER BY NumREGISTRO"), antes);
  bool avisou = false;
  for (const auto& p : boxes.requests()) avisou = avisou || p.text.contains("AS  ANTERIORES  FORAM  MANTIDAS");
  EXPECT_TRUE(avisou);
}

// A table the generation reads cannot be read: the paid payables are not owed again,
// the others not doubled, an unpaid one not deleted; nothing is written, and the user is
// told which table could not be read.
TEST_F(PagarPEDIDO, AnUnreadableTableGeneratesNothing) {
  pedidoCOMPLETO();
  ASSERT_TRUE(rGerarPAGARpedido(pedido()));
  sql("UPDATE FPAGAR SET PAGO = 'S', PAGAMENTO = ? WHERE PEDIDO = '55' AND TIPO_DOCUMENTO = 'O'", {QDate(2018, 3, 15)});
  const QStringList antes = linhas("SELECT * FROM FPAGAR ORDER BY NumREGISTRO");
  ASSERT_EQ(antes.size(), 6);
  ConexaoDOteste propria(banco->arquivo());
  ASSERT_TRUE(propria.erro().isEmpty()) << propria.erro().toStdString();
  for (const char* tabela : {"FPAGAR", "FFORNEPRPED", "FOPERADORPEDI"}) {
    SCOPED_TRACE(tabela);
    QString erro;
    ASSERT_TRUE(rTornarILEGIVEL(propria.db(), tabela, &erro)) << erro.toStdString();
    boxes.clear();
    EXPECT_FALSE(rGerarPAGARpedido(pedido()));
    ASSERT_TRUE(rTornarLEGIVEL(propria.db(), tabela, &erro)) << erro.toStdString();
    EXPECT_EQ(linhas("SELECT * FROM FPAGAR ORDER BY NumREGISTRO"), antes);
    QStringList textos;
    for (const auto& p : boxes.requests()) textos << p.text;
    EXPECT_TRUE(
        textos.join('|').contains(QStringLiteral("OS  REGISTROS  DE  %1  NÃO  PUDERAM  SER  LIDOS").arg(tabela)))
        << textos.join('|').toStdString();
  }
}

TEST_F(PagarPEDIDO, WithoutAnOrderNumberNothingIsWritten) {
  pedidoCOMPLETO();
  PedidoPAGAR p = pedido({"5,00"});
  p.PEDIDO = " ";
  EXPECT_TRUE(rGerarPAGARpedido(p));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPAGAR"), QStringList{"2"});
}

}  // namespace
