// The SQL services against a real embedded Firebird file (server 1).
#include "core/sistema/acessoindireto.h"
#include "core/catalogo/itensdoc.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "data/duplicidade.h"
#include "platform/endpoint.h"
#include "data/tqs.h"
#include "data/tqslibrary.h"
#include "tests/data/fv2_fixture.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// Opens the message of a failed or refused write. The tests match it with startsWith and match the
// reason with endsWith or contains, so the doubled blanks must stay exactly as they are here.
const QString Falha = QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO ");

}  // namespace

TEST_F(FV2Test, InsertWritesTheStatementBindsItsValuesAndReadsTheRecordNumberBack) {
  // Neither the key nor the record number is among the fields. The key is taken from the current
  // slot and added as a last column, and the empty date goes in as NULL.
  EXPECT_EQ(servicos->rInsert(QStringLiteral("fCliente"), {"NOME", "DATA"}, {"ANA", ""}), "K");
  EXPECT_TRUE(servicos->GravacaoOK);
  EXPECT_EQ(registrados(),
            QStringList{"Insert Into fCliente (NOME,DATA,IdentificadorUNIVERSAL) Values ('ANA',NULL,'K')"});
  // The empty middle part is the NULL date. The statement leaves NUMREGISTRO out, so the trigger
  // draws it from the generator, which the fixture set to 3: the first record gets 4. The next
  // line checks that the number was read back into the slot.
  EXPECT_EQ(linha("K", "NOME, DATA, NUMREGISTRO"), "ANA||4");
  EXPECT_EQ(EPCAsys[1].NumREGISTRO, "4");

  // The slot keeps its key: a second insert makes a second record with the same key,
  // and the slot takes the newer record's number. A SELECT text names its table.
  EXPECT_EQ(servicos->rInsert(QStringLiteral("Select * From fCliente Order By NOME"),
                              QStringList{"IdentificadorUNIVERSAL", "NOME"}, QStringList{"K", "BIA"}),
            "K");
  // linha orders by NUMREGISTRO, so the older record comes first. Both rows are found because
  // nothing in the table makes the key unique.
  EXPECT_EQ(linha("K", "NOME, NUMREGISTRO"), "ANA|4\nBIA|5");
  EXPECT_EQ(EPCAsys[1].NumREGISTRO, "5");

  // An empty slot gets a new key first.
  EPCAsys[1].IdentificadorUNIVERSAL.clear();
  // The new key is made during the call and cannot be written here as a constant. Its length is
  // checked, and the returned text then serves to look in the slot and to find the row.
  const QString nova = servicos->rInsert(QStringLiteral("fCliente"), QStringList{"NOME"}, QStringList{"CAIO"});
  EXPECT_EQ(nova.size(), 38);
  EXPECT_EQ(EPCAsys[1].IdentificadorUNIVERSAL, nova);
  EXPECT_EQ(linha(nova, "NOME, NUMREGISTRO"), "CAIO|6");
  EXPECT_TRUE(boxes.requests().isEmpty());
}

TEST_F(FV2Test, ValuesFollowTheirCatalogueTypes) {
  struct Caso {
    const char* campo;
    QString valor;
    const char* literal;  // as written into the statement
    const char* gravado;  // as read back
  };
  // Numbers come in the Brazilian form, where the dot groups thousands and the comma marks the
  // decimals: "1.234,56" is written as 1234.56, and the currency sign before -7,5 is dropped. An
  // empty text becomes a blank but an empty number becomes 0. The date 01/01/30 and the unfilled
  // date mask both count as no date and give NULL.
  const QList<Caso> casos = {
      {"NOME", "", "' '", ""},  // a blank, which the VARCHAR keeps as " "
      {"NOME", "O'Hara", "'O''Hara'", "O'Hara"},
      {"RESTRICAO", "SIM", "'S'", "S"},  // cut to the column's size of 1
      {"NUM_CLIENTE", "", "0", "0"},
      {"LIMITE", "1.234,56", "1234.56", "1234.56"},
      {"LIMITE", "R$ -7,5", "-7.5", "-7.5"},
      {"DATA", "25/12/2024", "'12/25/2024'", "2024-12-25"},
      {"DATA", "01/01/30", "NULL", ""},
      {"DATA", "  /  /  ", "NULL", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo + std::string(" ") + c.valor.toStdString());
    EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("V");
    servicos->rInsert(QStringLiteral("fCliente"), {QString::fromLatin1(c.campo)}, {c.valor});
    ASSERT_TRUE(servicos->GravacaoOK);
    // registrados empties the log as it reads it, so the size of 1 below speaks for this case
    // alone and not for the ones before it.
    const QStringList r = registrados();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], QStringLiteral("Insert Into fCliente (%1,IdentificadorUNIVERSAL) Values (%2,'V')")
                        .arg(QString::fromLatin1(c.campo), QString::fromUtf8(c.literal)));
    // linha trims what it reads, so the blank stored for an empty NOME comes back as an empty text
    // here, just as a NULL would.
    const QString gravado = linha("V", QString::fromLatin1(c.campo));
    EXPECT_EQ(gravado, QString::fromUtf8(c.gravado));
    // The next case uses the key V again. If this row stayed, linha would return two lines and the
    // comparison would fail.
    base.exec(QStringLiteral("DELETE FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'V'"));
  }

  // The date order follows the database kind of the system: MySQL keeps the day first.
  TipoDADOsSYS = IsMySQL;
  // Just the kind variable was changed; the connection is still the Firebird one. That lets the
  // logged text and the stored value be checked apart from each other.
  EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("M");
  servicos->rInsert(QStringLiteral("fCliente"), QStringList{"DATA"}, QStringList{"25/12/2024"});
  EXPECT_EQ(registrados().value(0), "Insert Into fCliente (DATA,IdentificadorUNIVERSAL) Values ('25/12/2024','M')");
  // Firebird reads a date with slashes as month first, so '25/12/2024' taken as text would have a
  // month 25. The right date in the row shows that the value was bound and that the logged literal
  // is for reading.
  EXPECT_EQ(linha("M", "DATA"), "2024-12-25");
}

