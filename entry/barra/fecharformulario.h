#pragma once
// Closing a form whose edit bars show typing not saved: the user is asked before what
// was typed is given up, and a form that closes comes back as a new record on its
// first page.
#include <QStringList>

#include <functional>

class QWidget;
class TEpcaBARRA;

inline const char* const MensagemFECHARsemSALVAR =
    "OS  DADOS  DIGITADOS  AINDA  NÃO  FORAM  SALVOS\r\n\r\nFECHAR  E  DESCARTAR  O  QUE  FOI  DIGITADO ???";

// Notes what the bar's form shows once its record was loaded (or what it showed when the
// record was stored as it is now: Retrato, from rRetratoFORMULARIO).
void rAnotarFORMULARIOcarregado(TEpcaBARRA& Barra);
void rAnotarFORMULARIOcarregado(TEpcaBARRA& Barra, const QStringList& Retrato);
// Whether the bar's form shows typing not saved: a loaded record changed since its
// load, or a new record changed since the form was cleared (or made).
bool rFormularioALTERADO(TEpcaBARRA& Barra);
// Whether a cell of one of the window's lists or grids is being typed, its editor open:
// what is typed there is in no control's value yet (a search list writes its cell only
// when it is left by Enter), so nothing may move or rebuild the window under it.
bool rDigitacaoABERTA(const QWidget* Janela);
// Runs a change the program makes to the form (not the user): when the form showed no
// typing before it, it shows none afterwards either.
void rAlterarSEMdigitar(TEpcaBARRA& Barra, const std::function<void()>& Mudanca);
// The closing of a form holding edit bars. With typing not saved in any of them, asks
// whether to close and give it up; false keeps the form open. Once it may close, every
// bar's form is cleared and every page control shows its first page. While the program
// is not running (starting or ending) it closes without asking or clearing.
bool rFecharFORMULARIO(QWidget* Form);
