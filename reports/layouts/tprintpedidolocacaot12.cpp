// The operational sheet with the instalment grid, the receipt lines and the footer
// text in its page footer.
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "data/tqs.h"
#include "reports/layouts/componentespedido.h"

using namespace pedido;

// Places the bands and components of the sheet, then writes the instalment texts into its grid.
// The constructor passes the finished layout to its base, so the grid is laid out before rParcelas
// fills it. rParcelas either blanks the cells or reads the instalments into lists and hands them
// to rLABELsRECEBER. Cells are addressed by name, a prefix plus a column number from 1 to 8, so
// the eight left edges given here and the loops below must change together.
TLeiautePEDIDO TPrintPEDIDOlocacaot12::rLeiauteT12() {
  TLeiautePEDIDO L;
  const QString cab = QStringLiteral("qrbCABECARIO"), fp = QStringLiteral("qrbFormaPAGAMENTO"),
                cc = QStringLiteral("qrbCABECcorpo"), gr = QStringLiteral("qrgGRUPO"), co = QStringLiteral("qrbCORPO"),
                sg = QStringLiteral("qrbSubGRUPO"), ro = QStringLiteral("qrbRODAPE"),
                tr = QStringLiteral("qrbTextoRODAPE");
  // The page footer needs most of its 274 units: the grid ends at 70, the text box runs from 148
  // to 239, and the bottom row starts at 241.
  L.Bandas = {{cab, TTipoBANDA::CabecalhoPAGINA, 350},
              {fp, TTipoBANDA::Titulo, 68},
              {cc, TTipoBANDA::CabecalhoCOLUNAS, 20},
              {gr, TTipoBANDA::CabecalhoGRUPO, 23, false, QStringLiteral("AGRUPAR_ITENs")},
              {co, TTipoBANDA::Detalhe, 18},
              {sg, TTipoBANDA::SubDetalhe, 18},
              {ro, TTipoBANDA::Sumario, 36},
              {tr, TTipoBANDA::RodapePAGINA, 274, true}};
  rLeiauteCOMUM(L);

  // The instalment grid: captions at the left, eight columns of three cells.
  L.rIncluir(caixa(tr, QStringLiteral("qrsFormaPAG"), 2, 6, 738, 64));
  L.rIncluir(caixa(tr, QStringLiteral("qrsFormaPAGtitulo"), 2, 6, 88, 64));
  L.rIncluir(memo(tr, QStringLiteral("qemFormaPAG"), 4, 11, 84, 54,
                  {QStringLiteral("Condições  de"), QString(), QStringLiteral("PAGAMENTO")}, Qt::AlignHCenter));
  L.rIncluir(rotulo(tr, QStringLiteral("qrlCabecVENCIMENTOs"), 96, 10, QStringLiteral("VENCIMENTOs")));
  L.rIncluir(rotulo(tr, QStringLiteral("qrlCabecVALOR"), 150, 30, QStringLiteral("Valor")));
  L.rIncluir(rotulo(tr, QStringLiteral("qrlCabecDIAS"), 156, 50, QStringLiteral("Dias")));
  QList<qint32> esquerdas;
  // Left edges run 192, 260, 328 and so on to 668. One more step of 68 gives 736, still inside the
  // box that ends at 740.
  for (qint32 n = 0; n < 8; ++n) esquerdas << 192 + 68 * n;
  // The row tops repeat those of the three captions at the left, so moving a caption means moving
  // its row here.
  rCelulasPARCELAS(L, tr, esquerdas, {10, 30, 50});

  // Receipt lines.
  L.rIncluir(rotulo(tr, QStringLiteral("qrlRECEBEMOS"), 6, 84,
                    QStringLiteral("Recebemos  o  valor  de ................... referente  a ....... parcela  do  "
                                   "pedido  em  referência.")));
  L.rIncluir(rotulo(tr, QStringLiteral("qrlDATArecebimento"), 6, 107, QStringLiteral("Data  _____ /_____ /_________")));
  L.rIncluir(
      rotulo(tr, QStringLiteral("qrlASSINATURA"), 6, 129, QStringLiteral("Assinatura (                            )")));

  // The footer text, then the page line.
  L.rIncluir(caixa(tr, QStringLiteral("qrsTextoRODAPE"), 2, 148, 738, 91));
  // Seven footer lines (DJ and costs) fit the box in a slightly smaller size.
  L.rIncluir(fonte(memo(tr, QStringLiteral("qrmTextoRODAPE"), 6, 150, 727, 88), QStringLiteral("Verdana"), -10));
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlQtdITENs"), 4, 241), QStringLiteral("Arial"), -16, true, true));
  L.rIncluir(
      fonte(expressao(tr, QStringLiteral("qreNUM_PAGINA"), 205, 241, QStringLiteral("'Pagina. '+PAGENUMBER +'  de  '")),
            QStringLiteral("Arial"), -16, true, true));
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlTOTALdePAGINAs"), 330, 241, {}, 37, 20), QStringLiteral("Arial"), -16,
                   true, true));
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlDataHORA"), 458, 241), QStringLiteral("Arial"), -13, true, true));
  return L;
}

