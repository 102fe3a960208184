/*
 * Turns virtual key codes into Qt key events for the focused control, and measures, shrinks and
 * moves forms against the screen they stand on. A typed key goes through teclaQT, which gives the
 * Qt key and its text, and then enviarTECLA, which delivers each press and release synchronously
 * and looks up the focus anew each time. Placement compares a form with the work area, while
 * shrinking compares it with the whole screen. Nothing is remembered between calls.
 */
#include "ui/controles/telas.h"

#include "core/sistema/programas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

namespace {

// Without any screen the rectangle is null, so the callers' limit becomes 0 - 3 and a form at a
// top or left of 0 or more gets the answer 1.
QRect areaDEtrabalho(const QWidget* form) {
  QScreen* tela = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!tela) return {};
  const QRect area = tela->availableGeometry();
  return area.isValid() ? area : tela->geometry();
}

// Without a screen the size is -1 by -1; divided by 100 that gives 0, which makes
// rUTILescalaNAtela stop.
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
  // With Ctrl or Alt held, letters, digits and the space carry no text, so the control sees a
  // shortcut and not typing.
  const bool comando = shift & (Qt::ControlModifier | Qt::AltModifier);
  const bool maiuscula = shift & Qt::ShiftModifier;
  if (vk >= 'A' && vk <= 'Z') {
    const QChar c(vk);
    // Code 0x43 is 'A' + 2, so it gives Key_C with "c", with "C" under Shift and with no text
    // under Ctrl.
    return {Qt::Key_A + (vk - 'A'), comando ? QString() : QString(maiuscula ? c : c.toLower())};
  }
  // Shift leaves these digits without text, because the symbol above a digit depends on the
  // keyboard layout; the keypad digits below keep theirs.
  if (vk >= '0' && vk <= '9') return {Qt::Key_0 + (vk - '0'), comando || maiuscula ? QString() : QString(QChar(vk))};
  if (vk >= 0x60 && vk <= 0x69)  // numeric keypad digits
    return {Qt::Key_0 + (vk - 0x60), comando ? QString() : QString(QChar('0' + (vk - 0x60)))};
  if (vk >= 0x70 && vk <= 0x87) return {Qt::Key_F1 + (vk - 0x70), {}};  // F1..F24
  switch (vk) {
  case 0x08: return {Qt::Key_Backspace, QStringLiteral("\b")};
  // Qt reports Shift+Tab as a key of its own, Key_Backtab.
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
  // The keypad's decimal key types a comma whatever the locale.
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
  // sendEvent does not take ownership and returns after the handlers have run, so the event can
  // live on the stack.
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
  // The form itself keeps its place here and is resized by the caller. Child positions are
  // relative to their parent, so one factor keeps the arrangement: x 200 at 0.8 becomes 160.
  if (!forma) {
    const QRect g = w->geometry();
    w->setGeometry(qRound(g.x() * f), qRound(g.y() * f), qRound(g.width() * f), qRound(g.height() * f));
  }
  // A control without a font of its own inherits its parent's, already scaled; scaling it again
  // would shrink it twice.
  if (forma || w->testAttribute(Qt::WA_SetFont)) {
    QFont fonte = w->font();
    // A font sized in pixels reports a point size of -1, and the reverse, so the unit in use is
    // the one scaled.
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
// Keys.

void rUTILteclarCOM(quint16 Tecla, Qt::KeyboardModifiers Shift, bool /*Estendida*/) {
  QList<const Modificador*> seguros;
  Qt::KeyboardModifiers presos;
  // The modifiers are released whatever happens to the key itself.
  struct Soltar {
    QList<const Modificador*>& lista;
    Qt::KeyboardModifiers& presos;
    // Ctrl+Shift+A goes down as Ctrl, Shift, A and comes up as A, Shift, Ctrl. Each flag is
    // dropped before its release is sent, so Shift's release still carries Ctrl and Ctrl's carries
    // nothing.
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
  // Sent before soltar is destroyed, so the key comes up while its modifiers are still down.
  enviarTECLA(QEvent::KeyRelease, t.tecla, presos, t.texto);
}

void rUTILteclar(quint16 Tecla) { rUTILteclarCOM(Tecla, Qt::NoModifier, false); }

// ---------------------------------------------------------------------------
// Screen placement.

qint32 rUTILtopoNATELA(QWidget* Form) {
  if (!Form) return 1;
  const qint32 topo = Form->y();
  // In a work area 1040 high the limit is 1037: a form 340 high stays at 690 (1030) but at 700
  // (1040) gets 1. The form is not moved here.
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
  // Integer division gives 0 for a side under 100 pixels, which could not be a divisor below.
  if (h1 <= 0 || w1 <= 0) return;
  qint32 c = 0;
  const qint32 sobraALTURA = Form->frameGeometry().height() + 30 - tela.height();
  // The excess in whole percents of the screen: a frame 900 high on a 768 screen exceeds by 162,
  // and 162 / 7 gives 23, so f becomes 0.76. An excess under one percent gives 0 and changes
  // nothing.
  if (sobraALTURA > 0) c = sobraALTURA / h1;
  const qint32 sobraLARGURA = Form->frameGeometry().width() + 9 - tela.width();
  // The larger percentage wins, and one factor serves both directions to keep the proportions.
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

// Topo comes first here, while move takes the left edge first.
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

// A negative start counts as 0 and one past the end clears nothing. Cells without an item stay
// without one, and items keep their formatting.
void rUTILlimparCELULAs(QTableWidget* grade, qint32 linha, qint32 coluna) {
  if (!grade) return;
  for (qint32 l = std::max(linha, 0); l < grade->rowCount(); ++l)
    for (qint32 c = std::max(coluna, 0); c < grade->columnCount(); ++c)
      if (QTableWidgetItem* item = grade->item(l, c)) item->setText(QString());
}
