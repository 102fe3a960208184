// What hangs on a record, looked at from outside a fourth time: the doors besides the
// forms' bars that change or delete a product or a driver — a product moved to another
// group on its form, the maintenance tool's wipe of the product register, the drivers'
// search list deleting every entry of a number, and a product renamed on another
// workstation while this one has it loaded. Every table is compared before and after.
#include "app/dependentes.h"
#include "core/texto/sqltext.h"
#include "data/conexoes.h"
#include "screens/manutencao.h"
#include "tests/business/auditoria_dependentes.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace auditoriadependentes;

class AuditoriaDEPENDENTES4 : public AuditoriaDEPENDENTES {
protected:
  // Tables (having both columns) with rows naming that group and code.
  QStringList comPRODUTO(const QString& Grupo, const QString& Codigo) const {
    QStringList r;
    for (const TabelasLIST& t : std::as_const(TabelasSYS)) {
      if (!rUTILcampoEXISTE(t.Tabela, QStringLiteral("GRUPO")) || !rUTILcampoEXISTE(t.Tabela, QStringLiteral("CODIGO")))
        continue;
      const QString n = um(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GRUPO = '%2' AND CODIGO = '%3'")
                               .arg(t.Tabela.toUpper(), Grupo, Codigo));
      if (n != QLatin1String("0")) r << t.Tabela.toUpper() + u'=' + n;
    }
    r.sort();
    return r;
  }
};

// Product C1 (number 1, group G1) with a row in each of its own tables and in the fiscal
// table, named by quote 120's item.
void rProdutoC1comLINHAs(BancoDECLARADO& B) {
  const QVariantMap produto{{"NUM_PRODUTO", 1}, {"GRUPO", "G1"}, {"CODIGO", "C1"}};
  const auto com = [&produto](QVariantMap m) {
    for (auto i = produto.cbegin(); i != produto.cend(); ++i) m.insert(i.key(), i.value());
    return m;
  };
  rLinhaAUDITORIA(
      B, "fFornePR",
      com({{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"NUM_FORNECEDOR", 3}, {"RAZ_SOCIAL", "LOCA SOM"}, {"PRECO", 12.5}}));
  rLinhaAUDITORIA(B, "fPrecoPR", com({{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"PRECO", 10.0}}));
  rLinhaAUDITORIA(B, "fNumSERIE", com({{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"NUM_SERIE", "SN-001"}}));
  rLinhaAUDITORIA(B, "fFotoPR", com({{"IDENTIFICADORUNIVERSAL", "PRO1"}}));
  rLinhaAUDITORIA(B, "fEstoque", {{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"GRUPO", "G1"}, {"CODIGO", "C1"}});
  rLinhaAUDITORIA(B, "fEstoqueEXTERNO", com({{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"NUM_CLIENTE", 7}}));
  rLinhaAUDITORIA(B, "fCfgFisc", {{"GRUPO", "G1"}, {"CODIGO", "C1"}, {"ESTADO", "SP"}});
}

// ---------------------------------------------------------------------------
// A product's rows name it by group and code (its suppliers, prices, stock, fiscal rows,
// the documents' items). Moved to another group on its form, every row naming G1/C1
// names G2/C1: none is left under a product that no longer exists, which the tool's
// "corrigir  tabela  produtos" would take as an orphan and delete.
TEST_F(AuditoriaDEPENDENTES4, AProductMovedToAnotherGroupTakesEveryRowNamingIt) {
  sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, NUM_GRUPO, GRUPO, NOME_DO_GRUPO) VALUES ('GRU2', 2, 'G2', "
      "'ILUMINACAO')");
  rProdutoC1comLINHAs(*banco);
  rOrcamento120(*banco);
  const QStringList antes = comPRODUTO("G1", "C1");
  ASSERT_TRUE(antes.contains("FFORNEPR=1") && antes.contains("FIORCA=1")) << antes.join(' ').toStdString();
  QWidget* f = abrir({"Cadastros", "Produtos"});
  ASSERT_TRUE(f);
  carregar(f, "1");
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  digitar(f, "sdGRUPO", "G2");
  salvar(f);
  ASSERT_EQ(linhas("SELECT GRUPO FROM FPRODUTO WHERE CODIGO = 'C1'"), QStringList{"G2"})
      << usuario.textos().toStdString();
  const QStringList depois = comPRODUTO("G2", "C1");
  QStringList esperado = antes;
  esperado.removeIf([](const QString& t) { return t.startsWith(u"FPRODUTO="); });
  QStringList seguiram = depois;
  seguiram.removeIf([](const QString& t) { return t.startsWith(u"FPRODUTO="); });
  EXPECT_EQ(seguiram, esperado) << usuario.textos().toStdString();
  EXPECT_EQ(comPRODUTO("G1", "C1"), QStringList{});
  fechar(f);
}

