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
  ArrayString LABELsFIELD;   // the column label broken into lines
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
  void rRelatorio(TQs& QsORIGEM, const QString& Cabecario);
  void rRelatorio(const ArrayString& Cabecario, TQs& QsORIGEM);
  void rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo);
  void rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Rodape,
                  const ArrayString& Grupo, const ArrayString& SubGRUPO);
  void rRelatorio(const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString& Grupo,
                  const ArrayString& SubGRUPO);

  // Printer choice ([SISTEMA] "NomePRINTERpadrao") and the report laid out.
  void rPrepare();
  // PathFILE + ".PDF", the metafile pages from PathFILE + ".WMF", PathFILE + ".XLS".
  // False when one of them could not be written.
  bool rEnviarEMAIL(const QString& PathFILE);

  // Report events.
  void qrQuickREPEndPage();
  void qrbCORPOAfterPrint();

  // The column widths of the last build and the width available for them.
  ArrayInteger TAMANHOs;
  qint32 LarguraDISPONIVEL = 0;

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

  // Whether a column is totalised (type "N" and not in the no-total list).
  bool rTotaliza(const InfoField& Campo) const;
  void rConfigurarLABELs();
  void rAjustarCOLUNAs();
  void rReduzirCOLUNAs(ArrayInteger& Estimativas, const ArrayInteger& Medidas, const QList<double>& Somas,
                       qint32 wA, qint32 pA);
  void rRodape(const ArrayString& Rodape, qint32 h);
  void rColuna(qint32 N);
  void rLogo();
  // The width of the report's columns for the page as it is turned now.
  qint32 rLarguraUTIL(qint32 wA) const;
};
