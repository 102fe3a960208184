#include "ui/caixas/boxes.h"
#include "ui/logcaixas.h"
#include "ui/caixas/boxespartes.h"
#include "core/texto/textcase.h"

#include "ui/controles/entrycontrols.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "platform/presenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <utility>
// The pieces every box family is built from, and the forms' single instances.
QPointer<TfrmMenSmall> frmMenSmall;
QPointer<TfrmMenBIG> frmMenBIG;
QPointer<TfrmMenBIG2> frmMenBIG2;
QPointer<TfrmMenBIG3> frmMenBIG3;
QPointer<TfrmMenBIG4> frmMenBIG4;
QPointer<TfrmMensagem> frmMensagem;
QPointer<TfrmMenLISTA> frmMenLISTA;
QPointer<TfrmPerguntaNEW> frmPerguntaNEW;

namespace caixas {

bool temGUI() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

bool aplicacaoATIVA() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

// CR LF and lone CR make memo lines as LF does.
QString comQUEBRAsLF(QString t) {
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// A box's window: a caption and a minimise button, no close button.
void moldarJANELA(QDialog* d, const QString& nome, QSize cliente) {
  d->setObjectName(nome);
  d->setWindowTitle(CaptionBOXsys);
  d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  d->setFont(rUTILfonte(QStringLiteral("MS Sans Serif"), 8));
  d->resize(cliente);
}

// A read-only memo without border, scroll bars or tab stop.
QPlainTextEdit* novoMEMO(QWidget* pai, QRect caixa, const QFont& fonte) {
  auto* m = new QPlainTextEdit(pai);
  m->setObjectName(QStringLiteral("Memo"));
  m->setReadOnly(true);
  m->setFrameShape(QFrame::NoFrame);
  m->setFocusPolicy(Qt::NoFocus);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m->setGeometry(caixa);
  m->setFont(fonte);
  return m;
}

QPushButton* novoBOTAO(QWidget* pai, const QString& nome, const QString& texto, QRect caixa) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(nome);
  b->setGeometry(caixa);
  return b;
}

QLabel* novaFIGURA(QWidget* pai, const QString& nome, QStyle::StandardPixmap icone, QRect caixa) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  l->setGeometry(caixa);
  l->setPixmap(pai->style()->standardIcon(icone).pixmap(16, 16));
  return l;
}

// The stop picture: a red octagon with a white bar.
QLabel* novoPARE(QWidget* pai, const QString& nome, QRect caixa) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  l->setGeometry(caixa);
  QPixmap px(caixa.size());
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  const int lado = std::min(caixa.width(), caixa.height()) - 4;
  const QRectF r((caixa.width() - lado) / 2.0, (caixa.height() - lado) / 2.0, lado, lado);
  const double c = lado * 0.29;
  const QPolygonF oct({QPointF(r.left() + c, r.top()), QPointF(r.right() - c, r.top()), QPointF(r.right(), r.top() + c),
                       QPointF(r.right(), r.bottom() - c), QPointF(r.right() - c, r.bottom()),
                       QPointF(r.left() + c, r.bottom()), QPointF(r.left(), r.bottom() - c),
                       QPointF(r.left(), r.top() + c)});
  p.setBrush(QColor(200, 0, 0));
  p.setPen(Qt::NoPen);
  p.drawPolygon(oct);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(r.left() + lado * 0.2, r.center().y() - lado * 0.08, lado * 0.6, lado * 0.16));
  p.end();
  l->setPixmap(px);
  l->hide();
  return l;
}

// The first bound that the length is below gives the size; else the last value.
qint32 porCOMPRIMENTO(qint32 comprimento, std::initializer_list<std::pair<int, int>> faixas, qint32 outro) {
  for (const auto& [limite, tamanho] : faixas)
    if (comprimento < limite) return tamanho;
  return outro;
}

// The shown buttons, left to right.
QList<QPushButton*> mostradosPorPOSICAO(const QList<QPushButton*>& botoes) {
  QList<QPushButton*> r;
  for (QPushButton* b : botoes)
    if (!b->isHidden()) r << b;
  std::stable_sort(r.begin(), r.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  return r;
}

QStringList textosDE(const QList<QPushButton*>& botoes) {
  QStringList r;
  for (QPushButton* b : botoes) r << b->text();
  return r;
}

// Shows a box modally through the presenter. The real show switches the box's timer
// on while it waits and tells which shown button closed it; Completar adds what
// the box holds besides the button (typed text, ticked choices).
PromptAnswer apresentar(QDialog* caixa, const PromptRequest& pedido, platform::Ticker* timer,
                        const QList<QPushButton*>& mostrados, QPushButton** clicado,
                        const std::function<void(PromptAnswer&)>& completar) {
  std::function<PromptAnswer()> mostrar;
  if (caixa) {
    mostrar = [=] {
      if (caixa->isVisible()) caixa->hide();
      *clicado = nullptr;
      timer->setEnabled(true);
      // Once the box is up and waits for its answer, the log may say so (when selected).
      QTimer::singleShot(0, caixa, [caixa, texto = pedido.text] {
        if (caixa->isVisible()) qCDebug(lcCaixasTELA).noquote() << caixa->objectName() << texto;
      });
      try {
        caixa->exec();
      } catch (...) {
        // an error raised while the box waits must not reach the caller
        rUTILlogFALHA(lcCaixas, QStringLiteral("mostrar a caixa ") + pedido.kind);
      }
      timer->setEnabled(false);
      PromptAnswer a;
      a.button = int(mostrados.indexOf(*clicado));
      if (completar) completar(a);
      return a;
    };
  }
  return platform::presenter().present(pedido, mostrar);
}

// The text of the answered button; empty when the box was closed without one.
QString botaoRESPONDIDO(const PromptRequest& pedido, const PromptAnswer& a) {
  return a.button >= 0 && a.button < pedido.buttons.size() ? pedido.buttons[a.button] : QString();
}

const CodigoBOTAO CodigosBOTOES[4] = {{"SIM", 57}, {"NAO", 57}, {"OK", 57}, {"Cancelar", 76}};

// The buttons a coded box shows for the codes without a form.
QStringList textosDosCODIGOS(const ArrayInteger& codigos) {
  QStringList r;
  for (qint32 c : codigos)
    if (codigoVALIDO(c)) r << QString::fromUtf8(CodigosBOTOES[c - 1].texto);
  return r;
}

}  // namespace caixas
