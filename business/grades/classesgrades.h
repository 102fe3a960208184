#pragma once
// The control classes of this layer that forms declare by name (the item frames, the
// instalments frame, the reduced item grid).
void rRegistrarCLASSEsNEGOCIO();
