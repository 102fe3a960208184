/*
 * Builds and paints two tabbed controls from a list of captions. New captions or a resize lead to
 * PCresize, which makes missing pages, labels the tabs and returns to page 0; the InRESIZE flag
 * guards that work and, once the system runs, keeps later resizes out. In the larger control a tab
 * bar of its own takes sizes and the arrow picture from its owner and paints the visible tabs,
 * while the smaller one leaves painting to Qt. Both copy the support form's arrow list, so the
 * base constructor makes sure of it first.
 */
#include "entry/tsoftpagecontrol.h"

#include "entry/logentrada.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {

// A black arrow pointing left on a transparent ground.
QPixmap desenharSETA(int Largura, int Altura) {
  QPixmap p(Largura, Altura);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::black);
  // For 32 x 20, meio is 10 and ponta 14.4: the head spans x 2 to 14.4 and the shaft runs on to x
  // 30, between y 6.4 and 13.6.
  const qreal meio = Altura / 2.0;
  const qreal ponta = Largura * 0.45;
  QPainterPath seta;
  seta.moveTo(2, meio);
  seta.lineTo(ponta, 2);
  seta.lineTo(ponta, meio - Altura * 0.18);
  seta.lineTo(Largura - 2, meio - Altura * 0.18);
  seta.lineTo(Largura - 2, meio + Altura * 0.18);
  seta.lineTo(ponta, meio + Altura * 0.18);
  seta.lineTo(ponta, Altura - 2);
  seta.closeSubpath();
  g.drawPath(seta);
  return p;
}

// Only ASCII letters and digits, case kept.
QString soLETRAsDIGITOs(const QString& Texto) {
  QString r;
  for (QChar c : Texto)
    if (c.unicode() < 128 && c.isLetterOrNumber()) r += c;
  return r;
}

}  // namespace

void rUTILgarantirSETAsPAGINA() {
  if (!frmSuporte) TfrmSuporte::criar();
  // The list names give height before width, while desenharSETA takes the width first.
  if (frmSuporte->imgLISTA20x32.isEmpty()) frmSuporte->imgLISTA20x32 << desenharSETA(32, 20);
  if (frmSuporte->imgLISTA16x20.isEmpty()) frmSuporte->imgLISTA16x20 << desenharSETA(20, 16);
}

// ---------------------------------------------------------------------------
// What both share

TSoftPAGEcontrolBASE::TSoftPAGEcontrolBASE(QWidget* AOwner) : QTabWidget(AOwner) {
  rUTILgarantirSETAsPAGINA();
  // The control is still hidden here, so Qt holds the resize event back until it is shown;
  // PCresize has no body yet at this stage of construction.
  if (AOwner) setGeometry(AOwner->rect());
}

void TSoftPAGEcontrolBASE::resizeEvent(QResizeEvent* Evento) {
  QTabWidget::resizeEvent(Evento);
  PCresize();
}

void TSoftPAGEcontrolBASE::rSetTABsCAPTION(const QStringList& v) {
  TABsCAPTION = v;
  // With pages already present the captions are only stored, and show at the next PCresize that
  // InRESIZE lets through.
  if (count() == 0) PCresize();
}

void TSoftPAGEcontrolBASE::setCaptionDAseta(const QString& v) {
  CaptionSETA = v;
  // TSoftTabBAR does not paint this text, but it still counts towards the first tab's width and
  // rGetTAB can find the page by it.
  if (count() > 0) setTabText(0, CaptionSETA);
}

void TSoftPAGEcontrolBASE::garantirPAGINAs(qint32 Quantas) {
  while (count() < Quantas) {
    auto* pagina = new QWidget;
    // The number is the index the page is about to get: starting empty, Quantas = 4 makes
    // tsPAGINA0 to tsPAGINA3. Surplus pages are never removed.
    pagina->setObjectName(QStringLiteral("tsPAGINA%1").arg(count()));
    addTab(pagina, QString());
  }
}

// ---------------------------------------------------------------------------
// TSoftPAGEcontrol

