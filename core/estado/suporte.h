#pragma once
// The support form: a hidden object made once at start-up that holds the shared toolbar
// pictures the edit bars, grids and register forms copy their glyphs from, turns the
// mouse wheel over a data grid into row moves for the whole program, and builds the
// support contact texts of the about box, the login and the connection errors.
//
// rUTILprepararESTADO creates it right after the utility form, together with the
// system-wide state its creation sets, and rUTILliberarESTADO destroys it.
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <array>

class TDataSet;

// The property a data grid sets to true on itself so that the wheel moves its rows.
inline constexpr char PropriedadeGRADEdados[] = "GradeDADOS";

// The support texts.
extern QString SuporteFONEA;
extern QString SuporteFONEB;
extern QString SuporteCELA;
extern QString SuporteCELB;
extern QString SuporteFIRMA;
extern QString SuporteSITE;
extern QString SuporteFONEs;       // the four numbers, one per line (CR LF)
extern QString SuporteFONEsLINHA;  // phone A .. phone B, CR LF, mobile A .. mobile B
extern QString SuporteFIRMAfone;   // company + ", Informações  ligue  " + the phone line
extern QString SuporteFIRMAfones;  // company + ", Informações  ligue" + CR LF + the phone list
extern QString SuporteAUTOR;       // the about text
extern QString SuporteLT;          // "LT" when the texts came from the support file

class TfrmSuporte : public QObject {
  Q_OBJECT
public:
  TfrmSuporte();
  ~TfrmSuporte() override;

  // Creates the one support form (an earlier one is destroyed first): builds the
  // support texts and installs the wheel hook on the application.
  static TfrmSuporte* criar();
  static void destruir();

  // The shared toolbar pictures, from the program's resources ":/suporte/<name>".
  QPixmap iSALVAR, iEXCLUIR, iTopRECORD, iLastRECORD, iCHECK, iNextRECORD, iPriorRECORD, iGRID, iCLEAR, iRepetirREGs,
      iVIDEO, iIMPRIMIR, iConfigPRN, iATUALIZAR, iMENU, iOPEN, iEMAIL, iSaveAS, iPRNcodigoBARRA, iIMPRIMIR2, iENVIAR,
      iEXCLUIR2, iCONSULTAR, iGerarPDF, iVIDEO2, iCORINGA, iFECHAR;
  // The shared glyph lists, filled by whoever builds them.
  QList<QPixmap> imgLISTA20x32, imgLISTA22x32, imgLISTA16x20;
  // A spare table dataset slot (not owned).
  QPointer<TDataSet> bdeTABLEsys;

  // The names of the 27 pictures, in their order.
  static const QStringList& NomesIMAGENs();
  // A picture by its name (a null pixmap for an unknown name).
  QPixmap Imagem(const QString& Nome) const;

  // Builds the support texts: from the built-in defaults when Q is the store's value
  // ValorSUPORTEpadrao or the support file (work folder, the program folder while that
  // is unset, + ValorARQUIVOsuporte) does not exist; otherwise from the keys "FONEA",
  // "FONEB", "CELA", "CELB", "FIRMA", "SITE" of its section ValorSECAOsuporte.
  void rJdfslkjghjnflsgjhl(const QString& Q);

protected:
  // The 27 pictures, in the order of NomesIMAGENs.
  std::array<QPixmap*, 27> imagens();
  // Wheel while a data grid has the focus: one row down (delta 0 or below) or up.
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};

// The support form while the system runs; null before start-up.
extern TfrmSuporte* frmSuporte;

// Shows the about text in the big information box.
void rUTILmostrarAUTOR();
