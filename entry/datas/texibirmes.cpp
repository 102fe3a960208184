/*
 * Shows one month of a dated table as 42 day cells with totals, and lists a day's rows on a double
 * click. Assigning a source while the system runs opens the dataset behind TQorigem; without it,
 * drawing and navigation return at once. The entry, combos, calendar and navigation buttons all
 * lead to rDesenharMES, which scans the rows into Resultado and then fills cells and panels from
 * it. MFsDblClick reads the day back from the caption kept in Resultado, queries its rows into the
 * shared fV1->TsTMP and shows them in frmDBGrid. Both paths use rPassaFILTROS, so they apply the
 * same combos.
 */
#include "entry/datas/texibirmes.h"

#include "app/fv1.h"
#include "app/tiotable.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "core/numeros/numeros.h"
#include "ui/controles/registrocontroles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/tts.h"
#include "data/ttsandqs.h"
#include "entry/datas/tfrmcalendario.h"
#include "entry/barra/tfrmdbgrid.h"
#include "entry/tme.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>

namespace {

const QString TODOS = QStringLiteral("Todos(as)");
const QString SemDADOS = QStringLiteral("NÃO  HÁ  INFORMAÇÕES  PARA  EXIBIR ..");
constexpr qint32 LarguraPAINEL = 85;
constexpr qint32 TopoCELULAs = 98;

// The field definition of a calendar line; an empty field for a blank line (";").
InfoField definicao(const QString& Linha) {
  InfoField f;
  // A ";" line skips the parser and yields a default field, so a list built from SLCAMPOS keeps
  // one entry per line and the indexes of both still match.
  if (Linha.trimmed() != QStringLiteral(";")) rUTILlerCAMPOdef(Linha, f);
  return f;
}

bool linhaEMBRANCO(const QString& Linha) { return Linha.trimmed() == QStringLiteral(";"); }

QColor corDOnome(const QString& Nome) {
  // Trimming and upper-casing let " blue " match BLUE.
  const QString n = rUTILmaiusculo(Nome.trimmed());
  if (n == QStringLiteral("BLUE")) return Qt::blue;
  if (n == QStringLiteral("GREEN")) return Qt::darkGreen;
  if (n == QStringLiteral("RED")) return Qt::red;
  return Qt::black;
}

void pintar(QWidget* w, const QColor& cor) {
  // The palette is copied, changed in one role and set back, so the widget's other colours stay as
  // they were.
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, cor);
  w->setPalette(p);
}

QLabel* painel(QWidget* pai, qint32 x, const QString& texto) {
  auto* l = new QLabel(texto, pai);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setGeometry(x, 0, LarguraPAINEL, 19);
  l->setFont(rUTILfonte(QStringLiteral("MS Sans Serif"), 8));
  return l;
}

QString soma(double Valor) { return QStringLiteral("R$ ") + rUTILfloatTOstr(14, 2, false, Valor).trimmed(); }

}  // namespace

// ---------------------------------------------------------------------------
// TExibirMF

TExibirMF::TExibirMF(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("ExibirMF"));
  resize(85, 57);
  GroupBox = new QGroupBox(this);
  GroupBox->setObjectName(QStringLiteral("GroupBox"));
  GroupBox->setGeometry(0, 0, 85, 57);
  GroupBox->installEventFilter(this);
  // Runs once, at construction, with QTDLabels at its default of 2: the lines lie at y 14 and 28,
  // inside the box's 57 pixels.
  for (qint32 i = 0; i < QTDLabels; ++i) {
    auto* l = new QLabel(GroupBox);
    l->setObjectName(QStringLiteral("Label%1").arg(i));
    l->setGeometry(8, 14 + 14 * i, 70, 14);
    l->setFont(rUTILfonte(QStringLiteral("MS Serif"), 8));
    l->installEventFilter(this);
    Labels << l;
  }
}

bool TExibirMF::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::MouseButtonDblClick && ExecDblClick) {
    ExecDblClick();
    // Returning true ends the event here. A label would otherwise pass the double click on to the
    // group box, which has the same filter, and ExecDblClick would run twice.
    return true;
  }
  return QFrame::eventFilter(Objeto, Evento);
}

