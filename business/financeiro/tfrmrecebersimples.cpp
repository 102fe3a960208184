/*
 * Runs the receivables register together with the grid of sub-receipts that settle each
 * receivable. There are two ways to save: the bar's full save checks the grid in rVerSAVE and
 * writes it through GravarJUNTOm, while the grid's own button runs rSAVE, which checks, asks for
 * the right and writes the sub-receipts alone. Both end in the same rGravarSUB and find their rows
 * by the key from rChaveSUB. They share the bar's context in EPCAsys, selected by EPCAatualSYS,
 * whose universal key ties the sub-receipts to their receivable.
 */
#include "business/financeiro/tfrmrecebersimples.h"

#include "app/fv1.h"
#include "data/conexoes.h"
#include "business/comum/estado.h"
#include "business/comum/subdocumentos.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmdbsubpagarreceber.h"
#include "business/financeiro/tfrmexibirmesreceber.h"
#include "business/financeiro/pesquisascontas.h"
#include "business/documentos/regraseventos.h"
#include "business/grades/tfrmsubpagarreceber.h"
#include "core/estado/pilhas.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "ui/controles/telas.h"

#include <QFrame>
#include <QHash>
#include <QLabel>

QPointer<TfrmReceberSIMPLES>& frmReceberSIMPLES = NegociosESTADO.frmReceberSIMPLES;

namespace {

// The second part of each entry is the field name. VALOR is looked up by that name in
// rCalcularVALORES and rComSUB, so it cannot be renamed here alone.
const QStringList ColunasSUBreceber = {
    "Valor;VALOR;N;10;2;",
    "Vencimento;VENCIMENTO;D;8;0;",
    "RecebidoEM;Recebimento;D;8;0;",
    "CHEQUE.dinheiro.etc;CHEQUE;C;254;0;",
    "nº  do  banco;NUM_BANCO;C;10;0;",
    "nº  da  agencia;NUM_Agencia;C;10;0;",
    "Conta;Conta;c;20;0;",
    "nº  do  CHEQUE;NUM_CHEQUE;C;12;0;",
    "Nome  do  BANCO;NOME_DO_BANCO;C;25;0;",
    "Nome  do  emissor  do  cheque / documento;NOME_EMISSOR;C;70;0;",
    "Repassado / Negociado;NEGOCIADO;C;30;0;",
    "Descontado;DESCONTADO;C;30;0;",
    "Depositado;DEPOSITADO;C;30;0;",
    "Observação;OBSERVACAO;C;254;0;",
    "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;",
};

PropriedadesCONTROLE digite(const char* Info) { return {{"InfoDIGITE", Info}}; }

// Added to the refusal for a missing instalment. It explains the way out because PARCELA is
// disabled on this form and the user cannot simply type it.
const QString MensagemSUBsemPARCELA = QStringLiteral(
    "\n\nOs  sub-recebimentos  ( CHEQUE.dinheiro.etc )  são  guardados  com  a  PARCELA  de  uma  NOTA  ou  "
    "de  um  PEDIDO  ( ex.: 1234-1 ),  e  esta  conta  não  tem  PARCELA.\n"
    "A  PARCELA  vem  com  a  conta  gerada  pela  nota  ou  pelo  pedido:  abra  essa  conta  pela  Pesquisa  "
    "para  lançar  os  seus  sub-recebimentos.\n"
    "Para  salvar  esta  conta,  apague  as  linhas  dos  sub-recebimentos  e  informe  a  data  em  Recebimento.");

}  // namespace

