/*
 * Checks how catalogue entries become tables, indexes and grants. The first tests compare the
 * generated SQL text without running it. The others put catalogue entries into the global
 * TabelasSYS, call the creation functions, and read the result back from the system tables: server
 * 1 is Firebird and server 0 is the local SQLite engine. TabelasSYS must be filled before a
 * creation call, because tables are looked up there by name. Batches add a further rule: what is
 * created inside one stays invisible to other connections until it is committed.
 */
#include "app/criatabelas.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/sqltext.h"
#include "core/seguranca/valoresinternos.h"
#include "tests/app/servidores_fixture.h"

#include <QSqlQuery>

namespace {

// Each column takes five values: label, column name, type letter, size and decimals, each closed
// with a semicolon. The list has one column each of text, number, date, memo and image.
const QString CamposT =
    QStringLiteral("Codigo;CODIGO;C;24;0;Preço;PRECO;N;12;2;Data;DATA;D;8;0;Obs;OBS;M;10;0;Foto;FOTO;G;9;0;");

// Makes a single column without going through the catalogue text; the label is not set.
InfoField campo(const QString& nome, QChar tipo, qint32 tamanho, qint32 decimais) {
  InfoField f;
  f.Campo = nome;
  f.Tipo = tipo;
  f.Tamanho = tamanho;
  f.Decimais = decimais;
  return f;
}

// A catalogue text of n text columns C1..Cn of size 30.
QString muitosCAMPOS(int n) {
  QString t;
  // For n = 2 this gives Campo;C1;C;30;0;Campo;C2;C;30;0; which is the same five-value form as
  // CamposT.
  for (int i = 1; i <= n; ++i) t += QStringLiteral("Campo;C%1;C;30;0;").arg(i);
  return t;
}

}  // namespace

TEST(TextosCRIACAO, FirebirdCreateStatementOfACatalogueTable) {
  const TabelasLIST t = tabelaCATALOGADA(QStringLiteral("T"), CamposT);
  const ComandosCRIACAO c = rComandosCRIARtabela(IsFireBIRD, t.CAMPOS, QStringLiteral("T"));
  // Two columns are put in front of the catalogue's own: the numbered primary key and the
  // universal identifier. PRECO is declared with 2 decimals but becomes Numeric(17,4).
  EXPECT_EQ(c.Criar, QStringLiteral("Create Table T (NumREGISTRO Integer not null Primary KEY, IdentificadorUNIVERSAL "
                                    "VarChar(40), CODIGO VarChar(24),PRECO Numeric(17,4),DATA DATE,OBS BLOB SUB_TYPE 1 "
                                    "SEGMENT SIZE 120,FOTO BLOB SUB_TYPE 0)"));
  // The order matters: the trigger calls GEN_ID on GEN_T, so the generator must exist first. The
  // trigger fills NumREGISTRO only when it is null, so a number given in the insert is kept.
  EXPECT_EQ(c.Seguintes,
            (QStringList{QStringLiteral("Create GENERATOR GEN_T"),
                         QStringLiteral("Create TRIGGER TRI_T for T ACTIVE BEFORE INSERT POSITION 0 AS BEGIN IF "
                                        "(NEW.NumREGISTRO IS NULL) THEN NEW.NumREGISTRO = GEN_ID(GEN_T,1); END"),
                         QStringLiteral("Create Index T__ONUMREGISTRO On T (NumREGISTRO)"),
                         QStringLiteral("Create Index ") +
                             rUTILnomeINDICEtabela(QStringLiteral("T"), {QStringLiteral("IdentificadorUNIVERSAL")}) +
                             QStringLiteral(" On T (IdentificadorUNIVERSAL)")}));
  // Five columns stay below LimiteCREATEtable, so nothing is left over for Alter Table.
  EXPECT_TRUE(c.Restantes.isEmpty());
  // With a grantee the grant closes the list.
  const ComandosCRIACAO g =
      rComandosCRIARtabela(IsFireBIRD, t.CAMPOS, QStringLiteral("T"), false, false, QStringLiteral("KOVAMAR"));
  EXPECT_EQ(g.Seguintes.last(), QStringLiteral("Grant SELECT, INSERT, UPDATE, DELETE, REFERENCES on T to KOVAMAR"));
}

