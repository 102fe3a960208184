// The passwords an installation keeps, saved through its own forms under the access
// library its first-run set-up writes, and then typed into the login box: the company's
// master password and a user's password log in, and again at once; a user still kept
// in the older scrambled form logs in twice too, the second time against the hash the
// first log-in wrote. A password that holds accented letters logs in as typed, whichever
// library, also when its hash was stored the way earlier builds stored it.
#include "business/acesso/tfrmsenhacomusuario.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/cadastros/tfrmempresaeventos.h"
#include "core/seguranca/hashsenha.h"
#include "core/seguranca/scrambler.h"
#include "core/texto/textcase.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "screens/estado.h"
#include "screens/tfrmsenhasys.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/caixas.h"
#include "tests/support/login.h"
#include "tests/support/metodosacesso.h"

#include <QPushButton>
#include <QTest>

namespace {

class SenhasINSTALACAO : public CadastrosTest {
protected:
  void TearDown() override {
    delete frmSenhaSYS.data();
    CadastrosTest::TearDown();
  }
  // Types the text into the entry, one key per character, as a user does.
  static void teclarSENHAinst(TDigite* d, const QString& texto) {
    d->ME->setFocus();
    d->ME->clear();
    for (QChar c : texto) tecla(d->ME, c.toUpper().unicode(), QString(c));
  }
  // The company "LOCADORA X" with its master user "Chefe" and password "Mestre9x", typed
  // into its form and saved; false when the form is missing or the save failed.
  bool empresaCOMmaster() {
    rShowEmpresaEVENTOs();
    TfrmEmpresaEVENTOs* e = frmEmpresaEVENTOs;
    if (!e) return false;
    ticks(3);
    por(e->dNUM_EMPRESA, "1");
    por(e->dRaz_Social, "LOCADORA X");
    teclarSENHAinst(e->dUsuarioMASTER, "Chefe");
    teclarSENHAinst(e->dSenhaMASTER, "Mestre9x");
    teclarSENHAinst(e->dSenhaMASTERok, "Mestre9x");
    return salvar(e->EpcaBARRA1);
  }
  // A user typed into the users form, key by key, and saved; false when the form is
  // missing or the save failed.
  bool usuarioDIGITADO(const QString& numero, const QString& usuario, const QString& senha) {
    MenusHABILITADOsSYS = QStringLiteral("UtilSenhasCadastrar SENHAs / USUARIO\\==\\");
    rShowSENHAcomUSUARIO();
    TfrmSENHAcomUSUARIO* u = frmSENHAcomUSUARIO;
    if (!u) return false;
    ticks(3);
    u->EpcaBARRA1->rClear();
    por(u->dNUM_FUNCIONARIO, numero);
    teclarSENHAinst(u->dUsuario, usuario);
    teclarSENHAinst(u->dSENHA, senha);
    teclarSENHAinst(u->dConfirmaSENHA, senha);
    return salvar(u->EpcaBARRA1);
  }
  // The user "ze" with password "Xy9z", staff number 1.
  bool usuarioZE() { return usuarioDIGITADO("1", "ze", "Xy9z"); }
  // Logs in through the login box; true when the box closed with that user logged in.
  static bool entrarINST(const QString& usuario, const QString& senha) { return rEntrarPELOlogin(usuario, senha); }
};

}  // namespace

