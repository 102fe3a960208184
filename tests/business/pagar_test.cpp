// The payables register's grid button: without an expense number it replaces the
// sub-payments of the order's instalment named by PARCELA; with one it runs the full
// save of the record.
#include "business/financeiro/tfrmcustoequipamento.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "tests/business/contas_fixture.h"

#include <QAbstractItemModel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Which of the texts the search grid shows, in the order it shows them.
QStringList textosNAgrade(TEpcaGRID* Grade, const QStringList& Textos) {
  QStringList r;
  QAbstractItemModel* m = Grade ? Grade->DBG->model() : nullptr;
  if (!m) return {QStringLiteral("<sem grade>")};
  for (int l = 0; l < m->rowCount(); ++l)
    for (int c = 0; c < m->columnCount(); ++c)
      if (const QString t = m->index(l, c).data().toString().trimmed(); Textos.contains(t)) r << t;
  return r;
}

}  // namespace

TEST_F(ContasTest, PayablesGridButtonReplacesTheInstalmentsSubPaymentsOrSavesTheRecord) {
  sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) VALUES ('V3', 57, 3, '57-3', 90)");
  sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) VALUES ('V2', 57, 2, '57-2', 10)");
  rShowPagarSIMPLES();
  TfrmPagarSIMPLES* f = frmPagarSIMPLES;
  ticks(3);
  EXPECT_EQ(f->windowTitle(), "Manipulando  o  cadastro  de  CONTAS  a  PAGAR");
  por(f->dPARCELA, "57-3");
  por(f->sdRaz_Social, "SOM LTDA");
  TSG* g = f->dsgPARCELAs->SG;
  g->rSetCELL(g->RowINI, "VALOR", "40,00");
  g->rSetCELL(g->RowINI, "CHEQUE", "CH 1");
  g->rSetCELL(g->RowINI + 1, "VALOR", "60,00");
  boxes.pushButton(0);
  QTest::mouseClick(f->dsgPARCELAs->sbSAVE, Qt::LeftButton);
  EXPECT_EQ(linhas("SELECT PEDIDO, ITEM, PARCELA, VALOR, RAZ_SOCIAL, COALESCE(CHEQUE, '') FROM FSUBPAGAR "
                   "ORDER BY PARCELA, VALOR"),
            QStringList({"57|2|57-2|10||", "57|3|57-3|40|SOM LTDA|CH 1", "57|3|57-3|60|SOM LTDA|"}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPAGAR"), QStringList({"0"}));

  // An incomplete PARCELA writes nothing.
  boxes.clear();
  por(f->dPARCELA, "57-");
  boxes.pushButton(0);
  QTest::mouseClick(f->dsgPARCELAs->sbSAVE, Qt::LeftButton);
  EXPECT_EQ(mensagens().value(1).toStdString(),
            "NÃO  É  POSSIVEL  SALVAR  UM  REGISTRO  COM  AS  INFORMAÇÕES  INCORRETAS ( PARCELA\"exemplo pedidoX-2\")");
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FSUBPAGAR"), QStringList({"3"}));

  // With an expense number the button saves the record and its documents.
  f->EpcaBARRA1->rClear();
  boxes.clear();
  por(f->dNUM_DESPESA, "12");
  por(f->dValor, "100,00");
  por(f->sdRaz_Social, "LUZ");
  g->rSetCELL(g->RowINI, "VALOR", "100,00");
  boxes.pushButton(0);
  boxes.setShowWhenEmpty(false);
  QTest::mouseClick(f->dsgPARCELAs->sbSAVE, Qt::LeftButton);
  EXPECT_EQ(linhas("SELECT NUM_DESPESA, VALOR, RAZ_SOCIAL FROM FPAGAR"), QStringList({"12|100|LUZ"}))
      << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_DESPESA, VALOR FROM FSUBPAGAR WHERE NUM_DESPESA IS NOT NULL"), QStringList({"12|100"}));
}

// The payee's name as long as its entry takes is kept whole in the payable and in the
// sub-payments its save writes with it. Before, the sub-payments kept 70 characters.
TEST_F(ContasTest, ThePayeesNameIsKeptWholeInTheSubPayments) {
  rShowPagarSIMPLES();
  TfrmPagarSIMPLES* f = frmPagarSIMPLES;
  ticks(3);
  const QString nome = QStringLiteral("ASSOCIACAO DOS PRESTADORES DE SERVICOS DE SOM, LUZ E PALCO DE CAMPINAS.");
  ASSERT_EQ(nome.size(), 71);
  por(f->dNUM_DESPESA, "12");
  por(f->dValor, "100,00");
  por(f->sdRaz_Social, nome);
  TSG* g = f->dsgPARCELAs->SG;
  g->rSetCELL(g->RowINI, "VALOR", "60,00");
  g->rSetCELL(g->RowINI + 1, "VALOR", "40,00");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FPAGAR"), QStringList{nome});
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL, VALOR FROM FSUBPAGAR ORDER BY VALOR"),
            QStringList({nome + "|40", nome + "|60"}));
}

