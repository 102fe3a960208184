/*
 * Builds the utility's window from a table of controls, fills its starting values from the
 * configuration file and decides who drives it. The first show hands the command line to
 * rStartUpDATE: ATUALIZAR runs the update button's slot, CORRIGIR checks the password and starts a
 * timer whose timeout runs the repair, and other words leave the window to the user. AutoCORRIGIR
 * marks the unattended run: closing and cancelling are then ignored and notices go to the memo and
 * the log. CANCEL is the flag the update job looks at between its steps.
 */
#include "repair/tfrmsaldrix.h"

#include "ui/caixas/boxes.h"
#include "core/estado/deferred.h"
#include "core/estado/fechar.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tquepasta.h"
#include "platform/paths.h"
#include "repair/ferramentas.h"
#include "repair/valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcSaldrix, "kovamar.saldrix")

namespace {

const QString TituloSALDRIX = QStringLiteral("Atualizar  o  sistema ( UpDATE ) .. Corrigir  arquivo  de  dados  FDB");
const QString TextoSENHAincorreta = QStringLiteral(
    "SENHA  INCORRETA .. SE  VOCE  NÃO  É  O  ADMINISTRADOR  DO  SISTEMA .. NÃO  USE  ESSE  "
    "UTILITÁRIO");

// An entry's starting value, the case it keeps, and the size its definition gave it
// (the form's layout keeps that size).
void preparar(TDigite* d, const QString& Valor, bool Maiusculas) {
  if (!Maiusculas) d->ME->CharCase = TME::ecNormal;
  d->ME->ClearVALUE = Valor;
  d->ME->setText(Valor);
  d->setFixedSize(d->size());
}

}  // namespace

// Only describes the controls, so it needs no form. Each row pairs a member pointer with a class,
// an object name and property values; rMontarFORMULARIO creates the widgets from it and sets the
// members, which are null until then.
FormularioDECLARADO TfrmSaldrix::rControles() {
  const auto entrada = [](TDigite* TfrmSaldrix::*Membro, const char* Nome, const char* Definicao) {
    return ControleDECLARADO{Membro, "TDigite", QString::fromLatin1(Nome), {}, {{"InfoDIGITE", Definicao}}};
  };
  const auto caixa = [](QCheckBox* TfrmSaldrix::*Membro, const char* Nome, const char* Texto, bool Marcada) {
    return ControleDECLARADO{
        Membro, "QCheckBox", QString::fromLatin1(Nome), {}, {{"text", Texto}, {"checked", Marcada}}};
  };
  const auto botao = [](QPushButton* TfrmSaldrix::*Membro, const char* Nome, const char* Texto) {
    return ControleDECLARADO{Membro, "QPushButton", QString::fromLatin1(Nome), {}, {{"text", Texto}}};
  };
  return {
      // The data folder: it must exist, and may be created.
      {&TfrmSaldrix::qpDirARQUIVO,
       "TQuePASTA",
       "qpDirARQUIVO",
       {},
       {{"InfoDIGITE", "Pasta  ou  unidade  do  arquivo  ;DirARQUIVO;C;92;0;"},
        {"PastaEXISTs", true},
        {"PastaCREATE", true}}},
      entrada(&TfrmSaldrix::dNomeARQUIVO, "dNomeARQUIVO", "Nome  do  arquivo;NomeARQUIVO;C;53;0;"),
      entrada(&TfrmSaldrix::dSENHA, "dSENHA", "Senha;SENHA;C;14;0;"),
      entrada(&TfrmSaldrix::dSEGUNDOs, "dSEGUNDOs", "corrigir  o  banco  de  dados;SEGUNDOs;N;19;0;"),
      entrada(&TfrmSaldrix::dSEGs, "dSEGs", "atualizar  a  extrutura;SEGs;N;13;0;"),
      caixa(&TfrmSaldrix::cbCorrigiDADOs, "cbCorrigiDADOs", "Corrigir  a  base  de  dados", true),
      caixa(&TfrmSaldrix::cbRodaMAIN, "cbRodaMAIN", "Atualizar  a  extrutura  da  base  de  dados", true),
      caixa(&TfrmSaldrix::cbFORCAR, "cbFORCAR", "Forçar( sobreescrever ) os  arquivos ( menos  os  dados )", false),
      botao(&TfrmSaldrix::sbCorrigirLOCAL, "sbCorrigirLOCAL", "Corrigir  local"),
      botao(&TfrmSaldrix::sbUpDATE, "sbUpDATE", "   Atualizar  o  sistema ( UpDATE )"),
      botao(&TfrmSaldrix::bbCANCEL, "bbCANCEL", "  Cancelar"),
      {&TfrmSaldrix::mMENSAGEM,
       "QPlainTextEdit",
       "mMENSAGEM",
       {},
       {{"readOnly", true},
        {"plainText",
         "1. ANTES  DE  EXECUTAR  ESSE  PROCEDIMENTO  FAÇA  UMA  COPIA   CONFIAVEL  DA  \n"
         "BASE  DE  DADOS\n"
         "\n"
         "2. FECHE  O  SISTEMA  EM  TODOS  OS  COMPUTADORES   ESTANDO  EM  REDE  OU  NÃO\n"
         "\n"
         "3.  PEÇA  SENHA  DE  AUTORIZAÇÃO  Talvory"}}},
      {{}, "QLabel", "lbTEMPO", {}, {{"text", "Tempo  em  segundos  para"}}},
  };
}

