#pragma once
// TDigRECEBERpagar: the payment terms frame of the quote and order forms. A payment
// term ("28, 35, 42, D.D"), a payment form and a start date above a grid of
// instalments (days, due date, value), beside a panel of the document totals (tax
// rate, tax total, grand total). A term gives one instalment per number of days, each
// due date follows the start date, the document total is split over the instalments
// to the cent, typed values are checked against the total while the host saves, and
// the instalments are numbered with the document number ("57-1", "57-2" ...).
//
// The grid and the entry controls are registered under the host form, so the host's
// edit bar loads, clears and saves them with the document. "Salvar  a  lista" rewrites
// the stored instalments of the shown document in place, all of them or none.
//
// The properties are declared in the order the builder applies them: the grid's tables
// after its columns, which register it.
//
// The term and form lists come from PrazoPAGs.INI and FormaPAGs.INI in the work folder
// (when present) ahead of the built-in ones. The sub-items of an instalment (cheques,
// cash ...) are kept by TfrmSubPAGARreceber, docked into pSUBcontas on demand.
#include "core/types.h"
#include "entry/formulario.h"
#include "entry/grade/tdigsg.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QToolButton;
class TDigDATA;
class TDigite;
class TME;
class TSIMouNAOnew;
class TSoftDIGITE;
class TfrmSubPAGARreceber;

