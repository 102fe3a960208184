/*
 * Prepares the data and the printer that the layout tests work with, and reads back what a layout
 * draws. SetUp leaves one company, one quote and one address; a test adds items and instalments,
 * then calls preencher, which opens the queries and hands them to the layout. Rows must therefore
 * be inserted before preencher, as a later insert is not in a query already run. The pages are
 * then read as plain texts, as a whole or one row at a time through linhaCOM.
 */
#pragma once
// The fixture of the order layouts' tests: a declared database with the company, quote,
// instalment, item and address tables, the working date 25/07/2006, a ready printer,
// and the queries the screens hand to the layouts.
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "data/tqs.h"
#include "reports/layouts/tprintpedidolocacao.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/fixture.h"
#include "ui/impressao/impressoras.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

class LeiautesTest : public SistemaTest {
protected:
  // Stands in for the installed printers with a single one that is always ready and accepts any
  // selection, so the tests do not depend on the machine's own printers.
  struct Instaladas : ImpressorasINSTALADAS {
    QStringList Nomes() const override { return {QStringLiteral("Escritorio")}; }
    bool Pronta(const QString&) const override { return true; }
    bool Selecionar(const QString&) override { return true; }
  } impressora;

  void SetUp() override {
    SistemaTest::SetUp();
    // Only the address of the member is handed over, which is why TearDown sets it back to null
    // before the fixture goes away.
    rUTILdefinirIMPRESSORAS(&impressora);
    banco = std::make_unique<BancoDECLARADO>(QStringList{"fEmpresa", "fOrca", "fOrcaREC", "fIOrca", "fEndORCA"});
    // A failure here ends SetUp, and GoogleTest then skips the test body but still runs TearDown,
    // which copes with an empty list of queries.
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    // A fixed working date keeps output that depends on the day the same on every run.
    DataSYS = dtFromQDate(QDate(2006, 7, 25));
    empresa(QStringLiteral("Locadora Boa Festa"), QStringLiteral("Boa Festa"));
    orcamento();
    BancoDECLARADO::sql(
        QStringLiteral("INSERT INTO FENDORCA (ORCAMENTO, RUA, BAIRRO, CIDADE, ESTADO, CEP) VALUES "
                       "('12', 'Rua das Flores 10', 'Centro', 'Campinas', 'SP', '13000-000')"));
  }
  void TearDown() override {
    // The queries go before the database they were opened on.
    consultas.clear();
    banco.reset();
    rUTILdefinirIMPRESSORAS(nullptr);
    SistemaTest::TearDown();
  }

  static void empresa(const QString& razao, const QString& fantasia) {
    // The old row is removed first, so a test can call this again to change the names and the
    // table still holds one company.
    BancoDECLARADO::sql(QStringLiteral("DELETE FROM FEMPRESA"));
    BancoDECLARADO::sql(
        QStringLiteral("INSERT INTO FEMPRESA (NUM_EMPRESA, RAZ_SOCIAL, FANTASIA, FONE, EMAIL, HOMEPAGE) "
                       "VALUES (1, ?, ?, '(19) 3232-1000', 'Contato@BoaFesta.com', 'WWW.BoaFesta.com')"),
        {razao, fantasia});
  }

  // Quote 12 with its event data; a field set to a value afterwards by atualizar.
  static void orcamento() {
    BancoDECLARADO::sql(QStringLiteral(
        "INSERT INTO FORCA (ORCAMENTO, RAZ_SOCIAL, FONE, EMAIL, TEMA, LOCALDOEVENTO, VENDEDOR, REFERENCIA, "
        "NOME_DA_AGENCIA, DATAINI, DATAFIM, ENTREGA, RETORNO, HORAMONTAGEM, HORAINICIO, HORAFIM, HORADESMONTAGEM, "
        "OBSERVACAO, VALOR_TOTAL, DECORADOR, EVENTO, COORDENADOR, RESPONSAVEL, USUARIO) VALUES (12, 'Maria Souza', "
        "'(19) 9999-0000', 'maria@ex.com', 'Casamento', 'Salao Azul', 'Joao Vendas', 'Indicacao', 'Agencia X', "
        "'2006-08-05', '2006-08-06', '2006-08-04', '2006-08-07', '08:00', '20:00', '23:00', '09:00', 'Levar toalhas', "
        "2985.25, 'Ana Decora', 'Festa de casamento', 'Carlos Coord', 'Paulo Resp', 'ANA')"));
  }
  static void atualizar(const QString& campo, const QVariant& valor) {
    // The column name is put into the text because a bound parameter cannot stand for a column;
    // the value is bound. There is no WHERE, so every quote in the table changes, which here is
    // quote 12 alone.
    BancoDECLARADO::sql(QStringLiteral("UPDATE FORCA SET %1 = ?").arg(campo), {valor});
  }

  // n instalments of 100 + k, days 30 × k (the first of days Dias1), due 05/08/2006 + k months.
  static void parcelas(qint32 n, const QString& dias1 = QStringLiteral("0")) {
    // k starts at 0 and the value is 1000.5 + k: the fifth instalment (k = 4) is 1004.5, 120 days,
    // due 05/12/2006, with the note "Obs5". A dias1 that is not a number becomes 0.
    for (qint32 k = 0; k < n; ++k)
      BancoDECLARADO::sql(QStringLiteral("INSERT INTO FORCAREC (ORCAMENTO, PARCELA, VALOR, DIAS, VENCIMENTO, "
                                         "OBSERVACAO) VALUES ('12', ?, ?, ?, ?, ?)"),
                          {QString::number(k + 1), 1000.5 + k, k == 0 ? QVariant(dias1.toInt()) : QVariant(30 * k),
                           QDate(2006, 8, 5).addMonths(k), QStringLiteral("Obs%1").arg(k + 1)});
  }