// A maintenance expense is a payable of document type "M", and the register's search
// lists those only.
TEST_F(ContasTest, MaintenanceExpensesAreTypedMAndListedApart) {
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, TIPO_DOCUMENTO, DESCRICAO) VALUES ('P1', 1, 'P', "
      "'PEDIDO')");
  sql("INSERT INTO FPRODUTO (GRUPO, CODIGO, DESCRICAO) VALUES ('SOM', 'CX01', 'CAIXA')");
  rShowCustoEQUIPAMENTO();
  TfrmCustoEQUIPAMENTO* f = frmCustoEQUIPAMENTO;
  ticks(3);
  por(f->dNUM_DESPESA, "2");
  por(f->sdGRUPO, "SOM");
  por(f->sdCODIGO, "CX01");
  por(f->dDESCRICAO, "TROCA DO ALTO-FALANTE");
  por(f->dValor, "250,00");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_DESPESA, TIPO_DOCUMENTO, GRUPO, CODIGO, VALOR FROM FPAGAR ORDER BY NUM_DESPESA"),
            QStringList({"1|P|||0", "2|M|SOM|CX01|250"}));
  EXPECT_FALSE(f->dTIPO_DOCUMENTO->isVisible());

  f->egPESQUISA->rInicializacao();
  EXPECT_EQ(textosNAgrade(f->egPESQUISA, {"TROCA DO ALTO-FALANTE", "PEDIDO"}), QStringList({"TROCA DO ALTO-FALANTE"}));
}

// The maintenance register opened by its menu routine: its search grid asks for the
// expenses of type "M" from the first page, without an error box, and lists no other.
TEST_F(ContasTest, MaintenanceRegisterOpensWithItsSearchListingOnlyItsExpenses) {
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, TIPO_DOCUMENTO, DESCRICAO) VALUES "
      "('P1', 1, 'P', 'PEDIDO')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, TIPO_DOCUMENTO, DESCRICAO) VALUES "
      "('M1', 2, 'M', 'TROCA DO CABO')");
  rShowCustoEQUIPAMENTO();
  TfrmCustoEQUIPAMENTO* f = frmCustoEQUIPAMENTO;
  ASSERT_TRUE(f);
  ticks(3);
  EXPECT_EQ(mensagens(), QStringList());
  f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
  QApplication::processEvents();
  EXPECT_EQ(mensagens(), QStringList());
  EXPECT_EQ(textosNAgrade(f->egPESQUISA, {"TROCA DO CABO", "PEDIDO"}), QStringList({"TROCA DO CABO"}));
}

// Two payables of one instalment of an order (a copy made with the repeat key): the grid
// button of one replaces its own sub-payments and never the other's.
TEST_F(ContasTest, PayablesGridButtonKeepsAnotherPayablesSubPaymentsOfTheSameInstalment) {
  for (const char* p : {"PA", "PB"}) {
    sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, VALOR) VALUES (?, 57, '57-3', 100)",
        {QString(p)});
    sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR, CHEQUE) "
        "VALUES (?, 57, 3, '57-3', 100, ?)",
        {QString(p), QString(p)});
  }
  rShowPagarSIMPLES();
  TfrmPagarSIMPLES* f = frmPagarSIMPLES;
  ticks(3);
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("PB", QString()));
  TSG* g = f->dsgPARCELAs->SG;
  ASSERT_EQ(g->rGetCOLnotEMPTY("CHEQUE"), QStringList({"PB"}));
  g->rSetCELL(g->RowINI, "CHEQUE", "PB1");
  boxes.pushButton(0);
  QTest::mouseClick(f->dsgPARCELAs->sbSAVE, Qt::LeftButton);
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, CHEQUE, VALOR FROM FSUBPAGAR ORDER BY 1"),
            QStringList({"PA|PA|100", "PB|PB1|100"}))
      << mensagens().join('|').toStdString();
}

