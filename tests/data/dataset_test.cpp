// The dataset class on Firebird and SQLite: values and their texts, moves, orders,
// changes by key, and statements that must not be prepared.
#include "core/datas/tdatetime.h"
#include "data/dataset.h"
#include "data/conexoes.h"
#include "data/paresdataset.h"
#include "platform/firebird.h"
#include "tests/data/dados_fixture.h"

#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>

namespace {

// The text of a field in the current record. An unknown name throws, so a misspelt column fails
// the test instead of reading as empty.
QString campo(const TDataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome))->AsString(); }

}  // namespace

class DataSetTest : public DadosTest {};

TEST_F(DataSetTest, ValuesComeBackTypedAndAsTheSystemWritesThem) {
  // Sub type 0 is a binary blob and must come back as bytes; OBS of FCLIENTE, read further down,
  // is sub type 1, text, and must come back as a memo.
  base.exec(
      QStringLiteral("CREATE TABLE TIPOS (C CHAR(3), T TIMESTAMP, H TIME, B BLOB SUB_TYPE 0, G BIGINT, S SMALLINT)"));
  base.exec(
      QStringLiteral("INSERT INTO TIPOS VALUES ('a', '2018-03-05 10:11:12', '08:09:10', x'00FF41', 12345678901, 3)"));
  base.exec(QStringLiteral("INSERT INTO TIPOS VALUES (NULL, '2018-03-05 00:00:00', NULL, NULL, NULL, NULL)"));
  TDataSet d(QStringLiteral("TFDQuery"));
  d.SetConnection(rNomeCONEXAO(1));
  // Firebird sorts NULL first by default; NULLS LAST makes the filled row the current one after
  // the open.
  d.SQL = QStringLiteral("SELECT * FROM TIPOS ORDER BY C NULLS LAST");
  d.Open();
  ASSERT_EQ(d.RecordCount(), 2);
  EXPECT_EQ(campo(d, "c"), "a");  // CHAR padding is not part of the value
  EXPECT_EQ(d.FieldByName(QStringLiteral("C"))->Size, 3);
  EXPECT_EQ(campo(d, "T"), "05/03/2018 10:11:12");  // dates with their century
  EXPECT_EQ(campo(d, "H"), "08:09:10");
  EXPECT_EQ(d.FieldByName(QStringLiteral("B"))->DataType, ftBlob);
  // The length is given because the value begins with a zero byte, which would end a plain literal
  // at once.
  EXPECT_EQ(d.FieldByName(QStringLiteral("B"))->AsBytes(), QByteArray("\x00\xff\x41", 3));
  // This number is beyond 32 bits, whose signed limit is 2147483647, so it shows that a BIGINT is
  // not cut.
  EXPECT_EQ(campo(d, "G"), "12345678901");
  EXPECT_EQ(d.FieldByName(QStringLiteral("S"))->DataType, ftSmallint);
  EXPECT_THROW(d.FieldByName(QStringLiteral("NADA")), EDatabaseError);
  d.Next();
  // A timestamp at midnight is written as the date alone, with no 00:00:00.
  EXPECT_EQ(campo(d, "T"), "05/03/2018");
  // NULL reads as an empty text and as 0; only IsNull tells it from a real empty value or zero.
  EXPECT_EQ(campo(d, "C"), "");
  EXPECT_TRUE(d.FieldByName(QStringLiteral("G"))->IsNull());
  EXPECT_EQ(d.FieldByName(QStringLiteral("G"))->AsInteger(), 0);

  TDataSet c(QStringLiteral("TFDQuery"));
  c.SetConnection(rNomeCONEXAO(1));
  c.SQL = QStringLiteral("SELECT * FROM FCLIENTE WHERE NUM_CLIENTE = 10");
  c.Open();
  EXPECT_EQ(c.FieldByName(QStringLiteral("OBS"))->DataType, ftMemo);
  EXPECT_EQ(campo(c, "OBS"), QStringLiteral("memo ção"));
  // 150.5 has an exact binary form, so comparing doubles for equality is sound here.
  EXPECT_EQ(c.FieldByName(QStringLiteral("LIMITE"))->AsFloat(), 150.5);
  EXPECT_EQ(c.FieldByName(QStringLiteral("NASCIMENTO"))->AsDateTime(), dtFromQDate(QDate(1980, 3, 5)));
}