  // n items CODn, description "Item n", place "Palco", quantity 3 (0 for every fifth),
  // price 10,5, daily rates 2 (0 for every fourth).
  static void itens(qint32 n, const QString& grupo = QString()) {
    // Codes are padded to three digits so that the text order of qITENS matches the number order
    // up to 999. Item 5 has quantity, gross value and total 0 but keeps its price; item 20 also
    // has no daily rate. The total of 2985.25 is a fixed figure, not 3 × 10.5.
    for (qint32 k = 1; k <= n; ++k)
      BancoDECLARADO::sql(
          QStringLiteral("INSERT INTO FIORCA (ORCAMENTO, CODIGO, GRUPO, DESCRICAO, LOCAL_DO_EQUIPAMENTO, QUANTIDADE, "
                         "PRECO, VALOR_SEM_DESCONTO, DESCONTOP, TOTAL_DO_ITEM, DIARIAS, AGRUPAR_ITENS) VALUES "
                         "('12', ?, 'SOM', ?, 'Palco', ?, 10.5, ?, 5, ?, ?, ?)"),
          {QStringLiteral("COD%1").arg(k, 3, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(k),
           k % 5 == 0 ? 0 : 3, k % 5 == 0 ? 0 : 31.5, k % 5 == 0 ? 0 : 2985.25, k % 4 == 0 ? 0 : 2, grupo});
  }

  TQs& consulta(const QString& tabela, const QString& sql) {
    // Each query is a separate heap object, so the reference returned stays valid when the vector
    // grows. The layout keeps working with it until TearDown.
    auto q = std::make_unique<TQs>();
    q->rInicializacao(tabela);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(q->rExecSQL(sql)) << sql.toStdString();
    consultas.push_back(std::move(q));
    return *consultas.back();
  }
  TQs& qEMPRESA() { return consulta(QStringLiteral("fEmpresa"), QStringLiteral("Select * From FEMPRESA")); }
  TQs& qORCA() { return consulta(QStringLiteral("fOrca"), QStringLiteral("Select * From FORCA")); }
  TQs& qREC() {
    return consulta(QStringLiteral("fOrcaREC"), QStringLiteral("Select * From FORCAREC Order By VENCIMENTO"));
  }
  TQs& qITENS() { return consulta(QStringLiteral("fIOrca"), QStringLiteral("Select * From FIORCA Order By CODIGO")); }
  TQs& qEND() { return consulta(QStringLiteral("fEndORCA"), QStringLiteral("Select * From FENDORCA")); }

  // Fills a layout of the t7 family from the tables.
  void preencher(TPrintPEDIDOlocacao& L, bool valores, bool comPARCELAS = true,
                 const QStringList& rodape = {QStringLiteral("Validade  da  proposta  10 dias")}) {
    // Every call opens new queries and so sees the rows as they are now. Without comPARCELAS the
    // layout gets a null pointer, which is not the same as an instalment query with no rows.
    L.rRelatorio(qEMPRESA(), qORCA(), comPARCELAS ? &qREC() : nullptr, qITENS(), qEND(),
                 {QStringLiteral("(19) 3232-1000")}, rodape, valores);
  }

  // The texts of the pages laid out again, as a preview lays them out.
  static QList<QStringList> paginas(TPrintPEDIDOlocacao& L) {
    QList<QStringList> r;
    for (const TPaginaDESENHO& p : L.qrQuickREP.rPreparar()) r << p.rTextos();
    return r;
  }
  static QStringList todos(TPrintPEDIDOlocacao& L) {
    QStringList t;
    for (const QStringList& p : paginas(L)) t << p;
    return t;
  }
  // Whether some text contains the part.
  static bool contem(const QStringList& textos, const QString& parte) {
    // Finds a part inside a text, unlike QStringList::contains, which needs the whole text to be
    // equal.
    for (const QString& t : textos)
      if (t.contains(parte)) return true;
    return false;
  }

  static QString textoPDF(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Covers both a tool that did not start and one still running after 60 seconds. The marker
    // returned makes a search for real page text fail.
    if (!p.waitForFinished(60000)) return QStringLiteral("<pdftotext>");
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // Declared before consultas, so the queries are destroyed first even without TearDown.
  std::unique_ptr<BancoDECLARADO> banco;
  std::vector<std::unique_ptr<TQs>> consultas;
};

// The texts of the row of a page that holds a text, left to right.
inline QStringList linhaCOM(const TPaginaDESENHO& p, const QString& texto) {
  // Stays -1 when the text is not on the page, which gives an empty list. When the text appears
  // more than once, the last one sets the row.
  qint32 topo = -1;
  for (const TItemDESENHO& i : p.Itens)
    if (i.Texto == texto) topo = i.Area.top();
  QList<const TItemDESENHO*> l;
  for (const TItemDESENHO& i : p.Itens)
    if (topo >= 0 && i.Area.top() == topo && i.Tipo == TTipoELEMENTO::TextoDADO) l << &i;
  // Items are kept in drawing order, which need not be the reading order, so they are sorted by
  // their left edge.
  std::sort(l.begin(), l.end(), [](auto* a, auto* b) { return a->Area.left() < b->Area.left(); });
  QStringList r;
  for (auto* i : l) r << i->Texto;
  return r;
}
