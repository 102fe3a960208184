// The table services of a declaration: locates, work tables, totals, merges and deletes,
// against a real embedded Firebird file and the local work tables of server 0.
#include "tests/app/servicos_fixture.h"

#include "app/tiotable.h"
#include "core/catalogo/catalogo.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "data/ttsandqs.h"

#include <memory>

namespace {

// The helpers make run-time declarations, insert products and read a work table back as a list of
// texts. Products go to the database and work tables to the local server, so a test can compare
// the two sides.
class ServicosTABELA : public ServicosTest {
protected:
  // A run-time declaration of a catalogued table.
  static std::unique_ptr<TioTable> declaracao(const char* tabela) {
    auto io = std::make_unique<TioTable>();
    io->rSetNOMEdaTABELAsys(QString::fromLatin1(tabela));
    return io;
  }
  static void produto(const QString& grupo, const QString& codigo, double quantidade, qint32 num = 0) {
    // The identifier is group plus code, such as "GA". It must never equal the placeholder's
    // "AEBECEDEE", or a copied row would be left out when the column is read back.
    sql(QStringLiteral("Insert Into FPRODUTO (GRUPO, CODIGO, QUANTIDADE, NUM_PRODUTO, IDENTIFICADORUNIVERSAL) "
                       "Values (?, ?, ?, ?, ?)"),
        {grupo, codigo, quantidade, num, grupo + codigo});
  }
  // Column of every row of a work table, placeholder rows left out.
  static QStringList coluna(TTs& t, const QString& campo) {
    QStringList r;
    // Rewinds first and leaves the table past its last row, so a caller that reads single values
    // afterwards has to call rFirst again. A closed table gives an empty list.
    for (t.rFirst(); t.rIsOpen() && t.rNotEOF(); t.rNext())
      if (t.rAsString(QStringLiteral("IdentificadorUNIVERSAL")) != QLatin1String("AEBECEDEE")) r << t.rAsString(campo);
    return r;
  }
};

}  // namespace

