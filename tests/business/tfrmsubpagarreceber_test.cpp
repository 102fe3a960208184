// The sub-items of an instalment on an order host that switches them on: the balance
// line, the grid per instalment, the rewrite after the host's save and the key check.
#include "platform/firebird.h"
#include "tests/business/parcelas_fixture.h"
#include "tests/support/desligamento.h"
#include "tests/support/ilegivel.h"

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

namespace {

class SubItens : public ParcelasTest {
protected:
  TfrmSubPAGARreceber* abrir() {
    montarPEDIDO({{"QUANTIDADEsubITENs", 3}, {"TABELAsubITENs", "fSubRECEBER"}, {"CHAVEsubITENs", "PEDIDO"}});
    documento(600);
    frame->rClickFORMA("30, 60, 90, D.D");
    escrever(0, "VALOR", "300,00");
    escrever(1, "VALOR", "200,00");
    escrever(2, "VALOR", "100,00");
    EXPECT_TRUE(frame->sbSubPAGARreceber->isVisibleTo(frame));
    frame->sbSubPAGARreceber->click();
    sub = frame->SubPAGreceber;
    EXPECT_TRUE(sub);
    return sub;
  }
  TSG* sg(int n) const { return n < sub->sgSPR.size() ? sub->sgSPR[n].data() : nullptr; }
  void item(int n) {
    sub->cbQITEM->setCurrentText(QString::number(n));
    sub->cbQITEMChange();
  }
  void subitem(int n, int linha, const QString& campo, const QString& texto) {
    sg(n)->rSetCELL(sg(n)->RowINI + linha, campo, texto);
  }
  QString saldo() const { return sub->lTOTAL->text(); }
  QString cor() const { return sub->lTOTAL->styleSheet(); }

  TfrmSubPAGARreceber* sub = nullptr;
};

}  // namespace

TEST_F(SubItens, TheBalanceLineComparesTheSubItemsWithTheInstalment) {
  abrir();
  ASSERT_TRUE(sg(1));
  EXPECT_EQ(sg(1)->objectName(), "sgS_P_R1");
  EXPECT_EQ(sub->parentWidget(), frame->pSUBcontas);
  EXPECT_GT(frame->pSUBcontas->width(), 0);
  struct Caso {
    QString terceiro;
    QString texto;
    QString cor;
  };
  subitem(1, 0, "VALOR", "100,00");
  subitem(1, 1, "VALOR", "150,00");
  const QList<Caso> casos{{"", "Parcela 300,00  CH.DH.etc 250,00  saldo -50,00", "red"},
                          {"50,00", "Parcela 300,00  CH.DH.etc 300,00  saldo 0,00", "black"},
                          {"60,00", "Parcela 300,00  CH.DH.etc 310,00  saldo 10,00", "green"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.terceiro.toStdString());
    subitem(1, 2, "VALOR", c.terceiro);
    sub->rCalcularVALORES();
    EXPECT_EQ(saldo(), c.texto);
    EXPECT_TRUE(cor().contains(c.cor)) << cor().toStdString();
  }

  // A second refresh right after the first is the same user action.
  sub->rSubPAGARreceber(200, 2);
  EXPECT_EQ(sub->sgATUAL, 1);
  EXPECT_FALSE(sg(2));

  // The combo shows (and makes) the third instalment's grid with its value.
  item(3);
  ASSERT_TRUE(sg(3));
  EXPECT_EQ(sg(3)->objectName(), "sgS_P_R3");
  EXPECT_TRUE(sg(3)->isVisibleTo(sub));
  EXPECT_FALSE(sg(1)->isVisibleTo(sub));
  EXPECT_DOUBLE_EQ(sub->ValorPARCELA, 100);

  // Closing gives the totals their room back.
  frame->sbSubPAGARreceber->click();
  EXPECT_EQ(frame->pSUBcontas->width(), 0);
  EXPECT_EQ(frame->pVALOREs->width(), 116);
}

