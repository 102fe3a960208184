// The rights a register checks, as a user reaches it: logged in through the login box,
// options chosen from the real main menu. A form checks the rights of the option it
// was opened by, whichever form made it or held it before (the quote form docks the
// client register in one of its pages), and a cell typed into its search grid checks
// them as the edit bar does.
#include "app/menuprincipal.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/cadastros/tfrmfornecedor.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "business/eventos/tfrmmusicas.h"
#include "business/financeiro/tfrmdbsubpagarreceber.h"
#include "business/financeiro/tfrmpagargridsimplespedidogrupo.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "business/grades/tdigreceberpagar.h"
#include "entry/grade/tdigsgbotoes.h"
#include "core/seguranca/hashsenha.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "screens/tfrmsenhasys.h"
#include "tests/support/caixas.h"
#include "tests/support/celulas.h"
#include "tests/support/digitarlista.h"
#include "tests/support/documentos.h"
#include "tests/support/falhabanco.h"
#include "tests/support/fotobanco.h"
#include "tests/support/itemmenu.h"
#include "tests/support/login.h"
#include "tests/support/tabelaspedidos.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

const QString RecusaALTERAR = QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  ALTERAR  ESSE  CADASTRO");
const QString RecusaEXCLUIR =
    QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  EXCLUIR / APAGAR  ESSE  CADASTRO");

