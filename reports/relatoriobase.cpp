/*
 * Builds a tabular report from a table, a query or a facade over either. The constructor lays out
 * the fixed bands and labels; the public rRelatorio overloads bind the source and end in
 * rConstruir, which reads the column definitions, fits widths and font to the paper, places the
 * elements column by column and prepares the pages once to count them. Measuring and placing share
 * member state: TAMANHOs holds the fitted widths, QuebrarCOLUNA the columns that wrap, and LeftTXT
 * the position of the next column. So the source must be bound before measuring, and measuring
 * finished before columns are placed. The fit changes Font and the label settings for the time of
 * a build, and rConstruir puts the design values back at its end.
 */
#include "reports/relatoriobase.h"

#include "ui/caixas/boxes.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "core/datas/datastexto.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "ui/impressao/impressoras.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/lists.h"
#include "core/arquivos/logotipos.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "reports/medidas.h"

#include <QFontMetrics>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// The horizontal rules of the report are plain label text, so their length on paper follows the
// font of the label that shows them.
const QString TracoLONGO = QString(333, u'-');

QFont fonteARIAL(int tamanho, bool negrito = false, bool italico = false) {
  QFont f = rUTILfonte(QStringLiteral("Arial"), tamanho);
  f.setBold(negrito);
  f.setItalic(italico);
  return f;
}

qint32 alturaFONTE(const QFont& f) { return TRelatorioBASE::rAlturaFONTE(f); }

// The band holds the element in a smart pointer; the pointer returned here is for setting
// properties and must not be deleted.
TElementoRELATORIO* rotulo(TRelatorioMOTOR& r, TBandaRELATORIO* b, qint32 left, qint32 top, const QFont& f) {
  TElementoRELATORIO* e = r.rNovoELEMENTO(b, TTipoELEMENTO::Rotulo);
  e->Left = left;
  e->Top = top;
  e->Fonte = f;
  return e;
}

}  // namespace

TRelatorioBASE::TRelatorioBASE() : SoftORIGEM(std::make_unique<TSoftTsQs>()) {
  rUTILsubstituirFONTES();
  Font = rUTILfonte(QStringLiteral("Verdana"), 10);
  TRelatorioMOTOR& r = qrQuickREP;
  r.Fonte = fonteARIAL(10);
  r.Dados = SoftORIGEM.get();

  // The height of 124 leaves room for the comment line at 104; rConstruir shortens the band when
  // there is no second header text.
  qrbCABECARIO = r.rNovaBANDA(TTipoBANDA::CabecalhoPAGINA, 124);
  qrLogoTIPO = r.rNovoELEMENTO(qrbCABECARIO, TTipoELEMENTO::Figura);
  qrLogoTIPO->Left = 1;
  qrLogoTIPO->Top = 1;
  qrLogoTIPO->Width = 160;
  qrLogoTIPO->Height = 100;
  qrLogoTIPO->MolduraINFERIOR = true;
  qrlEmpresa = rotulo(r, qrbCABECARIO, 3, 3, fonteARIAL(16, true, true));
  qrlDataHORA = rotulo(r, qrbCABECARIO, 3, 32, fonteARIAL(10));
  qrlTracoUM = rotulo(r, qrbCABECARIO, 3, 48, fonteARIAL(8));
  qrlNomeRELATORIO = rotulo(r, qrbCABECARIO, 3, 68, fonteARIAL(10));
  qrlTracoDOIS = rotulo(r, qrbCABECARIO, 3, 88, fonteARIAL(8));
  QFont sublinhada = fonteARIAL(10);
  sublinhada.setUnderline(true);
  qrlComentaCABEC = rotulo(r, qrbCABECARIO, 3, 104, sublinhada);

  qrbCABECcorpo = r.rNovaBANDA(TTipoBANDA::CabecalhoCOLUNAS, 20);
  qrbCORPO = r.rNovaBANDA(TTipoBANDA::Detalhe, 20);
  // This callback and the end-of-page one below capture this, so the frame must stay at the same
  // address for as long as the engine can fire them.
  qrbCORPO->AposIMPRIMIR = [this](TBandaRELATORIO&) { qrbCORPOAfterPrint(); };

  qrbTotalGERAL = r.rNovaBANDA(TTipoBANDA::Sumario, 40);
  qrbTotalGERAL->NoFUNDOdaPAGINA = true;
  const QFont grande = fonteARIAL(12, true, true);
  qrlTotalGERAL = rotulo(r, qrbTotalGERAL, 3, 4, grande);
  qreTOTALdeITENs = r.rNovoELEMENTO(qrbTotalGERAL, TTipoELEMENTO::Expressao);
  qreTOTALdeITENs->Texto = QStringLiteral("'TOTAL  de  ITENS  ' +COUNT ");
  qreTOTALdeITENs->Left = 263;
  qreTOTALdeITENs->Top = 4;
  qreTOTALdeITENs->Fonte = grande;

  qrbRODAPE = r.rNovaBANDA(TTipoBANDA::RodapePAGINA, 80);
  qrlTotalPAG = rotulo(r, qrbRODAPE, 3, 4, grande);
  qrlTracoTRES = rotulo(r, qrbRODAPE, 3, 0, fonteARIAL(8));
  qreNUM_PAGINA = r.rNovoELEMENTO(qrbRODAPE, TTipoELEMENTO::Expressao);
  // The text stops after "de" because the number of pages is known only after a full preparation;
  // qrlTOTALdePAGINAs supplies it and is placed beside this text by rConstruir.
  qreNUM_PAGINA->Texto = QStringLiteral("'Pagina. '+PAGENUMBER +'  de  '");
  qreNUM_PAGINA->Left = 3;
  qreNUM_PAGINA->Fonte = grande;
  qrlQtdITENs = rotulo(r, qrbRODAPE, 268, 0, grande);
  qrlTOTALdePAGINAs = rotulo(r, qrbRODAPE, 0, 0, grande);
  // The pages of whichever layout prints or shows, on whatever paper.
  qrlTOTALdePAGINAs->TotalPAGINAS = true;

  r.AoFIMdaPAGINA = [this] { qrQuickREPEndPage(); };
}

TRelatorioBASE::~TRelatorioBASE() = default;

// A size given in pixels wins; otherwise points are converted at 72 to the inch and rounded. If
// PixelsPOLEGADA were 96, a 10 point font would give 13.
qint32 TRelatorioBASE::rAlturaFONTE(const QFont& f) {
  if (f.pixelSize() > 0) return f.pixelSize();
  return qint32(std::lround(f.pointSizeF() * TRelatorioMOTOR::PixelsPOLEGADA / 72.0));
}

qint32 TRelatorioBASE::rLargura(const QFont& f, const QString& t) { return TRelatorioMOTOR::rLarguraTEXTO(f, t); }

// Only type N columns are summed, and only when SemTOTAL does not list them. The semicolon added
// to both sides lets the last name of the list match and keeps VAL from matching an entry VALOR.
bool TRelatorioBASE::rTotaliza(const InfoField& c) const {
  return c.Tipo.toUpper() == u'N' && !rUTILcontem(c.Campo + u';', SemTOTAL + u';');
}

// ---------------------------------------------------------------------------
// Builds

void TRelatorioBASE::rRelatorio(TTs& TsORIGEM, const QString& Cabecario) {
  // Binding comes first in each of these overloads, because the build measures the records and
  // asks the source which fields exist. A single header text becomes an array of one entry, which
  // leaves the second header line out.
  SoftORIGEM->rInicializacao(TsORIGEM);
  rRelatorio(ArrayString{Cabecario}, {}, {}, {});
}

