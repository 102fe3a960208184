#pragma once
// The tick list of the data-entry kit and the frame that wraps it in a group box.
#include "core/entrycontrols.h"

#include <QFrame>
#include <QListWidget>

class QGroupBox;

class TCLB : public QListWidget {
  Q_OBJECT
public:
  explicit TCLB(QWidget* Pai = nullptr);

  bool InSET = false;                 // true while the items are rebuilt
  TIPOprocedureMETHOD ExecutarCHECK;  // called after every change of a tick made by the user
  bool CHECKEDall = false;            // after a fill, tick every item
  bool UnCHECKEDall = false;          // after a fill, untick every item (wins over CHECKEDall)
  ArrayBOOLEAN CHECKs;                // the ticks the last fill gave
  QString InfoDIGITE;
  qint32 NumRIC = -1;
  QString SoUMesse;        // single choice: caption ticked by default
  bool SoUMclean = false;  // single choice: tick nothing by default
  bool SoUM = false;       // single choice

  // Fills the list; "text;ON" starts ticked and shows only the text.
  void rSet(const ArrayString& ESCOLHAs);
  // The positions of the ticked items, ascending.
  void rGet(ArrayInteger& INDICEs) const;
  // Ticks every item of that caption (with SoUM, unticks all first).
  void rCHECK(const QString& CaptionITEM);
  void rCHECKall();
  void rUnCHECKall();

private:
  void rMarcarTODOS(bool Marcar);
  void CLBclickCHECK(QListWidgetItem* Item);
  bool Mudando = false;
};

class TmultESCOLHA : public QFrame, public IEscolhas {
  Q_OBJECT
public:
  explicit TmultESCOLHA(QWidget* Pai = nullptr);

  QGroupBox* gbGroupBOX = nullptr;
  TCLB* CLBmultESCOLHA = nullptr;
  TCLB* CLB = nullptr;    // the same list
  bool IsRESIZE = false;  // items already loaded
  QString gbTITULO;
  ArrayString slListaESCOLHAs;

  void SetESCOLHERsoUM(bool SoUM) override { CLB->SoUM = SoUM; }
  void rSetTITULO(const QString& Value);
  // (Re)builds the items from slListaESCOLHAs.
  void rInicializacao() { CLB->rSet(slListaESCOLHAs); }

  QWidget* controle() override { return this; }
  QWidget* lista() override { return CLB; }
  void rSet(const ArrayString& ESCOLHAs) override { CLB->rSet(ESCOLHAs); }
  void rGet(ArrayInteger& INDICEs) override { CLB->rGet(INDICEs); }

protected:
  void resizeEvent(QResizeEvent* Evento) override;
};
