#pragma once
// The page controls of the register and report forms. TSoftPAGEcontrol draws its own
// tabs: the first page's tab is the support form's arrow picture recoloured to the
// control's colour (the way back to the search page), the other tabs carry the
// captions of CaptionTABs padded with blanks and centred. Pages may be hidden by
// number (PAGINAsOCULTAR) and added at run time. TSoftPAGEcontrolMINI is its smaller
// twin without own drawing, hidden pages or added pages.
//
// Page i (i >= 1) takes caption i - 1, so a control has one page more than captions;
// pages missing when the captions are laid out are made then. While the system runs
// a control is laid out once, on its first resize (or at once when its captions are
// set before it has any page).
#include "core/types.h"

#include <QPixmap>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

class TSoftTabBAR;

// What the two page controls share: the captions, the first page's caption, the
// one-shot layout on resize, and the pages made when missing.
class TSoftPAGEcontrolBASE : public QTabWidget {
  Q_OBJECT
public:
  explicit TSoftPAGEcontrolBASE(QWidget* AOwner = nullptr);

  bool InRESIZE = false;
  QString CaptionSETA;
  ArrayString TABsCAPTION;
  QList<QPixmap> Images;  // the support form's arrow list

  // The page layout (see the header's note); runs on resize.
  virtual void PCresize() = 0;
  // Writing the captions lays the pages out at once while the control has none.
  void rSetTABsCAPTION(const QStringList& v);
  QStringList getCaptionTABs() const { return TABsCAPTION; }
  QString getCaptionDAseta() const { return CaptionSETA; }
  void setCaptionDAseta(const QString& v);

protected:
  void resizeEvent(QResizeEvent* Evento) override;
  // Pages up to that count, made when missing.
  void garantirPAGINAs(qint32 Quantas);
};

class TSoftPAGEcontrol : public TSoftPAGEcontrolBASE {
  Q_OBJECT
  Q_PROPERTY(QStringList CaptionTABs READ getCaptionTABs WRITE rSetTABsCAPTION)
  Q_PROPERTY(QString CaptionDAseta READ getCaptionDAseta WRITE setCaptionDAseta)
  Q_PROPERTY(QString PAGINAsOCULTAR READ getPAGINAsOCULTAR WRITE setPAGINAsOCULTAR)
public:
  explicit TSoftPAGEcontrol(QWidget* AOwner = nullptr);

  QPixmap BitMAP;             // scratch of the first tab's drawing
  QList<QWidget*> TABsSHEET;  // the pages added at run time
  QString PAGsOCULTAR;
  qint32 TabHeight = 26;

  void PCresize() override;
  // Appends a page with that caption, named "tsADD" + its place among the added pages.
  QWidget* rAddPAGINA(const QString& CAPTION);
  // The first page whose caption equals TabCAPTION when both keep only their ASCII
  // letters and digits (case kept); null when none.
  QWidget* rGetTAB(const QString& TabCAPTION) const;

  QString getPAGINAsOCULTAR() const { return PAGsOCULTAR; }
  void setPAGINAsOCULTAR(const QString& v);

  // The first tab's picture: image 0 with every pixel that is not black in the
  // control's colour.
  QPixmap rImagemSETA() const;

private:
  friend class TSoftTabBAR;
  // Hides the tabs whose number followed by ";" occurs in PAGsOCULTAR.
  void aplicarOCULTAS(qint32 Ate);
};

class TSoftPAGEcontrolMINI : public TSoftPAGEcontrolBASE {
  Q_OBJECT
  Q_PROPERTY(QString CaptionDAseta READ getCaptionDAseta WRITE setCaptionDAseta)
  Q_PROPERTY(QStringList CaptionTABs READ getCaptionTABs WRITE rSetTABsCAPTION)
public:
  explicit TSoftPAGEcontrolMINI(QWidget* AOwner = nullptr);
  // The layout without padding, hidden pages or tab height.
  void PCresize() override;
};

// The tab bar of TSoftPAGEcontrol: it paints each tab's content itself.
class TSoftTabBAR : public QTabBar {
  Q_OBJECT
public:
  explicit TSoftTabBAR(TSoftPAGEcontrol* Dono);

protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* Evento) override;

private:
  TSoftPAGEcontrol* dono_;
};

// The support form's page arrows (image 0 of its 20 x 32 and 16 x 20 lists), drawn
// when the lists are still empty.
void rUTILgarantirSETAsPAGINA();
