#pragma once
// TfrmMUSICAs: the music programme of an event order for the DJ ("Manipulando  o
// cadastro  de  MUSICAs"): the kind of celebration, the ceremony moments with their
// songs, the songs per dance style, the music of reception, cocktail, lunch and dinner,
// the DJ and notes for him. Its edit bar saves fMUSICAs with fCerimonia1, fCerimonia2
// and fEstiloMUSICAL, all keyed by the order number; the programme prints as a grouped
// list and goes to the DJ by e-mail.
//
// Two independent instances may live: the menu's (frmMUSICAs, rShowMUSICAs) and one
// docked into a page of another form (rDockMUSICAs), whose owner makes it load an
// order's programme (rCarregarMUSICAs).
#include "core/types.h"
#include "entry/formulario.h"

#include <QPointer>
#include <QWidget>

class QTabWidget;
class TDigite;
class TDigSG;
class TDigHORA;
class TDigPERIODO;
class TDigCOMBO;
class TDigMEMO;
class TComboSELECTmf;
class TEpcaBARRA;
class TEpcaGRID;
class TRelGRUPO;
class TTs;
class TSoftDIGITE;

class TfrmMUSICAs : public QWidget {
  Q_OBJECT
public:
  // The ceremony grids' captions: the religious wedding's or the plain ones.
  void rTitulosCERIMONIAL(bool Religioso);
  explicit TfrmMUSICAs(QWidget* Pai = nullptr);
  ~TfrmMUSICAs() override;
  static FormularioDECLARADO rControles();

  // The dance styles, in their order: the style column's values at creation and its
  // clear values.
  static const QStringList EstilosMUSICAIs;
  // The ceremony grids' usual caption.
  static const QString CerimoniaDISCURSO;

  QTabWidget *pcMUSICAs = nullptr, *pcDADOs = nullptr;
  QWidget *tsPRINCIPAL = nullptr, *tsDADOs = nullptr, *tsPESQUISA = nullptr, *tsPEDIDOs = nullptr,
          *tsCERIMONIA = nullptr, *tsINFORMACOEs = nullptr;
  TEpcaBARRA* EpcaBARRA1 = nullptr;
  TEpcaGRID *egEpcaGRID = nullptr, *egPEDIDO = nullptr;
  TDigite *dPEDIDO = nullptr, *dTEMA = nullptr, *dREFERENCIA = nullptr, *dlLOCALDOEVENTO = nullptr;
  TDigHORA *dhHoraINICIO = nullptr, *dhHoraFIM = nullptr;
  TSoftDIGITE *sdNUM_CLIENTE = nullptr, *sdRaz_SOCIAL = nullptr;
  TDigPERIODO* dpPeriodoEVENTO = nullptr;
  TDigCOMBO* dcSELECAO = nullptr;
  TDigMEMO *dmRECEPCAO = nullptr, *dmCOQUETEL = nullptr, *dmALMOCO = nullptr, *dmJantar = nullptr,
           *dmOBSERVACAO = nullptr;
  TDigSG *dsgCERIMONIAL1 = nullptr, *dsgCERIMONIAL2 = nullptr, *dsgEstiloMUSICAL = nullptr;
  TComboSELECTmf* csmfDJ = nullptr;
  TRelGRUPO* RelGRUPO = nullptr;

  // The selection changed: captions back to the usual one, and the moments of the
  // chosen celebration written into the moment column (songs stay where they are).
  void rSelecaoMUSICAL();
  // After a search: the captions the stored selection asks for; the rows stay.
  void rSetCERIMONIAL();
  // The order typed on the bar has no programme yet: an empty programme for it, with the
  // order's event filled in as choosing the order from its list does. False (nothing
  // changed) when no order has that number.
  bool rProgramacaoNOVA();
  // Builds the printout of the programme on screen; false when there is no stored
  // programme for the order or the build failed.
  bool rProcessamento();
  void rImpressora();
  void rVideo();
  // Exports the printout into the program folder's "EMAILs" and opens the e-mail form
  // (not modal) addressed to the DJ, with the picture and the PDF attached.
  void rEnviarEMAIL();

  // The ceremony grids' captions.
  QString rTituloCERIMONIAL1() const;
  QString rTituloCERIMONIAL2() const;
  // The DJ's e-mail: the first non-empty line of the staff row whose number leads the
  // DJ value ("12 · JOÃO" → 12); empty when none.
  static QString rEmailDJ(const QString& DJ);

  ArrayString CONTEUDOs;    // the moments last written into the moment column
  bool Carregando = false;  // the bar is loading a record: the selection writes nothing

protected:
  void resizeEvent(QResizeEvent* Evento) override;
  // Closing with typing not saved asks first (rFecharFORMULARIO).
  void closeEvent(QCloseEvent* Evento) override;

private:
  TTs* Trabalho = nullptr;  // the printout's work table, kept between runs
  QString SelecaoANTES;     // the selection as it was when the combo was entered or loaded
  void rPreencherESTILOs();
};

// The menu's instance, made on first use and kept.
extern QPointer<TfrmMUSICAs>& frmMUSICAs;

// Creates the form into Instancia (nothing when it is already set): placed in the work
// area, the style column filled, the bar's hooks bound.
void rCriarMUSICAs(QPointer<TfrmMUSICAs>& Instancia);
// The menu entry "MUSICAs": the menu's instance, undocked, shown and focused.
void rShowMUSICAs();
// Docks Instancia (made when unset) into Pagina, filling the whole page, and shows it.
void rDockMUSICAs(QPointer<TfrmMUSICAs>& Instancia, QWidget* Pagina);
// Clears the form, then makes its bar load the programme of the order; false (the form
// left clear) when no programme is stored for it.
bool rCarregarMUSICAs(TfrmMUSICAs* Form, const QString& PEDIDO);
