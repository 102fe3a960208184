// The sub-documents grids of the payables and receivables registers, their rows moved
// with the frame's buttons as the user does it: a row selected with the mouse, the
// button clicked, a value typed, the bar's save clicked; then every table compared with
// what it held, record by record and column by column.
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "core/arquivos/inifiles.h"
#include "data/conexoes.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tbotao.h"
#include "tests/business/contas_fixture.h"
#include "tests/support/caixas.h"

#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// One register of the two: its sub-documents' table, its accounts' table and the universal
// key of the account the tests store.
struct ContaMOVER {
  const char* nome;
  bool receber;
  QString tabela() const { return receber ? "FSUBRECEBER" : "FSUBPAGAR"; }
  QString conta() const { return receber ? "FRECEBER" : "FPAGAR"; }
  QString universal() const { return receber ? "RC" : "PG"; }
};

// Every row of the table by its record number, each column's value as stored ("<null>"
// for NULL).
using RetratoMOVER = QMap<QString, QMap<QString, QString>>;

RetratoMOVER retratoMOVER(const QString& Tabela) {
  RetratoMOVER r;
  QSqlQuery q(rConexaoSERVIDOR(1));
  if (!q.exec("SELECT * FROM " + Tabela)) {
    r["<erro>"]["<erro>"] = Tabela;
    return r;
  }
  while (q.next()) {
    const QSqlRecord registro = q.record();
    QMap<QString, QString> colunas;
    for (int i = 0; i < registro.count(); ++i)
      colunas[registro.fieldName(i).toUpper()] =
          registro.isNull(i) ? QString("<null>") : registro.value(i).toString().trimmed();
    r[colunas.value("NUMREGISTRO")] = colunas;
  }
  return r;
}

// What differs, one line each: "#n COLUMN: before -> after", "#n gone", "#n new".
QStringList diferencasMOVER(const RetratoMOVER& Antes, const RetratoMOVER& Depois) {
  QStringList d;
  for (auto a = Antes.cbegin(); a != Antes.cend(); ++a) {
    if (!Depois.contains(a.key())) {
      d << "#" + a.key() + " gone";
      continue;
    }
    const QMap<QString, QString>& depois = Depois[a.key()];
    for (auto c = a->cbegin(); c != a->cend(); ++c)
      if (depois.value(c.key()) != c.value())
        d << "#" + a.key() + " " + c.key() + ": " + c.value() + " -> " + depois.value(c.key());
  }
  for (auto n = Depois.cbegin(); n != Depois.cend(); ++n)
    if (!Antes.contains(n.key())) d << "#" + n.key() + " new";
  return d;
}

// The record number of the stored row holding that value.
QString registroDOvalorMOVER(const RetratoMOVER& Retrato, const QString& Valor) {
  for (auto r = Retrato.cbegin(); r != Retrato.cend(); ++r)
    if (r->value("VALOR").toDouble() == Valor.toDouble()) return r.key();
  return "<sem " + Valor + ">";
}

