#include "entry/grade/tdigsgbotoes.h"
#include "entry/barra/tepcabarra.h"

#include "ui/caixas/boxes.h"
#include "ui/controles/registrocontroles.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/deferred.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/textcase.h"
#include "data/fv2.h"
#include "platform/presenter.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

// The left edges of the shown buttons, in their order; more buttons continue at the
// last spacing.
const QList<qint32> PosicoesBOTOES{4, 36, 58, 90, 112, 146, 170, 200, 230, 260};

qint32 posicaoBOTAO(qint32 n) {
  if (n < PosicoesBOTOES.size()) return PosicoesBOTOES[n];
  const qint32 passo = PosicoesBOTOES.last() - PosicoesBOTOES[PosicoesBOTOES.size() - 2];
  return PosicoesBOTOES.last() + passo * (n - qint32(PosicoesBOTOES.size()) + 1);
}

constexpr qint32 AlturaBARRA = 28;
constexpr qint32 LarguraBARRA = 54;
constexpr qint32 MARGEM = 3;
constexpr qint32 TamBOTAO = 22;

}  // namespace

TDigSGbotoes::TDigSGbotoes(QWidget* AOwner) : TDigSGbase(AOwner) {
  rCriarGRADE(QStringLiteral("GroupBOX"), QStringLiteral("SG"));
  pBOTOES = new QFrame(Caixa);
  pBOTOES->setObjectName(QStringLiteral("pBOTOES"));
  pBOTOES->setFrameShape(QFrame::StyledPanel);
  pBOTOES->setFrameShadow(QFrame::Sunken);
  pMARGEM = new QFrame(Caixa);
  pMARGEM->setObjectName(QStringLiteral("pMARGEM"));
  lTITULObotoes = new QLabel(pBOTOES);
  lTITULObotoes->setObjectName(QStringLiteral("lTITULObotoes"));
  lTITULObotoes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  const QStyle* estilo = style();
  auto botao = [this](const QString& nome, const QString& dica, const QIcon& icone, const QString& texto,
                      void (TDigSGbotoes::*acao)()) {
    auto* b = new QToolButton(pBOTOES);
    b->setObjectName(nome);
    b->setAutoRaise(true);
    b->setToolTip(dica);
    b->resize(TamBOTAO, TamBOTAO);
    if (!icone.isNull())
      b->setIcon(icone);
    else
      b->setText(texto);
    connect(b, &QToolButton::clicked, this, acao);
    return b;
  };
  // The shared toolbar pictures of the support form; text when it is not there.
  auto figura = [](const QString& nome) {
    const QPixmap p = frmSuporte ? frmSuporte->Imagem(nome) : QPixmap();
    return p.isNull() ? QIcon() : QIcon(p);
  };
  sbClear = botao(QStringLiteral("sbClear"), QStringLiteral("Limpa  a  linha  atual"), figura(QStringLiteral("iCLEAR")),
                  QStringLiteral("L"), &TDigSGbotoes::sbClearClick);
  sbCopiar = botao(QStringLiteral("sbCopiar"), QStringLiteral("Copiar  o  registro  ATUAL"), {}, QStringLiteral("C"),
                   &TDigSGbotoes::sbCopiarClick);
  sbColar = botao(QStringLiteral("sbColar"), QStringLiteral("Colar  o  item  ATUAL"), {}, QStringLiteral("V"),
                  &TDigSGbotoes::sbColarClick);
  sbTudoPRAcima = botao(QStringLiteral("sbTudoPRAcima"), QStringLiteral("Move  a  planilha  uma  linha  para  cima"),
                        estilo->standardIcon(QStyle::SP_ArrowUp), QString(), &TDigSGbotoes::sbTudoPRAcimaClick);
  sbTudoPRAbaixo = botao(QStringLiteral("sbTudoPRAbaixo"), QStringLiteral("Move  a  planilha  uma  linha  para  baixo"),
                         estilo->standardIcon(QStyle::SP_ArrowDown), QString(), &TDigSGbotoes::sbTudoPRAbaixoClick);
  sbBotaoUSUARIO1 = botao(QStringLiteral("sbBotaoUSUARIO1"), QStringLiteral("Opção  especifica  por  cliente"),
                          figura(QStringLiteral("iCORINGA")), QStringLiteral("*"), &TDigSGbotoes::sbBotaoUSUARIO1Click);
  sbGRUPOpraBAIXO =
      botao(QStringLiteral("sbGRUPOpraBAIXO"), QStringLiteral("Move  as  linhas  com  a  mesma  chave  para  baixo"),
            {}, QStringLiteral("⇊"), &TDigSGbotoes::sbGRUPOpraBAIXOClick);
  sbGRUPOpraCIMA =
      botao(QStringLiteral("sbGRUPOpraCIMA"), QStringLiteral("Move  as  linhas  com  a  mesma  chave  para  cima"), {},
            QStringLiteral("⇈"), &TDigSGbotoes::sbGRUPOpraCIMAClick);
  sbPathFILE = botao(QStringLiteral("sbPathFILE"), QStringLiteral("Selecionar  arquivos"),
                     figura(QStringLiteral("iOPEN")), QStringLiteral("..."), &TDigSGbotoes::sbPathFILEClick);
  sbSAVE = botao(QStringLiteral("sbSAVE"), QStringLiteral("Salvar  a  lista  ATUAL"), figura(QStringLiteral("iSALVAR")),
                 QStringLiteral("S"), &TDigSGbotoes::sbSAVEClick);
  // Its hint is not shown.
  sbCIFRAO = botao(QStringLiteral("sbCIFRAO"), QString(), {}, QStringLiteral("$"), &TDigSGbotoes::sbCIFRAOClick);
  for (QToolButton* b : {sbBotaoUSUARIO1, sbGRUPOpraBAIXO, sbGRUPOpraCIMA, sbPathFILE, sbSAVE, sbCIFRAO}) {
    b->setEnabled(false);
    b->hide();
  }
  setBOTOES(VerBOTOES);
  Caixa->installEventFilter(this);
  if (IniciouSYS == SistemaRODANDO) {
    QPointer<TDigSGbotoes> eu(this);
    rUTILdispararMETODO(TIPOprocedureMETHOD(this, [eu] {
      if (eu) eu->rInicializacao();
    }));
  }
}

