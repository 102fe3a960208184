// What hangs on a record, looked at from outside a second time: the doors the first look
// did not reach (a search list's cell holding a record's number, a person and a driver of
// the drivers' list sharing a number, a schedule renumbered or given another value after
// the user worked on its rows, a group with kits, stock and movements, a lettered copy of
// a quote with crews and operators, another workstation renumbering what this one shows,
// and a table that cannot be read in the middle of a renumbering). Every table is
// compared before and after each action.
#include "app/dependentes.h"
#include "tests/business/auditoria_dependentes.h"
#include "tests/support/digitarlista.h"
#include "tests/support/falhabanco.h"
#include "tests/support/ilegivel.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using namespace auditoriadependentes;

class AuditoriaDEPENDENTES2 : public AuditoriaDEPENDENTES {
protected:
  // Whatever the action did, the database holds one of two pictures: nothing changed, or
  // every row carrying the old value in Coluna carries the new one, none left.
  void moveuTUDOouNADA(const FotoBANCO& Antes, const QString& Coluna, const QString& Velho, const QString& Novo,
                       const QStringList& Proprias) {
    const QStringList restam = comVALOR(Coluna, Velho);
    const QStringList mudancas = naoEXPLICADAS(Antes, {QStringLiteral("^FAUTOCOD ")});
    if (mudancas.isEmpty()) return;  // refused: nothing moved
    EXPECT_EQ(restam, QStringList{}) << "rows left under " << Velho.toStdString() << " while the record moved to "
                                     << Novo.toStdString() << "; boxes: " << usuario.textos().toStdString();
    QStringList explicadas{QStringLiteral(" %1: '?%2'? -> '?%3'?$").arg(Coluna, Velho, Novo),
                           QStringLiteral("^FAUTOCOD ")};
    for (const QString& t : Proprias) explicadas << QStringLiteral("^%1 ").arg(t);
    const QStringList resto = naoEXPLICADAS(Antes, explicadas);
    EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  }
};

// ---------------------------------------------------------------------------
// A register's search list lets every cell be typed over, the record's number among
// them: the hanging rows follow the number, or the cell is refused and nothing moves.
struct CelulaCHAVE {
  const char* Nome;
  QStringList Menu;
  const char* Coluna;  // the list's column, and the hanging rows' column
  const char* Antes;
  const char* Depois;
  std::function<void(BancoDECLARADO&)> Fazer;
  QStringList Proprias;  // the record's own table
};
std::ostream& operator<<(std::ostream& o, const CelulaCHAVE& c) { return o << c.Nome; }

const QList<CelulaCHAVE>& rCelulasCHAVE() {
  static const QList<CelulaCHAVE> casos{
      {"ClienteComOrcamento",
       {"Cadastros", "CLIENTES"},
       "NUM_CLIENTE",
       "7",
       "70",
       [](BancoDECLARADO& B) { rOrcamento120(B); },
       {"FCLIENTE"}},
      {"FornecedorDePedido",
       {"Cadastros", "Fornecedores"},
       "NUM_FORNECEDOR",
       "3",
       "30",
       rPedido57DOorcamento,
       {"FFORNEC"}},
      {"ProdutoDeOrcamento",
       {"Cadastros", "Produtos"},
       "CODIGO",
       "C1",
       "C9",
       [](BancoDECLARADO& B) { rOrcamento120(B); },
       {"FPRODUTO"}},
      {"GrupoDeProdutos",
       {"Util", "Cadastros", "Grupos"},
       "GRUPO",
       "G1",
       "G9",
       [](BancoDECLARADO& B) { rOrcamento120(B); },
       {"FGRUPO"}},
      {"MotoristaDePedido",
       {"Util", "Cadastros", "Motoristas"},
       "NUM_MOTORISTA",
       "2",
       "20",
       rMotorista2DOpedido57,
       {"FMOTORISTA"}},
      {"MaoDeObraDePedido",
       {"Util", "Cadastros", "Mão de obra externa"},
       "NUM_FUNCIONARIO",
       "12",
       "120",
       rEquipe12DOpedido57,
       {"FEQUIPE"}},
      {"CustoComPagamento",
       {"Cadastros", "Contas a PAGAR", "Custo de manutenção dos EQUIPAMENTOS"},
       "NUM_DESPESA",
       "31",
       "310",
       rCusto31PAGOemPARTE,
       {"FPAGAR"}},
  };
  return casos;
}

