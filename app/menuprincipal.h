#pragma once
// The main menu: one fixed tree of captions and routines, built in code every time it
// is needed (the main window's menu bar, and the check-box trees of the first-run and
// per-user rights forms). While building, each entry is recorded in MenuOPCOEs,
// filtered by the menus this installation enables ("V2MENU.MI") and, when a login is
// required, by the logged user's rights in fISenha.
//
// The screens behind the entries live in higher libraries: they are bound by routine
// name through a registry that those libraries fill at program start. An entry whose
// routine nobody registered says so in an information box and does nothing else.
#include "core/types.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QObject;
class QPlainTextEdit;
class QWidget;

// The form name every entry of the main menu carries in MenuOPCOEs.
inline const QString FormularioMENUsys = QStringLiteral("frm_MENU");
// Shown when the rights of a clicked entry are gone.
inline const QString SemPERMISSAOmenuSYS = QStringLiteral("Voce não tem PERMISSÃO para esta OPÇÃO ..");
// Shown when the rights table could not be read: at a build (the options not read stay
// off) and at a click (nothing is opened, and the option's rights are none).
inline const QString DireitosNAOlidosMENUsys = QStringLiteral(
    "NÃO  FOI  POSSIVEL  LER  AS  PERMISSÕES  DO  USUÁRIO ..  AS  OPÇÕES  NÃO  LIDAS  FICAM  DESLIGADAS");
inline const QString DireitoNAOlidoOPCAOsys =
    QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  PERMISSÕES  DESTA  OPÇÃO ..  NADA  FOI  ABERTO");
// Shown when the rights of a register docked in another form could not be read.
inline const QString DireitosCADASTROnaoLIDOsSYS =
    QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  PERMISSÕES  DESTE  CADASTRO ..  NADA  FOI  ALTERADO");
// Shown by an entry whose screen is not part of the program yet.
inline const QString TelaINDISPONIVELsys = QStringLiteral("Esta  TELA  ainda  não  está  disponível ..");

// ---- routine registry

// Binds a menu routine name (e.g. "rShowOrcaEVENTO") to the routine that shows its
// screen; a later call replaces an earlier one, an empty routine removes the binding.
void rRegistrarROTINAmenu(const QString& Nome, std::function<void()> Rotina);
bool rRotinaMENUregistrada(const QString& Nome);
// Every routine name the tree binds, in tree order, each once.
QStringList rRotinasDOmenu();
// Runs the routine registered under the name, or shows TelaINDISPONIVELsys.
void rChamarROTINAmenu(const QString& Nome);
// Forgets every registration (the two routines of this library are put back).
void rLimparROTINAsMENU();

// ---- company steps of the build

// The company-selection form, reached through these hooks once it is installed.
struct GanchosEMPRESA {
  // Prepares the company-selection form (created when missing, current company read).
  std::function<void()> IniSelectEMPRESA;
  // Writes the current company's name (with its trade name) into the memo and hands
  // the memo to the company-selection form.
  std::function<void(QPlainTextEdit*)> ExibirEMPRESA;
};
GanchosEMPRESA& rGanchosEMPRESA();
// Set once a build with the data module has prepared the company selection (whether or
// not the form itself is installed); the main window's remote stop waits for it.
extern bool& SelectEMPRESApreparadoSYS;

// ---- building and clicking

// The click method given to every item with a routine; empty for the check-box trees.
using CliqueMENU = std::function<void(QObject* Sender)>;

// Rebuilds Menu (a QMenuBar or QMenu) and MenuOPCOEs from the tree. TodosITENS creates
// every entry without the V2MENU.MI filter; ComDIREITOs applies the user's rights while
// a login is required. Items are named "_i", "_i_j", ... by their position among the
// created siblings (separators count). Dono is accepted for callers that pass an owner
// and is not used.
void rCriarMainMENU(QWidget* Menu, bool TodosITENS, bool ComDIREITOs, const CliqueMENU& OnClick = {},
                    QObject* Dono = nullptr);
