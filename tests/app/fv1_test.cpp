/*
 * Drives the data module behind fV1 against live databases: the main tables live on server 1,
 * which the tests query through Firebird's RDB$ tables, and the work tables on server 0, an SQLite
 * database. The fixture fills the catalogue TabelasSYS, creates and loads those tables and then
 * makes the module, so a test starts with known rows. Tests call a search or copy method, then
 * look at the statement left in SQLatual, at the rows of the query it filled, or at the database
 * itself through valor and colunas. The catalogue, the module and the recorded message boxes are
 * shared state, which is why some tests extend or clear them before acting.
 */
#include "app/fv1.h"
#include "app/ganchos.h"
#include "app/ganchosdados.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/sqltext.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "data/ttsandqs.h"
#include "data/storedproc.h"
#include "tests/app/servidores_fixture.h"
#include "tests/support/consultas.h"

#include <functional>

// Order matters in SetUp: catalogue, tables, rows, INI key, module. FCODFISCAL stays at index 0 of
// TabelasSYS and FCLIENTE at index 1, since the daily server test addresses them by position;
// tests that need another table append it.
class ModuloDADOS : public AppTest {
protected:
  void SetUp() override {
    AppTest::SetUp();
    // A catalogue string holds five fields per column, beginning with label, column name, type and
    // width: "Nome;NOME;C;40;0;" is the 40-character column NOME.
    TabelasSYS = {tabelaCATALOGADA(QStringLiteral("FCODFISCAL"),
                                   QStringLiteral("Código;CF_OP;C;10;0;Natureza;NATUREZA_DA_OPERACAO;C;40;0;")),
                  tabelaCATALOGADA(QStringLiteral("FCLIENTE"),
                                   QStringLiteral("Código;CODIGO;N;6;0;Nome;NOME;C;40;0;Cidade;CIDADE;C;30;0;"))};
    for (const TabelasLIST& t : TabelasSYS) ASSERT_TRUE(rCriarTABELAsql(1, t.Tabela, t.Tabela));
    // The rows are picked to tell the searches apart: two customers share the name MARIA SILVA but
    // not the city, SILVA ends three names and starts none, and one name contains a quote.
    for (const char* sql : {"Insert Into FCODFISCAL (CF_OP, NATUREZA_DA_OPERACAO) Values ('5.102', 'VENDA')",
                            "Insert Into FCODFISCAL (CF_OP, NATUREZA_DA_OPERACAO) Values ('5.405', 'VENDA ST')",
                            "Insert Into FCLIENTE (CODIGO, NOME, CIDADE) Values (1, 'JOSE SOUZA', 'RIO')",
                            "Insert Into FCLIENTE (CODIGO, NOME, CIDADE) Values (2, 'MARIA SILVA', 'RIO')",
                            "Insert Into FCLIENTE (CODIGO, NOME, CIDADE) Values (3, 'O''BRIEN SILVA', 'NITEROI')",
                            "Insert Into FCLIENTE (CODIGO, NOME, CIDADE) Values (4, 'MARIA SILVA', 'CAMPOS')"})
      ASSERT_TRUE(executar(1, QString::fromLatin1(sql))) << sql;
    // Has to be written before the module is made, because ConfigSERVER is expected to hold this
    // value right after creation.
    rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ConfigSERVER"), QStringLiteral("/compartilhado/"));
    ASSERT_TRUE(rCriarMODULOsDADOS());
  }
  void TearDown() override {
    // rCriarMODULOsDADOS hands back an existing module, so one left alive here would be reused by
    // the next test with its old settings. Deleting null is harmless should a test end without a
    // module.
    delete fV1.data();
    AppTest::TearDown();
  }
  // The column of every row of the main query's result, in its order.
  static QStringList coluna(const QString& campo) {
    QStringList r;
    TQs& q = *fV1->QsSYS;
    // Rewinds first, so the result doesn't depend on where the cursor was. The cursor is left past
    // the last row: read a single field before calling this, or reposition afterwards.
    for (q.rFirst(); q.rNotEOF(); q.rNext()) r << q.rAsString(campo);
    return r;
  }
};

