/*
 * Works on the entries of RICsys, addressed by index or by form name. A control first takes a slot
 * and stores its parts and hooks, then a field definition fills in its type, size and mask, which
 * the key, enter and exit handlers read afterwards. After a search, the located record in
 * INFOReplaceSYS is spread over a form's entries through their hooks. Before a save, the same
 * entries are committed and then checked one by one, with ExitOKsys carrying each hook's verdict
 * back to the loop.
 */
#include "ui/controles/registrocontroles.h"

#include <QScopeGuard>

#include "ui/caixas/boxes.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/estado/deferred.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "ui/controles/walkers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>

#include <cmath>
#include <utility>

namespace {

const QString DataVAZIA = QStringLiteral("  /  /  ");

// The handlers that take an index test it here first, so a bad one makes them do nothing.
bool valida(qint32 n) { return n >= 0 && n < RICsys.size(); }

// Null for a bad index, an absent edit or a widget that is no QLineEdit; callers have to test the
// result.
QLineEdit* edicaoDE(qint32 n) { return valida(n) ? qobject_cast<QLineEdit*>(RICsys[n].Mask_Edit.data()) : nullptr; }

// A masked edit is read as it shows, blanks included ("  /  /  " for an empty date).
QString textoDE(const QLineEdit* me) {
  if (!me) return QString();
  return me->inputMask().isEmpty() ? me->text() : me->displayText();
}

QString tipoDE(qint32 n) { return rUTILmaiusculo(RICsys[n].Tipo); }

// An absent part arrives as null, fails both casts and is left alone.
void legendar(QWidget* w, const QString& texto) {
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(texto);
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    g->setTitle(texto);
}

QString legendaDE(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return QString();
}

// The text width measure of Tamanho characters, for a fractional count.
qint32 larguraTEXTOfracao(const QFont& fonte, double caracteres) {
  // Rounds to the nearest pixel: a measure of 8 for one character times 1.2 is 9.6, which gives
  // 10.
  return qint32(std::nearbyint(rUTILlarguraTEXTO(fonte, 1) * caracteres));
}

QString formularioDE(QWidget* controle) {
  QWidget* form = rUTILformDoControle(controle);
  return form ? form->objectName() : QString();
}

// The value of the field in the first located record; found tells whether it is there.
QString valorLOCALIZADO(const QString& campo, bool& achou) {
  // Taking the first record needs a non-empty INFOReplaceSYS; both callers return early when it is
  // empty.
  const AInfoReplace& registro = INFOReplaceSYS.first();
  const qint32 i = rUTILindexREGnome(campo, registro);
  achou = i >= 0;
  return achou ? registro[i].Conteudo : QString();
}

}  // namespace

// ---------------------------------------------------------------------------

void rUTILnovoRICcontroles(QWidget* Frame, qint32& n, QWidget* StringGRID, QWidget* CheckListBox, QWidget* ComboBox,
                           QWidget* Botao, QWidget* Bevel, QWidget* GroupBox, QWidget* Label_ME, QWidget* Memo,
                           QWidget* Mask_Edit) {
  n = rUTILnovoRIC();
  // The reference is taken only after the new entry exists, since n is not known before.
  RegInfoControls& e = RICsys[n];
  e.Frame = Frame;
  e.StringGRID = StringGRID;
  e.CheckListBox = CheckListBox;
  e.ComboBox = ComboBox;
  e.Botao = Botao;
  e.Bevel = Bevel;
  e.GroupBox = GroupBox;
  e.Label_ME = Label_ME;
  e.Memo = Memo;
  e.Mask_Edit = Mask_Edit;
  if (IniciouSYS == SistemaRODANDO) rUTILdispararPROC(rUTILnomearFORMULARIOvazio);
}

void rUTILsetMETODOsCONTROLE(qint32 n, const TIPOSelfAtualizar& rSelfAtualizar,
                             const TIPOprocedureMETHODstr& rSetCONTEUDO, const TIPOprocedureMETHOD& rRepetir,
                             const TIPOprocedureMETHOD& rSetRIC, const TIPOprocedureMETHOD& rClear,
                             const TIPOprocedureMETHOD& rExit) {
  // All six hooks are replaced together, so an empty argument removes the hook stored before.
  if (!valida(n)) return;
  RegInfoControls& e = RICsys[n];
  e.rSelfAtualizar = rSelfAtualizar;
  e.rSetCONTEUDO = rSetCONTEUDO;
  e.rRepetir = rRepetir;
  e.rSetRIC = rSetRIC;
  e.rClear = rClear;
  e.rExit = rExit;
}