TEST_F(DataSetTest, MovesKeepTheirBeginAndEndFlags) {
  TDataSet d(QStringLiteral("TZQuery"));
  d.SetConnection(rNomeCONEXAO(1));
  d.SQL = QStringLiteral("SELECT NUM_CLIENTE FROM FCLIENTE ORDER BY NUM_CLIENTE");
  d.Open();
  EXPECT_TRUE(d.Bof());
  EXPECT_FALSE(d.Eof());
  // The rows are 7, 10 and 42. From the first, a move by 5 can make only 2 steps: it returns 2,
  // stops on 42 and sets Eof.
  EXPECT_EQ(d.MoveBy(5), 2);
  EXPECT_EQ(campo(d, "NUM_CLIENTE"), "42");
  EXPECT_TRUE(d.Eof());
  // Next at the end stays on row 3 instead of going past it.
  d.Next();
  EXPECT_EQ(d.RecNo(), 3);
  // A backward move from the end returns a negative count and clears Eof; row 2 of 3 has neither
  // flag.
  EXPECT_EQ(d.MoveBy(-1), -1);
  EXPECT_FALSE(d.Eof());
  EXPECT_FALSE(d.Bof());
  // The first Prior reaches row 1; the second has nowhere to go, so Bof is set and the row stays
  // 1.
  d.Prior();
  d.Prior();
  EXPECT_TRUE(d.Bof());
  EXPECT_EQ(d.RecNo(), 1);
  d.Last();
  EXPECT_TRUE(d.Eof());
  EXPECT_EQ(d.MoveBy(0), 0);
  d.Close();
  EXPECT_FALSE(d.Active());
  // Closing drops the fields: a search gives null, and a move throws.
  EXPECT_EQ(d.FindField(QStringLiteral("NUM_CLIENTE")), nullptr);
  EXPECT_THROW(d.First(), EDatabaseError);

  // An empty result is at its beginning and its end at once, and its fields still exist: they read
  // as empty texts rather than throwing.
  d.SQL = QStringLiteral("SELECT * FROM FCLIENTE WHERE 1 = 0");
  d.Open();
  EXPECT_TRUE(d.IsEmpty());
  EXPECT_TRUE(d.Bof());
  EXPECT_TRUE(d.Eof());
  EXPECT_EQ(campo(d, "NOME"), "");
}

TEST_F(DataSetTest, TableOrderComesFromDatabaseIndexesAddedIndexesOrFieldLists) {
  TDataSet t(QStringLiteral("TFDTable"));
  t.SetConnection(rNomeCONEXAO(1));
  t.TableName = QStringLiteral("fCliente");
  // The index is looked up when its name is set, before the table is open, so an unknown one is
  // refused here and not at the open.
  EXPECT_THROW(t.SetIndexName(QStringLiteral("FCLIENTE__OINEXISTENTE")), EDatabaseError);
  t.SetIndexName(QStringLiteral("fcliente__onome"));
  EXPECT_EQ(t.IndexFields(), "NOME");
  t.Open();
  EXPECT_EQ(campo(t, "NOME"), "ANA");
  // By descending number the rows are ANA (42), CARLOS (10), BEATRIZ (7). ANA also comes first by
  // name, so it is the second row that proves the order changed: by name it would be BEATRIZ.
  t.SetIndexFieldNames(QStringLiteral("NUM_CLIENTE DESC"));
  EXPECT_EQ(campo(t, "NOME"), "ANA");
  t.Next();
  EXPECT_EQ(campo(t, "NOME"), "CARLOS");
  // An index that belongs to the dataset, not to the database. Choosing it also goes to the first
  // row: the current row was CARLOS, and BEATRIZ, with 7, is the lowest number.
  t.AddIndex(QStringLiteral("PorCODIGO"), QStringLiteral("NUM_CLIENTE"));
  t.SetIndexName(QStringLiteral("PORCODIGO"));
  EXPECT_EQ(campo(t, "NOME"), "BEATRIZ");
  bool achou = false;
  for (const TIndexDef& i : t.IndexDefs()) achou = achou || (i.Name == "FCLIENTE__ONOME" && i.Fields == "NOME");
  EXPECT_TRUE(achou);
  // The marker in the filter takes its value from FilterParams. Filter, values and switch are set
  // before the Refresh that reads the rows again; only ANA has S.
  t.Filter = QStringLiteral("RESTRICAO = :R");
  t.FilterParams = {QStringLiteral("S")};
  t.Filtered = true;
  t.Refresh();
  EXPECT_EQ(t.RecordCount(), 1);
}