TEST(TextosCRIACAO, ColumnTypesByKind) {
  // The rules behind the rows: text of size 0 becomes size 1; a Firebird number without decimals
  // is an Integer; Firebird and MySQL numbers with decimals get at least 4 of them, so 2 becomes 4
  // and 6 stays 6. Access and SQL Server use Float instead and add NULL. The letter B has no
  // column type and gives an empty text.
  struct Caso {
    TTIPOsDADOs Tipo;
    InfoField Campo;
    const char* Esperado;
  } casos[] = {
      {IsFireBIRD, campo("NOME", u'C', 0, 0), "VarChar(1)"},
      {IsFireBIRD, campo("VALOR", u'N', 12, 6), "Numeric(17,6)"},
      {IsFireBIRD, campo("QTD", u'N', 6, 0), "Integer"},
      {IsMySQL, campo("VALOR", u'N', 12, 2), "Numeric(17,4)"},
      {IsMySQL, campo("VALOR", u'N', 12, 6), "Numeric(17,6)"},
      {IsMySQL, campo("OBS", u'M', 10, 0), "MEDIUMBLOB"},
      {IsACCESS, campo("VALOR", u'N', 12, 2), "Float NULL"},
      {IsSQLserver, campo("VALOR", u'N', 12, 2), "Float NULL"},
      {IsSQLserver, campo("OBS", u'M', 10, 0), "Text NULL"},
      {IsACCESS, campo("OBS", u'M', 10, 0), "Memo NULL"},
      {IsACCESS, campo("DATA", u'D', 8, 0), "DateTime NULL"},
      {IsACCESS, campo("NOME", u'C', 5, 0), "VarChar(5) NULL"},
      {IsACCESS, campo("BIN", u'B', 5, 0), ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(rTipoCOLUNAsql(c.Tipo, c.Campo), QString::fromUtf8(c.Esperado)) << c.Campo.Campo.toStdString();
  // Every column is text of its size in FULLstring mode, 2 more for a date.
  EXPECT_EQ(rTipoCOLUNAsql(IsACCESS, campo("DATA", u'D', 8, 0), true), QStringLiteral("VarChar(10) NULL"));
}

TEST(TextosCRIACAO, ALongColumnListContinuesWithAlterTableAdd) {
  // Sixty columns are enough to pass the length limit, so the definition is split between the
  // create statement and Restantes.
  const TabelasLIST t = tabelaCATALOGADA(QStringLiteral("T"), muitosCAMPOS(60));
  const ComandosCRIACAO c = rComandosCRIARtabela(IsFireBIRD, t.CAMPOS, QStringLiteral("T"));
  // The column that crosses the limit is the last one of the create statement.
  ASSERT_FALSE(c.Restantes.isEmpty());
  // The split is counted from the end. With 10 columns left over, the create statement ends in
  // C50, and its second closing bracket closes the column list. The first one left over is then
  // C51, hence the 61 further down.
  const QString ultimo = QStringLiteral("C%1 VarChar(30))").arg(60 - c.Restantes.size());
  EXPECT_TRUE(c.Criar.endsWith(ultimo)) << c.Criar.toStdString();
  EXPECT_GT(c.Criar.size(), LimiteCREATEtable);
  // Taking away the 16 characters of one column text brings the statement back under the limit,
  // which proves that the column crossing it was the last one added.
  EXPECT_LT(c.Criar.size() - QStringLiteral("C99 VarChar(30),").size(), LimiteCREATEtable);
  EXPECT_EQ(rComandoALTERadd(IsFireBIRD, QStringLiteral("T"), c.Restantes.first()),
            QStringLiteral("Alter Table T Add C%1 VarChar(30)").arg(61 - c.Restantes.size()));
  // Access needs the word COLUMN after Add and carries the NULL of its column types; the Firebird
  // form above has neither.
  EXPECT_EQ(rComandoALTERadd(IsACCESS, QStringLiteral("T"), c.Restantes.first()),
            QStringLiteral("Alter Table T Add COLUMN C%1 VarChar(30) NULL").arg(61 - c.Restantes.size()));
  EXPECT_EQ(rComandoALTERtipo(QStringLiteral("T"), campo("NOME", u'C', 60, 0)),
            QStringLiteral("Alter Table T alter NOME TYPE VarChar(60)"));
  EXPECT_EQ(rComandoALTERdrop(QStringLiteral("T"), campo("NOME", u'C', 60, 0)),
            QStringLiteral("Alter Table T drop NOME"));
}

using CriacaoTABELAs = AppTest;

// Tables made inside a batch reach other connections together when it ends; leaving the
// batch commits what it holds; a statement that fails inside it gives the outcome the
// usual way gives: the tables before and after it are made, the failing one is not.
TEST_F(CriacaoTABELAs, ABatchCommitsOnceAndAFailureKeepsTheUsualOutcome) {
  // Each creation call below finds its columns here by the catalogue name, its second argument.
  // The third argument is the physical name of the table.
  TabelasSYS = {tabelaCATALOGADA(QStringLiteral("LA"), CamposT), tabelaCATALOGADA(QStringLiteral("LB"), CamposT),
                tabelaCATALOGADA(QStringLiteral("LC"), CamposT), tabelaCATALOGADA(QStringLiteral("LD"), CamposT),
                tabelaCATALOGADA(QStringLiteral("LE"), CamposT)};
  // Seen from another connection of the same file.
  const auto feitas = [&] {
    QStringList r;
    // A new query is made on each call, so it sees what has been committed by then. System flag 0
    // leaves out Firebird's own tables, and TRIM removes the padding of the fixed-width name
    // column.
    QSqlQuery q(base.db());
    q.exec(
        QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                       "ORDER BY 1"));
    while (q.next()) r << q.value(0).toString();
    return r;
  };
  {
    // From here until the end of the block, created objects are held in one transaction. No
    // explicit commit is made in this block; leaving it does that.
    LoteESQUEMA lote;
    ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("LA"), QStringLiteral("LA")));
    ASSERT_TRUE(rCriarINDICEsSQL(1, QStringLiteral("LA"), QStringLiteral("LA"), VazioSYS));
    ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("LB"), QStringLiteral("LB")));
    // LA and LB exist for the connection that made them, but the second connection sees nothing
    // yet.
    EXPECT_EQ(feitas(), QStringList());
    {
      // Stepping out of the batch commits what it holds so far. When this object goes out of scope
      // the batch resumes, which is why LC is again invisible further down.
      const ForaDOloteESQUEMA fora;
      EXPECT_EQ(feitas(), (QStringList{"LA", "LB"}));
    }
    ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("LC"), QStringLiteral("LC")));
    EXPECT_EQ(feitas(), (QStringList{"LA", "LB"}));
  }
  EXPECT_EQ(feitas(), (QStringList{"LA", "LB", "LC"}));
  // The insert gives no record number. Getting 1 back shows that the generator and the trigger
  // were committed along with the table.
  ASSERT_TRUE(executar(1, QStringLiteral("Insert Into LC (CODIGO) Values ('x')")));
  EXPECT_EQ(valor(1, QStringLiteral("Select NumREGISTRO From LC")), "1");

  {
    // The second batch has a failure in the middle. LD, made before it, must not be rolled back
    // with it, and LE must still be possible after it.
    LoteESQUEMA lote;
    ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("LD"), QStringLiteral("LD")));
    EXPECT_FALSE(rCriarTABELAsql(1, QStringLiteral("LA"), QStringLiteral("LA")));  // there already
    ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("LE"), QStringLiteral("LE")));
    // The explicit commit reports true although one creation failed: its result speaks for the
    // commit, and the failed table was already reported by its own call.
    EXPECT_TRUE(lote.Confirmar());
  }
  EXPECT_EQ(feitas(), (QStringList{"LA", "LB", "LC", "LD", "LE"}));
  // LD was created before the failing statement, so a working record number shows that its
  // generator and trigger survived too, not only the table.
  ASSERT_TRUE(executar(1, QStringLiteral("Insert Into LD (CODIGO) Values ('x')")));
  EXPECT_EQ(valor(1, QStringLiteral("Select NumREGISTRO From LD")), "1");
}

