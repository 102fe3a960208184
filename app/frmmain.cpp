/*
 * Builds and runs the program's main window and the hidden menu form beside it. The constructor
 * first makes the widgets, then runs the start checks; the heavy start-up waits for
 * rInterrupcaoCREATE, reached from a resize or a timer tick and let through once. Changes of
 * picture or company panel go through dimensionar, which sizes everything from the logo and then
 * has rDentroDATELA pull the window back onto the screen. Flags carry the state between these
 * steps: Criando_, Encerrado_, Destruido_ and Ajustando_ stop repeated or nested runs. Closing and
 * destruction both end in FormDestroy, which works only the first time.
 */
#include "app/frmmain.h"

#include "core/sistema/falhas.h"
#include "app/configuracao.h"
#include "app/ganchos.h"
#include "app/iniciar.h"
#include "app/menuprincipal.h"
#include "core/arquivos/arquivos.h"
#include "ui/caixas/boxes.h"
#include "core/texto/convert.h"
#include "core/catalogo/datasets.h"
#include "core/estado/fechar.h"
#include "core/mensagens/caixas.h"
#include "ui/impressao/impressoras.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/instancia.h"
#include "core/texto/lists.h"
#include "core/texto/nomes.h"
#include "core/arquivos/pastas.h"
#include "core/sistema/programas.h"
#include "ui/controles/telas.h"
#include "core/sistema/programasnomes.h"
#include "core/estado/state.h"
#include "core/arquivos/subpastas.h"
#include "core/texto/textcase.h"
#include "platform/endpoint.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/programend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int LarguraPMENU = 180;
// The timer starts with this interval, so the first tick can run the start-up if no resize did;
// rInterrupcaoCREATE then changes it to IntervaloNORMAL.
constexpr int IntervaloINICIAL = 12000;
constexpr int IntervaloNORMAL = 45000;

// Gives the full screen area, taskbar included. The 1024 x 768 fallback keeps the position sums
// usable when Qt reports no screen at all.
QRect telaDE(const QWidget* w) {
  const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

// The program's icon, drawn: no resource file to lose.
QIcon iconePROGRAMA() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setBrush(QColor(0x1f, 0x4e, 0x8c));
  pintor.setPen(Qt::NoPen);
  pintor.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  pintor.setPen(Qt::white);
  QFont f = pintor.font();
  f.setBold(true);
  f.setPixelSize(22);
  pintor.setFont(f);
  pintor.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("K"));
  return QIcon(p);
}

// The picture shown while the installation has none of its own in its logo folder.
QPixmap logoPADRAO() {
  QPixmap p(420, 236);
  QLinearGradient fundo(0, 0, 0, p.height());
  fundo.setColorAt(0, QColor(0x2b, 0x5f, 0xa6));
  fundo.setColorAt(1, QColor(0x14, 0x33, 0x5e));
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.fillRect(p.rect(), fundo);
  pintor.setPen(Qt::white);
  QFont f = pintor.font();
  f.setBold(true);
  f.setPixelSize(46);
  pintor.setFont(f);
  pintor.drawText(QRect(0, 40, p.width(), 70), Qt::AlignCenter, QStringLiteral("Kovamar"));
  f.setBold(false);
  f.setPixelSize(17);
  pintor.setFont(f);
  pintor.drawText(QRect(0, 118, p.width(), 30), Qt::AlignCenter, TituloAPLICACAOsys);
  f.setPixelSize(13);
  pintor.setFont(f);
  pintor.setPen(QColor(0xd0, 0xdc, 0xee));
  pintor.drawText(QRect(0, 186, p.width(), 24), Qt::AlignCenter, TituloMAINsys);
  return p;
}

}  // namespace

// The drive letter plays no part in the name: C:/Quintara07/ gives the three characters "07/", the
// digits "07" and so E07NomeYDoZSemaforo, and the same folder on D: gives the same name.
QString rSemaforoSISTEMA(const QString& PastaPROGRAMA) {
  const QString trecho = rUTILtrechoAPOS(platform::normalisedPath(PastaPROGRAMA), QStringLiteral(":/Quintara"), 3);
  return QStringLiteral("E") + rUTILsoNUMEROs(trecho) + QStringLiteral("NomeYDoZSemaforo");
}

