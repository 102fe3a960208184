// The built-in user against a real embedded Firebird database.
#include "app/ganchos.h"
#include "app/iniciar.h"

#include "core/seguranca/hashsenha.h"
#include "core/seguranca/valoresinternos.h"
#include "data/conexoes.h"
#include "data/perfis.h"
#include "tests/support/ambiente.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {

class UsuarioTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    ASSERT_TRUE(base.ok()) << base.error().toStdString();
  }
  void TearDown() override {
    rDesconectarTODOSbancos();
    SistemaTest::TearDown();
  }
  // The user tables, with or without the staff number, catalogued on server 1 through
  // that access library.
  void tabelas(bool comFUNCIONARIO, TTIPOsTABLEs Biblioteca = IsZEOS) {
    base.exec(QStringLiteral("CREATE TABLE FSENHA (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                             "USUARIO VARCHAR(40), SENHA VARCHAR(128)") +
              (comFUNCIONARIO ? QStringLiteral(", NUM_FUNCIONARIO INTEGER)") : QStringLiteral(")")));
    base.exec(
        QStringLiteral("CREATE TABLE FISENHA (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                       "USUARIO VARCHAR(40), MENU VARCHAR(120), CADASTRO CHAR(1), ALTERACAO CHAR(1), "
                       "PESQUISA CHAR(1), EXCLUSAO CHAR(1))"));
    TabelasSYS = {
        tabelaCATALOGADA(QStringLiteral("FSENHA"),
                         QStringLiteral("Usuário;USUARIO;C;40;0;Senha;SENHA;C;128;0;") +
                             (comFUNCIONARIO ? QStringLiteral("Funcionário;NUM_FUNCIONARIO;N;8;0;") : QString())),
        tabelaCATALOGADA(QStringLiteral("FISENHA"),
                         QStringLiteral("Usuário;USUARIO;C;40;0;Menu;MENU;C;120;0;Cadastro;CADASTRO;C;1;0;"
                                        "Alteração;ALTERACAO;C;1;0;Pesquisa;PESQUISA;C;1;0;"
                                        "Exclusão;EXCLUSAO;C;1;0;"))};
    catalogo = TabelasSYS;
    servidoresDEteste(base.file(), kTestUser, kTestPassword, Biblioteca);
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  }
  QStringList linhas(const QString& sql) const {
    QSqlQuery q(base.db());
    QStringList r;
    if (!q.exec(sql)) return {QStringLiteral("<erro> ") + q.lastError().text()};
    while (q.next()) {
      QStringList campos;
      for (int i = 0; i < q.record().count(); ++i) campos << q.value(i).toString().trimmed();
      r << campos.join(QLatin1Char('|'));
    }
    return r;
  }

  // The start-up with this database as its connection and schema, and a company that
  // asks for a login.
  void iniciar() {
    GanchosSISTEMA& g = rGanchosSISTEMA();
    g = GanchosSISTEMA{};
    g.CriarESQUEMA = [this] { TabelasSYS = catalogo; };
    g.ModuloDADOSexiste = [] { return true; };
    g.EmpresaPEDEsenha = [] { return true; };
    QFile ini(caminho(QStringLiteral("Rodavo2.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SISTEMA]\nROLEOK=S\n");
    ini.close();
    rIniciarSISTEMA(false);
    g = GanchosSISTEMA{};
  }

  TestDatabase base;
  QList<TabelasLIST> catalogo;
};

}  // namespace

// The user gets a hashed password (login comparison: case and blanks do not count),
// the staff number when the table has one, and every right on the seven menu paths;
// a second call finds the user and writes nothing.
TEST_F(UsuarioTest, BuiltInUserIsCreatedOnceWithAHashedPassword) {
  tabelas(true);
  ASSERT_TRUE(rCriarUsuarioPADRAO(QStringLiteral("GERENTE"), QStringLiteral("Abre Te")));
  const QStringList senhas = linhas(QStringLiteral("SELECT USUARIO, NUM_FUNCIONARIO, SENHA FROM FSENHA"));
  ASSERT_EQ(senhas.size(), 1) << senhas.join('\n').toStdString();
  const QStringList campos = senhas[0].split(QLatin1Char('|'));
  EXPECT_EQ(campos[0], "GERENTE");
  EXPECT_EQ(campos[1], "9942894");
  EXPECT_TRUE(rUTILsenhaEhHASH(campos[2])) << campos[2].toStdString();
  EXPECT_TRUE(rUTILconferirSENHA(QStringLiteral("abrete"), campos[2], true));
  EXPECT_FALSE(rUTILconferirSENHA(QStringLiteral("abre"), campos[2], true));

  QStringList esperado;
  for (const QString& menu : MenusUSUARIOpadraoSYS) esperado << "GERENTE|" + menu + "|S|S|S|S";
  const QString direitos = QStringLiteral("SELECT USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO FROM FISENHA");
  QStringList gravados = linhas(direitos);
  gravados.sort();
  esperado.sort();
  EXPECT_EQ(gravados, esperado);

  ASSERT_TRUE(rCriarUsuarioPADRAO(QStringLiteral("GERENTE"), QStringLiteral("outra")));
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FSENHA")), QStringList({"1"}));
  EXPECT_EQ(linhas(direitos).size(), 7);
}

// A user table without the staff number still gets the user.
TEST_F(UsuarioTest, TableWithoutStaffNumber) {
  tabelas(false);
  ASSERT_TRUE(rCriarUsuarioPADRAO(QStringLiteral("GERENTE"), QStringLiteral("x")));
  EXPECT_EQ(linhas(QStringLiteral("SELECT USUARIO FROM FSENHA")), QStringList({"GERENTE"}));
}

// At start-up the built-in user is created only when the installation names both the
// user and a password; by default no password is set and no user is created.
TEST_F(UsuarioTest, StartUpCreatesTheBuiltInUserOnlyWhenConfigured) {
  tabelas(true);
  iniciar();
  EXPECT_TRUE(ComSENHAsys);
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FSENHA")), QStringList({"0"}));

  ASSERT_TRUE(rUTILgravarVALORinterno(ValorUSUARIOinterno, QStringLiteral("Apoio")));
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAinterna, QStringLiteral("Chave 9")));
  iniciar();
  const QStringList senhas = linhas(QStringLiteral("SELECT USUARIO, SENHA FROM FSENHA"));
  ASSERT_EQ(senhas.size(), 1);
  // The name in the library's upper case, the hash as made.
  EXPECT_TRUE(senhas[0].startsWith(QStringLiteral("APOIO|$pbkdf2-sha256$"))) << senhas[0].toStdString();
  EXPECT_TRUE(rUTILconferirSENHA(QStringLiteral("CHAVE9"), senhas[0].section(QLatin1Char('|'), 1), true));
}