TEST_F(FV2Test, FieldCleaningKeepsTheFirstOfARepeatedNameAndRefusesNamesThatAreNoColumns) {
  // Names are compared without regard to case, so "nome" repeats NOME: it is dropped together with
  // its value BIA, which keeps the remaining names and values paired.
  servicos->rInsert(QStringLiteral("fCliente"), {"NOME", "nome", "NUMEROdoITEMsys"}, {"ANA", "BIA", "7"});
  // NUMEROdoITEMsys is a system column this table lacks: the statement fails.
  EXPECT_EQ(registrados(),
            QStringList{"Insert Into fCliente (NOME,NUMEROdoITEMsys,IdentificadorUNIVERSAL) Values ('ANA',7,'K')"});
  EXPECT_FALSE(servicos->GravacaoOK);

  // A name that is no column of the table (a misspelt one): nothing is written, neither
  // by an insert nor by an update, and the user is told which field it was.
  EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("U9");
  // Each entry performs one kind of write and answers whether it succeeded. The inserts return a
  // key and not a result, so their entries answer with GravacaoOK.
  const struct {
    const char* operacao;
    std::function<bool()> gravar;
  } recusadas[] = {
      {"insert",
       [&] {
         servicos->rInsert(QStringLiteral("fCliente"), {"NOME", "CIDADE", "NOMEE"}, {"ZE", "X", "Y"});
         return servicos->GravacaoOK;
       }},
      {"insert of no known field",
       [&] {
         // No given field is known here, so this covers the case where nothing would be left to
         // write once the unknown names were taken out.
         servicos->rInsert(QStringLiteral("fCliente"), {"CIDADE", "NOMEE"}, {"X", "Y"});
         return servicos->GravacaoOK;
       }},
      {"update",
       [&] {
         return servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), {"NOME", "CIDADE", "NOMEE"},
                                  {"ZE", "X", "Y"});
       }},
      {"update by key",
       [&] {
         return servicos->rUpdate({"NUM_CLIENTE"}, {"10"}, QStringLiteral("fCliente"), QStringLiteral("fCliente"),
                                  {"NOME", "CIDADE", "NOMEE"}, {"ZE", "X", "Y"});
       }},
      {"update by condition",
       [&] {
         // rUpDATE is a method of its own, told apart from rUpdate by letter case alone. It takes
         // the fields and values first, then the table and a free condition in place of a key.
         return servicos->rUpDATE({"NOME", "CIDADE", "NOMEE"}, {"ZE", "X", "Y"}, QStringLiteral("fCliente"),
                                  QStringLiteral("NUM_CLIENTE = 10"));
       }},
  };
  for (const auto& r : recusadas) {
    SCOPED_TRACE(r.operacao);
    boxes.clear();
    // The row count would reveal a stray insert but not a stray update, which leaves it unchanged.
    // The search for the name ZE further down covers the updates.
    const qint32 antes = contar("SELECT COUNT(*) FROM FCLIENTE");
    EXPECT_FALSE(r.gravar());
    EXPECT_FALSE(servicos->GravacaoOK);
    EXPECT_TRUE(registrados().isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'ZE'"), 0);
    ASSERT_EQ(boxes.requests().size(), 1);
    EXPECT_TRUE(boxes.requests()[0].text.startsWith(Falha));
    // Both unknown names appear in one message, in the order given, and the known NOME is not
    // among them. Users thus see all the wrong fields of a save at once.
    EXPECT_TRUE(boxes.requests()[0].text.endsWith(QStringLiteral("a tabela fCliente não tem o campo CIDADE, NOMEE")))
        << boxes.requests()[0].text.toStdString();
  }
  boxes.clear();

  // A database kind without these statements builds nothing and answers empty, but the
  // read-back still runs and fills the slot.
  TipoDADOsSYS = IsPARADOX;
  // U3 is the key of a row the fixture already holds, with record number 3. The read-back needs
  // such a row to find, since no insert is made.
  EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("U3");
  EXPECT_EQ(servicos->rInsert(QStringLiteral("fCliente"), QStringList{"NOME"}, QStringList{"ANA"}), "");
  EXPECT_EQ(EPCAsys[1].NumREGISTRO, "3");
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 3);

  // The record number is the database's to give: named, it is left out.
  TipoDADOsSYS = IsFireBIRD;
  EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("N");
  servicos->rInsert(QStringLiteral("fCliente"), {"NumREGISTRO", "NOME"}, {"77", "NINA"});
  EXPECT_TRUE(servicos->GravacaoOK);
  // The 77 was ignored and the generator gave 4. A Firebird generator does not go back when a
  // statement is undone, so the 4 also shows that none of the refused inserts above got as far as
  // the trigger.
  EXPECT_EQ(linha("N", "NOME, NUMREGISTRO"), "NINA|4");
  EXPECT_TRUE(boxes.requests().isEmpty());

  // A key column the catalogue declares is written once, in the catalogue's spelling.
  ArrayInfoField chave;
  // The definition is a run of parts closed by semicolons: label, column, type, size and decimals.
  // With this entry the key becomes an ordinary catalogued column of the table.
  rUTILlerCAMPOsDEF(QStringLiteral("Chave;IdentificadorUNIVERSAL;C;40;0;"), chave);
  TabelasSYS[0].CAMPOS << chave;
  // Called for its side effect: it empties the log, so that the comparison below sees one
  // statement.
  registrados();
  servicos->rInsert(QStringLiteral("fCliente"), {"identificadorUniversal", "NOME"}, {"Q", "QUINTO"});
  EXPECT_TRUE(servicos->GravacaoOK);
  // The caller's "identificadorUniversal" was recognised as the key column, so the slot's key N
  // was not added as a second one. The value given by the caller wins over the slot.
  EXPECT_EQ(registrados(), QStringList{"Insert Into fCliente (IDENTIFICADORUNIVERSAL,NOME) Values ('Q','QUINTO')"});
  EXPECT_EQ(linha("Q", "NOME"), "QUINTO");
}

