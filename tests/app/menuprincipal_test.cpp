// The main menu: its tree, the enabled-menus filter, the user's rights from a real
// embedded Firebird file, the company entries and the clicks.
#include "app/menuprincipal.h"

#include "app/configuracao.h"
#include "app/ganchos.h"
#include "app/tft.h"
#include "app/tftservicos.h"
#include "core/catalogo/catalogo.h"
#include "core/arquivos/inifiles.h"
#include "core/seguranca/scrambler.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "tests/support/ambiente.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/falhabanco.h"
#include "tests/support/fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <ostream>
#include <stdexcept>

#include "tests/support/textoqt.h"

namespace {

class MenuTest : public SistemaTest {
protected:
  void TearDown() override {
    barra.clear();
    banco.reset();
    rDesconectarTODOSbancos();
    SistemaTest::TearDown();
  }

  // The rights and company tables as server 1, and the data module said to exist.
  void conectar() {
    banco = std::make_unique<BancoDECLARADO>(QStringList{"fISenha", "fEmpresa"});
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    rGanchosSISTEMA().ModuloDADOSexiste = [] { return true; };
  }
  void sql(const QString& texto) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    ASSERT_TRUE(q.exec(texto)) << q.lastError().text().toStdString();
  }
  void direito(const QString& usuario, const QString& menu, const QString& exclusao = QStringLiteral("S")) {
    sql(QStringLiteral("INSERT INTO FISENHA (USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) "
                       "VALUES ('%1', '%2', 'S', 'S', 'S', '%3')")
            .arg(usuario, menu, exclusao));
  }
  void empresas(int n) {
    for (int i = 1; i <= n; ++i)
      sql(QStringLiteral("INSERT INTO FEMPRESA (NUM_EMPRESA, RAZ_SOCIAL) VALUES (%1, 'EMPRESA %1')").arg(i));
  }

