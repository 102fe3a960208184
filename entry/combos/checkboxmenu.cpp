/*
 * Shows a main menu as a cascade of pop-ups with check boxes, in which options and their rights
 * are ticked. TCheckBoxMainMenu reads its hidden menu bar into a tree, puts a button on each top
 * menu and makes a TCheckBoxMenu for each node with children. The shared registry CheckBoxMENUsys
 * ties an item's upper-case name to the pop-up under it; ticks travel down through it, and
 * hovering uses it to open and close the cascade. The menu bar must be filled before rInicializa
 * runs, and selections are read or applied after that.
 */
#include "entry/combos/checkboxmenu.h"

#include "entry/logentrada.h"
#include "app/menuprincipal.h"
#include "core/catalogo/catalogo.h"
#include "ui/impressao/impressao.h"
#include "ui/controles/menus.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace {

const QString CaptionPOPUP = QStringLiteral("Marque  as  OPÇÕES DESEJADAS..");
// Holds the check box's position in Itens and ACB; rAdd sets it and the event filter reads it back
// to tell which item the mouse is on.
const char* const PropINDICE = "kovamarIndiceITEM";
// Width in pixels of the strip on the right kept for the submenu arrows; the label's place and the
// check boxes' width both count on it.
constexpr int LarguraSETAS = 10;

// The main-menu option of an item name; -1 when none.
qint32 opcaoMENU(const QString& Nome) { return rUTILindexMENU(FormularioMENUsys, Nome); }
// A name the menu does not have counts as not default, so an added rights entry gets its default
// tick from the option above it.
bool opcaoPADRAO(const QString& Nome) {
  const qint32 i = opcaoMENU(Nome);
  return i >= 0 && MenuOPCOEs[i].IsPadrao;
}
// A register option with a routine behind it.
bool opcaoCADASTRO(const QString& Nome) {
  const qint32 i = opcaoMENU(Nome);
  return i >= 0 && MenuOPCOEs[i].Chamar && MenuOPCOEs[i].IsEpca;
}
// Unlike opcaoCADASTRO, this does not ask for a routine behind the option.
bool opcaoEPCA(const QString& Nome) {
  const qint32 i = opcaoMENU(Nome);
  return i >= 0 && MenuOPCOEs[i].IsEpca;
}
// Depth of an item, read from the underscores in its name: "A" is 0, "A_1" is 1, "A_1_2" is 2.
// Closing the deeper pop-ups depends on this naming.
qint32 nivel(const QString& Nome) { return qint32(Nome.count(QLatin1Char('_'))); }
// Recognises rights entries by the pieces rAddEPCA appends to an option's name. The listing skips
// them because each option already reports its own rights.
bool itemDIREITO(const QString& Nome) {
  for (const char* d : {"Cad", "Alt", "Pesq", "Del"})
    if (rUTILcontem(QLatin1String(d), Nome)) return true;
  return false;
}
// Qt gives -1 as the point size of a font set in pixels; 9 then stands in, so the measures derived
// from it stay positive.
int tamanhoFONTE(const QWidget* w) {
  const int t = w->font().pointSize();
  return t > 0 ? t : 9;
}
// A small triangle pointing right, drawn once and copied beside each item that has a pop-up of its
// own.
QPixmap desenharSETA() {
  QPixmap p(8, 9);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::black);
  g.drawPolygon(QPolygon({QPoint(1, 0), QPoint(6, 4), QPoint(1, 8)}));
  return p;
}

}  // namespace

// The registry keeps its names in upper case, so the name asked for is raised first. Gives -1 when
// no pop-up hangs under the item.
qint32 rAscanCheckBoxMENU(const QString& Menu_Name) {
  const QString nome = rUTILmaiusculo(Menu_Name);
  for (qsizetype i = 0; i < CheckBoxMENUsys.size(); ++i)
    if (CheckBoxMENUsys[i].QuemChamou == nome) return qint32(i);
  return -1;
}