// ---------------------------------------------------------------------------

TfrmMENU::TfrmMENU(QMenuBar* MainMenu, QWidget* Dono) : QWidget(Dono, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmMENU"));
  setWindowTitle(QStringLiteral("Locação  e  eventos"));
  mEMPRESA = new QPlainTextEdit(this);
  mEMPRESA->setObjectName(QStringLiteral("mEMPRESA"));
  mEMPRESA->setHidden(true);
  setHidden(true);
  // The whole start-up runs inside this constructor, before the menu hook. Until it returns,
  // TfrmMAIN::frmMENU is still null, so code called from here must not count on it.
  rStartSYScomSPLASH();
  rRodarGANCHO(rGanchosSISTEMA().CriarMainMENU, QStringLiteral("menu principal"), MainMenu);
}

// QRect::right() is the last column inside the rectangle, hence the two +1. On a screen 1920 wide,
// a main window at 1000 and 600 wide puts a menu of 400 at 1600; it would end at 2000, past 1920,
// so it goes to 1000 - 400 = 600. Ajustando_ is needed because move() comes back here through
// moveEvent.
void TfrmMENU::rAoLADOdoMAIN() {
  auto* principal = qobject_cast<QWidget*>(parent());
  if (!principal || Ajustando_) return;
  Ajustando_ = true;
  const QRect tela = telaDE(principal);
  const QRect p = principal->frameGeometry();
  int left = p.right() + 1;
  if (left + frameGeometry().width() > tela.right() + 1) left = p.left() - frameGeometry().width();
  resize(width(), p.height());
  move(left, p.top());
  Ajustando_ = false;
}

void TfrmMENU::moveEvent(QMoveEvent* Evento) {
  QWidget::moveEvent(Evento);
  rAoLADOdoMAIN();
}

