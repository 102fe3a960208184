#pragma once
// An item row of a quote's or an order's item grid as the user leaves it.
#include "entry/grade/tsg.h"

#include <QString>

// Group, code and quantity, with one day and the price where the grid has a price column;
// then the grid's computed columns and totals, and its exit.
inline void rDigitarITEM(TSG* Grade, int Linha, const QString& Grupo, const QString& Codigo, const QString& Quantidade,
                         const QString& Preco = QString()) {
  const int r = Grade->RowINI + Linha;
  Grade->rSetCELL(r, "GRUPO", Grupo);
  Grade->rSetCELL(r, "CODIGO", Codigo);
  Grade->rSetCELL(r, "QUANTIDADE", Quantidade);
  if (Grade->rNumCOL("PRECO") >= 0) {
    Grade->rSetCELL(r, "DIARIAs", "1");
    Grade->rSetCELL(r, "PRECO", Preco);
  }
  Grade->rCamposCALCULADOS();
  Grade->rCamposTOTALIZAR();
  Grade->rExit();
}
