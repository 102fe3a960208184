/*
 * Builds a titled box around one string grid and sizes both by hand whenever the frame is resized.
 * The accessors here forward to the grid's headers, its auto-save path or the box title, so the
 * frame keeps no copy.
 */
#include "entry/tdigmemosg.h"

#include "core/state.h"

#include <QGroupBox>
#include <QHeaderView>

TDigMEMOsg::TDigMEMOsg(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("DigMEMOsg"));
  GroupBOX = new QGroupBox(this);
  GroupBOX->setObjectName(QStringLiteral("GroupBOX"));
  SG = new TSG(GroupBOX);
  SG->setObjectName(QStringLiteral("SG"));
  SG->horizontalHeader()->setDefaultSectionSize(18);
  SG->verticalHeader()->setDefaultSectionSize(18);
  SG->IsMEMO = true;
  SG->rExibirNUMEROlinha(false);
  resize(240, 120);
}

int TDigMEMOsg::getAlturaLINHA() const { return SG->verticalHeader()->defaultSectionSize(); }
void TDigMEMOsg::setAlturaLINHA(int v) { SG->verticalHeader()->setDefaultSectionSize(v); }
int TDigMEMOsg::getLarguraCOLUNA() const { return SG->horizontalHeader()->defaultSectionSize(); }
void TDigMEMOsg::setLarguraCOLUNA(int v) { SG->horizontalHeader()->setDefaultSectionSize(v); }

void TDigMEMOsg::setAutoSAVE(bool v) {
  // Computed at the moment of the call from the names the window and this frame have then; a later
  // rename leaves the path as it was.
  SG->AutoSAVEpathFILE = v ? DirLOCALsys + window()->objectName() + objectName() + QStringLiteral(".TXT") : QString();
}

QString TDigMEMOsg::getTITULO() const { return GroupBOX->title(); }
void TDigMEMOsg::setTITULO(const QString& v) { GroupBOX->setTitle(v); }

void TDigMEMOsg::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  GroupBOX->setGeometry(0, 0, width(), height());
  const qint32 topo = GroupBOX->fontMetrics().height() + 2;
  // With a font height of 16, topo is 18, and a 240 by 120 frame gives a grid of 228 by 96.
  SG->setGeometry(6, topo, std::max(width() - 12, 1), std::max(height() - topo - 6, 1));
}
