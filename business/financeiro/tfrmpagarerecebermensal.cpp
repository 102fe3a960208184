/*
 * Shows a month as 42 day cells with amounts to receive and to pay, beside totals for the month,
 * its fortnights and weeks. Processing derives the period from the month and year, gets the sums
 * per date of each side, places them in cells and totals and then writes the labels. The database
 * groups the sums where it can; otherwise the rows are read and added here. Rows that were not
 * needed stay pending until rLerSELECAO reads them with the filters kept in Selecao. Opening a day
 * refills the same row lists, so they then hold that day instead of the six weeks.
 */
#include "business/financeiro/tfrmpagarerecebermensal.h"

#include "app/fv1.h"
#include "business/comum/estado.h"
#include "business/documentos/pagarpedido.h"
#include "business/financeiro/tfrmpagrecmensalaux.h"
#include "ui/impressao/impressao.h"
#include "ui/impressao/impressoras.h"
#include "data/dataset.h"
#include "data/perfis.h"
#include "data/tqs.h"
#include "ui/controles/modelotextos.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPrinter>
#include <QTableView>
#include <QVBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

QPointer<TfrmPAGAReRECEBERmensal>& frmPAGAReRECEBERmensal = NegociosESTADO.frmPAGAReRECEBERmensal;

namespace {

// Ignores case and spaces, so the widely spaced captions of the combo boxes still match: "Pagas  e
// recebidas" equals "pagas e recebidas".
bool mesmoTEXTO(const QString& A, const QString& B) {
  return QString(A).remove(QLatin1Char(' ')).compare(QString(B).remove(QLatin1Char(' ')), Qt::CaseInsensitive) == 0;
}

// The top position also forms the object name, so a label at 23 is called LB23. A font size of 6
// or less gives a label 8 pixels high, which keeps the underscore line from covering the amounts
// around it.
QLabel* rotulo(QWidget* Pai, int Topo, const QString& Texto, const QString& Fonte, int Tamanho) {
  auto* l = new QLabel(Texto, Pai);
  l->setObjectName(QStringLiteral("LB") + QString::number(Topo));
  l->setGeometry(12, Topo, 98, Tamanho > 6 ? 18 : 8);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFont(QFont(Fonte, Tamanho));
  return l;
}

// One side of the calendar: its table, its column of the date received or paid, and the
// date column a selection goes by (with the date received or paid the rows are selected
// by that date as well, so that they land in their cells).
struct LadoCONTAS {
  QString Tabela, Quitacao, Campo;
};

LadoCONTAS rLado(bool Receber, bool PorVENCIMENTO) {
  LadoCONTAS l;
  l.Tabela = Receber ? QStringLiteral("fReceber") : QStringLiteral("fPagar");
  l.Quitacao = Receber ? QStringLiteral("Recebimento") : QStringLiteral("Pagamento");
  // By due date both sides use the same column; otherwise each side goes by its own settlement
  // column.
  l.Campo = PorVENCIMENTO ? QStringLiteral("Vencimento") : l.Quitacao;
  return l;
}

// The auxiliary query, closed and bound to the table.
TQs& rQsTABELA(const QString& Tabela) {
  // Both sides share this one query. Binding it again closes the previous result, so a caller must
  // be done with its rows and fields by then. fV1 is dereferenced here without a test, which is
  // why the callers check it first.
  TQs& qs = *fV1->QsAUX;
  qs.rClose();
  qs.rInicializacao(Tabela);
  qs.rVERcreateQUERY();
  return qs;
}

void saldo(QLabel* L, double Valor) {
  L->setText(QStringLiteral("R$ ") + rTextoDINHEIRO(Valor));
  // A new style sheet restyles the label: set only when the colour changes.
  const QString cor = Valor < 0 ? QStringLiteral("color: red") : QStringLiteral("color: black");
  if (L->styleSheet() != cor) L->setStyleSheet(cor);
}

}  // namespace

QDate rPrimeiroDIAcalendario(qint32 Mes, qint32 Ano) {
  // Goes back seven days and then forward to a Sunday, which takes at most six steps. For March
  // 2024 the 1st is a Friday: the search starts on 23 February and ends on Sunday the 25th. The
  // 1st is at most seven days after the result, so the 42 cells hold even a month of 31 days.
  QDate s = QDate(qMax(2001, Ano), qBound(1, Mes, 12), 1).addDays(-7);
  for (int i = 0; i < 10 && s.dayOfWeek() != 7; ++i) s = s.addDays(1);
  return s;
}

