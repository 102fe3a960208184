/*
 * Runs the print dialog: it lists the installed printers and paper sizes, takes copies and a page
 * range, and on OK writes them to the shared InfoPRNsys. A derived dialog adds whole ranges by
 * letter and by number. OK also keeps a copy of the choice under the SalvarComo name, from which
 * the dialog is filled again, while Salvar writes printer and paper to the system INI. SalvarComo
 * has to be set before the dialog is shown, because showing it reads both by that name. A key
 * filter keeps the typed text and the range buttons in step.
 */
#include "reports/screens/tfrmconfigprn.h"

#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/texto/convert.h"
#include "reports/estado.h"
#include "reports/screens/estado.h"
#include "ui/impressao/impressao.h"
#include "ui/impressao/impressoras.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

// These are references to the record's fields: assigning a dialog here fills the record, and the
// record's clean-up deletes it.
QPointer<TfrmConfigPRN>& frmConfigPRN = RelatoriosTELAS.frmConfigPRN;
QPointer<TfrmConfigPRNalfa>& frmConfigPRNalfa = RelatoriosTELAS.frmConfigPRNalfa;

namespace {
const QString ChaveIMPRESSORA = QStringLiteral("IMPRESSORA");
const QString ChavePAPEL = QStringLiteral("TAMANHOdoPAPEL");
// Must match an entry of rPAPEIs exactly, since setCurrentText on a list that cannot be edited
// ignores a text it does not hold.
const QString PapelPADRAO = QStringLiteral("A4 (210 x 297 mm)");

// An empty section is not looked up and gives an empty text, which the callers take as nothing
// saved.
QString lerSECAO(const QString& Secao, const QString& Chave) {
  QString v;
  if (!Secao.isEmpty()) rUTILlerINIsistema(Secao, Chave, v);
  return v.trimmed();
}

// The match ignores case, and a name not in the list leaves the selection as it was. Setting the
// index from code does not emit activated, so showing a printer here does not select it for the
// application.
void mostrarTEXTO(QComboBox* c, const QString& Texto) {
  const int i = c->findText(Texto, Qt::MatchFixedString);
  if (i >= 0) c->setCurrentIndex(i);
}
}  // namespace

QStringList TfrmConfigPRN::rPAPEIs() {
  return {QStringLiteral("Carta (216 x 279 mm)"), QStringLiteral("A4 (210 x 297 mm)"),
          QStringLiteral("Fólio (216 x 330 mm)"), QStringLiteral("Ofício (216 x 356 mm)")};
}

// Places that begin with "gbIntervalo" are relative to that group: rbTudo at 10, 24 in a group at
// 12, 116 stands at 22, 140 of the dialog.
FormularioDECLARADO TfrmConfigPRN::rControles() {
  return {
      {&TfrmConfigPRN::lImpressora, "QLabel", "lImpressora", {12, 10}, {{"text", "Nome da Impressora"}}},
      {&TfrmConfigPRN::ComboBoxImpressora, "QComboBox", "ComboBoxImpressora", {12, 28, 396, 26}, {}},
      {&TfrmConfigPRN::lTamanhoFOLHA, "QLabel", "lTamanhoFOLHA", {12, 62}, {{"text", "Tamanho do papel"}}},
      {&TfrmConfigPRN::ComboBoxTamanhoFolha, "QComboBox", "ComboBoxTamanhoFolha", {12, 80, 250, 26}, {}},
      {&TfrmConfigPRN::lCopias, "QLabel", "lCopias", {280, 62}, {{"text", "Copias"}}},
      {&TfrmConfigPRN::MaskEditCopias, "QLineEdit", "MaskEditCopias", {280, 80, 60, 26}, {{"text", "1"}}},
      {&TfrmConfigPRN::gbIntervalo,
       "QGroupBox",
       "gbIntervalo",
       {12, 116, 396, 112},
       {{"title", "Intervalo de impressão"}}},
      {&TfrmConfigPRN::rbTudo,
       "QRadioButton",
       "rbTudo",
       {"gbIntervalo", 10, 24},
       {{"text", "Tudo"}, {"checked", true}}},
      {&TfrmConfigPRN::rbPaginas, "QRadioButton", "rbPaginas", {"gbIntervalo", 10, 50}, {{"text", "Páginas  de"}}},
      {&TfrmConfigPRN::MaskEditDe, "QLineEdit", "MaskEditDe", {"gbIntervalo", 120, 48, 50, 24}, {}},
      {&TfrmConfigPRN::lAte, "QLabel", "lAte", {"gbIntervalo", 180, 52}, {{"text", "até"}}},
      {&TfrmConfigPRN::MaskEditA, "QLineEdit", "MaskEditA", {"gbIntervalo", 210, 48, 50, 24}, {}},
      {&TfrmConfigPRN::rbSelecao,
       "QRadioButton",
       "rbSelecao",
       {"gbIntervalo", 10, 80},
       {{"text", "Seleção  Exemplo 1;5;7"}}},
      {&TfrmConfigPRN::MaskEditSelecao, "QLineEdit", "MaskEditSelecao", {"gbIntervalo", 210, 78, 176, 24}, {}},
      {&TfrmConfigPRN::sbOK, "QPushButton", "sbOK", {12, 238, 120, 32}, {{"text", "OK"}}},
      {&TfrmConfigPRN::sbSalvar,
       "QPushButton",
       "sbSalvar",
       {150, 238, 120, 32},
       {{"text", "Salvar"}, {"toolTip", "Salva a impressora e o tamanho do papel"}}},
      {&TfrmConfigPRN::sbCancel, "QPushButton", "sbCancel", {288, 238, 120, 32}, {{"text", "Sair "}}},
  };
}

