#pragma once
// The database seen whole, to compare before and after an action: every table of the
// catalogue on server 1, each row by its universal key and record number, each column's
// value as text.
#include "core/estado/state.h"
#include "data/conexoes.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTime>
#include <QVariant>

using LinhaBANCO = QMap<QString, QString>;
struct TabelaBANCO {
  QStringList Colunas;
  QMap<QString, LinhaBANCO> Linhas;
};
using FotoBANCO = QMap<QString, TabelaBANCO>;

// A NULL as the picture shows it.
inline const QString NuloNAfoto = QStringLiteral("<null>");

// A column's value as the picture keeps it: numbers and dates in one form, texts quoted,
// bytes that are no text by their size and digest.
inline QString rTextoNAfoto(const QVariant& v) {
  if (v.isNull()) return NuloNAfoto;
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
      for (int i = 0; i < rec.count(); ++i) l.insert(tb.Colunas[i], rTextoNAfoto(q.value(i)));
      tb.Linhas.insert(
          l.value(QStringLiteral("IDENTIFICADORUNIVERSAL")) + u'#' + l.value(QStringLiteral("NUMREGISTRO")), l);
    }
  }
  if (transacao) db.rollback();
  return r;
}

// Every difference between two pictures, one line each (table, row, column, before →
// after; a row deleted or inserted), at most Maximo lines.
inline QStringList rDiferencasFOTO(const FotoBANCO& Antes, const FotoBANCO& Depois, qsizetype Maximo = 20) {
  QStringList r;
  QStringList tabelas = Antes.keys();
  for (const QString& t : Depois.keys())
    if (!tabelas.contains(t)) tabelas << t;
  for (const QString& t : std::as_const(tabelas)) {
    const TabelaBANCO a = Antes.value(t), d = Depois.value(t);
    for (auto i = a.Linhas.cbegin(); i != a.Linhas.cend(); ++i) {
      const auto j = d.Linhas.constFind(i.key());
      if (j == d.Linhas.cend()) {
        r << QStringLiteral("%1 [%2] deleted").arg(t, i.key());
        continue;
      }
      for (auto c = i.value().cbegin(); c != i.value().cend(); ++c)
        if (j.value().value(c.key(), NuloNAfoto) != c.value())
          r << QStringLiteral("%1 [%2] %3: %4 → %5").arg(t, i.key(), c.key(), c.value(), j.value().value(c.key()));
    }
    for (auto j = d.Linhas.cbegin(); j != d.Linhas.cend(); ++j)
      if (!a.Linhas.contains(j.key())) r << QStringLiteral("%1 [%2] inserted").arg(t, j.key());
  }
  if (r.size() > Maximo) r = r.mid(0, Maximo) << QStringLiteral("... and more");
  return r;
}
