#pragma once
// The record groups of the grouped frames: a group heading band and a group footer
// band driven by the source's columns "AGRUPAR_ITENs" (the key: a new group starts
// where it changes), "DESCR_AGRUPAR_ITENs" (printed beside the key),
// "DESCR_AGRUPAR_TOTAL" (printed in the footer) and, in the grouped tabular frame,
// "LINHA2_AGRUPAR_ITENs" (a second heading line). A column the source lacks leaves
// its text out. Totalised columns sum per group in the footer, under a thin line.
#include "reports/motor.h"
#include "reports/relatoriobase.h"

struct TLINHAS {
  TElementoRELATORIO* GRUPO = nullptr;
};

class TGrupoBANDAS {
public:
  // The two bands in the report, the heading AlturaCABEC high; with ComLINHA2 the
  // heading holds the second line (switched off until bound).
  TGrupoBANDAS(TRelatorioMOTOR& Relatorio, qint32 AlturaCABEC, bool ComLINHA2);

  TBandaRELATORIO* qrgGRUPO = nullptr;
  TBandaRELATORIO* qrbTotalGRUPO = nullptr;
  TElementoRELATORIO* qrdbAGRUPAR_ITENs = nullptr;
  TElementoRELATORIO* qrdbDESCR_AGRUPAR_ITENs = nullptr;
  TElementoRELATORIO* qrdbLINHA2_AGRUPAR_ITENs = nullptr;
  TElementoRELATORIO* qrdbDESCR_AGRUPAR_TOTAL = nullptr;
  QList<TLINHAS> LINHAs;
  QList<TCOLUNAS> COLsTOTALgrupo;

  // Each group text prints when the source has its column (the second line only with
  // Linha2).
  void rVincular(TFonteRELATORIO& Fonte, bool Linha2);
  // The thin line over a group total.
  void rAddLinhaTOTAL(qint32 Left, qint32 Largura);

private:
  TRelatorioMOTOR& r;
};
