/*
 * Builds the order form from a declared list of controls, lays out its pages and hooks it into the
 * edit bar. A load leaves two baselines, the item rows and the order's payable data; a save later
 * compares the screen with the first and hands on the second. The save path runs from the number
 * on screen, through dates and rental stock, to the joint write of totals and payables, and ends
 * with the notices and the print offer. Rows, flags and baselines live in the form, so clearing it
 * must reset them too.
 */
#include "business/documentos/tfrmpedidoevento.h"

#include "app/fv1.h"
#include "business/comum/estado.h"
#include "business/documentos/regraseventos.h"
#include "business/documentos/pagarpedido.h"
#include "business/documentos/totaispedido.h"
#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigitensmininew.h"
#include "business/acesso/tfrmgetsenha.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tsimnao.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/layouts/tfrmglobal.h"
#include "ui/caixas/boxes.h"
#include "ui/controles/registrocontroles.h"
#include "ui/controles/telas.h"

#include <QGridLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

// Another name for the pointer kept in NegociosESTADO, not a second one. Being a QPointer it turns
// null when the window is destroyed, and rShowPedidoEVENTO then builds a new form.
QPointer<TfrmPedidoEVENTO>& frmPedidoEVENTO = NegociosESTADO.frmPedidoEVENTO;

namespace {
// A Windows virtual-key code, not Qt::Key_F5; rGetPRECOsenha compares it with the Key it is
// handed, so the two numberings must not be mixed.
constexpr quint16 TeclaF5 = 116;
// Largura also sets the column width in rArrumarINFORMACOES, and Altura is applied again at every
// show, so a change here reaches further than the first sizing.
constexpr int Largura = 940, Altura = 594;

// GRUPO, CODIGO and QUANTIDADE are read back by name in rVerESTOQUE and rItensMOSTRADOs, so
// renaming a column means changing those methods as well. TIPOdoESTOQUE has to agree with the
// stock type rVerESTOQUE passes, or the grid and the save would judge different stocks.
PropriedadesCONTROLE configuracaoITENs() {
  return {
      {"BARRAnoTOPO", false},
      {"exibirSoBOTOES", true},
      {"BOTOES", int(TDigITENsNEW::verClear)},
      {"AlturaLINHA", 18},
      {"LarguraCOLUNA", 18},
      {"InfoDIGITEcols", QStringList{"Codigo;CODIGO;C;30;0;", "Grupo;GRUPO;C;20;0;", "Descrição;DESCRICAO;C;40;0;",
                                     "Local;LOCAL_DO_EQUIPAMENTO;C;40;0;", "Qtd.;QUANTIDADE;N;7;0;"}},
      {"CamposBUSCApreenche", "Grupo;on;Codigo;Descricao;on"},
      {"CamposPESQUISApreenche", "Grupo;Codigo;Descricao"},
      {"CamposGRID", QStringList{"Nº do PRODUTO;NUM_PRODUTO;N;8;0;off;on;on;", "Grupo;GRUPO;C;13;0;",
                                 "Codigo;CODIGO;C;13;0;", "Descrição;DESCRICAO;C;40;0;", "Unidade;UNIDADE;C;3;0;",
                                 "Quantidade;QUANTIDADE;N;12;3;", "Preço;PRECO;N;12;2;"}},
      {"TabelaDESTINO", "fIPedi"},
      {"TabelaORIGEM", "fIPedi"},
      {"TabelaDIGITE", "fProduto;oCodigo"},
      {"TabelaPESQUISA", "fProduto;oCodigo"},
      {"TabelaCONCERTO", "fNumSERIE"},
      {"TabelaITENsPRODUTO", "fItensPR"},
      {"TIPOdoESTOQUE", int(TEaluguelPRODUTO)},
      {"InfoDIGITEcolsFORNE",
       QStringList{"Nº forne.;NUM_Fornecedor;N;7;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Quantidade;Quantidade;n;9;0;",
                   "Fone;FONE;C;20;0;off;", "Grupo;GRUPO;C;10;0;off;", "Codigo;CODIGO;C;20;0;off;"}},
      {"TabelaDESTINOfornecedor", "fFornePRped"},
      {"TabelaORIGEMfornecedor", "fFornePRped"},
      {"ExibirNUMEROlinha", true},
      {"ExibirTITULOcoluna", true},
      {"TituloITENs", "Itens"},
      {"TituloPESQproduto", "lista  de  produtos"},
      {"TituloPESQfornecedores", "lista  de  fornecedores"},
      {"QuantidadeLINHAS", 99},
  };
}

// The columns common to the operator and crew grids; the operator grid appends its value and
// expense columns to this list, while both crews use it as it is.
const QStringList ColunasEQUIPE{"Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;",
                                "Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;40;0;"};
// The lookup's columns: the same two as in the grid, plus phone and mobile, which help to pick a
// person but are not columns of the crew rows.
const QStringList ListaEQUIPE{"Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;",
                              "Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;40;0;", "Fone;FONE;C;23;0;",
                              "Celular;CELULAR;C;23;0;"};

// One of the crew and driver grids of the assembly page.
ControleDECLARADO grade(TDigITENSminiNEW* TfrmPedidoEVENTO::*Membro, const char* Nome, const char* Titulo,
                        const char* Tabela, const char* Pesquisa, const QStringList& Colunas, const QStringList& Lista,
                        int Linhas) {
  // Tabela fills both the source and the destination, so a grid is loaded from the table it is
  // saved to. The title is decoded as UTF-8 because it may hold accents; table names are plain
  // ASCII.
  return {Membro,
          "TDigITENSminiNEW",
          Nome,
          {"tsMONTAGEM"},
          {{"AlturaLINHA", 18},
           {"EmptyIsZERO", false},
           {"ExibirNUMEROlinha", true},
           {"ExibirTITULOcoluna", true},
           {"LarguraCOLUNA", 18},
           {"Not_EMPTY", false},
           {"QuantidadeLINHAS", Linhas},
           {"InfoDIGITEcols", Colunas},
           {"AutoSAVE", false},
           {"TabelaDESTINO", QString::fromLatin1(Tabela)},
           {"TabelaORIGEM", QString::fromLatin1(Tabela)},
           {"CAMPOsGRID", Lista},
           {"TabelaPESQUISA", QString::fromLatin1(Pesquisa)},
           {"TITULO", QString::fromUtf8(Titulo)},
           {"TITULOdaPESQUISA", "Pesquisa"}}};
}

// Membro may be null: the control is still declared, but the form keeps no pointer to it and code
// must find it by its object name. Mais is added after the field description, for the properties
// that only some entries need.
ControleDECLARADO entrada(TDigite* TfrmPedidoEVENTO::*Membro, const char* Nome, const char* Pagina, const char* Info,
                          const PropriedadesCONTROLE& Mais = {}) {
  PropriedadesCONTROLE p{{"InfoDIGITE", QString::fromUtf8(Info)}};
  p += Mais;
  return {Membro, "TDigite", Nome, {Pagina}, p};
}

// Besides empty text only the exact text "0" is ruled out here; a form such as "0,00" counts as
// filled unless rUTILisEMPTY says otherwise.
bool preenchido(const QString& Texto) { return !rUTILisEMPTY(Texto) && Texto.trimmed() != u"0"; }
}  // namespace

