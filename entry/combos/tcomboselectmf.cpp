#include "entry/combos/tcomboselectmf.h"

#include "app/fv1.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "ui/controles/telas.h"
#include "ui/controles/walkers.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/logentrada.h"
#include "entry/teclasform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace {

const QString Separador = QStringLiteral(" · ");

}  // namespace

TComboSELECTmf::TComboSELECTmf(QWidget* Pai) : TComboBASE(Pai) {
  setObjectName(QStringLiteral("ComboSELECTmf"));
  DIGemLINHA = true;
  CB->setEditText(QStringLiteral("-"));
  CB->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rExit(); }));
  CB->ExecCLEAR = TIPOprocedureMETHOD(this, [this] { rClear(); });
  CB->INIKeyPRESS = TIPOprocedureMethodKEYpress(this, [this](QChar& k) { rKeyPRESS(k); });
  CB->ExecDropDown = TIPOprocedureMETHOD(this, [this] { rGetCAMPOsPESQ(); });
  CB->view()->installEventFilter(this);
}

void TComboSELECTmf::rSetInfoDIGITE(const QString& Value) {
  if (rUTILnotEMPTY(Value))
    rAplicarDEFINICAO(Value, QStringLiteral("csmf"), QString());
  else
    CB->rSetInfoDIGITE(Value);
}

void TComboSELECTmf::setParamPESQUISA(const QString& v) {
  ParamPESQ = v.isEmpty() ? ArrayString{} : v.split(QLatin1Char(';'));
}

// ---------------------------------------------------------------------------
// The list.

QString TComboSELECTmf::itemDaLINHA() {
  ArrayString partes;
  for (const QString& linha : std::as_const(CAMPOsPESQcb)) partes << fV1->QsSYS->rAsEXISTs(rUTILsegundoITEM(linha));
  return partes.join(Separador);
}

void TComboSELECTmf::rGetCAMPOsPESQ() {
  if (TablePESQUISA.trimmed().isEmpty()) return;
  if (!fV1) {
    rServicoAUSENTE("módulo de dados");
    return;
  }
  // The values of the search only ever travel as bound parameters.
  fV1->rQs(*fV1->QsSYS, rUTILsqlTODOScampos(TablePESQUISA), ParamPESQ.isEmpty() ? VazioSYS : ParamPESQ);
  const QString antes = CB->currentText();
  const QSignalBlocker calado(CB);
  CB->clear();
  TQs* q = fV1->QsSYS;
  if (q->rIsOpen()) {
    try {
      for (q->rFirst(); !q->rEof(); q->rNext()) {
        const QString item = itemDaLINHA();
        if (!rUTILsoALFANUMERICOs(item).isEmpty()) CB->addItem(item);
      }
    } catch (...) {
      // the list keeps the rows read so far
      rUTILlogFALHA(lcEntrada, QStringLiteral("listar ") + TablePESQUISA);
    }
  }
  // The shown value stays as it was; its item, when listed, becomes the current one.
  const int i = CB->findText(antes, Qt::MatchExactly | Qt::MatchCaseSensitive);
  CB->setCurrentIndex(i);
  if (i < 0) CB->setEditText(antes);
}

void TComboSELECTmf::rSet(const QString& CONTEM) {
  const int i = CB->findText(CONTEM, Qt::MatchExactly | Qt::MatchCaseSensitive);
  CB->setCurrentIndex(i);
  if (i < 0) CB->setEditText(QString());
}

void TComboSELECTmf::rSet(const ArrayString& CONTEUDOs) {
  if (CONTEUDOs.isEmpty()) {
    rSet(QString());
    return;
  }
  rSet(CONTEUDOs.join(Separador));
}

void TComboSELECTmf::rSet(TDataSet* TABELA) {
  try {
    if (CB->count() == 0) rGetCAMPOsPESQ();
    ArrayString partes;
    if (TABELA)
      for (const QString& c : rCAMPOs())
        if (const TField* f = TABELA->FindField(c)) partes << f->AsString();
    rSet(partes.isEmpty() ? QString() : partes.join(Separador));
  } catch (...) {
    rSet(QString());
  }
}

