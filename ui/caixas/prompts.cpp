/*
 * Builds three forms by hand: a password prompt, a folder lister and a dialog for report field
 * widths. Each is reached through its garantir(), which makes it on first use and keeps it in a
 * global pointer. The password prompt runs inside a presenter request and returns its text from
 * there. The folder lister works by itself once shown, while the report dialog only records
 * whether OK was pressed, so its state has to be reset with rRelatoAUX before each use.
 */
#include "ui/caixas/prompts.h"

#include "ui/controles/entrycontrols.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "core/arquivos/subpastas.h"
#include "platform/presenter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

// QPointer turns null when its form is deleted, so the next garantir() makes a new one instead of
// returning a dangling pointer.
QPointer<TfrmDigSENHA> frmDigSENHA;
QPointer<TfrmGetPATHsubs> frmGetPATHsubs;
QPointer<TfrmRelatoAUX> frmRelatoAUX;
qint32 PedidoRelatoAUX = 0;

namespace {

// Widgets can only be created under a QApplication; with a plain QCoreApplication, or no
// application at all, the cast gives null.
bool temGUI() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Returns null when no form exists and none can be made, so callers must test the result.
template <class F>
F* garantirFORM(QPointer<F>& p) {
  if (!p && temGUI()) p = new F();
  return p.data();
}

// A window with a caption and the close box only.
void moldarDIALOGO(QWidget* w, const QString& nome, const QString& titulo, QSize cliente) {
  w->setObjectName(nome);
  w->setWindowTitle(titulo);
  w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowCloseButtonHint);
  w->setFont(rUTILfonte(QStringLiteral("MS Sans Serif"), 8));
  w->resize(cliente);
}

// Uses the available area, which leaves out taskbars. On an area of 1920 x 1040 at the origin the
// centre is (959, 519), so a window of 322 x 82 goes to (798, 478). With no screen at all the
// window is not moved.
void centrarNATELA(QWidget* w) {
  if (QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = s->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
  }
}

const QString InfoSENHA = QStringLiteral("Senha;Senha;c;30;0;");

}  // namespace

// ===========================================================================
// Password prompt.

TfrmDigSENHA::TfrmDigSENHA()
    : TimerSENHA(
          3000, [this] { TimerSENHATimer(); }, this) {
  moldarDIALOGO(this, QStringLiteral("frmDigSENHA"), QStringLiteral("Digite  a  senha"), QSize(322, 82));
  setModal(true);
  QWidget* entrada = nullptr;
  if (const auto& fabrica = rUTILfabricaCONTROLES(); fabrica.Digitacao) {
    dSENHA = fabrica.Digitacao(this);
    dSENHA->setAutoNOME(false);
    dSENHA->rSetInfoDIGITE(InfoSENHA);
    entrada = dSENHA->controle();
    entrada->setObjectName(QStringLiteral("dSENHA"));
    // From here on ME is the edit in use, whichever branch made it, so the rest of the class need
    // not know about the framework.
    ME = dSENHA->edicao();
  } else {
    // Without the data-entry framework: a caption and a plain edit of the same shape.
    entrada = new QWidget(this);
    entrada->setObjectName(QStringLiteral("dSENHA"));
    auto* rotulo = new QLabel(QStringLiteral("Senha"), entrada);
    rotulo->move(8, 4);
    ME = new QLineEdit(entrada);
    ME->setObjectName(QStringLiteral("ME"));
    ME->setMaxLength(30);
    ME->setGeometry(8, 20, rUTILlarguraFONT(font(), 30), ME->sizeHint().height());
    entrada->resize(ME->width() + 16, ME->y() + ME->height() + 8);
  }
  entrada->move(8, 8);
  ME->setEchoMode(QLineEdit::Password);
  // Appended so that a style the edit already has is kept. The property takes a character code,
  // and 42 is the asterisk.
  ME->setStyleSheet(ME->styleSheet() + QStringLiteral(" QLineEdit { lineedit-password-character: 42; }"));
  ME->installEventFilter(this);

  sbOK = new QToolButton(this);
  sbOK->setObjectName(QStringLiteral("sbOK"));
  sbOK->setText(QStringLiteral("OK"));
  // ME sits inside entrada, so its position must be translated to form coordinates to line the
  // button up with it.
  const QPoint emFORM = ME->mapTo(this, QPoint(0, 0));
  // The button starts 6 after the entry and ends 8 before the form's edge at 322. An entry 240
  // wide at x = 8 gives x = 254 and a width of 60, ending at 314.
  sbOK->setGeometry(entrada->x() + entrada->width() + 6, emFORM.y(), 322 - entrada->x() - entrada->width() - 14,
                    ME->height());
  connect(sbOK, &QToolButton::clicked, this, &TfrmDigSENHA::sbOKClick);
}

