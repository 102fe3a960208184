/*
 * Wires an event form's edit bar, period and item grid to shared rules, and runs the checks that
 * can stop a save. rLigarDOCUMENTO has to come first, because it stores the item frame that the
 * grid and price methods use without testing it. A check that fails sets the bar's ContinueSAVE to
 * false and nothing here sets it back to true, so one refusal holds through the later checks.
 * LiberaPRECO carries the rows released with F5 from rGetPRECOsenha to the minimum price check
 * until rClear resets it.
 */
#include "business/documentos/tfrmdocumentoevento.h"

#include "app/fv1.h"
#include "business/documentos/regraseventos.h"
#include "business/grades/tdigitensnew.h"
#include "business/grades/tdigreceberpagar.h"
#include "core/estado/state.h"
#include "core/numeros/numerogravado.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"

#include <QEvent>
#include <QHash>
#include <QTimer>
#include <memory>

namespace {
// Keeps LiberaPRECO from being empty after a clear. It can match no row, since a key made by
// rChaveITEM contains "\==\" and this text does not.
const QString ChaveNENHUMA = QStringLiteral("esseNAOexiste");
constexpr quint16 TeclaF5 = 116;
}  // namespace

ControleDECLARADO TfrmDocumentoEVENTO::rHoraEVENTO(TDigHORA* TfrmDocumentoEVENTO::*Membro, const char* Nome,
                                                   const char* Info) {
  return {Membro, "TDigHORA", Nome, {"tsDADOs"}, {{"AutoNAME", false}, {"InfoDIGITE", QString::fromUtf8(Info)}}};
}

ControleDECLARADO TfrmDocumentoEVENTO::rEnderecoEVENTO(const char* Tabela, int Largura) {
  return {&TfrmDocumentoEVENTO::dsgEndFISCAL,
          "TDigSG",
          "dsgEndFISCAL",
          {"tsDADOs", 0, 0, Largura, 96},
          {{"IsUpperCASE", true},
           {"QuantidadeLINHAS", 1},
           {"TabelaDESTINO", Tabela},
           {"TabelaORIGEM", Tabela},
           {"InfoDIGITEcols", QStringList{"Endereço - Rua;RUA;C;70;0;", "Bairro;BAIRRO;C;50;0;",
                                          "Cidade;CIDADE;C;40;0;", "Estado;ESTADO;C;2;0;", "Cep;Cep;c;9;0;"}},
           {"TITULO", "Endereço  do  evento"}}};
}

// ---------------------------------------------------------------------------
// The bar's hooks

void TfrmDocumentoEVENTO::rLigarDOCUMENTO(TDigITENsNEW* Itens, bool PrecoMINIMO) {
  ItensDOCUMENTO = Itens;
  EpcaBARRA1->TECLAsDEfuncaoATIVADAs = false;
  // The hooks call virtual methods, so the version of the form on screen is the one that runs.
  EpcaBARRA1->EnterSAVEm = TIPOprocedureMETHOD(this, [this] { rEnterSAVE(); });
  EpcaBARRA1->EnterSAVEmjaOK = TIPOprocedureMETHOD(this, [this] { rSAVE(); });
  EpcaBARRA1->ExitSAVEm = TIPOprocedureMETHOD(this, [this] { rExitSAVE(); });
  EpcaBARRA1->ExitPESQm = TIPOprocedureMETHOD(this, [this] { rExitPESQUISA(); });
  EpcaBARRA1->DepoisCLEARm = TIPOprocedureMETHOD(this, [this] { rClear(); });

  dpPeriodoEVENTO->ExecEXITm = TIPOprocedureMETHOD(this, [this] { rSetPeriodoEVENTO(); });
  TSG* sg = Itens->SG;
  sg->rAddExecENTER(TIPOprocedureMETHOD(this, [this] {
    ddhENTREGA->rExit();
    ddhRETORNO->rExit();
  }));
  // These cells call rEstoquePRECO without a row, which means the current one. The base version
  // accepts everything, so the check has effect only in a form that overrides it.
  if (PrecoMINIMO)
    for (const char* c : {"PRECO", "DescontoP"})
      sg->rAddExecCOLespecifica(QString::fromLatin1(c), TIPOprocedureMETHOD(this, [this] { rEstoquePRECO(); }));
}

void TfrmDocumentoEVENTO::rLigarTECLAf5() {
  ItensDOCUMENTO->SG->rAddExecKeyDOWN(TIPOprocedureMethodKEYdown(this, [this](quint16& Key) { rGetPRECOsenha(Key); }));
}

void TfrmDocumentoEVENTO::changeEvent(QEvent* Evento) {
  TCadastroBASE::changeEvent(Evento);
  // Qt sends ActivationChange on losing activation as well as on gaining it, hence the
  // isActiveWindow test; the flag folds several events into one pending call.
  if (Evento->type() != QEvent::ActivationChange || !isActiveWindow() || ativacaoPENDENTE_) return;
  ativacaoPENDENTE_ = true;
  QTimer::singleShot(0, this, [this] {
    // Lowered before rAoATIVAR runs, so that an activation arising from that call can be queued
    // again.
    ativacaoPENDENTE_ = false;
    if (isActiveWindow()) rAoATIVAR();
  });
}

