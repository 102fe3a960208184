/*
 * Builds one window whose grid works on fFornePRped, with buttons for adding, typing and deleting
 * rows as well as searching and printing. The control declaration carries the whole grid setup,
 * and the constructor turns it into widgets. rShowGridCUSTOsTERCEIROs keeps a single instance
 * through the shared pointer and brings it to the front.
 */
#include "business/documentos/tfrmgridcustosterceiros.h"

#include "business/comum/estado.h"
#include "entry/barra/tepcagrid.h"

#include <QVBoxLayout>

QPointer<TfrmGridCUSTOsTERCEIROs>& frmGridCUSTOsTERCEIROs = NegociosESTADO.frmGridCUSTOsTERCEIROs;

FormularioDECLARADO TfrmGridCUSTOsTERCEIROs::rControles() {
  // Each button is one bit of the mask; a button left out of this list is not requested from the
  // grid.
  const TVerBOTOES botoes = rBitBOTAO(verBusca) | rBitBOTAO(verFiltro) | rBitBOTAO(verImprimir) | rBitBOTAO(verVideo) |
                            rBitBOTAO(verExcluir) | rBitBOTAO(verDigitar) | rBitBOTAO(verTopRecord) |
                            rBitBOTAO(verLastRecord) | rBitBOTAO(verPriorRecord) | rBitBOTAO(verNextRecord) |
                            rBitBOTAO(verAtualizar) | rBitBOTAO(verNovo);
  return {
      {&TfrmGridCUSTOsTERCEIROs::egCUSTOs,
       "TEpcaGRID",
       "egCUSTOs",
       {},
       {{"CAMPOS",
         QStringList{"nº fornec;NUM_Fornecedor;N;8;0;", "Razão social;RAZ_SOCIAL;C;30;0;", "Grupo;GRUPO;C;13;0;",
                     "Codigo;CODIGO;C;13;0;", "Quantidade;QUANTIDADE;N;9;0;", "Preço;PRECO;N;9;2;",
                     "Valor TOTAL;TOTAL_DO_ITEM;N;9;2;", "Vencimento;VENCIMENTO;D;8;0;", "Pedido;PEDIDO;c;10;0;"}},
        {"CamposEDITAR", "TODOS"},
        {"CamposNAOeditar", "NENHUM"},
        {"BOTOES", quint32(botoes)},
        {"PrimeiroCAMPOpesquisa", "PEDIDO"},
        {"SegundoCAMPOpesquisa", "RAZ_SOCIAL"},
        {"AUTOselecionarREGISTRO", true},
        {"TabelaORIGEM", "fFornePRped;oPEDIDO"}}},
  };
}

TfrmGridCUSTOsTERCEIROs::TfrmGridCUSTOsTERCEIROs(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmGridCUSTOsTERCEIROs"));
  setWindowTitle(QStringLiteral("Manipulando  a  lista  do  cadastro  de  CUSTOs  de  TERCEIROs"));
  // This must run before the layout line below, which needs egCUSTOs to point at the built grid.
  rMontarFORMULARIO(this, rControles());
  (new QVBoxLayout(this))->addWidget(egCUSTOs);
  resize(900, 540);
}

void rShowGridCUSTOsTERCEIROs() {
  if (!frmGridCUSTOsTERCEIROs) {
    frmGridCUSTOsTERCEIROs = new TfrmGridCUSTOsTERCEIROs;
    NegociosESTADO.JanelasCADASTROs << frmGridCUSTOsTERCEIROs.data();
  }
  TfrmGridCUSTOsTERCEIROs* f = frmGridCUSTOsTERCEIROs;
  // Every call puts the window back at 9, 3, even if the user had moved it, and showNormal also
  // undoes a minimised or maximised state.
  f->move(9, 3);
  f->showNormal();
  f->raise();
  f->activateWindow();
}
