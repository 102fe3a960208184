/*
 * Builds a frame that splits a document's total into instalments and keeps them in a grid. The
 * payment term becomes day counts, the day counts and a start date become due dates, and the total
 * becomes one value per row. Leaving the grid, the term or the start date, and the calculate and
 * clear buttons, lead to rCAMPOsCALCULADOs, which reads the host form's controls and the shared
 * totals entry, fills the rows and writes derived totals back to that entry. The save button takes
 * a separate path: it rewrites stored instalments in place, and only when their count equals that
 * of the filled rows. The remaining methods show or hide the panels of totals and open a sub-items
 * form beside the grid; which panels are hidden also decides which total is split.
 */
#include "business/grades/tdigreceberpagar.h"

#include "business/comum/lognegocios.h"
#include "app/dependentes.h"
#include "app/fv1.h"
#include "business/grades/tfrmsubpagarreceber.h"
#include "core/arquivos/inifiles.h"
#include "core/catalogo/catalogo.h"
#include "core/datas/datemath.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "core/texto/sqltext.h"
#include "core/texto/texttools.h"
#include "data/conexoes.h"
#include "data/estado.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/combos/tsimnao.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tsoftdigite.h"
#include "ui/caixas/boxes.h"
#include "ui/controles/registrocontroles.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QToolButton>

#include <cmath>

namespace {

// A cell of days holds a day when it holds a number, 0 included.
bool temDIA(const QString& Dias) {
  // One digit anywhere is enough: "-5" passes, while "D.D" and an empty cell do not.
  for (QChar c : Dias)
    if (c.isDigit()) return true;
  return false;
}

// A row is an instalment when it has days or a due date: a down payment on the start
// date counts like the later ones, although the grid shows its 0 days as an empty cell.
bool parcelaNA(TSG* SG, qint32 Linha) {
  // rCAMPOsCALCULADOs gathers the rows with this test and later hands out the values by position
  // with the same test, so both passes must go on agreeing on what an instalment is.
  return temDIA(SG->rGetCELL(Linha, QStringLiteral("DIAS"))) ||
         rUTILnotEMPTY(SG->rGetCELL(Linha, QStringLiteral("VENCIMENTO")));
}

// Appended in rLerLISTAs to the terms of the INI file. Entries with a comma are split into day
// counts and "A VISTA" has a branch of its own; "OUTROs" has neither, so it is accepted as a term
// but rewrites no row.
const QStringList PrazosPADRAO{"A VISTA",
                               "OUTROs",
                               "28, 35, 42, 49, 56, 63, 70, D.D",
                               "28, 35, 42, 49, 56, 63, D.D",
                               "28, 35, 42, 49, 56, D.D",
                               "30, 60, 90, 120, D.D",
                               "28, 35, 42, 49, D.D",
                               "28, 35, 42, D.D",
                               "42, 56, 70, D.D",
                               "30, 60, 90, D.D",
                               "30, 45, 60, D.D",
                               "21, 28, 35, D.D",
                               "7, 14, 21, D.D",
                               "42, 70, D.D",
                               "30, 60, D.D",
                               "28, 35, D.D",
                               "70, D.D",
                               "63, D.D",
                               "60, D.D",
                               "56, D.D",
                               "49, D.D",
                               "42, D.D",
                               "35, D.D",
                               "30, D.D",
                               "28, D.D",
                               "21, D.D",
                               "15, D.D",
                               "14, D.D",
                               "7, D.D",
                               "0, D.D"};
const QStringList FormasPADRAO{"BOLETO",
                               "CHEQUE",
                               "OUTROS",
                               "DINHEIRO",
                               "CARTAO  DE  DEBITO",
                               "CARTAO  DE  CREDITO",
                               "DEPOSITO  EM  CONTA",
                               "PAGSEGURO",
                               "PAYPAL",
                               "MERCADO LIVRE"};

const QString MenSOMA = QStringLiteral("A  SOMA  DAS  PARCELAS  É  DIFERENTE  DO  VALOR  TOTAL .. VERIFIQUE");
const QString MenINCOMPLETOS = QStringLiteral("DADOS  INCOMPLETOS .. exemplo  nº da NOTA  ou  PEDIDO  ou  orçamento");
const QString MenQUANTIDADE = QStringLiteral("A  QUANTIDADE  DE  PARCELAs  NÃO  PODE  SER  ALTERADA");
const QString MenPRAZO = QStringLiteral(
    "PRAZO  DE  PAGAMENTO  INVÁLIDO .. %1 .. digite  os  DIAS  separados  por  vírgula ( exemplo  28, 35, 42, D.D )  "
    "ou  A VISTA,  ou  escolha  um  prazo  da  lista");
const QString MenSALVA = QStringLiteral("A  LISTA  ABAIXO ( planilha )  FOI  SALVA  COM  SUCESSO");
const QString MenCONFIRMA = QStringLiteral(
    "ESSA  OPÇÃO  SALVA  APENAS  OS  ITENS  DA  LISTA  ABAIXO ( planilha ) .. CONFIRMA  OS  DADOS  DIGITADOS ???");

// Width in pixels of each totals panel. Entries, captions and edits are cut from it (108, 102 and
// 98), and rSubPAGreceber restores it when the sub-items close.
constexpr int LarguraVALORES = 116;

// The text trimmed, with every run of blanks made one blank.
QString simplificado(const QString& Texto) { return Texto.simplified(); }

// Reads PREFIXO1, PREFIXO2 ... of the section until an empty value or key 988; each
// value upper-cased. A missing file gives nothing.
QStringList lerLISTA(const QString& Arquivo, const QString& Secao, const QString& Prefixo) {
  QStringList lista;
  if (!QFile::exists(Arquivo)) return lista;
  for (int i = 1; i <= 988; ++i) {
    QString valor;
    rUTILlerINI(Arquivo, Secao, Prefixo + QString::number(i), valor);
    // A gap ends the list: with PRAZO1 and PRAZO3 filled and PRAZO2 empty, only PRAZO1 comes back.
    if (valor.trimmed().isEmpty()) break;
    lista << rUTILmaiusculo(valor);
  }
  return lista;
}

// The text is decoded as UTF-8 so that accented captions, such as the one of the import tax,
// survive the trip from a plain literal.
PropriedadesCONTROLE total(const char* Info) { return {{"InfoDIGITE", QString::fromUtf8(Info)}}; }

PropriedadesCONTROLE botao(const char* Dica, const char* Texto) {
  return {{"toolTip", QString::fromUtf8(Dica)}, {"text", QString::fromUtf8(Texto)}};
}

}  // namespace

