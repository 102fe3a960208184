// Calculated columns and totals of the string grid: the calculation lines evaluated
// row by row, the totalled columns summed into the totals row or onto a panel, and the
// layout of the totals rows.
#include "core/texto/convert.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/catalogo/camposdef.h"
#include "entry/grade/tsg.h"

#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>

#include <utility>

namespace {

// Evaluates the grid's calculation lines, adds up the marked columns, and lays out the rows where
// totals stand. Lines are taken apart as text, tied to column numbers, then run over a row through
// reader and writer callbacks, so the same arithmetic serves grid cells and a plain table of
// values. rMarcarTOTAIS must run before rCamposTOTALIZAR, which visits the columns it marked. The
// totals share each column's TOTAL and go to row 2, or to labels once pTOTALIZAR is set. RowINI
// and RowFIM bound the data rows, so sums leave out titles and totals.
const QString RegistroCALCULO = QStringLiteral("ValorCALCULOanterior");
constexpr qint32 AlturaSEPARADOR = 3;

// One calculation line taken apart.
struct LinhaCALCULO {
  QString Qualificador;  // ">", "<", "<>N" or empty
  QString Resultado, A, B;
  QChar Operador;  // null: none
};

// The pieces between the separators are read by position: result, first operand, second operand.
// "<>2 TOTAL=QTD*PRECO" gives qualifier "<>2", result TOTAL, operands QTD and PRECO, operator '*'.
// Pieces after the third are ignored.
LinhaCALCULO lerLINHA(const QString& Linha) {
  static const QRegularExpression cortes(QStringLiteral("[=+\\-*/%#]"));
  const QStringList pecas = Linha.split(cortes);
  LinhaCALCULO l;
  QString resultado = pecas.value(0).trimmed();
  const qsizetype branco = resultado.indexOf(QLatin1Char(' '));
  // The qualifier is known only by the blank after it; without one the whole piece is taken as the
  // result's name.
  if (branco > 0) {
    l.Qualificador = resultado.left(branco);
    resultado = resultado.mid(branco + 1).trimmed();
  }
  l.Resultado = resultado;
  l.A = pecas.value(1).trimmed();
  // A line with one operand gets a name meant to match no column, so B resolves to -1 and reads 0.
  l.B = pecas.size() > 2 ? pecas[2].trimmed() : QStringLiteral("ESSEcampoNAOexiste");
  // The order of this list, not the position in the text, picks the operator. With none found it
  // stays null, and the line simply copies A.
  for (QChar op : {u'*', u'/', u'+', u'-', u'%', u'#'})
    if (Linha.contains(op)) {
      l.Operador = op;
      break;
    }
  return l;
}

// A line with its operands and result found among the columns (-1: none), the register
// told apart.
struct LinhaRESOLVIDA {
  LinhaCALCULO L;
  bool ParaREGISTRO = false, AdoREGISTRO = false, BdoREGISTRO = false;
  qint32 R = -1, A = -1, B = -1;
};

// The lines as Coluna finds their names; a result that names neither a column nor the
// register has nowhere to go and is left out.
template <class Coluna>
QList<LinhaRESOLVIDA> resolverLINHAS(const QStringList& Linhas, Coluna coluna) {
  QList<LinhaRESOLVIDA> r;
  for (const QString& texto : Linhas) {
    if (texto.trimmed().isEmpty()) continue;
    LinhaRESOLVIDA x;
    x.L = lerLINHA(texto);
    x.ParaREGISTRO = rUTILigual(x.L.Resultado, RegistroCALCULO);
    x.R = coluna(x.L.Resultado);
    // A result in the register has no column, so R may be -1 there; calcularLINHA must test
    // ParaREGISTRO before it uses R.
    if (!x.ParaREGISTRO && x.R < 0) continue;
    x.AdoREGISTRO = rUTILigual(x.L.A, RegistroCALCULO);
    x.BdoREGISTRO = rUTILigual(x.L.B, RegistroCALCULO);
    x.A = coluna(x.L.A);
    x.B = coluna(x.L.B);
    r << x;
  }
  return r;
}

// One row through the lines: Ler gives an operand column's value (an operand that names
// no column reads 0), Gravar takes a result column's value as text, rounded to the
// decimals Decimais gives for it or as the line's qualifier says. The register links the
// lines of the row: a line that stores into it hands its value to the next one that reads
// it, and a read empties it.
template <class Ler, class Decimais, class Gravar>
void calcularLINHA(const QList<LinhaRESOLVIDA>& Linhas, Ler ler, Decimais decimais, Gravar gravar) {
  // Being local, the register starts at 0 for each row and carries nothing over from the row
  // before.
  double registro = 0;
  for (const LinhaRESOLVIDA& x : Linhas) {
    double b = 0, a = 0;
    // B is read before A, and reading empties the register. With 5 stored, a line that adds the
    // register to itself gets b = 5 and a = 0, so 5.
    if (x.BdoREGISTRO) {
      b = std::exchange(registro, 0.0);
    } else if (x.B >= 0) {
      b = ler(x.B);
    }
    if (x.AdoREGISTRO) {
      a = std::exchange(registro, 0.0);
    } else if (x.A >= 0) {
      a = ler(x.A);
    }
    double R = a;
    switch (x.L.Operador.unicode()) {
    case '*': R = a * b; break;
    // Dividing by zero gives 0 rather than an infinity that would end up in the cell.
    case '/': R = b == 0 ? 0 : a / b; break;
    case '+': R = a + b; break;
    case '-': R = a - b; break;
    case '%': R = a * b / 100; break;
    // The second operand counts as at least 1: 10 # 0 gives 10, while 10 # 3 gives 30.
    case '#': R = a * std::max(1.0, b); break;
    default: break;
    }
    if (x.ParaREGISTRO) {
      // The register keeps the full double; rounding happens only on the way to a column.
      registro = R;
      continue;
    }
    const qint32 D = decimais(x.R);
    const QString& q = x.L.Qualificador;
    QString valor;
    if (rUTILigual(q, QStringLiteral(">")))
      valor = rUTILarredondarCIMA(D, R);
    else if (rUTILigual(q, QStringLiteral("<")))
      valor = rUTILarredondarBAIXO(D, R);
    else if (q.startsWith(QStringLiteral("<>")) && rUTILstrToINT(q.mid(2)) >= 1)
      valor = rUTILfloatTOstrDEC(R, rUTILstrToINT(q.mid(2)));
    else
      valor = rUTILarredondar(D, R);
    // The value is written before the next line runs, so a later line can use this result as an
    // operand; the order of the lines matters. D remains the column's own decimals even when "<>N"
    // chose others.
    gravar(x.R, valor, D);
  }
}

// Empty text passes as digits too, so in rMarcarTOTAIS an empty item after a name is consumed as
// its decimals.
bool soDIGITOs(const QString& t) {
  for (QChar c : t)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

// CamposTOTALIZAR lists column names, each optionally followed by its decimals. The old marks are
// wiped first, so a repeated call replaces them instead of adding to them.
void TSG::rMarcarTOTAIS(const QStringList* Prefixos) {
  for (regCOLUNAs& c : COLUNAs) {
    c.Totalizar = false;
    c.DecimalTOTAL = 0;
  }
  const QStringList itens = CamposTOTALIZAR.split(QLatin1Char(';'));
  for (qsizetype i = 0; i < itens.size(); ++i) {
    const qint32 c = rNumCOL(itens[i]);
    if (c < 0) continue;
    // Prefixes are matched by item position, decimals included: in "QTD;2;VALOR" the prefix of
    // VALOR is number 2, not 1.
    if (Prefixos && i < Prefixos->size() && c < LABELsTOTALIZARnoPANEL.size())
      LABELsTOTALIZARnoPANEL[c] = (*Prefixos)[i];
    COLUNAs[c].Totalizar = true;
    // The increment steps over the decimals, so the loop does not look them up as a column name.
    if (i + 1 < itens.size() && soDIGITOs(itens[i + 1].trimmed())) COLUNAs[c].DecimalTOTAL = rUTILstrToINT(itens[++i]);
  }
}

void TSG::rCamposCALCULADOS() {
  if (!InINI) return;
  // The definitions of the current RICsys entry win when it has any; otherwise the grid's own are
  // used. They supply the decimals for rounding.
  const ArrayInfoField& definicoes = NumRIC >= 0 && NumRIC < RICsys.size() && !RICsys[NumRIC].AInfoField.isEmpty()
                                         ? RICsys[NumRIC].AInfoField
                                         : AInfoField;
  const QList<LinhaRESOLVIDA> linhas =
      resolverLINHAS(CamposCALCULADOS, [this](const QString& Nome) { return rNumCOLprimeira(Nome); });
  if (linhas.isEmpty()) return;
  // A column beyond the definitions is rounded to 0 decimals.
  const auto decimais = [&definicoes](qint32 c) { return c < definicoes.size() ? definicoes[c].Decimais : 0; };
  for (qint32 r = RowINI; r <= RowFIM; ++r)
    calcularLINHA(
        linhas, [this, r](qint32 c) { return rUTILstrToFLOAT(Cells(c, r)); }, decimais,
        [this, r](qint32 c, const QString& Valor, qint32 D) {
          setCells(c, r, rUTILformatNUMERO(Valor, rMascara(c), true, D > 0));
        });
}

// Runs the same lines on named values instead of cells. Valores is keyed by the trimmed,
// upper-case field name, so callers must fill it that way; a missing key reads 0. Results are
// inserted back, rounded.
void TSG::rCamposCALCULADOS(const QStringList& Linhas, const QStringList& Colunas, QHash<QString, double>& Valores) {
  ArrayInfoField definicoes;
  for (const QString& c : Colunas) {
    if (c.trimmed().isEmpty()) continue;
    ArrayInfoField f;
    rUTILlerCAMPOsDEF(c, f);
    definicoes << f;
  }
  const auto campo = [&definicoes](qint32 c) { return definicoes[c].Campo.trimmed().toUpper(); };
  const QList<LinhaRESOLVIDA> linhas = resolverLINHAS(Linhas, [&definicoes](const QString& Nome) {
    // A blank name must not match, or it would find a definition whose field is blank.
    for (qint32 c = 0; c < definicoes.size(); ++c)
      if (!Nome.trimmed().isEmpty() && rUTILigual(definicoes[c].Campo, Nome)) return c;
    return qint32(-1);
  });
  calcularLINHA(
      linhas, [&](qint32 c) { return Valores.value(campo(c)); },
      [&definicoes](qint32 c) { return definicoes[c].Decimais; },
      [&](qint32 c, const QString& Valor, qint32) { Valores.insert(campo(c), rUTILstrToFLOAT(Valor)); });
}

void TSG::rCamposTOTALIZAR() {
  if (InINI && !CamposTOTALIZAR.trimmed().isEmpty()) {
    for (qint32 c = 0; c < COLUNAs.size(); ++c) {
      regCOLUNAs& col = COLUNAs[c];
      if (!col.Totalizar) continue;
      const QString soma = rUTILsomaVALORES(rGetCOL(c), col.DecimalTOTAL);
      const QString texto = rUTILformatNUMERO(soma, rMascara(c), !EmptyIsZERO, true);
      rMostrarTOTAL(c, texto);
      // The total is read back from the formatted text, so the stored number agrees with what is
      // shown.
      col.TOTAL = rUTILstrToFLOAT(texto);
    }
  }
  // The hook runs even when nothing was summed. It comes last, so a total it sets with rSetTOTAL
  // is not overwritten by this pass.
  if (ExitTOTAL) ExitTOTAL();
}

void TSG::rMostrarTOTAL(qint32 nlCol, const QString& Texto) {
  // Once a panel is set, row 2 is left alone, even for a column that has no label.
  if (pTOTALIZAR) {
    if (nlCol < TOTALIZARnoPANEL.size() && TOTALIZARnoPANEL[nlCol]) {
      TOTALIZARnoPANEL[nlCol]->setText(LABELsTOTALIZARnoPANEL.value(nlCol) + Texto);
      TOTALIZARnoPANEL[nlCol]->adjustSize();
    }
    return;
  }
  if (RowCount() > 2) setCells(nlCol, 2, Texto);
}

double TSG::rGetTOTAL(const QString& CAMPO) {
  const qint32 c = rNumCOL(CAMPO);
  if (c < 0) return 0;
  // Asking for one total recomputes all the marked ones and runs ExitTOTAL, so a value set earlier
  // by rSetTOTAL on a marked column is replaced. An unmarked column returns its stored TOTAL.
  rCamposTOTALIZAR();
  return COLUNAs[c].TOTAL;
}

void TSG::rSetTOTAL(const QString& CAMPO, double CONTEM) {
  const qint32 c = rNumCOL(CAMPO);
  if (c < 0) return;
  COLUNAs[c].TOTAL = CONTEM;
  rMostrarTOTAL(c, rUTILformatREAL(rMascara(c), !EmptyIsZERO, true, CONTEM));
}

// Adds the cells directly, without rounding to DecimalTOTAL, touching the stored TOTAL or running
// the hook. An unknown column gives 0.
double TSG::rTOTALIZAR(const QString& CAMPO) const {
  const qint32 c = rNumCOL(CAMPO);
  double t = 0;
  if (c < 0) return t;
  for (qint32 r = RowINI; r <= RowFIM; ++r) t += rUTILstrToFLOAT(Cells(c, r));
  return t;
}

double TSG::rTOTALIZAR(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const QString& CAMPO) const {
  const qint32 c = rNumCOL(CAMPO);
  double t = 0;
  if (c < 0) return t;
  for (qint32 r = RowINI; r <= RowFIM; ++r)
    if (rUTILmesmosVALORES(rGetROW(r, CAMPOsCHAVE), CONTEUDOsCHAVE)) t += rUTILstrToFLOAT(Cells(c, r));
  return t;
}

void TSG::rTITULOrowTOTAL() {
  if (!InINI) return;
  qint32 inicio = 0;
  // With 6, row 2 holds the totals or first titles, row 4 the second titles, and rows 1, 3 and 5
  // separate them. With 4, data starts right after the separator in row 3. The second titles need
  // the first ones to get their row.
  if (!TITULOrowTOTAL.isEmpty() && !TITULOrowTOTAL2.isEmpty()) inicio = 6;
  // Totals shown on a panel need no totals row.
  else if ((!CamposTOTALIZAR.trimmed().isEmpty() && !pTOTALIZAR) || !TITULOrowTOTAL.isEmpty())
    inicio = 4;
  if (inicio == 0) return;
  exibirTITULOcoluna = true;
  // Must be compared before RowINI is overwritten, as the clearing and renumbering below depend on
  // it.
  const bool mudou = inicio != RowINI;
  RowINI = inicio;
  // With 10 data rows and RowINI 4, RowFIM is 13 and the grid has 14 rows.
  RowFIM = QuantidadeLINHAS + RowINI - 1;
  setRowCount(QuantidadeLINHAS + RowINI);
  setFixedRows(RowINI);
  for (qint32 r = 1; r < RowCount(); ++r)
    setRowHeight(r, r < RowINI && r % 2 == 1 ? AlturaSEPARADOR : verticalHeader()->defaultSectionSize());
  if (mudou) {
    // The rows that became totals rows hold nothing of the data rows any more.
    for (qint32 r = 1; r < RowINI; ++r)
      for (qint32 c = 0; c < ColCount(); ++c) setCells(c, r, QString());
    rNumerarLINHAs();
    rCheckBOXsPOSICAO();
  }
  const QStringList um = TITULOrowTOTAL.split(QLatin1Char(';'));
  const QStringList dois = TITULOrowTOTAL2.split(QLatin1Char(';'));
  for (qint32 c = std::max(ColINI, 1); c <= ColFIM; ++c) {
    // Titles go by column number, and a totalled column is skipped so that its sum in row 2 is not
    // overwritten.
    if (c < um.size() && !(c < COLUNAs.size() && COLUNAs[c].Totalizar)) setCells(c, 2, um[c]);
    if (RowINI >= 6 && c < dois.size()) setCells(c, 4, dois[c]);
  }
  if (ColINI == 0) {
    if (!um.isEmpty() && !(COLUNAs.value(0).Totalizar)) setCells(0, 2, um[0]);
    if (RowINI >= 6 && !dois.isEmpty()) setCells(0, 4, dois[0]);
  }
  // After the set-up, the data rows start again from their defaults.
  if (mudou && EventosLIGADOS) rClear();
}

void TSG::rLimparTOTAIS() {
  if (pTOTALIZAR) {
    for (const QPointer<QLabel>& l : std::as_const(TOTALIZARnoPANEL))
      if (l) l->clear();
    return;
  }
  // With RowINI at 2 or less, row 2 belongs to the data and must not be wiped.
  if (RowCount() <= 2 || RowINI <= 2) return;
  for (qint32 c = ColINI; c <= ColFIM; ++c)
    if (c < COLUNAs.size() && COLUNAs[c].Totalizar) setCells(c, 2, QString());
}

void TSG::rTOTALIZARnoPANEL(QWidget* PAINEL, const QString& CAMPOs) {
  if (!PAINEL) return;
  pTOTALIZAR = PAINEL;
  CamposTOTALIZAR = CAMPOs;
  // The caller supplies the prefixes in item order, while the list is rebuilt below by column
  // number. The copy must come first, and the prefixes must be supplied afresh before another
  // call.
  const QStringList prefixos = LABELsTOTALIZARnoPANEL;
  LABELsTOTALIZARnoPANEL = QStringList(ColCount());
  TOTALIZARnoPANEL.resize(AInfoField.size());
  rMarcarTOTAIS(&prefixos);
  const qint32 topo = (PAINEL->height() - rUTILpixelsTEXTO(true, PAINEL->font(), QStringLiteral("ABC"))) / 2;
  for (qint32 c = 0; c < COLUNAs.size(); ++c) {
    if (!COLUNAs[c].Totalizar) continue;
    // An existing label is reused, so repeated calls do not pile up labels for a column.
    if (!TOTALIZARnoPANEL[c]) {
      auto* l = new QLabel(PAINEL);
      l->setObjectName(QStringLiteral("TotalSG%1").arg(c));
      TOTALIZARnoPANEL[c] = l;
    }
    QLabel* l = TOTALIZARnoPANEL[c];
    l->clear();
    l->move(rLeftCOL(COLUNAs[c].CAMPO) + 7, topo);
    l->show();
  }
}

double TSG::rMultiplicar(qint32 nlRow, const QString& CampoCOLum, const QString& CampoCOLdois) const {
  return rUTILmultiplicar(ArrayString{rGetCELL(nlRow, CampoCOLum), rGetCELL(nlRow, CampoCOLdois)});
}

ArrayString TSG::rMultiplicar(const QString& CampoCOLum, const QString& CampoCOLdois) {
  ArrayString r;
  const qint32 a = rNumCOL(CampoCOLum), b = rNumCOL(CampoCOLdois);
  // The rows from rGet are indexed from ColINI: with ColINI 1, column 3 is item 2. An unknown
  // column is -1 and reads as empty text, so the result still has one entry per row.
  for (const ArrayString& l : rGet())
    r << rUTILtextoREAL(rUTILstrToFLOAT(a >= ColINI ? l.value(a - ColINI) : QString()) *
                        rUTILstrToFLOAT(b >= ColINI ? l.value(b - ColINI) : QString()));
  return r;
}

ArrayString TSG::rDividir(const QString& CampoCOLum, const QString& CampoCOLdois) {
  ArrayString r;
  const qint32 a = rNumCOL(CampoCOLum), b = rNumCOL(CampoCOLdois);
  for (const ArrayString& l : rGet()) {
    const double divisor = rUTILstrToFLOAT(b >= ColINI ? l.value(b - ColINI) : QString());
    // A row with nothing to divide by gives 0, as the calculation lines do.
    r << rUTILtextoREAL(divisor == 0 ? 0 : rUTILstrToFLOAT(a >= ColINI ? l.value(a - ColINI) : QString()) / divisor);
  }
  return r;
}