TEST_F(ModuloDADOS, CreationReadsTheSharedFolderAndTheStateDigits) {
  EXPECT_EQ(fV1->ConfigSERVER, QStringLiteral("/compartilhado/"));
  EXPECT_EQ(fV1->objectName(), QStringLiteral("fV1"));
  EXPECT_EQ(rCriarMODULOsDADOS(), fV1.data());  // made once
  // The digit is the one that later starts the fiscal codes: "6" for RJ, TO and AM, "5" for the
  // others listed, and an empty state also gives "5".
  const struct {
    const char* Estado;
    const char* Digito;
  } casos[] = {{"SP", "5"}, {"RJ", "6"}, {"TO", "6"}, {"AM", "6"}, {"MG", "5"}, {"AP", "5"}, {"", "5"}};
  for (const auto& c : casos)
    EXPECT_EQ(fV1->rDigitoCF_OP(QString::fromLatin1(c.Estado)), QString::fromLatin1(c.Digito));
}

TEST_F(ModuloDADOS, FiscalCodesFollowTheState) {
  ArrayString codigos, naturezas;
  // The codes come glued together and are cut every four characters: "51025405" is 5102 and 5405.
  // RJ gives the digit 6, so 5102 comes out as 6.102, while its description is that of the stored
  // 5.102.
  fV1->rCF_OP(QStringLiteral("FCODFISCAL"), QStringLiteral("51025405"), QStringLiteral("RJ"), codigos, naturezas);
  EXPECT_EQ(codigos, (ArrayString{"6.102", "6.405"}));
  EXPECT_EQ(naturezas, (ArrayString{"VENDA", "VENDA ST"}));
  // The same arrays go in again on purpose: new codes are appended after the old ones, whereas
  // descriptions already present are not repeated, so four codes stand beside two descriptions.
  // The two lists therefore can't be paired by index. A blank between codes is accepted too.
  fV1->rCF_OP(QStringLiteral("FCODFISCAL"), QStringLiteral("5102 5405"), QStringLiteral("MG"), codigos, naturezas);
  EXPECT_EQ(codigos, (ArrayString{"6.102", "6.405", "5.102", "5.405"}));
  EXPECT_EQ(naturezas, (ArrayString{"VENDA", "VENDA ST"}));
  // A code found only without its first digit (6.102 is not in the table).
  ArrayString outros, deles;
  fV1->rCF_OP(QStringLiteral("FCODFISCAL"), QStringLiteral("6102"), QStringLiteral("SP"), outros, deles);
  EXPECT_EQ(outros, ArrayString{"5.102"});
  EXPECT_EQ(deles, ArrayString{"VENDA"});
}

TEST_F(ModuloDADOS, LocatesBindTheirValuesAndIgnoreEmptyOnes) {
  // Nothing usable: no statement runs.
  fV1->QsSYS->SQLatual.clear();
  // Three ways to end up without a condition: blank values (a lone space counts as blank), a field
  // the table doesn't have, and empty lists. Running the statement anyway would select the whole
  // table and report a false hit.
  const struct {
    ArrayString Campos, Valores;
  } vazios[] = {{{"NOME", "CODIGO"}, {"", " "}}, {{"NINGUEM"}, {"MARIA SILVA"}}, {{}, {}}};
  for (const auto& v : vazios) EXPECT_FALSE(fV1->rQsLOCATE(QStringLiteral("FCLIENTE"), v.Campos, v.Valores));
  EXPECT_TRUE(fV1->QsSYS->SQLatual.isEmpty());

  // Of the three pairs just NOME survives: NINGUEM is no column and CODIGO has no value. The text
  // after the semicolon gives the order, "oNOME" becoming Order BY NOME.
  ASSERT_TRUE(
      fV1->rQsLOCATE(QStringLiteral("FCLIENTE;oNOME"), {"NOME", "NINGUEM", "CODIGO"}, {"MARIA SILVA", "x", ""}));
  EXPECT_EQ(fV1->QsSYS->SQLatual, QStringLiteral("Select * From FCLIENTE Where NOME =:ParamNOME0 Order BY NOME"));
  EXPECT_EQ(coluna("CODIGO").size(), 2);
  // This form fills the query passed in, here QsAUX, and leaves QsSYS alone. With the last
  // argument true the order is the searched fields followed by NumREGISTRO, which settles ties.
  ASSERT_TRUE(
      fV1->rQsLOCATE(*fV1->QsAUX, QStringLiteral("FCLIENTE"), {"NOME", "CIDADE"}, {"MARIA SILVA", "CAMPOS"}, true));
  EXPECT_TRUE(fV1->QsAUX->SQLatual.endsWith(QLatin1String(" Order BY NOME,CIDADE,NumREGISTRO")));
  EXPECT_EQ(fV1->QsAUX->rAsString(QStringLiteral("CODIGO")), QStringLiteral("4"));
  // A quote is a character of the value, not of the statement.
  EXPECT_TRUE(fV1->rQsLOCATE(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("O'BRIEN SILVA")));
  // A single list alternates field and value: CIDADE = RIO and CODIGO = 2.
  EXPECT_TRUE(fV1->rQsLOCATE(QStringLiteral("FCLIENTE"), {"CIDADE", "RIO", "CODIGO", "2"}));
  // Pasted into the statement, this text would make the condition true for all rows; as a bound
  // value it is just a name nobody has.
  EXPECT_FALSE(fV1->rQsLOCATE(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("' or '1'='1")));
}

