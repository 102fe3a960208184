// The alter password asked over a list cell, from outside: a list of orders shown inside
// another option's form asks the orders' own alter password; the password box over a
// client's cell answered wrong, left empty, or answered right after another workstation
// changed the row while the box was up. Logged in through the login box, each option
// opened from the real main menu, the cell typed by keys; every table compared before and
// after each write.
#include "app/menuprincipal.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/eventos/tfrmmusicas.h"
#include "core/seguranca/hashsenha.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "screens/tfrmsenhasys.h"
#include "tests/support/bancorele.h"
#include "tests/support/caixas.h"
#include "tests/support/digitarlista.h"
#include "tests/support/documentos.h"
#include "tests/support/fotobanco.h"
#include "tests/support/ilegivel.h"
#include "tests/support/itemmenu.h"
#include "tests/support/login.h"
#include "tests/support/tabelaspedidos.h"

#include <QApplication>
#include <QMenuBar>
#include <QSqlQuery>
#include <QThread>

#include <functional>

namespace {

const QString Aud2SenhaALTERAR = QStringLiteral("SEGREDO");

// The user at the boxes: every question answered yes; the password prompt answered with
// Senha (or closed empty: Cancela), after AoPEDIR ran (another workstation's write while
// the box is up). Each box noted.
class Aud2USUARIO : public platform::Presenter {
public:
  platform::PromptAnswer present(const platform::PromptRequest& Pedido,
                                 const std::function<platform::PromptAnswer()>&) override {
    Pedidos << Pedido;
    if (Pedido.kind == QLatin1String("senha")) {
      if (AoPEDIR) AoPEDIR();
      if (Cancela) return {1, {}, {}};
      return {0, Senha, {}};
    }
    return {0, {}, {}};
  }
  QString Textos() const {
    QStringList r;
    for (const platform::PromptRequest& p : Pedidos) r << p.kind + QStringLiteral(": ") + p.text;
    return r.join(u'\n');
  }
  bool Pediu(const QString& Tipo) const {
    for (const platform::PromptRequest& p : Pedidos)
      if (p.kind == Tipo) return true;
    return false;
  }
  QList<platform::PromptRequest> Pedidos;
  QString Senha;
  bool Cancela = false;
  std::function<void()> AoPEDIR;
};

// MARIA holds every right on clients, quotes and programmes, and the "Gerencia de pedidos"
// option; clients 1 to 3, order 300 of client 3.
class AudDireitoESCRITA2 : public DocumentosTest {
protected:
  void SetUp() override {
    extras_ = rTabelasESTACAO();
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, USUARIOMASTER, SENHAMASTER) VALUES "
        "('E1', 1, 'LOCADORA', 'DONO', ?)",
        {rUTILhashSENHA("Mestre1", false)});
    sql("INSERT INTO FSENHA (USUARIO, SENHA) VALUES ('MARIA', ?)", {rUTILhashSENHA("Abc1", true)});
    for (const char* m :
         {"CADASTROS", "CADASTROSCLIENTES", "CADASTROSORÇAMENTOS", "CADASTROSMUSICAS", "CADASTROSGERENCIA DE PEDIDOS"})
      sql("INSERT INTO FISENHA (USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES ('MARIA', ?, 'S', "
          "'S', 'S', 'S')",
          {QString::fromUtf8(m)});
    for (int n = 1; n <= 3; ++n)
      sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, NUM_TABELA, EMAIL) VALUES "
          "(?, ?, ?, 'N', 1, ?)",
          {QString("C%1").arg(n), n, QString("CLIENTE %1").arg(n), QString("C%1@FESTAS.COM").arg(n)});
    sql("INSERT INTO FPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, SELECAOMUSICAL) "
        "VALUES ('PD300', 300, 3, 'CLIENTE 3', 'S')");
    MenusHABILITADOsSYS =
        "CadastrosOrçamentos\\==\\CadastrosCLIENTES\\==\\CadastrosGerencia de pedidos\\==\\"
        "CadastrosMUSICAs\\==\\";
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
  // The alter password of the built option whose menu path ends in Opcao ("" clears
  // every option's), as the support form sets it (the third of the option's passwords).
  static qint32 senhaALTERAR(const QString& Opcao, const QString& Senha = Aud2SenhaALTERAR) {
    qint32 achada = -1;
    for (qint32 i = 0; i < MenuOPCOEs.size(); ++i) {
      QString c = MenuOPCOEs[i].CaminhoMENU;
      c.remove(u'&').remove(u'\\');
      if (Opcao.isEmpty() || c.endsWith(Opcao, Qt::CaseInsensitive)) {
        MenuOPCOEs[i].SenhasMENU = QStringLiteral("\\==\\\\==\\") + Senha;
        achada = i;
      }
    }
    return achada;
  }

  QMenuBar barra;
  Aud2USUARIO usuario;
};

}  // namespace