TfrmConfigPRN::TfrmConfigPRN(QWidget* Pai) : QDialog(Pai) {
  setObjectName(QStringLiteral("frmConfigPRN"));
  setWindowTitle(QStringLiteral("Configurar impressão"));
  rMontarFORMULARIO(this, rControles());
  setFixedSize(420, 282);
  ComboBoxImpressora->setEditable(false);
  ComboBoxTamanhoFolha->setEditable(false);
  ComboBoxTamanhoFolha->addItems(rPAPEIs());
  ComboBoxTamanhoFolha->setCurrentText(PapelPADRAO);
  // Comes after the form is built, because it connects the widgets and walks the children that
  // exist by then.
  rLigar();
}

void TfrmConfigPRN::rLigar() {
  connect(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
  connect(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
  connect(sbSalvar, &QPushButton::clicked, this, &TfrmConfigPRN::sbSalvarClick);
  connect(ComboBoxImpressora, &QComboBox::activated, this, [this](int i) {
    // The chosen printer becomes the application's printer at once.
    if (i >= 0) rUTILimpressorasINSTALADAS().Selecionar(ComboBoxImpressora->itemText(i));
  });
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Resets copies and range but leaves printer and paper alone. Checking rbTudo unchecks the other
// range buttons, as radio buttons with one parent exclude each other.
void TfrmConfigPRN::rRestauraPadrao() {
  MaskEditCopias->setText(QStringLiteral("1"));
  MaskEditSelecao->clear();
  rbTudo->setChecked(true);
  MaskEditDe->clear();
  MaskEditA->clear();
}

QString TfrmConfigPRN::rImpressoraINICIAL() const { return Printer().printerName(); }

void TfrmConfigPRN::FormShow() {
  const QStringList nomes = rUTILimpressorasINSTALADAS().Nomes();
  ComboBoxImpressora->clear();
  if (nomes.isEmpty()) return;
  ComboBoxImpressora->addItems(nomes);
  mostrarTEXTO(ComboBoxImpressora, rImpressoraINICIAL());
  const QString salva = lerSECAO(SalvarComo, ChaveIMPRESSORA);
  // The saved printer is shown second and so wins over the initial one; if it is no longer
  // installed, the initial one stays.
  if (!salva.isEmpty()) mostrarTEXTO(ComboBoxImpressora, salva);
}

// Runs when the dialog is shown and again when its window becomes active; Ativando turns away a
// call that arrives while one is still at work.
void TfrmConfigPRN::FormActivate() {
  if (Ativando) return;
  Ativando = true;
  ImpressorasINSTALADAS& impressoras = rUTILimpressorasINSTALADAS();
  const QStringList nomes = impressoras.Nomes();
  // Filled in the order of the installed names, the same order as the printer list, so that
  // sbOKClick can look up a paper by the list's index.
  ATamanhoFolha.clear();
  if (!nomes.isEmpty()) {
    const QString atual = Printer().printerName();
    for (const QString& n : nomes) {
      // The paper is read from the selected printer, so the loop selects them in turn. That is why
      // the current name is taken before the loop and selected again after it.
      impressoras.Selecionar(n);
      QString papel;
      rUTILpapelATUAL(papel);
      ATamanhoFolha << papel;
      // Another screen's OK changes a printer's paper; a screen without a paper of its
      // own is shown the paper the printer had before.
      if (!PapelORIGINAL.contains(n)) PapelORIGINAL.insert(n, papel);
    }
    // The printer current before is current again.
    if (nomes.contains(atual)) impressoras.Selecionar(atual);
  }
  // This screen's paper: the one it confirmed last, else the one saved for it, else the
  // first printer's, else the list's default. A known paper outside the list is shown
  // too.
  const RegInfoPRN* escolha = rEscolhaTELA(SalvarComo);
  QString papel = escolha ? escolha->Papel : QString();
  if (papel.isEmpty()) papel = lerSECAO(SalvarComo, ChavePAPEL);
  if (papel.isEmpty() && !nomes.isEmpty()) papel = PapelORIGINAL.value(nomes.first());
  // Looking first keeps a paper added on an earlier activation from being added twice.
  if (ComboBoxTamanhoFolha->findText(papel) < 0) {
    if (rUTILtamanhoPAPEL(papel).isValid())
      ComboBoxTamanhoFolha->addItem(papel);
    else
      papel = PapelPADRAO;
  }
  ComboBoxTamanhoFolha->setCurrentText(papel);
  Ativando = false;
}

void TfrmConfigPRN::sbOKClick() {
  // With nothing selected the index is -1 and becomes 0, the first printer; an empty list is
  // handled by the count test below.
  const qint32 i = qMax(ComboBoxImpressora->currentIndex(), 0);
  const QString papel = ComboBoxTamanhoFolha->currentText();
  if (ComboBoxImpressora->count() > 0) {
    rUTILimpressorasINSTALADAS().Selecionar(ComboBoxImpressora->itemText(i));
    // The paper call takes no printer name, so the printer has to be selected before it. It is
    // skipped when the printer already had this paper at the last activation.
    if (papel != ATamanhoFolha.value(i)) rUTILpapelIMPRESSORA(papel, 0, 0);
  }
  // A count of 0 becomes one copy.
  InfoPRNsys.Copias = qMax(rUTILstrToINT(MaskEditCopias->text()), 1);
  // "1; 5; 7" is stored as "1;5;7".
  InfoPRNsys.Selecao = MaskEditSelecao->text().remove(QLatin1Char(' '));
  InfoPRNsys.De = QString::number(rUTILstrToINT(MaskEditDe->text()));
  InfoPRNsys.Ate = QString::number(rUTILstrToINT(MaskEditA->text()));
  InfoPRNsys.Impressora = ComboBoxImpressora->currentText();
  InfoPRNsys.Papel = papel;
  InfoPRNsys.Paginas = rbPaginas->isChecked();
  // The plain "Tudo" is stored in Tudo199. When this flag, TudoAZ and Paginas are all false,
  // rMostrarESCOLHA takes the choice as a selection.
  InfoPRNsys.Tudo199 = rbTudo->isChecked();
  InfoPRNsys.TudoAZ = false;
  rGuardarESCOLHA();
  close();
}

void TfrmConfigPRN::rGuardarESCOLHA() {
  // The upper-cased key makes names that differ only in case share one choice; a dialog without a
  // name keeps none.
  if (!SalvarComo.isEmpty()) RelatoriosESTADO.EscolhasTELA.insert(SalvarComo.toUpper(), InfoPRNsys);
}

void TfrmConfigPRN::rMostrarESCOLHA() {
  // The defaults come first, so a screen without a choice shows them and a stored "Tudo" needs no
  // branch below.
  rRestauraPadrao();
  const RegInfoPRN* e = rEscolhaTELA(SalvarComo);
  if (!e) return;
  // De and Ate are stored as numbers, so a "0" is shown as an empty box.
  const auto numero = [](const QString& t) { return t == QStringLiteral("0") ? QString() : t; };
  MaskEditCopias->setText(QString::number(std::max(e->Copias, 1)));
  if (e->Paginas) {
    rbPaginas->setChecked(true);
    MaskEditDe->setText(numero(e->De));
    MaskEditA->setText(numero(e->Ate));
  } else if (!e->Tudo199 && !e->TudoAZ) {
    rbSelecao->setChecked(true);
    MaskEditSelecao->setText(e->Selecao);
  }
}

// Only the choice kept for this screen is changed, if there is one; InfoPRNsys is left as it was.
void TfrmConfigPRN::sbCancelClick() {
  rRestauraPadrao();
  // What the dialog shows now is what this screen prints next: every page, one copy,
  // on the paper it had.
  if (RegInfoPRN* e = rEscolhaTELA(SalvarComo)) {
    e->Copias = 1;
    e->Paginas = false;
    e->Tudo199 = true;
    e->TudoAZ = false;
    e->Selecao.clear();
    e->De.clear();
    e->Ate.clear();
  }
  close();
}

// Writes the keys that FormShow and FormActivate read back. A paper confirmed with OK still goes
// before the saved one.
void TfrmConfigPRN::sbSalvarClick() {
  rUTILgravarINIsistema(SalvarComo, ChaveIMPRESSORA, ComboBoxImpressora->currentText());
  rUTILgravarINIsistema(SalvarComo, ChavePAPEL, ComboBoxTamanhoFolha->currentText());
  rMenSmallAVISO(QStringLiteral("AS  OPÇÕES  FORAM  SALVAS .."));
}

// The character is passed by reference because the derived dialog changes it to upper case for the
// caller.
bool TfrmConfigPRN::rAceitar(QChar& c) const { return c.isDigit() || c == QChar(8) || c == QChar(7); }

bool TfrmConfigPRN::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() != QEvent::KeyPress) return QDialog::eventFilter(Objeto, Evento);
  auto* k = static_cast<QKeyEvent*>(Evento);
  // Enter moves on everywhere.
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    // The key is consumed after the move, so Enter does not press a button.
    focusNextChild();
    return true;
  }
  // Selecting, copying and undoing are no typing: the box takes them.
  for (const auto atalho :
       {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
    if (k->matches(atalho)) return QDialog::eventFilter(Objeto, Evento);
  const bool faixa = Objeto == MaskEditSelecao || Objeto == MaskEditDe || Objeto == MaskEditA;
  const bool filtrado = faixa || Objeto == MaskEditCopias || Objeto == rbTudo || Objeto == rbPaginas ||
                        Objeto == rbSelecao || Objeto == rbTudo->parentWidget();
  // Other widgets, and keys that carry no text such as the arrows, go on unfiltered.
  if (!filtrado || k->text().isEmpty()) return QDialog::eventFilter(Objeto, Evento);
  QChar c = k->key() == Qt::Key_Backspace ? QChar(8) : k->text().at(0);
  const bool selecao = Objeto == MaskEditSelecao;
  // The separator is accepted in the selection box alone: "1;5" can be typed there but not in the
  // page boxes.
  const bool aceito = rAceitar(c) || (selecao && c == QLatin1Char(';'));
  if (!aceito) return true;
  // Typing in a range box checks its button and clears the other kind of range, so that the two
  // are not both filled by typing. The copies box changes neither.
  if (selecao) {
    rbSelecao->setChecked(true);
    MaskEditDe->clear();
    MaskEditA->clear();
  } else if (Objeto == MaskEditDe || Objeto == MaskEditA) {
    rbPaginas->setChecked(true);
    MaskEditSelecao->clear();
  }
  // True when rAceitar changed the character: in the lettered dialog a typed "b" is inserted as
  // "B" and the key consumed, or the box would add the small letter too. A typed "B" takes the
  // normal way.
  if (c != k->text().at(0) && k->key() != Qt::Key_Backspace) {
    // An upper-cased letter goes in as typed upper case.
    if (auto* e = qobject_cast<QLineEdit*>(Objeto)) e->insert(QString(c));
    return true;
  }
  return QDialog::eventFilter(Objeto, Evento);
}

void TfrmConfigPRN::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The printer list is filled before FormActivate handles the papers.
  FormShow();
  FormActivate();
}

void TfrmConfigPRN::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || !isVisible()) return;
  // Activation reads the papers again. Losing it closes the dialog, except while a modal box is
  // open, since such a box takes the activation as well.
  if (isActiveWindow())
    FormActivate();
  else if (!QApplication::activeModalWidget())
    close();  // the dialog closes when it loses the focus
}

