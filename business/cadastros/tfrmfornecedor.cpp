/*
 * Declares the supplier form over fFornec, with a data page, an address page and a search page,
 * and keeps its window in NegociosESTADO. rShowFORNECEDOR creates the window when that pointer is
 * null, and the constructor mounts the rows before it touches a field. The two report hooks of the
 * bar are connected in rShowFORNECEDOR and not in the constructor, so a window built directly
 * would not get them here.
 */
#include "business/cadastros/tfrmfornecedor.h"

#include "business/comum/estado.h"
#include "business/cadastros/tfrmlistafornecedor.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tsimnao.h"
#include "entry/tdigite.h"

// An alias of the slot in NegociosESTADO: whoever reads the slot sees the window rShowFORNECEDOR
// stored, or null once it is destroyed.
QPointer<TfrmFORNECEDOR>& frmFORNECEDOR = NegociosESTADO.frmFORNECEDOR;

FormularioDECLARADO TfrmFORNECEDOR::rControles() {
  using F = TfrmFORNECEDOR;
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     FORNECEDOR     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", true},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs, verVIDEO, verIMPRIMIR, verConfigPRN})},
                       {"OutrosINDICEsCADASTRO", "oNUM_FORNECEDOR"},
                       {"OutrosINDICEsCADASTROnotEMPTY", "oCgc_Cpf"},
                       {"TABELAsCADASTRO", QStringList{"fFornec;oRaz_SOCIAL"}}});
  // Rows that begin with &F:: name the member that receives the control. Rows that begin with {}
  // name none, so their controls are reached by object name, as the constructor does for
  // snsRESTRICAO. tsENDERECOs is itself a row and stands before the rows that name it as their
  // parent.
  t += FormularioDECLARADO{
      {&F::dNUM_Fornecedor,
       "TDigite",
       "dNUM_Fornecedor",
       {"tsDADOs", 8, 6},
       {{"InfoDIGITE", "Nº  fornecedor ;NUM_Fornecedor;N;8;0;"}}},
      {&F::dRaz_Social,
       "TDigite",
       "dRaz_Social",
       {"tsDADOs", 8, 50},
       {{"InfoDIGITE", "Razão SOCIAL;Raz_Social;c;83;0"}}},
      {{}, "TDigite", "dCGC_CPF", {"tsDADOs", 8, 94}, {{"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;20;0"}}},
      {{}, "TDigite", "dFilial", {"tsDADOs", 200, 94}, {{"InfoDIGITE", "Filial;Filial;c;36;0;"}}},
      {{}, "TDigite", "dInscri_EST", {"tsDADOs", 8, 138}, {{"InfoDIGITE", "Inscrição estadual;Inscri_EST;c;20;0;"}}},
      {{}, "TDigite", "dFantasia", {"tsDADOs", 8, 182}, {{"InfoDIGITE", "Nome  fantasia;Fantasia;c;55;0;"}}},
      {{}, "TSNsmall", "snsRESTRICAO", {"tsDADOs", 330, 22}, {{"InfoDIGITE", "Restrição;RESTRICAO;C;1;0"}}},
      {{}, "TDigite", "dCONTATO", {"tsDADOs", 8, 226}, {{"InfoDIGITE", "Contato;CONTATO;C;55;0"}}},
      {{},
       "TDigite",
       "dCADASTRO",
       {"tsDADOs", 180, 6},
       {{"AutoDATA", true}, {"Not_EMPTY", true}, {"InfoDIGITE", "Cadastro;CADASTRO;D;17;0;"}}},
      {{}, "TDigite", "dFONE", {"tsDADOs", 8, 270}, {{"InfoDIGITE", "Fone;FONE;C;38;0;"}}},
      {{}, "TDigite", "dCELULAR", {"tsDADOs", 8, 314}, {{"InfoDIGITE", "Celular;CELULAR;C;38;0;"}}},
      {{}, "TDigite", "dFAX", {"tsDADOs", 8, 358}, {{"InfoDIGITE", "Fax;FAX;C;38;0;"}}},
      {&F::tsENDERECOs, "QWidget", "tsENDERECOs", {"pcCADASTRO"}, {{"windowTitle", "     Endereços     "}}},
      {{}, "TDigite", "dRUA", {"tsENDERECOs", 8, 6}, {{"InfoDIGITE", "Rua;RUA;C;84;0;"}}},
      {{}, "TDigite", "dBAIRRO", {"tsENDERECOs", 8, 50}, {{"InfoDIGITE", "Bairro;BAIRRO;C;30;0;"}}},
      {{}, "TDigite", "dCIDADE", {"tsENDERECOs", 8, 94}, {{"InfoDIGITE", "Cidade;CIDADE;C;47;0;"}}},
      {{}, "TDigite", "dESTADO", {"tsENDERECOs", 8, 138}, {{"InfoDIGITE", "Estado;ESTADO;C;2;0;"}}},
      {{}, "TDigite", "dCEP", {"tsENDERECOs", 80, 138}, {{"InfoDIGITE", "Cep;CEP;C;15;0;"}}},
      {{},
       "TDigMEMOsg",
       "dsgEMAIL",
       {"tsENDERECOs", 4, 190, 280, 170},
       {{"QuantidadeLINHAS", 5},
        {"InfoDIGITEcols", QStringList{"Email(s);EMail;c;80;0;"}},
        {"TabelaMEMO", "fFornec"},
        {"TITULO", "Email(s)"}}},
      {{},
       "TDigMEMOsg",
       "dsgHomePAGE",
       {"tsENDERECOs", 290, 190, 280, 170},
       {{"QuantidadeLINHAS", 5},
        {"InfoDIGITEcols", QStringList{"Home PAGE;HomePage;c;80;0;"}},
        {"TabelaMEMO", "fFornec"},
        {"TITULO", "Home PAGE"}}},
  };
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa  de  FORNECEDORES     "),
      {{"CAMPOS",
        QStringList{"Nº  fornecedor ;NUM_FORNECEDOR;N;8;0;", "Razão SOCIAL;RAZ_SOCIAL;C;40;0;",
                    "Nome  fantasia;FANTASIA;C;30;0;", "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Contato;CONTATO;C;20;0;",
                    "Fone;FONE;C;20;0;", "Celular;CELULAR;C;20;0;", "Fax;FAX;C;20;0;", "Cadastro;CADASTRO;D;8;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "NUM_FORNECEDOR"},
       {"SegundoCAMPOpesquisa", "RAZ_SOCIAL"},
       {"TabelaORIGEM", "fFornec;oRaz_SOCIAL"}});
  return t;
}

