// The receivables register: its sub-receipts are written once per save under the
// receivable's universal key, replacing those of the instalment; an unknown note or
// order stops the save; the balance line compares the documents with the instalment;
// the note typed is kept with the receivable.
#include "business/financeiro/tfrmcustoequipamento.h"
#include "business/financeiro/tfrmdbsubpagarreceber.h"
#include "business/financeiro/tfrmpagargridsimplespedidogrupo.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/financeiro/tfrmrecebergridsimplespedidogrupo.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "tests/business/contas_fixture.h"
#include "tests/support/celulas.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

class ReceberTest : public ContasTest {
protected:
  TfrmReceberSIMPLES* abrir(const QString& id) {
    rShowReceberSIMPLES();
    TfrmReceberSIMPLES* f = frmReceberSIMPLES;
    ticks(3);
    EXPECT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols(id, QString()));
    return f;
  }
  static void documento(TSG* g, int n, const QString& valor, const QString& cheque, const QString& emissor) {
    g->rSetCELL(g->RowINI + n, "VALOR", valor);
    g->rSetCELL(g->RowINI + n, "CHEQUE", cheque);
    g->rSetCELL(g->RowINI + n, "NOME_EMISSOR", emissor);
  }
  // Types Texto into the column of the first row of the sub-receipts list ("$"), Enter.
  static void naLISTA(TfrmReceberSIMPLES* f, const char* Coluna, const char* Texto) {
    QTest::mouseClick(f->dsgPARCELAs->sbCIFRAO, Qt::LeftButton);
    ASSERT_TRUE(frmDBsubPAGARreceber);
    TDBG* lista = frmDBsubPAGARreceber->egSubRECEBER->DBG;
    QApplication::processEvents();
    ASSERT_EQ(lista->model()->rowCount(), 1);
    rDigitarNAlista(lista, 0, QString::fromLatin1(Coluna), QString::fromLatin1(Texto));
  }
};

}  // namespace

TEST_F(ReceberTest, SubReceiptsReplaceTheInstalmentsOnesOnceUnderTheReceivablesKey) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 1234)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR, RAZ_SOCIAL) "
      "VALUES ('RC', 7, 1234, '1234-2', 500, 'ANA')");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR) "
      "VALUES ('VELHO', 1234, '1234-2', 2, 500)");
  TfrmReceberSIMPLES* f = abrir("RC");
  EXPECT_EQ(f->windowTitle(), "Manipulando  o  cadastro  de  CONTAS  A  RECEBER");
  TSG* g = f->dsgPARCELAs->SG;
  g->rClear();
  documento(g, 0, "200,00", "000123", "JOSE");
  documento(g, 1, "300,00", "DINHEIRO", "");
  f->rCalcularVALORES();
  EXPECT_EQ(f->lTOTAL->text(), "Parcela 500,00  CH.DH.etc 500,00  saldo 0,00");
  EXPECT_TRUE(f->lTOTAL->styleSheet().contains("black"));
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QStringList esperado = {"RC|1234|1234-2|2|7|ANA|200|000123|JOSE", "RC|1234|1234-2|2|7|ANA|300|DINHEIRO|"};
  const QString consulta =
      "SELECT IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, NUM_RECEITA, RAZ_SOCIAL, VALOR, CHEQUE, "
      "NOME_EMISSOR FROM FSUBRECEBER ORDER BY VALOR";
  EXPECT_EQ(linhas(consulta), esperado);

  // Reloaded, the documents come back; the grid's own button saves them again, once,
  // and gives the bar its context back.
  f->EpcaBARRA1->rClear();
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("RC", QString()));
  EXPECT_EQ(g->rGetCOLnotEMPTY("CHEQUE"), QStringList({"000123", "DINHEIRO"}));
  EXPECT_EQ(g->rGetCOLnotEMPTY("NOME_EMISSOR"), QStringList({"JOSE"}));
  const regEPCA antes = EPCAsys.value(EPCAatualSYS);
  boxes.clear();
  f->rSAVE();
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas(consulta), esperado);
  const regEPCA depois = EPCAsys.value(EPCAatualSYS);
  EXPECT_EQ(depois.IdentificadorUNIVERSAL, "RC");
  EXPECT_EQ(depois.NumREGISTRO, antes.NumREGISTRO);
  EXPECT_EQ(depois.EPCA, antes.EPCA);

  // Short or over: red with "-", green without.
  g->rSetCELL(g->RowINI + 1, "VALOR", "100,00");
  f->rCalcularVALORES();
  EXPECT_EQ(f->lTOTAL->text(), "Parcela 500,00  CH.DH.etc 300,00  saldo -200,00");
  EXPECT_TRUE(f->lTOTAL->styleSheet().contains("red"));
  g->rSetCELL(g->RowINI + 1, "VALOR", "400,00");
  f->rCalcularVALORES();
  EXPECT_EQ(f->lTOTAL->text(), "Parcela 500,00  CH.DH.etc 600,00  saldo 100,00");
  EXPECT_TRUE(f->lTOTAL->styleSheet().contains("green"));
}

