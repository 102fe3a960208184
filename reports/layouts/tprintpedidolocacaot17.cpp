// The simplified layout: a reduced header with a five-column instalment grid at its
// foot, five item columns and a footer text box whose height follows its text.
#include "core/texto/convert.h"
#include "data/tqs.h"
#include "reports/layouts/componentespedido.h"

#include <cmath>

using namespace pedido;

namespace {

// Builds a reduced variant of the t7 layout and reshapes it at print time. These four names form
// the value column, which rCaptionsVALOR switches as a unit while it also adjusts the place
// column, the header height and the instalment grid. rParcelas fills that grid, and rTextoRODAPE
// sizes the footer from the length of its text. The methods find components by name, so a name
// changed in leiauteT17 has to change in them too.
const QStringList ColunaVALOR = {QStringLiteral("qrlTOTAL_DO_ITEM"), QStringLiteral("qrdbTOTAL_DO_ITEM"),
                                 QStringLiteral("qrsTOTAL_DO_ITEMc"), QStringLiteral("qrsTOTAL_DO_ITEM")};

TLeiautePEDIDO leiauteT17() {
  TLeiautePEDIDO L = TPrintPEDIDOlocacao::rLeiauteT7();
  const QString cab = QStringLiteral("qrbCABECARIO"), cc = QStringLiteral("qrbCABECcorpo"),
                co = QStringLiteral("qrbCORPO"), tr = QStringLiteral("qrbTextoRODAPE");
  L.rRemoverBANDA(QStringLiteral("qrbFormaPAGAMENTO"));
  // QRShape3 is taken out only to be added again just below with new bounds; the other names are
  // not used again in this layout.
  L.rRemover({QStringLiteral("qrlFONE"), QStringLiteral("qrlPROMOTER"), QStringLiteral("qrlREFERENCIA"),
              QStringLiteral("qrlAGENCIA"), QStringLiteral("qrlOBS"), QStringLiteral("QRShape5"),
              QStringLiteral("QRShape6"), QStringLiteral("Traco3"), QStringLiteral("QRShape3")});
  // The grid ends at 364, two units above the band's end. rCaptionsVALOR sets the same 366 when it
  // brings the prices back, so keep both equal.
  L.rBanda(cab).Altura = 366;
  L.rIncluir(caixa(cab, QStringLiteral("QRShape3"), 2, 202, 738, 23));
  // The header's box of the address line; the column boxes below are rebuilt.
  L.Componentes.removeIf([&](const TComponentePEDIDO& c) { return c.Banda == cc || c.Banda == co; });
  L.rIncluir(caixa(cab, QStringLiteral("QRShape4"), 2, 245, 738, 23));
  L[QStringLiteral("qrlENDERECO")].Top = 250;

  // Instalment grid at the foot of the header.
  L.rIncluir(caixa(cab, QStringLiteral("RECEBERtraco1"), 2, 270, 738, 94));
  L.rIncluir(caixa(cab, QStringLiteral("RECEBERtraco2"), 2, 270, 93, 94));
  L.rIncluir(memo(cab, QStringLiteral("qemFormaPAG"), 10, 278, 80, 60,
                  {QStringLiteral("Condições  de"), QString(), QStringLiteral("PAGAMENTO")}, Qt::AlignHCenter));
  // The counter runs on through both loops. The boxes hold numbers 1 and 2, the horizontal lines
  // get 3 to 5 and the vertical ones 6 to 10, the range rGradePAGAMENTO goes through.
  qint32 k = 3;
  for (qint32 topo : {294, 316, 340})
    L.rIncluir(traco(cab, QStringLiteral("RECEBERtraco%1").arg(k++), 94, topo, 646, 1));
  for (qint32 esquerda : {190, 292, 392, 497, 604})
    L.rIncluir(traco(cab, QStringLiteral("RECEBERtraco%1").arg(k++), esquerda, 270, 1, 94));
  L.rIncluir(rotulo(cab, QStringLiteral("qrlVENCIMENTOs"), 100, 274, QStringLiteral("VENCIMENTOs")));
  L.rIncluir(rotulo(cab, QStringLiteral("qrlVALOR"), 154, 298, QStringLiteral("Valor")));
  L.rIncluir(rotulo(cab, QStringLiteral("qrlDIAS"), 160, 321, QStringLiteral("Dias")));
  L.rIncluir(rotulo(cab, QStringLiteral("qrlOBSpagRECEBER"), 102, 344, QStringLiteral("OBSERVAÇÃO")));
  // Row tops equal those of the captions, and cells start 6 to 9 units right of the vertical
  // lines, such as 300 after 292.
  TPrintPEDIDOlocacao::rCelulasPARCELAS(L, cab, {196, 300, 401, 505, 612}, {274, 298, 321, 344});

  // Five item columns.
  struct Coluna {
    // One row describes a whole column: caixa names the boxes of both bands, rotulo and texto the
    // heading, campoNOME the printed component and campo its data field.
    const char *caixa, *rotulo, *texto, *campoNOME, *campo;
    qint32 left, width, campoLEFT, campoLARGURA;
    int alinhamento;
  };
  // Neighbouring boxes overlap by one unit so that their borders coincide: the first ends at 2 +
  // 58 = 60 and the second starts at 59. The last ends at 740, the right edge of the header boxes.
  const Coluna colunas[] = {
      {"qrsGRUPO", "qrlCODIGO", "Codigo", "qrdbCODIGO", "CODIGO", 2, 58, 4, 54, Qt::AlignLeft},
      {"qrsDESCRICAO", "qrlDESCRICAO", "Descrição", "qrdbDESCRICAO", "DESCRICAO", 59, 354, 61, 349, Qt::AlignLeft},
      {"qrsQUANTIDADE", "qrlQUANTIDADE", "Qtd.", "qrdbQUANTIDADE", "Quantidade", 412, 36, 414, 32, Qt::AlignRight},
      {"qrsLOCAL", "qrlLOCAL", "Local", "qrdbLOCAL_DO_EQUIPAMENTO", "LOCAL_DO_EQUIPAMENTO", 447, 222, 449, 217,
       Qt::AlignLeft},
      {"qrsTOTAL_DO_ITEM", "qrlTOTAL_DO_ITEM", "Valor total", "qrdbTOTAL_DO_ITEM", "TOTAL_DO_ITEM", 668, 72, 670, 67,
       Qt::AlignRight},
  };
  for (const Coluna& c : colunas) {
    const QString nome = QString::fromUtf8(c.caixa);
    // The heading box takes the detail box's name plus a c, as in qrsLOCALc. rCaptionsVALOR relies
    // on this to widen both.
    L.rIncluir(caixa(cc, nome + u'c', c.left, 1, c.width, 18));
    L.rIncluir(rotulo(cc, QString::fromUtf8(c.rotulo), c.left + 3, 3, QString::fromUtf8(c.texto)));
    L.rIncluir(caixa(co, nome, c.left, 0, c.width, 18));
    L.rIncluir(campo(co, QString::fromUtf8(c.campoNOME), c.campoLEFT, 3, c.campoLARGURA, QString::fromUtf8(c.campo),
                     c.alinhamento));
  }

  // Summary without the undiscounted sum.
  L.rRemover({QStringLiteral("qreValor_sem_DESCONTO")});
  L[QStringLiteral("qrlTotalGERAL")].Left = 410;
  L[QStringLiteral("qreQUANTIDADE")].Left = 526;

  // Page footer: one text box in 6 pt.
  L.rBanda(tr).Altura = 292;
  L.rRemover({QStringLiteral("qrsRODAPE")});
  L.rIncluir(caixa(tr, QStringLiteral("qrsTextoRODAPE"), 2, 4, 738, 255));
  // Position and size for a print with no footer text; with text, rTextoRODAPE replaces the
  // heights and the tops of the row below.
  TComponentePEDIDO& texto = L[QStringLiteral("qrmTextoRODAPE")];
  texto.Left = 7;
  texto.Top = 6;
  texto.Width = 730;
  texto.Height = 248;
  texto.Tamanho = 6;
  L[QStringLiteral("qrlQtdITENs")].Left = 7;
  L[QStringLiteral("qrlQtdITENs")].Top = 263;
  L[QStringLiteral("qreNUM_PAGINA")].Left = 205;
  L[QStringLiteral("qreNUM_PAGINA")].Top = 263;
  L[QStringLiteral("qrlDataHORA")].Left = 458;
  L[QStringLiteral("qrlDataHORA")].Top = 264;
  return L;
}

}  // namespace

