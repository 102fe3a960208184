#pragma once
// The OK message boxes as every library reaches them, widgets or not. The boxes'
// forms live with the widgets; the program installs them at start-up
// (rInstalarCAIXAS). Every box goes through the presenter, so a test scripts its
// answer; with no forms installed a box is put to the presenter alone, which answers
// it as closed unless a test scripts it.
#include <QString>

// The caption of every box.
inline const QString CaptionBOXsys = QStringLiteral(" ATENÇÃO ...");

// The fixed-button boxes, from the smallest.
enum class CaixaFIXA { Small, BIG, BIG2, BIG3, BIG4 };

// What shows the boxes.
class MostradorCAIXAS {
public:
  virtual ~MostradorCAIXAS() = default;
  // The OK box with the text: modal with Esperar, else left open and the call returns
  // at once (waiting texts that stay up while work goes on).
  virtual void rMostrar(CaixaFIXA Caixa, const QString& Texto, bool Esperar) = 0;
  // Hides the box when it is open.
  virtual void rEsconder(CaixaFIXA Caixa) = 0;
  // The plain information box: the text and an OK button, under the program's title.
  virtual void rInformar(const QString& Texto) = 0;
};

// Installs the boxes (not owned); nullptr leaves the presenter alone.
void rInstalarCAIXAS(MostradorCAIXAS* Mostrador);

// The ordinary OK messages, modal.
void rMenSmallAVISO(const QString& Texto);
void rMenBIGaviso(const QString& Texto);
void rMenBIG2aviso(const QString& Texto);
void rMenBIG4aviso(const QString& Texto);

// OK messages; without Esperar the box is left open and the call returns at once.
void rMenSmallMOSTRAR(const QString& Texto, bool Esperar);
void rMenBIGmostrar(const QString& Texto, bool Esperar);
void rMenBIG2mostrar(const QString& Texto, bool Esperar);
void rMenBIG4mostrar(const QString& Texto, bool Esperar);

// Hides the box when it is open (a waiting text left up).
void rEsconderCAIXA(CaixaFIXA Caixa);

// The plain information box: the text and an OK button, under the program's title.
void rUTILmostrarMENSAGEM(const QString& Texto);