  QAction* acao(const QString& nome) const {
    for (QAction* a : barra.findChildren<QAction*>(nome))
      if (!a->isSeparator() || nome == a->objectName()) return a;
    return nullptr;
  }
  // The visible tree: one line per entry, "name caption", indented by level; a
  // separator shows as "-", a disabled entry ends in " (off)".
  static void listar(const QWidget* w, int nivel, QStringList& linhas) {
    for (const QAction* a : w->actions()) {
      if (!a->isVisible()) continue;
      linhas << QString(nivel * 2, u' ') + a->objectName() + u' ' +
                    (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                    (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
      if (a->menu()) listar(a->menu(), nivel + 1, linhas);
    }
  }
  QStringList arvore() const {
    QStringList linhas;
    listar(&barra, 0, linhas);
    return linhas;
  }
  QStringList desligados() const { return arvore().filter(QStringLiteral("(off)")); }

  std::unique_ptr<BancoDECLARADO> banco;
  QMenuBar barra;
};

}  // namespace

// The enabled-menus text filters every entry below the four top menus, which always
// exist; no separator is shown first or last in a menu (it still takes its name).
TEST_F(MenuTest, EnabledMenusFilterTheTree) {
  struct Caso {
    const char* menus;
    QStringList arvore;
  } casos[] = {
      {"CadastrosCLIENTES\\==\\", {"_0 Cadastros", "  _0_0 CLIENTES", "_1 Relatórios", "_2 Util", "_3 Saida"}},
      {"", {"_0 Cadastros", "_1 Relatórios", "_2 Util", "_3 Saida"}},
      {"CadastrosCLIENTES\\==\\CadastrosProdutos\\==\\SaidaFinaliza\\==\\",
       {"_0 Cadastros", "  _0_0 CLIENTES", "  _0_1 -", "  _0_2 Produtos", "_1 Relatórios", "_2 Util", "_3 Saida",
        "  _3_0 Finaliza"}},
      {"UtilSenhasCadastrar SENHAs / USUARIO",
       {"_0 Cadastros", "_1 Relatórios", "_2 Util", "  _2_0 Senhas", "    _2_0_1 Cadastrar SENHAs / USUARIO",
        "_3 Saida"}},
  };
  for (const Caso& c : casos) {
    MenusHABILITADOsSYS = QString::fromUtf8(c.menus);
    rCriarMainMENU(&barra, false, true, rMainMenuClick);
    EXPECT_EQ(arvore(), c.arvore) << c.menus;
  }
  // The separator after the last entry was created (it counts for the names) but is
  // not shown.
  MenusHABILITADOsSYS = QStringLiteral("CadastrosCLIENTES\\==\\");
  rCriarMainMENU(&barra, false, true, rMainMenuClick);
  ASSERT_NE(acao("_0_1"), nullptr);
  EXPECT_TRUE(acao("_0_1")->isSeparator());
  const qint32 i = rUTILindexMENU(FormularioMENUsys, QStringLiteral("_0_0"));
  ASSERT_GE(i, 0);
  EXPECT_EQ(MenuOPCOEs[i].CaminhoMENU, "Cadastros\\CLIENTES");
  EXPECT_TRUE(MenuOPCOEs[i].IsEpca);
  EXPECT_TRUE(MenuOPCOEs[i].IsPadrao);
  EXPECT_TRUE(bool(MenuOPCOEs[i].Chamar));
}

// With every entry: the names by position, the rights paths built from the captions,
// and a check-box tree built into a plain menu without a click method, twice.
TEST_F(MenuTest, AllEntriesNamesAndRightsPaths) {
  rCriarMainMENU(&barra, true, false);
  struct Caso {
    const char* nome;
    const char* caption;
    const char* caminho;
  } casos[] = {
      {"_0", "Cadastros", ""},
      {"_0_0", "Orçamentos", "CADASTROSORÇAMENTOS"},
      {"_0_16", "Contas a RECEBER", "CADASTROSCONTAS A RECEBER"},
      {"_0_18_0", "Custo de manutenção dos EQUIPAMENTOS",
       "CADASTROSCONTAS A PAGARCUSTO DE MANUTENÇÃO DOS EQUIPAMENTOS"},
      {"_1_12_0", "Custo de manutenção dos EQUIPAMENTOS",
       "RELATÓRIOSCONTAS A PAGARCUSTO DE MANUTENÇÃO DOS EQUIPAMENTOS"},
      {"_1_2_2_0", "Detalhada", "RELATÓRIOSPEDIDOSAGENDA DE EVENTOSDETALHADA"},
      {"_2_2_0_0", "Aceita valores abaixo do minimo", "UTILSENHASPERMISSÕES ESPECIAISACEITA VALORES ABAIXO DO MINIMO"},
      {"_2_2_2", "Cadastrar SENHAs / USUARIO", "UTILSENHASCADASTRAR SENHAS / USUARIO"},
      {"_2_4", "Manutenção do sistema", "UTILMANUTENÇÃO DO SISTEMA"},
      {"_3_2", "Finaliza", "SAIDAFINALIZA"},
  };
  for (const Caso& c : casos) {
    const QAction* a = acao(QString::fromLatin1(c.nome));
    ASSERT_NE(a, nullptr) << c.nome;
    EXPECT_EQ(a->text(), QString::fromUtf8(c.caption)) << c.nome;
    if (*c.caminho) {
      EXPECT_EQ(rCaminhoDIREITOmenu(a), QString::fromUtf8(c.caminho)) << c.nome;
    }
  }
  // Every entry below the top menus is listed once, separators included; the entries
  // with a routine are those the registry names (the company entry aside).
  const qint32 entradas = qint32(MenuOPCOEs.size());
  qint32 comROTINA = 0;
  for (const MENU_SYS& e : MenuOPCOEs) {
    EXPECT_EQ(e.Formulario, "frm_MENU");
    if (e.Chamar) ++comROTINA;
  }
  EXPECT_EQ(comROTINA, 59);
  EXPECT_EQ(rRotinasDOmenu().size(), 59);  // "Mensal" twice, and the company entry
  EXPECT_TRUE(rRotinasDOmenu().contains(QStringLiteral("rSelectEMPRESA")));

  QMenu arvoreCHECK;
  rCriarMainMENU(&arvoreCHECK, true, false);
  rCriarMainMENU(&arvoreCHECK, true, false);
  EXPECT_EQ(arvoreCHECK.actions().size(), 4);
  EXPECT_EQ(MenuOPCOEs.size(), entradas);
  EXPECT_EQ(arvoreCHECK.actions()[0]->menu()->actions()[0]->objectName(), "_0_0");
}

// With a login required, entries need a rights row; the click fills the option's
// rights from it; rights removed after the build stop the click with a message.
TEST_F(MenuTest, RightsOfTheLoggedUser) {
  conectar();
  direito(QStringLiteral("MARIA"), QStringLiteral("CADASTROSCLIENTES"), QStringLiteral("N"));
  ComSENHAsys = true;
  UsuarioSYS = QStringLiteral("MARIA");
  int clientes = 0;
  rRegistrarROTINAmenu(QStringLiteral("rShowClientePFsimples"), [&] { ++clientes; });

  rCriarMainMENU(&barra, true, true, rMainMenuClick);
  QAction* cli = acao(QStringLiteral("_0_10"));
  ASSERT_NE(cli, nullptr);
  ASSERT_EQ(cli->text(), "CLIENTES");
  EXPECT_TRUE(cli->isEnabled());
  EXPECT_FALSE(acao(QStringLiteral("_0_0"))->isEnabled());   // Orçamentos
  EXPECT_FALSE(acao(QStringLiteral("_0_16"))->isEnabled());  // a sub-menu without a row closes
  EXPECT_TRUE(acao(QStringLiteral("_0"))->isEnabled());      // top menus are never filtered

  cli->trigger();
  EXPECT_EQ(clientes, 1);
  const qint32 i = rUTILindexMENU(FormularioMENUsys, QStringLiteral("_0_10"));
  EXPECT_EQ(MenuATUALsys, i);
  ASSERT_GT(MenuDIREITOs.size(), i);
  EXPECT_EQ(MenuDIREITOs[i].NUM_MENU, i);
  EXPECT_FALSE(MenuDIREITOs[i].EXCLUSAO);
  EXPECT_TRUE(MenuDIREITOs[i].PESQUISA && MenuDIREITOs[i].ALTERACAO && MenuDIREITOs[i].CADASTRO);

  sql(QStringLiteral("DELETE FROM FISENHA"));
  boxes.clear();
  cli->trigger();
  EXPECT_EQ(clientes, 1);
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].text, SemPERMISSAOmenuSYS);
  // Her screen of it, still open, lets nothing be done any more.
  EXPECT_FALSE(MenuDIREITOs[i].PESQUISA || MenuDIREITOs[i].ALTERACAO || MenuDIREITOs[i].CADASTRO ||
               MenuDIREITOs[i].EXCLUSAO);
}