FormularioDECLARADO TfrmReceberSIMPLES::rControles() {
  using F = TfrmReceberSIMPLES;
  // The register writes fReceber alone, while the search also covers fSubRECEBER; the sub-receipts
  // reach their table through the hooks set in the constructor.
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     CONTA  a  RECEBER     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", false},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs, verVIDEO})},
                       {"CamposDOCUMENTO", "PEDIDO;NOTA;NUM_PROGRAMACAO"},
                       {"TABELAsCADASTRO", QStringList{"fReceber;oNUM_RECEITA"}},
                       {"TABELAsPESQUISA", QStringList{"fReceber;oNUM_RECEITA", "fSubRECEBER;oPARCELA_NUM_RECEITA"}}});
  // The field pointers are filled from this list, so an entry ties together a member, its control
  // type, its name and its place. lTOTAL sits inside pTOTAL, which is declared just before it.
  t += FormularioDECLARADO{
      {&F::dNUM_RECEITA, "TDigite", "dNUM_RECEITA", {"tsDADOs", 8, 8}, digite("nº  da  RECEITA;NUM_RECEITA;N;11;0;")},
      {&F::sdNOTA,
       "TSoftDIGITE",
       "sdNOTA",
       {"tsDADOs", 130, 8},
       rPesquisaCONTAS("Nota;NOTA;n;10;0;",
                       {"Nota;NOTA;N;10;0;", "Cliente Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                        "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;FILIAL;C;20;0;", "Emissão;EMISSAO;D;8;0;"},
                       "fNota;oRAZ_SOCIAL")},
      {&F::dPEDIDO, "TDigite", "dPEDIDO", {"tsDADOs", 240, 8}, digite("Pedido;PEDIDO;C;12;0;")},
      {&F::dPARCELA, "TDigite", "dPARCELA", {"tsDADOs", 370, 8}, digite("Parcela;PARCELA;C;12;0;")},
      {&F::sdNUM_Cliente,
       "TSoftDIGITE",
       "sdNUM_Cliente",
       {"tsDADOs", 8, 52},
       rPesquisaCONTAS("Cliente Nº;NUM_Cliente;C;19;0;", rColunasCLIENTE(), "fCliente;oRaz_Social",
                       "fCliente;oNUM_CLIENTE")},
      {&F::sdRaz_Social,
       "TSoftDIGITE",
       "sdRaz_Social",
       {"tsDADOs", 200, 52},
       rPesquisaCONTAS("Razão social;Raz_Social;c;71;0;", rColunasCLIENTE(), "fCliente;oRaz_Social",
                       "fCliente;oRaz_Social", "fCliente;oRaz_Social")},
      {&F::sdCGC_CPF,
       "TSoftDIGITE",
       "sdCGC_CPF",
       {"tsDADOs", 8, 96},
       rPesquisaCONTAS("Cnpj ou Cpf;CGC_CPF;C;20;0;", rColunasCLIENTE(), "fCliente;oRaz_Social")},
      {&F::dFilial, "TDigite", "dFilial", {"tsDADOs", 200, 96}, digite("Filial;Filial;c;38;0")},
      {&F::ddEmissao,
       "TDigDATA",
       "ddEmissao",
       {"tsDADOs", 8, 140},
       {{"InfoDIGITE", "Emissão;EMISSAO;D;8;0"}, {"AutoDATA", true}}},
      {&F::ddVencimento,
       "TDigDATA",
       "ddVencimento",
       {"tsDADOs", 120, 140},
       {{"InfoDIGITE", "Vencimento;VENCIMENTO;D;8;0;"}, {"AutoDATA", true}}},
      {&F::dDias, "TDigite", "dDias", {"tsDADOs", 232, 140}, digite("Dias;DIAS;N;3;0;")},
      {&F::dValor, "TDigite", "dValor", {"tsDADOs", 290, 140}, digite("Valor;VALOR;N;10;2;")},
      {&F::ddRECEBIMENTO,
       "TDigDATA",
       "ddRECEBIMENTO",
       {"tsDADOs", 420, 140},
       {{"InfoDIGITE", "Recebimento;RECEBIMENTO;D;8;0;"}, {"AutoDATA", false}}},
      {&F::dFORMA_DE_PAGAMENTO,
       "TDigite",
       "dFORMA_DE_PAGAMENTO",
       {"tsDADOs", 8, 184},
       digite("Forma  de  pagamento;FORMA_DE_PAGAMENTO;C;28;0;")},
      {&F::dPRAZO_DE_PAGAMENTO,
       "TDigite",
       "dPRAZO_DE_PAGAMENTO",
       {"tsDADOs", 240, 184},
       digite("Prazo  de  PAGAMENTO;PRAZO_DE_PAGAMENTO;C;38;0;")},
      {&F::sdGRUPO,
       "TSoftDIGITE",
       "sdGRUPO",
       {"tsDADOs", 560, 184},
       rPesquisaCONTAS("Grupo;GRUPO;C;20;0;", rColunasGRUPO(), "fGrupo;oGRUPO")},
      {&F::dDESCRICAO, "TDigite", "dDESCRICAO", {"tsDADOs", 8, 228}, digite("Descrição;DESCRICAO;C;100;0;")},
      {&F::dOBSERVACAO, "TDigite", "dOBSERVACAO", {"tsDADOs", 8, 272}, digite("Observação;OBSERVACAO;c;99;0;")},
      {&F::dmUSUARIO, "TDigite", "dmUSUARIO", {"tsDADOs", 600, 8}, digite("Usuario;Usuario;C;20;0;")},
      {&F::snNOTApodeALTERAR,
       "TDigite",
       "snNOTApodeALTERAR",
       {"tsDADOs", 600, 52},
       {{"InfoDIGITE", "nota ( ou  pedido );NOTApodeALTERAR;c;1;0;"}, {"ClearVALUE", "N"}}},
      {&F::dsgPARCELAs,
       "TDigSGbotoes",
       "dsgPARCELAs",
       {"tsDADOs", 8, 316, 780, 230},
       {{"BOTOES",
         int(TDigSGbotoes::verCLEAR | TDigSGbotoes::verTudoPRAcima | TDigSGbotoes::verTudoPRAbaixo |
             TDigSGbotoes::verCopiar | TDigSGbotoes::verColar | TDigSGbotoes::verSAVE | TDigSGbotoes::verCIFRAO)},
        {"InfoDIGITEcols", ColunasSUBreceber},
        {"QuantidadeLINHAS", 98},
        {"CamposTOTALIZAR", "VALOR"},
        {"TabelaORIGEM", "fSubRECEBER"},
        {"TabelaDESTINO", "fSubRECEBER"}}},
      {&F::pTOTAL, "QFrame", "pTOTAL", {"tsDADOs", 8, 550, 780, 26}, {}},
      {&F::lTOTAL, "QLabel", "lTOTAL", {"pTOTAL", 4, 2, 770, 22}, {}},
  };
  rNomesPROPRIOs(t);
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa  CONTAs  a  RECEBER     "),
      {{"CAMPOS", QStringList{"Pedido;PEDIDO;N;9;0;", "Nota;NOTA;n;9;0;", "Razão SOCIAL;RAZ_SOCIAL;C;39;0;",
                              "Emissão;EMISSAO;D;8;0;", "Vencimento;VENCIMENTO;D;8;0;",
                              "Recebimento;RECEBIMENTO;D;8;0;", "Valor;VALOR;N;10;2;", "Parcela;PARCELA;C;9;0;",
                              "Observação;OBSERVACAO;c;40;0;", "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;FILIAL;C;30;0;",
                              "Grupo;GRUPO;C;15;0;", "Nº da RECEITA;NUM_RECEITA;N;8;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "NOTA"},
       {"TabelaORIGEM", "fReceber;oEMISSAO"}});
  return t;
}

// Builds the controls, ties them to the register base and then installs the hooks. The order
// matters: the control pointers are null until the form is built.
TfrmReceberSIMPLES::TfrmReceberSIMPLES(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmReceberSIMPLES"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  CONTAS  A  RECEBER"));
  rMontarFORMULARIO(this, rControles());
  rLigarCADASTRO(dNUM_RECEITA, 820, 790);
  // The order number goes into the sub-receipts as a number.
  dPEDIDO->ME->SoALGARISMOS = true;
  // Emission and due date start at the working date on every new record.
  for (TDigDATA* d : {ddEmissao, ddVencimento}) {
    // The control is captured by value because the hook runs long after this loop variable is
    // gone. DataSYS is read at each clearing, so a changed working date is followed.
    d->ME->ExecCLEAR = [d] { d->ME->rSet(rUTILdataTEXTO(DataSYS)); };
    // Cleared once now, so that the first empty form shows the date as well.
    d->ME->rClear();
  }
  // The instalment comes with the account that is loaded and is not typed here; the user name
  // beside it is filled in by rShowReceberSIMPLES.
  dPARCELA->setEnabled(false);
  dmUSUARIO->setEnabled(false);
  snNOTApodeALTERAR->hide();
  // The sub-receipts are written by rSAVE alone, under the receivable's universal key:
  // the bar must not write the grid's rows a second time.
  dsgPARCELAs->SG->Not_SAVE = true;
  // Order, note and receipt numbers are document numbers: the list shows them as stored,
  // never grouped in thousands.
  egPESQUISA->DBG->rSetCamposSEMmascara(
      {QStringLiteral("PEDIDO"), QStringLiteral("NOTA"), QStringLiteral("NUM_RECEITA")});
  // The sub-receipts are written inside the save's write scope, after the receivable's
  // row: both are kept or neither.
  EpcaBARRA1->TABELAsJUNTAs = ArrayString{QStringLiteral("fSubRECEBER")};
  // Having no sub-receipts counts as success, otherwise an account without them could not be
  // saved.
  EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(this, [this] { return !rComSUB() || rGravarSUB(); });
  // A deleted receivable's own sub-receipts go in its delete.
  EpcaBARRA1->ApagarJUNTOm = TIPOfunctionBOOresult(this, [this] {
    return rApagarSUBdaCONTAapagada(EpcaBARRA1, QStringLiteral("fSubRECEBER"), QStringLiteral("fReceber"));
  });
  EpcaBARRA1->EnterSAVEmjaOK = [this] { rVerSAVE(); };
  EpcaBARRA1->EnterPESQm = [this] { rEnterPESQUISA(); };
  dsgPARCELAs->ExecSAVEclick = [this] { rSAVE(); };
  dsgPARCELAs->ExecCIFRAOclick = [this] { rSubPAGARreceber(); };
  EpcaBARRA1->RelVIDEOm = [] { rShowExibirMESreceber(); };
  // The balance line is worked out again as the user moves between cells, so it follows the
  // amounts typed.
  dsgPARCELAs->SG->SelectCELL = [this] { rCalcularVALORES(); };
}