// ---------------------------------------------------------------------------
// TCheckBoxMenu

TCheckBoxMenu::TCheckBoxMenu(QWidget* AOwner) : QWidget(AOwner, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("CheckBoxMenu"));
  setWindowTitle(CaptionPOPUP);
  PanelMENU = new QFrame(this);
  PanelMENU->setObjectName(QStringLiteral("PanelMENU"));
  PanelMENU->setFrameShape(QFrame::Panel);
  PanelMENU->setFrameShadow(QFrame::Raised);
  PanelMENU->setAutoFillBackground(true);
  Setas = new QLabel(PanelMENU);
  Setas->setObjectName(QStringLiteral("Setas"));
  // Mouse events pass through the arrow strip to what lies beneath it.
  Setas->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Pulls the rows up by 0.6 of a line so that the first does not start a whole line down.
  nlTop = qRound(0.6 * rUTILlarguraTEXTOtam(tamanhoFONTE(this), 1));
  resize(40, 10);
}

void TCheckBoxMenu::showEvent(QShowEvent* Evento) {
  Aberto = true;
  QWidget::showEvent(Evento);
}

void TCheckBoxMenu::hideEvent(QHideEvent* Evento) {
  Aberto = false;
  QWidget::hideEvent(Evento);
}

bool TCheckBoxMenu::event(QEvent* Evento) {
  // The panel and the arrow strip have no layout, so they are fitted to the window by hand at each
  // change of size.
  if (Evento->type() == QEvent::Resize || Evento->type() == QEvent::Show) {
    PanelMENU->setGeometry(rect());
    Setas->setGeometry(width() - LarguraSETAS - 3, 0, LarguraSETAS, height());
  }
  if (Evento->type() == QEvent::WindowDeactivate) {
    // The window taking over is known only once this event is through.
    const QPointer<TCheckBoxMenu> eu(this);
    QTimer::singleShot(0, this, [eu] {
      if (eu) eu->FormDeactivate();
    });
  }
  return QWidget::event(Evento);
}

bool TCheckBoxMenu::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::Enter || Evento->type() == QEvent::MouseMove) {
    const QVariant i = Objeto->property(PropINDICE);
    if (i.isValid()) rCheckBoxMouseMove(i.toInt());
  }
  return QWidget::eventFilter(Objeto, Evento);
}

// In ckSelect mode the captions are compared without regard to case, and an item missing from
// OpcoesSELECT is unticked.
bool TCheckBoxMenu::marcaDOmodo(const ItemMENU& Item) const {
  switch (Marcados) {
  case ckAll: return true;
  case ckNone: return false;
  case ckDefault: return opcaoPADRAO(Item.Nome);
  case ckSelect:
    for (const QString& o : OpcoesSELECT)
      if (rUTILmaiusculo(o) == rUTILmaiusculo(Item.Caption)) return true;
    return false;
  }
  return false;
}

void TCheckBoxMenu::SetCheckBoxMarcados(TCheckMENU Value) {
  Marcados = Value;
  for (qsizetype i = 0; i < Itens.size(); ++i) rSetMarcado(qint32(i), marcaDOmodo(Itens[i]));
}

