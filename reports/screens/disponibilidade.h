#pragma once
// The availability of one product on one day, shared by the two availability screens:
// the product's order lines not yet returned whose delivery-return span holds the day,
// the units obtained from suppliers for them, and what the rental stock routine leaves
// for the day (the screen's hidden "Entrega" and "Retorno" entries hold the day).
#include "core/types.h"

class TQs;
class TTs;
class TioTable;

struct DisponivelDIA {
  TQs* Linhas = nullptr;  // the order lines of the day (the fIPedi declaration's query)
  double Fornecedor = 0;  // units obtained from suppliers for those lines
  double Disponivel = 0;  // free units left by the stock routine
  double Concerto = 0;    // units in repair
  double JaLOCADO = 0;    // units already rented on the day
  bool SubITENS = false;  // a kit's parts were checked
};

// False when a query failed (nothing is then to be shown or printed).
bool rDisponivelDIA(const QString& Formulario, TioTable& ItensPEDIDO, TioTable& Fornecedores, TTs*& TsFORNECEDOR,
                    const QString& Grupo, const QString& Codigo, const QString& Dia, DisponivelDIA& Resultado);
