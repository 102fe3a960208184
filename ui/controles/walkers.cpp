/*
 * Finds the window, frame or page around a widget by climbing its parents, and moves the keyboard
 * focus between the entries of RICsys. For Enter and Up, buscarORDEM picks an entry by tab order
 * and rUTILfocarRIC picks the part of it that takes the focus. The functions that take the user to
 * an entry or control first turn the pages that hold it, because a widget on a hidden page is
 * refused by podeFOCAR. Entries are known by their index in RICsys, so an index holds only while
 * the list keeps its order.
 */
#include "ui/controles/walkers.h"

#include "core/estado/state.h"
#include "core/texto/textcase.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <climits>

namespace {

// Without a QApplication there are no widgets, so the answer is null.
QWidget* janelaATIVA() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
}

// The widget can take the focus now.
bool podeFOCAR(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// Focuses the widget when it can take the focus; anything else is left alone.
void focar(QWidget* w) {
  if (podeFOCAR(w)) w->setFocus(Qt::OtherFocusReason);
}

// The range is checked here, so callers can ask about n + 1 or n - 1 at either end of the list.
bool temEDICAO(qint32 i) { return i >= 0 && i < RICsys.size() && RICsys[i].Mask_Edit; }

QWidget* edicaoDE(qint32 i) { return i >= 0 && i < RICsys.size() ? RICsys[i].Mask_Edit.como<QWidget>() : nullptr; }

QWidget* frameDE(qint32 i) { return i >= 0 && i < RICsys.size() ? RICsys[i].Frame.como<QWidget>() : nullptr; }

// The parts of one frame share it, or at least its name.
bool mesmoFRAME(const QWidget* a, const QWidget* b) {
  if (!a || !b) return false;
  // Two unnamed frames are not taken as the same one.
  return a == b || (!a->objectName().isEmpty() && a->objectName() == b->objectName());
}

// Where a frame stands: its parent, or the parent's parent when the parent is a frame.
QWidget* containerDE(const QWidget* frame) {
  QWidget* p = frame ? frame->parentWidget() : nullptr;
  if (p && rUTILeFRAME(p)) p = p->parentWidget();
  return p;
}

// Indexes into RICsys. When achou is set the scan has stopped there, so wrap and ultima cover just
// the entries before it and are to be used only when achou is negative.
struct Busca {
  qint32 wrap = -1;    // the first control: the last entry of the lowest tab order
  qint32 achou = -1;   // the entry of the tab order looked for
  qint32 ultima = -1;  // the first entry of the highest tab order
};

// The entries of entry n's form and container, by tab order t. A skipped frame of that
// order makes the search go on with the next order in the direction of the move
// (passo +1 for Enter, -1 for Up). Skipped frames are never the wrap or last entry
// either: Enter and Up pass them over.
Busca buscarORDEM(qint32 n, qint32 t, qint32 passo) {
  Busca b;
  const QString formulario = RICsys[n].Formulario;
  const QWidget* container = containerDE(RICsys[n].Frame);
  bool recomecar = true;
  // The scan starts over after each skipped order, since the entry of the new order may stand
  // earlier in the list. From order 3, Enter looks for 4; if that frame is skipped, t becomes 5.
  // It ends because t moves one way and the frames are finite.
  while (recomecar) {
    recomecar = false;
    b = Busca{};
    qint32 maior = INT_MIN, menor = INT_MAX;
    for (qint32 i = 0; i < RICsys.size(); ++i) {
      const RegInfoControls& e = RICsys[i];
      if (!e.Frame || e.Formulario != formulario || containerDE(e.Frame) != container) continue;
      const qint32 ordem = rUTILtabORDER(e.Frame);
      if (rUTILtabSTOP(e.Frame)) {
        if (ordem == t) {
          t += passo;
          recomecar = true;
          break;
        }
        continue;
      }
      if (ordem == t) {
        // The first entry of that order wins, which for a frame of several parts is its first
        // part.
        b.achou = i;
        break;
      }
      if (ordem > maior) {
        maior = ordem;
        b.ultima = i;
      }
      // With <= the last of equal orders stays, while > above keeps the first: orders 1, 1, 2, 2
      // in entries 0 to 3 give wrap 1 and ultima 2.
      if (ordem <= menor) {
        menor = ordem;
        b.wrap = i;
      }
    }
  }
  // When no entry qualifies, the last of the registry stands in, so the caller still gets a valid
  // index.
  if (b.wrap < 0) b.wrap = qint32(RICsys.size()) - 1;
  if (b.ultima < 0) b.ultima = qint32(RICsys.size()) - 1;
  return b;
}

// Serves check boxes and radio buttons alike, both being QAbstractButtons. An empty list gives
// null, and rUTILfocarRIC then tries the next kind of part.
QWidget* primeiroMARCADO(const QList<ControlREF>& lista) {
  QWidget* primeiro = nullptr;
  for (const ControlREF& c : lista) {
    if (!c) continue;
    if (!primeiro) primeiro = c.como<QWidget>();
    if (auto* b = qobject_cast<QAbstractButton*>(c.data()); b && b->isChecked()) return b;
  }
  return primeiro;
}

void virarPAGINA(QWidget* Controle, int passo) {
  QWidget* folha = nullptr;
  if (rUTILeTABSHEET(Controle))
    folha = Controle;
  else if (Controle && rUTILeTABSHEET(Controle->parentWidget()))
    folha = Controle->parentWidget();
  if (!folha) return;
  QTabWidget* paginas = rUTILpageControlDoControle(folha->parentWidget());
  if (!paginas || paginas->count() < 1) return;
  const int total = paginas->count();
  int i = paginas->currentIndex();
  // Hidden and disabled tabs are passed over. When no other tab is usable, the full round of total
  // steps ends on the starting page.
  for (int k = 0; k < total; ++k) {
    // The remainder of a negative number is negative in C++, hence the added total: from page 0 of
    // 3 going back, -1 becomes 2.
    i = ((i + passo) % total + total) % total;
    if (paginas->isTabVisible(i) && paginas->isTabEnabled(i)) break;
  }
  paginas->setCurrentIndex(i);
}

}  // namespace