TEST_F(CriacaoTABELAs, FirebirdTableNumbersItsRecordsAndCarriesItsObjects) {
  TabelasSYS = {tabelaCATALOGADA(QStringLiteral("T"), CamposT)};
  // Cleared first, so that the true expected after the creation can only have been set by it.
  ReiniciarSYS = false;
  ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("T"), QStringLiteral("T")));
  EXPECT_TRUE(ReiniciarSYS);
  ASSERT_TRUE(executar(1, QStringLiteral("Insert Into T (CODIGO) Values ('A')")));
  ASSERT_TRUE(executar(1, QStringLiteral("Insert Into T (CODIGO) Values ('B')")));
  // The inner select orders by CODIGO, so A comes before B and the joined text 1,2 shows that
  // numbers were given in insertion order.
  EXPECT_EQ(valor(1, QStringLiteral("Select list(NumREGISTRO, ',') From (Select NumREGISTRO From T Order By CODIGO)")),
            QStringLiteral("1,2"));
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From RDB$GENERATORS Where RDB$GENERATOR_NAME = 'GEN_T'")), "1");
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From RDB$TRIGGERS Where RDB$TRIGGER_NAME = 'TRI_T'")), "1");
  const QString universal = rUTILnomeINDICEtabela(QStringLiteral("T"), {QStringLiteral("IdentificadorUNIVERSAL")});
  // Two named indexes are expected. The primary key brings an index of its own, but under a
  // different name, so it is not counted. The comparison is case-sensitive, so the names must
  // match the form in which Firebird stores them.
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From RDB$INDICES Where RDB$INDEX_NAME in "
                                    "('T__ONUMREGISTRO', '%1')")
                         .arg(universal)),
            "2");
  // No grantee configured: no grant beyond the owner's.
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From RDB$USER_PRIVILEGES Where RDB$RELATION_NAME = 'T' and "
                                    "RDB$USER <> 'SYSDBA'")),
            "0");

  // The same catalogue table under another physical name.
  ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("T"), QStringLiteral("T_COPIA")));
  // The flag was true after the first creation and nothing in this test resets it, so creating the
  // copy has set it back to false.
  EXPECT_FALSE(ReiniciarSYS);
  // Seven columns: the two fixed ones and the five of CamposT. The catalogue name T supplied them,
  // and only the physical name differs.
  EXPECT_EQ(colunas(1, QStringLiteral("T_COPIA")),
            (QStringList{"NUMREGISTRO", "IDENTIFICADORUNIVERSAL", "CODIGO", "PRECO", "DATA", "OBS", "FOTO"}));
}

