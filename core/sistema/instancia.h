#pragma once
// One running copy of the main program per program folder.
//
// The first copy holds a named lock for the rest of its life and answers at an
// endpoint named after its window caption; a second copy started from the same
// folder tells the first to show itself and is told to end. Copies installed in
// different folders never meet, and nothing is ever sent to another program's windows.
#include <QString>

namespace platform {
class Endpoint;
}

// True when another copy already runs from this program folder: that copy has been
// asked to show itself (a hidden window comes back from the tray and to the front)
// and this copy's own windows with that caption are closed; the caller ends at once.
// False when this copy is the first: it now holds the lock `Semaforo` and the
// endpoint of `Titulo`, whose "SHOW" brings its window titled `Titulo` (or the main
// window FormMAINsys) to the screen.
bool rUTILjaRODANDO(const QString& Titulo, const QString& Semaforo);

// The endpoint opened by rUTILjaRODANDO; null when this copy holds none. The main
// window listens here for the other commands ("CLOSE", "NOTIFY n").
platform::Endpoint* rUTILendpointSISTEMA();

// Gives up the lock and the endpoint taken by rUTILjaRODANDO, so that a copy started
// next is the first: a program that starts its own successor calls it just before.
void rUTILliberarINSTANCIA();
