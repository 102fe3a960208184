/*
 * Passes its SQL to the base environment, which runs it on server 1 during construction, then
 * describes the resulting table in TabelasSYS, so a benchmark builds one object and checks ok
 * before using it.
 */
#pragma once
// The 10,000 client rows the grid benchmarks run on: fCliente in an embedded Firebird
// file, catalogued with its name index.
#include "bench/ambiente.h"
#include "core/texto/sqltext.h"

struct AmbienteCLIENTES : AmbienteFIREBIRD {
  // Values derive from the row counter, so every run gets the same data: I = 1 gives 'HCLIENTE
  // 7919'. Since 7919 shares no factor with 10000, each name number occurs once, out of insertion
  // order.
  AmbienteCLIENTES()
      : AmbienteFIREBIRD(
            {"CREATE TABLE FCLIENTE (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, NUM_CLIENTE INTEGER, "
             "RAZ_SOCIAL VARCHAR(60), CGC_CPF VARCHAR(20), FONE VARCHAR(32), CADASTRO DATE, DESCONTOP NUMERIC(6,2))",
             "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
             "INSERT INTO FCLIENTE VALUES ('U' || :I, :I + 1, :I + 1, "
             "ASCII_CHAR(65 + MOD(:I * 7, 26)) || 'CLIENTE ' || MOD(:I * 7919, 10000), "
             "'00.000.000/' || :I, '3333-' || :I, DATEADD(MOD(:I, 700) DAY TO DATE '2023-01-01'), MOD(:I, 50)); "
             "I = I + 1; END END",
             "CREATE INDEX FCLIENTE__ORAZ_SOCIAL ON FCLIENTE (RAZ_SOCIAL)",
             "CREATE INDEX FCLIENTE__ONUMREGISTRO ON FCLIENTE (NUMREGISTRO)"}) {
    if (!ok) return;
    // Replaces the whole list, so index 0 below is this table.
    TabelasSYS = {tabelaCATALOGADA(QStringLiteral("FCLIENTE"),
                                   QStringLiteral("Nº;NUM_CLIENTE;N;8;0;Razão social;RAZ_SOCIAL;C;60;0;"
                                                  "Cnpj;CGC_CPF;C;20;0;Fone;FONE;C;32;0;Cadastro;CADASTRO;D;8;0;"
                                                  "Desconto;DESCONTOP;N;6;2;"))};
    rUTILaddINDICE(TabelasSYS[0].INDICES, {QStringLiteral("RAZ_SOCIAL")}, TabelasSYS[0].Tabela);
  }
};
