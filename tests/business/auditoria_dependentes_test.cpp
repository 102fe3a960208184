// What hangs on a record, looked at from outside: every kind of record the forms number,
// renumber, delete or generate rows for, with its hanging rows in the states the user
// leaves them (open, numbered, noted, part paid, received), through the forms opened from
// the main menu and driven by their own widgets. Every table of the database is compared
// before and after each action: only what the action explains may differ.
#include "tests/business/auditoria_dependentes.h"

namespace {
using namespace auditoriadependentes;
}  // namespace

namespace {

// A renumbering through a register's form: the record loaded by its number, its number
// typed over and saved with the bar's button.
struct RenumeroAUDITORIA {
  const char* Nome;
  QStringList Menu;
  const char* Carregar;  // what the quick search is given
  const char* Entrada;   // the entry typed over
  const char* Coluna;    // the column the hanging rows carry it in
  const char* Antes;
  const char* Depois;
  std::function<void(BancoDECLARADO&)> Fazer;
  // The record's own tables: whatever the save of the record itself writes there.
  QStringList Proprias;
  // Further differences the save explains (patterns of rMudancasBANCO's lines).
  QStringList Explicadas = {};
};

std::ostream& operator<<(std::ostream& o, const RenumeroAUDITORIA& c) { return o << c.Nome; }

const QList<RenumeroAUDITORIA>& rRenumeros() {
  static const QList<RenumeroAUDITORIA> casos{
      // The quote's instalments carry the client's number as its items do.
      {"ClienteComParcelasDeOrcamento",
       {"Cadastros", "CLIENTES"},
       "7",
       "dNUM_Cliente",
       "NUM_CLIENTE",
       "7",
       "70",
       [](BancoDECLARADO& B) { rOrcamento120(B); },
       {"FCLIENTE"}},
      // An approved quote's number is the history of the order made from it, in each of
      // the order's rows that the approval copied.
      {"OrcamentoAprovado",
       {"Cadastros", "Orçamentos"},
       "120",
       "dOrcamento",
       "ORCAMENTO",
       "120",
       "1200",
       [](BancoDECLARADO& B) {
         rOrcamento120(B, {{"PEDIDO", "57"}, {"GEROU_OUTRO_DOC", "S"}});
         rPedido57DOorcamento(B);
       },
       {"FORCA", "FIORCA", "FORCAREC"}},
      // The items and supplier rows of documents carry the product's number beside its code.
      {"ProdutoNumero",
       {"Cadastros", "Produtos"},
       "1",
       "dNUM_PRODUTO",
       "NUM_PRODUTO",
       "1",
       "11",
       [](BancoDECLARADO& B) {
         rOrcamento120(B, {{"PEDIDO", "57"}, {"GEROU_OUTRO_DOC", "S"}});
         rPedido57DOorcamento(B);
       },
       {"FPRODUTO", "FFOTOPR", "FPRECOPR"}},
      // The supplier rows of documents and the payables carry the supplier's number.
      {"Fornecedor",
       {"Cadastros", "Fornecedores"},
       "3",
       "dNUM_Fornecedor",
       "NUM_FORNECEDOR",
       "3",
       "30",
       [](BancoDECLARADO& B) {
         rOrcamento120(B, {{"PEDIDO", "57"}, {"GEROU_OUTRO_DOC", "S"}});
         rPedido57DOorcamento(B);
         rLinhaAUDITORIA(B, "fPagar",
                         {{"IDENTIFICADORUNIVERSAL", "PED57"},
                          {"PEDIDO", "57"},
                          {"NUM_FORNECEDOR", 3},
                          {"NUM_DESPESA", 71},
                          {"RAZ_SOCIAL", "LOCA SOM"},
                          {"VALOR", 5.0}});
       },
       {"FFORNEC"}},
      // The products of a group carry its name.
      {"Grupo",
       {"Util", "Cadastros", "Grupos"},
       "1",
       "dGRUPO",
       "GRUPO",
       "G1",
       "G9",
       [](BancoDECLARADO& B) { rOrcamento120(B); },
       {"FGRUPO"}},
      // The drivers of quotes and orders carry the driver's number.
      {"Motorista",
       {"Util", "Cadastros", "Motoristas"},
       "2",
       "dNUM_MOTORISTA",
       "NUM_MOTORISTA",
       "2",
       "20",
       rMotorista2DOpedido57,
       {"FMOTORISTA"}},
      // The payables a schedule generated (day 10 from 01/03/2018, two months more) carry
      // its number; generated before their due date was written as their origin, they are
      // given it.
      {"ProgramacaoAPagar",
       {"Cadastros", "Contas a PAGAR", "Programação de contas a PAGAR"},
       "1",
       "dNUM_Programacao",
       "NUM_PROGRAMACAO",
       "1",
       "10",
       [](BancoDECLARADO& B) { rProgramacaoGERADA(B, true, 2, kTRESmeses); },
       {"FPROGPAG"},
       {"^FPAGAR .* IDENTIFICADORORIGEM: <null> -> 'V\\|2018-0[345]-10'$"}},
      // The receivables' twin.
      {"ProgramacaoAReceber",
       {"Cadastros", "Contas a RECEBER", "Programação de contas a RECEBER"},
       "2",
       "dNUM_Programacao",
       "NUM_PROGRAMACAO",
       "2",
       "20",
       [](BancoDECLARADO& B) { rProgramacaoGERADA(B, false, 2, kTRESmeses); },
       {"FPROGREC"},
       {"^FRECEBER .* IDENTIFICADORORIGEM: <null> -> 'V\\|2018-0[345]-10'$"}},
      // The orders' crews carry an outside crew's number.
      {"MaoDeObraExterna",
       {"Util", "Cadastros", "Mão de obra externa"},
       "12",
       "dNUM_FUNCIONARIO",
       "NUM_FUNCIONARIO",
       "12",
       "120",
       rEquipe12DOpedido57,
       {"FEQUIPE"}},
      // A maintenance cost's payments carry its number.
      {"CustoDeManutencao",
       {"Cadastros", "Contas a PAGAR", "Custo de manutenção dos EQUIPAMENTOS"},
       "31",
       "dNUM_DESPESA",
       "NUM_DESPESA",
       "31",
       "310",
       rCusto31PAGOemPARTE,
       {"FPAGAR"}},
      // A user's rights carry its name.
      {"Usuario",
       {"Util", "Senhas", "Cadastrar SENHAs / USUARIO"},
       "6",
       "dUsuario",
       "USUARIO",
       "RITA",
       "RITA2",
       rUsuarioRITA,
       {"FSENHA"}},
  };
  return casos;
}

class RenumeroDEPENDENTES : public AuditoriaDEPENDENTES, public ::testing::WithParamInterface<RenumeroAUDITORIA> {};

// Every row that carried the old number carries the new one, with its other values; none
// is left, none copied; nothing else moves but the record's own row.
TEST_P(RenumeroDEPENDENTES, EveryHangingRowFollowsTheNumber) {
  const RenumeroAUDITORIA& c = GetParam();
  c.Fazer(*banco);
  const QStringList antes = comVALOR(c.Coluna, c.Antes);
  ASSERT_FALSE(antes.isEmpty());
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  carregar(f, c.Carregar);
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  digitar(f, c.Entrada, c.Depois);
  salvar(f);
  QStringList explicadas{QStringLiteral(" %1: '?%2'? -> '?%3'?$").arg(c.Coluna, c.Antes, c.Depois),
                         QStringLiteral(" PARCELA: '%1-(\\d+)' -> '%2-\\1'$").arg(c.Antes, c.Depois),
                         QStringLiteral("^FAUTOCOD ")};
  for (const QString& t : c.Proprias) explicadas << QStringLiteral("^%1 ").arg(t);
  explicadas += c.Explicadas;
  const QStringList resto = naoEXPLICADAS(foto, explicadas);
  const QStringList depois = comVALOR(c.Coluna, c.Depois);
  QStringList esperado = antes;
  esperado.removeIf([&](const QString& t) { return c.Proprias.contains(t.section(u'=', 0, 0)); });
  QStringList seguiram = depois;
  seguiram.removeIf([&](const QString& t) { return c.Proprias.contains(t.section(u'=', 0, 0)); });
  EXPECT_EQ(seguiram, esperado) << "rows under " << c.Depois << " (boxes: " << usuario.textos().toStdString() << ")";
  EXPECT_EQ(comVALOR(c.Coluna, c.Antes), QStringList{}) << "rows left under " << c.Antes;
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, RenumeroDEPENDENTES, ::testing::ValuesIn(rRenumeros()),
                         [](const ::testing::TestParamInfo<RenumeroAUDITORIA>& i) {
                           return std::string(i.param.Nome);
                         });

}  // namespace

