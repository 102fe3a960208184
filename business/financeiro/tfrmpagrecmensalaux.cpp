/*
 * Turns the rows the calendar last selected into a report by group and week. The bar's two
 * callbacks both go through rMontar, which either hands over to the calendar's own printing or
 * defines the columns, fills the work table TsLISTA and passes it to RelatorioGRUPO. Calendario,
 * Qmes and IsVENCIMENTO are inputs read at processing time, so they must be set before a report is
 * asked for; with Qmes still at 0 no row matches. The column names set in rQcampos and the
 * positions filled in rProcessamento follow one numbering and must change together.
 */
#include "business/financeiro/tfrmpagrecmensalaux.h"

#include "app/tiotable.h"
#include "business/comum/estado.h"
#include "business/financeiro/tfrmpagarerecebermensal.h"
#include "core/numeros/numeros.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tfrmrelatorioperiodo.h"
#include "reports/screens/tprnbar.h"

#include <QMap>
#include <QRadioButton>
#include <QVBoxLayout>

// A reference to the pointer kept in NegociosESTADO, not a second pointer; as a QPointer it reads
// null once the window is destroyed.
QPointer<TfrmPagRECmensalAUX>& frmPagRECmensalAUX = NegociosESTADO.frmPagRECmensalAUX;

QString rGrupoLIMPO(const QString& Grupo) {
  static const QString aceitos = QStringLiteral(" ./\\&-()");
  QString s;
  // A refused character becomes a space instead of vanishing, so the words around it stay apart:
  // "A+B" gives "A B". A line break is refused too, which lets rProcessamento use one as a
  // separator after the name.
  for (const QChar c : Grupo) s += (c.isLetterOrNumber() || aceitos.contains(c)) ? c : QLatin1Char(' ');
  while (s.contains(QStringLiteral("  "))) s.replace(QStringLiteral("  "), QStringLiteral(" "));
  s = s.trimmed();
  // A name made only of refused characters, such as "***", is down to nothing by now and joins the
  // rows that have no group.
  return s.isEmpty() ? QStringLiteral("Sem GRUPO ( vazio )") : s;
}

TfrmPagRECmensalAUX::TfrmPagRECmensalAUX(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmPagRECmensalAUX"));
  setWindowTitle(QStringLiteral("Relatório  mensal  PAGAR  e  RECEBER"));
  auto* l = new QVBoxLayout(this);
  PRNbar = new TPRNbar(this);
  PRNbar->setObjectName(QStringLiteral("PRNbar"));
  l->addWidget(PRNbar);
  rbGERAL = new QRadioButton(QStringLiteral("Total  GERAL"), this);
  rbGRUPO = new QRadioButton(QStringLiteral("Detalhado  por  GRUPO"), this);
  rbPAGAR = new QRadioButton(QStringLiteral("Detalhado  pagar  por  GRUPO"), this);
  rbRECEBER = new QRadioButton(QStringLiteral("Detalhado  receber  por  GRUPO"), this);
  for (QRadioButton* r : {rbGERAL, rbGRUPO, rbPAGAR, rbRECEBER}) l->addWidget(r);
  rbGERAL->setChecked(true);
  RelatorioGRUPO = new TRelatorio(this);
  RelatorioGRUPO->setObjectName(QStringLiteral("RelatorioGRUPO"));
  RelatorioGRUPO->hide();
  RelatorioDIA = new TRelatorio(this);
  RelatorioDIA->setObjectName(QStringLiteral("RelatorioDIA"));
  RelatorioDIA->hide();
  // Both callbacks look up RelatorioGRUPO when they run, not here, because each detailed report
  // replaces that object.
  PRNbar->VideoChama = TIPOprocedureMETHOD(this, [this] { rVideo(); });
  PRNbar->ImprimirChama = TIPOprocedureMETHOD(this, [this] { rImpressora(); });
  resize(340, 170);
}

TfrmPagRECmensalAUX::~TfrmPagRECmensalAUX() = default;

