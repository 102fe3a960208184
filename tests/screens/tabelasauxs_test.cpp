// The raw table editor: its grids over the declared tables, the spreadsheet exports
// and the stock buttons.
#include "tests/screens/manutencao_fixture.h"

#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "screens/instalar.h"
#include "screens/tfrmlibmp.h"
#include "screens/tfrmtabelasauxs.h"
#include "tests/support/caixas.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <string>

namespace {

class TabelasAUXsTest : public ManutencaoTest {
protected:
  void SetUp() override {
    ManutencaoTest::SetUp();
    if (HasFatalFailure()) return;
    IniciouSYS = SistemaRODANDO;
    rShowTabelasAUXs();
    ASSERT_NE(frmTabelasAUXs.data(), nullptr);
  }
  void TearDown() override {
    delete frmTabelasAUXs.data();
    frmTabelasAUXs = nullptr;
    ManutencaoTest::TearDown();
  }
  TEpcaGRID* mostrar(const char* nome) {
    TEpcaGRID* g = frmTabelasAUXs->rGrade(QString::fromLatin1(nome));
    if (!g) return nullptr;
    frmTabelasAUXs->rMostrarGRADE(g);
    QApplication::processEvents();
    return g;
  }
  // The cells of the first sheet's rows, read back by python3-xlrd.
  static QString planilha(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, xlrd\ns = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                            "print('|'.join(str(s.cell_value(r, c)).strip() for r in range(s.nrows) for c in "
                            "range(s.ncols) if str(s.cell_value(r, c)).strip()))"),
             arquivo});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
};

TEST_F(TabelasAUXsTest, PaginasEGradesComAsColunasDeclaradas) {
  EXPECT_EQ(frmTabelasAUXs->windowTitle(),
            QStringLiteral("Digite .. corrija .. pesquise  as  tabelas  auxiliares  diretamente"));
  EXPECT_EQ(frmTabelasAUXs->Grades.size(), 35);
  QStringList topo;
  for (int i = 0; i < frmTabelasAUXs->pcTABELAs->count(); ++i) topo << frmTabelasAUXs->pcTABELAs->tabText(i);
  EXPECT_EQ(topo, (QStringList{"CLIENTEs", "PRODUTOs", "PERIGOSO.1", "PERIGOSO.2", "CF_OP", "CUPOM"}));
  TEpcaGRID* g = mostrar("egEndCOBR");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->getCAMPOS(), rDeclaracaoTABELA(QStringLiteral("fEndCobr"))->Campos);
  EXPECT_EQ(g->getTabelaORIGEM(), QStringLiteral("fEndCobr;oNUM_CLIENTE"));
  EXPECT_TRUE(g->getEmptyIsZERO());
  EXPECT_TRUE(g->getBOTOES() & rBitBOTAO(verBotaoUSUARIO1));
  EXPECT_FALSE(g->getBOTOES() & rBitBOTAO(verBotaoUSUARIO2));
  // A grid over a table this database does not hold says so on its page, plainly and
  // without an error box; its grid stays closed.
  boxes.clear();
  TEpcaGRID* cupom = mostrar("egCUPOM");
  ASSERT_NE(cupom, nullptr);
  auto* aviso = cupom->parentWidget()->findChild<QLabel*>(QStringLiteral("lbSEMtabela"));
  ASSERT_NE(aviso, nullptr);
  EXPECT_TRUE(aviso->isVisible());
  EXPECT_EQ(aviso->text(),
            QStringLiteral("A  TABELA  fVENDA  NÃO  EXISTE  NESTE  BANCO  DE  DADOS .. ELA  NÃO  É  USADA  "
                           "NESTA  INSTALAÇÃO"));
  EXPECT_FALSE(cupom->isVisible());
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'/').toStdString();
  // A table that exists has no such line.
  EXPECT_EQ(g->parentWidget()->findChild<QLabel*>(QStringLiteral("lbSEMtabela")), nullptr);
}

