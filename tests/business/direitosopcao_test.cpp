// The rights a register checks, as a user reaches it: logged in through the login box,
// options chosen from the real main menu. A form checks the rights of the option it
// was opened by, whichever form made it or held it before (the quote form docks the
// client register in one of its pages), and a cell typed into its search grid checks
// them as the edit bar does.
#include "app/menuprincipal.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/cadastros/tfrmfornecedor.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/financeiro/tfrmpagargridsimplespedidogrupo.h"
#include "core/seguranca/hashsenha.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "screens/tfrmsenhasys.h"
#include "tests/support/caixas.h"
#include "tests/support/documentos.h"
#include "tests/support/itemmenu.h"
#include "tests/support/login.h"
#include "tests/support/tabelaspedidos.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

const QString RecusaALTERAR = QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  ALTERAR  ESSE  CADASTRO");
const QString RecusaEXCLUIR =
    QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  EXCLUIR / APAGAR  ESSE  CADASTRO");

// A company that asks for the log-in; MARIA, whose rights on "CLIENTES" are insert and
// search only (S N S N), and JOAO, who holds all four there; both hold every right on
// the quotes and the suppliers. Clients 1 to 5, client 4 with its address.
class DireitosOPCAO : public DocumentosTest {
protected:
  void SetUp() override {
    extras_ = rTabelasESTACAO();
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, USUARIOMASTER, SENHAMASTER) VALUES "
        "('E1', 1, 'LOCADORA', 'DONO', ?)",
        {rUTILhashSENHA("Mestre1", false)});
    for (const char* u : {"MARIA", "JOAO"}) {
      sql("INSERT INTO FSENHA (USUARIO, SENHA) VALUES (?, ?)", {u, rUTILhashSENHA("Abc1", true)});
      for (const char* m : {"CADASTROS", "CADASTROSORÇAMENTOS", "CADASTROSFORNECEDORES", "CADASTROSCONTAS A PAGAR"})
        direito(u, m, "SSSS");
    }
    for (const char* m : {"CADASTROSCLIENTES", "CADASTROSCONTAS A PAGARMARCAR PAGAMENTOS"}) {
      direito("MARIA", m, "SNSN");
      direito("JOAO", m, "SSSS");
    }
    for (int n = 1; n <= 5; ++n)
      sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, NUM_TABELA, EMAIL) VALUES "
          "(?, ?, ?, 'N', 1, ?)",
          {QString("C%1").arg(n), n, QString("CLIENTE %1").arg(n),
           QString("C%1@FESTAS.COM").arg(n) + QString(3, QChar(0xA0))});
    sql("INSERT INTO FENDFISC (NUM_CLIENTE, RUA) VALUES (4, 'RUA DO 4')");
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE) VALUES (1, 'G1', "
        "'C1', 'CAIXA', 9, 'N')");
    sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, RAZ_SOCIAL, VALOR, VENCIMENTO) VALUES ('P1', 57, "
        "'FORNECEDOR', 150, '2018-03-10')");
    MenusHABILITADOsSYS =
        "CadastrosOrçamentos\\==\\CadastrosCLIENTES\\==\\CadastrosFornecedores\\==\\"
        "CadastrosContas a PAGARMarcar PAGAMENTOS\\==\\";
  }
  void TearDown() override {
    delete frmSenhaSYS.data();
    DocumentosTest::TearDown();
  }
  void direito(const QString& Usuario, const QString& Menu, const QString& D) {
    sql("INSERT INTO FISENHA (USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES (?, ?, ?, ?, ?, ?)",
        {Usuario, Menu, QString(D[0]), QString(D[1]), QString(D[2]), QString(D[3])});
  }

  // Logs in through the login box, then builds the main menu as the start-up does.
  void entrar(const QString& Usuario) {
    ASSERT_TRUE(rEntrarPELOlogin(Usuario, QStringLiteral("Abc1"))) << todas().toStdString();
    ASSERT_TRUE(ComSENHAsys);
    rCriarMainMENU(&barra, false, true, rMainMenuClick);
  }
  // Chooses the option from the main menu; the window comes up and is activated.
  void abrir(const QString& Opcao) { abrir(QStringList{"Cadastros", Opcao}); }
  void abrir(const QStringList& Caminho) {
    QAction* a = rItemDOmenu(&barra, Caminho);
    ASSERT_TRUE(a && a->isEnabled()) << Caminho.join('/').toStdString();
    a->trigger();
    ticks(3);
    QApplication::processEvents();
  }
  static void fechar(QWidget* Janela) {
    Janela->close();
    QApplication::processEvents();
  }

  // A quote saved and approved on the quote form.
  void orcamentoAPROVADO() {
    abrir("Orçamentos");
    TfrmOrcaEVENTO* f = frmOrcaEVENTO;
    ASSERT_TRUE(f && f->isVisible());
    f->dOrcamento->ME->rSet("120");
    f->sdNUM_CLIENTE->ME->rSet("2");
    f->dpPeriodoEVENTO->meDataINI->rSet("10/03/18");
    f->dpPeriodoEVENTO->meDataFIM->rSet("12/03/18");
    f->ddhENTREGA->meDATA->rSet("10/03/18");
    f->ddhRETORNO->meDATA->rSet("12/03/18");
    TSG* sg = f->difPRODUTOs->SG;
    for (auto [c, v] :
         {std::pair{"GRUPO", "G1"}, {"CODIGO", "C1"}, {"QUANTIDADE", "2"}, {"DIARIAs", "1"}, {"PRECO", "10,00"}})
      sg->rSetCELL(sg->RowINI, c, v);
    sg->rExit();
    ASSERT_TRUE(f->EpcaBARRA1->rSalvar(false, false, false)) << todas().toStdString();
    f->EpcaBARRA1->rClear();
    f->dOrcamento->ME->setFocus();
    f->dOrcamento->ME->rSet("120");
    QTest::keyClick(f->dOrcamento->ME, Qt::Key_Return);
    ticks(1);
    for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
    f->sbAprovarORCAMENTO->click();
    ASSERT_EQ(linhas("SELECT GEROU_OUTRO_DOC FROM FORCA WHERE ORCAMENTO = '120'"), QStringList{"S"})
        << todas().toStdString();
    fechar(f);
  }

  // On the client register opened from the menu: client 1 renamed and client 4 deleted
  // through its edit bar, each refused with the bar's words and nothing stored.
  void clienteRECUSA() {
    abrir("CLIENTES");
    TfrmClientePFsimples* c = frmClientePFsimples;
    ASSERT_TRUE(c && c->isVisible() && c->isWindow());
    const auto carregar = [this, c](const char* Numero) {
      c->EpcaBARRA1->rClear();
      c->dNUM_Cliente->ME->setFocus();
      c->dNUM_Cliente->ME->rSet(Numero);
      QTest::keyClick(c->dNUM_Cliente->ME, Qt::Key_Return);
      ticks(1);
    };
    carregar("1");
    ASSERT_EQ(c->dRaz_Social->ME->rTexto().trimmed(), "CLIENTE 1");
    c->dRaz_Social->ME->rSet("OUTRO NOME");
    boxes.clear();
    for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
    c->EpcaBARRA1->sbSALVARClick();
    EXPECT_EQ(mensagens().value(mensagens().size() - 1), RecusaALTERAR) << todas().toStdString();
    EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE WHERE NUM_CLIENTE = 1"), QStringList{"CLIENTE 1"});

    carregar("4");
    boxes.clear();
    for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
    c->EpcaBARRA1->sbEXCLUIRClick();
    EXPECT_EQ(mensagens(), QStringList{RecusaEXCLUIR});
    EXPECT_EQ(contar("FCLIENTE", "NUM_CLIENTE = 4"), 1);
    EXPECT_EQ(contar("FENDFISC", "NUM_CLIENTE = 4"), 1);
  }

  QMenuBar barra;
};

}  // namespace

