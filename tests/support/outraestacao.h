#pragma once
// Another workstation in the middle of a save of its own: a second connection to server
// 1 whose open transaction holds the rows a statement changed, until the object goes
// (its transaction rolled back). A write of this workstation to those rows waits for
// it (EsperaTRAVAsys seconds) and then meets a lock conflict.
#include "data/conexoes.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

class OutraESTACAOsegurando {
public:
  explicit OutraESTACAOsegurando(const QString& Sql) {
    QSqlDatabase outra = QSqlDatabase::cloneDatabase(rConexaoSERVIDOR(1), Nome);
    if (!outra.open() || !outra.transaction()) {
      Erro = outra.lastError().text();
      return;
    }
    QSqlQuery q(outra);
    if (!q.exec(Sql)) Erro = q.lastError().text();
  }
  ~OutraESTACAOsegurando() {
    {
      QSqlDatabase outra = QSqlDatabase::database(Nome, false);
      if (outra.isOpen()) {
        outra.rollback();
        outra.close();
      }
    }
    QSqlDatabase::removeDatabase(Nome);
  }
  OutraESTACAOsegurando(const OutraESTACAOsegurando&) = delete;
  OutraESTACAOsegurando& operator=(const OutraESTACAOsegurando&) = delete;

  // Empty when the rows are held.
  QString Erro;

private:
  const QString Nome = QStringLiteral("outraESTACAOsegurando");
};