TEST_F(DataSetTest, ChangesOfATableGoToTheDatabaseByKey) {
  // The same steps run on Firebird and then on the local SQLite database, which starts without
  // this table.
  for (qint32 servidor : {1, 0}) {
    SCOPED_TRACE(servidor);
    if (servidor == 0) {
      ASSERT_TRUE(
          local(QStringLiteral("CREATE TABLE FCLIENTE (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER "
                               "PRIMARY KEY, NOME VARCHAR(40), NASCIMENTO DATE)")));
    }
    TDataSet t(QStringLiteral("TFDTable"));
    t.SetConnection(rNomeCONEXAO(servidor));
    t.TableName = QStringLiteral("fCliente");
    t.Open();
    // Three rows on Firebird and none on SQLite, so the later counts are compared with this one
    // and not with a fixed number.
    const qint32 antes = t.RecordCount();
    t.Append();
    t.FieldByName(QStringLiteral("IdentificadorUNIVERSAL"))->SetAsString(QStringLiteral("AEBECEDEE"));
    t.FieldByName(QStringLiteral("NumREGISTRO"))->SetAsString(QStringLiteral("90"));
    t.FieldByName(QStringLiteral("NASCIMENTO"))->SetAsString(QStringLiteral("25/12/17"));
    t.Post();
    // After Post the new row is the current one: its date is read and it is edited next without a
    // search.
    EXPECT_EQ(t.RecordCount(), antes + 1);
    // SQLite keeps the text as given; Firebird gives the date back with its century.
    EXPECT_EQ(campo(t, "NASCIMENTO"), servidor == 1 ? "25/12/2017" : "25/12/17");
    t.Edit();
    t.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Márcia"));
    // A text that is no number is refused when it is assigned, before Post. The edit stays open
    // and the record number stays 90, so the Post below saves the name and the later Locate finds
    // the row.
    EXPECT_THROW(t.FieldByName(QStringLiteral("NUMREGISTRO"))->SetAsString(QStringLiteral("x")), EDatabaseError);
    t.Post();
    // Closing and opening reads the rows from the database again; without it the checks could pass
    // on values held only in the dataset.
    t.Close();
    t.Open();
    ASSERT_TRUE(t.Locate(QStringLiteral("NUMREGISTRO"), {90}, loCaseInsensitive));
    EXPECT_EQ(campo(t, "NOME"), QStringLiteral("Márcia"));
    EXPECT_EQ(campo(t, "IDENTIFICADORUNIVERSAL"), "AEBECEDEE");
    t.Delete();
    EXPECT_EQ(t.RecordCount(), antes);
    t.Close();
    t.Open();
    EXPECT_EQ(t.RecordCount(), antes);
  }
  // A query cannot be changed.
  TDataSet q(QStringLiteral("TFDQuery"));
  q.SetConnection(rNomeCONEXAO(1));
  q.SQL = QStringLiteral("SELECT * FROM FCLIENTE");
  q.Open();
  EXPECT_THROW(q.Edit(), EDatabaseError);
}