TEST_F(ReceberTest, AnUnknownDocumentOrAnIncompleteInstalmentStopsTheSave) {
  const struct {
    const char* parcela;
    const char* mensagem;
  } casos[] = {
      {"9999-1", "NOTA  ou  PEDIDO  NÃO  ENCONTRADO(a) .. 9999"},
      {"-1", "NÃO  É  POSSIVEL  SALVAR  UM  REGISTRO  COM  AS  INFORMAÇÕES  INCORRETAS ( PARCELA )"},
      {"", "NÃO  É  POSSIVEL  SALVAR  UM  REGISTRO  COM  AS  INFORMAÇÕES  INCOMPLETAS ( Nº da RECEITA  e  PARCELA )"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.parcela);
    sql("DELETE FROM FRECEBER");
    sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PARCELA, VALOR, DESCRICAO) "
        "VALUES ('RX', 9, ?, 80, 'ANTES')",
        {QString(c.parcela)});
    TfrmReceberSIMPLES* f = abrir("RX");
    boxes.clear();
    por(f->dDESCRICAO, "DEPOIS");
    f->dsgPARCELAs->SG->rSetCELL(f->dsgPARCELAs->SG->RowINI, "VALOR", "80,00");
    EXPECT_FALSE(salvar(f->EpcaBARRA1));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens()[0].section(QLatin1Char(10), 0, 0), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FSUBRECEBER"), QStringList({"0"}));
    EXPECT_EQ(linhas("SELECT DESCRICAO FROM FRECEBER"), QStringList({"ANTES"}));
  }
}

// A refused save keeps what was stored and the user is told: the sub-receipts are written
// in the save's own write scope, so a receivable the database refuses keeps the ones it
// had; a receipt number emptied on screen is a change of the key, which this form
// refuses, and that save takes no number either.
TEST_F(ReceberTest, ARefusedSaveKeepsTheReceivableAndItsSubReceiptsAsStored) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 1234)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR) "
      "VALUES ('RC', 7, 1234, '1234-2', 500)");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) "
      "VALUES ('RC', 1234, '1234-2', 2, 500, 'VELHO')");
  sql("ALTER TABLE FRECEBER ADD CONSTRAINT CK_TESTE_OBS CHECK (OBSERVACAO IS NULL OR OBSERVACAO <> 'RECUSADA')");
  const QString guardado = "SELECT NUM_RECEITA, COALESCE(OBSERVACAO, '') FROM FRECEBER";
  TfrmReceberSIMPLES* f = abrir("RC");
  TSG* g = f->dsgPARCELAs->SG;
  g->rClear();
  documento(g, 0, "500,00", "NOVO", "");
  por(f->dOBSERVACAO, "RECUSADA");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_FALSE(mensagens().isEmpty());
  EXPECT_EQ(linhas("SELECT CHEQUE FROM FSUBRECEBER"), QStringList({"VELHO"}));
  EXPECT_EQ(linhas(guardado), QStringList({"7|"}));

  f->EpcaBARRA1->rClear();
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("RC", QString()));
  por(f->dNUM_RECEITA, "");
  por(f->dOBSERVACAO, "OUTRA");
  boxes.clear();
  EXPECT_FALSE(f->EpcaBARRA1->rSalvar(true, true, true));
  EXPECT_TRUE(mensagens().join('|').contains("NÃO  PODEM  SER  ALTERADO(s)")) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas(guardado), QStringList({"7|"}));
  f->EpcaBARRA1->rClear();
  por(f->dValor, "5,00");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_RECEITA FROM FRECEBER WHERE VALOR = 5"), QStringList({"8"}));
}

