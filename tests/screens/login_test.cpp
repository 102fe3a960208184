// The login: users of fSenha, the company's master user and the built-in user, typed
// into the real form against an embedded Firebird file.
#include "app/ganchos.h"
#include "app/iniciar.h"
#include "app/menuprincipal.h"
#include "screens/tfrmsenhasys.h"
#include "core/seguranca/hashsenha.h"
#include "core/seguranca/scrambler.h"
#include "core/datas/tdatetime.h"
#include "core/seguranca/valoresinternos.h"
#include "data/perfis.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"
#include "screens/estado.h"
#include "screens/instalar.h"
#include "tests/screens/telas_fixture.h"
#include "tests/support/falhabanco.h"
#include "tests/support/logcapturado.h"
#include "tests/support/login.h"
#include "tests/support/itemmenu.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <cstdlib>

#include <openssl/crypto.h>

namespace {

// OpenSSL's allocations, counted from the program's start (the hooks must be set before
// OpenSSL's first allocation).
std::atomic<qint64> AlocacoesOPENSSLlogin{0};
void* alocarOPENSSLlogin(size_t n, const char*, int) {
  ++AlocacoesOPENSSLlogin;
  return malloc(n);
}
void* realocarOPENSSLlogin(void* p, size_t n, const char*, int) {
  ++AlocacoesOPENSSLlogin;
  return realloc(p, n);
}
void liberarOPENSSLlogin(void* p, const char*, int) { free(p); }
const bool ContandoOPENSSLlogin =
    CRYPTO_set_mem_functions(alocarOPENSSLlogin, realocarOPENSSLlogin, liberarOPENSSLlogin) == 1;

class LoginTest : public TelasTest {
protected:
  void SetUp() override {
    TelasTest::SetUp();
    usarBANCO();
    if (HasFatalFailure()) return;
    // A user stored as the system stores passwords, one still in the older scrambled
    // form, and a company whose master password is still kept in clear.
    const QString senha = "INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ";
    sql(senha + "('S1', 'GERENTE', '" + rUTILhashSENHA("Abre Te", true) + "')");
    sql(senha + "('S2', 'ANA', '" + antiga + "')");
    const QString empresa =
        "INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, USUARIOMASTER, "
        "SENHAMASTER) VALUES ";
    sql(empresa + "('E1', 1, 'SEM MASTER', '', '')");
    sql(empresa + "('E2', 2, 'A', 'DONO', 'Mestre1')");
    ComSENHAsys = true;
    UsuarioSYS = SemUSUARIOsys;
    SenhaSYS = SemUSUARIOsys;
  }
  void TearDown() override {
    delete frmSenhaSYS.data();
    TelasTest::TearDown();
  }

  const QString antiga = rUTILembaralhar(QStringLiteral("Segredo"), true);
};

}  // namespace

