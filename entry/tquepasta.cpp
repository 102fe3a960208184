/*
 * Joins a path edit and a "..." button into one entry, for folders in TQuePASTA and for files in
 * TQueFILE. A definition goes through rDefinir, which shapes the edit and lays the parts out;
 * TQueFILE may then rename itself after its field. The button puts the chosen path into the edit
 * without calling rExit. That call comes from FrameExit, fed by the application's focus changes,
 * and the subclass then checks the text, tells the user and runs the AExecPATH hooks.
 */
#include "entry/tquepasta.h"

#include "core/arquivos/arquivos.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/camposdef.h"
#include "ui/caixas/escolherpastas.h"
#include "ui/impressao/impressao.h"
#include "core/arquivos/pastas.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

namespace {

const QString MsgESCOLHERpasta = QStringLiteral("É  NECESSÁRIO  ESCOLHER  UMA  PASTA ..");
const QString MsgESCOLHERarquivo = QStringLiteral("É  NECESSÁRIO  ESCOLHER  UM  ARQUIVO");
const QString MsgARQUIVOnaoEXISTE = QStringLiteral("O  ARQUIVO  NÃO  EXISTE .. É  NECESSÁRIO  ESCOLHER  UM  ARQUIVO");

bool pastaEXISTE(const QString& Texto) {
  BooSTR p;
  rUTILsepararPATH(Texto, p);
  return p.Verdadeiro;
}

}  // namespace

// ---------------------------------------------------------------------------
// TQueBASE

TQueBASE::TQueBASE(QWidget* Pai) : TDigBASE(Pai) {
  ME = new TME(this);
  ME->move(8, 20);
  Botao = new QToolButton(this);
  Botao->setObjectName(QStringLiteral("Botao"));
  Botao->setText(QStringLiteral("..."));
  // The button leaves the focus in the edit, so choosing a path is not leaving the frame.
  Botao->setFocusPolicy(Qt::NoFocus);
  Botao->resize(22, 22);
  connect(Botao, &QToolButton::clicked, this, [this] { BotaoClick(); });
  FocoAPLICACAO = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* a, QWidget* b) { FrameExit(a, b); });
}

// Once this destructor is done the subclass's rExit no longer exists, so a later focus change must
// not reach FrameExit.
TQueBASE::~TQueBASE() { disconnect(FocoAPLICACAO); }

void TQueBASE::FrameExit(QWidget* Antes, QWidget* Agora) {
  // The frame is left when the focus moves from one of its parts to another control of
  // the same form (a box or another program taking the focus is not leaving it).
  if (InEXIT || !Antes || !Agora || !isAncestorOf(Antes) || isAncestorOf(Agora) || Agora->window() != window()) return;
  // rExit opens boxes, refocuses the edit and runs hooks; the flag keeps focus changes made
  // meanwhile from starting a second check.
  InEXIT = true;
  rExit();
  InEXIT = false;
}

void TQueBASE::rExecutarPATH() {
  // The loop runs over a copy, so a hook that calls rAddExecPATH does not disturb it; the added
  // hook first runs at the next exit.
  const ATIPOprocedureMETHOD hooks = AExecPATH;
  for (const TIPOprocedureMETHOD& h : hooks)
    if (h) h();
}

bool TQueBASE::rDefinir(const QString& Value, bool BotaoAOlado) {
  if (!rUTILnotEMPTY(Value)) return false;
  try {
    // Must come first: the caption below is read from the slot that this call fills.
    ME->rSetInfoDIGITE(Value);
    guardarPARTES(ME, Botao, Bevel, Label_ME, nullptr);
    Label_ME->setText(RICsys[ME->NumRIC].LabelField);
    Label_ME->adjustSize();
    if (BotaoAOlado) Botao->move(ME->x() + ME->width() + 1, Botao->y());
    rTamanhoDIGITE();
    return true;
  } catch (...) {
    ME->InfoDIGITE = Value;
    return false;
  }
}

bool TQueBASE::rFaltaTEXTO(const QString& Mensagem) {
  if (!ME->Not_EMPTY) return false;
  if (rUTILisEMPTY(ME->rTexto())) {
    rMenSmallAVISO(Mensagem);
    ME->rSetFOCUS();
  }
  // True for a filled text too, so with Not_EMPTY set the callers' AExecPATH hooks do not run
  // either.
  return true;
}