// A receivable copied with the repeat key shares its instalment (order, PARCELA) with the
// original: saving either one, or its grid alone, replaces its own sub-receipts and
// never the other's.
TEST_F(ReceberTest, TwoReceivablesOfOneInstalmentKeepEachTheirSubReceipts) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 57)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR) "
      "VALUES ('RA', 1, 57, '57-1', 100)");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) "
      "VALUES ('RA', 1, 57, '57-1', 1, 100, 'A')");
  TfrmReceberSIMPLES* f = abrir("RA");
  TSG* g = f->dsgPARCELAs->SG;
  f->EpcaBARRA1->sbRepetirREGsClick();
  ASSERT_EQ(f->dPARCELA->ME->rTexto().trimmed(), "57-1");
  g->rClear();
  documento(g, 0, "100,00", "B", "");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QString sub =
      "SELECT R.NUM_RECEITA, S.CHEQUE, S.VALOR FROM FSUBRECEBER S JOIN FRECEBER R ON "
      "R.IDENTIFICADORUNIVERSAL = S.IDENTIFICADORUNIVERSAL ORDER BY 1, 2";
  EXPECT_EQ(linhas("SELECT NUM_RECEITA, PARCELA FROM FRECEBER ORDER BY 1"), QStringList({"1|57-1", "2|57-1"}));
  EXPECT_EQ(linhas(sub), QStringList({"1|A|100", "2|B|100"}));

  // The original's grid button, then a save of the copy.
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("RA", QString()));
  documento(g, 0, "60,00", "A1", "");
  documento(g, 1, "40,00", "A2", "");
  f->rSAVE();
  EXPECT_EQ(linhas(sub), QStringList({"1|A1|60", "1|A2|40", "2|B|100"})) << mensagens().join('|').toStdString();
  f->EpcaBARRA1->rClear();
  por(f->dNUM_RECEITA, "2");
  f->EpcaBARRA1->rPesquisaMEs();
  ASSERT_EQ(g->rGetCOLnotEMPTY("CHEQUE"), QStringList({"B"}));
  documento(g, 0, "100,00", "B1", "");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas(sub), QStringList({"1|A1|60", "1|A2|40", "2|B1|100"}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FSUBRECEBER"), QStringList({"3"}));
}

TEST_F(ReceberTest, AnEmptyGridWritesNoSubReceipts) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 55)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR) "
      "VALUES ('RE', 3, 55, '55-1', 10)");
  TfrmReceberSIMPLES* f = abrir("RE");
  por(f->dDESCRICAO, "SEM DOCUMENTOS");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT DESCRICAO FROM FRECEBER"), QStringList({"SEM DOCUMENTOS"}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FSUBRECEBER"), QStringList({"0"}));
}

