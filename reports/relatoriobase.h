#pragma once
// TRelatorioBASE, the tabular report frame: given a data source and the
// field-definition texts of its columns, it builds a report with a page header (logo,
// company, date, title and comment), a column header, one detail row per record,
// page and grand totals, item counts, optional footer lines and "Pagina. i  de  N",
// fitting the columns to the paper by measuring labels and data.
//
// Typical use: set Campos (and the other settings), call rRelatorio with the source
// and the header texts, then preview, print or export qrQuickREP, or call rEnviarEMAIL.
#include "core/types.h"
#include "reports/motor.h"
#include "reports/softtsqs.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <memory>

class TQs;
class TTs;
class TTsAndQs;

// The two texts of one column: its body text (a data text, or an expression when the
// field is not in the dataset).
struct TCOLUNAS {
  TElementoRELATORIO* Expressao = nullptr;
  TElementoRELATORIO* CAMPO = nullptr;
};

// The rectangles that frame one column in the column header and in the detail band.
struct TQUADROS {
  TElementoRELATORIO* Cabecario = nullptr;
  TElementoRELATORIO* CORPO = nullptr;
};

struct TCOLsLABEL {
  ArrayString LABELsFIELD;     // the column label broken into lines
  qint32 ReduzirTAMcampo = 0;  // characters taken off the column width
  qint32 TAMporLINHA = 999;    // characters per label line
  QFont FontCL;                // font of the label and of the width measurements
  QColor CorCL = Qt::black;    // colour of that font
};

class TRelatorioBASE {
public:
  TRelatorioBASE();
  virtual ~TRelatorioBASE();
  TRelatorioBASE(const TRelatorioBASE&) = delete;
  TRelatorioBASE& operator=(const TRelatorioBASE&) = delete;

  // ---- the report and its parts
  TRelatorioMOTOR qrQuickREP;
  TBandaRELATORIO* qrbCABECARIO = nullptr;
  TBandaRELATORIO* qrbCABECcorpo = nullptr;
  TBandaRELATORIO* qrbCORPO = nullptr;
  TBandaRELATORIO* qrbTotalGERAL = nullptr;
  TBandaRELATORIO* qrbRODAPE = nullptr;
  TElementoRELATORIO* qrLogoTIPO = nullptr;
  TElementoRELATORIO* qrlEmpresa = nullptr;
  TElementoRELATORIO* qrlDataHORA = nullptr;
  TElementoRELATORIO* qrlTracoUM = nullptr;
  TElementoRELATORIO* qrlNomeRELATORIO = nullptr;
  TElementoRELATORIO* qrlTracoDOIS = nullptr;
  TElementoRELATORIO* qrlComentaCABEC = nullptr;
  TElementoRELATORIO* qrlTotalGERAL = nullptr;
  TElementoRELATORIO* qreTOTALdeITENs = nullptr;
  TElementoRELATORIO* qrlTotalPAG = nullptr;
  TElementoRELATORIO* qrlTracoTRES = nullptr;
  TElementoRELATORIO* qreNUM_PAGINA = nullptr;
  TElementoRELATORIO* qrlQtdITENs = nullptr;
  TElementoRELATORIO* qrlTOTALdePAGINAs = nullptr;
  // The frame's own font (Verdana 10): data texts and the default label font.
  QFont Font;

  // ---- public state
  QString Name;  // given by the report object that creates the frame
  QStringList CfgCOLsLABEL;
  QStringList slCAMPOS;
  QString SemTOTAL;
  bool exibirQUADROs = true;
  bool exibirLOGO = true;
  bool CabeNAfolha = true;
  bool DELespacoHORIZONTAL = true;
  bool TamanhoLABELs = true;
  bool TotalGERAL = true;
  bool TotalPAG = true;
  bool exibirQtdITENs = false;
  qint32 TOTALdePAGINAs = 0;
  ArrayInfoField AInfoField;
  QList<TElementoRELATORIO*> COLsLABEL;
  std::unique_ptr<TSoftTsQs> SoftORIGEM;
  QString TitGRUPO = QStringLiteral("Sub-TOTAL ");
  QString TitSubGRUPO = QStringLiteral("Sub-TOTAL ");
  qint32 IsRETRATO = 0;  // 0 automatic, 1 portrait, 2 landscape

