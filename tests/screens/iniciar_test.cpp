// The first-run set-up: what its OK writes to the configuration file and "V2MENU.MI",
// typed into the real form.
#include "screens/tdadosconfiguracao.h"
#include "screens/tfrminiciarsys.h"
#include "core/seguranca/hashsenha.h"
#include "core/arquivos/inifiles.h"
#include "core/seguranca/scrambler.h"
#include "entry/combos/checkboxmenu.h"
#include "entry/combos/tclb.h"
#include "entry/tdigite.h"
#include "entry/tquepasta.h"
#include "tests/screens/telas_fixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class IniciarTest : public TelasTest {
protected:
  void SetUp() override {
    TelasTest::SetUp();
    IniciouSYS = SistemaRODANDO;
    form = new TfrmIniciarSYS;
    form->show();
  }
  void TearDown() override {
    delete form;
    TelasTest::TearDown();
  }
  // OK, answering the confirmation, then yes to creating each missing folder.
  void ok(bool Confirma) {
    boxes.pushButton(Confirma ? 0 : 1);
    if (Confirma)
      for (int i = 0; i < 3; ++i) boxes.pushButton(0);
    QTest::mouseClick(form->sbOK, Qt::LeftButton);
  }
  static void trocar(TDigBASE* d, const QString& texto) {
    d->ME->setFocus();
    d->ME->selectAll();
    tecla(d->ME, Qt::Key_Backspace, "\b");
    digitar(d->ME, texto);
  }
  // Ticks the item of a single-choice list with the mouse.
  static void marcar(TmultESCOLHA* lista, const QString& item) {
    const QList<QListWidgetItem*> achados = lista->CLB->findItems(item, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1) << item.toStdString();
    const QRect r = lista->CLB->visualItemRect(achados[0]);
    lista->CLB->scrollToItem(achados[0]);
    QTest::mouseClick(lista->CLB->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
    if (achados[0]->checkState() != Qt::Checked) achados[0]->setCheckState(Qt::Checked);
  }
  QString menus() const {
    QString t;
    rUTILlerTXTmemo(DirSYS + QStringLiteral("V2MENU.MI"), t);
    return t;
  }

  TfrmIniciarSYS* form = nullptr;
};

}  // namespace

// Every default accepted: the folders under the program folder, the main server a
// local Firebird database, and every option of the menu in "V2MENU.MI" (read-only).
TEST_F(IniciarTest, EveryDefaultAccepted) {
  EXPECT_EQ(form->windowTitle(), TituloINICIARsys);
  EXPECT_FALSE(QFileInfo::exists(caminho("Rodavo2.INI")));
  ok(true);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  const QString raiz = DirSYS + "Quintara/";
  const struct {
    const char *secao, *chave;
    QString valor;
  } esperado[] = {
      {"SISTEMA", "DirTRAB", raiz},
      {"SISTEMA", "DirTEMP", raiz + "Temp/"},
      {"SISTEMA", "DirLOCAL", raiz + "Config/"},
      {"SISTEMA", "EXECPROCEDURE", "S"},
      {"SISTEMA", "naoESTAemREDE", "ABORTA"},
      {"SISTEMA", "FazerBACKUP", "N"},
      {"SISTEMA", "MasterUSUARIO", ""},
      {"SISTEMA", "MasterSENHA", ""},
      {"TabelasPARADOX", "DirDADOS", raiz + "Temp/Temp/"},
      {"TabelasTMP", "DirDADOS", raiz + "Temp/"},
      {"SERVIDOR1", "TipoARQUIVO", "FireBIRD"},
      {"SERVIDOR1", "MetodoACESSO", "IsZEOS"},
      {"SERVIDOR1", "AliasNAME", "V2FireBIRD"},
      {"SERVIDOR1", "DirDADOS", raiz + "BDados/"},
      {"SERVIDOR1", "SERVIDOR", ""},
      {"SERVIDOR1", "AcessoTABELAS", "DIRETO"},
      {"SERVIDOR1", "SOserver", "WINDOWS"},
  };
  for (const auto& e : esperado) EXPECT_EQ(ini(e.secao, e.chave), e.valor) << e.secao << " " << e.chave;
  // The folders were created on the way; the data folder is left to the connection.
  for (const char* p : {"", "Temp/", "Config/"}) EXPECT_TRUE(QFileInfo(raiz + p).isDir()) << p;
  EXPECT_FALSE(QFileInfo::exists(raiz + "BDados/"));
  EXPECT_EQ(mensagens().first(), ConfirmaOPCOESsys);
  EXPECT_EQ(mensagens().size(), 4) << mensagens().join('\n').toStdString();
  EXPECT_EQ(QFile::permissions(caminho("Rodavo2.INI")) & (QFile::ReadGroup | QFile::ReadOther), 0);

  const QString texto = menus();
  ASSERT_TRUE(texto.startsWith("MenuSYS\\==\\"));
  ASSERT_TRUE(texto.endsWith("\\==\\"));
  QStringList valores = texto.split("\\==\\");
  valores.removeLast();
  valores.removeFirst();
  ASSERT_FALSE(valores.isEmpty());
  ASSERT_EQ(valores.size() % 5, 0);
  QStringList caminhos;
  for (qsizetype i = 0; i < valores.size(); i += 5) caminhos << valores[i] + "|" + valores.mid(i + 1, 4).join("");
  // A register option with its four rights; one that is not a register has none.
  EXPECT_TRUE(caminhos.contains(QStringLiteral("CadastrosCLIENTES|SSSS"))) << texto.left(400).toStdString();
  EXPECT_TRUE(caminhos.contains(QStringLiteral("SaidaFinaliza|NNNN"))) << texto.left(400).toStdString();
  EXPECT_EQ(QFile::permissions(caminho("V2MENU.MI")) & QFile::WriteOwner, 0);
}