// Adds VALOR over the grid's rows, both ends included, and hands the account's value and the sum
// to the balance line. It only updates the display and stores nothing.
void TfrmReceberSIMPLES::rCalcularVALORES() {
  double soma = 0;
  TSG* g = dsgPARCELAs->SG;
  for (qint32 r = g->RowINI; r <= g->RowFIM; ++r) soma += g->rAsFloat(r, QStringLiteral("VALOR"));
  rLinhaSALDOparcela(lTOTAL, rUTILstrToFLOAT(dValor->ME->rTexto()), soma);
}

void TfrmReceberSIMPLES::rSubPAGARreceber() { rShowDBsubPAGARreceber(); }

// The balance belongs to the record on the form, so it is wiped on entering the search.
void TfrmReceberSIMPLES::rEnterPESQUISA() { lTOTAL->clear(); }

void TfrmReceberSIMPLES::rVerSAVE() {
  // The save writes the sub-receipts in its own write scope (rGravarSUB); here they are
  // only checked, before anything is written.
  if (rComSUB() && !rSUBvalidos()) EpcaBARRA1->ContinueSAVE = false;
  lTOTAL->clear();
}

// VALOR alone decides: a row with a cheque number or a bank but no amount does not make the
// account one with sub-receipts.
bool TfrmReceberSIMPLES::rComSUB() const {
  return !dsgPARCELAs->SG->rGetCOLnotEMPTY(QStringLiteral("VALOR")).isEmpty();
}