// ---------------------------------------------------------------------------

void rUTILsetCAMPOcontrole(const QString& Definicao, qint32 n) {
  if (!valida(n)) return;
  ArrayInfoField campos;
  rUTILlerCAMPOsDEF(Definicao, campos);
  RegInfoControls& e = RICsys[n];
  // Stored even when the definition yields no field, while the label, type and size below then
  // keep their earlier values.
  e.AInfoField = campos;
  if (campos.isEmpty()) return;
  const InfoField& f = campos.first();
  legendar(e.Label_ME, f.LabelField);
  legendar(e.GroupBox, f.LabelField);
  e.LabelField = f.LabelField;
  e.Campo = f.Campo;
  // A null type character becomes an empty text instead of a one-character string holding a zero,
  // so comparisons with the type letters stay plain.
  e.Tipo = f.Tipo.isNull() ? QString() : QString(f.Tipo);
  e.Tamanho = f.Tamanho;
  e.Decimais = f.Decimais;
  // Comes last because the mask is worked out from the four values stored just above.
  e.Mascara = rUTILmascaraEDICAOcaseUP(e.Campo, e.Tipo, e.Tamanho, e.Decimais);
}

void rUTILsetCAMPOlistBOX(const QString& Definicao, qint32 n, bool MostrarBEVEL) {
  rUTILsetCAMPOcontrole(Definicao, n);
  // rUTILsetCAMPOcontrole returns silently on a bad index, so it is tested again before the entry
  // is read.
  if (!valida(n)) return;
  const RegInfoControls& e = RICsys[n];
  if (QLineEdit* me = edicaoDE(n)) {
    // No size means no limit, as a length of 0 would take nothing.
    me->setMaxLength(e.Tamanho > 0 ? e.Tamanho : 32767);
    if (!e.AInfoField.isEmpty()) {
      me->setEnabled(e.AInfoField.first().Campo_Existe);
      me->setReadOnly(!e.AInfoField.first().Vou_Editar);
    }
    if (tipoDE(n) == QStringLiteral("D")) me->setText(DataVAZIA);
  }
  if (QWidget* bevel = e.Bevel) bevel->setVisible(MostrarBEVEL);
}

void rUTILajustarCONTROLE(const QString& Definicao, qint32 n, bool MostrarBEVEL) {
  rUTILsetCAMPOlistBOX(Definicao, n, MostrarBEVEL);
  if (!valida(n)) return;
  const RegInfoControls& e = RICsys[n];
  QWidget* me = e.Mask_Edit;
  if (!me) return;
  const qint32 w = rUTILlarguraFONT(me->font(), e.Tamanho);
  QWidget* botao = e.Botao;
  QWidget* frame = e.Frame;
  // Two button widths are added although one button is placed. With an edit of 80 and a button of
  // 20 the frame needs 120; a caption measuring 150 raises that to 150 below.
  qint32 largura = w + 2 * (botao ? botao->width() : 0);
  if (QWidget* legenda = e.Label_ME ? e.Label_ME.como<QWidget>() : e.GroupBox.como<QWidget>()) {
    largura = std::max(largura, rUTILlarguraFONT(legenda->font(), qint32(legendaDE(legenda).size())));
    // The height is the sum of two lines, each taken as 1.2 times the one-character measure of its
    // font: measures of 10 and 8 give 12 + 10 = 22. Without a caption the frame keeps its height.
    if (frame)
      frame->resize(frame->width(), larguraTEXTOfracao(me->font(), 1.2) + larguraTEXTOfracao(legenda->font(), 1.2));
  }
  if (frame) frame->resize(largura, frame->height());
  me->resize(w, me->height());
  // Placed after the edit is resized, because its left side is the edit's new right side.
  if (botao) botao->setGeometry(me->x() + me->width(), me->y(), botao->width(), me->height());
}

