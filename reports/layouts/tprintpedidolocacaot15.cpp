// The layout with the instalments in the page footer: t16 with a five-column grid, a
// receipt text and a signature line in a taller footer, and no title band.
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "reports/layouts/componentespedido.h"

using namespace pedido;

namespace {

// Turns the t16 layout into one with a four-row instalment grid in the page footer. This function
// edits its own copy of the layout and draws the grid's lines and captions; the constructor's
// lambda then adds the cells and receipt lines, moves the footer components, and gives the result
// to the t16 constructor. Later rAposEMPRESA completes the signature label and rParcelas fills the
// cells.
TLeiautePEDIDO leiauteT15(TLeiautePEDIDO L) {
  const QString tr = QStringLiteral("qrbTextoRODAPE");
  L.rRemoverBANDA(QStringLiteral("qrbFormaPAGAMENTO"));
  L.rBanda(tr).Altura = 292;
  // In t16 this name belongs to the footer's text box. It is removed first because the name is
  // used again below for a vertical line of the grid.
  L.rRemover({QStringLiteral("QRShape1")});
  L.rIncluir(caixa(tr, QStringLiteral("Traco5"), 2, 6, 738, 94));
  L.rIncluir(caixa(tr, QStringLiteral("Traco4"), 2, 6, 88, 94));
  L.rIncluir(memo(tr, QStringLiteral("qemFormaPAG"), 6, 14, 80, 60,
                  {QStringLiteral("Condições  de"), QString(), QStringLiteral("PAGAMENTO")}, Qt::AlignHCenter));
  // These lines cut the box, which spans 6 to 100, into four rows starting at 6, 30, 52 and 76.
  for (const auto& [nome, topo] : {std::pair{"QRShape7", 30}, std::pair{"QRShape8", 52}, std::pair{"QRShape9", 76}})
    L.rIncluir(traco(tr, QString::fromUtf8(nome), 90, topo, 650, 1));
  for (const auto& [nome, esquerda] :
       {std::pair{"QRShape1", 186}, std::pair{"QRShape10", 292}, std::pair{"QRShape11", 392},
        std::pair{"QRShape12", 497}, std::pair{"QRShape13", 604}})
    L.rIncluir(traco(tr, QString::fromUtf8(nome), esquerda, 6, 1, 94));
  // The captions carry the bare names; the cells add a column number, as in qrlDIAS1.
  L.rIncluir(rotulo(tr, QStringLiteral("qrlVENCIMENTOs"), 96, 10, QStringLiteral("VENCIMENTOs")));
  L.rIncluir(rotulo(tr, QStringLiteral("qrlVALOR"), 150, 34, QStringLiteral("Valor")));
  L.rIncluir(rotulo(tr, QStringLiteral("qrlDIAS"), 156, 57, QStringLiteral("Dias")));
  L.rIncluir(rotulo(tr, QStringLiteral("qrlOBSpagRECEBER"), 98, 80, QStringLiteral("OBSERVAÇÃO")));
  return L;
}

}  // namespace

TPrintPEDIDOlocacaot15::TPrintPEDIDOlocacaot15()
    : TPrintPEDIDOlocacaot16([] {
        // The lambda runs before the base class is constructed, so it works on a local layout and
        // uses nothing of the object.
        TLeiautePEDIDO L = leiauteT15(rLeiauteT16());
        const QString tr = QStringLiteral("qrbTextoRODAPE");
        // Cells start 4 to 6 units right of the vertical lines, for example 192 after the line at
        // 186. The tops are those of the four captions.
        rCelulasPARCELAS(L, tr, {192, 296, 397, 501, 608}, {10, 34, 57, 80});
        L.rIncluir(
            rotulo(tr, QStringLiteral("QRLabel2"), 2, 106,
                   QStringLiteral("Recebemos  o  valor  de ................... referente  a ....... parcela  do  "
                                  "pedido  em  referência.")));
        L.rIncluir(rotulo(tr, QStringLiteral("QRLabel3"), 2, 129, QStringLiteral("Data  _____ /_____ /_________")));
        // Left without a caption here; rAposEMPRESA writes the text.
        L.rIncluir(rotulo(tr, QStringLiteral("qrlASSINATURA"), 2, 151));
        L.rIncluir(caixa(tr, QStringLiteral("qrsTextoRODAPE"), 2, 170, 738, 91));
        // A reference into the layout, so the assignments change the component itself. The text
        // ends at 257, inside the box that ends at 261.
        TComponentePEDIDO& texto = L[QStringLiteral("qrmTextoRODAPE")];
        texto.Left = 7;
        texto.Top = 174;
        texto.Width = 727;
        texto.Height = 83;
        L[QStringLiteral("qrlQtdITENs")].Left = 7;
        L[QStringLiteral("qrlQtdITENs")].Top = 263;
        L[QStringLiteral("qreNUM_PAGINA")].Left = 205;
        L[QStringLiteral("qreNUM_PAGINA")].Top = 263;
        L[QStringLiteral("qrlDataHORA")].Left = 458;
        L[QStringLiteral("qrlDataHORA")].Top = 264;
        return L;
      }()) {
  // Must agree with the number of left edges given to rCelulasPARCELAS above.
  ColunasPARCELAS = 5;
}

void TPrintPEDIDOlocacaot15::rAposEMPRESA(TQs& EMPRESA) {
  QString nome = rTexto(EMPRESA, QStringLiteral("FANTASIA"));
  // RAZ_SOCIAL stands in when FANTASIA is empty, so the brackets of the signature line get a name
  // if either field has one.
  if (rUTILisEMPTY(nome)) nome = rTexto(EMPRESA, QStringLiteral("RAZ_SOCIAL"));
  rDefinir(QStringLiteral("qrlASSINATURA"), QStringLiteral("Assinatura ( ") + nome + QStringLiteral(" )"));
}

void TPrintPEDIDOlocacaot15::rParcelas(TQs* Receber, bool PrintVALORES) {
  if (Receber && PrintVALORES) {
    ArrayString venc, valor, dias, obs;
    rLerPARCELAS(*Receber, venc, valor, dias, &obs);
    rFormaPAGAMENTO(venc, valor, dias, obs);
  } else {
    // Without instalments to show the grid prints with every cell empty.
    rFormaPAGAMENTO({QString()}, {QString()}, {QString()}, {QString()});
    // Comes after rFormaPAGAMENTO so that the empty text wins over whatever that call left in the
    // first DIAS cell.
    rDefinir(QStringLiteral("qrlDIAS1"), QString());
  }
}
