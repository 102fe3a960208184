#pragma once
// Walkers that find the form, frame or page control around a control, and the
// keyboard navigation of the entry controls: Enter and Down go to the next control of
// the form by tab order, Up to the previous one, Page Down and Page Up turn the page.
// Focus moves through the entry-control registry (RICsys), never through the
// toolkit's own tab chain.
//
// An entry frame declares two properties that are read here by name: "TabOrder"
// (its place among the frames of its container) and "TabStop" (true: Enter and Up
// pass the frame over). A widget is taken as a frame when it has the "TabOrder"
// property or is the frame of a registry entry; a frame without "TabOrder" takes its
// place among its parent's child widgets. A page control is a QTabWidget, a tab sheet
// one of its pages.
#include "core/types.h"

class QCheckBox;
class QGroupBox;
class QTabWidget;

inline constexpr const char* PropTabORDER = "TabOrder";
inline constexpr const char* PropTabSTOP = "TabStop";

// ---------------------------------------------------------------------------
// Walkers. None of them raises: a step that fails gives null.

// The first window among the control and its parents; without a control: the active
// window, else FormATUALsys.
QWidget* rUTILformDoControle(QWidget* Controle);
// The control itself when it is a frame, else the first frame among its parents.
QWidget* rUTILframeDoControle(QWidget* Controle);
// The first tab sheet or window among the object and its parents; without an object,
// the active window.
QWidget* rUTILformDoFRAME(QObject* Componente);
// The control itself or the first page control among its parents.
QTabWidget* rUTILpageControlDoControle(QWidget* Controle);
// The object as a check box or group box; null when it is not one.
QCheckBox* rUTILcomoCHECKBOX(QObject* Objeto);
QGroupBox* rUTILcomoGROUPBOX(QObject* Objeto);
bool rUTILeCHECKBOX(QObject* Objeto);
// WidthFrame: the control's own width. FullForm: the width of its form minus the
// control's left edge minus 14.
qint32 rUTILlarguraLISTA(QWidget* Controle, TLarguraPESQSoftDig Modo);

// Frames and pages.
bool rUTILeFRAME(const QObject* Objeto);
qint32 rUTILtabORDER(const QWidget* Frame);
bool rUTILtabSTOP(const QWidget* Frame);
// A page of a page control.
bool rUTILeTABSHEET(const QWidget* Controle);

// ---------------------------------------------------------------------------
// Navigation. A control takes the focus only when it is shown and enabled; otherwise
// nothing happens.

// Focuses registry entry n: nothing past the last entry, or when its frame is hidden
// or disabled. The first part present takes the focus: check-list box, string grid,
// the first ticked check box (the first box when none is), the first selected radio
// button (the first when none is), mask edit, combo box, memo.
void rUTILfocarRIC(qint32 n);
// Takes the user to registry entry n: every page that holds it becomes the page shown,
// then rUTILfocarRIC.
void rUTILirParaRIC(qint32 n);
// The same for a control: the pages that hold it are shown and it takes the focus.
void rUTILirParaCONTROLE(QWidget* Controle);
// Shows the control and its parents, brings its window to the front and focuses the
// control; with SoSiVisivel, only while the keyboard focus rests on the window itself.
void rUTILfocarCONTROLE(QWidget* Controle, bool SoSiVisivel);
// Focuses the first registry entry whose frame has that name (rUTILigual), when its
// form is the active window.
void rUTILfocarDIGITE(const QString& NomeFRAME);
// Enter or Down in entry n: the next part of the same frame (the second date of a
// period), else the entry of the next tab order in the same container of the same
// form, skipping frames whose TabStop is true; after the last, the first one.
void rUTILproximoCONTROLE(qint32 n);
// Up in entry n: the last part of the previous control (skipping frames whose TabStop
// is true), before the first the one of the highest tab order; within a frame of
// several parts, back to the part before.
void rUTILcontroleANTERIOR(qint32 n);
// Page Down and Page Up: when the control (or its parent) is a tab sheet, its page
// control shows the next (previous) page, the first after the last (the last before
// the first); the page control announces the change as always (currentChanged).
void rUTILproximaPAGINA(QWidget* Controle);
void rUTILpaginaANTERIOR(QWidget* Controle);