TSoftPAGEcontrol::TSoftPAGEcontrol(QWidget* AOwner) : TSoftPAGEcontrolBASE(AOwner) {
  // Qt requires the tab bar to be replaced before any tab is added.
  setTabBar(new TSoftTabBAR(this));
  Images = frmSuporte->imgLISTA20x32;
  setCurrentIndex(0);
}

void TSoftPAGEcontrol::setPAGINAsOCULTAR(const QString& v) {
  PAGsOCULTAR = v;
  aplicarOCULTAS(count() - 1);
}

// Ate is the last index looked at, inclusive. A list that is not empty only hides: a tab hidden
// earlier stays hidden until the list is set empty.
void TSoftPAGEcontrol::aplicarOCULTAS(qint32 Ate) {
  for (int i = 0; i <= Ate && i < count(); ++i) {
    if (PAGsOCULTAR.isEmpty())
      setTabVisible(i, true);
    else if (PAGsOCULTAR.contains(QString::number(i) + QLatin1Char(';')))
      // A plain text search: "12;" also hides page 2.
      setTabVisible(i, false);
  }
}

void TSoftPAGEcontrol::PCresize() {
  if (TABsCAPTION.isEmpty() || InRESIZE) return;
  InRESIZE = true;
  try {
    // Trimming before padding keeps the blanks from piling up when the layout runs again. The
    // padded captions are stored back, so getCaptionTABs returns them with two blanks on each
    // side.
    for (QString& c : TABsCAPTION) c = QStringLiteral("  ") + c.trimmed() + QStringLiteral("  ");
    garantirPAGINAs(TABsCAPTION.size() + 1);
    aplicarOCULTAS(qint32(TABsCAPTION.size()));
    for (int i = 0; i <= TABsCAPTION.size(); ++i) {
      setTabIcon(i, QIcon());
      setTabText(i, QString());
      if (i >= 1) setTabText(i, QStringLiteral("   ") + TABsCAPTION[i - 1] + QStringLiteral("   "));
    }
    setTabText(0, CaptionSETA);
    setCurrentIndex(0);
    tabBar()->update();
  } catch (...) {
    // a layout that fails leaves the pages as they are
    rUTILlogFALHA(lcEntrada, QStringLiteral("arrumar as páginas de ") + objectName());
  }
  // While the system runs the flag stays set, and that is what makes this layout the last one;
  // before then it is cleared, even after a failure, and the next resize lays out again.
  if (IniciouSYS != SistemaRODANDO) InRESIZE = false;
}

QWidget* TSoftPAGEcontrol::rAddPAGINA(const QString& CAPTION) {
  // On a control already laid out this keeps page i on caption i - 1: 3 captions and 4 pages
  // become 4 and 5, the new page at index 4.
  TABsCAPTION << CAPTION;
  auto* pagina = new QWidget(this);
  pagina->setObjectName(QStringLiteral("tsADD%1").arg(TABsSHEET.size()));
  TABsSHEET << pagina;
  addTab(pagina, CAPTION);
  return pagina;
}

QWidget* TSoftPAGEcontrol::rGetTAB(const QString& TabCAPTION) const {
  // Reducing both sides makes the padding from PCresize irrelevant. Accented letters drop out too,
  // and a text with nothing left matches the first tab that also reduces to nothing.
  const QString procurado = soLETRAsDIGITOs(TabCAPTION);
  for (int i = 0; i < count(); ++i)
    if (soLETRAsDIGITOs(tabText(i)) == procurado) return widget(i);
  return nullptr;
}

QPixmap TSoftPAGEcontrol::rImagemSETA() const {
  if (Images.isEmpty()) return {};
  // ARGB32 gives one QRgb per pixel, which the cast of the scan lines below relies on.
  QImage img = Images.first().toImage().convertToFormat(QImage::Format_ARGB32);
  // This colour is opaque, so the transparent ground and the half-transparent edge pixels become
  // solid and blend with the fill paintEvent puts behind the picture.
  const QRgb cor = palette().color(QPalette::Window).rgb();
  for (int y = 0; y < img.height(); ++y) {
    auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = linha[x];
      // Only opaque black stays; everything else takes the control's colour.
      if (!(qAlpha(p) == 255 && qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0)) linha[x] = cor;
    }
  }
  return QPixmap::fromImage(img);
}