// A payable's 100 sub-payments stored with every column filled, one holding only columns
// the grid does not show (its paid mark, bank and cheque number): loaded and saved with
// nothing changed, twice, every sub-payment is as it was, the one past the grid's 98 rows
// too. A row removed in the middle deletes its own sub-payment only. Before, the rows were
// paired with the stored ones by position: from the third on each sub-payment took the
// next one's value and date beside its own paid mark, and the last one was deleted.
TEST_F(ContasTest, SubPaymentsGoBackToTheirOwnRowsThroughAnUnchangedSave) {
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, PARCELA, NUM_FORNECEDOR, RAZ_SOCIAL, "
      "VALOR, EMISSAO, VENCIMENTO) VALUES ('PG', 12, '57', '57-1', 3, 'SOM LTDA', 100, '2018-03-01', '2018-03-20')");
  for (int i = 1; i <= 100; ++i) {
    const bool vazia = i == 3;
    const auto mostrada = [&](const QVariant& v) { return vazia ? QVariant() : v; };
    sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, PARCELA, ITEM, NUM_FORNECEDOR, "
        "RAZ_SOCIAL, PAGO, BANCO, NUM_CHEQUE, TIPO_DOCUMENTO, EMISSAO, VALOR, VENCIMENTO, PAGAMENTO, CHEQUE, "
        "OBSERVACAO) VALUES ('PG', 12, '57', '57-1', 1, 3, 'SOM LTDA', 'S', ?, ?, 'CH', '2018-03-01', ?, ?, ?, ?, ?)",
        {QString("BANCO %1").arg(i), QString("N%1").arg(i), mostrada(i), mostrada(QDate(2018, 4, 1 + i % 28)),
         mostrada(QDate(2018, 5, 1 + i % 28)), mostrada(QString("CH %1").arg(i)), mostrada(QString("OBS %1").arg(i))});
  }
  const QString todas = "SELECT * FROM FSUBPAGAR ORDER BY NUMREGISTRO";
  const QStringList antes = linhas(todas);
  ASSERT_EQ(antes.size(), 100);
  rShowPagarSIMPLES();
  TfrmPagarSIMPLES* f = frmPagarSIMPLES;
  ticks(3);
  TSG* g = f->dsgPARCELAs->SG;
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    boxes.clear();
    ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("PG", QString()));
    EXPECT_EQ(mensagens(), QStringList{"A  GRADE  MOSTRA  98  LINHAS  E  O  DOCUMENTO  TEM  99 ..  AS  OUTRAS  1  NÃO  "
                                       "APARECEM  E  FICAM  COMO  ESTÃO  AO  SALVAR"});
    ASSERT_EQ(g->rGetCELL(g->RowINI + 2, "CHEQUE"), "CH 4");
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas(todas), antes);
  }

  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("PG", QString()));
  g->rMoveRowUP(g->RowINI + 2);
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QStringList depois = linhas(
      "SELECT CAST(COALESCE(VALOR, 0) AS INTEGER), COALESCE(CHEQUE, ''), BANCO FROM FSUBPAGAR ORDER BY NUMREGISTRO");
  QStringList esperado;
  for (int i = 1; i <= 100; ++i)
    if (i != 2) esperado << (i == 3 ? QString("0||BANCO 3") : QString("%1|CH %1|BANCO %1").arg(i));
  EXPECT_EQ(depois, esperado);
}