// ---------------------------------------------------------------------------

void rUTILkeyDOWNcontrole(qint32 n, int& Key, qint32& Caret, bool& Sobrescrever) {
  if (!valida(n)) return;
  // Toggled before anything else; a control without an edit then loses the mode again just below,
  // having no text to overwrite.
  if (Key == Qt::Key_Insert) Sobrescrever = !Sobrescrever;
  QLineEdit* me = edicaoDE(n);
  if (me)
    Caret = me->cursorPosition();
  else
    Sobrescrever = false;
  // Key itself is never changed here. The moving keys return at once, and the editing keys return
  // so that no selection is made that they would act on.
  switch (Key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Down: rUTILproximoCONTROLE(n); return;
  case Qt::Key_Up: rUTILcontroleANTERIOR(n); return;
  case Qt::Key_Backspace:
  case Qt::Key_Shift:
  case Qt::Key_End:
  case Qt::Key_Home:
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Insert:
  case Qt::Key_Delete: return;
  case Qt::Key_PageUp: rUTILpaginaANTERIOR(RICsys[n].Frame); return;
  case Qt::Key_PageDown: rUTILproximaPAGINA(RICsys[n].Frame); return;
  default:
    // In overwrite mode the character at the caret is selected so that typing replaces it: in 1234
    // with the caret at 1 the 2 is selected, and a typed 9 gives 1934. At the end of the text
    // there is nothing to select and the character is added.
    if (Sobrescrever && me && Caret < textoDE(me).size()) me->setSelection(Caret, 1);
  }
}

void rUTILfiltrarTECLA(const QString& Tipo, const QString& Texto, qint32 Decimais, QChar& Key) {
  const QString t = rUTILmaiusculo(Tipo);
  // Characters 8 and 13 are Backspace and Enter, which arrive here as typed characters.
  const bool basicas = Key == QChar(8) || Key == QChar(13) || Key == QLatin1Char(' ') || Key.isDigit();
  if (t == QStringLiteral("N")) {
    // Converted before the comma test, so a point is refused in the same cases: typed into 12,5 it
    // becomes a second comma and is dropped.
    if (Key == QLatin1Char('.')) Key = QLatin1Char(',');
    if (Key == QLatin1Char(',') && (Texto.contains(QLatin1Char(',')) || Decimais == 0)) {
      Key = QChar();
      return;
    }
    if (!(basicas || Key == QLatin1Char(',') || Key == QLatin1Char('-'))) Key = QChar();
  } else if (t == QStringLiteral("D")) {
    if (!(basicas || Key == QLatin1Char('/'))) Key = QChar();
  }
}

void rUTILkeyPRESScontrole(qint32 n, QChar& Key, qint32& Caret) {
  if (!valida(n)) return;
  QLineEdit* me = edicaoDE(n);
  const QString texto = textoDE(me);
  const QString tipo = tipoDE(n);
  const qint32 decimais = RICsys[n].Decimais;
  if (tipo == QStringLiteral("N")) {
    // Without decimals the point is cleared here and falls through to the refusal at the end of
    // this branch.
    if (Key == QLatin1Char('.')) Key = decimais > 0 ? QChar(QLatin1Char(',')) : QChar();
    if (Key.isDigit() || Key == QChar(8) || Key == QChar(13)) return;
    if (Key == QLatin1Char(',') && decimais > 0) {
      const qsizetype virgula = texto.indexOf(QLatin1Char(','));
      if (virgula < 0) return;
      // A comma typed at or before the existing one starts the decimals anew. In 1234,56 with the
      // caret at 2 the text is cut to 12, and the caller's insertion makes it 12, with a comma at
      // the end. Behind the existing comma the key is refused.
      if (Caret <= virgula) {
        if (me) {
          me->setText(texto.left(Caret));
          me->setCursorPosition(Caret);
        }
        Caret = qint32(texto.left(Caret).size());
        return;
      }
    }
    // Whatever was not accepted above ends here, including the minus sign and the space that
    // rUTILfiltrarTECLA lets through.
    Key = QChar();
  } else if (tipo == QStringLiteral("D")) {
    if (Caret < texto.size()) {
      // In 12/05/24 with the caret at 2, the caret moves to 3 and the 0 is selected, so the typed
      // digit lands behind the slash and the slash stays.
      if (texto[Caret] == QLatin1Char('/') && me) {
        ++Caret;
        me->setSelection(Caret, 1);
      }
    } else if (Key.isLetter()) {
      Key = QChar();
    }
  }
}

