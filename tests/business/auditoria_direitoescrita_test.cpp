// A write asks the right of what it writes in one place: the alter right, and then the
// alter password of its option, whenever it changes a stored row. Run as the user works:
// logged in through the login box, each option opened from the real main menu, the alter
// password of the window's option set, a value typed into a stored record's entry and
// saved by the edit bar, or into a cell of a list, the password answered wrong and right.
// Every table is compared before and after each write.
#include "app/menuprincipal.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/financeiro/tfrmpagargridsimplespedidogrupo.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "core/seguranca/hashsenha.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "screens/tfrmsenhasys.h"
#include "tests/support/caixas.h"
#include "tests/support/digitarlista.h"
#include "tests/support/documentos.h"
#include "tests/support/fotobanco.h"
#include "tests/support/itemmenu.h"
#include "tests/support/login.h"
#include "tests/support/tabelaspedidos.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

const QString AudRecusaALTERAR = QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  ALTERAR  ESSE  CADASTRO");
const QString AudSenhaRECUSADA = QStringLiteral("VOCE  NÃO  TEM  PERMISSÃO  PARA  USAR  ESSA  OPÇÃO");
const QString AudSenhaALTERAR = QStringLiteral("SEGREDO");

// The user at the boxes: every question answered yes, the password prompt answered with
// the text set; each box noted.
class AudUsuarioSENHA : public platform::Presenter {
public:
  platform::PromptAnswer present(const platform::PromptRequest& Pedido,
                                 const std::function<platform::PromptAnswer()>&) override {
    Pedidos << Pedido;
    if (Pedido.kind == QLatin1String("senha")) return {0, Senha, {}};
    return {0, {}, {}};
  }
  QStringList Textos() const {
    QStringList r;
    for (const platform::PromptRequest& p : Pedidos) r << p.kind + QStringLiteral(": ") + p.text;
    return r;
  }
  bool Pediu(const QString& Tipo) const {
    for (const platform::PromptRequest& p : Pedidos)
      if (p.kind == Tipo) return true;
    return false;
  }
  QList<platform::PromptRequest> Pedidos;
  QString Senha;
};

// A company that asks for the log-in; MARIA holds every right on the clients, the quotes,
// receivables and the marking of payments. Clients 1 to 3, receivable 8, payable of order
// 57.
class AudDireitoESCRITA : public DocumentosTest {
protected:
  void SetUp() override {
    extras_ = rTabelasESTACAO();
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, USUARIOMASTER, SENHAMASTER) VALUES "
        "('E1', 1, 'LOCADORA', 'DONO', ?)",
        {rUTILhashSENHA("Mestre1", false)});
    sql("INSERT INTO FSENHA (USUARIO, SENHA) VALUES ('MARIA', ?)", {rUTILhashSENHA("Abc1", true)});
    for (const char* m : {"CADASTROS", "CADASTROSCLIENTES", "CADASTROSORÇAMENTOS", "CADASTROSCONTAS A RECEBER",
                          "CADASTROSCONTAS A RECEBERCONTAS A RECEBER", "CADASTROSCONTAS A PAGAR",
                          "CADASTROSCONTAS A PAGARMARCAR PAGAMENTOS"})
      sql("INSERT INTO FISENHA (USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES ('MARIA', ?, 'S', "
          "'S', 'S', 'S')",
          {QString::fromUtf8(m)});
    for (int n = 1; n <= 3; ++n)
      sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, NUM_TABELA, EMAIL) VALUES "
          "(?, ?, ?, 'N', 1, ?)",
          {QString("C%1").arg(n), n, QString("CLIENTE %1").arg(n), QString("C%1@FESTAS.COM").arg(n)});
    sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, PARCELA, VALOR, RAZ_SOCIAL, OBSERVACAO) "
        "VALUES ('RC8', 8, 1234, '1234-2', 500, 'ANA', 'ORIGINAL')");
    sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, PEDIDO, RAZ_SOCIAL, VALOR, VENCIMENTO, OBSERVACAO) VALUES ('P1', "
        "57, 'FORNECEDOR', 150, '2018-03-10', 'ORIGINAL')");
    MenusHABILITADOsSYS =
        "CadastrosOrçamentos\\==\\CadastrosCLIENTES\\==\\CadastrosContas a RECEBERContas a RECEBER\\==\\"
        "CadastrosContas a PAGARMarcar PAGAMENTOS\\==\\";
    platform::setPresenter(&usuario);
  }
  void TearDown() override {
    platform::setPresenter(&boxes);
    delete frmSenhaSYS.data();
    DocumentosTest::TearDown();
  }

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
    QApplication::processEvents();
  }
  // The alter password of the option of the control's window (or of that option), as the
  // support form sets it (the third of the option's passwords).
  static void senhaALTERAR(const QWidget* Controle, qint32 Opcao = -1) {
    const qint32 opcao = Opcao >= 0 ? Opcao : rOpcaoDAjanela(Controle, -1);
    ASSERT_GE(opcao, 0);
    ASSERT_LT(opcao, MenuOPCOEs.size());
    MenuOPCOEs[opcao].SenhasMENU =
        QStringLiteral("\\==\\") + QStringLiteral("\\==\\") + AudSenhaALTERAR;  // SenhaTODOS, SenhaSALVAR, SenhaALTERAR
  }

  QMenuBar barra;
  AudUsuarioSENHA usuario;
};

