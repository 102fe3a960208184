// The table component against a real embedded Firebird file (server 1).
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "data/tts.h"
#include "tests/data/estoque_fixture.h"

namespace {

// Reads one field of the current row as text, straight from the component's dataset. The dataset
// is dereferenced without a check, so the table must be open and on a row before this is called.
QString campo(TTs& t, const char* nome) { return t.rDataSET()->FieldByName(QString::fromLatin1(nome))->AsString(); }

}  // namespace

class TTsTest : public EstoqueTest {
protected:
  void SetUp() override {
    EstoqueTest::SetUp();
    // The codes are deliberately out of alphabetical order: the table runs C, A, E, B, D, F by
    // record number and A to F by CODIGO, so a test can tell which order is in force. Later checks
    // rely on D being record 5 and F having quantity 6.
    produtos({{"C", 1}, {"A", 2}, {"E", 3}, {"B", 4}, {"D", 5}, {"F", 6}});
  }
};

TEST_F(TTsTest, AnEmptyTableOpensWithOnePlaceholderRowAndKeepsOnlyThatOne) {
  TTs t;
  t.rInicializacao(QStringLiteral("fItensPR"));
  EXPECT_EQ(t.NOMEdoCOMPONENTE, "TTs");
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  ASSERT_TRUE(t.rIsOPEN());
  EXPECT_EQ(campo(t, "IDENTIFICADORUNIVERSAL"), PlaceholderUNIVERSALsys);
  // The count answers 0 although one row is stored: the plain SQL count below gives 1. A table
  // holding just the placeholder is reported as having no records.
  EXPECT_EQ(t.rRecordCount(), 0);
  t.rClose();
  // The second opening must find the placeholder left by the first and add nothing, otherwise the
  // SQL count would be 2.
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  EXPECT_TRUE(t.rIsOPEN());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FITENSPR")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT IDENTIFICADORUNIVERSAL FROM FITENSPR")), "AEBECEDEE");
}

