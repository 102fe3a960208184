#pragma once
// TfrmOrcaEVENTO: the event quote form ("Manipulando  cadastro  de  orçamentos"). Its
// edit bar saves the quote in fOrca with its items (fIOrca), instalments (fOrcaREC),
// supplier rows (fFornePRorca) and event address (fEndORCA), all keyed by the quote
// number. The form adds its own rules to the bar: the client restriction, the event
// dates, the rental stock check, the minimum unit price with the supervisor's
// authorisation (F5 in the item grid), and three actions on the whole quote: a lettered
// copy ("120-A"), denial and approval into an order.
#include "business/documentos/tfrmdocumentoevento.h"
#include "core/types.h"

#include <QPointer>

#include <memory>

class QPushButton;
class TComboSELECTmf;
class TDigDATA;
class TDigITENsNEW;
class TDigRECEBERpagar;
class TEpcaGRID;
class TSNsmall;
class TSoftDIGITE;
class TImprimirDOCUMENTO;

class TfrmOrcaEVENTO : public TfrmDocumentoEVENTO {
  Q_OBJECT
public:
  explicit TfrmOrcaEVENTO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dOrcamento = nullptr, *dOBSERVACAO = nullptr;
  // The emission date (the working date when left empty).
  TDigDATA* ddEmissao = nullptr;
  TSoftDIGITE* sdRaz_SOCIAL = nullptr;
  // Seller and management (from the sellers' register) and the agency with its extra
  // commission (from the agencies' register); each keeps the chosen row's number, " · " and
  // the rest of the row. The agency's number, hidden, follows the agency chosen.
  TComboSELECTmf *csmfVENDEDOR = nullptr, *csmfGERENCIA = nullptr, *csmfNOME_DA_AGENCIA = nullptr,
                 *csmfCOMISSAOEXTRA = nullptr;
  TSoftDIGITE* sdNUM_AGENCIA = nullptr;
  TSNsmall *snNEGADO = nullptr, *snGEROU_OUTRO_DOC = nullptr;
  QPushButton *sbSaveAS = nullptr, *sbNEGADO = nullptr, *sbAprovarORCAMENTO = nullptr;
  QWidget *tsPAGAMENTOs = nullptr, *tsCLIENTE = nullptr, *tsPEDIDOs = nullptr;
  // The orders a new quote may be copied from.
  TEpcaGRID* egPEDIDOs = nullptr;
  QPushButton* spGetCLIENTE = nullptr;
  TDigITENsNEW* difPRODUTOs = nullptr;
  TDigRECEBERpagar* dprRECEBER = nullptr;

  bool GetPRECOsenha = false;  // the price authorisation is on
  // The agency whose terms could not be read when it was chosen (empty: none); the quote
  // is not saved until it is chosen again and read.
  QString AgenciaNAOlida;

  // ---- the bar's hooks
  void rEnterSAVE() override;
  void rSAVE() override;
  void rExitSAVE() override;
  void rExitPESQUISA() override;
  void rClear() override;
  // ---- rules
  // The agency's surcharge and discount into the item grid, and its clients as the list
  // of client names (agency 0 when the number is empty).
  void rGetCLIENTEsAGENCIA(const QString& NUM_AGENCIA);
  // A new quote made of the order chosen in egPEDIDOs: its header, items, instalments and
  // address, under a new quote number; its supplier rows go into the quote's when it is
  // saved (the form has no grid of its own for them).
  void rCopiarPEDIDO();
  // The order whose copy the form shows (empty: none), and the save's step that copies
  // its supplier rows into the quote's, inside the save's write scope.
  QString PedidoCOPIADO;
  bool rGravarFORNECEDOREsDOpedido();
  // The quote a lettered copy is made of ("Salvar como"), by its number and universal
  // key, while the copy's save runs: every row that hangs on it and that the screen does
  // not write (its supplier rows, drivers, crews) is copied under the copy's number in the
  // save's write scope.
  QString CopiaDE, UniversalCOPIADO;
  bool rCopiarPENDENTEsDAcopia();
  // Checks rental stock for every filled row; false (and ERRO) when a product is short.
  bool rVerESTOQUE() override;
  // The minimum price holds only while the company asks for the authorisation; a row set
  // back to its minimum loses its discount.
  bool rEstoquePRECO(qint32 Linha = -1) override;
  // ---- the client page: the client register docked into it (unless it is open as a
  // window of its own with typing not saved), and the copy of the quote's client details
  // into that register
  void rDockCLIENTE();
  void spGetCLIENTEClick();
  // ---- actions on the whole quote
  void sbSaveASClick();
  void sbNEGADOClick();
  void sbAprovarORCAMENTOClick();
  // The first free lettered copy of the quote number ("120-A" ... "120-Y"), or the
  // digits alone when all are taken.
  static QString rNumeroCOPIA(const QString& Orcamento);

protected:
  void rAoATIVAR() override;

private:
  void rConfigurarEMPRESA();
  // The agency chosen in its combo gives its number to sdNUM_AGENCIA.
  void rAgenciaESCOLHIDA();
  // What the form shows of the quote (the user who saved it left out), and what it
  // showed when the quote was last loaded or saved (empty when not stored).
  QStringList rRetrato() const;
  QStringList RetratoSALVO;
  bool EmSAVEas = false;

public:
  // ---- printing and e-mail of the quote (tfrmorcaeventoimprimir.cpp)
  QPushButton* sbEnviarEMAIL = nullptr;
  std::shared_ptr<TImprimirDOCUMENTO> Impressao;
  // Whether the prepared quote shows prices.
  bool& ImprimirVALOR();
  void rLigarIMPRESSAO();
  void rVideo();
  void rImpressora();
  void rEnviarEMAIL();
  void rSelectORCA();
  void sbEnviarEMAILClick();
  // The item grid's and the payment frame's settings on a quote, which the order forms
  // start from.
  static PropriedadesCONTROLE rConfiguracaoITENs();
  static PropriedadesCONTROLE rConfiguracaoPARCELAs();
};

extern QPointer<TfrmOrcaEVENTO>& frmOrcaEVENTO;
void rShowOrcaEVENTO();
