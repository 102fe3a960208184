// What the user types, looked at from outside: the forms of the main menu with a stored
// record loaded by the bar's quick search, typed over by keys in their grids' cells and
// entries, then saved by the bar and by each grid's own save. A value a cell or entry
// cannot hold (of another kind, past its definition's digits, below zero where the field
// never is, a percentage past 100, an impossible date, a number no register holds) is
// refused in words naming the column or entry and the value, and no table of the database
// changes; a value right at the edge of its field is stored as typed and comes back on a
// fresh load. A password of any character, made in the users' form, logs in on the login
// box.
#include "app/referencias.h"
#include "core/numeros/numerodigitado.h"
#include "core/seguranca/hashsenha.h"
#include "core/seguranca/scrambler.h"
#include "core/texto/textcase.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/datas/tdigdata.h"
#include "reports/instalar.h"
#include "reports/screens/tfrmrelatorioperiodo.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "screens/tfrmsenhasys.h"
#include "tests/business/menu_fixture.h"
#include "tests/support/bancorele.h"
#include "tests/support/celulas.h"
#include "tests/support/digitar.h"
#include "tests/support/falhabanco.h"
#include "tests/support/fotobanco.h"
#include "tests/support/login.h"

#include <gtest/gtest-spi.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <QSqlQuery>

#include <iostream>
#include <map>