void rUTILenterCONTROLE(qint32 n, bool& Sobrescrever) {
  if (!valida(n)) return;
  QLineEdit* me = edicaoDE(n);
  if (tipoDE(n) == QStringLiteral("D")) {
    // The date text already has its full length, blanks and slashes included, so typed digits must
    // replace characters instead of pushing them along.
    Sobrescrever = true;
  } else {
    // Only text shown as typed is tidied; an edit with hidden echo, as for a password, keeps its
    // spaces.
    if (me && me->echoMode() == QLineEdit::Normal) me->setText(rUTILsemESPACOs(textoDE(me), true));
    Sobrescrever = SobrescreverSYS;
  }
  // Follows the text change, because setText moves the cursor to the end.
  if (me) {
    me->deselect();
    me->setCursorPosition(0);
  }
}

void rUTILexitCONTROLE(qint32 n) {
  if (!valida(n)) return;
  QLineEdit* me = edicaoDE(n);
  if (!me) return;
  const QString tipo = tipoDE(n);
  const QString mascara = RICsys[n].Mascara;
  if (tipo == QStringLiteral("N")) {
    me->setText(rUTILagruparMILHAR(textoDE(me), mascara, false));
  } else if (tipo == QStringLiteral("C")) {
    // Hidden text is left as typed here too, since a mask would alter it unseen.
    if (me->echoMode() == QLineEdit::Normal) me->setText(rUTILmascaraMELHOR(textoDE(me), mascara));
  } else if (tipo == QStringLiteral("D")) {
    QString data = rUTILmascaraDATA(textoDE(me));
    // The working date is filled in before the check below, so an empty required date is judged by
    // the date that replaces it.
    if (RICsys[n].Not_Empty && rUTILisEMPTY(data)) data = rUTILdataTEXTO(DataSYS);
    // Written before validation, so an invalid date stays visible in its masked form for the user
    // to correct.
    me->setText(data);
    if (!rUTILvalidarDATA(data)) {
      me->setFocus(Qt::OtherFocusReason);
      // Only failure is recorded here; validar sets the flag true before each rExit hook and reads
      // it afterwards.
      ExitOKsys = false;
    }
  }
}

// ---------------------------------------------------------------------------

void rUTILpreencherCONTROLES(QWidget* Controle) {
  if (INFOReplaceSYS.isEmpty()) return;
  const QString form = formularioDE(Controle);
  // A hook may add entries: the size is read again at every step.
  for (qint32 i = 0; i < RICsys.size(); ++i) {
    const RegInfoControls& e = RICsys[i];
    if (e.Formulario != form || e.Campo.isEmpty() || !(e.Mask_Edit || e.Memo) || !e.rSetRIC) continue;
    bool achou = false;
    // Only the presence of the field matters here; the value is dropped, as the hook takes no
    // argument and fetches its content itself.
    valorLOCALIZADO(e.Campo, achou);
    if (!achou) continue;
    // Called from a copy, because e refers into the registry, which may grow while the hook runs.
    const TIPOprocedureMETHOD hook = e.rSetRIC;
    hook();
  }
}

