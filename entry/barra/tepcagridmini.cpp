/*
 * Builds a compact search-grid frame: a strip of tool buttons and two field/value search pairs
 * above a data grid. The constructor makes the child widgets, but the table is bound later, from
 * the first resize or show that finds the grid's fields set and the system running. From then on
 * the buttons, the Enter key and the search pairs act on the one grid and its query, whose where,
 * order and parameters the report reuses. A double click hands the current row to a string grid,
 * to the form's controls or to the edit bar, and the navigation methods hand the new row to the
 * bar after each move.
 */
#include "entry/barra/tepcagridmini.h"

#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/lists.h"
#include "ui/caixas/senhaoperacao.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/barra/filtromescbs.h"
#include "entry/barra/navegacaogrid.h"
#include "entry/barra/edicaomaiuscula.h"
#include "entry/barra/relatoriogrid.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/teclas.h"
#include "entry/grade/tsg.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace M = EpcaGRIDmini;

namespace {

constexpr int LadoBOTAO = 22;
constexpr int AlturaLINHA = 23;
// 22 + 6 gives a strip 28 high: buttons placed at y = 3 keep an equal margin above and below if
// they are LadoBOTAO high.
constexpr int AlturaPAINEL = LadoBOTAO + 6;
const QString IdentificadorUNIVERSAL = QStringLiteral("IdentificadorUNIVERSAL");

// The mask is the button's enum position shifted into 32 bits, so TBotoesPG values must stay below
// 32.
constexpr quint32 bit(M::TBotoesPG b) { return quint32(1) << b; }

}  // namespace

QToolButton* TEpcaGRIDmini::novoBOTAO(const QString& Nome, const QString& Dica, const QString& Imagem,
                                      const QString& Texto) {
  return rBotaoGRADE(pBOTOES, Nome, Dica, Imagem, Texto);
}

