/*
 * Runs single-line entries backed by a pop-up list, one with fixed items and one filled from a
 * table's column values. TEdicaoLISTA passes its keys, focus changes and clicks to the owning
 * control, which hands them on to the registry functions and completes the text on key release. A
 * non-empty definition takes the slot and creates the pop-up; rPreencherLISTA, run on a later
 * tick, does nothing without that window. The derived classes supply the filling and the item to
 * force, and leaving the edit checks the text against the pop-up's items.
 */
#include "entry/combos/tsoftdiglistbox.h"

#include "entry/logentrada.h"
#include "app/tiotable.h"
#include "ui/caixas/boxes.h"
#include "core/estado/controlregs.h"
#include "core/estado/deferred.h"
#include "core/numeros/numeros.h"
#include "ui/controles/registrocontroles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "ui/controles/walkers.h"
#include "data/ttsandqs.h"
#include "entry/combos/tfrmlistbox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace {

const QString DataVAZIA = QStringLiteral("  /  /  ");

bool slotVALIDO(qint32 n) { return n >= 0 && n < RICsys.size(); }

// The keys after which nothing is completed: moves, deletes, Tab, Enter, Insert, Shift.
bool teclaSEMcompletar(int Key) {
  switch (Key) {
  case Qt::Key_Home:
  case Qt::Key_End:
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down:
  case Qt::Key_Delete:
  case Qt::Key_Backspace:
  case Qt::Key_Tab:
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Insert:
  case Qt::Key_Shift: return true;
  default: return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// The edit

TEdicaoLISTA::TEdicaoLISTA(TSoftDigListBASE* Dono, QWidget* Pai) : QLineEdit(Pai), dono_(Dono) {}

// Goes in stages: Mask_EditKeyDown may consume the key, shortcuts and non-printing keys go
// straight to the line edit, and a printable character passes through Mask_EditKeyPress, which may
// change it or drop it by making it null.
void TEdicaoLISTA::keyPressEvent(QKeyEvent* Evento) {
  bool consumida = false;
  dono_->Mask_EditKeyDown(Evento, consumida);
  if (consumida) return;
  const bool atalho = Evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const QString texto = Evento->text();
  if (texto.isEmpty() || atalho || !texto[0].isPrint()) {
    QLineEdit::keyPressEvent(Evento);
    return;
  }
  QChar c = texto[0];
  dono_->Mask_EditKeyPress(c);
  if (c.isNull()) {
    Evento->accept();
    return;
  }
  // The edit keeps its text in upper case.
  const QString novo = rUTILmaiusculo(QString(c));
  // Overwriting works by selecting the character after the caret, which the insertion then
  // replaces: "ABC" with the caret at 1 and X typed becomes "AXC".
  if (dono_->Sobrescrever && !hasSelectedText() && cursorPosition() < text().size()) setSelection(cursorPosition(), 1);
  QKeyEvent trocado(Evento->type(), Evento->key(), Evento->modifiers(), novo, Evento->isAutoRepeat(),
                    ushort(Evento->count()));
  QLineEdit::keyPressEvent(&trocado);
}

void TEdicaoLISTA::keyReleaseEvent(QKeyEvent* Evento) {
  QLineEdit::keyReleaseEvent(Evento);
  // A held key can send repeated releases; completing waits for the real one.
  if (!Evento->isAutoRepeat()) dono_->Mask_EditKeyUp(Evento->key());
}

void TEdicaoLISTA::focusInEvent(QFocusEvent* Evento) {
  QLineEdit::focusInEvent(Evento);
  dono_->Mask_EditEnter();
}

void TEdicaoLISTA::focusOutEvent(QFocusEvent* Evento) {
  QLineEdit::focusOutEvent(Evento);
  // Its own pop-up list or a box taking the keyboard is no move to another control.
  if (Evento->reason() == Qt::ActiveWindowFocusReason || Evento->reason() == Qt::PopupFocusReason) return;
  dono_->Mask_EditExit();
}

void TEdicaoLISTA::mousePressEvent(QMouseEvent* Evento) {
  QLineEdit::mousePressEvent(Evento);
  dono_->Mask_EditClick();
}

// ---------------------------------------------------------------------------
// What both controls share

TSoftDigListBASE::TSoftDigListBASE(QWidget* Pai) : QFrame(Pai) {
  Bevel = new QFrame(this);
  Bevel->setObjectName(QStringLiteral("Bevel"));
  Bevel->setFrameShape(QFrame::Box);
  Bevel->setFrameShadow(QFrame::Sunken);
  Label_ME = new QLabel(this);
  Label_ME->setObjectName(QStringLiteral("Label_ME"));
  Mask_Edit = new TEdicaoLISTA(this, this);
  Mask_Edit->setObjectName(QStringLiteral("Mask_Edit"));
  Botao = new QToolButton(this);
  Botao->setObjectName(QStringLiteral("Botao"));
  Botao->setText(QStringLiteral("..."));
  // Since the button takes no focus, clicking it does not count as moving to another control.
  Botao->setFocusPolicy(Qt::NoFocus);
  Botao->resize(21, 21);
  ioTableAutoCOMPLET = new TioTable(this);
  connect(Botao, &QToolButton::clicked, this, [this] { BotaoClick(); });
  resize(120, 44);
  rUTILzerarBASICtipos(Conteudo);
  // Filling waits for a later tick: the virtual rPreencherLISTA cannot reach a derived class from
  // this constructor, and the definition that creates the pop-up comes afterwards.
  rAgendarPREENCHIMENTO();
}

// The pop-up is created without a parent widget, so it has to be deleted here.
TSoftDigListBASE::~TSoftDigListBASE() { delete frmListBOX; }

void TSoftDigListBASE::rAgendarPREENCHIMENTO() {
  if (IniciouSYS != SistemaRODANDO) return;
  QPointer<TSoftDigListBASE> eu(this);
  rUTILdispararMETODO(TIPOprocedureMETHOD(this, [eu] {
    if (eu) eu->rPreencherLISTA();
  }));
}

void TSoftDigListBASE::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  Bevel->setGeometry(0, 0, width(), height());
  const qint32 alturaLEGENDA = Label_ME->sizeHint().height();
  Label_ME->setGeometry(4, 2, std::max(width() - 8, 1), alturaLEGENDA);
  const qint32 topo = alturaLEGENDA + 3;
  const qint32 alturaEDICAO = Mask_Edit->sizeHint().height();
  // The edit keeps its width unless the button would no longer fit: in a frame 120 wide with a
  // 21-wide button, an edit of 100 shrinks to 89 and the button starts at 94. The limit itself
  // never drops below 20.
  const qint32 largura = std::min(Mask_Edit->width(), std::max(width() - Botao->width() - 10, 20));
  Mask_Edit->setGeometry(4, topo, largura, alturaEDICAO);
  Botao->setGeometry(Mask_Edit->x() + Mask_Edit->width() + 1, topo, Botao->width(), alturaEDICAO);
}

void TSoftDigListBASE::mousePressEvent(QMouseEvent* Evento) {
  QFrame::mousePressEvent(Evento);
  Mask_Edit->setFocus(Qt::MouseFocusReason);
}

// Stored here and, once registered, in the slot too; SetInfo_Digite copies both procedures again,
// so they may be set before or after the definition.
void TSoftDigListBASE::setProcedure_ENTER(int v) {
  ProcedureENTER = TProcedureMask_Edit(v);
  if (slotVALIDO(NumRIC)) RICsys[NumRIC].ProcedureENTER = ProcedureENTER;
}

void TSoftDigListBASE::setProcedure_EXIT(int v) {
  ProcedureEXIT = TProcedureMask_Edit(v);
  if (slotVALIDO(NumRIC)) RICsys[NumRIC].ProcedureEXIT = ProcedureEXIT;
}

void TSoftDigListBASE::SetInfo_Digite(const QString& Value) {
  if (!Value.isEmpty()) {
    rUTILnovoRICcontroles(this, NumRIC, nullptr, nullptr, nullptr, Botao, Bevel, nullptr, Label_ME, nullptr, Mask_Edit);
    rUTILsetMETODOsCONTROLE(NumRIC, TIPOSelfAtualizar(), TIPOprocedureMETHODstr(), TIPOprocedureMETHOD(),
                            TIPOprocedureMETHOD(this, [this] { rSetRIC(); }),
                            TIPOprocedureMETHOD(this, [this] { rClear(); }),
                            TIPOprocedureMETHOD(this, [this] { rExit(); }));
    RICsys[NumRIC].rSetCONTEUDO = TIPOprocedureMETHODstr(this, [this](const QString& t) { rSetConteudo(t); });
    rUTILajustarCONTROLE(Value, NumRIC, Moldura);
    const RegInfoControls& e = RICsys[NumRIC];
    Campo = e.Campo;
    Tipo = e.Tipo;
    Mascara = e.Mascara;
    Tamanho = e.Tamanho;
    Decimais = e.Decimais;
    // Room for the caption and the edit under it.
    resize(width(), Label_ME->sizeHint().height() + Mask_Edit->sizeHint().height() + 6);
    if (!frmListBOX) frmListBOX = new TfrmListBOX();
    frmListBOX->setWindowTitle(QStringLiteral("ListBOX%1").arg(NumRIC));
  }
  if (slotVALIDO(NumRIC)) {
    RICsys[NumRIC].ProcedureENTER = ProcedureENTER;
    RICsys[NumRIC].ProcedureEXIT = ProcedureEXIT;
  }
  InfoDigite = Value;
}

// Accepts a table name with an optional index, or a query. With "TABELA;INDICE" the first piece is
// opened and the second goes to rSetINDEXname; a text starting with SELECT, in upper or lower
// case, runs as the query, and its first table is the one given to ioTableAutoCOMPLET.
void TSoftDigListBASE::SetioTabelaAUTOcompleta(const QString& Value) {
  ioTableAUTOcompleta = Value;
  try {
    TQautoCOMPLETA.reset();
    if (Value.trimmed().isEmpty()) return;
    auto tq = std::make_unique<TTsAndQs>();
    if (!rUTILmaiusculo(Value.trimmed()).startsWith(QStringLiteral("SELECT"))) {
      ArrayString partes;
      rUTILsplitPV(Value, partes);
      if (partes.isEmpty()) return;
      ioTableAutoCOMPLET->rGetTableSYS(partes[0]);
      tq->rInicializacao(partes[0]);
      tq->rIniTable(QStringLiteral("oNumREGISTRO"));
      if (partes.size() > 1 && !partes[1].trimmed().isEmpty()) tq->rSetINDEXname(partes[1].trimmed());
    } else {
      ArrayString tabelas;
      rUTILpartesSQL(Value, tabelas);
      if (tabelas.isEmpty()) return;
      ioTableAutoCOMPLET->rGetTableSYS(tabelas[0]);
      tq->rInicializacao(tabelas[0]);
      tq->rIniQuery(Value);
    }
    if (tq->rIsOpen()) TQautoCOMPLETA = std::move(tq);
  } catch (...) {
    // A source that cannot be opened leaves the entry without completion.
    TQautoCOMPLETA.reset();
  }
}

void TSoftDigListBASE::rSetConteudo(const QString& ConteudoSTR) {
  Mask_Edit->setText(ConteudoSTR);
  // Takes the text back from the edit, which may have shortened it, so that the stored value
  // matches what is shown.
  rUTILbasicTIPOsCONTROLE(NumRIC, Mask_Edit->text(), Conteudo);
}

void TSoftDigListBASE::rSetRIC() {
  if (INFOReplaceSYS.isEmpty()) return;
  const qint32 i = rUTILindexREGnome(Campo, INFOReplaceSYS.first());
  if (i >= 0) rSetConteudo(INFOReplaceSYS.first().at(i).Conteudo);
}

void TSoftDigListBASE::rClear() {
  Mask_Edit->clear();
  rUTILlimparCONTEUDO(NumRIC, Conteudo);
}

void TSoftDigListBASE::rExit() {
  try {
    // Comes first because the list check may put the forced item into an empty edit, and the
    // conversion below must see it.
    Mask_EditExit();
    rUTILbasicTIPOsCONTROLE(NumRIC, Mask_Edit->text(), Conteudo);
  } catch (...) {
    ExitOKsys = false;
  }
}

void TSoftDigListBASE::rEnter() { Mask_EditEnter(); }

void TSoftDigListBASE::rSetMoldura(bool Value) {
  Moldura = Value;
  Bevel->setVisible(Value);
}

ArrayString TSoftDigListBASE::rItens() const {
  ArrayString itens;
  if (!frmListBOX) return itens;
  for (int i = 0; i < frmListBOX->ListBOX->count(); ++i) itens << frmListBOX->ListBOX->item(i)->text();
  return itens;
}

void TSoftDigListBASE::BotaoClick() {
  if (!frmListBOX) return;
  frmListBOX->rIniPOS(mapToGlobal(QPoint(0, 0)), height());
  frmListBOX->show();
  frmListBOX->raise();
  frmListBOX->activateWindow();
  // The pop-up's key filter acts on the list, so the list must hold the focus for Enter and Esc to
  // work.
  frmListBOX->ListBOX->setFocus();
  frmListBOX->ListBOX->viewport()->update();
}

void TSoftDigListBASE::rPicked() {
  if (!frmListBOX) return;
  // Changes the visible text only; Conteudo follows in rExit. With no current item the text stays.
  if (QListWidgetItem* item = frmListBOX->ListBOX->currentItem()) Mask_Edit->setText(item->text());
}

void TSoftDigListBASE::Mask_EditKeyDown(QKeyEvent* Evento, bool& Consumida) {
  int k = Evento->key();
  qint32 caret = Mask_Edit->cursorPosition();
  const bool move = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Up || k == Qt::Key_Down ||
                    k == Qt::Key_PageUp || k == Qt::Key_PageDown;
  rUTILkeyDOWNcontrole(NumRIC, k, caret, Sobrescrever);
  // Moves leave the edit; the line edit itself must not act on them.
  Consumida = move;
}

void TSoftDigListBASE::Mask_EditKeyPress(QChar& Key) {
  qint32 caret = Mask_Edit->cursorPosition();
  rUTILkeyPRESScontrole(NumRIC, Key, caret);
}

// Completes what stands before the caret. With "BR" typed and "BRASIL" in the list, position 2 is
// saved before setText moves the caret, the text becomes "BRASIL" and its first "A" is selected,
// so the next key replaces that letter and completion starts again from three characters. A match
// in the source table replaces one from the fixed list.
void TSoftDigListBASE::Mask_EditKeyUp(int Key) {
  if (teclaSEMcompletar(Key)) return;
  nlPosCursor = Mask_Edit->cursorPosition();
  rCompletarFIXO();
  if (TQautoCOMPLETA && !Campo.isEmpty()) {
    const QString prefixo = rUTILsemESPACOs(Mask_Edit->text(), true).left(nlPosCursor);
    if (TQautoCOMPLETA->rSoftLOCATE(Campo, prefixo)) Mask_Edit->setText(TQautoCOMPLETA->rAsString(Campo));
  }
  Mask_Edit->setSelection(nlPosCursor, 1);
}

void TSoftDigListBASE::Mask_EditEnter() {
  RICatualSYS = NumRIC;
  rUTILenterCONTROLE(NumRIC, Sobrescrever);
}

void TSoftDigListBASE::Mask_EditClick() {
  if (Mask_Edit->text().startsWith(DataVAZIA)) {
    // Overwriting from position 0 puts the digits into the date's blanks instead of pushing its
    // separators along.
    Sobrescrever = true;
    Mask_Edit->setCursorPosition(0);
  }
}

// Reached both when the focus is lost and through rExit, so it can run twice for one exit.
void TSoftDigListBASE::Mask_EditExit() {
  if (!slotVALIDO(NumRIC)) return;
  rUTILexitCONTROLE(NumRIC);
  rChecarSELECAO();
}

// With ForceSelect above 0 an empty text takes the forced item and a text outside the list is
// refused; otherwise only FindSelect refuses, and an empty text passes. The slot must be valid, as
// the refusal reads its caption; Mask_EditExit checks that beforehand.
void TSoftDigListBASE::rChecarSELECAO() {
  const ArrayString itens = rItens();
  const QString texto = Mask_Edit->text();
  const bool vazio = rUTILisEMPTY(texto);
  auto naLISTA = [&itens](const QString& t) {
    for (const QString& i : itens)
      if (i.compare(t.trimmed(), Qt::CaseInsensitive) == 0 || rUTILmaiusculo(i) == rUTILmaiusculo(t.trimmed()))
        return true;
    return false;
  };
  auto recusar = [this] {
    rMenSmallAVISO(QStringLiteral("O  CONTEÚDO  DO  CAMPO ( ") + RICsys[NumRIC].LabelField +
                   QStringLiteral(" ) NÃO  É  VALIDO   ..."));
    Mask_Edit->setFocus(Qt::OtherFocusReason);
  };
  if (ForceSelect > 0) {
    if (!vazio && !naLISTA(texto))
      recusar();
    else if (vazio) {
      const QString item = rItemFORCADO(itens);
      if (!item.isEmpty()) Mask_Edit->setText(item);
    }
  } else if (FindSelect && !vazio && !naLISTA(texto)) {
    recusar();
  }
}

// ---------------------------------------------------------------------------
// The fixed list

TSoftDigListBox::TSoftDigListBox(QWidget* Pai) : TSoftDigListBASE(Pai) {
  setObjectName(QStringLiteral("SoftDigListBox"));
}

void TSoftDigListBox::Mask_EditKeyPress(QChar& Key) {
  if (Key.unicode() == KeyOpenLB) {
    // A null character makes keyPressEvent drop the key, so it opens the list without entering the
    // text.
    Key = QChar();
    BotaoClick();
    return;
  }
  TSoftDigListBASE::Mask_EditKeyPress(Key);
}

// ForceSelect 1 gives Itens[0]. The caller asks only with a value above 0, which keeps the index
// from going negative.
QString TSoftDigListBox::rItemFORCADO(const ArrayString& Itens) const {
  // Counted from 1; a position past the list changes nothing.
  return ForceSelect <= Itens.size() ? Itens[ForceSelect - 1] : QString();
}

void TSoftDigListBox::rCompletarFIXO() {
  if (!FixAC) return;
  const QString digitado = Mask_Edit->text().left(nlPosCursor);
  for (const QString& item : rItens())
    if (rUTILigual(item.left(nlPosCursor), digitado)) {
      Mask_Edit->setText(item);
      return;
    }
}

void TSoftDigListBox::rPreencherLISTA() {
  if (!frmListBOX) return;
  // rIniListBOX removes the line breaks and splits at ";", so the entries must bring their own:
  // "A;" and "B;" give two items.
  frmListBOX->rIniListBOX(StringItensListBOX.join(QStringLiteral("\r\n")),
                          TIPOprocedureMETHOD(this, [this] { rPicked(); }), mapToGlobal(QPoint(0, 0)),
                          rUTILlarguraLISTA(this, WidthListBOX));
}

// ---------------------------------------------------------------------------
// The list of a source table's distinct values

TSoftDigUniListBox::TSoftDigUniListBox(QWidget* Pai) : TSoftDigListBASE(Pai) {
  setObjectName(QStringLiteral("SoftDigUniListBox"));
}

TSoftDigUniListBox::~TSoftDigUniListBox() = default;

// ForceSelect 1 gives the second item here, unlike in the fixed list.
QString TSoftDigUniListBox::rItemFORCADO(const ArrayString& Itens) const {
  // Counted from 0; a position past the list leaves the text empty.
  return ForceSelect < Itens.size() ? Itens[ForceSelect] : QString();
}

void TSoftDigUniListBox::rPreencherLISTA() {
  if (!frmListBOX || TableORIGEM.trimmed().isEmpty() || chaveUniGRUPO.trimmed().isEmpty()) return;
  QString texto;
  try {
    if (!ioTableORIGEM) ioTableORIGEM = new TioTable(this);
    ioTableORIGEM->rInicializacao(TableORIGEM);
    ioTableORIGEM->rTQ();
    TTsAndQs& tq = *ioTableORIGEM->TQ;
    tq.rINIioTable(TableORIGEM);
    tq.rClose();
    ArrayString colunas;
    rUTILsplitPV(chaveUniGRUPO, colunas);
    // Ordering by the same columns brings equal rows together, so comparing with the previous row
    // is enough to drop repeats: A, A, B gives "A;B;".
    tq.rIniQuery(QStringLiteral("Select * From TQatual Order By ") + colunas.join(QLatin1Char(',')));
    QString anterior;
    bool primeiro = true;
    for (tq.rFirst(); !tq.rEof(); tq.rNext()) {
      QString linha;
      for (const QString& c : colunas) linha += tq.rAsString(c) + QLatin1Char(';');
      if (primeiro || linha != anterior) texto += linha;
      anterior = linha;
      primeiro = false;
    }
    tq.rClose();
  } catch (...) {
    // An unreadable source leaves the list as far as it was read.
    rUTILlogFALHA(lcEntrada, QStringLiteral("listar as opções de ") + objectName());
  }
  // Stands after the try, so a failed read still replaces the old items with the rows gathered so
  // far.
  frmListBOX->rIniListBOX(texto, TIPOprocedureMETHOD(this, [this] { rPicked(); }), mapToGlobal(QPoint(0, 0)), width());
}