void TCheckBoxMenu::rAdd(const QString& CaptionMenu, const QString& NameMenu) {
  // Separators get neither item nor check box, which keeps Itens and ACB in step under the same
  // index.
  if (CaptionMenu == QStringLiteral("-")) return;
  const qint32 indice = qint32(Itens.size());
  Itens.append(ItemMENU{NameMenu, CaptionMenu, false});
  auto* cb = new QCheckBox(CaptionMenu, PanelMENU);
  if (!NameMenu.isEmpty()) cb->setObjectName(NameMenu);
  cb->setProperty(PropINDICE, indice);
  cb->setMouseTracking(true);
  cb->installEventFilter(this);
  // The index caught here stays right because items are only appended.
  connect(cb, &QCheckBox::toggled, this, [this, indice](bool marcado) { rSetMarcado(indice, marcado); });
  ACB.append(cb);
  const int linha = rUTILlarguraTEXTOtam(tamanhoFONTE(this), 1);
  // The list already counts this box: with a line of 20, nlTop is 12, so the first box sits at 20
  // - 12 = 8 and the second at 40 - 12 = 28.
  cb->setGeometry(9, linha * qint32(ACB.size()) - nlTop, fontMetrics().horizontalAdvance(CaptionMenu + "WW") + 20,
                  cb->sizeHint().height());
  // Applies the mode again to all items so far, so ticks made by hand do not outlive a later rAdd.
  SetCheckBoxMarcados(Marcados);
  resize(std::max(width(), cb->width() + 33), std::max(height(), cb->y() + cb->height() + 7));
  cb->show();
}

// Run after the last rAdd, when the width is final. In a pop-up 200 wide a box at 9 gets 200 - 9 -
// 10 - 5 = 176 and ends at 185, just before the arrow strip at 187.
void TCheckBoxMenu::rAjustarLARGURAS() {
  for (QCheckBox* cb : std::as_const(ACB)) cb->resize(width() - cb->x() - LarguraSETAS - 5, cb->height());
}

// Itens holds the state and the check box follows it. A user's click arrives here through toggled
// with the box already changed; a change made by code sets the box itself.
void TCheckBoxMenu::rSetMarcado(qint32 Indice, bool Marcado) {
  if (Indice < 0 || Indice >= Itens.size()) return;
  const bool mudou = Itens[Indice].Marcado != Marcado;
  Itens[Indice].Marcado = Marcado;
  if (QCheckBox* cb = ACB.value(Indice); cb && cb->isChecked() != Marcado) {
    // With signals blocked, setChecked does not come back here through toggled.
    const QSignalBlocker bloqueio(cb);
    cb->setChecked(Marcado);
  }
  // Passing the mark on only when it changed ends the descent at items that already have it.
  if (mudou) rCheckBoxClick(Indice);
}

// Copies the item's mark to every item of the pop-up under it; rSetMarcado carries it further
// down. It also works when the mark has not changed, which the initial pass needs.
void TCheckBoxMenu::rCheckBoxClick(qint32 Indice) {
  if (Indice < 0 || Indice >= Itens.size()) return;
  const qint32 p = rAscanQC(Itens[Indice].Nome);
  if (p < 0) return;
  TCheckBoxMenu* filho = CheckBoxMENUsys[p].CBM;
  if (!filho) return;
  const bool marcado = Itens[Indice].Marcado;
  for (qsizetype i = 0; i < filho->Itens.size(); ++i) filho->rSetMarcado(qint32(i), marcado);
}

void TCheckBoxMenu::rMarcado(const QString& CaptionMenu, bool Marcar) {
  for (qsizetype i = 0; i < Itens.size(); ++i)
    if (Itens[i].Caption == CaptionMenu) rSetMarcado(qint32(i), Marcar);
}

void TCheckBoxMenu::rOpcoesSELECT(ArrayString& Opcoes) const {
  Opcoes.clear();
  for (const ItemMENU& i : Itens)
    if (i.Marcado) Opcoes << i.Caption;
}

qint32 TCheckBoxMenu::rIndiceITEM(const QString& NameMenu) const {
  for (qsizetype i = 0; i < Itens.size(); ++i)
    if (Itens[i].Nome == NameMenu) return qint32(i);
  return -1;
}