class CelulaCHAVEdaLISTA : public AuditoriaDEPENDENTES2, public ::testing::WithParamInterface<CelulaCHAVE> {};

TEST_P(CelulaCHAVEdaLISTA, ANumberTypedInTheSearchListTakesEveryHangingRowOrNone) {
  const CelulaCHAVE& c = GetParam();
  c.Fazer(*banco);
  ASSERT_GT(comVALOR(c.Coluna, c.Antes).size(), 1);
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  auto* lista = controleDA<TEpcaGRID>(f, "egPESQUISA");
  ASSERT_TRUE(lista);
  usuario.pedidos.clear();
  bool editou = true;
  rDigitarNAlista(lista, c.Coluna, c.Antes, c.Coluna, c.Depois, &editou);
  ASSERT_FALSE(HasFatalFailure());
  ticks(3);
  moveuTUDOouNADA(foto, c.Coluna, c.Antes, c.Depois, c.Proprias);
  // Refused: the cell took no typing, or the user was told; the list shows the number kept.
  if (naoEXPLICADAS(foto, {QStringLiteral("^FAUTOCOD ")}).isEmpty()) {
    EXPECT_TRUE(!editou || !usuario.textos().isEmpty()) << "the number was refused without a word";
    lista->rRefreshATUALIZAR();
    TDBG* g = lista->DBG;
    QStringList mostrados;
    for (int r = 0; r < g->model()->rowCount(); ++r)
      mostrados << g->model()->index(r, g->rNumCOL(c.Coluna)).data().toString().trimmed();
    EXPECT_TRUE(mostrados.contains(QString::fromLatin1(c.Antes))) << mostrados.join(u' ').toStdString();
  }
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, CelulaCHAVEdaLISTA, ::testing::ValuesIn(rCelulasCHAVE()),
                         [](const ::testing::TestParamInfo<CelulaCHAVE>& i) { return std::string(i.param.Nome); });

// ---------------------------------------------------------------------------
// Person 6 (its line in the drivers' or the crews' list, written before lines carried the
// person's universal key) and entry 6 of that list's own register (another man) share
// the number; the documents' rows of 57 name the registered one, those of 58 the person,
// told apart by the name. One of them is renamed in its own form and then renumbered:
// every document keeps naming the man it named. The person's line is renamed and
// renumbered only with its person: in the list's register it is refused in words.
struct EntradaCOMPARTILHADA {
  const char* Nome;
  const char* Lista;  // the list both are in, its number and name columns
  const char* Numero;
  const char* NomeCOLUNA;
  const char* Cargo;       // the person's job, which puts its line in that list
  const char* Registrado;  // the registered entry's name
  QStringList Tabelas;     // the documents' rows that name an entry of the list
  QStringList Menu;
  const char* EntradaNOME;
  const char* EntradaNUMERO;
  bool RegistradoPRIMEIRO;  // stored before the person's line: the register loads it for 6
  const char* NovoNOME;
  const char* NovoNUMERO;
  const char* Documentos;  // 57's and 58's number in every table, as they must end
};
std::ostream& operator<<(std::ostream& o, const EntradaCOMPARTILHADA& c) { return o << c.Nome; }

