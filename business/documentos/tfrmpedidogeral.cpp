/*
 * Builds the management form of an event order and adds its own rules to the edit bar's load, save
 * and delete. A static list of declared controls is turned into widgets by the constructor, which
 * then lays them out and hands the bar its callbacks. A save goes through rEnterSAVE, rSAVE,
 * rGravarJUNTO and rExitSAVE in turn, and each leaves state for a later one: the number shown, the
 * sub-receipts to move, the payables to tell about. rExitPESQUISA keeps a snapshot of the loaded
 * order, which the next save passes on when it makes the payables.
 */
#include "business/documentos/tfrmpedidogeral.h"

#include "app/dependentes.h"
#include "app/fv1.h"
#include "business/comum/estado.h"
#include "business/comum/subdocumentos.h"
#include "business/documentos/regraseventos.h"
#include "business/correio/imprimirdocumento.h"
#include "business/documentos/linhaslidas.h"
#include "business/documentos/pagarpedido.h"
#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigitensmininew.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/acesso/tfrmgetsenha.h"
#include "business/eventos/tfrmmusicas.h"
#include "business/documentos/tfrmorcaevento.h"
#include "core/catalogo/camposdef.h"
#include "core/estado/deferred.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerogravado.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/fv2.h"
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
#include "ui/caixas/boxes.h"
#include "ui/controles/telas.h"

#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

// Another name for the pointer held in NegociosESTADO, so a change through either is seen by both.
// As a QPointer it turns null when the form is destroyed, and rShowPedidoGERAL then builds a new
// one.
QPointer<TfrmPedidoGERAL>& frmPedidoGERAL = NegociosESTADO.frmPedidoGERAL;

namespace {
// The properties with the extras' values in place of the same names, new names after.
PropriedadesCONTROLE comPROPRIEDADES(PropriedadesCONTROLE Base, const PropriedadesCONTROLE& Extras) {
  // A replaced value keeps its place in the list, and an added one goes to the end. With a base of
  // A=1, B=2 and extras B=3, C=4 the result is A=1, B=3, C=4. Base is taken by value, so the
  // caller's list is left as it was.
  for (const auto& e : Extras) {
    bool trocada = false;
    for (auto& b : Base)
      if (b.first == e.first) {
        b.second = e.second;
        trocada = true;
      }
    if (!trocada) Base << e;
  }
  return Base;
}

// The quote's item grid, on the order's tables, with the grouping column first and the
// suppliers of sub-rented items below it.
PropriedadesCONTROLE configuracaoITENs() {
  const PropriedadesCONTROLE quote = TfrmOrcaEVENTO::rConfiguracaoITENs();
  // The grouping column is put before the quote's own columns, and the joined list then replaces
  // the quote's InfoDIGITEcols as a whole. A column added to the quote therefore appears here too,
  // with no change in this function.
  QStringList colunas{QStringLiteral("Agrupar itens;AGRUPAR_ITENs;C;20;0;")};
  for (const auto& p : quote)
    if (p.first == QLatin1String("InfoDIGITEcols")) colunas += p.second.toStringList();
  return comPROPRIEDADES(
      quote, {{"InfoDIGITEcols", colunas},
              {"CamposBUSCApreenche", "Grupo;on;Codigo;Descricao;on;Preco;off;off;on;MINIMO"},
              {"CamposPESQUISApreenche", "Grupo;Codigo;Descricao;MINIMO"},
              {"CamposREPETIRconteudo", "AGRUPAR_ITENs"},
              {"TabelaDESTINO", "fIPedi"},
              {"TabelaORIGEM", "fIPedi"},
              {"TabelaCONCERTO", "fNumSERIE"},
              {"TabelaITENsPRODUTO", "fItensPR"},
              {"TIPOdoESTOQUE", int(TEaluguelPRODUTO)},
              {"TituloITENs", "Itens"},
              {"InfoDIGITEcolsFORNE", QStringList{"Nº forne.;NUM_Fornecedor;N;7;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                                                  "Quantidade;Quantidade;n;9;0;", "Fone;FONE;C;20;0;off;",
                                                  "Grupo;GRUPO;C;10;0;", "Codigo;CODIGO;C;20;0;"}},
              {"EstoquePOSITIVO", false},
              {"TabelaDESTINOfornecedor", "fFornePRped"},
              {"TabelaORIGEMfornecedor", "fFornePRped"},
              {"TituloPESQfornecedores", "lista  de  fornecedores"}});
}

// The quote's instalments, on the order's receivables, numbered in a hidden column.
PropriedadesCONTROLE configuracaoPARCELAs() {
  // InfoDIGITEcols is replaced entirely, so a column the quote gains does not reach the order by
  // itself. The last column has no caption but must stay: rRecebidasMANTIDAS and rGravarJUNTO find
  // instalments through PARCELA, whose values look like "15-2", the order number and the
  // instalment's position.
  return comPROPRIEDADES(
      TfrmOrcaEVENTO::rConfiguracaoPARCELAs(),
      {{"TabelaDESTINO", "fReceber"},
       {"TabelaORIGEM", "fReceber"},
       {"EditarTOTAL", true},
       {"SGsmall", false},
       {"InfoDIGITEcols",
        QStringList{"Dias;DIAS;N;4;0;", "Vencimento;VENCIMENTO;D;8;0;", "Valor;VALOR;N;12;2;", "Taxas %;TAXAs;n;7;2;",
                    "Perda;PerdaTAXAs;n;12;2;off;", "Obs.;OBSERVACAO;C;56;0;", ";PARCELA;c;12;0;off;"}}});
}

// A crew or driver grid of the assembly page.
PropriedadesCONTROLE configuracaoEQUIPE(int Linhas, const QStringList& Colunas, const QStringList& Lista,
                                        const char* Tabela, const char* Pesquisa, const char* Titulo,
                                        const char* TituloPESQUISA) {
  // One table serves as both source and destination, so a grid loads from where it saves. The
  // button mask starts from the usual search set and clears the bits of verImprimir, verVideo and
  // verDigitar, leaving the others as they are. Colunas shapes the grid itself and Lista the
  // columns of its search.
  return {{"AlturaLINHA", 18},
          {"EmptyIsZERO", false},
          {"ExibirNUMEROlinha", true},
          {"ExibirTITULOcoluna", true},
          {"LarguraCOLUNA", 18},
          {"Not_EMPTY", false},
          {"QuantidadeLINHAS", Linhas},
          {"InfoDIGITEcols", Colunas},
          {"AutoSAVE", false},
          {"TabelaDESTINO", Tabela},
          {"TabelaORIGEM", Tabela},
          {"CAMPOsGRID", Lista},
          {"BOTOES",
           int(rBotoesPESQUISAcadastro() & ~(rBitBOTAO(verImprimir) | rBitBOTAO(verVideo) | rBitBOTAO(verDigitar)))},
          {"TabelaPESQUISA", Pesquisa},
          {"TITULO", Titulo},
          {"TITULOdaPESQUISA", TituloPESQUISA}};
}

// Membro may be null: the entry is then built and saved by its field name alone, and the form
// keeps no pointer to it, as with dREFERENCIA. Mais is appended and not merged, so it should not
// carry a second InfoDIGITE.
ControleDECLARADO entrada(TDigite* TfrmPedidoGERAL::*Membro, const char* Nome, const char* Info,
                          const PropriedadesCONTROLE& Mais = {}) {
  PropriedadesCONTROLE p{{"InfoDIGITE", QString::fromUtf8(Info)}};
  p += Mais;
  return {Membro, "TDigite", Nome, {"tsDADOs"}, p};
}

// A cost entry lives in pCUSTOs and not on the data page, because the constructor lays the four
// out in one row there. Each needs its member, since rPedidoPAGAR reads them one by one.
ControleDECLARADO custo(TDigite* TfrmPedidoGERAL::*Membro, const char* Nome, const char* Info) {
  return {Membro, "TDigite", Nome, {"pCUSTOs"}, {{"InfoDIGITE", QString::fromUtf8(Info)}}};
}
}  // namespace

