#pragma once
// The windows' answers to the QtCore part of the system (core/estado/janelas.h).

// Installs them; every program with windows calls it at its start.
void rUIinstalarJANELAS();