// Parts 10, 8 and 7 set the box to 10 and the labels to 8 and 7; a lone 9 goes to the box and both
// labels. A part that does not convert to a positive number leaves that label's font alone, and an
// empty list changes no font.
void TExibirMF::SetSizeFONTS(const QString& Value) {
  Tamanhos = Value;
  ArrayString partes;
  rUTILsplitPV(Value, partes);
  if (partes.isEmpty()) return;
  QFont f = rUTILfonte(QStringLiteral("MS Serif"), 0);
  if (const qint32 t = rUTILstrToINT(partes[0]); t > 0) f.setPointSize(t);
  GroupBox->setFont(f);
  for (qsizetype i = 0; i < Labels.size(); ++i) {
    const QString p = partes.size() > 1 ? partes.value(i + 1) : partes[0];
    if (const qint32 t = rUTILstrToINT(p); t > 0) {
      QFont lf = Labels[i]->font();
      lf.setPointSize(t);
      Labels[i]->setFont(lf);
    }
  }
}

void TExibirMF::SetColorFONTS(const QString& Value) {
  Cores = Value;
  ArrayString partes;
  rUTILsplitPV(Value, partes);
  // One empty part stands in for an empty list, so that partes[0] exists below and box and labels
  // go back to black.
  if (partes.isEmpty()) partes << QString();
  pintar(GroupBox, corDOnome(partes[0]));
  for (qsizetype i = 0; i < Labels.size(); ++i)
    pintar(Labels[i], corDOnome(partes.size() > 1 ? partes.value(i + 1) : partes[0]));
}

// ---------------------------------------------------------------------------
// TExibirMES

