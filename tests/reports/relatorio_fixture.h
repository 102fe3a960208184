#pragma once
// The fixture of the report tests: the system's state in a temporary program folder,
// the working date 25/07/2006, [SISTEMA] "Empresa" set, and a copy of one database
// file built once per test program with the order table FPEDI (catalogued, server 1)
// and an in-memory SQLite database as server 0.
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "reports/motor.h"
#include "tests/support/ambiente.h"
#include "tests/support/conexao_fixture.h"
#include "tests/support/firebird_fixture.h"
#include "tests/support/fixture.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

class RelatorioTest : public SistemaTest {
protected:
  static void SetUpTestSuite() {
    modelo = new TestDatabase;
    if (!modelo->ok()) return;
    modelo->exec(QStringLiteral(
        "CREATE TABLE FPEDI (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, PEDIDO NUMERIC(9,0), "
        "NUMPEDIDO NUMERIC(9,0), VALOR NUMERIC(15,2), NOME VARCHAR(30))"));
    // Grouped rows: the grouping columns, numbers to total and a long text.
    modelo->exec(QStringLiteral(
        "CREATE TABLE FGRUPO (ORDEM INTEGER, AGRUPAR_ITENS VARCHAR(20), DESCR_AGRUPAR_ITENS VARCHAR(40), "
        "DESCR_AGRUPAR_TOTAL VARCHAR(40), LINHA2_AGRUPAR_ITENS VARCHAR(60), PEDIDO NUMERIC(9,0), "
        "NUM_CLIENTE NUMERIC(9,0), VALOR NUMERIC(15,2), VALOR_TOTAL NUMERIC(15,2), COMISSAO NUMERIC(15,2), "
        "TEXTO VARCHAR(2000))"));
    modelo->db().close();
  }
  static void TearDownTestSuite() {
    delete modelo;
    modelo = nullptr;
  }

  void SetUp() override {
    SistemaTest::SetUp();
    ASSERT_TRUE(modelo && modelo->ok());
    arquivo = home.filePath(QStringLiteral("relatorio.fdb"));
    ASSERT_TRUE(QFile::copy(modelo->file(), arquivo));
    TabelasSYS = {tabelaCATALOGADA(QStringLiteral("FPEDI"),
                                   QStringLiteral("Pedido;PEDIDO;N;9;0;Numero;NUMPEDIDO;N;9;0;Valor;VALOR;N;15;2;"
                                                  "Nome;NOME;C;30;0;")),
                  tabelaCATALOGADA(QStringLiteral("FGRUPO"),
                                   QStringLiteral("Ordem;ORDEM;N;9;0;Grupo;AGRUPAR_ITENs;C;20;0;"
                                                  "Descricao;DESCR_AGRUPAR_ITENs;C;40;0;"
                                                  "Total;DESCR_AGRUPAR_TOTAL;C;40;0;"
                                                  "Linha;LINHA2_AGRUPAR_ITENs;C;60;0;Pedido;PEDIDO;N;9;0;"
                                                  "Cliente;NUM_CLIENTE;N;9;0;Valor;VALOR;N;15;2;"
                                                  "Total;VALOR_TOTAL;N;15;2;Comissao;COMISSAO;N;15;2;"
                                                  "Texto;TEXTO;C;2000;0;"))};
    ASSERT_NO_FATAL_FAILURE(conectarSERVIDOREsDEteste(arquivo));
    DataSYS = dtFromQDate(QDate(2006, 7, 25));
    rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("Empresa"), QStringLiteral("Locadora Teste"));
  }

  void TearDown() override {
    rDesconectarTODOSbancos();
    SistemaTest::TearDown();
  }

  // Rows of FPEDI: order, order number, value, name.
  void inserir(qint32 pedido, qint32 numpedido, double valor, const QString& nome = QStringLiteral("CLIENTE")) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.prepare(QStringLiteral("INSERT INTO FPEDI (PEDIDO, NUMPEDIDO, VALOR, NOME) VALUES (?, ?, ?, ?)"));
    q.addBindValue(pedido);
    q.addBindValue(numpedido);
    q.addBindValue(valor);
    q.addBindValue(nome);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  // A row of FGRUPO: its order, group key and value; the other columns follow from them.
  void inserirGRUPO(qint32 ordem, const QString& grupo, double valor, const QString& texto = QString()) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.prepare(QStringLiteral(
        "INSERT INTO FGRUPO (ORDEM, AGRUPAR_ITENS, DESCR_AGRUPAR_ITENS, DESCR_AGRUPAR_TOTAL, LINHA2_AGRUPAR_ITENS, "
        "PEDIDO, NUM_CLIENTE, VALOR, VALOR_TOTAL, COMISSAO, TEXTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(ordem);
    q.addBindValue(grupo);
    q.addBindValue(QStringLiteral("Descricao ") + grupo);
    q.addBindValue(QStringLiteral("Soma de ") + grupo);
    q.addBindValue(QStringLiteral("Segunda linha ") + grupo);
    q.addBindValue(100 + ordem);
    q.addBindValue(200 + ordem);
    q.addBindValue(valor);
    q.addBindValue(valor * 10);
    q.addBindValue(valor / 10);
    q.addBindValue(texto);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  // A query over a statement.
  std::unique_ptr<TQs> consultaSQL(const QString& sql, const QString& tabela = QStringLiteral("FGRUPO")) {
    auto q = std::make_unique<TQs>();
    q->rInicializacao(tabela);
    EXPECT_TRUE(q->rExecSQL(sql));
    return q;
  }

  // The query over every row of FPEDI in order.
  std::unique_ptr<TQs> consulta() {
    auto q = std::make_unique<TQs>();
    q->rInicializacao(QStringLiteral("FPEDI"));
    EXPECT_TRUE(q->rExecSQL(QStringLiteral("Select * From FPEDI Order By PEDIDO")));
    return q;
  }

  // The texts of every page's bands of a kind (items whose top lies inside the band).
  static QStringList textosDA(const TRelatorioMOTOR& r, TTipoBANDA tipo) {
    QStringList t;
    for (const TPaginaDESENHO& p : r.Paginas)
      for (const TBandaDESENHO& b : p.rBandas(tipo))
        for (const TItemDESENHO& i : p.Itens)
          if (i.Area.top() >= b.Topo && i.Area.top() < b.Topo + b.Altura && !i.Texto.isEmpty()) t << i.Texto;
    return t;
  }

  // The text of a PDF laid out, runs of blanks collapsed to one.
  static QString textoPDF(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return QStringLiteral("<pdftotext>");
    QString t = QString::fromUtf8(p.readAllStandardOutput());
    t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return t;
  }

  // A line of pdfinfo's report ("Pages", "Page size").
  static QString infoPDF(const QString& pdf, const QString& chave) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000)) return QString();
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
      if (l.startsWith(chave + u':')) return l.mid(chave.size() + 1).trimmed();
    return QString();
  }

  static inline TestDatabase* modelo = nullptr;
  QString arquivo;
};
