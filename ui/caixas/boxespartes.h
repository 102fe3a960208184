#pragma once
// The pieces the message-box families share: window shape, memo, buttons and
// pictures, showing a box through the presenter, and the coded buttons. Only the
// box sources include this.
#include "ui/caixas/boxes.h"
#include "platform/presenter.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <functional>
#include <initializer_list>
#include <utility>

namespace caixas {

using platform::PromptAnswer;
using platform::PromptRequest;

constexpr int AlturaBOTAO = 25;
constexpr int LarguraBOTAO = 75;

bool temGUI();
bool aplicacaoATIVA();
// CR LF and lone CR make memo lines as LF does.
QString comQUEBRAsLF(QString t);
// A box's window: a caption and a minimise button, no close button.
void moldarJANELA(QDialog* d, const QString& nome, QSize cliente);
// A read-only memo without border, scroll bars or tab stop.
QPlainTextEdit* novoMEMO(QWidget* pai, QRect caixa, const QFont& fonte);
QPushButton* novoBOTAO(QWidget* pai, const QString& nome, const QString& texto, QRect caixa);
QLabel* novaFIGURA(QWidget* pai, const QString& nome, QStyle::StandardPixmap icone, QRect caixa);
// The stop picture: a red octagon with a white bar.
QLabel* novoPARE(QWidget* pai, const QString& nome, QRect caixa);
// The first bound that the length is below gives the size; else the last value.
qint32 porCOMPRIMENTO(qint32 comprimento, std::initializer_list<std::pair<int, int>> faixas, qint32 outro);
// The shown buttons, left to right.
QList<QPushButton*> mostradosPorPOSICAO(const QList<QPushButton*>& botoes);
QStringList textosDE(const QList<QPushButton*>& botoes);
// Shows a box modally through the presenter. The real show switches the box's timer
// on while it waits and tells which shown button closed it; completar adds what
// the box holds besides the button (typed text, ticked choices).
PromptAnswer apresentar(QDialog* caixa, const PromptRequest& pedido, platform::Ticker* timer,
                        const QList<QPushButton*>& mostrados, QPushButton** clicado,
                        const std::function<void(PromptAnswer&)>& completar = {});
// The text of the answered button; empty when the box was closed without one.
QString botaoRESPONDIDO(const PromptRequest& pedido, const PromptAnswer& a);

// The form of a box family, created on first use when there is a GUI.
template <class F>
F* garantirFORM(QPointer<F>& p) {
  if (!p && temGUI()) p = new F();
  return p.data();
}

struct CodigoBOTAO {
  const char* texto;
  int largura;
};
// Codes 1 to 4: SIM, NAO, OK, Cancelar.
extern const CodigoBOTAO CodigosBOTOES[4];
inline bool codigoVALIDO(qint32 c) { return c >= 1 && c <= 4; }
// The buttons a coded box shows for the codes without a form.
QStringList textosDosCODIGOS(const ArrayInteger& codigos);
// The plain information box under the program's title.
void rInformarFORMA(const QString& Texto);

}  // namespace caixas