  // ---- published settings
  void setCampos(const QStringList& v) { slCAMPOS = v; }
  void setCamposSemTOTAL(const QString& v) { SemTOTAL = v; }
  void setCaberNAfolha(bool v) { CabeNAfolha = v; }
  void setEstiloPLANILHA(bool v) { exibirQUADROs = v; }
  void setExibirLogoTIPO(bool v) { exibirLOGO = v; }
  void setExibirQuantidadeITENs(bool v) { exibirQtdITENs = v; }
  void setExibirTOTALgeral(bool v) { TotalGERAL = v; }
  void setExibirTOTALdaPAGINA(bool v) { TotalPAG = v; }
  void setConfigCOLsLABEL(const QStringList& v) { CfgCOLsLABEL = v; }
  void setTITULOgrupo(const QString& v) { TitGRUPO = v; }
  void setTITULOsubGRUPO(const QString& v) { TitSubGRUPO = v; }
  // The page object: writing it shares the given one with this frame's report.
  std::shared_ptr<TPaginaRELATORIO> PAGINA() const { return qrQuickREP.Pagina; }
  void setPAGINA(const std::shared_ptr<TPaginaRELATORIO>& p) {
    if (p) qrQuickREP.Pagina = p;
  }

  // ---- builds: bind the source, then build with the header (title, comment), footer
  // lines ("VAZIO" first: none), group and sub-group texts (accepted, not used here).
  // Over a table:
  void rRelatorio(TTs& TsORIGEM, const QString& Cabecario);
  void rRelatorio(TTs& TsORIGEM, const QString& Cabecario, const QString& Rodape);
  void rRelatorio(const ArrayString& Cabecario, TTs& TsORIGEM);
  void rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo);
  void rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString& Grupo,
                  const ArrayString& SubGRUPO);
  // Over a query:
  void rRelatorio(TQs& QsORIGEM, const QString& Cabecario);
  void rRelatorio(const ArrayString& Cabecario, TQs& QsORIGEM);
  void rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo);
  void rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString& Grupo,
                  const ArrayString& SubGRUPO);
  // Over a table or query facade:
  void rRelatorio(TTsAndQs& TQorigem, const QString& Cabecario);
  void rRelatorio(const ArrayString& Cabecario, TTsAndQs& TQorigem);
  void rRelatorio(TTsAndQs& TQorigem, const ArrayString& Cabecario, const ArrayString& Grupo);
  void rRelatorio(TTsAndQs& TQorigem, const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString& Grupo,
                  const ArrayString& SubGRUPO);
  // On the source already bound:
  void rRelatorio(const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString& Grupo,
                  const ArrayString& SubGRUPO);

  // Printer choice ([SISTEMA] "NomePRINTERpadrao") and the report laid out.
  void rPrepare();
  // PathFILE + ".PDF", the metafile pages from PathFILE + ".WMF", PathFILE + ".XLS".
  // False when one of them could not be written.
  virtual bool rEnviarEMAIL(const QString& PathFILE);

  // Report events.
  void qrQuickREPEndPage();
  void qrbCORPOAfterPrint();

  // |height| of a font in report pixels, and a text's width in a font.
  static qint32 rAlturaFONTE(const QFont& Fonte);
  static qint32 rLargura(const QFont& Fonte, const QString& Texto);

  // The column widths of the last build and the width available for them.
  ArrayInteger TAMANHOs;
  qint32 LarguraDISPONIVEL = 0;
  // The text columns of the last build whose values wrap onto further lines of the row.
  ArrayInteger QuebrarCOLUNA;