TEST_F(SubItens, TheHostsSaveRewritesEachInstalmentsSubItemsUnderTheOrder) {
  // Another order's sub-items, which no save of this one may touch.
  BancoDECLARADO::sql(
      "INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) "
      "VALUES ('OUTRO', 99, 3, '99-3', 5)");
  abrir();
  subitem(1, 0, "VALOR", "300,00");
  subitem(1, 0, "CHEQUE", "DINHEIRO");
  item(3);
  subitem(3, 0, "VALOR", "60,00");
  subitem(3, 0, "NOME_EMISSOR", "JOAO DA SILVA");
  subitem(3, 0, "NUM_BANCO", "341");
  subitem(3, 0, "NUM_CHEQUE", "000123");
  subitem(3, 1, "VALOR", "40,00");
  chave->ME->rSet("57");
  cliente->ME->rSet("12");
  ASSERT_TRUE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT PEDIDO, ITEM, PARCELA, VALOR, NUM_CLIENTE, NOME_EMISSOR, NUM_BANCO, NUM_CHEQUE "
                   "FROM FSUBRECEBER ORDER BY PEDIDO, ITEM, VALOR"),
            (QStringList{"57|1|57-1|300|12|||", "57|3|57-3|40|12|||", "57|3|57-3|60|12|JOAO DA SILVA|341|000123",
                         "99|3|99-3|5|0|||"}));

  // Loaded again, the instalment's grid comes back from the table.
  const QStringList pedido = linhas("SELECT IDENTIFICADORUNIVERSAL, NUMREGISTRO FROM FPEDI");
  ASSERT_EQ(pedido.size(), 1);
  ASSERT_TRUE(barra->rTABELAsTOcontrols(pedido[0].section('|', 0, 0), pedido[0].section('|', 1, 1)));
  sg(3)->rClear();
  item(3);
  EXPECT_EQ(sg(3)->rGetCELL(sg(3)->RowINI, "NOME_EMISSOR"), "JOAO DA SILVA");
  EXPECT_EQ(sg(3)->rGetCELL(sg(3)->RowINI, "NUM_CHEQUE"), "000123");
  EXPECT_EQ(sg(3)->rGetCELL(sg(3)->RowINI + 1, "VALOR"), "40,00");

  // Saved again with one sub-item less: exactly that instalment's rows are replaced.
  sg(3)->rClearROW(sg(3)->RowINI + 1);
  sub->rSAVE(false);
  EXPECT_EQ(linhas("SELECT PEDIDO, ITEM, VALOR FROM FSUBRECEBER ORDER BY PEDIDO, ITEM, VALOR"),
            (QStringList{"57|1|300", "57|3|60", "99|3|5"}));
}

TEST_F(SubItens, WithoutTheDocumentsKeyNothingIsWrittenOnEitherPath) {
  BancoDECLARADO::sql(
      "INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) "
      "VALUES ('OUTRO', 99, 1, '99-1', 5)");
  abrir();
  subitem(1, 0, "VALOR", "10,00");
  CamposCHAVEsys = {"PEDIDO"};
  ConteudosCHAVEsys = {""};
  sub->rSAVE(false);
  EXPECT_TRUE(mensagens().isEmpty());
  sub->sbSAVE->click();
  EXPECT_EQ(mensagens(), QStringList{"DADOS  INCOMPLETOS .. exemplo  nº da NOTA  ou  PEDIDO  ou  orçamento"});
  EXPECT_EQ(linhas("SELECT PEDIDO, ITEM, VALOR FROM FSUBRECEBER"), QStringList{"99|1|5"});
}