class ContasMOVER : public ContasTest {
protected:
  // The account and its sub-documents: the values 1 to n, due on a date, no payment date;
  // with Pago, the last one is 99 and paid by cheque, with its bank and cheque number
  // (columns the grid does not show).
  void semear(const ContaMOVER& Conta, int Quantos, bool Pago) {
    if (Conta.receber) {
      sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 1234)");
      sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR, RAZ_SOCIAL, EMISSAO, "
          "VENCIMENTO) VALUES ('RC', 7, 1234, '1234-2', 5000, 'ANA', '2018-03-01', '2018-03-20')");
    } else {
      sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, PARCELA, NUM_FORNECEDOR, RAZ_SOCIAL, "
          "VALOR, EMISSAO, VENCIMENTO) VALUES ('PG', 12, '57', '57-1', 3, 'SOM LTDA', 5000, '2018-03-01', "
          "'2018-03-20')");
    }
    for (int i = 1; i <= Quantos; ++i) {
      const bool pago = Pago && i == Quantos;
      const QVariantList valores{pago ? 99 : i,
                                 QDate(2018, 4, 1 + i % 28),
                                 QString("CH %1").arg(i),
                                 pago ? QVariant("S") : QVariant(),
                                 pago ? QVariant("BANCO DO BRASIL") : QVariant(),
                                 pago ? QVariant("000123") : QVariant()};
      if (Conta.receber)
        sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NOTA, PEDIDO, PARCELA, ITEM, NUM_RECEITA, RAZ_SOCIAL, "
            "VALOR, VENCIMENTO, CHEQUE, RECEBIDO, BANCO, NUM_CHEQUE) VALUES ('RC', 0, 1234, '1234-2', 2, 7, 'ANA', ?, "
            "?, ?, ?, ?, ?)",
            valores);
      else
        sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, PARCELA, ITEM, NUM_FORNECEDOR, "
            "RAZ_SOCIAL, VALOR, VENCIMENTO, CHEQUE, PAGO, BANCO, NUM_CHEQUE) VALUES ('PG', 12, '57', '57-1', 1, 3, "
            "'SOM LTDA', ?, ?, ?, ?, ?, ?)",
            valores);
    }
  }

  // The register opened by its menu routine, the account loaded by its bar.
  TEpcaBARRA* abrir(const ContaMOVER& Conta) {
    TEpcaBARRA* barra = nullptr;
    if (Conta.receber) {
      rShowReceberSIMPLES();
      ticks(3);
      barra = frmReceberSIMPLES->EpcaBARRA1;
      botoes = frmReceberSIMPLES->dsgPARCELAs;
    } else {
      rShowPagarSIMPLES();
      ticks(3);
      barra = frmPagarSIMPLES->EpcaBARRA1;
      botoes = frmPagarSIMPLES->dsgPARCELAs;
    }
    EXPECT_TRUE(barra->rTABELAsTOcontrols(Conta.universal(), QString()));
    g = botoes->SG;
    QWidget* janela = g->window();
    janela->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
    return barra;
  }

  // The grid's line n (from 1), its cell of the field.
  QString na(int Linha, const QString& Campo = "VALOR") const { return g->rGetCELL(g->RowINI + Linha - 1, Campo); }

  // A click on the line's value cell, brought into view first, the keyboard already in the
  // grid (entering it selects its first cell).
  void clicar(int Linha) {
    const QModelIndex i = g->model()->index(g->RowINI + Linha - 1, g->rNumCOL("VALOR"));
    g->setFocus();
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    ASSERT_EQ(g->Row(), g->RowINI + Linha - 1);
    ASSERT_EQ(g->Col(), g->rNumCOL("VALOR"));
  }

  // Keys typed where the keyboard focus is (the grid, then the cell editor it opens), and
  // Enter.
  static void digitar(const QString& Texto) {
    for (QChar c : Texto) {
      QWidget* w = QApplication::focusWidget();
      ASSERT_TRUE(w);
      tecla(w, c == u',' ? int(Qt::Key_Comma) : c.unicode(), QString(c));
    }
    tecla(QApplication::focusWidget(), Qt::Key_Return, "\r");
  }

  // The bar's "Salvar" clicked, its question answered yes.
  void salvarNAbarra(TEpcaBARRA* Barra) {
    boxes.pushButton(0);
    Barra->sbSALVAR->sbBOTAO->click();
    ticks(3);
  }

  // The account loaded and saved once unchanged (which writes the account's own values
  // into its sub-documents and the empty values as the columns keep them), then loaded
  // again: what the tests compare with.
  TEpcaBARRA* gravadaSEMmudar(const ContaMOVER& Conta) {
    salvarNAbarra(abrir(Conta));
    boxes.clear();
    return abrir(Conta);
  }

  TDigSGbotoes* botoes = nullptr;
  TSG* g = nullptr;
};

