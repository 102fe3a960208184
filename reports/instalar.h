#pragma once
// What the reports library installs in the main program: the two printer dialogs made
// and reset at start-up, the report set-up the search grids print through, and the menu
// routines of the financial report screens.
void rInstalarRELATORIOs();
