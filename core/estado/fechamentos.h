#pragma once
// How the connection of each server closes. The data layer registers, for every
// connection it opens, the routine that closes it, whatever the access library, and
// removes it when the connection goes away; disconnecting a server and the stop of
// the program close them through this list. (Open datasets have their own registry,
// core/catalogo/datasets.h.) Main thread only.
#include "core/types.h"

// Registers how a connection of server `Servidor` closes. A server may register
// several (a connection and its transaction); all of them run, in order. The routine
// must be harmless on a connection already closed. Answers the entry's number
// (never reused).
qint64 rUTILregistrarCONEXAO(qint32 Servidor, const TipoProcedure& Desconectar, const void* Dono = nullptr);
// Removes one entry; an unknown number is ignored.
void rUTILremoverCONEXAO(qint64 Numero);
// Removes every entry registered with that owner.
void rUTILremoverCONEXOEsDE(const void* Dono);

// Runs every registered close of server n's connections, in the order of
// registration; a failure is passed on to the caller. False when none is registered.
bool rUTILfecharCONEXOEsREGISTRADAs(qint32 Servidor);
// How many connection closes are registered.
qint32 rUTILquantasCONEXOEsREGISTRADAs();
