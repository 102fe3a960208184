/*
 * Keeps the drop-down options of one combo entry, whether they come from a fixed list, from code
 * or from a table column. Every route ends in the combo's rSetListaOPCOES, which takes the whole
 * list. Setting the origin table starts a read only once the system is running, at once or
 * deferred, depending on whether the entry's definition is already there.
 */
#include "entry/combos/tdigcombo.h"

#include "app/fv1.h"
#include "core/estado/deferred.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "entry/logentrada.h"

#include <QLabel>
#include <QPointer>

TDigCOMBO::TDigCOMBO(QWidget* Pai) : TComboBASE(Pai) {
  setObjectName(QStringLiteral("DigCOMBO"));
  CB->setObjectName(QStringLiteral("cbDigCOMBO"));
  CB->CharCase = TCB::ecUpperCase;
  CB->setMaxVisibleItems(QtdDROPdown);
  CB->rAddExecKeyPRESS(TIPOprocedureMETHOD(this, [this] { rKeyPRESS(); }));
  // The call runs later, when the frame may already be gone; the guarded pointer then turns it
  // into nothing.
  QPointer<TDigCOMBO> eu(this);
  rUTILdispararMETODO(TIPOprocedureMETHOD(this, [eu] {
    if (eu) eu->rSetOPCOES();
  }));
}

void TDigCOMBO::rSetOPCOES() { CB->rSetListaOPCOES(ArrayString(CB->ListaOPCOES)); }

void TDigCOMBO::rGetOPCOES() {
  if (CB->TabelaORIGEM.trimmed().isEmpty()) return;
  CB->ListaOPCOES.clear();
  if (!fV1) {
    rServicoAUSENTE("módulo de dados");
    return;
  }
  fV1->rQs(*fV1->QsSYS, rUTILsqlTODOScampos(CB->TabelaORIGEM), VazioSYS);
  ArrayString opcoes;
  TQs* q = fV1->QsSYS;
  // An index outside RICsys gives an empty field name, which skips the loop and leaves the combo
  // with no options.
  const QString campo = CB->NumRIC >= 0 && CB->NumRIC < RICsys.size() ? RICsys[CB->NumRIC].Campo : QString();
  if (q->rIsOpen() && !campo.isEmpty()) {
    try {
      for (q->rFirst(); !q->rEof(); q->rNext()) {
        const QString v = q->rAsString(campo);
        if (rUTILnotEMPTY(v)) opcoes << v;
      }
    } catch (...) {
      // the options keep the rows read so far
      rUTILlogFALHA(lcEntrada, QStringLiteral("listar as opções de ") + CB->TabelaORIGEM);
    }
  }
  CB->rSetListaOPCOES(opcoes);
}

void TDigCOMBO::rAddOPCOES(const ArrayString& OPCOES) {
  // Works on a copy: options A, B plus C are handed over as A, B, C.
  ArrayString todas = CB->ListaOPCOES;
  todas << OPCOES;
  CB->rSetListaOPCOES(todas);
}

void TDigCOMBO::rKeyPRESS() {
  // The emptiness test must come first, as KeyOB[0] needs at least one character.
  if (!KeyOB.isEmpty() && CB->KeyCB == KeyOB[0]) CB->showPopup();
}

void TDigCOMBO::rSetInfoDIGITE(const QString& Value) {
  if (rUTILnotEMPTY(Value))
    rAplicarDEFINICAO(Value, QStringLiteral("dc"), AddNOME);
  else
    CB->rSetInfoDIGITE(Value);
}

void TDigCOMBO::setTabelaORIGEM(const QString& v) {
  CB->rSetTabelaORIGEM(v);
  if (IniciouSYS != SistemaRODANDO) return;
  if (CB->InfoDIGITE.isEmpty()) {
    // The stored form sets the definition afterwards: the options are read once it has.
    QPointer<TDigCOMBO> eu(this);
    rUTILdispararMETODO(TIPOprocedureMETHOD(this, [eu] {
      if (eu) eu->rGetOPCOES();
    }));
  } else {
    // The definition is already set, so the column to read is known.
    rGetOPCOES();
  }
}

void TDigCOMBO::setDROPdownCOUNT(int v) {
  QtdDROPdown = v;
  CB->setMaxVisibleItems(v);
}