// A list of orders inside another option's form (the quote's "copiar um pedido" page, the
// music register's orders page) changes an order when a cell is typed into it: with the
// alter password set on the orders' option only, the password is asked there as the
// orders' own form asks it. Answered wrong: nothing differs and the user hears it was
// refused; answered right: only the order's name differs.
TEST_F(AudDireitoESCRITA2, AListOfOrdersInsideAnotherFormAsksTheOrdersAlterPassword) {
  entrar();
  if (HasFatalFailure()) return;
  ASSERT_GE(senhaALTERAR(QStringLiteral("Gerencia de pedidos")), 0);
  const struct {
    const char* Nome;
    QStringList Menu;
    std::function<TEpcaGRID*()> Lista;
  } listas[] = {
      {"copiar um pedido", {"Cadastros", "Orçamentos"}, [] { return frmOrcaEVENTO->egPEDIDOs; }},
      {"pedidos das músicas", {"Cadastros", "MUSICAs"}, [] { return frmMUSICAs->egPEDIDO; }},
  };
  const QString consulta = QStringLiteral("SELECT TRIM(RAZ_SOCIAL) FROM FPEDI WHERE PEDIDO = 300");
  for (const auto& l : listas) {
    for (const bool certa : {false, true}) {
      SCOPED_TRACE(std::string(l.Nome) + (certa ? " / senha certa" : " / senha errada"));
      sql("UPDATE FPEDI SET RAZ_SOCIAL = 'CLIENTE 3' WHERE PEDIDO = 300");
      abrir(l.Menu);
      if (HasFatalFailure()) return;
      TEpcaGRID* lista = l.Lista();
      ASSERT_TRUE(lista);
      const FotoBANCO antes = rFotoBANCO();
      usuario.Pedidos.clear();
      usuario.Senha = certa ? Aud2SenhaALTERAR : QStringLiteral("OUTRA");
      const QString texto = certa ? QStringLiteral("CERTA") : QStringLiteral("ERRADA");
      rDigitarNAlista(lista, "PEDIDO", "300", "RAZ_SOCIAL", texto);
      if (HasFatalFailure()) return;
      QApplication::processEvents();
      const QStringList mudancas = rMudancasBANCO(antes, rFotoBANCO());
      EXPECT_TRUE(usuario.Pediu(QStringLiteral("senha"))) << usuario.Textos().toStdString();
      if (certa) {
        EXPECT_EQ(linhas(consulta), QStringList{texto}) << usuario.Textos().toStdString();
        for (const QString& m : mudancas) EXPECT_TRUE(m.startsWith("FPEDI ")) << m.toStdString();
      } else {
        EXPECT_EQ(linhas(consulta), QStringList{"CLIENTE 3"});
        EXPECT_EQ(mudancas, QStringList()) << usuario.Textos().toStdString();
      }
      lista->window()->close();
      QApplication::processEvents();
    }
  }
}

// The clients' option holds an alter password and a client's name is typed into the
// search list's cell. The box answered wrong or closed empty: no table differs and the
// user is not told it was saved. Answered right while another workstation changed the
// same client as the box was up: the other workstation's name stays, the user hears that
// the row was changed elsewhere, and nothing else differs.
TEST_F(AudDireitoESCRITA2, ThePasswordOverAClientsCellNeverWritesWhatItShouldNot) {
  entrar();
  if (HasFatalFailure()) return;
  const struct {
    const char* Nome;
    QString Senha;
    bool Cancela, OutraESTACAO;
    QString Fica;  // the name stored afterwards
  } casos[] = {
      {"senha errada", QStringLiteral("OUTRA"), false, false, QStringLiteral("CLIENTE 2")},
      {"caixa fechada vazia", {}, true, false, QStringLiteral("CLIENTE 2")},
      {"outra estação altera durante a caixa", Aud2SenhaALTERAR, false, true, QStringLiteral("DA OUTRA")},
  };
  const QString consulta = QStringLiteral("SELECT TRIM(RAZ_SOCIAL) FROM FCLIENTE WHERE NUM_CLIENTE = 2");
  ConexaoDOteste outra(banco->arquivo());
  ASSERT_TRUE(outra.erro().isEmpty()) << outra.erro().toStdString();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nome);
    sql("UPDATE FCLIENTE SET RAZ_SOCIAL = 'CLIENTE 2' WHERE NUM_CLIENTE = 2");
    abrir({"Cadastros", "CLIENTES"});
    if (HasFatalFailure()) return;
    TfrmClientePFsimples* f = frmClientePFsimples;
    ASSERT_TRUE(f && f->isVisible());
    senhaALTERAR(QStringLiteral("CLIENTES"));
    f->EpcaBARRA1->rClear();
    const FotoBANCO antes = rFotoBANCO();
    usuario.Pedidos.clear();
    usuario.Senha = c.Senha;
    usuario.Cancela = c.Cancela;
    usuario.AoPEDIR = [&] {
      if (!c.OutraESTACAO) return;
      QSqlQuery q(outra.db());
      EXPECT_TRUE(q.exec("UPDATE FCLIENTE SET RAZ_SOCIAL = 'DA OUTRA' WHERE NUM_CLIENTE = 2"));
      outra.db().commit();
    };
    rDigitarNAlista(f->egPESQUISA, "NUM_CLIENTE", "2", "Raz_Social", QStringLiteral("TECLADO"));
    if (HasFatalFailure()) return;
    QApplication::processEvents();
    usuario.AoPEDIR = nullptr;
    usuario.Cancela = false;
    EXPECT_TRUE(usuario.Pediu(QStringLiteral("senha"))) << usuario.Textos().toStdString();
    EXPECT_EQ(linhas(consulta), QStringList{c.Fica}) << usuario.Textos().toStdString();
    QStringList mudancas = rMudancasBANCO(antes, rFotoBANCO());
    if (c.OutraESTACAO) {
      // Only the other workstation's write.
      for (const QString& m : mudancas)
        EXPECT_TRUE(m.startsWith("FCLIENTE ") && !m.contains("TECLADO")) << m.toStdString();
      EXPECT_TRUE(usuario.Textos().contains(QStringLiteral("OUTRA  ESTAÇÃO"))) << usuario.Textos().toStdString();
    } else {
      EXPECT_EQ(mudancas, QStringList()) << usuario.Textos().toStdString();
    }
    f->close();
    QApplication::processEvents();
  }
}

