/*
 * Shows the receivables in a single editable grid for marking receipts. The settings come from
 * rGradeMARCARquitacao, which takes the table, columns and editable fields as arguments so that
 * another list can share them. The constructor builds the grid from the declaration and switches
 * editing on, and the show function keeps one window alive between calls.
 */
#include "business/financeiro/tfrmrecebergridsimplespedidogrupo.h"

#include "business/comum/estado.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"

#include <QVBoxLayout>

QPointer<TfrmReceberGRIDsimplesPEDIDOgrupo>& frmReceberGRIDsimplesPEDIDOgrupo =
    NegociosESTADO.frmReceberGRIDsimplesPEDIDOgrupo;

PropriedadesCONTROLE rGradeMARCARquitacao(const QString& Origem, const QStringList& Campos, const QString& Editar) {
  // Each button is one bit and the grid receives their sum as a number; a button left out of this
  // list is not offered.
  const TVerBOTOES botoes = rBitBOTAO(verBusca) | rBitBOTAO(verFiltro) | rBitBOTAO(verTopRecord) |
                            rBitBOTAO(verLastRecord) | rBitBOTAO(verPriorRecord) | rBitBOTAO(verNextRecord) |
                            rBitBOTAO(verAtualizar);
  return {{"CAMPOS", Campos},
          {"CamposEDITAR", Editar},
          {"BOTOES", quint32(botoes)},
          {"PrimeiroCAMPOpesquisa", "PEDIDO"},
          {"SegundoCAMPOpesquisa", "RAZ_SOCIAL"},
          {"AUTOselecionarREGISTRO", true},
          {"TabelaORIGEM", Origem}};
}

FormularioDECLARADO TfrmReceberGRIDsimplesPEDIDOgrupo::rControles() {
  // The editable fields are named by the second part of their column entries, so renaming a field
  // there means renaming it in the last argument too.
  return {
      {&TfrmReceberGRIDsimplesPEDIDOgrupo::egRECEBER,
       "TEpcaGRID",
       "egRECEBER",
       {},
       rGradeMARCARquitacao(
           QStringLiteral("fReceber;oPedido"),
           {"Pedido;PEDIDO;C;9;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Valor;VALOR;N;9;2;", "Emissão;EMISSAO;D;8;0;",
            "Vencimento;VENCIMENTO;D;8;0;", "Recebido EM;Recebimento;d;8;0;", "Descrição;DESCRICAO;C;40;0;",
            "Observação;OBSERVACAO;c;40;0;", "Grupo;GRUPO;C;15;0;", "RECEITA Nº;NUM_RECEITA;N;8;0;"},
           QStringLiteral("Recebimento;DESCRICAO;OBSERVACAO"))},
  };
}

TfrmReceberGRIDsimplesPEDIDOgrupo::TfrmReceberGRIDsimplesPEDIDOgrupo(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmReceberGRIDsimplesPEDIDOgrupo"));
  setWindowTitle(QStringLiteral("Manipulando  a  lista  do  cadastro  de  CONTAS  a  RECEBER"));
  // egRECEBER is null until this call builds it from the declaration.
  rMontarFORMULARIO(this, rControles());
  // The receipt's number is a document number: shown as stored.
  egRECEBER->DBG->rSetCamposSEMmascara({QStringLiteral("NUM_RECEITA")});
  // The settlement date, the description and the remark are typed in the list itself
  // (a click and a key, a double click or F2); the other columns stay as they are.
  egRECEBER->DBG->rSetEditando(true);
  (new QVBoxLayout(this))->addWidget(egRECEBER);
  resize(980, 560);
}

void rShowReceberGRIDsimplesPEDIDOgrupo() {
  if (!frmReceberGRIDsimplesPEDIDOgrupo) {
    frmReceberGRIDsimplesPEDIDOgrupo = new TfrmReceberGRIDsimplesPEDIDOgrupo;
    NegociosESTADO.JanelasCADASTROs << frmReceberGRIDsimplesPEDIDOgrupo.data();
  }
  // The window is a plain QWidget without the register base, so it is brought up by hand: restored
  // if minimised, raised above the others and given the focus.
  TfrmReceberGRIDsimplesPEDIDOgrupo* f = frmReceberGRIDsimplesPEDIDOgrupo;
  f->showNormal();
  f->raise();
  f->activateWindow();
}
