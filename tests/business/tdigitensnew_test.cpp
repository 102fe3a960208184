// The priced item frame on its two hosts: the product lookup, the row arithmetic, the
// document's discount, surcharge and total (to the cent) as the totals entry, the grid
// and the saved quote see them, saving and loading the rows, and the stock hook.
#include "tests/business/negocio_fixture.h"

#include "entry/tsoftdigite.h"
#include "entry/tme.h"
#include "ui/caixas/vertexto.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace {

class ItensNEW : public NegocioTest {};

}  // namespace

TEST_F(ItensNEW, ACodeFillsTheRowFromTheProductRegisterAndKeepsATypedPrice) {
  produto("G1", "C1", "CAIXA", 10, 8);
  montarORCAMENTO();
  for (qint32 linha : {0, 1}) {
    if (linha == 1) escrever(1, "PRECO", "12,00");
    selecionar(linha, "CODIGO");
    teclar("C1");
    enter();
  }
  for (qint32 linha : {0, 1}) {
    EXPECT_EQ(celula(linha, "GRUPO"), "G1");
    EXPECT_EQ(celula(linha, "DESCRICAO"), "CAIXA");
    EXPECT_DOUBLE_EQ(grade()->rAsFloat(grade()->RowINI + linha, "MINIMO"), 8);
  }
  EXPECT_DOUBLE_EQ(grade()->rAsFloat(grade()->RowINI, "PRECO"), 10);
  EXPECT_EQ(celula(1, "PRECO"), "12,00");
}

// With a supplier control bound and filled, a code found in the product register also
// brings that supplier's own code of the product and its price as the row's cost.
TEST_F(ItensNEW, ABoundSupplierFillsItsCodeAndCostForTheProduct) {
  produto("G1", "C1", "CAIXA", 10, 8);
  BancoDECLARADO::sql(
      "INSERT INTO FFORNEPR (NUM_FORNECEDOR, GRUPO, CODIGO, COD_FORNECEDOR, PRECO) VALUES (7, 'G1', 'C1', 'CX-77', "
      "6.5)");
  QStringList colunas;
  for (const auto& p : rConfiguracaoORCAMENTO())
    if (p.first == "InfoDIGITEcols") colunas = p.second.toStringList();
  colunas << "Cod.FORNEC;COD_FORNECEDOR;C;14;0;"
          << "Custo;CUSTO;N;9;2;";
  montarORCAMENTO({{"InfoDIGITEcols", colunas}});
  auto* fornecedor = rCriarCONTROLE<TSoftDIGITE>(form, QStringLiteral("sdNUM_FORNECEDOR"), {300, 4},
                                                 {{"InfoDIGITE", "nº  fornecedor;NUM_FORNECEDOR;N;8;0;"}});
  itens->setDigiteFORNECEDOR(fornecedor);
  for (qint32 linha : {0, 1}) {
    SCOPED_TRACE(linha);
    fornecedor->ME->rSet(linha == 0 ? "7" : "8");
    selecionar(linha, "CODIGO");
    teclar("C1");
    enter();
    EXPECT_EQ(celula(linha, "DESCRICAO"), "CAIXA");
  }
  EXPECT_EQ(celula(0, "COD_FORNECEDOR"), "CX-77");
  EXPECT_DOUBLE_EQ(grade()->rAsFloat(grade()->RowINI, "CUSTO"), 6.5);
  // A supplier without the product leaves both empty.
  EXPECT_EQ(celula(1, "COD_FORNECEDOR"), "");
  EXPECT_EQ(celula(1, "CUSTO"), "");
}

