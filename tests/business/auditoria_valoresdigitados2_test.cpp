// What the user types, looked at from outside again: the entries that take a percentage
// left by Enter, by a click elsewhere or not left at all before the save, and the product
// codes of a kit's rows and of the quotes' and orders' items typed in small letters under
// both access libraries. A percentage past 100 is refused naming the entry and nothing is
// written; a code the register holds in capitals names that product and is stored, one no
// product holds is refused and nothing is written.
#include "core/texto/textcase.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "tests/business/menu_fixture.h"
#include "tests/support/celulas.h"
#include "tests/support/digitar.h"
#include "tests/support/fotobanco.h"

#include <QApplication>
#include <QToolButton>

#include <map>

namespace auditoria_digitado2 {

// The faults these cases show, by case: each case stays skipped until its fault is mended.
const char* rFalhaDIGITADO2(const std::string&) { return nullptr; }
#define DIGITADO2_FALHA(Caso)                                               \
  do {                                                                      \
    if (const char* falha_ = rFalhaDIGITADO2(Caso)) GTEST_SKIP() << falha_; \
  } while (false)

// A stored record of a form: the menu that opens it, its rows and the key the bar loads.
struct RegistroD2 {
  const char* Nome;
  QStringList Menu;
  QStringList Sql;
  QString Chave;
};

const QList<RegistroD2>& rRegistrosD2() {
  static const QList<RegistroD2> r{
      {"Clientes", {"Cadastros", "CLIENTES"}, {}, "7"},
      {"Agencias",
       {"Util", "Cadastros", "Agencias"},
       {"INSERT INTO FAGENCIA (IDENTIFICADORUNIVERSAL, NUM_AGENCIA, NOME_DA_AGENCIA, NUM_TABELA, COMISSAO) VALUES "
        "('AGE3', 3, 'AGENCIA SOL', 1, 10)"},
       "3"},
      {"Produtos",
       {"Cadastros", "Produtos"},
       {"INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, "
        "MINIMO, VERIFICARESTOQUE, UNIDADE) VALUES ('PRO10', 10, 'G1', 'K1', 'KIT SOM', 4, 80, 0, 'S', 'UN')"},
       "10"},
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
  };
  return r;
}

const RegistroD2& rRegistroD2(const char* Nome) {
  for (const RegistroD2& r : rRegistrosD2())
    if (qstrcmp(r.Nome, Nome) == 0) return r;
  static const RegistroD2 nenhum{};
  ADD_FAILURE() << "no record " << Nome;
  return nenhum;
}

// The forms of the menu over a database of every table, with the installation's
// registers: company 1, client 7, supplier 3 and product 1 (G1 / C1).
class AuditoriaD2 : public FormulariosDOmenu {
protected:
  void SetUp() override {
    FormulariosDOmenu::SetUp();
    if (HasFatalFailure()) return;
    registrosDAinstalacao();
  }