namespace {

// A schedule saved unchanged writes its open rows again; the one the user numbered, noted
// (and half paid) is the user's work: it stays the row it was, and its due date is owed
// once.
struct RegeracaoAUDITORIA {
  const char* Nome;
  QStringList Menu;
  const char* Carregar;
  std::function<void(BancoDECLARADO&)> Fazer;
  const char* Trabalhada;  // the worked row, as it must stay
  const char* Datas;       // each due date with the rows owing it
  const char* Orfaos;      // sub-rows of no account
};
std::ostream& operator<<(std::ostream& o, const RegeracaoAUDITORIA& c) { return o << c.Nome; }

const QList<RegeracaoAUDITORIA>& rRegeracoes() {
  static const QList<RegeracaoAUDITORIA> casos{
      {"ProgramacaoAPagar", kPROGRAMACAOpagar, "1", rProgramacaoTRABALHADA,
       "SELECT IDENTIFICADORUNIVERSAL, OBSERVACAO, VENCIMENTO FROM FPAGAR WHERE NUM_DESPESA = 70",
       "SELECT VENCIMENTO, COUNT(*) FROM FPAGAR WHERE NUM_PROGRAMACAO = 1 GROUP BY VENCIMENTO",
       "SELECT COUNT(*) FROM FSUBPAGAR S WHERE NOT EXISTS (SELECT 1 FROM FPAGAR P WHERE P.NUM_DESPESA = "
       "S.NUM_DESPESA)"},
      {"ProgramacaoAReceber",
       {"Cadastros", "Contas a RECEBER", "Programação de contas a RECEBER"},
       "2",
       rProgramacaoRECEBERtrabalhada,
       "SELECT IDENTIFICADORUNIVERSAL, OBSERVACAO, VENCIMENTO FROM FRECEBER WHERE NUM_RECEITA = 80",
       "SELECT VENCIMENTO, COUNT(*) FROM FRECEBER WHERE NUM_PROGRAMACAO = 2 GROUP BY VENCIMENTO",
       "SELECT 0 FROM RDB$DATABASE"},
  };
  return casos;
}

class RegeracaoDEPENDENTES : public AuditoriaDEPENDENTES, public ::testing::WithParamInterface<RegeracaoAUDITORIA> {};

TEST_P(RegeracaoDEPENDENTES, AScheduleSavedKeepsTheRowTheUserWorkedOn) {
  const RegeracaoAUDITORIA& c = GetParam();
  c.Fazer(*banco);
  const QStringList trabalhada = linhas(QString::fromLatin1(c.Trabalhada));
  ASSERT_EQ(trabalhada.size(), 1);
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  carregar(f, c.Carregar);
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  salvar(f);
  EXPECT_EQ(linhas(QString::fromLatin1(c.Trabalhada)), trabalhada) << "the row the user numbered and noted";
  for (const QString& d : linhas(QString::fromLatin1(c.Datas)))
    EXPECT_EQ(d.section(u'|', 1), QStringLiteral("1")) << "owed more than once: " << d.toStdString();
  EXPECT_EQ(um(QString::fromLatin1(c.Orfaos)), "0") << "sub-rows of no account";
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, RegeracaoDEPENDENTES, ::testing::ValuesIn(rRegeracoes()),
                         [](const ::testing::TestParamInfo<RegeracaoAUDITORIA>& i) {
                           return std::string(i.param.Nome);
                         });

// Deletes of records whose rows others name, through their own forms: refused in words,
// nothing deleted (or, for the schedule, what the user worked on kept and told).
struct ExclusaoAUDITORIA {
  const char* Nome;
  QStringList Menu;
  const char* Carregar;
  std::function<void(BancoDECLARADO&)> Fazer;
  const char* Guardado;  // a select whose answer must not change
  // Deleted from the search list (its row, or every row of its key) instead of the bar.
  enum { Barra, Linha, Todas } Por = Barra;
};
std::ostream& operator<<(std::ostream& o, const ExclusaoAUDITORIA& c) { return o << c.Nome; }

const QList<ExclusaoAUDITORIA>& rExclusoes() {
  static const QList<ExclusaoAUDITORIA> casos{
      {"ClienteComOrcamento",
       {"Cadastros", "CLIENTES"},
       "7",
       [](BancoDECLARADO& B) { rOrcamento120(B); },
       "SELECT NUM_CLIENTE FROM FCLIENTE"},
      {"ProgramacaoComContaTrabalhada", kPROGRAMACAOpagar, "1", rProgramacaoTRABALHADA,
       "SELECT IDENTIFICADORUNIVERSAL, OBSERVACAO FROM FPAGAR WHERE NUM_DESPESA = 70"},
      {"GrupoComProdutos",
       {"Util", "Cadastros", "Grupos"},
       "1",
       [](BancoDECLARADO& B) { rOrcamento120(B); },
       "SELECT GRUPO FROM FGRUPO"},
      {"MotoristaDePedido",
       {"Util", "Cadastros", "Motoristas"},
       "2",
       rMotorista2DOpedido57,
       "SELECT NUM_MOTORISTA, NOME_DO_MOTORISTA FROM FMOTORISTA"},
      {"MotoristaDePedidoPelaLista",
       {"Util", "Cadastros", "Motoristas"},
       "2",
       rMotorista2DOpedido57,
       "SELECT NUM_MOTORISTA, NOME_DO_MOTORISTA FROM FMOTORISTA",
       ExclusaoAUDITORIA::Linha},
      {"MotoristaDePedidoPelaListaTodos",
       {"Util", "Cadastros", "Motoristas"},
       "2",
       rMotorista2DOpedido57,
       "SELECT NUM_MOTORISTA, NOME_DO_MOTORISTA FROM FMOTORISTA",
       ExclusaoAUDITORIA::Todas},
      {"MaoDeObraDePedido",
       {"Util", "Cadastros", "Mão de obra externa"},
       "12",
       rEquipe12DOpedido57,
       "SELECT NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO FROM FEQUIPE"},
      // A person is named by the orders through its line in the drivers' list.
      {"PessoaMotoristaDePedido",
       {"Util", "Cadastros", "Pessoal / equipe"},
       "6",
       [](BancoDECLARADO& B) {
         rPessoa6MOTORISTA(B);
         rPedido57DOorcamento(B);
         rLinhaAUDITORIA(B, "fMotoristaPEDI",
                         {{"IDENTIFICADORUNIVERSAL", "PED57"},
                          {"PEDIDO", "57"},
                          {"NUM_MOTORISTA", 6},
                          {"NOME_DO_MOTORISTA", "PEDRO SOM"}});
       },
       "SELECT NUM_FUNCIONARIO FROM FPESSOAS UNION ALL SELECT NUM_MOTORISTA FROM FMOTORISTA"},
      {"ProgramacaoAReceberComContaTrabalhada",
       {"Cadastros", "Contas a RECEBER", "Programação de contas a RECEBER"},
       "2",
       rProgramacaoRECEBERtrabalhada,
       "SELECT IDENTIFICADORUNIVERSAL, OBSERVACAO FROM FRECEBER WHERE NUM_RECEITA = 80"},
  };
  return casos;
}

class ExclusaoDEPENDENTES : public AuditoriaDEPENDENTES, public ::testing::WithParamInterface<ExclusaoAUDITORIA> {};

TEST_P(ExclusaoDEPENDENTES, ADeleteThatWouldTakeWhatOthersNameIsRefusedInWords) {
  const ExclusaoAUDITORIA& c = GetParam();
  c.Fazer(*banco);
  const QStringList guardado = linhas(QString::fromLatin1(c.Guardado));
  ASSERT_FALSE(guardado.isEmpty());
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  carregar(f, c.Carregar);
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  if (c.Por == ExclusaoAUDITORIA::Barra) {
    excluir(f);
  } else {
    auto* lista = controleDA<TEpcaGRID>(f, "egPESQUISA");
    ASSERT_TRUE(lista);
    (c.Por == ExclusaoAUDITORIA::Linha ? lista->sbExcluir : lista->sbExcluirALL)->click();
    ticks(3);
  }
  EXPECT_EQ(linhas(QString::fromLatin1(c.Guardado)), guardado) << usuario.textos().toStdString();
  EXPECT_TRUE(usuario.textos().contains(QStringLiteral("NÃO  PODE  SER  EXCLUÍDO").simplified()))
      << usuario.textos().toStdString();
  const QStringList resto = naoEXPLICADAS(foto, {});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, ExclusaoDEPENDENTES, ::testing::ValuesIn(rExclusoes()),
                         [](const ::testing::TestParamInfo<ExclusaoAUDITORIA>& i) {
                           return std::string(i.param.Nome);
                         });

// A stored quote 121 of client 7: an item and an instalment.
void rOrcamento121(BancoDECLARADO& B) {
  rLinhaAUDITORIA(B, "fOrca", rCabecalhoAUDITORIA("ORCAMENTO", "121", "ORC121"));
  rLinhaAUDITORIA(B, "fIOrca", rItemAUDITORIA("ORCAMENTO", "121", "ORC121"));
  rLinhaAUDITORIA(B, "fOrcaREC",
                  {{"IDENTIFICADORUNIVERSAL", "ORC121"},
                   {"ORCAMENTO", "121"},
                   {"PARCELA", "121-1"},
                   {"NUM_CLIENTE", 7},
                   {"DIAS", 0},
                   {"VALOR", 10.0},
                   {"VENCIMENTO", QDate(2018, 3, 1)}});
}

// A new document typed in its form (header, one item of 3 x 10,00) under the number of a
// stored one, the number typed and not searched, saved with the bar's button.
struct NovoSOBREguardado {
  const char* Nome;
  QStringList Menu;
  const char* Numero;  // the entry of the number
  const char* Razao;   // the entry of the client's name
  const char* Guardado;
  std::function<void(BancoDECLARADO&)> Fazer;
  const char* Linhas;  // the stored document's rows
};
std::ostream& operator<<(std::ostream& o, const NovoSOBREguardado& c) { return o << c.Nome; }

const QList<NovoSOBREguardado>& rNovosSOBREguardados() {
  static const char* pedido58 =
      "SELECT 'C', NUM_CLIENTE, RAZ_SOCIAL, VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '58' UNION ALL SELECT 'I', "
      "CODIGO, QUANTIDADE, TOTAL_DO_ITEM FROM FIPEDI WHERE PEDIDO = '58' UNION ALL SELECT 'R', PARCELA, VALOR, "
      "NUM_RECEITA FROM FRECEBER WHERE PEDIDO = '58'";
  static const QList<NovoSOBREguardado> casos{
      {"GerenciaDePedidos",
       {"Cadastros", "Gerencia de pedidos"},
       "dPEDIDO",
       "sdRaz_SOCIAL",
       "58",
       [](BancoDECLARADO& B) { rPedido58RECEBIDO(B, false, false); },
       pedido58},
      {"GerenciaOperacional",
       {"Cadastros", "Gerencia operacional"},
       "dPEDIDO",
       "sdRaz_Social",
       "58",
       [](BancoDECLARADO& B) { rPedido58RECEBIDO(B, false, false); },
       pedido58},
      {"Orcamentos",
       {"Cadastros", "Orçamentos"},
       "dOrcamento",
       "sdRaz_SOCIAL",
       "121",
       rOrcamento121,
       "SELECT 'C', NUM_CLIENTE, RAZ_SOCIAL, VALOR_TOTAL FROM FORCA WHERE ORCAMENTO = '121' UNION ALL SELECT 'I', "
       "CODIGO, QUANTIDADE, TOTAL_DO_ITEM FROM FIORCA WHERE ORCAMENTO = '121' UNION ALL SELECT 'R', PARCELA, VALOR, "
       "DIAS FROM FORCAREC WHERE ORCAMENTO = '121'"},
  };
  return casos;
}

class NovoDOCUMENTO : public AuditoriaDEPENDENTES, public ::testing::WithParamInterface<NovoSOBREguardado> {};

// The stored document is another one, never written over: its header, its items and its
// instalments stay its own (the save refused in words, or stored under a number of its own).
TEST_P(NovoDOCUMENTO, ANewDocumentTypedUnderAStoredNumberNeverWritesOverIt) {
  const NovoSOBREguardado& c = GetParam();
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, NUM_TABELA, EMAIL) VALUES "
      "('CLI8', 8, 'BUFFET SOL', 'N', 1, 'SOL@BUFFET.COM')");
  c.Fazer(*banco);
  const QStringList antes = linhas(QString::fromLatin1(c.Linhas));
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  digitar(f, c.Numero, c.Guardado);
  for (const auto& [nome, texto] :
       {std::pair{"sdNUM_CLIENTE", "8"}, std::pair{c.Razao, "BUFFET SOL"}, std::pair{"ddEmissao", "01/03/18"}}) {
    auto* d = controleDA<TDigBASE>(f, QString::fromLatin1(nome));
    ASSERT_TRUE(d && d->ME) << nome;
    d->ME->rSet(QString::fromLatin1(texto));
  }
  auto* periodo = controleDA<TDigPERIODO>(f, "dpPeriodoEVENTO");
  auto* entrega = controleDA<TDigHORAdata>(f, "ddhENTREGA");
  auto* retorno = controleDA<TDigHORAdata>(f, "ddhRETORNO");
  ASSERT_TRUE(periodo && entrega && retorno);
  periodo->meDataINI->rSet("10/03/18");
  periodo->meDataFIM->rSet("12/03/18");
  entrega->meDATA->rSet("10/03/18");
  retorno->meDATA->rSet("12/03/18");
  auto* itens = controleDA<TDigITENsNEW>(f, "difPRODUTOs");
  ASSERT_TRUE(itens);
  TSG* sg = itens->SG;
  sg->rSetCELL(sg->RowINI, "GRUPO", "G1");
  sg->rSetCELL(sg->RowINI, "CODIGO", "C1");
  sg->rSetCELL(sg->RowINI, "QUANTIDADE", "3");
  sg->rSetCELL(sg->RowINI, "DIARIAs", "1");
  sg->rSetCELL(sg->RowINI, "PRECO", "10,00");
  sg->rCamposCALCULADOS();
  sg->rCamposTOTALIZAR();
  sg->rExit();
  usuario.pedidos.clear();
  salvar(f);
  EXPECT_EQ(linhas(QString::fromLatin1(c.Linhas)), antes) << usuario.textos().toStdString();
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, NovoDOCUMENTO, ::testing::ValuesIn(rNovosSOBREguardados()),
                         [](const ::testing::TestParamInfo<NovoSOBREguardado>& i) {
                           return std::string(i.param.Nome);
                         });

}  // namespace

