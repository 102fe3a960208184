#pragma once
// The fixture of the entry-control tests: the system's state in a temporary program
// folder, a form shown offscreen to hold the frames, the deferred ticks pumped by hand,
// and, for the tests that reach the database, one of the system's tables (from its
// declaration) in an embedded Firebird file as server 1. Each table's file is built
// once per test program and copied for each test that asks for it.
#include "app/declaracoestabelas.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/ganchos.h"
#include "entry/propriedades.h"
#include "platform/firebird.h"
#include "tests/support/consultas.h"
#include "tests/support/ambiente.h"
#include "tests/support/caixas.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class EntradaTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    DataSYS = dtFromQDate(QDate(2024, 5, 10));
    form = new QWidget;
    form->setObjectName(QStringLiteral("frmTeste"));
    form->resize(640, 420);
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form);
  }
  void TearDown() override {
    delete form;
    rGanchosENTRADA() = GanchosENTRADA{};
    if (comBANCO) rDesconectarTODOSbancos();
    SistemaTest::TearDown();
  }

  // A frame of class T on the form, declared as a screen declares it.
  template <class T>
  T* criar(const PropriedadesCONTROLE& p, QPoint onde = {8, 8}, const QString& nome = {}) {
    return rCriarCONTROLE<T>(form, nome.isEmpty() ? QStringLiteral("frame%1").arg(++contador) : nome, onde, p);
  }

  // The texts of the boxes shown so far.
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }

  // Types the text into the widget, one key per character.
  static void digitar(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
      int k = c.toUpper().unicode();
      if (c == QLatin1Char('.')) k = Qt::Key_Period;
      if (c == QLatin1Char(',')) k = Qt::Key_Comma;
      if (c == QLatin1Char('/')) k = Qt::Key_Slash;
      tecla(w, k, QString(c));
    }
  }

  // Server 1 holds a copy of a Firebird file with the system's table (fCliente unless
  // another is named), catalogued as the schema declares it; the rows are the tests' own.
  void usarBANCO(const QString& Tabela = QStringLiteral("fCliente")) {
    const QString modelo = arquivoMODELO(Tabela);
    ASSERT_FALSE(modelo.isEmpty());
    arquivo = home.filePath(QStringLiteral("entrada.fdb"));
    ASSERT_TRUE(QFile::copy(modelo, arquivo));
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    TabelasSYS = {catalogoTABELA(Tabela)};
    servidoresDEteste(arquivo, kTestUser, kTestPassword);
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    comBANCO = true;
  }

  // Runs a statement on server 1.
  void sql(const QString& s) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }

  QWidget* form = nullptr;
  QString arquivo;
  bool comBANCO = false;
  int contador = 0;

  // The catalogue entry of a table as the schema declares it, with its indexes.
  static TabelasLIST catalogoTABELA(const QString& Tabela) {
    const DeclaracaoTABELA& d = *rDeclaracaoTABELA(Tabela);
    // The catalogue keeps table names upper-cased.
    TabelasLIST t = tabelaCATALOGADA(d.NOMEdaTABELAsys.toUpper(), d.Campos.join(QStringLiteral("\r\n")));
    for (const QString& i : d.Indices) rUTILaddINDICE(t.INDICES, i.split(QLatin1Char(';')), t.Tabela);
    return t;
  }

private:
  // The table as the schema declares it, in a Firebird file made once per program and table.
  static QString arquivoMODELO(const QString& Tabela) {
    static QTemporaryDir pasta;
    static QMap<QString, QString> feitos;
    if (feitos.contains(Tabela)) return feitos.value(Tabela);
    QString erro;
    if (!prepareFirebirdForTests(&erro)) return {};
    const QString f = pasta.filePath(Tabela + QStringLiteral(".fdb"));
    if (!platform::createFirebirdDatabase(f, kTestUser, kTestPassword, &erro)) return {};
    const QString nome = QStringLiteral("modeloENTRADA");
    if (!platform::openFirebird(nome, f, kTestUser, kTestPassword, &erro)) return {};
    {
      const TabelasLIST catalogo = catalogoTABELA(Tabela);
      QStringList colunas{QStringLiteral("IDENTIFICADORUNIVERSAL VARCHAR(40)"), QStringLiteral("NUMREGISTRO INTEGER")};
      QStringList nomes;
      for (const InfoField& c : catalogo.CAMPOS) {
        // A column declared twice is made once.
        if (nomes.contains(c.Campo, Qt::CaseInsensitive)) continue;
        nomes << c.Campo;
        QString tipo;
        switch (c.Tipo.toUpper().unicode()) {
        case 'N':
          tipo = c.Decimais > 0 ? QStringLiteral("NUMERIC(18,%1)").arg(c.Decimais) : QStringLiteral("INTEGER");
          break;
        case 'D': tipo = QStringLiteral("DATE"); break;
        case 'M': tipo = QStringLiteral("BLOB SUB_TYPE 1"); break;
        case 'G':
        case 'B': tipo = QStringLiteral("BLOB"); break;
        default: tipo = QStringLiteral("VARCHAR(%1)").arg(std::max(c.Tamanho, 1));
        }
        colunas << c.Campo + QLatin1Char(' ') + tipo;
      }
      QSqlQuery q(QSqlDatabase::database(nome));
      if (!q.exec(QStringLiteral("CREATE TABLE ") + catalogo.Tabela + QStringLiteral(" (") +
                  colunas.join(QStringLiteral(", ")) + QLatin1Char(')')))
        return {};
      for (const InfoIndex& i : catalogo.INDICES)
        if (!q.exec(QStringLiteral("CREATE INDEX ") + i.NOME_DO_INDICE_COM_TABELA + QStringLiteral(" ON ") +
                    catalogo.Tabela + QStringLiteral(" (") + i.CAMPOs.join(QLatin1Char(',')) + QLatin1Char(')')))
          return {};
    }
    platform::closeFirebird(nome);
    feitos.insert(Tabela, f);
    return f;
  }
};
