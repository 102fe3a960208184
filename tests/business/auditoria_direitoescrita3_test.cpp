// The lists' own "S" buttons, from outside: the instalments of an order, the sub-payments
// of a payable and the sub-receipts of a receivable, saved by the button under the list
// while the commit's answer is lost (the commit landing) or the commit is held until too
// late to land. What the user hears matches what the tables hold, every table compared
// before and after; and the user's next click on the same button, after what he was told,
// leaves the rows as one save leaves them.
#include "app/menuprincipal.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "core/seguranca/hashsenha.h"
#include "screens/tfrmsenhasys.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "business/grades/tdigreceberpagar.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "tests/support/bancorele.h"
#include "tests/support/caixas.h"
#include "tests/support/celulas.h"
#include "tests/support/documentos.h"
#include "tests/support/fotobanco.h"
#include "tests/support/itemmenu.h"
#include "tests/support/login.h"
#include "tests/support/tabelaspedidos.h"

#include <QApplication>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <functional>

namespace {

// Brings forward the pages that hold the control.

// Payable 58-3 with a sub-payment of 90; payable 57-3 with none; receivable 8 with a
// sub-receipt 'VELHO'; order 140 with two instalments 'VELHA'. All behind a relay that
// loses or holds the commit's answer.
class AudGradeNOrele : public DocumentosTest {
protected:
  void SetUp() override {
    extras_ = rTabelasESTACAO();
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR) "
        "VALUES ('RC', 8, 1234, '1234-2', 500)");
    sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) "
        "VALUES ('RC', 1234, '1234-2', 2, 500, 'VELHO')");
    sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, RAZ_SOCIAL, VALOR) "
        "VALUES ('PG', 58, '58-3', 'SOM', 90)");
    sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) VALUES ('PG', 58, 3, '58-3', "
        "90)");
    sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, RAZ_SOCIAL, VALOR) "
        "VALUES ('PN', 57, '57-3', 'LUZ', 40)");
    sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE) VALUES ('OP', 140, 2)");
    sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE) VALUES ('OR', 1234, 2)");
    for (int i = 1; i <= 2; ++i)
      sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, DIAS, VALOR, OBSERVACAO) VALUES (?, 140, ?, 50, "
          "'VELHA')",
          {QString("R%1").arg(i), 30 * i});
    static int n = 0;
    ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("auditorialista%1.fdb").arg(++n)));
  }
  void TearDown() override {
    delete frmPagarSIMPLES.data();
    delete frmReceberSIMPLES.data();
    delete frmPedidoGERAL.data();
    DocumentosTest::TearDown();
  }
  void carregar(TDigite* Chave, const QString& Numero) {
    Chave->ME->setFocus();
    Chave->ME->rSet(Numero);
    QTest::keyClick(Chave->ME, Qt::Key_Return);
    ticks(1);
  }
  FotoBANCO foto() const { return rFotoBANCO(rele.Direta()); }

  BancoNOrele rele;
};

}  // namespace