// The click of a main-menu item: finds its MenuOPCOEs entry, checks the rights again
// while a login is required and runs the entry's routine. Nothing that fails here
// reaches the caller.
void rMainMenuClick(QObject* Sender);
// The main window's menu build (rCriarMainMENU with the click above), installed into
// the start-up's CriarMainMENU hook together with this library's own routines.
void rInstalarMENUprincipal();

// ---- rights

// The option a window belongs to: every window shown, or brought forward, while an
// option's click runs is that option's window from then on, whichever form made it or
// showed it before; a window shown otherwise (by another form's button, say) takes the
// option of the window whose widget received the click or the key that shows it (with
// no such input being handled, of the window its parent stands in), and none when that
// one has none; which window was activated last decides nothing. A form's edit
// bar and search grids check the rights of the option of the window they stand in now
// (a register docked in another form's page: that form's option, and its own besides,
// rDireitosACOPLADOs). Once the main menu is built a window shown with no option has
// -1, which grants nothing; a window no option has marked at all (none was ever built)
// gives Padrao (the option current when the control was made).
qint32 rOpcaoDAjanela(const QWidget* Controle, qint32 Padrao);
// Makes the window of the control the running click's option's window (nothing when no
// click runs): for a routine that brings forward a window already on the screen.
void rJanelaDAopcaoEMcurso(QWidget* Controle);
// Marks Form as the register that the menu routine Rotina ("rShowClientePFsimples")
// shows: docked in another form's page, it grants only what its own option grants too.
void rRegistroDAopcao(QWidget* Form, const QString& Rotina);
// The same for a list of another kind of record shown inside a form (the orders a quote
// copies from): it grants only what one of the options whose routines are named grants too.
void rRegistroDAopcao(QWidget* Form, const QStringList& Rotinas);
// A list of orders shown inside another option's form: it grants only what one of the
// options that keep orders ("Gerencia operacional", "Gerencia de pedidos") grants too.
void rListaDEpedidos(QWidget* Lista);
// The rights the registers docked between the control and its window grant together:
// each one's own option's, read now as a click reads them (all four when there is no
// such register). An option the user may not use grants nothing, and a read that failed
// grants nothing and leaves in *Falha what to tell her.
MENU_UTIL rDireitosACOPLADOs(const QWidget* Controle, QString* Falha = nullptr);
// The options whose password Nome ("SenhaALTERAR") a write through the control asks
// besides that of its window's option: for each register docked between the control and
// its window, the first of its own options (in the order of its routines) that grants
// Direito ("ALTERACAO") to the logged user now, unless one of its options granting it
// holds no such password. Each option once; only options of the main menu built.
QList<qint32> rOpcoesACOPLADAs(const QWidget* Controle, const QString& Direito, const QString& Nome);

// The rights path of an item: the captions from its top-level menu down to it,
// concatenated, "&" removed, in capitals (accented letters raised as well).
QString rCaminhoDIREITOmenu(const QAction* Item);
// Whether the logged user (UsuarioSYS) may use the entry of that rights path: the
// master user of Rodavo2.INI always may; anyone else when fISenha holds a row for the
// user (names compared as the log-in compares them) and the path. With Indice >= 0 also
// fills MenuDIREITOs[Indice]: all four rights on, each off when the row's field holds
// "N" and the option is a register (IsEpca: the one kind the users form gives rights
// boxes); another option's row gives all four. A read of the rights that failed grants
// nothing: false, the four rights off, and *Falhou set (for the caller to tell).
bool rAcessoUsuarioMENU(const QString& Caminho, qint32 Indice, bool* Falhou = nullptr);
// The same for a menu entry: its rights path, and its MenuOPCOEs entry filled.
bool rAcessoUsuarioMENU(const QAction* Item);

// ---- tables-to-controls registry: nothing fills it

struct RegTablesToControls {
  QString Formulario;
  QString PESQUISA;
  ArrayString INFOLocate;
  TipoProcedure rTablesToControls;
};
using ARegTTC = QList<RegTablesToControls>;
extern ARegTTC& RegTTCsys;
// Index of the form's entry (form names compared in capitals); -1 when absent.
qint32 rAscanTTC(const QString& Formulario);