// Checks without writing: first that there is an instalment, then that it splits into two usable
// parts, and last, with a query, that its note or order exists. Each refusal warns the user except
// missing connection objects, which just answer false.
bool TfrmReceberSIMPLES::rSUBvalidos() {
  const auto parar = [](const QString& Texto) {
    rMenBIGaviso(Texto);
    return false;
  };
  const QString parcela = dPARCELA->ME->rTexto().trimmed();
  if (parcela.isEmpty())
    // The instalment cannot be typed here: the user learns what the documents need and
    // how to save this account, and what was typed stays on the form.
    return parar(
        QStringLiteral(
            "NÃO  É  POSSIVEL  SALVAR  UM  REGISTRO  COM  AS  INFORMAÇÕES  INCOMPLETAS ( Nº da RECEITA  e  PARCELA )") +
        MensagemSUBsemPARCELA);
  // The split is at the first hyphen: "1234-1" gives document 1234 and item 1, and "1234-1-2"
  // gives item "1-2". Without a hyphen the whole text serves as both, while "1234-" has no item
  // and is refused below.
  const qsizetype traco = parcela.indexOf(QLatin1Char('-'));
  const QString documento = (traco < 0 ? parcela : parcela.left(traco)).trimmed();
  const QString item = (traco < 0 ? parcela : parcela.mid(traco + 1)).trimmed();
  if (documento.isEmpty() || item.isEmpty())
    return parar(
        QStringLiteral("NÃO  É  POSSIVEL  SALVAR  UM  REGISTRO  COM  AS  INFORMAÇÕES  INCORRETAS ( PARCELA )"));
  // fV2 is not used in this check, but rGravarSUB cannot write without it, so the save stops here
  // before anything is written.
  if (!fV1 || !fV2) return false;
  // A look-up whose statement failed says nothing of the document: the database did not
  // answer, and the save stops.
  bool falhou = false;
  const auto procurar = [&](const char* Tabela, const char* Campo) {
    if (falhou) return false;
    const bool achou = fV1->rQsLOCATE(*fV1->QsAUX, QLatin1String(Tabela), QLatin1String(Campo), documento);
    // Not found and not answered both come back as false; only the second sets this flag, and from
    // then on the remaining look-ups are skipped.
    falhou = !achou && fV1->rFalhouLOCATE();
    return achou;
  };
  // A note is looked for first and an order only when no note has the number.
  const bool achou = procurar("fNota", "NOTA") || procurar("fPedi", "PEDIDO");
  // Must be tested before achou, or a database that did not answer would be reported as a document
  // that does not exist.
  if (falhou) {
    rAvisarSEMresposta();
    return false;
  }
  if (!achou) return parar(QStringLiteral("NOTA  ou  PEDIDO  NÃO  ENCONTRADO(a) .. ") + documento);
  return true;
}

