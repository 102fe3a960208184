#pragma once
// The look-ups the accounts forms share: the client, supplier, group and product
// searches of their "sd" entries, each as the entry's published properties.
#include "core/types.h"
#include "entry/formulario.h"

// A look-up entry (TSoftDIGITE) over a search grid: the field definition, the columns of
// its grid, the table and index it searches and, when given, those it looks a typed
// value up in and completes from.
inline PropriedadesCONTROLE rPesquisaCONTAS(const QString& Info, const QStringList& Colunas, const QString& Pesquisa,
                                            const QString& Digite = {}, const QString& Completa = {}) {
  PropriedadesCONTROLE p{{"AutoNAME", false}, {"InfoDIGITE", Info}, {"CamposGRID", Colunas}};
  if (!Digite.isEmpty()) p.append({"TabelaDIGITE", Digite});
  if (!Completa.isEmpty()) p.append({"TabelaAutoCOMPLETA", Completa});
  p.append({"TabelaPESQUISA", Pesquisa});
  p.append({"TIPOdaCONSULTA", int(GRIDdb)});
  return p;
}

inline QStringList rColunasCLIENTE() {
  return {"Cliente Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Cnpj ou Cpf;CGC_CPF;C;20;0;",
          "Filial;FILIAL;C;20;0;"};
}

inline QStringList rColunasFORNECEDOR() {
  return {"nº  fornecedor;NUM_FORNECEDOR;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Cnpj ou Cpf;CGC_CPF;C;20;0;",
          "Filial;FILIAL;C;20;0;"};
}

inline QStringList rColunasGRUPO() { return {"Grupo;GRUPO;C;15;0;", "Nome do Grupo;NOME_DO_GRUPO;C;30;0;"}; }
