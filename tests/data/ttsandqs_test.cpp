// The table-or-query facade against a real embedded Firebird file (server 1): opening
// from one expression, deletes and replaces on every server of the table, and the
// standard-SQL insert and update with their typed values.
#include "core/sistema/acessoindireto.h"
#include "core/estado/state.h"
#include "data/comandosql.h"
#include "data/ttsandqs.h"
#include "platform/endpoint.h"
#include "tests/data/dados_fixture.h"

#include <QDir>

class TTsAndQsTest : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    // CODIGO has to exist in the database and in the catalogue. It repeats NUMREGISTRO, so CODIGO
    // 1 is CARLOS and CODIGO 2 is ANA.
    base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD CODIGO INTEGER"));
    base.exec(QStringLiteral("UPDATE FCLIENTE SET CODIGO = NUMREGISTRO"));
    // The new catalogue entry is a copy of the first field's, renamed on the next line, so it has
    // that field's type. This relies on FCLIENTE being entry 0 of the catalogue.
    TabelasSYS[0].CAMPOS << TabelasSYS[0].CAMPOS.first();
    TabelasSYS[0].CAMPOS.last().Campo = QStringLiteral("CODIGO");
    f.TipoDADOs = TipoDADOsSYS;
    f.TipoTABLEs = TipoTABLEsSYS;
    f.rInicializacao(QStringLiteral("fCliente"));
  }
  void TearDown() override {
    // The facade is a member and is destroyed after TearDown, so it is closed here, while the
    // fixture's database is still there.
    f.rClose();
    DadosTest::TearDown();
  }
  // Gives the columns of one row as a single text: NOME,LIMITE becomes NOME || '|' || LIMITE and
  // reads CARLOS|150.50. One null column makes the whole result null, so nullable columns need a
  // COALESCE of their own.
  QString linha(const QString& onde, const QString& colunas) const {
    return valor(QStringLiteral("SELECT ") + colunas.split(u',').join(QStringLiteral(" || '|' || ")) +
                 QStringLiteral(" FROM FCLIENTE WHERE ") + onde);
  }
  // The command files queued for that code and server.
  QStringList fila(const char* codigo) const {
    QStringList t;
    // The queue is read from file names of the form SQL-code-1-something.MI. In these tests code 1
    // is an insert and code 3 a delete. DirTEXTOsys is joined to the name as it is, so it must end
    // in a separator.
    for (const QString& a :
         QDir(DirTEXTOsys).entryList({QStringLiteral("SQL-%1-1-*.MI").arg(QLatin1String(codigo))}, QDir::Files)) {
      QFile arquivo(DirTEXTOsys + a);
      if (arquivo.open(QIODevice::ReadOnly)) t << QString::fromLatin1(arquivo.readAll());
    }
    return t;
  }
  TTsAndQs f;
};

TEST_F(TTsAndQsTest, OneExpressionOpensATableOrAQueryAndACallWithoutComponentAnswersClosed) {
  // Nothing opened yet: closed answers, and the server switch says why it cannot.
  EXPECT_FALSE(f.rIsOpen());
  EXPECT_EQ(f.rAsString(QStringLiteral("NOME")), "");
  EXPECT_EQ(f.rRecordCount(), 0);
  EXPECT_FALSE(f.rLocate(QStringLiteral("NOME"), QStringLiteral("ANA")));
  // The list starts with an old entry so that the empty result shows it was cleared, not merely
  // left alone.
  AAInfoReplace registros{{InfoReplace{QStringLiteral("velho"), QStringLiteral("NOME")}}};
  f.rGetINFOReplace(registros, QStringLiteral("NOME"));
  EXPECT_TRUE(registros.isEmpty());
  f.rSetSERVER(1);
  EXPECT_EQ(mensagens(), QStringList{"Ts de TsAndQs = NIL"});

  // The expression is a table and an index separated by a semicolon. By name the first row is ANA,
  // while by record number it would be CARLOS.
  f.rINIioTable(QStringLiteral("fCliente;oNOME"));
  EXPECT_FALSE(f.IsQUERY);
  ASSERT_TRUE(f.rIsOpen());
  EXPECT_EQ(f.Ts->rGetIndexNAMEsemTABELA(), "ONOME");
  EXPECT_EQ(f.rAsString(QStringLiteral("NOME")), "ANA");
  EXPECT_EQ(f.NOMEdaTABELA, "fCliente");
  // The current row handed over as the records of its key values, by the table.
  f.rGetINFOReplace(registros, QStringLiteral("NOME"));
  ASSERT_EQ(registros.size(), 1);
  const auto nome = std::find_if(registros[0].cbegin(), registros[0].cend(),
                                 [](const InfoReplace& p) { return p.Campo == QLatin1String("NOME"); });
  ASSERT_NE(nome, registros[0].cend());
  EXPECT_EQ(nome->Conteudo, "ANA");

  // Text starting with Select opens a query instead, and the array fills its parameters in order:
  // NUM_CLIENTE0 receives 8. The table name is then taken from the From clause as written there,
  // hence FCLIENTE and no longer fCliente.
  f.rINIioTable(QStringLiteral("Select * From FCLIENTE Where NUM_CLIENTE > :ParamNUM_CLIENTE0 Order By NOME"),
                ArrayString{QStringLiteral("8")});
  EXPECT_TRUE(f.IsQUERY);
  EXPECT_EQ(f.NOMEdaTABELA, "FCLIENTE");
  EXPECT_EQ(f.rRecordCount(), 2);
  EXPECT_EQ(f.rAsString(QStringLiteral("NOME")), "ANA");
  // TQatual stands for the table the facade is already on, so the name stays FCLIENTE.
  f.rINIioTable(QStringLiteral("Select * From TQatual"));
  EXPECT_EQ(f.NOMEdaTABELA, "FCLIENTE");

  // Saved record numbers come back last first.
  f.rINIioTable(QStringLiteral("fCliente;oNumREGISTRO"));
  // rPopRECNO saves the current record and rPushRECNO goes back to the last one saved. This first
  // call has nothing saved and must do no harm. Then CARLOS and ANA are saved, the table moves to
  // the last row, and the two returns give ANA, then CARLOS.
  f.rPushRECNO();
  f.rPopRECNO();
  f.rNext();
  f.rPopRECNO();
  f.rLast();
  f.rPushRECNO();
  EXPECT_EQ(f.rAsString(QStringLiteral("NOME")), "ANA");
  f.rPushRECNO();
  EXPECT_EQ(f.rAsString(QStringLiteral("NOME")), "CARLOS");
}