// The order number of a payable or a receivable goes into its sub-payments (sub-receipts)
// as a number: letters typed in it are refused where they are typed and by the save, in
// words, and nothing is stored; digits are stored. Before, the save failed with the
// database's own message about the statement.
TEST_F(ContasTest, AnOrderNumberWithLettersIsRefusedAtItsEntry) {
  struct Conta {
    const char* nome;
    std::function<QWidget*()> abrir;
    const char* tabelas[2];
  };
  const QList<Conta> contas{
      {"payable",
       [this] {
         rShowPagarSIMPLES();
         ticks(3);
         TfrmPagarSIMPLES* f = frmPagarSIMPLES;
         por(f->dNUM_DESPESA, "12");
         por(f->dValor, "100,00");
         por(f->sdRaz_Social, "LUZ");
         f->dsgPARCELAs->SG->rSetCELL(f->dsgPARCELAs->SG->RowINI, "VALOR", "100,00");
         return f;
       },
       {"FPAGAR", "FSUBPAGAR"}},
      {"receivable",
       [this] {
         rShowReceberSIMPLES();
         ticks(3);
         TfrmReceberSIMPLES* f = frmReceberSIMPLES;
         por(f->dNUM_RECEITA, "12");
         por(f->dValor, "100,00");
         por(f->sdRaz_Social, "ANA");
         f->dsgPARCELAs->SG->rSetCELL(f->dsgPARCELAs->SG->RowINI, "VALOR", "100,00");
         return f;
       },
       {"FRECEBER", "FSUBRECEBER"}},
  };
  for (const Conta& c : contas) {
    SCOPED_TRACE(c.nome);
    QWidget* f = c.abrir();
    auto* pedido = f->findChild<TDigite*>("dPEDIDO");
    auto* barra = f->findChild<TEpcaBARRA*>();
    ASSERT_TRUE(pedido && barra);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    boxes.clear();
    pedido->ME->setFocus();
    pedido->ME->selectAll();
    QTest::keyClicks(pedido->ME, "12A");
    // The user goes on to the value's entry.
    auto* valor = f->findChild<TDigite*>("dValor");
    ASSERT_TRUE(valor);
    QTest::mouseClick(valor->ME, Qt::LeftButton);
    const QString recusa = QStringLiteral("O  VALOR  12A  DE  Pedido  SÓ  PODE  TER  ALGARISMOS ..  CORRIJA  O  VALOR");
    EXPECT_EQ(mensagens(), QStringList{recusa});
    EXPECT_EQ(QApplication::focusWidget(), pedido->ME);
    boxes.clear();
    EXPECT_FALSE(salvar(barra));
    EXPECT_TRUE(mensagens().contains(recusa)) << mensagens().join('|').toStdString();
    EXPECT_FALSE(mensagens().join('|').contains("EXECUTAR  O  COMANDO")) << mensagens().join('|').toStdString();
    for (const char* t : c.tabelas) EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM ") + t), QStringList{"0"});
    boxes.clear();
  }

  // Digits are stored.
  TfrmPagarSIMPLES* f = frmPagarSIMPLES;
  f->activateWindow();
  f->dPEDIDO->ME->setFocus();
  f->dPEDIDO->ME->selectAll();
  QTest::keyClicks(f->dPEDIDO->ME, "57");
  QTest::keyClick(f->dPEDIDO->ME, Qt::Key_Return);
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT P.PEDIDO, S.PEDIDO FROM FPAGAR P JOIN FSUBPAGAR S ON S.NUM_DESPESA = P.NUM_DESPESA"),
            QStringList{"57|57"});
}

