// The lists' own "S" buttons under an option that holds an alter password, from outside:
// the sub-payments of a payable, the sub-receipts of a receivable and the instalments of an
// order, each reached from the real main menu by a user with every right. The password box
// answered wrong, closed empty, or answered right; every table compared before and after.
#include "app/menuprincipal.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "business/grades/tdigreceberpagar.h"
#include "core/seguranca/hashsenha.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "screens/tfrmsenhasys.h"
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
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// Drives the save button under three instalment lists and checks that a change to stored rows goes
// through only when the option's alter password is given. A presenter stands in for the user at
// every box, while the fixture fills the tables, logs in, opens options from the menu and plants
// the password in the option's entry. Login must come first, since it is followed by building the
// menu that the options are opened from. Each run then restores the rows, opens the form, types
// one cell, takes a snapshot, clicks, and compares both the tables and the recorded box texts.
const QString Aud4SENHA = QStringLiteral("SEGREDO");

// The user at the boxes: every question answered yes, the password box answered with
// Senha or closed empty (Cancela); each box noted.
class Aud4USUARIO : public platform::Presenter {
public:
  // The callback in the second parameter is never called: the answer comes at once from Senha and
  // Cancela. The request is recorded before it is answered, so a box that is closed empty still
  // counts in Pediu and Textos.
  platform::PromptAnswer present(const platform::PromptRequest& Pedido,
                                 const std::function<platform::PromptAnswer()>&) override {
    Pedidos << Pedido;
    if (Pedido.kind == QLatin1String("senha"))
      return Cancela ? platform::PromptAnswer{1, {}, {}} : platform::PromptAnswer{0, Senha, {}};
    return {0, {}, {}};
  }
  QString Textos() const {
    QStringList r;
    for (const platform::PromptRequest& p : Pedidos) r << p.kind + QStringLiteral(": ") + p.text;
    return r.join(u'\n');
  }
  bool Pediu(const QString& Tipo) const {
    return std::any_of(Pedidos.cbegin(), Pedidos.cend(),
                       [&Tipo](const platform::PromptRequest& p) { return p.kind == Tipo; });
  }
  QList<platform::PromptRequest> Pedidos;
  QString Senha;
  bool Cancela = false;
};

