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

// A frame with record groups: the group bands over a frame's design, the group
// texts bound at each build, and each totalised column summed per group.
template <class FRAME>
class TRelatorioAGRUPADO : public FRAME {
public:
  TRelatorioAGRUPADO(qint32 AlturaCABEC, bool ComLINHA2) : Grupos(this->qrQuickREP, AlturaCABEC, ComLINHA2) {}

  bool TotalGRUPO = true;
  void setExibirTOTALdoGRUPO(bool v) { TotalGRUPO = v; }

  TGrupoBANDAS Grupos;
  TBandaRELATORIO*& qrgGRUPO = Grupos.qrgGRUPO;
  TBandaRELATORIO*& qrbTotalGRUPO = Grupos.qrbTotalGRUPO;
  QList<TLINHAS>& LINHAs = Grupos.LINHAs;
  QList<TCOLUNAS>& COLsTOTALgrupo = Grupos.COLsTOTALgrupo;

  // The line over the group total of the column being built.
  void rAddLinhaTOTAL() { Grupos.rAddLinhaTOTAL(this->LeftTXT, larguraATUAL); }

protected:
  void rVincularGRUPO(bool Linha2) override { Grupos.rVincular(*this->SoftORIGEM, Linha2); }
  void rDesligarTOTAIS() override {
    FRAME::rDesligarTOTAIS();
    TotalGRUPO = false;
  }
  void rLimparCOLUNAs() override {
    FRAME::rLimparCOLUNAs();
    COLsTOTALgrupo.clear();
    LINHAs.clear();
  }
  void rColuna(qint32 N) override {
    COLsTOTALgrupo.append(TCOLUNAS{});
    FRAME::rColuna(N);
  }
  void rTotalGRUPO(qint32 N, qint32 Largura) override {
    if (!TotalGRUPO) return;
    larguraATUAL = Largura;
    rAddLinhaTOTAL();
    COLsTOTALgrupo.last().Expressao = this->rSomaCOLUNA(qrbTotalGRUPO, N, 8, Largura);
  }

private:
  qint32 larguraATUAL = 0;
};