void rUTILpreencherCAMPOs(QWidget* Controle, const QString& Campos) {
  if (INFOReplaceSYS.isEmpty()) return;
  ArrayString lista;
  rUTILsplit(lista, Campos, QStringLiteral(";"));
  ArrayString listados, origens;  // for an item "A=B": B listed, A its source
  for (const QString& item : std::as_const(lista)) {
    const qsizetype igual = item.indexOf(QLatin1Char('='));
    // Both lists grow together, so one index serves both. From Nome;Cidade=Local they become Nome,
    // Local and an empty text, Cidade.
    listados << (igual < 0 ? item : item.mid(igual + 1)).trimmed();
    origens << (igual < 0 ? QString() : item.left(igual).trimmed());
  }
  const QString form = formularioDE(Controle);
  for (qint32 i = 0; i < RICsys.size(); ++i) {
    const RegInfoControls& e = RICsys[i];
    if (e.Formulario != form || !e.Mask_Edit) continue;
    const qint32 k = rUTILindexOF(e.Campo, listados);
    // The test for an empty field name keeps entries without a field from matching an empty item
    // of the list.
    if (k < 0 || e.Campo.isEmpty()) continue;
    bool achou = false;
    valorLOCALIZADO(e.Campo, achou);
    // A field present in the record wins over its source, and the entry is finished here even when
    // it has no rSetRIC hook.
    if (achou) {
      if (e.rSetRIC) {
        const TIPOprocedureMETHOD hook = e.rSetRIC;
        hook();
      }
      continue;
    }
    if (origens[k].isEmpty() || !e.rSetCONTEUDO) continue;
    // achou is reused and now tells whether the source field exists; a source missing from the
    // record leaves the control as it was.
    const QString valor = valorLOCALIZADO(origens[k], achou);
    if (!achou) continue;
    const TIPOprocedureMETHODstr hook = e.rSetCONTEUDO;
    hook(valor);
  }
}

bool rUTILflagCONTROLES(bool Valor) {
  for (RegInfoControls& e : RICsys) e.Flag = Valor;
  return Valor;
}

// ---------------------------------------------------------------------------

namespace {

// What names an entry in a message: its label, else the caption it shows (its label or
// group box, or within its frame the titled box or the tab page it sits in, as a grid's),
// else its number in the registry.
QString rotuloDAentrada(qint32 i) {
  const RegInfoControls& e = RICsys[i];
  if (!e.LabelField.trimmed().isEmpty()) return e.LabelField;
  for (const QWidget* w : {e.Label_ME.como<QWidget>(), e.GroupBox.como<QWidget>()}) {
    const QString legenda = w ? legendaDE(w).trimmed() : QString();
    if (!legenda.isEmpty()) return legenda;
  }
  const QWidget* frame = e.Frame.como<QWidget>();
  const QWidget* controle = nullptr;
  // Takes the first part that exists, in this order, as the place to start climbing from.
  for (const ControlREF* c : {&e.StringGRID, &e.CheckListBox, &e.ComboBox, &e.Mask_Edit, &e.Memo})
    if (!controle) controle = c->como<QWidget>();
  // Climbs from the control to its frame. Without a frame the loop does not run and the entry is
  // named by its number.
  for (const QWidget* w = frame ? (controle ? controle : frame) : nullptr; w; w = w->parentWidget()) {
    if (qobject_cast<const QGroupBox*>(w) && !legendaDE(w).trimmed().isEmpty()) return legendaDE(w).trimmed();
    // A page of a tab widget: its tab's text.
    const QWidget* pilha = w->parentWidget();
    // A QTabWidget keeps its pages in an inner stack, so the tab widget is the page's grandparent,
    // not its parent.
    if (const auto* abas = qobject_cast<const QTabWidget*>(pilha ? pilha->parentWidget() : nullptr)) {
      const int i = abas->indexOf(const_cast<QWidget*>(w));
      const QString aba = i >= 0 ? abas->tabText(i).remove(u'&').trimmed() : QString();
      if (!aba.isEmpty()) return aba;
    }
    // Tested after the checks above, so the frame itself can still supply the name, but nothing
    // outside it can.
    if (w == frame || w->isWindow()) break;
  }
  return QString::number(i);
}

}  // namespace

namespace {
// The entry being checked told the user why it refused its content.
bool saidaAVISADA = false;
}  // namespace

// Holds for one entry only: validar clears it before each rExit hook and uses it up when deciding
// whether to show its own message.
void rUTILsaidaAVISADA() { saidaAVISADA = true; }