TPrintPEDIDOlocacaot17::TPrintPEDIDOlocacaot17() : TPrintPEDIDOlocacao(leiauteT17()) {
  // Matches the five left edges passed to rCelulasPARCELAS.
  ColunasPARCELAS = 5;
  // Replaces the base's list, since the item columns here are a different set.
  CamposCORES = {QStringLiteral("qrdbCODIGO"), QStringLiteral("qrdbDESCRICAO"), QStringLiteral("qrdbQUANTIDADE"),
                 QStringLiteral("qrdbLOCAL_DO_EQUIPAMENTO"), QStringLiteral("qrdbTOTAL_DO_ITEM")};
}

void TPrintPEDIDOlocacaot17::rGradePAGAMENTO(bool Mostrar) {
  // Of the numbered cells only qrlDIAS1 is switched here. The others are emptied through
  // rFormaPAGAMENTO when the grid is hidden.
  QStringList nomes = {QStringLiteral("qemFormaPAG"), QStringLiteral("qrlVENCIMENTOs"),   QStringLiteral("qrlVALOR"),
                       QStringLiteral("qrlDIAS"),     QStringLiteral("qrlOBSpagRECEBER"), QStringLiteral("qrlDIAS1")};
  for (qint32 k = 1; k <= 10; ++k) nomes << QStringLiteral("RECEBERtraco%1").arg(k);
  rHabilitar(nomes, Mostrar);
}

