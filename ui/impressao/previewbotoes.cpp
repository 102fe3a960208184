/*
 * Disables the actions named Print and PrintSetup at any depth below a preview widget.
 */
#include "core/estado/deferred.h"

#include <QAction>

void TfrmUTIL::rDesabilitaQuickREP(QWidget* Preview) {
  if (!Preview) return;
  for (QAction* a : Preview->findChildren<QAction*>())
    if (a->objectName() == QStringLiteral("Print") || a->objectName() == QStringLiteral("PrintSetup"))
      a->setEnabled(false);
}