TEST_F(CriacaoTABELAs, TheGrantGoesToTheConfiguredUser) {
  TabelasSYS = {tabelaCATALOGADA(QStringLiteral("T"), CamposT)};
  // The grantee is read from this stored value while the table is being created, so it must be
  // saved before the creation call.
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorUSUARIOgrant, QStringLiteral("OPERADOR")));
  ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("T"), QStringLiteral("T")));
  // Firebird keeps one row per privilege, so the five come from SELECT, INSERT, UPDATE, DELETE and
  // REFERENCES.
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From RDB$USER_PRIVILEGES Where RDB$RELATION_NAME = 'T' and "
                                    "RDB$USER = 'OPERADOR'")),
            "5");
}

TEST_F(CriacaoTABELAs, AFailedCreationLeavesNothingBehind) {
  TabelasSYS = {tabelaCATALOGADA(QStringLiteral("T"), CamposT)};
  // The generator's name is taken: the follow-up fails, and the table goes too.
  ASSERT_TRUE(executar(1, QStringLiteral("Create GENERATOR GEN_T")));
  // The create statement itself can succeed here; it is the first of the following commands, the
  // generator, that fails. The call must then report false for the whole creation.
  EXPECT_FALSE(rCriarTABELAsql(1, QStringLiteral("T"), QStringLiteral("T")));
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From RDB$RELATIONS Where RDB$RELATION_NAME = 'T'")), "0");
  // The failed call must not leave its transaction open, or later statements on the connection
  // would run inside it.
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
}

