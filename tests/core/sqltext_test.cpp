/*
 * Checks the helpers that name indexes and that take SQL texts apart or build pieces of them. An
 * index name joins its fields with "_" after an "o", and a long one is replaced by a checksum. The
 * reading functions accept a SELECT, a plain table name or a "table;index" reference. Since a
 * checksum cannot be turned back into fields, references are resolved through the catalogue in
 * TabelasSYS, and the tests that fill it use the TextoSQL fixture.
 */
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

using TextoSQL = SistemaTest;

TEST(NomesDeIndice, ChecksumOnWindowsCodes) {
  // Each code plus one is multiplied by its position, counted from 1, and the products are added:
  // 66 × 1 + 67 × 2 + 68 × 3 = 404.
  EXPECT_EQ(rUTILsomaCARACTERES("ABC"), "404");
  EXPECT_EQ(rUTILsomaCARACTERES("abc"), "404");  // upper-cased first
  EXPECT_EQ(rUTILsomaCARACTERES(""), "0");
  // "ç" becomes "Ç" (0xC7 = 199): 1 × 199 + 1.
  EXPECT_EQ(rUTILsomaCARACTERES("ç"), "200");
  // "€" has the code 0x80 in Windows-1252, whatever its Unicode value.
  EXPECT_EQ(rUTILsomaCARACTERES("€"), "129");
  // "ô" keeps its case (only nine accented letters are upper-cased): 0xF4 = 244.
  EXPECT_EQ(rUTILsomaCARACTERES("ô"), "245");
}

TEST(NomesDeIndice, ShortNames) {
  // The limit applies to the joined fields without the "o": 23 characters stay and 24 give a
  // checksum. NUM_EMPRESA_CODIGO_DATA_EMISSAO has 31, hence o38459. Blank fields give no name at
  // all, not a lone separator.
  struct Caso {
    ArrayString campos;
    QString nome;
  } casos[] = {
      {{"CODIGO", "GRUPO"}, "oCODIGO_GRUPO"},
      {{"NUM_EMPRESA", "CODIGO", "DATA_EMISSAO"}, "o38459"},
      {{"ABCDEFGHIJK", "ABCDEFGHIJK"}, "oABCDEFGHIJK_ABCDEFGHIJK"},  // 23: kept
      {{"ABCDEFGHIJK", "ABCDEFGHIJKL"}, "o" + rUTILsomaCARACTERES("ABCDEFGHIJK_ABCDEFGHIJKL")},
      {{"", ""}, ""},
      {{}, ""},
      {{"NumREGISTRO"}, "oNumREGISTRO"},
  };
  for (const auto& c : casos) EXPECT_EQ(rUTILnomeINDICE(c.campos), c.nome) << c.campos.join(",").toStdString();
}

TEST(NomesDeIndice, LongNamesShortenedInTwoSteps) {
  EXPECT_EQ(rUTILnomeINDICEtabela("fProduto", {"CODIGO", "GRUPO"}), "FPRODUTO__OCODIGO_GRUPO");
  // The full name would have 34 characters. Replacing the fields by their checksum gives 22, which
  // fits, so the table name stays readable.
  EXPECT_EQ(rUTILnomeINDICEtabela("fMotoristaPEDI", {"NUM_PEDIDO", "CODIGO"}), "FMOTORISTAPEDI__O11690");
  // With the fields shortened the name still has 25 characters, so the table is shortened as well.
  // Its first letter stays and the checksum covers the rest, EQUIPEDESMONTAPED, giving 11557.
  EXPECT_EQ(rUTILnomeINDICEtabela("fEquipeDESMONTAped", {"NUM_PEDIDO", "ITEM"}), "F11557__O9389");
  // The table of a SQL text.
  EXPECT_EQ(rUTILnomeINDICEtabela("select * from fProduto where CODIGO = 1", {"CODIGO"}), "FPRODUTO__OCODIGO");
  // 24 characters stay; 25 are shortened.
  EXPECT_EQ(rUTILnomeINDICEtabela("fProdutos", {"CODIGO", "GRUPO"}), "FPRODUTOS__OCODIGO_GRUPO");
  EXPECT_EQ(rUTILnomeINDICEtabela("fProdutoss", {"CODIGO", "GRUPO"}),
            "FPRODUTOSS__O" + rUTILsomaCARACTERES("CODIGO_GRUPO"));
  EXPECT_EQ(rUTILnomeINDICEtabela("fProduto", {"", ""}), "");

  ArrayInfoIndex indices;
  rUTILaddINDICE(indices, {"CODIGO", "GRUPO"}, "fProduto");
  rUTILaddINDICE(indices, {"", ""}, "fProduto");
  // An index with blank fields is still added, with both names empty, so positions in the list
  // match the calls.
  ASSERT_EQ(indices.size(), 2);
  EXPECT_EQ(indices[0].CAMPOs, (ArrayString{"CODIGO", "GRUPO"}));
  EXPECT_EQ(indices[0].NOME_DO_INDICE_SEM_TABELA, "oCODIGO_GRUPO");
  EXPECT_EQ(indices[0].NOME_DO_INDICE_COM_TABELA, "FPRODUTO__OCODIGO_GRUPO");
  EXPECT_EQ(indices[1].NOME_DO_INDICE_SEM_TABELA, "");
  EXPECT_EQ(indices[1].NOME_DO_INDICE_COM_TABELA, "");
}

