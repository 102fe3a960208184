/*
 * Sets up the window of recurring payables over TProgramacaoBASE, giving the shared control list
 * its table, texts and supplier search and naming fPagar as the table of the accounts.
 */
#include "business/financeiro/tfrmprogramacaopagarsimplesgrupo.h"

#include "business/comum/estado.h"
#include "business/financeiro/pesquisascontas.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

QPointer<TfrmPROGRAMACAOpagarSIMPLESgrupo>& frmPROGRAMACAOpagarSIMPLESgrupo =
    NegociosESTADO.frmPROGRAMACAOpagarSIMPLESgrupo;

FormularioDECLARADO TfrmPROGRAMACAOpagarSIMPLESgrupo::rControles() {
  return rControlesPROGRAMACAO({QStringLiteral("fProgPAG"), QStringLiteral("Pagar"),
                                QStringLiteral("Razão social .. nome .. operador .. descrição"), QStringLiteral("20"),
                                QStringLiteral("15"), QStringLiteral("15"), QStringLiteral("     FORNECEDOR(es)     "),
                                QStringLiteral("fFornec;oRaz_SOCIAL"), rColunasFORNECEDOR()});
}

TfrmPROGRAMACAOpagarSIMPLESgrupo::TfrmPROGRAMACAOpagarSIMPLESgrupo(QWidget* Pai) : TProgramacaoBASE(Pai) {
  setObjectName(QStringLiteral("frmPROGRAMACAOpagarSIMPLESgrupo"));
  setWindowTitle(QStringLiteral("Manipulando  as  PROGRAMAÇÕES  de  PAGAMENTOS"));
  // Must come first: the calls below use controls that exist only once the declared list has been
  // built.
  rMontarFORMULARIO(this, rControles());
  rLigarCADASTRO(dNUM_Programacao, 640, 440);
  // These two controls are declared by the shared list and still exist here; they are only kept
  // out of sight.
  dCGC_CPF->hide();
  dFILIAL->hide();
  rLigarPROGRAMACAO(QStringLiteral("fPagar"));
}

void rShowPROGRAMACAOpagarSIMPLESgrupo() {
  // The window is created on the first call and reused afterwards; if it has been destroyed the
  // pointer is null again, and a new one is made and registered.
  if (!frmPROGRAMACAOpagarSIMPLESgrupo) {
    frmPROGRAMACAOpagarSIMPLESgrupo = new TfrmPROGRAMACAOpagarSIMPLESgrupo;
    NegociosESTADO.JanelasCADASTROs << frmPROGRAMACAOpagarSIMPLESgrupo.data();
  }
  rMostrarCADASTRO(frmPROGRAMACAOpagarSIMPLESgrupo, frmPROGRAMACAOpagarSIMPLESgrupo->dRaz_Social);
}
