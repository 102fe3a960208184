#pragma once
// The main window: one per running copy. Its creation settles the restart handshake,
// stops a second copy of the same installation, puts the tray icon up (or, started
// with "OCULTAR", stays off the taskbar) and starts the main timer; the first resize
// or tick then runs the start-up procedure once, through the menu form. Afterwards it
// shows the logo, carries the main menu, answers its tray icon, and its timer does
// the periodic work: the remote stop, the temporary-file clean-up and closing stray
// windows.
#include "platform/ticker.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QSystemTrayIcon;
class QToolBar;
class QToolButton;

inline const QString TituloAPLICACAOsys = QStringLiteral("Sistema de Gerenciamento Empresárial");
inline const QString TituloMAINsys = QStringLiteral("Versão 3.1");
// Said by a copy started while another copy of the same installation runs.
inline const QString MensagemOUTRAcopia =
    QStringLiteral("O  SISTEMA  JÁ  ESTÁ  ABERTO  NESTE  COMPUTADOR .. a  janela  dele  foi  trazida  para  a  frente");
// The title the single-instance check gives a window it is about to close.
inline const QString TituloPERDIDOsys = QStringLiteral("hytghjklxdf");
inline const QString DicaBANDEJAsys = QStringLiteral("Talvory Informática");

// Tray messages as the window receives them (mouse message codes) and the wake-up
// that a second copy sends.
inline constexpr qint32 IconeBANDEJAid = 99;
inline constexpr qint32 MouseESQUERDOdesce = 513;
inline constexpr qint32 MouseESQUERDOduplo = 515;
inline constexpr qint32 MouseDIREITOdesce = 516;
inline constexpr qint32 MouseMEIOdesce = 519;
inline constexpr qint32 DespertarWPARAM = 33;
inline constexpr qint32 DespertarLPARAM = 2002;

// The single-instance name of the installation in that folder: "E", the digits among
// the three characters after ":/Quintara" ("0" when none), "NomeYDoZSemaforo".
QString rSemaforoSISTEMA(const QString& PastaPROGRAMA);

// The menu form, a hidden window: its creation runs the start-up procedure, then builds
// the main menu into the main window's menu bar. Should it be shown, it stays beside the
// main window.
class TfrmMENU : public QWidget {
  Q_OBJECT
public:
  TfrmMENU(QMenuBar* MainMenu, QWidget* Dono);
  QStringList ListaFileTMP;
  QPlainTextEdit* mEMPRESA = nullptr;
  // Beside the main window (to its right, or to its left when the right would leave
  // the screen), with the main window's top and height.
  void rAoLADOdoMAIN();

protected:
  void moveEvent(QMoveEvent* Evento) override;
  void changeEvent(QEvent* Evento) override;

private:
  bool Ajustando_ = false;
};

// The company-selection form; null until the menu build prepares it. The remote stop
// waits for it (or for the menu build's SelectEMPRESApreparadoSYS).
extern QPointer<QWidget>& frmSelectEMPRESA;

class TfrmMAIN : public QMainWindow {
  Q_OBJECT
public:
  // Runs the creation steps; Argumentos are the program's arguments without its name.
  explicit TfrmMAIN(const QStringList& Argumentos, QWidget* Dono = nullptr);
  ~TfrmMAIN() override;

  // True when creation found another copy of this installation running: this window
  // has handed over and the program ends.
  bool Encerrado() const { return Encerrado_; }

  QFrame* pLogoTIPO = nullptr;
  QLabel* iLogoTIPO = nullptr;
  QToolButton* sbSair = nullptr;
  QToolButton* sbNext = nullptr;
  QFrame* pMENU = nullptr;
  QPlainTextEdit* mEMPRESA = nullptr;
  QFrame* pMenuCUPOM = nullptr;
  QToolBar* tbMenuCUPOM = nullptr;
  QMenuBar* mbMenuCUPOM = nullptr;
  QList<QAction*> amMenuCUPOM;
  QMenuBar* MainMenu = nullptr;
  QMenu* PopupMenuIco = nullptr;
  QAction* AbrirRestaurar = nullptr;
  QAction* Ocultar = nullptr;
  QAction* Fechar = nullptr;
  QSystemTrayIcon* IconeBANDEJA = nullptr;  // null with "OCULTAR"
  platform::Ticker InterrupcaoMAIN;
  TfrmMENU* frmMENU = nullptr;

  qint32 InicioX = 0;
  qint32 InicioY = 0;
  bool Movendo = false;
  qint32 Posicao = 0;
  bool DBDIARIO = false;

  void rInterrupcaoCREATE();
  void InterrupcaoMAINTimer();
  // A tray or wake-up message: the icon's id (or 33) and the mouse message (or 2002).
  void WMUser(qint32 wParam, qint32 lParam);
  void AbrirRestaurarClick();
  void OcultarClick();
  void FecharClick();
  void sbNextClick();
  void sbPriorClick();
  void sbSairClick();
  void rActionMENUexecute() {}
  // The logo-index file of this machine in the local folder.
  QString rArquivoLOGO() const;
  void rDentroDATELA();
  void rSalvarPOSICAOlogo(qint32 Indice);
  void rCarregarLOGO();
  void rGravaDBdiario();

protected:
  void resizeEvent(QResizeEvent* Evento) override;
  void moveEvent(QMoveEvent* Evento) override;
  void closeEvent(QCloseEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void FormCreate(const QStringList& Argumentos);
  void FormDestroy();
  void criarPARTES();
  void criarICONE();
  void dimensionar();
  void pararREMOTO();
  bool Encerrado_ = false;
  bool Destruido_ = false;
  bool VerificandoCOPIA_ = false;           // the single-instance check is running
  bool Criando_ = false;                    // the deferred creation has begun
  bool Ajustando_ = false;                  // rDentroDATELA is moving the window
  QList<QPointer<QWidget>> ModaisOCULTOs_;  // boxes hidden by "Ocultar" while open
};

// The main window while the program runs; null otherwise.
extern QPointer<TfrmMAIN>& frmMAIN;