void TCheckBoxMenu::rSeta(qint32 Indice, const QPixmap& Seta) {
  QCheckBox* cb = ACB.value(Indice);
  if (!cb) return;
  // The strip is as tall as the pop-up; when the height differs, a new one is made and the arrows
  // already drawn are copied into it.
  if (SetasPIXMAP.height() != height()) {
    QPixmap novo(LarguraSETAS, height());
    novo.fill(Qt::transparent);
    if (!SetasPIXMAP.isNull()) QPainter(&novo).drawPixmap(0, 0, SetasPIXMAP);
    SetasPIXMAP = novo;
  }
  // Centres the arrow on its row: a box at 28 with height 20 and an arrow of 9 give 28 + 11 / 2 =
  // 33.
  QPainter(&SetasPIXMAP).drawPixmap(1, cb->y() + (cb->height() - Seta.height()) / 2, Seta);
  Setas->setPixmap(SetasPIXMAP);
}

void TCheckBoxMenu::rCheckBoxMouseMove(qint32 Indice) {
  QCheckBox* cb = ACB.value(Indice);
  if (!cb) return;
  if (CBColor && CBColor != cb) {
    CBColor->setAutoFillBackground(false);
    CBColor->setBackgroundRole(QPalette::Button);
    CBColor->setForegroundRole(QPalette::WindowText);
  }
  cb->setBackgroundRole(QPalette::Highlight);
  cb->setForegroundRole(QPalette::HighlightedText);
  cb->setAutoFillBackground(true);
  CBColor = cb;

  const QString nome = rUTILmaiusculo(Itens[Indice].Nome);
  bool fechou = false;
  // Closes open pop-ups as deep as the item or deeper, sparing its own child: over "A_1", that of
  // "A_2" closes. This pop-up must be exempted by name of object too, since a rights entry such as
  // "A_1Cad" has the same depth as the "A_1" pop-up holding it.
  for (const RegCheckBoxMenu& r : std::as_const(CheckBoxMENUsys))
    if (r.CBM && r.CBM->Aberto && r.QuemChamou != nome && r.CBM != this && nivel(r.QuemChamou) >= nivel(nome)) {
      r.CBM->rClose();
      fechou = true;
    }

  const qint32 p = rAscanQC(Itens[Indice].Nome);
  if (p < 0 || !CheckBoxMENUsys[p].CBM) {
    // A closed deeper popup may have been the active window: the one under the mouse
    // takes over, so that a click outside still closes the cascade.
    if (fechou && !isActiveWindow()) activateWindow();
    return;
  }
  TCheckBoxMenu* filho = CheckBoxMENUsys[p].CBM;
  const QPoint caixa = cb->mapToGlobal(QPoint(0, 0));
  const QPoint painel = PanelMENU->mapToGlobal(QPoint(0, 0));
  // The right edge of this pop-up on the screen: at 100, 200 wide, with the box at 9, it is 109 +
  // 200 - 9 = 300.
  const int esquerda = caixa.x() + width() - cb->x();
  // The top row opens its child level with the panel; lower rows open it a quarter of a row above
  // themselves.
  const int topo = caixa.y() < painel.y() + cb->height() ? painel.y() : caixa.y() - cb->height() / 4;
  filho->move(esquerda, topo);
  // Mouse moves arrive in a stream, so a child already open is not shown and activated again.
  if (!filho->Aberto) {
    filho->show();
    filho->raise();
    filho->activateWindow();
  }
}

void TCheckBoxMenu::FormDeactivate() {
  // A popup the cascade closed itself leaves the others open.
  if (!Aberto) return;
  // This is null when another application has taken over; no pop-up matches it then and the whole
  // cascade closes.
  QWidget* ativa = QApplication::activeWindow();

  for (const RegCheckBoxMenu& r : std::as_const(CheckBoxMENUsys))
    if (r.CBM && r.CBM == ativa) return;
  for (const RegCheckBoxMenu& r : std::as_const(CheckBoxMENUsys))
    if (r.CBM && r.CBM->Aberto) r.CBM->rClose();
}

void TCheckBoxMenu::rClose() {
  // Cleared before closing, so that the deactivation this causes finds the pop-up closed and
  // leaves the rest of the cascade alone.
  Aberto = false;
  close();
}

