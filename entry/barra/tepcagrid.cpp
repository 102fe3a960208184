// The search grid's frame: its components, binding and layout, the filter rows, the
// quick search and the filter, the buttons and the navigation it lends the edit bar.
// Handing a row to the form is in tepcagridentrega.cpp.
#include "entry/barra/tepcagrid.h"

#include "app/dependentes.h"
#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/texto/sqltext.h"
#include "core/numeros/numeros.h"
#include "ui/caixas/senhaoperacao.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/conexoes.h"
#include "data/passo.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/edicaomaiuscula.h"
#include "entry/barra/filtromescbs.h"
#include "entry/barra/navegacaogrid.h"
#include "entry/barra/tepcabarra.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// The button panel stacks two rows of buttons and the quick-search pair, each offset built on the
// one before: the second row is at 2 + 22 + 1 = 25, the search combo at 25 + 22 + 3 = 50, and the
// panel ends at 50 + 2 * 23 + 2 = 98. FrameResize starts the tab pages at that height, so a taller
// row moves everything below it.
constexpr int LadoBOTAO = 22;
constexpr int TopoPAR1 = 2;
constexpr int TopoPAR2 = TopoPAR1 + LadoBOTAO + 1;
constexpr int TopoBUSCA = TopoPAR2 + LadoBOTAO + 3;  // the quick-search combo under the buttons
constexpr int AlturaLINHA = 23;
constexpr int AlturaPAINEL = TopoBUSCA + 2 * AlturaLINHA + 2;

// The blank a column of this type holds: zero for a number, a date mask with its slashes and no
// digits for a date, and a null string for the rest. The type letter is compared in upper case.
// Both the empty record and the copied text take their blanks from here.
QString vazioPORtipo(QChar Tipo) {
  switch (Tipo.toUpper().unicode()) {
  case 'N': return QStringLiteral("0");
  case 'D': return QStringLiteral("  /  /  ");
  default: return {};
  }
}

