/*
 * Loads a quote or an order with its client, builds the printable layout of the chosen model from
 * those rows, and takes it to the preview, the printer or an e-mail. rSelecionar loops over the
 * copies dialog and calls rVideo, rImpressora or rEnviarEMAIL. These run rProcessamento, set
 * ImprimirVALOR and then call rPreparar, in that order, because rPreparar works from the loaded
 * queries and the price flag. The queries and the current layout are kept in Dados between calls.
 * An order's grouped sheet takes another path: rVideo hands it to frmGLOBAL and builds no layout
 * here.
 */
#include "business/correio/imprimirdocumento.h"

#include "app/fv1.h"
#include "business/correio/tfrmdadosemail.h"
#include "core/arquivos/logotipos.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerogravado.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "reports/layouts/tfrmglobal.h"
#include "reports/layouts/tfrmmencopiasmodelo.h"
#include "reports/layouts/tprintpedidolocacao.h"
#include "reports/estado.h"
#include "ui/controles/registrocontroles.h"
#include "ui/impressao/imagens.h"
#include "ui/impressao/impressao.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRadioButton>
#include <QWidget>

#include <map>

namespace {

const QString Sublinhado(102, QLatin1Char('_'));

// A column the table does not have reads as an empty text, so it prints as a blank.
QString semCAMPO(TQs& Q, const QString& Campo) { return Q.rFieldEXISTs(Campo) ? Q.rAsString(Campo) : QString(); }

// Can be null, so callers test it and then take no model and no copies.
TfrmMenCOPIAsMODELO* dialogo() { return frmMenCOPIAsMODELO.data(); }

}  // namespace

// Owns the queries and the current layout. The layout is declared last and so is destroyed first,
// before the queries it was filled from.
struct TImprimirDOCUMENTO::Dados {
  std::map<QString, std::unique_ptr<TQs>> consultas;
  std::unique_ptr<TQs> empresa;
  std::unique_ptr<TPrintPEDIDOlocacao> leiaute;

  // Creates a table's query on first use. The key is upper-cased, so spellings that differ only in
  // case share one query. Each query has its own allocation, so a reference stays valid when
  // others are added.
  TQs& q(const QString& Tabela) {
    std::unique_ptr<TQs>& c = consultas[Tabela.toUpper()];
    if (!c) c = std::make_unique<TQs>();
    return *c;
  }
};

TImprimirDOCUMENTO::TImprimirDOCUMENTO(TTipoDOCUMENTO T, QWidget* Formulario, TEpcaBARRA* Barra)
    : Tipo(T), d(std::make_unique<Dados>()), formulario(Formulario), barra(Barra) {}

// Defined here because the unique_ptr needs the complete Dados to delete it, and the header only
// declares that type.
TImprimirDOCUMENTO::~TImprimirDOCUMENTO() = default;

// ---------------------------------------------------------------------------
// Loading

namespace {

// Filled by position in tabelas(), so a field moved here must be moved in both of its lists too.
// The field campo is the column that holds the document's number in all of these tables.
struct Tabelas {
  QString cabecario, endereco, motoristas, montagem, operadores, desmontagem, itens, campo;
  QStringList parcelas;
};

Tabelas tabelas(TTipoDOCUMENTO Tipo) {
  if (Tipo == TTipoDOCUMENTO::Orcamento)
    return {"fOrca",  "fEndORCA",  "fMotoristaORCA", "fEquipeMONTAorca", "fOperadorORCA", "fEquipeDESMONTAorca",
            "fIOrca", "Orcamento", {"fOrcaREC"}};
  return {"fPedi",           "fEndPEDIDO",    "fMotoristaPEDI",
          "fEquipeMONTAped", "fOperadorPEDI", "fEquipeDESMONTAped",
          "fIPedi",          "PEDIDO",        {"fReceber", "fPediREC", "fMUSICAs"}};
}

}  // namespace

TQs& TImprimirDOCUMENTO::rCabecario() { return d->q(tabelas(Tipo).cabecario); }
TQs& TImprimirDOCUMENTO::rCliente() { return d->q(QStringLiteral("fCliente")); }

