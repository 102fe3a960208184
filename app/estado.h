#pragma once
// The application layer's own state, one record with its defaults, on the main thread
// only; rUTILliberarESTADO deletes the data module and the schema form this library made
// and returns the record to its defaults. The code reaches each member by the name
// its subject's header declares (fV1, frmMAIN, RegTTCsys ...) or through the routine that
// gives it (rGanchosSISTEMA, rGanchosEMPRESA, ConectarMAIN).
#include "app/conectar.h"
#include "app/frmmain.h"
#include "app/fv1.h"
#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "app/tft.h"

#include <QHash>
#include <QPointer>

#include <functional>

struct EstadoAPP {
  QPointer<TfV1> fV1;                                 // the data module
  TfT* fT = nullptr;                                  // the schema form
  QPointer<TfrmMAIN> frmMAIN;                         // the main window while the program runs
  QPointer<QWidget> frmSelectEMPRESA;                 // the company-selection form
  bool SelectEMPRESApreparadoSYS = false;             // the menu build prepared the company selection
  ARegTTC RegTTCsys;                                  // the forms' tables-to-controls registry
  QStringList PassosIGNORADOsSYS;                     // the start-up steps skipped for want of a hook
  GanchosSISTEMA GanchosSYS;                          // the start-up's hooks into higher libraries
  GanchosEMPRESA GanchosEMPRESAsys;                   // the menu's hooks into the company selection
  TConectar Conectar;                                 // the connection component of the run
  QHash<QString, std::function<void()>> RotinasMENU;  // the menu routines by name; empty: only the own ones
  qint32 OpcaoEMcurso = -1;                           // the option whose click is running; -1: none
  QPointer<QObject> VigiaJANELAs;                     // marks each window shown with its option
};
extern EstadoAPP AppESTADO;
