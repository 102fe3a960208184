#pragma once
// The mask edit under every entry control. Edit masks are kept in their stored
// form ("mask;keep-literals;blank", such as ">ccc;0; " or "!99/99/99;1; ").
#include "core/types.h"

#include <QLineEdit>

// The stored edit mask in the form the line edit takes ("" for none).
QString rMEmascaraQT(const QString& EditMask);

class TME : public QLineEdit {
  Q_OBJECT
public:
  enum TCharCase { ecNormal, ecUpperCase, ecLowerCase };

  explicit TME(QWidget* Pai = nullptr);

  QString InfoDIGITE;     // the field-definition string
  qint32 NumRIC = -1;     // slot in the entry-control registry (-1: none)
  QChar KeyME;            // the last key typed, as typed
  QString ClearVALUE;     // the text rClear puts in
  bool Not_CLEAR = false; // rClear leaves the edit alone
  TCharCase CharCase = ecNormal;
  InfoField Campo;        // the parsed definition

  // Shapes the edit from the definition: length, enabled and read-only flags,
  // the date mask for type "D", width; then clears it. An empty text does nothing.
  void rSetInfoDIGITE(const QString& Value);
  // Appends a hook run on every key press, in order, after KeyME is set.
  void rAddExecKeyPRESS(const TIPOprocedureMETHOD& Hook);
  // Puts ClearVALUE in and empties the value of the registry slot.
  void rClear();
  // Shows the edit and its parents up to the form, brings the form to the front
  // and focuses the edit.
  void rSetFOCUS();

  QString EditMask() const { return MascaraEDICAO; }
  void setEditMask(const QString& Mascara);

protected:
  void keyPressEvent(QKeyEvent* Evento) override;

private:
  ATIPOprocedureMETHOD AExecKeyPRESS;
  QString MascaraEDICAO;
};