// The generated statement text is compared as well as the rows found, so a change in spacing,
// marker names or ordering clause shows up here.
TEST_F(ServicosTABELA, LocatesSearchTheFilledFieldsWithBoundValues) {
  // Code X exists with and without a group, so a search by code alone must find two rows. The
  // third code carries a quote.
  produto("MESAS", "X", 3);
  produto("", "X", 1);
  produto("CADEIRAS", "O'K", 2);
  auto io = declaracao("fProduto");

  // Nothing to search: no statement runs.
  EXPECT_FALSE(io->rQsLOCATE(QStringLiteral("CODIGO"), QStringLiteral("")));
  // A date mask with no digits counts as empty, just as an empty text does.
  EXPECT_FALSE(io->rQsLOCATE(QStringLiteral("CODIGO"), QStringLiteral("  /  /  ")));
  EXPECT_TRUE(io->Qs->SQLatual.isEmpty());
  // A zero is a value to look for.
  produto("ZERADOS", "Z", 0);
  ASSERT_TRUE(io->rQsLOCATE(QStringLiteral("QUANTIDADE"), QStringLiteral("0")));
  EXPECT_EQ(io->Qs->rAsString(QStringLiteral("GRUPO")), QStringLiteral("ZERADOS"));
  // Removed so that the later searches and counts see just the three products inserted first.
  sql(QStringLiteral("Delete From FPRODUTO Where GRUPO = 'ZERADOS'"), {});

  // Two fields followed by their two values. The null one for GRUPO drops that field from the
  // Where, and the marker number counts the fields used: CODIGO gets 0 although it is second.
  ASSERT_TRUE(io->rQsLOCATE(QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), QString(), QStringLiteral("X")));
  EXPECT_EQ(io->Qs->SQLatual,
            QStringLiteral("Select * From fProduto Where CODIGO =:ParamCODIGO0 Order BY CODIGO,NumREGISTRO"));
  EXPECT_EQ(io->Qs->rRecordCount(), 2);
  // GRUPO = MESAS alone would find a row, so the second field must not be silently dropped from
  // the search.
  EXPECT_FALSE(
      io->rQsLOCATE({QStringLiteral("GRUPO"), QStringLiteral("NADA")}, {QStringLiteral("MESAS"), QStringLiteral("1")}));

  // IN and LIKE: one bound marker per value; a quote is part of a value, never of the
  // statement, and a name the catalogue lacks refuses the search.
  ASSERT_TRUE(io->rQsLOCATEin(QStringLiteral("CODIGO"), {QStringLiteral("O'K"), QStringLiteral("Z")}));
  // Z was deleted above and matches nothing; one value that matches is enough for the search to
  // succeed.
  EXPECT_EQ(io->Qs->SQLatual,
            QStringLiteral("Select * From fProduto Where CODIGO IN (:Valor0,:Valor1) Order BY CODIGO"));
  EXPECT_FALSE(io->rQsLOCATEin(QStringLiteral("CODIGO"), {QStringLiteral("X') or ('1'='1")}));
  EXPECT_FALSE(io->rQsLOCATEin(QStringLiteral("1=1 or CODIGO"), {QStringLiteral("X")}));
  // ESA is found inside MESAS, so the bound pattern has a wildcard on both sides. The escape
  // character is declared in the statement itself.
  ASSERT_TRUE(io->rQsLOCATEallLIKE(QStringLiteral("GRUPO"), QStringLiteral("ESA")));
  EXPECT_EQ(io->Qs->SQLatual,
            QStringLiteral("Select * From fProduto Where (GRUPO LIKE :PadraoGRUPO0 ESCAPE '!') Order BY GRUPO"));
  EXPECT_EQ(io->Qs->rAsString(QStringLiteral("GRUPO")), QStringLiteral("MESAS"));
  EXPECT_FALSE(io->rQsLOCATEallLIKE(QStringLiteral("GRUPO"), QStringLiteral("%' or '1'='1")));

  // IN with the rows whose date is empty, or filled: a date of 1990 is a date.
  sql(QStringLiteral("Insert Into FNUMSERIE (CODIGO, NOCONCERTO) Values ('A', ?)"), {QDate(2024, 2, 1)});
  sql(QStringLiteral("Insert Into FNUMSERIE (CODIGO) Values ('B')"));
  sql(QStringLiteral("Insert Into FNUMSERIE (CODIGO, NOCONCERTO) Values ('C', ?)"), {QDate(1990, 5, 1)});
  auto serie = declaracao("fNumSERIE");
  const ArrayString todos{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  // The position of the date column chooses the meaning. After the values it asks for rows where
  // the date is empty, which is just B.
  ASSERT_TRUE(serie->rQsLOCATEin(QStringLiteral("CODIGO"), todos, QStringLiteral("NoCONCERTO")));
  EXPECT_EQ(serie->Qs->rRecordCount(), 1);
  EXPECT_EQ(serie->Qs->rAsString(QStringLiteral("CODIGO")), QStringLiteral("B"));
  // Before the values it asks for rows where the date is filled: A and C. C's 1990 date must not
  // be taken for an empty one.
  ASSERT_TRUE(serie->rQsLOCATEin(QStringLiteral("CODIGO"), QStringLiteral("NoCONCERTO"), todos));
  EXPECT_EQ(serie->Qs->rRecordCount(), 2);
  EXPECT_EQ(serie->Qs->rAsString(QStringLiteral("CODIGO")), QStringLiteral("A"));
}