TEST(NomesDeIndice, SameIndexWithOrWithoutTable) {
  EXPECT_TRUE(rUTILindiceIGUAL("FPRODUTO__OCODIGO_GRUPO", "oCODIGO_GRUPO"));
  // What stands before "__" is ignored, even when the tables differ, so a match says nothing about
  // the table. Callers must already know that both names belong to the same one.
  EXPECT_TRUE(rUTILindiceIGUAL("F11557__O9389", "FOUTRA__o9389"));
  EXPECT_TRUE(rUTILindiceIGUAL("ocodigo", "OCODIGO"));
  EXPECT_FALSE(rUTILindiceIGUAL("oCODIGO", "oCODIGO_GRUPO"));
  EXPECT_TRUE(rUTILindiceDIFERENTE("oCODIGO", "oGRUPO"));
  EXPECT_FALSE(rUTILindiceDIFERENTE("FPRODUTO__OCODIGO", "oCODIGO"));
}

TEST(LeituraSQL, TablesOfAStatement) {
  EXPECT_EQ(rUTILtabelaDoSQL("select a.x, b.y from fPedi a, fCliente b where a.k = b.k"), "fPedi");
  // The leftover entry shows that the list is replaced and not extended.
  ArrayString partes{"lixo"};
  rUTILpartesSQL("select a.x, b.y from fPedi a, fCliente b where a.k = b.k", partes);
  EXPECT_EQ(partes, (ArrayString{"fPedi", "fCliente"}));
  rUTILpartesSQL("UpDate fCliente SET NOME = 'X' WHERE CODIGO = 1", partes);
  EXPECT_EQ(partes, ArrayString{"fCliente"});
  rUTILpartesSQL("SELECT *   FROM   fX   ORDER BY A", partes);
  EXPECT_EQ(partes, ArrayString{"fX"});
  rUTILpartesSQL("Select * From fX", partes);
  EXPECT_EQ(partes, ArrayString{"fX"});

  // In a reference the table is what stands before the semicolon, and the index name is what
  // follows it.
  EXPECT_EQ(rUTILtabelaDoSQL("fCliente;oCODIGO"), "fCliente");
  EXPECT_EQ(rUTILtabelaDoSQL("  fCliente  "), "fCliente");
  EXPECT_EQ(rUTILtabelaDoSQL(""), "");
  QString indice;
  rUTILindiceDoSQL("fCliente;oCODIGO", indice);
  EXPECT_EQ(indice, "oCODIGO");
  rUTILindiceDoSQL("fCliente", indice);
  EXPECT_EQ(indice, "");
  rUTILindiceDoSQL("SELECT * FROM fX ORDER BY CODIGO, GRUPO", indice);
  EXPECT_EQ(indice, "oCODIGO_ GRUPO");  // the fields are not trimmed
  rUTILindiceDoSQL("SELECT * FROM fX", indice);
  EXPECT_EQ(indice, "");
}

TEST(LeituraSQL, TableNamesWithExtensions) {
  EXPECT_EQ(rUTILnomeTABELAext("fPedi", IsPARADOX), "fPedi.DB");
  EXPECT_EQ(rUTILnomeTABELAext("fPedi.DB", IsPARADOX), "fPedi.DB");
  // This type has no extension of its own, so just the dot is added. A name that already carries
  // its extension is not given a second one.
  EXPECT_EQ(rUTILnomeTABELAext("fPedi", IsClientDATAset), "fPedi.");
  EXPECT_EQ(rUTILnomeTABELAext("fPedi.FDB", IsFireBIRD), "fPedi.FDB");
  EXPECT_EQ(rUTILnomeTABELAext("select * from fPedi", IsFireBIRD), "fPedi.FDB");
}

