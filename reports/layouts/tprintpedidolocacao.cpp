/*
 * Builds an order's printed sheet from a table of bands and components, then fills it from the
 * order's queries. The constructor turns the table into report elements that are found by name,
 * and rRelatorio writes company, client, dates, instalments, totals and footer into them. A name
 * the layout lacks is skipped during the fill, so layouts with different components share the same
 * code. The fill ends in rFinalizar, whose preparation pass counts the pages. While pages are
 * produced, the event handlers at the end alternate row colours and keep the item count per page.
 */
#include "reports/layouts/tprintpedidolocacao.h"

#include <tuple>

#include "core/arquivos/inifiles.h"
#include "core/arquivos/logotipos.h"
#include "core/catalogo/camposdef.h"
#include "core/datas/datastexto.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/texttools.h"
#include "data/tqs.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressoras.h"

#include <QFileInfo>
#include <QImage>

// ---------------------------------------------------------------------------
// The table

TComponentePEDIDO& TLeiautePEDIDO::operator[](const QString& Nome) {
  // For adjusting a table before it is built: a misspelt name stops the program at once instead of
  // being ignored. The reference points into the list, so do not keep it across adding or removing
  // components.
  for (TComponentePEDIDO& c : Componentes)
    if (c.Nome == Nome) return c;
  qFatal("order layout: no component %s", qPrintable(Nome));
}

// Stops the program on an unknown band, unlike rBandaNOME, which returns null once the report is
// built.
TBandaPEDIDO& TLeiautePEDIDO::rBanda(const QString& Nome) {
  for (TBandaPEDIDO& b : Bandas)
    if (b.Nome == Nome) return b;
  qFatal("order layout: no band %s", qPrintable(Nome));
}

// Names that are not in the table are ignored.
void TLeiautePEDIDO::rRemover(const QStringList& Nomes) {
  Componentes.removeIf([&](const TComponentePEDIDO& c) { return Nomes.contains(c.Nome); });
}

// Removes the band's components as well; left behind, they would name a band that does not exist
// and be dropped by the constructor.
void TLeiautePEDIDO::rRemoverBANDA(const QString& Nome) {
  Bandas.removeIf([&](const TBandaPEDIDO& b) { return b.Nome == Nome; });
  Componentes.removeIf([&](const TComponentePEDIDO& c) { return c.Banda == Nome; });
}

// Adds a grid of instalment cells, one column per entry of Esquerdas and one row per entry of
// Topos. Rows follow the prefix order: due date, value, days, note. Three lefts and three tops
// give nine cells and no note row; tops beyond the fourth are ignored.
void TPrintPEDIDOlocacao::rCelulasPARCELAS(TLeiautePEDIDO& L, const QString& Banda, const QList<qint32>& Esquerdas,
                                           const QList<qint32>& Topos) {
  static const QStringList prefixos = {QStringLiteral("qrlVENCIMENTOs"), QStringLiteral("qrlVALOR"),
                                       QStringLiteral("qrlDIAS"), QStringLiteral("qrlOBS")};
  for (qsizetype n = 0; n < Esquerdas.size(); ++n)
    for (qsizetype k = 0; k < Topos.size() && k < prefixos.size(); ++k) {
      TComponentePEDIDO c;
      c.Banda = Banda;
      // Numbering starts at 1 because rFormaPAGAMENTO looks the cells up as qrlVALOR1, qrlVALOR2
      // and so on.
      c.Nome = prefixos[k] + QString::number(n + 1);
      c.Left = Esquerdas[n];
      c.Top = Topos[k];
      L.rIncluir(c);
    }
}

// ---------------------------------------------------------------------------
// Building