// ---------------------------------------------------------------------------

TfrmConfigPRNalfa::TfrmConfigPRNalfa(QWidget* Pai) : TfrmConfigPRN(Pai) {
  setObjectName(QStringLiteral("frmConfigPRNalfa"));
  setWindowTitle(QStringLiteral("Configurar a impressão"));
  // "Tudo" gives way to the two whole ranges, lettered and numbered.
  rbTudo->hide();
  // The parent is the group, so this button and the next exclude rbPaginas and rbSelecao; it takes
  // the place of the hidden rbTudo.
  rbTudoAZ = new QRadioButton(QStringLiteral("Tudo (A...Z)"), gbIntervalo);
  rbTudoAZ->setObjectName(QStringLiteral("rbTudoAZ"));
  rbTudoAZ->move(10, 24);
  rbTudo199 = new QRadioButton(QStringLiteral("Tudo (1..99)"), gbIntervalo);
  rbTudo199->setObjectName(QStringLiteral("rbTudo199"));
  rbTudo199->move(150, 24);
  rbSelecao->setText(QStringLiteral("Seleção Exemplo 2;5;8"));
  // The base constructor installed the filter before these two buttons existed; without it here,
  // Enter would not move on from them.
  rbTudoAZ->installEventFilter(this);
  rbTudo199->installEventFilter(this);
  rRestauraPadrao();
}