// Who passes and who does not; a failure says so in the small box. A pass through the
// company's master user or the built-in user switches the rights checks off; a user of
// fSenha keeps them. A value stored the older way passes once and is then a hash.
TEST_F(LoginTest, UsersMasterAndBuiltInPasswords) {
  const struct {
    const char* usuario;
    QString senha;
    bool passa;
    bool semDIREITOs;
  } casos[] = {
      {"gerente", "abrete", true, false},    // case and blanks do not count
      {"GERENTE", "abre", false, false},     //
      {"GERENTE", "", false, false},         //
      {"NINGUEM", "Abre Te", false, false},  //
      {"ANA", antiga, false, false},         // the stored text itself
      {"ANA", "segredo", true, false},       // the older scrambled form
      {"DONO", "mestre1", false, false},     // the master password is exact
      {"DONO", "Mestre1", true, true},       //
      {"DONO", "Mestre1", true, true},       // and passes again once hashed
      {"", "", false, false},                // a company without a master user
      {"SUPORTE", "", false, false},         // no built-in user is configured
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.usuario) + " / " + c.senha.toStdString());
    boxes.clear();
    TelasESTADO.FalhasLOGIN = 0;  // no wait between the cases
    ComSENHAsys = true;
    EXPECT_EQ(rSenhaOK(QString::fromUtf8(c.usuario), c.senha), c.passa);
    EXPECT_EQ(ComSENHAsys, !c.semDIREITOs);
    EXPECT_EQ(mensagens(), c.passa ? QStringList() : QStringList{SenhaNAOcadastradaSYS});
  }
  TelasESTADO.FalhasLOGIN = 0;
  const QString ana = linhas("SELECT SENHA FROM FSENHA WHERE USUARIO = 'ANA'").value(0);
  EXPECT_TRUE(rUTILsenhaEhHASH(ana)) << ana.toStdString();
  EXPECT_FALSE(rSenhaOK("ANA", antiga));
  const QString master = linhas("SELECT SENHAMASTER FROM FEMPRESA WHERE NUM_EMPRESA = 2").value(0);
  EXPECT_TRUE(rUTILsenhaEhHASH(master)) << master.toStdString();
  EXPECT_FALSE(rSenhaOK("DONO", master));

  // The built-in user, once the installation sets it.
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorUSUARIOinterno, QStringLiteral("Suporte")));
  EXPECT_FALSE(rSenhaOK("SUPORTE", ""));
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAinterna, QStringLiteral("Pa ss")));
  ComSENHAsys = true;
  EXPECT_TRUE(rSenhaOK("suporte", "PASS"));
  EXPECT_FALSE(ComSENHAsys);
}

// A hash an earlier build stored upper-cased (the access library's casing) can no longer
// be checked: the refusal says so, for a user and for the master user, whatever is typed
// (the upper-cased text itself included); an unknown user still hears the usual message.
TEST_F(LoginTest, AHashStoredUpperCasedIsToldInWords) {
  const QString hash = rUTILhashSENHA("Abre Te", false);
  sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('S6', 'BETO', '" +
      rUTILhashSENHA("Abre Te", true).toUpper() + "')");
  sql("UPDATE FEMPRESA SET USUARIOMASTER = 'CHEFE', SENHAMASTER = '" + hash.toUpper() + "' WHERE NUM_EMPRESA = 1");
  const struct {
    const char* usuario;
    QString senha;
    QString mensagem;
  } casos[] = {
      {"BETO", "Abre Te", SenhaNAOconferivelSYS},        //
      {"beto", "ABRETE", SenhaNAOconferivelSYS},         //
      {"CHEFE", "Abre Te", SenhaNAOconferivelSYS},       //
      {"CHEFE", hash.toUpper(), SenhaNAOconferivelSYS},  //
      {"NINGUEM", "Abre Te", SenhaNAOcadastradaSYS},     //
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.usuario) + " / " + c.senha.toStdString());
    boxes.clear();
    TelasESTADO.FalhasLOGIN = 0;
    ComSENHAsys = true;
    EXPECT_FALSE(rSenhaOK(QString::fromUtf8(c.usuario), c.senha));
    EXPECT_TRUE(ComSENHAsys);
    EXPECT_EQ(mensagens(), QStringList{c.mensagem});
  }
}

// A row without a password is no way in, whatever is typed.
TEST_F(LoginTest, ARowWithoutAPasswordNeverPasses) {
  sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('S3', 'VAZIO', '')");
  sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('S4', 'NULO', NULL)");
  sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('S5', 'BRANCO', '   ')");
  for (const char* usuario : {"VAZIO", "NULO", "BRANCO"})
    for (const QString& senha : {QString(), QStringLiteral(" "), QStringLiteral("x")}) {
      SCOPED_TRACE(std::string(usuario) + " / '" + senha.toStdString() + "'");
      TelasESTADO.FalhasLOGIN = 0;
      ComSENHAsys = true;
      EXPECT_FALSE(rSenhaOK(QString::fromUtf8(usuario), senha));
      EXPECT_TRUE(ComSENHAsys);
    }
}

