/*
 * Builds the date and time entry frames and runs what happens when the user leaves them. A
 * definition text enters through rSetInfoDIGITE, which passes it to the edits; the frames with two
 * edits split it first and then lay themselves out. At exit the typed text is completed, rewritten
 * as a time, or refused. The calendar buttons share one helper, which registers a callback under a
 * key, shows the calendar form and gets the picked day back through that callback. Captions and
 * sizes come from the RICsys slot of an edit, so its definition has to be applied before they are
 * read.
 */
#include "entry/datas/tdigdata.h"

#include "entry/logentrada.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "ui/impressao/impressao.h"
#include "ui/controles/registrocontroles.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/numeros/numerodigitado.h"
#include "core/texto/textcase.h"
#include "entry/datas/tfrmcalendario.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace {

const QString MensagemPERIODO = QStringLiteral("A  DATA INICIAL  NÃO  pode  ser  MAIOR  que  a  DATA FINAL");
constexpr int LarguraBOTAO = 22;

QToolButton* botaoCALENDARIO(QWidget* pai, const QString& nome) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setText(QStringLiteral("..."));
  b->setToolTip(QStringLiteral("CALENDARIO"));
  // With NoFocus a click on the button does not itself move the focus out of the edit, so the
  // click alone does not run the exit routines.
  b->setFocusPolicy(Qt::NoFocus);
  b->resize(LarguraBOTAO, 22);
  return b;
}

TME* edicaoDATA(QWidget* pai, const QString& nome) {
  auto* e = new TME(pai);
  e->setObjectName(nome);
  e->CharCase = TME::ecUpperCase;
  e->AutoDATA = true;
  return e;
}

// The two parts of a combined definition (the second empty when absent).
QStringList partesDUPLAS(const QString& Value) {
  // Only the first separator splits: "A//==//B" gives "A" and "B", and a later separator would
  // stay inside the second part. The list has two items in both cases, so callers may index 0 and
  // 1 without a check.
  const qsizetype p = Value.indexOf(SeparadorDIGITEduplo);
  if (p < 0) return {Value, QString()};
  return {Value.left(p), Value.mid(p + SeparadorDIGITEduplo.size())};
}

// The index is used unchecked, so the edit must already hold a valid NumRIC. The result is a
// reference into the shared table, not a copy.
const RegInfoControls& slotDE(const TME* e) { return RICsys[e->NumRIC]; }

// Whether a typed time holds nothing but digits, its marks and blanks.
bool soHORA(const QString& Texto) {
  // An empty text passes, so callers must test for emptiness themselves. "7:30" passes, while
  // "7h30" fails on the letter.
  for (QChar c : Texto)
    if (!c.isDigit() && c != u':' && c != u' ') return false;
  return true;
}

// Opens the calendar beside the frame on the edit's date; the picked day goes into
// the edit through the "Calendario" call-button entry of the frame.
void abrirCALENDARIO(QWidget* frame, QWidget* botao, TME* edicao) {
  // The key joins the window's name and the frame's name, and the same key goes to rShowCALENDARIO
  // below. Both buttons of TDigPERIODO give the same key, so the entry is registered at each
  // opening with the edit of that click.
  const QString chave = frame->window()->objectName() + frame->objectName();
  rUTILregistrarBOTAOchamar(chave, QStringLiteral("Calendario"), QString(),
                            TIPOprocedureMETHOD(frame,
                                                [edicao] {
                                                  // The form is looked up when the day is picked, not
                                                  // when the callback is registered, and a null form
                                                  // leaves the edit as it was. The edit is captured as
                                                  // a bare pointer, so it has to live as long as the
                                                  // callback can be called.
                                                  if (frmCalendario)
                                                    edicao->rSet(rUTILdataTEXTO(dtFromQDate(frmCalendario->rData())));
                                                }),
                            TipoProcedure());
  TfrmCalendario* c = TfrmCalendario::garantir();
  // The date is set before the form is shown, so that the calendar opens on it.
  c->rSetData(dtToQDate(rUTILstrToDATE(rUTILdataTEXTOouHOJE(edicao->rTexto()))));
  Q_UNUSED(botao);
  c->rShowCALENDARIO(chave, frame->mapToGlobal(QPoint(0, 0)), frame->height());
}

}  // namespace

// ---------------------------------------------------------------------------
// TDigDATA