const QList<EntradaCOMPARTILHADA>& rEntradasCOMPARTILHADAs() {
  static const QStringList motoristas{"fMotoristaPEDI", "fMotoristaORCA"};
  static const QStringList equipes{"fOperadorPEDI", "fEquipeMONTAped",  "fEquipeDESMONTAped",
                                   "fOperadorORCA", "fEquipeMONTAorca", "fEquipeDESMONTAorca"};
  static const QStringList pessoal{"Util", "Cadastros", "Pessoal / equipe"};
  static const QList<EntradaCOMPARTILHADA> casos{
      {"PessoaRenomeadaERenumerada", "fMotorista", "NUM_MOTORISTA", "NOME_DO_MOTORISTA", "MOTORISTA", "JOAO",
       motoristas, pessoal, "dNOME", "dNUM_FUNCIONARIO", false, "PEDRO SOM JR", "60", "57|6 58|60"},
      {"MotoristaRenomeadoERenumerado", "fMotorista", "NUM_MOTORISTA", "NOME_DO_MOTORISTA", "MOTORISTA", "JOAO",
       motoristas, QStringList{"Util", "Cadastros", "Motoristas"}, "dNOME_DO_MOTORISTA", "dNUM_MOTORISTA", true,
       "JOAO SILVA", "16", "57|16 58|6"},
      {"LinhaDaPessoaNosMotoristas", "fMotorista", "NUM_MOTORISTA", "NOME_DO_MOTORISTA", "MOTORISTA", "JOAO",
       motoristas, QStringList{"Util", "Cadastros", "Motoristas"}, "dNOME_DO_MOTORISTA", "dNUM_MOTORISTA", false,
       "JOAO SILVA", "16", "57|6 58|6"},
      {"OperadorRenomeadoERenumerado", "fEquipe", "NUM_FUNCIONARIO", "NOME_DO_FUNCIONARIO", "OPERADOR", "SOM TERCEIRO",
       equipes, pessoal, "dNOME", "dNUM_FUNCIONARIO", false, "PEDRO SOM JR", "60", "57|6 58|60"},
      {"MaoDeObraRenomeadaERenumerada", "fEquipe", "NUM_FUNCIONARIO", "NOME_DO_FUNCIONARIO", "OPERADOR", "SOM TERCEIRO",
       equipes, QStringList{"Util", "Cadastros", "Mão de obra externa"}, "dNOME_DO_FUNCIONARIO", "dNUM_FUNCIONARIO",
       true, "SOM TERCEIRO LTDA", "16", "57|16 58|6"},
      {"LinhaDaPessoaNaMaoDeObra", "fEquipe", "NUM_FUNCIONARIO", "NOME_DO_FUNCIONARIO", "OPERADOR", "SOM TERCEIRO",
       equipes, QStringList{"Util", "Cadastros", "Mão de obra externa"}, "dNOME_DO_FUNCIONARIO", "dNUM_FUNCIONARIO",
       false, "SOM TERCEIRO LTDA", "16", "57|6 58|6"},
  };
  return casos;
}

class MotoristaDEdois : public AuditoriaDEPENDENTES2, public ::testing::WithParamInterface<EntradaCOMPARTILHADA> {
protected:
  QString documentos(const EntradaCOMPARTILHADA& c) {
    QStringList r;
    for (const QString& t : c.Tabelas) {
      const QString doc =
          t.endsWith(u"PEDI") || t.endsWith(u"ped") ? QStringLiteral("PEDIDO") : QStringLiteral("ORCAMENTO");
      r << t + u':' + linhas(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY 1").arg(doc, c.Numero, t)).join(u' ');
    }
    return r.join(u'\n');
  }
};

TEST_P(MotoristaDEdois, ADriverRenamedThenRenumberedKeepsEveryOrderOnItsMan) {
  const EntradaCOMPARTILHADA& c = GetParam();
  const QVariantMap registrado{
      {"IDENTIFICADORUNIVERSAL", "REG6"}, {c.Numero, 6}, {c.NomeCOLUNA, QString::fromLatin1(c.Registrado)}};
  if (c.RegistradoPRIMEIRO) rLinhaAUDITORIA(*banco, c.Lista, registrado);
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
  if (!c.RegistradoPRIMEIRO) rLinhaAUDITORIA(*banco, c.Lista, registrado);
  for (const QString& t : c.Tabelas) {
    const bool pedido = t.endsWith(u"PEDI") || t.endsWith(u"ped");
    for (const auto& [doc, nome] : {std::pair{"57", c.Registrado}, std::pair{"58", "PEDRO SOM"}})
      rLinhaAUDITORIA(*banco, t,
                      {{"IDENTIFICADORUNIVERSAL", QString(pedido ? "PED" : "ORC") + doc},
                       {pedido ? "PEDIDO" : "ORCAMENTO", doc},
                       {c.Numero, 6},
                       {c.NomeCOLUNA, QString::fromLatin1(nome)}});
  }
  QStringList esperado;
  for (const QString& t : c.Tabelas) esperado << t + u':' + QString::fromLatin1(c.Documentos);
  const bool daPESSOA = !c.RegistradoPRIMEIRO && !c.Menu.contains(QStringLiteral("Pessoal / equipe"));
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  carregar(f, "6");
  ASSERT_FALSE(HasFatalFailure());
  auto* nome = controleDA<TDigBASE>(f, c.EntradaNOME);
  ASSERT_TRUE(nome && nome->ME);
  // The register loads, of the two entries numbered 6, the one stored first.
  if (!c.Menu.contains(QStringLiteral("Pessoal / equipe")))
    ASSERT_EQ(nome->ME->rTexto().trimmed(), daPESSOA ? QStringLiteral("PEDRO SOM") : QString::fromLatin1(c.Registrado));
  usuario.pedidos.clear();
  digitar(f, c.EntradaNOME, c.NovoNOME);
  salvar(f);
  const QString renomeado = documentos(c);
  carregar(f, "6");
  ASSERT_FALSE(HasFatalFailure());
  digitar(f, c.EntradaNUMERO, c.NovoNUMERO);
  salvar(f);
  EXPECT_EQ(documentos(c), esperado.join(u'\n'))
      << "after the rename:\n"
      << renomeado.toStdString() << "\n"
      << linhas(QStringLiteral("SELECT %1, %2, IDENTIFICADORUNIVERSAL FROM %3 ORDER BY 1")
                    .arg(c.Numero, c.NomeCOLUNA, c.Lista))
             .join(u' ')
             .toStdString()
      << "\n"
      << usuario.textos().toStdString();
  if (daPESSOA) {
    // Refused in words; the line still the person's, under its number and name.
    EXPECT_TRUE(usuario.textos().contains(QStringLiteral("NADA FOI SALVO"))) << usuario.textos().toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT %1, %2 FROM %3 WHERE IDENTIFICADORUNIVERSAL = 'LINHA6'")
                         .arg(c.Numero, c.NomeCOLUNA, c.Lista)),
              QStringList{QStringLiteral("6|PEDRO SOM")});
  }
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, MotoristaDEdois, ::testing::ValuesIn(rEntradasCOMPARTILHADAs()),
                         [](const ::testing::TestParamInfo<EntradaCOMPARTILHADA>& i) {
                           return std::string(i.param.Nome);
                         });

