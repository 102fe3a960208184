#pragma once
// Hands the toolbox's boxes the entry controls they hold (the typed answer of the
// question box, the choice list of the list box). Called once at start-up, before
// the first box is made. Also points the entry controls' record search on Enter at the
// data module.
void rENTRYinstalarCONTROLES();
