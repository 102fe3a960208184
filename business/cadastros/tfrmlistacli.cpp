/*
 * Prints or previews the client list from a window that holds one report object and one query. The
 * constructor prepares both; each request goes through lista(), which creates the window if
 * needed, then rMontar, which runs the select again, so the report has current rows.
 */
#include "business/cadastros/tfrmlistacli.h"

#include "business/comum/estado.h"
#include "data/tqs.h"
#include "reports/relatorio.h"

QPointer<TfrmListaCLI>& frmListaCLI = NegociosESTADO.frmListaCLI;

TfrmListaCLI::TfrmListaCLI(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmListaCLI"));
  setWindowTitle(QStringLiteral("Lista de CLIENTES .."));
  Relatorio = new TRelatorio(this);
  Relatorio->setObjectName(QStringLiteral("Relatorio"));
  Relatorio->setCampos({QStringLiteral("Nº ;NUM_CLIENTE;N;4;0;"), QStringLiteral("Razão SOCIAL;RAZ_SOCIAL;C;30;0;"),
                        QStringLiteral("Contato;CONTATO;C;9;0;"), QStringLiteral("Fone;FONE;C;9;0;"),
                        QStringLiteral("Celular;CELULAR;C;9;0;"), QStringLiteral("Fax;FAX;C;9;0;")});
  Relatorio->setCamposSemTOTAL(QStringLiteral("NUM_CLIENTE;"));
  Relatorio->setCaberNAfolha(true);
  Relatorio->setEstiloPLANILHA(true);
  Relatorio->setExibirLogoTIPO(true);
  Relatorio->setExibirTOTALdaPAGINA(true);
  Relatorio->setExibirTOTALgeral(true);
  Relatorio->setExibirQuantidadeITENs(false);
  Relatorio->IsRETRATO = 2;
  // The report has this window as its parent and is deleted with it. The query is given no parent,
  // so the destructor deletes it.
  QsLISTA = new TQs;
  QsLISTA->rVERcreateQUERY();
  QsLISTA->rInicializacao(QStringLiteral("fCliente"));
}

TfrmListaCLI::~TfrmListaCLI() { delete QsLISTA; }

bool TfrmListaCLI::rMontar() {
  // On failure the report is left as it was and the callers neither preview nor print it.
  if (!QsLISTA->rExecSQL(QStringLiteral("Select * From fCliente Order BY Raz_SOCIAL"), {}, true)) return false;
  Relatorio->rRelatorio(*QsLISTA, QStringLiteral("Lista de CLIENTES .."));
  return true;
}

namespace {
TfrmListaCLI* lista() {
  if (!frmListaCLI) {
    frmListaCLI = new TfrmListaCLI;
    NegociosESTADO.JanelasCADASTROs << frmListaCLI.data();
  }
  return frmListaCLI;
}
}  // namespace

// lista() must run first: it fills frmListaCLI, which the second half of the line uses.
void rListaCLIENTESvideo() {
  if (lista()->rMontar()) frmListaCLI->Relatorio->rPreview();
}

void rListaCLIENTESprint() {
  if (lista()->rMontar()) frmListaCLI->Relatorio->rPrint();
}
