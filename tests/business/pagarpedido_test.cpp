// The order's payables: what one regeneration writes, what a second one keeps, and
// that a failure keeps the previous rows.
#include "business/documentos/pagarpedido.h"

#include "app/fv1.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"
#include "tests/support/ilegivel.h"

#include <memory>

namespace {

class PagarPEDIDO : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    DataSYS = dtFromQDate(QDate(2018, 3, 1));
    banco =
        std::make_unique<BancoDECLARADO>(QStringList{"fPagar", "fFornePRped", "fOperadorPEDI", "fCliente", "fProduto"},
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
            .CUSTOs = Custos};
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
  // The last cost row is refused by the database.
  sql("CREATE EXCEPTION RECUSADO 'recusado'");
  sql("CREATE TRIGGER RECUSAR FOR FPAGAR BEFORE INSERT AS BEGIN IF (NEW.VALOR = 777) THEN EXCEPTION RECUSADO; END");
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