// The order of the steps matters: rSetVerBOTOES at the end moves every button and goes on to
// rLayoutBUSCA, which indexes MEsCBs, so the buttons, the grid and both search pairs must exist by
// then.
TEpcaGRIDmini::TEpcaGRIDmini(QWidget* Pai) : QFrame(Pai) {
  setFrameShape(QFrame::NoFrame);
  bMARGEM = new QWidget(this);
  bMARGEM->setObjectName(QStringLiteral("bMARGEM"));
  pBOTOES = new QFrame(this);
  pBOTOES->setObjectName(QStringLiteral("pBOTOES"));
  DBG = new TDBG(this);
  DBG->setObjectName(QStringLiteral("DBG"));
  sbSelect = novoBOTAO(QStringLiteral("sbSelect"), QStringLiteral("Selecionar ( exibir  em  tela  cheia )"),
                       QStringLiteral("iCHECK"), QStringLiteral("S"));
  sbTopRecord = novoBOTAO(QStringLiteral("sbTopRecord"), QStringLiteral("Primeiro / Topo"),
                          QStringLiteral("iTopRECORD"), QStringLiteral("|<"));
  sbLastRecord = novoBOTAO(QStringLiteral("sbLastRecord"), QStringLiteral("Ultimo / Fim"),
                           QStringLiteral("iLastRECORD"), QStringLiteral(">|"));
  sbPriorRecord = novoBOTAO(QStringLiteral("sbPriorRecord"), QStringLiteral("Subir / Anterior"),
                            QStringLiteral("iPriorRECORD"), QStringLiteral("<"));
  sbNextRecord = novoBOTAO(QStringLiteral("sbNextRecord"), QStringLiteral("Descer / Próximo"),
                           QStringLiteral("iNextRECORD"), QStringLiteral(">"));
  sbDeAaZ = novoBOTAO(QStringLiteral("sbDeAaZ"), QStringLiteral("Ordem  CRESCENTE"), {}, QStringLiteral("AZ"));
  sbFiltro = novoBOTAO(QStringLiteral("sbFiltro"), QStringLiteral("Filtra  a  informação  digitada"),
                       QStringLiteral("iGRID"), QStringLiteral("F"));
  sbBusca = novoBOTAO(QStringLiteral("sbBusca"), QStringLiteral("Busca  rápida"), QStringLiteral("iCONSULTAR"),
                      QStringLiteral("?"));
  sbDeZaA = novoBOTAO(QStringLiteral("sbDeZaA"), QStringLiteral("Ordem  decrescente"), {}, QStringLiteral("ZA"));
  sbExcluir = novoBOTAO(QStringLiteral("sbExcluir"), QStringLiteral("Excluir  o  registro  atual .."),
                        QStringLiteral("iEXCLUIR"), QStringLiteral("X"));
  sbAtualizar = novoBOTAO(QStringLiteral("sbAtualizar"), QStringLiteral("Atualizar  as  informações"),
                          QStringLiteral("iATUALIZAR"), QStringLiteral("A"));
  sbITENs =
      novoBOTAO(QStringLiteral("sbITENs"),
                QStringLiteral("Carregar  os  itens  do  produto ( itens  da  cesta  basica  arroz / feijão  etc )"),
                {}, QStringLiteral("i"));
  sbTABELAs = novoBOTAO(QStringLiteral("sbTABELAs"),
                        QStringLiteral("Troca / muda / altera  a  tabela  de  dados ( exemplo:  nota fiscal / nota "
                                       "digitada / nota diversas )"),
                        {}, QStringLiteral("T"));
  // Neither order button shows until the grid reports an ordering through ExecOrderBY, which
  // rInicializacao sets.
  sbDeAaZ->hide();
  sbDeZaA->hide();
  rCriarPARESbusca(pBOTOES, cbUM, meUM, cbDOIS, meDOIS);
  // The filter lets Enter in either edit run the filter without a click; see eventFilter.
  for (QLineEdit* e : {meUM, meDOIS}) e->installEventFilter(this);

  connect(sbBusca, &QToolButton::clicked, this, [this] { sbBuscaClick(); });
  connect(sbFiltro, &QToolButton::clicked, this, [this] { sbFiltroClick(); });
  connect(sbExcluir, &QToolButton::clicked, this, [this] { sbExcluirClick(); });
  connect(sbTopRecord, &QToolButton::clicked, this, [this] { sbTopRecordClick(); });
  connect(sbLastRecord, &QToolButton::clicked, this, [this] { sbLastRecordClick(); });
  connect(sbPriorRecord, &QToolButton::clicked, this, [this] { sbPriorRecordClick(); });
  connect(sbNextRecord, &QToolButton::clicked, this, [this] { sbNextRecordClick(); });
  connect(sbAtualizar, &QToolButton::clicked, this, [this] { sbAtualizarClick(); });
  connect(sbSelect, &QToolButton::clicked, this, [this] { sbSelectClick(); });
  connect(sbITENs, &QToolButton::clicked, this, [this] { sbITENsClick(); });
  connect(sbTABELAs, &QToolButton::clicked, this, [this] { sbTABELAsClick(); });
  connect(sbDeAaZ, &QToolButton::clicked, this, [this] { sbDeAaZClick(); });
  connect(sbDeZaA, &QToolButton::clicked, this, [this] { sbDeZaAClick(); });

  DBG->DUPLOclickTPM = TIPOprocedureMETHOD(this, [this] { rDuploCLICK(); });
  DBG->ExecENTERnewSERVER = TIPOprocedureMETHOD(this, [this] { rRefreshATUALIZAR(); });
  MEsCBs = {TMEsComboBOXs{cbUM, meUM}, TMEsComboBOXs{cbDOIS, meDOIS}};
  // The menu option current while the frame is being built is kept, as the global may have moved
  // on by the time a right or a password is checked.
  NUM_MENU = MenuATUALsys;
  // A cell typed into changes the row.
  DBG->OpcaoESCRITA = [this] { return NUM_MENU; };
  relatorioPesqGRID = rNovoRELATORIOgrid(this);
  if (relatorioPesqGRID && relatorioPesqGRID->rControle()) {
    // The report object's own control is kept out of sight and disabled; the report is reached
    // through relatorio.
    relatorioPesqGRID->rControle()->hide();
    relatorioPesqGRID->rControle()->setEnabled(false);
    relatorioPesqGRID->rSetPaisagem(true);
  }
  resize(400, 200);
  rSetVerBOTOES(VerBOTOES);
}

TEpcaGRIDmini::~TEpcaGRIDmini() = default;