// The pages tsMONTAGEM, tsITENs and tsINFORMACOES are declared ahead of the controls that name
// them as their parent; keep that order when adding controls.
FormularioDECLARADO TfrmPedidoEVENTO::rControles() {
  using F = TfrmPedidoEVENTO;
  // Each entry pairs a table with its order-number index. The one list serves both saving and
  // searching, so a further child table of the order has to be added here to take part in both;
  // automatic numbering looks at fPedi alone.
  const QStringList tabelas{"fPedi;oPedido",          "fOperadorPEDI;oPedido",   "fIPedi;oPedido",
                            "fMotoristaPEDI;oPedido", "fEquipeMONTAped;oPedido", "fEquipeDESMONTAped;oPedido",
                            "fFornePRped;oPedido",    "fEndPEDIDO;oPedido"};
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     Pedido     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", true},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs, verVIDEO, verIMPRIMIR, verConfigPRN, verMENU})},
                       {"TABELAsCADASTRO", tabelas},
                       {"TABELAsPESQUISA", tabelas},
                       {"TABELAsPARAautoCODIGO", QStringList{"fPedi;Pedido"}}});
  t += FormularioDECLARADO{
      entrada(&F::dPEDIDO, "dPEDIDO", "tsDADOs", "Pedido;PEDIDO;n;10;0;", {{"Not_EMPTY", true}}),
      {&F::sdNUM_CLIENTE,
       "TSoftDIGITE",
       "sdNUM_CLIENTE",
       {"tsDADOs"},
       {{"InfoDIGITE", "Cliente Nº;NUM_CLIENTE;N;11;0;"},
        {"Not_EMPTY", true},
        {"TabelaDIGITE", "fCliente;oNUM_CLIENTE"},
        {"CamposGRID", QStringList{"Nº;NUM_CLIENTE;N;8;0;", "Razão Social;RAZ_SOCIAL;C;40;0;",
                                   "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;FILIAL;C;20;0;"}}}},
      {&F::sdRaz_Social,
       "TSoftDIGITE",
       "sdRaz_Social",
       {"tsDADOs"},
       {{"InfoDIGITE", "Razão  social  do  cliente  ou  cliente  da  agencia;Raz_Social;c;71;0;"},
        {"Not_EMPTY", true},
        {"TamanhoDIGITE", 60}}},
      entrada(nullptr, "dLOCALdoEVENTO", "tsDADOs", "LOCAL  do  EVENTO;LOCALdoEVENTO;C;93;0;", {{"TamanhoDIGITE", 70}}),
      entrada(nullptr, "dFONE", "tsDADOs", "Contato .. FONE;FONE;C;60;0;", {{"TamanhoDIGITE", 40}}),
      entrada(&F::dUsuario, "dUsuario", "tsDADOs", "Usuario;Usuario;C;17;0;", {{"enabled", false}}),
  };
  t += rControlesPERIODOevento<F>(QStringLiteral("tsDADOs"), false, 12);
  // The object name of snRETORNOU is "snsRetornou", unlike its member name, which matters to code
  // that looks controls up by name.
  t += FormularioDECLARADO{
      {&F::snRETORNOU,
       "TSNsmall",
       "snsRetornou",
       {"tsDADOs", 0, 0, 170, 22},
       {{"InfoDIGITE", ";Retornou;C;1;0;"}, {"text", "Este  pedido  retornou"}}},
      entrada(&F::ddEmissao, "ddEmissao", "tsDADOs", "Emissão;EMISSAO;D;14;0;"),
      rHoraEVENTO(&F::dhHoraINICIO, "dhHoraINICIO", "Hora do inicio;HoraInicio;C;5;0;"),
      rHoraEVENTO(&F::dhHoraFIM, "dhHoraFIM", "e fim do evento;HoraFIM;C;5;0;"),
      entrada(nullptr, "dTEMA", "tsDADOs", "Tema;TEMA;C;48;0;", {{"TamanhoDIGITE", 40}}),
      rEnderecoEVENTO("fEndPEDIDO", 910),
      entrada(&F::dCustoALIMENTACAO, "dCustoALIMENTACAO", "tsDADOs", "Custo  alimentação ;CustoALIMENTACAO;n;11;2;"),
      entrada(&F::dCustoMONTADOREs, "dCustoMONTADOREs", "tsDADOs", "Custo  montadores ;CustoMONTADOREs;n;10;2;"),
      entrada(&F::dCustoTRANSPORTE, "dCustoTRANSPORTE", "tsDADOs", "Custo  transporte;CustoTRANSPORTE;n;9;2;"),
      entrada(&F::dCustoEXTRA, "dCustoEXTRA", "tsDADOs", "Custo  extra;CustoEXTRA;n;9;2;"),
      entrada(&F::dOBSERVACAO, "dOBSERVACAO", "tsDADOs", "Observação;OBSERVACAO;c;106;0;", {{"TamanhoDIGITE", 90}}),

      {&F::tsMONTAGEM, "QWidget", "tsMONTAGEM", {"pcCADASTRO"}, {{"windowTitle", "     Montagem  e  operação     "}}},
      grade(&F::dimMOTORISTAs, "dimMOTORISTAs", "MOTORISTA(s)", "fMotoristaPEDI", "fMotorista;oNOME_DO_MOTORISTA",
            {"Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;", "Nome do MOTORISTA;NOME_DO_MOTORISTA;C;40;0;",
             "Veiculo;VEICULO;c;20;0;", "Observação;OBSERVACAO;c;60;0;"},
            {"Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;", "Nome do MOTORISTA;NOME_DO_MOTORISTA;C;40;0;", "Fone;FONE;C;23;0;",
             "Celular;CELULAR;C;23;0;"},
            2),
      grade(&F::dimOPERADOR, "dimOPERADOR", "OPERADOR(es)", "fOperadorPEDI", "fEquipe;oNOME_DO_FUNCIONARIO",
            ColunasEQUIPE + QStringList{"Valor;VALOR;n;9;2;", "DESPESAs;DESPESAs;n;9;2;"}, ListaEQUIPE, 21),
      grade(&F::dimMONTAGEM, "dimMONTAGEM", "Montagem", "fEquipeMONTAped", "fEquipe;oNOME_DO_FUNCIONARIO",
            ColunasEQUIPE, ListaEQUIPE, 21),
      grade(&F::dimDESMONTAGEM, "dimDESMONTAGEM", "Desmontagem", "fEquipeDESMONTAped", "fEquipe;oNOME_DO_FUNCIONARIO",
            ColunasEQUIPE, ListaEQUIPE, 21),

      {&F::tsITENs, "QWidget", "tsITENs", {"pcCADASTRO"}, {{"windowTitle", "     Itens  do  PEDIDO     "}}},
      {&F::difPRODUTOs, "TDigITENsFORNECEDOR", "difPRODUTOs", {"tsITENs", 4, 4, 900, 470}, configuracaoITENs()},

      {&F::tsINFORMACOES,
       "QWidget",
       "tsINFORMACOES",
       {"pcCADASTRO"},
       {{"windowTitle", "     Informações  complementares     "}}},
  };
  // These entries have no member pointers. Their object names are derived from the field names,
  // and rArrumarINFORMACOES finds them that way, so a field renamed here must be renamed in its
  // list too.
  for (const char* info :
       {"Gelatina 1;Gelatina1;C;99;0;", "Gelatina 2;Gelatina2;C;99;0;", "Gelatina 3;Gelatina3;C;99;0;",
        "Gelatina 4;Gelatina4;C;99;0;", "Cor  LEDs;CorLEDs;C;99;0;", "Globos 1  ;Globos1;C;99;0;",
        "Globos 2  ;Globos2;C;99;0;", "Globos 3  ;Globos3;C;99;0;", "Globos 4  ;Globos4;C;99;0;",
        "Fitas acabamento;FitasACABAMENTO;C;93;0;", "Outros  detalhes 1;OutrosDETALHEs1;C;93;0;",
        "Outros  detalhes 2;OutrosDETALHEs2;C;93;0;"}) {
    // The second part of the description is the field name: "Cor  LEDs;CorLEDs;C;99;0;" gives
    // CorLEDs, and the control becomes dCorLEDs.
    const QString campo = QString::fromUtf8(info).section(QLatin1Char(';'), 1, 1);
    t << ControleDECLARADO{nullptr,
                           "TDigite",
                           QStringLiteral("d") + campo,
                           {"tsINFORMACOES"},
                           {{"InfoDIGITE", QString::fromUtf8(info)}, {"TamanhoDIGITE", 90}}};
  }
  t += rLinhasPESQUISA(QStringLiteral("     Pesquisa  de  pedidos     "),
                       {{"CAMPOS", QStringList{"Este pedido retornou;Retornou;C;20;0;", "Periodo  do;DataINI;D;8;0;",
                                               "evento;DataFIM;D;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                                               "Nome  da  agencia;NOME_DA_AGENCIA;C;30;0;", "Tema;TEMA;C;30;0;",
                                               "Local  do  evento;LOCALdoEVENTO;C;40;0;", "Pedido;PEDIDO;C;9;0;",
                                               "Nome  do(a)  vendedor(a);VENDEDOR;C;30;0;",
                                               "nº  da  agencia;NUM_AGENCIA;N;8;0;", "Cliente Nº;NUM_CLIENTE;N;8;0;"}},
                        {"BOTOES", rBotoesPESQUISAcadastro()},
                        {"PrimeiroCAMPOpesquisa", "PEDIDO"},
                        {"SegundoCAMPOpesquisa", "RAZ_SOCIAL"},
                        {"TabelaORIGEM", "Select * From fPedi Order BY ENTREGA"}});
  // Works on the list as it stands, so it comes last; a control added after this call would be
  // missed.
  rNomesPROPRIOs(t);
  return t;
}