// The column holds four decimals while its catalogue entry declares two. The gap is what makes the
// rounding visible: without it 14,8549 would be stored as 14.8549, and with it the row holds
// 14.8500. Halves go away from zero, so 2,345 gives 2.35 and -2,345 gives -2.35.
TEST_F(FV2Test, RealsAreStoredRoundedAtTheirColumnsDecimals) {
  base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD PRECO NUMERIC(17,4)"));
  ArrayInfoField preco;
  rUTILlerCAMPOsDEF(QStringLiteral("Preço;PRECO;N;12;2;"), preco);
  TabelasSYS[0].CAMPOS << preco;
  const struct {
    const char* escrito;
    const char* gravado;
  } casos[] = {
      {"14,8549", "14.8500"}, {"14,850000000000001", "14.8500"}, {"2,345", "2.3500"},
      {"-2,345", "-2.3500"},  {"1.234,565", "1234.5700"},        {"0,004", "0.0000"},
      {"7", "7.0000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrito);
    EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("R");
    servicos->rInsert(QStringLiteral("fCliente"), {"PRECO"}, {QString::fromUtf8(c.escrito)});
    ASSERT_TRUE(servicos->GravacaoOK);
    // The cast makes the database itself write the number out, with all four decimals, so no
    // conversion to floating point on the way back can hide a stray digit.
    EXPECT_EQ(valor("SELECT CAST(PRECO AS VARCHAR(20)) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'R'"),
              QString::fromLatin1(c.gravado));
    base.exec(QStringLiteral("DELETE FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'R'"));
  }
  // Updates by key and by condition round the same way.
  ASSERT_TRUE(servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), QStringLiteral("PRECO"),
                                QStringLiteral("10,999")));
  // 10,999 rounded at two decimals carries over into the whole part: 11.00, shown as 11.0000 by
  // the four-decimal column.
  EXPECT_EQ(valor("SELECT CAST(PRECO AS VARCHAR(20)) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'U1'"), "11.0000");
  ASSERT_TRUE(servicos->rUpDATE({"PRECO"}, {"3,3333"}, QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE = 42")));
  EXPECT_EQ(valor("SELECT CAST(PRECO AS VARCHAR(20)) FROM FCLIENTE WHERE NUM_CLIENTE = 42"), "3.3300");
}

TEST_F(FV2Test, MemosAreWrittenWholeByAnUpdateOfTheirOwn) {
  // The text is 10,003 characters long and ends in accented letters, so both a cut and a wrong
  // character set would show when it is read back.
  const QString memo = QString(10000, u'm') + QStringLiteral("ção");
  servicos->rInsert(QStringLiteral("fCliente"), {"NOME", "OBS"}, {"ANA", memo});
  ASSERT_TRUE(servicos->GravacaoOK);
  const QStringList r = registrados();
  ASSERT_EQ(r.size(), 2);
  // The insert puts a blank in the memo column, and the real text follows in an update that finds
  // the row by its key. A memo therefore costs two statements, and the second depends on the
  // first.
  EXPECT_EQ(r[0], "Insert Into fCliente (NOME,OBS,IdentificadorUNIVERSAL) Values ('ANA',' ','K')");
  EXPECT_EQ(r[1], "Update fCliente Set OBS = '" + memo + "' Where IdentificadorUNIVERSAL ='K'");
  EXPECT_EQ(linha("K", "OBS"), memo);

  // A record inserted under a key of its own gets its memo, not the slot's record.
  servicos->rInsert(QStringLiteral("fCliente"), {"IdentificadorUNIVERSAL", "OBS"}, {"OUTRA", "texto"});
  // The second statement has to look for the key among the given fields. Had it used the slot's
  // key K, OUTRA would keep its blank and the long memo of K would be replaced by "texto", which
  // the next line rules out.
  EXPECT_EQ(linha("OUTRA", "OBS"), "texto");
  EXPECT_EQ(linha("K", "OBS"), memo);
}

TEST_F(FV2Test, UpdatesByKeyAndByCondition) {
  // The second argument is the record number, which is added to the condition. Several records may
  // share one key, and the number narrows the update to one of them.
  ASSERT_TRUE(servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("1"), QStringLiteral("fCliente"),
                                ArrayString{"NOME", "LIMITE"}, ArrayString{"CARLA", "10,5"}));
  EXPECT_EQ(registrados(), QStringList{"Update fCliente Set NOME = 'CARLA',LIMITE = 10.5 Where IdentificadorUNIVERSAL "
                                       "='U1' and NumREGISTRO =1"});
  EXPECT_EQ(linha("U1", "NOME, LIMITE"), "CARLA|10.5");

  // The key-list shape with a catalogued key.
  ASSERT_TRUE(servicos->rUpdate(ArrayString{"NUM_CLIENTE"}, ArrayString{"42"}, QStringLiteral("FCLIENTE"),
                                QStringLiteral("FCLIENTE"), ArrayString{"OBS"}, ArrayString{"nota"}));
  // The key value 42 goes unquoted because the catalogue lists NUM_CLIENTE as a number. The blank
  // and the memo are written under the same condition, so both reach the same row.
  EXPECT_EQ(registrados(), (QStringList{"Update FCLIENTE Set OBS = ' ' Where NUM_CLIENTE =42",
                                        "Update FCLIENTE Set OBS = 'nota' Where NUM_CLIENTE =42"}));
  EXPECT_EQ(linha("U2", "OBS"), "nota");

  // A free condition: the memo goes in the same statement.
  ASSERT_TRUE(servicos->rUpDATE({"RESTRICAO", "OBS"}, {"S", "livre"}, QStringLiteral("fCliente"),
                                QStringLiteral("NUM_CLIENTE > 9")));
  EXPECT_EQ(registrados(), QStringList{"Update fCliente Set RESTRICAO = 'S',OBS = 'livre' Where NUM_CLIENTE > 9"});
  // The condition covers the customers numbered 10 and 42.
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE RESTRICAO = 'S' AND NUM_CLIENTE > 9"), 2);

  // A table or fields it does not know: nothing written, and said so.
  const struct {
    const char* tabela;
    const char* campo;
    const char* motivo;
  } desconhecidos[] = {
      {"fCliente", "CIDADE", "a tabela fCliente não tem o campo CIDADE"},
      {"fCliente", "NOMEE", "a tabela fCliente não tem o campo NOMEE"},
      {"FCLIENTES", "NOME", "a tabela FCLIENTES não está no catálogo"},
  };
  // Each case is tried through both update methods, which gives the two messages expected below.
  // The last case names an unknown table, and then the table is reported and not the field.
  for (const auto& d : desconhecidos) {
    boxes.clear();
    EXPECT_FALSE(servicos->rUpdate(QStringLiteral("U1"), QString::fromLatin1(d.tabela), QString::fromLatin1(d.campo),
                                   QStringLiteral("X")));
    EXPECT_FALSE(servicos->GravacaoOK);
    EXPECT_FALSE(servicos->rUpDATE({QString::fromLatin1(d.campo)}, {QStringLiteral("X")}, QString::fromLatin1(d.tabela),
                                   QStringLiteral("NUM_CLIENTE = 1")));
    ASSERT_EQ(boxes.requests().size(), 2);
    EXPECT_TRUE(boxes.requests()[0].text.endsWith(QString::fromUtf8(d.motivo)))
        << boxes.requests()[0].text.toStdString();
  }
  boxes.clear();
  // Other kinds do nothing at all.
  TipoDADOsSYS = IsPostGreSQL;
  // The answer is true although nothing was written: for this database kind, true means that
  // nothing failed. U1 still has the name given at the start of the test.
  EXPECT_TRUE(
      servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), QStringLiteral("NOME"), QStringLiteral("Z")));
  EXPECT_TRUE(registrados().isEmpty());
  EXPECT_EQ(linha("U1", "NOME"), "CARLA");
}

