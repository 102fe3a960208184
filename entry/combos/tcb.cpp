/*
 * An editable combo that is driven through a registry slot: the constructor takes the slot, and
 * rInicializacao fills it with hooks by which the combo is cleared, set and checked from outside.
 * A value comes in through rSet and is settled by rExit; both show text with rMostrar and compute
 * Conteudo with rCalcularCONTEUDO, translating between options and codes when there are codes. A
 * typed key passes CBKeyDown, CBKeyPress and then the toolkit, and its release passes CBKeyUp,
 * which may complete the text. Until a field definition is set, Iniciado is false and keys and
 * focus behave as in a plain combo.
 */
#include "entry/combos/tcb.h"

#include "app/autocodigo.h"
#include "app/fv1.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "core/estado/deferred.h"
#include "ui/controles/entrycontrols.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "ui/controles/registrocontroles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "ui/controles/walkers.h"
#include "data/tqs.h"
#include "entry/logentrada.h"
#include "entry/tdigbase.h"
#include "entry/teclasform.h"
#include "entry/tme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTime>

namespace {

// Keeps the combo out of re-entry while a step runs.
struct Guarda {
  bool& f;
  explicit Guarda(bool& b) : f(b) { f = true; }
  // The flag drops to false, not to its former value, so guards on the same flag must not be
  // nested: the inner one would end the protection early.
  ~Guarda() { f = false; }
};

// The position of the text in the list, compared without regard to case nor to runs of
// blanks (the exit lays a text out with single blanks); -1 when absent.
qint32 posicaoSEMcaixa(const QString& Texto, const ArrayString& Lista) {
  const QString t = rUTILmaiusculo(rUTILsemESPACOs(Texto, true));
  // The first match wins. With the list Rio Claro, Santos the text "rio  claro" gives 0.
  for (qint32 i = 0; i < Lista.size(); ++i)
    if (rUTILmaiusculo(rUTILsemESPACOs(Lista[i], true)) == t) return i;
  return -1;
}

}  // namespace

TCB::TCB(QWidget* Pai) : QComboBox(Pai) {
  setObjectName(QStringLiteral("CB"));
  setEditable(true);
  // The combo keeps what is typed: no item is added on Enter and the toolkit's own
  // completion stays out of the way of the system's.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // Needs setEditable first, since a combo that is not editable has no line edit.
  lineEdit()->installEventFilter(this);
  NumRIC = rUTILnovoRIC();
  connect(this, &QComboBox::editTextChanged, this, [this] { CBChange(); });
  // The items of the stored form are there three ticks on.
  QPointer<TCB> eu(this);
  // The combo may be gone when this fires, hence the guarded pointer. The call overwrites
  // ListaOPCOES with the items, so options assigned to that field alone before then are lost;
  // rSetListaOPCOES fills both.
  rUTILdispararMETODOapos(3, TIPOprocedureMETHOD(this, [eu] {
                            if (eu) eu->rInicializacao();
                          }));
}

TCB::~TCB() { delete QsAutoCOMPLETA; }

RegInfoControls& TCB::slot() {
  if (NumRIC < 0 || NumRIC >= RICsys.size()) NumRIC = rUTILnovoRIC();
  return RICsys[NumRIC];
}

QString TCB::tipo() const {
  // Unlike slot(), this takes no new slot for a number out of range; the type is then empty and no
  // N, C or D step applies.
  if (NumRIC >= 0 && NumRIC < RICsys.size()) return rUTILmaiusculo(RICsys[NumRIC].Tipo);
  return QString();
}

QString TCB::texto() const { return currentText(); }

bool TCB::rComCODIGOS() const { return !rUTILlistaVAZIA(SLLETRAS); }

// ---------------------------------------------------------------------------
// Definition.

void TCB::rSetInfoDIGITE(const QString& Value) {
  // An empty definition only empties InfoDIGITE; an earlier registration goes on working.
  if (!Value.isEmpty()) rInicializacao(Value);
  InfoDIGITE = Value;
}