// A zero code is a code: it is looked for (and found), not dropped as an empty value.
TEST_F(ModuloDADOS, AZeroCodeIsSearchedForLikeAnyOther) {
  ASSERT_TRUE(executar(1, QStringLiteral("Insert Into FCLIENTE (CODIGO, NOME, CIDADE) Values (0, 'BALCAO', 'RIO')")));
  ASSERT_TRUE(fV1->rQsLOCATE(QStringLiteral("FCLIENTE"), QStringLiteral("CODIGO"), QStringLiteral("0")));
  EXPECT_EQ(coluna("NOME"), QStringList{"BALCAO"});
  // This case proves the zero is kept: were it dropped, CIDADE alone would find O'BRIEN SILVA in
  // NITEROI and the answer would be true.
  EXPECT_FALSE(fV1->rQsLOCATE(QStringLiteral("FCLIENTE"), {"CIDADE", "NITEROI", "CODIGO", "0"}));
  EXPECT_TRUE(fV1->rQsLOCATE(QStringLiteral("FCLIENTE"), {"CIDADE", "RIO", "CODIGO", "0"}));
}

// The fiscal codes on a column of 4 characters ("5102"): the patterns "%5.102%" and
// "%102%" are longer than the column, and still only find or miss, without a message.
TEST_F(ModuloDADOS, SearchValuesLongerThanTheColumnFindOrMissQuietly) {
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FCODIGOCURTO"),
                                 QStringLiteral("Cf_Op;CF_OP;C;4;0;Natureza;NATUREZA_DA_OPERACAO;C;30;0;"));
  ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("FCODIGOCURTO"), QStringLiteral("FCODIGOCURTO")));
  ASSERT_TRUE(
      executar(1, QStringLiteral("Insert Into FCODIGOCURTO (CF_OP, NATUREZA_DA_OPERACAO) Values ('5102', 'VENDA')")));
  ArrayString codigos, naturezas;
  // The dotted form 5.102 has five characters and can't equal the stored 5102, so the description
  // is reached through the last three digits, 102.
  fV1->rCF_OP(QStringLiteral("FCODIGOCURTO"), QStringLiteral("5102"), QStringLiteral("RJ"), codigos, naturezas);
  EXPECT_EQ(codigos, ArrayString{"6.102"});
  EXPECT_EQ(naturezas, ArrayString{"VENDA"});
  // Containment, prefix, IN and equality with a value longer than the column.
  EXPECT_TRUE(fV1->rQsLOCATEallLIKE(QStringLiteral("FCODIGOCURTO"), QStringLiteral("CF_OP"), QStringLiteral("510")));
  EXPECT_FALSE(fV1->rQsLOCATEallLIKE(QStringLiteral("FCODIGOCURTO"), QStringLiteral("CF_OP"), QStringLiteral("51020")));
  EXPECT_FALSE(fV1->rQsLikeLOCATE(QStringLiteral("FCODIGOCURTO"), QStringLiteral("CF_OP"), QStringLiteral("51029")));
  // The five-character value matches nothing and must not spoil the list: the row is found once,
  // through 5102.
  EXPECT_TRUE(fV1->rQsLOCATEin(QStringLiteral("FCODIGOCURTO"), QStringLiteral("CF_OP"), {"5.102", "5102"}));
  EXPECT_EQ(coluna("NATUREZA_DA_OPERACAO"), QStringList{"VENDA"});
  EXPECT_FALSE(fV1->rQsLOCATE(QStringLiteral("FCODIGOCURTO"), QStringLiteral("CF_OP"), QStringLiteral("5.102")));
  // Checked last so that it covers all the searches above: none of them may have raised a message
  // box.
  EXPECT_EQ(rTextosCAIXAS(boxes), QStringList());
}

