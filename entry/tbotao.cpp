/*
 * Prepares and runs one lookup pop-up that all lookup buttons share. A click goes through
 * BotaoClick to rInicializacao, which hides the parts left from the previous use, fills and shows
 * those the button's TIPOdaCONSULTA asks for, places the window by the entry's frame and copies
 * the button's selection routines into it. From then on TfrmBOTAO works alone: dispor arranges
 * whatever parts are flagged visible, and the search, filter and movement buttons act on dbgBOTAO.
 * Because the pop-up is reused, a setting made for one kind of lookup has to be undone or
 * overwritten for the next.
 */
#include "entry/tbotao.h"

#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/texttools.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "entry/barra/filtromescbs.h"
#include "entry/barra/navegacaogrid.h"
#include "entry/barra/edicaomaiuscula.h"
#include "entry/barra/tdbg.h"
#include "entry/estado.h"
#include "entry/tme.h"
#include "entry/grade/tsg.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>

namespace {

constexpr int LadoBOTAO = 22;
constexpr int AlturaLINHA = 23;
// Four buttons at a pitch of 24 after a margin of 2 give 2 + 4 * 24 = 98, so the search fields
// start just right of the block. The pitch is written out where the buttons are placed, so the two
// must change together.
constexpr int EsquerdaPARES = 98;  // the button block: two rows of four buttons
// Two rows of 23 plus 4 make 50, which holds the second row of fields: it starts at 25 and ends at
// 48.
constexpr int AlturaBOTOES = 2 * AlturaLINHA + 4;
constexpr int AlturaMINIMA = 244;

// A QPointer turns null when the widget is destroyed, so frmBOTAO() makes a new pop-up then
// instead of returning a dangling pointer.
QPointer<TfrmBOTAO>& compartilhado() { return EntradaESTADO.frmBOTAO; }

// The screen the widget is on, else the primary one, else an assumed 1024 x 768, so the caller has
// a size to place the pop-up by.
QRect areaTELA(const QWidget* w) {
  const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

// The product is cut down to a whole number: a line spacing of 15 with N = 1.1 gives 16.5 and
// returns 16.
qint32 rLinhasFONTE(const QFont& Fonte, double N) { return qint32(QFontMetrics(Fonte).lineSpacing() * N); }

QString rSemWHEREorigem(const QString& Origem) {
  // The lazy match stops before the blanks that lead to ORDER BY, or at the end of the text, so
  // the sort order survives: "select * from T where A = 1 order by B" becomes "select * from T
  // order by B". The dot also matches line breaks, so a clause spread over lines is taken whole.
  static const QRegularExpression where(
      QStringLiteral("\\s+where\\s.*?(?=\\s+order\\s+by\\s|$)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  QString t = Origem;
  return t.remove(where);
}

TfrmBOTAO* frmBOTAO() {
  if (!compartilhado()) {
    compartilhado() = new TfrmBOTAO;
    // The pop-up is created without a parent that would destroy it, so its deletion is tied to the
    // application's quit signal.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, compartilhado().data(), &QObject::deleteLater);
  }
  return compartilhado();
}

// ---------------------------------------------------------------------------
// TBotao

TBotao::TBotao(QWidget* AOwner) : QToolButton(AOwner) {
  setObjectName(QStringLiteral("Botao"));
  setText(QStringLiteral("..."));
  setFixedSize(LadoBOTAO, LadoBOTAO);
  // Without a focus policy the click itself does not take the keyboard focus from the entry.
  setFocusPolicy(Qt::NoFocus);
  // Makes the pop-up along with the first button, so the first click finds it built.
  frmBOTAO();
  connect(this, &QToolButton::clicked, this, [this] { BotaoClick(); });
}

TBotao::~TBotao() = default;

void TBotao::BotaoClick() {
  // Content and geometry are set before the window is shown. It must also be activated afterwards,
  // since losing activation is what closes it.
  rInicializacao();
  TfrmBOTAO* f = frmBOTAO();
  f->show();
  f->raise();
  f->activateWindow();
}

void TBotao::rInicializacao() {
  TfrmBOTAO* f = frmBOTAO();
  TDBG* g = f->dbgBOTAO;
  if (!slParamPESQUISA.isEmpty()) {
    rUTILvaloresPARAMETROs(slParamPESQUISA, g->ParamORIGEM);
    if (g->ParamORIGEM.isEmpty()) g->ParamORIGEM = {QStringLiteral("VAZIO")};
  }
  // Everything is switched off first and each lookup kind turns on only its own parts. Skipping
  // this would leave the previous button's parts visible, and dispor would give them room.
  for (QWidget* w : {f->pBOTOES, static_cast<QWidget*>(g), static_cast<QWidget*>(f->sgBOTAO),
                     static_cast<QWidget*>(f->mcCalendario), static_cast<QWidget*>(f->DBGp2)}) {
    w->hide();
    w->setEnabled(false);
  }
  // The frame registered for the entry is preferred; without a valid slot or a live frame, the
  // button's parent serves as the anchor.
  QWidget* frame = NumRIC >= 0 && NumRIC < RICsys.size() ? RICsys[NumRIC].Frame.como<QWidget>() : nullptr;
  if (!frame) frame = parentWidget();
  if (!frame) return;
  const QPoint xy = frame->mapToGlobal(QPoint(0, 0));
  const QRect tela = areaTELA(frame);
  int esquerda = f->x(), W = f->width(), altura = f->height();
  switch (LARGURAfrmBOTAO) {
  case LarguraFORM: {
    const QWidget* form = frame->window();
    // Leaves 7 pixels free on each side: a form at x = 100 and 800 wide gives a pop-up at 107 that
    // is 786 wide.
    esquerda = form->mapToGlobal(QPoint(0, 0)).x() + 7;
    W = form->width() - 14;
    break;
  }
  case LarguraFRAME:
    esquerda = xy.x();
    W = frame->width();
    break;
  case LarguraSCREEN: W = tela.width() - 14; break;
  }
  // The parts are laid out for the width the pop-up will have.
  f->resize(W, std::max(altura, AlturaMINIMA));

  // Points a grid at an origin and shows it. The old query is closed before anything changes, and
  // the parameters are in place before the origin is set. They are read from the main grid even
  // when d is the second one, so in the two-grid lookup the main grid has to be filled first.
  auto mostrarGRADE = [&](TDBG* d, const QString& Origem) {
    d->setFixedWidth(W);
    if (d->QueryORIGEM) d->QueryORIGEM->rClose();
    ArrayString valores = g->ParamORIGEM;
    bool algum = false;
    for (const QString& v : std::as_const(valores))
      if (!v.isEmpty()) algum = true;
    // A list holding only blank values is replaced by the single value "VAZIO", as an empty list
    // was above.
    if (!algum) valores = {QStringLiteral("VAZIO")};
    QString origem = Origem;
    // An origin that mentions meDIGITADO takes the text typed in MEpesquisa as its only parameter.
    // With nothing typed the WHERE clause is removed instead, so the list is not narrowed by it.
    if (origem.contains(QStringLiteral("meDIGITADO"), Qt::CaseInsensitive)) {
      const QString digitado = MEpesquisa ? MEpesquisa->text() : QString();
      if (rUTILisEMPTY(digitado))
        origem = rSemWHEREorigem(origem);
      else
        valores = {digitado};
    }
    d->ParamORIGEM = valores;
    d->rSetTabelaORIGEM(origem);
    d->TamCOLUNAs = TamCOLUNAs;
    d->rSetCamposDBG(CamposGRID);
    d->setEnabled(true);
    d->show();
  };

  const QFont fonteGRADE = g->font();
  switch (TIPOdaCONSULTA) {
  case GRIDstringDB:
    altura = rLinhasFONTE(fonteGRADE, 9) + rLinhasFONTE(f->sgBOTAO->font(), 3);
    // A fixed height also becomes the widget's maximum height, which dispor reads back as the
    // height of the strip at the bottom.
    f->sgBOTAO->setFixedHeight(rLinhasFONTE(f->sgBOTAO->font(), 3));
    mostrarGRADE(g, TabelaORIGEM);
    if (!TabelaORIGEMp2.isEmpty()) mostrarGRADE(f->DBGp2, TabelaORIGEMp2);
    break;
  case GRIDdb:
    altura = rLinhasFONTE(fonteGRADE, 9);
    mostrarGRADE(g, TabelaORIGEM);
    break;
  case GRIDstring: {
    altura = 220;
    TSG* sg = f->sgBOTAO;
    // Lifts the fixed height that the GRIDstringDB case puts on this same widget; otherwise the
    // grid would stay three lines tall here.
    sg->setMinimumHeight(0);
    sg->setMaximumHeight(QWIDGETSIZE_MAX);
    sg->setColCount(qint32(CamposGRID.size()) + 1);
    sg->rExibirTITULOcoluna(true);
    sg->rExibirNUMEROlinha(EXIBIRnumeroLINHA);
    sg->rSetInfoDIGITEcols(CamposGRID);
    // At least nine rows are kept: 4 rows of content give 9, and 12 give 12.
    sg->rSetQuantidadeLINHAS(std::max<qint32>(9, qint32(ConteudoSG.size())));
    sg->rSet(ConteudoSG);
    sg->setEnabled(true);
    sg->show();
    break;
  }
  case GRIDdbPESQ: {
    altura = rLinhasFONTE(fonteGRADE, 9) + AlturaBOTOES;
    f->pBOTOES->setEnabled(true);
    f->pBOTOES->show();
    // P is the width of each search pair when two stand side by side. With W = 400 it is 302 / 2 -
    // 8 = 143, so the second pair starts at 98 + 143 + 4 = 245. With W = 280 it is 91 - 8 = 83,
    // below 90, so a single pair takes 2 * 83 + 4 = 170 and the second is hidden.
    const int P = int(std::trunc((W - 98) / 2.0)) - 8;
    const bool dois = P >= 90;
    const int largura = dois ? P : 2 * P + 4;
    f->cbUM->setGeometry(EsquerdaPARES, 2, largura, AlturaLINHA);
    f->meUM->setGeometry(EsquerdaPARES, 2 + AlturaLINHA, largura, AlturaLINHA);
    const int x2 = EsquerdaPARES + largura + 4;
    f->cbDOIS->setGeometry(x2, 2, largura, AlturaLINHA);
    f->meDOIS->setGeometry(x2, 2 + AlturaLINHA, largura, AlturaLINHA);
    for (QWidget* w : {static_cast<QWidget*>(f->cbDOIS), static_cast<QWidget*>(f->meDOIS)}) {
      w->setVisible(dois);
      w->setEnabled(dois);
    }
    // The grid is set up before the column labels are read from its AInfoField, so that they
    // belong to this lookup and not to the previous one.
    mostrarGRADE(g, TabelaORIGEM);
    ArrayString labels;
    rUTILlabelsCAMPOs2(g->AInfoField, labels);
    for (QComboBox* c : {f->cbUM, f->cbDOIS}) {
      // Refilling a box loses its choice, so the column chosen before is selected again if the new
      // list still has it.
      const QString antes = c->currentText();
      c->clear();
      c->addItems(labels);
      if (labels.contains(antes)) c->setCurrentText(antes);
    }
    break;
  }
  case CALENDARIO: {
    // The calendar ignores the width chosen above. The height of 163 is raised to AlturaMINIMA
    // further down, and for that reason the calendar is sized from AlturaMINIMA. It is placed here
    // because dispor does not move it.
    W = 200;
    altura = 163;
    const QString texto = NumRIC >= 0 && NumRIC < RICsys.size() && RICsys[NumRIC].Mask_Edit
                              ? qobject_cast<QLineEdit*>(RICsys[NumRIC].Mask_Edit.data())->text()
                              : QString();
    f->mcCalendario->setGeometry(5, 5, W - 10, AlturaMINIMA - 10);
    f->mcCalendario->setSelectedDate(dtToQDate(rUTILstrToDATE(rUTILdataTEXTOouHOJE(texto))));
    f->mcCalendario->setEnabled(true);
    f->mcCalendario->show();
    f->mcCalendario->update();
    break;
  }
  }
  // Placing: inside the screen, under the entry, or above it when there is no room below.
  // The least height counts already here: a pop-up moved up by less would cover the entry.
  altura = std::max(altura, AlturaMINIMA);
  // A pop-up that would pass the right edge is moved to end where the frame begins. That can fall
  // off the left side, so the position is limited to 1 below: a frame at 900 with W = 1000 gives
  // -100, then 1.
  if (tela.width() < rUTILlarguraTEXTO(fonteGRADE, 1) * 1.1 + esquerda + W) esquerda = xy.x() - W;
  int topo = xy.y() + frame->height();
  // With a screen 768 high, a line spacing of 15 and an entry from 577 to 600, 16 + 600 + 244 =
  // 860 does not fit, so the pop-up goes to 577 - 244 = 333.
  if (tela.height() < rLinhasFONTE(fonteGRADE, 1.1) + topo + altura) topo = xy.y() - altura;
  f->rDATEclick = rDATEclick;
  f->rDBGclick = rDBGclick;
  f->rSGclick = rSGclick;
  esquerda = std::max(esquerda, 1);
  f->setGeometry(esquerda, topo, W, altura);
  // Called directly because setGeometry is not enough: Qt holds the resize event back while the
  // window is hidden and sends none when the size is unchanged, though the visible parts may
  // differ.
  f->dispor();
}

// ---------------------------------------------------------------------------
// TfrmBOTAO

TfrmBOTAO::TfrmBOTAO(QWidget* Pai) : QWidget(Pai, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmBOTAO"));
  pBOTAO = new QFrame(this);
  static_cast<QFrame*>(pBOTAO)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  static_cast<QFrame*>(pBOTAO)->setLineWidth(2);
  pBOTAO->setObjectName(QStringLiteral("pBOTAO"));
  pBOTOES = new QWidget(pBOTAO);
  pBOTOES->setObjectName(QStringLiteral("pBOTOES"));
  auto botao = [this](const QString& Nome, const QString& Dica, const QString& Texto, int n) {
    auto* b = new QToolButton(pBOTOES);
    b->setObjectName(Nome);
    b->setToolTip(Dica);
    // The search grid's pictures, by button name (the caption when there is none).
    static const QHash<QString, QString> imagens{{QStringLiteral("sbBusca"), QStringLiteral("iCONSULTAR")},
                                                 {QStringLiteral("sbFiltro"), QStringLiteral("iGRID")},
                                                 {QStringLiteral("sbAtualizar"), QStringLiteral("iATUALIZAR")},
                                                 {QStringLiteral("sbSelect"), QStringLiteral("iCHECK")},
                                                 {QStringLiteral("sbTopRecord"), QStringLiteral("iTopRECORD")},
                                                 {QStringLiteral("sbPriorRecord"), QStringLiteral("iPriorRECORD")},
                                                 {QStringLiteral("sbNextRecord"), QStringLiteral("iNextRECORD")},
                                                 {QStringLiteral("sbLastRecord"), QStringLiteral("iLastRECORD")}};
    const QPixmap p = frmSuporte ? frmSuporte->Imagem(imagens.value(Nome)) : QPixmap();
    if (!p.isNull()) {
      b->setIcon(QIcon(p));
      b->setIconSize(QSize(LadoBOTAO - 4, LadoBOTAO - 4));
    } else {
      b->setText(Texto);
    }
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    // The number n gives the column by its remainder and the row by its quotient: n = 5 is column
    // 1 of row 1, at x = 26 and y = 25.
    b->setGeometry(2 + (n % 4) * 24, 2 + (n / 4) * AlturaLINHA, LadoBOTAO, LadoBOTAO);
    return b;
  };
  sbBusca = botao(QStringLiteral("sbBusca"), QStringLiteral("Busca  rápida ( pesquisa )"), QStringLiteral("?"), 0);
  sbFiltro =
      botao(QStringLiteral("sbFiltro"), QStringLiteral("Filtra  a  informação  digitada"), QStringLiteral("F"), 1);
  sbAtualizar =
      botao(QStringLiteral("sbAtualizar"), QStringLiteral("Atualizar  as  informações"), QStringLiteral("A"), 2);
  sbSelect = botao(QStringLiteral("sbSelect"), QStringLiteral("Selecionar ( exibir  em  tela  cheia )"),
                   QStringLiteral("S"), 3);
  sbTopRecord = botao(QStringLiteral("sbTopRecord"), QStringLiteral("Primeiro / Topo"), QStringLiteral("|<"), 4);
  sbPriorRecord = botao(QStringLiteral("sbPriorRecord"), QStringLiteral("Subir / Anterior"), QStringLiteral("<"), 5);
  sbNextRecord = botao(QStringLiteral("sbNextRecord"), QStringLiteral("Descer / Próximo"), QStringLiteral(">"), 6);
  sbLastRecord = botao(QStringLiteral("sbLastRecord"), QStringLiteral("Ultimo / Fim"), QStringLiteral(">|"), 7);
  // Supplies the four search widgets, null until now, so it must run before the event filters and
  // the pair list that use them.
  rCriarPARESbusca(pBOTOES, cbUM, meUM, cbDOIS, meDOIS);
  for (QLineEdit* e : {meUM, meDOIS}) e->installEventFilter(this);
  MEsCBs = {TMEsComboBOXs{cbUM, meUM}, TMEsComboBOXs{cbDOIS, meDOIS}};

  dbgBOTAO = new TDBG(pBOTAO);
  dbgBOTAO->setObjectName(QStringLiteral("dbgBOTAO"));
  DBGp2 = new TDBG(pBOTAO);
  DBGp2->setObjectName(QStringLiteral("DBGp2"));
  sgBOTAO = new TSG(pBOTAO);
  sgBOTAO->setObjectName(QStringLiteral("sgBOTAO"));
  sgBOTAO->setRowCount(3);
  sgBOTAO->setFixedRows(0);
  mcCalendario = new QCalendarWidget(pBOTAO);
  mcCalendario->setObjectName(QStringLiteral("mcCalendario"));
  // The pop-up is narrow: one letter per week day keeps every column readable.
  mcCalendario->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);

  // These handlers are connected once but read the routine when the event comes, so they follow
  // whichever button was prepared last. A button that gave no routine makes the double click do
  // nothing.
  dbgBOTAO->DUPLOclickTPM = TIPOprocedureMETHOD(this, [this] {
    if (rDBGclick) rDBGclick(dbgBOTAO);
  });
  DBGp2->DUPLOclickTPM = TIPOprocedureMETHOD(this, [this] {
    if (rDBGclick) rDBGclick(DBGp2);
  });
  sgBOTAO->AExecDBLclick << TIPOprocedureMETHOD(this, [this] {
    if (rSGclick) rSGclick(sgBOTAO);
  });
  connect(mcCalendario, &QCalendarWidget::activated, this, [this] {
    if (rDATEclick) rDATEclick(mcCalendario);
  });
  connect(sbBusca, &QToolButton::clicked, this, [this] { sbBuscaClick(); });
  connect(sbFiltro, &QToolButton::clicked, this, [this] { sbFiltroClick(); });
  connect(sbTopRecord, &QToolButton::clicked, this, [this] { sbTopRecordClick(); });
  connect(sbLastRecord, &QToolButton::clicked, this, [this] { sbLastRecordClick(); });
  connect(sbPriorRecord, &QToolButton::clicked, this, [this] { sbPriorRecordClick(); });
  connect(sbNextRecord, &QToolButton::clicked, this, [this] { sbNextRecordClick(); });
  connect(sbAtualizar, &QToolButton::clicked, this, [this] { sbAtualizarClick(); });
  connect(sbSelect, &QToolButton::clicked, this, [this] { sbSelectClick(); });
  resize(400, AlturaMINIMA);
}

void TfrmBOTAO::resizeEvent(QResizeEvent* Evento) {
  QWidget::resizeEvent(Evento);
  dispor();
}

// Shares out the area inside the 2-pixel border by moving two edges towards each other: the search
// bar takes from the top, the string grid and the second grid from the bottom, and the main grid
// gets what is left. At a height of 244 the edges start at 2 and 242; with the search bar the main
// grid runs from 52 to 242. isVisibleTo tells what would show once the pop-up opens, so this also
// works while it is still hidden.
void TfrmBOTAO::dispor() {
  pBOTAO->setGeometry(rect());
  const QRect r = rect().adjusted(2, 2, -2, -2);
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to make fundo the first
  // row outside it.
  int topo = r.top(), fundo = r.bottom() + 1;
  if (pBOTOES->isVisibleTo(this)) {
    pBOTOES->setGeometry(r.left(), topo, r.width(), AlturaBOTOES);
    topo += AlturaBOTOES;
  }
  if (sgBOTAO->isVisibleTo(this)) {
    if (dbgBOTAO->isVisibleTo(this)) {
      // A maximum below QWIDGETSIZE_MAX means a height was fixed for the strip; otherwise 60 is
      // used.
      const int h = sgBOTAO->maximumHeight() < QWIDGETSIZE_MAX ? sgBOTAO->maximumHeight() : 60;
      sgBOTAO->setGeometry(r.left(), fundo - h, r.width(), h);
      fundo -= h;
    } else {
      sgBOTAO->setGeometry(r.left(), topo, r.width(), fundo - topo);
    }
  }
  if (DBGp2->isVisibleTo(this)) {
    const int h = (fundo - topo) / 2;
    // mostrarGRADE fixed the width to the whole pop-up. The limits are released so that the grid
    // can take the narrower width inside the border.
    DBGp2->setMinimumWidth(0);
    DBGp2->setMaximumWidth(QWIDGETSIZE_MAX);
    DBGp2->setGeometry(r.left(), fundo - h, r.width(), h);
    fundo -= h;
  }
  if (dbgBOTAO->isVisibleTo(this)) {
    dbgBOTAO->setMinimumWidth(0);
    dbgBOTAO->setMaximumWidth(QWIDGETSIZE_MAX);
    dbgBOTAO->setGeometry(r.left(), topo, r.width(), std::max(0, fundo - topo));
  }
}

// Closing only hides the window, as it is not set to be deleted on close, so the same object
// serves the next click.
bool TfrmBOTAO::event(QEvent* Evento) {
  // The pop-up lives only while it has the focus.
  if (Evento->type() == QEvent::WindowDeactivate && isVisible()) close();
  return QWidget::event(Evento);
}

bool TfrmBOTAO::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::KeyPress && (Objeto == meUM || Objeto == meDOIS)) {
    const auto* k = static_cast<QKeyEvent*>(Evento);
    // Enter in either search field applies the filter, and returning true keeps the key from
    // reaching the field.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      sbFiltroClick();
      return true;
    }
  }
  return QWidget::eventFilter(Objeto, Evento);
}

