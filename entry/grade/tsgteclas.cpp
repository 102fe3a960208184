// The keys of the string grid: the key-down, key-press and key-up steps run on the
// view and on the open cell editor alike, and Enter's walk through the columns.
#include "core/mensagens/caixas.h"
#include "ui/controles/registrocontroles.h"
#include "core/texto/textcase.h"
#include "ui/controles/walkers.h"
#include "entry/teclas.h"
#include "entry/teclasform.h"
#include "entry/tme.h"
#include "entry/grade/tsg.h"
#include "entry/grade/tsgmodelo.h"
#include "entry/cabenobanco.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The character a key types, with Enter, Tab, Escape and Backspace as their control
// characters; null for keys that type nothing.
QChar caractereDA(const QKeyEvent* e) {
  switch (e->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Tab:
  case Qt::Key_Backtab: return QChar(vkRETURN);
  case Qt::Key_Escape: return QChar(vkESCAPE);
  case Qt::Key_Backspace: return QChar(vkBACK);
  default: break;
  }
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  const QString t = e->text();
  if (t.isEmpty() || t[0].unicode() < 32 || t[0].unicode() == 127) return {};
  return t[0];
}

}  // namespace

bool TSG::event(QEvent* Evento) {
  // Tab never leaves the grid by the toolkit's focus chain: it is Enter here.
  if (Evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(Evento);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      return true;
    }
  }
  return QTableView::event(Evento);
}

void TSG::keyPressEvent(QKeyEvent* Evento) {
  if (!InINI || !EventosLIGADOS) {
    QTableView::keyPressEvent(Evento);
    return;
  }
  if (rTeclaPRESSIONADA(Evento, nullptr)) {
    Evento->accept();
    return;
  }
  QTableView::keyPressEvent(Evento);
}

void TSG::keyReleaseEvent(QKeyEvent* Evento) {
  QTableView::keyReleaseEvent(Evento);
  if (!InINI || !EventosLIGADOS || Evento->isAutoRepeat()) return;
  quint16 k = rUTILteclaVK(Evento->key());
  SGKeyUP(k);
}

bool TSG::rTeclaPRESSIONADA(QKeyEvent* Evento, QLineEdit* Editor) {
  if (!InINI || !EventosLIGADOS) return false;
  quint16 vk = rUTILteclaVK(Evento->key());
  if (Evento->matches(QKeySequence::Paste) && !rColarCABE(Editor)) return true;
  if (!SGKeyDown(vk)) return true;

  const QChar digitado = caractereDA(Evento);
  if (digitado.isNull()) {
    // Moves: the editor keeps Left, Right, Home and End for its own caret.
    switch (vk) {
    case vkUP:
    case vkDOWN:
    case vkPRIOR:
    case vkNEXT: rMoverCURSOR(Evento->key()); return true;
    case vkLEFT:
    case vkRIGHT:
    case vkHOME:
    case vkEND:
      if (Editor) return false;
      rMoverCURSOR(Evento->key());
      return true;
    default: return false;
    }
  }

  QChar c = digitado;
  SGKeyPress(c);
  if (c.isNull()) return true;
  if (c == QChar(vkESCAPE)) {
    rFecharEDITOR();
    CelulaDIGITADA = QPersistentModelIndex();
    return true;
  }
  if (c == QChar(vkRETURN)) return true;  // kept, but nothing more to do with it
  if (!rEditavel(Col()) || EdicaoDESLIGADA || SemEDICAO) return true;
  if (Editor) {
    if (c == digitado) return false;
    Editor->insert(QString(c));
    emit Editor->textEdited(Editor->text());
    return true;
  }
  // The cell's typing was only interrupted (a save's check, a box): it goes on after
  // what was typed.
  if (rRetomarDIGITACAO(c)) return true;
  // The view opens the editor and hands it the key (the replacement when the filter
  // changed it).
  Encaminhando = true;
  if (c == digitado) {
    QTableView::keyPressEvent(Evento);
  } else {
    QKeyEvent trocado(Evento->type(), Evento->key(), Evento->modifiers(), QString(c));
    QTableView::keyPressEvent(&trocado);
  }
  Encaminhando = false;
  return true;
}

bool TSG::SGKeyDown(quint16& Key) {
  if (Key == vkTAB) Key = vkRETURN;
  KeySGword = Key;
  // A key with no code of its own ("@", ".", "-", "_" ...) is typed; only a hook that
  // turns a key into 0 swallows it.
  const quint16 antes = Key;
  const ATIPOprocedureMethodKEYdown hooks = AExecKeyDOWN;
  for (const TIPOprocedureMethodKEYdown& h : hooks)
    if (h) h(Key);
  if (Key == 0 && antes != 0) return false;
  if (Key == vkUP && Row() == RowINI) {
    rFecharEDITOR();
    rUTILcontroleANTERIOR(NumRIC);
    return false;
  }
  // Down in the last row leaves the grid for the next control, as Up in the first leaves
  // it for the one before: the typing that follows never joins the last row's text.
  if (Key == vkDOWN && Row() == RowFIM) {
    rFecharEDITOR();
    CelulaDIGITADA = QPersistentModelIndex();
    rUTILproximoCONTROLE(NumRIC);
    return false;
  }
  if ((Key == vkDELETE || Key == vkBACK) && !rEditavel(Col())) return false;
  return true;
}