// A payable's sub-payments are those that carry its own identity: its number, or, for a
// payable not yet numbered, its universal key while no other payable carries that key
// (else its universal key and its instalment, while no other payable of that key has the
// instalment). Opened from the search list, each payable shows its own sub-payments only
// and its save (which gives it a number) stores them once, under that number; another
// payable's stay as they are. Before, a payable of an order opened with the order's
// universal key and showed every sub-payment of the order, stored them again as its own,
// and a payable's own sub-payments were stored a second time when it took a number.
TEST_F(ContasTest, APayableShowsAndStoresOnlyItsOwnSubPayments) {
  struct Conta {
    const char *Universal, *Numero, *Parcela, *Nome;
  };
  struct Sub {
    const char *Universal, *Numero, *Parcela;
    int Valor;
  };
  const struct {
    const char* Nome;
    QList<Conta> Contas;
    QList<Sub> Subs;
    const char* Abrir;      // the payable opened, by its name
    QStringList Mostrados;  // the values its grid shows
    // Every sub-payment after its save: universal key, number ("#": the number the payable
    // opened took), value.
    QStringList Depois;
  } casos[] = {
      {"do pedido, sem nº, outra conta do pedido com pagamento",
       {{"PD57", "", "", "SOM"}, {"PD57", "", "", "LUZ"}, {"PD57", "1", "", "PALCO"}},
       {{"PD57", "1", "", 200}},
       "LUZ",
       {},
       {"PD57|1|200"}},
      {"do pedido, sem nº, duas outras com pagamento sem nº",
       {{"PD57", "", "", "SOM"}, {"PD57", "", "57-1", "LUZ"}, {"PD57", "", "57-2", "PALCO"}},
       {{"PD57", "", "57-1", 100}, {"PD57", "", "57-2", 300}},
       "SOM",
       {},
       {"PD57|0|100", "PD57|0|300"}},
      {"do pedido, sem nº, com pagamento da sua parcela",
       {{"PD57", "", "57-1", "SOM"}, {"PD57", "", "57-2", "LUZ"}},
       {{"PD57", "", "57-1", 100}, {"PD57", "", "57-2", 300}},
       "SOM",
       {"100,00"},
       {"PD57|#|100", "PD57|0|300"}},
      {"do pedido, com nº, outra com pagamento",
       {{"PD57", "5", "", "SOM"}, {"PD57", "6", "", "LUZ"}},
       {{"PD57", "6", "", 300}},
       "SOM",
       {},
       {"PD57|6|300"}},
      {"só, sem nº, com pagamento",
       {{"PX", "", "57-1", "SOM"}},
       {{"PX", "", "57-1", 90}},
       "SOM",
       {"90,00"},
       {"PX|#|90"}},
  };
  rShowPagarSIMPLES();
  TfrmPagarSIMPLES* f = frmPagarSIMPLES;
  ticks(3);
  TSG* g = f->dsgPARCELAs->SG;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    sql("DELETE FROM FPAGAR");
    sql("DELETE FROM FSUBPAGAR");
    for (const Conta& k : c.Contas)
      sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, PARCELA, RAZ_SOCIAL, VALOR, EMISSAO, "
          "VENCIMENTO, TIPO_DOCUMENTO) VALUES (?, ?, 57, ?, ?, 300, '2018-03-01', '2018-03-20', 'P')",
          {QString(k.Universal), *k.Numero ? QVariant(QString(k.Numero).toInt()) : QVariant(), QString(k.Parcela),
           QString(k.Nome)});
    for (const Sub& k : c.Subs)
      sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, PARCELA, VALOR) VALUES (?, ?, 57, ?, ?)",
          {QString(k.Universal), *k.Numero ? QVariant(QString(k.Numero).toInt()) : QVariant(), QString(k.Parcela),
           k.Valor});
    f->EpcaBARRA1->rClear();
    f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
    f->egPESQUISA->rRefreshATUALIZAR();
    TDBG* d = f->egPESQUISA->DBG;
    int linha = -1;
    for (int r = 0; r < d->model()->rowCount(); ++r)
      if (d->model()->index(r, d->rNumCOL("RAZ_SOCIAL")).data().toString().trimmed() == c.Abrir) linha = r;
    ASSERT_GE(linha, 0);
    d->setCurrentIndex(d->model()->index(linha, 0));
    f->egPESQUISA->rDuploCLICK();
    ASSERT_EQ(f->sdRaz_Social->ME->rTexto().trimmed(), c.Abrir);
    EXPECT_EQ(g->rGetCOLnotEMPTY("VALOR"), c.Mostrados);
    por(f->dOBSERVACAO, "NOTA");
    boxes.clear();
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
    const QString numero =
        linhas("SELECT NUM_DESPESA FROM FPAGAR WHERE RAZ_SOCIAL = '" + QString(c.Abrir) + "'").value(0);
    QStringList depois = c.Depois;
    depois.replaceInStrings("#", numero);
    depois.sort();
    EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, COALESCE(NUM_DESPESA, 0), CAST(VALOR AS INTEGER) FROM FSUBPAGAR "
                     "ORDER BY 1, 2, 3"),
              depois);
  }
}
