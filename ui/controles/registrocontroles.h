#pragma once
// Services of the entry-control registry (RICsys): taking a slot and storing the
// control's parts and hooks, applying a field definition to a slot, the keyboard and
// focus handlers of the list-box controls, filling a form's controls after a search,
// the exit checks before a save, the hooks after it, and the registry of call buttons.
//
// Keys are Qt keys (Qt::Key) in the key-down handler and typed characters in the
// key-press handlers; a key that "becomes 0" (QChar()) is to be swallowed by the
// caller, any other change of the character is to be inserted instead of the typed
// one. The caret is the mask edit's cursor position (0 before the first character).
#include "core/estado/controlregs.h"
#include "core/types.h"

#include <functional>

// ---------------------------------------------------------------------------
// Slots and hooks.

// Appends one registry entry holding the frame and the given parts (null for absent
// ones) and gives its index in n. While the system runs, the form names of entries
// that have none are filled later by a deferred call.
void rUTILnovoRICcontroles(QWidget* Frame, qint32& n, QWidget* StringGRID, QWidget* CheckListBox, QWidget* ComboBox,
                           QWidget* Botao, QWidget* Bevel, QWidget* GroupBox, QWidget* Label_ME, QWidget* Memo,
                           QWidget* Mask_Edit);
// Stores the control's methods as the hooks of entry n.
void rUTILsetMETODOsCONTROLE(qint32 n, const TIPOSelfAtualizar& rSelfAtualizar,
                             const TIPOprocedureMETHODstr& rSetCONTEUDO, const TIPOprocedureMETHOD& rRepetir,
                             const TIPOprocedureMETHOD& rSetRIC, const TIPOprocedureMETHOD& rClear,
                             const TIPOprocedureMETHOD& rExit);

// ---------------------------------------------------------------------------
// Field definition.

// Parses the definition into entry n's AInfoField; the label and group box take the
// first field's label as caption; LabelField, Campo, Tipo, Tamanho and Decimais come
// from the first field and Mascara is its upper-case edit mask. A definition without
// a field changes nothing but AInfoField.
void rUTILsetCAMPOcontrole(const QString& Definicao, qint32 n);
// The same; then the mask edit takes the size as its length, is enabled only when the
// field exists and read-only when it is not editable, a date field shows the empty
// date "  /  /  ", and the bevel is shown or hidden.
void rUTILsetCAMPOlistBOX(const QString& Definicao, qint32 n, bool MostrarBEVEL);
// The same; then sizes the control: the mask edit as wide as the field, the frame
// that plus two button widths and at least as wide as its caption, as high as the edit
// and caption lines; the button right of the edit with its height.
void rUTILajustarCONTROLE(const QString& Definicao, qint32 n, bool MostrarBEVEL);

// ---------------------------------------------------------------------------
// Keyboard of the list-box controls.

// Insert toggles Sobrescrever; Caret is read from the mask edit (without one,
// Sobrescrever becomes false); Enter and Down go to the next control, Up to the
// previous one; Page Down and Page Up turn the page around the frame; any other key
// but Backspace, Shift, End, Home, Left, Right and Delete selects, in overwrite mode,
// the character at the caret so that the typed one replaces it.
void rUTILkeyDOWNcontrole(qint32 n, int& Key, qint32& Caret, bool& Sobrescrever);
// The keys a field of that type letter takes. "N": "." becomes ","; "," is refused when
// the text has one or there are no decimals; Backspace, Enter, space, ",", "-" and
// digits pass. "D": Backspace, Enter, space, "/" and digits pass. Other types: all.
void rUTILfiltrarTECLA(const QString& Tipo, const QString& Texto, qint32 Decimais, QChar& Key);
// A number field takes digits, Backspace and Enter, and "," (or "." turned into ",")
// when it has decimals and either no "," yet or the caret before the one it has (the
// text is then cut at the caret). A date field jumps a "/" right after the caret,
// selecting the character after it so that the typed digit replaces it; at the end
// of the text letters are refused.
void rUTILkeyPRESScontrole(qint32 n, QChar& Key, qint32& Caret);
// On entering: a non-date text is trimmed with its runs of spaces reduced to one and
// the typing mode becomes SobrescreverSYS; a date is overwritten; the caret goes to
// the start with nothing selected.
void rUTILenterCONTROLE(qint32 n, bool& Sobrescrever);
// On leaving: a number is regrouped by the field's mask, a text laid into the best of
// the field's masks, a date laid into the date mask, the working date written into an
// empty required one; an invalid date (the user is told) takes the focus back and
// sets ExitOKsys false.
void rUTILexitCONTROLE(qint32 n);

// ---------------------------------------------------------------------------
// After a search (INFOReplaceSYS: row 0 is the first located record).

// Every entry of the control's form whose field is in the located record and that
// has a mask edit or a memo reloads itself (rSetRIC). Nothing without a record.
void rUTILpreencherCONTROLES(QWidget* Controle);
// The same for the entries of the ";"-separated field list that have a mask edit. An
// item "A=B" lists B and, when the record has no field B, fills the control of B with
// the record's value of A (through rSetCONTEUDO).
void rUTILpreencherCAMPOs(QWidget* Controle, const QString& Campos);
// Sets the Flag of every entry; returns Valor.
bool rUTILflagCONTROLES(bool Valor);

// ---------------------------------------------------------------------------
// Saving.

// Commits what is being typed in every entry of the form (rConfirmar), then runs the
// exit check (rExit) of every entry of the form, each with ExitOKsys set true before;
// each failing entry is reported in the big box when Mensagens is set or an edit bar is
// saving. ExitOKsys and the result: every entry passed.
bool rUTILvalidarCONTROLESmsg(const QString& Formulario, bool Mensagens);
bool rUTILvalidarCONTROLES(const QString& Formulario);
// The same for the entries of the form Filtro takes, the failing ones reported.
bool rUTILvalidarCONTROLESdo(const QString& Formulario, const std::function<bool(const RegInfoControls&)>& Filtro);
// Whether a check of a form's entries is running: an entry that refuses a value it told
// the user of already tells it again, since this check stops on it.
bool rUTILvalidandoCONTROLES();
// Called by an entry's exit check that refused its content and has told the user why
// itself (a look-up that could not read): the check names no field for that entry.
void rUTILsaidaAVISADA();
// After a successful save: every hook of ASaveJAok of every entry of the form, in order.
void rUTILexecutarSAVEjaOK(const QString& Formulario);

// ---------------------------------------------------------------------------
// Call buttons.

// One entry per button and form (names compared in upper case): appended with the
// form, button and save-as name when missing; its call-backs always become the given.
void rUTILregistrarBOTAOchamar(const QString& Formulario, const QString& Botao, const QString& SalvarComo,
                               const TIPOprocedureMETHOD& Metodo, const TipoProcedure& Rotina);