QList<QToolButton*> TDigSGbotoes::Botoes() const {
  return {sbClear,         sbTudoPRAcima,   sbTudoPRAbaixo, sbCopiar, sbColar, sbGRUPOpraCIMA,
          sbGRUPOpraBAIXO, sbBotaoUSUARIO1, sbPathFILE,     sbSAVE,   sbCIFRAO};
}

void TDigSGbotoes::setBOTOES(TVerBOTOES v) {
  VerBOTOES = v;
  const QList<QToolButton*> botoes = Botoes();
  qint32 n = 0;
  for (qsizetype i = 0; i < botoes.size(); ++i) {
    QToolButton* b = botoes[i];
    if (v.testFlag(TBotaoVER(1 << i))) {
      b->move(posicaoBOTAO(n++), b->y());
      b->setEnabled(true);
      b->show();
    } else {
      b->hide();
      b->setEnabled(false);
    }
  }
}

void TDigSGbotoes::rInicializacao() {
  rPosBOTOES();
  rTOTALIZARnoPANEL();
}

void TDigSGbotoes::rPosBOTOES() {
  if (BarraTOPok) return;
  BarraTOPok = true;
  const qint32 topo = (AlturaBARRA - TamBOTAO) / 2;
  if (BarraTOP) {
    for (QToolButton* b : Botoes()) b->move(b->x(), topo);
  } else {
    const struct {
      QToolButton* b;
      qint32 top, left;
    } lugares[] = {{sbCopiar, 28, 4}, {sbTudoPRAcima, 52, 4},   {sbGRUPOpraCIMA, 76, 4},  {sbBotaoUSUARIO1, 4, 30},
                   {sbColar, 28, 30}, {sbTudoPRAbaixo, 52, 30}, {sbGRUPOpraBAIXO, 76, 30}};
    sbClear->move(sbClear->x(), topo);
    for (const auto& l : lugares) l.b->move(l.left, l.top);
  }
  rArrumar();
}

