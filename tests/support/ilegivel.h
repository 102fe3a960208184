#pragma once
// A table whose rows cannot be read: a computed column whose cast fails makes every
// "Select *" (and every select naming that column) fail when its first row is fetched,
// while statements naming the other columns, and every write, still work. It stands for
// rows a damaged page or a lost connection would leave unreadable. Made and undone
// through a connection of the test's own, so that the program's connection keeps its
// statements; a table with no rows still reads (there is no row to fetch).
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

inline const QString kColunaILEGIVEL = QStringLiteral("KVM_ILEGIVEL");

// Makes the table unreadable; false, with the database's reason, when it could not.
inline bool rTornarILEGIVEL(QSqlDatabase Banco, const QString& Tabela, QString* Erro = nullptr) {
  QSqlQuery q(Banco);
  const bool ok = q.exec(QStringLiteral("ALTER TABLE %1 ADD %2 COMPUTED BY (CAST('ILEGIVEL' AS INTEGER))")
                             .arg(Tabela.toUpper(), kColunaILEGIVEL));
  if (!ok && Erro) *Erro = q.lastError().text();
  return ok;
}

// Makes it readable again.
inline bool rTornarLEGIVEL(QSqlDatabase Banco, const QString& Tabela, QString* Erro = nullptr) {
  QSqlQuery q(Banco);
  const bool ok = q.exec(QStringLiteral("ALTER TABLE %1 DROP %2").arg(Tabela.toUpper(), kColunaILEGIVEL));
  if (!ok && Erro) *Erro = q.lastError().text();
  return ok;
}