TPrintPEDIDOlocacao::TPrintPEDIDOlocacao(const TLeiautePEDIDO& Leiaute) : SoftITENs(std::make_unique<TSoftTsQs>()) {
  // A4 portrait; margins top 4, left 4, right 4, bottom 10 mm.
  TPaginaRELATORIO& p = *qrQuickREP.Pagina;
  // Margins are in tenths of a millimetre, so 40 is 4 mm and 100 is 10 mm.
  p.MargemSUPERIOR = 40;
  p.MargemESQUERDA = 40;
  p.MargemDIREITA = 40;
  p.MargemINFERIOR = 100;
  qrQuickREP.CabecalhoPRIMEIRApagina = true;
  qrQuickREP.RodapeULTIMApagina = true;
  qrQuickREP.ImprimirSEMdados = true;
  // Stands only until rRelatorio puts the document's label and number here.
  qrQuickREP.Titulo = QStringLiteral("Lista  de  itens  locados");

  // Bands come first, since each component below looks up its band by name.
  for (const TBandaPEDIDO& b : Leiaute.Bandas) {
    TBandaRELATORIO* banda = qrQuickREP.rNovaBANDA(b.Tipo, b.Altura);
    banda->CampoGRUPO = b.CampoGRUPO;
    bandasNOME.insert(b.Nome, banda);
    // The frame is an extra rectangle without a name, so rComponente cannot find it; molduras
    // keeps it with its band for the height handler below.
    if (b.Moldura) {
      TElementoRELATORIO* m = qrQuickREP.rNovoELEMENTO(banda, TTipoELEMENTO::Retangulo);
      m->Width = 742;
      m->Height = b.Altura;
      molduras << qMakePair(banda, m);
    }
  }
  for (const TComponentePEDIDO& c : Leiaute.Componentes) {
    TBandaRELATORIO* banda = bandasNOME.value(c.Banda);
    // A component whose band is not in the table is not built, and rComponente later returns null
    // for its name.
    if (!banda) continue;
    TElementoRELATORIO* e = qrQuickREP.rNovoELEMENTO(banda, c.Tipo);
    e->Left = c.Left;
    e->Top = c.Top;
    e->Width = c.Width;
    e->Height = c.Height;
    // A positive Tamanho is the font size, zero means 8, and a negative one is a height in pixels:
    // -13 first gets size 8 and is then set to 13 pixels.
    QFont f = rUTILfonte(c.Fonte, c.Tamanho > 0 ? c.Tamanho : 8);
    if (c.Tamanho < 0) f.setPixelSize(-c.Tamanho);
    f.setBold(c.Negrito);
    f.setItalic(c.Italico);
    e->Fonte = f;
    e->Cor = c.Cor;
    e->Alinhamento = c.Alinhamento;
    e->Texto = c.Texto;
    e->Linhas = c.Linhas;
    e->ZerarAposIMPRIMIR = c.ZerarAposIMPRIMIR;
    // Only text elements get this setting: they size to their text unless the table fixes the
    // width. Other kinds keep the engine's own value.
    if (c.Tipo == TTipoELEMENTO::Rotulo || c.Tipo == TTipoELEMENTO::Expressao || c.Tipo == TTipoELEMENTO::TextoDADO)
      e->AutoTAMANHO = !c.LarguraFIXA;
    // If a name occurs twice, both elements are built but the later one is found by name, whereas
    // the table's operator[] returns the first.
    componentes.insert(c.Nome, e);
  }
  // Each of these is null when the layout leaves the band or component out, so check before use.
  qrbCABECARIO = rBandaNOME(QStringLiteral("qrbCABECARIO"));
  qrbFormaPAGAMENTO = rBandaNOME(QStringLiteral("qrbFormaPAGAMENTO"));
  qrbCORPO = rBandaNOME(QStringLiteral("qrbCORPO"));
  qrbRODAPE = rBandaNOME(QStringLiteral("qrbRODAPE"));
  qrbTextoRODAPE = rBandaNOME(QStringLiteral("qrbTextoRODAPE"));
  qrlDataHORA = rComponente(QStringLiteral("qrlDataHORA"));
  qrsRODAPE = rComponente(QStringLiteral("qrsRODAPE"));
  qrmTextoRODAPE = rComponente(QStringLiteral("qrmTextoRODAPE"));

  // The handlers capture this, so the object must stay at the same address while its report is in
  // use.
  qrQuickREP.AoFIMdaPAGINA = [this] { qrQuickREPEndPage(); };
  if (qrbCORPO) {
    qrbCORPO->AntesIMPRIMIR = [this](TBandaRELATORIO&, bool&) { qrbCORPOBeforePrint(); };
    qrbCORPO->AposIMPRIMIR = [this](TBandaRELATORIO&) { qrbCORPOAfterPrint(); };
  }
  // Frames follow their band's height, whatever a screen or a fill set it to.
  for (auto [banda, moldura] : molduras) {
    // Wraps the handler already on the band. For qrbCORPO this must come after the assignment
    // above, which would otherwise replace the wrapper and leave the frame at its old height. Code
    // that sets AntesIMPRIMIR later has to chain it in the same way.
    auto antes = banda->AntesIMPRIMIR;
    banda->AntesIMPRIMIR = [antes, banda = banda, moldura = moldura](TBandaRELATORIO& b, bool& imprimir) {
      moldura->Height = banda->Altura;
      if (antes) antes(b, imprimir);
    };
  }
  // The fields of an item row that change colour together in qrbCORPOBeforePrint.
  CamposCORES = {QStringLiteral("qrdbCODIGO"), QStringLiteral("qrdbDESCRICAO"), QStringLiteral("qrdbQUANTIDADE"),
                 QStringLiteral("qrdbPRECO"), QStringLiteral("qrdbTOTAL_DO_ITEM")};
  // The DirBITMAPsSYS prefix matters: rLogoTIPO strips it to search for the file when the exact
  // name is not found.
  PathFileLogoTIPO = DirBITMAPsSYS + LogoTELArelatorio;
}

