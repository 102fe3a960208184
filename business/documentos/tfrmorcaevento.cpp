#include "business/documentos/tfrmorcaevento.h"

#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "business/comum/estado.h"
#include "business/documentos/regraseventos.h"
#include "business/grades/estoqueorcamento.h"
#include "business/grades/tdigitensnew.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/acesso/tfrmgetsenha.h"
#include "core/catalogo/catalogo.h"
#include "core/numeros/numerogravado.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/retratoformulario.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tcomboselectmf.h"
#include "entry/combos/tsimnao.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "ui/caixas/boxes.h"
#include "ui/controles/telas.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

QPointer<TfrmOrcaEVENTO>& frmOrcaEVENTO = NegociosESTADO.frmOrcaEVENTO;

namespace {
PropriedadesCONTROLE configuracaoITENs() {
  return {
      {"Acrescimo", "Acrescimo"},
      {"AcrescimoPERCENTUAL", "Acrescimo %"},
      {"Desconto", "Desconto"},
      {"DescontoPERCENTUAL", "Desconto %"},
      {"BARRAnoTOPO", true},
      {"exibirSoBOTOES", false},
      {"BOTOES", int(TDigITENsNEW::verClear)},
      {"AlturaLINHA", 18},
      {"LarguraCOLUNA", 18},
      {"InfoDIGITEcols",
       QStringList{"Codigo;CODIGO;C;30;0;", "Grupo;GRUPO;C;20;0;", "Descrição;DESCRICAO;C;40;0;",
                   "Local;LOCAL_DO_EQUIPAMENTO;C;40;0;", "Diarias;DIARIAs;n;5;0;", "Qtd.;QUANTIDADE;N;7;0;",
                   "Preço;PRECO;N;9;2;", "Valor  total;Valor_sem_DESCONTO;N;9;2;off;", "Desc.%;DescontoP;n;7;2;",
                   "Valor  final;TOTAL_DO_ITEM;N;9;2;off;", "Preço  minimo;MINIMO;N;12;2;off;"}},
      {"CamposCALCULADOS",
       QStringList{"ValorCALCULOanterior=Quantidade#Diarias", "Valor_sem_DESCONTO=ValorCALCULOanterior*Preco",
                   "ValorCALCULOanterior=Valor_sem_DESCONTO%DescontoP",
                   "TOTAL_DO_ITEM=Valor_sem_DESCONTO-ValorCALCULOanterior"}},
      {"CamposTOTALIZAR", "Valor_sem_DESCONTO;TOTAL_DO_ITEM"},
      {"CamposBUSCApreenche", "Grupo;on;Codigo;Descricao;on;preco;minimo"},
      {"CamposPESQUISApreenche", "Grupo;Codigo;Descricao;preco;minimo"},
      {"CamposPREENCHEsoVAZIOouNOVO", "preco"},
      {"CamposGRID",
       QStringList{"Nº do PRODUTO;NUM_PRODUTO;N;8;0;off;on;on;", "Grupo;GRUPO;C;13;0;", "Codigo;CODIGO;C;13;0;",
                   "Descrição;DESCRICAO;C;40;0;", "Unidade;UNIDADE;C;3;0;", "Quantidade;QUANTIDADE;N;12;3;",
                   "Qtd.Minima;QTD_MINIMA;N;10;3;", "Custo;CUSTO;N;12;2;", "Preço;PRECO;N;12;2;"}},
      {"TabelaDESTINO", "fIOrca"},
      {"TabelaORIGEM", "fIOrca"},
      {"TabelaDIGITE", "fProduto;oCodigo"},
      {"TabelaPESQUISA", "fProduto;oCodigo"},
      {"PrimeiroCAMPOpesquisa", ";;"},
      {"SegundoCAMPOpesquisa", ";;"},
      {"PRODUTOsDOcliente", false},
      {"PRODUTOsDOfornecedor", false},
      {"RowRESIZE", false},
      {"EmptyIsZERO", false},
      {"Not_EMPTY", false},
      {"ExibirNUMEROlinha", true},
      {"ExibirTITULOcoluna", true},
      {"TIPOdoESTOQUE", int(TEsemESTOQUE)},
      {"TituloITENs", "Itens"},
      {"TituloPESQproduto", "lista  de  produtos"},
      {"QuantidadeLINHAS", 99},
  };
}

PropriedadesCONTROLE configuracaoPARCELAs() {
  return {
      {"AlturaLINHA", 18},
      {"LarguraCOLUNA", 18},
      {"CAMPOcalculaDIAS", "EMISSAO"},
      {"COLUNAsNAOduplicar", "dias;vencimento"},
      {"CamposCALCULADOS", QStringList{"PerdaTAXAs=Valor%TAXAs"}},
      {"CamposTOTALIZAR", "valor;PerdaTAXAs"},
      {"ExibirNUMEROlinha", true},
      {"TabelaDESTINO", "fOrcaREC"},
      {"TabelaORIGEM", "fOrcaREC"},
      {"InfoDIGITEcols",
       QStringList{"Dias;DIAS;N;4;0;", "Vencimento;VENCIMENTO;D;8;0;", "Valor;VALOR;N;12;2;", "Taxas %;TAXAs;n;7;2;",
                   "Perda;PerdaTAXAs;n;12;2;off;", "Obs.;OBSERVACAO;C;44;0;"}},
      {"QuantidadeLINHAS", 12},
      {"DigitarPARCELAs", true},
      {"ExibirOPCOES", false},
      {"ExibirTOTAL", true},
      {"EditarTOTAL", false},
      {"ISS", true},
      {"QUANTIDADEsubITENs", 0},
      {"SGsmall", true},
  };
}

// A choice combo of the header: its field and the register rows it offers.
PropriedadesCONTROLE escolha(const char* Info, const char* Tabela, const QStringList& Colunas, int Tamanho) {
  return {{"InfoDIGITE", QString::fromUtf8(Info)},
          {"TabelaPESQUISA", Tabela},
          {"CamposGRID", Colunas},
          {"EmLINHA", false},
          {"TamanhoDIGITE", Tamanho}};
}
const QStringList ColunasVENDEDOR{"nº;NUM_VENDEDOR;N;6;0;", "Setor;SETOR;C;20;0;", "Vendedor(a);VENDEDOR;C;30;0;"};
const QStringList ColunasAGENCIA{"nº;NUM_AGENCIA;N;8;0;", "Nome  da  agencia;NOME_DA_AGENCIA;C;80;0;",
                                 "Fone;FONE;C;23;0;"};
const QString ClientesAGENCIA =
    QStringLiteral("Select * From fAgenciaCLI Where NUM_AGENCIA =:ParamNA Order BY Raz_SOCIAL");

// A line of the header page: one entry with its field definition.
ControleDECLARADO entrada(TDigite* TfrmOrcaEVENTO::*Membro, const char* Nome, const char* Info,
                          const PropriedadesCONTROLE& Mais = {}) {
  PropriedadesCONTROLE p{{"InfoDIGITE", QString::fromUtf8(Info)}};
  p += Mais;
  return {Membro, "TDigite", Nome, {"tsDADOs"}, p};
}
}  // namespace