// Each document is stored in a different form and searched in another, so a plain comparison of
// texts would find none of them.
TEST_F(ServicosTABELA, CnpjIsFoundMaskedBareOrByItsDigits) {
  sql(QStringLiteral("Insert Into FCLIENTE (NUM_CLIENTE, CGC_CPF) Values (1, '12.345.678/0001-95')"));
  sql(QStringLiteral("Insert Into FCLIENTE (NUM_CLIENTE, CGC_CPF) Values (2, '98765432/0001-10')"));
  sql(QStringLiteral("Insert Into FCLIENTE (NUM_CLIENTE, CGC_CPF) Values (3, '11122233344')"));
  auto io = declaracao("fCliente");
  // The first two are searched by bare digits against a fully and a partly masked number, the
  // third by mask against bare digits. An empty client means that nothing may be found, as for an
  // unknown number and for empty text.
  const struct {
    const char* Procurado;
    const char* Cliente;
  } casos[] = {
      {"12345678000195", "1"}, {"98765432000110", "2"}, {"111.222.333-44", "3"}, {"55555555000155", ""}, {"", ""}};
  for (const auto& c : casos) {
    const bool achou = io->rQsLOCATEcnpjCPF(QStringLiteral("CGC_CPF"), QString::fromLatin1(c.Procurado));
    EXPECT_EQ(achou, *c.Cliente != 0) << c.Procurado;
    if (achou) {
      EXPECT_EQ(io->Qs->rAsString(QStringLiteral("NUM_CLIENTE")), QString::fromLatin1(c.Cliente));
    }
  }
}

TEST_F(ServicosTABELA, WorkTablesFromAStatementAndFromKeySets) {
  produto("G", "A", 1);
  produto("G", "B", 2);
  auto io = declaracao("fProduto");
  // The call creates the work table and sets this pointer. It returns the named column of the
  // rows, each value followed by " / ".
  TTs* t = nullptr;
  EXPECT_EQ(io->rTmp(t, QStringLiteral("Select * From fProduto Order BY CODIGO"), VazioSYS, QStringLiteral("CODIGO")),
            QStringLiteral("A / B / "));
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->NOMEdaTABELA.startsWith(u'T'));
  // The first database entry is 0, the local server, although the rows came from the main
  // database.
  EXPECT_EQ(t->DataBASEs.value(0), 0);
  // Real types, record counts and the auxiliary columns.
  EXPECT_EQ(t->rAsFloat(QStringLiteral("QUANTIDADE")), 1.0);
  // Neither column is selected by the statement; the work table receives them in addition.
  EXPECT_TRUE(t->rFieldExists(QStringLiteral("QuantidadeRegistros")));
  EXPECT_TRUE(t->rFieldExists(QStringLiteral("CampoAUX3")));
  const QString primeira = t->NOMEdaTABELA;
  // Nothing found: no row, not even the placeholder's empty value.
  EXPECT_EQ(
      io->rTmp(t, QStringLiteral("Select * From fProduto Where CODIGO = 'Z'"), VazioSYS, QStringLiteral("CODIGO")),
      QString());
  // A second call makes a table with a new name instead of emptying the earlier one.
  EXPECT_NE(t->NOMEdaTABELA, primeira);

  // Keys fetched ten rows per statement; the marker numbers run on across statements.
  for (int i = 1; i <= 25; ++i) produto("K", QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), i);
  // Ten keys fit in one statement, with markers from 1. Eleven need a second one holding a single
  // key, marker 11. Twenty-five run as 10, 10 and 5, so the last statement starts at marker 21.
  const struct {
    int Linhas;
    int Ultimas;
    int Primeiro;
  } casos[] = {{10, 10, 1}, {11, 1, 11}, {25, 5, 21}};
  for (const auto& c : casos) {
    TioTable chaves;
    chaves.rSetNOMEdaTABELAsys(QStringLiteral("fProduto"));
    // The codes are padded to two digits because they are compared as text: C02 sorts before C11,
    // so "<= C11" gives exactly eleven keys. The values fill the markers in order.
    ASSERT_TRUE(chaves.rQsLOCATE(QStringLiteral("Select * From fProduto Where GRUPO = :Grupo and CODIGO <= :Ate "
                                                "Order BY CODIGO"),
                                 {QStringLiteral("K"), QStringLiteral("C%1").arg(c.Linhas, 2, 10, QLatin1Char('0'))}))
        << mensagens().join(u'\n').toStdString();
    TTs* k = nullptr;
    io->rTmp(k, *chaves.Qs, {QStringLiteral("CODIGO")});
    EXPECT_EQ(coluna(*k, QStringLiteral("CODIGO")).size(), c.Linhas);
    // The shared query keeps the text of the last statement it ran, which here is the last batch
    // of keys.
    const QString ultima = fV1->TQsys->Qs->SQLatual;
    EXPECT_EQ(ultima.count(QStringLiteral(" =:Param")), c.Ultimas) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains(QStringLiteral("(CODIGO =:Param%1)").arg(c.Primeiro))) << ultima.toStdString();
    delete k;
  }
  delete t;
}

