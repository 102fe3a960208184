// Record changes of the query component through the SQL services, against a real
// embedded Firebird file: what reaches the database, keyed by the current row.
#include "core/arquivos/compressao.h"
#include "data/tqs.h"
#include "tests/data/fv2_fixture.h"

#include <QFile>

// Drives the query component's inserts, updates, deletes, copies and blob loads, and then looks at
// the database through a separate path, since the component's open result keeps the values it was
// read with. The set-up adds a decimal and a blob column to the client table, describes them in
// the shared catalogue and opens the clients in key order. Most tests first move to a client and
// then change it, so the row the component stands on decides which record is touched.
class RegistrosTest : public FV2Test {
protected:
  void SetUp() override {
    FV2Test::SetUp();
    base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD FATOR NUMERIC(12,3)"));
    base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD FOTO BLOB SUB_TYPE 0"));
    base.exec(QStringLiteral("UPDATE FCLIENTE SET FATOR = 1.999 WHERE NUM_CLIENTE = 10"));
    base.exec(QStringLiteral("UPDATE FCLIENTE SET FATOR = 10 WHERE NUM_CLIENTE = 42"));
    // The catalogue is told of the new columns too, in groups of five values: title, column, type,
    // size and decimals.
    ArrayInfoField mais;
    rUTILlerCAMPOsDEF(QStringLiteral("Fator;FATOR;N;12;3;Foto;FOTO;G;0;0;"), mais);
    TabelasSYS[0].CAMPOS << mais;
    q.TipoDADOs = TipoDADOsSYS;
    q.rInicializacao(QStringLiteral("fCliente"));
    ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente Order By NUM_CLIENTE")));
  }
  void TearDown() override {
    // Closed before the base fixture is torn down, because q itself is destroyed only after
    // TearDown has run.
    q.rClose();
    FV2Test::TearDown();
  }
  // The current row moved to the client of that code.
  void cliente(const char* codigo) { ASSERT_TRUE(q.rLocate(QStringLiteral("NUM_CLIENTE"), QLatin1String(codigo))); }
  TQs q;
};

TEST_F(RegistrosTest, InsertsTakeTheirKeyAndANewOneWhenAsked) {
  EXPECT_EQ(q.rAppendPOST({QStringLiteral("NOME"), QStringLiteral("NUM_CLIENTE")},
                          {QStringLiteral("DANI"), QStringLiteral("50")}),
            "K");
  EXPECT_EQ(linha(QStringLiteral("K"), QStringLiteral("NOME, NUM_CLIENTE, NUMREGISTRO")), "DANI|50|4");
  EXPECT_TRUE(servicos->GravacaoOK);

  // The key made on request is not known beforehand, so the row is found by its name and only the
  // key's length is checked.
  q.rAppendPOST({QStringLiteral("NOME")}, {QStringLiteral("EVA")}, true);
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'EVA' AND CHAR_LENGTH(IDENTIFICADORUNIVERSAL) = 38"), 1);
  // A text as third argument is the key itself. C++ turns a plain literal into a bool sooner than
  // into a QString, so finding the row under CHAVE-F also shows that the text was not taken as
  // true.
  q.rAppendPOST({QStringLiteral("NOME")}, {QStringLiteral("FABIO")}, "CHAVE-F");
  EXPECT_EQ(linha(QStringLiteral("CHAVE-F"), QStringLiteral("NOME")), "FABIO");
  // The key the fields already name is the one kept.
  q.rAppendPOST({QStringLiteral("IdentificadorUNIVERSAL"), QStringLiteral("NOME")},
                {QStringLiteral("DADA"), QStringLiteral("GIL")}, true);
  EXPECT_EQ(linha(QStringLiteral("DADA"), QStringLiteral("NOME")), "GIL");
  // UTF-8 read as Windows-1252 characters gets its letters back; plain text is unchanged.
  q.rAppendPOSTansi({QStringLiteral("NOME"), QStringLiteral("RESTRICAO")},
                    {QStringLiteral("JOSÃ‰ CONCEIÃ‡ÃƒO"), QStringLiteral("N")}, QStringLiteral("CHAVE-J"));
  // É is C3 89 in UTF-8, which Windows-1252 shows as Ã‰; the pair goes back to one letter, while
  // the plain N stays as it is.
  EXPECT_EQ(linha(QStringLiteral("CHAVE-J"), QStringLiteral("NOME, RESTRICAO")), QStringLiteral("JOSÉ CONCEIÇÃO|N"));
  // The open result still shows the rows it had.
  EXPECT_EQ(q.rRecordCount(), 3);
}