// A cell of a list over a kind's records that would make the row's record another stored
// record of its kind on the rows that name it (a driver's number and name) is refused in
// words, once the cell's editor has closed, and the rows read again.
bool identidadeLIVRE(TDBG* G, const QString& Campo, const QString& Valor) {
  // Most edits end here without a read: a table with no declaration, or a column that is not part
  // of the record's identity, is free to change.
  const DeclaracaoREGISTRO* d = rDeclaracaoDAtabela(G->TabelaORIGEM);
  if (!d || !rIdentidadeDOregistro(*d).contains(Campo, Qt::CaseInsensitive)) return true;
  TQs* q = G->QueryORIGEM;
  TDataSet* dados = q ? q->rDataSET() : nullptr;
  // The row typed into: the grid's current row (the dataset's own where none is shown).
  const int linha = G->currentIndex().row();
  // The view counts rows from 0 and the dataset from 1, so view row 4 is record 5. With no current
  // row in the view (-1) the dataset stays where it is, and a row the dataset cannot move to is
  // not judged at all.
  if (!dados || (linha >= 0 && !dados->SetRecNo(linha + 1))) return true;
  LinhaREGISTRO antes;
  // Field names go in as upper case because the typed column is put over them by its upper-case
  // name; a different case would add a second entry instead of replacing the old value.
  for (const TField* f : dados->Fields()) antes.insert(f->FieldName.toUpper(), q->rAsString(f->FieldName, true));
  LinhaREGISTRO depois = antes;
  depois.insert(Campo.toUpper(), Valor.trimmed());
  QString recusa;
  // Three answers come out of this check. False means it could not be made: the text stays empty
  // when the connection failed and otherwise says the dependents were not read. True with no text
  // lets the edit pass, and true with a text is a refusal in those words.
  if (!rIdentidadeDEoutro(*d, antes, depois, recusa))
    recusa = rFalhouPORconexao() ? QString() : rTextoDEPENDENTEsNAOlidos(QStringLiteral("NADA  FOI  SALVO"));
  else if (recusa.isEmpty())
    return true;
  // By this point an empty text can only mean a lost connection, since a free edit has already
  // returned.
  const bool semRESPOSTA = recusa.isEmpty();
  // Queued, so the box opens from the event loop and not from inside the validation the grid is
  // still running. The lambda keeps its own copy of the text and a guarded pointer to the grid.
  QMetaObject::invokeMethod(
      G,
      [grade = QPointer<TDBG>(G), recusa, semRESPOSTA] {
        if (semRESPOSTA)
          rAvisarSEMresposta();
        else
          rMenBIGaviso(recusa);
        // The box runs a loop of its own in which the grid may be destroyed, hence the test after
        // it and not before.
        if (grade) grade->rRefresh();
      },
      Qt::QueuedConnection);
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

QToolButton* TEpcaGRID::novoBOTAO(const QString& Nome, const QString& Dica, const QString& Imagem,
                                  const QString& Texto) {
  return rBotaoGRADE(pBOTOES, Nome, Dica, Imagem, Texto);
}

// Builds every fixed component, but not the filter rows: how many there are depends on the grid's
// columns, which are not known yet, so criarLINHAs adds them at the first initialisation. Buttons
// and search pairs must exist before the connections, the event filters and the final
// rSetVerBOTOES that use them.
TEpcaGRID::TEpcaGRID(QWidget* Pai) : QFrame(Pai) {
  setFrameShape(QFrame::NoFrame);
  bMARGEM = new QWidget(this);
  bMARGEM->setObjectName(QStringLiteral("bMARGEM"));
  pBOTOES = new QFrame(this);
  pBOTOES->setObjectName(QStringLiteral("pBOTOES"));
  pcPesqGRID = new QTabWidget(this);
  pcPesqGRID->setObjectName(QStringLiteral("pcPesqGRID"));
  pcPesqGRID->setDocumentMode(true);
  tsUM = new QWidget;
  tsUM->setObjectName(QStringLiteral("tsUM"));
  tsDOIS = new QWidget;
  tsDOIS->setObjectName(QStringLiteral("tsDOIS"));
  pcPesqGRID->addTab(tsUM, QStringLiteral("Informações ( dados )"));
  pcPesqGRID->addTab(tsDOIS, QStringLiteral("DIGITAÇÃO da informação para PESQUISA"));

  DBG = new TDBG(tsUM);
  DBG->setObjectName(QStringLiteral("DBG"));
  auto* layUM = new QVBoxLayout(tsUM);
  layUM->setContentsMargins(0, 0, 0, 0);
  layUM->addWidget(DBG);
  // The typing editor is a child of the grid's viewport, so its position is in the same
  // coordinates as the cells and it is clipped with them. It starts hidden and disabled.
  meDIGITE = new TEdicaoMAIUSCULA(DBG->viewport());
  meDIGITE->setObjectName(QStringLiteral("meDIGITE"));
  meDIGITE->hide();
  meDIGITE->setEnabled(false);

  sbMEsCBs = new QScrollArea(tsDOIS);
  sbMEsCBs->setObjectName(QStringLiteral("sbMEsCBs"));
  sbMEsCBs->setFrameShape(QFrame::NoFrame);
  sbMEsCBsCONTEUDO = new QWidget;
  sbMEsCBs->setWidget(sbMEsCBsCONTEUDO);
  mDeA = new QPlainTextEdit(sbMEsCBsCONTEUDO);
  mDeA->setObjectName(QStringLiteral("mDeA"));
  mDeA->setReadOnly(true);
  mDeA->setFocusPolicy(Qt::NoFocus);
  mDeA->setFrameShape(QFrame::NoFrame);
  mDeA->setPlainText(QStringLiteral("<-- \nDE\n\nA -->"));
  {
    // Plain text carries no alignment, so the centring is merged into the blocks of the document
    // once the text is in it.
    QTextCursor c(mDeA->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(f);
  }
  mDeA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mDeA->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Four text lines high, one for each line of the text set above, the blank one included. The
  // width of 60 also counts in criarLINHAs, which splits what is left of the frame between the two
  // columns of filters.
  mDeA->setFixedSize(60, 4 * mDeA->fontMetrics().lineSpacing() + 12);
  mDeA->setStyleSheet(QStringLiteral("background: transparent;"));
  mMENSAGEM = new QPlainTextEdit(tsDOIS);
  mMENSAGEM->setObjectName(QStringLiteral("mMENSAGEM"));
  mMENSAGEM->setReadOnly(true);
  mMENSAGEM->setFocusPolicy(Qt::NoFocus);
  mMENSAGEM->setPlainText(
      QStringLiteral("É  possivel  digitar  PERIODO(s)  para  DATAS  ou  INTERVALOS  para  NUMEROS"));
  mMENSAGEM->document()->setDocumentMargin(3);
  mMENSAGEM->setFixedHeight(mMENSAGEM->fontMetrics().lineSpacing() + 14);
  mMENSAGEM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mMENSAGEM->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* layDOIS = new QVBoxLayout(tsDOIS);
  layDOIS->setContentsMargins(2, 0, 2, 2);
  layDOIS->addWidget(sbMEsCBs, 1);
  layDOIS->addWidget(mMENSAGEM);

  rCriarPARESbusca(pBOTOES, cbUM, meUM, cbDOIS, meDOIS);

  sbBusca = novoBOTAO(QStringLiteral("sbBusca"), QStringLiteral("Busca  rápida ( pesquisa )"),
                      QStringLiteral("iCONSULTAR"), QStringLiteral("?"));
  sbFiltro = novoBOTAO(QStringLiteral("sbFiltro"), QStringLiteral("Filtra  a  informação  digitada"),
                       QStringLiteral("iGRID"), QStringLiteral("F"));
  sbImprimir = novoBOTAO(QStringLiteral("sbImprimir"), QStringLiteral("Imprimir"), QStringLiteral("iIMPRIMIR"),
                         QStringLiteral("P"));
  sbVideo = novoBOTAO(QStringLiteral("sbVideo"), QStringLiteral("Video( relatório )"), QStringLiteral("iVIDEO"),
                      QStringLiteral("V"));
  sbExcluir = novoBOTAO(QStringLiteral("sbExcluir"), QStringLiteral("Excluir  o  registro  atual"),
                        QStringLiteral("iEXCLUIR"), QStringLiteral("X"));
  sbExcluirALL =
      novoBOTAO(QStringLiteral("sbExcluirALL"), QStringLiteral("Excluir  o(s)  registro(s)  com  a  mesma  chave"),
                QStringLiteral("iEXCLUIR2"), QStringLiteral("XX"));
  sbDigitar = novoBOTAO(QStringLiteral("sbDigitar"), QStringLiteral("Nesta  PLANILHA  é  possível  digitar"), {},
                        QStringLiteral("D"));
  sbTopRecord = novoBOTAO(QStringLiteral("sbTopRecord"), QStringLiteral("Primeiro / Topo"),
                          QStringLiteral("iTopRECORD"), QStringLiteral("|<"));
  sbLastRecord = novoBOTAO(QStringLiteral("sbLastRecord"), QStringLiteral("Ultimo / Fim"),
                           QStringLiteral("iLastRECORD"), QStringLiteral(">|"));
  sbPriorRecord = novoBOTAO(QStringLiteral("sbPriorRecord"), QStringLiteral("Subir / Anterior"),
                            QStringLiteral("iPriorRECORD"), QStringLiteral("<"));
  sbNextRecord = novoBOTAO(QStringLiteral("sbNextRecord"), QStringLiteral("Descer / Próximo"),
                           QStringLiteral("iNextRECORD"), QStringLiteral(">"));
  sbAtualizar = novoBOTAO(QStringLiteral("sbAtualizar"), QStringLiteral("Atualizar  as  informações"),
                          QStringLiteral("iATUALIZAR"), QStringLiteral("A"));
  sbSelect = novoBOTAO(QStringLiteral("sbSelect"), QStringLiteral("Selecionar ( exibir  em  tela  cheia )"),
                       QStringLiteral("iCHECK"), QStringLiteral("S"));
  sbCopiar = novoBOTAO(QStringLiteral("sbCopiar"), QStringLiteral("Copiar  o  registro  ATUAL"),
                       QStringLiteral("iSaveAS"), QStringLiteral("C"));
  sbNovo = novoBOTAO(QStringLiteral("sbNovo"), QStringLiteral("Cadastra  um  REGISTRO(vazio)"),
                     QStringLiteral("iCLEAR"), QStringLiteral("N"));
  sbBotaoUSUARIO1 = novoBOTAO(QStringLiteral("sbBotaoUSUARIO1"), QStringLiteral("Opção  especifica  por  cliente"),
                              QStringLiteral("iCORINGA"), QStringLiteral("1"));
  sbBotaoUSUARIO2 = novoBOTAO(QStringLiteral("sbBotaoUSUARIO2"), QStringLiteral("Opção  especifica  por  cliente"),
                              QStringLiteral("iCORINGA"), QStringLiteral("2"));
  sbEnviarEMAIL = novoBOTAO(QStringLiteral("sbEnviarEMAIL"), QStringLiteral("Enviar  EMAIL"), QStringLiteral("iEMAIL"),
                            QStringLiteral("@"));
  const QString dicaITENs =
      QStringLiteral("Carregar  os  itens  do  produto ( itens  da  cesta  basica  arroz / feijão  etc )");
  sbITENs = novoBOTAO(QStringLiteral("sbITENs"), dicaITENs, {}, QStringLiteral("i"));
  sbTABELAs = novoBOTAO(QStringLiteral("sbTABELAs"), dicaITENs, {}, QStringLiteral("T"));
  sbMudaSERVER = novoBOTAO(QStringLiteral("sbMudaSERVER"), QStringLiteral("Mudar de servidor ( banco de dados )"),
                           QStringLiteral("iOPEN"), QStringLiteral("S"));
  sbDeAaZ = novoBOTAO(QStringLiteral("sbDeAaZ"), QStringLiteral("Ordem  CRESCENTE"), {}, QStringLiteral("AZ"));
  sbDeZaA = novoBOTAO(QStringLiteral("sbDeZaA"), QStringLiteral("Ordem  decrescente"), {}, QStringLiteral("ZA"));
  // The two order buttons share one place, and only one of them shows at a time: the one for the
  // order the list is not in. At the start that is the descending one.
  sbDeAaZ->hide();

  connect(sbBusca, &QToolButton::clicked, this, [this] { sbBuscaClick(); });
  connect(sbFiltro, &QToolButton::clicked, this, [this] { sbFiltroClick(); });
  connect(sbExcluir, &QToolButton::clicked, this, [this] { sbExcluirClick(); });
  connect(sbExcluirALL, &QToolButton::clicked, this, [this] { sbExcluirALLClick(); });
  connect(sbTopRecord, &QToolButton::clicked, this, [this] { sbTopRecordClick(); });
  connect(sbLastRecord, &QToolButton::clicked, this, [this] { sbLastRecordClick(); });
  connect(sbPriorRecord, &QToolButton::clicked, this, [this] { sbPriorRecordClick(); });
  connect(sbNextRecord, &QToolButton::clicked, this, [this] { sbNextRecordClick(); });
  connect(sbAtualizar, &QToolButton::clicked, this, [this] { sbAtualizarClick(); });
  connect(sbNovo, &QToolButton::clicked, this, [this] { sbNovoClick(); });
  connect(sbCopiar, &QToolButton::clicked, this, [this] { sbCopiarClick(); });
  connect(sbDigitar, &QToolButton::clicked, this, [this] { sbDigitarClick(); });
  connect(sbSelect, &QToolButton::clicked, this, [this] { sbSelectClick(); });
  connect(sbEnviarEMAIL, &QToolButton::clicked, this, [this] { sbEnviarEMAILClick(); });
  connect(sbMudaSERVER, &QToolButton::clicked, this, [this] { sbMudaSERVERClick(); });
  connect(sbDeAaZ, &QToolButton::clicked, this, [this] { sbDeAaZClick(); });
  connect(sbDeZaA, &QToolButton::clicked, this, [this] { sbDeZaAClick(); });
  connect(sbImprimir, &QToolButton::clicked, this, [this] { sbImprimirClick(); });
  connect(sbVideo, &QToolButton::clicked, this, [this] { sbVideoClick(); });
  // The filter rows made later by criarLINHAs install this same filter on themselves; without it
  // Enter would not move between the fields.
  meDIGITE->installEventFilter(this);
  for (QWidget* w : {static_cast<QWidget*>(cbUM), static_cast<QWidget*>(meUM), static_cast<QWidget*>(cbDOIS),
                     static_cast<QWidget*>(meDOIS)})
    w->installEventFilter(this);

  DBG->DUPLOclickTPM = TIPOprocedureMETHOD(this, [this] { rDuploCLICK(); });
  // An empty ExecOrderBY is also the mark that the frame has not been initialised: FrameResize
  // tests it to choose between a first setup and a plain new layout. Setting it anywhere before
  // rInicializacao would skip that setup.
  DBG->ExecOrderBY = nullptr;
  DBG->rAddExecKeyDOWN(TIPOprocedureMethodKEYdown(this, [](quint16&) {}));
  DBG->rAddExecKeyPRESS(TIPOprocedureMethodKEYpress(this, [this](QChar& Key) { rDigiteKeyPress(Key); }));
  DBG->ExecENTERnewSERVER = TIPOprocedureMETHOD(this, [this] { rRefreshATUALIZAR(); });
  // The menu option in force when the frame is built becomes its own. The rights and passwords of
  // the buttons are asked for through it, and the write option below reads the member at each
  // call, so a later change of it counts.
  NUM_MENU = MenuATUALsys;
  // A cell typed into (the grid's own editor or the typing editor) changes the row.
  DBG->OpcaoESCRITA = [this] { return NUM_MENU; };
  DBG->ValidarCELULA = [this](const QString& Campo, const QString& Valor) {
    return identidadeLIVRE(DBG, Campo, Valor);
  };
  // Entry 0 is the quick-search pair for good. The filter rows take entries 1 and up, and the
  // loops over filters start at 1 for that reason.
  MEsCBs = {TMEsComboBOXs{cbUM, meUM}};
  esquerdaBUSCA_ = 2;
  resize(600, 300);
  // Comes last because it moves and shows every button and may put the grid in edit mode.
  rSetVerBOTOES(VerBOTOES);
}

TEpcaGRID::~TEpcaGRID() = default;

// Takes a list separated by semicolons. Only its first name is compared with the word that opens
// the whole grid for typing, so that word has to lead the list to have this effect.
void TEpcaGRID::setCamposEDITAR(const QString& v) {
  DBG->CamposEDITAR = v.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  if (!DBG->CamposEDITAR.isEmpty() && rUTILigual(DBG->CamposEDITAR.first(), QStringLiteral("TODOS")))
    DBG->rSetEditando(true);
}

void TEpcaGRID::setCamposNAOeditar(const QString& v) {
  DBG->CamposNAOeditar = v.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The text is kept as it was given because rInicializacao hands it to the grid again once the
// parameter values have been worked out.
void TEpcaGRID::setTabelaORIGEM(const QString& v) {
  origemTEXTO_ = v;
  DBG->rSetTabelaORIGEM(v);
}

// ---------------------------------------------------------------------------
// Binding and layout

void TEpcaGRID::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  FrameResize();
}

void TEpcaGRID::showEvent(QShowEvent* Evento) {
  QFrame::showEvent(Evento);
  FrameResize();
}

// Runs on every resize and show. The first pass that finds columns set and the system running does
// the full initialisation; earlier passes only place the panels, and later ones lay the filter
// rows out again for the new width without creating any.
void TEpcaGRID::FrameResize() {
  const int w = width();
  bMARGEM->setGeometry(0, 0, w, 0);
  pBOTOES->setGeometry(0, 0, w, AlturaPAINEL);
  // A frame shorter than the 98 pixels of the button panel would give the pages a negative height,
  // so it stops at zero.
  pcPesqGRID->setGeometry(0, AlturaPAINEL, w, std::max(0, height() - AlturaPAINEL));
  if (DBG->ExecOrderBY) {
    criarLINHAs(false);
  } else if (!DBG->CamposDBG.isEmpty() && IniciouSYS == SistemaRODANDO) {
    rInicializacao();
  }
  // IsRESIZE lets this happen once: later resizes do not switch editing on again if something has
  // turned it off since.
  if (!IsRESIZE && !DBG->DigCHARs.isEmpty()) {
    IsRESIZE = true;
    sbDigitar->setToolTip(QStringLiteral("Nesta  PLANILHA  é  POSSÍVEL  digitar"));
    DBG->rSetEditando(true);
  }
}

// The order matters. Parameter values go in before the table is set, the table before its columns,
// and the columns before criarLINHAs, which takes its labels and row count from them. A second run
// rebuilds the binding but adds no filter rows, as linhasCRIADAs_ stops it.
void TEpcaGRID::rInicializacao() {
  if (!Parametros.isEmpty()) rUTILvaloresPARAMETROs(Parametros, DBG->ParamORIGEM);
  DBG->rSetTabelaORIGEM(origemTEXTO_);
  DBG->rSetCamposDBG(DBG->CamposDBG);
  DBG->ExecOrderBY = [this](bool Crecente) { rDeAaZ_OU_DeZaA(Crecente); };
  criarLINHAs(true);
  if (!BotaoUSUARIO1.isEmpty()) sbBotaoUSUARIO1->setToolTip(BotaoUSUARIO1);
  if (!BotaoUSUARIO2.isEmpty()) sbBotaoUSUARIO2->setToolTip(BotaoUSUARIO2);
  ligarBARRA();
}

// Creates the filter rows when asked to and lays out the filter page and the search pairs for the
// current width. With false it only refills lists whose size changed and moves things, so it can
// run on every resize without touching what the user chose or typed.
void TEpcaGRID::criarLINHAs(bool Criar) {
  ArrayString labels;
  rUTILlabelsCAMPOs2(DBG->AInfoField, labels);
  const int largura = width();
  // Width of one filter column. In a frame 600 wide it is (600 - 60) / 2 - 23 = 247: the left
  // column runs from 2 to 249, the arrows start at 254, and the right column runs from 322 to 569.
  const int W = int((largura - mDeA->width()) / 2) - 23;
  int topo = 48;
  mDeA->move(W + 7, topo);
  if (Criar && !linhasCRIADAs_) {
    linhasCRIADAs_ = true;
    // The loop makes one row more than n, so there are between two and five filters: one column
    // gives 2 rows, three columns give 3, and eight columns give 5.
    const int n = std::clamp(int(DBG->AInfoField.size()) - 1, 1, 4);
    for (int k = 1; k <= n + 1; ++k) {
      auto* cb = new QComboBox(sbMEsCBsCONTEUDO);
      auto* me = new TEdicaoMAIUSCULA(sbMEsCBsCONTEUDO);
      cb->setObjectName(QStringLiteral("cbFILTRO%1").arg(k));
      me->setObjectName(QStringLiteral("meFILTRO%1").arg(k));
      cb->setProperty("Tag", k);
      me->setProperty("Tag", k);
      cb->installEventFilter(this);
      me->installEventFilter(this);
      // Row k goes in at index k, behind the quick-search pair, so the number in its object name,
      // its Tag and its place in the list agree.
      MEsCBs.insert(k, TMEsComboBOXs{cb, me});
    }
    if (!SegundoCAMPO.isEmpty()) {
      cbDOIS->show();
      cbDOIS->setEnabled(true);
      meDOIS->show();
      meDOIS->setEnabled(true);
      // The second search pair goes after the filters, to leave their indexes alone. The counts
      // below take it off again whenever SegundoCAMPO is set.
      MEsCBs << TMEsComboBOXs{cbDOIS, meDOIS};
    }
  }
  for (qsizetype i = 0; i < MEsCBs.size(); ++i) {
    QComboBox* cb = rCB(i);
    // The list is refilled only when the number of labels differs; filling it on each resize would
    // throw the chosen field back to the first one. The old choice is then looked up by its text,
    // and stays on the first label if it is gone.
    if (cb->count() != labels.size()) {
      const QString antes = cb->currentText();
      cb->clear();
      cb->addItems(labels);
      if (!antes.isEmpty()) cb->setCurrentText(antes);
    }
  }
  // The pairs without the quick search and without the second search pair: 7 entries with a second
  // field give 7 - 1 - 1 = 5 filters. When nothing is being created it is 0 and the loop below
  // does nothing.
  const int filtrosNOVOs = Criar ? int(MEsCBs.size()) - 1 - (SegundoCAMPO.isEmpty() ? 0 : 1) : 0;
  // A new row k shows the label of field k - 1.
  for (int k = 1; k <= filtrosNOVOs; ++k)
    if (k - 1 < labels.size() && rCB(k)->property("Mostrado").isNull()) {
      rCB(k)->setCurrentIndex(k - 1);
      // The mark stays on the combo, so another initialisation does not put the default label over
      // a field the user has picked.
      rCB(k)->setProperty("Mostrado", true);
    }
  // The filter page's rows: pairs (from, to) left and right of mDeA, every third row as
  // wide as the frame.
  const int filtros = int(MEsCBs.size()) - 1 - (SegundoCAMPO.isEmpty() ? 0 : 1);
  for (int k = 1; k <= filtros; ++k) {
    QComboBox* cb = rCB(k);
    QLineEdit* me = rME(k);
    // Traced for five filters: 1 and 2 share the line at 48, 3 fills the line at 116, and 4 and 5
    // share the line at 184. Each line step is 68, two controls of 23 and a gap of 22.
    const bool larga = k == 3 || k == 6;
    const int w = larga ? largura - 35 : W;
    const int esquerda = (k == 2 || k == 5) ? W + mDeA->width() + 15 : 2;
    cb->setGeometry(esquerda, topo, std::max(w, 20), AlturaLINHA);
    me->setGeometry(esquerda, topo + AlturaLINHA, std::max(w, 20), AlturaLINHA);
    cb->show();
    me->show();
    if (k == 2 || k == 3 || k == 5) topo += 68;
  }
  // The scroll area does not resize its content by itself, so the content is sized by hand. Five
  // filters leave topo at 252, which gives a height of 252 + 46 + 20 = 318; anything less would
  // put the last row out of reach.
  sbMEsCBsCONTEUDO->resize(std::max(largura - 20, 100), topo + 2 * AlturaLINHA + 20);

  // Row 0 under the buttons; with a second field the two pairs share its width.
  const int esquerda = esquerdaBUSCA_ + 7;
  // In a frame 600 wide with the left edge at 9 the single pair gets 582. With a second field each
  // half is 291: the second pair starts at 305 and is 286 wide, which leaves a gap of 5 between
  // them.
  int larguraUM = std::max(40, largura - esquerda - 9);
  if (Criar) {
    const qint32 i = DBG->rNumCOL(PrimeiroCAMPO);
    // A first field that is not among the columns falls back to the first label, and to no choice
    // at all when there are no labels.
    cbUM->setCurrentIndex(i >= 0 ? i : (labels.isEmpty() ? -1 : 0));
  }
  if (!SegundoCAMPO.isEmpty()) {
    larguraUM = larguraUM / 2;
    if (Criar) {
      const qint32 i = DBG->rNumCOL(SegundoCAMPO);
      if (i >= 0) cbDOIS->setCurrentIndex(i);
    }
    cbDOIS->setGeometry(esquerda + larguraUM + 5, TopoBUSCA, larguraUM - 5, AlturaLINHA);
    meDOIS->setGeometry(esquerda + larguraUM + 5, TopoBUSCA + AlturaLINHA, larguraUM - 5, AlturaLINHA);
  }
  cbUM->setGeometry(esquerda, TopoBUSCA, larguraUM, AlturaLINHA);
  meUM->setGeometry(esquerda, TopoBUSCA + AlturaLINHA, larguraUM, AlturaLINHA);
}

// Shows the buttons whose bits are set and packs them to the left in columns of two. It may be
// called again at any time, since it works every position out afresh from the left edge.
void TEpcaGRID::rSetVerBOTOES(TVerBOTOES Value) {
  VerBOTOES = Value;
  esquerdaBUSCA_ = sbBusca->x() > 0 ? sbBusca->x() : 2;
  int posicao = esquerdaBUSCA_;
  int direita = posicao;
  struct Grupo {
    QToolButton* a;
    TBotoesPG ba;
    QToolButton* b;
    TBotoesPG bb;
  };
  // Each group is one column, the first button above the second. Where a group has no second
  // button the bit beside the null pointer is only a filler: the loop skips the null before
  // reading it.
  const QList<Grupo> grupos{
      {sbBusca, verBusca, sbFiltro, verFiltro},
      {sbImprimir, verImprimir, sbVideo, verVideo},
      {sbExcluir, verExcluir, sbDigitar, verDigitar},
      {sbExcluirALL, verExcluirALL, nullptr, verBusca},
      {sbTopRecord, verTopRecord, sbLastRecord, verLastRecord},
      {sbPriorRecord, verPriorRecord, sbNextRecord, verNextRecord},
      {sbAtualizar, verAtualizar, sbSelect, verSelect},
      {sbCopiar, verCopiar, sbNovo, verNovo},
      {sbBotaoUSUARIO1, verBotaoUSUARIO1, sbBotaoUSUARIO2, verBotaoUSUARIO2},
      {sbEnviarEMAIL, verEnviarEMAIL, nullptr, verBusca},
      {sbTABELAs, verTABELAs, sbITENs, verITENs},
      {sbMudaSERVER, verMudaSERVER, nullptr, verBusca},
  };
  bool algum = false;
  for (const Grupo& g : grupos) {
    bool visivelNOgrupo = false;
    for (int k = 0; k < 2; ++k) {
      QToolButton* b = k == 0 ? g.a : g.b;
      if (!b) continue;
      const bool ver = VerBOTOES & rBitBOTAO(k == 0 ? g.ba : g.bb);
      b->setVisible(ver);
      b->setEnabled(ver);
      if (ver) {
        // The line depends on the place in the group and not on what is visible, so a second
        // button whose partner is hidden still stands on the lower line.
        b->move(posicao, k == 0 ? TopoPAR1 : TopoPAR2);
        direita = std::max(direita, posicao + b->width());
        visivelNOgrupo = true;
        algum = true;
      }
    }
    // A hidden group takes no room. With buttons 22 wide, a first column at 2 ends at 24 and the
    // next starts at 29; if that next group is hidden, the right edge is still 24 and the one
    // after it starts at 29 too.
    if (visivelNOgrupo || algum) posicao = direita + 5;
  }
  // The order buttons stand after the others, one over the other.
  sbDeAaZ->move(posicao, TopoPAR1);
  sbDeZaA->move(posicao, TopoPAR1);
  // Visibility is asked relative to this frame, because plain isVisible is false until the window
  // itself is shown, and this runs from the constructor. The button for a new record also opens
  // the grid for typing, as the empty row it makes has to be filled in there.
  if (sbDigitar->isVisibleTo(this) || sbNovo->isVisibleTo(this)) {
    sbDigitar->setToolTip(QStringLiteral("Nesta  PLANILHA  é  POSSÍVEL  digitar"));
    DBG->rSetEditando(true);
  }
  digitarLIGADO_ = sbDigitar->isVisibleTo(this);
  // Only the position is set here; the widths come from criarLINHAs, which uses the same left edge
  // plus 7.
  cbUM->move(esquerdaBUSCA_ + 7, TopoBUSCA);
  meUM->move(esquerdaBUSCA_ + 7, TopoBUSCA + AlturaLINHA);
}

void TEpcaGRID::rSetNewBOTAO(const QString& Nome) {
  // The bit is added to those already set, so the other buttons stay as they were. Any other name
  // is ignored.
  if (rUTILigual(Nome, QStringLiteral("MudaSERVER"))) rSetVerBOTOES(VerBOTOES | rBitBOTAO(verMudaSERVER));
}

// ---------------------------------------------------------------------------
// Filter rows, quick search and filter

QComboBox* TEpcaGRID::rCB(qsizetype i) const {
  // Null for an index out of range or an entry that is not a combo. The loops in this class use
  // the result without a test because they stay within the size of MEsCBs.
  return i >= 0 && i < MEsCBs.size() ? qobject_cast<QComboBox*>(MEsCBs[i].CB.data()) : nullptr;
}

QLineEdit* TEpcaGRID::rME(qsizetype i) const {
  return i >= 0 && i < MEsCBs.size() ? qobject_cast<QLineEdit*>(MEsCBs[i].ME.data()) : nullptr;
}

void TEpcaGRID::mostrarDADOS() {
  pcPesqGRID->setCurrentWidget(tsUM);
  DBG->viewport()->update();
  DBG->setFocus();
}

void TEpcaGRID::sbBuscaClick() {
  try {
    // A search that returns false leaves the page as it is and puts the cursor back in the search
    // text, ready for another try.
    if (!rBuscaMEsCBs(MEsCBs, DBG)) {
      meUM->setFocus();
      return;
    }
  } catch (const std::exception&) {
  }
  mostrarDADOS();
}

void TEpcaGRID::rExitMEs() { rFormatarMEsCBs(MEsCBs, DBG->AInfoField); }

void TEpcaGRID::rWhereFILTRO(QString& Where, ArrayString& Parametros) const {
  rWhereMEsCBs(MEsCBs, DBG->AInfoField, Where, Parametros);
}

void TEpcaGRID::sbFiltroClick() {
  struct AoFIM {
    TEpcaGRID* g;
    ~AoFIM() { g->mostrarDADOS(); }
  } fim{this};
  // A date or number that cannot be read filters nothing; its row has the focus.
  if (!rFormatarMEsCBs(MEsCBs, DBG->AInfoField)) return;
  QString where;
  ArrayString parametros;
  rWhereFILTRO(where, parametros);
  DBG->rAddWHERE(where, parametros);
}

bool TEpcaGRID::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == meDIGITE) {
    // The cell's write may tell something in a box (a refusal, the connection made
    // again), whose loop may free the list's form: then nothing more reaches it.
    const QPointer<TEpcaGRID> eu(this);
    const bool feito = editorEVENTO(Evento);
    if (!eu) return true;
    return feito || QFrame::eventFilter(Objeto, Evento);
  }
  if (Evento->type() != QEvent::KeyPress) return QFrame::eventFilter(Objeto, Evento);
  const auto* k = static_cast<QKeyEvent*>(Evento);
  if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return QFrame::eventFilter(Objeto, Evento);
  // Enter in meUM or meDOIS filters.
  if (Objeto == meUM || Objeto == meDOIS) {
    sbFiltroClick();
    return true;
  }
  // Enter walks the filters in order: from a combo to its own text, from that text to the next
  // combo, and from the last filter back to the quick-search combo. The parent test tells a filter
  // row from the second search pair, which follows the filters in the list but stands outside the
  // filter page.
  for (qsizetype i = 0; i < MEsCBs.size(); ++i) {
    if (Objeto == rCB(i)) {
      if (i > 0 && rCB(i)->parentWidget() == sbMEsCBsCONTEUDO) pcPesqGRID->setCurrentWidget(tsDOIS);
      rME(i)->setFocus();
      return true;
    }
    if (Objeto == rME(i) && i > 0) {
      if (i + 1 < MEsCBs.size() && rCB(i + 1)->parentWidget() == sbMEsCBsCONTEUDO) {
        // The page is brought to the front before the focus is given, as a control on a hidden
        // page cannot receive it.
        pcPesqGRID->setCurrentWidget(tsDOIS);
        rCB(i + 1)->setFocus();
      } else {
        cbUM->setFocus();
      }
      return true;
    }
  }
  return QFrame::eventFilter(Objeto, Evento);
}