void TCB::rInicializacao(const QString& Value) {
  if (IniciouSYS == SistemaRODANDO) rUTILdispararPROCapos(rUTILpreencherFORMULARIOs, 2);

  RegInfoControls& e = slot();
  e.rSetCONTEUDO = TIPOprocedureMETHODstr(this, [this](const QString& t) { rSet(t); });
  e.rRepetir = TIPOprocedureMETHOD(this, [this] { rRepetir(); });
  e.rSetRIC = TIPOprocedureMETHOD(this, [this] { rSetRIC(); });
  e.rClear = TIPOprocedureMETHOD(this, [this] { rClear(); });
  e.rExit = TIPOprocedureMETHOD(this, [this] { rExitCONFERIR(); });
  e.Frame = FrameDONO ? FrameDONO : rUTILframeDoControle(parentWidget());
  e.ComboBox = this;

  // Fills the slot's field data, which the mask, the length limit and the widths below depend on.
  rUTILsetCAMPOcontrole(Value, NumRIC);
  RegInfoControls& s = slot();
  s.Mascara = rUTILmascaraEDICAOcaseUP(s.Campo, s.Tipo, s.Tamanho, s.Decimais);
  InfoField campo;
  rUTILlerCAMPOdef(Value, campo);

  rAjustarLIMITE();
  setEnabled(campo.Campo_Existe);
  // Worked out only here, so EmptyIsZERO has to be set before the definition for the clear value
  // to follow it.
  if (tipo() == QStringLiteral("N") && EmptyIsZERO)
    ClearVALUE = rUTILformatNUMERO(QStringLiteral("0"), s.Mascara, false, true);
  if (s.Tamanho > 0) {
    // The frame is wider than the combo by 2.45 characters: where one character measures 8 pixels,
    // that is qRound(19.6) = 20. A size of 0 leaves both widths alone.
    if (QWidget* f = s.Frame)
      f->resize(rUTILlarguraFONT(font(), s.Tamanho) + qRound(2.45 * rUTILlarguraFONT(font(), 1)), f->height());
    resize(rUTILlarguraFONT(font(), s.Tamanho), height());
  }
  Iniciado = true;
  InEXIT = false;
  rClear();
}

void TCB::rInicializacao() {
  ListaOPCOES.clear();
  for (int i = 0; i < count(); ++i) ListaOPCOES << itemText(i);
}

void TCB::rSetListaOPCOES(const ArrayString& Value) {
  // Rebuilding the items changes the text in the edit, so it is kept and put back, even when it is
  // not among the new options.
  const QString antes = texto();
  ListaOPCOES = Value;
  clear();
  addItems(Value);
  rMostrar(antes);
}

void TCB::rSetListaOPCOES(const QString& SQL, const QString& CAMPO) {
  // Without the data module the old options stay; a statement that does not open, or a column that
  // cannot be read, leaves an empty list instead.
  if (!fV1) {
    rServicoAUSENTE("módulo de dados");
    return;
  }
  fV1->rQs(SQL);
  ArrayString valores;
  if (fV1->QsSYS->rIsOpen()) {
    try {
      valores = fV1->QsSYS->rGetCOL(CAMPO);
    } catch (...) {
      valores.clear();
    }
  }
  rSetListaOPCOES(valores);
}

void TCB::rSetTabelaAutoCODIGO(const QString& Value) { TabelaAutoCODIGO = rUTILtabelaDoSQL(Value); }

void TCB::rSetTabelaAutoCOMPLETA(const QString& Value) {
  TabelaAutoCOMPLETA = rMEprepararAutoCOMPLETA(Value, QsAutoCOMPLETA, CampoCHAVEac);
}

void TCB::rSetTabelaDESTINO(const QString& Value) {
  TabelaDESTINO = rUTILtabelaDoSQL(Value);
  slot().TabelaDESTINO = TabelaDESTINO;
}

void TCB::rSetTabelaORIGEM(const QString& Value) {
  TabelaORIGEM = Value;
  slot().TabelaORIGEM = rUTILtabelaDoSQL(Value);
}

void TCB::rAddExecEnterKEYouEXIT(const TIPOprocedureMETHOD& Hook) {
  // A second call replaces the Enter hook but adds to the exit hooks, so the first hook then runs
  // on exit only.
  ExecEnterKEY = Hook;
  AExecEXIT.append(Hook);
}

// ---------------------------------------------------------------------------
// Values.

// Shows the text: the item of that text becomes the current one, any other text stands
// in the edit with no item chosen.
void TCB::rSetLETRAS(const ArrayString& Value) {
  SLLETRAS = Value;
  rAjustarLIMITE();
}