void TRelatorioBASE::rRelatorio(TTs& TsORIGEM, const QString& Cabecario, const QString& Rodape) {
  SoftORIGEM->rInicializacao(TsORIGEM);
  rRelatorio(ArrayString{Cabecario}, ArrayString{Rodape}, {}, {});
}

void TRelatorioBASE::rRelatorio(const ArrayString& Cabecario, TTs& TsORIGEM) {
  SoftORIGEM->rInicializacao(TsORIGEM);
  rRelatorio(Cabecario, {}, {}, {});
}

void TRelatorioBASE::rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo) {
  SoftORIGEM->rInicializacao(TsORIGEM);
  rRelatorio(Cabecario, {}, Grupo, {});
}

void TRelatorioBASE::rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Rodape,
                                const ArrayString& Grupo, const ArrayString& SubGRUPO) {
  SoftORIGEM->rInicializacao(TsORIGEM);
  rRelatorio(Cabecario, Rodape, Grupo, SubGRUPO);
}

void TRelatorioBASE::rRelatorio(TTsAndQs& TQorigem, const QString& Cabecario) {
  SoftORIGEM->rInicializacao(TQorigem);
  rRelatorio(ArrayString{Cabecario}, {}, {}, {});
}

void TRelatorioBASE::rRelatorio(const ArrayString& Cabecario, TTsAndQs& TQorigem) {
  SoftORIGEM->rInicializacao(TQorigem);
  rRelatorio(Cabecario, {}, {}, {});
}

void TRelatorioBASE::rRelatorio(TTsAndQs& TQorigem, const ArrayString& Cabecario, const ArrayString& Grupo) {
  SoftORIGEM->rInicializacao(TQorigem);
  rRelatorio(Cabecario, {}, Grupo, {});
}

void TRelatorioBASE::rRelatorio(TTsAndQs& TQorigem, const ArrayString& Cabecario, const ArrayString& Rodape,
                                const ArrayString& Grupo, const ArrayString& SubGRUPO) {
  SoftORIGEM->rInicializacao(TQorigem);
  rRelatorio(Cabecario, Rodape, Grupo, SubGRUPO);
}

void TRelatorioBASE::rRelatorio(TQs& QsORIGEM, const QString& Cabecario) {
  SoftORIGEM->rInicializacao(QsORIGEM);
  rRelatorio(ArrayString{Cabecario}, {}, {}, {});
}

void TRelatorioBASE::rRelatorio(const ArrayString& Cabecario, TQs& QsORIGEM) {
  SoftORIGEM->rInicializacao(QsORIGEM);
  rRelatorio(Cabecario, {}, {}, {});
}

void TRelatorioBASE::rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo) {
  SoftORIGEM->rInicializacao(QsORIGEM);
  rRelatorio(Cabecario, {}, Grupo, {});
}

void TRelatorioBASE::rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Rodape,
                                const ArrayString& Grupo, const ArrayString& SubGRUPO) {
  SoftORIGEM->rInicializacao(QsORIGEM);
  rRelatorio(Cabecario, Rodape, Grupo, SubGRUPO);
}

// Group and sub-group texts have no part in this form; only the header and footer texts go on to
// the build.
void TRelatorioBASE::rRelatorio(const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString&,
                                const ArrayString&) {
  rConstruir(Cabecario, Rodape, false);
}

// Runs a whole build in a fixed order: definitions, fit, band heights, footer, columns, page
// count. Each step uses what the one before left in the members, so moving one changes the layout.
// It may run again on the same frame with another source.
void TRelatorioBASE::rConstruir(const ArrayString& Cabecario, const ArrayString& Rodape, bool Linha2) {
  // A printer that is not ready only brings up the message; the build goes on.
  if (!rUTILimpressoraOK()) rMenSmallMOSTRAR(QStringLiteral("A  IMPRESSORA  NÃO  ESTA  PRONTA .. VERIFIQUE .."), true);
  qrQuickREP.Dados = SoftORIGEM.get();
  rVincularGRUPO(Linha2);

  // An empty COLUNAs marks the first build. Column definitions and label settings are read only
  // then, so later changes to slCAMPOS or CfgCOLsLABEL do not reach a frame that already has
  // columns.
  const bool primeira = COLUNAs.isEmpty();
  if (primeira) {
    rUTILlerCAMPOsDEF(slCAMPOS.join(QStringLiteral("\r\n")), AInfoField);
    AcfgCOLsLABEL.clear();
    for (qsizetype i = 0; i < AInfoField.size(); ++i) AcfgCOLsLABEL.append(TCOLsLABEL{});
    while (CfgCOLsLABEL.size() < slCAMPOS.size()) CfgCOLsLABEL << QStringLiteral(";");
    rConfigurarLABELs();
  }
  // The fit of this paper may take a smaller font and break labels; the design stays for
  // the next build.
  FonteDESENHO = Font;
  // rRestaurarDESENHO puts this copy back at the end. An early return added in between would leave
  // the reduced font as the design of the next build.
  LabelsDESENHO = AcfgCOLsLABEL;
  {
    // The columns fit the paper the report is printed or previewed on: the one its
    // screen's printer set-up chose, else its own.
    const PapelESCOLHIDO papel(*qrQuickREP.Pagina, rEscolhaIMPRESSAO().Papel);
    // Has to stay in the block where papel is alive, since the widths are worked out from the page
    // papel was given.
    rAjustarCOLUNAs();
  }

  const QString titulo = Cabecario.isEmpty() ? QString() : Cabecario.first();
  qrQuickREP.Titulo = titulo;
  rEmpresaDATA(qrlEmpresa->Texto, qrlDataHORA->Texto);
  qrlTracoUM->Texto = TracoLONGO;
  qrlTracoDOIS->Texto = TracoLONGO;
  qrlNomeRELATORIO->Texto = titulo;
  // Only the first two header texts are used here. Without the second the band is 15 units shorter
  // and the columns start higher on the page.
  if (Cabecario.size() >= 2) {
    qrlComentaCABEC->Texto = Cabecario[1];
    qrbCABECARIO->Altura = 124;
  } else {
    qrlComentaCABEC->Texto.clear();
    qrbCABECARIO->Altura = 109;
  }
  rLogo();

  qint32 h = alturaFONTE(Font);
  // Large point sizes get extra row height when frames are drawn: 20 points adds 4, 40 points adds
  // 10. Sizes under 13 or over 72 and fonts sized in pixels get nothing.
  if (exibirQUADROs && Font.pixelSize() <= 0) {
    const int pt = Font.pointSize();
    if (pt >= 13 && pt <= 17)
      h += 2;
    else if (pt >= 18 && pt <= 22)
      h += 4;
    else if (pt >= 23 && pt <= 27)
      h += 6;
    else if (pt >= 28 && pt <= 36)
      h += 8;
    else if (pt >= 37 && pt <= 49)
      h += 10;
    else if (pt >= 50 && pt <= 72)
      h += 16;
  }
  // H is the heading height: at least the data height, more when a label has several lines. Two
  // lines in a font 13 high need 2 * 13 + 6 = 32. It relies on the label breaks the fit has
  // already made.
  qint32 H = h;
  for (const TCOLsLABEL& c : AcfgCOLsLABEL) {
    const qint32 n = qint32(c.LABELsFIELD.size());
    if (n >= 2) H = std::max(H, n * alturaFONTE(c.FontCL) + 3 * n);
  }
  // Also resets LeftTXT and TopTXT to the start of the row, so it must come before the loop over
  // rColuna, which moves LeftTXT on.
  h = rMedidasCORPO(h, H);

  bool algumTOTAL = false;
  // With no column to sum, both totals are switched off before their texts are set and before
  // rColuna would create the sums.
  for (const InfoField& c : AInfoField) algumTOTAL = algumTOTAL || rTotaliza(c);
  if (!algumTOTAL) rDesligarTOTAIS();
  qrbRODAPE->Altura = Hrodape + h;
  qrbTotalGERAL->Altura = h + 30;
  qrlTracoTRES->Texto = TracoLONGO;
  qrlTotalPAG->Texto = TotalPAG ? QStringLiteral("Total da PAGINA ") : QString();
  qrlTotalGERAL->Texto = TotalGERAL ? QStringLiteral("Total GERAL ") : QString();
  // rRodape replaces the footer height set above, so it must run before the page number and the
  // rule are placed. A first entry equal to VAZIOsys means no footer text.
  if (!Rodape.isEmpty() && Rodape.first() != VAZIOsys) rRodape(Rodape, h);

  // The last footer line is placed upwards from the bottom of the band: the page number ends 7
  // above the edge and the rule starts 20 above the number.
  qreNUM_PAGINA->Top = qrbRODAPE->Altura - alturaFONTE(qreNUM_PAGINA->Fonte) - 7;
  qrlTracoTRES->Top = qreNUM_PAGINA->Top - 20;
  qrlQtdITENs->Texto.clear();
  qrlQtdITENs->Top = qreNUM_PAGINA->Top;
  qreTOTALdeITENs->Habilitado = exibirQtdITENs;

  // The columns are laid out again on every build: the paper, and with it the widths,
  // may have changed since the last one.
  if (!primeira) {
    // The elements go first, because rLimparCOLUNAs also empties the list that says which ones
    // they are.
    qrQuickREP.rRemoverELEMENTOS(ElementosCOLUNAs);
    rLimparCOLUNAs();
  }
  // Remembers which elements exist before the columns are placed. What is new after the loop
  // belongs to the columns, whichever method made it, and is what the next build removes. The
  // pointers are only compared.
  QSet<const TElementoRELATORIO*> antes;
  for (const auto& b : qrQuickREP.rBANDAs())
    for (const auto& e : b->Elementos) antes.insert(e.get());
  for (Qc = 0; Qc < AInfoField.size(); ++Qc) rColuna(Qc);
  ElementosCOLUNAs.clear();
  for (const auto& b : qrQuickREP.rBANDAs())
    for (const auto& e : b->Elementos)
      if (!antes.contains(e.get())) ElementosCOLUNAs << e.get();

  QtdITENs = 0;
  SoftORIGEM->rFirst();
  // The space is measured with a two-digit page number as the model, so the total stands just
  // after the text "de".
  qrlTOTALdePAGINAs->Left = rLargura(qreNUM_PAGINA->Fonte, QStringLiteral("Pagina. 99  de  ")) + qreNUM_PAGINA->Left;
  qrlTOTALdePAGINAs->Top = qreNUM_PAGINA->Top;

  // Counting is on only for this preparation. Later ones, for an export for instance, find it off
  // and leave the number as it is.
  TOTALdePAGINAsCONTAR = true;
  TOTALdePAGINAs = 0;
  rPrepare();
  TOTALdePAGINAsCONTAR = false;
  rRestaurarDESENHO();
}