// An insert the database refuses stored nothing, and gives no key for a record that is
// not there; the user is told.
TEST_F(RegistrosTest, AnInsertTheDatabaseRefusesGivesNoKey) {
  // The refusal comes from the database itself, through a constraint that only this name breaks.
  base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD CONSTRAINT KVM_RECUSA CHECK (NOME <> 'RECUSADO')"));
  EXPECT_EQ(q.rAppendPOST({QStringLiteral("NOME")}, {QStringLiteral("RECUSADO")}, "CHAVE-R"), QString());
  EXPECT_FALSE(servicos->GravacaoOK);
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'CHAVE-R'"), 0);
  EXPECT_EQ(mensagens().size(), 1);
  // The next insert that is stored gives a key again.
  EXPECT_FALSE(q.rAppendPOST({QStringLiteral("NOME")}, {QStringLiteral("ACEITO")}).isEmpty());
  // The flag follows the latest insert: the earlier failure does not stick.
  EXPECT_TRUE(servicos->GravacaoOK);
}

TEST_F(RegistrosTest, UpdatesAndDeletesAreKeyedByTheCurrentRow) {
  cliente("42");
  EXPECT_TRUE(q.rEditPOST(QStringLiteral("NOME"), QStringLiteral("ANA MARIA")));
  EXPECT_TRUE(q.rEditPOST(QStringLiteral("LIMITE"), 1234.5));
  EXPECT_EQ(linha(QStringLiteral("U2"), QStringLiteral("NOME, LIMITE")), "ANA MARIA|1234.5");
  EXPECT_EQ(q.rAsString(QStringLiteral("NOME")), "ANA");  // the open result is not read again
  // The open result still says ANA, yet the row is found: updates go by the record's keys and not
  // by its old values.
  EXPECT_TRUE(q.rEditPOSTx({QStringLiteral("LIMITE"), QStringLiteral("FATOR")}, {0.5, 2.125}));
  EXPECT_TRUE(q.rEditPOSTansi(QStringLiteral("NOME"), QStringLiteral("ANÃƒ S")));
  EXPECT_EQ(linha(QStringLiteral("U2"), QStringLiteral("NOME, LIMITE, FATOR")), QStringLiteral("ANÃ S|0.5|2.125"));
  // A failing update is reported.
  EXPECT_FALSE(q.rEditPOST(QStringLiteral("NOME"), QStringLiteral("Ωmega")));
  EXPECT_EQ(mensagens().size(), 1);
  // Emptied here so that the check at the end of the test counts only messages from the steps that
  // follow.
  boxes.clear();
  // Another client's row is untouched by the updates made while standing on 42.
  EXPECT_EQ(linha(QStringLiteral("U1"), QStringLiteral("NOME")), "CARLOS");

  // Every row: plus 10 percent cut to 2 decimals (1.999 + 0.1999 = 2.1989 gives 2.19).
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente Order By NUM_CLIENTE")));
  EXPECT_TRUE(q.rEditPOSTall(QStringLiteral("FATOR"), 10, 2));
  EXPECT_EQ(valor("SELECT FATOR FROM FCLIENTE WHERE NUM_CLIENTE = 10"), "2.19");
  // Client 7 never had a FATOR, so a null counts as zero and is stored as 0.
  EXPECT_EQ(valor("SELECT FATOR FROM FCLIENTE WHERE NUM_CLIENTE = 7"), "0");
  // rEditPOSTall works on the rows of the open result, so this narrower query limits the next
  // change to client 10.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente where NUM_CLIENTE = 10")));
  // With the numbers first and the field last the percentage is taken off instead of added, so the
  // order of the arguments decides the sign.
  EXPECT_TRUE(q.rEditPOSTall(10, 2, QStringLiteral("FATOR")));
  EXPECT_EQ(valor("SELECT FATOR FROM FCLIENTE WHERE NUM_CLIENTE = 10"), "1.97");  // 2.19 − 0.219, cut

  // A result without the keys raises before anything is built.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select NOME From fCliente")));
  EXPECT_THROW(q.rEditPOST(QStringLiteral("NOME"), QStringLiteral("X")), EDatabaseError);
  EXPECT_THROW(q.rDelete(), EDatabaseError);

  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente Order By NUM_CLIENTE")));
  cliente("42");
  EXPECT_TRUE(q.rDelete());
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 2);
  EXPECT_TRUE(q.rDelete(QStringLiteral("NOME"), QStringLiteral("BEATRIZ")));
  // A pair with an empty value sets no condition: the last row still has its name, and goes by
  // RESTRICAO alone.
  EXPECT_TRUE(q.rDelete({QStringLiteral("RESTRICAO"), QStringLiteral("NOME")}, {QStringLiteral("N"), QString()}));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCLIENTE"), 0);
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(RegistrosTest, ACopyTakesTheFieldsTheDestinationHasButNeverTheRecordNumber) {
  base.exec(
      QStringLiteral("CREATE TABLE FCOPIA (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                     "NOME VARCHAR(40), LIMITE NUMERIC(12,2), STATUS VARCHAR(10))"));
  // The destination must be in the catalogue as well. It has no NUM_CLIENTE or RESTRICAO, so those
  // fields of the source are left behind.
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FCOPIA"),
                                 QStringLiteral("Nome;NOME;C;40;0;Limite;LIMITE;N;12;2;Status;STATUS;C;10;0;"));
  TQs destino;
  destino.rInicializacao(QStringLiteral("fCopia"));
  ASSERT_TRUE(destino.rExecSQL(QStringLiteral("Select * From fCopia")));

  cliente("10");
  EXPECT_TRUE(q.rCopyREG(destino.rDataSET(), QStringLiteral("fCopia"), true));
  // COALESCE is needed because joining a null would make the whole text null; the -1 shows that
  // the record number was not copied.
  EXPECT_EQ(valor("SELECT IDENTIFICADORUNIVERSAL || '|' || COALESCE(NUMREGISTRO, -1) || '|' || NOME || '|' || LIMITE "
                  "FROM FCOPIA"),
            "U1|-1|CARLOS|150.50");
  // Update mode: the destination's record with this row's keys; an extra pair is added.
  base.exec(QStringLiteral("UPDATE FCOPIA SET NUMREGISTRO = 1"));
  // The target may be given as a table name or as a Select. The extra pair "nome" replaces the
  // copied CARLOS, so field names match whatever their case.
  EXPECT_TRUE(q.rCopyREG(destino.rDataSET(), QStringLiteral("Select * From fCopia"), false,
                         {QStringLiteral("STATUS"), QStringLiteral("nome")},
                         {QStringLiteral("NOVO"), QStringLiteral("OUTRO")}));
  EXPECT_EQ(valor("SELECT NOME || '|' || STATUS FROM FCOPIA WHERE IDENTIFICADORUNIVERSAL = 'U1'"), "OUTRO|NOVO");
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FCOPIA"), 1);
}

