#pragma once
// The form as the bar's last clear left it: a save of a new record on a form that still
// shows it has nothing typed, and stores nothing.

class TEpcaBARRA;

// Notes what every entry of the bar's form shows (texts, choices, grid cells).
void rAnotarFORMULARIOlimpo(TEpcaBARRA& Barra);
// A new record (none loaded) whose form shows what the last clear left.
bool rFormularioLIMPO(TEpcaBARRA& Barra);