// The elements already placed hold fonts of their own, so the report keeps its fitted look while
// the design returns for the next build.
void TRelatorioBASE::rRestaurarDESENHO() {
  Font = FonteDESENHO;
  AcfgCOLsLABEL = LabelsDESENHO;
}

// Only forgets the pointers and records; the elements themselves must already have been taken out
// of the bands. It also leaves COLUNAs empty.
void TRelatorioBASE::rLimparCOLUNAs() {
  COLUNAs.clear();
  COLsTOTALpag.clear();
  COLsTOTALgeral.clear();
  QUADROs.clear();
  COLsLABEL.clear();
  ElementosCOLUNAs.clear();
}

// Called early in each build, before the columns are read. There is no group to bind at this
// level.
void TRelatorioBASE::rVincularGRUPO(bool) {}

void TRelatorioBASE::rEmpresaDATA(QString& Empresa, QString& DataHORA) {
  Empresa.clear();
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("Empresa"), Empresa);
  DataHORA = rUTILdataEXTENSO(4, DataSYS);
}

// Takes the data height h and the heading height H. With frames a row gains 9 and the text starts
// at 9 by 4, leaving room for the border; without them it gains 3 and starts at 3 by 1. So h = 16
// gives rows of 25 or 19.
qint32 TRelatorioBASE::rMedidasCORPO(qint32 h, qint32 H) {
  if (exibirQUADROs) {
    qrbCABECcorpo->Altura = H + 9;
    qrbCORPO->Altura = h + 9;
    LeftTXT = 9;
    TopTXT = 4;
  } else {
    qrbCABECcorpo->Altura = H + 3;
    qrbCORPO->Altura = h + 3;
    LeftTXT = 3;
    TopTXT = 1;
  }
  return h;
}

// The switches stay off on this frame after the build, until somebody sets them again.
void TRelatorioBASE::rDesligarTOTAIS() {
  TotalPAG = false;
  TotalGERAL = false;
}

// ---------------------------------------------------------------------------
// Labels, widths and columns

void TRelatorioBASE::rConfigurarLABELs() {
  // A definition line may hold several columns: columns past the last configuration
  // line take the defaults.
  for (qsizetype i = 0; i < AcfgCOLsLABEL.size(); ++i) {
    // A configuration line has up to six parts between semicolons: font family, point size,
    // characters per label line, colour, style and characters to take off the column.
    // "Arial;8;10;BLUE;BOLD;2" gives a blue bold Arial label of 8 points, broken at 10 characters,
    // over a column two letters narrower. Empty or absent parts keep the defaults.
    TCOLsLABEL& c = AcfgCOLsLABEL[i];
    ArrayString itens;
    rUTILsplit(itens, CfgCOLsLABEL.value(i), QStringLiteral(";"));
    auto item = [&](int n) { return n < itens.size() ? itens[n] : QString(); };
    c.FontCL = Font;
    if (!item(0).isEmpty()) c.FontCL.setFamily(rUTILfonte(item(0), 10).family());
    if (!item(1).isEmpty()) c.FontCL.setPointSize(std::max(1, rUTILstrToINT(item(1))));
    c.TAMporLINHA = rUTILstrToINT(item(2));
    // Zero characters per line stands for no limit, in practice 999.
    if (c.TAMporLINHA == 0) c.TAMporLINHA = 999;
    QString label = AInfoField[i].LabelField;
    if (label.isEmpty()) label = QStringLiteral(" ");
    rUTILquebrarLINHAs(c.LABELsFIELD, label, QStringLiteral(" "), c.TAMporLINHA);
    // Keeps at least one label line per column, whatever the splitting returns.
    if (c.LABELsFIELD.isEmpty()) c.LABELsFIELD << label;
    if (!item(3).isEmpty()) {
      const QString cor = item(3).toUpper();
      // The first name found in the text wins; when none is found the colour stays at its default.
      static const std::pair<const char*, Qt::GlobalColor> cores[] = {
          {"BLACK", Qt::black}, {"BLUE", Qt::blue}, {"RED", Qt::red}, {"GREEN", Qt::darkGreen}};
      for (const auto& [nome, qt] : cores)
        if (cor.contains(QLatin1String(nome))) {
          c.CorCL = QColor(qt);
          break;
        }
    }
    if (!item(4).isEmpty()) {
      const QString estilo = item(4).toUpper();
      // One style at most is applied, tested in this order: a text with both BOLD and ITALIC gives
      // bold.
      if (estilo.contains(QStringLiteral("BOLD")))
        c.FontCL.setBold(true);
      else if (estilo.contains(QStringLiteral("ITALIC")))
        c.FontCL.setItalic(true);
      else if (estilo.contains(QStringLiteral("UNDERLINE")))
        c.FontCL.setUnderline(true);
      else if (estilo.contains(QStringLiteral("STRIKEOUT")))
        c.FontCL.setStrikeOut(true);
    }
    if (itens.size() >= 6) c.ReduzirTAMcampo = rUTILstrToINT(item(5));
  }
}