void TEpcaGRID::rClearMEs() {
  for (qsizetype i = 0; i < MEsCBs.size(); ++i) rME(i)->clear();
}

// ---------------------------------------------------------------------------
// Buttons

namespace {

// An empty answer means not refused. The name of the right is compared exactly, and a name that is
// none of these three is not refused here, so callers must spell it as below.
QString recusaDOsDIREITOs(const MENU_UTIL& D, const QString& Direito) {
  if (Direito == u"EXCLUSAO" && !D.EXCLUSAO)
    return QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  EXCLUIR / APAGAR  ESSE  CADASTRO");
  if (Direito == u"CADASTRO" && !D.CADASTRO)
    return QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  CADASTRAR  NESSE  MENU");
  if (Direito == u"ALTERACAO" && !D.ALTERACAO)
    return QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  ALTERAR  ESSE  CADASTRO");
  return {};
}

}  // namespace

QString rRecusaDIREITOmenu(const QWidget* Controle, qint32 NUM_MENU, const QString& Direito) {
  // With passwords switched off for the system, no right is checked at all.
  if (!ComSENHAsys) return {};
  // An option whose rights were never read grants nothing, as at the edit bar.
  const qint32 opcao = rOpcaoDAjanela(Controle, NUM_MENU);
  const MENU_UTIL d = opcao >= 0 && opcao < MenuDIREITOs.size() ? MenuDIREITOs[opcao] : MENU_UTIL{};
  if (QString recusa = recusaDOsDIREITOs(d, Direito); !recusa.isEmpty()) return recusa;
  // A register docked in another form's page grants only what its own option grants too.
  QString falha;
  const MENU_UTIL proprios = rDireitosACOPLADOs(Controle, &falha);
  const QString recusa = recusaDOsDIREITOs(proprios, Direito);
  // A failure to read the docked form's own rights changes only the words: the refusal comes from
  // the rights themselves, and the failure text takes its place so the user learns the real
  // reason.
  return recusa.isEmpty() || falha.isEmpty() ? recusa : falha;
}

