#include "core/estado/deferred.h"

#include "core/estado/eventosusuario.h"
#include "core/estado/janelas.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"

#include <QAction>

TfrmUTIL* frmUTIL = nullptr;

TfrmUTIL::TfrmUTIL()
    : TimerUtil(
          750, [this] { TimerUtilTimer(); }, this),
      TimerUtilLENTO(
          20000, [this] { TimerUtilLENTOTimer(); }, this) {
  setObjectName(QStringLiteral("frmUTIL"));
  ListaAUXsys.clear();
  ArquivosTXTsys.clear();
  DisparoMETODOs.clear();
  HORAiniADT = dtNow();
  ChavePAR = {QStringLiteral("GRUPO"), QStringLiteral("CODIGO")};
  PilhaINTEIROsys.clear();
  PilhaREALsys.clear();
  PilhaTEXTOsys.clear();
  PilhaFLAGsys.clear();
  FormMAINsys = nullptr;
  TimerUtil.setEnabled(false);
  TimerUtilLENTO.setEnabled(true);
}

TfrmUTIL::~TfrmUTIL() {
  if (frmUTIL == this) frmUTIL = nullptr;
}

TfrmUTIL* TfrmUTIL::criar() {
  destruir();
  frmUTIL = new TfrmUTIL();
  return frmUTIL;
}

void TfrmUTIL::destruir() {
  delete frmUTIL;
  frmUTIL = nullptr;
}

void TfrmUTIL::rDesabilitaQuickREP(QObject* Preview) {
  if (!Preview) return;
  for (QAction* a : Preview->findChildren<QAction*>())
    if (a->objectName() == QStringLiteral("Print") || a->objectName() == QStringLiteral("PrintSetup"))
      a->setEnabled(false);
}

void TfrmUTIL::TimerUtilTimer() { passar(false); }
void TfrmUTIL::TimerUtilLENTOTimer() { passar(true); }

void TfrmUTIL::passar(bool lento) {
  // A called routine may shrink or empty the list (a screen that resets everything
  // while it is built): every step re-reads the current size.
  const qsizetype n = DisparoMETODOs.size();
  for (qsizetype i = 0; i < n && i < DisparoMETODOs.size(); ++i) {
    RegDisparoMetodos& e = DisparoMETODOs[i];
    if (e.LENTO != lento || e.JaDisparou) continue;
    if (e.QInterrupcao >= 1) {
      --e.QInterrupcao;
      continue;
    }
    e.JaDisparou = true;
    // Copy first: the call may append to the list and move its entries.
    if (e.rDispararTPM) {
      const TIPOprocedureMETHOD m = e.rDispararTPM;
      m();
    } else if (e.rDispararTP) {
      const TipoProcedure p = e.rDispararTP;
      p();
    }
  }
  for (const RegDisparoMetodos& e : std::as_const(DisparoMETODOs))
    if (!e.JaDisparou) return;
  (lento ? TimerUtilLENTO : TimerUtil).setEnabled(false);
  DisparoMETODOs.clear();
}

namespace {

void agendar(RegDisparoMetodos e) {
  // What a user's event leaves to run later is still a user's action: it runs as one of
  // its own (its owner stays the same).
  if (!EventoUSUARIO::Abertos().isEmpty()) {
    if (e.rDispararTPM) {
      e.rDispararTPM = TIPOprocedureMETHOD(e.rDispararTPM.owner(), [m = e.rDispararTPM] {
        const EventoUSUARIO acao;
        m();
      });
    } else if (e.rDispararTP) {
      e.rDispararTP = TipoProcedure(e.rDispararTP.owner(), [p = e.rDispararTP] {
        const EventoUSUARIO acao;
        p();
      });
    }
  }
  DisparoMETODOs.append(std::move(e));
  if (frmUTIL && !frmUTIL->TimerUtil.isEnabled()) frmUTIL->TimerUtil.setEnabled(true);
}

// The name of the form that holds the control: the top of its parent chain.
QString formularioDE(QObject* w) {
  QObject* top = w ? rUTILjanelaDE(w) : nullptr;
  if (top && top != w) return top->objectName();
  return FormATUALsys ? FormATUALsys->objectName() : QString();
}

void nomear(int minimo) {
  for (qsizetype i = RICsys.size() - 1; i >= 0; --i) {
    RegInfoControls& r = RICsys[i];
    if (r.Formulario.size() < minimo && r.Frame) r.Formulario = formularioDE(r.Frame.data());
  }
}

}  // namespace

void rUTILdispararMETODO(const TIPOprocedureMETHOD& metodo) {
  RegDisparoMetodos e;
  e.rDispararTPM = metodo;
  agendar(std::move(e));
}

void rUTILdispararMETODOapos(qint32 N, const TIPOprocedureMETHOD& metodo) {
  RegDisparoMetodos e;
  e.rDispararTPM = metodo;
  e.QInterrupcao = N;
  agendar(std::move(e));
}

void rUTILdispararPROC(const TipoProcedure& rotina) {
  RegDisparoMetodos e;
  e.rDispararTP = rotina;
  agendar(std::move(e));
}

void rUTILdispararPROCapos(const TipoProcedure& rotina, qint32 N) {
  RegDisparoMetodos e;
  e.rDispararTP = rotina;
  e.QInterrupcao = N;
  agendar(std::move(e));
}

void rUTILnomearFORMULARIOvazio() { nomear(1); }
void rUTILnomearFORMULARIOcurto() { nomear(3); }