// The margins are in the units of the page object and are scaled to the paper width in pixels.
// With a paper of 800 pixels for a page of 2100 and margins of 100 on each side, the margins take
// 76; with wA = 8 the result is 800 - 76 - 40 = 684. A page without a width counts no margins.
qint32 TRelatorioBASE::rLarguraUTIL(qint32 wA) const {
  const TPaginaRELATORIO& pg = *qrQuickREP.Pagina;
  const qint32 larguraREL = qrQuickREP.rLarguraPAPEL();
  const qint32 larguraPAG = pg.Paisagem ? pg.Comprimento : pg.Largura;
  const qint32 margens =
      larguraPAG > 0 ? qint32((pg.MargemESQUERDA + pg.MargemDIREITA) * double(larguraREL) / larguraPAG) : 0;
  return larguraREL - margens - 5 * wA;
}

// The longest line is chosen by its number of characters, and then only that one is measured.
void TRelatorioBASE::rMedirLABEL(qint32 i, qint32& T, qint32& M) const {
  const TCOLsLABEL& c = AcfgCOLsLABEL[i];
  QString maior;
  for (const QString& l : c.LABELsFIELD)
    if (l.size() > maior.size()) maior = l;
  T = qint32(maior.size());
  M = rLargura(c.FontCL, maior);
}

// Estimates a width from a number of characters: a numeric field of size 5 is measured as "99999",
// a text field as "AAAAA".
qint32 TRelatorioBASE::rLarguraCARACTERES(qint32 i, qint32 t) const {
  const QChar tipo = AInfoField[i].Tipo.toUpper();
  const QChar c = (tipo == u'D' || tipo == u'N') ? u'9' : u'A';
  return rLargura(AcfgCOLsLABEL[i].FontCL, QString(t, c));
}

// T and M arrive with the label measures and S with zeros. With DELespacoHORIZONTAL and at least
// one record, each record is read and the widest value counts; otherwise the widths come from the
// defined field sizes. The reading leaves the source at its end, so whoever uses it next has to
// rewind it.
void TRelatorioBASE::rMedirDADOS(QList<double>& S, ArrayInteger& T, ArrayInteger& M, ArrayInteger* Impressora) {
  const qint32 n = qint32(AInfoField.size());
  TSoftTsQs& fonte = *SoftORIGEM;
  fonte.rFirst();
  if (DELespacoHORIZONTAL && !fonte.rEOF()) {
    for (; !fonte.rEOF(); fonte.rNext())
      for (qint32 i = 0; i < n; ++i) {
        const InfoField& f = AInfoField[i];
        if (fonte.rFieldEXISTs(f.Campo)) {
          const QString valor = fonte.rAsString(f.Campo);
          if (f.Tipo.toUpper() == u'N') S[i] += fonte.rAsFloat(f.Campo);
          M[i] = std::max(M[i], rLargura(AcfgCOLsLABEL[i].FontCL, valor));
          if (Impressora) {
            // The widest value of every record counts, not the last record's.
            QFont& canvas = rUTILfonteCANVASimpressora();
            canvas.setFamily(AcfgCOLsLABEL[i].FontCL.family());
            canvas.setPointSize(AcfgCOLsLABEL[i].FontCL.pointSize());
            (*Impressora)[i] = std::max({(*Impressora)[i], M[i], rUTILlarguraTEXTOimpressora(canvas, valor)});
          }
        } else {
          // A field the source does not have is printed as an expression, see rValorCOLUNA, so
          // there is no stored value to measure and the defined size is used.
          T[i] = std::max(T[i], f.Tamanho);
          M[i] = rLarguraCARACTERES(i, T[i]);
        }
      }
  } else {
    for (qint32 i = 0; i < n; ++i) {
      const InfoField& f = AInfoField[i];
      if (fonte.rFieldEXISTs(f.Campo) && f.Tipo.toUpper() == u'N' && !fonte.rEOF()) S[i] += fonte.rAsFloat(f.Campo);
      T[i] = std::max(T[i], f.Tamanho);
      M[i] = rLarguraCARACTERES(i, T[i]);
    }
  }
}

// A total can be wider than any single value: 600 and 700 add up to 1300. The column is widened to
// the formatted sum plus one letter.
void TRelatorioBASE::rMedirSOMAs(const QList<double>& S, ArrayInteger& M, qint32 wA) const {
  for (qint32 i = 0; i < AInfoField.size(); ++i)
    if (rTotaliza(AInfoField[i])) {
      const InfoField& f = AInfoField[i];
      const QString total = rFormatarMASCARA(S[i], rUTILmascaraNUMERO(f.Tamanho, f.Decimais));
      M[i] = std::max(M[i], rLargura(AcfgCOLsLABEL[i].FontCL, total)) + wA;
    }
}

// A configured reduction takes off that many letters and nothing else. Otherwise wide columns give
// up more than narrow ones. With wA = 8, 180 becomes 156, 120 becomes 104, 80 becomes 72 and 72
// stays; under the type C rule 180 loses only one letter and becomes 172.
qint32 TRelatorioBASE::rReduzirLARGURA(qint32 i, qint32 L, qint32 wA, bool RegraTIPOc, bool PisoTRES) const {
  const TCOLsLABEL& c = AcfgCOLsLABEL[i];
  if (c.ReduzirTAMcampo > 0) {
    L -= rLargura(c.FontCL, QString(c.ReduzirTAMcampo, u'A'));
    return PisoTRES ? std::max(3, L) : L;
  }
  if (RegraTIPOc && AInfoField[i].Tipo.toUpper() == u'C') return L > 21 * wA ? L - wA : L;
  if (L > 21 * wA) return L - 3 * wA;
  if (L > 14 * wA) return L - 2 * wA;
  if (L > 9 * wA) return L - wA;
  return L;
}