class TDigRECEBERpagar : public TDigSGbase {
  Q_OBJECT
public:
  // Where the payment-form lookup stands.
  enum TEFP { NaoEXIBIR = 0, ExibirTOP = 1, ExibirBOTTOM = 2 };
  Q_ENUM(TEFP)

private:
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool AutoSAVE READ getAutoSAVE WRITE setAutoSAVE)
  Q_PROPERTY(int AlturaLINHA READ getAlturaLINHA WRITE setAlturaLINHA)
  Q_PROPERTY(int LarguraCOLUNA READ getLarguraCOLUNA WRITE setLarguraCOLUNA)
  Q_PROPERTY(QString CAMPOcalculaDIAS MEMBER CalculaDIAScampo)
  Q_PROPERTY(QString COLUNAsNAOduplicar MEMBER COLUNAsNAOrepetir)
  Q_PROPERTY(QStringList CamposCALCULADOS READ getCamposCALCULADOS WRITE setCamposCALCULADOS)
  Q_PROPERTY(QString CamposTOTALIZAR READ getCamposTOTALIZAR WRITE setCamposTOTALIZAR)
  Q_PROPERTY(QString CamposREPETIRconteudo READ getCamposREPETIRconteudo WRITE setCamposREPETIRconteudo)
  Q_PROPERTY(QStringList ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool ExibirNUMEROlinha READ getExibirNUMEROlinha WRITE setExibirNUMEROlinha)
  Q_PROPERTY(bool ExibirTITULOcoluna READ getExibirTITULOcoluna WRITE setExibirTITULOcoluna)
  Q_PROPERTY(QString OcultarCAMPOs READ getOcultarCAMPOs WRITE setOcultarCAMPOs)
  Q_PROPERTY(QFont SGFont READ getSGFont WRITE setSGFont)
  Q_PROPERTY(QStringList InfoDIGITEcols READ getInfoDIGITEcols WRITE setInfoDIGITEcols)
  Q_PROPERTY(QString TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(int QuantidadeLINHAS READ getQuantidadeLINHAS WRITE setQuantidadeLINHAS)
  Q_PROPERTY(bool DigitarPARCELAs READ getDigitarPARCELAs WRITE setDigitarPARCELAs)
  Q_PROPERTY(TEFP ExibirFORMA_DE_PAGAMENTO READ getExibirFORMA WRITE setExibirFORMA)
  Q_PROPERTY(bool ExibirOPCOES READ getExibirOPCOES WRITE setExibirOPCOES)
  Q_PROPERTY(bool ExibirTOTAL READ getExibirTOTAL WRITE setExibirTOTAL)
  Q_PROPERTY(bool ExibirTOTAL2 READ getExibirTOTAL2 WRITE setExibirTOTAL2)
  Q_PROPERTY(bool ExibirDESCONTOapenas READ getExibirDESCONTOapenas WRITE setExibirDESCONTOapenas)
  Q_PROPERTY(bool EditarTOTAL READ getEditarTOTAL WRITE setEditarTOTAL)
  Q_PROPERTY(bool ISS READ getISS WRITE setISS)
  Q_PROPERTY(bool NotaIMPORTACAO READ getNotaIMPORTACAO WRITE setNotaIMPORTACAO)
  Q_PROPERTY(int QUANTIDADEsubITENs MEMBER QTDsubITENs)
  Q_PROPERTY(bool SGsmall MEMBER SMALLsg)
  Q_PROPERTY(QString somarCAMPOsTOTAL MEMBER somaCAMPOsTOTAL)
  Q_PROPERTY(QString somarCAMPOsISS MEMBER somaCAMPOsISS)
  Q_PROPERTY(QString TABELAsubITENs READ getTABELAsubITENs WRITE rSetTABLEsubITENs)
  Q_PROPERTY(QString CHAVEsubITENs MEMBER subITENsCHAVEs)

public:
  explicit TDigRECEBERpagar(QWidget* AOwner = nullptr);
  ~TDigRECEBERpagar() override;
  static FormularioDECLARADO rControles();

  // ---- parts
  QFrame* pPrazoPAGAMENTO = nullptr;
  TSoftDIGITE *sdPRAZO_DE_PAGAMENTO = nullptr, *sdFORMA_DE_PAGAMENTO = nullptr;
  TDigDATA* ddApartirDE = nullptr;
  QToolButton *sbCLEAR = nullptr, *sbCALCULAR = nullptr, *sbSAVE = nullptr, *sbSubPAGARreceber = nullptr;
  QFrame* pMEIO = nullptr;  // the grid's row: sub-items, grid, totals panels
  QFrame* pSUBcontas = nullptr;
  TSG* sgPAGARreceber = nullptr;
  QFrame* pVALOREs3 = nullptr;
  TDigite *dDescontoPdois = nullptr, *dBASE_ICMS_SUBSdois = nullptr, *dTOTAL_DO_ICMS_SUBSdois = nullptr,
          *dOUTRAs_DESPESAsdois = nullptr, *dDESCONTOdois = nullptr;
  QFrame* pVALOREs4 = nullptr;
  TDigite *dDESCONTOtres = nullptr, *dDescontoPtres = nullptr;
  QFrame* pDigitarVALOREs = nullptr;
  QCheckBox* snsDigitarVALORes = nullptr;
  QLabel* lPARCELAs = nullptr;
  QFrame* pVALOREs = nullptr;
  TDigite *dALIQ_ISS = nullptr, *dTOTAL_DO_ISS = nullptr, *dTOTAL_DA_NOTA = nullptr, *dTOTAL_DO_IPI = nullptr,
          *dTOTAL_DO_ICMS = nullptr, *dBASE_ICMS = nullptr, *dTOTAL_DO_ICMS_SUBS = nullptr, *dBASE_ICMS_SUBS = nullptr;
  QFrame* pVALOREs2 = nullptr;
  TDigite *dTotalIMPOSTOimportaII = nullptr, *dTOTALdespesaADUANEIRA = nullptr;
  QFrame* pFormaPAGAMENTO = nullptr;
  QFrame* pOPCOESpagREC = nullptr;
  TSIMouNAOnew* snDigitarVALORes = nullptr;

  // ---- public state
  qint32 NumTDI = -1;  // the host form's entry of the document-totals list
  qint32 PosDIAS = -1, PosVALOR = -1, PosVENCIMENTO = -1, PosPARCELA = -1, PosVALORparcela = -1;
  QPointer<TME> OnPARCELA;  // its text numbers the instalments after every calculation
  std::function<void(TDigRECEBERpagar*)> CalcularCLICK;
  TIPOprocedureMETHOD CALCULARmCLICK;
  // Run by "Salvar  a  lista" once the rows are paired with the stored instalments and
  // before anything is written: false writes nothing (the check has told why).
  std::function<bool()> ConferirLISTA;
  bool SomaFRETE = false;
  bool SMALLsg = true;
  ArrayInteger RICsomaCAMPOs, RICsomaISS;
  QPointer<TfrmSubPAGARreceber> SubPAGreceber;
  ArrayString DIAsFromTABLE;
  QStringList ListaPRAZOs, ListaFORMAs;  // the two lookups' lines

  // ---- operations
  void rCAMPOsCALCULADOs();
  // The rules of that calculation outside the frame. The tax at the rate on the base and
  // the grand total (the total and the tax), each to the cent.
  struct ImpostoGERAL {
    double Imposto = 0, Geral = 0;
  };
  static ImpostoGERAL rImpostoGERAL(double Total, double Base, double Aliquota);
  // The values the instalments of a total take, in their order (Dias: the days of each):
  // on a term "A VISTA", with none, or with one on the start date, one value, the grand
  // total (the total while that is 0); otherwise the total shared to the cent over them,
  // the odd cents on the last.
  static ArrayReal rValoresPARCELAs(double Total, double Geral, const ArrayString& Dias, bool AVISTA, qint32 Decimais);
  // Whether those are one value of the grand total.
  static bool rPagamentoUNICO(const ArrayString& Dias, bool AVISTA);
  void rPARCELAs(const QString& NUM_NOTA, bool IsNUMERICO);
  void rCALCULAR();
  void rSetFORMA();
  void rSetFORMAsemFOCUS();
  void rClickFORMA(const QString& Prazo);
  void rNewFORMA();
  void rClearCOLsLOCAL();
  void rClearLOCAL();
  void rDIAsFromTABLE();
  void rSubPAGreceber(bool OnOFF);
  void rSetSUBpagarRECEBER();
  void rSetTABLEsubITENs(const QString& Value);
  QString getTABELAsubITENs() const { return TABLEsubITENs; }

  // ---- events
  void sbCALCULARClick();
  void sbCLEARClick();
  void sbSAVEClick();
  void sbSubPAGARreceberClick();
  void pPrazoPAGAMENTOResize();
  void ddApartirDEExit();
  // Whether "A partir de" holds a date or nothing (not a text its entry refuses).
  bool rInicioLEGIVEL() const;

  // ---- accessors of the published properties
  bool getDigitarPARCELAs() const { return PODEdigitarPARCELAs; }
  void setDigitarPARCELAs(bool v);
  TEFP getExibirFORMA() const { return ExibirFP; }
  void setExibirFORMA(TEFP v);
  bool getExibirOPCOES() const { return ExibirOPCs; }
  void setExibirOPCOES(bool v);
  bool getExibirTOTAL() const;
  void setExibirTOTAL(bool v);
  bool getExibirTOTAL2() const;
  void setExibirTOTAL2(bool v);
  bool getExibirDESCONTOapenas() const { return ExibirDESCONTO; }
  void setExibirDESCONTOapenas(bool v);
  bool getEditarTOTAL() const { return PODEeditarTOTAL; }
  void setEditarTOTAL(bool v);
  bool getISS() const { return ImpostoISS; }
  void setISS(bool v);
  bool getNotaIMPORTACAO() const { return VerIMPORTACAO; }
  void setNotaIMPORTACAO(bool v);
  QString getCamposREPETIRconteudo() const { return SG->CamposREPETIRconteudo; }
  void setCamposREPETIRconteudo(const QString& v) { SG->CamposREPETIRconteudo = v; }

protected:
  void resizeEvent(QResizeEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  RegTOTAL_DOS_ITENS* rTOTAL();
  QString rFORMULARIO() const;
  // The mask edit of the host form's entry of that field; null when absent.
  TME* rControleDOcampo(const QString& Campo) const;
  double rValorDE(TME* Controle) const;
  QString rPrazoTEXTO() const;
  // The term is one the frame reads: empty, a line of the term list, or whole days
  // separated by commas (the last piece may be "D.D").
  bool rPrazoLEGIVEL() const;
  // The term edit's exit: a term that cannot be read is refused.
  void rExitPRAZO();
  bool rDigitandoVALORES() const;
  void rLerLISTAs();
  void rSetValorLINHA(qint32 Linha, double Valor);
  void rMostrarSEGUNDOs(qint32 Marca);
  void rEscreverDIAS(const ArrayString& Dias);
  void rCriarSUB();
  void rSincronizarDIGITAR();

  bool IsRESIZE = false, PODEeditarTOTAL = false, ImpostoISS = false, VerIMPORTACAO = false;
  bool PODEdigitarPARCELAs = false, ExibirOPCs = false, ExibirDESCONTO = false;
  bool InPROCEDURE = false, InEXECpagarRECEBER = false;
  qint32 QTDsubITENs = 0;
  QString TABLEsubITENs, subITENsCHAVEs;
  QPointer<TME> EmissaoRIC, FreteRIC;
  QString CalculaDIAScampo = QStringLiteral("EMISSAO");
  QString COLUNAsNAOrepetir;
  QString somaCAMPOsTOTAL, somaCAMPOsISS;
  TEFP ExibirFP = ExibirTOP;
  bool SubABERTO = false;
  QString PrazoRECUSADO;  // the unreadable term last refused
};
