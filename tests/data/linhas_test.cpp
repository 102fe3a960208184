// Columns, rows, keys, locates, exports, item lists, zipped blobs and added columns of
// the query component, against a real embedded Firebird file.
#include "core/catalogo/catalogo.h"
#include "core/arquivos/compressao.h"
#include "core/catalogo/itensdoc.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/sqltext.h"
#include "platform/inifile.h"
#include "tests/data/valores_fixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

// Exercises the query component on whole columns, runs of rows, keys, searches, exports and
// changes to the table, mostly by comparing complete lists or file contents. It inherits q and its
// three rows from the reading tests and adds d, a second component that stays unopened until a
// test calls dezLINHAS. That helper creates the table, adds it to the catalogue and opens the
// query, in that order. Many calls leave the cursor somewhere else, and several assertions check
// exactly that place. The export mode and the catalogue are shared globals, which the tests set
// before the calls that read them.
class LinhasTest : public LeituraTest {
protected:
  // Ten rows of a table with one column, "CODIGO" 1 to 10 and "GRUPO" by a pattern.
  void dezLINHAS() {
    base.exec(
        QStringLiteral("CREATE TABLE FDEZ (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                       "CODIGO INTEGER, GRUPO VARCHAR(5), LETRA VARCHAR(5))"));
    // The B rows form two runs, 3 to 5 and 9 to 10, parted by other groups, so a method that stops
    // at the end of a run and one that walks the whole table give different answers.
    const char* grupos[] = {"A", "A", "B", "B", "B", "A", "C", "C", "B", "B"};
    // The letters repeat in both cases and include an accented pair, for the test of distinct
    // values.
    const char* letras[] = {"A", "b", "B", "a", "c", "C", "a", "Á", "á", "d"};
    // The first arg call replaces every %1 with the row's number, so key, number and CODIGO agree;
    // the second fills %2 and %3 together.
    for (int i = 0; i < 10; ++i)
      base.exec(QStringLiteral("INSERT INTO FDEZ VALUES ('D%1', %1, %1, '%2', '%3')")
                    .arg(i + 1)
                    .arg(QLatin1String(grupos[i]), QString::fromUtf8(letras[i])));
    // Each field takes five parts in the description: label, column, type letter, size and
    // decimals.
    TabelasSYS << tabelaCATALOGADA(QStringLiteral("FDEZ"),
                                   QStringLiteral("Código;CODIGO;N;4;0;Grupo;GRUPO;C;5;0;Letra;LETRA;C;5;0;"));
    d.rInicializacao(QStringLiteral("fDez"));
    // A failed ASSERT_TRUE returns from this helper only; the test that called it goes on.
    ASSERT_TRUE(d.rExecSQL(QStringLiteral("Select * From fDez Order By NumREGISTRO")));
  }
  TQs d;
};

TEST_F(LinhasTest, ColumnsFromTheFirstRowOrFromTheLastOnes) {
  EXPECT_EQ(q.rGetCOL(QStringLiteral("CODIGO")), (ArrayString{"10", "20", "20"}));
  // A text as second argument joins the column with it; a number, as below, asks for that many of
  // the last rows.
  EXPECT_EQ(q.rGetCOL(QStringLiteral("CODIGO"), QStringLiteral("+")), "10+20+20");
  EXPECT_EQ(q.rGetCOLs(ArrayString{"CODIGO", "TEXTO"}),
            (ArrayString{QStringLiteral("10 · 1,5"), QStringLiteral("20 · abc"), QStringLiteral("20 · 5")}));
  // Three rows and the last three: all of them.
  EXPECT_EQ(q.rGetCOL(QStringLiteral("NumREGISTRO"), 3), (ArrayString{"1", "2", "3"}));
  dezLINHAS();
  // Ten rows: three rows back from the last, so the last is not among them.
  EXPECT_EQ(d.rGetCOL(QStringLiteral("CODIGO"), 3), (ArrayString{"7", "8", "9"}));
  EXPECT_EQ(d.rGetCOL(QStringLiteral("CODIGO"), 1), ArrayString{"9"});
  // Distinct texts in the order met, case ignored.
  EXPECT_EQ(d.rGetCOLunico(QStringLiteral("LETRA"), QStringLiteral(";")), QStringLiteral("A;b;c;Á;d"));
}

TEST_F(LinhasTest, RunsOfOneKeyAreCountedAndCollectedFromTheLocatedRow) {
  dezLINHAS();
  // A key is a flat list in which field names and values alternate.
  const ArrayString chave{"GRUPO", "B"};
  // The run starts at the first B and stops at the A after it, though more B rows follow.
  EXPECT_EQ(d.rQtdITENS(chave), 3);
  // Counting leaves the cursor on the row that ended the run, not on the one where it started.
  EXPECT_EQ(d.rAsString(QStringLiteral("CODIGO")), "6");
  ArrayString codigos;
  // The cursor is on row 6, past the run, yet the result is 3, 4 and 5: the method locates the key
  // again from the start instead of reading on to the B rows at 9 and 10.
  d.rGetFIELDS(chave, QStringLiteral("CODIGO"), codigos);
  EXPECT_EQ(codigos, (ArrayString{"3", "4", "5"}));
  AArrayString linhas;
  d.rGetCOLs(chave, {QStringLiteral("CODIGO"), QStringLiteral("LETRA")}, linhas);
  EXPECT_EQ(linhas, (AArrayString{{"3", "B"}, {"4", "a"}, {"5", "c"}}));
  EXPECT_EQ(d.rQtdITENS({QStringLiteral("GRUPO"), QStringLiteral("X")}), 0);
  // With true the sum stops where the run ends: 3 + 4 + 5 is 12. The next call walks every row and
  // ignores the key's case, so 9 and 10 are added as well, giving 31.
  EXPECT_DOUBLE_EQ(d.rTOTAL(QStringLiteral("CODIGO"), QStringLiteral("GRUPO"), QStringLiteral("B"), true), 12);
  EXPECT_DOUBLE_EQ(d.rTOTAL(QStringLiteral("CODIGO"), QStringLiteral("GRUPO"), QStringLiteral("b"), false), 31);
}

TEST_F(LinhasTest, RowsOfTheCurrentRecord) {
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select CODIGO, NOME, TEXTO From fValor Order By NumREGISTRO")));
  const QString nome = QStringLiteral("mesa · cadeira · toalha");
  EXPECT_EQ(q.rGetROW(), (ArrayString{"10", nome, "1,5"}));
  // A list of names sets the order of the values, and a name the result lacks raises; without a
  // list the order is that of the query.
  EXPECT_EQ(q.rGetROW(ArrayString{"TEXTO", "CODIGO"}), (ArrayString{"1,5", "10"}));
  EXPECT_THROW(q.rGetROW(ArrayString{"DOC"}), EDatabaseError);
  EXPECT_EQ(q.rGetINFOReplace(), (ArrayString{"CODIGO", "10", "NOME", nome, "TEXTO", "1,5"}));
  ArrayString ir;
  q.rGet({QStringLiteral("texto"), QStringLiteral("Codigo"), QStringLiteral("DOC")}, ir);
  EXPECT_EQ(ir, (ArrayString{"CODIGO", "10", "TEXTO", "1,5"}));  // the dataset's order
  EXPECT_EQ(q.rGet(ArrayString{"TEXTO", "CODIGO"}), (ArrayString{"10", "1,5"}));
  // Here the values follow the order asked for, unlike rGet above, and a field the result lacks is
  // dropped. The values may then no longer line up with the names.
  EXPECT_EQ(q.rConteudoDOScampos(QStringLiteral("TEXTO;DOC;CODIGO")), (ArrayString{"1,5", "10"}));
  EXPECT_TRUE(q.rConteudoDOScampos(QStringLiteral(" ")).isEmpty());
  ArrayString valores;
  // The last argument keeps an empty text in the place of a missing field, so positions still
  // match the names given.
  q.rConteudoDOScampos({QStringLiteral("TEXTO"), QStringLiteral("DOC")}, valores, true);
  EXPECT_EQ(valores, (ArrayString{"1,5", ""}));
  EXPECT_EQ(q.rConteudoDOScamposOUvazio({QStringLiteral("DOC"), QStringLiteral("CODIGO")}), (ArrayString{"", "10"}));
  ArrayString nomes{"DOC", "TEXTO", "CODIGO"};
  // The list of names is changed too: missing fields are removed from it, which keeps names and
  // values parallel.
  q.rConteudoDOScamposSOexiste(nomes, valores);
  EXPECT_EQ(nomes, (ArrayString{"TEXTO", "CODIGO"}));
  EXPECT_EQ(valores, (ArrayString{"1,5", "10"}));

  // The record by the catalogue: every catalogued field, empty where the result lacks it.
  q.rGetREGISTRO();
  EXPECT_EQ(q.CAMPOsTABELAsys, (ArrayString{"CODIGO", "NOME", "DOC", "PRECO", "QTD", "DATA", "TEXTO", "MEMO", "FOTO"}));
  EXPECT_EQ(q.CONTEUDOsTABELAsys, (ArrayString{"10", nome, "", "", "", "", "1,5", "", ""}));
  q.rNext();
  EXPECT_FALSE(q.rRegEMPTY());
  // The record counts as empty although its key and NUMREGISTRO are filled: neither is a
  // catalogued field, and a blank text and a zero price count as nothing.
  base.exec(
      QStringLiteral("INSERT INTO FVALOR (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NOME, PRECO) VALUES ('V9', 9, ' ', 0)"));
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fValor where NumREGISTRO = 9")));
  EXPECT_TRUE(q.rRegEMPTY());
}

TEST_F(LinhasTest, KeyFieldsComeFromTheOrderOfTheStatement) {
  TQs c;
  c.rInicializacao(QStringLiteral("fCliente"));
  ASSERT_TRUE(c.rExecSQL(QStringLiteral("Select * From fCliente  Order By num_cliente, Nome desc")));
  // The names are taken from the statement's own text: upper-cased, with "desc" dropped, and with
  // a space after the separator.
  EXPECT_EQ(c.rCamposCHAVE(), "NUM_CLIENTE; NOME");
  EXPECT_EQ(c.rCamposCHAVE(QStringLiteral("|")), "NUM_CLIENTE| NOME");
  EXPECT_EQ(c.eCamposCHAVE(), (ArrayString{"NUM_CLIENTE", "NOME"}));
  // The key's values are run together without a separator: 7 and "BEATRIZ".
  EXPECT_EQ(c.rContemCHAVE(), "7BEATRIZ");
  ArrayString pares;
  c.rGetINFOLocate(pares);
  EXPECT_EQ(pares, (ArrayString{"NUM_CLIENTE", "7", "NOME", "BEATRIZ"}));
  c.rGetINFOLocate(QStringLiteral("NOME;RESTRICAO"), pares);
  EXPECT_EQ(pares, (ArrayString{"NOME", "BEATRIZ", "RESTRICAO", "N"}));
  EXPECT_THROW(c.rGetINFOLocate(QStringLiteral("NOME;NADA"), pares), EDatabaseError);

  // A key located in another component's current row.
  TQs outra;
  outra.rInicializacao(QStringLiteral("fCliente"));
  ASSERT_TRUE(outra.rExecSQL(QStringLiteral("Select * From fCliente where NUM_CLIENTE = 42")));
  // The statement of outra has no order, so the key fields come from the order of c and the values
  // from the current row of outra.
  EXPECT_TRUE(c.rLocate(outra));
  EXPECT_EQ(c.rAsString(QStringLiteral("NOME")), "ANA");

  ASSERT_TRUE(c.rExecSQL(QStringLiteral("Select * From fCliente")));
  // A statement without an order has no key fields, and so an empty key value as well.
  EXPECT_EQ(c.rCamposCHAVE(), "");
  EXPECT_EQ(c.rContemCHAVE(), "");

  AArrayString contem{{"1", "A"}, {"2", "B"}};
  EXPECT_EQ(c.rGetINFOReplace({QStringLiteral("X"), QStringLiteral("Y")}, contem),
            (AArrayString{{"X", "1", "Y", "A"}, {"X", "2", "Y", "B"}}));
  // The old order is cut off and replaced. The blank that stood before it remains, which is why
  // two spaces precede "Order By" in the result.
  EXPECT_EQ(c.rCreateOrderBY({QStringLiteral("A"), QStringLiteral("B")},
                             QStringLiteral("Select *  From t where X = 1 order by C")),
            "Select * From t where X = 1  Order By A,B");
  QString sql = QStringLiteral("Select * From t");
  // This form changes the caller's text in place; with no order to replace, the new one is simply
  // appended.
  c.rCreateOrderBY(sql, {QStringLiteral("NOME")});
  EXPECT_EQ(sql, "Select * From t Order By NOME");
}

TEST_F(LinhasTest, DeclaredIndexesAreFoundOnlyByTheirOwnFields) {
  TQs c;
  c.rInicializacao(QStringLiteral("fCliente"));
  // The index is added to the entry of the catalogue in memory; no statement is run on the
  // database.
  rUTILaddINDICE(TabelasSYS[0].INDICES, {QStringLiteral("NUM_CLIENTE"), QStringLiteral("NOME")},
                 QStringLiteral("FCLIENTE"));
  EXPECT_TRUE(c.rIndexExists(QStringLiteral("nome")));
  EXPECT_TRUE(c.rIndexExists(ArrayString{"NOME"}));
  EXPECT_TRUE(c.rIndexExists(QStringLiteral("NUM_CLIENTE NOME")));  // blanks do not count
  // The same two names are found when only a blank parts them, but not with a semicolon or as a
  // list: the spelling of the request decides, not just the set of fields.
  EXPECT_FALSE(c.rIndexExists(QStringLiteral("NUM_CLIENTE;NOME")));
  EXPECT_FALSE(c.rIndexExists(ArrayString{"NUM_CLIENTE", "NOME"}));
  EXPECT_TRUE(mensagens().isEmpty());
  TQs solto;
  solto.rInicializacao(QStringLiteral("fSolta"));
  EXPECT_FALSE(solto.rIndexExists(QStringLiteral("NOME")));
  // A table outside the catalogue gives false and also shows a message, whereas a missing index on
  // a known table is silent, as the empty message list above shows.
  EXPECT_EQ(mensagens(),
            QStringList{QStringLiteral(
                "A  TABELA  DO  SISTEMA  fSolta  NÃO  FOI  ENCONTRADA  EM  rIndexExists  ...  VERIFIQUE  ...")});
}

TEST_F(LinhasTest, LocatesThroughTheExecutorAndLocatesThatWalk) {
  EXPECT_TRUE(q.rLocate(QStringLiteral("CODIGO"), QStringLiteral("020")));  // numbers by value
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "2");
  // Both fields must match on the same row: row 2 also has CODIGO 20, but its TEXTO is "abc", so
  // the search goes on to row 3.
  EXPECT_TRUE(q.rLocate(QStringLiteral("CODIGO;TEXTO"), {QStringLiteral("20"), QStringLiteral("5")}));
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "3");
  EXPECT_FALSE(q.rLocate({QStringLiteral("CODIGO"), QStringLiteral("TEXTO")},
                         {QStringLiteral("20"), QStringLiteral("x")}, false));
  // A soft search accepts the beginning of the text and ignores case: "MESA" finds "mesa · cadeira
  // · toalha".
  EXPECT_TRUE(q.rSoftLOCATE(QStringLiteral("NOME"), QStringLiteral("MESA")));
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "1");
  EXPECT_TRUE(q.rSoftLOCATE({QStringLiteral("TEXTO"), QStringLiteral("ab")}));
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "2");

  // Saved positions come back in reverse order; an empty stack or text does nothing.
  q.rPopRECNO();
  q.rGoto(QStringLiteral("3"));
  q.rPopRECNO();
  q.rGoto(QStringLiteral("1"));
  q.rGoto(QString());
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "1");
  q.rPushRecno();
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "3");
  q.rPushRecno();
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "2");
  q.rPushRecno();
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "2");
  EXPECT_TRUE(q.PopPushRecno.isEmpty());

  // Backwards: the last matching row; none leaves the dataset at its beginning.
  EXPECT_TRUE(q.rRLocate(QStringLiteral("CODIGO;NADA"), {QStringLiteral("20")}));
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "3");
  EXPECT_FALSE(q.rRLocate(QStringLiteral("CODIGO"), {QStringLiteral("99")}));
  EXPECT_TRUE(q.rBof());
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "1");
  // Forwards over digits alone.
  EXPECT_TRUE(q.rLocateCAMPOs({QStringLiteral("DOC")}, {QStringLiteral("12345678000190")}, true));
  EXPECT_FALSE(q.rLocateCAMPOs({QStringLiteral("DOC")}, {QStringLiteral("12345678000190")}, false));
  // Unlike rRLocate, this search raises for a field the dataset lacks.
  EXPECT_THROW(q.rLocateCAMPOs({QStringLiteral("NADA")}, {QStringLiteral("1")}, false), EDatabaseError);

  // Case and the ".FDB" ending are ignored, but the rest of the name must match in full, so
  // "fValores" is another table.
  EXPECT_TRUE(q.rMesmaTabela(QStringLiteral("fvalor.FDB")));
  EXPECT_TRUE(q.rMesmaTabela(QStringLiteral("FVALOR")));
  EXPECT_FALSE(q.rMesmaTabela(QStringLiteral("fValores")));
  EXPECT_TRUE(q.rMesmaTabela(QStringLiteral("fPedido"), QStringLiteral("FPEDIDO.FDB")));
}

