#pragma once
// Hands the toolbox's boxes the entry controls they hold (the typed answer of the
// question box, the choice list of the list box). Called once at start-up, before
// the first box is made.
void rENTRYinstalarCONTROLES();