FormularioDECLARADO TfrmOrcaEVENTO::rControles() {
  using F = TfrmOrcaEVENTO;
  const QStringList tabelas{"fOrca;oOrcamento", "fIOrca;oOrcamento", "fOrcaREC;oOrcamento", "fFornePRorca;oOrcamento",
                            "fEndORCA;oOrcamento"};
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     Orçamento     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", true},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs, verVIDEO, verIMPRIMIR, verCORINGA})},
                       {"TABELAsCADASTRO", tabelas},
                       {"TABELAsPESQUISA", tabelas},
                       {"TABELAsPARAautoCODIGO", QStringList{"fOrca;Orcamento"}}});
  t += FormularioDECLARADO{
      entrada(&F::dOrcamento, "dOrcamento", "Orçamento;Orcamento;C;10;0;", {{"Not_EMPTY", true}}),
      {&F::sdNUM_CLIENTE,
       "TSoftDIGITE",
       "sdNUM_CLIENTE",
       {"tsDADOs"},
       {{"InfoDIGITE", "Cliente Nº;NUM_Cliente;N;8;0;"},
        {"TabelaDIGITE", "fCliente;oNUM_CLIENTE"},
        {"CamposGRID", QStringList{"Nº;NUM_CLIENTE;N;8;0;", "Razão Social;RAZ_SOCIAL;C;40;0;",
                                   "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;FILIAL;C;20;0;"}}}},
      {&F::sdRaz_SOCIAL,
       "TSoftDIGITE",
       "sdRaz_SOCIAL",
       {"tsDADOs"},
       {{"InfoDIGITE", "Nome  ou  razão  social  do  cliente  ou  cliente  da  agencia;Raz_Social;c;73;0;"},
        {"TamanhoDIGITE", 48},
        // The clients of the agency chosen (agency 0 until one is); a chosen row gives its
        // name and number, the agency stays as chosen.
        {"TabelaPESQUISA", ClientesAGENCIA},
        {"ParamPESQUISA", QStringList{"0"}},
        {"CamposGRID", QStringList{"Nº do CLIENTE;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;70;0;"}},
        {"CamposPESQsPREENCHE", "NUM_CLIENTE"}}},
      {&F::csmfNOME_DA_AGENCIA,
       "TComboSELECTmf",
       "csmfNOME_DA_AGENCIA",
       {"tsDADOs"},
       escolha("Nome  da  agencia;NOME_DA_AGENCIA;C;78;0;", "fAgencia;oNOME_DA_AGENCIA", ColunasAGENCIA, 44)},
      {&F::sdNUM_AGENCIA,
       "TSoftDIGITE",
       "sdNUM_AGENCIA",
       {"tsDADOs"},
       {{"InfoDIGITE", "nº  da  agencia;NUM_AGENCIA;N;8;0;"},
        {"TabelaDIGITE", "fAgencia;oNUM_AGENCIA"},
        {"TabelaPESQUISA", "fAgencia;oNUM_AGENCIA"},
        {"ValidoSOjaCADASTRADO", true},
        {"CamposPESQsPREENCHE", "NUM_AGENCIA;NOME_DA_AGENCIA"},
        {"visible", false}}},
      entrada(nullptr, "dLOCALdoEVENTO", "Local  do  EVENTO;LOCALdoEVENTO;C;60;0;", {{"TamanhoDIGITE", 52}}),
      entrada(nullptr, "dREFERENCIA", "Referencia;REFERENCIA;C;60;0", {{"TamanhoDIGITE", 52}}),
      {&F::ddEmissao, "TDigDATA", "ddEmissao", {"tsDADOs"}, {{"InfoDIGITE", "Emissão;EMISSAO;D;13;0;"}}},
  };
  t += rControlesPERIODOevento<F>(QStringLiteral("tsDADOs"), true);
  t += FormularioDECLARADO{
      entrada(&F::dUsuario, "dUsuario", "Usuario;Usuario;C;16;0;", {{"enabled", false}}),
      rHoraEVENTO(&F::dhHoraINICIO, "dhHoraINICIO", "Hora do inicio;HoraInicio;C;5;0;"),
      rHoraEVENTO(&F::dhHoraFIM, "dhHoraFIM", "e fim do evento;HoraFIM;C;5;0;"),
      entrada(&F::dOBSERVACAO, "dOBSERVACAO", "Observação;OBSERVACAO;c;48;0;", {{"TamanhoDIGITE", 40}}),
      entrada(nullptr, "dEmail", "Email(s);Email;c;92;0;", {{"TamanhoDIGITE", 40}}),
      entrada(nullptr, "dTEMA", "Tema;TEMA;C;48;0;", {{"TamanhoDIGITE", 30}}),
      entrada(nullptr, "dFONE", "Fone;FONE;C;60;0", {{"TamanhoDIGITE", 25}}),
      entrada(nullptr, "dCELULAR", "Celular;CELULAR;C;48;0;", {{"TamanhoDIGITE", 25}}),
      {{},
       "TSNsmall",
       "snsSelecaoMUSICAL",
       {"tsDADOs"},
       {{"InfoDIGITE", "Programação  musical;SelecaoMUSICAL;C;1;0;"}}},
      {&F::csmfVENDEDOR,
       "TComboSELECTmf",
       "csmfVENDEDOR",
       {"tsDADOs"},
       escolha("Nome  do(a)  vendedor(a);VENDEDOR;C;73;0;", "fVended;oNUM_VENDEDOR", ColunasVENDEDOR, 34)},
      {&F::csmfGERENCIA,
       "TComboSELECTmf",
       "csmfGERENCIA",
       {"tsDADOs"},
       escolha("Gerencia ;GERENCIA;C;85;0;", "fVended;oNUM_VENDEDOR", ColunasVENDEDOR, 34)},
      {&F::csmfCOMISSAOEXTRA,
       "TComboSELECTmf",
       "csmfCOMISSAOEXTRA",
       {"tsDADOs"},
       escolha("EXTRA ;ComissaoEXTRA;C;86;0;", "fAgencia;oNOME_DA_AGENCIA", ColunasAGENCIA, 34)},
      {&F::snRETORNOU,
       "TSNsmall",
       "snsRetornou",
       {"tsDADOs"},
       {{"InfoDIGITE", ";Retornou;C;1;0;"}, {"visible", false}}},
      {&F::snNEGADO, "TSNsmall", "snsNEGADO", {"tsDADOs"}, {{"InfoDIGITE", ";NEGADO;C;1;0;"}, {"visible", false}}},
      {&F::snGEROU_OUTRO_DOC,
       "TSNsmall",
       "snsGEROU_OUTRO_DOC",
       {"tsDADOs"},
       {{"InfoDIGITE", ";GEROU_OUTRO_DOC;C;1;0;"}, {"visible", false}}},
      {&F::sbSaveAS, "QPushButton", "sbSaveAS", {"tsDADOs", 0, 0, 150, 26}, {{"text", "Salvar como"}}},
      {&F::sbNEGADO, "QPushButton", "sbNEGADO", {"tsDADOs", 0, 0, 150, 26}, {{"text", "Negar orçamento"}}},
      {&F::sbAprovarORCAMENTO,
       "QPushButton",
       "sbAprovarORCAMENTO",
       {"tsDADOs", 0, 0, 150, 26},
       {{"text", "Aprovar orçamento"}}},
      rEnderecoEVENTO("fEndORCA", 916),
      {&F::tsITENs, "QWidget", "tsITENs", {"pcCADASTRO"}, {{"windowTitle", "     Itens  do  ORÇAMENTO     "}}},
      {&F::difPRODUTOs, "TDigITENsNEW", "difPRODUTOs", {"tsITENs", 4, 4, 900, 470}, configuracaoITENs()},
      {&F::tsPAGAMENTOs,
       "QWidget",
       "tsPAGAMENTOs",
       {"pcCADASTRO"},
       {{"windowTitle", "     Descrição  dos  PAGAMENTOS     "}}},
      {&F::dprRECEBER, "TDigRECEBERpagar", "dprRECEBER", {"tsPAGAMENTOs", 4, 4, 760, 360}, configuracaoPARCELAs()},
      {&F::tsCLIENTE,
       "QWidget",
       "tsCLIENTE",
       {"pcCADASTRO"},
       {{"windowTitle", "     Informações  completas  do  cliente     "}}},
      {&F::spGetCLIENTE,
       "QPushButton",
       "spGetCLIENTE",
       {"tsCLIENTE", 4, 4, 200, 26},
       {{"text", "   Cadastar  esse  cliente"}}},
  };
  t += FormularioDECLARADO{
      {&TCadastroBASE::tsPESQUISA,
       "QWidget",
       "tsPESQUISA",
       {"pcCADASTRO"},
       {{"windowTitle", "     Pesquisa  de  ORÇAMENTOs     "}}},
      {&TCadastroBASE::egPESQUISA,
       "TEpcaGRID",
       "egORCAMENTOs",
       {"tsPESQUISA"},
       {{"CAMPOS", QStringList{"Orçamento;ORCAMENTO;C;10;0;", "Periodo  do;DataINI;D;8;0;", "evento;DataFIM;D;8;0;",
                               "Razão social;RAZ_SOCIAL;C;40;0;", "Nome  da  AGENCIA;NOME_DA_AGENCIA;C;30;0;",
                               "Nome  do(a)  vendedor(a);VENDEDOR;C;30;0;", "Referencia;REFERENCIA;C;30;0;",
                               "Montagem;ENTREGA;D;8;0;", "Contato;CONTATO;C;20;0;", "Responsavel;RESPONSAVEL;C;20;0;",
                               "Coordenador;COORDENADOR;C;20;0;", "Cliente Nº;NUM_CLIENTE;N;8;0;"}},
        // A list to choose a quote from: no cell is typed into, so a double click or
        // Enter loads the quote.
        {"BOTOES", rBotoesPESQUISAcadastro() & ~rBitBOTAO(verDigitar)},
        {"Parametros", QStringList{"S"}},
        {"PrimeiroCAMPOpesquisa", "ORCAMENTO"},
        {"SegundoCAMPOpesquisa", "RAZ_SOCIAL"},
        {"CamposEDITAR", "NENHUM"},
        {"AUTOselecionarREGISTRO", true}}},
      {&F::tsPEDIDOs,
       "QWidget",
       "tsPEDIDOs",
       {"pcCADASTRO"},
       {{"windowTitle", "     Orçamento  do  pedido ( copiar  um  pedido )     "}}},
      {&F::egPEDIDOs,
       "TEpcaGRID",
       "egPEDIDOs",
       {"tsPEDIDOs"},
       {{"CAMPOS",
         QStringList{"Pedido;PEDIDO;N;10;0;", "Orçamento;ORCAMENTO;C;10;0;", "nº cliente;NUM_CLIENTE;N;8;0;",
                     "Razão SOCIAL;RAZ_SOCIAL;C;40;0;", "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;FILIAL;C;20;0;",
                     "Emissão;EMISSAO;D;8;0;", "Desconto;DESCONTO;N;9;2;", "Desconto %;DescontoP;N;9;2;",
                     "Valor TOTAL;VALOR_TOTAL;N;14;2;", "QTD_Pagamentos;QTD_PAGAMENTOS;N;4;0;"}},
        {"BOTOES", rBotoesPESQUISAcadastro()},
        {"TabelaORIGEM", "fPedi;oPEDIDO"},
        {"PrimeiroCAMPOpesquisa", "PEDIDO"},
        {"SegundoCAMPOpesquisa", "RAZ_SOCIAL"},
        {"TABELAsORIGEM", QStringList{"fPedi;oPedido", "fIPedi;oPedido", "fReceber;oPedido", "fFornePRped;oPedido",
                                      "fEndPEDIDO;oPedido"}},
        {"TABELAsDESTINO", tabelas}}},
  };
  return t;
}