// ---------------------------------------------------------------------------
// TCheckBoxMainMenu

TCheckBoxMainMenu::TCheckBoxMainMenu(QWidget* AOwner) : QFrame(AOwner) {
  setObjectName(QStringLiteral("CheckBoxMainMenu"));
  // The registry serves one main menu at a time: making a new one drops the entries of the one
  // before.
  CheckBoxMENUsys.clear();
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  MainMenu->hide();
  Seta = desenharSETA();
  resize(0, 0);
}

TCheckBoxMainMenu::~TCheckBoxMainMenu() {
  // The popups are this frame's children: the registry forgets them with it.
  for (const RegCheckBoxMenu& r : std::as_const(CheckBoxMENUsys))
    if (r.CBM && r.CBM->parent() == this) {
      // Clearing ends the list being walked, so the loop has to stop at once.
      CheckBoxMENUsys.clear();
      break;
    }
}

QList<TCheckBoxMainMenu::NoMENU> TCheckBoxMainMenu::lerMENU(const QList<QAction*>& Acoes) {
  QList<NoMENU> r;
  for (const QAction* a : Acoes) {
    NoMENU n;
    n.Nome = a->objectName();
    n.Caption = a->isSeparator() ? QStringLiteral("-") : a->text();
    if (a->menu()) n.Filhos = lerMENU(a->menu()->actions());
    r.append(n);
  }
  return r;
}

// Puts the rights under each register option as further items: "A_1" gains "A_1Cad", "A_1Alt",
// "A_1Pesq" and "A_1Del". The separator among them is dropped later by rAdd.
void TCheckBoxMainMenu::rAddEPCA(NoMENU& No) {
  if (opcaoCADASTRO(No.Nome)) {
    No.Filhos.append(NoMENU{No.Nome + QStringLiteral("Cad"), DireitoCADASTRO, {}});
    No.Filhos.append(NoMENU{No.Nome + QStringLiteral("Alt"), DireitoALTERACAO, {}});
    No.Filhos.append(NoMENU{No.Nome + QStringLiteral("Pesq"), DireitoPESQUISA, {}});
    No.Filhos.append(NoMENU{No.Nome + QStringLiteral("_"), QStringLiteral("-"), {}});
    No.Filhos.append(NoMENU{No.Nome + QStringLiteral("Del"), DireitoEXCLUSAO, {}});
  }
  for (NoMENU& f : No.Filhos) rAddEPCA(f);
}

// Registers a pop-up before those of its children, an order that the passes over the registry rely
// on. The mode is set before the items are added because rAdd applies it.
void TCheckBoxMainMenu::criarPOPUPs(const NoMENU& No) {
  if (No.Filhos.isEmpty()) return;
  auto* p = new TCheckBoxMenu(this);
  p->setObjectName(QStringLiteral("CheckBoxMenu") + No.Nome);
  p->Marcados = Marcados;
  CheckBoxMENUsys.append(RegCheckBoxMenu{rUTILmaiusculo(No.Nome), p});
  for (const NoMENU& f : No.Filhos) p->rAdd(f.Caption, f.Nome);
  p->rAjustarLARGURAS();
  for (const NoMENU& f : No.Filhos) criarPOPUPs(f);
}