  // The record's form from the menu, loaded, saved once unchanged and loaded again.
  QWidget* abrirCARREGADO(const RegistroD2& R) {
    for (const QString& s : R.Sql) sql(s);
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

  // Whether a box since the last clear holds every one of the texts (case, blanks and
  // thousands marks aside).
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

// How an entry is left before the save.
enum class Saida { Enter, Clique, Nenhuma };

// A percentage entry of a form: the record loaded, the entry's frame, how it is left.
struct PercentualD2 {
  const char* Nome;
  const char* Registro;
  const char* Entrada;
  Saida Como;
};

std::ostream& operator<<(std::ostream& o, const PercentualD2& p) { return o << p.Nome; }

// Every entry the forms declare for a percentage (by its field or its caption): the
// agency's commission, the client's discount, the items' increase and discount, the
// instalments' discounts and tax rate, on the quote and on both order forms.
const QList<PercentualD2>& rPercentuaisD2() {
  static const QList<PercentualD2> r{
      {"ComissaoDaAgenciaPorEnter", "Agencias", "dCOMISSAO", Saida::Enter},
      {"ComissaoDaAgenciaSemSair", "Agencias", "dCOMISSAO", Saida::Nenhuma},
      {"DescontoDoClientePorEnter", "Clientes", "dDescontoP", Saida::Enter},
      {"DescontoDoClientePorClique", "Clientes", "dDescontoP", Saida::Clique},
      {"DescontoDoClienteSemSair", "Clientes", "dDescontoP", Saida::Nenhuma},
      {"OrcamentoAcrescimoDosItensPorEnter", "Orcamentos", "dAcrescimoP", Saida::Enter},
      {"OrcamentoAcrescimoDosItensPorClique", "Orcamentos", "dAcrescimoP", Saida::Clique},
      {"OrcamentoDescontoDosItensPorEnter", "Orcamentos", "dDescontoP", Saida::Enter},
      {"OrcamentoDescontoDosItensSemSair", "Orcamentos", "dDescontoP", Saida::Nenhuma},
      {"OrcamentoAliquotaDoIssPorEnter", "Orcamentos", "dALIQ_ISS", Saida::Enter},
      {"OrcamentoAliquotaDoIssPorClique", "Orcamentos", "dALIQ_ISS", Saida::Clique},
      {"OrcamentoDescontoDasParcelasPorEnter", "Orcamentos", "dDescontoPdois", Saida::Enter},
      {"OrcamentoDescontoDasParcelasPorClique", "Orcamentos", "dDescontoPtres", Saida::Clique},
      {"PedidoAcrescimoDosItensPorEnter", "GerenciaDePedidos", "dAcrescimoP", Saida::Enter},
      {"PedidoDescontoDosItensPorClique", "GerenciaDePedidos", "dDescontoP", Saida::Clique},
      {"PedidoAliquotaDoIssPorEnter", "GerenciaDePedidos", "dALIQ_ISS", Saida::Enter},
      {"PedidoAliquotaDoIssSemSair", "GerenciaDePedidos", "dALIQ_ISS", Saida::Nenhuma},
      {"PedidoDescontoDasParcelasPorEnter", "GerenciaDePedidos", "dDescontoPdois", Saida::Enter},
      {"OperacionalAcrescimoDosItensPorClique", "GerenciaOperacional", "dAcrescimoP", Saida::Clique},
      {"OperacionalDescontoDosItensPorEnter", "GerenciaOperacional", "dDescontoP", Saida::Enter},
  };
  return r;
}

class PercentuaisD2 : public AuditoriaD2, public ::testing::WithParamInterface<PercentualD2> {};

}  // namespace auditoria_digitado2

using namespace auditoria_digitado2;

// "150" typed over the percentage entry of a loaded record, left by Enter, by a click on
// another entry or not at all, then the bar's save: refused in words naming the entry and
// the value, the entry still showing it, and no table changes.
TEST_P(PercentuaisD2, APercentagePastAHundredIsRefusedHoweverTheEntryIsLeft) {
  const PercentualD2& p = GetParam();
  DIGITADO2_FALHA(std::string("Percentuais/") + p.Nome);
  QWidget* form = abrirCARREGADO(rRegistroD2(p.Registro));
  ASSERT_TRUE(form);
  auto* d = doFORMULARIO<QWidget>(form, p.Entrada);
  ASSERT_TRUE(d) << p.Entrada;
  TME* me = d->findChild<TME*>();
  ASSERT_TRUE(me);
  rMostrarPAGINAde(me);
  ticks(1);
  QWidget* janela = me->window();
  if (!me->isVisible() || !me->isEnabled() || janela->childAt(me->mapTo(janela, me->rect().center())) != me)
    GTEST_SKIP() << p.Entrada << " is not shown on this installation's form";
  const QString nome = me->rNomeDAentrada();
  const FotoBANCO antes = rFotoBANCO();
  QTest::mouseClick(me, Qt::LeftButton, {}, me->rect().center());
  me->setFocus();
  me->selectAll();
  for (const QChar c : QStringLiteral("150")) tecla(me, c.unicode(), QString(c));
  const QString digitado = me->rTexto();
  switch (p.Como) {
  case Saida::Enter: tecla(me, Qt::Key_Return, QStringLiteral("\r")); break;
  case Saida::Clique: {
    TME* outra = nullptr;
    for (TME* o : form->findChildren<TME*>())
      if (!outra && o != me && o->isVisible() && o->isEnabled() && !o->isReadOnly() && !o->ISchaveCADASTRO &&
          o->window()->childAt(o->mapTo(o->window(), o->rect().center())) == o)
        outra = o;
    ASSERT_TRUE(outra);
    QTest::mouseClick(outra, Qt::LeftButton, {}, outra->rect().center());
    break;
  }
  case Saida::Nenhuma: break;
  }
  ticks(1);
  usuario.pedidos.clear();
  barraDE(form)->sbSALVAR->sbBOTAO->click();
  ticks(2);
  EXPECT_TRUE(disse({nome, digitado.trimmed()}))
      << "named not '" << nome.toStdString() << "' and '" << digitado.toStdString()
      << "': " << usuario.textos().join(" | ").toStdString();
  EXPECT_EQ(me->rTexto().trimmed(), digitado.trimmed());
  const QStringList mudou = rMudancasBANCO(antes, rFotoBANCO());
  EXPECT_TRUE(mudou.isEmpty()) << mudou.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formularios, PercentuaisD2, ::testing::ValuesIn(rPercentuaisD2()),
                         [](const ::testing::TestParamInfo<PercentualD2>& i) { return std::string(i.param.Nome); });

namespace auditoria_digitado2 {

// A product's code typed in a grid's code column, on the first free row: the grid's frame,
// the table its rows are kept in, the key of the record's rows there.
struct CodigoD2 {
  const char* Nome;
  const char* Registro;
  const char* Grade;
  const char* Tabela;
  const char* Chave;  // the column and value that pick the record's rows
  TTIPOsTABLEs Biblioteca;
};

std::ostream& operator<<(std::ostream& o, const CodigoD2& c) { return o << c.Nome; }

const QList<CodigoD2>& rCodigosD2() {
  static const QList<CodigoD2> r{
      {"KitZEOS", "Produtos", "dsgbITENs", "FITENSPR", "NUM_PRODUTO = 10", IsZEOS},
      {"KitFireDAC", "Produtos", "dsgbITENs", "FITENSPR", "NUM_PRODUTO = 10", IsFireDAC},
      {"OrcamentoZEOS", "Orcamentos", "difPRODUTOs", "FIORCA", "ORCAMENTO = '120'", IsZEOS},
      {"OrcamentoFireDAC", "Orcamentos", "difPRODUTOs", "FIORCA", "ORCAMENTO = '120'", IsFireDAC},
      {"PedidoZEOS", "GerenciaDePedidos", "difPRODUTOs", "FIPEDI", "PEDIDO = 77", IsZEOS},
      {"PedidoFireDAC", "GerenciaDePedidos", "difPRODUTOs", "FIPEDI", "PEDIDO = 77", IsFireDAC},
      {"OperacionalZEOS", "GerenciaOperacional", "difPRODUTOs", "FIPEDI", "PEDIDO = 77", IsZEOS},
      {"OperacionalFireDAC", "GerenciaOperacional", "difPRODUTOs", "FIPEDI", "PEDIDO = 77", IsFireDAC},
  };
  return r;
}

class CodigosD2 : public AuditoriaD2, public ::testing::WithParamInterface<CodigoD2> {
protected:
  void SetUp() override {
    AuditoriaD2::SetUp();
    if (HasFatalFailure()) return;
    ServidoresSYS[1].TipoTABLEs = GetParam().Biblioteca;
    TipoTABLEsSYS = GetParam().Biblioteca;
  }

