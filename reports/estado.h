#pragma once
// The reports library's own state, one record with its defaults, on the main thread
// only; rUTILliberarESTADO returns it to them (deleting the dialogs it made).
#include "core/types.h"

#include <QHash>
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
  // The printer set-up's choice each report screen confirmed last, by its set-up
  // section in upper case (rEscolhaTELA); a screen without one prints every page once.
  QHash<QString, RegInfoPRN> EscolhasTELA;
};
extern EstadoRELATORIOS RelatoriosESTADO;

extern QPointer<TfrmMenCOPIAsMODELO>& frmMenCOPIAsMODELO;

// The choice the report screen of a set-up section confirmed last; nullptr while it has
// none (an empty section has none either).
RegInfoPRN* rEscolhaTELA(const QString& Secao);