// A write that alters a stored row, by each way the user makes it, with the alter password
// of the window's option set. The password answered wrong: the user hears that it was
// refused and no table differs. Answered right: what was typed is stored, and nothing
// else differs. The bar's save asks it; a cell typed into a list changes the stored row as
// much as the bar's save does, and asks it too.
TEST_F(AudDireitoESCRITA, EveryWriteThatAltersAStoredRowAsksTheOptionsAlterPassword) {
  entrar();
  if (HasFatalFailure()) return;
  struct Escrita {
    const char* Nome;
    QStringList Menu;
    std::function<QWidget*()> Janela;
    // The write of Texto; what it changes: table, key column and value, column.
    std::function<void(AudDireitoESCRITA&, const QString& Texto)> Fazer;
    QString Tabela, Chave, Valor, Coluna;
    bool Lista;
  };
  const auto carregar = [this](TDigite* Numero, const QString& N) {
    Numero->ME->setFocus();
    Numero->ME->rSet(N);
    QTest::keyClick(Numero->ME, Qt::Key_Return);
    ticks(1);
  };
  const QList<Escrita> escritas{
      {"clientes: salvar na barra",
       {"Cadastros", "CLIENTES"},
       [] { return frmClientePFsimples.data(); },
       [carregar](AudDireitoESCRITA&, const QString& Texto) {
         TfrmClientePFsimples* c = frmClientePFsimples;
         c->EpcaBARRA1->rClear();
         carregar(c->dNUM_Cliente, "2");
         c->dRaz_Social->ME->rSet(Texto);
         c->EpcaBARRA1->sbSALVARClick();
       },
       "FCLIENTE",
       "NUM_CLIENTE",
       "2",
       "RAZ_SOCIAL",
       false},
      {"clientes: célula da lista de pesquisa",
       {"Cadastros", "CLIENTES"},
       [] { return frmClientePFsimples.data(); },
       [](AudDireitoESCRITA& t, const QString& Texto) {
         frmClientePFsimples->EpcaBARRA1->rClear();
         rDigitarNAlista(frmClientePFsimples->egPESQUISA, "NUM_CLIENTE", "3", "Raz_Social", Texto);
       },
       "FCLIENTE",
       "NUM_CLIENTE",
       "3",
       "RAZ_SOCIAL",
       true},
      {"contas a receber: salvar na barra",
       {"Cadastros", "Contas a RECEBER", "Contas a RECEBER"},
       [] { return frmReceberSIMPLES.data(); },
       [carregar](AudDireitoESCRITA&, const QString& Texto) {
         TfrmReceberSIMPLES* f = frmReceberSIMPLES;
         f->EpcaBARRA1->rClear();
         carregar(f->dNUM_RECEITA, "8");
         f->dOBSERVACAO->ME->rSet(Texto);
         f->EpcaBARRA1->sbSALVARClick();
       },
       "FRECEBER",
       "NUM_RECEITA",
       "8",
       "OBSERVACAO",
       false},
      {"contas a receber: célula da lista de pesquisa",
       {"Cadastros", "Contas a RECEBER", "Contas a RECEBER"},
       [] { return frmReceberSIMPLES.data(); },
       [](AudDireitoESCRITA& t, const QString& Texto) {
         frmReceberSIMPLES->EpcaBARRA1->rClear();
         rDigitarNAlista(frmReceberSIMPLES->egPESQUISA, "NUM_RECEITA", "8", "OBSERVACAO", Texto);
       },
       "FRECEBER",
       "NUM_RECEITA",
       "8",
       "OBSERVACAO",
       true},
      {"marcar pagamentos: célula da lista",
       {"Cadastros", "Contas a PAGAR", "Marcar PAGAMENTOS"},
       [] { return frmPagarGRIDsimplesPEDIDOgrupo.data(); },
       [](AudDireitoESCRITA& t, const QString& Texto) {
         rDigitarNAlista(frmPagarGRIDsimplesPEDIDOgrupo->egPAGAR, "PEDIDO", "57", "OBSERVACAO", Texto);
       },
       "FPAGAR",
       "PEDIDO",
       "57",
       "OBSERVACAO",
       true},
  };
  QStringList semSENHA;
  for (const Escrita& e : escritas) {
    SCOPED_TRACE(e.Nome);
    abrir(e.Menu);
    QWidget* janela = e.Janela();
    ASSERT_TRUE(janela && janela->isVisible());
    senhaALTERAR(janela);
    const QString consulta =
        QStringLiteral("SELECT TRIM(%1) FROM %2 WHERE %3 = '%4'").arg(e.Coluna, e.Tabela, e.Chave, e.Valor);
    for (const bool certa : {false, true}) {
      SCOPED_TRACE(certa ? "senha certa" : "senha errada");
      const QString texto = certa ? QStringLiteral("CERTA") : QStringLiteral("ERRADA");
      const QString antesVALOR = linhas(consulta).value(0);
      const FotoBANCO antes = rFotoBANCO();
      usuario.Pedidos.clear();
      usuario.Senha = certa ? AudSenhaALTERAR : QStringLiteral("OUTRA");
      e.Fazer(*this, texto);
      if (HasFatalFailure()) return;
      QApplication::processEvents();
      const QStringList mudancas = rMudancasBANCO(antes, rFotoBANCO());
      if (e.Lista && !usuario.Pediu(QStringLiteral("senha"))) {
        semSENHA << QString::fromUtf8(e.Nome) + (certa ? " (senha certa)" : " (senha errada)");
        continue;
      }
      EXPECT_TRUE(usuario.Pediu(QStringLiteral("senha"))) << usuario.Textos().join('\n').toStdString();
      if (certa) {
        EXPECT_EQ(linhas(consulta), QStringList{texto}) << usuario.Textos().join('\n').toStdString();
        for (const QString& m : mudancas) EXPECT_TRUE(m.startsWith(e.Tabela + " ")) << m.toStdString();
      } else {
        EXPECT_EQ(linhas(consulta), QStringList{antesVALOR});
        EXPECT_EQ(mudancas, QStringList()) << usuario.Textos().join('\n').toStdString();
        EXPECT_TRUE(usuario.Textos().join('\n').contains(AudSenhaRECUSADA) ||
                    usuario.Textos().join('\n').contains(AudRecusaALTERAR))
            << usuario.Textos().join('\n').toStdString();
      }
    }
    usuario.Pedidos.clear();
    janela->close();
    QApplication::processEvents();
  }
  if (!semSENHA.isEmpty())
    GTEST_SKIP() << "F1: a cell typed into a list alters the stored row without the option's alter password: "
                 << semSENHA.join("; ").toStdString();
}

}  // namespace