TEST_F(SenhasINSTALACAO, PasswordsSavedThroughTheFormsLogInTwice) {
  ASSERT_EQ(ServidoresSYS[1].TipoTABLEs, IsZEOS);

  ASSERT_TRUE(empresaCOMmaster()) << mensagens().join('|').toStdString();
  ASSERT_TRUE(usuarioZE()) << mensagens().join('|').toStdString();

  BancoDECLARADO::sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('S9', 'ANA', ?)",
                      {rUTILembaralhar(QStringLiteral("Segredo"), true)});

  EXPECT_TRUE(rUTILsenhaEhHASH(linhas("SELECT SENHAMASTER FROM FEMPRESA").value(0)));
  EXPECT_TRUE(rUTILsenhaEhHASH(linhas("SELECT SENHA FROM FSENHA WHERE USUARIO = 'ZE'").value(0)));
  boxes.clear();
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_TRUE(entrarINST("CHEFE", "Mestre9x")) << mensagens().join('|').toStdString();
    EXPECT_FALSE(ComSENHAsys);
    EXPECT_TRUE(entrarINST("ze", "xy9z")) << mensagens().join('|').toStdString();
    EXPECT_TRUE(ComSENHAsys);
    EXPECT_TRUE(entrarINST("ANA", "Segredo")) << mensagens().join('|').toStdString();
  }
  EXPECT_TRUE(rUTILsenhaEhHASH(linhas("SELECT SENHA FROM FSENHA WHERE USUARIO = 'ANA'").value(0)));
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
  // The master password is the one typed, in its case.
  EXPECT_FALSE(entrarINST("CHEFE", "MESTRE9X"));
}

namespace {

// A new installation under each access method the settings offer.
class SenhasPorMETODO : public SenhasINSTALACAO, public ::testing::WithParamInterface<MetodoOFERECIDO> {
protected:
  void SetUp() override {
    SenhasINSTALACAO::SetUp();
    if (HasFatalFailure()) return;
    ServidoresSYS[1].TipoTABLEs = GetParam().Biblioteca;
    TipoTABLEsSYS = GetParam().Biblioteca;
  }
};

}  // namespace