QString rTextoDINHEIRO(double Valor) {
  // The sign is taken off first, so that the loop below counts digits only. For -1234567.891 the
  // text is 1234567.89; points go in at positions 4 and 1, and the result is -1.234.567,89.
  QString s = QString::number(qAbs(Valor), 'f', 2);
  QString inteiro = s.section(QLatin1Char('.'), 0, 0);
  for (int i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, QLatin1Char('.'));
  // An amount that rounds to zero loses its minus sign: -0.004 is written as 0,00.
  const bool negativo = Valor < 0 && s != QStringLiteral("0.00");
  return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + s.section(QLatin1Char('.'), 1);
}

TfrmPAGAReRECEBERmensal::TfrmPAGAReRECEBERmensal(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmPAGAReRECEBERmensal"));
  setWindowTitle(QStringLiteral("Total  mensal  PAGAR  e  RECEBER"));
  pBarra = new QWidget(this);
  pBarra->setObjectName(QStringLiteral("pBarra"));
  pBarra->setGeometry(0, 0, 1080, 70);
  auto* lm = new QLabel(QStringLiteral("Mês"), pBarra);
  lm->setGeometry(8, 4, 60, 16);
  seMES = new QSpinBox(pBarra);
  seMES->setObjectName(QStringLiteral("seMES"));
  seMES->setRange(1, 12);
  seMES->setGeometry(8, 22, 60, 26);
  auto* la = new QLabel(QStringLiteral("Ano"), pBarra);
  la->setGeometry(76, 4, 70, 16);
  seANO = new QSpinBox(pBarra);
  seANO->setObjectName(QStringLiteral("seANO"));
  seANO->setRange(2001, 2099);
  seANO->setGeometry(76, 22, 80, 26);
  auto* lq = new QLabel(QStringLiteral("Quais"), pBarra);
  lq->setGeometry(164, 4, 180, 16);
  cbQuais = new QComboBox(pBarra);
  cbQuais->setObjectName(QStringLiteral("cbQuais"));
  cbQuais->addItems(
      {QStringLiteral("A pagar / a  receber"), QStringLiteral("Pagas  e  recebidas"), QStringLiteral("Todas")});
  // Starts on "Todas", for which rSelecaoATUAL sets neither SoQUITADAS nor SoABERTAS.
  cbQuais->setCurrentIndex(2);
  cbQuais->setGeometry(164, 22, 180, 26);
  auto* lf = new QLabel(QStringLiteral("Filtrar ( pagas / recebidas )  usando  a  data"), pBarra);
  lf->setGeometry(352, 4, 300, 16);
  cbFILTRO = new QComboBox(pBarra);
  cbFILTRO->setObjectName(QStringLiteral("cbFILTRO"));
  cbFILTRO->addItems({QStringLiteral("Recebimento / pagamento"), QStringLiteral("Vencimento")});
  cbFILTRO->setCurrentIndex(1);
  cbFILTRO->setGeometry(352, 22, 220, 26);
  spPROCESSAMENTO = new QToolButton(pBarra);
  spPROCESSAMENTO->setObjectName(QStringLiteral("spPROCESSAMENTO"));
  spPROCESSAMENTO->setText(QStringLiteral("Processar"));
  spPROCESSAMENTO->setGeometry(584, 18, 90, 32);
  connect(spPROCESSAMENTO, &QToolButton::clicked, this, [this] { rPROCESSAMENTOclick(); });
  sbIMPRIMIR = new QToolButton(pBarra);
  sbIMPRIMIR->setObjectName(QStringLiteral("sbIMPRIMIR"));
  sbIMPRIMIR->setText(QStringLiteral("Imprimir"));
  sbIMPRIMIR->setGeometry(680, 18, 80, 32);
  connect(sbIMPRIMIR, &QToolButton::clicked, this, [this] { sbIMPRIMIRClick(); });
  mMENSAGEM = new QPlainTextEdit(pBarra);
  mMENSAGEM->setObjectName(QStringLiteral("mMENSAGEM"));
  mMENSAGEM->setReadOnly(true);
  mMENSAGEM->setGeometry(770, 8, 300, 50);
  // Mouse events of a text edit arrive at its viewport, so a filter on the widget itself would not
  // see the clicks.
  mMENSAGEM->viewport()->installEventFilter(this);
  // Sunday comes first because the first cell of the calendar is a Sunday. The step of 124 pixels
  // has to stay equal to that of the cells in rCreateDIAs.
  const QStringList nomes = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sabádo"};
  for (int i = 0; i < 7; ++i) {
    auto* p = new QLabel(nomes[i], this);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    p->setGeometry(4 + 124 * i, 76, 120, 22);
  }
  pQUADROs = new QWidget(this);
  pQUADROs->setObjectName(QStringLiteral("pQUADROs"));
  pQUADROs->setGeometry(0, 0, 880, 680);
  // This panel also reaches under the bar and the weekday names, so it goes to the bottom of the
  // stack to leave them visible and clickable.
  pQUADROs->lower();
  pTOTAIS = new QWidget(this);
  pTOTAIS->setObjectName(QStringLiteral("pTOTAIS"));
  pTOTAIS->setGeometry(880, 70, 196, 640);
  const QStringList titulos = {QStringLiteral("Totais( mes xx )"), QStringLiteral("1º Quinzena"),
                               QStringLiteral("2º Quinzena"),      QStringLiteral("1º SEMANA"),
                               QStringLiteral("2º SEMANA"),        QStringLiteral("3º SEMANA"),
                               QStringLiteral("4º SEMANA")};
  // The order here is the index into TotREC and TotPAG: 0 is the month, 1 and 2 the fortnights, 3
  // to 6 the weeks. rPosicionar and rProcessamento rely on the same order.
  TotaisCAIXA* caixas[] = {&TotalMES, &Q1, &Q2, &S1, &S2, &S3, &S4};
  for (int i = 0; i < 7; ++i) {
    TotaisCAIXA& c = *caixas[i];
    c.GB = new QGroupBox(titulos[i], pTOTAIS);
    c.GB->setGeometry(4, 4 + 90 * i, 180, 88);
    c.RECEBER = rotulo(c.GB, 23, QStringLiteral("0,00"), QStringLiteral("Tahoma"), 11);
    c.PAGAR = rotulo(c.GB, 42, QStringLiteral("0,00"), QStringLiteral("Tahoma"), 11);
    c.PAGAR->setStyleSheet(QStringLiteral("color: blue"));
    rotulo(c.GB, 59, QStringLiteral("____________________"), QStringLiteral("Small Fonts"), 4);
    c.TOTAL = rotulo(c.GB, 66, QStringLiteral("R$ 0,00"), QStringLiteral("Tahoma"), 11);
    // A month's amounts are wider than a day's.
    for (QLabel* l : c.GB->findChildren<QLabel*>()) l->setGeometry(8, l->y(), 164, l->height());
  }
  pDETALHES = new QWidget(this);
  pDETALHES->setObjectName(QStringLiteral("pDETALHES"));
  pDETALHES->setAutoFillBackground(true);
  // These titles stand in the order of the column list in rLerLINHAS; a column added or moved in
  // one has to be changed in the other, and so do the fixed positions 6 and 7 used below.
  const QStringList titulosGRID = {
      QStringLiteral("Pedido"),      QStringLiteral("Orçamento"), QStringLiteral("Razão SOCIAL"),
      QStringLiteral("Cnpj ou Cpf"), QStringLiteral("Emissão"),   QStringLiteral("Vencimento"),
      QStringLiteral("Recebimento"), QStringLiteral("Valor"),     QStringLiteral("Observação"),
      QStringLiteral("Filial"),      QStringLiteral("Grupo")};
  auto* ld = new QVBoxLayout(pDETALHES);
  for (bool receber : {true, false}) {
    auto* gb = new QGroupBox(pDETALHES);
    gb->setObjectName(receber ? QStringLiteral("gbRECEBER") : QStringLiteral("gbPAGAR"));
    QTableView* grid = rNovaVISTAtextos(gb, receber ? QStringLiteral("dbgRECEBER") : QStringLiteral("dbgPAGAR"));
    QStringList t = titulosGRID;
    if (!receber) t[6] = QStringLiteral("Pagamento");
    TModeloTEXTOs* modelo = TModeloTEXTOs::rDe(grid);
    modelo->rCarregar(t, {});
    modelo->rAlinhar(7, Qt::AlignRight | Qt::AlignVCenter);
    (new QVBoxLayout(gb))->addWidget(grid);
    ld->addWidget(gb);
    (receber ? gbRECEBER : gbPAGAR) = gb;
    (receber ? dbgRECEBER : dbgPAGAR) = grid;
  }
  // Needs both pDETALHES and mMENSAGEM, so it comes after they are created.
  rOcultarDETALHES();
  resize(1080, 720);
}