TfrmSaldrix::TfrmSaldrix(const QStringList& Args, QWidget* Pai) : QWidget(Pai), Argumentos(Args) {
  setObjectName(QStringLiteral("frmSaldrix"));
  setWindowTitle(TituloSALDRIX);
  // Must come before the lines below, which use the control members at once.
  rMontarFORMULARIO(this, rControles());
  qpDirARQUIVO->ME->CharCase = TME::ecNormal;
  qpDirARQUIVO->setFixedSize(qpDirARQUIVO->size());
  preparar(dNomeARQUIVO, QStringLiteral("fV2FDB.FDB"), false);
  preparar(dSENHA, QString(), false);
  preparar(dSEGUNDOs, QStringLiteral("90"), true);
  preparar(dSEGs, QStringLiteral("90"), true);
  // In milliseconds: 21 seconds pass between the CORRIGIR command and the repair. Single shot, so
  // that one command gives one repair.
  TimerAUTO.setInterval(21000);
  TimerAUTO.setSingleShot(true);
  connect(&TimerAUTO, &QTimer::timeout, this, &TfrmSaldrix::TimerAUTOTimer);
  connect(sbCorrigirLOCAL, &QPushButton::clicked, this, &TfrmSaldrix::sbCorrigirLOCALClick);
  connect(sbUpDATE, &QPushButton::clicked, this, &TfrmSaldrix::sbUpDATEClick);
  connect(bbCANCEL, &QPushButton::clicked, this, &TfrmSaldrix::bbCANCELClick);

  // The label's row in rControles has no member, so it is found by its object name; renaming it
  // there would leave this pointer null.
  auto* Tempo = findChild<QLabel*>(QStringLiteral("lbTEMPO"));
  auto* Grade = new QGridLayout;
  Grade->addWidget(qpDirARQUIVO, 0, 0, 1, 3);
  Grade->addWidget(dNomeARQUIVO, 1, 0, 1, 2);
  Grade->addWidget(dSENHA, 1, 2);
  Grade->addWidget(Tempo, 2, 0, 1, 3);
  Grade->addWidget(dSEGUNDOs, 3, 0);
  Grade->addWidget(dSEGs, 3, 1);
  auto* Caixas = new QVBoxLayout;
  Caixas->addWidget(cbCorrigiDADOs);
  Caixas->addWidget(cbRodaMAIN);
  Caixas->addWidget(cbFORCAR);
  Grade->addLayout(Caixas, 4, 0, 1, 3);
  auto* Botoes = new QHBoxLayout;
  Botoes->addWidget(sbCorrigirLOCAL);
  Botoes->addWidget(sbUpDATE);
  Botoes->addStretch();
  Botoes->addWidget(bbCANCEL);
  auto* Tudo = new QVBoxLayout(this);
  Tudo->addLayout(Grade);
  Tudo->addLayout(Botoes);
  // The only widget with a stretch factor here, so spare height goes to the memo.
  Tudo->addWidget(mMENSAGEM, 1);
  resize(640, 560);

  // Creation.
  AutoCORRIGIR = false;
  // The instructions are kept because the jobs overwrite the memo; rUpDATE puts them back when it
  // ends.
  MENSAGEM = mMENSAGEM->toPlainText();
  // The base folder is the one that holds the configuration file. It is set before the two folders
  // below, since both fall back on it.
  DirBASE = platform::withSlash(QFileInfo(rUTILarquivoINIsistema()).absolutePath());
  // The main server's data folder as the main program reads it; a base folder
  // without one keeps its "BDados" folder.
  const QString Dados = rPastaCONFIGURADA(QStringLiteral("SERVIDOR1"), QStringLiteral("DirDADOS"));
  qpDirARQUIVO->ME->ClearVALUE = Dados.isEmpty() ? DirBASE + QStringLiteral("BDados/") : Dados;
  qpDirARQUIVO->setClearVALUE(qpDirARQUIVO->ME->ClearVALUE);
  qpDirARQUIVO->ME->setText(qpDirARQUIVO->ME->ClearVALUE);
  DirTRAB = rPastaCONFIGURADA(QStringLiteral("SISTEMA"), QStringLiteral("DirTRAB"));
  if (DirTRAB.isEmpty()) DirTRAB = DirBASE;
}