// A word with an accent can't be matched reliably against names stored without one, so it is left
// out of the condition: "José SILVA" searches for SILVA alone, bound as :Palavra0.
TEST_F(ModuloDADOS, WordSearchWithoutAccentsSkipsAccentedWords) {
  ASSERT_TRUE(
      fV1->rQsLOCATEsemACENTO(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("José SILVA")));
  EXPECT_EQ(fV1->QsSYS->SQLatual,
            QStringLiteral("Select * From FCLIENTE Where (NOME LIKE :Palavra0 ESCAPE '!') Order BY NOME"));
  EXPECT_EQ(coluna("NOME"), (QStringList{"MARIA SILVA", "MARIA SILVA", "O'BRIEN SILVA"}));
  // Both words are accented, so no condition remains and the search fails instead of returning the
  // whole table. The double blank must not count as a word either.
  EXPECT_FALSE(
      fV1->rQsLOCATEsemACENTO(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("José  Ávila")));
  // The field name is part of the statement's text and can't be bound. SILVA exists in the table,
  // so true here would mean that the added condition had been run.
  EXPECT_FALSE(
      fV1->rQsLOCATEsemACENTO(QStringLiteral("FCLIENTE"), QStringLiteral("NOME) or (1=1"), QStringLiteral("SILVA")));
}

TEST_F(ModuloDADOS, InSearchesBindEveryValue) {
  // The blank is dropped before the parameters are numbered, which leaves :Valor0 = 3 and :Valor1
  // = 1 without a gap. Rows follow the column's order, not the order of the list.
  ASSERT_TRUE(fV1->rQsLOCATEin(QStringLiteral("FCLIENTE"), QStringLiteral("CODIGO"), {"3", "", "1"}));
  EXPECT_EQ(fV1->QsSYS->SQLatual,
            QStringLiteral("Select * From FCLIENTE Where CODIGO IN (:Valor0,:Valor1) Order BY CODIGO"));
  EXPECT_EQ(coluna("CODIGO"), (QStringList{"1", "3"}));
  EXPECT_FALSE(fV1->rQsLOCATEin(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), {"x') or ('1'='1"}, true));
  EXPECT_FALSE(fV1->rQsLOCATEin(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), {"", ""}, true));
  EXPECT_FALSE(fV1->rQsLOCATEin(QStringLiteral("FCLIENTE"), QStringLiteral("1=1 or NOME"), {"RIO"}, true));
  // The two lists are independent sets, not pairs: MARIA SILVA is listed beside CAMPOS, yet her
  // namesake in RIO is found as well.
  ASSERT_TRUE(fV1->rQsLOCATEin(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("CIDADE"),
                               {"MARIA SILVA", "JOSE SOUZA"}, {"CAMPOS", "RIO"}, true));
  EXPECT_EQ(coluna("CODIGO"), (QStringList{"1", "4", "2"}));  // by name, then city
  // An emptied second list fails the whole search. Falling back to the name alone would have found
  // two rows.
  EXPECT_FALSE(fV1->rQsLOCATEin(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("CIDADE"),
                                {"MARIA SILVA"}, {""}, true));
}

