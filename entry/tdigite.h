#pragma once
// The text entry frame: a caption, a mask edit and a border, shaped by a
// field-definition string.
#include "core/entrycontrols.h"
#include "entry/tme.h"

#include <QFrame>

class QLabel;

class TDigite : public QFrame, public IDigitacao {
  Q_OBJECT
public:
  explicit TDigite(QWidget* Pai = nullptr);

  QFrame* Bevel = nullptr;
  QLabel* Label_ME = nullptr;
  TME* ME = nullptr;              // upper-case entry
  QChar CHARsPW;                  // the password character last set
  QString AddNOME;                // suffix of the automatic frame name
  bool AutoNOME = true;           // rename the frame "d" + field + AddNOME
  bool DIGemLINHA = false;        // caption beside the edit instead of above it
  qint32 TamDIGITE = 0;           // frame width in characters; 0: caption and edit decide

  // Shapes the edit from the definition, captions it with the label and lays the
  // frame out; an empty text does nothing.
  void rSetInfoDIGITE(const QString& Value) override;
  QString rGetInfoDIGITE() const { return ME->InfoDIGITE; }
  // The layout of caption, edit and frame.
  void rTamanhoDIGITE();
  // Sets the password character of the edit (a null character shows the text).
  void setCHARsPASSword(QChar Caractere);

  QWidget* controle() override { return this; }
  QLineEdit* edicao() override { return ME; }
  void rSetFOCUS() override { ME->rSetFOCUS(); }
  void setAutoNOME(bool Ligado) override { AutoNOME = Ligado; }

protected:
  void resizeEvent(QResizeEvent* Evento) override;
};