// A company that asks for the log-in; MARIA, whose rights on "CLIENTES", on the music
// programmes and on the receivables are insert and search only (S N S N), and search only
// on the payables, and JOAO, who holds all four there; both hold every right on the
// quotes and the suppliers. LUCIA holds every right on "CLIENTES" and the receivables but
// only insert and search on the quotes, and has no row for the music programmes. All three may open "Gerencia de
// pedidos" (an option without rights boxes, whose row holds "N" in all four). Clients 1 to 5, client 4 with its
// address; the programmes of orders 51 to 55; one sub-receipt.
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
    for (const char* m : {"CADASTROSCLIENTES", "CADASTROSCONTAS A PAGARMARCAR PAGAMENTOS", "CADASTROSMUSICAS",
                          "CADASTROSCONTAS A RECEBERCONTAS A RECEBER"}) {
      direito("MARIA", m, "SNSN");
      direito("JOAO", m, "SSSS");
    }
    direito("MARIA", "CADASTROSCONTAS A PAGARCONTAS A PAGAR", "NNSN");
    direito("JOAO", "CADASTROSCONTAS A PAGARCONTAS A PAGAR", "SSSS");
    sql("INSERT INTO FSENHA (USUARIO, SENHA) VALUES ('LUCIA', ?)", {rUTILhashSENHA("Abc1", true)});
    for (auto [m, d] : {std::pair{"CADASTROS", "SSSS"},
                        {"CADASTROSORÇAMENTOS", "SNSN"},
                        {"CADASTROSCLIENTES", "SSSS"},
                        {"CADASTROSCONTAS A RECEBERCONTAS A RECEBER", "SSSS"}})
      direito("LUCIA", m, d);
    for (const char* u : {"MARIA", "JOAO", "LUCIA"}) {
      direito(u, "CADASTROSGERENCIA DE PEDIDOS", "NNNN");
      direito(u, "CADASTROSCONTAS A RECEBER", "SSSS");
    }
    for (int n = 51; n <= 55; ++n)
      sql("INSERT INTO FMUSICAS (IDENTIFICADORUNIVERSAL, PEDIDO, TEMA) VALUES (?, ?, ?)",
          {QString("M%1").arg(n), QString::number(n), QString("TEMA %1").arg(n)});
    sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, VALOR, VENCIMENTO, OBSERVACAO) "
        "VALUES ('S1', 7, 57, 200, '2018-04-10', 'ORIGINAL')");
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
        "CadastrosContas a PAGARMarcar PAGAMENTOS\\==\\CadastrosContas a PAGARContas a PAGAR\\==\\"
        "CadastrosContas a RECEBERContas a RECEBER\\==\\"
        "CadastrosGerencia de pedidos\\==\\CadastrosMUSICAs\\==\\";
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
    QApplication::processEvents();  // and what its activation left for the event loop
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

  // Brings forward the pages that hold the control.
  // Types Texto into the Coluna cell of the search list's row whose Chave column holds
  // Valor, as the user does (rDigitarNAlista).
  static void digitarNAlista(TEpcaGRID* Lista, const QString& Chave, const QString& Valor, const QString& Coluna,
                             const QString& Texto) {
    rDigitarNAlista(Lista, Chave, Valor, Coluna, Texto);
  }

  // A register as the user works in it: its bar, how its record n is loaded, the entry
  // changed to "ALTERADO" before a save, its search list, and where its records are
  // stored (the table, the key column, the column changed).
  struct Registro {
    TEpcaBARRA* Barra = nullptr;
    std::function<void(int)> Carregar;
    TDigite* Campo = nullptr;
    TEpcaGRID* Lista = nullptr;
    QString Tabela, Chave, Coluna;
  };
  QString valor(const Registro& R, int N) const {
    return linhas(QString("SELECT %1 FROM %2 WHERE %3 = '%4'").arg(R.Coluna, R.Tabela, R.Chave).arg(N)).value(0);
  }
  // Every way the user changes a record, each on a record of its own (Primeiro onwards):
  // the bar's save, F2, the bar's delete, F3, a cell of the search list. Refused, each
  // says why and leaves the record as it was; allowed, each is stored.
  void caminhos(const Registro& R, int Primeiro, bool Pode) {
    const auto respostas = [this] {
      boxes.clear();
      for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
    };
    const auto recusou = [this](const QString& Recusa) { return mensagens().value(mensagens().size() - 1) == Recusa; };
    int n = Primeiro;
    for (const bool tecla : {false, true}) {
      SCOPED_TRACE(tecla ? "F2" : "salvar na barra");
      const QString antes = valor(R, n);
      R.Carregar(n);
      ASSERT_EQ(R.Campo->ME->rTexto().trimmed(), antes);
      R.Campo->ME->rSet("ALTERADO");
      respostas();
      if (tecla)
        QTest::keyClick(R.Campo->ME, Qt::Key_F2);
      else
        R.Barra->sbSALVARClick();
      EXPECT_EQ(recusou(RecusaALTERAR), !Pode) << todas().toStdString();
      EXPECT_EQ(valor(R, n), Pode ? "ALTERADO" : antes);
      ++n;
    }
    for (const bool tecla : {false, true}) {
      SCOPED_TRACE(tecla ? "F3" : "excluir na barra");
      R.Carregar(n);
      respostas();
      if (tecla)
        QTest::keyClick(R.Campo->ME, Qt::Key_F3);
      else
        R.Barra->sbEXCLUIRClick();
      EXPECT_EQ(recusou(RecusaEXCLUIR), !Pode) << todas().toStdString();
      EXPECT_EQ(contar(R.Tabela, QString("%1 = '%2'").arg(R.Chave).arg(n)), Pode ? 0 : 1);
      ++n;
    }
    SCOPED_TRACE("célula da lista");
    R.Barra->rClear();
    const QString antes = valor(R, n);
    boxes.clear();
    digitarNAlista(R.Lista, R.Chave, QString::number(n), R.Coluna, "NOVO");
    EXPECT_EQ(mensagens(), Pode ? QStringList() : QStringList{RecusaALTERAR});
    EXPECT_EQ(valor(R, n), Pode ? "NOVO" : antes);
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
    boxes.clear();
    digitarNAlista(c->egPESQUISA, "NUM_CLIENTE", "5", "Raz_Social", "NOVO");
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

// A window another form's button shows takes the option of that form: the sub-receipts
// list that the receivables' "$" opens checks the receivables' rights, also when another
// option was clicked after them and before the list was first made; shown with no form
// behind it that has an option, it grants nothing.
TEST_F(DireitosOPCAO, TheSubReceiptsListHasTheRightsOfTheFormWhoseButtonOpenedIt) {
  const struct {
    const char* Nome;
    const char* Usuario;
    bool OrcamentosDEPOIS;  // the quotes opened after the receivables, before "$"
    bool SemJANELA;         // the list shown with no window behind it
    bool Altera;
    bool AtivaANTES = true;  // the receivables activated before "$" is clicked
  } casos[] = {
      {"MARIA, os orçamentos abertos por último", "MARIA", true, false, false},
      {"MARIA, logo depois das contas", "MARIA", false, false, false},
      {"JOAO, os orçamentos abertos por último", "JOAO", true, false, true},
      {"MARIA, sem janela que a abra", "MARIA", true, true, false},
      // The click reaches the button while the quotes' window is still the active one.
      {"MARIA, os orçamentos ainda ativos", "MARIA", true, false, false, false},
      {"LUCIA, os orçamentos ainda ativos", "LUCIA", true, false, true, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.Nome);
    sql("UPDATE FSUBRECEBER SET OBSERVACAO = 'ORIGINAL'");
    entrar(k.Usuario);
    abrir(QStringList{"Cadastros", "Contas a RECEBER", "Contas a RECEBER"});
    TfrmReceberSIMPLES* r = frmReceberSIMPLES;
    ASSERT_TRUE(r && r->isVisible());
    if (k.OrcamentosDEPOIS) {
      abrir("Orçamentos");
      ASSERT_TRUE(frmOrcaEVENTO && frmOrcaEVENTO->isVisible());
    }
    if (k.SemJANELA) {
      fechar(frmOrcaEVENTO);
      fechar(r);
      for (const QWidget* w : QApplication::topLevelWidgets())
        ASSERT_FALSE(w->isVisible()) << w->objectName().toStdString();
      rShowDBsubPAGARreceber();
    } else {
      // Back on the receivable, the user presses "$".
      if (k.AtivaANTES) {
        r->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(r));
      } else {
        frmOrcaEVENTO->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmOrcaEVENTO));
      }
      QTest::mouseClick(r->dsgPARCELAs->sbCIFRAO, Qt::LeftButton);
    }
    TfrmDBsubPAGARreceber* s = frmDBsubPAGARreceber;
    ASSERT_TRUE(s && s->isVisible());
    boxes.clear();
    digitarNAlista(s->egSubRECEBER, "NUM_RECEITA", "7", "OBSERVACAO", "MUDADO");
    EXPECT_EQ(mensagens(), k.Altera ? QStringList() : QStringList{RecusaALTERAR});
    EXPECT_EQ(linhas("SELECT OBSERVACAO FROM FSUBRECEBER"), QStringList{k.Altera ? "MUDADO" : "ORIGINAL"});
    fechar(s);
    if (frmOrcaEVENTO) fechar(frmOrcaEVENTO);
    fechar(r);
  }
}