// Only describes the controls and creates none, which is why it can be static. Each row ties a
// class member to a control type, an object name, a parent given by name and its properties;
// rMontarFORMULARIO makes the widgets from it in the constructor. Renaming a page such as tsDADOs
// means changing every row that names it as parent.
FormularioDECLARADO TfrmPedidoGERAL::rControles() {
  using F = TfrmPedidoGERAL;
  // The same list serves for saving and for searching, each table with the order it is read by.
  // fPagar and fSubRECEBER are not here: this form's own hooks deal with them, and the constructor
  // names them to the bar in TABELAsJUNTAs.
  const QStringList tabelas{"fPedi;oPedido",
                            "fOperadorPEDI;oPedido",
                            "fIPedi;oPedido",
                            "fReceber;oPedido",
                            "fMotoristaPEDI;oPedido",
                            "fEquipeMONTAped;oPedido",
                            "fEquipeDESMONTAped;oPedido",
                            "fFornePRped;oPedido",
                            "fEndPEDIDO;oPedido"};
  // The columns shared by the operator and the two crew grids; dimOPERADOR adds a value and
  // expenses to them. The search list below uses the same two field names and adds the phone.
  const QStringList funcionario{"Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;",
                                "Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;40;0;"};
  const QStringList listaFUNCIONARIOs{"Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;off;on;on;",
                                      "Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;40;0;", "Fone;FONE;C;23;0;"};
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     Pedido     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", true},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs, verVIDEO, verIMPRIMIR, verMENU, verCORINGA})},
                       {"TABELAsCADASTRO", tabelas},
                       {"TABELAsPESQUISA", tabelas},
                       {"TABELAsPARAautoCODIGO", QStringList{"fPedi;Pedido"}}});
  t += FormularioDECLARADO{
      entrada(&F::dPEDIDO, "dPEDIDO", "Pedido;PEDIDO;n;9;0;", {{"Not_EMPTY", true}}),
      {&F::sdNUM_CLIENTE,
       "TSoftDIGITE",
       "sdNUM_CLIENTE",
       {"tsDADOs"},
       {{"InfoDIGITE", "Cliente Nº;NUM_Cliente;N;8;0;"},
        {"Not_EMPTY", true},
        {"TabelaDIGITE", "fCliente;oNUM_CLIENTE"},
        {"CamposGRID", QStringList{"Nº;NUM_CLIENTE;N;8;0;", "Razão Social;RAZ_SOCIAL;C;40;0;",
                                   "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;FILIAL;C;20;0;"}}}},
      {&F::sdRaz_SOCIAL,
       "TSoftDIGITE",
       "sdRaz_SOCIAL",
       {"tsDADOs"},
       {{"InfoDIGITE", "Nome  ou  razão  social  do  cliente  ou  cliente  da  agencia;Raz_Social;c;73;0;"},
        {"TamanhoDIGITE", 60},
        {"TabelaDIGITE", "fCliente;oRaz_Social"},
        {"CamposGRID", QStringList{"Razão Social;RAZ_SOCIAL;C;40;0;", "Nº;NUM_CLIENTE;N;8;0;",
                                   "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;FILIAL;C;20;0;"}}}},
      entrada(nullptr, "dLOCALdoEVENTO", "Local  do  EVENTO;LOCALdoEVENTO;C;82;0;", {{"TamanhoDIGITE", 52}}),
      entrada(nullptr, "dREFERENCIA", "Referencia;REFERENCIA;C;60;0;", {{"TamanhoDIGITE", 52}}),
      {&F::ddEmissao, "TDigDATA", "ddEmissao", {"tsDADOs"}, {{"InfoDIGITE", "Emissão;EMISSAO;D;13;0;"}}},
  };
  // The list grows in steps because the period's controls come from a builder shared with other
  // event documents, and they belong between the issue date and the hours.
  t += rControlesPERIODOevento<F>(QStringLiteral("tsDADOs"), true);
  t += FormularioDECLARADO{
      rHoraEVENTO(&F::dhHoraINICIO, "dhHoraINICIO", "Hora do inicio;HoraInicio;C;5;0;"),
      rHoraEVENTO(&F::dhHoraFIM, "dhHoraFIM", "e fim do evento;HoraFIM;C;5;0;"),
      {&F::dhHoraCARREGAMENTO,
       "TDigHORA",
       "dhHoraCARREGAMENTO",
       {"tsDADOs"},
       {{"AutoNAME", false}, {"InfoDIGITE", "Hora carregamento;HoraCARREGAMENTO;C;8;0;"}}},
      entrada(nullptr, "dOBSERVACAO", "Observação ;OBSERVACAO;c;108;0;", {{"TamanhoDIGITE", 40}}),
      entrada(nullptr, "dEmail", "Email(s);Email;c;70;0;", {{"TamanhoDIGITE", 40}}),
      entrada(nullptr, "dTEMA", "Tema;TEMA;C;60;0;", {{"TamanhoDIGITE", 30}}),
      entrada(nullptr, "dFONE", "Fone;FONE;C;50;0;", {{"TamanhoDIGITE", 25}}),
      entrada(nullptr, "dCELULAR", "Celular;CELULAR;C;48;0;", {{"TamanhoDIGITE", 25}}),
      entrada(nullptr, "dDECORADOR", "Decorador(a);DECORADOR;c;90;0;", {{"TamanhoDIGITE", 40}}),
      entrada(&F::dUsuario, "dUsuario", "Usuario;Usuario;C;16;0;", {{"enabled", false}}),
      {&F::snRETORNOU,
       "TSNsmall",
       "snsRetornou",
       {"tsDADOs"},
       {{"InfoDIGITE", "Este  pedido  retornou;Retornou;C;1;0;"}}},
      rEnderecoEVENTO("fEndPEDIDO", 910),
      // Assembly and operation: drivers and crews.
      {&F::tsMONTAGEM, "QWidget", "tsMONTAGEM", {"pcCADASTRO"}, {{"windowTitle", "     Montagem  e  operação     "}}},
      {&F::dimMOTORISTAs,
       "TDigITENSminiNEW",
       "dimMOTORISTAs",
       {"tsMONTAGEM", 0, 0, 880, 130},
       configuracaoEQUIPE(2,
                          {"Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;", "Nome do MOTORISTA;NOME_DO_MOTORISTA;C;40;0;",
                           "Veiculo;VEICULO;c;20;0;", "Observação;OBSERVACAO;c;60;0;"},
                          {"Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;off;on;on;",
                           "Nome do MOTORISTA;NOME_DO_MOTORISTA;C;40;0;", "Fone;FONE;C;23;0;"},
                          "fMotoristaPEDI", "fMotorista;oNOME_DO_MOTORISTA", "MOTORISTA(s)",
                          "Pesquisa  de  motoristas")},
      {&F::dimOPERADOR,
       "TDigITENSminiNEW",
       "dimOPERADOR",
       {"tsMONTAGEM", 0, 0, 300, 300},
       configuracaoEQUIPE(21, funcionario + QStringList{"Valor;VALOR;n;9;2;", "DESPESAs;DESPESAs;n;9;2;"},
                          listaFUNCIONARIOs, "fOperadorPEDI", "fEquipe;oNOME_DO_FUNCIONARIO", "OPERADOR(es)",
                          "Pesquisa  de  funcionários")},
      {&F::dimMONTAGEM,
       "TDigITENSminiNEW",
       "dimMONTAGEM",
       {"tsMONTAGEM", 0, 0, 280, 300},
       configuracaoEQUIPE(21, funcionario, listaFUNCIONARIOs, "fEquipeMONTAped", "fEquipe;oNOME_DO_FUNCIONARIO",
                          "Montagem", "Pesquisa  de  funcionários")},
      {&F::dimDESMONTAGEM,
       "TDigITENSminiNEW",
       "dimDESMONTAGEM",
       {"tsMONTAGEM", 0, 0, 280, 300},
       configuracaoEQUIPE(21, funcionario, listaFUNCIONARIOs, "fEquipeDESMONTAped", "fEquipe;oNOME_DO_FUNCIONARIO",
                          "Desmontagem", "Pesquisa  de  funcionários")},
      // Items with their suppliers.
      {&F::tsITENs, "QWidget", "tsITENs", {"pcCADASTRO"}, {{"windowTitle", "     Itens  do  pedido     "}}},
      {&F::difPRODUTOs, "TDigITENsFORNECEDOR", "difPRODUTOs", {"tsITENs", 4, 4, 900, 470}, configuracaoITENs()},
      // Instalments and costs.
      {&F::tsPAGAMENTOs,
       "QWidget",
       "tsPAGAMENTOs",
       {"pcCADASTRO"},
       {{"windowTitle", "     Descrição  dos  pagamentos / CUSTOs     "}}},
      {&F::dprRECEBER, "TDigRECEBERpagar", "dprRECEBER", {"tsPAGAMENTOs", 4, 4, 760, 360}, configuracaoPARCELAs()},
      {&F::pCUSTOs, "QWidget", "pCUSTOs", {"tsPAGAMENTOs", 4, 370, 760, 50}, {}},
      custo(&F::dCustoALIMENTACAO, "dCustoALIMENTACAO", "Custo  alimentação;CustoALIMENTACAO;n;9;2;"),
      custo(&F::dCustoMONTADOREs, "dCustoMONTADOREs", "Custo  montadores;CustoMONTADOREs;n;9;2;"),
      custo(&F::dCustoTRANSPORTE, "dCustoTRANSPORTE", "Custo  transporte;CustoTRANSPORTE;n;9;2;"),
      custo(&F::dCustoEXTRA, "dCustoEXTRA", "Custo  extra;CustoEXTRA;n;9;2;"),
      // The music programme, docked on activation.
      {&F::tsMUSICAs, "QWidget", "tsMUSICAs", {"pcCADASTRO"}, {{"windowTitle", "     MUSICAs     "}}},
      // Every order, by assembly date.
      {&TCadastroBASE::tsPESQUISA,
       "QWidget",
       "tsPESQUISA",
       {"pcCADASTRO"},
       {{"windowTitle", "     Pesquisa  de  pedidos     "}}},
      {&TCadastroBASE::egPESQUISA,
       "TEpcaGRID",
       "egEpcaGRID",
       {"tsPESQUISA"},
       {{"CAMPOS",
         QStringList{"Pedido;PEDIDO;N;10;0;", "Orçamento;ORCAMENTO;C;10;0;", "Periodo  do;DataINI;D;8;0;",
                     "evento;DataFIM;D;8;0;", "Este pedido retornou;Retornou;C;1;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                     "Nome da AGENCIA;NOME_DA_AGENCIA;C;30;0;", "Tema;TEMA;C;30;0;", "Contato;CONTATO;C;20;0;",
                     "Nº da AGENCIA;NUM_AGENCIA;N;8;0;", "Cliente Nº;NUM_CLIENTE;N;8;0;"}},
        {"BOTOES", rBotoesPESQUISAcadastro()},
        {"PrimeiroCAMPOpesquisa", "PEDIDO"},
        {"SegundoCAMPOpesquisa", "Raz_SOCIAL"},
        {"CamposEDITAR", "TODOS"},
        {"CamposNAOeditar", "NENHUM"},
        {"AUTOselecionarREGISTRO", true}}},
  };
  // Takes the finished list, so a control appended after this call would not pass through it.
  rNomesPROPRIOs(t);
  return t;
}