// ---------------------------------------------------------------------------
// A schedule whose first month the user numbered, noted and half paid, changed in its
// form and saved, then saved again unchanged: the worked row stays as it was, every due
// date is owed once, no payment is left of no account.
struct ProgramacaoMUDADA {
  const char* Nome;
  std::function<void(AuditoriaDEPENDENTES2&, QWidget*)> Mudar;
  const char* Numero;  // the schedule's number afterwards
  const char* Valor;   // the open rows' value afterwards
};
std::ostream& operator<<(std::ostream& o, const ProgramacaoMUDADA& c) { return o << c.Nome; }

class ProgramacaoTRABALHADAmudada : public AuditoriaDEPENDENTES2,
                                    public ::testing::WithParamInterface<ProgramacaoMUDADA> {
public:
  void digitarNA(QWidget* F, const char* Entrada, const char* Texto) { digitar(F, Entrada, Texto); }
};

const QList<ProgramacaoMUDADA>& rProgramacoesMUDADAs() {
  static const QList<ProgramacaoMUDADA> casos{
      {"Renumerada",
       [](AuditoriaDEPENDENTES2& t, QWidget* f) {
         static_cast<ProgramacaoTRABALHADAmudada&>(t).digitarNA(f, "dNUM_Programacao", "10");
       },
       "10", "100"},
      {"OutroValor",
       [](AuditoriaDEPENDENTES2& t, QWidget* f) {
         static_cast<ProgramacaoTRABALHADAmudada&>(t).digitarNA(f, "dVALOR", "120,00");
       },
       "1", "120"},
      {"RenumeradaEOutroValor",
       [](AuditoriaDEPENDENTES2& t, QWidget* f) {
         static_cast<ProgramacaoTRABALHADAmudada&>(t).digitarNA(f, "dNUM_Programacao", "10");
         static_cast<ProgramacaoTRABALHADAmudada&>(t).digitarNA(f, "dVALOR", "120,00");
       },
       "10", "120"},
  };
  return casos;
}