TfrmOrcaEVENTO::TfrmOrcaEVENTO(QWidget* Pai) : TfrmDocumentoEVENTO(Pai) {
  setObjectName(QStringLiteral("frmOrcaEVENTO"));
  setWindowTitle(QStringLiteral("Manipulando  cadastro  de  orçamentos"));
  rMontarFORMULARIO(this, rControles());
  rNaoSALVARforaDAStabelas(EpcaBARRA1->getTABELAsCADASTRO(), {difPRODUTOs, dprRECEBER});
  for (TSNsmall* s : {snRETORNOU, snNEGADO, snGEROU_OUTRO_DOC}) s->setEnabled(false);
  // Whether the quote became an order (and which) is written by its approval alone: the
  // form shows it and the save of a stored quote never writes it back (rSAVE).
  rUTILdefinirTAG(snGEROU_OUTRO_DOC, TagNAOsalvar);
  // Quotes not yet turned into orders: the flag may be empty (NULL) as well as "N". The
  // grid's value goes in before its statement, which opens it.
  egPESQUISA->DBG->ParamORIGEM = ArrayString{QStringLiteral("S")};
  egPESQUISA->setTabelaORIGEM(QStringLiteral(
      "Select * From fOrca Where (GEROU_OUTRO_DOC IS NULL or GEROU_OUTRO_DOC <>:ParamDOC) Order BY ORCAMENTO"));
  rLigarCADASTRO(dOrcamento, 940, 680);
  // Rows copied from an order are the only supplier rows of a quote: the bar writes none,
  // the save of a copy writes the order's.
  EpcaBARRA1->TABELAsSOdeLINHAs = ArrayString{QStringLiteral("fFornePRorca")};
  EpcaBARRA1->GravarJUNTOm =
      TIPOfunctionBOOresult(this, [this] { return rCopiarPENDENTEsDAcopia() && rGravarFORNECEDOREsDOpedido(); });
  // The item and payment frames fill their pages.
  for (auto [pagina, frame] :
       {std::pair<QWidget*, QWidget*>{tsITENs, difPRODUTOs}, {tsPAGAMENTOs, dprRECEBER}, {tsPEDIDOs, egPEDIDOs}}) {
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(frame);
  }

  // Hooks of the bar, the period and the item grid.
  rLigarDOCUMENTO(difPRODUTOs, true);
  // Enter on the search list loads the quote, as a double click does.
  egPESQUISA->DBG->SelectREG = egPESQUISA->DBG->DUPLOclickTPM;
  rLigarIMPRESSAO();

  // The order list copies the chosen order into a new quote. A cell typed into it
  // changes the order: the orders' rights too.
  rListaDEpedidos(egPEDIDOs);
  egPEDIDOs->rInicializacao();
  egPEDIDOs->DBG->DUPLOclickTPM = TIPOprocedureMETHOD(this, [this] { rCopiarPEDIDO(); });
  disconnect(egPEDIDOs->sbSelect, &QToolButton::clicked, egPEDIDOs, nullptr);
  connect(egPEDIDOs->sbSelect, &QToolButton::clicked, this, [this] { rCopiarPEDIDO(); });

  // The agency: its number follows the combo, and setting the number brings its clients.
  sdNUM_AGENCIA->setEnabled(false);
  sdNUM_AGENCIA->ME->ExecSET = TIPOprocedureMETHODstr(this, [this](const QString& v) { rGetCLIENTEsAGENCIA(v); });
  connect(csmfNOME_DA_AGENCIA->CB, &QComboBox::activated, this, [this] { rAgenciaESCOLHIDA(); });
  csmfNOME_DA_AGENCIA->CB->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rAgenciaESCOLHIDA(); }));

  // The client page: the button above the docked register, which fills the rest.
  auto* lc = new QVBoxLayout(tsCLIENTE);
  lc->setContentsMargins(2, 2, 2, 2);
  lc->addWidget(spGetCLIENTE, 0, Qt::AlignLeft);
  connect(spGetCLIENTE, &QPushButton::clicked, this, [this] { spGetCLIENTEClick(); });
  connect(sbSaveAS, &QPushButton::clicked, this, [this] { sbSaveASClick(); });
  connect(sbNEGADO, &QPushButton::clicked, this, [this] { sbNEGADOClick(); });
  connect(sbAprovarORCAMENTO, &QPushButton::clicked, this, [this] { sbAprovarORCAMENTOClick(); });

  // The payment frame's captions on a quote.
  dprRECEBER->dTOTAL_DO_ISS->Label_ME->setText(QStringLiteral("Total  impostos"));
  dprRECEBER->dTOTAL_DA_NOTA->Label_ME->setText(QStringLiteral("Total  GERAL"));
  dprRECEBER->dALIQ_ISS->Label_ME->setText(QStringLiteral("Aliq.  impostos"));
  if (dprRECEBER->snsDigitarVALORes) dprRECEBER->snsDigitarVALORes->setChecked(false);

  // Address grid widths.
  for (auto [campo, largura] :
       {std::pair<const char*, int>{"RUA", 42}, {"BAIRRO", 30}, {"CIDADE", 22}, {"ESTADO", 5}, {"CEP", 9}})
    dsgEndFISCAL->SG->rLarguraCOL(QString::fromLatin1(campo), largura);

  rConfigurarEMPRESA();
  rClear();
}

