#pragma once
// The start-up's forms built from entry controls (first-run set-up, login and splash,
// company selection, maintenance tool, data copies, raw table editor) reach the lower
// libraries' hooks from here. Called once by the main program, before the main window.
void rInstalarTELAS();
