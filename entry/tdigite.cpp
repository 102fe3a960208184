#include "entry/tdigite.h"
#include "core/textcase.h"

#include "core/impressao.h"

#include <QLabel>

namespace {

} // namespace

TDigite::TDigite(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("Digite"));
  Bevel = new QFrame(this);
  Bevel->setObjectName(QStringLiteral("Bevel"));
  Bevel->setFrameShape(QFrame::Box);
  Bevel->setFrameShadow(QFrame::Sunken);
  Label_ME = new QLabel(this);
  Label_ME->setObjectName(QStringLiteral("Label_ME"));
  Label_ME->move(8, 4);
  ME = new TME(this);
  ME->CharCase = TME::ecUpperCase;
  ME->move(8, 20);
  Bevel->lower();
}

void TDigite::rSetInfoDIGITE(const QString& Value) {
  if (Value.trimmed().isEmpty()) return;
  ME->rSetInfoDIGITE(Value);
  Label_ME->setText(ME->Campo.LabelField);
  Label_ME->adjustSize();
  rTamanhoDIGITE();
  if (AutoNOME) {
    const QString esperado = QStringLiteral("d") + ME->Campo.Campo + AddNOME;
    if (!rUTILigual(objectName(), esperado))
      setObjectName(QStringLiteral("d") + Value.section(QLatin1Char(';'), 1, 1) + AddNOME);
  }
}

void TDigite::rTamanhoDIGITE() {
  const int legenda = Label_ME->fontMetrics().horizontalAdvance(Label_ME->text());
  if (DIGemLINHA) {
    ME->move(legenda + Label_ME->x() + 4, 4);
    Label_ME->move(Label_ME->x(), 8);
    int largura = legenda + ME->width() + 2 * Label_ME->x() + 3;
    if (TamDIGITE > 0) {
      largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
      ME->resize(largura - legenda - 19, ME->height());
    }
    resize(largura, ME->height() + 9);
    return;
  }
  int largura = std::max(ME->width(), legenda) + 2 * ME->x() + 2;
  if (ME->height() + Label_ME->height() + 16 != height()) {
    resize(width(), ME->height() + Label_ME->height() + 16);
    ME->move(ME->x(), Label_ME->height() + 7);
  }
  if (TamDIGITE > 0) {
    largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
    ME->resize(largura - 18, ME->height());
  }
  resize(largura, height());
}

void TDigite::setCHARsPASSword(QChar Caractere) {
  CHARsPW = Caractere;
  ME->setEchoMode(Caractere.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void TDigite::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  Bevel->setGeometry(rect());
}