TEST_F(FV2Test, FailuresReachTheCallerAndTheUser) {
  // A character Windows-1252 lacks: the insert fails and says so.
  EXPECT_EQ(servicos->rInsert(QStringLiteral("fCliente"), QStringList{"NOME"}, QStringList{"Ωmega"}), "K");
  // The insert above returned the key K in spite of the failure, so a caller must look at
  // GravacaoOK and cannot take a returned key as proof of a stored record.
  EXPECT_FALSE(servicos->GravacaoOK);
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.startsWith(
      Falha + "Insert Into fCliente (NOME,IdentificadorUNIVERSAL) Values ('Ωmega','K')"));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'K'"), 0);

  // A value that is no date cannot be bound.
  boxes.clear();
  // February has no day 31. The update is refused, and the message quotes the value as it was
  // typed.
  EXPECT_FALSE(servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), QStringLiteral("DATA"),
                                 QStringLiteral("31/02/2017")));
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.contains(QStringLiteral("31/02/2017")));

  // A failed read-back is a failed insert, not an escape.
  base.exec(QStringLiteral("CREATE TABLE FSEMNUM (IDENTIFICADORUNIVERSAL VARCHAR(40), NOME VARCHAR(10))"));
  // The table is catalogued but has no NUMREGISTRO column, so the insert itself works and the
  // query that reads the number back fails.
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FSEMNUM"), QStringLiteral("Nome;NOME;C;10;0;"));
  boxes.clear();
  EXPECT_EQ(servicos->rInsert(QStringLiteral("fSemNum"), QStringList{"NOME"}, QStringList{"X"}), "K");
  EXPECT_FALSE(servicos->GravacaoOK);
  // The row is in the table although GravacaoOK is false. In this one situation a false result
  // does not mean that nothing was written, which matters to a caller that would simply try again.
  EXPECT_EQ(valor("SELECT NOME FROM FSEMNUM"), "X");

  // A code a unique key refuses while the caller takes another value: no message, and
  // the caller still learns why the insert failed.
  base.exec(QStringLiteral("CREATE UNIQUE INDEX FCLIENTE_UNUM ON FCLIENTE (NUM_CLIENTE)"));
  // The first 41 is accepted and takes the value; the second one below then breaks the unique
  // index.
  servicos->rInsert(QStringLiteral("fCliente"), QStringList{"NUM_CLIENTE"}, QStringList{"41"});
  ASSERT_TRUE(servicos->GravacaoOK);
  boxes.clear();
  // The flag is global, so it is raised for this one call and lowered at once. Left raised, it
  // would also silence later duplicates that the user should hear about.
  DuplicidadeSEMavisoSYS = true;
  servicos->rInsert(QStringLiteral("fCliente"), QStringList{"NUM_CLIENTE"}, QStringList{"41"});
  DuplicidadeSEMavisoSYS = false;
  EXPECT_FALSE(servicos->GravacaoOK);
  EXPECT_TRUE(rFalhouPORduplicidade());
  EXPECT_TRUE(boxes.requests().isEmpty());

  // A name that is no plain name never reaches a statement.
  boxes.clear();
  EXPECT_FALSE(
      servicos->rDelete(QStringLiteral("FCLIENTE"), QStringLiteral("FCLIENTE; DROP TABLE X"), QStringLiteral("U1")));
  // The refused name was the second argument, the table to delete from. The row still being there
  // shows that not even the harmless first half of that text was executed.
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'U1'"), 1);

  // Shutting down silences the message, not the result.
  boxes.clear();
  // The mere presence of this file marks the shutdown; it is created empty. The update below fails
  // for the same unstorable character as the first case, this time without a message.
  QFile marca(caminho(QStringLiteral("FinalizaEXE.DEL")));
  ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
  marca.close();
  EXPECT_FALSE(servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), QStringLiteral("NOME"),
                                 QStringLiteral("Ωmega")));
  EXPECT_TRUE(boxes.requests().isEmpty());
}

// A table the catalogue does not know: an insert writes nothing and says which table,
// as an update does, also when the record's key is among the fields.
TEST_F(FV2Test, AnInsertIntoATableOutsideTheCatalogueFailsNamingIt) {
  base.exec(
      QStringLiteral("CREATE TABLE FFORA (IDENTIFICADORUNIVERSAL VARCHAR(40), NOME VARCHAR(10), "
                     "NUMREGISTRO INTEGER)"));
  // Both field lists are needed: one leaves the key to the slot, the other brings its own, and the
  // refusal must not depend on which.
  const QList<QStringList> campos = {{"NOME"}, {"IdentificadorUNIVERSAL", "NOME"}};
  for (const QStringList& c : campos) {
    SCOPED_TRACE(c.join(u',').toStdString());
    boxes.clear();
    servicos->rInsert(QStringLiteral("fFora"), c, QStringList(c.size(), QStringLiteral("X")));
    EXPECT_FALSE(servicos->GravacaoOK);
    ASSERT_EQ(boxes.requests().size(), 1);
    EXPECT_TRUE(boxes.requests()[0].text.endsWith(QStringLiteral("a tabela fFora não está no catálogo")))
        << boxes.requests()[0].text.toStdString();
    boxes.clear();
    // rInsertSQLpadrao is a second way into the insert and is called directly here. The messages
    // are cleared before it, so the count below belongs to this call.
    servicos->rInsertSQLpadrao(QStringLiteral("fFora"), QStringLiteral("fFora"), c,
                               QStringList(c.size(), QStringLiteral("X")));
    EXPECT_FALSE(servicos->GravacaoOK);
    EXPECT_EQ(boxes.requests().size(), 1);
  }
  // FFORA really exists and has the columns used, so the database would have accepted the rows.
  // The refusal comes from the catalogue alone.
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FFORA"), 0);
}

