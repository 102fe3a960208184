#include "reports/relatorioficha.h"

#include "ui/impressao/fontes.h"
#include "core/estado/pilhas.h"
#include "reports/medidas.h"

#include <algorithm>

namespace {

qint64 soma(const ArrayInteger& a) {
  qint64 s = 0;
  for (qint32 v : a) s += v;
  return s;
}

}  // namespace

TRelatorioFICHA::TRelatorioFICHA() {
  Font = rUTILfonte(QStringLiteral("Verdana"), 8);
  qrQuickREP.Fonte = Font;
  // A card carries its labels itself: there is no column header.
  qrbCABECcorpo->Habilitado = false;
  qrbCORPO->Altura = 54;
}

qint32 TRelatorioFICHA::rLarguraBANDA() const {
  const TPaginaRELATORIO& pg = *qrQuickREP.Pagina;
  return qrQuickREP.rLarguraPAPEL() - TRelatorioMOTOR::rDecimosMM(pg.MargemESQUERDA) -
         TRelatorioMOTOR::rDecimosMM(pg.MargemDIREITA);
}

void TRelatorioFICHA::rAjustarCOLUNAs() {
  const qint32 n = qint32(AInfoField.size());
  const qint32 wA = rLargura(qrQuickREP.Fonte, QStringLiteral("A"));
  QList<double> S(n, 0.0);
  ArrayInteger T(n, 0), M(n, 0), P(n, 0);
  LINHAsMEMO = ArrayInteger(n, 0);
  for (qint32 i = 0; i < n; ++i) rMedirLABEL(i, T[i], M[i]);

  QFont& canvas = rUTILfonteCANVASimpressora();
  rUTILpushINT(QStringLiteral("clSIZE"), canvas.pointSize());
  rUTILpushSTR(QStringLiteral("clNAME"), canvas.family());
  rMedirDADOS(S, T, M, &P);
  rMedirSOMAs(S, M, wA);
  ArrayInteger L(n, 0);
  for (qint32 i = 0; i < n; ++i) L[i] = rReduzirLARGURA(i, M[i] + wA, wA, RegraTIPOc, false);

  qint32 pagina = rUTILlarguraPAGINAimpressora(*qrQuickREP.Pagina);
  if (soma(P) > pagina) {
    qrQuickREP.Pagina->Paisagem = true;
    pagina = rUTILlarguraPAGINAimpressora(*qrQuickREP.Pagina);
    if (soma(P) > pagina) {
      for (qint32 i = 0; i < n; ++i) {
        if (P[i] > 2 * qint64(pagina))
          LINHAsMEMO[i] = 3;
        else if (P[i] > pagina)
          LINHAsMEMO[i] = 2;
      }
      const double fator = double(soma(L)) / pagina;
      for (qint32 i = 0; i < n; ++i)
        if (LINHAsMEMO[i] > 0) L[i] -= qint32(fator * 100 * L[i] / 100);
    }
  }
  BasicTIPOs v;
  rUTILpopTUDO(QStringLiteral("clSIZE"), v);
  if (v.AsInteger > 0) canvas.setPointSize(v.AsInteger);
  v = BasicTIPOs{};
  rUTILpopTUDO(QStringLiteral("clNAME"), v);
  if (!v.AsString.isEmpty()) canvas.setFamily(v.AsString);
  TAMANHOs = L;
}

qint32 TRelatorioFICHA::rMedidasCORPO(qint32 h, qint32 H) {
  corpoH = h;
  CABECcorpoH = H;
  for (qint32 m : LINHAsMEMO)
    if (m > 0) corpoH = std::max(corpoH, m * corpoH);
  LinhaH = corpoH + CABECcorpoH + 9;
  if (exibirQUADROs) {
    TopLABEL = 4;
    LeftTXT = 9;
  } else {
    TopLABEL = 1;
    LeftTXT = 3;
  }
  TopCAMPOs = rTopCAMPOs();
  qrbCORPO->Altura = rAlturaCORPO();
  LeftORIGEM = LeftTXT;
  TopQUADRO = 1;
  LinhaCOLUNA.clear();
  return corpoH;
}

void TRelatorioFICHA::rColuna(qint32 N) {
  const qint32 memo = LINHAsMEMO.value(N);
  qint32 larg = TAMANHOs.value(N);
  // A value on several lines wraps inside the band instead of running off the paper.
  if (memo > 0 && N < TAMANHOs.size()) {
    const qint32 livre = rLarguraBANDA() - LeftTXT - rLargura(Font, QStringLiteral("AI"));
    larg = TAMANHOs[N] = std::max(std::min(larg, livre), rLargura(Font, QString(10, u'A')));
  }
  COLUNAs.append(TCOLUNAS{});
  COLsTOTALpag.append(TCOLUNAS{});
  COLsTOTALgeral.append(TCOLUNAS{});
  QUADROs.append(TQUADROS{});
  LinhaCOLUNA.append(TopQUADRO > 1 && LinhaH > 0 ? (TopQUADRO - 1) / LinhaH : 0);
  if (exibirQUADROs) {
    const qint32 maiorMEMO = std::max<qint32>(0, *std::max_element(LINHAsMEMO.cbegin(), LINHAsMEMO.cend()));
    for (TElementoRELATORIO** destino : {&QUADROs.last().Cabecario, &QUADROs.last().CORPO}) {
      TElementoRELATORIO* q = qrQuickREP.rNovoELEMENTO(qrbCORPO, TTipoELEMENTO::Retangulo);
      q->Left = LeftTXT - 7;
      q->Top = TopQUADRO;
      q->Width = rLargura(Font, QStringLiteral("AI")) + larg;
      q->Height = LinhaH + maiorMEMO;
      *destino = q;
    }
  }
  rLabelsCOLUNA(qrbCORPO, N, TopLABEL, larg);
  TElementoRELATORIO* valor = rValorCOLUNA(N, TopCAMPOs, larg, memo);
  (valor->Tipo == TTipoELEMENTO::Expressao ? COLUNAs.last().Expressao : COLUNAs.last().CAMPO) = valor;
  rTotaisCOLUNA(N, larg);
  LeftTXT += larg + rLargura(Font, exibirQUADROs ? QStringLiteral("IA") : QStringLiteral("A"));
  if (rQuebrarLINHA(N)) {
    TopQUADRO += LinhaH;
    TopCAMPOs += LinhaH;
    TopLABEL += LinhaH;
    LeftTXT = LeftORIGEM;
  }
}

bool TRelatorioFICHA::rQuebrarLINHA(qint32 N) const {
  if (N == 0 || N >= AInfoField.size() - 1) return false;
  if (PularNAcol != 0) return PularNAcol == N + 2 || (PularNAcolOUTRA > 0 && PularNAcolOUTRA == N + 2);
  return rLarguraBANDA() < LeftTXT + TAMANHOs.value(N + 1);
}

// ---------------------------------------------------------------------------

TRelFICHAgrupo::TRelFICHAgrupo() : TRelatorioAGRUPADO(27, false) { RegraTIPOc = false; }

bool TRelFICHAgrupo::rQuebrarLINHA(qint32 N) const {
  if (N == 0 || N >= AInfoField.size() - 1) return false;
  if (PularNAcol != 0) return PularNAcol == N + 2;
  return rLarguraBANDA() < LeftTXT + TAMANHOs.value(N + 1);
}