TfrmDigSENHA* TfrmDigSENHA::garantir() { return garantirFORM(frmDigSENHA); }

// A QToolButton cannot be a dialog's default button, so Enter has to be caught here. Returning
// true keeps the key from also reaching the edit.
bool TfrmDigSENHA::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == ME && Evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      sbOKClick();
      return true;
    }
  }
  return QDialog::eventFilter(Objeto, Evento);
}

// SENHA is set before accept(), which ends the exec() that rExecutar is waiting in.
void TfrmDigSENHA::sbOKClick() {
  TimerSENHA.setEnabled(false);
  SENHA = ME->text();
  accept();
}

void TfrmDigSENHA::TimerSENHATimer() {
  // In front whether or not this program is the active one.
  raise();
  activateWindow();
}

// Returns the text even when the prompt was dismissed; only SENHA tells a confirmed password
// apart, as it changes on button 0 alone. With Limpar false, the text of the previous run is still
// in the edit.
QString TfrmDigSENHA::rExecutar(bool Limpar) {
  if (Limpar) ME->clear();
  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("senha");
  pedido.caption = windowTitle();
  pedido.text = QStringLiteral("Senha");
  pedido.buttons = {sbOK->text()};
  // The typed text is never put into the request: a password is not shown or kept.
  const platform::PromptAnswer a = platform::presenter().present(pedido, [this] {
    // A prompt that is already up is hidden so that exec() shows it afresh as a modal window.
    if (isVisible()) hide();
    centrarNATELA(this);
    TimerSENHA.setEnabled(true);
    ME->setFocus();
    const int fim = exec();
    // sbOKClick has stopped the timer already, but Escape and the close box do not pass through
    // it.
    TimerSENHA.setEnabled(false);
    return platform::PromptAnswer{fim == QDialog::Accepted ? 0 : -1, ME->text(), {}};
  });
  // An answer that did not come from the dialog is put into the edit too. The result is read back
  // from there, so the edit's own limits apply: the plain one cuts the text at 30 characters.
  ME->setText(a.text);
  if (a.button == 0) SENHA = a.text;
  return ME->text();
}

void rDigSENHA(bool Limpar, QString& Digitado) {
  TfrmDigSENHA* f = TfrmDigSENHA::garantir();
  if (!f) {
    // No screen to ask on: nothing is typed.
    Digitado.clear();
    return;
  }
  Digitado = f->rExecutar(Limpar);
}

// ===========================================================================
// Folder walker.

