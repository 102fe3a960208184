#pragma once
// One-row grids that show columns of the record's own row (a bank line, a salary
// line): after a save their cells are written into the row found by its number, after
// a search they are read back from it.
#include <QList>
#include <QString>

class TSG;

// Updates the row of Tabela whose Campo holds Valor with the first row of each grid,
// column by column; false when the row is not there or the write failed.
bool rGravarLINHAregistro(const QString& Tabela, const QString& Campo, const QString& Valor, const QList<TSG*>& Grades);
// Fills the first row of each grid from that row; false when it is not there.
bool rLerLINHAregistro(const QString& Tabela, const QString& Campo, const QString& Valor, const QList<TSG*>& Grades);
