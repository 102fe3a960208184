#include "core/texto/nomes.h"

#include "core/arquivos/discos.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"

#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QTime>

#include <cmath>

namespace {

const QString Digitos36 = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The base-36 text of a decimal digit string, by long division (exact at any length).
QString decimalBASE36(const QString& decimal) {
  QString numero = decimal;
  qsizetype zeros = 0;
  while (zeros < numero.size() - 1 && numero.at(zeros) == u'0') ++zeros;
  numero.remove(0, zeros);
  if (numero.isEmpty() || numero == u"0") return QStringLiteral("0");
  QString resultado;
  while (!numero.isEmpty()) {
    QString quociente;
    int resto = 0;
    for (QChar c : numero) {
      const int v = resto * 10 + (c.unicode() - u'0');
      const int q = v / 36;
      resto = v % 36;
      if (!quociente.isEmpty() || q != 0) quociente.append(QChar(u'0' + q));
    }
    resultado.prepend(Digitos36.at(resto));
    numero = quociente;
  }
  return resultado;
}

QString parteALEATORIA() {
  const QTime agora = QTime::currentTime();
  QRandomGenerator* g = QRandomGenerator::global();
  const qint64 r = g->bounded(99) + g->bounded(999) + g->bounded(999) + g->bounded(999);
  return decimalBASE36(QString::number(agora.second()) + QString::number(agora.msec()) + QString::number(r));
}

}  // namespace

QString rUTILbase36(qint64 n) {
  if (n <= 0) return QStringLiteral("0");
  QString r;
  while (n > 0) {
    r.prepend(Digitos36.at(n % 36));
    n /= 36;
  }
  return r;
}

QString rUTILbase36float(double n) {
  if (!(n >= 1) || std::isinf(n)) return QStringLiteral("0");
  return decimalBASE36(QString::number(std::floor(n), 'f', 0));
}

QString rUTILnumeroBASE36(const QString& texto) { return decimalBASE36(rUTILsoNUMEROs(texto)); }

qint64 rUTILbase36toINT(const QString& texto) {
  const QString t = rUTILsoALFANUMERICOs(rUTILmaiusculo(texto));
  quint64 valor = 0;
  for (QChar c : t) valor = valor * 36 + quint64(Digitos36.indexOf(c));
  return qint64(valor);
}

QString rUTILbase36toTEXTO(const QString& texto) { return QString::number(rUTILbase36toINT(texto)); }

QString rUTILnomeALEATORIOsufixo(const QString& prefixo, const QString& sufixo) {
  // Work tables and files live under these names while the program runs: two names
  // made in the same millisecond can draw the same part, so none is handed out twice
  // in a run, not only never twice in a row.
  static QMutex guarda;
  static QSet<QString> dados;
  const QMutexLocker trava(&guarda);
  QString nome;
  // A name without a suffix may name a work table, which is made under its name without
  // a database extension (rUTILsemEXTENSAO) and read under the whole name: none ends in
  // one's letters (…SQL, …FDB), which would be cut off.
  do {
    nome = prefixo + parteALEATORIA() + sufixo;
  } while (rUTILigual(nome, UltimoNOMEaleatorio) || dados.contains(nome.toUpper()) ||
           (sufixo.isEmpty() && rUTILsemEXTENSAO(nome) != nome));
  dados.insert(nome.toUpper());
  UltimoNOMEaleatorio = nome;
  return nome;
}

QString rUTILnomeALEATORIO(const QString& prefixo) { return rUTILnomeALEATORIOsufixo(prefixo, QString()); }

QString rUTILcodigoALEATORIO() { return rUTILnomeALEATORIOsufixo(QString(), QString()); }

QString rUTILnomeMAQUINA(const QString& prefixo, const QString& nome) {
  const QString codigo = rUTILnumeroBASE36(rUTILsomaCARACTERES(rUTILantesDE(nome, QStringLiteral("."))));
  return prefixo + rUTILserialDISCO(QStringLiteral("C:/")) + codigo.left(1) + u'.' + codigo.mid(1, 9);
}