void TCB::rAjustarLIMITE() {
  QLineEdit* le = lineEdit();
  if (!le) return;
  const qint32 tamanho = NumRIC >= 0 && NumRIC < RICsys.size() ? RICsys[NumRIC].Tamanho : 0;
  // With size 1 and codes S and N the edit can still hold Sim; without codes, size 5 cuts ABCDEFG
  // to ABCDE.
  const int maximo = tamanho > 0 && !rComCODIGOS() ? tamanho : 32767;
  if (le->maxLength() != maximo) le->setMaxLength(maximo);
}

void TCB::rMostrar(const QString& Texto) {
  rAjustarLIMITE();
  // Case counts here: a text that differs from an item only in case is shown as given, with no
  // current item.
  const int i = findText(Texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i >= 0) {
    setCurrentIndex(i);
  } else {
    // Dropping the current item empties the edit, so the text has to go in afterwards.
    setCurrentIndex(-1);
    setEditText(Texto);
  }
}

void TCB::rCalcularCONTEUDO(const QString& Texto) { rUTILbasicTIPOsCONTROLE(NumRIC, Texto, Conteudo); }

void TCB::rSet(const QString& Contem) {
  QString valor = Contem;
  // Done before ExecSET, so the hook sees the replacement; it also sees the whole value, since the
  // separator is cut later.
  if (NeverCLEAR && rUTILisEMPTY(valor)) valor = ClearVALUE;
  if (ExecSET) ExecSET(valor);
  if (!separador.isEmpty()) {
    // With the separator " - " the value "12 - Norte" becomes "12".
    const qsizetype p = valor.indexOf(separador);
    if (p >= 0) valor = valor.left(p);
  }
  if (rUTILisEMPTY(valor) && tipo() == QStringLiteral("N"))
    valor = rUTILformatNUMERO(QStringLiteral("0"), slot().Mascara, !EmptyIsZERO, true);
  const auto mostrar = [&] {
    if (!rComCODIGOS()) {
      rMostrar(valor);
      rCalcularCONTEUDO(valor);
      return;
    }
    // Codes are tried before options, so a text that is both counts as a code. With options Sim,
    // Não and codes S, N, the value "n" shows Não and stores N; the value "não" is found by the
    // second search and also stores N.
    qint32 i = posicaoSEMcaixa(valor, SLLETRAS);
    if (i >= 0) {
      rMostrar(ListaOPCOES.value(i));
      rCalcularCONTEUDO(SLLETRAS[i]);
      return;
    }
    i = posicaoSEMcaixa(valor, ListaOPCOES);
    if (i >= 0) {
      rMostrar(ListaOPCOES[i]);
      rCalcularCONTEUDO(SLLETRAS.value(i));
      return;
    }
    rMostrar(valor);
    rCalcularCONTEUDO(valor);
  };
  try {
    mostrar();
  } catch (...) {
    try {
      mostrar();
    } catch (...) {
      // a second failure leaves the combo as it stands
      rUTILlogFALHA(lcEntrada, QStringLiteral("mostrar o valor de ") + objectName());
    }
  }
  // Called through a copy, so the hook may change its slot while it runs.
  if (const TIPOprocedureMETHOD a = slot().rAtualizar) a();
}

void TCB::rSet(double Contem) { rSet(rUTILtextoREAL(Contem)); }