TEST_F(CriacaoTABELAs, ManyColumnsArriveThroughAlterTableAndColumnsChange) {
  TabelasSYS = {tabelaCATALOGADA(QStringLiteral("LONGA"), muitosCAMPOS(60))};
  ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("LONGA"), QStringLiteral("LONGA")));
  const QStringList c = colunas(1, QStringLiteral("LONGA"));
  // 60 catalogue columns plus the two fixed ones. C60 is the last in the catalogue text, so
  // finding it shows that the additions ran to the end.
  EXPECT_EQ(c.size(), 62);
  EXPECT_TRUE(c.contains("C60"));

  EXPECT_TRUE(rAlterTABELAadd(1, QStringLiteral("LONGA"), {campo("NOVA", u'N', 10, 2)}));
  // Widens C1 from 30 to 80 characters; the length is read back from the system tables below.
  EXPECT_TRUE(rAlterTABELAtipo(1, QStringLiteral("LONGA"), {campo("C1", u'C', 80, 0)}));
  EXPECT_TRUE(rAlterTABELAdelete(1, QStringLiteral("LONGA"), {campo("C2", u'C', 30, 0)}));
  // The length is not stored with the table's column but in RDB$FIELDS, reached through
  // RDB$FIELD_SOURCE. It is counted in bytes, so 80 also relies on one byte per character.
  EXPECT_EQ(valor(1, QStringLiteral("Select f.RDB$FIELD_LENGTH From RDB$RELATION_FIELDS r Join RDB$FIELDS f On "
                                    "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE Where r.RDB$RELATION_NAME = 'LONGA' "
                                    "and r.RDB$FIELD_NAME = 'C1'")),
            "80");
  const QStringList depois = colunas(1, QStringLiteral("LONGA"));
  EXPECT_TRUE(depois.contains("NOVA"));
  EXPECT_FALSE(depois.contains("C2"));
  // The first failing column stops the rest.
  EXPECT_FALSE(rAlterTABELAadd(1, QStringLiteral("LONGA"), {campo("NOVA", u'C', 5, 0), campo("OUTRA", u'C', 5, 0)}));
  // OUTRA would have been a valid column by itself. Its absence shows that the loop ended at NOVA,
  // which already existed.
  EXPECT_FALSE(colunas(1, QStringLiteral("LONGA")).contains("OUTRA"));
}

TEST_F(CriacaoTABELAs, CatalogueAndExtraIndexes) {
  TabelasLIST t = tabelaCATALOGADA(QStringLiteral("T"), CamposT);
  // This index belongs to the catalogue entry, so it must be added to t before t is copied into
  // TabelasSYS.
  rUTILaddINDICE(t.INDICES, {QStringLiteral("CODIGO")}, t.Tabela);
  TabelasSYS = {t};
  ASSERT_TRUE(rCriarTABELAsql(1, QStringLiteral("T"), QStringLiteral("T")));
  // One call makes the catalogue's index on CODIGO and the extra one passed here. The columns of
  // an extra index are separated by semicolons and joined by an underscore in its name, giving
  // T__OCODIGO_DATA.
  ASSERT_TRUE(rCriarINDICEsSQL(1, QStringLiteral("T"), QStringLiteral("T"), {QStringLiteral("CODIGO;DATA")}));
  EXPECT_EQ(valor(1, QStringLiteral("Select count(*) From RDB$INDICES Where RDB$INDEX_NAME in ('T__OCODIGO', "
                                    "'T__OCODIGO_DATA')")),
            "2");
  // Indexes already there: the first failure is the answer.
  EXPECT_FALSE(rCriarINDICEsSQL(1, QStringLiteral("T"), QStringLiteral("T"), {VAZIOsys}));
}

TEST_F(CriacaoTABELAs, LocalTablesFromSeveralTablesRepeatNamesOnlyWhenAsked) {
  TabelasSYS = {
      tabelaCATALOGADA(QStringLiteral("FCLIENTE"), QStringLiteral("Nome;NOME;C;40;0;Nasc;NASC;D;8;0;"), 0),
      tabelaCATALOGADA(QStringLiteral("FFORNECEDOR"), QStringLiteral("Nome;NOME;C;30;0;Valor;VALOR;N;9;2;"), 0)};
  // Only the part before the semicolon names a table; oNOME does not become a column. The select
  // text in the third entry adds no columns to either of the tables made below.
  const ArrayString tabelas{QStringLiteral("FCLIENTE;oNOME"), QStringLiteral("FFORNECEDOR"),
                            QStringLiteral("Select * From FCLIENTE")};
  OpcoesTABELAlocal o;
  o.QTDCamposAUX = 1;
  // Of these three extra names only AGRUPAR_ITENs ends up as a column. VAZIO is passed over, and
  // NOME is already there, so it is not added again even when repeated names are allowed.
  o.CAMPOsADD = {QStringLiteral("VAZIO"), QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("NOME")};
  ASSERT_TRUE(rCriarTABELAlocalMULT(tabelas, QStringLiteral("TSEM"), o));
  // NOME occurs in both source tables but is taken once, from the first. The auxiliary column
  // stands before the source columns here, whereas rCriarTABELAlocal puts its auxiliary columns
  // last.
  EXPECT_EQ(colunas(0, QStringLiteral("TSEM")), (QStringList{"NUMREGISTRO", "IDENTIFICADORUNIVERSAL", "CAMPOAUX1",
                                                             "NOME", "NASC", "VALOR", "AGRUPAR_ITENS"}));
  // With repetition allowed, the second table's NOME is kept under the name NOME1, so column names
  // stay unique.
  o.RepetirCAMPOS = true;
  ASSERT_TRUE(rCriarTABELAlocalMULT(tabelas, QStringLiteral("TCOM"), o));
  EXPECT_EQ(colunas(0, QStringLiteral("TCOM")), (QStringList{"NUMREGISTRO", "IDENTIFICADORUNIVERSAL", "CAMPOAUX1",
                                                             "NOME", "NASC", "NOME1", "VALOR", "AGRUPAR_ITENS"}));
  // Records are numbered by the local engine too.
  ASSERT_TRUE(executar(0, QStringLiteral("Insert Into TCOM (NOME) Values ('x')")));
  EXPECT_EQ(valor(0, QStringLiteral("Select NumREGISTRO From TCOM")), "1");
}