TExibirMES::TExibirMES(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("ExibirMES"));
  resize(612, 492);
  pBarra = new QFrame(this);
  pBarra->setObjectName(QStringLiteral("pBarra"));
  pBarra->setFrameShape(QFrame::StyledPanel);
  pBarra->setGeometry(0, 0, 612, 70);
  // The buttons start hidden and disabled. Their clicks are connected below, so whoever wants
  // navigation has only to show and enable them.
  auto navegador = [this](const char* nome, const QString& texto) {
    auto* b = new QToolButton(pBarra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->hide();
    b->setEnabled(false);
    return b;
  };
  TopRecord = navegador("TopRecord", QStringLiteral("|<"));
  PriorRecord = navegador("PriorRecord", QStringLiteral("<"));
  NextRecord = navegador("NextRecord", QStringLiteral(">"));
  LastRecord = navegador("LastRecord", QStringLiteral(">|"));
  connect(TopRecord, &QToolButton::clicked, this, [this] { TopRecordClick(); });
  connect(PriorRecord, &QToolButton::clicked, this, [this] { PriorRecordClick(); });
  connect(NextRecord, &QToolButton::clicked, this, [this] { NextRecordClick(); });
  connect(LastRecord, &QToolButton::clicked, this, [this] { LastRecordClick(); });
  lMesAno = new QLabel(QStringLiteral("Mes e Ano"), pBarra);
  lMesAno->setObjectName(QStringLiteral("lMesAno"));
  lMesAno->setGeometry(8, 4, 70, 14);
  MaskEditMesAno = new QLineEdit(pBarra);
  MaskEditMesAno->setObjectName(QStringLiteral("MaskEditMesAno"));
  MaskEditMesAno->setInputMask(rMEmascaraQT(QStringLiteral("!99/00;1; ")));
  MaskEditMesAno->setMaxLength(5);
  MaskEditMesAno->setGeometry(8, 18, 52, 22);
  MaskEditMesAno->installEventFilter(this);
  Botao = new QToolButton(pBarra);
  Botao->setObjectName(QStringLiteral("Botao"));
  Botao->setText(QStringLiteral("..."));
  Botao->setGeometry(61, 18, 22, 22);
  connect(Botao, &QToolButton::clicked, this, [this] { BotaoClick(); });
  lQuais = new QLabel(QStringLiteral("Quais"), pBarra);
  lQuais->setObjectName(QStringLiteral("lQuais"));
  lQuais->setGeometry(96, 4, 60, 14);
  cbQuais = new QComboBox(pBarra);
  cbQuais->setObjectName(QStringLiteral("cbQuais"));
  cbQuais->addItems({QStringLiteral("Pagas"), QStringLiteral("A Pagar"), QStringLiteral("Todas")});
  cbQuais->setCurrentText(QStringLiteral("Todas"));
  cbQuais->setGeometry(96, 18, 110, 22);
  // Connected after the items and the first choice are set, so filling the combo here starts no
  // drawing; a later change of choice acts like Enter in the entry.
  connect(cbQuais, &QComboBox::currentIndexChanged, this, [this] { MaskEditMesAnoKeyPress(QChar(13)); });
  spPROCESSAMENTO = new QToolButton(pBarra);
  spPROCESSAMENTO->setObjectName(QStringLiteral("spPROCESSAMENTO"));
  spPROCESSAMENTO->setAutoRaise(true);
  spPROCESSAMENTO->setText(QStringLiteral("OK"));
  spPROCESSAMENTO->setGeometry(210, 18, 30, 22);
  connect(spPROCESSAMENTO, &QToolButton::clicked, this, [this] { MaskEditMesAnoKeyPress(QChar(13)); });
  mMENSAGEM = new QPlainTextEdit(pBarra);
  mMENSAGEM->setObjectName(QStringLiteral("mMENSAGEM"));
  mMENSAGEM->setReadOnly(true);
  mMENSAGEM->setFrameShape(QFrame::NoFrame);
  mMENSAGEM->setBackgroundVisible(false);
  mMENSAGEM->viewport()->setAutoFillBackground(false);
  mMENSAGEM->setPlainText(QStringLiteral("Click  no  quadro  do  dia  \npara  exibir  os  detalhes"));
  // Alignment belongs to each text block, so the two lines of the message are set to the right one
  // by one.
  for (QTextBlock b = mMENSAGEM->document()->begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    QTextBlockFormat f = b.blockFormat();
    f.setAlignment(Qt::AlignRight);
    c.setBlockFormat(f);
  }
  mMENSAGEM->setFont(rUTILfonte(QStringLiteral("MS Sans Serif"), 8));
  mMENSAGEM->setGeometry(612 - 190, 42, 184, 27);
  mMENSAGEM->document()->setDocumentMargin(0);
  mMENSAGEM->setFocusPolicy(Qt::NoFocus);

  pDias = new QFrame(this);
  pDias->setObjectName(QStringLiteral("pDias"));
  pDias->setGeometry(0, 72, 612, 24);
  const QStringList dias = {QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                            QStringLiteral("Quarta"),  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),
                            QStringLiteral("Sabádo")};
  for (qint32 i = 0; i < 7; ++i) {
    auto* l = new QLabel(dias[i], pDias);
    l->setAlignment(Qt::AlignCenter);
    // Same start (4) and step (86) as the cells in rLayout, which keeps each weekday above its
    // column; change them together.
    l->setGeometry(4 + 86 * i, 4, 85, 18);
  }

  sbTitulo = new QFrame(this);
  sbTitulo->setObjectName(QStringLiteral("sbTitulo"));
  sbValor = new QFrame(this);
  sbValor->setObjectName(QStringLiteral("sbValor"));
  const QStringList titulos = {QStringLiteral("Totais(MES xx)"), QStringLiteral("1º Quinzena"),
                               QStringLiteral("2º Quinzena"),    QStringLiteral("1º SEMANA"),
                               QStringLiteral("2º SEMANA"),      QStringLiteral("3º SEMANA"),
                               QStringLiteral("4º SEMANA")};
  for (qint32 i = 0; i < 7; ++i) {
    // Side by side from the start, so that a view not drawn yet shows its titles.
    PaineisTITULO << painel(sbTitulo, i * (LarguraPAINEL + 1), titulos[i]);
    PaineisVALOR << painel(sbValor, i * (LarguraPAINEL + 1), QString());
  }
  // Six rows of 58 pixels from y 98 end at 446. The titles go to 448 and the values to 468, which
  // ends at 488, inside the frame's height of 492.
  sbTitulo->setGeometry(0, TopoCELULAs + 6 * 58 + 2, 612, 20);
  sbValor->setGeometry(0, TopoCELULAs + 6 * 58 + 22, 612, 20);

  // The month of the working date.
  MaskEditMesAno->setText(dtToQDate(DataSYS).toString(QStringLiteral("MM/yy")));
  // Created without a parent because it is a window of its own; the destructor has to delete it.
  frmDBGrid = new TfrmDBGrid();
  for (qint32 i = 0; i < QtdCELULAs; ++i) {
    // Both lists get their 42 entries here. rLayout replaces the null pointers with cells, and the
    // drawing and the double click index Resultado without growing it.
    ExibirMFs << QPointer<TExibirMF>();
    Resultado << RegRESULTADO{};
  }
  rLayout();
}

TExibirMES::~TExibirMES() { delete frmDBGrid; }

bool TExibirMES::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == MaskEditMesAno && Evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    // Key_Enter is the keypad's key. Returning true keeps the key from the line edit, so the month
    // is drawn once.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      MaskEditMesAnoKeyPress(QChar(13));
      return true;
    }
  }
  return QFrame::eventFilter(Objeto, Evento);
}

