/*
 * Builds and drives the form for an order's music programme, from typing and loading it to
 * printing, previewing and e-mailing it. The controls come from a declarative list, and the edit
 * bar moves their values to and from four tables keyed by the order number; hooks on the bar and
 * on the selection combo call back into the form. Choosing a celebration writes its moments into
 * the ceremony grids, unless the bar is loading a record. Print, preview and e-mail share one
 * step, which reads the stored rows, flattens them into a two-column work table and hands that to
 * the grouped report. The free functions at the end create, show, dock and load instances, and
 * they must create the form before anything else uses it.
 */
#include "business/eventos/tfrmmusicas.h"

#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "app/tiotable.h"
#include "business/cadastros/cadastrobase.h"
#include "business/comum/estado.h"
#include "business/grades/classesgrades.h"
#include "business/correio/tfrmdadosemail.h"
#include "core/arquivos/arquivos.h"
#include "core/datas/datastexto.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tcb.h"
#include "entry/combos/tcomboselectmf.h"
#include "entry/combos/tdigcombo.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "entry/tsoftmemo.h"
#include "reports/relgrupo.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tfrmrelatorioperiodo.h"
#include "ui/controles/telas.h"
#include "ui/impressao/imagens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

// A reference to the pointer held in NegociosESTADO, not a copy, so both names follow the same
// instance. Being a QPointer, it turns null by itself when the form is destroyed.
QPointer<TfrmMUSICAs>& frmMUSICAs = NegociosESTADO.frmMUSICAs;

// The position in this list is the row in the style grid. The 17 styles fit the grid's 21 rows;
// styles beyond the last row would be dropped by rPreencherESTILOs.
const QStringList TfrmMUSICAs::EstilosMUSICAIs = {"BOLERO / DANÇAR A 2",
                                                  "ANOS 50 E 60",
                                                  "ANOS 70",
                                                  "ANOS 80",
                                                  "ANOS 90",
                                                  "DANCE NOVO",
                                                  "AXE / MICARETA",
                                                  "FUNK",
                                                  "BLACK",
                                                  "SAMBA / PAGODE",
                                                  "MAMBO / SALSA / LATINAS",
                                                  "POP ROCK INT.",
                                                  "POP ROCK NAC.",
                                                  "FORRO",
                                                  "SERTANEJO / COUNTRY",
                                                  "REGGAE",
                                                  "TRASH 80S"};

// Besides captioning the grids, this text becomes a group heading in the printout, because
// rProcessamento reads the captions back.
const QString TfrmMUSICAs::CerimoniaDISCURSO = QStringLiteral("Cerimônia / Discurso");

namespace {

// One constant serves the combo's entry and the tests that choose the religious captions, so the
// two cannot drift apart.
const QString CasamentoRELIGIOSO = QStringLiteral("Casamento Religioso");
const QString TituloRELIGIOSO1 = QStringLiteral("Cerimonial  religioso");
const QString TituloRELIGIOSO2 = QStringLiteral("Cerimonial  no  salão");

// The moments each celebration writes into the ceremony grids; an empty list clears
// the grid.
struct Celebracao {
  // Both the text offered in the combo and the key that rSelecaoMUSICAL compares with what is
  // chosen or typed.
  QString Selecao;
  // Grade1 goes to dsgCERIMONIAL1 and Grade2 to dsgCERIMONIAL2.
  QStringList Grade1, Grade2;
};

// Built once, on the first call, and shared afterwards. The order of the entries is the order of
// the combo's options, and a new celebration needs no other change unless it wants captions of its
// own.
const QList<Celebracao>& celebracoes() {
  static const QList<Celebracao> c = {
      {"Bodas", {"ENTRADA DO CASAL", "CORTE DO BOLO E BRINDE", "VALSA DO CASAL", "VALSA TODOS", "RETROSPECTIVA"}, {}},
      {"Debutante",
       {"ENTRADA CORTEJO", "ENTRADA 15 CASAIS", "ENTRADA DEBUTANTE", "VALSA COM O PAI", "VALSA COM O PADRINHO",
        "VALSA COM O PRINCIPE", "HOMENAGENS", "PARABÉNS", "CORTE DO BOLO E BRINDE", "ENTREGA DAS LEMBRANCINHAS",
        "RETROSPECTIVA"},
       {}},
      {"Casamento",
       {"RETROSPECTIVA", "ENTRADA DOS NOIVOS", "CORTE DO BOLO E BRINDE", "VALSA DOS NOIVOS", "VALSA PAIS E PADRINHOS",
        "VALSA TODOS"},
       {}},
      {"Aniversário", {"PARABÉNS", "CORTE DO BOLO E BRINDE", "RETROSPECTIVA"}, {}},
      {"Empresarial", {}, {}},
      {CasamentoRELIGIOSO,
       {"CORTEJO / PADRINHOS", "ENTRADA DOS NOIVOS", "ENTRADA PAGEM / DAMINHA", "ENTRADA DA NOIVA", "ALIANÇAS",
        "SAÍDA DOS NOIVOS"},
       {"ENTRADA DOS NOIVOS", "CORTE DO BOLO E BRINDE", "DANÇA DOS NOIVOS", "VALSA PAIS E PADRINHOS", "VALSA TODOS",
        "RETROSPECTIVA"}},
  };
  return c;
}

QStringList opcoesSELECAO() {
  QStringList r;
  for (const Celebracao& c : celebracoes()) r << c.Selecao;
  return r;
}

// The style grid's clear values: one style per row, the song left empty.
QStringList clearESTILOs() {
  // Each row joins its columns with semicolons: "FUNK" becomes "FUNK;;", the style followed by an
  // empty song. A clear of the grid therefore brings the style names back instead of wiping them.
  QStringList r;
  for (const QString& e : TfrmMUSICAs::EstilosMUSICAIs) r << e + QStringLiteral(";;");
  return r;
}

// Writes the moments into the moment column from the first row down; the rows below
// and the songs stay.
void escreverMOMENTOs(TSG* SG, const QStringList& Momentos) {
  for (qsizetype i = 0; i < Momentos.size() && SG->RowINI + i <= SG->RowFIM; ++i)
    SG->rSetCELL(SG->RowINI + qint32(i), QStringLiteral("MOMENTO"), Momentos[i]);
}

// The two ceremony grids differ in their table alone, so both take their properties from here. The
// second part of each column text, MOMENTO or MUSICA, is the name by which the code addresses that
// column later.
PropriedadesCONTROLE gradeCERIMONIAL(const char* Tabela) {
  return {{"IsUpperCASE", true},
          {"QuantidadeLINHAS", 21},
          {"ExibirNUMEROlinha", true},
          {"ExibirTITULOcoluna", true},
          {"InfoDIGITEcols", QStringList{"Momento;MOMENTO;C;70;0;", "MUSICA;MUSICA;C;254;0;"}},
          {"TabelaDESTINO", Tabela},
          {"TabelaORIGEM", Tabela},
          {"TITULO", TfrmMUSICAs::CerimoniaDISCURSO}};
}

// Shortens the declaration of the memo fields. Membro is a pointer to member, so the form builder
// can store the created control in the right field of the instance. Info is decoded as UTF-8
// because the captions carry accents.
ControleDECLARADO memo(TDigMEMO* TfrmMUSICAs::*Membro, const char* Nome, const char* Pagina, int x, int y, int w, int h,
                       const char* Info) {
  return {
      Membro, "TDigMEMO", Nome, {Pagina, x, y, w, h}, {{"AutoNAME", false}, {"InfoDIGITE", QString::fromUtf8(Info)}}};
}

// The name that marks a second instance's controls apart from the first's: the
// entry registry tells forms by their names.
QString nomeLIVRE() {
  // The first form is named "frmMUSICAs", and further ones "frmMUSICAs2", "frmMUSICAs3" and so on.
  // The lowest free name is taken, so the name of a destroyed form is used again.
  const QString base = QStringLiteral("frmMUSICAs");
  QString nome = base;
  for (int n = 2;; ++n) {
    bool usado = false;
    // Looks through all widgets rather than top-level windows alone, since a docked instance is a
    // child of its host page. The form being constructed has no name yet and so does not count
    // itself.
    for (QWidget* w : QApplication::allWidgets())
      if (qobject_cast<TfrmMUSICAs*>(w) && w->objectName() == nome) usado = true;
    if (!usado) return nome;
    nome = base + QString::number(n);
  }
}

}  // namespace