// Measures labels, data and sums into M, derives the widths L and their printer-scaled copy P,
// turns the page when L is too wide, and then narrows columns. rCaberNOpapel checks the result
// against the real paper last. The result is left in TAMANHOs for rColuna.
void TRelatorioBASE::rAjustarCOLUNAs() {
  const qint32 n = qint32(AInfoField.size());
  const qint32 wA = rLargura(qrQuickREP.Fonte, QStringLiteral("A"));
  qint32 pA = rUTILlarguraAimpressora(qrQuickREP.Fonte) + 3;
  qint32 W = rLarguraUTIL(wA);
  if (pA < 40) pA = 41;
  // A narrow page keeps its own width: a wider floor would put columns past the
  // paper's edge instead of turning the page.
  if (W < 987) W = std::min<qint32>(1050, W + 5 * wA);
  // Must follow the test that raises pA to 41, because for a narrow letter the value 9 is meant to
  // win.
  if (wA < 9) pA = 9;

  QList<double> S(n, 0.0);
  ArrayInteger T(n, 0), M(n, 0);
  qint32 E = 0;

  if (TamanhoLABELs)
    for (qint32 i = 0; i < n; ++i) {
      TCOLsLABEL& c = AcfgCOLsLABEL[i];
      const InfoField& f = AInfoField[i];
      const QString junto = c.LABELsFIELD.join(u' ');
      if (f.Tipo.toUpper() == u'N' && junto.size() > 7) {
        ArrayString pedacos;
        rUTILsplitMULTI(pedacos, {" ", ".", "_", "-", "+", "\\", "/", "(", ")"}, junto);
        // A long numeric label made of several words would widen a narrow column of figures, so it
        // drops to 6 points. "VALOR TOTAL" has 11 characters and two parts and qualifies. The
        // label is measured after this change.
        if (pedacos.size() > 1) c.FontCL.setPointSize(6);
      }
      rMedirLABEL(i, T[i], M[i]);
      const qint32 tamLABEL = qint32(f.LabelField.size());
      // E adds up the characters by which labels exceed their fields: a label of 11 over a field
      // of 8 adds 3. The sum is later charged to the first column of P.
      if (tamLABEL > f.Tamanho) E += tamLABEL - f.Tamanho;
    }

  rMedirDADOS(S, T, M, nullptr);
  rMedirSOMAs(S, M, wA);
  ArrayInteger L(n, 0);
  for (qint32 i = 0; i < n; ++i) L[i] = rReduzirLARGURA(i, M[i] + wA, wA, true, true);
  // Ratio of printer to screen letter width, never under 0.3. With pA = 9 and wA = 7 a column of
  // 100 counts as 128 in P.
  const double f = std::max(0.3, double(pA) / std::max(1, wA));
  ArrayInteger P(n, 0);
  for (qint32 i = 0; i < n; ++i) P[i] = qint32(L[i] * f);
  if (n > 0) P[0] += E * pA;
  for (qint32 i = 0; i < n; ++i) {
    if (AInfoField[i].Tipo.toUpper() != u'N') continue;
    // Large sums need a minimum width in letters. A sum of 1500000 asks for 11; a column of 80
    // with wA = 8 holds 10, so it grows by two letters to 96.
    qint32 limite = 0;
    if (S[i] > 9999999)
      limite = 13;
    else if (S[i] > 999999)
      limite = 11;
    else if (S[i] > 99999)
      limite = 9;
    else if (S[i] > 9999)
      limite = 7;
    if (limite > 0 && L[i] / std::max(1, wA) < limite) L[i] += 2 * wA;
  }
  auto soma = [](const ArrayInteger& a) {
    qint64 s = 0;
    for (qint32 v : a) s += v;
    return s;
  };
  if (soma(L) > W) {
    if (!qrQuickREP.Pagina->Paisagem) qrQuickREP.Pagina->Paisagem = true;
    // The usable width depends on the orientation, so it is worked out again after the page may
    // have been turned.
    W = rLarguraUTIL(wA);
    if (soma(L) > W && CabeNAfolha) {
      // rReduzirCOLUNAs reads and writes its widths through these members, so they are filled
      // before the call and L is copied back after it.
      TAMANHOs = L;
      LarguraDISPONIVEL = W;
      rReduzirCOLUNAs(P, M, S, wA, pA);
      L = TAMANHOs;
    }
  }
  // No column goes below 5 units for each character of its defined size, even after the
  // reductions.
  for (qint32 i = 0; i < n; ++i) L[i] = std::max(L[i], 5 * AInfoField[i].Tamanho);
  // What the reductions and the floor above leave wider than the paper the text
  // columns give up, each in proportion to its width; numbers and dates keep theirs.
  // The columns stand from the band's left text position on, each followed by its gap.
  const qint32 vao = rLargura(Font, exibirQUADROs ? QStringLiteral("IA") : QStringLiteral("A"));
  // With W = 700, wA = 8, four columns and a gap of 14, the target is 700 + 40 - 9 - 56 = 675.
  const qint64 alvo = qint64(W) + 5 * wA - 9 - qint64(n) * vao;
  if (CabeNAfolha && soma(L) > alvo) {
    const auto texto = [this](qint32 i) {
      const QChar t = AInfoField[i].Tipo.toUpper();
      return t != u'N' && t != u'D';
    };
    qint64 largos = 0;
    for (qint32 i = 0; i < n; ++i)
      if (texto(i)) largos += L[i];
    const qint64 excesso = soma(L) - alvo;
    // Shares are rounded up so that together they cover the excess: for 50 too many, columns of
    // 100 and 200 give up 17 and 34. When the text columns are not wider than the excess, nothing
    // is taken here.
    if (largos > excesso)
      for (qint32 i = 0; i < n; ++i)
        if (texto(i)) L[i] -= qint32((L[i] * excesso + largos - 1) / largos);
  }
  // A forced orientation overrides the automatic choice, and must be set before rCaberNOpapel
  // measures the paper.
  if (IsRETRATO == 1) qrQuickREP.Pagina->Paisagem = false;
  if (IsRETRATO == 2) qrQuickREP.Pagina->Paisagem = true;
  rCaberNOpapel(L);
  TAMANHOs = L;
  LarguraDISPONIVEL = W;
}

// Narrows TAMANHOs towards LarguraDISPONIVEL in two passes, a proportional one and then one letter
// at a time, taking the same steps from P. Dates are not touched, and numeric columns lose two
// letters only when their sum is under 987.
void TRelatorioBASE::rReduzirCOLUNAs(ArrayInteger& P, const ArrayInteger& M, const QList<double>& S, qint32 wA,
                                     qint32 pA) {
  ArrayInteger& L = TAMANHOs;
  const qint32 W = LarguraDISPONIVEL;
  const qint32 n = qint32(L.size());
  auto soma = [](const ArrayInteger& a) {
    qint64 s = 0;
    for (qint32 v : a) s += v;
    return s;
  };
  const qint64 somaP = soma(P);
  // The percentage text columns lose in the first pass, at most 45. With P adding up to 1600 and W
  // = 1000, it is 100 - 62 = 38.
  qint32 p = somaP >= 100 ? 100 - qint32(W / (somaP / 100.0)) : 45;
  p = std::min(p, 45);
  // A text column may shrink only while its label is narrower than its measured content and it
  // still has more than half of that width. The test is made before each cut.
  auto podeREDUZIR = [&](qint32 i) {
    const qint32 larguraLABEL = rLargura(AcfgCOLsLABEL[i].FontCL, AcfgCOLsLABEL[i].LABELsFIELD.join(u' '));
    return larguraLABEL < M[i] && L[i] > M[i] / 2;
  };
  for (qint32 i = 0; i < n && soma(L) > W; ++i) {
    const QChar tipo = AInfoField[i].Tipo.toUpper();
    if (tipo == u'N') {
      if (S[i] < 987) {
        L[i] -= 2 * wA;
        P[i] -= 2 * pA;
      }
    } else if (tipo != u'D' && podeREDUZIR(i)) {
      L[i] -= qint32(L[i] / 100.0 * p);
      P[i] -= qint32(P[i] / 100.0 * p);
    }
  }
  qint32 contador = 0;
  // When no column may shrink further, or P already fits, L stops changing; the counter is what
  // ends the loop then.
  while (soma(L) > W) {
    for (qint32 i = 0; i < n; ++i) {
      if (soma(P) <= W) break;
      const QChar tipo = AInfoField[i].Tipo.toUpper();
      if (tipo != u'N' && tipo != u'D' && podeREDUZIR(i)) {
        L[i] -= wA;
        P[i] -= pA;
      }
    }
    if (++contador > 987) break;
  }
}