TEST_F(LinhasTest, IniExportsNumberTheirSectionsAndReplaceTheFileWhole) {
  const QString pasta = DirSYS + QStringLiteral("exp/sub");
  const QString arquivo = pasta + QStringLiteral("/fValor.INI");
  // Numbers 1, 2, 3: one file, started afresh by 1, one record per section.
  for (int n = 1; n <= 3; ++n) {
    linha(n);
    ASSERT_TRUE(q.rSaveToINI(pasta, n));
  }
  platform::IniFile ini(arquivo);
  EXPECT_EQ(ini.value(QStringLiteral("fValor1"), QStringLiteral("CODIGO")), "10");
  EXPECT_EQ(ini.value(QStringLiteral("fValor2"), QStringLiteral("NOME")), "   ");
  EXPECT_EQ(ini.value(QStringLiteral("fValor3"), QStringLiteral("DATA")), "31/12/99");
  EXPECT_EQ(ini.value(QStringLiteral("fValor3"), QStringLiteral("MEMO")), "");
  // 0: the file holds one section named after the table alone.
  ASSERT_TRUE(q.rSaveToINI(pasta, 0));
  const QByteArray so = lerARQUIVO(arquivo);
  // The accented name is accepted either in UTF-8 or as the Windows-1252 bytes C7 and C3.
  EXPECT_TRUE(so.startsWith("[fValor]\r\nCODIGO=20\r\nNOME=AÇÃO x\r\n") ||
              so.startsWith("[fValor]\r\nCODIGO=20\r\nNOME=A\xC7\xC3O x\r\n"))
      << so.toStdString();
  EXPECT_FALSE(so.contains("[fValor1]"));

  // A row the export cannot read leaves the file as it was.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select CODIGO From fValor")));
  // The result has only CODIGO, so the other catalogued fields cannot be read. Number 1 would
  // start the file afresh, yet the old contents must survive byte for byte.
  EXPECT_FALSE(q.rSaveToINI(pasta, 1));
  EXPECT_EQ(lerARQUIVO(arquivo), so);

  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fValor Order By NumREGISTRO")));
  // The last two arguments name the file and the prefix of its sections, which are numbered from 1
  // by row.
  ASSERT_TRUE(q.rSaveToINIall(pasta, QStringLiteral("todos"), QStringLiteral("LINHA")));
  platform::IniFile todos(pasta + QStringLiteral("/todos.INI"));
  EXPECT_EQ(todos.value(QStringLiteral("LINHA1"), QStringLiteral("CODIGO")), "10");
  EXPECT_EQ(todos.value(QStringLiteral("LINHA3"), QStringLiteral("PRECO")), "123456789,125");
  EXPECT_TRUE(q.rEof());
  linha(2);
  // Without a number the file is replaced by one section with exactly the name given, so LINHA1 is
  // no longer found.
  ASSERT_TRUE(q.rSaveToINI(pasta, QStringLiteral("todos"), QStringLiteral("UM")));
  EXPECT_EQ(todos.value(QStringLiteral("UM"), QStringLiteral("CODIGO")), "20");
  EXPECT_EQ(todos.value(QStringLiteral("LINHA1"), QStringLiteral("CODIGO")), "");

  // The default folder.
  ASSERT_TRUE(q.rSaveToINI());
  EXPECT_EQ(platform::IniFile(DirREGsINIsys + QStringLiteral("fValor.INI"))
                .value(QStringLiteral("fValor"), QStringLiteral("CODIGO")),
            "20");
}