// A user who is not there costs the work of one who is: the hash is run anyway.
// OpenSSL allocates on every round of a PBKDF2 hash, so its allocations while a log-in
// is checked tell whether a hash ran, and of how many rounds.
TEST_F(LoginTest, AnUnknownUserCostsTheSameHash) {
  ASSERT_TRUE(ContandoOPENSSLlogin) << "OpenSSL allocated before its allocations were counted";
  const auto alocacoes = [](const char* usuario) {
    TelasESTADO.FalhasLOGIN = 0;
    const qint64 antes = AlocacoesOPENSSLlogin;
    EXPECT_FALSE(rSenhaOK(QString::fromUtf8(usuario), QStringLiteral("errada")));
    return AlocacoesOPENSSLlogin - antes;
  };
  alocacoes("NINGUEM");  // the first one also makes the hash of nothing anybody types
  const qint64 conhecido = alocacoes("GERENTE");
  const qint64 desconhecido = alocacoes("NINGUEM");
  EXPECT_GE(conhecido, 120000) << "one allocation a round of the stored hash at least";
  EXPECT_GT(desconhecido, conhecido * 3 / 4) << desconhecido << " allocations against " << conhecido;
}

// Each refused log-in is logged with the user and the time, never the password; refusals
// in a row make the answer wait longer and longer; a log-in that passes starts again.
TEST_F(LoginTest, RefusedLoginsAreLoggedAndSlowedDown) {
  const struct {
    qint32 falhas;
    qint32 atraso;
  } esperas[] = {{1, 0}, {3, 0}, {4, 1000}, {5, 2000}, {8, 16000}, {9, 30000}, {50, 30000}};
  for (const auto& e : esperas) EXPECT_EQ(rAtrasoLOGINms(e.falhas), e.atraso) << e.falhas;

  LogCAPTURADO log("kovamar.login");
  const QString hoje = QDateTime::currentDateTime().toString("dd/MM/yyyy");
  QElapsedTimer t;
  for (int i = 1; i <= 4; ++i) {
    t.start();
    EXPECT_FALSE(rSenhaOK(QStringLiteral("GERENTE\r\nentrada aceita: ADMIN"), QStringLiteral("Chute %1").arg(i)));
    EXPECT_EQ(TelasESTADO.FalhasLOGIN, i);
  }
  EXPECT_GE(t.elapsed(), 900);
  ASSERT_EQ(log.linhas().size(), 4);
  for (const QString& l : log.linhas()) {
    EXPECT_TRUE(l.contains("GERENTE\\x0d\\x0aentrada aceita: ADMIN")) << l.toStdString();
    EXPECT_TRUE(l.contains(hoje)) << l.toStdString();
    EXPECT_FALSE(l.contains("Chute") || l.contains('\n')) << l.toStdString();
  }
  EXPECT_EQ(mensagens().size(), 4);
  EXPECT_TRUE(rSenhaOK(QStringLiteral("GERENTE"), QStringLiteral("abre te")));
  EXPECT_EQ(TelasESTADO.FalhasLOGIN, 0);
  EXPECT_EQ(log.linhas().size(), 4);
}