// Builds the key that finds the stored sub-receipts of the instalment on the form. It splits
// PARCELA exactly as rSUBvalidos does, and the two must stay alike, or rows would be written under
// an item that was not checked.
TfrmReceberSIMPLES::ChaveSUB TfrmReceberSIMPLES::rChaveSUB() const {
  ChaveSUB k;
  const QString parcela = dPARCELA->ME->rTexto().trimmed();
  const qsizetype traco = parcela.indexOf(QLatin1Char('-'));
  k.Item = (traco < 0 ? parcela : parcela.mid(traco + 1)).trimmed();
  k.Campos = {QStringLiteral("NOTA"), QStringLiteral("PEDIDO"), QStringLiteral("PARCELA")};
  k.Valores = {sdNOTA->ME->rTexto().trimmed(), dPEDIDO->ME->rTexto().trimmed(), parcela};
  // Only an instalment without a hyphen adds ITEM to the key: "1234" searches with PARCELA and
  // ITEM both 1234, while "1234-1" searches by note, order and PARCELA, and its item 1 is only
  // written to the rows.
  if (traco < 0) {
    k.Campos << QStringLiteral("ITEM");
    k.Valores << k.Item;
  }
  return k;
}

// Form used by the bar's full save: stored sub-receipts may be altered, and the caller does not
// ask which right the write turned out to need.
bool TfrmReceberSIMPLES::rGravarSUB() { return rGravarSUB(EscritaREGISTRO::Altera, nullptr); }

