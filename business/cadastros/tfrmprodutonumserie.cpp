#include "business/cadastros/tfrmprodutonumserie.h"

#include "app/fv1.h"
#include "business/comum/estado.h"
#include "business/grades/classesgrades.h"
#include "business/grades/tdigitensmininew.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "data/conexoes.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "core/catalogo/catalogo.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tfotoimagem.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"

QPointer<TfrmProdutoNUMserie>& frmProdutoNUMserie = NegociosESTADO.frmProdutoNUMserie;

namespace {

const QStringList ColunasPRODUTO = {
    "Codigo;CODIGO;C;13;0;",  "Grupo;GRUPO;C;13;0;", "Descrição;DESCRICAO;C;40;0;", "Quantidade;QUANTIDADE;N;9;2;",
    "Unidade;UNIDADE;C;3;0;", "Custo;CUSTO;N;9;2;",  "Preço normal;PRECO;N;9;2;",   "Preço mínimo;MINIMO;N;9;2;"};

// A list frame of the register: its rows in Tabela, picked from a search over Pesquisa.
PropriedadesCONTROLE lista(qint32 Linhas, const QStringList& Colunas, const QString& Tabela, const QStringList& Grade,
                           const QString& Pesquisa, const QString& Titulo, const QString& TituloPESQUISA) {
  return {{"AlturaLINHA", 18},          {"EmptyIsZERO", false},      {"ExibirNUMEROlinha", true},
          {"ExibirTITULOcoluna", true}, {"LarguraCOLUNA", 18},       {"Not_EMPTY", false},
          {"QuantidadeLINHAS", Linhas}, {"InfoDIGITEcols", Colunas}, {"AutoSAVE", false},
          {"TabelaDESTINO", Tabela},    {"TabelaORIGEM", Tabela},    {"CAMPOsGRID", Grade},
          {"TabelaPESQUISA", Pesquisa}, {"TITULO", Titulo},          {"TITULOdaPESQUISA", TituloPESQUISA}};
}

// The quantity owned is never below zero; only the stock movements may take the
// available stock there. True (after telling the user) when the text is negative.
bool quantidadeNEGATIVA(const QString& Texto) {
  if (rUTILstrToFLOAT(Texto) >= 0) return false;
  rMenBIGaviso(QStringLiteral("A  QUANTIDADE  DO  PRODUTO  NÃO  PODE  SER  NEGATIVA"));
  return true;
}

// Group and code compared without regard to case and blanks.
QString chave(const QString& Texto) {
  QString r = Texto.toUpper();
  r.remove(u' ');
  return r;
}

}  // namespace

