/*
 * Shows the sub-receipts of fSubRECEBER in a window filled by one search grid. The declaration
 * describes the grid, the constructor mounts it and lays it out, and the show function keeps a
 * single window through the pointer shared in NegociosESTADO.
 */
#include "business/financeiro/tfrmdbsubpagarreceber.h"

#include "business/comum/estado.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "ui/controles/telas.h"

#include <QVBoxLayout>

QPointer<TfrmDBsubPAGARreceber>& frmDBsubPAGARreceber = NegociosESTADO.frmDBsubPAGARreceber;

FormularioDECLARADO TfrmDBsubPAGARreceber::rControles() {
  // One bit per button, joined into a mask that the grid receives as a plain quint32.
  const TVerBOTOES botoes = rBitBOTAO(verBusca) | rBitBOTAO(verFiltro) | rBitBOTAO(verImprimir) | rBitBOTAO(verVideo) |
                            rBitBOTAO(verDigitar) | rBitBOTAO(verTopRecord) | rBitBOTAO(verLastRecord) |
                            rBitBOTAO(verPriorRecord) | rBitBOTAO(verNextRecord) | rBitBOTAO(verAtualizar);
  // The parent entry is empty because the window has no pages; the constructor's layout places the
  // grid instead.
  return {
      {&TfrmDBsubPAGARreceber::egSubRECEBER,
       "TEpcaGRID",
       "egSubRECEBER",
       {},
       {{"CAMPOS", QStringList{"Valor;VALOR;N;10;2;", "Vencimento;VENCIMENTO;D;8;0;", "RecebidoEM;Recebimento;D;8;0;",
                               "CHEQUE.dinheiro.etc;CHEQUE;C;70;0;", "nº  do  banco;NUM_BANCO;C;10;0;",
                               "nº  da  agencia;NUM_Agencia;C;10;0;", "Conta;Conta;c;20;0;",
                               "nº  do  CHEQUE;NUM_CHEQUE;C;12;0;", "Nome  do  BANCO;NOME_DO_BANCO;C;25;0;",
                               "Nome  do  emissor  do  cheque / documento;NOME_EMISSOR;C;70;0;",
                               "Repassado / Negociado;NEGOCIADO;C;30;0;", "Descontado;DESCONTADO;C;30;0;",
                               "Depositado;DEPOSITADO;C;30;0;", "Observação;OBSERVACAO;C;70;0;",
                               "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;", "nº  da  RECEITA;NUM_RECEITA;N;9;0;",
                               "Pedido;PEDIDO;N;9;0;", "Nota;NOTA;N;9;0;"}},
        {"CamposEDITAR", "TODOS"},
        {"CamposNAOeditar", "NENHUM"},
        {"BOTOES", quint32(botoes)},
        {"PrimeiroCAMPOpesquisa", "VALOR"},
        {"SegundoCAMPOpesquisa", "VENCIMENTO"},
        {"TabelaORIGEM", "fSubRECEBER;oVENCIMENTO"}}},
  };
}

TfrmDBsubPAGARreceber::TfrmDBsubPAGARreceber(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmDBsubPAGARreceber"));
  setWindowTitle(QStringLiteral("Lista de sub-recebimentos"));
  // Gives egSubRECEBER its grid; the lines after it dereference that pointer, so they cannot move
  // above this call.
  rMontarFORMULARIO(this, rControles());
  // Receipt, order and note numbers are document numbers: shown as stored.
  egSubRECEBER->DBG->rSetCamposSEMmascara(
      {QStringLiteral("NUM_RECEITA"), QStringLiteral("PEDIDO"), QStringLiteral("NOTA")});
  (new QVBoxLayout(this))->addWidget(egSubRECEBER);
  resize(960, 520);
}

void rShowDBsubPAGARreceber() {
  // The window is placed only when it is made, so a later call leaves it where the user moved it.
  // Once destroyed, the QPointer is null and a new window is made and placed again.
  if (!frmDBsubPAGARreceber) {
    frmDBsubPAGARreceber = new TfrmDBsubPAGARreceber;
    NegociosESTADO.JanelasCADASTROs << frmDBsubPAGARreceber.data();
    frmDBsubPAGARreceber->move(rUTILcantoNATELA(frmDBsubPAGARreceber), rUTILtopoNATELA(frmDBsubPAGARreceber));
  }
  TfrmDBsubPAGARreceber* f = frmDBsubPAGARreceber;
  // A minimised or maximised window returns to its normal size, then comes to the front and asks
  // for the keyboard focus.
  f->showNormal();
  f->raise();
  f->activateWindow();
}