namespace auditoria_digitado {

// The faults these cases show, by case: each case stays skipped until its fault is mended.
const char* rFalhaDIGITADO(const std::string& Caso) {
  static const std::map<std::string, const char*> falhas{};
  const auto f = falhas.find(Caso);
  return f == falhas.cend() ? nullptr : f->second;
}
#define DIGITADO_FALHA(Caso)                                               \
  do {                                                                     \
    if (const char* falha_ = rFalhaDIGITADO(Caso)) GTEST_SKIP() << falha_; \
  } while (false)

// The faults of single cells of the grid sweep, by grid, column and value typed: such a
// case is told on the output and not counted until its fault is mended.
const char* rFalhaDACELULA(const QString&) { return nullptr; }

// The faults of single entries of the entry sweep, by entry, value and way of leaving.
const char* rFalhaDAENTRADA(const QString&) { return nullptr; }

// A stored record of a form: the menu that opens the form, the rows that make it, the key
// the bar loads it by.
struct RegistroDIGITADO {
  const char* Nome;
  QStringList Menu;
  QStringList Sql;
  QString Chave;
};

std::ostream& operator<<(std::ostream& o, const RegistroDIGITADO& r) { return o << r.Nome; }

const QList<RegistroDIGITADO>& rRegistrosDIGITADOs() {
  static const QList<RegistroDIGITADO> r{
      {"Clientes", {"Cadastros", "CLIENTES"}, {}, "7"},
      {"Fornecedores", {"Cadastros", "Fornecedores"}, {}, "3"},
      {"Produtos",
       {"Cadastros", "Produtos"},
       {"INSERT INTO FITENSPR (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE) VALUES "
        "('PRO10', 401, 10, 'G1', 'C1', 2)",
        "INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, "
        "MINIMO, VERIFICARESTOQUE, UNIDADE) VALUES ('PRO10', 10, 'G1', 'K1', 'KIT SOM', 4, 80, 0, 'S', 'UN')",
        "INSERT INTO FFORNEPR (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_PRODUTO, GRUPO, CODIGO, NUM_FORNECEDOR, "
        "RAZ_SOCIAL, PRECO) VALUES ('PRO10', 402, 10, 'G1', 'K1', 3, 'LOCA SOM', 12)"},
       "10"},
      {"Agencias",
       {"Util", "Cadastros", "Agencias"},
       {"INSERT INTO FAGENCIA (IDENTIFICADORUNIVERSAL, NUM_AGENCIA, NOME_DA_AGENCIA, NUM_TABELA, COMISSAO) VALUES "
        "('AGE3', 3, 'AGENCIA SOL', 1, 10)",
        "INSERT INTO FAGENCIACLI (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_AGENCIA, NUM_CLIENTE, RAZ_SOCIAL) VALUES "
        "('AGE3', 301, 3, 7, 'FESTAS LTDA')"},
       "3"},
      {"Pessoal",
       {"Util", "Cadastros", "Pessoal / equipe"},
       {"INSERT INTO FPESSOAS (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME, CARGO, SEXO, DATA_DE_NASCIMENTO) "
        "VALUES ('PES6', 6, 'PEDRO SOM', 'OPERADOR', 'M', '1980-05-10')"},
       "6"},
      {"Motoristas",
       {"Util", "Cadastros", "Motoristas"},
       {"INSERT INTO FMOTORISTA (IDENTIFICADORUNIVERSAL, NUM_MOTORISTA, NOME_DO_MOTORISTA, VALOR) VALUES ('MOT3', 3, "
        "'JOAO', 50)"},
       "3"},
      {"MaoDeObraExterna",
       {"Util", "Cadastros", "Mão de obra externa"},
       {"INSERT INTO FEQUIPE (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO, TIPO_DOCUMENTO, VALOR) "
        "VALUES ('EQU12', 12, 'SOM TERCEIRO', 'E', 150)"},
       "12"},
      {"ContasAReceber",
       {"Cadastros", "Contas a RECEBER", "Contas a RECEBER"},
       {"INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, VALOR, "
        "EMISSAO, VENCIMENTO) VALUES ('REC20', 20, 0, 7, 'FESTAS LTDA', 150, '2018-03-01', '2018-03-10')"},
       "20"},
      {"ContasAPagar",
       {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
       {"INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, VALOR, "
        "EMISSAO, VENCIMENTO) VALUES ('PAG30', 30, 0, 3, 'LOCA SOM', 200, '2018-03-01', '2018-03-10')",
        "INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_DESPESA, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, "
        "VALOR, VENCIMENTO) VALUES ('PAG30', 501, 30, 0, 3, 'LOCA SOM', 100, '2018-03-10')"},
       "30"},
      {"Orcamentos",
       {"Cadastros", "Orçamentos"},
       {"INSERT INTO FORCA (IDENTIFICADORUNIVERSAL, ORCAMENTO, NUM_CLIENTE, RAZ_SOCIAL, VALOR_TOTAL) VALUES ('ORC120', "
        "'120', 7, 'FESTAS LTDA', 20)",
        "INSERT INTO FIORCA (IDENTIFICADORUNIVERSAL, NUMREGISTRO, ORCAMENTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, "
        "PRECO, DIARIAS, TOTAL_DO_ITEM) VALUES ('ORC120', 601, '120', 'G1', 'C1', 'CAIXA', 2, 10, 1, 20)"},
       "120"},
      {"GerenciaDePedidos",
       {"Cadastros", "Gerencia de pedidos"},
       {"INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, VALOR_TOTAL) VALUES ('PED77', 77, "
        "7, 'FESTAS LTDA', 20)",
        "INSERT INTO FIPEDI (IDENTIFICADORUNIVERSAL, NUMREGISTRO, PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, "
        "PRECO, DIARIAS, TOTAL_DO_ITEM) VALUES ('PED77', 701, 77, 'G1', 'C1', 'CAIXA', 2, 10, 1, 20)"},
       "77"},
      {"GerenciaOperacional",
       {"Cadastros", "Gerencia operacional"},
       {"INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, VALOR_TOTAL) VALUES ('PED77', 77, "
        "7, 'FESTAS LTDA', 20)",
        "INSERT INTO FIPEDI (IDENTIFICADORUNIVERSAL, NUMREGISTRO, PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, "
        "PRECO, DIARIAS, TOTAL_DO_ITEM) VALUES ('PED77', 701, 77, 'G1', 'C1', 'CAIXA', 2, 10, 1, 20)"},
       "77"},
      {"Grupos", {"Util", "Cadastros", "Grupos"}, {}, "1"},
      {"Empresa", {"Util", "Cadastros", "DADOs da sua empresa"}, {}, "1"},
      {"Musicas",
       {"Cadastros", "MUSICAs"},
       {"INSERT INTO FMUSICAS (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, TEMA, DATAINI, DATAFIM, "
        "HORAINICIO, HORAFIM) VALUES ('MUS300', '300', 7, 'FESTAS LTDA', 'BODAS', '2018-03-10', '2018-03-12', "
        "'20:00', '23:30')",
        "INSERT INTO FESTILOMUSICAL (IDENTIFICADORUNIVERSAL, NUMREGISTRO, PEDIDO, ESTILOMUSICAL, MUSICA) VALUES "
        "('MUS300', 801, '300', 'ROCK', 'ANOS 80')",
        "INSERT INTO FCERIMONIA1 (IDENTIFICADORUNIVERSAL, NUMREGISTRO, PEDIDO, MOMENTO, MUSICA) VALUES ('MUS300', "
        "802, '300', 'ENTRADA', 'AVE MARIA')"},
       "300"},
      {"CustoDeManutencao",
       {"Cadastros", "Contas a PAGAR", "Custo de manutenção dos EQUIPAMENTOS"},
       {"INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, GRUPO, CODIGO, TIPO_DOCUMENTO, VALOR, "
        "EMISSAO, VENCIMENTO) VALUES ('PAG31', 31, '0', 'G1', 'C1', 'M', 45, '2018-03-01', '2018-03-10')"},
       "31"},
      {"ProgramacaoAReceber",
       {"Cadastros", "Contas a RECEBER", "Programação de contas a RECEBER"},
       {"INSERT INTO FPROGREC (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, NUM_CLIENTE, RAZ_SOCIAL, GRUPO, VALOR, "
        "DIAMES1, DIAMES2, DIASEMANA, QTDMESES) VALUES ('PRR40', 40, 7, 'FESTAS LTDA', 'G1', 103.37, '10', '', '', "
        "2)"},
       "40"},
      {"ProgramacaoAPagar",
       {"Cadastros", "Contas a PAGAR", "Programação de contas a PAGAR"},
       {"INSERT INTO FPROGPAG (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, VALOR, "
        "DIAMES1, DIAMES2, DIASEMANA, QTDMESES) VALUES ('PRP40', 40, 3, 'LOCA SOM', 'G1', 103.37, '10', '', '', 2)"},
       "40"},
      {"Usuarios",
       {"Util", "Senhas", "Cadastrar SENHAs / USUARIO"},
       {"INSERT INTO FPESSOAS (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME) VALUES ('PES9', 9, 'JOAO TECNICO')",
        "INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME, USUARIO, SENHA) VALUES ('SEN9', 9, "
        "'JOAO TECNICO', 'JOAO', 'X')"},
       "9"},
      // Lists with no edit bar, typed in their own cells: no key, nothing loaded.
      {"MarcarPagamentos",
       {"Cadastros", "Contas a PAGAR", "Marcar PAGAMENTOS"},
       {"INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, VALOR, "
        "EMISSAO, VENCIMENTO) VALUES ('PAG30', 30, '58', 3, 'LOCA SOM', 200, '2018-03-01', '2018-03-10')"},
       {}},
      {"MarcarRecebimento",
       {"Cadastros", "Contas a RECEBER", "Marcar RECEBIMENTO"},
       {"INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, VALOR, "
        "EMISSAO, VENCIMENTO) VALUES ('REC20', 20, '58', 7, 'FESTAS LTDA', 150, '2018-03-01', '2018-03-10')"},
       {}},
      {"CustosDeTerceiros",
       {"Cadastros", "Contas a PAGAR", "CUSTOs de TERCEIROs"},
       {"INSERT INTO FFORNEPRPED (IDENTIFICADORUNIVERSAL, NUMREGISTRO, PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, "
        "CODIGO, QUANTIDADE, PRECO, TOTAL_DO_ITEM, VENCIMENTO) VALUES ('PED58', 901, '58', 3, 'LOCA SOM', 'G1', 'C1', "
        "2, 10, 20, '2018-03-10')"},
       {}},
      {"Expedicao",
       {"Cadastros", "Expedição"},
       {"INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, VALOR_TOTAL, DATAINI, DATAFIM) "
        "VALUES ('PED77', 77, 7, 'FESTAS LTDA', 20, '2018-03-10', '2018-03-12')"},
       {}},
  };
  return r;
}

// The forms driven from the main menu over a database of every table, with the
// installation's registers: company 1, client 7, supplier 3, product 1 of group G1, the
// staff member 6 and the driver 3.
class AuditoriaDIGITADO : public FormulariosDOmenu {
protected:
  void SetUp() override {
    FormulariosDOmenu::SetUp();
    if (HasFatalFailure()) return;
    registrosDAinstalacao();
    sql("INSERT INTO FEQUIPE (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO, TIPO_DOCUMENTO) VALUES "
        "('EQU6', 6, 'PEDRO SOM', 'F')");
    sql("INSERT INTO FMOTORISTA (IDENTIFICADORUNIVERSAL, NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES ('MOT9', 9, "
        "'CARLOS')");
  }

  // The form of the record opened from the menu, loaded, saved once unchanged (what a save
  // of an untouched record writes is no part of these cases) and loaded again.
  // A list with no edit bar (no key) is opened as it is, with nothing loaded.
  QWidget* abrirCARREGADO(const RegistroDIGITADO& R) {
    for (const QString& s : R.Sql) sql(s);
    if (R.Chave.isEmpty()) {
      QWidget* lista = abrir(R.Menu, true);
      usuario.pedidos.clear();
      return lista;
    }
    QWidget* form = abrir(R.Menu);
    if (!form) return nullptr;
    carregar(form, R.Chave);
    if (HasFatalFailure()) return nullptr;
    barraDE(form)->sbSALVAR->sbBOTAO->click();
    ticks(2);
    carregar(form, R.Chave);
    if (HasFatalFailure()) return nullptr;
    usuario.pedidos.clear();
    return form;
  }

  // Whether a box since the last clear holds every one of the texts (case and blanks
  // aside).
  // A number is named as it shows, with its thousands marks: the marks do not count.
  bool disse(const QStringList& Trechos) const {
    const auto normal = [](const QString& t) { return rUTILmaiusculo(t.simplified()).remove(u'.'); };
    for (const platform::PromptRequest& p : usuario.pedidos) {
      const QString texto = normal(p.text);
      bool todos = true;
      for (const QString& t : Trechos) todos = todos && texto.contains(normal(t));
      if (todos) return true;
    }
    return false;
  }
};

// The grids of the form itself (not of a form docked in one of its pages).
QList<TSG*> rGradesDOformulario(QWidget* F) {
  QList<TSG*> r;
  for (TSG* g : F->findChildren<TSG*>()) {
    QWidget* w = g->parentWidget();
    while (w && w != F && !w->findChild<TEpcaBARRA*>(QString(), Qt::FindDirectChildrenOnly)) w = w->parentWidget();
    if (w == F) r << g;
  }
  return r;
}

// A wrong value for a cell: the keys, and what the cell shows once they are typed.
struct ValorCELULA {
  QString Teclas;
  QString Mostrado;
};

QList<ValorCELULA> rValoresCELULA(TSG* G, qint32 Col) {
  const InfoField f = G->AInfoField.value(Col);
  const QString campo = f.Campo.trimmed();
  const QString tipo = rUTILmaiusculo(QString(f.Tipo));
  const auto naLISTA = [&campo](const QString& Lista) {
    for (const QString& c : Lista.split(u';'))
      if (rUTILigual(c.trimmed(), campo)) return true;
    return false;
  };
  QList<ValorCELULA> r;
  if (tipo == u"D") return {{QStringLiteral("310218"), QStringLiteral("31/02/18")}};
  if (tipo == u"N") {
    r << ValorCELULA{QStringLiteral("abc"), {}} << ValorCELULA{QStringLiteral("1.234,5,6"), {}};
    const qint32 algarismos = rUTILalgarismosDOcampo(f.Tamanho, f.Decimais);
    if (algarismos > 0 && algarismos < 15) r << ValorCELULA{QString(algarismos + 1, u'9'), {}};
    if (rUTILcampoNAOnegativo(campo) || naLISTA(G->CamposNAOnegativos) || rCampoDEreferencia(campo))
      r << ValorCELULA{QStringLiteral("-5"), {}};
    // A percentage by its name, by the grid's list or by its caption ("Desc.%").
    if (rUTILcampoPERCENTUAL(campo) || naLISTA(G->CamposPERCENTUAIs) || f.LabelField.trimmed().endsWith(u'%'))
      r << ValorCELULA{QStringLiteral("150"), {}};
  }
  // A number or code no record of its register holds.
  if (rCampoDEreferencia(campo)) r << ValorCELULA{tipo == u"N" ? QStringLiteral("8888") : QStringLiteral("ZZZ"), {}};
  for (ValorCELULA& v : r)
    if (v.Mostrado.isEmpty()) v.Mostrado = v.Teclas;
  return r;
}

class GradesDIGITADAS : public AuditoriaDIGITADO, public ::testing::WithParamInterface<RegistroDIGITADO> {};

}  // namespace auditoria_digitado

using namespace auditoria_digitado;

// Every number, date and register column of every grid of the form, typed over on its
// first line with each wrong value (left by Enter; the first also by Tab), then saved by
// the bar and by the grid's own save: each save is refused in words naming the column and
// the value, and no table changes. A cell that takes nothing typed (read only, worked out
// by the form) is counted apart.
TEST_P(GradesDIGITADAS, AWrongValueInACellIsRefusedByEverySaveAndNothingIsWritten) {
  const RegistroDIGITADO& c = GetParam();
  DIGITADO_FALHA(std::string("Grades/") + c.Nome);
  QWidget* form = abrirCARREGADO(c);
  ASSERT_TRUE(form);
  if (c.Chave.isEmpty()) GTEST_SKIP() << "a list with no edit bar: its cells are the list sweep's";
  TEpcaBARRA* barra = barraDE(form);
  FotoBANCO antes = rFotoBANCO();
  QStringList falhas, vistas;
  qsizetype colunas = 0, casos = 0, salvamentos = 0, semEFEITO = 0;
  for (TSG* g : rGradesDOformulario(form)) {
    rMostrarPAGINAde(g);
    ticks(1);
    if (!g->isVisible() || !g->isEnabled()) continue;
    for (qint32 col = g->ColINI; col <= g->ColFIM && col < g->AInfoField.size(); ++col) {
      const QList<ValorCELULA> valores = rValoresCELULA(g, col);
      if (valores.isEmpty()) continue;
      ++colunas;
      const InfoField f = g->AInfoField[col];
      const QString rotulo = f.LabelField.trimmed().isEmpty() ? f.Campo.trimmed() : f.LabelField.trimmed();
      QWidget* quadro = g->parentWidget();
      while (quadro && quadro != form && !qobject_cast<TDigSGbase*>(quadro)) quadro = quadro->parentWidget();
      const QString onde = (quadro ? quadro->objectName() : g->objectName()) + u'.' + f.Campo.trimmed();
      vistas << onde;
      for (qsizetype n = 0; n < valores.size(); ++n)
        for (const bool tab : {false, true}) {
          if (tab && n > 0) continue;
          const ValorCELULA& v = valores[n];
          const QString caso = onde + QStringLiteral(" '") + v.Teclas + (tab ? "' Tab" : "' Enter");
          if (const char* falha = rFalhaDACELULA(onde + QStringLiteral(" '") + v.Teclas + u'\'')) {
            std::cout << "skipped " << caso.toStdString() << ": " << falha << "\n";
            continue;
          }
          rMostrarPAGINAde(g);
          const QString original = g->Cells(col, g->RowINI);
          usuario.pedidos.clear();
          rDigitarCOLUNA(g, 0, col, v.Teclas, tab);
          ticks(1);
          const QString mostrado = g->Cells(col, g->RowINI);
          if (mostrado == original && original.trimmed() != v.Mostrado) {
            ++semEFEITO;
            continue;
          }
          ++casos;
          // A number is shown with its thousands marks.
          const auto semMARCAS = [](QString t) { return rUTILmaiusculo(t.remove(u'.').trimmed()); };
          const bool comoDIGITADO = semMARCAS(mostrado) == semMARCAS(v.Mostrado);
          if (!comoDIGITADO)
            falhas << caso + QStringLiteral(": the cell shows '") + mostrado + QStringLiteral("' (held '") + original +
                          QStringLiteral("'); boxes: ") + usuario.textos().join(QStringLiteral(" | "));
          // Each way of saving the grid's rows.
          QList<QPair<QString, std::function<void()>>> maneiras{
              {QStringLiteral("Salvar"), [barra] { barra->sbSALVAR->sbBOTAO->click(); }}};
          for (QWidget* p = g->parentWidget(); p && p != form; p = p->parentWidget())
            if (qobject_cast<TDigSGbase*>(p)) {
              for (QToolButton* b : p->findChildren<QToolButton*>(QStringLiteral("sbSAVE")))
                if (b->isVisibleTo(form) && b->isEnabled())
                  maneiras << QPair<QString, std::function<void()>>{QStringLiteral("lista"), [b] { b->click(); }};
              break;
            }
          for (const auto& [nome, fazer] : maneiras) {
            ++salvamentos;
            usuario.pedidos.clear();
            fazer();
            ticks(2);
            if (comoDIGITADO && !disse({rotulo, v.Mostrado}))
              falhas << caso + u' ' + nome + QStringLiteral(": no box named the column and value: ") +
                            usuario.textos().join(QStringLiteral(" | "));
            const FotoBANCO depois = rFotoBANCO();
            const QStringList d = rMudancasBANCO(antes, depois);
            if (!d.isEmpty()) {
              falhas << caso + u' ' + nome + QStringLiteral(" wrote:\n    ") + d.join(QStringLiteral("\n    "));
              antes = depois;
            }
          }
          // What the cell held is put back (no part of the case).
          g->setCells(col, g->RowINI, original);
          ticks(1);
          if (barra->slot().IdentificadorUNIVERSAL.isEmpty()) {
            carregar(form, c.Chave);
            ASSERT_FALSE(HasFatalFailure());
          }
        }
    }
  }
  std::cout << c.Nome << ": " << colunas << " grid columns, " << casos << " wrong values, " << salvamentos << " saves, "
            << semEFEITO << " cells that took nothing: " << vistas.join(", ").toStdString() << "\n";
  EXPECT_TRUE(falhas.isEmpty()) << c.Nome << ":\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formularios, GradesDIGITADAS, ::testing::ValuesIn(rRegistrosDIGITADOs()),
                         [](const ::testing::TestParamInfo<RegistroDIGITADO>& i) { return std::string(i.param.Nome); });

namespace auditoria_digitado {

// A value typed into an entry of a loaded record, left by Tab and saved by the bar: the
// column it lands in (Esperado: what the column holds then, empty when the value is
// refused and the column keeps what it held), and what the entry shows on a fresh load.
struct EntradaDIGITADA {
  const char* Nome;
  const char* Registro;  // the RegistroDIGITADO loaded
  const char* Entrada;   // the entry's frame on the form
  QString Teclas;
  QString Consulta;  // the stored column
  QString Esperado;
  QString Recarregado;  // shown on a fresh load; empty: as typed
  bool Clique = false;  // left by a click on another entry of the form, not by Tab
  bool Enter = false;   // left by Enter
};

std::ostream& operator<<(std::ostream& o, const EntradaDIGITADA& e) { return o << e.Nome; }

const QList<EntradaDIGITADA>& rEntradasDIGITADAs() {
  const QString agencia = QStringLiteral("SELECT COMISSAO FROM FAGENCIA WHERE NUM_AGENCIA = 3");
  const QString desconto = QStringLiteral("SELECT DESCONTOP FROM FCLIENTE WHERE NUM_CLIENTE = 7");
  static const QList<EntradaDIGITADA> r{
      // Percentages: refused past 100, stored at 0 and 100.
      {"ComissaoDaAgenciaAcimaDeCem", "Agencias", "dCOMISSAO", "150", agencia, {}, {}},
      {"ComissaoDaAgenciaNegativa", "Agencias", "dCOMISSAO", "-5", agencia, {}, {}},
      {"ComissaoDaAgenciaCem", "Agencias", "dCOMISSAO", "100", agencia, "100", {}},
      {"DescontoDoClienteCem", "Clientes", "dDescontoP", "100", desconto, "100", {}},
      {"DescontoDoClienteZero", "Clientes", "dDescontoP", "0", desconto, "0", QStringLiteral(" ")},
      {"DescontoDoClienteAcimaDeCem", "Clientes", "dDescontoP", "100,01", desconto, {}, {}},
      // The largest value the field holds, and one digit past it.
      {"ValorDaContaAPagarMaior",
       "ContasAPagar",
       "dValor",
       "9999999999,99",
       QStringLiteral("SELECT VALOR FROM FPAGAR WHERE NUM_DESPESA = 30"),
       "9999999999.99",
       {}},
      {"ValorDaContaAPagarPassado",
       "ContasAPagar",
       "dValor",
       "99999999999",
       QStringLiteral("SELECT VALOR FROM FPAGAR WHERE NUM_DESPESA = 30"),
       {},
       {}},
      // The last day of a two-digit year's century, the last minute of the day.
      {"EmissaoDaContaAPagarFimDoSeculo", "ContasAPagar", "ddEmissao", "311299",
       QStringLiteral("SELECT EMISSAO FROM FPAGAR WHERE NUM_DESPESA = 30"), "1999-12-31", "31/12/1999"},
      {"HoraDoInicioDoPedido", "GerenciaDePedidos", "dhHoraINICIO", "2359",
       QStringLiteral("SELECT HORAINICIO FROM FPEDI WHERE PEDIDO = 77"), "23:59", "23:59"},
      {"HoraDoInicioDoPedidoImpossivel",
       "GerenciaDePedidos",
       "dhHoraINICIO",
       "2400",
       QStringLiteral("SELECT HORAINICIO FROM FPEDI WHERE PEDIDO = 77"),
       {},
       {}},
      // Left by a click elsewhere.
      {"EmissaoDaContaAPagarImpossivelPorClique",
       "ContasAPagar",
       "ddEmissao",
       "310218",
       QStringLiteral("SELECT EMISSAO FROM FPAGAR WHERE NUM_DESPESA = 30"),
       {},
       {},
       true},
      {"ValorDaContaAPagarComLetraPorClique",
       "ContasAPagar",
       "dValor",
       "12a",
       QStringLiteral("SELECT VALOR FROM FPAGAR WHERE NUM_DESPESA = 30"),
       {},
       {},
       true},
      {"ComissaoDaAgenciaAcimaDeCemPorClique", "Agencias", "dCOMISSAO", "150", agencia, {}, {}, true},
      {"HoraDoInicioDoPedidoImpossivelPorClique",
       "GerenciaDePedidos",
       "dhHoraINICIO",
       "2599",
       QStringLiteral("SELECT HORAINICIO FROM FPEDI WHERE PEDIDO = 77"),
       {},
       {},
       true},
      // The instalments' start left by Enter or by a click, the worked-out tax by a click.
      {"APartirDeImpossivelPorEnter",
       "GerenciaDePedidos",
       "ddApartirDE",
       "310218",
       QStringLiteral("SELECT VENCIMENTO FROM FRECEBER WHERE PEDIDO = 77"),
       {},
       {},
       false,
       true},
      {"APartirDeImpossivelPorClique",
       "Orcamentos",
       "ddApartirDE",
       "310218",
       QStringLiteral("SELECT VENCIMENTO FROM FORCAREC WHERE ORCAMENTO = '120'"),
       {},
       {},
       true},
      {"TotalDoIssComDuasVirgulasPorClique",
       "Orcamentos",
       "dTOTAL_DO_ISS",
       "1.234,5,6",
       QStringLiteral("SELECT TOTAL_DO_ISS FROM FORCA WHERE ORCAMENTO = '120'"),
       {},
       {},
       true},
      // An accented text as long as the column keeps.
      {"RazaoSocialDoClienteAcentuadaCheia",
       "Clientes",
       "dRaz_Social",
       QString::fromUtf8("ÁÉÍÓÚÇÃÕÂÊÔÀÜÑ ÄËÏÖ ÈÌÒÙ ÛÎ ÝŸŒŠŽ AÇÃO").leftJustified(60, u'X'),
       QStringLiteral("SELECT RAZ_SOCIAL FROM FCLIENTE WHERE NUM_CLIENTE = 7"),
       QString::fromUtf8("ÁÉÍÓÚÇÃÕÂÊÔÀÜÑ ÄËÏÖ ÈÌÒÙ ÛÎ ÝŸŒŠŽ AÇÃO").leftJustified(60, u'X'),
       {}},
  };
  return r;
}

const RegistroDIGITADO& rRegistroDIGITADO(const char* Nome) {
  for (const RegistroDIGITADO& r : rRegistrosDIGITADOs())
    if (qstrcmp(r.Nome, Nome) == 0) return r;
  static const RegistroDIGITADO nenhum{};
  ADD_FAILURE() << "no record " << Nome;
  return nenhum;
}

class EntradasDIGITADAS : public AuditoriaDIGITADO, public ::testing::WithParamInterface<EntradaDIGITADA> {};

}  // namespace auditoria_digitado

// The value typed over the loaded record's entry, left by Tab, saved by the bar: stored as
// typed and shown so on a fresh load, or refused in words naming the entry and the value
// with every table as it was and the entry still showing what was typed.
TEST_P(EntradasDIGITADAS, AValueIsStoredAsTypedOrRefusedNamingTheEntry) {
  const EntradaDIGITADA& e = GetParam();
  DIGITADO_FALHA(std::string("Entradas/") + e.Nome);
  const RegistroDIGITADO& r = rRegistroDIGITADO(e.Registro);
  QWidget* form = abrirCARREGADO(r);
  ASSERT_TRUE(form);
  auto* d = doFORMULARIO<QWidget>(form, e.Entrada);
  ASSERT_TRUE(d) << e.Entrada;
  TME* me = d->findChild<TME*>();
  ASSERT_TRUE(me);
  const QString nome = me->rNomeDAentrada();
  const QStringList guardado = linhas(e.Consulta);
  const FotoBANCO antes = rFotoBANCO();
  rMostrarPAGINAde(me);
  ticks(1);
  me->setFocus();
  me->selectAll();
  for (const QChar c : e.Teclas) tecla(me, c.toUpper().unicode(), QString(c));
  const QString digitado = me->rTexto();
  if (e.Clique) {
    // Another entry of the same page, clicked where it shows.
    TME* outra = nullptr;
    for (TME* o : form->findChildren<TME*>())
      if (o != me && !outra && o->isVisible() && o->isEnabled() && !o->isReadOnly() &&
          o->window()->childAt(o->mapTo(o->window(), o->rect().center())) == o)
        outra = o;
    ASSERT_TRUE(outra);
    QTest::mouseClick(outra, Qt::LeftButton, {}, outra->rect().center());
  } else if (e.Enter) {
    tecla(me, Qt::Key_Return, QStringLiteral("\r"));
  } else {
    tecla(me, Qt::Key_Tab, QStringLiteral("\t"));
  }
  ticks(1);
  usuario.pedidos.clear();
  barraDE(form)->sbSALVAR->sbBOTAO->click();
  ticks(2);
  if (e.Esperado.isEmpty()) {
    EXPECT_TRUE(disse({nome, digitado.trimmed()})) << "the save told: " << usuario.textos().join(" | ").toStdString();
    EXPECT_EQ(me->rTexto(), digitado);
    const QStringList d2 = rMudancasBANCO(antes, rFotoBANCO());
    EXPECT_TRUE(d2.isEmpty()) << d2.join("\n").toStdString() << "\nstored " << guardado.join('|').toStdString()
                              << " -> " << linhas(e.Consulta).join('|').toStdString();
    return;
  }
  EXPECT_EQ(linhas(e.Consulta), QStringList{e.Esperado}) << "boxes: " << usuario.textos().join(" | ").toStdString();
  carregar(form, r.Chave);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(me->rTexto().trimmed(), (e.Recarregado.isEmpty() ? digitado : e.Recarregado).trimmed());
}

INSTANTIATE_TEST_SUITE_P(Formularios, EntradasDIGITADAS, ::testing::ValuesIn(rEntradasDIGITADAs()),
                         [](const ::testing::TestParamInfo<EntradaDIGITADA>& i) { return std::string(i.param.Nome); });

namespace auditoria_digitado {

// The entries of the form the user types a record's values into: on the form itself (not
// on its edit bar nor on a form docked in one of its pages), switched on, not read only,
// no password, not the record's own key (a new key makes another record).
QList<TME*> rEntradasDOformulario(QWidget* F) {
  QList<TME*> r;
  for (TME* me : F->findChildren<TME*>()) {
    bool daBARRA = false, doFORM = false;
    for (QWidget* w = me->parentWidget(); w && !doFORM; w = w->parentWidget()) {
      if (qobject_cast<TEpcaBARRA*>(w)) daBARRA = true;
      if (w == F)
        doFORM = true;
      else if (w->findChild<TEpcaBARRA*>(QString(), Qt::FindDirectChildrenOnly))
        break;
    }
    if (!doFORM || daBARRA || me->ISchaveCADASTRO || me->echoMode() != QLineEdit::Normal) continue;
    if (!me->isEnabled() || me->isReadOnly() || me->InfoDIGITE.trimmed().isEmpty()) continue;
    r << me;
  }
  return r;
}

// Whether the entry takes an hour of the day.
bool rEntradaDEhora(TME* Me) {
  if (qobject_cast<TDigHORA*>(Me->parentWidget())) return true;
  auto* hd = qobject_cast<TDigHORAdata*>(Me->parentWidget());
  return hd && hd->meHORA == Me;
}

// The column of the record the entry is saved into names a register's record.
bool rEntradaDEreferencia(TME* Me) {
  return rReferenciaDAcoluna(Me->TabelaDESTINO, Me->Campo.Campo.trimmed()) != nullptr;
}

// The entry takes a percentage: by its field's name, by the form's word, or by the caption
// it is typed under ("Comissão %").
bool rEntradaPERCENTUAL(TME* Me) {
  return rUTILcampoPERCENTUAL(Me->Campo.Campo.trimmed()) || Me->Percentual ||
         Me->rNomeDAentrada().trimmed().endsWith(u'%');
}

// Wrong values for the entry, by its kind: an impossible hour or date, a number of the
// wrong kind, past its digits, below zero or past 100 where the field never is, a number
// or code no register holds.
QStringList rValoresENTRADA(TME* Me) {
  const QString campo = Me->Campo.Campo.trimmed();
  const QChar tipo = Me->Campo.Tipo.toUpper();
  if (rEntradaDEhora(Me)) return {QStringLiteral("2599"), QStringLiteral("abc")};
  if (tipo == u'D') return {QStringLiteral("310218"), QStringLiteral("999999")};
  QStringList r;
  if (tipo == u'N') {
    r << QStringLiteral("1.234,5,6") << QStringLiteral("abc");
    const qint32 algarismos = rUTILalgarismosDOcampo(Me->Campo.Tamanho, Me->Campo.Decimais);
    if (algarismos > 0 && algarismos < 15) r << QString(algarismos + 1, u'9');
    if (rUTILcampoNAOnegativo(campo) || rEntradaPERCENTUAL(Me) || rEntradaDEreferencia(Me)) r << QStringLiteral("-5");
    if (rEntradaPERCENTUAL(Me)) r << QStringLiteral("150");
  }
  if (rEntradaDEreferencia(Me)) r << (tipo == u'N' ? QStringLiteral("8888") : QStringLiteral("ZZZ"));
  return r;
}

// Two texts of one number ("20" and "20,00"); false when either is no number.
bool rNumeroIGUAL(const QString& A, const QString& B) {
  double a = 0, b = 0;
  QString motivo;
  return !A.trimmed().isEmpty() && rUTILlerNUMEROdigitado(A, a, motivo) && rUTILlerNUMEROdigitado(B, b, motivo) &&
         a == b;
}

// How an entry is left: by Tab, by Enter, by a click on another entry, or not at all.
enum class SaidaENTRADA { Tab, Enter, Clique, Nenhuma };
const char* rNomeSAIDA(SaidaENTRADA S) {
  switch (S) {
  case SaidaENTRADA::Tab: return "Tab";
  case SaidaENTRADA::Enter: return "Enter";
  case SaidaENTRADA::Clique: return "click";
  case SaidaENTRADA::Nenhuma: return "not left";
  }
  return "";
}

// Another entry of the form where it shows, for a click to leave this one.
TME* rOutraENTRADA(QWidget* F, TME* Me) {
  for (TME* o : F->findChildren<TME*>())
    if (o != Me && o->isVisible() && o->isEnabled() && !o->isReadOnly() && !o->ISchaveCADASTRO &&
        o->window()->childAt(o->mapTo(o->window(), o->rect().center())) == o && !o->InfoDIGITE.trimmed().isEmpty() &&
        o->Campo.Tipo.toUpper() == u'C')
      return o;
  return nullptr;
}

class EntradasDOformulario : public AuditoriaDIGITADO, public ::testing::WithParamInterface<RegistroDIGITADO> {
protected:
  // The entry clicked where it shows, what it held selected and the text typed key by key,
  // left as said. False when the entry is out of the user's reach.
  bool digitar(QWidget* Form, TME* Me, const QString& Texto, SaidaENTRADA Saida) {
    rMostrarPAGINAde(Me);
    ticks(1);
    QWidget* janela = Me->window();
    if (!Me->isVisible() || janela->childAt(Me->mapTo(janela, Me->rect().center())) != Me) return false;
    QTest::mouseClick(Me, Qt::LeftButton, {}, Me->rect().center());
    Me->setFocus();
    Me->selectAll();
    for (const QChar c : Texto) tecla(Me, c.toUpper().unicode(), QString(c));
    switch (Saida) {
    case SaidaENTRADA::Tab: tecla(Me, Qt::Key_Tab, QStringLiteral("\t")); break;
    case SaidaENTRADA::Enter: tecla(Me, Qt::Key_Return, QStringLiteral("\r")); break;
    case SaidaENTRADA::Clique:
      if (TME* o = rOutraENTRADA(Form, Me)) QTest::mouseClick(o, Qt::LeftButton, {}, o->rect().center());
      break;
    case SaidaENTRADA::Nenhuma: break;
    }
    ticks(1);
    return true;
  }
};

}  // namespace auditoria_digitado

// Every entry of the form typed over with each wrong value its kind admits, left by Tab
// (the first value also by Enter, by a click on another entry and not left at all), then
// saved by the bar's button, by F2 and by "Salvar como" where the bar shows it: what was
// typed stays in the entry (or the stored value comes back), every save is refused in words
// naming the entry and the value, and no table changes.
TEST_P(EntradasDOformulario, AWrongValueInAnEntryIsRefusedByEverySaveAndNothingIsWritten) {
  const RegistroDIGITADO& c = GetParam();
  DIGITADO_FALHA(std::string("EntradasDoFormulario/") + c.Nome);
  QWidget* form = abrirCARREGADO(c);
  ASSERT_TRUE(form);
  if (c.Chave.isEmpty()) GTEST_SKIP() << "a list with no edit bar: its cells are the list sweep's";
  TEpcaBARRA* barra = barraDE(form);
  FotoBANCO antes = rFotoBANCO();
  QStringList falhas, vistas, foraDOalcance;
  qsizetype casos = 0, salvamentos = 0, semEFEITO = 0;
  for (TME* me : rEntradasDOformulario(form)) {
    const QStringList valores = rValoresENTRADA(me);
    if (valores.isEmpty()) continue;
    const QString nome = me->rNomeDAentrada();
    const QString onde = (me->parentWidget() ? me->parentWidget()->objectName() : me->objectName());
    bool alcancada = true;
    for (qsizetype n = 0; n < valores.size() && alcancada; ++n)
      for (const SaidaENTRADA saida :
           {SaidaENTRADA::Tab, SaidaENTRADA::Enter, SaidaENTRADA::Clique, SaidaENTRADA::Nenhuma}) {
        if (n > 0 && saida != SaidaENTRADA::Tab) continue;
        const QString& v = valores[n];
        const QString caso = onde + QStringLiteral(" '") + v + QStringLiteral("' ") + rNomeSAIDA(saida);
        if (const char* falha = rFalhaDAENTRADA(caso)) {
          std::cout << "skipped " << caso.toStdString() << ": " << falha << "\n";
          continue;
        }
        rMostrarPAGINAde(me);
        ticks(1);
        const QString original = me->rTexto();
        usuario.pedidos.clear();
        if (!digitar(form, me, v, saida)) {
          alcancada = false;
          foraDOalcance << onde;
          break;
        }
        const QString mostrado = me->rTexto();
        // What the keys put in the entry, seen before it was left.
        if (mostrado == original && usuario.pedidos.isEmpty()) {
          ++semEFEITO;
          continue;
        }
        ++casos;
        if (n == 0 && saida == SaidaENTRADA::Tab) vistas << onde;
        const auto semMARCAS = [](QString t) {
          return rUTILmaiusculo(t.remove(u'.').remove(u'/').remove(u':').trimmed());
        };
        if (semMARCAS(mostrado) != semMARCAS(v) && mostrado != original && !rNumeroIGUAL(mostrado, original))
          falhas << caso + QStringLiteral(": the entry shows '") + mostrado + QStringLiteral("' (held '") + original +
                        QStringLiteral("'); boxes: ") + usuario.textos().join(QStringLiteral(" | "));
        const QString digitado = mostrado.trimmed();
        // The stored value came back, shown: the save may go on, and writes nothing.
        const bool devolvido = mostrado != original && rNumeroIGUAL(mostrado, original);
        QList<QPair<QString, std::function<void()>>> maneiras{
            {QStringLiteral("Salvar"), [barra] { barra->sbSALVAR->sbBOTAO->click(); }}};
        // The document forms keep the function keys for their grids.
        if (barra->TECLAsDEfuncaoATIVADAs)
          maneiras << QPair<QString, std::function<void()>>{
              QStringLiteral("F2"), [me] {
                QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : me;
                QTest::keyClick(w, Qt::Key_F2);
              }};
        if (barra->sbSaveAS->isVisibleTo(form) && barra->sbSaveAS->isEnabled())
          maneiras << QPair<QString, std::function<void()>>{QStringLiteral("Salvar como"),
                                                            [barra] { barra->sbSaveAS->sbBOTAO->click(); }};
        for (const auto& [maneira, fazer] : maneiras) {
          ++salvamentos;
          usuario.pedidos.clear();
          fazer();
          ticks(2);
          if (!devolvido && !disse({nome, digitado}))
            falhas << caso + u' ' + maneira + QStringLiteral(": no box named the entry '") + nome +
                          QStringLiteral("' and the value (it shows '") + me->rTexto() + QStringLiteral("'): ") +
                          usuario.textos().join(QStringLiteral(" | "));
          const FotoBANCO depois = rFotoBANCO();
          const QStringList d = rMudancasBANCO(antes, depois);
          if (!d.isEmpty()) {
            falhas << caso + u' ' + maneira + QStringLiteral(" wrote:\n    ") + d.join(QStringLiteral("\n    ")) +
                          QStringLiteral("\n    boxes: ") + usuario.textos().join(QStringLiteral(" | "));
            antes = depois;
          }
        }
        // The stored record loaded again (no part of the case).
        carregar(form, c.Chave);
        ASSERT_FALSE(HasFatalFailure());
        antes = rFotoBANCO();
      }
  }
  std::cout << c.Nome << ": " << vistas.size() << " entries, " << casos << " wrong values, " << salvamentos
            << " saves, " << semEFEITO << " that took nothing, out of reach: " << foraDOalcance.join(", ").toStdString()
            << "\n  " << vistas.join(", ").toStdString() << "\n";
  EXPECT_TRUE(falhas.isEmpty()) << c.Nome << ":\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formularios, EntradasDOformulario, ::testing::ValuesIn(rRegistrosDIGITADOs()),
                         [](const ::testing::TestParamInfo<RegistroDIGITADO>& i) { return std::string(i.param.Nome); });

namespace auditoria_digitado {

// The access library of the tests' databases and the one the first-run set-up writes.
struct BibliotecaSENHA {
  const char* Nome;
  TTIPOsTABLEs Tipo;
};

std::ostream& operator<<(std::ostream& o, const BibliotecaSENHA& b) { return o << b.Nome; }

class SenhasDIGITADAS : public AuditoriaDIGITADO, public ::testing::WithParamInterface<BibliotecaSENHA> {
protected:
  void SetUp() override {
    AuditoriaDIGITADO::SetUp();
    if (HasFatalFailure()) return;
    ServidoresSYS[1].TipoTABLEs = GetParam().Tipo;
    TipoTABLEsSYS = GetParam().Tipo;
  }
  void TearDown() override {
    delete frmSenhaSYS.data();
    AuditoriaDIGITADO::TearDown();
  }
  // Types the text into the entry, one key per character.
  static void teclarDIGITADO(TME* Me, const QString& Texto) {
    Me->setFocus();
    Me->selectAll();
    for (QChar c : Texto) tecla(Me, c.toUpper().unicode(), QString(c));
  }
};

}  // namespace auditoria_digitado

// Users made in "Cadastrar SENHAs / USUARIO" from the menu, each with a password of other
// characters (ß, ÿ, µ and the letters of Windows-1252 past Latin-1, symbols, blanks at the
// ends and inside), log in on the login box with the password as typed and are refused
// with another; a user whose password an older build kept scrambled logs in as well.
TEST_P(SenhasDIGITADAS, APasswordOfAnyCharacterLogsIn) {
  DIGITADO_FALHA(std::string("Senhas/") + GetParam().Nome);
  const QStringList senhas{
      QString::fromUtf8("Straße9"),          QString::fromUtf8("ÿµ5x"),        QString::fromUtf8("Œuvre€Šž"),
      QString::fromUtf8("!@#$%¨&*()_+{}ª§"), QString::fromUtf8("  ñandú 7  "), QString::fromUtf8("«Ðð×÷Þþ»"),
  };
  QWidget* form = abrir({"Util", "Senhas", "Cadastrar SENHAs / USUARIO"});
  ASSERT_TRUE(form);
  TEpcaBARRA* barra = barraDE(form);
  const auto entrada = [form](const char* Nome) {
    auto* d = doFORMULARIO<TDigite>(form, Nome);
    return d ? d->ME : nullptr;
  };
  ASSERT_TRUE(entrada("dNUM_FUNCIONARIO") && entrada("dUsuario") && entrada("dSENHA") && entrada("dConfirmaSENHA"));
  for (qsizetype i = 0; i < senhas.size(); ++i) {
    const QString& senha = senhas[i];
    const QString usuarioNOME = QStringLiteral("USU%1").arg(i + 1);
    SCOPED_TRACE(senha.toStdString());
    sql("INSERT INTO FPESSOAS (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME) VALUES (?, ?, ?)",
        {QStringLiteral("PU%1").arg(i), 100 + i, usuarioNOME});
    ComSENHAsys = false;
    if (!form->isVisible()) form = abrir({"Util", "Senhas", "Cadastrar SENHAs / USUARIO"});
    ASSERT_TRUE(form);
    barra = barraDE(form);
    barra->rClear();
    usuario.pedidos.clear();
    teclarDIGITADO(entrada("dNUM_FUNCIONARIO"), QString::number(100 + i));
    tecla(entrada("dNUM_FUNCIONARIO"), Qt::Key_Tab, QStringLiteral("\t"));
    teclarDIGITADO(entrada("dUsuario"), usuarioNOME);
    teclarDIGITADO(entrada("dSENHA"), senha);
    teclarDIGITADO(entrada("dConfirmaSENHA"), senha);
    barra->sbSALVAR->sbBOTAO->click();
    ticks(2);
    ASSERT_EQ(linhas("SELECT COUNT(*) FROM FSENHA WHERE USUARIO = '" + usuarioNOME + "'"), QStringList{"1"})
        << usuario.textos().join(" | ").toStdString();
    EXPECT_TRUE(rEntrarPELOlogin(usuarioNOME, senha)) << usuario.textos().join(" | ").toStdString();
    EXPECT_FALSE(rEntrarPELOlogin(usuarioNOME, senha + u'1'));
  }
  // Kept scrambled by an older build, as it was typed: the passwords whose scrambled text
  // the column could hold.
  qsizetype velhos = 0;
  for (qsizetype i = 0; i < senhas.size(); ++i) {
    const QString usuarioNOME = QStringLiteral("VELHO%1").arg(i + 1);
    SCOPED_TRACE(senhas[i].toStdString());
    const QString embaralhada = rUTILembaralhar(senhas[i], true);
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.prepare(QStringLiteral("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES (?, ?, ?)"));
    for (const QVariant& v : QVariantList{QStringLiteral("SV%1").arg(i), usuarioNOME, embaralhada}) q.addBindValue(v);
    if (!q.exec()) continue;
    ++velhos;
    EXPECT_TRUE(rEntrarPELOlogin(usuarioNOME, senhas[i])) << usuario.textos().join(" | ").toStdString();
    EXPECT_TRUE(rEntrarPELOlogin(usuarioNOME, senhas[i])) << "after the hash was stored";
  }
  EXPECT_GE(velhos, 3);
}

INSTANTIATE_TEST_SUITE_P(Bibliotecas, SenhasDIGITADAS,
                         ::testing::Values(BibliotecaSENHA{"ZEOS", IsZEOS}, BibliotecaSENHA{"FireDAC", IsFireDAC}),
                         [](const ::testing::TestParamInfo<BibliotecaSENHA>& i) { return std::string(i.param.Nome); });

namespace auditoria_digitado {

class ListasDIGITADAS : public AuditoriaDIGITADO, public ::testing::WithParamInterface<RegistroDIGITADO> {};

}  // namespace auditoria_digitado

// The register's search list on its own page, its cells typed where the list takes typing
// (each number and date column of the stored record's line): a value of the wrong kind,
// past the column's digits, below zero where the field never is, or a percentage past
// 100, is refused in words and no table changes.
TEST_P(ListasDIGITADAS, AWrongValueInAListCellIsRefusedAndNothingIsWritten) {
  const RegistroDIGITADO& c = GetParam();
  DIGITADO_FALHA(std::string("Listas/") + c.Nome);
  QWidget* form = abrirCARREGADO(c);
  ASSERT_TRUE(form);
  TEpcaGRID* pesquisa = nullptr;
  for (TEpcaGRID* g : form->findChildren<TEpcaGRID*>())
    if (!pesquisa && g->DBG) pesquisa = g;
  if (!pesquisa) GTEST_SKIP() << "no search list";
  rMostrarPAGINAde(pesquisa);
  pesquisa->rInicializacao();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  TDBG* lista = pesquisa->DBG;
  // Typing switched on by the list's own button where it has one, as the user does.
  if (!lista->rEditando() && pesquisa->sbDigitar && pesquisa->sbDigitar->isVisibleTo(pesquisa))
    QTest::mouseClick(pesquisa->sbDigitar, Qt::LeftButton);
  if (!lista->rEditando()) GTEST_SKIP() << "the list takes no typing";
  if (lista->model()->rowCount() == 0) GTEST_SKIP() << "the list shows no line before a search";
  FotoBANCO antes = rFotoBANCO();
  QStringList falhas, vistas;
  for (qint32 col = 0; col < lista->AInfoField.size(); ++col) {
    const InfoField f = lista->AInfoField[col];
    const QString tipo = rUTILmaiusculo(QString(f.Tipo));
    const QString campo = f.Campo.trimmed();
    if (!(lista->model()->flags(lista->model()->index(0, col)) & Qt::ItemIsEditable) || lista->isColumnHidden(col))
      continue;
    QStringList valores;
    if (tipo == u"D") valores << QStringLiteral("310218");
    if (tipo == u"N") {
      valores << QStringLiteral("abc") << QStringLiteral("1.234,5,6");
      const qint32 algarismos = rUTILalgarismosDOcampo(f.Tamanho, f.Decimais);
      if (algarismos > 0 && algarismos < 15) valores << QString(algarismos + 1, u'9');
      if (rUTILcampoNAOnegativo(campo) || rCampoDEreferencia(campo)) valores << QStringLiteral("-5");
      if (rUTILcampoPERCENTUAL(campo) || f.LabelField.contains(u'%')) valores << QStringLiteral("150");
    }
    if (valores.isEmpty()) continue;
    vistas << campo;
    for (const QString& v : valores) {
      const QString caso = campo + QStringLiteral(" '") + v + u'\'';
      usuario.pedidos.clear();
      lista->setFocus();
      lista->setCurrentIndex(lista->model()->index(0, col));
      for (const QChar ch : v) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
      if (!qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        falhas << caso + QStringLiteral(": no editor opened");
        continue;
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      ticks(2);
      const FotoBANCO depois = rFotoBANCO();
      const QStringList d = rMudancasBANCO(antes, depois);
      if (!d.isEmpty()) {
        falhas << caso + QStringLiteral(" wrote:\n    ") + d.join(QStringLiteral("\n    ")) +
                      QStringLiteral("\n    boxes: ") + usuario.textos().join(QStringLiteral(" | "));
        antes = depois;
      } else if (usuario.pedidos.isEmpty()) {
        falhas << caso + QStringLiteral(": refused without a word");
      }
    }
  }
  std::cout << c.Nome << ": list columns " << vistas.join(", ").toStdString() << "\n";
  EXPECT_TRUE(falhas.isEmpty()) << c.Nome << ":\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formularios, ListasDIGITADAS, ::testing::ValuesIn(rRegistrosDIGITADOs()),
                         [](const ::testing::TestParamInfo<RegistroDIGITADO>& i) { return std::string(i.param.Nome); });

namespace auditoria_digitado {

// The faults of the other ways of saving, by case.
const char* rFalhaDAmaneira(const std::string& Caso) {
  static const std::map<std::string, const char*> falhas{};
  const auto f = falhas.find(Caso);
  return f == falhas.cend() ? nullptr : f->second;
}

// A wrong value typed into an entry (or a grid's cell) of a loaded record, left by Tab,
// then a way of saving other than the bar's button: the form's own "Salvar como", the
// approval that saves first, the e-mail that reads the document, the grid's own save, or
// the bar's save and F2 with the database file shut down at the click.
struct MANEIRAsalvar {
  const char* Nome;
  const char* Registro;
  const char* Entrada;  // an entry's frame, or a grid's frame when Campo is set
  QString Teclas;
  const char* Maneira;  // "sbSaveAS", "sbAprovarORCAMENTO", "sbEnviarEMAIL", "sbSAVE", "Salvar", "F2"
  bool Desligado = false;
  const char* Campo = nullptr;  // the grid's column
  bool Morto = false;           // the server the form reaches killed at the click
};

std::ostream& operator<<(std::ostream& o, const MANEIRAsalvar& m) { return o << m.Nome; }

const QList<MANEIRAsalvar>& rMANEIRAsSALVAR() {
  static const QList<MANEIRAsalvar> r{
      {"OrcamentoSalvarComoDataImpossivel", "Orcamentos", "ddEmissao", "310218", "sbSaveAS"},
      {"OrcamentoSalvarComoHoraImpossivel", "Orcamentos", "dhHoraINICIO", "2599", "sbSaveAS"},
      {"OrcamentoAprovarDataImpossivel", "Orcamentos", "ddEmissao", "310218", "sbAprovarORCAMENTO"},
      {"OrcamentoAprovarHoraImpossivel", "Orcamentos", "dhHoraFIM", "abc", "sbAprovarORCAMENTO"},
      {"OrcamentoAprovarQuantidadeComLetras", "Orcamentos", "difPRODUTOs", "abc", "sbAprovarORCAMENTO", false,
       "QUANTIDADE"},
      {"OrcamentoEmailDataImpossivel", "Orcamentos", "ddEmissao", "310218", "sbEnviarEMAIL"},
      {"OrcamentoDesligadoDataImpossivel", "Orcamentos", "ddEmissao", "310218", "Salvar", true},
      {"OrcamentoSalvarComoDesligado", "Orcamentos", "ddEmissao", "310218", "sbSaveAS", true},
      {"PagarF2DesligadoDataImpossivel", "ContasAPagar", "ddVencimento", "310218", "F2", true},
      {"PedidoDesligadoPrecoComLetras", "GerenciaDePedidos", "difPRODUTOs", "abc", "Salvar", true, "PRECO"},
      {"PagarDesligadoValorComLetras", "ContasAPagar", "dValor", "12a", "Salvar", true},
      {"PagarParcelaPelaGradeComLetras", "ContasAPagar", "dsgPARCELAs", "abc", "sbSAVE", false, "VALOR"},
      {"PagarParcelaPelaGradeDesligado", "ContasAPagar", "dsgPARCELAs", "310218", "sbSAVE", true, "VENCIMENTO"},
      {"ProgramacaoAPagarValorDeDezenoveAlgarismos", "ProgramacaoAPagar", "dVALOR", "9999999999999999999", "Salvar"},
      {"ProgramacaoAPagarValorDesligado", "ProgramacaoAPagar", "dVALOR", "1.234,5,6", "Salvar", true},
      {"ProgramacaoAReceberMesesDesligado", "ProgramacaoAReceber", "dQtdMESEs", "-5", "Salvar", true},
      {"MusicasHoraImpossivelDesligado", "Musicas", "dhHoraINICIO", "2599", "Salvar", true},
      {"CustoDeManutencaoDataDesligado", "CustoDeManutencao", "ddEmissao", "310218", "Salvar", true},
      // The quote's refusal that saves first.
      {"OrcamentoNegarDataImpossivel", "Orcamentos", "ddEmissao", "310218", "sbNEGADO"},
      {"OrcamentoNegarHoraImpossivel", "Orcamentos", "dhHoraINICIO", "2599", "sbNEGADO"},
      {"OrcamentoNegarQuantidadeComLetras", "Orcamentos", "difPRODUTOs", "abc", "sbNEGADO", false, "QUANTIDADE"},
      // Printed or shown on screen before the save: the stored document is never printed
      // as if it held what the screen shows.
      {"PedidoVideoDataImpossivel", "GerenciaDePedidos", "ddEmissao", "310218", "sbVIDEO"},
      {"PedidoImprimirPrecoComLetras", "GerenciaDePedidos", "difPRODUTOs", "abc", "sbIMPRIMIR", false, "PRECO"},
      {"OrcamentoVideoDataImpossivel", "Orcamentos", "ddEmissao", "310218", "sbVIDEO"},
      {"OperacionalVideoQuantidadeComLetras", "GerenciaOperacional", "difPRODUTOs", "abc", "sbVIDEO", false,
       "QUANTIDADE"},
      {"OperacionalImprimirDataImpossivel", "GerenciaOperacional", "ddEmissao", "310218", "sbIMPRIMIR"},
      // The form closed with the typing unsaved, its question answered yes.
      {"PedidoFecharDataImpossivel", "GerenciaDePedidos", "ddEmissao", "310218", "Fechar"},
      {"OperacionalFecharQuantidadeComLetras", "GerenciaOperacional", "difPRODUTOs", "abc", "Fechar", false,
       "QUANTIDADE"},
      {"PagarFecharValorComLetras", "ContasAPagar", "dValor", "12a", "Fechar"},
  };
  return r;
}

class MANEIRAsDIGITADAs : public AuditoriaDIGITADO, public ::testing::WithParamInterface<MANEIRAsalvar> {};

}  // namespace auditoria_digitado

// Every way of saving refuses the wrong value in words naming the entry or column, and no
// table changes; with the file shut at the click, the user is told and nothing is written.
TEST_P(MANEIRAsDIGITADAs, AWrongValueIsRefusedByEveryOtherWayOfSaving) {
  const MANEIRAsalvar& m = GetParam();
  if (const char* falha = rFalhaDAmaneira(m.Nome)) GTEST_SKIP() << falha;
  RegistroDIGITADO r = rRegistroDIGITADO(m.Registro);
  // The database behind the test's server, reached by the program directly as on the
  // office's network; the record's rows written before it moves.
  std::unique_ptr<BancoNOrele> rele;
  if (m.Morto) {
    for (const QString& s : r.Sql) sql(s);
    r.Sql.clear();
    rele = std::make_unique<BancoNOrele>();
    ASSERT_TRUE(rele->Mover(banco->arquivo(), QStringLiteral("digitado.fdb")));
    ServidoresSYS[1].DataBASEname = rele->Direto();
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  }
  const auto foto = [&rele] { return rele ? rFotoBANCO(rele->Direta()) : rFotoBANCO(); };
  QWidget* form = abrirCARREGADO(r);
  ASSERT_TRUE(form);
  auto* quadro = doFORMULARIO<QWidget>(form, m.Entrada);
  ASSERT_TRUE(quadro) << m.Entrada;
  QString nome;
  QWidget* foco = nullptr;
  if (m.Campo) {
    TSG* g = quadro->findChild<TSG*>();
    ASSERT_TRUE(g);
    rMostrarPAGINAde(g);
    ticks(1);
    const qint32 col = g->rNumCOL(QString::fromLatin1(m.Campo));
    ASSERT_GE(col, 0) << m.Campo;
    const InfoField f = g->AInfoField.value(col);
    nome = f.LabelField.trimmed().isEmpty() ? f.Campo.trimmed() : f.LabelField.trimmed();
    rDigitarCOLUNA(g, 0, col, m.Teclas, true);
    foco = g;
  } else {
    TME* me = quadro->findChild<TME*>();
    ASSERT_TRUE(me);
    nome = me->rNomeDAentrada();
    rMostrarPAGINAde(me);
    ticks(1);
    QTest::mouseClick(me, Qt::LeftButton, {}, me->rect().center());
    me->setFocus();
    me->selectAll();
    for (const QChar c : m.Teclas) tecla(me, c.toUpper().unicode(), QString(c));
    tecla(me, Qt::Key_Tab, QStringLiteral("\t"));
    foco = me;
  }
  ticks(1);
  const FotoBANCO antes = m.Morto ? foto() : rFotoBANCO();
  FalhaBANCO falha(banco->arquivo());
  if (m.Desligado) ASSERT_EQ(falha.Desligar(), QString());
  if (m.Morto) rServidorDEteste().Matar();
  usuario.pedidos.clear();
  const QString maneira = QString::fromLatin1(m.Maneira);
  if (maneira == u"Salvar") {
    barraDE(form)->sbSALVAR->sbBOTAO->click();
  } else if (maneira == u"sbVIDEO") {
    barraDE(form)->sbVIDEO->sbBOTAO->click();
  } else if (maneira == u"sbIMPRIMIR") {
    barraDE(form)->sbIMPRIMIR->sbBOTAO->click();
  } else if (maneira == u"Fechar") {
    form->close();
  } else if (maneira == u"F2") {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : foco, Qt::Key_F2);
  } else if (maneira == u"sbSAVE") {
    QToolButton* b = nullptr;
    for (QToolButton* t : quadro->findChildren<QToolButton*>(QStringLiteral("sbSAVE")))
      if (!b && t->isVisibleTo(form)) b = t;
    ASSERT_TRUE(b) << "no grid save";
    b->click();
  } else {
    auto* b = form->findChild<QPushButton*>(maneira);
    ASSERT_TRUE(b) << m.Maneira;
    b->click();
  }
  ticks(2);
  if (m.Desligado) EXPECT_EQ(falha.Religar(), QString());
  if (m.Morto) {
    QString erro;
    ASSERT_TRUE(rServidorDEteste().Reiniciar(&erro)) << erro.toStdString();
    // The server takes a moment to take connections again.
    for (int i = 0; i < 40; ++i) {
      if (platform::openFirebird(QStringLiteral("provaDIGITADO"), rele->Direto(), kTestUser, kTestPassword, &erro))
        break;
      QTest::qWait(250);
    }
    platform::closeFirebird(QStringLiteral("provaDIGITADO"));
    ASSERT_TRUE(rele->Reconectar());
  }
  ticks(1);
  const QStringList d = rMudancasBANCO(antes, m.Morto ? foto() : rFotoBANCO(falha.Banco()));
  EXPECT_TRUE(d.isEmpty()) << d.join("\n").toStdString() << "\nboxes: " << usuario.textos().join(" | ").toStdString();
  EXPECT_FALSE(usuario.pedidos.isEmpty()) << "no word";
  // Closing the form discards what was typed (its question says so): nothing to name.
  if (!m.Desligado && !m.Morto && maneira != u"Fechar")
    EXPECT_TRUE(disse({nome})) << "named not '" << nome.toStdString()
                               << "': " << usuario.textos().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formularios, MANEIRAsDIGITADAs, ::testing::ValuesIn(rMANEIRAsSALVAR()),
                         [](const ::testing::TestParamInfo<MANEIRAsalvar>& i) { return std::string(i.param.Nome); });

namespace auditoria_digitado {

class MaioresDIGITADOS : public AuditoriaDIGITADO, public ::testing::WithParamInterface<RegistroDIGITADO> {};

// The largest value a number entry's field holds: every digit its definition keeps, each
// decimal, 100 for a percentage. Empty for an entry that names a register's record and
// for a count the save turns into as many rows (months, instalments).
QString rMaiorVALOR(TME* Me) {
  const QString campo = rUTILmaiusculo(Me->Campo.Campo.trimmed());
  if (Me->Campo.Tipo.toUpper() != u'N' || rEntradaDEreferencia(Me) || campo.startsWith(QStringLiteral("QTD")))
    return {};
  if (rEntradaPERCENTUAL(Me)) return QStringLiteral("100");
  const qint32 algarismos = rUTILalgarismosDOcampo(Me->Campo.Tamanho, Me->Campo.Decimais);
  if (algarismos <= 0 || algarismos > 15) return {};
  QString v(algarismos, u'9');
  if (Me->Campo.Decimais > 0) v += u',' + QString(Me->Campo.Decimais, u'9');
  return v;
}

}  // namespace auditoria_digitado

// Every number entry of the form typed with the largest value its field holds, left by
// Tab and saved by the bar: stored as typed and shown so on a fresh load, or refused in
// words with nothing written; never stored as another value without a word.
TEST_P(MaioresDIGITADOS, TheLargestValueOfAFieldIsStoredAsTyped) {
  const RegistroDIGITADO& c = GetParam();
  DIGITADO_FALHA(std::string("Maiores/") + c.Nome);
  QWidget* form = abrirCARREGADO(c);
  ASSERT_TRUE(form);
  if (c.Chave.isEmpty()) GTEST_SKIP() << "a list with no edit bar: its cells are the list sweep's";
  QStringList falhas, guardados, recusados, semEFEITO;
  for (TME* me : rEntradasDOformulario(form)) {
    const QString v = rMaiorVALOR(me);
    if (v.isEmpty()) continue;
    const QString onde = me->parentWidget() ? me->parentWidget()->objectName() : me->objectName();
    rMostrarPAGINAde(me);
    ticks(1);
    QWidget* janela = me->window();
    if (!me->isVisible() || janela->childAt(me->mapTo(janela, me->rect().center())) != me) continue;
    const FotoBANCO antes = rFotoBANCO();
    const QString original = me->rTexto();
    QTest::mouseClick(me, Qt::LeftButton, {}, me->rect().center());
    me->setFocus();
    me->selectAll();
    for (const QChar ch : v) tecla(me, ch.toUpper().unicode(), QString(ch));
    tecla(me, Qt::Key_Tab, QStringLiteral("\t"));
    ticks(1);
    const QString mostrado = me->rTexto();
    // A loaded record's own number takes no keys.
    if (mostrado == original) {
      semEFEITO << onde;
      continue;
    }
    usuario.pedidos.clear();
    barraDE(form)->sbSALVAR->sbBOTAO->click();
    ticks(2);
    const QStringList caixas = usuario.textos();
    const QStringList d = rMudancasBANCO(antes, rFotoBANCO());
    carregar(form, c.Chave);
    ASSERT_FALSE(HasFatalFailure());
    const QString recarregado = me->rTexto();
    if (rNumeroIGUAL(recarregado, v)) {
      guardados << onde;
    } else if (d.isEmpty() && !caixas.isEmpty()) {
      recusados << onde + QStringLiteral(" (shown '") + mostrado + QStringLiteral("'): ") +
                       caixas.join(QStringLiteral(" | ")).left(160);
    } else {
      falhas << onde + QStringLiteral(" '") + v + QStringLiteral("': shown '") + mostrado +
                    QStringLiteral("' after Tab, '") + recarregado + QStringLiteral("' on a fresh load; wrote:\n    ") +
                    d.join(QStringLiteral("\n    ")) + QStringLiteral("\n    boxes: ") +
                    caixas.join(QStringLiteral(" | "));
    }
  }
  std::cout << c.Nome << ": stored " << guardados.join(", ").toStdString() << "\n  refused "
            << recusados.join("\n  ").toStdString() << "\n  took nothing " << semEFEITO.join(", ").toStdString()
            << "\n";
  EXPECT_TRUE(falhas.isEmpty()) << c.Nome << ":\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formularios, MaioresDIGITADOS, ::testing::ValuesIn(rRegistrosDIGITADOs()),
                         [](const ::testing::TestParamInfo<RegistroDIGITADO>& i) { return std::string(i.param.Nome); });

namespace auditoria_digitado {

class PeriodosDIGITADOS : public AuditoriaDIGITADO {};

// The menu's options under the path, each as the path that reaches it.
QList<QStringList> rOpcoesDOmenu(QMenuBar* Menu, const QStringList& Raiz) {
  QList<QStringList> r;
  std::function<void(const QList<QAction*>&, const QStringList&)> juntar = [&](const QList<QAction*>& Acoes,
                                                                               const QStringList& Caminho) {
    for (QAction* a : Acoes) {
      if (a->isSeparator()) continue;
      const QStringList c = Caminho + QStringList{a->text().remove(u'&')};
      if (a->menu())
        juntar(a->menu()->actions(), c);
      else if (c.mid(0, Raiz.size()) == Raiz)
        r << c;
    }
  };
  juntar(Menu->actions(), {});
  return r;
}

}  // namespace auditoria_digitado

// Every report screen of the menu with a date range: an impossible date typed in its
// start or its end (left by Tab, or not left), then the preview: the report is not made
// over a range nobody typed; the refusal names the entry and the value.
TEST_F(PeriodosDIGITADOS, AnImpossibleDateInAReportsRangeMakesNoReport) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, VALOR_TOTAL, ENTREGA) VALUES "
      "('PED77', 77, 7, 'FESTAS LTDA', 20, '2018-03-10')");
  rInstalarRELATORIOs();
  QStringList falhas, vistas;
  qsizetype casos = 0;
  for (const QStringList& caminho : rOpcoesDOmenu(menu.get(), {QStringLiteral("Relatórios")})) {
    // The options that list at once (no screen of their own) are no case here.
    QWidget* w = nullptr;
    {
      ::testing::TestPartResultArray semTELA;
      ::testing::ScopedFakeTestPartResultReporter ouvinte(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &semTELA);
      w = abrir(caminho, true);
    }
    auto* tela = qobject_cast<TfrmRELATORIOperiodo*>(w);
    if (!tela || !tela->Periodo || !tela->PRNbar || !tela->PRNbar->Video) continue;
    vistas << caminho.join(u'/');
    for (TDigDATA* d : {tela->Periodo->ddDataINI, tela->Periodo->ddDataFIM})
      for (const QString& v : {QStringLiteral("310218"), QStringLiteral("999999")})
        for (const bool tab : {true, false}) {
          if (!tab && v != u"310218") continue;
          ++casos;
          const QString caso = caminho.join(u'/') + u' ' + d->objectName() + QStringLiteral(" '") + v +
                               (tab ? QStringLiteral("' Tab") : QStringLiteral("' not left"));
          tela->Periodo->ddDataINI->ME->rTextoDIRETO(QStringLiteral("01/03/2018"));
          tela->Periodo->ddDataFIM->ME->rTextoDIRETO(QStringLiteral("31/03/2018"));
          tela->TituloATUAL.clear();
          tela->activateWindow();
          TME* me = d->ME;
          me->setFocus();
          me->selectAll();
          for (const QChar c : v) tecla(me, c.unicode(), QString(c));
          if (tab) tecla(me, Qt::Key_Tab, QStringLiteral("\t"));
          ticks(1);
          usuario.pedidos.clear();
          QTest::mouseClick(tela->PRNbar->Video, Qt::LeftButton);
          ticks(2);
          // The click is told once, in the words of the entry typed, with the text as typed;
          // the entry keeps it.
          const QStringList caixas = usuario.textos();
          const QString nome = me->rNomeDAentrada();
          if (!tela->TituloATUAL.isEmpty())
            falhas << caso + QStringLiteral(": a report made, '") + tela->TituloATUAL + QStringLiteral("'; ") +
                          caixas.join(QStringLiteral(" | ")).left(300);
          else if (caixas.size() != 1 || !caixas.first().contains(nome) || !caixas.first().contains(me->rTexto()))
            falhas << caso + QStringLiteral(": told not once naming '") + nome + QStringLiteral("' and '") +
                          me->rTexto() + QStringLiteral("': ") + caixas.join(QStringLiteral(" | ")).left(300);
        }
    w->close();
    ticks(1);
  }
  std::cout << vistas.size() << " report screens with a range, " << casos
            << " cases: " << vistas.join(", ").toStdString() << "\n";
  EXPECT_GE(vistas.size(), 5);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\n")).toStdString();
}