void TExibirMES::setSelecao(const QStringList& v) {
  SLSelecao = v;
  rCriarSELECOES();
}

void TExibirMES::setSizeFONTS(const QString& v) {
  Tamanhos = v;
  rLayout();
}

void TExibirMES::setColorFONTS(const QString& v) {
  Cores = v;
  rLayout();
}

// Set Campos before this: setCampos only stores the lines, and rLayout reads them here for the
// captions. The dataset is opened only while the system runs; otherwise just the layout is made.
void TExibirMES::SetTabelaORIGEM(const QString& Value) {
  TableORIGEM = Value;
  if (!Value.trimmed().isEmpty()) rLayout();
  if (IniciouSYS != SistemaRODANDO || Value.trimmed().isEmpty()) return;
  try {
    // The wrapper is created once and initialised again when another source is assigned.
    if (!ioTableORIGEM) ioTableORIGEM = new TioTable(this);
    ioTableORIGEM->rInicializacao(Value);
    ioTableORIGEM->rTQ();
    TQorigem = ioTableORIGEM->TQ;
    TQorigem->rINIioTable(Value);
    frmDBGrid->rIniDBGrid(SLDETALHES.join(QStringLiteral("\r\n")), fV1 && fV1->TsTMP ? fV1->TsTMP->rDataSET() : nullptr,
                          TIPOprocedureMETHOD(), qint32(width() / 1.5));
  } catch (...) {
    // Anything thrown while opening leaves TQorigem null, the state that rDesenharMES, MFsDblClick
    // and the navigation buttons test before they use the source.
    TQorigem.clear();
  }
}

// May run many times: missing cells are created, existing ones only moved and given their
// captions, fonts and colours again.
void TExibirMES::rLayout() {
  qint32 esquerda = 4;
  qint32 topo = TopoCELULAs;
  for (qint32 i = 0; i < QtdCELULAs; ++i) {
    if (!ExibirMFs[i]) {
      auto* c = new TExibirMF(this);
      c->setObjectName(QStringLiteral("ExibirMF%1").arg(i));
      // The index is captured by value, so each cell reports its own position to MFsDblClick.
      c->ExecDblClick = TIPOprocedureMETHOD(this, [this, i] { MFsDblClick(i); });
      c->show();
      ExibirMFs[i] = c;
    }
    ExibirMFs[i]->move(esquerda, topo);
    esquerda += 86;
    // The seventh cell lies at x 520; the next x would be 606, past 590, so a new row starts at x
    // 4, 58 pixels lower.
    if (esquerda > 590 && i < QtdCELULAs - 1) {
      esquerda = 4;
      topo += 58;
    }
  }
  if (!SLCAMPOS.isEmpty() && !linhaEMBRANCO(SLCAMPOS[0])) {
    for (const QPointer<TExibirMF>& c : std::as_const(ExibirMFs)) {
      c->GroupBox->setTitle(definicao(SLCAMPOS[0]).LabelField);
      for (qsizetype j = 1; j < SLCAMPOS.size() && j - 1 < c->Labels.size(); ++j)
        if (!linhaEMBRANCO(SLCAMPOS[j])) c->Labels[j - 1]->setText(definicao(SLCAMPOS[j]).LabelField);
      c->SetSizeFONTS(Tamanhos);
      c->SetColorFONTS(Cores);
    }
  }
  const QString texto = cbQuais->currentText();
  if (!SListQuais.isEmpty()) {
    // Clearing and refilling change the current index, which would start a drawing for each
    // change; the signals stay blocked until the old choice, or the first item if it is gone, is
    // selected.
    const QSignalBlocker bloqueio(cbQuais);
    cbQuais->clear();
    cbQuais->addItems(SListQuais);
    const int i = cbQuais->findText(texto);
    cbQuais->setCurrentIndex(i >= 0 ? i : 0);
  }
  rCriarSELECOES();
}