void TfrmDocumentoEVENTO::rClear() {
  LiberaPRECO = ArrayString{ChaveNENHUMA};
  ERRO = false;
}

bool TfrmDocumentoEVENTO::rEnterSAVEdocumento(TDigBASE* Emissao) {
  dUsuario->ME->rSet(rUsuarioDOCUMENTO());
  if (Emissao && rUTILisEMPTY(Emissao->ME->rTexto())) Emissao->ME->rSet(rUTILdataTEXTO(DataSYS));
  if (rClienteSEMrestricao(sdNUM_CLIENTE->rAsString())) return true;
  EpcaBARRA1->ContinueSAVE = false;
  return false;
}

bool TfrmDocumentoEVENTO::rDatasSALVAR() {
  // Has to precede the reading of the four dates: a dismantling date still empty would be compared
  // as earlier than the period's end and refused.
  rSetPeriodoEVENTO();
  const double ini = rUTILstrToDATE(dpPeriodoEVENTO->meDataINI->rTexto());
  const double fim = rUTILstrToDATE(dpPeriodoEVENTO->meDataFIM->rTexto());
  const double entrega = rUTILstrToDATE(ddhENTREGA->meDATA->rTexto());
  const double retorno = rUTILstrToDATE(ddhRETORNO->meDATA->rTexto());
  if (!rDatasEVENTOvalidas(ini, fim, entrega, retorno)) EpcaBARRA1->ContinueSAVE = false;
  return EpcaBARRA1->ContinueSAVE;
}

bool TfrmDocumentoEVENTO::rPrecosSALVAR() {
  TSG* sg = ItensDOCUMENTO->SG;
  // The result of rEstoquePRECO is not looked at; the loop ends through ContinueSAVE, so an
  // override must lower it to refuse a row, as rPrecoMINIMOitem does. The user hears of one row
  // per attempt.
  for (qint32 r = sg->RowINI; r < sg->RowCount() && EpcaBARRA1->ContinueSAVE; ++r) rEstoquePRECO(r);
  return EpcaBARRA1->ContinueSAVE;
}

void TfrmDocumentoEVENTO::rTotaisCARREGADOs(TQs& Documento, TDigRECEBERpagar* Parcelas) {
  const auto valor = [&Documento](const char* c) { return Documento.rAsString(QString::fromLatin1(c), true); };
  TDigITENsNEW* i = ItensDOCUMENTO;
  // A grid that loaded rows was worked out then; it is worked out again only when the
  // document's additions and discounts change what these entries hold.
  bool mudou = false;
  for (auto [campo, edicao] : {std::pair<const char*, TDigite*>{"AcrescimoP", i->dAcrescimoP},
                               {"Acrescimo", i->dAcrescimo},
                               {"DescontoP", i->dDescontoP},
                               {"Desconto", i->dDESCONTO}})
    if (edicao) {
      // Both texts are read back from the entry, so a difference in how the table and the entry
      // write the same number does not count as a change.
      const QString antes = edicao->ME->rTexto();
      edicao->ME->rSet(valor(campo));
      mudou = mudou || edicao->ME->rTexto() != antes;
    }
  // An empty first row means no rows were loaded, so the grid has not been worked out yet and is
  // now.
  if (mudou || rUTILtodosVAZIOs(i->SG->rGetROW(i->SG->RowINI))) i->SG->rExit();
  if (!Parcelas) return;
  if (const QString total = valor("TOTAL_DA_NOTA"); !total.trimmed().isEmpty())
    Parcelas->dTOTAL_DA_NOTA->ME->rSet(rUTILtextoREAL(rUTILnumeroGRAVADO(total)));
}

// ---------------------------------------------------------------------------
// Rules

void TfrmDocumentoEVENTO::rSetPeriodoEVENTO() {
  // Only empty dates are filled. A period from the 10th to the 12th gives assembly on the 10th and
  // dismantling on the 12th; if the start then moves to the 9th, assembly stays on the 10th and
  // rDatasSALVAR refuses it as later than the start.
  if (rUTILisEMPTY(ddhENTREGA->meDATA->rTexto())) ddhENTREGA->meDATA->rSet(dpPeriodoEVENTO->meDataINI->rTexto());
  if (rUTILisEMPTY(ddhRETORNO->meDATA->rTexto())) ddhRETORNO->meDATA->rSet(dpPeriodoEVENTO->meDataFIM->rTexto());
}

bool TfrmDocumentoEVENTO::rEstoquePRECO(qint32) { return true; }

bool TfrmDocumentoEVENTO::rPrecoMINIMOitem(qint32 Linha, bool Ativo, bool LimparDESCONTO) {
  TSG* sg = ItensDOCUMENTO->SG;
  // The stock pass runs even when Ativo is false, and the row is read after it. rPrecosSALVAR
  // passes real row numbers, so a save does not repeat that pass for every row.
  if (Linha < 0) {
    ItensDOCUMENTO->rESTOQUE();
    Linha = sg->Row();
  }
  if (!Ativo || rPrecoMINIMOlinha(sg, Linha, LiberaPRECO, LimparDESCONTO)) return true;
  EpcaBARRA1->ContinueSAVE = false;
  return false;
}