// The table rMontarFORMULARIO builds the frame from: the member to fill, the class, the object
// name, the parent with its position, and the properties. Parents are referred to by object name,
// and each one stands in the list before its children.
FormularioDECLARADO TDigRECEBERpagar::rControles() {
  using F = TDigRECEBERpagar;
  return {
      {&F::pPrazoPAGAMENTO, "QFrame", "pPrazoPAGAMENTO", {}, {}},
      {&F::sdPRAZO_DE_PAGAMENTO,
       "TSoftDIGITE",
       "sdPRAZO_DE_PAGAMENTO",
       {"pPrazoPAGAMENTO", 2, 2},
       {{"InfoDIGITE", "Prazo de pagamento;PRAZO_DE_PAGAMENTO;C;50;0;"},
        {"CamposGRID", QStringList{"Prazo  de  PAGAMENTO;PRAZO_DE_PAGAMENTO;C;40;0;"}},
        {"TIPOdaCONSULTA", int(GRIDstring)}}},
      {&F::sdFORMA_DE_PAGAMENTO,
       "TSoftDIGITE",
       "sdFORMA_DE_PAGAMENTO",
       {"pPrazoPAGAMENTO", 300, 2},
       {{"InfoDIGITE", "Forma  de  PAGAMENTO;FORMA_DE_PAGAMENTO;C;90;0;"},
        {"CamposGRID", QStringList{"Forma  de  PAGAMENTO;FORMA_DE_PAGAMENTO;C;37;0;"}},
        {"TIPOdaCONSULTA", int(GRIDstring)},
        {"TamanhoDIGITE", 30}}},
      {&F::ddApartirDE,
       "TDigDATA",
       "ddApartirDE",
       {"pPrazoPAGAMENTO", 2, 60},
       {{"InfoDIGITE", "A  partir  de;ApartirDE;D;8;0"}}},
      {&F::sbCLEAR,
       "QToolButton",
       "sbCLEAR",
       {"pPrazoPAGAMENTO", 120, 76, 24, 22},
       botao("Limpa  a  linha  atual", "L")},
      {&F::sbCALCULAR,
       "QToolButton",
       "sbCALCULAR",
       {"pPrazoPAGAMENTO", 146, 76, 24, 22},
       botao("Calcular  parcelas .. impostos .. etc", "=")},
      {&F::sbSAVE,
       "QToolButton",
       "sbSAVE",
       {"pPrazoPAGAMENTO", 172, 76, 24, 22},
       botao("Salvar  a  lista  ATUAL", "S")},
      {&F::sbSubPAGARreceber,
       "QToolButton",
       "sbSubPAGARreceber",
       {"pPrazoPAGAMENTO", 198, 76, 24, 22},
       botao("Cadastrar  sub-itens( detalhamento ) da  parcela", "+")},
      {&F::pMEIO, "QFrame", "pMEIO", {}, {}},
      {&F::pSUBcontas, "QFrame", "pSUBcontas", {"pMEIO"}, {}},
      {&F::sgPAGARreceber, "TSG", "sgPAGARreceber", {"pMEIO"}, {}},
      {&F::pVALOREs3, "QFrame", "pVALOREs3", {"pMEIO"}, {}},
      {&F::dDescontoPdois, "TDigite", "dDescontoPdois", {"pVALOREs3", 4, 4}, total("Desconto %;DescontoP;N;12;2;")},
      {&F::dDESCONTOdois, "TDigite", "dDESCONTOdois", {"pVALOREs3", 4, 48}, total("Desconto;DESCONTO;N;12;2;")},
      {&F::dBASE_ICMS_SUBSdois,
       "TDigite",
       "dBASE_ICMS_SUBSdois",
       {"pVALOREs3", 4, 92},
       total("Base icms SUBS;BASE_ICMS_SUBS;N;12;2;")},
      {&F::dTOTAL_DO_ICMS_SUBSdois,
       "TDigite",
       "dTOTAL_DO_ICMS_SUBSdois",
       {"pVALOREs3", 4, 136},
       total("Total  ICMS subs;TOTAL_DO_ICMS_SUBS;N;12;2;")},
      {&F::dOUTRAs_DESPESAsdois,
       "TDigite",
       "dOUTRAs_DESPESAsdois",
       {"pVALOREs3", 4, 180},
       total("Outras  despesas;OUTRAs_DESPESAs;N;12;2;")},
      {&F::pVALOREs4, "QFrame", "pVALOREs4", {"pMEIO"}, {}},
      {&F::dDescontoPtres, "TDigite", "dDescontoPtres", {"pVALOREs4", 4, 4}, total("Desconto %;DescontoP;N;12;2;")},
      {&F::dDESCONTOtres, "TDigite", "dDESCONTOtres", {"pVALOREs4", 4, 48}, total("Desconto;DESCONTO;N;12;2;")},
      {&F::pDigitarVALOREs, "QFrame", "pDigitarVALOREs", {"pVALOREs4", 2, 96, 112, 40}, {}},
      {&F::snsDigitarVALORes,
       "QCheckBox",
       "snsDigitarVALORes",
       {"pDigitarVALOREs", 2, 2, 110, 18},
       {{"text", "Digitar  valores"}}},
      {&F::lPARCELAs, "QLabel", "lPARCELAs", {"pDigitarVALOREs", 20, 20, 90, 16}, {{"text", "das  parcelas"}}},
      {&F::pVALOREs, "QFrame", "pVALOREs", {"pMEIO"}, {}},
      {&F::dALIQ_ISS, "TDigite", "dALIQ_ISS", {"pVALOREs", 4, 4}, total("Aliq. do  ISS;ALIQ_ISS;N;12;2;")},
      {&F::dTOTAL_DO_ISS,
       "TDigite",
       "dTOTAL_DO_ISS",
       {"pVALOREs", 4, 58},
       total("Total  do  ISS;TOTAL_DO_ISS;N;12;2;")},
      {&F::dTOTAL_DA_NOTA,
       "TDigite",
       "dTOTAL_DA_NOTA",
       {"pVALOREs", 4, 112},
       total("Total  da  NOTA;TOTAL_DA_NOTA;N;12;2;")},
      {&F::dTOTAL_DO_IPI,
       "TDigite",
       "dTOTAL_DO_IPI",
       {"pVALOREs", 4, 166},
       total("Total  do  IPI;TOTAL_DO_IPI;N;12;2;")},
      {&F::dTOTAL_DO_ICMS,
       "TDigite",
       "dTOTAL_DO_ICMS",
       {"pVALOREs", 4, 220},
       total("Total  do  ICMS;TOTAL_DO_ICMS;N;12;2;")},
      {&F::dBASE_ICMS, "TDigite", "dBASE_ICMS", {"pVALOREs", 4, 274}, total("Base  do  ICMS;BASE_ICMS;N;12;2;")},
      {&F::dTOTAL_DO_ICMS_SUBS,
       "TDigite",
       "dTOTAL_DO_ICMS_SUBS",
       {"pVALOREs", 4, 328},
       total("Total  ICMS subs;TOTAL_DO_ICMS_SUBS;N;12;2;")},
      {&F::dBASE_ICMS_SUBS,
       "TDigite",
       "dBASE_ICMS_SUBS",
       {"pVALOREs", 4, 382},
       total("Base icms SUBS;BASE_ICMS_SUBS;N;12;2;")},
      {&F::pVALOREs2, "QFrame", "pVALOREs2", {}, {}},
      {&F::dTotalIMPOSTOimportaII,
       "TDigite",
       "dTotalIMPOSTOimportaII",
       {"pVALOREs2", 4, 4},
       total("Total  imposto  importação II;TotalIMPOSTOimportaII;n;14;2;")},
      {&F::dTOTALdespesaADUANEIRA,
       "TDigite",
       "dTOTALdespesaADUANEIRA",
       {"pVALOREs2", 220, 4},
       total("Total  despesas  aduaneiras;TOTALdespesaADUANEIRA;N;14;2;")},
      {&F::pFormaPAGAMENTO, "QFrame", "pFormaPAGAMENTO", {}, {}},
      {&F::pOPCOESpagREC, "QFrame", "pOPCOESpagREC", {}, {}},
      {&F::snDigitarVALORes,
       "TSIMouNAOnew",
       "snDigitarVALORes",
       {"pOPCOESpagREC", 4, 4},
       {{"InfoDIGITE", "das  parcelas;DigitarVALORes;C;1;0;"}, {"TITULO", "Digitar  valores"}, {"ClearVALUE", "N"}}},
  };
}

TDigRECEBERpagar::TDigRECEBERpagar(QWidget* AOwner) : TDigSGbase(AOwner) {
  // Has to come first: the member pointers used in the rest of the constructor are the ones named
  // in this table.
  rMontarFORMULARIO(this, rControles());
  SG = sgPAGARreceber;
  // Rates the totals and the instalments are worked out from: from 0 to 100.
  SG->CamposPERCENTUAIs = QStringLiteral("TAXAs");
  for (TDigite* d : {dALIQ_ISS, dDescontoPdois, dDescontoPtres}) d->ME->Percentual = true;
  SG->verticalHeader()->setDefaultSectionSize(18);
  SG->horizontalHeader()->setDefaultSectionSize(18);

  // The frame: terms on top, the grid's row in the middle, the option panels below.
  auto* borda = new QVBoxLayout(this);
  borda->setContentsMargins(0, 0, 0, 0);
  borda->setSpacing(0);
  borda->addWidget(pPrazoPAGAMENTO);
  // The only item with a stretch at this level, so the grid's row takes the height that the other
  // panels leave.
  borda->addWidget(pMEIO, 1);
  borda->addWidget(pVALOREs2);
  borda->addWidget(pFormaPAGAMENTO);
  borda->addWidget(pOPCOESpagREC);
  pPrazoPAGAMENTO->setFixedHeight(104);
  // Closed by height, not by hide(): setNotaIMPORTACAO opens this panel just by giving it 68
  // pixels, and setExibirOPCOES treats pOPCOESpagREC in the same way.
  pVALOREs2->setFixedHeight(0);
  pFormaPAGAMENTO->hide();
  pOPCOESpagREC->setFixedHeight(0);
  auto* meio = new QHBoxLayout(pMEIO);
  meio->setContentsMargins(0, 0, 0, 0);
  meio->setSpacing(0);
  meio->addWidget(pSUBcontas);
  meio->addWidget(SG, 1);
  meio->addWidget(pVALOREs3);
  meio->addWidget(pVALOREs4);
  meio->addWidget(pVALOREs);
  // Zero width keeps the sub-items panel closed inside the row; rSubPAGreceber opens it by lifting
  // this limit.
  pSUBcontas->setFixedWidth(0);
  for (QFrame* p : {pVALOREs, pVALOREs3, pVALOREs4}) p->setFixedWidth(LarguraVALORES);
  // The totals fit their panel's width.
  for (TDigite* d : pMEIO->findChildren<TDigite*>()) {
    // findChildren searches recursively, so the entries inside the three totals panels are reached
    // although they are not direct children of pMEIO.
    d->setFixedWidth(LarguraVALORES - 8);
    d->Label_ME->setFixedWidth(LarguraVALORES - 14);
    d->ME->setFixedWidth(LarguraVALORES - 18);
  }
  SG->setMinimumWidth(1);
  // The hidden state is read later as data: rCAMPOsCALCULADOs picks the total to split by which
  // panel is not hidden, and rClearLOCAL empties the entries of hidden panels.
  pVALOREs3->hide();
  pVALOREs4->hide();
  pDigitarVALOREs->hide();
  for (QToolButton* b : findChildren<QToolButton*>()) b->setAutoRaise(true);

  // 1. dALIQ_ISS starts empty.
  dALIQ_ISS->ME->rClear();

  // 2. The grid's hooks.
  SG->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rCAMPOsCALCULADOs(); }));
  SG->rAddExecCLEAR(TIPOprocedureMETHOD(this, [this] { rClearLOCAL(); }));
  // Goes through rCALCULAR and not straight to the recalculation, so that the host's callbacks run
  // first and a cell selected during a run does not start another one inside it.
  SG->SelectCELL = TIPOprocedureMETHOD(this, [this] { rCALCULAR(); });
  SG->rAddExecDBLclick(TIPOprocedureMETHOD(this, [this] { rSetSUBpagarRECEBER(); }));
  // Notes the days standing in the grid; rSetFORMAsemFOCUS later prefers them to the days written
  // in the term.
  SG->ExitSETsg = TIPOprocedureMETHOD(this, [this] { rDIAsFromTABLE(); });

  // 3. The list's save button; the sub-items button waits for a table.
  sbSAVE->show();
  sbSAVE->setEnabled(true);
  sbSubPAGARreceber->hide();
  sbSubPAGARreceber->setEnabled(false);

  // 4. The payment lists.
  rLerLISTAs();

  // 5. The term's two-line caption and its hooks.
  sdPRAZO_DE_PAGAMENTO->rLABEL_2(QStringLiteral("Prazo de pagamento"),
                                 QStringLiteral("( selecione depois ALTERE na coluna dias )"));
  sdPRAZO_DE_PAGAMENTO->ExecEXITselect =
      TIPOprocedureMETHOD(this, [this] { rClickFORMA(sdPRAZO_DE_PAGAMENTO->ME->rTexto()); });
  // Leaving the term has two effects by two routes: this filter rewrites the rows from it, and the
  // exit hook below judges whether its text can be read.
  sdPRAZO_DE_PAGAMENTO->ME->installEventFilter(this);
  sdPRAZO_DE_PAGAMENTO->ME->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rExitPRAZO(); }));
  ddApartirDE->ME->installEventFilter(this);
  snDigitarVALORes->ME->installEventFilter(this);
  snsDigitarVALORes->setChecked(false);

  connect(sbCALCULAR, &QToolButton::clicked, this, &TDigRECEBERpagar::sbCALCULARClick);
  connect(sbCLEAR, &QToolButton::clicked, this, &TDigRECEBERpagar::sbCLEARClick);
  connect(sbSAVE, &QToolButton::clicked, this, &TDigRECEBERpagar::sbSAVEClick);
  connect(sbSubPAGARreceber, &QToolButton::clicked, this, &TDigRECEBERpagar::sbSubPAGARreceberClick);
  // The controls table lists the ISS entries like the others, so they are put out of sight here
  // until the property asks for them.
  setISS(false);
}