bool TfrmPAGAReRECEBERmensal::IsVENCIMENTO() const {
  // Goes by the caption and not by the index, so a new caption in the combo box has to be repeated
  // here.
  return mesmoTEXTO(cbFILTRO->currentText(), QStringLiteral("Vencimento"));
}

bool TfrmPAGAReRECEBERmensal::eventFilter(QObject* Objeto, QEvent* Evento) {
  const QEvent::Type t = Evento->type();
  if (Objeto == mMENSAGEM->viewport()) {
    // A click on the message closes the details; with no details open it only writes the hint
    // again.
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) mMENSAGEMClick();
  } else if (t == QEvent::MouseButtonDblClick) {
    // The double click may land on a label inside the cell, so the search climbs the parents to
    // the box whose name starts with GB. The labels are named LB and are passed over.
    QObject* o = Objeto;
    while (o && !o->objectName().startsWith(QStringLiteral("GB"))) o = o->parent();
    for (int i = 0; o && i < DIAs.size(); ++i)
      if (DIAs[i].GB == o) {
        rOnDblClick(i);
        // The event ends here. The box carries this filter too and would otherwise be offered the
        // same double click again when its label ignores it.
        return true;
      }
  }
  return QWidget::eventFilter(Objeto, Evento);
}

void TfrmPAGAReRECEBERmensal::rOcultarDETALHES() {
  pDETALHES->setGeometry(-10, -10, 0, 0);
  pDETALHES->hide();
  mMENSAGEM->setPlainText(QStringLiteral("Click  no  valor  desejado  em  cada  quadro  para  exibir  os  detalhes"));
  mMENSAGEM->setStyleSheet(QStringLiteral("color: blue"));
}