// Rights that cannot be read grant nothing, and the user is told: at a click the option
// is not run and its four rights are off (so its form, already open, lets nothing be
// deleted); at a build the options stay off with one box. Readable again, the rights are
// the stored ones.
TEST_F(MenuTest, RightsThatCannotBeReadGrantNothingAndAreTold) {
  conectar();
  direito(QStringLiteral("MARIA"), QStringLiteral("CADASTROSCLIENTES"), QStringLiteral("N"));
  direito(QStringLiteral("MARIA"), QStringLiteral("CADASTROSFORNECEDORES"));
  ComSENHAsys = true;
  UsuarioSYS = QStringLiteral("MARIA");
  int abertos = 0;
  rRegistrarROTINAmenu(QStringLiteral("rShowClientePFsimples"), [&] { ++abertos; });
  rRegistrarROTINAmenu(QStringLiteral("rShowFORNECEDOR"), [&] { ++abertos; });
  rCriarMainMENU(&barra, true, true, rMainMenuClick);
  QAction* cli = acao(QStringLiteral("_0_10"));
  QAction* forn = acao(QStringLiteral("_0_12"));
  ASSERT_TRUE(cli && forn);
  ASSERT_EQ(forn->text(), "Fornecedores");
  cli->trigger();
  forn->trigger();
  ASSERT_EQ(abertos, 2);
  const auto direitos = [](QAction* a) {
    const MENU_UTIL& d = MenuDIREITOs.value(rUTILindexMENU(FormularioMENUsys, a->objectName()));
    return QStringLiteral("%1%2%3%4")
        .arg(int(d.EXCLUSAO))
        .arg(int(d.PESQUISA))
        .arg(int(d.ALTERACAO))
        .arg(int(d.CADASTRO));
  };
  EXPECT_EQ(direitos(cli), "0111");
  EXPECT_EQ(direitos(forn), "1111");

  FalhaBANCO falha(banco->arquivo());
  ASSERT_EQ(falha.Ilegivel(QStringLiteral("FISENHA")), QString());
  for (QAction* a : {cli, forn}) {
    boxes.clear();
    a->trigger();
    EXPECT_EQ(abertos, 2);
    EXPECT_EQ(direitos(a), "0000") << a->text().toStdString();
    ASSERT_EQ(boxes.requests().size(), 1);
    EXPECT_TRUE(boxes.requests()[0].text.startsWith(
        QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  PERMISSÕES  DESTA  OPÇÃO ..  NADA  FOI  ABERTO")))
        << boxes.requests()[0].text.toStdString();
  }
  // The old tree goes once the events are processed.
  const auto reconstruir = [this] {
    rCriarMainMENU(&barra, true, true, rMainMenuClick);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  boxes.clear();
  reconstruir();
  EXPECT_FALSE(acao(QStringLiteral("_0_10"))->isEnabled());
  EXPECT_FALSE(acao(QStringLiteral("_0_12"))->isEnabled());
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.startsWith(QStringLiteral(
      "NÃO  FOI  POSSIVEL  LER  AS  PERMISSÕES  DO  USUÁRIO ..  AS  OPÇÕES  NÃO  LIDAS  FICAM  DESLIGADAS")))
      << boxes.requests()[0].text.toStdString();

  ASSERT_EQ(falha.Legivel(QStringLiteral("FISENHA")), QString());
  boxes.clear();
  reconstruir();
  acao(QStringLiteral("_0_10"))->trigger();
  EXPECT_EQ(abertos, 3);
  EXPECT_EQ(direitos(acao(QStringLiteral("_0_10"))), "0111");
  EXPECT_TRUE(boxes.requests().isEmpty());
}

// Who sees every entry enabled: nobody needs a row without a login; with one, only the
// master user of Rodavo2.INI. An installation without a master user has none.
TEST_F(MenuTest, MasterUserAndNoLogin) {
  conectar();
  struct Caso {
    bool login;
    const char* master;
    const char* usuario;
    bool tudoLIGADO;
  } casos[] = {
      {false, "", "QUALQUER", true},
      {true, "Maria Silva", "MARIASILVA", true},
      {true, "Maria Silva", "JOSE", false},
      {true, "", "", false},
  };
  for (const Caso& c : casos) {
    rUTILgravarINIsistema(SecaoSISTEMA, QStringLiteral("MasterUSUARIO"),
                          rUTILembaralhar(QString::fromUtf8(c.master), true));
    ComSENHAsys = c.login;
    UsuarioSYS = QString::fromUtf8(c.usuario);
    rCriarMainMENU(&barra, true, true, rMainMenuClick);
    EXPECT_EQ(desligados().isEmpty(), c.tudoLIGADO) << c.master << " / " << c.usuario;
    if (c.login) {
      EXPECT_EQ(rAcessoUsuarioMENU(acao(QStringLiteral("_0_0"))), c.tudoLIGADO) << c.usuario;
    }
  }
}

// More than one company offers "Selecionar EMPRESA" and a separator before the
// maintenance entry and marks several servers; one company does not. Either way the
// company selection is prepared and the current company is the one at the company
// server's position.
TEST_F(MenuTest, CompanySelectionEntry) {
  conectar();
  int preparos = 0;
  rGanchosEMPRESA().IniSelectEMPRESA = [&] { ++preparos; };
  for (int n : {2, 1}) {
    sql(QStringLiteral("DELETE FROM FEMPRESA"));
    empresas(n);
    ServidorEMPRESAsys = 2;
    VariosSERVIDOREsSYS = false;
    preparos = 0;
    rCriarMainMENU(&barra, true, false, rMainMenuClick);
    const QStringList util = arvore().filter(QRegularExpression(QStringLiteral("^  _2_\\d+ ")));
    if (n == 2)
      EXPECT_EQ(util.mid(4), QStringList({"  _2_4 Selecionar EMPRESA", "  _2_5 -", "  _2_6 Manutenção do sistema"}));
    else
      EXPECT_EQ(util.mid(4), QStringList({"  _2_4 Manutenção do sistema"}));
    EXPECT_EQ(VariosSERVIDOREsSYS, n == 2);
    EXPECT_EQ(preparos, 2);
    EXPECT_TRUE(SelectEMPRESApreparadoSYS);
    EXPECT_EQ(EmpresaSYS, n);
  }
}

// The menu file the first run writes knows no company entry (no company exists then):
// with two companies later, the filtered main menu still offers the selection.
TEST_F(MenuTest, CompanySelectionEntryOutlivesTheFirstRunMenuFile) {
  conectar();
  empresas(2);
  MenusHABILITADOsSYS = QStringLiteral("MenuSYS\\==\\UtilManutenção do sistema\\==\\S\\==\\");
  rCriarMainMENU(&barra, false, false, rMainMenuClick);
  const QStringList util = arvore().filter(QRegularExpression(QStringLiteral("^  _2_\\d+ ")));
  EXPECT_EQ(util, QStringList({"  _2_0 Selecionar EMPRESA", "  _2_1 -", "  _2_2 Manutenção do sistema"}));
}

// An entry whose screen is not registered says so and does nothing else; a routine
// that fails inside a click does not reach the caller.
TEST_F(MenuTest, UnregisteredAndFailingRoutines) {
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  acao(QStringLiteral("_0_0"))->trigger();
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].text, TelaINDISPONIVELsys);
  EXPECT_EQ(fim.quits, 0);

  rRegistrarROTINAmenu(QStringLiteral("rShowOrcaEVENTO"), [] { throw std::runtime_error("falhou"); });
  EXPECT_NO_THROW(acao(QStringLiteral("_0_0"))->trigger());
  EXPECT_EQ(MenuATUALsys, rUTILindexMENU(FormularioMENUsys, QStringLiteral("_0_0")));
  EXPECT_EQ(boxes.requests().size(), 1);

  // "Finaliza" is this library's own: the program ends through its sink.
  acao(QStringLiteral("_3_2"))->trigger();
  EXPECT_EQ(fim.quits, 1);
}