  // The first row of the grid with no code.
  static qint32 linhaLIVRE(TSG* G) {
    for (qint32 r = G->RowINI; r <= G->RowFIM; ++r)
      if (G->rGetCELL(r, QStringLiteral("CODIGO")).trimmed().isEmpty()) return r - G->RowINI;
    return -1;
  }
};

}  // namespace auditoria_digitado2

// The registered product's code typed in small letters ("c1" for "C1") on a free row,
// left by Enter, then the bar's save, under both access libraries: the row names that
// product (its group brought in) and is stored, with no refusal; then a code no product
// holds ("zz9") on the next free row is refused naming the column and the code, and
// nothing is written.
TEST_P(CodigosD2, AProductsCodeInSmallLettersNamesItAndAnUnknownCodeIsRefused) {
  const CodigoD2& c = GetParam();
  DIGITADO2_FALHA(std::string("Codigos/") + c.Nome);
  QWidget* form = abrirCARREGADO(rRegistroD2(c.Registro));
  ASSERT_TRUE(form);
  auto* quadro = doFORMULARIO<QWidget>(form, c.Grade);
  ASSERT_TRUE(quadro) << c.Grade;
  TSG* g = quadro->findChild<TSG*>();
  ASSERT_TRUE(g);
  rMostrarPAGINAde(g);
  ticks(1);
  const qint32 col = g->rNumCOL(QStringLiteral("CODIGO"));
  ASSERT_GE(col, 0);
  const QString consulta = QStringLiteral("SELECT UPPER(TRIM(GRUPO)) || '/' || UPPER(TRIM(CODIGO)) FROM ") +
                           QString::fromLatin1(c.Tabela) + QStringLiteral(" WHERE ") + QString::fromLatin1(c.Chave) +
                           QStringLiteral(" ORDER BY 1");
  const QStringList antesLINHAS = linhas(consulta);

  // Known, in small letters.
  qint32 livre = linhaLIVRE(g);
  ASSERT_GE(livre, 0);
  rDigitarCOLUNA(g, livre, col, QStringLiteral("c1"));
  ticks(1);
  const QStringList aoDIGITAR = usuario.textos();
  barraDE(form)->sbSALVAR->sbBOTAO->click();
  ticks(2);
  EXPECT_FALSE(disse({QStringLiteral("NÃO  CADASTRADO")}) || disse({QStringLiteral("NÃO  ESTÁ  CADASTRADO")}))
      << "a registered code refused: " << usuario.textos().join(" | ").toStdString();
  QStringList esperado = antesLINHAS;
  esperado << QStringLiteral("G1/C1");
  esperado.sort();
  EXPECT_EQ(linhas(consulta), esperado) << "typed: " << aoDIGITAR.join(" | ").toStdString()
                                        << "\nsaved: " << usuario.textos().join(" | ").toStdString();

  // Unknown.
  carregar(form, rRegistroD2(c.Registro).Chave);
  ASSERT_FALSE(HasFatalFailure());
  rMostrarPAGINAde(g);
  ticks(1);
  livre = linhaLIVRE(g);
  ASSERT_GE(livre, 0);
  const FotoBANCO antes = rFotoBANCO();
  usuario.pedidos.clear();
  rDigitarCOLUNA(g, livre, col, QStringLiteral("zz9"));
  ticks(1);
  barraDE(form)->sbSALVAR->sbBOTAO->click();
  ticks(2);
  EXPECT_TRUE(disse({QStringLiteral("ZZ9")})) << usuario.textos().join(" | ").toStdString();
  const QStringList mudou = rMudancasBANCO(antes, rFotoBANCO());
  EXPECT_TRUE(mudou.isEmpty()) << mudou.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formularios, CodigosD2, ::testing::ValuesIn(rCodigosD2()),
                         [](const ::testing::TestParamInfo<CodigoD2>& i) { return std::string(i.param.Nome); });
