// The splash: pictures drawn from the splash folder, never shown with "OCULTAR", and the
// schema pass's progress.
#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "app/tft.h"
#include "screens/instalar.h"
#include "screens/tfrmsplash.h"
#include "tests/screens/telas_fixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QTimer>

namespace {

class SplashTest : public TelasTest {
protected:
  void TearDown() override {
    rFecharSPLASH();
    TelasTest::TearDown();
  }
  // A picture of that width in the folder.
  static QString figura(const QString& pasta, const QString& nome, int largura) {
    QDir().mkpath(pasta);
    QImage i(largura, 40, QImage::Format_RGB32);
    i.fill(Qt::darkCyan);
    const QString f = pasta + nome;
    EXPECT_TRUE(i.save(f, "JPG")) << f.toStdString();
    return f;
  }
};

}  // namespace

// The folder is found whatever its letter case; with one picture that picture is
// shown, centred and borderless; with "OCULTAR" the form is made but never shown.
TEST_F(SplashTest, OnePictureIsShownUnlessHidden) {
  EXPECT_EQ(rPastaSPLASH(), QString());
  const QString pasta = DirSYS + QStringLiteral("BitMaps/LogoTipo/SPLASH/");
  const QString unica = figura(pasta, QStringLiteral("capa.jpg"), 90);
  ASSERT_EQ(QDir(rPastaSPLASH()).canonicalPath(), QDir(pasta).canonicalPath());

  rExibirSPLASH(rPastaSPLASH(), true);
  ASSERT_TRUE(frmSplash);
  EXPECT_FALSE(frmSplash->isVisible());
  EXPECT_EQ(frmSplash->ArquivoEXIBIDO, unica);

  rFecharSPLASH();
  EXPECT_FALSE(frmSplash);
  for (int i = 0; i < 5; ++i) {
    rExibirSPLASH(rPastaSPLASH(), false);
    ASSERT_TRUE(frmSplash->isVisible());
    EXPECT_EQ(frmSplash->ArquivoEXIBIDO, unica);
  }
  EXPECT_EQ(frmSplash->SplashRodavo2->pixmap().width(), 90);
  EXPECT_TRUE(frmSplash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(frmSplash->ERRO->isVisible());
}

// Three pictures are each drawn over many starts; a hidden one or another kind of file
// never is. No folder at all gives an empty picture.
TEST_F(SplashTest, PicturesAreDrawnAtRandomAndHiddenFilesLeftOut) {
  const QString pasta = DirSYS + PastaSPLASH;
  const QStringList esperadas = {figura(pasta, "a.JPG", 10), figura(pasta, "b.JPG", 20), figura(pasta, "c.jpg", 30)};
  figura(pasta, ".oculta.JPG", 40);
  figura(pasta, "outra.png", 50);
  QSet<QString> vistas;
  for (int i = 0; i < 60; ++i) {
    rExibirSPLASH(pasta, true);
    vistas.insert(frmSplash->ArquivoEXIBIDO);
  }
  EXPECT_EQ(vistas, QSet<QString>(esperadas.begin(), esperadas.end()));

  QStringList todas;
  rListaARQUIVOS(pasta, QStringLiteral("*.JPG"), todas, false, true);
  EXPECT_TRUE(todas.contains(QStringLiteral(".oculta.JPG"))) << todas.join(' ').toStdString();
  rListaARQUIVOS(DirSYS + QStringLiteral("nada/"), QStringLiteral("*.JPG"), todas, true, true);
  EXPECT_TRUE(todas.isEmpty());

  rFecharSPLASH();
  rExibirSPLASH(QString(), true);
  EXPECT_TRUE(frmSplash->SplashRodavo2->pixmap().isNull());
  EXPECT_EQ(frmSplash->ArquivoEXIBIDO, QString());
}

// The schema pass writes its progress on the splash without running the event loop: a
// call queued meanwhile (a timer, a queued signal) runs after the pass, outside the
// transaction that holds the tables being made, so its writes are its own.
TEST_F(SplashTest, NoQueuedCallRunsInsideTheSchemaPass) {
  usarBANCO();
  if (HasFatalFailure()) return;
  QList<DeclaracaoTABELA> declaracoes;
  for (const char* t : {"fColor", "fConfig"}) {
    DeclaracaoTABELA d = *rDeclaracaoTABELA(QString::fromLatin1(t));
    d.ForceCREATE = true;
    declaracoes << d;
  }
  rExibirSPLASH(QString(), false);
  ASSERT_TRUE(frmSplash->isVisible());
  qint32 rodadas = 0;
  bool dentroDEtransacao = false;
  const auto gravar = [&] {
    ++rodadas;
    dentroDEtransacao = dentroDEtransacao || rEmTRANSACAO(rNomeCONEXAO(1));
    sql(QStringLiteral("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL) VALUES ('FILA')"));
  };
  rGanchosSISTEMA().ProgressoESQUEMA = [&](qint32 n, qint32 Total) {
    // Queued while the first table's work is open.
    if (n == 2) {
      QMetaObject::invokeMethod(qApp, gravar, Qt::QueuedConnection);
      QTimer::singleShot(0, qApp, gravar);
    }
    rProgressoSPLASH(n, Total);
  };
  rCriarESQUEMA(declaracoes);
  rGanchosSISTEMA().ProgressoESQUEMA = nullptr;
  EXPECT_EQ(rodadas, 0);
  EXPECT_EQ(frmSplash->lbPROGRESSO->text(), QStringLiteral("Verificando / criando  as  tabelas ..  2  de  2"));
  EXPECT_TRUE(frmSplash->pbPROGRESSO->isVisible());
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN ('FCOLOR', "
                                  "'FCONFIG')")),
            QStringList{"2"});

  for (int i = 0; i < 20 && rodadas < 2; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(rodadas, 2);
  EXPECT_FALSE(dentroDEtransacao);
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FSENHA WHERE IDENTIFICADORUNIVERSAL = 'FILA'")),
            QStringList{"2"});
  rLiberarESQUEMA();
}