QString TfrmSaldrix::rPastaCONFIGURADA(const QString& Secao, const QString& Chave) const {
  QString Valor;
  rUTILlerINIsistema(Secao, Chave, Valor);
  Valor = platform::normalisedPath(Valor.trimmed());
  // An unset key stays empty and does not pass through withSlash, so callers can test isEmpty to
  // choose their fallback.
  return Valor.isEmpty() ? QString() : platform::withSlash(Valor);
}

void TfrmSaldrix::rAVISO(const QString& TEXTO) {
  if (!AutoCORRIGIR) {
    rMenBIGaviso(TEXTO);
    return;
  }
  rMensagemMAIS(TEXTO);
  qCWarning(lcSaldrix).noquote() << TEXTO;
}

TfrmSaldrix::~TfrmSaldrix() {
  // A main program still busy with the structure update ends with the window. kill() returns at
  // once, so the wait gives the process up to 3 seconds to go before the QProcess member is
  // destroyed.
  if (Principal.state() != QProcess::NotRunning) {
    Principal.kill();
    Principal.waitForFinished(3000);
  }
}

QString TfrmSaldrix::rPastaDADOS() const {
  return platform::withSlash(platform::normalisedPath(qpDirARQUIVO->ME->text().trimmed()));
}
QString TfrmSaldrix::rNomeARQUIVO() const {
  const QString Nome = dNomeARQUIVO->ME->text().trimmed();
  return Nome.isEmpty() ? QStringLiteral("fV2FDB.FDB") : Nome;
}
// toInt gives 0 for an empty or non-numeric text, and the minimum turns that and negatives into 1:
// "90" gives 90, "" gives 1, "-5" gives 1.
qint32 TfrmSaldrix::rSEGUNDOs() const { return qMax(1, dSEGUNDOs->ME->text().trimmed().toInt()); }
qint32 TfrmSaldrix::rSEGs() const { return qMax(1, dSEGs->ME->text().trimmed().toInt()); }

void TfrmSaldrix::showEvent(QShowEvent* Evento) {
  QWidget::showEvent(Evento);
  // A window can be shown many times, but the command line is acted on once; a second show must
  // not start another update or repair.
  if (MostrouSENHA) return;
  MostrouSENHA = true;
  if (!frmUTIL) TfrmUTIL::criar();
  dSENHA->setCHARsPASSword(QLatin1Char('*'));
  dSEGUNDOs->rSetFOCUS();
  rUTILdispararMETODO(TIPOprocedureMETHOD(this, [this] { rStartUpDATE(); }));
}

void TfrmSaldrix::closeEvent(QCloseEvent* Evento) {
  // During the unattended run the window refuses to close, in line with bbCANCELClick and
  // sbUpDATEClick, which return at once under the same flag.
  if (AutoCORRIGIR)
    Evento->ignore();
  else
    Evento->accept();
}

