#pragma once
// The report set-up of the search grids: the user picks the columns, optional grouping
// fields, plain or card layout, orientation, font and margins, then preview or print.
// The dialog runs the grid's query into the data module's work table and drives one of
// the four report frames (tabular, card, grouped, grouped card). Called again with the
// same SQL it keeps the user's choices; only the values and preview or print change.
#include "core/types.h"
#include "entry/barra/relatorioconfig.h"
#include "entry/formulario.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QFontDialog;
class TDigite;
class TmultESCOLHA;
class TRelatorio;
class TRelatorioBASE;
class TRelatorioFICHA;
class TRelGRUPO;
class TRelFICHAgrupo;

class TfrmRelatorioCONFIG : public QDialog {
  Q_OBJECT
public:
  explicit TfrmRelatorioCONFIG(QWidget* Pai = nullptr);
  ~TfrmRelatorioCONFIG() override;
  static FormularioDECLARADO rControles();

  QTabWidget* pcOPCs = nullptr;
  QWidget* tsCAMPOs = nullptr;
  QWidget* tsMAIS = nullptr;
  TmultESCOLHA* meListaCAMPOs = nullptr;
  QGroupBox* gbGRUPO = nullptr;
  QListWidget* clbGRUPO = nullptr;
  QGroupBox* gbTIPO = nullptr;
  QRadioButton* rbTipoPADRAO = nullptr;
  QRadioButton* rbTipoFICHA = nullptr;
  QGroupBox* gbORIENTACAO = nullptr;
  QRadioButton* rbPAISAGEM = nullptr;
  QRadioButton* rbRETRATO = nullptr;
  QComboBox* cbTamFOLHA = nullptr;
  QGroupBox* gbFONTE = nullptr;
  QLineEdit* meNOMEdaFONTE = nullptr;
  QPushButton* BotaoFONTE = nullptr;
  QGroupBox* gbTAMANHO = nullptr;
  QComboBox* cbTAMANHOfonte = nullptr;
  TDigite* dMargemESQUERDA = nullptr;
  TDigite* dMargemSUPERIOR = nullptr;
  TDigite* dMargemDIREITA = nullptr;
  TDigite* dMargemINFERIOR = nullptr;
  QCheckBox* cbCabeNAfolha = nullptr;
  QPushButton* sbVideo = nullptr;
  QPushButton* sbImprimir = nullptr;
  QPushButton* bbOK = nullptr;
  QPushButton* sbCancel = nullptr;
  QPushButton* sbMarcarALL = nullptr;
  QPushButton* sbDesmarcarALL = nullptr;
  QPushButton* sbMaisCAMPOs = nullptr;
  QTimer* TimerCONFIG = nullptr;

  // ---- state (the grid reads and writes the SQL, the more-fields flag, the caption of
  // the more-fields button and the check-all flag through Dialogo)
  DialogoRELATORIO Dialogo;
  ArrayString& SQLrelato = Dialogo.SQLrelato;
  bool& MaisCAMPOs = Dialogo.MaisCAMPOs;
  bool& ListaCHECKall = Dialogo.ListaCHECKall;
  ArrayString PARAMsRELATO;
  ArrayString InfoDIGITEs;
  ArrayString TabelaPORcampo;
  ArrayString CAMPOsGRUPO;
  ArrayString SemTOTALcampos;
  QString CaptionPRINT;
  bool IsVIDEO = false;

  // The four report objects, made anew for each report.
  std::unique_ptr<TRelatorio> RelatorioSYS;
  std::unique_ptr<TRelatorioFICHA> RelatorioFICHAsys;
  std::unique_ptr<TRelGRUPO> RelGRUPOsys;
  std::unique_ptr<TRelFICHAgrupo> RelFICHAgrupoSYS;
  // The frame the last report was built in.
  TRelatorioBASE* rFrameATUAL() const { return FrameATUAL; }
  // The columns, grouping fields and sources of the last report.
  ArrayString SELECIONADOs, LABELcampos, SelectGRUPO, TABELAsSELECT;

  // The entry point (the grid's arguments), then the dialog and the report.
  void rRelatorioCONFIG(const ArrayString& SQL, const ArrayString& Params, const ArrayString& Fields,
                        const ArrayString& TablePerField, const ArrayString& GroupFields,
                        const ArrayString& NoTotalFields, const QString& Caption, bool Video);
  void rRelatorioCONFIGsys();

  // The fields never totalled besides the caller's.
  static const QStringList& rSemTOTALfixos();

private:
  void rMontarLISTAs();
  void rColherESCOLHAS();
  void rConfigurar(TRelatorioBASE& Frame, bool Tabular);
  void rExecutar();
  bool IsCANCEL = false;
  bool NotRESET = false;
  TRelatorioBASE* FrameATUAL = nullptr;
};

// The set-up service the search grids call through.
class RelatorioCONFIGservico : public IRelatorioCONFIG {
public:
  void rRelatorioCONFIG(const PedidoRELATORIO& Pedido) override;
  DialogoRELATORIO* rDialogo() override;
};

extern QPointer<TfrmRelatorioCONFIG>& frmRelatorioCONFIG;
// The dialog, made on first use.
TfrmRelatorioCONFIG* rFrmRelatorioCONFIG();
