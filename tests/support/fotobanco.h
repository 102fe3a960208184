#pragma once
// The database seen whole, for tests that compare every table before and after an action:
// every table of the catalogue, each row by its universal key and record number, each
// column's value as text; and what differs between two such pictures, one line each.
#include "core/estado/state.h"
#include "data/conexoes.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <gtest/gtest.h>

using LinhaBANCO = QMap<QString, QString>;
struct TabelaBANCO {
  QStringList Colunas;
  QMap<QString, LinhaBANCO> Linhas;  // by universal key, "#" and record number
};
using FotoBANCO = QMap<QString, TabelaBANCO>;

inline const QString kFotoUNIVERSAL = QStringLiteral("IDENTIFICADORUNIVERSAL");
inline const QString kFotoNUMERO = QStringLiteral("NUMREGISTRO");
inline const QString kFotoNULO = QStringLiteral("<null>");

// A value as the picture keeps it: NULL, numbers, dates and times in one form each, texts
// quoted, bytes that are no text by their size and digest.
inline QString rTextoFOTO(const QVariant& v) {
  if (v.isNull()) return kFotoNULO;
  switch (v.typeId()) {
  case QMetaType::Double:
  case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
  case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
  case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
  case QMetaType::QDateTime: return v.toDateTime().toString(Qt::ISODateWithMs);
  case QMetaType::QByteArray: {
    const QByteArray b = v.toByteArray();
    const QString t = QString::fromUtf8(b);
    if (t.toUtf8() == b && !t.contains(QChar(0))) return u'\'' + t + u'\'';
    return QStringLiteral("<%1 bytes %2>")
        .arg(b.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex().left(12)));
  }
  default: return u'\'' + v.toString() + u'\'';
  }
}

// Every table of the catalogue on server 1, read in one transaction through the
// connection given (one of the test's own, past a relay say), else the program's.
inline FotoBANCO rFotoBANCO(QSqlDatabase db = rConexaoSERVIDOR(1)) {
  FotoBANCO r;
  // One transaction for every read: one commit would otherwise follow each table.
  const bool transacao = db.transaction();
  for (const TabelasLIST& t : std::as_const(TabelasSYS)) {
    const QString nome = t.Tabela.toUpper();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM ") + nome)) {
      ADD_FAILURE() << "read " << nome.toStdString() << ": " << q.lastError().text().toStdString();
      continue;
    }
    TabelaBANCO& tb = r[nome];
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) tb.Colunas << rec.fieldName(i).toUpper();
    while (q.next()) {
      LinhaBANCO l;
      for (int i = 0; i < rec.count(); ++i) l.insert(tb.Colunas[i], rTextoFOTO(q.value(i)));
      tb.Linhas.insert(l.value(kFotoUNIVERSAL) + u'#' + l.value(kFotoNUMERO), l);
    }
  }
  if (transacao) db.rollback();
  return r;
}

// The tables of either picture: the first one's, then those only the second has.
inline QStringList rTabelasDASfotos(const FotoBANCO& Antes, const FotoBANCO& Depois) {
  QStringList tabelas = Antes.keys();
  for (const QString& t : Depois.keys())
    if (!tabelas.contains(t)) tabelas << t;
  return tabelas;
}

// What differs between the pictures, one line each, in table and row order: "TABLE row
// gone", "TABLE row new", "TABLE row COLUMN: before -> after" (row: universal key, "#" and
// record number).
inline QStringList rMudancasBANCO(const FotoBANCO& Antes, const FotoBANCO& Depois) {
  QStringList r;
  for (const QString& t : rTabelasDASfotos(Antes, Depois)) {
    const TabelaBANCO a = Antes.value(t), d = Depois.value(t);
    for (auto l = a.Linhas.cbegin(); l != a.Linhas.cend(); ++l) {
      const auto outra = d.Linhas.constFind(l.key());
      if (outra == d.Linhas.cend()) {
        r << t + u' ' + l.key() + QStringLiteral(" gone");
        continue;
      }
      for (auto c = l->cbegin(); c != l->cend(); ++c)
        if (outra->value(c.key(), kFotoNULO) != c.value())
          r << t + u' ' + l.key() + u' ' + c.key() + QStringLiteral(": ") + c.value() + QStringLiteral(" -> ") +
                   outra->value(c.key(), kFotoNULO);
    }
    for (auto l = d.Linhas.cbegin(); l != d.Linhas.cend(); ++l)
      if (!a.Linhas.contains(l.key())) r << t + u' ' + l.key() + QStringLiteral(" new");
  }
  return r;
}