// An account deleted takes its own sub-documents in the same delete: those carrying its
// universal key for its instalment. Another account of the same instalment (a copy) and
// another instalment sharing the order's universal key keep theirs, and once no account
// carries the key none of its rows stays. Sub-documents the database refuses to delete
// keep the account as well.
TEST_F(ContasTest, ADeletedAccountTakesItsOwnSubDocumentsAlong) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 57)");
  sql("CREATE EXCEPTION DOCUMENTO_FICA 'o documento fica'");
  const struct {
    const char *conta, *sub;
    std::function<TEpcaBARRA*()> abrir;
  } casos[] = {{"FRECEBER", "FSUBRECEBER",
                [] {
                  rShowReceberSIMPLES();
                  return frmReceberSIMPLES->EpcaBARRA1;
                }},
               {"FPAGAR", "FSUBPAGAR", [] {
                  rShowPagarSIMPLES();
                  return frmPagarSIMPLES->EpcaBARRA1;
                }}};
  // The two instalments of order 57 share its key; a copy of the first has a key of its own.
  const struct {
    const char *universal, *parcela, *cheque;
  } contas[] = {{"PD", "57-1", "A"}, {"PD", "57-2", "B"}, {"CP", "57-1", "C"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.conta);
    const QString conta = QString::fromLatin1(c.conta), sub = QString::fromLatin1(c.sub);
    for (const auto& k : contas) {
      sql("INSERT INTO " + conta + " (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, VALOR) VALUES (?, 57, ?, 100)",
          {QString(k.universal), QString(k.parcela)});
      sql("INSERT INTO " + sub +
              " (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) VALUES (?, 57, ?, ?, 100, ?)",
          {QString(k.universal), QString(k.parcela), QString(k.parcela).section(u'-', 1), QString(k.cheque)});
    }
    TEpcaBARRA* barra = c.abrir();
    ticks(3);
    const auto apagar = [&](const QString& universal, const QString& parcela) {
      const QString numero = linhas("SELECT NUMREGISTRO FROM " + conta + " WHERE IDENTIFICADORUNIVERSAL = '" +
                                    universal + "' AND PARCELA = '" + parcela + "'")
                                 .value(0);
      barra->rClear();
      ASSERT_TRUE(barra->rTABELAsTOcontrols(universal, numero));
      boxes.clear();
      boxes.pushButton(0);  // "CONFIRMA A EXCLUÇÃO DO REGISTRO ???"
      barra->sbEXCLUIRClick();
    };
    const QString cheques = "SELECT CHEQUE FROM " + sub + " ORDER BY 1";
    const QString parcelas = "SELECT IDENTIFICADORUNIVERSAL, PARCELA FROM " + conta + " ORDER BY 1, 2";
    apagar("PD", "57-1");
    EXPECT_EQ(linhas(parcelas), QStringList({"CP|57-1", "PD|57-2"})) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas(cheques), QStringList({"B", "C"}));
    apagar("PD", "57-2");
    EXPECT_EQ(linhas(cheques), QStringList({"C"}));
    // Refused, the delete keeps the account with its documents.
    sql("CREATE TRIGGER " + sub + "_FICA FOR " + sub + " BEFORE DELETE AS BEGIN EXCEPTION DOCUMENTO_FICA; END");
    apagar("CP", "57-1");
    EXPECT_EQ(linhas(parcelas), QStringList({"CP|57-1"}));
    EXPECT_EQ(linhas(cheques), QStringList({"C"}));
    EXPECT_GT(mensagens().size(), 1) << mensagens().join('|').toStdString();
  }
}

TEST_F(ReceberTest, TheNoteTypedIsSavedAndComesBack) {
  sql("INSERT INTO FNOTA (IDENTIFICADORUNIVERSAL, NOTA) VALUES ('NT', '321')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PARCELA, VALOR) VALUES ('RN', 4, '321-1', 10)");
  TfrmReceberSIMPLES* f = abrir("RN");
  por(f->sdNOTA, "321");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NOTA FROM FRECEBER WHERE NUM_RECEITA = 4"), QStringList({"321"}));
  f->EpcaBARRA1->rClear();
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("RN", QString()));
  EXPECT_EQ(f->sdNOTA->ME->rTexto().trimmed(), "321");
}

// Emission and due date show the working date on a new record, the stored dates on a
// loaded one, and the working date again after the bar's clear and after a save.
TEST_F(ContasTest, NewReceivablesAndPayablesStartAtTheWorkingDate) {
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, EMISSAO, VENCIMENTO, VALOR) "
      "VALUES ('RC', 7, '2018-01-02', '2018-02-03', 10)");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, EMISSAO, VENCIMENTO, VALOR) "
      "VALUES ('PG', 7, '2018-01-02', '2018-02-03', 10)");
  rShowReceberSIMPLES();
  rShowPagarSIMPLES();
  ticks(3);
  struct Caso {
    const char* nome;
    TEpcaBARRA* barra;
    TDigDATA *emissao, *vencimento;
    TDigite* valor;
    const char *id, *tabela;
  } casos[] = {{"receber", frmReceberSIMPLES->EpcaBARRA1, frmReceberSIMPLES->ddEmissao, frmReceberSIMPLES->ddVencimento,
                frmReceberSIMPLES->dValor, "RC", "FRECEBER"},
               {"pagar", frmPagarSIMPLES->EpcaBARRA1, frmPagarSIMPLES->ddEmissao, frmPagarSIMPLES->ddVencimento,
                frmPagarSIMPLES->dValor, "PG", "FPAGAR"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto datas = [&c] { return c.emissao->ME->rTexto() + "|" + c.vencimento->ME->rTexto(); };
    EXPECT_EQ(datas(), "15/03/18|15/03/18");
    ASSERT_TRUE(c.barra->rTABELAsTOcontrols(c.id, QString()));
    EXPECT_EQ(datas(), "02/01/2018|03/02/2018");
    c.barra->rClear();
    EXPECT_EQ(datas(), "15/03/18|15/03/18");
    // A new record saved as it opened keeps the working date and clears back to it.
    c.valor->ME->rSet("25,00");
    ASSERT_TRUE(salvar(c.barra)) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas(QString("SELECT EMISSAO, VENCIMENTO FROM %1 WHERE VALOR = 25").arg(c.tabela)),
              QStringList{"2018-03-15|2018-03-15"});
    c.barra->rClear();
    EXPECT_EQ(datas(), "15/03/18|15/03/18");
  }
}