void TCB::rExit() {
  // The focus change below and the exit hooks can lead back here while the exit is still running.
  if (InEXIT) return;
  Guarda guarda(InEXIT);
  const QString t = tipo();
  const RegInfoControls s = slot();
  QString txt = texto();
  if (t == QStringLiteral("N")) {
    rMostrar(rUTILformatNUMERO(txt, s.Mascara, !EmptyIsZERO, true));
  } else if (t == QStringLiteral("C")) {
    txt = rUTILmascaraMELHOR(txt, s.Mascara);
    // Cut to the field's size: 14:05:09 becomes 14:05 in a field of size 5.
    if (AutoHORA && txt.trimmed().isEmpty())
      txt = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).left(std::max(s.Tamanho, 0));
    if (txt != texto()) rMostrar(txt);
  } else if (t == QStringLiteral("D")) {
    txt = rUTILmascaraDATA(txt);
    if (AutoDATA && rUTILisEMPTY(txt)) txt = rUTILdataTEXTO(DataSYS);
    rMostrar(txt);
    // A wrong date does not stop the exit: the value is still computed and the hooks and rules
    // still run.
    if (rUTILnotEMPTY(txt) && !rUTILvalidarDATA(txt)) {
      ExitOKsys = false;
      setFocus(Qt::OtherFocusReason);
    }
  }
  try {
    // Follows the type steps, so an automatic date or time has already filled the text and wins
    // over EmptyVALUE.
    if (!EmptyVALUE.isEmpty() && texto().trimmed().isEmpty()) rMostrar(EmptyVALUE);
    const auto calcular = [this] {
      // Only the options are searched, not the codes: a typed code that is no option is stored as
      // typed.
      const qint32 i = rComCODIGOS() ? posicaoSEMcaixa(texto(), ListaOPCOES) : -1;
      if (i < 0) {
        rCalcularCONTEUDO(texto());
        return;
      }
      // An option keeps its own spelling and stores its code.
      if (texto() != ListaOPCOES[i]) rMostrar(ListaOPCOES[i]);
      rCalcularCONTEUDO(SLLETRAS.value(i));
    };
    calcular();
    if (!AExecEXIT.isEmpty()) {
      // Exit hooks may change the text, so the value is computed again before the rules check it.
      rMEexecutar(AExecEXIT);
      calcular();
    }
    if (ExecEXITok) ExecEXITok();
    rMEregrasSAIDA(NumRIC, Not_EMPTY, Not_ZERO, t, texto(), Conteudo.AsFloat);
  } catch (...) {
    ExitOKsys = false;
  }
}

ConsultaENTER TCB::rLocalizarENTER() {
  const QString valor = texto();
  const ConsultaENTER r = rMElocalizarENTER(NumRIC, TabelaDIGITE, OutrasChavesDIGITE, ISchaveCADASTRO,
                                            CamposPESQsPREENCHE, valor, parentWidget());
  // The text was read before the look-up, so what is noted is the text searched for, even if
  // filling the form changes the combo.
  Consulta.Anotar(r, valor);
  return r;
}

void TCB::rExitCONFERIR() {
  rExit();
  // This check belongs to the slot's exit hook; a plain loss of focus calls rExit alone. It can
  // fail the exit even when rExit found nothing wrong.
  if (Consulta.Conferir(texto(), [this] { return rLocalizarENTER(); })) return;
  ExitOKsys = false;
  rUTILsaidaAVISADA();
}

void TCB::rClear() {
  Consulta.Esquecer();
  // With an automatic code table a clear fetches a code and leaves RepetirVALUE as it was.
  // Otherwise the text is saved before rSet overwrites it, so a second clear in a row saves the
  // already cleared text.
  if (!TabelaAutoCODIGO.trimmed().isEmpty()) {
    rAutoCODIGO();
  } else {
    RepetirVALUE = texto();
    rSet(ClearVALUE);
  }
  if (ExecCLEAR) ExecCLEAR();
}

void TCB::rRepetir() {
  // Only the text comes back here; Conteudo follows at the next rExit, unless NeverCLEAR leads
  // through rSet.
  rMostrar(RepetirVALUE);
  if (NeverCLEAR && texto().isEmpty()) rSet(ClearVALUE);
}

QString TCB::rAutoCODIGO() {
  // Goes through rSet, so ExecSET, the separator and the code lists apply; the result is the text
  // shown, not the raw code.
  rSet(::rAutoCODIGO(TabelaAutoCODIGO, slot().Campo));
  return texto();
}

void TCB::rSetRIC() {
  rMEsetRIC(NumRIC, PESQsPREENCHEsoMESMAorigem, [this](const QString& v) { rSet(v); });
}

// ---------------------------------------------------------------------------
// Focus.

void TCB::rSetFOCUS() { rSetFOCUS(false); }

void TCB::rSetFOCUS(bool SoSiVisivel) { rUTILfocarCONTROLE(this, SoSiVisivel); }

void TCB::focusInEvent(QFocusEvent* Evento) {
  rAjustarLIMITE();
  QComboBox::focusInEvent(Evento);
  // Coming back from its own list is no new entry into the combo.
  if (!Iniciado || Evento->reason() == Qt::PopupFocusReason) return;
  CBEnter();
}

void TCB::focusOutEvent(QFocusEvent* Evento) {
  QComboBox::focusOutEvent(Evento);
  // A window losing the keyboard (a box, its own list) is not a move to another control.
  if (!Iniciado || Evento->reason() == Qt::ActiveWindowFocusReason || Evento->reason() == Qt::PopupFocusReason ||
      view()->isVisible())
    return;
  rExit();
}