// The order of the steps matters: rMontarFORMULARIO fills the member pointers, and everything
// below it uses them without testing for null.
TfrmPedidoEVENTO::TfrmPedidoEVENTO(QWidget* Pai) : TfrmDocumentoEVENTO(Pai) {
  setObjectName(QStringLiteral("frmPedidoEVENTO"));
  setWindowTitle(QStringLiteral("Manipulando  cadastro  de  pedidos ( operacional )"));
  rMontarFORMULARIO(this, rControles());
  // Takes its table list from the bar, which has one only after the declared properties have been
  // applied.
  rNaoSALVARforaDAStabelas(EpcaBARRA1->getTABELAsCADASTRO(), {difPRODUTOs});
  difPRODUTOs->setCampoCHAVE(dPEDIDO);
  snRETORNOU->setText(QStringLiteral("Este  pedido  retornou"));
  rLigarCADASTRO(dPEDIDO, Largura, Altura);

  // The item frame fills its page; drivers and operators take the page's width, the
  // two crews share the last line.
  auto* li = new QVBoxLayout(tsITENs);
  li->setContentsMargins(2, 2, 2, 2);
  li->addWidget(difPRODUTOs);
  auto* lm = new QGridLayout(tsMONTAGEM);
  lm->setContentsMargins(2, 2, 2, 2);
  lm->addWidget(dimMOTORISTAs, 0, 0, 1, 2);
  lm->addWidget(dimOPERADOR, 1, 0, 1, 2);
  lm->addWidget(dimMONTAGEM, 2, 0);
  lm->addWidget(dimDESMONTAGEM, 2, 1);
  lm->setRowStretch(0, 1);
  lm->setRowStretch(1, 2);
  lm->setRowStretch(2, 2);
  rArrumarINFORMACOES();

  // Hooks of the bar, the period and the item grid.
  rLigarDOCUMENTO(difPRODUTOs, false);
  rLigarTECLAf5();
  // The order's totals, when its items changed, and its payables are written with the
  // order's rows, all of it kept or none.
  EpcaBARRA1->TABELAsJUNTAs = ArrayString{QStringLiteral("fPagar;oPEDIDO"), QStringLiteral("fReceber;oPEDIDO")};
  // Runs inside the bar's save, and false refuses the whole of it. An order without a number has
  // nothing to write and passes. Totals come before payables, so a failure there returns before
  // any payable is touched.
  EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(this, [this] {
    PedidoPAGAR p = rPedidoPAGAR();
    if (p.PEDIDO.isEmpty()) return true;
    const TSG* sg = difPRODUTOs->SG;
    // Hidden rows are known by record numbers of the table the grid was loaded from. They mean
    // something to the totals only when that table is fIPedi; otherwise an empty set is passed.
    const QSet<QString> naoMOSTRADOs =
        rUTILigual(sg->TabelaCARREGADA, QStringLiteral("fIPedi")) ? sg->OcultasNUMREGISTRO : QSet<QString>{};
    // Totals are worked out again only when the rows differ from the loaded ones: a quantity going
    // from 2 to 3 does it, a changed location text does not.
    if (rItensMOSTRADOs() != ItensCARREGADOs && !rRefazerTOTAISpedido(p.PEDIDO, naoMOSTRADOs)) return false;
    p.FornecedoresREMOVIDOs = difPRODUTOs->rFornecedoresREMOVIDOs();
    p.CARREGADO = PagarCARREGADO;
    // Emptied first, so that nothing left by an earlier save that did not finish is told to the
    // user as if it came from this one.
    PagasMANTIDAS = {};
    return rGerarPAGARpedido(p, &PagasMANTIDAS);
  });
  // The sheet shows the stored order: while an entry or cell holds a value it refuses,
  // the screen is not what would be shown, and nothing is shown or printed (told in the
  // words of the entry, as a save tells it).
  EpcaBARRA1->RelVIDEOm = TIPOprocedureMETHOD(this, [this] {
    if (rUTILvalidarCONTROLESmsg(objectName(), true)) rPedidoEVENTOvideo();
  });
  EpcaBARRA1->RelPRINTm = TIPOprocedureMETHOD(this, [this] {
    if (rUTILvalidarCONTROLESmsg(objectName(), true)) rPedidoEVENTOprn();
  });

  // Item and address grid widths.
  TSG* sg = difPRODUTOs->SG;
  for (auto [campo, largura] : {std::pair<const char*, int>{"GRUPO", 9},
                                {"CODIGO", 12},
                                {"DESCRICAO", 38},
                                {"LOCAL_DO_EQUIPAMENTO", 30},
                                {"QUANTIDADE", 7}})
    sg->rLarguraCOL(QString::fromLatin1(campo), largura);
  for (auto [campo, largura] :
       {std::pair<const char*, int>{"RUA", 38}, {"BAIRRO", 26}, {"CIDADE", 22}, {"ESTADO", 5}, {"CEP", 9}})
    dsgEndFISCAL->SG->rLarguraCOL(QString::fromLatin1(campo), largura);

  // Needs difPRODUTOs, so it cannot move above the building of the controls.
  rConfigurarEMPRESA();
}

