// The operational sheet without prices: the header with the event's dates, place,
// address, drivers and crews, one group per supplier (and one of the company's own
// equipment), each item followed by the components that are loaded with it.
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/layouts/componentespedido.h"

using namespace pedido;

namespace {

// The main rows as the report walks them. Unlike the report cursor it keeps the
// placeholder row of an empty work table, so an empty sheet still prints its one
// empty row under an empty group.
class TFonteTABELA : public TFonteRELATORIO {
public:
  // Keeps a reference, not a copy, so the table passed in must outlive this source and any later
  // run of the report that walks it.
  explicit TFonteTABELA(TLeituraDADOS& T) : t(T) {}
  void rFirst() override { t.rFirst(); }
  void rNext() override { t.rNext(); }
  void rPrior() override { t.rPrior(); }
  // A table without a data set counts as ended, which keeps the walk from starting on nothing.
  // Otherwise the table's own end test decides.
  bool rEOF() override { return !t.rDataSET() || t.rEof(); }
  bool rFieldEXISTs(const QString& Campo) override { return t.rFieldEXISTs(Campo); }
  QString rAsString(const QString& Campo) override { return t.rAsString(Campo); }
  double rAsFloat(const QString& Campo) override { return t.rAsFloat(Campo); }

private:
  TLeituraDADOS& t;
};

// Band names serve both as the Banda of each component and as the key for rBandaNOME, so the
// tables and the constructor share these constants.
const QString cab = QStringLiteral("qrbCABECARIO"), cc = QStringLiteral("qrbCABECcorpo"),
              gr = QStringLiteral("qrgGRUPO"), co = QStringLiteral("qrbCORPO"), sg = QStringLiteral("qrbSubGRUPO"),
              ro = QStringLiteral("qrbRODAPE"), tr = QStringLiteral("qrbTextoRODAPE");

}  // namespace