// Stacks a rule and then the footer texts, and makes the band tall enough for them. With h = 16, a
// step of 20 and two texts, the rule is at 48, the texts at 68 and 88, and the height is Hrodape +
// 76.
void TRelatorioBASE::rRodape(const ArrayString& Rodape, qint32 h) {
  for (TElementoRELATORIO* e : ROWsRODAPE) e->Habilitado = false;  // lines of an earlier build
  ROWsRODAPE.clear();
  qint32 y = h;
  const qint32 passo = alturaFONTE(qrlNomeRELATORIO->Fonte) + 7;
  auto linha = [&](const QString& texto, const QFont& f) {
    TElementoRELATORIO* e = rotulo(qrQuickREP, qrbRODAPE, 3, y + 32, f);
    e->Texto = texto;
    ROWsRODAPE << e;
    y += passo;
  };
  linha(TracoLONGO, qrlTracoTRES->Fonte);
  for (const QString& t : Rodape) linha(t, qrlNomeRELATORIO->Fonte);
  qrbRODAPE->Altura = Hrodape + y;
}

// Places one element for each label line, with a fixed width so that the text does not spread over
// the next column.
void TRelatorioBASE::rLabelsCOLUNA(TBandaRELATORIO* Banda, qint32 N, qint32 Topo, qint32 Largura) {
  const TCOLsLABEL& cfg = AcfgCOLsLABEL[N];
  const qint32 passo = TRelatorioMOTOR::rAlturaTEXTO(cfg.FontCL) + 2;
  for (const QString& l : cfg.LABELsFIELD) {
    TElementoRELATORIO* e = rotulo(qrQuickREP, Banda, LeftTXT, Topo, cfg.FontCL);
    e->Texto = l;
    e->Cor = cfg.CorCL;
    e->AutoTAMANHO = false;
    e->Width = Largura;
    COLsLABEL << e;
    Topo += passo;
  }
}

TElementoRELATORIO* TRelatorioBASE::rValorCOLUNA(qint32 N, qint32 Topo, qint32 Largura, qint32 LinhasMEMO) {
  const InfoField& f = AInfoField[N];
  const bool numero = f.Tipo.toUpper() == u'N';
  const bool existe = SoftORIGEM->rFieldEXISTs(f.Campo);
  // A name the source does not know is handed to the engine as an expression; a column marked to
  // wrap becomes a memo; the others print the field on one line.
  const TTipoELEMENTO tipo = !existe          ? TTipoELEMENTO::Expressao
                             : LinhasMEMO > 0 ? TTipoELEMENTO::Memo
                                              : TTipoELEMENTO::TextoDADO;
  TElementoRELATORIO* corpo = qrQuickREP.rNovoELEMENTO(qrbCORPO, tipo);
  corpo->Texto = f.Campo;
  corpo->Top = Topo;
  corpo->Left = LeftTXT;
  corpo->AutoTAMANHO = false;
  corpo->Fonte = Font;
  corpo->Width = Largura;
  corpo->TituloPLANILHA = f.LabelField.isEmpty() ? f.Campo : f.LabelField;
  corpo->NumeroPLANILHA = numero;
  if (tipo == TTipoELEMENTO::Memo) {
    corpo->Height = qint32(TRelatorioMOTOR::rAlturaTEXTO(Font) * LinhasMEMO);
  } else if (numero) {
    corpo->Alinhamento = Qt::AlignRight;
    corpo->Mascara = rUTILmascaraNUMERO(f.Tamanho, f.Decimais);
  }
  return corpo;
}

// ZerarAposIMPRIMIR makes the sum start again after it is printed, which a page total needs.
TElementoRELATORIO* TRelatorioBASE::rSomaCOLUNA(TBandaRELATORIO* Banda, qint32 N, qint32 Topo, qint32 Largura) {
  const InfoField& f = AInfoField[N];
  TElementoRELATORIO* e = qrQuickREP.rNovoELEMENTO(Banda, TTipoELEMENTO::Expressao);
  e->Texto = QStringLiteral("SUM(") + f.Campo + u')';
  e->Top = Topo;
  e->Left = LeftTXT;
  e->Width = Largura;
  e->AutoTAMANHO = false;
  e->Fonte = Font;
  e->Alinhamento = Qt::AlignRight;
  e->Mascara = rUTILmascaraNUMERO(f.Tamanho, f.Decimais);
  e->ZerarAposIMPRIMIR = true;
  return e;
}

// Writes into the last entry of the total lists, so rColuna must have appended the entries of this
// column already, with LeftTXT still at its position.
void TRelatorioBASE::rTotaisCOLUNA(qint32 N, qint32 Largura) {
  if (!rTotaliza(AInfoField[N])) return;
  if (TotalPAG) COLsTOTALpag.last().Expressao = rSomaCOLUNA(qrbRODAPE, N, 28, Largura);
  rTotalGRUPO(N, Largura);
  if (TotalGERAL) COLsTOTALgeral.last().Expressao = rSomaCOLUNA(qrbTotalGERAL, N, 28, Largura);
}

void TRelatorioBASE::rTotalGRUPO(qint32, qint32) {}

// Appends one entry to each column list, even when it stays empty, so that the column number is a
// valid index in all four.
void TRelatorioBASE::rColuna(qint32 N) {
  const qint32 larg = TAMANHOs.value(N);
  COLUNAs.append(TCOLUNAS{});
  COLsTOTALpag.append(TCOLUNAS{});
  COLsTOTALgeral.append(TCOLUNAS{});
  QUADROs.append(TQUADROS{});
  if (exibirQUADROs) {
    // The frame is as wide as the column plus its gap, so neighbours meet. With larg = 100 and a
    // gap of 12, the first frame runs from 2 to 114; the next text starts at 121 and its frame at
    // 114.
    const qint32 w = rLargura(Font, QStringLiteral("AI")) + larg;
    for (auto [banda, destino] :
         {std::pair{qrbCABECcorpo, &QUADROs.last().Cabecario}, std::pair{qrbCORPO, &QUADROs.last().CORPO}}) {
      if (!rQuadroNOcabecalho() && banda == qrbCABECcorpo) continue;
      TElementoRELATORIO* q = qrQuickREP.rNovoELEMENTO(banda, TTipoELEMENTO::Retangulo);
      q->Left = LeftTXT - 7;
      q->Top = 1;
      q->Width = w;
      q->Height = banda->Altura - 1;
      // Only the detail frame follows its band, whose rows may grow when a memo wraps.
      q->EsticarCOMbanda = banda == qrbCORPO;
      *destino = q;
    }
  }
  rLabelsCOLUNA(qrbCABECcorpo, N, TopTXT, larg);
  TElementoRELATORIO* corpo = rValorCOLUNA(N, TopTXT, larg, QuebrarCOLUNA.value(N) > 0 ? 1 : 0);
  (corpo->Tipo == TTipoELEMENTO::Expressao ? COLUNAs.last().Expressao : COLUNAs.last().CAMPO) = corpo;
  rTotaisCOLUNA(N, larg);
  // Moves on to the next column and so must stay last: the elements above take their left position
  // from LeftTXT.
  LeftTXT += larg + rLargura(Font, exibirQUADROs ? QStringLiteral("IA") : QStringLiteral("A"));
}