// ---------------------------------------------------------------------------
// The tool's wipe of the product register ("Apagar ... todos  os  produtos") starts the
// product numbering again at 1: a product's own rows (serial numbers, photos, stock,
// outside stock) must go with it, or the next product numbered 1 or coded C1 finds them
// as its own.
TEST_F(AuditoriaDEPENDENTES4, WipingTheProductsLeavesNoneOfTheirOwnRowsForTheNextProduct) {
  rProdutoC1comLINHAs(*banco);
  const FotoBANCO foto = rFotoBANCO();
  usuario.pedidos.clear();
  rLibMPapagarPRODUTOs(kSENHAmanutencao);
  ticks(2);
  ASSERT_EQ(um("SELECT COUNT(*) FROM FPRODUTO"), "0") << usuario.textos().toStdString();
  QStringList ficaram;
  const DeclaracaoREGISTRO& d = rDeclaracaoREGISTRO(TipoREGISTRO::Produto);
  for (const PendenteTABELA& p : d.Pendentes) {
    if (p.Vinculo != VinculoPENDENTE::Proprias) continue;
    const QString t = rUTILtabelaDoSQL(p.Tabela).toUpper();
    const QString n = um(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t));
    if (n != QLatin1String("0") && !ficaram.contains(t + u'=' + n)) ficaram << t + u'=' + n;
  }
  ficaram.sort();
  // Nothing outside the products' tables moved (the quote's client, the supplier, ...).
  const QStringList resto =
      naoEXPLICADAS(foto, {"^FAUTOCOD ", "^FPRODUTO ", "^FFORNEPR ", "^FPRECOPR ", "^FCFGFISC ", "^FITENSPR ",
                           "^FNUMSERIE ", "^FFOTOPR ", "^FESTOQUE ", "^FESTOQUEEXTERNO "});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  EXPECT_EQ(ficaram, QStringList{});
}

// ---------------------------------------------------------------------------
// The drivers' search list deletes every entry of the chosen row's number ("Excluir
// o(s)  registro(s)  com  a  mesma  chave"): each goes as the bar's delete takes one,
// refused in words while an order or a quote names one of them, what hangs on them with
// them.
struct ExclusaoPELAchave {
  const char* Nome;
  const char* Linha;  // the row chosen, by the driver's name
  std::function<void(BancoDECLARADO&)> Fazer;
  QStringList Somem;   // patterns of the changes (empty: refused)
  const char* Motivo;  // refused: words of the reason the user reads
};
std::ostream& operator<<(std::ostream& o, const ExclusaoPELAchave& c) { return o << c.Nome; }

const QList<ExclusaoPELAchave>& rExclusoesPELAchave() {
  static const QList<ExclusaoPELAchave> casos{
      {"MotoristaLivre",
       "ZE",
       [](BancoDECLARADO& B) {
         rMotorista2DOpedido57(B);
         rLinhaAUDITORIA(B, "fMotorista",
                         {{"IDENTIFICADORUNIVERSAL", "MOT9"}, {"NUM_MOTORISTA", 9}, {"NOME_DO_MOTORISTA", "ZE"}});
       },
       {"^FMOTORISTA 'MOT9'#'\\d+' gone$"},
       ""},
      {"MotoristaDePedido", "JOAO", rMotorista2DOpedido57, {}, "MOTORISTAS DE PEDIDOS"},
      // Driver 6 (JOAO) of the register on order 57 and person 6's line share the number:
      // the key's delete chosen on the person's line would take JOAO too.
      {"NumeroDeDoisUmEmPedido",
       "PEDRO SOM",
       [](BancoDECLARADO& B) {
         rPessoa6MOTORISTA(B);
         rLinhaAUDITORIA(B, "fMotorista",
                         {{"IDENTIFICADORUNIVERSAL", "MOT6"}, {"NUM_MOTORISTA", 6}, {"NOME_DO_MOTORISTA", "JOAO"}});
         rPedido57DOorcamento(B);
         rLinhaAUDITORIA(B, "fMotoristaPEDI",
                         {{"IDENTIFICADORUNIVERSAL", "PED57"},
                          {"PEDIDO", "57"},
                          {"NUM_MOTORISTA", 6},
                          {"NOME_DO_MOTORISTA", "JOAO"}});
       },
       {},
       "MOTORISTAS DE PEDIDOS"},
  };
  return casos;
}