TEST_P(ProgramacaoTRABALHADAmudada, TheWorkedRowStaysAndEachDueDateIsOwedOnce) {
  const ProgramacaoMUDADA& c = GetParam();
  rProgramacaoTRABALHADA(*banco);
  const QStringList trabalhada = linhas(
      "SELECT IDENTIFICADORUNIVERSAL, NUM_DESPESA, OBSERVACAO, VALOR, VENCIMENTO FROM FPAGAR WHERE "
      "NUM_DESPESA = 70");
  const QStringList pagamentos = linhas("SELECT NUM_DESPESA, VALOR, PAGO FROM FSUBPAGAR");
  QWidget* f = abrir(kPROGRAMACAOpagar);
  ASSERT_TRUE(f);
  carregar(f, "1");
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  c.Mudar(*this, f);
  salvar(f);
  const QString depois1 =
      linhas("SELECT NUM_PROGRAMACAO, NUM_DESPESA, VENCIMENTO, VALOR FROM FPAGAR ORDER BY 3, 2").join(u' ');
  salvar(f);  // saved again unchanged: generated again
  const QString depois2 =
      linhas("SELECT NUM_PROGRAMACAO, NUM_DESPESA, VENCIMENTO, VALOR FROM FPAGAR ORDER BY 3, 2").join(u' ');
  EXPECT_EQ(depois2, depois1) << "a second save changed the rows; boxes: " << usuario.textos().toStdString();
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, NUM_DESPESA, OBSERVACAO, VALOR, VENCIMENTO FROM FPAGAR WHERE "
                   "NUM_DESPESA = 70"),
            trabalhada);
  EXPECT_EQ(linhas("SELECT NUM_DESPESA, VALOR, PAGO FROM FSUBPAGAR"), pagamentos);
  EXPECT_EQ(linhas("SELECT DISTINCT NUM_PROGRAMACAO FROM FPAGAR"), QStringList{QString::fromLatin1(c.Numero)})
      << depois2.toStdString();
  EXPECT_EQ(um("SELECT COUNT(*) FROM FPROGPAG"), "1");
  for (const QString& d : linhas("SELECT VENCIMENTO, COUNT(*) FROM FPAGAR GROUP BY VENCIMENTO"))
    EXPECT_EQ(d.section(u'|', 1), QStringLiteral("1")) << "owed more than once: " << d.toStdString() << "\n"
                                                       << depois2.toStdString();
  for (const QString& v : linhas("SELECT VALOR FROM FPAGAR WHERE NUM_DESPESA IS NULL"))
    EXPECT_TRUE(rMesmoVALORchave(v, QString::fromLatin1(c.Valor))) << v.toStdString();
  EXPECT_EQ(um("SELECT COUNT(*) FROM FSUBPAGAR S WHERE NOT EXISTS (SELECT 1 FROM FPAGAR P WHERE P.NUM_DESPESA = "
               "S.NUM_DESPESA AND P.NUM_PROGRAMACAO = S.NUM_PROGRAMACAO)"),
            "0")
      << "payments of no account of the schedule";
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, ProgramacaoTRABALHADAmudada, ::testing::ValuesIn(rProgramacoesMUDADAs()),
                         [](const ::testing::TestParamInfo<ProgramacaoMUDADA>& i) {
                           return std::string(i.param.Nome);
                         });

// ---------------------------------------------------------------------------
// Group G1 renamed G9 when a kit holds its product, the product has stock by day, stock
// movements and a maintenance cost: every row naming G1 names G9, none left.
TEST_F(AuditoriaDEPENDENTES2, AGroupRenamedTakesItsKitsStockAndMovements) {
  rOrcamento120(*banco);
  sql("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, "
      "MINIMO, VERIFICARESTOQUE, UNIDADE) VALUES ('PRO2', 2, 'G1', 'KIT1', 'KIT SOM', 1, 50, 0, 'N', 'UN')");
  rLinhaAUDITORIA(*banco, "fItensPR",
                  {{"IDENTIFICADORUNIVERSAL", "PRO2"},
                   {"NUM_PRODUTO", 2},
                   {"GRUPO", "G1"},
                   {"CODIGO", "C1"},
                   {"DESCRICAO", "CAIXA"},
                   {"QUANTIDADE", 2}});
  for (const char* t : {"fEstoque", "fEntraPR", "fSaidaPR", "fMovProd"})
    if (rUTILcampoEXISTE(QString::fromLatin1(t), QStringLiteral("GRUPO")))
      rLinhaAUDITORIA(*banco, t, {{"IDENTIFICADORUNIVERSAL", QString("E") + t}, {"GRUPO", "G1"}, {"CODIGO", "C1"}});
  rCusto31PAGOemPARTE(*banco);
  const QStringList antes = comVALOR("GRUPO", "G1");
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir({"Util", "Cadastros", "Grupos"});
  ASSERT_TRUE(f);
  carregar(f, "1");
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  digitar(f, "dGRUPO", "G9");
  salvar(f);
  EXPECT_EQ(comVALOR("GRUPO", "G9"), antes) << usuario.textos().toStdString();
  EXPECT_EQ(comVALOR("GRUPO", "G1"), QStringList{});
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD ", "^FGRUPO ", " GRUPO: 'G1' -> 'G9'$"});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  fechar(f);
}

