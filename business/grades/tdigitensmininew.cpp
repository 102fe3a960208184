/*
 * Puts an editable grid and a searchable pick list on the two tabs of one frame and passes the
 * frame's properties on to whichever of the two holds the setting. The constructor builds both and
 * links them through setDigiteSG, so that a record picked on the second tab ends up in the grid on
 * the first. A few setters do more than forward: the columns tie the grid's RICsys entry to this
 * frame, and either source table makes a pick list without columns borrow the grid's. The grid
 * should therefore have its columns before the tables are set.
 */
#include "business/grades/tdigitensmininew.h"

#include "core/estado/state.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagridmini.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QVBoxLayout>

TDigITENSminiNEW::TDigITENSminiNEW(QWidget* AOwner) : QFrame(AOwner) {
  spcSoftPAGEcontrol = new QTabWidget(this);
  spcSoftPAGEcontrol->setObjectName(QStringLiteral("spcSoftPAGEcontrol"));
  spcSoftPAGEcontrol->setTabPosition(QTabWidget::South);
  // The pages start without a parent; addTab hands them to the tab widget, which then owns and
  // deletes them.
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  // The order of these two calls fixes the tab indexes: the caption accessors for the pick list
  // use index 1.
  spcSoftPAGEcontrol->addTab(TabSheet1, QString());
  spcSoftPAGEcontrol->addTab(TabSheet2, QStringLiteral("Pesquisa"));
  GroupBOXdsg = new QGroupBox(TabSheet1);
  GroupBOXdsg->setObjectName(QStringLiteral("GroupBOXdsg"));
  sgDigSG = new TSG(GroupBOXdsg);
  sgDigSG->setObjectName(QStringLiteral("sgDigSG"));
  egmDigITENS = new TEpcaGRIDmini(TabSheet2);
  egmDigITENS->setObjectName(QStringLiteral("egmDigITENS"));
  egmDigITENS->SelecionarREGISTRO = true;
  // A record chosen in the pick list goes into the grid's next empty row.
  egmDigITENS->setDigiteSG(sgDigSG);
  // SG is a second name for the same grid, not another one. The accessors below reach the grid
  // through it, so it must be set before a property is read or written.
  SG = sgDigSG;

  // One layout per level (frame, page, group box) makes the grid and the list follow the size of
  // the frame.
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(spcSoftPAGEcontrol);
  auto* l1 = new QVBoxLayout(TabSheet1);
  l1->setContentsMargins(1, 1, 1, 1);
  l1->addWidget(GroupBOXdsg);
  auto* lg = new QVBoxLayout(GroupBOXdsg);
  lg->setContentsMargins(2, 2, 2, 2);
  lg->addWidget(sgDigSG);
  auto* l2 = new QVBoxLayout(TabSheet2);
  l2->setContentsMargins(1, 1, 1, 1);
  l2->addWidget(egmDigITENS);
}