TEST_F(ModuloDADOS, LikeSearchesKeepTheReferenceConditions) {
  // rQsLikeLOCATE matches the start of the column and rQsLOCATEallLIKE matches anywhere in it,
  // hence SILVA fails with the first and finds three rows with the second.
  ASSERT_TRUE(fV1->rQsLikeLOCATE(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("MARIA")));
  EXPECT_EQ(coluna("CODIGO"), (QStringList{"2", "4"}));
  EXPECT_FALSE(fV1->rQsLikeLOCATE(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("SILVA")));
  ASSERT_TRUE(fV1->rQsLOCATEallLIKE(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("SILVA")));
  EXPECT_EQ(coluna("CODIGO").size(), 3);
  // A complete Select is accepted in place of a table name. Its own parameter is bound from the
  // list and the LIKE condition narrows it further: RIO has codes 1 and 2, and just 2 contains
  // SILVA.
  ASSERT_TRUE(fV1->rQsLOCATEallLIKE(QStringLiteral("Select * From FCLIENTE Where CIDADE = :PCIDADE"), {"RIO"},
                                    QStringLiteral("NOME"), QStringLiteral("SILVA")));
  EXPECT_EQ(coluna("CODIGO"), QStringList{"2"});
  EXPECT_FALSE(
      fV1->rQsLOCATEallLIKE(QStringLiteral("FCLIENTE"), QStringLiteral("NOME"), QStringLiteral("%' or '1'='1")));
}

TEST_F(ModuloDADOS, GeneratorsAndTriggersAreCreatedOnlyWhereMissing) {
  // Created with plain SQL rather than rCriarTABELAsql, so the table has its NumREGISTRO column
  // but no generator or trigger to fill it.
  ASSERT_TRUE(
      executar(1, QStringLiteral("Create Table FAVULSA (NumREGISTRO Integer, IdentificadorUNIVERSAL VarChar(40))")));
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FAVULSA"), QStringLiteral("Nome;NOME;C;10;0;"));
  // An increment of 0 reads the generator without advancing it. The same value afterwards shows
  // that an existing generator was not reset, which would hand out record numbers already in use.
  const QString antes = valor(1, QStringLiteral("Select gen_id(GEN_FCLIENTE, 0) From RDB$DATABASE"));
  fV1->rCriarTRIGGERgenerator();
  EXPECT_EQ(valor(1, QStringLiteral("Select gen_id(GEN_FCLIENTE, 0) From RDB$DATABASE")), antes);
  // Two triggers came with the fixture's tables and the third is the one just added for FAVULSA.
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From RDB$TRIGGERS Where RDB$TRIGGER_NAME starting 'TRI_'")), "3");
  ASSERT_TRUE(executar(1, QStringLiteral("Insert Into FAVULSA (IdentificadorUNIVERSAL) Values ('U')")));
  EXPECT_EQ(valor(1, QStringLiteral("Select NumREGISTRO From FAVULSA")), "1");
  EXPECT_TRUE(boxes.requests().isEmpty());
}

TEST_F(ModuloDADOS, DailyServerSwitchMovesTheDailyTablesAndTellsTheHandlers) {
  // Spelled unlike the catalogue's FCLIENTE: the match ignores case, and the handlers receive the
  // name as it is written here.
  TabelasDIARIOsys = {QStringLiteral("fCliente")};
  QList<std::pair<qint32, ArrayString>> ouvidos;
  // The first handler is empty and has to be passed over, so that the second is still told.
  NewSERVERsys << TIPOprocedureMETHODintAS2{}
               << TIPOprocedureMETHODintAS2([&](qint32 n, const ArrayString& sim, const ArrayString&) {
                    ouvidos << std::pair{n, sim};
                  });
  fV1->rSetSERVERdiario(2);
  EXPECT_EQ(ServidorDIARIOsys, 2);
  EXPECT_EQ(TabelasSYS[1].nSERVIDOR, 2);
  EXPECT_EQ(TabelasSYS[0].nSERVIDOR, 1);
  ASSERT_EQ(ouvidos.size(), 1);
  EXPECT_EQ(ouvidos[0].first, 2);
  EXPECT_EQ(ouvidos[0].second, ArrayString{"fCliente"});
}

TEST_F(ModuloDADOS, StartUpHooksReachTheConnectionAndTheDataModule) {
  // The module made by SetUp goes first; otherwise the creation hook would find one and prove
  // nothing. TearDown deletes the one made below.
  delete fV1.data();
  rInstalarGANCHOSdados();
  GanchosSISTEMA& g = rGanchosSISTEMA();
  ASSERT_TRUE(g.Conectar && g.CriarMODULOsDADOS && g.ModuloDADOSexiste && g.CriarROLE);
  EXPECT_FALSE(g.ModuloDADOSexiste());
  EXPECT_FALSE(g.CriarROLE());
  g.CriarMODULOsDADOS();
  EXPECT_TRUE(g.ModuloDADOSexiste());
  // Firebird 3 refuses a role named after its administrator: the role is not there, so
  // the hook does not say it was made (and the start-up will not mark it done).
  TipoDADOsSYS = IsFireBIRD;
  EXPECT_FALSE(g.CriarROLE());
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From RDB$ROLES Where RDB$ROLE_NAME = 'SYSDBA'")), "0");
}