void TDigSGbotoes::rArrumar() {
  const QRect area = Caixa->contentsRect();
  if (BarraTOP || !BarraTOPok) {
    pBOTOES->setGeometry(area.left(), area.top(), area.width(), AlturaBARRA);
    pMARGEM->setGeometry(area.left(), area.top() + AlturaBARRA, area.width(), MARGEM);
    SG->setGeometry(area.left(), area.top() + AlturaBARRA + MARGEM, area.width(),
                    std::max(area.height() - AlturaBARRA - MARGEM, 0));
    lTITULObotoes->setGeometry(0, 0, std::max(pBOTOES->width() - 6, 0), AlturaBARRA);
  } else {
    pBOTOES->setGeometry(area.left(), area.top(), LarguraBARRA, area.height());
    pMARGEM->setGeometry(area.left() + LarguraBARRA, area.top(), MARGEM, area.height());
    SG->setGeometry(area.left() + LarguraBARRA + MARGEM, area.top(), std::max(area.width() - LarguraBARRA - MARGEM, 0),
                    area.height());
    lTITULObotoes->setGeometry(0, std::max(pBOTOES->height() - 20, 0), LarguraBARRA - 4, 18);
  }
  lTITULObotoes->lower();
}

bool TDigSGbotoes::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == Caixa && (Evento->type() == QEvent::Resize || Evento->type() == QEvent::LayoutRequest)) rArrumar();
  return TDigSGbase::eventFilter(Objeto, Evento);
}

void TDigSGbotoes::rTOTALIZARnoPANEL() {
  if (!CamposTOTALnoPANEL.trimmed().isEmpty()) SG->rTOTALIZARnoPANEL(pBOTOES, CamposTOTALnoPANEL);
}

void TDigSGbotoes::rSetTituloBOTOES(const QString& Value) {
  TituloPAINELbotoes = Value;
  lTITULObotoes->setText(Value);
}

void TDigSGbotoes::setCHAVEmoveBLOCO(const QString& v) {
  SG->CHAVEmoveBLOCO = v;
  const bool com = !v.trimmed().isEmpty();
  sbGRUPOpraCIMA->setEnabled(com);
  sbGRUPOpraBAIXO->setEnabled(com);
}

QFont TDigSGbotoes::getFONTpBOTOES() const { return pBOTOES->font(); }
void TDigSGbotoes::setFONTpBOTOES(const QFont& v) { pBOTOES->setFont(v); }

void TDigSGbotoes::setTabelaDESTINObotoes(const QString& v) {
  SG->rSetTabelaDESTINO(v);
  rPosBOTOES();
}

void TDigSGbotoes::setTabelaDIGITE(const QString& v) {
  SG->rSetTabelaDIGITE(v);
  rPosBOTOES();
}

void TDigSGbotoes::setTabelaORIGEMbotoes(const QString& v) {
  SG->rSetTabelaORIGEM(v);
  rPosBOTOES();
}

void TDigSGbotoes::setTITULO(const QString& v) {
  TDigSGbase::setTITULO(v);
  rPosBOTOES();
}

// ---------------------------------------------------------------------------
// Buttons.

void TDigSGbotoes::sbClearClick() { SG->rClearROW(); }
void TDigSGbotoes::sbTudoPRAcimaClick() { SG->rMoveRowUP(); }
void TDigSGbotoes::sbTudoPRAbaixoClick() { SG->rMoveRowDOWN(); }
void TDigSGbotoes::sbGRUPOpraCIMAClick() { SG->rMoveBLOCOup(); }
void TDigSGbotoes::sbGRUPOpraBAIXOClick() { SG->rMoveBLOCOdown(); }
void TDigSGbotoes::sbCopiarClick() { SG->rPopROW(); }

void TDigSGbotoes::sbColarClick() {
  // The paste fires no row or column enter and exit hooks.
  SG->ExecEnterROW = SG->ExecEnterCOL = SG->ExecExitROW = SG->ExecExitCOL = false;
  SG->rPushROW();
  SG->rSortON();
  SG->ExecEnterROW = SG->ExecEnterCOL = SG->ExecExitROW = SG->ExecExitCOL = true;
}

void TDigSGbotoes::sbBotaoUSUARIO1Click() {
  if (BotaoUSUARIO1) BotaoUSUARIO1();
}