// The search list as the user opens it: every title whole, every value whole within its
// column, the last column reached by scrolling, and document numbers (order, note,
// receipt) as stored, without thousands grouping.
TEST_F(ReceberTest, TheSearchListShowsEveryColumnAndPlainOrderNumbers) {
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, NOTA, PARCELA, VALOR, RAZ_SOCIAL, EMISSAO, "
      "VENCIMENTO, CGC_CPF) VALUES ('R1', 1234, 1234, 5678, '1234-1', 1500.5, 'MARIA DA SILVA EVENTOS E FESTAS', "
      "'2018-03-01', '2018-03-31', '11.222.333/0001-44')");
  rShowReceberSIMPLES();
  TfrmReceberSIMPLES* f = frmReceberSIMPLES;
  ticks(3);
  f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
  ticks(1);
  TDBG* g = f->egPESQUISA->DBG;
  ASSERT_EQ(g->model()->rowCount(), 1);
  const auto texto = [g](const char* campo) {
    return g->model()->index(0, g->rNumCOL(campo)).data(Qt::DisplayRole).toString().trimmed();
  };
  EXPECT_EQ(texto("PEDIDO"), "1234");
  EXPECT_EQ(texto("NOTA"), "5678");
  EXPECT_EQ(texto("NUM_RECEITA"), "1234");
  EXPECT_EQ(texto("VALOR"), "1.500,50");
  const int colunas = g->model()->columnCount();
  for (int c = 0; c < colunas; ++c) {
    SCOPED_TRACE(g->model()->headerData(c, Qt::Horizontal).toString().toStdString());
    EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->sectionSizeHint(c));
    const QString valor = g->model()->index(0, c).data(Qt::DisplayRole).toString();
    EXPECT_GT(g->columnWidth(c), g->fontMetrics().horizontalAdvance(valor)) << valor.toStdString();
  }
  g->scrollTo(g->model()->index(0, colunas - 1));
  EXPECT_LE(g->columnViewportPosition(colunas - 1) + g->columnWidth(colunas - 1), g->viewport()->width());
  EXPECT_GE(g->columnViewportPosition(colunas - 1), 0);
}

