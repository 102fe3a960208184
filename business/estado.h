#pragma once
// The business layer's own state, one record with its defaults, on the main thread
// only; rUTILliberarESTADO returns it to them.

struct EstadoNEGOCIOS {};
extern EstadoNEGOCIOS NegociosESTADO;
