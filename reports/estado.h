#pragma once
// The reports library's own state, one record with its defaults, on the main thread
// only; rUTILliberarESTADO returns it to them (deleting the dialogs it made).
#include <QPointer>

class TfrmGLOBAL;
class TfrmMenCOPIAsMODELO;

struct EstadoRELATORIOS {
  // The print model and copies dialog, made on first use.
  QPointer<TfrmMenCOPIAsMODELO> frmMenCOPIAsMODELO;
  // The hidden order print host, made on first use.
  QPointer<TfrmGLOBAL> frmGLOBAL;
};
extern EstadoRELATORIOS RelatoriosESTADO;

extern QPointer<TfrmMenCOPIAsMODELO>& frmMenCOPIAsMODELO;