// A table without a primary key whose rows have no record number: a change or a delete
// reaches exactly the current row, picked by all its values, or is refused when another
// row has the same values; nothing else in the table changes.
TEST_F(DataSetTest, RowsWithoutARecordNumberAreChangedOneByOneOrRefused) {
  // The columns not named are NULL, record number included. With the fixture's three rows the
  // table now has seven.
  base.exec(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, NOME) VALUES (20, 'SEM NUMERO A')"));
  base.exec(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, NOME) VALUES (21, 'SEM NUMERO B')"));
  base.exec(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, NOME) VALUES (22, 'GEMEO')"));
  base.exec(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, NOME) VALUES (22, 'GEMEO')"));
  TDataSet t(QStringLiteral("TFDTable"));
  t.SetConnection(rNomeCONEXAO(1));
  t.TableName = QStringLiteral("fCliente");
  t.Open();
  ASSERT_EQ(t.RecordCount(), 7);

  ASSERT_TRUE(t.Locate(QStringLiteral("NUM_CLIENTE"), {21}, {}));
  t.Edit();
  t.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("TROCADO"));
  t.Post();
  // Read through the second connection, so the change must be committed to show. In NUM_CLIENTE
  // order only the row numbered 21 has a new name.
  EXPECT_EQ(valor("SELECT LIST(NOME, ',') FROM (SELECT NOME FROM FCLIENTE WHERE NUMREGISTRO IS NULL ORDER BY "
                  "NUM_CLIENTE, NOME)"),
            "SEM NUMERO A,TROCADO,GEMEO,GEMEO");

  ASSERT_TRUE(t.Locate(QStringLiteral("NUM_CLIENTE"), {20}, {}));
  t.Delete();
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NUMREGISTRO IS NULL"), 3);
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 6);
  EXPECT_EQ(t.RecordCount(), 6);

  // Two rows alike in every value: neither can be told from the other.
  ASSERT_TRUE(t.Locate(QStringLiteral("NUM_CLIENTE"), {22}, {}));
  EXPECT_THROW(t.Delete(), EDatabaseError);
  // The refused delete leaves the twin row current, so an edit can start from it. The refusal
  // comes at Post, and Cancel then drops the edit so that the next Locate starts from a clean
  // state.
  t.Edit();
  t.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("UM DELES"));
  EXPECT_THROW(t.Post(), EDatabaseError);
  t.Cancel();
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'GEMEO'"), 2);
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 6);

  // A row with its record number is still reached by it.
  ASSERT_TRUE(t.Locate(QStringLiteral("NUMREGISTRO"), {2}, {}));
  t.Delete();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM FCLIENTE WHERE NUMREGISTRO = 2"), "0");
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 5);
}

// A change or a delete of a row another workstation holds waits no longer than the
// statements do, then fails as a conflict.
TEST_F(DataSetTest, TableWritesWaitForAHeldRowOnlyBriefly) {
  // Shortens the shared wait limit before any write; the last line of the test sets it to 5.
  EsperaTRAVAsys = 1;
  QSqlDatabase outra = base.db();
  // The fixture's own connection updates U1 and does not commit, so Firebird keeps the row locked
  // against the dataset, which writes through the connection of server 1.
  ASSERT_TRUE(outra.transaction());
  QSqlQuery q(outra);
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE FCLIENTE SET NOME = 'OUTRA' WHERE IDENTIFICADORUNIVERSAL = 'U1'")));

  TDataSet t(QStringLiteral("TFDTable"));
  t.SetConnection(rNomeCONEXAO(1));
  t.TableName = QStringLiteral("fCliente");
  t.Open();
  ASSERT_TRUE(t.Locate(QStringLiteral("IDENTIFICADORUNIVERSAL"), {QStringLiteral("U1")}, {}));
  // The other transaction holds the row until the end of the test: the writes come back
  // only because their wait is limited.
  t.Edit();
  t.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("CARLA"));
  // Caught by hand because the error it carries must be checked: any other database error would
  // also satisfy EXPECT_THROW.
  try {
    t.Post();
    ADD_FAILURE() << "the change went through";
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(platform::isLockConflict(e.Erro)) << e.Mensagem.toStdString();
  }
  t.Cancel();
  EXPECT_THROW(t.Delete(), EDatabaseError);
  // Asked straight after the failed delete, since it takes no argument and tells of a failure
  // already past.
  EXPECT_TRUE(rFalhouPORconflito());

  // The query is finished before the rollback that releases the row. The dataset is still on U1,
  // so the same Delete now goes through without another search.
  q.finish();
  ASSERT_TRUE(outra.rollback());
  t.Delete();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'U1'"), "0");
  EsperaTRAVAsys = 5;
}

