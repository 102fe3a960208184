#include "business/financeiro/tfrmpagarsimples.h"

#include "app/fv1.h"
#include "business/comum/estado.h"
#include "business/comum/subdocumentos.h"
#include "business/financeiro/pesquisascontas.h"
#include "core/estado/pilhas.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/sqltext.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"

#include <QScopeGuard>

QPointer<TfrmPagarSIMPLES>& frmPagarSIMPLES = NegociosESTADO.frmPagarSIMPLES;

namespace {
PropriedadesCONTROLE digite(const char* Info) { return {{"InfoDIGITE", Info}}; }
}  // namespace

FormularioDECLARADO TfrmPagarSIMPLES::rControles() {
  using F = TfrmPagarSIMPLES;
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     CONTA  a  PAGAR     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", false},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs})},
                       {"CamposDOCUMENTO", "PEDIDO;NOTA;NUM_PROGRAMACAO"},
                       {"TABELAsCADASTRO", QStringList{"fPagar;oNUM_DESPESA", "fSubPAGAR;oNUM_DESPESA"}},
                       {"TABELAsPESQUISA", QStringList{"fPagar;oNUM_DESPESA", "fSubPAGAR;oNUM_DESPESA"}}});
  t += FormularioDECLARADO{
      {&F::dNUM_DESPESA, "TDigite", "dNUM_DESPESA", {"tsDADOs", 8, 8}, digite("Nº da DESPESA;NUM_DESPESA;N;8;0;")},
      {&F::dPEDIDO, "TDigite", "dPEDIDO", {"tsDADOs", 130, 8}, digite("Pedido;PEDIDO;C;9;0;")},
      {&F::dPARCELA, "TDigite", "dPARCELA", {"tsDADOs", 240, 8}, digite("Parcela;PARCELA;C;12;0;")},
      {&F::sdNUM_Fornecedor,
       "TSoftDIGITE",
       "sdNUM_Fornecedor",
       {"tsDADOs", 8, 52},
       rPesquisaCONTAS("nº  fornecedor ;NUM_Fornecedor;N;15;0;", rColunasFORNECEDOR(), "fFornec;oRaz_SOCIAL",
                       "fFornec;oNUM_FORNECEDOR")},
      {&F::sdRaz_Social,
       "TSoftDIGITE",
       "sdRaz_Social",
       {"tsDADOs", 200, 52},
       rPesquisaCONTAS("Razão Social;Raz_Social;c;71;0;", rColunasFORNECEDOR(), "fFornec;oRaz_Social",
                       "fFornec;oRaz_Social", "fFornec;oRaz_Social")},
      {&F::sdCGC_CPF,
       "TSoftDIGITE",
       "sdCGC_CPF",
       {"tsDADOs", 8, 96},
       rPesquisaCONTAS("Cnpj ou Cpf;CGC_CPF;C;25;0", rColunasFORNECEDOR(), "fFornec;oRaz_SOCIAL")},
      {&F::dFilial, "TDigite", "dFilial", {"tsDADOs", 240, 96}, digite("Filial;Filial;c;38;0")},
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
      {&F::dDias, "TDigite", "dDias", {"tsDADOs", 232, 140}, digite("Dias;DIAS;N;4;0;")},
      {&F::dValor, "TDigite", "dValor", {"tsDADOs", 290, 140}, digite("Valor;VALOR;N;12;2;")},
      {&F::ddPAGAMENTO,
       "TDigDATA",
       "ddPAGAMENTO",
       {"tsDADOs", 440, 140},
       {{"InfoDIGITE", "Pagamento;PAGAMENTO;D;8;0;"}, {"AutoDATA", false}}},
      {&F::sdGRUPO,
       "TSoftDIGITE",
       "sdGRUPO",
       {"tsDADOs", 560, 140},
       rPesquisaCONTAS("Grupo;GRUPO;C;20;0;", rColunasGRUPO(), "fGrupo;oGRUPO")},
      {&F::dDESCRICAO, "TDigite", "dDESCRICAO", {"tsDADOs", 8, 184}, digite("Descrição;DESCRICAO;C;100;0;")},
      {&F::dOBSERVACAO, "TDigite", "dOBSERVACAO", {"tsDADOs", 8, 228}, digite("Observação;OBSERVACAO;c;99;0;")},
      {&F::dsgPARCELAs,
       "TDigSGbotoes",
       "dsgPARCELAs",
       {"tsDADOs", 8, 272, 780, 250},
       {{"BOTOES", int(TDigSGbotoes::verCLEAR | TDigSGbotoes::verTudoPRAcima | TDigSGbotoes::verTudoPRAbaixo |
                       TDigSGbotoes::verCopiar | TDigSGbotoes::verColar | TDigSGbotoes::verSAVE)},
        {"InfoDIGITEcols",
         QStringList{"Valor;VALOR;N;10;2;", "Vencimento;VENCIMENTO;D;8;0;", "Pago DIA;Pagamento;D;8;0;",
                     "CHEQUE.dinheiro.etc;CHEQUE;C;254;0;", "Observação;OBSERVACAO;C;254;0;"}},
        {"QuantidadeLINHAS", 98},
        {"CamposTOTALIZAR", "VALOR"},
        {"TabelaORIGEM", "fSubPAGAR"},
        {"TabelaDESTINO", "fSubPAGAR"}}},
  };
  rNomesPROPRIOs(t);
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa  CONTAs  a  PAGAR     "),
      {{"CAMPOS", QStringList{"Pedido;PEDIDO;C;9;0;", "Grupo;GRUPO;C;13;0;", "Razão social;RAZ_SOCIAL;C;30;0;",
                              "Valor;VALOR;N;12;2;", "Emissão;EMISSAO;D;8;0;", "Vencimento;VENCIMENTO;D;8;0;",
                              "Pagamento;PAGAMENTO;D;8;0;", "Descrição;DESCRICAO;C;30;0;",
                              "Observação;OBSERVACAO;C;30;0;", "Nº DESPESA;NUM_DESPESA;N;8;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "PEDIDO"},
       {"TabelaORIGEM", "fPagar;oEMISSAO"}});
  return t;
}