TEST_F(LinhasTest, TextRecordsGoToTheExportListAndTheFileByTheMode) {
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fValor where NumREGISTRO < 3 Order By NumREGISTRO")));
  const QString pasta = DirSYS + QStringLiteral("txt");
  // The mode chooses where the text goes. As the checks show, 1 fills only the list in memory, 2
  // fills the list and the file, and 3 writes only the file.
  ModoTXTsys = 2;
  ASSERT_TRUE(q.rSaveToTXTall(pasta, QStringLiteral("DUAS")));
  const qint32 i = rUTILachaFILEtxt(QStringLiteral("DUAS"));
  ASSERT_GE(i, 0);
  const QString texto = ArquivosTXTsys[i].TEXTO;
  // This mark closes each record, so two rows give two of them. Within a record another mark
  // follows every name and every value.
  EXPECT_EQ(texto.count(QStringLiteral("\\/\\/\\")), 2);
  EXPECT_TRUE(texto.startsWith(QStringLiteral("CODIGO\\==\\10\\==\\NOME\\==\\mesa · cadeira · toalha\\==\\")));
  // FOTO is the last field of the first record: its value, the field mark and the record mark come
  // right before the CODIGO of the second record. The bytes are shown as Windows-1252 text.
  EXPECT_TRUE(texto.contains(QStringLiteral("FOTO\\==\\Ã§A\\==\\\\/\\/\\CODIGO\\==\\20\\==\\")));
  EXPECT_TRUE(texto.endsWith(QStringLiteral("\\/\\/\\")));
  QString doArquivo;
  rUTILlerTXT(pasta + QStringLiteral("/DUAS.TXT"), doArquivo);
  EXPECT_EQ(doArquivo, texto);

  // One record: no "B" fields, and only those the result has.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select CODIGO, TEXTO, FOTO From fValor where NumREGISTRO = 1")));
  ModoTXTsys = 1;
  ASSERT_TRUE(q.rSaveToTXT(pasta, QStringLiteral("UMA")));
  // A single record carries no closing record mark, unlike the records written by rSaveToTXTall.
  EXPECT_EQ(ArquivosTXTsys[rUTILachaFILEtxt(QStringLiteral("UMA"))].TEXTO, "CODIGO\\==\\10\\==\\TEXTO\\==\\1,5\\==\\");
  EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/UMA.TXT")));
  ModoTXTsys = 3;
  ASSERT_TRUE(q.rSaveToTXT(pasta, QStringLiteral("TRES")));
  EXPECT_LT(rUTILachaFILEtxt(QStringLiteral("TRES")), 0);
  EXPECT_EQ(lerARQUIVO(pasta + QStringLiteral("/TRES.TXT")), "CODIGO\\==\\10\\==\\TEXTO\\==\\1,5\\==\\");
  // Every row needs every catalogued field: a failure leaves the file as it was.
  EXPECT_FALSE(q.rSaveToTXTall(pasta, QStringLiteral("DUAS")));
  rUTILlerTXT(pasta + QStringLiteral("/DUAS.TXT"), doArquivo);
  EXPECT_EQ(doArquivo, texto);
  // Without arguments the folder is DirTEXTOsys and the file takes the table's name. The mode is
  // still 3, which is what makes a file appear.
  ASSERT_TRUE(q.rSaveToTXT());
  EXPECT_TRUE(QFile::exists(DirTEXTOsys + QStringLiteral("fValor.TXT")));
}