TPrintPEDIDOlocacao::~TPrintPEDIDOlocacao() = default;

// Returns null for a name this layout does not have; callers rely on that to skip it.
TElementoRELATORIO* TPrintPEDIDOlocacao::rComponente(const QString& Nome) const { return componentes.value(Nome); }

TBandaRELATORIO* TPrintPEDIDOlocacao::rBandaNOME(const QString& Nome) const { return bandasNOME.value(Nome); }

// The first row of MOTORISTAs is taken as the assembly driver and the second as the dismantling
// driver, so the query's order decides who is printed where. The call moves that query's cursor. A
// null query prints just the caption.
void TPrintPEDIDOlocacao::rMotoristasEQUIPEs(TQs* MOTORISTAs, TQs* EquipeMONTAGEM, TQs* EquipeOPERACAO,
                                             TQs* EquipeDESMONTAGEM) {
  if (!MOTORISTAs) {
    rDefinir(QStringLiteral("qrlMOTORISTAs"), QStringLiteral("MOTORISTAs"));
  } else {
    MOTORISTAs->rFirst();
    QString t = QStringLiteral("Motorista de MONTAGEM - ") + rTexto(*MOTORISTAs, QStringLiteral("NOME_DO_MOTORISTA"));
    MOTORISTAs->rNext();
    t += QString(7, u' ') + QStringLiteral("Motorista de DESMONTAGEM - ") +
         rTexto(*MOTORISTAs, QStringLiteral("NOME_DO_MOTORISTA"));
    rDefinir(QStringLiteral("qrlMOTORISTAs"), t);
  }
  for (const auto& [nome, equipe, rotulo] :
       {std::tuple{QStringLiteral("qrlEquipeMONTAGEM"), EquipeMONTAGEM, QStringLiteral("Equipe de MONTAGEM -")},
        std::tuple{QStringLiteral("qrlEquipeOPERACAO"), EquipeOPERACAO, QStringLiteral("Equipe de OPERAÇÃO -")},
        std::tuple{QStringLiteral("qrlEquipeDESMONTAGEM"), EquipeDESMONTAGEM,
                   QStringLiteral("Equipe de DESMONTAGEM -")}}) {
    if (!equipe) {
      rDefinir(nome, rotulo);
      continue;
    }
    // All names of the crew go on one line: rows A and B print "Equipe de MONTAGEM - A, B".
    // Without the name column the caption stands alone.
    const ArrayString nomes = equipe->rFieldEXISTs(QStringLiteral("NOME_DO_FUNCIONARIO"))
                                  ? equipe->rGetCOL(QStringLiteral("NOME_DO_FUNCIONARIO"))
                                  : ArrayString{};
    rDefinir(nome, rotulo + u' ' + nomes.join(QStringLiteral(", ")));
  }
}

// Writes to whichever property the element's kind prints. A memo gets the text as a single line,
// and an empty text leaves it with no lines rather than one blank line. Unknown names are ignored.
void TPrintPEDIDOlocacao::rDefinir(const QString& Nome, const QString& Texto) {
  if (TElementoRELATORIO* e = rComponente(Nome)) {
    if (e->Tipo == TTipoELEMENTO::Memo)
      e->Linhas = Texto.isEmpty() ? QStringList() : QStringList{Texto};
    else
      e->Texto = Texto;
  }
}