// What the grid says when an insert would push a stored record out of it.
const QString GradeCHEIA = QStringLiteral(
    "A  GRADE  ESTÁ  CHEIA  E  A  SUA  ÚLTIMA  LINHA  TEM  UM  REGISTRO  GRAVADO ..  NENHUMA  LINHA  FOI  "
    "ABERTA ..  LIMPE  UMA  LINHA  ANTES  DE  ABRIR  OUTRA");

struct CasoCHEIA {
  ContaMOVER conta;
  bool bloco;
};

class ContasMOVERcheia : public ContasMOVER, public ::testing::WithParamInterface<CasoCHEIA> {};

std::string nomeCHEIA(const ::testing::TestParamInfo<CasoCHEIA>& i) {
  return std::string(i.param.conta.nome) + (i.param.bloco ? "EmBloco" : "");
}

}  // namespace

// A grid of 98 sub-documents, all of its rows, the last one paid by cheque: the move
// down at line 10 would push that one out of the grid, and the save would delete it.
// It is refused and told, and nothing moves. Once the user clears line 50, the move
// opens line 10 by taking the rows down into the one freed, the paid one staying last;
// a value typed there is a new sub-document. The move up at line 30 takes the line above
// away. Saved, the two lines the user took away are deleted, the typed one is new, and
// every other sub-document and the account are as they were, column by column. Before,
// the first move pushed the paid sub-document out and the save deleted it, with one
// "ESSA  NÃO  É  UMA  DATA  VALIDA .." for each row moved.
TEST_P(ContasMOVERcheia, AnInsertNeverPushesAStoredRecordOutOfTheGrid) {
  const ContaMOVER conta = GetParam().conta;
  if (GetParam().bloco) {
    rUTILgravarINIsistema("SISTEMA", "ISBLOCO", "S");
    ServidoresSYS[1].TipoTABLEs = IsZEOS;
    TipoTABLEsSYS = IsZEOS;
  }
  semear(conta, 98, true);
  TEpcaBARRA* barra = gravadaSEMmudar(conta);
  const RetratoMOVER antes = retratoMOVER(conta.tabela()), contaANTES = retratoMOVER(conta.conta());
  ASSERT_EQ(antes.size(), 98);
  ASSERT_EQ(g->RowFIM - g->RowINI + 1, 98);
  ASSERT_EQ(na(98), "99,00");
  ASSERT_EQ(na(10), "10,00");

  clicar(10);
  boxes.clear();
  QTest::mouseClick(botoes->sbTudoPRAbaixo, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{GradeCHEIA});
  EXPECT_EQ(na(10), "10,00");
  EXPECT_EQ(na(11), "11,00");
  EXPECT_EQ(na(98), "99,00");

  clicar(50);
  QTest::mouseClick(botoes->sbClear, Qt::LeftButton);
  ASSERT_EQ(na(50), "");
  clicar(10);
  boxes.clear();
  QTest::mouseClick(botoes->sbTudoPRAbaixo, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList());
  EXPECT_EQ(na(10), "");
  EXPECT_EQ(na(11), "10,00");
  EXPECT_EQ(na(50), "49,00");
  EXPECT_EQ(na(51), "51,00");
  EXPECT_EQ(na(98), "99,00");
  EXPECT_EQ(na(98, "CHEQUE"), "CH 98");
  digitar("5,55");
  EXPECT_EQ(na(10), "5,55");

  clicar(30);
  boxes.clear();
  QTest::mouseClick(botoes->sbTudoPRAcima, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList());
  EXPECT_EQ(na(29), "29,00");
  EXPECT_EQ(na(97), "99,00");
  EXPECT_EQ(na(98), "");

  boxes.clear();
  rLimparCOMANDOsREGISTRADOs();
  salvarNAbarra(barra);
  // The payables' grid is one of the controls whose rows the bar gathers into a block; the
  // receivables write theirs beside the bar's own rows.
  if (GetParam().bloco && !conta.receber) {
    const QStringList comandos = rComandosREGISTRADOs();
    EXPECT_TRUE(std::any_of(comandos.cbegin(), comandos.cend(),
                            [](const QString& c) { return c.startsWith("EXECUTE BLOCK"); }));
  }
  const RetratoMOVER depois = retratoMOVER(conta.tabela());
  QStringList esperado{"#" + registroDOvalorMOVER(antes, "28") + " gone",
                       "#" + registroDOvalorMOVER(antes, "50") + " gone"};
  QString novo;
  for (auto d = depois.cbegin(); d != depois.cend(); ++d)
    if (!antes.contains(d.key())) novo = d.key();
  esperado << "#" + novo + " new";
  QStringList diferencas = diferencasMOVER(antes, depois);
  diferencas.sort();
  esperado.sort();
  EXPECT_EQ(diferencas, esperado) << mensagens().join('|').toStdString();
  const QMap<QString, QString> linhaNOVA = depois.value(novo);
  EXPECT_EQ(linhaNOVA.value("VALOR").toDouble(), 5.55);
  EXPECT_EQ(linhaNOVA.value("IDENTIFICADORUNIVERSAL"), conta.universal());
  EXPECT_EQ(linhaNOVA.value("PARCELA"), conta.receber ? "1234-2" : "57-1");
  EXPECT_EQ(diferencasMOVER(contaANTES, retratoMOVER(conta.conta())), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Contas, ContasMOVERcheia,
                         ::testing::Values(CasoCHEIA{{"Pagar", false}, false}, CasoCHEIA{{"Pagar", false}, true},
                                           CasoCHEIA{{"Receber", true}, false}, CasoCHEIA{{"Receber", true}, true}),
                         nomeCHEIA);

// Sub-documents whose payment dates are empty: one click on each move button asks
// nothing, the empty dates stay empty, and the save deletes only the line the move up
// took away. Before, each row moved showed "ESSA  NÃO  É  UMA  DATA  VALIDA .." (its
// empty date read as 00/00/00).
TEST_F(ContasMOVER, MovingRowsAsksNothingAboutTheEmptyDates) {
  for (const ContaMOVER conta : {ContaMOVER{"Pagar", false}, ContaMOVER{"Receber", true}}) {
    SCOPED_TRACE(conta.nome);
    semear(conta, 4, false);
    TEpcaBARRA* barra = gravadaSEMmudar(conta);
    const RetratoMOVER antes = retratoMOVER(conta.tabela()), contaANTES = retratoMOVER(conta.conta());
    const QString pago = conta.receber ? "RECEBIMENTO" : "PAGAMENTO";
    ASSERT_EQ(na(1, pago), "  /  /  ");
    clicar(3);
    boxes.clear();
    QTest::mouseClick(botoes->sbTudoPRAcima, Qt::LeftButton);
    EXPECT_EQ(mensagens(), QStringList());
    clicar(1);
    QTest::mouseClick(botoes->sbTudoPRAbaixo, Qt::LeftButton);
    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_EQ(QStringList({na(1), na(2), na(3), na(4)}), QStringList({"", "1,00", "3,00", "4,00"}));
    EXPECT_EQ(QStringList({na(2, pago), na(3, pago), na(4, pago)}), QStringList({"  /  /  ", "  /  /  ", "  /  /  "}));
    salvarNAbarra(barra);
    EXPECT_EQ(diferencasMOVER(antes, retratoMOVER(conta.tabela())),
              QStringList{"#" + registroDOvalorMOVER(antes, "2") + " gone"})
        << mensagens().join('|').toStdString();
    EXPECT_EQ(diferencasMOVER(contaANTES, retratoMOVER(conta.conta())), QStringList());
  }
}