void TfrmDocumentoEVENTO::rGetPRECOsenha(quint16& Key) {
  if (Key == TeclaF5) rAutorizarPRECOlinha(ItensDOCUMENTO->SG, LiberaPRECO);
}

// ---------------------------------------------------------------------------
// The company row

TfrmDocumentoEVENTO::CampoEMPRESA TfrmDocumentoEVENTO::rEmpresaEVENTO() {
  // Shared with the returned function, which reads the fields on demand long after this method has
  // ended.
  auto q = std::make_shared<TQs>();
  const quint64 marca = rMarcaFALHAS();
  fV1->rQs(*q, QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >=:ParamNE Order BY NUM_EMPRESA"),
           ArrayString{QStringLiteral("1")});
  if (rFalhouDESDE(marca)) {
    // Settings that could not be read are not "none": each option takes the value a
    // cleared option holds (negative stock refused among them).
    static const QHash<QString, QString> padroes{{QStringLiteral("ESTOQUENEGATIVO"), QStringLiteral("N")},
                                                 {QStringLiteral("SHOWLOCAL"), QStringLiteral("S")},
                                                 {QStringLiteral("SHOWDIARIAS"), QStringLiteral("S")},
                                                 {QStringLiteral("SHOWDESCONTO"), QStringLiteral("S")},
                                                 {QStringLiteral("SHOWAGRUPARITENS"), QStringLiteral("N")},
                                                 {QStringLiteral("GETPRECOSENHA"), QStringLiteral("N")},
                                                 {QStringLiteral("LIBERAPRECOMINIMO"), QStringLiteral("N")},
                                                 {QStringLiteral("VERPRECOMINIMO"), QStringLiteral("S")}};
    // The names are put in capitals to match the keys, so "ShowLOCAL" finds SHOWLOCAL; an option
    // not listed gives an empty text.
    return [](const char* Campo) { return padroes.value(QString::fromLatin1(Campo).toUpper()); };
  }
  return [q](const char* Campo) {
    // Without a company row each option is empty, which rColunasITENs takes as shown, since it
    // hides a column only on "N".
    return q->rNotEOF() ? q->rAsString(QString::fromLatin1(Campo), true).trimmed().toUpper() : QString();
  };
}

void TfrmDocumentoEVENTO::rSoLEITURA(TSG* Sg, const char* Campo) {
  const qint32 c = Sg->rNumCOL(QString::fromLatin1(Campo));
  if (c >= 0 && c < Sg->AInfoField.size()) Sg->AInfoField[c].Vou_Editar = false;
}

void TfrmDocumentoEVENTO::rOcultarCOLUNA(TSG* Sg, const char* Campo) {
  Sg->rOcultarCAMPO(QString::fromLatin1(Campo));
  rSoLEITURA(Sg, Campo);
}

void TfrmDocumentoEVENTO::rColunasITENs(const CampoEMPRESA& Empresa) {
  TSG* sg = ItensDOCUMENTO->SG;
  const auto largura = [sg](const char* Campo, int n) { sg->rLarguraCOL(QString::fromLatin1(Campo), n); };
  largura("GRUPO", 7);
  largura("CODIGO", 11);
  // Gathers the width freed by hidden columns for the description. With only the daily rates
  // hidden it becomes 21 + 3 = 24; with the local, daily rates and discount all hidden, 21 + 30 =
  // 51.
  int w = 0;
  if (Empresa("ShowLOCAL") != QLatin1String("N")) {
    largura("DESCRICAO", 21);
    largura("LOCAL_DO_EQUIPAMENTO", 21);
  } else {
    rOcultarCOLUNA(sg, "LOCAL_DO_EQUIPAMENTO");
    w += 20;
  }
  if (Empresa("ShowDIARIAs") != QLatin1String("N")) {
    largura("DIARIAs", 4);
  } else {
    rOcultarCOLUNA(sg, "DIARIAs");
    w += 3;
  }
  largura("QUANTIDADE", 7);
  largura("PRECO", 9);
  if (Empresa("ShowDESCONTO") != QLatin1String("N")) {
    largura("Valor_sem_DESCONTO", 9);
    largura("DescontoP", 7);
  } else {
    rOcultarCOLUNA(sg, "Valor_sem_DESCONTO");
    rOcultarCOLUNA(sg, "DescontoP");
    // Row 0 holds the headings; with the discount columns gone, the total's heading is replaced as
    // well.
    const qint32 c = sg->rNumCOL(QStringLiteral("TOTAL_DO_ITEM"));
    if (c >= 0) sg->setCells(c, 0, QStringLiteral("Valor Total"));
    w += 7;
  }
  largura("TOTAL_DO_ITEM", 9);
  if (w > 0) largura("DESCRICAO", 21 + w);
}