namespace {

// Order 57 loaded in "Gerencia de pedidos"; meanwhile "Gerencia operacional" (another
// workstation's screen) renumbers it 570 and saves. The first screen, saved as it shows
// the order, neither brings order 57 back beside 570 nor doubles a row of it.
TEST_F(AuditoriaDEPENDENTES, AnOrderRenumberedElsewhereIsNotWrittenBackByAStaleScreen) {
  rOrcamento120(*banco, {{"PEDIDO", "57"}, {"GEROU_OUTRO_DOC", "S"}});
  rPedido57DOorcamento(*banco);
  QWidget* geral = abrir({"Cadastros", "Gerencia de pedidos"});
  ASSERT_TRUE(geral);
  carregar(geral, "57");
  ASSERT_FALSE(HasFatalFailure());
  QWidget* operacional = abrir({"Cadastros", "Gerencia operacional"});
  ASSERT_TRUE(operacional);
  carregar(operacional, "57");
  ASSERT_FALSE(HasFatalFailure());
  digitar(operacional, "dPEDIDO", "570");
  salvar(operacional);
  ASSERT_EQ(linhas("SELECT PEDIDO FROM FPEDI"), QStringList{"570"}) << usuario.textos().toStdString();
  const FotoBANCO foto = rFotoBANCO();
  usuario.pedidos.clear();
  geral->activateWindow();
  QApplication::setActiveWindow(geral);
  salvar(geral);
  EXPECT_EQ(linhas("SELECT PEDIDO FROM FPEDI"), QStringList{"570"}) << usuario.textos().toStdString();
  EXPECT_EQ(linhas("SELECT PEDIDO, COUNT(*) FROM FIPEDI GROUP BY PEDIDO"), QStringList{"570|1"});
  EXPECT_EQ(linhas("SELECT PEDIDO, PARCELA FROM FRECEBER"), QStringList{"570|570-1"});
  const QStringList resto = naoEXPLICADAS(foto, {QStringLiteral("^FAUTOCOD ")});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  fechar(operacional);
  fechar(geral);
}

// A renumbering the database refuses half way (the receivables refuse the new number):
// nothing has moved, the record keeps its number, and the user is told.
TEST_F(AuditoriaDEPENDENTES, AClientRenumberingRefusedHalfWayMovesNothing) {
  rOrcamento120(*banco, {{"PEDIDO", "57"}, {"GEROU_OUTRO_DOC", "S"}});
  rPedido57DOorcamento(*banco);
  sql("ALTER TABLE FRECEBER ADD CONSTRAINT CK_AUDITORIA_CLIENTE CHECK (NUM_CLIENTE <> 70)");
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir({"Cadastros", "CLIENTES"});
  ASSERT_TRUE(f);
  carregar(f, "7");
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  digitar(f, "dNUM_Cliente", "70");
  salvar(f);
  const QStringList resto = naoEXPLICADAS(foto, {QStringLiteral("^FAUTOCOD ")});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  EXPECT_FALSE(usuario.textos().isEmpty()) << "the user is told";
  fechar(f);
}

// Receivable 20 (instalment 77-1, two sub-receipts) loaded in "CONTAS  a  RECEBER", the
// form cleared and a new receivable typed (instalment 77-2) and saved: nothing of the
// first one's sub-receipts is stored under the new one.
TEST_F(AuditoriaDEPENDENTES, ANewReceivableAfterClearingTakesNoneOfTheLoadedOnesReceipts) {
  rLinhaAUDITORIA(*banco, "fPedi", rCabecalhoAUDITORIA("PEDIDO", "77", "PED77"));
  rLinhaAUDITORIA(*banco, "fReceber",
                  {{"IDENTIFICADORUNIVERSAL", "PED77"},
                   {"NUM_RECEITA", 20},
                   {"PEDIDO", "77"},
                   {"PARCELA", "77-1"},
                   {"ITEM", 1},
                   {"NUM_CLIENTE", 7},
                   {"RAZ_SOCIAL", "FESTAS LTDA"},
                   {"VALOR", 100.0},
                   {"EMISSAO", QDate(2018, 3, 1)},
                   {"VENCIMENTO", QDate(2018, 3, 10)}});
  for (int i = 0; i < 2; ++i)
    rLinhaAUDITORIA(*banco, "fSubRECEBER",
                    {{"IDENTIFICADORUNIVERSAL", "PED77"},
                     {"NUM_RECEITA", 20},
                     {"PEDIDO", "77"},
                     {"PARCELA", "77-1"},
                     {"ITEM", 1},
                     {"NUM_CLIENTE", 7},
                     {"RAZ_SOCIAL", "FESTAS LTDA"},
                     {"RECEBIDO", "S"},
                     {"VALOR", 10.0 + i},
                     {"VENCIMENTO", QDate(2018, 3, 10)}});
  QWidget* f = abrir({"Cadastros", "Contas a RECEBER", "Contas a RECEBER"});
  ASSERT_TRUE(f);
  carregar(f, "20");
  ASSERT_FALSE(HasFatalFailure());
  clicar(barra(f)->sbCLEAR);
  for (const auto& [nome, texto] :
       {std::pair{"dPEDIDO", "77"}, std::pair{"dPARCELA", "77-2"}, std::pair{"sdNUM_Cliente", "7"},
        std::pair{"sdRaz_Social", "FESTAS LTDA"}, std::pair{"ddEmissao", "01/03/18"},
        std::pair{"ddVencimento", "10/04/18"}, std::pair{"dValor", "50,00"}}) {
    auto* d = controleDA<TDigBASE>(f, QString::fromLatin1(nome));
    ASSERT_TRUE(d && d->ME) << nome;
    d->ME->rSet(QString::fromLatin1(texto));
  }
  usuario.pedidos.clear();
  salvar(f);
  EXPECT_EQ(linhas("SELECT PARCELA, COUNT(*) FROM FRECEBER GROUP BY PARCELA"), (QStringList{"77-1|1", "77-2|1"}))
      << usuario.textos().toStdString();
  EXPECT_EQ(linhas("SELECT PARCELA, NUM_RECEITA, COUNT(*) FROM FSUBRECEBER GROUP BY PARCELA, NUM_RECEITA"),
            QStringList{"77-1|20|2"});
  fechar(f);
}

}  // namespace