// Sets the state both ways, so a later fill can bring back what an earlier one switched off.
void TPrintPEDIDOlocacao::rHabilitar(const QStringList& Nomes, bool Habilitado) {
  for (const QString& n : Nomes)
    if (TElementoRELATORIO* e = rComponente(n)) e->Habilitado = Habilitado;
}

// Tests for the column first, so queries that lack a field print an empty text in its place.
QString TPrintPEDIDOlocacao::rTexto(TQs& Q, const QString& Campo) {
  return Q.rFieldEXISTs(Campo) ? Q.rAsString(Campo) : QString();
}

// ---------------------------------------------------------------------------
// The fill

void TPrintPEDIDOlocacao::rVerificarIMPRESSORA() {
  // Only informs the user; rRelatorio carries on with the fill either way.
  if (!rUTILimpressoraOK()) rMenSmallMOSTRAR(QStringLiteral("A  IMPRESSORA  NÃO  ESTA  PRONTA .. VERIFIQUE .."), true);
}

// Fills the whole sheet and prepares it. Receber may be null, while the other queries are
// required. With PrintVALORES false the same sheet comes out without prices, totals, surcharge or
// payment band.
void TPrintPEDIDOlocacao::rRelatorio(TQs& EMPRESA, TQs& Cabecario, TQs* Receber, TQs& Itens, TQs& ENDERECO,
                                     const ArrayString& Cabec, const ArrayString& Rodape, bool PrintVALORES) {
  rVerificarIMPRESSORA();
  // The report reads the items through SoftITENs, which this object owns; Dados only borrows the
  // pointer. The wrapper has to be set up on this call's query before the report uses it.
  SoftITENs->rInicializacao(Itens);
  qrQuickREP.Dados = SoftITENs.get();
  // The preview and the PDF carry the document's title.
  qrQuickREP.Titulo = LABEL_DO_NUMERO + rTexto(Cabecario, CAMPO_DO_NUMERO);

  rDefinir(QStringLiteral("qrlEMPRESA"), rTexto(EMPRESA, QStringLiteral("RAZ_SOCIAL")));
  // Called between the company name and the order's lines, so a layout can add company details at
  // this point.
  rAposEMPRESA(EMPRESA);
  if (TElementoRELATORIO* e = rComponente(QStringLiteral("qrmPEDIDO")))
    e->Linhas = {LABEL_DO_NUMERO + rTexto(Cabecario, CAMPO_DO_NUMERO)};
  if (TElementoRELATORIO* e = rComponente(QStringLiteral("qrmCABECARIO"))) e->Linhas = Cabec;
  rDefinir(QStringLiteral("qrlRaz_SOCIAL"), rTexto(Cabecario, QStringLiteral("Raz_SOCIAL")));
  rDefinir(QStringLiteral("qrlINTERNET"),
           QStringLiteral("E-mail: ") + rTexto(EMPRESA, QStringLiteral("EMAIL")).toLower() +
               QStringLiteral("  Site: ") + rTexto(EMPRESA, QStringLiteral("HomePAGE")).toLower());
  rLinhasCLIENTE(Cabecario);
  rDefinir(QStringLiteral("qrlHORAsDATAs1"),
           QStringLiteral("Periodo  do  evento ") + rTexto(Cabecario, QStringLiteral("DataINI")) +
               QStringLiteral(" a ") + rTexto(Cabecario, QStringLiteral("DataFIM")) +
               QStringLiteral("         Montagem - ") + rTexto(Cabecario, QStringLiteral("Entrega")) +
               QStringLiteral(" - ") + rTexto(Cabecario, QStringLiteral("HoraMONTAGEM")));
  rDefinir(QStringLiteral("qrlHORAsDATAs2"),
           QStringLiteral("Inicio do evento - ") + rTexto(Cabecario, QStringLiteral("HoraINICIO")) + QString(9, u' ') +
               QStringLiteral("Desmontagem - ") + rTexto(Cabecario, QStringLiteral("Retorno")) + QStringLiteral(" - ") +
               rTexto(Cabecario, QStringLiteral("HoraDESMONTAGEM")));
  rDefinir(QStringLiteral("qrlOBS"), QStringLiteral("OBS - ") + rTexto(Cabecario, QStringLiteral("Observacao")));
  rAposOBS(Cabecario);
  rDefinir(QStringLiteral("qrlENDERECO"), QStringLiteral("Endereço - ") + rTexto(ENDERECO, QStringLiteral("Rua")) +
                                              QStringLiteral(" - ") + rTexto(ENDERECO, QStringLiteral("Bairro")) +
                                              QStringLiteral(" - ") + rTexto(ENDERECO, QStringLiteral("Cidade")) +
                                              QStringLiteral(" - ") + rTexto(ENDERECO, QStringLiteral("Estado")) +
                                              QStringLiteral(" - ") + QStringLiteral("Cep.") +
                                              rTexto(ENDERECO, QStringLiteral("Cep")));
  // Decides whether the payment band prints; the next calls apply the same PrintVALORES choice to
  // the column captions and item fields.
  rParcelas(Receber, PrintVALORES);
  rCaptionsVALOR(PrintVALORES);
  rLogoTIPO();
  rCamposITENS(PrintVALORES);

  // Clears the count left by an earlier fill; qrbCORPOAfterPrint writes it again row by row.
  rDefinir(QStringLiteral("qrlQtdITENs"), QString());
  rDefinir(QStringLiteral("qrlTotalGERAL"),
           PrintVALORES && exibirTOTALgeral ? QStringLiteral("Total GERAL ") : QString());
  rDefinir(QStringLiteral("qrlAcrescimo"),
           PrintVALORES
               ? rLinhaAJUSTE(Cabecario, LABEL_ACRESCIMO, QStringLiteral("Acrescimo"), QStringLiteral("AcrescimoP"))
               : QString());
  // Needs both the permission to show values and the column itself; otherwise an earlier total is
  // blanked.
  rDefinir(QStringLiteral("qrlVALOR_TOTAL"),
           PrintVALORES && Cabecario.rFieldEXISTs(QStringLiteral("VALOR_TOTAL"))
               ? Cabecario.rAsStrMASK(QStringLiteral("VALOR_TOTAL"), 12, CASAS_DECIMAIS_DO_TOTAL_DO_ITEM)
               : QString());
  rTextoRODAPE(Rodape);
  // Has to stay last, because it runs the preparation pass and the texts above must be in place by
  // then.
  rFinalizar(Itens);
}

