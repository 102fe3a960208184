#pragma once
// The quick pass of a quote's rental stock check: the period's movements, the units in
// repair and the units lent out are read once for every product of the quote and
// counted in memory, so that only the rows that may be short (or that this pass cannot
// judge: kits, products not registered, a form without its period) go through the
// full check of each product, with its report.
#include "core/types.h"

// For each row (group, code and the quantity wanted of it on every day from Entrega to
// Retorno), whether it needs the full check. Given NaoCONTADOS, the same read of the
// products says for each row whether its product's stock is not checked (its
// VerificarESTOQUE is "N"); NaoCONTADOS stays empty when the products were not read.
QList<bool> rPodemFALTAR(const ArrayString& Grupos, const ArrayString& Codigos, const ArrayReal& Quantidades,
                         TDateTime Entrega, TDateTime Retorno, QList<bool>* NaoCONTADOS = nullptr);