TEST_F(LinhasTest, DocumentItemListsFromTheRows) {
  base.exec(
      QStringLiteral("CREATE TABLE FITEM (GRUPO VARCHAR(5), CODIGO VARCHAR(20), DESCRICAO VARCHAR(20), "
                     "UNIDADE VARCHAR(3), PRECO NUMERIC(12,3), QUANTIDADE NUMERIC(12,3), REFERENCIA VARCHAR(5), "
                     "CODIGO_DE_BARRA VARCHAR(13))"));
  // The code begins with a blank and has two inside, and the price has three decimals, so that the
  // clean-up and the cutting done by the item list can be seen.
  base.exec(QStringLiteral("INSERT INTO FITEM VALUES ('G1', ' mesa  redonda', 'Mesa', 'UN', 10.999, 2, 'R1', '789')"));
  base.exec(QStringLiteral("INSERT INTO FITEM VALUES ('G1', 'cadeira', 'Cadeira', 'UN', 1.5, 3.333, NULL, NULL)"));
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FITEM"), QStringLiteral("Código;CODIGO;C;20;0;"));
  TQs i;
  i.rInicializacao(QStringLiteral("fItem"));
  ASSERT_TRUE(i.rExecSQL(QStringLiteral("Select * From fItem Order By DESCRICAO desc")));
  // The list starts with one item; two rows must give two items, so the method replaces the
  // contents instead of adding to them.
  AioITENS itens(1);
  // The two numbers are the decimals kept for price and quantity. The rest is cut, not rounded:
  // 10.999 becomes 10.99 and 3.333 becomes 3.3. The total uses the cut price: 10.99 times 2 is
  // 21,98.
  i.rGETioITENs(itens, 2, 1);
  ASSERT_EQ(itens.size(), 2);
  EXPECT_EQ(itens[0].STATUS, "ITEM");
  EXPECT_EQ(itens[0].CODIGO, "MESA REDONDA");
  EXPECT_EQ(itens[0].PRECO, 10.99);
  EXPECT_EQ(itens[0].TOTALsemDESCONTO, "21,98");
  EXPECT_EQ(itens[1].QUANTIDADE, 3.3);
  EXPECT_EQ(itens[1].FontNAME, "Verdana");
  EXPECT_EQ(itens[1].REFERENCIA, "");

  ITENSdocs lista;
  i.rSetAioITENS(lista, QStringLiteral("PEDIDO 1"), QStringLiteral("G"), QStringLiteral("C"));
  i.rSetAioITENS(lista, QStringLiteral("PEDIDO 2"), QStringLiteral("G"), QStringLiteral("C"));
  ASSERT_TRUE(
      i.rExecSQL(QStringLiteral("Select GRUPO, CODIGO, DESCRICAO, UNIDADE, QUANTIDADE, REFERENCIA, "
                                "CODIGO_DE_BARRA From fItem where CODIGO = 'cadeira'")));
  // The key matches "PEDIDO 1" because case and blanks are ignored. The entry is replaced where it
  // stands, taking the new spelling, groups and items, and the second entry is left alone.
  i.rSetAioITENS(lista, QStringLiteral("pedido1"), QStringLiteral("G2"), QStringLiteral("C2"));
  ASSERT_EQ(lista.size(), 2);
  EXPECT_EQ(lista[0].CHAVE, "pedido1");
  EXPECT_EQ(lista[0].GRUPO, "G2");
  ASSERT_EQ(lista[0].ITENS.size(), 1);
  // In these lists the items carry the entry's key as their status, where rGETioITENs puts "ITEM".
  EXPECT_EQ(lista[0].ITENS[0].STATUS, "pedido1");
  EXPECT_EQ(lista[0].ITENS[0].PRECO, 0);  // no price column
  EXPECT_EQ(lista[1].ITENS.size(), 2);
  EXPECT_EQ(lista[1].ITENS[0].CODIGO_DE_BARRA, "789");
}