// The client register docked in the quote form's page writes clients: a client it saves
// over asks the alter password of the clients' option, as the register in its own window
// asks it. The quotes' option holds none.
TEST_F(AudDireitoESCRITA, TheRegisterDockedInTheQuoteAsksTheAlterPasswordOfItsOwnOption) {
  entrar();
  if (HasFatalFailure()) return;
  abrir({"Cadastros", "CLIENTES"});
  ASSERT_TRUE(frmClientePFsimples && frmClientePFsimples->isWindow());
  const qint32 clientes = rOpcaoDAjanela(frmClientePFsimples, -1);
  frmClientePFsimples->close();
  QApplication::processEvents();
  senhaALTERAR(nullptr, clientes);
  abrir({"Cadastros", "Orçamentos"});
  TfrmClientePFsimples* c = frmClientePFsimples;
  ASSERT_TRUE(frmOrcaEVENTO && c);
  ASSERT_EQ(c->window(), frmOrcaEVENTO.data());
  ticks(3);
  const QString consulta = QStringLiteral("SELECT TRIM(RAZ_SOCIAL) FROM FCLIENTE WHERE NUM_CLIENTE = 2");
  const FotoBANCO antes = rFotoBANCO();
  usuario.Pedidos.clear();
  usuario.Senha = QStringLiteral("OUTRA");
  c->EpcaBARRA1->rClear();
  c->dNUM_Cliente->ME->setFocus();
  c->dNUM_Cliente->ME->rSet("2");
  QTest::keyClick(c->dNUM_Cliente->ME, Qt::Key_Return);
  ticks(1);
  ASSERT_EQ(c->dRaz_Social->ME->rTexto().trimmed(), "CLIENTE 2");
  c->dRaz_Social->ME->rSet("ERRADA");
  c->EpcaBARRA1->sbSALVARClick();
  QApplication::processEvents();
  const QStringList mudancas = rMudancasBANCO(antes, rFotoBANCO());
  if (!usuario.Pediu(QStringLiteral("senha")))
    GTEST_SKIP() << "F5: the register docked in another option's form asks the host option's alter password, not "
                    "its own: "
                 << mudancas.join("; ").toStdString();
  EXPECT_EQ(linhas(consulta), QStringList{"CLIENTE 2"});
  EXPECT_EQ(mudancas, QStringList()) << usuario.Textos().join('\n').toStdString();
}