// Only the text is stored. rInicializacao parses it and gives it to the grid, so set it before the
// frame is bound.
void TEpcaGRIDmini::setTabelaORIGEM(const QString& v) { origemTEXTO_ = v; }

// ---------------------------------------------------------------------------
// Binding and layout

void TEpcaGRIDmini::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  FrameResize();
}

void TEpcaGRIDmini::showEvent(QShowEvent* Evento) {
  QFrame::showEvent(Evento);
  FrameResize();
}

// Runs on every resize and show, so it must bear repetition. ExecOrderBY doubles as the mark of a
// bound grid: rInicializacao sets it only once the table is known to exist, so a frame whose table
// is missing tries again at the next resize or show, while a bound one is not bound twice.
void TEpcaGRIDmini::FrameResize() {
  pBOTOES->setGeometry(0, 0, width(), AlturaPAINEL);
  // The clamp keeps the grid's height from going negative when the frame is lower than the 28
  // pixels of the strip.
  DBG->setGeometry(0, AlturaPAINEL, width(), std::max(0, height() - AlturaPAINEL));
  if (relatorioPesqGRID && !relatorioPesqGRID->rCAMPOS().isEmpty())
    rLayoutBUSCA();
  else if (!DBG->CamposDBG.isEmpty() && IniciouSYS == SistemaRODANDO && !DBG->ExecOrderBY)
    rInicializacao();
  IsRESIZE = true;
}

void TEpcaGRIDmini::rInicializacao() {
  // A frame over a table the server lacks stays unbound: no rows, labels or report fields.
  TTs* ts = nullptr;  // made by the data module, which owns it
  const QString tabela = rLerORIGEMdbg(origemTEXTO_).Tabela;
  if (!fV1 || tabela.isEmpty() || !fV1->rTabelaJAexiste(ts, tabela)) return;
  if (!Parametros.isEmpty()) rUTILvaloresPARAMETROs(Parametros, DBG->ParamORIGEM);
  DBG->rSetTabelaORIGEM(origemTEXTO_);
  DBG->rSetCamposDBG(DBG->CamposDBG);
  // After an ascending order the button for descending is offered, and the other way round, so at
  // most one of the two shows. Setting this hook also tells FrameResize and rSetVerBOTOES that the
  // grid is bound.
  DBG->ExecOrderBY = [this](bool Crecente) {
    sbDeAaZ->setVisible(!Crecente);
    sbDeZaA->setVisible(Crecente);
  };
  // Has to follow rSetCamposDBG, since the combo labels are taken from the grid's field
  // information.
  rLayoutBUSCA();
  if (relatorioPesqGRID) {
    relatorioPesqGRID->rSetCAMPOS(DBG->CamposDBG);
    // The first field goes in as a list of one, closed by a semicolon: a first field "Codigo"
    // gives "Codigo;". A grid with no fields gives an empty text.
    relatorioPesqGRID->rSetSemTOTAL(DBG->AInfoField.isEmpty() ? QString()
                                                              : DBG->AInfoField.first().Campo + QLatin1Char(';'));
  }
  ligarBARRA();
  // Whether there is an items hook is judged only here: before binding, rSetVerBOTOES shows the
  // button on its bit alone, because the form may still set the hook.
  if (!DBG->ITENSclickTPM) {
    sbITENs->hide();
    sbITENs->setEnabled(false);
  }
}

// Lays out the strip from a mask of bits. The order of the list is the order on screen, left to
// right, and a hidden button takes no room: with buttons 22 wide the shown ones stand at x = 2,
// 29, 56 and so on. UltimoBOTAO ends as the last one shown, or null if none is, and rLayoutBUSCA
// starts from it.
void TEpcaGRIDmini::rSetVerBOTOES(quint32 Value) {
  VerBOTOES = Value;
  const QList<QPair<QToolButton*, M::TBotoesPG>> ordem{
      {sbBusca, M::verBusca},           {sbFiltro, M::verFiltro},
      {sbTopRecord, M::verTopRecord},   {sbPriorRecord, M::verPriorRecord},
      {sbLastRecord, M::verLastRecord}, {sbNextRecord, M::verNextRecord},
      {sbSelect, M::verSelect},         {sbAtualizar, M::verAtualizar},
      {sbTABELAs, M::verTABELAs},       {sbITENs, M::verITENs},
      {sbExcluir, M::verExcluir}};
  int posicao = 2;
  UltimoBOTAO = nullptr;
  for (const auto& [b, n] : ordem) {
    // A grid without an items hook never shows its items button.
    const bool ver = (VerBOTOES & bit(n)) && (n != M::verITENs || !DBG->ExecOrderBY || DBG->ITENSclickTPM);
    b->setVisible(ver);
    b->setEnabled(ver);
    if (!ver) continue;
    b->move(posicao, 3);
    UltimoBOTAO = b;
    posicao += b->width() + 5;
  }
  // Both order buttons share one place, as they are never shown together.
  sbDeAaZ->move(posicao, 3);
  sbDeZaA->move(posicao, 3);
  rLayoutBUSCA();
}