bool rDireitoMENU(const QWidget* Controle, qint32 NUM_MENU, const QString& Direito) {
  const QString recusa = rRecusaDIREITOmenu(Controle, NUM_MENU, Direito);
  if (recusa.isEmpty()) return true;
  rMenBIGaviso(recusa);
  return false;
}

qint32 TEpcaGRID::rNUM_MENU() const { return rOpcaoDAjanela(this, NUM_MENU); }

bool TEpcaGRID::direitoOK(const QString& Direito) { return rDireitoMENU(this, NUM_MENU, Direito); }

// Deletes the current row by one of three roads: through the edit bar when the list shows the
// bar's own record, through apagarDECLARADOs when the table belongs to a declared kind, or as a
// plain row with its item rows. Right, password and confirmation come first on all of them, and
// nothing is written before they pass.
void TEpcaGRID::sbExcluirClick() {
  if (!DBG->QueryORIGEM || DBG->model()->rowCount() == 0) {
    rMenBIGaviso(QStringLiteral("A  LISTA  NÃO  MOSTRA  NENHUM  REGISTRO ..  NADA  FOI  EXCLUÍDO"));
    return;
  }
  // A row of a register's list is its record: deleted as the form's edit bar deletes it,
  // with the bar's right, every table of the bar and what the form deletes with it.
  auto* barra = qobject_cast<TEpcaBARRA*>(BarraEPCA.data());
  // The first part is the table of the item rows and the second describes the index whose fields
  // tie them to the row.
  const ArrayString itens = TableITENs.split(QLatin1Char(';'));
  // (A list of another table, or whose item rows the bar's delete does not cover, deletes
  // its own rows.)
  if (barra && (barra->slot().TABELAsCADASTRO.isEmpty() ||
                !rUTILmesmaTABELA(DBG->TabelaORIGEM, barra->slot().TABELAsCADASTRO.first()) ||
                (!TableITENs.trimmed().isEmpty() &&
                 !rUTILtabelaNAlista(barra->slot().TABELAsCADASTRO + barra->TABELAsJUNTAs, itens.value(0)))))
    barra = nullptr;
  if (barra ? !barra->rDireitoEXCLUIR() : !direitoOK(QStringLiteral("EXCLUSAO"))) return;
  // A password set on this list takes the place of the menu's; only one of the two is asked for.
  if (!SenhaEXCLUIR.isEmpty()) {
    if (!rUTILpedirSENHA(SenhaEXCLUIR)) return;
  } else if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaEXCLUIR"))) {
    return;
  }
  if (!rMenSmallSIMnao(QStringLiteral("Confirma  a  EXCLUSÃO  DO  REGISTRO ??"))) return;
  // One user action: a read that fails in it deletes nothing.
  const AcaoDADOS acao;
  // These hooks run after the confirmation and before the row's keys are read. Both are called
  // when both are set, and no result of theirs is looked at.
  if (EnterDELjaOK) EnterDELjaOK();
  if (EnterDELmjaOK) EnterDELmjaOK();
  TQs* q = DBG->QueryORIGEM;
  // The keys are copied now because they are needed again after the delete, when the query no
  // longer stands on this row.
  const QString universal = q->rAsString(QStringLiteral("IdentificadorUNIVERSAL"));
  const QString numero = q->rAsString(QStringLiteral("NumREGISTRO"));
  bool ok = false;
  if (barra) {
    ok = barra->rExcluirREGISTRO(universal, numero);
  } else {
    // The row and its item rows go together or not at all, as one step: a commit whose
    // answer is lost is judged by whether they are still there (the row by its record
    // number, and its universal key when it has one).
    TfV2* v2 = rVERcreateFV2();
    ArrayString tabelas{DBG->TabelaORIGEM};
    ArrayString chave, valores;
    if (!TableITENs.trimmed().isEmpty()) {
      tabelas << itens.value(0);
      rUTILcamposDOindice(chave, itens.value(0), itens.value(1));
      valores = q->rConteudoDOScampos(chave);
    }
    // Item rows are found by the row's key; without one nothing of them is touched.
    const bool comITENS = !chave.isEmpty() && std::any_of(valores.cbegin(), valores.cend(),
                                                          [](const QString& v) { return !rUTILisEMPTY(v); });
    // A record of a declared kind goes as the bar's delete takes one: refused in words
    // while other records name it or it holds the user's work, what hangs on it with it.
    // It is found by its record number (or, without one, by its universal key).
    const DeclaracaoREGISTRO* declarada = rDeclaracaoDAtabela(DBG->TabelaORIGEM);
    ArrayString linhaCAMPOs, linhaVALORes;
    if (!rUTILisEMPTY(numero)) {
      linhaCAMPOs = {QStringLiteral("NUMREGISTRO")};
      linhaVALORes = {numero};
    } else if (!rUTILisEMPTY(universal)) {
      linhaCAMPOs = {QStringLiteral("IdentificadorUNIVERSAL")};
      linhaVALORes = {universal};
    }
    if (declarada) {
      if (linhaCAMPOs.isEmpty()) {
        rMenBIGaviso(
            QStringLiteral("O  REGISTRO  NÃO  TEM  NÚMERO  NEM  CHAVE  UNIVERSAL  PELOS  QUAIS  POSSA  SER  "
                           "ACHADO ..  NADA  FOI  EXCLUÍDO"));
        return;
      }
      // Tables that hold what hangs on the record join the list, so that the step covers them and
      // the server test below looks at them as well.
      for (const QString& t : rTabelasDAdeclaracao(*declarada))
        if (!rUTILtabelaNAlista(tabelas, t)) tabelas << t;
    }
    // Stays at -1 when the table has no declaration, so the later test for 0 can only mean that a
    // declared record was looked for and not found.
    qsizetype achados = -1;
    // The writes themselves, run inside whichever transaction is chosen below. Item rows go before
    // a plain row. A declared record is already deleted by apagarDECLARADOs, so the query's own
    // delete is not called for it, and when it was not found the item rows are left alone.
    const auto escrever = [&] {
      if (declarada) {
        if (!apagarDECLARADOs(*declarada, linhaCAMPOs, linhaVALORes, &achados)) return false;
        if (achados == 0) return true;
      }
      if (comITENS && !v2->rDelete(itens.value(0), itens.value(0), chave, valores)) return false;
      return declarada ? true : q->rDelete();
    };
    // A single step with one commit needs every table on the server the list's query uses. One
    // item or dependent table elsewhere is enough to take the other road.
    const bool mesmoSERVIDOR = std::all_of(tabelas.cbegin(), tabelas.cend(), [q](const QString& t) {
      return rUTILservidorDAtabela(t) == q->NUMEROdoSERVIDOR;
    });
    if (!mesmoSERVIDOR) {
      // Tables of two servers: written in the origin's server's scope, as they come.
      TransacaoTABELAS t(ArrayInteger{q->NUMEROdoSERVIDOR});
      ok = t.Iniciada();
      if (!ok && !t.Erro().isEmpty()) rMenBIGaviso(t.Erro());
      if (ok) ok = t.ConfirmarOUavisar(escrever());
    } else {
      QList<ConsultaEFEITO> consultas;
      if (!rUTILisEMPTY(numero) || !rUTILisEMPTY(universal))
        consultas.append(TDBG::rContagemLINHAs(
            rUTILtabelaDoSQL(DBG->TabelaORIGEM),
            {QStringLiteral("NumREGISTRO"), QStringLiteral("IdentificadorUNIVERSAL")}, {numero, universal}));
      // Counting the item rows makes sense only when they are part of the delete; rows left
      // untouched would still be found and would say nothing about the commit.
      if (comITENS) consultas.append(TDBG::rContagemLINHAs(itens.value(0), chave, valores));
      ok = DBG->rPassoDAlista(tabelas, consultas, escrever, QStringLiteral("O  REGISTRO  NÃO  FOI  EXCLUÍDO"));
    }
    // The row was gone before the delete reached it: nothing was deleted here.
    if (ok && achados == 0) {
      rMenBIGaviso(QStringLiteral(
          "O  REGISTRO  NÃO  EXISTE  MAIS ( FOI  EXCLUÍDO  EM  OUTRA  ESTAÇÃO ) ..  NADA  FOI  EXCLUÍDO"));
      // The list still shows a row that is no longer stored, so it is read again even though
      // nothing was deleted here.
      q->rRefresh();
      DBG->rRefresh();
      DBG->viewport()->update();
      return;
    }
  }
  if (!ok) return;
  // Deleted: what fails from here on is told as what came after it.
  GravacaoFEITA feita(TextoREGISTROexcluido);
  // The stage is named before the work it covers, so a failure in the refresh is told as a list
  // not updated and not as a delete that failed.
  feita.Etapa(TextoLISTAnaoATUALIZADA);
  q->rRefresh();
  DBG->rRefresh();
  DBG->viewport()->update();
  // A form that shows the record deleted is cleared, as the bar's own delete leaves it.
  if (barra && !universal.trimmed().isEmpty() && barra->slot().IdentificadorUNIVERSAL == universal) {
    feita.Etapa(TextoTELAnaoLIMPA);
    barra->rClear();
  }
}

