// What hangs on a record, looked at from outside a third time: a list that deletes a
// record without a form's edit bar (the raw table editor), and an entry of the drivers' or
// crews' list given the number and name of another one. Every table is compared before
// and after each action.
#include "app/dependentes.h"
#include "screens/tfrmtabelasauxs.h"
#include "tests/business/auditoria_dependentes.h"
#include "tests/support/digitarlista.h"

#include <QTest>

namespace {

using namespace auditoriadependentes;

class AuditoriaDEPENDENTES3 : public AuditoriaDEPENDENTES {
protected:
  void TearDown() override {
    if (frmTabelasAUXs) delete frmTabelasAUXs.data();
    AuditoriaDEPENDENTES::TearDown();
  }
};

// ---------------------------------------------------------------------------
// The raw table editor's lists have no edit bar: a row of a declared kind's table deleted
// there goes as the bar's delete takes its record (refused in words while other records
// name it or it holds the user's work, what hangs on it with it); a table of no kind
// keeps its plain delete of the row.
struct ExclusaoSEMbarra {
  const char* Nome;
  const char* Grade;
  const char* Coluna;  // the row chosen by this column's value
  const char* Valor;
  std::function<void(BancoDECLARADO&)> Fazer;
  QStringList Somem;   // patterns of the changes: the rows gone (empty: refused)
  const char* Motivo;  // refused: words of the reason the user reads
};
std::ostream& operator<<(std::ostream& o, const ExclusaoSEMbarra& c) { return o << c.Nome; }

const QList<ExclusaoSEMbarra>& rExclusoesSEMbarra() {
  static const QList<ExclusaoSEMbarra> casos{
      {"ClienteComEnderecos",
       "egCLIENTEs",
       "NUM_CLIENTE",
       "7",
       [](BancoDECLARADO& B) {
         rLinhaAUDITORIA(B, "fEndFisc", {{"IDENTIFICADORUNIVERSAL", "END7"}, {"NUM_CLIENTE", 7}});
         rLinhaAUDITORIA(B, "fEndEntr", {{"IDENTIFICADORUNIVERSAL", "ENT7"}, {"NUM_CLIENTE", 7}});
       },
       {"^FCLIENTE 'CLI7'#'\\d+' gone$", "^FENDFISC 'END7'#'\\d+' gone$", "^FENDENTR 'ENT7'#'\\d+' gone$"},
       ""},
      {"ProdutoNumKit",
       "egPRODUTOs",
       "CODIGO",
       "C1",
       [](BancoDECLARADO& B) {
         B.sql(
             "INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO) VALUES "
             "('PRO2', 2, 'G1', 'KIT1', 'KIT SOM')");
         rLinhaAUDITORIA(B, "fItensPR",
                         {{"IDENTIFICADORUNIVERSAL", "PRO2"},
                          {"NUM_PRODUTO", 2},
                          {"GRUPO", "G1"},
                          {"CODIGO", "C1"},
                          {"QUANTIDADE", 2}});
       },
       {},
       "KITS"},
      {"PedidoComParcelaRecebida",
       "egPEDIDOs",
       "PEDIDO",
       "58",
       [](BancoDECLARADO& B) { rPedido58RECEBIDO(B); },
       {},
       "PARCELAS A RECEBER"},
      {"PagarComPagamento",
       "egPAGAR",
       "NUM_DESPESA",
       "31",
       rCusto31PAGOemPARTE,
       {"^FPAGAR 'CUS31'#'\\d+' gone$", "^FSUBPAGAR 'CUS31'#'\\d+' gone$"},
       ""},
      {"EnderecoSemDeclaracao",
       "egEndFISCAL",
       "NUM_CLIENTE",
       "7",
       [](BancoDECLARADO& B) {
         rLinhaAUDITORIA(B, "fEndFisc", {{"IDENTIFICADORUNIVERSAL", "END7"}, {"NUM_CLIENTE", 7}});
         rLinhaAUDITORIA(B, "fEndEntr", {{"IDENTIFICADORUNIVERSAL", "ENT7"}, {"NUM_CLIENTE", 7}});
       },
       {"^FENDFISC 'END7'#'\\d+' gone$"},
       ""},
  };
  return casos;
}

class ExclusaoNAlistaSEMbarra : public AuditoriaDEPENDENTES3, public ::testing::WithParamInterface<ExclusaoSEMbarra> {};

TEST_P(ExclusaoNAlistaSEMbarra, TheRowGoesAsItsRecordOrIsRefusedInWords) {
  const ExclusaoSEMbarra& c = GetParam();
  c.Fazer(*banco);
  const FotoBANCO foto = rFotoBANCO();
  rShowTabelasAUXs();
  ASSERT_TRUE(frmTabelasAUXs);
  TEpcaGRID* g = frmTabelasAUXs->rGrade(QString::fromLatin1(c.Grade));
  ASSERT_TRUE(g);
  frmTabelasAUXs->rMostrarGRADE(g);
  frmTabelasAUXs->show();
  ticks(1);
  g->rRefreshATUALIZAR();
  TDBG* d = g->DBG;
  const int coluna = d->rNumCOL(QString::fromLatin1(c.Coluna));
  ASSERT_GE(coluna, 0);
  int linha = -1;
  for (int l = 0; l < d->model()->rowCount(); ++l)
    if (d->model()->index(l, coluna).data().toString().trimmed() == QLatin1String(c.Valor)) linha = l;
  ASSERT_GE(linha, 0);
  d->setFocus();
  d->setCurrentIndex(d->model()->index(linha, coluna));
  usuario.pedidos.clear();
  QTest::mouseClick(g->sbExcluir, Qt::LeftButton);
  ticks(3);
  const QStringList resto = diferencas(foto, c.Somem);
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
  if (c.Somem.isEmpty()) {
    EXPECT_TRUE(usuario.textos().contains(QStringLiteral("NADA FOI EXCLUÍDO"))) << usuario.textos().toStdString();
    EXPECT_TRUE(usuario.textos().contains(QString::fromUtf8(c.Motivo))) << usuario.textos().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Auditoria, ExclusaoNAlistaSEMbarra, ::testing::ValuesIn(rExclusoesSEMbarra()),
                         [](const ::testing::TestParamInfo<ExclusaoSEMbarra>& i) { return std::string(i.param.Nome); });

// A row another workstation deleted after the list showed it: the delete says so and
// deletes nothing else.
TEST_F(AuditoriaDEPENDENTES3, ARowAlreadyGoneIsToldNotSilentlySkipped) {
  rShowTabelasAUXs();
  ASSERT_TRUE(frmTabelasAUXs);
  TEpcaGRID* g = frmTabelasAUXs->rGrade(QStringLiteral("egCLIENTEs"));
  ASSERT_TRUE(g);
  frmTabelasAUXs->rMostrarGRADE(g);
  frmTabelasAUXs->show();
  ticks(1);
  g->rRefreshATUALIZAR();
  TDBG* d = g->DBG;
  ASSERT_GT(d->model()->rowCount(), 0);
  d->setFocus();
  d->setCurrentIndex(d->model()->index(0, 0));
  sql("DELETE FROM FCLIENTE");
  const FotoBANCO foto = rFotoBANCO();
  usuario.pedidos.clear();
  QTest::mouseClick(g->sbExcluir, Qt::LeftButton);
  ticks(3);
  EXPECT_TRUE(naoEXPLICADAS(foto, {"^FAUTOCOD "}).isEmpty());
  EXPECT_TRUE(usuario.textos().contains(QStringLiteral("NÃO EXISTE MAIS"))) << usuario.textos().toStdString();
}

// ---------------------------------------------------------------------------
// Entry 6 of the drivers' (crews') register, JOAO, and person 6's line in that list,
// PEDRO SOM, share the number; the documents' rows of 57 name the one, those of 58 the
// other, by number and name. Giving one the other's name at any door would make the two
// one on every document row: refused in words, nothing stored.
struct IdentidadeTOMADA {
  const char* Nome;
  const char* Lista;  // the list both are in, its number and name columns
  const char* Numero;
  const char* NomeCOLUNA;
  const char* Cargo;
  QStringList Tabelas;  // the documents' rows that name an entry of the list
  QStringList Menu;
  const char* Entrada;  // the form's name entry; empty: the register's search list
  const char* Carregar;
  const char* NovoNOME;
};
std::ostream& operator<<(std::ostream& o, const IdentidadeTOMADA& c) { return o << c.Nome; }

const QList<IdentidadeTOMADA>& rIdentidadesTOMADAs() {
  static const QStringList motoristas{"fMotoristaPEDI", "fMotoristaORCA"};
  static const QStringList equipes{"fOperadorPEDI", "fEquipeMONTAped", "fEquipeDESMONTAorca"};
  static const QList<IdentidadeTOMADA> casos{
      {"FormularioDeMotoristas", "fMotorista", "NUM_MOTORISTA", "NOME_DO_MOTORISTA", "MOTORISTA", motoristas,
       QStringList{"Util", "Cadastros", "Motoristas"}, "dNOME_DO_MOTORISTA", "6", "PEDRO SOM"},
      {"FormularioDeMaoDeObra", "fEquipe", "NUM_FUNCIONARIO", "NOME_DO_FUNCIONARIO", "OPERADOR", equipes,
       QStringList{"Util", "Cadastros", "Mão de obra externa"}, "dNOME_DO_FUNCIONARIO", "6", "PEDRO SOM"},
      {"PessoaComONomeDoMotorista", "fMotorista", "NUM_MOTORISTA", "NOME_DO_MOTORISTA", "MOTORISTA", motoristas,
       QStringList{"Util", "Cadastros", "Pessoal / equipe"}, "dNOME", "6", "JOAO"},
      {"ListaDeMotoristas", "fMotorista", "NUM_MOTORISTA", "NOME_DO_MOTORISTA", "MOTORISTA", motoristas,
       QStringList{"Util", "Cadastros", "Motoristas"}, "", "JOAO", "PEDRO SOM"},
  };
  return casos;
}

class EntradaCOMidentidadeDEoutra : public AuditoriaDEPENDENTES3,
                                    public ::testing::WithParamInterface<IdentidadeTOMADA> {};

TEST_P(EntradaCOMidentidadeDEoutra, IsRefusedAndNothingIsStored) {
  const IdentidadeTOMADA& c = GetParam();
  rLinhaAUDITORIA(*banco, c.Lista, {{"IDENTIFICADORUNIVERSAL", "REG6"}, {c.Numero, 6}, {c.NomeCOLUNA, "JOAO"}});
  rLinhaAUDITORIA(*banco, "fPessoas",
                  {{"IDENTIFICADORUNIVERSAL", "PES6"},
                   {"NUM_FUNCIONARIO", 6},
                   {"NOME", "PEDRO SOM"},
                   {"CPF", "123.456.789-00"},
                   {"RG", "12.345.678-9"},
                   {"CARGO", QString::fromLatin1(c.Cargo)},
                   {"CADASTRO", QDate(2018, 1, 2)},
                   {"DATA_DE_NASCIMENTO", QDate(1980, 5, 10)}});
  rLinhaAUDITORIA(*banco, c.Lista, {{"IDENTIFICADORUNIVERSAL", "LINHA6"}, {c.Numero, 6}, {c.NomeCOLUNA, "PEDRO SOM"}});
  for (const QString& t : c.Tabelas) {
    const bool pedido = t.endsWith(u"PEDI") || t.endsWith(u"ped");
    for (const auto& [doc, nome] : {std::pair{"57", "JOAO"}, std::pair{"58", "PEDRO SOM"}})
      rLinhaAUDITORIA(*banco, t,
                      {{"IDENTIFICADORUNIVERSAL", QString(pedido ? "PED" : "ORC") + doc},
                       {pedido ? "PEDIDO" : "ORCAMENTO", doc},
                       {c.Numero, 6},
                       {c.NomeCOLUNA, QString::fromLatin1(nome)}});
  }
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  usuario.pedidos.clear();
  if (QString::fromLatin1(c.Entrada).isEmpty()) {
    auto* lista = controleDA<TEpcaGRID>(f, "egPESQUISA");
    ASSERT_TRUE(lista);
    bool editou = true;
    rDigitarNAlista(lista, c.NomeCOLUNA, c.Carregar, c.NomeCOLUNA, c.NovoNOME, &editou);
    ASSERT_FALSE(HasFatalFailure());
    ticks(3);
    if (!editou) {
      // A list that takes no typing is no door.
      fechar(f);
      return;
    }
  } else {
    carregar(f, c.Carregar);
    ASSERT_FALSE(HasFatalFailure());
    auto* nome = controleDA<TDigBASE>(f, c.Entrada);
    ASSERT_TRUE(nome && nome->ME);
    ASSERT_NE(nome->ME->rTexto().trimmed(), QString::fromLatin1(c.NovoNOME));
    digitar(f, c.Entrada, c.NovoNOME);
    salvar(f);
  }
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD "});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
  EXPECT_TRUE(usuario.textos().contains(QStringLiteral("ESSE NÚMERO E ESSE NOME SÃO DE OUTRO")) &&
              usuario.textos().contains(QStringLiteral("NADA FOI SALVO")))
      << usuario.textos().toStdString();
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, EntradaCOMidentidadeDEoutra, ::testing::ValuesIn(rIdentidadesTOMADAs()),
                         [](const ::testing::TestParamInfo<IdentidadeTOMADA>& i) { return std::string(i.param.Nome); });

}  // namespace