TEST_F(FV2Test, DeletesCountsAndRecordsByKey) {
  // The last argument is appended to the condition as it stands, so it has to bring its own
  // leading " and ". U1 has customer number 10, not 3; nothing matches, yet a delete that finds no
  // row still counts as done.
  EXPECT_TRUE(servicos->rDelete(QStringLiteral("fCliente"), QStringLiteral("fCliente"), QStringLiteral("U1"),
                                QStringLiteral(" and NUM_CLIENTE =3")));
  EXPECT_EQ(registrados(), QStringList{"Delete From fCliente Where IdentificadorUNIVERSAL ='U1' and NUM_CLIENTE =3"});
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 3);
  EXPECT_TRUE(servicos->rDelete(QStringLiteral("fCliente"), QStringLiteral("U1")));
  EXPECT_EQ(registrados(), QStringList{"Delete From fCliente Where IdentificadorUNIVERSAL ='U1'"});
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 2);

  // Key lists whose values are all empty touch nothing.
  const ArrayString campos{"NOME", "NUM_CLIENTE"}, vazios{"", "0"};
  // An empty text and a zero both count as an empty key value. With no usable key left, the delete
  // must stop before building a statement, since one without a condition would empty the table. It
  // answers true because nothing went wrong.
  EXPECT_TRUE(servicos->rDelete(QStringLiteral("fCliente"), QStringLiteral("fCliente"), campos, vazios));
  EXPECT_EQ(servicos->rContaREGs(QStringLiteral("fCliente"), campos, vazios), 0);
  // The list starts with an entry in it, so finding it empty afterwards shows that the call clears
  // what it was given.
  AAInfoReplace registros{{InfoReplace{}}};
  servicos->rGetINFOReplace(QStringLiteral("fCliente"), QStringLiteral("fCliente"), campos, vazios, registros);
  EXPECT_TRUE(registros.isEmpty());
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 2);
  EXPECT_TRUE(registrados().isEmpty());

  EXPECT_EQ(servicos->rContaREGs(QStringLiteral("fCliente")), 2);
  EXPECT_EQ(servicos->rContaREGs(QStringLiteral("fCliente"), QStringLiteral("RESTRICAO"), QStringLiteral("N")), 1);
  // A table that does not exist counts as 0 rows, so a caller cannot tell it from an empty one by
  // this result.
  EXPECT_EQ(servicos->rContaREGs(QStringLiteral("fNaoExiste")), 0);

  // The empty NOME is left out of the search and RESTRICAO alone decides; otherwise ANA would not
  // be found below.
  servicos->rGetINFOReplace(QStringLiteral("fCliente"), QStringLiteral("fCliente"), {"RESTRICAO", "NOME"}, {"S", ""},
                            registros);
  ASSERT_EQ(registros.size(), 1);
  // A record comes back as one entry for each catalogued field, in catalogue order, plus a closing
  // entry with a blank name. Code that walks the list has to allow for that extra one.
  ASSERT_EQ(registros[0].size(), TabelasSYS[0].CAMPOS.size() + 1);
  EXPECT_EQ(registros[0][0].Campo, "NUM_CLIENTE");
  EXPECT_EQ(registros[0][0].Conteudo, "42");
  EXPECT_EQ(registros[0][1].Conteudo, "ANA");
  EXPECT_EQ(registros[0].last().Campo, "");

  // The key-list delete binds its values.
  EXPECT_TRUE(servicos->rDelete(QStringLiteral("fCliente"), QStringLiteral("fCliente"), ArrayString{"NOME"},
                                ArrayString{"x' OR 'a'='a"}));
  // Placed in the statement as text, the quotes would have ended the name and made the condition
  // true for all rows. As a bound value it is just a name that no customer has, so both rows stay.
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 2);
  EXPECT_TRUE(servicos->rDelete(QStringLiteral("fCliente"), QStringLiteral("fCliente"), ArrayString{"NOME"},
                                ArrayString{"ANA"}));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 1);
}

TEST_F(FV2Test, CopyOfTheCurrentRecord) {
  TDataSet origem(QStringLiteral("TFDQuery"));
  origem.SetConnection(rNomeCONEXAO(1));
  origem.SQL = QStringLiteral("SELECT * FROM FCLIENTE WHERE NUM_CLIENTE = 10");
  origem.Open();
  // Appended under the copied key, the extra pair replacing the copied name.
  EXPECT_TRUE(servicos->rCopyREG(&origem, QStringLiteral("fCliente"), true, {"NOME"}, {"NOVO"}));
  // The copy keeps the key and the other fields but gets a record number of its own, 4 in place of
  // the copied 1. From here on two records share the key U1.
  EXPECT_EQ(linha("U1", "NOME, NUM_CLIENTE, LIMITE, NUMREGISTRO"), "CARLOS|10|150.5|1\nNOVO|10|150.5|4");
  // Updated in place.
  EXPECT_TRUE(servicos->rCopyREG(&origem, QStringLiteral("fCliente"), false, {"RESTRICAO"}, {"S"}));
  // The lines follow the record number, so the S belongs to record 1, the one the dataset stands
  // on, and the N to the copy. The key alone would have changed both.
  EXPECT_EQ(linha("U1", "RESTRICAO"), "S\nN");
  // At its end: nothing.
  origem.Last();
  // Last stands on the final record, and one more step takes the dataset past it. At that point
  // there is no current record to copy.
  origem.Next();
  ASSERT_TRUE(origem.Eof());
  registrados();
  EXPECT_TRUE(servicos->rCopyREG(&origem, QStringLiteral("fCliente"), true));
  EXPECT_TRUE(registrados().isEmpty());
}