// The client register docked in the quote's client page grants a change only when both
// the quotes' option and "CLIENTES" grant it, by every path: MARIA, who may do anything
// on the quotes but not alter or delete clients, is refused as she is on the register
// opened from "CLIENTES"; LUCIA, who may do anything on the clients but not alter or
// delete quotes, is refused there as before; JOAO, who may do all of it, changes them.
TEST_F(DireitosOPCAO, TheClientRegisterInTheQuotesPageNeedsTheRightsOfBothOptions) {
  for (const char* usuario : {"MARIA", "LUCIA", "JOAO"}) {
    SCOPED_TRACE(usuario);
    entrar(usuario);
    abrir("Orçamentos");
    TfrmOrcaEVENTO* f = frmOrcaEVENTO;
    TfrmClientePFsimples* c = frmClientePFsimples;
    ASSERT_TRUE(f && f->isVisible() && c);
    ASSERT_EQ(c->window(), f);
    ticks(3);  // the register, docked at the form's activation, takes its function keys
    Registro r;
    r.Barra = c->EpcaBARRA1;
    r.Carregar = [this, c](int N) {
      c->EpcaBARRA1->rClear();
      c->dNUM_Cliente->ME->setFocus();
      c->dNUM_Cliente->ME->rSet(QString::number(N));
      QTest::keyClick(c->dNUM_Cliente->ME, Qt::Key_Return);
      ticks(1);
    };
    r.Campo = c->dRaz_Social;
    r.Lista = c->egPESQUISA;
    r.Tabela = "FCLIENTE";
    r.Chave = "NUM_CLIENTE";
    r.Coluna = "RAZ_SOCIAL";
    caminhos(r, 1, QString(usuario) == "JOAO");
    fechar(f);
  }
}

// The same for the music register docked in "Gerencia de pedidos", an option whose rights
// are every right: MARIA, who may not alter or delete programmes, and LUCIA, who has no
// row for the programmes at all, are refused by every path; JOAO changes them.
TEST_F(DireitosOPCAO, TheMusicRegisterInTheOrdersPageNeedsItsOwnOptionsRights) {
  for (const char* usuario : {"MARIA", "LUCIA", "JOAO"}) {
    SCOPED_TRACE(usuario);
    entrar(usuario);
    abrir("Gerencia de pedidos");
    TfrmPedidoGERAL* f = frmPedidoGERAL;
    ASSERT_TRUE(f && f->isVisible());
    TfrmMUSICAs* m = f->frmMUSICAsDOCK;
    ASSERT_TRUE(m);
    ASSERT_EQ(m->window(), f);
    Registro r;
    r.Barra = m->EpcaBARRA1;
    r.Carregar = [this, m](int N) {
      m->EpcaBARRA1->rClear();
      m->dPEDIDO->ME->setFocus();
      m->dPEDIDO->ME->rSet(QString::number(N));
      QTest::keyClick(m->dPEDIDO->ME, Qt::Key_Return);
      ticks(1);
    };
    r.Campo = m->dTEMA;
    r.Lista = m->egEpcaGRID;
    r.Tabela = "FMUSICAS";
    r.Chave = "PEDIDO";
    r.Coluna = "TEMA";
    caminhos(r, 51, QString(usuario) == "JOAO");
    fechar(f);
  }
}

// The docked register's own rights are read when they are needed: a read that fails
// grants nothing, and the user is told why, even one who holds every right there.
TEST_F(DireitosOPCAO, ADockedRegisterWhoseRightsCannotBeReadGrantsNothing) {
  entrar("JOAO");
  abrir("Orçamentos");
  TfrmClientePFsimples* c = frmClientePFsimples;
  ASSERT_TRUE(c && c->window() == frmOrcaEVENTO);
  c->EpcaBARRA1->rClear();
  c->dNUM_Cliente->ME->setFocus();
  c->dNUM_Cliente->ME->rSet("1");
  QTest::keyClick(c->dNUM_Cliente->ME, Qt::Key_Return);
  ticks(1);
  ASSERT_EQ(c->dRaz_Social->ME->rTexto().trimmed(), "CLIENTE 1");
  c->dRaz_Social->ME->rSet("OUTRO NOME");
  FalhaBANCO falha(banco->arquivo());
  ASSERT_EQ(falha.Ilegivel("FISENHA"), QString());
  boxes.clear();
  for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
  c->EpcaBARRA1->sbSALVARClick();
  EXPECT_TRUE(mensagens()
                  .value(mensagens().size() - 1)
                  .startsWith("NÃO  FOI  POSSIVEL  LER  AS  PERMISSÕES  DESTE  CADASTRO ..  NADA  FOI  ALTERADO ..  "))
      << todas().toStdString();
  ASSERT_EQ(falha.Legivel("FISENHA"), QString());
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE WHERE NUM_CLIENTE = 1"), QStringList{"CLIENTE 1"});
}