TDigRECEBERpagar::~TDigRECEBERpagar() = default;

// Terms and forms from the INI files come before the built-in ones, and a term present in both
// stands twice in ListaPRAZOs. That list is also what rPrazoLEGIVEL accepts, so a term added to
// the file is valid even when it is not a list of days.
void TDigRECEBERpagar::rLerLISTAs() {
  ListaPRAZOs =
      lerLISTA(DirTRABsys + QStringLiteral("PrazoPAGs.INI"), QStringLiteral("PRAZOSPAGS"), QStringLiteral("PRAZO")) +
      PrazosPADRAO;
  ListaFORMAs =
      lerLISTA(DirTRABsys + QStringLiteral("FormaPAGs.INI"), QStringLiteral("FORMASPAGS"), QStringLiteral("FORMA")) +
      FormasPADRAO;
  sdPRAZO_DE_PAGAMENTO->setClearVALUEsg(ListaPRAZOs);
  sdFORMA_DE_PAGAMENTO->setClearVALUEsg(ListaFORMAs);
}

// ---------------------------------------------------------------------------
// Host form and totals

QString TDigRECEBERpagar::rFORMULARIO() const {
  // window() gives the frame itself while it has no parent. The empty name returned then tells the
  // lookups that there is no host form yet, which is why they are tried again later.
  const QWidget* f = window();
  return f && f != this ? f->objectName() : QString();
}

// The index is looked up again on each call until it is found, then kept in NumTDI. The pointer
// leads into the shared list, so it should be used at once and not stored, and callers must be
// ready for null when the host has no totals entry.
RegTOTAL_DOS_ITENS* TDigRECEBERpagar::rTOTAL() {
  if (NumTDI < 0) NumTDI = rUTILindexTOTAL(rFORMULARIO());
  if (NumTDI < 0 || NumTDI >= TotalITENsSYS.size()) return nullptr;
  return &TotalITENsSYS[NumTDI];
}

// Gives null for a blank name or a field not found on the host form. Callers test for that: a host
// without VALOR_DO_FRETE, for instance, simply adds nothing to the total.
TME* TDigRECEBERpagar::rControleDOcampo(const QString& Campo) const {
  if (Campo.trimmed().isEmpty()) return nullptr;
  const qint32 i = rUTILindexCONTROLE(rFORMULARIO(), Campo);
  if (i < 0 || i >= RICsys.size()) return nullptr;
  return RICsys[i].Mask_Edit.como<TME>();
}

// Runs the control's exit step before reading, so the number is the one left after that step. A
// null control counts as 0, which lets sums skip missing fields.
double TDigRECEBERpagar::rValorDE(TME* Controle) const {
  if (!Controle) return 0;
  Controle->rExit();
  return rUTILstrToFLOAT(Controle->rTexto());
}

QString TDigRECEBERpagar::rPrazoTEXTO() const { return simplificado(sdPRAZO_DE_PAGAMENTO->ME->rTexto()); }

// An empty term is accepted, then whatever ListaPRAZOs holds, ignoring case and runs of blanks,
// then a list of whole numbers. "28, 35, D.D" passes; "D.D" alone fails because it may only follow
// a number, "28,,35" fails on the empty piece and "28, 3x" on the letter. A lone "30" passes here,
// yet the methods that fill the rows ignore a term without a comma.
bool TDigRECEBERpagar::rPrazoLEGIVEL() const {
  const QString prazo = rPrazoTEXTO();
  if (prazo.isEmpty()) return true;
  for (const QString& l : ListaPRAZOs)
    if (simplificado(l).compare(prazo, Qt::CaseInsensitive) == 0) return true;
  // Whole days separated by commas, "D.D" closing the list.
  const QStringList pecas = prazo.split(QLatin1Char(','));
  for (qsizetype i = 0; i < pecas.size(); ++i) {
    const QString p = pecas[i].trimmed();
    if (i > 0 && i == pecas.size() - 1 && p.compare(QStringLiteral("D.D"), Qt::CaseInsensitive) == 0) continue;
    if (p.isEmpty()) return false;
    for (QChar c : p)
      if (!c.isDigit()) return false;
  }
  return true;
}

void TDigRECEBERpagar::rExitPRAZO() {
  if (rPrazoLEGIVEL()) {
    // Forgetting the refused text lets the same wrong term be told again if it is typed after a
    // good one.
    PrazoRECUSADO.clear();
    return;
  }
  // Said once for the same text, so that the user may still leave or close the form;
  // the save keeps refusing it.
  ExitOKsys = false;
  const QString prazo = rPrazoTEXTO();
  if (prazo == PrazoRECUSADO) return;
  // Stored before the message opens: an exit raised while it is open finds the same text and
  // returns without a second message.
  PrazoRECUSADO = prazo;
  rMenSmallAVISO(MenPRAZO.arg(prazo));
  sdPRAZO_DE_PAGAMENTO->ME->setFocus(Qt::OtherFocusReason);
}

// Either control is enough. When true, the values typed in the rows are kept and the total is not
// split over them, unless they add up to nothing.
bool TDigRECEBERpagar::rDigitandoVALORES() const {
  return snsDigitarVALORes->isChecked() || snDigitarVALORes->ME->rTexto().trimmed() == QStringLiteral("S");
}

// ---------------------------------------------------------------------------
// Layout

void TDigRECEBERpagar::resizeEvent(QResizeEvent* Evento) {
  TDigSGbase::resizeEvent(Evento);
  pPrazoPAGAMENTOResize();
}