// A date read as text and written back keeps its century, wherever it lies.
TEST_F(DataSetTest, ADateReadAndWrittenBackKeepsItsCentury) {
  base.exec(QStringLiteral("UPDATE FCLIENTE SET NASCIMENTO = '1960-04-21' WHERE NUM_CLIENTE = 10"));
  TDataSet t(QStringLiteral("TFDTable"));
  t.SetConnection(rNomeCONEXAO(1));
  t.TableName = QStringLiteral("fCliente");
  t.Open();
  ASSERT_TRUE(t.Locate(QStringLiteral("NUM_CLIENTE"), {10}, {}));
  // The text written back below is this very one. Cut to a two-digit year, 60 could be taken for
  // 2060.
  const QString lida = campo(t, "NASCIMENTO");
  EXPECT_EQ(lida, "21/04/1960");
  t.Edit();
  t.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("CARLOS"));
  t.FieldByName(QStringLiteral("NASCIMENTO"))->SetAsString(lida);
  t.Post();
  EXPECT_EQ(valor("SELECT NASCIMENTO FROM FCLIENTE WHERE NUM_CLIENTE = 10"), "1960-04-21");
}

TEST_F(DataSetTest, StatementsWithoutValuesRunAsWrittenAndCommitAtOnce) {
  TDataSet d(QStringLiteral("TZQuery"));
  d.SetConnection(rNomeCONEXAO(1));
  // Here :V is a variable of the block, not a marker. With no Params the text must reach the
  // server untouched, since replacing :V by a question mark would break the block.
  d.SQL = QStringLiteral(
      "EXECUTE BLOCK AS DECLARE VARIABLE V INTEGER; BEGIN V = 5; "
      "UPDATE FCLIENTE SET LIMITE = :V WHERE NUM_CLIENTE = 7; END");
  d.ExecSQL();
  // The second connection sees the 5 only if the statement was committed.
  EXPECT_EQ(valor("SELECT LIMITE FROM FCLIENTE WHERE NUM_CLIENTE = 7"), "5");
  // With values, every marker gets its own, whatever its name; quotes hold no markers.
  d.SQL = QStringLiteral("UPDATE FCLIENTE SET NOME = :A WHERE NUM_CLIENTE = :A AND RESTRICAO <> ':X'");
  // Values go by position: the first :A gets "N:X" and the second gets 7. The colon inside the
  // value is not read as a marker, and ':X' in quotes stays text, so BEATRIZ's row, with N,
  // matches and one row changes.
  d.Params = {QStringLiteral("N:X"), 7};
  EXPECT_EQ(d.ExecSQL(), 1);
  EXPECT_EQ(valor("SELECT NOME FROM FCLIENTE WHERE NUM_CLIENTE = 7"), "N:X");
  EXPECT_EQ(rMarcadoresPOSICIONAIs(QStringLiteral("a = :P1 and b = ':P2' /* :P3 */ and c = :P4 -- :P5\n")),
            "a = ? and b = ':P2' /* :P3 */ and c = ? -- :P5\n");
}

TEST_F(DataSetTest, FieldValuePairsOfTheCurrentRecord) {
  TDataSet d(QStringLiteral("TFDQuery"));
  d.SetConnection(rNomeCONEXAO(1));
  d.SQL = QStringLiteral("SELECT * FROM FCLIENTE ORDER BY NUMREGISTRO");
  d.Open();
  // The list starts with an old entry to show that the call replaces its contents and does not add
  // to them.
  ArrayString pares{"velho"};
  // Names and values alternate, each name spelled as the caller wrote it; numbers are written with
  // a decimal comma.
  rUTILparesCAMPOvalor(&d, QStringLiteral("NUM_CLIENTE;nome;LIMITE"), pares);
  EXPECT_EQ(pares, (ArrayString{"NUM_CLIENTE", "10", "nome", "CARLOS", "LIMITE", "150,5"}));
  // The semicolon at the end adds no empty pair.
  rUTILparesCAMPOvalor(&d, QStringLiteral("NOME;"), pares);
  EXPECT_EQ(pares, (ArrayString{"NOME", "CARLOS"}));
  EXPECT_THROW(rUTILparesCAMPOvalor(&d, QStringLiteral("NADA"), pares), EDatabaseError);
}

