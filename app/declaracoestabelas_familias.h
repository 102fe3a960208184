#pragma once
// The table declarations by family, each list in the schema form's order; one after
// the other, in the order below, they make the whole list. A property left out of a
// declaration holds its default.
#include "app/declaracoestabelas.h"

// Only the files of the declarations include this: they name the properties that differ
// from their defaults and leave the others out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

QList<DeclaracaoTABELA> rDeclaracoesSISTEMA();
QList<DeclaracaoTABELA> rDeclaracoesESTOQUE();
QList<DeclaracaoTABELA> rDeclaracoesCLIENTES();
QList<DeclaracaoTABELA> rDeclaracoesVENDAS();
QList<DeclaracaoTABELA> rDeclaracoesCADASTROS();
QList<DeclaracaoTABELA> rDeclaracoesEVENTOS();
QList<DeclaracaoTABELA> rDeclaracoesCOMPRAS();
QList<DeclaracaoTABELA> rDeclaracoesDIVERSOS();
