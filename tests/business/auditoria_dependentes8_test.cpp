// What hangs on a product, looked at from outside an eighth time: the maintenance tool's
// price copy over an empty database, over products of which only some hold a price, and
// over an empty price table; the product repair over two products of one code, one of
// them saved with no group, and the rows of no product that must still go. Every table is
// compared before and after.
#include "data/conexoes.h"
#include "screens/manutencao.h"
#include "tests/business/auditoria_dependentes.h"

namespace {

using namespace auditoriadependentes;

const QString kPRECOs = QStringLiteral(
    "SELECT COALESCE(TRIM(IDENTIFICADORUNIVERSAL), ''), NUM_PRODUTO, PRECO FROM FPRECOPR "
    "ORDER BY NUM_PRODUTO");

class AuditoriaDEPENDENTES8 : public AuditoriaDEPENDENTES {
protected:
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
  void produto2(const QString& Grupo, const QString& Codigo, double Preco) {
    sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, NUM_GRUPO, GRUPO, NOME_DO_GRUPO) VALUES ('GRU2', 2, 'G2', 'LUZ')");
    rLinhaAUDITORIA(*banco, "fProduto",
                    {{"IDENTIFICADORUNIVERSAL", "PRO2"},
                     {"NUM_PRODUTO", 2},
                     {"GRUPO", Grupo},
                     {"CODIGO", Codigo},
                     {"DESCRICAO", "REFLETOR"},
                     {"QUANTIDADE", 10},
                     {"PRECO", Preco}});
  }
  void preco(const QString& Chave, int Num, const QString& Grupo, const QString& Codigo, double Preco) {
    rLinhaAUDITORIA(*banco, "fPrecoPR",
                    {{"IDENTIFICADORUNIVERSAL", Chave},
                     {"NUM_PRODUTO", Num},
                     {"GRUPO", Grupo},
                     {"CODIGO", Codigo},
                     {"PRECO", Preco}});
  }
  bool recusou() const { return usuario.textos().contains(QStringLiteral("JÁ  FORAM  COPIADOs")); }
};

// ---------------------------------------------------------------------------
// "Copiar  campo  preço" where the refusal of a copy already made must not come in: each
// case a state of the products and the price table, and what the price table holds after.
struct CasoCOPIA {
  const char* Nome;
  std::function<void(AuditoriaDEPENDENTES8&)> Montar;
  QStringList Copia;  // the price rows after
};

class CopiarPRECOS : public AuditoriaDEPENDENTES8, public ::testing::WithParamInterface<CasoCOPIA> {
public:
  using AuditoriaDEPENDENTES8::preco;
  using AuditoriaDEPENDENTES8::produto2;
  using AuditoriaDEPENDENTES8::sql;
};

TEST_P(CopiarPRECOS, CopiesEachProductsPriceAndZeroesTheProducts) {
  const CasoCOPIA& c = GetParam();
  c.Montar(*this);
  const FotoBANCO foto = rFotoBANCO();
  copiarPRECOS();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(recusou()) << usuario.textos().toStdString();
  EXPECT_EQ(linhas(kPRECOs), c.Copia) << usuario.textos().toStdString();
  const QStringList produtos = linhas("SELECT PRECO FROM FPRODUTO");
  EXPECT_EQ(produtos, QStringList(produtos.size(), QStringLiteral("0")));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPRECOPR WHERE DATA IS DISTINCT FROM CURRENT_DATE"), QStringList{"0"});
  // Nothing else moved: no other table, no other column of the products.
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD ", "^FPRECOPR ", "^FPRODUTO \\S+ PRECO: "});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Auditoria, CopiarPRECOS,
                         ::testing::Values(
                             // Product 1 priced, product 2 at zero, and the price table holding an earlier
                             // copy: product 1's price makes it a new copy, not one already made.
                             CasoCOPIA{"SomePricedOthersZeroOverAnEarlierCopy",
                                       [](AuditoriaDEPENDENTES8& t) {
                                         static_cast<CopiarPRECOS&>(t).produto2("G2", "C2", 0.0);
                                         static_cast<CopiarPRECOS&>(t).preco("PRO1", 1, "G1", "C1", 7.0);
                                         static_cast<CopiarPRECOS&>(t).preco("PRO2", 2, "G2", "C2", 30.0);
                                       },
                                       {"PRO1|1|10", "PRO2|2|0"}},
                             // The same with the price table empty.
                             CasoCOPIA{"SomePricedOthersZeroOverAnEmptyTable",
                                       [](AuditoriaDEPENDENTES8& t) {
                                         static_cast<CopiarPRECOS&>(t).produto2("G2", "C2", 0.0);
                                       },
                                       {"PRO1|1|10", "PRO2|2|0"}},
                             // Every product at zero and the price table empty: there is no copy to protect.
                             CasoCOPIA{"AllZeroOverAnEmptyTable",
                                       [](AuditoriaDEPENDENTES8& t) {
                                         static_cast<CopiarPRECOS&>(t).produto2("G2", "C2", 0.0);
                                         static_cast<CopiarPRECOS&>(t).sql("UPDATE FPRODUTO SET PRECO = 0");
                                       },
                                       {"PRO1|1|0", "PRO2|2|0"}}),
                         [](const ::testing::TestParamInfo<CasoCOPIA>& i) { return std::string(i.param.Nome); });