// The company row: without negative stock a short row takes what is available.
void TfrmPedidoEVENTO::rConfigurarEMPRESA() {
  // Only the exact value "N" restricts the grid to available stock; any other value, an empty one
  // included, leaves the restriction off.
  difPRODUTOs->SOestoquePOSITIVO = rEmpresaEVENTO()("EstoqueNEGATIVO") == QLatin1String("N");
}

// The lighting details in two columns: the gels beside the spheres, then the LEDs
// beside the tapes and the two further details.
void TfrmPedidoEVENTO::rArrumarINFORMACOES() {
  // Listed in reading order, left then right, so neighbours in this array share a line on the
  // page.
  const char* const ordem[] = {"Gelatina1", "Globos1",         "Gelatina2",       "Globos2",
                               "Gelatina3", "Globos3",         "Gelatina4",       "Globos4",
                               "CorLEDs",   "FitasACABAMENTO", "OutrosDETALHEs1", "OutrosDETALHEs2"};
  constexpr int Margem = 6, Espaco = 4;
  // With a width of 940 this gives (940 - 12 - 4) / 2 = 462 pixels for each column.
  const int coluna = (Largura - 2 * Margem - Espaco) / 2;
  int i = 0;
  for (const char* campo : ordem) {
    auto* d = tsINFORMACOES->findChild<TDigite*>(QStringLiteral("d") + QString::fromLatin1(campo));
    // A missing entry does not advance i, so the following ones close the gap and change sides.
    if (!d) continue;
    // The inner edit gives up exactly what the frame loses, which keeps the label's room: a frame
    // of 600 shrinks by 138, and so does its edit, though never below 20. A negative difference
    // widens both.
    const int menos = d->width() - coluna;
    d->resize(coluna, d->height());
    if (d->ME) d->ME->resize(std::max(20, d->ME->width() - menos), d->ME->height());
    // For i = 3 the column is 1 and the line is 1, so x is 6 + 466 = 472. The vertical step uses
    // the entry's own height, so lines match only while all entries are equally high.
    d->move(Margem + (i % 2) * (coluna + Espaco), Margem + (i / 2) * (d->height() + Espaco));
    ++i;
  }
}