// A long import's rows are written after the table count, through the hook the screens
// install, and the next table's count replaces them.
TEST_F(SplashTest, TheRowsOfATableComingInAreWrittenAfterTheTableCount) {
  rInstalarTELAS();
  const GanchosSISTEMA& g = rGanchosSISTEMA();
  ASSERT_TRUE(g.ProgressoESQUEMA && g.ProgressoLINHAS);
  rExibirSPLASH(QString(), false);
  ASSERT_TRUE(frmSplash->isVisible());
  g.ProgressoESQUEMA(25, 130);
  g.ProgressoLINHAS(QStringLiteral("fPedi"), 2000, 200000);
  EXPECT_EQ(frmSplash->lbPROGRESSO->text(),
            QStringLiteral("Verificando / criando  as  tabelas ..  25  de  130 ..  fPedi  2000  de  200000  linhas"));
  EXPECT_EQ(frmSplash->pbPROGRESSO->value(), 25);
  g.ProgressoESQUEMA(26, 130);
  EXPECT_EQ(frmSplash->lbPROGRESSO->text(), QStringLiteral("Verificando / criando  as  tabelas ..  26  de  130"));
  rGanchosSISTEMA() = GanchosSISTEMA{};
  rGanchosEMPRESA() = GanchosEMPRESA{};
}

// An older file's rows are written while they are read, before they go in; the longest
// text is shown whole, over the bar, within the splash.
TEST_F(SplashTest, TheRowsOfAFileBeingReadAreWrittenWholeOverTheBar) {
  rInstalarTELAS();
  const GanchosSISTEMA& g = rGanchosSISTEMA();
  ASSERT_TRUE(g.ProgressoLEITURA);
  rExibirSPLASH(QString(), false);
  ASSERT_TRUE(frmSplash->isVisible());
  g.ProgressoESQUEMA(125, 130);
  g.ProgressoLEITURA(QStringLiteral("fEquipeDESMONTAped"), 133000, 200000);
  QLabel* l = frmSplash->lbPROGRESSO;
  EXPECT_EQ(l->text(),
            QStringLiteral("Verificando / criando  as  tabelas ..  125  de  130 ..  fEquipeDESMONTAped  lendo  "
                           "133000  de  200000  linhas"));
  for (int passo = 0; passo < 2; ++passo) {
    if (passo == 1) g.ProgressoLINHAS(QStringLiteral("fEquipeDESMONTAped"), 200000, 200000);
    const QRect dentro = l->contentsRect();
    const QRect precisa = l->fontMetrics().boundingRect(dentro, Qt::AlignCenter | Qt::TextWordWrap, l->text());
    EXPECT_TRUE(dentro.contains(precisa)) << l->text().toStdString();
    EXPECT_TRUE(frmSplash->rect().contains(l->geometry()));
    EXPECT_LE(l->geometry().bottom(), frmSplash->pbPROGRESSO->geometry().top());
  }
  rGanchosSISTEMA() = GanchosSISTEMA{};
  rGanchosEMPRESA() = GanchosEMPRESA{};
}
