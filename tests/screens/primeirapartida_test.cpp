// A first start in an empty program folder, through the real start-up with every
// screen and data hook the main program installs.
#include "app/declaracoestabelas.h"
#include "app/frmmain.h"
#include "app/ganchos.h"
#include "app/ganchosdados.h"
#include "app/iniciar.h"
#include "app/menuprincipal.h"
#include "screens/instalar.h"
#include "screens/tfrminiciarsys.h"
#include "app/tft.h"
#include "core/arquivos/inifiles.h"
#include "screens/tfrmsplash.h"
#include "core/estado/state.h"
#include "core/seguranca/valoresinternos.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/rede/tmdmailslot.h"
#include "entry/tme.h"
#include "entry/tquepasta.h"
#include "screens/tdadosconfiguracao.h"
#include "tests/screens/telas_fixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class PrimeiraPartidaTest : public TelasTest {
protected:
  void SetUp() override {
    TelasTest::SetUp();
    QString erro;
    ASSERT_TRUE(prepareFirebirdForTests(&erro)) << erro.toStdString();
    QFile::remove(caminho("V2MENU.MI"));
    instalar();
    comBANCO = true;
  }
  // Every screen and data hook the main program installs.
  static void instalar() {
    rInstalarGANCHOSdados();
    rGanchosSISTEMA().CriarESQUEMA = [] { rCriarESQUEMA(); };
    rInstalarMENUprincipal();
    rInstalarTELAS();
  }
  void TearDown() override {
    rLiberarESQUEMA();
    rGanchosSISTEMA() = GanchosSISTEMA{};
    rGanchosEMPRESA() = GanchosEMPRESA{};
    delete frmSelectEMPRESA.data();
    TelasTest::TearDown();
  }
};

// Accepts the first-run form with every default once it comes up (the splash paints
// before it: the form is waited for), the data folder typed when one is given.
class AceitarPRIMEIRAPARTIDA {
public:
  explicit AceitarPRIMEIRAPARTIDA(platform::ScriptedPresenter& Boxes, const QString& Dados = {}) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this, &Boxes, Dados] {
      auto* f = qobject_cast<TfrmIniciarSYS*>(QApplication::activeModalWidget());
      if (!f || mostrado_) return;
      mostrado_ = true;
      timer_.stop();
      if (!Dados.isEmpty()) f->DADOsCONFIGURACAO1->qpDirDADOS->ME->rSet(Dados);
      for (int i = 0; i < 4; ++i) Boxes.pushButton(0);  // confirmed, and the three folders created
      QTest::mouseClick(f->sbOK, Qt::LeftButton);
    });
    timer_.start();
  }
  bool Mostrado() const { return mostrado_; }

private:
  QTimer timer_;
  bool mostrado_ = false;
};

}  // namespace

// Every default of the first-run form accepted: the start-up goes on with what it
// wrote, makes the database under the program folder with the tables every installation
// needs, and the menu offers the options ticked.
TEST_F(PrimeiraPartidaTest, EveryDefaultAcceptedStartsTheSystem) {
  const AceitarPRIMEIRAPARTIDA aceitar(boxes);
  // With the splash: every table the schema form checks is told on it, in order.
  QList<QPair<qint32, qint32>> passos;
  QStringList textos;
  const auto progresso = rGanchosSISTEMA().ProgressoESQUEMA;
  ASSERT_TRUE(progresso);
  rGanchosSISTEMA().ProgressoESQUEMA = [&](qint32 n, qint32 Total) {
    passos << qMakePair(n, Total);
    progresso(n, Total);
    if (frmSplash && frmSplash->isVisible() && frmSplash->lbPROGRESSO->isVisible())
      textos << frmSplash->lbPROGRESSO->text();
  };
  rIniciarSISTEMA(true);
  ASSERT_TRUE(aceitar.Mostrado());
  const qint32 total = qint32(rDeclaracoesTABELAs().size());
  ASSERT_EQ(passos.size(), total);
  EXPECT_EQ(passos.first(), qMakePair(1, total));
  EXPECT_EQ(passos.last(), qMakePair(total, total));
  ASSERT_EQ(textos.size(), total);
  EXPECT_EQ(textos.first(), QStringLiteral("Verificando / criando  as  tabelas ..  1  de  %1").arg(total));
  EXPECT_FALSE(frmSplash);  // closed at the end of the start-up
  EXPECT_FALSE(PassosIGNORADOsSYS.contains(QStringLiteral("configuração inicial")));
  EXPECT_EQ(DirTRABsys, DirSYS + "Quintara/");
  const QString banco = DirSYS + "Quintara/BDados/fV2FDB.FDB";
  EXPECT_TRUE(QFileInfo::exists(banco)) << mensagens().join('\n').toStdString();
  QStringList tabelas;
  {
    QString erro;
    ASSERT_TRUE(platform::openFirebird(QStringLiteral("conferir"), banco, kTestUser, kTestPassword, &erro))
        << erro.toStdString();
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("conferir")));
    q.exec(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"));
    while (q.next()) tabelas << q.value(0).toString();
  }
  platform::closeFirebird(QStringLiteral("conferir"));
  // The tables every installation needs, and those of the options ticked.
  for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs())
    if (d.ForceCREATE) {
      EXPECT_TRUE(tabelas.contains(d.NOMEdaTABELAsys.toUpper())) << qPrintable(d.NOMEdaTABELAsys);
    }
  EXPECT_TRUE(tabelas.contains(QStringLiteral("FCLIENTE")));

  // The start made the tables and ended to start again, asking nobody: its menu grants
  // nothing, so the options ticked are looked for in the menu built without rights.
  EXPECT_TRUE(FechandoSYS);
  QMenuBar barra;
  rCriarMainMENU(&barra, false, false);
  QStringList ativos;
  for (QAction* a : barra.findChildren<QAction*>())
    if (a->isEnabled() && !a->isSeparator() && !a->text().isEmpty()) ativos << a->text();
  EXPECT_TRUE(ativos.contains(QStringLiteral("CLIENTES"))) << ativos.join('|').toStdString();
}