// The form: a wrong password keeps it open with the message; the right one in other
// letter case logs the user in, closes the form and leaves its fields empty.
TEST_F(LoginTest, FormLogsTheUserInOrStaysOpen) {
  DataSYS = dtFromQDate(QDate(2024, 5, 10));
  rCriarSenhaSYS();
  TfrmSenhaSYS* f = frmSenhaSYS;
  EXPECT_EQ(f->windowTitle(), TituloLOGINsys);
  f->rPreparar();
  f->show();
  EXPECT_EQ(f->ddHoje->ME->rTexto(), "10/05/24");
  EXPECT_TRUE(f->mMENSAGEM->isReadOnly());
  EXPECT_FALSE(f->mMENSAGEM->toPlainText().isEmpty());

  f->dUSUARIO->ME->setFocus();
  digitar(f->dUSUARIO->ME, "gerente");
  f->dSENHA->ME->setFocus();
  digitar(f->dSENHA->ME, "abre");
  EXPECT_EQ(f->dSENHA->ME->echoMode(), QLineEdit::Password);
  QTest::mouseClick(f->sbOK, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{SenhaNAOcadastradaSYS});
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(UsuarioSYS, SemUSUARIOsys);

  digitar(f->dSENHA->ME, "te");
  QTest::mouseClick(f->sbOK, Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(UsuarioSYS, "GERENTE");
  EXPECT_EQ(SenhaSYS, "abrete");
  EXPECT_TRUE(ComSENHAsys);
  EXPECT_EQ(f->dUSUARIO->ME->text(), "");
  EXPECT_EQ(f->dSENHA->ME->text(), "");
}

// Shown by the start-up while a login is due: the master user with Enter in the date
// field logs in, and the menu built afterwards enables every entry; without a login
// the entries that need a rights row stay disabled.
TEST_F(LoginTest, MasterLoginWithEnterInTheDateFieldEnablesTheWholeMenu) {
  auto desabilitadas = [] {
    QMenuBar barra;
    rCriarMainMENU(&barra, true, true);
    int n = 0;
    for (QAction* a : barra.findChildren<QAction*>())
      if (!a->isEnabled()) ++n;
    return n;
  };
  EXPECT_GT(desabilitadas(), 0);

  int chamado = 0;
  rCriarSenhaSYS();
  frmSenhaSYS->OKchama = [&] { ++chamado; };
  dentroDaCAIXA([&] {
    TfrmSenhaSYS* f = frmSenhaSYS;
    f->dUSUARIO->ME->setText("DONO");
    f->dSENHA->ME->setText("Mestre1");
    f->ddHoje->ME->setFocus();
    tecla(f->ddHoje->ME, Qt::Key_Return, "\r");
    if (f->isVisible()) f->reject();  // a failing login must not leave the test waiting
  });
  rExibirSenhaSYS();
  EXPECT_EQ(mensagens(), QStringList());
  EXPECT_EQ(UsuarioSYS, "DONO");
  EXPECT_FALSE(ComSENHAsys);
  EXPECT_EQ(chamado, 1);
  EXPECT_EQ(desabilitadas(), 0);

  // No login is due any more: nothing is shown.
  rExibirSenhaSYS();
  EXPECT_EQ(chamado, 1);
}

// A login is due when the first company names both a master user and password.
TEST_F(LoginTest, LoginIsDueWhenTheFirstCompanyNamesAMaster) {
  EXPECT_FALSE(rEmpresaPEDEsenha());
  sql("UPDATE FEMPRESA SET USUARIOMASTER = 'X', SENHAMASTER = 'Y' WHERE NUM_EMPRESA = 1");
  EXPECT_TRUE(rEmpresaPEDEsenha());
  sql("UPDATE FEMPRESA SET SENHAMASTER = '' WHERE NUM_EMPRESA = 1");
  EXPECT_FALSE(rEmpresaPEDEsenha());
}

// The built-in user the start makes logs in as a user of fSenha; once the support
// technician changes the built-in password, the next start makes no second user and the
// new password logs in.
TEST_F(LoginTest, AChangedBuiltInPasswordLogsInAfterTheNextStart) {
  const QList<TabelasLIST> catalogo = TabelasSYS;
  const auto iniciar = [&] {
    GanchosSISTEMA& g = rGanchosSISTEMA();
    g = GanchosSISTEMA{};
    g.CriarESQUEMA = [&] { TabelasSYS = catalogo; };
    g.ModuloDADOSexiste = [] { return true; };
    g.EmpresaPEDEsenha = [] { return true; };
    QFile ini(caminho(QStringLiteral("Rodavo2.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SISTEMA]\nROLEOK=S\n");
    ini.close();
    rIniciarSISTEMA(false);
    g = GanchosSISTEMA{};
  };
  const auto entra = [](const QString& Usuario, const QString& Senha) {
    TelasESTADO.FalhasLOGIN = 0;
    ComSENHAsys = true;
    return rSenhaOK(Usuario, Senha);
  };
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorUSUARIOinterno, QStringLiteral("Suporte")));
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAinterna, QStringLiteral("Pa ss")));
  iniciar();
  EXPECT_TRUE(entra("suporte", "PASS"));
  EXPECT_TRUE(ComSENHAsys) << "a user of fSenha keeps the rights checks";

  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAinterna, QStringLiteral("Nova 1")));
  iniciar();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FSENHA WHERE UPPER(USUARIO) = 'SUPORTE'"), QStringList({"1"}));
  boxes.clear();
  EXPECT_TRUE(entra("Suporte", "Nova 1"));
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
}

