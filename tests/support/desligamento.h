#pragma once
// An embedded database file shut down under the program and brought back: gfix, from a
// process of its own sharing the engine's lock folder, ends this program's attachment as
// a server that stopped would (the program is not told until its next statement).
#include "tests/support/firebird_fixture.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

// gfix with these arguments on the file; the user and password go in its environment.
// Empty when it did it, otherwise what it said.
inline QString rGfixTEXTO(const QString& Arquivo, const QStringList& Argumentos) {
  QProcess p;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("ISC_USER"), kTestUser);
  ambiente.insert(QStringLiteral("ISC_PASSWORD"), kTestPassword);
  p.setProcessEnvironment(ambiente);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("gfix"), Argumentos + QStringList{Arquivo});
  if (!p.waitForFinished(60000)) return QStringLiteral("gfix não terminou");
  return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAll()) + QStringLiteral(" (gfix)");
}
inline void rGfix(const QString& Arquivo, const QStringList& Argumentos) {
  const QString erro = rGfixTEXTO(Arquivo, Argumentos);
  ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
}
inline void rDesligarARQUIVO(const QString& Arquivo) {
  rGfix(Arquivo, {QStringLiteral("-shut"), QStringLiteral("full"), QStringLiteral("-force"), QStringLiteral("0")});
}
inline void rReligarARQUIVO(const QString& Arquivo) { rGfix(Arquivo, {QStringLiteral("-online")}); }
