#include "reports/screens/tperiodo.h"

#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerodigitado.h"
#include "core/texto/textcase.h"
#include "entry/datas/tdigdata.h"
#include "entry/tme.h"
#include "ui/controles/registrocontroles.h"

#include <QLabel>

namespace {
TDigDATA* novaDATA(QWidget* Pai, const QString& Nome, const QString& Info, int Esquerda) {
  auto* d = new TDigDATA(Pai);
  d->setAutoNAME(false);
  d->setObjectName(Nome);
  d->setInfoDIGITE(Info);
  d->setNot_EMPTY(true);
  d->setAutoDATA(true);
  d->move(Esquerda, 26);
  return d;
}

// The edit's date text; empty when it holds no date (a bare mask).
QString textoDATA(const TDigDATA* d) {
  const QString t = d->ME->rTexto().trimmed();
  return rUTILisEMPTY(t) ? QString() : t;
}
}  // namespace

QDate rDataDoTEXTO(const QString& Texto) {
  const QString t = Texto.trimmed();
  QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
  if (d.isValid()) return d;
  // A short year: 00 to 49 in this century, 50 to 99 in the last.
  d = QDate::fromString(t, QStringLiteral("dd/MM/yy"));
  if (d.isValid() && d.year() < 1950) d = d.addYears(100);
  return d;
}

TPeriodo::TPeriodo(QWidget* AOwner) : QFrame(AOwner) {
  setObjectName(QStringLiteral("Periodo"));
  Bevel = new QFrame(this);
  Bevel->setObjectName(QStringLiteral("Bevel"));
  Bevel->setFrameShape(QFrame::StyledPanel);
  Bevel->setFrameShadow(QFrame::Raised);
  LABELperiodo = new QLabel(QStringLiteral("Digite o PERIODO DESEJADO .."), this);
  LABELperiodo->setObjectName(QStringLiteral("LABELperiodo"));
  LABELperiodo->move(8, 5);
  QFont f = LABELperiodo->font();
  f.setBold(true);
  LABELperiodo->setFont(f);
  ddDataINI = novaDATA(this, QStringLiteral("ddDataINI"), QStringLiteral("Data Inicial;DataINI;d;8;0"), 8);
  ddDataFIM = novaDATA(this, QStringLiteral("ddDataFIM"), QStringLiteral("Data Final;DataFIM;d;8;0"),
                       ddDataINI->x() + ddDataINI->width() + 10);
  const QString hoje = dtToQDate(DataSYS).toString(QStringLiteral("dd/MM/yyyy"));
  ddDataINI->ME->rTextoDIRETO(hoje);
  ddDataFIM->ME->rTextoDIRETO(hoje);
  // Leaving the start date goes on to the end date.
  connect(ddDataINI->ME, &QLineEdit::editingFinished, this, [this] {
    if (ddDataINI->ME->hasFocus()) ddDataINIExit();
  });
  const int largura = qMax(ddDataFIM->x() + ddDataFIM->width() + 8, LABELperiodo->sizeHint().width() + 16);
  const int altura = ddDataINI->y() + qMax(ddDataINI->height(), ddDataFIM->height()) + 6;
  resize(largura, altura);
  setMinimumSize(largura, altura);
  Bevel->setGeometry(0, 0, largura, altura);
}

bool TPeriodo::rDatasVALIDAS() {
  // Both dates are checked as a save checks its entries: a date that is no date (or an
  // empty one) stops the report, told in the words of its entry, which keeps what was
  // typed and takes the focus back.
  // A range with no working date by default may be left empty: it then limits nothing.
  if (!getAutoDATA() && textoDATA(ddDataINI).isEmpty() && textoDATA(ddDataFIM).isEmpty()) return true;
  const qint32 numINI = ddDataINI->ME->NumRIC;
  const qint32 numFIM = ddDataFIM->ME->NumRIC;
  if (numINI >= 0 && numINI < RICsys.size()) {
    const auto dasDATAs = [numINI, numFIM](const RegInfoControls& r) {
      return &r == &RICsys[numINI] || (numFIM >= 0 && numFIM < RICsys.size() && &r == &RICsys[numFIM]);
    };
    if (!rUTILvalidarCONTROLESdo(RICsys[numINI].Formulario, dasDATAs)) return false;
  }
  for (TDigDATA* d : {ddDataINI, ddDataFIM})
    if (!rDataDoTEXTO(textoDATA(d)).isValid()) {
      rMenSmallAVISO(rUTILavisoDATAdigitada(d->ME->rTexto(), d->ME->rNomeDAentrada()));
      d->ME->setFocus();
      return false;
    }
  return true;
}

bool TPeriodo::rExit() {
  if (!rDatasVALIDAS()) return false;
  const QDate ini = rDataINI();
  const QDate fim = rDataFIM();
  if (ini.isValid() && fim.isValid() && ini > fim) {
    rMenSmallAVISO(QStringLiteral("A  DATA INICIAL  NÃO  pode  ser  MAIOR  que  a  DATA FINAL .."));
    ddDataINI->ME->setFocus();
    return false;
  }
  return true;
}

void TPeriodo::rClear() {
  ddDataINI->ME->clear();
  ddDataFIM->ME->clear();
}

void TPeriodo::ddDataINIExit() { ddDataFIM->ME->setFocus(); }

QString TPeriodo::rTextoINI() const { return textoDATA(ddDataINI); }
QString TPeriodo::rTextoFIM() const { return textoDATA(ddDataFIM); }
QDate TPeriodo::rDataINI() const { return rDataDoTEXTO(rTextoINI()); }
QDate TPeriodo::rDataFIM() const { return rDataDoTEXTO(rTextoFIM()); }

QString TPeriodo::getTITULO() const { return LABELperiodo->text(); }

void TPeriodo::setTITULO(const QString& v) {
  LABELperiodo->setText(v);
  LABELperiodo->adjustSize();
  if (LABELperiodo->width() + 16 > width()) {
    setMinimumWidth(LABELperiodo->width() + 16);
    resize(LABELperiodo->width() + 16, height());
    Bevel->resize(size());
  }
}

bool TPeriodo::getAutoDATA() const { return ddDataINI->getAutoDATA(); }

void TPeriodo::setAutoDATA(bool v) {
  ddDataINI->setAutoDATA(v);
  ddDataFIM->setAutoDATA(v);
  if (!v) rClear();
}