// When this form becomes active the main window is raised first and the form after it, so both
// come forward and the form stays on top.
void TfrmMENU::changeEvent(QEvent* Evento) {
  QWidget::changeEvent(Evento);
  if (Evento->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (auto* principal = qobject_cast<QWidget*>(parent())) principal->raise();
  raise();
}

// ---------------------------------------------------------------------------

TfrmMAIN::TfrmMAIN(const QStringList& Argumentos, QWidget* Dono)
    : QMainWindow(Dono),
      InterrupcaoMAIN(
          IntervaloINICIAL, [this] { InterrupcaoMAINTimer(); }, this) {
  // The widgets must exist before FormCreate, which takes the window icon for the tray and
  // connects events that reach the popup menu.
  criarPARTES();
  FormCreate(Argumentos);
}

TfrmMAIN::~TfrmMAIN() {
  FormDestroy();
  if (frmMAIN == this) frmMAIN = nullptr;
}

void TfrmMAIN::criarPARTES() {
  setObjectName(QStringLiteral("frmMAIN"));
  setWindowTitle(TituloMAINsys);
  // With CustomizeWindowHint only the listed parts appear, so the title bar has no minimise or
  // maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(iconePROGRAMA());

  // This widget has no layout: dimensionar places the panels in it by hand, and a new panel must
  // be given its place there.
  auto* centro = new QWidget(this);
  setCentralWidget(centro);

  pLogoTIPO = new QFrame(centro);
  pLogoTIPO->setObjectName(QStringLiteral("pLogoTIPO"));
  pLogoTIPO->setFrameShape(QFrame::StyledPanel);
  iLogoTIPO = new QLabel(pLogoTIPO);
  iLogoTIPO->setObjectName(QStringLiteral("iLogoTIPO"));
  iLogoTIPO->move(2, 2);
  // Mouse events on the logo go through eventFilter, which lets the user drag the window by its
  // picture.
  iLogoTIPO->installEventFilter(this);
  // The two flat buttons over the logo.
  auto botao = [this](const char* nome, const QString& dica, QStyle::StandardPixmap icone, void (TfrmMAIN::*clique)()) {
    auto* b = new QToolButton(pLogoTIPO);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoRaise(true);
    b->setToolTip(dica);
    b->setIcon(style()->standardIcon(icone));
    b->resize(18, 18);
    connect(b, &QToolButton::clicked, this, clique);
    return b;
  };
  sbSair = botao("sbSair", QStringLiteral("Ocultar"), QStyle::SP_TitleBarCloseButton, &TfrmMAIN::sbSairClick);
  sbNext = botao("sbNext", QStringLiteral("Proxima imagem"), QStyle::SP_ArrowRight, &TfrmMAIN::sbNextClick);
  sbNext->move(2, 0);

  pMENU = new QFrame(centro);
  pMENU->setObjectName(QStringLiteral("pMENU"));
  mEMPRESA = new QPlainTextEdit(pMENU);
  mEMPRESA->setObjectName(QStringLiteral("mEMPRESA"));
  mEMPRESA->setReadOnly(true);
  mEMPRESA->setFrameShape(QFrame::NoFrame);
  mEMPRESA->setHidden(true);
  // The filter goes on after the hide above. In the other order that hide would call dimensionar
  // while pMenuCUPOM is still null.
  mEMPRESA->installEventFilter(this);

  pMenuCUPOM = new QFrame(centro);
  pMenuCUPOM->setObjectName(QStringLiteral("pMenuCUPOM"));
  tbMenuCUPOM = new QToolBar(pMenuCUPOM);
  mbMenuCUPOM = new QMenuBar(pMenuCUPOM);
  mbMenuCUPOM->setNativeMenuBar(false);
  const char* acoes[][2] = {{"cadVENDAs", "Vendas"},       {"cadCLIENTEs", "Clientes"},
                            {"cadFORNEc", "Fornecedores"}, {"cadTRANSp", "Transportadoras"},
                            {"cadEQUIPE", "Equipe"},       {"cadVENDEd", "Vendedores"},
                            {"cadEMPRESA", "Empresa"},     {"relCOMISSAO", "Comissões"},
                            {"relVENDAs", "Vendas"},       {"relFecharCAIXA", "Fechar caixa"}};
  for (const auto& a : acoes) {
    auto* acao = new QAction(QString::fromUtf8(a[1]), this);
    acao->setObjectName(QString::fromLatin1(a[0]));
    connect(acao, &QAction::triggered, this, &TfrmMAIN::rActionMENUexecute);
    amMenuCUPOM.append(acao);
    tbMenuCUPOM->addAction(acao);
  }
  pMenuCUPOM->resize(400, 40);

  MainMenu = menuBar();
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  MainMenu->setNativeMenuBar(false);

  PopupMenuIco = new QMenu(this);
  PopupMenuIco->setObjectName(QStringLiteral("PopupMenuIco"));
  AbrirRestaurar = PopupMenuIco->addAction(QStringLiteral("Abrir / Restaurar"));
  AbrirRestaurar->setObjectName(QStringLiteral("AbrirRestaurar"));
  Ocultar = PopupMenuIco->addAction(QStringLiteral("Ocultar"));
  Ocultar->setObjectName(QStringLiteral("Ocultar"));
  PopupMenuIco->addSeparator();
  Fechar = PopupMenuIco->addAction(QStringLiteral("Fechar"));
  Fechar->setObjectName(QStringLiteral("Fechar"));
  connect(AbrirRestaurar, &QAction::triggered, this, &TfrmMAIN::AbrirRestaurarClick);
  connect(Ocultar, &QAction::triggered, this, &TfrmMAIN::OcultarClick);
  connect(Fechar, &QAction::triggered, this, &TfrmMAIN::FecharClick);

  // The window takes its size from its contents, so the user cannot resize it and the fixed size
  // that dimensionar gives the central widget decides. Loading the logo comes last because
  // dimensionar touches every panel made above.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  rCarregarLOGO();
}

// Translates Qt's activation reasons into the mouse codes that WMUser tests. A plain click, and
// any reason not named, arrives as a left press.
void TfrmMAIN::criarICONE() {
  IconeBANDEJA = new QSystemTrayIcon(windowIcon(), this);
  IconeBANDEJA->setObjectName(QStringLiteral("IconeBANDEJA"));
  IconeBANDEJA->setToolTip(DicaBANDEJAsys.left(128));
  connect(IconeBANDEJA, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
    switch (r) {
    case QSystemTrayIcon::Context: WMUser(IconeBANDEJAid, MouseDIREITOdesce); break;
    case QSystemTrayIcon::DoubleClick: WMUser(IconeBANDEJAid, MouseESQUERDOduplo); break;
    case QSystemTrayIcon::MiddleClick: WMUser(IconeBANDEJAid, MouseMEIOdesce); break;
    default: WMUser(IconeBANDEJAid, MouseESQUERDOdesce); break;
    }
  });
  // Without a tray the program runs all the same.
  if (QSystemTrayIcon::isSystemTrayAvailable()) IconeBANDEJA->show();
}