TfrmGetPATHsubs::TfrmGetPATHsubs() {
  setObjectName(QStringLiteral("frmGetPATHsubs"));
  setWindowTitle(QStringLiteral("Obter as sub-pastas de uma pasta"));
  setWindowFlag(Qt::Window);
  setFont(rUTILfonte(QStringLiteral("MS Sans Serif"), 8));
  resize(666, 516);

  Pastas = new QFileSystemModel(this);
  Pastas->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // QFileSystemModel reads nothing from the disk until it is given a root path.
  Pastas->setRootPath(QDir::rootPath());
  dlbPath = new QTreeView(this);
  dlbPath->setObjectName(QStringLiteral("dlbPath"));
  dlbPath->setModel(Pastas);
  // Column 0 holds the folder name; the remaining columns of the model are file details.
  for (int c = 1; c < Pastas->columnCount(); ++c) dlbPath->hideColumn(c);
  dlbPath->setHeaderHidden(true);
  dlbPath->setRootIndex(Pastas->index(QDir::rootPath()));

  mPath = new QPlainTextEdit(this);
  mPath->setObjectName(QStringLiteral("mPath"));
  mPath->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  pBOTAO = new QWidget(this);
  pBOTAO->setObjectName(QStringLiteral("pBOTAO"));
  dcbPath = new QComboBox(pBOTAO);
  dcbPath->setObjectName(QStringLiteral("dcbPath"));
  for (const QFileInfo& d : QDir::drives()) dcbPath->addItem(d.absoluteFilePath());
  rbLinhas = new QRadioButton(QStringLiteral("Linhas"), pBOTAO);
  rbLinhas->setObjectName(QStringLiteral("rbLinhas"));
  rbLinhas->setChecked(true);
  rbTexto = new QRadioButton(QStringLiteral("Texto"), pBOTAO);
  rbTexto->setObjectName(QStringLiteral("rbTexto"));
  bbOK = new QPushButton(QStringLiteral("OK"), pBOTAO);
  bbOK->setObjectName(QStringLiteral("bbOK"));

  auto* base = new QHBoxLayout(pBOTAO);
  base->setContentsMargins(8, 6, 8, 6);
  base->addWidget(dcbPath, 1);
  base->addSpacing(12);
  base->addWidget(rbLinhas);
  base->addWidget(rbTexto);
  base->addSpacing(12);
  base->addWidget(bbOK);

  auto* cima = new QHBoxLayout;
  cima->setSpacing(4);
  cima->addWidget(dlbPath, 1);
  cima->addWidget(mPath, 2);
  auto* tudo = new QVBoxLayout(this);
  tudo->setContentsMargins(4, 4, 4, 0);
  tudo->addLayout(cima, 1);
  tudo->addWidget(pBOTAO);

  // Connected after the drives were added, so filling the list does not move the tree away from
  // the root set above.
  connect(dcbPath, &QComboBox::currentTextChanged, this,
          [this](const QString& raiz) { dlbPath->setRootIndex(Pastas->index(raiz)); });
  connect(bbOK, &QPushButton::clicked, this, &TfrmGetPATHsubs::bbOKClick);
}

TfrmGetPATHsubs* TfrmGetPATHsubs::garantir() { return garantirFORM(frmGetPATHsubs); }

// Without a current row in the tree, the drive shown in the combo box is the answer.
QString TfrmGetPATHsubs::rPastaESCOLHIDA() const {
  const QModelIndex i = dlbPath->currentIndex();
  if (i.isValid()) return Pastas->filePath(i);
  return dcbPath->currentText();
}

// Builds the whole text first and sets it once. For the folders a and a/b, Linhas gives "a;" and
// "a/b;" on separate lines, while Texto gives "a;a/b;" on one.
void TfrmGetPATHsubs::bbOKClick() {
  mPath->clear();
  ArrayString pastas;
  rGetPATHeSUBpastas(pastas, rPastaESCOLHIDA());
  QString texto;
  for (const QString& p : std::as_const(pastas))
    texto += rbTexto->isChecked() ? p + QLatin1Char(';') : p + QStringLiteral(";\n");
  mPath->setPlainText(texto);
  // Brings the end of a long list into view.
  mPath->moveCursor(QTextCursor::End);
}

// ===========================================================================
// Report field widths.