// The order of the steps matters: the controls are built first, then laid out and connected, and
// only then shaped by the company's settings and cleared. rClear is virtual, but called from here
// it runs this class's version, so a derived class's own would not run yet.
TfrmPedidoGERAL::TfrmPedidoGERAL(QWidget* Pai) : TfrmDocumentoEVENTO(Pai) {
  setObjectName(QStringLiteral("frmPedidoGERAL"));
  setWindowTitle(QStringLiteral("Manipulando  cadastro  de  pedidos ( gerencia )"));
  // Fills the member pointers named in rControles. Every line below uses them without testing for
  // null, so nothing that touches a control may move above this call.
  rMontarFORMULARIO(this, rControles());
  rNaoSALVARforaDAStabelas(EpcaBARRA1->getTABELAsCADASTRO(), {difPRODUTOs, dprRECEBER});
  egPESQUISA->setTabelaORIGEM(QStringLiteral("Select * From fPedi Order BY ENTREGA, PEDIDO"));
  difPRODUTOs->setCampoCHAVE(dPEDIDO);
  rLigarCADASTRO(dPEDIDO, 940, 600);

  // The item frame fills its page; the instalments stand over the costs.
  auto* li = new QVBoxLayout(tsITENs);
  li->setContentsMargins(2, 2, 2, 2);
  li->addWidget(difPRODUTOs);
  auto* lp = new QVBoxLayout(tsPAGAMENTOs);
  lp->setContentsMargins(2, 2, 2, 2);
  lp->addWidget(dprRECEBER, 1);
  lp->addWidget(pCUSTOs);
  auto* lc = new QHBoxLayout(pCUSTOs);
  lc->setContentsMargins(4, 4, 4, 4);
  // An entry sizes itself to its caption and field; the row gives it at least that.
  for (TDigite* d : {dCustoALIMENTACAO, dCustoMONTADOREs, dCustoTRANSPORTE, dCustoEXTRA}) {
    d->setMinimumSize(d->size());
    lc->addWidget(d);
  }
  // Takes up the spare width at the right, so the four entries stay together at the left at their
  // own size.
  lc->addStretch(1);
  // The 8 added is the row's top and bottom margin of 4 each, and 44 is the least height. An entry
  // 30 high gives 38, raised to 44; one 40 high gives 48.
  pCUSTOs->setFixedHeight(std::max(dCustoEXTRA->height() + 8, 44));
  // The drivers over the operators and the two crews.
  auto* lm = new QGridLayout(tsMONTAGEM);
  lm->setContentsMargins(2, 2, 2, 2);
  // The drivers span all three columns of the grid below them. Only row 1 stretches, so a taller
  // window gives its extra height to the operators and crews.
  lm->addWidget(dimMOTORISTAs, 0, 0, 1, 3);
  lm->addWidget(dimOPERADOR, 1, 0);
  lm->addWidget(dimMONTAGEM, 1, 1);
  lm->addWidget(dimDESMONTAGEM, 1, 2);
  lm->setRowStretch(1, 1);
  auto* lmu = new QVBoxLayout(tsMUSICAs);
  lmu->setContentsMargins(0, 0, 0, 0);

  // Hooks of the bar, the period and the item grid; F5 is always live here.
  rLigarDOCUMENTO(difPRODUTOs, true);
  rLigarTECLAf5();
  // The save and delete hooks set below reach payables and sub-receipts, which the form's own
  // table list leaves out.
  EpcaBARRA1->TABELAsJUNTAs = ArrayString{QStringLiteral("fPagar;oPEDIDO"), QStringLiteral("fSubRECEBER")};
  EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(this, [this] { return rGravarJUNTO(); });
  EpcaBARRA1->ApagarJUNTOm = TIPOfunctionBOOresult(this, [this] { return rApagarJUNTO(); });
  EpcaBARRA1->RelVIDEOm = TIPOprocedureMETHOD(this, [this] { rVideo(); });
  EpcaBARRA1->RelPRINTm = TIPOprocedureMETHOD(this, [this] { rImpressora(); });
  EpcaBARRA1->ExecCORINGAm = TIPOprocedureMETHOD(this, [this] { rSelectPEDIDO(); });

  // The list's own save keeps what was received, as the order's save does.
  dprRECEBER->ConferirLISTA = [this] { return rRecebidasMANTIDAS(true); };

  // The payment frame's captions, as on a quote; typed instalment values stay as typed.
  dprRECEBER->dTOTAL_DO_ISS->Label_ME->setText(QStringLiteral("Total  impostos"));
  dprRECEBER->dTOTAL_DA_NOTA->Label_ME->setText(QStringLiteral("Total  GERAL"));
  dprRECEBER->dALIQ_ISS->Label_ME->setText(QStringLiteral("Aliq.  impostos"));

  for (auto [campo, largura] :
       {std::pair<const char*, int>{"RUA", 36}, {"BAIRRO", 30}, {"CIDADE", 22}, {"ESTADO", 5}, {"CEP", 9}})
    dsgEndFISCAL->SG->rLarguraCOL(QString::fromLatin1(campo), largura);

  // Printing and e-mail of the order on screen.
  Impressao = std::make_unique<TImprimirDOCUMENTO>(TTipoDOCUMENTO::Pedido, this, EpcaBARRA1);
  // The number, client and TDI are given as functions and not as values, so a print or e-mail
  // reads what is on screen at that moment and not what was there when the form was built.
  Impressao->Numero = [this] { return dPEDIDO->ME->rTexto().trimmed(); };
  Impressao->NumCLIENTE = [this] { return sdNUM_CLIENTE->rAsString().trimmed(); };
  Impressao->NumTDI = [this] { return dprRECEBER->NumTDI; };

  rConfigurarEMPRESA();
  rClear();
}