// The company row shapes the item grid and the price rule.
void TfrmOrcaEVENTO::rConfigurarEMPRESA() {
  const CampoEMPRESA empresa = rEmpresaEVENTO();
  rColunasITENs(empresa);
  GetPRECOsenha = empresa("GetPRECOsenha") == QLatin1String("S");
  if (GetPRECOsenha) {
    rLigarTECLAf5();
    if (empresa("LiberaPRECOminimo") != QLatin1String("S")) rSoLEITURA(difPRODUTOs->SG, "PRECO");
  }
}

// ---------------------------------------------------------------------------
// The bar's hooks

void TfrmOrcaEVENTO::rClear() {
  TfrmDocumentoEVENTO::rClear();
  RetratoSALVO.clear();
  AgenciaNAOlida.clear();
  PedidoCOPIADO.clear();
  if (dprRECEBER && dprRECEBER->snsDigitarVALORes) dprRECEBER->snsDigitarVALORes->setChecked(false);
}

void TfrmOrcaEVENTO::rEnterSAVE() {
  if (rEnterSAVEdocumento(ddEmissao)) dprRECEBER->rCAMPOsCALCULADOs();
}

void TfrmOrcaEVENTO::rSAVE() {
  // A new quote is stored as not approved; a stored one keeps what its approval wrote.
  rUTILdefinirTAG(snGEROU_OUTRO_DOC, EpcaBARRA1->slot().EPCA == QLatin1String("C") ? 0 : TagNAOsalvar);
  if (!rDatasSALVAR() || !rPrecosSALVAR()) return;
  if (!AgenciaNAOlida.isEmpty()) {
    // Chosen again once it can be read, it brings its terms.
    rMenBIGaviso(QStringLiteral("O  ACRÉSCIMO  E  O  DESCONTO  DA  AGÊNCIA  Nº ") + AgenciaNAOlida +
                 QStringLiteral("  NÃO  PUDERAM  SER  LIDOS ..  ESCOLHA  A  AGÊNCIA  NOVAMENTE ..  NADA  FOI  SALVO"));
    EpcaBARRA1->ContinueSAVE = false;
    return;
  }
  const bool estoque = rVerESTOQUE();
  if (EstoqueNAOlido)
    EpcaBARRA1->ContinueSAVE = false;  // the check has told why
  else if (!estoque && !rMenBIGsimNAO(QStringLiteral("ALGUNS  PRODUTOS  ESTÃO  FALTANDO  ..  SALVA  ASSIM  MESMO")))
    EpcaBARRA1->ContinueSAVE = false;
  if (!EpcaBARRA1->ContinueSAVE) return;
  // The payment frame puts a single payment in the first row even when there is nothing
  // to pay; instalments of no value are none, and the quote then keeps no instalment row
  // (nor does an order made of it).
  TSG* parcelas = dprRECEBER->SG;
  bool comVALOR = false;
  for (qint32 r = parcelas->RowINI; r <= parcelas->RowFIM && !comVALOR; ++r)
    comVALOR = rUTILnotEMPTY(parcelas->rGetCELL(r, QStringLiteral("VALOR")));
  if (!comVALOR) parcelas->rClear();
}