// Every accounts list shows its document numbers (expense, receipt, order, note) as
// stored, never grouped in thousands; amounts keep their mask.
TEST_F(ContasTest, EveryAccountsListShowsItsDocumentNumbersPlain) {
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, TIPO_DOCUMENTO, VALOR, RAZ_SOCIAL, EMISSAO, "
      "VENCIMENTO) VALUES ('P1', 1234, '1234', 'M', 1500.5, 'LUZ', '2018-03-01', '2018-03-31')");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, NOTA, VALOR, RAZ_SOCIAL, EMISSAO, "
      "VENCIMENTO) VALUES ('R1', 1234, 1234, 5678, 1500.5, 'ANA', '2018-03-01', '2018-03-31')");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, NOTA, VALOR, VENCIMENTO) "
      "VALUES ('S1', 1234, 1234, 5678, 1500.5, '2018-03-31')");
  sql("INSERT INTO FPROGPAG (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, RAZ_SOCIAL) VALUES ('G1', 1234, 'ALUGUEL')");
  const auto pesquisa = [this](TCadastroBASE* f) {
    ticks(3);
    f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
    ticks(1);
    return f->egPESQUISA->DBG;
  };
  const auto lista = [this](TEpcaGRID* g) {
    ticks(2);
    return g->DBG;
  };
  const struct {
    const char* lista;
    std::function<TDBG*()> abrir;
    QStringList esperado;
  } casos[] = {
      {"pagar",
       [&] {
         rShowPagarSIMPLES();
         return pesquisa(frmPagarSIMPLES);
       },
       {"NUM_DESPESA=1234", "VALOR=1.500,50"}},
      {"custo do equipamento",
       [&] {
         rShowCustoEQUIPAMENTO();
         return pesquisa(frmCustoEQUIPAMENTO);
       },
       {"NUM_DESPESA=1234", "VALOR=1.500,50"}},
      {"receber",
       [&] {
         rShowReceberSIMPLES();
         return pesquisa(frmReceberSIMPLES);
       },
       {"NUM_RECEITA=1234", "PEDIDO=1234", "NOTA=5678", "VALOR=1.500,50"}},
      {"marcar pagas",
       [&] {
         rShowPagarGRIDsimplesPEDIDOgrupo();
         return lista(frmPagarGRIDsimplesPEDIDOgrupo->egPAGAR);
       },
       {"NUM_DESPESA=1234", "VALOR=1.500,50"}},
      {"marcar recebidas",
       [&] {
         rShowReceberGRIDsimplesPEDIDOgrupo();
         return lista(frmReceberGRIDsimplesPEDIDOgrupo->egRECEBER);
       },
       {"NUM_RECEITA=1234", "VALOR=1.500,50"}},
      {"sub-recebimentos",
       [&] {
         rShowDBsubPAGARreceber();
         return lista(frmDBsubPAGARreceber->egSubRECEBER);
       },
       {"NUM_RECEITA=1234", "PEDIDO=1234", "NOTA=5678", "VALOR=1.500,50"}},
      {"programação de pagamentos",
       [&] {
         rShowPROGRAMACAOpagarSIMPLESgrupo();
         return pesquisa(frmPROGRAMACAOpagarSIMPLESgrupo);
       },
       {"NUM_PROGRAMACAO=1234"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lista);
    TDBG* g = c.abrir();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->model()->rowCount(), 1);
    QStringList visto;
    for (const QString& esperado : c.esperado) {
      const QString campo = esperado.section(u'=', 0, 0);
      visto << campo + u'=' + g->model()->index(0, g->rNumCOL(campo)).data(Qt::DisplayRole).toString().trimmed();
    }
    EXPECT_EQ(visto, c.esperado);
  }
}

// The sub-documents grid of both forms stands clear of the edit bar: its last rows and
// its scroll bar are where the user's click lands on the grid, not on the bar.
TEST_F(ContasTest, TheSubDocumentsGridIsNotHiddenUnderTheEditBar) {
  rShowReceberSIMPLES();
  rShowPagarSIMPLES();
  ticks(3);
  const struct {
    const char* nome;
    QWidget* form;
    TDigSGbotoes* grade;
  } casos[] = {{"receber", frmReceberSIMPLES, frmReceberSIMPLES->dsgPARCELAs},
               {"pagar", frmPagarSIMPLES, frmPagarSIMPLES->dsgPARCELAs}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    QWidget* janela = c.grade->window();
    ASSERT_EQ(janela, c.form);
    for (QWidget* w : {static_cast<QWidget*>(c.grade), static_cast<QWidget*>(c.grade->SG)}) {
      const QPoint embaixo = w->mapTo(janela, QPoint(w->width() / 2, w->height() - 2));
      QWidget* clicado = janela->childAt(embaixo);
      EXPECT_TRUE(clicado && (clicado == w || w->isAncestorOf(clicado)))
          << (clicado ? clicado->objectName().toStdString() : "none");
    }
  }
}