// Describes the form as data: for each control the member that receives it, its class, its object
// name, its place (page and position) and its properties. A page is listed before the controls
// that name it as their parent; keep that order when adding entries.
FormularioDECLARADO TfrmMUSICAs::rControles() {
  using F = TfrmMUSICAs;
  // The bar gets this same list for storing and for searching, so what it saves and what it finds
  // again cover the same four tables.
  const QStringList tabelas{"fMUSICAs;oPEDIDO", "fCerimonia1;oPEDIDO", "fCerimonia2;oPEDIDO", "fEstiloMUSICAL;oPEDIDO"};
  // The fields of the stored programme offered in the search grid; the names in the second part
  // must be those of fMUSICAs, the grid's source table.
  const QStringList colunasPESQUISA{
      "Data inicial;DataINI;d;8;0;",
      "Data final;DataFIM;d;8;0;",
      "Referencia;REFERENCIA;C;30;0;",
      "Tema;TEMA;C;30;0;",
      "Local  do  EVENTO;LOCALdoEVENTO;C;40;0;",
      "DJ;DJ;C;30;0;",
      "Observações para o DJ;OBSERVACAO;C;40;0;",
      "Cliente Nº;NUM_CLIENTE;N;8;0;",
      "Razão social;RAZ_SOCIAL;C;40;0;",
      "Recepção;RECEPCAO;C;40;0;",
      "Coquetel;COQUETEL;C;40;0;",
      "Almoço;ALMOCO;C;40;0;",
      "Jantar;Jantar;C;40;0;",
      "Pedido;PEDIDO;C;9;0;",
  };
  // The member names must match fields of the class, as the constructor uses them right after
  // building. The bar's buttons are a bit mask, where each ver... constant is a bit position and
  // needs the shift. The client number is declared hidden and disabled, and the client is picked
  // by name.
  return {
      {&F::pcMUSICAs, "QTabWidget", "pcMUSICAs", {}, {}},
      {&F::tsPRINCIPAL, "QWidget", "tsPRINCIPAL", {"pcMUSICAs"}, {{"windowTitle", "     Evento     "}}},
      {&F::pcDADOs, "QTabWidget", "pcDADOs", {"tsPRINCIPAL"}, {}},
      {&F::tsDADOs, "QWidget", "tsDADOs", {"pcDADOs"}, {{"windowTitle", "  Dados  "}}},
      {&F::dPEDIDO,
       "TDigite",
       "dPEDIDO",
       {},
       {{"AutoNAME", false}, {"Not_EMPTY", true}, {"InfoDIGITE", "Pedido;PEDIDO;C;9;0;"}}},
      {&F::sdNUM_CLIENTE,
       "TSoftDIGITE",
       "sdNUM_CLIENTE",
       {"tsDADOs", 120, 4},
       {{"AutoNAME", false},
        {"InfoDIGITE", "Cliente Nº;NUM_Cliente;N;8;0;"},
        {"TabelaDIGITE", "fCliente;oNUM_CLIENTE"},
        {"visible", false},
        {"enabled", false}}},
      {&F::sdRaz_SOCIAL,
       "TSoftDIGITE",
       "sdRaz_SOCIAL",
       {"tsDADOs", 6, 4},
       {{"AutoNAME", false},
        {"InfoDIGITE", "Nome  ou  razão  social  do  cliente  ou  cliente  da  agencia;Raz_Social;c;80;0;"},
        {"TamanhoDIGITE", 64},
        {"TabelaDIGITE", "fCliente;oRAZ_SOCIAL"},
        {"CamposGRID", QStringList{"Nº;NUM_CLIENTE;N;8;0;", "Razão Social;RAZ_SOCIAL;C;40;0;",
                                   "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;FILIAL;C;20;0;"}}}},
      {&F::dpPeriodoEVENTO,
       "TDigPERIODO",
       "dpPeriodoEVENTO",
       {"tsDADOs", 6, 66},
       {{"TITULO", "Periodo  do  evento"}, {"InfoDIGITE", "Periodo  do  evento;DataINI;d;8;0;//==//;DataFIM;d;8;0;"}}},
      {&F::dhHoraINICIO,
       "TDigHORA",
       "dhHoraINICIO",
       {"tsDADOs", 300, 66},
       {{"AutoNAME", false}, {"InfoDIGITE", "Hora do inicio;HoraInicio;C;5;0;"}}},
      {&F::dhHoraFIM,
       "TDigHORA",
       "dhHoraFIM",
       {"tsDADOs", 420, 66},
       {{"AutoNAME", false}, {"InfoDIGITE", "e fim do evento;HoraFIM;C;5;0;"}}},
      {&F::dlLOCALDOEVENTO,
       "TDigite",
       "dlLOCALDOEVENTO",
       {"tsDADOs", 6, 128},
       {{"AutoNAME", false}, {"InfoDIGITE", "Local  do  EVENTO;LOCALdoEVENTO;C;90;0;"}, {"TamanhoDIGITE", 64}}},
      {&F::dTEMA,
       "TDigite",
       "dTEMA",
       {"tsDADOs", 6, 190},
       {{"AutoNAME", false}, {"InfoDIGITE", "Tema ;TEMA;C;78;0;"}, {"TamanhoDIGITE", 26}}},
      {&F::dREFERENCIA,
       "TDigite",
       "dREFERENCIA",
       {"tsDADOs", 300, 190},
       {{"AutoNAME", false}, {"InfoDIGITE", "Referencia;REFERENCIA;C;60;0;"}, {"TamanhoDIGITE", 26}}},
      {&F::dcSELECAO,
       "TDigCOMBO",
       "dcSELECAO",
       {"tsDADOs", 6, 252},
       {{"AutoNAME", false},
        {"CharCASE", QVariant::fromValue(TDigCOMBO::ecUpperCase)},
        {"InfoDIGITE", "Seleção  musical;SELECAO;c;69;0;"},
        {"TamanhoDIGITE", 40},
        {"ListaOPCOES", opcoesSELECAO()}}},
      memo(&F::dmRECEPCAO, "dmRECEPCAO", "tsDADOs", 6, 312, 280, 84, "Recepção;RECEPCAO;C;254;0;"),
      memo(&F::dmCOQUETEL, "dmCOQUETEL", "tsDADOs", 292, 312, 280, 84, "Coquetel;COQUETEL;C;254;0;"),
      memo(&F::dmALMOCO, "dmALMOCO", "tsDADOs", 6, 404, 280, 84, "Almoço;ALMOCO;C;254;0;"),
      memo(&F::dmJantar, "dmJantar", "tsDADOs", 292, 404, 280, 84, "Jantar;Jantar;C;254;0;"),
      {&F::tsPESQUISA,
       "QWidget",
       "tsPESQUISA",
       {"pcDADOs"},
       {{"windowTitle", "     Pesquisa  de  programação  musical     "}}},
      {&F::egEpcaGRID,
       "TEpcaGRID",
       "egEpcaGRID",
       {"tsPESQUISA"},
       {{"CAMPOS", colunasPESQUISA},
        {"BOTOES", rBotoesPESQUISAcadastro()},
        {"PrimeiroCAMPOpesquisa", "PEDIDO"},
        {"CamposEDITAR", "TODOS"},
        {"CamposNAOeditar", "NENHUM"},
        {"AUTOselecionarREGISTRO", true},
        {"TabelaORIGEM", "fMUSICAs;oPEDIDO"}}},
      {&F::tsPEDIDOs, "QWidget", "tsPEDIDOs", {"pcDADOs"}, {{"windowTitle", "     Pesquisa  de  PEDIDOs     "}}},
      {&F::egPEDIDO,
       "TEpcaGRID",
       "egPEDIDO",
       {"tsPEDIDOs"},
       {{"CAMPOS", QStringList{"Pedido;PEDIDO;C;9;0;", "Montagem;ENTREGA;D;8;0;", "Periodo  do;DataINI;D;8;0;",
                               "evento;DataFIM;D;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                               "Local  do  EVENTO;LOCALdoEVENTO;C;40;0;", "Tema;TEMA;C;30;0;",
                               "Referencia;REFERENCIA;C;30;0;", "Cliente Nº;NUM_CLIENTE;N;8;0;"}},
        {"BOTOES", rBotoesPESQUISAcadastro()},
        {"PrimeiroCAMPOpesquisa", "PEDIDO"},
        {"SegundoCAMPOpesquisa", "RAZ_SOCIAL"},
        {"AUTOselecionarREGISTRO", true},
        {"TABELAsORIGEM", QStringList{"fPedi;oPedido"}},
        {"TABELAsDESTINO", QStringList{"fMUSICAs;oPEDIDO"}},
        {"Parametros", QStringList{"S"}}}},
      {&F::tsCERIMONIA, "QWidget", "tsCERIMONIA", {"pcMUSICAs"}, {{"windowTitle", "     Cerimônia / Discurso     "}}},
      {&F::dsgCERIMONIAL1, "TDigSG", "dsgCERIMONIAL1", {"tsCERIMONIA", 4, 4, 586, 272}, gradeCERIMONIAL("fCerimonia1")},
      {&F::dsgCERIMONIAL2,
       "TDigSG",
       "dsgCERIMONIAL2",
       {"tsCERIMONIA", 4, 280, 586, 272},
       gradeCERIMONIAL("fCerimonia2")},
      {&F::tsINFORMACOEs,
       "QWidget",
       "tsINFORMACOEs",
       {"pcMUSICAs"},
       {{"windowTitle", "     Informações  complementares     "}}},
      {&F::dsgEstiloMUSICAL,
       "TDigSG",
       "dsgEstiloMUSICAL",
       {"tsINFORMACOEs", 4, 4, 586, 330},
       {{"IsUpperCASE", true},
        {"QuantidadeLINHAS", 21},
        {"ExibirNUMEROlinha", true},
        {"ExibirTITULOcoluna", true},
        {"InfoDIGITEcols", QStringList{";EstiloMUSICAL;C;40;0;off;", ";MUSICA;C;254;0;"}},
        {"ClearVALUE", clearESTILOs()},
        {"TabelaDESTINO", "fEstiloMUSICAL"},
        {"TabelaORIGEM", "fEstiloMUSICAL"},
        {"TITULO", "Pista de Dança"}}},
      memo(&F::dmOBSERVACAO, "dmOBSERVACAO", "tsINFORMACOEs", 4, 338, 586, 110,
           "Observações para o DJ;OBSERVACAO;C;254;0;"),
      {&F::csmfDJ,
       "TComboSELECTmf",
       "csmfDJ",
       {"tsINFORMACOEs", 4, 456},
       {{"AutoNAME", false},
        {"TamanhoDIGITE", 60},
        {"CamposGRID",
         QStringList{"nº;NUM_FUNCIONARIO;N;8;0;", "Nome;NOME;C;50;0;", "Fone;FONE;C;23;0;", "Celular;Celular;C;23;0;"}},
        {"InfoDIGITE", "DJ;DJ;C;82;0;"},
        {"ParamPESQUISA", "DJ"},
        {"TabelaPESQUISA", "Select * From fPessoas Where CARGO =:ParamDJ Order BY NOME"}}},
      {&F::EpcaBARRA1,
       "TEpcaBARRA",
       "EpcaBARRA1",
       {},
       {{"AutoCODIGO", true},
        {"AlterarCAMPOsCHAVEs", true},
        {"BOTOES", uint((1u << verSALVAR) | (1u << verEXCLUIR) | (1u << verTopRECORD) | (1u << verLastRECORD) |
                        (1u << verPriorRECORD) | (1u << verNextRECORD) | (1u << verCLEAR) | (1u << verVIDEO) |
                        (1u << verIMPRIMIR) | (1u << verEMAIL))},
        {"TABELAsCADASTRO", tabelas},
        {"TABELAsPESQUISA", tabelas}}},
  };
}