// Splits the room right of the buttons between the two search pairs. Without SegundoCAMPO the
// first pair takes it all and the second is placed just past the right edge; with it, each pair
// gets half, the combo as wide as its longest label needs and the edit what is left.
void TEpcaGRIDmini::rLayoutBUSCA() {
  ArrayString labels;
  rUTILlabelsCAMPOs2(DBG->AInfoField, labels);
  // With the last button at x = 56 and 22 wide, A is 83, or 110 when an order button shows; with
  // no buttons at all it is 14. isVisibleTo is used because isVisible would be false for every
  // child while the frame itself is hidden.
  const int A = (UltimoBOTAO ? UltimoBOTAO->x() : 9) + (UltimoBOTAO ? UltimoBOTAO->width() : 0) + 5 +
                (sbDeAaZ->isVisibleTo(this) || sbDeZaA->isVisibleTo(this) ? LadoBOTAO + 5 : 0);
  const int F = width() - A;
  // For a frame 400 wide and A = 83, F is 317 and W is 153. With one field, combo and edit are 153
  // each and the second pair starts at 403, out of view.
  const int W = int(F / 2.0 - 5);
  int larguraCB = W, larguraME = W;
  if (!SegundoCAMPO.isEmpty()) {
    int maior = 0;
    for (const QString& l : std::as_const(labels)) maior = std::max(maior, cbUM->fontMetrics().horizontalAdvance(l));
    // Continuing with W = 153, a longest label of 60 pixels makes the combo 97 and the edit 51;
    // the second pair then starts at 245 and its edit ends at 396, inside the 400.
    larguraCB = maior + 37;
    larguraME = W - larguraCB - 5;
    cbDOIS->show();
    cbDOIS->setEnabled(true);
    meDOIS->show();
    meDOIS->setEnabled(true);
  }
  const int topo = (AlturaPAINEL - AlturaLINHA) / 2;
  cbUM->setGeometry(A, topo, std::max(larguraCB, 20), AlturaLINHA);
  meUM->setGeometry(A + larguraCB + 3, topo, std::max(larguraME, 20), AlturaLINHA);
  const int segundo = A + larguraME + larguraCB + 14;
  cbDOIS->setGeometry(segundo, topo, std::max(larguraCB, 20), AlturaLINHA);
  meDOIS->setGeometry(segundo + larguraCB + 3, topo, std::max(larguraME, 20), AlturaLINHA);
  const QStringList primeiros{PrimeiroCAMPO, SegundoCAMPO};
  for (qsizetype k = 0; k < 2; ++k) {
    auto* cb = qobject_cast<QComboBox*>(MEsCBs[k].CB.data());
    // This layout runs on every resize, so a combo that already has as many items as there are
    // labels is left alone; refilling it would throw away the field the user picked.
    if (cb->count() == labels.size()) continue;
    cb->clear();
    cb->addItems(labels);
    // The grid's column number is used as the combo index, so labels and columns must keep the
    // same order. A field that is empty or not found falls back to the first label, and an empty
    // list to no selection.
    const qint32 i = primeiros[k].isEmpty() ? -1 : DBG->rNumCOL(primeiros[k]);
    cb->setCurrentIndex(i >= 0 ? i : (labels.isEmpty() ? -1 : 0));
  }
}

// ---------------------------------------------------------------------------
// Search and filter

