#pragma once
// The database seen whole: every table of the catalogue, each row by its universal key
// and record number, each column's value as text; and what differs between two such
// pictures.
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "data/conexoes.h"

#include <QCryptographicHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

using LinhaBANCO = QMap<QString, QString>;
struct TabelaBANCO {
  QStringList Colunas;
  QMap<QString, LinhaBANCO> Linhas;
};
using FotoBANCO = QMap<QString, TabelaBANCO>;

inline const QString kUNIVERSAL = QStringLiteral("IDENTIFICADORUNIVERSAL");
inline const QString kNUMERO = QStringLiteral("NUMREGISTRO");
inline const QString kNULO = QStringLiteral("<null>");

inline QString rTextoDOvalor(const QVariant& v) {
  if (v.isNull()) return kNULO;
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

inline FotoBANCO rFotoBANCO() {
  FotoBANCO r;
  QSqlDatabase db = rConexaoSERVIDOR(1);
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
      for (int i = 0; i < rec.count(); ++i) l.insert(tb.Colunas[i], rTextoDOvalor(q.value(i)));
      tb.Linhas.insert(l.value(kUNIVERSAL) + u'#' + l.value(kNUMERO), l);
    }
  }
  if (transacao) db.rollback();
  return r;
}

// Every difference between the two pictures, one line each: a column changed (table,
// row, column, before → after), a row deleted or inserted (table, row, its values).
inline QStringList rMudancasBANCO(const FotoBANCO& Antes, const FotoBANCO& Depois) {
  QStringList r;
  QStringList tabelas = Antes.keys();
  for (const QString& t : Depois.keys())
    if (!tabelas.contains(t)) tabelas << t;
  const auto valores = [](const LinhaBANCO& l) {
    QStringList v;
    for (auto c = l.cbegin(); c != l.cend(); ++c)
      if (c.value() != kNULO && c.key() != kUNIVERSAL && c.key() != kNUMERO) v << c.key() + u'=' + c.value();
    return v.join(QStringLiteral(", "));
  };
  for (const QString& t : std::as_const(tabelas)) {
    const TabelaBANCO a = Antes.value(t), d = Depois.value(t);
    for (auto i = a.Linhas.cbegin(); i != a.Linhas.cend(); ++i) {
      const auto j = d.Linhas.constFind(i.key());
      if (j == d.Linhas.cend()) {
        r << QStringLiteral("%1 [%2] deleted: %3").arg(t, i.key(), valores(i.value()));
        continue;
      }
      for (auto c = i.value().cbegin(); c != i.value().cend(); ++c)
        if (const QString v = j.value().value(c.key(), kNULO); v != c.value())
          r << QStringLiteral("%1 [%2] %3: %4 → %5").arg(t, i.key(), c.key(), c.value(), v);
    }
    for (auto j = d.Linhas.cbegin(); j != d.Linhas.cend(); ++j)
      if (!a.Linhas.contains(j.key())) r << QStringLiteral("%1 [%2] inserted: %3").arg(t, j.key(), valores(j.value()));
  }
  return r;
}