// ---------------------------------------------------------------------------
// TSoftTabBAR

TSoftTabBAR::TSoftTabBAR(TSoftPAGEcontrol* Dono) : QTabBar(Dono), dono_(Dono) {}

QSize TSoftTabBAR::tabSizeHint(int index) const {
  QSize s = QTabBar::tabSizeHint(index);
  // The first tab leaves at least 16 pixels beside the arrow: 32 + 16 = 48 for the wide picture.
  if (index == 0 && !dono_->Images.isEmpty()) s.setWidth(std::max(s.width(), dono_->Images.first().width() + 16));
  s.setHeight(dono_->TabHeight);
  return s;
}

void TSoftTabBAR::paintEvent(QPaintEvent*) {
  QStylePainter g(this);
  for (int i = 0; i < count(); ++i) {
    if (!isTabVisible(i)) continue;
    QStyleOptionTab op;
    initStyleOption(&op, i);
    // The style draws only the tab's shape; text and icon are painted by hand below.
    op.text.clear();
    op.icon = QIcon();
    g.drawControl(QStyle::CE_TabBarTabShape, op);
    // The 3-pixel inset keeps the style's border visible. A 48 x 26 tab leaves 42 x 20, so a 32 x
    // 20 arrow starts 5 pixels in and 0 down.
    const QRect r = tabRect(i).adjusted(3, 3, -3, -3);
    g.fillRect(r, palette().brush(QPalette::Window));
    if (i == 0) {
      // Made anew at each paint, so the picture follows a change of palette.
      dono_->BitMAP = dono_->rImagemSETA();
      if (dono_->BitMAP.isNull()) continue;
      const int esq = std::abs((r.width() - dono_->BitMAP.width()) / 2);
      const int topo = std::abs((r.height() - dono_->BitMAP.height()) / 2);
      g.drawPixmap(r.left() + esq, r.top() + topo, dono_->BitMAP);
    } else {
      const QString texto = tabText(i);
      const int esq = std::abs((r.width() - fontMetrics().horizontalAdvance(texto)) / 2);
      const int topo = std::abs((r.height() - fontMetrics().height()) / 2);
      g.setPen(palette().color(QPalette::WindowText));
      g.drawText(QRect(r.left() + esq, r.top() + topo, r.width(), fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop,
                 texto);
    }
  }
}

// ---------------------------------------------------------------------------
// TSoftPAGEcontrolMINI

TSoftPAGEcontrolMINI::TSoftPAGEcontrolMINI(QWidget* AOwner) : TSoftPAGEcontrolBASE(AOwner) {
  Images = frmSuporte->imgLISTA16x20;
}

// Works as the larger control's layout does, with the same InRESIZE latch, but shows the captions
// as given and hands the arrow to Qt as the first tab's icon.
void TSoftPAGEcontrolMINI::PCresize() {
  if (TABsCAPTION.isEmpty() || InRESIZE) return;
  InRESIZE = true;
  try {
    garantirPAGINAs(qint32(TABsCAPTION.size()) + 1);
    for (int i = 0; i <= TABsCAPTION.size(); ++i) {
      setTabVisible(i, true);
      setTabIcon(i, QIcon());
      setTabText(i, i >= 1 ? TABsCAPTION[i - 1] : QString());
    }
    setTabText(0, CaptionSETA);
    if (!Images.isEmpty()) setTabIcon(0, QIcon(Images.first()));
    setCurrentIndex(0);
  } catch (...) {
    // a layout that fails leaves the pages as they are
    rUTILlogFALHA(lcEntrada, QStringLiteral("arrumar as páginas de ") + objectName());
  }
  if (IniciouSYS != SistemaRODANDO) InRESIZE = false;
}
