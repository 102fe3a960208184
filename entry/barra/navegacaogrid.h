#pragma once
// What the search grids share around their data grid: the one-row moves of their
// navigation buttons, and the navigation hooks they lend the form's edit bar.
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"

class QToolButton;

// A flat 22-pixel button of a search grid's bar: the support form's picture Imagem, or
// the text Texto where there is no picture.
QToolButton* rBotaoGRADE(QWidget* Pai, const QString& Nome, const QString& Dica, const QString& Imagem,
                         const QString& Texto);

// One row up (down): the page moves when the cursor stands on its first (last) row.
void rLinhaANTERIORdbg(TDBG* DBG);
void rLinhaPROXIMAdbg(TDBG* DBG);

// Points the edit bar's navigation hooks at the grid G (its rRefresh, rMoveTO, rFirst,
// rPrior, rNext, rLast and rGoTO).
template <class G>
void rLigarBARRAgrid(QWidget* Barra, G* Grade) {
  auto* barra = qobject_cast<TEpcaBARRA*>(Barra);
  if (!barra) return;
  barra->RefreshGRID = TIPOprocedureMETHOD(Grade, [Grade] { Grade->rRefresh(); });
  barra->MoveTO_REG = TIPOprocedureMETHODstr(Grade, [Grade](const QString& n) { Grade->rMoveTO(n); });
  barra->GoTO_FIRST = TIPOprocedureMETHOD(Grade, [Grade] { Grade->rFirst(); });
  barra->GoTO_PRIOR = TIPOprocedureMETHOD(Grade, [Grade] { Grade->rPrior(); });
  barra->GoTO_NEXT = TIPOprocedureMETHOD(Grade, [Grade] { Grade->rNext(); });
  barra->GoTO_LAST = TIPOprocedureMETHOD(Grade, [Grade] { Grade->rLast(); });
  barra->GoTO_REG = TIPOprocedureMETHODstr(Grade, [Grade](const QString& n) { Grade->rGoTO(n); });
}
