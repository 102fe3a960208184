// Calculated columns and totals of the string grid: the calculation lines evaluated
// row by row, the totalled columns summed into the totals row or onto a panel, and the
// layout of the totals rows.
#include "core/texto/convert.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/grade/tsg.h"

#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>

namespace {

const QString RegistroCALCULO = QStringLiteral("ValorCALCULOanterior");
constexpr qint32 AlturaSEPARADOR = 3;

// One calculation line taken apart.
struct LinhaCALCULO {
  QString Qualificador;  // ">", "<", "<>N" or empty
  QString Resultado, A, B;
  QChar Operador;  // null: none
};

LinhaCALCULO lerLINHA(const QString& Linha) {
  static const QRegularExpression cortes(QStringLiteral("[=+\\-*/%#]"));
  const QStringList pecas = Linha.split(cortes);
  LinhaCALCULO l;
  QString resultado = pecas.value(0).trimmed();
  const qsizetype branco = resultado.indexOf(QLatin1Char(' '));
  if (branco > 0) {
    l.Qualificador = resultado.left(branco);
    resultado = resultado.mid(branco + 1).trimmed();
  }
  l.Resultado = resultado;
  l.A = pecas.value(1).trimmed();
  l.B = pecas.size() > 2 ? pecas[2].trimmed() : QStringLiteral("ESSEcampoNAOexiste");
  for (QChar op : {u'*', u'/', u'+', u'-', u'%', u'#'})
    if (Linha.contains(op)) {
      l.Operador = op;
      break;
    }
  return l;
}

bool soDIGITOs(const QString& t) {
  for (QChar c : t)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

void TSG::rMarcarTOTAIS(const QStringList* Prefixos) {
  for (regCOLUNAs& c : COLUNAs) {
    c.Totalizar = false;
    c.DecimalTOTAL = 0;
  }
  const QStringList itens = CamposTOTALIZAR.split(QLatin1Char(';'));
  for (qsizetype i = 0; i < itens.size(); ++i) {
    const qint32 c = rNumCOL(itens[i]);
    if (c < 0) continue;
    if (Prefixos && i < Prefixos->size() && c < LABELsTOTALIZARnoPANEL.size())
      LABELsTOTALIZARnoPANEL[c] = (*Prefixos)[i];
    COLUNAs[c].Totalizar = true;
    if (i + 1 < itens.size() && soDIGITOs(itens[i + 1].trimmed())) COLUNAs[c].DecimalTOTAL = rUTILstrToINT(itens[++i]);
  }
}

void TSG::rCamposCALCULADOS() {
  if (!InINI) return;
  const ArrayInfoField& definicoes = NumRIC >= 0 && NumRIC < RICsys.size() && !RICsys[NumRIC].AInfoField.isEmpty()
                                         ? RICsys[NumRIC].AInfoField
                                         : AInfoField;
  ArrayReal registro(RowCount(), 0);
  for (const QString& texto : std::as_const(CamposCALCULADOS)) {
    if (texto.trimmed().isEmpty()) continue;
    const LinhaCALCULO l = lerLINHA(texto);
    const bool paraREGISTRO = rUTILigual(l.Resultado, RegistroCALCULO);
    const qint32 cR = rNumCOLprimeira(l.Resultado);
    // A result that names neither a column nor the register has nowhere to go.
    if (!paraREGISTRO && cR < 0) continue;
    const bool aREGISTRO = rUTILigual(l.A, RegistroCALCULO), bREGISTRO = rUTILigual(l.B, RegistroCALCULO);
    const qint32 cA = rNumCOLprimeira(l.A), cB = rNumCOLprimeira(l.B);
    for (qint32 r = RowINI; r <= RowFIM; ++r) {
      // An operand that names no column reads 0.
      double b = 0, a = 0;
      if (bREGISTRO) {
        b = registro[r];
        registro[r] = 0;
      } else if (cB >= 0) {
        b = rUTILstrToFLOAT(Cells(cB, r));
      }
      if (aREGISTRO) {
        a = registro[r];
        registro[r] = 0;
      } else if (cA >= 0) {
        a = rUTILstrToFLOAT(Cells(cA, r));
      }
      double R = a;
      switch (l.Operador.unicode()) {
      case '*': R = a * b; break;
      case '/': R = b == 0 ? 0 : a / b; break;
      case '+': R = a + b; break;
      case '-': R = a - b; break;
      case '%': R = a * b / 100; break;
      case '#': R = a * std::max(1.0, b); break;
      default: break;
      }
      if (paraREGISTRO) {
        registro[r] = R;
        continue;
      }
      const qint32 D = cR < definicoes.size() ? definicoes[cR].Decimais : 0;
      QString valor;
      if (rUTILigual(l.Qualificador, QStringLiteral(">")))
        valor = rUTILarredondarCIMA(D, R);
      else if (rUTILigual(l.Qualificador, QStringLiteral("<")))
        valor = rUTILarredondarBAIXO(D, R);
      else if (l.Qualificador.startsWith(QStringLiteral("<>")) && rUTILstrToINT(l.Qualificador.mid(2)) >= 1)
        valor = rUTILfloatTOstrDEC(R, rUTILstrToINT(l.Qualificador.mid(2)));
      else
        valor = rUTILarredondar(D, R);
      setCells(cR, r, rUTILformatNUMERO(valor, rMascara(cR), true, D > 0));
    }
  }
}

void TSG::rCamposTOTALIZAR() {
  if (InINI && !CamposTOTALIZAR.trimmed().isEmpty()) {
    for (qint32 c = 0; c < COLUNAs.size(); ++c) {
      regCOLUNAs& col = COLUNAs[c];
      if (!col.Totalizar) continue;
      const QString soma = rUTILsomaVALORES(rGetCOL(c), col.DecimalTOTAL);
      const QString texto = rUTILformatNUMERO(soma, rMascara(c), !EmptyIsZERO, true);
      rMostrarTOTAL(c, texto);
      col.TOTAL = rUTILstrToFLOAT(texto);
    }
  }
  if (ExitTOTAL) ExitTOTAL();
}

void TSG::rMostrarTOTAL(qint32 nlCol, const QString& Texto) {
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
  rCamposTOTALIZAR();
  return COLUNAs[c].TOTAL;
}

void TSG::rSetTOTAL(const QString& CAMPO, double CONTEM) {
  const qint32 c = rNumCOL(CAMPO);
  if (c < 0) return;
  COLUNAs[c].TOTAL = CONTEM;
  rMostrarTOTAL(c, rUTILformatREAL(rMascara(c), !EmptyIsZERO, true, CONTEM));
}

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
  if (!TITULOrowTOTAL.isEmpty() && !TITULOrowTOTAL2.isEmpty()) inicio = 6;
  // Totals shown on a panel need no totals row.
  else if ((!CamposTOTALIZAR.trimmed().isEmpty() && !pTOTALIZAR) || !TITULOrowTOTAL.isEmpty())
    inicio = 4;
  if (inicio == 0) return;
  exibirTITULOcoluna = true;
  const bool mudou = inicio != RowINI;
  RowINI = inicio;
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
  if (RowCount() <= 2 || RowINI <= 2) return;
  for (qint32 c = ColINI; c <= ColFIM; ++c)
    if (c < COLUNAs.size() && COLUNAs[c].Totalizar) setCells(c, 2, QString());
}

void TSG::rTOTALIZARnoPANEL(QWidget* PAINEL, const QString& CAMPOs) {
  if (!PAINEL) return;
  pTOTALIZAR = PAINEL;
  CamposTOTALIZAR = CAMPOs;
  const QStringList prefixos = LABELsTOTALIZARnoPANEL;
  LABELsTOTALIZARnoPANEL = QStringList(ColCount());
  TOTALIZARnoPANEL.resize(AInfoField.size());
  rMarcarTOTAIS(&prefixos);
  const qint32 topo = (PAINEL->height() - rUTILpixelsTEXTO(true, PAINEL->font(), QStringLiteral("ABC"))) / 2;
  for (qint32 c = 0; c < COLUNAs.size(); ++c) {
    if (!COLUNAs[c].Totalizar) continue;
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