TEST_F(FV2Test, ACopyLeavesOutAColumnTheCatalogueNoLongerLists) {
  // A column an older structure left in the table: the copy writes the rest of the record.
  base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD ANTIGA VARCHAR(10)"));
  base.exec(QStringLiteral("UPDATE FCLIENTE SET ANTIGA = 'velha' WHERE NUM_CLIENTE = 10"));
  TDataSet origem(QStringLiteral("TFDQuery"));
  origem.SetConnection(rNomeCONEXAO(1));
  origem.SQL = QStringLiteral("SELECT * FROM FCLIENTE WHERE NUM_CLIENTE = 10");
  origem.Open();
  // Makes sure that the open dataset does carry the column, so its absence from the copy is the
  // work of rCopyREG.
  ASSERT_TRUE(origem.FindField(QStringLiteral("ANTIGA")));
  EXPECT_TRUE(servicos->rCopyREG(&origem, QStringLiteral("fCliente"), true, {"NOME"}, {"NOVO"}));
  // The copied record has NULL in ANTIGA while the source keeps its value: leaving the column out
  // of the statement does not touch what is already stored.
  EXPECT_EQ(linha("U1", "NOME, NUM_CLIENTE, LIMITE, ANTIGA"), "CARLOS|10|150.5|velha\nNOVO|10|150.5|");
  EXPECT_TRUE(servicos->rCopyREG(&origem, QStringLiteral("fCliente"), false, {"RESTRICAO"}, {"S"}));
  EXPECT_EQ(linha("U1", "RESTRICAO"), "S\nN");
  // A name the caller adds is still the caller's to get right.
  EXPECT_FALSE(servicos->rCopyREG(&origem, QStringLiteral("fCliente"), true, {"ANTIGA"}, {"X"}));
}

TEST_F(FV2Test, BlobLoadWritesTheFileBytes) {
  base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD FOTO BLOB SUB_TYPE 0"));
  QByteArray bytes;
  // Since 7 and 256 share no factor, the bytes run through all 256 values, zero included, and the
  // 70,000 of them exceed 64 KB. A load that stopped at a zero byte or at that size would show.
  for (int i = 0; i < 70000; ++i) bytes += char(i * 7);
  const QString arquivo = caminho(QStringLiteral("foto.bin"));
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  // The key is passed as "u2" while the row holds U2: the letter case of the key makes no
  // difference here.
  EXPECT_TRUE(servicos->rEditPOST_BLOB(QStringLiteral("FOTO"), arquivo, QStringLiteral("fCliente"),
                                       QStringLiteral("u2"), true, 1));
  QSqlQuery q(base.db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT FOTO FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'U2'")) && q.next());
  EXPECT_EQ(q.value(0).toByteArray(), bytes);
  EXPECT_EQ(servicos->QsEPCAsys->NUMEROdoSERVIDOR, 1);

  EXPECT_FALSE(servicos->rEditPOST_BLOB(QStringLiteral("FOTO"), caminho(QStringLiteral("falta.bin")),
                                        QStringLiteral("fCliente"), QStringLiteral("U2"), true, 1));
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].text, "NÃO  FOI  POSSIVEL  GRAVAR  O  CAMPO  BLOB FOTO  A  PARTIR  DO  ARQUIVO " +
                                          caminho(QStringLiteral("falta.bin")));
}

TEST_F(FV2Test, ItemLinesBecomeOneRecordEach) {
  base.exec(QStringLiteral(
      "CREATE TABLE FITEM (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, PEDIDO INTEGER, EMISSAO DATE, "
      "GRUPO_ITEM_NOTA VARCHAR(5), CODIGO_ITEM_NOTA VARCHAR(5), QUANTIDADE NUMERIC(12,3), PRECO NUMERIC(12,2), "
      "CODIGO VARCHAR(5), GRUPO VARCHAR(5), UNIDADE VARCHAR(3), DESCRICAO VARCHAR(20), REFERENCIA VARCHAR(5), "
      "CODIGO_DE_BARRA VARCHAR(13))"));
  // The same five-part definitions as before, one after another in a single text: label, column,
  // type, size, decimals.
  TabelasSYS << tabelaCATALOGADA(
      QStringLiteral("FITEM"),
      QStringLiteral("P;PEDIDO;N;6;0;E;EMISSAO;D;8;0;G;GRUPO_ITEM_NOTA;C;5;0;C;CODIGO_ITEM_NOTA;C;5;0;"
                     "Q;QUANTIDADE;N;12;3;P;PRECO;N;12;2;C;CODIGO;C;5;0;G;GRUPO;C;5;0;U;UNIDADE;C;3;0;"
                     "D;DESCRICAO;C;20;0;R;REFERENCIA;C;5;0;B;CODIGO_DE_BARRA;C;13;0;"));
  ITENSdocs docs(2);
  docs[0].CHAVE = QStringLiteral("OUTRO");
  // This document has a line of its own but another key. It must not reach the table, and the two
  // rows expected at the end would become three if it did.
  docs[0].ITENS.resize(1);
  docs[1].CHAVE = QStringLiteral("nota 1");
  docs[1].GRUPO = QStringLiteral("G1");
  docs[1].CODIGO = QStringLiteral("C1");
  docs[1].ITENS.resize(2);
  docs[1].ITENS[0].QUANTIDADE = 2.5;
  docs[1].ITENS[0].PRECO = 10;
  docs[1].ITENS[0].DESCRICAO = QStringLiteral("PARAFUSO");
  docs[1].ITENS[1].QUANTIDADE = 1;
  docs[1].ITENS[1].PRECO = 0.99;
  docs[1].ITENS[1].DESCRICAO = QStringLiteral("PORCA");
  // The document is asked for as "NOTA1" and stored as "nota 1", so the match ignores letter case
  // and blanks. The order number, the date and the document's group and code are repeated on all
  // of its lines.
  EXPECT_EQ(servicos->rInsert(QStringLiteral("fItem"), QStringLiteral("PEDIDO"), QStringLiteral("77"),
                              QStringLiteral("05/01/2025"), QStringLiteral("NOTA1"), docs),
            "K");
  EXPECT_TRUE(servicos->GravacaoOK);
  QSqlQuery q(base.db());
  ASSERT_TRUE(
      q.exec(QStringLiteral("SELECT PEDIDO, EMISSAO, GRUPO_ITEM_NOTA, CODIGO_ITEM_NOTA, QUANTIDADE, PRECO, "
                            "DESCRICAO FROM FITEM ORDER BY DESCRICAO")));
  QStringList linhas;
  while (q.next()) {
    QStringList v;
    for (int i = 0; i < 7; ++i) v << q.value(i).toString();
    linhas << v.join(u'|');
  }
  // Both records carry the key K, so the query sorts by DESCRICAO to give a fixed order. The date
  // was given day first: 05/01/2025 is the 5th of January.
  EXPECT_EQ(linhas, (QStringList{"77|2025-01-05|G1|C1|2.5|10|PARAFUSO", "77|2025-01-05|G1|C1|1|0.99|PORCA"}));
}