namespace {

// How many checks of a form's entries are running.
int validacoes = 0;

bool validar(const QString& Formulario, bool Mensagens, const std::function<bool(const RegInfoControls&)>& Filtro) {
  // A counter instead of a flag, so a check started from within a hook does not end the outer one;
  // the guard counts down on every way out.
  ++validacoes;
  const auto fim = qScopeGuard([] { --validacoes; });
  // What is still being typed (a cell left open) is part of what is checked, and so is
  // what is worked out from it (an item's total, the document's): committed first, in
  // every entry checked, before any entry is checked.
  for (qint32 i = 0; i < RICsys.size(); ++i)
    if (RICsys[i].Formulario == Formulario && (!Filtro || Filtro(RICsys[i])))
      if (const TIPOprocedureMETHOD hook = RICsys[i].rConfirmar) hook();
  bool todos = true;
  qint32 primeiro = -1;
  for (qint32 i = 0; i < RICsys.size(); ++i) {
    if (RICsys[i].Formulario != Formulario) continue;
    if (Filtro && !Filtro(RICsys[i])) continue;
    // Raised again for each entry, so one failure does not count against the next; an entry
    // without an rExit hook therefore passes.
    ExitOKsys = true;
    saidaAVISADA = false;
    if (const TIPOprocedureMETHOD hook = RICsys[i].rExit) hook();
    if (ExitOKsys) continue;
    todos = false;
    // The loop goes on after a failure so that the others are found too; only the first is
    // remembered as the place to take the user.
    if (primeiro < 0) primeiro = i;
    // The general message is left out when the hook has already explained its refusal through
    // rUTILsaidaAVISADA.
    if ((Mensagens || SalvandoSYS) && !std::exchange(saidaAVISADA, false)) {
      const QString rotulo = rotuloDAentrada(i);
      rMenBIGaviso(QStringLiteral("O  CONTEÚDO  DO  CAMPO ( ") + rotulo +
                   QStringLiteral(" ) NÃO  É  VALIDO   ...   OU  NÃO  CADASTRADO  ...  OU  NÃO  PODE  SER  VAZIO"));
    }
  }
  // After the message the user is taken to the first entry it named, on its page.
  if (primeiro >= 0 && (Mensagens || SalvandoSYS)) rUTILirParaRIC(primeiro);
  // Each entry overwrote the flag: if the second of three fails and the third passes, it is true
  // by now. Setting it last also covers changes made while moving to the failing entry.
  ExitOKsys = todos;
  return todos;
}

}  // namespace

bool rUTILvalidandoCONTROLES() { return validacoes > 0; }

bool rUTILvalidarCONTROLESmsg(const QString& Formulario, bool Mensagens) { return validar(Formulario, Mensagens, {}); }

bool rUTILvalidarCONTROLESdo(const QString& Formulario, const std::function<bool(const RegInfoControls&)>& Filtro) {
  return validar(Formulario, true, Filtro);
}

// Still reports and moves to the first failing entry while SalvandoSYS is set, because validar
// treats that like Mensagens.
bool rUTILvalidarCONTROLES(const QString& Formulario) { return rUTILvalidarCONTROLESmsg(Formulario, false); }

void rUTILexecutarSAVEjaOK(const QString& Formulario) {
  for (qint32 i = 0; i < RICsys.size(); ++i) {
    if (RICsys[i].Formulario != Formulario) continue;
    // The hooks run from a copy of the list, so one that changes the registry does not disturb the
    // inner loop.
    const ATIPOprocedureMETHOD hooks = RICsys[i].ASaveJAok;
    for (const TIPOprocedureMETHOD& h : hooks)
      if (h) h();
  }
}

// ---------------------------------------------------------------------------

void rUTILregistrarBOTAOchamar(const QString& Formulario, const QString& Botao, const QString& SalvarComo,
                               const TIPOprocedureMETHOD& Metodo, const TipoProcedure& Rotina) {
  qint32 i = rUTILindexBOTAOchamar(Botao, Formulario);
  // SalvarComo is stored only when the entry is created; a later registration of the same button
  // and form keeps the first one.
  if (i < 0) {
    RegOpcaoBotaoChamar r;
    r.Formulario = Formulario;
    r.Botao = Botao;
    r.SalvarComo = SalvarComo;
    BotaoCHAMARsys.append(r);
    i = qint32(BotaoCHAMARsys.size()) - 1;
  }
  // Both call-backs are replaced at each registration, so an empty argument clears the one stored
  // before.
  BotaoCHAMARsys[i].ChamarPM = Metodo;
  BotaoCHAMARsys[i].ChamarP = Rotina;
}
