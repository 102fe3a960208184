// The priced layout without daily rates, and the table its variants patch.
#include "reports/layouts/componentespedido.h"

using namespace pedido;

// Components name their band in the first argument and are placed relative to that band. Their
// names work as keys: L[...] below picks a component out by name, so renaming one means changing
// each place that looks it up.
TLeiautePEDIDO TPrintPEDIDOlocacao::rLeiauteT7() {
  TLeiautePEDIDO L;
  const QString cab = QStringLiteral("qrbCABECARIO"), fp = QStringLiteral("qrbFormaPAGAMENTO"),
                cc = QStringLiteral("qrbCABECcorpo"), co = QStringLiteral("qrbCORPO"), ro = QStringLiteral("qrbRODAPE"),
                tr = QStringLiteral("qrbTextoRODAPE");
  // The number after each type is the band's height, which has to hold its components: in the page
  // header the lowest box, QRShape6, ends at 312 + 23 = 335 of 340.
  L.Bandas = {{cab, TTipoBANDA::CabecalhoPAGINA, 340}, {fp, TTipoBANDA::Titulo, 68},
              {cc, TTipoBANDA::CabecalhoCOLUNAS, 20},  {co, TTipoBANDA::Detalhe, 18},
              {ro, TTipoBANDA::Sumario, 50},           {tr, TTipoBANDA::RodapePAGINA, 180, true}};

  // Page header.
  L.Componentes = {
      figura(cab, QStringLiteral("qrLogoTIPO"), 1, 1, 180, 100),
      alinhado(fonte(rotulo(cab, QStringLiteral("qrlEMPRESA"), 188, 2, {}, 444, 26), QStringLiteral("Verdana"), 16,
                     true, true),
               Qt::AlignHCenter),
      memo(cab, QStringLiteral("qrmCABECARIO"), 188, 30, 444, 54, {}, Qt::AlignHCenter),
      alinhado(rotulo(cab, QStringLiteral("qrlINTERNET"), 188, 86, {}, 444, 14), Qt::AlignHCenter),
      fonte(memo(cab, QStringLiteral("qrmPEDIDO"), 640, 4, 119, 95, {}, Qt::AlignHCenter), QStringLiteral("Verdana"),
            14),
      fonte(rotulo(cab, QStringLiteral("qrlRaz_SOCIAL"), 4, 108), QStringLiteral("Verdana"), 12, true, true),
      traco(cab, QStringLiteral("Traco1"), 2, 134, 738, 1),
      rotulo(cab, QStringLiteral("qrlTEMA"), 6, 140),
      rotulo(cab, QStringLiteral("qrlFONE"), 400, 140),
      caixa(cab, QStringLiteral("QRShape2"), 2, 158, 738, 23),
      rotulo(cab, QStringLiteral("qrlEMAIL"), 6, 162),
      rotulo(cab, QStringLiteral("qrlHORAsDATAs1"), 6, 184),
      traco(cab, QStringLiteral("QRShape5"), 2, 202, 738, 1),
      rotulo(cab, QStringLiteral("qrlHORAsDATAs2"), 6, 206),
      caixa(cab, QStringLiteral("QRShape3"), 2, 224, 738, 23),
      rotulo(cab, QStringLiteral("qrlLOCALdoEVENTO"), 6, 228),
      rotulo(cab, QStringLiteral("qrlENDERECO"), 6, 250),
      caixa(cab, QStringLiteral("Traco3"), 2, 268, 738, 23),
      rotulo(cab, QStringLiteral("qrlPROMOTER"), 6, 272),
      rotulo(cab, QStringLiteral("qrlREFERENCIA"), 400, 272),
      rotulo(cab, QStringLiteral("qrlAGENCIA"), 6, 294),
      caixa(cab, QStringLiteral("QRShape6"), 2, 312, 738, 23),
      rotulo(cab, QStringLiteral("qrlOBS"), 6, 316),
  };
  L[QStringLiteral("qrlINTERNET")].Cor = Qt::blue;

  // Instalments: eight columns 68 apart.
  L.rIncluir(caixa(fp, QStringLiteral("qrsFormaPAG"), 2, 1, 738, 64));
  L.rIncluir(caixa(fp, QStringLiteral("qrsFormaPAGtitulo"), 2, 1, 88, 64));
  L.rIncluir(memo(fp, QStringLiteral("qemFormaPAG"), 4, 6, 84, 54,
                  {QStringLiteral("Condições  de"), QString(), QStringLiteral("PAGAMENTO")}, Qt::AlignHCenter));
  L.rIncluir(rotulo(fp, QStringLiteral("qrlVENCIMENTOs"), 94, 4, QStringLiteral("VENCIMENTOs")));
  L.rIncluir(rotulo(fp, QStringLiteral("qrlVALOR"), 148, 24, QStringLiteral("Valor")));
  L.rIncluir(rotulo(fp, QStringLiteral("qrlDIAS"), 154, 44, QStringLiteral("Dias")));
  QList<qint32> esquerdas;
  // Gives 190, 258 and so on up to 666; the eighth column then ends at 734, inside the frame that
  // ends at 740.
  for (qint32 n = 0; n < 8; ++n) esquerdas << 190 + 68 * n;
  // The three tops are those of the captions VENCIMENTOs, Valor and Dias above, which keeps each
  // value on its caption's line.
  rCelulasPARCELAS(L, fp, esquerdas, {4, 24, 44});

  // Column header and detail: one box per column, its caption and its field.
  struct Coluna {
    // caixaC and caixaD are the boxes in the column header and in the detail; campoNOME names the
    // component, campo the data field it shows. In the first three columns the box names run one
    // column behind the contents: qrsCODIGO frames the description.
    const char *caixaC, *caixaD, *rotulo, *texto, *campoNOME, *campo;
    qint32 left, width, campoLARGURA;
    int alinhamento;
  };
  // Each box starts one pixel before the previous one ends, so that neighbours share a border: the
  // first covers 2 to 64, the second starts at 63. The last ends at 670 + 70 = 740, flush with the
  // 738-wide frames of the other bands. A changed width therefore moves the left of the columns
  // after it.
  const Coluna colunas[] = {
      {"qrsGRUPOc", "qrsGRUPO", "qrlCODIGO", "Codigo", "qrdbCODIGO", "CODIGO", 2, 62, 56, Qt::AlignLeft},
      {"qrsCODIGOc", "qrsCODIGO", "qrlDESCRICAO", "Descrição", "qrdbDESCRICAO", "DESCRICAO", 63, 206, 200,
       Qt::AlignLeft},
      {"qrsDESCRICAOc", "qrsDESCRICAO", "qrlLOCAL", "Local", "qrdbLOCAL_DO_EQUIPAMENTO", "LOCAL_DO_EQUIPAMENTO", 268,
       189, 183, Qt::AlignLeft},
      {"qrsQUANTIDADEc", "qrsQUANTIDADE", "qrlQUANTIDADE", "Qtd.", "qrdbQUANTIDADE", "Quantidade", 456, 42, 34,
       Qt::AlignRight},
      {"qrsPRECOc", "qrsPRECO", "qrlPRECO", "Preço", "qrdbPRECO", "PRECO", 497, 62, 50, Qt::AlignRight},
      {"QRShape4", "qrsValor_sem_DESCONTO", "qrlValor_sem_DESCONTO", "Valor total", "qrdbValor_sem_DESCONTO",
       "Valor_sem_DESCONTO", 558, 68, 60, Qt::AlignRight},
      {"qrsDESCONTOc", "qrsDESCONTO", "qrlCabecDESCONTO", "Desc%", "qrdbDescontoP", "DescontoP", 625, 46, 34,
       Qt::AlignRight},
      {"qrsTOTAL_DO_ITEMc", "qrsTOTAL_DO_ITEM", "qrlTOTAL_DO_ITEM", "Valor final", "qrdbTOTAL_DO_ITEM", "TOTAL_DO_ITEM",
       670, 70, 63, Qt::AlignRight},
  };
  for (const Coluna& c : colunas) {
    L.rIncluir(caixa(cc, QString::fromUtf8(c.caixaC), c.left, 1, c.width, 18));
    L.rIncluir(rotulo(cc, QString::fromUtf8(c.rotulo), c.left + 3, 3, QString::fromUtf8(c.texto)));
    L.rIncluir(caixa(co, QString::fromUtf8(c.caixaD), c.left, 0, c.width, 18));
    // A right-aligned field stops 4 pixels short of its box's end: PRECO starts at 497 + 62 - 50 -
    // 4 = 505 and ends at 555 in a box that ends at 559. The others start 3 pixels in, in line
    // with their caption.
    const qint32 esquerda = c.alinhamento == Qt::AlignRight ? c.left + c.width - c.campoLARGURA - 4 : c.left + 3;
    L.rIncluir(campo(co, QString::fromUtf8(c.campoNOME), esquerda, 3, c.campoLARGURA, QString::fromUtf8(c.campo),
                     c.alinhamento));
  }
  L[QStringLiteral("qrlCabecDESCONTO")].Tamanho = 7;

  // Summary.
  L.rIncluir(fonte(rotulo(ro, QStringLiteral("qrlTotalGERAL"), 324, 22), QStringLiteral("Arial"), 12, true, true));
  TComponentePEDIDO soma =
      expressao(ro, QStringLiteral("qreQUANTIDADE"), 436, 26, QStringLiteral("SUM(quantidade)"), 60, Qt::AlignRight);
  // Set before rIncluir, so that the component enters the layout with the flag already on.
  soma.ZerarAposIMPRIMIR = true;
  L.rIncluir(soma);
  soma = expressao(ro, QStringLiteral("qreValor_sem_DESCONTO"), 540, 26, QStringLiteral("SUM(Valor_sem_DESCONTO)"), 80,
                   Qt::AlignRight);
  // The assignment above replaced the whole component, flag included, so it is set again.
  soma.ZerarAposIMPRIMIR = true;
  L.rIncluir(soma);
  // The surcharge line ends where the design's does, wide enough for its 22 characters.
  L.rIncluir(alinhado(rotulo(ro, QStringLiteral("qrlAcrescimo"), 577, 6, {}, 160, 14), Qt::AlignRight));
  L.rIncluir(alinhado(rotulo(ro, QStringLiteral("qrlVALOR_TOTAL"), 630, 26, {}, 106, 14), Qt::AlignRight));

  // Page footer.
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlQtdITENs"), 4, 4), QStringLiteral("Arial"), 12, true, true));
  // The text stops after "de": the report engine's expressions know the current page number but
  // have no term for the page count, which is why the count is a component of its own,
  // qrlTOTALdePAGINAs.
  L.rIncluir(
      fonte(expressao(tr, QStringLiteral("qreNUM_PAGINA"), 532, 4, QStringLiteral("'Pagina. '+PAGENUMBER +'  de  '")),
            QStringLiteral("Arial"), 12, true, true));
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlTOTALdePAGINAs"), 0, 4, {}, 37, 20), QStringLiteral("Arial"), 12, true,
                   true));
  L.rIncluir(caixa(tr, QStringLiteral("qrsRODAPE"), 2, 26, 738, 114));
  L.rIncluir(memo(tr, QStringLiteral("qrmTextoRODAPE"), 6, 30, 727, 106));
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlDataHORA"), 456, 144), QStringLiteral("Verdana"), 10));
  return L;
}

// The layout is built before the base class exists, so rLeiauteT7() cannot rely on any state of
// the object.
TPrintPEDIDOlocacaot7::TPrintPEDIDOlocacaot7() : TPrintPEDIDOlocacao(rLeiauteT7()) {}
