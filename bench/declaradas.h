#pragma once
// The system's own tables for a data benchmark: each declared table catalogued and made
// on server 1 with its indexes, as the schema check makes it.
#include "app/criatabelas.h"
#include "app/declaracoestabelas.h"
#include "app/tiotable.h"
#include "core/estado/state.h"

#include <QStringList>

// False when a table is not declared or could not be made.
inline bool criarTABELAsDECLARADAS(const QStringList& Tabelas) {
  TabelasSYS.clear();
  for (const QString& t : Tabelas) {
    const DeclaracaoTABELA* d = rDeclaracaoTABELA(t);
    if (!d) return false;
    const TabelasLIST e = rEntradaCATALOGO(d->NOMEdaTABELAsys, d->NOMEdaTABELAusuario, d->Campos, d->Indices);
    TabelasSYS << e;
    if (!rCriarTABELAsql(1, e.Tabela, e.Tabela) || !rCriarINDICEsSQL(1, e.Tabela, e.Tabela, VazioSYS)) return false;
  }
  return true;
}