void TEpcaGRIDmini::sbBuscaClick() {
  try {
    // A false result puts the user back in the first edit, to type again, instead of moving on to
    // the grid.
    if (!rBuscaMEsCBs(MEsCBs, DBG)) {
      meUM->setFocus();
      return;
    }
  } catch (const std::exception&) {
  }
  DBG->viewport()->update();
  DBG->setFocus();
}

void TEpcaGRIDmini::sbFiltroClick() {
  // The typed values are formatted before the condition is built from the same pairs; if they do
  // not pass, the grid keeps the filter it has.
  if (!rFormatarMEsCBs(MEsCBs, DBG->AInfoField)) return;
  QString where;
  ArrayString parametros;
  rWhereMEsCBs(MEsCBs, DBG->AInfoField, where, parametros);
  // The condition's text and its parameters are built together and must be passed together.
  DBG->rAddWHERE(where, parametros);
  DBG->viewport()->update();
  DBG->setFocus();
}

bool TEpcaGRIDmini::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::KeyPress && (Objeto == meUM || Objeto == meDOIS)) {
    const auto* k = static_cast<QKeyEvent*>(Evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      sbFiltroClick();
      // Returning true consumes the key, so the edit does not handle Enter as well.
      return true;
    }
  }
  return QFrame::eventFilter(Objeto, Evento);
}

// Up and down move the grid's row while the focus stays in the search edit; through rPrior and
// rNext the bar follows too.
void TEpcaGRIDmini::rMEKeyPress(QLineEdit*, quint16 Key) {
  switch (Key) {
  case vkUP: rPrior(); break;
  case vkDOWN: rNext(); break;
  default: break;
  }
}

void TEpcaGRIDmini::rClearMEs() {
  meUM->clear();
  meDOIS->clear();
}

// ---------------------------------------------------------------------------
// Buttons

qint32 TEpcaGRIDmini::rNUM_MENU() const { return rOpcaoDAjanela(this, NUM_MENU); }

bool TEpcaGRIDmini::direitoOK(const QString& Direito) { return rDireitoMENU(this, NUM_MENU, Direito); }

// The checks run from cheapest to most intrusive: a row to delete, the right, the password, then
// the question. Any of them failing leaves before the data is touched.
void TEpcaGRIDmini::sbExcluirClick() {
  if (!DBG->QueryORIGEM || DBG->model()->rowCount() == 0) return;
  if (!direitoOK(QStringLiteral("EXCLUSAO"))) return;
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaEXCLUIR"))) return;
  if (!rMenSmallSIMnao(QStringLiteral("Confirma  a  EXCLUSÃO  DO  REGISTRO ??"))) return;
  // One user action, one step: a read that fails in it deletes nothing, and a commit
  // whose answer is lost is judged by whether the row is still there.
  const AcaoDADOS acao;
  TQs* q = DBG->QueryORIGEM;
  const ArrayString campos{QStringLiteral("NumREGISTRO"), QStringLiteral("IdentificadorUNIVERSAL")};
  // The key values are read before the delete, because the count that judges the outcome needs
  // them once the row may be gone.
  const ArrayString valores = q->rConteudoDOScampos(campos);
  // With both key values empty nothing identifies the row, so no delete is tried; one of the two
  // is enough to go on.
  if (std::all_of(valores.cbegin(), valores.cend(), [](const QString& v) { return rUTILisEMPTY(v); })) return;
  const QPointer<TEpcaGRIDmini> eu(this);
  DBG->rPassoDAlista(
      {DBG->TabelaORIGEM}, {TDBG::rContagemLINHAs(rUTILtabelaDoSQL(DBG->TabelaORIGEM), campos, valores)},
      [q] { return q->rDelete(); }, QStringLiteral("O  REGISTRO  NÃO  FOI  EXCLUÍDO"));
  // The frame may have been destroyed while the step ran; the guarded pointer is then null and no
  // member may be touched.
  if (!eu) return;
  DBG->QueryORIGEM->rRefresh();
  DBG->rRefresh();
  DBG->viewport()->update();
}

void TEpcaGRIDmini::sbNovoClick() {
  if (!direitoOK(QStringLiteral("CADASTRO"))) return;
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaNOVO"))) return;
  if (!rMenSmallNAOsim(QStringLiteral("Deseja  cadastrar  um  REGISTRO(vazio) ??"))) return;
  // The grid is reloaded only when a row was really created; a refusal leaves the rows and the
  // search texts as they were.
  if (rNovoREGISTROgrid(DBG)) rRefreshATUALIZAR();
}

