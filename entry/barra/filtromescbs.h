#pragma once
// The quick search and the filter of a search bar: rows of a combo of column labels and
// an edit of typed text (TMEsComboBOXs) over a data grid. The search grids and the
// lookup pop-up read their rows the same way: a row counts when its combo shows the
// label of one of the grid's columns, and typed values always travel as bound values.
#include "core/estado/controlregs.h"
#include "core/types.h"

class QComboBox;
class QLineEdit;
class QWidget;
class TDBG;

// The two search pairs of a search bar, made on Pai: the combos "cbUM" and "cbDOIS" and
// the upper-case edits "meUM" and "meDOIS" with their hints; the second pair starts
// hidden and disabled.
void rCriarPARESbusca(QWidget* Pai, QComboBox*& cbUM, QLineEdit*& meUM, QComboBox*& cbDOIS, QLineEdit*& meDOIS);

// The column the combo of row Linha names; -1 when it names none.
qint32 rColunaMEsCBs(const QList<TMEsComboBOXs>& MEsCBs, const ArrayInfoField& Campos, qsizetype Linha);
// Formats each row's text by the type of the column it names (numbers by the column's
// mask, texts by the best mask, dates into the date layout). False at an invalid date
// or a number row whose text is no number (kept as typed), which then has the focus.
bool rFormatarMEsCBs(const QList<TMEsComboBOXs>& MEsCBs, const ArrayInfoField& Campos);
// The filter the rows give: texts as "Like" with "%" around the bound text, dates and
// numbers as "=" or, when the next row names the same column and both have text, as a
// ">=" / "<=" range. A number row whose text is no number ("1 OR 1=1") gives a
// condition no row meets. Conditions joined by " and "; parameters :P + row index.
void rWhereMEsCBs(const QList<TMEsComboBOXs>& MEsCBs, const ArrayInfoField& Campos, QString& Where,
                  ArrayString& Parametros);
// The quick search over the grid by every row with text. False when something was
// looked for and not found (the user was told which labels); true otherwise.
bool rBuscaMEsCBs(const QList<TMEsComboBOXs>& MEsCBs, TDBG* DBG);
