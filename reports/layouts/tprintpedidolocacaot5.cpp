// The daily-rate layout: its own header (company with phone, a second picture,
// attendant, coordinator, responsible person, drivers and crews), group, code,
// description, daily rates, quantity, price and item total columns, and a summary
// whose discount and surcharge lines move the totals down.
#include "core/arquivos/logotipos.h"
#include "core/estado/state.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "reports/layouts/componentespedido.h"

#include <QFileInfo>
#include <QImage>

using namespace pedido;

// Lays out the daily-rate document and prints it through one long method. The constructor hands
// this layout to the base and chooses the totals and colour fields. rRelatorio then attaches the
// items, fills the labels, calls rLogoTIPO for the pictures, shows or hides prices, computes the
// heights of the summary and group bands, and ends with rFinalizar. It uses several rComponente
// results without a null test, so the names it asks for must stay in this layout.
TLeiautePEDIDO TPrintPEDIDOlocacaot5::rLeiauteT5() {
  TLeiautePEDIDO L;
  const QString cab = QStringLiteral("qrbCABECARIO"), fp = QStringLiteral("qrbFormaPAGAMENTO"),
                cc = QStringLiteral("qrbCABECcorpo"), gr = QStringLiteral("qrgGRUPO"), co = QStringLiteral("qrbCORPO"),
                ro = QStringLiteral("qrbRODAPE"), tr = QStringLiteral("qrbTextoRODAPE");
  // Two heights are only starting values: rRelatorio recomputes the summary's 32 from its
  // adjustment lines and sets the group band to 27 or 3.
  L.Bandas = {{cab, TTipoBANDA::CabecalhoPAGINA, 436},
              {fp, TTipoBANDA::Titulo, 68},
              {cc, TTipoBANDA::CabecalhoCOLUNAS, 20},
              {gr, TTipoBANDA::CabecalhoGRUPO, 27, false, QStringLiteral("AGRUPAR_ITENS")},
              {co, TTipoBANDA::Detalhe, 18},
              {ro, TTipoBANDA::Sumario, 32},
              {tr, TTipoBANDA::RodapePAGINA, 180, true}};

  // Header.
  const auto linha = [&](const char* nome, qint32 l, qint32 t) {
    L.rIncluir(fonte(rotulo(cab, QString::fromUtf8(nome), l, t), QStringLiteral("Verdana"), -11));
  };
  L.rIncluir(figura(cab, QStringLiteral("qrLogoTIPO"), 1, 1, 280, 110));
  L.rIncluir(figura(cab, QStringLiteral("qrLogoTIPOaux"), 296, 1, 280, 110));
  L.rIncluir(fonte(memo(cab, QStringLiteral("qrmPEDIDO"), 624, 1, 119, 110, {}, Qt::AlignHCenter),
                   QStringLiteral("Verdana"), -19));
  L.rIncluir(alinhado(
      fonte(rotulo(cab, QStringLiteral("qrlEMPRESA"), 0, 116, {}, 742, 26), QStringLiteral("Verdana"), -19, true, true),
      Qt::AlignHCenter));
  L.rIncluir(alinhado(rotulo(cab, QStringLiteral("qrlINTERNET"), 0, 145, {}, 742, 14), Qt::AlignHCenter));
  L[QStringLiteral("qrlINTERNET")].Cor = Qt::blue;
  L.rIncluir(alinhado(fonte(rotulo(cab, QStringLiteral("qrlRaz_SOCIAL"), 0, 164, {}, 481, 22),
                            QStringLiteral("Verdana"), -16, true, true),
                      Qt::AlignRight));
  linha("qrlUSUARIO", 494, 166);
  L.rIncluir(traco(cab, QStringLiteral("Traco1"), 2, 186, 738, 1));
  linha("qrlEVENTO", 6, 192);
  linha("qrlRESPONSAVEL", 366, 192);
  // In the boxed rows the label sits 4 units below the top of its box, here 214 for 210. Keep that
  // offset when moving a row.
  L.rIncluir(caixa(cab, QStringLiteral("QRShape2"), 2, 210, 738, 23));
  linha("qrlCOORDENADOR", 6, 214);
  linha("qrlContatoFONE", 366, 214);
  linha("qrlHORAsDATAs1", 6, 236);
  L.rIncluir(traco(cab, QStringLiteral("QRShape5"), 2, 254, 738, 1));
  linha("qrlHORAsDATAs2", 6, 258);
  L.rIncluir(caixa(cab, QStringLiteral("QRShape3"), 2, 276, 738, 23));
  linha("qrlLOCALdoEVENTO", 6, 280);
  linha("qrlENDERECO", 6, 302);
  L.rIncluir(caixa(cab, QStringLiteral("Traco3"), 2, 320, 738, 23));
  linha("qrlMOTORISTAs", 6, 324);
  linha("qrlEquipeMONTAGEM", 6, 346);
  L.rIncluir(caixa(cab, QStringLiteral("QRShape6"), 2, 364, 738, 23));
  linha("qrlEquipeOPERACAO", 6, 368);
  linha("qrlEquipeDESMONTAGEM", 6, 392);
  L.rIncluir(caixa(cab, QStringLiteral("QRShape7"), 2, 408, 738, 23));
  linha("qrlOBS", 6, 412);

  // Instalments: eight columns, as the priced layout's.
  for (const TComponentePEDIDO& c : rLeiauteT7().Componentes)
    if (c.Banda == fp) L.rIncluir(c);

  // Columns.
  struct Coluna {
    const char *rotulo, *texto, *caixa, *campoNOME, *campo;
    // Left and right edges, not left and width; the loop below derives the widths.
    qint32 de, ate;
    int alinhamento;
  };
  // Neighbouring columns overlap by one or two units so their borders fall together: the first
  // ends at 64, the next starts at 63. The last ends at 740, like the header boxes.
  const Coluna colunas[] = {
      {"qrlGRUPO", "Grupo", "qrsGRUPO", "qrdbGRUPO", "Grupo", 2, 64, Qt::AlignLeft},
      {"qrlCODIGO", "Codigo", "qrsCODIGO", "qrdbCODIGO", "CODIGO", 63, 164, Qt::AlignLeft},
      {"qrlDESCRICAO", "Descrição", "qrsDESCRICAO", "qrdbDESCRICAO", "DESCRICAO", 163, 486, Qt::AlignLeft},
      {"qrlDIARIAs", "Diarias", "qrsDIARIAs", "qrdbDIARIAs", "DIARIAs", 485, 521, Qt::AlignRight},
      {"qrlQUANTIDADE", "Qtd.", "qrsQUANTIDADE", "qrdbQUANTIDADE", "Quantidade", 519, 569, Qt::AlignRight},
      {"qrlPRECO", "Preço", "qrsPRECO", "qrdbPRECO", "PRECO", 568, 636, Qt::AlignRight},
      {"qrlTOTAL_DO_ITEM", "Total do item", "qrsTOTAL_DO_ITEM", "qrdbTOTAL_DO_ITEM", "TOTAL_DO_ITEM", 634, 740,
       Qt::AlignRight},
  };
  for (const Coluna& c : colunas) {
    const QString caixaNOME = QString::fromUtf8(c.caixa);
    // Heading and detail boxes get the same left edge and width, here 64 - 2 = 62 for the first
    // column, which keeps the vertical borders continuous.
    L.rIncluir(caixa(cc, caixaNOME + u'c', c.de, 1, c.ate - c.de, 18));
    L.rIncluir(rotulo(cc, QString::fromUtf8(c.rotulo), c.de + 3, 3, QString::fromUtf8(c.texto)));
    L.rIncluir(caixa(co, caixaNOME, c.de, 0, c.ate - c.de, 18));
    // The field is inset in its box. For the first column it starts at 5 and is 55 wide, ending at
    // 60, four units before the border.
    L.rIncluir(campo(co, QString::fromUtf8(c.campoNOME), c.de + 3, 3, c.ate - c.de - 7, QString::fromUtf8(c.campo),
                     c.alinhamento));
  }
  // The daily rates' caption in the narrow font the priced layouts use for it.
  L[QStringLiteral("qrlDIARIAs")] = fonte(L[QStringLiteral("qrlDIARIAs")], QStringLiteral("Small Fonts"), 7);
  L.rIncluir(fonte(campo(gr, QStringLiteral("qrdbAGRUPAR_ITENs"), 6, 6, 730, QStringLiteral("AGRUPAR_ITENs")),
                   QStringLiteral("Verdana"), 9, true));

  // Summary: discount and surcharge under the price columns, then the totals line.
  L.rIncluir(alinhado(rotulo(ro, QStringLiteral("qrlDESCONTO"), 560, 8, {}, 176, 14), Qt::AlignRight));
  // Placed 18 units below the discount. The tops 8 and 26 are what rRelatorio assumes when it
  // decides how far to push the totals down.
  L.rIncluir(alinhado(rotulo(ro, QStringLiteral("qrlAcrescimo"), 560, 26, {}, 176, 14), Qt::AlignRight));
  L.rIncluir(
      fonte(rotulo(ro, QStringLiteral("qrlTotalGERAL"), 324, 8, {}, 0, 20), QStringLiteral("Arial"), 12, true, true));
  // Its right edge, 503 + 66 = 569, is that of the quantity column, so the sum stands under the
  // figures it adds.
  TComponentePEDIDO soma =
      expressao(ro, QStringLiteral("qreQUANTIDADE"), 503, 12, QStringLiteral("SUM(quantidade)"), 66, Qt::AlignRight);
  soma.ZerarAposIMPRIMIR = true;
  L.rIncluir(soma);
  // Ends at 736, the right edge shared with the discount and surcharge labels.
  L.rIncluir(alinhado(rotulo(ro, QStringLiteral("qrlVALOR_TOTAL"), 630, 12, {}, 106, 14), Qt::AlignRight));

  // Page footer.
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlQtdITENs"), 4, 4), QStringLiteral("Arial"), 12, true, true));
  L.rIncluir(
      fonte(expressao(tr, QStringLiteral("qreNUM_PAGINA"), 532, 4, QStringLiteral("'Pagina. '+PAGENUMBER +'  de  '")),
            QStringLiteral("Arial"), 12, true, true));
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlTOTALdePAGINAs"), 710, 4, {}, 37, 20), QStringLiteral("Arial"), 12,
                   true, true));
  // The box ends at 140, just above the date label at 142.
  L.rIncluir(caixa(tr, QStringLiteral("qrsRODAPE"), 2, 26, 738, 114));
  L.rIncluir(memo(tr, QStringLiteral("qrmTextoRODAPE"), 6, 30, 727, 106));
  L.rIncluir(fonte(rotulo(tr, QStringLiteral("qrlDataHORA"), 456, 142), QStringLiteral("Verdana"), 10));
  return L;
}