void TfrmConfigPRNalfa::rRestauraPadrao() {
  TfrmConfigPRN::rRestauraPadrao();
  // Before the constructor has made the buttons there is nothing more to reset.
  if (!rbTudoAZ) return;
  // The base version has just checked the hidden rbTudo; checking this one unchecks it, so a
  // visible button shows the choice.
  rbTudoAZ->setChecked(true);
  rbTudo199->setChecked(false);
}

QString TfrmConfigPRNalfa::rImpressoraINICIAL() const { return rUTILimpressorasINSTALADAS().Nomes().value(0); }

bool TfrmConfigPRNalfa::rAceitar(QChar& c) const {
  // Changed before the tests, so small letters pass as capitals; a letter outside A to Z, such as
  // "Ç", is refused.
  c = c.toUpper();
  return TfrmConfigPRN::rAceitar(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

void TfrmConfigPRNalfa::sbOKClick() {
  // The controls are read before the base call, which also closes the dialog.
  const QString de = MaskEditDe->text();
  const QString ate = MaskEditA->text();
  const bool az = rbTudoAZ->isChecked();
  const bool n199 = rbTudo199->isChecked();
  TfrmConfigPRN::sbOKClick();
  // The base call stored both limits as numbers and took Tudo199 from the hidden button. The typed
  // text goes back in, so a range from "A" to "C" keeps its letters.
  InfoPRNsys.De = de;
  InfoPRNsys.Ate = ate;
  InfoPRNsys.TudoAZ = az;
  InfoPRNsys.Tudo199 = n199;
  InfoPRNsys.OK = true;
  // The base call already stored a copy without these values; storing again replaces it.
  rGuardarESCOLHA();
}

void TfrmConfigPRNalfa::sbCancelClick() {
  InfoPRNsys.OK = false;
  TfrmConfigPRN::sbCancelClick();
}

// ---------------------------------------------------------------------------

void rCriarDIALOGOsIMPRESSORA() {
  // The dialogs have no parent and are reached through the shared record, whose clean-up deletes
  // them. Further calls make nothing while they exist.
  if (!frmConfigPRN) frmConfigPRN = new TfrmConfigPRN;
  if (!frmConfigPRNalfa) frmConfigPRNalfa = new TfrmConfigPRNalfa;
}

void rRestaurarIMPRESSORA() {
  rCriarDIALOGOsIMPRESSORA();
  frmConfigPRN->rRestauraPadrao();
  // Both whole-range flags are set, so all is chosen whether the numbered or the lettered flag is
  // read. De, Ate and Selecao keep their earlier texts.
  InfoPRNsys.Tudo199 = true;
  InfoPRNsys.TudoAZ = true;
  InfoPRNsys.Paginas = false;
  InfoPRNsys.Copias = 1;
}

void rExibirConfigPRN(const QString& Secao) {
  if (!frmConfigPRN) frmConfigPRN = new TfrmConfigPRN;
  // Shown again, it reads the section anew and shows that screen's own choice.
  if (frmConfigPRN->isVisible()) frmConfigPRN->hide();
  // The name comes first: rMostrarESCOLHA finds the choice by it, and the show event reads the INI
  // section by it.
  frmConfigPRN->SalvarComo = Secao;
  frmConfigPRN->rMostrarESCOLHA();
  frmConfigPRN->show();
  frmConfigPRN->raise();
  frmConfigPRN->activateWindow();
}