// The fixed words print even when the field has no text, and the place label also carries
// VENDEDOR.
void TPrintPEDIDOlocacaot17::rLinhasCLIENTE(TQs& C) {
  rDefinir(QStringLiteral("qrlTEMA"), QStringLiteral("Evento - ") + rTexto(C, QStringLiteral("TEMA")));
  rDefinir(QStringLiteral("qrlEMAIL"), QStringLiteral("EMAIL - ") + rTexto(C, QStringLiteral("EMAIL")));
  rDefinir(QStringLiteral("qrlLOCALdoEVENTO"),
           QStringLiteral("LOCAL do EVENTO - ") + rTexto(C, QStringLiteral("LOCALdoEVENTO")) +
               QStringLiteral(" / Responsável - ") + rTexto(C, QStringLiteral("VENDEDOR")));
}

void TPrintPEDIDOlocacaot17::rParcelas(TQs* Receber, bool PrintVALORES) {
  // Nothing is hidden here: without prices, hiding the grid is the work of rCaptionsVALOR.
  if (!PrintVALORES) return;
  rGradePAGAMENTO(true);
  if (Receber) {
    ArrayString venc, valor, dias, obs;
    rLerPARCELAS(*Receber, venc, valor, dias, &obs);
    rFormaPAGAMENTO(venc, valor, dias, obs);
  } else {
    // No instalment query: the grid's cells print empty.
    rFormaPAGAMENTO({QString()}, {QString()}, {QString()}, {QString()});
    // Written last, so that it replaces whatever rFormaPAGAMENTO put in this cell.
    rDefinir(QStringLiteral("qrlDIAS1"), QString());
  }
}

