/*
 * Builds a row of three buttons and turns their clicks into calls. Each click works out its
 * section name from the bar's form at that moment. Print and preview hold a TTelaIMPRESSAO for
 * that section while their callbacks run, and set-up hands the section to rExibirConfigPRN. The
 * visibility setters record a flag, show or hide their button and end in ajustar, which refits the
 * bar.
 */
#include "reports/screens/tprnbar.h"

#include "reports/motor.h"
#include "reports/screens/tfrmconfigprn.h"
#include "ui/controles/walkers.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {
QToolButton* botao(QWidget* Pai, const QString& Nome, const QString& Texto, QStyle::StandardPixmap Glifo) {
  auto* b = new QToolButton(Pai);
  b->setObjectName(Nome);
  b->setText(Texto);
  b->setIcon(Pai->style()->standardIcon(Glifo));
  b->setIconSize(QSize(24, 24));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setMinimumSize(78, 52);
  b->setAutoRaise(false);
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}
}  // namespace

TPRNbar::TPRNbar(QWidget* AOwner) : QFrame(AOwner) {
  setObjectName(QStringLiteral("PRNbar"));
  setFocusPolicy(Qt::TabFocus);
  Imprimir = botao(this, QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), QStyle::SP_DialogSaveButton);
  Video = botao(this, QStringLiteral("Video"), QStringLiteral("Video"), QStyle::SP_FileDialogContentsView);
  ConfigPrint =
      botao(this, QStringLiteral("ConfigPrint"), QStringLiteral("Impressora"), QStyle::SP_FileDialogDetailedView);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(4);
  l->addWidget(Imprimir);
  l->addWidget(Video);
  l->addWidget(ConfigPrint);
  connect(Imprimir, &QToolButton::clicked, this, &TPRNbar::ImprimirClick);
  connect(Video, &QToolButton::clicked, this, &TPRNbar::VideoClick);
  connect(ConfigPrint, &QToolButton::clicked, this, &TPRNbar::ConfigPrintClick);
  // Must follow the creation of Video, which it dereferences; it also replaces the icon given
  // above with the desktop one.
  setBMPforVIDEO(VerVideo);
  ajustar();
}

QString TPRNbar::rSecao() const {
  QWidget* form = rUTILformDoControle(const_cast<TPRNbar*>(this));
  // With no form found the name is empty and the section is plain "Print".
  return rSecaoIMPRESSORA(form ? form->objectName() : QString());
}

void TPRNbar::VideoClick() {
  // Named so that it lives until the method returns; an unnamed temporary would be gone before the
  // callbacks ran.
  const TTelaIMPRESSAO tela(rSecao());
  if (VideoChama) VideoChama();
  if (VideoChamar) VideoChamar();
}

void TPRNbar::ImprimirClick() {
  const TTelaIMPRESSAO tela(rSecao());
  if (ImprimirChama) ImprimirChama();
  if (ImprimirChamar) ImprimirChamar();
}

// "frmPedidos" gives "PedidosPrint"; a name of three characters or fewer gives just "Print".
QString TPRNbar::rSecaoIMPRESSORA(const QString& NomeFORM) { return NomeFORM.mid(3, 99) + QStringLiteral("Print"); }

void TPRNbar::ConfigPrintClick() { rExibirConfigPRN(rSecao()); }

void TPRNbar::setBMPforVIDEO(int v) {
  // Values other than Pesquisar fall back to VerVideo, so 7 is stored as 0.
  BMPVideo = v == Pesquisar ? Pesquisar : VerVideo;
  Video->setIcon(
      style()->standardIcon(BMPVideo == Pesquisar ? QStyle::SP_FileDialogContentsView : QStyle::SP_DesktopIcon));
}

void TPRNbar::setVideoVisible(bool v) {
  // The flag is kept apart because a widget's isVisible() is false while its parent is hidden.
  TemVideo = v;
  Video->setVisible(v);
  ajustar();
}

void TPRNbar::setPRNvisible(bool v) {
  TemPRN = v;
  Imprimir->setVisible(v);
  ajustar();
}

void TPRNbar::setConfigPRNvisible(bool v) {
  TemConfigPRN = v;
  ConfigPrint->setVisible(v);
  ajustar();
}

void TPRNbar::ajustar() {
  // Shown or not, the buttons are laid out again and the bar takes their size.
  if (layout()) layout()->activate();
  adjustSize();
}
