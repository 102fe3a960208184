#pragma once
// The key locate: every locate of a query or table component by field names and
// values ends here, whatever the access library. The search is case-insensitive, leaves
// empty values and fields the dataset lacks out, brings values of numeric catalogue
// columns to their canonical text (0042 -> 42; reals in their shortest form), and,
// unless a partial key is asked for, accepts the found row only when every given pair
// matches it (compared as rUTILigual does). Never raises and shows nothing: any failure
// gives false.
#include "core/types.h"

class TDataSet;

// The value of a column as the locate searches it: for a column the catalogue entry of
// Tabela types "N", the integer (no decimals) or the shortest real text of the value;
// any other value unchanged.
QString rValorNORMALIZADO(const QString& Tabela, const QString& Campo, const QString& Valor);

// Locates the pairs in the open dataset. Tabela is the catalogue name whose column types
// drive the normalisation; rFieldEXISTs tells whether the caller's dataset has a field.
// A field without a value counts as an empty value; values without a field are ignored.
// A found row that is rejected stays current; nothing found leaves the dataset where
// it was.
bool rLocalizarCHAVE(TDataSet* Dataset, const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY,
                     const QString& Tabela, const TIPOfunctionBOOresultSTR& rFieldEXISTs);
// The pairs split from a ";"-list of names and from alternate name, value lists.
void rParesDaLISTA(const QString& Campos, ArrayString& Nomes);
void rParesINFOLocate(const ArrayString& INFOLocate, ArrayString& Campos, ArrayString& Contem);
// The pairs whose value holds something (rUTILisEMPTY): each field keeps the value at its
// place (an empty one when there is none), values without a field are dropped, then the
// pairs with an empty value are left out.
void rParesPREENCHIDOs(ArrayString& Campos, ArrayString& Contem);