bool TDigITENSminiNEW::getAutoALINHAMENTO() const { return SG->AutoALINHAMENTO; }
void TDigITENSminiNEW::setAutoALINHAMENTO(bool v) { SG->AutoALINHAMENTO = v; }
bool TDigITENSminiNEW::getAutoPOSICAO() const { return SG->AutoPOSICAO; }
void TDigITENSminiNEW::setAutoPOSICAO(bool v) { SG->AutoPOSICAO = v; }
// The row height is kept in the grid's vertical header and read back from it, so the frame has no
// copy that could differ. The column width below works likewise with the horizontal header.
int TDigITENSminiNEW::getAlturaLINHA() const { return SG->verticalHeader()->defaultSectionSize(); }
void TDigITENSminiNEW::setAlturaLINHA(int v) { SG->verticalHeader()->setDefaultSectionSize(v); }
QStringList TDigITENSminiNEW::getCamposCALCULADOS() const { return SG->CamposCALCULADOS; }
void TDigITENSminiNEW::setCamposCALCULADOS(const QStringList& v) { SG->CamposCALCULADOS = v; }
QString TDigITENSminiNEW::getCamposTOTALIZAR() const { return SG->CamposTOTALIZAR; }
void TDigITENSminiNEW::setCamposTOTALIZAR(const QString& v) { SG->CamposTOTALIZAR = v; }
QStringList TDigITENSminiNEW::getClearVALUE() const { return SG->ClearVALUE; }
void TDigITENSminiNEW::setClearVALUE(const QStringList& v) { SG->ClearVALUE = v; }
QStringList TDigITENSminiNEW::getClearVALUEporCAMPO() const { return SG->ClearVALUEporCAMPO; }
void TDigITENSminiNEW::setClearVALUEporCAMPO(const QStringList& v) { SG->ClearVALUEporCAMPO = v; }
QStringList TDigITENSminiNEW::getEmptyVALUEporCAMPO() const { return SG->EmptyVALUEporCAMPO; }
void TDigITENSminiNEW::setEmptyVALUEporCAMPO(const QStringList& v) { SG->EmptyVALUEporCAMPO = v; }
bool TDigITENSminiNEW::getEmptyIsZERO() const { return SG->EmptyIsZERO; }
void TDigITENSminiNEW::setEmptyIsZERO(bool v) { SG->EmptyIsZERO = v; }
bool TDigITENSminiNEW::getExibirNUMEROlinha() const { return SG->exibirNUMEROlinha; }
void TDigITENSminiNEW::setExibirNUMEROlinha(bool v) { SG->rExibirNUMEROlinha(v); }
bool TDigITENSminiNEW::getExibirTITULOcoluna() const { return SG->exibirTITULOcoluna; }
void TDigITENSminiNEW::setExibirTITULOcoluna(bool v) { SG->rExibirTITULOcoluna(v); }
int TDigITENSminiNEW::getLarguraCOLUNA() const { return SG->horizontalHeader()->defaultSectionSize(); }
void TDigITENSminiNEW::setLarguraCOLUNA(int v) { SG->horizontalHeader()->setDefaultSectionSize(v); }
bool TDigITENSminiNEW::getNot_EMPTY() const { return SG->Not_EMPTY; }
void TDigITENSminiNEW::setNot_EMPTY(bool v) { SG->Not_EMPTY = v; }
int TDigITENSminiNEW::getQuantidadeLINHAS() const { return SG->QuantidadeLINHAS; }
void TDigITENSminiNEW::setQuantidadeLINHAS(int v) { SG->rSetQuantidadeLINHAS(v); }
QFont TDigITENSminiNEW::getSGFont() const { return SG->font(); }
void TDigITENSminiNEW::setSGFont(const QFont& v) { SG->setFont(v); }
QStringList TDigITENSminiNEW::getInfoDIGITEcols() const { return SG->InfoDIGITEcols; }
void TDigITENSminiNEW::setInfoDIGITEcols(const QStringList& v) {
  // NumRIC is looked at after the columns are set, and only a number inside RICsys is used: with 5
  // entries, 0 to 4 pass, while -1 or 5 leave the entries untouched.
  SG->rSetInfoDIGITEcols(v);
  // The edit bars and the navigation reach the grid through its frame.
  if (SG->NumRIC >= 0 && SG->NumRIC < RICsys.size()) RICsys[SG->NumRIC].Frame = this;
}
// The switch is not stored: it is on exactly while the grid has a file path. The path is worked
// out when true is set, so the frame needs its name and its form by then; a later renaming does
// not change the path already kept.
bool TDigITENSminiNEW::getAutoSAVE() const { return !SG->AutoSAVEpathFILE.isEmpty(); }
void TDigITENSminiNEW::setAutoSAVE(bool v) { SG->AutoSAVEpathFILE = v ? rCaminhoAutoSAVE(this) : QString(); }
QString TDigITENSminiNEW::getTabelaDESTINO() const { return SG->TabelaDESTINO; }
void TDigITENSminiNEW::setTabelaDESTINO(const QString& v) { SG->rSetTabelaDESTINO(v); }
QString TDigITENSminiNEW::getTabelaORIGEM() const { return SG->TabelaORIGEM; }
// The grid gets its source first, then the column default is applied to the pick list.
void TDigITENSminiNEW::setTabelaORIGEM(const QString& v) {
  SG->rSetTabelaORIGEM(v);
  colunasPADRAO();
}
QStringList TDigITENSminiNEW::getCAMPOsGRID() const { return egmDigITENS->getCAMPOS(); }
void TDigITENSminiNEW::setCAMPOsGRID(const QStringList& v) { egmDigITENS->setCAMPOS(v); }
quint32 TDigITENSminiNEW::getBOTOES() const { return egmDigITENS->getBOTOES(); }
void TDigITENSminiNEW::setBOTOES(quint32 v) { egmDigITENS->rSetVerBOTOES(v); }
QStringList TDigITENSminiNEW::getOUTRAsTABELAs() const { return egmDigITENS->getOUTRAsTABELAs(); }
void TDigITENSminiNEW::setOUTRAsTABELAs(const QStringList& v) { egmDigITENS->setOUTRAsTABELAs(v); }
QString TDigITENSminiNEW::getTabelaPESQUISA() const { return egmDigITENS->getTabelaORIGEM(); }
// Here the default comes first, so that the pick list already has its columns when it receives its
// source.
void TDigITENSminiNEW::setTabelaPESQUISA(const QString& v) {
  colunasPADRAO();
  egmDigITENS->setTabelaORIGEM(v);
}
QString TDigITENSminiNEW::getTITULO() const { return GroupBOXdsg->title(); }
void TDigITENSminiNEW::setTITULO(const QString& v) { GroupBOXdsg->setTitle(v); }
QString TDigITENSminiNEW::getTITULOdaPESQUISA() const { return spcSoftPAGEcontrol->tabText(1); }
void TDigITENSminiNEW::setTITULOdaPESQUISA(const QString& v) { spcSoftPAGEcontrol->setTabText(1, v); }

// Fills in only a missing column list, so columns given through setCAMPOsGRID are kept. Setting
// the grid's columns does not call this: columns that arrive after both tables reach the pick list
// only when one of the table setters runs again.
void TDigITENSminiNEW::colunasPADRAO() {
  if (egmDigITENS->getCAMPOS().isEmpty()) egmDigITENS->setCAMPOS(SG->InfoDIGITEcols);
}
