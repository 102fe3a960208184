/*
 * Makes the start-up's splash, puts a randomly drawn picture on it and writes the progress of the
 * table checks over that picture. The free functions share one form, frmSplash: rExibirSPLASH
 * makes it, rFecharSPLASH frees it, and the progress functions also run without it.
 * rProgressoSPLASH stores the table count in the form and the two row functions read it back, so
 * it has to run first for each table.
 */
#include "screens/tfrmsplash.h"

#include "app/frmmain.h"
#include "core/arquivos/arquivos.h"
#include "core/arquivos/logotipos.h"
#include "core/estado/state.h"
#include "entry/formulario.h"
#include "platform/paths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QThread>

#include <algorithm>

FormularioDECLARADO TfrmSplash::rControles() {
  const PropriedadesCONTROLE imagem{{"alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignCenter))},
                                    {"scaledContents", true}};
  return {
      {&TfrmSplash::ERRO,
       "QLabel",
       "ERRO",
       {0, 0, 520, 340},
       imagem + PropriedadesCONTROLE{{"enabled", false}, {"visible", false}}},
      {&TfrmSplash::SplashRodavo2,
       "QLabel",
       "SplashRodavo2",
       {0, 0, 520, 340},
       imagem + PropriedadesCONTROLE{{"cursor", QVariant::fromValue(QCursor(Qt::WaitCursor))}}},
  };
}

TfrmSplash::TfrmSplash(QWidget* Dono) : QDialog(Dono, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  // The form is still hidden, so Qt holds the resize event back until it is about to be shown.
  // resizeEvent uses labels that do not exist yet at this point.
  resize(520, 340);
  rMontarFORMULARIO(this, rControles());
  // Without a picture the splash still says what is starting.
  SplashRodavo2->setText(TituloAPLICACAOsys);
  QFont Fonte = SplashRodavo2->font();
  Fonte.setPointSize(16);
  Fonte.setBold(true);
  SplashRodavo2->setFont(Fonte);
  setStyleSheet(QStringLiteral("TfrmSplash { border: 1px solid #5a6a7a; background: #f4f6f8; }"));
  lbPROGRESSO = new QLabel(this);
  lbPROGRESSO->setObjectName(QStringLiteral("lbPROGRESSO"));
  lbPROGRESSO->setAlignment(Qt::AlignCenter);
  lbPROGRESSO->setWordWrap(true);
  lbPROGRESSO->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 210); padding: 2px;"));
  lbPROGRESSO->hide();
  pbPROGRESSO = new QProgressBar(this);
  pbPROGRESSO->setObjectName(QStringLiteral("pbPROGRESSO"));
  pbPROGRESSO->setTextVisible(false);
  pbPROGRESSO->hide();
  rPosicionarPROGRESSO();
}

// Works upwards from the bottom edge. On the 520 x 340 form the bar starts at y 310; a one-line
// text, 22 high, starts at 340 - 22 - 22 - 12 = 284 and ends at 306, 4 pixels above the bar. A
// longer text grows upwards.
void TfrmSplash::rPosicionarPROGRESSO() {
  const int Altura = 22;
  const int Texto = std::max(Altura, lbPROGRESSO->heightForWidth(width() - 16));
  lbPROGRESSO->setGeometry(8, height() - Altura - Texto - 12, width() - 16, Texto);
  pbPROGRESSO->setGeometry(8, height() - Altura - 8, width() - 16, Altura - 6);
}

void TfrmSplash::resizeEvent(QResizeEvent* Evento) {
  QDialog::resizeEvent(Evento);
  ERRO->setGeometry(rect());
  SplashRodavo2->setGeometry(rect());
  rPosicionarPROGRESSO();
}

void TfrmSplash::rCentralizar() {
  QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!tela) return;
  QRect r = frameGeometry();
  r.moveCenter(tela->availableGeometry().center());
  move(r.topLeft());
}

void TfrmSplash::rShowERRO() {
  SplashRodavo2->setVisible(false);
  ERRO->setEnabled(true);
  ERRO->setVisible(true);
  // About 0.4 seconds in all, during which the caller waits. Unlike the progress functions, this
  // runs pending events in each round.
  for (int i = 0; i < 4; ++i) {
    ERRO->repaint();
    QCoreApplication::processEvents();
    QThread::msleep(99);
  }
}

void rListaARQUIVOS(const QString& Pasta, const QString& Mascara, QStringList& Lista, bool ComPATH, bool ComOCULTOs) {
  Lista.clear();
  if (Pasta.trimmed().isEmpty()) return;
  rUTILlistarARQUIVOsTIPO(Pasta, Mascara, ComOCULTOs, Lista);
  if (!ComPATH) return;
  const QString pasta = platform::withSlash(platform::normalisedPath(Pasta));
  for (QString& nome : Lista) nome.prepend(pasta);
}

