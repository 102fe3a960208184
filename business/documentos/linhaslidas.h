#pragma once
// The rows of a document's table read whole for the routines that derive other rows from
// them (an order's payables, its totals): each row's fields as read, and every value as
// text by field in capitals.
#include "core/types.h"

#include <QMap>
#include <QString>

struct LinhaLIDA {
  ArrayString Campos;
  QMap<QString, QString> Valores;
  QString operator[](const QString& Campo) const { return Valores.value(Campo.toUpper()); }
};

// The rows with those key values, in the order the data module reads them (the order a
// grid of the table loads them in); the placeholder row of the table left out. A read
// that fails gives none (rFalhouDESDE tells it).
QList<LinhaLIDA> rLerLINHAS(const QString& Tabela, const ArrayString& Campos, const ArrayString& Conteudos);