namespace {

// Quote 120 (an item with its supplier row, an instalment, a driver) loaded and saved as
// a lettered copy with "Salvar como": the copy holds the same rows under 120-A, and 120
// keeps its own.
TEST_F(AuditoriaDEPENDENTES, ALetteredCopyOfAQuoteTakesEveryRowOfIt) {
  rOrcamento120(*banco);
  rLinhaAUDITORIA(*banco, "fFornePRorca",
                  {{"IDENTIFICADORUNIVERSAL", "ORC120"},
                   {"ORCAMENTO", "120"},
                   {"NUM_FORNECEDOR", 3},
                   {"RAZ_SOCIAL", "LOCA SOM"},
                   {"NUM_PRODUTO", 1},
                   {"GRUPO", "G1"},
                   {"CODIGO", "C1"},
                   {"QUANTIDADE", 1}});
  rLinhaAUDITORIA(*banco, "fMotoristaORCA",
                  {{"IDENTIFICADORUNIVERSAL", "ORC120"},
                   {"ORCAMENTO", "120"},
                   {"NUM_MOTORISTA", 2},
                   {"NOME_DO_MOTORISTA", "JOAO"}});
  copiarORCAMENTO120({"FORCA", "FIORCA", "FORCAREC", "FFORNEPRORCA", "FMOTORISTAORCA"});
}

}  // namespace

