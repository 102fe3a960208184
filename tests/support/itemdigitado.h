#pragma once
// An item row of a quote's or an order's item grid as the user leaves it.
#include "entry/grade/tsg.h"
#include "tests/support/caixas.h"
#include "tests/support/digitar.h"

#include <QApplication>
#include <QString>

// Types into a cell as the user does: the grid's page shown, the cell chosen, the keys
// pressed where the keyboard focus is (the grid, then its open editor), Enter.
inline void rTeclarCELULA(TSG* Grade, int Linha, const QString& Campo, const QString& Texto) {
  rMostrarPAGINAde(Grade);
  QApplication::setActiveWindow(Grade->window());
  Grade->setFocus();
  Grade->rSelecionar(Grade->rNumCOL(Campo), Grade->RowINI + Linha);
  const auto alvo = [Grade] { return QApplication::focusWidget() ? QApplication::focusWidget() : Grade; };
  for (QChar c : Texto) tecla(alvo(), c.toUpper().unicode(), QString(c));
  tecla(alvo(), Qt::Key_Return, QStringLiteral("\r"));
}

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