// Deletes every row that has the same key values as the current one, where the single delete takes
// just that row. The key fields come from the query and their values from the row it stands on.
void TEpcaGRID::sbExcluirALLClick() {
  if (!DBG->QueryORIGEM || DBG->model()->rowCount() == 0) return;
  if (!direitoOK(QStringLiteral("EXCLUSAO"))) return;
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaEXCLUIRall"))) return;
  TQs* q = DBG->QueryORIGEM;
  ArrayString chave;
  q->rCamposCHAVE(chave);
  const ArrayString valores = q->rConteudoDOScampos(chave);
  bool algum = false;
  // One filled value is enough to go on. With a key of two fields holding 7 and an empty value,
  // the delete still matches on both.
  for (const QString& v : valores)
    if (!rUTILisEMPTY(v)) algum = true;
  // Without a key (or a key value) the delete would take every row of the table.
  if (chave.isEmpty() || !algum) return;
  if (!rMenSmallSIMnao(QStringLiteral("Confirma  a  EXCLUSÃO  DO(s)  REGISTRO(s) ") + q->rExibirCAMPOs(chave))) return;
  // Records of a kind: each goes as the bar's delete takes one, what hangs on it with it,
  // and none while one of them would take what the user worked on or what other records
  // name. One user action, one step: a read that fails in it deletes nothing, and a
  // commit whose answer is lost is judged by whether the rows are still there.
  ArrayString tabelas{DBG->TabelaORIGEM};
  // The plain form is one delete by key. For a declared kind it is replaced below by a walk
  // through the rows, each checked and deleted with its dependents. Everything is captured by
  // value, so the work does not depend on where the query stands when the step runs.
  std::function<bool()> escrever = [q, chave, valores] { return q->rDelete(chave, valores); };
  if (const DeclaracaoREGISTRO* d = rDeclaracaoDAtabela(DBG->TabelaORIGEM)) {
    for (const QString& t : rTabelasDAdeclaracao(*d))
      if (!rUTILtabelaNAlista(tabelas, t)) tabelas << t;
    escrever = [this, d, chave, valores] { return apagarDECLARADOs(*d, chave, valores); };
  }
  const AcaoDADOS acao;
  const QPointer<TEpcaGRID> eu(this);
  DBG->rPassoDAlista(tabelas, {TDBG::rContagemLINHAs(rUTILtabelaDoSQL(DBG->TabelaORIGEM), chave, valores)}, escrever,
                     QStringLiteral("OS  REGISTROS  NÃO  FORAM  EXCLUÍDOS"));
  // The step may show boxes, and the frame can be gone when they close; its grid and query must
  // not be touched then. The outcome is not tested because the list is read again either way.
  if (!eu) return;
  q->rRefresh();
  DBG->rRefresh();
  DBG->viewport()->update();
}