void TfrmMAIN::FormCreate(const QStringList& Argumentos) {
  // A copy that restarts this one asked for the restart: let it finish first.
  const QString ini = rArquivoINIprograma();
  QString valor;
  rUTILlerINI(ini, SecaoSISTEMA, QStringLiteral("RESETEXE"), valor);
  if (valor.trimmed() == QStringLiteral("S")) {
    // The mark is cleared before the pause, so one request delays one start only.
    rUTILgravarINI(ini, SecaoSISTEMA, QStringLiteral("RESETEXE"), QStringLiteral("N"), true);
    rUTILpausa(1234);
  }

  // The check closes this copy's own window when another copy runs: nothing of this
  // copy is saved then, and the close does not end the program (an end asked for
  // before the event loop runs would end every loop to come, the box's below too).
  VerificandoCOPIA_ = true;
  const bool outraCOPIA = rUTILjaRODANDO(TituloMAINsys, rSemaforoSISTEMA(platform::programFolder()));
  VerificandoCOPIA_ = false;
  if (outraCOPIA) {
    // Both flags are set before the message box, whose event loop may run queued calls. Encerrado_
    // keeps rInterrupcaoCREATE from starting, and Destruido_ makes FormDestroy return at once, so
    // this copy does not write the logo index or disconnect servers. The timer has not been
    // enabled yet.
    Encerrado_ = true;
    Destruido_ = true;
    qCInfo(lcInicio) << "o sistema já está aberto nesta instalação: esta cópia termina";
    rMenSmallAVISO(MensagemOUTRAcopia);
    platform::programEnd().halt(0);
    return;
  }
  if (platform::Endpoint* e = rUTILendpointSISTEMA()) {
    connect(e, &platform::Endpoint::showRequested, this, [this] {
      qCInfo(lcInicio) << "outra cópia desta instalação pediu a janela principal";
      WMUser(DespertarWPARAM, DespertarLPARAM);
    });
    // A close asked for from outside takes the same path as the user's: closeEvent, FormDestroy,
    // then the end of the program.
    connect(e, &platform::Endpoint::closeRequested, this, [this] { close(); });
  }

  if (QFileInfo::exists(ini)) {
    // Read a second time so that a mark written since the first read is cleared too; left at S, it
    // would delay the next start.
    rUTILlerINI(ini, SecaoSISTEMA, QStringLiteral("RESETEXE"), valor);
    if (valor.trimmed() == QStringLiteral("S"))
      rUTILgravarINI(ini, SecaoSISTEMA, QStringLiteral("RESETEXE"), QStringLiteral("N"), true);
    rUTILlerINI(ini, SecaoSISTEMA, QStringLiteral("TEMPOSTART"), valor);
    if (valor.trimmed() == QStringLiteral("S"))
      rUTILgravarINI(ini, SecaoSISTEMA, QStringLiteral("EMSTART"), QStringLiteral("S"), true);
  }

  // Waits beyond the left edge until rInterrupcaoCREATE moves it to 50. A window 424 wide goes to
  // -433, and rDentroDATELA leaves it there because it pulls back only windows still partly
  // visible: 433 is not less than 424.
  move(-width() - 9, y());

  // value(0) gives an empty string when there are no arguments, which means a normal start. In the
  // hidden start IconeBANDEJA stays null, so code using the icon must test it.
  if (Argumentos.value(0) == QStringLiteral("OCULTAR"))
    setWindowFlag(Qt::Tool, true);
  else
    criarICONE();

  InterrupcaoMAIN.setEnabled(true);

  QString diario;
  rUTILlerINI(ini, SecaoSISTEMA, QStringLiteral("GRAVADBDIARIO"), diario);
  DBDIARIO = diario.trimmed() == QStringLiteral("S");
}

