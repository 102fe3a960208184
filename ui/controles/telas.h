#pragma once
// Typed keys and placing forms on the screen. Main thread only.
#include <QString>

#include <initializer_list>

class QTableWidget;
class QWidget;

// Presses and releases the key in the focused control as if typed, with the
// modifiers of Shift held around it (pressed Ctrl, Shift, Alt; released in the
// reverse order). Extended keys are told apart by their codes here, so Estendida
// changes nothing.
void rUTILteclarCOM(quint16 Tecla, Qt::KeyboardModifiers Shift, bool Estendida);
// rUTILteclarCOM with no modifiers, not extended.
void rUTILteclar(quint16 Tecla);

// ---------------------------------------------------------------------------
// Screen placement. The work area is the screen without the desktop's panels (the
// whole screen when unknown).

// The form's top, or 1 when its bottom would pass the work area's height minus 3.
qint32 rUTILtopoNATELA(QWidget* Form);
// The same for its left, width and the work area's width.
qint32 rUTILcantoNATELA(QWidget* Form);
// Shrinks a form, its controls and their fonts to fit a screen smaller than it.
void rUTILescalaNAtela(QWidget* Form);
// Height in pixels of the desktop's panels at the top and bottom of the screen.
qint32 rUTILalturaBARRAtarefas();
void rUTILposicionar(QWidget* Controle, qint32 Topo, qint32 Canto);
// Enables and shows each control.
void rUTILmostrar(std::initializer_list<QWidget*> Controles);
// Disables and hides each control.
void rUTILesconder(std::initializer_list<QWidget*> Controles);

// Empties every cell from (linha, coluna) to the last row and column of the grid.
void rUTILlimparCELULAs(QTableWidget* grade, qint32 linha, qint32 coluna);