// Works in two passes over the rows the key finds: the first checks them all, the second deletes,
// so a refusal on the third row leaves the first two untouched. It returns false after a refusal
// or a failed read, with the user told, and true with zero found when no row matches. The caller
// holds the transaction.
bool TEpcaGRID::apagarDECLARADOs(const DeclaracaoREGISTRO& Declaracao, const ArrayString& Chave,
                                 const ArrayString& Valores, qsizetype* Achados) {
  if (Achados) *Achados = 0;
  if (!fV1) return false;
  const QString tabela = rUTILtabelaDoSQL(DBG->TabelaORIGEM);
  const auto naoLIDO = [] {
    if (rFalhouPORconexao())
      rAvisarSEMresposta();
    else
      rMenBIGaviso(rTextoDEPENDENTEsNAOlidos(QStringLiteral("NADA  FOI  EXCLUÍDO")));
  };
  // The rows are copied to memory, and the query closes with its scope before the first delete, so
  // the second pass does not walk a result whose rows are being removed.
  QList<LinhaREGISTRO> linhas;
  {
    TQs q;
    // The locate returns false both when there is no such row and when the read failed;
    // rFalhouLOCATE tells them apart. No row counts as done, with Achados left at 0, and only a
    // failed read is an error.
    if (!fV1->rQsLOCATE(q, tabela, Chave, Valores, true)) {
      if (fV1->rFalhouLOCATE()) naoLIDO();
      return !fV1->rFalhouLOCATE();
    }
    if (TDataSet* d = q.rDataSET())
      for (q.rFirst(); q.rNotEOF(); q.rNext()) {
        LinhaREGISTRO l;
        for (const TField* f : d->Fields()) l.insert(f->FieldName.toUpper(), q.rAsString(f->FieldName, true));
        linhas << l;
      }
  }
  if (Achados) *Achados = linhas.size();
  for (const LinhaREGISTRO& l : std::as_const(linhas)) {
    QStringList motivos;
    // The return value says whether the check could be made, and the list of reasons says whether
    // the record may go. Treating a failed check as an empty list would delete a record that
    // others still name.
    if (!rImpedeEXCLUSAO(Declaracao, l, l.value(QStringLiteral("IDENTIFICADORUNIVERSAL")), motivos)) {
      naoLIDO();
      return false;
    }
    if (motivos.isEmpty()) continue;
    rMenBIGaviso(rTextoEXCLUSAOrecusada(Declaracao, l, motivos));
    return false;
  }
  bool ok = true;
  for (const LinhaREGISTRO& l : std::as_const(linhas)) {
    if (!ok) break;
    // What hangs on the record goes first and the record last, by its record number. If the first
    // part fails the second is not tried, the loop stops, and the false returned makes the
    // caller's step give up.
    ok = rApagarPENDENTEs(Declaracao, l, l.value(QStringLiteral("IDENTIFICADORUNIVERSAL")), {tabela}) &&
         rVERcreateFV2()->rDelete(tabela, tabela, ArrayString{QStringLiteral("NUMREGISTRO")},
                                  ArrayString{l.value(QStringLiteral("NUMREGISTRO"))});
  }
  return ok;
}