void TfrmBOTAO::mostrarDADOS() {
  dbgBOTAO->viewport()->update();
  dbgBOTAO->setFocus();
}

void TfrmBOTAO::sbBuscaClick() {
  try {
    // When the search reports no success the focus returns to the first field for another try.
    // Every other outcome, an exception included, goes on to the grid.
    if (!rBuscaMEsCBs(MEsCBs, dbgBOTAO)) {
      meUM->setFocus();
      return;
    }
  } catch (const std::exception&) {
  }
  mostrarDADOS();
}

void TfrmBOTAO::sbFiltroClick() {
  // The typed values are formatted against the grid's columns first, and a refusal leaves before
  // any filter is added.
  if (!rFormatarMEsCBs(MEsCBs, dbgBOTAO->AInfoField)) return;
  QString where;
  ArrayString parametros;
  rWhereMEsCBs(MEsCBs, dbgBOTAO->AInfoField, where, parametros);
  // The condition and its parameters are built by the same call and belong together, so they are
  // handed over as a pair.
  dbgBOTAO->rAddWHERE(where, parametros);
  mostrarDADOS();
}

// The first and last buttons ask the query for a page, while the previous and next buttons below
// go through the row helpers.
void TfrmBOTAO::sbTopRecordClick() { dbgBOTAO->rGetPAGINAquery(dbgFIRST); }
void TfrmBOTAO::sbLastRecordClick() { dbgBOTAO->rGetPAGINAquery(dbgLAST); }

void TfrmBOTAO::sbPriorRecordClick() { rLinhaANTERIORdbg(dbgBOTAO); }
void TfrmBOTAO::sbNextRecordClick() { rLinhaPROXIMAdbg(dbgBOTAO); }

void TfrmBOTAO::sbAtualizarClick() {
  // The grid goes back to its origin and the typed texts are cleared with it, so the fields do not
  // show a filter no longer applied. The columns chosen in the boxes stay.
  dbgBOTAO->rRestauraORIGEM();
  dbgBOTAO->rMASCARAs();
  meUM->clear();
  meDOIS->clear();
}

void TfrmBOTAO::sbSelectClick() {
  // Runs the same routine as a double click on the main grid.
  if (rDBGclick) rDBGclick(dbgBOTAO);
}