TDigDATA::TDigDATA(QWidget* Pai) : TDigBASE(Pai) {
  setObjectName(QStringLiteral("DigDATA"));
  // ME is the base class's pointer to the main edit. It must be set here because the definition,
  // the layout and the exit routine all go through it.
  ME = edicaoDATA(this, QStringLiteral("ME"));
  ME->move(8, 20);
  Botao = botaoCALENDARIO(this, QStringLiteral("Botao"));
  connect(Botao, &QToolButton::clicked, this, [this] { BotaoClick(); });
}

void TDigDATA::rSetInfoDIGITE(const QString& Value) {
  if (!rUTILnotEMPTY(Value)) return;
  // The hook goes in before the definition is applied. An empty definition has returned above, so
  // it leaves the edit with no hook from here.
  ME->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rExitLOCAL(); }));
  rAplicarDEFINICAO(Value, Botao, nullptr, QStringLiteral("dd"), true);
}

void TDigDATA::rTamanhoDIGITE() {
  const int legenda = larguraLEGENDA();
  const int esquerda = Label_ME->x();
  Botao->resize(Botao->width(), ME->height());
  // In line, the legend, the edit and the button share one row; otherwise the base class puts the
  // legend above.
  if (DIGemLINHA) {
    ME->move(ME->x(), 4);
    Label_ME->move(esquerda, 8);
    int largura = legenda + ME->width() + esquerda + 3;
    largura += Botao->width() + esquerda + 3;
    // A set TamDIGITE replaces the summed width, and the edit then takes what the legend and the
    // button leave. With a width of 200, a legend of 60 and a button of 22 the edit gets 200 - 60
    // - 22 - 21 = 97.
    if (TamDIGITE > 0) largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
    ME->move(legenda + esquerda + 4, 4);
    ME->resize(largura - legenda - Botao->width() - 21, ME->height());
    resize(largura, ME->height() + 9);
    Botao->move(ME->x() + ME->width() + 1, 4);
    return;
  }
  rLayoutACIMAcomBOTAO(Botao);
}

void TDigDATA::BotaoClick() { abrirCALENDARIO(this, Botao, ME); }

void TDigDATA::rExitLOCAL() { rFORCARdata(ME, ForceATUAL, ForceANO); }

// ---------------------------------------------------------------------------
// TDigHORA

TDigHORA::TDigHORA(QWidget* Pai) : TDigBASE(Pai) {
  setObjectName(QStringLiteral("DigHORA"));
  ME = new TME(this);
  ME->CharCase = TME::ecUpperCase;
  ME->move(8, 20);
}

void TDigHORA::rSetInfoDIGITE(const QString& Value) {
  if (!rUTILnotEMPTY(Value)) return;
  ME->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rExitLOCAL(); }));
  rAplicarDEFINICAO(Value, nullptr, nullptr, QStringLiteral("dh"), AutoNOME);
}

void TDigHORA::rTamanhoDIGITE() { rLayoutPADRAO(false); }

void TDigHORA::rExitLOCAL() {
  const QString digitado = ME->rTexto();
  QString digitos = rUTILsoNUMEROs(digitado);
  // Conteudo receives the bare digits before any check, so a refused or empty entry does not keep
  // the time of an earlier exit there.
  ME->Conteudo.AsString = digitos;
  // A time is digits and its marks: letters are no time, and none is read out of them.
  if (!soHORA(digitado)) {
    ME->rRecusarVALOR(digitado, rUTILavisoHORAdigitada(digitado, ME->rNomeDAentrada()));
    return;
  }
  if (rUTILisEMPTY(digitos)) return;
  // One digit is read as an hour: "7" becomes "07", which the zero fill below turns into 07:00 and
  // not 70:00.
  if (digitos.toLongLong() <= 9) digitos = QStringLiteral("0") + QString::number(digitos.toLongLong());
  QString texto;
  if (FormaHORA == HHmm) {
    // Zeros are added on the right and the text is cut to four digits, so missing minutes count as
    // zero: "12" gives "1200" and then 12:00. Digits past the fourth are dropped.
    digitos = (digitos + QStringLiteral("00000000")).left(4);
    texto = digitos.mid(0, 2) + QLatin1Char(':') + digitos.mid(2, 2);
  } else {
    digitos = (digitos + QStringLiteral("00000000")).left(6);
    texto = digitos.mid(0, 2) + QLatin1Char(':') + digitos.mid(2, 2) + QLatin1Char(':') + digitos.mid(4, 2);
  }
  // An hour is an hour of the day: what is past 23:59 stays as typed, refused.
  if (!rUTILhoraVALIDA(texto)) {
    ME->rRecusarVALOR(digitado, rUTILavisoHORAdigitada(digitado, ME->rNomeDAentrada()));
    return;
  }
  // Reached only by a valid time. The edit and Conteudo get the same text, marks included, in
  // place of the bare digits stored above.
  ME->rTextoDIRETO(texto);
  ME->Conteudo.AsString = texto;
}

