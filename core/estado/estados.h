#pragma once
// The state records of the libraries above this one. Each such library keeps its
// mutable state in one record of its own and registers here, once, the routine that
// returns that record to its defaults; rUTILliberarESTADO runs every one registered
// before it clears the system-wide state. Answers true, so that a library can register
// from the initialiser of a variable of its own.
bool rUTILregistrarESTADO(void (*Liberar)());