// What is typed is written: folders get their final separator, the administrator's
// name is scrambled in the case typed and the password kept only as a hash, and the
// server's kind picks its alias.
TEST_F(IniciarTest, TypedValuesAndTheServerKind) {
  trocar(form->qpDirTEMP, DirSYS + "tmp");
  QTest::mouseClick(form->cbFazerBACKUP, Qt::LeftButton, {}, QPoint(6, form->cbFazerBACKUP->height() / 2));
  trocar(form->dUsuario, "Gerente Geral");
  trocar(form->dSenha, "Abre Te");
  TDADOsCONFIGURACAO* s = form->DADOsCONFIGURACAO1;
  trocar(s->qpDirDADOS, "//servidor/dados");
  trocar(s->dServidor, "central");
  trocar(s->dUsuario, "sysdba");
  marcar(s->meTipoARQUIVO, "Microsoft Access 2000 (.MDB)  ou  superior");
  marcar(s->meMetodoACESSO, "IsIBX");
  QTest::mouseClick(s->rbIndireto, Qt::LeftButton, {}, QPoint(6, s->rbIndireto->height() / 2));
  QTest::mouseClick(s->rbLinux, Qt::LeftButton, {}, QPoint(6, s->rbLinux->height() / 2));
  // One option of the menu unticked.
  TCheckBoxMenu* cadastros = form->cbMainMENU->rPopup(QStringLiteral("_0"));
  ASSERT_TRUE(cadastros);
  qint32 clientes = -1;
  for (qint32 i = 0; i < cadastros->Itens.size(); ++i)
    if (cadastros->Itens[i].Caption == QStringLiteral("CLIENTES")) clientes = i;
  ASSERT_GE(clientes, 0);
  cadastros->ACB[clientes]->click();
  ok(true);

  EXPECT_EQ(ini("SISTEMA", "DirTEMP"), DirSYS + "tmp/");
  EXPECT_EQ(ini("TabelasPARADOX", "DirDADOS"), DirSYS + "tmp/Temp/");
  EXPECT_EQ(ini("SISTEMA", "FazerBACKUP"), "S");
  EXPECT_EQ(rUTILembaralhar(ini("SISTEMA", "MasterUSUARIO"), false), "Gerente Geral");
  const QString senha = ini("SISTEMA", "MasterSENHA");
  EXPECT_TRUE(rUTILconferirSENHA("Abre Te", senha, false)) << senha.toStdString();
  EXPECT_FALSE(rUTILconferirSENHA("abre te", senha, false));
  EXPECT_EQ(ini("SERVIDOR1", "DirDADOS"), "//servidor/dados/");
  EXPECT_EQ(ini("SERVIDOR1", "SERVIDOR"), "central");
  EXPECT_EQ(rUTILembaralhar(ini("SERVIDOR1", "USUARIO"), false), "sysdba");
  EXPECT_EQ(ini("SERVIDOR1", "TipoARQUIVO"), "Microsoft Access 2000 (.MDB)  ou  superior");
  EXPECT_EQ(ini("SERVIDOR1", "AliasNAME"), "V2MDBs");
  EXPECT_EQ(ini("SERVIDOR1", "MetodoACESSO"), "IsIBX");
  EXPECT_EQ(ini("SERVIDOR1", "AcessoTABELAS"), "INDIRETO");
  EXPECT_EQ(ini("SERVIDOR1", "SOserver"), "LINUX");
  EXPECT_FALSE(menus().contains(QStringLiteral("CadastrosCLIENTES\\==\\"))) << menus().left(300).toStdString();
  EXPECT_TRUE(menus().contains(QStringLiteral("SaidaFinaliza\\==\\")));
}