void TRelatorioBASE::rLogo() {
  const QString arquivo = exibirLOGO ? rUTILarquivoLOGO(LogoTELArelatorio) : QString();
  bool comLOGO = false;
  if (!arquivo.isEmpty()) {
    // The image is loaded once and LogoTIPO remembers it. A file that cannot be read leaves it
    // empty, so the report goes without a logo and the next build tries again.
    if (LogoTIPO.isEmpty()) {
      QImage img(arquivo);
      if (!img.isNull()) {
        qrLogoTIPO->Figura = img;
        LogoTIPO = arquivo;
      }
    }
    comLOGO = !LogoTIPO.isEmpty();
  }
  qrLogoTIPO->Habilitado = comLOGO;
  // The picture ends at 161, so the texts beside it start at 180. The comment line is left out
  // because it lies below the picture.
  for (TElementoRELATORIO* e : {qrlEmpresa, qrlTracoUM, qrlDataHORA, qrlTracoDOIS, qrlNomeRELATORIO})
    e->Left = comLOGO ? 180 : 3;
}

// ---------------------------------------------------------------------------
// Preparing, exporting and the report's events

void TRelatorioBASE::rPrepare() {
  // The configured default printer is selected before the preparation, so that the pages are made
  // with it current; without a configured name the current one stays.
  QString nome;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("NomePRINTERpadrao"), nome);
  if (!nome.isEmpty()) rUTILselecionarIMPRESSORA(nome, true);
  qrQuickREP.rPreparar();
}

// Writes the report as PDF, WMF and XLS under the same base path; sending is not done here. Each
// export is attempted even if an earlier one failed, because the call stands to the left of the &&
// operator, and the result is true only if all three succeeded.
bool TRelatorioBASE::rEnviarEMAIL(const QString& PathFILE) {
  bool ok = qrQuickREP.rExportarPDF(PathFILE + QStringLiteral(".PDF"));
  rPrepare();
  ok = qrQuickREP.rExportarWMF(PathFILE) && ok;
  ok = qrQuickREP.rExportarXLS(PathFILE + QStringLiteral(".XLS")) && ok;
  return ok;
}

// Pages are counted only during the preparation made by rConstruir, while the item count restarts
// on each page.
void TRelatorioBASE::qrQuickREPEndPage() {
  if (TOTALdePAGINAsCONTAR) {
    ++TOTALdePAGINAs;
    qrlTOTALdePAGINAs->Texto = QString::number(TOTALdePAGINAs);
  }
  QtdITENs = 0;
}

// Runs after each detail row and keeps the footer text up to date with the rows printed on the
// page so far.
void TRelatorioBASE::qrbCORPOAfterPrint() {
  if (!exibirQtdITENs) return;
  ++QtdITENs;
  qrlQtdITENs->Texto = QString::number(QtdITENs) + QStringLiteral(" itens nessa pagina");
}

// ---------------------------------------------------------------------------
// Fitting the columns to the paper

namespace {

// The font at no more than s points.
QFont fonteATE(QFont f, qint32 s) {
  // A font sized in pixels has no point size to lower and comes back unchanged.
  if (f.pixelSize() <= 0 && f.pointSize() > s) f.setPointSize(s);
  return f;
}

// The widest of the texts in the font.
qint32 maiorLARGURA(const QFont& f, const QStringList& textos) {
  qint32 w = 0;
  for (const QString& t : textos) w = std::max(w, TRelatorioBASE::rLargura(f, t));
  return w;
}

// Keeps the few widest texts of a column (widths change a little from one font size to
// another, so more than one is kept).
void guardarMAIOR(QList<std::pair<qint32, QString>>& maiores, const QFont& f, const QString& t) {
  if (t.isEmpty()) return;
  for (const auto& m : std::as_const(maiores))
    if (m.second == t) return;
  const qint32 w = TRelatorioBASE::rLargura(f, t);
  // With four texts kept, a new one replaces the narrowest if it is wider: among 40, 50, 60 and
  // 70, a 55 takes the place of the 40 and a 38 is dropped.
  if (maiores.size() >= 4) {
    auto menor = std::min_element(maiores.begin(), maiores.end());
    if (menor->first >= w) return;
    *menor = {w, t};
  } else {
    maiores.append({w, t});
  }
}

QStringList textosDE(const QList<std::pair<qint32, QString>>& maiores) {
  QStringList r;
  for (const auto& m : maiores) r << m.second;
  return r;
}

}  // namespace

void TRelatorioBASE::rMedirTEXTOs() {
  const qint32 n = qint32(AInfoField.size());
  TextosCOLUNA = QList<QStringList>(n);
  PalavrasCOLUNA = QList<QStringList>(n);
  // Zero marks a font sized in pixels, for which rCaberNOpapel does not try smaller sizes.
  TamanhoDESENHO = Font.pixelSize() > 0 ? 0 : Font.pointSize();
  const auto fixa = [this](qint32 i) { return rFixa(i); };

  // What each column prints, as the detail band and the totals print it: the widest
  // values, the largest sum a page, a group or the report can reach, and for the text
  // columns their widest word.
  QList<QList<std::pair<qint32, QString>>> valores(n), palavras(n);
  QList<double> positivos(n, 0.0), negativos(n, 0.0);
  TSoftTsQs& fonte = *SoftORIGEM;
  for (fonte.rFirst(); !fonte.rEOF(); fonte.rNext())
    for (qint32 i = 0; i < n; ++i) {
      const InfoField& f = AInfoField[i];
      if (!fonte.rFieldEXISTs(f.Campo)) continue;
      if (f.Tipo.toUpper() == u'N') {
        // Adding positive and negative values apart gives limits for any partial sum: 500, -300
        // and 400 run through 500, 200 and 600, all between -300 and 900. Both limits are measured
        // later as possible totals.
        const double v = fonte.rAsFloat(f.Campo);
        (v < 0 ? negativos : positivos)[i] += v;
        guardarMAIOR(valores[i], Font, rFormatarMASCARA(v, rUTILmascaraNUMERO(f.Tamanho, f.Decimais)));
      } else {
        const QString t = fonte.rAsString(f.Campo);
        guardarMAIOR(valores[i], Font, t);
        if (!fixa(i))
          for (const QString& p : t.split(u' ', Qt::SkipEmptyParts)) guardarMAIOR(palavras[i], Font, p);
      }
    }
  // The full reading leaves the source at its end, so it is rewound here.
  fonte.rFirst();
  for (qint32 i = 0; i < n; ++i)
    if (rTotaliza(AInfoField[i])) {
      const QString mascara = rUTILmascaraNUMERO(AInfoField[i].Tamanho, AInfoField[i].Decimais);
      guardarMAIOR(valores[i], Font, rFormatarMASCARA(positivos[i], mascara));
      guardarMAIOR(valores[i], Font, rFormatarMASCARA(negativos[i], mascara));
    }
  for (qint32 i = 0; i < n; ++i) {
    TextosCOLUNA[i] = textosDE(valores[i]);
    PalavrasCOLUNA[i] = textosDE(palavras[i]);
  }
}

bool TRelatorioBASE::rFixa(qint32 i) const {
  const QChar t = AInfoField[i].Tipo.toUpper();
  return t == u'N' || t == u'D';
}

// With a design of 10 points, a label of 12 stays at 12 while the data is at 10, but goes to 9 as
// soon as the data does.
QFont TRelatorioBASE::rFonteLABEL(qint32 i, qint32 s) const {
  // A label keeps its own font unless the data font gets smaller than the design's.
  return s < TamanhoDESENHO ? fonteATE(AcfgCOLsLABEL[i].FontCL, s) : AcfgCOLsLABEL[i].FontCL;
}

