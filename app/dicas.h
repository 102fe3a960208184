#pragma once
// How long a hint (a control's tool tip) stays on screen. The start-up sets it for the
// whole program; every hint shown for a control's own tip then hides after that time,
// however long its text.
#include <QtGlobal>

// Sets the pause, in milliseconds, and takes over the showing of hints (once).
void rUTILpausaDICAS(qint32 Milissegundos);
// The pause in force; 0 before the start-up set one.
qint32 rUTILpausaDICAS();