// Reached from queued resize calls and from the timer; the first call does the work and later ones
// return at once. It also does nothing in a copy that is handing over to another.
void TfrmMAIN::rInterrupcaoCREATE() {
  if (Criando_ || Encerrado_) return;
  Criando_ = true;  // set first: ticks and resizes during the start-up's boxes do nothing
  GanchosSISTEMA& g = rGanchosSISTEMA();
  rRodarGANCHO(g.CriarFormSTART, QStringLiteral("formulário de início"));
  frmMENU = new TfrmMENU(MainMenu, this);

  pMenuCUPOM->setEnabled(false);
  // dimensionar reads this height, so the strip shrinks from 40 to 7 pixels and the window gets 33
  // lower at the rCarregarLOGO call below.
  pMenuCUPOM->setFixedHeight(7);
  move(50, y());

  const QString arquivo = rArquivoLOGO();
  if (QFileInfo::exists(arquivo)) {
    QString texto;
    rUTILlerTXT2(arquivo, texto);
    // The saved index may not fit the folder any more, for instance after pictures were removed;
    // rCarregarLOGO brings it into range.
    Posicao = rUTILstrToINT(texto);
  } else {
    rSalvarPOSICAOlogo(7);
  }
  rCarregarLOGO();
  InterrupcaoMAIN.setInterval(IntervaloNORMAL);

  if (!rUTILimpressoraPADRAOok())
    rMenSmallAVISO(
        QStringLiteral("NÃO  HÁ  NENHUMA  IMPRESSORA  INSTALADA .. OS  RELATÓRIOS  NÃO  ESTÃO  DISPONIVEIS"));

  if (!FormMAINsys) FormMAINsys = this;
}

// A tick that arrives while a start-up begun by a resize waits in a box gets nothing from the
// first call but still does the other steps. pararREMOTO therefore has its own test for how far
// the start-up has come.
void TfrmMAIN::InterrupcaoMAINTimer() {
  rInterrupcaoCREATE();
  pararREMOTO();
  rUTILlimparTEMPORARIOs();
  rUTILfecharJANELA(TituloPERDIDOsys);
  rGravaDBdiario();
}

// Stops the program when the data folder of server 1 holds the signal file. The file's presence is
// not enough: its letters must also match the expected word. The file is not deleted here, so
// other copies using the same data folder can find it too.
void TfrmMAIN::pararREMOTO() {
  if (!frmSelectEMPRESA && !SelectEMPRESApreparadoSYS) return;
  QString dados;
  rUTILlerINIsistema(rSecaoSERVIDOR(1), QStringLiteral("DirDADOS"), dados);
  if (dados.trimmed().isEmpty()) return;
  const QString sinal = platform::withSlash(platform::normalisedPath(dados.trimmed())) + QStringLiteral("Morvek.MI");
  if (!QFileInfo::exists(sinal)) return;
  QString texto;
  rUTILlerTXTsemMSG(sinal, texto);
  if (!rUTILigual(rUTILsoLETRAs(texto), QStringLiteral("MORVEK"))) return;
  // Only the work folder's own stop program, found through the program-name table.
  const QString programa = rUTILarquivoPROGRAMA(QStringLiteral("Morvek.EXE"));
  if (!programa.isEmpty()) {
    platform::ProcessRun run;
    run.program = programa;
    run.folder = QFileInfo(programa).absolutePath();
    // Started detached so that it outlives this program, which closes just below. When it is not
    // found only a warning is logged, and the close goes ahead all the same.
    platform::startDetached(run);
  } else {
    qCWarning(lcInicio) << "parada remota: Morvek.EXE não está na pasta de trabalho";
  }
  rUTILfecharSISTEMA();
}