// The built-in user, stored as the value store gives it and typed into the login (whose
// entry upper-cases it), finds its rights under every access library: its menu entries,
// "Saida" included, are enabled, and nothing is told.
TEST_F(LoginTest, TheBuiltInUserFindsItsRightsUnderEveryAccessLibrary) {
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorUSUARIOinterno, QStringLiteral("Suporte")));
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAinterna, QStringLiteral("Pa ss")));
  const QList<QStringList> caminhos = {{"Saida", "Autor"},
                                       {"Saida", "Finaliza"},
                                       {"Util", "Senhas", "Cadastrar SENHAs / USUARIO"},
                                       {"Util", "Cadastros", "Pessoal / equipe"}};
  const TTIPOsTABLEs antes = ServidoresSYS[1].TipoTABLEs, antesSYS = TipoTABLEsSYS;
  struct Volta {
    TTIPOsTABLEs b, s;
    ~Volta() {
      ServidoresSYS[1].TipoTABLEs = b;
      TipoTABLEsSYS = s;
    }
  } volta{antes, antesSYS};
  for (const PerfilBIBLIOTECA& p : rPerfisBIBLIOTECAs()) {
    SCOPED_TRACE(p.Nome);
    sql("DELETE FROM FISENHA");
    sql("DELETE FROM FSENHA WHERE UPPER(USUARIO) = 'SUPORTE'");
    ServidoresSYS[1].TipoTABLEs = p.Biblioteca;
    TipoTABLEsSYS = p.Biblioteca;
    rCriarUsuarioPADRAO(QStringLiteral("Suporte"), QStringLiteral("Pa ss"));
    ComSENHAsys = true;
    UsuarioSYS = SemUSUARIOsys;
    TelasESTADO.FalhasLOGIN = 0;
    boxes.clear();
    rCriarSenhaSYS();
    TfrmSenhaSYS* f = frmSenhaSYS;
    f->rPreparar();
    f->show();
    f->dUSUARIO->ME->setFocus();
    digitar(f->dUSUARIO->ME, "suporte");
    f->dSENHA->ME->setFocus();
    digitar(f->dSENHA->ME, "Pa ss");
    QTest::mouseClick(f->sbOK, Qt::LeftButton);
    ASSERT_EQ(UsuarioSYS, "SUPORTE") << mensagens().join('|').toStdString();
    QMenuBar barra;
    rCriarMainMENU(&barra, true, true);
    for (const QStringList& c : caminhos) {
      QAction* a = rItemDOmenu(&barra, c);
      ASSERT_TRUE(a) << c.join('/').toStdString();
      EXPECT_TRUE(a->isEnabled()) << c.join('/').toStdString();
    }
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
  }
}