// A receivable whose sub-receipts carry columns the grid does not show (the received
// mark, the bank, emission, days, document type), one of them holding only those, and
// more rows than the grid's 98: loaded and saved with nothing changed, twice, every
// sub-receipt is as it was, and the two rows past the grid, told at the load, stay. A row
// removed in the middle deletes its own sub-receipt, a row typed is a new one, and every
// other keeps its received mark. Before, every save deleted the instalment's sub-receipts
// and inserted one per filled row: the marks and the rows past the grid were lost.
TEST_F(ReceberTest, SubReceiptsKeepWhatTheGridDoesNotShowAndTheRowsPastIt) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 1234)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR, RAZ_SOCIAL) "
      "VALUES ('RC', 7, 1234, '1234-2', 500, 'ANA')");
  // Every column filled, as an older installation's import leaves them; the third row
  // holds none of those the grid shows.
  for (int i = 1; i <= 101; ++i) {
    const bool vazia = i == 3;
    const auto mostrada = [&](const QString& t) { return vazia ? QVariant() : QVariant(t.arg(i)); };
    sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NOTA, PEDIDO, PARCELA, ITEM, NUM_RECEITA, NUM_CLIENTE, "
        "RAZ_SOCIAL, CGC_CPF, FILIAL, ORCAMENTO, GRUPO, NUM_FORNECEDOR, NUM_PROGRAMACAO, TIPO_DOCUMENTO, RECEBIDO, "
        "BANCO, COBRANCA, EMISSAO, DIAS, VALOR, VENCIMENTO, RECEBIMENTO, CHEQUE, NUM_BANCO, NUM_AGENCIA, CONTA, "
        "NUM_CHEQUE, NOME_DO_BANCO, NOME_EMISSOR, NEGOCIADO, DESCONTADO, DEPOSITADO, OBSERVACAO) VALUES ('RC', 0, "
        "1234, '1234-2', 2, 7, 0, ?, ' ', 'F', 'O', 'G', 9, 8, 'CH', 'S', ?, '2018-03-05', '2018-03-02', ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {vazia ? QVariant() : QVariant(QStringLiteral("ANA")), QString("BANCO %1").arg(i), i,
         vazia ? QVariant() : QVariant(i), vazia ? QVariant() : QVariant(QDate(2018, 4, 1 + i % 28)),
         vazia ? QVariant() : QVariant(QDate(2018, 5, 1 + i % 28)), mostrada("CH %1"), mostrada("%1"), mostrada("A%1"),
         mostrada("C%1"), mostrada("N%1"), mostrada("BCO %1"), mostrada("EMISSOR %1"), mostrada("NEG %1"),
         mostrada("DESC %1"), mostrada("DEP %1"), mostrada("OBS %1")});
  }
  const QString todas = "SELECT * FROM FSUBRECEBER ORDER BY NUMREGISTRO";
  const QStringList antes = linhas(todas);
  ASSERT_EQ(antes.size(), 101);
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    boxes.clear();
    TfrmReceberSIMPLES* f = abrir("RC");
    EXPECT_EQ(mensagens(),
              QStringList{"A  GRADE  MOSTRA  98  LINHAS  E  O  DOCUMENTO  TEM  100 ..  AS  OUTRAS  2  NÃO  "
                          "APARECEM  E  FICAM  COMO  ESTÃO  AO  SALVAR"})
        << mensagens().join('|').toStdString();
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas(todas), antes);
  }

  // The second row removed, a new one typed in the place it freed at the end.
  TfrmReceberSIMPLES* f = abrir("RC");
  TSG* g = f->dsgPARCELAs->SG;
  ASSERT_EQ(g->rGetCELL(g->RowINI + 1, "CHEQUE"), "CH 2");
  g->rMoveRowUP(g->RowINI + 2);
  documento(g, 97, "9,00", "NOVO", "");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QStringList depois = linhas(
      "SELECT CAST(COALESCE(VALOR, 0) AS INTEGER), COALESCE(CHEQUE, ''), COALESCE(RECEBIDO, ''), COALESCE(BANCO, '') "
      "FROM FSUBRECEBER ORDER BY NUMREGISTRO");
  ASSERT_EQ(depois.size(), 101);
  for (int i = 1; i <= 101; ++i) {
    if (i == 2) continue;
    const QString esperado = i == 3 ? QString("0||S|BANCO 3") : QString("%1|CH %1|S|BANCO %1").arg(i);
    EXPECT_EQ(depois[i < 2 ? i - 1 : i - 2], esperado);
  }
  EXPECT_EQ(depois.last(), "9|NOVO||");
}