TEST_F(AudGradeNOrele, AListsOwnSaveWithALostCommitTellsWhatTheTablesHoldAndTheNextClickAddsNothing) {
  struct Lista {
    const char* Nome;
    QString Restaurar;                       // the stored rows as they were
    std::function<QToolButton*()> Preparar;  // opens the form, types the list; its "S"
    QByteArray Escrita;                      // the statement the commit follows
    QString Guardado;                        // what the rows hold
    QStringList Antes, Depois;
  };
  const QList<Lista> listas{
      {"sub-pagamentos de uma parcela sem conta carregada",
       "DELETE FROM FSUBPAGAR WHERE PARCELA = '57-3'",
       [] {
         rShowPagarSIMPLES();
         QApplication::processEvents();
         TfrmPagarSIMPLES* f = frmPagarSIMPLES;
         f->EpcaBARRA1->rClear();
         f->dPARCELA->ME->rSet("57-3");
         TSG* g = f->dsgPARCELAs->SG;
         g->rSetCELL(g->RowINI, "VALOR", "1,00");
         g->rSetCELL(g->RowINI, "CHEQUE", "GRADE");
         return f->dsgPARCELAs->sbSAVE;
       },
       "INSERT INTO FSUBPAGAR",
       "SELECT CAST(VALOR AS INTEGER) || '|' || TRIM(CHEQUE) FROM FSUBPAGAR WHERE PARCELA = '57-3'",
       {},
       {"1|GRADE"}},
      {"sub-pagamentos da conta carregada",
       "UPDATE FSUBPAGAR SET VALOR = 90 WHERE PARCELA = '58-3'",
       [] {
         rShowPagarSIMPLES();
         QApplication::processEvents();
         TfrmPagarSIMPLES* f = frmPagarSIMPLES;
         f->EpcaBARRA1->rClear();
         EXPECT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("PG", QString()));
         TSG* g = f->dsgPARCELAs->SG;
         g->rSetCELL(g->RowINI, "VALOR", "1,00");
         return f->dsgPARCELAs->sbSAVE;
       },
       "UPDATE FSUBPAGAR",
       "SELECT CAST(VALOR AS INTEGER) FROM FSUBPAGAR WHERE PARCELA = '58-3'",
       {"90"},
       {"1"}},
      {"sub-recebimentos da conta carregada",
       "UPDATE FSUBRECEBER SET CHEQUE = 'VELHO'",
       [] {
         rShowReceberSIMPLES();
         QApplication::processEvents();
         TfrmReceberSIMPLES* f = frmReceberSIMPLES;
         f->EpcaBARRA1->rClear();
         EXPECT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("RC", QString()));
         TSG* g = f->dsgPARCELAs->SG;
         g->rSetCELL(g->RowINI, "CHEQUE", "GRADE");
         return f->dsgPARCELAs->sbSAVE;
       },
       "UPDATE FSUBRECEBER",
       "SELECT TRIM(CHEQUE) FROM FSUBRECEBER WHERE PARCELA = '1234-2'",
       {"VELHO"},
       {"GRADE"}},
      {"parcelas do pedido carregado",
       "UPDATE FRECEBER SET OBSERVACAO = 'VELHA' WHERE PEDIDO = 140",
       [this] {
         rShowPedidoGERAL();
         QApplication::processEvents();
         TfrmPedidoGERAL* f = frmPedidoGERAL;
         f->EpcaBARRA1->rClear();
         carregar(f->dPEDIDO, "140");
         TSG* g = f->dprRECEBER->SG;
         EXPECT_EQ(g->rAsString(g->RowINI, "OBSERVACAO").trimmed(), "VELHA");
         g->rSetCELL(g->RowINI, "OBSERVACAO", "NOVA");
         rMostrarPAGINA(f->dprRECEBER);
         return f->dprRECEBER->sbSAVE;
       },
       "UPDATE FRECEBER",
       "SELECT TRIM(OBSERVACAO) FROM FRECEBER WHERE PEDIDO = 140 ORDER BY DIAS",
       {"VELHA", "VELHA"},
       {"NOVA", "VELHA"}},
  };
  const struct {
    const char* Nome;
    bool Guardada;
  } falhas[] = {{"resposta do commit perdida, commit feito", true}, {"commit retido até tarde demais", false}};
  const QStringList falhou{"NÃO  FOI  POSSIVEL", "NADA  FOI", "TENTE  NOVAMENTE", "NÃO  RESPONDEU"};
  for (const Lista& l : listas) {
    for (const auto& f : falhas) {
      SCOPED_TRACE(std::string(l.Nome) + " / " + f.Nome);
      rele.Executar(l.Restaurar);
      QToolButton* salvar = l.Preparar();
      ASSERT_TRUE(salvar);
      ASSERT_EQ(rele.Linhas(l.Guardado), l.Antes);
      const FotoBANCO antes = foto();
      if (f.Guardada)
        rele.Rele.PerderRESPOSTAdoCOMMIT(false, l.Escrita);
      else
        rele.Rele.AtrasarCOMMIT({}, l.Escrita);
      boxes.clear();
      for (int i = 0; i < 6; ++i) boxes.pushButton(SIM);
      QTest::mouseClick(salvar, Qt::LeftButton);
      QApplication::processEvents();
      rele.Rele.Entregar();
      rele.Rele.EsperarENTREGA();
      QThread::msleep(200);
      QApplication::processEvents();
      const QString dito = todas();
      EXPECT_EQ(rele.Linhas(l.Guardado), f.Guardada ? l.Depois : l.Antes) << dito.toStdString();
      bool disseFALHA = false;
      for (const QString& t : falhou) disseFALHA = disseFALHA || dito.contains(t);
      EXPECT_EQ(disseFALHA, !f.Guardada) << dito.toStdString();
      // Only the list's own table moved, and only when the commit landed.
      const QStringList mudancas = rMudancasBANCO(antes, foto());
      if (!f.Guardada) EXPECT_EQ(mudancas, QStringList()) << dito.toStdString();
      const QString tabela = QString::fromLatin1(l.Escrita.split(' ').last());
      for (const QString& m : mudancas) EXPECT_TRUE(m.startsWith(tabela + " ")) << m.toStdString();
      // The user clicks the same button again: the rows stay as one save leaves them.
      const FotoBANCO depois = foto();
      boxes.clear();
      for (int i = 0; i < 6; ++i) boxes.pushButton(SIM);
      QTest::mouseClick(salvar, Qt::LeftButton);
      QApplication::processEvents();
      EXPECT_EQ(rele.Linhas(l.Guardado), l.Depois) << todas().toStdString();
      for (const QString& m : rMudancasBANCO(depois, foto()))
        EXPECT_TRUE(m.startsWith(tabela + " ")) << m.toStdString();
      salvar->window()->close();
      QApplication::processEvents();
    }
  }
}