TEST_F(SubItens, ADoubleClickMakesTheFormWithoutOpeningIt) {
  montarPEDIDO({{"QUANTIDADEsubITENs", 3}, {"TABELAsubITENs", "fSubRECEBER"}, {"CHAVEsubITENs", "PEDIDO"}});
  frame->rSetSUBpagarRECEBER();
  ASSERT_TRUE(frame->SubPAGreceber);
  EXPECT_EQ(frame->pSUBcontas->width(), 0);
  EXPECT_FALSE(frame->SubPAGreceber->isVisible());
  frame->sbSubPAGARreceber->click();
  EXPECT_TRUE(frame->SubPAGreceber->isVisible());
}

TEST_F(SubItens, OffWithoutATableOrRows) {
  montarPEDIDO({{"QUANTIDADEsubITENs", 0}, {"TABELAsubITENs", "fSubRECEBER"}});
  frame->rSetSUBpagarRECEBER();
  frame->sbSubPAGARreceberClick();
  EXPECT_FALSE(frame->SubPAGreceber);
}

// An instalment's stored sub-items that could not be read when they were opened are not
// taken for none: the user is told (a database that did not answer as that, anything
// else naming the table), the host's save once the database is back leaves them as they
// are, and what was typed into the grid meanwhile is refused in words, nothing saved.
TEST_F(SubItens, SubItemsThatCouldNotBeReadAreNeverSavedOver) {
  abrir();
  item(3);
  subitem(3, 0, "VALOR", "60,00");
  subitem(3, 0, "NUM_CHEQUE", "000123");
  subitem(3, 1, "VALOR", "40,00");
  chave->ME->rSet("57");
  cliente->ME->rSet("12");
  ASSERT_TRUE(barra->rSalvar());
  const QString guardados = "SELECT PEDIDO, ITEM, VALOR, NUM_CHEQUE FROM FSUBRECEBER ORDER BY VALOR";
  const QStringList antes = linhas(guardados);
  ASSERT_EQ(antes, (QStringList{"57|3|40|", "57|3|60|000123"}));
  const QString arquivo = banco->arquivo();
  const QString conexao = QStringLiteral("kvmTESTEsub");
  const auto fechar = qScopeGuard([&] { platform::closeFirebird(conexao); });
  QString erro;
  struct Caso {
    const char* nome;
    bool desligado;  // the file shut down; otherwise the sub-items' rows unreadable
    bool digitado;   // a sub-item typed into the grid that was not read
    const char* caixa;
    const char* depois;  // the box of the save afterwards ("" for none)
  };
  const Caso casos[] = {
      {"outage", true, false, "O  BANCO  DE  DADOS  NÃO  RESPONDEU", ""},
      {"unreadable", false, true, "NÃO  FOI  POSSIVEL  LER  OS  SUB-ITENS  DA  PARCELA  3  ( TABELA  FSUBRECEBER )",
       "OS  SUB-ITENS  GRAVADOS  DA  PARCELA  3  NÃO  FORAM  LIDOS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QStringList pedido = linhas("SELECT IDENTIFICADORUNIVERSAL, NUMREGISTRO FROM FPEDI");
    ASSERT_EQ(pedido.size(), 1);
    ASSERT_TRUE(barra->rTABELAsTOcontrols(pedido[0].section('|', 0, 0), pedido[0].section('|', 1, 1)));
    boxes.clear();
    // The test's own connection, made after the outage (which ends every attachment).
    if (!c.desligado && !QSqlDatabase::contains(conexao)) {
      ASSERT_TRUE(platform::openFirebird(conexao, arquivo, kTestUser, kTestPassword, &erro)) << erro.toStdString();
    }
    QSqlDatabase propria = QSqlDatabase::database(conexao, false);
    if (c.desligado) {
      rDesligarARQUIVO(arquivo);
    } else {
      ASSERT_TRUE(rTornarILEGIVEL(propria, "FSUBRECEBER", &erro)) << erro.toStdString();
    }
    if (HasFatalFailure()) return;
    item(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(sg(3)->rGetCELL(sg(3)->RowINI, "VALOR").trimmed(), "");
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_TRUE(mensagens().first().startsWith(QString::fromUtf8(c.caixa))) << mensagens().join('\n').toStdString();
    if (c.digitado) subitem(3, 0, "VALOR", "99,00");
    if (c.desligado) {
      rReligarARQUIVO(arquivo);
    } else {
      ASSERT_TRUE(rTornarLEGIVEL(propria, "FSUBRECEBER", &erro)) << erro.toStdString();
    }
    if (HasFatalFailure()) return;
    boxes.clear();
    EXPECT_EQ(barra->rSalvar(), !c.digitado) << mensagens().join('\n').toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(linhas(guardados), antes);
    if (*c.depois) {
      EXPECT_TRUE(!mensagens().isEmpty() && mensagens().first().startsWith(QString::fromUtf8(c.depois)))
          << mensagens().join('\n').toStdString();
    }
  }
}

// The sub-items hang on the document on the host's screen: read and written under the key
// its entries hold, whatever key another form's load (or a save refused) left behind.
// Before, the button wrote order 57's sub-items under order 99, the key the last load of
// any form had left, and replaced order 99's own.
TEST_F(SubItens, TheSubItemsHangOnTheDocumentOnTheHostsScreen) {
  BancoDECLARADO::sql(
      "INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) "
      "VALUES ('OUTRO', 99, 1, '99-1', 5)");
  abrir();
  chave->ME->rSet("57");
  // What another form's load left.
  CamposCHAVEsys = {"PEDIDO"};
  ConteudosCHAVEsys = {"99"};
  item(1);
  EXPECT_EQ(sg(1)->rGetCOLnotEMPTY("VALOR"), QStringList());
  subitem(1, 0, "VALOR", "300,00");
  sub->sbSAVE->click();
  EXPECT_EQ(linhas("SELECT PEDIDO, ITEM, PARCELA, VALOR FROM FSUBRECEBER ORDER BY PEDIDO"),
            (QStringList{"57|1|57-1|300", "99|1|99-1|5"}))
      << mensagens().join('\n').toStdString();
}

// The button asks the right of what it writes, with a log-in: a user who may only insert
// writes the sub-items of instalments that have none stored, and is refused in the alter
// right's words where stored sub-items would be replaced; a user who may only alter
// replaces them.
TEST_F(SubItens, TheButtonAsksTheRightOfWhatItWrites) {
  abrir();
  chave->ME->rSet("57");
  item(3);
  subitem(3, 0, "VALOR", "60,00");
  ComSENHAsys = true;
  const qint32 opcao = barra->NUM_MENU;
  MenuDIREITOs = QList<MENU_UTIL>(opcao + 1);
  const auto direitos = [&](bool Cadastro, bool Alteracao) {
    MenuDIREITOs[opcao] = MENU_UTIL{opcao, false, true, Alteracao, Cadastro};
  };
  const QString guardados = "SELECT PEDIDO, ITEM, VALOR FROM FSUBRECEBER ORDER BY ITEM, VALOR";
  const QString recusa = "O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  ALTERAR  ESSE  CADASTRO";

  BancoDECLARADO::sql(
      "INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) VALUES ('V', 57, 3, '57-3', 5)");
  direitos(true, false);
  sub->sbSAVE->click();
  EXPECT_EQ(mensagens(), QStringList{recusa});
  EXPECT_EQ(linhas(guardados), QStringList{"57|3|5"});

  BancoDECLARADO::sql("DELETE FROM FSUBRECEBER");
  boxes.clear();
  sub->sbSAVE->click();
  EXPECT_EQ(mensagens(), QStringList());
  EXPECT_EQ(linhas(guardados), QStringList{"57|3|60"});

  subitem(3, 0, "VALOR", "70,00");
  direitos(false, true);
  sub->sbSAVE->click();
  EXPECT_EQ(mensagens(), QStringList());
  EXPECT_EQ(linhas(guardados), QStringList{"57|3|70"});
}