// Besides the widths, this finds the grid's column positions and two host controls, so
// rCAMPOsCALCULADOs and rCriarSUB also call it as a refresh. IsRESIZE marks the lookups as done;
// clearing it makes the next call repeat them.
void TDigRECEBERpagar::pPrazoPAGAMENTOResize() {
  const int largura = pPrazoPAGAMENTO->width();
  const int esquerda = sdPRAZO_DE_PAGAMENTO->x();
  if (ExibirFP == ExibirTOP) {
    const int forma = sdFORMA_DE_PAGAMENTO->width();
    // With the panel 800 wide, sdFORMA_DE_PAGAMENTO 300 wide and the term at x 2, the term gets
    // 800 - 300 - 2 - 21 = 477 and the other moves to x 488, which leaves 9 pixels between them.
    // The lower limit of 120 keeps the term usable in a narrow window.
    sdPRAZO_DE_PAGAMENTO->resize(std::max(120, largura - forma - esquerda - 21), sdPRAZO_DE_PAGAMENTO->height());
    sdFORMA_DE_PAGAMENTO->move(std::max(0, largura - forma - 12), sdFORMA_DE_PAGAMENTO->y());
    sdFORMA_DE_PAGAMENTO->show();
  } else {
    sdPRAZO_DE_PAGAMENTO->resize(std::max(120, largura - esquerda - 21), sdPRAZO_DE_PAGAMENTO->height());
    // With ExibirBOTTOM the control is left alone here, since setExibirFORMA has already moved it
    // to a panel of its own.
    if (ExibirFP == NaoEXIBIR) sdFORMA_DE_PAGAMENTO->hide();
  }
  // Called for its side effect only: it fills NumTDI once the host form can be found.
  if (NumTDI < 0) rTOTAL();
  if (!IsRESIZE) {
    IsRESIZE = true;
    PosDIAS = SG->rNumCOL(QStringLiteral("DIAS"));
    PosVALOR = SG->rNumCOL(QStringLiteral("VALOR"));
    PosPARCELA = SG->rNumCOL(QStringLiteral("PARCELA"));
    PosVENCIMENTO = SG->rNumCOL(QStringLiteral("VENCIMENTO"));
    PosVALORparcela = SG->rNumCOL(QStringLiteral("ValorPARCELA"));
    FreteRIC = rControleDOcampo(QStringLiteral("VALOR_DO_FRETE"));
    EmissaoRIC = rControleDOcampo(CalculaDIAScampo);
  }
}

bool TDigRECEBERpagar::eventFilter(QObject* Objeto, QEvent* Evento) {
  // The exits rewrite the instalments and may tell something in a box, whose loop may
  // free the entry or the form (closed meanwhile): then nothing more reaches them.
  const QPointer<QObject> alvo(Objeto);
  const QPointer<TDigRECEBERpagar> eu(this);
  // Only an entry the user leaves runs its step: one whose value was refused takes the
  // focus back from the control it was going to, before that one ever had it, and the
  // terms worked out again would write over what it keeps as typed.
  auto* deixada = qobject_cast<TME*>(Objeto);
  if (Evento->type() == QEvent::FocusOut && deixada && deixada->rComFOCO()) {
    if (Objeto == sdPRAZO_DE_PAGAMENTO->ME)
      rSetFORMAsemFOCUS();
    else if (Objeto == ddApartirDE->ME)
      ddApartirDEExit();
    else if (Objeto == snDigitarVALORes->ME)
      rSincronizarDIGITAR();
  } else if (Evento->type() == QEvent::KeyPress && Objeto == sdPRAZO_DE_PAGAMENTO->ME) {
    // Return applies the term at once through rNewFORMA, without waiting for the entry to be left,
    // and the key still goes on to the base filter.
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) rNewFORMA();
  }
  // True ends the handling of the event: with the entry or this frame gone, calling the base
  // filter would use a freed object.
  if (!alvo || !eu) return true;
  return TDigSGbase::eventFilter(Objeto, Evento);
}

// ---------------------------------------------------------------------------
// Payment terms

void TDigRECEBERpagar::rClearCOLsLOCAL() {
  // VENCIMENTO has to be cleared together with DIAS. A row that kept its due date would still
  // count as an instalment, and the recalculation would work its days out again from that date.
  for (const char* c : {"DIAS", "VALOR", "PARCELA", "VENCIMENTO"}) SG->rClearCOL(QString::fromLatin1(c));
}

// Each piece as the numeric column keeps it: digits, the decimal comma and the minus
// sign ("D.D" leaves its cell empty).
void TDigRECEBERpagar::rEscreverDIAS(const ArrayString& Dias) {
  qint32 linha = SG->RowINI;
  for (const QString& d : Dias) {
    // Days beyond the last row of the grid are dropped.
    if (linha > SG->RowFIM) break;
    QString numero;
    for (QChar c : d)
      if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-')) numero += c;
    // "28, 35, D.D" writes 28, 35 and an empty text. The third row then has neither days nor due
    // date, so it is not an instalment.
    SG->rSetCELL(linha++, QStringLiteral("DIAS"), numero);
  }
}

// A term chosen on purpose outranks the days noted by rDIAsFromTABLE, so these are forgotten
// first; otherwise rSetFORMAsemFOCUS would bring them back when the entry is left.
void TDigRECEBERpagar::rClickFORMA(const QString& Prazo) {
  DIAsFromTABLE.clear();
  sdPRAZO_DE_PAGAMENTO->ME->rSet(Prazo);
  rSetFORMA();
}

void TDigRECEBERpagar::rNewFORMA() { rClickFORMA(sdPRAZO_DE_PAGAMENTO->ME->rTexto()); }

// Fills the rows from the term and moves on to the grid. It acts only on a term with a comma: "A
// VISTA" is a single piece and is left to rSetFORMAsemFOCUS, which runs when the entry loses the
// focus.
void TDigRECEBERpagar::rSetFORMA() {
  if (!rPrazoLEGIVEL()) return;
  const ArrayString pecas = sdPRAZO_DE_PAGAMENTO->ME->rTexto().split(QLatin1Char(','));
  if (pecas.size() < 2) return;
  rClearCOLsLOCAL();
  rEscreverDIAS(pecas);
  rCAMPOsCALCULADOs();
  SG->setFocus();
}

// The variant for leaving the entry: it does not move the focus, which is already going elsewhere,
// and it also handles "A VISTA". An unreadable term changes no row, so a typing error does not
// wipe the instalments.
void TDigRECEBERpagar::rSetFORMAsemFOCUS() {
  if (!rPrazoLEGIVEL()) return;
  const QString prazo = rPrazoTEXTO();
  if (prazo.startsWith(QStringLiteral("A VISTA"))) {
    rClearCOLsLOCAL();
    rEscreverDIAS(DIAsFromTABLE.size() == 1 ? DIAsFromTABLE : ArrayString{QStringLiteral("0")});
    rCAMPOsCALCULADOs();
    return;
  }
  const ArrayString pecas = prazo.split(QLatin1Char(','));
  if (pecas.size() < 2) return;
  rClearCOLsLOCAL();
  // Days noted from the grid win over those of the term, so merely passing through the entry does
  // not replace a document's own days with the standard ones.
  rEscreverDIAS(DIAsFromTABLE.isEmpty() ? pecas : DIAsFromTABLE);
  rCAMPOsCALCULADOs();
}

void TDigRECEBERpagar::ddApartirDEExit() {
  // A start its entry refuses (no date) moves nothing: the due dates wait for a date.
  if (!rInicioLEGIVEL()) return;
  // The due dates follow the new start; a payment on the old start stays on the new one.
  for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r)
    if (parcelaNA(SG, r) && !temDIA(SG->rGetCELL(r, QStringLiteral("DIAS"))))
      SG->rSetCELL(r, QStringLiteral("DIAS"), QStringLiteral("0"));
  // Only after the loop above: a row known by its due date alone has just been given 0 days, so
  // that it goes on counting as an instalment once that date is gone.
  SG->rClearCOL(QStringLiteral("VENCIMENTO"));
  rCAMPOsCALCULADOs();
}

// Empty counts as readable because rCAMPOsCALCULADOs can put the emission date in its place; only
// a filled text that is no date is refused.
bool TDigRECEBERpagar::rInicioLEGIVEL() const {
  const QString inicio = ddApartirDE->ME->rTexto();
  return rUTILisEMPTY(inicio) || rUTILdataVALIDA(inicio);
}

// Rows that are not instalments leave no entry, so the list may be shorter than the grid and gaps
// close up when rEscreverDIAS writes it back. A row with a due date and no days is noted as "0".
void TDigRECEBERpagar::rDIAsFromTABLE() {
  DIAsFromTABLE.clear();
  for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r) {
    const QString d = SG->rGetCELL(r, QStringLiteral("DIAS"));
    if (parcelaNA(SG, r)) DIAsFromTABLE << (temDIA(d) ? d.trimmed() : QStringLiteral("0"));
  }
}

// ---------------------------------------------------------------------------
// The recalculation

void TDigRECEBERpagar::rSetValorLINHA(qint32 Linha, double Valor) {
  // Size and decimals come from the definition of the VALOR column; 12 and 2 stand in while its
  // position is not known. ValorPARCELA receives the same text when the grid has that column.
  const qint32 d = PosVALOR >= 0 && PosVALOR < SG->AInfoField.size() ? SG->AInfoField[PosVALOR].Decimais : 2;
  const qint32 s = PosVALOR >= 0 && PosVALOR < SG->AInfoField.size() ? SG->AInfoField[PosVALOR].Tamanho : 12;
  const QString texto = rUTILfloatTOstr2(s, d, Valor);
  SG->rSetCELL(Linha, QStringLiteral("VALOR"), texto);
  if (PosVALORparcela >= 0) SG->rSetCELL(Linha, QStringLiteral("ValorPARCELA"), texto);
}