void TPrintPEDIDOlocacaot17::rCaptionsVALOR(bool PrintVALORES) {
  rHabilitar(ColunaVALOR, PrintVALORES);
  // Without prices the place column takes over the 72 units of the value column: 222 + 72 = 294.
  // Its field grows by the same amount, from 217 to 289.
  const qint32 local = PrintVALORES ? 222 : 294;
  for (const QString& n : {QStringLiteral("qrsLOCALc"), QStringLiteral("qrsLOCAL")})
    if (TElementoRELATORIO* e = rComponente(n)) e->Width = local;
  if (TElementoRELATORIO* e = rComponente(QStringLiteral("qrdbLOCAL_DO_EQUIPAMENTO")))
    e->Width = PrintVALORES ? 217 : 289;
  if (PrintVALORES) {
    rGradePAGAMENTO(true);
    rDefinir(QStringLiteral("qrlTOTAL_DO_ITEM"), QStringLiteral("Valor total"));
    qrbCABECARIO->Altura = 366;
  } else {
    rDefinir(QStringLiteral("qrlTOTAL_DO_ITEM"), QString());
    // The band loses 92 units, nearly the 94 of the grid. The address box ends at 268 and still
    // fits.
    qrbCABECARIO->Altura = 274;
    rGradePAGAMENTO(false);
    rFormaPAGAMENTO({QString()}, {QString()}, {QString()}, {QString()});
  }
}

// The flag is ignored because the masks are the same with and without prices. The base version is
// not called, so masks needed here must be set here.
void TPrintPEDIDOlocacaot17::rCamposITENS(bool) {
  const auto mascara = [this](const QString& nome, const QString& m) {
    if (TElementoRELATORIO* e = rComponente(nome)) e->Mascara = m;
  };
  mascara(QStringLiteral("qrdbQUANTIDADE"), rUTILmascaraNUMERO(9, 0));
  mascara(QStringLiteral("qrdbTOTAL_DO_ITEM"), rUTILmascaraNUMERO(9, CASAS_DECIMAIS_DO_TOTAL_DO_ITEM));
  if (TElementoRELATORIO* q = rComponente(QStringLiteral("qreQUANTIDADE"))) {
    const bool soma = TotalizarCAMPOs.count(TCAMPOsTOTAL::SumQUANTIDADE) > 0;
    q->Mascara = rUTILmascaraNUMERO(9, 0);
    // A sum that is not wanted shrinks to width 1 instead of being disabled; the other branch
    // brings back 66 for a later print.
    q->Width = soma ? 66 : 1;
  }
}

void TPrintPEDIDOlocacaot17::rTextoRODAPE(const ArrayString& Rodape) {
  if (!Rodape.isEmpty()) {
    // Counts characters over the joined lines, so line breaks add nothing to the height.
    const qint32 n = qint32(Rodape.join(QString()).size());
    const qint32 r = n / 120;
    // With 1200 characters r is 10, 193.4 is cut to 193 and h becomes 243. Integer division drops
    // a started block of 120, so 119 characters give the minimum of 50.
    const qint32 h = qint32(std::floor(r * 19.34)) + 50;
    qrbTextoRODAPE->Altura = h;
    // The box starts at 4 and so ends at h - 33, ten units above the row that begins at h - 23.
    if (TElementoRELATORIO* e = rComponente(QStringLiteral("qrsTextoRODAPE"))) e->Height = h - 37;
    qrmTextoRODAPE->Height = h - 44;
    for (const auto& [nome, topo] :
         {std::pair{QStringLiteral("qreNUM_PAGINA"), h - 23}, std::pair{QStringLiteral("qrlDataHORA"), h - 19},
          std::pair{QStringLiteral("qrlQtdITENs"), h - 23}})
      if (TElementoRELATORIO* e = rComponente(nome)) e->Top = topo;
  }
  // Runs for an empty text too, which clears an earlier one. The first line is left blank on
  // purpose of spacing, and it is not part of the count above.
  qrmTextoRODAPE->Linhas = QStringList{QString()} + Rodape;
}