// The first log-in's sequence: a quote saved and approved, each option opened and
// closed once, the suppliers opened and left, then the clients: the client register
// still checks the rights of "CLIENTES".
TEST_F(DireitosOPCAO, AfterTheWholeSequenceTheClientRegisterChecksItsOwnOptionsRights) {
  entrar("MARIA");
  orcamentoAPROVADO();
  const auto janela = [](const QString& Opcao) -> QWidget* {
    if (Opcao == "Orçamentos") return frmOrcaEVENTO;
    if (Opcao == "CLIENTES") return frmClientePFsimples;
    return frmFORNECEDOR;
  };
  for (const QString o : {"Orçamentos", "CLIENTES", "Fornecedores"}) {
    SCOPED_TRACE(o.toStdString());
    abrir(o);
    ASSERT_TRUE(janela(o) && janela(o)->isVisible());
    fechar(janela(o));
  }
  abrir("Fornecedores");
  ASSERT_TRUE(frmFORNECEDOR && frmFORNECEDOR->isVisible());
  clienteRECUSA();
}

// The step that handed the client register other rights: the quote form's first
// activation docks the register in its client page, making it while "Orçamentos" is
// the current option. Opened afterwards from "CLIENTES", it is that option's form.
TEST_F(DireitosOPCAO, TheRegisterTheQuoteFormDockedChecksTheClientsOptionOnceOpenedByIt) {
  entrar("MARIA");
  abrir("Orçamentos");
  ASSERT_TRUE(frmClientePFsimples) << "the quote form docks the client register when it is activated";
  ASSERT_FALSE(frmClientePFsimples->isWindow());
  fechar(frmOrcaEVENTO);
  clienteRECUSA();
}

