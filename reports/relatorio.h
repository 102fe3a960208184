#pragma once
// TRelatorio, the report object of a form: an invisible label that holds a report's
// design (columns, no-total list, page, switches) and turns a source into a tabular
// report through a frame it creates (reports/relatoriobase.h). From the preview the
// user may open the size dialog (ui/caixas/prompts.h) to change column sizes, orientation
// and font size; the object then builds a fresh frame with that layout, runs the last
// report again and reopens the preview from a deferred call.
//
// Typical use: set Campos and the switches, open a query, call rRelatorio with it and
// the header texts, then rPreview or rPrint.
#include "core/types.h"
#include "entry/barra/relatoriogrid.h"
#include "reports/relatoriobase.h"

#include <QLabel>
#include <QPointer>

#include <memory>
#include <vector>

class TQs;
class TTs;
class TTsAndQs;

class TRelatorio : public QLabel, public IRelatorioGRID {
  Q_OBJECT
public:
  explicit TRelatorio(QWidget* AOwner = nullptr);
  ~TRelatorio() override;

  qint32 Qrelatorio = 0;                                           // the overload last run; 0 before the first
  ArrayInteger TamCHARs;                                           // column sizes last chosen in the size dialog
  QPointer<TTs> TsLOCAL;                                           // the source of the last run: a table,
  QPointer<TQs> QsLOCAL;                                           // a query
  QPointer<TTsAndQs> TQLOCAL;                                      // or a facade
  ArrayString CabecLOCAL, RodapeLOCAL, GrupoLOCAL, SubGRUPOlocal;  // its texts
  QStringList CfgCOLsLABEL;
  bool exibirQUADROs = true;
  bool exibirLOGO = true;
  bool TotalGERAL = true;
  bool TotalPAG = true;
  bool CabeNAfolha = true;
  bool DELespacoHORIZONTAL = true;
  bool TamanhoLABELs = true;
  QString TitGRUPO = QStringLiteral("Sub-TOTAL ");
  QString TitSubGRUPO = QStringLiteral("Sub-TOTAL ");
  QStringList slCAMPOSatual;  // the columns in use (with the sizes chosen)
  qint32 IsRETRATO = 0;       // 0 automatic, 1 portrait, 2 landscape
  qint32 RBA = 0;             // the current frame
  qint32 RBAexec = -1;        // the frame of the last run
  std::vector<std::unique_ptr<TRelatorioBASE>> RELATORIOsBASE;
  QString SemTOTAL;
  QStringList slCAMPOS;  // the designed columns
  bool exibirQtdITENs = true;

  // ---- published settings
  void setCampos(const QStringList& v) { rSetCAMPOS(v); }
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
  // The first frame's page object, which every frame of this object shares.
  std::shared_ptr<TPaginaRELATORIO> PAGINA() const;
  void setPAGINA(const std::shared_ptr<TPaginaRELATORIO>& p);

  // Copies the columns into the design and into the columns in use.
  void rSetCAMPOS(const QStringList& Value) override;
  // A new frame at RBA.
  void rCreateRELATORIO();
  // Hands the settings to the current frame for overload Qrel.
  void rStarRELATORIO(qint32 Qrel);
  // The current frame.
  TRelatorioBASE* rAtual() const;

  // ---- builds over a table: 1 one header text; 2 one header and one footer text; 3
  // header array first; 4 header and group arrays; 5 header, footer, group and
  // sub-group arrays.
  void rRelatorio(TTs& TsORIGEM, const QString& Cabecario);
  void rRelatorio(TTs& TsORIGEM, const QString& Cabecario, const QString& Rodape);
  void rRelatorio(const ArrayString& Cabecario, TTs& TsORIGEM);
  void rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo);
  void rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString& Grupo,
                  const ArrayString& SubGRUPO);
  // ---- builds over a query: 6 one header text; 7 header array first; 8 header and
  // group arrays; 9 header, footer, group and sub-group arrays.
  void rRelatorio(TQs& QsORIGEM, const QString& Cabecario) override;
  void rRelatorio(const ArrayString& Cabecario, TQs& QsORIGEM);
  void rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo);
  void rRelatorio(TQs& QsORIGEM, const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString& Grupo,
                  const ArrayString& SubGRUPO);
  // ---- builds over a table or query facade: 10 to 13, shaped as 6 to 9.
  void rRelatorio(TTsAndQs& TQorigem, const QString& Cabecario);
  void rRelatorio(const ArrayString& Cabecario, TTsAndQs& TQorigem);
  void rRelatorio(TTsAndQs& TQorigem, const ArrayString& Cabecario, const ArrayString& Grupo);
  void rRelatorio(TTsAndQs& TQorigem, const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString& Grupo,
                  const ArrayString& SubGRUPO);

  // The preview of the current frame, with the size dialog loop.
  void rPreview() override;
  // The current frame's report on the current printer, without a dialog.
  void rPrint() override;

  // ---- the search grid's side
  QWidget* rControle() override { return this; }
  QStringList rCAMPOS() const override { return slCAMPOS; }
  void rSetSemTOTAL(const QString& v) override { SemTOTAL = v; }
  void rSetPaisagem(bool Paisagem) override;

private:
  void lembrar(qint32 Qrel, TTs* Ts, TQs* Qs, TTsAndQs* TQ, const ArrayString& Cab, const ArrayString& Rod,
               const ArrayString& Grupo, const ArrayString& Sub);
  // Runs the overload Qrelatorio again with the remembered source and texts.
  void repetir();
  // The size dialog after a preview closed for it; true when a new frame was built.
  bool tamanhos();
};

// Installs TRelatorio as the search grids' report object.
void rRELATORIOinstalarGRID();