// Field names are found whatever their case or surrounding spaces, the first of two
// columns of one name wins, and a dataset opened again finds only its new columns.
TEST_F(DataSetTest, FieldsAreFoundByTheNamesOfTheLastOpen) {
  TDataSet d(QStringLiteral("TFDQuery"));
  d.SetConnection(rNomeCONEXAO(1));
  EXPECT_EQ(d.FindField(QStringLiteral("NOME")), nullptr);
  // Two columns are called X; the first holds 10 and the second 150.5, so the value read below
  // tells which one was found.
  d.SQL = QStringLiteral("SELECT NOME, NUM_CLIENTE AS X, LIMITE AS X FROM FCLIENTE WHERE NUM_CLIENTE = 10");
  d.Open();
  ASSERT_NE(d.FindField(QStringLiteral(" nome ")), nullptr);
  EXPECT_EQ(d.FindField(QStringLiteral("Nome")), d.FieldByName(QStringLiteral("NOME")));
  EXPECT_EQ(d.FindField(QStringLiteral("x"))->AsString(), "10");
  d.Close();
  EXPECT_EQ(d.FindField(QStringLiteral("NOME")), nullptr);
  d.SQL = QStringLiteral("SELECT LIMITE AS NOVO FROM FCLIENTE WHERE NUM_CLIENTE = 10");
  d.Open();
  // Names of the earlier select must not be found after the new open, or they would lead to fields
  // that no longer exist.
  EXPECT_EQ(d.FindField(QStringLiteral("NOME")), nullptr);
  EXPECT_EQ(d.FindField(QStringLiteral("x")), nullptr);
  ASSERT_NE(d.FindField(QStringLiteral("novo")), nullptr);
  EXPECT_EQ(d.FindField(QStringLiteral("novo"))->AsString(), "150,5");
  d.Close();
  d.SQL = QStringLiteral("SELECT NOME AS OUTRO FROM FCLIENTE WHERE NUM_CLIENTE = 10");
  d.Open();
  EXPECT_EQ(d.FindField(QStringLiteral("NOVO")), nullptr);
  EXPECT_EQ(d.FindField(QStringLiteral("outro"))->AsString(), "CARLOS");
  // Names beyond ASCII (SQLite keeps them as written).
  TDataSet l(QStringLiteral("TFDQuery"));
  l.SetConnection(rNomeCONEXAO(0));
  l.SQL = QStringLiteral("SELECT 1 AS \"AÇÃO\", 2 AS \"Straße\"");
  l.Open();
  ASSERT_NE(l.FindField(QStringLiteral("ação")), nullptr);
  EXPECT_EQ(l.FindField(QStringLiteral("ação"))->FieldName, QStringLiteral("AÇÃO"));
  // Case is ignored but accents are not.
  EXPECT_EQ(l.FindField(QStringLiteral("acao")), nullptr);
  EXPECT_EQ(l.FindField(QStringLiteral("STRASSE")), nullptr);  // folded one character at a time
  ASSERT_NE(l.FindField(QStringLiteral("STRAßE")), nullptr);
  EXPECT_EQ(l.FindField(QStringLiteral("STRAßE"))->FieldName, QStringLiteral("Straße"));
}