TEST_F(ItensNEW, RowsMultiplyQuantityDailyRatesAndPriceLessTheirOwnDiscount) {
  montarORCAMENTO();
  const struct {
    const char* diarias;
    const char* semDESCONTO;
    const char* final_;
  } casos[] = {{"", "30,00", "27,00"}, {"0", "30,00", "27,00"}, {"2", "60,00", "54,00"}};
  for (const auto& c : casos) {
    escrever(0, "QUANTIDADE", "3");
    escrever(0, "PRECO", "10,00");
    escrever(0, "DescontoP", "10");
    escrever(0, "DIARIAs", c.diarias);
    selecionar(0, "GRUPO");
    selecionar(0, "CODIGO");
    EXPECT_EQ(celula(0, "Valor_sem_DESCONTO"), c.semDESCONTO) << c.diarias;
    EXPECT_EQ(celula(0, "TOTAL_DO_ITEM"), c.final_) << c.diarias;
  }
}

// The rows' total against the amount edits: a percentage above zero wins and clears
// the typed value, a typed value counts only while its percentage is zero, a negative
// percentage gives nothing, both percentages are taken of the same total; amounts and
// the total are kept to the cent.
TEST_F(ItensNEW, DiscountAndSurchargeMakeTheDocumentTotalToTheCent) {
  montarORCAMENTO();
  const struct {
    const char* preco;
    const char* descontoP;
    const char* desconto;
    const char* acrescimoP;
    double DESCONTO, ACRESCIMO, TOTAL;
    const char* celulaTOTAL;
  } casos[] = {
      {"1000,00", "10", "50", "", 100, 0, 900, "900,00"},   {"1000,00", "0", "50", "", 50, 0, 950, "950,00"},
      {"1000,00", "-5", "50", "", 50, 0, 1000, "1.000,00"}, {"1000,00", "5", "", "10", 50, 100, 1050, "1.050,00"},
      {"1000,01", "7,5", "", "", 75, 0, 925.01, "925,01"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.preco) + " " + c.descontoP + " " + c.desconto + " " + c.acrescimoP);
    escrever(0, "QUANTIDADE", "1");
    escrever(0, "PRECO", c.preco);
    itens->dDESCONTO->ME->rSet(QString::fromUtf8(c.desconto));
    itens->dAcrescimo->ME->rSet(QString());
    itens->dAcrescimoP->ME->rSet(QString::fromUtf8(c.acrescimoP));
    itens->dDescontoP->ME->rSet(QString::fromUtf8(c.descontoP));
    selecionar(0, "CODIGO");
    selecionar(0, "GRUPO");
    itens->rExit();
    EXPECT_DOUBLE_EQ(totais().DESCONTO, c.DESCONTO);
    EXPECT_DOUBLE_EQ(totais().ACRESCIMO, c.ACRESCIMO);
    EXPECT_DOUBLE_EQ(totais().TOTAL_DOS_ITENS, c.TOTAL);
    EXPECT_EQ(total("TOTAL_DO_ITEM"), c.celulaTOTAL);
    EXPECT_EQ(total("Valor_sem_DESCONTO"), celula(0, "Valor_sem_DESCONTO"));
    EXPECT_DOUBLE_EQ(itens->dVALOR_TOTAL->rAsFloat(), c.TOTAL);
  }
}

// Typing a percentage and leaving the edit is enough; the value entry takes the amount
// the percentage gives and the saved quote carries it with the document total.
TEST_F(ItensNEW, LeavingAnAmountEditRecomputesAndTheQuoteIsSavedWithItsTotal) {
  montarORCAMENTO();
  escrever(0, "QUANTIDADE", "2");
  escrever(0, "PRECO", "500,00");
  selecionar(0, "GRUPO");
  digitarVALOR(itens->dDESCONTO, "50");
  EXPECT_EQ(total("TOTAL_DO_ITEM"), "950,00");
  digitarVALOR(itens->dDescontoP, "10");
  EXPECT_EQ(total("TOTAL_DO_ITEM"), "900,00");
  EXPECT_EQ(total("Valor_sem_DESCONTO"), "1.000,00");
  EXPECT_DOUBLE_EQ(totais().DESCONTO, 100);
  EXPECT_DOUBLE_EQ(itens->dDESCONTO->rAsFloat(), 100);

  orcamento->ME->rSet(QStringLiteral("1"));
  barra->rSalvar();
  EXPECT_EQ(linhas("SELECT ORCAMENTO, VALOR_TOTAL, DESCONTO, DESCONTOP FROM FORCA"), QStringList{"1|900|100|10"});
}