// ---------------------------------------------------------------------------
// TDigHORAdata

TDigHORAdata::TDigHORAdata(QWidget* Pai) : TDigBASE(Pai) {
  setObjectName(QStringLiteral("DigHORAdata"));
  meDATA = edicaoDATA(this, QStringLiteral("meDATA"));
  // The date edit doubles as the base class's main edit, so whatever the base does through ME acts
  // on the date and not on the time.
  ME = meDATA;
  meHORA = new TME(this);
  meHORA->setObjectName(QStringLiteral("meHORA"));
  meHORA->CharCase = TME::ecUpperCase;
  Botao = botaoCALENDARIO(this, QStringLiteral("Botao"));
  connect(Botao, &QToolButton::clicked, this, [this] { BotaoClick(); });
  meDATA->move(8, 20);
}

void TDigHORAdata::rSetInfoDIGITE(const QString& Value) {
  // Stored before the test and outside the try, so rGetInfoDIGITE returns the last text given even
  // when it is empty or could not be applied.
  DigiteHORAdata = Value;
  if (!rUTILnotEMPTY(Value)) return;
  try {
    const QStringList partes = partesDUPLAS(Value);
    meDATA->rSetInfoDIGITE(partes[0]);
    meHORA->rSetInfoDIGITE(partes[1]);
    // Valid only after the time edit has taken its definition in the line above, since the size is
    // read from its slot.
    const qint32 tamanho = slotDE(meHORA).Tamanho;
    // A size above 5 asks for seconds, and the mask's first group takes the size less the six
    // characters of ":99:99". Size 8 gives "!99:99:99;1; " and size 5 gives "!99:99;1; ".
    meHORA->setEditMask(tamanho > 5 ? QStringLiteral("!") + QString(tamanho - 6, QLatin1Char('9')) +
                                          QStringLiteral(":99:99;1; ")
                                    : QStringLiteral("!99:99;1; "));
    meDATA->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rExitDATA(); }));
    meHORA->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rExitHORA(); }));
    guardarPARTES(meDATA, Botao, Bevel, Label_ME, nullptr);
    // The legend shows the date's caption; the time's own caption is not used. The label is
    // resized before the layout, which measures it.
    Label_ME->setText(slotDE(meDATA).LabelField);
    Label_ME->adjustSize();
    rTamanhoDIGITE();
    if (rUTILdiferente(objectName(), QStringLiteral("ddh") + slotDE(meDATA).Campo))
      renomear(QStringLiteral("ddh") + slotDE(meDATA).Campo);
  } catch (...) {
    // the definition is kept as written; the frame stays as far as it got
    rUTILlogFALHA(lcEntrada, QStringLiteral("aplicar a definição de ") + objectName());
  }
}

void TDigHORAdata::rTamanhoDIGITE() {
  const int legenda = larguraLEGENDA();
  const int esquerda = meDATA->x();
  // At least five characters wide, enough for hh:mm even when the slot holds a smaller size.
  meHORA->resize(rUTILlarguraFONT(meHORA->font(), std::max(slotDE(meHORA).Tamanho, 5)), meDATA->height());
  Botao->resize(Botao->width(), meDATA->height());
  // The row is as wide as its parts or the legend, whichever is wider. With parts of 80, 50 and 22
  // and a left margin of 8 the frame is 152 + 16 + 2 = 170 wide; the button ends at 162, which
  // leaves 8 on the right too.
  int largura = std::max(meDATA->width() + meHORA->width() + Botao->width(), legenda);
  const int topo = Label_ME->height() + 7;
  meDATA->move(esquerda, topo);
  meHORA->move(esquerda + meDATA->width() + 1, topo);
  largura += 2 * esquerda + 2;
  Botao->move(esquerda + meDATA->width() + meHORA->width() + 2, topo);
  resize(largura, meDATA->height() + Label_ME->height() + 16);
}