// Empty here; see the call in rRelatorio for the point at which it runs.
void TPrintPEDIDOlocacao::rAposEMPRESA(TQs&) {}
void TPrintPEDIDOlocacao::rAposOBS(TQs&) {}

// The captions are printed even when the column is missing or empty, so each line keeps its place
// on the sheet.
void TPrintPEDIDOlocacao::rLinhasCLIENTE(TQs& C) {
  rDefinir(QStringLiteral("qrlFONE"), QStringLiteral("FONEs - ") + rTexto(C, QStringLiteral("FONE")));
  rDefinir(QStringLiteral("qrlEMAIL"), QStringLiteral("EMAIL - ") + rTexto(C, QStringLiteral("EMAIL")));
  rDefinir(QStringLiteral("qrlTEMA"), QStringLiteral("Tema / evento - ") + rTexto(C, QStringLiteral("TEMA")));
  rDefinir(QStringLiteral("qrlLOCALdoEVENTO"),
           QStringLiteral("LOCAL do EVENTO - ") + rTexto(C, QStringLiteral("LOCALdoEVENTO")));
  rDefinir(QStringLiteral("qrlPROMOTER"), QStringLiteral("Promoter - ") + rTexto(C, QStringLiteral("VENDEDOR")));
  rDefinir(QStringLiteral("qrlREFERENCIA"), QStringLiteral("Referencia - ") + rTexto(C, QStringLiteral("REFERENCIA")));
  rDefinir(QStringLiteral("qrlAGENCIA"),
           QStringLiteral("Indicação / Agencia - ") + rTexto(C, QStringLiteral("NOME_DA_AGENCIA")));
}

