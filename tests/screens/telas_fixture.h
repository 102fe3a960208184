#pragma once
// The fixture of the start-up screens' tests: the system's state in a temporary program
// folder, boxes answered by script, and for the tests that reach the database a declared
// database of the user, rights and company tables (server 1; server 0 an in-memory
// SQLite).
#include "app/declaracoestabelas.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "platform/inifile.h"
#include "tests/support/consultas.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

class TelasTest : public SistemaTest {
protected:
  void TearDown() override {
    banco.reset();
    if (comBANCO) rDesconectarTODOSbancos();
    platform::IniFile::clearCache();
    SistemaTest::TearDown();
  }

  // Server 1 holds a fresh copy of the screens' tables.
  void usarBANCO() {
    banco = std::make_unique<BancoDECLARADO>(QStringList{"fSenha", "fISenha", "fEmpresa"});
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    arquivo = banco->arquivo();
    comBANCO = true;
  }
  static void sql(const QString& s) { BancoDECLARADO::sql(s); }
  // The rows of a select on server 1, fields joined by "|".
  static QStringList linhas(const QString& s) { return BancoDECLARADO::linhas(s); }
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
  std::unique_ptr<BancoDECLARADO> banco;
};
