/*
 * Lays a report's records out as cards: each column's label sits above its value inside the detail
 * band, and columns run left to right over one or more card lines. A build first fits widths, font
 * size and text lines per value (rAjustarCOLUNAs, ending in rCaberCARTAO), then sizes the band
 * (rMedidasCORPO), then places columns in order (rColuna). LINHAsMEMO, LinhasEXTRAS and
 * LarguraCARTAO carry the fit's results into the later steps, while LeftTXT and the Top fields are
 * the moving cursor. rLinhasEXTRAS rehearses that cursor's breaks, so its arithmetic must match
 * rColuna and rQuebrarLINHA.
 */
#include "reports/relatorioficha.h"

#include "ui/impressao/fontes.h"
#include "core/estado/pilhas.h"
#include "reports/medidas.h"

#include <algorithm>

namespace {

// Sums in 64 bits, so that wide columns added together cannot overflow before the comparison with
// the page width.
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

// Once rCaberCARTAO has set LarguraCARTAO, that width is used for the rest of the build; before
// that it is the paper less both side margins.
qint32 TRelatorioFICHA::rLarguraBANDA() const {
  if (LarguraCARTAO > 0) return LarguraCARTAO;
  const TPaginaRELATORIO& pg = *qrQuickREP.Pagina;
  return qrQuickREP.rLarguraPAPEL() - TRelatorioMOTOR::rDecimosMM(pg.MargemESQUERDA) -
         TRelatorioMOTOR::rDecimosMM(pg.MargemDIREITA);
}

// Labels are measured first, so T and M already hold them when the data scan runs. P holds printer
// widths and is compared with the printer's page, while L holds the report widths that become
// TAMANHOs.
void TRelatorioFICHA::rAjustarCOLUNAs() {
  const qint32 n = qint32(AInfoField.size());
  const qint32 wA = rLargura(qrQuickREP.Fonte, QStringLiteral("A"));
  QList<double> S(n, 0.0);
  ArrayInteger T(n, 0), M(n, 0), P(n, 0);
  LINHAsMEMO = ArrayInteger(n, 0);
  for (qint32 i = 0; i < n; ++i) rMedirLABEL(i, T[i], M[i]);

  QFont& canvas = rUTILfonteCANVASimpressora();
  // The canvas is held by reference, so changes to it outlive this method: its size and family are
  // stacked before measuring and restored afterwards.
  rUTILpushINT(QStringLiteral("clSIZE"), canvas.pointSize());
  rUTILpushSTR(QStringLiteral("clNAME"), canvas.family());
  rMedirDADOS(S, T, M, &P);
  rMedirSOMAs(S, M, wA);
  ArrayInteger L(n, 0);
  for (qint32 i = 0; i < n; ++i) L[i] = rReduzirLARGURA(i, M[i] + wA, wA, RegraTIPOc, false);

  qint32 pagina = rUTILlarguraPAGINAimpressora(*qrQuickREP.Pagina);
  if (soma(P) > pagina) {
    // Landscape is tried before any value is split over lines, and the page width is read again
    // because turning the paper changes it.
    qrQuickREP.Pagina->Paisagem = true;
    pagina = rUTILlarguraPAGINAimpressora(*qrQuickREP.Pagina);
    if (soma(P) > pagina) {
      for (qint32 i = 0; i < n; ++i) {
        // With a page of 1000, a value of 2500 gets three text lines, one of 1400 gets two, and
        // one of 900 stays on a single line.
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
  // A font sized in pixels reports a point size of -1, which must not be set back.
  if (v.AsInteger > 0) canvas.setPointSize(v.AsInteger);
  v = BasicTIPOs{};
  rUTILpopTUDO(QStringLiteral("clNAME"), v);
  if (!v.AsString.isEmpty()) canvas.setFamily(v.AsString);
  rCaberCARTAO(L);
  TAMANHOs = L;
}

// Needs the fit done first, since LINHAsMEMO and LinhasEXTRAS decide the heights. It also returns
// the cursor to the first card line, which rColuna relies on.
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
  // Each unplanned card line adds its height plus a tenth: with LinhaH 40 and two extra lines the
  // band grows by 88.
  qrbCORPO->Altura = rAlturaCORPO() + qint32(LinhaH * LinhasEXTRAS * 1.1);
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
    // The value takes at most the room left on this card line, but the floor of ten letters wins
    // when less is left. TAMANHOs is updated too, so it agrees with what is drawn.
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
  // Tested only after LeftTXT has moved past this column, because rQuebrarLINHA reads it as the
  // next column's start.
  if (rQuebrarLINHA(N)) {
    TopQUADRO += LinhaH;
    TopCAMPOs += LinhaH;
    TopLABEL += LinhaH;
    LeftTXT = LeftORIGEM;
  }
}

// N counts from zero and PularNAcol from one, so N + 2 is the next column: PularNAcol 4 breaks
// after N = 2 and the fourth column opens a line. The first and last columns never break here, and
// PularNAcolOUTRA counts only when PularNAcol is set.
bool TRelatorioFICHA::rQuebraDESENHADA(qint32 N) const {
  if (N == 0 || N >= AInfoField.size() - 1) return false;
  if (PularNAcol != 0) return PularNAcol == N + 2 || (PularNAcolOUTRA > 0 && PularNAcolOUTRA == N + 2);
  return false;
}

bool TRelatorioFICHA::rQuebrarLINHA(qint32 N) const {
  if (N >= AInfoField.size() - 1) return false;
  if (rQuebraDESENHADA(N)) return true;
  // LeftTXT stands past column N's gap: the next column's frame ends its width and
  // what the frame adds beyond.
  const qint32 s = Font.pixelSize() > 0 ? 0 : Font.pointSize();
  // A value on several text lines narrows to the room left, down to ten letters.
  const qint32 proxima = LINHAsMEMO.value(N + 1) > 0 ? rLargura(Font, QString(10, u'A')) : TAMANHOs.value(N + 1);
  // With a band of 700, LeftTXT 500, a next width of 190 and an overhang of 15, the end would be
  // 705, so the line breaks.
  return LeftTXT > rInicioCARTAO() && LeftTXT + proxima + rSobraCOLUNA(s) > rLarguraBANDA();
}

// The gap rColuna leaves after a column, measured at s points; s = 0 keeps the font as it is, for
// pixel sizes.
qint32 TRelatorioFICHA::rVaoCOLUNA(qint32 s) const {
  QFont f = Font;
  if (s > 0) f.setPointSize(s);
  return rLargura(f, exibirQUADROs ? QStringLiteral("IA") : QStringLiteral("A"));
}

// A frame starts 7 left of its text and is one "AI" wider than it, so it passes the text's right
// edge by "AI" less 7.
qint32 TRelatorioFICHA::rSobraCOLUNA(qint32 s) const {
  if (!exibirQUADROs) return 0;
  QFont f = Font;
  if (s > 0) f.setPointSize(s);
  return std::max(0, rLargura(f, QStringLiteral("AI")) - 7);
}

// Counts only breaks forced by width, not designed ones. With band 300, start 9, gap 12, overhang
// 8 and widths 100, 150, 120, the second column ends at 279 and fits; the third would end at 411,
// giving one extra line.
qint32 TRelatorioFICHA::rLinhasEXTRAS(const ArrayInteger& C, qint32 s) const {
  const qint32 n = qint32(C.size()), banda = rLarguraBANDA(), inicio = rInicioCARTAO();
  const qint32 vao = rVaoCOLUNA(s), sobra = rSobraCOLUNA(s);
  QFont f = Font;
  if (s > 0) f.setPointSize(s);
  const qint32 dez = rLargura(f, QString(10, u'A'));
  qint32 left = inicio, extras = 0;
  for (qint32 i = 0; i + 1 < n; ++i) {
    left += C[i] + vao;
    if (rQuebraDESENHADA(i)) {
      left = inicio;
    } else if (left + (LINHAsMEMO.value(i + 1) > 0 ? dez : C[i + 1]) + sobra > banda) {
      ++extras;
      left = inicio;
    }
  }
  return extras;
}

void TRelatorioFICHA::rCaberCARTAO(ArrayInteger& L) {
  const qint32 n = qint32(AInfoField.size());
  LinhasEXTRAS = 0;
  // Cleared first, or rLarguraBANDA would hand back the width of an earlier build instead of
  // measuring the page as it is turned now.
  LarguraCARTAO = 0;
  LarguraCARTAO = rLarguraBANDA();
  if (n == 0 || L.size() < n) return;
  rMedirTEXTOs();
  const qint32 tamanho = TamanhoDESENHO;
  const auto linha = [&](qint32 s) { return LarguraCARTAO - rInicioCARTAO() - rSobraCOLUNA(s); };
  bool inteiras = true;
  for (qint32 i = 0; i < n; ++i) {
    const qint32 w = rLarguraTEXTOs(i, tamanho, false);
    if (rFixa(i)) L[i] = std::max(L[i], w);
    // A value on several text lines, or set to lose characters, keeps its width.
    inteiras =
        inteiras && (L[i] >= w || LINHAsMEMO.value(i) > 0 || (!rFixa(i) && AcfgCOLsLABEL[i].ReduzirTAMcampo > 0));
    // A value on several text lines is narrowed to the room left on its card line.
    inteiras = inteiras && (LINHAsMEMO.value(i) > 0 || L[i] <= linha(tamanho));
  }
  // A pixel font (size 0) cannot be stepped down in points, so its widths stay and only the extra
  // lines are counted.
  if (tamanho <= 0 || (inteiras && rLinhasEXTRAS(L, tamanho) == 0)) {
    LinhasEXTRAS = rLinhasEXTRAS(L, tamanho);
    return;
  }

  // The font as it is or smaller, as far as 6 points, with every value whole on the
  // designed card lines.
  // A value already on several text lines keeps them, narrowed to a card line.
  const ArrayInteger memos = LINHAsMEMO;
  ArrayInteger C(n, 0);
  qint32 s = tamanho;
  for (; s >= 6; --s) {
    bool cabe = true;
    for (qint32 i = 0; i < n; ++i) {
      if (memos.value(i) > 0) {
        C[i] = std::min(L[i], linha(s));
        continue;
      }
      C[i] = rLarguraTEXTOs(i, s, false);
      // At the design's size a column keeps the wider width it already had, up to a card line;
      // smaller sizes take just what the texts need.
      if (s == tamanho) C[i] = std::max(C[i], std::min(L[i], linha(s)));
      cabe = cabe && C[i] <= linha(s);
    }
    if (cabe && rLinhasEXTRAS(C, s) == 0) break;
  }
  LINHAsMEMO = memos;
  if (s < 6) {
    // Still too wide: further card lines, and a name wider than a whole card line
    // wraps onto as many text lines of its value as it takes.
    s = std::min<qint32>(tamanho, 6);
    QFont f = Font;
    f.setPointSize(s);
    for (qint32 i = 0; i < n; ++i) {
      if (memos.value(i) > 0) {
        C[i] = std::min(L[i], linha(s));
        continue;
      }
      C[i] = rLarguraTEXTOs(i, s, false);
      if (rFixa(i) || C[i] <= linha(s)) continue;
      // The widest word sets the floor, so a word is not cut even when it is wider than the card
      // line.
      C[i] = std::max(linha(s), rLarguraTEXTOs(i, s, true));
      qint32 linhas = 2;
      for (const QString& t : std::as_const(TextosCOLUNA[i]))
        linhas = std::max(linhas, TRelatorioMOTOR::rLinhasQUEBRADAS(f, C[i], t));
      LINHAsMEMO[i] = linhas;
    }
  }
  L = C;
  // Counted after LINHAsMEMO is final, because a wrapped column needs only ten letters of room to
  // stay on its line.
  LinhasEXTRAS = rLinhasEXTRAS(L, s);
  rFonteNOtamanho(s);
  rQuebrarLABELs(L);
}

// ---------------------------------------------------------------------------

TRelFICHAgrupo::TRelFICHAgrupo() : TRelatorioAGRUPADO(27, false) { RegraTIPOc = false; }

// Unlike the plain card, only PularNAcol designs a break here; PularNAcolOUTRA has no effect.
bool TRelFICHAgrupo::rQuebraDESENHADA(qint32 N) const {
  if (N == 0 || N >= AInfoField.size() - 1) return false;
  return PularNAcol != 0 && PularNAcol == N + 2;
}