// Works everything out again from its sources, so it can run after any change: host values, total,
// dates, tax, split, totals entry and, last, instalment numbers. The order matters because each
// stage reads what the previous ones wrote. An exception is logged and ends the calculation where
// it stood: rows already written stay, and the numbering at the end still runs.
void TDigRECEBERpagar::rCAMPOsCALCULADOs() {
  try {
    // 1. Positions and the host's controls, again while some are missing.
    if (!FreteRIC || !EmissaoRIC) IsRESIZE = false;
    // With IsRESIZE cleared the lookups run again, so a host that lacks the freight or the
    // emission field is searched anew at each recalculation.
    if (NumTDI < 0 || !IsRESIZE) pPrazoPAGAMENTOResize();
    RegTOTAL_DOS_ITENS* tot = rTOTAL();
    const qint32 D = PosVALOR >= 0 && PosVALOR < SG->AInfoField.size() ? SG->AInfoField[PosVALOR].Decimais : 2;

    // 2-4.
    if (FreteRIC) FreteRIC->rExit();
    // Field names are turned into positions in RICsys once. The search is repeated only while both
    // lists are empty; as soon as one name is found, the lists stay as they are.
    if (!(somaCAMPOsTOTAL + somaCAMPOsISS).isEmpty() && RICsomaCAMPOs.isEmpty() && RICsomaISS.isEmpty()) {
      const QString form = rFORMULARIO();
      for (const QString& n : somaCAMPOsTOTAL.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const qint32 i = rUTILindexCONTROLE(form, n.trimmed()); i >= 0) RICsomaCAMPOs << i;
      for (const QString& n : somaCAMPOsISS.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const qint32 i = rUTILindexCONTROLE(form, n.trimmed()); i >= 0) RICsomaISS << i;
    }
    // The exit steps of the start date and of the emission run before either text is read below.
    ddApartirDE->ME->rExit();
    if (EmissaoRIC) EmissaoRIC->rExit();

    // 5. The discount labels.
    if (tot && tot->DescontoPAGARreceber > 0)
      for (TDigite* p : {dDescontoPdois, dDescontoPtres})
        if (p->rAsFloat() > 0)
          p->Label_ME->setText(QStringLiteral("R$ ") + rUTILfloatTOstr2(12, 2, tot->DescontoPAGARreceber));

    // 6-8. The total to split.
    double T = rUTILcortarDECIMAIs(D, tot ? tot->TOTAL_DOS_ITENS : 0);
    const QString emissao = EmissaoRIC ? EmissaoRIC->rTexto() : QString();
    // Three sources, tried in order: the note's total when its panel is on and the total is above
    // 0, then the items plus the two extra entries of pVALOREs3, then the items alone. isHidden()
    // looks at the panel's own state, so a panel on a page not being displayed still counts.
    if (!pVALOREs->isHidden() && tot && tot->TOTAL_DA_NOTA > 0) {
      T = tot->TOTAL_DA_NOTA;
    } else if (!pVALOREs3->isHidden()) {
      try {
        // Items of 1000 with 50 of ICMS and 20 of other expenses give 1070 to split.
        T = dTOTAL_DO_ICMS_SUBSdois->rAsFloat() + (tot ? tot->TOTAL_DOS_ITENS : 0) + dOUTRAs_DESPESAsdois->rAsFloat();
      } catch (...) {
        rUTILlogFALHA(lcNegocios, QStringLiteral("somar o total com o ICMS e as despesas"));
      }
    }
    // 9-11.
    double B = T;
    // The tax base was copied just before this, so freight and the fields of somaCAMPOsTOTAL raise
    // the amount to split without raising the base. Only the fields of somaCAMPOsISS are added to
    // the base, further down.
    if (SomaFRETE && FreteRIC) T += rValorDE(FreteRIC);
    // Reset first, so that a host without extra fields does not keep the sum of an earlier run.
    if (tot) tot->TOTAL_OUTROS_CAMPOs = 0;
    if (!RICsomaCAMPOs.isEmpty()) {
      double outros = 0;
      for (qint32 i : std::as_const(RICsomaCAMPOs))
        if (i < RICsys.size()) outros += rValorDE(RICsys[i].Mask_Edit.como<TME>());
      if (tot) tot->TOTAL_OUTROS_CAMPOs = outros;
      T += outros;
    }

    // 7. The start date, the emission's when empty, once there is an instalment: a
    // document without one (an order typed without values) keeps its terms as they are.
    bool comPARCELA = false;
    for (qint32 r = SG->RowINI; r <= SG->RowFIM && !comPARCELA; ++r) comPARCELA = parcelaNA(SG, r);
    // Fills the start date only when it is empty; a date typed by the user stays.
    const auto inicioDAemissao = [&] {
      if (rUTILisEMPTY(ddApartirDE->ME->rTexto()) && rUTILnotEMPTY(emissao)) ddApartirDE->ME->rSet(emissao);
    };
    if (comPARCELA) inicioDAemissao();

    // 12. Due dates from the days, or days from a typed due date.
    const TDateTime inicio = rInicioLEGIVEL() ? rUTILstrToDATE(ddApartirDE->ME->rTexto()) : 0;
    // Days win over a due date: a row with days gets its date rewritten, and only a row without
    // days has them worked out from the date. With the start at day number 1000, 28 days give day
    // 1028, and a typed due date at day 1045 gives 45 days. Without a usable start neither column
    // is touched.
    for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r) {
      const QString dias = SG->rGetCELL(r, QStringLiteral("DIAS"));
      const QString venc = SG->rGetCELL(r, QStringLiteral("VENCIMENTO"));
      if (temDIA(dias)) {
        if (inicio != 0)
          SG->rSetCELL(r, QStringLiteral("VENCIMENTO"), rUTILdataTEXTOformato(10, inicio + rUTILstrToINT(dias)));
      } else if (rUTILnotEMPTY(venc) && inicio != 0) {
        const TDateTime d = rUTILstrToDATE(venc);
        // Truncation leaves whole days. A due date before the start gives a negative count: day
        // 995 against a start of 1000 gives -5.
        if (d != 0) SG->rSetCELL(r, QStringLiteral("DIAS"), QString::number(qint64(std::trunc(d - inicio))));
      }
    }
    SG->rExit();

    // The tax and the grand total come before the instalments, so a single payment
    // takes the grand total of the items as they are now.
    if (ImpostoISS) {
      for (qint32 i : std::as_const(RICsomaISS))
        if (i < RICsys.size()) B += rValorDE(RICsys[i].Mask_Edit.como<TME>());
      // Cleared first, so that removing the rate also removes the tax of an earlier run. Without a
      // rate the grand total is still written, with a tax of 0.
      dTOTAL_DO_ISS->ME->rClear();
      const bool aliquota = rUTILnotEMPTY(dALIQ_ISS->ME->rTexto());
      const ImpostoGERAL i = rImpostoGERAL(T, B, aliquota ? dALIQ_ISS->rAsFloat() : 0);
      if (aliquota) dTOTAL_DO_ISS->ME->rSet(rUTILarredondar(2, i.Imposto));
      dTOTAL_DA_NOTA->ME->rSet(rUTILarredondar(2, i.Geral));
    }
    // Read back from the entry: it is the total just written when ImpostoISS is on, otherwise
    // whatever the entry already held. When it is not above 0, the amount to split takes its
    // place.
    const double geral = dTOTAL_DA_NOTA->rAsFloat();
    const double unico = geral > 0 ? geral : T;

    // 13.
    ArrayString dias;
    for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r)
      if (parcelaNA(SG, r)) dias << SG->rGetCELL(r, QStringLiteral("DIAS"));
    // The term must also be readable, so a text that merely begins with A VISTA, such as "A VISTA
    // 5", is not taken for a single payment unless the list holds it.
    const bool aVISTA = rPrazoTEXTO().startsWith(QStringLiteral("A VISTA")) && rPrazoLEGIVEL();
    const ArrayReal valores = rValoresPARCELAs(T, geral, dias, aVISTA, D);
    // Zero stands for a single payment even when one row is filled: a lone row with 0 days skips
    // the split and goes to step 17.
    const qsizetype N = rPagamentoUNICO(dias, aVISTA) ? 0 : dias.size();

    if (aVISTA) {
      // 14.
      SG->rSetCELL(SG->RowINI, QStringLiteral("DIAS"), QStringLiteral("0"));
      // For A VISTA the start follows the emission even when another date was typed, unlike
      // inicioDAemissao, which fills only an empty one.
      if (rUTILnotEMPTY(emissao)) ddApartirDE->ME->rSet(emissao);
      SG->rSetCELL(SG->RowINI, QStringLiteral("VENCIMENTO"), ddApartirDE->ME->rTexto());
      rSetValorLINHA(SG->RowINI, valores.value(0));
    } else if (N > 0) {
      // 15-16.
      bool distribuir = !rDigitandoVALORES();
      if (!distribuir) {
        // Either control may have turned typing on; from here both say so.
        snsDigitarVALORes->setChecked(true);
        snDigitarVALORes->ME->rSet(QStringLiteral("S"));
        double soma = 0;
        for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r)
          if (parcelaNA(SG, r) && rUTILnotEMPTY(SG->rGetCELL(r, QStringLiteral("VALOR"))))
            soma += SG->rAsFloat(r, QStringLiteral("VALOR"));
        if (soma > 0) {
          // The sum is compared only during a save, since while typing the rows may well differ
          // from the total for a time. The tolerance hides floating-point noise but not a cent:
          // 33.33 three times is 99.99, which is told against 100.00. The refusal travels through
          // ExitOKsys.
          if (SalvandoSYS && std::abs(soma - T) > 0.001) {
            rMenSmallAVISO(MenSOMA);
            ExitOKsys = false;
          }
        } else {
          // Typing is on but the rows add up to nothing, so the even split supplies first values
          // for the user to change.
          distribuir = true;
        }
      }
      if (distribuir) {
        // k advances only on instalment rows, in the order in which their days were gathered, so a
        // blank row in between does not shift the values.
        qsizetype k = 0;
        for (qint32 r = SG->RowINI; r <= SG->RowFIM && k < valores.size(); ++r)
          if (parcelaNA(SG, r)) rSetValorLINHA(r, valores[k++]);
      }
    } else if (comPARCELA || unico != 0) {
      // 17. One instalment of the whole; with nothing to receive and none typed, none.
      inicioDAemissao();
      SG->rSetCELL(SG->RowINI, QStringLiteral("DIAS"), QStringLiteral("0"));
      SG->rSetCELL(SG->RowINI, QStringLiteral("VENCIMENTO"), ddApartirDE->ME->rTexto());
      rSetValorLINHA(SG->RowINI, valores.value(0));
      // The term turns into A VISTA only when the payment falls on the emission date; a single
      // payment from another start keeps the term as typed.
      if (rUTILnotEMPTY(emissao) && emissao == ddApartirDE->ME->rTexto())
        sdPRAZO_DE_PAGAMENTO->ME->rSet(QStringLiteral("A VISTA"));
    }

    // 19. The totals entry.
    if (tot) {
      // The two discounts are alternatives and not a sum: with 30 and 50, only 50 is added back.
      const double desconto = std::max(tot->DESCONTO, tot->DescontoPAGARreceber);
      tot->TOTAL_SEM_DESCONTO = tot->TOTAL_DA_NOTA + desconto;
      tot->TOTAL_DO_PEDIDO = 0;
      // Without a note total the items take its place: items of 1000 and a discount of 50 give
      // TOTAL_SEM_DESCONTO 1050 and TOTAL_DO_PEDIDO 1000. With a note total, TOTAL_DO_PEDIDO stays
      // 0.
      if (tot->TOTAL_DA_NOTA == 0) {
        tot->TOTAL_SEM_DESCONTO = tot->TOTAL_DOS_ITENS + desconto;
        tot->TOTAL_DO_PEDIDO = tot->TOTAL_DOS_ITENS;
      }
    }
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("calcular as parcelas de ") + objectName());
  }
  // 20.
  if (PosPARCELA >= 0 && OnPARCELA && rUTILnotEMPTY(OnPARCELA->rTexto())) rPARCELAs(OnPARCELA->rTexto(), true);
}