// Defined here and not in the header, where TImprimirDOCUMENTO is only declared: the unique_ptr
// needs the complete type to delete it.
TfrmPedidoGERAL::~TfrmPedidoGERAL() = default;

// The company row shapes the item grid and its stock rule.
void TfrmPedidoGERAL::rConfigurarEMPRESA() {
  // Both settings are compared with exactly "N", so an empty or unknown value takes the other
  // branch: negative stock is then allowed and the grouping column is shown, 11 wide. MINIMO is
  // hidden from the user but stays among the grid's columns.
  const CampoEMPRESA empresa = rEmpresaEVENTO();
  difPRODUTOs->SOestoquePOSITIVO = empresa("EstoqueNEGATIVO") == QLatin1String("N");
  TSG* sg = difPRODUTOs->SG;
  sg->rOcultarCAMPO(QStringLiteral("MINIMO"));
  if (empresa("ShowAGRUPARitens") != QLatin1String("N"))
    sg->rLarguraCOL(QStringLiteral("AGRUPAR_ITENs"), 11);
  else
    rOcultarCOLUNA(sg, "AGRUPAR_ITENs");
  rColunasITENs(empresa);
}

// ---------------------------------------------------------------------------
// The bar's hooks

void TfrmPedidoGERAL::rClear() {
  // Besides the base's clearing, this drops what belongs to the order that was on screen. A
  // snapshot left behind would be passed on with the next order's payables, and the rows in
  // SubRECEBIDOsMOVER would point into a grid that now holds something else.
  TfrmDocumentoEVENTO::rClear();
  PagarCARREGADO.reset();
  SubRECEBIDOsMOVER.clear();
  if (dprRECEBER && dprRECEBER->snsDigitarVALORes) dprRECEBER->snsDigitarVALORes->setChecked(true);
}