TEST_F(FV2Test, IndirectAccessQueuesTheStatementWithItsValues) {
  platform::Endpoint crovath(TituloGRAVADORsys + GravadorCROVATH, DirSYS);
  ASSERT_TRUE(crovath.open());
  AcessoDIRETOsys = false;
  // Without direct access the statement goes to a command file in place of the database.
  // GravacaoOK then says that the command was queued, not that the row has changed, as the
  // unchanged CARLOS below shows.
  servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), QStringLiteral("NOME"), QStringLiteral("ZÉ"));
  EXPECT_TRUE(servicos->GravacaoOK);
  const QStringList arquivos = QDir(DirTEXTOsys).entryList({QStringLiteral("SQL-2-1-*.MI")}, QDir::Files);
  ASSERT_EQ(arquivos.size(), 1);
  QFile f(DirTEXTOsys + arquivos[0]);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file is in Windows-1252, where É is the single byte C9; in UTF-8 it would take two. The
  // values stand inside the text because a file has nothing to bind them to.
  EXPECT_EQ(f.readAll(), QByteArray("Update fCliente Set NOME = 'Z\xC9' Where IdentificadorUNIVERSAL ='U1'"));
  EXPECT_EQ(linha("U1", "NOME"), "CARLOS");

  // A command file that cannot be written is a save that failed.
  QFile bloqueio(DirSYS + QStringLiteral("bloqueio"));
  // An ordinary file takes the name that the path below uses as a folder, so no file can be
  // created under it.
  ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
  bloqueio.close();
  DirTEXTOsys = DirSYS + QStringLiteral("bloqueio/Texto/");
  servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), QStringLiteral("NOME"), QStringLiteral("ZÉ"));
  EXPECT_FALSE(servicos->GravacaoOK);
}

TEST_F(FV2Test, WritesJoinAJointTransaction) {
  {
    TransacaoSERVIDOR t(1);
    ASSERT_TRUE(t.Iniciada());
    servicos->rInsert(QStringLiteral("fCliente"), QStringList{"NOME"}, QStringList{"ANA"});
    servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), QStringLiteral("NOME"), QStringLiteral("ZÉ"));
    EXPECT_TRUE(servicos->GravacaoOK);
    // The read-back runs inside the same transaction and so finds the number of a row that is not
    // yet confirmed.
    EXPECT_EQ(EPCAsys[1].NumREGISTRO, "4");
    // Nothing is visible elsewhere before the end.
    EXPECT_EQ(linha("K", "NOME"), "");
    // linha reads through the fixture's own connection, which sees confirmed data. That is why the
    // same query gives nothing before this line and ANA after it.
    EXPECT_TRUE(t.Confirmar());
  }
  EXPECT_EQ(linha("K", "NOME"), "ANA");
  EXPECT_EQ(linha("U1", "NOME"), QStringLiteral("ZÉ"));

  // One failed write and none of it stays.
  {
    TransacaoSERVIDOR t(1);
    // A fresh key keeps this insert apart from the ANA confirmed above, so the empty result after
    // the block can come from the undoing alone.
    EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("K2");
    servicos->rInsert(QStringLiteral("fCliente"), QStringList{"NOME"}, QStringList{"BIA"});
    servicos->rUpdate(QStringLiteral("U2"), QStringLiteral("fCliente"), QStringLiteral("NOME"),
                      QStringLiteral("Ωmega"));
    EXPECT_FALSE(servicos->GravacaoOK);
    // One failed write spoils the whole transaction: Confirmar answers false and the earlier
    // insert, which had worked, is undone as well.
    EXPECT_FALSE(t.Confirmar());
  }
  EXPECT_EQ(linha("K2", "NOME"), "");
  EXPECT_EQ(linha("U2", "NOME"), "ANA");
}

TEST_F(FV2Test, NumbersThatDoNotFitOrAreNoNumbersAreRefused) {
  struct Caso {
    const char* campo;
    const char* valor;
    const char* gravado;  // as read back; nullptr: refused with a message holding recusa
    const char* recusa;
  };
  // NUM_CLIENTE is a 32-bit integer, so 2147483647 and -2147483648 are its limits and one more is
  // refused. For LIMITE the dot groups thousands: "1.234.567,5" is read as 1234567.5, but "12.5"
  // is refused and not taken as either 12.5 or 125.
  const QList<Caso> casos = {
      {"NUM_CLIENTE", "2147483647", "2147483647", nullptr},   {"NUM_CLIENTE", "-2147483648", "-2147483648", nullptr},
      {"NUM_CLIENTE", "2147483648", nullptr, "não cabe"},     {"NUM_CLIENTE", "99999999999", nullptr, "não cabe"},
      {"LIMITE", "1e308", nullptr, "não é um número válido"}, {"LIMITE", "12abc", nullptr, "não é um número válido"},
      {"LIMITE", "12.5", nullptr, "não é um número válido"},  {"LIMITE", "1.234.567,5", "1234567.5", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.valor);
    boxes.clear();
    EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("V");
    servicos->rInsert(QStringLiteral("fCliente"), {QString::fromLatin1(c.campo)}, {QString::fromUtf8(c.valor)});
    // A case with an expected stored value must succeed and one without must fail, so the null
    // pointer is what selects the branch below.
    EXPECT_EQ(servicos->GravacaoOK, c.gravado != nullptr);
    if (c.gravado) {
      EXPECT_EQ(linha("V", QString::fromLatin1(c.campo)), QString::fromLatin1(c.gravado));
      EXPECT_TRUE(boxes.requests().isEmpty());
    } else {
      EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'V'"), 0);
      ASSERT_EQ(boxes.requests().size(), 1);
      EXPECT_TRUE(boxes.requests()[0].text.contains(QString::fromUtf8(c.recusa)))
          << boxes.requests()[0].text.toStdString();
    }
    base.exec(QStringLiteral("DELETE FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'V'"));
  }

  // The same through the query component's own statements, and through a dataset field.
  TQs q;
  q.rInicializacao(QStringLiteral("fCliente"));
  boxes.clear();
  // 4294967306 is 2 to the 32nd power plus 10. Cut down to 32 bits it would quietly become
  // customer 10, so the range has to be checked before the value is narrowed.
  EXPECT_FALSE(q.rExecSQL(QStringLiteral("Update fCliente Set NUM_CLIENTE = :N where NUM_CLIENTE = :C"),
                          {QStringLiteral("4294967306"), QStringLiteral("42")}));
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.contains(QStringLiteral("não cabe")));
  EXPECT_TRUE(q.rExecSQL(QStringLiteral("Update fCliente Set LIMITE = :L where NUM_CLIENTE = :C"),
                         {QStringLiteral("1.100,25"), QStringLiteral("42")}));
  EXPECT_EQ(valor("SELECT LIMITE FROM FCLIENTE WHERE NUM_CLIENTE = 42"), "1100.25");
  TDataSet d(QStringLiteral("TFDTable"));
  d.SetConnection(rNomeCONEXAO(1));
  d.TableName = QStringLiteral("FCLIENTE");
  d.Open();
  d.Edit();
  EXPECT_THROW(d.FieldByName(QStringLiteral("NUM_CLIENTE"))->SetAsString(QStringLiteral("99999999999")),
               EDatabaseError);
  // Here the number arrives as a 64-bit integer and not as text, so the range check cannot rest on
  // reading the text alone.
  EXPECT_THROW(d.FieldByName(QStringLiteral("NUM_CLIENTE"))->SetValue(QVariant(qint64(1) << 40)), EDatabaseError);
  d.Cancel();
}