TfrmMUSICAs::TfrmMUSICAs(QWidget* Pai) : QWidget(Pai) {
  // Set before the controls are built, so that they are registered under a name no other live
  // instance has.
  setObjectName(nomeLIVRE());
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  MUSICAs"));
  rRegistrarCLASSEsNEGOCIO();
  // Creates the controls and fills the member pointers. Everything below dereferences them, so
  // nothing that touches a control may move above this call.
  rMontarFORMULARIO(this, rControles());
  // Owned by the form and deleted in its destructor. One report object serves each printout, so
  // the settings made here hold for all of them, while the texts are set anew in rProcessamento.
  RelGRUPO = new TRelGRUPO;
  // The grouped list: landscape A4, frames in the header, spreadsheet style, logo, no
  // totals, the two line columns under "Almoço" and "Jantar".
  RelGRUPO->setCampos({QStringLiteral("Almoço;ALMOCO;C;254;0;"), QStringLiteral("Jantar;Jantar;C;254;0;")});
  RelGRUPO->setQUADROsNOcabecario(true);
  RelGRUPO->setEstiloPLANILHA(true);
  RelGRUPO->setExibirLogoTIPO(true);
  RelGRUPO->setExibirTOTALgeral(false);
  RelGRUPO->setExibirTOTALdaPAGINA(false);
  rPaginaRELATORIO(*RelGRUPO, true, 10, 10, 10, 20);

  // The order number is the field the bar searches by.
  EpcaBARRA1->setPESQdigite1(dPEDIDO);
  // Called when the number typed has no stored programme. True tells the bar that an empty
  // programme was prepared for an existing order; false that there is nothing to show.
  EpcaBARRA1->NaoACHOUm = TIPOfunctionBOOresult(this, [this] { return rProgramacaoNOVA(); });
  // Each grid fills its page through a layout, so it follows the size of the tab; the fields of
  // the data page keep the fixed positions of their declaration.
  for (auto [pagina, grade] : {std::pair<QWidget*, QWidget*>{tsPESQUISA, egEpcaGRID}, {tsPEDIDOs, egPEDIDO}}) {
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(grade);
  }
  auto* l = new QVBoxLayout(tsPRINCIPAL);
  l->setContentsMargins(2, 2, 2, 2);
  l->addWidget(pcDADOs);
  // The orders flagged for a programme; the value goes in before the statement, which
  // opens the grid. A cell typed into it changes the order: the orders' rights too.
  rListaDEpedidos(egPEDIDO);
  egPEDIDO->DBG->ParamORIGEM = ArrayString{QStringLiteral("S")};
  egPEDIDO->setTabelaORIGEM(QStringLiteral("Select * From fPedi Where SelecaoMUSICAL =:PSM Order BY ENTREGA"));
  egEpcaGRID->setEpcaBARRA(EpcaBARRA1);
  egEpcaGRID->rInicializacao();
  egPEDIDO->rInicializacao();

  for (TDigSG* g : {dsgCERIMONIAL1, dsgCERIMONIAL2}) {
    g->SG->rLarguraCOL(QStringLiteral("MOMENTO"), 30);
    g->SG->rLarguraCOL(QStringLiteral("MUSICA"), 50);
  }
  dsgEstiloMUSICAL->SG->rLarguraCOL(QStringLiteral("EstiloMUSICAL"), 24);
  dsgEstiloMUSICAL->SG->rLarguraCOL(QStringLiteral("MUSICA"), 56);
  // Fills the style column for the new form; later clears restore it from the grid's clear values.
  rPreencherESTILOs();

  // The moments follow the celebration chosen: picked from the list, or typed and left
  // with another name than it had. The shorter names met while typing one change nothing.
  dcSELECAO->CB->rAddExecENTER(TIPOprocedureMETHOD(this, [this] { SelecaoANTES = dcSELECAO->CB->currentText(); }));
  // Serves both the pick from the list and the exit from the combo. Picking "Bodas" writes its
  // moments and stores "Bodas" in SelecaoANTES; leaving the combo then finds the same text and
  // stops. Without that, the exit would write the moments a second time over anything edited in
  // between.
  const auto escolhida = [this] {
    const QString selecao = dcSELECAO->CB->currentText();
    // While the bar loads a record the combo's text changes too, and writing then would overwrite
    // the stored moments with the standard ones.
    if (Carregando || selecao == SelecaoANTES) return;
    SelecaoANTES = selecao;
    rSelecaoMUSICAL();
  };
  // The activated signal comes from a choice by the user and not from text set by code, so loading
  // a record does not trigger it.
  connect(dcSELECAO->CB, &QComboBox::activated, this, escolhida);
  dcSELECAO->CB->rAddExecEXIT(TIPOprocedureMETHOD(this, escolhida));
  resize(604, 648);
}