TEST_F(LinhasTest, AZippedBlobComesBackByteForByte) {
  QByteArray original(200000, Qt::Uninitialized);
  // Values 0 to 7 need only three of the eight bits of a byte, so the data shrinks well below the
  // half checked later although it is random.
  for (char& c : original) c = char(QRandomGenerator::global()->bounded(8));  // compressible, every byte kind
  // The tail adds a zero byte, FF and the two bytes that open a zlib stream, which must pass
  // through as plain data. The length is given because the zero byte would otherwise end the
  // literal.
  original.append(QByteArray("\x00\xFF\x78\xDA", 4));
  const QString origem = DirSYS + QStringLiteral("original.bin");
  const QString zip = DirSYS + QStringLiteral("original.zip");
  {
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(original);
  }
  rUTILcomprimirARQUIVO(origem, zip);
  const QByteArray comprimido = lerARQUIVO(zip);
  ASSERT_TRUE(comprimido.startsWith("\x78\xDA"));  // a zlib stream at the highest level, no size prefix
  EXPECT_LT(comprimido.size(), original.size() / 2);

  QSqlQuery u(base.db());
  u.prepare(QStringLiteral("UPDATE FVALOR SET FOTO = ? WHERE NUMREGISTRO = 2"));
  u.addBindValue(comprimido);
  ASSERT_TRUE(u.exec());
  // The query is run again so that q sees the blob just stored.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fValor Order By NumREGISTRO")));
  const QString destino = DirSYS + QStringLiteral("saida/volta.bin");
  QDir().mkpath(DirSYS + QStringLiteral("saida"));
  linha(3);
  // The return value tells three outcomes apart: 2 for a null blob, 1 for a file written and 0 for
  // data that cannot be unpacked.
  EXPECT_EQ(q.rGetUnzipBLOB(QStringLiteral("FOTO"), destino), 2);  // null: no file
  EXPECT_FALSE(QFile::exists(destino));
  linha(2);
  EXPECT_EQ(q.rGetUnzipBLOB(QStringLiteral("FOTO"), destino), 1);
  EXPECT_EQ(lerARQUIVO(destino), original);
  linha(1);  // bytes that are no zlib stream
  EXPECT_EQ(q.rGetUnzipBLOB(QStringLiteral("FOTO"), destino), 0);
  // The file written from row 2 was still at this path, so a failed unpacking also removes what an
  // earlier call left there.
  EXPECT_FALSE(QFile::exists(destino));
}