void TfrmMAIN::rGravaDBdiario() {
  if (!DBDIARIO) return;
  // The timer is off during the listing, so a slow folder does not bring a new tick on top of this
  // one.
  InterrupcaoMAIN.setEnabled(false);
  // The listing is all this step does with the daily folder.
  rUTILsubPASTAs(platform::withSlash(DirDADOSsys) + QStringLiteral("BDDIARIO/"));
  InterrupcaoMAIN.setEnabled(true);
}

// Once the system runs, a left or right press opens the tray menu at the cursor, and double and
// middle clicks do nothing. Before that, any tray click brings the main window forward instead.
// wParam matters only in the wake-up pair.
void TfrmMAIN::WMUser(qint32 wParam, qint32 lParam) {
  const bool despertar = wParam == DespertarWPARAM && lParam == DespertarLPARAM;
  if (IniciouSYS == SistemaRODANDO) {
    if (lParam == MouseESQUERDOdesce || lParam == MouseDIREITOdesce) PopupMenuIco->popup(QCursor::pos());
    return;
  }
  if (despertar) return;
  show();
  raise();
  activateWindow();
}

void TfrmMAIN::AbrirRestaurarClick() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  // The boxes that were waiting for an answer when the program was hidden come back.
  for (const QPointer<QWidget>& w : std::as_const(ModaisOCULTOs_))
    if (w) {
      w->show();
      w->raise();
    }
  ModaisOCULTOs_.clear();
  if (QWidget* modal = QApplication::activeModalWidget()) modal->raise();
}

// Popups, tooltips and splash screens are left alone by the type test. An open modal box is noted
// before hide(), since isVisible() is false afterwards; that also keeps a second call from noting
// it twice. AbrirRestaurarClick brings back the noted boxes and the main window, not other windows
// hidden here.
void TfrmMAIN::OcultarClick() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType tipo = w->windowType();
    if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool) continue;
    if (w != this && w->isVisible() && w->isModal()) ModaisOCULTOs_.append(w);
    w->hide();
  }
}

// The windows vanish first, so the user does not watch them during the clean-up. close() still
// sends its event to a hidden window.
void TfrmMAIN::FecharClick() {
  OcultarClick();
  close();
}

// Posicao may leave the valid range here; rCarregarLOGO wraps it before use.
void TfrmMAIN::sbNextClick() {
  ++Posicao;
  rCarregarLOGO();
}

void TfrmMAIN::sbPriorClick() {
  --Posicao;
  rCarregarLOGO();
}

void TfrmMAIN::sbSairClick() { rUTILfecharSISTEMA(); }

// No slash is added between folder and name, and an empty DirLOCALsys falls back to the program's
// folder.
QString TfrmMAIN::rArquivoLOGO() const {
  const QString local = DirLOCALsys.isEmpty() ? platform::programFolder() : DirLOCALsys;
  return local + rUTILnomeMAQUINA(QStringLiteral("C"), QStringLiteral("BMPsfrmMAIN"));
}

void TfrmMAIN::rSalvarPOSICAOlogo(qint32 Indice) {
  rUTILgravarTXTsemMSG(rArquivoLOGO(), QString::number(Indice), true);
}

