// The layout without the financial information: t7 with the decorator line and a
// daily-rates column.
#include "core/texto/convert.h"
#include "data/tqs.h"
#include "reports/layouts/componentespedido.h"

using namespace pedido;

// Adapts the t7 layout by narrowing one column, fitting a new one beside it and compacting the
// page footer. The default constructor passes this layout to the one that takes a layout, which
// t15 also uses with its own variant, so both get the extra entry in CamposCORES. rAposOBS writes
// the decorator line, and rCamposITENS adds the new column's mask to those of the base.
TLeiautePEDIDO TPrintPEDIDOlocacaot16::rLeiauteT16() {
  TLeiautePEDIDO L = rLeiauteT7();
  const QString cab = QStringLiteral("qrbCABECARIO"), cc = QStringLiteral("qrbCABECcorpo"),
                co = QStringLiteral("qrbCORPO"), tr = QStringLiteral("qrbTextoRODAPE");
  L.rBanda(cab).Altura = 358;
  L.rIncluir(rotulo(cab, QStringLiteral("qrlDECORADORA"), 6, 339));

  // The daily rates between the place and the quantity; the place narrows to 157.
  for (const QString& n : {QStringLiteral("qrsDESCRICAOc"), QStringLiteral("qrsDESCRICAO")}) L[n].Width = 157;
  // The field stays 7 units narrower than its box of 157, which keeps the text off the border.
  L[QStringLiteral("qrdbLOCAL_DO_EQUIPAMENTO")].Width = 150;
  L.rIncluir(caixa(cc, QStringLiteral("QRShape15"), 424, 1, 33, 18));
  L.rIncluir(fonte(rotulo(cc, QStringLiteral("QRLabel1"), 426, 3, QStringLiteral("Diarias")),
                   QStringLiteral("Small Fonts"), 7));
  // Same left edge and width as the heading box, 424 to 457, so the column's borders line up.
  L.rIncluir(caixa(co, QStringLiteral("QRShape14"), 424, 0, 33, 18));
  L.rIncluir(campo(co, QStringLiteral("qrdbDIARIAs"), 428, 3, 24, QStringLiteral("DIARIAs"), Qt::AlignHCenter));

  // Short page footer: the text box, then items, page and date on one row.
  L.rBanda(tr).Altura = 100;
  // QRShape1 takes the place of this box. It ends at 63, which leaves the row at 69 clear.
  L.rRemover({QStringLiteral("qrsRODAPE")});
  L.rIncluir(caixa(tr, QStringLiteral("QRShape1"), 2, 2, 738, 61));
  TComponentePEDIDO& texto = L[QStringLiteral("qrmTextoRODAPE")];
  texto.Left = 6;
  texto.Top = 6;
  texto.Width = 727;
  texto.Height = 53;
  L[QStringLiteral("qrlQtdITENs")].Top = 69;
  L[QStringLiteral("qreNUM_PAGINA")].Left = 201;
  L[QStringLiteral("qreNUM_PAGINA")].Top = 69;
  L[QStringLiteral("qrlDataHORA")].Left = 454;
  L[QStringLiteral("qrlDataHORA")].Top = 69;
  return L;
}

// Appends to the base's list instead of replacing it, so the colour fields set there remain.
TPrintPEDIDOlocacaot16::TPrintPEDIDOlocacaot16(const TLeiautePEDIDO& Leiaute) : TPrintPEDIDOlocacao(Leiaute) {
  CamposCORES << QStringLiteral("qrdbDIARIAs");
}

TPrintPEDIDOlocacaot16::TPrintPEDIDOlocacaot16() : TPrintPEDIDOlocacaot16(rLeiauteT16()) {}

void TPrintPEDIDOlocacaot16::rAposOBS(TQs& Cabecario) {
  rDefinir(QStringLiteral("qrlDECORADORA"),
           QStringLiteral("Decorador(a) - ") + rTexto(Cabecario, QStringLiteral("DECORADOR")));
}

void TPrintPEDIDOlocacaot16::rCamposITENS(bool PrintVALORES) {
  TPrintPEDIDOlocacao::rCamposITENS(PrintVALORES);
  // Runs after the base has set its masks, and is skipped when the layout has no such component.
  if (TElementoRELATORIO* e = rComponente(QStringLiteral("qrdbDIARIAs"))) e->Mascara = rUTILmascaraNUMERO(3, 0);
}