void TCheckBoxMainMenu::rInicializa() {
  if (JaInicializou) return;
  const int tamanho = tamanhoFONTE(this);
  QList<NoMENU> topos = lerMENU(MainMenu->actions());
  int esquerda = 1;
  for (NoMENU& t : topos) {
    rAddEPCA(t);
    auto* b = new QToolButton(this);
    b->setObjectName(t.Nome);
    b->setText(t.Caption);
    b->setAutoRaise(true);
    b->setMouseTracking(true);
    b->installEventFilter(this);
    b->setGeometry(esquerda, 1, rUTILlarguraFONTtam(tamanho, qint32(t.Caption.size()) - 1),
                   rUTILlarguraTEXTOtam(tamanho, 1));
    connect(b, &QToolButton::clicked, this, [this, b] { rAbrirPOPUP(b); });
    b->show();
    esquerda = b->x() + b->width();
    ASB.append(b);
    criarPOPUPs(t);
  }
  resize(std::max(esquerda + 1, width()), rUTILlarguraTEXTOtam(tamanho, 1) + 2);
  // While the items were being added, the pop-ups under them were not registered yet, so marks
  // could not go down. Now they can, parents first, and the heights are final for the arrows.
  for (const RegCheckBoxMenu& r : std::as_const(CheckBoxMENUsys)) {
    if (!r.CBM) continue;
    for (qsizetype i = 0; i < r.CBM->Itens.size(); ++i) {
      r.CBM->rCheckBoxClick(qint32(i));
      if (rAscanCheckBoxMENU(r.CBM->Itens[i].Nome) >= 0) r.CBM->rSeta(qint32(i), Seta);
    }
  }
  JaInicializou = true;
}

// The item's path in the hidden menu bar, which identifies an option in the first cell of a
// selection row.
QString TCheckBoxMainMenu::caminho(const QString& Nome) const {
  QString c;
  rUTILcaminhoMENU(MainMenu, Nome, c);
  return c;
}

TCheckBoxMenu* TCheckBoxMainMenu::rPopup(const QString& Menu_Name) const {
  const qint32 p = rAscanCheckBoxMENU(Menu_Name);
  return p < 0 ? nullptr : CheckBoxMENUsys[p].CBM.data();
}

void TCheckBoxMainMenu::SetCheckBoxMarcados(TCheckMENU Value) {
  Marcados = Value;
  // Walks from the last pop-up to the first, so children come before their parents and a parent's
  // mark, when passed down, has the last word.
  for (qsizetype p = CheckBoxMENUsys.size() - 1; p >= 0; --p) {
    TCheckBoxMenu* cbm = CheckBoxMENUsys[p].CBM;
    if (!cbm) continue;
    for (qsizetype i = 0; i < cbm->Itens.size(); ++i) {
      const QString nome = cbm->Itens[i].Nome;
      switch (Value) {
      case ckAll: cbm->rSetMarcado(qint32(i), true); break;
      case ckNone: cbm->rSetMarcado(qint32(i), false); break;
      case ckDefault:
        cbm->rSetMarcado(qint32(i), opcaoPADRAO(nome));
        // Pushes the mark down even if it did not change: what lies under an option takes that
        // option's default, not its own.
        cbm->rCheckBoxClick(qint32(i));
        break;
      case ckSelect: {
        const QString c = rUTILmaiusculo(caminho(nome));
        const AArrayString::const_iterator linha =
            std::find_if(OpcoesSELECT.cbegin(), OpcoesSELECT.cend(),
                         [&c](const ArrayString& l) { return !l.isEmpty() && rUTILmaiusculo(l[0]) == c; });
        const bool achou = !c.isEmpty() && linha != OpcoesSELECT.cend();
        cbm->rSetMarcado(qint32(i), achou);
        // The rights come after the option's own mark, because a change of that mark overwrites
        // all of them.
        TCheckBoxMenu* direitos = rPopup(nome);
        if (!direitos || !opcaoEPCA(nome)) break;
        const QStringList legendas{DireitoCADASTRO, DireitoALTERACAO, DireitoPESQUISA, DireitoEXCLUSAO};
        // Cells 1 to 4 of the row follow the order of the captions: path, "S", "N", "S", "N" ticks
        // the first and third rights. A cell missing from a short row counts as unticked.
        for (qsizetype d = 0; d < legendas.size(); ++d)
          direitos->rMarcado(legendas[d], achou && linha->value(d + 1) == QStringLiteral("S"));
        break;
      }
      }
    }
  }
}