// The width column i needs at s points: its widest data text, or only its widest word when
// Palavras is set. Labels are always measured word by word, since rQuebrarLABELs can break them at
// spaces.
qint32 TRelatorioBASE::rLarguraTEXTOs(qint32 i, qint32 s, bool Palavras) const {
  QStringList rotulo;
  for (const QString& l : AcfgCOLsLABEL[i].LABELsFIELD) rotulo << l.split(u' ', Qt::SkipEmptyParts);
  return std::max(maiorLARGURA(fonteATE(Font, s), Palavras ? PalavrasCOLUNA[i] : TextosCOLUNA[i]),
                  maiorLARGURA(rFonteLABEL(i, s), rotulo));
}

// Applies to the labels the same rule rLarguraTEXTOs measured with, so the widths found for this
// size hold.
void TRelatorioBASE::rFonteNOtamanho(qint32 s) {
  if (s == TamanhoDESENHO || s <= 0) return;
  for (qint32 i = 0; i < AcfgCOLsLABEL.size(); ++i) AcfgCOLsLABEL[i].FontCL = rFonteLABEL(i, s);
  Font.setPointSize(s);
}

void TRelatorioBASE::rQuebrarLABELs(const ArrayInteger& L) {
  // A label wider than its column breaks between its words.
  for (qint32 i = 0; i < AcfgCOLsLABEL.size() && i < L.size(); ++i) {
    TCOLsLABEL& c = AcfgCOLsLABEL[i];
    // A label that fits keeps its configured breaks. Otherwise its lines are joined and filled
    // again word by word; a word wider than the column stands alone on its line.
    if (maiorLARGURA(c.FontCL, c.LABELsFIELD) <= L[i]) continue;
    ArrayString linhas;
    for (const QString& p : c.LABELsFIELD.join(u' ').split(u' ', Qt::SkipEmptyParts)) {
      if (!linhas.isEmpty() && rLargura(c.FontCL, linhas.last() + u' ' + p) <= L[i])
        linhas.last() += u' ' + p;
      else
        linhas << p;
    }
    if (!linhas.isEmpty()) c.LABELsFIELD = linhas;
  }
}

// Takes the proposed widths in L and settles them in one of three ways: they stay, the font
// shrinks until each text fits on one line, or the font stops at 6 points and text columns wrap.
// The wrapped ones are marked in QuebrarCOLUNA, which rColuna reads.
void TRelatorioBASE::rCaberNOpapel(ArrayInteger& L) {
  const qint32 n = qint32(AInfoField.size());
  QuebrarCOLUNA = ArrayInteger(n, 0);
  if (n == 0 || L.size() < n) return;
  const auto fixa = [this](qint32 i) { return rFixa(i); };
  rMedirTEXTOs();
  const qint32 tamanho = TamanhoDESENHO;
  const auto inteira = [&](qint32 i, qint32 s) { return rLarguraTEXTOs(i, s, false); };
  const auto estreita = [&](qint32 i, qint32 s) { return rLarguraTEXTOs(i, s, true); };
  // The room for the columns: the paper between the margins, less the band's first text
  // position and each column's gap (as rMedidasCORPO and rColuna lay them out).
  const auto disponivel = [&](qint32 s) {
    const TPaginaRELATORIO& pg = *qrQuickREP.Pagina;
    const QFont f = fonteATE(Font, s);
    const qint32 vao = rLargura(f, exibirQUADROs ? QStringLiteral("IA") : QStringLiteral("A"));
    // For a paper of 794, margins of 38 each, frames and four gaps of 12, the room is 794 - 76 - 9
    // - 48 = 661. It depends on s because the gaps shrink with the font.
    return qint64(qrQuickREP.rLarguraPAPEL()) - TRelatorioMOTOR::rDecimosMM(pg.MargemESQUERDA) -
           TRelatorioMOTOR::rDecimosMM(pg.MargemDIREITA) - (exibirQUADROs ? 9 : 3) - qint64(n) * vao;
  };
  const auto soma = [](const ArrayInteger& a) {
    qint64 r = 0;
    for (qint32 v : a) r += v;
    return r;
  };

  bool inteiras = true;
  for (qint32 i = 0; i < n; ++i) {
    const qint32 w = inteira(i, tamanho);
    // Amounts and dates are widened to their full text before the fit is judged, since a cut
    // figure would be misread.
    if (fixa(i)) L[i] = std::max(L[i], w);
    // A text column set to lose characters keeps its width while the columns fit.
    inteiras = inteiras && (L[i] >= w || (!fixa(i) && AcfgCOLsLABEL[i].ReduzirTAMcampo > 0));
  }
  // Without CabeNAfolha the columns keep their widths (a text column may lose characters)
  // while they fit the paper, but none runs past the paper's edge for it.
  if (tamanho <= 0 || (soma(L) <= disponivel(tamanho) && (inteiras || !CabeNAfolha))) return;

  // The font as it is or smaller, as far as 6 points, with every text whole on one line.
  qint32 s = tamanho;
  ArrayInteger C(n, 0);
  // Stops at the first size that fits, with s and C belonging together. If none does, or the
  // design is already under 6 points, s ends below 6 and the wrapping branch takes over.
  for (; s >= 6; --s) {
    for (qint32 i = 0; i < n; ++i) C[i] = inteira(i, s);
    if (soma(C) <= disponivel(s)) break;
  }
  if (s < 6) {
    // Still too wide: the amounts and dates keep their widths and the text columns share
    // the rest in proportion to their texts, none narrower than its widest word; the
    // narrowed ones wrap.
    s = std::min<qint32>(tamanho, 6);
    qint64 resto = disponivel(s);
    ArrayInteger quer(n, 0), piso(n, 0);
    for (qint32 i = 0; i < n; ++i) {
      quer[i] = inteira(i, s);
      if (fixa(i)) {
        C[i] = quer[i];
        resto -= C[i];
      } else {
        // The floor is the widest word, but not more than the whole text needs.
        piso[i] = std::min(quer[i], estreita(i, s));
      }
    }
    // Sets the text columns in C to the fraction k of their wanted width, no lower than their
    // floors, and returns their sum. Each call overwrites C.
    const auto larguras = [&](double k) {
      for (qint32 i = 0; i < n; ++i)
        if (!fixa(i)) C[i] = std::max(piso[i], qint32(quer[i] * k));
      qint64 t = 0;
      for (qint32 i = 0; i < n; ++i)
        if (!fixa(i)) t += C[i];
      return t;
    };
    // Bisection for the largest fraction that fits. Texts of 300 and 100 with 200 left give 0.5,
    // so 150 and 50; a floor of 60 on the second makes it 140 and 60. If the floors alone are too
    // wide, baixo stays 0 and the floors are used.
    double baixo = 0, alto = 1;
    for (int passo = 0; passo < 30; ++passo) {
      const double meio = (baixo + alto) / 2;
      (larguras(meio) <= resto ? baixo : alto) = meio;
    }
    // The last trial may have been one that did not fit, so C is set again from the fraction known
    // to fit.
    larguras(baixo);
    for (qint32 i = 0; i < n; ++i)
      if (!fixa(i) && C[i] < quer[i]) QuebrarCOLUNA[i] = 1;
  }
  L = C;
  // The font is set before the labels are broken, because the breaks are measured in the final
  // label font.
  rFonteNOtamanho(s);
  rQuebrarLABELs(L);
}