void TfrmPAGAReRECEBERmensal::mMENSAGEMClick() { rOcultarDETALHES(); }

void TfrmPAGAReRECEBERmensal::rMostrarGRID(QTableView* Grid, const QList<LinhaCONTA>& Linhas) {
  TModeloTEXTOs* modelo = TModeloTEXTOs::rDe(Grid);
  QList<QStringList> textos;
  textos.reserve(Linhas.size());
  for (const LinhaCONTA& linha : Linhas) {
    QStringList r;
    // Stops at the shorter of the two, so a payable's extra twelfth value, Pago, does not reach
    // the grid of eleven columns.
    for (int c = 0; c < linha.Colunas.size() && c < modelo->columnCount(); ++c) {
      const QVariant& v = linha.Colunas[c];
      // Position 7 is the amount, written with a decimal comma and no thousands separator: 1234.5
      // becomes 1234,50.
      if (c == 7)
        r << QString::number(v.toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
      else if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        r << v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
      else
        r << v.toString().trimmed();
    }
    textos << r;
  }
  modelo->rCarregar(std::move(textos));
}

void TfrmPAGAReRECEBERmensal::rOnDblClick(qint32 Indice) {
  if (Indice < 0 || Indice >= DIAs.size()) return;
  const QString data = DIAs[Indice].GB->title().trimmed();
  // The title is where a cell keeps its date. rPosicionar gives one only to cells that received a
  // sum, so an empty cell fails this test and nothing opens.
  if (!QDate::fromString(data, QStringLiteral("dd/MM/yyyy")).isValid()) return;
  gbRECEBER->setTitle(QStringLiteral("Receber dia ") + data);
  gbPAGAR->setTitle(QStringLiteral("Pagar dia ") + data);
  // The day is both ends of the period. Selecao copies these two members on the next line, so they
  // have to be set before it.
  DataINI = DataFIM = data;
  Selecao = rSelecaoATUAL();
  // The row lists now belong to this day. With both marks cleared, rLerSELECAO returns at once and
  // does not replace them.
  PendenteRECEBER = PendentePAGAR = false;
  // A failure here leaves the grids with what could be read.
  rLerLINHAS(true, Selecao, true, nullptr);
  rLerLINHAS(false, Selecao, true, nullptr);
  rMostrarGRID(dbgRECEBER, LinhasRECEBER);
  rMostrarGRID(dbgPAGAR, LinhasPAGAR);
  // Covers the cells but stops at the totals and below the bar, so the message that closes the
  // details stays within reach.
  pDETALHES->setGeometry(0, pBarra->height(), pTOTAIS->x(), height() - pBarra->height());
  pDETALHES->show();
  pDETALHES->raise();
  mMENSAGEM->setPlainText(QStringLiteral("Click  AQUI  para  OCULTAR / FECHAR  os  detalhes"));
  mMENSAGEM->setStyleSheet(QStringLiteral("color: red"));
}

void TfrmPAGAReRECEBERmensal::rIMPRIMIR() {
  QPrinter impressora(QPrinter::HighResolution);
  rIMPRIMIR(impressora);
}

void TfrmPAGAReRECEBERmensal::rIMPRIMIR(QPrinter& Impressora) {
  // Comes before the colours are touched, so leaving here needs nothing put back.
  if (!rUTILimpressoraDESTINO(Impressora)) return;
  // White behind everything for the paper; the face colour comes back afterwards.
  QList<QWidget*> fundos = {this, pBarra, pQUADROs, pTOTAIS};
  for (const TotaisCAIXA* c : {&TotalMES, &Q1, &Q2, &S1, &S2, &S3, &S4}) fundos << c->GB;
  for (const ExibirDIAs& d : DIAs) fundos << d.GB;
  QList<QPair<QPalette, bool>> antes;
  for (QWidget* w : fundos) {
    // Saved in the order of fundos, because the restoring loop at the end pairs the two lists by
    // index.
    antes << qMakePair(w->palette(), w->autoFillBackground());
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  }
  const QPageLayout::Orientation orientacao = Impressora.pageLayout().orientation();
  // Set before the painter begins, so that the first page takes it and the page rectangle read
  // below is already the landscape one.
  Impressora.setPageOrientation(QPageLayout::Landscape);
  QPainter pintor;
  if (pintor.begin(&Impressora)) {
    const QRectF pagina = Impressora.pageLayout().paintRectPixels(Impressora.resolution());
    // The smaller ratio keeps the proportions and fits both sides. A window of 1080 by 720 on a
    // page of 6480 by 4680 gives 6 and 6.5, so 6 is used.
    const double escala = qMin(pagina.width() / width(), pagina.height() / height());
    pintor.scale(escala, escala);
    render(&pintor, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    pintor.end();
  }
  // Runs even when the painter could not begin, so the printer and the widgets get their earlier
  // settings back either way.
  Impressora.setPageOrientation(orientacao);
  for (int i = 0; i < fundos.size(); ++i) {
    fundos[i]->setPalette(antes[i].first);
    fundos[i]->setAutoFillBackground(antes[i].second);
  }
}

void TfrmPAGAReRECEBERmensal::sbIMPRIMIRClick() {
  if (!frmPagRECmensalAUX) {
    frmPagRECmensalAUX = new TfrmPagRECmensalAUX;
    NegociosESTADO.JanelasCADASTROs << frmPagRECmensalAUX.data();
  }
  TfrmPagRECmensalAUX* a = frmPagRECmensalAUX;
  a->showNormal();
  a->raise();
  a->TotalGERAL = nullptr;
  a->Calendario = this;
  // The month, the filter and the printing callback are handed over on each click, since the
  // auxiliary window is kept between clicks while the choices here may change.
  a->Qmes = seMES->value();
  a->TotalGERAL = [this] { rIMPRIMIR(); };
  a->IsVENCIMENTO = IsVENCIMENTO();
}

void TfrmPAGAReRECEBERmensal::rCreateDIAs() {
  // Both the show function and rProcessamento call this; the cells are made once and later calls
  // leave them alone.
  if (!DIAs.isEmpty()) return;
  // The cells run left to right in rows of seven, so the index is row * 7 + column. Cell 9 is in
  // the second row, third column, at left 252 and top 198.
  int left = 4, top = 104;
  for (int i = 0; i < 42; ++i) {
    ExibirDIAs d;
    d.GB = new QGroupBox(pQUADROs);
    // eventFilter looks for the GB prefix to find a cell from a click inside it.
    d.GB->setObjectName(QStringLiteral("GB") + QString::number(i));
    d.GB->setGeometry(left, top, 117, 88);
    QFont f = d.GB->font();
    f.setPointSize(12);
    d.GB->setFont(f);
    d.RECEBER = rotulo(d.GB, 23, QStringLiteral("0,00"), QStringLiteral("Tahoma"), 11);
    d.PAGAR = rotulo(d.GB, 42, QStringLiteral("0,00"), QStringLiteral("Tahoma"), 11);
    d.PAGAR->setStyleSheet(QStringLiteral("color: blue"));
    d.TRACO = rotulo(d.GB, 59, QStringLiteral("____________________"), QStringLiteral("Small Fonts"), 4);
    d.TOTAL = rotulo(d.GB, 66, QStringLiteral("0,00"), QStringLiteral("Tahoma"), 11);
    // The labels take the mouse events over their own area, so they need the filter as well as the
    // box.
    for (QWidget* w : d.GB->findChildren<QWidget*>()) w->installEventFilter(this);
    d.GB->installEventFilter(this);
    DIAs << d;
    left += 124;
    if (i % 7 == 6) {
      left = 4;
      top += 94;
    }
  }
}

void TfrmPAGAReRECEBERmensal::rPROCESSAMENTOclick() {
  // The open details belong to the earlier run, so they are hidden before the cells change.
  rOcultarDETALHES();
  rProcessamento();
}

TfrmPAGAReRECEBERmensal::SelecaoCONTAS TfrmPAGAReRECEBERmensal::rSelecaoATUAL() const {
  SelecaoCONTAS s;
  // The period comes from the members, not from the spin boxes, so DataINI and DataFIM must be set
  // before this is called.
  s.DataINI = DataINI;
  s.DataFIM = DataFIM;
  s.PorVENCIMENTO = IsVENCIMENTO();
  const QString quais = cbQuais->currentText();
  s.SoQUITADAS = mesmoTEXTO(quais, QStringLiteral("Pagas  e  recebidas"));
  s.SoABERTAS = mesmoTEXTO(quais, QStringLiteral("A pagar / a  receber"));
  return s;
}

bool TfrmPAGAReRECEBERmensal::rLerLINHAS(bool Receber, const SelecaoCONTAS& S, bool Detalhes,
                                         QMap<QDate, double>* Somas) {
  if (Somas) Somas->clear();
  QList<LinhaCONTA>& linhas = Receber ? LinhasRECEBER : LinhasPAGAR;
  // Emptied before anything can fail, so rows of an earlier selection do not pass for this one.
  linhas.clear();
  if (!fV1) return false;
  const auto [tabela, quitacao, campo] = rLado(Receber, S.PorVENCIMENTO);
  try {
    TQs& qs = rQsTABELA(tabela);
    // Only the columns the cells and the details need are read; without the details
    // those only the day's grid shows are left out (the positions stay those of the grid).
    QStringList colunas = {QStringLiteral("PEDIDO"),
                           QStringLiteral("ORCAMENTO"),
                           QStringLiteral("Raz_SOCIAL"),
                           QStringLiteral("CGC_CPF"),
                           QStringLiteral("EMISSAO"),
                           QStringLiteral("VENCIMENTO"),
                           quitacao,
                           QStringLiteral("VALOR"),
                           QStringLiteral("OBSERVACAO"),
                           QStringLiteral("FILIAL"),
                           QStringLiteral("GRUPO")};
    // A payable also counts as paid when it is marked so.
    if (!Receber) colunas << QStringLiteral("Pago");
    // Positions that only the grid shows. Without details the select keeps 5, 6, 7 and 10 (due
    // date, settlement, amount and group), plus 11, Pago, for payables.
    const QList<int> soDETALHES = {0, 1, 2, 3, 4, 8, 9};
    QStringList lidas;
    for (qsizetype c = 0; c < colunas.size(); ++c)
      if (Detalhes || !soDETALHES.contains(int(c))) lidas << colunas[c];
    // Both ends of the period are included, which lets rOnDblClick pass the same day twice.
    if (!qs.rExecSQL(QStringLiteral("Select ") + lidas.join(QStringLiteral(", ")) + QStringLiteral(" From ") + tabela +
                         QStringLiteral(" where ") + campo + QStringLiteral(" >=:DataINI and ") + campo +
                         QStringLiteral(" <=:DataFIM") + (Detalhes ? QStringLiteral(" Order By ") + campo : QString()),
                     ArrayString{S.DataINI, S.DataFIM}, false))
      return false;
    // Keeps one entry per position, null where the column was not selected, so that position 7 is
    // the amount with or without details.
    QList<TField*> campos;
    for (qsizetype c = 0; c < colunas.size(); ++c)
      campos << (Detalhes || !soDETALHES.contains(int(c)) ? qs.rFieldByName(colunas[c]) : nullptr);
    TField* q = campos[6];
    TField* venc = campos[5];
    TField* d = S.PorVENCIMENTO ? venc : q;
    TField* v = campos[7];
    TField* pago = Receber ? nullptr : campos[11];
    // The rows are of no use without the selecting date and the amount; the other fields may be
    // null and are tested where they are read.
    if (!d || !v) return false;
    const bool filtrar = S.SoQUITADAS || S.SoABERTAS;
    for (qs.rFirst(); qs.rNotEOF(); qs.rNext()) {
      if (filtrar) {
        // Settled or open is decided row by row here, where rSomas puts it in the select. A
        // receivable has no mark, so it passes an empty text and its date.
        const QDate dataQUITACAO = q ? q->Value().toDate() : QDate();
        const bool quitada =
            rPagarPAGO(pago ? pago->Value().toString() : QString(),
                       dataQUITACAO.isValid() ? dataQUITACAO.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        if ((S.SoQUITADAS && !quitada) || (S.SoABERTAS && quitada)) continue;
      }
      LinhaCONTA l;
      if (Detalhes)
        for (TField* c : campos) l.Colunas << (c ? c->Value() : QVariant());
      l.Vencimento = venc ? venc->Value().toDate() : QDate();
      l.Quitacao = q ? q->Value().toDate() : QDate();
      l.Valor = v->Value().toDouble();
      l.Grupo = campos[10] ? campos[10]->Value().toString() : QString();
      const QDate data = d->Value().toDate();
      // A row without a valid date stays out of the sums but still joins the list.
      if (Somas && data.isValid()) (*Somas)[data] += l.Valor;
      linhas << l;
    }
    return true;
  } catch (...) {
    // Rows added before the exception stay in the list.
    return false;
  }
}

bool TfrmPAGAReRECEBERmensal::rSomas(bool Receber, const SelecaoCONTAS& S, QMap<QDate, double>& Somas) {
  Somas.clear();
  if (!fV1) return false;
  const auto [tabela, quitacao, campo] = rLado(Receber, S.PorVENCIMENTO);
  // Set only after the grouped result has been read to its end. A library that filters, a refused
  // query, a missing field or an exception leaves it false and leads to the reading by rows below.
  bool somou = false;
  try {
    TQs& qs = rQsTABELA(tabela);
    // A library that filters its in-memory table cannot group: the rows are summed here.
    if (rPerfilBIBLIOTECA(qs.TipoTABLEs).Execucao != ModoEXECUCAO::Filtro) {
      // Paid or received: a date of payment, or, for a payable, marked paid.
      const QString quitada =
          Receber ? quitacao + QStringLiteral(" is not null")
                  : QStringLiteral("(upper(trim(Pago)) = 'S' or ") + quitacao + QStringLiteral(" is not null)");
      // The opposite of quitada. Pago needs its own null test, because in SQL a comparison with
      // null is not true and such payables would be dropped.
      const QString aberta = Receber ? quitacao + QStringLiteral(" is null")
                                     : QStringLiteral("(Pago is null or upper(trim(Pago)) <> 'S') and ") + quitacao +
                                           QStringLiteral(" is null");
      const QString filtro = S.SoQUITADAS  ? QStringLiteral(" and ") + quitada
                             : S.SoABERTAS ? QStringLiteral(" and ") + aberta
                                           : QString();
      if (qs.rExecSQL(QStringLiteral("Select ") + campo + QStringLiteral(", Sum(VALOR) as VALOR From ") + tabela +
                          QStringLiteral(" where ") + campo + QStringLiteral(" >=:DataINI and ") + campo +
                          QStringLiteral(" <=:DataFIM") + filtro + QStringLiteral(" Group By ") + campo,
                      ArrayString{S.DataINI, S.DataFIM}, false)) {
        TField* d = qs.rFieldByName(campo);
        TField* v = qs.rFieldByName(QStringLiteral("VALOR"));
        if (d && v) {
          for (qs.rFirst(); qs.rNotEOF(); qs.rNext()) {
            const QDate data = d->Value().toDate();
            // Adds instead of assigning: if the column also holds a time, one day can come back as
            // several groups.
            if (data.isValid()) Somas[data] += v->Value().toDouble();
          }
          somou = true;
        }
      }
    }
  } catch (...) {
    Somas.clear();
  }
  if (somou) return true;
  // This path fills the side's row list as well as the sums, so the side is no longer pending and
  // rLerSELECAO will not read it again.
  if (!rLerLINHAS(Receber, S, false, &Somas)) return false;
  (Receber ? PendenteRECEBER : PendentePAGAR) = false;
  return true;
}

bool TfrmPAGAReRECEBERmensal::rLerSELECAO() {
  for (bool receber : {true, false}) {
    bool& pendente = receber ? PendenteRECEBER : PendentePAGAR;
    if (!pendente) continue;
    // A side that fails stays pending and is tried again on the next call; a side already read is
    // skipped then.
    if (!rLerLINHAS(receber, Selecao, false, nullptr)) return false;
    pendente = false;
  }
  return true;
}

void TfrmPAGAReRECEBERmensal::rPosicionar(bool Receber, const QMap<QDate, double>& Somas) {
  for (auto it = Somas.cbegin(); it != Somas.cend(); ++it) {
    const QDate data = it.key();
    const double valor = it.value();
    // The distance in days from the first cell is the cell's index. With the calendar starting on
    // 25/02/2024, 15/03/2024 is 19 days on: third row, sixth column, a Friday. Dates of the
    // neighbouring months are skipped, so their cells keep no title and do not enter the totals.
    const qint64 e = qAbs(Inicio.daysTo(data));
    if (e >= 42 || data.month() != Mes) continue;
    (Receber ? ValRECEBER : ValPAGAR)[e] += valor;
    DIAs[e].GB->setTitle(data.toString(QStringLiteral("dd/MM/yyyy")));
    const int n = data.day();
    // Weeks go by the day of the month and not by calendar rows, and the fourth takes everything
    // from the 22nd on. Day 15 adds to index 5 (third week), index 1 (first fortnight) and index 0
    // (month).
    const int semana = n <= 7 ? 3 : n <= 14 ? 4 : n <= 21 ? 5 : 6;
    double* tot = Receber ? TotREC : TotPAG;
    tot[semana] += valor;
    tot[n <= 15 ? 1 : 2] += valor;
    tot[0] += valor;
  }
}

bool TfrmPAGAReRECEBERmensal::rProcessamentoRECEBER() {
  // Only the sums are read; the rows wait until the group report asks for them.
  Selecao = rSelecaoATUAL();
  LinhasRECEBER.clear();
  // Marked before the sums are read, because rSomas clears the mark when it had to read the rows
  // itself; marking afterwards would cause a second reading.
  PendenteRECEBER = true;
  QMap<QDate, double> s;
  if (!rSomas(true, Selecao, s)) return false;
  rPosicionar(true, s);
  return true;
}

bool TfrmPAGAReRECEBERmensal::rProcessamentoPAGAR() {
  Selecao = rSelecaoATUAL();
  LinhasPAGAR.clear();
  PendentePAGAR = true;
  QMap<QDate, double> s;
  if (!rSomas(false, Selecao, s)) return false;
  // Adds to ValPAGAR and TotPAG, which rProcessamento sets to zero beforehand; a second call
  // without that would count the amounts twice.
  rPosicionar(false, s);
  return true;
}

void TfrmPAGAReRECEBERmensal::rProcessamento() {
  rCreateDIAs();
  // Every cell starts without a date: an earlier month's date must not stay on a cell
  // without amounts (the amounts are all written below).
  for (ExibirDIAs& d : DIAs) d.GB->setTitle(QString());
  ValRECEBER = QList<double>(42, 0.0);
  ValPAGAR = QList<double>(42, 0.0);
  for (int i = 0; i < 7; ++i) TotREC[i] = TotPAG[i] = 0;
  Mes = qMax(1, seMES->value());
  // Mes and Inicio must be set before the two sides are processed, since rPosicionar uses them to
  // find the cells.
  Inicio = rPrimeiroDIAcalendario(Mes, seANO->value());
  DataINI = Inicio.toString(QStringLiteral("dd/MM/yyyy"));
  // Both ends count, so 41 days further on is the 42nd cell: a start on 25/02/2024 ends on
  // 06/04/2024.
  DataFIM = Inicio.addDays(41).toString(QStringLiteral("dd/MM/yyyy"));
  TotalMES.GB->setTitle(QStringLiteral("Totais( mes %1 )").arg(Mes, 2, 10, QLatin1Char('0')));
  // The sides are independent: one that fails keeps its zeros and the other is still placed.
  rProcessamentoRECEBER();
  rProcessamentoPAGAR();
  for (int e = 0; e < 42; ++e) {
    DIAs[e].RECEBER->setText(rTextoDINHEIRO(ValRECEBER[e]));
    DIAs[e].PAGAR->setText(rTextoDINHEIRO(ValPAGAR[e]));
    saldo(DIAs[e].TOTAL, ValRECEBER[e] - ValPAGAR[e]);
  }
  TotaisCAIXA* caixas[] = {&TotalMES, &Q1, &Q2, &S1, &S2, &S3, &S4};
  for (int i = 0; i < 7; ++i) {
    caixas[i]->RECEBER->setText(rTextoDINHEIRO(TotREC[i]));
    caixas[i]->PAGAR->setText(rTextoDINHEIRO(TotPAG[i]));
    saldo(caixas[i]->TOTAL, TotREC[i] - TotPAG[i]);
  }
}

void rShowPAGAReRECEBERmensal() {
  if (!frmPAGAReRECEBERmensal) {
    frmPAGAReRECEBERmensal = new TfrmPAGAReRECEBERmensal;
    NegociosESTADO.JanelasCADASTROs << frmPAGAReRECEBERmensal.data();
    frmPAGAReRECEBERmensal->rCreateDIAs();
    const QDate hoje = QDate::currentDate();
    // Today's month is chosen only when the window is created; later openings keep the month it
    // was left on.
    frmPAGAReRECEBERmensal->seMES->setValue(hoje.month());
    frmPAGAReRECEBERmensal->seANO->setValue(hoje.year());
  }
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  f->showNormal();
  f->raise();
  f->seMES->setFocus();
  // Reopening on the month recorded below keeps the cells as they are and runs no query. The
  // recorded values start at 0, outside the range of both spin boxes, so the first showing does
  // process.
  if (f->seMES->value() == f->MesMOSTRADO && f->seANO->value() == f->AnoMOSTRADO) return;
  f->MesMOSTRADO = f->seMES->value();
  f->AnoMOSTRADO = f->seANO->value();
  f->rProcessamento();
}
