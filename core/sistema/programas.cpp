#include "core/sistema/programas.h"

#include "core/estado/fechamentos.h"
#include "core/sistema/programasnomes.h"
#include "core/estado/state.h"
#include "platform/endpoint.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/wait.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <cmath>

namespace {

// A program given with a folder, or a bare name found in PATH by the process layer.
bool temPASTA(const QString& programa) { return programa.contains(QLatin1Char('/')); }

QRect areaDEtrabalho(const QWidget* form) {
  QScreen* tela = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!tela) return {};
  const QRect area = tela->availableGeometry();
  return area.isValid() ? area : tela->geometry();
}

QSize tamanhoDAtela(const QWidget* form) {
  QScreen* tela = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  return tela ? tela->geometry().size() : QSize();
}

// ---------------------------------------------------------------------------
// Keys.

struct TeclaQT {
  int tecla = 0;
  QString texto;
};

// The Qt key and typed text of a virtual key code; the letter's case follows Shift.
TeclaQT teclaQT(quint16 vk, Qt::KeyboardModifiers shift) {
  const bool comando = shift & (Qt::ControlModifier | Qt::AltModifier);
  const bool maiuscula = shift & Qt::ShiftModifier;
  if (vk >= 'A' && vk <= 'Z') {
    const QChar c(vk);
    return {Qt::Key_A + (vk - 'A'), comando ? QString() : QString(maiuscula ? c : c.toLower())};
  }
  if (vk >= '0' && vk <= '9') return {Qt::Key_0 + (vk - '0'), comando || maiuscula ? QString() : QString(QChar(vk))};
  if (vk >= 0x60 && vk <= 0x69)  // numeric keypad digits
    return {Qt::Key_0 + (vk - 0x60), comando ? QString() : QString(QChar('0' + (vk - 0x60)))};
  if (vk >= 0x70 && vk <= 0x87) return {Qt::Key_F1 + (vk - 0x70), {}};  // F1..F24
  switch (vk) {
  case 0x08: return {Qt::Key_Backspace, QStringLiteral("\b")};
  case 0x09: return {maiuscula ? Qt::Key_Backtab : Qt::Key_Tab, QStringLiteral("\t")};
  case 0x0D: return {Qt::Key_Return, QStringLiteral("\r")};
  case 0x10: return {Qt::Key_Shift, {}};
  case 0x11: return {Qt::Key_Control, {}};
  case 0x12: return {Qt::Key_Alt, {}};
  case 0x13: return {Qt::Key_Pause, {}};
  case 0x14: return {Qt::Key_CapsLock, {}};
  case 0x1B: return {Qt::Key_Escape, QStringLiteral("\x1b")};
  case 0x20: return {Qt::Key_Space, comando ? QString() : QStringLiteral(" ")};
  case 0x21: return {Qt::Key_PageUp, {}};
  case 0x22: return {Qt::Key_PageDown, {}};
  case 0x23: return {Qt::Key_End, {}};
  case 0x24: return {Qt::Key_Home, {}};
  case 0x25: return {Qt::Key_Left, {}};
  case 0x26: return {Qt::Key_Up, {}};
  case 0x27: return {Qt::Key_Right, {}};
  case 0x28: return {Qt::Key_Down, {}};
  case 0x2C: return {Qt::Key_Print, {}};
  case 0x2D: return {Qt::Key_Insert, {}};
  case 0x2E: return {Qt::Key_Delete, QStringLiteral("\x7f")};
  case 0x6A: return {Qt::Key_Asterisk, QStringLiteral("*")};
  case 0x6B: return {Qt::Key_Plus, QStringLiteral("+")};
  case 0x6D: return {Qt::Key_Minus, QStringLiteral("-")};
  case 0x6E: return {Qt::Key_Comma, QStringLiteral(",")};
  case 0x6F: return {Qt::Key_Slash, QStringLiteral("/")};
  default: return {Qt::Key_unknown, {}};
  }
}

// Sends one key event to the control that has the focus (the active window when no
// control has it); nothing when the program has no focused window.
void enviarTECLA(QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mods, const QString& texto) {
  QWidget* alvo = QApplication::focusWidget();
  if (!alvo) alvo = QApplication::activeWindow();
  if (!alvo) return;
  QKeyEvent evento(tipo, tecla, mods, texto);
  QApplication::sendEvent(alvo, &evento);
}

struct Modificador {
  Qt::KeyboardModifier flag;
  int tecla;
};
// Ctrl, Shift, Alt: the order in which they are pressed.
const Modificador Modificadores[] = {
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::AltModifier, Qt::Key_Alt},
};