namespace {

// Person 6 (a driver, its line in the drivers' list written by an earlier program) and
// driver 6 of the drivers' register, another man, each on an order. Person 6 renumbered
// 60: its line and the order naming it follow; the registered driver and its order stay.
TEST_F(AuditoriaDEPENDENTES, APersonRenumberedLeavesTheRegisteredDriverOfItsNumber) {
  rPessoa6MOTORISTA(*banco);
  rLinhaAUDITORIA(*banco, "fMotorista",
                  {{"IDENTIFICADORUNIVERSAL", "MOT6"}, {"NUM_MOTORISTA", 6}, {"NOME_DO_MOTORISTA", "JOAO"}});
  for (const auto& [pedido, nome] : {std::pair{"57", "JOAO"}, std::pair{"58", "PEDRO SOM"}})
    rLinhaAUDITORIA(*banco, "fMotoristaPEDI",
                    {{"IDENTIFICADORUNIVERSAL", QString("PED") + pedido},
                     {"PEDIDO", pedido},
                     {"NUM_MOTORISTA", 6},
                     {"NOME_DO_MOTORISTA", nome}});
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir({"Util", "Cadastros", "Pessoal / equipe"});
  ASSERT_TRUE(f);
  carregar(f, "6");
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  digitar(f, "dNUM_FUNCIONARIO", "60");
  salvar(f);
  EXPECT_EQ(linhas("SELECT NUM_MOTORISTA, NOME_DO_MOTORISTA FROM FMOTORISTA ORDER BY 1"),
            (QStringList{"6|JOAO", "60|PEDRO SOM"}))
      << usuario.textos().toStdString();
  EXPECT_EQ(linhas("SELECT PEDIDO, NUM_MOTORISTA FROM FMOTORISTAPEDI ORDER BY 1"), (QStringList{"57|6", "58|60"}));
  // The person's line takes the person's universal key: the next renumbering finds it by it.
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL FROM FMOTORISTA WHERE NUM_MOTORISTA = 60"), QStringList{"PES6"});
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD ", "^FPESSOAS ", "^FMOTORISTA '(LINHA6|PES6)'",
                                                 "^FMOTORISTAPEDI 'PED58'#'\\d+' NUM_MOTORISTA: '?6'? -> '?60'?$"});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  fechar(f);
}