TEST_F(TTsTest, AnIndexIsAppliedByLibraryAndTheRecordIsKept) {
  biblioteca(IsFireDAC);  // the first table reads FireDAC's own table object
  TTs t;
  t.rInicializacao(QStringLiteral("fProduto"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  ASSERT_TRUE(t.rIsOPEN());
  // E is the third record by number and the fifth by code. An index change that merely reopened
  // the table would land on A, so finding E afterwards proves that the record was located again.
  ASSERT_TRUE(t.rLocate(QStringLiteral("CODIGO"), QStringLiteral("E")));
  t.rSetINDEXname(QStringLiteral("oCODIGO_GRUPO"));
  EXPECT_EQ(t.FDTable->IndexName(), "FPRODUTO__OCODIGO_GRUPO");
  EXPECT_EQ(t.rGetINDEXname(), "FPRODUTO__OCODIGO_GRUPO");
  EXPECT_EQ(t.rGetIndexNAMEsemTABELA(), "OCODIGO_GRUPO");
  EXPECT_EQ(t.rCamposCHAVE(QStringLiteral(",")), "CODIGO,GRUPO");
  EXPECT_TRUE(t.rIsOPEN());
  EXPECT_EQ(campo(t, "CODIGO"), "E");  // same record
  t.rFirst();
  EXPECT_EQ(campo(t, "CODIGO"), "A");  // in the index's order

  EXPECT_TRUE(TTs::rMesmaTabela(t, QStringLiteral("fProduto;FPRODUTO__OCODIGO_GRUPO")));
  // The part after the semicolon is compared with the full index name, table prefix included, so
  // the short oCODIGO_GRUPO does not match. Without that part just the table counts, and its case
  // is ignored.
  EXPECT_FALSE(TTs::rMesmaTabela(t, QStringLiteral("fProduto;oCODIGO_GRUPO")));
  EXPECT_TRUE(TTs::rMesmaTabela(t, QStringLiteral("FPRODUTO")));
  EXPECT_FALSE(t.rIndexExists(ArrayString{QStringLiteral("CODIGO"), QStringLiteral("GRUPO")}));
  EXPECT_TRUE(t.rIndexExists(QStringLiteral("DESCRICAO")));
  // The two questions have different answers for DESCRICAO: it is catalogued, so rIndexExists says
  // yes, but the database has no such index, so rIndiceJAexiste says no.
  EXPECT_TRUE(t.rIndiceJAexiste(QStringLiteral("oCODIGO_GRUPO")));
  EXPECT_FALSE(t.rIndiceJAexiste(QStringLiteral("oDESCRICAO")));
  EXPECT_TRUE(mensagens().isEmpty());

  // What each library and database kind sets when the table opens.
  struct Caso {
    TTIPOsTABLEs biblioteca;
    TTIPOsDADOs tipo;
    const char* indexName;
    const char* indexFieldNames;
  };
  // At most one of the two properties is filled. ADO takes the index name on Paradox, the field
  // list on Firebird and neither on MySQL, where the table still opens, in its natural order.
  const Caso casos[] = {
      {IsDATAaccess, IsFireBIRD, "", "CODIGO;GRUPO"},
      {IsZEOS, IsFireBIRD, "", "CODIGO;GRUPO"},
      {IsADO, IsPARADOX, "FPRODUTO__OCODIGO_GRUPO", ""},
      {IsADO, IsFireBIRD, "", "CODIGO;GRUPO"},
      {IsADO, IsMySQL, "", ""},
      {IsBDE, IsFireBIRD, "FPRODUTO__OCODIGO_GRUPO", ""},
  };
  for (const Caso& c : casos) {
    biblioteca(c.biblioteca);
    TTs x;
    x.rInicializacao(QStringLiteral("fProduto"));
    // Set after rInicializacao and before rIniTable, so that the opening works with the kind under
    // test. The rows still come from the Firebird file; just the way the index is set changes.
    x.TipoDADOs = c.tipo;
    x.rIniTable(QStringLiteral("oCODIGO_GRUPO"));
    EXPECT_TRUE(x.rIsOPEN()) << c.biblioteca;
    ASSERT_NE(x.rDataSET(), nullptr) << c.biblioteca;
    EXPECT_EQ(x.rDataSET()->IndexName(), c.indexName) << c.biblioteca << " " << c.tipo;
    EXPECT_EQ(x.rDataSET()->IndexFieldNames(), c.indexFieldNames) << c.biblioteca << " " << c.tipo;
  }
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(TTsTest, AnIndexThatCannotBeAppliedFallsBackOnceAndUnknownNamesGiveNaturalOrder) {
  TTs t;
  t.rInicializacao(QStringLiteral("fProduto"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  ASSERT_TRUE(t.rLocate(QStringLiteral("CODIGO"), QStringLiteral("B")));
  // Catalogued, but the database has no such index.
  t.rSetINDEXname(QStringLiteral("oDESCRICAO"));
  // One box is shown, then the table falls back to the record-number index and stays on B, the
  // record it was on.
  EXPECT_EQ(mensagens(), QStringList{"INDICE FPRODUTO__ODESCRICAO  DA  TABELA  fProduto  NÃO  EXISTE ..."});
  EXPECT_EQ(t.rGetINDEXname(), "FPRODUTO__ONUMREGISTRO");
  EXPECT_TRUE(t.rIsOPEN());
  EXPECT_EQ(campo(t, "CODIGO"), "B");

  // Fields the catalogue cannot resolve: no index, no message.
  t.rSetINDEXname(QStringLiteral("oNADA_DISSO"));
  EXPECT_EQ(t.rGetINDEXname(), "");
  EXPECT_EQ(mensagens().size(), 1);

  // A table without the record-number index: the fallback fails too and stops there.
  rUTILaddINDICE(TabelasSYS[rUTILindexTABELA(QStringLiteral("fMovPROD"))].INDICES, {QStringLiteral("CODIGO")},
                 QStringLiteral("FMOVPROD"));
  // Two failures in a row: oCODIGO was just catalogued without existing in the database, and the
  // record-number index is missing as well. The total goes from 1 box to 2, so the second failure
  // is silent, and the table ends open with no index.
  TTs m;
  m.rInicializacao(QStringLiteral("fMovPROD"));
  m.rIniTable(QStringLiteral("oCODIGO"));
  EXPECT_TRUE(m.rIsOPEN());
  EXPECT_EQ(mensagens().size(), 2);
  EXPECT_EQ(m.rGetINDEXname(), "");
}

TEST_F(TTsTest, SavedStatesAndCommitsPutTheTableBack) {
  TTs t;
  t.rInicializacao(QStringLiteral("fProduto"));
  // rPopOPEN saves the state and rPushOPEN restores it. With the table closed, the first stores
  // the closed mark and opens on the record-number index; the second takes the mark off the list
  // and closes the table again.
  t.rPopOPEN();
  ASSERT_TRUE(t.rIsOPEN());
  EXPECT_EQ(t.rGetINDEXname(), "FPRODUTO__ONUMREGISTRO");
  EXPECT_EQ(t.PopPushOPEN, ArrayString{TTs::MarcaFECHADA});
  t.rPushOPEN();
  EXPECT_FALSE(t.rIsOPEN());
  EXPECT_TRUE(t.PopPushOPEN.isEmpty());

  t.rIniTable(QStringLiteral("oCODIGO_GRUPO"));
  // The number is a record number and not a position: in code order the fifth row is E, whose
  // number is 3, while the check expects 5, which is D. An empty value leaves the table where it
  // is.
  t.rGoto(5);
  EXPECT_EQ(campo(t, "NUMREGISTRO"), "5");
  t.rGoto(QString());
  EXPECT_EQ(campo(t, "NUMREGISTRO"), "5");
  t.rBeginTRANSACAO();
  t.rCommitTRANSACAO();
  ASSERT_TRUE(t.rIsOPEN());
  EXPECT_EQ(t.rGetINDEXname(), "FPRODUTO__OCODIGO_GRUPO");
  // The commit reopens the table with its index but not on its record: it was on D and is now on
  // A, the first in code order.
  EXPECT_EQ(campo(t, "CODIGO"), "A");
  EXPECT_TRUE(t.PopPushOPEN.isEmpty());

  // A table closed before the transaction must not be opened by the end of it.
  t.rClose();
  t.rBeginTRANSACAO();
  t.rRollBackTRANSACAO();
  EXPECT_FALSE(t.rIsOPEN());

  // Another component opens on this one's table and index.
  t.rIniTable(QStringLiteral("oCODIGO_GRUPO"));
  TTs copia;
  // The copy takes both the table and the index from t, and with true t ends closed.
  copia.rIniTable(t, true);
  EXPECT_FALSE(t.rIsOPEN());
  ASSERT_TRUE(copia.rIsOPEN());
  EXPECT_EQ(copia.rGetINDEXname(), "FPRODUTO__OCODIGO_GRUPO");
  EXPECT_EQ(campo(copia, "CODIGO"), "A");
  // A field and value pair opens the table and goes to the matching row, here D with number 5.
  EXPECT_TRUE(copia.rIniTable(ArrayString{QStringLiteral("CODIGO"), QStringLiteral("D")}));
  EXPECT_EQ(campo(copia, "NUMREGISTRO"), "5");
  QStringList tabelas;
  copia.rGetTABLEsNAMEs(tabelas);
  EXPECT_TRUE(tabelas.contains(QStringLiteral("FPRODUTO"), Qt::CaseInsensitive));
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(TTsTest, EachComponentOpensThroughItsOwnExecutor) {
  TTs a, b;
  a.rInicializacao(QStringLiteral("fProduto"));
  b.rInicializacao(QStringLiteral("fItensPR"));
  a.rIniTable(QStringLiteral("oCODIGO_GRUPO"));
  b.rIniTable(QStringLiteral("oNumREGISTRO"));
  // b's opening did not re-point a's executor: a still locates on its own table.
  EXPECT_TRUE(a.rLocate(QStringLiteral("CODIGO"), QStringLiteral("F")));
  EXPECT_EQ(a.Executor.NOMEdaTABELA, "fProduto");
  EXPECT_EQ(b.Executor.NOMEdaTABELA, "fItensPR");
  EXPECT_EQ(campo(a, "QUANTIDADE"), "6");
}

TEST_F(TTsTest, AnAddedIndexLivesInTheDatasetAndTheCatalogueOnlyWhereTheLibraryKeepsIt) {
  struct Caso {
    TTIPOsTABLEs biblioteca;
    bool ordena;         // the added index orders the table
    qsizetype catalogo;  // indexes of the catalogue entry afterwards
  };
  const qint32 n = rUTILindexTABELA(QStringLiteral("fProduto"));
  const qsizetype antes = TabelasSYS[n].INDICES.size();
  // The BDE case has to stay last: it leaves one more index in the shared catalogue entry, and a
  // case after it would start from antes + 1.
  const Caso casos[] = {{IsFireDAC, true, antes}, {IsZEOS, false, antes}, {IsBDE, true, antes + 1}};
  for (const Caso& c : casos) {
    biblioteca(c.biblioteca);
    TTs t;
    t.rInicializacao(QStringLiteral("fProduto"));
    t.rIniTable(QStringLiteral("oNumREGISTRO"));
    ASSERT_TRUE(t.rLocate(QStringLiteral("CODIGO"), QStringLiteral("D")));
    t.rAddINDEX({QStringLiteral("QUANTIDADE"), QStringLiteral("CODIGO")});
    // Adding the same fields again must change nothing: the BDE case still expects antes + 1, not
    // antes + 2.
    t.rAddINDEX({QStringLiteral("QUANTIDADE"), QStringLiteral("CODIGO")});
    EXPECT_TRUE(t.rIsOPEN()) << c.biblioteca;
    EXPECT_EQ(campo(t, "CODIGO"), "D") << c.biblioteca;
    EXPECT_EQ(TabelasSYS[n].INDICES.size(), c.catalogo) << c.biblioteca;
    const QList<TIndexDef> defs = t.rDataSET()->IndexDefs();
    const QString nome =
        rUTILnomeINDICEtabela(QStringLiteral("fProduto"), {QStringLiteral("QUANTIDADE"), QStringLiteral("CODIGO")});
    // The definition must match in name and in field list, which the dataset keeps joined by
    // semicolons in the order given. With Zeos no such definition appears.
    const bool tem = std::any_of(defs.begin(), defs.end(),
                                 [&](const TIndexDef& d) { return d.Name == nome && d.Fields == "QUANTIDADE;CODIGO"; });
    EXPECT_EQ(tem, c.ordena) << c.biblioteca;
  }
  EXPECT_TRUE(mensagens().isEmpty());
}