void TDigHORAdata::BotaoClick() { abrirCALENDARIO(this, Botao, meDATA); }

void TDigHORAdata::rClear() {
  meDATA->rClear();
  meHORA->rClear();
}

void TDigHORAdata::rExit() {
  rExitDATA();
  rExitHORA();
}

void TDigHORAdata::rExitDATA() { rFORCARdata(meDATA, ForceATUAL, ForceANO); }

void TDigHORAdata::rExitHORA() {
  if (!Horas24) return;
  QString digitos = rUTILsoNUMEROs(meHORA->rTexto());
  if (rUTILisEMPTY(digitos)) return;
  // As in TDigHORA, a lone digit is an hour: "7" becomes "07".
  if (digitos.toLongLong() <= 9) digitos = QStringLiteral("0") + QString::number(digitos.toLongLong());
  // Conteudo receives the digits before the zero fill, without marks, unlike the text written to
  // the edit.
  meHORA->Conteudo.AsString = digitos;
  // Always filled to six digits, so the seconds can be cut out below: "1230" becomes "123000",
  // shown as 12:30 or, with a size above 5, as 12:30:00.
  digitos = (digitos + QStringLiteral("000000")).left(6);
  QString texto = digitos.mid(0, 2) + QLatin1Char(':') + digitos.mid(2, 2);
  if (slotDE(meHORA).Tamanho > 5) texto += QLatin1Char(':') + digitos.mid(4, 2);
  // The text is laid out before it is checked, so a refusal quotes the formatted time and not the
  // keys typed.
  meHORA->rTextoDIRETO(texto);
  // The minutes are checked as the hours are.
  if (!rUTILhoraVALIDA(texto)) meHORA->rRecusarVALOR(texto, rUTILavisoHORAdigitada(texto, meHORA->rNomeDAentrada()));
}

// ---------------------------------------------------------------------------
// TDigPERIODO

TDigPERIODO::TDigPERIODO(QWidget* Pai) : TDigBASE(Pai) {
  setObjectName(QStringLiteral("DigPERIODO"));
  meDataINI = edicaoDATA(this, QStringLiteral("meDataINI"));
  ME = meDataINI;
  BotaoINI = botaoCALENDARIO(this, QStringLiteral("BotaoINI"));
  ldeA = new QLabel(QStringLiteral("a"), this);
  ldeA->setObjectName(QStringLiteral("ldeA"));
  ldeA->adjustSize();
  meDataFIM = edicaoDATA(this, QStringLiteral("meDataFIM"));
  BotaoFIM = botaoCALENDARIO(this, QStringLiteral("BotaoFIM"));
  connect(BotaoINI, &QToolButton::clicked, this, [this] { BotaoINIClick(); });
  connect(BotaoFIM, &QToolButton::clicked, this, [this] { BotaoFIMClick(); });
  meDataINI->move(8, 20);
  // The frame's own exit: when the focus leaves both dates.
  const TIPOprocedureMETHODsender saida(this, [this](QObject*) {
    // Moving from one date to the other keeps the focus inside the frame and runs nothing. When no
    // widget of the application has the focus, that counts as leaving.
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !isAncestorOf(foco)) rExit();
  });
  meDataINI->OrigemEXIT = saida;
  meDataFIM->OrigemEXIT = saida;
}

QString TDigPERIODO::getClearVALUE() const {
  return meDataINI->ClearVALUE + SeparadorDIGITEduplo + meDataFIM->ClearVALUE;
}

void TDigPERIODO::setClearVALUE(const QString& v) {
  const qsizetype p = v.indexOf(SeparadorDIGITEduplo);
  // Without a separator only the start's clear value changes and the end keeps its own. A text
  // from getClearVALUE always has the separator and so sets both.
  meDataINI->ClearVALUE = p < 0 ? v : v.left(p);
  if (p >= 0) meDataFIM->ClearVALUE = v.mid(p + SeparadorDIGITEduplo.size());
}

QString TDigPERIODO::getTITULO() const { return Label_ME->text(); }
void TDigPERIODO::setTITULO(const QString& v) {
  Label_ME->setText(v);
  Label_ME->adjustSize();
}

