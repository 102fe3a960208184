// What hangs on a record, looked at from outside a seventh time: the item check's product
// choice over fiscal rows and over two products whose codes differ only in case and
// spacing, a row of a group no product has; the maintenance tool's product repair over
// supplier, fiscal and kit rows; the price copy run twice and over a product without a
// universal key. Every table is compared before and after.
#include "business/documentos/tfrmveritens.h"
#include "data/conexoes.h"
#include "screens/manutencao.h"
#include "tests/business/auditoria_dependentes.h"

#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using namespace auditoriadependentes;

class AuditoriaDEPENDENTES7 : public AuditoriaDEPENDENTES {
protected:
  // The item check run on its product choice; what it wrote in its result.
  QString verificarPRODUTOS() {
    rShowVerITENs();
    ticks(1);
    if (!frmVerITENs) return QStringLiteral("<no form>");
    frmVerITENs->rbPRODUTOs->setChecked(true);
    usuario.pedidos.clear();
    frmVerITENs->sbVER->click();
    ticks(2);
    const QString dito = frmVerITENs->mRESULT->toPlainText();
    delete frmVerITENs.data();
    return dito;
  }
  void corrigirPRODUTOS() {
    usuario.pedidos.clear();
    rLibMPcorrigirPRODUTOs(kSENHAmanutencao);
    ticks(2);
    reconectar();
  }
  void copiarPRECOS() {
    usuario.pedidos.clear();
    rLibMPcopiarPRECOs(kSENHAmanutencao);
    ticks(2);
    reconectar();
  }
  void produto2(const QString& Chave, const QString& Grupo, const QString& Codigo) {
    sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, NUM_GRUPO, GRUPO, NOME_DO_GRUPO) VALUES ('GRU2', 2, 'G2', 'LUZ')");
    rLinhaAUDITORIA(*banco, "fProduto",
                    {{"IDENTIFICADORUNIVERSAL", Chave},
                     {"NUM_PRODUTO", 2},
                     {"GRUPO", Grupo},
                     {"CODIGO", Codigo},
                     {"DESCRICAO", "REFLETOR"},
                     {"QUANTIDADE", 10},
                     {"PRECO", 40.0}});
  }
};

// ---------------------------------------------------------------------------
// The item check's product choice, each case a second product of code C1 (in its own
// case and spacing) and rows already held by one product or the other: fiscal rows as
// price rows, a row of group G2 written " c 1", a row written with no group under the
// other product's key. Every row stays with the product that holds it: nothing is written.
struct CasoVERIFICAR {
  const char* Nome;
  const char* Codigo2;  // product 2's code, group G2
  const char* Tabela;
  QList<QVariantMap> Linhas;
};

class VerificarPRODUTOS : public AuditoriaDEPENDENTES7, public ::testing::WithParamInterface<CasoVERIFICAR> {};

TEST_P(VerificarPRODUTOS, EachRowStaysWithTheProductThatHoldsIt) {
  const CasoVERIFICAR& c = GetParam();
  produto2("PRO2", "G2", c.Codigo2);
  for (const QVariantMap& l : c.Linhas) rLinhaAUDITORIA(*banco, c.Tabela, l);
  const FotoBANCO foto = rFotoBANCO();
  const QString dito = verificarPRODUTOS();
  const QStringList resto = diferencas(foto, {});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nsaid: " << dito.toStdString()
                               << "\nboxes: " << usuario.textos().toStdString();
}

const QVariantMap kFISCAL1{{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"CODIGO", "C1"}, {"ESTADO", "SP"}};
const QVariantMap kFISCAL2{{"IDENTIFICADORUNIVERSAL", "PRO2"}, {"GRUPO", "G2"}, {"CODIGO", "C1"}, {"ESTADO", "RJ"}};