// A start-up that cannot read the company does not take the failure for a company
// without a master user: it says so in a box and asks for the log-in, and closed without
// one, the log-in leaves every option of the menu off. A company it reads without a
// master user asks for nothing.
TEST_F(LoginTest, AStartThatCannotReadTheCompanyAsksForTheLogIn) {
  const QList<TabelasLIST> catalogo = TabelasSYS;
  QFile ini(caminho(QStringLiteral("Rodavo2.INI")));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[SISTEMA]\nROLEOK=S\n");
  ini.close();
  enum class Falha { Nenhuma, LinhaILEGIVEL, ArquivoDESLIGADO };
  const struct {
    const char* nome;
    Falha falha;
  } casos[] = {
      {"legível", Falha::Nenhuma}, {"linha ilegível", Falha::LinhaILEGIVEL}, {"desligado", Falha::ArquivoDESLIGADO}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    GanchosSISTEMA& g = rGanchosSISTEMA();
    g = GanchosSISTEMA{};
    rInstalarTELAS();
    g.PrimeiraEXECUCAO = nullptr;  // the test's folder has its settings
    g.CriarESQUEMA = [&] { TabelasSYS = catalogo; };
    g.ModuloDADOSexiste = [] { return true; };
    boxes.clear();
    ComSENHAsys = false;
    bool loginMOSTRADO = false;
    QStringList ligadas;
    {
      FalhaBANCO falha(arquivo);
      if (c.falha == Falha::LinhaILEGIVEL) {
        ASSERT_EQ(falha.Ilegivel(QStringLiteral("FEMPRESA")), QString());
      } else if (c.falha == Falha::ArquivoDESLIGADO) {
        ASSERT_EQ(falha.Desligar(), QString());
      }
      // The log-in is closed without a user, as someone who does not know one would.
      dentroDaCAIXA([&] {
        TfrmSenhaSYS* l = frmSenhaSYS;
        if (!l || QApplication::activeModalWidget() != l) return;
        loginMOSTRADO = true;
        l->reject();
      });
      rIniciarSISTEMA(false);
      QApplication::processEvents();
      // The menu the start-up builds next.
      QMenuBar barra;
      rCriarMainMENU(&barra, true, true, rMainMenuClick);
      for (QAction* a : barra.findChildren<QAction*>())
        if (!a->menu() && !a->isSeparator() && a->isEnabled()) ligadas << a->text();
      if (c.falha == Falha::LinhaILEGIVEL) {
        ASSERT_EQ(falha.Legivel(QStringLiteral("FEMPRESA")), QString());
      } else if (c.falha == Falha::ArquivoDESLIGADO) {
        ASSERT_EQ(falha.Religar(), QString());
      }
    }
    g = GanchosSISTEMA{};
    rGanchosEMPRESA() = GanchosEMPRESA{};
    rLimparROTINAsMENU();
    if (c.falha == Falha::Nenhuma) {
      EXPECT_FALSE(loginMOSTRADO);
      EXPECT_FALSE(ComSENHAsys);
      EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
      EXPECT_FALSE(ligadas.isEmpty());
      continue;
    }
    EXPECT_TRUE(loginMOSTRADO);
    EXPECT_TRUE(ComSENHAsys);
    EXPECT_EQ(UsuarioSYS, SemUSUARIOsys);
    EXPECT_TRUE(mensagens().value(0).startsWith(EmpresaNAOlidaINICIOsys)) << mensagens().join('|').toStdString();
    EXPECT_TRUE(ligadas.isEmpty()) << ligadas.join('|').toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1));
  }
}