// Reads the instalments into lists that run in parallel: entry 0 of each belongs to the first row.
// A missing column gives an empty list, which rFormaPAGAMENTO treats as blanks. OBS may be null
// when the notes are not wanted.
void TPrintPEDIDOlocacao::rLerPARCELAS(TQs& Receber, ArrayString& VENCIMENTO, ArrayString& VALOR, ArrayString& DIAS,
                                       ArrayString* OBS) {
  // VALOR is appended to, so it must start empty; the other lists are assigned whole.
  VALOR.clear();
  const QString mascara = rUTILmascaraCAMPO(QStringLiteral("N"), 9, 2);
  if (Receber.rFieldEXISTs(QStringLiteral("VALOR")))
    for (const QString& v : Receber.rGetCOL(QStringLiteral("VALOR")))
      VALOR << rUTILformatNUMERO(v, mascara, true, true);
  const auto coluna = [&Receber](const QString& c) {
    return Receber.rFieldEXISTs(c) ? Receber.rGetCOL(c) : ArrayString{};
  };
  DIAS = coluna(QStringLiteral("DIAS"));
  if (OBS) *OBS = coluna(QStringLiteral("OBSERVACAO"));
  VENCIMENTO = coluna(QStringLiteral("VENCIMENTO"));
}

// There are three outcomes. With values and a query, the band is on and filled. With values but no
// query, it stays off and the cells keep their text. Without values, it stays off and the cells
// are overwritten, so no amounts from an earlier fill remain.
void TPrintPEDIDOlocacao::rParcelas(TQs* Receber, bool PrintVALORES) {
  if (qrbFormaPAGAMENTO) qrbFormaPAGAMENTO->Habilitado = false;
  if (PrintVALORES) {
    if (!Receber) return;
    if (qrbFormaPAGAMENTO) qrbFormaPAGAMENTO->Habilitado = true;
    ArrayString venc, valor, dias;
    rLerPARCELAS(*Receber, venc, valor, dias, nullptr);
    rFormaPAGAMENTO(venc, valor, dias);
  } else {
    rFormaPAGAMENTO({QString()}, {QString()}, {QString()});
  }
}

// Writes every column up to ColunasPARCELAS, blanking those past the end of the lists. With two
// instalments, columns 3 onwards are cleared of the previous order's text. Instalments beyond the
// last column are not shown.
void TPrintPEDIDOlocacao::rFormaPAGAMENTO(const ArrayString& VENCIMENTO, const ArrayString& VALOR,
                                          const ArrayString& DIAS, const ArrayString& OBS) {
  const auto entrada = [](const ArrayString& l, qint32 i) { return i < l.size() ? l[i] : QString(); };
  for (qint32 n = 1; n <= ColunasPARCELAS; ++n) {
    const QString s = QString::number(n);
    rDefinir(QStringLiteral("qrlVENCIMENTOs") + s, entrada(VENCIMENTO, n - 1));
    rDefinir(QStringLiteral("qrlVALOR") + s, entrada(VALOR, n - 1));
    rDefinir(QStringLiteral("qrlDIAS") + s, entrada(DIAS, n - 1));
    rDefinir(QStringLiteral("qrlOBS") + s, entrada(OBS, n - 1));
  }
  // Only the first column is tested, and after the loop, which would otherwise overwrite the
  // words. Days of 0 and 30 print as "A VISTA" and "30".
  if (rUTILstrToINT(entrada(DIAS, 0)) == 0) rDefinir(QStringLiteral("qrlDIAS1"), QStringLiteral("A VISTA"));
}

// Blanks the captions, while rCamposITENS switches off the matching fields; keep the two in step
// when adding a value column.
void TPrintPEDIDOlocacao::rCaptionsVALOR(bool PrintVALORES) {
  rDefinir(QStringLiteral("qrlPRECO"), PrintVALORES ? QStringLiteral("Preço") : QString());
  rDefinir(QStringLiteral("qrlCabecDESCONTO"), PrintVALORES ? QStringLiteral("Desc%") : QString());
  rDefinir(QStringLiteral("qrlTOTAL_DO_ITEM"), PrintVALORES ? QStringLiteral("Valor final") : QString());
  rDefinir(QStringLiteral("qrlValor_sem_DESCONTO"), PrintVALORES ? QStringLiteral("Valor total") : QString());
}

