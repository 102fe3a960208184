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

// The tables whose rows differ between two pictures, each with its rows before and after.
inline QStringList rTabelasDIFERENTEs(const FotoBANCO& Antes, const FotoBANCO& Depois) {
  QStringList r;
  QStringList tabelas = Antes.keys();
  for (const QString& t : Depois.keys())
    if (!tabelas.contains(t)) tabelas << t;
  for (const QString& t : std::as_const(tabelas)) {
    const auto a = Antes.value(t).Linhas, d = Depois.value(t).Linhas;
    if (a != d) r << QStringLiteral("%1 (%2 rows before, %3 after)").arg(t).arg(a.size()).arg(d.size());
  }
  return r;
}