// The screens' libraries register their routines at program start: "Autor" and
// "Finaliza" still reach this library's own.
TEST_F(MenuTest, OwnEntriesStayWhenTheScreensRegisterFirst) {
  rRegistrarROTINAmenu(QStringLiteral("rShowClientePFsimples"), [] {});
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  acao(QStringLiteral("_3_2"))->trigger();
  EXPECT_EQ(fim.quits, 1);
  EXPECT_TRUE(boxes.requests().isEmpty());
}

// Nothing fills the tables-to-controls registry; a filled one is searched in capitals.
TEST_F(MenuTest, TablesToControlsRegistry) {
  EXPECT_EQ(rAscanTTC(QStringLiteral("frmCLIENTE")), -1);
  RegTTCsys = {RegTablesToControls{QStringLiteral("frmPEDIDO"), {}, {}, {}},
               RegTablesToControls{QStringLiteral("frmCliente"), {}, {}, {}}};
  EXPECT_EQ(rAscanTTC(QStringLiteral("FRMCLIENTE")), 1);
  EXPECT_EQ(rAscanTTC(QStringLiteral("frmOUTRO")), -1);
}

// A field of the row the locate pairs find; empty for an unknown table, field or row,
// and for a name that is not a plain column name. Nothing is shown.
TEST_F(MenuTest, FieldOfALocatedRow) {
  conectar();
  empresas(2);
  struct Caso {
    const char* tabela;
    const char* campo;
    ArrayString pares;
    const char* esperado;
  } casos[] = {
      {"fEmpresa", "RAZ_SOCIAL", {"NUM_EMPRESA", "1"}, "EMPRESA 1"},
      {"FEMPRESA", "Raz_Social", {"NUM_EMPRESA", "2", "RAZ_SOCIAL", "EMPRESA 2"}, "EMPRESA 2"},
      {"fEmpresa", "RAZ_SOCIAL", {"NUM_EMPRESA", "3"}, ""},
      {"fNada", "RAZ_SOCIAL", {"NUM_EMPRESA", "1"}, ""},
      {"fEmpresa", "NADA", {"NUM_EMPRESA", "1"}, ""},
      {"fEmpresa", "RAZ_SOCIAL", {"NUM_EMPRESA = 1 or 1", "1"}, ""},
      {"fEmpresa", "RAZ_SOCIAL", {}, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(rAsStringLOCATE(QString::fromLatin1(c.tabela), QString::fromLatin1(c.campo), c.pares),
              QString::fromLatin1(c.esperado))
        << c.tabela << " " << c.campo;
  EXPECT_TRUE(boxes.requests().isEmpty());
}

// The schema form finds a declaration by its table name without regard to case,
// accents, blanks or the file extension, and reads a field of a located row through it.
TEST_F(MenuTest, SchemaFormLookups) {
  conectar();
  empresas(1);
  // Declared outside a running system: names bound, nothing checked or created.
  IniciouSYS = 0;
  TfT esquema(QList<DeclaracaoTABELA>{
      DeclaracaoTABELA{QStringLiteral("iofISenha"), {}, false, {}, {}, QStringLiteral("fISenha"), {}, {}, {}},
      DeclaracaoTABELA{QStringLiteral("iofEmpresa"), {}, false, {}, {}, QStringLiteral("fEmpresa"), {}, {}, {}}});
  IniciouSYS = SistemaRODANDO;
  for (const char* nome : {"fEmpresa", "FEMPRESA", "f Empresa", "fEmprésa"}) {
    const TioTable* t = esquema.rTabelasSYS(QString::fromUtf8(nome));
    ASSERT_NE(t, nullptr) << nome;
    EXPECT_EQ(t->objectName(), "iofEmpresa") << nome;
  }
  EXPECT_EQ(esquema.rTabelasSYS(QStringLiteral("fNada")), nullptr);

  const ArrayString pares = {QStringLiteral("NUM_EMPRESA"), QStringLiteral("1")};
  EXPECT_EQ(esquema.rAsStringSYS(QStringLiteral("fEmpresa"), QStringLiteral("RAZ_SOCIAL"), pares), "EMPRESA 1");
  EXPECT_EQ(esquema.rAsStringSYS(QStringLiteral("fNada"), QStringLiteral("RAZ_SOCIAL"), pares), "");
}