// MARIA holds every right on payables, receivables and orders. Payable 58-3 with a
// sub-payment of 90; receivable 8 of order 1234 with a sub-receipt 'VELHO'; order 140 with
// two instalments 'VELHA'.
class AudDireitoESCRITA4 : public DocumentosTest {
protected:
  void SetUp() override {
    extras_ = rTabelasESTACAO();
    DocumentosTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it has to be checked
    // here before rows are inserted.
    if (HasFatalFailure()) return;
    sql("INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, USUARIOMASTER, SENHAMASTER) VALUES "
        "('E1', 1, 'LOCADORA', 'DONO', ?)",
        {rUTILhashSENHA("Mestre1", false)});
    sql("INSERT INTO FSENHA (USUARIO, SENHA) VALUES ('MARIA', ?)", {rUTILhashSENHA("Abc1", true)});
    // Each key is the menu path in capitals with its levels run together, and the parent levels
    // have rows of their own: Cadastros / Contas a PAGAR / Contas a PAGAR needs CADASTROS, then
    // CADASTROSCONTAS A PAGAR, then the full path.
    for (const char* m :
         {"CADASTROS", "CADASTROSCONTAS A RECEBER", "CADASTROSCONTAS A RECEBERCONTAS A RECEBER",
          "CADASTROSCONTAS A PAGAR", "CADASTROSCONTAS A PAGARCONTAS A PAGAR", "CADASTROSGERENCIA DE PEDIDOS"})
      sql("INSERT INTO FISENHA (USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES ('MARIA', ?, 'S', "
          "'S', 'S', 'S')",
          {QString::fromUtf8(m)});
    sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR) "
        "VALUES ('RC', 8, 1234, '1234-2', 500)");
    sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) "
        "VALUES ('RC', 1234, '1234-2', 2, 500, 'VELHO')");
    sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, RAZ_SOCIAL, VALOR) "
        "VALUES ('PG', 58, '58-3', 'SOM', 90)");
    sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) VALUES ('PG', 58, 3, '58-3', "
        "90)");
    sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE) VALUES ('OP', 140, 2)");
    sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE) VALUES ('OR', 1234, 2)");
    // Gives R1 with DIAS 30 and R2 with DIAS 60. The check reads them ordered by DIAS, so R1 is
    // the first value expected.
    for (int i = 1; i <= 2; ++i)
      sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, DIAS, VALOR, OBSERVACAO) VALUES (?, 140, ?, 50, "
          "'VELHA')",
          {QString("R%1").arg(i), 30 * i});
    MenusHABILITADOsSYS =
        "CadastrosContas a RECEBERContas a RECEBER\\==\\CadastrosContas a PAGARContas a PAGAR\\==\\"
        "CadastrosGerencia de pedidos\\==\\";
    platform::setPresenter(&usuario);
  }
  void TearDown() override {
    // The presenter goes back to boxes first because usuario is a member of this fixture and must
    // not stay registered once the fixture is destroyed.
    platform::setPresenter(&boxes);
    delete frmPagarSIMPLES.data();
    delete frmReceberSIMPLES.data();
    delete frmPedidoGERAL.data();
    delete frmSenhaSYS.data();
    DocumentosTest::TearDown();
  }
  // Login runs with boxes as presenter, so a failure can print what was said through todas(). A
  // failed assertion leaves only this method, which is why the caller must test HasFatalFailure
  // afterwards.
  void entrar() {
    platform::setPresenter(&boxes);
    ASSERT_TRUE(rEntrarPELOlogin(QStringLiteral("MARIA"), QStringLiteral("Abc1"))) << todas().toStdString();
    platform::setPresenter(&usuario);
    rCriarMainMENU(&barra, false, true, rMainMenuClick);
  }
  void abrir(const QStringList& Caminho) {
    QAction* a = rItemDOmenu(&barra, Caminho);
    ASSERT_TRUE(a && a->isEnabled()) << Caminho.join('/').toStdString();
    a->trigger();
    ticks(3);
    QApplication::processEvents();
  }
  // The alter password on every built option whose menu path ends in Opcao.
  static qint32 senhaALTERAR(const QString& Opcao) {
    // Stays -1 when no path matches, which the test treats as fatal; with several matches every
    // one gets the password and the last index is returned.
    qint32 achada = -1;
    for (qint32 i = 0; i < MenuOPCOEs.size(); ++i) {
      QString c = MenuOPCOEs[i].CaminhoMENU;
      // Works on a copy: the ampersands and backslashes are removed so that the path can be
      // compared with the plain option name, and the stored path is unchanged.
      c.remove(u'&').remove(u'\\');
      if (c.endsWith(Opcao, Qt::CaseInsensitive)) {
        MenuOPCOEs[i].SenhasMENU = QStringLiteral("\\==\\\\==\\") + Aud4SENHA;
        achada = i;
      }
    }
    return achada;
  }
  static void carregar(TDigite* Chave, const QString& Numero) {
    Chave->ME->setFocus();
    Chave->ME->rSet(Numero);
    QTest::keyClick(Chave->ME, Qt::Key_Return);
    QApplication::processEvents();
  }

  QMenuBar barra;
  Aud4USUARIO usuario;
};

}  // namespace