// A total of 1070 on a base of 1000 at 5 percent gives a tax of 50 and a grand total of 1120. The
// unrounded tax goes into the sum, so the grand total is rounded once, at the end.
TDigRECEBERpagar::ImpostoGERAL TDigRECEBERpagar::rImpostoGERAL(double Total, double Base, double Aliquota) {
  const double imposto = Aliquota * Base / 100;
  return {rUTILstrToFLOAT(rUTILarredondar(2, imposto)), rUTILstrToFLOAT(rUTILarredondar(2, Total + imposto))};
}

// Used both to choose the branch in rCAMPOsCALCULADOs and to build the values, so the number of
// values matches the rows being filled. {"0"} is a single payment, {"30"} is an ordinary
// instalment and {"0", "30"} are two.
bool TDigRECEBERpagar::rPagamentoUNICO(const ArrayString& Dias, bool AVISTA) {
  // A lone payment on the start date is the single payment, with the grand total.
  return AVISTA || Dias.isEmpty() || (Dias.size() == 1 && rUTILstrToINT(Dias.first()) == 0);
}

// A single payment takes the grand total, or the plain total when there is no grand total.
// Instalments share only the plain total, one value per entry of Dias, and the division itself is
// left to rUTILdividirVALOR.
ArrayReal TDigRECEBERpagar::rValoresPARCELAs(double Total, double Geral, const ArrayString& Dias, bool AVISTA,
                                             qint32 Decimais) {
  if (rPagamentoUNICO(Dias, AVISTA)) return {Geral > 0 ? Geral : Total};
  ArrayString partes;
  rUTILdividirVALOR(qint32(Dias.size()), Decimais, partes, Total);
  ArrayReal r;
  for (const QString& p : std::as_const(partes)) r << rUTILstrToFLOAT(p);
  return r;
}

void TDigRECEBERpagar::rPARCELAs(const QString& NUM_NOTA, bool IsNUMERICO) {
  Q_UNUSED(IsNUMERICO);
  if (SG->rNumCOL(QStringLiteral("PARCELA")) < 0) return;
  // Counts only rows with a value, so a blank row leaves no hole in the numbering: for note 123
  // the filled rows become 123-1, 123-2 and so on.
  qint32 k = 0;
  for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r)
    if (rUTILnotEMPTY(SG->rGetCELL(r, QStringLiteral("VALOR"))))
      SG->rSetCELL(r, QStringLiteral("PARCELA"), NUM_NOTA.trimmed() + QLatin1Char('-') + QString::number(++k));
  SG->rExit();
}

// Two flags guard this. InPROCEDURE stops a call made from inside a run, as when the work below
// selects a cell and the grid's hook comes back here. InEXECpagarRECEBER lets one run through
// during a save and turns the later ones away; a call outside a save clears it.
void TDigRECEBERpagar::rCALCULAR() {
  if (SalvandoSYS) {
    if (InEXECpagarRECEBER) return;
    InEXECpagarRECEBER = true;
  } else {
    InEXECpagarRECEBER = false;
  }
  if (InPROCEDURE) return;
  InPROCEDURE = true;
  try {
    // The host's callbacks go first, so that whatever totals they set are the ones the
    // recalculation reads.
    if (CALCULARmCLICK) CALCULARmCLICK();
    if (CalcularCLICK) CalcularCLICK(this);
    rCAMPOsCALCULADOs();
  } catch (...) {
    rUTILlogFALHA(lcNegocios, QStringLiteral("calcular ") + objectName());
  }
  // Reached after a failure too, because the catch keeps the exception here; left set, the flag
  // would block later calls.
  InPROCEDURE = false;
}

// The user asked for it, so the flags are cleared first: one left over from a save or from an
// interrupted run would make rCALCULAR return without doing anything.
void TDigRECEBERpagar::sbCALCULARClick() {
  SalvandoSYS = false;
  InPROCEDURE = false;
  InEXECpagarRECEBER = false;
  rCALCULAR();
}

void TDigRECEBERpagar::sbCLEARClick() {
  SG->rClearROW();
  // An emptied row is one instalment fewer, so the total is split again over the remaining ones,
  // unless values are being typed.
  rCAMPOsCALCULADOs();
}

// Runs when the grid is cleared. An open sub-items panel is closed, and the run-once flag of
// rCALCULAR is released for the next document.
void TDigRECEBERpagar::rClearLOCAL() {
  if (QTDsubITENs > 0 && SubPAGreceber) {
    rSubPAGreceber(false);
    if (EPCAatualSYS >= 0 && EPCAatualSYS < EPCAsys.size() && EPCAsys[EPCAatualSYS].EPCA == QStringLiteral("L"))
      SubPAGreceber->rClear();
  }
  InEXECpagarRECEBER = false;
  // Only hidden entries are emptied here. The user cannot see or correct them, yet the
  // recalculation still reads some: dTOTAL_DA_NOTA supplies the grand total even while its panel
  // is hidden.
  if (pVALOREs->isHidden())
    for (TDigite* d : {dTOTAL_DA_NOTA, dTOTAL_DO_IPI, dTOTAL_DO_ICMS, dBASE_ICMS, dALIQ_ISS, dTOTAL_DO_ISS,
                       dTOTAL_DO_ICMS_SUBS, dBASE_ICMS_SUBS})
      d->ME->rClear();
  if (pVALOREs3->isHidden())
    for (TDigite* d :
         {dDescontoPdois, dBASE_ICMS_SUBSdois, dTOTAL_DO_ICMS_SUBSdois, dOUTRAs_DESPESAsdois, dDESCONTOdois})
      d->ME->rClear();
  if (pVALOREs4->isHidden())
    for (TDigite* d : {dDESCONTOtres, dDescontoPtres}) d->ME->rClear();
}

// ---------------------------------------------------------------------------
// Saving the list in place