// Each grid's own save button ("S") writes the stored rows of the record on screen: it
// asks the right the edit bar's save asks (alter for a loaded record) and is refused with
// the bar's words, nothing written; with the right the rows are stored. The receivables'
// sub-receipts (MARIA may not alter receivables), the payables' sub-payments (MARIA may
// only search them), the quote's instalments (LUCIA may not alter quotes) and the order's
// instalments (its option's rights read without alter).
TEST_F(DireitosOPCAO, EachGridsOwnSaveNeedsTheRightTheBarsSaveNeeds) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE) VALUES ('PD', 1234, 2)");
  sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR) "
      "VALUES ('RC', 8, 1234, '1234-2', 500)");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) "
      "VALUES ('RC', 1234, '1234-2', 2, 500, 'VELHO')");
  sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, PARCELA, RAZ_SOCIAL, VALOR) "
      "VALUES ('PG', 58, '58-3', 'SOM', 90)");
  sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) VALUES ('PG', 58, 3, '58-3', 90)");
  sql("INSERT INTO FORCA (IDENTIFICADORUNIVERSAL, ORCAMENTO, NUM_CLIENTE) VALUES ('OQ', '130', 2)");
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE) VALUES ('OP', 140, 2)");
  for (int i = 1; i <= 2; ++i) {
    sql("INSERT INTO FORCAREC (IDENTIFICADORUNIVERSAL, ORCAMENTO, DIAS, VALOR, OBSERVACAO) VALUES (?, '130', ?, 25, "
        "'VELHA')",
        {QString("Q%1").arg(i), 30 * i});
    sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, PEDIDO, DIAS, VALOR, OBSERVACAO) VALUES (?, 140, ?, 50, "
        "'VELHA')",
        {QString("R%1").arg(i), 30 * i});
  }
  const auto digitar = [this](TDigite* Chave, const QString& Numero) {
    Chave->ME->setFocus();
    Chave->ME->rSet(Numero);
    QTest::keyClick(Chave->ME, Qt::Key_Return);
    ticks(1);
  };
  struct Grade {
    const char* Nome;
    QStringList Menu;
    const char* Recusado;                    // the user without the right
    std::function<QToolButton*()> Carregar;  // loads the record, changes a stored row; the grid's save button
    QString Guardado, Antes, Depois;
    QString Restaurar;          // puts the stored row back as it was
    bool Salva = false;         // the grid says it saved its list
    bool SemALTERACAO = false;  // the refused user's option rights read without alter
  };
  const QList<Grade> grades{
      {"sub-recebimentos",
       {"Cadastros", "Contas a RECEBER", "Contas a RECEBER"},
       "MARIA",
       [] {
         TfrmReceberSIMPLES* f = frmReceberSIMPLES;
         EXPECT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("RC", QString()));
         TSG* g = f->dsgPARCELAs->SG;
         EXPECT_EQ(g->rAsString(g->RowINI, "CHEQUE").trimmed(), "VELHO");
         g->rSetCELL(g->RowINI, "CHEQUE", "GRADE");
         return f->dsgPARCELAs->sbSAVE;
       },
       "SELECT CHEQUE FROM FSUBRECEBER WHERE PARCELA = '1234-2'",
       "VELHO",
       "GRADE",
       "UPDATE FSUBRECEBER SET CHEQUE = 'VELHO'"},
      {"sub-pagamentos",
       {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
       "MARIA",
       [] {
         TfrmPagarSIMPLES* f = frmPagarSIMPLES;
         EXPECT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("PG", QString()));
         TSG* g = f->dsgPARCELAs->SG;
         EXPECT_EQ(g->rAsFloat(g->RowINI, "VALOR"), 90);
         g->rSetCELL(g->RowINI, "VALOR", "1,00");
         return f->dsgPARCELAs->sbSAVE;
       },
       "SELECT CAST(VALOR AS INTEGER) FROM FSUBPAGAR WHERE PARCELA = '58-3'",
       "90",
       "1",
       "UPDATE FSUBPAGAR SET VALOR = 90"},
      {"parcelas do orçamento",
       {"Cadastros", "Orçamentos"},
       "LUCIA",
       [&digitar] {
         TfrmOrcaEVENTO* f = frmOrcaEVENTO;
         f->EpcaBARRA1->rClear();
         digitar(f->dOrcamento, "130");
         TSG* g = f->dprRECEBER->SG;
         EXPECT_EQ(g->rAsString(g->RowINI, "OBSERVACAO").trimmed(), "VELHA");
         g->rSetCELL(g->RowINI, "OBSERVACAO", "NOVA");
         rMostrarPAGINA(f->dprRECEBER);
         return f->dprRECEBER->sbSAVE;
       },
       "SELECT OBSERVACAO FROM FORCAREC WHERE IDENTIFICADORUNIVERSAL = 'Q1'",
       "VELHA",
       "NOVA",
       "UPDATE FORCAREC SET OBSERVACAO = 'VELHA'",
       true},
      {"parcelas do pedido",
       {"Cadastros", "Gerencia de pedidos"},
       "MARIA",
       [&digitar] {
         TfrmPedidoGERAL* f = frmPedidoGERAL;
         f->EpcaBARRA1->rClear();
         digitar(f->dPEDIDO, "140");
         TSG* g = f->dprRECEBER->SG;
         EXPECT_EQ(g->rAsString(g->RowINI, "OBSERVACAO").trimmed(), "VELHA");
         g->rSetCELL(g->RowINI, "OBSERVACAO", "NOVA");
         rMostrarPAGINA(f->dprRECEBER);
         return f->dprRECEBER->sbSAVE;
       },
       "SELECT OBSERVACAO FROM FRECEBER WHERE IDENTIFICADORUNIVERSAL = 'R1'",
       "VELHA",
       "NOVA",
       "UPDATE FRECEBER SET OBSERVACAO = 'VELHA' WHERE PEDIDO = 140",
       true,
       true},
  };
  for (const Grade& g : grades) {
    for (const char* usuario : {g.Recusado, "JOAO"}) {
      const bool pode = QString(usuario) == "JOAO";
      SCOPED_TRACE(std::string(g.Nome) + " / " + usuario);
      sql(g.Restaurar);
      entrar(usuario);
      abrir(g.Menu);
      QToolButton* salvar = g.Carregar();
      ASSERT_TRUE(salvar && salvar->isVisible());
      QWidget* janela = salvar->window();
      if (!pode && g.SemALTERACAO) {
        const qint32 opcao = rOpcaoDAjanela(janela, -1);
        ASSERT_TRUE(opcao >= 0 && opcao < MenuDIREITOs.size());
        MenuDIREITOs[opcao].ALTERACAO = false;
      }
      ASSERT_EQ(linhas(g.Guardado), QStringList{g.Antes});
      boxes.clear();
      for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
      QTest::mouseClick(salvar, Qt::LeftButton);
      if (pode) {
        EXPECT_FALSE(mensagens().contains(RecusaALTERAR)) << todas().toStdString();
        if (g.Salva) {
          EXPECT_EQ(mensagens().value(mensagens().size() - 1),
                    "A  LISTA  ABAIXO ( planilha )  FOI  SALVA  COM  SUCESSO")
              << todas().toStdString();
        }
      } else {
        EXPECT_EQ(mensagens().value(mensagens().size() - 1), RecusaALTERAR) << todas().toStdString();
      }
      EXPECT_EQ(linhas(g.Guardado), QStringList{pode ? g.Depois : g.Antes}) << todas().toStdString();
      boxes.clear();
      boxes.pushButton(SIM);  // what was typed is left
      fechar(janela);
    }
  }
}