// Both objects belong to the form. Trabalho is still null when nothing was ever printed, and
// deleting null does nothing.
TfrmMUSICAs::~TfrmMUSICAs() {
  delete RelGRUPO;
  delete Trabalho;
}

void TfrmMUSICAs::resizeEvent(QResizeEvent* Evento) {
  QWidget::resizeEvent(Evento);
  // A resize can arrive before the controls exist, so the pointers are tested first.
  if (!pcMUSICAs || !EpcaBARRA1) return;
  // The bar counts for at least 32 pixels. On a form 648 high with a bar of 32, the tabs get 648 -
  // 32 - 4 = 612 and the bar starts at 614, which leaves a gap of 2 above and below it.
  const int barra = std::max(EpcaBARRA1->height(), 32);
  pcMUSICAs->setGeometry(0, 0, width(), std::max(0, height() - barra - 4));
  EpcaBARRA1->move(2, height() - barra - 2);
  EpcaBARRA1->FrameRESIZE();
}

bool TfrmMUSICAs::rProgramacaoNOVA() {
  // The number is taken before the clear further down, which resets the form, and is put back at
  // the end.
  const QString pedido = dPEDIDO->ME->rTexto().trimmed();
  if (!fV1 || rUTILisEMPTY(pedido)) return false;
  TQs q;
  // Looked up before anything is cleared: an unknown order returns here with the form as it was.
  if (!fV1->rQsLOCATE(q, QStringLiteral("fPedi"), QStringLiteral("PEDIDO"), pedido)) return false;
  const QString universal = q.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true).trimmed();
  EpcaBARRA1->rClear();
  rTitulosCERIMONIAL(false);
  // Copies the order's fields into the programme's controls through the orders grid, the way
  // choosing a row there does. An order without an identifier still gets an empty programme with
  // its number.
  if (!universal.isEmpty()) egPEDIDO->rTABELAsTOcontrols(universal);
  dPEDIDO->ME->rSet(pedido);
  return true;
}