// ---------------------------------------------------------------------------

QWidget* rUTILformDoControle(QWidget* Controle) {
  if (Controle) return Controle->window();
  if (QWidget* a = janelaATIVA()) return a;
  return qobject_cast<QWidget*>(FormATUALsys.data());
}

QWidget* rUTILframeDoControle(QWidget* Controle) {
  for (QWidget* w = Controle; w; w = w->parentWidget())
    if (rUTILeFRAME(w)) return w;
  return nullptr;
}

QWidget* rUTILformDoFRAME(QObject* Componente) {
  if (!Componente) return janelaATIVA();
  QObject* o = Componente;
  while (o && !o->isWidgetType()) o = o->parent();
  // An object that is not a widget has been replaced by its nearest widget parent; with none, the
  // loop does not run and the answer is null.
  for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget())
    if (w->isWindow() || rUTILeTABSHEET(w)) return w;
  return nullptr;
}

QTabWidget* rUTILpageControlDoControle(QWidget* Controle) {
  for (QWidget* w = Controle; w; w = w->parentWidget())
    if (auto* t = qobject_cast<QTabWidget*>(w)) return t;
  return nullptr;
}

QCheckBox* rUTILcomoCHECKBOX(QObject* Objeto) { return qobject_cast<QCheckBox*>(Objeto); }
QGroupBox* rUTILcomoGROUPBOX(QObject* Objeto) { return qobject_cast<QGroupBox*>(Objeto); }
bool rUTILeCHECKBOX(QObject* Objeto) { return rUTILcomoCHECKBOX(Objeto) != nullptr; }

qint32 rUTILlarguraLISTA(QWidget* Controle, TLarguraPESQSoftDig Modo) {
  if (!Controle) return 0;
  if (Modo == WidthFrame) return Controle->width();
  QWidget* form = rUTILformDoControle(Controle);
  // For a control placed directly on a form 800 wide at x 100, this gives 800 - 100 - 14 = 686.
  return (form ? form->width() : 0) - Controle->x() - 14;
}

bool rUTILeFRAME(const QObject* Objeto) {
  if (!Objeto || !Objeto->isWidgetType()) return false;
  // Having the property is enough, whatever its value; the registry is searched only without it.
  if (Objeto->property(PropTabORDER).isValid()) return true;
  for (const RegInfoControls& e : std::as_const(RICsys))
    if (e.Frame == Objeto) return true;
  return false;
}

qint32 rUTILtabORDER(const QWidget* Frame) {
  if (!Frame) return -1;
  const QVariant v = Frame->property(PropTabORDER);
  if (v.isValid()) return v.toInt();
  const QWidget* pai = Frame->parentWidget();
  if (!pai) return 0;
  // The place counts all the parent's direct child widgets, not just its frames.
  return qint32(pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).indexOf(Frame));
}

// A frame without the property is not skipped, as an invalid QVariant reads as false.
bool rUTILtabSTOP(const QWidget* Frame) { return Frame && Frame->property(PropTabSTOP).toBool(); }

// QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is that stack and its
// grandparent the tab widget. A page of a stack standing alone is not a tab sheet.
bool rUTILeTABSHEET(const QWidget* Controle) {
  const QWidget* pilha = Controle ? Controle->parentWidget() : nullptr;
  if (!qobject_cast<const QStackedWidget*>(pilha)) return false;
  const auto* paginas = qobject_cast<const QTabWidget*>(pilha->parentWidget());
  return paginas && paginas->indexOf(const_cast<QWidget*>(Controle)) >= 0;
}

// ---------------------------------------------------------------------------