// The start looks the built-in user up as the log-in does, whatever case the access
// library stored its name in: three starts make it once, and its rights once.
TEST_F(UsuarioTest, ThreeStartsMakeTheBuiltInUserOnce) {
  for (const TTIPOsTABLEs biblioteca : {IsZEOS, IsFireDAC}) {
    SCOPED_TRACE(rPerfilBIBLIOTECA(biblioteca).Nome);
    if (biblioteca == IsZEOS) {
      tabelas(true, biblioteca);
    } else {
      rDesconectarTODOSbancos();
      base.exec(QStringLiteral("DELETE FROM FSENHA"));
      base.exec(QStringLiteral("DELETE FROM FISENHA"));
      servidoresDEteste(base.file(), kTestUser, kTestPassword, biblioteca);
      QString erro;
      ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
      ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    }
    ASSERT_TRUE(rUTILgravarVALORinterno(ValorUSUARIOinterno, QStringLiteral("Apoio")));
    ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAinterna, QStringLiteral("Chave 9")));
    for (int i = 0; i < 3; ++i) iniciar();
    EXPECT_EQ(linhas(QStringLiteral("SELECT UPPER(USUARIO) FROM FSENHA")), QStringList({"APOIO"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FISENHA")), QStringList({"7"}));
  }
}

// The user counts as made only when it was stored, and it is made whole: a user the
// database refuses, or one of its rights it refuses (a trigger), leaves neither the user
// nor any right behind; once nothing refuses, both are made.
TEST_F(UsuarioTest, AUserIsMadeWholeOrNotAtAll) {
  tabelas(true);
  const auto contagem = [this] {
    return linhas(QStringLiteral("SELECT COUNT(*) FROM FSENHA")) +
           linhas(QStringLiteral("SELECT COUNT(*) FROM FISENHA"));
  };
  base.exec(QStringLiteral("CREATE EXCEPTION ERECUSA 'recusado'"));
  const struct {
    const char* tabela;
    const char* recusa;
  } casos[] = {{"FSENHA", "NEW.USUARIO = 'GERENTE'"}, {"FISENHA", "NEW.MENU = 'SAIDAAUTOR'"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabela);
    base.exec(QStringLiteral("CREATE TRIGGER TRECUSA FOR %1 BEFORE INSERT AS BEGIN IF (%2) THEN EXCEPTION ERECUSA; END")
                  .arg(QString::fromLatin1(c.tabela), QString::fromLatin1(c.recusa)));
    EXPECT_FALSE(rCriarUsuarioPADRAO(QStringLiteral("GERENTE"), QStringLiteral("x")));
    EXPECT_EQ(contagem(), QStringList({"0", "0"}));
    base.exec(QStringLiteral("DROP TRIGGER TRECUSA"));
  }
  EXPECT_TRUE(rCriarUsuarioPADRAO(QStringLiteral("GERENTE"), QStringLiteral("x")));
  EXPECT_EQ(contagem(), QStringList({"1", "7"}));
}

// An installation whose earlier starts made the built-in user again keeps the row the
// log-in reads (the first of the name) and each of its rights once; another user's rows
// are left as they are, and so are copies without both keys, which cannot be told apart.
TEST_F(UsuarioTest, CopiesOfTheBuiltInUserGoAtTheNextStart) {
  tabelas(true);
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorUSUARIOinterno, QStringLiteral("Apoio")));
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAinterna, QStringLiteral("Chave 9")));
  const auto copias = [this](const QString& numero) {
    int direito = 0;
    for (int i = 1; i <= 3; ++i) {
      const QString n = numero.isEmpty() ? QStringLiteral("NULL") : QString::number(i);
      base.exec(QStringLiteral("INSERT INTO FSENHA VALUES ('U%1', %2, 'APOIO', 'h%1', 9942894)").arg(i).arg(n));
      for (const QString& menu : MenusUSUARIOpadraoSYS)
        base.exec(QStringLiteral("INSERT INTO FISENHA VALUES ('U%1', %2, 'APOIO', '%3', 'S', 'S', 'S', 'S')")
                      .arg(i)
                      .arg(numero.isEmpty() ? QStringLiteral("NULL") : QString::number(++direito))
                      .arg(menu));
    }
  };
  base.exec(QStringLiteral("INSERT INTO FSENHA VALUES ('B1', 90, 'BETO', 'b', 1)"));
  for (int i = 91; i <= 92; ++i)
    base.exec(QStringLiteral("INSERT INTO FISENHA VALUES ('B1', %1, 'BETO', 'SAIDAAUTOR', 'S', 'S', 'S', 'S')").arg(i));
  const QString usuarios = QStringLiteral("SELECT IDENTIFICADORUNIVERSAL, USUARIO, SENHA FROM FSENHA ORDER BY 1");
  const QString direitos =
      QStringLiteral("SELECT USUARIO, COUNT(*), MIN(NUMREGISTRO) FROM FISENHA GROUP BY USUARIO ORDER BY 1");

  copias(QStringLiteral("com chaves"));
  // A user of that name the users form gave another staff number is no copy.
  base.exec(QStringLiteral("INSERT INTO FSENHA VALUES ('U9', 99, 'APOIO', 'outra', 5)"));
  iniciar();
  EXPECT_EQ(linhas(usuarios), QStringList({"B1|BETO|b", "U1|APOIO|h1", "U9|APOIO|outra"}));
  EXPECT_EQ(linhas(direitos), QStringList({"APOIO|7|1", "BETO|2|91"}));

  base.exec(QStringLiteral("DELETE FROM FSENHA WHERE USUARIO = 'APOIO'"));
  base.exec(QStringLiteral("DELETE FROM FISENHA WHERE USUARIO = 'APOIO'"));
  copias(QString());
  iniciar();
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FSENHA WHERE USUARIO = 'APOIO'")), QStringList({"3"}));
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FISENHA WHERE USUARIO = 'APOIO'")), QStringList({"21"}));
}