namespace {

// Users of the quotes' option, each with one kind of right (and search): ANA inserts, BIA
// alters, DUDA deletes, CAIO only searches. Quote 130 with two instalments 'VELHA'.
class AudParcelasDIREITO : public DocumentosTest {
protected:
  void SetUp() override {
    extras_ = rTabelasESTACAO();
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, USUARIOMASTER, SENHAMASTER) VALUES "
        "('E1', 1, 'LOCADORA', 'DONO', ?)",
        {rUTILhashSENHA("Mestre1", false)});
    for (auto [u, d] : {std::pair{"ANA", "SNSN"}, {"BIA", "NSSN"}, {"DUDA", "NNSS"}, {"CAIO", "NNSN"}}) {
      sql("INSERT INTO FSENHA (USUARIO, SENHA) VALUES (?, ?)", {u, rUTILhashSENHA("Abc1", true)});
      for (auto [m, dm] : {std::pair{"CADASTROS", "SSSS"}, {"CADASTROSORÇAMENTOS", d}})
        sql("INSERT INTO FISENHA (USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES (?, ?, ?, ?, ?, ?)",
            {u, m, QString(dm[0]), QString(dm[1]), QString(dm[2]), QString(dm[3])});
    }
    sql("INSERT INTO FORCA (IDENTIFICADORUNIVERSAL, ORCAMENTO, NUM_CLIENTE) VALUES ('OQ', '130', 2)");
    for (int i = 1; i <= 2; ++i)
      sql("INSERT INTO FORCAREC (IDENTIFICADORUNIVERSAL, ORCAMENTO, DIAS, VALOR, OBSERVACAO) VALUES (?, '130', ?, 25, "
          "'VELHA')",
          {QString("Q%1").arg(i), 30 * i});
    MenusHABILITADOsSYS = "CadastrosOrçamentos\\==\\";
  }
  void TearDown() override {
    delete frmOrcaEVENTO.data();
    delete frmSenhaSYS.data();
    DocumentosTest::TearDown();
  }
  QMenuBar barra;
};

}  // namespace