TEST_F(TTsAndQsTest, ReplaceUpdatesThePlaceholderOrTheLocatedRowAndInsertsOtherwise) {
  // With the table emptied, the opening below stores the placeholder row that the first replace
  // has to reuse.
  base.exec(QStringLiteral("DELETE FROM FCLIENTE"));
  f.rIniTable(QStringLiteral("oNumREGISTRO"));
  ASSERT_EQ(f.rAsString(QStringLiteral("IDENTIFICADORUNIVERSAL")), PlaceholderUNIVERSALsys);
  // With one array the write goes to the current row. That is the placeholder, so it is updated
  // and the count stays 1. Its new key has 38 characters: a 36-character identifier in braces.
  ASSERT_TRUE(f.rReplace(ArrayString{QStringLiteral("NOME"), QStringLiteral("RITA")}));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), 1);
  // The placeholder became the record, with a key of its own.
  EXPECT_EQ(valor(QStringLiteral("SELECT NOME || '|' || CHAR_LENGTH(IDENTIFICADORUNIVERSAL) FROM FCLIENTE")),
            "RITA|38");

  base.exec(
      QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, CODIGO, NOME) "
                     "VALUES ('U7', 7, 7, 'JOAO')"));
  // With two arrays the first is the search and the second the values. CODIGO 7 exists, so that
  // row is updated and keeps its key U7.
  ASSERT_TRUE(f.rReplace(ArrayString{QStringLiteral("CODIGO"), QStringLiteral("7")},
                         ArrayString{QStringLiteral("NOME"), QStringLiteral("JOÃO")}));
  EXPECT_EQ(linha(QStringLiteral("CODIGO = 7"), QStringLiteral("NOME,IDENTIFICADORUNIVERSAL")), "JOÃO|U7");
  // CODIGO 8 is not found, so a row is inserted, and the search value is stored in it too, as the
  // next check finds it by that code. The rows are now RITA, JOÃO and LIA.
  ASSERT_TRUE(f.rReplace(ArrayString{QStringLiteral("CODIGO"), QStringLiteral("8")},
                         ArrayString{QStringLiteral("NOME"), QStringLiteral("LIA")}));
  EXPECT_EQ(linha(QStringLiteral("CODIGO = 8"), QStringLiteral("NOME")), "LIA");
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), 3);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'RITA'")), 1);

  // A database kind the facade has no way of writing for: nothing, false.
  f.TipoDADOs = IsSqLite;
  EXPECT_FALSE(f.rReplace(ArrayString{QStringLiteral("NOME"), QStringLiteral("X")}));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), 3);
}