void TfrmOrcaEVENTO::rExitSAVE() {
  RetratoSALVO = rRetrato();
  rSelectORCA();
}

void TfrmOrcaEVENTO::rExitPESQUISA() {
  // The load has just read the quote's row (the bar's first table); it is read again only
  // when that row is not the quote shown.
  const QString numero = dOrcamento->ME->rTexto().trimmed();
  TQs* lida = fV1->QsEPCAzero;
  if (lida && lida->rIsOpen() && lida->rNotEOF() && rUTILigual(lida->rNomeTABELAsys(), QStringLiteral("fOrca")) &&
      lida->rAsString(QStringLiteral("ORCAMENTO"), true).trimmed() == numero) {
    rTotaisCARREGADOs(*lida, dprRECEBER);
  } else {
    TQs q;
    if (fV1->rQsLOCATE(q, QStringLiteral("fOrca"), QStringLiteral("ORCAMENTO"), numero))
      rTotaisCARREGADOs(q, dprRECEBER);
  }
  RetratoSALVO = rRetrato();
}

// ---------------------------------------------------------------------------
// Rules

void TfrmOrcaEVENTO::rGetCLIENTEsAGENCIA(const QString& NUM_AGENCIA) {
  const QString numero =
      rUTILisEMPTY(NUM_AGENCIA) ? QStringLiteral("0") : QString::number(qint64(rUTILstrToFLOAT(NUM_AGENCIA)));
  TQs q;
  AgenciaNAOlida.clear();
  const bool achou = numero != QLatin1String("0") &&
                     fV1->rQsLOCATE(q, QStringLiteral("fAgencia"), QStringLiteral("NUM_AGENCIA"), numero);
  if (!achou && numero != QLatin1String("0") && fV1->rFalhouLOCATE()) {
    // The agency's terms are not known: none is applied, and the quote is not saved with
    // terms that are not the agency's until it is read.
    AgenciaNAOlida = numero;
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  A  AGÊNCIA  Nº ") + numero +
                 QStringLiteral(" ..  O  ACRÉSCIMO  E  O  DESCONTO  DELA  NÃO  FORAM  APLICADOS") +
                 (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
  }
  if (achou) {
    bool mudou = false;
    for (auto [campo, edicao] : {std::pair<const char*, TDigite*>{"AcrescimoP", difPRODUTOs->dAcrescimoP},
                                 {"DescontoP", difPRODUTOs->dDescontoP}}) {
      const QString valor = q.rAsString(QString::fromLatin1(campo), true);
      if (rUTILisEMPTY(valor) || !edicao) continue;
      edicao->ME->rSet(valor);
      mudou = true;
    }
    if (mudou) difPRODUTOs->SG->rExit();
  }
  sdRaz_SOCIAL->setTabelaPESQUISA(ClientesAGENCIA);
  sdRaz_SOCIAL->setParamPESQUISA(QStringList{numero});
}

void TfrmOrcaEVENTO::rAgenciaESCOLHIDA() {
  TComboSELECTmf* c = csmfNOME_DA_AGENCIA;
  // Only a listed agency, or none at all; a text typed over the list says no number. The
  // entry may show a long row cut to the field's size.
  const QString texto = c->CB->currentText();
  const int i = c->CB->currentIndex();
  QString numero;
  if (i >= 0 && !texto.isEmpty() && c->CB->itemText(i).startsWith(texto))
    numero =
        c->CB->itemText(i).split(QStringLiteral(" · ")).value(c->rNumCAMPO(QStringLiteral("NUM_AGENCIA"))).trimmed();
  else if (!rUTILisEMPTY(texto))
    return;
  if (rUTILstrToFLOAT(numero) == rUTILstrToFLOAT(sdNUM_AGENCIA->ME->rTexto())) {
    // The same agency chosen again after its terms could not be read: read now.
    if (!AgenciaNAOlida.isEmpty()) rGetCLIENTEsAGENCIA(numero);
    return;
  }
  sdNUM_AGENCIA->ME->rSet(numero);
}

void TfrmOrcaEVENTO::rCopiarPEDIDO() {
  TQs* q = egPEDIDOs->DBG->QueryORIGEM;
  if (!q || !q->rIsOpen() || !q->rNotEOF()) return;
  const QString universal = q->rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true).trimmed();
  const QString pedido = q->rAsString(QStringLiteral("PEDIDO"), true).trimmed();
  if (universal.isEmpty()) return;
  // A new record first, so that the copy never lands on the quote shown before.
  EpcaBARRA1->rClear();
  const QString numero = dOrcamento->ME->rTexto();
  const quint64 marca = rMarcaFALHAS();
  if (!egPEDIDOs->rTABELAsTOcontrols(universal)) {
    if (rFalhouDESDE(marca)) {
      // Told as the table that could not be read: nothing of the order stays, the form is
      // a new quote again.
      EpcaBARRA1->rClear();
      return;
    }
    rMenSmallAVISO(MensagemREGISTROinvalido);
    return;
  }
  PedidoCOPIADO = pedido;
  // The order's own quote number and state stay with the order: the copy is a new open quote.
  dOrcamento->ME->rSet(numero);
  snNEGADO->rSet(QStringLiteral("N"));
  snGEROU_OUTRO_DOC->rSet(QStringLiteral("N"));
  difPRODUTOs->SG->rExit();
  egPEDIDOs->rShowPAGEcontrol(egPEDIDOs->DBG);
}