// Folders are stored whole and absolute: a relative one is taken from the program
// folder (not from wherever the program was started), a long one is not cut to the
// entry's width; a line break, or a relative folder on a named server, is refused and
// nothing is written.
TEST_F(IniciarTest, FoldersAreStoredWholeAndAbsolute) {
  const QString longa = DirSYS + QString(90, u'p') + "/dados";
  form->qpDirTEMP->ME->rSet(longa);
  trocar(form->qpDirLOCAL, "config");
  trocar(form->DADOsCONFIGURACAO1->qpDirDADOS, "BDados");
  ok(true);
  EXPECT_EQ(ini("SISTEMA", "DirTEMP"), longa + "/");
  EXPECT_EQ(ini("SISTEMA", "DirLOCAL"), DirSYS + "config/");
  EXPECT_EQ(ini("SERVIDOR1", "DirDADOS"), DirSYS + "BDados/");
  EXPECT_TRUE(QFileInfo(DirSYS + "config").isDir());

  const struct {
    const char* local;
    const char* dados;
    const char* servidor;
  } recusados[] = {{"conf\nig", "BDados", ""}, {"config", "/dados/\r\n[SISTEMA]", ""}, {"config", "BDados", "central"}};
  for (const auto& r : recusados) {
    QFile::remove(caminho("Rodavo2.INI"));
    platform::IniFile::clearCache();
    boxes.clear();
    form->qpDirLOCAL->ME->rSet(QString::fromLatin1(r.local));
    form->DADOsCONFIGURACAO1->qpDirDADOS->ME->rSet(QString::fromLatin1(r.dados));
    form->DADOsCONFIGURACAO1->dServidor->ME->rSet(QString::fromLatin1(r.servidor));
    boxes.pushButton(0);
    QTest::mouseClick(form->sbOK, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(caminho("Rodavo2.INI"))) << r.local << r.dados;
    EXPECT_EQ(mensagens().size(), 2) << r.local << r.dados;
  }
}

// The alias of every kind offered: the first name the kind's text contains.
TEST_F(IniciarTest, AliasOfEachKind) {
  const QStringList aliases = {"V2DB2s",     "V2FireBIRD",  "V2ORACLE",   "V2MySQL",     "V2MsSQL",
                               "V2InforMIX", "V2FireBIRD",  "V2FireBIRD", "V2InterBASE", "V2PostGreSQL",
                               "V2paradox",  "V2SQLserver", "V2MDBs"};
  ASSERT_EQ(TiposARQUIVOconfiguracao.size(), aliases.size());
  for (qsizetype i = 0; i < aliases.size(); ++i) {
    const QString tipo = TiposARQUIVOconfiguracao[i].section(';', 0, 0);
    EXPECT_EQ(rAliasDOtipo(tipo), aliases[i]) << tipo.toStdString();
  }
}

// Refusing the confirmation leaves the form open and writes nothing; closing it writes
// nothing either, and a menu file already there (restored from its spare) stays as it
// was. An empty data folder saves no server section.
TEST_F(IniciarTest, RefusedOrClosedWritesNothing) {
  delete form;
  ASSERT_TRUE(rUTILgravarTXTprotegido(caminho("V2MENU.MI"), QStringLiteral("MenuSYS\\==\\UtilSenhas\\==\\"), true));
  form = new TfrmIniciarSYS;
  form->show();
  ok(false);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(QFileInfo::exists(caminho("Rodavo2.INI")));
  form->close();
  EXPECT_FALSE(QFileInfo::exists(caminho("Rodavo2.INI")));
  EXPECT_EQ(menus(), QStringLiteral("MenuSYS\\==\\UtilSenhas\\==\\"));

  form->show();
  trocar(form->DADOsCONFIGURACAO1->qpDirDADOS, "");
  ok(true);
  EXPECT_EQ(ini("SISTEMA", "EXECPROCEDURE"), "S");
  platform::IniFile::clearCache();
  for (const char* chave : {"DirDADOS", "AliasNAME", "TipoARQUIVO"}) {
    bool achou = true;
    platform::IniFile(caminho("Rodavo2.INI")).value("SERVIDOR1", chave, &achou);
    EXPECT_FALSE(achou) << chave;
  }
}