TfrmPagarSIMPLES::TfrmPagarSIMPLES(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmPagarSIMPLES"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  CONTAS  a  PAGAR"));
  rMontarFORMULARIO(this, rControles());
  rLigarCADASTRO(dNUM_DESPESA, 820, 690);
  // The order number goes into the sub-payments as a number.
  dPEDIDO->ME->SoALGARISMOS = true;
  // The payable's number is a document number: the list shows it as stored.
  egPESQUISA->DBG->rSetCamposSEMmascara({QStringLiteral("NUM_DESPESA")});
  // Emission and due date start at the working date on every new record.
  for (TDigDATA* d : {ddEmissao, ddVencimento}) {
    d->ME->ExecCLEAR = [d] { d->ME->rSet(rUTILdataTEXTO(DataSYS)); };
    d->ME->rClear();
  }
  dsgPARCELAs->ExecSAVEclick = [this] { rSAVE(); };
  // A payable not yet numbered that shares its universal key with its order's other
  // payables: its sub-payments are those its grid button wrote for its instalment, while
  // no other payable of the order has that instalment; none otherwise.
  EpcaBARRA1->LinhasSEMchave = [this](const QString& Tabela, ArrayString& Campos, ArrayString& Valores) {
    return rUTILmesmaTABELA(Tabela, QStringLiteral("fSubPAGAR")) &&
           rSubDOCUMENTOsSEMnumero(QStringLiteral("fPagar"), EpcaBARRA1->slot().IdentificadorUNIVERSAL,
                                   dPARCELA->ME->rTexto(), Campos, Valores);
  };
  // A deleted payable's own sub-payments go in its delete, also those its grid button
  // wrote without an expense number.
  EpcaBARRA1->ApagarJUNTOm = TIPOfunctionBOOresult(this, [this] {
    return rApagarSUBdaCONTAapagada(EpcaBARRA1, QStringLiteral("fSubPAGAR"), QStringLiteral("fPagar"));
  });
}

