#pragma once
// The fixture of the schema and numbering tests: the system's state in a temporary
// program folder, and as server 1 a copy of one Firebird database built once per test
// program, holding fAutoCod and a small fCliente as table creation makes them (record
// number with its generator and trigger, universal key, both indexes). Server 0 is an
// in-memory SQLite database. V2DB.MI lists the tables given to listar().
#include "app/declaracoestabelas.h"
#include "app/tft.h"
#include "core/estado/fechar.h"
#include "ui/controles/menus.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "platform/inifile.h"
#include "tests/support/consultas.h"
#include "tests/support/ambiente.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <ostream>

#include "tests/support/textoqt.h"

// The statements that make a table as the Firebird generator does.
inline QStringList ddlTABELA(const QString& t, const QString& colunas) {
  return {QStringLiteral("CREATE TABLE %1 (NUMREGISTRO INTEGER NOT NULL PRIMARY KEY, "
                         "IDENTIFICADORUNIVERSAL VARCHAR(40), %2)")
              .arg(t, colunas),
          QStringLiteral("CREATE GENERATOR GEN_%1").arg(t),
          QStringLiteral("CREATE TRIGGER TRI_%1 FOR %1 ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
                         "IF (NEW.NUMREGISTRO IS NULL) THEN NEW.NUMREGISTRO = GEN_ID(GEN_%1,1); END")
              .arg(t),
          QStringLiteral("CREATE INDEX %1 ON %2 (NUMREGISTRO)")
              .arg(rUTILnomeINDICEtabela(t, {QStringLiteral("NumREGISTRO")}), t),
          QStringLiteral("CREATE INDEX %1 ON %2 (IDENTIFICADORUNIVERSAL)")
              .arg(rUTILnomeINDICEtabela(t, {QStringLiteral("IdentificadorUNIVERSAL")}), t)};
}

// The database built once: its file, in a folder that lives as long as the program.
inline QString baseMODELO() {
  static QTemporaryDir pasta;
  static const QString arquivo = [] {
    QString erro;
    if (!prepareFirebirdForTests(&erro)) return QString();
    const QString f = pasta.filePath(QStringLiteral("modelo.fdb"));
    if (!platform::createFirebirdDatabase(f, kTestUser, kTestPassword, &erro)) return QString();
    {
      if (!platform::openFirebird(QStringLiteral("modelo"), f, kTestUser, kTestPassword, &erro)) return QString();
      QSqlQuery q(QSqlDatabase::database(QStringLiteral("modelo")));
      QStringList ddl = ddlTABELA(QStringLiteral("FAUTOCOD"),
                                  QStringLiteral("TABELA VARCHAR(24), CAMPO VARCHAR(24), TERMINAL VARCHAR(24), "
                                                 "ISLOCK VARCHAR(24), CODIGO INTEGER"));
      ddl << QStringLiteral("CREATE INDEX FAUTOCOD__O17832 ON FAUTOCOD (TABELA, CAMPO, TERMINAL)");
      ddl << ddlTABELA(QStringLiteral("FCLIENTE"),
                       QStringLiteral("NUM_CLIENTE INTEGER, RAZ_SOCIAL VARCHAR(60), CGC_CPF VARCHAR(20)"));
      for (const QString& s : ddl)
        if (!q.exec(s)) return QString();
    }
    QSqlDatabase::database(QStringLiteral("modelo")).close();
    QSqlDatabase::removeDatabase(QStringLiteral("modelo"));
    return f;
  }();
  return arquivo;
}

class EsquemaTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    const QString modelo = baseMODELO();
    ASSERT_FALSE(modelo.isEmpty());
    arquivo = home.filePath(QStringLiteral("dados.fdb"));
    ASSERT_TRUE(QFile::copy(modelo, arquivo));
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    servidoresDEteste(arquivo, kTestUser, kTestPassword);
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    ASSERT_TRUE(platform::openFirebird(QStringLiteral("teste"), arquivo, kTestUser, kTestPassword, &erro))
        << erro.toStdString();
    TerminalSYS = QStringLiteral("ESTACAO1");
    if (TabelasPORmenuSYS.size() < 2) rUTILcriarTABELASporMENU();
    listar({});
  }
  void TearDown() override {
    rLiberarESQUEMA();
    QSqlDatabase::database(QStringLiteral("teste"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("teste"));
    rDesconectarTODOSbancos();
    platform::IniFile::clearCache();
    SistemaTest::TearDown();
  }

  // V2DB.MI naming exactly these tables.
  void listar(const QStringList& tabelas) const {
    QFile f(DirSYS + QStringLiteral("V2DB.MI"));
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tabelas.join(QStringLiteral("\r\n")).toUtf8());
  }
  QSqlDatabase db() const { return QSqlDatabase::database(QStringLiteral("teste"), false); }
  void sql(const QString& s) const {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // The rows of a select, fields joined by "|" ("" for NULL).
  QStringList linhas(const QString& s) const { return rLinhasSQL(db(), s); }
  QString cache(const char* arquivoINI, const QString& secao, const QString& chave) const {
    platform::IniFile::clearCache();
    return platform::IniFile(DirTRABsys + QString::fromLatin1(arquivoINI)).value(secao, chave);
  }
  void gravarCACHE(const char* arquivoINI, const QString& secao, const QString& chave, const QString& valor) const {
    platform::IniFile(DirTRABsys + QString::fromLatin1(arquivoINI)).setValue(secao, chave, valor);
  }
  // A declaration as the schema form holds it.
  static DeclaracaoTABELA declaracao(const QString& tabela, const QStringList& campos, const QStringList& indices = {},
                                     bool forcar = true) {
    DeclaracaoTABELA d;
    d.Nome = QStringLiteral("io") + tabela;
    d.Campos = campos;
    d.ForceCREATE = forcar;
    d.Indices = indices;
    d.NOMEdaTABELAsys = tabela;
    return d;
  }
  // The schema form made anew, as one start does.
  void iniciar(const QList<DeclaracaoTABELA>& declaracoes) {
    TabelasSYS.clear();
    ReiniciarSYS = false;
    rCriarESQUEMA(declaracoes);
  }
  // One start: the schema form made anew, then the restart the start-up asks for when
  // the schema changed (a new process: the old one's deferred calls are gone), else its
  // deferred calls run.
  void partida(const QList<DeclaracaoTABELA>& declaracoes = rDeclaracoesTABELAs()) {
    iniciar(declaracoes);
    if (!ReiniciarSYS) return ticks(4);
    rUTILreiniciarSISTEMA();
    DisparoMETODOs.clear();
    FechandoSYS = false;
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    IniciouSYS = SistemaRODANDO;
  }
  // Server 1 and the test's connection on a new, empty database file.
  void bancoVAZIO() {
    QSqlDatabase::database(QStringLiteral("teste"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("teste"));
    rDesconectarBANCO(1);
    ASSERT_TRUE(QFile::remove(arquivo));
    QString erro;
    ASSERT_TRUE(platform::createFirebirdDatabase(arquivo, kTestUser, kTestPassword, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    ASSERT_TRUE(platform::openFirebird(QStringLiteral("teste"), arquivo, kTestUser, kTestPassword, &erro))
        << erro.toStdString();
  }

  QString arquivo;
};
