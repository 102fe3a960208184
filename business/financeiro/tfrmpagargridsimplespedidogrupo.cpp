#include "business/financeiro/tfrmpagargridsimplespedidogrupo.h"

#include "business/comum/estado.h"
#include "business/financeiro/tfrmrecebergridsimplespedidogrupo.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"

#include <QVBoxLayout>

QPointer<TfrmPagarGRIDsimplesPEDIDOgrupo>& frmPagarGRIDsimplesPEDIDOgrupo =
    NegociosESTADO.frmPagarGRIDsimplesPEDIDOgrupo;

FormularioDECLARADO TfrmPagarGRIDsimplesPEDIDOgrupo::rControles() {
  return {
      {&TfrmPagarGRIDsimplesPEDIDOgrupo::egPAGAR,
       "TEpcaGRID",
       "egPAGAR",
       {},
       rGradeMARCARquitacao(
           QStringLiteral("fPagar;oPedido"),
           {"Pedido;PEDIDO;C;9;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Valor;VALOR;N;9;2;", "Emissão;EMISSAO;D;8;0;",
            "Vencimento;VENCIMENTO;D;8;0;", "Pagamento;Pagamento;d;8;0;", "Descrição;DESCRICAO;C;40;0;",
            "Observação;OBSERVACAO;c;40;0;", "Grupo;GRUPO;C;15;0;", "DESPESA Nº;NUM_DESPESA;N;8;0;"},
           QStringLiteral("Pagamento;DESCRICAO;OBSERVACAO"))},
  };
}

TfrmPagarGRIDsimplesPEDIDOgrupo::TfrmPagarGRIDsimplesPEDIDOgrupo(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmPagarGRIDsimplesPEDIDOgrupo"));
  setWindowTitle(QStringLiteral("Manipulando  a  lista  do  cadastro  de  CONTAS  a  PAGAR"));
  rMontarFORMULARIO(this, rControles());
  // The payable's number is a document number: shown as stored.
  egPAGAR->DBG->rSetCamposSEMmascara({QStringLiteral("NUM_DESPESA")});
  // The settlement date, the description and the remark are typed in the list itself
  // (a click and a key, a double click or F2); the other columns stay as they are.
  egPAGAR->DBG->rSetEditando(true);
  (new QVBoxLayout(this))->addWidget(egPAGAR);
  resize(980, 560);
}

void rShowPagarGRIDsimplesPEDIDOgrupo() {
  if (!frmPagarGRIDsimplesPEDIDOgrupo) {
    frmPagarGRIDsimplesPEDIDOgrupo = new TfrmPagarGRIDsimplesPEDIDOgrupo;
    NegociosESTADO.JanelasCADASTROs << frmPagarGRIDsimplesPEDIDOgrupo.data();
  }
  TfrmPagarGRIDsimplesPEDIDOgrupo* f = frmPagarGRIDsimplesPEDIDOgrupo;
  f->showNormal();
  f->raise();
  f->activateWindow();
}