TPrintPEDIDOlocacaot5::TPrintPEDIDOlocacaot5() : TPrintPEDIDOlocacao(rLeiauteT5()) {
  // rRelatorio tests this collection for SumQUANTIDADE to decide whether the quantity sum gets its
  // full width.
  TotalizarCAMPOs = {TCAMPOsTOTAL::SumQUANTIDADE, TCAMPOsTOTAL::SumPRECO, TCAMPOsTOTAL::SumValor_sem_DESCONTO};
  CorREFERENCIA = QStringLiteral("qrdbGRUPO");
  CamposCORES = {QStringLiteral("qrdbGRUPO"), QStringLiteral("qrdbCODIGO"),    QStringLiteral("qrdbQUANTIDADE"),
                 QStringLiteral("qrdbPRECO"), QStringLiteral("qrdbDESCRICAO"), QStringLiteral("qrdbTOTAL_DO_ITEM")};
}

// Sets both header pictures. The main one is kept once loaded, while the second is read again at
// each call that gets past the switch, since its path is an argument.
void TPrintPEDIDOlocacaot5::rLogoTIPO(const QString& LogoTIPOaux) {
  TElementoRELATORIO* logo = rComponente(QStringLiteral("qrLogoTIPO"));
  TElementoRELATORIO* aux = rComponente(QStringLiteral("qrLogoTIPOaux"));
  if (!exibirLogoTIPO) {
    logo->Habilitado = false;
    return;
  }
  logo->Habilitado = true;
  // The flag is set only after a successful load, so a missing or unreadable file is tried again
  // on the next call, and a loaded picture is not read twice.
  if (!LogoCARREGADO) {
    const QString arquivo = rUTILarquivoLOGO(LogoTELArelatorio);
    // An empty path yields a null image, so the one test below covers both no file and a file that
    // cannot be read.
    const QImage img = arquivo.isEmpty() ? QImage() : QImage(arquivo);
    if (!img.isNull()) {
      logo->Figura = img;
      LogoCARREGADO = true;
    }
  }
  // Cleared before any test, so that each early return below leaves the second picture off and
  // nothing stays from an earlier document.
  aux->Habilitado = false;
  aux->Figura = QImage();
  if (rUTILisEMPTY(LogoTIPOaux) || !QFileInfo(LogoTIPOaux).isFile()) return;
  const QImage img(LogoTIPOaux);
  // The path may lead to an existing file that does not decode as an image; the picture then stays
  // off.
  if (img.isNull()) return;
  aux->Figura = img;
  aux->Habilitado = true;
}