void TCB::CBEnter() {
  // Set before the hooks run, so they find this combo as the current control.
  RICatualSYS = NumRIC;
  rMEexecutar(AExecENTER);
}

// Follows editTextChanged, so texts set by the program run these hooks as typed ones do.
void TCB::CBChange() { rMEexecutar(AExecCOMBOchange); }

void TCB::showPopup() {
  rAjustarLIMITE();
  // Runs before the list opens, so the hook can still change the items.
  if (ExecDropDown) ExecDropDown();
  QComboBox::showPopup();
}

// ---------------------------------------------------------------------------
// Keys.

void TCB::CBKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  PosCURSOR = lineEdit()->cursorPosition();
  // On Enter the move is made here, before CBKeyPress runs ExecEnterKEY and the look-up for the
  // same key.
  if (Key == vkRETURN || (!MOVERsoENTER && Key == vkDOWN))
    rUTILproximoCONTROLE(NumRIC);
  else if (!MOVERsoENTER && Key == vkUP)
    rUTILcontroleANTERIOR(NumRIC);
  else if (Key == vkPRIOR)
    rUTILpaginaANTERIOR(parentWidget() ? parentWidget()->parentWidget() : nullptr);
  else if (Key == vkNEXT)
    rUTILproximaPAGINA(parentWidget() ? parentWidget()->parentWidget() : nullptr);
  if (OrigemKEYdown) {
    quint16 k = quint16(Key);
    OrigemKEYdown(this, k, Shift);
  }
}

void TCB::CBKeyPress(QChar& Key) {
  // A null Key means the key is used up, and keyPressEvent then passes nothing to the edit. KeyCB
  // still keeps what was typed.
  KeyCB = Key;
  if (Key == QChar(vkESCAPE)) {
    Key = QChar();
    if (ExecESC) ExecESC();
  }
  if (INIKeyPRESS) INIKeyPRESS(Key);
  rMEfiltrarCARACTERE(Key, DigCHARs, tipo(), texto(), slot().Decimais);
  if (Key == QChar(vkRETURN)) {
    Key = QChar();
    if (ExecEnterKEY) ExecEnterKEY();
    if (!TabelaDIGITE.trimmed().isEmpty()) rLocalizarENTER();
  }
  rMEexecutar(AExecKeyPRESS);
  // Comes last, so the hooks and the Enter look-up run even when typing is off.
  if (!PodeEDITAR) Key = QChar();
}

void TCB::CBKeyUp(int Key) {
  static const QList<int> Navegacao{vkHOME, vkNEXT,   vkRIGHT, vkUP,   vkEND,    vkDELETE, vkBACK,
                                    vkTAB,  vkRETURN, vkPRIOR, vkLEFT, vkINSERT, vkSHIFT,  vkDOWN};
  // Keys that move or delete complete nothing, or a character just deleted would come straight
  // back. With the default of 3, AB is left alone and ABC is looked up.
  if (TabelaAutoCOMPLETA.trimmed().isEmpty() || texto().size() < TamSTRautoCOMPLETA || Navegacao.contains(Key)) return;
  try {
    rAutoCOMPLETAR();
  } catch (...) {
    // a completion that fails leaves the typed text
    rUTILlogFALHA(lcEntrada, QStringLiteral("completar o texto de ") + objectName());
  }
}

void TCB::rAutoCOMPLETAR() {
  QLineEdit* le = lineEdit();
  PosCURSOR = le->cursorPosition();
  const QString prefixo = rUTILsemESPACOs(texto(), true).left(PosCURSOR);
  // Every text put in is widened to the first item that begins with it.
  const auto definir = [this](const QString& t) {
    QString novo = t;
    for (int i = 0; i < count(); ++i)
      if (itemText(i).startsWith(t, Qt::CaseInsensitive)) {
        novo = itemText(i);
        break;
      }
    rMostrar(novo);
  };
  if (QsAutoCOMPLETA && !CampoCHAVEac.isEmpty() && QsAutoCOMPLETA->rSoftLOCATE(CampoCHAVEac, prefixo)) {
    definir(QsAutoCOMPLETA->rAsString(CampoCHAVEac));
  } else if (!OutrasAutoCOMPLETA.trimmed().isEmpty()) {
    if (!fV1) {
      rServicoAUSENTE("módulo de dados");
    } else {
      ArrayString campos;
      rUTILsplit(campos, OutrasAutoCOMPLETA, QStringLiteral(";"));
      // The fields are tried with the same prefix and without stopping, so a later hit replaces an
      // earlier one.
      for (const QString& c : std::as_const(campos)) {
        if (c.trimmed().isEmpty()) continue;
        if (fV1->rQsLOCATEallLIKE(TabelaAutoCOMPLETA, c.trimmed(), prefixo))
          definir(fV1->QsSYS->rAsString(CampoCHAVEac));
      }
    }
  }
  // Selects the character after the typed part for the next key to replace: ABC completed to
  // ABCDEF has D selected, X makes ABCXEF, and the next prefix, read up to the cursor, is ABCX.
  le->setSelection(PosCURSOR, 1);
}