void TQueBASE::rTamanhoDIGITE() {
  const int legenda = larguraLEGENDA();
  const int esquerda = Label_ME->x();
  Botao->resize(Botao->width(), ME->height());
  if (DIGemLINHA) {
    ME->move(legenda + esquerda + 4, 4);
    Label_ME->move(esquerda, 8);
    int largura = legenda + ME->width() + esquerda + 3;
    largura += Botao->width() + esquerda + 3;
    int altura = 30;
    // The height ends as the edit's plus 9: an edit 21 high gives 30, one 25 high gives 34.
    if (ME->height() + 9 != altura) altura = ME->height() + 9;
    if (TamDIGITE > 0) {
      largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
      ME->resize(largura - legenda - 18, ME->height());
    }
    // The button follows the edit wherever its width ended.
    Botao->move(ME->x() + ME->width() + 1, 4);
    // With a caption of 60, a left margin of 8, a button of 22 and a TamDIGITE width of 300, the
    // edit gets 222 and the button starts at 295; the frame then takes 325, not 300, to hold the
    // button.
    resize(std::max(largura, Botao->x() + Botao->width() + esquerda), altura);
    return;
  }
  rLayoutACIMAcomBOTAO(Botao);
}

// ---------------------------------------------------------------------------
// TQuePASTA

TQuePASTA::TQuePASTA(QWidget* Pai) : TQueBASE(Pai) { setObjectName(QStringLiteral("QuePASTA")); }

void TQuePASTA::rSetInfoDIGITE(const QString& Value) { rDefinir(Value, false); }

void TQuePASTA::rExit() {
  if (rFaltaTEXTO(MsgESCOLHERpasta)) return;
  const QString texto = ME->rTexto();
  if (rUTILisEMPTY(texto)) return;
  if (DirCREATE && !pastaEXISTE(texto)) {
    if (rMenSmallSIMnao(QStringLiteral("A  PASTA  ") + texto + QStringLiteral("  NÃO  EXISTE,  DESEJA  CRIA-LÁ .."))) {
      rUTILcriarPASTAs(texto);
      if (!pastaEXISTE(texto)) {
        rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  CRIAR  A  PASTA  ") + texto + QStringLiteral(" .."));
        ExitOKsys = false;
        ME->rSetFOCUS();
      }
    }
  }
  // Looks at the disk again, so a folder just created passes, while one the user declined to
  // create is reported here.
  if (DirEXISTs && !pastaEXISTE(texto)) {
    rMenSmallAVISO(QStringLiteral("A  PASTA  ") + texto + QStringLiteral("  NÃO  EXISTE .."));
    ME->rSetFOCUS();
  }
  // Reached even when the folder is still missing, so a hook cannot count on its existence.
  rExecutarPATH();
}

void TQuePASTA::BotaoClick() {
  const QString texto = ME->rTexto();
  const QString inicio = rUTILnotEMPTY(texto) && pastaEXISTE(texto) ? texto : DirSYS;
  QString escolhida;
  if (rUTILescolherPASTA(TituloESCOLHERpasta, inicio, escolhida)) ME->rSet(escolhida);
}

// ---------------------------------------------------------------------------
// TQueFILE

TQueFILE::TQueFILE(QWidget* Pai) : TQueBASE(Pai) { setObjectName(QStringLiteral("QueFILE")); }

void TQueFILE::rSetInfoDIGITE(const QString& Value) {
  // rDefinir has to run before the comparison, which reads the field from the slot. A second item
  // "X" with AddNOME "2" gives the name "qfX2".
  if (rDefinir(Value, true) && AutoNOME &&
      !rUTILigual(objectName(), QStringLiteral("qf") + RICsys[ME->NumRIC].Campo + AddNOME))
    renomear(QStringLiteral("qf") + rUTILsegundoITEM(Value) + AddNOME);
}

void TQueFILE::rExit() {
  if (rFaltaTEXTO(MsgESCOLHERarquivo)) return;
  const QString texto = ME->rTexto();
  if (rUTILisEMPTY(texto)) return;
  // isFile is false for a folder as well, so a folder's path gets this message too; the focus
  // stays where it went.
  if (EXISTsFILE && !QFileInfo(texto).isFile()) rMenSmallAVISO(MsgARQUIVOnaoEXISTE);
  rExecutarPATH();
}

void TQueFILE::BotaoClick() {
  QString inicio = ME->ClearVALUE;
  if (inicio.isEmpty()) rUTILpastaMEUSDOCS(inicio);
  const QString texto = ME->rTexto();
  QString pasta;
  rUTILpastaCOMbarra(texto, pasta);
  // Just the folder has to exist: the whole text is passed on even when the file is missing.
  if (!pasta.isEmpty() && rUTILpastaEXISTE(pasta)) inicio = texto;
  QString escolhido;
  if (rUTILescolherARQUIVO(QString(), inicio, escolhido)) ME->rSet(escolhido);
}
