/*
 * Sets up the window of recurring receivables over TProgramacaoBASE, as the payables one does, but
 * with fProgREC, the customer search and fReceber as the table of the accounts.
 */
#include "business/financeiro/tfrmprogramacaorecebersimplesgrupo.h"

#include "business/comum/estado.h"
#include "business/financeiro/pesquisascontas.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

QPointer<TfrmPROGRAMACAOreceberSIMPLESgrupo>& frmPROGRAMACAOreceberSIMPLESgrupo =
    NegociosESTADO.frmPROGRAMACAOreceberSIMPLESgrupo;

FormularioDECLARADO TfrmPROGRAMACAOreceberSIMPLESgrupo::rControles() {
  // The values are taken by position, so their order must follow the structure that
  // rControlesPROGRAMACAO receives; the payables window fills the same places.
  return rControlesPROGRAMACAO({QStringLiteral("fProgREC"), QStringLiteral("Receber"),
                                QStringLiteral("Razão social .. nome .. descrição "), QStringLiteral("12"),
                                QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("     CLIENTEs     "),
                                QStringLiteral("fCliente;oRaz_SOCIAL"), rColunasCLIENTE()});
}

TfrmPROGRAMACAOreceberSIMPLESgrupo::TfrmPROGRAMACAOreceberSIMPLESgrupo(QWidget* Pai) : TProgramacaoBASE(Pai) {
  setObjectName(QStringLiteral("frmPROGRAMACAOreceberSIMPLESgrupo"));
  setWindowTitle(QStringLiteral("Manipulando  as  PROGRAMAÇÕES  de  RECEBIMENTOS"));
  // The base's controls are built here, before rLigarCADASTRO and the hide calls reach for them.
  rMontarFORMULARIO(this, rControles());
  rLigarCADASTRO(dNUM_Programacao, 640, 440);
  dCGC_CPF->hide();
  dFILIAL->hide();
  rLigarPROGRAMACAO(QStringLiteral("fReceber"));
}

void rShowPROGRAMACAOreceberSIMPLESgrupo() {
  // One window serves all calls while it lives; the list in NegociosESTADO receives it only when
  // it is created, so repeated calls add no duplicates.
  if (!frmPROGRAMACAOreceberSIMPLESgrupo) {
    frmPROGRAMACAOreceberSIMPLESgrupo = new TfrmPROGRAMACAOreceberSIMPLESgrupo;
    NegociosESTADO.JanelasCADASTROs << frmPROGRAMACAOreceberSIMPLESgrupo.data();
  }
  rMostrarCADASTRO(frmPROGRAMACAOreceberSIMPLESgrupo, frmPROGRAMACAOreceberSIMPLESgrupo->dRaz_Social);
}