void TEpcaGRID::sbTopRecordClick() { rFirst(); }
void TEpcaGRID::sbLastRecordClick() { rLast(); }
void TEpcaGRID::sbPriorRecordClick() { rPrior(); }
void TEpcaGRID::sbNextRecordClick() { rNext(); }

void TEpcaGRID::sbNovoClick() {
  if (!direitoOK(QStringLiteral("CADASTRO"))) return;
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaNOVO"))) return;
  if (!rMenSmallNAOsim(QStringLiteral("Deseja  cadastrar  um  REGISTRO(vazio) ??"))) return;
  if (rNovoREGISTROgrid(DBG)) rRefreshATUALIZAR();
}

// Inserts an otherwise blank row under a new universal key and tells whether it was stored. It
// depends on nothing of the frame, so it works for any grid with a query. The key is made here,
// before the insert, because it is what finds the row afterwards.
bool rNovoREGISTROgrid(TDBG* DBG) {
  if (!DBG->QueryORIGEM) return false;
  QString chave;
  rUTILnovoGUID(chave);
  ArrayString campos{QStringLiteral("IdentificadoruNIVERSAL")}, valores{chave};
  // Every column of the list gets an explicit blank of its type, so a number is stored as 0 and
  // not left without a value.
  for (const InfoField& f : std::as_const(DBG->AInfoField)) {
    campos << f.Campo;
    valores << vazioPORtipo(f.Tipo);
  }
  // One step: a commit whose answer is lost is judged by the row of the new universal
  // key, so a row that landed is never told as not done (nor made twice by the next
  // click). The data layer tells why an insert failed.
  const AcaoDADOS acao;
  TQs* q = DBG->QueryORIGEM;
  return DBG->rPassoDAlista(
      {DBG->TabelaORIGEM},
      {TDBG::rContagemLINHAs(rUTILtabelaDoSQL(DBG->TabelaORIGEM), {QStringLiteral("IdentificadorUNIVERSAL")}, {chave})},
      [q, campos, valores] {
        // The result of the insert is read from the shared writer's flag straight after it, as
        // rAppendPOST's own return is not used.
        q->rAppendPOST(campos, valores);
        return rVERcreateFV2()->GravacaoOK;
      },
      QStringLiteral("O  REGISTRO  NÃO  FOI  GRAVADO"), {QStringLiteral("1")});
}