// The number shown is kept before the document's check and its early return, because the save may
// later put another number in dPEDIDO and rExitSAVE needs the first one to compare with. When the
// check refuses, the instalments are neither calculated nor numbered.
void TfrmPedidoGERAL::rEnterSAVE() {
  PedidoMOSTRADO = dPEDIDO->ME->rTexto().trimmed();
  if (!rEnterSAVEdocumento(ddEmissao)) return;
  dprRECEBER->rCAMPOsCALCULADOs();
  dprRECEBER->rPARCELAs(dPEDIDO->ME->rTexto().trimmed(), true);
}

// Each check runs only if the ones before it passed: dates, prices, what was received, then the
// stock. The stock comes last, so an order that is refused anyway does not also bring up its
// shortages. rRecebidasMANTIDAS has another effect too: it fills the list rGravarJUNTO works from.
void TfrmPedidoGERAL::rSAVE() {
  if (!rDatasSALVAR() || !rPrecosSALVAR()) return;
  if (!rRecebidasMANTIDAS()) {
    EpcaBARRA1->ContinueSAVE = false;
    return;
  }
  // A short stock is told product by product and does not stop the order; a stock that
  // could not be read does (the check has told why).
  rVerESTOQUE();
  if (EstoqueNAOlido) EpcaBARRA1->ContinueSAVE = false;
}

namespace {
// A date counts as missing when it has no digit at all, so a blank mask such as "  /  /    " is as
// empty as an empty string. One digit is enough to make it a date.
bool semDATA(const QString& Data) {
  return std::none_of(Data.cbegin(), Data.cend(), [](QChar c) { return c.isDigit(); });
}
}  // namespace