void TExibirMES::rCriarSELECOES() {
  // The combos are built once, from the first list that is not empty; later calls, such as those
  // from rLayout, keep them and the user's choices.
  if (SLSelecao.isEmpty() || !AComboBOX.isEmpty()) return;
  qint32 esquerda = 360;
  for (const QString& linha : std::as_const(SLSelecao)) {
    ArrayString partes;
    rUTILsplitPV(linha, partes);
    partes << TODOS;
    QString maior;
    for (const QString& p : std::as_const(partes))
      if (p.size() > maior.size()) maior = p;
    auto* cb = new QComboBox(pBarra);
    auto* l = new QLabel(partes.value(0), pBarra);
    // Measured on the longest part, plus four letters; the next combo starts 4 pixels after this
    // one, so long choices push the following combos to the right.
    const qint32 largura = fontMetrics().horizontalAdvance(maior + QStringLiteral("AAAA"));
    cb->setGeometry(esquerda, 18, largura, 22);
    l->setGeometry(esquerda, 4, largura, 14);
    esquerda += largura + 4;
    if (IniciouSYS == SistemaRODANDO) cb->addItems(partes.mid(2));
    cb->setCurrentText(TODOS);
    cb->show();
    l->show();
    connect(cb, &QComboBox::currentIndexChanged, this, [this] { MaskEditMesAnoKeyPress(QChar(13)); });
    AComboBOX << cb;
    ALabel << l;
  }
}

void TExibirMES::rDesenharENTRADA() {
  // The entry holds only month and year, so a first day completes the date: 03/24 is tested and
  // drawn as 01/03/24.
  const QString texto = QStringLiteral("01/") + MaskEditMesAno->displayText();
  if (rUTILdataOK(texto))
    rDesenharMES(rUTILstrToDATE(texto));
  else
    rMenSmallAVISO(QStringLiteral("DATA  INVALIDA ... Mes e Ano ... ") + MaskEditMesAno->displayText());
}

void TExibirMES::rRefreshDATE() {
  // Without ioTableORIGEM nothing happens, not even the warning about an invalid entry.
  if (ioTableORIGEM) rDesenharENTRADA();
}

void TExibirMES::MaskEditMesAnoKeyPress(QChar Key) {
  // The combos and the OK button pass character 13 too, so they share the path of the Enter key.
  if (Key == QChar(13)) rDesenharENTRADA();
}

void TExibirMES::BotaoClick() {
  // The same key registers the answer and opens the calendar, which ties the two together. Two of
  // these frames in one window need different object names, or their keys are equal.
  const QString chave = window()->objectName() + objectName();
  rUTILregistrarBOTAOchamar(
      chave, QStringLiteral("Calendario"), QString(),
      TIPOprocedureMETHOD(this,
                          [this] {
                            // This runs later, when the calendar answers, so the global pointer is
                            // tested again.
                            if (!frmCalendario) return;
                            const TDateTime d = dtFromQDate(frmCalendario->rData());
                            MaskEditMesAno->setText(frmCalendario->rData().toString(QStringLiteral("MM/yy")));
                            rDesenharMES(d);
                          }),
      TipoProcedure());
  TfrmCalendario* c = TfrmCalendario::garantir();
  c->rShowCALENDARIO(chave, MaskEditMesAno->mapToGlobal(QPoint(0, 0)), MaskEditMesAno->height());
  c->rSetData(dtToQDate(rUTILstrToDATE(rUTILdataTEXTOouHOJE(QStringLiteral("01/") + MaskEditMesAno->displayText()))));
}

// Uses TQorigem without a test; each caller returns first when it is null.
TDateTime TExibirMES::rDataDAorigem() { return rUTILstrToDATE(TQorigem->rAsString(ChaveTOTAL)); }

void TExibirMES::rMostrarDATA(TDateTime D) {
  // A date that fails the check as text draws nothing, and the month on show stays.
  if (rUTILdataOK(rUTILdataTEXTO(D))) rDesenharMES(D);
}

void TExibirMES::TopRecordClick() {
  if (!TQorigem) return;
  TQorigem->rFirst();
  rMostrarDATA(rDataDAorigem());
}

void TExibirMES::LastRecordClick() {
  if (!TQorigem) return;
  TQorigem->rLast();
  rMostrarDATA(rDataDAorigem());
}

void TExibirMES::PriorRecordClick() {
  if (!TQorigem) return;
  // Three days before the 1st always falls in the previous month: the 1st of March gives late
  // February.
  const QDate alvo = dtToQDate(rUTILstrToDATE(QStringLiteral("01/") + MaskEditMesAno->displayText()) - 3);
  // Walks back from the current record to one in the target month. If there is none, the walk ends
  // at the start and the month of the record reached is drawn, so empty months can be skipped.
  while (!TQorigem->rBof()) {
    const QDate d = dtToQDate(rDataDAorigem());
    if (d.month() == alvo.month() && d.year() == alvo.year()) break;
    TQorigem->rPrior();
  }
  rMostrarDATA(rDataDAorigem());
}