void TfrmMUSICAs::rPreencherESTILOs() {
  TSG* sg = dsgEstiloMUSICAL->SG;
  for (qsizetype i = 0; i < EstilosMUSICAIs.size() && sg->RowINI + i <= sg->RowFIM; ++i)
    sg->rSetCELL(sg->RowINI + qint32(i), QStringLiteral("EstiloMUSICAL"), EstilosMUSICAIs[i]);
}

// The captions are more than decoration: rProcessamento reads them back as the headings of the
// ceremony groups, so they must be right before a printout is built.
void TfrmMUSICAs::rTitulosCERIMONIAL(bool Religioso) {
  dsgCERIMONIAL1->setTITULO(Religioso ? TituloRELIGIOSO1 : CerimoniaDISCURSO);
  dsgCERIMONIAL2->setTITULO(Religioso ? TituloRELIGIOSO2 : CerimoniaDISCURSO);
}

QString TfrmMUSICAs::rTituloCERIMONIAL1() const { return dsgCERIMONIAL1->getTITULO(); }
QString TfrmMUSICAs::rTituloCERIMONIAL2() const { return dsgCERIMONIAL2->getTITULO(); }

// Compares the combo's text with the known celebrations. A text that matches none resets the
// captions and empties CONTEUDOs, but leaves both grids as they are.
void TfrmMUSICAs::rSelecaoMUSICAL() {
  rTitulosCERIMONIAL(false);
  const QString selecao = dcSELECAO->CB->currentText();
  CONTEUDOs.clear();
  for (const Celebracao& c : celebracoes()) {
    if (!rUTILigual(selecao, c.Selecao)) continue;
    const bool religioso = c.Selecao == CasamentoRELIGIOSO;
    rTitulosCERIMONIAL(religioso);
    CONTEUDOs = c.Grade1;
    // An empty list clears the grid instead of writing to it. "Empresarial" has two empty lists
    // and clears both grids; "Bodas" writes five moments into the first and clears the second.
    if (c.Grade1.isEmpty())
      dsgCERIMONIAL1->SG->rClear();
    else
      escreverMOMENTOs(dsgCERIMONIAL1->SG, c.Grade1);
    if (c.Grade2.isEmpty())
      dsgCERIMONIAL2->SG->rClear();
    else
      escreverMOMENTOs(dsgCERIMONIAL2->SG, c.Grade2);
    return;
  }
}