// Writes the grid's rows for the current receivable and answers whether it worked. EPCAatualSYS
// must already point to this form's bar. Permitida is the kind of write allowed, and Exigida, when
// given, tells the caller which kind was needed.
bool TfrmReceberSIMPLES::rGravarSUB(EscritaREGISTRO Permitida, EscritaREGISTRO* Exigida) {
  // The index is tested before EPCAsys is touched. This is also the only early return, and it
  // comes before the pushes, so the stacks stay balanced.
  if (!fV2 || EPCAatualSYS < 0 || EPCAatualSYS >= EPCAsys.size()) return false;
  const ChaveSUB k = rChaveSUB();
  // The bar's context (universal key, record number, state letter) is kept and given
  // back whatever happens: the inserts below write into it. A new receivable takes its
  // universal key now, so that its sub-receipts and the bar's insert share it.
  regEPCA& contexto = EPCAsys[EPCAatualSYS];
  if (contexto.IdentificadorUNIVERSAL.isEmpty()) rUTILnovoGUID(contexto.IdentificadorUNIVERSAL);
  rUTILpushSTR(QStringLiteral("rSAVE.IU"), contexto.IdentificadorUNIVERSAL);
  rUTILpushSTR(QStringLiteral("rSAVE.NR"), contexto.NumREGISTRO);
  rUTILpushSTR(QStringLiteral("rSAVE.EP"), contexto.EPCA);
  const QString universal = contexto.IdentificadorUNIVERSAL;
  const QString tabela = QStringLiteral("fSubRECEBER");
  const ArrayString partes = {
      QStringLiteral("NOTA"),       QStringLiteral("PEDIDO"),      QStringLiteral("PARCELA"),
      QStringLiteral("ITEM"),       QStringLiteral("NUM_RECEITA"), QStringLiteral("NUM_CLIENTE"),
      QStringLiteral("RAZ_SOCIAL"), QStringLiteral("CGC_CPF"),     QStringLiteral("IdentificadorUNIVERSAL")};
  // Matches partes position by position. The first three follow the order rChaveSUB uses, note,
  // order and instalment; changing that order would put values in the wrong columns here.
  const ArrayString valores = {k.Valores.value(0),
                               k.Valores.value(1),
                               k.Valores.value(2),
                               k.Item,
                               dNUM_RECEITA->ME->rTexto().trimmed(),
                               sdNUM_Cliente->ME->rTexto().trimmed(),
                               sdRaz_Social->ME->rTexto(),
                               sdCGC_CPF->ME->rTexto(),
                               universal};
  // The grid is left before its rows are read for writing; rSAVE does the same before it works out
  // the kind of write.
  dsgPARCELAs->SG->rExit();
  bool gravou = true;
  // An exception must not pass through: it would skip the pops below, leaving three entries
  // stacked and the bar's context as the inserts changed it. It counts as a failed write instead.
  try {
    // The rows of the instalment's key (an empty part of the key is no condition), but
    // never those of another receivable, each written back where it was loaded from.
    gravou = rGravarSUBdocumentos(*dsgPARCELAs->SG, tabela, k.Campos, k.Valores, QStringLiteral("fReceber"), universal,
                                  partes, valores, Permitida, Exigida);
  } catch (...) {
    gravou = false;
  }
  // Taken back in the reverse order of the pushes. The context is indexed afresh rather than
  // through the earlier reference, which would be invalid if EPCAsys had grown during the write.
  QString texto, r;
  rUTILpopSTR(QStringLiteral("rSAVE.EP"), texto, r);
  EPCAsys[EPCAatualSYS].EPCA = r;
  rUTILpopSTR(QStringLiteral("rSAVE.NR"), texto, r);
  EPCAsys[EPCAatualSYS].NumREGISTRO = r;
  rUTILpopSTR(QStringLiteral("rSAVE.IU"), texto, r);
  EPCAsys[EPCAatualSYS].IdentificadorUNIVERSAL = r;
  return gravou;
}