void TExibirMES::NextRecordClick() {
  if (!TQorigem) return;
  // Day 25 plus 9 always falls in the next month, whatever the length of this one: the 3rd after
  // 31 days, the 6th after 28.
  const QDate alvo = dtToQDate(rUTILstrToDATE(QStringLiteral("25/") + MaskEditMesAno->displayText()) + 9);
  while (!TQorigem->rEof()) {
    const QDate d = dtToQDate(rDataDAorigem());
    if (d.month() == alvo.month() && d.year() == alvo.year()) break;
    TQorigem->rNext();
  }
  rMostrarDATA(rDataDAorigem());
}

// Valor returns a column's text, so one rule serves both the source's rows and the copied rows of
// the detail list.
bool TExibirMES::rPassaFILTROS(const std::function<QString(const QString&)>& Valor) const {
  const QString quais = cbQuais->currentText();
  if (!QuaisCAMPO.isEmpty()) {
    // An empty column marks an open record. A choice outside the two pairs below, such as "Todas",
    // rejects nothing.
    const bool vazio = rUTILisEMPTY(Valor(QuaisCAMPO));
    if (rUTILigualOU(quais, QStringLiteral("A Pagar"), QStringLiteral("A Receber")) && !vazio) return false;
    if (rUTILigualOU(quais, QStringLiteral("Pagas"), QStringLiteral("Recebidas")) && vazio) return false;
  }
  for (qsizetype s = 0; s < AComboBOX.size(); ++s) {
    const QString escolha = AComboBOX[s]->currentText();
    if (escolha == TODOS) continue;
    ArrayString partes;
    // Combo s was built from line s of SLSelecao, so the two lists must keep the same order.
    rUTILsplitPV(SLSelecao.value(s), partes);
    if (!rUTILigual(escolha, Valor(partes.value(1)))) return false;
  }
  return true;
}