// "Aprovar orçamento" marks the stored quote as turned into an order: a change of the
// quote, refused with the bar's words to LUCIA, who may only insert and search quotes
// (no order made, the quote as it was), and done for JOAO.
TEST_F(DireitosOPCAO, TheQuotesApprovalNeedsTheRightToAlterTheQuote) {
  sql("INSERT INTO FORCA (IDENTIFICADORUNIVERSAL, ORCAMENTO, NUM_CLIENTE) VALUES ('OA', '131', 2)");
  for (const char* usuario : {"LUCIA", "JOAO"}) {
    const bool pode = QString(usuario) == "JOAO";
    SCOPED_TRACE(usuario);
    entrar(usuario);
    abrir("Orçamentos");
    TfrmOrcaEVENTO* f = frmOrcaEVENTO;
    ASSERT_TRUE(f && f->isVisible());
    f->EpcaBARRA1->rClear();
    f->dOrcamento->ME->setFocus();
    f->dOrcamento->ME->rSet("131");
    QTest::keyClick(f->dOrcamento->ME, Qt::Key_Return);
    ticks(1);
    boxes.clear();
    for (int i = 0; i < 3; ++i) boxes.pushButton(SIM);
    f->sbAprovarORCAMENTO->click();
    ticks(1);
    if (pode) {
      EXPECT_FALSE(mensagens().contains(RecusaALTERAR)) << todas().toStdString();
      EXPECT_EQ(linhas("SELECT GEROU_OUTRO_DOC FROM FORCA WHERE ORCAMENTO = '131'"), QStringList{"S"})
          << todas().toStdString();
      EXPECT_EQ(contar("FPEDI", "ORCAMENTO = '131'"), 1);
    } else {
      EXPECT_EQ(mensagens().value(mensagens().size() - 1), RecusaALTERAR) << todas().toStdString();
      EXPECT_NE(linhas("SELECT GEROU_OUTRO_DOC FROM FORCA WHERE ORCAMENTO = '131'"), QStringList{"S"});
      EXPECT_EQ(contar("FPEDI", "ORCAMENTO = '131'"), 0);
    }
    boxes.clear();
    boxes.pushButton(SIM);
    fechar(f);
  }
}