// A cell typed into the sub-receipts list ("$") over a sub-receipt of the receivable the
// form shows is this screen's own write: it is stored, the form's grid shows the value
// written, and the form's save stores it with what was typed on the form, never refused
// as another workstation's change.
TEST_F(ReceberTest, ACellTypedIntoTheSubReceiptsListIsTheFormsOwnWrite) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 1234)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR, DESCRICAO) "
      "VALUES ('RC', 7, 1234, '1234-2', 500, 'ANTES')");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, ITEM, VALOR, VENCIMENTO, "
      "CHEQUE) VALUES ('RC', 7, 1234, '1234-2', 2, 500, '2018-03-20', '000123')");
  TfrmReceberSIMPLES* f = abrir("RC");
  TSG* g = f->dsgPARCELAs->SG;
  ASSERT_EQ(g->rGetCOLnotEMPTY("CHEQUE"), QStringList{"000123"});
  por(f->dDESCRICAO, "DEPOIS");
  naLISTA(f, "CHEQUE", "000999");
  if (HasFatalFailure()) return;
  EXPECT_EQ(linhas("SELECT CHEQUE FROM FSUBRECEBER"), QStringList{"000999"});
  EXPECT_EQ(g->rGetCOLnotEMPTY("CHEQUE"), QStringList{"000999"});

  boxes.clear();
  boxes.pushButton(1);  // "CARREGAR  O  REGISTRO  NOVAMENTE ???": no
  EXPECT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT DESCRICAO FROM FRECEBER"), QStringList{"DEPOIS"});
  EXPECT_EQ(linhas("SELECT CHEQUE, CAST(VALOR AS INTEGER) FROM FSUBRECEBER"), QStringList{"000999|500"});
}

// A cell typed into the sub-receipts list of a field the form shows from the receivable
// itself (the name, which both tables have): the form's entry cannot show the list's value,
// so its save would write its own over it. The save is refused as before, and the typed
// value stays.
TEST_F(ReceberTest, AListCellOfAFieldTheFormShowsFromItsOwnTableIsNotWrittenOver) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD', 1234)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR, RAZ_SOCIAL) "
      "VALUES ('RC', 7, 1234, '1234-2', 500, 'CLIENTE A')");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, ITEM, VALOR, RAZ_SOCIAL) "
      "VALUES ('RC', 7, 1234, '1234-2', 2, 500, 'CLIENTE A')");
  TfrmReceberSIMPLES* f = abrir("RC");
  naLISTA(f, "RAZ_SOCIAL", "OUTRO");
  if (HasFatalFailure()) return;
  ASSERT_EQ(linhas("SELECT RAZ_SOCIAL FROM FSUBRECEBER"), QStringList{"OUTRO"});
  boxes.clear();
  boxes.pushButton(1);  // "CARREGAR  O  REGISTRO  NOVAMENTE ???": no
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_TRUE(mensagens().value(0).startsWith("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO"))
      << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FSUBRECEBER"), QStringList{"OUTRO"});
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FRECEBER"), QStringList{"CLIENTE A"});
}

// The instalments of one order share its universal key: each receivable shows the
// sub-receipts of its own instalment only, loaded by its number or by its universal key
// and record number, and its save stores none of the other instalment's.
TEST_F(ReceberTest, AnInstalmentShowsAndStoresOnlyItsOwnSubReceipts) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO) VALUES ('PD57', 57)");
  for (int n : {1, 2})
    sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR, RAZ_SOCIAL) "
        "VALUES ('PD57', ?, 57, ?, 150, 'ANA')",
        {n, QString("57-%1").arg(n)});
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, ITEM, VALOR) "
      "VALUES ('PD57', 1, 57, '57-1', 1, 150)");
  const QString todas = "SELECT * FROM FSUBRECEBER ORDER BY NUMREGISTRO";
  const QStringList antes = linhas(todas);
  rShowReceberSIMPLES();
  TfrmReceberSIMPLES* f = frmReceberSIMPLES;
  ticks(3);
  TSG* g = f->dsgPARCELAs->SG;
  const QString segunda = linhas("SELECT NUMREGISTRO FROM FRECEBER WHERE NUM_RECEITA = 2").value(0);
  const struct {
    const char* Nome;
    std::function<bool()> Carregar;
  } cargas[] = {
      {"pelo nº",
       [&] {
         f->EpcaBARRA1->rClear();
         f->dNUM_RECEITA->ME->setFocus();
         f->dNUM_RECEITA->ME->rSet("2");
         QTest::keyClick(f->dNUM_RECEITA->ME, Qt::Key_Return);
         ticks(1);
         return f->dPARCELA->ME->rTexto().trimmed() == "57-2";
       }},
      {"pela chave universal", [&] { return f->EpcaBARRA1->rTABELAsTOcontrols("PD57", segunda); }},
  };
  for (const auto& c : cargas) {
    SCOPED_TRACE(c.Nome);
    ASSERT_TRUE(c.Carregar());
    EXPECT_EQ(g->rGetCOLnotEMPTY("VALOR"), QStringList());
    f->dOBSERVACAO->ME->rSet(c.Nome);
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas(todas), antes);
  }
}