TEST_F(ServicosTABELA, GroupedTotalsSumEachGroupAndCountItsRows) {
  // Order 1 has two items, 2 + 3 = 5 in quantity and 10.5 + 4.5 = 15 in total, while order 2 has
  // one. Every item has the same code, so ordering by it says nothing about the groups.
  for (const auto& [pedido, qtd, total] : {std::tuple{1, 2.0, 10.5}, {1, 3.0, 4.5}, {2, 7.0, 1.0}})
    sql(QStringLiteral("Insert Into FIPEDI (PEDIDO, QUANTIDADE, TOTAL_DO_ITEM, CODIGO) Values (?, ?, ?, 'M')"),
        {QString::number(pedido), qtd, total});
  auto io = declaracao("fIPedi");
  TTs* t = nullptr;
  io->rSumTabela(t, QStringLiteral("Select * From fIPedi Order BY CODIGO"), VazioSYS, {QStringLiteral("PEDIDO")});
  EXPECT_EQ(coluna(*t, QStringLiteral("PEDIDO")), (QStringList{"1", "2"}));
  EXPECT_EQ(coluna(*t, QStringLiteral("QuantidadeRegistros")), (QStringList{"2", "1"}));
  // Reading the columns above left the table past its end, so it is rewound before single values
  // are read.
  t->rFirst();
  EXPECT_DOUBLE_EQ(t->rAsFloat(QStringLiteral("QUANTIDADE")), 5.0);
  EXPECT_DOUBLE_EQ(t->rAsFloat(QStringLiteral("TOTAL_DO_ITEM")), 15.0);

  // The same over an open dataset read in group order, and with a skipped row.
  io->rQs(QStringLiteral("Select * From fIPedi Order BY PEDIDO"));
  // The rows are summed as they come from the open dataset, so the query before it orders them by
  // the group column.
  io->rSumTabela(t, *io->Qs, {QStringLiteral("PEDIDO")});
  EXPECT_EQ(coluna(*t, QStringLiteral("QUANTIDADE")), (QStringList{"5", "7"}));
  // A group column may carry a direction. The last two lists name a column and the value to skip,
  // so order 2 is left out.
  io->rSumTabela(t, QStringLiteral("Select * From fIPedi"), VazioSYS, {QStringLiteral("PEDIDO desc")},
                 {QStringLiteral("PEDIDO")}, {QStringLiteral("2")});
  EXPECT_EQ(coluna(*t, QStringLiteral("PEDIDO")), (QStringList{"1"}));

  // One total row.
  io->rSumTabela(t, QStringLiteral("Select * From fIPedi"), VazioSYS);
  // With no group column everything falls into one row: 2 + 3 + 7 = 12, from 3 records.
  EXPECT_EQ(coluna(*t, QStringLiteral("QUANTIDADE")), (QStringList{"12"}));
  EXPECT_EQ(coluna(*t, QStringLiteral("QuantidadeRegistros")), (QStringList{"3"}));

  // Month grouping: the same month of two years is one group.
  sql(QStringLiteral("Insert Into FPEDI (PEDIDO, EMISSAO, VALOR_TOTAL) Values (1, ?, 10)"), {QDate(2023, 3, 5)});
  sql(QStringLiteral("Insert Into FPEDI (PEDIDO, EMISSAO, VALOR_TOTAL) Values (2, ?, 5)"), {QDate(2024, 3, 20)});
  auto pedi = declaracao("fPedi");
  // Naming EMISSAO as the month column puts March 2023 and March 2024 together, 10 + 5 = 15.
  pedi->rSumTabela(t, QStringLiteral("Select * From fPedi"), QStringLiteral("EMISSAO"), VazioSYS,
                   {QStringLiteral("EMISSAO")}, VazioSYS, VazioSYS);
  EXPECT_EQ(coluna(*t, QStringLiteral("VALOR_TOTAL")), (QStringList{"15"}));
  // Without a month column the same field groups by its full date, so the two orders stay apart.
  pedi->rSumTabela(t, QStringLiteral("Select * From fPedi"), VazioSYS, {QStringLiteral("EMISSAO")});
  EXPECT_EQ(coluna(*t, QStringLiteral("VALOR_TOTAL")), (QStringList{"10", "5"}));
  delete t;
}

