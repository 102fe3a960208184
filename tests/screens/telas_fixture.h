#pragma once
// The fixture of the start-up screens' tests: the system's state in a temporary program
// folder, boxes answered by script, and for the tests that reach the database a copy of
// one Firebird file built once per test program, holding the user, rights and company
// tables as table creation makes them (server 1; server 0 an in-memory SQLite).
#include "app/criatabelas.h"
#include "app/declaracoestabelas.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "platform/inifile.h"
#include "tests/support/consultas.h"
#include "tests/support/ambiente.h"
#include "tests/support/caixas.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The tables the start-up screens read, catalogued as the schema declares them.
inline QList<TabelasLIST> catalogoTELAS() {
  QList<TabelasLIST> c;
  for (const char* nome : {"fSenha", "fISenha", "fEmpresa"}) {
    const DeclaracaoTABELA& d = *rDeclaracaoTABELA(QString::fromLatin1(nome));
    TabelasLIST t = tabelaCATALOGADA(d.NOMEdaTABELAsys.toUpper(), d.Campos.join(QStringLiteral("\r\n")));
    for (const QString& i : d.Indices) rUTILaddINDICE(t.INDICES, i.split(QLatin1Char(';')), t.Tabela);
    c << t;
  }
  return c;
}

// The database made once per test program by the system's own table creation.
inline QString baseTELAS() {
  static QTemporaryDir pasta;
  static const QString arquivo = [] {
    QString erro;
    if (!prepareFirebirdForTests(&erro)) return QString();
    const QString f = pasta.filePath(QStringLiteral("modelo.fdb"));
    if (!platform::createFirebirdDatabase(f, kTestUser, kTestPassword, &erro)) return QString();
    const auto servidores = ServidoresSYS;
    const auto tabelas = TabelasSYS;
    servidoresDEteste(f, kTestUser, kTestPassword);
    TabelasSYS = catalogoTELAS();
    bool ok = rConectarSERVIDOR(1, &erro);
    for (const TabelasLIST& t : TabelasSYS) ok = ok && rCriarTABELAsql(1, t.Tabela, t.Tabela);
    rDesconectarTODOSbancos();
    ServidoresSYS = servidores;
    TabelasSYS = tabelas;
    return ok ? f : QString();
  }();
  return arquivo;
}

class TelasTest : public SistemaTest {
protected:
  void TearDown() override {
    if (comBANCO) rDesconectarTODOSbancos();
    platform::IniFile::clearCache();
    SistemaTest::TearDown();
  }

  // Server 1 holds a fresh copy of the screens' tables.
  void usarBANCO() {
    const QString modelo = baseTELAS();
    ASSERT_FALSE(modelo.isEmpty());
    arquivo = home.filePath(QStringLiteral("dados.fdb"));
    ASSERT_TRUE(QFile::copy(modelo, arquivo));
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    TabelasSYS = catalogoTELAS();
    servidoresDEteste(arquivo, kTestUser, kTestPassword);
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    comBANCO = true;
  }
  void sql(const QString& s) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // The rows of a select on server 1, fields joined by "|".
  QStringList linhas(const QString& s) { return rLinhasSQL(rConexaoSERVIDOR(1), s); }
  // The texts of the boxes shown so far.
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }
  // Types the text into the widget, one key per character.
  static void digitar(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
      int k = c.toUpper().unicode();
      if (c == QLatin1Char('/')) k = Qt::Key_Slash;
      if (c == QLatin1Char(' ')) k = Qt::Key_Space;
      tecla(w, k, QString(c));
    }
  }
  // Reads a key of the program folder's configuration file as it is on disk.
  QString ini(const QString& secao, const QString& chave) const {
    platform::IniFile::clearCache();
    return platform::IniFile(DirSYS + QStringLiteral("Rodavo2.INI")).value(secao, chave);
  }

  QString arquivo;
  bool comBANCO = false;
};
