#pragma once
// What the QtCore part of the system asks of the windows. The widget library (ui/)
// answers through these hooks, which every program installs at its start
// (rUIinstalarJANELAS); without them the system runs windowless: no window is found,
// a control's form is the top of its parent chain and a grid has no rows.
#include <QList>

#include <functional>

class QObject;

struct GanchosJANELAS {
  // The top-level windows that have no parent, in the application's order.
  std::function<QList<QObject*>()> JanelasPRINCIPAIS;
  // The window that holds a control (the control itself when it is one).
  std::function<QObject*(QObject* Controle)> JanelaDE;
  // Shows a window normally (back from the tray when hidden), raises and activates it.
  std::function<void(QObject* Janela)> TrazerPARAfrente;
  // The rows of a grid's model, without its fixed rows; 0 for what is no grid.
  std::function<qint32(const QObject* Grade)> LinhasGRADE;
  // The control that has the keyboard focus (none when no window has it).
  std::function<QObject*()> ControleEMfoco;
};

// The hooks in use (empty until a program installs them).
GanchosJANELAS& rGanchosJANELAS();

// The answers through the hooks, with the windowless answers when a hook is empty.
QList<QObject*> rUTILjanelasPRINCIPAIS();
QObject* rUTILjanelaDE(QObject* Controle);
void rUTILtrazerPARAfrente(QObject* Janela);
qint32 rUTILlinhasGRADE(const QObject* Grade);
QObject* rUTILcontroleEMfoco();