namespace {

// Client 2 behind a relay that loses or holds the commit's answer.
class AudCelulaNOrele : public DocumentosTest {
protected:
  void SetUp() override {
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, NUM_TABELA) VALUES "
        "('C2', 2, 'CLIENTE 2', 'N', 1)");
    static int n = 0;
    ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("auditoriacelula%1.fdb").arg(++n)));
  }
  void TearDown() override {
    platform::setPresenter(&boxes);
    delete frmClientePFsimples.data();
    DocumentosTest::TearDown();
  }
  Aud2USUARIO usuario;
  BancoNOrele rele;
};

}  // namespace

// A client's name typed into the search list's cell while the commit's answer is lost
// (the commit landing) or the commit is held until too late to land: what the user hears
// matches what the table holds.
TEST_F(AudCelulaNOrele, ACellTypedWithALostCommitTellsWhatTheRowHolds) {
  const struct {
    const char* Nome;
    bool Guardada;
  } falhas[] = {{"resposta do commit perdida, commit feito", true}, {"commit retido até tarde demais", false}};
  const QString consulta = QStringLiteral("SELECT TRIM(RAZ_SOCIAL) FROM FCLIENTE WHERE NUM_CLIENTE = 2");
  for (const auto& f : falhas) {
    SCOPED_TRACE(f.Nome);
    rele.Executar(QStringLiteral("UPDATE FCLIENTE SET RAZ_SOCIAL = 'CLIENTE 2' WHERE NUM_CLIENTE = 2"));
    rShowClientePFsimples();
    QApplication::processEvents();
    TfrmClientePFsimples* c = frmClientePFsimples;
    ASSERT_TRUE(c);
    c->EpcaBARRA1->rClear();
    if (f.Guardada)
      rele.Rele.PerderRESPOSTAdoCOMMIT(false, "UPDATE FCLIENTE");
    else
      rele.Rele.AtrasarCOMMIT({}, "UPDATE FCLIENTE");
    usuario.Pedidos.clear();
    platform::setPresenter(&usuario);
    rDigitarNAlista(c->egPESQUISA, "NUM_CLIENTE", "2", "Raz_Social", QStringLiteral("TECLADO"));
    if (HasFatalFailure()) return;
    QApplication::processEvents();
    rele.Rele.Entregar();
    EXPECT_TRUE(rele.Rele.EsperarENTREGA());
    QThread::msleep(200);
    QApplication::processEvents();
    const QString dito = usuario.Textos();
    EXPECT_EQ(rele.Linhas(consulta), QStringList{f.Guardada ? "TECLADO" : "CLIENTE 2"}) << dito.toStdString();
    bool falhou = false;
    for (const char* t : {"NÃO  FOI  POSSIVEL", "NADA  FOI", "TENTE  NOVAMENTE", "NÃO  RESPONDEU"})
      falhou = falhou || dito.contains(QString::fromUtf8(t));
    EXPECT_EQ(falhou, !f.Guardada) << dito.toStdString();
    c->close();
    QApplication::processEvents();
  }
}
