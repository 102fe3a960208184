#pragma once
// Waiting with the program responsive.
#include <QString>

// Runs the event loop until that many milliseconds have passed (one pass over the
// pending events for 0 or a negative value). Always 0.
qint32 rUTILesperar(qint32 ms);
