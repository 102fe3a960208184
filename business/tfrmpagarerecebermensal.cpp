/*
 * Sums receivables and payables per day and shows them in a six-week calendar grid with month,
 * fortnight and week totals. rProcessamento drives it: it clears the cells, derives the grid's
 * first day and date range from the month and year boxes, then runs each side through rSomas,
 * which queries and adds up, and rPosicionar, which spreads the sums over cells and totals. The
 * labels are written last, from those arrays. Inicio, Mes, DataINI and DataFIM are shared state,
 * so they must be set before either side is processed, and the cells must exist by then.
 */
#include "business/tfrmpagarerecebermensal.h"

#include "app/fv1.h"
#include "business/estado.h"
#include "data/dataset.h"
#include "data/tqs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

// An alias of the pointer kept in NegociosESTADO, not a second one. A QPointer turns null when its
// window is destroyed, and rShowPAGAReRECEBERmensal relies on that to build a new one.
QPointer<TfrmPAGAReRECEBERmensal>& frmPAGAReRECEBERmensal = NegociosESTADO.frmPAGAReRECEBERmensal;

namespace {

// Ignores case and spaces, so the double spaces inside the combo captions do not matter: "Pagas  e
// recebidas" equals "pagas e recebidas".
bool mesmoTEXTO(const QString& A, const QString& B) {
  return QString(A).remove(QLatin1Char(' ')).compare(QString(B).remove(QLatin1Char(' ')), Qt::CaseInsensitive) == 0;
}

// The vertical position also gives the object name, so the labels of one box are LB23, LB42, LB59
// and LB66. The parent owns the label.
QLabel* rotulo(QWidget* Pai, int Topo, const QString& Texto, const QString& Fonte, int Tamanho) {
  auto* l = new QLabel(Texto, Pai);
  l->setObjectName(QStringLiteral("LB") + QString::number(Topo));
  l->setGeometry(12, Topo, 98, Tamanho > 6 ? 18 : 8);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFont(QFont(Fonte, Tamanho));
  return l;
}

void saldo(QLabel* L, double Valor) {
  L->setText(QStringLiteral("R$ ") + rTextoDINHEIRO(Valor));
  L->setStyleSheet(Valor < 0 ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

}  // namespace

// Starts a week before the 1st and walks forward to a Sunday (7 in Qt). For March 2023 the 1st is
// a Wednesday: the walk goes from 22/02 to 26/02. The 1st thus falls on cell 1 to 7, and a 31st on
// cell 37 at the latest, so 42 cells hold any month.
QDate rPrimeiroDIAcalendario(qint32 Mes, qint32 Ano) {
  QDate s = QDate(qMax(2001, Ano), qBound(1, Mes, 12), 1).addDays(-7);
  for (int i = 0; i < 10 && s.dayOfWeek() != 7; ++i) s = s.addDays(1);
  return s;
}

// Rounds to two decimals first and then rearranges the text: 1234567.891 becomes "1234567.89" and
// then "1.234.567,89".
QString rTextoDINHEIRO(double Valor) {
  QString s = QString::number(qAbs(Valor), 'f', 2);
  QString inteiro = s.section(QLatin1Char('.'), 0, 0);
  // Goes from right to left so that an inserted dot does not shift the positions still to come;
  // stopping above 0 avoids a leading dot, as in "123".
  for (int i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, QLatin1Char('.'));
  // An amount that rounds to zero, such as -0.004, gets no minus sign.
  const bool negativo = Valor < 0 && s != QStringLiteral("0.00");
  return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + s.section(QLatin1Char('.'), 1);
}

// Builds the bar, the weekday headings and the total boxes. The day cells are left to rCreateDIAs,
// which must run before DIAs is indexed.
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
  // "Todas" matches neither of the captions tested in rSomas, so open and settled rows are both
  // counted at first.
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
  mMENSAGEM = new QPlainTextEdit(pBarra);
  mMENSAGEM->setObjectName(QStringLiteral("mMENSAGEM"));
  mMENSAGEM->setReadOnly(true);
  mMENSAGEM->setGeometry(684, 8, 380, 50);
  // Sunday comes first because rPrimeiroDIAcalendario makes each grid row start on a Sunday; the
  // step of 124 is the one rCreateDIAs uses for the columns.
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
  // The grid's area starts at 0 and was created after the bar and the headings, so it would cover
  // them if it were not sent to the back.
  pQUADROs->lower();
  pTOTAIS = new QWidget(this);
  pTOTAIS->setObjectName(QStringLiteral("pTOTAIS"));
  pTOTAIS->setGeometry(880, 70, 196, 640);
  const QStringList titulos = {QStringLiteral("Totais( mes xx )"), QStringLiteral("1º Quinzena"),
                               QStringLiteral("2º Quinzena"),      QStringLiteral("1º SEMANA"),
                               QStringLiteral("2º SEMANA"),        QStringLiteral("3º SEMANA"),
                               QStringLiteral("4º SEMANA")};
  // The order is the index order of TotREC and TotPAG: 0 the month, 1 and 2 the fortnights, 3 to 6
  // the weeks. rProcessamento repeats this list, and rPosicionar writes to the same slots.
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
  resize(1080, 720);
}

// Only the first call builds anything, so the label pointers in DIAs stay the same from one month
// to the next.
void TfrmPAGAReRECEBERmensal::rCreateDIAs() {
  if (!DIAs.isEmpty()) return;
  int left = 4, top = 104;
  for (int i = 0; i < 42; ++i) {
    ExibirDIAs d;
    d.GB = new QGroupBox(pQUADROs);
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
    DIAs << d;
    left += 124;
    // After the seventh column the next cell returns to the left edge: cell 6 is at 748, 104 and
    // cell 7 at 4, 198.
    if (i % 7 == 6) {
      left = 4;
      top += 94;
    }
  }
}

void TfrmPAGAReRECEBERmensal::rPROCESSAMENTOclick() { rProcessamento(); }

// Reads one side's rows in the DataINI to DataFIM range and adds them up per date. It returns
// false without fV1, when the query fails, when the date or amount column is missing, or on an
// exception.
bool TfrmPAGAReRECEBERmensal::rSomas(bool Receber, QList<QPair<QDate, double>>& Somas) {
  Somas.clear();
  if (!fV1) return false;
  const QString tabela = Receber ? QStringLiteral("fReceber") : QStringLiteral("fPagar");
  const QString quitacao = Receber ? QStringLiteral("Recebimento") : QStringLiteral("Pagamento");
  const bool porVENCIMENTO = mesmoTEXTO(cbFILTRO->currentText(), QStringLiteral("Vencimento"));
  const QString quais = cbQuais->currentText();
  const bool soQUITADAS = mesmoTEXTO(quais, QStringLiteral("Pagas  e  recebidas"));
  const bool soABERTAS = mesmoTEXTO(quais, QStringLiteral("A pagar / a  receber"));
  // With the date received or paid the rows are selected by that date as well, so that
  // they land in their cells.
  const QString campo = porVENCIMENTO ? QStringLiteral("Vencimento") : quitacao;
  TQs& qs = *fV1->QsAUX;
  try {
    // The query object belongs to fV1 and is reused for both sides, so what it held before is
    // closed first.
    qs.rClose();
    qs.rInicializacao(tabela);
    qs.rVERcreateQUERY();
    // Only the columns the cells need are read.
    const QString colunas = QStringLiteral("Vencimento, ") + quitacao + QStringLiteral(", VALOR");
    if (!qs.rExecSQL(QStringLiteral("Select ") + colunas + QStringLiteral(" From ") + tabela +
                         QStringLiteral(" where ") + campo + QStringLiteral(" >=:DataINI and ") + campo +
                         QStringLiteral(" <=:DataFIM Order By ") + campo,
                     ArrayString{DataINI, DataFIM}, false))
      return false;
    QMap<QDate, double> porDIA;
    TField* q = qs.rFieldByName(quitacao);
    TField* d = qs.rFieldByName(campo);
    TField* v = qs.rFieldByName(QStringLiteral("VALOR"));
    if (!d || !v) return false;
    for (qs.rFirst(); qs.rNotEOF(); qs.rNext()) {
      // A row counts as settled when its receipt or payment date is valid. With "Todas" neither
      // flag is set and nothing is skipped here.
      const bool quitada = q && q->Value().toDate().isValid();
      if ((soQUITADAS && !quitada) || (soABERTAS && quitada)) continue;
      const QDate data = d->Value().toDate();
      // Rows of the same day accumulate, starting from 0 for a new date; rows without a valid date
      // are left out.
      if (data.isValid()) porDIA[data] += v->Value().toDouble();
    }
    // Filled only after the whole read, so an exception inside the loop hands back no partial
    // sums. The map yields the dates in ascending order.
    for (auto it = porDIA.cbegin(); it != porDIA.cend(); ++it) Somas << qMakePair(it.key(), it.value());
    return true;
  } catch (...) {
    return false;
  }
}

void TfrmPAGAReRECEBERmensal::rPosicionar(bool Receber, const QList<QPair<QDate, double>>& Somas) {
  for (const auto& [data, valor] : Somas) {
    // The cell index is the distance in days from the first cell: with Inicio at 26/02/2023,
    // 15/03/2023 gives 17, the Wednesday of the third row.
    const qint64 e = qAbs(Inicio.daysTo(data));
    // The query covers the whole grid, including days of the neighbouring months; those are
    // dropped here so that they enter neither cells nor totals.
    if (e >= 42 || data.month() != Mes) continue;
    (Receber ? ValRECEBER : ValPAGAR)[e] += valor;
    // Only a day with a sum gets its date as title; the other cells keep the empty title set by
    // rProcessamento.
    DIAs[e].GB->setTitle(data.toString(QStringLiteral("dd/MM/yyyy")));
    const int n = data.day();
    // Weeks are fixed blocks of days, not grid rows: 1-7, 8-14, 15-21 and 22 to the end. Day 15
    // goes to slot 5 and the first fortnight, day 31 to slot 6 and the second.
    const int semana = n <= 7 ? 3 : n <= 14 ? 4 : n <= 21 ? 5 : 6;
    double* tot = Receber ? TotREC : TotPAG;
    tot[semana] += valor;
    tot[n <= 15 ? 1 : 2] += valor;
    tot[0] += valor;
  }
}

// On failure nothing is placed, so this side's amounts stay at the zeros set by rProcessamento.
bool TfrmPAGAReRECEBERmensal::rProcessamentoRECEBER() {
  QList<QPair<QDate, double>> s;
  if (!rSomas(true, s)) return false;
  rPosicionar(true, s);
  return true;
}

bool TfrmPAGAReRECEBERmensal::rProcessamentoPAGAR() {
  QList<QPair<QDate, double>> s;
  if (!rSomas(false, s)) return false;
  rPosicionar(false, s);
  return true;
}

void TfrmPAGAReRECEBERmensal::rProcessamento() {
  rCreateDIAs();
  // Every cell starts empty: an earlier month's date must not stay on a cell without
  // amounts.
  for (ExibirDIAs& d : DIAs) {
    d.GB->setTitle(QString());
    d.RECEBER->setText(QStringLiteral("0,00"));
    d.PAGAR->setText(QStringLiteral("0,00"));
    saldo(d.TOTAL, 0);
  }
  // Both lists need their 42 entries before rPosicionar indexes them, and starting from zero keeps
  // an earlier run from being added again.
  ValRECEBER = QList<double>(42, 0.0);
  ValPAGAR = QList<double>(42, 0.0);
  for (int i = 0; i < 7; ++i) TotREC[i] = TotPAG[i] = 0;
  Mes = qMax(1, seMES->value());
  Inicio = rPrimeiroDIAcalendario(Mes, seANO->value());
  DataINI = Inicio.toString(QStringLiteral("dd/MM/yyyy"));
  // 41 days on is the last of the 42 cells, and the query includes both ends: March 2023 reads
  // from 26/02/2023 to 08/04/2023.
  DataFIM = Inicio.addDays(41).toString(QStringLiteral("dd/MM/yyyy"));
  TotalMES.GB->setTitle(QStringLiteral("Totais( mes %1 )").arg(Mes, 2, 10, QLatin1Char('0')));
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
    // The cells are made before the first show because Qt does not show children added to a parent
    // that is already visible.
    frmPAGAReRECEBERmensal->rCreateDIAs();
    const QDate hoje = QDate::currentDate();
    frmPAGAReRECEBERmensal->seMES->setValue(hoje.month());
    frmPAGAReRECEBERmensal->seANO->setValue(hoje.year());
  }
  TfrmPAGAReRECEBERmensal* f = frmPAGAReRECEBERmensal;
  f->showNormal();
  f->raise();
  f->seMES->setFocus();
  // Showing the window again with the same month and year does not query again. Both fields start
  // at 0, outside the ranges of the boxes, so the first show always processes.
  if (f->seMES->value() == f->MesMOSTRADO && f->seANO->value() == f->AnoMOSTRADO) return;
  f->MesMOSTRADO = f->seMES->value();
  f->AnoMOSTRADO = f->seANO->value();
  f->rProcessamento();
}