TPrintPEDIDOlocacaot12::TPrintPEDIDOlocacaot12() : TPrintPEDIDOlocacaot10(rLeiauteT12()) {}

void TPrintPEDIDOlocacaot12::rParcelas(TQs* Receber, bool PrintVALORES) {
  if (!PrintVALORES || !Receber) {
    // Column 6 is blanked with the others, so no remark stays from an earlier call.
    for (qint32 n = 1; n <= 8; ++n)
      for (const QString& p : {QStringLiteral("qrlVENCIMENTOs"), QStringLiteral("qrlVALOR"), QStringLiteral("qrlDIAS")})
        rDefinir(p + QString::number(n), QString());
    return;
  }
  ArrayString venc, valor, dias, obs;
  rLerPARCELAS(*Receber, venc, valor, dias, &obs);
  rLABELsRECEBER(venc, valor, dias, obs);
}

void TPrintPEDIDOlocacaot12::rLABELsRECEBER(const ArrayString& VENCIMENTO, const ArrayString& VALOR,
                                            const ArrayString& DIAS, const ArrayString& OBS) {
  // The lists may be shorter than the grid: an index past the end gives an empty text instead of
  // an invalid read.
  const auto entrada = [](const ArrayString& l, qint32 i) { return i < l.size() ? l[i] : QString(); };
  for (qint32 n = 1; n <= 8; ++n) {
    const QString s = QString::number(n);
    // Instalments fill columns 1 to 5. With seven entries, those at index 5 and 6 are not shown,
    // and columns 6 to 8 are emptied.
    const bool visivel = n <= 5;
    rDefinir(QStringLiteral("qrlVENCIMENTOs") + s, visivel ? entrada(VENCIMENTO, n - 1) : QString());
    rDefinir(QStringLiteral("qrlVALOR") + s, visivel ? entrada(VALOR, n - 1) : QString());
    rDefinir(QStringLiteral("qrlDIAS") + s, visivel ? entrada(DIAS, n - 1) : QString());
  }
  // Has to follow the loop, which has just written the first entry into qrlDIAS1. An entry of 0
  // becomes A VISTA; one of 30 stays as it is.
  if (rUTILstrToINT(entrada(DIAS, 0)) == 0) rDefinir(QStringLiteral("qrlDIAS1"), QStringLiteral("A VISTA"));
  // Column 6 holds the remarks.
  rDefinir(QStringLiteral("qrlVENCIMENTOs6"), entrada(OBS, 0));
  // Remarks run down the column, one per row, and are written after the loop because it empties
  // column 6. A fourth remark has no cell.
  rDefinir(QStringLiteral("qrlVALOR6"), entrada(OBS, 1));
  rDefinir(QStringLiteral("qrlDIAS6"), entrada(OBS, 2));
}