TEST_F(ModuloDADOS, SharedTablesOpenAndTellWhetherATableExists) {
  ASSERT_TRUE(fV1->TsSYS && fV1->TsAutoCODIGO && fV1->SpSYS);
  EXPECT_EQ(fV1->TsAutoCODIGO->NOMEdaTABELAsys.toUpper(), QStringLiteral("FAUTOCOD"));
  fV1->rTs(QStringLiteral("FCLIENTE;oNumREGISTRO"), QStringLiteral("oNumREGISTRO"));
  ASSERT_TRUE(fV1->TsSYS->rIsOpen());
  EXPECT_EQ(fV1->TsSYS->rRecordCount(), 4);

  TTs* tabela = nullptr;
  // The pointer is passed by reference: a null one comes back set to a table object, which is left
  // closed whatever the answer.
  EXPECT_TRUE(fV1->rTabelaJAexiste(tabela, QStringLiteral("FCLIENTE")));
  ASSERT_NE(tabela, nullptr);
  EXPECT_FALSE(tabela->rIsOpen());
  // Catalogued but never created in the database, so the probe must fail, and do so without
  // showing the user a message. The boxes are cleared next so that just this call is judged.
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FFALTA"), QStringLiteral("Nome;NOME;C;10;0;"));
  boxes.clear();
  EXPECT_FALSE(fV1->rTabelaJAexiste(tabela, QStringLiteral("FFALTA")));
  EXPECT_FALSE(tabela->rIsOpen());
  for (const auto& r : boxes.requests()) ADD_FAILURE() << r.text.toStdString();
}

TEST_F(ModuloDADOS, WorkTableReadCopiesComeFromServerZero) {
  ASSERT_TRUE(rCriarTABELAlocal(QStringLiteral("FCLIENTE"), QStringLiteral("TLOCAL"), {}));
  for (const char* sql : {"Insert Into TLOCAL (NOME) Values ('B')", "Insert Into TLOCAL (NOME) Values ('A')",
                          "Insert Into TLOCAL (NOME) Values ('C')"})
    ASSERT_TRUE(executar(0, QString::fromLatin1(sql)));
  TTs origem;
  // The first name gives the catalogue entry that describes the columns, the second the physical
  // table that is read.
  origem.rInicializacao(QStringLiteral("FCLIENTE"), QStringLiteral("TLOCAL"));
  fV1->rQsTMP(origem);
  EXPECT_EQ(fV1->QsZERO->rRecordCount(), 3);
  // The extra text follows the Select and its :P is bound from the list: B is left out, and A and
  // C come back sorted although they were inserted as A, then C, after B.
  fV1->rQsTMP(origem, QStringLiteral("Where NOME <> :P Order BY NOME"), {"B"});
  QStringList nomes;
  TQs& q = *fV1->QsZERO;
  for (q.rFirst(); q.rNotEOF(); q.rNext()) nomes << q.rAsString(QStringLiteral("NOME"));
  EXPECT_EQ(nomes, (QStringList{"A", "C"}));
}