void TPrintPEDIDOlocacaot10::rLeiauteCOMUM(TLeiautePEDIDO& L) {
  // Adds a header label in 11-pixel Verdana with no text. rRelatorio fills it later by the same
  // name, so a renamed label has to be renamed there too.
  const auto linha = [&](const char* nome, qint32 l, qint32 t) {
    L.rIncluir(fonte(rotulo(cab, QString::fromUtf8(nome), l, t), QStringLiteral("Verdana"), -11));
  };
  // Top strip: logo, company, number box.
  L.rIncluir(figura(cab, QStringLiteral("qrLogoTIPO"), 1, 1, 180, 100));
  L.rIncluir(alinhado(
      fonte(rotulo(cab, QStringLiteral("qrlEMPRESA"), 188, 2, {}, 444, 26), QStringLiteral("Verdana"), 16, true, true),
      Qt::AlignHCenter));
  L.rIncluir(memo(cab, QStringLiteral("qrmCABECARIO"), 188, 30, 444, 54, {}, Qt::AlignHCenter));
  L.rIncluir(alinhado(rotulo(cab, QStringLiteral("qrlINTERNET"), 188, 86, {}, 444, 14), Qt::AlignHCenter));
  // The lookup by name needs the component in the table already, so this comes after the rIncluir
  // above.
  L[QStringLiteral("qrlINTERNET")].Cor = Qt::blue;
  L.rIncluir(fonte(memo(cab, QStringLiteral("qrmPEDIDO"), 640, 4, 119, 95, {}, Qt::AlignHCenter),
                   QStringLiteral("Verdana"), -19));
  // Client, event, dates, place, address, drivers, crews and remarks.
  L.rIncluir(fonte(rotulo(cab, QStringLiteral("qrlRaz_SOCIAL"), 4, 108), QStringLiteral("Verdana"), -16, true, true));
  L.rIncluir(caixa(cab, QStringLiteral("QRShape1"), 2, 136, 738, 23));
  linha("qrlTEMA", 6, 140);
  linha("qrlFONE", 400, 140);
  linha("qrlHORAsDATAs1", 6, 161);
  L.rIncluir(traco(cab, QStringLiteral("QRShape5"), 2, 178, 738, 1));
  linha("qrlHORAsDATAs2", 6, 182);
  L.rIncluir(caixa(cab, QStringLiteral("QRShape3"), 2, 200, 738, 23));
  linha("qrlLOCALdoEVENTO", 6, 204);
  linha("qrlENDERECO", 6, 226);
  L.rIncluir(caixa(cab, QStringLiteral("QRShape4"), 2, 242, 738, 23));
  linha("qrlMOTORISTAs", 6, 246);
  linha("qrlEquipeMONTAGEM", 6, 268);
  L.rIncluir(caixa(cab, QStringLiteral("QRShape6"), 2, 285, 738, 23));
  linha("qrlEquipeOPERACAO", 6, 289);
  linha("qrlEquipeDESMONTAGEM", 6, 311);
  // The header rows are stacked by fixed pixels, with a box around every other one. This last box
  // ends at 328 + 21 = 349, just inside the 350 that rLeiauteT10 gives the band. Another row needs
  // a taller band.
  L.rIncluir(caixa(cab, QStringLiteral("QRShape7"), 2, 328, 738, 21));
  linha("qrlOBS", 6, 332);

  // Column captions and the main row's boxed columns.
  struct Coluna {
    // de and ate are the left and right edges of a column in band pixels; widths are derived from
    // them. The component rows reuse the struct and leave rotulo and texto empty, as they have no
    // captions.
    const char *rotulo, *texto, *campoNOME, *campo;
    qint32 de, ate;
    int alinhamento;
  };
  // Neighbouring columns overlap by one pixel (2 to 64, then 63 to 401), so that the side lines of
  // their boxes fall on each other instead of printing double. Keep the overlap when moving an
  // edge.
  const Coluna colunas[] = {
      {"qrlCODIGO", "Codigo", "qrdbCODIGO", "CODIGO", 2, 64, Qt::AlignLeft},
      {"qrlDESCRICAO", "Descrição", "qrdbDESCRICAO", "DESCRICAO", 63, 401, Qt::AlignLeft},
      {"qrlLOCAL", "Local", "qrdbLOCAL_DO_EQUIPAMENTO", "LOCAL_DO_EQUIPAMENTO", 400, 699, Qt::AlignLeft},
      {"qrlQUANTIDADE", "Qtd.", "qrdbQUANTIDADE", "Quantidade", 698, 740, Qt::AlignRight},
  };
  for (const Coluna& c : colunas) {
    // Drops the four letters "qrdb" to build the box names: "qrdbCODIGO" gives "qrscCODIGO" in the
    // caption band and "qrsCODIGO" in the detail band.
    const QString nome = QString::fromUtf8(c.campoNOME).mid(4);
    L.rIncluir(caixa(cc, QStringLiteral("qrsc") + nome, c.de, 1, c.ate - c.de, 18));
    L.rIncluir(rotulo(cc, QString::fromUtf8(c.rotulo), c.de + 3, 3, QString::fromUtf8(c.texto)));
    L.rIncluir(caixa(co, QStringLiteral("qrs") + nome, c.de, 0, c.ate - c.de, 18));
    // The text starts 3 pixels inside the box and ends 4 before its right edge: for CODIGO, left 5
    // and width 64 - 2 - 7 = 55, ending at 60.
    L.rIncluir(campo(co, QString::fromUtf8(c.campoNOME), c.de + 3, 2, c.ate - c.de - 7, QString::fromUtf8(c.campo),
                     c.alinhamento));
  }
  // Group header: key and description.
  L.rIncluir(fonte(campo(gr, QStringLiteral("qrdbAGRUPAR_ITENs"), 4, 4, 100, QStringLiteral("AGRUPAR_ITENs")),
                   QStringLiteral("Verdana"), -13, true));
  L.rIncluir(
      fonte(campo(gr, QStringLiteral("qrdbDESCR_AGRUPAR_ITENs"), 112, 4, 620, QStringLiteral("DESCR_AGRUPAR_ITENs")),
            QStringLiteral("Verdana"), -13, true));
  // One component, indented.
  const Coluna sub[] = {
      {"", "", "qrdbSubCODIGO", "CODIGO", 40, 112, Qt::AlignLeft},
      {"", "", "qrdbSubDESCRICAO", "DESCRICAO", 111, 601, Qt::AlignLeft},
      {"", "", "qrdbSubQUANTIDADE", "Quantidade", 600, 661, Qt::AlignRight},
  };
  for (const Coluna& c : sub) {
    // The names keep "Sub" ("qrsSubCODIGO"), so they do not clash with the main row's boxes,
    // although both bands read fields called CODIGO, DESCRICAO and Quantidade.
    const QString nome = QString::fromUtf8(c.campoNOME).mid(4);
    L.rIncluir(caixa(sg, QStringLiteral("qrs") + nome, c.de, 0, c.ate - c.de, 18));
    L.rIncluir(campo(sg, QString::fromUtf8(c.campoNOME), c.de + 3, 2, c.ate - c.de - 7, QString::fromUtf8(c.campo),
                     c.alinhamento));
  }
  // Summary: the quantity total under its column.
  L.rIncluir(
      fonte(rotulo(ro, QStringLiteral("qrlTotalGERAL"), 500, 8, {}, 0, 20), QStringLiteral("Arial"), 12, true, true));
  // Left 674 plus width 66 ends at 740, the right edge of the quantity column.
  TComponentePEDIDO soma =
      expressao(ro, QStringLiteral("qreQUANTIDADE"), 674, 10, QStringLiteral("SUM(quantidade)"), 66, Qt::AlignRight);
  L.rIncluir(soma);
}