bool TfrmOrcaEVENTO::rGravarFORNECEDOREsDOpedido() {
  const QString orcamento = dOrcamento->ME->rTexto().trimmed();
  if (orcamento.isEmpty()) return true;
  // A supplier row belongs to a product of the quote's items (those the grid cannot show
  // included), as an order's do; a row naming no product is no item's to judge.
  const TSG* sg = difPRODUTOs->SG;
  const auto semITEM = [sg](const QString& Grupo, const QString& Codigo) {
    if (rUTILisEMPTY(Grupo) || rUTILisEMPTY(Codigo)) return false;
    for (qint32 r = sg->RowINI; r <= sg->RowFIM; ++r)
      if (rUTILigual(sg->rGetCELL(r, QStringLiteral("GRUPO")), Grupo) &&
          rUTILigual(sg->rGetCELL(r, QStringLiteral("CODIGO")), Codigo))
        return false;
    for (const QHash<QString, QString>& oculto : std::as_const(sg->TextosOCULTOs))
      if (rUTILigual(oculto.value(QStringLiteral("GRUPO")), Grupo) &&
          rUTILigual(oculto.value(QStringLiteral("CODIGO")), Codigo))
        return false;
    return true;
  };
  const QString tabela = QStringLiteral("fFornePRorca");
  if (PedidoCOPIADO.isEmpty()) {
    // A stored quote: the rows of a product none of its items has any more go.
    TQs q;
    fV1->rQs(q, QStringLiteral("Select * From fFornePRorca Where ORCAMENTO =:ParamORCA Order BY NumREGISTRO"),
             ArrayString{orcamento});
    if (q.ERRO) return false;
    ArrayString apagar;
    for (q.rFirst(); q.rNotEOF(); q.rNext())
      if (semITEM(q.rAsString(QStringLiteral("GRUPO"), true), q.rAsString(QStringLiteral("CODIGO"), true))) {
        const QString numero = q.rAsString(QStringLiteral("NUMREGISTRO"), true).trimmed();
        // A row without its record number cannot be told from the quote's others.
        if (numero.isEmpty()) return false;
        apagar << numero;
      }
    for (const QString& numero : std::as_const(apagar))
      if (!fV2->rDelete(tabela, tabela, ArrayString{QStringLiteral("ORCAMENTO"), QStringLiteral("NUMREGISTRO")},
                        ArrayString{orcamento, numero}))
        return false;
    return true;
  }
  // The quote's supplier rows are the order's, of the products its items have: under the
  // quote's number and universal key, as its own rows are, and of no order yet.
  TQs q;
  fV1->rQs(q, QStringLiteral("Select * From fFornePRped Where PEDIDO =:ParamPEDIDO Order BY NumREGISTRO"),
           ArrayString{PedidoCOPIADO});
  if (q.ERRO) return false;
  TQs antigas;
  antigas.rVERcreateQUERY();
  antigas.rInicializacao(tabela);
  if (!antigas.rDelete(QStringLiteral("ORCAMENTO"), orcamento)) return false;
  TDataSet* ds = q.rObjetoDA(q.TipoTABLEs);
  const ArrayString campos{QStringLiteral("ORCAMENTO"), QStringLiteral("PEDIDO"),
                           QStringLiteral("IdentificadorUNIVERSAL")};
  const ArrayString valores{orcamento, QString(), EpcaBARRA1->slot().IdentificadorUNIVERSAL};
  for (q.rFirst(); q.rNotEOF(); q.rNext())
    if (!semITEM(q.rAsString(QStringLiteral("GRUPO"), true), q.rAsString(QStringLiteral("CODIGO"), true)) &&
        !fV2->rCopyREG(ds, tabela, true, campos, valores))
      return false;
  return true;
}