// A new client typed with a stored client's name, with an address: the stored client is
// written over only with what its screen shows of it, never with rows added to its own:
// the save is refused, naming the grid, and nothing is written.
TEST_F(AuditoriaDEPENDENTES, ANewRegisterScreenNeverAddsItsGridRowsToAStoredRecord) {
  rLinhaAUDITORIA(*banco, "fEndFisc", {{"IDENTIFICADORUNIVERSAL", "CLI7"}, {"NUM_CLIENTE", 7}, {"RUA", "RUA A, 10"}});
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir({"Cadastros", "CLIENTES"});
  ASSERT_TRUE(f);
  clicar(barra(f)->sbCLEAR);
  digitar(f, "dRaz_Social", "FESTAS LTDA");
  for (const auto& [grade, coluna, texto] :
       {std::tuple{"dsgEMAIL", "Email", "contato@festas.com"}, std::tuple{"dsgENDERECO", "RUA", "RUA NOVA, 99"}}) {
    auto* g = controleDA<TDigSGbase>(f, QString::fromLatin1(grade));
    ASSERT_TRUE(g && g->SG) << grade;
    g->SG->rSetCELL(g->SG->RowINI, QString::fromLatin1(coluna), QString::fromLatin1(texto));
  }
  usuario.pedidos.clear();
  salvar(f);
  EXPECT_TRUE(usuario.textos().contains(QStringLiteral("NÃO  SÃO  ACRESCENTADAS").simplified()))
      << usuario.textos().toStdString();
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RUA FROM FENDFISC"), QStringList{"7|RUA A, 10"});
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD "});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
  fechar(f);
}