void TEpcaGRIDmini::sbCopiarClick() {
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaCOPIAR"))) return;
  rCopiarREGISTROgrid(DBG);
}

void TEpcaGRIDmini::sbEnviarEMAILClick() {
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaEMAIL"))) return;
  // Both hooks run if both are set, unlike the print and video hooks, where the first one set
  // wins.
  if (EnviarEMAILm) EnviarEMAILm();
  if (EnviarEMAIL) EnviarEMAIL();
}

void TEpcaGRIDmini::sbITENsClick() {
  if (DBG->ITENSclickTPM) DBG->ITENSclickTPM();
}

void TEpcaGRIDmini::sbTABELAsClick() {
  // The menu is built once, at the first click, so TABELAsOUTRAs must be complete by then. Each
  // entry keeps its index in the list, not the table's text, and rTrocarTABELA looks it up when
  // chosen.
  if (!menuTABELAs) {
    menuTABELAs = new QMenu(this);
    menuTABELAs->setObjectName(QStringLiteral("menuTABELAs"));
    for (qsizetype i = 0; i < TABELAsOUTRAs.size(); ++i) {
      if (i > 0) menuTABELAs->addSeparator();
      QAction* a = menuTABELAs->addAction(TABELAsOUTRAs[i].section(QLatin1Char(';'), 0, 0));
      connect(a, &QAction::triggered, this, [this, i] { rTrocarTABELA(i); });
    }
  }
  menuTABELAs->popup(sbTABELAs->mapToGlobal(QPoint(0, sbTABELAs->height() + 1)));
}

void TEpcaGRIDmini::rTrocarTABELA(qsizetype Item) {
  if (Item < 0 || Item >= TABELAsOUTRAs.size()) return;
  const QString& e = TABELAsOUTRAs[Item];
  try {
    // Everything after the first semicolon is the origin: "Notas;TabNotas" shows as "Notas" and
    // binds "TabNotas". Without a semicolon indexOf gives -1, mid starts at 0 and the whole text
    // is used.
    DBG->rSetTabelaORIGEM(e.mid(e.indexOf(QLatin1Char(';')) + 1));
  } catch (const std::exception&) {
  }
}

// ---------------------------------------------------------------------------
// Report through the frame's own report object

void TEpcaGRIDmini::sbImprimirClick() {
  // A hook set by the form replaces the frame's own report entirely; relatorio runs only when
  // neither hook is set.
  if (RelPRINT)
    RelPRINT();
  else if (RelPRINTm)
    RelPRINTm();
  else
    relatorio(false);
}

void TEpcaGRIDmini::sbVideoClick() {
  if (RelVIDEO)
    RelVIDEO();
  else if (RelVIDEOm)
    RelVIDEOm();
  else
    relatorio(true);
}

