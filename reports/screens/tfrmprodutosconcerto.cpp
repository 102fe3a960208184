/*
 * Lists the rows of fNumSERIE that have a NoCONCERTO value, ordered by description. The
 * constructor fixes the report columns and hooks up the button bar; on a button press the base
 * screen calls rProcessamento, which opens the query, builds the report from it and leaves it in
 * RelatorioATUAL for the base to preview or print.
 */
#include "reports/screens/tfrmprodutosconcerto.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"

QPointer<TfrmPRODUTOsCONCERTO>& frmPRODUTOsCONCERTO = RelatoriosTELAS.frmPRODUTOsCONCERTO;

TfrmPRODUTOsCONCERTO::TfrmPRODUTOsCONCERTO(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmPRODUTOsCONCERTO"));
  setWindowTitle(QStringLiteral("Lista  dos  PRODUTOS  no  concerto"));
  Relatorio = rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                             {"Grupo;GRUPO;C;15;0;", "Codigo;CODIGO;C;16;0;", "Descrição;DESCRICAO;C;50;0;",
                              "Nº serie;NUM_SERIE;C;20;0;", "Concerto;NoCONCERTO;D;8;0;"},
                             QStringLiteral(""), false);
  Relatorio->setExibirTOTALgeral(false);
  Relatorio->setExibirTOTALdaPAGINA(false);
  rLigarBARRA();
}

bool TfrmPRODUTOsCONCERTO::rProcessamento() {
  TQs* q = rConsulta(QStringLiteral("fNumSERIE"),
                     QStringLiteral("Select * From fNumSERIE Where (NoCONCERTO IS NOT NULL) Order BY Descricao"), {});
  if (!q) return false;
  TituloATUAL = QStringLiteral("Lista  dos  PRODUTOS  que  estão  no  concerto");
  Relatorio->rRelatorio(*q, TituloATUAL);
  // Reached only with an open query; after a failed one the base has no report to output.
  RelatorioATUAL = Relatorio;
  return true;
}

void rListaPRODUTOsCONCERTO() { rListarTELA(frmPRODUTOsCONCERTO); }