void TfrmReceberSIMPLES::rSAVE() {
  // The grid's own button: the sub-receipts alone, checked first, and written only over
  // what this screen loaded, on the right of what the write does (the alter right for
  // the receivable loaded or for stored sub-receipts it changes, the insert right when
  // it only adds new ones).
  EPCAatualSYS = EpcaBARRA1->NUM_EPCA;
  // Every refusal after this point leaves through here, so that the bar's save flag and the global
  // exit flag always drop together.
  const auto parar = [this] {
    EpcaBARRA1->ContinueSAVE = false;
    ExitOKsys = false;
  };
  // Runs before any right is asked, so an instalment that cannot be saved is explained first.
  if (!rSUBvalidos()) return parar();
  dsgPARCELAs->SG->rExit();
  const bool carregado = EpcaBARRA1->rRegistroCARREGADO();
  const ChaveSUB k = rChaveSUB();
  // The context's universal key is passed only for a loaded receivable; without one it would
  // belong to no stored account. The result says whether the write alters stored rows or only adds
  // new ones.
  const EscritaREGISTRO escrita = rEscritaSUBdocumentos(
      *dsgPARCELAs->SG, QStringLiteral("fSubRECEBER"), k.Campos, k.Valores, QStringLiteral("fReceber"),
      carregado ? EPCAsys[EPCAatualSYS].IdentificadorUNIVERSAL : QString(), carregado);
  if (!rDireitoDAescrita(dsgPARCELAs, escrita)) return parar();
  // Starts equal to the right already granted, so a difference after the write means that the
  // write itself found it needed another one.
  EscritaREGISTRO exigida = escrita;
  // The lambda takes exigida by reference, so what rGravarSUB reports is still there when the
  // failure is examined. A failure with exigida unchanged gets no extra warning here.
  if (!EpcaBARRA1->rGravarNOregistro({QStringLiteral("fSubRECEBER")},
                                     [this, escrita, &exigida] { return rGravarSUB(escrita, &exigida); })) {
    // Rows another workstation stored meanwhile, which the right asked did not cover.
    if (exigida != escrita) rAvisarSUBalterados();
    parar();
  }
}

// Creates the window on first use, then clears the balance line, fills in the user's name and
// brings the form up.
void rShowReceberSIMPLES() {
  if (!frmReceberSIMPLES) {
    frmReceberSIMPLES = new TfrmReceberSIMPLES;
    NegociosESTADO.JanelasCADASTROs << frmReceberSIMPLES.data();
    // Placed only when created, so later calls leave the window where the user moved it.
    frmReceberSIMPLES->move(rUTILcantoNATELA(frmReceberSIMPLES), rUTILtopoNATELA(frmReceberSIMPLES));
  }
  TfrmReceberSIMPLES* f = frmReceberSIMPLES;
  f->lTOTAL->clear();
  // Without a user name the field and its default values stay as they are.
  if (const QString usuario = rUsuarioDOCUMENTO(); !usuario.isEmpty()) {
    // The user's name is no typing of the user's.
    rAlterarSEMdigitar(*f->EpcaBARRA1, [f, usuario] {
      // The name is set as the clear and empty value as well as the text, so that it also serves
      // the next records and not just the one on the form.
      f->dmUSUARIO->setProperty("ClearVALUE", usuario);
      f->dmUSUARIO->setProperty("EmptyVALUE", usuario);
      f->dmUSUARIO->ME->rSet(usuario);
    });
  }
  // Restores a minimised window before the register's own show routine takes over.
  f->showNormal();
  rMostrarCADASTRO(f, f->sdNOTA);
}