void TfrmPagarSIMPLES::rSAVE() {
  // Whatever happens here, the list is written here or not at all: the grid writes
  // nothing more of its own.
  const auto fim = qScopeGuard([] { ExitOKsys = false; });
  if (!dNUM_DESPESA->ME->rTexto().trimmed().isEmpty() && dNUM_DESPESA->ME->rTexto().trimmed() != QStringLiteral("0")) {
    EpcaBARRA1->rSalvar();
    return;
  }
  auto parar = [this](const QString& Texto) {
    rMenBIGaviso(Texto);
    EpcaBARRA1->ContinueSAVE = false;
  };
  const QString parcela = dPARCELA->ME->rTexto().trimmed();
  if (parcela.isEmpty()) {
    parar(
        QStringLiteral("NÃO  É  POSSIVEL  SALVAR  UM  REGISTRO  COM  AS  INFORMAÇÕES  INCOMPLETAS ( Nº da DESPESA  "
                       "e  PARCELA\"exemplo pedidoX-1\" )"));
    return;
  }
  const qsizetype traco = parcela.indexOf(QLatin1Char('-'));
  const QString pedido = (traco < 0 ? parcela : parcela.left(traco)).trimmed();
  const QString item = (traco < 0 ? parcela : parcela.mid(traco + 1)).trimmed();
  if (pedido.isEmpty() || item.isEmpty()) {
    parar(QStringLiteral(
        "NÃO  É  POSSIVEL  SALVAR  UM  REGISTRO  COM  AS  INFORMAÇÕES  INCORRETAS ( PARCELA\"exemplo pedidoX-2\")"));
    return;
  }
  if (!fV2) return;
  // The inserts write into the bar's context: it comes back afterwards.
  EPCAatualSYS = EpcaBARRA1->NUM_EPCA;
  const regEPCA contexto = EPCAsys[EPCAatualSYS];
  // The sub-payments of the payable the form loaded carry its universal key; typed with
  // no payable loaded they are of no stored payable.
  const bool carregado = EpcaBARRA1->rRegistroCARREGADO();
  QString universal = carregado ? contexto.IdentificadorUNIVERSAL : QString();
  if (universal.isEmpty()) rUTILnovoGUID(universal);
  const ArrayString partes = {QStringLiteral("PEDIDO"),
                              QStringLiteral("ITEM"),
                              QStringLiteral("PARCELA"),
                              QStringLiteral("NUM_Fornecedor"),
                              QStringLiteral("RAZ_SOCIAL"),
                              QStringLiteral("CGC_CPF"),
                              QStringLiteral("IdentificadorUNIVERSAL")};
  const ArrayString valores = {pedido,
                               item,
                               parcela,
                               sdNUM_Fornecedor->ME->rTexto().trimmed(),
                               sdRaz_Social->ME->rTexto(),
                               sdCGC_CPF->ME->rTexto(),
                               universal};
  dsgPARCELAs->SG->rExit();
  const QString tabela = QStringLiteral("fSubPAGAR");
  const ArrayString chave{QStringLiteral("PEDIDO"), QStringLiteral("ITEM"), QStringLiteral("PARCELA")};
  const ArrayString doCHAVE{pedido, item, parcela};
  // The right of what the write does: altering stored sub-payments (or those of the
  // payable loaded) asks the alter right, only adding new ones the insert right.
  const EscritaREGISTRO escrita =
      rEscritaSUBdocumentos(*dsgPARCELAs->SG, tabela, chave, doCHAVE, QStringLiteral("fPagar"), universal, carregado);
  if (!rDireitoDAescrita(dsgPARCELAs, escrita)) {
    EpcaBARRA1->ContinueSAVE = false;
    return;
  }
  EscritaREGISTRO exigida = escrita;
  // On a payable loaded, only over what this screen loaded.
  const bool gravou = EpcaBARRA1->rGravarNOregistro({tabela}, [&] {
    const bool ok = rGravarSUBdocumentos(*dsgPARCELAs->SG, tabela, chave, doCHAVE, QStringLiteral("fPagar"), universal,
                                         partes, valores, escrita, &exigida);
    EPCAsys[EPCAatualSYS] = contexto;
    return ok;
  });
  if (!gravou) {
    EpcaBARRA1->ContinueSAVE = false;
    // Rows another workstation stored meanwhile, which the right asked did not cover.
    if (exigida != escrita) rAvisarSUBalterados();
  }
}

void rShowPagarSIMPLES() {
  if (!frmPagarSIMPLES) {
    frmPagarSIMPLES = new TfrmPagarSIMPLES;
    NegociosESTADO.JanelasCADASTROs << frmPagarSIMPLES.data();
  }
  rMostrarCADASTRO(frmPagarSIMPLES, frmPagarSIMPLES->dPEDIDO);
}