namespace {

// Users holding one kind of right on the payables and the receivables (insert only, alter
// only, delete only, search only, none) and every right on the menus above them; payable
// 41 of order 57's instalment 4 with its sub-payment, payable 42, the stored sub-payment
// of no payable of instalment 57-3, receivables 8 (order 1234's instalment 2, with its
// sub-receipt) and 9.
class DireitosESCRITA : public DireitosOPCAO {
public:
  struct Usuario {
    const char* Nome;
    const char* Direitos;  // insert, alter, search, delete
  };
  static constexpr Usuario Usuarios[] = {
      {"INSERE", "SNNN"}, {"ALTERA", "NSNN"}, {"EXCLUI", "NNNS"}, {"PESQUISA", "NNSN"}, {"NENHUM", "NNNN"}};

protected:
  void SetUp() override {
    DireitosOPCAO::SetUp();
    if (HasFatalFailure()) return;
    for (const Usuario& u : Usuarios) {
      sql("INSERT INTO FSENHA (USUARIO, SENHA) VALUES (?, ?)", {QString(u.Nome), rUTILhashSENHA("Abc1", true)});
      for (const char* m : {"CADASTROS", "CADASTROSCONTAS A PAGAR", "CADASTROSCONTAS A RECEBER"})
        direito(u.Nome, m, "SSSS");
      for (const char* m : {"CADASTROSCONTAS A PAGARCONTAS A PAGAR", "CADASTROSCONTAS A RECEBERCONTAS A RECEBER"})
        direito(u.Nome, m, u.Direitos);
    }
    sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE) VALUES ('PD', 1234, 2)");
    contas();
  }
  // The accounts as the fixture has them, whatever a write did to them.
  void contas() {
    for (const char* t : {"FPAGAR", "FSUBPAGAR", "FRECEBER", "FSUBRECEBER"}) sql(QString("DELETE FROM ") + t);
    for (int n : {41, 42})
      sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, PARCELA, RAZ_SOCIAL, VALOR) "
          "VALUES (?, ?, 57, ?, 'SOM', 200)",
          {QString("P%1").arg(n), n, QString("57-%1").arg(n - 37)});
    sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, PEDIDO, ITEM, PARCELA, VALOR, CHEQUE) "
        "VALUES ('P41', 41, 57, 4, '57-4', 200, 'C41')");
    sql("INSERT INTO FSUBPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, ITEM, PARCELA, VALOR) VALUES ('V3', 57, 3, '57-3', "
        "90)");
    for (int n : {8, 9})
      sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR, RAZ_SOCIAL) "
          "VALUES (?, ?, 1234, ?, 500, 'ANA')",
          {QString("RC%1").arg(n), n, QString("1234-%1").arg(n - 6)});
    sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, ITEM, VALOR, CHEQUE) "
        "VALUES ('RC8', 8, 1234, '1234-2', 2, 500, 'VELHO')");
  }

  static void respostas(platform::ScriptedPresenter& Caixas) {
    Caixas.clear();
    for (int i = 0; i < 4; ++i) Caixas.pushButton(SIM);
  }
  // The record of that number loaded as the user loads it: the number typed, Enter.
  void carregar(TDigite* Numero, const QString& Texto) {
    Numero->ME->setFocus();
    Numero->ME->rSet(Texto);
    QTest::keyClick(Numero->ME, Qt::Key_Return);
    ticks(1);
  }
};

// The table below by each user: one test each.
class DireitosESCRITAporUSUARIO : public DireitosESCRITA, public ::testing::WithParamInterface<qsizetype> {};

}  // namespace