// Starts from a fresh report so that columns and settings of the previous choice cannot linger.
// The old object is deleted at once: a copy of the RelatorioGRUPO pointer taken earlier is invalid
// after this call.
void TfrmPagRECmensalAUX::rResetRELATORIO() {
  delete RelatorioGRUPO;
  RelatorioGRUPO = new TRelatorio(this);
  RelatorioGRUPO->setObjectName(QStringLiteral("RelatorioGRUPO"));
  RelatorioGRUPO->hide();
  rPaginaRELATORIO(*RelatorioGRUPO, true, 7, 7, 7, 14);
  RelatorioGRUPO->IsRETRATO = 2;
  if (TRelatorioBASE* f = RelatorioGRUPO->rAtual()) f->Font = QFont(QStringLiteral("Verdana"), 8);
}

// Pay amounts take the odd fields and receive amounts the even ones, whichever sides are shown:
// week 2 is VALOR3 and VALOR4. With both sides the receive heading drops the week number, as it
// stands right after the pay column of the same week.
void TfrmPagRECmensalAUX::rQcampos(bool IsPAGAR, bool IsRECEBER) {
  rResetRELATORIO();
  QStringList c = {QStringLiteral("GRUPO;STR1;c;15;0;")};
  for (int k = 1; k <= 4; ++k) {
    if (IsPAGAR) c << QStringLiteral("%1.semana-pagar;VALOR%2;N;9;2;").arg(k).arg(2 * k - 1);
    if (IsRECEBER)
      c << (IsPAGAR ? QStringLiteral("receber;VALOR%1;N;9;2;").arg(2 * k)
                    : QStringLiteral("%1.semana-receber;VALOR%2;N;9;2;").arg(k).arg(2 * k));
  }
  c << QStringLiteral("TOTAL;VALOR9;N;12;2;");
  RelatorioGRUPO->setCampos(c);
  NOMErelatorio = IsPAGAR && IsRECEBER ? QStringLiteral("Relatório  mensal  PAGAR  e  RECEBER  por  GRUPO")
                  : IsPAGAR            ? QStringLiteral("Relatório  mensal  PAGAR  por  GRUPO")
                                       : QStringLiteral("Relatório  mensal  RECEBER  por  GRUPO");
}