QString rPastaSPLASH() { return rUTILcaminhoEXISTENTE(DirSYS, PastaSPLASH); }

void rExibirSPLASH(const QString& Pasta, bool Ocultar) {
  if (!frmSplash) frmSplash = new TfrmSplash;
  TfrmSplash* s = frmSplash;
  if (!Pasta.isEmpty() && rUTILpastaEXISTE(Pasta)) {
    QStringList figuras;
    rListaARQUIVOS(Pasta, QStringLiteral("*.JPG"), figuras, true, false);
    if (!figuras.isEmpty()) {
      // The upper limit is excluded: three pictures give 0, 1 or 2. The limit must be above zero,
      // hence the test for an empty list.
      const QString escolhida = figuras.at(QRandomGenerator::global()->bounded(qsizetype(figuras.size())));
      QPixmap figura;
      // A file that cannot be loaded changes nothing: text, picture and ArquivoEXIBIDO keep their
      // earlier values.
      if (figura.load(escolhida)) {
        s->SplashRodavo2->setText(QString());
        s->SplashRodavo2->setPixmap(figura);
        s->ArquivoEXIBIDO = escolhida;
      }
    }
  }
  if (Ocultar) return;
  s->rCentralizar();
  s->show();
  s->raise();
  s->SplashRodavo2->repaint();
  // Mapped and drawn now, not when the start-up next reaches the event loop.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void rExibirSPLASH(const QString& Pasta) {
  // Without an argument value(1) is an empty string, so the splash is shown. The comparison minds
  // the letter case.
  rExibirSPLASH(Pasta, QCoreApplication::arguments().value(1) == QStringLiteral("OCULTAR"));
}

namespace {

void escreverPROGRESSO(const QString& Texto, qint32 n, qint32 Total) {
  if (frmSplash && frmSplash->isVisible()) {
    frmSplash->lbPROGRESSO->setText(Texto);
    // Has to follow setText, since the label's height depends on the words it holds.
    frmSplash->rPosicionarPROGRESSO();
    // A range of 0 to 0 would turn the bar into Qt's busy indicator, so the maximum is at least 1.
    frmSplash->pbPROGRESSO->setRange(0, qMax(1, Total));
    frmSplash->pbPROGRESSO->setValue(n);
    frmSplash->lbPROGRESSO->show();
    frmSplash->pbPROGRESSO->show();
    frmSplash->lbPROGRESSO->raise();
    frmSplash->pbPROGRESSO->raise();
  }
  // Painted here and now, without running the event loop: the tables are made inside
  // one open transaction, and a timer or a queued call run from here would write into it.
  for (QWidget* janela : QApplication::topLevelWidgets())
    if (janela->isVisible()) janela->repaint();
}

QString textoTABELAS(qint32 n, qint32 Total) {
  return QStringLiteral("Verificando / criando  as  tabelas ..  %1  de  %2").arg(n).arg(Total);
}

}  // namespace

void rProgressoSPLASH(qint32 n, qint32 Total) {
  if (frmSplash) {
    frmSplash->TabelaPROGRESSO = n;
    frmSplash->TabelasPROGRESSO = Total;
  }
  escreverPROGRESSO(textoTABELAS(n, Total), n, Total);
}

// Only the text follows the rows; the bar stays on the stored table count. With table 12 of 80
// stored, row 500 of 2000 changes the words and leaves the bar at 12.
void rProgressoLINHASsplash(const QString& Tabela, qint64 Linhas, qint64 Total) {
  const qint32 n = frmSplash ? frmSplash->TabelaPROGRESSO : 0;
  const qint32 tabelas = frmSplash ? frmSplash->TabelasPROGRESSO : 0;
  escreverPROGRESSO(
      textoTABELAS(n, tabelas) + QStringLiteral(" ..  %1  %2  de  %3  linhas").arg(Tabela).arg(Linhas).arg(Total), n,
      tabelas);
}

void rProgressoLEITURAsplash(const QString& Tabela, qint64 Lidas, qint64 Total) {
  const qint32 n = frmSplash ? frmSplash->TabelaPROGRESSO : 0;
  const qint32 tabelas = frmSplash ? frmSplash->TabelasPROGRESSO : 0;
  escreverPROGRESSO(
      textoTABELAS(n, tabelas) + QStringLiteral(" ..  %1  lendo  %2  de  %3  linhas").arg(Tabela).arg(Lidas).arg(Total),
      n, tabelas);
}

void rFecharSPLASH() {
  if (!frmSplash) return;
  frmSplash->close();
  // Deleting the form also clears the QPointer, so later progress calls find no splash and
  // rExibirSPLASH can make a new one.
  delete frmSplash.data();
}