INSTANTIATE_TEST_SUITE_P(
    Auditoria, VerificarPRODUTOS,
    ::testing::Values(
        // Fiscal rows: product 1's with no group, product 2's of its group.
        CasoVERIFICAR{"FiscalRows", "C1", "fCfgFisc", {kFISCAL1, kFISCAL2}},
        // Product 2's fiscal row with no group comes first; product 1 has its own after it.
        CasoVERIFICAR{"FiscalRowOfTheOtherFirst",
                      "C1",
                      "fCfgFisc",
                      {{{"IDENTIFICADORUNIVERSAL", "PRO2"}, {"CODIGO", "C1"}, {"ESTADO", "RJ"}}, kFISCAL1}},
        // Product 2's code written " c 1": its price row with no group, product 1's in lower case.
        CasoVERIFICAR{"CodeInOtherCaseAndSpacing",
                      " c 1",
                      "fPrecoPR",
                      {{{"IDENTIFICADORUNIVERSAL", "PRO2"}, {"NUM_PRODUTO", 2}, {"CODIGO", "C1"}, {"PRECO", 40.0}},
                       {{"IDENTIFICADORUNIVERSAL", "PRO1"},
                        {"NUM_PRODUTO", 1},
                        {"GRUPO", "g1"},
                        {"CODIGO", "c1 "},
                        {"PRECO", 10.0}}}},
        // Same, over the fiscal rows.
        CasoVERIFICAR{"FiscalCodeInOtherCaseAndSpacing",
                      "c1",
                      "fCfgFisc",
                      {{{"IDENTIFICADORUNIVERSAL", "PRO2"}, {"CODIGO", " C 1"}, {"ESTADO", "RJ"}}, kFISCAL1}}),
    [](const ::testing::TestParamInfo<CasoVERIFICAR>& i) { return std::string(i.param.Nome); });

// A price row and a fiscal row of group G9 (no product has it) and code C1 (product 1's):
// neither becomes product 1's; the price of no product goes, as the product repair
// removes it too.
TEST_F(AuditoriaDEPENDENTES7, TheItemCheckGivesNoProductARowOfAnotherGroup) {
  rLinhaAUDITORIA(*banco, "fPrecoPR",
                  {{"IDENTIFICADORUNIVERSAL", "VELHO9"}, {"GRUPO", "G9"}, {"CODIGO", "C1"}, {"PRECO", 7.0}});
  rLinhaAUDITORIA(*banco, "fCfgFisc",
                  {{"IDENTIFICADORUNIVERSAL", "VELHO9"}, {"GRUPO", "G9"}, {"CODIGO", "C1"}, {"ESTADO", "SP"}});
  const FotoBANCO foto = rFotoBANCO();
  const QString dito = verificarPRODUTOS();
  const QStringList resto = diferencas(foto, {"^FPRECOPR 'VELHO9'#'\\d+' gone$"});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nsaid: " << dito.toStdString();
}

// ---------------------------------------------------------------------------
// "Corrigir  tabela  produtos" over the supplier and fiscal rows written with an empty
// group (code of product 1 in other case and spacing) and over kit rows by the kit's
// product number: those of product 1 stay; only the rows of a code or a number no product
// has go.
TEST_F(AuditoriaDEPENDENTES7, TheProductRepairKeepsSupplierFiscalAndKitRowsOfAProduct) {
  rLinhaAUDITORIA(*banco, "fFornePR",
                  {{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"NUM_FORNECEDOR", 3}, {"NUM_PRODUTO", 1}, {"CODIGO", "c1"}});
  rLinhaAUDITORIA(*banco, "fFornePR",
                  {{"IDENTIFICADORUNIVERSAL", "VELHO9"}, {"NUM_FORNECEDOR", 3}, {"NUM_PRODUTO", 9}, {"CODIGO", "C9"}});
  rLinhaAUDITORIA(*banco, "fCfgFisc", {{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"CODIGO", " C 1"}, {"ESTADO", "SP"}});
  rLinhaAUDITORIA(*banco, "fCfgFisc", {{"IDENTIFICADORUNIVERSAL", "VELHO9"}, {"CODIGO", "C9"}, {"ESTADO", "SP"}});
  rLinhaAUDITORIA(*banco, "fItensPR",
                  {{"IDENTIFICADORUNIVERSAL", "PRO1"},
                   {"NUM_PRODUTO", 1},
                   {"GRUPO", "G1"},
                   {"CODIGO", "C1"},
                   {"DESCRICAO", "CABO"},
                   {"QUANTIDADE", 2}});
  rLinhaAUDITORIA(*banco, "fItensPR",
                  {{"IDENTIFICADORUNIVERSAL", "VELHO9"},
                   {"NUM_PRODUTO", 9},
                   {"GRUPO", "G1"},
                   {"CODIGO", "C1"},
                   {"DESCRICAO", "CABO"},
                   {"QUANTIDADE", 1}});
  const FotoBANCO foto = rFotoBANCO();
  corrigirPRODUTOS();
  ASSERT_FALSE(HasFatalFailure());
  const QStringList resto = diferencas(
      foto, {"^FFORNEPR 'VELHO9'#'\\d+' gone$", "^FCFGFISC 'VELHO9'#'\\d+' gone$", "^FITENSPR 'VELHO9'#'\\d+' gone$"});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
}