// Works in three steps: sums per side, group and week; spreads the sums into nine amounts per
// group; writes one row per group to TsLISTA.
bool TfrmPagRECmensalAUX::rProcessamento() {
  // The calendar's last selection: after processing its rows are read only now.
  if (!Calendario || !Calendario->rLerSELECAO()) return false;
  // (group, week) -> amount, per side.
  QMap<QString, double> somas[2];
  // Index 0 is the pay side and 1 the receive side; the column formula further down relies on this
  // order.
  const QList<LinhaCONTA>* lados[2] = {&Calendario->LinhasPAGAR, &Calendario->LinhasRECEBER};
  for (int lado = 0; lado < 2; ++lado)
    for (const LinhaCONTA& l : *lados[lado]) {
      // The report follows either the due date or the settlement date; in the second case a row
      // without a valid settlement date drops out below.
      const QDate d = IsVENCIMENTO ? l.Vencimento : l.Quitacao;
      if (l.Valor <= 0 || !d.isValid() || d.month() != Qmes) continue;
      const int n = d.day();
      // Days 22 to 31 all fall in week 4, so that week can hold ten days: day 21 gives 3, day 22
      // gives 4.
      const int w = n <= 7 ? 1 : n <= 14 ? 2 : n <= 21 ? 3 : 4;
      // Names that differ only in refused characters or spacing clean to the same key and are
      // added together.
      somas[lado][rGrupoLIMPO(l.Grupo) + QLatin1Char('\n') + QString::number(w)] += l.Valor;
    }
  QMap<QString, QList<double>> linhas;  // group -> VALOR1..VALOR9
  for (int lado = 0; lado < 2; ++lado)
    for (auto it = somas[lado].cbegin(); it != somas[lado].cend(); ++it) {
      const QString g = it.key().section(QLatin1Char('\n'), 0, 0);
      const int w = it.key().section(QLatin1Char('\n'), 1).toInt();
      QList<double>& v = linhas[g];
      // The first amount of a group creates all nine places at zero, so weeks and sides without
      // movement print as zero and the indexes below exist.
      if (v.isEmpty()) v = QList<double>(9, 0.0);
      // Zero-based position of the field: week 3 goes to index 4 (VALOR5) when paying and index 5
      // (VALOR6) when receiving.
      v[lado == 0 ? 2 * w - 2 : 2 * w - 1] += it.value();
    }
  try {
    TioTable grupos;
    grupos.rInicializacao(QStringLiteral("fGrupo"));
    TioTable lista;
    lista.rInicializacao(QStringLiteral("fListaVALORes"));
    lista.rTmp(TsLISTA);
    if (!TsLISTA) return false;
    // A table without a parent is tied to this window, which then deletes it along with its other
    // children.
    if (!TsLISTA->parent()) TsLISTA->setParent(this);
    TsLISTA->rIniTable(QStringLiteral("oNumREGISTRO"));
    if (!TsLISTA->rIsOpen()) return false;
    bool vazia = !rTemLINHAs(*TsLISTA);
    // QMap iterates in key order, so the rows are written sorted by group name.
    for (auto it = linhas.begin(); it != linhas.end(); ++it) {
      QList<double>& v = it.value();
      // Received minus paid: 100 and 50 to pay against 200 to receive leaves 50, and a negative
      // balance means more to pay.
      v[8] = (v[1] + v[3] + v[5] + v[7]) - (v[0] + v[2] + v[4] + v[6]);
      QString rotulo = it.key();
      // The look-up uses the cleaned name; a group not found in fGrupo is printed with that name
      // alone.
      if (grupos.rQsLOCATE(QStringLiteral("GRUPO"), it.key()))
        rotulo += QLatin1Char('-') + grupos.Qs->rAsString(QStringLiteral("NOME_DO_GRUPO")).trimmed();
      ArrayString campos = {QStringLiteral("STR1")}, valores = {rotulo};
      for (int i = 0; i < 9; ++i) {
        campos << QStringLiteral("VALOR") + QString::number(i + 1);
        valores << rUTILtextoREAL(v[i]);
      }
      // The empty table's placeholder row takes the first group.
      if (vazia) {
        vazia = false;
        TsLISTA->rFirst();
        // ... and stops being the placeholder.
        TsLISTA->rEditPOST(campos + ArrayString{QStringLiteral("IdentificadorUNIVERSAL")},
                           valores + ArrayString{QStringLiteral("GRUPO1")});
      } else if (!TsLISTA->rAppendPOSTT(campos, valores)) {
        // One failed row gives up the whole report, so that it is not printed with groups missing.
        return false;
      }
    }
    rRelerTRABALHO(*TsLISTA);
    return true;
  } catch (...) {
    return false;
  }
}

bool TfrmPagRECmensalAUX::rMontar() {
  NOMErelatorio = QStringLiteral("Relatório  mensal  PAGAR  e  RECEBER  por  GRUPO");
  // The calendar prints itself through TotalGERAL, so the answer is false: the caller has nothing
  // left to preview or print.
  if (rbGERAL->isChecked()) {
    if (TotalGERAL) TotalGERAL();
    return false;
  }
  // Each side is left out only by the other side's button: pay alone passes true and false,
  // receive alone false and true, by group true twice.
  rQcampos(!rbRECEBER->isChecked(), !rbPAGAR->isChecked());
  if (!rProcessamento()) return false;
  RelatorioGRUPO->rRelatorio(*TsLISTA, NOMErelatorio);
  return true;
}

void TfrmPagRECmensalAUX::rVideo() {
  if (rMontar()) RelatorioGRUPO->rPreview();
}

void TfrmPagRECmensalAUX::rImpressora() {
  if (rMontar()) RelatorioGRUPO->rPrint();
}
