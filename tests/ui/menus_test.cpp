/*
 * Checks how the list of enabled tables is derived from the enabled menus, and how the path of
 * captions to a menu item is built. The first query reads V2MENU.MI, matches it against a
 * catalogue in memory and writes the table names to V2DB.MI; once that file is there, queries are
 * answered from its text. The catalogue and IniciouSYS are shared state, which the caption path
 * does not need.
 */
#include "ui/controles/menus.h"

#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "tests/support/fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

class Menus : public SistemaTest {
protected:
  // ASSERT_TRUE returns from this helper only, so the calling test goes on after a failed write.
  void habilitar(const QString& menus) { ASSERT_TRUE(rUTILgravarTXT(caminho("V2MENU.MI"), menus)); }
  QString v2db() {
    QFile f(caminho("V2DB.MI"));
    // A file that cannot be opened gives "(nenhum)", which keeps it apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString("(nenhum)");
  }
};

}  // namespace

TEST_F(Menus, TableListIsDerivedFromTheEnabledMenus) {
  habilitar("Contas a PAGAR\\==\\");
  ASSERT_FALSE(QFile::exists(caminho("V2DB.MI")));
  EXPECT_TRUE(rUTILtabelasPORmenu("fPagar"));
  EXPECT_EQ(v2db(), "IOTABLESSYS\\==\\FPAGAR\\==\\");
  EXPECT_FALSE(QFileInfo(caminho("V2DB.MI")).permissions() & QFile::WriteOwner);
  EXPECT_EQ(TabelasPORmenuSYS.size(), 51);
  EXPECT_EQ(TabelasPORmenuSYS[1].CaptionMENU, "Orçamento");
  EXPECT_EQ(TabelasPORmenuSYS.last().Tabelas, (QStringList{"fCODIGOs", "fCODs"}));
  EXPECT_TRUE(rUTILtabelasPORmenu("FPAGAR"));
  EXPECT_FALSE(rUTILtabelasPORmenu("fCliente"));
  EXPECT_FALSE(rUTILtabelasPORmenu(""));
  EXPECT_TRUE(boxes.requests().isEmpty());
}

TEST_F(Menus, EveryEnabledRowWritesItsTablesAgain) {
  habilitar("MenuSYS\\==\\MovimentoPedido\\==\\S\\==\\MovimentoPedidos PENDENTES\\==\\S\\==\\");
  EXPECT_FALSE(rUTILtabelasPORmenu("AQUI INICIALIZO MenusTABLEs"));
  const QString texto = v2db();
  // The separator in front and the backslash behind hold the match to a whole name: FPEDI is not
  // counted inside FPEDIREC or FIPEDI.
  for (const char* t :
       {"FPEDI\\", "FIPEDI\\", "FSIPEDI\\", "FPEDIREC\\", "FTOTPEDI\\", "FENDFPED\\", "FENDCPED\\", "FENDEPED\\"})
    EXPECT_EQ(texto.count(QString("\\==\\") + t), 2) << t;
  EXPECT_FALSE(texto.contains("FORCA"));
  // A name inside a longer listed name counts as listed.
  EXPECT_TRUE(rUTILtabelasPORmenu("fPediRE"));
}

TEST_F(Menus, CatalogueBuiltOnceThenTheFileAnswers) {
  habilitar("CLIENTES\\==\\");
  EXPECT_TRUE(rUTILtabelasPORmenu("fCliente"));
  // Swaps the file's text while V2MENU.MI still enables CLIENTES, so the answers that follow can
  // come only from the file.
  rUTILgravarTXTprotegido(caminho("V2DB.MI"), "IOTABLESSYS\\==\\FAGENDA\\==\\", true);
  EXPECT_TRUE(rUTILtabelasPORmenu("fAgenda"));
  EXPECT_FALSE(rUTILtabelasPORmenu("fCliente"));
  EXPECT_EQ(TabelasPORmenuSYS.size(), 51);
}

TEST_F(Menus, NothingBeforeTheSystemRuns) {
  habilitar("Contas a PAGAR\\==\\");
  // The enabled menu would give a yes, but with IniciouSYS at 0 neither the catalogue nor the file
  // is made.
  IniciouSYS = 0;
  EXPECT_FALSE(rUTILtabelasPORmenu("fPagar"));
  EXPECT_FALSE(QFile::exists(caminho("V2DB.MI")));
  EXPECT_TRUE(TabelasPORmenuSYS.isEmpty());
}

TEST_F(Menus, MissingMenuFileGivesOnlyTheHeaderAndSaysSo) {
  QFile::remove(caminho("V2MENU.MI"));
  EXPECT_FALSE(rUTILtabelasPORmenu("fPagar"));
  EXPECT_EQ(v2db(), "IOTABLESSYS\\==\\");
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].text, "Não foi POSSIVEL LER O ARQUIVO " + caminho("V2MENU.MI"));
}

TEST(CaminhoMenu, CaptionsFromTheTopDownWithoutAmpersands) {
  QMenuBar barra;
  QMenu* cadastros = barra.addMenu("&Cadastros");
  cadastros->addAction("Clientes")->setObjectName("mnClientes");
  QMenu* util = barra.addMenu("&Util");
  QMenu* senhas = util->addMenu("&Senhas");
  senhas->setObjectName("mnSenhas");
  senhas->addAction("Cadastrar SENHAs / USUARIO")->setObjectName("mnCadSenhas");
  // Names the action of a top-level menu, to show below that the search starts one level further
  // down.
  cadastros->menuAction()->setObjectName("mnCadastros");

  // Starts with text in it, so a result that was appended instead of replaced would show.
  QString caminho = "x";
  rUTILcaminhoMENU(&barra, "mnClientes", caminho);
  EXPECT_EQ(caminho, "CadastrosClientes");
  rUTILcaminhoMENU(&barra, "mnCadSenhas", caminho);
  EXPECT_EQ(caminho, "UtilSenhasCadastrar SENHAs / USUARIO");
  rUTILcaminhoMENU(&barra, "mnSenhas", caminho);
  EXPECT_EQ(caminho, "UtilSenhas");
  rUTILcaminhoMENU(&barra, "mnCadastros", caminho);  // top-level items are never matched
  EXPECT_EQ(caminho, "");
  rUTILcaminhoMENU(&barra, "MNCLIENTES", caminho);  // case counts
  EXPECT_EQ(caminho, "");
  rUTILcaminhoMENU(nullptr, "mnClientes", caminho);
  EXPECT_EQ(caminho, "");
}