// Scales a control's place, size and own font, then those of its controls.
void escalar(QWidget* w, double f, bool forma) {
  if (!forma) {
    const QRect g = w->geometry();
    w->setGeometry(qRound(g.x() * f), qRound(g.y() * f), qRound(g.width() * f), qRound(g.height() * f));
  }
  if (forma || w->testAttribute(Qt::WA_SetFont)) {
    QFont fonte = w->font();
    if (fonte.pointSizeF() > 0)
      fonte.setPointSizeF(fonte.pointSizeF() * f);
    else if (fonte.pixelSize() > 0)
      fonte.setPixelSize(std::max(1, qRound(fonte.pixelSize() * f)));
    w->setFont(fonte);
  }
  for (QObject* o : w->children())
    if (auto* filho = qobject_cast<QWidget*>(o); filho && !filho->isWindow()) escalar(filho, f, false);
}

}  // namespace

// ---------------------------------------------------------------------------
// Programs and windows.

qint32 rUTILabrirARQUIVO(const QString& Arquivo, quint16 /*Mostrar*/) {
  if (Arquivo.isEmpty() || !QFileInfo::exists(Arquivo)) return ShellSEMarquivo;
  return platform::openFile(Arquivo) ? ShellINICIADO : ShellSEMprograma;
}

qint32 rUTILexecutar(const QString& Programa, const ArrayString& Parametros, quint16 Mostrar) {
  if (Programa.isEmpty()) return ShellSEMarquivo;
  const QFileInfo info(Programa);
  if (temPASTA(Programa)) {
    if (!info.exists()) return ShellSEMarquivo;
    if (!info.isFile() || !info.isExecutable()) return rUTILabrirARQUIVO(Programa, Mostrar);
  }
  if (!temPASTA(Programa) && QStandardPaths::findExecutable(Programa).isEmpty()) return ShellSEMarquivo;
  platform::ProcessRun run;
  run.program = temPASTA(Programa) ? info.absoluteFilePath() : Programa;
  run.arguments = Parametros;
  if (temPASTA(Programa)) run.folder = info.absolutePath();
  return platform::startDetached(run) ? ShellINICIADO : ShellSEMprograma;
}

bool rUTILexecutarEesperarFIM(const QString& Programa, const ArrayString& Parametros, quint16 /*Mostrar*/,
                              const QMap<QString, QString>& Ambiente, qint32 TempoLIMITEms) {
  if (Programa.isEmpty()) return false;
  const QFileInfo info(Programa);
  platform::ProcessRun run;
  run.program = temPASTA(Programa) ? info.absoluteFilePath() : Programa;
  run.arguments = Parametros;
  if (temPASTA(Programa)) run.folder = info.absolutePath();
  run.environment = Ambiente;
  run.timeoutMs = TempoLIMITEms;
  const platform::ProcessResult r = platform::runAndWait(run);
  return r.started && r.finished;
}

QString rUTILpastaJANELAs() { return DirSYS.isEmpty() ? platform::programFolder() : DirSYS; }

void rUTILfecharJANELA(const QString& Titulo) {
  if (Titulo.isEmpty()) return;
  if (platform::sendCommand(Titulo, QStringLiteral("CLOSE"), rUTILpastaJANELAs(), 1000) !=
      platform::Delivery::Delivered)
    return;
  rUTILpausa(70);
}

void rUTILprocessos(QStringList& Lista) {
  Lista.clear();
  Lista.append(platform::runningProgramNames());
}