// The writes through the table component: a value a field refuses stores nothing of
// the record and the user is told which command failed.
TEST_F(TTsAndQsTest, TheTableWritesRefuseARecordMissingAValueItWasGiven) {
  f.rIniTable(QStringLiteral("oNumREGISTRO"));
  // Cleared so that the two boxes indexed below are those of the insert and the update.
  boxes.clear();
  const ArrayString campos{QStringLiteral("NOME"), QStringLiteral("LIMITE")};
  EXPECT_FALSE(f.rInsertPADRAO(campos, ArrayString{QStringLiteral("RUI"), QStringLiteral("abc")}, false));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'RUI'")), 0);
  ASSERT_TRUE(f.rLocate(QStringLiteral("NOME"), QStringLiteral("CARLOS")));
  EXPECT_FALSE(f.rUpDatePADRAO(campos, ArrayString{QStringLiteral("CARLOS2"), QStringLiteral("abc")}, false));
  // The new name was acceptable on its own, yet CARLOS must remain: the record is written whole or
  // not at all.
  EXPECT_EQ(linha(QStringLiteral("NUMREGISTRO = 1"), QStringLiteral("NOME,LIMITE")), "CARLOS|150.50");
  const QStringList caixas = mensagens();
  ASSERT_EQ(caixas.size(), 2);
  EXPECT_TRUE(caixas[0].startsWith("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO InsertPADRAO "))
      << caixas[0].toStdString();
  EXPECT_TRUE(caixas[1].startsWith("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO UpDatePADRAO "))
      << caixas[1].toStdString();

  // Field by field the same: the refusal is answered and the post gives the record up.
  f.rEdit();
  EXPECT_FALSE(f.rFieldVALUES(campos, ArrayString{QStringLiteral("CARLOS3"), QStringLiteral("abc")}));
  // The refused value was already answered with false. The post must still throw, or a caller that
  // ignored the answer would store the name without the limit.
  EXPECT_THROW(f.rPost(), EDatabaseError);
  EXPECT_EQ(linha(QStringLiteral("NUMREGISTRO = 1"), QStringLiteral("NOME,LIMITE")), "CARLOS|150.50");
  // Valid values are written as before.
  ASSERT_TRUE(f.rInsertPADRAO(campos, ArrayString{QStringLiteral("RUI"), QStringLiteral("7,25")}, false));
  EXPECT_EQ(linha(QStringLiteral("NOME = 'RUI'"), QStringLiteral("LIMITE")), "7.25");
}

TEST_F(TTsAndQsTest, StandardSqlValuesAreTypedFromTheCatalogue) {
  base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD DATAX VARCHAR(10)"));
  f.rIniTable(QStringLiteral("oNumREGISTRO"));
  // Clears the log so that its first entry below is the statement of this insert.
  rLimparCOMANDOsREGISTRADOs();
  // NOME is given twice and the first value wins, so 'repetido' is dropped. The number 1.234,56
  // becomes 1234.56, the quote in O'Brien is doubled, the empty text is stored as one blank, and
  // 25/12/17 is written month first as 12/25/2017. No key was given, so one is generated.
  ASSERT_TRUE(f.rInsertSQLpadrao(ArrayString{"NOME", "LIMITE", "NASCIMENTO", "RESTRICAO", "NOME", "CODIGO"},
                                 ArrayString{"O'Brien", "1.234,56", "25/12/17", "", "repetido", "20"}));
  EXPECT_EQ(linha(QStringLiteral("CODIGO = 20"), QStringLiteral("NOME,LIMITE,NASCIMENTO,'[' || RESTRICAO || ']'")),
            "O'Brien|1234.56|2017-12-25|[ ]");
  EXPECT_EQ(valor(QStringLiteral("SELECT CHAR_LENGTH(IDENTIFICADORUNIVERSAL) FROM FCLIENTE WHERE CODIGO = 20")), "38");
  const QString registrado = rComandosREGISTRADOs().value(0);
  EXPECT_TRUE(
      registrado.startsWith("Insert Into fCliente (NOME,LIMITE,NASCIMENTO,RESTRICAO,CODIGO,"
                            "IdentificadorUNIVERSAL) Values ('O''Brien',1234.56,'12/25/2017',' ',20,'{"))
      << registrado.toStdString();

  // Empty dates store no date; an empty number stores 0.
  ASSERT_TRUE(f.rInsertSQLpadrao(ArrayString{"CODIGO", "NASCIMENTO", "LIMITE"}, ArrayString{"21", "  /  /  ", ""}));
  // 01/01/30 counts as an empty date here, just like the blank mask above, and the column stays
  // null.
  ASSERT_TRUE(f.rInsertSQLpadrao(ArrayString{"CODIGO", "NASCIMENTO"}, ArrayString{"22", "01/01/30"}));
  EXPECT_EQ(
      valor(QStringLiteral("SELECT COALESCE(NASCIMENTO, 'nulo') || '|' || LIMITE FROM FCLIENTE WHERE CODIGO = 21")),
      "nulo|0.00");
  EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(NASCIMENTO, 'nulo') FROM FCLIENTE WHERE CODIGO = 22")), "nulo");

  // On MySQL the day stays first in the written statement.
  f.TipoDADOs = IsMySQL;
  rLimparCOMANDOsREGISTRADOs();
  // With direct access off the statement is written to a queue file and not run, which is why the
  // table has no row 23 afterwards.
  AcessoDIRETOsys = false;
  // Both tests that queue commands open this endpoint before the write.
  platform::Endpoint crovath(TituloGRAVADORsys + GravadorCROVATH, DirSYS);
  ASSERT_TRUE(crovath.open());
  ASSERT_TRUE(f.rInsertSQLpadrao(ArrayString{"CODIGO", "NASCIMENTO", "IdentificadorUNIVERSAL"},
                                 ArrayString{"23", "25/12/17", "K"}));
  // The year 17 is completed to 2017, and the key K given by the caller is used instead of a
  // generated one.
  EXPECT_EQ(fila("1"), QStringList{"Insert Into fCliente (CODIGO,NASCIMENTO,IdentificadorUNIVERSAL) Values "
                                   "(23,'25/12/2017','K')"});
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE CODIGO = 23")), 0);
  // These settings must be back before the update below, which is expected to run directly on
  // Firebird. AcessoDIRETOsys is global, so it would also outlive this test.
  AcessoDIRETOsys = true;
  f.TipoDADOs = IsFireBIRD;

  // An update writes a memo as one blank, then the memo by itself.
  ASSERT_TRUE(f.rLocate(QStringLiteral("NOME"), QStringLiteral("ANA")));
  rLimparCOMANDOsREGISTRADOs();
  // The update addresses the current row by its key, here U2, so the table must be on ANA first.
  // The line break inside the memo must reach the database unchanged.
  ASSERT_TRUE(f.rUpdateSQLpadrao(ArrayString{"OBS", "NOME"}, ArrayString{"linha um\r\nlinha dois", "ANA"}));
  EXPECT_EQ(rComandosREGISTRADOs(),
            (QStringList{"Update fCliente Set OBS = ' ',NOME = 'ANA' Where IdentificadorUNIVERSAL = 'U2'",
                         "Update fCliente Set OBS = 'linha um\r\nlinha dois' Where IdentificadorUNIVERSAL = 'U2'"}));
  EXPECT_EQ(linha(QStringLiteral("NUMREGISTRO = 2"), QStringLiteral("OBS")), "linha um\r\nlinha dois");
}