TEST_F(DataSetTest, ALocalNumberColumnKeepsItsFractionsWhateverItsFirstValue) {
  QSqlDatabase local = QSqlDatabase::database(rNomeCONEXAO(0));
  QSqlQuery q(local);
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE PRECOS (ID INTEGER, VALOR NUMERIC(12,2), NOME VARCHAR(10))")));
  // The first value is a whole number, which SQLite stores as an integer in a NUMERIC column. A
  // type taken from that value would be integer and would lose the .5 of the next row, so the
  // declared type must decide.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO PRECOS VALUES (1, 10, 'a')")));
  TDataSet d(QStringLiteral("TClientDataSet"));
  d.SetConnection(rNomeCONEXAO(0));
  d.SQL = QStringLiteral("SELECT * FROM PRECOS");
  d.Open();
  EXPECT_EQ(d.FieldByName(QStringLiteral("VALOR"))->DataType, ftFloat);
  EXPECT_EQ(d.FieldByName(QStringLiteral("ID"))->DataType, ftInteger);
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO PRECOS VALUES (2, 1.5, 'b')")));
  d.Close();
  d.SQL = QStringLiteral("SELECT VALOR FROM PRECOS ORDER BY ID");
  d.Open();
  d.Next();
  EXPECT_EQ(d.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 1.5);
  d.Close();
  // An expression has no declared kind: its values tell it.
  d.SQL = QStringLiteral("SELECT VALOR * 1 AS X FROM PRECOS ORDER BY ID");
  d.Open();
  d.Next();
  EXPECT_EQ(d.FieldByName(QStringLiteral("X"))->AsFloat(), 1.5);
}

// The columns of a select are read from the driver once per description: a second open
// gives the same fields without looking the numbers up again, and a column changed or
// added since is seen at once.
TEST_F(DataSetTest, ColumnsKeptPerDescriptionFollowAChangedTable) {
  base.exec(QStringLiteral("CREATE TABLE PRECOS (N NUMERIC(12,2), P NUMERIC(5,3), V VARCHAR(10), S SMALLINT)"));
  base.exec(QStringLiteral("INSERT INTO PRECOS VALUES (1234.5, 1.25, 'abc', 2)"));
  // The select text is the same at each open, so only the description of the table can make the
  // result differ.
  const auto abrir = [](TDataSet& d) {
    d.SetConnection(rNomeCONEXAO(1));
    d.SQL = QStringLiteral("SELECT * FROM PRECOS");
    d.Open();
  };
  // Writes each column as name:type:decimals:size, so that two datasets can be compared as one
  // text.
  const auto descrever = [](const TDataSet& d) {
    QStringList r;
    for (const char* c : {"N", "P", "V", "S"}) {
      const TField* f = d.FieldByName(QString::fromLatin1(c));
      r << QStringLiteral("%1:%2:%3:%4").arg(c).arg(int(f->DataType)).arg(f->Decimais).arg(f->Size);
    }
    return r.join(u' ');
  };
  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM PRECOS")));
  // The record is a copy, so it can still be read after the query is finished.
  const QSqlRecord driver = q.record();
  q.finish();
  EXPECT_EQ(driver.field(0).length(), 12);  // the declared digits, from the system tables
  TDataSet a(QStringLiteral("TFDQuery")), b(QStringLiteral("TFDQuery"));
  abrir(a);
  abrir(b);
  EXPECT_EQ(descrever(a), QStringLiteral("N:%1:2:12 P:%1:3:5 V:%2:0:10 S:%3:0:2")
                              .arg(int(ftFloat))
                              .arg(int(ftString))
                              .arg(int(ftSmallint)));
  EXPECT_EQ(descrever(b), descrever(a));
  EXPECT_EQ(b.FieldByName(QStringLiteral("N"))->AsFloat(), 1234.5);
  // Both datasets are closed before the other connection alters the table they were reading.
  a.Close();
  b.Close();
  base.exec(QStringLiteral("ALTER TABLE PRECOS ALTER COLUMN V TYPE VARCHAR(20)"));
  base.exec(QStringLiteral("ALTER TABLE PRECOS ADD Q NUMERIC(9,4)"));
  base.exec(QStringLiteral("UPDATE PRECOS SET Q = 0.5"));
  TDataSet c(QStringLiteral("TFDQuery"));
  // The same select again: columns remembered by its text alone would still give V a size of 10,
  // and FieldByName would throw for Q.
  abrir(c);
  EXPECT_EQ(c.FieldByName(QStringLiteral("V"))->Size, 20);
  EXPECT_EQ(c.FieldByName(QStringLiteral("Q"))->Decimais, 4);
  EXPECT_EQ(c.FieldByName(QStringLiteral("Q"))->AsFloat(), 0.5);
}
