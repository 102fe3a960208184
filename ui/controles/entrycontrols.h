#pragma once
// The entry controls of the data-entry framework that the message boxes hold: the
// typed answer of the question box and the choice list of the list box. The
// framework sits above the toolbox, so the boxes reach its controls through these
// interfaces and the factory that the framework installs at start-up. Without a
// factory the boxes still show their text and buttons and answer through the
// presenter; they only lack the control.
#include "core/types.h"

#include <functional>

class QLineEdit;
class QWidget;

// A text entry (label, mask edit and frame) shaped by a field-definition string.
class IDigitacao {
public:
  virtual ~IDigitacao() = default;
  virtual QWidget* controle() = 0;  // the frame itself
  virtual QLineEdit* edicao() = 0;  // its mask edit
  virtual void rSetInfoDIGITE(const QString& Value) = 0;
  virtual void rSetFOCUS() = 0;  // brings the edit's form up and focuses the edit
  virtual void rSair() = 0;      // leaves the edit: its exit formats and checks the text
  virtual void setAutoNOME(bool Ligado) = 0;
};

// A list of choices to tick.
class IEscolhas {
public:
  virtual ~IEscolhas() = default;
  virtual QWidget* controle() = 0;  // the frame itself
  virtual QWidget* lista() = 0;     // the tick list inside it
  // Fills the list; "text;ON" starts ticked and shows only the text.
  virtual void rSet(const ArrayString& ESCOLHAs) = 0;
  // The positions of the ticked items, in list order.
  virtual void rGet(ArrayInteger& INDICEs) = 0;
  virtual void SetESCOLHERsoUM(bool SoUM) = 0;
};

// Makes the controls as children of the given parent (which owns them).
struct FabricaCONTROLES {
  std::function<IDigitacao*(QWidget* Pai)> Digitacao;
  std::function<IEscolhas*(QWidget* Pai)> Escolhas;
};

// Installs the factory (an empty one removes it).
void rUTILdefinirFABRICAcontroles(const FabricaCONTROLES& Fabrica);
const FabricaCONTROLES& rUTILfabricaCONTROLES();
