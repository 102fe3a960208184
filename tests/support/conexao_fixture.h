#pragma once
// The two servers of the data tests connected, with the system running: server 0 an
// in-memory SQLite database, server 1 the Firebird file Arquivo.
#include "data/conexoes.h"
#include "tests/support/ambiente.h"
#include "tests/support/firebird_fixture.h"

#include <gtest/gtest.h>

inline void conectarSERVIDOREsDEteste(const QString& Arquivo) {
  servidoresDEteste(Arquivo, kTestUser, kTestPassword);
  IniciouSYS = SistemaRODANDO;
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
}