FormularioDECLARADO TfrmProdutoNUMserie::rControles() {
  using F = TfrmProdutoNUMserie;
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("  ITENS  DO  PRODUTO  "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", true},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs})},
                       {"OutrosINDICEsCADASTRO", "oNUM_PRODUTO"},
                       {"TABELAsCADASTRO",
                        QStringList{"fProduto;oCodigo", "fFornePR;oCodigo", "fNumSERIE;oCodigo", "fPrecoPR;oCodigo",
                                    "fItensPR;oNUM_PRODUTO", "fEstoqueEXTERNO;oNUM_PRODUTO", "fFotoPR;oNUM_PRODUTO"}}});
  t += FormularioDECLARADO{
      {&F::dNUM_PRODUTO,
       "TDigite",
       "dNUM_PRODUTO",
       {"tsDADOs", 8, 6},
       {{"InfoDIGITE", "Nº  do  PRODUTO;NUM_PRODUTO;N;16;0;"}}},
      {&F::dCODIGO,
       "TDigite",
       "dCODIGO",
       {"tsDADOs", 8, 50},
       {{"Not_EMPTY", true}, {"Not_ZERO", true}, {"InfoDIGITE", "Codigo;CODIGO;C;32;0;"}}},
      {&F::sdGRUPO,
       "TSoftDIGITE",
       "sdGRUPO",
       {"tsDADOs", 8, 94},
       {{"InfoDIGITE", "Grupo;GRUPO;C;20;0;"},
        {"Not_EMPTY", true},
        {"CamposGRID", QStringList{"Grupo;GRUPO;C;15;0;", "Nome do Grupo;NOME_DO_GRUPO;C;30;0;"}},
        {"TabelaPESQUISA", "Select * From fGrupo Order By Grupo"},
        {"TIPOdaCONSULTA", int(GRIDdb)}}},
      {&F::dDESCRICAO, "TDigite", "dDESCRICAO", {"tsDADOs", 8, 138}, {{"InfoDIGITE", "Descrição;DESCRICAO;C;76;0;"}}},
      {&F::dQUANTIDADE,
       "TDigite",
       "dQUANTIDADE",
       {"tsDADOs", 8, 182},
       {{"InfoDIGITE", "Quantidade;QUANTIDADE;N;11;0;"}}},
      {{}, "TDigite", "dUNIDADE", {"tsDADOs", 8, 182}, {{"InfoDIGITE", "Unidade;UNIDADE;C;3;0;"}}},
      {{}, "TDigite", "dCUSTO", {"tsDADOs", 8, 226}, {{"InfoDIGITE", "Custo;CUSTO;N;11;2;"}}},
      {&F::dPRECO, "TDigite", "dPRECO", {"tsDADOs", 8, 226}, {{"InfoDIGITE", "Preço normal;PRECO;N;11;2;"}}},
      {&F::dMINIMO, "TDigite", "dMINIMO", {"tsDADOs", 8, 226}, {{"InfoDIGITE", "Preço mínimo;MINIMO;N;11;2;"}}},
      {&F::dWatts, "TDigite", "dWatts", {"tsDADOs", 8, 270}, {{"InfoDIGITE", "Potencia  em  watts ;Watts;n;13;2;"}}},
      {&F::dAmperes,
       "TDigite",
       "dAmperes",
       {"tsDADOs", 8, 270},
       {{"InfoDIGITE", "Potencia / consumo  em  amperes ;Amperes;n;14;2;"}}},
      {{},
       "TDigite",
       "dVerificarESTOQUE",
       {"tsDADOs", 8, 314},
       {{"ClearVALUE", "S"},
        {"InfoDIGITE",
         "Verificar  a  disponibilidade  desse  produto  nos  oçamentos  e/ou  "
         "pedidos;VerificarESTOQUE;c;2;0;"}}},
      {&F::fiFOTO,
       "TFotoIMAGEM",
       "fiFOTO",
       {"tsDADOs", 8, 358, 330, 200},
       {{"CampoFOTOimagem", "FotoBLOB"}, {"InfoDIGITE", ";FOTO;C;254;0;"}, {"TabelaFOTOimagem", "fProduto"}}},
      {&F::dsgbFORNECEDOR,
       "TDigITENSminiNEW",
       "dsgbFORNECEDOR",
       {"tsDADOs", 346, 358, 420, 200},
       lista(21,
             {"nº forne.;NUM_Fornecedor;N;8;0;", "Razão social;RAZ_SOCIAL;C;32;0;", "Preço;PRECO;N;9;2;",
              "Fone;FONE;C;23;0;", "Fax;FAX;C;23;0;"},
             "fFornePR",
             {"nº forne.;NUM_Fornecedor;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Fone;FONE;C;23;0;",
              "Fax;FAX;C;23;0;"},
             "fFornec;oNUM_FORNECEDOR", "Fornecedores  e  preços", "     Pesquisa  de  FORNECEDORES     ")},
      {&F::tsITENs, "QWidget", "tsITENs", {"pcCADASTRO"}, {{"windowTitle", "     ITENS  DO  PRODUTO     "}}},
      {&F::dsgbITENs,
       "TDigITENSminiNEW",
       "dsgbITENs",
       {"tsITENs", 4, 4, 720, 440},
       lista(51,
             {"Grupo;GRUPO;C;20;0;", "Codigo;CODIGO;C;24;0;", "Descrição;DESCRICAO;C;30;0;",
              "Quantidade;QUANTIDADE;N;9;2;"},
             "fItensPR", ColunasPRODUTO, "fProduto;oGrupo_Codigo", "Itens  do  produto", "Pesquisa  de  PRODUTOs")},
      {&F::tsCONSERTO,
       "QWidget",
       "tsCONSERTO",
       {"pcCADASTRO"},
       {{"windowTitle", "     numero  de  série  e  conserto     "}}},
      {&F::dsgCONSERTO,
       "TDigSG",
       "dsgCONSERTO",
       {"tsCONSERTO", 4, 4, 520, 440},
       {{"QuantidadeLINHAS", 51},
        {"InfoDIGITEcols", QStringList{"Nº serie;NUM_SERIE;c;40;0;", "Data  do  CONSERTO;NoCONCERTO;D;8;0;"}},
        {"TabelaDESTINO", "fNumSERIE"},
        {"TabelaORIGEM", "fNumSERIE"},
        {"TITULO", "Numero  de  série  e  conserto"}}},
      {&F::tsEstoqueEXTERNO,
       "QWidget",
       "tsEstoqueEXTERNO",
       {"pcCADASTRO"},
       {{"windowTitle", "     ESTOQUE  EXTERNO     "}}},
      {&F::dsgbEstoqueEXTERNO,
       "TDigITENSminiNEW",
       "dsgbEstoqueEXTERNO",
       {"tsEstoqueEXTERNO", 4, 4, 720, 440},
       lista(51,
             {"Cliente Nº;NUM_Cliente;N;9;0;", "Nome  ou  razão  social  do  cliente  final;Raz_SOCIAL;C;70;0;",
              "Quantidade;QUANTIDADE;N;9;0;"},
             "fEstoqueEXTERNO",
             {"Cliente Nº;NUM_Cliente;N;8;0;", "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;", "Fone;FONE;C;23;0;"},
             "fCliente;oRaz_SOCIAL", "Estoque  externo", "Pesquisa  de  CLIENTEs")},
  };
  t +=
      rLinhasPESQUISA(QStringLiteral("     Pesquisa  de  PRODUTOs     "), {{"CAMPOS", ColunasPRODUTO},
                                                                           {"BOTOES", rBotoesPESQUISAcadastro()},
                                                                           {"PrimeiroCAMPOpesquisa", "CODIGO"},
                                                                           {"SegundoCAMPOpesquisa", "DESCRICAO"},
                                                                           {"TabelaORIGEM", "fProduto;oGrupo_Codigo"}});
  return t;
}