TEST_F(ServicosTABELA, MergesKeepPartneredRowsAsAsked) {
  // The products all have quantity 10 and their partners 1 and 3, so a quantity tells which table
  // a row came from. B has no partner.
  for (const char* c : {"A", "B", "C"}) produto("G", QString::fromLatin1(c), 10);
  for (const auto& [c, q] : {std::pair{"A", 1}, {"C", 3}})
    sql(QStringLiteral("Insert Into FESTOQUEEXTERNO (GRUPO, CODIGO, QUANTIDADE) Values ('G', ?, ?)"),
        {QString::fromLatin1(c), q});
  auto io = declaracao("fProduto");
  // Apagar drops the rows of the first table without a partner, here B. Juntar appends the
  // partners after all the first table's rows. With neither, the first table comes through
  // unchanged.
  const struct {
    bool Apagar, Juntar;
    QStringList Codigos, Quantidades;
  } casos[] = {{true, false, {"A", "C"}, {"10", "10"}},
               {false, false, {"A", "B", "C"}, {"10", "10", "10"}},
               {false, true, {"A", "B", "C", "A", "C"}, {"10", "10", "10", "1", "3"}}};
  for (const auto& c : casos) {
    TTs* t = nullptr;
    // The key columns are given in one text separated by semicolons, and a partner must agree in
    // both.
    io->rUnirTABELAS(QStringLiteral("Select * From fProduto Order BY CODIGO"), VazioSYS,
                     QStringLiteral("Select * From fEstoqueEXTERNO Order BY CODIGO"), VazioSYS,
                     QStringLiteral("GRUPO;CODIGO"), c.Apagar, c.Juntar, t);
    EXPECT_EQ(coluna(*t, QStringLiteral("CODIGO")), c.Codigos) << c.Apagar << c.Juntar;
    EXPECT_EQ(coluna(*t, QStringLiteral("QUANTIDADE")), c.Quantidades) << c.Apagar << c.Juntar;
    delete t;
  }
}