void TfrmSaldrix::rGetDirEXE(const QString&) {
  // The program folder holds the main program and the tools here; the Windows
  // folders the name might be looked for in map to it.
  DirBASE = platform::withSlash(QFileInfo(rUTILarquivoINIsistema()).absolutePath());
  // The setting is read twice on purpose of form: rSALDRIXpastaEXE gets it as written, while
  // DirTRAB gets it normalised and with its final slash.
  QString Trabalho;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("DirTRAB"), Trabalho);
  PastaEXE = rSALDRIXpastaEXE(Trabalho);
  DirTRAB = rPastaCONFIGURADA(QStringLiteral("SISTEMA"), QStringLiteral("DirTRAB"));
  if (DirTRAB.isEmpty()) DirTRAB = DirBASE;
}

// The update installs into the base folder, not into DirTRAB. The value ends in "/", so relative
// names are appended to it directly.
QString TfrmSaldrix::rPastaTRABALHO() const { return DirBASE; }

void TfrmSaldrix::rMensagemLOCAL(qint32 FontSIZE, const QString& TEXTO) {
  QFont Fonte = mMENSAGEM->font();
  Fonte.setPointSize(FontSIZE);
  mMENSAGEM->setFont(Fonte);
  // Replaces the whole memo, including lines added by rMensagemMAIS, and the font size applies to
  // all of its text. repaint draws at once, without waiting for the event loop that a running job
  // holds up.
  mMENSAGEM->setPlainText(TEXTO);
  mMENSAGEM->repaint();
}

void TfrmSaldrix::rMensagemMAIS(const QString& TEXTO) {
  mMENSAGEM->appendPlainText(TEXTO);
  mMENSAGEM->repaint();
}

bool TfrmSaldrix::rSenhaCONFERE() {
  if (rSALDRIXsenhaCONFERE(dSENHA->ME->text())) return true;
  rMenBIGaviso(TextoSENHAincorreta);
  return false;
}

void TfrmSaldrix::rStartUpDATE() {
  // value() gives an empty string for an argument that is absent, so a start without arguments
  // matches neither word and the window waits for its buttons.
  const QString Palavra = Argumentos.value(0);
  if (Palavra == QLatin1String("ATUALIZAR")) {
    dSENHA->ME->setText(Argumentos.value(1));
    sbUpDATEClick();
  } else if (Palavra == QLatin1String("CORRIGIR")) {
    dSENHA->ME->setText(Argumentos.value(1));
    // An unattended repair needs the maintenance password as much as the buttons do;
    // nobody is there to close a box.
    if (!rSALDRIXsenhaCONFERE(dSENHA->ME->text())) {
      rMensagemMAIS(TextoSENHAincorreta);
      qCWarning(lcSaldrix).noquote() << TextoSENHAincorreta;
      // The exit code is how the starter of an unattended run learns that the password was
      // refused, so it is set before the close is requested.
      rSALDRIXsetCodigoSAIDA(1);
      rUTILfecharSISTEMA();
      return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{sbCorrigirLOCAL, qpDirARQUIVO, dNomeARQUIVO, dSEGUNDOs, sbUpDATE,
                                                      bbCANCEL, dSENHA, dSEGs})
      w->setEnabled(false);
    // The timeout is delivered by the event loop, after this method has returned, so AutoCORRIGIR
    // is already set when the repair begins.
    TimerAUTO.start();
    AutoCORRIGIR = true;
  }
}

void TfrmSaldrix::TimerAUTOTimer() {
  TimerAUTO.stop();
  // No password is checked here: rStartUpDATE did so before it started the timer.
  rCorrigirLOCALclick();
  // The run ends by itself: its last word goes to the memo and the log, not to a box.
  rAVISO(QStringLiteral("TODOS  OS  ARQUIVOS  FORAM  VERIFICADOS / ATUALIZADOS .. O  SISTEMA  SERÁ  FINALIZADO"));
}

void TfrmSaldrix::bbCANCELClick() {
  if (AutoCORRIGIR) return;
  // Stops nothing by itself. rBaixarARQUIVO looks at the flag on entry, so a file whose
  // replacement has begun is not left half swapped; sbUpDATEClick clears it for the next run.
  CANCEL = true;
  rMensagemLOCAL(20, QStringLiteral("PROCEDIMENTO  CANCELADO !!!"));
}