// Checks the client first, then the number, and only then reads the document's tables. The queries
// stay loaded in Dados for rPreparar, so one call serves several copies.
bool TImprimirDOCUMENTO::rProcessamento() {
  const QString cliente = NumCLIENTE ? NumCLIENTE().trimmed() : QString();
  // Without the form's own check, the controls are validated by the window's object name; with no
  // window there is nothing to validate and the check passes.
  const bool validos =
      ValidarCONTROLES ? ValidarCONTROLES() : (!formulario || rUTILvalidarCONTROLES(formulario->objectName()));
  bool achou = false;
  // A document whose rows could not be read is neither printed nor sent without them.
  const quint64 marca = rMarcaFALHAS();
  // One test covers every read made since the mark was taken, so the queries below need no check
  // of their own. It shows its message itself, and the caller only has to return.
  const auto naoLIDO = [marca] {
    if (!rFalhouDESDE(marca)) return false;
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  O  DOCUMENTO ..  NADA  FOI  IMPRESSO  NEM  ENVIADO") +
                 (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
    return true;
  };
  if (validos && !rUTILisEMPTY(cliente)) {
    fV1->rQs(rCliente(), QStringLiteral("Select * From fCliente Where NUM_CLIENTE =:ParamNUM_CLIENTE"),
             ArrayString{cliente});
    achou = rCliente().rIsOpen() && rCliente().rRecordCount() > 0;
  }
  if (!achou) {
    // A failed read also leaves the client not found, so it is ruled out first; otherwise a
    // database error would be reported as an unregistered client.
    if (naoLIDO()) return false;
    rMenSmallAVISO(QStringLiteral("CLIENTE  NÃO  CADASTRADO ou  ERRO  AO  PROCESSAR  OS  DADOS .. VERIFIQUE"));
    return false;
  }
  const QString numero = Numero ? Numero().trimmed() : QString();
  if (numero.isEmpty()) {
    rMenSmallAVISO(Tipo == TTipoDOCUMENTO::Orcamento ? QStringLiteral("Orçamento  invalido")
                                                     : QStringLiteral("Pedido  invalido"));
    return false;
  }
  const Tabelas t = tabelas(Tipo);
  QStringList lista{t.cabecario, t.endereco, t.motoristas, t.montagem, t.operadores, t.desmontagem, t.itens};
  lista += t.parcelas;
  // Table and column names come from the fixed lists above and the number goes in as a parameter.
  // For a quote's items the text is "Select * From fIOrca Where Orcamento =:ParamORCAMENTO".
  for (const QString& tabela : lista)
    fV1->rQs(d->q(tabela),
             QStringLiteral("Select * From ") + tabela + QStringLiteral(" Where ") + t.campo +
                 QStringLiteral(" =:Param") + t.campo.toUpper(),
             ArrayString{numero});
  fV1->rQs(rCliente(), QStringLiteral("Select * From fCliente Where NUM_CLIENTE =:ParamNUM_CLIENTE"),
           ArrayString{cliente});
  return !naoLIDO();
}

// ---------------------------------------------------------------------------
// Footer lines

QString TImprimirDOCUMENTO::rDataVALIDADE(const QString& EMISSAO, const QString& DataINI) {
  // Issued on the 10th for an event starting on the 15th, the dates are the 17th and the 13th, so
  // the 13th is printed. With a start on the 30th the 17th comes first.
  const TDateTime emissao = rUTILstrToDATE(EMISSAO), inicio = rUTILstrToDATE(DataINI);
  return rUTILdataTEXTOformato(10, std::min(emissao + 7, inicio - 2));
}

QString TImprimirDOCUMENTO::rLinhaVALIDADE(const QString& Data) {
  return QString(38, QLatin1Char(' ')) + QStringLiteral("Proposta  válida  até  ") + Data +
         QStringLiteral(", sujeito  a  disponibilidade  de  equipamentos");
}

// Reads the header and item queries, so rProcessamento must have run. The gross and final lines
// are always present; those for surcharge, discount and tax appear only when there is something to
// show.
ArrayString TImprimirDOCUMENTO::rLinhasTOTAIS() {
  const Tabelas t = tabelas(Tipo);
  TQs& C = d->q(t.cabecario);
  TQs& I = d->q(t.itens);
  const qint32 n = NumTDI ? NumTDI() : -1;
  // An index of -1 or past the end of the list gives a default record, and the amounts then come
  // from the stored document through montante.
  const RegTOTAL_DOS_ITENS totais = n >= 0 && n < TotalITENsSYS.size() ? TotalITENsSYS[n] : RegTOTAL_DOS_ITENS{};
  const auto valor = [](const QString& Rotulo, const QString& Texto) { return Rotulo + Texto; };
  // A document printed when the form no longer holds its totals (after the save cleared
  // it, or from the search) takes the amount it was stored with, or else the amount its
  // percentage gives over the items' total.
  const auto montante = [&](double Totais, const char* Valor, const char* Percentual) {
    if (Totais > 0) return Totais;
    const double v = C.rAsFloat(QString::fromLatin1(Valor));
    if (v > 0) return v;
    const double p = C.rAsFloat(QString::fromLatin1(Percentual));
    // The percentage is taken over the items' total and rounded to two decimals: items of 1250.00
    // at 10 percent give 125.00.
    return p > 0 ? rUTILstrToFLOAT(rUTILarredondar(2, I.rAsTOTAL(QStringLiteral("TOTAL_DO_ITEM")) / 100 * p)) : 0.0;
  };
  ArrayString r;
  r << valor(QStringLiteral("Valor total BRUTO R$ "), I.rAsTOTALmask(QStringLiteral("Valor_sem_DESCONTO"), 12, 2));
  if (C.rAsFloat(QStringLiteral("Acrescimo")) > 0 || C.rAsFloat(QStringLiteral("AcrescimoP")) > 0)
    r << valor(QStringLiteral("Valor do acrescimo R$ "),
               rUTILfloatTOstr(12, 2, false, montante(totais.ACRESCIMO, "Acrescimo", "AcrescimoP")));
  // With no discount in the header, the discount given on the items is the gross total less the
  // items' total. Only a difference above 1 is printed: 1000.00 against 980.00 shows 20.00, while
  // 1000.00 against 999.50 shows no line.
  if (C.rAsFloat(QStringLiteral("Desconto")) <= 0 && C.rAsFloat(QStringLiteral("DescontoP")) <= 0) {
    const double diferenca =
        I.rAsTOTAL(QStringLiteral("Valor_sem_DESCONTO")) - I.rAsTOTAL(QStringLiteral("TOTAL_DO_ITEM"));
    if (diferenca > 1) r << valor(QStringLiteral("Valor dos descontos R$ "), rUTILfloatTOstr2(12, 2, diferenca));
  } else {
    r << valor(QStringLiteral("Valor dos descontos R$ "),
               rUTILfloatTOstr(12, 2, false, montante(totais.DESCONTO, "Desconto", "DescontoP")));
  }
  if (C.rAsFloat(QStringLiteral("TOTAL_DO_ISS")) > 0)
    r << valor(QStringLiteral("Valor dos impostos R$ "), C.rAsStrMASK(QStringLiteral("TOTAL_DO_ISS")));
  r << valor(QStringLiteral("Valor final com impostos R$ "),
             rUTILnumeroGRAVADOmask(C.rAsString(QStringLiteral("TOTAL_DA_NOTA"))));
  return r;
}

// ---------------------------------------------------------------------------
// Preparing

QString TImprimirDOCUMENTO::rModeloESCOLHIDO() {
  // The first ticked model in this order wins. The result is empty without a dialog or a tick, and
  // rPreparar answers an empty model with null.
  TfrmMenCOPIAsMODELO* f = dialogo();
  if (!f) return {};
  for (const char* m : {"1", "2", "3", "4", "S", "A", "P"}) {
    QRadioButton* r = f->rRadioMODELO(QString::fromLatin1(m));
    if (r && r->isChecked()) return QString::fromLatin1(m);
  }
  return {};
}

// Builds a new layout on each call and keeps it in Dados. The returned pointer is only borrowed:
// it is valid until the next call that builds a layout, or until this object is destroyed. A model
// with no layout returns null before the current one is touched.
TPrintPEDIDOlocacao* TImprimirDOCUMENTO::rPreparar(const QString& Modelo) {
  const bool orcamento = Tipo == TTipoDOCUMENTO::Orcamento;
  const Tabelas t = tabelas(Tipo);
  std::unique_ptr<TPrintPEDIDOlocacao> novo;
  if (Modelo == QLatin1String("1"))
    novo = std::make_unique<TPrintPEDIDOlocacaot5>();
  else if (Modelo == QLatin1String("2"))
    novo = std::make_unique<TPrintPEDIDOlocacaot7>();
  else if (Modelo == QLatin1String("3"))
    novo = std::make_unique<TPrintPEDIDOlocacaot15>();
  else if (Modelo == QLatin1String("4"))
    novo = std::make_unique<TPrintPEDIDOlocacaot16>();
  else if (Modelo == QLatin1String("S"))
    novo = std::make_unique<TPrintPEDIDOlocacaot17>();
  else
    return nullptr;
  // The reference is taken before the move and stays valid, since only the ownership changes
  // hands. The assignment after it frees the previous layout.
  TPrintPEDIDOlocacao& L = *novo;
  d->leiaute = std::move(novo);

  // The published settings of the form's layout.
  const bool quatroSOMAS = Modelo == QLatin1String("3") || Modelo == QLatin1String("4") || Modelo == QLatin1String("S");
  L.CAMPO_DO_NUMERO = orcamento
                          ? (Modelo == QLatin1String("2") ? QStringLiteral("Orcamento") : QStringLiteral("orcamento"))
                          : QStringLiteral("Pedido");
  L.LABEL_DO_NUMERO = orcamento                      ? QStringLiteral("Orçamento  nº ")
                      : Modelo == QLatin1String("S") ? QStringLiteral("Pedido Nº ")
                                                     : QStringLiteral("Pedido nº ");
  L.CASAS_DECIMAIS_DA_QUANTIDADE = (orcamento ? Modelo == QLatin1String("S") : quatroSOMAS) ? 2 : 0;
  L.CASAS_DECIMAIS_DO_PRECO = 2;
  L.CASAS_DECIMAIS_DO_TOTAL_DO_ITEM = 2;
  L.exibirDuasCORES = false;
  L.exibirLogoTIPO = true;
  L.exibirQuantidadeITENs = true;
  L.exibirTOTALgeral = true;
  L.TotalizarCAMPOs = {TCAMPOsTOTAL::SumQUANTIDADE, TCAMPOsTOTAL::SumPRECO, TCAMPOsTOTAL::SumTOTAL_DO_ITEM};
  if (quatroSOMAS) L.TotalizarCAMPOs.insert(TCAMPOsTOTAL::SumValor_sem_DESCONTO);
  L.LABEL_DESCONTO = QStringLiteral("Desconto ");
  L.LABEL_ACRESCIMO = QStringLiteral("Acrescimo ");

  // The previous layout is already gone here, so the company query it was filled from can be
  // replaced.
  d->empresa = std::make_unique<TQs>();
  TQs& EMP = *d->empresa;
  // Takes the lowest company number from 1 up, so the company need not be number 1.
  fV1->rQs(EMP, QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >=:ParamNUM_EMPRESA Order BY NUM_EMPRESA"),
           ArrayString{QStringLiteral("1")});
  EMP.rFirst();
  TQs& C = d->q(t.cabecario);
  TQs& I = d->q(t.itens);
  TQs& E = d->q(t.endereco);
  // Successive copies reuse the same queries, so each layout starts again from their first rows.
  C.rFirst();
  E.rFirst();
  I.rFirst();

  // Instalments: the quote's own; on an order its receivables, except that models 1 and
  // 2 list its instalment rows, or its receivables when it has none.
  TQs* receber = &d->q(orcamento ? QStringLiteral("fOrcaREC") : QStringLiteral("fReceber"));
  if (!orcamento && (Modelo == QLatin1String("1") || Modelo == QLatin1String("2"))) {
    TQs& pediREC = d->q(QStringLiteral("fPediREC"));
    if (pediREC.rIsOpen() && pediREC.rRecordCount() > 0) receber = &pediREC;
  }
  receber->rFirst();

  ArrayString memoRODAPE;
  if (EMP.rNotEOF()) EMP.rAsMEMO(QStringLiteral("MenRODAPE"), memoRODAPE);

  if (Modelo == QLatin1String("1")) {
    // The cast holds because model "1" always created this type above. Its report call also takes
    // the crew, driver and operator tables, and it returns here, so the footer and logo settings
    // below do not apply to it.
    auto& t5 = static_cast<TPrintPEDIDOlocacaot5&>(L);
    const ArrayString cabec{QStringLiteral("Fone: ") + semCAMPO(EMP, QStringLiteral("FONE")) +
                            QStringLiteral(" - Cel: ") + semCAMPO(EMP, QStringLiteral("CELULAR"))};
    t5.rRelatorio(EMP, C, &d->q(t.motoristas), &d->q(t.montagem), &d->q(t.operadores), &d->q(t.desmontagem), receber, I,
                  E, cabec, memoRODAPE, ImprimirVALOR, semCAMPO(rCliente(), QStringLiteral("FOTO")).trimmed());
    return &L;
  }

  ArrayString rodape;
  bool valores = ImprimirVALOR;
  if (Modelo == QLatin1String("2")) {
    const QString validade =
        rLinhaVALIDADE(rDataVALIDADE(C.rAsString(QStringLiteral("EMISSAO")), C.rAsString(QStringLiteral("DataINI"))));
    // With prices the footer is the totals, a rule and the validity line; without them only the
    // validity line is left. The positions and heights below follow the same flag, so the space
    // matches the shorter or longer text.
    if (ImprimirVALOR) {
      rodape = rLinhasTOTAIS();
      rodape << Sublinhado << validade;
    } else {
      rodape = {validade};
    }
    if (L.qrlDataHORA) L.qrlDataHORA->Top = ImprimirVALOR ? 144 : 64;
    if (L.qrsRODAPE) L.qrsRODAPE->Height = ImprimirVALOR ? 114 : 34;
    if (L.qrmTextoRODAPE) L.qrmTextoRODAPE->Height = ImprimirVALOR ? 106 : 28;
    if (L.qrbTextoRODAPE) L.qrbTextoRODAPE->Altura = ImprimirVALOR ? 180 : 70;
  } else if (Modelo == QLatin1String("3")) {
    // This footer carries the totals even when the price flag is off. A quote in this model also
    // shows its item prices always, while an order follows the flag.
    rodape = rLinhasTOTAIS();
    if (orcamento) valores = true;
  } else if (Modelo == QLatin1String("4")) {
    // Two ruled lines separated by blanks take the place of the totals, and prices stay off
    // whatever the flag says.
    rodape = {QString(), Sublinhado, QString(), Sublinhado};
    valores = false;
  } else {
    // Model S: the company's footer memo goes in as a single entry with line breaks, empty when
    // there is no company row.
    rodape = {memoRODAPE.join(QLatin1Char('\n'))};
  }
  const ArrayString cabec{EMP.rNotEOF() ? semCAMPO(EMP, QStringLiteral("FONE")) : QString()};
  L.rLogoTIPOgrande();
  if (L.qrbRODAPE) L.qrbRODAPE->Habilitado = false;
  L.PathFileLogoTIPO = DirBITMAPsSYS + LogoBIGrelatorio;
  L.rRelatorio(EMP, C, receber, I, E, cabec, rodape, valores);
  return &L;
}

// ---------------------------------------------------------------------------
// Entries

QString TImprimirDOCUMENTO::rBaseEMAIL() const {
  // The number names a file of the folder, never a path.
  QString numero = Numero ? Numero().trimmed() : QString();
  // Order "12/3" gives "Pedido-12-3". The name has no extension; callers add ".JPG" and ".PDF".
  numero.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
  return DirSYS + QStringLiteral("EMAILs/") +
         (Tipo == TTipoDOCUMENTO::Orcamento ? QStringLiteral("Orcamento-") : QStringLiteral("Pedido-")) + numero;
}

// Makes the same client and number checks as rProcessamento but loads no tables: it passes the two
// numbers on through rGLOBALsetPEDIDO. rVideo must call it before it asks frmGLOBAL for the
// preview.
bool TImprimirDOCUMENTO::rPedidoAGRUPADO() {
  if (TfrmMenCOPIAsMODELO* f = dialogo()) f->rbAGRUPADO->setChecked(true);
  const bool validos =
      ValidarCONTROLES ? ValidarCONTROLES() : (!formulario || rUTILvalidarCONTROLES(formulario->objectName()));
  const QString cliente = NumCLIENTE ? NumCLIENTE().trimmed() : QString();
  if (!validos || rUTILisEMPTY(cliente)) {
    rMenSmallAVISO(QStringLiteral("CLIENTE  NÃO  CADASTRADO ou  ERRO  AO  PROCESSAR  OS  DADOS .. VERIFIQUE"));
    return false;
  }
  const QString numero = Numero ? Numero().trimmed() : QString();
  if (numero.isEmpty()) {
    rMenSmallAVISO(QStringLiteral("Pedido  invalido"));
    return false;
  }
  rGLOBALsetPEDIDO(numero, cliente);
  return true;
}

void TImprimirDOCUMENTO::rVideo() {
  const QString modelo = rModeloESCOLHIDO();
  // Only an order has the grouped sheet. On a quote, model "A" goes on to rPreparar, which returns
  // null, and no preview opens.
  if (Tipo == TTipoDOCUMENTO::Pedido && modelo == QLatin1String("A")) {
    if (!rPedidoAGRUPADO()) return;
    if (AntesVISUALIZAR) frmGLOBAL->AntesVISUALIZAR = AntesVISUALIZAR;
    frmGLOBAL->rPedidoEVENTOvideoSubI12(true);
    return;
  }
  if (!rProcessamento()) return;
  // The preview is a single document, so it shows prices as soon as at least one priced copy is
  // asked for.
  ImprimirVALOR = dialogo() && dialogo()->QuantidadeCOM > 0;
  if (TPrintPEDIDOlocacao* L = rPreparar(modelo)) L->qrQuickREP.rVisualizar(formulario, AntesVISUALIZAR);
}

// Loads the document once and prints the priced copies before the others: 2 with values and 1
// without come out as priced, priced, unpriced.
void TImprimirDOCUMENTO::rImpressora() {
  if (!rProcessamento()) return;
  const QString modelo = rModeloESCOLHIDO();
  const qint32 com = dialogo() ? dialogo()->QuantidadeCOM : 0, sem = dialogo() ? dialogo()->QuantidadeSEM : 0;
  for (bool valor : {true, false}) {
    ImprimirVALOR = valor;
    for (qint32 n = 0; n < (valor ? com : sem); ++n) {
      // Each copy gets a fresh layout, because the price flag changes what is built. A model
      // without a layout ends the printing here.
      TPrintPEDIDOlocacao* L = rPreparar(modelo);
      if (!L) return;
      // A copy that did not print (its message said why) ends the copies.
      if (!L->qrQuickREP.rImprimir(Printer())) return;
      // Called while this copy's layout still exists; the next pass frees it, so the hook must not
      // keep the reference.
      if (AposIMPRIMIR) AposIMPRIMIR(*L, ImprimirVALOR);
    }
  }
}

void TImprimirDOCUMENTO::rEnviarEMAIL() {
  if (!rProcessamento()) return;
  const QString modelo = rModeloESCOLHIDO();
  if (!QStringList{"1", "2", "3", "4", "S"}.contains(modelo)) {
    // The grouped and personalised models make no files to attach.
    rMenSmallAVISO(QStringLiteral("Esse  modelo  não  gera  arquivos  para  EMAIL .. SELECIONE  OUTRO  MODELO"));
    return;
  }
  const bool orcamento = Tipo == TTipoDOCUMENTO::Orcamento;
  const QString prefixo = orcamento ? QStringLiteral("Orcamento") : QStringLiteral("Pedido");
  const QString pasta = DirSYS + QStringLiteral("EMAILs/");
  QDir().mkpath(pasta);
  // The older files of this kind go first, hidden and read-only ones too.
  QDir dir(pasta);
  // The patterns match every document of this kind, not just the current number. This matters for
  // the image conversion below, which picks up its files by the same prefix and would otherwise
  // include pages left from another document.
  const QStringList velhos = dir.entryList(
      {prefixo + QStringLiteral("*.JPG"), prefixo + QStringLiteral("*.PDF"), prefixo + QStringLiteral("*.WMF")},
      QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
  for (const QString& v : velhos) {
    QFile f(dir.filePath(v));
    // A read-only file can refuse deletion on some platforms, so the owner's write permission is
    // added first.
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
    f.remove();
  }

  if (orcamento) {
    ImprimirVALOR = dialogo() && dialogo()->QuantidadeCOM > 0;
  } else {
    // An order is always sent with prices, and the dialog is set to match: one copy with values,
    // none without. A quote follows the number of priced copies chosen.
    ImprimirVALOR = true;
    if (TfrmMenCOPIAsMODELO* f = dialogo()) {
      f->rbUmaCOM->setChecked(true);
      f->rbNenhumaSEM->setChecked(true);
    }
  }
  const QString base = rBaseEMAIL();
  if (TPrintPEDIDOlocacao* L = rPreparar(modelo)) L->rEnviarEMAIL(base);
  rUTILwmfTOjpg(pasta, prefixo + QStringLiteral("*.WMF"), base + QStringLiteral(".JPG"));

  // Numero can be called without a test here, since rProcessamento has already refused a missing
  // or blank number.
  const QString assunto = (orcamento ? QStringLiteral("Orçamento-") : QStringLiteral("Pedido-")) + Numero().trimmed();
  rCliente().rFirst();
  const QString destinos = semCAMPO(rCliente(), QStringLiteral("EMail"));
  rShowDadosEMAILmodal(assunto, destinos, base + QStringLiteral(".JPG"), base + QStringLiteral(".PDF"), EmailMODAL());
}

// The dialog comes first because the model and the copy counts are read from it. The document is
// loaded here for the preview, and rEnviarEMAIL loads it again for the files.
void TImprimirDOCUMENTO::rEnviarEMAILbotao() {
  const QString numero = Numero ? Numero().trimmed() : QString();
  rMenCOPIAsMODELO(rTitulo(numero), rModeloEMPRESA());
  if (!rProcessamento()) return;
  ImprimirVALOR = dialogo() && dialogo()->QuantidadeCOM > 0;
  const QString modelo = rModeloESCOLHIDO();
  // The layout is built only for the preview; the e-mail builds its own.
  if (modelo == QLatin1String("3") || modelo == QLatin1String("4"))
    if (TPrintPEDIDOlocacao* L = rPreparar(modelo)) L->qrQuickREP.rVisualizar(formulario, AntesVISUALIZAR);
  rEnviarEMAIL();
}

QString TImprimirDOCUMENTO::rTitulo(const QString& Numero) const {
  return (Tipo == TTipoDOCUMENTO::Orcamento ? QStringLiteral("Orçamento  nº ") : QStringLiteral("Pedido  nº ")) +
         Numero + QStringLiteral("  ..  SELECIONE  AS  OPÇÕES  DESEJADAS");
}

// Uses a query of its own, as it runs before the document is loaded. Empty when there is no
// company row.
QString TImprimirDOCUMENTO::rModeloEMPRESA() {
  TQs q;
  fV1->rQs(q, QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >=:ParamNUM_EMPRESA Order BY NUM_EMPRESA"),
           ArrayString{QStringLiteral("1")});
  return q.rNotEOF() ? q.rAsString(QStringLiteral("ModeloPEDIDO"), true).trimmed() : QString();
}

bool TImprimirDOCUMENTO::rSelecionar() {
  const QString numero = Numero ? Numero().trimmed() : QString();
  // A quote without a number never reaches the dialog. An order does, and the action chosen there
  // reports the missing number.
  if (Tipo == TTipoDOCUMENTO::Orcamento && numero.isEmpty()) return false;
  const QString modelo = rModeloEMPRESA();
  for (int passo = 0; passo < 10; ++passo) {
    // The guarded pointer turns null if the window is destroyed, so it is tested on every pass.
    if (formulario) {
      formulario->show();
      formulario->raise();
    }
    // The dialog returns after each preview, print or e-mail, and also after a result not handled
    // below. Only "CONTINUAR", "FIM" or the tenth pass ends the loop.
    rMenCOPIAsMODELO(rTitulo(numero), modelo);
    const QString r = dialogo() ? dialogo()->Resultado : QString();
    if (r == QLatin1String("VISUALIZAR")) {
      rVideo();
    } else if (r == QLatin1String("IMPRIMIR")) {
      rImpressora();
    } else if (r == QLatin1String("ENVIAREMAIL")) {
      rEnviarEMAIL();
      // The dialog comes back once the e-mail form is done with: over a form left open it
      // would take the typing meant for the e-mail.
      QEventLoop laco;
      while (frmDadosEMAIL && frmDadosEMAIL->isVisible()) laco.processEvents(QEventLoop::WaitForMoreEvents);
    } else if (r == QLatin1String("CONTINUAR")) {
      // The bar is optional; without one the loop still ends with true and nothing is reloaded.
      if (barra) {
        barra->RecarregarCADASTRO = ArrayString{numero};
        // A save reloads the list when it ends; from the bar's button reload now.
        if (!SalvandoSYS) barra->rRecarregarCADASTRO();
      }
      return true;
    } else if (r == QLatin1String("FIM")) {
      return false;
    }
  }
  return false;
}
