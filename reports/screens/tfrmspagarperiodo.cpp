/*
 * Sets up the payables screen on top of TfrmsCONTAS, which receives its table, field names and
 * captions as a ContasCONFIG. rConfigPAGAR fills that structure and serves the supplier screen as
 * well, so a change to it reaches both.
 */
#include "reports/screens/tfrmspagarperiodo.h"

#include "reports/screens/estado.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

QPointer<TfrmsPagarPERIODO>& frmsPagarPERIODO = RelatoriosTELAS.frmsPagarPERIODO;

// Maiusculas changes only the spelling of the last four titles. Both lists run paid, open, then
// both together, each as a total per day followed by the detailed form, so the fourth title is
// open and detailed.
ContasCONFIG rConfigPAGAR(bool Maiusculas) {
  ContasCONFIG c;
  c.Tabela = QStringLiteral("fPagar");
  c.CampoQUITACAO = QStringLiteral("Pagamento");
  c.OpcaoABERTA = QStringLiteral("A Pagar");
  c.OpcaoQUITADA = QStringLiteral("Pagas");
  c.TituloFILTRO = QStringLiteral("Filtrar  ( pagas )  usando  a  data");
  c.NomeQUITACAO = QStringLiteral("rbPAGAMENTO");
  c.CaptionQUITACAO = QStringLiteral("do  pagamento");
  c.TipoPEDIDO = QStringLiteral("C");
  if (Maiusculas)
    c.Titulos = {"Contas PAGAS( Total por DIA )",           "Contas PAGAS( Detalhado )",
                 "Contas a PAGAR( Total por DIA )",         "Contas a PAGAR( Detalhado )",
                 "Contas PAGAS e a PAGAR( Total por DIA )", "Contas PAGAS e a PAGAR( Detalhado )"};
  else
    c.Titulos = {"Contas PAGAS( Total por DIA )",           "Contas PAGAS( Detalhado )",
                 "Contas a Pagar( Total por DIA )",         "Contas a Pagar( Detalhado )",
                 "Contas PAGAS e a pagar( Total por DIA )", "Contas PAGAS e a pagar( Detalhado )"};
  return c;
}

FormularioDECLARADO TfrmsPagarPERIODO::rControles() {
  return {
      {&TfrmsPagarPERIODO::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsPagarPERIODO::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsPagarPERIODO::TfrmsPagarPERIODO(QWidget* Pai) : TfrmsCONTAS(rConfigPAGAR(false), Pai) {
  setObjectName(QStringLiteral("frmsPagarPERIODO"));
  setWindowTitle(QStringLiteral("Contas a PAGAR"));
  rMontarFORMULARIO(this, rControles());
  // Called after the form's own controls exist. The supplier screen passes 238 here because its
  // entries take up the rows at 108 and 170.
  rMontarCOMUNS(108);
  resize(630, 234);
}

void rShowsPagarPERIODO() { rExibirTELA(frmsPagarPERIODO); }
