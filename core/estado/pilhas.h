#pragma once
// Named value stacks: a routine saves a setting under an ID and restores it later.
// A push goes on top; a pop takes the topmost entry of that ID (case counts) and
// empties its ID; the stack shrinks only when that entry was the top one, so an
// entry taken from below stays as a hole until it is the top of a later pop.
#include "core/types.h"

void rUTILpushINT(const QString& ID, qint32 Valor);
void rUTILpushSTR(const QString& ID, const QString& Texto);
void rUTILpushBOO(const QString& ID, bool Flag);
// Push and pop under the ID "POPautoNAME"; the pop gives 0 when there is none.
void rUTILpushINTauto(qint32 Valor);
qint32 rUTILpopINTauto();
// The popped value, also stored in Valor; 0 when none (Valor untouched).
qint32 rUTILpopINT(const QString& ID, qint32& Valor);
// The same on the real stack.
double rUTILpopREAL(double& Valor, const QString& ID);
// The popped text into Valor and Resultado; Resultado empty when none (Valor untouched).
void rUTILpopSTR(const QString& ID, QString& Valor, QString& Resultado);
// The popped flag, also stored in Flag; true when none (Flag untouched).
bool rUTILpopBOO(const QString& ID, bool& Flag);
// Pops the ID from every stack into AsString, AsInteger, AsFloat and AsBOO; a field
// whose stack has no entry of that ID keeps its value.
void rUTILpopTUDO(const QString& ID, BasicTIPOs& Valores);