void TExibirMES::rDesenharMES(TDateTime D) {
  if (!TQorigem) return;
  TQorigem->rRefresh();
  // These returns come before rPushRECNO, so each push below meets its rPopRECNO at the end of the
  // normal path.
  if (TQorigem->rTableEMPTY() || TQorigem->rRecordCount() == 0) return;
  const QDate dia = dtToQDate(D);
  // The month drawn goes back into the entry, because the Prior and Next buttons and the next
  // redraw start from that text.
  MaskEditMesAno->setText(dia.toString(QStringLiteral("MM/yy")));
  // The scan moves the cursor; keeping the position lets the navigation buttons go on from the
  // record they had reached.
  TQorigem->rPushRECNO();

  // The grid starts on the Sunday on or before the 1st.
  const QDate primeiro(dia.year(), dia.month(), 1);
  // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into 0. A 1st on a Friday
  // gives 5, so the grid starts five days earlier; a 1st on a Sunday is itself the first cell.
  const QDate inicio = primeiro.addDays(-(primeiro.dayOfWeek() % 7));
  InicioGRADE = dtFromQDate(inicio);

  QList<InfoField> linhas;
  for (const QString& l : std::as_const(SLCAMPOS)) linhas << definicao(l);
  for (RegRESULTADO& r : Resultado) {
    r.Textos.clear();
    // Each cell starts again with bare captions. A day with no accepted row keeps them, and
    // MFsDblClick recognises such a day by the missing date.
    for (const InfoField& f : std::as_const(linhas)) r.Textos << f.LabelField;
    r.Total = 0;
  }

  double mes = 0;
  double quinzenas[2] = {0, 0};
  double semanas[4] = {0, 0, 0, 0};
  const auto valor = [this](const QString& Campo) { return TQorigem->rAsString(Campo); };
  TQorigem->rDisableControls();
  for (TQorigem->rFirst(); !TQorigem->rEof(); TQorigem->rNext()) {
    const QString textoDATA = TQorigem->rAsString(ChaveTOTAL);
    if (!rUTILdataOK(textoDATA)) continue;
    const QDate data = dtToQDate(rUTILstrToDATE(textoDATA));
    const qint64 celula = inicio.daysTo(data);
    // Rows outside the 42 days are passed over; this also guards the index into Resultado.
    if (celula < 0 || celula >= QtdCELULAs) continue;
    if (!rPassaFILTROS(valor)) continue;
    const double v = TQorigem->rAsFloat(CampoTOTAL);
    Resultado[celula].Total += v;
    // Days of the neighbouring months fill their cells and cell totals but stay out of the month,
    // fortnight and week totals.
    if (data.month() == dia.month() && data.year() == dia.year()) {
      mes += v;
      quinzenas[data.day() <= 15 ? 0 : 1] += v;
      // Weeks are blocks of seven days from the 1st, not rows of the grid: day 7 gives 0, day 8
      // gives 1 and day 22 gives 3. Day 29 would give 4, so the cap counts days 29 to 31 in the
      // fourth block.
      semanas[std::min((data.day() - 1) / 7, 3)] += v;
    }
    for (qsizetype j = 0; j < linhas.size(); ++j) {
      // The total's line keeps its caption alone until the scan ends, when the finished sum is
      // appended.
      if (linhaEMBRANCO(SLCAMPOS[j]) || rUTILigual(linhas[j].Campo, CampoTOTAL)) continue;
      // Dates show as the program's short date; the dataset keeps their century.
      const QString texto = TQorigem->rAsString(linhas[j].Campo);
      Resultado[celula].Textos[j] =
          linhas[j].LabelField + (linhas[j].Tipo.toUpper() == QLatin1Char('D') && rUTILdataOK(texto)
                                      ? rUTILdataTEXTO(rUTILstrToDATE(texto))
                                      : texto);
    }
  }
  TQorigem->rEnableControls();

  PaineisTITULO[0]->setText(QStringLiteral("Totais(MES ") + dia.toString(QStringLiteral("MM")) + QLatin1Char(')'));
  PaineisVALOR[0]->setText(soma(mes));
  for (qint32 q = 0; q < 2; ++q) {
    PaineisVALOR[1 + q]->setText(TotalQUINZENA ? soma(quinzenas[q]) : QString());
    // With fortnight totals off, the two panels shrink to 3 pixels instead of going away, so the
    // week panels keep their indexes 3 to 6.
    for (QList<QLabel*>* barra : {&PaineisTITULO, &PaineisVALOR})
      (*barra)[1 + q]->setFixedWidth(TotalQUINZENA ? LarguraPAINEL : 3);
  }
  for (qint32 s = 0; s < 4; ++s) PaineisVALOR[3 + s]->setText(soma(semanas[s]));
  // Places the panels again from their present widths: the first week panel starts at x 258 with
  // the fortnights on, and at 94 with them off (86 + 4 + 4).
  for (QList<QLabel*>* barra : {&PaineisTITULO, &PaineisVALOR}) {
    qint32 x = 0;
    for (QLabel* p : *barra) {
      p->move(x, 0);
      x += p->width() + 1;
    }
  }

  const QString mascara = rUTILmascaraCAMPO(QStringLiteral("N"), 12, 2);
  for (qint32 i = 0; i < QtdCELULAs; ++i) {
    TExibirMF* c = ExibirMFs[i];
    const RegRESULTADO& r = Resultado[i];
    c->GroupBox->setTitle(r.Textos.value(0));
    for (qsizetype j = 1; j < linhas.size() && j - 1 < c->Labels.size(); ++j) {
      if (linhaEMBRANCO(SLCAMPOS[j])) continue;
      QString t = r.Textos.value(j);
      // The sum is added to a copy, so Resultado keeps the bare caption; a day without rows shows
      // its zero total.
      if (rUTILigual(linhas[j].Campo, CampoTOTAL))
        t += rUTILagruparMILHAR(rUTILfloatTOstr(12, 2, false, r.Total).trimmed(), mascara, false);
      c->Labels[j - 1]->setText(t);
    }
  }
  TQorigem->rPopRECNO();
}

