/*
 * Builds the heading and footer bands of a report's record groups and fits them to the source at
 * hand. The constructor makes bands and texts once, both bands on the same key column; rVincular
 * can then run for each new source, and rAddLinhaTOTAL adds one line per totalised column.
 */
#include "reports/grupobandas.h"

#include "ui/impressao/fontes.h"

namespace {

// Texto holds the column's name, not printed words; rVincular tests that same name against the
// source.
TElementoRELATORIO* textoGRUPO(TRelatorioMOTOR& r, TBandaRELATORIO* b, const QString& campo, qint32 left, qint32 top) {
  TElementoRELATORIO* e = r.rNovoELEMENTO(b, TTipoELEMENTO::TextoDADO);
  e->Texto = campo;
  e->Left = left;
  e->Top = top;
  e->AutoTAMANHO = true;
  e->Fonte = rUTILfonte(QStringLiteral("Verdana"), 10);
  return e;
}

}  // namespace

TGrupoBANDAS::TGrupoBANDAS(TRelatorioMOTOR& Relatorio, qint32 AlturaCABEC, bool ComLINHA2) : r(Relatorio) {
  const QString chave = QStringLiteral("AGRUPAR_ITENs");
  qrgGRUPO = r.rNovaBANDA(TTipoBANDA::CabecalhoGRUPO, AlturaCABEC);
  qrgGRUPO->CampoGRUPO = chave;
  qrdbAGRUPAR_ITENs = textoGRUPO(r, qrgGRUPO, chave, 4, 9);
  qrdbDESCR_AGRUPAR_ITENs = textoGRUPO(r, qrgGRUPO, QStringLiteral("DESCR_AGRUPAR_ITENs"), 112, 9);
  if (ComLINHA2) {
    qrdbLINHA2_AGRUPAR_ITENs = textoGRUPO(r, qrgGRUPO, QStringLiteral("LINHA2_AGRUPAR_ITENs"), 4, 28);
    qrdbLINHA2_AGRUPAR_ITENs->Habilitado = false;
  }
  qrbTotalGRUPO = r.rNovaBANDA(TTipoBANDA::RodapeGRUPO, 24);
  qrbTotalGRUPO->CampoGRUPO = chave;
  qrdbDESCR_AGRUPAR_TOTAL = textoGRUPO(r, qrbTotalGRUPO, QStringLiteral("DESCR_AGRUPAR_TOTAL"), 4, 5);
}

void TGrupoBANDAS::rVincular(TFonteRELATORIO& Fonte, bool Linha2) {
  // Null when the constructor ran without ComLINHA2.
  if (qrdbLINHA2_AGRUPAR_ITENs)
    qrdbLINHA2_AGRUPAR_ITENs->Habilitado = Linha2 && Fonte.rFieldEXISTs(qrdbLINHA2_AGRUPAR_ITENs->Texto);
  for (TElementoRELATORIO* e : {qrdbDESCR_AGRUPAR_TOTAL, qrdbDESCR_AGRUPAR_ITENs, qrdbAGRUPAR_ITENs})
    e->Habilitado = Fonte.rFieldEXISTs(e->Texto);
}

void TGrupoBANDAS::rAddLinhaTOTAL(qint32 Left, qint32 Largura) {
  TElementoRELATORIO* e = r.rNovoELEMENTO(qrbTotalGRUPO, TTipoELEMENTO::Linha);
  e->Left = Left;
  // Three units down, clear of the group sum, which TRelatorioAGRUPADO places at 8.
  e->Top = 3;
  e->Width = Largura;
  e->Height = 0;
  LINHAs.append({e});
}