TfrmProdutoNUMserie::TfrmProdutoNUMserie(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmProdutoNUMserie"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  PRODUTOs"));
  rRegistrarCLASSEsNEGOCIO();
  rMontarFORMULARIO(this, rControles());
  fiFOTO->setCHAVEdigite1(dNUM_PRODUTO);
  rLigarCADASTRO(dNUM_PRODUTO, 780, 640);
  // The stock question's caption is long: it takes a line of its own, and the photo and
  // the suppliers stand side by side below it.
  if (auto* v = findChild<TDigite*>(QStringLiteral("dVerificarESTOQUE"))) {
    v->resize(std::max(v->width(), 640), v->height());
    const int y = v->y() + v->height() + 6;
    fiFOTO->setGeometry(8, y, 330, 250);
    dsgbFORNECEDOR->setGeometry(346, y, 420, 250);
  }
  dNUM_PRODUTO->ME->ExecEXITok = TIPOprocedureMETHOD(this, [this] { rGetFOTO(); });
  // The price and photo rows are the product's by its code and its number: written with
  // the product's rows, in the save's write scope, changed where they are stored.
  EpcaBARRA1->TABELAsSOdeLINHAs = ArrayString{QStringLiteral("fPrecoPR"), QStringLiteral("fFotoPR")};
  EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(this, [this] { return rGravarPRECOeFOTO(); });
  // A code typed in the kit's grid brings the item's group and description; Enter goes
  // from the code to the quantity.
  dsgbITENs->SG->rSetTabelaDIGITE(QStringLiteral("fProduto;oCodigo"));
  // A supplier typed by his number brings his name and phones, as one picked from the
  // list does; a row names its supplier. The product's stock is not a supplier's
  // quantity: the rows do not take it.
  TSG* fornecedores = dsgbFORNECEDOR->SG;
  fornecedores->rSetTabelaDIGITE(QStringLiteral("fFornec;oNUM_FORNECEDOR"));
  fornecedores->rSetCamposBUSCApreenche(QStringLiteral("RAZ_SOCIAL;FONE;FAX"));
  fornecedores->CamposNOTempty = QStringLiteral("NUM_Fornecedor");
  fornecedores->CamposSEMcabecalho = ArrayString{QStringLiteral("QUANTIDADE")};
  dsgbITENs->SG->rSetCamposBUSCApreenche(QStringLiteral("Grupo;on;Codigo;Descricao;on"));
  // The search grid's cells obey the same rule as the register.
  egPESQUISA->DBG->ValidarCELULA = [](const QString& Campo, const QString& Valor) {
    return !rUTILigual(Campo, QStringLiteral("QUANTIDADE")) || !quantidadeNEGATIVA(Valor);
  };
}