// A filter typed in the search box and then cleared: Enter shows every row again.
TEST_F(TabelasAUXsTest, FiltroApagadoMostraTodasAsLinhas) {
  sql(QStringLiteral("INSERT INTO FENDCOBR (NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL) VALUES (1, 7, 'FESTAS')"));
  sql(QStringLiteral("INSERT INTO FENDCOBR (NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL) VALUES (2, 8, 'BUFFET')"));
  TEpcaGRID* g = mostrar("egEndCOBR");
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->DBG->model()->rowCount(), 2);
  g->meUM->setFocus();
  QTest::keyClicks(g->meUM, QStringLiteral("FEST"));
  QTest::keyClick(g->meUM, Qt::Key_Return);
  EXPECT_EQ(g->DBG->model()->rowCount(), 1);
  g->meUM->setFocus();
  g->meUM->selectAll();
  QTest::keyClick(g->meUM, Qt::Key_Backspace);
  QTest::keyClick(g->meUM, Qt::Key_Return);
  EXPECT_EQ(g->DBG->model()->rowCount(), 2);
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'/').toStdString();
}

TEST_F(TabelasAUXsTest, ExportaATabelaDaGradeParaAPlanilha) {
  sql(QStringLiteral(
      "INSERT INTO FENDCOBR (NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL, CIDADE) VALUES (1, 7, 'FESTAS', 'RIO')"));
  sql(QStringLiteral("INSERT INTO FCFGFCLI (NUMREGISTRO, NUM_CLIENTE) VALUES (1, 8)"));
  mostrar("egEndCOBR")->sbBotaoUSUARIO1->click();
  const QString arquivo = DirTRABsys + QStringLiteral("fEndCobr.XLS");
  ASSERT_TRUE(QFileInfo::exists(arquivo));
  EXPECT_TRUE(planilha(arquivo).contains(QStringLiteral("FESTAS|")));
  EXPECT_EQ(mensagens().last(), QStringLiteral("A  TABELA  FOI   SALVA  EM ") + DirTRABsys);

  // "CfgFCLI" is tested before "CLIENTE".
  mostrar("egCfgFCLI")->sbBotaoUSUARIO1->click();
  EXPECT_TRUE(QFileInfo::exists(DirTRABsys + QStringLiteral("fCfgFCLI.XLS")));
  EXPECT_FALSE(QFileInfo::exists(DirTRABsys + QStringLiteral("fCliente.XLS")));

  // The note grids' names match no export: nothing is written and nothing said. (The
  // grids over tables this installation lacks say so when their pages are shown.)
  for (const char* nome : {"egNOTAs", "egNotasDIVERSAs", "egNotaIMPORTA"}) {
    TEpcaGRID* g = mostrar(nome);
    boxes.clear();
    g->sbBotaoUSUARIO1->click();
    EXPECT_TRUE(mensagens().isEmpty()) << nome << ": " << mensagens().join(u'/').toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(DirTRABsys + QStringLiteral("fProduto.XLS")));
}

TEST_F(TabelasAUXsTest, EstoqueSemNotaOuCanceladoNaoRodaNada) {
  TEpcaGRID* g = mostrar("egNOTAs");
  g->sbBotaoUSUARIO2->click();
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("SELECIONE  A  NOTA ...")});

  sql(QStringLiteral("INSERT INTO FNOTA (NUMREGISTRO, NOTA) VALUES (1, 5)"));
  g->rRefreshATUALIZAR();
  QApplication::processEvents();
  boxes.clear();
  boxes.pushButton(2);  // Cancelar
  g->sbBotaoUSUARIO2->click();
  EXPECT_EQ(mensagens(),
            QStringList{QStringLiteral("SIM = Subtrai  a  nota  do  estoque\n\nNÃO = Soma  a  nota  no  estoque")});
}