void TDigSGbotoes::sbCIFRAOClick() {
  if (ExecCIFRAOclick) ExecCIFRAOclick();
}

void TDigSGbotoes::sbPathFILEClick() {
  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("abrirarquivo");
  pedido.caption = QStringLiteral("Selecionar  arquivos");
  pedido.buttons = {QStringLiteral("Abrir"), QStringLiteral("Cancelar")};
  const platform::PromptAnswer r = platform::presenter().present(pedido, [pedido] {
    const QString f = QFileDialog::getOpenFileName(nullptr, pedido.caption);
    return f.isEmpty() ? platform::PromptAnswer{-1, {}, {}} : platform::PromptAnswer{0, f, {}};
  });
  if (r.button != 0 || r.text.isEmpty()) return;
  // The first empty row takes the file; a full grid drops it.
  SG->rSetROWnext(ArrayString{r.text});
}

void TDigSGbotoes::sbSAVEClick() {
  // The form's own work asks the right of what it writes; the list's write over the
  // form's record alters that record (a record on screen), else only adds.
  if (!ExecSAVEclick) {
    TEpcaBARRA* barra = rBarraDOcontrole(this);
    const bool altera = !barra || barra->rRegistroCARREGADO();
    if (!rDireitoDAescrita(this, altera ? EscritaREGISTRO::Altera : EscritaREGISTRO::Acrescenta)) return;
  }
  // A cell refused (a number that is no number, a date cell that holds no date) is told
  // before anything is asked, and nothing is written.
  if (!SG->rDigitadosPARAsalvar()) return;
  // The rows of a loaded record take the form's values of the fields their table has: a
  // value its entry refuses (a date that is no date) stops this save too, told.
  if (TEpcaBARRA* b = rBarraDOcontrole(this); b && !b->slot().IdentificadorUNIVERSAL.trimmed().isEmpty()) {
    const QString tabela = SG->rTabelaGRAVADA();
    const bool validos = rUTILvalidarCONTROLESdo(b->NOMEdoFORMULARIO, [&tabela](const RegInfoControls& e) {
      return e.Mask_Edit && !e.StringGRID && !e.Campo.trimmed().isEmpty() && rUTILcampoEXISTE(tabela, e.Campo);
    });
    if (!validos) return;
  }
  if (!rMenBIGsimNAO(
          QStringLiteral("ESSA  OPÇÃO  SALVA  APENAS  OS  ITENS  DA  LISTA  ABAIXO ( planilha ) .. CONFIRMA  "
                         "OS  DADOS  DIGITADOS ???")))
    return;
  // This save's own validity, not what an earlier validation left.
  ExitOKsys = true;
  SG->rExit();
  if (ExecSAVEclick) ExecSAVEclick();
  // The form's own work refused the list, or wrote it itself.
  if (!ExitOKsys || SG->Not_SAVE) return;
  // The rows go to the table only under the record the form's own edit bar holds,
  // with that bar's slot and the form's values published as a save by the bar does.
  TEpcaBARRA* barra = rBarraDOcontrole(this);
  const bool comREGISTRO =
      barra && !barra->slot().IdentificadorUNIVERSAL.trimmed().isEmpty() && !barra->slot().TABELAsCADASTRO.isEmpty();
  if (!comREGISTRO) {
    SG->rGravarAutoSAVE();
    return;
  }
  const QString formulario = barra->NOMEdoFORMULARIO;
  EPCAatualSYS = barra->NUM_EPCA;
  CamposSYS.clear();
  for (const RegInfoControls& e : std::as_const(RICsys))
    if (rUTILigual(e.Formulario, formulario) && !e.Campo.isEmpty()) CamposSYS << e.Campo;
  rUTILvaloresCONTROLES(formulario, barra->slot().TABELAsCADASTRO.first(), CamposSYS, ConteudosSYS);
  // Written only over what the form loaded, all of it or none; the rows just written
  // are this workstation's own, which the record's save does not take for another's.
  barra->rGravarNOregistro({SG->TabelaDESTINO}, [this] {
    if (!fV2) return false;
    fV2->GravacaoOK = true;
    SG->rSAVE();
    return fV2->GravacaoOK;
  });
}