TEST_F(TTsAndQsTest, DeletesRunOnEveryServerOrAreQueuedAndAFailingDeleteEnds) {
  f.rINIioTable(QStringLiteral("fCliente;oNumREGISTRO"));
  // Without arguments rDelete removes the current row, so the position decides what goes. With the
  // field and value pair below, the three clients come down to one.
  ASSERT_TRUE(f.rLocate(QStringLiteral("NOME"), QStringLiteral("ANA")));
  EXPECT_TRUE(f.rDelete());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'ANA'")), 0);
  EXPECT_TRUE(f.rDelete(ArrayString{QStringLiteral("CODIGO"), QStringLiteral("3")}));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), 1);
  // The first item has to be a field name. This text would turn the condition into one that
  // matches any row, so the answer is false, and the count further down still finds the last
  // client.
  EXPECT_FALSE(f.rDelete(ArrayString{QStringLiteral("CODIGO = 1 OR 1"), QStringLiteral("1")}));

  // Direct access off: one command per server, nothing run here.
  platform::Endpoint crovath(TituloGRAVADORsys + GravadorCROVATH, DirSYS);
  ASSERT_TRUE(crovath.open());
  AcessoDIRETOsys = false;
  EXPECT_TRUE(f.rDelete(QStringLiteral("CODIGO = 1")));
  // One file for the table's one server, holding the command followed by the \==\VAZIO ending that
  // belongs to the queue format.
  EXPECT_EQ(fila("3"), QStringList{"Delete From fCliente Where CODIGO = 1\\==\\VAZIO"});
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), 1);
  AcessoDIRETOsys = true;

  // A delete the database refuses row by row as well ends, false, with the row kept.
  base.exec(QStringLiteral("CREATE EXCEPTION NAO_APAGA 'nao'"));
  // The trigger raises on each row about to be deleted, so the single command and the row by row
  // attempt both fail. The call has to return false rather than keep trying.
  base.exec(QStringLiteral("CREATE TRIGGER FCLIENTE_BD FOR FCLIENTE BEFORE DELETE AS BEGIN EXCEPTION NAO_APAGA; END"));
  EXPECT_FALSE(f.rDelete(QStringLiteral("CODIGO = 1")));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), 1);
}
