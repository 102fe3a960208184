#include "entry/ganchos.h"

#include <QDebug>

GanchosENTRADA& rGanchosENTRADA() {
  static GanchosENTRADA ganchos;
  return ganchos;
}

void rGanchoAUSENTE(const char* Gancho) {
  qWarning("Entry control: %s is not installed; the step is skipped", Gancho);
}