TEST(LeituraSQL, WhereConditions) {
  ArrayString condicoes;
  QString texto;
  rUTILwhereDoSQL(condicoes, "SELECT * FROM fX WHERE A = 1 AND B = 2 ORDER BY C", false, texto);
  // The connective stays at the end of the condition before it, so joining the items gives the
  // clause back.
  EXPECT_EQ(condicoes, (ArrayString{"A = 1 AND ", "B = 2 "}));
  EXPECT_EQ(texto, "A = 1 AND B = 2 ");
  rUTILwhereDoSQL(condicoes, "select * from fX where A = 1 or  B = 2", true, texto);
  // The connective keeps its case, but the double space after it shrinks to one.
  EXPECT_EQ(condicoes, (ArrayString{"A = 1 or ", "B = 2 "}));
  EXPECT_EQ(texto, " Where A = 1 or B = 2 ");
  rUTILwhereClausula("SELECT * FROM fX WHERE CODIGO = :P0", texto);
  EXPECT_EQ(texto, " Where CODIGO = :P0 ");

  // Not a SELECT, or no WHERE: nothing.
  rUTILwhereDoSQL(condicoes, "UPDATE fX SET A = 1 WHERE B = 2", true, texto);
  // Both outputs still held the previous result, so this also shows that they are cleared.
  EXPECT_TRUE(condicoes.isEmpty());
  EXPECT_EQ(texto, "");
  rUTILwhereClausula("SELECT * FROM fX ORDER BY A", texto);
  EXPECT_EQ(texto, "");
  rUTILwhereClausula("fCliente;oCODIGO", texto);
  EXPECT_EQ(texto, "");
}

TEST(LeituraSQL, OrderByOfAText) {
  ArrayString campos;
  QString texto;
  rUTILorderBYcampos(campos, "SELECT * FROM fX ORDER BY A, B desc", false, texto);
  // This function trims the fields, whereas rUTILorderBYdoSQL further down keeps the space in "
  // B".
  EXPECT_EQ(campos, (ArrayString{"A", "B desc"}));
  EXPECT_EQ(texto, "A, B desc");
  rUTILorderBYclausula("SELECT * FROM fX ORDER BY A, B desc", texto);
  EXPECT_EQ(texto, " Order BY A, B desc");
  rUTILorderBYsep("SELECT * FROM fX ORDER BY A, B", ";", true, texto);
  EXPECT_EQ(texto, "A;B");
  rUTILorderBYclausula("SELECT * FROM fX", texto);
  EXPECT_EQ(texto, "");

  rUTILorderBYdoSQL("SELECT * FROM fX ORDER BY A, B", campos);
  EXPECT_EQ(campos, (ArrayString{"A", " B"}));
  rUTILorderBYdoSQL2("SELECT * FROM fX", campos);
  // Without an order the list holds one empty text instead of being empty, so a caller cannot rely
  // on its size to tell whether there is an order.
  EXPECT_EQ(campos, ArrayString{""});
  rUTILorderBYdoSQL("fX", campos);
  EXPECT_EQ(campos, ArrayString{""});

  // The two spaces before "Order" come from joining the clauses: the first ends with a space and
  // the second begins with one.
  EXPECT_EQ(rUTILsqlTODOScampos("select a, b from fX where A = 1 order by B"),
            "Select * From fX Where A = 1  Order BY B");
  EXPECT_EQ(rUTILsqlTODOScampos("fX;oCODIGO"), "Select * From fX");
}

TEST_F(TextoSQL, OrderByOfATableReferenceComesFromTheCatalogue) {
  TabelasLIST t;
  t.Tabela = "FNOTA";
  for (const char* c : {"NUM_EMPRESA", "CODIGO", "DATA_EMISSAO", "GRUPO", "TIPO_DOCUMENTO"}) {
    InfoField f;
    f.Campo = c;
    t.CAMPOS << f;
  }
  rUTILaddINDICE(t.INDICES, {"CODIGO", "GRUPO"}, "fNota");
  rUTILaddINDICE(t.INDICES, {"NUM_EMPRESA", "CODIGO", "DATA_EMISSAO"}, "fNota");
  // A blank table comes first, so the search has to go past index 0 to find FNOTA.
  TabelasSYS << TabelasLIST{} << t;

  // The table matches whatever its case or extension. NumREGISTRO and IdentificadorUNIVERSAL
  // resolve without a catalogued index, the latter even for a table that is not in the catalogue.
  // Other names need an index of that very table, which is why oCODIGO_GRUPO works for fNota and
  // not for fOutra.
  struct Caso {
    const char* referencia;
    ArrayString campos;
  } casos[] = {
      {"fNota;oCODIGO_GRUPO", {"CODIGO", "GRUPO"}},
      {"fnota.db;FNOTA__OCODIGO_GRUPO", {"CODIGO", "GRUPO"}},
      {"fNota;oNumREGISTRO", {"NumREGISTRO"}},
      {"fOutra;oIdentificadorUNIVERSAL", {"IdentificadorUNIVERSAL"}},
      {"fNota;o38459", {"NUM_EMPRESA", "CODIGO", "DATA_EMISSAO"}},
      // Spelled out by its fields, though catalogued under a checksum.
      {"fNota;oNUM_EMPRESA_CODIGO_DATA_EMISSAO", {"NUM_EMPRESA", "CODIGO", "DATA_EMISSAO"}},
      {"fNota;oTIPO_DOCUMENTO", {}},  // a field, but no such index
      {"fNota;oNADA", {}},
      {"fOutra;oCODIGO_GRUPO", {}},
      {"fNota", {}},
  };
  for (const auto& c : casos) {
    // The list starts with a leftover entry so that a reference that resolves to nothing is seen
    // to clear it.
    ArrayString campos{"lixo"};
    QString texto;
    rUTILorderBYcampos(campos, c.referencia, true, texto);
    EXPECT_EQ(campos, c.campos) << c.referencia;
    EXPECT_EQ(texto, c.campos.isEmpty() ? QString() : " Order BY " + c.campos.join(",")) << c.referencia;
  }
}