// Masks are set on every fill, so changes to the configured number of decimals take effect on the
// next sheet.
void TPrintPEDIDOlocacao::rCamposITENS(bool PrintVALORES) {
  rHabilitar({QStringLiteral("qrdbValor_sem_DESCONTO"), QStringLiteral("qrdbTOTAL_DO_ITEM"),
              QStringLiteral("qrdbDescontoP"), QStringLiteral("qrdbPRECO"), QStringLiteral("qreValor_sem_DESCONTO")},
             PrintVALORES);
  const auto mascara = [this](const QString& nome, const QString& m) {
    if (TElementoRELATORIO* e = rComponente(nome)) e->Mascara = m;
  };
  mascara(QStringLiteral("qrdbDESCRICAO"), QString());
  mascara(QStringLiteral("qrdbDescontoP"), rUTILmascaraNUMERO(9, 0));
  mascara(QStringLiteral("qrdbPRECO"), rUTILmascaraNUMERO(9, CASAS_DECIMAIS_DO_PRECO));
  mascara(QStringLiteral("qrdbQUANTIDADE"), rUTILmascaraNUMERO(9, CASAS_DECIMAIS_DA_QUANTIDADE));
  for (const QString& n : {QStringLiteral("qrdbTOTAL_DO_ITEM"), QStringLiteral("qreValor_sem_DESCONTO"),
                           QStringLiteral("qrdbValor_sem_DESCONTO")})
    mascara(n, rUTILmascaraNUMERO(9, CASAS_DECIMAIS_DO_TOTAL_DO_ITEM));
  // When quantities are not totalled, the element is narrowed to 1 instead of being switched off;
  // the other branch restores the width of 66.
  if (TElementoRELATORIO* q = rComponente(QStringLiteral("qreQUANTIDADE"))) {
    if (TotalizarCAMPOs.count(TCAMPOsTOTAL::SumQUANTIDADE)) {
      q->Mascara = rUTILmascaraNUMERO(9, CASAS_DECIMAIS_DA_QUANTIDADE);
      q->Width = 66;
    } else {
      q->Width = 1;
    }
  }
}

// An amount takes precedence over a percentage: with Acrescimo 50 and AcrescimoP 10 the line shows
// the amount, and with Acrescimo 0 it shows "10 %". If neither is above zero, the text is empty
// and nothing prints.
QString TPrintPEDIDOlocacao::rLinhaAJUSTE(TQs& C, const QString& Rotulo, const QString& Campo, const QString& CampoP) {
  if (C.rFieldEXISTs(Campo) && C.rAsFloat(Campo) > 0) return rUTILalinharDIREITA(Rotulo, C.rAsStrMASK(Campo, 9, 2), 22);
  if (C.rFieldEXISTs(CampoP) && C.rAsFloat(CampoP) > 0)
    return rUTILalinharDIREITA(Rotulo, C.rAsString(CampoP) + QStringLiteral(" %"), 22);
  return QString();
}

// Emptied first so that filling again does not repeat the footer; each line is set in by one
// space.
void TPrintPEDIDOlocacao::rTextoRODAPE(const ArrayString& Rodape) {
  if (!qrmTextoRODAPE) return;
  qrmTextoRODAPE->Linhas.clear();
  for (const QString& l : Rodape) qrmTextoRODAPE->Linhas << u' ' + l;
}

// Resets the counters, rewinds the items and runs the preparation pass that yields the page total.
void TPrintPEDIDOlocacao::rFinalizar(TLeituraDADOS& Itens) {
  if (qrlDataHORA) qrlDataHORA->Texto = rUTILdataEXTENSO(4, DataSYS);
  QtdITENs = 0;
  Itens.rFirst();
  TElementoRELATORIO* num = rComponente(QStringLiteral("qreNUM_PAGINA"));
  TElementoRELATORIO* tot = rComponente(QStringLiteral("qrlTOTALdePAGINAs"));
  // Puts the total right after the page number, leaving room for a two-digit number by measuring
  // the sample text in that element's font.
  if (num && tot) {
    tot->Left = num->Left + TRelatorioMOTOR::rLarguraTEXTO(num->Fonte, QStringLiteral("Pagina. 99  de  "));
    tot->Top = num->Top;
  }
  // The pages of whichever layout prints or shows, on whatever paper.
  if (tot) tot->TotalPAGINAS = true;
  // On only during rPreparar, so pages produced later by a print or preview do not add to the
  // total. A three-page sheet counts 1, 2, 3 and the text ends as "3".
  TOTALdePAGINAsCONTAR = true;
  TOTALdePAGINAs = 0;
  rSelecionarIMPRESSORA();
  qrQuickREP.rPreparar();
  TOTALdePAGINAsCONTAR = false;
}

