#pragma once
// Helpers for tests that show the real boxes offscreen: actions run inside the
// box's modal loop, and a watchdog closes a box that a broken test left waiting.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Runs the action on the next turn of the event loop, that is, inside the modal
// loop of the box about to be shown.
inline void dentroDaCAIXA(std::function<void()> acao) { QTimer::singleShot(0, qApp, std::move(acao)); }

// Sends a key press (and release) to the widget.
inline void tecla(QWidget* w, int key, const QString& texto = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &release);
}

// A key pressed in the widget as the keyboard sends it: a handler may free the widget
// (a box it opened took the keyboard from a cell's editor), so the release goes to the
// widget while it lives, else to the one with the keyboard then. Each event carries a
// time of its own, as a press is told from the one before by it.
inline void teclaVIVA(QWidget* w, int key, const QString& texto = QString()) {
  static ulong quando = 0;
  const QPointer<QWidget> alvo(w);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, texto);
  press.setTimestamp(++quando);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, texto);
  release.setTimestamp(++quando);
  if (QWidget* r = alvo ? alvo.data() : QApplication::focusWidget()) QApplication::sendEvent(r, &release);
}

// Hides any modal box still up after a few seconds, so that a failing test ends.
class VigiaCAIXAS {
public:
  VigiaCAIXAS() {
    timer_.setInterval(4000);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->hide();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isModal() && w->isVisible()) w->hide();
    });
    timer_.start();
  }

private:
  QTimer timer_;
};

// Answers the real boxes as they show, as a user does: each box gets a click on the next
// button of the list (by its object name: "BitBtnSIM", "BitBtnNAO", "BitBtnOK"), or on its
// OK or SIM once the list is spent or the box has no such button. It stops when it goes.
class RespostasCAIXAS {
public:
  explicit RespostasCAIXAS(QStringList Botoes = {}) : botoes_(std::move(Botoes)) {
    timer_.setInterval(30);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* caixa = QApplication::activeModalWidget();
      if (!caixa || !caixa->isVisible()) return;
      QStringList nomes{QStringLiteral("BitBtnOK"), QStringLiteral("BitBtnSIM")};
      if (!botoes_.isEmpty()) nomes.prepend(botoes_.takeFirst());
      for (const QString& n : nomes)
        if (auto* b = caixa->findChild<QPushButton*>(n); b && b->isVisible()) {
          b->click();
          return;
        }
    });
    timer_.start();
  }

private:
  QStringList botoes_;
  QTimer timer_;
};