// Keys that reach the line edit directly run the combo's steps first; the keys the
// combo hands on to its line edit do not pass here.
bool TCB::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == lineEdit() && !Encaminhando &&
      (Evento->type() == QEvent::KeyPress || Evento->type() == QEvent::KeyRelease)) {
    auto* k = static_cast<QKeyEvent*>(Evento);
    if (Evento->type() == QEvent::KeyPress)
      keyPressEvent(k);
    else
      keyReleaseEvent(k);
    return true;
  }
  return QComboBox::eventFilter(Objeto, Evento);
}

void TCB::keyPressEvent(QKeyEvent* Evento) {
  const int k = Evento->key();
  const quint16 vk = rUTILteclaVK(k);
  const QString txt = rMEtextoDaTECLA(Evento);
  Guarda encaminhando(Encaminhando);
  rAjustarLIMITE();
  if (!Iniciado) {
    QComboBox::keyPressEvent(Evento);
    return;
  }
  if (!KeyDownDESLIGADO) CBKeyDown(vk, Evento->modifiers());
  const bool atalho = Evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (txt.isEmpty() || atalho ||
      (txt[0].unicode() < 32 && txt[0] != QChar(vkRETURN) && txt[0] != QChar(vkESCAPE) && txt[0] != QChar(vkBACK))) {
    // Without MOVERsoENTER the arrows moved to another control; the page keys turn pages.
    if (vk == vkPRIOR || vk == vkNEXT || (!MOVERsoENTER && (vk == vkUP || vk == vkDOWN))) {
      Evento->accept();
      return;
    }
    QComboBox::keyPressEvent(Evento);
    return;
  }
  QChar c = txt[0];
  if (KeyPressTROCADO) {
    KeyCB = c;
    KeyPressTROCADO(this, c);
  } else {
    CBKeyPress(c);
  }
  if (c.isNull()) {
    Evento->accept();
    return;
  }
  // The field's size limits typing, also while an option longer than it is shown: a
  // character that would make the text longer than both is refused.
  if (QLineEdit* le = lineEdit(); le && c != QChar(vkBACK)) {
    const qint32 tamanho = NumRIC >= 0 && NumRIC < RICsys.size() ? RICsys[NumRIC].Tamanho : 0;
    // The length after typing, with the selection replaced. At size 5, ABCDE refuses a sixth
    // character; a nine-letter option in a field of size 1 accepts one over a selected letter, as
    // it grows no longer.
    const qsizetype depois = le->text().size() - le->selectedText().size() + 1;
    if (tamanho > 0 && depois > tamanho && depois > le->text().size()) {
      Evento->accept();
      return;
    }
  }
  QString novo(c);
  if (CharCase != ecNormal) novo = rMEcaixaDIGITADA(novo, CharCase == ecUpperCase);
  // A key event's text is fixed, so a new event carries the filtered character; its acceptance is
  // copied back to decide whether the parent gets the key.
  QKeyEvent trocado(Evento->type(), Evento->key(), Evento->modifiers(), novo, Evento->isAutoRepeat(),
                    ushort(Evento->count()));
  QComboBox::keyPressEvent(&trocado);
  Evento->setAccepted(trocado.isAccepted());
}

void TCB::keyReleaseEvent(QKeyEvent* Evento) {
  {
    Guarda encaminhando(Encaminhando);
    QComboBox::keyReleaseEvent(Evento);
  }
  // Repeats of a held key are skipped, so completion waits for the real release.
  if (!Iniciado || Evento->isAutoRepeat()) return;
  CBKeyUp(rUTILteclaVK(Evento->key()));
}