// Runs at each show, not just the first, so the height returns to Altura while a width the user
// has changed is kept.
void TfrmPedidoEVENTO::rPrepararEXIBICAO() {
  rUTILmostrar({dCustoALIMENTACAO, dCustoMONTADOREs, dCustoTRANSPORTE, dCustoEXTRA});
  resize(width(), Altura);
}

// ---------------------------------------------------------------------------
// The bar's hooks

void TfrmPedidoEVENTO::rEnterSAVE() {
  // Taken before the shared save preparation runs, so it is the number as the user saw it;
  // rExitSAVE compares the saved number with it.
  PedidoMOSTRADO = dPEDIDO->ME->rTexto().trimmed();
  rEnterSAVEdocumento();
}

void TfrmPedidoEVENTO::rSAVE() {
  // A refused period ends the check here, before any stock is read.
  if (!rDatasSALVAR()) return;
  if (!rVerESTOQUE()) {
    // Set ahead of the return below, so stock that could not be read refuses the save just as
    // missing products do.
    EpcaBARRA1->ContinueSAVE = false;
    if (EstoqueNAOlido) return;  // the check has told why
    rMenSmallAVISO(QStringLiteral("ALGUNS  PRODUTOS  ESTÃO  FALTANDO  ..  NÃO  É  POSSIVEL  SALVAR"));
    EpcaBARRA1->ContinueSAVE = false;
  }
}

