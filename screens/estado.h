#pragma once
// The start-up forms' own state, one record with its defaults, on the main thread only;
// rUTILliberarESTADO returns it to them (the login and the splash, which it owns alone,
// deleted first). The code reaches each member by the name its form's header declares.
#include "screens/tfrmcopiasys.h"
#include "screens/tfrmlibmp.h"
#include "screens/tfrmsenhasys.h"
#include "screens/tfrmsplash.h"
#include "screens/tfrmtabelasauxs.h"
#include "screens/tfrmzipfiles.h"

#include <QPointer>

struct EstadoTELAS {
  // Each form made on first use with no owner, and shown again after.
  TfrmCopiaSYS* frmCopiaSYS = nullptr;
  TfrmLibMP* frmLibMP = nullptr;
  QPointer<TfrmTabelasAUXs> frmTabelasAUXs;
  TfrmZipFILEs* frmZipFILEs = nullptr;
  QPointer<TfrmSenhaSYS> frmSenhaSYS;
  QPointer<TfrmSplash> frmSplash;
  // Refused log-ins since the last one that passed, and whether a refusal's wait is on.
  qint32 FalhasLOGIN = 0;
  bool EsperaLOGIN = false;
};
extern EstadoTELAS TelasESTADO;
