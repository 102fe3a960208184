/*
 * Declares the product group form over fGrupo and keeps its window in NegociosESTADO. The
 * constructor mounts the rows and hands the number field to rLigarCADASTRO. rShowGRUPOsBASICO
 * creates the window when the pointer is null, limits the two text fields and then passes the
 * window on with dGRUPO.
 */
#include "business/cadastros/tfrmgruposbasico.h"

#include "business/comum/estado.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

QPointer<TfrmGRUPOsBASICO>& frmGRUPOsBASICO = NegociosESTADO.frmGRUPOsBASICO;

FormularioDECLARADO TfrmGRUPOsBASICO::rControles() {
  using F = TfrmGRUPOsBASICO;
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     GRUPO     "), {{"AutoCODIGO", true},
                                                          {"AlterarCAMPOsCHAVEs", true},
                                                          {"BOTOES", rBotoesCADASTRO({verRepetirREGs})},
                                                          {"TABELAsCADASTRO", QStringList{"fGrupo;oGrupo"}}});
  t += FormularioDECLARADO{
      {&F::dNUM_GRUPO, "TDigite", "dNUM_GRUPO", {"tsDADOs", 8, 8}, {{"InfoDIGITE", "nº do grupo;NUM_GRUPO;N;9;0;"}}},
      {&F::dGRUPO, "TDigite", "dGRUPO", {"tsDADOs", 8, 56}, {{"InfoDIGITE", "Grupo;GRUPO;C;56;0;"}}},
      {&F::dNOME_DO_GRUPO,
       "TDigite",
       "dNOME_DO_GRUPO",
       {"tsDADOs", 8, 104},
       {{"InfoDIGITE", "Nome  do  GRUPO;NOME_DO_GRUPO;C;56;0;"}}},
  };
  // The search shows GRUPO and its name but not NUM_GRUPO, the field the constructor passes to
  // rLigarCADASTRO.
  t += rLinhasPESQUISA(QStringLiteral("     Pesquisa  de  GRUPOS     "),
                       {{"CAMPOS", QStringList{"Grupo;GRUPO;C;20;0;", "Nome  do  GRUPO;NOME_DO_GRUPO;C;30;0;"}},
                        {"BOTOES", rBotoesPESQUISAcadastro()},
                        {"PrimeiroCAMPOpesquisa", "GRUPO"},
                        {"TabelaORIGEM", "fGrupo;oGRUPO"}});
  return t;
}

TfrmGRUPOsBASICO::TfrmGRUPOsBASICO(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmGRUPOsBASICO"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  GRUPOS"));
  rMontarFORMULARIO(this, rControles());
  rLigarCADASTRO(dNUM_GRUPO, 560, 400);
}

void rShowGRUPOsBASICO() {
  if (!frmGRUPOsBASICO) {
    frmGRUPOsBASICO = new TfrmGRUPOsBASICO;
    NegociosESTADO.JanelasCADASTROs << frmGRUPOsBASICO.data();
    // The rows carry 56 for both fields, so the limits of 20 and 30 characters rest on these two
    // calls. They run once per window, at creation; a window built directly from the constructor
    // would not have them.
    frmGRUPOsBASICO->dGRUPO->ME->setMaxLength(20);
    frmGRUPOsBASICO->dNOME_DO_GRUPO->ME->setMaxLength(30);
  }
  rMostrarCADASTRO(frmGRUPOsBASICO, frmGRUPOsBASICO->dGRUPO);
}