TEST_F(ItensNEW, SavedRowsComeBackCellByCell) {
  produto("G1", "C1", "CAIXA", 10, 8);
  produto("G2", "C2", "MESA", 10, 8);
  montarORCAMENTO();
  const QStringList campos{"CODIGO",  "GRUPO",      "DESCRICAO", "LOCAL_DO_EQUIPAMENTO",
                           "DIARIAs", "QUANTIDADE", "PRECO",     "DescontoP"};
  const QList<QStringList> valores{{"C1", "G1", "CAIXA", "PALCO", "2", "3", "10,00", "10,00"},
                                   {"C2", "G2", "MESA", "", "", "1", "1.234,50", ""}};
  for (qsizetype l = 0; l < valores.size(); ++l)
    for (qsizetype c = 0; c < campos.size(); ++c) escrever(qint32(l), campos[c], valores[l][c]);
  selecionar(0, "GRUPO");
  AArrayString antes;
  for (qint32 l : {0, 1}) antes << grade()->rGetROW(grade()->RowINI + l);
  orcamento->ME->rSet(QStringLiteral("7"));
  barra->rSalvar();
  EXPECT_EQ(linhas("SELECT ORCAMENTO, CODIGO, QUANTIDADE, PRECO, VALOR_SEM_DESCONTO, TOTAL_DO_ITEM FROM FIORCA "
                   "ORDER BY NUMREGISTRO"),
            (QStringList{"7|C1|3|10|60|54", "7|C2|1|1234.5|1234.5|1234.5"}));
  EXPECT_TRUE(celula(0, "CODIGO").isEmpty());

  orcamento->ME->setFocus();
  teclar("7");
  enter();
  for (qint32 l : {0, 1}) {
    ArrayString linha = grade()->rGetROW(grade()->RowINI + l);
    ArrayString esperada = antes[l];
    // The minimum price is shown from the register only: the quote's items keep none.
    const qint32 minimo = grade()->rNumCOL("MINIMO") - grade()->ColINI;
    linha[minimo] = esperada[minimo] = QString();
    EXPECT_EQ(linha, esperada) << l;
  }
}

TEST_F(ItensNEW, StockHookAsksForTheProductsSummedQuantityOnRentalHosts) {
  produto("G", "P", "Tenda", 100, 0, 8);
  montarLOCACAO();
  escrever(0, "GRUPO", "G");
  escrever(0, "CODIGO", "P");
  escrever(0, "QUANTIDADE", "4");
  escrever(1, "GRUPO", "G");
  escrever(1, "CODIGO", "P");
  escrever(1, "QUANTIDADE", "6");
  selecionar(1, "PRECO");
  EXPECT_TRUE(fV1->ERROs.contains(QStringLiteral("estão  sendo  solicitados  10")))
      << fV1->ERROs.join('\n').toStdString();
  EXPECT_TRUE(fV1->ERROs.contains(QStringLiteral("HÁ  APENAS  8  DISPONIVEL  EM  ESTOQUE")));
  ASSERT_TRUE(frmVerTexto);
  EXPECT_TRUE(frmVerTexto->isVisible());
  EXPECT_EQ(frmVerTexto->windowTitle(), QStringLiteral("Produtos  em  falta  no  estoque"));
  frmVerTexto->hide();

  // Each row on its own fits in the stock.
  EXPECT_TRUE(itens->rESTOQUE(QString()));
  EXPECT_FALSE(frmVerTexto->isVisible());

  // A row without a code is available without asking.
  fV1->ERROs = {QStringLiteral("intocado")};
  selecionar(2, "PRECO");
  EXPECT_TRUE(itens->rESTOQUE());
  EXPECT_EQ(fV1->ERROs, QStringList{"intocado"});
}