// Used after a load and again during a save, so both snapshots of the order are made by the same
// trimming and blanking rules and can be compared.
PedidoPAGAR TfrmPedidoEVENTO::rPedidoPAGAR() const {
  PedidoPAGAR p;
  p.PEDIDO = dPEDIDO->ME->rTexto().trimmed();
  p.NUM_CLIENTE = sdNUM_CLIENTE->rAsString().trimmed();
  p.RAZ_SOCIAL = sdRaz_Social->ME->rTexto().trimmed();
  p.EMISSAO = ddEmissao->ME->rTexto();
  p.ENTREGA = ddhENTREGA->meDATA->rTexto();
  p.RETORNO = ddhRETORNO->meDATA->rTexto();
  // The list has four places in a fixed order, and a blank or zero cost leaves an empty text in
  // its place: 150 for food alone gives "150" followed by three empty texts.
  for (TDigite* d : {dCustoALIMENTACAO, dCustoMONTADOREs, dCustoTRANSPORTE, dCustoEXTRA})
    p.CUSTOs << (preenchido(d->ME->rTexto()) ? d->ME->rTexto().trimmed() : QString());
  return p;
}

void TfrmPedidoEVENTO::rExitSAVE() {
  const QString pedido = dPEDIDO->ME->rTexto().trimmed();
  if (pedido.isEmpty()) return;
  // The exchange empties the member while passing its content on, so a kept payable is told once
  // and not again after the next save.
  rAvisarPAGASmantidas(std::exchange(PagasMANTIDAS, {}));
  // Goes straight to the print method, past the validation that the bar's print button makes
  // first, since the order has just been saved.
  if (rMenSmallSIMnao(QStringLiteral("Deseja  IMPRIMIR  O  PEDIDO .."))) rPedidoEVENTOprn();
  // Saved under another number than the one shown: the form shows the order saved.
  if (pedido != PedidoMOSTRADO) EpcaBARRA1->RecarregarCADASTRO = ArrayString{pedido};
}