// ---------------------------------------------------------------------------
// Quote 120 with sub-items, an address, operators, assembly and disassembly crews,
// saved as a lettered copy: the copy holds every row of it, the quote keeps its own.
TEST_F(AuditoriaDEPENDENTES2, ALetteredCopyTakesTheQuotesCrewsOperatorsAndAddress) {
  rOrcamento120(*banco);
  const QVariantMap orc{{"IDENTIFICADORUNIVERSAL", "ORC120"}, {"ORCAMENTO", "120"}};
  const auto com = [&orc](QVariantMap m) {
    for (auto i = orc.cbegin(); i != orc.cend(); ++i) m.insert(i.key(), i.value());
    return m;
  };
  rLinhaAUDITORIA(*banco, "fSIOrca", com({{"GRUPO", "G1"}, {"CODIGO", "C1"}, {"QUANTIDADE", 1}}));
  rLinhaAUDITORIA(*banco, "fEndORCA", com({{"RUA", "RUA DO EVENTO, 5"}}));
  for (const char* t : {"fOperadorORCA", "fEquipeMONTAorca", "fEquipeDESMONTAorca"})
    rLinhaAUDITORIA(*banco, t, com({{"NUM_FUNCIONARIO", 12}, {"NOME_DO_FUNCIONARIO", "SOM TERCEIRO"}}));
  copiarORCAMENTO120({"FORCA", "FIORCA", "FSIORCA", "FORCAREC", "FENDORCA", "FOPERADORORCA", "FEQUIPEMONTAORCA",
                      "FEQUIPEDESMONTAORCA"});
}

// ---------------------------------------------------------------------------
// An approved quote renumbered (120 → 1200), then its order 57 deleted in "Gerencia de
// pedidos": the order goes with every row of its own; the quote keeps all of its rows.
TEST_F(AuditoriaDEPENDENTES2, AnApprovedQuoteRenumberedThenItsOrderDeleted) {
  rOrcamento120(*banco, {{"PEDIDO", "57"}, {"GEROU_OUTRO_DOC", "S"}});
  rPedido57DOorcamento(*banco);
  QWidget* orc = abrir({"Cadastros", "Orçamentos"});
  ASSERT_TRUE(orc);
  carregar(orc, "120");
  ASSERT_FALSE(HasFatalFailure());
  digitar(orc, "dOrcamento", "1200");
  salvar(orc);
  fechar(orc);
  ASSERT_EQ(linhas("SELECT ORCAMENTO FROM FPEDI"), QStringList{"1200"}) << usuario.textos().toStdString();
  const QStringList orcamento = linhas(
      "SELECT 'C', ORCAMENTO, PEDIDO FROM FORCA UNION ALL SELECT 'I', ORCAMENTO, CODIGO FROM FIORCA UNION ALL "
      "SELECT 'R', ORCAMENTO, PARCELA FROM FORCAREC");
  QWidget* f = abrir({"Cadastros", "Gerencia de pedidos"});
  ASSERT_TRUE(f);
  carregar(f, "57");
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  excluir(f);
  EXPECT_EQ(comVALOR("PEDIDO", "57"), QStringList{"FORCA=1"}) << usuario.textos().toStdString();
  EXPECT_EQ(linhas("SELECT 'C', ORCAMENTO, PEDIDO FROM FORCA UNION ALL SELECT 'I', ORCAMENTO, CODIGO FROM FIORCA "
                   "UNION ALL SELECT 'R', ORCAMENTO, PARCELA FROM FORCAREC"),
            orcamento);
  fechar(f);
}