TfrmFORNECEDOR::TfrmFORNECEDOR(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmFORNECEDOR"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  FORNECEDORES"));
  rMontarFORMULARIO(this, rControles());
  // The control has no member, so it is looked up by type and object name once the rows are
  // mounted. findChild gives null if either no longer matches, and the setting is then skipped
  // without a message.
  if (auto* r = findChild<TSNsmall*>(QStringLiteral("snsRESTRICAO"))) r->setClearVALUE(false);
  rLigarCADASTRO(dNUM_Fornecedor, 598, 640);
}

void rShowFORNECEDOR() {
  if (!frmFORNECEDOR) {
    frmFORNECEDOR = new TfrmFORNECEDOR;
    NegociosESTADO.JanelasCADASTROs << frmFORNECEDOR.data();
    // Set at creation only, as a reused window still has its hooks. The lambdas capture nothing:
    // the list functions find their own window, so no pointer to this form can go stale in them.
    frmFORNECEDOR->EpcaBARRA1->RelVIDEO = [] { rListaFORNECEDORvideo(); };
    frmFORNECEDOR->EpcaBARRA1->RelPRINT = [] { rListaFORNECEDORprint(); };
  }
  // Clears a minimised, maximised or full-screen state left from earlier use, so that a reused
  // window comes back in its normal state.
  frmFORNECEDOR->setWindowState(Qt::WindowNoState);
  rMostrarCADASTRO(frmFORNECEDOR, frmFORNECEDOR->dRaz_Social);
}