void rUTILpausa(qint32 ms) {
  platform::pumpFor(ms);
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

// ---------------------------------------------------------------------------
// Firebird.

void rUTILpastaFIREBIRD(QString& Pasta) {
  Pasta.clear();
  // The installation is the folder whose "bin/" holds the tools.
  const QFileInfo ferramenta(rUTILarquivoPROGRAMA(QStringLiteral("gsec.exe")));
  if (ferramenta.fileName().isEmpty() || ferramenta.dir().dirName() != QLatin1String("bin")) return;
  QDir instalacao = ferramenta.dir();
  if (!instalacao.cdUp() || !instalacao.exists()) return;
  Pasta = platform::withSlash(instalacao.absolutePath());
}

bool rUTILligarFIREBIRD(bool /*Ligar*/) {
  // The engine runs embedded in each program; there is no service to start or stop.
  return false;
}

bool rUTILfirebirdRODANDO() {
  const QString guarda = rUTILnomeLINUX(QStringLiteral("fbguard.exe"));
  const QString servidor = rUTILnomeLINUX(QStringLiteral("fbserver.exe"));
  for (const QString& nome : platform::runningProgramNames())
    if ((!guarda.isEmpty() && nome.compare(guarda, Qt::CaseInsensitive) == 0) ||
        (!servidor.isEmpty() && nome.compare(servidor, Qt::CaseInsensitive) == 0))
      return true;
  return false;
}

// ---------------------------------------------------------------------------
// Servers.

void rUTILdesconectarSERVIDOR(qint32 n) {
  if (n < 0 || n >= ServidoresSYS.size()) return;
  rUTILfecharCONEXOEsREGISTRADAs(n);
}

// ---------------------------------------------------------------------------
// Keys.

void rUTILteclarCOM(quint16 Tecla, Qt::KeyboardModifiers Shift, bool /*Estendida*/) {
  QList<const Modificador*> seguros;
  Qt::KeyboardModifiers presos;
  // The modifiers are released whatever happens to the key itself.
  struct Soltar {
    QList<const Modificador*>& lista;
    Qt::KeyboardModifiers& presos;
    ~Soltar() {
      for (qsizetype i = lista.size() - 1; i >= 0; --i) {
        presos &= ~Qt::KeyboardModifiers(lista[i]->flag);
        enviarTECLA(QEvent::KeyRelease, lista[i]->tecla, presos, {});
      }
    }
  } soltar{seguros, presos};
  for (const Modificador& m : Modificadores) {
    if (!(Shift & m.flag)) continue;
    presos |= m.flag;
    enviarTECLA(QEvent::KeyPress, m.tecla, presos, {});
    seguros.append(&m);
  }
  const TeclaQT t = teclaQT(Tecla, presos);
  enviarTECLA(QEvent::KeyPress, t.tecla, presos, t.texto);
  rUTILpausa(21);
  enviarTECLA(QEvent::KeyRelease, t.tecla, presos, t.texto);
}

void rUTILteclar(quint16 Tecla) { rUTILteclarCOM(Tecla, Qt::NoModifier, false); }

// ---------------------------------------------------------------------------
// Screen placement.

qint32 rUTILtopoNATELA(QWidget* Form) {
  if (!Form) return 1;
  const qint32 topo = Form->y();
  if (topo + Form->frameGeometry().height() > areaDEtrabalho(Form).height() - 3) return 1;
  return topo;
}

qint32 rUTILcantoNATELA(QWidget* Form) {
  if (!Form) return 1;
  const qint32 canto = Form->x();
  if (canto + Form->frameGeometry().width() > areaDEtrabalho(Form).width() - 3) return 1;
  return canto;
}

void rUTILescalaNAtela(QWidget* Form) {
  if (!Form) return;
  const QSize tela = tamanhoDAtela(Form);
  const qint32 h1 = tela.height() / 100;
  const qint32 w1 = tela.width() / 100;
  if (h1 <= 0 || w1 <= 0) return;
  qint32 c = 0;
  const qint32 sobraALTURA = Form->frameGeometry().height() + 30 - tela.height();
  if (sobraALTURA > 0) c = sobraALTURA / h1;
  const qint32 sobraLARGURA = Form->frameGeometry().width() + 9 - tela.width();
  if (sobraLARGURA > 0 && sobraLARGURA / w1 >= c) c = sobraLARGURA / w1;
  if (c <= 0) return;
  c = std::min(c, 98);  // a form many times the screen still keeps a size
  const double f = (99 - c) / 100.0;
  escalar(Form, f, true);
  Form->resize(qRound(Form->width() * f), qRound(Form->height() * f));
}

qint32 rUTILalturaBARRAtarefas() {
  QScreen* tela = QGuiApplication::primaryScreen();
  if (!tela) return 0;
  return std::max(0, tela->geometry().height() - tela->availableGeometry().height());
}

void rUTILposicionar(QWidget* Controle, qint32 Topo, qint32 Canto) {
  if (Controle) Controle->move(Canto, Topo);
}

void rUTILmostrar(std::initializer_list<QWidget*> Controles) {
  for (QWidget* w : Controles) {
    if (!w) continue;
    w->setEnabled(true);
    w->setVisible(true);
  }
}

void rUTILesconder(std::initializer_list<QWidget*> Controles) {
  for (QWidget* w : Controles) {
    if (!w) continue;
    w->setEnabled(false);
    w->setVisible(false);
  }
}