// What the user did on an instalment stays with it. New terms on a stored order rewrite
// its instalments in place, each row of the screen back to the stored instalment it was
// loaded from, whatever number the save gives it: an instalment marked received that took
// another value would show as received what was not, and one dropped that was received,
// took sub-receipts or was given its number or a note in "CONTAS  a  RECEBER" would take
// them with it. Such terms are refused; the other instalments may change. The
// sub-receipts of an instalment the screen numbers again follow it (rGravarJUNTO).
// (Another workstation's receipt since the load is the save's version check's to find.)
bool TfrmPedidoGERAL::rRecebidasMANTIDAS(bool NaLISTA) {
  // Emptied before any return, so a check that ends early or refuses never leaves rGravarJUNTO the
  // rows of a former one.
  SubRECEBIDOsMOVER.clear();
  const QString pedido = dPEDIDO->ME->rTexto().trimmed();
  // Nothing is compared without a database, without an order number, or when the bar is not
  // changing a stored order. The instalment list's own save skips the bar's state, since it does
  // not go through the bar.
  if (!fV1 || (!NaLISTA && EpcaBARRA1->slot().EPCA != QLatin1String("A")) || rUTILisEMPTY(pedido)) return true;
  // Values are compared as whole cents, so the inexact fractions of a double do not count as a
  // change: 150.10 held as 150.0999999 still gives 15010, while 150.11 gives 15011.
  const auto centavos = [](double v) { return qRound64(v * 100); };
  // Shows the reason and returns false, so a refusal can be written as a single return. The last
  // argument says what stays as it is, and is replaced where nothing has been received yet.
  const auto recusar = [](const QString& parcela, const QString& motivo,
                          const QString& fica = QStringLiteral("O  QUE  FOI  RECEBIDO  FICA  NA  PARCELA")) {
    rMenBIGaviso(QStringLiteral("A  PARCELA  ") + parcela + motivo + QStringLiteral(" ..  ") + fica +
                 QStringLiteral(" ..  NADA  FOI  SALVO"));
    return false;
  };
  // What was received could not be read: nothing is known to keep, so nothing is saved.
  const QString tabela = QStringLiteral("fReceber");
  // An empty list looks the same whether the order has no rows or the read failed, so the failures
  // are told apart by a mark taken before the first read. One test after both reads covers them,
  // and the second is not tried once the first has failed.
  const quint64 marca = rMarcaFALHAS();
  const QList<LinhaLIDA> guardadas = rLerLINHAS(tabela, {QStringLiteral("PEDIDO")}, {pedido});
  const QList<LinhaLIDA> recebidas =
      rFalhouDESDE(marca) ? QList<LinhaLIDA>{}
                          : rLerLINHAS(QStringLiteral("fSubRECEBER"), {QStringLiteral("PEDIDO")}, {pedido});
  // Also used further down, when the work done on a single instalment cannot be read. The
  // failure's own text is added if there is one, cut to 300 characters.
  const auto naoLIDAS = [] {
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    rMenBIGaviso(
        QStringLiteral("NÃO  FOI  POSSIVEL  LER  O  QUE  FOI  RECEBIDO  NAS  PARCELAS  DO  PEDIDO ..  NADA  FOI  "
                       "SALVO") +
        (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
    return false;
  };
  if (rFalhouDESDE(marca)) return naoLIDAS();
  // Where the save writes each stored instalment: the row that carries it, or none.
  const TSG* sg = dprRECEBER->SG;
  ArrayString numeros;
  for (const LinhaLIDA& g : guardadas) numeros << g[QStringLiteral("NumREGISTRO")].trimmed();
  // Asks the grid where its save would write, without saving: Linhas pairs each row with the
  // stored record it goes to, and Apagar lists the records it would remove.
  const TSG::PlanoGRAVACAO plano = sg->rPlanoGRAVACAO(tabela, numeros);
  // The plan turned around, from stored record to screen row. A row without a record number is a
  // new instalment and is left out, so it is never taken for a stored one.
  QHash<QString, qint32> linhaDO;
  for (const auto& [r, numero] : plano.Linhas)
    if (!numero.isEmpty()) linhaDO.insert(numero, r);
  const PendenteTABELA* receber = rPendenteDE(TipoREGISTRO::Pedido, tabela);
  // Each stored instalment ends in one of three ways: untouched by the save and skipped, about to
  // be removed and refused if the user did anything on it, or kept on a row, where its value is
  // checked and its sub-receipts are noted. The first refusal ends the check, so only one
  // instalment is told at a time.
  for (const LinhaLIDA& g : guardadas) {
    const QString numero = g[QStringLiteral("NumREGISTRO")].trimmed();
    const QString parcela = g[QStringLiteral("PARCELA")].trimmed();
    const bool recebida = !semDATA(g[QStringLiteral("RECEBIMENTO")]);
    // Points into recebidas, which outlives the loop. A sub-receipt is matched by its instalment's
    // number as stored, and an instalment without a number gets none, or blank would match blank.
    QList<const LinhaLIDA*> suas;
    for (const LinhaLIDA& s : recebidas)
      if (!parcela.isEmpty() && s[QStringLiteral("PARCELA")].trimmed() == parcela) suas << &s;
    const auto linha = linhaDO.constFind(numero);
    if (linha == linhaDO.cend()) {
      // Left as it is when the screen did not show it.
      if (!plano.Apagar.contains(numero)) continue;
      if (recebida)
        return recusar(parcela, QStringLiteral("  JÁ  FOI  RECEBIDA  E  AS  PARCELAS  NA  TELA  NÃO  A  TÊM"));
      if (!suas.isEmpty())
        return recusar(parcela, QStringLiteral("  TEM  RECEBIMENTOS  E  AS  PARCELAS  NA  TELA  NÃO  A  TÊM"));
      // What else makes it the user's (its number given in "CONTAS  a  RECEBER").
      bool naoLIDA = false;
      // Gives a text naming what the user did on the row, empty when there is nothing, and sets
      // naoLIDA when that could not be found out. The doubtful case is tested first, so that an
      // empty text is not read as permission to remove the instalment.
      const QString trabalho = receber ? rTrabalhoDAlinha(*receber, g.Valores, &naoLIDA) : QString();
      if (naoLIDA) return naoLIDAS();
      if (!trabalho.isEmpty())
        return recusar(parcela,
                       QStringLiteral("  FOI  LANÇADA  EM  CONTAS  A  RECEBER ( ") + trabalho +
                           QStringLiteral(" )  E  AS  PARCELAS  NA  TELA  NÃO  A  TÊM"),
                       QStringLiteral("ELA  FICA  COMO  ESTÁ"));
      continue;
    }
    // For a received instalment that stays, only the value is held fixed; its due date or note may
    // still change. A stored 100,00 against 100,00 on screen passes whatever row it is now on, and
    // 90,00 is refused.
    if (recebida && centavos(sg->rAsFloat(*linha, QStringLiteral("VALOR"))) !=
                        centavos(rUTILstrToFLOAT(g[QStringLiteral("VALOR")])))
      return recusar(parcela, QStringLiteral("  JÁ  FOI  RECEBIDA  ( ") +
                                  rUTILformatREAL(rUTILmascaraCAMPO(QStringLiteral("N"), 12, 2), false, true,
                                                  rUTILstrToFLOAT(g[QStringLiteral("VALOR")])) +
                                  QStringLiteral(" )  E  SEU  VALOR  NÃO  PODE  MUDAR"));
    // Noted for every instalment kept, renumbered or not, because the final numbers are known only
    // while saving. Say order 15 has 15-1 and 15-2, and 15-1, with nothing received, is taken off:
    // the sub-receipt of 15-2 is noted with "15-2" and the row that carries its record, whichever
    // number that row gets.
    for (const LinhaLIDA* s : std::as_const(suas))
      SubRECEBIDOsMOVER << SubRECEBIDO{(*s)[QStringLiteral("IdentificadorUNIVERSAL")],
                                       (*s)[QStringLiteral("NumREGISTRO")].trimmed(), parcela, *linha};
  }
  return true;
}

bool TfrmPedidoGERAL::rApagarJUNTO() {
  // The order number as stored: its instalments went with the order's rows.
  return rApagarSUBdoDOCUMENTO(QStringLiteral("fSubRECEBER"), QStringLiteral("fReceber"), QStringLiteral("PEDIDO"),
                               EpcaBARRA1->rValorAPAGADO(QStringLiteral("PEDIDO")));
}

// Works in a fixed order: the instalments get their final numbers, the sub-receipts follow those
// numbers, and the payables are made last. Moving the sub-receipts any earlier would copy a number
// that was about to change.
bool TfrmPedidoGERAL::rGravarJUNTO() {
  const QString pedido = dPEDIDO->ME->rTexto().trimmed();
  if (rUTILisEMPTY(pedido)) return true;
  // A number that gave way to the next free one while saving: the instalments follow it.
  TSG* parcelas = dprRECEBER->SG;
  // Looks for a filled row whose number is not the order's number and its position among the
  // filled rows. If the order was shown as 14 and saved as 15, the first row still says 14-1 where
  // 15-1 is expected. Rows without a value are not counted. Once a difference is found the counter
  // stops advancing, which does no harm as nothing more is compared.
  bool outroNUMERO = false;
  for (qint32 r = parcelas->RowINI, k = 0; r <= parcelas->RowFIM; ++r)
    if (rUTILnotEMPTY(parcelas->rGetCELL(r, QStringLiteral("VALOR"))))
      outroNUMERO = outroNUMERO || parcelas->rGetCELL(r, QStringLiteral("PARCELA")).trimmed() !=
                                       pedido + QLatin1Char('-') + QString::number(++k);
  if (outroNUMERO) {
    dprRECEBER->rPARCELAs(pedido, true);
    // The grid's save reports through this shared flag and not by a return value. It is set to
    // true first, so that a false found afterwards comes from this write.
    fV2->GravacaoOK = true;
    parcelas->rSAVE();
    if (!fV2->GravacaoOK) return false;
  }
  // The sub-receipts of an instalment numbered again follow it.
  for (const SubRECEBIDO& s : std::as_const(SubRECEBIDOsMOVER)) {
    const QString parcela = parcelas->rGetCELL(s.Linha, QStringLiteral("PARCELA")).trimmed();
    // An instalment that kept its number needs no write, and a blank number is never copied onto a
    // sub-receipt.
    if (parcela.isEmpty() || parcela == s.Parcela) continue;
    fV2->GravacaoOK = true;
    // PARCELA and ITEM are written together so they agree. The item is what follows the first
    // dash: for "15-1" it is "1".
    fV2->rUpdate(s.Universal, s.Registro, QStringLiteral("fSubRECEBER"),
                 ArrayString{QStringLiteral("PARCELA"), QStringLiteral("ITEM")},
                 ArrayString{parcela, parcela.section(QLatin1Char('-'), 1)});
    if (!fV2->GravacaoOK) return false;
  }
  return rExitSAVEprocessamento();
}

void TfrmPedidoGERAL::rExitSAVE() {
  const QString pedido = dPEDIDO->ME->rTexto().trimmed();
  if (rUTILisEMPTY(pedido)) return;
  // The list is taken and emptied in one step, so the notice about these payables is given once
  // and cannot come back after a later save.
  rAvisarPAGASmantidas(std::exchange(PagasMANTIDAS, {}));
  rSelectPEDIDO();
  // Saved under another number than the one shown: the form shows the order saved.
  if (pedido != PedidoMOSTRADO) EpcaBARRA1->RecarregarCADASTRO = ArrayString{pedido};
}

PedidoPAGAR TfrmPedidoGERAL::rPedidoPAGAR() const {
  // Reads only the screen, and serves both the snapshot at load and the payables at save, so the
  // two describe the order in the same way. The removed suppliers and the snapshot are not filled
  // here; rExitSAVEprocessamento adds them.
  PedidoPAGAR p;
  p.PEDIDO = dPEDIDO->ME->rTexto().trimmed();
  p.NUM_CLIENTE = sdNUM_CLIENTE->rAsString().trimmed();
  p.RAZ_SOCIAL = sdRaz_SOCIAL->ME->rTexto().trimmed();
  p.EMISSAO = ddEmissao->ME->rTexto();
  p.ENTREGA = ddhENTREGA->meDATA->rTexto();
  p.RETORNO = ddhRETORNO->meDATA->rTexto();
  // The costs go in as a plain list without names, so their position is what tells them apart.
  // Keep this order: food, assemblers, transport, extra.
  for (TDigite* d : {dCustoALIMENTACAO, dCustoMONTADOREs, dCustoTRANSPORTE, dCustoEXTRA}) p.CUSTOs << d->ME->rTexto();
  return p;
}

bool TfrmPedidoGERAL::rExitSAVEprocessamento() {
  // Joins the order as it stands now with the suppliers taken off and the order as loaded, which
  // is null when no load has filled it since the last clear. PagasMANTIDAS is emptied first so
  // that rExitSAVE tells only of this save, even if an earlier one failed midway.
  PedidoPAGAR p = rPedidoPAGAR();
  p.FornecedoresREMOVIDOs = difPRODUTOs->rFornecedoresREMOVIDOs();
  p.CARREGADO = PagarCARREGADO;
  PagasMANTIDAS = {};
  return rGerarPAGARpedido(p, &PagasMANTIDAS);
}

void TfrmPedidoGERAL::rExitPESQUISA() {
  // The old snapshot goes before the order is looked up, so an order that is not found leaves none
  // behind. The new one is taken at the end, from the fields as the load has just filled them.
  PagarCARREGADO.reset();
  TQs q;
  const QString pedido = dPEDIDO->ME->rTexto().trimmed();
  if (!fV1->rQsLOCATE(q, QStringLiteral("fPedi"), QStringLiteral("PEDIDO"), pedido)) return;
  // The music programme follows the order only once its form exists; until the page is first
  // docked there is nothing to load into.
  if (frmMUSICAsDOCK) rCarregarMUSICAs(frmMUSICAsDOCK, pedido);
  rTotaisCARREGADOs(q, dprRECEBER);
  PagarCARREGADO = rPedidoCARREGADO(rPedidoPAGAR());
}

void TfrmPedidoGERAL::rVideo() { Impressao->rVideo(); }
void TfrmPedidoGERAL::rImpressora() { Impressao->rImpressora(); }
void TfrmPedidoGERAL::rSelectPEDIDO() { Impressao->rSelecionar(); }

// ---------------------------------------------------------------------------
// Rules

bool TfrmPedidoGERAL::rVerESTOQUE() {
  // Both flags start over on each call, and rSAVE reads EstoqueNAOlido after it to tell a stock
  // that is short from one that could not be read.
  ERRO = false;
  EstoqueNAOlido = false;
  TSG* sg = difPRODUTOs->SG;
  const QString pedido = dPEDIDO->ME->rTexto().trimmed();
  for (qint32 r = sg->RowINI; r < sg->RowCount(); ++r) {
    const QString codigo = sg->rGetCELL(r, QStringLiteral("CODIGO")).trimmed();
    if (codigo.isEmpty()) continue;
    const QString grupo = sg->rGetCELL(r, QStringLiteral("GRUPO")).trimmed();
    const double fornecedor = difPRODUTOs->rQtdFORNECEDOR(grupo, codigo);
    // The quantity is the sum over all rows with the same group and code, not the row's own. With
    // 30 on one row and 20 on another, the stock is asked for 50, so a shortage is found even
    // where each row alone would fit.
    const double quantidade = sg->rTOTALIZAR(ArrayString{QStringLiteral("GRUPO"), QStringLiteral("CODIGO")},
                                             ArrayString{grupo, codigo}, QStringLiteral("Quantidade"));
    if (!fV1->rESTOQUE(TEaluguelPRODUTO, objectName(), QStringLiteral("fIPedi"), QStringLiteral("PEDIDO"), pedido,
                       QStringLiteral("fNumSERIE"), QStringLiteral("fEstoqueEXTERNO"),
                       QStringLiteral("PRODUTO  NÃO  CADASTRADO"), grupo, codigo, QStringLiteral("fItensPR"), QString(),
                       quantidade, fornecedor, true))
      ERRO = true;
    // A short product lets the loop go on, so each one is told; a stock that could not be read
    // ends it, as the remaining rows are not worth asking about.
    if (fV1->FalhouESTOQUE) {
      EstoqueNAOlido = true;
      break;
    }
  }
  return !ERRO;
}

bool TfrmPedidoGERAL::rEstoquePRECO(qint32 Linha) { return rPrecoMINIMOitem(Linha, true, false); }

// ---------------------------------------------------------------------------
// The music page

void TfrmPedidoGERAL::rAoATIVAR() { rDockMUSICAs(); }

// Can be called any number of times: it returns at once when the programme already sits in its
// page, and docks an existing form without making another. The last call needs its "::", because
// inside the class the plain name means this method and not the shared function.
void TfrmPedidoGERAL::rDockMUSICAs() {
  if (frmMUSICAsDOCK && frmMUSICAsDOCK->parentWidget() == tsMUSICAs) return;
  if (!frmMUSICAsDOCK) {
    // Its entries and its bar are given to the music form before it moves into this
    // one, so that the order's save neither checks nor writes them, and the music bar
    // loads and saves its own.
    rCriarMUSICAs(frmMUSICAsDOCK);
    rUTILnomearFORMULARIOvazio();
    frmMUSICAsDOCK->EpcaBARRA1->rInicializacao();
  }
  ::rDockMUSICAs(frmMUSICAsDOCK, tsMUSICAs);
}

// ---------------------------------------------------------------------------

void rShowPedidoGERAL() {
  // One form is kept and shown again on later calls; it is built, registered and placed only when
  // the pointer is null, which includes a form destroyed since. The window state is reset so that
  // a minimized form comes back.
  if (!frmPedidoGERAL) {
    frmPedidoGERAL = new TfrmPedidoGERAL;
    NegociosESTADO.JanelasCADASTROs << frmPedidoGERAL.data();
    rUTILcantoNATELA(frmPedidoGERAL);
    rUTILtopoNATELA(frmPedidoGERAL);
  }
  frmPedidoGERAL->setWindowState(Qt::WindowNoState);
  rMostrarCADASTRO(frmPedidoGERAL, frmPedidoGERAL->sdNUM_CLIENTE);
  // Docking again here costs nothing if the form's activation has already done it, as the method
  // tests for that first.
  frmPedidoGERAL->rDockMUSICAs();
}

// Opens the settings to code outside this file, since the functions that build them are local to
// it. The form itself uses the same ones, so both stay alike.
PropriedadesCONTROLE TfrmPedidoGERAL::rConfiguracaoPARCELAs() { return configuracaoPARCELAs(); }
PropriedadesCONTROLE TfrmPedidoGERAL::rConfiguracaoITENs() { return configuracaoITENs(); }