TEST_F(RegistrosTest, TheCurrentRecordIsHandedOverWithEveryRecordOfItsKey) {
  // A second record for client 42 with the same name, so both order fields match two rows; the
  // query is then run again to see it.
  base.exec(
      QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, NOME) "
                     "VALUES ('U4', 9, 42, 'ANA')"));
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente Order By NUM_CLIENTE, NOME")));
  cliente("42");
  AAInfoReplace aair;
  q.rGetINFOReplace(aair, QString());
  ASSERT_EQ(aair.size(), 2);
  EXPECT_EQ(aair[0].size(), TabelasSYS[0].CAMPOS.size() + 1);
  EXPECT_EQ(aair[0][1].Campo, "NOME");
  EXPECT_EQ(aair[1][0].Conteudo, "42");
  // A field named here joins the match. U4 was inserted without RESTRICAO, which leaves one record
  // of the two.
  q.rGetINFOReplace(aair, QStringLiteral("RESTRICAO"));
  EXPECT_EQ(aair.size(), 1);  // only U2 has "S"
  aair = q.rGetREGISTRO({QStringLiteral("NOME"), QStringLiteral("CARLOS")});
  ASSERT_EQ(aair.size(), 1);
  EXPECT_EQ(aair[0][0].Conteudo, "10");
  EXPECT_TRUE(q.rGetREGISTRO({QStringLiteral("NOME"), QStringLiteral("NINGUEM")}).isEmpty());
  // Without an order there are no key fields, and nothing is read.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente")));
  // The list still holds CARLOS from the call before, so finding it empty shows that the call
  // clears it.
  q.rGetINFOReplace(aair, QString());
  EXPECT_TRUE(aair.isEmpty());
}

