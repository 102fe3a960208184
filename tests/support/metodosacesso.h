#pragma once
// The access methods the settings' server frame offers, as a new installation's INI
// names them ("ODBC  com  ADO" is the ADO library over ODBC), for the tests that take
// an installation through its first steps under each of them.
#include "core/types.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct MetodoOFERECIDO {
  const char* Ini;  // MetodoACESSO as the frame writes it
  TTIPOsTABLEs Biblioteca;
  const char* Nome;  // the test's name for it
};

inline const MetodoOFERECIDO MetodosOFERECIDOs[] = {
    {"IsADO", IsADO, "ADO"},    {"IsBDE", IsBDE, "BDE"},
    {"IsDBX", IsDBX, "DBX"},    {"IsIBX", IsIBX, "IBX"},
    {"IsZEOS", IsZEOS, "ZEOS"}, {"IsIBO", IsIBO, "IBO"},
    {"IsMDO", IsMDO, "MDO"},    {"ODBC  com  ADO", IsADO, "ODBCcomADO"},
};

inline void PrintTo(const MetodoOFERECIDO& m, std::ostream* os) { *os << m.Nome; }

inline std::string rNomeDOmetodo(const ::testing::TestParamInfo<MetodoOFERECIDO>& Info) { return Info.param.Nome; }