void TSG::SGKeyUP(quint16& Key) {
  if (Key == vkTAB) Key = vkRETURN;
  KeySGword = Key;
}

void TSG::SGKeyPress(QChar& Key) {
  if (Key == QChar(vkTAB)) Key = QChar(vkRETURN);
  KeySG = Key;
  const qint32 col = Col(), row = Row();
  const qint32 decimais = col >= 0 && col < AInfoField.size() ? AInfoField[col].Decimais : 0;
  // A number cell takes what is typed: Enter and the exit read it and refuse in words
  // what is no number.
  if (rTipo(col) != QStringLiteral("N")) rUTILfiltrarTECLA(rTipo(col), Cells(col, row), decimais, Key);
  if (!Key.isNull() && Key != QChar(vkRETURN) && NAOdigCHARs.contains(Key)) Key = QChar();
  if (!rEditavel(col)) {
    if (Key == QChar(vkRETURN)) {
      rFecharEDITOR();
      rProximaCELULA(col, row);
    }
    Key = QChar();
  } else if (Key == QChar(vkRETURN)) {
    rFecharEDITOR();
    CelulaDIGITADA = QPersistentModelIndex();
    // An invalid date or number keeps the cursor; the key and the hooks stop here. The
    // keyboard comes back from the box to the grid's window.
    if (!rNumeroACEITO(col, row, true) || !rTransformCELLs(col, row, Cells(col, row)) ||
        !rReferenciaACEITA(col, row, true)) {
      activateWindow();
      setFocus(Qt::OtherFocusReason);
      return;
    }
    // The row is looked up when its code was typed: a description, a quantity or a price
    // typed afterwards is not filled over again from the record.
    if (!rColunaDAchaveBUSCA(col)) {
      rProximaCELULA(col, row);
    } else {
      const bool achou = rBuscaPREENCHE();
      if (achou || PularVAZIO) rProximaCELULA(col, row);
    }
    Key = QChar();
  }
  const ATIPOprocedureMETHOD hooks = AExecKeyPRESS;
  for (const TIPOprocedureMETHOD& h : hooks)
    if (h) h();
  const ATIPOprocedureMethodKEYpress comTECLA = AExecKeyPRESScomKEY;
  for (const TIPOprocedureMethodKEYpress& h : comTECLA)
    if (h) h(Key);
}

bool TSG::rColarCABE(QLineEdit* Editor) {
  const qint32 limite = rLimiteTEXTO(Col());
  if (limite <= 0 || !rEditavel(Col())) return true;
  // Into an open editor the paste joins what it holds; a cell not being edited would
  // take it whole.
  const QString texto =
      Editor ? (Editor->inputMask().isEmpty() ? Editor->text() : Editor->displayText().trimmed()) : QString();
  const qsizetype total =
      texto.size() - (Editor ? Editor->selectedText().trimmed().size() : 0) + QApplication::clipboard()->text().size();
  if (total <= limite) return true;
  rMenSmallAVISO(rAvisoCOLADO(rOndeCELULA(Col(), Row()), total, limite));
  return false;
}

void TSG::rProximaCELULA(qint32 nlCol, qint32 nlRow) {
  const qint32 volta = rNumCOL(CampoVOLTA);
  if (nlCol == volta && volta >= 0) {
    if (nlRow < RowFIM) {
      rSelecionar(ColINI, nlRow + 1);
    } else {
      rSelecionar(ColINI, nlRow);
      rUTILproximoCONTROLE(NumRIC);
    }
    return;
  }
  qint32 c = nlCol, r = nlRow;
  for (;;) {
    ++c;
    if (c > ColFIM) {
      c = ColINI;
      ++r;
      if (r > RowFIM) {
        rUTILproximoCONTROLE(NumRIC);
        return;
      }
    }
    if (c == volta || rEditavel(c)) break;
  }
  if (c == volta || (c < COLUNAs.size() && COLUNAs[c].PULA) || isColumnHidden(c)) {
    rProximaCELULA(c, r);
    return;
  }
  rSelecionar(c, r);
}

void TSG::rMoverCURSOR(int Key) {
  qint32 c = Col(), r = Row();
  switch (Key) {
  case Qt::Key_Up: r = std::max(r - 1, RowINI); break;
  case Qt::Key_Down: r = std::min(r + 1, RowFIM); break;
  case Qt::Key_PageUp: r = RowINI; break;
  case Qt::Key_PageDown: r = RowFIM; break;
  case Qt::Key_Left:
    do --c;
    while (c >= ColINI && isColumnHidden(c));
    if (c < ColINI) c = Col();
    break;
  case Qt::Key_Right:
    do ++c;
    while (c <= ColFIM && isColumnHidden(c));
    if (c > ColFIM) c = Col();
    break;
  case Qt::Key_Home: c = ColINI; break;
  case Qt::Key_End: c = ColFIM; break;
  default: return;
  }
  rSelecionar(c, r);
}