TEST_F(RegistrosTest, AFileZippedIntoABlobComesBackByteForByte) {
  QByteArray original;
  // Digits, a zero byte and a byte that runs through all 256 values: i = 1 gives "239", 0 and 1.
  // Anything that treats the content as text would cut or change it.
  for (int i = 0; i < 3000; ++i) original += QByteArray::number(i * 7919 % 256) + '\0' + char(i % 256);
  const QString origem = DirSYS + QStringLiteral("contrato.pdf");
  {
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(original);
  }
  cliente("7");
  const QString zip = DirSYS + QStringLiteral("contrato.zip");
  // The names are candidates: the missing file is passed over without a message and the one that
  // exists is zipped.
  ASSERT_TRUE(
      q.rEditPOSTzipBLOB(QStringLiteral("FOTO"), zip, ArrayString{DirSYS + QStringLiteral("nao-existe.pdf"), origem}));
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_FALSE(q.rEditPOSTzipBLOB(QStringLiteral("FOTO"), zip, ArrayString{DirSYS + QStringLiteral("nao-existe.pdf")}));

  // What is stored is the zlib stream of the file, as it was written.
  QSqlQuery l(base.db());
  ASSERT_TRUE(l.exec(QStringLiteral("SELECT FOTO FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'U3'")) && l.next());
  EXPECT_EQ(l.value(0).toByteArray(), lerARQUIVO(zip));
  // Read again because the open result still has the blob as it was before the load.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fCliente Order By NUM_CLIENTE")));
  cliente("7");
  const QString volta = DirSYS + QStringLiteral("volta.pdf");
  EXPECT_EQ(q.rGetUnzipBLOB(QStringLiteral("FOTO"), volta), 1);
  EXPECT_EQ(lerARQUIVO(volta), original);
  cliente("10");
  // 1 means a file was restored; 2 is the answer for client 10, whose FOTO is null.
  EXPECT_EQ(q.rGetUnzipBLOB(QStringLiteral("FOTO"), DirSYS + QStringLiteral("nada.pdf")), 2);

  // A plain load, with its notice when it fails.
  EXPECT_TRUE(q.rEditPOST_BLOB(QStringLiteral("FOTO"), origem));
  // The stored length equals the file's own, so this load does not compress.
  EXPECT_EQ(valor("SELECT OCTET_LENGTH(FOTO) FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'U1'"),
            QString::number(original.size()));
  EXPECT_FALSE(q.rEditPOST_BLOB(QStringLiteral("FOTO"), DirSYS + QStringLiteral("nao-existe.pdf")));
  // The messages were never cleared in this test, so a single one also shows that the refused zip
  // above gave none.
  EXPECT_EQ(mensagens().size(), 1);
}

TEST_F(RegistrosTest, AFileLoadedIntoABlobIsStoredOnEveryLibraryThatRunsStatements) {
  // The length is given because the bytes include a zero, where a conversion from a plain literal
  // would stop.
  const QByteArray original("foto\0\xFF\x01 bytes", 14);
  const QString origem = DirSYS + QStringLiteral("foto.jpg");
  {
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(original);
  }
  cliente("42");
  struct Caso {
    TTIPOsTABLEs biblioteca;
    bool grava;
  };
  const Caso casos[] = {{IsADO, true}, {IsBDE, true}, {IsIBX, true},     {IsDBX, true},  {IsZEOS, true},
                        {IsIBO, true}, {IsMDO, true}, {IsFireDAC, true}, {IsABS, false}, {IsDATAaccess, false}};
  for (const Caso& c : casos) {
    // Emptied on each round, so that bytes stored through one library cannot pass for the next
    // one's.
    base.exec(QStringLiteral("UPDATE FCLIENTE SET FOTO = NULL"));
    boxes.clear();
    biblioteca(c.biblioteca);
    EXPECT_EQ(q.rEditPOST_BLOB(QStringLiteral("FOTO"), origem), c.grava) << c.biblioteca;
    QSqlQuery l(base.db());
    ASSERT_TRUE(l.exec(QStringLiteral("SELECT FOTO FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'U2'")) && l.next());
    if (c.grava) {
      EXPECT_EQ(l.value(0).toByteArray(), original) << c.biblioteca;
      EXPECT_TRUE(mensagens().isEmpty()) << c.biblioteca;
    } else {
      // Where the library cannot store the file, the field stays null and the user gets exactly
      // one message naming it.
      EXPECT_TRUE(l.value(0).isNull()) << c.biblioteca;
      ASSERT_EQ(mensagens().size(), 1) << c.biblioteca;
      EXPECT_TRUE(mensagens()[0].startsWith("NÃO  FOI  POSSIVEL  GRAVAR  O  CAMPO  BLOB FOTO")) << c.biblioteca;
    }
  }
}
