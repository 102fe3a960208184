#pragma once
// The main menu shown as a cascade of check boxes, for choosing the menu options an
// installation offers or a user may open, with the four rights Cadastro, Alteração,
// Pesquisa and Exclusão under each register option. TCheckBoxMainMenu shows one flat
// button per top-level entry of its own menu (filled by the menu builder) and opens
// the popups of the levels below as the mouse moves over the buttons and boxes;
// TCheckBoxMenu is one popup, a frameless tool window listing one menu level.
//
// Each popup keeps its items (name, caption, check) in a list under its check boxes:
// every change goes through rSetMarcado, which updates the item, the box, and, when
// the check changed, propagates it to the whole popup the item opens. So the tree can
// be read and set without a mouse, and a box clicked by the user does the same.
//
// The popups of the live frame are listed in one registry (CheckBoxMENUsys): a new
// frame empties it, so only one frame is live at a time.
#include "core/types.h"

#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QMenuBar;
class QToolButton;

namespace MarcasMENU {
Q_NAMESPACE
// How the boxes are marked.
enum TCheckMENU { ckNone, ckAll, ckDefault, ckSelect };
Q_ENUM_NS(TCheckMENU)
}  // namespace MarcasMENU
using MarcasMENU::TCheckMENU;
using enum MarcasMENU::TCheckMENU;

class TCheckBoxMenu;

// One popup of the live frame, under the upper-cased name of the item it lists.
struct RegCheckBoxMenu {
  QString QuemChamou;
  QPointer<TCheckBoxMenu> CBM;
};
extern QList<RegCheckBoxMenu>& CheckBoxMENUsys;

// Index of the popup listed under that item name (upper-cased); -1 when none.
qint32 rAscanCheckBoxMENU(const QString& Menu_Name);

// The captions and name suffixes of the rights items added under a register option.
inline const QString DireitoCADASTRO = QStringLiteral("Cadastro");
inline const QString DireitoALTERACAO = QStringLiteral("Alteração");
inline const QString DireitoPESQUISA = QStringLiteral("Pesquisa");
inline const QString DireitoEXCLUSAO = QStringLiteral("Exclusão");

class TCheckBoxMenu : public QWidget {
  Q_OBJECT
  Q_PROPERTY(MarcasMENU::TCheckMENU CheckBoxMarcados READ getCheckBoxMarcados WRITE SetCheckBoxMarcados)
public:
  // One item of the popup.
  struct ItemMENU {
    QString Nome;
    QString Caption;
    bool Marcado = false;
  };

  explicit TCheckBoxMenu(QWidget* AOwner = nullptr);

  QFrame* PanelMENU = nullptr;  // the boxes live on it
  QLabel* Setas = nullptr;      // the arrows beside the items that open a popup
  QPixmap SetasPIXMAP;
  QList<ItemMENU> Itens;        // the items, in order
  QList<QCheckBox*> ACB;        // their boxes
  QPointer<QCheckBox> CBColor;  // the box highlighted last
  qint32 nlTop = 0;
  bool Aberto = false;
  TCheckMENU Marcados = ckDefault;
  ArrayString OpcoesSELECT;  // captions checked in ckSelect

  // Adds one item (a "-" caption adds nothing).
  void rAdd(const QString& CaptionMenu, const QString& NameMenu);
  // Sets the item's check; a change propagates to the popup the item opens.
  void rSetMarcado(qint32 Indice, bool Marcado);
  // The item's check to every item of the popup it opens (each change propagating).
  void rCheckBoxClick(qint32 Indice);
  void SetCheckBoxMarcados(TCheckMENU Value);
  TCheckMENU getCheckBoxMarcados() const { return Marcados; }
  qint32 rAscanQC(const QString& Menu_Name) const { return rAscanCheckBoxMENU(Menu_Name); }
  // Sets every item of exactly that caption.
  void rMarcado(const QString& CaptionMenu, bool Marcar);
  // The captions of the checked items, in order.
  void rOpcoesSELECT(ArrayString& OpcoesSELECT) const;
  qint32 rIndiceITEM(const QString& NameMenu) const;
  // The mouse over an item: highlight, close the popups of its level and deeper, and
  // open the popup the item opens beside it.
  void rCheckBoxMouseMove(qint32 Indice);
  // Closes every popup unless one of them is the active window.
  void FormDeactivate();
  void rClose();
  // Draws an arrow beside the item.
  void rSeta(qint32 Indice, const QPixmap& Seta);
  // Widths of the boxes after a whole level was added.
  void rAjustarLARGURAS();

protected:
  void showEvent(QShowEvent* Evento) override;
  void hideEvent(QHideEvent* Evento) override;
  bool event(QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  bool marcaDOmodo(const ItemMENU& Item) const;
};

class TCheckBoxMainMenu : public QFrame {
  Q_OBJECT
  Q_PROPERTY(MarcasMENU::TCheckMENU CheckBoxMarcados READ getCheckBoxMarcados WRITE SetCheckBoxMarcados)
public:
  explicit TCheckBoxMainMenu(QWidget* AOwner = nullptr);
  ~TCheckBoxMainMenu() override;

  QMenuBar* MainMenu = nullptr;  // filled by the menu builder before rInicializa
  QPixmap Seta;                  // the arrow drawn beside items that open a popup
  qint32 SBAtual = -1;
  TCheckMENU Marcados = ckDefault;
  QPointer<QToolButton> SBColor;
  bool JaInicializou = false;
  QList<QToolButton*> ASB;    // one per top-level entry
  AArrayString OpcoesSELECT;  // one row per option: path, Cad, Alt, Pesq, Del

  // Builds the buttons and popups from MainMenu, once.
  void rInicializa();
  void SetCheckBoxMarcados(TCheckMENU Value);
  TCheckMENU getCheckBoxMarcados() const { return Marcados; }
  // The checked options as rows (path, Cad, Alt, Pesq, Del), rights items excluded.
  void rOpcoesSELECT(AArrayString& OpcoesSELECT) const;
  // One option the boxes show (rights items excluded), checked or not.
  struct OpcaoMOSTRADA {
    QString Caminho;           // the menu path
    bool Marcada = false;      // the option's box is checked
    bool ComDIREITOS = false;  // a register option, with the four rights boxes
    ArrayString Direitos;      // Cad, Alt, Pesq, Del: "S" for a checked right, else "N"
  };
  QList<OpcaoMOSTRADA> rOpcoesMOSTRADAs() const;
  // Opens the popup of a top-level button below it and closes the others.
  void rAbrirPOPUP(QToolButton* Botao);
  void rSBMouseMove(QToolButton* Botao);
  // The popup listed under that item name; null when none.
  TCheckBoxMenu* rPopup(const QString& Menu_Name) const;

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  struct NoMENU {
    QString Nome;
    QString Caption;
    QList<NoMENU> Filhos;
  };
  static QList<NoMENU> lerMENU(const QList<class QAction*>& Acoes);
  static void rAddEPCA(NoMENU& No);
  void criarPOPUPs(const NoMENU& No);
  QString caminho(const QString& Nome) const;
};
