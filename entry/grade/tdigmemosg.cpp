/*
 * Sets up the group box and grid of the line-list editor, switching the grid to memo mode.
 */
#include "entry/grade/tdigmemosg.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>

TDigMEMOsg::TDigMEMOsg(QWidget* Pai) : TDigSGbase(Pai) {
  setObjectName(QStringLiteral("DigMEMOsg"));
  // Must come first: it creates the Caixa and SG used below.
  rCriarGRADE(QStringLiteral("GroupBOX"), QStringLiteral("SG"));
  GroupBOX = Caixa;
  auto* dentro = new QVBoxLayout(Caixa);
  dentro->setContentsMargins(2, 2, 2, 2);
  dentro->addWidget(SG);
  SG->horizontalHeader()->setDefaultSectionSize(18);
  SG->verticalHeader()->setDefaultSectionSize(18);
  SG->IsMEMO = true;
  SG->rExibirNUMEROlinha(false);
  resize(240, 120);
}