TEST_F(TextoSQL, IndexExistsComparesTheJoinedFields) {
  TabelasLIST t;
  t.Tabela = "FCLIENTE";
  rUTILaddINDICE(t.INDICES, {"CODIGO", "GRUPO"}, "fCliente");
  rUTILaddINDICE(t.INDICES, {"Razão Social"}, "fCliente");
  TabelasSYS << t;
  EXPECT_TRUE(rIndexEXISTs(0, {"codigo", "grupo"}));
  EXPECT_TRUE(rIndexEXISTs(0, {"CODIGOGRUPO"}));  // joined text, not item by item
  // Accents are ignored along with case, so this matches the catalogued "Razão Social".
  EXPECT_TRUE(rIndexEXISTs(0, {"RAZAO SOCIAL"}));
  // The order of the fields counts: GRUPOCODIGO is not CODIGOGRUPO.
  EXPECT_FALSE(rIndexEXISTs(0, {"GRUPO", "CODIGO"}));
  // There is one table, so 1 is just past the end. This and the negative position answer false and
  // must not be used to index the list.
  EXPECT_FALSE(rIndexEXISTs(1, {"CODIGO", "GRUPO"}));
  EXPECT_FALSE(rIndexEXISTs(-1, {"CODIGO", "GRUPO"}));
}

TEST(ConstrucaoSQL, WhereAndOrderPieces) {
  EXPECT_EQ(rUTILwhereParams({"CODIGO"}, true), " Where CODIGO =:ParamCODIGO0");
  // The position at the end of the parameter name keeps names distinct even if a field occurs
  // twice.
  EXPECT_EQ(rUTILwhereParams({"CODIGO", "GRUPO"}, false), "CODIGO =:ParamCODIGO0 and GRUPO =:ParamGRUPO1");
  EXPECT_EQ(rUTILwhereParams({}, true), "");
  // The list alternates fields and values, and the number counts pairs: GRUPO is item 2 but gets
  // 1. The values stay out of the text and have to be bound separately.
  EXPECT_EQ(rUTILwhereParamsPARES({"CODIGO", "1", "GRUPO", "2"}), "CODIGO = :ParamCODIGO0 AND GRUPO = :ParamGRUPO1");
  EXPECT_EQ(rUTILwhereParamsPARES({}), "");

  // The items are joined as they stand and must bring their own connectives, which is the form
  // rUTILwhereDoSQL returns.
  EXPECT_EQ(rUTILwhereLISTA(true, {"A = 1 AND ", "B = 2"}), " Where A = 1 AND B = 2");
  EXPECT_EQ(rUTILwhereLISTA(false, {"A = 1"}), "A = 1");
  // Blank items must not leave a lone "Where", which would be invalid SQL.
  EXPECT_EQ(rUTILwhereLISTA(true, {"", " "}), "");
  EXPECT_EQ(rUTILorderBY({"A", "B"}, true), " Order BY A,B");
  EXPECT_EQ(rUTILorderBY({"A", "B"}, false), "A,B");
  EXPECT_EQ(rUTILorderBYlista(true, {"A", "B"}), " Order BY A,B");
  EXPECT_EQ(rUTILorderBYlista(true, {""}), "");

  ArrayString campos{"A", "B"};
  // Changes the list in place, so a second call on it would start from fields that already end in
  // "desc".
  rUTILorderBYdesc(campos);
  EXPECT_EQ(campos, (ArrayString{"A desc", "B desc"}));
}