// ---------------------------------------------------------------------------
// Client 7 loaded on this workstation; another workstation renumbers it 70 (its quote
// with it). This one then types a phone and saves: client 7 does not come back beside
// 70, nor does 70 lose what the other workstation stored.
TEST_F(AuditoriaDEPENDENTES2, AClientRenumberedOnAnotherWorkstationIsNotBroughtBackBySaving) {
  rOrcamento120(*banco);
  QWidget* f = abrir({"Cadastros", "CLIENTES"});
  ASSERT_TRUE(f);
  carregar(f, "7");
  ASSERT_FALSE(HasFatalFailure());
  {
    QSqlDatabase outra = QSqlDatabase::cloneDatabase(rConexaoSERVIDOR(1), QStringLiteral("outraESTACAOaud2"));
    ASSERT_TRUE(outra.open());
    QSqlQuery q(outra);
    for (const char* s : {"UPDATE FCLIENTE SET NUM_CLIENTE = 70 WHERE NUM_CLIENTE = 7",
                          "UPDATE FORCA SET NUM_CLIENTE = 70 WHERE NUM_CLIENTE = 7",
                          "UPDATE FIORCA SET NUM_CLIENTE = 70 WHERE NUM_CLIENTE = 7",
                          "UPDATE FORCAREC SET NUM_CLIENTE = 70 WHERE NUM_CLIENTE = 7"})
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s;
    outra.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("outraESTACAOaud2"));
  const FotoBANCO foto = rFotoBANCO();
  usuario.pedidos.clear();
  digitar(f, "dRaz_Social", "FESTAS LTDA ME");
  salvar(f);
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE FROM FCLIENTE"), QStringList{"70"}) << usuario.textos().toStdString();
  EXPECT_EQ(comVALOR("NUM_CLIENTE", "7"), QStringList{});
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD ", "^FCLIENTE .* RAZ_SOCIAL: "});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  fechar(f);
}

// ---------------------------------------------------------------------------
// An order renumbered (57 → 570) while one of its hanging tables cannot be read:
// nothing moves, the order keeps its number, and the user is told.
struct RenumeroILEGIVEL {
  const char* Nome;
  QStringList Menu;
  const char* Tabela;
};
std::ostream& operator<<(std::ostream& o, const RenumeroILEGIVEL& c) { return o << c.Nome; }

class RenumeroCOMtabelaILEGIVEL : public AuditoriaDEPENDENTES2,
                                  public ::testing::WithParamInterface<RenumeroILEGIVEL> {};

TEST_P(RenumeroCOMtabelaILEGIVEL, NothingMovesAndTheUserIsTold) {
  const RenumeroILEGIVEL& c = GetParam();
  rOrcamento120(*banco, {{"PEDIDO", "57"}, {"GEROU_OUTRO_DOC", "S"}});
  rMotorista2DOpedido57(*banco);
  rLinhaAUDITORIA(*banco, "fSubRECEBER",
                  {{"IDENTIFICADORUNIVERSAL", "PED57"},
                   {"PEDIDO", "57"},
                   {"PARCELA", "57-1"},
                   {"NUM_CLIENTE", 7},
                   {"RECEBIDO", "S"},
                   {"VALOR", 5.0}});
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  carregar(f, "57");
  ASSERT_FALSE(HasFatalFailure());
  const FotoBANCO foto = rFotoBANCO();
  FalhaBANCO falha(banco->arquivo());
  QString erro;
  ASSERT_TRUE(rTornarILEGIVEL(falha.Banco(), QString::fromLatin1(c.Tabela), &erro)) << erro.toStdString();
  usuario.pedidos.clear();
  digitar(f, "dPEDIDO", "570");
  salvar(f);
  ASSERT_TRUE(rTornarLEGIVEL(falha.Banco(), QString::fromLatin1(c.Tabela), &erro)) << erro.toStdString();
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD "});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  EXPECT_FALSE(usuario.textos().isEmpty()) << "the user is told";
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(
    Auditoria, RenumeroCOMtabelaILEGIVEL,
    ::testing::Values(RenumeroILEGIVEL{"GerenciaMotoristas", {"Cadastros", "Gerencia de pedidos"}, "FMOTORISTAPEDI"},
                      RenumeroILEGIVEL{"GerenciaRecebimentos", {"Cadastros", "Gerencia de pedidos"}, "FSUBRECEBER"},
                      RenumeroILEGIVEL{
                          "OperacionalRecebimentos", {"Cadastros", "Gerencia operacional"}, "FSUBRECEBER"}),
    [](const ::testing::TestParamInfo<RenumeroILEGIVEL>& i) { return std::string(i.param.Nome); });

}  // namespace