// A cell typed into the client register's search grid changes its row only for a user
// who may alter clients, also once the quote form has docked the register in its page
// before; anyone else is refused as the edit bar refuses her, and the client keeps its
// name.
TEST_F(DireitosOPCAO, ACellOfTheSearchGridNeedsTheRightToAlter) {
  for (const char* usuario : {"MARIA", "JOAO"}) {
    SCOPED_TRACE(usuario);
    const bool altera = QString(usuario) == "JOAO";
    entrar(usuario);
    if (!altera) {
      abrir("Orçamentos");
      ASSERT_TRUE(frmClientePFsimples && !frmClientePFsimples->isWindow());
      fechar(frmOrcaEVENTO);
    }
    abrir("CLIENTES");
    TfrmClientePFsimples* c = frmClientePFsimples;
    ASSERT_TRUE(c && c->isVisible());
    c->pcCADASTRO->setCurrentWidget(c->tsPESQUISA);
    c->egPESQUISA->rInicializacao();
    c->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c));
    TDBG* g = c->egPESQUISA->DBG;
    const int coluna = g->rNumCOL("Raz_Social");
    ASSERT_GE(coluna, 0);
    int linha = -1;
    for (int r = 0; r < g->model()->rowCount(); ++r)
      if (g->model()->index(r, g->rNumCOL("NUM_CLIENTE")).data().toString().trimmed() == "5") linha = r;
    ASSERT_GE(linha, 0);
    boxes.clear();
    // As the user types: the cell chosen, the keys pressed where the focus is, Enter.
    g->setFocus();
    g->setCurrentIndex(g->model()->index(linha, coluna));
    for (const QChar ch : QStringLiteral("NOVO")) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    if (altera) {
      EXPECT_TRUE(mensagens().isEmpty()) << todas().toStdString();
      EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE WHERE NUM_CLIENTE = 5"), QStringList{"NOVO"});
    } else {
      EXPECT_EQ(mensagens(), QStringList{RecusaALTERAR});
      EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE WHERE NUM_CLIENTE = 5"), QStringList{"CLIENTE 5"});
    }
    fechar(c);
  }
}

// The payables' marking list is typed into in the list itself: a settlement date typed
// into a payable's cell is stored only for a user who may alter on "Marcar PAGAMENTOS".
TEST_F(DireitosOPCAO, TheSettlementDateTypedIntoThePayablesListNeedsTheRightToAlter) {
  for (const char* usuario : {"MARIA", "JOAO"}) {
    SCOPED_TRACE(usuario);
    const bool altera = QString(usuario) == "JOAO";
    entrar(usuario);
    abrir(QStringList{"Cadastros", "Contas a PAGAR", "Marcar PAGAMENTOS"});
    TfrmPagarGRIDsimplesPEDIDOgrupo* f = frmPagarGRIDsimplesPEDIDOgrupo;
    ASSERT_TRUE(f && f->isVisible());
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    TDBG* g = f->egPAGAR->DBG;
    ASSERT_EQ(g->model()->rowCount(), 1);
    boxes.clear();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, g->rNumCOL("Pagamento")));
    // The first key opens the cell with itself.
    tecla(g, Qt::Key_2, "2");
    QTest::keyClicks(QApplication::focusWidget(), "00318");
    tecla(QApplication::focusWidget(), Qt::Key_Return, "\r");
    QApplication::processEvents();
    const QStringList pago = linhas("SELECT COALESCE(CAST(PAGAMENTO AS VARCHAR(10)), '-') FROM FPAGAR");
    if (altera) {
      EXPECT_TRUE(mensagens().isEmpty()) << todas().toStdString();
      EXPECT_EQ(pago, QStringList{"2018-03-20"});
    } else {
      EXPECT_EQ(mensagens(), QStringList{RecusaALTERAR});
      EXPECT_EQ(pago, QStringList{"-"});
    }
    f->hide();
  }
}