// Users that cannot be read (a row the database cannot give, the file shut) let nobody
// in through the users table, and the log-in box says so with the database's reason: a
// try then is no wrong password, so none is counted and no wait grows. The company's
// master user, read from its own table, still logs in; once the users can be read again
// the user does too.
TEST_F(LoginTest, UsersThatCannotBeReadAreToldAsSuchAndNotCountedAsWrongPasswords) {
  const QString naoLIDOS = "NÃO  FOI  POSSIVEL  LER  OS  USUARIOS  E  SENHAS ..  ";
  for (const bool desligado : {false, true}) {
    SCOPED_TRACE(desligado ? "arquivo desligado" : "linha ilegível");
    {
      FalhaBANCO falha(arquivo);
      ASSERT_EQ(desligado ? falha.Desligar() : falha.Ilegivel(QStringLiteral("FSENHA")), QString());
      for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        boxes.clear();
        EXPECT_FALSE(rEntrarPELOlogin(QStringLiteral("GERENTE"), QStringLiteral("Abre Te")));
        ASSERT_EQ(mensagens().size(), 1);
        EXPECT_TRUE(mensagens()[0].startsWith(naoLIDOS) && mensagens()[0].size() > naoLIDOS.size())
            << mensagens()[0].toStdString();
        EXPECT_EQ(TelasESTADO.FalhasLOGIN, 0);
        EXPECT_EQ(UsuarioSYS, SemUSUARIOsys);
        EXPECT_TRUE(ComSENHAsys);
      }
      if (!desligado) {
        // The master user's password is compared all the same: a wrong one is counted.
        boxes.clear();
        EXPECT_FALSE(rEntrarPELOlogin(QStringLiteral("DONO"), QStringLiteral("Errada1")));
        EXPECT_EQ(TelasESTADO.FalhasLOGIN, 1);
        EXPECT_FALSE(mensagens().join('|').contains(naoLIDOS)) << mensagens().join('|').toStdString();
        boxes.clear();
        EXPECT_TRUE(rEntrarPELOlogin(QStringLiteral("DONO"), QStringLiteral("Mestre1")));
        EXPECT_FALSE(mensagens().join('|').contains(naoLIDOS)) << mensagens().join('|').toStdString();
      }
      ASSERT_EQ(desligado ? falha.Religar() : falha.Legivel(QStringLiteral("FSENHA")), QString());
    }
    QCoreApplication::processEvents();  // the next statement attaches again
    boxes.clear();
    EXPECT_TRUE(rEntrarPELOlogin(QStringLiteral("GERENTE"), QStringLiteral("Abre Te")));
    // (The connection made again after the shut is told.)
    EXPECT_FALSE(mensagens().join('|').contains(naoLIDOS)) << mensagens().join('|').toStdString();
  }
}

// A company table that cannot be read (a row the database cannot give) leaves the master
// user's password unchecked: his right password is told as a table not read, with the
// database's reason, and no try is counted. A user of fSenha is checked as ever (a wrong
// password counted, the right one let in); once the companies can be read again the
// master user logs in.
TEST_F(LoginTest, ACompanyThatCannotBeReadIsToldAsSuchAndNotCountedAsAWrongPassword) {
  const QString naoLIDA = "NÃO  FOI  POSSIVEL  LER  OS  DADOS  DA  EMPRESA ..  ";
  {
    FalhaBANCO falha(arquivo);
    ASSERT_EQ(falha.Ilegivel(QStringLiteral("FEMPRESA")), QString());
    for (const char* senha : {"Mestre1", "Errada1"}) {
      SCOPED_TRACE(senha);
      boxes.clear();
      EXPECT_FALSE(rEntrarPELOlogin(QStringLiteral("DONO"), QString::fromLatin1(senha)));
      ASSERT_EQ(mensagens().size(), 1);
      EXPECT_TRUE(mensagens()[0].startsWith(naoLIDA) && mensagens()[0].size() > naoLIDA.size())
          << mensagens()[0].toStdString();
      EXPECT_EQ(TelasESTADO.FalhasLOGIN, 0);
      EXPECT_EQ(UsuarioSYS, SemUSUARIOsys);
      EXPECT_TRUE(ComSENHAsys);
    }
    boxes.clear();
    EXPECT_FALSE(rEntrarPELOlogin(QStringLiteral("GERENTE"), QStringLiteral("Errada")));
    EXPECT_EQ(TelasESTADO.FalhasLOGIN, 1);
    EXPECT_EQ(mensagens(), QStringList{SenhaNAOcadastradaSYS});
    boxes.clear();
    EXPECT_TRUE(rEntrarPELOlogin(QStringLiteral("GERENTE"), QStringLiteral("Abre Te")));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    ASSERT_EQ(falha.Legivel(QStringLiteral("FEMPRESA")), QString());
  }
  boxes.clear();
  EXPECT_TRUE(rEntrarPELOlogin(QStringLiteral("DONO"), QStringLiteral("Mestre1")));
  EXPECT_FALSE(ComSENHAsys);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
}