// Schedule 1 moved from day 10 to day 15: its open month goes and the new days are owed;
// the month the user numbered, noted and half paid stays as it was, and the user is told.
TEST_F(AuditoriaDEPENDENTES, AScheduleGivenOtherDaysKeepsAndTellsTheRowTheUserWorkedOn) {
  rProgramacaoTRABALHADA(*banco);
  const QStringList trabalhada = linhas("SELECT * FROM FPAGAR WHERE NUM_DESPESA = 70");
  QWidget* f = abrir(kPROGRAMACAOpagar);
  ASSERT_TRUE(f);
  carregar(f, "1");
  ASSERT_FALSE(HasFatalFailure());
  auto* dia = controleDA<TSoftDigListBox>(f, "sdlbDiaMES1");
  ASSERT_TRUE(dia);
  dia->rSetConteudo("15");
  usuario.pedidos.clear();
  salvar(f);
  EXPECT_EQ(linhas("SELECT * FROM FPAGAR WHERE NUM_DESPESA = 70"), trabalhada);
  EXPECT_EQ(linhas("SELECT VENCIMENTO, COALESCE(NUM_DESPESA, 0) FROM FPAGAR ORDER BY VENCIMENTO"),
            (QStringList{"2018-03-10|70", "2018-03-15|0", "2018-04-15|0"}))
      << usuario.textos().toStdString();
  EXPECT_TRUE(usuario.textos().contains(QStringLiteral("FICAM  COMO  ESTÃO").simplified()) &&
              usuario.textos().contains(QStringLiteral("NUMERADA ( Nº  70 )").simplified()))
      << usuario.textos().toStdString();
  EXPECT_EQ(um("SELECT COUNT(*) FROM FSUBPAGAR"), "1");
  fechar(f);
}