TEST_F(FV2Test, ARecordAndItsMemosAreOneSave) {
  // The memo cannot be stored (a character Windows-1252 lacks): the row goes too.
  servicos->rInsert(QStringLiteral("fCliente"), {"NOME", "OBS"}, {"ANA", QStringLiteral("nota Ω")});
  EXPECT_FALSE(servicos->GravacaoOK);
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'K'"), 0);
  ASSERT_EQ(boxes.requests().size(), 1);
  // The message names the update of the memo, so the insert of the row had already run by then and
  // was undone because of the memo.
  EXPECT_TRUE(boxes.requests()[0].text.startsWith(Falha + "Update fCliente Set OBS"));
  // A transaction left open here would swallow the saves that follow, so the failure has to close
  // it too.
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
  // An update keeps its row as it was when its memo fails.
  boxes.clear();
  EXPECT_FALSE(servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), ArrayString{"NOME", "OBS"},
                                 ArrayString{"CARLA", QStringLiteral("nota Ω")}));
  EXPECT_EQ(linha("U1", "NOME"), "CARLOS");
  // Both parts stored when both can be.
  servicos->rInsert(QStringLiteral("fCliente"), {"NOME", "OBS"}, {"ANA", "nota"});
  EXPECT_TRUE(servicos->GravacaoOK);
  EXPECT_EQ(linha("K", "NOME, OBS"), "ANA|nota");
}

TEST_F(FV2Test, ACommitTheDatabaseRefusesIsAFailureWithItsMessage) {
  // A reference checked only at the commit: the statement runs, the commit is refused.
  ASSERT_TRUE(local(QStringLiteral("PRAGMA foreign_keys = ON")));
  ASSERT_TRUE(local(QStringLiteral("CREATE TABLE FPAI (ID INTEGER PRIMARY KEY)")));
  ASSERT_TRUE(
      local(QStringLiteral("CREATE TABLE FFILHO (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                           "PAI INTEGER REFERENCES FPAI(ID) DEFERRABLE INITIALLY DEFERRED)")));
  // The last argument places the table on server 0, which sends the inserts below to the local
  // database.
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FFILHO"), QStringLiteral("Pai;PAI;N;6;0;"), 0);
  const auto filhos = [this] {
    QSqlQuery q(rConexaoSERVIDOR(0));
    // A query that fails gives -1, so it cannot pass for an empty table in the checks for 0.
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM FFILHO")) && q.next() ? q.value(0).toInt() : -1;
  };
  // The second round repeats the first to show that a refused commit leaves neither a row nor an
  // open transaction behind that would change the next save.
  for (int vez = 0; vez < 2; ++vez) {
    boxes.clear();
    servicos->rInsert(QStringLiteral("fFilho"), {"PAI"}, {"7"});
    EXPECT_FALSE(servicos->GravacaoOK);
    ASSERT_GE(boxes.requests().size(), 1);
    EXPECT_TRUE(boxes.requests()[0].text.contains(QStringLiteral("não foi confirmada")))
        << boxes.requests()[0].text.toStdString();
    EXPECT_EQ(filhos(), 0);
    EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(0)));
  }
  // With the parent 7 in place, the very same insert now passes the check at the commit.
  ASSERT_TRUE(local(QStringLiteral("INSERT INTO FPAI VALUES (7)")));
  servicos->rInsert(QStringLiteral("fFilho"), {"PAI"}, {"7"});
  EXPECT_TRUE(servicos->GravacaoOK);
  EXPECT_EQ(filhos(), 1);
}

TEST_F(FV2Test, ARecordHeldAtAnotherWorkstationIsWaitedForBrieflyThenTheUserIsTold) {
  // Keeps the wait for a held record short, so that the test does not sit through the usual one.
  EsperaTRAVAsys = 1;
  // Another workstation changes U1 and keeps its transaction open.
  QSqlDatabase outra = base.db();
  ASSERT_TRUE(outra.transaction());
  QSqlQuery q(outra);
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE FCLIENTE SET NOME = 'OUTRA' WHERE IDENTIFICADORUNIVERSAL = 'U1'")));
  registrados();
  EXPECT_FALSE(servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), QStringLiteral("NOME"),
                                 QStringLiteral("CARLA")));
  EXPECT_FALSE(servicos->GravacaoOK);
  // Tried again, then one message that says why.
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.endsWith(RegistroEMusoSYS)) << boxes.requests()[0].text.toStdString();
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
  // The query is released before the rollback, so that no active statement is left on the
  // connection when its transaction ends.
  q.finish();
  ASSERT_TRUE(outra.rollback());
  // Once the other workstation is done, the same save goes through.
  boxes.clear();
  EXPECT_TRUE(servicos->rUpdate(QStringLiteral("U1"), QStringLiteral("fCliente"), QStringLiteral("NOME"),
                                QStringLiteral("CARLA")));
  EXPECT_EQ(linha("U1", "NOME"), "CARLA");
  EXPECT_TRUE(boxes.requests().isEmpty());
}