TEST_F(ServicosTABELA, OrphanRowsAreDeletedAndKeyedDeletesBind) {
  produto("G", "A", 1);
  produto("G", "B", 1);
  // X and Y are neighbouring orphans and Z is the last row, so a loop that skips the row after a
  // deleted one, or stops early, leaves one behind.
  for (const char* c : {"A", "X", "Y", "B", "Z"})
    sql(QStringLiteral("Insert Into FNUMSERIE (GRUPO, CODIGO) Values ('G', ?)"), {QString::fromLatin1(c)});
  auto io = declaracao("fNumSERIE");
  // Rows of the first table are deleted when the second has no row with the same group and code.
  io->rDeleteREGs(QStringLiteral("fNumSERIE"), QStringLiteral("fProduto"),
                  {QStringLiteral("GRUPO"), QStringLiteral("CODIGO")});
  EXPECT_EQ(linhas(QStringLiteral("Select CODIGO From FNUMSERIE Order By CODIGO")), (QStringList{"A", "B"}));

  auto produtos = declaracao("fProduto");
  // The whole text is compared as a code, so no product matches. The call still returns true,
  // because deleting nothing is not a failure, and both products remain.
  EXPECT_TRUE(produtos->rDelete(QStringLiteral("CODIGO"), QStringLiteral("A' or '1'='1")));
  EXPECT_EQ(linhas(QStringLiteral("Select count(*) From FPRODUTO")), QStringList{"2"});
  EXPECT_TRUE(produtos->rDelete({QStringLiteral("GRUPO"), QStringLiteral("CODIGO")},
                                {QStringLiteral("G"), QStringLiteral("A")}));
  EXPECT_EQ(linhas(QStringLiteral("Select CODIGO From FPRODUTO")), QStringList{"B"});
}

