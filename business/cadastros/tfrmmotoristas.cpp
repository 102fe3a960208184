/*
 * Builds the driver register window from a declared table of controls and shows it on request.
 * rControles lists the register and search rows, the constructor turns them into widgets, and
 * rShowMOTORISTAs keeps one instance in NegociosESTADO for later calls.
 */
#include "business/cadastros/tfrmmotoristas.h"

#include "business/comum/estado.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"

QPointer<TfrmMOTORISTAs>& frmMOTORISTAs = NegociosESTADO.frmMOTORISTAs;

FormularioDECLARADO TfrmMOTORISTAs::rControles() {
  using F = TfrmMOTORISTAs;
  FormularioDECLARADO t = rLinhasCADASTRO(QStringLiteral("     MOTORISTA     "),
                                          {{"AutoCODIGO", true},
                                           {"AlterarCAMPOsCHAVEs", true},
                                           {"BOTOES", rBotoesCADASTRO()},
                                           {"TABELAsCADASTRO", QStringList{"fMotorista;oNUM_MOTORISTA"}}});
  // The two phone rows carry an empty member pointer, so no field of the class reaches them.
  t += FormularioDECLARADO{
      {&F::dNUM_MOTORISTA,
       "TDigite",
       "dNUM_MOTORISTA",
       {"tsDADOs", 8, 8},
       {{"InfoDIGITE", "Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;"}}},
      {&F::dNOME_DO_MOTORISTA,
       "TDigite",
       "dNOME_DO_MOTORISTA",
       {"tsDADOs", 8, 56},
       {{"InfoDIGITE", "Nome  do  MOTORISTA;NOME_DO_MOTORISTA;C;52;0;"}}},
      {{}, "TDigite", "dFONE", {"tsDADOs", 8, 104}, {{"InfoDIGITE", "Fone;FONE;C;23;0;"}}},
      {{}, "TDigite", "dCELULAR", {"tsDADOs", 220, 104}, {{"InfoDIGITE", "Celular;CELULAR;C;23;0;"}}},
  };
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa  de  MOTORISTAs     "),
      {{"CAMPOS", QStringList{"Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;", "Nome  do  MOTORISTA;NOME_DO_MOTORISTA;C;40;0;",
                              "Fone;FONE;C;23;0;", "Celular;CELULAR;C;23;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro() | rBitBOTAO(verExcluir) | rBitBOTAO(verExcluirALL)},
       {"PrimeiroCAMPOpesquisa", "NOME_DO_MOTORISTA"},
       {"TabelaORIGEM", "fMotorista;oNUM_MOTORISTA"}});
  return t;
}

TfrmMOTORISTAs::TfrmMOTORISTAs(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmMOTORISTAs"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  MOTORISTAs"));
  // Must precede rLigarCADASTRO: dNUM_MOTORISTA is null until the form is built from its declared
  // member pointers.
  rMontarFORMULARIO(this, rControles());
  rLigarCADASTRO(dNUM_MOTORISTA, 560, 400);
}

void rShowMOTORISTAs() {
  // The QPointer turns null when the window is deleted, so the next call builds a new one.
  if (!frmMOTORISTAs) {
    frmMOTORISTAs = new TfrmMOTORISTAs;
    // The window has no parent; this list is what gets it deleted when the business state is
    // released.
    NegociosESTADO.JanelasCADASTROs << frmMOTORISTAs.data();
  }
  rMostrarCADASTRO(frmMOTORISTAs, frmMOTORISTAs->dNOME_DO_MOTORISTA);
}