void TfrmProdutoNUMserie::rSAVE() {
  if (quantidadeNEGATIVA(dQUANTIDADE->ME->rTexto())) {
    EpcaBARRA1->ContinueSAVE = false;
    dQUANTIDADE->ME->setFocus();
    return;
  }
  if (!rFornecedoresNOMEADOs()) {
    EpcaBARRA1->ContinueSAVE = false;
    return;
  }
  TSG* g = dsgbITENs->SG;
  const QString grupo = sdGRUPO->ME->rTexto(), codigo = dCODIGO->ME->rTexto();
  // The kit's rows pair up by position among the filled codes.
  struct Item {
    qint32 Linha;
    QString Grupo, Codigo, Quantidade;
  };
  QList<Item> itens;
  for (qint32 r = g->RowINI; r <= g->RowFIM; ++r) {
    const QString c = g->rGetCELL(r, QStringLiteral("CODIGO"));
    if (rUTILisEMPTY(c)) continue;
    itens << Item{r, g->rGetCELL(r, QStringLiteral("GRUPO")), c, g->rGetCELL(r, QStringLiteral("QUANTIDADE"))};
  }
  for (qsizetype i = itens.size() - 1; i >= 0; --i) {
    const Item& it = itens[i];
    if (chave(it.Grupo) != chave(grupo) || chave(it.Codigo) != chave(codigo)) continue;
    rMenBIGaviso(QStringLiteral("NÃO  É  POSSIVEL  SALVAR  UM  PRODUTO  COMO  ITEM  DELE  MESMO .. ") +
                 it.Grupo.trimmed() + QStringLiteral(" .. ") + it.Codigo.trimmed());
    g->rClearROW(it.Linha);
    itens.removeAt(i);
  }
  g->rExit();
  if (itens.isEmpty() || !fV1) return;

  double minimo = 0, preco = 0, amperes = 0, watts = 0;
  for (const Item& it : std::as_const(itens)) {
    TQs& q = *fV1->QsAUX;
    if (!fV1->rQsLOCATE(q, QStringLiteral("fProduto"), {QStringLiteral("GRUPO"), QStringLiteral("CODIGO")},
                        {it.Grupo, it.Codigo}))
      continue;
    const double n = rUTILstrToFLOATmin(it.Quantidade, 1);
    minimo += rUTILstrToFLOAT(q.rAsString(QStringLiteral("MINIMO"))) * n;
    preco += rUTILstrToFLOAT(q.rAsString(QStringLiteral("PRECO"))) * n;
    amperes += rUTILstrToFLOAT(q.rAsString(QStringLiteral("Amperes")));
    watts += rUTILstrToFLOAT(q.rAsString(QStringLiteral("Watts")));
  }
  // Each value rises to its items' sum; one above it stays.
  const auto elevar = [](TDigite* d, double Soma) {
    if (rUTILstrToFLOAT(d->ME->rTexto()) < Soma) d->ME->rSet(rUTILfloatTOstrDEC(Soma, 2));
  };
  elevar(dAmperes, amperes);
  elevar(dMINIMO, minimo);
  elevar(dPRECO, preco);
  elevar(dWatts, watts);
}

bool TfrmProdutoNUMserie::rFornecedoresNOMEADOs() {
  // A number typed and not looked up (the row left without Enter) is looked up now; one
  // the register does not hold is refused by name, one whose look-up failed was told.
  TSG* g = dsgbFORNECEDOR->SG;
  for (qint32 r = g->RowINI; r <= g->RowFIM; ++r) {
    const QString numero = g->rGetCELL(r, QStringLiteral("NUM_Fornecedor")).trimmed();
    if (rUTILisEMPTY(numero) || rUTILnotEMPTY(g->rGetCELL(r, QStringLiteral("RAZ_SOCIAL")))) continue;
    g->rSelecionar(g->rNumCOL(QStringLiteral("NUM_Fornecedor")), r);
    const quint64 marca = rMarcaFALHAS();
    if (g->rBuscaPREENCHE()) continue;
    if (!rFalhouDESDE(marca))
      rMenSmallAVISO(QStringLiteral("FORNECEDOR  Nº  ") + numero + QStringLiteral("  NÃO  CADASTRADO .. VERIFIQUE"));
    return false;
  }
  return true;
}