protected:
  QList<TCOLsLABEL> AcfgCOLsLABEL;
  QList<TCOLUNAS> COLUNAs, COLsTOTALpag, COLsTOTALgeral;
  bool DuasCORES = false;
  qint32 Hrodape = 80;
  qint32 LeftTXT = 0;
  QString LogoTIPO;
  QList<TElementoRELATORIO*> ROWsRODAPE;
  qint32 QtdITENs = 0;
  QList<TQUADROS> QUADROs;
  qint32 Qc = 0;
  bool TOTALdePAGINAsCONTAR = false;
  qint32 TopTXT = 0;
  // The design the fit of the current build started from.
  QFont FonteDESENHO;
  QList<TCOLsLABEL> LabelsDESENHO;
  // The elements the column loop of the last build made.
  QList<TElementoRELATORIO*> ElementosCOLUNAs;

  // The build every overload ends in; Linha2 reaches the grouped frames' heading.
  void rConstruir(const ArrayString& Cabecario, const ArrayString& Rodape, bool Linha2);

  // ---- the steps in which the card and grouped frames differ
  // Binds the group texts to the source (nothing here).
  virtual void rVincularGRUPO(bool Linha2);
  // Fits the columns to the paper (TAMANHOs).
  virtual void rAjustarCOLUNAs();
  // The company and date lines of the page header.
  virtual void rEmpresaDATA(QString& Empresa, QString& DataHORA);
  // Sizes the column header and detail bands for row height h and label block H; the
  // row height the footer and totals take.
  virtual qint32 rMedidasCORPO(qint32 h, qint32 H);
  // No column is totalised: the totals are switched off.
  virtual void rDesligarTOTAIS();
  // Builds column N.
  virtual void rColuna(qint32 N);
  // The group total of a totalised column (grouped frames).
  virtual void rTotalGRUPO(qint32 N, qint32 Largura);
  // Whether columns are framed in the column header too (with estiloPLANILHA).
  virtual bool rQuadroNOcabecalho() const { return true; }
  // Forgets the per-column elements of an earlier build (they are rebuilt for the paper
  // of this one).
  virtual void rLimparCOLUNAs();
  // Puts back, once a build is laid out, what its fit to the paper changed of the design.
  virtual void rRestaurarDESENHO();

  // ---- pieces the frames share
  // Whether a column is totalised (type "N" and not in the no-total list).
  bool rTotaliza(const InfoField& Campo) const;
  void rConfigurarLABELs();
  // The longest label line of column i: its length (T) and its width in FontCL (M).
  void rMedirLABEL(qint32 i, qint32& T, qint32& M) const;
  // The width of t characters of column i ("9" for dates and numbers, "A" otherwise).
  qint32 rLarguraCARACTERES(qint32 i, qint32 t) const;
  // The data scan of the fits: sums (S), lengths (T) and widths (M) of every record
  // when DELespacoHORIZONTAL and the source has records, else of the declared sizes
  // (and the current record's sums). Impressora, when given, receives per column the
  // widest value on the printer (the value scan only).
  void rMedirDADOS(QList<double>& S, ArrayInteger& T, ArrayInteger& M, ArrayInteger* Impressora);
  // Totalised columns widen to their formatted sum, plus wA.
  void rMedirSOMAs(const QList<double>& S, ArrayInteger& M, qint32 wA) const;
  // The width taken off a column: its own reduction, else by its width in "A"s (for
  // type "C" only above 21 with RegraTIPOc). With PisoTRES the result is at least 3.
  qint32 rReduzirLARGURA(qint32 i, qint32 Largura, qint32 wA, bool RegraTIPOc, bool PisoTRES) const;
  void rReduzirCOLUNAs(ArrayInteger& Estimativas, const ArrayInteger& Medidas, const QList<double>& Somas, qint32 wA,
                       qint32 pA);
  void rRodape(const ArrayString& Rodape, qint32 h);
  // Label lines of column N from top Topo down, in the band.
  void rLabelsCOLUNA(TBandaRELATORIO* Banda, qint32 N, qint32 Topo, qint32 Largura);
  // The value of column N: a data text on the field (a memo of LinhasMEMO lines when
  // above 0), or an expression when the source lacks the field.
  TElementoRELATORIO* rValorCOLUNA(qint32 N, qint32 Topo, qint32 Largura, qint32 LinhasMEMO = 0);
  // The page total, the group total and the grand total of a totalised column.
  void rTotaisCOLUNA(qint32 N, qint32 Largura);
  // A "SUM(field)" expression of column N in the band at top Topo.
  TElementoRELATORIO* rSomaCOLUNA(TBandaRELATORIO* Banda, qint32 N, qint32 Topo, qint32 Largura);
  void rLogo();
  // Fits the column widths L to the paper as it is turned now, with every amount, date
  // and word whole: amounts and dates are never narrower than their widest text (sums
  // included); columns wider than the paper take a smaller font, down to 6 points, and
  // below that the text columns share what the amounts leave and wrap their values onto
  // further lines of the row. Without CabeNAfolha the earlier shrink of the text columns
  // is left out; what would run past the paper is fitted all the same.
  void rCaberNOpapel(ArrayInteger& L);
  // The fit's measures: the few widest texts each column prints (values and the sums
  // its totals can reach) and, for text columns, their widest words, in the build's
  // font, whose size (0 for a pixel font) is kept too.
  void rMedirTEXTOs();
  QList<QStringList> TextosCOLUNA, PalavrasCOLUNA;
  qint32 TamanhoDESENHO = 0;
  // Whether column i is an amount or a date (never narrower than its widest text).
  bool rFixa(qint32 i) const;
  // Column i's label font when the data font is s points.
  QFont rFonteLABEL(qint32 i, qint32 s) const;
  // The width column i needs at s points: its widest text (or word) and label word.
  qint32 rLarguraTEXTOs(qint32 i, qint32 s, bool Palavras) const;
  // The data and label fonts at s points, when s is not the design's size.
  void rFonteNOtamanho(qint32 s);
  // Labels wider than their column (widths L) break between their words.
  void rQuebrarLABELs(const ArrayInteger& L);
  // The width of the report's columns for the page as it is turned now.
  qint32 rLarguraUTIL(qint32 wA) const;
};