// Each list's "S" changes stored rows, so the option's alter password is asked. Answered
// wrong or closed empty: no table differs and the user hears the refusal, never that it
// was saved; answered right: the typed value is stored and only the list's table differs.
TEST_F(AudDireitoESCRITA4, AListsOwnSaveAsksTheOptionsAlterPassword) {
  entrar();
  if (HasFatalFailure()) return;
  struct Lista {
    const char* Nome;
    QStringList Menu;
    // Compared with the end of the menu path by senhaALTERAR, so it holds the last level only, not
    // the whole path in Menu.
    QString Opcao;
    QString Restaurar;
    std::function<QToolButton*(AudDireitoESCRITA4&)> Preparar;  // the form open, the list typed; its "S"
    // Tabela is the one table allowed to differ after an accepted save; Guardado is the query
    // whose rows are compared with Antes and Depois.
    QString Tabela, Guardado;
    QStringList Antes, Depois;
  };
  const QList<Lista> listas{
      {"sub-pagamentos da conta carregada",
       {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
       "Contas a PAGAR",
       "UPDATE FSUBPAGAR SET VALOR = 90 WHERE PARCELA = '58-3'",
       [](AudDireitoESCRITA4&) -> QToolButton* {
         TfrmPagarSIMPLES* f = frmPagarSIMPLES;
         // A form that did not open gives a null button, which stops the test at the assertion on
         // salvar instead of crashing here.
         if (!f) return nullptr;
         f->EpcaBARRA1->rClear();
         EXPECT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("PG", QString()));
         TSG* g = f->dsgPARCELAs->SG;
         // Typed with a decimal comma; the query casts the stored value to an integer, so 1,00 is
         // expected back as "1" in place of "90".
         g->rSetCELL(g->RowINI, "VALOR", "1,00");
         rMostrarPAGINA(f->dsgPARCELAs);
         return f->dsgPARCELAs->sbSAVE;
       },
       "FSUBPAGAR",
       "SELECT CAST(VALOR AS INTEGER) FROM FSUBPAGAR WHERE PARCELA = '58-3'",
       {"90"},
       {"1"}},
      {"sub-recebimentos da conta carregada",
       {"Cadastros", "Contas a RECEBER", "Contas a RECEBER"},
       "Contas a RECEBER",
       "UPDATE FSUBRECEBER SET CHEQUE = 'VELHO'",
       [](AudDireitoESCRITA4&) -> QToolButton* {
         TfrmReceberSIMPLES* f = frmReceberSIMPLES;
         if (!f) return nullptr;
         f->EpcaBARRA1->rClear();
         EXPECT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("RC", QString()));
         TSG* g = f->dsgPARCELAs->SG;
         g->rSetCELL(g->RowINI, "CHEQUE", "GRADE");
         rMostrarPAGINA(f->dsgPARCELAs);
         return f->dsgPARCELAs->sbSAVE;
       },
       "FSUBRECEBER",
       "SELECT TRIM(CHEQUE) FROM FSUBRECEBER WHERE PARCELA = '1234-2'",
       {"VELHO"},
       {"GRADE"}},
      {"parcelas do pedido carregado",
       {"Cadastros", "Gerencia de pedidos"},
       "Gerencia de pedidos",
       "UPDATE FRECEBER SET OBSERVACAO = 'VELHA' WHERE PEDIDO = 140",
       [](AudDireitoESCRITA4&) -> QToolButton* {
         TfrmPedidoGERAL* f = frmPedidoGERAL;
         if (!f) return nullptr;
         f->EpcaBARRA1->rClear();
         carregar(f->dPEDIDO, "140");
         TSG* g = f->dprRECEBER->SG;
         // Shows that the order's instalments really reached the list before a cell is
         // overwritten.
         EXPECT_EQ(g->rAsString(g->RowINI, "OBSERVACAO").trimmed(), "VELHA");
         // Only the first row is typed over, so the expected result is NOVA, VELHA.
         g->rSetCELL(g->RowINI, "OBSERVACAO", "NOVA");
         rMostrarPAGINA(f->dprRECEBER);
         return f->dprRECEBER->sbSAVE;
       },
       "FRECEBER",
       "SELECT TRIM(OBSERVACAO) FROM FRECEBER WHERE PEDIDO = 140 ORDER BY DIAS",
       {"VELHA", "VELHA"},
       {"NOVA", "VELHA"}},
  };
  const struct {
    const char* Nome;
    QString Senha;
    bool Cancela, Grava;
  } respostas[] = {
      {"senha errada", QStringLiteral("OUTRA"), false, false},
      {"caixa fechada vazia", QString(), true, false},
      {"senha certa", Aud4SENHA, false, true},
  };
  for (const Lista& l : listas) {
    for (const auto& r : respostas) {
      SCOPED_TRACE(std::string(l.Nome) + " / " + r.Nome);
      // Puts the typed column back before each answer, so every run starts from Antes whatever the
      // one before it stored.
      for (const QString& s : l.Restaurar.split(QStringLiteral("; "))) sql(s);
      abrir(l.Menu);
      if (HasFatalFailure()) return;
      ASSERT_GE(senhaALTERAR(l.Opcao), 0);
      QToolButton* salvar = l.Preparar(*this);
      ASSERT_TRUE(salvar);
      ASSERT_EQ(linhas(l.Guardado), l.Antes);
      // Taken after the form is loaded and the cell typed, so the comparison covers the click
      // alone. Pedidos is cleared next for the same reason: a password box noted earlier must not
      // satisfy Pediu.
      const FotoBANCO antes = rFotoBANCO();
      usuario.Pedidos.clear();
      usuario.Senha = r.Senha;
      usuario.Cancela = r.Cancela;
      QTest::mouseClick(salvar, Qt::LeftButton);
      QApplication::processEvents();
      const QString dito = usuario.Textos();
      const QStringList mudancas = rMudancasBANCO(antes, rFotoBANCO());
      EXPECT_TRUE(usuario.Pediu(QStringLiteral("senha"))) << dito.toStdString();
      if (r.Grava) {
        EXPECT_EQ(linhas(l.Guardado), l.Depois) << dito.toStdString();
        // The space after the name makes the match exact: "FRECEBER " does not accept a table
        // whose name merely begins with FRECEBER.
        for (const QString& m : mudancas) EXPECT_TRUE(m.startsWith(l.Tabela + " ")) << m.toStdString();
      } else {
        EXPECT_EQ(linhas(l.Guardado), l.Antes) << dito.toStdString();
        // Compares the whole snapshot, so a refused save that touched some other table would fail
        // even with the list's own rows intact.
        EXPECT_EQ(mudancas, QStringList()) << dito.toStdString();
        EXPECT_TRUE(dito.contains(QStringLiteral("PERMISSÃO"))) << dito.toStdString();
        EXPECT_FALSE(dito.contains(QStringLiteral("GRAVADO"))) << dito.toStdString();
      }
      usuario.Senha.clear();
      usuario.Cancela = false;
    }
  }
}
