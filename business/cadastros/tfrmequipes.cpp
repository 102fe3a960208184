/*
 * Builds the outside labour window from a declared list of rows and shows it on demand. rControles
 * returns the edit rows followed by the search rows; the constructor mounts them, which has to
 * come before any use of the field pointers, and then gives the search its own select.
 * rShowEQUIPEs creates the window when the pointer held in NegociosESTADO is null and otherwise
 * reuses it.
 */
#include "business/cadastros/tfrmequipes.h"

#include "business/comum/estado.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"

// A reference into NegociosESTADO, so assigning here fills the slot there. The QPointer turns null
// when the window is destroyed, and the next show then builds another.
QPointer<TfrmEQUIPEs>& frmEQUIPEs = NegociosESTADO.frmEQUIPEs;

FormularioDECLARADO TfrmEQUIPEs::rControles() {
  using F = TfrmEQUIPEs;
  FormularioDECLARADO t = rLinhasCADASTRO(QStringLiteral("     Mão  de  obra  externa     "),
                                          {{"AutoCODIGO", true},
                                           {"AlterarCAMPOsCHAVEs", true},
                                           {"BOTOES", rBotoesCADASTRO()},
                                           {"TABELAsCADASTRO", QStringList{"fEquipe;oNUM_FUNCIONARIO"}}});
  // The last row is hidden and its ClearVALUE "E" is the same letter the constructor passes to the
  // search select. The two must change together, or entries saved with one letter would not be
  // listed under the other.
  t += FormularioDECLARADO{
      {&F::dNUM_FUNCIONARIO,
       "TDigite",
       "dNUM_FUNCIONARIO",
       {"tsDADOs", 8, 8},
       {{"InfoDIGITE", "nº;NUM_FUNCIONARIO;N;8;0;"}}},
      {&F::dNOME_DO_FUNCIONARIO,
       "TDigite",
       "dNOME_DO_FUNCIONARIO",
       {"tsDADOs", 8, 56},
       {{"InfoDIGITE", "Nome  ou  razão  social;NOME_DO_FUNCIONARIO;C;68;0;"}}},
      {{}, "TDigite", "dFONE", {"tsDADOs", 8, 104}, {{"InfoDIGITE", "Fone;FONE;C;23;0;"}}},
      {{}, "TDigite", "dCELULAR", {"tsDADOs", 220, 104}, {{"InfoDIGITE", "Celular;CELULAR;C;23;0;"}}},
      {{}, "TDigite", "dValor", {"tsDADOs", 8, 152}, {{"InfoDIGITE", "Valor;Valor;n;9;2;"}}},
      {&F::dTIPO_DOCUMENTO,
       "TDigite",
       "dTIPO_DOCUMENTO",
       {"tsDADOs", 300, 152},
       {{"ClearVALUE", "E"}, {"InfoDIGITE", "tipo documento;TIPO_DOCUMENTO;C;1;0;"}, {"visible", false}}},
  };
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa  de  mão  de  obra  externa     "),
      {{"CAMPOS", QStringList{"nº;NUM_FUNCIONARIO;N;8;0;", "Nome  ou  razão  social;NOME_DO_FUNCIONARIO;C;40;0;",
                              "Fone;FONE;C;23;0;", "Celular;CELULAR;C;23;0;", "Valor;Valor;n;9;2;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "NOME_DO_FUNCIONARIO"}});
  return t;
}

TfrmEQUIPEs::TfrmEQUIPEs(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmEQUIPEs"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  mão  de  obra  externa"));
  rMontarFORMULARIO(this, rControles());
  // The search lists outside labour only.
  rOrigemCOMparametros(egPESQUISA,
                       QStringLiteral("Select * from fEquipe Where Tipo_DOCUMENTO =:PTD Order BY NUM_FUNCIONARIO"),
                       {QStringLiteral("E")});
  rLigarCADASTRO(dNUM_FUNCIONARIO, 600, 420);
}

void rShowEQUIPEs() {
  if (!frmEQUIPEs) {
    frmEQUIPEs = new TfrmEQUIPEs;
    NegociosESTADO.JanelasCADASTROs << frmEQUIPEs.data();
  }
  rMostrarCADASTRO(frmEQUIPEs, frmEQUIPEs->dNOME_DO_FUNCIONARIO);
}