// Every write the payables and the receivables forms offer, by each user: the bar's save
// of a new record and of a loaded one, the bar's delete, each grid's own save ("S") over a
// loaded record, the payables' grid save without an expense number over stored
// sub-payments of the instalment and over an instalment with none, and a cell of the
// search list. Each asks the right of what it writes (insert for rows only added, alter
// for stored rows changed or replaced, delete for a record removed): granted, the write is
// stored and only its own tables differ; refused, the user hears the right's words and no
// table differs. The same after a save the user was refused first (an existing payable's
// number typed and saved, or a new record's): nothing that save found is written.
TEST_P(DireitosESCRITAporUSUARIO, EveryWriteOfTheAccountsFormsAsksTheRightOfWhatItWrites) {
  const QString semCADASTRO = QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  CADASTRAR  NESSE  MENU");
  // One of the two forms: its menu path, its tables, the number of a stored record of it
  // to change and of one to delete, and its widgets once it is open.
  struct Tela {
    TCadastroBASE* Form;
    TEpcaBARRA* Barra;
    TDigite *Numero, *Valor, *Observacao, *Parcela;
    TSoftDIGITE* Razao;
    TDigSGbotoes* Grade;
  };
  struct Conta {
    bool Pagar;
    QStringList Menu;
    QString Tabela, Sub, Alterada, Excluida, Numero;
    Tela T() const {
      if (Pagar) {
        TfrmPagarSIMPLES* f = frmPagarSIMPLES;
        return {f,           f->EpcaBARRA1,   f->dNUM_DESPESA, f->dValor, f->dOBSERVACAO,
                f->dPARCELA, f->sdRaz_Social, f->dsgPARCELAs};
      }
      TfrmReceberSIMPLES* f = frmReceberSIMPLES;
      return {f,           f->EpcaBARRA1,   f->dNUM_RECEITA, f->dValor, f->dOBSERVACAO,
              f->dPARCELA, f->sdRaz_Social, f->dsgPARCELAs};
    }
    // A record typed: its number, a value and a name.
    void Digitar(const QString& N, const QString& Nome) const {
      T().Numero->ME->rSet(N);
      T().Valor->ME->rSet("7,00");
      T().Razao->ME->rSet(Nome);
    }
  };
  const Conta formas[] = {
      {true, {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"}, "FPAGAR", "FSUBPAGAR", "41", "42", "NUM_DESPESA"},
      {false,
       {"Cadastros", "Contas a RECEBER", "Contas a RECEBER"},
       "FRECEBER",
       "FSUBRECEBER",
       "8",
       "9",
       "NUM_RECEITA"},
  };
  struct Escrita {
    QString Nome;
    const Conta* Em;
    char Direito;         // 'C' insert, 'A' alter, 'E' delete
    QStringList Tabelas;  // the tables the write changes, the first one always
    std::function<void()> Fazer;
  };
  QList<Escrita> escritas;
  for (const Conta& c : formas) {
    const QString n = c.Pagar ? "pagar: " : "receber: ";
    escritas << Escrita{n + "barra, conta nova", &c, 'C', {c.Tabela, "FAUTOCOD"}, [&c] {
                          c.Digitar("50", "NOVA");
                          c.T().Barra->sbSALVARClick();
                        }};
    escritas << Escrita{n + "barra, conta alterada", &c, 'A', {c.Tabela, c.Sub}, [this, &c] {
                          carregar(c.T().Numero, c.Alterada);
                          c.T().Observacao->ME->rSet("MUDADA");
                          c.T().Barra->sbSALVARClick();
                        }};
    escritas << Escrita{n + "barra, conta excluída", &c, 'E', {c.Tabela}, [this, &c] {
                          carregar(c.T().Numero, c.Excluida);
                          c.T().Barra->sbEXCLUIRClick();
                        }};
    escritas << Escrita{n + "S da conta carregada", &c, 'A', {c.Sub, c.Tabela}, [this, &c] {
                          carregar(c.T().Numero, c.Alterada);
                          TSG* g = c.T().Grade->SG;
                          g->rSetCELL(g->RowINI, "CHEQUE", "GRADE");
                          QTest::mouseClick(c.T().Grade->sbSAVE, Qt::LeftButton);
                        }};
    escritas << Escrita{n + "célula da lista", &c, 'A', {c.Tabela}, [&c] {
                          digitarNAlista(c.T().Form->egPESQUISA, c.Numero, c.Alterada, "OBSERVACAO", "LISTA");
                        }};
  }
  // The payables' grid button without an expense number: the sub-payments of the
  // instalment typed, over an instalment whose only one is payable 41's (which stays) and
  // over one whose stored sub-payment is of no payable (replaced).
  for (const auto& [parcela, direito] : {std::pair{"57-4", 'C'}, std::pair{"57-3", 'A'}})
    escritas << Escrita{QString("pagar: S sem nº, parcela ") + parcela,
                        &formas[0],
                        direito,
                        {"FSUBPAGAR"},
                        [&c = formas[0], parcela = QString(parcela)] {
                          c.T().Numero->ME->rSet("");
                          c.T().Parcela->ME->rSet(parcela);
                          TSG* g = c.T().Grade->SG;
                          g->rSetCELL(g->RowINI, "VALOR", "1,00");
                          g->rSetCELL(g->RowINI, "CHEQUE", "GRADE");
                          QTest::mouseClick(c.T().Grade->sbSAVE, Qt::LeftButton);
                        }};
  const Usuario& u = Usuarios[GetParam()];
  entrar(u.Nome);
  const QString direitos = QString::fromLatin1(u.Direitos);
  for (const bool recusadaANTES : {false, true}) {
    for (const Escrita& e : escritas) {
      const Conta& c = *e.Em;
      const bool pode = direitos[e.Direito == 'C' ? 0 : e.Direito == 'A' ? 1 : 3] == u'S';
      SCOPED_TRACE(e.Nome.toStdString() + " / " + u.Nome + (recusadaANTES ? " / depois de um salvar recusado" : ""));
      contas();
      abrir(c.Menu);
      c.T().Barra->rClear();
      if (recusadaANTES) {
        // A save of the user's refused: a stored record's number typed, or a new one's.
        const bool altera = direitos[1] == u'S';
        c.Digitar(altera ? "60" : c.Alterada, "RECUSADA");
        const FotoBANCO antes = rFotoBANCO();
        respostas(boxes);
        c.T().Barra->sbSALVARClick();
        ASSERT_EQ(mensagens().value(mensagens().size() - 1), altera ? semCADASTRO : RecusaALTERAR)
            << todas().toStdString();
        ASSERT_EQ(rMudancasBANCO(antes, rFotoBANCO()), QStringList());
      }
      const FotoBANCO antes = rFotoBANCO();
      respostas(boxes);
      e.Fazer();
      QApplication::processEvents();
      const QStringList mudancas = rMudancasBANCO(antes, rFotoBANCO());
      const QString recusa = e.Direito == 'C' ? semCADASTRO : e.Direito == 'A' ? RecusaALTERAR : RecusaEXCLUIR;
      if (pode) {
        EXPECT_FALSE(mensagens().contains(recusa)) << todas().toStdString();
        EXPECT_TRUE(std::any_of(mudancas.cbegin(), mudancas.cend(), [&e](const QString& m) {
          return m.startsWith(e.Tabelas.first() + " ");
        })) << todas().toStdString();
        for (const QString& m : mudancas) EXPECT_TRUE(e.Tabelas.contains(m.section(' ', 0, 0))) << m.toStdString();
        // What the write found of another record (payable 41's sub-payment) stays.
        EXPECT_EQ(linhas("SELECT CAST(VALOR AS INTEGER), CHEQUE FROM FSUBPAGAR WHERE IDENTIFICADORUNIVERSAL = 'P41'"),
                  QStringList{e.Nome.contains("S da conta") && c.Pagar ? "200|GRADE" : "200|C41"});
      } else {
        EXPECT_EQ(mensagens().value(mensagens().size() - 1), recusa) << todas().toStdString();
        EXPECT_EQ(mudancas, QStringList());
      }
      boxes.clear();
      boxes.pushButton(SIM);  // what was typed is left
      fechar(c.T().Form);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Direitos, DireitosESCRITAporUSUARIO,
                         ::testing::Range(qsizetype(0), qsizetype(std::size(DireitosESCRITA::Usuarios))),
                         [](const ::testing::TestParamInfo<qsizetype>& i) {
                           return std::string(DireitosESCRITA::Usuarios[i.param].Nome);
                         });

// A list of orders shown inside another option's form (the quote's "copiar um pedido"
// page, the music register's orders page) changes an order when a cell is typed into it:
// it asks the orders' rights too, as a docked register asks its own. A user with every
// right on quotes and programmes and none on any order option is refused there; one with
// either order option ("Gerencia operacional" or "Gerencia de pedidos") changes it.
TEST_F(DireitosOPCAO, AListOfOrdersInsideAnotherFormNeedsTheOrdersRights) {
  sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, SELECAOMUSICAL) "
      "VALUES ('PD300', 300, 3, 'CLIENTE 3', 'S')");
  const struct {
    const char* Usuario;
    const char* Pedidos;  // the order option she holds a row for
  } usuarios[] = {
      {"SEMPEDIDO", ""}, {"OPERACIONAL", "CADASTROSGERENCIA OPERACIONAL"}, {"GERAL", "CADASTROSGERENCIA DE PEDIDOS"}};
  for (const auto& u : usuarios) {
    sql("INSERT INTO FSENHA (USUARIO, SENHA) VALUES (?, ?)", {QString(u.Usuario), rUTILhashSENHA("Abc1", true)});
    for (const char* m : {"CADASTROS", "CADASTROSORÇAMENTOS", "CADASTROSMUSICAS"}) direito(u.Usuario, m, "SSSS");
    if (*u.Pedidos) direito(u.Usuario, u.Pedidos, "NNNN");
  }
  const struct {
    const char* Nome;
    QStringList Menu;
    std::function<TEpcaGRID*()> Lista;
  } listas[] = {
      {"copiar um pedido", {"Cadastros", "Orçamentos"}, [] { return frmOrcaEVENTO->egPEDIDOs; }},
      {"pedidos das músicas", {"Cadastros", "MUSICAs"}, [] { return frmMUSICAs->egPEDIDO; }},
  };
  for (const auto& l : listas) {
    for (const auto& u : usuarios) {
      const bool pode = *u.Pedidos != 0;
      SCOPED_TRACE(std::string(l.Nome) + " / " + u.Usuario);
      sql("UPDATE FPEDI SET RAZ_SOCIAL = 'CLIENTE 3' WHERE PEDIDO = 300");
      entrar(u.Usuario);
      abrir(l.Menu);
      TEpcaGRID* lista = l.Lista();
      ASSERT_TRUE(lista);
      const FotoBANCO antes = rFotoBANCO();
      boxes.clear();
      digitarNAlista(lista, "PEDIDO", "300", "RAZ_SOCIAL", "MUDADO");
      const QStringList mudancas = rMudancasBANCO(antes, rFotoBANCO());
      if (pode) {
        EXPECT_TRUE(mensagens().isEmpty()) << todas().toStdString();
        EXPECT_EQ(mudancas,
                  QStringList{"FPEDI 'PD300'#'" + linhas("SELECT NUMREGISTRO FROM FPEDI WHERE PEDIDO = 300").value(0) +
                              "' RAZ_SOCIAL: 'CLIENTE 3' -> 'MUDADO'"});
      } else {
        EXPECT_EQ(mensagens(), QStringList{RecusaALTERAR});
        EXPECT_EQ(mudancas, QStringList());
      }
      fechar(lista->window());
    }
  }
}

// A save refused leaves the form's record as it was: INSERE loads receivable 9, types
// receivable 8's number over it and saves, confirms, and is refused; the sub-receipt she
// then types and saves with the grid's own button is one of receivable 9, the record the
// form loaded, which she may not alter: refused, nothing stored. Before, the refused save
// left receivable 8 in the bar, and the button filed the sub-receipt under it on the
// insert right.
TEST_F(DireitosESCRITA, ARefusedSaveLeavesTheFormsRecordAsItWas) {
  entrar("INSERE");
  abrir(QStringList{"Cadastros", "Contas a RECEBER", "Contas a RECEBER"});
  TfrmReceberSIMPLES* f = frmReceberSIMPLES;
  ASSERT_TRUE(f && f->isVisible());
  carregar(f->dNUM_RECEITA, "9");
  ASSERT_EQ(f->dPARCELA->ME->rTexto().trimmed(), "1234-3");
  f->dNUM_RECEITA->ME->rSet("8");
  const FotoBANCO antes = rFotoBANCO();
  respostas(boxes);
  f->EpcaBARRA1->sbSALVARClick();
  ASSERT_EQ(mensagens().value(mensagens().size() - 1), RecusaALTERAR) << todas().toStdString();
  TSG* g = f->dsgPARCELAs->SG;
  g->rSetCELL(g->RowINI, "VALOR", "1,00");
  g->rSetCELL(g->RowINI, "CHEQUE", "GRADE");
  respostas(boxes);
  QTest::mouseClick(f->dsgPARCELAs->sbSAVE, Qt::LeftButton);
  EXPECT_EQ(mensagens().value(mensagens().size() - 1), RecusaALTERAR) << todas().toStdString();
  EXPECT_EQ(rMudancasBANCO(antes, rFotoBANCO()), QStringList());
  boxes.clear();
  boxes.pushButton(SIM);
  fechar(f);
}