void TDigRECEBERpagar::sbSAVEClick() {
  // It only rewrites stored instalments.
  if (!rDireitoDAescrita(this, EscritaREGISTRO::Altera)) return;
  // A cell refused (a number that is no number, a date cell that holds no date) is told
  // before anything is asked, and nothing is written.
  if (!SG->rDigitadosPARAsalvar()) return;
  // The rows take the document's key and its party from their entries: a value an entry
  // refuses stops this save too, told.
  static const QStringList Publicados{QStringLiteral("NUM_FORNECEDOR"), QStringLiteral("NUM_CLIENTE"),
                                      QStringLiteral("RAZ_SOCIAL"), QStringLiteral("CGC_CPF")};
  if (TEpcaBARRA* b = rBarraDOcontrole(this); b && !b->slot().TABELAsCADASTRO.isEmpty()) {
    const ArrayString chave = TEpcaBARRA::rCamposCHAVE(b->slot().TABELAsCADASTRO.first());
    // Only entries outside a grid that hold a key field or one of the four published fields are
    // judged, since these are the ones copied into each row written.
    const bool validos = rUTILvalidarCONTROLESdo(b->NOMEdoFORMULARIO, [&chave](const RegInfoControls& e) {
      return e.Mask_Edit && !e.StringGRID &&
             (rUTILindexOFsemESPACO(e.Campo, Publicados) || rUTILindexOFsemESPACO(e.Campo, chave));
    });
    if (!validos) return;
  }
  // Asked only after the checks above have passed, so the user does not confirm a save that is
  // already known to be refused.
  if (!rMenBIGsimNAO(MenCONFIRMA)) return;
  SG->rExit();
  // The shown document's key: on a form with an edit bar, its own entries (the shared key
  // is what the last load of any form left, a docked form's included).
  TEpcaBARRA* barra = rBarraDOcontrole(this);
  ArrayString chave, valoresCHAVE;
  if (!rChaveNAtela(this, chave, valoresCHAVE)) {
    chave = CamposCHAVEsys;
    valoresCHAVE = ConteudosCHAVEsys;
  }
  // Names and values are paired by position further down, so lists of different lengths cannot be
  // used, and a key with nothing but empty values would point to no document.
  if (chave.isEmpty() || rUTILtodosVAZIOs(valoresCHAVE) || chave.size() != valoresCHAVE.size()) {
    rMenBIGaviso(MenINCOMPLETOS);
    return;
  }
  if (!fV1 || !fV2) return;
  // A key typed over the loaded record: its instalments hang on the key stored, which only
  // the record's own save moves.
  if (barra && barra->rRegistroCARREGADO()) {
    TQs registro;
    if (barra->rLinhaGUARDADA(registro))
      for (qsizetype i = 0; i < chave.size(); ++i)
        if (!rMesmoVALORchave(registro.rAsString(chave[i], true), valoresCHAVE[i])) {
          rMenBIGaviso(rTextoCHAVEantesDAlista(chave));
          return;
        }
  }
  // Names and texts grow together, and only for fields the host form has, so a form without
  // NUM_FORNECEDOR does not send that column.
  ArrayString partes, valores;
  for (const char* c : {"NUM_FORNECEDOR", "NUM_CLIENTE", "RAZ_SOCIAL", "CGC_CPF"})
    if (TME* me = rControleDOcampo(QString::fromLatin1(c))) {
      partes << QString::fromLatin1(c);
      valores << me->rTexto();
    }
  // The filled rows, each as its columns' names and texts, and where they stand.
  QList<std::pair<ArrayString, ArrayString>> linhas;
  QList<qint32> naGRADE;
  for (qint32 r = SG->RowINI; r <= SG->RowFIM; ++r) {
    ArrayString campos, textos;
    bool cheia = false;
    for (qint32 c = SG->ColINI; c <= SG->ColFIM && c < SG->COLUNAs.size(); ++c) {
      const QString campo = SG->COLUNAs[c].CAMPO;
      // A column without a field name has nowhere to be written, so it is skipped and cannot make
      // the row count as filled either.
      if (campo.trimmed().isEmpty()) continue;
      const QString t = SG->Cells(c, r);
      if (rUTILnotEMPTY(t)) cheia = true;
      campos << campo;
      textos << t;
    }
    if (!cheia) continue;
    // Each row carries its own columns, then the document's key, then the party. Both lists are
    // joined in the same order, because rUpdate receives the names and the texts separately.
    linhas << std::pair{campos + chave + partes, textos + valoresCHAVE + valores};
    // Blank rows are skipped, so the position in linhas is not the row on the grid; this keeps the
    // link for the pairing below.
    naGRADE << r;
  }
  // Only the grid's own table: its stored instalments are paired with the filled rows,
  // and a different count changes nothing.
  const QString tabela = rUTILtabelaDoSQL(SG->TabelaDESTINO);
  TQs& qs = *fV1->QsSG;
  ArrayString chaves, numeros;
  if (fV1->rQsLOCATE(qs, tabela, chave, valoresCHAVE, true)) {
    for (qs.rFirst(); qs.rNotEOF(); qs.rNext()) {
      chaves << qs.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true);
      numeros << qs.rAsString(QStringLiteral("NumREGISTRO"), true);
    }
  } else if (fV1->rFalhouLOCATE()) {
    // Not read is not "a different count".
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  PARCELAS  GRAVADAS .. NADA  FOI  ALTERADO") +
                 (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
    return;
  }
  // Equal counts are what makes the pairing below complete: each filled row finds exactly one
  // stored instalment, and none is left over.
  if (chaves.size() != linhas.size()) {
    rMenBIGaviso(MenQUANTIDADE);
    return;
  }
  // A row loaded from the table goes back to the instalment it was loaded from, wherever
  // clearing or moving rows took it; a row typed takes the next stored one no row carries.
  QList<qsizetype> destino(linhas.size(), -1);
  QSet<qsizetype> tomados;
  if (rUTILigual(SG->TabelaCARREGADA, tabela))
    for (qsizetype i = 0; i < linhas.size(); ++i) {
      const qsizetype j = numeros.indexOf(SG->rRegistroLINHA(naGRADE[i]).trimmed());
      // A number not found among the stored ones, or already claimed by an earlier row, leaves
      // this row at -1 for the second pass.
      if (j < 0 || tomados.contains(j)) continue;
      destino[i] = j;
      tomados.insert(j);
    }
  // With stored instalments 0, 1 and 2 and rows that come from 2, typed, and 0, the first pass
  // assigns 2 and 0 and the typed row takes 1. As the counts are equal, j finds a free place
  // before the end of the list.
  for (qsizetype i = 0, j = 0; i < linhas.size(); ++i) {
    if (destino[i] >= 0) continue;
    while (tomados.contains(j)) ++j;
    destino[i] = j;
    tomados.insert(j);
  }
  // The host's own check of the rows against what is stored (what was received on them).
  if (ConferirLISTA && !ConferirLISTA()) return;
  // Stops at the first row that cannot be written and reports false. rGravarLISTA receives this as
  // a function, so nothing is written at this point.
  const auto gravar = [&] {
    bool gravou = true;
    for (qsizetype i = 0; i < linhas.size() && gravou; ++i)
      gravou = fV2->rUpdate(chaves[destino[i]], numeros[destino[i]], tabela, linhas[i].first, linhas[i].second);
    return gravou;
  };
  // Only over what the form's screen loaded; the rows just written are this
  // workstation's own, which the record's save does not take for another's.
  if (rGravarLISTA(barra, {tabela}, gravar))
    rMenBIGaviso(MenSALVA);
  else if (!barra)
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  SALVAR  A  LISTA .. NADA  FOI  ALTERADO"));
}

// ---------------------------------------------------------------------------
// Sub-items

void TDigRECEBERpagar::rSetTABLEsubITENs(const QString& Value) {
  // A blank table name takes the sub-items button away; a filled one brings it back.
  TABLEsubITENs = Value;
  const bool ligado = !Value.trimmed().isEmpty();
  sbSubPAGARreceber->setVisible(ligado);
  sbSubPAGARreceber->setEnabled(ligado);
}

static bool subITENsATIVOS(qint32 Qtd, const QString& Tabela) { return Qtd > 0 && !Tabela.trimmed().isEmpty(); }

// The sub-items form, made on first use with this frame's panel, grid and table.
void TDigRECEBERpagar::rCriarSUB() {
  if (SubPAGreceber) return;
  // The column positions are copied into the new form just below, so they have to be known before
  // it is made.
  if (!IsRESIZE) pPrazoPAGAMENTOResize();
  SubPAGreceber = new TfrmSubPAGARreceber(this);
  SubPAGreceber->CHAVEsSPR = subITENsCHAVEs;
  SubPAGreceber->PosPARCELA = PosPARCELA;
  SubPAGreceber->PosVALOR = PosVALOR;
  SubPAGreceber->rInicializacao(pSUBcontas, SG, QTDsubITENs, TABLEsubITENs);
  SubPAGreceber->hide();
}

void TDigRECEBERpagar::sbSubPAGARreceberClick() {
  if (!subITENsATIVOS(QTDsubITENs, TABLEsubITENs)) return;
  rCriarSUB();
  if (SubABERTO) {
    rSubPAGreceber(false);
  } else {
    // Opening from the button starts at the first instalment. The row is selected beforehand
    // because rSubPAGreceber works on the current row.
    SG->rSelecionar(SG->Col(), SG->RowINI);
    rSubPAGreceber(true);
  }
}

// A double click does not open the panel, which is left to the button; with the panel already
// open, it loads the sub-items of the row clicked.
void TDigRECEBERpagar::rSetSUBpagarRECEBER() {
  if (!subITENsATIVOS(QTDsubITENs, TABLEsubITENs)) return;
  rCriarSUB();
  if (SubABERTO) rSubPAGreceber(true);
}