TLeiautePEDIDO TPrintPEDIDOlocacaot10::rLeiauteT10() {
  TLeiautePEDIDO L;
  // Bands are set here because rLeiauteCOMUM adds components only. The group band carries the
  // field whose value defines the groups, so the main rows are expected to arrive ordered by it.
  L.Bandas = {{cab, TTipoBANDA::CabecalhoPAGINA, 350},
              {cc, TTipoBANDA::CabecalhoCOLUNAS, 20},
              {gr, TTipoBANDA::CabecalhoGRUPO, 23, false, QStringLiteral("AGRUPAR_ITENs")},
              {co, TTipoBANDA::Detalhe, 18},
              {sg, TTipoBANDA::SubDetalhe, 18},
              {ro, TTipoBANDA::Sumario, 38},
              {tr, TTipoBANDA::RodapePAGINA, 180, true}};
  rLeiauteCOMUM(L);
  // Page footer: the page line, then the footer text in its box, then the date.
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlQtdITENs"), 4, 4), QStringLiteral("Arial"), 12, true, true));
  // Prints the first half of the page line, such as "Pagina. 2  de  "; the page total is a
  // separate label at 710, on the same line.
  L.rIncluir(
      fonte(expressao(tr, QStringLiteral("qreNUM_PAGINA"), 532, 4, QStringLiteral("'Pagina. '+PAGENUMBER +'  de  '")),
            QStringLiteral("Arial"), 12, true, true));
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlTOTALdePAGINAs"), 710, 4, {}, 37, 20), QStringLiteral("Arial"), 12,
                   true, true));
  // The box spans 26 to 140 and the memo inside it 30 to 136, which leaves the date at 144 clear
  // below. Changing one height means moving the others.
  L.rIncluir(caixa(tr, QStringLiteral("qrsTextoRODAPE"), 2, 26, 738, 114));
  L.rIncluir(fonte(memo(tr, QStringLiteral("qrmTextoRODAPE"), 6, 30, 727, 106), QStringLiteral("Verdana"), -11));
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlDataHORA"), 456, 144), QStringLiteral("Arial"), -13, true, true));
  return L;
}

TPrintPEDIDOlocacaot10::TPrintPEDIDOlocacaot10() : TPrintPEDIDOlocacaot10(rLeiauteT10()) {}

// Takes the table as a parameter so that a derived sheet can pass its own and still get the
// component handling set up here.
TPrintPEDIDOlocacaot10::TPrintPEDIDOlocacaot10(const TLeiautePEDIDO& Leiaute)
    : TPrintPEDIDOlocacao(Leiaute), qrsgDataSET(std::make_unique<TSoftTsQs>()) {
  qrbSubGRUPO = rBandaNOME(sg);
  qrgGRUPO = rBandaNOME(gr);
  qrsTextoRODAPE = rComponente(QStringLiteral("qrsTextoRODAPE"));
  // The handler calls qrbCORPOBeforePrint itself and then prepares the components, since their
  // filter, height and source must match the main row about to print.
  qrbCORPO->AntesIMPRIMIR = [this](TBandaRELATORIO&, bool&) {
    qrbCORPOBeforePrint();
    rSubITENs();
  };
  CamposCORES = {QStringLiteral("qrdbCODIGO"), QStringLiteral("qrdbDESCRICAO"), QStringLiteral("qrdbQUANTIDADE")};
}

TPrintPEDIDOlocacaot10::~TPrintPEDIDOlocacaot10() = default;