void TEpcaGRID::sbCopiarClick() {
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaCOPIAR"))) return;
  rCopiarREGISTROgrid(DBG);
}

// Puts the row on the clipboard as names and values in turn, with the text the grid shows. A
// column NOME with ANA and an empty numeric column VALOR give "NOME .. ANA .. VALOR .. 0". With no
// current row each column gets the blank of its type.
void rCopiarREGISTROgrid(TDBG* DBG) {
  if (!rMenSmallSIMnao(QStringLiteral("Deseja  COPIAR  O  REGISTRO  ATUAL  PARA  A  AREA  DE  TRANSFERENCIA"))) return;
  ArrayString partes;
  const qint32 linha = DBG->rLinhaATUAL();
  for (qint32 c = 0; c < DBG->AInfoField.size(); ++c) {
    const InfoField& f = DBG->AInfoField[c];
    QString v = linha >= 0 ? DBG->model()->index(linha, c).data().toString() : QString();
    if (v.trimmed().isEmpty()) v = vazioPORtipo(f.Tipo);
    partes << f.Campo << v;
  }
  QApplication::clipboard()->setText(partes.join(QStringLiteral(" .. ")));
}

void TEpcaGRID::sbDigitarClick() {
  rMenSmallAVISO(sbDigitar->toolTip() + QStringLiteral("  ..  Digite  NO  campo  desejado"));
}

void TEpcaGRID::sbEnviarEMAILClick() {
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaEMAIL"))) return;
  if (EnviarEMAILm) EnviarEMAILm();
  if (EnviarEMAIL) EnviarEMAIL();
}

void TEpcaGRID::sbMudaSERVERClick() {
  // When the form has supplied a hook, the hook does the whole change and the switch below is not
  // made.
  if (MudaSERVER || MudaSERVERm) {
    if (MudaSERVERm) MudaSERVERm();
    if (MudaSERVER) MudaSERVER();
    return;
  }
  // Switches between server 1 and the second one: from 1 it goes to ServidorDIARIO2sys, and from
  // any other it returns to 1. The value is global, so it outlives this list. The query is told
  // before the refresh, which would otherwise read the old server again.
  ServidorDIARIOsys = ServidorDIARIOsys == 1 ? ServidorDIARIO2sys : 1;
  if (DBG->QueryORIGEM) DBG->QueryORIGEM->rSetSERVER(ServidorDIARIOsys);
  rRefreshATUALIZAR();
}

void TEpcaGRID::sbDeAaZClick() { DBG->rINVERTorderBY(true); }
void TEpcaGRID::sbDeZaAClick() { DBG->rINVERTorderBY(false); }

// Shows the button for the opposite order: a list now ascending offers the descending one. The
// grid calls this through ExecOrderBY, so the buttons also follow an order changed from elsewhere
// in the grid.
void TEpcaGRID::rDeAaZ_OU_DeZaA(bool DeAaZ) {
  sbDeAaZ->setVisible(!DeAaZ);
  sbDeZaA->setVisible(DeAaZ);
}

// ---------------------------------------------------------------------------
// Navigation lent to the edit bar

void TEpcaGRID::rFirst() {
  // Each of the four moves places the grid first and then hands the row it stands on to the form;
  // in the other order the form would receive the row just left.
  DBG->rGetPAGINAquery(dbgFIRST);
  entregarBARRA();
}

void TEpcaGRID::rLast() {
  DBG->rGetPAGINAquery(dbgLAST);
  entregarBARRA();
}

void TEpcaGRID::rPrior() {
  rLinhaANTERIORdbg(DBG);
  entregarBARRA();
}

void TEpcaGRID::rNext() {
  rLinhaPROXIMAdbg(DBG);
  entregarBARRA();
}

void TEpcaGRID::rMoveTO(const QString&) { DBG->rGetPAGINAquery(dbgATUAL); }

void TEpcaGRID::rGoTO(const QString& NumREGISTRO) {
  rMoveTO(NumREGISTRO);
  entregarBARRA();
}

// Reads the current page again and clears the texts typed in the filters. It leaves the grid's
// origin alone, unlike rRefreshATUALIZAR, which restores it. The masks are put back after the
// read.
void TEpcaGRID::rRefresh() {
  pcPesqGRID->setCurrentWidget(tsUM);
  // The page is read again over the rows shown: a page that cannot be read leaves them.
  rClearMEs();
  DBG->rGetPAGINAquery(dbgATUAL);
  DBG->rMASCARAs();
  DBG->viewport()->update();
}

// Goes back to the list's origin instead of reading the page in place, so it serves where the rows
// themselves may be others: after a new record, a change of server or the update button.
void TEpcaGRID::rRefreshATUALIZAR() {
  DBG->rRestauraORIGEM();
  DBG->rMASCARAs();
  rClearMEs();
  pcPesqGRID->setCurrentWidget(tsUM);
}