void TfrmPedidoEVENTO::rExitPESQUISA() {
  // Dropped before the lookup: if the order is not found, the payables must not be compared with
  // the order loaded before it.
  PagarCARREGADO.reset();
  TQs q;
  if (fV1->rQsLOCATE(q, QStringLiteral("fPedi"), QStringLiteral("PEDIDO"), dPEDIDO->ME->rTexto().trimmed())) {
    rTotaisCARREGADOs(q);
    PagarCARREGADO = rPedidoCARREGADO(rPedidoPAGAR());
  }
  // Outside the condition on purpose of the comparison: the baseline has to match the grid whether
  // or not the order's row was found.
  ItensCARREGADOs = rItensMOSTRADOs();
}

void TfrmPedidoEVENTO::rClear() {
  TfrmDocumentoEVENTO::rClear();
  // With an empty baseline, the first filled item row of a new order already counts as a change,
  // so its totals are worked out at the save.
  ItensCARREGADOs.clear();
  PagarCARREGADO.reset();
}

// Turns each filled row into one text such as "17|LUZ|PAR|2". Group and code are in capitals and
// the quantity goes through a number, so retyping the same values in another case or format is no
// change.
QStringList TfrmPedidoEVENTO::rItensMOSTRADOs() const {
  const TSG* sg = difPRODUTOs->SG;
  QStringList r;
  for (qint32 l = sg->RowINI; l <= sg->RowFIM; ++l)
    if (sg->rLinhaPREENCHIDA(l))
      r << QStringList{sg->rRegistroLINHA(l).trimmed(),
                       rUTILmaiusculo(sg->rGetCELL(l, QStringLiteral("GRUPO")).trimmed()),
                       rUTILmaiusculo(sg->rGetCELL(l, QStringLiteral("CODIGO")).trimmed()),
                       rUTILtextoREAL(sg->rAsFloat(l, QStringLiteral("QUANTIDADE")))}
               .join(u'|');
  // Sorted so that moving rows about does not look like a change; duplicates stay, so adding a
  // second equal row still does.
  r.sort();
  return r;
}

// The order and customer are handed over before frmGLOBAL is tested; when there is no such form,
// nothing is shown and no message is given here.
void TfrmPedidoEVENTO::rPedidoEVENTOvideo() {
  rGLOBALsetPEDIDO(dPEDIDO->ME->rTexto().trimmed(), sdNUM_CLIENTE->rAsString().trimmed());
  if (frmGLOBAL) frmGLOBAL->rPedidoEVENTOvideoSubI(true);
}

// Shared by the bar's print button and the offer after a save; like the preview, it does nothing
// further without frmGLOBAL.
void TfrmPedidoEVENTO::rPedidoEVENTOprn() {
  rGLOBALsetPEDIDO(dPEDIDO->ME->rTexto().trimmed(), sdNUM_CLIENTE->rAsString().trimmed());
  if (frmGLOBAL) frmGLOBAL->rPedidoEVENTOprnSubI(true);
}