void TDigRECEBERpagar::rSubPAGreceber(bool OnOFF) {
  if (!SubPAGreceber) return;
  if (OnOFF) {
    SubABERTO = true;
    // The grid gives up its width so that the sub-items can take the row: 322 pixels keep part of
    // it readable, 1 leaves it practically out of sight.
    SG->setFixedWidth(SMALLsg ? 322 : 1);
    for (QFrame* p : {pVALOREs, pVALOREs3, pVALOREs4}) p->setFixedWidth(0);
    // The panel was closed with setFixedWidth(0), which sets the minimum and the maximum, so the
    // upper limit has to be lifted as well or it could not grow.
    pSUBcontas->setMinimumWidth(0);
    pSUBcontas->setMaximumWidth(QWIDGETSIZE_MAX);
    if (auto* l = qobject_cast<QBoxLayout*>(pMEIO->layout())) {
      l->setStretchFactor(SG, 0);
      l->setStretchFactor(pSUBcontas, 1);
    }
    // The instalment's place counted from 1: with RowINI 1 and the current row 3, n is 3 and the
    // value is read from row 3. A row above the first counts as 1.
    const qint32 n = std::max(1, SG->Row() - SG->RowINI + 1);
    SubPAGreceber->rSubPAGARreceber(SG->rAsFloat(SG->RowINI + n - 1, QStringLiteral("VALOR")), n);
  } else {
    SubABERTO = false;
    SubPAGreceber->hide();
    pSUBcontas->setFixedWidth(0);
    for (QFrame* p : {pVALOREs, pVALOREs3, pVALOREs4}) p->setFixedWidth(LarguraVALORES);
    // Undoes both limits left by the fixed width of the opening; otherwise the grid would stay
    // narrow even with its stretch back.
    SG->setMinimumWidth(0);
    SG->setMaximumWidth(QWIDGETSIZE_MAX);
    if (auto* l = qobject_cast<QBoxLayout*>(pMEIO->layout())) {
      l->setStretchFactor(SG, 1);
      l->setStretchFactor(pSUBcontas, 0);
    }
  }
}

// ---------------------------------------------------------------------------
// Published properties

void TDigRECEBERpagar::setDigitarPARCELAs(bool v) {
  PODEdigitarPARCELAs = v;
  // This panel is shared by the typing option and the discounts, so it stays while either needs
  // it. The discount entries inside it follow ExibirDESCONTO alone.
  pVALOREs4->setVisible(v || ExibirDESCONTO);
  pDigitarVALOREs->setVisible(v);
  for (TDigite* d : {dDESCONTOtres, dDescontoPtres}) d->setVisible(ExibirDESCONTO);
}

void TDigRECEBERpagar::setExibirFORMA(TEFP v) {
  ExibirFP = v;
  if (v == ExibirBOTTOM) {
    // Qt hides a widget when its parent changes, so the show() below is needed to bring it back in
    // the new panel.
    sdFORMA_DE_PAGAMENTO->setParent(pFormaPAGAMENTO);
    sdFORMA_DE_PAGAMENTO->move(2, 8);
    sdFORMA_DE_PAGAMENTO->resize(std::max(120, pFormaPAGAMENTO->width() - 23), sdFORMA_DE_PAGAMENTO->height());
    sdFORMA_DE_PAGAMENTO->show();
    pFormaPAGAMENTO->show();
    pFormaPAGAMENTO->setFixedHeight(58);
  }
  pPrazoPAGAMENTOResize();
}

void TDigRECEBERpagar::setExibirOPCOES(bool v) {
  ExibirOPCs = v;
  pOPCOESpagREC->setFixedHeight(v ? 58 : 0);
  // Options opened with the check box already ticked start with the S/N entry in agreement.
  if (v && snsDigitarVALORes->isChecked()) snDigitarVALORes->ME->rSet(QStringLiteral("S"));
}

// With the options shown, the S/N control and the check box say the same.
void TDigRECEBERpagar::rSincronizarDIGITAR() {
  if (!ExibirOPCs) return;
  // A ticked box puts S in the entry; with the box unticked, the box follows the entry. The order
  // of these two lines is what gives the tick its precedence.
  if (snsDigitarVALORes->isChecked()) snDigitarVALORes->ME->rSet(QStringLiteral("S"));
  snsDigitarVALORes->setChecked(snDigitarVALORes->ME->rTexto().trimmed() == QStringLiteral("S"));
}

bool TDigRECEBERpagar::getExibirTOTAL() const { return !pVALOREs->isHidden(); }

void TDigRECEBERpagar::setExibirTOTAL(bool v) {
  pVALOREs->setVisible(v);
  pVALOREs->setEnabled(v);
  // Showing the note's totals closes the second panel, so the two do not compete as the source of
  // the total.
  if (v) rMostrarSEGUNDOs(TagNAOsalvar);
}

bool TDigRECEBERpagar::getExibirTOTAL2() const { return !pVALOREs3->isHidden(); }

// Marca does two jobs: 0 shows the second panel, another value hides it, and the same value
// becomes the tag of its entries and of the two in pVALOREs4.
void TDigRECEBERpagar::rMostrarSEGUNDOs(qint32 Marca) {
  const QList<TDigite*> segundos{dDescontoPdois, dBASE_ICMS_SUBSdois, dTOTAL_DO_ICMS_SUBSdois, dOUTRAs_DESPESAsdois,
                                 dDESCONTOdois};
  if (Marca == 0) {
    pVALOREs4->hide();
    pVALOREs3->show();
    for (TDigite* d : segundos) d->show();
    // These two carry the same field names as their counterparts in the second panel, so they are
    // hidden and marked while that one is in use, leaving one active entry per field.
    for (TDigite* d : {dBASE_ICMS_SUBS, dTOTAL_DO_ICMS_SUBS}) {
      d->hide();
      rUTILdefinirTAG(d->ME, TagNAOsalvar);
    }
  } else {
    pVALOREs3->hide();
    for (TDigite* d : segundos) d->hide();
  }
  for (TDigite* d : segundos) rUTILdefinirTAG(d->ME, Marca);
  for (TDigite* d : {dDESCONTOtres, dDescontoPtres}) rUTILdefinirTAG(d->ME, Marca);
}

void TDigRECEBERpagar::setExibirTOTAL2(bool v) {
  // Hides and marks first in either case; true then turns the panel back on with tag 0, and false
  // simply leaves it off.
  rMostrarSEGUNDOs(TagNAOsalvar);
  if (v) rMostrarSEGUNDOs(0);
}

void TDigRECEBERpagar::setExibirDESCONTOapenas(bool v) {
  // Kept because setDigitarPARCELAs reads it later to decide whether the shared panel and its
  // discount entries remain visible.
  ExibirDESCONTO = v;
  if (!ExibirOPCs) pVALOREs4->hide();
  if (v) {
    pVALOREs3->hide();
    pVALOREs4->show();
    for (TDigite* d : {dDESCONTOtres, dDescontoPtres}) d->show();
  }
}

void TDigRECEBERpagar::setEditarTOTAL(bool v) {
  PODEeditarTOTAL = v;
  for (TDigite* d : {dTOTAL_DA_NOTA, dTOTAL_DO_IPI, dTOTAL_DO_ICMS, dTOTAL_DO_ICMS_SUBS, dBASE_ICMS, dBASE_ICMS_SUBS}) {
    // With ISS on, only the note's total may appear, in line with setISS, which hides the other
    // five. Turning editing off disables the entries without changing which of them are shown.
    if (v) d->setVisible(!ImpostoISS || d == dTOTAL_DA_NOTA);
    d->setEnabled(v);
  }
}

void TDigRECEBERpagar::setISS(bool v) {
  // rCAMPOsCALCULADOs reads this flag to decide whether to work out the tax and write the grand
  // total itself.
  ImpostoISS = v;
  if (v) {
    for (TDigite* d : {dTOTAL_DO_ICMS, dTOTAL_DO_IPI, dBASE_ICMS, dTOTAL_DO_ICMS_SUBS, dBASE_ICMS_SUBS}) {
      d->hide();
      d->setEnabled(false);
    }
    dTOTAL_DO_ISS->show();
    dALIQ_ISS->show();
    dALIQ_ISS->setEnabled(true);
    // The three entries left stand 54 pixels apart, at 4, 58 and 112, where the controls table
    // also places them.
    dALIQ_ISS->move(dALIQ_ISS->x(), 4);
    dTOTAL_DO_ISS->move(dTOTAL_DO_ISS->x(), 58);
    dTOTAL_DA_NOTA->move(dTOTAL_DA_NOTA->x(), 112);
  } else {
    dTOTAL_DO_ISS->hide();
    dALIQ_ISS->hide();
  }
}

void TDigRECEBERpagar::setNotaIMPORTACAO(bool v) {
  VerIMPORTACAO = v;
  // The panel opens and closes by height alone, so its entries keep their values while it is
  // closed.
  pVALOREs2->setFixedHeight(v ? 68 : 0);
}