// Reads the rows into fV1's shared QsEPCAgrid, the same query rCarregarTABELAsGRID fills, so
// neither can count on its contents once the other has run.
void TEpcaGRIDmini::relatorio(bool Preview) {
  if (!relatorioPesqGRID || !fV1 || !fV1->QsEPCAgrid) {
    rMenSmallAVISO(Preview ? QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( video )")
                           : QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( impressora )"));
    return;
  }
  // The destructor enables the grid again on every way out, an exception from the query or the
  // report included.
  struct Ligar {
    QWidget* w;
    ~Ligar() { w->setEnabled(true); }
  } ligar{DBG};
  DBG->setEnabled(false);
  try {
    TQs& q = *fV1->QsEPCAgrid;
    q.rInicializacao(DBG->TabelaORIGEM);
    // The grid's current where, order and parameters are used, so the report follows the filter
    // and order on screen. The parameters belong to that where and must change with it.
    q.rIniQuery(QStringLiteral("Select * From ") + DBG->TabelaORIGEM + rTextoWHEREdbg(DBG->WhereATUAL) +
                    rTextoORDERdbg(DBG->OrderBYatual),
                DBG->ParamATUAL);
    const QWidget* f = window();
    relatorioPesqGRID->rRelatorio(q, (f ? f->windowTitle() : QString()) +
                                         (Preview ? QStringLiteral(" ( Screen )") : QStringLiteral(" ( Print )")));
    if (Preview)
      relatorioPesqGRID->rPreview();
    else
      relatorioPesqGRID->rPrint();
  } catch (const std::exception&) {
  }
}

// ---------------------------------------------------------------------------
// Hand-over and navigation

bool TEpcaGRIDmini::rTABELAsTOcontrols(const QString& IdentificadorUNIVERSALvalor) {
  // With false, a control filled from one table is filled again by a later table that also has its
  // field, so the last one wins; TEpcaGRID passes true and keeps the first.
  return rCarregarTABELAsGRID(this, slTABELAsORIGEM, slTABELAsDESTINO, IdentificadorUNIVERSALvalor, false);
}

// Only one target is served, in fixed order: string grid, then table lists, then bar. The select
// bit in VerBOTOES governs this too, so taking the button away also turns off the double click.
void TEpcaGRIDmini::rDuploCLICK() {
  if (!(VerBOTOES & bit(M::verSelect)) || !DBG->QueryORIGEM) return;
  try {
    TQs& q = *DBG->QueryORIGEM;
    if (sgDIGITE) {
      rEntregarLINHAsg(sgDIGITE, q);
    } else if (!slTABELAsORIGEM.isEmpty()) {
      // A record that could not be read has been told as that.
      const quint64 marca = rMarcaFALHAS();
      // rFalhouDESDE has to be asked after the load has run, which the order of the && ensures.
      // False with no new failure means the record was not found.
      if (!rTABELAsTOcontrols(q.rAsString(IdentificadorUNIVERSAL)) && !rFalhouDESDE(marca))
        rMenSmallAVISO(MensagemREGISTROinvalido);
    } else if (BarraEPCA) {
      if (!entregarBARRA()) rMenSmallAVISO(MensagemREGISTROinvalido);
    } else {
      rMenSmallAVISO(MensagemSELECAOinativa);
    }
  } catch (const std::exception&) {
  }
}

// Returns false when there is no bar, no query or no row, so the navigation methods can call it on
// a frame without a bar and ignore the answer. Unlike TEpcaGRID's, it does not change the page
// shown.
bool TEpcaGRIDmini::entregarBARRA() {
  auto* barra = qobject_cast<TEpcaBARRA*>(BarraEPCA.data());
  if (!barra || !DBG->QueryORIGEM || DBG->model()->rowCount() == 0) return false;
  TQs& q = *DBG->QueryORIGEM;
  return barra->rTABELAsTOcontrols(q.rAsString(IdentificadorUNIVERSAL), q.rAsString(QStringLiteral("NumREGISTRO")));
}

void TEpcaGRIDmini::ligarBARRA() { rLigarBARRAgrid(BarraEPCA, this); }

// Here and in the other moves the grid moves first; handing over earlier would give the bar the
// row just left.
void TEpcaGRIDmini::rFirst() {
  DBG->rGetPAGINAquery(dbgFIRST);
  entregarBARRA();
}

void TEpcaGRIDmini::rLast() {
  DBG->rGetPAGINAquery(dbgLAST);
  entregarBARRA();
}

void TEpcaGRIDmini::rPrior() {
  rLinhaANTERIORdbg(DBG);
  entregarBARRA();
}

void TEpcaGRIDmini::rNext() {
  rLinhaPROXIMAdbg(DBG);
  entregarBARRA();
}

void TEpcaGRIDmini::rMoveTO(const QString&) { DBG->rGetPAGINAquery(dbgATUAL); }

void TEpcaGRIDmini::rGoTO(const QString& NumREGISTRO) {
  rMoveTO(NumREGISTRO);
  entregarBARRA();
}

void TEpcaGRIDmini::rRefresh() {
  // The page is read again over the rows shown: a page that cannot be read leaves them.
  rClearMEs();
  DBG->rGetPAGINAquery(dbgATUAL);
  DBG->rMASCARAs();
  DBG->viewport()->update();
}

// Goes back to the grid's origin, where rRefresh only reads the current page again. It also runs
// through the grid's ExecENTERnewSERVER hook and after a new record.
void TEpcaGRIDmini::rRefreshATUALIZAR() {
  DBG->rRestauraORIGEM();
  DBG->rMASCARAs();
  rClearMEs();
}