// Without a configured name the current printer selection is left as it is.
void TPrintPEDIDOlocacao::rSelecionarIMPRESSORA() {
  QString nome;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("NomePRINTERpadrao"), nome);
  if (!nome.isEmpty()) rUTILselecionarIMPRESSORA(nome, true);
}

// ---------------------------------------------------------------------------
// Pictures, exports and events

void TPrintPEDIDOlocacao::rLogoTIPO() {
  TElementoRELATORIO* logo = rComponente(QStringLiteral("qrLogoTIPO"));
  if (!logo) return;
  if (!exibirLogoTIPO) {
    logo->Habilitado = false;
    return;
  }
  logo->Habilitado = true;
  // The picture is read once per object. Changing PathFileLogoTIPO afterwards has no effect while
  // LogoCARREGADO is true.
  if (LogoCARREGADO) return;
  // The stored name in whatever case the file has on disk.
  QString arquivo = PathFileLogoTIPO;
  // Only paths under DirBITMAPsSYS are searched this way; a path elsewhere has to match exactly.
  if (!QFileInfo::exists(arquivo) && arquivo.startsWith(DirBITMAPsSYS))
    arquivo = rUTILcaminhoEXISTENTE(DirBITMAPsSYS, arquivo.mid(DirBITMAPsSYS.size()));
  // A missing or unreadable file is not an error: the sheet goes on without the picture, and the
  // next fill tries again because LogoCARREGADO is still false.
  if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
  QImage img(arquivo);
  if (img.isNull()) return;
  logo->Figura = img;
  LogoCARREGADO = true;
}

// Gives the company header's space to the logo. The fill still writes texts to the three elements
// but does not enable them again, so this lasts for the life of the object.
void TPrintPEDIDOlocacao::rLogoTIPOgrande() {
  for (const QString& n : {QStringLiteral("qrlEMPRESA"), QStringLiteral("qrlINTERNET"), QStringLiteral("qrmCABECARIO")})
    if (TElementoRELATORIO* e = rComponente(n)) {
      e->Width = 0;
      e->Habilitado = false;
    }
  if (TElementoRELATORIO* e = rComponente(QStringLiteral("qrLogoTIPO"))) e->Width = 632;
}

// Writes the files and sends nothing itself: the PDF gets its extension here, while the WMF export
// receives the bare path. True means that both exports succeeded.
bool TPrintPEDIDOlocacao::rEnviarEMAIL(const QString& PathFILE) {
  bool ok = qrQuickREP.rExportarPDF(PathFILE + QStringLiteral(".PDF"));
  rSelecionarIMPRESSORA();
  // The export stands before && ok so that it runs even when the PDF failed.
  ok = qrQuickREP.rExportarWMF(PathFILE) && ok;
  return ok;
}

// Adds to the total only during the preparation pass, but restarts the item count at every page
// end, which makes it a count per page.
void TPrintPEDIDOlocacao::qrQuickREPEndPage() {
  if (TOTALdePAGINAsCONTAR) {
    ++TOTALdePAGINAs;
    rDefinir(QStringLiteral("qrlTOTALdePAGINAs"), QString::number(TOTALdePAGINAs));
  }
  QtdITENs = 0;
}

// With two colours on, each row takes the opposite of the reference component's current colour. If
// that component is one of CamposCORES, rows run black, blue, black; any starting colour other
// than blue turns blue first. With it off, the fields simply copy the reference colour.
void TPrintPEDIDOlocacao::qrbCORPOBeforePrint() {
  TElementoRELATORIO* ref = rComponente(CorREFERENCIA);
  if (!ref) return;
  QColor cor = ref->Cor;
  if (exibirDuasCORES) cor = cor == QColor(Qt::blue) ? QColor(Qt::black) : QColor(Qt::blue);
  for (const QString& n : CamposCORES)
    if (TElementoRELATORIO* e = rComponente(n)) e->Cor = cor;
}

// Counts after the row is printed, so the text includes it: after the third row of a page it reads
// "3 itens nessa pagina".
void TPrintPEDIDOlocacao::qrbCORPOAfterPrint() {
  if (!exibirQuantidadeITENs) return;
  ++QtdITENs;
  rDefinir(QStringLiteral("qrlQtdITENs"), QString::number(QtdITENs) + QStringLiteral(" itens nessa pagina"));
}
