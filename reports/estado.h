#pragma once
// The reports library's own state, one record with its defaults, on the main thread
// only; rUTILliberarESTADO returns it to them (deleting the dialogs it made).
#include <QPointer>
#include <QString>

class TfrmGLOBAL;
class TfrmMenCOPIAsMODELO;

struct EstadoRELATORIOS {
  // The print model and copies dialog, made on first use.
  QPointer<TfrmMenCOPIAsMODELO> frmMenCOPIAsMODELO;
  // The hidden order print host, made on first use.
  QPointer<TfrmGLOBAL> frmGLOBAL;
  // The printer set-up section of the report screen printing now; empty outside one.
  QString TelaIMPRESSAO;
  // The set-up section the choice in InfoPRNsys was last confirmed for.
  QString SecaoESCOLHA;
};
extern EstadoRELATORIOS RelatoriosESTADO;

extern QPointer<TfrmMenCOPIAsMODELO>& frmMenCOPIAsMODELO;