class ExclusaoDAchaveNAlista : public AuditoriaDEPENDENTES4, public ::testing::WithParamInterface<ExclusaoPELAchave> {};

TEST_P(ExclusaoDAchaveNAlista, EveryEntryOfTheNumberGoesAsItsRecordOrNoneInWords) {
  const ExclusaoPELAchave& c = GetParam();
  c.Fazer(*banco);
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir({"Util", "Cadastros", "Motoristas"});
  ASSERT_TRUE(f);
  auto* g = controleDA<TEpcaGRID>(f, "egPESQUISA");
  ASSERT_TRUE(g);
  ASSERT_TRUE(g->sbExcluirALL);
  for (QWidget* w = g; w && w != f; w = w->parentWidget())
    if (auto* t = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
      t->setCurrentWidget(w);
  ticks(1);
  g->rRefreshATUALIZAR();
  TDBG* d = g->DBG;
  const int coluna = d->rNumCOL(QStringLiteral("NOME_DO_MOTORISTA"));
  ASSERT_GE(coluna, 0);
  int linha = -1;
  for (int l = 0; l < d->model()->rowCount(); ++l)
    if (d->model()->index(l, coluna).data().toString().trimmed() == QLatin1String(c.Linha)) linha = l;
  ASSERT_GE(linha, 0) << c.Linha;
  d->setFocus();
  d->setCurrentIndex(d->model()->index(linha, coluna));
  usuario.pedidos.clear();
  QTest::mouseClick(g->sbExcluirALL, Qt::LeftButton);
  ticks(3);
  const QStringList resto = diferencas(foto, c.Somem);
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
  if (c.Somem.isEmpty()) {
    EXPECT_TRUE(usuario.textos().contains(QStringLiteral("NADA FOI EXCLUÍDO"))) << usuario.textos().toStdString();
    EXPECT_TRUE(usuario.textos().contains(QString::fromUtf8(c.Motivo))) << usuario.textos().toStdString();
  }
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, ExclusaoDAchaveNAlista, ::testing::ValuesIn(rExclusoesPELAchave()),
                         [](const ::testing::TestParamInfo<ExclusaoPELAchave>& i) {
                           return std::string(i.param.Nome);
                         });

// ---------------------------------------------------------------------------
// Product C1 loaded on this workstation; another workstation renames its code C9 (its
// rows with it). This one then types a description and saves: C1 does not come back
// beside C9, and C9's rows stay where the other workstation put them.
TEST_F(AuditoriaDEPENDENTES4, AProductRenamedOnAnotherWorkstationIsNotBroughtBackBySaving) {
  rProdutoC1comLINHAs(*banco);
  rOrcamento120(*banco);
  QWidget* f = abrir({"Cadastros", "Produtos"});
  ASSERT_TRUE(f);
  carregar(f, "1");
  ASSERT_FALSE(HasFatalFailure());
  {
    QSqlDatabase outra = QSqlDatabase::cloneDatabase(rConexaoSERVIDOR(1), QStringLiteral("outraESTACAOaud4"));
    ASSERT_TRUE(outra.open());
    QSqlQuery q(outra);
    for (const char* t : {"FPRODUTO", "FFORNEPR", "FPRECOPR", "FNUMSERIE", "FFOTOPR", "FESTOQUE", "FESTOQUEEXTERNO",
                          "FCFGFISC", "FIORCA"})
      ASSERT_TRUE(q.exec(QStringLiteral("UPDATE %1 SET CODIGO = 'C9' WHERE CODIGO = 'C1'").arg(t))) << t;
    outra.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("outraESTACAOaud4"));
  const FotoBANCO foto = rFotoBANCO();
  usuario.pedidos.clear();
  digitar(f, "dDESCRICAO", "CAIXA DE SOM");
  salvar(f);
  EXPECT_EQ(linhas("SELECT CODIGO FROM FPRODUTO"), QStringList{"C9"}) << usuario.textos().toStdString();
  EXPECT_EQ(comVALOR("CODIGO", "C1"), QStringList{}) << usuario.textos().toStdString();
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD ", "^FPRODUTO .* DESCRICAO: ", "^FPRECOPR .* DESCRICAO: "});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
  fechar(f);
}

}  // namespace
