#pragma once
// What must be closed when the program stops. Every open dataset and every server
// connection registers here how it closes, whatever its access library, and removes
// itself when it goes away; the stop routine closes them all through this list.
// Main thread only.
#include "core/types.h"

// Registers how an open dataset closes. The callback must be harmless on a dataset
// that is already closed. Answers the entry's number (never reused).
qint64 rUTILregistrarDATASET(const TipoProcedure& Fechar, const void* Dono = nullptr);
// Registers how the connection of server `Servidor` closes. A server may register
// several (a connection and its transaction); all of them run, in order.
qint64 rUTILregistrarCONEXAO(qint32 Servidor, const TipoProcedure& Desconectar,
                             const void* Dono = nullptr);
// Removes one entry; an unknown number is ignored.
void rUTILremoverFECHAMENTO(qint64 Numero);
// Removes every entry registered with that owner.
void rUTILremoverFECHAMENTOsDE(const void* Dono);

// Closes every registered dataset, in the order of registration. A dataset that fails
// to close is skipped; the others still close. Entries stay registered.
void rUTILfecharDATASETsREGISTRADOs();
// Runs every registered close of server n's connection, in the order of
// registration; a failure is passed on to the caller. False when none is registered.
bool rUTILfecharCONEXOEsREGISTRADAs(qint32 Servidor);

// How many datasets and connections are registered.
qint32 rUTILquantosDATASETsREGISTRADOs();
qint32 rUTILquantasCONEXOEsREGISTRADAs();
// Forgets every entry (the end of the system-wide state).
void rUTILlimparFECHAMENTOs();