void TfrmMUSICAs::rSetCERIMONIAL() {
  // The loaded selection becomes the reference, so entering and leaving the combo without a change
  // does not replace the stored moments.
  SelecaoANTES = dcSELECAO->CB->currentText();
  rTitulosCERIMONIAL(rUTILigual(SelecaoANTES, CasamentoRELIGIOSO));
}

// Songs and texts are read from the tables by the order number in dPEDIDO, so typing not yet saved
// does not appear; the ceremony captions follow the combo on the form. On success RelGRUPO is
// ready for printing, preview or export, and callers must not use it after a false.
bool TfrmMUSICAs::rProcessamento() {
  const QString pedido = dPEDIDO->ME->rTexto().trimmed();
  if (pedido.isEmpty() || !fV1) return false;
  // A list built on reads that failed would lack songs: it is neither printed nor sent.
  const quint64 marca = rMarcaFALHAS();
  // Returns true when a read failed since the mark, and tells the user so, with the reason cut to
  // 300 characters. It is asked after the first read and again at the end.
  const auto naoLIDA = [marca] {
    if (!rFalhouDESDE(marca)) return false;
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  A  LISTA  DE  MUSICAS ..  NADA  FOI  IMPRESSO") +
                 (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
    return true;
  };
  try {
    TQs musicas;
    fV1->rQs(musicas, QStringLiteral("Select * From fMUSICAs Where PEDIDO =:PP"), ArrayString{pedido});
    // The failure test stands first: a failed read warns the user, while an order that simply has
    // no programme returns false without a message.
    if (naoLIDA() || !musicas.rIsOpen() || !musicas.rNotEOF()) return false;
    rSetCERIMONIAL();

    TioTable io;
    io.rInicializacao(QStringLiteral("fMUSICAs"));
    // A reference to the member, so the table that rTmp delivers stays in Trabalho for the next
    // run and for the destructor.
    TTs*& tmp = Trabalho;
    io.rTmp(tmp, ArrayString{QStringLiteral("AGRUPAR_ITENs")});
    if (!tmp) return false;
    tmp->rIniTable(QStringLiteral("oNumREGISTRO"));
    if (!tmp->rIsOpen()) return false;
    // ALMOCO and Jantar serve here as the left and right text columns of every line, not just for
    // lunch and dinner. A dance song goes in as group "Pista de dança", ALMOCO "FUNK" and Jantar
    // the song. The names must match the columns given to RelGRUPO in the constructor.
    const ArrayString campos{QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("ALMOCO"), QStringLiteral("Jantar"),
                             QStringLiteral("PEDIDO")};
    const auto linha = [&](const QString& Grupo, const QString& Coluna1, const QString& Coluna2) {
      tmp->rAppendPOST(campos, {Grupo, Coluna1, Coluna2, pedido});
    };
    const auto valor = [&musicas](const char* Campo) {
      return musicas.rAsString(QString::fromLatin1(Campo), true).trimmed();
    };
    // The five lines of this group are written even when their text is empty, unlike the song
    // lines below.
    const QString grupoDJ = QStringLiteral("DJ - ") + valor("DJ");
    linha(grupoDJ, QStringLiteral("Observações para o DJ"), valor("OBSERVACAO"));
    linha(grupoDJ, QStringLiteral("Recepção"), valor("RECEPCAO"));
    linha(grupoDJ, QStringLiteral("Coquetel"), valor("COQUETEL"));
    linha(grupoDJ, QStringLiteral("Almoço"), valor("ALMOCO"));
    linha(grupoDJ, QStringLiteral("Jantar"), valor("JANTAR"));
    // Adds one line for each song of a detail table, in the order of NumREGISTRO. The table name
    // is joined into the statement, so pass fixed names only; the order number goes in as a
    // parameter.
    const auto linhas = [&](const QString& Tabela, const QString& Coluna, const QString& Grupo) {
      TQs q;
      fV1->rQs(q, QStringLiteral("Select * From ") + Tabela + QStringLiteral(" Where PEDIDO =:PP Order BY NumREGISTRO"),
               ArrayString{pedido});
      for (q.rFirst(); q.rNotEOF(); q.rNext()) {
        const QString musica = q.rAsString(QStringLiteral("MUSICA"), true).trimmed();
        // A moment or style without a song is left out, so the standard moments and the fixed
        // style names do not print as blank lines.
        if (musica.isEmpty()) continue;
        linha(Grupo, q.rAsString(Coluna, true).trimmed(), musica);
      }
    };
    // With the plain captions both grids carry the same heading; with the religious ones they
    // print under two different headings.
    linhas(QStringLiteral("fCerimonia1"), QStringLiteral("MOMENTO"), rTituloCERIMONIAL1());
    linhas(QStringLiteral("fCerimonia2"), QStringLiteral("MOMENTO"), rTituloCERIMONIAL2());
    linhas(QStringLiteral("fEstiloMUSICAL"), QStringLiteral("EstiloMUSICAL"), QStringLiteral("Pista de dança"));
    // The placeholder row of an empty work table and any row without a group go.
    tmp->rDelete(QStringLiteral("AGRUPAR_ITENs"), QString());
    // Read again after the inserts and the delete; the index and the first row are then set, so
    // the report starts from the top in record order.
    rRelerTRABALHO(*tmp);
    tmp->rSetINDEXname(QStringLiteral("oNumREGISTRO"));
    tmp->rFirst();

    const QString cliente = valor("NUM_Cliente");
    QString empresa = QStringLiteral("Cliente ") + cliente + QStringLiteral(" .. ") + valor("RAZ_SOCIAL");
    TQs clientes;
    fV1->rQs(clientes, QStringLiteral("Select * From fCliente Where NUM_CLIENTE =:PC"), ArrayString{cliente});
    // The trade name is added when the client is found; otherwise the heading keeps the number and
    // name stored with the programme.
    if (clientes.rIsOpen() && clientes.rNotEOF())
      empresa += QStringLiteral(" .. ") + clientes.rAsString(QStringLiteral("FANTASIA"), true).trimmed();
    const auto data = [&musicas](const char* Campo) {
      const TDateTime d = musicas.rAsDATE(QString::fromLatin1(Campo));
      // A date value of 1 or less counts as not set and prints as nothing.
      return d > 1 ? rUTILdataEXTENSO(1, d) : QString();
    };
    const QString cabecalho = QStringLiteral("Local do EVENTO ") + valor("LOCALdoEVENTO") +
                              QStringLiteral("  .. Periodo de ") + data("DataINI") + QStringLiteral(" a ") +
                              data("DataFIM") + QStringLiteral(" .. Inicio ") + valor("HoraInicio") +
                              QStringLiteral("  termino ") + valor("HoraFIM");
    // The heading texts go in before rRelatorio, which builds the report; the adjustments to its
    // elements follow after it, each behind a test for null.
    RelGRUPO->EMPRESA = empresa;
    RelGRUPO->DataHORA = QStringLiteral("Lista  de  Escolha  de  Musicas .. ") + valor("SELECAO") +
                         QStringLiteral(" .. ") + rUTILdataEXTENSO(4, DataSYS);
    RelGRUPO->rRelatorio(*tmp, ArrayString{cabecalho}, ArrayString{}, false);
    // The preview and the PDF carry the document's title rather than the first header line.
    RelGRUPO->qrQuickREP.Titulo = QStringLiteral("Lista  de  Escolha  de  Musicas .. Pedido ") + pedido;
    if (TElementoRELATORIO* g = RelGRUPO->Grupos.qrdbAGRUPAR_ITENs) g->Top = 1;
    if (RelGRUPO->qrgGRUPO) RelGRUPO->qrgGRUPO->Altura = 19;
    if (RelGRUPO->qrbCABECcorpo) RelGRUPO->qrbCABECcorpo->Habilitado = false;
    // Covers the reads of the detail tables and of the client: if one of them failed, the finished
    // report is rejected.
    return !naoLIDA();
  } catch (...) {
    // An exception from any step ends as a plain false, so the callers neither print nor send and
    // need no handling of their own.
    return false;
  }
}

void TfrmMUSICAs::rImpressora() {
  if (rProcessamento()) rPrintFRAME(*RelGRUPO);
}

void TfrmMUSICAs::rVideo() {
  if (rProcessamento()) rPreviewFRAME(*RelGRUPO);
}

QString TfrmMUSICAs::rEmailDJ(const QString& DJ) {
  // The part before the first space. A value that starts with a name, such as "JOÃO", is not a
  // number and gives an empty result before any query runs.
  const QString numero = DJ.trimmed().section(QLatin1Char(' '), 0, 0);
  if (numero.isEmpty() || !fV1) return {};
  bool ok = false;
  numero.toLongLong(&ok);
  if (!ok) return {};
  TQs q;
  fV1->rQs(q, QStringLiteral("Select * From fPessoas Where NUM_FUNCIONARIO =:PN"), ArrayString{numero});
  if (!q.rIsOpen() || !q.rNotEOF()) return {};
  // The memo's lines: kept with line breaks or with the three no-break spaces.
  const QString memo = q.rAsString(QStringLiteral("Email"), true);
  const QString separador(3, QChar(0x00A0));
  // The two-character line break comes first in the pattern, so it is taken as one break and not
  // as two.
  for (QString l : memo.split(QRegularExpression(QStringLiteral("\r\n|\n|\r|") + separador))) {
    l = l.trimmed();
    if (!l.isEmpty()) return l;
  }
  return {};
}

void TfrmMUSICAs::rEnviarEMAIL() {
  // The report is built before the folder is touched, so a programme that cannot be read leaves
  // the earlier exports in place.
  if (!rProcessamento()) return;
  const QString pasta = QDir(DirSYS).filePath(QStringLiteral("EMAILs"));
  QDir().mkpath(pasta);
  // Removes the earlier exports, so the conversion below, which works by mask, meets the pictures
  // of this run alone.
  for (const char* mascara : {"Musicas*.JPG", "Musicas*.PDF", "Musicas*.WMF"})
    rUTILapagarMASCARA(pasta, QString::fromLatin1(mascara), true);
  // The order number is typed text: it names a file in the folder, never a path.
  QString numero = dPEDIDO->ME->rTexto().trimmed();
  // An order "A/12" gives the file name "Musicas-A_12".
  numero.replace(QRegularExpression(QStringLiteral("[/\\\\:]")), QStringLiteral("_"));
  const QString nome = QStringLiteral("Musicas-") + numero;
  const QString base = QDir(pasta).filePath(nome);
  if (!RelGRUPO->rEnviarEMAIL(base)) return;
  // The exported picture is turned into a JPG, the form in which it is attached; the PDF goes
  // along as exported.
  rUTILwmfTOjpg(pasta, QStringLiteral("Musicas*.WMF"), base + QStringLiteral(".WMF"));
  rShowDadosEMAIL(nome, rEmailDJ(csmfDJ->rAsString()), base + QStringLiteral(".JPG"), base + QStringLiteral(".PDF"));
}

// ---------------------------------------------------------------------------

void TfrmMUSICAs::closeEvent(QCloseEvent* Evento) {
  // When rFecharFORMULARIO declines, the event is ignored and the form stays open with its typing.
  if (!rFecharFORMULARIO(this)) {
    Evento->ignore();
    return;
  }
  QWidget::closeEvent(Evento);
}

void rCriarMUSICAs(QPointer<TfrmMUSICAs>& Instancia) {
  if (Instancia) return;
  auto* f = new TfrmMUSICAs;
  // Stored at once, so the caller's pointer is set before the steps below run.
  Instancia = f;
  NegociosESTADO.JanelasCADASTROs << f;
  // Docked in a host's page, it still needs the rights of its own option.
  rRegistroDAopcao(f, QStringLiteral("rShowMUSICAs"));
  f->move(rUTILcantoNATELA(f), rUTILtopoNATELA(f));
  TEpcaBARRA* b = f->EpcaBARRA1;
  b->EnviarEMAILm = TIPOprocedureMETHOD(f, [f] { f->rEnviarEMAIL(); });
  // The flag is raised for the whole time the bar loads, and lowered before the captions are set
  // from the loaded selection.
  b->EnterPESQm = TIPOprocedureMETHOD(f, [f] { f->Carregando = true; });
  b->ExitPESQm = TIPOprocedureMETHOD(f, [f] {
    f->Carregando = false;
    f->rSetCERIMONIAL();
  });
  b->RelPRINTm = TIPOprocedureMETHOD(f, [f] { f->rImpressora(); });
  b->RelVIDEOm = TIPOprocedureMETHOD(f, [f] { f->rVideo(); });
  // Comes after the hooks are bound, so the form starts empty with the bar fully connected.
  b->rClear();
}

void rShowMUSICAs() {
  rCriarMUSICAs(frmMUSICAs);
  TfrmMUSICAs* f = frmMUSICAs;
  // An instance sitting in a host's page is taken out and made a window of its own again.
  if (f->parentWidget()) f->setParent(nullptr, Qt::Window);
  f->resize(604, 648);
  f->move(70, f->y());
  // The focus goes to the client number if it would show with the form, otherwise to the order
  // number. The client number is declared hidden, so the order number is the usual case.
  rMostrarCADASTRO(f, f->sdNUM_CLIENTE->isVisibleTo(f) ? static_cast<QWidget*>(f->sdNUM_CLIENTE) : f->dPEDIDO);
}

void rDockMUSICAs(QPointer<TfrmMUSICAs>& Instancia, QWidget* Pagina) {
  if (!Pagina) return;
  if (!Instancia) {
    rCriarMUSICAs(Instancia);
    // A new form is parked just right of the primary screen until it gets its parent: on a screen
    // 1920 wide, at x = 1929.
    if (QScreen* s = QGuiApplication::primaryScreen()) Instancia->move(s->geometry().width() + 9, Instancia->y());
  }
  TfrmMUSICAs* f = Instancia;
  // A form already in this page is simply shown again. Otherwise it changes parent, which hides a
  // widget in Qt, so the show at the end is needed in both cases.
  if (f->parentWidget() != Pagina) {
    f->setParent(Pagina, Qt::Widget);
    auto* l = qobject_cast<QVBoxLayout*>(Pagina->layout());
    // A layout is made for a page that has none; an existing vertical one is reused, and the
    // stretch of 1 lets the form take the free space.
    if (!l && !Pagina->layout()) {
      l = new QVBoxLayout(Pagina);
      l->setContentsMargins(0, 0, 0, 0);
    }
    if (l) l->addWidget(f, 1);
  }
  f->show();
}

bool rCarregarMUSICAs(TfrmMUSICAs* Form, const QString& PEDIDO) {
  if (!Form) return false;
  // The page never keeps the programme of the order loaded before, which a save would
  // store again.
  Form->EpcaBARRA1->rClear();
  Form->rTitulosCERIMONIAL(false);
  // Tested after the clear, so an empty order number also leaves a clear form rather than the
  // previous programme.
  if (!fV1 || PEDIDO.trimmed().isEmpty()) return false;
  TQs q;
  fV1->rQs(q, QStringLiteral("Select * From fMUSICAs Where PEDIDO =:PP"), ArrayString{PEDIDO.trimmed()});
  if (!q.rIsOpen() || !q.rNotEOF()) return false;
  // The bar loads by the identifier and record number of the row found, and its own result is
  // passed on to the caller.
  return Form->EpcaBARRA1->rTABELAsTOcontrols(q.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true),
                                              q.rAsString(QStringLiteral("NumREGISTRO"), true));
}
