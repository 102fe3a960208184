#pragma once
// The automatic code of a record begun as new: a record is never saved over another
// one because another workstation stored its code meanwhile; the edit bar's save gives
// it the next free code instead.
#include <QString>

class TEpcaBARRA;
class TME;

// Notes the text an automatic code put into the entry.
void rAnotarCODIGOautomatico(TME& Codigo);
// The bar's code entry when the record on screen was begun as new and its code is the
// one the automatic numbering gave (not loaded, not typed over); null otherwise.
TME* rCodigoAUTOMATICOnovo(TEpcaBARRA& Barra);
// Gives that entry the next free code, the one it holds being taken; false when the
// numbering gave no other code.
bool rTrocarCODIGOtomado(TEpcaBARRA& Barra, TME& Codigo);
