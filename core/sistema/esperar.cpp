/*
 * Waits by pumping events, so handlers can run before it returns.
 */
#include "core/sistema/esperar.h"

#include "platform/wait.h"

qint32 rUTILesperar(qint32 ms) {
  platform::pumpFor(ms);
  return 0;
}