void TPrintPEDIDOlocacaot10::rSubITENs() {
  // Nothing to tie when the layout lacks the component band or before rRelatorio has created the
  // main source.
  if (!qrbSubGRUPO || !FonteITENs) return;
  // The key is kept in a member because the filter below reads it each time it runs, after this
  // method has returned.
  chaveSUB = FonteITENs->rAsString(QStringLiteral("AGRUPAR_Sub_ITENs"));
  QString citado = chaveSUB;
  // Quotes in the key are doubled for the text form: 15'1 becomes '15''1'. The rows themselves are
  // chosen by the function below, which compares the raw key exactly.
  citado.replace(u'\'', QStringLiteral("''"));
  FiltroSUBitens = QStringLiteral("AGRUPAR_Sub_ITENs =") + u'\'' + citado + u'\'';
  qrbSubGRUPO->Filtro = [this] { return qrsgDataSET->rAsString(QStringLiteral("AGRUPAR_Sub_ITENs")) == chaveSUB; };
  qint32 componentes = 0;
  // Counts the matching components with a full pass over the component rows for each main row, and
  // leaves that source at its end.
  for (qrsgDataSET->rFirst(); !qrsgDataSET->rEOF(); qrsgDataSET->rNext())
    if (qrbSubGRUPO->Filtro()) ++componentes;
  qrbSubGRUPO->Altura = componentes ? 18 : 0;
  // A row without components gets no source and no height. The source is assigned again for each
  // row because the row before may have cleared it.
  qrbSubGRUPO->Fonte = componentes ? qrsgDataSET.get() : nullptr;
  // A row and its components print on the same page.
  qrbCORPO->AlturaVINCULADA = componentes * qrbSubGRUPO->Altura;
}

// This sheet has no instalments, so Receber is ignored. A derived sheet overrides this to print
// them.
void TPrintPEDIDOlocacaot10::rParcelas(TQs*, bool) {}