// Order 57's music programme (its ceremonies and dance styles) moved to order 58: every
// row of it follows, none stays under 57 nor is copied, and the orders keep their own.
TEST_F(AuditoriaDEPENDENTES, AMusicProgrammeMovedToAnotherOrderTakesEveryRowOfIt) {
  rPedido57DOorcamento(*banco);
  rLinhaAUDITORIA(*banco, "fPedi", rCabecalhoAUDITORIA("PEDIDO", "58", "PED58"));
  sql("UPDATE FPEDI SET SELECAOMUSICAL = 'S'");
  rLinhaAUDITORIA(*banco, "fMUSICAs",
                  {{"IDENTIFICADORUNIVERSAL", "MUS57"}, {"PEDIDO", "57"}, {"NUM_CLIENTE", 7}, {"TEMA", "ANOS 80"}});
  rLinhaAUDITORIA(
      *banco, "fCerimonia1",
      {{"IDENTIFICADORUNIVERSAL", "MUS57"}, {"PEDIDO", "57"}, {"MOMENTO", "ENTRADA"}, {"MUSICA", "AVE MARIA"}});
  rLinhaAUDITORIA(
      *banco, "fEstiloMUSICAL",
      {{"IDENTIFICADORUNIVERSAL", "MUS57"}, {"PEDIDO", "57"}, {"ESTILOMUSICAL", "ROCK"}, {"MUSICA", "QUEEN"}});
  const auto programa = [this](const char* Pedido) {
    QStringList r;
    for (const char* t : {"FMUSICAS", "FCERIMONIA1", "FCERIMONIA2", "FESTILOMUSICAL"})
      r << QString::fromLatin1(t) + u'=' +
               um(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PEDIDO = '%2'").arg(t, Pedido));
    return r;
  };
  const QStringList antes = programa("57");
  const QStringList pedidos = linhas("SELECT PEDIDO, IDENTIFICADORUNIVERSAL FROM FPEDI ORDER BY 1");
  QWidget* f = abrir({"Cadastros", "MUSICAs"});
  ASSERT_TRUE(f);
  carregar(f, "57");
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  digitar(f, "dPEDIDO", "58");
  salvar(f);
  EXPECT_EQ(programa("58"), antes) << usuario.textos().toStdString();
  EXPECT_EQ(programa("57"), (QStringList{"FMUSICAS=0", "FCERIMONIA1=0", "FCERIMONIA2=0", "FESTILOMUSICAL=0"}));
  EXPECT_EQ(linhas("SELECT PEDIDO, IDENTIFICADORUNIVERSAL FROM FPEDI ORDER BY 1"), pedidos);
  fechar(f);
}

}  // namespace