TEST_F(ModuloDADOS, AnEmptyWorkTableWithTheCatalogueColumnsAndExtraIndexes) {
  TTs* tabela = nullptr;
  // One list entry is one index, its columns separated by semicolons, so this asks for a single
  // index on CIDADE and NOME together.
  ASSERT_TRUE(fV1->rTsTMP(QStringLiteral("FCLIENTE"), {QStringLiteral("CIDADE;NOME")}, tabela));
  ASSERT_NE(tabela, nullptr);
  const QString nome = tabela->NOMEdaTABELA;
  EXPECT_TRUE(nome.startsWith(u'T'));
  // The default of -1 keeps an empty DataBASEs from passing as server 0.
  EXPECT_EQ(tabela->DataBASEs.value(0, -1), 0);
  EXPECT_EQ(tabela->rRecordCount(), 0);
  const QStringList c = colunas(0, nome);
  // CODIGO, NOME and CIDADE come from the catalogue; the other three are control and auxiliary
  // columns that the work table gains on its own.
  for (const char* campo : {"NUMREGISTRO", "QUANTIDADEREGISTROS", "CODIGO", "NOME", "CIDADE", "CAMPOAUX3"})
    EXPECT_TRUE(c.contains(QLatin1String(campo))) << campo;
  EXPECT_EQ(valor(0, QStringLiteral("Select count(*) From sqlite_master Where type = 'index' and name = '%1'")
                         .arg(rUTILnomeINDICEtabela(nome, {QStringLiteral("CIDADE"), QStringLiteral("NOME")}))),
            "1");
  // The catalogue learnt the index.
  EXPECT_TRUE(rIndexEXISTs(1, {QStringLiteral("CIDADE"), QStringLiteral("NOME")}));
}

TEST_F(ModuloDADOS, TheFacadeLocatesAndIsMadeOnDemand) {
  ASSERT_TRUE(fV1->TQsys && fV1->TQsysA && fV1->TQsysB && fV1->TQtmp && fV1->TQaux);
  ASSERT_TRUE(fV1->rTQsLOCATE(QStringLiteral("FCLIENTE"), {"NOME", "MARIA SILVA", "CIDADE", "CAMPOS"}));
  EXPECT_EQ(fV1->TQsys->rAsString(QStringLiteral("CODIGO")), QStringLiteral("4"));
  EXPECT_FALSE(fV1->rTQsLOCATE(QStringLiteral("FCLIENTE"), {"NOME", "", "CODIGO", "0"}));
  EXPECT_FALSE(fV1->rTQsLOCATE(QStringLiteral("FCLIENTE"), {"NOME"}, {"NINGUEM"}));
  TTsAndQs* tq = nullptr;
  // The table name is taken from the Select's From. A null pointer gets a new object; the next
  // call gets that same object back, pointed at another table.
  fV1->rTQV1(tq, QStringLiteral("Select * From FCLIENTE Where CODIGO = 1"));
  ASSERT_NE(tq, nullptr);
  EXPECT_EQ(tq->NOMEdaTABELAsys.toUpper(), QStringLiteral("FCLIENTE"));
  TTsAndQs* mesmo = tq;
  fV1->rTQV1(tq, QStringLiteral("FCODFISCAL;oCF_OP"));
  EXPECT_EQ(tq, mesmo);
  EXPECT_EQ(tq->NOMEdaTABELAsys.toUpper(), QStringLiteral("FCODFISCAL"));
}