void TPrintPEDIDOlocacaot10::rRelatorio(TQs& Cabecario, TQs* MOTORISTAs, TQs* EquipeMONTAGEM, TQs* EquipeOPERACAO,
                                        TQs* EquipeDESMONTAGEM, TQs* Receber, TTs& Itens, TTs& SubITENs, TQs& ENDERECO,
                                        const ArrayString& Cabec, const QString& EMAILandSITE,
                                        const ArrayString& Rodape, bool PrintVALORES) {
  TQs& C = Cabecario;
  rVerificarIMPRESSORA();
  // Group header texts, when the rows have the group columns.
  for (const QString& nome : {QStringLiteral("qrdbDESCR_AGRUPAR_ITENs"), QStringLiteral("qrdbAGRUPAR_ITENs")}) {
    TElementoRELATORIO* e = rComponente(nome);
    // Texto holds the field name here, so a group text is switched off when the main rows have no
    // such column.
    const bool tem = Itens.rFieldEXISTs(e->Texto);
    e->AutoTAMANHO = tem;
    e->Habilitado = tem;
  }
  // A new fill replaces the previous source. Dados does not own it, so it must be pointed at the
  // new one before the report runs again. Itens has to stay alive as long as the report may be
  // laid out.
  FonteITENs = std::make_unique<TFonteTABELA>(Itens);
  qrQuickREP.Dados = FonteITENs.get();
  qrsgDataSET->rInicializacao(SubITENs);
  // Also restores the source when the last row of an earlier fill had no components and left it
  // null.
  qrbSubGRUPO->Fonte = qrsgDataSET.get();
  // The preview and the PDF carry the document's title.
  qrQuickREP.Titulo = LABEL_DO_NUMERO + rTexto(C, CAMPO_DO_NUMERO);
  // The company name comes from the public Empresa, not from a query, so it must be set before
  // this call.
  rDefinir(QStringLiteral("qrlEMPRESA"), Empresa);

  rComponente(QStringLiteral("qrmPEDIDO"))->Linhas = {LABEL_DO_NUMERO + rTexto(C, CAMPO_DO_NUMERO)};
  rComponente(QStringLiteral("qrmCABECARIO"))->Linhas = Cabec;
  rDefinir(QStringLiteral("qrlRaz_SOCIAL"), rTexto(C, QStringLiteral("Raz_SOCIAL")));
  rDefinir(QStringLiteral("qrlINTERNET"), EMAILandSITE);
  // The caption prints even when the field is missing, because rTexto then gives an empty text.
  // The same holds for the other captioned lines below.
  rDefinir(QStringLiteral("qrlFONE"), QStringLiteral("FONEs - ") + rTexto(C, QStringLiteral("FONE")));
  rDefinir(QStringLiteral("qrlTEMA"), QStringLiteral("Tema / evento - ") + rTexto(C, QStringLiteral("TEMA")));
  rDefinir(QStringLiteral("qrlLOCALdoEVENTO"),
           QStringLiteral("LOCAL do EVENTO - ") + rTexto(C, QStringLiteral("LOCALdoEVENTO")));

  rMotoristasEQUIPEs(MOTORISTAs, EquipeMONTAGEM, EquipeOPERACAO, EquipeDESMONTAGEM);

  // The set-up date is read from Entrega, and on the next line the dismantling date from Retorno.
  // Runs of nine spaces separate the parts of the single label.
  rDefinir(QStringLiteral("qrlHORAsDATAs1"),
           QStringLiteral("Periodo  do  evento ") + rTexto(C, QStringLiteral("DataINI")) + QStringLiteral(" a ") +
               rTexto(C, QStringLiteral("DataFIM")) + QString(9, u' ') + QStringLiteral("Montagem - ") +
               rTexto(C, QStringLiteral("Entrega")) + QStringLiteral(" - ") +
               rTexto(C, QStringLiteral("HoraMONTAGEM")) + QString(9, u' ') +
               QStringLiteral("Horário  carregamento - ") + rTexto(C, QStringLiteral("HoraCARREGAMENTO")));
  rDefinir(QStringLiteral("qrlHORAsDATAs2"),
           QStringLiteral("Inicio do evento - ") + rTexto(C, QStringLiteral("HoraINICIO")) + QString(9, u' ') +
               QStringLiteral("Desmontagem - ") + rTexto(C, QStringLiteral("Retorno")) + QStringLiteral(" - ") +
               rTexto(C, QStringLiteral("HoraDESMONTAGEM")));
  rDefinir(QStringLiteral("qrlOBS"), QStringLiteral("OBS - ") + rTexto(C, QStringLiteral("Observacao")));
  // The separators are fixed, so an empty Bairro leaves two dashes in a row.
  rDefinir(QStringLiteral("qrlENDERECO"), QStringLiteral("Endereço - ") + rTexto(ENDERECO, QStringLiteral("Rua")) +
                                              QStringLiteral(" - ") + rTexto(ENDERECO, QStringLiteral("Bairro")) +
                                              QStringLiteral(" - ") + rTexto(ENDERECO, QStringLiteral("Cidade")) +
                                              QStringLiteral(" - ") + rTexto(ENDERECO, QStringLiteral("Estado")) +
                                              QStringLiteral(" - ") + QStringLiteral("Cep.") +
                                              rTexto(ENDERECO, QStringLiteral("Cep")));
  // Virtual: it does nothing on this sheet, but an override runs here, before the counting run, so
  // its texts are part of that layout.
  rParcelas(Receber, PrintVALORES);
  rLogoTIPO();

  // Main and component columns: texts as they are, quantities through the mask.
  rCamposITENS(PrintVALORES);
  // The component quantities take the decimals setting at this moment, so a change to it needs a
  // new fill.
  rComponente(QStringLiteral("qrdbSubQUANTIDADE"))->Mascara = rUTILmascaraNUMERO(9, CASAS_DECIMAIS_DA_QUANTIDADE);

  rDefinir(QStringLiteral("qrlQtdITENs"), QString());
  // The caption needs both the setting and a copy with values. This condition does not touch the
  // quantity total beside it.
  rDefinir(QStringLiteral("qrlTotalGERAL"),
           exibirTOTALgeral && PrintVALORES ? QStringLiteral("Total GERAL ") : QString());
  rTextoRODAPE(Rodape);
  // Has to stay last: it lays the report out to count the pages, which needs the sources, texts
  // and masks set above.
  rFinalizar(Itens);
}

void TPrintPEDIDOlocacaot10::rOcultarAGRUPAR_ITENs() {
  TElementoRELATORIO* chave = rComponente(QStringLiteral("qrdbAGRUPAR_ITENs"));
  // rRelatorio turns AutoTAMANHO on again when the rows have the key column, so call this after
  // the fill. The key is narrowed to one pixel rather than disabled, and the description moves
  // from 112 to the key's place at 4.
  chave->AutoTAMANHO = false;
  chave->Width = 1;
  rComponente(QStringLiteral("qrdbDESCR_AGRUPAR_ITENs"))->Left = 4;
}