// Each entry in arquivos holds the file name at 0 and its size at 1. Without a work folder, or
// without pictures in it, Posicao stays as it is and the present picture is kept.
void TfrmMAIN::rCarregarLOGO() {
  const QString pasta = DirTRABsys + QStringLiteral("BitMaps/LogoTipo/Sistema/");
  try {
    if (!DirTRABsys.isEmpty() && rUTILpastaEXISTE(pasta)) {
      AArrayString arquivos;
      rUTILlistarARQUIVOsMASCARAs(pasta, {QStringLiteral("*.BMP"), QStringLiteral("*.JPG")}, arquivos, false);
      if (!arquivos.isEmpty()) {
        const qint32 ultimo = qint32(arquivos.size()) - 1;
        // Jumps to the other end rather than counting round: with five files, 5 and 7 both become
        // 0, and -1 and -3 both become 4.
        auto envolver = [&] {
          if (Posicao > ultimo) Posicao = 0;
          if (Posicao < 0) Posicao = ultimo;
        };
        envolver();
        const qint64 tamanho = arquivos[Posicao].value(1).toLongLong();
        // Pictures from 200001 bytes up or 4999 down are passed over by one step, and the
        // neighbour's size is not tested. With five files and Posicao 5, the first wrap gives 0;
        // if file 0 has 3000 bytes, Posicao becomes 1. The step can leave the range again, hence
        // the second wrap.
        if (tamanho >= 200001)
          --Posicao;
        else if (tamanho <= 4999)
          ++Posicao;
        envolver();
        const QString arquivo = pasta + arquivos[Posicao].value(0);
        QPixmap figura;
        if (QFileInfo::exists(arquivo) && figura.load(arquivo)) iLogoTIPO->setPixmap(figura);
      }
    }
  } catch (...) {
    // The old picture stays.
    rUTILlogFALHA(lcInicio, QStringLiteral("trocar o logotipo"));
  }

  // True only while no picture has been set yet, so a failed load later does not replace a good
  // picture with the drawn one.
  if (iLogoTIPO->pixmap().isNull()) iLogoTIPO->setPixmap(logoPADRAO());
  dimensionar();
}

// Everything follows from the picture. For 420 x 236 the logo frame is 424 x 240, with 2 pixels
// around the label. With the company shown, pMENU starts at 424 and the contents are 424 + 180 =
// 604 wide; with the lower strip at 7 they are 247 high.
void TfrmMAIN::dimensionar() {
  const QSize figura = iLogoTIPO->pixmap().size();
  iLogoTIPO->resize(figura);
  const int cupom = pMenuCUPOM->height();
  // The company panel takes room only while it shows the company.
  const int larguraMENU = mEMPRESA->isHidden() ? 0 : LarguraPMENU;
  pLogoTIPO->setGeometry(0, 0, figura.width() + 4, figura.height() + 4);
  pMENU->setGeometry(pLogoTIPO->width(), 0, larguraMENU, pLogoTIPO->height());
  mEMPRESA->setGeometry(4, 4, LarguraPMENU - 8, pLogoTIPO->height() - 8);
  pMenuCUPOM->setGeometry(0, pLogoTIPO->height(), pLogoTIPO->width() + larguraMENU, cupom);
  sbSair->move(figura.width() - sbSair->width() - 1, 0);
  sbNext->move(sbNext->x(), pLogoTIPO->height() - 20);
  // sbSair takes its height from sbNext, so sbNext must be placed first.
  sbSair->move(sbSair->x(), sbNext->y());
  // The window is the menu bar over this.
  centralWidget()->setFixedSize(pLogoTIPO->width() + larguraMENU, pLogoTIPO->height() + cupom);
  adjustSize();
  rDentroDATELA();
}

// On a screen 1920 wide, a window 424 wide at 1700 leaves 1920 - 1700 - 424 = -204, so it moves to
// 1496. At the bottom it also keeps clear of the taskbar. Ajustando_ stops the recursion, since
// move() calls this again through moveEvent.
void TfrmMAIN::rDentroDATELA() {
  if (Ajustando_) return;
  Ajustando_ = true;
  const QRect tela = telaDE(this);
  const QRect f = frameGeometry();
  int left = f.x();
  int top = f.y();
  if (top < 1) top = 1;
  if (left < 1 && -left < f.width()) left = 1;
  if (tela.width() - left - f.width() < 1) left = tela.width() - f.width();
  if (tela.height() - top - f.height() <= 0) top = tela.height() - f.height() - rUTILalturaBARRAtarefas();
  // Taller than the screen: the title bar stays on it.
  if (top < 1) top = 1;
  if (left != f.x() || top != f.y()) move(left, top);
  Ajustando_ = false;
}