TfrmRelatoAUX::TfrmRelatoAUX() {
  moldarDIALOGO(this, QStringLiteral("frmRelatoAUX"), QStringLiteral("Ajustar  o  tamanho  dos  campos  no  relatório"),
                QSize(343, 363));
  setModal(true);
  // The places exist from the start so that they can be assigned by index, but each is null until
  // then and must be tested before use.
  LABELsEDITs = QList<QLineEdit*>(987, nullptr);

  sbTamanhoCAMPOs = new QTableWidget(33, 2, this);
  sbTamanhoCAMPOs->setObjectName(QStringLiteral("sbTamanhoCAMPOs"));
  sbTamanhoCAMPOs->horizontalHeader()->hide();
  sbTamanhoCAMPOs->verticalHeader()->hide();
  // Lowered first, because the style's own minimum could be more than the row height wanted here.
  sbTamanhoCAMPOs->verticalHeader()->setMinimumSectionSize(1);
  sbTamanhoCAMPOs->verticalHeader()->setDefaultSectionSize(21);
  sbTamanhoCAMPOs->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                   QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

  pBOTAO = new QWidget(this);
  pBOTAO->setObjectName(QStringLiteral("pBOTAO"));
  // Qt keeps a single one of these buttons checked because they share the parent pBOTAO.
  rrRETRATO = new QRadioButton(QStringLiteral("Retrato"), pBOTAO);
  rrRETRATO->setObjectName(QStringLiteral("rrRETRATO"));
  rrPAISAGEM = new QRadioButton(QStringLiteral("Paisagem"), pBOTAO);
  rrPAISAGEM->setObjectName(QStringLiteral("rrPAISAGEM"));
  rrPADRAO = new QRadioButton(QStringLiteral("Padrão"), pBOTAO);
  rrPADRAO->setObjectName(QStringLiteral("rrPADRAO"));
  rrPADRAO->setChecked(true);
  lbTamFONTE = new QLabel(QStringLiteral("Tamanho da fonte"), pBOTAO);
  lbTamFONTE->setObjectName(QStringLiteral("lbTamFONTE"));
  leTamFONTE = new QLineEdit(pBOTAO);
  leTamFONTE->setObjectName(QStringLiteral("leTamFONTE"));
  lbTamFONTE->setBuddy(leTamFONTE);
  bbOK = new QPushButton(QStringLiteral("OK"), pBOTAO);
  bbOK->setObjectName(QStringLiteral("bbOK"));

  auto* opcoes = new QHBoxLayout;
  opcoes->addWidget(rrRETRATO);
  opcoes->addWidget(rrPAISAGEM);
  opcoes->addWidget(rrPADRAO);
  opcoes->addStretch(1);
  auto* fonte = new QVBoxLayout;
  fonte->setSpacing(1);
  fonte->addWidget(lbTamFONTE);
  fonte->addWidget(leTamFONTE);
  auto* linha = new QHBoxLayout;
  linha->addLayout(fonte);
  linha->addStretch(1);
  linha->addWidget(bbOK, 0, Qt::AlignBottom);
  auto* painel = new QVBoxLayout(pBOTAO);
  painel->setContentsMargins(8, 4, 8, 8);
  painel->addLayout(opcoes);
  painel->addLayout(linha);

  auto* tudo = new QVBoxLayout(this);
  tudo->setContentsMargins(0, 0, 0, 0);
  tudo->setSpacing(0);
  tudo->addWidget(sbTamanhoCAMPOs, 1);
  tudo->addWidget(pBOTAO);

  connect(bbOK, &QPushButton::clicked, this, &TfrmRelatoAUX::bbOKClick);
}

// Centres the dialog only while it is hidden, so one already on screen does not jump.
TfrmRelatoAUX* TfrmRelatoAUX::garantir() {
  TfrmRelatoAUX* f = garantirFORM(frmRelatoAUX);
  if (f && !f->isVisible()) centrarNATELA(f);
  return f;
}

// Closing in another way leaves IsOK as it was, which is why it must be cleared before the dialog
// is shown.
void TfrmRelatoAUX::bbOKClick() {
  IsOK = true;
  accept();
}

// A caller that wants a request code must set PedidoRelatoAUX after this call, since it is cleared
// here even when no dialog can be made.
void rRelatoAUX() {
  if (TfrmRelatoAUX* f = TfrmRelatoAUX::garantir()) f->IsOK = false;
  PedidoRelatoAUX = 0;
}