bool TfrmOrcaEVENTO::rVerESTOQUE() {
  ERRO = false;
  EstoqueNAOlido = false;
  TSG* sg = difPRODUTOs->SG;
  ArrayString grupos, codigos;
  QList<qint32> linhas;
  for (qint32 r = sg->RowINI; r < sg->RowCount(); ++r) {
    const QString c = sg->rGetCELL(r, QStringLiteral("CODIGO")).trimmed();
    if (c.isEmpty()) continue;
    linhas << r;
    grupos << sg->rGetCELL(r, QStringLiteral("GRUPO")).trimmed();
    codigos << c;
  }
  if (linhas.isEmpty()) return true;
  // Each product's quantity over the grid, in one pass: a row counts for a product when
  // its group and code, joined, are the same name as the product's.
  const auto nome = [](const QString& Texto) { return rUTILmaiusculo(rUTILtirarESPACOs(Texto)); };
  const ArrayString chaveGRADE{QStringLiteral("GRUPO"), QStringLiteral("CODIGO")};
  const qint32 colunaQUANTIDADE = sg->rNumCOL(QStringLiteral("Quantidade"));
  QHash<QString, double> totais;
  if (colunaQUANTIDADE >= 0)
    for (qint32 r = sg->RowINI; r <= sg->RowFIM; ++r)
      totais[nome(sg->rGetROW(r, chaveGRADE).join(QString()))] += rUTILstrToFLOAT(sg->Cells(colunaQUANTIDADE, r));
  ArrayReal quantidades;
  for (qsizetype i = 0; i < linhas.size(); ++i) quantidades << totais.value(nome(grupos[i] + codigos[i]), 0);
  // The period's movements are counted once; only the rows that may be short are checked
  // product by product, with the shortage report. The quick pass reads which products are
  // not counted with them, in one transaction that ends before the checks row by row.
  TransacaoTABELAS leitura(ArrayString{QStringLiteral("fProduto")});
  QList<bool> naoCONTADOS;
  const QList<bool> conferir = rPodemFALTAR(grupos, codigos, quantidades, rUTILstrToDATE(ddhENTREGA->meDATA->rTexto()),
                                            rUTILstrToDATE(ddhRETORNO->meDATA->rTexto()), &naoCONTADOS);
  if (naoCONTADOS.size() != linhas.size()) {
    // The pass did not read the products.
    QSet<QString> semCONTROLE;
    TQs q;
    if (fV1->rQsLOCATEin(q, QStringLiteral("fProduto"), QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), grupos,
                         codigos, true, true))
      for (q.rFirst(); q.rNotEOF(); q.rNext())
        if (q.rAsString(QStringLiteral("VerificarESTOQUE"), true).trimmed().toUpper() == QLatin1String("N"))
          semCONTROLE.insert(rChaveITEM(q.rAsString(QStringLiteral("GRUPO"), true).trimmed(),
                                        q.rAsString(QStringLiteral("CODIGO"), true).trimmed()));
    naoCONTADOS.clear();
    for (qsizetype i = 0; i < linhas.size(); ++i)
      naoCONTADOS << semCONTROLE.contains(rChaveITEM(grupos[i], codigos[i]));
  }
  leitura.Desfazer();  // nothing was written
  for (qsizetype i = 0; i < linhas.size(); ++i) {
    if (naoCONTADOS[i] || !conferir.value(i, true)) continue;
    const double quantidade = quantidades[i];
    if (!fV1->rESTOQUE(TEaluguelPRODUTO, objectName(), QStringLiteral("fIPedi"), QString(), QString(),
                       QStringLiteral("fNumSERIE"), QStringLiteral("fEstoqueEXTERNO"),
                       QStringLiteral("PRODUTO  NÃO  CADASTRADO"), grupos[i], codigos[i], QStringLiteral("fItensPR"),
                       QString(), quantidade, 0, true))
      ERRO = true;
    if (fV1->FalhouESTOQUE) {
      EstoqueNAOlido = true;
      break;
    }
  }
  return !ERRO;
}

