#pragma once
// The repair utility's own state, one record with its defaults, on the main thread only;
// rUTILliberarESTADO returns it to them.
struct EstadoREPARO {
  int CodigoSAIDA = 0;  // the exit code the utility ends with
};
extern EstadoREPARO ReparoESTADO;
