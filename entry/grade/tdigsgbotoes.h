#pragma once
// TDigSGbotoes: a string grid in a captioned group box with a bar of small buttons
// (clear the row, shift the sheet, copy and paste a row, move a block of rows with the
// same key, pick files, save the list on its own, form-specific actions). The bar runs
// along the top or down the left, laid out once after the form has been built.
#include "entry/grade/tdigsg.h"

class QLabel;
class QToolButton;

class TDigSGbotoes : public TDigSGbase {
  Q_OBJECT
public:
  // The buttons, in the order they take their places on the bar.
  enum TBotaoVER {
    verCLEAR = 0x1,
    verTudoPRAcima = 0x2,
    verTudoPRAbaixo = 0x4,
    verCopiar = 0x8,
    verColar = 0x10,
    verGRUPOpraCIMA = 0x20,
    verGRUPOpraBAIXO = 0x40,
    verBotaoUSUARIO1 = 0x80,
    verPathFILE = 0x100,
    verSAVE = 0x200,
    verCIFRAO = 0x400,
  };
  Q_DECLARE_FLAGS(TVerBOTOES, TBotaoVER)
  Q_FLAG(TVerBOTOES)

private:
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool AutoSAVE READ getAutoSAVE WRITE setAutoSAVE)
  Q_PROPERTY(int AlturaLINHA READ getAlturaLINHA WRITE setAlturaLINHA)
  Q_PROPERTY(bool BARRAnoTOPO READ getBARRAnoTOPO WRITE setBARRAnoTOPO)
  Q_PROPERTY(TVerBOTOES BOTOES READ getBOTOES WRITE setBOTOES)
  Q_PROPERTY(QStringList CamposCALCULADOS READ getCamposCALCULADOS WRITE setCamposCALCULADOS)
  Q_PROPERTY(QString CamposTOTALIZAR READ getCamposTOTALIZAR WRITE setCamposTOTALIZAR)
  Q_PROPERTY(QString CamposBUSCApreenche READ getCamposBUSCApreenche WRITE setCamposBUSCApreenche)
  Q_PROPERTY(
      QString CamposPREENCHEsoVAZIOouNOVO READ getCamposPREENCHEsoVAZIOouNOVO WRITE setCamposPREENCHEsoVAZIOouNOVO)
  Q_PROPERTY(QString CAMPOsSORT READ getCAMPOsSORT WRITE setCAMPOsSORT)
  Q_PROPERTY(QString OcultarCAMPOs READ getOcultarCAMPOs WRITE setOcultarCAMPOs)
  Q_PROPERTY(QString CamposTOTALIZARnoPANEL READ getCamposTOTALIZARnoPANEL WRITE setCamposTOTALIZARnoPANEL)
  Q_PROPERTY(QStringList LABELsTOTALIZARnoPANEL READ getLABELsTOTALIZARnoPANEL WRITE setLABELsTOTALIZARnoPANEL)
  Q_PROPERTY(QString CHAVEmoveBLOCO READ getCHAVEmoveBLOCO WRITE setCHAVEmoveBLOCO)
  Q_PROPERTY(QStringList ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(QStringList ClearVALUEporCAMPO READ getClearVALUEporCAMPO WRITE setClearVALUEporCAMPO)
  Q_PROPERTY(QStringList EmptyVALUEporCAMPO READ getEmptyVALUEporCAMPO WRITE setEmptyVALUEporCAMPO)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(bool ExibirNUMEROlinha READ getExibirNUMEROlinha WRITE setExibirNUMEROlinha)
  Q_PROPERTY(bool ExibirTITULOcoluna READ getExibirTITULOcoluna WRITE setExibirTITULOcoluna)
  Q_PROPERTY(QStringList InfoDIGITEcols READ getInfoDIGITEcols WRITE setInfoDIGITEcols)
  Q_PROPERTY(int LarguraCOLUNA READ getLarguraCOLUNA WRITE setLarguraCOLUNA)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_SAVE READ getNot_SAVE WRITE setNot_SAVE)
  Q_PROPERTY(int QuantidadeLINHAS READ getQuantidadeLINHAS WRITE setQuantidadeLINHAS)
  Q_PROPERTY(QFont SGFont READ getSGFont WRITE setSGFont)
  Q_PROPERTY(QFont FONTpBOTOES READ getFONTpBOTOES WRITE setFONTpBOTOES)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINObotoes)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEMbotoes)
  Q_PROPERTY(QString TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
  Q_PROPERTY(QString TITULO READ getTITULO WRITE setTITULO)
  Q_PROPERTY(QString TITULOdaLINHAdosTOTAIS READ getTITULOdaLINHAdosTOTAIS WRITE setTITULOdaLINHAdosTOTAIS)
  Q_PROPERTY(QString TituloBOTOES READ getTituloBOTOES WRITE rSetTituloBOTOES)

public:
  explicit TDigSGbotoes(QWidget* AOwner = nullptr);

  QFrame* pBOTOES = nullptr;  // the button bar
  QFrame* pMARGEM = nullptr;  // the margin between bar and grid
  QLabel* lTITULObotoes = nullptr;
  QToolButton *sbClear = nullptr, *sbCopiar = nullptr, *sbColar = nullptr, *sbTudoPRAcima = nullptr,
              *sbTudoPRAbaixo = nullptr, *sbBotaoUSUARIO1 = nullptr, *sbGRUPOpraBAIXO = nullptr,
              *sbGRUPOpraCIMA = nullptr, *sbPathFILE = nullptr, *sbSAVE = nullptr, *sbCIFRAO = nullptr;

  TVerBOTOES VerBOTOES = TVerBOTOES(verCLEAR | verTudoPRAcima | verTudoPRAbaixo | verCopiar | verColar);
  bool BarraTOP = true;
  bool BarraTOPok = false;
  QString TituloPAINELbotoes;
  QString CamposTOTALnoPANEL;
  TIPOprocedureMETHOD BotaoUSUARIO1, ExecSAVEclick, ExecCIFRAOclick;

  // The bar's layout, then the totals on the bar.
  void rInicializacao();
  // Lays the bar out, once.
  void rPosBOTOES();
  void rTOTALIZARnoPANEL();
  void rSetTituloBOTOES(const QString& Value);

  // The buttons in their member order.
  QList<QToolButton*> Botoes() const;

  // ---- button handlers
  void sbClearClick();
  void sbTudoPRAcimaClick();
  void sbTudoPRAbaixoClick();
  void sbGRUPOpraCIMAClick();
  void sbGRUPOpraBAIXOClick();
  void sbCopiarClick();
  void sbColarClick();
  void sbBotaoUSUARIO1Click();
  void sbCIFRAOClick();
  void sbPathFILEClick();
  // Saves the list on its own, with the right of what it writes (rDireitoDAescrita: alter
  // for a record the form's edit bar loaded, insert otherwise): into its table only when
  // the form's own edit bar holds a loaded or saved record, and only while that record as
  // loaded is what is stored (TEpcaBARRA::rGravarNOregistro); else only into the AutoSAVE
  // copy. ExecSAVEclick, the form's own work, runs first and asks the right of what it
  // writes itself: clearing ExitOKsys there ends the button's work (the form refused the
  // list, or wrote it itself), as does a list the form writes itself (Not_SAVE).
  void sbSAVEClick();

  // ---- accessors of the published properties
  bool getBARRAnoTOPO() const { return BarraTOP; }
  void setBARRAnoTOPO(bool v) { BarraTOP = v; }
  TVerBOTOES getBOTOES() const { return VerBOTOES; }
  void setBOTOES(TVerBOTOES v);
  QString getCamposBUSCApreenche() const { return SG->CamposBUSCApreenche; }
  void setCamposBUSCApreenche(const QString& v) { SG->CamposBUSCApreenche = v; }
  QString getCamposPREENCHEsoVAZIOouNOVO() const { return SG->CamposPREENCHEsoVAZIOouNOVO; }
  void setCamposPREENCHEsoVAZIOouNOVO(const QString& v) { SG->CamposPREENCHEsoVAZIOouNOVO = v; }
  QString getCAMPOsSORT() const { return SG->CAMPOsSORT; }
  void setCAMPOsSORT(const QString& v) { SG->CAMPOsSORT = v; }
  QString getCamposTOTALIZARnoPANEL() const { return CamposTOTALnoPANEL; }
  void setCamposTOTALIZARnoPANEL(const QString& v) { CamposTOTALnoPANEL = v; }
  QStringList getLABELsTOTALIZARnoPANEL() const { return SG->LABELsTOTALIZARnoPANEL; }
  void setLABELsTOTALIZARnoPANEL(const QStringList& v) { SG->LABELsTOTALIZARnoPANEL = v; }
  QString getCHAVEmoveBLOCO() const { return SG->CHAVEmoveBLOCO; }
  void setCHAVEmoveBLOCO(const QString& v);
  bool getNot_SAVE() const { return SG->Not_SAVE; }
  void setNot_SAVE(bool v) { SG->Not_SAVE = v; }
  QFont getFONTpBOTOES() const;
  void setFONTpBOTOES(const QFont& v);
  void setTabelaDESTINObotoes(const QString& v);
  QString getTabelaDIGITE() const { return SG->TabelaDIGITE; }
  void setTabelaDIGITE(const QString& v);
  void setTabelaORIGEMbotoes(const QString& v);
  void setTITULO(const QString& v) override;
  QString getTituloBOTOES() const { return TituloPAINELbotoes; }

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void rArrumar();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TDigSGbotoes::TVerBOTOES)
