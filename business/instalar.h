#pragma once
// The business screens reach the menu from here: each registers the routine its menu
// entry names. Called once by the main program, after the start-up's forms.
void rInstalarNEGOCIO();