// The first-run form closed with the window's button: the menu file restored from its
// spare stays, and whatever later steps wrote to the configuration, the next start
// offers the form again, until its OK.
TEST_F(PrimeiraPartidaTest, ClosedFirstRunFormComesBackAtTheNextStart) {
  const QString menu = QStringLiteral("MenuSYS\\==\\CadastrosCLIENTES\\==\\");
  ASSERT_TRUE(rUTILgravarTXTprotegido(caminho("V2MENU.M"), menu, false));
  for (int vez = 0; vez < 2; ++vez) {
    bool mostrado = false;
    // The first-run form is closed with the window's button; whatever else comes up
    // modally without a configuration (the login) is closed as well.
    QTimer fechar;
    fechar.setInterval(20);
    QObject::connect(&fechar, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      if (qobject_cast<TfrmIniciarSYS*>(w)) mostrado = true;
      w->close();
    });
    fechar.start();
    rIniciarSISTEMA(false);
    fechar.stop();
    EXPECT_TRUE(mostrado) << vez;
    QString texto;
    rUTILlerTXTmemo(caminho("V2MENU.MI"), texto);
    EXPECT_EQ(texto, menu) << vez;
    rLiberarESQUEMA();
    rDesconectarTODOSbancos();
  }
}

// Two workstations set up through the first-run form on one database, each in a program
// folder of its own (the second one's data folder typed as the first one's): a
// workstation message the first signs, the second takes, since both take the signing key
// from what they share, the database.
TEST_F(PrimeiraPartidaTest, TwoWorkstationsSetUpOnOneDatabaseHearEachOther) {
  // A first start with every default accepted, the data folder typed when one is given.
  const auto primeiraPARTIDA = [this](const QString& Dados) {
    const AceitarPRIMEIRAPARTIDA aceitar(boxes, Dados);
    rIniciarSISTEMA(true);
    return aceitar.Mostrado();
  };
  ASSERT_TRUE(primeiraPARTIDA(QString()));
  const QString dados = DirSYS + QStringLiteral("Quintara/BDados/");
  ASSERT_TRUE(QFileInfo::exists(dados + QStringLiteral("fV2FDB.FDB")));
  const QString valoresPRIMEIRA = rUTILarquivoVALORESinternos();
  const QString slot = QStringLiteral("kovamar");
  const qint64 agora = QDateTime::currentMSecsSinceEpoch();
  const QByteArray daPRIMEIRA = rDatagramaMAILSLOT(slot, QStringLiteral("AC=fCliente=NUM_CLIENTE=17"), agora);

  // The second workstation, in a program folder of its own.
  rLiberarESQUEMA();
  rDesconectarTODOSbancos();
  QTemporaryDir segunda;
  ASSERT_TRUE(segunda.isValid());
  qputenv("KOVAMAR_HOME", segunda.path().toUtf8());
  rUTILliberarESTADO();
  rUTILprepararESTADO();
  instalar();
  boxes.clear();
  ASSERT_TRUE(primeiraPARTIDA(dados));
  EXPECT_NE(rUTILarquivoVALORESinternos(), valoresPRIMEIRA);
  QString texto;
  EXPECT_TRUE(rConferirDatagramaMAILSLOT(slot, daPRIMEIRA, agora, texto)) << mensagens().join('\n').toStdString();
  EXPECT_EQ(texto, QStringLiteral("AC=fCliente=NUM_CLIENTE=17"));
  // The database holds the key scrambled, not as the workstations sign with it.
  {
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(QStringLiteral("fConfig"));
    ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select Configuracao From fConfig Where NumREGISTRO = -40"), {}, false));
    ASSERT_TRUE(q.rNotEOF());
    const QString guardada = q.rAsString(QStringLiteral("Configuracao")).trimmed();
    const QString chave = rUTILvalorINTERNO(ValorCHAVEmensagens);
    EXPECT_FALSE(chave.isEmpty());
    EXPECT_FALSE(guardada.contains(chave, Qt::CaseInsensitive));
    // What is read back is the key as the first station made it, every character kept.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(chave).hasMatch()) << chave.toStdString();
    q.rClose();
  }
  rLiberarESQUEMA();
  rDesconectarTODOSbancos();
}