// The quote's instalments rewritten by the list's own "S": stored rows changed, so only the
// user with the alter right writes them, whether the quote was loaded, its number only
// typed, or a save of the quote by the bar was refused first (the bar's save, refused,
// writes nothing either). Every other user hears the
// refusal and no table differs.
TEST_F(AudParcelasDIREITO, TheQuotesInstalmentsListSaveAsksTheAlterRightForEveryUserKind) {
  const struct {
    const char* Nome;
    bool Carregado, BarraANTES;
  } modos[] = {{"pedido carregado", true, false},
               {"número só digitado", false, false},
               {"depois de salvar pela barra", true, true}};
  const QString consulta =
      QStringLiteral("SELECT TRIM(OBSERVACAO) FROM FORCAREC WHERE ORCAMENTO = '130' ORDER BY DIAS");
  for (const char* usuario : {"ANA", "BIA", "DUDA", "CAIO"}) {
    const bool pode = QString(usuario) == "BIA";
    for (const auto& m : modos) {
      // After a refused save only: a save made rewrites the quote's payment plan.
      if (m.BarraANTES && pode) continue;
      SCOPED_TRACE(std::string(usuario) + " / " + m.Nome);
      sql("UPDATE FORCAREC SET OBSERVACAO = 'VELHA'");
      ASSERT_TRUE(rEntrarPELOlogin(usuario, QStringLiteral("Abc1"))) << todas().toStdString();
      barra.clear();
      rCriarMainMENU(&barra, false, true, rMainMenuClick);
      QAction* a = rItemDOmenu(&barra, {"Cadastros", "Orçamentos"});
      ASSERT_TRUE(a && a->isEnabled());
      a->trigger();
      ticks(3);
      QApplication::processEvents();
      TfrmOrcaEVENTO* f = frmOrcaEVENTO;
      ASSERT_TRUE(f && f->isVisible());
      f->EpcaBARRA1->rClear();
      TSG* g = f->dprRECEBER->SG;
      if (m.Carregado) {
        f->dOrcamento->ME->setFocus();
        f->dOrcamento->ME->rSet("130");
        QTest::keyClick(f->dOrcamento->ME, Qt::Key_Return);
        ticks(1);
        ASSERT_EQ(g->rAsString(g->RowINI, "OBSERVACAO").trimmed(), "VELHA");
      } else {
        f->dOrcamento->ME->rSet("130");
        for (int i = 0; i < 2; ++i) {
          g->rSetCELL(g->RowINI + i, "DIAS", QString::number(30 * (i + 1)));
          g->rSetCELL(g->RowINI + i, "VALOR", "25,00");
          g->rSetCELL(g->RowINI + i, "OBSERVACAO", "VELHA");
        }
      }
      const FotoBANCO antes = rFotoBANCO();
      if (m.BarraANTES) {
        f->dUsuario->ME->rSet("BARRA");
        boxes.clear();
        for (int i = 0; i < 4; ++i) boxes.pushButton(SIM);
        f->EpcaBARRA1->sbSALVARClick();
        QApplication::processEvents();
        { EXPECT_EQ(rMudancasBANCO(antes, rFotoBANCO()), QStringList()) << todas().toStdString(); }
      }
      const FotoBANCO antesLISTA = rFotoBANCO();
      g->rSetCELL(g->RowINI, "OBSERVACAO", "NOVA");
      rMostrarPAGINA(f->dprRECEBER);
      boxes.clear();
      for (int i = 0; i < 4; ++i) boxes.pushButton(SIM);
      QTest::mouseClick(f->dprRECEBER->sbSAVE, Qt::LeftButton);
      QApplication::processEvents();
      const QStringList mudancas = rMudancasBANCO(antesLISTA, rFotoBANCO());
      EXPECT_EQ(linhas(consulta), (pode ? QStringList{"NOVA", "VELHA"} : QStringList{"VELHA", "VELHA"}))
          << todas().toStdString();
      if (pode) {
        for (const QString& c : mudancas) EXPECT_TRUE(c.startsWith("FORCAREC ")) << c.toStdString();
      } else {
        EXPECT_EQ(mudancas, QStringList()) << todas().toStdString();
        EXPECT_TRUE(todas().contains("PERMISSÃO")) << todas().toStdString();
      }
      boxes.clear();
      for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
      f->close();
      QApplication::processEvents();
    }
  }
}