void TCheckBoxMainMenu::rOpcoesSELECT(AArrayString& Opcoes) const {
  Opcoes.clear();
  for (const OpcaoMOSTRADA& o : rOpcoesMOSTRADAs())
    if (o.Marcada) Opcoes.append(ArrayString{o.Caminho} + o.Direitos);
}

// Lists unticked options too, in registry order. Rights start as four "N" and turn to "S" only
// where both the option and the right are ticked, in the order SetCheckBoxMarcados reads them.
QList<TCheckBoxMainMenu::OpcaoMOSTRADA> TCheckBoxMainMenu::rOpcoesMOSTRADAs() const {
  QList<OpcaoMOSTRADA> r;
  for (const RegCheckBoxMenu& p : std::as_const(CheckBoxMENUsys)) {
    if (!p.CBM) continue;
    for (const TCheckBoxMenu::ItemMENU& item : std::as_const(p.CBM->Itens)) {
      if (itemDIREITO(item.Nome)) continue;
      OpcaoMOSTRADA o;
      o.Caminho = caminho(item.Nome);
      o.Marcada = item.Marcado;
      o.Direitos = ArrayString(4, QStringLiteral("N"));
      if (opcaoCADASTRO(item.Nome))
        if (const TCheckBoxMenu* direitos = rPopup(item.Nome)) {
          o.ComDIREITOS = true;
          ArrayString marcados;
          direitos->rOpcoesSELECT(marcados);
          const QStringList legendas{DireitoCADASTRO, DireitoALTERACAO, DireitoPESQUISA, DireitoEXCLUSAO};
          for (qsizetype d = 0; d < legendas.size(); ++d)
            for (const QString& m : std::as_const(marcados))
              if (o.Marcada && rUTILmaiusculo(m) == rUTILmaiusculo(legendas[d])) o.Direitos[d] = QStringLiteral("S");
        }
      r.append(o);
    }
  }
  return r;
}

bool TCheckBoxMainMenu::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::Enter || Evento->type() == QEvent::MouseMove)
    if (auto* b = qobject_cast<QToolButton*>(Objeto); b && ASB.contains(b)) rSBMouseMove(b);
  return QFrame::eventFilter(Objeto, Evento);
}

void TCheckBoxMainMenu::rSBMouseMove(QToolButton* Botao) {
  // An empty palette gives the button left behind its inherited colours again.
  if (SBColor && SBColor != Botao) SBColor->setPalette(QPalette());
  QPalette destaque = Botao->palette();
  destaque.setColor(QPalette::ButtonText, palette().color(QPalette::Highlight));
  destaque.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
  Botao->setPalette(destaque);
  SBColor = Botao;
  rAbrirPOPUP(Botao);
}

void TCheckBoxMainMenu::rAbrirPOPUP(QToolButton* Botao) {
  try {
    TCheckBoxMenu* p = rPopup(Botao->objectName());
    // A top menu without children has no pop-up; what is open then stays open.
    if (!p) return;
    // The digits in the button's name tell the buttons apart, so they must differ: the pop-up is
    // placed only when this number changes.
    const qint32 indice = rUTILsoNUMEROs(Botao->objectName()).toInt();
    if (indice != SBAtual) {
      const QPoint onde = Botao->mapToGlobal(QPoint(0, 0));
      p->move(onde.x(), onde.y() + Botao->height() + 1);
      SBAtual = indice;
    }
    if (!p->Aberto) {
      p->show();
      p->raise();
      p->activateWindow();
    }
    // Done after the new pop-up is shown. It also closes the deeper levels under it, so returning
    // to the button folds the cascade back to its first level.
    for (const RegCheckBoxMenu& r : std::as_const(CheckBoxMENUsys))
      if (r.CBM && r.CBM != p && r.CBM->Aberto) r.CBM->rClose();
  } catch (...) {
    // a popup that cannot open leaves the others as they are
    rUTILlogFALHA(lcEntrada, QStringLiteral("abrir o menu de opções ") + Botao->objectName());
  }
}