TEST_F(ItensNEW, WithoutStockRuleTheHookNeverAsks) {
  produto("G", "P", "Tenda", 100, 0, 1);
  montarORCAMENTO();
  escrever(0, "GRUPO", "G");
  escrever(0, "CODIGO", "P");
  escrever(0, "QUANTIDADE", "50");
  fV1->ERROs = {QStringLiteral("intocado")};
  selecionar(0, "PRECO");
  EXPECT_TRUE(itens->rESTOQUE());
  EXPECT_TRUE(itens->rESTOQUE(QString()));
  EXPECT_EQ(fV1->ERROs, QStringList{"intocado"});
}

// With every caption empty the edits are off: the panel is a 3-pixel strip and none of
// them reaches the saved quote, whatever it holds.
TEST_F(ItensNEW, EmptyCaptionsSwitchTheAmountEditsOff) {
  montarORCAMENTO({{"Acrescimo", ""},
                   {"AcrescimoPERCENTUAL", ""},
                   {"Desconto", ""},
                   {"DescontoPERCENTUAL", ""},
                   {"BARRAnoTOPO", false},
                   {"TITULO", ""}});
  EXPECT_EQ(itens->pBOTOES->width(), 3);
  for (TDigite* d :
       {itens->dDESCONTO, itens->dDescontoP, itens->dAcrescimo, itens->dAcrescimoP, itens->dMaisACRESCIMO}) {
    EXPECT_TRUE(d->getNaoSALVAR()) << d->objectName().toStdString();
    EXPECT_FALSE(d->isVisible());
    d->ME->rSet(QStringLiteral("5"));
  }
  EXPECT_EQ(itens->GroupBOX->font().family(), QStringLiteral("Small Fonts"));
  EXPECT_EQ(itens->GroupBOX->font().pointSize(), 2);
  escrever(0, "QUANTIDADE", "1");
  escrever(0, "PRECO", "100,00");
  selecionar(0, "GRUPO");
  orcamento->ME->rSet(QStringLiteral("3"));
  barra->rSalvar();
  EXPECT_EQ(linhas("SELECT ORCAMENTO, VALOR_TOTAL, DESCONTO, DESCONTOP, ACRESCIMO, ACRESCIMOP FROM FORCA"),
            QStringList{"3|100|0|0|0|0"});
}

TEST_F(ItensNEW, TheQuoteModelPacksTheVisibleEditsFromTheLeft) {
  montarORCAMENTO();
  EXPECT_EQ(itens->dAcrescimoP->x(), 2);
  EXPECT_EQ(itens->dAcrescimo->x(), 94);
  EXPECT_EQ(itens->dDescontoP->x(), 194);
  EXPECT_EQ(itens->dDESCONTO->x(), 286);
  EXPECT_EQ(itens->pBOTOESaux->x(), 386);
  EXPECT_FALSE(itens->dMaisACRESCIMO->isVisible());
  EXPECT_EQ(itens->dDescontoP->Label_ME->text(), QStringLiteral("Desconto %"));
  EXPECT_EQ(itens->pBOTOES->height(), 60);
  EXPECT_EQ(itens->pcDigITENS->tabText(0), QStringLiteral("Itens"));
  EXPECT_FALSE(itens->pcDigITENS->isTabVisible(2));
  EXPECT_TRUE(itens->sbClear->isVisible());
  EXPECT_FALSE(itens->sbCopiar->isVisible());
}