// A cell typed into the editor changes its table's row straight away: with somebody
// logged in it needs the right to alter of the option that opened the editor, as the
// edit bar does, whether typed over the cell or in the grid's own editor; refused,
// nothing is stored and the user is told.
TEST_F(TabelasAUXsTest, UmaCelulaPedeODireitoDeAlterarComoABarra) {
  sql(
      QStringLiteral("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUMREGISTRO, GRUPO, CODIGO, DESCRICAO) VALUES "
                     "('P1', 1, 'G', 'A', 'CAIXA')"));
  TEpcaGRID* g = mostrar("egPRODUTOs");
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->DBG->model()->rowCount(), 1);
  frmTabelasAUXs->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frmTabelasAUXs));
  ComSENHAsys = true;
  const QString recusa = QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  ALTERAR  ESSE  CADASTRO");
  const auto digitar = [&](bool Duplo, const QString& Texto) {
    TDBG* d = g->DBG;
    d->setFocus();
    d->setCurrentIndex(d->model()->index(0, d->rNumCOL(QStringLiteral("DESCRICAO"))));
    if (Duplo) {
      // The grid's own editor, as a double click or F2 opens it.
      d->edit(d->currentIndex());
      auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_TRUE(e && e != g->meDIGITE);
      e->selectAll();
      QTest::keyClicks(e, Texto);
    } else {
      for (const QChar c : Texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
  };
  struct Caso {
    const char* Nome;
    QList<MENU_UTIL> Direitos;  // indexed by the option
    bool Altera;
  };
  const qint32 opcao = g->rNUM_MENU();
  QList<MENU_UTIL> semALTERAR(opcao + 1, MENU_UTIL{opcao, true, true, true, true});
  semALTERAR[opcao].ALTERACAO = false;
  const Caso casos[] = {
      {"sem o direito de alterar", semALTERAR, false},
      {"direitos nunca lidos", {}, false},
      {"com o direito", QList<MENU_UTIL>(opcao + 1, MENU_UTIL{opcao, true, true, true, true}), true},
  };
  for (const Caso& k : casos)
    for (const bool duplo : {false, true}) {
      SCOPED_TRACE(std::string(k.Nome) + (duplo ? " / editor da grade" : " / digitada"));
      sql(QStringLiteral("UPDATE FPRODUTO SET DESCRICAO = 'CAIXA'"));
      g->rRefreshATUALIZAR();
      QApplication::processEvents();
      MenuDIREITOs = k.Direitos;
      boxes.clear();
      digitar(duplo, QStringLiteral("NOVA"));
      if (k.Altera) {
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'/').toStdString();
        EXPECT_EQ(linhas(QStringLiteral("SELECT DESCRICAO FROM FPRODUTO")), QStringList{QStringLiteral("NOVA")});
      } else {
        EXPECT_EQ(mensagens(), QStringList{recusa});
        EXPECT_EQ(linhas(QStringLiteral("SELECT DESCRICAO FROM FPRODUTO")), QStringList{QStringLiteral("CAIXA")});
      }
    }
}

// The way a user gets there: the main menu's maintenance entry, the tool's
// "Tabelas.aux " with its two questions, the password and the copy question. The
// editor opens in front of the modal tool as a window of its own, not blocked by it.
class EditorPeloMENUtest : public ManutencaoTest {
protected:
  void TearDown() override {
    delete frmLibMP;
    frmLibMP = nullptr;
    rLimparROTINAsMENU();
    rGanchosSISTEMA() = GanchosSISTEMA{};
    rGanchosEMPRESA() = GanchosEMPRESA{};
    ManutencaoTest::TearDown();
  }
};

TEST_F(EditorPeloMENUtest, AbreDaManutencaoPeloMenu) {
  IniciouSYS = SistemaRODANDO;
  rInstalarTELAS();
  QMenuBar barra;
  rCriarMainMENU(&barra, true, false, rMainMenuClick);
  QAction* manutencao = nullptr;
  for (QAction* a : barra.findChildren<QAction*>())
    if (a->text() == QStringLiteral("Manutenção do sistema")) manutencao = a;
  ASSERT_NE(manutencao, nullptr);

  bool aberto = false, naFRENTE = false;
  QString titulo;
  dentroDaCAIXA([&] {
    TfrmLibMP* f = frmLibMP;
    if (!f || QApplication::activeModalWidget() != f) return;
    f->pcPAGINAs->setCurrentIndex(1);
    QTest::keyClicks(f->dSENHA->ME, QStringLiteral("58716925"));
    for (int i = 0; i < 3; ++i) boxes.pushButton(0);
    QTest::mouseClick(f->sbTabelasAUX, Qt::LeftButton);
    aberto = frmTabelasAUXs && frmTabelasAUXs->isVisible();
    if (aberto) {
      titulo = frmTabelasAUXs->windowTitle();
      naFRENTE = frmTabelasAUXs->isWindow() && frmTabelasAUXs->parentWidget() == f;
    }
    f->reject();
  });
  manutencao->trigger();
  EXPECT_TRUE(aberto) << mensagens().join(u'/').toStdString();
  EXPECT_TRUE(naFRENTE);
  EXPECT_EQ(titulo, QStringLiteral("Digite .. corrija .. pesquise  as  tabelas  auxiliares  diretamente"));
  EXPECT_FALSE(mensagens().contains(TelaINDISPONIVELsys));
}

}  // namespace