// Fills and prints one document. Receber may be null, which leaves the instalment band off, as
// PrintVALORES false does. The unnamed list is not used here; the OBS label comes from the header
// query instead.
void TPrintPEDIDOlocacaot5::rRelatorio(TQs& EMPRESA, TQs& Cabecario, TQs* MOTORISTAs, TQs* EquipeMONTAGEM,
                                       TQs* EquipeOPERACAO, TQs* EquipeDESMONTAGEM, TQs* Receber, TQs& Itens,
                                       TQs& ENDERECO, const ArrayString&, const ArrayString& Rodape, bool PrintVALORES,
                                       const QString& LogoTIPOaux) {
  TQs& C = Cabecario;
  rVerificarIMPRESSORA();
  SoftITENs->rInicializacao(Itens);
  // The report gets a plain pointer while SoftITENs keeps the object, which therefore has to
  // outlive the print.
  qrQuickREP.Dados = SoftITENs.get();
  // The preview and the PDF carry the document's title.
  qrQuickREP.Titulo = LABEL_DO_NUMERO + rTexto(C, CAMPO_DO_NUMERO);
  // Turns millimetres into whole tenths, rounding to the nearest: 7.25 becomes 73. A plain cast
  // would cut it to 72.
  qrQuickREP.Pagina->MargemSUPERIOR = qint32(std::lround(mmMargemSUPERIOR * 10));
  qrQuickREP.Pagina->MargemESQUERDA = qint32(std::lround(mmMargemESQUERDA * 10));

  rDefinir(QStringLiteral("qrlEMPRESA"),
           rTexto(EMPRESA, QStringLiteral("RAZ_SOCIAL")) + QString(3, u' ') + rTexto(EMPRESA, QStringLiteral("FONE")));
  rComponente(QStringLiteral("qrmPEDIDO"))->Linhas = {LABEL_DO_NUMERO + rTexto(C, CAMPO_DO_NUMERO)};
  rDefinir(QStringLiteral("qrlRaz_SOCIAL"), rTexto(C, QStringLiteral("Raz_SOCIAL")));
  const QString usuario = rTexto(C, QStringLiteral("USUARIO"));
  // A user text that rUTILsoLETRAs reduces to this marker stands for no user, and the label is
  // then emptied instead of showing the marker.
  rDefinir(QStringLiteral("qrlUSUARIO"), rUTILsoLETRAs(usuario) != QStringLiteral("ESTEUSUARIONOEXISTE")
                                             ? QStringLiteral("Atendente - ") + usuario
                                             : QString());
  rDefinir(QStringLiteral("qrlINTERNET"),
           QStringLiteral("E-mail: ") + rTexto(EMPRESA, QStringLiteral("EMAIL")).toLower() +
               QStringLiteral("  Site: ") + rTexto(EMPRESA, QStringLiteral("HomePAGE")).toLower());
  rDefinir(QStringLiteral("qrlEVENTO"), QStringLiteral("Evento - ") + rTexto(C, QStringLiteral("EVENTO")));
  rDefinir(QStringLiteral("qrlContatoFONE"), QStringLiteral("Contato - ") + rTexto(C, QStringLiteral("FONE")));
  rDefinir(QStringLiteral("qrlLOCALdoEVENTO"),
           QStringLiteral("LOCAL do EVENTO - ") + rTexto(C, QStringLiteral("LOCALdoEVENTO")));
  rDefinir(QStringLiteral("qrlCOORDENADOR"),
           QStringLiteral("Coordenador do evento - ") + rTexto(C, QStringLiteral("COORDENADOR")));
  rDefinir(QStringLiteral("qrlRESPONSAVEL"),
           QStringLiteral("Responsavel pelo evento - ") + rTexto(C, QStringLiteral("RESPONSAVEL")));

  // The labels for drivers and crews are not set anywhere else in this method; the four queries
  // are handed over for that.
  rMotoristasEQUIPEs(MOTORISTAs, EquipeMONTAGEM, EquipeOPERACAO, EquipeDESMONTAGEM);

  rDefinir(QStringLiteral("qrlHORAsDATAs1"),
           QStringLiteral("Periodo do evento de ") + rTexto(C, QStringLiteral("DataINI")) + QStringLiteral(" a ") +
               rTexto(C, QStringLiteral("DataFIM")) + QStringLiteral("   Inicio do evento - ") +
               rTexto(C, QStringLiteral("HoraINICIO")) + QString(5, u' ') + QStringLiteral("   Montagem - ") +
               rTexto(C, QStringLiteral("Entrega")) + QStringLiteral(" - ") +
               rTexto(C, QStringLiteral("HoraMONTAGEM")));
  rDefinir(QStringLiteral("qrlHORAsDATAs2"),
           QStringLiteral("Termino do evento - ") + rTexto(C, QStringLiteral("HoraFIM")) + QString(5, u' ') +
               QStringLiteral("Desmontagem - ") + rTexto(C, QStringLiteral("Retorno")) + QStringLiteral(" - ") +
               rTexto(C, QStringLiteral("HoraDESMONTAGEM")));
  rDefinir(QStringLiteral("qrlOBS"), QStringLiteral("OBS - ") + rTexto(C, QStringLiteral("Observacao")));
  // The parts are joined with single spaces without testing them, so an empty Bairro leaves two
  // spaces between Rua and Cidade.
  rDefinir(QStringLiteral("qrlENDERECO"), QStringLiteral("Endereço - ") + rTexto(ENDERECO, QStringLiteral("Rua")) +
                                              u' ' + rTexto(ENDERECO, QStringLiteral("Bairro")) + u' ' +
                                              rTexto(ENDERECO, QStringLiteral("Cidade")) + u' ' +
                                              rTexto(ENDERECO, QStringLiteral("Estado")));

  // Instalments and price captions.
  qrbFormaPAGAMENTO->Habilitado = false;
  // The band was switched off just before, so it shows only when there is a query and prices are
  // wanted, whatever an earlier print left.
  if (Receber && PrintVALORES) {
    qrbFormaPAGAMENTO->Habilitado = true;
    ArrayString venc, valor, dias;
    // The null pointer takes the place of the remarks list, because the grid of this layout has no
    // row for remarks.
    rLerPARCELAS(*Receber, venc, valor, dias, nullptr);
    rFormaPAGAMENTO(venc, valor, dias);
  }
  // Only the captions are emptied. The column boxes stay, so the table keeps its shape when prices
  // are hidden.
  rDefinir(QStringLiteral("qrlPRECO"), PrintVALORES ? QStringLiteral("Preço") : QString());
  rDefinir(QStringLiteral("qrlTOTAL_DO_ITEM"), PrintVALORES ? QStringLiteral("Total do item") : QString());
  // Clears cell texts left from an earlier print with prices, although the band itself is already
  // off.
  if (!PrintVALORES) rFormaPAGAMENTO({}, {}, {});
  rLogoTIPO(LogoTIPOaux);

  // Item texts and masks.
  rHabilitar({QStringLiteral("qrdbPRECO"), QStringLiteral("qrdbTOTAL_DO_ITEM")}, PrintVALORES);
  rComponente(QStringLiteral("qrdbDIARIAs"))->Mascara = rUTILmascaraNUMERO(3, 0);
  rComponente(QStringLiteral("qrdbPRECO"))->Mascara = rUTILmascaraNUMERO(9, CASAS_DECIMAIS_DO_PRECO);
  rComponente(QStringLiteral("qrdbQUANTIDADE"))->Mascara = rUTILmascaraNUMERO(7, CASAS_DECIMAIS_DA_QUANTIDADE);
  rComponente(QStringLiteral("qrdbTOTAL_DO_ITEM"))->Mascara = rUTILmascaraNUMERO(12, CASAS_DECIMAIS_DO_TOTAL_DO_ITEM);
  TElementoRELATORIO* soma = rComponente(QStringLiteral("qreQUANTIDADE"));
  // Without the total the expression shrinks to width 1 instead of being disabled; the first
  // branch restores the layout's 66, so the object can switch between both.
  if (TotalizarCAMPOs.count(TCAMPOsTOTAL::SumQUANTIDADE)) {
    soma->Mascara = rUTILmascaraNUMERO(9, CASAS_DECIMAIS_DA_QUANTIDADE);
    soma->Width = 66;
  } else {
    soma->Width = 1;
  }

  rDefinir(QStringLiteral("qrlQtdITENs"), QString());
  // Needs both switches: the general total is left out whenever prices are hidden.
  rDefinir(QStringLiteral("qrlTotalGERAL"),
           exibirTOTALgeral && PrintVALORES ? QStringLiteral("Total GERAL ") : QString());
  // An empty text means there is no such line. The placing of the totals below depends on this, so
  // the adjustment texts have to be built first.
  const QString acrescimo = PrintVALORES ? rLinhaAJUSTE(C, QStringLiteral("Acrescimo "), QStringLiteral("Acrescimo"),
                                                        QStringLiteral("AcrescimoP"))
                                         : QString();
  const QString desconto = PrintVALORES ? rLinhaAJUSTE(C, QStringLiteral("Desconto "), QStringLiteral("Desconto"),
                                                       QStringLiteral("DescontoP"))
                                        : QString();
  rDefinir(QStringLiteral("qrlAcrescimo"), acrescimo);
  rDefinir(QStringLiteral("qrlDESCONTO"), desconto);

  // The totals line moves below the lines that have text.
  qint32 t = 8;
  // The surcharge is tested first because its label is the lower one: it ends at 26 + 14 = 40, so
  // the totals go to 42 even without a discount. A discount alone ends at 22 and gives 26; with
  // neither they stay at 8.
  if (PrintVALORES) t = !acrescimo.isEmpty() ? 42 : !desconto.isEmpty() ? 26 : 8;
  TElementoRELATORIO* total = rComponente(QStringLiteral("qrlTotalGERAL"));
  total->Top = t;
  // The sum and the value sit 4 units lower than the larger total label, the same offset as 12
  // against 8 in the layout.
  soma->Top = t + 4;
  rComponente(QStringLiteral("qrlVALOR_TOTAL"))->Top = t + 4;
  // With the label height of 20 from the layout the band becomes 32, 50 or 66 for tops of 8, 26
  // and 42. Without this the moved totals would run past the band.
  qrbRODAPE->Altura = t + total->Height + 4;

  // A group band only as tall as a label where some item has a group.
  bool comGRUPO = false;
  // Stops at the first item with a group text, and a query without the field counts as having no
  // groups. The scan begins at the current record and moves the cursor, so code added after it
  // cannot take Itens to be on the first item.
  if (Itens.rFieldEXISTs(QStringLiteral("AGRUPAR_ITENs")))
    for (; !Itens.rEof() && !comGRUPO; Itens.rNext())
      comGRUPO = rUTILnotEMPTY(Itens.rAsString(QStringLiteral("AGRUPAR_ITENs")));
  // Set in both cases, so a document without groups does not shrink the band for the next one.
  rBandaNOME(QStringLiteral("qrgGRUPO"))->Altura = comGRUPO ? 27 : 3;

  // The field is tested before it is read, so a header query without VALOR_TOTAL gives an empty
  // label.
  rDefinir(QStringLiteral("qrlVALOR_TOTAL"),
           PrintVALORES && C.rFieldEXISTs(QStringLiteral("VALOR_TOTAL"))
               ? C.rAsStrMASK(QStringLiteral("VALOR_TOTAL"), 12, CASAS_DECIMAIS_DO_TOTAL_DO_ITEM)
               : QString());
  // The qualified name calls the base version directly, even if a derived class has its own
  // rTextoRODAPE.
  TPrintPEDIDOlocacao::rTextoRODAPE(Rodape);
  // Stays last: by now the texts, masks and band heights set by this method hold their final
  // values.
  rFinalizar(Itens);
}