// Product 2 kept with no group (code C2) and its price row naming group G2: the item check
// takes the row as the product's; the repair, run after it, must not delete it as a price
// of no product.
TEST_F(AuditoriaDEPENDENTES7, TheRepairKeepsWhatTheItemCheckCallsAProductsRow) {
  produto2("PRO2", "", "C2");
  rLinhaAUDITORIA(
      *banco, "fPrecoPR",
      {{"IDENTIFICADORUNIVERSAL", "PRO2"}, {"NUM_PRODUTO", 2}, {"GRUPO", "G2"}, {"CODIGO", "C2"}, {"PRECO", 40.0}});
  const FotoBANCO foto = rFotoBANCO();
  const QString dito = verificarPRODUTOS();
  ASSERT_TRUE(diferencas(foto, {}).isEmpty()) << dito.toStdString();
  corrigirPRODUTOS();
  ASSERT_FALSE(HasFatalFailure());
  const QStringList resto = diferencas(foto, {});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
}

// ---------------------------------------------------------------------------
// "Copiar  campo  preço" run a second time (the database as the first run left it: each
// product's price on its price row, under its key, the products' prices zero; a second
// run in one test process cannot write on the connection made anew): no row doubled, and the copied prices are
// not replaced by the zeros the first run left on the products.
TEST_F(AuditoriaDEPENDENTES7, ThePriceCopyOverAFirstRunsResultKeepsTheCopiedPrices) {
  produto2("PRO2", "G2", "C2");
  sql("UPDATE FPRODUTO SET PRECO = 0");
  for (const auto& [chave, num, grupo, codigo, preco] :
       {std::tuple{"PRO1", 1, "G1", "C1", 10.0}, std::tuple{"PRO2", 2, "G2", "C2", 40.0}})
    rLinhaAUDITORIA(*banco, "fPrecoPR",
                    {{"IDENTIFICADORUNIVERSAL", chave},
                     {"NUM_PRODUTO", num},
                     {"GRUPO", grupo},
                     {"CODIGO", codigo},
                     {"PRECO", preco},
                     {"DATA", QDate::currentDate()}});
  const FotoBANCO foto = rFotoBANCO();
  copiarPRECOS();
  ASSERT_FALSE(HasFatalFailure());
  const QString consulta =
      "SELECT COALESCE(TRIM(IDENTIFICADORUNIVERSAL), ''), NUM_PRODUTO, PRECO FROM FPRECOPR ORDER BY NUM_PRODUTO";
  EXPECT_EQ(linhas(consulta), (QStringList{"PRO1|1|10", "PRO2|2|40"})) << usuario.textos().toStdString();
  const QStringList resto = diferencas(foto, {});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
}

// A product whose universal key is empty: its price is not lost. Either the copy holds it
// (under the product's key, as it is) and the products' prices are zero, or the copy is
// refused in words and nothing moved.
TEST_F(AuditoriaDEPENDENTES7, ThePriceCopyOfAProductWithoutKeyLosesNoPrice) {
  produto2("", "G2", "C2");
  const FotoBANCO foto = rFotoBANCO();
  copiarPRECOS();
  ASSERT_FALSE(HasFatalFailure());
  const QStringList precos = linhas(
      "SELECT COALESCE(TRIM(IDENTIFICADORUNIVERSAL), ''), NUM_PRODUTO, PRECO FROM FPRECOPR ORDER BY NUM_PRODUTO");
  if (precos.isEmpty()) {
    EXPECT_TRUE(diferencas(foto, {}).isEmpty());
    EXPECT_TRUE(usuario.textos().contains(QStringLiteral("NADA  FOI  ALTERADO"))) << usuario.textos().toStdString();
  } else {
    EXPECT_EQ(precos, (QStringList{"PRO1|1|10", "|2|40"})) << usuario.textos().toStdString();
    EXPECT_EQ(linhas("SELECT PRECO FROM FPRODUTO"), (QStringList{"0", "0"}));
  }
}

}  // namespace