TEST_F(LinhasTest, AddedColumnsTakeTheTypeOfTheirLetter) {
  struct Caso {
    const char* campo;
    const char* tipo;
    qint32 tamanho, decimais;
    const char* descricao;  // type, sub-type, scale, length as the catalogue keeps them
  };
  // In Firebird's numbering 37 is a varchar, 12 a date, 8 an integer, 16 a 64-bit number and 261 a
  // blob, and decimals appear as a negative scale. Two decimals are stored as four and six stay
  // six, while a number with none becomes an integer.
  const QList<Caso> casos = {
      {"C_TEXTO", "C", 25, 0, "37 0 0 25"},  {"C_DATA", "D", 8, 0, "12 0 0 4"},   {"C_INTEIRO", "N", 8, 0, "8 0 0 4"},
      {"C_QUATRO", "N", 12, 2, "16 1 -4 8"}, {"C_SEIS", "N", 12, 6, "16 1 -6 8"}, {"C_MEMO", "M", 0, 0, "261 1 0 8"},
      {"C_FOTO", "G", 0, 0, "261 0 0 8"},
  };
  for (const Caso& c : casos) {
    EXPECT_TRUE(q.rAlterTABLE(QLatin1String(c.campo), QLatin1String(c.tipo), c.tamanho, c.decimais)) << c.campo;
    // Adding a column closes the dataset, so a caller must run its query again before reading.
    EXPECT_FALSE(q.rIsOpen());
    // The type is kept in RDB$FIELDS, reached through the column's source name. COALESCE matters
    // because one null would make the whole joined text null.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT F.RDB$FIELD_TYPE || ' ' || COALESCE(F.RDB$FIELD_SUB_TYPE, 0) || ' ' || "
                             "COALESCE(F.RDB$FIELD_SCALE, 0) || ' ' || F.RDB$FIELD_LENGTH FROM RDB$RELATION_FIELDS R "
                             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                             "WHERE R.RDB$RELATION_NAME = 'FVALOR' AND R.RDB$FIELD_NAME = '%1'")
                  .arg(QLatin1String(c.campo))),
        QLatin1String(c.descricao))
        << c.campo;
  }
  EXPECT_TRUE(mensagens().isEmpty());
  // The new column is there for every later statement.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Update fValor Set C_TEXTO = 'novo' where NumREGISTRO = 1")));
  EXPECT_EQ(valor("SELECT C_TEXTO FROM FVALOR WHERE NUMREGISTRO = 1"), "novo");

  // A letter with no column type leaves "Alter Table" and the table alone: it fails,
  // the failure is shown, and so is the result.
  EXPECT_FALSE(q.rAddCAMPO(QStringLiteral("C_BYTES"), QStringLiteral("B"), 0, 0));
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO Alter Table fValor")});
  // A name that is no plain column name never reaches the database.
  boxes.clear();
  EXPECT_FALSE(q.rAlterTABLE(QStringLiteral("X INTEGER, DROP NOME"), QStringLiteral("N"), 4, 0));
  EXPECT_EQ(mensagens().size(), 1);
  EXPECT_EQ(
      valor("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'FVALOR' AND RDB$FIELD_NAME = 'NOME'"),
      "1");

  // The statement of every kind and letter.
  struct Texto {
    TTIPOsDADOs kind;
    const char* tipo;
    qint32 decimais;
    const char* resto;
  };
  // A number with decimals becomes Numeric(17,4) or Float according to the kind. The last two rows
  // have no column text at all; the lower-case "c" shows that the letter's case matters, since "C"
  // works for Firebird above.
  const QList<Texto> textos = {
      {IsMySQL, "C", 0, " Add X VarChar(25)"},
      {IsMySQL, "N", 3, " Add X Numeric(17,4)"},
      {IsMySQL, "M", 0, " Add X MEDIUMBLOB"},
      {IsMySQL, "G", 0, " Add X MEDIUMBLOB"},
      {IsACCESS, "C", 0, " Add COLUMN X VarChar(25) NULL"},
      {IsACCESS, "D", 0, " Add COLUMN X DateTime NULL"},
      {IsACCESS, "N", 6, " Add COLUMN X Float NULL"},
      {IsACCESS, "N", 2, " Add COLUMN X Float NULL"},
      {IsACCESS, "N", 0, " Add COLUMN X Int NULL"},
      {IsACCESS, "M", 0, " Add COLUMN X Memo NULL"},
      {IsACCESS, "G", 0, " Add COLUMN X Image NULL"},
      {IsPostGreSQL, "C", 0, ""},
      {IsFireBIRD, "c", 0, ""},
  };
  for (const Texto& t : textos) {
    // Only the kind is switched while the connection stays on Firebird, so the result of the call
    // is ignored and just the statement left in SQLatual is compared.
    q.TipoDADOs = t.kind;
    q.rAlterTABLE(QStringLiteral("X"), QLatin1String(t.tipo), 25, t.decimais);
    EXPECT_EQ(q.SQLatual, QStringLiteral("Alter Table fValor") + QLatin1String(t.resto)) << t.kind << t.tipo;
  }
}
