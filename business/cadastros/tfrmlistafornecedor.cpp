/*
 * Runs the supplier list behind the supplier form's video and print hooks. lista() supplies the
 * window, creating it if the pointer in NegociosESTADO is null; rMontar fills its report from a
 * new select, and only when that succeeds is the report previewed or printed.
 */
#include "business/cadastros/tfrmlistafornecedor.h"

#include "business/comum/estado.h"
#include "data/tqs.h"
#include "reports/relatorio.h"

QPointer<TfrmListaFORNECEDOR>& frmListaFORNECEDOR = NegociosESTADO.frmListaFORNECEDOR;

TfrmListaFORNECEDOR::TfrmListaFORNECEDOR(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmListaFORNECEDOR"));
  setWindowTitle(QStringLiteral("Lista de FORNECEDORES .."));
  Relatorio = new TRelatorio(this);
  Relatorio->setObjectName(QStringLiteral("Relatorio"));
  Relatorio->setCampos({QStringLiteral("Nº ;NUM_FORNECEDOR;C;7;0;"), QStringLiteral("Razão SOCIAL;RAZ_SOCIAL;C;30;0;"),
                        QStringLiteral("Contato;CONTATO;C;9;0;"), QStringLiteral("Fone;FONE;C;9;0;"),
                        QStringLiteral("Celular;CELULAR;C;9;0;"), QStringLiteral("Fax;FAX;C;9;0;")});
  Relatorio->setCamposSemTOTAL(QStringLiteral("NUM_FORNECEDOR;"));
  Relatorio->setCaberNAfolha(true);
  Relatorio->setEstiloPLANILHA(true);
  Relatorio->setExibirLogoTIPO(true);
  Relatorio->setExibirTOTALdaPAGINA(true);
  Relatorio->setExibirTOTALgeral(true);
  Relatorio->setExibirQuantidadeITENs(true);
  Relatorio->IsRETRATO = 2;
  QsLISTA = new TQs;
  QsLISTA->rVERcreateQUERY();
  QsLISTA->rInicializacao(QStringLiteral("fFornec"));
}

// The body runs before Qt deletes the child report, so the query goes first and the report must
// not need it while being destroyed.
TfrmListaFORNECEDOR::~TfrmListaFORNECEDOR() { delete QsLISTA; }

bool TfrmListaFORNECEDOR::rMontar() {
  // The condition leaves out suppliers numbered zero or below, and those with a null number, since
  // a comparison with null is not true in SQL.
  if (!QsLISTA->rExecSQL(QStringLiteral("Select * From fFornec Where NUM_FORNECEDOR >0 Order BY Raz_SOCIAL"), {}, true))
    return false;
  Relatorio->rRelatorio(*QsLISTA, QStringLiteral("Lista de FORNECEDORES .."));
  return true;
}

namespace {
// Recreates the window after it was destroyed, because the QPointer is then null again.
TfrmListaFORNECEDOR* lista() {
  if (!frmListaFORNECEDOR) {
    frmListaFORNECEDOR = new TfrmListaFORNECEDOR;
    NegociosESTADO.JanelasCADASTROs << frmListaFORNECEDOR.data();
  }
  return frmListaFORNECEDOR;
}
}  // namespace

void rListaFORNECEDORvideo() {
  if (lista()->rMontar()) frmListaFORNECEDOR->Relatorio->rPreview();
}

// Repeats the select even straight after a preview, so the print can differ if suppliers changed
// in between.
void rListaFORNECEDORprint() {
  if (lista()->rMontar()) frmListaFORNECEDOR->Relatorio->rPrint();
}
