#pragma once
// The fixture of the entry-control tests: the system's state in a temporary program
// folder, a form shown offscreen to hold the frames, the deferred ticks pumped by hand,
// and, for the tests that reach the database, a declared database (BancoDECLARADO) of
// the system's tables as server 1.
#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/propriedades.h"
#include "platform/firebird.h"
#include "tests/support/consultas.h"
#include "tests/support/ambiente.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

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
    delete fV1.data();
    banco.reset();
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
    usarBANCO(QStringList{Tabela}, {}, QStringLiteral("entrada.fdb"));
  }
  void usarBANCO(const QStringList& Tabelas, const QList<TabelasLIST>& Proprias, const QString& Arquivo) {
    banco = std::make_unique<BancoDECLARADO>(Tabelas, Proprias, Arquivo);
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    arquivo = banco->arquivo();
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

  std::unique_ptr<BancoDECLARADO> banco;
};