// ---------------------------------------------------------------------------
// Rules

bool TfrmPedidoEVENTO::rVerESTOQUE() {
  // Both flags describe this run alone. They are reset before the returned-order exit, so that
  // exit cannot leave an old failure behind.
  ERRO = false;
  EstoqueNAOlido = false;
  if (snRETORNOU->rStrRESULT().trimmed().toUpper() == QLatin1String("S")) return true;
  TSG* sg = difPRODUTOs->SG;
  // The sub-grid's rows belong to the item it shows: stored before any item is counted.
  difPRODUTOs->rGuardarSUBgrade();
  QSet<QString> vistos;
  for (qint32 r = sg->RowINI; r < sg->RowCount(); ++r) {
    const QString grupo = sg->rGetCELL(r, QStringLiteral("GRUPO")).trimmed();
    const QString codigo = sg->rGetCELL(r, QStringLiteral("CODIGO")).trimmed();
    // Only a row with neither group nor code is skipped; one with just one of them is still
    // checked.
    if (grupo.isEmpty() && codigo.isEmpty()) continue;
    // One check per product, for the quantity of all its rows.
    const QString chave = grupo.toUpper() + u'\n' + codigo.toUpper();
    // The line break inside the key keeps group "AB" with code "C" apart from group "A" with code
    // "BC".
    if (vistos.contains(chave)) continue;
    vistos.insert(chave);
    // Two rows of the same product with 2 and 3 are checked once, for 5; checked row by row, each
    // could pass while the sum exceeds the stock.
    const double quantidade = sg->rTOTALIZAR(ArrayString{QStringLiteral("GRUPO"), QStringLiteral("CODIGO")},
                                             ArrayString{grupo, codigo}, QStringLiteral("Quantidade"));
    if (!fV1->rESTOQUE(TEaluguelPRODUTO, objectName(), QStringLiteral("fIPedi"), QStringLiteral("PEDIDO"),
                       dPEDIDO->ME->rTexto().trimmed(), QStringLiteral("fNumSERIE"), QStringLiteral("fEstoqueEXTERNO"),
                       QStringLiteral("PRODUTO  NÃO  CADASTRADO"), grupo, codigo, QStringLiteral("fItensPR"), QString(),
                       quantidade, difPRODUTOs->rQtdFORNECEDOR(grupo, codigo), true))
      ERRO = true;
    // A missing product lets the loop go on to the next one, but a failed read ends it, since
    // further answers would tell nothing. The flag makes rSAVE leave out its missing-products
    // message.
    if (fV1->FalhouESTOQUE) {
      EstoqueNAOlido = true;
      break;
    }
  }
  return !ERRO;
}

void TfrmPedidoEVENTO::rGetPRECOsenha(quint16& Key) {
  if (Key != TeclaF5) return;
  TSG* sg = difPRODUTOs->SG;
  // Remembered before the dialog opens, so the price goes to the row where the key was pressed.
  const qint32 linha = sg->Row();
  rShowGetSENHA(QStringLiteral("Preço;PRECO;N;12;2;"));
  // Without the dialog, or with a blank user name, the row keeps the price it had.
  if (!frmGetSENHA || frmGetSENHA->rUsuario().trimmed().isEmpty()) return;
  sg->rSetCELL(linha, QStringLiteral("PRECO"), frmGetSENHA->rValor());
  sg->rExit();
}

// ---------------------------------------------------------------------------

void rShowPedidoEVENTO() {
  // One window serves all calls. It is added to JanelasCADASTROs and placed on screen only when
  // created, so showing it again adds no second entry and does not place it anew.
  if (!frmPedidoEVENTO) {
    frmPedidoEVENTO = new TfrmPedidoEVENTO;
    NegociosESTADO.JanelasCADASTROs << frmPedidoEVENTO.data();
    rUTILcantoNATELA(frmPedidoEVENTO);
  }
  // Brings a minimised or maximised window back to normal first, so that the height set by the
  // next call applies to a normal window.
  frmPedidoEVENTO->setWindowState(Qt::WindowNoState);
  frmPedidoEVENTO->rPrepararEXIBICAO();
  rMostrarCADASTRO(frmPedidoEVENTO, frmPedidoEVENTO->sdNUM_CLIENTE);
}
