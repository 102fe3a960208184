/*
 * Registers equipment maintenance expenses as rows of the payables table fPagar, told apart by
 * document type "M". The static declaration describes the entries and the search page; the
 * constructor mounts it, and only then narrows the search and ties the register to its number
 * entry. The "M" stands in two places that must agree: the clear value of the hidden type entry
 * and the parameter of the search query. If one changed alone, newly entered expenses would drop
 * out of the list.
 */
#include "business/financeiro/tfrmcustoequipamento.h"

#include "business/comum/estado.h"
#include "business/financeiro/pesquisascontas.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"

// Another name for the pointer held in NegociosESTADO, not a second one. As a QPointer it turns
// null when the form is destroyed.
QPointer<TfrmCustoEQUIPAMENTO>& frmCustoEQUIPAMENTO = NegociosESTADO.frmCustoEQUIPAMENTO;

FormularioDECLARADO TfrmCustoEQUIPAMENTO::rControles() {
  using F = TfrmCustoEQUIPAMENTO;
  FormularioDECLARADO t = rLinhasCADASTRO(QStringLiteral("     CUSTO  de  MANUTENÇÃO     "),
                                          {{"AutoCODIGO", true},
                                           {"AlterarCAMPOsCHAVEs", true},
                                           {"BOTOES", rBotoesCADASTRO({verRepetirREGs})},
                                           {"TABELAsCADASTRO", QStringList{"fPagar;oNUM_DESPESA"}}});
  // Each line binds a member's address to a control class, an object name, a parent with its
  // position, and properties. The product entry gives two sources: its grid searches fProduto
  // through oGrupo_Codigo, while a typed code is looked up through oCodigo.
  t += FormularioDECLARADO{
      {&F::dNUM_DESPESA,
       "TDigite",
       "dNUM_DESPESA",
       {"tsDADOs", 8, 8},
       {{"InfoDIGITE", "Nº  da  DESPESA;NUM_DESPESA;N;8;0;"}}},
      {&F::sdGRUPO,
       "TSoftDIGITE",
       "sdGRUPO",
       {"tsDADOs", 8, 56},
       rPesquisaCONTAS("Grupo;GRUPO;C;13;0;", rColunasGRUPO(), "Select * From fGrupo Order By Grupo") +
           PropriedadesCONTROLE{{"Not_EMPTY", true}}},
      {&F::sdCODIGO,
       "TSoftDIGITE",
       "sdCODIGO",
       {"tsDADOs", 160, 56},
       rPesquisaCONTAS("Codigo;CODIGO;C;20;0;",
                       {"Grupo;GRUPO;C;13;0;", "Codigo;CODIGO;C;20;0;", "Descrição;DESCRICAO;C;40;0;"},
                       "fProduto;oGrupo_Codigo", "fProduto;oCodigo") +
           PropriedadesCONTROLE{{"Not_EMPTY", true}}},
      {&F::dDESCRICAO, "TDigite", "dDESCRICAO", {"tsDADOs", 8, 104}, {{"InfoDIGITE", "Descrição;DESCRICAO;C;74;0;"}}},
      {&F::ddEmissao,
       "TDigDATA",
       "ddEmissao",
       {"tsDADOs", 8, 152},
       {{"InfoDIGITE", "Emissão;EMISSAO;D;8;0"}, {"AutoDATA", true}}},
      {&F::ddVencimento,
       "TDigDATA",
       "ddVencimento",
       {"tsDADOs", 130, 152},
       {{"InfoDIGITE", "Vencimento;VENCIMENTO;D;8;0;"}, {"AutoDATA", true}}},
      {&F::dValor, "TDigite", "dValor", {"tsDADOs", 260, 152}, {{"InfoDIGITE", "Valor;VALOR;N;14;2;"}}},
      {&F::dObservacao,
       "TDigite",
       "dObservacao",
       {"tsDADOs", 8, 200},
       {{"InfoDIGITE", "Observação;OBSERVACAO;c;74;0;"}}},
      {&F::dTIPO_DOCUMENTO,
       "TDigite",
       "dTIPO_DOCUMENTO",
       {"tsDADOs", 500, 8},
       {{"ClearVALUE", "M"}, {"InfoDIGITE", "Tipo  do  documento;TIPO_DOCUMENTO;C;9;0;"}, {"visible", false}}},
  };
  // Runs before the search page is appended, so it works on the register page and its entries
  // only.
  rNomesPROPRIOs(t);
  // No TabelaORIGEM is given here: the constructor sets the source as a query, because the list
  // needs a filter on the document type.
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa     "),
      {{"CAMPOS", QStringList{"Nº  da  DESPESA;NUM_DESPESA;N;8;0;", "Grupo;GRUPO;C;13;0;", "Codigo;CODIGO;C;20;0;",
                              "Descrição;DESCRICAO;C;40;0;", "Emissão;EMISSAO;D;8;0;", "Vencimento;VENCIMENTO;D;8;0;",
                              "Valor;VALOR;N;14;2;", "Observação;OBSERVACAO;c;40;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "NUM_DESPESA"}});
  return t;
}

TfrmCustoEQUIPAMENTO::TfrmCustoEQUIPAMENTO(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmCustoEQUIPAMENTO"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  custo  de  manutenção  do  EQUIPAMENTO"));
  // Must come before the lines below: the control pointers start null, and this call fills them
  // through the member addresses in the declaration.
  rMontarFORMULARIO(this, rControles());
  // The search lists the maintenance expenses only.
  rOrigemCOMparametros(egPESQUISA,
                       QStringLiteral("Select * from fPagar Where TIPO_DOCUMENTO =:ParamTD Order BY NUM_DESPESA"),
                       {QStringLiteral("M")});
  rLigarCADASTRO(dNUM_DESPESA, 640, 400);
  // The payable's number is a document number: the list shows it as stored.
  egPESQUISA->DBG->rSetCamposSEMmascara({QStringLiteral("NUM_DESPESA")});
}

void rShowCustoEQUIPAMENTO() {
  // True on the first call and again after the form was destroyed; otherwise the same form is
  // reused with its state.
  if (!frmCustoEQUIPAMENTO) {
    frmCustoEQUIPAMENTO = new TfrmCustoEQUIPAMENTO;
    NegociosESTADO.JanelasCADASTROs << frmCustoEQUIPAMENTO.data();
  }
  rMostrarCADASTRO(frmCustoEQUIPAMENTO, frmCustoEQUIPAMENTO->sdCODIGO);
}
