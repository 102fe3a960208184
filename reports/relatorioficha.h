#pragma once
// The card report frames. TRelatorioFICHA prints each record as a card: the columns
// flow from left to right, each label above its value, and go on in a further card
// line when the next column would not fit or when a chosen column is reached; a value
// wider than the printer's page takes two or three text lines. TRelFICHAgrupo adds
// record groups (reports/grupobandas.h) with per-group sums. Everything else (page
// header, footer lines, totals, item and page counts, printer choice) is the tabular
// frame's.
//
// Typical use: set Campos, PularNAcoluna and the switches, call rRelatorio with the
// source and the header texts, then preview, print or export qrQuickREP.
#include "reports/grupobandas.h"
#include "reports/relatoriobase.h"

#include <memory>

class TRelatorioFICHA : public TRelatorioBASE {
public:
  TRelatorioFICHA();

  // Columns that start a new card line (counted from 1; 0 none), and the card lines
  // the detail band is sized for.
  qint32 PularNAcol = 0;
  qint32 PularNAcolOUTRA = 0;
  qint32 QtdLINHAs = 2;
  // Text lines of each column's value: 0 (one), 2 or 3.
  ArrayInteger LINHAsMEMO;

  void setPularNAcoluna(qint32 v) { PularNAcol = v; }
  void setPularNAcolunaOUTRA(qint32 v) { PularNAcolOUTRA = v; }
  void setQuantidadeLINHAs(qint32 v) { QtdLINHAs = v; }

  // The card line measures of the last build.
  qint32 CABECcorpoH = 0;  // the label block of a card line
  qint32 corpoH = 0;       // the value line
  qint32 LinhaH = 0;       // one card line
  qint32 LeftORIGEM = 0;
  qint32 TopQUADRO = 0, TopLABEL = 0, TopCAMPOs = 0;
  // The card line (0 the first) on which each column was placed.
  ArrayInteger LinhaCOLUNA;
  // The card lines the last build added to the designed ones, so that no column ran
  // past the paper's edge.
  qint32 LinhasEXTRAS = 0;

protected:
  void rAjustarCOLUNAs() override;
  qint32 rMedidasCORPO(qint32 h, qint32 H) override;
  void rColuna(qint32 N) override;
  // Whether a card line ends after column N: where the design breaks it, or where the
  // next column would run past the band.
  bool rQuebrarLINHA(qint32 N) const;
  // Whether the design breaks the card line after column N (neither the first nor the
  // last).
  virtual bool rQuebraDESENHADA(qint32 N) const;
  // The value top below the label block, and the detail band's height.
  virtual qint32 rTopCAMPOs() const { return TopLABEL + CABECcorpoH + 3; }
  virtual qint32 rAlturaCORPO() const { return qint32(LinhaH * QtdLINHAs * 1.1); }
  // Whether type "C" columns shrink by their own rule in the fit.
  bool RegraTIPOc = true;
  // The width of the detail band on the paper of the last fit.
  qint32 rLarguraBANDA() const;
  qint32 LarguraCARTAO = 0;

private:
  // Fits the cards to the paper: every amount, date and name whole, a card line never
  // past the band; else a smaller font, as far as 6 points; else further card lines
  // and names wrapped onto further text lines of their value.
  void rCaberCARTAO(ArrayInteger& L);
  // The card lines the widths C at s points break into beyond the designed ones.
  qint32 rLinhasEXTRAS(const ArrayInteger& C, qint32 s) const;
  // The room, at s points, between a card line's start and the gap a column leaves at
  // its right.
  qint32 rInicioCARTAO() const { return exibirQUADROs ? 9 : 3; }
  qint32 rSobraCOLUNA(qint32 s) const;
  qint32 rVaoCOLUNA(qint32 s) const;
};

class TRelFICHAgrupo : public TRelatorioAGRUPADO<TRelatorioFICHA> {
public:
  TRelFICHAgrupo();

protected:
  bool rQuebraDESENHADA(qint32 N) const override;
  qint32 rTopCAMPOs() const override { return TopLABEL + CABECcorpoH + 1; }
  qint32 rAlturaCORPO() const override { return qint32(LinhaH * 2.5); }
};