TEST_F(ServicosTABELA, SeveralTablesJoinByKeyAndWorkTablesReadThroughTheQuery) {
  // Product numbers 1 and 2 are the key shared with the other table, which holds number 2 alone.
  produto("G", "A", 4, 1);
  produto("G", "B", 5, 2);
  sql(QStringLiteral("Insert Into FESTOQUEEXTERNO (GRUPO, CODIGO, QUANTIDADE, NUM_PRODUTO) Values ('G', 'B', 2, 2)"));
  auto io = declaracao("fProduto");
  TTs* t = nullptr;
  // The first statement supplies the rows, and the others update those with the same product
  // number: B goes from 5 to 2 and A keeps 4. The argument 2 is the number of CampoAUX columns, so
  // CampoAUX3 must not exist.
  io->rTMP(t,
           {QStringLiteral("Select * From fProduto Order BY CODIGO"),
            QStringLiteral("Select NUM_PRODUTO, QUANTIDADE From fEstoqueEXTERNO Order BY NUM_PRODUTO"),
            QStringLiteral("Select NUM_PRODUTO, QUANTIDADE From fEstoqueEXTERNO Order BY NUM_PRODUTO")},
           VazioSYS, 2, QStringLiteral("N"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(coluna(*t, QStringLiteral("CODIGO")), (QStringList{"A", "B"}));
  EXPECT_EQ(coluna(*t, QStringLiteral("QUANTIDADE")), (QStringList{"4", "2"}));  // updated by key
  EXPECT_TRUE(t->rFieldExists(QStringLiteral("AGRUPAR_ITENs")));
  EXPECT_TRUE(t->rFieldExists(QStringLiteral("CampoAUX2")));
  EXPECT_FALSE(t->rFieldExists(QStringLiteral("CampoAUX3")));

  // The Where text is added to a query over the work table, with its marker bound from the list.
  // The query has to move to server 0, where that table lives.
  io->rQsTMP(*t, QStringLiteral(" Where CODIGO = :c"), {QStringLiteral("B")});
  EXPECT_EQ(io->Qs->DataBASEs.value(0), 0);
  EXPECT_EQ(io->Qs->rRecordCount(), 1);
  EXPECT_EQ(io->Qs->rAsString(QStringLiteral("CODIGO")), QStringLiteral("B"));
  delete t;
}

TEST_F(ServicosTABELA, MovedTablesTakeTheirOpenComponentsAlong) {
  // FireDAC's components, which open the same table on the local server.
  ServidoresSYS[1].TipoTABLEs = IsFireDAC;
  TipoTABLEsSYS = IsFireDAC;
  produto("G", "A", 1);
  produto("G", "B", 1);
  // The same table on server 0 with one row.
  ASSERT_TRUE(rCriarTABELAlocal(QStringLiteral("fProduto"), QStringLiteral("fProduto"), OpcoesTABELAlocal{}));
  // The two copies of the table differ in content, A and B on the main server and Z on server 0,
  // so the rows read show which one is open.
  QSqlQuery(rConexaoSERVIDOR(0)).exec(QStringLiteral("Insert Into fProduto (CODIGO) Values ('Z')"));
  auto io = declaracao("fProduto");
  ASSERT_TRUE(io->rQsLOCATE(QStringLiteral("Select * From fProduto"), VazioSYS));
  EXPECT_EQ(io->Qs->rRecordCount(), 2);
  // The extra name in the list does not keep fProduto from being moved.
  io->rSetSERVERsys({QStringLiteral("fProduto"), QStringLiteral("fNada")}, 0);
  EXPECT_EQ(TabelasSYS[rUTILindexTABELA(QStringLiteral("fProduto"))].nSERVIDOR, 0);
  // The test does not reopen anything: the query that was open before the move must be open again,
  // now showing the single row of server 0.
  EXPECT_TRUE(io->Qs->rIsOpen());
  EXPECT_EQ(io->Qs->rRecordCount(), 1);
  EXPECT_EQ(io->Qs->rAsString(QStringLiteral("CODIGO")), QStringLiteral("Z"));
  // Bound afterwards: the new server.
  auto outra = declaracao("fProduto");
  EXPECT_TRUE(outra->rQsLOCATE(QStringLiteral("CODIGO"), QStringLiteral("Z")));
  // Letter case is ignored, but a longer name that begins with the table's name is another table.
  EXPECT_TRUE(io->rMesmaTabela(QStringLiteral("FPRODUTO")));
  EXPECT_FALSE(io->rMesmaTabela(QStringLiteral("fProdutos")));
}

TEST_F(ServicosTABELA, SoftOpeningsKeepAnOpenResultUntilItsIndexOrStatementChanges) {
  produto("G", "A", 1);
  auto io = declaracao("fProduto");
  // The row added after this opening serves as a probe: it becomes visible only if the table is
  // really opened again.
  io->rSoftTs(QStringLiteral("oNumREGISTRO"));
  ASSERT_TRUE(io->Ts->rIsOpen());
  produto("G", "B", 1);
  // Open on that index already: the rows read before stay.
  io->rSoftTs(QStringLiteral("FPRODUTO__oNumREGISTRO"));
  EXPECT_EQ(io->Ts->rRecordCount(), 1);
  // Names and values alternate in the list. The different index reopens the table, but the values
  // neither filter nor position it: both rows are there and the current one is A, not B.
  io->rSoftTs({QStringLiteral("Grupo"), QStringLiteral("G"), QStringLiteral("Codigo"), QStringLiteral("B")});
  EXPECT_EQ(io->Ts->rRecordCount(), 2);
  EXPECT_EQ(io->Ts->rAsString(QStringLiteral("CODIGO")), QStringLiteral("A"));  // first row

  const QString sqlPRODUTOS = QStringLiteral("Select * From fProduto Order BY CODIGO");
  io->rSoftTQ(sqlPRODUTOS, VazioSYS);
  EXPECT_EQ(io->TQ->rRecordCount(), 2);
  produto("G", "C", 1);
  // Letter case and repeated spaces do not make it a different statement, so the result stays open
  // and product C is not seen yet.
  io->rSoftTQ(QStringLiteral("select *  from FPRODUTO order by codigo"), VazioSYS);
  EXPECT_EQ(io->TQ->rRecordCount(), 2);
  // A different statement is run at once and finds all three products.
  io->rSoftTQ(QStringLiteral("Select * From fProduto Where GRUPO = :g"), {QStringLiteral("G")});
  EXPECT_EQ(io->TQ->rRecordCount(), 3);
  // An index name in place of a statement turns the component from query into table, which reads
  // its rows anew.
  io->rSoftTQ(QStringLiteral("oNumREGISTRO"));
  EXPECT_FALSE(io->TQ->IsQUERY);
  EXPECT_EQ(io->TQ->rRecordCount(), 3);
}
