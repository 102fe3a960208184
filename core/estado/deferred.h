#pragma once
// Deferred calls: routines and methods scheduled a number of timer ticks ahead,
// run once each, in order, on the main thread. The hidden utility form owns the
// two timers that run the list.
#include "core/types.h"
#include "platform/ticker.h"

#include <QObject>
#include <QStringList>

class TfrmUTIL : public QObject {
  Q_OBJECT
public:
  TfrmUTIL();
  ~TfrmUTIL() override;

  // Creates the one utility form (the earlier one, if any, is destroyed first).
  static TfrmUTIL* criar();
  static void destruir();

  platform::Ticker TimerUtil;       // 750 ms, on while calls are pending
  platform::Ticker TimerUtilLENTO;  // 20000 ms, on from creation until its first idle tick

  TDateTime HORAiniADT = 0;  // creation time, then the last check of the writer programs
  qint32 Crovath = 0;
  qint32 Ostavin = 0;
  qint32 Tarvosk = 0;
  QStringList ListaFileTMP;  // temporary files met by the main timer
  QStringList ListaRESERVA;  // spare text list of the toolbox
  QStringList ChavePAR;      // the key pair ("GRUPO", "CODIGO")

  void TimerUtilTimer();
  void TimerUtilLENTOTimer();

  // Switches off the print and print set-up buttons ("Print", "PrintSetup") of a
  // report preview.
  static void rDesabilitaQuickREP(QObject* Preview);

private:
  void passar(bool lento);
};

// The utility form while the system runs; null before start-up.
extern TfrmUTIL* frmUTIL;

void rUTILdispararMETODO(const TIPOprocedureMETHOD& metodo);
void rUTILdispararMETODOapos(qint32 N, const TIPOprocedureMETHOD& metodo);
void rUTILdispararPROC(const TipoProcedure& rotina);
void rUTILdispararPROCapos(const TipoProcedure& rotina, qint32 N);

// Names the form of registry entries built inside frames before their form was known.
void rUTILnomearFORMULARIOvazio();
void rUTILnomearFORMULARIOcurto();
// The same as rUTILnomearFORMULARIOvazio, under the name the entry controls know it by.
inline void rUTILpreencherFORMULARIOs() { rUTILnomearFORMULARIOvazio(); }