// The start-up is queued, not called, because it opens boxes and lays the window out again, which
// must not happen inside a resize. Several calls may be queued; Criando_ lets one through.
void TfrmMAIN::resizeEvent(QResizeEvent* Evento) {
  QMainWindow::resizeEvent(Evento);
  if (!Criando_ && !Encerrado_)
    QMetaObject::invokeMethod(
        this, [this] { rInterrupcaoCREATE(); }, Qt::QueuedConnection);
}

void TfrmMAIN::moveEvent(QMoveEvent* Evento) {
  QMainWindow::moveEvent(Evento);
  rDentroDATELA();
}

bool TfrmMAIN::eventFilter(QObject* Objeto, QEvent* Evento) {
  // These two events come when the panel itself is shown or hidden, not when its parent is, so the
  // layout changes only when the company appears or goes.
  if (Objeto == mEMPRESA && (Evento->type() == QEvent::ShowToParent || Evento->type() == QEvent::HideToParent))
    dimensionar();
  if (Objeto == iLogoTIPO) {
    switch (Evento->type()) {
    case QEvent::MouseButtonPress: {
      const QPoint p = static_cast<QMouseEvent*>(Evento)->position().toPoint();
      InicioX = p.x();
      InicioY = p.y();
      Movendo = true;
      break;
    }
    case QEvent::MouseMove:
      if (Movendo) {
        const QRect tela = telaDE(this);
        const QPoint p = static_cast<QMouseEvent*>(Evento)->position().toPoint();
        // The point is relative to the logo, which moves with the window. Pressed at (100, 20) and
        // now at (130, 25), the window moves by 30 and 5, which puts the cursor back over (100,
        // 20), so the starting point needs no update.
        int left = x() + p.x() - InicioX;
        int top = y() + p.y() - InicioY;
        if (left < 2) left = 1;
        if (top < 2) top = 1;
        left = std::min(left, tela.width() - frameGeometry().width() - 1);
        top = std::min(top, tela.height() - frameGeometry().height() - 1);
        move(left, top);
      }
      break;
    case QEvent::MouseButtonRelease: Movendo = false; break;
    default: break;
    }
  }
  // The logo and the company panel still receive their events, as the filter only watches them.
  return QMainWindow::eventFilter(Objeto, Evento);
}

void TfrmMAIN::closeEvent(QCloseEvent* Evento) {
  QMainWindow::closeEvent(Evento);
  if (VerificandoCOPIA_) return;
  FormDestroy();
  platform::programEnd().quit(0);
}

// Called by closeEvent and by the destructor, whichever comes first. The timer stops before
// anything else, so no tick works on data that is being closed.
void TfrmMAIN::FormDestroy() {
  if (Destruido_) return;
  Destruido_ = true;
  InterrupcaoMAIN.setEnabled(false);
  try {
    rSalvarPOSICAOlogo(Posicao);
    // Datasets are closed while their servers are still connected. One try covers the three steps,
    // so a failure in one skips those after it. Servers count from 1 here; entry 0 is not
    // disconnected.
    rUTILfecharTODOSdatasets();
    for (qint32 n = 1; n < ServidoresSYS.size(); ++n) rUTILdesconectarSERVIDOR(n);
  } catch (...) {
    rUTILlogFALHA(
        lcInicio,
        QStringLiteral("fechar os conjuntos de dados e desconectar os servidores ao fechar a janela principal"));
  }
  // Outside the try, so the icon leaves the tray even when the steps above fail.
  if (IconeBANDEJA) IconeBANDEJA->hide();
}