TEST_F(CriacaoTABELAs, LocalTableColumnsIndexesAndCatalogueLearning) {
  TabelasSYS = {tabelaCATALOGADA(QStringLiteral("FPRODUTO"), QStringLiteral("Nome;NOME;C;40;0;Data;DATA;D;8;0;"), 0)};
  OpcoesTABELAlocal o;
  // Makes the date column a text: size 8 plus 2 gives the VarChar(10) checked below.
  o.FULLstring = true;
  o.QTDregistros = true;
  o.QTDCamposAUX = 2;
  // The type letter is accepted in lower case. The auxiliary columns become Double even though
  // FULLstring is on, so that option does not reach them.
  o.TIPOcamposAUX = QStringLiteral("n");
  // The .DB ending is dropped: the table is looked up as TPROD from here on.
  ASSERT_TRUE(rCriarTABELAlocal(QStringLiteral("FPRODUTO"), QStringLiteral("TPROD.DB"), o));
  EXPECT_EQ(colunas(0, QStringLiteral("TPROD")),
            (QStringList{"NUMREGISTRO", "IDENTIFICADORUNIVERSAL", "ORDEMDASLINHAS", "ORDEMDASPAGINAS",
                         "QUANTIDADEREGISTROS", "TOTALIZARREGISTRO", "NOME", "DATA", "CAMPOAUX1", "CAMPOAUX2"}));
  EXPECT_EQ(valor(0, QStringLiteral("Select type From pragma_table_info('TPROD') Where name = 'DATA'")), "VarChar(10)");
  // SQLite returns the declared type as it was written. The name is compared case-sensitively, so
  // the column is stored as CampoAUX2, although the list above shows it in capitals.
  EXPECT_EQ(valor(0, QStringLiteral("Select type From pragma_table_info('TPROD') Where name = 'CampoAUX2'")), "Double");

  // The columns of this index are separated by a comma, where the Firebird test used a semicolon.
  // The expected name is built from the two separate column names.
  ASSERT_TRUE(rCriarINDICEsLOCAL(QStringLiteral("FPRODUTO"), QStringLiteral("TPROD"), {QStringLiteral("NOME,DATA")}));
  const QString nome = rUTILnomeINDICEtabela(QStringLiteral("TPROD"), {QStringLiteral("NOME"), QStringLiteral("DATA")});
  // sqlite_master keeps the text of the create statement, which makes it possible to see the
  // collation given to the text column.
  EXPECT_TRUE(valor(0, QStringLiteral("Select sql From sqlite_master Where name = '%1'").arg(nome))
                  .contains(QLatin1String("NOME COLLATE NOCASE")));
  // The lookup goes by server and column list; no table name is passed.
  EXPECT_TRUE(rIndexEXISTs(0, {QStringLiteral("NOME"), QStringLiteral("DATA")}));
  // Case-insensitive: "ana" and "ANA" meet in the index order.
  ASSERT_TRUE(executar(0, QStringLiteral("Insert Into TPROD (NOME) Values ('ana')")));
  ASSERT_TRUE(executar(0, QStringLiteral("Insert Into TPROD (NOME) Values ('ANA')")));
  EXPECT_EQ(valor(0, QStringLiteral("Select count(*) From TPROD Where NOME = 'Ana' COLLATE NOCASE")), "2");
}

TEST_F(CriacaoTABELAs, RoleCreationFailureIsIgnored) {
  // The role may exist already, at the latest on the second call. Nothing is returned, so the
  // check is that neither call throws or costs server 1 its connection.
  rCreateROLE();
  rCreateROLE();
  EXPECT_TRUE(rServidorCONECTADO(1));
}