void TfrmProdutoNUMserie::rGetFOTO() {
  // Only the photo's own pending loads give way to this one; other deferred calls stay.
  for (qsizetype i = DisparoMETODOs.size() - 1; i >= 0; --i)
    if (!DisparoMETODOs[i].JaDisparou && DisparoMETODOs[i].rDispararTPM.owner() == fiFOTO) DisparoMETODOs.removeAt(i);
  fiFOTO->rGetFotoIMAGEM();
}

bool TfrmProdutoNUMserie::rGravarPRECOeFOTO() {
  if (!fV1 || !fV2 || EPCAatualSYS < 0 || EPCAatualSYS >= EPCAsys.size()) return false;
  // The inserts write into the bar's context: it comes back afterwards.
  const regEPCA contexto = EPCAsys[EPCAatualSYS];
  const QString universal = contexto.IdentificadorUNIVERSAL;
  bool ok = true;
  for (const auto& [tabela, chave] : {std::pair{QStringLiteral("fPrecoPR"), QStringLiteral("CODIGO")},
                                      std::pair{QStringLiteral("fFotoPR"), QStringLiteral("NUM_PRODUTO")}}) {
    if (!ok) break;
    // The product's values the table has.
    ArrayString todos, valores, campos, conteudos;
    rUTILcamposCONTROLES(EpcaBARRA1->NOMEdoFORMULARIO, tabela, todos);
    rUTILvaloresCONTROLES(EpcaBARRA1->NOMEdoFORMULARIO, tabela, todos, valores);
    QString valorCHAVE;
    for (qsizetype i = 0; i < todos.size() && i < valores.size(); ++i) {
      if (!rUTILcampoEXISTE(tabela, todos[i]) || campos.contains(todos[i], Qt::CaseInsensitive)) continue;
      campos << todos[i];
      conteudos << valores[i];
      if (rUTILigual(todos[i], chave)) valorCHAVE = valores[i];
    }
    // The product's rows: those of its universal key or of its key. Rows that could not be
    // read are not "no rows": the save fails rather than add a second row.
    const quint64 marca = rMarcaFALHAS();
    TQs q;
    ArrayString ids, numeros;
    if (fV1->rQsLOCATEou(q, tabela, {chave}, {valorCHAVE}, QStringLiteral("IdentificadorUNIVERSAL"), universal) ||
        fV1->rQsLOCATE(q, tabela, {chave}, {valorCHAVE}, true) ||
        fV1->rQsLOCATE(q, tabela, {QStringLiteral("IdentificadorUNIVERSAL")}, {universal}, true))
      for (q.rFirst(); q.rNotEOF(); q.rNext()) {
        ids << q.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true);
        numeros << q.rAsString(QStringLiteral("NUMREGISTRO"), true);
      }
    if (rFalhouDESDE(marca)) {
      rMenBIGaviso(rTextoTABELAilegivel(tabela));
      ok = false;
      break;
    }
    fV2->GravacaoOK = true;
    if (ids.isEmpty()) {
      fV2->rInsert(tabela, campos, conteudos);
      ok = fV2->GravacaoOK;
    }
    for (qsizetype i = 0; ok && i < ids.size(); ++i)
      ok = fV2->rUpdate(ids[i], numeros[i], tabela, campos, conteudos) && fV2->GravacaoOK;
  }
  EPCAsys[EPCAatualSYS] = contexto;
  return ok;
}

void rShowProdutoNUMserie() {
  if (!frmProdutoNUMserie) {
    auto* f = new TfrmProdutoNUMserie;
    frmProdutoNUMserie = f;
    NegociosESTADO.JanelasCADASTROs << f;
    f->EpcaBARRA1->EnterSAVEmjaOK = [f] { f->rSAVE(); };
  }
  rMostrarCADASTRO(frmProdutoNUMserie, frmProdutoNUMserie->dCODIGO);
}