TEST_F(ModuloDADOS, WorkTablesHoldTheCopiedRowsOnServerZero) {
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FCIDADE"), QStringLiteral("Cidade;CIDADE;C;30;0;DDD;DDD;C;2;0;"));
  ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("FCIDADE"), QStringLiteral("FCIDADE")));
  for (const char* sql : {"Insert Into FCIDADE (CIDADE, DDD) Values ('RIO', '21')",
                          "Insert Into FCIDADE (CIDADE, DDD) Values ('NITEROI', '20')",
                          "Insert Into FCIDADE (CIDADE, DDD) Values ('CAMPOS', '22')"})
    ASSERT_TRUE(executar(1, QString::fromLatin1(sql))) << sql;
  const QString clientes = QStringLiteral("Select * From FCLIENTE Where CIDADE <> :P Order BY CODIGO");
  const QString cidades = QStringLiteral("Select * From FCIDADE Order BY CIDADE");
  TTs* dado = nullptr;
  // One row per way of building a work table: how to make it, where its pointer will be, and the
  // columns and rows expected, the values joined by "|".
  const struct {
    const char* caso;
    std::function<bool()> criar;
    // A pointer to the pointer, since the table object may not exist, or may be replaced, until
    // criar has run.
    TTs** tabela;
    // True when a single source is copied. Such copies carry QUANTIDADEREGISTROS and
    // TOTALIZARREGISTRO; those built from several queries must not.
    bool umaTABELA;
    ArrayString campos;
    QStringList linhas;
  } casos[] = {
      {"copy core, extra column",
       [&] { return fV1->rTsTMP(dado, "FCLIENTE", clientes, {"CAMPOS"}, {"EXTRA"}); },
       &dado,
       true,
       {"CODIGO", "NOME", "EXTRA"},
       {"1|JOSE SOUZA|", "2|MARIA SILVA|", "3|O'BRIEN SILVA|"}},
      {"table of the reference",
       [&] { return fV1->rTsTMP(dado, QStringLiteral("FCLIENTE;oNumREGISTRO"), {}); },
       &dado,
       true,
       {"CODIGO", "CIDADE"},
       {"1|RIO", "2|RIO", "3|NITEROI", "4|CAMPOS"}},
      {"grouped",
       [&] {
         // The grouping fields are joined with " - " into AGRUPAR_ITENs, and the rows come back in
         // that order: CAMPOS - MARIA SILVA precedes both RIO rows although its code is 4.
         return fV1->rTsTMP(ArrayString{"CIDADE", "NOME"}, clientes, {"NITEROI"});
       },
       &fV1->TsTMP,
       true,
       {"CODIGO", "AGRUPAR_ITENs"},
       {"4|CAMPOS - MARIA SILVA", "1|RIO - JOSE SOUZA", "2|RIO - MARIA SILVA"}},
      {"several tables",
       [&] {
         // Customers outside RIO receive the DDD of their city: code 3 in NITEROI gets 20 and code
         // 4 in CAMPOS gets 22. Naming the customer query twice must not double the rows.
         return fV1->rTsTMP(ArrayString{clientes, cidades, clientes}, {"RIO"});
       },
       &fV1->TsTMP,
       false,
       {"CODIGO", "NOME", "DDD"},
       {"3|O'BRIEN SILVA|20", "4|MARIA SILVA|22"}},
      {"several tables, grouped",
       [&] {
         // Grouping can mix columns from different sources, NOME from the customers and DDD from
         // the cities. MARIA SILVA - 22 sorts first, so code 4 precedes code 3.
         return fV1->rTsTMP(ArrayString{"NOME", "DDD"}, ArrayString{clientes, cidades}, {"RIO"});
       },
       &fV1->TsTMP,
       false,
       {"CODIGO", "AGRUPAR_ITENs"},
       {"4|MARIA SILVA - 22", "3|O'BRIEN SILVA - 20"}},
  };
  QStringList nomes;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    boxes.clear();
    ASSERT_TRUE(c.criar());
    // Dereferenced after criar, never before, because that call is what sets the pointer.
    TTs& t = **c.tabela;
    ASSERT_TRUE(t.rIsOpen());
    const QString nome = t.NOMEdaTABELA;
    EXPECT_TRUE(nome.startsWith(u'T'));
    // The cases reuse the same pointers, yet each copy must get a table name of its own, or a
    // later one could overwrite or extend an earlier one.
    EXPECT_FALSE(nomes.contains(nome));
    nomes << nome;
    EXPECT_EQ(t.DataBASEs.value(0, -1), 0);
    QStringList linhas;
    for (t.rFirst(); t.rNotEOF(); t.rNext()) {
      QStringList v;
      for (const QString& campo : c.campos) v << t.rAsString(campo);
      linhas << v.join(u'|');
    }
    EXPECT_EQ(linhas, c.linhas);
    // Counts the stored rows directly, so surplus rows hidden by the open table's own selection
    // would still be noticed.
    EXPECT_EQ(valor(0, QStringLiteral("Select count(*) From ") + nome), QString::number(c.linhas.size()));
    const QStringList cols = colunas(0, nome);
    for (const char* campo : {"CAMPOAUX1", "CAMPOAUX3", "AGRUPAR_ITENS", "AGRUPAR_SUB_ITENS", "DESCR_AGRUPAR_ITENS",
                              "LINHA2_AGRUPAR_ITENS"})
      EXPECT_TRUE(cols.contains(QLatin1String(campo))) << campo;
    EXPECT_EQ(cols.contains(QLatin1String("QUANTIDADEREGISTROS")), c.umaTABELA);
    EXPECT_EQ(cols.contains(QLatin1String("TOTALIZARREGISTRO")), c.umaTABELA);
    for (const auto& r : boxes.requests()) ADD_FAILURE() << r.text.toStdString();
  }
  // The sources stay as they were.
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From FCLIENTE")), "4");
}