// No product and no price row: nothing is written and the user is not told that a copy
// was already made.
TEST_F(AuditoriaDEPENDENTES8, ThePriceCopyOnAnEmptyDatabaseMovesNothing) {
  sql("DELETE FROM FPRODUTO");
  const FotoBANCO foto = rFotoBANCO();
  copiarPRECOS();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(recusou()) << usuario.textos().toStdString();
  const QStringList resto = diferencas(foto, {});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
}

// ---------------------------------------------------------------------------
// "Corrigir  tabela  produtos" with two products of code C1: product 1 of group G1 and
// product 2 saved with no group. Product 2 takes every row of code C1 (whatever group it
// names, in any case and spacing); the rows of a code no product has, and those without a
// code, still go from each table.
TEST_F(AuditoriaDEPENDENTES8, TheProductRepairWithTwoProductsOfOneCodeRemovesOnlyOrphans) {
  produto2("", "C1", 40.0);
  preco("PRO1", 1, "G1", "C1", 10.0);
  preco("PRO2", 2, "", "C1", 40.0);
  preco("PRO2", 2, "G9", " c 1", 41.0);
  preco("VELHO9", 9, "G9", "C9", 7.0);
  preco("VELHO8", 8, "", "C9", 8.0);
  preco("VELHO7", 7, "G1", "", 9.0);
  rLinhaAUDITORIA(*banco, "fFornePR",
                  {{"IDENTIFICADORUNIVERSAL", "PRO2"},
                   {"NUM_FORNECEDOR", 3},
                   {"NUM_PRODUTO", 2},
                   {"GRUPO", "G7"},
                   {"CODIGO", "C1"}});
  rLinhaAUDITORIA(*banco, "fFornePR",
                  {{"IDENTIFICADORUNIVERSAL", "VELHO9"},
                   {"NUM_FORNECEDOR", 3},
                   {"NUM_PRODUTO", 9},
                   {"GRUPO", "G1"},
                   {"CODIGO", "C9"}});
  rLinhaAUDITORIA(*banco, "fCfgFisc", {{"IDENTIFICADORUNIVERSAL", "PRO2"}, {"CODIGO", "C1"}, {"ESTADO", "RJ"}});
  rLinhaAUDITORIA(*banco, "fCfgFisc",
                  {{"IDENTIFICADORUNIVERSAL", "VELHO9"}, {"GRUPO", "G2"}, {"CODIGO", "C2"}, {"ESTADO", "SP"}});
  const FotoBANCO foto = rFotoBANCO();
  corrigirPRODUTOS();
  ASSERT_FALSE(HasFatalFailure());
  const QStringList resto = diferencas(
      foto, {"^FPRECOPR 'VELHO9'#'\\d+' gone$", "^FPRECOPR 'VELHO8'#'\\d+' gone$", "^FPRECOPR 'VELHO7'#'\\d+' gone$",
             "^FFORNEPR 'VELHO9'#'\\d+' gone$", "^FCFGFISC 'VELHO9'#'\\d+' gone$"});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
}

// A product saved with a group of blanks is a product with no group: its rows naming
// another group stay; a row of group G1 with a code no product has goes.
TEST_F(AuditoriaDEPENDENTES8, TheProductRepairTakesAGroupOfBlanksAsNoGroup) {
  produto2("  ", "C2", 40.0);
  preco("PRO2", 2, "G5", "C2", 40.0);
  preco("VELHO9", 9, "G1", "C3", 7.0);
  const FotoBANCO foto = rFotoBANCO();
  corrigirPRODUTOS();
  ASSERT_FALSE(HasFatalFailure());
  const QStringList resto = diferencas(foto, {"^FPRECOPR 'VELHO9'#'\\d+' gone$"});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
}

}  // namespace