void rUTILfocarRIC(qint32 n) {
  if (n < 0 || n >= RICsys.size()) return;
  const RegInfoControls& e = RICsys[n];
  if (e.Frame && !podeFOCAR(e.Frame)) return;
  QWidget* alvo = nullptr;
  // The part is chosen by being present, not by being able to take the focus: when the chosen one
  // is hidden or disabled, focar does nothing and no later part is tried.
  if (e.CheckListBox)
    alvo = e.CheckListBox;
  else if (e.StringGRID)
    alvo = e.StringGRID;
  else if (QWidget* cb = primeiroMARCADO(e.ListaCB))
    alvo = cb;
  else if (QWidget* rb = primeiroMARCADO(e.ListaRB))
    alvo = rb;
  else if (e.Mask_Edit)
    alvo = e.Mask_Edit;
  else if (e.ComboBox)
    alvo = e.ComboBox;
  else
    alvo = e.Memo;
  focar(alvo);
}

namespace {

// Shows the pages that hold the control, outermost last.
void mostrarPAGINAs(QWidget* Controle) {
  for (QWidget* w = Controle; w && !w->isWindow(); w = w->parentWidget())
    if (rUTILeTABSHEET(w))
      if (QTabWidget* paginas = rUTILpageControlDoControle(w->parentWidget())) paginas->setCurrentWidget(w);
}

}  // namespace

void rUTILirParaRIC(qint32 n) {
  if (n < 0 || n >= RICsys.size()) return;
  const RegInfoControls& e = RICsys[n];
  // This part serves to find the pages; rUTILfocarRIC chooses the one to focus by its own order.
  QWidget* parte = e.StringGRID ? e.StringGRID.como<QWidget>() : e.Mask_Edit.como<QWidget>();
  if (!parte) parte = e.Frame.como<QWidget>();
  if (!parte) parte = e.ComboBox.como<QWidget>();
  if (!parte) parte = e.Memo.como<QWidget>();
  mostrarPAGINAs(parte);
  rUTILfocarRIC(n);
}

void rUTILirParaCONTROLE(QWidget* Controle) {
  mostrarPAGINAs(Controle);
  focar(Controle);
}

void rUTILfocarCONTROLE(QWidget* Controle, bool SoSiVisivel) {
  if (!Controle) return;
  QWidget* form = Controle->window();
  if (SoSiVisivel) {
    QWidget* foco = QApplication::focusWidget();
    // A focus on any other widget, even in another window, ends the call; no focus at all lets it
    // go on.
    if (foco && foco != form) return;
  }
  for (QWidget* w = Controle; w; w = w->parentWidget()) {
    w->show();
    if (w->isWindow()) {
      w->raise();
      w->activateWindow();
      break;
    }
  }
  // Comes after showing and activating: Qt gives the focus once the window is active, if it is not
  // yet.
  Controle->setFocus(Qt::OtherFocusReason);
}

void rUTILfocarDIGITE(const QString& NomeFRAME) {
  for (qint32 i = 0; i < RICsys.size(); ++i) {
    QWidget* frame = RICsys[i].Frame;
    // The first frame of that name decides; when its form is not active, later ones of the same
    // name are not tried.
    if (!frame || !rUTILigual(frame->objectName(), NomeFRAME)) continue;
    QWidget* ativa = janelaATIVA();
    if (ativa && rUTILformDoControle(frame) == ativa) rUTILfocarRIC(i);
    return;
  }
}

void rUTILproximoCONTROLE(qint32 n) {
  QWidget* frame = frameDE(n);
  if (!frame) return;
  // With entries 4 and 5 in one frame, Enter in 4 goes to 5; in 5 the next frame differs, so the
  // tab order decides.
  if (temEDICAO(n + 1) && mesmoFRAME(frameDE(n + 1), frame)) {
    focar(edicaoDE(n + 1));
    return;
  }
  // The search asks for exactly the next order, so orders within a container must be consecutive:
  // after 2, with no 3, the focus goes to wrap.
  const Busca b = buscarORDEM(n, rUTILtabORDER(frame) + 1, 1);
  rUTILfocarRIC(b.achou >= 0 ? b.achou : b.wrap);
}

void rUTILcontroleANTERIOR(qint32 n) {
  QWidget* frame = frameDE(n);
  if (!frame) return;
  const Busca busca = buscarORDEM(n, rUTILtabORDER(frame) - 1, -1);
  // Below the lowest order nothing is found, and ultima closes the circle.
  const qint32 b = busca.achou >= 0 ? busca.achou : busca.ultima;
  // The last entry has no part after it to look at.
  if (b >= RICsys.size() - 1) {
    rUTILfocarRIC(b);
    return;
  }
  // The last part of the previous control when it has several.
  if (temEDICAO(b + 1) && mesmoFRAME(frameDE(b + 1), frameDE(b)) && podeFOCAR(edicaoDE(b + 1))) {
    focar(edicaoDE(b + 1));
    return;
  }
  if (b <= 0) {
    rUTILfocarRIC(b);
    return;
  }
  // Back within the current control.
  if (temEDICAO(n - 1) && mesmoFRAME(frameDE(n - 1), frame) && podeFOCAR(edicaoDE(n - 1))) {
    focar(edicaoDE(n - 1));
    return;
  }
  rUTILfocarRIC(b);
}

void rUTILproximaPAGINA(QWidget* Controle) { virarPAGINA(Controle, 1); }
void rUTILpaginaANTERIOR(QWidget* Controle) { virarPAGINA(Controle, -1); }