void TExibirMES::MFsDblClick(qint32 Indice) {
  if (Indice < 0 || Indice >= QtdCELULAs || !ExibirMFs[Indice]) return;
  const RegRESULTADO& r = Resultado[Indice];
  const QString legenda = r.Textos.value(0);
  // Cutting the caption off the title leaves the date: with the caption "Dia ", the title "Dia
  // 15/03/24" gives 15/03/24. Before a first drawing, or on a day without rows, nothing is left
  // and the warning is shown.
  const QString dataTEXTO =
      SLCAMPOS.isEmpty() ? QString() : legenda.mid(definicao(SLCAMPOS[0]).LabelField.size()).trimmed();
  if (r.Textos.isEmpty() || legenda.trimmed().isEmpty() || dataTEXTO.isEmpty()) {
    rMenSmallAVISO(SemDADOS);
    return;
  }
  TExibirMF* celula = ExibirMFs[Indice];
  frmDBGrid->setWindowTitle(QStringLiteral("Detalhes ") + legenda);

  // Beside the cell, inside the screen.
  const QPoint origem = celula->GroupBox->mapToGlobal(QPoint(0, 0));
  const qint32 desvio = qRound(0.6 * rUTILlarguraTEXTO(celula->GroupBox->font(), 1));
  const QScreen* tela = QGuiApplication::screenAt(origem);
  if (!tela) tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->geometry() : QRect(0, 0, 1024, 768);
  qint32 x = origem.x() + 5;
  qint32 y = origem.y() + desvio;
  // A window that would pass the right edge is placed to end 5 pixels inside the cell's own right
  // edge. With a cell at x 1200, 85 wide, a window of 400 and a screen of 1366, x becomes 880.
  if (x + frmDBGrid->width() > area.width()) x = origem.x() + celula->width() - frmDBGrid->width() - 5;
  if (y + frmDBGrid->height() > area.height()) y = origem.y() + celula->height() - frmDBGrid->height() - desvio + 7;
  frmDBGrid->move(x, y);

  // The day's rows: the source's own condition and the date (bound as a date); then
  // the rows "Quais" and the selections turn away, as the drawing did.
  if (!fV1 || !TQorigem || !ioTableORIGEM) return;
  const QString campoDIA = definicao(SLCAMPOS[0]).Campo;
  const QString tabela = rUTILtabelaDoSQL(TableORIGEM);
  // Stays empty for a plain table name. Otherwise the condition is put straight after the table
  // name below, so it must bring its own leading blank and Where.
  QString onde;
  if (rUTILmaiusculo(TableORIGEM.trimmed()).startsWith(QStringLiteral("SELECT"))) {
    rUTILwhereClausula(TableORIGEM, onde);
  }
  QString sql = QStringLiteral("Select * From ") + tabela +
                (onde.trimmed().isEmpty() ? QStringLiteral(" Where ") : onde + QStringLiteral(" and ")) + campoDIA +
                QStringLiteral(" =:CampoCHAVE");
  // "Quais" goes into the statement (it needs no value); the selections are applied to
  // the rows copied.
  if (!QuaisCAMPO.isEmpty() && TQorigem->rFieldExists(QuaisCAMPO)) {
    const QString quais = cbQuais->currentText();
    const bool texto = TQorigem->rFieldByName(QuaisCAMPO)->IsText();
    // For text columns a blank string counts as empty too. The parentheses make the NOT added
    // below cover both tests.
    const QString vazio = texto ? QStringLiteral("(%1 IS NULL OR TRIM(%1) = '')").arg(QuaisCAMPO)
                                : QStringLiteral("%1 IS NULL").arg(QuaisCAMPO);
    if (rUTILigualOU(quais, QStringLiteral("A Pagar"), QStringLiteral("A Receber")))
      sql += QStringLiteral(" and ") + vazio;
    else if (rUTILigualOU(quais, QStringLiteral("Pagas"), QStringLiteral("Recebidas")))
      sql += QStringLiteral(" and NOT ") + vazio;
  }
  sql += QStringLiteral(" Order By ") + campoDIA;
  ioTableORIGEM->rTmp(fV1->TsTMP, sql, {dataTEXTO});
  TTs* ts = fV1->TsTMP;
  // If the query left no open set, the method ends before the window is shown.
  if (!ts || !ts->rIsOpen()) return;
  // The refused rows are noted first and deleted after the loop, so the scan does not move over a
  // set that is changing under it.
  ArrayString recusados;
  for (ts->rFirst(); !ts->rEof(); ts->rNext())
    if (!rPassaFILTROS([ts](const QString& c) { return ts->rAsString(c); }))
      recusados << ts->rAsString(QStringLiteral("NumREGISTRO"));
  if (!recusados.isEmpty()) {
    // The deletions share one transaction, confirmed after the last of them; the refresh then
    // brings the open set up to date before the grid receives it.
    TransacaoCOMPONENTE transacao(*ts);
    for (const QString& n : std::as_const(recusados)) ts->rDelete(QStringLiteral("NumREGISTRO"), n);
    transacao.Confirmar();
  }
  if (!recusados.isEmpty()) ts->rRefresh();
  ts->rFirst();
  // Passes the window's present double-click handler and width back in, so that setting up the new
  // rows keeps both.
  frmDBGrid->rIniDBGrid(SLDETALHES.join(QStringLiteral("\r\n")), ts->rDataSET(), frmDBGrid->ChamarDBGridDblClick,
                        frmDBGrid->width());
  frmDBGrid->show();
  // The window may still be open behind others from an earlier double click, so it is brought to
  // the front and given the focus.
  frmDBGrid->raise();
  frmDBGrid->activateWindow();
  frmDBGrid->DBGrid->viewport()->update();
}