void TDigPERIODO::rSetInfoDIGITE(const QString& Value) {
  DigitePERIODO = Value;
  if (!rUTILnotEMPTY(Value)) return;
  // The title is read before the definitions are applied and put back afterwards, so a TITULO set
  // earlier survives whatever those steps write to the label.
  const QString titulo = Label_ME->text();
  try {
    const QStringList partes = partesDUPLAS(Value);
    meDataFIM->rSetInfoDIGITE(partes[1]);
    meDataINI->rSetInfoDIGITE(partes[0]);
    guardarPARTES(meDataINI, BotaoINI, Bevel, Label_ME, nullptr);
    setTITULO(titulo);
    rTamanhoDIGITE();
  } catch (...) {
    // the definition is kept as written; the frame stays as far as it got
    rUTILlogFALHA(lcEntrada, QStringLiteral("aplicar a definição de ") + objectName());
  }
}

void TDigPERIODO::rTamanhoDIGITE() {
  const int topo = Label_ME->height() + 7;
  const int esquerda = meDataINI->x();
  for (QToolButton* b : {BotaoINI, BotaoFIM}) b->resize(b->width(), meDataINI->height());
  meDataINI->move(esquerda, topo);
  BotaoINI->move(esquerda + meDataINI->width() + 1, topo);
  // The small label is centred on the height of the edits, and each later part is placed from the
  // right edge of the one before it.
  ldeA->move(BotaoINI->x() + BotaoINI->width() + 6, topo + (meDataINI->height() - ldeA->height()) / 2);
  meDataFIM->move(ldeA->x() + ldeA->width() + 6, topo);
  BotaoFIM->move(meDataFIM->x() + meDataFIM->width() + 1, topo);
  const int largura =
      std::max(meDataINI->width() + meDataFIM->width() + BotaoINI->width() + BotaoFIM->width() + 37, larguraLEGENDA());
  // The 37 above covers gaps and a short middle label. The second bound measures the real end of
  // the last button, so a wider label or left margin cannot cut it off.
  resize(std::max(largura, BotaoFIM->x() + BotaoFIM->width() + 4), meDataINI->height() + Label_ME->height() + 16);
}

void TDigPERIODO::BotaoINIClick() { abrirCALENDARIO(this, BotaoINI, meDataINI); }
void TDigPERIODO::BotaoFIMClick() { abrirCALENDARIO(this, BotaoFIM, meDataFIM); }

void TDigPERIODO::rClear() {
  meDataINI->rClear();
  meDataFIM->rClear();
}

void TDigPERIODO::rExit() {
  // Both dates are overwritten with DataSYS, typed or not. This runs before the year step and the
  // comparison, which therefore see the forced values.
  if (ForceATUAL)
    for (TME* e : {meDataINI, meDataFIM}) e->rSet(rUTILdataTEXTO(DataSYS));
  if (ForceANO)
    for (TME* e : {meDataINI, meDataFIM}) rFORCARdata(e, false, true);
  // Only two dates compare: an empty end comes after any start, and a date its entry
  // refused has been said there already.
  const QString inicio = meDataINI->rTexto(), fim = meDataFIM->rTexto();
  // Equal dates pass, so a period of one day is allowed.
  if (rUTILdataOK(inicio) && rUTILdataOK(fim) && rUTILstrToDATE(fim) < rUTILstrToDATE(inicio)) {
    rMenSmallAVISO(MensagemPERIODO);
    meDataINI->rSetFOCUS(true);
    // The shared flag reports the failed exit. It is lowered before ExecEXITm runs, so that
    // callback can already see it.
    ExitOKsys = false;
  }
  if (ExecEXITm) ExecEXITm();
}

TDateTime TDigPERIODO::rDataINI() {
  // Reading has a side effect: an empty start is filled with DataSYS in the edit itself, so the
  // user sees the date that was used.
  if (rUTILisEMPTY(meDataINI->rTexto())) meDataINI->rSet(rUTILdataTEXTO(DataSYS));
  return rUTILstrToDATE(meDataINI->rTexto());
}

TDateTime TDigPERIODO::rDataFIM() {
  // The end is filled in the same way, with no comparison against the start; that check belongs to
  // rExit.
  if (rUTILisEMPTY(meDataFIM->rTexto())) meDataFIM->rSet(rUTILdataTEXTO(DataSYS));
  return rUTILstrToDATE(meDataFIM->rTexto());
}