bool TfrmOrcaEVENTO::rEstoquePRECO(qint32 Linha) { return rPrecoMINIMOitem(Linha, GetPRECOsenha, true); }

QStringList TfrmOrcaEVENTO::rRetrato() const { return rRetratoFORMULARIO(objectName(), {QStringLiteral("Usuario")}); }

// ---------------------------------------------------------------------------
// The client page

void TfrmOrcaEVENTO::rAoATIVAR() { rDockCLIENTE(); }

void TfrmOrcaEVENTO::rDockCLIENTE() {
  if (frmClientePFsimples && frmClientePFsimples->parentWidget() == tsCLIENTE) return;
  // Made off the screen first, so that it is never seen as a window of its own here.
  rPrepClientePFsimples(frmClientePFsimples);
  TfrmClientePFsimples* c = frmClientePFsimples;
  if (!c) return;
  // The register open as a window of its own with typing not saved (in its entries and
  // grids, or in a cell of its search list still being typed) stays the user's.
  if (c->isWindow() && c->isVisible() && (rFormularioALTERADO(*c->EpcaBARRA1) || rDigitacaoABERTA(c))) return;
  c->setParent(tsCLIENTE, Qt::Widget);
  if (auto* l = qobject_cast<QVBoxLayout*>(tsCLIENTE->layout())) l->addWidget(c, 1);
  c->show();
}

void TfrmOrcaEVENTO::spGetCLIENTEClick() {
  rDockCLIENTE();
  TfrmClientePFsimples* c = frmClientePFsimples;
  if (!c) return;
  if (c->parentWidget() != tsCLIENTE) {
    // Its own window holds typing not saved, which the copy would write over: the user
    // is shown that window.
    c->raise();
    c->activateWindow();
    return;
  }
  const auto texto = [this](const char* Nome) {
    auto* d = findChild<TDigite*>(QString::fromLatin1(Nome));
    return d ? d->ME->rTexto() : QString();
  };
  c->dRaz_Social->ME->rSet(sdRaz_SOCIAL->ME->rTexto());
  c->dsgEMAIL->SG->rSetCELL(c->dsgEMAIL->SG->RowINI, QStringLiteral("Email"), texto("dEmail"));
  for (const char* nome : {"dFONE", "dCELULAR"})
    if (auto* d = c->findChild<TDigite*>(QString::fromLatin1(nome))) d->ME->rSet(texto(nome));
  TSG* de = dsgEndFISCAL->SG;
  TSG* para = c->dsgENDERECO->SG;
  for (qint32 r = de->RowINI; r < de->RowCount(); ++r)
    for (const char* campo : {"RUA", "BAIRRO", "CIDADE", "ESTADO", "CEP"})
      para->rSetCELL(para->RowINI + (r - de->RowINI), QString::fromLatin1(campo),
                     de->rGetCELL(r, QString::fromLatin1(campo)));
}

// ---------------------------------------------------------------------------

void rShowOrcaEVENTO() {
  if (!frmOrcaEVENTO) {
    frmOrcaEVENTO = new TfrmOrcaEVENTO;
    NegociosESTADO.JanelasCADASTROs << frmOrcaEVENTO.data();
    rUTILcantoNATELA(frmOrcaEVENTO);
    rUTILescalaNAtela(frmOrcaEVENTO);
  }
  frmOrcaEVENTO->setWindowState(Qt::WindowNoState);
  rMostrarCADASTRO(frmOrcaEVENTO, frmOrcaEVENTO->sdNUM_CLIENTE);
}

PropriedadesCONTROLE TfrmOrcaEVENTO::rConfiguracaoITENs() { return configuracaoITENs(); }
PropriedadesCONTROLE TfrmOrcaEVENTO::rConfiguracaoPARCELAs() { return configuracaoPARCELAs(); }
