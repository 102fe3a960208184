#pragma once
// What many test fixtures read back: the rows a select gives and the texts of the boxes
// shown so far.
#include "platform/presenter.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// The rows of the select on the connection, each row's fields trimmed and joined by "|"
// (a NULL as ""); one line "<erro> …" when the select fails.
inline QStringList rLinhasSQL(const QSqlDatabase& Banco, const QString& Sql) {
  QSqlQuery q(Banco);
  if (!q.exec(Sql)) return {QStringLiteral("<erro> ") + q.lastError().text()};
  QStringList r;
  while (q.next()) {
    QStringList campos;
    for (int i = 0; i < q.record().count(); ++i) campos << q.value(i).toString().trimmed();
    r << campos.join(u'|');
  }
  return r;
}

// The texts of the boxes the scripted presenter was asked to show, in order.
inline QStringList rTextosCAIXAS(const platform::ScriptedPresenter& Caixas) {
  QStringList t;
  for (const platform::PromptRequest& r : Caixas.requests()) t << r.text;
  return t;
}