TEST_F(ItensNEW, AnUnregisteredProductIsReportedWhenItsDescriptionIsReached) {
  produto("G1", "C1", "CAIXA", 10, 8);
  montarORCAMENTO({{"MensagemPRODUTOnaoCADASTRADO", "PRODUTO  NÃO  CADASTRADO"}});
  escrever(0, "GRUPO", "G1");
  escrever(0, "CODIGO", "C1");
  escrever(1, "GRUPO", "G1");
  escrever(1, "CODIGO", "C9");
  selecionar(0, "DESCRICAO");
  selecionar(2, "DESCRICAO");  // an empty row says nothing
  EXPECT_TRUE(mensagens().isEmpty());
  selecionar(1, "DESCRICAO");
  EXPECT_EQ(mensagens(), QStringList{"PRODUTO  NÃO  CADASTRADO"});
}

// Long-text columns: each name up to its last ":", the sizes that follow, cut or padded
// to the columns.
TEST_F(ItensNEW, LongTextColumnsAndTheirSizesComeFromOneText) {
  montarORCAMENTO();
  const struct {
    const char* texto;
    QStringList campos, tamanhos;
  } casos[] = {{"DESCRICAO:3;LOCAL_DO_EQUIPAMENTO", {"DESCRICAO", "LOCAL_DO_EQUIPAMENTO"}, {"3", "0"}},
               {"DESCRICAO;LOCAL_DO_EQUIPAMENTO", {"DESCRICAO", "LOCAL_DO_EQUIPAMENTO"}, {}},
               {"DESCRICAO:2;LOCAL_DO_EQUIPAMENTO:1:4", {"DESCRICAO", "LOCAL_DO_EQUIPAMENTO:1"}, {"2", "1"}},
               {"", {}, {}}};
  for (const auto& c : casos) {
    itens->setProperty("CAMPOsMEMO", QString::fromUtf8(c.texto));
    EXPECT_EQ(grade()->CAMPOsMEMO, c.campos) << c.texto;
    EXPECT_EQ(grade()->TamCAMPOsMEMO, c.tamanhos) << c.texto;
  }
  EXPECT_TRUE(grade()->RowRESIZE);
}

// Rows and amounts put in without a cell being selected are recomputed by the save
// before the quote is written.
TEST_F(ItensNEW, TheSaveRecomputesTheTotalBeforeWriting) {
  montarORCAMENTO();
  selecionar(0, "GRUPO");
  escrever(0, "QUANTIDADE", "4");
  escrever(0, "PRECO", "250,00");
  itens->dAcrescimoP->ME->rSet(QStringLiteral("10"));
  orcamento->ME->rSet(QStringLiteral("9"));
  barra->rSalvar();
  EXPECT_EQ(linhas("SELECT ORCAMENTO, VALOR_TOTAL, ACRESCIMOP FROM FORCA"), QStringList{"9|1100|10"});
  EXPECT_EQ(linhas("SELECT TOTAL_DO_ITEM FROM FIORCA"), QStringList{"1000"});
}

// A sale that must not go negative asks the register's stock for the summed rows.
TEST_F(ItensNEW, SaleStockCountsTheProductsRowsTogether) {
  produto("G", "P", "Tenda", 100, 0, 5);
  montarORCAMENTO({{"TIPOdoESTOQUE", int(TEvendaNAOnegativo)}});
  escrever(0, "GRUPO", "G");
  escrever(0, "CODIGO", "P");
  escrever(0, "QUANTIDADE", "2");
  escrever(1, "GRUPO", "G");
  escrever(1, "CODIGO", "P");
  escrever(1, "QUANTIDADE", "3");
  selecionar(1, "PRECO");
  EXPECT_TRUE(itens->rESTOQUE());
  EXPECT_TRUE(fV1->ERROs.isEmpty());
  escrever(1, "QUANTIDADE", "4");
  EXPECT_FALSE(itens->rESTOQUE());
  EXPECT_FALSE(fV1->ERROs.isEmpty());
  EXPECT_TRUE(itens->rESTOQUE(QString()));  // each row on its own fits
}