// Its first steps: the company with its master user, a user, each logging in (twice), a
// user kept in the older scrambled form logging in and rewritten as a hash, and a client
// saved and loaded again; nothing said but what the steps ask.
TEST_P(SenhasPorMETODO, TheFirstStepsOfANewInstallationStoreWhatWasTyped) {
  EXPECT_TRUE(empresaCOMmaster()) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_EMPRESA, UPPER(RAZ_SOCIAL) FROM FEMPRESA"), QStringList{"1|LOCADORA X"});
  EXPECT_TRUE(rUTILsenhaEhHASH(linhas("SELECT SENHAMASTER FROM FEMPRESA").value(0)));

  EXPECT_TRUE(usuarioZE()) << mensagens().join('|').toStdString();
  EXPECT_TRUE(rUTILsenhaEhHASH(linhas("SELECT SENHA FROM FSENHA WHERE UPPER(USUARIO) = 'ZE'").value(0)));

  BancoDECLARADO::sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('S9', 'ANA', ?)",
                      {rUTILembaralhar(QStringLiteral("Segredo"), true)});
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    EXPECT_TRUE(entrarINST("CHEFE", "Mestre9x")) << mensagens().join('|').toStdString();
    EXPECT_TRUE(entrarINST("ze", "Xy9z")) << mensagens().join('|').toStdString();
    EXPECT_TRUE(entrarINST("ANA", "Segredo")) << mensagens().join('|').toStdString();
  }
  EXPECT_TRUE(rUTILsenhaEhHASH(linhas("SELECT SENHA FROM FSENHA WHERE USUARIO = 'ANA'").value(0)));
  EXPECT_FALSE(entrarINST("CHEFE", "Outra1"));
  // The master user registers the first client.
  EXPECT_TRUE(entrarINST("CHEFE", "Mestre9x"));
  boxes.clear();

  rShowClientePFsimples();
  TfrmClientePFsimples* c = frmClientePFsimples;
  ASSERT_TRUE(c);
  ticks(3);
  por(c->dNUM_Cliente, "5");
  por(c->dRaz_Social, "ANA EVENTOS");
  c->dsgEMAIL->SG->rSetCELL(c->dsgEMAIL->SG->RowINI, "Email", "ana@x.com");
  EXPECT_TRUE(salvar(c->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL, EMAIL FROM FCLIENTE"), QStringList{"5|ANA EVENTOS|ana@x.com"});
  c->EpcaBARRA1->rClear();
  EXPECT_TRUE(c->dRaz_Social->ME->text().isEmpty());
  buscar(c->dNUM_Cliente, "5");
  EXPECT_EQ(c->dRaz_Social->ME->text(), "ANA EVENTOS");
  EXPECT_EQ(c->dsgEMAIL->SG->rGetCELL(c->dsgEMAIL->SG->RowINI, "Email"), "ana@x.com");
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(MetodosDOquadro, SenhasPorMETODO, ::testing::ValuesIn(MetodosOFERECIDOs), rNomeDOmetodo);

namespace {

// The tests' access library and the one the first-run set-up writes (whose statements
// go upper-cased), and one that sends texts as they are.
class SenhasACENTUADAS : public SenhasPorMETODO {};

const MetodoOFERECIDO MetodosSENHAacentuada[] = {{"IsZEOS", IsZEOS, "ZEOS"}, {"IsFireDAC", IsFireDAC, "FireDAC"}};

}  // namespace

// One user a letter, each made in "Cadastrar SENHAs / USUARIO" with a password that holds
// it, logs in on the login box with the password as typed and in the other case.
TEST_P(SenhasACENTUADAS, AUserMadeWithAnAccentedPasswordLogsIn) {
  const QString letras = QString::fromUtf8("úôàüèìòùûäëïöñáâãçéêíóõ");
  for (qsizetype i = 0; i < letras.size(); ++i) {
    const QString senha = QStringLiteral("Ma") + letras[i] + QStringLiteral("a5");
    const QString usuario = QStringLiteral("U%1").arg(i + 1);
    SCOPED_TRACE(senha.toStdString());
    boxes.clear();
    ComSENHAsys = false;  // the rights checks off, as for the master user
    ASSERT_TRUE(usuarioDIGITADO(QString::number(i + 1), usuario, senha)) << mensagens().join('|').toStdString();
    EXPECT_TRUE(entrarINST(usuario, senha)) << mensagens().join('|').toStdString();
    EXPECT_TRUE(entrarINST(usuario.toLower(), senha.toUpper())) << mensagens().join('|').toStdString();
    EXPECT_FALSE(entrarINST(usuario, QStringLiteral("Maa5")));
  }
}

// A hash stored by an earlier build (of the password upper-cased only in ASCII and the
// nine pairs) still lets its user in, and is stored again in the normal form, which lets
// him in from then on; a wrong password is still refused.
TEST_P(SenhasACENTUADAS, AHashStoredTheEarlierWayLogsInAndIsStoredAgain) {
  const QString senha = QString::fromUtf8("Maúa5 ô");
  const QString antiga = rUTILhashSENHA(rUTILmaiusculo(rUTILtirarESPACOs(senha)), false);
  BancoDECLARADO::sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES ('S8', 'BIA', ?)", {antiga});
  EXPECT_FALSE(entrarINST("BIA", QString::fromUtf8("Maúa5 ó")));
  EXPECT_EQ(linhas("SELECT SENHA FROM FSENHA WHERE USUARIO = 'BIA'"), QStringList{antiga});
  EXPECT_TRUE(entrarINST("bia", senha)) << mensagens().join('|').toStdString();
  const QString nova = linhas("SELECT SENHA FROM FSENHA WHERE USUARIO = 'BIA'").value(0);
  EXPECT_NE(nova, antiga);
  bool reescrever = true;
  EXPECT_TRUE(rUTILconferirSENHA(senha, nova, true, &reescrever));
  EXPECT_FALSE(reescrever);
  EXPECT_TRUE(entrarINST("BIA", QString::fromUtf8("MAÚA5Ô"))) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT SENHA FROM FSENHA WHERE USUARIO = 'BIA'"), QStringList{nova});
}

INSTANTIATE_TEST_SUITE_P(Bibliotecas, SenhasACENTUADAS, ::testing::ValuesIn(MetodosSENHAacentuada), rNomeDOmetodo);