ArrayString TComboSELECTmf::rCAMPOs() const {
  ArrayString r;
  for (const QString& linha : CAMPOsPESQcb) r << rUTILsegundoITEM(linha);
  return r;
}

qint32 TComboSELECTmf::rNumCAMPO(const QString& CAMPO) const {
  const QString procurado = QLatin1Char(';') + rUTILmaiusculo(CAMPO) + QLatin1Char(';');
  for (qint32 i = qint32(CAMPOsPESQcb.size()) - 1; i >= 0; --i)
    if (rUTILmaiusculo(CAMPOsPESQcb[i]).contains(procurado)) return i;
  return -1;
}

QString TComboSELECTmf::rAsString(const QString& CAMPO) {
  const qint32 n = rNumCAMPO(CAMPO);
  if (n < 0) return QString();
  return CB->currentText().split(Separador).value(n);
}

// ---------------------------------------------------------------------------
// Clear, exit and the list opened by key.

void TComboSELECTmf::rClear() {
  const TIPOprocedureMETHOD gancho = CB->ExecCLEAR;
  // The combo's own clear already kept the text before it: that stays the repeat value.
  const QString repetir = CB->RepetirVALUE;
  CB->ExecCLEAR = {};
  try {
    CB->setCurrentIndex(-1);
    CB->setEditText(QString());
    CB->rClear();
  } catch (...) {
    // the hook is put back below in any case
    rUTILlogFALHA(lcEntrada, QStringLiteral("limpar ") + objectName());
  }
  if (CB->TabelaAutoCODIGO.trimmed().isEmpty()) CB->RepetirVALUE = repetir;
  CB->ExecCLEAR = gancho;
}

void TComboSELECTmf::rExit() { rRestauraKEYs(); }

void TComboSELECTmf::rKeyPRESS(QChar& Key) {
  if (KeyOB.isEmpty() || CB->KeyCB != KeyOB[0]) return;
  Trocado = true;
  CB->KeyDownDESLIGADO = true;
  CB->KeyPressTROCADO = TIPOprocedureMethodKEYpress2(this, [this](QObject* s, QChar& k) { csmfKeyPress(s, k); });
  CB->showPopup();
  if (CB->count() > 0) {
    CB->setCurrentIndex(0);
    CB->view()->setCurrentIndex(CB->model()->index(0, 0));
  }
  Key = QChar();
}

void TComboSELECTmf::rRestauraKEYs() {
  if (!Trocado) return;
  CB->KeyPressTROCADO = {};
  CB->KeyDownDESLIGADO = false;
  Trocado = false;
}

void TComboSELECTmf::csmfKeyPress(QObject* /*Sender*/, QChar& Key) {
  if (Key == QChar(vkRETURN)) {
    Key = QChar();
    rRestauraKEYs();
    CB->hidePopup();
    // The keyboard goes back to the combo's window (where no window manager hands it
    // back, the program does) and the Enter on to the combo itself, even while the window
    // system has not yet handed the keyboard back from the closed list.
    if (!QApplication::activeWindow()) QApplication::setActiveWindow(CB->window());
    if (QApplication::focusWidget() != CB) CB->setFocus(Qt::PopupFocusReason);
    if (QApplication::focusWidget() == CB) {
      rUTILteclar(vkRETURN);
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QApplication::sendEvent(CB, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QApplication::sendEvent(CB, &release);
    }
    return;
  }
  if (!CB->PodeEDITAR) Key = QChar();
}

// Enter in the open list takes its current item and is then handled as an Enter in
// the combo, so that the usual Enter moves on.
bool TComboSELECTmf::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Trocado && Objeto == CB->view() && Evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      const QModelIndex atual = CB->view()->currentIndex();
      if (atual.isValid()) CB->setCurrentIndex(atual.row());
      QChar enter(vkRETURN);
      csmfKeyPress(CB, enter);
      return true;
    }
  }
  return TComboBASE::eventFilter(Objeto, Evento);
}
